#include <memory>

#include "platform/events.h"
#include "platform/window.h"
#include "platform/window_registry.h"
#include "player/effects/effect_target.h"
#include "player/effects/interpreter_effect_target.h"
#include "player/interpreter.h"

namespace mobi::player::effects {

namespace {

// The current drawing target of the run: window 30 (or the editor's window), or the sub-window
// in sub-window mode, with the drawing state the commands left on it.
class WindowEffectTarget : public InterpreterEffectTarget {
 public:
  explicit WindowEffectTarget(Interpreter& in) : InterpreterEffectTarget(in), m_in(in) {}

  platform::Canvas& canvas() override { return m_in.windows().target(); }
  platform::Canvas& canvasWithin(const platform::Rect& changed) override {
    return m_in.windows().targetWithin(changed);
  }
  // The sub-window's client area lies inside its border and scroll bars, so it is smaller than
  // the rectangle UNTERFENSTER( gave; the effects are centred and sized on what shows, as the
  // gradient of FARBVERLAUF( is.
  int clientWidth() const override {
    return sub() ? platform::clientSize(platform::kSubWindow).width : m_in.windows().clientWidth;
  }
  int clientHeight() const override {
    return sub() ? platform::clientSize(platform::kSubWindow).height : m_in.windows().clientHeight;
  }
  int offsetX() const override {
    return sub() ? m_in.windows().subWindow.scrollX : m_in.state().offsetX;
  }
  int offsetY() const override {
    return sub() ? m_in.windows().subWindow.scrollY : m_in.state().offsetY;
  }
  void markClientValid() override {
    m_in.context().events().discardRepaints(m_in.windows().targetWindow());
  }

 private:
  bool sub() const { return m_in.windows().subWindow.isTarget; }
  Interpreter& m_in;
};

}  // namespace

std::unique_ptr<EffectTarget> currentEffectTarget(Interpreter& in) {
  if (!in.windows().hasMain()) return nullptr;
  // One target a command: its step schedule lives for one effect or running text.
  return std::make_unique<WindowEffectTarget>(in);
}

}  // namespace mobi::player::effects
