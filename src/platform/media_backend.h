#pragma once
// The media service as a module of its own sees it: what the program asks of it. The service
// and the libraries that decode and play sound and video are loaded only when a presentation
// first uses media (see media_module.h); the program and the module meet at this interface.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/media/media_service.h"

namespace mobi::platform {

class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  virtual void setWindowHost(MediaWindowHost* host) = 0;
  virtual void setErrorReporter(std::function<void(const std::string& text)> reporter) = 0;
  virtual MediaResult sendCommand(std::string_view command, int64_t notifyWindow) = 0;
  virtual uint32_t executeCommand(std::string_view command) = 0;
  virtual bool playSoundFile(std::string_view path, unsigned flags) = 0;
  virtual void pump() = 0;
  virtual int msUntilNextFrame() = 0;
  virtual bool isOwnWindow(int64_t handle) const = 0;
  virtual bool moveOwnWindow(int64_t handle, int x, int y, int width, int height) = 0;
  virtual bool raiseOwnWindow(int64_t handle) = 0;
  virtual bool hasAudioOutput() const = 0;
  virtual MediaMixerStats mixerStats() const = 0;
  virtual void shutdown() = 0;
};

}  // namespace mobi::platform

// The module's one entry: the service, made on the first call.
// A new backend, which the caller owns.
extern "C" mobi::platform::MediaBackend* mobiMediaBackend();
