/*
 * Moves settings between the dialog states and the sheet model. The background and the window kind
 * live as records in a sheet's content, so applying them stores an undo copy, removes the old
 * records of that kind and writes one new record. The grid and the drawing colours are fields of
 * the model itself and change without an undo copy. The background setters always set the choice
 * together with the value they change, and backgroundMode later reduces that state to the one
 * number in the record.
 */
#include "editor/edit/sheet_settings.h"

#include "common/cp1252.h"
#include "editor/edit/record_search.h"
#include "editor/model/object_record.h"
#include "editor/model/record_ops.h"

namespace mobi {

BackgroundDialog openBackgroundDialog(std::string_view content) {
  std::string record = firstRecordOfKind(content, RecordKind::Background);
  BackgroundRecord r{0, 0, 0, 0, std::nullopt};
  // std::get relies on readRecord giving the alternative that belongs to the kind searched for;
  // another one would throw.
  if (!record.empty()) r = std::get<BackgroundRecord>(readRecord(record));
  BackgroundDialog d;
  d.colour = r.colour;
  d.gradientFrom = r.gradientFrom;
  d.gradientTo = r.gradientTo;
  d.file = trimmed(r.file.value_or(""));
  switch (r.mode) {
    case 0: d.choice = BackgroundChoice::Gradient; break;
    case 1: d.choice = BackgroundChoice::Colour; break;
    case 2:
      d.choice = BackgroundChoice::Graphic;
      d.centre = true;
      break;
    case 3:
      d.choice = BackgroundChoice::Graphic;
      d.tile = true;
      break;
    // An unknown mode checks nothing. backgroundMode turns the choice None into 0 when such a
    // dialog is stored.
    default: break;
  }
  return d;
}

void chooseBackgroundColour(BackgroundDialog& d, int32_t colour) {
  // The centre and tile flags may stay set, since backgroundMode looks at tile only while the
  // choice is Graphic.
  d.choice = BackgroundChoice::Colour;
  d.colour = colour;
}

void chooseGradientFrom(BackgroundDialog& d, int32_t colour) {
  d.choice = BackgroundChoice::Gradient;
  d.gradientFrom = colour;
}

void chooseGradientTo(BackgroundDialog& d, int32_t colour) {
  d.choice = BackgroundChoice::Gradient;
  d.gradientTo = colour;
}

void clickCentre(BackgroundDialog& d) {
  d.choice = BackgroundChoice::Graphic;
  d.centre = true;
  d.tile = false;
}

void clickTile(BackgroundDialog& d) {
  d.choice = BackgroundChoice::Graphic;
  d.tile = true;
  d.centre = false;
}

void defineBackgroundGraphic(BackgroundDialog& d, std::string_view file) {
  if (file.empty()) return;
  d.file = trimmed(file);
  d.choice = BackgroundChoice::Graphic;
}

int32_t backgroundMode(const BackgroundDialog& d) {
  // Graphic with neither box checked is stored as 2, so the dialog shows the centre box checked
  // when it is opened again.
  if (d.choice == BackgroundChoice::Graphic) return d.tile ? 3 : 2;
  return d.choice == BackgroundChoice::Colour ? 1 : 0;
}

std::string backgroundRecord(const BackgroundDialog& d) {
  // All colours and the file are written whatever the mode is, so a later change of mode finds the
  // earlier values again.
  return writeRecord(
      BackgroundRecord{backgroundMode(d), d.colour, d.gradientFrom, d.gradientTo, d.file});
}

void applyBackground(SheetModel& model, int slot, const BackgroundDialog& d) {
  // The undo copy has to be taken before setContent replaces the sheet's text.
  model.storeUndo(slot);
  std::string content = model.content(slot);
  removeRecordsOfKind(content, RecordKind::Background);
  model.setContent(slot, backgroundRecord(d) + kRecordSeparator + content);
  model.view().repaint(slot);
}

int32_t windowKind(std::string_view content) {
  std::string record = firstRecordOfKind(content, RecordKind::WindowProperties);
  if (record.empty()) return 0;
  return std::get<WindowPropertiesRecord>(readRecord(record)).kind;
}

void applyWindowProperties(SheetModel& model, int slot, bool subWindow) {
  // The undo copy is the sheet before the dialog, with its old record.
  model.storeUndo(slot);
  std::string content = model.content(slot);
  removeRecordsOfKind(content, RecordKind::WindowProperties);
  std::string record = writeRecord(WindowPropertiesRecord{subWindow ? 1 : 0});
  appendRecordText(content, record);
  model.setContent(slot, std::move(content));
  // The record is kept in its own string because content has been moved away by now.
  model.select(record);
}

std::vector<std::string> gridChoiceNames() {
  return {"&kein Raster", "Raster &5x5", "Raster &10x10", "&Raster 15x15", "Raster &20x20"};
}

GridDialog openGridDialog(const SheetModel& model) { return {model.gridIndex}; }

void chooseGridColour(SheetModel& model, int32_t colour) { model.gridColour = colour; }

void applyGrid(SheetModel& model, const GridDialog& d) {
  // The index is stored before the loop so that the repaints already find the new grid.
  // chooseGridColour asks for no repaint itself.
  model.gridIndex = d.gridIndex >= 0 && d.gridIndex <= 4 ? d.gridIndex : 0;
  // The grid belongs to every sheet window, not only to the current one.
  for (int slot = 1; slot <= kMaxOpenSheets; ++slot)
    if (model.slot(slot).hasWindow) model.view().repaint(slot);
}

void storeGridSettings(const SheetModel& model, EditorSettings& settings) {
  settings.gridIndex = model.gridIndex;
  settings.gridColour = model.gridColour;
}

DrawingColoursDialog openDrawingColours(const SheetModel& model) {
  // This copy serves only cancelDrawingColours. The choosers write straight into the model, so
  // accepting the dialog has nothing left to store.
  return {model.drawingColour, model.backgroundColour};
}

void chooseDrawingColour(SheetModel& model, int32_t colour) { model.drawingColour = colour; }

void chooseBackgroundPenColour(SheetModel& model, int32_t colour) {
  model.backgroundColour = colour;
}

void cancelDrawingColours(SheetModel& model, const DrawingColoursDialog& d) {
  model.drawingColour = d.drawingColour;
  model.backgroundColour = d.backgroundColour;
}

}  // namespace mobi
