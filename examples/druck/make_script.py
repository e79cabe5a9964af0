#!/usr/bin/env python3
"""Writes DRUCK.PRX and its label index DRUCK.INX: a print form and a hard copy, each only when
the user asks for it with the sheet's buttons (a message box does not tell which button was
chosen)."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "start"))
from make_script import write_script  # noqa: E402

LINES = [
    "PROJEKTEIGENSCHAFTEN=640,480,1,Druckbeispiel,0,1,1",
    "BEGINN()",
    "GOTO(START)",
    "[UNTERFESTER_WARTEN]",
    "WAIT()",
    "[START]",
    "PAINT_START()",
    "COLOR(16711680,16777215)",
    "PBOX(20,20,620,110)",
    "COLOR(0,16777215)",
    "SCHRIFT(Arial,-32,0,700,0,0)",
    "TEXT(Druckbeispiel,20,130,620,180,1)",
    "SCHRIFT(Arial,-17,0,400,0,0)",
    "TEXT(HARDCOPY() druckt dieses Fenster auf die ganze Seite,20,190,620,230,1)",
    "COLOR(255,16777215)",
    "CIRCLE(320,340,120,80)",
    "COLOR(0,16777215)",
    "PAINT_END()",
    "TEXT(Soll das Formular gedruckt werden?,20,430,400,450,0)",
    "BUTTON(0,420,425,90,30,1,FORMULAR,Ja)",
    "BUTTON(0,530,425,90,30,2,ZWEITEFRAGE,Nein)",
    "[FRAGE1]",
    "WAIT()",
    "GOTO(FRAGE1)",
    "[FORMULAR]",
    "PRINTTEXT(FORMULAR.FOR)",
    "[ZWEITEFRAGE]",
    "CLOSEWINDOW()",
    "COLOR(16777215,16777215)",
    "PBOX(20,425,400,455)",
    "COLOR(0,16777215)",
    "TEXT(Jetzt das Blatt drucken?,20,430,400,450,0)",
    "BUTTON(0,420,425,90,30,3,BLATTDRUCK,Ja)",
    "BUTTON(0,530,425,90,30,4,FERTIG,Nein)",
    "[FRAGE2]",
    "WAIT()",
    "GOTO(FRAGE2)",
    "[BLATTDRUCK]",
    "HARDCOPY()",
    "[FERTIG]",
    "ALERT(4,Fertig.,1, &OK )",
    "END()",
]

if __name__ == "__main__":
    write_script(HERE, "DRUCK", LINES)
