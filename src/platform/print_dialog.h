#pragma once
// The progress dialog "Drucken" that a print form shows while it prints: a text, the number of
// the page being rendered, a group box and the cancel button "&Abbruch". It is modeless; a click
// on its button arrives in the event queue as a command event of button 103 of the dialog's own
// window number, where the renderer's polls find it. An input file reaches the button with
// "click 103" while the dialog is open.
//
// This header is free of Qt; the player includes it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/events.h"

namespace mobi::platform {

// The window number the dialog's events carry.
inline constexpr int kPrintProgressWindow = 32;
inline constexpr int kPrintProgressText = 100;
inline constexpr int kPrintProgressCounter = 101;
inline constexpr int kPrintProgressGroup = 102;
inline constexpr int kPrintCancelButton = 103;

class PrintProgressDialog {
 public:
  // Creates the dialog, hidden, over the presentation window when there is one.
  PrintProgressDialog();
  // Closes the dialog.
  ~PrintProgressDialog();
  PrintProgressDialog(const PrintProgressDialog&) = delete;
  PrintProgressDialog& operator=(const PrintProgressDialog&) = delete;

  void show();
  void focusCancelButton();
  // Shows a page count in control 101.
  void setCounter(int32_t pages);
  // Makes the dialog the active window again.
  void activate();

  // The caption of a control (Windows-1252), for tests; empty for unknown ids.
  std::string controlText(int id) const;
  // The geometry of a control in pixels of the dialog's client area, for tests.
  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Geometry controlGeometry(int id) const;
  Geometry dialogGeometry() const;
  bool isVisible() const;

  // Whether a progress dialog exists now.
  static bool isOpen();

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
};

// Whether an event is a click on the progress dialog's button "&Abbruch".
bool isPrintCancelClick(const Event& event);

}  // namespace mobi::platform
