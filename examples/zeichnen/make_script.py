#!/usr/bin/env python3
"""Writes ZEICHNEN.PRX and its label index ZEICHNEN.INX: the drawing example as the compiler
would lay it out, text arguments encoded (0x1B for a comma, 0x1C for a line break)."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def text(s):
    return s.replace(",", "\x1b").replace("\n", "\x1c")


LINES = [
    "PROJEKTEIGENSCHAFTEN=640,480,1,Zeichnen und Bilder,1,1,1",
    "BEGINN()",
    "GOTO(BLATT1X)",
    "[UNTERFESTER_WARTEN]",
    "WAIT()",
    # Sheet 1: lines, shapes and text.
    "[BLATT1X]",
    "WINDOW_SET(1)",
    "CLOSEWINDOW()",
    "PAINT_START()",
    "FARBVERLAUF(0,40,120,170,210,255,2)",
    "SCHRIFT(Arial,-28,0,700,0,0)",
    "COLOR(16777215,0)",
    "TEXT(Linien und Formen,0,8,620,50,1)",
    "COLOR(0,16777215)",
    "DEFLINE(0,1)",
    "LINE(20,70,300,70)",
    "DEFLINE(1,1)",
    "LINE(20,80,300,80)",
    "DEFLINE(2,1)",
    "LINE(20,90,300,90)",
    "DEFLINE(3,1)",
    "LINE(20,100,300,100)",
    "DEFLINE(4,1)",
    "LINE(20,110,300,110)",
    "DEFLINE(0,5)",
    "COLOR(255,16777215)",
    "LINE(20,125,300,125)",
    "DEFLINE(0,1)",
    "COLOR(0,16777215)",
    "BOX(20,140,120,220)",
    "COLOR(32768,16777215)",
    "PBOX(140,140,240,220)",
    "DEFLINE(6,6)",
    "COLOR(16711680,16777215)",
    "BOX(260,140,360,220)",
    "DEFLINE(0,1)",
    "COLOR(128,16777215)",
    "CIRCLE(440,180,60,40)",
    "COLOR(33023,16777215)",
    "PCIRCLE(560,180,40,40)",
    "COLOR(0,16777215)",
    "SCHRIFT(Times New Roman,-16,0,400,1,0)",
    "TEXT(" + text("Dieser Text steht linksbündig in seinem Kasten und wird an den "
                   "Wortgrenzen umbrochen.") + ",20,250,200,360,0)",
    "BOX(18,248,202,362)",
    "SCHRIFT(Arial,-14,0,700,0,1)",
    "TEXT(" + text("Zentriert: jede Zeile steht in der Mitte des Kastens.") +
    ",220,250,400,360,1)",
    "BOX(218,248,402,362)",
    "SCHRIFT(Courier New,-13,0,400,0,0)",
    "TEXT(" + text("Rechtsbündig, mit Komma\nund Zeilenumbruch.") + ",420,250,600,360,2)",
    "BOX(418,248,602,362)",
    "SCHRIFT(Arial,-12,0,400,0,0)",
    "COLOR(16777215,0)",
    "TEXT(" + text("Weiter mit einer Taste oder einem Klick.") + ",0,400,620,420,1)",
    "PAINT_END()",
    "[WARTEN1X]",
    "WAIT_TIME(-1)",
    "GOTO(BLATT2X)",
    # Sheet 2: pictures of every depth, a metafile, a tiled background.
    "[BLATT2X]",
    "WINDOW_SET(2)",
    "CLOSEWINDOW()",
    "PAINT_START()",
    "GRAFIKHINT(2,KACHEL4.BMP)",
    "SCHRIFT(Arial,-22,0,700,0,0)",
    "COLOR(128,16777215)",
    "TEXT(Bilder in vielen Farbtiefen,0,6,620,40,1)",
    "GRAFIK(WELLEN8.BMP,20,50,220,200)",
    "GRAFIKSET(ABEND24.BMP,240,50)",
    "GRAFIKSET(SCHACH1.BMP,460,50)",
    "GRAFIKSET(STREIFEN.BMP,460,115)",
    "GRAFIK(VERLAUF16.BMP,20,230,220,330)",
    "GRAFIK(FORM.WMF,240,230,400,330)",
    "SCHRIFT(Arial,-12,0,400,0,0)",
    "COLOR(0,16777215)",
    "TEXT(" + text("8 Bit, gestreckt") + ",20,205,220,225,1)",
    "TEXT(" + text("24 Bit") + ",240,205,440,225,1)",
    "TEXT(" + text("1 Bit und RLE8") + ",460,185,560,205,1)",
    "TEXT(" + text("16 Bit, gestreckt") + ",20,335,220,355,1)",
    "TEXT(" + text("Metadatei") + ",240,335,400,355,1)",
    "PAINT_END()",
    "WAIT_TIME(-1)",
    "GOTO(BLATT3X)",
    # Sheet 3: a sub-window, a picture on the move, the viewer.
    "[BLATT3X]",
    "WINDOW_SET(3)",
    "CLOSEWINDOW()",
    "PAINT_START()",
    "CLR(15790320)",
    "SCHRIFT(Arial,-22,0,700,0,0)",
    "TEXT(Unterfenster und Bewegung,0,6,620,40,1)",
    "GRAFIKLOAD(BALL.BMP,1)",
    "DEFLINE(2,1)",
    "LINE(20,312,300,312)",
    "DEFLINE(0,1)",
    "SCHRIFT(Arial,-13,0,400,0,0)",
    "TEXT(" + text("Der Ball rollt über die Linie; das Unterfenster rechts lässt sich "
                   "rollen.") + ",20,60,300,200,0)",
    "UNTERFENSTER(330,60,610,400)",
    "UFENSTER(INFO)",
    "PAINT_END()",
    "GRAFIKMOVE(1,0.01,20,300,280,300)",
    "GRAFIKPUT(1,280,300)",
    "WAIT_TIME(-1)",
    "PLAYGRAFIK(0,ABEND24.BMP)",
    "END()",
    # The sub-window's lines.
    "[UFENSTER_X.INFO.X]",
    "CLR(16777215)",
    "FARBVERLAUF(255,255,255,200,220,255,1)",
    "SCHRIFT(Arial,-16,0,700,0,0)",
    "COLOR(8388608,16777215)",
    "TEXT(Unterfenster,10,8,250,30,0)",
    "SCHRIFT(Arial,-13,0,400,0,0)",
    "COLOR(0,16777215)",
    "TEXT(" + text("Ein Unterfenster hat eigene Zeilen im Skript. Sie zeichnen seinen Inhalt, "
                   "und beim Rollen laufen sie noch einmal.\n\nDarunter stehen Formen, "
                   "die erst nach dem Rollen zu sehen sind.") + ",10,40,250,300,0)",
    "COLOR(255,16777215)",
    "PBOX(20,320,120,400)",
    "COLOR(32768,16777215)",
    "PCIRCLE(180,360,40,40)",
    "COLOR(16711680,16777215)",
    "DEFLINE(0,3)",
    "BOX(20,440,240,560)",
    "DEFLINE(0,1)",
    "TEXT(Ende des Unterfensters,20,580,240,600,0)",
    "UFENSTEND()",
]


def main():
    script = b""
    index = b""
    for line in LINES:
        script += line.encode("cp1252") + b"\r\n"
        if line.startswith("["):
            index += line.encode("cp1252") + b"\r\n" + str(len(script)).encode() + b"\r\n"
    with open(os.path.join(HERE, "ZEICHNEN.PRX"), "wb") as f:
        f.write(script)
    with open(os.path.join(HERE, "ZEICHNEN.INX"), "wb") as f:
        f.write(index)


main()
