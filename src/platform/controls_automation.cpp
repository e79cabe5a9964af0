// The input file's actions that need controls or menus: click, select, menu and keys for the
// control that has the focus. Each goes through the real widget, as the user's input would.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>

#include "platform/automation.h"
#include "platform/context_access.h"
#include "platform/controls_pointer.h"
#include "platform/controls_qt.h"
#include "platform/events.h"
#include "platform/keys_qt.h"
#include "platform/menu_bar.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {

// The windows whose controls the input reaches, the presentation window and its sub-window first.
constexpr int kSearchOrder[] = {kPresentationWindow, kSubWindow, 21, 22, 23, 24, 25, 26, 27, 29};

QWidget* controlAnywhere(int id) {
  for (int window : kSearchOrder)
    if (QWidget* w = findControl(window, id)) return w;
  return nullptr;
}

// Runs a later step of a user's action at the first moment the program takes window messages
// with no record waiting: one record at each point where the program takes input, as the old
// queue delivered the messages of one click one after another.
void atNextDeliveryPoint(QWidget* control, std::function<void()> step) {
  QPointer<QWidget> guard(control);
  QMetaObject::invokeMethod(
      control,
      [guard, step] {
        if (!guard) return;
        if (!detail::liveContext().events().empty()) {
          atNextDeliveryPoint(guard, step);
          return;
        }
        step();
      },
      Qt::QueuedConnection);
}

// Gives the control the focus; a combo or text box tells it, also while the window system
// delivers no focus change (a window that is not active).
void focus(QWidget* control) {
  bool had = control->hasFocus();
  control->setFocus(Qt::MouseFocusReason);
  ControlKind kind = controlKindOf(control);
  if (!had && !control->hasFocus() &&
      (kind == ControlKind::ComboBox || kind == ControlKind::TextBox))
    postNotification(control, kNotifyFocus);
}

bool click(int id) {
  QWidget* w = controlAnywhere(id);
  if (!w) return false;
  if (!w->isEnabled()) return true;  // a greyed control takes no click
  switch (controlKindOf(w)) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PictureButton:
      focus(w);
      // Pressed and released: the button's own click toggles check boxes and notifies.
      static_cast<QAbstractButton*>(w)->click();
      break;
    case ControlKind::ListBox:
      focus(w);
      postPointerNudge(w);
      break;
    case ControlKind::ComboBox:
      focus(w);
      atNextDeliveryPoint(w, [w] { postNotification(w, kNotifyDropDown); });
      break;
    case ControlKind::TextBox: focus(w); break;
    case ControlKind::ScrollBar: break;  // a scroll bar is moved with `slider`
  }
  return true;
}

// Moves a scroll bar control as the user would: a click on an arrow or beside the thumb, or
// the thumb dragged and released at a position (held within the range, as the bar holds it).
bool slide(const InputAction& a) {
  QWidget* w = controlAnywhere(a.number);
  if (!w || controlKindOf(w) != ControlKind::ScrollBar) return false;
  if (!w->isEnabled()) return true;
  auto* bar = static_cast<QScrollBar*>(w);
  switch (a.scroll) {
    case ScrollAction::LineUp: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case ScrollAction::LineDown: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case ScrollAction::PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case ScrollAction::PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case ScrollAction::Thumb:
      bar->setSliderDown(true);
      bar->setSliderPosition(a.thumb);
      bar->setSliderDown(false);
      break;
  }
  return true;
}

bool select(int id, int entry) {
  QWidget* w = controlAnywhere(id);
  if (!w) return false;
  ControlKind kind = controlKindOf(w);
  if (kind == ControlKind::ListBox) {
    auto* list = static_cast<QListWidget*>(w);
    if (entry < 0 || entry >= list->count()) return false;
    if (!w->isEnabled()) return true;
    focus(w);
    list->setCurrentRow(entry);
    postPointerNudge(w);
    return true;
  }
  if (kind == ControlKind::ComboBox) {
    auto* combo = static_cast<QComboBox*>(w);
    if (entry < 0 || entry >= combo->count()) return false;
    if (!w->isEnabled()) return true;
    // The focus, the opening of the list and the choice each reach the program on their own.
    focus(w);
    atNextDeliveryPoint(w, [combo, entry] {
      postNotification(combo, kNotifyDropDown);
      atNextDeliveryPoint(combo, [combo, entry] {
        combo->setCurrentIndex(entry);
        postNotification(combo, kNotifySelectionChange);
      });
    });
    return true;
  }
  return false;
}

bool chooseMenu(int item) {
  for (int window : kSearchOrder)
    if (menuItemExists(window, item)) return chooseMenuItem(window, item);
  return false;
}

// A key goes to the control that has the focus, which passes it on into the queue.
bool keyToFocusedControl(int code) {
  QWidget* w = focusedControlWidget();
  int qtKey = qtKeyFromCode(code);
  if (!w || !qtKey) return false;
  QString text;
  if (code == ' ' || (code >= '0' && code <= '9')) text = QChar(code);
  if (code >= 'A' && code <= 'Z') text = QChar(code - 'A' + 'a');
  if (code == '\r') text = QStringLiteral("\r");
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
  return true;
}

// Presses or releases the left button over the middle of a control, as the window system would.
bool sendButton(int id, bool press) {
  QWidget* w = controlAnywhere(id);
  if (!w) return false;
  if (!w->isEnabled()) return true;
  QPointF centre(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, centre,
                    w->mapToGlobal(centre), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
  if (press) focus(w);
  QCoreApplication::sendEvent(w, &event);
  return true;
}

// A click at client coordinates of window 30 that lands on a control goes to the control.
bool mouseOnControl(const InputAction& a) {
  const RegisteredWindow* main = registeredWindow(kPresentationWindow);
  if (!main || !main->client || a.buttons != kLeftButton) return false;
  QWidget* hit = main->client->childAt(a.first, a.second);
  while (hit && hit != main->client && !isControl(hit)) hit = hit->parentWidget();
  if (!hit || hit == main->client) return false;
  int id = controlIdOf(hit);
  switch (controlKindOf(hit)) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PictureButton: return sendButton(id, true) && sendButton(id, false);
    default: return click(id);
  }
}

bool deliver(const InputAction& a) {
  switch (a.type) {
    case InputAction::Type::Click: return click(a.number);
    case InputAction::Type::Press: return sendButton(a.number, true);
    case InputAction::Type::Release: return sendButton(a.number, false);
    case InputAction::Type::Mouse: return mouseOnControl(a);
    case InputAction::Type::Move: {
      setPointerPosition(kPresentationWindow, Point{a.first, a.second});
      return false;  // the window layer posts the movement
    }
    case InputAction::Type::Select: return select(a.number, a.second);
    case InputAction::Type::Menu: return chooseMenu(a.number);
    case InputAction::Type::Key: return keyToFocusedControl(a.number);
    case InputAction::Type::Slider: return slide(a);
    default: return false;
  }
}

// Tells this delivery apart from the others a run installs once.
const char kControlDeliveries = 0;

}  // namespace

void installControlAutomation() {
  detail::liveContext().automation().addDeliveryOnce(&kControlDeliveries, deliver, true);
}

}  // namespace mobi::platform
