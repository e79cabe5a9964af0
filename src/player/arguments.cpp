/*
 * Converts argument slots to the type a handler asks for, after checking the request against the
 * command's type letters in debug builds.
 */
#include "player/arguments.h"

#include <cassert>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "player/run_tables.h"

namespace mobi::player {

void Arguments::expect([[maybe_unused]] int i, [[maybe_unused]] char letter) const {
  // Without type letters nothing is checked; "?" allows any read.
  assert(m_types.empty() || (i >= 0 && static_cast<size_t>(i) < m_types.size() &&
                             (m_types[i] == letter || m_types[i] == '?')));
}

int16_t Arguments::n(int i) const {
  expect(i, 'n');
  return argInt16(m_list[i]);
}

int32_t Arguments::nL(int i) const {
  expect(i, 'L');
  return argInt32(m_list[i]);
}

double Arguments::r(int i) const {
  expect(i, 'r');
  return parseNumber(m_list[i]);
}

const std::string& Arguments::s(int i) const {
  expect(i, 's');
  return m_list[i];
}

std::string Arguments::t(int i) const {
  expect(i, 't');
  return trimmed(m_list[i]);
}

int Arguments::p(int i) const {
  expect(i, 'p');
  int slot = argInt16(m_list[i]);
  // The number comes from the script, so it is tested before it indexes the picture table.
  if (slot < 0 || slot >= kPictureSlots) throw CommandFailure{};
  return m_tables.pictureAt(slot);
}

}  // namespace mobi::player
