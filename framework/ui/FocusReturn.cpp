#include "framework/ui/FocusReturn.h"

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace fw {

namespace {

// Follows, for every window of the application, the places the user worked
// in (newest last): each widget that took the focus, and each control
// pressed outside the focus widget. The focus of a widget that hides goes to
// the newest place outside it.
class FocusFollower : public QObject {
 public:
  FocusFollower() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { held(now); });
  }

 protected:
  // Sees every object of the process, some from libraries built without type
  // information (Qt WebEngine), which the sanitizer's type check cannot read.
  __attribute__((no_sanitize("vptr"))) bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType()) pressedOn(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
        break;
      case QEvent::Hide:
        if (watched->isWidgetType() && !event->spontaneous()) hiding(static_cast<QWidget*>(watched));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static constexpr size_t kPlaces = 32;

  static bool borrowsKeys(const QWidget* w) {
    // The menu bar and a pop-up only borrow the keys: the control they give
    // them back to is the one the user works in.
    return qobject_cast<const QMenuBar*>(w) || w->window()->windowType() == Qt::Popup;
  }

  void held(QWidget* now) {
    if (now && !borrowsKeys(now)) push(now);
  }

  void pressedOn(QWidget* w, const QMouseEvent& press) {
    // A press no widget took goes on to the parents: the first receiver,
    // under the pointer, is the one pressed.
    if (pressed_ && press.timestamp() == pressStamp_ && w->isAncestorOf(pressed_)) return;
    pressed_ = w;
    pressStamp_ = press.timestamp();
    if (borrowsKeys(w)) return;
    // Pressing the focused widget, or a control around it, leaves the user
    // where they are; a click that gave the focus is a place already.
    const QWidget* focus = w->window()->focusWidget();
    if (focus && (focus == w || w->isAncestorOf(focus))) return;
    // Only a control is a place: the pressed widget or the control it is a
    // part of, which may take no focus itself (an owner of an editor, a
    // header); the background of the window or of a holder (a container, a
    // group box, a page) is none.
    for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget()) {
      if (canTake(c, c->window())) {
        push(c);
        return;
      }
      if (auto* control = dynamic_cast<DesktopUIControl*>(c)) {
        if (!holdsControls(control)) push(c);
        return;
      }
    }
  }

  static bool holdsControls(const DesktopUIControl* c) {
    return dynamic_cast<const DesktopContainer*>(c) || dynamic_cast<const DesktopGroupBox*>(c) ||
           dynamic_cast<const DesktopPagePanel*>(c);
  }

  void push(QWidget* w) {
    places_.erase(std::remove_if(places_.begin(), places_.end(),
                                 [w](const QPointer<QWidget>& h) { return !h || h == w; }),
                  places_.end());
    if (places_.size() >= kPlaces) places_.erase(places_.begin());
    places_.emplace_back(w);
  }

  static bool canTake(const QWidget* w, const QWidget* window) {
    if (!w || w->window() != window || !w->isVisible() || !w->isEnabled()) return false;
    const QWidget* taker = w;
    while (taker->focusProxy()) taker = taker->focusProxy();
    return taker->isVisible() && taker->isEnabled() && taker->focusPolicy() != Qt::NoFocus;
  }

  // The newest place outside what hides, when it can take the focus.
  QWidget* placeFor(const QWidget* hidden, const QWidget* window) const {
    for (auto it = places_.rbegin(); it != places_.rend(); ++it) {
      QWidget* p = *it;
      if (!p || p->window() != window || p == hidden || hidden->isAncestorOf(p)) continue;
      return canTake(p, window) ? p : nullptr;
    }
    return nullptr;
  }

  void hiding(QWidget* hidden) {
    // A window's own hide keeps its focus widget for its next showing; so
    // do the widgets within a widget that hides (told after it).
    if (hidden->isWindow() || !hidden->parentWidget() || !hidden->parentWidget()->isVisible()) return;
    QWidget* window = hidden->window();
    if (!dynamic_cast<DesktopWindow*>(window)) return;
    QWidget* focus = window->focusWidget();
    if (!focus || (focus != hidden && !hidden->isAncestorOf(focus))) return;
    if (QWidget* place = placeFor(hidden, window)) place->setFocus(Qt::OtherFocusReason);
    else focus->clearFocus();
  }

  std::vector<QPointer<QWidget>> places_;
  QPointer<QWidget> pressed_;
  quint64 pressStamp_ = 0;
};

QPointer<FocusFollower>& follower() {
  static QPointer<FocusFollower> f;
  return f;
}

}  // namespace

void FocusReturn::StartTracking() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || follower()) return;
  auto* f = new FocusFollower;
  f->setParent(app);
  app->installEventFilter(f);
  follower() = f;
}

}  // namespace fw
