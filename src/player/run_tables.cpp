#include "player/run_tables.h"

namespace mobi::player {

void RunTables::reset() {
  std::fill(pictures.begin(), pictures.end(), 0);
  paintBlocks.fill({});
  controls.clear();
  actionFields.clear();
  mainRange = {};
  subRange = {};
  for (auto& m : menu) m.clear();
  indexName.clear();
}

std::string& RunTables::control(int id) {
  if (static_cast<size_t>(id) >= controls.size()) {
    controls.resize(static_cast<size_t>(id) + 1);
    actionFields.resize(static_cast<size_t>(id) + 1);
  }
  return controls[static_cast<size_t>(id)];
}

const std::string& RunTables::controlAt(int id) const {
  static const std::string none;
  return static_cast<size_t>(id) < controls.size() ? controls[static_cast<size_t>(id)] : none;
}

ActionField& RunTables::actionField(int id) {
  control(id);
  return actionFields[static_cast<size_t>(id)];
}

const ActionField& RunTables::actionFieldAt(int id) const {
  static const ActionField none;
  return static_cast<size_t>(id) < actionFields.size() ? actionFields[static_cast<size_t>(id)]
                                                       : none;
}

}  // namespace mobi::player
