#include "player/run_tables.h"

namespace mobi::player {

void RunTables::reset() {
  pictures.fill(0);
  paintBlocks.fill({});
  for (auto& c : controls) c.clear();
  actionFields.fill({});
  mainRange = {};
  subRange = {};
  for (auto& m : menu) m.clear();
  indexName.clear();
}

}  // namespace mobi::player
