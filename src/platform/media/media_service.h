#pragma once
// The media command service: wave and MIDI sound, AVI video and FLI/FLC animation, driven by the
// command strings of the old multimedia system ("open ... alias sound", "play sound from 1",
// "status SOFTVIDEO position", "close all", ...). All calls come from the GUI thread.
//
// Positions and lengths are frames for video and animation and milliseconds for sound. Audio goes
// to the system's sound output; without one, or under virtual time, everything behaves the same,
// silently, on the program's clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/media/media_command.h"
#include "platform/media/media_errors.h"
#include "platform/media/media_window_host.h"

namespace mobi::platform {

struct MediaResult {
  uint32_t code = kMediaOk;
  std::string text;  // empty unless code is 0
  bool ok() const { return code == kMediaOk; }
};

struct MediaOptions {
  // The General MIDI soundfont. Empty: MOBI_SOUNDFONT, then the usual places of the system.
  std::string soundFont;
  // False keeps the service silent even where a sound output exists.
  bool audioOutput = true;
};

// What the mixer has rendered so far, for tests and benchmarks.
struct MediaMixerStats {
  uint64_t framesRendered = 0;    // stereo sample frames mixed (44100 a second)
  uint64_t nonSilentSamples = 0;  // samples (both channels) that were not 0
  int peak = 0;                   // largest absolute sample value
  int64_t firstSoundMs = -1;      // clock reading when the first non-silent sample was mixed
};

// playSoundFile flags, as the old function took them.
enum MediaSoundFlags : unsigned {
  kSoundSync = 0,
  kSoundAsync = 1,  // return at once; the sound plays on
};

class MediaService {
 public:
  explicit MediaService(MediaOptions options = {});
  ~MediaService();
  MediaService(const MediaService&) = delete;
  MediaService& operator=(const MediaService&) = delete;

  // Windows named by "window <a> handle <n>" are reached through the host; none set means only
  // the service's own windows exist.
  void setWindowHost(MediaWindowHost* host);
  // executeCommand() hands the text of a failure to this (the player shows it in a message box).
  void setErrorReporter(std::function<void(const std::string& text)> reporter);

  // The command string interface. notifyWindow is accepted for the old signature; completion
  // notices are not sent.
  MediaResult sendCommand(std::string_view command, int64_t notifyWindow = 0);
  // The same, reporting a failure through the error reporter itself; returns the code.
  uint32_t executeCommand(std::string_view command);
  // Plays a wave file; returns when it has finished unless kSoundAsync is given. False when the
  // file cannot be played (nothing happens then).
  bool playSoundFile(std::string_view path, unsigned flags = kSoundSync);

  // Presents the frames that are due and keeps silent audio in step. Cheap when nothing is due.
  void pump();
  // Milliseconds until pump() has something to present or a device reaches its end; -1 when no
  // device plays. A media loop waits this long (or for an event) instead of spinning.
  int msUntilNextFrame();

  // The service's own windows (handle 0 given to "window"): their handles, as "status <a>
  // window handle" reports them, can be moved, sized and raised here.
  bool isOwnWindow(int64_t handle) const;
  bool moveOwnWindow(int64_t handle, int x, int y, int width, int height);
  bool raiseOwnWindow(int64_t handle);

  // Whether sound goes to a real output device.
  bool hasAudioOutput() const;
  MediaMixerStats mixerStats() const;

  // Closes every device and the sound output.
  void shutdown();

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};

}  // namespace mobi::platform
