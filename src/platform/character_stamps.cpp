/*
 * Draws single characters by filling recorded runs of pixels straight into the canvas's image.
 * Drawing first drops all recorded stamps if the canvas's font has changed, then looks up the
 * character, which is rendered and scanned on first use. The runs are then moved by position and
 * origin and cut to the clip. Characters or canvas states that runs cannot reproduce go to
 * textOut.
 */
#include "platform/character_stamps.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/canvas_qt.h"
#include "platform/font_qt.h"

namespace mobi::platform {

namespace {

constexpr QRgb kUnset = 0xFF000000u;
constexpr QRgb kSet = 0xFFFFFFFFu;
// Cells beyond this are left to textOut, which cuts such coordinates itself.
constexpr int64_t kFarOut = int64_t{1} << 24;

}  // namespace

const CharacterStamps::Stamp& CharacterStamps::stampOf(char c) {
  // Two levels of optional: an empty slot means not rendered yet, while a slot holding an empty
  // Stamp means textOut must draw it, so the scan is not repeated. The cast keeps characters above
  // 127 from giving a negative index.
  std::optional<Stamp>& slot = m_stamps[static_cast<unsigned char>(c)];
  if (slot) return *slot;
  const FontMetrics& m = m_font.metrics();
  const std::string_view text(&c, 1);
  // Room around the cell for what italic, wide or oddly placed glyphs draw beyond it; a pixel
  // set on the scratch image's edge shows the room was short, and textOut draws that one.
  const int marginX = m.height + 4, marginY = m.height / 2 + 4;
  QImage scratch(m.maxCharWidth + 2 * marginX, m.height + 2 * marginY, QImage::Format_RGB32);
  scratch.fill(kUnset);
  {
    QPainter p(&scratch);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(qFont(m_font));
    p.setPen(QColor::fromRgb(kSet));
    // drawText places the baseline, so adding the ascent puts the cell's top at marginY.
    p.drawText(QPoint(marginX, marginY + m.ascent), qStringFromCp1252(text));
  }
  std::vector<Span> spans;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width();) {
      if (line[x] == kUnset) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < scratch.width() && line[x] == kSet) ++x;
      // A pixel of any third colour leaves x at start or ends the run early; either way the
      // character is not plain.
      const bool plain = x > start && (x == scratch.width() || line[x] == kUnset);
      const bool inside = y > 0 && y + 1 < scratch.height() && start > 0 && x < scratch.width();
      if (!plain || !inside) return *(slot = Stamp());
      // With height 16 the margins are 20 and 12, so a run on row 15 from 22 to 25 is stored as 3,
      // 2, 5.
      spans.push_back({y - marginY, start - marginX, x - marginX});
    }
  }
  return *(slot = Stamp(std::move(spans)));
}

void CharacterStamps::draw(Canvas& canvas, int x, int y, char c) {
  if (!m_haveFont || canvas.font().impl() != m_font.impl()) {
    m_font = canvas.font();
    m_haveFont = true;
    m_stamps.fill(std::nullopt);
  }
  // Added in 64 bits, as the sum could overflow an int.
  const int64_t left = int64_t{x} + canvas.origin().x, top = int64_t{y} + canvas.origin().y;
  const Stamp& stamp = stampOf(c);
  if (!stamp || canvas.textBackground() != TextBackground::Transparent || left < -kFarOut ||
      left > kFarOut || top < -kFarOut || top > kFarOut)
    return canvas.textOut(x, y, std::string_view(&c, 1));
  // Cutting to the image as well keeps the direct writes below inside its rows.
  const Rect image = canvas.target().rect();
  const Rect clip = canvas.hasClip() ? canvas.clip().intersected(image) : image;
  if (clip.isEmpty()) return;
  QImage& target = qImage(canvas.target());
  const QRgb ink = toQRgb(canvas.foreground());
  for (const Span& s : *stamp) {
    const int64_t row = top + s.row;
    if (row < clip.top || row >= clip.bottom) continue;
    const int from = static_cast<int>(std::max<int64_t>(left + s.left, clip.left));
    const int to = static_cast<int>(std::min<int64_t>(left + s.right, clip.right));
    if (from >= to) continue;
    auto* pixels = reinterpret_cast<QRgb*>(target.scanLine(static_cast<int>(row)));
    std::fill(pixels + from, pixels + to, ink);
  }
}

}  // namespace mobi::platform
