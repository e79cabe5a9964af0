/*
 * Carries out sheet edits as short sequences on the SheetModel: change the record, adjust the
 * selection, repaint the slot. Blank or refused input returns early, before the model is touched.
 */
#include "editor/edit/sheet_edits.h"

#include "editor/edit/clipboard_text.h"
#include "editor/model/record.h"

namespace mobi {

HitResult selectAt(SheetModel& model, int slot, SheetPoint point) {
  HitResult hit = hitTest(model.content(slot), point);
  model.select(hit.record);
  return hit;
}

bool storeEditedRecord(SheetModel& model, int slot, std::string_view oldRecord,
                       std::string_view newRecord) {
  if (oldRecord == newRecord || isBlank(oldRecord)) return false;
  // Copies: the old text may be the selection itself, which select() replaces.
  std::string before(oldRecord);
  std::string after = cleanRecordText(newRecord);
  // If the model can't replace the record, the selection stays and nothing is repainted.
  if (!model.replaceRecord(slot, before, after)) return false;
  if (after.empty())
    model.select({});
  else
    model.select(after);
  model.view().repaint(slot);
  return true;
}

bool removeSelectedRecord(SheetModel& model, int slot) {
  if (isBlank(model.selection())) return false;
  // Copied first, because the next line clears the selection that replaceRecord still needs as its
  // search text.
  std::string selected = model.selection();
  model.select({});
  model.replaceRecord(slot, selected, {});
  model.view().repaint(slot);
  return true;
}

PasteResult pasteClipboard(SheetModel& model, int slot, std::string_view clipboardBytes) {
  std::optional<std::string> record = pastedRecord(clipboardBytes);
  // No value means the text was refused, while an empty record means there is nothing to paste;
  // neither changes the sheet.
  if (!record) return PasteResult::Refused;
  if (record->empty()) return PasteResult::Nothing;
  model.appendRecord(slot, *record);
  model.view().repaint(slot);
  return PasteResult::Pasted;
}

void appendFlowRecord(SheetModel& model, int slot, std::string_view record) {
  if (isBlank(record)) return;
  model.appendRecord(slot, record);
  model.select({});
}

}  // namespace mobi
