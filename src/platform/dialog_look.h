#pragma once
// What every dialog of the programs has in common on screen: a title bar with only its close
// box, a size the author cannot change, the program's dialog font, and a Tab order that reads
// the dialog top to bottom. runDialog() gives a dialog all of it before it shows.

#include <string_view>

class QDialog;
class QWidget;

namespace mobi::platform {

// A title bar with its close box: nothing to minimise or maximise.
void setDialogFrame(QWidget& dialog);

// The program's dialog font; dialogs and message boxes without a font of their own take it.
// Until a program names one they keep the platform's.
void setDialogFont(std::string_view face, int pixelSize);
void applyDialogFont(QWidget& dialog);

// The dialog keeps the size its layout asks for (or the size it was given): window managers
// that show a resize edge and a maximise button for every window that may change its size
// (openbox) then show neither.
void fixDialogSize(QDialog& dialog);

// The Tab order of the window's controls from where they stand: top to bottom, left to right
// within a row (a row is as high as the topmost control that starts it, so the buttons beside a
// list follow the list). A dialog that replaces its controls while it is open calls it again.
void orderTabsByPosition(QWidget& window);

}  // namespace mobi::platform
