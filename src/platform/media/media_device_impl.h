#pragma once
// One open media device: its kind, its place in the file and its play state. Positions are
// frames for video and animation and milliseconds for sound; internally the device keeps media
// time in milliseconds and takes it from the sound output when that plays its sound, otherwise
// from the program's clock.

#include <memory>
#include <string>

#include "platform/media/audio_mixer_impl.h"
#include "platform/media/media_command.h"
#include "platform/media/video_decoder_impl.h"

namespace mobi::platform {

class MediaOwnWindow;

enum class MediaDeviceKind { Wave, Midi, Video };
enum class MediaPlayState { Stopped, Playing, Paused };

class MediaDevice {
 public:
  MediaDevice(AudioMixer& mixer, MediaDeviceKind kind);
  ~MediaDevice();

  MediaDeviceKind kind() const { return m_kind; }
  bool isVisual() const { return m_kind == MediaDeviceKind::Video; }

  // Set once after opening.
  void setAudio(std::unique_ptr<AudioSource> source, bool outputDriven);
  void setVideo(std::unique_ptr<VideoDecoder> video);
  void setLength(int64_t units);

  int64_t length() const { return m_length; }
  int64_t position();  // in units, after update()
  MediaPlayState state() const { return m_state; }

  uint32_t play(std::optional<int64_t> from);
  void pause();
  void stop();
  uint32_t seek(int64_t to);
  // Notes the end when the media time has reached it; keeps silent sound rendered.
  void update();
  // Ends at once, as if the last frame had been played.
  void finish();

  // Milliseconds until the next frame is due or the device ends; -1 when it does not play.
  int64_t msUntilNext();
  // The frame to show now (its index), or -1 when none.
  int64_t frameToShow();

  VideoDecoder* video() const { return m_video.get(); }

  // Where the picture goes.
  int64_t window = 0;  // 0: the service's own window
  MediaRect destination;
  bool mustPresent = false;  // show the current frame at the next chance even if not playing
  int64_t shownIndex = -1;
  std::unique_ptr<MediaOwnWindow> ownWindow;
  std::string fileName;

 private:
  int64_t unitsToMs(int64_t units) const;
  int64_t msToUnits(int64_t ms) const;
  int64_t mediaMs();
  int64_t clockMs() const;

  AudioMixer& m_mixer;
  MediaDeviceKind m_kind;
  std::shared_ptr<AudioChannel> m_channel;
  bool m_audioClock = false;  // media time comes from the sound output
  std::unique_ptr<VideoDecoder> m_video;
  int64_t m_length = 0;
  int64_t m_lengthMs = 0;
  MediaPlayState m_state = MediaPlayState::Stopped;
  int64_t m_baseMs = 0;     // media time when playing started, or where it stands
  int64_t m_baseClock = 0;  // clock reading when playing started
  bool m_onClock = true;    // playing on the clock (no sound output, or its sound has ended)
};

}  // namespace mobi::platform
