/*
 * Paints a still picture of a menu bar from a flat list in which a title is followed by its
 * entries, up to the next title. setMenu stores the list and the active slot and asks for a
 * repaint; the rest is worked out anew in paintEvent. It first finds the title to open, then lays
 * out the bar, and last measures and draws the pull-down menu below it, whose place depends on the
 * bar.
 */
#include "editor/ui/dialogs/menu_preview.h"

#include <QPainter>
#include <algorithm>

#include "editor/ui/dialogs/dialog_support.h"

namespace mobi::editor {

namespace {

using Kind = platform::MenuEntry::Kind;

constexpr int kTitlePadding = 6;
constexpr int kItemPadding = 10;
constexpr int kSeparatorHeight = 7;
constexpr int kShadow = 2;
constexpr int kShownFlags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;

// One column of a pull-down menu, with its width.
struct Column {
  std::vector<const platform::MenuEntry*> items;
  int width = 0;
};

}  // namespace

MenuPreview::MenuPreview(QWidget* parent) : QWidget(parent) {
  setMinimumSize(150, 120);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

// Only schedules the repaint, so several calls in a row may end in a single painting.
void MenuPreview::setMenu(std::vector<platform::MenuEntry> layout, int activeSlot) {
  m_layout = std::move(layout);
  m_activeSlot = activeSlot;
  update();
}

void MenuPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setClipRect(rect());
  const QPalette& pal = palette();
  const QFontMetrics fm = fontMetrics();
  const int lineHeight = fm.height() + 6;
  // One pixel less each way, because drawRect with a thin pen reaches one pixel beyond the
  // rectangle's width and height.
  const QRect frame = rect().adjusted(0, 0, -1, -1);

  // The presentation window's client area, white as a new sheet.
  p.fillRect(frame, Qt::white);

  // The open title: the one whose menu holds the active row, else the first.
  size_t open = m_layout.size();
  // The list's size stands for "none" in both variables. Entries before the first title leave them
  // so, and an empty list opens nothing.
  size_t title = m_layout.size();
  for (size_t i = 0; i < m_layout.size(); ++i) {
    if (m_layout[i].kind == Kind::Title) title = i;
    // With a title at 0, its entry at 1, a title at 2 and its entry at 3, open becomes 0 at once
    // and changes to 2 when the entry at 3 carries the active slot.
    if (open == m_layout.size() || m_layout[i].index == m_activeSlot) open = title;
  }

  // The bar: the titles side by side, on further lines where the width ends, as a window's
  // menu bar wraps.
  std::vector<std::pair<size_t, QRect>> titles;
  int x = 1, y = 1;
  for (size_t i = 0; i < m_layout.size(); ++i) {
    if (m_layout[i].kind != Kind::Title) continue;
    QString text = q(m_layout[i].text);
    int w = fm.size(Qt::TextShowMnemonic, text).width() + 2 * kTitlePadding;
    // The test for x > 1 keeps a title wider than the whole bar on the line it starts, instead of
    // leaving an empty line above it.
    if (x > 1 && x + w > width() - 1) x = 1, y += lineHeight;
    titles.push_back({i, QRect(x, y, w, lineHeight)});
    x += w;
  }
  // Measured from the last line used, so a menu without titles still shows a bar one line high.
  const int barBottom = y + lineHeight;
  p.fillRect(QRect(1, 1, width() - 2, barBottom - 1), pal.color(QPalette::Button));
  p.setPen(pal.color(QPalette::Mid));
  p.drawLine(1, barBottom, width() - 2, barBottom);
  QRect openRect;
  for (const auto& [i, r] : titles) {
    bool isOpen = i == open;
    if (isOpen) {
      openRect = r;
      p.fillRect(r, pal.color(QPalette::Highlight));
    }
    p.setPen(pal.color(isOpen ? QPalette::HighlightedText : QPalette::ButtonText));
    p.drawText(r.adjusted(kTitlePadding, 0, 0, 0), kShownFlags, q(m_layout[i].text));
  }

  // The pull-down menu of the open title, its columns side by side.
  if (open < m_layout.size()) {
    std::vector<Column> columns(1);
    for (size_t j = open + 1; j < m_layout.size() && m_layout[j].kind != Kind::Title; ++j) {
      // A column entry draws nothing itself; the entries after it go into a new column.
      if (m_layout[j].kind == Kind::Column) {
        columns.emplace_back();
        continue;
      }
      Column& c = columns.back();
      c.items.push_back(&m_layout[j]);
      // Separators stretch to their column and must not widen it.
      if (m_layout[j].kind != Kind::Separator)
        c.width = std::max(c.width, fm.size(Qt::TextShowMnemonic, q(m_layout[j].text)).width());
    }
    int boxWidth = 0, boxHeight = 0;
    for (Column& c : columns) {
      // Added once the widest text is known: 60 pixels of text make a column of 80.
      c.width += 2 * kItemPadding;
      boxWidth += c.width;
      int h = 0;
      for (const platform::MenuEntry* e : c.items)
        h += e->kind == Kind::Separator ? kSeparatorHeight : lineHeight;
      boxHeight = std::max(boxHeight, h);
    }
    // A title without entries shows highlighted in the bar, but no empty box hangs below it.
    if (boxHeight > 0) {
      // Pushed left where it would leave the picture, as a pull-down menu stays on screen.
      int left = std::max(1, std::min(openRect.left(), width() - 2 - boxWidth - kShadow));
      // With a width of 190 and a box of 120, left is at most 190 - 2 - 120 - 2 = 66, so a title
      // at 100 has its menu moved to 66. A menu too wide for the picture starts at 1 and is
      // clipped on the right. The extra pixels leave room for the border.
      QRect box(left, barBottom + 1, boxWidth + 1, boxHeight + 2);
      p.fillRect(box.translated(kShadow, kShadow), pal.color(QPalette::Mid));
      p.fillRect(box, pal.color(QPalette::Base));
      p.setPen(pal.color(QPalette::Dark));
      p.drawRect(box.adjusted(0, 0, -1, -1));
      int cx = box.left() + 1;
      for (const Column& c : columns) {
        int cy = box.top() + 1;
        // The dividing line belongs between columns, so the first one gets none.
        if (cx > box.left() + 1) {
          p.setPen(pal.color(QPalette::Mid));
          p.drawLine(cx - 1, box.top() + 1, cx - 1, box.bottom() - 1);
        }
        for (const platform::MenuEntry* e : c.items) {
          if (e->kind == Kind::Separator) {
            p.setPen(pal.color(QPalette::Mid));
            p.drawLine(cx + 2, cy + kSeparatorHeight / 2, cx + c.width - 3,
                       cy + kSeparatorHeight / 2);
            cy += kSeparatorHeight;
            continue;
          }
          QRect r(cx, cy, c.width - 1, lineHeight);
          bool active = e->index == m_activeSlot;
          if (active) p.fillRect(r, pal.color(QPalette::Highlight));
          QPalette::ColorRole role = active ? QPalette::HighlightedText : QPalette::Text;
          // A greyed entry keeps its disabled text colour even when it is the active row and has
          // the highlight behind it.
          if (e->kind == Kind::Greyed) {
            p.setPen(pal.color(QPalette::Disabled, QPalette::Text));
          } else {
            p.setPen(pal.color(role));
          }
          p.drawText(r.adjusted(kItemPadding, 0, 0, 0), kShownFlags, q(e->text));
          cy += lineHeight;
        }
        cx += c.width;
      }
    }
  }
  // Drawn last, so the border stays whole where a long menu runs over the lower edge.
  p.setPen(pal.color(QPalette::Dark));
  p.drawRect(frame);
}

}  // namespace mobi::editor
