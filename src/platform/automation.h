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

class Clock;
class Trace;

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
    ClickText,  // click "<text>": a button, check box or radio button of the dialog now showing
    TypeText,   // type "<label>" "<text>": the edit field with that label
    Choose,     // choose "<label>" "<entry>"|#k: an entry of a list or drop-down list
    Drive,      // drive <letter> "<dir>": the drive is mapped anew (the next diskette)
    Colour,     // colour <number>|cancel: the colour chooser now showing returns or cancels
    Font,       // font "<font text>" <colour>|cancel: the font chooser likewise
    // The editor's own verbs.
    MenuPath,        // menu "<title>|<entry>": label the title, text the entry, as shown
    Toolbar,         // toolbar "<picture>": the toolbar button of that picture (text)
    Hover,           // hover "<picture>": the pointer over that toolbar button
    PointerPress,    // press <x> <y> [left|right]: client coordinates of the active sheet window
    PointerRelease,  // release <x> <y> [left|right]
    Activate,        // activate <n>: the sheet window of slot n becomes the active one
    WindowScroll,    // scroll <n> v|h ...: the scroll bar of sheet window n
    Popup,           // popup "<entry>"|cancel: the pop-up menu now showing
    Cell,            // cell <row> ["<text>"], row <n>: the grid now showing (cancel: no text)
    Clipboard,       // clipboard "<text>": another program puts the text on the clipboard
    Crash            // crash: the program ends at once, as a killed process would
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
  std::string path;      // file, drive directory (native), Windows-1252
  std::string label;     // type, choose: the label of the field or list ("" its only one)
  std::string text;      // click, type, choose: the text, Windows-1252
  bool byIndex = false;  // choose #k: number is the entry, from 1
  bool cancel = false;   // colour, font: the chooser is cancelled
  uint32_t colour = 0;   // colour, font: the records' decimal colour

  // Actions that change the world around the program rather than answer it: they take effect
  // wherever the program waits, a message box or a file chooser included.
  bool isEnvironment() const { return type == Type::Drive; }
};

// Whoever owns windows and controls takes the actions that need them. It returns false when the
// action has no target; the action is then traced as ignored.
using InputDelivery = std::function<bool(const InputAction&)>;

class Automation {
 public:
  // The input of one program run: it reads the run's clock, posts into its queue and traces.
  Automation(Clock& clock, EventQueue& events, Trace& trace)
      : m_clock(clock), m_events(events), m_trace(trace) {}
  Automation(const Automation&) = delete;
  Automation& operator=(const Automation&) = delete;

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
  // Sends an action taken by the caller through the deliveries (or traces it as ignored).
  void deliver(const InputAction& action);
  // Delivers the environment actions next in line once they are due (a box waiting for its
  // answer lets a drive be mapped first).
  void deliverEnvironmentActions();
  // Lets the clock reach the next action's due time, serving the window system meanwhile.
  void waitForNextDue();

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
  // The same for a delivery that a part of the platform installs once per run, the first time
  // it is needed; owner tells the parts apart.
  void addDeliveryOnce(const void* owner, InputDelivery delivery, bool first = false) {
    for (const void* installed : m_installed)
      if (installed == owner) return;
    m_installed.push_back(owner);
    addDelivery(std::move(delivery), first);
  }
  // Window that gets key presses: 0 (the program) until a window takes the focus.
  void setKeyWindow(int window) { m_keyWindow = window; }
  int keyWindow() const { return m_keyWindow; }

 private:
  bool deliverDefault(const InputAction& action);

  std::vector<InputAction> m_actions;
  size_t m_next = 0;
  int64_t m_lastDelivery = 0;
  bool m_active = false;
  int m_keyWindow = 0;
  std::vector<InputDelivery> m_deliveries;
  std::vector<const void*> m_installed;
  Clock& m_clock;
  EventQueue& m_events;
  Trace& m_trace;
};

// Key names of the input file ("escape", "f5", "a") to key codes; 0 when unknown.
int keyCodeFromName(const std::string& name);

}  // namespace mobi::platform
