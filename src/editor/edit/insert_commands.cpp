/*
 * Describes each insert command in one table row and builds the new object's record from the
 * points that were set. A caller reads insertSpec to learn what to ask for first, gathers the
 * answers in an InsertInput and passes it to buildInsertRecord. The row also supplies the record
 * kind, so commands with the same record layout share one branch there.
 */
#include "editor/edit/insert_commands.h"

#include <array>
#include <cstdlib>

#include "common/cp1252.h"
#include "editor/edit/sheet_geometry.h"
#include "editor/model/object_record.h"

namespace mobi {

namespace {

using D = InsertDrawing;
using M = PointMode;
using K = RecordKind;
using C = InsertCommand;

// The three flags in each row are needsFile, needsDialog and takesColour, in that order. A new
// command needs its row at the same position as its enum value, and kInsertCommandCount must grow
// with it.
constexpr std::array<InsertSpec, kInsertCommandCount> kSpecs{{
    {C::GraphicOwnSize, K::GraphicOwnSize, M::Point, true, false, false, D::Graphic},
    {C::Graphic, K::Graphic, M::Rectangle, true, false, false, D::Graphic},
    {C::Video, K::Video, M::Rectangle, true, false, false, D::Repaint},
    {C::Animation, K::Animation, M::Rectangle, true, false, false, D::Repaint},
    {C::Sound, K::Sound, M::Rectangle, true, false, false, D::Repaint},
    {C::Text, K::Text, M::Rectangle, false, true, false, D::Repaint},
    {C::TextBox, K::TextBox, M::Rectangle, false, true, false, D::Repaint},
    {C::ScrollingText, K::ScrollingText, M::Rectangle, false, true, false, D::Repaint},
    {C::Line, K::Line, M::Line, false, false, true, D::Shape},
    {C::Box, K::Box, M::Rectangle, false, false, true, D::Shape},
    {C::FilledBox, K::FilledBox, M::Rectangle, false, false, true, D::Shape},
    {C::Ellipse, K::Ellipse, M::Ellipse, false, false, true, D::Shape},
    {C::FilledEllipse, K::FilledEllipse, M::Ellipse, false, false, true, D::Shape},
    {C::SubWindowArea, K::SubWindowArea, M::Rectangle, false, false, true, D::Shape},
    {C::PushButton, K::PushButton, M::Rectangle, false, false, false, D::Repaint},
    {C::CheckButton, K::CheckButton, M::Rectangle, false, false, false, D::Repaint},
    {C::RadioButton, K::RadioButton, M::Rectangle, false, false, false, D::Repaint},
    {C::ListBox, K::ListBox, M::Rectangle, false, false, false, D::Repaint},
    {C::ComboBox, K::ComboBox, M::Rectangle, false, false, false, D::Repaint},
    {C::ActionField, K::ActionField, M::Rectangle, false, false, false, D::Repaint},
    {C::MouseMove, K::MouseMove, M::Line, false, false, false, D::Shape},
}};

// The table is looked up by the command's number.
constexpr bool tableInOrder() {
  // Runs at compile time, so a row in the wrong place stops the build instead of giving a command
  // another one's settings.
  for (size_t i = 0; i < kSpecs.size(); ++i)
    if (static_cast<size_t>(kSpecs[i].command) != i) return false;
  return true;
}
static_assert(tableInOrder(), "the insert table follows the InsertCommand enum");

}  // namespace

FileDialogSpec graphicFileDialog() { return {"Grafik", "*.BMP;*.DIP", "Grafik laden"}; }

std::optional<FileDialogSpec> mediaFileDialog(int digit) {
  switch (digit) {
    case 1: return FileDialogSpec{"Video", "*.AVI", fromUtf8("Video auswählen")};
    case 2: return FileDialogSpec{"Anim.", "*.FLI;*.FLC", fromUtf8("Animation auswählen")};
    case 3: return FileDialogSpec{"Musik", "*.WAV;*.MID", "Musik laden"};
    default: return std::nullopt;
  }
}

// The enum value is used directly as the index with no range check, so the argument must be one of
// the declared commands.
const InsertSpec& insertSpec(InsertCommand command) { return kSpecs[static_cast<size_t>(command)]; }

std::optional<FileDialogSpec> insertFileDialog(InsertCommand command) {
  switch (command) {
    case C::GraphicOwnSize:
    case C::Graphic: return graphicFileDialog();
    case C::Video: return mediaFileDialog(1);
    case C::Animation: return mediaFileDialog(2);
    case C::Sound: return mediaFileDialog(3);
    default: return std::nullopt;
  }
}

std::string buildOwnSizeGraphic(std::string_view file, int32_t x, int32_t y, int32_t width,
                                int32_t height) {
  // The far corner is the set point plus the picture's size: x 10 and width 320 store 330. The
  // factor 1LL makes the addition 64-bit, so it cannot overflow before the clamp. A picture of
  // size 0 x 0 puts both corners on the same point.
  return RecordBuilder(K::GraphicOwnSize)
      .add(file)
      .add(x)
      .add(y)
      .add(clampCoordinate(1LL * x + width))
      .add(clampCoordinate(1LL * y + height))
      .str();
}

std::string buildInsertRecord(InsertCommand command, const InsertInput& in) {
  const PointResult& p = in.points;
  // A cancelled point setting leaves no usable points, so this test comes before any branch reads
  // them.
  if (!p.done) return {};
  const InsertSpec& spec = insertSpec(command);
  Rect rect{p.x1, p.y1, p.x2, p.y2};
  switch (command) {
    case C::GraphicOwnSize:
      return buildOwnSizeGraphic(in.file, p.x1, p.y1, in.pictureWidth, in.pictureHeight);
    // A far corner at -40 is stored as 40. Widening before std::llabs matters because the lowest
    // 32-bit value has no positive counterpart in 32 bits.
    case C::Graphic:
      // The stretched graphic stores its far corner as absolute values.
      return writeRecord(GraphicRecord{false,
                                       in.file,
                                       {p.x1, p.y1, clampCoordinate(std::llabs(1LL * p.x2)),
                                        clampCoordinate(std::llabs(1LL * p.y2))}});
    case C::Video:
    case C::Animation:
    // The three media commands differ only in spec.kind; the rectangle and file are handled alike.
    case C::Sound: return writeRecord(MediaRecord{spec.kind, rect, in.file});
    case C::Text:
    case C::TextBox:
    case C::ScrollingText: return {};
    case C::Line:
    case C::Box:
    case C::FilledBox:
    case C::Ellipse:
    case C::FilledEllipse:
    case C::SubWindowArea:
      // The four numbers pass through as point setting left them, and the drawing colour is stored
      // with them. These are the commands whose table row has takesColour set.
      return writeRecord(ShapeRecord{spec.kind, p.x1, p.y1, p.x2, p.y2, in.drawingColour});
    case C::PushButton:
    case C::CheckButton:
    case C::RadioButton:
    case C::ListBox:
    case C::ComboBox:
    // Just the kind and the rectangle are passed on; the file and colour of the input play no part
    // for buttons.
    case C::ActionField: return makeNewButton(spec.kind, rect);
    case C::MouseMove: return writeRecord(MouseMoveRecord{p.x1, p.y1, p.x2, p.y2});
  }
  // Reached only by a value outside the enum. The switch has no default, which lets a compiler
  // warn when a new command is not handled.
  return {};
}

}  // namespace mobi
