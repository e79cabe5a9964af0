/*
 * Builds and runs two modal dialogs, one with project and system figures and one about the
 * program. Each dialog lives on the stack; its widgets are created without a parent and become its
 * children through the layouts, so they are deleted with it. The system figures are read afresh at
 * each call from uname and /proc/meminfo, and a figure that cannot be had is replaced by other
 * text instead of stopping the dialog.
 */
#include "editor/ui/shell_dialogs.h"

#include <sys/utsname.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <fstream>

#include "common/cp1252.h"
#include "platform/dialog_driver.h"
#include "platform/dialog_look.h"
#include "platform/program_icon_qt.h"
#include "platform/qt_text.h"

namespace mobi::editor {

using platform::qtText;

int runDialog(QDialog& dialog) { return platform::runDialog(dialog); }

namespace {

// Percent of a /proc/meminfo pair that is free; -1 when the system does not tell.
int freePercent(const char* totalKey, const char* freeKey) {
  // A file that cannot be opened ends the loop at once and leaves both values at -1, which gives
  // the -1 result.
  std::ifstream info("/proc/meminfo");
  long long total = -1, available = -1;
  std::string key;
  long long value = 0;
  std::string unit;
  while (info >> key >> value) {
    // Takes the rest of the line, such as " kB", so that the next read starts at a key.
    std::getline(info, unit);
    if (key == std::string(totalKey) + ":") total = value;
    if (key == std::string(freeKey) + ":") available = value;
  }
  // A total of 0 also gives -1, which keeps the division below safe from zero: a system without
  // swap space ends here.
  if (total <= 0 || available < 0) return -1;
  // Multiplied first, because the integer division would otherwise give 0: 4000 of 16000 is 400000
  // / 16000 = 25.
  return static_cast<int>(available * 100 / total);
}

QLabel* line(const std::string& cp1252) { return new QLabel(qtText(cp1252)); }

// A caption and its value, the value traced under the caption.
void valueRow(QFormLayout& form, const std::string& caption, const std::string& value) {
  QLabel* shown = line(value);
  platform::setDialogValueKey(*shown, caption);
  form.addRow(line(caption), shown);
}

// Sets the dialog's frame as well as making the button. The caller must add the returned box to
// its layout, which gives it an owner.
QDialogButtonBox* okButton(QDialog& dialog) {
  platform::setDialogFrame(dialog);
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(qtText("&OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  return buttons;
}

}  // namespace

void showProjectInfo(const std::string& projectPath, int sheetCount) {
  QDialog dialog;
  dialog.setWindowTitle(qtText("Projekt-Info"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* project = new QGroupBox(qtText("Projekteigenschaften"));
  auto* p = new QVBoxLayout(project);
  auto* values = new QFormLayout;
  p->addLayout(values);
  valueRow(*values, "Projektname :", projectPath);
  valueRow(*values, "Blattanzahl:", std::to_string(sheetCount));
  layout->addWidget(project);
  auto* system = new QGroupBox(qtText("Systeminfo"));
  auto* s = new QVBoxLayout(system);
  utsname name{};
  std::string version = "?";
  if (uname(&name) == 0) {
    // Major and minor of the kernel release, as the old line showed the system's two numbers.
    std::string release = name.release;
    // "6.8.0-45" has its second dot at index 3, which leaves "6.8". Without a second dot the
    // search gives npos and substr keeps the whole release.
    size_t second = release.find('.', release.find('.') + 1);
    version = release.substr(0, second);
  }
  s->addWidget(line("Linuxversion V" + version));
  int memory = freePercent("MemTotal", "MemAvailable");
  int swap = freePercent("SwapTotal", "SwapFree");
  s->addWidget(
      line((memory < 0 ? "?" : std::to_string(memory)) + "% Speicher - Resourceninfo frei "));
  // A negative value covers both no swap space and an unreadable /proc/meminfo.
  s->addWidget(line(swap < 0 ? std::string("keine Auslagerung")
                             : std::to_string(swap) + "% Auslagerung - Resourceninfo frei"));
  layout->addWidget(system);
  layout->addWidget(okButton(dialog));
  runDialog(dialog);
}

void showAbout(const std::string& programTitle) {
  QDialog dialog;
  // The literal is UTF-8 because of its umlaut, while qtText takes Windows-1252 text, hence the
  // conversion first.
  dialog.setWindowTitle(qtText(fromUtf8("Über ")) + qtText(programTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* icon = new QLabel;
  icon->setPixmap(platform::programIcon().pixmap(32, 32));
  layout->addWidget(icon, 0, Qt::AlignHCenter);
  auto* title = new QLabel(qtText(programTitle));
  QFont font = title->font();
  font.setBold(true);
  // Scales the default font, so a 10 point font gives a 13 point title.
  font.setPointSizeF(font.pointSizeF() * 1.3);
  title->setFont(font);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(
      new QLabel(qtText(fromUtf8("Autorensystem für Präsentationen und Lernprogramme"))), 0,
      Qt::AlignHCenter);
  layout->addWidget(okButton(dialog));
  runDialog(dialog);
}

}  // namespace mobi::editor
