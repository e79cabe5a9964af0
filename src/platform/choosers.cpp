#include "platform/choosers.h"

#include <QColor>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "common/field.h"
#include "common/numbers.h"
#include "platform/automation.h"
#include "platform/context_access.h"
#include "platform/events.h"
#include "platform/qt_text.h"
#include "platform/trace.h"

namespace mobi::platform {

namespace {

QColor qtColour(uint32_t colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

uint32_t recordColour(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

// The chooser's answer in an automated run: the next action when it is this chooser's, else
// the chooser is cancelled.
const InputAction* automatedAnswer(InputAction::Type type, InputAction& taken) {
  Automation& automation = detail::liveContext().automation();
  automation.deliverEnvironmentActions();
  const InputAction* next = automation.next();
  if (!next || next->type != type) return nullptr;
  automation.waitForNextDue();
  taken = automation.take();
  return &taken;
}

QFont qtFont(const ChosenFont& f) {
  QFont font(qtText(f.face));
  // A negative height is the character height in pixels; a positive one the cell height,
  // which the pixel size stands for closely enough.
  font.setPixelSize(std::max(1, f.height < 0 ? -f.height : (f.height > 0 ? f.height : 16)));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(f.weight <= 0 ? 400 : f.weight, 1, 1000)));
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

}  // namespace

std::string fontDescription(const ChosenFont& f) {
  return f.face + "," + formatInt(f.height) + "," + formatInt(f.width) + "," + formatInt(f.weight) +
         "," + (f.italic ? "1" : "0") + "," + (f.underline ? "1" : "0");
}

ChosenFont fontFromDescription(const std::string& text, uint32_t colour) {
  ChosenFont f;
  f.face = field(text, 0, 1);
  f.height = argInt32(field(text, 1, 2));
  f.width = argInt32(field(text, 2, 3));
  f.weight = argInt32(field(text, 3, 4));
  f.italic = argInt32(field(text, 4, 5)) != 0;
  f.underline = argInt32(field(text, 5, 6)) != 0;
  f.colour = colour;
  return f;
}

uint32_t chooseColour(uint32_t given) {
  detail::liveContext().events().processPending();
  std::optional<uint32_t> chosen;
  if (detail::liveContext().automation().active()) {
    InputAction taken;
    if (const InputAction* a = automatedAnswer(InputAction::Type::Colour, taken))
      if (!a->cancel) chosen = a->colour;
  } else {
    // The dialog object itself is made anew each time; the custom colours live in Qt's
    // application-wide store and so stay for the whole run.
    QColorDialog dialog(qtColour(given));
    dialog.setWindowTitle(qtText("Farbe"));
    if (dialog.exec() == QDialog::Accepted) chosen = recordColour(dialog.selectedColor());
  }
  trace("colour " + formatInt(given) + " -> " + (chosen ? formatInt(*chosen) : "cancelled"));
  return chosen.value_or(given);
}

bool chooseFont(ChosenFont& font) {
  detail::liveContext().events().processPending();
  std::optional<ChosenFont> chosen;
  if (detail::liveContext().automation().active()) {
    InputAction taken;
    if (const InputAction* a = automatedAnswer(InputAction::Type::Font, taken))
      if (!a->cancel) chosen = fontFromDescription(a->text, a->colour);
  } else {
    QFontDialog dialog(qtFont(font));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(qtText("Schriftart"));
    // Qt's chooser offers underline but no colour: a colour button joins its effects.
    uint32_t colour = font.colour;
    auto* colourButton = new QPushButton(qtText("&Farbe..."), &dialog);
    QObject::connect(colourButton, &QPushButton::clicked,
                     [&colour] { colour = chooseColour(colour); });
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
      grid->addWidget(colourButton, grid->rowCount(), 0);
    else if (dialog.layout())
      dialog.layout()->addWidget(colourButton);
    if (dialog.exec() == QDialog::Accepted) {
      QFont picked = dialog.selectedFont();
      QFont before = qtFont(font);
      ChosenFont result = font;
      // A font the author left alone keeps its numbers exactly, width and height included.
      if (picked.family() != before.family() || picked.pixelSize() != before.pixelSize() ||
          picked.pointSizeF() != before.pointSizeF()) {
        result.face = fromQt(picked.family());
        int pixels = picked.pixelSize() > 0 ? picked.pixelSize() : QFontInfo(picked).pixelSize();
        result.height = -pixels;
        result.width = 0;
      }
      if (picked.weight() != before.weight()) result.weight = picked.weight();
      result.italic = picked.italic();
      result.underline = picked.underline();
      result.colour = colour;
      chosen = result;
    }
  }
  std::string line =
      "font " + Trace::quote(fontDescription(font)) + " " + formatInt(font.colour) + " -> ";
  if (chosen) {
    line += Trace::quote(fontDescription(*chosen)) + " " + formatInt(chosen->colour);
    font = *chosen;
  } else {
    line += "cancelled";
  }
  trace(line);
  return chosen.has_value();
}

}  // namespace mobi::platform
