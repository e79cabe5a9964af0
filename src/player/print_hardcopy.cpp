#include "player/print_hardcopy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mobi::player {

namespace {

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

// The size rules of the hard copy: the picture as large as the page allows, in steps that keep
// its pixels whole where screen and printer both have square pixels.
HardcopyPlacement placeHardcopy(int W, int H, int sx, int sy, int pw, int ph, int px, int py) {
  HardcopyPlacement r;
  W = std::max(1, W);
  H = std::max(1, H);
  px = std::max(1, px);
  py = std::max(1, py);
  sx = std::max(1, sx);
  sy = std::max(1, sy);
  int64_t outW = 0, outH = 0;
  if (px != py || sx != sy) {
    int64_t a = (int64_t{pw} * 8) / px;
    int64_t b = (int64_t{ph} * 8) / py;
    auto roundDown = [](int64_t v, int size) {
      if (size % 80 == 0) return v - v % 80;
      if (size % 64 == 0) return v - v % 64;
      return v;
    };
    if (b > a) {
      outW = roundDown(pw, W);
      double product = std::trunc(double(outW) * H * py * sx / sy);
      outH = (static_cast<int64_t>(product) / px) / W;
    } else {
      outH = roundDown(ph, H);
      double product = std::trunc(double(outH) * W * px * sy / sx);
      outW = (static_cast<int64_t>(product) / py) / H;
    }
  } else {
    int64_t m = pw > ph ? ph / H : pw / W;
    outW = m * W;
    outH = m * H;
  }
  r.width = static_cast<int>(std::clamp<int64_t>(outW, INT32_MIN, INT32_MAX));
  r.height = static_cast<int>(std::clamp<int64_t>(outH, INT32_MIN, INT32_MAX));
  r.x = static_cast<int>(floorDiv(int64_t{pw} - outW, 2));
  r.y = static_cast<int>(floorDiv(int64_t{ph} - outH, 2));
  return r;
}

}  // namespace mobi::player
