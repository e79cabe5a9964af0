#pragma once
// A source of sound for the mixer: 16-bit stereo at the mixer's rate, read in order, movable to a
// time. The mixer calls it under its lock, from the sound output's thread or from the GUI thread.

#include <cstdint>

namespace mobi::platform {

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Fills up to `frames` stereo frames; fewer only at the end of the sound.
  virtual int read(int16_t* out, int frames) = 0;
  virtual void seekMs(int64_t ms) = 0;
};

}  // namespace mobi::platform
