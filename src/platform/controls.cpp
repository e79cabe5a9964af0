#include "platform/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <unordered_map>
#include <vector>

#include "platform/context_access.h"
#include "platform/controls_qt.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/font_qt.h"
#include "platform/keys.h"
#include "platform/keys_qt.h"
#include "platform/picture_button_qt.h"
#include "platform/qt_text.h"
#include "platform/scroll_action_qt.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {

QWidget* clientOf(int window) {
  const RegisteredWindow* w = registeredWindow(window);
  return w ? w->client : nullptr;
}

// Qt shows line breaks as "\n"; our texts carry CR LF.
QString widgetText(std::string_view cp1252) {
  QString text = qtText(cp1252);
  text.remove(QLatin1Char('\r'));
  return text;
}

// The style of our combo boxes: the list drops down below the closed box and shows as many
// entries as the height the box was given leaves room for, with a scroll bar for the rest. The
// look of several platforms instead lays the list over the box and makes it as tall as all its
// entries, so that the height given to the box meant nothing.
class DropDownStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  // shared: one for all combo boxes, a style without state of a run; it lives as long as the
  // program.
  static QStyle* instance() {
    static DropDownStyle* style = new DropDownStyle;
    return style;
  }
};

// The combo box tells when its list opens, before it is shown, as the old drop-down did.
class ControlComboBox : public QComboBox {
 public:
  explicit ControlComboBox(QWidget* parent) : QComboBox(parent) {
    setStyle(DropDownStyle::instance());
  }
  void showPopup() override {
    postNotification(this, kNotifyDropDown);
    QComboBox::showPopup();
  }
};

// A list box of the old platform always keeps one entry selected once it has one: a click
// below the last entry or with Ctrl held does not leave it without a selection.
class ControlListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
      return QItemSelectionModel::ClearAndSelect;
    return command;
  }
};

// Whether a control just shown may be painted as part of its window's area (below).
bool paintedWithWindow(const QWidget* control);

// Watches the input that reaches a control: keys go into the queue as key records, whichever
// control has the focus, and a mouse release on a list or combo box is passed on so that the
// wait looks at the focus and the selection again. Combo boxes and text boxes tell when they
// get the focus.
class ControlInputFilter : public QObject {
 public:
  // shared: the filter keeps nothing of its own; what it looks up is in the run's tables.
  static ControlInputFilter& instance() {
    static ControlInputFilter* filter = new ControlInputFilter;
    return *filter;
  }

  // The widget that gets the events of a control: the viewport of a scroll area.
  static QWidget* control(QObject* watched) {
    for (QObject* o = watched; o; o = o->parent())
      if (isControl(o)) return static_cast<QWidget*>(o);
    return nullptr;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* c = control(watched);
    if (!c) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        if (watched != c) break;
        auto* ke = static_cast<QKeyEvent*>(event);
        int code = codeFromQtKey(ke->key());
        // Any other key that types a character is that character, as in the window itself: a
        // wait for any key ends at "ö" or "," in a list box just as well.
        if (!code) {
          std::string typed = fromQt(ke->text());
          if (typed.size() == 1 && static_cast<unsigned char>(typed[0]) > 0x20)
            code = static_cast<unsigned char>(typed[0]);
        }
        if (!code) break;
        Event e;
        e.kind = event->type() == QEvent::KeyPress ? EventKind::KeyDown : EventKind::KeyUp;
        e.window = controlWindowOf(c);
        e.key = code;
        detail::liveContext().events().post(e);
        // The control takes the key itself and it goes no further: a key the control leaves
        // alone would otherwise reach the window around it and be reported a second time.
        static_cast<QObject*>(c)->event(event);
        return true;
      }
      case QEvent::FocusIn: {
        // The focus coming back from the combo box's own list is no new focus, and neither is
        // the focus the window gives back to its control when it becomes active again: after a
        // message box the action's jump would otherwise come again, and its box with it,
        // without end.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched != c || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
          break;
        ControlKind kind = controlKindOf(c);
        if (kind == ControlKind::ComboBox || kind == ControlKind::TextBox)
          postNotification(c, kNotifyFocus);
        break;
      }
      case QEvent::MouseButtonRelease: {
        ControlKind kind = controlKindOf(c);
        if (kind == ControlKind::ListBox || kind == ControlKind::ComboBox) postPointerNudge(c);
        break;
      }
      case QEvent::UpdateLater: {
        // A control just shown asks to be painted. The window system looks through all the
        // controls of the window for each control that asks so, and a sheet of thousands of
        // buttons took time growing with the square of their number; the same area asked of
        // the window paints the same, the control with it, at the cost of one.
        // It asks for the whole of itself.
        if (watched != c || !paintedWithWindow(c)) break;
        c->parentWidget()->update(c->geometry());
        return true;
      }
      default: break;
    }
    return false;
  }
};

Qt::Alignment textAlignment(TextAlignment a) {
  return a == TextAlignment::Centre  ? Qt::AlignHCenter
         : a == TextAlignment::Right ? Qt::AlignRight
                                     : Qt::AlignLeft;
}

QWidget* makeWidget(const ControlSpec& spec, QWidget* parent) {
  std::string caption = spec.text.substr(0, kCaptionLimit);
  switch (spec.kind) {
    case ControlKind::PushButton: {
      auto* b = new QPushButton(widgetText(caption), parent);
      b->setFocusPolicy(Qt::StrongFocus);
      return b;
    }
    case ControlKind::CheckBox: {
      auto* b = new QCheckBox(widgetText(caption), parent);
      b->setFocusPolicy(Qt::ClickFocus);
      return b;
    }
    case ControlKind::RadioButton: {
      // Radio buttons of one window exclude each other, as automatic radio buttons of one group.
      auto* b = new QRadioButton(widgetText(caption), parent);
      b->setFocusPolicy(Qt::ClickFocus);
      return b;
    }
    case ControlKind::PictureButton: {
      auto* b = new PictureButton(spec.pictureUp, spec.pictureDown, parent);
      b->setText(widgetText(caption));
      b->setFocusPolicy(Qt::ClickFocus);
      return b;
    }
    case ControlKind::ListBox: {
      auto* l = new ControlListWidget(parent);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      l->setSortingEnabled(false);
      // The old list box showed its scroll bar only while it held more entries than it could
      // show at once.
      l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      l->setFocusPolicy(Qt::StrongFocus);
      l->setUniformItemSizes(true);  // ten thousand entries stay quick
      return l;
    }
    case ControlKind::ComboBox: {
      auto* c = new ControlComboBox(parent);
      c->setEditable(false);
      c->setFocusPolicy(Qt::StrongFocus);
      return c;
    }
    case ControlKind::TextBox: {
      auto* t = new QTextEdit(parent);
      t->setAcceptRichText(false);
      t->setLineWrapMode(QTextEdit::NoWrap);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      t->setFocusPolicy(Qt::StrongFocus);
      QTextOption option = t->document()->defaultTextOption();
      option.setAlignment(textAlignment(spec.alignment));
      t->document()->setDefaultTextOption(option);
      // The whole text goes in after creation, so a text box holds texts of any length.
      t->setPlainText(widgetText(spec.text));
      return t;
    }
    case ControlKind::ScrollBar: {
      auto* bar = new QScrollBar(Qt::Horizontal, parent);
      bar->setFocusPolicy(Qt::NoFocus);
      bar->setRange(0, 0);
      bar->setPageStep(10);
      return bar;
    }
  }
  return nullptr;
}

void postControlScroll(const QWidget* bar, ScrollAction action, int thumb) {
  Event e;
  e.kind = EventKind::Scroll;
  e.window = controlWindowOf(bar);
  e.controlId = controlIdOf(bar);
  e.fromControl = true;
  e.vertical = false;
  e.scroll = action;
  e.thumb = thumb;
  detail::liveContext().events().post(e);
}

// The old scroll bar control moved nothing itself: it told the program what the user did, and
// the program set the thumb where it wanted it.
void connectScrollBar(QScrollBar* bar) {
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int a) {
    std::optional<ScrollAction> action = scrollActionOf(a);
    if (!action) return;
    bar->setSliderPosition(bar->value());
    postControlScroll(bar, *action, 0);
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar,
                   [bar] { postControlScroll(bar, ScrollAction::Thumb, bar->sliderPosition()); });
}

void connectNotifications(QWidget* w, ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PictureButton:
      QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, w,
                       [w] { postNotification(w, kNotifyClicked); });
      break;
    case ControlKind::ComboBox:
      // Only the user's choice: a selection the program makes sends nothing.
      QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, w,
                       [w] { postNotification(w, kNotifySelectionChange); });
      break;
    case ControlKind::TextBox: {
      auto* t = static_cast<QTextEdit*>(w);
      // Connected after the content went in: only the user's edits notify.
      QObject::connect(t, &QTextEdit::textChanged, w, [w] { postNotification(w, kNotifyChange); });
      break;
    }
    case ControlKind::ListBox: break;  // list boxes send nothing; the wait looks for changes
    case ControlKind::ScrollBar: connectScrollBar(static_cast<QScrollBar*>(w)); break;
  }
}

}  // namespace

namespace {

// What we know of each live control, by its widget: its window, id and kind, and the place it
// was asked for. A table beside the widgets: the input filter asks for every event that reaches
// a control whether it is one, and looking a named property up cost more than the event.
struct ControlRecord {
  int window = 0;
  int id = 0;
  ControlKind kind = ControlKind::PushButton;
  QRect place;  // as the spec gave it, before a combo box is cut to one line
  // Left by the window's last drawing while a new one runs, not yet taken over by it.
  bool left = false;
  // A list or combo box taken over: how many of its entries the new drawing has added so far;
  // the entries after them are the last drawing's until the drawing ends. -1: none pending.
  int entriesMatched = -1;
  // Entries added but not yet in the box: they go in together, at the latest when the box is
  // next looked at or the window system next does its work. One by one, each of ten thousand
  // entries cost the box's model a round of its own.
  QStringList pendingEntries;
};

struct RecordTable {
  std::unordered_map<const QObject*, ControlRecord> records;
};
std::unordered_map<const QObject*, ControlRecord>& records() {
  return detail::liveContext().table<RecordTable>().records;
}

// What each window holds: how many controls, and those that have parts painting over all that
// lies below them (the views of list and text boxes).
struct WindowControls {
  int count = 0;
  std::vector<const QWidget*> covering;
};

struct WindowControlsTable {
  std::unordered_map<int, WindowControls> windows;
};
std::unordered_map<int, WindowControls>& windowControls() {
  return detail::liveContext().table<WindowControlsTable>().windows;
}

bool covers(ControlKind kind) {
  return kind == ControlKind::ListBox || kind == ControlKind::TextBox;
}

// The controls by window and id, in the order they were made: an id made twice in one window
// names the first of the two as long as it lives, then the second. A sheet with thousands of
// buttons and a list of thousands of entries looks its controls up for every line; every search
// through the window's children made such a sheet take time growing with the square of its size.
using ControlsById = std::unordered_map<int64_t, std::vector<QWidget*>>;

struct ControlIndexTable {
  ControlsById index;
};
ControlsById& controlIndex() { return detail::liveContext().table<ControlIndexTable>().index; }

int64_t indexKey(int window, int id) {
  return (static_cast<int64_t>(window) << 32) | static_cast<uint32_t>(id);
}

const ControlRecord* recordOf(const QObject* object) {
  auto it = records().find(object);
  return it == records().end() ? nullptr : &it->second;
}

ControlRecord* recordOf(QWidget* w) {
  auto it = records().find(w);
  return it == records().end() ? nullptr : &it->second;
}

void forget(const QObject* w) {
  // The tables went with the run's context; a control left over goes after them.
  if (!detail::contextAlive()) return;
  auto r = records().find(w);
  if (r == records().end()) return;
  const int64_t key = indexKey(r->second.window, r->second.id);
  WindowControls& held = windowControls()[r->second.window];
  --held.count;
  if (covers(r->second.kind)) std::erase(held.covering, w);
  records().erase(r);
  auto it = controlIndex().find(key);
  if (it == controlIndex().end()) return;
  std::erase(it->second, w);
  if (it->second.empty()) controlIndex().erase(it);
}

void registerControl(int window, const ControlSpec& spec, QWidget* w) {
  ControlRecord& r = records()[w];
  r.window = window;
  r.id = spec.id;
  r.kind = spec.kind;
  r.place = QRect(spec.x, spec.y, spec.width, spec.height);
  controlIndex()[indexKey(window, spec.id)].push_back(w);
  WindowControls& held = windowControls()[window];
  ++held.count;
  if (covers(spec.kind)) held.covering.push_back(w);
  // A control gone is gone from the tables; only its address is still good when this runs.
  QObject::connect(w, &QObject::destroyed, [](QObject* gone) { forget(gone); });
}

// The control a new drawing of the window makes again alike: the same id, kind and place.
QWidget* leftControlLike(int window, const ControlSpec& spec) {
  // A scroll bar is set by the program after it is made; one made anew starts as it should.
  if (spec.kind == ControlKind::ScrollBar) return nullptr;
  auto it = controlIndex().find(indexKey(window, spec.id));
  if (it == controlIndex().end()) return nullptr;
  const QRect place(spec.x, spec.y, spec.width, spec.height);
  for (QWidget* w : it->second) {
    const ControlRecord& r = records()[w];
    if (r.left && r.kind == spec.kind && r.place == place) return w;
  }
  return nullptr;
}

// The boxes that have entries waiting.
struct WaitingBoxes {
  std::vector<QPointer<QWidget>> boxes;
};
std::vector<QPointer<QWidget>>& boxesWaiting() {
  return detail::liveContext().table<WaitingBoxes>().boxes;
}

// Puts the entries added meanwhile into the box.
void flushEntries(QWidget* w) {
  ControlRecord* r = recordOf(w);
  if (!r || r->pendingEntries.isEmpty()) return;
  const QStringList entries = std::move(r->pendingEntries);
  r->pendingEntries.clear();
  if (auto* l = qobject_cast<QListWidget*>(w))
    l->addItems(entries);
  else if (auto* c = qobject_cast<QComboBox*>(w))
    c->addItems(entries);
}

// The box as the program made it so far: a box taken over by a new drawing loses the entries
// the drawing did not add again, and the entries added meanwhile go in.
void settleEntries(QWidget* w) {
  ControlRecord* r = recordOf(w);
  if (!r) return;
  if (r->entriesMatched >= 0) {
    const int keep = r->entriesMatched;
    r->entriesMatched = -1;
    if (auto* l = qobject_cast<QListWidget*>(w)) {
      if (l->count() > keep) l->model()->removeRows(keep, l->count() - keep);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      if (c->count() > keep) c->model()->removeRows(keep, c->count() - keep);
    }
  }
  flushEntries(w);
}

// Painting a control as part of the window's area is the same as painting it by itself as long
// as nothing in that area paints over what lies below it without being painted with it: the
// window holds nothing but controls, and no view of a list or text box meets it.
bool paintedWithWindow(const QWidget* control) {
  const ControlRecord* r = recordOf(control);
  QWidget* window = control->parentWidget();
  if (!r || !window || !window->isVisible()) return false;
  const WindowControls& held = windowControls()[r->window];
  if (window->children().size() != held.count) return false;
  const QRect place = control->geometry();
  for (const QWidget* other : held.covering)
    if (other != control && other->geometry().intersects(place)) return false;
  return true;
}

}  // namespace

bool isControl(const QObject* object) { return object && recordOf(object); }
int controlIdOf(const QObject* control) {
  const ControlRecord* r = recordOf(control);
  return r ? r->id : 0;
}
int controlWindowOf(const QObject* control) {
  const ControlRecord* r = recordOf(control);
  return r ? r->window : 0;
}
ControlKind controlKindOf(const QObject* control) {
  const ControlRecord* r = recordOf(control);
  return r ? r->kind : ControlKind::PushButton;
}

namespace {

QWidget* lookUp(int window, int id) {
  QWidget* client = clientOf(window);
  if (!client) return nullptr;
  auto it = controlIndex().find(indexKey(window, id));
  if (it == controlIndex().end()) return nullptr;
  for (QWidget* w : it->second)
    if (w->parentWidget() == client && !records()[w].left) return w;
  return nullptr;
}

}  // namespace

QWidget* findControl(int window, int id) {
  QWidget* w = lookUp(window, id);
  // Whoever looks at a box sees every entry the program gave it.
  if (w) settleEntries(w);
  return w;
}

QWidget* focusedControlWidget() {
  QWidget* focus = QApplication::focusWidget();
  // While no window of ours is active (a window system that activates nothing, say), the focus
  // is where the presentation window would put it again.
  if (!focus && !QApplication::activeWindow()) {
    if (QWidget* main = clientOf(kPresentationWindow)) focus = main->window()->focusWidget();
  }
  for (QWidget* w = focus; w; w = w->parentWidget())
    if (isControl(w)) return w;
  return nullptr;
}

QPoint centreInPresentation(const QWidget* control) {
  QPoint centre = control->rect().center();
  QWidget* main = clientOf(kPresentationWindow);
  if (main && main->isAncestorOf(control)) return control->mapTo(main, centre);
  return control->mapToParent(centre);
}

void postNotification(const QWidget* control, int notification) {
  Event e;
  e.kind = EventKind::Command;
  e.window = controlWindowOf(control);
  e.controlId = controlIdOf(control);
  e.notification = notification;
  detail::liveContext().events().post(e);
}

void postPointerNudge(const QWidget* control) {
  Event e;
  e.kind = EventKind::MouseUp;
  e.window = controlWindowOf(control);
  QPoint p = centreInPresentation(control);
  e.x = p.x();
  e.y = p.y();
  e.buttons = 0;
  detail::liveContext().events().post(e);
}

namespace {

// The font and the place of a control as the spec asks for them. A control taken over by a new
// drawing gets them only where they differ, so that it is not laid out or painted for nothing.
void applyFontAndPlace(QWidget* w, const ControlSpec& spec, bool fresh) {
  const bool lists = spec.kind == ControlKind::ListBox || spec.kind == ControlKind::ComboBox;
  const QFont font = lists && spec.font ? qFont(*spec.font) : qFont(Font::system());
  if (fresh || w->font() != font) w->setFont(font);
  int height = std::max(0, spec.height);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // The height a drop-down combo box is given is that of its opened list; the closed box is
    // one line high, as the old platform drew it.
    int line = combo->sizeHint().height();
    if (line > 0) {
      const int visible = std::max(1, (height - line) / std::max(1, line - 6));
      if (combo->maxVisibleItems() != visible) combo->setMaxVisibleItems(visible);
      height = std::min(height, line);
    }
  }
  const QRect place(spec.x, spec.y, std::max(0, spec.width), height);
  if (w->geometry() != place) w->setGeometry(place);
}

// Brings a control of the last drawing up to what the new drawing's spec says, as a control
// made anew from it would be: its text, pictures, state and entries; what is already so stays.
void takeOver(QWidget* w, ControlRecord& r, const ControlSpec& spec) {
  r.left = false;
  // It is made now: an id made twice names the first made in this drawing.
  std::vector<QWidget*>& same = controlIndex()[indexKey(r.window, r.id)];
  std::erase(same, w);
  same.push_back(w);
  const QSignalBlocker quiet(w);  // what the program sets notifies nothing, as at creation
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    const QString caption = widgetText(spec.text.substr(0, kCaptionLimit));
    if (b->text() != caption) b->setText(caption);
    if (b->isChecked()) {
      // An automatic radio button does not let go of its check mark by itself.
      const bool exclusive = b->autoExclusive();
      b->setAutoExclusive(false);
      b->setChecked(false);
      b->setAutoExclusive(exclusive);
    }
    if (auto* p = dynamic_cast<PictureButton*>(w)) p->setPictures(spec.pictureUp, spec.pictureDown);
  } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
    QTextOption option = t->document()->defaultTextOption();
    if (option.alignment() != textAlignment(spec.alignment)) {
      option.setAlignment(textAlignment(spec.alignment));
      t->document()->setDefaultTextOption(option);
    }
    const QString text = widgetText(spec.text);
    if (t->toPlainText() != text) t->setPlainText(text);
  } else if (qobject_cast<QListWidget*>(w) || qobject_cast<QComboBox*>(w)) {
    r.entriesMatched = 0;
  }
  applyFontAndPlace(w, spec, false);
  if (w->isEnabled() == spec.disabled) w->setEnabled(!spec.disabled);
}

}  // namespace

bool createControl(int window, const ControlSpec& spec) {
  QWidget* client = clientOf(window);
  if (!client) return false;
  if (redrawing(window)) {
    if (QWidget* w = leftControlLike(window, spec)) {
      takeOver(w, records()[w], spec);
      noteRedrawn(window, w);
      return true;
    }
  }
  installControlAutomation();
  QWidget* w = makeWidget(spec, client);
  if (!w) return false;
  registerControl(window, spec, w);
  applyFontAndPlace(w, spec, true);
  connectNotifications(w, spec.kind);
  w->installEventFilter(&ControlInputFilter::instance());
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
    area->viewport()->installEventFilter(&ControlInputFilter::instance());
  if (spec.disabled) w->setEnabled(false);
  w->show();
  if (redrawing(window)) noteRedrawn(window, w);
  return true;
}

void settleControlEntries() {
  std::vector<QPointer<QWidget>> boxes = std::move(boxesWaiting());
  boxesWaiting().clear();
  for (const QPointer<QWidget>& box : boxes)
    if (box) flushEntries(box.data());
}

void keepControlsForRedraw(int window) {
  for (auto& [w, r] : records())
    if (r.window == window) r.left = true;
}

void dropControlsNotRedrawn(int window) {
  std::vector<QWidget*> gone;
  for (auto& [object, r] : records()) {
    if (r.window != window) continue;
    auto* w = static_cast<QWidget*>(const_cast<QObject*>(object));
    if (r.left)
      gone.push_back(w);
    else
      settleEntries(w);
  }
  for (QWidget* w : gone) delete w;
}

bool controlExists(int window, int id) { return lookUp(window, id) != nullptr; }

int addControlEntry(int window, int id, std::string_view text) {
  QWidget* w = lookUp(window, id);
  auto* l = qobject_cast<QListWidget*>(w);
  auto* c = l ? nullptr : qobject_cast<QComboBox*>(w);
  if (!l && !c) return -1;
  QString entry = widgetText(text);
  ControlRecord& r = records()[w];
  const int count = l ? l->count() : c->count();
  if (r.entriesMatched >= 0) {
    // A box taken over by a new drawing: its entry at this place is given the text, if need be.
    const int at = r.entriesMatched;
    if (at < count) {
      r.entriesMatched = at + 1;
      if (l && l->item(at)->text() != entry) l->item(at)->setText(entry);
      if (c && c->itemText(at) != entry) c->setItemText(at, entry);
      return at + 1;
    }
    r.entriesMatched = -1;
  }
  if (r.pendingEntries.isEmpty()) {
    QMetaObject::invokeMethod(
        w, [w] { flushEntries(w); }, Qt::QueuedConnection);
    std::erase_if(boxesWaiting(), [](const QPointer<QWidget>& b) { return b.isNull(); });
    boxesWaiting().emplace_back(w);
  }
  r.pendingEntries.append(std::move(entry));
  return count + static_cast<int>(r.pendingEntries.size());
}

void selectControlEntry(int window, int id, int index) {
  QWidget* w = findControl(window, id);
  if (auto* l = qobject_cast<QListWidget*>(w)) {
    if (index < 0 || index >= l->count())
      l->clearSelection();
    else
      l->setCurrentRow(index);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    c->setCurrentIndex(index < c->count() ? index : -1);
  }
}

int controlSelection(int window, int id) {
  QWidget* w = findControl(window, id);
  if (auto* l = qobject_cast<QListWidget*>(w)) {
    QList<QListWidgetItem*> selected = l->selectedItems();
    return selected.isEmpty() ? -1 : l->row(selected.front());
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
  return -1;
}

int controlEntryCount(int window, int id) {
  QWidget* w = findControl(window, id);
  if (auto* l = qobject_cast<QListWidget*>(w)) return l->count();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->count();
  return 0;
}

std::string controlText(int window, int id, int entry) {
  QWidget* w = findControl(window, id);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return fromQt(b->text());
  if (auto* t = qobject_cast<QTextEdit*>(w)) {
    // The box keeps its line breaks as CR LF, as the text came in.
    return fromQt(t->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  }
  if (auto* l = qobject_cast<QListWidget*>(w)) {
    if (entry < 0) entry = controlSelection(window, id);
    QListWidgetItem* item = l->item(entry);
    return item ? fromQt(item->text()) : std::string();
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (entry < 0) entry = c->currentIndex();
    return entry >= 0 && entry < c->count() ? fromQt(c->itemText(entry)) : std::string();
  }
  return {};
}

bool controlChecked(int window, int id) {
  auto* b = qobject_cast<QAbstractButton*>(findControl(window, id));
  return b && b->isChecked();
}

bool controlEnabled(int window, int id) {
  QWidget* w = findControl(window, id);
  return w && w->isEnabled();
}

bool controlDown(int window, int id) {
  auto* b = qobject_cast<QAbstractButton*>(findControl(window, id));
  return b && b->isDown();
}

int focusedControl(int window) {
  QWidget* w = focusedControlWidget();
  if (!w || controlWindowOf(w) != window || w->parentWidget() != clientOf(window)) return -1;
  return controlIdOf(w);
}

void setControlRange(int window, int id, int low, int high) {
  if (auto* bar = qobject_cast<QScrollBar*>(findControl(window, id)))
    bar->setRange(low, std::max(low, high));
}

void setControlPosition(int window, int id, int position) {
  auto* bar = qobject_cast<QScrollBar*>(findControl(window, id));
  if (!bar || bar->isSliderDown()) return;
  bar->setValue(position);
}

int controlPosition(int window, int id) {
  auto* bar = qobject_cast<QScrollBar*>(findControl(window, id));
  return bar ? bar->value() : 0;
}

void destroyControl(int window, int id) { delete lookUp(window, id); }

void destroyControls(int window) {
  QWidget* client = clientOf(window);
  if (!client) return;
  const QObjectList children = client->children();
  for (QObject* child : children)
    if (child->isWidgetType() && isControl(child)) delete child;
}

int controlCount(int window) {
  QWidget* client = clientOf(window);
  if (!client) return 0;
  int n = 0;
  for (QObject* child : client->children())
    if (const ControlRecord* r = recordOf(child); r && !r->left) ++n;
  return n;
}

}  // namespace mobi::platform
