#pragma once
// A standard MIDI file (or its RIFF wrapper) read into one time-ordered list of channel events.
// The reader takes what it can from broken files: a track ends at the first byte it cannot
// make sense of, and the song keeps the events read before it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mobi::platform {

struct MidiEvent {
  int64_t timeUs = 0;
  uint8_t status = 0;  // 0x80 .. 0xEF, channel in the low nibble
  uint8_t data1 = 0;
  uint8_t data2 = 0;
};

struct MidiSong {
  std::vector<MidiEvent> events;  // ordered by time
  int64_t lengthMs = 0;           // up to the end of the longest track
};

// Empty when the bytes are no MIDI file at all (no header, no usable time division).
std::optional<MidiSong> parseMidiFile(std::string_view bytes);

}  // namespace mobi::platform
