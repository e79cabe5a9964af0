// The commands that reach outside the presentation: ALERT(, EXEC(, HILFE(, MAKEDIR(, DELETE(
// and COPY(.

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/text_codec.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/lzexpand.h"
#include "platform/process.h"
#include "platform/trace.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"

namespace mobi::player {

void handleAlert(Interpreter& in, const Arguments& args) {
  // The box would hold up the editor's view, so nothing is shown there and the arguments stay
  // unread.
  if (in.flags().editView) return;
  platform::messageBox(args.n(0), decodeText(args.s(1)), args.n(2), args.s(3));
}

void handleExec(Interpreter& in, const Arguments& args) {
  std::string s = args.t(0);
  std::string program = s, parameters;
  // The first blank separates program and parameters: "show.exe /a b" gives "show.exe" and "/a b".
  // Without a blank the parameters stay empty.
  if (size_t blank = s.find(' '); blank != std::string::npos) {
    program = trimmed(s.substr(0, blank));
    parameters = trimmed(s.substr(blank + 1));
  }
  // The lookup does its own reporting, so a program that is not found only needs the return.
  auto found = in.locateOrReport(program);
  if (!found) return;
  program = *found;
  // Traced before the start, so the line is there even if the program does not come up.
  in.context().trace().line("exec " + platform::Trace::quote(program) + " " +
                            platform::Trace::quote(parameters));
  platform::startProgram(program, parameters);
}

void handleHilfe(Interpreter& in, const Arguments& args) {
  std::string file = args.t(0);
  in.context().trace().line("help " + platform::Trace::quote(file));
  platform::openHelp(file);
}

// Like DELETE( and COPY(, this looks at no result, so the sheet runs on whatever the outcome.
void handleMakeDir(Interpreter&, const Arguments& args) { dosfs::makeDirectory(args.s(0)); }

void handleDelete(Interpreter&, const Arguments& args) { dosfs::removeFile(args.s(0)); }

void handleCopy(Interpreter&, const Arguments& args) { platform::lzCopy(args.s(0), args.s(1)); }

}  // namespace mobi::player
