#pragma once
// The input file of an automated run: it plays the user, one action a line, each due at the
// previous delivery plus the sleeps in between. Actions go out only where the program takes
// events; the events of one action are handled before the next one goes out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/events.h"

namespace mobi::platform {

struct InputAction {
  enum class Type {
    Answer,
    Key,
    Click,
    Press,
    Release,
    Mouse,
    Move,
    Menu,
    Select,
    Scroll,
    Close,
    File,
    Repaint,
    Slider,
    // The editor's own verbs: a menu entry by its texts, a toolbar button by its picture, the
    // pointer over a button, the mouse at client coordinates of the active sheet window, the
    // active sheet window, a sheet window's scroll bars, and the choosers of later steps.
    MenuPath,
    Toolbar,
    Hover,
    PointerPress,
    PointerRelease,
    Activate,
    WindowScroll,
    Colour,
    Font,
    Popup,
    Cell,
    Clipboard,
    Crash
  };
  Type type = Type::Key;
  std::string source;  // the line as written, for the trace
  int64_t sleepBefore = 0;
  int number = 0;  // answer, click/select/slider id, menu item, repaint window, key code
  int second = 0;  // select entry, mouse y
  int first = 0;   // mouse x
  int buttons = kLeftButton;
  bool vertical = true;
  bool sub = false;
  ScrollAction scroll = ScrollAction::LineDown;
  int thumb = 0;
  std::string path;  // file, Windows-1252
  // The editor's verbs: menu title and entry, toolbar picture, font text, pop-up entry, cell or
  // clipboard text (Windows-1252); cancelled for "colour cancel", "font ... cancel", "popup
  // cancel".
  std::string text;
  std::string text2;
  bool cancelled = false;
};

// Whoever owns windows and controls takes the actions that need them. It returns false when the
// action has no target; the action is then traced as ignored.
using InputDelivery = std::function<bool(const InputAction&)>;

class Automation {
 public:
  static Automation& instance();

  // Reads an input file; on a malformed line returns false and sets error to a message.
  bool load(const std::string& nativePath, std::string& error);
  bool parse(const std::string& text, std::string& error);
  // Automation runs whenever an input file was given or time is virtual.
  void setActive(bool on) { m_active = on; }
  bool active() const { return m_active; }

  const InputAction* next() const;
  // Every action of the input file, for a program that checks its own verbs before it starts.
  const std::vector<InputAction>& actions() const { return m_actions; }
  int64_t nextDueMs() const;
  // Takes the next action; `delivered` says whether it reached a target.
  InputAction take();
  // Sends the next action to its target (or traces it as ignored).
  void deliverNext();

  // Deliveries for actions that need windows or controls, asked in the order they were added
  // until one takes the action; keys nobody takes go to the program, the rest is ignored.
  // A delivery added first is asked before those already there (controls go before windows, so
  // a click on a button reaches the button).
  void addDelivery(InputDelivery delivery, bool first = false) {
    if (first)
      m_deliveries.insert(m_deliveries.begin(), std::move(delivery));
    else
      m_deliveries.push_back(std::move(delivery));
  }
  // Window that gets key presses: 0 (the program) until a window takes the focus.
  void setKeyWindow(int window) { m_keyWindow = window; }
  int keyWindow() const { return m_keyWindow; }

 private:
  Automation() = default;
  bool deliverDefault(const InputAction& action);

  std::vector<InputAction> m_actions;
  size_t m_next = 0;
  int64_t m_lastDelivery = 0;
  bool m_active = false;
  int m_keyWindow = 0;
  std::vector<InputDelivery> m_deliveries;
};

// Key names of the input file ("escape", "f5", "a") to key codes; 0 when unknown.
int keyCodeFromName(const std::string& name);

}  // namespace mobi::platform
