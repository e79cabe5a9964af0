#pragma once
// The object menu ("Objektmanager") that the right button opens on a sheet: its entries by the
// kind of object under the mouse, and the record edits behind them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/edit/insert_commands.h"

namespace mobi {

enum class ObjectMenuKind { Text, Graphic, Button, Media, MouseMove, Other, Empty };

enum class ObjectMenuCommand {
  Title,  // "Objektmanager", disabled
  Separator,
  ChangeColour,      // "&Farbe ändern..."
  ChangeGraphic,     // "&Grafik ändern..."
  ChangeMediaFile,   // "&Zuordnungsdatei ändern..."
  EditProperties,    // "&Eigenschaften ändern" (texts), "&Eigenschaften ändern..." (buttons)
  ChangePosition,    // "&Position ändern"
  Copy,              // "&Kopieren"
  Delete,            // "&Löschen"
  WindowProperties,  // "&Fenstereigenschaften ändern..."
  Background,        // "&Hintergrund ändern..."
};

struct ObjectMenuItem {
  ObjectMenuCommand command = ObjectMenuCommand::Separator;
  std::string text;  // Windows-1252; empty for separators
  bool enabled = true;
  bool operator==(const ObjectMenuItem&) const = default;
};

// The kind of the record the hit test found (empty: no object under the mouse).
ObjectMenuKind objectMenuKind(std::string_view record);
// The title, a separator, then the kind's entries with a separator between each two.
std::vector<ObjectMenuItem> objectMenu(ObjectMenuKind kind);
inline std::vector<ObjectMenuItem> objectMenuFor(std::string_view record) {
  return objectMenu(objectMenuKind(record));
}

// "&Farbe ändern...": the colour is field 7 of a scrolling text and field 5 of the others.
int colourField(std::string_view record);
int32_t recordColour(std::string_view record);
std::string replaceColour(std::string_view record, int32_t colour);

// "&Grafik ändern...": "GRAFIK(" gets the file between "(" and its first ","; "GRAFIKSET(" is
// rebuilt with its point and the point plus the new picture's size.
std::string replaceGraphicFile(std::string_view record, std::string_view file, int32_t width,
                               int32_t height);

// "&Zuordnungsdatei ändern...": the digit after "MCI_" picks the dialog (0 when none), the last
// field is the file.
int mediaDigit(std::string_view record);
std::string replaceMediaFile(std::string_view record, std::string_view file);

// "&Eigenschaften ändern": which property dialog opens on the record.
enum class PropertyDialog {
  None,
  Text,           // "TEXT=" and "TEXT2="
  ScrollingText,  // "LAUFSCHRIFT="
  PushButton,     // "BUTTON0=", "BUTTON3="
  CheckRadio,     // "BUTTON1=", "BUTTON2="
  ListCombo,      // "BUTTON4=", "BUTTON5="
  ActionField,    // "BUTTON6="
};
PropertyDialog propertyDialogFor(std::string_view record);

}  // namespace mobi
