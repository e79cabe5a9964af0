#pragma once
// The sub-window: a bordered, scrollable child of window 30 whose contents are drawn by lines
// of their own, from its label up to UFENSTEND().

namespace mobi::player {

class Interpreter;
class WindowState;

// Opens (or clears) the sub-window and jumps to its label. Returns whether its lines are now to
// run: false when no sub-window label is set or the label was not found.
bool openSubWindow(Interpreter& in);
// Opens the sub-window again and runs its lines up to the UFENSTEND() that returns here.
void refreshSubWindow(Interpreter& in);
// Destroys the sub-window with its controls (its label stays).
void destroySubWindow(WindowState& windows);

}  // namespace mobi::player
