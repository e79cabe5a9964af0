#pragma once
// The tables a run of the interpreter creates and releases, with their fixed sizes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mobi::player {

// The compiler numbers the pictures of graphic buttons and the controls across the whole
// presentation, so a large one needs more than the 301 picture slots and the 1000 control ids of
// old: the tables take every slot a 16-bit slot argument names and every id a control can have
// on the window system. Scripts that fitted the old sizes run the same.
inline constexpr int kPictureSlots = 32768;
inline constexpr int kPaintBlocks = 100;
inline constexpr int kControlIds = 65536;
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

  // Picture slots 0 to kPictureSlots - 1 hold 16-bit picture handles; 0 is empty. The table
  // grows to the highest slot loaded, as the control table does, so that a run starts and ends
  // without touching thirty-two thousand empty slots.
  int& picture(int slot);
  int pictureAt(int slot) const;
  std::vector<int> pictures;
  std::array<PaintBlock, kPaintBlocks> paintBlocks{};
  // The control table and the action fields, ids 0 to kControlIds - 1. They grow to the highest
  // id made, so that a run starts without making sixty-five thousand empty entries; an id never
  // made reads as empty.
  std::string& control(int id);
  const std::string& controlAt(int id) const;
  ActionField& actionField(int id);
  const ActionField& actionFieldAt(int id) const;
  std::vector<std::string> controls;
  std::vector<ActionField> actionFields;
  IdRange mainRange, subRange;
  std::array<std::string, kMenuEntries> menu;
  std::string indexName;
};

}  // namespace mobi::player
