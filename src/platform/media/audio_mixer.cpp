/*
 * Mixes the attached sound sources into one stream of 16-bit stereo and tracks how far each
 * channel has played. A channel is read either by SDL's callback through mix() or by renderTo() as
 * media time advances; attach() settles which, so openOutput() has to come first. The callback
 * runs on SDL's own thread, so channels, scratch buffers and statistics are shared under m_mutex.
 * A position is a start time plus the frames delivered since, and seek() resets both.
 */
#include "platform/media/audio_mixer_impl.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/context_access.h"
#include "platform/media/sound_system_messages.h"

namespace mobi::platform {

namespace {
// 512 frames are 11.6 ms: short enough for a sound to start at once, long enough for the
// callback to cost nothing worth measuring.
constexpr int kOutputFrames = 512;
// Catching up without an output never renders more than this at once; older parts are skipped.
constexpr int64_t kMaxCatchUpMs = 2000;

int64_t steadyNs() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

AudioMixer::~AudioMixer() { closeOutput(); }

bool AudioMixer::openOutput() {
  if (m_device) return true;
  // m_tried is not reset, so after a failure or a closeOutput() later calls return false at once.
  if (m_tried) return false;
  m_tried = true;
  quietSoundSystem();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reportNoSoundOutput();
    return false;
  }
  m_sdlInit = true;
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = kMixChannels;
  want.samples = kOutputFrames;
  want.callback = &AudioMixer::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // With 0 for the allowed changes SDL converts to the wanted format itself, so mix() can count on
  // kMixRate and kMixChannels whatever the hardware uses.
  m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!m_device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_sdlInit = false;
    reportNoSoundOutput();
    return false;
  }
  // The device opens paused, so no callback competes for this unlocked write; playedMs() needs a
  // starting moment before the first block.
  m_lastCallbackNs = steadyNs();
  SDL_PauseAudioDevice(m_device, 0);
  return true;
}

void AudioMixer::closeOutput() {
  // m_mutex must not be held here: closing waits for a running callback, which may itself be
  // waiting for that lock.
  if (m_device) {
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
  }
  if (m_sdlInit) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_sdlInit = false;
  }
}

std::shared_ptr<AudioChannel> AudioMixer::attach(std::unique_ptr<AudioSource> source,
                                                 bool outputDriven) {
  auto channel = std::make_shared<AudioChannel>();
  channel->source = std::move(source);
  channel->outputDriven = outputDriven && m_device != 0;
  std::lock_guard lock(m_mutex);
  m_channels.push_back(channel);
  return channel;
}

void AudioMixer::detach(const std::shared_ptr<AudioChannel>& channel) {
  std::shared_ptr<AudioChannel> keep;
  {
    std::lock_guard lock(m_mutex);
    auto it = std::find(m_channels.begin(), m_channels.end(), channel);
    if (it == m_channels.end()) return;
    keep = *it;
    m_channels.erase(it);
  }
  // The source is released outside the lock; the callback no longer sees it.
}

void AudioMixer::setPlaying(AudioChannel& channel, bool playing) {
  std::lock_guard lock(m_mutex);
  channel.playing = playing;
  // Makes playedMs() start from the full count after a resume; an older value would let the
  // position jump back until the next callback.
  channel.framesBefore = channel.framesOut;
}

void AudioMixer::seek(AudioChannel& channel, int64_t ms) {
  std::lock_guard lock(m_mutex);
  channel.source->seekMs(ms);
  channel.startMs = ms;
  channel.framesOut = channel.framesBefore = 0;
  channel.ended = false;
}

int64_t AudioMixer::playedMs(AudioChannel& channel) {
  std::lock_guard lock(m_mutex);
  uint64_t frames = channel.framesOut;
  if (channel.outputDriven && channel.playing && !channel.ended) {
    // Between two callbacks the listener hears the last block go by at the output's pace.
    int64_t elapsed = std::max<int64_t>(0, steadyNs() - m_lastCallbackNs);
    // Example: framesBefore 4410, framesOut 4922 and 5 ms elapsed give 4410 + 220 = 4630 frames,
    // or 104 ms from startMs. The minimum below stops the position at the delivered frames when a
    // callback is late.
    uint64_t heard = channel.framesBefore + uint64_t(elapsed * kMixRate / 1'000'000'000);
    frames = std::min(frames, heard);
  }
  return channel.startMs + int64_t(frames * 1000 / kMixRate);
}

bool AudioMixer::ended(AudioChannel& channel) {
  std::lock_guard lock(m_mutex);
  return channel.ended;
}

void AudioMixer::count(const int16_t* samples, size_t n) {
  int peak = m_stats.peak;
  uint64_t loud = 0;
  for (size_t i = 0; i < n; ++i) {
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    int v = std::abs(int(samples[i]));
    if (v) ++loud;
    if (v > peak) peak = v;
  }
  // The output's thread notes the moment on the steady clock; stats() turns it into a reading
  // of the program's clock on the GUI thread.
  if (loud && m_firstSoundNs < 0) m_firstSoundNs = steadyNs();
  m_stats.peak = peak;
  m_stats.nonSilentSamples += loud;
}

void AudioMixer::renderTo(AudioChannel& channel, int64_t ms) {
  std::lock_guard lock(m_mutex);
  if (channel.outputDriven || !channel.playing || channel.ended) return;
  int64_t target = (ms - channel.startMs) * kMixRate / 1000;
  int64_t behind = target - int64_t(channel.framesOut);
  if (behind <= 0) return;
  int64_t cap = kMaxCatchUpMs * kMixRate / 1000;
  if (behind > cap) {
    // Example: at 5000 ms with nothing rendered, target is 220500 and cap 88200, so the source
    // moves to frame 132300, which is 3000 ms. Skipped frames count towards the position but not
    // towards the statistics.
    int64_t skipTo = target - cap;
    channel.source->seekMs(channel.startMs + skipTo * 1000 / kMixRate);
    channel.framesOut = uint64_t(skipTo);
    behind = cap;
  }
  m_scratch.resize(size_t(kOutputFrames) * kMixChannels);
  while (behind > 0) {
    int n = int(std::min<int64_t>(behind, kOutputFrames));
    int got = channel.source->read(m_scratch.data(), n);
    count(m_scratch.data(), size_t(std::max(got, 0)) * kMixChannels);
    m_stats.framesRendered += uint64_t(std::max(got, 0));
    channel.framesOut += uint64_t(std::max(got, 0));
    behind -= n;
    // A short read is how a source reports its end; only seek() clears the flag again.
    if (got < n) {
      channel.ended = true;
      break;
    }
  }
  channel.framesBefore = channel.framesOut;
}

void AudioMixer::callback(void* self, Uint8* stream, int len) {
  // SDL gives the length in bytes: 2048 bytes are 512 stereo frames of 4 bytes.
  static_cast<AudioMixer*>(self)->mix(reinterpret_cast<int16_t*>(stream),
                                      len / int(sizeof(int16_t) * kMixChannels));
}

void AudioMixer::mix(int16_t* out, int frames) {
  std::lock_guard lock(m_mutex);
  size_t samples = size_t(frames) * kMixChannels;
  // Sums are 32-bit so that loud channels add up without wrapping: 30000 + 10000 is held as 40000
  // and clamped to 32767 at the end. Starting from zero also leaves silence where a source runs
  // short.
  m_sum.assign(samples, 0);
  m_scratch.resize(samples);
  for (auto& channel : m_channels) {
    channel->framesBefore = channel->framesOut;
    if (!channel->outputDriven || !channel->playing || channel->ended) continue;
    int got = channel->source->read(m_scratch.data(), frames);
    got = std::clamp(got, 0, frames);
    for (size_t i = 0; i < size_t(got) * kMixChannels; ++i) m_sum[i] += m_scratch[i];
    channel->framesOut += uint64_t(got);
    if (got < frames) channel->ended = true;
  }
  for (size_t i = 0; i < samples; ++i)
    out[i] = int16_t(std::clamp<int32_t>(m_sum[i], -32768, 32767));
  m_stats.framesRendered += uint64_t(frames);
  count(out, samples);
  // Set under the same lock as the frame counts, so playedMs() sees a matching pair.
  m_lastCallbackNs = steadyNs();
}

MediaMixerStats AudioMixer::stats() const {
  std::lock_guard lock(m_mutex);
  MediaMixerStats s = m_stats;
  if (m_firstSoundNs >= 0)
    s.firstSoundMs =
        detail::liveContext().clock().nowMs() - (steadyNs() - m_firstSoundNs) / 1'000'000;
  return s;
}

}  // namespace mobi::platform
