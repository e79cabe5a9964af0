#pragma once
// "&Position ändern" of the object menu: the dialog "Objektpositionen" with the object's first
// point and its size, or for ellipses its centre and radii, as four numbers.

#include <string>

class QWidget;

namespace mobi::editor {

// The record with the coordinates the author confirmed; the record as it was when cancelled or
// when it has no coordinates.
std::string editObjectPositions(QWidget* parent, const std::string& record);

}  // namespace mobi::editor
