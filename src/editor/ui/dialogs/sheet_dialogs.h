#pragma once
// The dialogs that set up a sheet as a whole and the editor's own drawing aids: "Hintergrund",
// "Fenstereigenschaften", "Gitter" and "Faben". Each works on the model directly, as its
// buttons say, and returns whether the author confirmed it.

class QWidget;

namespace mobi {
class SheetModel;
}

namespace mobi::editor {

// The background of the sheet in the slot; on "&OK" the record is rebuilt first in the sheet.
bool runBackgroundDialog(QWidget* parent, SheetModel& model, int slot);

// The window kind of the sheet; on "&OK" its record is the last of the sheet.
bool runWindowPropertiesDialog(QWidget* parent, SheetModel& model, int slot);

// The grid step and colour of every sheet window. The colour is taken as soon as it is chosen
// and stays even when the dialog is cancelled; every sheet window is repainted with the grid.
bool runGridDialog(QWidget* parent, SheetModel& model);

// The drawing and background colours of new objects; "&Abbruch" restores both.
bool runDrawingColoursDialog(QWidget* parent, SheetModel& model);

}  // namespace mobi::editor
