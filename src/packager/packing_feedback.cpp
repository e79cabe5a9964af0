/*
 * Translates compile messages and catalogue messages into the one ask() call that an
 * implementation has to provide.
 */
#include "packager/packing_feedback.h"

#include "platform/dialogs.h"

namespace mobi::packager {

void PackingFeedback::message(const compiler::CompileMessage& m) {
  int icon =
      m.icon == compiler::CompileIcon::Stop ? platform::kIconStop : platform::kIconExclamation;
  std::string text = m.text;
  // The detail goes on a line of its own, but only for messages without a code.
  if (!m.detail.empty() && m.code == 0) text += "|" + m.detail;
  ask(icon, text, m.buttons, 1);
}

int PackingFeedback::askCatalogue(const Message& m) {
  int icon = m.icon == MessageIcon::Stop ? platform::kIconStop : platform::kIconExclamation;
  return ask(icon, m.text, buttonCaptions(m.buttons), 1);
}

}  // namespace mobi::packager
