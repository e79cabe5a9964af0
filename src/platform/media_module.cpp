#include "platform/media_module.h"

#include "common/cp1252.h"
#include "platform/media_backend.h"
#include "platform/program_module.h"

// Defined where the media service is linked into the program itself (tests and benchmarks);
// the programs load it from the module instead.
extern "C" mobi::platform::MediaBackend* mobiMediaBackend() __attribute__((weak));

namespace mobi::platform {

namespace {

using Entry = MediaBackend* (*)();

Entry moduleEntry() {
  if (mobiMediaBackend) return mobiMediaBackend;
  // The module stays loaded until the program ends; each run's service goes with the run.
  return reinterpret_cast<Entry>(
      loadModuleEntry(kMediaModuleFile, "mobiMediaBackend", "MOBI_DEBUG_MEDIA"));
}

}  // namespace

MediaModule::MediaModule() = default;

MediaModule::~MediaModule() {
  // The devices close before the service goes.
  shutdown();
}

MediaBackend* MediaModule::load() {
  if (m_backend || m_tried) return m_backend.get();
  m_tried = true;
  Entry entry = moduleEntry();
  m_backend.reset(entry ? entry() : nullptr);
  if (!m_backend) return nullptr;
  if (m_host) m_backend->setWindowHost(m_host);
  if (m_reporter) m_backend->setErrorReporter(m_reporter);
  return m_backend.get();
}

void MediaModule::setWindowHost(MediaWindowHost* host) {
  m_host = host;
  if (m_backend) m_backend->setWindowHost(host);
}

void MediaModule::setErrorReporter(std::function<void(const std::string&)> reporter) {
  m_reporter = std::move(reporter);
  if (m_backend) m_backend->setErrorReporter(m_reporter);
}

namespace {
// Closing everything when nothing was ever opened needs no module: nothing is open.
bool closesNothingOpen(std::string_view command) { return upperCase(command) == "CLOSE ALL"; }
}  // namespace

MediaResult MediaModule::sendCommand(std::string_view command, int64_t notifyWindow) {
  if (!m_backend && !m_tried && closesNothingOpen(command)) return {};
  if (MediaBackend* b = load()) return b->sendCommand(command, notifyWindow);
  return {kMediaNoModule, {}};
}

uint32_t MediaModule::executeCommand(std::string_view command) {
  if (!m_backend && !m_tried && closesNothingOpen(command)) return kMediaOk;
  if (MediaBackend* b = load()) return b->executeCommand(command);
  return kMediaNoModule;
}

bool MediaModule::playSoundFile(std::string_view path, unsigned flags) {
  MediaBackend* b = load();
  return b && b->playSoundFile(path, flags);
}

void MediaModule::pump() {
  if (m_backend) m_backend->pump();
}

int MediaModule::msUntilNextFrame() { return m_backend ? m_backend->msUntilNextFrame() : -1; }

bool MediaModule::isOwnWindow(int64_t handle) const {
  return m_backend && m_backend->isOwnWindow(handle);
}

bool MediaModule::moveOwnWindow(int64_t handle, int x, int y, int width, int height) {
  return m_backend && m_backend->moveOwnWindow(handle, x, y, width, height);
}

bool MediaModule::raiseOwnWindow(int64_t handle) {
  return m_backend && m_backend->raiseOwnWindow(handle);
}

bool MediaModule::hasAudioOutput() const { return m_backend && m_backend->hasAudioOutput(); }

MediaMixerStats MediaModule::mixerStats() const {
  return m_backend ? m_backend->mixerStats() : MediaMixerStats{};
}

void MediaModule::shutdown() {
  if (m_backend) m_backend->shutdown();
}

}  // namespace mobi::platform
