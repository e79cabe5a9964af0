#pragma once
// Platform-private, for programs whose screen is not a presentation window: the picture the
// snapshots of an automated run take instead.

#include <QImage>
#include <functional>

namespace mobi::platform {

// nullptr (the default) takes the presentation window or the picture viewer.
void setSnapshotPicture(std::function<QImage()> picture);

}  // namespace mobi::platform
