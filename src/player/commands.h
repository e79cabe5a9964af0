/*
 * Declares the functions that the command table points to, all with the one signature its Handler
 * type demands. A handler reads its arguments through args, by the type letters of its table
 * entry, and reaches windows, tables and events through the interpreter. One that cannot go on
 * throws CommandFailure, which ends that line only.
 */
#pragma once
// One handler per command; the command table lists them in the order the dispatcher tests.

namespace mobi::player {

class Interpreter;
class Arguments;

void handleBeginn(Interpreter& in, const Arguments& args);
void handleEnd(Interpreter& in, const Arguments& args);
void handleNewWindow(Interpreter& in, const Arguments& args);
void handleReturn(Interpreter& in, const Arguments& args);
void handleClr(Interpreter& in, const Arguments& args);
void handlePaintStart(Interpreter& in, const Arguments& args);
void handlePaintEnd(Interpreter& in, const Arguments& args);
void handleWindowSet(Interpreter& in, const Arguments& args);
void handleRun(Interpreter& in, const Arguments& args);
void handleWait(Interpreter& in, const Arguments& args);
void handleWaitTime(Interpreter& in, const Arguments& args);
void handleGoto(Interpreter& in, const Arguments& args);
void handleHilfe(Interpreter& in, const Arguments& args);
void handleExec(Interpreter& in, const Arguments& args);
// Walks the pointer from its present place in steps of about one pixel, posting a move event and
// waiting briefly at each: a distance of 50 takes 51 steps, a distance of 0 one. Does nothing
// during a repaint.
void handleMouseMove(Interpreter& in, const Arguments& args);
void handlePlayGrafik(Interpreter& in, const Arguments& args);
void handleGrafik(Interpreter& in, const Arguments& args);
void handleGrafikSet(Interpreter& in, const Arguments& args);
void handleGrafikMove(Interpreter& in, const Arguments& args);
void handleGrafikPut(Interpreter& in, const Arguments& args);
void handleGrafikHint(Interpreter& in, const Arguments& args);
void handleGrafikLoad(Interpreter& in, const Arguments& args);
void handlePlaySound(Interpreter& in, const Arguments& args);
void handleFarbverlauf(Interpreter& in, const Arguments& args);
void handlePrintText(Interpreter& in, const Arguments& args);
void handleLauftext(Interpreter& in, const Arguments& args);
void handleAusblenden(Interpreter& in, const Arguments& args);
void handleSchrift(Interpreter& in, const Arguments& args);
void handleText(Interpreter& in, const Arguments& args);
void handlePBox(Interpreter& in, const Arguments& args);
void handleBox(Interpreter& in, const Arguments& args);
void handleDefLine(Interpreter& in, const Arguments& args);
void handleLine(Interpreter& in, const Arguments& args);
void handlePCircle(Interpreter& in, const Arguments& args);
void handleCircle(Interpreter& in, const Arguments& args);
// Kind 6 makes no control but records a rectangle and its action under the id. Kind 3 reads
// arguments 7 and 8 as picture slots, the others read 7 as the caption. An id outside the control
// table throws CommandFailure.
void handleButton(Interpreter& in, const Arguments& args);
void handleAlert(Interpreter& in, const Arguments& args);
void handleColor(Interpreter& in, const Arguments& args);
void handlePlayAvi(Interpreter& in, const Arguments& args);
void handlePlayAni(Interpreter& in, const Arguments& args);
// Shares its code with ADDCOMBO(; a repaint adds no entries except in the sub-window, whose
// controls are made anew.
void handleAddList(Interpreter& in, const Arguments& args);
void handleAddCombo(Interpreter& in, const Arguments& args);
void handleCloseWindow(Interpreter& in, const Arguments& args);
void handleUnterfenster(Interpreter& in, const Arguments& args);
void handleUFenstEnd(Interpreter& in, const Arguments& args);
void handleUFenster(Interpreter& in, const Arguments& args);
void handleMenu(Interpreter& in, const Arguments& args);
// Clears the stored texts as well as the bar, so that a later menu does not inherit old entries.
void handleMenuKill(Interpreter& in, const Arguments& args);
void handleMenuInit(Interpreter& in, const Arguments& args);
void handleMakeDir(Interpreter& in, const Arguments& args);
void handleDelete(Interpreter& in, const Arguments& args);
void handleHardcopy(Interpreter& in, const Arguments& args);
void handleCopy(Interpreter& in, const Arguments& args);
void handleKillEvent(Interpreter& in, const Arguments& args);
void handleProjekteigenschaften(Interpreter& in, const Arguments& args);

}  // namespace mobi::player
