#pragma once
// Windows by number: the presentation window 30, the picture viewer 29, the sub-window 28 and the
// windows the editor owns. The window layer registers each window here while it exists; controls,
// menus, media and automation find their windows through it.

namespace mobi::platform {

inline constexpr int kPresentationWindow = 30;
inline constexpr int kViewerWindow = 29;
inline constexpr int kSubWindow = 28;

bool windowExists(int number);

}  // namespace mobi::platform
