#pragma once
// The waits of the interpreter: WAIT(), the negative and the positive WAIT_TIME(, the steps of
// MOUSEMOVE( and KILLEVENT(. Every user action that means a jump is turned into one here.

#include "platform/events.h"

namespace mobi::player {

class Interpreter;

class EventLoop {
 public:
  explicit EventLoop(Interpreter& interpreter) : m_in(interpreter) {}

  // Waits until a user action caused a jump or quitting was confirmed; with anyInputEnds any key
  // press or left click ends the wait too.
  void waitForEvents(bool anyInputEnds);
  // Handles events until the time is up, a jump was made or quitting was confirmed; returns
  // whether it ended early.
  bool waitTimed(double seconds);
  // KILLEVENT(: everything pending is processed and thrown away.
  void discardInput();

  // Handles one event; returns whether the wait is done.
  bool handle(const platform::Event& event, bool anyInputEnds);

 private:
  bool handleNotification(const platform::Event& event);
  bool handlePointer(const platform::Event& event, bool anyInputEnds);
  // A list or combo box with the input focus whose selection changed jumps.
  bool pollFocusedBox();
  // The jump of a list or combo selection; false when there is no selection to jump for.
  bool jumpForSelection(int id, int selection);

  Interpreter& m_in;
};

}  // namespace mobi::player
