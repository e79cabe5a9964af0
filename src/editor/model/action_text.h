#pragma once
// Action texts: an action number 0 to 18, a comma and one parameter, as push buttons, action
// fields, list entries, menu rows and the stand-alone action record carry them.

#include <cstdint>
#include <string>
#include <string_view>

namespace mobi {

inline constexpr int kActionCount = 19;

enum ActionNumber : int32_t {
  kActionNone = 0,
  kActionNextSheet = 1,
  kActionPreviousSheet = 2,
  kActionFirstSheet = 3,
  kActionLastSheet = 4,
  kActionPrintSheet = 5,
  kActionQuit = 6,
  kActionJumpBy = 7,
  kActionSound = 8,
  kActionGraphic = 9,
  kActionVideo = 10,
  kActionAnimation = 11,
  kActionMessage = 12,
  kActionRunProgram = 13,
  kActionHelp = 14,
  kActionKillEvent = 15,
  kActionSubWindow = 16,
  kActionJumpToSheet = 17,
  kActionPrintForm = 18,
};

struct ActionText {
  int32_t number = 0;
  std::string parameter;  // one field: a message is stored encoded, so it holds no comma

  bool operator==(const ActionText&) const = default;
};

// Splits an action text: blanks removed at both ends; empty gives action 0 without parameter;
// otherwise the number is the text before the first comma and the parameter the text between
// the first and the second comma (to the end when there is no second comma).
ActionText parseActionText(std::string_view text);
// The number, a comma and the parameter, for example "7,2" or "0,".
std::string formatActionText(const ActionText& action);

// Actions 0 to 6 and 15 take no parameter; all others need one.
bool actionTakesParameter(int32_t number);

// The entry of the action list for a number, in Windows-1252; empty outside 0 to 18.
std::string actionName(int32_t number);

}  // namespace mobi
