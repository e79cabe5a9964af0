#pragma once
// The editor's documents in memory: 50 numbered sheet slots (1 to 20 the open sheets, 25 the
// compiler's scratch slot, 50 the project list), the record operations with undo and the
// selection, new, load, save and close of sheets, and the editor-wide drawing state.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/model/message_catalogue.h"
#include "editor/model/object_record.h"

namespace mobi {

inline constexpr int kSlotCount = 50;
inline constexpr int kMaxOpenSheets = 20;
inline constexpr int kScratchSlot = 25;
inline constexpr int kProjectSlot = 50;
// The last slot whose replace keeps an undo copy.
inline constexpr int kLastUndoSlot = 29;

inline constexpr int32_t kDefaultGridColour = 8421504;  // mid grey

struct SheetSlot {
  std::string content;    // the records joined by the separator; empty when free
  std::string undoCopy;   // the content before the last destructive edit
  std::string savedCopy;  // the content as last loaded or saved
  std::string title;      // the window title: "NONAME n" or the sheet's path
  bool hasWindow = false;
  int32_t scrollY = 0;  // pixels scrolled down
  int32_t scrollX = 0;  // pixels scrolled right
};

// What the sheet windows do for the model. The editor's windows implement it; every call has a
// default that does nothing, so the compiler and tests can run without windows.
class SheetView {
 public:
  virtual ~SheetView() = default;
  virtual void openWindow(int slot, std::string_view title) {}
  virtual void setWindowTitle(int slot, std::string_view title) {}
  virtual void closeWindow(int slot) {}
  // Brings an open sheet window to the front as the active one.
  virtual void activateWindow(int slot) {}
  virtual void repaint(int slot) {}
  // Draws the selection handles of a record in XOR, so a second call removes them.
  virtual void toggleHandles(int slot, std::string_view record) {}
  // The save dialog for a sheet ("Blatt", "*.BLT", "Blatt speichern"); empty when cancelled.
  virtual std::string askSheetSavePath(int slot) { return {}; }
  // The save dialog for the project ("Projekt", "*.PRJ"); empty when cancelled.
  virtual std::string askProjectSavePath() { return {}; }
  // The project path changed: the main window's title shows it.
  virtual void projectPathChanged(std::string_view path) {}
};

enum class FileResult { Ok, Cancelled, NoFreeSlot, ReadFailed, WriteFailed };
enum class CloseResult { Closed, Cancelled, SaveFailed };

struct LoadResult {
  FileResult result = FileResult::ReadFailed;
  int slot = 0;
};

class SheetModel {
 public:
  SheetModel(MessageSink& messages, SheetView& view);
  SheetModel(const SheetModel&) = delete;
  SheetModel& operator=(const SheetModel&) = delete;

  static bool isSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }
  static bool isSheetSlot(int slot) { return slot >= 1 && slot <= kMaxOpenSheets; }

  // Slots outside 1 to 50 give a free slot that forgets what is written to it.
  const SheetSlot& slot(int slot) const;
  SheetSlot& slot(int slot);
  const std::string& content(int slot) const { return this->slot(slot).content; }
  void setContent(int slot, std::string content);

  // Record operations (slots 1 to 20, and 50 without undo and selection, for append; 1 to 50
  // for the others).
  void appendRecord(int slot, std::string_view record);
  bool removeRecord(int slot, std::string_view text);
  std::string findRecord(int slot, std::string_view key) const;
  bool replaceRecord(int slot, std::string_view oldText, std::string_view newText);
  // Keeps the content as undo copy before an edit of a dialog or a delete by key.
  void storeUndo(int slot);
  // Exchanges content and undo copy (so undo and redo alternate), repaints, clears selection.
  bool undo(int slot);

  bool isChanged(int slot) const;
  void markSaved(int slot);

  // New sheet: the first slot without window, titled "NONAME " + number, holding the two
  // records of a new sheet; 0 and message 12 when 20 sheets are open.
  int newSheet();
  // Loads a sheet file into a new sheet window titled with the path. A file that cannot be
  // read takes no slot.
  LoadResult loadSheet(std::string_view path);
  // "Blatt speichern": under the title, or through the save dialog while it starts "NONAME".
  FileResult saveSheet(int slot);
  // "Blatt speichern unter": writes, then moves the path to the end of the project list and
  // makes it the window title.
  FileResult saveSheetAs(int slot, std::string_view path);
  // Writes the slot's content to a file and sets the saved copy.
  FileResult writeSheet(int slot, std::string_view path);
  // Asks message 14 when the sheet changed; "Ja" saves, "Abbruch" cancels. Unless cancelled
  // (or the save failed) the window is closed and the slot emptied.
  CloseResult closeSheet(int slot);
  // Closes slots 1 to 20 in order; stops at the first that is not closed.
  CloseResult closeAllSheets();

  // The first open sheet whose title equals the text exactly; 0 when none.
  int findSheetWindow(std::string_view title) const;
  int openSheetCount() const;
  // Reads a sheet file into the scratch slot for the compiler.
  FileResult loadScratch(std::string_view path);

  // Editor-wide state.
  int currentSlot() const { return m_currentSlot; }
  // A change of the active sheet window: the old handles go, the selection is cleared.
  void setCurrentSlot(int slot);
  const std::string& selection() const { return m_selection; }
  // The record becomes the selection of the current sheet, its handles drawn.
  void select(std::string_view record);
  // Forgets the selection without drawing (the sheet is repainted anyway).
  void clearSelection() { m_selection.clear(); }

  int32_t drawingColour = 0;
  int32_t backgroundColour = kWhite;
  int gridIndex = 0;  // grid step = 5 * index pixels
  int32_t gridColour = kDefaultGridColour;
  int gridStep() const { return 5 * gridIndex; }

  const std::string& projectPath() const { return m_projectPath; }
  void setProjectPath(std::string path) { m_projectPath = std::move(path); }

  MessageSink& messages() { return m_messages; }
  SheetView& view() { return m_view; }

 private:
  int freeSheetSlot() const;
  void takeSlot(int slot, std::string title, std::string content);

  MessageSink& m_messages;
  SheetView& m_view;
  std::array<SheetSlot, kSlotCount + 1> m_slots{};  // index 0 is the sink for bad numbers
  int m_currentSlot = 0;
  std::string m_selection;
  std::string m_projectPath = "NONAME.PRJ";
};

// Whether a title or path still names an unsaved sheet or project: stripped of blanks and in
// upper case it is empty or starts with "NONAME".
bool isUnnamed(std::string_view title);

}  // namespace mobi
