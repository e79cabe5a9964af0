#!/usr/bin/env python3
"""Makes the pictures and sounds that the course "Das Sonnensystem" names; the writers are the
catalogue's (examples/katalog/medien.py).

Usage: make_media.py [directory]   (default: the directory of this script)"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "katalog"))
import medien  # noqa: E402

# The planets from the sun outwards: name, radius in pixels, colour.
PLANETS = [(3, (170, 160, 150)), (6, (230, 200, 130)), (6, (70, 130, 220)), (4, (210, 90, 50)),
           (18, (215, 170, 120)), (15, (230, 210, 150)), (10, (150, 210, 230)),
           (10, (80, 110, 220))]


def strip(x, y):
    """The sun's edge at the left, the eight planets in a row to the right, Saturn with rings."""
    sky = (14, 20, 60)
    if (x * 53 + y * 97) % 389 == 0:
        return (255, 255, 255)
    if math.hypot(x + 60, y - 60) < 90:
        return (255, 200, 40) if math.hypot(x + 60, y - 60) < 84 else (255, 150, 30)
    centre = 60
    for n, (r, colour) in enumerate(PLANETS):
        cx = 70 + n * 62
        if math.hypot(x - cx, y - centre) <= r:
            return colour
        if n == 5 and abs(y - centre) < 2 and r < abs(x - cx) < r + 12:
            return (200, 190, 150)
    return sky


def sun(x, y):
    d = math.hypot(x - 80, y - 80)
    if d < 48:
        return (255, int(190 + 40 * (1 - d / 48)), 40)
    ray = abs(math.sin(math.atan2(y - 80, x - 80) * 6))
    if d < 58 + 16 * ray:
        return (255, 150, 30)
    return (255, 255, 255)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    os.makedirs(out, exist_ok=True)
    path = lambda name: os.path.join(out, name)  # noqa: E731
    medien.bmp(path("PLANETEN.BMP"), 560, 120, strip)
    medien.bmp(path("SONNE.BMP"), 160, 160, sun)
    medien.wav(path("RICHTIG.WAV"),
               "0.3*sin(2*PI*523*t)*exp(-4*t)+0.3*sin(2*PI*784*t)*exp(-4*t)*gt(t\\,0.12)", 0.8)
    medien.wav(path("FALSCH.WAV"), "0.4*sin(2*PI*196*t)*exp(-3*t)", 0.6)


if __name__ == "__main__":
    main()
