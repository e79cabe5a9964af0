#pragma once
// The insert commands of the menu and the toolbar: for each its point-setting mode, the file
// dialog it asks first, how the new object appears, and the record it builds from the points.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/edit/point_setting.h"
#include "editor/model/record.h"

namespace mobi {

enum class InsertCommand {
  GraphicOwnSize,  // "&Grafik (Orginalgröße)..."
  Graphic,         // "Grafi&k (freie  Größe)..."
  Video,           // "&Video..."
  Animation,       // "&Animation..."
  Sound,           // "Sound s&pielen..."
  Text,            // "&Text..."
  TextBox,         // "Tex&tbox.."
  ScrollingText,   // "Laufte&xt..."
  Line,            // "L&inie"
  Box,             // "&Rechteck"
  FilledBox,       // "R&echteck gefüllt"
  Ellipse,         // "Elli&pse"
  FilledEllipse,   // "Ellipse gef&üllt"
  SubWindowArea,   // "&Unterfensterbereich"
  PushButton,      // "&Button"
  CheckButton,     // "&Checkbutton"
  RadioButton,     // "&Radiobutton"
  ListBox,         // "&Listbox"
  ComboBox,        // "&Combobox"
  ActionField,     // "&Aktionsfeld"
  MouseMove,       // "&Mausbewegung"
};
inline constexpr int kInsertCommandCount = 21;

// A file dialog as the editor asks it: label, filter, title (Windows-1252).
struct FileDialogSpec {
  std::string label;
  std::string filter;
  std::string title;
  bool operator==(const FileDialogSpec&) const = default;
};
FileDialogSpec graphicFileDialog();
// By the digit after "MCI_": 1 video, 2 animation, 3 sound; empty for other digits.
std::optional<FileDialogSpec> mediaFileDialog(int digit);

// How the new object reaches the screen: drawn at once in the drawing colour (shapes, the
// sub-window area), drawn at once while the status line says kGraphicLoadingStatus (graphics),
// or by repainting the sheet.
enum class InsertDrawing { Shape, Graphic, Repaint };
inline constexpr std::string_view kGraphicLoadingStatus = "Bitte warten: Grafik wird geladen!";

struct InsertSpec {
  InsertCommand command;
  RecordKind kind;
  PointMode mode;
  bool needsFile;    // the file dialog first; a cancelled one asks for no points
  bool needsDialog;  // the property dialog first; its "&Setzten" runs point setting
  bool takesColour;  // the drawing colour is the record's colour field
  InsertDrawing drawing;
};
const InsertSpec& insertSpec(InsertCommand command);
// The dialog of the commands that take a file; empty for the others.
std::optional<FileDialogSpec> insertFileDialog(InsertCommand command);

// What the record is built from: the post-processed points, the drawing colour, the file
// chosen first and, for a graphic at its own size, the picture's size (0 x 0 when it failed
// to load).
struct InsertInput {
  PointResult points;
  int32_t drawingColour = 0;
  std::string file;  // Windows-1252, as the file dialog returned it
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
};

// The record of the insert table; empty for a cancelled point setting and for the text kinds,
// whose records their property dialogs build.
std::string buildInsertRecord(InsertCommand command, const InsertInput& input);

// "GRAFIKSET(" file, the point, the point plus the picture's size ")".
std::string buildOwnSizeGraphic(std::string_view file, int32_t x, int32_t y, int32_t width,
                                int32_t height);

// The mode the text, text box and scrolling-text dialogs run when "&Setzten" is pressed.
inline constexpr PointMode kTextPointMode = PointMode::Rectangle;

}  // namespace mobi
