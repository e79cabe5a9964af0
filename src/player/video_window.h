#pragma once
// The window of a video played on its own (window 29): a top-level window with title bar, system
// menu and minimise box, placed at the mouse pointer but kept inside the presentation window's
// width and height, with the media control set along the bottom of its client area.

#include <string>

#include "platform/trace.h"
#include "platform/window_numbers.h"

namespace mobi::player {

inline constexpr int kVideoWindow = platform::kViewerWindow;
// What the window is higher than the video: title bar, border and the control row.
inline constexpr int kVideoWindowExtra = 42;

// Opens window 29 for a video of width x height and puts the media control set into it. The
// title is the file name part of path.
void openVideoWindow(platform::Trace& trace, const std::string& path, int width, int height);

}  // namespace mobi::player
