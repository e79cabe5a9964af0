// The entry of the media module: a media service behind the interface the program loads it by,
// one for each run that asks (the caller owns it).

#include "platform/media_backend.h"

namespace mobi::platform {

namespace {

// Adapts MediaService to the MediaBackend interface. Each method passes its arguments straight on
// and returns the service's answer, so rules about commands, windows and sound belong in the
// service, and a new interface method needs just one more forwarding line here.
class ServiceBackend final : public MediaBackend {
 public:
  void setWindowHost(MediaWindowHost* host) override { s().setWindowHost(host); }
  void setErrorReporter(std::function<void(const std::string&)> reporter) override {
    s().setErrorReporter(std::move(reporter));
  }
  MediaResult sendCommand(std::string_view command, int64_t notifyWindow) override {
    return s().sendCommand(command, notifyWindow);
  }
  uint32_t executeCommand(std::string_view command) override { return s().executeCommand(command); }
  bool playSoundFile(std::string_view path, unsigned flags) override {
    return s().playSoundFile(path, flags);
  }
  void pump() override { s().pump(); }
  int msUntilNextFrame() override { return s().msUntilNextFrame(); }
  bool isOwnWindow(int64_t handle) const override { return s().isOwnWindow(handle); }
  bool moveOwnWindow(int64_t handle, int x, int y, int width, int height) override {
    return s().moveOwnWindow(handle, x, y, width, height);
  }
  bool raiseOwnWindow(int64_t handle) override { return s().raiseOwnWindow(handle); }
  bool hasAudioOutput() const override { return s().hasAudioOutput(); }
  MediaMixerStats mixerStats() const override { return s().mixerStats(); }
  void shutdown() override { s().shutdown(); }

 private:
  // The two overloads let const methods such as isOwnWindow() and mixerStats() reach the service
  // as const.
  MediaService& s() { return m_service; }
  const MediaService& s() const { return m_service; }
  // Held by value, so the service is built and destroyed together with its backend and is not
  // shared between backends.
  MediaService m_service;
};

}  // namespace

}  // namespace mobi::platform

// C linkage keeps the symbol name unmangled so that it can be looked up by name, and default
// visibility exports it even when the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) mobi::platform::MediaBackend* mobiMediaBackend() {
  return new mobi::platform::ServiceBackend;
}
