#!/usr/bin/env python3
"""Writes the sheets, the project file LERNEN.PRJ and the input file rundgang.input of the
tutorial "Lernprogramm": seven steps through the editor (its window, a project, placing objects,
a button's action, the flow records, preview and start, packaging), each with a picture of the
editor that make_pictures.py made from its own snapshots. The record builders are the
catalogue's (examples/katalog/blatt.py). The distribution builds it as DEMO\\MOBIEDIT.PRX.

Usage: make_project.py [directory]   (default: the directory of this script)"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "katalog"))
from blatt import (ACCENT, BODY_FONT, DUSK, MIST, NAVY, SMALL_FONT, WHITE,  # noqa: E402
                   Project, body, button, enc, gradient, listbox, navigation, panel, rgb, sheet,
                   text, title_band, transition)

CONTENTS = "INHALT.BLT"

# The steps in their order: sheet, the name the contents list shows.
STEPS = [
    ("EDITOR.BLT", "Das Editorfenster"),
    ("PROJEKT.BLT", "Ein Projekt anlegen"),
    ("OBJEKTE.BLT", "Objekte platzieren"),
    ("AKTION.BLT", "Einem Schalter eine Aktion geben"),
    ("ABLAUF.BLT", "Der Ablauf"),
    ("ANSICHT.BLT", "Seitenansicht und Starten"),
    ("PAKET.BLT", "Das Projekt verpacken"),
]

# The pictures and their sizes, as make_pictures.py writes them.
PICTURES = {
    "LPLEER.BMP": (400, 309),
    "LPBLATT.BMP": (400, 320),
    "LPAKTION.BMP": (360, 165),
    "LPWARTEN.BMP": (360, 100),
    "LPANSICHT.BMP": (360, 259),
    "LPPAKET.BMP": (400, 260),
}

NOTE = rgb(255, 248, 220)


def step_title(n):
    return f"Schritt {n} von {len(STEPS)}"


def picture(name, x, y):
    """A picture at its own size on a white card."""
    w, h = PICTURES[name]
    return [*panel((x - 6, y - 6, x + w + 6, y + h + 6)), f"GRAFIKSET({name},{x},{y},{x + w},{y + h})"]


def para(rect, words, font=SMALL_FONT):
    """Running text in paragraphs. Each paragraph ends in a blank, so that the player weighs its
    last word too when it wraps the lines."""
    return body(rect, words.replace("\n", " \n"), font=font)


def caption(rect, words):
    return text(rect, NAVY, SMALL_FONT, 1, words)


def note(rect, words):
    """A pale card with a hint on it."""
    x1, y1, x2, y2 = rect
    return [f"PBOX={x1},{y1},{x2},{y2},{NOTE}", f"BOX={x1},{y1},{x2},{y2},{ACCENT}",
            para((x1 + 8, y1 + 6, x2 - 8, y2 - 6), words)]


def step_sheet(n, effect, *records):
    title = f"{n}. {STEPS[n - 1][1]}"
    return sheet(gradient(), False, *transition(effect), *title_band(title, step_title(n)),
                 *records, *navigation(contents=CONTENTS))


def build():
    project = Project("PROJEKTEIGENSCHAFTEN=642,504,1,Lernprogramm - ZEP - Mobilix,0,1,1")

    project.add("TITEL.BLT", sheet(
        gradient(NAVY, DUSK), False,
        text((20, 40, 620, 100), WHITE, "Arial,-44,0,700,0,0", 1, "Lernprogramm"),
        text((20, 102, 620, 132), MIST, "Arial,-20,0,400,1,0", 1,
             "Der Editor von ZEP - Mobilix, Schritt für Schritt"),
        f"PBOX=240,146,400,149,{ACCENT}",
        *panel((214, 166, 426, 336)),
        "GRAFIK(LPBLATT.BMP,220,172,420,332)",
        text((60, 350, 580, 400), WHITE, BODY_FONT, 1,
             "In sieben Schritten von der leeren Seite\n"
             "zur fertigen Präsentation auf Diskette."),
        button(0, (130, 410, 250, 440), "Inhalt", "17," + CONTENTS),
        button(0, (260, 410, 380, 440), "Weiter", "1,"),
        button(0, (390, 410, 510, 440), "Ende", "6,"),
    ))

    entries = [(f"{n}. {name}", f"17,{sheet_file}") for n, (sheet_file, name) in
               enumerate(STEPS, 1)]
    entries.append(("Zum Schluss", "4,"))
    project.add(CONTENTS, sheet(
        gradient(), False, *title_band("Inhalt"),
        para((40, 80, 290, 224),
             "Jeder Schritt zeigt ein Bild des Editors und erklärt, was darauf zu tun ist.\n\n"
             "Ein Klick auf einen Schritt springt sofort dorthin.", font=BODY_FONT),
        *note((40, 240, 290, 400),
              "So arbeiten Sie am besten: Öffnen Sie den Editor \"ZEP - Mobilix\" neben "
              "diesem Lernprogramm und probieren Sie jeden Schritt gleich aus. Das "
              "Beispielprojekt im Ordner BEISPIEL hilft dabei."),
        *panel((310, 76, 610, 300)),
        listbox(4, (320, 86, 600, 290), "Schritte", entries),
        *navigation(contents=None),
    ))

    n = 1
    project.add("EDITOR.BLT", step_sheet(
        n, 4,
        *picture("LPLEER.BMP", 26, 80),
        para((446, 74, 620, 420),
             "Oben die Menüleiste mit allen Befehlen, darunter die Werkzeugleiste: Blatt neu, "
             "laden, speichern, drucken, Seitenansicht, Starten und der Projektassistent.\n\n"
             "Links die Objektleiste: sie wählt das Objekt, das Sie als Nächstes zeichnen.\n\n"
             "Unten die Statuszeile: sie erklärt den Schalter unter dem Mauszeiger."),
        caption((20, 398, 432, 418), "Der Editor nach dem Start"),
    ))

    n += 1
    project.add("PROJEKT.BLT", step_sheet(
        n, 6,
        *panel((30, 76, 610, 330)),
        para((46, 86, 596, 320),
             "1.  Datei | Neues Projekt beginnt ein leeres Projekt.\n"
             "2.  Datei | Neues Blatt öffnet ein Blattfenster: ein Blatt ist eine Seite der "
             "Präsentation.\n"
             "3.  Formular | Fenstereigenschaften bestimmt Größe und Art des Fensters, "
             "Formular | Hintergrund eine Farbe, einen Verlauf oder ein Bild.\n"
             "4.  Datei | Blatt speichern schreibt das Blatt als .BLT-Datei.\n"
             "5.  Formular | Ablaufreihenfolge ordnet die Blätter; Datei | Projekt speichern "
             "schreibt die Liste als .PRJ-Datei.", font=BODY_FONT),
        *note((30, 344, 610, 418),
              "Ein Projekt ist die Liste seiner Blätter in der Reihenfolge, in der sie "
              "gezeigt werden, dazu die Eigenschaften des Präsentationsfensters und die "
              "Menüleiste. Jedes Blatt ist eine eigene Datei und lässt sich in mehreren "
              "Projekten verwenden."),
    ))

    n += 1
    project.add("OBJEKTE.BLT", step_sheet(
        n, 8,
        *picture("LPBLATT.BMP", 26, 76),
        para((446, 72, 620, 420),
             "Wählen Sie ein Objekt in der Objektleiste oder im Menü Objekte und ziehen Sie "
             "mit gedrückter Maustaste ein Rechteck auf dem Blatt.\n\n"
             "Ein Klick wählt ein Objekt aus: mit der Maus verschieben Sie es, an seinen "
             "Ecken ändern Sie die Größe. Ein Doppelklick öffnet seine Eigenschaften: Text, "
             "Schrift und Farbe.\n\n"
             "Bearbeiten | Gitter hilft beim Ausrichten."),
    ))

    n += 1
    project.add("AKTION.BLT", step_sheet(
        n, 2,
        *picture("LPAKTION.BMP", 26, 78),
        para((20, 264, 400, 420),
             "Schalter | Button zeichnet einen Schalter; seine Eigenschaften fragen nach der "
             "Aufschrift und der Aktion. 19 Aktionen stehen zur Wahl: ein Blatt vor oder "
             "zurück, zu einem Blatt mit Namen, Klang, Bild, Video oder Animation zeigen, "
             "eine Nachricht, ein Programm, ein Unterfenster, ein Formular drucken, beenden "
             "und andere. \"nähere Definitionen festlegen\" fragt nach dem Ziel."),
        *note((418, 80, 620, 170),
              "Listen- und Auswahlfelder, Aktionsfelder und die Einträge der Menüleiste "
              "bekommen ihre Aktionen auf die gleiche Weise."),
        caption((418, 196, 620, 216), "Probieren Sie es aus:"),
        button(0, (440, 224, 600, 256), "Nachricht zeigen",
               "12," + enc("Diese Nachricht ist die Aktion|des Schalters \"Nachricht zeigen\".")),
    ))

    n += 1
    project.add("ABLAUF.BLT", step_sheet(
        n, 4,
        *picture("LPWARTEN.BMP", 26, 78),
        caption((20, 190, 400, 210), "Aktionen | Warten fragt nach der Zeit"),
        para((20, 220, 400, 420),
             "Das Menü Aktionen fügt Ablaufsätze in ein Blatt ein: Warten hält die "
             "Präsentation an (Sekunden, -1 wartet auf eine Taste), eine Marke benennt eine "
             "Stelle, ein Sprung führt zu ihr, eine Ausblendung schließt das Blatt mit einem "
             "Übergang, eine Mausbewegung führt den Zeiger vor."),
        *note((418, 80, 620, 220),
              "Ohne Warten bleibt ein Blatt stehen, bis der Betrachter einen Schalter drückt. "
              "Mit Warten und einem Sprung am Ende läuft eine Präsentation von selbst, etwa "
              "auf einer Messe."),
    ))

    n += 1
    project.add("ANSICHT.BLT", step_sheet(
        n, 6,
        *picture("LPANSICHT.BMP", 26, 78),
        para((410, 72, 620, 420),
             "Datei | Seitenansicht zeigt das aktuelle Blatt, wie der Betrachter es sehen "
             "wird, mit Schaltern, die schon funktionieren. Escape kehrt zurück.\n\n"
             "Projekt | Starten, der grüne Pfeil, übersetzt das ganze Projekt und spielt es "
             "von vorn ab. Am Ende geht es zurück in den Editor."),
        caption((20, 348, 400, 368), "Die Seitenansicht eines Quiz-Blattes"),
    ))

    n += 1
    project.add("PAKET.BLT", step_sheet(
        n, 8,
        *picture("LPPAKET.BMP", 26, 78),
        para((446, 72, 620, 420),
             "Projekt | Projekt erstellen öffnet den Projektassistenten. Er fragt: ein "
             "komplettes Projekt mit Installationsprogramm oder nur das Skript, die "
             "Verzeichnisse der Bilder und Klänge, ob komprimiert wird, die Titel des "
             "Installationsprogramms und das Ziel: Diskette oder Verzeichnis."),
        para((20, 352, 432, 420),
             "Beim Betrachter installiert INSTALL.EXE die Präsentation und legt ihren "
             "Eintrag im Startmenü an."),
    ))

    project.add("ENDE.BLT", sheet(
        gradient(NAVY, DUSK), False,
        *transition(6, NAVY, DUSK),
        text((20, 40, 620, 96), WHITE, "Arial,-36,0,700,0,0", 1, "Jetzt sind Sie dran!"),
        f"PBOX=240,110,400,113,{ACCENT}",
        text((60, 130, 580, 330), WHITE, BODY_FONT, 1,
             "Im Ordner BEISPIEL liegen zwei Projekte zum Öffnen und Ändern:\n"
             "PROJEKT.PRJ, \"Der Wasserkreislauf\", mit fast allen Aktionen,\n"
             "und KURS.PRJ, \"Das Sonnensystem\", ein kleiner Kurs mit Quiz.\n\n"
             "Der Katalog zeigt, was jedes Objekt kann."),
        button(0, (130, 410, 250, 440), "Von vorn", "3,"),
        button(0, (260, 410, 380, 440), "Inhalt", "17," + CONTENTS),
        button(0, (390, 410, 510, 440), "Ende", "6,"),
    ))
    return project


def tour(project):
    """The input that plays the tutorial through every sheet and control to its end."""
    click, select = project.click, project.select
    steps = ["# Generated by make_project.py: the whole tutorial, step by step.", "sleep 1500"]
    steps += click("TITEL.BLT", "Weiter")
    steps += select(CONTENTS, "Schritte", 0)
    steps += click("EDITOR.BLT", "Weiter")
    steps += click("PROJEKT.BLT", "Zurück")
    steps += click("EDITOR.BLT", "Weiter")
    for sheet_file, _ in STEPS[1:3]:
        steps += click(sheet_file, "Weiter")
    steps += click("AKTION.BLT", "Nachricht zeigen", "answer 1")
    for sheet_file, _ in STEPS[3:]:
        steps += click(sheet_file, "Weiter")
    steps += click("ENDE.BLT", "Inhalt")
    steps += select(CONTENTS, "Schritte", len(STEPS))
    steps += click("ENDE.BLT", "Von vorn")
    steps += click("TITEL.BLT", "Ende", "answer 1")
    return "\n".join(steps) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    project = build()
    project.write(out, "LERNEN.PRJ")
    with open(os.path.join(out, "rundgang.input"), "w", encoding="utf-8") as f:
        f.write(tour(project))


if __name__ == "__main__":
    main()
