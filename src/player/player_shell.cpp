/*
 * Settles on one script name, runs it to its end and then shuts the media service down. A name is
 * sought only while none is known yet, and one that names no existing file brings up the file
 * dialog again. A failed start is shown to the user but does not change the exit code, which stays
 * 0.
 */
#include "player/player_shell.h"

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/dialogs.h"
#include "platform/media_module.h"
#include "platform/trace.h"
#include "player/interpreter.h"
#include "player/media_controls_pictures.h"
#include "player/presentation.h"

namespace mobi::player {

namespace {

// Two matches, or a single match that is a directory, give an empty name, and the caller then asks
// the user.
std::string onlyScriptOfCurrentDirectory() {
  std::vector<std::string> found = dosfs::findEntries(".", "*.PRX");
  if (found.size() == 1 && !dosfs::directoryExists(found[0])) return found[0];
  return {};
}

}  // namespace

int playerMain(platform::PlatformContext& context, const std::string& commandLine) {
  Interpreter interpreter(context);
  interpreter.flags() = RunFlags{};  // standalone, asking before quitting
  buttonPictures();                  // the play, pause and stop faces, made once

  std::string name = trimmed(commandLine);
  if (name.empty()) name = onlyScriptOfCurrentDirectory();
  if (name.empty())
    name = platform::chooseFile("*.PRX",
                                "Pr\xE4sentation \xF6"
                                "ffnen");
  if (!name.empty() && !dosfs::fileExists(name))
    name = platform::chooseFile("*.PRX",
                                "Pr\xE4sentation \xF6"
                                "ffnen");

  context.trace().line("start " + platform::Trace::quote(name));
  // The run comes first in the condition, so it is tried even with an empty name; in that case a
  // failure shows no message here, as there is no file to name.
  if (!runPresentation(interpreter, name) && !name.empty()) {
    // Beyond the beep of the failed start, the user learns which file and why.
    platform::messageBox(platform::kIconStop,
                         "Die Pr\xE4sentation|" + name +
                             "|kann nicht ge\xF6"
                             "ffnet werden.|" +
                             interpreter.openFailure(),
                         1, " &OK ");
  }
  context.media().shutdown();
  return 0;
}

}  // namespace mobi::player
