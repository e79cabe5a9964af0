// The media command parser on arbitrary text, and the service answering what parses (every
// command except "open", which would reach the file system).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/media/media_command.h"
#include "platform/media/media_service.h"
#include "platform/platform_context.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  mobi::platform::MediaCommand command;
  uint32_t code = mobi::platform::parseMediaCommand(text, command);
  if (code == 0) {
    if (command.verb == mobi::platform::MediaVerb::Open && command.path.empty()) __builtin_trap();
    if (command.verb != mobi::platform::MediaVerb::Open) {
      // The run's services, which the devices read their clock from; never destroyed, as the
      // service.
      static auto* context = new mobi::platform::PlatformContext;
      (void)context;
      static mobi::platform::MediaService service(mobi::platform::MediaOptions{{}, false});
      mobi::platform::MediaResult r = service.sendCommand(text);
      if (r.code != 0 && !r.text.empty()) __builtin_trap();
    }
  }
  return 0;
}
