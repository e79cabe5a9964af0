#!/usr/bin/env python3
"""Writes START.PRX and its label index START.INX, the smallest example script.

A message box only tells: which of its buttons was chosen is not used. A question whose answer
matters is asked with buttons on the sheet, each jumping to a label of its own."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

LINES = [
    "PROJEKTEIGENSCHAFTEN=640,480,1,Willkommen,0,1,1",
    "BEGINN()",
    "GOTO(START)",
    "[UNTERFESTER_WARTEN]",
    "WAIT()",
    "[START]",
    "ALERT(4,Willkommen zur ersten Präsentation!|Sie sehen gleich wie ein Skript läuft.,1, &Weiter )",
    "SCHRIFT(Arial,-22,0,700,0,0)",
    "TEXT(Möchten Sie die Kapitel sehen?,0,150,640,190,1)",
    "BUTTON(0,180,220,120,30,1,MITKAPITELN,Ja)",
    "BUTTON(0,340,220,120,30,2,OHNEKAPITEL,Nein)",
    "[FRAGE]",
    "WAIT()",
    "GOTO(FRAGE)",
    "[OHNEKAPITEL]",
    "CLOSEWINDOW()",
    "CLR(16777215)",
    "GOTO(KAPITEL3)",
    "[MITKAPITELN]",
    "CLOSEWINDOW()",
    "CLR(16777215)",
    "[KAPITEL1]",
    "ALERT(1,Kapitel 1: Sprungmarken|Der Sprungbefehl führt zu einer Marke.,1, &OK )",
    "GOTO(KAPITEL2)",
    "ALERT(3,Diese Zeile wird nie erreicht.,1, &OK )",
    "[KAPITEL2]",
    "ALERT(1,Kapitel 2: Warten|Jetzt wartet das Skript zwei Sekunden.,1, &OK )",
    "WAIT_TIME(2)",
    "ALERT(1,Kapitel 2: Warten|Nun bis zur nächsten Taste oder zum nächsten Klick.,1, &OK )",
    "WAIT_TIME(-1)",
    "[KAPITEL3]",
    "RUN(ANHANG.PRX)",
    "ALERT(4,Ende der Vorführung.|Mit Escape oder dem Knopf Ende geht es hinaus.,1, &OK )",
    "TEXT(Ende der Vorführung,0,150,640,190,1)",
    "BUTTON(0,260,220,120,30,3,ENDE,Ende)",
    "[SCHLUSS]",
    "WAIT()",
    "GOTO(SCHLUSS)",
    "[ENDE]",
    "END()",
]


def write_script(here, name, lines):
    """The script in Windows-1252 with CR LF, and its index: each label and the byte offset of
    the line after it."""
    script = b""
    index = b""
    for line in lines:
        script += line.encode("cp1252") + b"\r\n"
        if line.startswith("["):
            index += line.encode("cp1252") + b"\r\n" + str(len(script)).encode() + b"\r\n"
    with open(os.path.join(here, name + ".PRX"), "wb") as f:
        f.write(script)
    with open(os.path.join(here, name + ".INX"), "wb") as f:
        f.write(index)


if __name__ == "__main__":
    write_script(HERE, "START", LINES)
