#pragma once
// What a compile shows its author: progress texts in the assistant's status field, message
// boxes of the editor, and the hourglass. The editor and the assistant implement it; the
// command-line build prints it.

#include <string>
#include <string_view>

namespace mobi::compiler {

enum class CompileIcon { Stop, Exclamation };

struct CompileMessage {
  int code = -1;        // number of the message catalogue, -1 for the compiler's own texts
  std::string text;     // Windows-1252, "|" separates lines
  std::string buttons;  // the captions as the message box takes them
  CompileIcon icon = CompileIcon::Stop;
  std::string detail;  // for the file errors: the file concerned (not part of the box)
};

class CompileFeedback {
 public:
  virtual ~CompileFeedback() = default;
  virtual void progress(std::string_view text) {}
  // Every message of a compile has a single button; the answer does not matter.
  virtual void message(const CompileMessage& message) {}
  virtual void busy(bool on) {}
};

// "folgendes Blatt wurde nicht gefunden:|" + path with " &Weiter ".
CompileMessage missingSheetMessage(std::string_view path);
// Message 20: the project holds no sheet that exists.
CompileMessage noSheetMessage();
// Message 0 of the editor's error handler for a file that could not be created, read or
// written. The error numbers are those of the old run-time library: 75 for a path or file
// access error, 61 for a full disk, 53 for a file that is not there.
CompileMessage fileErrorMessage(int errorNumber, int locationCode, std::string_view path);

inline constexpr int kErrorFileAccess = 75;
inline constexpr int kErrorDiskFull = 61;
inline constexpr int kErrorFileNotFound = 53;

// Shows the hourglass for as long as it lives.
class BusyPointer {
 public:
  explicit BusyPointer(CompileFeedback& feedback) : m_feedback(feedback) { m_feedback.busy(true); }
  ~BusyPointer() { m_feedback.busy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  CompileFeedback& m_feedback;
};

}  // namespace mobi::compiler
