#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <vector>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/automation.h"
#include "platform/context_access.h"
#include "platform/dialog_look.h"
#include "platform/events.h"
#include "platform/program_icon_qt.h"
#include "platform/qt_text.h"
#include "platform/trace.h"

namespace mobi::platform {

namespace {

// shared: the program's name over its message boxes, set once by its main() or its shell.
std::string g_caption = "MOBIPLAY";
// What the run does before a message box shows (the editor takes its snapshot).
struct BeforeBoxHook {
  std::function<void()> hook;
};
std::function<void()>& beforeBoxHook() { return detail::liveContext().table<BeforeBoxHook>().hook; }

std::vector<std::string> splitButtons(std::string_view buttons) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t bar = buttons.find('|', start);
    out.emplace_back(buttons.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

int showQtBox(int icon, const std::string& text, int defaultButton,
              const std::vector<std::string>& captions) {
  QMessageBox box;
  setDialogFrame(box);
  applyDialogFont(box);
  box.setWindowTitle(qtText(g_caption));
  // The text is shown as written: a script's "<b>" is two angle brackets, not markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(qtText(text));
  switch (icon) {
    case kIconExclamation: box.setIcon(QMessageBox::Warning); break;
    case kIconQuestion: box.setIcon(QMessageBox::Question); break;
    case kIconStop: box.setIcon(QMessageBox::Critical); break;
    case kIconInformation: box.setIcon(QMessageBox::Information); break;
    case kIconProgram: box.setIconPixmap(programIcon().pixmap(32, 32)); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  std::vector<QPushButton*> buttons;
  for (auto& caption : captions) {
    buttons.push_back(box.addButton(qtText(caption), QMessageBox::AcceptRole));
    // The close box and Escape answer as "&Abbruch" does; a box without it must be answered.
    if (trimmed(caption) == "&Abbruch") box.setEscapeButton(buttons.back());
  }
  box.setDefaultButton(buttons[defaultButton - 1]);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i) + 1;
  return defaultButton;
}

}  // namespace

void setDialogCaption(std::string_view caption) { g_caption = caption; }

void setBeforeMessageBoxHook(std::function<void()> hook) { beforeBoxHook() = std::move(hook); }

int messageBox(int icon, std::string_view text, int defaultButton, std::string_view buttons) {
  detail::liveContext().events().processPending();
  if (auto& hook = beforeBoxHook()) hook();
  std::vector<std::string> captions = splitButtons(buttons);
  int count = static_cast<int>(captions.size());
  int def = (defaultButton >= 1 && defaultButton <= count) ? defaultButton : 1;

  std::string shown(text.substr(0, 1000));
  for (char& c : shown)
    if (c == '|') c = '\n';

  int chosen = def;
  Automation& automation = detail::liveContext().automation();
  if (automation.active()) {
    automation.deliverEnvironmentActions();
    const InputAction* next = automation.next();
    if (next && next->type == InputAction::Type::Answer) {
      automation.waitForNextDue();
      InputAction answer = automation.take();
      if (answer.number >= 1 && answer.number <= count) chosen = answer.number;
    }
  } else {
    chosen = showQtBox(icon, shown, def, captions);
  }
  if (tracing())
    trace("msgbox icon=" + std::to_string(icon) + " default=" + std::to_string(defaultButton) +
          " buttons=" + Trace::quote(buttons) + " text=" + Trace::quote(text) + " -> " +
          std::to_string(chosen));
  return chosen;
}

namespace {

// The chooser's answer in an automated run: the next action when it is a file, else cancelled.
std::string automatedFile() {
  Automation& automation = detail::liveContext().automation();
  automation.deliverEnvironmentActions();
  const InputAction* next = automation.next();
  if (!next || next->type != InputAction::Type::File) return {};
  automation.waitForNextDue();
  return automation.take().path;
}

// Qt separates the patterns of one filter by blanks; the old lists use ";".
QString qtPatterns(std::string_view pattern) {
  QString patterns = qtText(std::string(pattern));
  patterns.replace(';', ' ');
  return patterns;
}

std::string showFileDialog(const FileDialogSpec& spec) {
  QString filters = qtText(spec.label) + " (" + qtPatterns(spec.pattern) + ")";
  if (spec.allFiles) filters += ";;" + qtText("Alle Dateien (*.*)");
  QFileDialog dialog(nullptr, qtText(spec.title), QString(), filters);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ReadOnly, false);
  // Names on disk are in any letter case; scripts and patterns are upper case.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  if (spec.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    std::string_view p = spec.pattern;
    if (p.size() >= 3 && p.substr(p.size() - 3).find_first_of("*?;") == std::string_view::npos)
      dialog.setDefaultSuffix(qtText(p.substr(p.size() - 3)));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // The user is spoken to in German everywhere, the chooser included.
  dialog.setLabelText(QFileDialog::LookIn, qtText("Suchen in:"));
  dialog.setLabelText(QFileDialog::FileName, qtText("Datei&name:"));
  dialog.setLabelText(QFileDialog::FileType, qtText("Dateityp:"));
  dialog.setLabelText(QFileDialog::Accept, qtText(spec.save ? "&Speichern" : "\xD6&ffnen"));
  dialog.setLabelText(QFileDialog::Reject, qtText("Abbrechen"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return fromUtf8(dialog.selectedFiles().front().toStdString());
}

}  // namespace

std::string chooseFile(const FileDialogSpec& spec) {
  detail::liveContext().events().processPending();
  std::string chosen =
      detail::liveContext().automation().active() ? automatedFile() : showFileDialog(spec);
  trace("file " + Trace::quote(spec.pattern) + " -> " + Trace::quote(chosen));
  return chosen;
}

std::string chooseFile(std::string_view pattern, std::string_view title) {
  FileDialogSpec spec;
  spec.label = std::string(pattern);
  spec.pattern = std::string(pattern);
  spec.title = std::string(title);
  spec.allFiles = false;
  return chooseFile(spec);
}

}  // namespace mobi::platform
