#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/automation.h"
#include "platform/canvas_qt.h"
#include "platform/context_access.h"
#include "platform/controls_qt.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/keys_qt.h"
#include "platform/media_module.h"
#include "platform/qt_text.h"
#include "platform/scroll_action_qt.h"
#include "platform/snapshot.h"
#include "platform/straight_flush_qt.h"
#include "platform/trace.h"
#include "platform/window_automation.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {

class WindowFrame;

struct Entry {
  WindowSpec spec;
  QPointer<WindowFrame> frame;  // our own windows
  PixelImage image;             // the backing image of our own windows
  PixelImage* lent = nullptr;   // the image of a window the editor lends
  PixelImage* backing() { return lent ? lent : &image; }
};

// The run's windows: they go with it, so that no frame outlives the entry it paints from.
struct EntryTable {
  ~EntryTable();
  std::map<int, std::unique_ptr<Entry>> entries;
};
std::map<int, std::unique_ptr<Entry>>& entries() {
  return detail::liveContext().table<EntryTable>().entries;
}

Entry* entryOf(int number) {
  auto it = entries().find(number);
  return it == entries().end() ? nullptr : it->second.get();
}

void post(const Event& e) { detail::liveContext().events().post(e); }

int buttonState(Qt::MouseButtons buttons) {
  int state = 0;
  if (buttons & Qt::LeftButton) state |= kLeftButton;
  if (buttons & Qt::RightButton) state |= kRightButton;
  return state;
}

// Qt's keys as the old virtual-key numbers; other keys as the character they type.
int keyCode(const QKeyEvent* e) {
  if (int code = codeFromQtKey(e->key())) return code;
  std::string text = fromQt(e->text());
  return text.size() == 1 ? static_cast<unsigned char>(text[0]) : 0;
}

// The client area: it shows the backing image and reports the mouse. Mouse positions are given
// relative to the client area of window 30 for the sub-window too, as the event loop expects.
class ClientView : public QWidget {
 public:
  ClientView(int number, Entry* entry, QWidget* parent)
      : QWidget(parent), m_number(number), m_entry(entry) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    const QImage& image = qImage(*m_entry->backing());
    QRect r = e->rect();
    p.drawImage(r.topLeft(), image, r);
    // Whatever the image does not cover (for a moment while a window grows) shows white.
    QRegion rest = QRegion(r).subtracted(QRegion(image.rect()));
    for (const QRect& part : rest) p.fillRect(part, Qt::white);
  }
  void mousePressEvent(QMouseEvent* e) override { report(EventKind::MouseDown, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { report(EventKind::MouseUp, e); }
  void mouseMoveEvent(QMouseEvent* e) override { report(EventKind::MouseMove, e); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { report(EventKind::MouseDown, e); }

 private:
  void report(EventKind kind, QMouseEvent* e) {
    QPoint at = e->position().toPoint();
    if (m_number == kSubWindow) {
      if (const RegisteredWindow* main = registeredWindow(kPresentationWindow))
        if (main->client && main->client->isAncestorOf(this)) at = mapTo(main->client, at);
    }
    Event ev;
    ev.kind = kind;
    ev.window = m_number;
    ev.x = at.x();
    ev.y = at.y();
    ev.buttons = buttonState(e->buttons());
    post(ev);
    e->accept();
  }

  int m_number;
  Entry* m_entry;
};

// A window's frame: border, scroll bars, menu bar and the client area inside.
class WindowFrame : public QWidget {
 public:
  WindowFrame(int number, Entry* entry, QWidget* parent, Qt::WindowFlags flags)
      : QWidget(parent, flags), m_number(number), m_entry(entry) {
    const WindowSpec& s = entry->spec;
    m_border = (s.frame == FrameKind::Popup || parent) ? kBorderWidth : 0;
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    // The border, the bars, the menu bar and the client area cover the whole frame, so the
    // window system need not fill it with the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    client = new ClientView(number, entry, this);
    if (s.scrollBars) {
      vbar = makeBar(Qt::Vertical);
      hbar = makeBar(Qt::Horizontal);
    }
  }

  ClientView* client = nullptr;
  QScrollBar* vbar = nullptr;
  QScrollBar* hbar = nullptr;
  QPointer<QMenuBar> menuBar;
  // Rows of the client area the menu bar took because the window could not grow below the
  // bottom of the screen.
  int menuCut = 0;

  int menuHeight() const { return menuBar ? menuBar->sizeHint().height() : 0; }

  // The frame size that gives a client area of the given size.
  QSize frameSizeFor(QSize clientSize) const {
    int bars = vbar ? kScrollBarWidth : 0;
    return {clientSize.width() + 2 * m_border + bars,
            clientSize.height() + 2 * m_border + bars + menuHeight()};
  }

  void layoutChildren() {
    const int bars = vbar ? kScrollBarWidth : 0;
    const int menu = menuHeight();
    const int w = std::max(0, width() - 2 * m_border - bars);
    const int h = std::max(0, height() - 2 * m_border - bars - menu);
    if (menuBar) menuBar->setGeometry(m_border, m_border, width() - 2 * m_border, menu);
    client->setGeometry(m_border, m_border + menu, w, h);
    if (vbar) {
      vbar->setGeometry(m_border + w, m_border + menu, bars, h);
      hbar->setGeometry(m_border, m_border + menu + h, w, bars);
      vbar->setPageStep(std::max(1, h));
      hbar->setPageStep(std::max(1, w));
    }
    PixelImage& image = m_entry->image;
    const int iw = std::max(1, w), ih = std::max(1, h);
    if (image.isNull() || image.width() != iw || image.height() != ih) {
      PixelImage grown(iw, ih);
      if (!image.isNull()) {
        QPainter p(&qImage(grown));
        p.drawImage(0, 0, qImage(image));
      }
      image = std::move(grown);
      // A window whose size changed after it was shown must be drawn again.
      if (m_laidOut) postRepaint();
    }
    m_laidOut = true;
  }

  void postRepaint() {
    Event e;
    e.kind = EventKind::Repaint;
    e.window = m_number;
    post(e);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { layoutChildren(); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (m_border > 0) {
      p.setPen(Qt::black);
      p.drawRect(0, 0, width() - 1, height() - 1);
    }
    if (vbar) {
      p.fillRect(vbar->x(), hbar->y(), kScrollBarWidth, kScrollBarWidth,
                 palette().color(QPalette::Window));
    }
  }

  void closeEvent(QCloseEvent* e) override {
    Event ev;
    ev.kind = EventKind::Close;
    ev.window = m_number;
    post(ev);
    e->ignore();
  }

  void keyPressEvent(QKeyEvent* e) override { reportKey(EventKind::KeyDown, e); }
  void keyReleaseEvent(QKeyEvent* e) override { reportKey(EventKind::KeyUp, e); }

  void hideEvent(QHideEvent* e) override {
    if (e->spontaneous()) m_hidden = true;
  }
  void showEvent(QShowEvent*) override {
    // Shown again after the window system hid it (minimised, another desktop): the old window
    // got a repaint request then.
    if (m_hidden) postRepaint();
    m_hidden = false;
  }

 private:
  QScrollBar* makeBar(Qt::Orientation orientation) {
    auto* bar = new QScrollBar(orientation, this);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setRange(0, 0);
    const bool vertical = orientation == Qt::Vertical;
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar, vertical](int a) {
      std::optional<ScrollAction> action = scrollActionOf(a);
      if (!action) return;
      // The program moves the thumb itself once it has scrolled, as the old bars left it.
      bar->setSliderPosition(bar->value());
      Event e;
      e.kind = EventKind::Scroll;
      e.window = m_number;
      e.vertical = vertical;
      e.scroll = *action;
      post(e);
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [this, bar, vertical] {
      Event e;
      e.kind = EventKind::Scroll;
      e.window = m_number;
      e.vertical = vertical;
      e.scroll = ScrollAction::Thumb;
      e.thumb = bar->sliderPosition();
      post(e);
    });
    return bar;
  }

  void reportKey(EventKind kind, QKeyEvent* e) {
    Event ev;
    ev.kind = kind;
    ev.window = m_number;
    ev.key = keyCode(e);
    if (ev.key) post(ev);
    e->accept();
  }

  int m_number;
  Entry* m_entry;
  int m_border = 0;
  bool m_laidOut = false;
  bool m_hidden = false;
};

WindowFrame* frameOf(int number) {
  Entry* e = entryOf(number);
  return e ? e->frame.data() : nullptr;
}

void installMenuBar(int number, QMenuBar* bar) {
  WindowFrame* f = frameOf(number);
  if (!f) return;
  // The client area as it was without the rows an earlier bar took from it.
  const QSize clientSize = f->client->size() + QSize(0, f->menuCut);
  if (f->menuBar && f->menuBar != bar) {
    f->menuBar->hide();
    f->menuBar->deleteLater();
  }
  f->menuBar = bar;
  if (bar) {
    bar->setParent(f);
    bar->show();
  }
  // The window grows or shrinks by the bar so that its client area stays as it was, but it
  // never reaches below the screen: a full-screen window keeps its size and the bar takes its
  // rows from the client area, as the old menu bars did.
  QSize size = f->frameSizeFor(clientSize);
  f->menuCut = 0;
  if (f->isWindow()) {
    const Entry* e = entryOf(number);
    const int outside = e->spec.frame == FrameKind::Caption ? 2 * kBorderWidth + kCaptionHeight : 0;
    const int room = std::max(1, screenSize().height - std::max(0, e->spec.y) - outside);
    if (size.height() > room) {
      f->menuCut = size.height() - room;
      size.setHeight(room);
    }
  }
  if (f->isWindow() && f->minimumSize() == f->maximumSize()) f->setFixedSize(size);
  f->resize(size);
  f->layoutChildren();
}

const char* frameName(FrameKind kind) { return kind == FrameKind::Popup ? "popup" : "caption"; }

}  // namespace

Size screenSize() {
  // shared: it only reads the screen, once.
  static Size size = [] {
    if (auto* screen = QGuiApplication::primaryScreen()) {
      QSize s = screen->size();
      return Size{s.width(), s.height()};
    }
    return Size{800, 600};
  }();
  return size;
}

bool openWindow(int number, const WindowSpec& spec) {
  closeWindow(number);
  QWidget* parentClient = nullptr;
  if (spec.parent) {
    const RegisteredWindow* parent = registeredWindow(spec.parent);
    if (!parent || !parent->client) return false;
    parentClient = parent->client;
  }
  installSnapshotHook();
  installWindowDeliveries();
  if (number == kPresentationWindow)
    detail::liveContext().media().setWindowHost(&windowMediaHost());
  auto owned = std::make_unique<Entry>();
  Entry* entry = owned.get();
  entry->spec = spec;
  entries()[number] = std::move(owned);

  Qt::WindowFlags flags;
  if (!parentClient) {
    flags = Qt::Window;
    if (spec.frame == FrameKind::Popup) {
      flags |= Qt::FramelessWindowHint;
    } else {
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (spec.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (spec.sizable) flags |= Qt::WindowMinMaxButtonsHint;
      if (spec.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    }
  }
  auto* frame = new WindowFrame(number, entry, parentClient, flags);
  entry->frame = frame;
  frame->setWindowTitle(qtText(spec.title));
  // A title bar lies outside our widget: the widget is the outer size less bar and border.
  int w = spec.width, h = spec.height;
  if (!parentClient && spec.frame == FrameKind::Caption) {
    w -= 2 * kBorderWidth;
    h -= 2 * kBorderWidth + kCaptionHeight;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (!parentClient && !spec.sizable)
    frame->setFixedSize(w, h);
  else
    frame->resize(w, h);
  frame->move(spec.x, spec.y);
  frame->layoutChildren();
  registerWindow(number, RegisteredWindow{frame->client, frame, &installMenuBar});
  frame->show();
  if (!parentClient) {
    // The offscreen platform has no stacking and says so for every raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
      frame->raise();
      frame->activateWindow();
    }
    frame->setFocus();
    detail::liveContext().automation().setKeyWindow(number);
  }
  if (tracing())
    trace("window " + std::to_string(number) + " open x=" + std::to_string(spec.x) +
          " y=" + std::to_string(spec.y) + " w=" + std::to_string(spec.width) +
          " h=" + std::to_string(spec.height) + " title=" + Trace::quote(spec.title) +
          " frame=" + frameName(spec.frame) + " scroll=" + (spec.scrollBars ? "1" : "0") +
          " close=" + (spec.closeBox ? "1" : "0"));
  return true;
}

void closeWindow(int number) {
  Entry* entry = entryOf(number);
  if (!entry || entry->lent) return;
  // Child windows go first: Qt would delete them with their parent behind our back.
  std::vector<int> children;
  for (auto& [n, e] : entries())
    if (e->spec.parent == number && !e->lent) children.push_back(n);
  for (int child : children) closeWindow(child);
  unregisterWindow(number);
  if (WindowFrame* f = entry->frame.data()) {
    f->hide();
    delete f;
  }
  entries().erase(number);
  if (detail::liveContext().automation().keyWindow() == number) {
    int front = windowOpen(kViewerWindow)         ? kViewerWindow
                : windowOpen(kPresentationWindow) ? kPresentationWindow
                                                  : 0;
    detail::liveContext().automation().setKeyWindow(front);
  }
  if (tracing()) trace("window " + std::to_string(number) + " close");
}

bool windowOpen(int number) { return entryOf(number) != nullptr; }

PixelImage* windowImage(int number) {
  Entry* e = entryOf(number);
  return e ? e->backing() : nullptr;
}

Size clientSize(int number) {
  Entry* e = entryOf(number);
  if (!e) return {};
  if (e->lent) return e->lent->size();
  WindowFrame* f = e->frame.data();
  return f ? Size{f->client->width(), f->client->height()} : Size{};
}

Rect windowGeometry(int number) {
  Entry* e = entryOf(number);
  if (!e || e->lent) return {};
  WindowFrame* f = e->frame.data();
  if (!f) return {};
  if (!f->isWindow()) {
    QRect g = f->geometry();
    return Rect::fromSize(g.x(), g.y(), g.width(), g.height());
  }
  return Rect::fromSize(e->spec.x, e->spec.y, e->spec.width, e->spec.height);
}

Point clientToScreen(int number, Point point) {
  WindowFrame* f = frameOf(number);
  if (!f) return point;
  QPoint p = f->client->mapToGlobal(QPoint(point.x, point.y));
  return {p.x(), p.y()};
}

void setWindowTitle(int number, const std::string& title) {
  if (WindowFrame* f = frameOf(number)) f->setWindowTitle(qtText(title));
}

void moveWindow(int number, const Rect& outer) {
  WindowFrame* f = frameOf(number);
  if (!f || f->isWindow()) return;
  Entry* e = entryOf(number);
  e->spec.x = outer.left;
  e->spec.y = outer.top;
  e->spec.width = outer.width();
  e->spec.height = outer.height();
  f->setGeometry(outer.left, outer.top, std::max(1, outer.width()), std::max(1, outer.height()));
  f->layoutChildren();
}

void setWindowVisible(int number, bool visible) {
  if (WindowFrame* f = frameOf(number)) f->setVisible(visible);
}

void invalidateWindow(int number) {
  Entry* e = entryOf(number);
  if (!e) return;
  if (WindowFrame* f = e->frame.data()) {
    f->client->update();
  } else if (const RegisteredWindow* r = registeredWindow(number); r && r->client) {
    r->client->update();
  }
}

void invalidateWindowRect(int number, const Rect& rect) {
  Entry* e = entryOf(number);
  if (!e || rect.isEmpty()) return;
  const QRect r(rect.left, rect.top, rect.width(), rect.height());
  if (WindowFrame* f = e->frame.data()) {
    f->client->update(r);
  } else if (const RegisteredWindow* w = registeredWindow(number); w && w->client) {
    w->client->update(r);
  }
}

void showWindowRect(int number, const Rect& rect) {
  Entry* e = entryOf(number);
  WindowFrame* f = e ? e->frame.data() : nullptr;
  // A lent window is shown by its owner, in its own way.
  if (!f || rect.isEmpty()) return invalidateWindowRect(number, rect);
  const QRect r(rect.left, rect.top, rect.width(), rect.height());
  if (!flushStraight(*f->client, qImage(e->image), r)) f->client->update(r);
}

bool hasScrollBars(int number) {
  WindowFrame* f = frameOf(number);
  return f && f->vbar;
}

void setScrollRange(int number, bool vertical, int low, int high) {
  WindowFrame* f = frameOf(number);
  if (!f || !f->vbar) return;
  (vertical ? f->vbar : f->hbar)->setRange(low, std::max(low, high));
}

void setScrollPosition(int number, bool vertical, int position) {
  WindowFrame* f = frameOf(number);
  if (!f || !f->vbar) return;
  QScrollBar* bar = vertical ? f->vbar : f->hbar;
  bar->setSliderPosition(position);
  bar->setValue(position);
}

int scrollPosition(int number, bool vertical) {
  WindowFrame* f = frameOf(number);
  if (!f || !f->vbar) return 0;
  return (vertical ? f->vbar : f->hbar)->value();
}

namespace {

// The client area of one of our windows, or of a window lent to us (the editor's).
QWidget* clientArea(int number) {
  if (WindowFrame* f = frameOf(number)) return f->client;
  const RegisteredWindow* r = registeredWindow(number);
  return r ? r->client : nullptr;
}

}  // namespace

void destroyChildControls(int number) {
  QWidget* client = clientArea(number);
  if (!client) return;
  const QList<QWidget*> children = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    // Child windows of ours (the sub-window) are closed by their own step.
    if (dynamic_cast<WindowFrame*>(child)) continue;
    delete child;
  }
}

namespace {

// The control a metafile is played into: a child that shows a picture of its own.
class PictureControl : public QWidget {
 public:
  PictureControl(QWidget* parent, const PixelImage& picture) : QWidget(parent), m_picture(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void setPicture(const PixelImage& picture) {
    m_picture = picture;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!m_picture.isNull()) p.drawImage(0, 0, qImage(m_picture));
  }
  // Clicks go through to the window, as they reached the window under an inert control.
  void mousePressEvent(QMouseEvent* e) override { e->ignore(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->ignore(); }

 private:
  PixelImage m_picture;
};

// The windows being drawn again: the children each drawing made or took over, in order, and the
// picture controls of the last drawing not yet taken over.
struct Redraw {
  std::vector<QPointer<QWidget>> made;
  std::vector<QPointer<PictureControl>> leftPictures;
};

struct RedrawTable {
  std::map<int, Redraw> redraws;
};
EntryTable::~EntryTable() {
  for (auto& [number, entry] : entries) delete entry->frame.data();
}

std::map<int, Redraw>& redraws() { return detail::liveContext().table<RedrawTable>().redraws; }

}  // namespace

bool redrawing(int number) { return redraws().count(number) != 0; }

void noteRedrawn(int number, QWidget* child) {
  auto it = redraws().find(number);
  if (it != redraws().end()) it->second.made.emplace_back(child);
}

void beginRedraw(int number) {
  QWidget* client = clientArea(number);
  if (!client) return;
  Redraw& redraw = redraws()[number];
  redraw = {};
  for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (dynamic_cast<WindowFrame*>(child) || isControl(child)) continue;
    if (auto* picture = dynamic_cast<PictureControl*>(child))
      redraw.leftPictures.emplace_back(picture);
    else
      delete child;  // nothing a drawing could make again
  }
  keepControlsForRedraw(number);
}

void endRedraw(int number) {
  auto it = redraws().find(number);
  if (it == redraws().end()) return;
  Redraw redraw = std::move(it->second);
  redraws().erase(it);
  dropControlsNotRedrawn(number);
  for (const QPointer<PictureControl>& picture : redraw.leftPictures) delete picture.data();
  QWidget* client = clientArea(number);
  if (!client) return;
  // Children made anew lie above those taken over; where that differs from the order of the
  // drawing, those from the first out of place on are brought up in the drawing's order.
  std::unordered_map<const QObject*, int> stacking;
  const QObjectList& children = client->children();
  for (int i = 0; i < children.size(); ++i) stacking[children[i]] = i;
  int below = -1;
  bool raising = false;
  for (const QPointer<QWidget>& w : redraw.made) {
    if (!w || w->parentWidget() != client) continue;
    const int at = stacking[w.data()];
    raising = raising || at < below;
    if (raising)
      w->raise();
    else
      below = at;
  }
}

void showPictureControl(int number, const Rect& rect, const PixelImage& picture, bool reuse) {
  QWidget* client = clientArea(number);
  if (!client) return;
  const QRect want(rect.left, rect.top, std::max(1, rect.width()), std::max(1, rect.height()));
  if (reuse) {
    for (auto* c : client->findChildren<PictureControl*>(Qt::FindDirectChildrenOnly)) {
      if (c->geometry() == want) {
        c->setPicture(picture);
        return;
      }
    }
  }
  if (auto it = redraws().find(number); it != redraws().end()) {
    auto& left = it->second.leftPictures;
    for (auto p = left.begin(); p != left.end(); ++p) {
      if (*p && (*p)->geometry() == want) {
        PictureControl* c = p->data();
        left.erase(p);
        c->setPicture(picture);
        noteRedrawn(number, c);
        return;
      }
    }
  }
  auto* control = new PictureControl(client, picture);
  control->setGeometry(want);
  control->show();
  noteRedrawn(number, control);
}

int childControlCount(int number) {
  QWidget* client = nullptr;
  if (WindowFrame* f = frameOf(number)) {
    client = f->client;
  } else if (const RegisteredWindow* r = registeredWindow(number)) {
    client = r->client;
  }
  if (!client) return 0;
  int count = 0;
  for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!dynamic_cast<WindowFrame*>(child)) ++count;
  return count;
}

bool mouseButtonsDown() { return QGuiApplication::mouseButtons() != Qt::NoButton; }

void lendWindow(int number, PixelImage* image) {
  if (!image) return;
  closeWindow(number);
  auto owned = std::make_unique<Entry>();
  owned->lent = image;
  entries()[number] = std::move(owned);
}

bool windowIsLent(int number) {
  Entry* e = entryOf(number);
  return e && e->lent;
}

void takeBackWindow(int number) {
  Entry* e = entryOf(number);
  if (e && e->lent) entries().erase(number);
}

}  // namespace mobi::platform
