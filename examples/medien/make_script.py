#!/usr/bin/env python3
"""Writes MEDIEN.PRX and its label index MEDIEN.INX: the media example as the compiler would lay
it out, text arguments encoded (0x1B for a comma, 0x1C for a line break). The media files come
from make_media.py."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def text(s):
    return s.replace(",", "\x1b").replace("\n", "\x1c")


LINES = [
    "PROJEKTEIGENSCHAFTEN=640,480,1,Ton und Film,0,1,1",
    "BEGINN()",
    "GOTO(BLATT1X)",
    "[UNTERFESTER_WARTEN]",
    "WAIT()",
    # Sheet 1: a video in the window, then a sound (a video closes every sound as it starts).
    "[BLATT1X]",
    "WINDOW_SET(1)",
    "CLOSEWINDOW()",
    "PAINT_START()",
    "CLR(15790320)",
    "SCHRIFT(Arial,-22,0,700,0,0)",
    "TEXT(Ton und Film im Fenster,0,8,620,40,1)",
    "SCHRIFT(Arial,-13,0,400,0,0)",
    "TEXT(" + text("Mit den Knöpfen unter dem Film hält man ihn an, lässt ihn weiterlaufen "
                   "oder beginnt von vorn; der Schieber springt an eine Stelle. Escape beendet "
                   "den Film, an seinem Ende erklingt ein Ton.") + ",20,50,620,100,0)",
    "PAINT_END()",
    "PLAYAVI(0,FILM.AVI,160,120,480,360)",
    "PLAYSOUND(0,KLANG.WAV)",
    "TEXT(" + text("Weiter mit einer Taste oder einem Klick.") + ",0,420,620,440,1)",
    "WAIT_TIME(-1)",
    "GOTO(BLATT2X)",
    # Sheet 2: a video in a window of its own, then an animation.
    "[BLATT2X]",
    "WINDOW_SET(2)",
    "CLOSEWINDOW()",
    "PAINT_START()",
    "CLR(15263976)",
    "SCHRIFT(Arial,-22,0,700,0,0)",
    "TEXT(Film im eigenen Fenster und Trickfilm,0,8,620,40,1)",
    "SCHRIFT(Arial,-13,0,400,0,0)",
    "TEXT(" + text("Der Film öffnet ein eigenes Fenster und bleibt am Ende offen, bis man es "
                   "schließt. Der Trickfilm läuft in einem Fenster für sich; ein Mausklick beendet ihn. Dazu spielt eine kleine Melodie.") +
    ",20,50,620,100,0)",
    "BUTTON(0,20,400,140,30,40,FILMX,Film zeigen)",
    "BUTTON(0,180,400,140,30,41,TRICKX,Trickfilm)",
    "BUTTON(0,480,400,140,30,42,ENDEX,Beenden)",
    "PAINT_END()",
    "PLAYSOUND(0,MELODIE.MID)",
    "[WARTEN2X]",
    "WAIT()",
    "GOTO(WARTEN2X)",
    "[FILMX]",
    "PLAYAVI(1,FILM.AVI,0,0,0,0)",
    "GOTO(WARTEN2X)",
    "[TRICKX]",
    "PLAYANI(0,TRICK.FLC,200,150,0,0)",
    "GOTO(WARTEN2X)",
    "[ENDEX]",
    "END()",
]


def main():
    script = b""
    index = b""
    for line in LINES:
        data = line.encode("cp1252") + b"\r\n"
        script += data
        if line.startswith("["):
            index += line.encode("cp1252") + b"\r\n" + str(len(script)).encode() + b"\r\n"
    with open(os.path.join(HERE, "MEDIEN.PRX"), "wb") as f:
        f.write(script)
    with open(os.path.join(HERE, "MEDIEN.INX"), "wb") as f:
        f.write(index)


if __name__ == "__main__":
    main()
