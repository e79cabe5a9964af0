#!/usr/bin/env python3
"""Makes the media files of the example: KLANG.WAV (a short chord, written here), FILM.AVI (a
cinepak video with sound, by the ffmpeg program), TRICK.FLC (a ball bouncing on a floor, written
here as an FLC animation) and MELODIE.MID (a few notes, byte by byte).

Usage: make_media.py [directory]   (default: the directory of this script)"""

import math
import os
import shutil
import struct
import subprocess
import sys
import wave


def write_wave(path):
    rate = 22050
    frames = bytearray()
    for i in range(int(rate * 1.2)):
        t = i / rate
        fade = min(1.0, (1.2 - t) * 4)
        v = sum(math.sin(2 * math.pi * f * t) for f in (440.0, 554.4, 659.3)) / 3
        frames += struct.pack("<h", int(v * fade * 12000))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def write_video(path):
    ffmpeg = shutil.which("ffmpeg")
    if not ffmpeg:
        sys.exit("make_media.py: the ffmpeg program is needed for FILM.AVI")
    subprocess.run(
        [ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
         "-f", "lavfi", "-i", "testsrc=s=160x120:r=15:d=4",
         "-f", "lavfi", "-i", "sine=frequency=330:duration=4:sample_rate=22050",
         "-c:v", "cinepak", "-c:a", "pcm_s16le", "-ac", "1", path],
        check=True)


def write_flc(path, width=96, height=72, frames=16, ms_per_frame=80):
    palette = bytearray(256 * 3)
    palette[3:6] = bytes((250, 250, 235))  # 1: sky
    palette[6:9] = bytes((40, 120, 40))  # 2: floor
    palette[9:12] = bytes((220, 30, 30))  # 3: ball
    chunks = []
    for n in range(frames):
        # The ball falls, bounces and rises again once in the whole animation.
        phase = abs(math.cos(math.pi * n / frames))
        cx, cy, r = 12 + n * (width - 24) // max(frames - 1, 1), int(8 + (height - 30) * (1 - phase)) + 4, 8
        pixels = bytearray()
        for y in range(height):
            for x in range(width):
                if y >= height - 10:
                    pixels.append(2)
                elif (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    pixels.append(3)
                else:
                    pixels.append(1)
        color = struct.pack("<IHHBB", 0, 4, 1, 0, 0) + bytes(palette)
        if len(color) & 1:
            color += b"\0"
        color = struct.pack("<I", len(color)) + color[4:]
        copy = struct.pack("<IH", 0, 16) + bytes(pixels)
        if len(copy) & 1:
            copy += b"\0"
        copy = struct.pack("<I", len(copy)) + copy[4:]
        frame = struct.pack("<IHH8x", 16 + len(color) + len(copy), 0xF1FA, 2)
        chunks.append(frame + color + copy)
    header = bytearray(128)
    struct.pack_into("<HHHHHH", header, 4, 0xAF12, frames, width, height, 8, 3)
    struct.pack_into("<I", header, 16, ms_per_frame)
    struct.pack_into("<HH", header, 38, 1, 1)
    struct.pack_into("<I", header, 80, 128)
    if frames > 1:
        struct.pack_into("<I", header, 84, 128 + len(chunks[0]))
    data = bytes(header) + b"".join(chunks)
    data = struct.pack("<I", len(data)) + data[4:]
    with open(path, "wb") as f:
        f.write(data)


def write_midi(path):
    track = bytes([0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x00])
    for note in (60, 64, 67, 72):
        track += bytes([0x00, 0x90, note, 100, 0x60, 0x80, note, 0])
    track += bytes([0x00, 0xFF, 0x2F, 0x00])
    data = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) + b"MTrk" + struct.pack(">I", len(track))
    with open(path, "wb") as f:
        f.write(data + track)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    write_wave(os.path.join(out, "KLANG.WAV"))
    write_video(os.path.join(out, "FILM.AVI"))
    write_flc(os.path.join(out, "TRICK.FLC"))
    write_midi(os.path.join(out, "MELODIE.MID"))


if __name__ == "__main__":
    main()
