/*
 * Runs text commands on a set of open media devices and keeps their pictures and sounds moving. A
 * command is parsed, run() finds the device by its alias and changes it, and present() draws the
 * frame that is due into the service's own window or through the window host. After each command
 * schedule() sets a one-shot timer for the next moment something is due; the timer calls pump(),
 * which updates the devices, draws and schedules again. The devices share one mixer and one
 * synthesizer, so a device has to be released before it is destroyed. Sounds started by
 * playSoundFile() run beside the devices, without an alias.
 */
#include "platform/media/media_service.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/numbers.h"
#include "platform/clock.h"
#include "platform/context_access.h"
#include "platform/media/audio_decoder_impl.h"
#include "platform/media/audio_mixer_impl.h"
#include "platform/media/media_device_impl.h"
#include "platform/media/media_file_kind.h"
#include "platform/media/media_own_window_qt.h"
#include "platform/media/midi_source.h"
#include "platform/media/video_decoder_impl.h"

namespace mobi::platform {

namespace {
// Handles of the service's own windows lie far above those of the window layer.
constexpr int64_t kOwnWindowBase = 0x4D500000;
constexpr size_t kMaxMidiFileBytes = 16 * 1024 * 1024;
// A waiting play never waits much longer than its sound is long.
constexpr int64_t kWaitSlackMs = 2000;

}  // namespace

// The mixer stands before devices and soundFile because members are destroyed in reverse order and
// the destructor of a device still calls the mixer.
struct MediaService::Impl {
  struct Entry {
    int id = 0;
    std::string alias;  // upper-cased
    std::unique_ptr<MediaDevice> device;
  };

  MediaOptions options;
  AudioMixer mixer;
  std::vector<std::unique_ptr<Entry>> devices;
  MediaWindowHost* host = nullptr;
  std::function<void(const std::string&)> reporter;
  std::unique_ptr<MidiSynth> synth;
  // Remembers a failed attempt too, so that the sound font is not tried again with every MIDI
  // file.
  bool synthTried = false;
  // The device that holds the synthesizer now, not owned; it must be cleared through release()
  // before that device goes.
  MediaDevice* synthUser = nullptr;
  std::unique_ptr<MediaDevice> soundFile;  // the sound of playSoundFile(..., kSoundAsync)
  int64_t nextOwnWindow = kOwnWindowBase + 1;
  std::unique_ptr<QTimer> timer;

  Entry* find(const std::string& alias) {
    for (auto& e : devices)
      if (e->alias == alias) return e.get();
    return nullptr;
  }

  bool wantOutput() const {
    // Under a virtual clock real sound output would run at its own speed, apart from the program's
    // time, so the sound is not asked to drive the device.
    return options.audioOutput && !detail::liveContext().clock().isVirtual();
  }

  MidiSynth* midiSynth() {
    if (!synth && !synthTried) {
      synthTried = true;
      synth = MidiSynth::create(options.soundFont);
    }
    return synth.get();
  }

  // Opens a device for a file; `type` restricts what it may be.
  uint32_t openDevice(const std::string& path, MediaDeviceType type,
                      std::unique_ptr<MediaDevice>& out) {
    if (!dosfs::fileExists(path)) return kMediaFileNotFound;
    // The decoders open the file by name after this check: a pipe or a device must never reach
    // them, since they would wait on it or read it for ever.
    std::optional<dosfs::ReadableFile> checked =
        dosfs::ReadableFile::open(path, dosfs::FileKind::Media);
    if (!checked) return kMediaInvalidFile;
    const std::filesystem::path& native = checked->native();
    std::string head = checked->readHead(128);
    if (head.empty()) return kMediaInvalidFile;
    MediaFileKind kind = mediaFileKind(head);
    std::string file = native.string();
    uint32_t error = kMediaOk;
    // With a named device type just a picture file will do; with Auto the content of the file
    // decides.
    bool visualType = type != MediaDeviceType::Auto;
    if (kind == MediaFileKind::Unknown)
      return visualType ? kMediaInvalidFile : kMediaExtensionNotFound;

    if (kind == MediaFileKind::Wave || kind == MediaFileKind::Midi) {
      if (visualType) return kMediaInvalidFile;
      if (wantOutput()) mixer.openOutput();
      if (kind == MediaFileKind::Wave) {
        auto decoder = AudioDecoder::open(file, "wav", error);
        if (!decoder) return error;
        auto device = std::make_unique<MediaDevice>(mixer, MediaDeviceKind::Wave);
        // The length is read before the decoder is moved into the device.
        device->setLength(decoder->durationMs());
        device->setAudio(std::move(decoder), wantOutput());
        out = std::move(device);
        return kMediaOk;
      }
      if (checked->size() > kMaxMidiFileBytes) return kMediaInvalidFile;
      std::optional<std::string> bytes = checked->readAll();
      // The size is checked again after reading, since the file may have grown since the first
      // check.
      if (!bytes || bytes->size() > kMaxMidiFileBytes) return kMediaInvalidFile;
      std::optional<MidiSong> song = parseMidiFile(*bytes);
      if (!song) return kMediaInvalidFile;
      // The synthesizer serves one sequencer at a time, as the old MIDI device did.
      if (synthUser) return kMediaHardware;
      MidiSynth* s = midiSynth();
      if (!s) return kMediaCannotLoadDriver;
      auto device = std::make_unique<MediaDevice>(mixer, MediaDeviceKind::Midi);
      device->setLength(song->lengthMs);
      device->setAudio(std::make_unique<MidiSource>(s, std::move(*song)), wantOutput());
      // Set only once nothing more can fail, so that a refused file does not leave the synthesizer
      // taken.
      synthUser = device.get();
      out = std::move(device);
      return kMediaOk;
    }

    const char* format = kind == MediaFileKind::Avi ? "avi" : "flic";
    auto video = VideoDecoder::open(file, format, error);
    if (!video) return error;
    if (kind == MediaFileKind::Flic) {
      FlicHeader flic;
      if (!readFlicHeader(head, flic)) return kMediaInvalidFile;
      // Every frame takes at least its 16-byte chunk header; a count beyond that is a lie.
      int64_t size = int64_t(checked->size());
      // A file of 1728 bytes can hold at most (1728 - 128) / 16 = 100 frames, whatever its header
      // claims.
      int64_t frames = std::min<int64_t>(flic.frames, std::max<int64_t>(size - 128, 0) / 16);
      // The rate is the inverse of the frame time: 71428 microseconds a frame make about 14 frames
      // a second.
      video->setTiming(frames, AVRational{1000000, int(flic.microsPerFrame)});
    }
    // A file whose first picture does not decode is refused now rather than played as nothing.
    if (!video->frameAt(0)) return kMediaInvalidFile;
    auto device = std::make_unique<MediaDevice>(mixer, MediaDeviceKind::Video);
    device->destination = MediaRect{0, 0, video->width(), video->height()};
    device->fileName = fileNameOf(path);
    int64_t frames = video->frameCount();
    // The frame count was taken before this move. The video must be in place before setLength(),
    // which needs its frame rate to work out the playing time.
    device->setVideo(std::move(video));
    device->setLength(frames);
    if (kind == MediaFileKind::Avi) {
      // A video without sound, or with sound we cannot decode, plays silently.
      uint32_t audioError = kMediaOk;
      if (wantOutput()) mixer.openOutput();
      if (auto sound = AudioDecoder::open(file, "avi", audioError))
        device->setAudio(std::move(sound), wantOutput());
    }
    out = std::move(device);
    return kMediaOk;
  }

  void release(MediaDevice* device) {
    // Without this the next MIDI file would be refused as if the synthesizer were still in use.
    // For other devices it does nothing.
    if (device == synthUser) synthUser = nullptr;
  }

  MediaOwnWindow* ownWindow(MediaDevice& d) {
    if (!d.ownWindow) {
      // A widget needs a QApplication; without one there is no window, and callers have to cope
      // with null.
      if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
      // The close callback may hold a plain pointer, because the device owns the window and so
      // outlives it.
      MediaDevice* dp = &d;
      d.ownWindow = std::make_unique<MediaOwnWindow>(
          nextOwnWindow++, QString::fromStdString(toUtf8(d.fileName)), [dp] { dp->finish(); });
      d.ownWindow->fitTo(d.destination);
    }
    return d.ownWindow.get();
  }

  MediaOwnWindow* ownWindowByHandle(int64_t handle) const {
    for (auto& e : devices)
      if (e->device->ownWindow && e->device->ownWindow->handle() == handle)
        return e->device->ownWindow.get();
    return nullptr;
  }

  // Shows the frame that is due, if it is not on screen yet.
  void present(MediaDevice& d) {
    if (!d.isVisual() || !d.video()) return;
    // Read before frameToShow(), which may itself find the end and stop the device; the closing
    // frame is then still drawn.
    bool playing = d.state() == MediaPlayState::Playing;
    if (!playing && !d.mustPresent) return;
    int64_t index = d.frameToShow();
    if (index < 0 || (index == d.shownIndex && !d.mustPresent)) return;
    // Cleared before decoding: a frame that cannot be decoded would otherwise count as due at
    // once, again and again.
    d.mustPresent = false;
    const MediaFrame* frame = d.video()->frameAt(index);
    // A header that promises more frames than the file holds would leave the last picture
    // standing for as long as it claims; the device ends instead, as at its last frame.
    if (playing && d.video()->ranOutBefore(index)) d.finish();
    if (!frame) return;
    d.shownIndex = index;
    if (d.window == 0) {
      if (MediaOwnWindow* w = ownWindow(d)) {
        w->drawFrame(d.destination, *frame);
        // Shown only once its owner has placed it: before that the window would flash up
        // at the screen's corner in its first size.
        if (!w->isVisible() && w->placed() && d.state() == MediaPlayState::Playing) w->show();
      }
    } else if (host) {
      host->drawFrame(d.window, d.destination, *frame);
    }
  }

  void schedule(MediaService* self) {
    // Without a timer the devices move on only when a command, a wait or an outside call to pump()
    // reaches them.
    if (detail::liveContext().clock().isVirtual() || !QCoreApplication::instance()) return;
    int wait = self->msUntilNextFrame();
    if (wait < 0) {
      if (timer) timer->stop();
      return;
    }
    if (!timer) {
      timer = std::make_unique<QTimer>();
      // Each pump() works out the next wait afresh, because the time to the next frame differs
      // from one round to the next.
      timer->setSingleShot(true);
      timer->setTimerType(Qt::PreciseTimer);
      QObject::connect(timer.get(), &QTimer::timeout, [self] { self->pump(); });
    }
    timer->start(wait);
  }

  MediaResult run(MediaService* self, const MediaCommand& c);
  uint32_t waitForEnd(MediaDevice& d);
};

MediaService::MediaService(MediaOptions options) : m(std::make_unique<Impl>()) {
  m->options = std::move(options);
}

MediaService::~MediaService() { shutdown(); }

void MediaService::setWindowHost(MediaWindowHost* host) { m->host = host; }

void MediaService::setErrorReporter(std::function<void(const std::string&)> reporter) {
  m->reporter = std::move(reporter);
}

MediaResult MediaService::sendCommand(std::string_view command, int64_t) {
  MediaCommand c;
  MediaResult result;
  result.code = parseMediaCommand(command, c);
  if (result.code == kMediaOk) result = m->run(this, c);
  if (result.code != kMediaOk) result.text.clear();
  // A reply is cut to 255 bytes.
  if (result.text.size() > 255) result.text.resize(255);
  // Done after failed commands as well; it only matches the timer to the present state of the
  // devices.
  m->schedule(this);
  return result;
}

uint32_t MediaService::executeCommand(std::string_view command) {
  MediaResult r = sendCommand(command);
  if (r.code != kMediaOk && m->reporter) m->reporter(mediaErrorText(r.code));
  return r.code;
}

// Keeps the caller here until the device stops, drawing the frames that fall due on the way. Under
// a virtual clock the loop itself moves time on to the next due moment; under a real clock it
// sleeps in short steps.
uint32_t MediaService::Impl::waitForEnd(MediaDevice& d) {
  Clock& clock = detail::liveContext().clock();
  int64_t limit = clock.nowMs() + std::max<int64_t>(d.msUntilNext(), 0) +
                  (d.isVisual() ? 0 : d.length()) + kWaitSlackMs;
  while (d.state() == MediaPlayState::Playing) {
    int64_t wait = d.msUntilNext();
    if (clock.isVirtual()) {
      // At least 1 ms, since a wait of 0 would leave the virtual clock standing.
      clock.advanceBy(std::max<int64_t>(wait, 1));
    } else {
      if (clock.nowMs() > limit) {
        d.finish();
        break;
      }
      // Between 1 and 10 ms: a frame due in 64 ms is reached in several naps, and a wait of 0 does
      // not spin.
      std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<int64_t>(wait, 1, 10)));
    }
    d.update();
    present(d);
  }
  return kMediaOk;
}

MediaResult MediaService::Impl::run(MediaService* self, const MediaCommand& c) {
  MediaResult r;
  if (c.verb == MediaVerb::Open) {
    // An alias names one device at a time; the one already open stays as it is.
    if (find(c.alias)) return {kMediaDeviceOpen, {}};
    std::unique_ptr<MediaDevice> device;
    r.code = openDevice(c.path, c.type, device);
    if (r.code != kMediaOk) return r;
    // Takes the lowest free number: with 1 and 3 in use the new device gets 2.
    int id = 1;
    while (std::any_of(devices.begin(), devices.end(), [&](auto& e) { return e->id == id; })) ++id;
    // Entries are held by pointer, so their addresses stay valid when the vector grows or another
    // device is closed.
    auto entry = std::make_unique<Entry>();
    entry->id = id;
    entry->alias = c.alias;
    entry->device = std::move(device);
    devices.push_back(std::move(entry));
    r.text = formatInt(id);
    return r;
  }
  // Handled before the lookup, because closing all devices does not depend on one alias being
  // found.
  if (c.verb == MediaVerb::Close && c.all) {
    for (auto& e : devices) release(e->device.get());
    devices.clear();
    return r;
  }
  Entry* entry = find(c.alias);
  if (!entry) return {kMediaInvalidDeviceName, {}};
  MediaDevice& d = *entry->device;
  switch (c.verb) {
    case MediaVerb::Play:
      r.code = d.play(c.from);
      if (r.code == kMediaOk) {
        // Draws the first picture at once instead of waiting for the timer.
        present(d);
        if (c.wait) waitForEnd(d);
      }
      break;
    case MediaVerb::Pause: d.pause(); break;
    case MediaVerb::Stop: d.stop(); break;
    case MediaVerb::Seek:
      r.code = d.seek(c.to);
      if (r.code == kMediaOk) present(d);
      break;
    case MediaVerb::Status:
      switch (c.item) {
        case MediaStatusItem::Length: r.text = formatInt(d.length()); break;
        case MediaStatusItem::Position:
          r.text = formatInt(d.position());
          // A program that keeps asking for the position thereby also moves the picture on.
          present(d);
          break;
        case MediaStatusItem::Mode:
          // Without this a device whose end has passed since the last update would still be
          // reported as playing.
          d.update();
          r.text = d.state() == MediaPlayState::Playing  ? "playing"
                   : d.state() == MediaPlayState::Paused ? "paused"
                                                         : "stopped";
          break;
        case MediaStatusItem::WindowHandle:
          if (!d.isVisual()) return {kMediaUnsupportedFunction, {}};
          if (d.window != 0) {
            r.text = formatInt(d.window);
          } else {
            // Asking for the handle creates the window, so that a program can place it before it
            // plays anything; 0 means there is none.
            MediaOwnWindow* w = ownWindow(d);
            r.text = formatInt(w ? w->handle() : 0);
          }
          break;
      }
      break;
    case MediaVerb::Where: {
      if (!d.isVisual()) return {kMediaUnsupportedFunction, {}};
      const MediaRect& rc = d.destination;
      r.text = formatInt(rc.x) + " " + formatInt(rc.y) + " " + formatInt(rc.width) + " " +
               formatInt(rc.height);
      break;
    }
    case MediaVerb::Put:
      if (!d.isVisual()) return {kMediaUnsupportedFunction, {}};
      d.destination = c.rect;
      // The same frame must be drawn again in its new place, though its index has not changed.
      d.mustPresent = true;
      if (d.window == 0 && d.ownWindow) {
        // Wipes the picture at the old place, which the new rectangle may not cover.
        d.ownWindow->clear();
        d.ownWindow->fitTo(d.destination);
      }
      present(d);
      break;
    case MediaVerb::Window:
      if (!d.isVisual()) return {kMediaUnsupportedFunction, {}};
      // Accepted are 0, the handle of one of the service's own windows, or a window the host
      // knows.
      if (c.handle != 0 && !ownWindowByHandle(c.handle) && !(host && host->hasWindow(c.handle)))
        return {kMediaNoWindow, {}};
      if (c.handle == 0)
        ownWindow(d);
      else if (d.ownWindow)
        d.ownWindow->hide();
      // The picture appears with the next put, seek or play, so that nothing is drawn at the
      // old place in the new window.
      d.window = ownWindowByHandle(c.handle) ? 0 : c.handle;
      // Nothing has been drawn in the new window yet, so even an unchanged frame counts as new.
      d.shownIndex = -1;
      break;
    case MediaVerb::Close:
      // Must come before the erase, which destroys the device; neither d nor entry may be used
      // after it.
      release(&d);
      devices.erase(
          std::find_if(devices.begin(), devices.end(), [&](auto& e) { return e.get() == entry; }));
      break;
    case MediaVerb::Open: break;
  }
  (void)self;
  return r;
}

bool MediaService::playSoundFile(std::string_view path, unsigned flags) {
  // A new sound ends the one still playing, as it always did.
  m->soundFile.reset();
  std::optional<dosfs::ReadableFile> file = dosfs::ReadableFile::open(path, dosfs::FileKind::Media);
  // Only wave files pass. A MIDI file never gets as far as the synthesizer, so soundFile can be
  // dropped without release().
  if (!file || mediaFileKind(file->readHead(16)) != MediaFileKind::Wave) return false;
  std::unique_ptr<MediaDevice> device;
  if (m->openDevice(std::string(path), MediaDeviceType::Auto, device) != kMediaOk) return false;
  if (device->play(std::nullopt) != kMediaOk) return false;
  if (flags & kSoundAsync) {
    // Kept alive here, because destroying the device would detach its sound from the mixer.
    m->soundFile = std::move(device);
    m->schedule(this);
    return true;
  }
  // The device is local and ends with this call, so the sound has to finish first.
  m->waitForEnd(*device);
  return true;
}

void MediaService::pump() {
  for (auto& e : m->devices) {
    // The update comes first, so that present() works with a state that already knows about a
    // passed end.
    e->device->update();
    m->present(*e->device);
  }
  if (m->soundFile) {
    m->soundFile->update();
    // Dropping the device detaches its channel from the mixer.
    if (m->soundFile->state() != MediaPlayState::Playing) m->soundFile.reset();
  }
  m->schedule(this);
}

int MediaService::msUntilNextFrame() {
  int64_t best = -1;
  auto consider = [&](MediaDevice& d) {
    // A picture still to be drawn is due now, even when the device does not play and would give
    // -1.
    int64_t w = d.mustPresent && d.isVisual() ? 0 : d.msUntilNext();
    // Negative means nothing is due: waits of -1, 40 and 12 give 12.
    if (w >= 0 && (best < 0 || w < best)) best = w;
  };
  for (auto& e : m->devices) consider(*e->device);
  if (m->soundFile) consider(*m->soundFile);
  // The cap keeps a long wait within int, and -1 passes through unchanged.
  return int(std::min<int64_t>(best, 1 << 30));
}

bool MediaService::isOwnWindow(int64_t handle) const { return m->ownWindowByHandle(handle); }

bool MediaService::moveOwnWindow(int64_t handle, int x, int y, int width, int height) {
  MediaOwnWindow* w = m->ownWindowByHandle(handle);
  if (!w) return false;
  w->place(x, y, width, height);
  return true;
}

bool MediaService::raiseOwnWindow(int64_t handle) {
  MediaOwnWindow* w = m->ownWindowByHandle(handle);
  if (!w) return false;
  w->show();
  w->raise();
  return true;
}

bool MediaService::hasAudioOutput() const { return m->mixer.hasOutput(); }

MediaMixerStats MediaService::mixerStats() const { return m->mixer.stats(); }

// The timer stops first, so that it cannot start another round. The devices go before the output
// is closed, since their destructors detach from the mixer, and also before the synthesizer, to
// which MIDI sources were given a plain pointer; as a member it would otherwise be destroyed ahead
// of them.
void MediaService::shutdown() {
  if (m->timer) m->timer->stop();
  m->soundFile.reset();
  for (auto& e : m->devices) m->release(e->device.get());
  m->devices.clear();
  m->mixer.closeOutput();
}

}  // namespace mobi::platform
