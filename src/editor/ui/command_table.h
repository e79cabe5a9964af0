#pragma once
// The editor's commands in the order of its menu bar, the menu bar itself as one list of titles,
// entries and separators, and the toolbar's pictures with the entry each one stands for. Texts
// are UTF-8 source literals; callers take them as Windows-1252 through menuText().

#include <string>
#include <vector>

namespace mobi::editor {

enum class Command {
  None,
  NewProject,
  OpenProject,
  SaveProject,
  SaveProjectAs,
  NewSheet,
  AddSheet,
  SaveSheet,
  SaveSheetAs,
  CloseSheet,
  Preview,
  Print,
  PrinterSetup,
  Quit,
  Undo,
  Cut,
  Copy,
  Paste,
  Grid,
  WindowProperties,
  RunOrder,
  Background,
  SubWindowArea,
  Button,
  CheckButton,
  RadioButton,
  ListBox,
  ComboBox,
  ActionField,
  MenuDesigner,
  GraphicOwnSize,
  GraphicFreeSize,
  Video,
  Animation,
  Sound,
  Text,
  TextBox,
  ScrollingText,
  Colours,
  Line,
  Rectangle,
  FilledRectangle,
  Ellipse,
  FilledEllipse,
  InsertAction,
  MouseMovement,
  Wait,
  JumpLabel,
  Jump,
  Transition,
  Start,
  ProjectWindow,
  ProjectAssistant,
  ProjectProperties,
  Cascade,
  Tile,
  ArrangeIcons,
  Help,
  HelpOnHelp,
  Info,
  Extras,
  About,
  Count
};

struct MenuRow {
  enum class Kind { Title, Entry, Separator };
  Kind kind = Kind::Entry;
  const char* text = "";  // UTF-8, "&" before the shortcut letter
  Command command = Command::None;
};

// Every row of the menu bar in order; a title starts the menu its entries follow.
const std::vector<MenuRow>& menuRows();

// Whether a row stays usable while no sheet window is open: everything from "Blatt &speichern"
// up to and including the title "&Projekt" is greyed then, except separators and "&Ende".
bool usableWithoutSheet(size_t row);

// The row of a command's menu entry; menuRows().size() when it has none.
size_t rowOf(Command command);

struct ToolbarButton {
  const char* picture;  // the picture's name as the toolbar table spells it, "_Neu"
  Command command;      // None: the selection arrow
  bool topRow;          // the top row (file and project) or the left column (drawing, objects)
  bool alwaysUsable;
};
const std::vector<ToolbarButton>& toolbarButtons();

// A row's text as Windows-1252.
std::string menuText(const MenuRow& row);
// The status-line hint of a toolbar button: "Dieser Schalter ist mit Menüpunkt '" + the entry
// without "&" and without trailing dots + "' gleichwertig."; empty for the selection arrow.
std::string toolbarHint(const ToolbarButton& button);

}  // namespace mobi::editor
