#include "player/media_link.h"

#include <map>

#include "common/cp1252.h"
#include "platform/dialogs.h"
#include "platform/trace.h"

namespace mobi::player {

namespace {

platform::MediaModule& service(platform::PlatformContext& context) {
  platform::MediaModule& media = context.media();
  if (!media.hasErrorReporter())
    media.setErrorReporter([](const std::string& text) {
      platform::messageBox(platform::kIconExclamation, text, 1, " &OK ");
    });
  return media;
}

// The last position each device answered during the run.
struct TracedPositions {
  std::map<std::string, std::string> last;
};

void traceCommand(platform::PlatformContext& context, std::string_view command,
                  const platform::MediaResult& r) {
  platform::Trace& trace = context.trace();
  if (!trace.active()) return;
  // A media loop asks for the position again and again; only a changed answer is news.
  std::map<std::string, std::string>& lastPosition = context.table<TracedPositions>().last;
  std::string upper = upperCase(command);
  // A device opened anew starts a new story: its first position is news again.
  if (upper.rfind("OPEN ", 0) == 0) lastPosition.clear();
  if (upper.find("STATUS") != std::string::npos && upper.find("POSITION") != std::string::npos) {
    std::string key(command);
    auto it = lastPosition.find(key);
    if (it != lastPosition.end() && it->second == r.text) return;
    lastPosition[key] = r.text;
  }
  trace.line("media " + platform::Trace::quote(command) + " -> " + std::to_string(r.code) + " " +
             platform::Trace::quote(r.text));
}

}  // namespace

platform::MediaResult sendMedia(platform::PlatformContext& context, std::string_view command) {
  platform::MediaResult r = service(context).sendCommand(command);
  if (!r.ok()) r.text.clear();
  traceCommand(context, command, r);
  return r;
}

bool playSoundFile(platform::PlatformContext& context, std::string_view path) {
  // The trace says what was heard: a sound played to its end, or a file refused here too.
  bool played = service(context).playSoundFile(path, platform::kSoundSync);
  context.trace().line(std::string(played ? "sound " : "sound refused ") +
                       platform::Trace::quote(path));
  return played;
}

void closeAllMedia(platform::PlatformContext& context) {
  uint32_t code = service(context).executeCommand("CLOSE ALL");
  if (context.trace().active())
    context.trace().line("media \"CLOSE ALL\" -> " + std::to_string(code) + " \"\"");
}

}  // namespace mobi::player
