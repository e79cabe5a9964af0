#include "platform/dialog_look.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt_text.h"

namespace mobi::platform {

namespace {

// shared: the program's dialog font, set once by its shell.
std::string g_fontFace;
int g_fontPixels = 0;

// Whether the widget lies inside another window below `window` (a dialog it opened).
bool inOtherWindow(const QWidget* w, const QWidget& window) {
  for (const QWidget* p = w; p && p != &window; p = p->parentWidget())
    if (p->isWindow()) return true;
  return false;
}

// The controls Tab stops at: they take the focus by Tab and are no part of another control
// (the line edit of a combo box, a view's viewport).
std::vector<QWidget*> tabStops(QWidget& window) {
  std::vector<QWidget*> stops;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || inOtherWindow(w, window)) continue;
    bool inner = false;
    for (QWidget* p = w->parentWidget(); p && p != &window && !inner; p = p->parentWidget())
      inner = (p->focusPolicy() & Qt::TabFocus) != 0;
    if (!inner) stops.push_back(w);
  }
  return stops;
}

// Lays the window out now, group boxes included, so that every control stands where it will
// show; before the first show Qt would only do it as it shows them.
void layOutNow(QWidget& window) {
  if (QLayout* l = window.layout()) {
    l->invalidate();
    l->activate();
  }
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (inOtherWindow(w, window) || !w->layout()) continue;
    w->layout()->invalidate();
    w->layout()->activate();
  }
}

}  // namespace

void setDialogFrame(QWidget& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void setDialogFont(std::string_view face, int pixelSize) {
  g_fontFace = std::string(face);
  g_fontPixels = pixelSize;
}

void applyDialogFont(QWidget& dialog) {
  if (g_fontFace.empty() || dialog.testAttribute(Qt::WA_SetFont)) return;
  QFont font(qtText(g_fontFace));
  font.setPixelSize(g_fontPixels);
  dialog.setFont(font);
}

void fixDialogSize(QDialog& dialog) {
  // Without a window manager there is no frame to keep plain, and the offscreen platform would
  // say for every dialog that it passes no size hints on.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  if (dialog.minimumSize() == dialog.maximumSize()) return;
  // A dialog given its size keeps it; any other follows its content, which may grow (a
  // picture button showing a long file name).
  if (dialog.testAttribute(Qt::WA_Resized) || !dialog.layout())
    dialog.setFixedSize(dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint());
  else
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void orderTabsByPosition(QWidget& window) {
  layOutNow(window);
  struct Stop {
    QWidget* widget;
    QRect rect;
  };
  std::vector<Stop> stops;
  for (QWidget* w : tabStops(window))
    stops.push_back({w, QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
  auto byTop = [](const Stop& a, const Stop& b) {
    return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top()
                                        : a.rect.left() < b.rect.left();
  };
  auto byLeft = [](const Stop& a, const Stop& b) {
    return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left()
                                          : a.rect.top() < b.rect.top();
  };
  std::stable_sort(stops.begin(), stops.end(), byTop);
  // Each row starts with the topmost control left and holds every control that begins above
  // that one's bottom edge; within the row the order is left to right.
  for (auto row = stops.begin(); row != stops.end();) {
    const int bottom = row->rect.bottom();
    auto end = std::find_if(row, stops.end(), [&](const Stop& s) { return s.rect.top() > bottom; });
    std::stable_sort(row, end, byLeft);
    row = end;
  }
  if (stops.empty()) return;
  // Tab runs in a ring; the first control must follow the window itself, which Qt moves it
  // behind only while the window takes the focus too.
  const Qt::FocusPolicy policy = window.focusPolicy();
  window.setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(&window, stops.front().widget);
  window.setFocusPolicy(policy);
  for (size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}

}  // namespace mobi::platform
