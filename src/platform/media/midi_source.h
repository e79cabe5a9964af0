#pragma once
// MIDI sound: our own sequencer feeds the events of a song to a FluidSynth synthesizer at the
// exact sample they are due, so that the sound can start anywhere and render with or without a
// sound output.

#include <memory>
#include <string>

#include "platform/media/audio_source.h"
#include "platform/media/midi_song.h"

typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_hashtable_t fluid_settings_t;

namespace mobi::platform {

// One synthesizer with the General MIDI soundfont loaded; loading takes a while, so the service
// keeps it for later songs.
class MidiSynth {
 public:
  // Null when the soundfont cannot be found or loaded.
  static std::unique_ptr<MidiSynth> create(const std::string& soundFontSetting);
  ~MidiSynth();
  fluid_synth_t* synth() const { return m_synth; }
  // The soundfont the setting names, MOBI_SOUNDFONT or the usual places; empty when none exists.
  static std::string findSoundFont(const std::string& setting);

 private:
  MidiSynth() = default;
  fluid_settings_t* m_settings = nullptr;
  fluid_synth_t* m_synth = nullptr;
};

class MidiSource : public AudioSource {
 public:
  MidiSource(MidiSynth* synth, MidiSong song);
  int read(int16_t* out, int frames) override;
  void seekMs(int64_t ms) override;
  int64_t lengthMs() const { return m_song.lengthMs; }

 private:
  int64_t eventFrame(size_t i) const;
  void send(const MidiEvent& e, bool notes);

  MidiSynth* m_synth;
  MidiSong m_song;
  size_t m_next = 0;
  int64_t m_frame = 0;
  int64_t m_endFrame = 0;
};

}  // namespace mobi::platform
