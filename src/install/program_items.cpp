#include "install/program_items.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/progman.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace mobi::install {

namespace {

using platform::Trace;

// One argument of a command text. Names and directories come from the package and the user: a
// "," or ")]" in them would split the argument or end the command and start another one, so
// such an argument goes in double quotes, and the quotes it holds itself are dropped.
std::string ddeArgument(std::string_view text) {
  std::string plain;
  for (char c : text)
    if (c != '"') plain += c;
  if (plain.find_first_of(",()[]") == std::string::npos) return plain;
  return "\"" + plain + "\"";
}

bool send(platform::Trace& trace, platform::ProgramManagerConversation& server,
          const std::string& command) {
  bool ack = server.execute(command);
  trace.line("dde " + Trace::quote(command) + " -> " + (ack ? "ack" : "none"));
  return ack;
}

// Whether path lies at or below root, both taken as they really are, links followed.
bool liesBelow(const fs::path& path, const fs::path& root) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(path, ec);
  if (ec) return false;
  fs::path r = fs::weakly_canonical(root, ec);
  if (ec) return false;
  auto [rootEnd, pathAt] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
  (void)pathAt;
  return rootEnd == r.end() || (std::next(rootEnd) == r.end() && rootEnd->empty());
}

}  // namespace

std::string itemCommandRefusal(const std::string& directory, const std::string& command) {
  // On a drive that is not there nothing can be reached, and the service finds no program.
  auto root = resolvePath(directory);
  if (!root) return {};
  std::string line = directory + "\\" + command;
  platform::NativeCommand native = platform::nativeCommandLine(line);
  // A program that is not there yet is judged by its written path.
  fs::path program;
  if (!native.program.empty()) {
    program = native.program;
  } else {
    std::string_view written = trimBlanks(command);
    auto resolved =
        resolvePath(directory + "\\" + std::string(written.substr(0, written.find(' '))));
    if (!resolved) return {};
    program = *resolved;
  }
  return liesBelow(program, *root) ? std::string() : "outside";
}

Registration presentationRegistration(const InstallSettings& settings,
                                      const std::string& directory) {
  Registration r;
  r.group = settings.group;
  r.directory = directory;
  for (const ProgramItem& item : settings.items) r.items.push_back(item);
  return r;
}

ConversationState registerProgramItems(platform::PlatformContext& context,
                                       const Registration& registration) {
  platform::Trace& trace = context.trace();
  platform::ProgramManagerConversation server;
  ConversationState state = server.initiate("PROGMAN", "PROGMAN") ? ConversationState::Acknowledged
                                                                  : ConversationState::Waiting;
  trace.line(std::string("dde \"initiate PROGMAN\" -> ") +
             (state == ConversationState::Acknowledged ? "ack" : "none"));
  if (state == ConversationState::Waiting) {
    // Nobody answered: the wait runs its full time before the installation goes on.
    platform::Clock& clock = context.clock();
    context.events().serveUntil(clock.nowMs() + kInitiateWaitMs);
    return ConversationState::TimedOut;
  }
  std::string dir = registration.directory;
  send(trace, server,
       "[CreateGroup(" + ddeArgument(registration.group) + "," + ddeArgument(dir) + ")]");
  for (size_t k = 0; k < registration.items.size(); ++k) {
    const ProgramItem& item = registration.items[k];
    if (trimBlanks(item.command).empty()) continue;
    if (registration.demoFrom >= 0 && static_cast<int>(k) == registration.demoFrom) dir += "\\DEMO";
    // The examples' directory lies inside the installation directory, which is what an item
    // may not leave.
    std::string below = dir.substr(registration.directory.size());
    if (!below.empty()) below = below.substr(1) + "\\";
    std::string refusal = itemCommandRefusal(registration.directory, below + item.command);
    if (!refusal.empty()) {
      trace.line("refused " + Trace::quote(item.command) + " item");
      platform::messageBox(platform::kIconStop,
                           fromUtf8("Der Programmeintrag ") + item.name +
                               fromUtf8(" wird nicht angelegt:|sein Programm liegt außerhalb "
                                        "des|Installationsverzeichnisses:| |") +
                               item.command,
                           1, " &OK ");
      continue;
    }
    send(trace, server, "[DeleteItem(" + ddeArgument(item.name) + ")]");
    send(
        trace, server,
        "[AddItem(" + ddeArgument(dir + "\\" + item.command) + "," + ddeArgument(item.name) + ")]");
    if (registration.afterAdd) registration.afterAdd();
  }
  if (registration.afterAdd) registration.afterAdd();
  server.terminate();
  return ConversationState::Acknowledged;
}

}  // namespace mobi::install
