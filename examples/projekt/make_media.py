#!/usr/bin/env python3
"""Makes the pictures, sounds, music, animation, video, help file and print form that the
example project names. Pictures are 24-bit BMP files, sounds 8-bit mono WAV files, the music a
one-track MIDI file and the animation an FLC file, all written here; the video is made with
ffmpeg when it is installed. Run it in this directory.
"""

import math
import shutil
import struct
import subprocess
import wave


def bmp(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b); rows are stored bottom-up, each padded to 4 bytes."""
    row = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(name, "wb") as f:
        f.write(header + info + data)


def drop(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r or (abs(x - cx) < r * (cy - y) / (2 * r) and y < cy)


def wav(name, seconds, tone):
    rate = 11025
    frames = bytearray()
    for i in range(int(rate * seconds)):
        t = i / rate
        value = tone(t) * math.exp(-3 * t)
        frames.append(int(128 + 100 * max(-1.0, min(1.0, value))))
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def midi(name, notes):
    track = bytearray()
    for note in notes:
        track += bytes((0x00, 0x90, note, 96)) + bytes((0x60, 0x80, note, 0))
    track += bytes((0x00, 0xFF, 0x2F, 0x00))
    with open(name, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96))
        f.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def flc(name, width, height, frames):
    """Each frame holds its palette (COLOR_256) and its pixels uncompressed (FLI_COPY)."""
    body = bytearray()
    second = 0
    for n, (palette, pixels) in enumerate(frames):
        if n == 1:
            second = 128 + len(body)
        colour = struct.pack("<HBB", 1, 0, 0) + bytes(palette)
        colour = struct.pack("<IH", 6 + len(colour), 4) + colour
        if len(colour) % 2:
            colour += b"\0"
        copy = struct.pack("<IH", 6 + len(pixels), 16) + bytes(pixels)
        if len(copy) % 2:
            copy += b"\0"
        body += struct.pack("<IHH8x", 16 + len(colour) + len(copy), 0xF1FA, 2) + colour + copy
    header = bytearray(128)
    struct.pack_into("<IHHHHHHI", header, 0, 128 + len(body), 0xAF12, len(frames), width, height,
                     8, 3, 100)
    struct.pack_into("<HH", header, 38, 1, 1)
    struct.pack_into("<II", header, 80, 128, second)
    with open(name, "wb") as f:
        f.write(bytes(header) + bytes(body))


def main():
    bmp("LOGO.BMP", 120, 120, lambda x, y: (40, 110, 230) if drop(x, y, 60, 75, 35)
        else (255, 255, 255))
    bmp("HINTERGR.BMP", 32, 32, lambda x, y: (200, 225, 255) if (x // 16 + y // 16) % 2
        else (225, 240, 255))
    bmp("AUF.BMP", 64, 32, lambda x, y: (0, 120, 255) if 2 < x < 61 and 2 < y < 29 else (0, 0, 0))
    bmp("AB.BMP", 64, 32, lambda x, y: (0, 60, 160) if 2 < x < 61 and 2 < y < 29 else (0, 0, 0))
    bmp("KARTE.BMP", 128, 64, lambda x, y: (30, 90, 200) if (x * x) // 200 + y > 40
        else (90, 180, 60))
    bmp("FOTO.BMP", 320, 240, lambda x, y: (255, 210, 0) if (x - 250) ** 2 + (y - 60) ** 2 < 900
        else ((20, 60, 180) if y > 160 else (150, 200, 255)))

    wav("GONG.WAV", 1.0, lambda t: math.sin(2 * math.pi * 440 * t) + 0.5 * math.sin(2 * math.pi * 660 * t))
    wav("KLICK.WAV", 0.1, lambda t: math.sin(2 * math.pi * 2000 * t))
    wav("DONNER.WAV", 1.5, lambda t: math.sin(2 * math.pi * 55 * t) * math.sin(2 * math.pi * 3 * t))
    midi("MUSIK.MID", [60, 62, 64, 65, 67, 65, 64, 62, 60])

    palette = []
    for i in range(256):
        palette += [i, i, 255]
    frames = []
    for n in range(8):
        pixels = [((x + n * 8) * 4) % 256 if (x - 40 - n * 4) ** 2 + (y - 30) ** 2 > 200 else 255
                  for y in range(60) for x in range(80)]
        frames.append((palette, pixels))
    flc("TRICK.FLC", 80, 60, frames)

    if shutil.which("ffmpeg"):
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc=size=160x120:rate=10:duration=3", "-c:v", "mjpeg", "-q:v", "5",
                        "FILM.AVI"], check=True)
    else:
        print("make_media: ffmpeg fehlt, FILM.AVI wurde nicht erzeugt")

    with open("KURS.HTM", "w", encoding="utf-8") as f:
        f.write("<html><head><title>Hilfe zum Wasserkreislauf</title></head>"
                "<body><h1>Der Wasserkreislauf</h1>"
                "<p>Sonne, Verdunstung, Wolken und Regen: Wasser ist immer unterwegs.</p>"
                "</body></html>\n")
    with open("KURS.HLP", "w", encoding="ascii") as f:
        f.write("Hilfe zum Wasserkreislauf: siehe KURS.HTM\n")
    with open("BRIEF.FOR", "wb") as f:
        f.write("Der Wasserkreislauf\r\n\r\nSonne - Verdunstung - Wolken - Regen\r\n"
                "Vielen Dank für Ihre Aufmerksamkeit.\r\n".encode("cp1252"))


if __name__ == "__main__":
    main()
