#pragma once
// The sound output: one SDL audio device for all sounds of the service, whose callback mixes the
// playing channels. Without a device (none on the machine, or virtual time) the channels are
// rendered on demand, as far as the program's clock says they have played, and discarded; the
// statistics then count the same samples a device would have received.

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/media/audio_source.h"
#include "platform/media/media_service.h"

namespace mobi::platform {

// One device's sound as the mixer sees it. Guarded by the mixer's lock.
struct AudioChannel {
  std::unique_ptr<AudioSource> source;
  bool outputDriven = false;  // consumed by the output's callback, else rendered on demand
  bool playing = false;
  bool ended = false;
  int64_t startMs = 0;        // media time of frame 0 of framesOut
  uint64_t framesOut = 0;     // frames delivered since startMs
  uint64_t framesBefore = 0;  // framesOut before the last callback, for interpolation
};

class AudioMixer {
 public:
  AudioMixer() = default;
  ~AudioMixer();

  // Opens the sound output once; false (and silent for good) when there is none.
  bool openOutput();
  bool hasOutput() const { return m_device != 0; }
  void closeOutput();

  std::shared_ptr<AudioChannel> attach(std::unique_ptr<AudioSource> source, bool outputDriven);
  void detach(const std::shared_ptr<AudioChannel>& channel);

  void setPlaying(AudioChannel& channel, bool playing);
  void seek(AudioChannel& channel, int64_t ms);
  // The media time the listener hears now (with an output) or has been rendered (without).
  int64_t playedMs(AudioChannel& channel);
  bool ended(AudioChannel& channel);
  // Without an output: renders the channel up to `ms` of media time.
  void renderTo(AudioChannel& channel, int64_t ms);

  MediaMixerStats stats() const;

 private:
  static void callback(void* self, Uint8* stream, int len);
  void mix(int16_t* out, int frames);
  void count(const int16_t* samples, size_t n);

  mutable std::mutex m_mutex;
  std::vector<std::shared_ptr<AudioChannel>> m_channels;
  SDL_AudioDeviceID m_device = 0;
  bool m_tried = false;
  bool m_sdlInit = false;
  int64_t m_lastCallbackNs = 0;
  std::vector<int16_t> m_scratch;
  std::vector<int32_t> m_sum;
  MediaMixerStats m_stats;
  int64_t m_firstSoundNs = -1;
};

}  // namespace mobi::platform
