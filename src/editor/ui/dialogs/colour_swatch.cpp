/*
 * Passes a record's 32-bit colour through the platform's chooser and shows it in a small
 * fixed-size frame, which is painted by the same function when it is built and when its colour
 * changes.
 */
#include "editor/ui/dialogs/colour_swatch.h"

#include <QColor>
#include <QFrame>
#include <QPalette>

#include "platform/choosers.h"

namespace mobi::editor {

int32_t chooseRecordColour(int32_t given) {
  return static_cast<int32_t>(platform::chooseColour(static_cast<uint32_t>(given)));
}

QFrame* colourSwatch(int32_t colour) {
  auto* swatch = new QFrame;
  swatch->setFrameShape(QFrame::Box);
  swatch->setFixedSize(36, 20);
  swatch->setAutoFillBackground(true);
  showSwatchColour(swatch, colour);
  return swatch;
}

void showSwatchColour(QFrame* swatch, int32_t colour) {
  auto value = static_cast<uint32_t>(colour);
  QPalette palette = swatch->palette();
  // Red sits in the low byte: 0x00FF8000 shows as red 0, green 128, blue 255.
  palette.setColor(QPalette::Window,
                   QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
  swatch->setPalette(palette);
}

}  // namespace mobi::editor
