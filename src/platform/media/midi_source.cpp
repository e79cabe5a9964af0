/*
 * Renders a parsed song to interleaved 16-bit stereo by stepping a FluidSynth synthesizer from
 * event to event. MidiSynth finds the soundfont and owns the synthesizer; MidiSource borrows it,
 * so the synth must outlive the source. A source keeps two cursors, m_next for the next event to
 * send and m_frame for the next sample frame to render: read moves them forward together and
 * seekMs rebuilds them by replaying the song from its start. Notes and controllers live in the
 * synthesizer itself, so two sources using the same one would disturb each other.
 */
#include "platform/media/midi_source.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/system_dirs.h"

namespace mobi::platform {

// A setting or environment variable that names no regular file ends the search with an empty
// result; there is no fallback to the later places.
std::string MidiSynth::findSoundFont(const std::string& setting) {
  std::error_code ec;
  auto usable = [&](const std::string& p) {
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
  };
  if (!setting.empty()) return usable(setting) ? setting : std::string();
  if (const char* env = std::getenv("MOBI_SOUNDFONT"); env && *env)
    return usable(env) ? std::string(env) : std::string();
  // A package carries its soundfont beside the player.
  std::vector<std::string> beside;
  // With the error code given, a directory that cannot be opened yields an empty range, not an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(programDirectory(), ec)) {
    std::string ext = entry.path().extension().string();
    if ((ext == ".sf2" || ext == ".SF2") && usable(entry.path().string()))
      beside.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting makes the choice repeatable.
  std::sort(beside.begin(), beside.end());
  if (!beside.empty()) return beside.front();
  for (const char* p :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2"}) {
    if (usable(p)) return p;
  }
  std::vector<std::string> found;
  for (const char* dir : {"/usr/share/sounds/sf2", "/usr/share/soundfonts"}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (entry.path().extension() == ".sf2" && usable(entry.path().string()))
        found.push_back(entry.path().string());
    }
  }
  std::sort(found.begin(), found.end());
  return found.empty() ? std::string() : found.front();
}

std::unique_ptr<MidiSynth> MidiSynth::create(const std::string& soundFontSetting) {
  // A static initializer runs once per program, here before the first synthesizer exists. A null
  // log function discards the messages of its level.
  static const bool quiet = [] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
      fluid_set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)quiet;
  std::string font = findSoundFont(soundFontSetting);
  if (font.empty()) return nullptr;
  // From here on an early return frees whatever was built so far, through the destructor.
  std::unique_ptr<MidiSynth> s(new MidiSynth);
  s->m_settings = new_fluid_settings();
  if (!s->m_settings) return nullptr;
  // Settings must be in place before the synthesizer is created from them. The rate has to equal
  // kMixRate because the frame arithmetic in MidiSource counts in it.
  fluid_settings_setnum(s->m_settings, "synth.sample-rate", kMixRate);
  // The default gain is meant for mixing many voices and sounds far too quiet on its own.
  fluid_settings_setnum(s->m_settings, "synth.gain", 0.6);
  s->m_synth = new_fluid_synth(s->m_settings);
  if (!s->m_synth) return nullptr;
  if (fluid_synth_sfload(s->m_synth, font.c_str(), 1) == FLUID_FAILED) return nullptr;
  return s;
}

MidiSynth::~MidiSynth() {
  // The synthesizer refers to its settings, so it goes first.
  if (m_synth) delete_fluid_synth(m_synth);
  if (m_settings) delete_fluid_settings(m_settings);
}

MidiSource::MidiSource(MidiSynth* synth, MidiSong song) : m_synth(synth), m_song(std::move(song)) {
  m_endFrame = m_song.lengthMs * kMixRate / 1000;
  // Clears notes, programs and controllers an earlier song may have left in the synthesizer.
  fluid_synth_system_reset(m_synth->synth());
}

// Computed from the absolute time, so rounding down never adds up over a song. At 44100 frames a
// second, 500000 microseconds is frame 22050.
int64_t MidiSource::eventFrame(size_t i) const {
  return m_song.events[i].timeUs * kMixRate / 1000000;
}

// With notes false, only the events that set channel state go through; seekMs uses this to catch
// up without striking anything.
void MidiSource::send(const MidiEvent& e, bool notes) {
  fluid_synth_t* s = m_synth->synth();
  int ch = e.status & 0x0F;
  switch (e.status & 0xF0) {
    case 0x80:
      if (notes) fluid_synth_noteoff(s, ch, e.data1);
      break;
    case 0x90:
      if (!notes) break;
      // A note-on with velocity 0 is MIDI's other way to write a note-off.
      if (e.data2 == 0)
        fluid_synth_noteoff(s, ch, e.data1);
      else
        fluid_synth_noteon(s, ch, e.data1, e.data2);
      break;
    case 0xA0:
      if (notes) fluid_synth_key_pressure(s, ch, e.data1, e.data2);
      break;
    case 0xB0: fluid_synth_cc(s, ch, e.data1, e.data2); break;
    case 0xC0: fluid_synth_program_change(s, ch, e.data1); break;
    case 0xD0: fluid_synth_channel_pressure(s, ch, e.data1); break;
    // The bend has 14 bits, low part first: data bytes 0 and 64 give 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(s, ch, e.data1 | (e.data2 << 7)); break;
  }
}

// Returns fewer frames than asked for only when the song ends, and 0 after that. Events due at the
// end frame are still sent.
int MidiSource::read(int16_t* out, int frames) {
  int done = 0;
  while (done < frames) {
    while (m_next < m_song.events.size() && eventFrame(m_next) <= m_frame)
      send(m_song.events[m_next++], true);
    if (m_frame >= m_endFrame) break;
    int64_t until = m_next < m_song.events.size() ? eventFrame(m_next) : m_endFrame;
    // Renders up to the next event, the end of the song or the end of the buffer, whichever is
    // nearest: at frame 22000 with an event at 22050, at most 50 frames.
    int chunk = int(std::clamp<int64_t>(std::min(until, m_endFrame) - m_frame, 1, frames - done));
    int16_t* p = out + size_t(done) * kMixChannels;
    // Left and right go to the same buffer, at offsets 0 and 1 with a step of 2.
    fluid_synth_write_s16(m_synth->synth(), chunk, p, 0, 2, p, 1, 2);
    done += chunk;
    m_frame += chunk;
  }
  return done;
}

void MidiSource::seekMs(int64_t ms) {
  fluid_synth_t* s = m_synth->synth();
  fluid_synth_system_reset(s);
  m_frame = std::clamp<int64_t>(ms * kMixRate / 1000, 0, m_endFrame);
  // Programs, controllers and pitch bends set before the new start still hold there, and so do
  // the notes struck before it and not yet released: "play from 1" must not lose the first chord.
  std::vector<uint8_t> held(16 * 128, 0);
  m_next = 0;
  // Events exactly at the new start are left for read, which sends them with their notes.
  while (m_next < m_song.events.size() && eventFrame(m_next) < m_frame) {
    const MidiEvent& e = m_song.events[m_next++];
    size_t key = size_t(e.status & 0x0F) * 128 + e.data1;
    if ((e.status & 0xF0) == 0x90 && e.data2 > 0)
      held[key] = e.data2;
    else if ((e.status & 0xF0) == 0x80 || (e.status & 0xF0) == 0x90)
      held[key] = 0;
    send(e, false);
  }
  // Struck only after the whole replay, so that the held notes sound with the programs and
  // controllers in force at the new start.
  for (size_t key = 0; key < held.size(); ++key)
    if (held[key]) fluid_synth_noteon(s, int(key / 128), int(key % 128), held[key]);
}

}  // namespace mobi::platform
