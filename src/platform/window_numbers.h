#pragma once
// The numbers of the windows the programs open. Scripts, paint blocks, events and the automation
// all speak of windows by these numbers, so every layer takes them from here.

namespace mobi::platform {

// The lowest window whose paint block is replayed on a repaint request; the presentation window
// is the highest.
inline constexpr int kFirstPaintedWindow = 21;
inline constexpr int kSubWindow = 28;
// The picture viewer, and a video played in a window of its own: never both at once.
inline constexpr int kViewerWindow = 29;
inline constexpr int kPresentationWindow = 30;
// The editor's frame window.
inline constexpr int kFrameWindow = 31;

}  // namespace mobi::platform
