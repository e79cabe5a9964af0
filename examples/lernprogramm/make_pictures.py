#!/usr/bin/env python3
"""Makes the pictures of the editor that the tutorial shows, from the editor's own --snapshot
output: a session on the example project (examples/projekt) opens the project and a sheet,
the action definition, the wait's input box and the project assistant; the player shows the
quiz sheet's preview. ImageMagick turns the chosen snapshots into small 8-bit RLE bitmaps.

Usage: make_pictures.py PROGRAM_DIR [OUTPUT_DIR]
  PROGRAM_DIR holds MOBIEDIT.EXE and MOBIPLAY.EXE (for example build/release/bin); the output
  directory is the directory of this script unless given. Needs python3, ImageMagick (convert)
  and ffmpeg (for the example project's media)."""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.join(HERE, "..", "projekt")

SESSION = """\
menu "&Datei|Projekt ö&ffnen..."
file "PROJEKT.PRJ"
menu "&Datei|Blatt hinzu&laden..."
file "VERDUNST.BLT"
menu "Aktionen|&Aktion einfügen..."
key escape
menu "Aktionen|&Warten..."
key escape
menu "&Projekt|&Projekt erstellen..."
key escape
menu "&Datei|&Ende"
answer 2
answer 1
"""

# Picture, the trace line the snapshot follows (None: the first snapshot), the part of it kept
# (width x height + x + y, None for all of it) and the largest width.
PICTURES = [
    ("LPLEER.BMP", None, "724x560+0+0", 400),
    ("LPBLATT.BMP", "sheetwindow 1 open", "724x580+0+0", 400),
    ("LPAKTION.BMP", 'dialog "Aktionsdefinition" open', None, 360),
    ("LPWARTEN.BMP", 'dialog "Wie lange soll gewartet werden" open', None, 360),
    ("LPPAKET.BMP", 'dialog "Projekt - Assistent" open', None, 400),
]


def run(args, cwd, env):
    subprocess.run(args, cwd=cwd, env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def snapshot_after(trace_path, after):
    """The first snapshot after the first trace line that starts with after (None: the first
    snapshot of all)."""
    seen = after is None
    with open(trace_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("snapshot ") and seen:
                return line.split('"')[1]
            seen = seen or line.startswith(after)
    raise KeyError(after)


def to_bitmap(png, out, crop, width):
    args = ["convert", png]
    if crop:
        args += ["-crop", crop, "+repage"]
    # Without dithering the runs of equal pixels stay long, which the RLE coding needs.
    args += ["-resize", f"{width}x>", "-dither", "None", "-colors", "128", "-compress", "RLE",
             "BMP3:" + out]
    subprocess.run(args, check=True)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    programs = os.path.abspath(sys.argv[1])
    out = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else HERE
    work = tempfile.mkdtemp(prefix="lernprogramm-")
    try:
        for name in os.listdir(PROJECT):
            if name.endswith((".BLT", ".PRJ")):
                shutil.copy(os.path.join(PROJECT, name), work)
        run([sys.executable, os.path.join(PROJECT, "make_media.py"), work], work, os.environ)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TEMP=os.path.join(work, "temp"))
        os.makedirs(env["TEMP"])
        with open(os.path.join(work, "sitzung.input"), "w", encoding="utf-8") as f:
            f.write(SESSION)
        run([os.path.join(programs, "MOBIEDIT.EXE"), "--settings", "MOBIEDIT.CFG",
             "--virtual-time", "--snapshot", "bilder", "--input", "sitzung.input", "--trace",
             "sitzung.trace"], work, env)
        for name, after, crop, width in PICTURES:
            shot = snapshot_after(os.path.join(work, "sitzung.trace"), after)
            to_bitmap(os.path.join(work, shot), os.path.join(out, name), crop, width)

        # The preview: the quiz sheet as the player draws it, its controls working.
        run([os.path.join(programs, "MOBIEDIT.EXE"), "--render", "QUIZ.BLT", "--preview",
             "--project", "PROJEKT.PRJ", "--out", "vorschau"], work, env)
        with open(os.path.join(work, "vorschau.input"), "w") as f:
            f.write("sleep 2000\n")
        run([os.path.join(programs, "MOBIPLAY.EXE"), "--virtual-time", "--snapshot",
             "vorschau-bilder", "--input", "vorschau.input", "vorschau/PAINT.TMP"], work, env)
        first = sorted(os.listdir(os.path.join(work, "vorschau-bilder")))[0]
        to_bitmap(os.path.join(work, "vorschau-bilder", first), os.path.join(out, "LPANSICHT.BMP"),
                  None, 360)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
