// The control-flow commands: GOTO(, RETURN(), RUN(, END(), WAIT() and WAIT_TIME(.

#include "platform/trace.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"

namespace mobi::player {

void handleGoto(Interpreter& in, const Arguments& args) { in.gotoLabel(args.t(0)); }

void handleReturn(Interpreter& in, const Arguments&) {
  in.reader().seek(static_cast<int64_t>(in.state().returnMark));
}

void handleRun(Interpreter& in, const Arguments& args) {
  // Copied: the nested script refills the argument list.
  std::string script = args.s(0);
  in.context().trace().line("run " + platform::Trace::quote(script));
  in.runScript(script);
}

void handleEnd(Interpreter& in, const Arguments&) {
  InterpreterState& st = in.state();
  if (in.flags().standalone && !st.quitConfirmed) {
    if (!in.quitQuestion()) {
      in.gotoLabel("UNTERFESTER_WARTEN");
      return;
    }
  }
  in.closePresentation();
  // Left set when this level returns to a RUN( line, so every enclosing level ends too.
  st.stopLine = true;
}

void handleWait(Interpreter& in, const Arguments&) {
  if (in.state().quitConfirmed || in.flags().editView) return;
  in.eventLoop().waitForEvents(false);
}

void handleWaitTime(Interpreter& in, const Arguments& args) {
  const InterpreterState& st = in.state();
  if (st.repainting || st.quitConfirmed || in.flags().editView) return;
  double seconds = args.r(0);
  if (seconds > 0)
    in.eventLoop().waitTimed(seconds);
  else if (seconds < 0)
    in.eventLoop().waitForEvents(true);
}

}  // namespace mobi::player
