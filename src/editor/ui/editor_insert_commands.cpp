// The insert commands of the menu and the toolbar: the file first where the object needs one,
// then the points, then the record appended to the current sheet as its selection. Texts, text
// boxes and the scrolling text ask their dialog first, which runs the point setting itself.

#include "common/cp1252.h"
#include "editor/ui/dialogs/text_dialogs.h"
#include "editor/ui/editor.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"

namespace mobi::editor {

namespace {

// The sheet without its scrolling text; a sheet holds one at most, but a file may bring more.
std::string withoutScrollingTexts(std::string_view content) {
  std::vector<std::string> kept;
  for (std::string_view r : splitRecords(content))
    if (classifyRecord(r) != RecordKind::ScrollingText) kept.emplace_back(r);
  return joinRecords(kept);
}

}  // namespace

void Editor::insertObject(InsertCommand command) {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  const InsertSpec& spec = insertSpec(command);
  if (spec.needsDialog) {
    insertText(command);
    return;
  }
  InsertInput input;
  if (std::optional<FileDialogSpec> file = insertFileDialog(command)) {
    input.file = platform::chooseFile({file->label, file->filter, file->title});
    if (isBlank(input.file)) return;
  }
  input.points = setPoints(spec.mode);
  if (!input.points.done || m_model.currentSlot() != slot) return;
  input.drawingColour = m_model.drawingColour;
  if (spec.drawing == InsertDrawing::Graphic) setStatus(std::string(kGraphicLoadingStatus));
  if (command == InsertCommand::GraphicOwnSize) {
    // A picture that does not load keeps the size 0 x 0; the sheet then shows nothing there.
    if (platform::DecodedPicture picture = platform::loadPicture(input.file)) {
      platform::Size size = platform::pictureSize(picture.image);
      input.pictureWidth = size.width;
      input.pictureHeight = size.height;
    }
  }
  std::string record = buildInsertRecord(command, input);
  if (record.empty()) return;
  m_model.appendRecord(slot, record);
  repaint(slot);
  // Shapes and graphics appear at once; the other objects with the next repaint.
  if (spec.drawing != InsertDrawing::Repaint) renderPending();
}

void Editor::insertText(InsertCommand command) {
  const int slot = m_model.currentSlot();
  RectangleSetter setRectangle = [this, slot]() -> std::optional<Rect> {
    if (m_model.currentSlot() != slot) return std::nullopt;
    PointResult p = setPoints(kTextPointMode);
    if (!p.done) return std::nullopt;
    return Rect{p.x1, p.y1, p.x2, p.y2};
  };
  std::optional<std::string> record;
  if (command == InsertCommand::ScrollingText)
    record = editScrollingText(m_frame.get(), {}, setRectangle);
  else
    record = editText(m_frame.get(),
                      command == InsertCommand::TextBox ? TextCall::NewTextBox : TextCall::NewText,
                      {}, setRectangle);
  if (!record || isBlank(*record) || !m_model.slot(slot).hasWindow) return;
  if (command == InsertCommand::ScrollingText) {
    // The new scrolling text takes the old one's place; undo brings back the sheet with the old.
    const std::string before = m_model.content(slot);
    m_model.setContent(slot, withoutScrollingTexts(before));
    m_model.appendRecord(slot, *record);
    m_model.slot(slot).undoCopy = before;
  } else {
    m_model.appendRecord(slot, *record);
  }
  repaint(slot);
}

}  // namespace mobi::editor
