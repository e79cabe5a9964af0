"""Media writers shared by the generators of the catalogue and the course: 24-bit BMP pictures
and FLC animations written here, WAV sounds and the AVI video made by the ffmpeg program."""

import shutil
import struct
import subprocess
import sys


def bmp(path, width, height, pixel):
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
    with open(path, "wb") as f:
        f.write(header + info + data)


def _ffmpeg(*args):
    ffmpeg = shutil.which("ffmpeg")
    if not ffmpeg:
        sys.exit("make_media.py: das Programm ffmpeg wird gebraucht")
    subprocess.run([ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y", *args],
                   check=True)


def wav(path, expression, seconds):
    """A mono 16-bit sound from an ffmpeg expression of t."""
    _ffmpeg("-f", "lavfi", "-i", f"aevalsrc={expression}:s=22050:d={seconds}",
            "-c:a", "pcm_s16le", "-ac", "1", path)


def avi(path, source, seconds):
    """A motion-JPEG video of an ffmpeg test source, with a soft tone as its sound (cinepak
    takes many times longer to encode)."""
    _ffmpeg("-f", "lavfi", "-i", source,
            "-f", "lavfi", "-i", f"sine=frequency=262:duration={seconds}:sample_rate=22050",
            "-af", "volume=0.3", "-c:v", "mjpeg", "-q:v", "4", "-c:a", "pcm_s16le", "-ac", "1",
            "-t", str(seconds), path)


def flc(path, width, height, palette, frames, ms_per_frame=80):
    """An FLC animation; every frame carries the palette (COLOR_256) and its pixels
    uncompressed (FLI_COPY). palette: 256 (r, g, b); frames: lists of palette indices."""
    colours = bytes(c for rgb in palette for c in rgb)
    body = bytearray()
    second = 0
    for n, pixels in enumerate(frames):
        if n == 1:
            second = 128 + len(body)
        colour = struct.pack("<HBB", 1, 0, 0) + colours
        colour = struct.pack("<IH", 6 + len(colour), 4) + colour
        if len(colour) % 2:
            colour += b"\0"
        copy = struct.pack("<IH", 6 + len(pixels), 16) + bytes(pixels)
        if len(copy) % 2:
            copy += b"\0"
        body += struct.pack("<IHH8x", 16 + len(colour) + len(copy), 0xF1FA, 2) + colour + copy
    header = bytearray(128)
    struct.pack_into("<IHHHHHHI", header, 0, 128 + len(body), 0xAF12, len(frames), width, height,
                     8, 3, ms_per_frame)
    struct.pack_into("<HH", header, 38, 1, 1)
    struct.pack_into("<II", header, 80, 128, second)
    with open(path, "wb") as f:
        f.write(bytes(header) + bytes(body))
