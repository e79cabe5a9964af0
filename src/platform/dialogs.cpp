#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QThread>
#include <vector>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/program_icon_qt.h"
#include "platform/qt_text.h"
#include "platform/trace.h"

namespace mobi::platform {

namespace {

std::string g_caption = "MOBIPLAY";
void (*g_beforeBox)() = nullptr;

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

// Lets the clock catch up with an answer's due time, serving the window system meanwhile.
void waitForDue(int64_t due) {
  Clock& clock = Clock::instance();
  if (clock.isVirtual()) {
    clock.advanceTo(due);
    return;
  }
  while (clock.nowMs() < due) {
    EventQueue::instance().processPending();
    QThread::msleep(1);
  }
}

int showQtBox(int icon, const std::string& text, int defaultButton,
              const std::vector<std::string>& captions) {
  QMessageBox box;
  // A title bar with its close box, nothing to minimise or maximise, as message boxes have.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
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
  for (auto& caption : captions)
    buttons.push_back(box.addButton(qtText(caption), QMessageBox::AcceptRole));
  box.setDefaultButton(buttons[defaultButton - 1]);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i) + 1;
  return defaultButton;
}

}  // namespace

void setDialogCaption(std::string_view caption) { g_caption = caption; }

void setBeforeMessageBoxHook(void (*hook)()) { g_beforeBox = hook; }

int messageBox(int icon, std::string_view text, int defaultButton, std::string_view buttons) {
  EventQueue::instance().processPending();
  if (g_beforeBox) g_beforeBox();
  std::vector<std::string> captions = splitButtons(buttons);
  int count = static_cast<int>(captions.size());
  int def = (defaultButton >= 1 && defaultButton <= count) ? defaultButton : 1;

  std::string shown(text.substr(0, 1000));
  for (char& c : shown)
    if (c == '|') c = '\n';

  int chosen = def;
  Automation& automation = Automation::instance();
  if (automation.active()) {
    const InputAction* next = automation.next();
    if (next && next->type == InputAction::Type::Answer) {
      waitForDue(automation.nextDueMs());
      InputAction answer = automation.take();
      if (answer.number >= 1 && answer.number <= count) chosen = answer.number;
    }
  } else {
    chosen = showQtBox(icon, shown, def, captions);
  }
  trace("msgbox icon=" + std::to_string(icon) + " default=" + std::to_string(defaultButton) +
        " buttons=" + Trace::quote(buttons) + " text=" + Trace::quote(text) + " -> " +
        std::to_string(chosen));
  return chosen;
}

namespace {

// An automated run answers a file dialog with its next action when that is `file`; any other
// action leaves it cancelled.
std::string automatedFileAnswer() {
  Automation& automation = Automation::instance();
  const InputAction* next = automation.next();
  if (!next || next->type != InputAction::Type::File) return {};
  waitForDue(automation.nextDueMs());
  return automation.take().path;
}

void germanLabels(QFileDialog& dialog, bool save) {
  dialog.setLabelText(QFileDialog::LookIn, qtText("Suchen in:"));
  dialog.setLabelText(QFileDialog::FileName, qtText("Datei&name:"));
  dialog.setLabelText(QFileDialog::FileType, qtText("Dateityp:"));
  dialog.setLabelText(QFileDialog::Accept, qtText(save ? "&Speichern" : "\xD6&ffnen"));
  dialog.setLabelText(QFileDialog::Reject, qtText("Abbrechen"));
}

}  // namespace

std::string fileDialog(const FileDialogSpec& spec) {
  EventQueue::instance().processPending();
  std::string chosen;
  if (Automation::instance().active()) {
    chosen = automatedFileAnswer();
  } else {
    QStringList filters;
    filters << qtText(spec.label + " (" + spec.pattern + ")");
    filters << QStringLiteral("Alle Dateien (*.*)");
    QFileDialog dialog(nullptr, qtText(spec.title));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(spec.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(spec.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (spec.save && spec.pattern.size() >= 3)
      dialog.setDefaultSuffix(qtText(spec.pattern.substr(spec.pattern.size() - 3)));
    germanLabels(dialog, spec.save);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = fromUtf8(dialog.selectedFiles().front().toStdString());
  }
  trace("file " + Trace::quote(spec.pattern) + " -> " + Trace::quote(chosen));
  return chosen;
}

std::string chooseFile(std::string_view pattern, std::string_view title) {
  EventQueue::instance().processPending();
  std::string chosen;
  if (Automation::instance().active()) {
    chosen = automatedFileAnswer();
  } else {
    QString filter = qtText(std::string(pattern)) + " (" + qtText(std::string(pattern)) + ")";
    QFileDialog dialog(nullptr, qtText(std::string(title)), QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The user is spoken to in German everywhere, the chooser included.
    germanLabels(dialog, false);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = fromUtf8(dialog.selectedFiles().front().toStdString());
  }
  trace("file " + Trace::quote(pattern) + " -> " + Trace::quote(chosen));
  return chosen;
}

}  // namespace mobi::platform
