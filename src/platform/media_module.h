#pragma once
// The media service of the program, loaded on first use: the decoders and the sound output
// (and the many libraries under them) live in a module beside the program, MOBIMEDIA.SO, that
// is loaded by the first media command. A presentation without media never loads it, and starts
// as quickly as one without. Without the module every command answers -1 with an empty text and
// a sound file plays nothing, as the old player did where the multimedia module was missing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/media/media_service.h"

namespace mobi::platform {

class MediaBackend;

// The module's file in the program directory; packages carry it beside the player.
inline constexpr const char* kMediaModuleFile = "MOBIMEDIA.SO";

// The result code of every command while there is no media module.
inline constexpr uint32_t kMediaNoModule = 0xFFFFFFFF;

// The media of one run: the context owns it, and its service goes with it.
class MediaModule {
 public:
  MediaModule();
  ~MediaModule();
  MediaModule(const MediaModule&) = delete;
  MediaModule& operator=(const MediaModule&) = delete;

  // Kept until the module is loaded, then handed to it.
  void setWindowHost(MediaWindowHost* host);
  void setErrorReporter(std::function<void(const std::string& text)> reporter);
  bool hasErrorReporter() const { return static_cast<bool>(m_reporter); }

  // These load the module.
  MediaResult sendCommand(std::string_view command, int64_t notifyWindow = 0);
  uint32_t executeCommand(std::string_view command);
  bool playSoundFile(std::string_view path, unsigned flags = kSoundSync);

  // These ask a loaded module only: before it is loaded nothing plays.
  void pump();
  int msUntilNextFrame();
  bool isOwnWindow(int64_t handle) const;
  bool moveOwnWindow(int64_t handle, int x, int y, int width, int height);
  bool raiseOwnWindow(int64_t handle);
  bool hasAudioOutput() const;
  MediaMixerStats mixerStats() const;
  void shutdown();

  // Whether the module has been loaded (for tests and the start-up measurement).
  bool loaded() const { return m_backend != nullptr; }

 private:
  MediaBackend* load();

  std::unique_ptr<MediaBackend> m_backend;
  bool m_tried = false;
  MediaWindowHost* m_host = nullptr;
  std::function<void(const std::string&)> m_reporter;
};

}  // namespace mobi::platform
