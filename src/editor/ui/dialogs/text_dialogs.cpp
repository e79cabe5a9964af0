/*
 * Runs the dialogs that create or edit a text, a text box or a scrolling text, from record to
 * record. An existing record is read into a struct, the dialog changes that local copy, and
 * writeRecord builds the new record from it. An edited object gets its old rectangle fields copied
 * back in as text; a new one asks the setter for a rectangle once its dialog is closed. Cancelling
 * at any step returns nothing, and the caller's record is never changed in place. Line breaks are
 * converted on the way into the multi-line field and out of it.
 */
#include "editor/ui/dialogs/text_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/field.h"
#include "common/numbers.h"
#include "editor/model/font_text.h"
#include "editor/model/record.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "platform/choosers.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"

namespace mobi::editor {

namespace {

// Only the font shown on screen is bounded; the FontText keeps its own values. The sign of the
// height is dropped, so -13 and 13 both give 13 pixels, and 0 is raised to 6, as Qt takes no pixel
// size of 0 or less. A weight of 0 or below counts as 400, the normal weight, and the rest is held
// in Qt's range of 1 to 1000.
QFont qtFontOf(const FontText& f) {
  QFont font(q(f.face));
  int pixels = f.height < 0 ? -f.height : f.height;
  font.setPixelSize(std::clamp(pixels, 6, 200));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(f.weight <= 0 ? 400 : f.weight, 1, 1000)));
  font.setItalic(f.italic != 0);
  font.setUnderline(f.underline != 0);
  return font;
}

// The font chooser on a font text and colour; both are taken over when the author confirms.
bool chooseFontText(FontText& font, int32_t& colour) {
  // The chooser works on a copy, so a cancel leaves font and colour as they were. Flags come back
  // as 0 or 1, whatever nonzero value they had before.
  platform::ChosenFont chosen{font.face,
                              font.height,
                              font.width,
                              font.weight,
                              font.italic != 0,
                              font.underline != 0,
                              static_cast<uint32_t>(colour)};
  if (!platform::chooseFont(chosen)) return false;
  font = FontText{chosen.face,   chosen.height,         chosen.width,
                  chosen.weight, chosen.italic ? 1 : 0, chosen.underline ? 1 : 0};
  colour = static_cast<int32_t>(chosen.colour);
  return true;
}

// The text field shows line breaks as the widget does; records and files keep CR LF.
QString shownText(const std::string& text) {
  // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a CR standing alone
  // is kept.
  std::string lf;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  return q(lf);
}

// The way back from shownText: "a\nb" becomes "a\r\nb". It expects bare LF, as toPlainText gives
// it, since a CR is put before each LF without looking at what precedes it.
std::string storedText(const QString& shown) {
  std::string out;
  for (char c : cp(shown)) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Up to the import limit of a text file; nothing for a missing file, a directory or a device.
std::optional<std::string> readTextFile(const std::string& path) {
  auto file = dosfs::ReadableFile::open(path, dosfs::FileKind::ImportedText);
  if (!file) return std::nullopt;
  return file->readHead(kMaxImportedText);
}

// Lets the sheet be repainted where the dialog was before the author sets the rectangle.
void letPendingEventsRun() {
  // Handling an event can post further ones, so a single pass may end before the repaint is done.
  // The fixed number of rounds brings the loop to an end even if events keep coming.
  for (int round = 0; round < 21; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The record with fields 1 to 4 of the old one in place of the new rectangle.
std::string withOldRectangle(const std::string& rebuilt, const std::string& old) {
  // Walks to the comma that ends field 4 and swaps what lies before it. With the list "1,2,3,4,x"
  // starting at 0 the commas are at 1, 3, 5 and 7, so the result is the old four fields followed
  // by ",x". If there is no fourth comma, the rebuilt record is returned as it is.
  size_t start = fieldListStart(rebuilt);
  size_t comma = start;
  for (int i = 0; i < 4 && comma != std::string::npos; ++i) comma = rebuilt.find(',', comma + 1);
  if (comma == std::string::npos) return rebuilt;
  return rebuilt.substr(0, start) + recordFields(old, 1, 4) + rebuilt.substr(comma);
}

}  // namespace

std::optional<std::string> editText(QWidget* parent, TextCall call, const std::string& record,
                                    const RectangleSetter& setRectangle) {
  const bool isNew = call == TextCall::NewText || call == TextCall::NewTextBox;
  const bool box = call == TextCall::NewTextBox || call == TextCall::EditTextBox;
  TextRecord text;
  // These defaults serve a new object, and also stay in force when the record given for editing
  // does not read as a text.
  text.font = parseFontText(kDefaultObjectFont);
  if (!isNew) {
    ObjectRecord read = readRecord(record);
    if (auto* t = std::get_if<TextRecord>(&read)) text = *t;
  }
  // The call decides between text and text box, even against what the record says.
  text.box = box;
  // The alignment becomes an index into the three radio buttons below, so a value outside 0 to 2
  // has to be replaced first; it falls back to the left button.
  if (text.alignment < 0 || text.alignment > 2) text.alignment = 0;

  QDialog dialog(parent);
  setUpDialog(dialog, "Text");
  auto* layout = new QVBoxLayout(&dialog);
  auto* files = new QHBoxLayout;
  auto* import = plainButton("Text importieren");
  auto* exportButton = plainButton("Text exportieren");
  files->addWidget(import);
  files->addWidget(exportButton);
  files->addStretch();
  layout->addLayout(files);
  auto* contentGroup = new QGroupBox(q("Textinhalt"));
  auto* contentBox = new QVBoxLayout(contentGroup);
  auto* field = new QPlainTextEdit(shownText(text.text));
  field->setMinimumSize(420, 160);
  contentBox->addWidget(field);
  layout->addWidget(contentGroup);
  auto* alignGroup = new QGroupBox(q("Ausrichtung"));
  auto* alignBox = new QHBoxLayout(alignGroup);
  std::array<QRadioButton*, 3> align = {
      new QRadioButton(q("&links")), new QRadioButton(q("&mitte")), new QRadioButton(q("&rechts"))};
  for (QRadioButton* r : align) alignBox->addWidget(r);
  align[static_cast<size_t>(text.alignment)]->setChecked(true);
  layout->addWidget(alignGroup);
  auto* fontButton = plainButton("Schrift &wählen");
  // A text box keeps the font it has.
  fontButton->setEnabled(!box);
  layout->addWidget(fontButton);
  QPushButton* ok = addConfirmRow(dialog, layout, isNew ? "&Setzten" : "&OK", "Textfeld");
  auto showFont = [&] {
    field->setFont(qtFontOf(text.font));
    fontButton->setFont(qtFontOf(text.font));
  };
  showFont();

  // The chooser writes into the local text, so a new font shows at once but is lost with a cancel.
  QObject::connect(fontButton, &QPushButton::clicked, [&] {
    if (chooseFontText(text.font, text.colour)) showFont();
  });
  // An import replaces the whole content of the field. If the file cannot be read, the field stays
  // as it was.
  QObject::connect(import, &QPushButton::clicked, [&] {
    platform::FileDialogSpec spec{"Text", "*.TXT", "Textdatei laden"};
    std::string path = platform::chooseFile(spec);
    if (path.empty()) return;
    if (auto bytes = readTextFile(path)) field->setPlainText(shownText(*bytes));
  });
  // Exports what stands in the field now, confirmed or not, and the written file remains even if
  // the dialog is cancelled afterwards.
  QObject::connect(exportButton, &QPushButton::clicked, [&] {
    platform::FileDialogSpec spec{"Text", "*.TXT", "Textdatei speichern", true};
    std::string path = platform::chooseFile(spec);
    if (!path.empty() && !dosfs::writeFile(path, storedText(field->toPlainText())))
      platform::messageBox(platform::kIconStop,
                           "Die Textdatei konnte nicht geschrieben werden!|" + path, 1, " &OK ");
  });
  QObject::connect(ok, &QPushButton::clicked, [&] {
    // Trimming serves the test only: text of nothing but blanks is refused, while blanks around
    // real text are stored.
    if (trimmed(cp(field->toPlainText())).empty()) {
      showMessage(MessageCode::NoTextEntered);
      return;
    }
    dialog.accept();
  });
  if (platform::runDialog(dialog) != QDialog::Accepted) return std::nullopt;
  text.text = storedText(field->toPlainText());
  for (int i = 0; i < 3; ++i)
    if (align[static_cast<size_t>(i)]->isChecked()) text.alignment = i;
  // The old fields are copied as text instead of going through numbers and back, so an edit cannot
  // shift the object.
  if (!isNew) return withOldRectangle(writeRecord(text), record);
  letPendingEventsRun();
  // A missing setter counts as a cancel. Either way the text just confirmed is dropped, as a new
  // object has no place without a rectangle.
  std::optional<Rect> rect = setRectangle ? setRectangle() : std::nullopt;
  if (!rect) return std::nullopt;
  text.rect = *rect;
  return writeRecord(text);
}

std::optional<std::string> editScrollingText(QWidget* parent, const std::string& record,
                                             const RectangleSetter& setRectangle) {
  // No call kind is passed here: a record that is blank after trimming means a new object,
  // anything else an edit.
  const bool isNew = trimmed(record).empty();
  ScrollingTextRecord text;
  text.font = parseFontText(kDefaultObjectFont);
  if (!isNew) {
    ObjectRecord read = readRecord(record);
    // A record of another kind leaves the defaults standing, so the dialog then starts with the
    // default font.
    if (auto* t = std::get_if<ScrollingTextRecord>(&read)) text = *t;
  }

  QDialog dialog(parent);
  setUpDialog(dialog, "Laufschrift");
  auto* layout = new QVBoxLayout(&dialog);
  auto* textGroup = new QGroupBox(q("Text der Laufschrift"));
  auto* textBox = new QHBoxLayout(textGroup);
  // A single-line field holds no line breaks, so shownText and storedText are not needed here.
  auto* field = new QLineEdit(q(text.text));
  field->setMinimumWidth(320);
  auto* fontButton = plainButton("Schrift &wählen");
  textBox->addWidget(field);
  textBox->addWidget(fontButton);
  layout->addWidget(textGroup);
  auto* runGroup = new QGroupBox(q("Laufbedingungen"));
  auto* runBox = new QVBoxLayout(runGroup);
  auto* passes = new QLineEdit(q(formatReal(text.passes)));
  auto* pause = new QLineEdit(q(formatReal(text.pause)));
  passes->setMaximumWidth(80);
  pause->setMaximumWidth(80);
  auto addRow = [&](const char* before, QLineEdit* edit, const char* after) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(q(fromUtf8(before)));
    label->setBuddy(edit);
    row->addWidget(label);
    row->addWidget(edit);
    row->addWidget(new QLabel(q(fromUtf8(after))));
    row->addStretch();
    runBox->addLayout(row);
  };
  addRow("Abbruch nach", passes, "durchläufen (0 = Endlos)");
  addRow("Pause zwischen", pause, "scrollen (0=schnell)");
  layout->addWidget(runGroup);
  QPushButton* ok = addConfirmRow(dialog, layout, isNew ? "&Setzten" : "&OK", "Lauftext");
  // The font shows on the button alone; the entry field keeps the dialog's font, unlike in
  // editText.
  auto showFont = [&] { fontButton->setFont(qtFontOf(text.font)); };
  showFont();

  QObject::connect(fontButton, &QPushButton::clicked, [&] {
    if (chooseFontText(text.font, text.colour)) showFont();
  });
  QObject::connect(ok, &QPushButton::clicked, [&] {
    // The same rule as in editText: blanks alone do not count as text, and the dialog stays open.
    if (trimmed(cp(field->text())).empty()) {
      showMessage(MessageCode::NoTextEntered);
      return;
    }
    dialog.accept();
  });
  if (platform::runDialog(dialog) != QDialog::Accepted) return std::nullopt;
  text.text = cp(field->text());
  // Text that is no number counts as 0.
  text.passes = parseNumber(cp(passes->text()));
  // The pause is parsed like the passes.
  text.pause = parseNumber(cp(pause->text()));
  if (!isNew) {
    std::string rebuilt = writeRecord(text);
    // Fields 3 to 6 of the old record stand where the rectangle goes.
    size_t start = fieldListStart(rebuilt);
    // second is the comma that ends field 2, and four commas on, sixth ends field 6. With
    // "a,b,3,4,5,6,g" starting at 0 they are at 3 and 11: "a,b," is kept, the old fields 3 to 6
    // follow, then ",g". withOldRectangle does not fit here, as it replaces fields 1 to 4.
    size_t second = rebuilt.find(',', rebuilt.find(',', start) + 1);
    size_t sixth = second;
    for (int i = 0; i < 4 && sixth != std::string::npos; ++i) sixth = rebuilt.find(',', sixth + 1);
    if (second == std::string::npos || sixth == std::string::npos) return rebuilt;
    return rebuilt.substr(0, second + 1) + recordFields(record, 3, 6) + rebuilt.substr(sixth);
  }
  letPendingEventsRun();
  // The order is the same as for a new text: dialog closed, sheet repainted, then the rectangle,
  // and nothing is returned without one.
  std::optional<Rect> rect = setRectangle ? setRectangle() : std::nullopt;
  if (!rect) return std::nullopt;
  text.rect = *rect;
  return writeRecord(text);
}

}  // namespace mobi::editor
