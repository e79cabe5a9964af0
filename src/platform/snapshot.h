#pragma once
// Snapshots of an automated run (--snapshot DIR): each time the program starts to block for the
// user, the picture a person would see of the presentation window's client area, controls
// included (of the picture viewer while it is open), goes to DIR/0001.png, DIR/0002.png, ...

#include <string>

class QWidget;

namespace mobi::platform {

// Writes the next snapshot when a snapshot directory is set and a window to take is open.
// Returns the file written (empty when none).
std::string writeSnapshot();
// The same for one window or dialog of the program's own (the editor's frame, a dialog).
std::string writeSnapshotOf(QWidget& widget);

// Tests name the directory here; otherwise it is the one given with --snapshot.
void setSnapshotDirectory(const std::string& nativeDir);

// Makes message boxes write a snapshot before they show. Called when a window opens.
void installSnapshotHook();

}  // namespace mobi::platform
