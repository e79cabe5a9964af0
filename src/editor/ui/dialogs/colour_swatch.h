#pragma once
// The colour buttons of the dialogs: the chooser on a record colour, and the small box beside
// the button that shows the colour it chose.

#include <cstdint>

class QFrame;

namespace mobi::editor {

// The colour chooser opened with the given colour; the given one when the author cancels.
int32_t chooseRecordColour(int32_t given);

// A swatch of the colour (the records' 32-bit value, red in the low byte).
QFrame* colourSwatch(int32_t colour);
// Shows another colour in the swatch.
void showSwatchColour(QFrame* swatch, int32_t colour);

}  // namespace mobi::editor
