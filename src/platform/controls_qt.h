#pragma once
// Platform-private: the Qt side of the controls, shared by the controls, their automation and
// the menu bar. Only code in src/platform includes this header.

#include <QPoint>
#include <QWidget>

#include "platform/controls.h"

namespace mobi::platform {

// The first live control of the window with the id, or nullptr.
QWidget* findControl(int window, int id);
bool isControl(const QObject* object);
int controlIdOf(const QObject* control);
int controlWindowOf(const QObject* control);
ControlKind controlKindOf(const QObject* control);
// The control that the focus widget belongs to (a combo box for its inner parts), or nullptr.
QWidget* focusedControlWidget();

// Posts a Command record for the control.
void postNotification(const QWidget* control, int notification);
// Posts a mouse record with no button held at the control's centre: the mouse message that a
// click on a control would pass through the program's queue, so that a wait looks at the input
// focus again.
void postPointerNudge(const QWidget* control);
// The centre of the control in the coordinates of window 30's client area.
QPoint centreInPresentation(const QWidget* control);

// A new drawing of a window (see beginRedraw): the window's controls are kept, marked as left by
// the last drawing, for createControl to take over; the drop destroys those it did not take over
// and gives the lists taken over exactly the entries the new drawing added.
void keepControlsForRedraw(int window);
void dropControlsNotRedrawn(int window);
// Whether a new drawing of the window runs, and the children it made or took over, in order.
bool redrawing(int window);
void noteRedrawn(int window, QWidget* child);

// Puts the entries that list and combo boxes were given meanwhile into them, for a picture of
// the windows taken before the window system does its work.
void settleControlEntries();

// Adds the automation deliveries of controls and menus once.
void installControlAutomation();

}  // namespace mobi::platform
