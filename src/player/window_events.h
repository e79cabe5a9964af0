#pragma once
// What the event loop asks of the window layer: repaint requests, scroll bar actions and the
// scroll ranges set before a wait.

#include "platform/events.h"

namespace mobi::player {

class Interpreter;

// A repaint request for window n: windows 21 to 30 replay their paint block, the sub-window
// refreshes.
void handleRepaintRequest(Interpreter& in, int window);
// A scroll bar action of window 30 or of the sub-window.
void handleScrollAction(Interpreter& in, const platform::Event& event);
// Before WAIT() and the negative WAIT_TIME(: scroll ranges from the content sizes.
void prepareScrollRanges(Interpreter& in);

}  // namespace mobi::player
