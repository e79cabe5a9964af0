#!/usr/bin/env python3
"""Writes the pictures of the drawing example: picture files of 1, 4, 8, 16 and 24 bits per
pixel, one compressed with RLE8, and a small metafile. Run it from anywhere; the files land
beside this script."""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def bmp(name, width, height, bits, pixel, table=None, rle8=False):
    """pixel(x, y) gives the value at picture row y counted from the top."""
    table = table or []
    rows = []
    for r in range(height):
        y = height - 1 - r  # bottom row first
        values = [pixel(x, y) for x in range(width)]
        if bits == 24:
            row = b"".join(struct.pack("<BBB", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF)
                           for v in values)
        elif bits == 16:
            row = b"".join(struct.pack("<H", v) for v in values)
        elif bits == 8:
            row = bytes(values)
        elif bits == 4:
            row = bytes(((values[i] & 15) << 4) | ((values[i + 1] & 15) if i + 1 < width else 0)
                        for i in range(0, width, 2))
        else:
            row = bytes(sum(((values[i + k] & 1) << (7 - k)) for k in range(8) if i + k < width)
                        for i in range(0, width, 8))
        rows.append(row)
    if rle8:
        data = b""
        for row in rows:
            i = 0
            while i < len(row):
                n = 1
                while i + n < len(row) and row[i + n] == row[i] and n < 255:
                    n += 1
                data += bytes([n, row[i]])
                i += n
            data += b"\x00\x00"
        data += b"\x00\x01"
    else:
        data = b"".join(r + b"\x00" * ((4 - len(r) % 4) % 4) for r in rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 1 if rle8 else 0, len(data),
                       2835, 2835, len(table), 0)
    colours = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 0)
                       for c in table)
    offset = 14 + len(info) + len(colours)
    head = b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(head + info + colours + data)


def rgb(r, g, b):
    return (r << 16) | (g << 8) | b  # as a 24-bit pixel: blue in the low byte


def wmf(name):
    records = b""

    def record(function, *words):
        nonlocal records
        records += struct.pack("<IH", 3 + len(words), function)
        records += b"".join(struct.pack("<H", w & 0xFFFF) for w in words)

    record(0x020B, 0, 0)            # window origin
    record(0x020C, 100, 160)        # window extent (height, width)
    record(0x02FC, 0, 0xFFFF, 0, 0)  # object 0, a brush: solid yellow
    record(0x012D, 0)
    record(0x02FA, 0, 3, 0, 0x0080, 0)  # object 1, a pen: solid, 3 wide, dark red
    record(0x012D, 1)
    record(0x041B, 95, 155, 5, 5)   # rectangle
    record(0x02FC, 0, 0x8000, 0x0080, 0)  # object 2, a brush: teal
    record(0x012D, 2)
    record(0x0418, 85, 120, 15, 40)  # ellipse
    records += struct.pack("<IH", 3, 0)
    size = (18 + len(records)) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, size, 4, 8, 0)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header + records)


grey = [rgb(v, v, v) >> 0 for v in range(256)]
# An 8-bit picture with a colour table running through the hues.
hues = []
for i in range(256):
    a = i / 256 * 2 * math.pi
    hues.append(rgb(int(127 + 127 * math.cos(a)), int(127 + 127 * math.cos(a - 2.1)),
                    int(127 + 127 * math.cos(a + 2.1))))
bmp("WELLEN8.BMP", 160, 120, 8,
    lambda x, y: int(128 + 60 * math.sin(x / 12) + 60 * math.cos(y / 9)) & 0xFF, hues)
# A 24-bit picture: a sunset with a sun.
def sunset(x, y):
    if (x - 130) ** 2 + (y - 70) ** 2 < 26 ** 2:
        return rgb(255, 230, 80)
    if y > 95:
        return rgb(20, 60 + (y - 95) * 2, 120)
    return rgb(255, max(0, 200 - y * 2), 80 + y)
bmp("ABEND24.BMP", 200, 150, 24, sunset)
# A 4-bit tile for the background.
vga = [0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
       0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF]
bmp("KACHEL4.BMP", 32, 32, 4, lambda x, y: 15 if (x // 8 + y // 8) % 2 else 7, vga)
# A 1-bit picture: a checker with a frame.
bmp("SCHACH1.BMP", 64, 48, 1,
    lambda x, y: 1 if x in (0, 63) or y in (0, 47) or (x // 8 + y // 8) % 2 else 0,
    [0x000080, 0xFFFFFF])
# RLE8: stripes.
bmp("STREIFEN.BMP", 96, 64, 8, lambda x, y: (y // 8) % 4, [0xE04040, 0x40E040, 0x4040E0,
                                                          0xE0E040], rle8=True)
# 16 bits (5-5-5): a gradient.
bmp("VERLAUF16.BMP", 96, 64, 16, lambda x, y: ((x * 31 // 95) << 10) | ((y * 31 // 63) << 5) | 16)
# The ball that moves.
bmp("BALL.BMP", 24, 24, 24,
    lambda x, y: rgb(230, 40, 40) if (x - 11.5) ** 2 + (y - 11.5) ** 2 < 121 else rgb(255, 255, 255))
wmf("FORM.WMF")
