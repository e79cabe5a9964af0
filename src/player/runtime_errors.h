#pragma once
// The run-time errors: their numbers and texts. The interpreter shows them in its error box
// (Interpreter::reportRuntimeError, defined beside the texts).

#include <string>
#include <string_view>

namespace mobi::player {

// The run-time errors by their numbers, which the error box shows ("LAUFZEITFEHLER Nr. E2").
enum class RuntimeError : int {
  NestingTooDeep = 1,
  LabelNotFound = 2,
  UnknownCommand = 3,
  FileNotFound = 4,
  PictureNotLoaded = 5,
  RunningTextInSubWindow = 6,
  VideoSupportMissing = 7,
};

// The text after the header of run-time error n ("zu Tiefe Verschachtelung!" ...).
std::string runtimeErrorText(int number, std::string_view context);

}  // namespace mobi::player
