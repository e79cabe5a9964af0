#pragma once
// Platform-private, for programs whose screen is not a presentation window: the picture the
// snapshots of an automated run take instead.

#include <QImage>
#include <functional>

namespace mobi::platform {

// Every snapshot, of a dialog too, takes this picture; nullptr (the default) takes the
// presentation window, the picture viewer or the dialog.
void setSnapshotPicture(std::function<QImage()> picture);

}  // namespace mobi::platform
