/*
 * Turns the bytes of a MIDI file into one list of channel events timed in microseconds.
 * parseMidiFile unwraps a RIFF container if there is one, checks the header and lets readTrack
 * append the events of each track to one shared vector under a running order number. The merged
 * list is sorted by tick, and one pass then converts ticks to time. The merge has to come first,
 * since a tempo change in one track alters the timing of the others.
 */
#include "platform/media/midi_song.h"

#include <algorithm>

namespace mobi::platform {

namespace {

// Both limits bound memory and work for files that claim absurd sizes.
constexpr size_t kMaxEvents = 2'000'000;
constexpr int kMaxTracks = 1024;
// Songs end after a day at the latest, whatever a broken file says about its delta times.
constexpr double kMaxLengthUs = 24.0 * 3600 * 1e6;

// These readers check no bounds, so the caller must know that the bytes exist. The cast to uint8_t
// keeps a byte above 0x7F from being sign-extended over the higher bits.
uint32_t be32(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
         uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}
uint16_t be16(std::string_view b, size_t at) {
  return uint16_t(uint8_t(b[at]) << 8 | uint8_t(b[at + 1]));
}
uint32_t le32(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

// Status 0 can mark a tempo change because channel events have the top bit of their status set.
struct RawEvent {
  uint64_t tick;
  uint32_t order;
  uint8_t status, data1, data2;
  uint32_t tempo;  // for tempo changes (status 0): microseconds per quarter note
};

// Seven bits per byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives 1
// * 128 + 72 = 200. A fourth byte that still asks for more counts as an error.
bool readVarLen(std::string_view b, size_t& pos, size_t end, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (pos >= end) return false;
    uint8_t c = uint8_t(b[pos++]);
    value = (value << 7) | (c & 0x7F);
    if (!(c & 0x80)) return true;
  }
  return false;
}

// Reads one track; returns the tick of its end.
uint64_t readTrack(std::string_view b, size_t pos, size_t end, std::vector<RawEvent>& out,
                   uint32_t& order) {
  uint64_t tick = 0;
  uint8_t running = 0;
  while (pos < end && out.size() < kMaxEvents) {
    uint32_t delta = 0;
    if (!readVarLen(b, pos, end, delta)) break;
    // The cap keeps ticks far from overflow and small enough to be exact in a double.
    tick = std::min<uint64_t>(tick + delta, uint64_t(1) << 40);
    if (pos >= end) break;
    uint8_t status = uint8_t(b[pos]);
    if (status & 0x80) {
      ++pos;
    } else {
      if (!running) break;  // data without a status: the rest is garbage
      // The byte just read is already the first data byte, so pos stays where it is.
      status = running;
    }
    if (status < 0xF0) {
      running = status;
      int need = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      if (pos + size_t(need) > end) break;
      // The mask guarantees 0 to 127 even in broken files; MidiSource::seekMs indexes a table with
      // data1.
      uint8_t d1 = uint8_t(b[pos]) & 0x7F;
      uint8_t d2 = need == 2 ? uint8_t(b[pos + 1]) & 0x7F : 0;
      pos += size_t(need);
      out.push_back(RawEvent{tick, order++, status, d1, d2, 0});
    } else if (status == 0xF0 || status == 0xF7) {
      running = 0;
      uint32_t len = 0;
      if (!readVarLen(b, pos, end, len) || len > end - pos) break;
      pos += len;
    } else if (status == 0xFF) {
      running = 0;
      if (pos >= end) break;
      uint8_t type = uint8_t(b[pos++]);
      uint32_t len = 0;
      if (!readVarLen(b, pos, end, len) || len > end - pos) break;
      // The bytes 07 A1 20 mean 500000 microseconds per quarter note, or 120 beats a minute. A
      // tempo of 0 is dropped because all later ticks would fall on the same instant.
      if (type == 0x51 && len == 3) {
        uint32_t tempo = uint32_t(uint8_t(b[pos])) << 16 | uint32_t(uint8_t(b[pos + 1])) << 8 |
                         uint32_t(uint8_t(b[pos + 2]));
        if (tempo > 0) out.push_back(RawEvent{tick, order++, 0, 0, 0, tempo});
      }
      pos += len;
      // The delta before the end mark is already in tick, so silence at the end of a track counts
      // toward the length.
      if (type == 0x2F) break;
    } else {
      break;  // system real-time or undefined bytes have no place in a file
    }
  }
  return tick;
}

}  // namespace

std::optional<MidiSong> parseMidiFile(std::string_view b) {
  // The RIFF form wraps the standard file in its "data" chunk.
  if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "RMID") {
    size_t pos = 12;
    std::string_view inner;
    while (pos + 8 <= b.size()) {
      uint32_t len = le32(b, pos + 4);
      size_t body = pos + 8;
      size_t avail = std::min<size_t>(len, b.size() - body);
      if (b.substr(pos, 4) == "data") {
        inner = b.substr(body, avail);
        break;
      }
      // RIFF chunks are padded to an even length. The step may land past the end, which the loop
      // condition catches.
      pos = body + avail + (len & 1);
    }
    if (inner.empty()) return std::nullopt;
    b = inner;
  }
  if (b.size() < 14 || b.substr(0, 4) != "MThd") return std::nullopt;
  uint32_t headerLen = be32(b, 4);
  if (headerLen < 6 || headerLen > b.size() - 8) return std::nullopt;
  uint16_t division = be16(b, 12);
  if (division == 0) return std::nullopt;

  std::vector<RawEvent> raw;
  uint32_t order = 0;
  uint64_t endTick = 0;
  size_t pos = 8 + headerLen;
  int tracks = 0;
  while (pos + 8 <= b.size() && tracks < kMaxTracks && raw.size() < kMaxEvents) {
    uint32_t len = be32(b, pos + 4);
    size_t body = pos + 8;
    size_t end = body + std::min<size_t>(len, b.size() - body);
    if (b.substr(pos, 4) == "MTrk") {
      endTick = std::max(endTick, readTrack(b, body, end, raw, order));
      ++tracks;
    }
    pos = end;
  }
  // Within one tick the order number keeps the reading order, so a program change written before a
  // note stays before it.
  std::stable_sort(raw.begin(), raw.end(), [](const RawEvent& a, const RawEvent& c) {
    return a.tick < c.tick || (a.tick == c.tick && a.order < c.order);
  });

  // Ticks to microseconds, following the tempo changes of all tracks.
  double usPerTick;
  bool smpte = division & 0x8000;
  if (smpte) {
    // The high byte is a negative frame rate: 0xE728 gives 25 frames of 40 ticks, so 1000
    // microseconds per tick. Tempo events do not change this.
    int fps = -int8_t(division >> 8);
    int perFrame = division & 0xFF;
    if (fps <= 0 || perFrame == 0) return std::nullopt;
    usPerTick = 1e6 / (double(fps == 29 ? 29.97 : fps) * perFrame);
  } else {
    // 120 beats a minute hold until the first tempo event.
    usPerTick = 500000.0 / division;
  }
  MidiSong song;
  song.events.reserve(raw.size());
  uint64_t lastTick = 0;
  double lastUs = 0;
  for (const RawEvent& e : raw) {
    // The time since the last event uses the old tempo; a tempo event changes usPerTick only after
    // its own time is fixed.
    double us = lastUs + double(e.tick - lastTick) * usPerTick;
    if (us > kMaxLengthUs) break;
    lastTick = e.tick;
    lastUs = us;
    if (e.status == 0) {
      if (!smpte) usPerTick = double(e.tempo) / division;
      continue;
    }
    song.events.push_back(MidiEvent{int64_t(us), e.status, e.data1, e.data2});
  }
  double endUs = lastUs + double(endTick >= lastTick ? endTick - lastTick : 0) * usPerTick;
  song.lengthMs = int64_t(std::min(endUs, kMaxLengthUs) / 1000.0);
  return song;
}

}  // namespace mobi::platform
