#!/usr/bin/env python3
"""Makes the pictures, sounds, the video and the animation that the catalogue names.

Usage: make_media.py [directory]   (default: the directory of this script)"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import medien  # noqa: E402


def logo(x, y, outside=lambda x, y: (255, 255, 255)):
    """A round emblem: an orange ring around a blue disc with a white triangle (play)."""
    d = math.hypot(x - 64, y - 64)
    if d > 62:
        return outside(x, y)
    if d > 54:
        return (240, 150, 30)
    if 44 < x < 96 and abs(y - 64) < (96 - x) * 0.6:
        return (255, 255, 255)
    shade = int(60 + 80 * y / 128)
    return (22, shade, 160 + shade // 3)


def landscape(x, y, w, h):
    """Sky, sun, two hills and a lake: enough detail to see a picture stretched."""
    sx, sy = x / w, y / h
    if (sx - 0.75) ** 2 + ((sy - 0.25) * h / w) ** 2 < 0.006:
        return (255, 210, 40)
    hill1 = 0.62 - 0.18 * math.sin(sx * math.pi)
    hill2 = 0.72 - 0.12 * math.sin((sx + 0.4) * math.pi * 1.3)
    if sy > 0.86:
        return (40, 90, int(170 + 40 * math.sin(x * 0.4)))
    if sy > hill2:
        return (60, 140, 50)
    if sy > hill1:
        return (110, 170, 70)
    return (int(120 + 100 * sy), int(170 + 70 * sy), 245)


def picture_button(pressed):
    def pixel(x, y):
        if x < 2 or y < 2 or x > 93 or y > 37:
            return (20, 30, 60)
        if 38 < x < 58 and abs(y - 20) < (58 - x) * 0.55:
            return (255, 255, 255)
        base = (200, 110, 20) if pressed else (240, 150, 30)
        return tuple(min(255, c + (12 if y < 18 else 0)) for c in base)
    return pixel


def card(x, y):
    """The picture under the action field: a little map with a marked spot."""
    if x < 2 or y < 2 or x > 157 or y > 97:
        return (22, 48, 96)
    if (x - 104) ** 2 + (y - 40) ** 2 < 49:
        return (220, 40, 40)
    land = (x * x) // 260 + y * 0.7 < 60 + 14 * math.sin(y / 9)
    return (120, 180, 90) if land else (70, 130, 210)


def animation():
    """A planet circles its sun."""
    palette = [(0, 0, 0)] * 256
    for i in range(64):
        palette[i] = (10 + i // 4, 12 + i // 3, 40 + i)  # night sky gradient
    palette[100] = (255, 220, 60)
    palette[101] = (255, 170, 30)
    palette[102] = (60, 140, 230)
    palette[103] = (255, 255, 255)
    w, h = 160, 120
    frames = []
    for n in range(24):
        a = 2 * math.pi * n / 24
        px, py = 80 + 58 * math.cos(a), 60 + 36 * math.sin(a)
        pixels = []
        for y in range(h):
            for x in range(w):
                ds = math.hypot(x - 80, y - 60)
                if ds < 14:
                    pixels.append(100 if ds < 10 else 101)
                elif math.hypot(x - px, y - py) < 7:
                    pixels.append(102)
                elif (x * 37 + y * 91) % 211 == 0:
                    pixels.append(103)
                else:
                    pixels.append(y * 63 // h)
        frames.append(pixels)
    return w, h, palette, frames


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)  # noqa: E731
    medien.bmp(path("LOGO.BMP"), 128, 128, logo)
    # The title and the last sheet show the emblem at y = 60 on a gradient from navy to dusk
    # over the window's height: its corners take that gradient's colours.
    medien.bmp(path("TITELLOGO.BMP"), 128, 128, lambda x, y: logo(x, y, lambda _, yy: tuple(
        int(a + (b - a) * (60 + yy) / 483) for a, b in zip((22, 48, 96), (60, 110, 180)))))
    medien.bmp(path("FOTO.BMP"), 200, 150, lambda x, y: landscape(x, y, 200, 150))
    medien.bmp(path("AUF.BMP"), 96, 40, picture_button(False))
    medien.bmp(path("AB.BMP"), 96, 40, picture_button(True))
    medien.bmp(path("KARTE.BMP"), 160, 100, card)
    medien.wav(path("GONG.WAV"), "0.4*sin(2*PI*392*t)*exp(-2.5*t)+0.3*sin(2*PI*588*t)*exp(-3*t)",
               1.5)
    medien.wav(path("KLICK.WAV"), "0.5*sin(2*PI*1800*t)*exp(-40*t)", 0.15)
    medien.wav(path("GLOCKE.WAV"),
               "0.3*sin(2*PI*880*t)*exp(-4*t)+0.2*sin(2*PI*1320*t)*exp(-5*t)", 1.0)
    medien.avi(path("FILM.AVI"), "mandelbrot=s=320x240:r=15", 4)
    w, h, palette, frames = animation()
    medien.flc(path("PLANET.FLC"), w, h, palette, frames)


if __name__ == "__main__":
    main()
