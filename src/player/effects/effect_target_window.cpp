#include <algorithm>
#include <memory>
#include <optional>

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
    willShow(changed);
    return m_in.windows().targetWithin();
  }
  void scrollWithin(const platform::Rect& box, int dx, int dy) override {
    willShow(m_in.windows().targetWithin().scrollRect(box, dx, dy));
  }
  void showDrawing() override {
    if (m_changed) m_in.windows().showTarget(*m_changed);
    m_changed.reset();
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
  // The repaint requests already queued; what the window system still has to report comes
  // in during the wait, which serves it as any wait does.
  void markClientValid() override {
    m_in.context().events().dropRepaints(m_in.windows().targetWindow());
  }

 private:
  bool sub() const { return m_in.windows().subWindow.isTarget; }
  void willShow(const platform::Rect& changed) {
    if (!changed.isEmpty()) m_changed = m_changed ? united(*m_changed, changed) : changed;
  }
  static platform::Rect united(const platform::Rect& a, const platform::Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
  }
  Interpreter& m_in;
  // Drawn since the last showDrawing() and not yet on the screen.
  std::optional<platform::Rect> m_changed;
};

}  // namespace

std::unique_ptr<EffectTarget> currentEffectTarget(Interpreter& in) {
  if (!in.windows().hasMain()) return nullptr;
  // One target a command: its step schedule lives for one effect or running text.
  return std::make_unique<WindowEffectTarget>(in);
}

}  // namespace mobi::player::effects
