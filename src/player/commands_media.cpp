// Sound, video and animation through the media command service.

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "platform/busy_cursor.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/media_link.h"
#include "player/take_arguments.h"

namespace mobi::player {

void handlePlaySound(Interpreter& in, const Arguments& args) {
  if (in.state().repainting) return;
  // Its own trap: a sound that fails ends silently.
  try {
    std::string path = FileLocator::shared().locate(args.s(1));
    if (!dosfs::fileExists(path)) {
      in.state().errorContext = path;
      in.reportRuntimeError(4);
      return;
    }
    platform::BusyCursor busy;
    sendMedia("close all");
    std::string reply = sendMedia("open " + path + " alias sound").text;
    if (!trimBlanks(reply).empty()) {
      sendMedia("play sound from 1");
      return;
    }
    playSoundFile(path);
  } catch (...) {
  }
}

void handlePlayAvi(Interpreter&, const Arguments& args) { takeArguments(args, Command::PlayAvi); }

void handlePlayAni(Interpreter&, const Arguments& args) { takeArguments(args, Command::PlayAni); }

}  // namespace mobi::player
