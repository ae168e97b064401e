// Sections:
//   1. Control tree walks and locks
//   2. ControlParent
//   3. DesktopUIControl: place, geometry and state
//   4. Opening and closing
//   5. Painting
//   6. Mouse
//   7. Keys, focus and the contextual menu

#include "framework/ui/DesktopUIControl.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/AfterRepaint.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/FocusReturn.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/PointerWatch.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>
#include <cmath>
#include <cstdint>

namespace fw {

namespace {
bool contextualClick = false;
bool keyboardMenu = false;

DesktopUIControl* asControl(QObject* object) { return dynamic_cast<DesktopUIControl*>(object); }

// Qt keeps a widget's edges as int and takes sizes and moves as their
// differences, which wrap for places near the ends of int: a control's place
// stays within this bound of its parent's origin.
constexpr int64_t kFarthestPlace = int64_t(1) << 29;

int withinReach(int64_t place) { return int(std::clamp(place, -kFarthestPlace, kFarthestPlace)); }
}  // namespace

bool IsContextualClick() { return contextualClick; }
bool IsKeyboardMenu() { return keyboardMenu; }

// ---------------------------------------------------------------------------
// 1. Control tree walks and locks
// ---------------------------------------------------------------------------

struct ControlTree {
  // The controls directly under a widget: found below it without passing
  // through another control (plain widgets in between, such as the pages of
  // a page panel, are looked through).
  static void children(const QWidget* widget, std::vector<DesktopUIControl*>& out) {
    for (QObject* object : widget->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow()) continue;
      if (DesktopUIControl* control = asControl(child)) {
        if (!control->closed_) out.push_back(control);
      } else {
        children(child, out);
      }
    }
  }

  // The controls listed by ControlParent::Controls: every control below,
  // looking into controls that hold controls but not into containers. Each
  // is handed to fn as the walk finds it, so a pass over many controls reads
  // each one once.
  static void listed(const QWidget* widget, const std::function<void(DesktopUIControl*)>& fn) {
    for (QObject* object : widget->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow()) continue;
      if (DesktopUIControl* control = asControl(child)) {
        if (control->closed_) continue;
        fn(control);
        if (!control->isCoordinateRoot()) listed(control, fn);
      } else {
        listed(child, fn);
      }
    }
  }

  // The widget Left and Top are measured from.
  static QWidget* coordinateRoot(const QWidget* widget) {
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
      DesktopUIControl* control = asControl(p);
      if ((control && control->isCoordinateRoot()) || p->isWindow()) return p;
    }
    return nullptr;
  }

  // A control that holds controls but is not placed itself: its own place
  // stands in for the place it will have, so the controls designed on it
  // keep their window coordinates when it is placed.
  static bool unplacedHolder(const QWidget* widget) {
    const DesktopUIControl* control = asControl(const_cast<QWidget*>(widget));
    return control && !widget->parentWidget() && !control->isCoordinateRoot();
  }

  // Where the widget's top-left corner lies in the coordinates Left and Top
  // are measured in.
  static QPoint placeOf(const QWidget* widget) {
    QWidget* root = coordinateRoot(widget);
    if (!root) return widget->pos();
    QPoint at = widget->mapTo(root, QPoint(0, 0));
    if (unplacedHolder(root)) at += root->pos();
    return at;
  }

  // The offset of a parent's coordinates from those Left and Top of the
  // controls on it are measured in.
  static QPoint originOf(const QWidget* parent) {
    if (!parent) return {};
    const DesktopUIControl* control = asControl(const_cast<QWidget*>(parent));
    if ((control && control->isCoordinateRoot()) || (parent->isWindow() && !unplacedHolder(parent)))
      return {};
    return placeOf(parent);
  }

  // ---- Tab order ------------------------------------------------------------

  // Whether the control has a tab stop: its own, or its focus proxy's when
  // it hosts a native widget (Qt's Tab walk takes the control for its proxy).
  static bool hasTabStop(const DesktopUIControl* control) {
    const QWidget* w = control;
    while (w->focusProxy()) w = w->focusProxy();
    return (w->focusPolicy() & Qt::TabFocus) != 0;
  }

  // The widget that takes the focus for the control: its deepest focus
  // proxy, or itself.
  static QWidget* focusTaker(QWidget* control) {
    QWidget* w = control;
    while (w->focusProxy()) w = w->focusProxy();
    return w;
  }

  // Puts a control hosting a native widget right in front of that widget in
  // the focus chain again: Qt's Tab walk stops at the control for its proxy,
  // so a control left behind elsewhere would be a second stop there. Setting
  // a child as focus proxy moves the widget before its first child, so the
  // proxy is made the first child for that moment (a tab panel's tabs come
  // after its first page; a web view keeps the engine's widgets of before
  // in front of the one it hands the focus to now). Along a chain of
  // proxies (a radio group's box hands the focus to its selected item) the
  // deepest goes first, so that each widget lands in front of the one after
  // it, and none stays behind where its proxy used to be.
  static void reanchor(QWidget* control) {
    std::vector<QWidget*> holders;
    for (QWidget* w = control; QWidget* proxy = w->focusProxy(); w = proxy) {
      if (!w->isAncestorOf(proxy)) break;
      holders.push_back(w);
    }
    for (auto it = holders.rbegin(); it != holders.rend(); ++it) {
      QWidget* holder = *it;
      QWidget* proxy = holder->focusProxy();
      QWidget* above = nullptr;  // the child stacked right above the proxy
      const bool child = proxy->parentWidget() == holder;
      if (child) {
        const QObjectList& siblings = holder->children();
        for (qsizetype i = siblings.indexOf(proxy) + 1; i < siblings.size() && !above; ++i)
          above = qobject_cast<QWidget*>(siblings[i]);
        proxy->lower();
      }
      holder->setFocusProxy(nullptr);
      holder->setFocusProxy(proxy);
      if (!child) continue;
      // The stacking as it was.
      if (above) proxy->stackUnder(above);
      else proxy->raise();
    }
  }

  // The controls directly under a widget in Tab order: by TabIndex, equal
  // indexes in the order they were placed.
  static std::vector<DesktopUIControl*> tabSorted(const QWidget* widget) {
    std::vector<DesktopUIControl*> controls;
    children(widget, controls);
    std::stable_sort(controls.begin(), controls.end(), [](const DesktopUIControl* a, const DesktopUIControl* b) {
      return a->tabIndex_ < b->tabIndex_;
    });
    return controls;
  }

  // The tab stops of a control and of the controls it holds, in Tab order.
  static void tabStops(DesktopUIControl* control, std::vector<QWidget*>& out) {
    if (hasTabStop(control)) out.push_back(control);
    for (DesktopUIControl* c : tabSorted(control)) tabStops(c, out);
  }

  // Links the controls into Qt's focus chain one after the other, behind
  // after (Nil: the first stays where it is). The widgets taking the focus
  // are linked (setTabOrder refuses a control that hands it to a proxy).
  static void chain(QWidget* after, const std::vector<QWidget*>& stops) {
    QWidget* previous = after ? focusTaker(after) : nullptr;
    for (QWidget* stop : stops) {
      QWidget* taker = focusTaker(stop);
      if (previous) QWidget::setTabOrder(previous, taker);
      previous = taker;
    }
    for (QWidget* stop : stops) reanchor(stop);
  }

  // Applies the locks of the controls under a surface whose size was
  // oldSize. Each control's place is worked out afresh from its parent's
  // size and the distances it keeps, never by adding up the changes: a
  // shrink that a width of 0 cannot follow is not lost, and growing back
  // gives the layout as it was.
  static void applyLocks(const QWidget* surface, QSize oldSize) {
    const QSize grown = surface->size() - oldSize;
    std::vector<DesktopUIControl*> controls;
    children(surface, controls);
    for (DesktopUIControl* c : controls) {
      const QWidget* parent = c->parentWidget();
      if (!parent) continue;
      const QSize now = parent->size();
      DesktopUIControl::LockGaps& gaps = c->lockGaps_;
      if (gaps.parent != parent || gaps.geometry != c->geometry()) {
        // Placed, moved or sized by code since the locks last saw it: its
        // distances are those it had then, against its parent's size then
        // (a page or plain widget between changed as the surface did).
        const QSize then = gaps.parent == parent ? gaps.parentSize : now - grown;
        takeGaps(c, then);
      }
      QRect g = c->geometry();
      if (c->lockRight_) {
        const int64_t right = int64_t(now.width()) - gaps.right;
        if (c->lockLeft_) g.setWidth(int(std::clamp<int64_t>(right - g.left(), 0, QWIDGETSIZE_MAX)));
        else g.moveLeft(withinReach(right - g.width()));
      }
      if (c->lockBottom_) {
        const int64_t bottom = int64_t(now.height()) - gaps.bottom;
        if (c->lockTop_) g.setHeight(int(std::clamp<int64_t>(bottom - g.top(), 0, QWIDGETSIZE_MAX)));
        else g.moveTop(withinReach(bottom - g.height()));
      }
      if (g != c->geometry()) {
        c->setGeometry(g);
        c->syncSize();
      }
      // What the control made of its new place (a control may keep a height
      // of its own) leaves the kept distances as they are; an unlocked edge
      // keeps the distance it has now.
      const QRect placed = c->geometry();
      gaps.parentSize = now;
      gaps.geometry = placed;
      if (!c->lockRight_) gaps.right = int64_t(now.width()) - (int64_t(placed.x()) + placed.width());
      if (!c->lockBottom_) gaps.bottom = int64_t(now.height()) - (int64_t(placed.y()) + placed.height());
    }
  }

  // Takes the control's distances to the right and bottom edges of a parent
  // of that size.
  static void takeGaps(DesktopUIControl* c, QSize parentSize) {
    const QRect g = c->geometry();
    c->lockGaps_ = {c->parentWidget(), parentSize, g,
                    int64_t(parentSize.width()) - (int64_t(g.x()) + g.width()),
                    int64_t(parentSize.height()) - (int64_t(g.y()) + g.height())};
  }
};

// ---------------------------------------------------------------------------
// 2. ControlParent
// ---------------------------------------------------------------------------

ControlParent::~ControlParent() = default;

void ControlParent::AddControl(DesktopUIControl* control) {
  placeControl(control, ControlSurface());
}

void ControlParent::placeControl(DesktopUIControl* control, QWidget* surface) {
  if (!control) throw NilObjectException(QStringLiteral("AddControl: the control is Nil"));
  if (control == surface || control->isAncestorOf(surface))
    throw InvalidArgumentException(QStringLiteral("A control cannot be placed inside itself"));
  if (control->parentWidget() != surface) {
    const int left = control->Left();
    const int top = control->Top();
    control->setParent(surface);  // hides it: Visible is applied again below
    control->Left(left);
    control->Top(top);
    control->setVisible(control->visible_);
  }
  control->takeLockGaps();
  if (IsOpen()) {
    control->openTree();
    control->joinTabOrder();
  }
}

DesktopUIControl* ControlParent::ControlNamed(const QString& name, int index) const {
  DesktopUIControl* found = nullptr;
  ControlTree::listed(listingRoot(), [&](DesktopUIControl* control) {
    if (!found && control->Index() == index && control->Name().compare(name, Qt::CaseInsensitive) == 0)
      found = control;
  });
  return found;
}

std::vector<DesktopUIControl*> ControlParent::Controls() const {
  std::vector<DesktopUIControl*> out;
  ControlTree::listed(listingRoot(), [&out](DesktopUIControl* control) { out.push_back(control); });
  return out;
}

void ControlParent::ForEachControl(const std::function<void(DesktopUIControl*)>& visit) const {
  ControlTree::listed(listingRoot(), visit);
}

int ControlParent::ControlCount() const { return int(Controls().size()); }

DesktopUIControl* ControlParent::ControlAt(int index) const {
  const auto controls = Controls();
  if (index < 0 || index >= int(controls.size()))
    throw OutOfBoundsException(QStringLiteral("Control index %1 is out of bounds").arg(index));
  return controls[size_t(index)];
}

// ---------------------------------------------------------------------------
// 3. DesktopUIControl: place, geometry and state
// ---------------------------------------------------------------------------

DesktopUIControl::DesktopUIControl() {
  watchRepaints();
  setMouseTracking(true);
  resize(100, 100);
  lastSize_ = size();
  applyFocusPolicy();
}

DesktopUIControl::~DesktopUIControl() {
  // Only a control that raised a crossing is on the watch's lists.
  if (hovered_.has_value()) PointerWatch::Gone(this);
}

ControlParent* DesktopUIControl::Parent() const {
  for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
    if (DesktopUIControl* control = asControl(p)) {
      if (DesktopWindow* window = control->surfaceOf()) return window;
      return control;
    }
    if (auto* window = dynamic_cast<DesktopWindow*>(p)) return window;
  }
  return nullptr;
}

void DesktopUIControl::Parent(ControlParent* parent) {
  if (parent) {
    parent->AddControl(this);
    return;
  }
  // Taken off its parent: kept, hidden, until placed again.
  setParent(nullptr);
}

DesktopWindow* DesktopUIControl::Window() const {
  for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
    if (DesktopUIControl* control = asControl(p))
      if (DesktopWindow* window = control->surfaceOf()) return window;
    if (auto* window = dynamic_cast<DesktopWindow*>(p)) return window;
  }
  return nullptr;
}

int DesktopUIControl::PanelIndex() const {
  for (const QWidget* w = this; w && w->parentWidget(); w = w->parentWidget()) {
    if (auto* panel = dynamic_cast<DesktopPagePanel*>(w->parentWidget())) return panel->pageOf(w);
    if (asControl(w->parentWidget())) return -1;
  }
  return -1;
}

int DesktopUIControl::Left() const { return ControlTree::placeOf(this).x(); }

int DesktopUIControl::Top() const { return ControlTree::placeOf(this).y(); }

void DesktopUIControl::Left(int left) {
  move(withinReach(int64_t(left) - ControlTree::originOf(parentWidget()).x()), y());
  takeLockGaps();
}

void DesktopUIControl::Top(int top) {
  move(x(), withinReach(int64_t(top) - ControlTree::originOf(parentWidget()).y()));
  takeLockGaps();
}

void DesktopUIControl::Index(int index) {
  if (index < 0 && index != kNoIndex)
    throw InvalidArgumentException(QStringLiteral("A control-set index cannot be %1").arg(index));
  index_ = index;
}

void DesktopUIControl::Width(int width) {
  resize(std::max(0, width), height());
  syncSize();
  takeLockGaps();
}

void DesktopUIControl::Height(int height) {
  resize(width(), std::max(0, height));
  syncSize();
  takeLockGaps();
}

void DesktopUIControl::takeLockGaps() {
  if (const QWidget* parent = parentWidget()) ControlTree::takeGaps(this, parent->size());
  else lockGaps_ = {};
}

// Qt's styles paint some native faces (push and bevel buttons, combo boxes,
// spin boxes) through an image of the whole face, however little of it
// shows, so a control at the largest size Qt makes (16777215 points a side)
// took gigabytes for one paint. The control keeps its size; only its face is
// held. No screen is 16384 points wide or high, nor has 2^25 points (an 8K
// screen at scale 1 has fewer), so any face a screen can show whole is
// untouched; a larger one shows its top-left part, where the control
// begins, as before, while what lies past the bound (its far edges, a
// centred caption) comes in. Its image stays within 128 MB at scale 1.
QSize DesktopUIControl::FaceSizeFor(QSize size) {
  constexpr int kLargestSide = 1 << 14;
  constexpr int64_t kLargestArea = int64_t(1) << 25;
  constexpr int kEvenSide = 5792;  // the largest square within kLargestArea
  int w = std::clamp(size.width(), 0, kLargestSide), h = std::clamp(size.height(), 0, kLargestSide);
  if (int64_t(w) * h > kLargestArea) {
    // The shorter side keeps what it can, the longer yields the rest.
    if (w <= h) {
      w = std::min(w, kEvenSide);
      h = int(kLargestArea / w);
    } else {
      h = std::min(h, kEvenSide);
      w = int(kLargestArea / h);
    }
  }
  return {w, h};
}

void DesktopUIControl::syncSize() {
  if (hosted_) hosted_->setGeometry(QRect(QPoint(), FaceSizeFor(size())));
  if (size() == lastSize_) return;
  const QSize old = lastSize_;
  lastSize_ = size();
  sizeChanged(old);
}

void DesktopUIControl::sizeChanged(QSize oldSize) {
  if (oldSize.isValid()) ControlTree::applyLocks(this, oldSize);
}

void DesktopUIControl::Visible(bool on) {
  visible_ = on;
  // An unplaced control would show as a window of its own.
  if (!parentWidget()) return;
  setVisible(on);
  if (on) return;
  // In a window of ours the focus has left already (FocusReturn). Elsewhere
  // Qt moves it off a hidden widget only when the focus chain has another
  // taker; otherwise the hidden widget would keep it and go on taking keys.
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == this || isAncestorOf(focus))) focus->clearFocus();
  // The presses held below are looked at once the handler making the change
  // has ended, or outside any handler on the next turn of the loop
  // (reachMayBeLost): a change undone before then is none.
}

void DesktopUIControl::Enabled(bool on) {
  enabled_ = on;
  // Before Qt would pass the focus on along the chain.
  if (!on) FocusReturn::Disabling(this);
  setEnabled(on);
  if (on) FocusReturn::Enabled(this);
  // A press held below is looked at later, as Visible's are.
}

void DesktopUIControl::MouseCursor(const fw::MouseCursor& cursor) {
  cursor_ = cursor;
  if (cursor.IsNil()) unsetCursor();
  else setCursor(cursor.ToQCursor());
}

void DesktopUIControl::Tooltip(const QString& text) {
  tooltip_ = text;
  // Qt guesses rich text from the text itself; a tooltip from outside input
  // (a tab's caption, a file name) must show as typed.
  setToolTip(text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void DesktopUIControl::AllowFocus(bool on) {
  allowFocus_ = on;
  applyFocusPolicy();
  // A widget that took no focus was passed over when the order was set.
  if (opened_) joinTabOrder();
}

void DesktopUIControl::AllowTabStop(bool on) {
  allowTabStop_ = on;
  applyFocusPolicy();
  if (opened_) joinTabOrder();
}

void DesktopUIControl::TabIndex(int index) {
  if (index == tabIndex_) return;
  tabIndex_ = index;
  if (opened_) joinTabOrder();
}

void DesktopUIControl::joinTabOrder() {
  if (closed_) return;
  DesktopWindow* window = Window();
  if (!window || !window->IsOpen()) return;
  std::vector<QWidget*> stops;
  ControlTree::tabStops(this, stops);
  if (stops.empty()) return;
  // The control's stops go right behind the last stop of the controls
  // before it on its parent.
  QWidget* holder = parentWidget();
  while (holder && !asControl(holder)) holder = holder->parentWidget();
  QWidget* after = nullptr;
  if (holder) {
    for (DesktopUIControl* sibling : ControlTree::tabSorted(holder)) {
      if (sibling == this) break;
      std::vector<QWidget*> before;
      ControlTree::tabStops(sibling, before);
      if (!before.empty()) after = before.back();
    }
  }
  if (!after) {
    // First on its parent: where that parent stands decides, so the
    // window's whole order is set again.
    if (DesktopUIControl* surface = asControl(window->ControlSurface())) surface->orderTabsWithin();
    return;
  }
  ControlTree::chain(after, stops);
}

void DesktopUIControl::orderTabsWithin() {
  std::vector<QWidget*> stops;
  for (DesktopUIControl* c : ControlTree::tabSorted(this)) ControlTree::tabStops(c, stops);
  ControlTree::chain(nullptr, stops);
}

void DesktopUIControl::applyFocusPolicy() {
  if (hosted_) {
    // Native controls take the focus on a click as well. The control's own
    // policy first: Qt hands it on to the focus proxy, the hosted widget.
    setFocusPolicy(Qt::NoFocus);
    applyHostedFocusPolicy(!allowFocus_      ? Qt::NoFocus
                           : allowTabStop_ ? Qt::StrongFocus
                                           : Qt::ClickFocus);
  } else {
    // Drawn controls take the focus by Tab or SetFocus, never by a click.
    setFocusPolicy(allowFocus_ && allowTabStop_ ? Qt::TabFocus : Qt::NoFocus);
  }
}

void DesktopUIControl::ReapplyHostedFocusPolicy() {
  applyFocusPolicy();
  rejoinTabOrder();
}

void DesktopUIControl::applyHostedFocusPolicy(Qt::FocusPolicy policy) {
  // Down the hosted widget's own focus proxies too (a web view hands its
  // focus to the page's input widget): Qt's Tab walk asks the widget that
  // takes the focus, not the one that hands it on.
  for (QWidget* w = hosted_; w && (w == hosted_ || hosted_->isAncestorOf(w)); w = w->focusProxy())
    w->setFocusPolicy(policy);
}

void DesktopUIControl::AllowTabs(bool on) {
  if (on == allowTabs_) return;
  allowTabs_ = on;
  allowTabsChanged();
}

void DesktopUIControl::Transparent(bool on) {
  if (on == transparent_) return;
  transparent_ = on;
  update();
}

bool DesktopUIControl::Active() const {
  const QWidget* top = window();
  return top && top->isActiveWindow();
}

void DesktopUIControl::Refresh(bool immediately) {
  // Asked while this control paints (or runs the work after its paint), an
  // immediate repaint would paint inside the paint: queue one instead.
  if (immediately && !inPaintEvent_) {
    immediateRepaintBegins();
    repaint();
    immediateRepaintEnds();
  } else {
    update();
  }
}

void DesktopUIControl::Refresh(const Rect& area, bool immediately) {
  const QRect r = area.ToQRectF().toAlignedRect();
  if (immediately && !inPaintEvent_) {
    immediateRepaintBegins();
    repaint(r);
    immediateRepaintEnds();
  } else {
    update(r);
  }
}

void DesktopUIControl::SetFocus() {
  if (!allowFocus_ || !enabled_) return;
  setFocus(Qt::OtherFocusReason);
}

void DesktopUIControl::DrawInto(Graphics& g, double x, double y) {
  QPainter& painter = g.QtPainter();
  painter.save();
  painter.translate(x, y);
  render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.restore();
}

void DesktopUIControl::HostWidget(QWidget* widget) {
  if (hosted_) hosted_->removeEventFilter(this);
  hosted_ = widget;
  if (!widget) {
    setFocusProxy(nullptr);
    applyFocusPolicy();
    return;
  }
  widget->setParent(this);
  widget->setGeometry(QRect(QPoint(), FaceSizeFor(size())));
  widget->show();
  widget->installEventFilter(this);
  setFocusProxy(widget);
  applyFocusPolicy();
}

// ---------------------------------------------------------------------------
// 4. Opening and closing
// ---------------------------------------------------------------------------

void DesktopUIControl::openTree() {
  if (opened_ || closed_) return;
  // Inner controls first; controls added meanwhile are opened too.
  for (bool again = true; again;) {
    again = false;
    std::vector<DesktopUIControl*> controls;
    ControlTree::children(this, controls);
    for (DesktopUIControl* c : controls) {
      if (c->opened_ || c->closed_) continue;
      c->openTree();
      again = true;
    }
  }
  opened_ = true;
  lastScale_ = devicePixelRatioF();
  Barrier::Guard([this] { onOpening(); });
}

void DesktopUIControl::closeTree() {
  if (closed_) return;
  std::vector<DesktopUIControl*> controls;
  ControlTree::children(this, controls);
  for (DesktopUIControl* c : controls) c->closeTree();
  closed_ = true;
  if (opened_) Barrier::Guard([this] { onClosing(); });
}

void DesktopUIControl::Close() {
  if (closed_) return;
  closeTree();
  hide();
  FreeAfterWaits(this);
}

// ---------------------------------------------------------------------------
// 5. Painting
// ---------------------------------------------------------------------------

void DesktopUIControl::paintSurface(Graphics&, const std::vector<Rect>&) {}

void DesktopUIControl::paintEvent(QPaintEvent* e) {
  if (!paintsSurface()) {
    QWidget::paintEvent(e);
    return;
  }
  if (!opened_ && !closed_) {
    // Painted outside its window's opening (rendered on its own): open it
    // first, so Opening always comes before the first Paint.
    if (DesktopWindow* w = Window(); w && !w->IsOpen()) w->ensureOpened();
    else openTree();
  }
  // Marked first: a refresh asked for by the scale handler below must not
  // repaint inside this paint (Qt would refuse the painter).
  const bool outer = !inPaintEvent_;
  inPaintEvent_ = true;
  QWidget* const top = window();
  controlPaintBegins(top);
  // A new scale factor is first seen here (Qt tells a widget of none), and
  // told before the paint that draws at it: inside the paint's bracket, as
  // the drawing events are, so a handler that asks its user leaves the
  // window's repaint for after this one.
  const double scale = devicePixelRatioF();
  if (lastScale_ != 0 && scale != lastScale_) {
    lastScale_ = scale;
    Barrier::Guard([&] { onScaleFactorChanged(scale); });
  }
  lastScale_ = scale;
  // A handler there may have closed the window: nothing is drawn after.
  if (!Closed(this)) {
    std::vector<Rect> areas;
    for (const QRect& r : e->region()) areas.emplace_back(r.x(), r.y(), r.width(), r.height());
    painting_ = true;
    Barrier::Guard([&] {
      QPainter painter(this);
      Graphics g(painter, width(), height(), scale);
      paintSurface(g, areas);
    });
    painting_ = false;
  }
  controlPaintEnds(top);
  if (outer) inPaintEvent_ = false;
  // The work this paint deferred runs when the window's repaint (or the
  // Refresh that repainted at once) returns; a paint that neither delivers
  // (a grab, a render, a repaint of the program's own) has it right after
  // the outermost paint, and anything left over at the next turn of the
  // loop.
  afterControlPaint();
}

void DesktopUIControl::AfterPaint(std::function<void()> f) {
  if (!f) return;
  if (!painting_) {
    f();
    return;
  }
  // Still the work after its paint: an immediate refresh there is one
  // queued paint.
  QPointer<DesktopUIControl> self(this);
  queueAfterPaint(self, [this, self, f = std::move(f)] {
    const bool was = inPaintEvent_;
    inPaintEvent_ = true;
    f();
    if (self) inPaintEvent_ = was;
  });
}

void DesktopUIControl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  syncSize();
}


// ---------------------------------------------------------------------------
// 6. Mouse
// ---------------------------------------------------------------------------

namespace {
// The framework reports whole points.
double whole(double v) { return std::floor(v); }
}  // namespace

namespace {
template <typename E>
bool heard(const E& event) {
  return event.IsImplemented() || event.HasSubscribers();
}
}  // namespace

bool DesktopUIControl::hearsPresses() const {
  return !isDecoration() || (!Withholds(ControlEvents::MouseDown) && heard(MouseDown)) ||
         (!Withholds(ControlEvents::DoublePressed) && heard(DoublePressed));
}

bool DesktopUIControl::hearsMoves() const {
  return !isDecoration() || (!Withholds(ControlEvents::MouseMove) && heard(MouseMove));
}

void DesktopUIControl::press(QMouseEvent* e, bool doubleClick) {
  e->accept();
  // A decoration no press event is attached to passes the press on, to the
  // control it sits on; so do the drag and the release of that press.
  if (pressButton_ == Qt::NoButton && !hearsPresses()) {
    pressPassed_ = e->button();
    e->ignore();
    return;
  }
  // A press of the button held before, or with that button up, comes after
  // that press's release went elsewhere (a pop-up took it): it has ended.
  if (pressButton_ != Qt::NoButton && (pressButton_ == e->button() || !(e->buttons() & pressButton_))) {
    losePress();
    if (closed_) return;
  }
  // A second button while one is held belongs to the press in progress.
  if (pressButton_ != Qt::NoButton) return;
  // What moved under the pointer since the last move is found before the
  // press acts on it.
  if (pressButton_ == Qt::NoButton && contentMoved_) {
    takeContentMove(true);
    if (closed_) return;
  }
  contextualClick = e->button() == Qt::RightButton;
  // A press lands on the control, so the pointer is over it.
  if (pressButton_ == Qt::NoButton) {
    pointerInside_ = true;
    returnMove_.reset();
  }
  pressButton_ = e->button();
  pressTaken_ = false;
  pressTold_ = e->spontaneous();
  const double x = whole(e->position().x()), y = whole(e->position().y());
  // A loss of reach that the press's own handlers make is looked at once the
  // press is taken or declined. A handler may close the window or remove
  // the control: it is then freed only once this press is through, and
  // the press ends there.
  ++pointerHooks_;
  const bool taken = Barrier::GuardValue(false, [&] { return onMouseDown(x, y); });
  if (closed_) return;
  if (pressButton_ != Qt::NoButton) {
    pressTaken_ = taken;
  } else if (taken) {
    // Its release (or its end) came while MouseDown ran, before the press
    // was taken: what MouseDown armed goes.
    Barrier::Guard([this] { onPressLost(); });
    if (closed_) return;
  }
  if (doubleClick) Barrier::Guard([&] { onDoublePressed(x, y); });
  if (closed_) return;
  if (--pointerHooks_ == 0 && reachLost_) checkReach();
}

void DesktopUIControl::mousePressEvent(QMouseEvent* e) { press(e, false); }

void DesktopUIControl::mouseDoubleClickEvent(QMouseEvent* e) { press(e, true); }

void DesktopUIControl::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  if (pressPassed_ != Qt::NoButton) {
    if (e->buttons() & pressPassed_) {
      e->ignore();
      return;
    }
    pressPassed_ = Qt::NoButton;  // its release went elsewhere
  }
  const double x = whole(e->position().x()), y = whole(e->position().y());
  // A press whose release went elsewhere (the control was disabled, or a
  // menu took it) ends here, so plain moves are reported again.
  if (pressButton_ != Qt::NoButton && !(e->buttons() & pressButton_)) {
    losePress();
    if (closed_) return;
  }
  if (pressButton_ != Qt::NoButton) {
    // Qt holds Enter and Leave back until the release while a button is
    // down; the control hears of the pointer crossing its edge as it
    // happens. Coming back, it hears so before the drag there, with a move
    // at that point as a plain entry brings: what the leaving cleared (the
    // part under the pointer, its pressed look) is found again, so the
    // drag there and the release act over the control. Going off, the
    // drag that went off comes first.
    const bool inside = ContainsPoint(x, y);
    ++pointerHooks_;
    if (inside && !pointerInside_) {
      pointerCrossed(true);
      if (!closed_ && pressButton_ != Qt::NoButton) Barrier::Guard([&] { onMouseMove(x, y); });
      if (!closed_ && pressButton_ != Qt::NoButton) returnMove_ = QPointF(x, y);
    }
    if (!closed_ && pressTaken_) Barrier::Guard([&] { onMouseDrag(x, y); });
    if (!closed_ && pressButton_ != Qt::NoButton && !inside) {
      returnMove_.reset();
      pointerCrossed(false);
    }
    // A loss of reach the drag's handlers made ends the press now.
    if (!closed_ && --pointerHooks_ == 0 && reachLost_) checkReach();
  } else if (e->buttons() == Qt::NoButton) {
    // Only the control under the pointer gets a plain move; one that a
    // decoration does not hear goes on to the control it sits on.
    if (!hearsMoves()) {
      e->ignore();
      return;
    }
    contentMoved_ = false;  // this move finds what lies under the pointer
    awaitsPointer_ = false;
    Barrier::Guard([&] { onMouseMove(x, y); });
  }
}

void DesktopUIControl::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (pressPassed_ != Qt::NoButton && e->button() == pressPassed_) {
    pressPassed_ = Qt::NoButton;
    e->ignore();
    return;
  }
  if (e->button() != pressButton_) return;
  const bool taken = pressTaken_;
  pressButton_ = Qt::NoButton;
  pressTaken_ = false;
  const double x = whole(e->position().x()), y = whole(e->position().y());
  // Back over the control, the hover a control keeps from moves was found
  // where the pointer came in; the release acts where it is now, as would
  // the next click there with no move between.
  if (const auto entered = std::exchange(returnMove_, std::nullopt); entered && pointerInside_ && ContainsPoint(x, y) &&
                                                                     *entered != QPointF(x, y)) {
    Barrier::Guard([&] { onMouseMove(x, y); });
    if (closed_) return;
  }
  // A handler that closes the window leaves the control standing until the
  // release is through: it only ends there.
  if (taken) Barrier::Guard([&] { onMouseUp(x, y); });
  // The content moved while the button was held (or by the release): what
  // lies under the pointer now is found, as the next move would.
  if (!closed_ && contentMoved_ && e->buttons() == Qt::NoButton) takeContentMove(true);
}

void DesktopUIControl::ContentMoved() {
  if (eventsEnded()) return;
  contentMoved_ = true;
  // What the drag step taken again moves is taken at the release, not by
  // another step.
  if (contentMoveQueued_ || takingHeldStep_) return;
  contentMoveQueued_ = true;
  // Queued on the control: dropped with it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        contentMoveQueued_ = false;
        takeContentMove(false);
      },
      Qt::QueuedConnection);
}

void DesktopUIControl::takeContentMove(bool atOnce) {
  if (!contentMoved_) return;
  endPressReleasedElsewhere();
  if (closed_) return;
  // A press's hover stands until its release; a drag takes its step again
  // where the pointer rests.
  if (!atOnce && (pressButton_ != Qt::NoButton || QGuiApplication::mouseButtons() != Qt::NoButton)) {
    takeHeldStep();
    return;
  }
  // The pop-up that took a press's release took the pointer too: the move
  // waits until the pointer is back over the control.
  if (awaitsPointer_ && !hovered()) return;
  awaitsPointer_ = false;
  contentMoved_ = false;
  // A pop-up that is up has the pointer; the control heard its exit.
  if (eventsEnded() || !isVisible() || !hovered() || QApplication::activePopupWidget() || !hearsMoves()) return;
  // Qt hands a disabled widget no moves, but for those the control declared.
  if (enabled_ ? !isEnabled() : !(whileDisabled_ & ControlEvents::MouseMove)) return;
  const std::optional<QPoint> at = PointerWatch::RestsOver(this);
  if (!at) return;
  const QPointF local = mapFromGlobal(QPointF(*at));
  const double x = whole(local.x()), y = whole(local.y());
  if (!ContainsPoint(x, y)) return;
  Barrier::Guard([&] { onPointerRests(x, y); });
}

void DesktopUIControl::takeHeldStep() {
  if (pressButton_ == Qt::NoButton || !pressTaken_) return;
  if (pressTold_ && !(QGuiApplication::mouseButtons() & pressButton_)) return;
  if (eventsEnded() || !isVisible() || !isEnabled() || QApplication::activePopupWidget()) return;
  const std::optional<QPoint> at = PointerWatch::RestsIn(this);
  if (!at) return;
  const QPointF local = mapFromGlobal(QPointF(*at));
  const double x = whole(local.x()), y = whole(local.y());
  takingHeldStep_ = true;
  ++pointerHooks_;
  Barrier::Guard([&] { onPointerRestsHeld(x, y); });
  if (closed_) return;
  takingHeldStep_ = false;
  if (--pointerHooks_ == 0 && reachLost_) checkReach();
}

bool DesktopUIControl::endPressReleasedElsewhere() {
  if (pressButton_ == Qt::NoButton || !pressTold_ || (QGuiApplication::mouseButtons() & pressButton_) ||
      QApplication::activePopupWidget())
    return false;
  returnMove_.reset();
  awaitsPointer_ = !hovered();
  losePress();
  return !closed_;
}

void DesktopUIControl::losePress() {
  const bool taken = pressTaken_;
  const Qt::MouseButton button = pressButton_;
  pressButton_ = Qt::NoButton;
  pressTaken_ = false;
  if (QWidget* part = std::exchange(pressedPart_, nullptr)) {
    Barrier::Guard([&] { endPartPress(part, button); });
    if (closed_) return;
  }
  if (taken && !eventsEnded()) Barrier::Guard([this] { onPressLost(); });
}

// ---- Presses a native part takes itself ----------------------------------------

namespace {
// Qt ends a range's repeat only from inside the range: a member pointer
// named through a class of its own reaches it on any range.
struct RangeRepeat : QAbstractSlider {
  static void end(QAbstractSlider& range) { (range.*(&RangeRepeat::setRepeatAction))(SliderNoAction, 500, 50); }
};
}  // namespace

void DesktopUIControl::watchPartPresses(QWidget* part) {
  if (!part) return;
  pressParts_.emplace_back(part);
  part->installEventFilter(this);
}

void DesktopUIControl::partPressEvent(QWidget* part, QEvent* e) {
  auto* m = static_cast<QMouseEvent*>(e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (eventsEnded()) return;
      // A press of the button held before, or with that button up, comes
      // after that press's release went elsewhere: it has ended.
      if (pressButton_ != Qt::NoButton && (pressButton_ == m->button() || !(m->buttons() & pressButton_))) {
        losePress();
        if (closed_) return;
      }
      // A second button while one is held belongs to the press held.
      if (pressButton_ != Qt::NoButton) return;
      pressButton_ = m->button();
      pressTaken_ = false;  // the part's gesture, not the control's own
      pressTold_ = m->spontaneous();
      pressedPart_ = part;
      return;
    case QEvent::MouseButtonRelease:
      if (pressedPart_ != part || m->button() != pressButton_) return;
      pressButton_ = Qt::NoButton;
      pressedPart_ = nullptr;
      return;
    case QEvent::MouseMove:
      // A plain move on the part after its press's release went elsewhere
      // (a pop-up took it): the press has ended.
      if (pressedPart_ == part && !(m->buttons() & pressButton_)) losePress();
      return;
    default:
      return;
  }
}

void DesktopUIControl::endPartPress(QWidget* part, Qt::MouseButton button) {
  QPointer<QWidget> held(part);
  auto* range = qobject_cast<QAbstractSlider*>(part);
  // A thumb dragged without live scrolling commits its place at the
  // release: the drag is taken back first, so the release changes nothing.
  if (range && range->isSliderDown() && !range->hasTracking()) range->setSliderPosition(range->value());
  // The release the part waits for, off the part and with no button held:
  // it ends its repeat and its pressed look as a user's release does.
  const QPointF off(-1, -1);
  QMouseEvent release(QEvent::MouseButtonRelease, off, part->mapToGlobal(off), button, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(part, &release);
  if (!held || !range) return;
  RangeRepeat::end(*range);
  // Qt may arm the repeat again as the press it is delivering goes on (a
  // slider pages once, from inside the press, and then sets its repeat):
  // ended again on the turn after the handlers running now have returned,
  // unless a new press holds the part by then.
  const QPointer<QAbstractSlider> again(range);
  const QPointer<DesktopUIControl> self(this);
  Barrier::AfterHandlers([again, self] {
    QMetaObject::invokeMethod(
        again,
        [again, self] {
          if (again && !(self && self->pressedPart_ == again)) RangeRepeat::end(*again);
        },
        Qt::QueuedConnection);
  });
}

bool DesktopUIControl::pressPointerGone() const {
  const QWidget* top = window();
  // An application-modal window that is not this control's, nor one it holds.
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != top && !modal->isAncestorOf(this)) return true;
  const QWidget* popup = QApplication::activePopupWidget();
  if (popup && popup != top && !popup->isAncestorOf(this)) return true;
  return pressTold_ && !(QGuiApplication::mouseButtons() & pressButton_);
}

void DesktopUIControl::pressMayHaveEnded() {
  if (endPressReleasedElsewhere()) takeContentMove(true);
}

namespace {
// The controls whose reach a change may have taken, checked together; and
// whether a check is asked for at the end of the handler running now, and
// as a queued call (a handler that waits, a change made outside any).
std::vector<QPointer<DesktopUIControl>>& reachList() {
  static std::vector<QPointer<DesktopUIControl>> list;
  return list;
}
bool reachCheckAfterHandlers = false;
bool reachCheckQueued = false;
}  // namespace

void DesktopUIControl::reachMayBeLost(ReachLoss loss) {
  if (eventsEnded()) return;
  const bool held = pressButton_ != Qt::NoButton;
  const bool putsAway = putsAwayOutOfReach_ && (loss == kDisabled || loss == kHidden);
  if (!held && !putsAway) return;
  reachLost_ |= loss;
  if (!std::exchange(reachListed_, true)) reachList().emplace_back(this);
  // Once the handler making the change has ended: a change it undoes
  // before then (disabled and enabled again) is none.
  if (Barrier::Running() && !std::exchange(reachCheckAfterHandlers, true)) {
    Barrier::AfterHandlers([] {
      reachCheckAfterHandlers = false;
      runReachChecks();
    });
  }
  // A handler that waits (a modal loop) ends late, and a change outside any
  // handler (the window deactivated) is checked at the next turn of the loop.
  if (!std::exchange(reachCheckQueued, true)) {
    QMetaObject::invokeMethod(
        qApp,
        [] {
          reachCheckQueued = false;
          Barrier::Guard([] { runReachChecks(); });
        },
        Qt::QueuedConnection);
  }
}

void DesktopUIControl::runReachChecks() {
  std::vector<QPointer<DesktopUIControl>> due;
  due.swap(reachList());
  for (const QPointer<DesktopUIControl>& control : due) {
    if (!control) continue;
    control->reachListed_ = false;
    control->checkReach();
  }
}

void DesktopUIControl::checkReach() {
  // Made inside the control's own pointer hook: looked at once it returns.
  if (pointerHooks_ > 0) return;
  const uint8_t lost = std::exchange(reachLost_, uint8_t(0));
  if (!lost || eventsEnded()) return;
  const bool disabled = (lost & kDisabled) && !isEnabled();
  const bool hidden = (lost & kHidden) && !isVisible();
  const bool inactive = (lost & kDeactivated) && !isActiveWindow();
  const bool pointerGone = (lost & kPointerLost) && pressButton_ != Qt::NoButton && pressPointerGone();
  if (!disabled && !hidden && !inactive && !pointerGone) return;
  if (pressButton_ != Qt::NoButton) {
    // The press ends here: its release, wherever it comes, is no longer its.
    returnMove_.reset();
    // What took the pointer took it from the control too: a move due waits
    // until the pointer is back over it.
    if (pointerGone) awaitsPointer_ = !hovered();
    losePress();
    if (closed_) return;
  }
  if ((disabled || hidden) && putsAwayOutOfReach_) Barrier::Guard([this] { onOutOfReach(); });
}

bool DesktopUIControl::ContainsPoint(double x, double y) const {
  return x >= 0 && y >= 0 && x < width() && y < height();
}

bool DesktopUIControl::eventsEnded() const {
  if (closed_) return true;
  const DesktopWindow* window = Window();
  return window && window->TearingDown();
}

void DesktopUIControl::pointerCrossed(bool inside) {
  if (inside == pointerInside_) return;
  pointerInside_ = inside;
  // The press landed on the control, so the pointer was over it even where
  // no Enter came before (a press handed to the control itself).
  if (!inside) hovered_ = true;
  raiseCrossing(inside);
}

void DesktopUIControl::raiseCrossing(bool inside) {
  if (hovered_ == inside) return;
  hovered_ = inside;
  if (inside) PointerWatch::Entered(this);
  else PointerWatch::Exited(this);
  if (eventsEnded()) return;
  if (inside) Barrier::Guard([this] { onMouseEnter(); });
  else Barrier::Guard([this] { onMouseExit(); });
  // Back after a pop-up that took a press's release: a move due is taken
  // where the pointer rests, unless a plain move comes first.
  if (!closed_ && inside && std::exchange(awaitsPointer_, false) && contentMoved_) ContentMoved();
}

void DesktopUIControl::crossed(bool inside) {
  if (pressButton_ != Qt::NoButton) return pointerCrossed(inside);
  raiseCrossing(inside);
}

void DesktopUIControl::pointerFound(bool inside) {
  pointerInside_ = inside;
  raiseCrossing(inside);
}

void DesktopUIControl::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  PointerWatch::Enters(this, e->globalPosition().toPoint());
  crossed(true);
}

void DesktopUIControl::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  PointerWatch::Leaves(this);
  crossed(false);
}

void DesktopUIControl::wheelEvent(QWheelEvent* e) {
  // Whole notches (120 eighths of a degree); smooth devices add up.
  wheelRemainder_ += e->angleDelta();
  const int notchesX = wheelRemainder_.x() / 120;
  const int notchesY = wheelRemainder_.y() / 120;
  wheelRemainder_ -= QPoint(notchesX * 120, notchesY * 120);
  if (notchesX == 0 && notchesY == 0) {
    e->accept();
    return;
  }
  const double x = whole(e->position().x()), y = whole(e->position().y());
  // Qt counts turning away from the user as positive; the framework counts
  // scrolling down (and right) as positive.
  const bool handled =
      Barrier::GuardValue(false, [&] { return onMouseWheel(x, y, -notchesX, -notchesY); });
  if (handled) e->accept();
  else e->ignore();
}

// ---------------------------------------------------------------------------
// 7. Keys, focus and the contextual menu
// ---------------------------------------------------------------------------

namespace {
// The input a closed control no longer takes.
bool endsWithClose(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}
}  // namespace

bool DesktopUIControl::event(QEvent* e) {
  // A closed control is freed only once no wait runs over it, and Qt may
  // still hand it the rest of a gesture (the release of a press whose menu
  // saw its window close): it acts on none.
  if (closed_ && endsWithClose(e->type())) {
    e->accept();
    return true;
  }
  // Distances kept for another parent mean nothing here.
  if (e->type() == QEvent::ParentChange) lockGaps_ = {};
  switch (e->type()) {
    case QEvent::Show:
      // The window it paints in, from now on, whichever window that is.
      watchRepaintsOf(window());
      PointerWatch::LaidOut(this);
      break;
    case QEvent::Move:
    case QEvent::Resize:
      PointerWatch::LaidOut(this);
      break;
    case QEvent::Hide:
      PointerWatch::LaidOut(this);
      reachMayBeLost(kHidden);
      break;
    case QEvent::EnabledChange:
      // Sent to this control and to every control below whose state it
      // changes.
      if (!isEnabled()) reachMayBeLost(kDisabled);
      break;
    case QEvent::WindowDeactivate:
      reachMayBeLost(kDeactivated);
      break;
    case QEvent::Leave:
      // Qt holds a pressed control's leave back until the release: one that
      // comes while the button is held is the window losing the pointer (a
      // modal window shown over it, a pop-up taking it).
      if (pressButton_ != Qt::NoButton) reachMayBeLost(kPointerLost);
      break;
    default:
      break;
  }
  // Qt hands a disabled widget no moves and no wheel (QWidget::event drops
  // them); a control that declared them gets them here first.
  if (!enabled_) {
    // Only plain moves: a disabled control holds no press, so never a drag.
    auto* move = e->type() == QEvent::MouseMove ? static_cast<QMouseEvent*>(e) : nullptr;
    if (move && move->buttons() == Qt::NoButton && (whileDisabled_ & ControlEvents::MouseMove)) {
      mouseMoveEvent(move);
      return true;
    }
    if (e->type() == QEvent::Wheel && (whileDisabled_ & ControlEvents::MouseWheel)) {
      wheelEvent(static_cast<QWheelEvent*>(e));
      return true;
    }
  }
  if (e->type() == QEvent::ShortcutOverride && !hosted_ && enabled_) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() & Qt::ControlModifier) {
      const Keyboard::EventModifiers modifiers(*key);
      const QString text = Keyboard::KeyText(*key);
      if (!text.isEmpty() && Barrier::GuardValue(false, [&] { return takesControlKey(text); })) {
        // The press then comes as a key press, and no shortcut runs.
        e->accept();
        return true;
      }
    }
  }
  if (e->type() == QEvent::KeyPress && allowTabs_) {
    auto* key = static_cast<QKeyEvent*>(e);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // Tab goes to KeyDown instead of moving the focus.
      keyPressEvent(key);
      return true;
    }
  }
  // A pop-up that the press or its context menu ran to its close (a menu's
  // loop) may have taken the press's release: the press ends there.
  if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick &&
      e->type() != QEvent::ContextMenu)
    return QWidget::event(e);
  const bool result = QWidget::event(e);
  if (!closed_) pressMayHaveEnded();
  return result;
}

void DesktopUIControl::keyPressEvent(QKeyEvent* e) {
  // The focus of a hosting control is its hosted widget, so a key arriving
  // here comes from there and was offered to KeyDown already (see
  // eventFilter): it only passes on to the parent.
  if (hosted_) {
    e->ignore();
    return;
  }
  const Keyboard::EventModifiers modifiers(*e);
  const QString key = Keyboard::KeyText(*e);
  if (key.isEmpty()) {
    e->ignore();
    return;
  }
  keyPresses_.Pressed(*e);
  const bool handled = offerKey(key);
  if (handled) {
    TakenPresses::Taken(*e, this);
    e->accept();
  } else {
    e->ignore();
  }
}

void DesktopUIControl::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
  const QString name = itemName.toLower();
  for (auto& entry : menuHandlers_) {
    if (entry.first == name) {
      entry.second = std::move(handler);
      return;
    }
  }
  menuHandlers_.emplace_back(name, std::move(handler));
}

bool DesktopUIControl::HandleMenuCommand(const QString& itemName) {
  const QString name = itemName.toLower();
  for (const auto& entry : menuHandlers_) {
    // A copy: the handler may replace itself while it runs.
    if (entry.first == name) {
      const std::function<bool()> handler = entry.second;
      return handler && handler();
    }
  }
  return false;
}

bool DesktopUIControl::HasMenuHandler(const QString& itemName) const {
  const QString name = itemName.toLower();
  for (const auto& entry : menuHandlers_)
    if (entry.first == name && entry.second) return true;
  return false;
}

uint64_t DesktopUIControl::AddKeyFilter(KeyFilter filter) {
  keyFilters_.push_back(std::make_shared<KeyFilterEntry>(KeyFilterEntry{++lastKeyFilter_, std::move(filter)}));
  return lastKeyFilter_;
}

void DesktopUIControl::RemoveKeyFilter(uint64_t token) {
  for (auto it = keyFilters_.begin(); it != keyFilters_.end(); ++it) {
    if ((*it)->token == token) {
      (*it)->removed = true;
      keyFilters_.erase(it);
      return;
    }
  }
}

bool DesktopUIControl::offerKey(const QString& key) {
  if (!keyFilters_.empty()) {
    // A snapshot: a filter may add or remove filters while it runs.
    const auto filters = keyFilters_;
    for (const auto& f : filters) {
      if (f->removed || !f->filter) continue;
      if (Barrier::GuardValue(false, [&] { return f->filter(key); })) return true;
      // A filter that closed the control ends the key: no later filter and
      // no KeyDown sees it.
      if (eventsEnded()) return true;
    }
  }
  return Barrier::GuardValue(false, [&] { return onKeyDown(key); });
}

void DesktopUIControl::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat() || hosted_) {
    e->ignore();
    return;
  }
  const QString key = Keyboard::KeyText(*e);
  // A release whose press went elsewhere (a message box the press closed,
  // a control the press moved the focus from) passes on untouched.
  if (key.isEmpty() || !keyPresses_.Released(*e)) {
    e->ignore();
    return;
  }
  const Keyboard::EventModifiers modifiers(*e);
  Barrier::Guard([&] { onKeyUp(key); });
  if (TakenPresses::TakenAbove(*e, this)) e->ignore();
  else e->accept();
}

void DesktopUIControl::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (eventsEnded() || focusOnLoan(*e)) return;
  Barrier::Guard([this] { onFocusReceived(); });
}

void DesktopUIControl::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  if (eventsEnded() || focusOnLoan(*e)) return;
  Barrier::Guard([this] { onFocusLost(); });
}

namespace {
bool inPopUp(const QWidget* w) { return w && w->window()->windowType() == Qt::Popup; }
}  // namespace

bool DesktopUIControl::focusOnLoan(const QFocusEvent& e) {
  if (!keepsFocusThroughPopUps_) return false;
  if (e.type() == QEvent::FocusOut) {
    // Qt leaves the focus widget as it is when the pop-up opens, or moves
    // it into the pop-up (a menu driven by keys). The menu bar reached by
    // the keys (Alt alone, a menu's Alt+letter, Escape out of one of its
    // menus) takes the focus itself, and gives it back when it is left. Any
    // other loss has moved the focus elsewhere already.
    const QWidget* now = QApplication::focusWidget();
    const bool toPopUp = e.reason() == Qt::PopupFocusReason && (hasFocus() || inPopUp(now));
    const bool toMenuBar = e.reason() == Qt::MenuBarFocusReason && qobject_cast<const QMenuBar*>(now);
    focusLent_ = toPopUp || toMenuBar;
    if (toMenuBar) watchMenuBarLoan(const_cast<QWidget*>(now));
    return focusLent_;
  }
  // The first gain after a loan is the pop-up or the bar giving the keys back.
  endLoanWatch();
  return std::exchange(focusLent_, false);
}

void DesktopUIControl::watchMenuBarLoan(QWidget* bar) {
  // The bar gives the keys back only to a control it still holds them
  // for: when a click or the window's deactivation takes them from the bar,
  // the control hears nothing, so the loss is told here. It is told as the
  // bar loses the focus, before the control that takes it hears of its
  // gain; Qt reports the change itself only after that.
  if (bar && !loanBar_) {
    loanBar_ = bar;
    bar->installEventFilter(this);
  }
  if (loanWatch_) return;
  loanWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { loanGoesOn(now); });
}

void DesktopUIControl::loanGoesOn(const QWidget* now) {
  if (!focusLent_) {
    endLoanWatch();
    return;
  }
  // Still with the bar or its menus, or coming back here (the gain that
  // follows ends the loan without a word).
  if (now && (qobject_cast<const QMenuBar*>(now) || inPopUp(now))) return;
  if (now && (now == this || isAncestorOf(now))) return;
  endLoanWatch();
  focusLent_ = false;
  if (!eventsEnded()) Barrier::Guard([this] { onFocusLost(); });
}

void DesktopUIControl::endLoanWatch() {
  if (loanWatch_) disconnect(std::exchange(loanWatch_, {}));
  if (QWidget* bar = std::exchange(loanBar_, nullptr)) bar->removeEventFilter(this);
}

bool DesktopUIControl::eventFilter(QObject* watched, QEvent* e) {
  if (loanBar_ && watched == loanBar_) {
    if (e->type() == QEvent::FocusOut) loanGoesOn(QApplication::focusWidget());
    return false;
  }
  if (!pressParts_.empty() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
                               e->type() == QEvent::MouseButtonRelease ||
                               (e->type() == QEvent::MouseMove && pressedPart_))) {
    for (const QPointer<QWidget>& part : pressParts_)
      if (part == watched) {
        partPressEvent(part, e);
        break;
      }
    // Closed by what the press's loss raised: the part acts on it no more.
    if (closed_) return true;
  }
  if (watched != hosted_) return QWidget::eventFilter(watched, e);
  if (eventsEnded()) return false;
  switch (e->type()) {
    case QEvent::KeyPress: {
      const Keyboard::EventModifiers modifiers(*static_cast<QKeyEvent*>(e));
      const QString key = Keyboard::KeyText(*static_cast<QKeyEvent*>(e));
      if (key.isEmpty()) break;
      keyPresses_.Pressed(*static_cast<QKeyEvent*>(e));
      // True takes the key away from the native widget; so does a close
      // during KeyDown (the closed control's editor types nothing more).
      return offerKey(key) || eventsEnded();
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      const Keyboard::EventModifiers modifiers(*k);
      const QString key = Keyboard::KeyText(*k);
      if (!k->isAutoRepeat() && !key.isEmpty() && keyPresses_.Released(*k)) Barrier::Guard([&] { onKeyUp(key); });
      // Taken further up: the widget (a line editor takes every release)
      // must not stop it on its way there.
      if (!k->isAutoRepeat() && TakenPresses::TakenAbove(*k, this)) {
        k->ignore();
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      if (!focusOnLoan(*static_cast<QFocusEvent*>(e))) Barrier::Guard([this] { onFocusReceived(); });
      break;
    case QEvent::FocusOut:
      if (!focusOnLoan(*static_cast<QFocusEvent*>(e))) Barrier::Guard([this] { onFocusLost(); });
      break;
    default:
      break;
  }
  return false;
}

void DesktopUIControl::contextMenuEvent(QContextMenuEvent* e) {
  Ref<DesktopMenuItem> base = New<DesktopMenuItem>();
  double x = e->pos().x(), y = e->pos().y();
  QPoint global = e->globalPos();
  const bool fromKeyboard = e->reason() == QContextMenuEvent::Keyboard;
  if (fromKeyboard) {
    const std::optional<Point> item = Barrier::GuardValue(std::optional<Point>(), [&] { return keyboardMenuPoint(); });
    if (item) {
      x = item->X;
      y = item->Y;
      // The menu opens on the control, where the item is scrolled out of it.
      const double w = std::max(0, width() - 1), h = std::max(0, height() - 1);
      global = mapToGlobal(QPointF(std::clamp(x, 0.0, w), std::clamp(y, 0.0, h))).toPoint();
    }
  }
  const bool wasKeyboard = std::exchange(keyboardMenu, fromKeyboard);
  // The handler may ask its user while the window closes: no menu then.
  const bool offered = Barrier::GuardValue(false, [&] { return onConstructContextualMenu(*base, x, y); });
  keyboardMenu = wasKeyboard;
  if (fw::Closed(this)) {
    e->accept();
    return;
  }
  if (!offered || base->Count() == 0) {
    e->ignore();
    return;
  }
  e->accept();
  Ref<DesktopMenuItem> chosen;
  Barrier::Guard([&] { chosen = base->PopUpOver(this, global.x(), global.y()); });
  if (fw::Closed(this)) return;
  if (chosen) Barrier::Guard([&] { onContextualMenuItemSelected(*chosen); });
}

}  // namespace fw

namespace fw {

bool DesktopUIControl::ReadProperty(const QString&, Variant&) const { return false; }
bool DesktopUIControl::AssignProperty(const QString&, const Variant&) { return false; }

}  // namespace fw
