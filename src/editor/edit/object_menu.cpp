/*
 * Works out which menu belongs to the record under the mouse and makes the text edits that the
 * entries call for. Everything hangs on classifyRecord: objectMenuKind groups its kinds into
 * menus, propertyDialogFor groups them again, more finely, into dialogs. The edit functions keep
 * no state; they take a record's text and return the new text, and storing it on the sheet is left
 * to the caller.
 */
#include "editor/edit/object_menu.h"

#include "common/cp1252.h"
#include "common/field.h"
#include "common/numbers.h"
#include "editor/edit/object_coordinates.h"
#include "editor/model/record.h"

namespace mobi {

namespace {

using Cmd = ObjectMenuCommand;

// Labels are written in UTF-8 and converted here, because ObjectMenuItem::text holds Windows-1252.
// The title in objectMenu skips this step, since plain ASCII has the same bytes in both.
ObjectMenuItem entry(Cmd command, const char* utf8, bool enabled = true) {
  return {command, fromUtf8(utf8), enabled};
}

std::vector<ObjectMenuItem> entriesOf(ObjectMenuKind kind) {
  ObjectMenuItem position = entry(Cmd::ChangePosition, "&Position ändern");
  ObjectMenuItem copy = entry(Cmd::Copy, "&Kopieren");
  ObjectMenuItem remove = entry(Cmd::Delete, "&Löschen");
  switch (kind) {
    case ObjectMenuKind::Text:
      return {entry(Cmd::ChangeColour, "&Farbe ändern..."),
              entry(Cmd::EditProperties, "&Eigenschaften ändern"), position, copy, remove};
    case ObjectMenuKind::Graphic:
      return {entry(Cmd::ChangeGraphic, "&Grafik ändern..."), position, copy, remove};
    case ObjectMenuKind::Button:
      return {entry(Cmd::EditProperties, "&Eigenschaften ändern..."), position, copy, remove};
    case ObjectMenuKind::Media:
      return {entry(Cmd::ChangeMediaFile, "&Zuordnungsdatei ändern..."), position, copy, remove};
    case ObjectMenuKind::MouseMove:
      // A mouse movement has no colour, but the entry stays in its place, disabled.
      return {entry(Cmd::ChangeColour, "&Farbe ändern...", false), position, copy, remove};
    case ObjectMenuKind::Other:
      return {entry(Cmd::ChangeColour, "&Farbe ändern..."), position, copy, remove};
    case ObjectMenuKind::Empty:
      return {entry(Cmd::WindowProperties, "&Fenstereigenschaften ändern..."),
              entry(Cmd::Background, "&Hintergrund ändern...")};
  }
  // Reached only for a value outside the enumeration; objectMenu then shows just the title and a
  // separator.
  return {};
}

// The text after the last comma: where media records keep their file.
size_t lastFieldStart(std::string_view record) {
  size_t comma = record.rfind(',');
  // In "X=1,2,a.avi" the last comma is at 5, so the file starts at 6. Without a comma the whole
  // field list counts as the last field.
  return comma == std::string_view::npos ? fieldListStart(record) : comma + 1;
}

}  // namespace

ObjectMenuKind objectMenuKind(std::string_view record) {
  // Tested before the classification, so a blank record gets the window entries whatever kind
  // classifyRecord would give it.
  if (isBlank(record)) return ObjectMenuKind::Empty;
  switch (classifyRecord(record)) {
    case RecordKind::Text:
    case RecordKind::TextBox:
    case RecordKind::ScrollingText: return ObjectMenuKind::Text;
    case RecordKind::Graphic:
    case RecordKind::GraphicOwnSize: return ObjectMenuKind::Graphic;
    case RecordKind::PushButton:
    case RecordKind::CheckButton:
    case RecordKind::RadioButton:
    case RecordKind::GraphicPushButton:
    case RecordKind::ListBox:
    case RecordKind::ComboBox:
    case RecordKind::ActionField: return ObjectMenuKind::Button;
    case RecordKind::Video:
    case RecordKind::Animation:
    case RecordKind::Sound: return ObjectMenuKind::Media;
    case RecordKind::MouseMove: return ObjectMenuKind::MouseMove;
    default: return ObjectMenuKind::Other;
  }
}

std::vector<ObjectMenuItem> objectMenu(ObjectMenuKind kind) {
  std::vector<ObjectMenuItem> items{{Cmd::Title, "Objektmanager", false}, {}};
  std::vector<ObjectMenuItem> entries = entriesOf(kind);
  for (size_t i = 0; i < entries.size(); ++i) {
    // The separator goes in front of each entry but the first, so none trails at the end. The four
    // entries of a graphic give 2 + 4 + 3 = 9 items.
    if (i > 0) items.push_back({});
    items.push_back(entries[i]);
  }
  return items;
}

int colourField(std::string_view record) {
  return classifyRecord(record) == RecordKind::ScrollingText ? 7 : 5;
}

int32_t recordColour(std::string_view record) {
  return argInt32(recordField(record, colourField(record)));
}

// Finds the field through colourField just as recordColour does, so the colour is written where it
// is read.
std::string replaceColour(std::string_view record, int32_t colour) {
  return replaceRecordField(record, colourField(record), formatInt(colour));
}

std::string replaceGraphicFile(std::string_view record, std::string_view file, int32_t width,
                               int32_t height) {
  RecordKind kind = classifyRecord(record);
  if (kind == RecordKind::GraphicOwnSize) {
    // The new picture brings its own size, so only the first point of the old record is kept; when
    // the coordinates can't be read, the picture goes to 0,0.
    std::optional<ObjectCoordinates> c = readObjectCoordinates(record);
    int32_t x = c ? c->x1 : 0;
    int32_t y = c ? c->y1 : 0;
    return buildOwnSizeGraphic(file, x, y, width, height);
  }
  // Other kinds come back unchanged. For a plain graphic the width and height arguments are not
  // used.
  if (kind != RecordKind::Graphic) return std::string(record);
  size_t open = record.find('(');
  // The search starts at the bracket, so a comma before it can't count. With "GRAFIK(a.bmp,10,20"
  // the bracket is at 6 and the comma at 12: "GRAFIK(" and ",10,20" stay, and the new name goes
  // between them.
  size_t comma = record.find(',', open);
  std::string out(record.substr(0, open + 1));
  out += cleanRecordText(file);
  if (comma != std::string_view::npos) out += record.substr(comma);
  return out;
}

int mediaDigit(std::string_view record) {
  // Only the first 22 characters are searched, so "MCI_" further back, say in a file name, doesn't
  // count. Upper-casing makes the match ignore case.
  std::string upper = upperCase(record.substr(0, 22));
  size_t at = upper.find("MCI_");
  // If "MCI_" ends the searched text there is no character left to read: found at 18 in a full 22,
  // the digit would be at 22, so the result is 0.
  if (at == std::string::npos || at + 4 >= upper.size()) return 0;
  char digit = upper[at + 4];
  return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

std::string replaceMediaFile(std::string_view record, std::string_view file) {
  return std::string(record.substr(0, lastFieldStart(record))) + cleanRecordText(file);
}

// Every kind that objectMenuKind puts under Text or Button, the two menus with EditProperties, has
// a dialog here. A kind added to either group there needs a case here too, or its entry leads to
// None.
PropertyDialog propertyDialogFor(std::string_view record) {
  switch (classifyRecord(record)) {
    case RecordKind::Text:
    case RecordKind::TextBox: return PropertyDialog::Text;
    case RecordKind::ScrollingText: return PropertyDialog::ScrollingText;
    case RecordKind::PushButton:
    case RecordKind::GraphicPushButton: return PropertyDialog::PushButton;
    case RecordKind::CheckButton:
    case RecordKind::RadioButton: return PropertyDialog::CheckRadio;
    case RecordKind::ListBox:
    case RecordKind::ComboBox: return PropertyDialog::ListCombo;
    case RecordKind::ActionField: return PropertyDialog::ActionField;
    default: return PropertyDialog::None;
  }
}

}  // namespace mobi
