#!/usr/bin/env python3
"""Writes the sheets, the project file KURS.PRJ, the print form ERGEBNIS.FOR and the input file
rundgang.input of the course "Das Sonnensystem": three sheets that teach, three quiz questions
answered in list boxes whose entries jump to a "richtig" or a "falsch" sheet, and a last sheet
that prints the result. The record builders are the catalogue's (examples/katalog/blatt.py).

Usage: make_project.py [directory]   (default: the directory of this script)"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "katalog"))
from blatt import (ACCENT, BODY_FONT, DUSK, MIST, NAVY, SMALL_FONT, WHITE,  # noqa: E402
                   Project, body, button, foot_band, gradient, listbox, panel, pbox, rgb, sheet,
                   text, title_band, transition)

GREEN = rgb(30, 130, 60)
RED = rgb(190, 40, 40)

# Question, answers (the right one marked True), what the right answer teaches, a hint.
QUESTIONS = [
    ("Welcher Planet ist der Sonne am nächsten?",
     [("Venus", False), ("Merkur", True), ("Mars", False), ("Erde", False)],
     "Merkur kreist der Sonne am nächsten: ein Jahr dauert dort nur 88 Tage.",
     "Tipp: Der Merksatz beginnt mit diesem Planeten."),
    ("Wie viele Planeten hat unser Sonnensystem?",
     [("sieben", False), ("neun", False), ("acht", True), ("zwölf", False)],
     "Acht Planeten: Pluto zählt seit 2006 zu den Zwergplaneten.",
     "Tipp: Zählen Sie die Wörter des Merksatzes."),
    ("Welcher Planet ist der größte?",
     [("Saturn", False), ("Erde", False), ("Neptun", False), ("Jupiter", True)],
     "Jupiter ist der größte: mehr als 1300 Erden hätten in ihm Platz.",
     "Tipp: Das Blatt \"Acht Planeten\" nennt ihn."),
]
PAGES = 4 + len(QUESTIONS) + 1  # the sheets a learner passes, the answer sheets not counted


def lesson(n, title, effect, *records):
    return sheet(gradient(), False, *transition(effect),
                 *title_band(title, f"Seite {n} von {PAGES}"), *records,
                 *foot_band(button(0, (20, 441, 130, 469), "Zurück", "2,"),
                            button(0, (510, 441, 620, 469), "Weiter", "1,")))


def question_file(k):
    return f"FRAGE{k}.BLT"


def build():
    project = Project("PROJEKTEIGENSCHAFTEN=642,504,1,Das Sonnensystem - ein Kurs,0,1,1")
    project.add("KURS.BLT", sheet(
        gradient(NAVY, DUSK), False,
        text((20, 60, 620, 120), WHITE, "Arial,-44,0,700,0,0", 1, "Das Sonnensystem"),
        text((20, 124, 620, 154), MIST, "Arial,-20,0,400,1,0", 1, "Ein kleiner Kurs mit Quiz"),
        pbox((240, 164, 400, 167), ACCENT),
        *panel((240, 186, 400, 346)),
        "GRAFIKSET(SONNE.BMP,240,186,400,346)",
        text((20, 362, 620, 392), WHITE, BODY_FONT, 1,
             "Drei Blätter Wissen, drei Fragen und ein Ergebnis zum Drucken."),
        button(0, (200, 410, 320, 440), "Kurs beginnen", "1,"),
        button(0, (330, 410, 450, 440), "Ende", "6,"),
    ))
    project.add("SONNE.BLT", lesson(
        2, "Die Sonne", 6,
        *panel((30, 80, 210, 260)),
        "GRAFIKSET(SONNE.BMP,40,90,200,250)",
        body((240, 80, 610, 410),
             "Die Sonne ist ein Stern: eine Kugel aus glühendem Gas.\n\n"
             "Sie ist so groß, dass mehr als eine Million Erden in sie hineinpassen würden.\n\n"
             "Ihr Licht braucht gut acht Minuten bis zu uns."),
    ))
    project.add("PLANETEN.BLT", lesson(
        3, "Acht Planeten", 4,
        body((30, 74, 610, 130), "Um die Sonne kreisen acht Planeten, von innen nach außen:"),
        *panel((36, 130, 604, 258)),
        "GRAFIKSET(PLANETEN.BMP,40,134,600,254)",
        text((40, 266, 600, 290), NAVY, SMALL_FONT, 0,
             "Merkur   Venus   Erde   Mars   Jupiter   Saturn   Uranus   Neptun"),
        body((30, 310, 610, 410), "Die vier inneren sind Gesteinsplaneten wie die Erde; "
             "die vier äußeren sind riesige Gasplaneten. Jupiter ist der größte.",
             font=SMALL_FONT),
    ))
    project.add("MERKEN.BLT", lesson(
        4, "Zum Merken", 8,
        body((30, 74, 610, 110), "Die Anfangsbuchstaben dieses Satzes sind die Planeten:"),
        *panel((60, 116, 580, 206)),
        text((70, 128, 570, 196), NAVY, "Times New Roman,-22,0,400,1,0", 1,
             "Mein Vater erklärt mir jeden\nSonntag unseren Nachthimmel."),
        body((30, 230, 610, 330), "Merkur, Venus, Erde, Mars, Jupiter, Saturn, Uranus, Neptun.\n\n"
             "Gleich folgen drei Fragen. Wählen Sie in der Liste die richtige Antwort."),
    ))
    for k, (question, answers, lesson_text, hint) in enumerate(QUESTIONS, 1):
        after = question_file(k + 1) if k < len(QUESTIONS) else "ERGEBNIS.BLT"
        next_caption = "Nächste Frage" if k < len(QUESTIONS) else "Zum Ergebnis"
        entries = [(a, f"17,{'RICHTIG' if right else 'FALSCH'}{k}.BLT") for a, right in answers]
        project.add(question_file(k), sheet(
            gradient(), False, *transition(6),
            *title_band(f"Frage {k} von {len(QUESTIONS)}", f"Seite {4 + k} von {PAGES}"),
            body((30, 84, 610, 124), question, font="Arial,-22,0,700,0,0", colour=NAVY),
            body((30, 130, 610, 156), "Ein Klick auf eine Antwort genügt.", font=SMALL_FONT),
            *panel((160, 170, 480, 300)),
            listbox(4, (170, 180, 470, 290), "Antworten", entries),
            *foot_band(button(0, (265, 441, 375, 469), "Zum Anfang", "3,")),
        ))
        right = next(a for a, ok in answers if ok)
        project.add(f"RICHTIG{k}.BLT", sheet(
            gradient(), False, *transition(4, bottom=rgb(200, 235, 205)),
            "AKTION=8,RICHTIG.WAV",
            *title_band(f"Frage {k}: richtig!"),
            *panel((60, 100, 580, 300)),
            text((80, 120, 560, 170), GREEN, "Arial,-32,0,700,0,0", 1, f"Richtig: {right}"),
            body((80, 190, 560, 290), lesson_text, align=1),
            *foot_band(button(0, (490, 441, 620, 469), next_caption, f"17,{after}")),
        ))
        project.add(f"FALSCH{k}.BLT", sheet(
            gradient(), False, *transition(5, bottom=rgb(240, 205, 200)),
            "AKTION=8,FALSCH.WAV",
            *title_band(f"Frage {k}: leider falsch"),
            *panel((60, 100, 580, 300)),
            text((80, 120, 560, 170), RED, "Arial,-32,0,700,0,0", 1, "Das stimmt nicht."),
            body((80, 184, 560, 290), f"{hint}\n\nVersuchen Sie es noch einmal, "
                 "oder gehen Sie weiter.", align=1),
            *foot_band(button(0, (20, 441, 150, 469), "Noch einmal", f"17,{question_file(k)}"),
                  button(0, (490, 441, 620, 469), next_caption, f"17,{after}")),
        ))
    project.add("ERGEBNIS.BLT", sheet(
        gradient(NAVY, DUSK), False, *transition(8, NAVY, DUSK),
        text((20, 60, 620, 116), WHITE, "Arial,-40,0,700,0,0", 1, "Geschafft!"),
        pbox((240, 124, 400, 127), ACCENT),
        text((60, 150, 580, 260), WHITE, BODY_FONT, 1,
             "Sie kennen jetzt die Sonne und ihre acht Planeten.\n\n"
             "Drucken Sie Ihre Teilnahmebescheinigung mit den drei Antworten."),
        text((20, 20, 620, 40), MIST, SMALL_FONT, 2, f"Seite {PAGES} von {PAGES}"),
        button(0, (200, 290, 440, 330), "Ergebnis drucken", "18,ERGEBNIS.FOR"),
        button(0, (130, 410, 250, 440), "Von vorn", "3,"),
        button(0, (390, 410, 510, 440), "Ende", "6,"),
    ))
    return project


def form():
    lines = ["{SCHRIFT.HEIGHT:6 FETT}Teilnahmebescheinigung",
             "{SCHRIFT.HEIGHT:3}Kurs: Das Sonnensystem",
             "{GRAFIK:SONNE.BMP,165,4,25,25}",
             "{LINIE:0,34,190,34,0,4}",
             "{TABY:42}{SCHRIFT.HEIGHT:3 FETT}Frage{TAB:150}Richtige Antwort{SCHRIFT.HEIGHT:3}",
             "{_LINIE:0,49,190,49}",
             "{TABY:52}"]
    for k, (question, answers, _, _) in enumerate(QUESTIONS, 1):
        right = next(a for a, ok in answers if ok)
        lines.append(("" if k > 1 else lines.pop()) + f"{k}. {question}{{TAB:150}}{right}")
    lines += ["", "Alle drei Fragen wurden beantwortet.",
              "{BOX:0,100,190,130}{TABY:104}Name:",
              "{TABY:118}Datum:{TAB:100}Unterschrift:",
              "{LINIE:20,124,90,124}{LINIE:125,124,185,124}"]
    return "\r\n".join(lines) + "\r\n"


def tour(project):
    """Every question first wrong, then again and right: every sheet of the course is reached."""
    steps = ["# Generated by make_project.py: the course with every answer sheet.", "sleep 1500"]
    steps += project.click("KURS.BLT", "Kurs beginnen")
    for name in ("SONNE.BLT", "PLANETEN.BLT", "MERKEN.BLT"):
        steps += project.click(name, "Weiter")
    for k, (_, answers, _, _) in enumerate(QUESTIONS, 1):
        wrong = next(i for i, (_, ok) in enumerate(answers) if not ok)
        right = next(i for i, (_, ok) in enumerate(answers) if ok)
        steps += project.select(question_file(k), "Antworten", wrong)
        steps += project.click(f"FALSCH{k}.BLT", "Noch einmal")
        steps += project.select(question_file(k), "Antworten", right)
        steps += project.click(f"RICHTIG{k}.BLT",
                               "Nächste Frage" if k < len(QUESTIONS) else "Zum Ergebnis")
    steps += project.click("ERGEBNIS.BLT", "Ergebnis drucken")
    steps += project.click("ERGEBNIS.BLT", "Ende", "answer 1")
    return "\n".join(steps) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    project = build()
    project.write(out, "KURS.PRJ")
    with open(os.path.join(out, "ERGEBNIS.FOR"), "wb") as f:
        f.write(form().encode("cp1252"))
    with open(os.path.join(out, "rundgang.input"), "w", encoding="utf-8") as f:
        f.write(tour(project))


if __name__ == "__main__":
    main()
