#include "framework/ui/FocusReturn.h"

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

// Sees every object of the process, some from libraries built without type
// information (Qt WebEngine), which the sanitizer's type check cannot read.
#define KESTOVA_ANY_WIDGET __attribute__((no_sanitize("vptr")))

namespace fw {

namespace {

bool within(const QWidget* w, const QWidget* holder) { return w && (w == holder || holder->isAncestorOf(w)); }

// Follows, for every window of the application, how the focus came to each
// widget that took it (newest last), and the control last pressed since the
// focus last moved. The focus of a widget that hides or is disabled goes by
// them.
class FocusFollower : public QObject {
 public:
  KESTOVA_ANY_WIDGET void disabling(QWidget* control) {
    QWidget* window = control->window();
    if (!ours(window)) return;
    QWidget* focus = window->focusWidget();
    if (!within(focus, control)) return;
    leave(control, window, focus);
    disabled_ = {control, focus, window};
  }

  KESTOVA_ANY_WIDGET void enabled(QWidget* control) {
    // Another control enabled meanwhile leaves the disabled one's claim.
    if (!disabled_.control || disabled_.control != control) return;
    Disabled was = std::exchange(disabled_, Disabled{});
    if (!was.focus || !within(was.focus, control)) return;
    if (!FocusReturn::CanTakeFocus(was.focus) || was.focus->window() != was.window) return;
    give(was.focus);
  }

 protected:
  KESTOVA_ANY_WIDGET bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        pressedOn(w, *static_cast<QMouseEvent*>(event));
        break;
      case QEvent::KeyPress:
        worked(w->window());
        break;
      case QEvent::FocusIn:
        if (w == QApplication::focusWidget()) held(w, static_cast<QFocusEvent*>(event)->reason());
        break;
      case QEvent::FocusOut:
        if (!QApplication::focusWidget()) lost(w, static_cast<QFocusEvent*>(event)->reason());
        break;
      case QEvent::Hide:
        if (!event->spontaneous()) hiding(w);
        break;
      case QEvent::WindowActivate:
        // Told before Qt hands the activated window's focus widget the focus.
        if (w->isWindow()) activating(w);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // How a widget came to hold the focus.
  struct Taking {
    QPointer<QWidget> widget, window;
    bool byUser = false;
    // The focus left the window's controls (widget none).
    bool nowhere = false;
    // For a take without the user: the place it took the focus from (none
    // when that place was no control).
    QPointer<QWidget> from;
  };
  // The newest press since the focus last moved in a window.
  struct Press {
    QPointer<QWidget> window, control;  // control: none for a background
    bool made = false;
  };
  // A control disabled while it held the focus, and the widget that had it.
  struct Disabled {
    QPointer<QWidget> control, focus, window;
  };

  static constexpr size_t kTakings = 32;

  static bool ours(const QWidget* window) { return dynamic_cast<const DesktopWindow*>(window) != nullptr; }

  static bool borrowsKeys(const QWidget* w) {
    // The menu bar and a pop-up only borrow the keys: the control they give
    // them back to is the one the user works in.
    return qobject_cast<const QMenuBar*>(w) || w->window()->windowType() == Qt::Popup;
  }

  static bool byUser(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
  }

  const Taking* newestIn(const QWidget* window) const {
    for (auto it = takings_.rbegin(); it != takings_.rend(); ++it)
      if (it->window == window && (it->nowhere || it->widget)) return &*it;
    return nullptr;
  }

  void worked(const QWidget* window) {
    if (disabled_.window == window) disabled_ = Disabled{};
  }

  KESTOVA_ANY_WIDGET void held(QWidget* now, Qt::FocusReason reason) {
    // A window holding its own focus holds no control (activating).
    if (borrowsKeys(now) || now->isWindow()) return;
    QWidget* window = now->window();
    if (ours(window)) noteHadControl(window);
    const Taking* newest = newestIn(window);
    Taking t;
    t.widget = now;
    t.window = window;
    t.byUser = byUser(reason);
    if (returning_) {
      // A place given the focus back stands as it came to it before.
      for (auto it = takings_.rbegin(); it != takings_.rend(); ++it)
        if (it->widget == now) {
          t.byUser = it->byUser;
          t.from = it->from;
          break;
        }
      if (!t.from) t.byUser = true;
    } else if (!t.byUser) {
      // Back from a pop-up or the menu bar, or with its window: no new take.
      if (newest && !newest->nowhere && newest->widget == now) return;
      // A press since the focus last moved is the newest place, even a press
      // on no control; else the widget that had the focus.
      if (press_.made && press_.window == window) t.from = press_.control;
      else if (newest && !newest->nowhere) t.from = newest->widget;
    }
    if (t.byUser && !returning_) worked(window);
    if (press_.window == window) press_ = Press{};
    note(std::move(t));
  }

  // The focus left the window's controls: what takes it next took it from
  // no control.
  void lost(QWidget* w, Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
      return;
    if (borrowsKeys(w)) return;
    Taking t;
    t.window = w->window();
    t.nowhere = true;
    note(std::move(t));
  }

  void note(Taking t) {
    if (takings_.size() >= kTakings) takings_.pop_front();
    takings_.push_back(std::move(t));
  }

  KESTOVA_ANY_WIDGET void pressedOn(QWidget* w, const QMouseEvent& press) {
    // A press no widget took goes on to the parents: the first receiver,
    // under the pointer, is the one pressed.
    if (pressed_ && press.timestamp() == pressStamp_ && w->isAncestorOf(pressed_)) return;
    pressed_ = w;
    pressStamp_ = press.timestamp();
    if (borrowsKeys(w)) return;
    QWidget* window = w->window();
    worked(window);
    press_ = Press{window, nullptr, true};
    // A press inside the focused widget leaves the user where they are (a
    // window holding its own focus holds no control).
    if (QWidget* focus = window->focusWidget(); focus && focus != window && within(w, focus)) {
      press_.made = false;
      return;
    }
    // Only a control is a place: the pressed widget or the control it is a
    // part of, which may take no focus itself (an owner of an editor, a
    // header); the background of the window or of a holder (a container, a
    // group box, a page) is none.
    for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget()) {
      if (FocusReturn::CanTakeFocus(c)) {
        press_.control = c;
        return;
      }
      if (auto* control = dynamic_cast<DesktopUIControl*>(c)) {
        if (!holdsControls(control)) press_.control = c;
        return;
      }
    }
  }

  static bool holdsControls(const DesktopUIControl* c) {
    return dynamic_cast<const DesktopContainer*>(c) || dynamic_cast<const DesktopGroupBox*>(c) ||
           dynamic_cast<const DesktopPagePanel*>(c);
  }

  static bool takes(const QWidget* w, const QWidget* gone, const QWidget* window) {
    return w && w->window() == window && !within(w, gone) && FocusReturn::CanTakeFocus(w);
  }

  // Where the focus goes as gone (holding it) hides or is disabled.
  KESTOVA_ANY_WIDGET QWidget* placeFor(const QWidget* gone, const QWidget* window) const {
    // What took the focus without the user gives it back: the take that
    // brought the focus into gone decides.
    const Taking* entry = nullptr;
    for (auto it = takings_.rbegin(); it != takings_.rend(); ++it) {
      if (it->window != window || (!it->nowhere && !it->widget)) continue;
      if (it->nowhere || !within(it->widget, gone)) break;
      entry = &*it;
    }
    if (entry && !entry->byUser && takes(entry->from, gone, window)) return entry->from;
    // The control pressed since the focus came.
    if (press_.made && press_.window == window && takes(press_.control, gone, window)) return press_.control;
    // The nearest control around.
    for (QWidget* a = gone->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
      if (takes(a, gone, window)) return a;
    return nullptr;
  }

  void give(QWidget* place) {
    returning_ = true;
    place->setFocus(Qt::OtherFocusReason);
    returning_ = false;
  }

  KESTOVA_ANY_WIDGET void leave(QWidget* gone, QWidget* window, QWidget* focus) {
    if (QWidget* place = placeFor(gone, window)) give(place);
    else focus->clearFocus();
  }

  void noteHadControl(QWidget* window) {
    if (std::find(hadControl_.begin(), hadControl_.end(), window) != hadControl_.end()) return;
    hadControl_.erase(std::remove(hadControl_.begin(), hadControl_.end(), nullptr), hadControl_.end());
    hadControl_.emplace_back(window);
  }

  // A window activated without a focus widget would have Qt give the focus
  // to the first control of its chain, as if the user had tabbed there. A
  // window left with no control focused (by this rule or by any code that
  // cleared it, while active or not) keeps none: it holds the focus itself,
  // which Qt then gives back at every activation, and the keys reach the
  // window as they do with no focus widget, until a click or Tab moves the
  // focus to a control. A window never focused yet takes Qt's first control.
  KESTOVA_ANY_WIDGET void activating(QWidget* window) {
    if (!ours(window)) return;
    if (QWidget* focus = window->focusWidget(); focus && focus->isVisible()) return;
    if (std::find(hadControl_.begin(), hadControl_.end(), window) == hadControl_.end()) return;
    window->setFocus(Qt::ActiveWindowFocusReason);
  }

  KESTOVA_ANY_WIDGET void hiding(QWidget* hidden) {
    // A window's own hide keeps its focus widget for its next showing; so
    // do the widgets within a widget that hides (told after it).
    if (hidden->isWindow() || !hidden->parentWidget() || !hidden->parentWidget()->isVisible()) return;
    QWidget* window = hidden->window();
    if (!ours(window)) return;
    QWidget* focus = window->focusWidget();
    if (within(focus, hidden)) leave(hidden, window, focus);
  }

  std::deque<Taking> takings_;
  // The windows in which a control has held the focus.
  std::vector<QPointer<QWidget>> hadControl_;
  Press press_;
  Disabled disabled_;
  bool returning_ = false;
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

KESTOVA_ANY_WIDGET bool FocusReturn::CanTakeFocus(const QWidget* widget) {
  if (!widget) return false;
  const QWidget* window = widget->window();
  const auto shown = [window](const QWidget* w) {
    return w->isEnabled() && (w == window ? w->isVisible() : w->isVisibleTo(window));
  };
  if (!shown(widget)) return false;
  const QWidget* taker = widget;
  while (taker->focusProxy()) taker = taker->focusProxy();
  if (taker != widget && !shown(taker)) return false;
  // A drawn control without a tab stop has no focus policy, yet takes the
  // focus when given it.
  if (const auto* control = dynamic_cast<const DesktopUIControl*>(widget)) return control->AllowFocus();
  return taker->focusPolicy() != Qt::NoFocus;
}

void FocusReturn::Disabling(QWidget* control) {
  if (control && follower()) follower()->disabling(control);
}

void FocusReturn::Enabled(QWidget* control) {
  if (control && follower()) follower()->enabled(control);
}

}  // namespace fw
