#!/usr/bin/env python3
"""Writes the sheets and the project file of the example project "Der Wasserkreislauf".

Sheets and projects are record strings: records joined by byte 0x03, Windows-1252, no line
end. Free text goes through the text field codec: a comma becomes 0x1B, a line break 0x1C.
Run it in this directory; it rewrites the .BLT files and PROJEKT.PRJ.
"""

SEP = "\x03"
WHITE = 16777215
BLACK = 0
RED = 255
GREEN = 65280
BLUE = 16711680
SKY = 0xF0C080      # light blue, as RGB with red in the low byte
SEA = 0x903000
SUN = 0x00D0FF
FONT = "Arial,-17,0,400,0,0"
BIG = "Arial,-32,0,700,0,0"
SMALL = "Arial,-13,0,400,0,0"


def enc(text):
    """The text field codec for text written into one field."""
    return text.replace(",", "\x1b").replace("\r\n", "\n").replace("\n", "\x1c")


def button(kind, rect, caption, action="", g1="", g2=""):
    """Push buttons and action fields: caption, "system", five empty fields, two graphics and
    the action (number, comma, parameter)."""
    r = ",".join(str(v) for v in rect)
    tail = ""
    if kind in (0, 3, 6):
        tail = f",{g1},{g2},{action if action else '0,'}"
    return f"BUTTON{kind}={r},{caption},system,,,,,{tail}"


def listbox(kind, rect, caption, entries):
    r = ",".join(str(v) for v in rect)
    body = "".join("," + enc(f"{text}{{{action}}}") for text, action in entries)
    return f"BUTTON{kind}={r},{caption},system,,,,,{body},"


def text(rect, colour, font, align, words, key="TEXT"):
    r = ",".join(str(v) for v in rect)
    return f"{key}={r},{colour},{font},{align},{enc(words)}"


def sheet(background, sub, *records):
    window = "WINEIGENSCHAFTEN=1,0" if sub else "WINEIGENSCHAFTEN=0,0"
    return SEP.join([background, window, *records])


SHEETS = {
    "TITEL.BLT": sheet(
        f"Hintergrund=0,{WHITE},{SKY},{BLUE}",
        False,
        text((40, 30, 600, 80), WHITE, BIG, 1, "Der Wasserkreislauf"),
        "GRAFIK(LOGO.BMP,260,100,380,220)",
        text((40, 240, 600, 300), WHITE, FONT, 1,
             "Ein Rundgang in sechs Blättern:\nVerdunstung, Wolken, Regen und ein Quiz."),
        button(0, (60, 400, 160, 430), "Weiter", "1,"),
        button(0, (480, 400, 580, 430), "Ende", "6,"),
        "MOUSE=320,400,110,425",
        "AKTION=8,GONG.WAV",
        # Last, so that the buttons are there while the text runs.
        f"LAUFSCHRIFT=0,0.02,40,320,600,350,{SUN},{FONT},"
        + enc("Willkommen! Klicken Sie auf Weiter, um zu beginnen."),
    ),
    "VERDUNST.BLT": sheet(
        f"Hintergrund=1,{SKY},0,0",
        False,
        # Each sheet comes in with a transition of its own. It leaves the window in its colour
        # and is drawn after the background, so its colour is the sheet's background colour.
        f"AUSBLENDEN(6,.02,{SKY},0,10)",
        text((20, 10, 620, 50), BLACK, BIG, 0, "1. Verdunstung"),
        f"PBOX=0,330,640,480,{SEA}",
        f"PCIRCLE=540,90,50,50,{SUN}",
        f"CIRCLE=540,90,60,60,{RED}",
        f"LINE=470,150,420,200,{RED}",
        f"LINE=540,160,540,220,{RED}",
        f"BOX=20,70,330,190,{BLACK}",
        text((30, 80, 320, 180), BLACK, FONT, 0,
             "Die Sonne erwärmt das Meer.\nWasser verdunstet und steigt\nals Dampf nach oben."),
        "GRAFIKSET(KARTE.BMP,360,240,488,304)",
        "MCI_3=600,440,632,472,KLICK.WAV",
        button(3, (20, 220, 84, 252), "Foto", "9,FOTO.BMP", "AUF.BMP", "AB.BMP"),
        button(6, (360, 240, 488, 304), "Karte", "12," + enc("Das Meer bedeckt|rund 70 % der Erde.")),
        button(0, (20, 420, 140, 450), "zurück", "2,"),
        button(0, (500, 420, 620, 450), "vor", "1,"),
    ),
    "WOLKEN.BLT": sheet(
        f"Hintergrund=3,{WHITE},0,0,HINTERGR.BMP",
        False,
        text((20, 10, 620, 50), BLACK, BIG, 0, "2. Wolken"),
        text((20, 60, 300, 100), BLACK, SMALL, 0, "Wählen Sie in der Liste, was Sie sehen möchten:"),
        listbox(4, (20, 110, 220, 230), "Medien", [
            ("Donnergrollen", "8," + "DONNER.WAV"),
            ("Film vom Regen", "10,FILM.AVI"),
            ("Wolkenzug", "11,TRICK.FLC"),
            ("Warum regnet es?", "12," + "Wenn die Tropfen zu schwer werden,|fallen sie als Regen."),
            ("Erklärung", "16,ERKLAER.BLT"),
            ("Nur lesen", ""),
        ]),
        # Jumps are list entries: a combo box jumps to its first entry at the first click.
        listbox(4, (240, 110, 440, 230), "Sprünge", [
            ("zum Anfang", "3,"),
            ("zum Quiz", "17,QUIZ.BLT"),
            ("zum Schluss", "4,"),
        ]),
        f"UWIN=300,250,620,400,{BLUE}",
        text((20, 250, 280, 290), BLACK, FONT, 0, "Ihre Notiz:", key="TEXT"),
        text((20, 300, 280, 330), BLACK, FONT, 0, "hier schreiben", key="TEXT2"),
        button(0, (20, 420, 140, 450), "zurück", "2,"),
        button(0, (500, 420, 620, 450), "vor", "1,"),
    ),
    "ERKLAER.BLT": sheet(
        f"Hintergrund=1,{WHITE},0,0",
        True,
        # Everything fits the sub-window area of "Wolken", so that no scroll bar is needed.
        text((10, 10, 280, 80), BLUE, FONT, 0,
             "Im Unterfenster:\nWasserdampf kühlt in der Höhe ab\nund wird zu feinen Tropfen."),
        "GRAFIK(LOGO.BMP,230,65,280,115)",
        button(0, (10, 85, 90, 115), "Gong", "8,GONG.WAV"),
        # The way back: "Wolken" comes again without its sub-window.
        button(0, (100, 85, 200, 115), "schließen", "17,WOLKEN.BLT"),
    ),
    "REGEN.BLT": sheet(
        f"Hintergrund=1,{WHITE},0,0",
        False,
        "AUSBLENDEN(1,.02,16711680,16777215,10)",
        text((20, 10, 620, 50), BLACK, BIG, 0, "3. Regen"),
        "MCI_1=20,60,340,300,FILM.AVI",
        "MCI_2=360,60,620,260,TRICK.FLC",
        "[NOCHMAL]",
        "WAIT_TIME(1)",
        button(0, (360, 280, 620, 310), "zwei Blätter weiter", "7,2"),
        button(0, (360, 320, 620, 350), "Hilfe zum Regen", "14,KURS.HLP"),
        button(0, (360, 360, 620, 390), "Formular drucken", "18,BRIEF.FOR"),
        button(0, (20, 360, 340, 390), "Blatt drucken", "5,"),
        button(0, (20, 420, 140, 450), "zurück", "2,"),
        button(0, (500, 420, 620, 450), "vor", "1,"),
    ),
    "QUIZ.BLT": sheet(
        f"Hintergrund=1,{GREEN},0,0",
        False,
        f"AUSBLENDEN(8,.02,{GREEN},0,10)",
        text((20, 10, 620, 50), BLACK, BIG, 0, "4. Quiz"),
        text((20, 60, 620, 90), BLACK, FONT, 0, "Was treibt den Wasserkreislauf an?"),
        button(2, (20, 100, 300, 125), "die Sonne"),
        button(2, (20, 130, 300, 155), "der Mond"),
        button(1, (20, 170, 300, 195), "Ich bin sicher"),
        button(0, (320, 100, 460, 130), "Lösung", "12," + enc("Richtig ist: die Sonne.")),
        # The sheet comes again with its boxes cleared.
        button(0, (20, 220, 300, 250), "Eingaben verwerfen", "17,QUIZ.BLT"),
        button(0, (20, 420, 140, 450), "zurück", "2,"),
        button(0, (500, 420, 620, 450), "vor", "1,"),
    ),
    "SCHLUSS.BLT": sheet(
        f"Hintergrund=1,{BLACK},0,0",
        False,
        f"AUSBLENDEN(4,.02,{BLACK},0,10)",
        "MCI_3=600,440,632,472,MUSIK.MID",
        text((40, 150, 600, 220), WHITE, BIG, 1, "Auf Wiedersehen!"),
        "GOTO(WEITER)",
        "AKTION=12,Diese Zeile wird übersprungen.",
        "[WEITER]",
        button(0, (60, 400, 200, 430), "erstes Blatt", "3,"),
        button(0, (440, 400, 580, 430), "Programmende", "6,"),
    ),
}

ORDER = ["TITEL.BLT", "VERDUNST.BLT", "WOLKEN.BLT", "ERKLAER.BLT", "REGEN.BLT", "QUIZ.BLT",
         "SCHLUSS.BLT"]

MENU = ("MENU=Datei{}|- erstes Blatt{3,}|- letztes Blatt{4,}|- Beenden{6,}|"
        "Hilfe{}|- Info{12,Der Wasserkreislauf|ein Beispielprojekt}|"
        "- zum Quiz{17,QUIZ.BLT}|- Hilfedatei{14,KURS.HLP}|")

PROJECT = SEP.join(["PROJEKTEIGENSCHAFTEN=640,480,1,Der Wasserkreislauf,0,1,1", *ORDER, MENU])


def main():
    for name, content in SHEETS.items():
        with open(name, "wb") as f:
            f.write(content.encode("cp1252"))
    with open("PROJEKT.PRJ", "wb") as f:
        f.write(PROJECT.encode("cp1252"))


if __name__ == "__main__":
    main()
