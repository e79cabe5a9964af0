#pragma once
// The numbered messages the document model asks or reports, and the sink through which the
// editor's windows show them. Texts are Windows-1252 and use "|" as line break.

#include <string>
#include <string_view>

namespace mobi {

// The four button sets of the editor's message boxes; the pressed button is numbered from 1.
enum class ButtonSet { Ok = 0, Cancel = 1, YesNo = 2, YesNoCancel = 3 };

enum class MessageIcon { Stop, Exclamation };

// Codes of the catalogue.
enum class MessageCode {
  NoTextEntered = 2,
  NoParameterNeeded = 10,
  ParameterNeeded = 11,
  TooManySheets = 12,
  ProjectChanged = 13,
  SheetChanged = 14,
  RemoveSheetFromProject = 15,
  FileNotFound = 16,
  InsertDiskette = 17,     // the path is the drive, "A:" or "B:"
  PackageIncomplete = 18,  // a copy of the project assistant failed
  ArgumentsOnlyForPrograms = 23,
  CompressionFailed = 24,
};

struct Message {
  int code = 0;
  std::string text;  // Windows-1252, "|" separates lines
  ButtonSet buttons = ButtonSet::Ok;
  MessageIcon icon = MessageIcon::Stop;
};

// The captions of a button set as the message box takes them, for example " &Ja | &Nein ".
std::string buttonCaptions(ButtonSet buttons);

// The catalogue entry for a code; the path is inserted where the entry names one (15, 16 and
// the drive of 17).
Message catalogueMessage(MessageCode code, ButtonSet buttons, std::string_view path = {});

// Answers a message box. The editor's windows show it; tests answer it directly.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Returns the number of the pressed button, 1 for the first.
  virtual int showMessage(const Message& message) = 0;
};

// Button numbers of the sets with "Ja".
inline constexpr int kButtonYes = 1;
inline constexpr int kButtonNo = 2;
inline constexpr int kButtonCancel = 3;

}  // namespace mobi
