#include "player/arguments.h"

#include "common/cp1252.h"
#include "common/numbers.h"
#include "player/run_tables.h"

namespace mobi::player {

int16_t Arguments::n(int i) const { return argInt16(m_list[i]); }
int32_t Arguments::nL(int i) const { return argInt32(m_list[i]); }
double Arguments::r(int i) const { return parseNumber(m_list[i]); }
std::string Arguments::t(int i) const { return trimmed(m_list[i]); }

int Arguments::p(int i) const {
  int slot = n(i);
  if (slot < 0 || slot >= kPictureSlots) throw CommandFailure{};
  return m_tables.pictures[static_cast<size_t>(slot)];
}

}  // namespace mobi::player
