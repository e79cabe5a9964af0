#pragma once
// The project's dialogs: "Projekteigenschaften" (the presentation window), "Projektreihenfolge
// (Fenster)" (the sheets of the project in order) and "Ablaufreihenfolge" (the objects of one
// sheet in paint order). Each stores what the author confirmed and returns whether he did.

class QWidget;

namespace mobi {
class SheetModel;
}

namespace mobi::editor {

// Width and height for "volle Größe" come from the screen.
bool runProjectPropertiesDialog(QWidget* parent, SheetModel& model);

// The sheets of slot 50; "&Abbruch" restores the project list as it was.
bool runProjectWindowDialog(QWidget* parent, SheetModel& model);

// The records of the sheet in the slot; "&OK" keeps an undo copy and repaints.
bool runRunOrderDialog(QWidget* parent, SheetModel& model, int slot);

}  // namespace mobi::editor
