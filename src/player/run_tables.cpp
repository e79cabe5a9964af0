#include "player/run_tables.h"

namespace mobi::player {

void RunTables::reset() {
  std::fill(pictures.begin(), pictures.end(), 0);
  paintBlocks.fill({});
  for (auto& c : controls) c.clear();
  std::fill(actionFields.begin(), actionFields.end(), ActionField{});
  mainRange = {};
  subRange = {};
  for (auto& m : menu) m.clear();
  indexName.clear();
}

}  // namespace mobi::player
