#pragma once
// The tables a run of the interpreter creates and releases, with their fixed sizes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace mobi::player {

inline constexpr int kPictureSlots = 301;
inline constexpr int kPaintBlocks = 100;
inline constexpr int kControlIds = 1000;
inline constexpr int kMenuEntries = 251;

struct ActionField {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// An id range of action fields; (998, 0) is empty.
struct IdRange {
  int low = 998, high = 0;
  bool empty() const { return low > high; }
  void widen(int id) {
    low = std::min(low, id);
    high = std::max(high, id);
  }
};

struct PaintBlock {
  double start = 0, end = 0;
};

class RunTables {
 public:
  void reset();

  // Picture slots hold 16-bit picture handles; 0 is empty.
  std::array<int, kPictureSlots> pictures{};
  std::array<PaintBlock, kPaintBlocks> paintBlocks{};
  std::array<std::string, kControlIds> controls;
  std::array<ActionField, kControlIds> actionFields{};
  IdRange mainRange, subRange;
  std::array<std::string, kMenuEntries> menu;
  std::string indexName;
};

}  // namespace mobi::player
