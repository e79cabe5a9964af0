/*
 * Carries out the project commands on a SheetModel, whose kProjectSlot holds the project list as
 * text. Creating and reading replace that text and mark it saved at once, while the dialog
 * functions only set it, which leaves it to a later write to mark it saved. newProject and
 * readProject overwrite the slot without asking, so prepareProjectChange has to run first and
 * return true.
 */
#include "editor/model/project.h"

#include "common/dospath.h"
#include "editor/model/sheet_file.h"

namespace mobi {

void newProject(SheetModel& model) {
  model.setProjectPath(std::string(kNewProjectPath));
  model.setContent(kProjectSlot, std::string(kNewProjectList));
  // Must follow setContent, or the fresh list would count as changed and prompt for saving.
  model.markSaved(kProjectSlot);
  model.view().projectPathChanged(model.projectPath());
}

FileResult readProject(SheetModel& model, std::string_view path) {
  model.setProjectPath(std::string(path));
  std::optional<std::string> content = readRecordFile(path, dosfs::FileKind::Project);
  model.setContent(kProjectSlot, content ? std::move(*content) : std::string());
  model.markSaved(kProjectSlot);
  model.view().projectPathChanged(model.projectPath());
  // Moving the string out does not empty the optional, so content still tells whether the read
  // succeeded.
  return content ? FileResult::Ok : FileResult::ReadFailed;
}

FileResult writeProject(SheetModel& model) {
  // A failed write returns before markSaved, so the project still counts as changed.
  if (!writeRecordFile(model.projectPath(), model.content(kProjectSlot)))
    return FileResult::WriteFailed;
  model.markSaved(kProjectSlot);
  return FileResult::Ok;
}

FileResult saveProject(SheetModel& model) {
  if (!isUnnamed(model.projectPath())) return writeProject(model);
  std::string path = model.view().askProjectSavePath();
  // A blank path is taken as the dialog having been dismissed.
  if (isBlank(path)) return FileResult::Cancelled;
  return saveProjectAs(model, path);
}

FileResult saveProjectAs(SheetModel& model, std::string_view path) {
  if (isBlank(path)) return FileResult::Cancelled;
  // The path changes only with a successful write, so a failed one leaves all as it was.
  if (!writeRecordFile(path, model.content(kProjectSlot))) return FileResult::WriteFailed;
  model.markSaved(kProjectSlot);
  model.setProjectPath(std::string(path));
  model.view().projectPathChanged(model.projectPath());
  return FileResult::Ok;
}

bool isProjectChanged(const SheetModel& model) { return model.isChanged(kProjectSlot); }

bool prepareProjectChange(SheetModel& model) {
  // "Nein" goes straight on to the sheets. "Ja" on an unnamed project asks for a path, and
  // dismissing that gives Cancelled, which stops the command as well.
  if (isProjectChanged(model)) {
    int answer = model.messages().showMessage(
        catalogueMessage(MessageCode::ProjectChanged, ButtonSet::YesNoCancel));
    if (answer == kButtonCancel) return false;
    // A project that could not be saved is not replaced: the author would lose it unasked.
    if (answer == kButtonYes && saveProject(model) != FileResult::Ok) return false;
  }
  // Comes after the project question, so that "Abbruch" there leaves the sheet windows open.
  return model.closeAllSheets() == CloseResult::Closed;
}

LoadResult addSheet(SheetModel& model, std::string_view path) {
  LoadResult loaded = model.loadSheet(path);
  // The list is touched only after a successful load, and set only when addSheetPath really added
  // the path; loading a listed sheet again leaves it alone.
  if (loaded.result == FileResult::Ok) {
    std::string list = model.content(kProjectSlot);
    if (addSheetPath(list, path)) model.setContent(kProjectSlot, std::move(list));
  }
  return loaded;
}

void applyProjectProperties(SheetModel& model, const ProjectProperties& properties) {
  std::string list = model.content(kProjectSlot);
  storeProjectProperties(list, properties);
  model.setContent(kProjectSlot, std::move(list));
}

void applyProjectWindow(SheetModel& model, const ProjectWindowList& list) {
  model.setContent(kProjectSlot, closeProjectWindow(list));
}

void cancelProjectWindow(SheetModel& model, const ProjectWindowList& list) {
  // Restores the text from the opening of the window, which also undoes a change stored in the
  // slot since then.
  model.setContent(kProjectSlot, list.original);
}

LoadResult openProjectWindowItem(SheetModel& model, std::string_view path) {
  // Slot 0 means that no window has this path. An open sheet is not read again from disk, so its
  // unsaved edits stay.
  if (int open = model.findSheetWindow(path); open != 0) {
    model.view().activateWindow(open);
    model.setCurrentSlot(open);
    return {FileResult::Ok, open};
  }
  if (!dosfs::fileExists(path)) {
    model.messages().showMessage(catalogueMessage(MessageCode::FileNotFound, ButtonSet::Ok, path));
    return {FileResult::ReadFailed, 0};
  }
  return model.loadSheet(path);
}

bool deleteProjectWindowItem(SheetModel& model, ProjectWindowList& list, int index) {
  // Checked before the message, which already reads items[index] for its text.
  if (index < 0 || static_cast<size_t>(index) >= list.items.size()) return false;
  int answer = model.messages().showMessage(
      catalogueMessage(MessageCode::RemoveSheetFromProject, ButtonSet::YesNo, list.items[index]));
  // removeItem runs only after "Ja". The project slot itself stays as it is until
  // applyProjectWindow.
  return answer == kButtonYes && removeItem(list.items, index);
}

void applyRunOrder(SheetModel& model, int slot, const RunOrderList& list) {
  if (!SheetModel::isSheetSlot(slot)) return;
  // Before setContent, otherwise the undo copy would hold the new order.
  model.storeUndo(slot);
  model.setContent(slot, closeRunOrder(list));
  // The selected record may have gone with "&löschen"; its handles must not come back.
  model.clearSelection();
  model.view().repaint(slot);
}

}  // namespace mobi
