#include "player/window_events.h"

#include "player/interpreter.h"

namespace mobi::player {

// The windows, their paint blocks and scrolling arrive with the window layer.
void handleRepaintRequest(Interpreter&, int) {}
void handleScrollAction(Interpreter&, const platform::Event&) {}
void prepareScrollRanges(Interpreter&) {}
void Interpreter::extendContent(int, int, int, int) {}

}  // namespace mobi::player
