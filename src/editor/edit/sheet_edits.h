#pragma once
// The edits that the mouse, the object menu and the clipboard make on the current sheet,
// built from the record operations of the document model (undo copy, selection, repaint).

#include <string>
#include <string_view>

#include "editor/edit/hit_test.h"
#include "editor/model/sheet_model.h"

namespace mobi {

// A left click: the hit test at the unsnapped sheet position, and its record becomes the
// selection (the old handles erased, the new ones drawn). On a search error the selection is
// empty and the result carries the step for the message.
HitResult selectAt(SheetModel& model, int slot, SheetPoint point);

// Stores what an edit made of a record: an empty result removes it (with undo copy) and clears
// the selection; a different one replaces it (with undo copy) and becomes the selection; the
// sheet is repainted. Equal texts change nothing. Returns whether the sheet changed.
bool storeEditedRecord(SheetModel& model, int slot, std::string_view oldRecord,
                       std::string_view newRecord);

// Cut after the copy went onto the clipboard, and "&Löschen": the selected record is removed
// with undo copy, the selection cleared and the sheet repainted. False without a selection.
bool removeSelectedRecord(SheetModel& model, int slot);

enum class PasteResult { Pasted, Refused, Nothing };
// Paste of the clipboard's bytes (Windows-1252): a text with the prefix is appended as a record
// (undo copy, the record becomes the selection) and the sheet repainted; a text without it is
// refused with a beep.
PasteResult pasteClipboard(SheetModel& model, int slot, std::string_view clipboardBytes);

// The records of the flow dialogs (wait, label, jump, transition): appended, then the selection
// is cleared, since they are not shown as objects.
void appendFlowRecord(SheetModel& model, int slot, std::string_view record);

}  // namespace mobi
