// "&Ausschneiden", "Kopieren" and "Einfügen": object records through the system clipboard,
// "ZEP_MULTI:" in front, so that they move between sheets and between editors.

#include "editor/edit/clipboard_text.h"
#include "editor/edit/sheet_edits.h"
#include "editor/model/record.h"
#include "editor/ui/editor.h"
#include "platform/beep.h"
#include "platform/clipboard.h"

namespace mobi::editor {

void Editor::copyCommand() {
  std::string text = clipboardBytesFor(m_model.selection());
  if (text.empty()) return;
  if (!platform::putClipboardText(text)) platform::beep();
}

void Editor::cutCommand() {
  const int slot = m_model.currentSlot();
  std::string text = clipboardBytesFor(m_model.selection());
  if (slot == 0 || text.empty()) return;
  // A record that did not reach the clipboard stays on the sheet.
  if (!platform::putClipboardText(text)) {
    platform::beep();
    return;
  }
  removeSelectedRecord(m_model, slot);
}

void Editor::pasteCommand() {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  platform::ClipboardText clip = platform::readClipboardText();
  switch (clip.status) {
    case platform::ClipboardText::Status::Unavailable: platform::beep(); break;
    case platform::ClipboardText::Status::NoText: break;
    case platform::ClipboardText::Status::Text:
      if (pasteClipboard(m_model, slot, clip.text) == PasteResult::Refused) platform::beep();
      break;
  }
}

}  // namespace mobi::editor
