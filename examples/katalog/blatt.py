"""Record builders for sheets and projects, shared by the generators of the catalogue and the
course (examples/kurs imports this file).

Sheets and projects are record strings: records joined by byte 0x03, Windows-1252, no line
end. Free text goes through the text field codec: a comma becomes 0x1B, a line break 0x1C.
Colours are Windows RGB values, red in the low byte.
"""

import os

SEP = "\x03"


def rgb(r, g, b):
    return r | (g << 8) | (b << 16)


WHITE = rgb(255, 255, 255)
BLACK = rgb(0, 0, 0)
NAVY = rgb(22, 48, 96)
INK = rgb(30, 36, 48)
ACCENT = rgb(240, 150, 30)
PALE = rgb(238, 244, 252)
MIST = rgb(196, 214, 238)
DUSK = rgb(60, 110, 180)

TITLE_FONT = "Arial,-28,0,700,0,0"
BODY_FONT = "Arial,-17,0,400,0,0"
SMALL_FONT = "Arial,-13,0,400,0,0"

WIDTH, HEIGHT = 640, 480


def enc(text):
    """The text field codec for text written into one field."""
    return text.replace(",", "\x1b").replace("\r\n", "\n").replace("\n", "\x1c")


def _rect(rect):
    return ",".join(str(v) for v in rect)


def button(kind, rect, caption, action="", g1="", g2=""):
    """Push buttons (0), picture buttons (3) and action fields (6) carry two graphics and an
    action (number, comma, parameter); check (1) and radio buttons (2) end after the font."""
    tail = ""
    if kind in (0, 3, 6):
        tail = f",{g1},{g2},{action if action else '0,'}"
    return f"BUTTON{kind}={_rect(rect)},{caption},system,,,,,{tail}"


def listbox(kind, rect, caption, entries):
    """List (4) or combo box (5); entries are (text, action) pairs, "" for no action."""
    body = "".join("," + enc(f"{text}{{{action}}}") for text, action in entries)
    return f"BUTTON{kind}={_rect(rect)},{caption},system,,,,,{body},"


def text(rect, colour, font, align, words, key="TEXT"):
    return f"{key}={_rect(rect)},{colour},{font},{align},{enc(words)}"


def body(rect, words, font=BODY_FONT, align=0, colour=INK):
    """Running text of a sheet, dark on the light gradient."""
    return text(rect, colour, font, align, words)


def pbox(rect, colour):
    return f"PBOX={_rect(rect)},{colour}"


def line(points, colour):
    return f"LINE={_rect(points)},{colour}"


def running_text(rect, colour, font, words, passes=1, pause="0.01"):
    return f"LAUFSCHRIFT={passes},{pause},{_rect(rect)},{colour},{font},{enc(words)}"


def gradient(top=PALE, bottom=MIST):
    return f"Hintergrund=0,{top},{top},{bottom}"


def sheet(background, sub, *records):
    window = "WINEIGENSCHAFTEN=1,0" if sub else "WINEIGENSCHAFTEN=0,0"
    return [background, window, *records]


def title_band(title, page=None):
    """The band every sheet of a presentation opens with: title at the left, page at the right."""
    # The bands reach past the sheet, so that a larger window shows no seam.
    records = [pbox((0, 0, WIDTH + 60, 58), NAVY), line((0, 58, WIDTH + 60, 58), ACCENT),
               line((0, 59, WIDTH + 60, 59), ACCENT),
               text((24, 12, 520, 50), WHITE, TITLE_FONT, 0, title)]
    if page:
        records.append(text((520, 22, 620, 44), MIST, SMALL_FONT, 2, page))
    return records


def navigation(back=True, forward=True, contents=None):
    """The foot band with "Zurück", "Inhalt" and "Weiter"; contents names the contents sheet."""
    records = []
    if back:
        records.append(button(0, (20, 441, 130, 469), "Zurück", "2,"))
    if contents:
        records.append(button(0, (265, 441, 375, 469), "Inhalt", "17," + contents))
    if forward:
        records.append(button(0, (510, 441, 620, 469), "Weiter", "1,"))
    return foot_band(*records)


def foot_band(*buttons):
    """The band at the foot of a sheet, with the buttons placed on it."""
    return [pbox((0, 430, WIDTH + 60, HEIGHT + 80), NAVY), line((0, 429, WIDTH + 60, 429), ACCENT),
            *buttons]


def transition(effect, top=PALE, bottom=MIST):
    """The transition covers the window in its colour, the background included; the
    "Farbverlauf" effect, which works at once, then lays the sheet's gradient again."""
    return [f"AUSBLENDEN({effect},.02,{bottom},{WHITE},10)",
            f"AUSBLENDEN(2,.02,{top},{bottom},10)"]


def panel(rect):
    """A white card with a thin frame, to set off what a sheet shows."""
    x1, y1, x2, y2 = rect
    return [pbox((x1 + 4, y1 + 4, x2 + 4, y2 + 4), MIST), pbox(rect, WHITE),
            f"BOX={x1},{y1},{x2},{y2},{NAVY}"]


class Project:
    """The sheets in run order, the properties and the menu; knows the control ids the compiler
    gives, so that the generators can write the input files that play a presentation."""

    def __init__(self, properties, menu=""):
        self.properties = properties
        self.menu = menu
        self.sheets = []  # (file name, records)

    def add(self, name, records):
        """Sub-window sheets go last: main sheets are numbered by their place in the whole
        list, and "ein Blatt vor" must not land on the number of a sub-window."""
        self.sheets.append((name, records))
        self.sheets.sort(key=lambda s: "WINEIGENSCHAFTEN=1,0" in s[1])

    def control_id(self, sheet_name, caption):
        """The compiler counts every button and text box across the sheets, from 301, the
        sub-window sheets first."""
        counter = 300
        subs = [s for s in self.sheets if "WINEIGENSCHAFTEN=1,0" in s[1]]
        mains = [s for s in self.sheets if "WINEIGENSCHAFTEN=1,0" not in s[1]]
        for name, records in subs + mains:
            for record in records:
                if record.startswith("BUTTON") or record.startswith("TEXT2="):
                    counter += 1
                    fields = record.split(",")
                    if name == sheet_name and len(fields) > 4 and fields[4] == caption:
                        return counter
        raise KeyError(f"{sheet_name}: {caption}")

    # Steps of an input file; the pause after each lets a transition end before the next one.
    def click(self, sheet_name, caption, *after):
        return [f"click {self.control_id(sheet_name, caption)}", *after, "sleep 1500"]

    def select(self, sheet_name, caption, entry, *after):
        return [f"select {self.control_id(sheet_name, caption)} {entry}", *after, "sleep 1500"]

    def write(self, directory, project_file):
        for name, records in self.sheets:
            with open(os.path.join(directory, name), "wb") as f:
                f.write(SEP.join(records).encode("cp1252"))
        records = [self.properties, *(name for name, _ in self.sheets)]
        if self.menu:
            records.append(self.menu)
        with open(os.path.join(directory, project_file), "wb") as f:
            f.write(SEP.join(records).encode("cp1252"))
