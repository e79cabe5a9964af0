#!/usr/bin/env python3
"""Writes small picture files and metafiles, valid and broken, as seeds for the fuzz targets.

    make_pictures.py BITMAP_DIR METAFILE_DIR
"""
import os
import struct
import sys


def bmp(width, height, bits, pixels, table=(), compression=0, core=False, used=0, masks=(),
        off=None):
    if core:
        info = struct.pack('<IHHHH', 12, width, height, 1, bits)
        tab = b''.join(struct.pack('<BBB', c & 255, (c >> 8) & 255, c >> 16) for c in table)
    else:
        info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, compression, len(pixels),
                           2835, 2835, used, 0)
        info += b''.join(struct.pack('<I', m) for m in masks)
        tab = b''.join(struct.pack('<I', c) for c in table)
    head = 14 + len(info) + len(tab)
    return (b'BM' + struct.pack('<IHHI', head + len(pixels), 0, 0, head if off is None else off)
            + info + tab + pixels)


def rows(width, height, bits, value):
    stride = (width * bits + 31) // 32 * 4
    out = b''
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            v = value(x, y)
            if bits == 1:
                row[x // 8] |= (v & 1) << (7 - x % 8)
            elif bits == 4:
                row[x // 2] |= (v & 15) << (0 if x % 2 else 4)
            else:
                row[x * bits // 8:(x + 1) * bits // 8] = v.to_bytes(bits // 8, 'little')
        out += bytes(row)
    return out


GREY16 = [i * 0x111111 for i in range(16)]
GREY256 = [i * 0x010101 for i in range(256)]


def bitmaps():
    yield 'mono.bmp', bmp(9, 3, 1, rows(9, 3, 1, lambda x, y: x ^ y), [0, 0xFFFFFF])
    yield 'four.bmp', bmp(7, 4, 4, rows(7, 4, 4, lambda x, y: x + y), GREY16)
    yield 'eight.bmp', bmp(5, 5, 8, rows(5, 5, 8, lambda x, y: x * 40 + y), GREY256)
    yield 'core.bmp', bmp(5, 2, 4, rows(5, 2, 4, lambda x, y: x), GREY16, core=True)
    yield 'rgb555.bmp', bmp(3, 3, 16, rows(3, 3, 16, lambda x, y: x << 10 | y << 5 | 31))
    yield 'rgb565.bmp', bmp(3, 2, 16, rows(3, 2, 16, lambda x, y: 0xF800 | x), compression=3,
                            masks=(0xF800, 0x07E0, 0x001F))
    yield 'true.bmp', bmp(4, 3, 24, rows(4, 3, 24, lambda x, y: x << 16 | y << 8 | 7))
    yield 'topdown.bmp', bmp(4, -3, 24, rows(4, 3, 24, lambda x, y: x * 50))
    yield 'thirty2.bmp', bmp(2, 2, 32, rows(2, 2, 32, lambda x, y: 0x00FF8040))
    rle8 = bytes([3, 1, 0, 3, 2, 3, 2, 0, 0, 0, 1, 3, 0, 2, 2, 0, 3, 2, 0, 0, 2, 2, 0, 1])
    yield 'rle8.bmp', bmp(6, 3, 8, rle8, [0, 0xFF, 0xFF00, 0xFF0000], compression=1, used=4)
    rle4 = bytes([5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 2, 0x33, 0, 1])
    yield 'rle4.bmp', bmp(5, 2, 4, rle4, [0, 0xFF, 0xFF00, 0xFF0000], compression=2, used=4)
    good = bmp(4, 2, 8, rows(4, 2, 8, lambda x, y: x), GREY256)
    yield 'bad-truncated.bmp', good[:60]
    yield 'bad-offset.bmp', good[:10] + struct.pack('<I', 0xFFFFFF) + good[14:]
    yield 'bad-size.bmp', bmp(0x7FFF0000, 2, 8, b'\0' * 8, GREY256)
    yield 'bad-colours.bmp', bmp(2, 2, 8, b'\0' * 8, [0, 1], used=300)
    yield 'bad-rle.bmp', bmp(4, 2, 8, bytes([9, 1, 0, 2, 200, 200, 0, 1]), [0, 0xFF], 1, used=2)
    yield 'bad-magic.bmp', b'MB' + good[2:]


def wmf(records, placeable=True, objects=4):
    body = b''.join(struct.pack('<IH', 3 + len(words), fn) +
                    b''.join(struct.pack('<h', w) for w in words) for fn, words in records)
    body += struct.pack('<IH', 3, 0)
    head = struct.pack('<HHHIHIH', 1, 9, 0x300, (18 + len(body)) // 2, objects, 64, 0)
    out = head + body
    if placeable:
        p = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, 100, 100, 96, 0)
        s = 0
        for i in range(0, len(p), 2):
            s ^= struct.unpack('<H', p[i:i + 2])[0]
        out = p + struct.pack('<H', s) + out
    return out


SHAPES = [
    (0x020B, [0, 0]), (0x020C, [100, 100]),
    (0x02FA, [0, 2, 0, 255, 0]), (0x02FC, [0, 0, 255, 0]), (0x012D, [0]), (0x012D, [1]),
    (0x041B, [60, 60, 10, 10]), (0x0418, [90, 90, 40, 40]), (0x0214, [5, 5]), (0x0213, [95, 50]),
    (0x0324, [3, 10, 90, 50, 10, 90, 90]), (0x081A, [0, 50, 50, 100, 100, 100, 0, 0]),
    (0x061C, [20, 20, 80, 80, 20, 20]), (0x001E, []), (0x0416, [50, 50, 0, 0]), (0x0127, [-1]),
]


def metafiles():
    yield 'shapes.wmf', wmf(SHAPES)
    yield 'plain.wmf', wmf(SHAPES, placeable=False)
    font = [-12, 0, 0, 0, 700, 0, 0, 0, 0] + [0x7241, 0x6169, 0x006C] + [0] * 13
    yield 'text.wmf', wmf([(0x02FB, font), (0x012D, [0]), (0x0209, [255, 0]),
                           (0x0521, [5, 0x6548, 0x6C6C, 0x006F, 20, 10])])
    good = wmf(SHAPES)
    yield 'bad-cut.wmf', good[:len(good) - 11]
    yield 'bad-record.wmf', good[:40] + struct.pack('<I', 1) + good[44:]


def main():
    for folder, files in ((sys.argv[1], bitmaps()), (sys.argv[2], metafiles())):
        os.makedirs(folder, exist_ok=True)
        for name, data in files:
            with open(os.path.join(folder, name), 'wb') as f:
                f.write(data)


if __name__ == '__main__':
    main()
