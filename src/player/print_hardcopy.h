#pragma once
// Where a hard copy puts the window's picture on the page, in printer pixels.

namespace mobi::player {

struct HardcopyPlacement {
  int x = 0;  // negative when the picture is larger than the page
  int y = 0;
  int width = 0;  // 0 x 0: the picture is copied unscaled
  int height = 0;
};

// W x H is the window's client size, sx and sy the screen's pixels per inch, pw x ph the page in
// pixels and px, py the printer's pixels per inch.
HardcopyPlacement placeHardcopy(int W, int H, int sx, int sy, int pw, int ph, int px, int py);

}  // namespace mobi::player
