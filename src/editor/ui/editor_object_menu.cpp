// The object menu ("Objektmanager") of the right button on a sheet window: the record under the
// mouse becomes the selection, the menu offers what can be done with its kind, and the chosen
// action's result replaces the record (or removes it) in the sheet.

#include <optional>
#include <string>
#include <vector>

#include "editor/edit/insert_commands.h"
#include "editor/edit/object_menu.h"
#include "editor/edit/sheet_edits.h"
#include "editor/model/record.h"
#include "editor/ui/dialogs/object_positions.h"
#include "editor/ui/dialogs/object_properties.h"
#include "editor/ui/editor.h"
#include "platform/bitmap.h"
#include "platform/choosers.h"
#include "platform/dialogs.h"
#include "platform/popup_menu.h"

namespace mobi::editor {

namespace {

std::vector<platform::PopupEntry> popupEntries(const std::vector<ObjectMenuItem>& items) {
  std::vector<platform::PopupEntry> entries;
  for (const ObjectMenuItem& item : items) {
    platform::PopupEntry e;
    if (item.command == ObjectMenuCommand::Separator)
      e.kind = platform::PopupEntry::Kind::Separator;
    else if (item.command == ObjectMenuCommand::Title)
      e.kind = platform::PopupEntry::Kind::Title;
    e.text = item.text;
    e.enabled = item.enabled;
    entries.push_back(std::move(e));
  }
  return entries;
}

std::string chooseFileBy(const FileDialogSpec& spec) {
  return platform::chooseFile(platform::FileDialogSpec{spec.label, spec.filter, spec.title});
}

// "&Farbe ändern...": a cancelled chooser gives the colour back and so changes nothing.
std::string changedColour(const std::string& record) {
  const int32_t given = recordColour(record);
  const auto chosen = static_cast<int32_t>(platform::chooseColour(static_cast<uint32_t>(given)));
  return chosen == given ? record : replaceColour(record, chosen);
}

// "&Grafik ändern...": a picture at its own size takes the new picture's size.
std::string changedGraphic(const std::string& record) {
  std::string file = chooseFileBy(graphicFileDialog());
  if (isBlank(file)) return record;
  int32_t width = 0, height = 0;
  if (classifyRecord(record) == RecordKind::GraphicOwnSize) {
    platform::DecodedPicture picture = platform::loadPicture(file);
    if (picture) {
      width = picture.image.width();
      height = picture.image.height();
    }
  }
  return replaceGraphicFile(record, file, width, height);
}

// "&Zuordnungsdatei ändern...": the dialog of the video, animation or sound.
std::string changedMediaFile(const std::string& record) {
  std::optional<FileDialogSpec> spec = mediaFileDialog(mediaDigit(record));
  if (!spec) return record;
  std::string file = chooseFileBy(*spec);
  return isBlank(file) ? record : replaceMediaFile(record, file);
}

}  // namespace

bool Editor::objectMenuMouse(const platform::Event& e) {
  if (e.kind != platform::EventKind::MouseDown || !(e.buttons & platform::kRightButton) ||
      !SheetModel::isSheetSlot(e.window) || !m_model.slot(e.window).hasWindow)
    return false;
  const int slot = e.window;
  if (slot != m_model.currentSlot()) {
    // The press lands on a window behind the active one: it comes to the front first.
    activateWindow(slot);
    m_callbacks.activated(slot);
  }
  std::optional<HitResult> hit = selectUnderPointer(slot, e);
  if (!hit) return true;
  const std::string record = hit->record;
  const std::vector<ObjectMenuItem> items = objectMenuFor(record);
  const int chosen = platform::popupMenu(slot, e.x, e.y, popupEntries(items));
  if (chosen < 0) return true;

  std::string result = record;
  switch (items[static_cast<size_t>(chosen)].command) {
    case ObjectMenuCommand::ChangeColour: result = changedColour(record); break;
    case ObjectMenuCommand::ChangeGraphic: result = changedGraphic(record); break;
    case ObjectMenuCommand::ChangeMediaFile: result = changedMediaFile(record); break;
    case ObjectMenuCommand::EditProperties:
      result = editObjectProperties(m_frame.get(), record, projectSheets()).value_or(record);
      break;
    case ObjectMenuCommand::ChangePosition:
      result = editObjectPositions(m_frame.get(), record);
      break;
    case ObjectMenuCommand::Copy: copyCommand(); break;
    case ObjectMenuCommand::Delete: result.clear(); break;
    case ObjectMenuCommand::WindowProperties: runCommand(Command::WindowProperties); break;
    case ObjectMenuCommand::Background: runCommand(Command::Background); break;
    case ObjectMenuCommand::Title:
    case ObjectMenuCommand::Separator: break;
  }
  // A dialog may have closed the sheet meanwhile; then there is nothing left to change.
  if (m_model.slot(slot).hasWindow) storeEditedRecord(m_model, slot, record, result);
  return true;
}

}  // namespace mobi::editor
