#!/usr/bin/env python3
"""Writes the sheets, the project file MOBISHOW.PRJ, the print form KATALOG.FOR and the input
file rundgang.input of the catalogue "Katalog".

Usage: make_project.py [directory]   (default: the directory of this script)"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from blatt import (ACCENT, BODY_FONT, DUSK, INK, MIST, NAVY, SMALL_FONT, WHITE,  # noqa: E402
                   Project, body, button, enc, gradient, listbox, navigation, panel, pbox, rgb,
                   running_text, sheet, text, title_band, transition)

CONTENTS = "INHALT.BLT"

# The topics in their order, with the names the contents list shows.
TOPICS = [
    ("BILDER.BLT", "Bilder"),
    ("TEXTE.BLT", "Texte und Schriften"),
    ("SCHALTER.BLT", "Schalter und Aktionsfelder"),
    ("LISTEN.BLT", "Listen und Auswahlfelder"),
    ("EFFEKTE.BLT", "Übergänge"),
    ("LAUFTEXT.BLT", "Laufschrift"),
    ("KLANG.BLT", "Klang"),
    ("VIDEO.BLT", "Video"),
    ("TRICK.BLT", "Animation"),
    ("DRUCKEN.BLT", "Drucken"),
    ("FENSTER.BLT", "Unterfenster"),
    ("MENUE.BLT", "Die Menüleiste"),
]
PAGES = len(TOPICS) + 3  # the title, the contents and the last sheet around the topics


def page(n):
    return f"Seite {n} von {PAGES}"


def topic_sheet(n, title, effect, *records, last=()):
    """A topic sheet: gradient, the transition it comes in with, title band, body, foot band;
    last comes after the foot band's buttons."""
    return sheet(gradient(), False, *transition(effect),
                 *title_band(title, page(n)), *records, *navigation(contents=CONTENTS), *last)


def caption(rect, words):
    return text(rect, NAVY, SMALL_FONT, 1, words)


def build():
    # "letztes Blatt" stays out of the menu: there it counts the sub-window sheet as well.
    menu = ("MENU=Datei{}|- Inhalt{17,INHALT.BLT}|- Beenden{6,}|"
            "Gehe zu{}|- erstes Blatt{3,}|- zum Schluss{17,ENDE.BLT}|"
            "Hilfe{}|- Gong{8,GONG.WAV}|"
            "- Über den Katalog{12,Katalog|Ein Rundgang durch ZEP - Mobilix}|")
    project = Project("PROJEKTEIGENSCHAFTEN=642,504,1,Katalog - ZEP - Mobilix,0,1,1", menu)

    project.add("TITEL.BLT", sheet(
        gradient(NAVY, DUSK), False,
        "GRAFIKSET(TITELLOGO.BMP,256,60,384,188)",
        text((20, 200, 620, 260), WHITE, "Arial,-44,0,700,0,0", 1, "Katalog"),
        text((20, 262, 620, 292), MIST, "Arial,-20,0,400,1,0", 1,
             "Was ZEP - Mobilix kann, Blatt für Blatt"),
        line_accent(300),
        text((60, 320, 580, 380), WHITE, BODY_FONT, 1,
             "Bilder, Texte, Schalter, Listen, Übergänge, Klang,\n"
             "Video, Animation, Druck, Unterfenster und Menüs."),
        "AKTION=8,GONG.WAV",
        button(0, (130, 410, 250, 440), "Inhalt", "17," + CONTENTS),
        button(0, (260, 410, 380, 440), "Weiter", "1,"),
        button(0, (390, 410, 510, 440), "Ende", "6,"),
    ))

    entries = [(f"{name}", f"17,{sheet_file}") for sheet_file, name in TOPICS]
    entries.append(("Zum Schluss", "4,"))
    project.add(CONTENTS, sheet(
        gradient(), False, *title_band("Inhalt", page(2)),
        body((40, 80, 300, 190),
             "Ein Klick auf ein Thema springt sofort zu seinem Blatt.\n\n"
             "Von jedem Blatt führt \"Inhalt\" hierher zurück."),
        body((40, 210, 300, 400),
             "Die Menüleiste oben bietet das Gleiche: \"Gehe zu\" blättert an den Anfang "
             "oder zum Schluss, \"Datei\" führt zum Inhalt.", font=SMALL_FONT),
        *panel((330, 76, 610, 290)),
        listbox(4, (340, 86, 600, 280), "Themen", entries),
        *panel((100, 282, 248, 420)),
        "GRAFIKSET(LOGO.BMP,110,287,238,415)",
        *navigation(contents=None),
    ))

    n = 3
    project.add("BILDER.BLT", topic_sheet(
        n, "Bilder", 4,
        body((30, 74, 610, 114),
             "Ein Bild erscheint in seiner eigenen Größe oder gestreckt auf ein Rechteck."),
        *panel((30, 124, 250, 304)),
        "GRAFIKSET(FOTO.BMP,40,134,240,284)",
        caption((30, 312, 250, 332), "eigene Größe (200 x 150)"),
        *panel((280, 124, 610, 384)),
        "GRAFIK(FOTO.BMP,290,134,600,374)",
        caption((280, 392, 610, 412), "gestreckt auf 310 x 240"),
        body((30, 340, 250, 412), "Bitmaps (BMP) und Metadateien (WMF); "
             "ein Hintergrund kann ein Bild, eine Farbe oder ein Verlauf sein.", font=SMALL_FONT),
    ))

    n += 1
    project.add("TEXTE.BLT", topic_sheet(
        n, "Texte und Schriften", 6,
        *panel((30, 74, 610, 300)),
        text((44, 84, 596, 114), NAVY, "Arial,-22,0,700,0,0", 0, "Arial, fett, 22 Punkt"),
        text((44, 120, 596, 148), INK, "Times New Roman,-20,0,400,1,0", 0,
             "Times New Roman, kursiv: für Zitate und Erzählungen"),
        text((44, 154, 596, 180), INK, "Courier New,-16,0,400,0,0", 0,
             "Courier New: feste Breite für Programmzeilen"),
        text((44, 186, 596, 212), rgb(190, 40, 40), "Arial,-17,0,400,0,1", 0,
             "Farbig und unterstrichen"),
        text((44, 220, 596, 244), INK, BODY_FONT, 1, "zentriert ausgerichtet"),
        text((44, 250, 596, 274), INK, BODY_FONT, 2, "rechtsbündig ausgerichtet"),
        body((30, 314, 300, 414), "Ein Textfeld nimmt Eingaben des Betrachters an. "
             "Schreiben Sie hinein:", font=SMALL_FONT),
        text((320, 314, 610, 410), INK, BODY_FONT, 0, "Hier ist Platz für Ihre Notizen.",
             key="TEXT2"),
    ))

    n += 1
    project.add("SCHALTER.BLT", topic_sheet(
        n, "Schalter und Aktionsfelder", 8,
        body((30, 72, 610, 96), "Jeder Schalter löst eine von 19 Aktionen aus.", font=SMALL_FONT),
        *panel((30, 104, 310, 414)),
        caption((40, 110, 300, 128), "Textschalter"),
        button(0, (60, 132, 280, 162), "Nachricht zeigen",
               "12," + enc("Ein Textschalter|zeigt diese Nachricht.")),
        caption((40, 172, 300, 190), "Bildschalter"),
        button(3, (122, 194, 218, 234), "Bildschalter", "8,KLICK.WAV", "AUF.BMP", "AB.BMP"),
        caption((40, 244, 300, 262), "Kontrollkästchen"),
        button(1, (60, 266, 280, 290), "mit Bildern"),
        button(1, (60, 294, 280, 318), "mit Klang"),
        caption((40, 326, 300, 344), "Optionsfelder"),
        button(2, (60, 348, 160, 372), "leicht"),
        button(2, (170, 348, 280, 372), "schwer"),
        *panel((330, 104, 610, 414)),
        caption((340, 110, 600, 128), "Aktionsfeld: unsichtbar über einem Bild"),
        "GRAFIKSET(KARTE.BMP,390,140,550,240)",
        button(6, (486, 170, 526, 210), "Ort", "12," + enc("Hier liegt der Schatz!")),
        body((340, 256, 600, 404),
             "Klicken Sie auf den roten Punkt der Karte: das Aktionsfeld darüber "
             "zeigt eine Nachricht. So werden Bilder zu Schaltflächen.", font=SMALL_FONT),
    ))

    n += 1
    project.add("LISTEN.BLT", topic_sheet(
        n, "Listen und Auswahlfelder", 6,
        body((30, 72, 610, 112), "Jeder Eintrag einer Liste kann eine eigene Aktion haben: "
             "ein Klick führt sie aus.", font=SMALL_FONT),
        *panel((30, 120, 310, 414)),
        caption((40, 126, 300, 144), "Listenfeld"),
        listbox(4, (50, 150, 290, 300), "Liste", [
            ("Gong spielen", "8,GONG.WAV"),
            ("Glocke spielen", "8,GLOCKE.WAV"),
            ("Eine Nachricht", "12," + "Ein Listeneintrag|mit einer Nachricht."),
            ("Nur ein Eintrag", ""),
        ]),
        body((40, 310, 300, 404), "Listen eignen sich für Quizfragen: "
             "jede Antwort springt zu ihrem Blatt.", font=SMALL_FONT),
        *panel((330, 120, 610, 414)),
        caption((340, 126, 600, 144), "Kombinationsfeld"),
        listbox(5, (350, 150, 590, 280), "Auswahl", [
            ("bitte wählen ...", ""),
            ("Frühling", "12," + "Der Frühling bringt die Blüten."),
            ("Sommer", "12," + "Im Sommer ist es warm."),
            ("Herbst", "12," + "Im Herbst fallen die Blätter."),
        ]),
        body((340, 290, 600, 404), "Das Kombinationsfeld klappt seine Liste auf; "
             "der erste Eintrag sollte keine Aktion haben.", font=SMALL_FONT),
    ))

    n += 1
    effects = ["schwarz füllen", "weis füllen", "Farbverlauf", "mit Farbe füllen",
               "Rechteck innen -> außen", "Rechteck außen -> innen", "Kreis innen -> außen",
               "Kreis außen -> innen", "Fächer"]
    project.add("EFFEKTE.BLT", topic_sheet(
        n, "Übergänge", 8,
        body((30, 74, 610, 134), "Jedes Blatt kann mit einer Ausblendung beginnen. "
             "Dieses kam mit dem \"Fächer\", die Bilder mit dem Rechteck, "
             "die Schriften mit dem Kreis."),
        *panel((120, 146, 520, 330)),
        text((140, 156, 500, 320), INK, BODY_FONT, 0,
             "\n".join(f"{i}   {name}" for i, name in enumerate(effects))),
    ))

    n += 1
    project.add("LAUFTEXT.BLT", topic_sheet(
        n, "Laufschrift", 5,
        body((30, 74, 610, 134), "Eine Laufschrift zieht durch ihr Rechteck, so oft wie "
             "eingestellt oder endlos. Ein Klick auf einen Schalter beendet sie."),
        *panel((30, 200, 610, 260)),
        *panel((246, 280, 394, 418)),
        "GRAFIKSET(LOGO.BMP,256,285,384,413)",
        # Last, so that the buttons are there while the text runs.
        last=[running_text((40, 214, 600, 248), NAVY, "Arial,-26,0,700,0,0",
                     "+++ Willkommen im Katalog +++ Laufschrift in jeder Schrift und "
                     "Farbe +++", passes=2)],
    ))

    n += 1
    project.add("KLANG.BLT", topic_sheet(
        n, "Klang", 4,
        body((30, 74, 610, 134), "Ein Klang spielt beim Betreten des Blattes oder auf "
             "Knopfdruck: WAV-Dateien und MIDI-Musik."),
        *panel((30, 146, 610, 300)),
        "MCI_3=40,156,72,188,GONG.WAV",
        body((90, 160, 600, 190), "Beim Betreten erklang der Gong.", font=SMALL_FONT),
        button(0, (60, 210, 300, 244), "Gong noch einmal", "8,GONG.WAV"),
        button(0, (340, 210, 580, 244), "Glocke", "8,GLOCKE.WAV"),
        body((40, 256, 600, 292), "Jeder Schalter, Listeneintrag und Menüpunkt kann einen "
             "Klang spielen.", font=SMALL_FONT),
    ))

    n += 1
    project.add("VIDEO.BLT", topic_sheet(
        n, "Video", 6,
        *panel((30, 80, 362, 334)),
        "MCI_1=36,86,356,326,FILM.AVI",
        body((380, 80, 610, 330), "Videos (AVI) spielen in einem Rechteck des Blattes, "
             "mit Ton.\n\nWährend es läuft, erscheinen darunter Schalter und ein "
             "Schieberegler zum Anhalten und Spulen.", font=SMALL_FONT),
    ))

    n += 1
    project.add("TRICK.BLT", topic_sheet(
        n, "Animation", 7,
        *panel((30, 80, 350, 320)),
        # What stays when the animation has run: a night sky with a word on it.
        pbox((36, 86, 344, 314), rgb(14, 20, 60)),
        text((36, 186, 344, 214), MIST, BODY_FONT, 1, "Ende der Animation"),
        "MCI_2=30,80,350,320,PLANET.FLC",
        body((370, 80, 610, 330), "Animationen (FLI und FLC) spielt ein eigenes Fenster "
             "über dem Blatt, hier einen Planeten, der seine Sonne umkreist.\n\n"
             "Wie ein Video hält die Animation das Blatt an, bis sie zu Ende ist.",
             font=SMALL_FONT),
    ))

    n += 1
    project.add("DRUCKEN.BLT", topic_sheet(
        n, "Drucken", 4,
        body((30, 74, 610, 134), "Ein Druckformular ist ein Text mit Anweisungen in "
             "geschweiften Klammern für Schriften, Linien, Rahmen und Bilder."),
        *panel((30, 146, 610, 300)),
        button(0, (60, 170, 300, 204), "Formular drucken", "18,KATALOG.FOR"),
        button(0, (340, 170, 580, 204), "Blatt drucken", "5,"),
        body((40, 220, 600, 292), "\"Formular drucken\" druckt KATALOG.FOR, "
             "\"Blatt drucken\" druckt ein Abbild dieses Fensters.", font=SMALL_FONT),
    ))

    n += 1
    project.add("FENSTER.BLT", topic_sheet(
        n, "Unterfenster", 6,
        body((30, 74, 300, 200), "Ein Unterfenster zeigt ein eigenes Blatt in einem "
             "Bereich dieses Blattes, mit Rollbalken, wenn es größer ist.", font=SMALL_FONT),
        button(0, (40, 210, 280, 244), "Unterfenster öffnen", "16,DETAIL.BLT"),
        f"UWIN=320,80,610,410,{NAVY}",
    ))
    project.add("DETAIL.BLT", sheet(
        f"Hintergrund=1,{WHITE},0,0", True,
        pbox((0, 0, 268, 34), ACCENT),
        text((10, 6, 258, 30), WHITE, "Arial,-18,0,700,0,0", 0, "Im Unterfenster"),
        text((10, 44, 258, 110), INK, SMALL_FONT, 0,
             "Dieses Blatt ist als Unterfenster gespeichert. Es hat eigene Bilder, "
             "Texte und Schalter."),
        "GRAFIKSET(LOGO.BMP,70,112,198,240)",
        button(0, (60, 252, 208, 280), "Glocke", "8,GLOCKE.WAV"),
    ))

    n += 1
    project.add("MENUE.BLT", topic_sheet(
        n, "Die Menüleiste", 8,
        body((30, 74, 610, 134), "Ein Projekt kann eine Menüleiste haben. Ihre Punkte lösen "
             "die gleichen Aktionen aus wie Schalter."),
        *panel((30, 146, 610, 290)),
        text((50, 160, 590, 280), INK, BODY_FONT, 0,
             "Datei:  Inhalt, Beenden\n"
             "Gehe zu:  erstes Blatt, zum Schluss\n"
             "Hilfe:  Gong, Über den Katalog\n\n"
             "Probieren Sie \"Hilfe\" und \"Über den Katalog\" aus."),
    ))

    n += 1
    project.add("ENDE.BLT", sheet(
        gradient(NAVY, DUSK), False,
        *transition(6, NAVY, DUSK),
        "GRAFIKSET(TITELLOGO.BMP,256,60,384,188)",
        text((20, 200, 620, 256), WHITE, "Arial,-36,0,700,0,0", 1, "Viel Freude beim Gestalten!"),
        line_accent(270),
        text((60, 290, 580, 370), WHITE, BODY_FONT, 1,
             "Im Editor entstehen solche Blätter mit der Maus:\n"
             "Objekt wählen, Rechteck ziehen, Aktion zuweisen."),
        text((20, 20, 620, 40), MIST, SMALL_FONT, 2, page(n)),
        button(0, (130, 410, 250, 440), "Von vorn", "3,"),
        button(0, (260, 410, 380, 440), "Inhalt", "17," + CONTENTS),
        button(0, (390, 410, 510, 440), "Ende", "6,"),
    ))
    return project


def line_accent(y):
    return f"PBOX=240,{y},400,{y + 3},{ACCENT}"


FORM = """{SCHRIFT.HEIGHT:6 FETT}Katalog
{SCHRIFT.HEIGHT:3}ZEP - Mobilix: ein Druckformular
{GRAFIK:LOGO.BMP,165,6,25,25}
{LINIE:0,34,190,34,0,4}
{TABY:40}Ein Druckformular ist Text mit Anweisungen in Klammern:
{SCHRIFT.HEIGHT:3 FETT}Schriften{SCHRIFT.HEIGHT:3}, Linien, Rahmen, Kreise und Bilder.
{BOX:0,60,190,84}{RAHMEN:4,63,186,82}{TABY:64}Im Rahmen wird der Text am rechten Rand des Rahmens abgeschnitten, auch wenn er viel weiter laufen würde.
{RAHMEN_OFF}
{TABY:92}{SCHRIFT.HEIGHT:3 FETT}Thema{TAB:80}Blatt{SCHRIFT.HEIGHT:3}
{_LINIE:0,99,190,99}
{TABY:101}Bilder{TAB:80}3
Texte und Schriften{TAB:80}4
Schalter und Aktionsfelder{TAB:80}5
Listen und Auswahlfelder{TAB:80}6
{KREIS:95,160,15}
"""


def tour(project):
    """The input that plays the catalogue through every sheet and control to its end."""
    click, select = project.click, project.select
    steps = ["# Generated by make_project.py: the whole catalogue, sheet by sheet.", "sleep 1500"]
    steps += click("TITEL.BLT", "Weiter")
    steps += select(CONTENTS, "Themen", 0)
    steps += click("BILDER.BLT", "Weiter")
    steps += click("TEXTE.BLT", "Zurück")
    steps += click("BILDER.BLT", "Weiter")
    steps += click("TEXTE.BLT", "Weiter")
    steps += click("SCHALTER.BLT", "Nachricht zeigen", "answer 1")
    steps += click("SCHALTER.BLT", "Bildschalter")
    steps += click("SCHALTER.BLT", "mit Bildern")
    steps += click("SCHALTER.BLT", "schwer")
    steps += ["mouse 506 190", "answer 1", "sleep 1500"]  # the action field on the map
    steps += click("SCHALTER.BLT", "Weiter")
    steps += select("LISTEN.BLT", "Liste", 0)
    steps += select("LISTEN.BLT", "Liste", 2, "answer 1")
    steps += select("LISTEN.BLT", "Auswahl", 2, "answer 1")
    steps += click("LISTEN.BLT", "Weiter")
    steps += click("EFFEKTE.BLT", "Weiter")
    steps += ["sleep 3000"] + click("LAUFTEXT.BLT", "Weiter")
    steps += click("KLANG.BLT", "Gong noch einmal")
    steps += click("KLANG.BLT", "Weiter")
    steps += ["sleep 5000"] + click("VIDEO.BLT", "Weiter")
    steps += ["sleep 3000"] + click("TRICK.BLT", "Weiter")
    steps += click("DRUCKEN.BLT", "Formular drucken")
    steps += click("DRUCKEN.BLT", "Blatt drucken")
    steps += click("DRUCKEN.BLT", "Weiter")
    steps += click("FENSTER.BLT", "Unterfenster öffnen")
    steps += click("DETAIL.BLT", "Glocke")
    steps += click("FENSTER.BLT", "Weiter")
    steps += ["menu 10", "answer 1", "sleep 1500", "menu 9", "sleep 1500"]
    steps += click("MENUE.BLT", "Weiter")
    steps += click("ENDE.BLT", "Inhalt")
    steps += select(CONTENTS, "Themen", len(TOPICS))
    steps += click("ENDE.BLT", "Von vorn")
    steps += click("TITEL.BLT", "Ende", "answer 1")
    return "\n".join(steps) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    project = build()
    project.write(out, "MOBISHOW.PRJ")
    with open(os.path.join(out, "rundgang.input"), "w", encoding="utf-8") as f:
        f.write(tour(project))
    with open(os.path.join(out, "KATALOG.FOR"), "wb") as f:
        f.write(FORM.replace("\n", "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
