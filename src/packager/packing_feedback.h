#pragma once
// What the packing run and the copy step show their author: the assistant's description text
// and status field, its message boxes and its "&Abbruch" button. The assistant window
// implements it; the command line prints it.

#include <string>
#include <string_view>

#include "compiler/compile_feedback.h"
#include "editor/model/message_catalogue.h"

namespace mobi::packager {

class PackingFeedback : public compiler::CompileFeedback {
 public:
  // The description text of the page; progress() of the compile feedback is the status field.
  virtual void description(std::string_view text) {}
  // A message box with a platform icon code; returns the chosen button, 1 for the first.
  virtual int ask(int icon, std::string_view text, std::string_view buttons, int defaultButton) = 0;
  // Serves the author's pending input; true once "&Abbruch" was clicked.
  virtual bool abortRequested() { return false; }
  virtual void beep() {}
  // A line of the run's trace: what was packed and copied.
  virtual void trace(std::string_view line) {}

  // The compile's own boxes have a single button.
  void message(const compiler::CompileMessage& m) override;
  // A box of the message catalogue.
  int askCatalogue(const Message& m);
};

}  // namespace mobi::packager
