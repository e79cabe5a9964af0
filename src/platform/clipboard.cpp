/*
 * Moves plain text between the program's Windows-1252 bytes and the system clipboard through
 * qtText and fromQt, tracing both directions.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/context_access.h"
#include "platform/qt_text.h"
#include "platform/trace.h"

namespace mobi::platform {

namespace {

// Qt's clipboard needs the application object; qApp is null before that exists and after it is
// gone.
QClipboard* systemClipboard() { return qApp ? QGuiApplication::clipboard() : nullptr; }

}  // namespace

bool putClipboardText(std::string_view cp1252) {
  // Traced before the check, so the line appears even when the put then returns false.
  trace("clipboard put " + Trace::quote(cp1252));
  QClipboard* clipboard = systemClipboard();
  if (!clipboard) return false;
  // setText() empties the clipboard first: the text is its only content afterwards.
  clipboard->setText(qtText(cp1252), QClipboard::Clipboard);
  return true;
}

ClipboardText readClipboardText() {
  // Starts as Unavailable; without a clipboard nothing below changes that, and the last case
  // traces it.
  ClipboardText result;
  if (QClipboard* clipboard = systemClipboard()) {
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (data && data->hasText()) {
      result.status = ClipboardText::Status::Text;
      result.text = fromQt(data->text());
    } else {
      result.status = ClipboardText::Status::NoText;
    }
  }
  switch (result.status) {
    case ClipboardText::Status::Text: trace("clipboard get " + Trace::quote(result.text)); break;
    case ClipboardText::Status::NoText: trace("clipboard get none"); break;
    case ClipboardText::Status::Unavailable: trace("clipboard get unavailable"); break;
  }
  return result;
}

}  // namespace mobi::platform
