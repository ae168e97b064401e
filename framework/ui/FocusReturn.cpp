#include "framework/ui/FocusReturn.h"

#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fw {

namespace {

// Follows, for every window of the application, which widgets held the
// focus (newest last) and the press being handled, and sends the focus of a
// widget that hides where the user was working.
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
      case QEvent::MouseButtonRelease:
        if (pressOpen_) releasing();
        break;
      case QEvent::KeyPress:
        pressOpen_ = false;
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
  static constexpr size_t kHolders = 32;

  void held(QWidget* now) {
    // The menu bar and a pop-up only borrow the keys: the control they give
    // them back to is the one the user works in.
    if (!now || qobject_cast<QMenuBar*>(now) || now->window()->windowType() == Qt::Popup) return;
    // Taken while a press is handled (an editor a double click opens): the
    // focus came from the control pressed, even one that takes none itself.
    if (pressOpen_ && pressed_ && pressed_ != now && pressed_->window() == now->window() &&
        !now->isAncestorOf(pressed_))
      push(pressed_);
    push(now);
  }

  void push(QWidget* w) {
    holders_.erase(std::remove_if(holders_.begin(), holders_.end(),
                                  [w](const QPointer<QWidget>& h) { return !h || h == w; }),
                   holders_.end());
    if (holders_.size() >= kHolders) holders_.erase(holders_.begin());
    holders_.emplace_back(w);
  }

  void pressedOn(QWidget* w, const QMouseEvent& press) {
    // A press no widget took goes on to the parents: the first receiver,
    // under the pointer, is the one pressed.
    if (pressOpen_ && pressed_ && press.timestamp() == pressStamp_ && w->isAncestorOf(pressed_)) return;
    pressed_ = w;
    pressStamp_ = press.timestamp();
    pressOpen_ = true;
    ++pressSerial_;
  }

  // The press ends once its release has been handled: what its handlers
  // hide, they hide for the control pressed.
  void releasing() {
    const uint64_t serial = pressSerial_;
    QMetaObject::invokeMethod(
        this, [this, serial] { if (serial == pressSerial_) pressOpen_ = false; }, Qt::QueuedConnection);
  }

  static bool canTake(const QWidget* w, const QWidget* window) {
    if (!w || w->window() != window || !w->isVisible() || !w->isEnabled()) return false;
    const QWidget* taker = w;
    while (taker->focusProxy()) taker = taker->focusProxy();
    return taker->isVisible() && taker->isEnabled() && taker->focusPolicy() != Qt::NoFocus;
  }

  // The pressed widget, or the control it is a part of (a tab panel's tab
  // strip), when either can take the focus.
  static QWidget* pressTaker(QWidget* pressed, const QWidget* window) {
    for (QWidget* w = pressed; w && w != window; w = w->parentWidget()) {
      if (canTake(w, window)) return w;
      if (dynamic_cast<DesktopUIControl*>(w)) break;
    }
    return nullptr;
  }

  QWidget* placeFor(const QWidget* hidden, const QWidget* window) const {
    const auto within = [hidden](const QWidget* w) { return w == hidden || hidden->isAncestorOf(w); };
    if (pressOpen_ && pressed_ && pressed_->window() == window && !within(pressed_))
      return pressTaker(pressed_, window);
    for (auto it = holders_.rbegin(); it != holders_.rend(); ++it) {
      const QWidget* h = *it;
      if (!h || h->window() != window || within(h)) continue;
      return canTake(h, window) ? const_cast<QWidget*>(h) : nullptr;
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

  std::vector<QPointer<QWidget>> holders_;
  QPointer<QWidget> pressed_;
  quint64 pressStamp_ = 0;
  uint64_t pressSerial_ = 0;
  bool pressOpen_ = false;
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
