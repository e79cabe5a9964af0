/*
 * Keeps an open-addressed hash table that leads from a name to the first record containing it.
 * assign() fills it and find() walks it with the same hash and the same step to the next slot.
 * Slots hold positions in the joined lines rather than characters, so both calls need the same
 * joined text.
 */
#include "player/label_names.h"

#include <cstring>

namespace mobi::player {

void LabelNames::clear() {
  m_slots.clear();
  m_mask = 0;
}

uint32_t LabelNames::hashOf(std::string_view text) {
  // FNV-1a, with the high bits folded in: numbered names differ in their last bytes only.
  uint64_t h = 1469598103934665603ULL;
  // The cast keeps bytes from 0x80 up from being sign-extended into the high bits.
  for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ULL;
  return static_cast<uint32_t>(h >> 32);
}

void LabelNames::assign(const std::vector<Name>& names, std::string_view joined) {
  clear();
  if (names.empty()) return;
  // At most half full, so that a probe ends after a slot or two.
  size_t size = 16;
  while (size < names.size() * 2) size *= 2;
  m_slots.assign(size, Slot{0, 0, 0, kEmpty, 0, 0});
  // The size is a power of two, so masking wraps a probe: 9 names give 32 slots and mask 31, and
  // slot 31 is followed by slot 0.
  m_mask = static_cast<uint32_t>(size - 1);
  for (const Name& name : names) {
    std::string_view text = joined.substr(name.begin, name.length);
    const uint32_t hash = hashOf(text);
    for (uint32_t i = hash & m_mask;; i = (i + 1) & m_mask) {
      Slot& slot = m_slots[i];
      if (slot.firstRecord == kEmpty) {
        slot = {hash, name.begin, name.length, name.firstRecord, name.offset, name.own};
        break;
      }
      if (slot.hash == hash && slot.length == name.length &&
          std::memcmp(joined.data() + slot.begin, text.data(), text.size()) == 0)
        break;
    }
  }
}

std::optional<LabelNames::Hit> LabelNames::find(std::string_view text, std::string_view joined,
                                                std::string_view script) const {
  if (m_slots.empty()) return std::nullopt;
  const uint32_t hash = hashOf(text);
  for (uint32_t i = hash & m_mask;; i = (i + 1) & m_mask) {
    const Slot& slot = m_slots[i];
    // Names are never removed singly, so a free slot proves the name absent.
    if (slot.firstRecord == kEmpty) return std::nullopt;
    if (slot.hash != hash || slot.length != text.size()) continue;
    if (slot.offset > 0 && static_cast<size_t>(slot.offset) <= script.size())
      __builtin_prefetch(script.data() + slot.offset - 1);
    // The name begins just after its bracket: for "[AB]" at 0, begin 1 and length 2 give substr(0,
    // 4), the whole line.
    if (std::memcmp(joined.data() + slot.begin, text.data(), text.size()) == 0)
      return Hit{slot.firstRecord, slot.offset,
                 slot.own ? joined.substr(slot.begin - 1, slot.length + 2) : std::string_view()};
  }
}

}  // namespace mobi::player
