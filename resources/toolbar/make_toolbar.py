#!/usr/bin/env python3
"""Draws the editor's toolbar pictures and writes them as XPM source text.

Every button has a normal picture (the symbol on a transparent face, as flat toolbars show it) and
a pressed one (a sunken face with the symbol one pixel further right and down), 24 x 22 pixels
each: <NAME>.xpm and <NAME>SEL.xpm beside this script, and toolbar_pictures.h that includes them
all. Run it again after changing a drawing; --preview FILE also writes a PNG of every picture at
four times its size on the toolbar's grey, to look at.
"""

import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 24, 22

# One palette for all pictures, so that the toolbar reads as one set.
PALETTE = {
    "K": "#2B333B",  # outline
    "G": "#6B7580",  # dark grey
    "g": "#A9B1BA",  # light grey
    "W": "#FFFFFF",
    "w": "#E6EAEE",  # shaded paper
    "B": "#2F7FD8",  # blue
    "b": "#A8CDF5",  # light blue
    "D": "#1D5AA6",  # dark blue
    "Y": "#F5C342",  # yellow
    "y": "#FFE39A",  # light yellow
    "O": "#B07C12",  # dark yellow
    "R": "#DD4536",  # red
    "r": "#F4A39A",  # light red
    "N": "#2A9D55",  # green
    "n": "#9ADBB0",  # light green
    "P": "#8757CF",  # purple
    "p": "#D2BEF3",  # light purple
    "T": "#7A5230",  # brown
    "t": "#D9A866",  # light brown
    # The pressed face: a sunken frame round a slightly darker face.
    "s": "#8C959E",  # frame, shadow side
    "h": "#FFFFFF",  # frame, light side
    "f": "#D5DBE1",  # face
}

# The order of the toolbar's pictures; each name is the picture's name as the menu table gives it.
NAMES = [
    "_Neu", "_loa", "_sav", "_prin", "_fwin", "_cut", "_copy", "_past", "_grid", "_run", "_PRA",
    "_pfei", "_line", "_Full", "_box", "_Pbox", "_krei", "_Pkrei", "_Text", "_ltxt", "_bef",
    "_pro", "_vid", "_ani", "_sou", "_gra", "_che", "_rad", "_lis", "_com", "_but", "_Akt",
    "_Men", "_Paus", "_stop",
]


class Canvas:
    """A 24 x 22 picture of palette letters; "." is transparent. The symbol area is the 16 x 16
    square from (4, 3); drawing coordinates are relative to it."""

    def __init__(self):
        self.px = [["."] * WIDTH for _ in range(HEIGHT)]
        self.ox, self.oy = 4, 3

    def set(self, x, y, c):
        x += self.ox
        y += self.oy
        if 0 <= x < WIDTH and 0 <= y < HEIGHT and c != ".":
            self.px[y][x] = c

    def art(self, x, y, rows):
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                self.set(x + dx, y + dy, c)

    def fill(self, x1, y1, x2, y2, c):  # inclusive corners
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, c)

    def box(self, x1, y1, x2, y2, outline, inside=None):
        if inside:
            self.fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, inside)
        for x in range(x1, x2 + 1):
            self.set(x, y1, outline)
            self.set(x, y2, outline)
        for y in range(y1, y2 + 1):
            self.set(x1, y, outline)
            self.set(x2, y, outline)

    def line(self, x1, y1, x2, y2, c):
        dx, dy = abs(x2 - x1), -abs(y2 - y1)
        sx, sy = (1 if x1 < x2 else -1), (1 if y1 < y2 else -1)
        err = dx + dy
        while True:
            self.set(x1, y1, c)
            if x1 == x2 and y1 == y2:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x1 += sx
            if e2 <= dx:
                err += dx
                y1 += sy

    def ellipse(self, cx, cy, rx, ry, outline, inside=None):
        """An ellipse through the pixel centres of the square from cx-rx to cx+rx (half-pixel
        centres allowed), drawn as rows of pixels whose centres lie inside."""
        inner = set()
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2 <= 1.0:
                    inner.add((x, y))
        for (x, y) in inner:
            edge = any((x + a, y + b) not in inner for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if edge:
                self.set(x, y, outline)
            elif inside:
                self.set(x, y, inside)

    def inside_ellipse(self, cx, cy, rx, ry):
        return {(x, y)
                for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
                for x in range(int(cx - rx) - 1, int(cx + rx) + 2)
                if ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2 <= 1.0}

    def polygon(self, points, c):
        """Fills the pixels whose centres lie inside the polygon."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
                if (y1 <= yc < y2) or (y2 <= yc < y1):
                    xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.set(x, y, c)


# --- the pictures -------------------------------------------------------------------------------

def page(c, x1=2, y1=0, x2=13, y2=15, fold=4, lines=False):
    """A sheet of paper with a folded corner."""
    c.fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, "W")
    for x in range(x1, x2 - fold + 1):
        c.set(x, y1, "K")
    for y in range(y1, y2 + 1):
        c.set(x1, y, "K")
        if y >= y1 + fold:
            c.set(x2, y, "K")
    for x in range(x1, x2 + 1):
        c.set(x, y2, "K")
    for i in range(fold + 1):
        c.set(x2 - fold + i, y1 + i, "K")  # the diagonal of the fold
    for i in range(1, fold):
        for j in range(1, i + 1):
            c.set(x2 - fold + j, y1 + i, "w")
    for i in range(x2 - fold, x2 + 1):
        c.set(i, y1 + fold, "K")
    for y in range(y1, y1 + fold):
        c.set(x2 - fold, y, "K")
    for x in range(x2 - fold + 1, x2 + 1):
        for y in range(y1, y1 + fold):
            if x - (x2 - fold) > y - y1:
                c.px[y + c.oy][x + c.ox] = "."
    if lines:
        for y in range(y1 + 4, y2 - 1, 2):
            c.fill(x1 + 2, y, (x2 - 2) if y > y1 + fold else (x2 - fold - 2), y, "g")


def draw_neu(c):
    page(c)
    c.art(9, 9, ["..NNN..", ".NNWNN.", "NNNWNNN", "NWWWWWN", "NNNWNNN", ".NNWNN.", "..NNN.."])


def draw_loa(c):
    # An open folder: the back with its tab, the front flap leaning forward.
    c.polygon([(0, 3), (5, 3), (7, 5), (14, 5), (14, 14), (0, 14)], "O")
    c.polygon([(1, 4), (5, 4), (7, 6), (13, 6), (13, 13), (1, 13)], "Y")
    c.polygon([(3, 8), (16, 8), (13, 15), (0, 15)], "O")
    c.polygon([(4, 9), (14.6, 9), (12.3, 14), (1.4, 14)], "y")
    # A blue arrow into the folder: something is loaded.
    c.art(8, 0, ["..B..", ".BBB.", "BBBBB", "..B.."])


def draw_sav(c):
    c.box(1, 1, 14, 14, "D", "B")
    c.set(14, 1, ".")
    c.set(13, 1, "D")
    c.set(14, 2, "D")
    c.fill(4, 1, 11, 5, "W")  # the shutter
    c.box(4, 1, 11, 5, "D")
    c.fill(8, 2, 9, 4, "D")
    c.box(3, 8, 12, 14, "D", "W")  # the label
    c.fill(5, 10, 10, 10, "g")
    c.fill(5, 12, 10, 12, "g")


def draw_prin(c):
    c.box(4, 0, 11, 5, "K", "W")  # paper going in
    c.box(0, 5, 15, 11, "K", "g")
    c.fill(1, 6, 14, 6, "w")
    c.set(13, 8, "N")
    c.set(12, 8, "N")
    c.box(3, 9, 12, 15, "K", "W")  # the printed sheet
    c.fill(5, 11, 10, 11, "G")
    c.fill(5, 13, 9, 13, "G")


def draw_fwin(c):
    page(c, 0, 0, 11, 15, lines=True)
    c.ellipse(10, 9, 3, 3, "K", "b")
    c.set(9, 8, "W")
    c.line(12, 12, 15, 15, "K")
    c.line(13, 12, 15, 14, "G")


def draw_cut(c):
    # Two blades crossing at the pivot, with round handles below.
    c.line(4, 0, 9, 8, "K")
    c.line(5, 0, 10, 8, "G")
    c.line(11, 0, 6, 8, "K")
    c.line(10, 0, 5, 8, "G")
    c.fill(7, 6, 8, 6, "K")
    c.ellipse(4, 12, 2.5, 2.5, "R")
    c.ellipse(11, 12, 2.5, 2.5, "R")
    c.fill(5, 9, 6, 9, "R")
    c.fill(9, 9, 10, 9, "R")


def draw_copy(c):
    page(c, 0, 0, 9, 11, fold=3, lines=True)
    page(c, 5, 4, 15, 15, fold=3, lines=True)


def draw_past(c):
    c.box(1, 2, 12, 15, "T", "t")  # the board
    c.box(4, 0, 9, 3, "K", "g")  # the clip
    c.fill(5, 1, 8, 1, "G")
    page(c, 6, 6, 15, 15, fold=3, lines=True)


def draw_grid(c):
    c.box(0, 0, 15, 15, "G", "W")
    for i in (3, 6, 9, 12):
        for j in range(1, 15):
            c.set(i, j, "b")
            c.set(j, i, "b")
    for i in (3, 6, 9, 12):
        for j in (3, 6, 9, 12):
            c.set(i, j, "B")


def draw_run(c):
    c.polygon([(4, 1), (14.5, 8), (4, 15)], "N")


def draw_pra(c):
    # The project assistant: a magic wand over a parcel.
    c.box(0, 8, 10, 15, "T", "t")
    c.fill(0, 10, 10, 10, "T")
    c.fill(5, 8, 5, 15, "T")
    c.line(6, 7, 13, 0, "K")
    c.line(7, 7, 14, 0, "G")
    c.set(13, 0, "W")
    c.set(14, 0, "W")
    c.art(11, 3, ["..Y..", ".YyY.", "YyWyY", ".YyY.", "..Y.."])
    c.art(8, 0, ["Y"])
    c.art(15, 6, ["Y"])


def draw_pfei(c):
    c.art(4, 0, [
        "K.........",
        "KK........",
        "KWK.......",
        "KWWK......",
        "KWWWK.....",
        "KWWWWK....",
        "KWWWWWK...",
        "KWWWWWWK..",
        "KWWWWWWWK.",
        "KWWWWKKKKK",
        "KWWKWWK...",
        "KWK.KWWK..",
        "KK..KWWK..",
        "K....KWWK.",
        ".....KWWK.",
        "......KK..",
    ])


def draw_line(c):
    c.line(1, 14, 14, 1, "K")
    c.line(2, 14, 14, 2, "G")
    c.fill(0, 13, 2, 15, "B")
    c.fill(13, 0, 15, 2, "B")


def draw_full(c):
    # The background: a paint bucket pouring colour over the sheet.
    c.art(0, 0, [
        "................",
        "....KKK.........",
        "...K...K........",
        "..K.....K.......",
        "..K...KKKK......",
        "..K..KWWWWK.....",
        "..KKKWWWWWWK....",
        "..KWWWWWWWWBK...",
        ".KWWWWWWWWBBBK..",
        "..KWWWWWWBBBBBB.",
        "...KWWWWBBBBKBB.",
        "....KWWBBBBK.BB.",
        ".....KBBBBK..BB.",
        "......KBBK...BB.",
        ".......KK....BB.",
        "BBBBBBBBBBBBBBBB",
    ])


def draw_box(c):
    c.box(0, 2, 15, 13, "K")
    c.box(1, 3, 14, 12, "K")


def ring(c, cx, cy, rx, ry, colour, width=2):
    """An ellipse outline of the given width, as flat pictures draw their strokes."""
    outer = c.inside_ellipse(cx, cy, rx, ry)
    inner = c.inside_ellipse(cx, cy, rx - width, ry - width)
    for (x, y) in outer - inner:
        c.set(x, y, colour)


def draw_pbox(c):
    c.box(0, 2, 15, 13, "D", "B")


def draw_krei(c):
    ring(c, 7.5, 7.5, 7.5, 6, "K")


def draw_pkrei(c):
    c.ellipse(7.5, 7.5, 7.5, 6, "D", "B")


# A small pixel font for the few letters the pictures show.
FONT = {
    "A": ["..KK..", ".KKKK.", "KK..KK", "KK..KK", "KKKKKK", "KK..KK", "KK..KK"],
    "a": ["....", ".KK.", "...K", ".KKK", "K..K", ".KKK"],
    "b": ["K...", "K...", "KKK.", "K..K", "K..K", "KKK."],
    "c": ["....", ".KK.", "K...", "K...", "K...", ".KK."],
    "O": [".KK.", "K..K", "K..K", "K..K", ".KK."],
    "K": ["K..K", "K.K.", "KK..", "K.K.", "K..K"],
}


def text(c, x, y, s, colour="K", gap=1):
    for ch in s:
        glyph = FONT[ch]
        c.art(x, y, [row.replace("K", colour) for row in glyph])
        x += len(glyph[0]) + gap


def draw_text(c):
    c.art(1, 1, [
        "..............",
        "KKKKKKKKKKKKKK",
        "KKKKKKKKKKKKKK",
        "KK....KK....KK",
        "......KK......",
        "......KK......",
        "......KK......",
        "......KK......",
        "......KK......",
        "......KK......",
        "......KK......",
        "......KK......",
        "......KK......",
        ".....KKKK.....",
    ])
    c.fill(0, 15, 15, 15, "B")


def draw_ltxt(c):
    # Running text: a strip of letters and an arrow showing which way it runs.
    c.box(-1, 2, 16, 11, "G", "W")
    text(c, 1, 4, "abc", "K", 1)
    c.art(1, 12, ["..B.........", ".BB.........", "BBBBBBBBBBBB", ".BB.........", "..B........."])
    c.set(13, 14, "B")
    c.set(14, 14, "B")


def draw_bef(c):
    # The run order: a numbered list with arrows up and down.
    for i, y in enumerate((1, 6, 11)):
        c.fill(0, y, 2, y + 2, "B")
        c.fill(4, y + 1, 10, y + 1, "G")
    c.art(12, 0, [".N.", "NNN", "NNN", ".N.", ".N.", ".N."])
    c.art(12, 9, [".R.", ".R.", ".R.", "RRR", "RRR", ".R."])


def window(c, x1, y1, x2, y2, title="B"):
    c.box(x1, y1, x2, y2, "K", "W")
    c.fill(x1 + 1, y1 + 1, x2 - 1, y1 + 3, title)
    c.fill(x1, y1 + 4, x2, y1 + 4, "K")
    c.set(x2 - 2, y1 + 2, "W")


def draw_pro(c):
    window(c, 0, 1, 15, 14)
    for y in (7, 9, 11):
        c.fill(2, y, 3, y, "G")
        c.fill(5, y, 12, y, "g")
    c.fill(2, 9, 13, 9, "b")
    c.fill(2, 9, 3, 9, "D")
    c.fill(5, 9, 12, 9, "D")


def draw_vid(c):
    # A strip of film.
    c.fill(1, 0, 14, 15, "K")
    for y in range(1, 16, 3):
        c.set(2, y, "W")
        c.set(13, y, "W")
    c.fill(4, 1, 11, 6, "b")
    c.fill(4, 9, 11, 14, "b")
    c.fill(4, 4, 11, 6, "N")
    c.fill(4, 12, 11, 14, "N")
    c.set(9, 2, "Y")
    c.set(9, 10, "Y")


def draw_ani(c):
    # Animation: a ball flying along, with the streaks of its motion behind it.
    c.art(7, 2, [
        "..PPPP..",
        ".PppPPP.",
        "PpWpPPPP",
        "PppPPPPP",
        "PPPPPPPP",
        "PPPPPPPP",
        ".PPPPPP.",
        "..PPPP..",
    ])
    c.fill(0, 4, 5, 4, "g")
    c.fill(1, 6, 5, 6, "G")
    c.fill(0, 8, 5, 8, "g")
    c.fill(0, 14, 15, 14, "G")
    c.art(3, 11, ["p......p", ".p....p.", "..pppp.."])


def draw_sou(c):
    c.polygon([(0, 5), (4, 5), (9, 0), (9, 16), (4, 11), (0, 11)], "K")
    c.polygon([(1, 6), (4.4, 6), (8, 2.4), (8, 13.6), (4.4, 10), (1, 10)], "g")
    c.fill(1, 6, 3, 10, "G")
    for (x, y) in ((11, 6), (12, 7), (12, 8), (12, 9), (11, 10)):
        c.set(x, y, "B")
    for (x, y) in ((13, 3), (14, 4), (14, 5), (15, 6), (15, 7), (15, 8), (15, 9), (14, 10),
                   (14, 11), (13, 12)):
        c.set(x, y, "B")


def draw_gra(c):
    c.box(0, 1, 15, 14, "K", "b")
    c.ellipse(11, 5, 1.5, 1.5, "Y", "Y")
    c.polygon([(1, 13), (6, 6), (10, 11), (12, 9), (15, 13)], "N")
    c.polygon([(6, 6), (7.5, 8), (4.6, 8)], "W")


def draw_che(c):
    c.box(1, 1, 14, 14, "K", "W")
    c.art(3, 4, [
        "........NN",
        ".......NNN",
        "......NNN.",
        "N....NNN..",
        "NN..NNN...",
        "NNNNNN....",
        ".NNNN.....",
        "..NN......",
    ])


def draw_rad(c):
    c.ellipse(7.5, 7.5, 7, 7, "K", "W")
    ring(c, 7.5, 7.5, 7, 7, "K", 1.5)
    c.ellipse(7.5, 7.5, 3, 3, "B", "B")


def draw_lis(c):
    c.box(0, 0, 15, 15, "K", "W")
    c.fill(11, 1, 14, 14, "w")
    c.fill(11, 1, 11, 14, "g")
    c.art(12, 2, [".K.", "KKK"])
    c.art(12, 12, ["KKK", ".K."])
    c.fill(12, 5, 14, 8, "g")
    for y in (3, 6, 9, 12):
        c.fill(2, y, 9, y, "G")
    c.fill(1, 5, 10, 7, "B")
    c.fill(2, 6, 9, 6, "W")


def draw_com(c):
    c.box(0, 4, 15, 11, "K", "W")
    c.fill(10, 5, 14, 10, "w")
    c.fill(10, 5, 10, 10, "g")
    c.art(11, 7, ["KKK", ".K."])
    c.fill(2, 7, 8, 8, "G")


def draw_but(c):
    c.box(0, 3, 15, 12, "K", "w")
    c.fill(1, 4, 14, 4, "W")
    c.fill(1, 4, 1, 11, "W")
    c.fill(1, 11, 14, 11, "g")
    c.fill(14, 5, 14, 11, "g")
    text(c, 4, 5, "OK", "D", 0)
    c.set(8, 5, ".")


def draw_akt(c):
    # The action field: a dashed area that reacts to a click.
    for x in range(0, 16, 2):
        c.set(x, 1, "G")
        c.set(x + 1, 14, "G")
    for y in range(1, 15, 2):
        c.set(0, y, "G")
        c.set(15, y + 1, "G")
    c.art(4, 3, [
        "...Y....",
        "..YY....",
        ".YYY....",
        "YYYYYYY.",
        "...YYY..",
        "..YYY...",
        "..YY....",
        ".YY.....",
        ".Y......",
        "Y.......",
    ])
    c.art(3, 3, [
        "...O....",
        "..O.....",
        ".O......",
        "O.......",
    ])


def draw_men(c):
    # The menu designer: a menu bar with an opened menu.
    c.fill(0, 0, 15, 3, "w")
    c.box(0, 0, 15, 3, "G")
    c.fill(2, 1, 6, 2, "B")
    c.fill(9, 1, 13, 2, "g")
    c.box(2, 4, 12, 15, "G", "W")
    for y in (6, 9, 12):
        c.fill(4, y, 10, y, "G")
    c.fill(3, 8, 11, 10, "b")
    c.fill(4, 9, 10, 9, "D")


def draw_paus(c):
    c.fill(3, 2, 6, 13, "B")
    c.fill(9, 2, 12, 13, "B")


def draw_stop(c):
    c.fill(2, 2, 13, 13, "R")
    c.box(2, 2, 13, 13, "R")


DRAWINGS = {
    "_Neu": draw_neu, "_loa": draw_loa, "_sav": draw_sav, "_prin": draw_prin,
    "_fwin": draw_fwin, "_cut": draw_cut, "_copy": draw_copy, "_past": draw_past,
    "_grid": draw_grid, "_run": draw_run, "_PRA": draw_pra, "_pfei": draw_pfei,
    "_line": draw_line, "_Full": draw_full, "_box": draw_box, "_Pbox": draw_pbox,
    "_krei": draw_krei, "_Pkrei": draw_pkrei, "_Text": draw_text, "_ltxt": draw_ltxt,
    "_bef": draw_bef, "_pro": draw_pro, "_vid": draw_vid, "_ani": draw_ani, "_sou": draw_sou,
    "_gra": draw_gra, "_che": draw_che, "_rad": draw_rad, "_lis": draw_lis, "_com": draw_com,
    "_but": draw_but, "_Akt": draw_akt, "_Men": draw_men, "_Paus": draw_paus,
    "_stop": draw_stop,
}


def normal_picture(name):
    c = Canvas()
    DRAWINGS[name](c)
    return c.px


def pressed_picture(name):
    """The sunken face: shadow on the top and left edge, light on the bottom and right, a darker
    face, and the symbol one pixel further right and down."""
    symbol = normal_picture(name)
    px = [["f"] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT - 1):
        for x in range(WIDTH - 1):
            if symbol[y][x] != ".":
                px[y + 1][x + 1] = symbol[y][x]
    for x in range(WIDTH):
        px[0][x] = "s"
        px[HEIGHT - 1][x] = "h"
    for y in range(HEIGHT):
        px[y][0] = "s"
        px[y][WIDTH - 1] = "h"
    px[HEIGHT - 1][0] = "s"
    px[0][WIDTH - 1] = "s"
    return px


def array_name(file_stem):
    return "TB_" + file_stem


def xpm(name, px):
    used = sorted({c for row in px for c in row})
    lines = [f"/* XPM */", f"static const char* const {array_name(name)}[] = {{",
             f'"{WIDTH} {HEIGHT} {len(used)} 1",']
    for c in used:
        colour = "None" if c == "." else PALETTE[c]
        lines.append(f'"{c} c {colour}",')
    for i, row in enumerate(px):
        lines.append('"' + "".join(row) + '"' + ("," if i < HEIGHT - 1 else "};"))
    return "\n".join(lines) + "\n"


def header(names):
    out = [
        "#pragma once",
        "// The editor's toolbar pictures, 24 x 22 pixels each, as XPM source text: for every button",
        "// the normal picture and the pressed one (named with \"SEL\" added). Written by",
        "// make_toolbar.py; change the drawings there.",
        "",
    ]
    for n in names:
        out.append(f'#include "toolbar/{n.upper()}.xpm"')
        out.append(f'#include "toolbar/{n.upper()}SEL.xpm"')
    out += [
        "",
        "namespace mobi::editor {",
        "",
        f"inline constexpr int kToolbarPictureWidth = {WIDTH};",
        f"inline constexpr int kToolbarPictureHeight = {HEIGHT};",
        "",
        "struct ToolbarPicture {",
        "  const char* name;  // the picture's name as the menu table gives it: \"_Neu\", \"_loa\", ...",
        "  const char* const* normal;",
        "  const char* const* pressed;",
        "};",
        "",
        "// In the order of the toolbar's table.",
        "static constexpr ToolbarPicture kToolbarPictures[] = {",
    ]
    for n in names:
        u = n.upper()
        out.append(f'    {{"{n}", {array_name(u)}, {array_name(u + "SEL")}}},')
    out += ["};", "", "}  // namespace mobi::editor", ""]
    return "\n".join(out)


def png(path, rows):
    """A plain RGB PNG of rows of (r, g, b) tuples."""
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    h, w = len(rows), len(rows[0])
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(data)


def preview(path, zoom=4):
    background = (239, 239, 239)
    def rgb(c):
        if c == ".":
            return background
        v = PALETTE[c]
        return tuple(int(v[i:i + 2], 16) for i in (1, 3, 5))
    per_row = 9
    cell_w, cell_h = (2 * WIDTH + 6) * zoom, (HEIGHT + 4) * zoom
    rows_n = (len(NAMES) + per_row - 1) // per_row
    img = [[(255, 255, 255)] * (per_row * cell_w) for _ in range(rows_n * cell_h)]
    for k, name in enumerate(NAMES):
        ox, oy = (k % per_row) * cell_w + 2 * zoom, (k // per_row) * cell_h + 2 * zoom
        for j, px in enumerate((normal_picture(name), pressed_picture(name))):
            for y in range(HEIGHT):
                for x in range(WIDTH):
                    colour = rgb(px[y][x])
                    for a in range(zoom):
                        for b in range(zoom):
                            img[oy + y * zoom + a][ox + (j * (WIDTH + 2) + x) * zoom + b] = colour
    png(path, img)


def main():
    here = Path(__file__).resolve().parent
    for name in NAMES:
        stem = name.upper()
        (here / f"{stem}.xpm").write_text(xpm(stem, normal_picture(name)))
        (here / f"{stem}SEL.xpm").write_text(xpm(stem + "SEL", pressed_picture(name)))
    (here / "toolbar_pictures.h").write_text(header(NAMES))
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2])


if __name__ == "__main__":
    main()
