/*
 * Holds the run's tables, which grow on demand: the writing accessors enlarge a table up to the
 * index asked for, while the reading ones leave it alone and give an empty value beyond its end.
 */
#include "player/run_tables.h"

namespace mobi::player {

void RunTables::reset() {
  pictures.clear();
  paintBlocks.fill({});
  controls.clear();
  actionFields.clear();
  mainRange = {};
  subRange = {};
  for (auto& m : menu) m.clear();
  indexName.clear();
}

// Growing can move the entries, so a reference holds only until a higher slot is asked for.
int& RunTables::picture(int slot) {
  if (static_cast<size_t>(slot) >= pictures.size()) pictures.resize(static_cast<size_t>(slot) + 1);
  return pictures[static_cast<size_t>(slot)];
}

int RunTables::pictureAt(int slot) const {
  // A negative slot becomes a huge number in the cast and so reads as empty.
  return static_cast<size_t>(slot) < pictures.size() ? pictures[static_cast<size_t>(slot)] : 0;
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
  // Called for its growth: control() enlarges both tables together.
  control(id);
  return actionFields[static_cast<size_t>(id)];
}

const ActionField& RunTables::actionFieldAt(int id) const {
  static const ActionField none;
  return static_cast<size_t>(id) < actionFields.size() ? actionFields[static_cast<size_t>(id)]
                                                       : none;
}

}  // namespace mobi::player
