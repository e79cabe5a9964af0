/*
 * Runs the project assistant, a dialog whose pages are built one at a time inside a single group
 * box. showPage fills a page from the AssistantValues, and next stores the controls back before it
 * moves on. prepare then runs the build compile, the preflight check and the packing run, whose
 * result stays in the window for the size text and the copy step. The window is itself the
 * feedback object of these steps, so they report, ask and learn of a cancel through it.
 * runProjectAssistant removes the packing files once the window is gone.
 */
#include "packager/ui/project_assistant.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "packager/copy_step.h"
#include "packager/packing_run.h"
#include "packager/preflight.h"
#include "packager/runtime.h"
#include "packager/ui/assistant_picture.h"
#include "platform/automation.h"
#include "platform/beep.h"
#include "platform/busy_cursor.h"
#include "platform/dialog_driver.h"
#include "platform/dialog_look.h"
#include "platform/dialogs.h"
#include "platform/input_box.h"
#include "platform/trace.h"

namespace mobi::packager {

namespace {

// Three encodings meet here: q turns the program's CP1252 text into Qt text, cp goes the other
// way, and u turns a UTF-8 literal of this source into CP1252.
QString q(std::string_view cp1252) { return QString::fromStdString(toUtf8(cp1252)); }
std::string cp(const QString& text) { return fromUtf8(text.toStdString()); }
std::string u(const char* utf8) { return fromUtf8(utf8); }

// A description as the label shows it: its line breaks, written CR LF or LF CR, as one break.
QString shown(std::string_view text) {
  // The CR LF pairs go first, then LF CR, then any CR left alone. LF CR LF CR becomes LF LF CR and
  // then LF LF, so two breaks stay two.
  QString t = q(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  t.remove(QLatin1Char('\r'));
  return t;
}

const std::string kLineBreak = "\r\n";
const std::string kChoose = u("Wählen Sie nun:");

// The description texts of pages 0 to 7; page 8 shows the size of the package.
std::string pageText(int page) {
  switch (page) {
    case 0:
      return u("Der Projektassistent hilft Ihnen das Projekt zu erstellen.") +
             u("Wählen Sie nun aus, ob Sie ein komplettes Projekt (mit Installprogramm) oder nur "
               "ein Script mit Run-Time-Modul erstellen möchten!    ") +
             kChoose;
    case 1:
      return u("Sollen auch alle verknüpften Dateien (Grafiken, Sounds, usw.) mit dem Projekt "
               "kopiert werden?") +
             kLineBreak + kChoose;
    case 2:
      return u("Sollen die verknüpften Dateien komprimiert werden ") + "(ja oder nein) ?" +
             kLineBreak + kChoose;
    case 3: return u("Sollen die Verknüfungen umgestellt werden?") + kLineBreak + kChoose;
    case 4:
      return u("Verzeichnisstruktur der verknüpften Dateien festlegen?") + kLineBreak + kChoose;
    case 5:
      return u("Geben Sie einen Namen für Ihr Projekt an (maximal 8 Buchstaben)") + kLineBreak +
             kChoose;
    case 6:
      return u("Geben Sie nun für das INSTALLPROGRAMM die Überschriften, gewünschtes "
               "Verzeichnis und Programmgruppe an:") +
             kLineBreak + u("1.Zeile (groß) und 2.Zeile (klein):");
    case 7:
      return u("Sie haben nun alle nötigen Einstellungen getroffen. Klicken Sie nun auf den "
               "Schalter 'Projekt vorbereiten' um das Projekt zu erstellen.") +
             kLineBreak + u("Wählen Sie nun 'Projekt vorbereiten' an:");
  }
  return {};
}

// The radio buttons of pages 0 to 3 and the option bit each stores: the bit is set when the
// chosen button is the one named.
struct Question {
  const char* first;
  const char* second;
  int bit;
  bool setBySecond;
};
// The index is the page number, so the order must follow pages 0 to 3. Compression is the one
// question whose first button sets the bit.
constexpr std::array<Question, 4> kQuestions = {{
    {"&komplettes Projekt", "nur &Script", compiler::kOptionScriptOnly, true},
    {"&verknüfte Dateien mitkopieren", "nur &Script", compiler::kOptionNoLinkedFiles, true},
    {"&Komprimierung", "&keine Komprimierung", compiler::kOptionCompress, false},
    {"&Verknüfungsverzeichnisse behalten", "&eigene Verzeichnisstruktur",
     compiler::kOptionOwnDirectories, true},
}};

// In the order of the directories in AssistantValues, since fields and values are matched by
// index.
constexpr std::array<const char*, 5> kDirectoryLabels = {
    "Grafiken:", "Sounds:", "Videos:", "Animationen:", "Hilfedateien:"};
// In the order of the texts arrays in showPage and next; a change here must be made in both.
constexpr std::array<const char*, 4> kInstallerLabels = {"1.Zeile:", "2.Zeile:", "Verzeichnis",
                                                         "Programmgr."};

// Dialog and PackingFeedback in one object. It keeps references to the context, model, values and
// setup, which must outlive it. Values are written as each page is left with "&Weiter >", so a
// later cancel does not take them back.
class AssistantWindow : public QDialog, public PackingFeedback {
 public:
  AssistantWindow(platform::PlatformContext& context, QWidget* parent, SheetModel& model,
                  AssistantValues& values, const AssistantSetup& setup)
      : QDialog(parent), m_context(context), m_model(model), m_values(values), m_setup(setup) {
    setWindowTitle(q("Projekt - Assistent"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);

    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(assistantPicture()));
    picture->setAlignment(Qt::AlignTop);
    m_description = new QLabel;
    m_description->setWordWrap(true);
    m_description->setMinimumHeight(70);
    m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_group = new QGroupBox(q("Projekt erstellen"));
    m_group->setMinimumSize(330, 190);
    m_back = new QPushButton(q(u("< &Zurück")));
    m_next = new QPushButton(q("&Weiter >"));
    m_cancel = new QPushButton(q("&Abbruch"));
    m_next->setDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(m_description);
    right->addWidget(m_group, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(12);
    buttons->addWidget(m_cancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(buttons);

    // Going back does not read the controls, so what was changed on the current page is dropped.
    connect(m_back, &QPushButton::clicked, this,
            [this] { showPage(previousPage(m_page, m_values.options)); });
    connect(m_next, &QPushButton::clicked, this, [this] { next(); });
    // While the preparation runs it sits further down the same call stack, so the button only
    // raises m_abort and the run ends when it asks. Otherwise the dialog closes at once.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
      if (m_packing)
        m_abort = true;
      else
        reject();
    });
    // Comes last because showPage uses the group box, the description and the buttons made above.
    showPage(kFirstPage);
  }

  // PackingFeedback: the status field, the description, the message boxes, "&Abbruch".
  void progress(std::string_view text) override {
    // The status field exists only on the waiting page; elsewhere m_status is null and the text is
    // dropped.
    if (m_status) m_status->setText(q(text));
    // Repaints the window but holds back clicks and keys, which are let in by abortRequested.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  void description(std::string_view text) override {
    m_description->setText(shown(text));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  int ask(int icon, std::string_view text, std::string_view buttons, int def) override {
    return platform::messageBox(icon, text, def, buttons);
  }
  // Between two files the author may click "&Abbruch"; an input file does so with its next
  // action, while the actions meant for the target page wait for it.
  bool abortRequested() override {
    // Full event processing, so a click on "&Abbruch" reaches its handler here and sets m_abort
    // before it is returned.
    QApplication::processEvents();
    platform::Automation& automation = m_context.automation();
    // Only looked at, not taken: any other action must stay in the queue for the page that
    // follows.
    const platform::InputAction* next = automation.active() ? automation.next() : nullptr;
    if (next && next->type == platform::InputAction::Type::ClickText && next->text == "&Abbruch") {
      automation.waitForNextDue();
      automation.take();
      // Goes through the same handler as a mouse click, so during the packing it sets m_abort.
      m_cancel->click();
    }
    return m_abort;
  }
  void beep() override { platform::beep(); }
  void trace(std::string_view line) override { m_context.trace().line(line); }
  // The cursor object lives as long as the run is busy; switching off twice is harmless, and the
  // window's end releases it too.
  void busy(bool on) override {
    if (on)
      m_busy = std::make_unique<platform::BusyCursor>();
    else
      m_busy.reset();
  }

 private:
  // Replaces the page controls and the description; the radio buttons start as the options
  // are.
  void showPage(int page) {
    m_page = page;
    clearPage();
    // A widget holds only one layout, so clearPage must have deleted the old one before this is
    // made.
    auto* grid = new QGridLayout(m_group);
    // clearPage has deleted the label this pointed to; progress would otherwise write to a dead
    // widget.
    m_status = nullptr;
    if (page <= 3) {
      const Question& question = kQuestions[static_cast<size_t>(page)];
      m_radios = {new QRadioButton(q(u(question.first))), new QRadioButton(q(u(question.second)))};
      // On page 0 with the bit clear, set is false and setBySecond true; they differ, so the first
      // button, the complete project, is checked.
      bool set = (m_values.options & question.bit) != 0;
      (set == question.setBySecond ? m_radios[1] : m_radios[0])->setChecked(true);
      grid->addWidget(m_radios[0], 0, 0);
      grid->addWidget(m_radios[1], 1, 0);
    } else if (page == 4) {
      for (size_t k = 0; k < kDirectoryLabels.size(); ++k)
        addField(grid, static_cast<int>(k), kDirectoryLabels[k], m_values.directories[k]);
    } else if (page == 5) {
      addField(grid, 0, "Name:", m_values.projectName);
    } else if (page == 6) {
      const InstallerTexts& t = m_values.installer;
      const std::string* texts[] = {&t.line1, &t.line2, &t.directory, &t.group};
      for (size_t k = 0; k < kInstallerLabels.size(); ++k)
        addField(grid, static_cast<int>(k), kInstallerLabels[k], *texts[k]);
    } else if (page == kPreparePage) {
      auto* button = new QPushButton(q("&Projekt vorbereiten..."));
      grid->addWidget(button, 0, 0, Qt::AlignCenter);
      connect(button, &QPushButton::clicked, this, [this] { prepare(); });
    } else if (page == kTargetPage) {
      // The same two pointers serve the drives here; copy reads them and takes neither being
      // checked as the hard disk.
      m_radios = {new QRadioButton(q("Laufwerk &A:")), new QRadioButton(q("Laufwerk &B:"))};
      m_harddisk = new QRadioButton(q("Festplatte"));
      m_harddisk->setChecked(true);
      grid->addWidget(m_radios[0], 0, 0);
      grid->addWidget(m_radios[1], 1, 0);
      grid->addWidget(m_harddisk, 2, 0);
    }
    // The empty row below the last control takes the spare height and keeps the controls at the
    // top.
    grid->setRowStretch(grid->rowCount(), 1);
    // The size comes from the packing run, so the target page makes sense only after prepare has
    // succeeded.
    std::string text = page == kTargetPage ? sizeText(m_packed.total) : pageText(page);
    m_description->setText(shown(text));
    // There is no way back from the target page, because the package is already made from the
    // stored values.
    m_back->setEnabled(page > kFirstPage && page != kTargetPage);
    // Past the last option page "&Weiter >" works only on the target page, where it starts the
    // copy.
    m_next->setEnabled(page <= kLastOptionPage || page == kTargetPage);
    // The new page's controls come before the buttons below them.
    platform::orderTabsByPosition(*this);
    trace("page " + std::to_string(page) + " " + platform::Trace::quote(text));
  }

  // Appends to m_edits, so the order of the calls fixes the index under which next finds each
  // field.
  void addField(QGridLayout* grid, int row, const char* label, const std::string& text) {
    grid->addWidget(new QLabel(q(label)), row, 0);
    auto* edit = new QLineEdit(q(text));
    platform::setDialogLabel(*edit, label);
    grid->addWidget(edit, row, 1);
    m_edits.push_back(edit);
  }

  // Deleting a layout leaves its widgets alive, so they are deleted one by one as children of the
  // group. The pointers are reset because next and copy read them; m_status is left to the
  // callers, which both set it afterwards.
  void clearPage() {
    delete m_group->layout();
    for (QWidget* child : m_group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
    m_radios = {nullptr, nullptr};
    m_harddisk = nullptr;
    m_edits.clear();
  }

  // "&Weiter >": stores the page's value and goes on, or starts the copy step on page 8.
  void next() {
    // Handled first, since the target page has radio buttons but stores no option.
    if (m_page == kTargetPage) {
      copy();
      return;
    }
    if (m_page <= 3) {
      const Question& question = kQuestions[static_cast<size_t>(m_page)];
      // The mirror of the choice in showPage: with "&keine Komprimierung" checked, setBySecond is
      // false, the first button is unchecked and the bit is cleared. The other bits stay as they
      // are.
      bool set = (question.setBySecond ? m_radios[1] : m_radios[0])->isChecked();
      m_values.options =
          set ? (m_values.options | question.bit) : (m_values.options & ~question.bit);
    } else if (m_page == 4) {
      for (size_t k = 0; k < m_edits.size() && k < m_values.directories.size(); ++k)
        m_values.directories[k] = enteredDirectoryName(cp(m_edits[k]->text()));
    } else if (m_page == 5) {
      m_values.projectName = enteredProjectName(cp(m_edits[0]->text()));
      // An empty name does not hold the author on the page; PROJEKT is stored with a beep and the
      // assistant goes on.
      if (m_values.projectName.empty()) {
        m_values.projectName = "PROJEKT";
        platform::beep();
      }
    } else if (m_page == 6) {
      InstallerTexts& t = m_values.installer;
      std::string* texts[] = {&t.line1, &t.line2, &t.directory, &t.group};
      for (size_t k = 0; k < m_edits.size() && k < 4; ++k) *texts[k] = cp(m_edits[k]->text());
    }
    // Must follow the storing above, because the next page depends on the options just chosen.
    showPage(nextPage(m_page, m_values.options));
  }

  // "&Projekt vorbereiten...": the waiting page, the build compile, the check and the packing
  // run; then the target page, or the assistant closes when the run was stopped.
  void prepare() {
    clearPage();
    auto* grid = new QGridLayout(m_group);
    m_status = new QLabel;
    m_status->setFrameShape(QFrame::Panel);
    m_status->setFrameShadow(QFrame::Sunken);
    grid->addWidget(m_status, 0, 0);
    grid->setRowStretch(1, 1);
    std::string waiting = "Projekt wird vorbereitet! Bitte Warten ...";
    m_description->setText(q(waiting));
    trace("page " + std::to_string(kPreparePage) + " " + platform::Trace::quote(waiting));
    // Only "&Abbruch" stays usable while the project is being prepared.
    m_back->setEnabled(false);
    m_next->setEnabled(false);
    // Set before the run starts, so that "&Abbruch" asks it to stop instead of closing the dialog
    // under it; m_abort is cleared so that an old request does not count.
    m_packing = true;
    m_abort = false;
    bool done = runPreparation();
    m_packing = false;
    if (!done) {
      reject();
      return;
    }
    showPage(kTargetPage);
  }

  // Returns false when the compile does not end as Done, when the author declines after the
  // findings, or when the run is stopped. prepare then closes the assistant.
  bool runPreparation() {
    const PackagePlaces& places = m_setup.places;
    compiler::CompileContext context{m_model, *this, places.temporaryDirectory};
    compiler::BuildOptions options;
    options.options = m_values.options;
    options.directories = m_values.directories;
    options.projectName = m_values.projectName;
    compiler::CompileResult compiled = compiler::buildCompile(context, options);
    if (compiled.status != compiler::CompileStatus::Done) return false;

    PreflightInput check;
    // The check holds only views of these two texts, so both must stay in named variables until
    // runPreflight returns.
    std::string projectList = m_model.content(kProjectSlot);
    std::string script = dosfs::readFile(compiled.scriptPath).value_or("");
    check.projectList = projectList;
    check.script = script;
    check.links = readLinkRecords(dosfs::readFile(compiled.linkListPath).value_or(""));
    check.options = m_values.options;
    check.directories = m_values.directories;
    check.projectName = m_values.projectName;
    std::vector<std::string> findings = runPreflight(m_context.media(), check);
    // Any answer but the first button ends the preparation before anything is packed.
    if (!findings.empty() &&
        ask(platform::kIconExclamation, preflightMessage(findings), " &Weiter | &Abbruch ", 1) != 1)
      return false;

    Runtime runtime;
    if (m_setup.runtime) runtime = gatherRuntime(places);
    // Only a notice: the answer is not used, and packing goes on with the runtime files that were
    // found.
    if (!runtime.problem.empty()) ask(platform::kIconExclamation, runtime.problem, " &Weiter ", 1);
    PackingInput input{m_values, compiled, places, runtime.files};
    // Kept in the window because the target page needs the total and the copy step the final list.
    m_packed = runPackingRun(input, *this);
    // m_abort is tested as well, so a cancel the packing run did not act on still ends the
    // preparation.
    return !m_packed.aborted && !m_abort;
  }

  // The copy step; whatever it ends with, the assistant closes.
  void copy() {
    CopyRequest request;
    // The installer belongs to the request unless the author chose the script only.
    request.completeProject = !(m_values.options & compiler::kOptionScriptOnly);
    request.places = m_setup.places;
    request.finalList = m_packed.finalList;
    // The drives are tested by pointer and state; the last branch stands for the hard disk, which
    // is checked at first.
    if (m_radios[0] && m_radios[0]->isChecked()) {
      request.target = CopyTarget::DriveA;
    } else if (m_radios[1] && m_radios[1]->isChecked()) {
      request.target = CopyTarget::DriveB;
    } else {
      // The close box cancels, as an empty answer does.
      std::optional<std::string> typed = platform::inputBox(
          "Verzeichnis eingeben",
          u("Geben Sie das Verzeichnis ein, in daß das komplette Projekt kopiert werden soll "
            "(leer = Abbruch):"),
          defaultTargetDirectory(m_values.installer));
      request.directory = typed.value_or("");
    }
    CopyOutcome outcome = runCopyStep(request, *this);
    // Only a finished copy is accepted; a cancelled or failed one closes the dialog as rejected,
    // and runProjectAssistant returns 0.
    done(outcome == CopyOutcome::Done ? QDialog::Accepted : QDialog::Rejected);
  }

  platform::PlatformContext& m_context;
  SheetModel& m_model;
  AssistantValues& m_values;
  QLabel* m_description = nullptr;
  QGroupBox* m_group = nullptr;
  QLabel* m_status = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_cancel = nullptr;
  // Owned by the group box, like the edits below; valid only until the next clearPage.
  std::array<QRadioButton*, 2> m_radios = {nullptr, nullptr};
  QRadioButton* m_harddisk = nullptr;
  std::vector<QLineEdit*> m_edits;
  std::unique_ptr<platform::BusyCursor> m_busy;
  int m_page = kFirstPage;
  // True only while runPreparation is on the stack.
  bool m_packing = false;
  // Raised by "&Abbruch" during the preparation and cleared only when prepare starts again.
  bool m_abort = false;
  PackingResult m_packed;
  const AssistantSetup& m_setup;
};

}  // namespace

AssistantValues& assistantValues(platform::PlatformContext& context) {
  return context.table<AssistantValues>();
}

int runProjectAssistant(platform::PlatformContext& context, QWidget* parent, SheetModel& model) {
  // The temporary setup lives until the call returns, which covers the window's reference to it.
  return runProjectAssistant(context, parent, model, AssistantSetup{});
}

int runProjectAssistant(platform::PlatformContext& context, QWidget* parent, SheetModel& model,
                        const AssistantSetup& setup) {
  AssistantValues& values = assistantValues(context);
  // Done before the window exists, because its page for the installer shows these texts.
  initialiseInstallerTexts(values, model.content(kProjectSlot));
  int result = 0;
  {
    // The inner block destroys the window before the packing files are removed below.
    AssistantWindow window(context, parent, model, values, setup);
    result = platform::runDialog(window) == QDialog::Accepted ? 1 : 0;
  }
  // Runs for every result. It must wait for the dialog to end, since the copy step inside it still
  // works with the packed files.
  removePackingFiles(setup.places);
  model.view().repaint(model.currentSlot());
  return result;
}

}  // namespace mobi::packager
