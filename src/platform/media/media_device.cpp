/*
 * Tracks where an open sound or video stands in its playing time and when it ends. Play, pause and
 * seek set a state and a base time; mediaMs() adds what has passed since, read from the sound
 * output or from the program's clock, and the unit conversions turn that into frames for a video.
 * update() is where a device notices its own end, so position() and msUntilNext() call it before
 * they answer. Nothing is drawn here: mustPresent and frameToShow() tell the owner what to draw.
 */
#include "platform/media/media_device_impl.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/context_access.h"
#include "platform/media/media_errors.h"
#include "platform/media/media_own_window_qt.h"

namespace mobi::platform {

MediaDevice::MediaDevice(AudioMixer& mixer, MediaDeviceKind kind) : m_mixer(mixer), m_kind(kind) {}

MediaDevice::~MediaDevice() {
  if (m_channel) m_mixer.detach(m_channel);
}

void MediaDevice::setAudio(std::unique_ptr<AudioSource> source, bool outputDriven) {
  m_channel = m_mixer.attach(std::move(source), outputDriven);
  m_audioClock = m_channel->outputDriven;
}

void MediaDevice::setVideo(std::unique_ptr<VideoDecoder> video) { m_video = std::move(video); }

void MediaDevice::setLength(int64_t units) {
  m_length = std::max<int64_t>(units, 0);
  // For a video this needs the frame rate, so setVideo() must come first; otherwise the frame
  // count would be taken as milliseconds.
  m_lengthMs = unitsToMs(m_length);
}

int64_t MediaDevice::clockMs() const { return detail::liveContext().clock().nowMs(); }

// Frame n begins at the first millisecond not before n frame durations, so that converting
// back gives n again.
int64_t MediaDevice::unitsToMs(int64_t units) const {
  if (!isVisual() || !m_video) return units;
  AVRational r = m_video->frameRate();
  // At 15 frames a second frame 1 begins at (1000 + 14) / 15 = 67 ms, and 67 * 15 / 1000 gives 1
  // again; rounding down to 66 would give 0.
  return (units * 1000 * r.den + r.num - 1) / r.num;
}

int64_t MediaDevice::msToUnits(int64_t ms) const {
  if (!isVisual() || !m_video) return ms;
  AVRational r = m_video->frameRate();
  return ms * r.num / (int64_t(1000) * r.den);
}

int64_t MediaDevice::mediaMs() {
  if (m_state != MediaPlayState::Playing) return m_baseMs;
  if (!m_onClock) {
    if (!m_mixer.ended(*m_channel)) return m_mixer.playedMs(*m_channel);
    // The sound has run out: a sound device is at its end, a video goes on by the clock.
    m_baseMs = m_mixer.playedMs(*m_channel);
    m_baseClock = clockMs();
    m_onClock = true;
    if (!isVisual()) return m_lengthMs;
  }
  return m_baseMs + (clockMs() - m_baseClock);
}

void MediaDevice::update() {
  if (m_state != MediaPlayState::Playing) return;
  // Without a sound output nothing pulls the samples, so the source is rendered up to the present
  // media time here.
  if (m_channel && m_onClock && !m_audioClock) m_mixer.renderTo(*m_channel, mediaMs());
  int64_t ms = mediaMs();
  bool soundOver = !isVisual() && m_channel && m_mixer.ended(*m_channel);
  if (ms >= m_lengthMs || soundOver) finish();
}

void MediaDevice::finish() {
  m_state = MediaPlayState::Stopped;
  // Standing at the end makes a later play() without a start position return at once, until a seek
  // moves the device back.
  m_baseMs = m_lengthMs;
  if (m_channel) m_mixer.setPlaying(*m_channel, false);
}

int64_t MediaDevice::position() {
  update();
  return std::clamp<int64_t>(msToUnits(mediaMs()), 0, m_length);
}

uint32_t MediaDevice::play(std::optional<int64_t> from) {
  update();
  if (from) {
    if (*from > m_length) return kMediaOutOfRange;
    if (m_state == MediaPlayState::Playing && m_channel) m_mixer.setPlaying(*m_channel, false);
    m_state = MediaPlayState::Stopped;
    m_baseMs = unitsToMs(*from);
    if (m_channel) m_mixer.seek(*m_channel, m_baseMs);
    mustPresent = true;
  }
  if (m_state == MediaPlayState::Playing) return kMediaOk;
  if (m_baseMs >= m_lengthMs) {
    // Already at the end: there is nothing left to play.
    m_baseMs = m_lengthMs;
    m_state = MediaPlayState::Stopped;
    return kMediaOk;
  }
  m_state = MediaPlayState::Playing;
  m_baseClock = clockMs();
  m_onClock = !m_audioClock;
  if (m_channel) m_mixer.setPlaying(*m_channel, true);
  return kMediaOk;
}

void MediaDevice::pause() {
  if (m_state != MediaPlayState::Playing) return;
  // The end may have passed unnoticed; the device then stays stopped instead of becoming paused.
  update();
  if (m_state != MediaPlayState::Playing) return;
  int64_t ms = std::min(mediaMs(), m_lengthMs);
  if (m_channel) {
    m_mixer.setPlaying(*m_channel, false);
    // The sound goes on exactly where its source stands, so that resuming leaves no gap.
    if (!m_onClock) ms = std::min(m_mixer.playedMs(*m_channel), m_lengthMs);
  }
  m_baseMs = ms;
  m_state = MediaPlayState::Paused;
}

void MediaDevice::stop() {
  pause();
  if (m_state == MediaPlayState::Paused) m_state = MediaPlayState::Stopped;
}

uint32_t MediaDevice::seek(int64_t to) {
  if (to > m_length) return kMediaOutOfRange;
  stop();
  m_state = MediaPlayState::Stopped;
  m_baseMs = unitsToMs(to);
  if (m_channel) m_mixer.seek(*m_channel, m_baseMs);
  mustPresent = true;
  return kMediaOk;
}

int64_t MediaDevice::msUntilNext() {
  if (m_state != MediaPlayState::Playing) return -1;
  update();
  if (m_state != MediaPlayState::Playing) return 0;
  int64_t ms = mediaMs();
  int64_t until = m_lengthMs - ms;
  if (isVisual()) {
    // At 15 frames a second and 70 ms, frame 1 is showing and frame 2 begins at 134 ms, so the
    // wait is 64 ms.
    int64_t next = unitsToMs(msToUnits(ms) + 1);
    until = std::min(until, next - ms);
  }
  return std::max<int64_t>(until, 0);
}

int64_t MediaDevice::frameToShow() {
  if (!isVisual() || !m_video) return -1;
  int64_t p = position();
  // At the end the position equals the length, one past the last index: with 150 frames, 150
  // becomes 149.
  return std::clamp<int64_t>(p, 0, std::max<int64_t>(m_length - 1, 0));
}

}  // namespace mobi::platform
