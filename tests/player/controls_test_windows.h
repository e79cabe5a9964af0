#pragma once
// Windows 30 and 28 for the tests of controls, menus and the event loop, as the window layer
// registers them: plain widgets, a menu bar hook, and the input file's mouse actions turned into
// mouse records as the window layer posts them (x and y in window 30's client area, window 28
// inside the sub-window).

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/controls_pointer.h"
#include "platform/events.h"
#include "platform/menu_bar.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"
#include "support/test_context.h"

namespace mobi::test {

class ControlTestWindows {
 public:
  ControlTestWindows() {
    m_main.setGeometry(0, 0, 640, 480);
    m_sub = new QWidget(&m_main);
    m_sub->setGeometry(300, 200, 200, 150);
    m_main.show();
    QApplication::setActiveWindow(&m_main);
    platform::registerWindow(platform::kPresentationWindow, {&m_main, &m_main, setMenuBar});
    platform::registerWindow(platform::kSubWindow, {m_sub, m_sub, nullptr});
    platform::setPointerPosition(platform::kPresentationWindow, {0, 0});
    current() = this;
    mobi::test::context().automation().addDelivery(deliverMouse);
  }
  ~ControlTestWindows() {
    platform::removeMenuBar(platform::kPresentationWindow);
    platform::destroyControls(platform::kPresentationWindow);
    platform::destroyControls(platform::kSubWindow);
    platform::unregisterWindow(platform::kPresentationWindow);
    platform::unregisterWindow(platform::kSubWindow);
    current() = nullptr;
  }

  QWidget& main() { return m_main; }
  QWidget* sub() { return m_sub; }
  QMenuBar* menuBar() const { return m_bar; }

 private:
  static ControlTestWindows*& current() {
    static ControlTestWindows* windows = nullptr;
    return windows;
  }
  static void setMenuBar(int, QMenuBar* bar) {
    if (current()) current()->m_bar = bar;
  }
  static bool deliverMouse(const platform::InputAction& a) {
    if (!current() || a.type != platform::InputAction::Type::Mouse) return false;
    platform::Event e;
    e.window = current()->m_sub->geometry().contains(a.first, a.second)
                   ? platform::kSubWindow
                   : platform::kPresentationWindow;
    e.x = a.first;
    e.y = a.second;
    e.kind = platform::EventKind::MouseDown;
    e.buttons = a.buttons;
    mobi::test::context().events().post(e);
    e.kind = platform::EventKind::MouseUp;
    e.buttons = 0;
    mobi::test::context().events().post(e);
    return true;
  }

  QWidget m_main;
  QWidget* m_sub = nullptr;
  QMenuBar* m_bar = nullptr;
};

}  // namespace mobi::test
