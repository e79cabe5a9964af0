/*
 * Turns an action text into a number and a parameter, lets the author edit both in a modal dialog,
 * and writes them back as text. The dialog's buttons change only that pair; the caller's string is
 * replaced once the dialog has been accepted. Actions that name a window get their parameter from
 * a second dialog, whose list is built by reading the records of each project sheet, from an open
 * window or from disk, and sorting the sheets by window kind.
 */
#include "editor/ui/dialogs/action_definition.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "common/text_codec.h"
#include "editor/model/action_text.h"
#include "editor/model/project_list.h"
#include "editor/model/record.h"
#include "editor/model/sheet_file.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "platform/beep.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"
#include "platform/input_box.h"

namespace mobi::editor {

namespace {

// The file dialog of each action that takes a file: label, pattern, title.
struct FileWay {
  // The key fileWay searches by. The first match wins, so an action belongs in the table once.
  int32_t action;
  // Label and title are UTF-8 and get converted in chooseFor; the pattern is passed on as it
  // stands, so keep it plain ASCII.
  const char* label;
  const char* pattern;
  const char* title;
};
// A row here is what makes askParameter open a file dialog for an action. The hex escapes take in
// every hex digit that follows, so a letter from a to f directly after one would need the literal
// split in two.
constexpr FileWay kFileWays[] = {
    {kActionSound, "Musik", "*.WAV;*.MID", "Musik laden"},
    {kActionGraphic, "Grafik", "*.BMP;*.DIP", "Grafik laden"},
    {kActionVideo, "Video", "*.AVI", "Video ausw\xC3\xA4hlen"},
    {kActionAnimation, "Anim.", "*.FLI;*.FLC", "Animation ausw\xC3\xA4hlen"},
    {kActionRunProgram, "PRG.", "*.EXE;*.BAT", "Programm ausf\xC3\xBChren"},
    {kActionHelp, "Hilfe", "*.HLP", "Windowshilfesystem ausw\xC3\xA4hlen"},
    {kActionPrintForm, "Formular", "*.FOR", "Druckformular w\xC3\xA4hlen"},
};

// A name made only of blanks comes back empty, which askParameter takes as nothing chosen.
std::string chooseFor(const FileWay& way) {
  platform::FileDialogSpec spec;
  spec.label = fromUtf8(way.label);
  spec.pattern = way.pattern;
  spec.title = fromUtf8(way.title);
  return trimmed(platform::chooseFile(spec));
}

// The result points into the static table, so it stays valid and nobody frees it; null means the
// action has no file dialog.
const FileWay* fileWay(int32_t action) {
  for (const FileWay& way : kFileWays)
    if (way.action == action) return &way;
  return nullptr;
}

// The program part and the arguments of a "führe Programm aus..." parameter.
std::string programPart(std::string_view parameter) {
  // The first blank is the divider: "A.EXE /s 1" gives "A.EXE" here and "/s 1" in argumentPart.
  // Without a blank the whole parameter is the program.
  size_t blank = parameter.find(' ');
  return trimmed(blank == std::string_view::npos ? parameter : parameter.substr(0, blank));
}

std::string argumentPart(std::string_view parameter) {
  size_t blank = parameter.find(' ');
  return blank == std::string_view::npos ? std::string() : trimmed(parameter.substr(blank + 1));
}

// An argument with a comma would be cut at it when the action is read again.
bool refuseComma(std::string_view text) {
  // True means refused, and the author has already seen the message, so the caller only has to
  // return.
  if (text.find(',') == std::string_view::npos) return false;
  platform::messageBox(platform::kIconStop,
                       fromUtf8("Der Übergabeparameter darf kein Komma enthalten!|"
                                "Bitte geben Sie ihn ohne Komma ein."),
                       1, " &OK ");
  return true;
}

// The label merely mirrors m_parameter, so a handler that changes the parameter has to end in
// showParameter. The handlers capture this, so the object must stay alive while the dialog runs.
class ActionDialog {
 public:
  ActionDialog(QWidget* parent, const std::string& text, const ProjectSheets& sheets)
      : m_dialog(parent), m_sheets(sheets) {
    ActionText action = parseActionText(text);
    // A number outside 0 to kActionCount - 1 becomes 0, which keeps the index for the combo box
    // and actionName valid.
    m_number = action.number >= 0 && action.number < kActionCount ? action.number : 0;
    m_parameter = action.parameter;

    setUpDialog(m_dialog, "Aktionsdefinition");
    auto* layout = new QVBoxLayout(&m_dialog);
    auto* group = new QGroupBox(q("Aktion definieren"));
    auto* inner = new QVBoxLayout(group);
    m_list = new QComboBox;
    // Entries are added in number order, so the index in the combo box is the action number
    // itself.
    for (int n = 0; n < kActionCount; ++n) m_list->addItem(q(actionName(n)));
    m_list->setCurrentIndex(m_number);
    m_line = new QLabel;
    m_line->setMinimumWidth(320);
    m_line->setFrameShape(QFrame::StyledPanel);
    // Otherwise Qt would guess the format, and a parameter such as "<b>" could vanish as markup.
    m_line->setTextFormat(Qt::PlainText);
    platform::setDialogValueKey(*m_line, "Parameter");
    auto* details = plainButton("nähere Definitionen festlegen ...");
    auto* extra = plainButton("Zusatz ...");
    inner->addWidget(m_list);
    inner->addWidget(m_line);
    auto* row = new QHBoxLayout;
    row->addWidget(details);
    row->addWidget(extra);
    inner->addLayout(row);
    layout->addWidget(group);

    QPushButton* ok = addConfirmRow(m_dialog, layout, "&OK", "Aktiondefinieren");
    showParameter();

    QObject::connect(m_list, &QComboBox::activated, [this](int index) {
      // The signal also comes when the same entry is picked again; the parameter survives that,
      // while another action starts with an empty one.
      if (index != m_number) m_parameter.clear();
      m_number = index < 0 ? 0 : index;
      showParameter();
    });
    QObject::connect(details, &QPushButton::clicked, [this] { askParameter(); });
    QObject::connect(extra, &QPushButton::clicked, [this] { askArguments(); });
    QObject::connect(ok, &QPushButton::clicked, [this] { confirm(); });
  }

  bool run(std::string& text) {
    // Leaving text untouched on cancel is a promise to callers: some ignore the result of
    // defineAction and simply go on with their string.
    if (platform::runDialog(m_dialog) != QDialog::Accepted) return false;
    text = formatActionText({m_number, m_parameter});
    return true;
  }

 private:
  void showParameter() { m_line->setText(q(m_parameter)); }

  void askParameter() {
    if (!actionTakesParameter(m_number)) {
      showMessage(MessageCode::NoParameterNeeded);
      return;
    }
    // An input box left by its close box keeps the parameter.
    if (m_number == kActionJumpBy) {
      std::optional<std::string> typed = platform::inputBox(
          fromUtf8("springe um x Blätter..."),
          fromUtf8("Bitte geben Sie die Anzahl der Blätter ein, um die gesprungen werden soll:"),
          m_parameter);
      if (typed) m_parameter = *typed;
    } else if (m_number == kActionMessage) {
      // The parameter is decoded for editing and encoded again afterwards, so m_parameter and the
      // label keep the stored form.
      std::optional<std::string> typed = platform::inputBox(
          "Nachrichtenfenster",
          "Bitte geben Sie die Nachricht ein (eine neue Zeile wird mit einem geraden Strich >|< "
          "eingeleitet)",
          decodeText(m_parameter));
      if (typed) m_parameter = encodeText(*typed);
    } else if (m_number == kActionSubWindow || m_number == kActionJumpToSheet) {
      // The chooser writes the parameter itself and empties it on cancel, unlike the input boxes
      // and file dialogs here, where cancelling keeps the old value.
      chooseWindow(&m_dialog, m_number == kActionSubWindow, m_parameter, m_sheets);
    } else if (const FileWay* way = fileWay(m_number)) {
      std::string chosen = chooseFor(*way);
      if (!chosen.empty()) {
        // Read before m_parameter is overwritten, because a newly chosen program keeps the old
        // arguments: "A.EXE /s" with "B.EXE" chosen becomes "B.EXE /s".
        std::string arguments = argumentPart(m_parameter);
        if (m_number == kActionRunProgram && m_parameter.find(' ') != std::string::npos)
          m_parameter = chosen + " " + arguments;
        else
          m_parameter = chosen;
      }
    }
    showParameter();
  }

  void askArguments() {
    if (m_number != kActionRunProgram) {
      showMessage(MessageCode::ArgumentsOnlyForPrograms);
      return;
    }
    std::optional<std::string> typed = platform::inputBox(
        fromUtf8("Programm ausführen Zusatz..."),
        fromUtf8("Geben Sie den Übergabeparameter für das aufzurufende Programm ein:"),
        argumentPart(m_parameter));
    if (!typed || refuseComma(*typed)) return;
    // Only the arguments change: "A.EXE /s" with "/t" typed becomes "A.EXE /t". An empty answer
    // leaves a blank after the program, which argumentPart reads back as no arguments.
    m_parameter = programPart(m_parameter) + " " + trimmed(*typed);
    showParameter();
  }

  void confirm() {
    // A parameter of blanks counts as missing. Without accept the dialog stays open, so the author
    // can supply it or pick another action.
    if (actionTakesParameter(m_number) && trimmed(m_parameter).empty()) {
      showMessage(MessageCode::ParameterNeeded);
      return;
    }
    m_dialog.accept();
  }

  QDialog m_dialog;
  // Held by reference: the caller's sheets must outlive the dialog.
  const ProjectSheets& m_sheets;
  // The dialog owns its widgets through the layouts; these pointers only give the handlers access.
  QComboBox* m_list = nullptr;
  QLabel* m_line = nullptr;
  int32_t m_number = 0;
  std::string m_parameter;
};

// The records of a project's sheet: the open window's, else the file by its name, else the
// file the locator finds.
std::string sheetRecords(const ProjectSheets& sheets, const std::string& path) {
  // An empty std::function throws when called, hence the test before asking for the open window.
  if (sheets.openSheet)
    if (auto open = sheets.openSheet(path)) return *open;
  if (auto content = readRecordFile(path, dosfs::FileKind::Sheet)) return *content;
  std::string located = DriveTable::inUse().locator().locate(path);
  // If the locator gives back the same path, that read has already failed and is not repeated.
  if (located != path)
    if (auto content = readRecordFile(located, dosfs::FileKind::Sheet)) return *content;
  return {};
}

}  // namespace

bool defineAction(QWidget* parent, std::string& actionText, const ProjectSheets& sheets) {
  ActionDialog dialog(parent, actionText, sheets);
  return dialog.run(actionText);
}

std::string actionRecordToInsert(QWidget* parent, const ProjectSheets& sheets) {
  std::string text;
  if (!defineAction(parent, text, sheets)) return {};
  // "&OK" alone is not enough: the text is parsed once more so that action 0 inserts no record.
  if (trimmed(text).empty() || parseActionText(text).number <= 0) return {};
  return "AKTION=" + text;
}

std::vector<std::string> windowChoices(const ProjectSheets& sheets, bool subWindows) {
  std::vector<std::string> kept;
  for (const std::string& path : sheetPaths(sheets.projectList)) {
    // Stays 0 when the sheet has no window-properties record or no content at all, which puts it
    // among the main windows.
    int32_t kind = 0;
    // Kept in a variable for the whole loop, because the records are looked at through
    // string_views.
    const std::string content = sheetRecords(sheets, path);
    for (std::string_view record : splitRecords(content))
      if (classifyRecord(record) == RecordKind::WindowProperties) {
        kind = recordInt(record, 1);
        break;
      }
    // Kind 2 is offered only as a sub-window and kind 0 only as a main window; a negative kind
    // passes both tests and appears in either list.
    if (subWindows ? kind != 0 : kind <= 0) kept.push_back(path);
  }
  return kept;
}

void chooseWindow(QWidget* parent, bool subWindow, std::string& parameter,
                  const ProjectSheets& sheets) {
  QDialog dialog(parent);
  setUpDialog(dialog, fromUtf8(subWindow ? "Unterfenster auswählen" : "Hauptfenster auswählen"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(q(subWindow ? "Unterfenster" : "Hauptfenster"));
  auto* inner = new QVBoxLayout(group);
  auto* list = new QListWidget;
  for (const std::string& path : windowChoices(sheets, subWindow)) list->addItem(q(path));
  list->setMinimumWidth(360);
  inner->addWidget(list);
  layout->addWidget(group);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", "Fenster_wahl");
  std::string chosen;
  QObject::connect(ok, &QPushButton::clicked, [&] {
    // A list can have a current item that is not selected, so both are tested before the choice
    // counts.
    if (!list->currentItem() || !list->currentItem()->isSelected()) {
      platform::beep();
      return;
    }
    chosen = trimmed(cp(list->currentItem()->text()));
    dialog.accept();
  });
  // The old parameter is replaced in either case, so a caller that wants to keep it has to save it
  // first.
  parameter = platform::runDialog(dialog) == QDialog::Accepted ? chosen : std::string();
}

}  // namespace mobi::editor
