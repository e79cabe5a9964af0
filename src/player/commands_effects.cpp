// The transition effects and the scrolling text.

#include "common/numbers.h"
#include "common/text_codec.h"
#include "platform/trace.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/effects/effect_commands.h"
#include "player/effects/effect_target.h"
#include "player/effects/running_text.h"
#include "player/effects/transition.h"
#include "player/interpreter.h"
#include "player/paint_blocks.h"

namespace mobi::player {

namespace effects {

void runLauftext(Interpreter& in, const Arguments& args, EffectTarget* target) {
  InterpreterState& st = in.state();
  // The editor draws a sheet's running text as a framed text; a running one would hold the
  // editor in its loop with nothing to end it.
  if (in.flags().editView) return;
  // A scroll replays the block without setting repainting; the text is skipped then as well,
  // or every scroll would run it again inside the wait that served the scroll.
  if (st.repainting || in.windows().replaying) {
    if (target) endRunningText(target->canvas());
    return;
  }
  RunningTextRequest request;
  request.passes = args.n(0);
  request.pause = args.r(1);
  request.x1 = args.n(2);
  request.y1 = args.n(3);
  request.x2 = args.n(4);
  request.y2 = args.n(5);
  if (in.windows().subWindow.isTarget) {
    in.reportRuntimeError(RuntimeError::RunningTextInSubWindow);
    if (target) endRunningText(target->canvas());
    return;
  }
  request.text = decodeText(args.s(6));
  // A later repaint replays the sheet up to and including this line, which is skipped then, so
  // the box is repainted without the running text.
  extendPaintBlock(in, static_cast<double>(in.reader().position()));
  if (!target) return;
  const RunningTextResult result = runRunningText(*target, request);
  in.context().trace().line("lauftext passes=" + formatInt(request.passes) +
                            " interrupted=" + (result.interrupted ? "1" : "0"));
}

void runAusblenden(Interpreter& in, const Arguments& args, EffectTarget* target) {
  if (in.flags().editView) return;
  TransitionRequest request;
  request.effect = args.n(0);
  request.pause = args.r(1);
  request.colour1 = static_cast<platform::Colour>(args.nL(2));
  request.colour2 = static_cast<platform::Colour>(args.nL(3));
  request.step = args.nL(4);
  if (!target) return;
  const int64_t steps = runTransition(*target, request);
  in.context().trace().line("effect " + formatInt(request.effect) + " steps=" + formatInt(steps));
}

}  // namespace effects

void handleLauftext(Interpreter& in, const Arguments& args) {
  effects::runLauftext(in, args, effects::currentEffectTarget(in).get());
}

void handleAusblenden(Interpreter& in, const Arguments& args) {
  effects::runAusblenden(in, args, effects::currentEffectTarget(in).get());
}

}  // namespace mobi::player
