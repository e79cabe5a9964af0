/*
 * Keeps sheets, scratch text and project list as record strings in numbered slots and carries out
 * edits, saves and closes on them. Creating and loading a sheet both end in takeSlot, which fills
 * a slot and makes it current; saving a sheet goes through writeSheet, and closing calls saveSheet
 * when the user agrees. No flag tracks changes: the content is compared with the copy set at load
 * or save. The selection's handles are drawn in XOR, so they must be toggled off in the current
 * slot, or the sheet repainted, before the slot or the selection changes.
 */
#include "editor/model/sheet_model.h"

#include "common/cp1252.h"
#include "common/numbers.h"
#include "editor/model/project_list.h"
#include "editor/model/record_ops.h"
#include "editor/model/sheet_file.h"

namespace mobi {

// Only the start counts: "noname.blt" is unnamed, while "C:\NONAME.BLT" is a real name and is
// saved to without asking.
bool isUnnamed(std::string_view title) {
  std::string upper = upperCase(trimBlanks(title));
  return upper.empty() || upper.starts_with("NONAME");
}

SheetModel::SheetModel(MessageSink& messages, SheetView& view)
    : m_messages(messages), m_view(view) {}

const SheetSlot& SheetModel::slot(int n) const {
  static const SheetSlot kFree;
  return isSlot(n) ? m_slots[n] : kFree;
}

// Slot 0 is emptied on each call with a bad number, so what an earlier caller wrote there never
// reaches the next one.
SheetSlot& SheetModel::slot(int n) {
  if (isSlot(n)) return m_slots[n];
  m_slots[0] = SheetSlot{};
  return m_slots[0];
}

void SheetModel::setContent(int n, std::string content) {
  if (isSlot(n)) m_slots[n].content = std::move(content);
}

// The background test reads only the first 15 characters, so its 12-character key counts only when
// it begins at offset 0 to 3; the same word further on in a record does not matter.
void SheetModel::appendRecord(int n, std::string_view record) {
  if (record.empty() || !(isSheetSlot(n) || n == kProjectSlot)) return;
  SheetSlot& s = m_slots[n];
  if (n == kProjectSlot) {
    appendRecordText(s.content, record);
    return;
  }
  // Records that are not shown as objects (the background) leave the selection as it is.
  bool selects = upperCase(record.substr(0, 15)).find("HINTERGRUND=") == std::string::npos;
  if (selects && !m_selection.empty()) m_view.toggleHandles(m_currentSlot, m_selection);
  s.undoCopy = s.content;
  appendRecordText(s.content, record);
  if (selects) {
    m_selection = cleanRecordText(record);
    m_view.toggleHandles(n, m_selection);
  }
}

bool SheetModel::removeRecord(int n, std::string_view text) {
  if (!isSlot(n)) return false;
  return removeRecordText(m_slots[n].content, text);
}

std::string SheetModel::findRecord(int n, std::string_view key) const {
  if (!isSlot(n)) return {};
  return findRecordText(m_slots[n].content, key);
}

bool SheetModel::replaceRecord(int n, std::string_view oldText, std::string_view newText) {
  if (!isSlot(n) || oldText.empty()) return false;
  // The copy must be taken before the replacement. Slots above 29, the project list among them,
  // get none here.
  if (n <= kLastUndoSlot) storeUndo(n);
  return replaceRecordText(m_slots[n].content, oldText, newText);
}

void SheetModel::storeUndo(int n) {
  if (isSlot(n)) m_slots[n].undoCopy = m_slots[n].content;
}

// An empty undo copy means there is nothing to go back to. The selection is dropped without
// toggling its handles, because the repaint that follows redraws the sheet.
bool SheetModel::undo(int n) {
  if (!isSlot(n) || m_slots[n].undoCopy.empty()) return false;
  std::swap(m_slots[n].content, m_slots[n].undoCopy);
  m_selection.clear();
  m_view.repaint(n);
  return true;
}

// Going back to the saved text counts as unchanged: saved "A", edited to "AB", then undone to "A"
// gives false. A bad slot number also gives false.
bool SheetModel::isChanged(int n) const {
  const SheetSlot& s = slot(n);
  return s.content != s.savedCopy;
}

void SheetModel::markSaved(int n) {
  if (isSlot(n)) m_slots[n].savedCopy = m_slots[n].content;
}

// 0 can stand for "none" because sheet slots start at 1. The lowest free number is reused: with 1
// and 3 open, newSheet gets 2 and the title "NONAME 2".
int SheetModel::freeSheetSlot() const {
  for (int n = 1; n <= kMaxOpenSheets; ++n)
    if (!m_slots[n].hasWindow) return n;
  return 0;
}

void SheetModel::takeSlot(int n, std::string title, std::string content) {
  SheetSlot& s = m_slots[n];
  s.hasWindow = true;
  s.title = std::move(title);
  s.content = std::move(content);
  // Equal copies make isChanged false, so a new or freshly loaded sheet closes without a question.
  s.savedCopy = s.content;
  // An undo copy left by the sheet that had the slot before must not come back into this one.
  s.undoCopy.clear();
  s.scrollX = 0;
  s.scrollY = 0;
  m_view.openWindow(n, s.title);
  // The sheet that was current keeps no handles of a selection that is gone.
  setCurrentSlot(n);
}

int SheetModel::newSheet() {
  int n = freeSheetSlot();
  if (n == 0) {
    m_messages.showMessage(catalogueMessage(MessageCode::TooManySheets, ButtonSet::Ok));
    return 0;
  }
  std::string content(kNewSheetBackground);
  appendRecordText(content, kNewSheetWindow);
  takeSlot(n, "NONAME " + formatInt(n), std::move(content));
  return n;
}

LoadResult SheetModel::loadSheet(std::string_view path) {
  std::optional<std::string> content = readRecordFile(path, dosfs::FileKind::Sheet);
  // Reading comes before the search for a slot, so an unreadable file gives ReadFailed even when
  // 20 sheets are open.
  if (!content) return {FileResult::ReadFailed, 0};
  int n = freeSheetSlot();
  if (n == 0) {
    m_messages.showMessage(catalogueMessage(MessageCode::TooManySheets, ButtonSet::Ok));
    return {FileResult::NoFreeSlot, 0};
  }
  takeSlot(n, std::string(path), std::move(*content));
  return {FileResult::Ok, n};
}

FileResult SheetModel::writeSheet(int n, std::string_view path) {
  if (!isSlot(n)) return FileResult::WriteFailed;
  if (!writeRecordFile(path, m_slots[n].content)) return FileResult::WriteFailed;
  markSaved(n);
  return FileResult::Ok;
}

FileResult SheetModel::saveSheet(int n) {
  if (!isSheetSlot(n) || !m_slots[n].hasWindow) return FileResult::WriteFailed;
  if (!isUnnamed(m_slots[n].title)) return writeSheet(n, m_slots[n].title);
  std::string path = m_view.askSheetSavePath(n);
  if (isBlank(path)) return FileResult::Cancelled;
  return saveSheetAs(n, path);
}

FileResult SheetModel::saveSheetAs(int n, std::string_view path) {
  if (!isSheetSlot(n) || isBlank(path)) return FileResult::Cancelled;
  // The file is written first, so that a failed write leaves the project and title as they were.
  FileResult result = writeSheet(n, path);
  if (result != FileResult::Ok) return result;
  moveSheetPathToEnd(m_slots[kProjectSlot].content, path);
  m_slots[n].title = std::string(path);
  m_view.setWindowTitle(n, m_slots[n].title);
  return FileResult::Ok;
}

CloseResult SheetModel::closeSheet(int n) {
  // A slot without a window counts as closed, which lets closeAllSheets run over the empty slots.
  if (!isSheetSlot(n) || !m_slots[n].hasWindow) return CloseResult::Closed;
  if (isChanged(n)) {
    int answer =
        m_messages.showMessage(catalogueMessage(MessageCode::SheetChanged, ButtonSet::YesNoCancel));
    if (answer == kButtonCancel) return CloseResult::Cancelled;
    if (answer == kButtonYes) {
      FileResult saved = saveSheet(n);
      // A cancelled save dialog or a failed write keeps the sheet open: closing would lose it.
      if (saved == FileResult::Cancelled) return CloseResult::Cancelled;
      if (saved != FileResult::Ok) return CloseResult::SaveFailed;
    }
  }
  SheetSlot& s = m_slots[n];
  m_view.closeWindow(n);
  s.hasWindow = false;
  s.content.clear();
  s.savedCopy.clear();
  s.undoCopy.clear();
  s.title.clear();
  // The handles went with the window, so the selection is cleared without toggling.
  if (m_currentSlot == n) {
    m_currentSlot = 0;
    m_selection.clear();
  }
  return CloseResult::Closed;
}

CloseResult SheetModel::closeAllSheets() {
  for (int n = 1; n <= kMaxOpenSheets; ++n) {
    CloseResult r = closeSheet(n);
    if (r != CloseResult::Closed) return r;
  }
  return CloseResult::Closed;
}

int SheetModel::findSheetWindow(std::string_view title) const {
  for (int n = 1; n <= kMaxOpenSheets; ++n)
    if (m_slots[n].hasWindow && m_slots[n].title == title) return n;
  return 0;
}

int SheetModel::openSheetCount() const {
  int count = 0;
  for (int n = 1; n <= kMaxOpenSheets; ++n) count += m_slots[n].hasWindow ? 1 : 0;
  return count;
}

// Only the content of the scratch slot is replaced, and a failed read leaves the previous content
// there.
FileResult SheetModel::loadScratch(std::string_view path) {
  std::optional<std::string> content = readRecordFile(path, dosfs::FileKind::Sheet);
  if (!content) return FileResult::ReadFailed;
  m_slots[kScratchSlot].content = std::move(*content);
  return FileResult::Ok;
}

// The handles are toggled while m_currentSlot still names the old sheet. A number outside 1 to 20
// leaves no sheet current.
void SheetModel::setCurrentSlot(int n) {
  if (!m_selection.empty()) m_view.toggleHandles(m_currentSlot, m_selection);
  m_selection.clear();
  m_currentSlot = isSheetSlot(n) ? n : 0;
}

void SheetModel::select(std::string_view record) {
  if (!m_selection.empty()) m_view.toggleHandles(m_currentSlot, m_selection);
  m_selection = std::string(record);
  if (!m_selection.empty()) m_view.toggleHandles(m_currentSlot, m_selection);
}

}  // namespace mobi
