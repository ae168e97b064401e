#include "framework/ui/PointerWatch.h"

#include "framework/ui/DesktopUIControl.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

namespace fw {

class PointerWatch::Watch final : public QObject {
 public:
  static Watch& instance() {
    static Watch* watch = new Watch;  // lives as long as the application
    return *watch;
  }

  void entered(DesktopUIControl* control) {
    forget(over_, control);
    forget(taken_, control);
    over_.emplace_back(control);
    watch(control->window(), std::nullopt);
  }
  // The watch starts listening to a window in the middle of the event that
  // brings its first crossing, which it so does not see: where the pointer
  // is comes from the crossing itself.
  void enters(DesktopUIControl* control, QPoint global) { watch(control->window(), global); }
  // Qt's word that the pointer left the control is newer than a place it
  // was seen at over the control: none is known until the next event.
  void leaves(DesktopUIControl* control) {
    QWidget* top = control->window();
    Window* window = top ? windowOf(top->windowHandle()) : nullptr;
    // Most leaves follow a move already seen off the control: a place
    // outside its own rectangle cannot be over it, and spares the walk of
    // the window's widgets (it grows with the siblings).
    if (!window || !window->at || !control->rect().contains(control->mapFromGlobal(*window->at))) return;
    if (under(control, top->childAt(top->mapFromGlobal(*window->at)))) window->at.reset();
  }
  void exited(DesktopUIControl* control) { forget(over_, control); }
  void gone(DesktopUIControl* control) {
    forget(over_, control);
    forget(taken_, control);
  }
  void laidOut(const DesktopUIControl* control) {
    if (retaking_ || std::none_of(windows_.begin(), windows_.end(), [](const Window& w) { return w.at.has_value(); }))
      return;
    QWidget* top = control->window();
    if (Window* window = top ? windowOf(top->windowHandle()) : nullptr) retakeLater(*window, top);
  }

  std::optional<QPoint> restsOver(const DesktopUIControl* control) {
    QWidget* top = control->window();
    Window* window = top ? windowOf(top->windowHandle()) : nullptr;
    if (!window || !window->at || !top->isVisible()) return std::nullopt;
    const QPoint global = *window->at;
    if (!control->rect().contains(control->mapFromGlobal(global))) return std::nullopt;
    // A move there would go to the innermost widget under it, and on from a
    // decoration that does not hear it.
    for (const QWidget* w = top->childAt(top->mapFromGlobal(global)); w; w = w->parentWidget()) {
      if (w == control) return global;
      const DesktopUIControl* c = controlOf(const_cast<QWidget*>(w));
      if (!c || c->hearsMoves()) return std::nullopt;
    }
    return std::nullopt;
  }

  std::optional<QPoint> restsIn(const DesktopUIControl* control) {
    QWidget* top = control->window();
    Window* window = top ? windowOf(top->windowHandle()) : nullptr;
    if (!window || !top->isVisible()) return std::nullopt;
    return window->at;
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Enter:
        if (auto* enter = dynamic_cast<QEnterEvent*>(e)) restsAt(watched, enter->globalPosition().toPoint());
        break;
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        restsAt(watched, static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        break;
      case QEvent::Leave:
        if (Window* window = windowOf(watched)) window->at.reset();
        break;
      case QEvent::Move:
        // The window moved (by the desktop or by the program) under a
        // pointer that rests: what lies under it changed as when a
        // control moves.
        if (Window* window = windowOf(watched)) retakeLater(*window, window->top);
        break;
      default:
        break;
    }
    if (e->type() == QEvent::Leave) windowLeft(watched);
    else if (e->type() == QEvent::MouseMove)
      movedIn(watched, *static_cast<QMouseEvent*>(e));
    return false;
  }

 private:
  using Controls = std::vector<QPointer<DesktopUIControl>>;

  // A watched window, with its widget: where the pointer rests in it (the
  // place of the last event there that had one, none once the pointer left
  // the window), and whether its crossings are to be taken again from there.
  struct Window {
    QPointer<QWindow> handle;
    QPointer<QWidget> top;
    std::optional<QPoint> at;
    bool pending = false;
  };

  static void forget(Controls& list, DesktopUIControl* control) {
    std::erase_if(list, [control](const QPointer<DesktopUIControl>& c) { return !c || c == control; });
  }
  static bool inWindow(const DesktopUIControl* c, const QObject* window) {
    return c && c->window() && c->window()->windowHandle() == window;
  }
  static bool under(const DesktopUIControl* c, const QWidget* at) {
    return c->isVisible() && at && (at == c || c->isAncestorOf(at));
  }
  static DesktopUIControl* controlOf(QWidget* w) { return dynamic_cast<DesktopUIControl*>(w); }

  Window* windowOf(const QObject* handle) {
    for (Window& w : windows_)
      if (handle && w.handle == handle) return &w;
    return nullptr;
  }
  void restsAt(QObject* handle, QPoint global) {
    if (Window* window = windowOf(handle)) window->at = global;
  }
  // Listens to the window of top from now on; at: where the pointer rests
  // in it, when known.
  void watch(QWidget* top, std::optional<QPoint> at) {
    QWindow* handle = top ? top->windowHandle() : nullptr;
    if (!handle || windowOf(handle)) return;
    std::erase_if(windows_, [](const Window& w) { return !w.handle; });
    windows_.push_back({handle, top, at, false});
    handle->installEventFilter(this);
  }
  // The crossings of the window taken again once the change under way is
  // done: once for all the changes of a pass, and none raised by crossings
  // taken again.
  void retakeLater(Window& window, QWidget* top) {
    if (retaking_ || !top || !window.at || window.pending) return;
    window.pending = true;
    QMetaObject::invokeMethod(this, [this, top = QPointer<QWidget>(top)] { retake(top); }, Qt::QueuedConnection);
  }

  void windowLeft(QObject* window) {
    Controls left;
    for (auto it = over_.rbegin(); it != over_.rend(); ++it)
      if (inWindow(*it, window)) left.push_back(*it);
    for (const QPointer<DesktopUIControl>& c : left) {
      if (!c || !c->hovered()) continue;
      taken_.push_back(c);
      c->crossed(false);
    }
  }

  void movedIn(QObject* window, const QMouseEvent& move) {
    if (move.buttons() != Qt::NoButton || QApplication::activePopupWidget()) return;
    const QPoint global = move.globalPosition().toPoint();
    // The widget under the pointer, found once for every control of the
    // window asked about (each search walks the window's widgets), and
    // again after handlers that may have changed them.
    QPointer<QWidget> at;
    bool found = false;
    const auto widgetAt = [&](const DesktopUIControl* c) -> const QWidget* {
      if (!found) {
        QWidget* top = c->window();
        at = top->childAt(top->mapFromGlobal(global));
        found = true;
      }
      return at;
    };
    Controls gone;
    for (auto it = over_.rbegin(); it != over_.rend(); ++it)  // innermost first
      if (inWindow(*it, window) && !under(*it, widgetAt(*it))) gone.push_back(*it);
    for (const QPointer<DesktopUIControl>& c : gone)
      if (c) c->pointerFound(false);
    if (!gone.empty()) found = false;
    Controls back;
    for (auto it = taken_.rbegin(); it != taken_.rend(); ++it)  // outermost first
      if (inWindow(*it, window)) back.push_back(*it);
    std::erase_if(taken_, [window](const QPointer<DesktopUIControl>& c) { return !c || inWindow(c, window); });
    for (const QPointer<DesktopUIControl>& c : back) {
      if (!c || c->hovered() || !under(c, widgetAt(c))) continue;
      c->pointerFound(true);
      found = false;
    }
  }

  // The crossings taken again where the pointer rests in the window: as a
  // plain move there, every control the pointer was over and is no longer
  // raises MouseExit (innermost first), then every control under it that
  // has not raised MouseEnter raises it (outermost first). Not while a
  // button is held (a press's crossings are its own) or a pop-up is up.
  // The tooltip up goes with the first control left, as Qt's Leave of a
  // widget takes it: it is shown only for what lies under a pointer that
  // rests, the control left or one around it.
  void retake(const QPointer<QWidget>& top) {
    Window* window = top ? windowOf(top->windowHandle()) : nullptr;
    if (!window) return;
    window->pending = false;
    if (!window->at || !top->isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton ||
        QApplication::activePopupWidget())
      return;
    const QPoint global = *window->at;
    const QObject* handle = top->windowHandle();
    // What crossings raise here may move controls again: that is taken
    // from the next change on, not in a loop now.
    const QScopedValueRollback<bool> retaking(retaking_, true);
    QPointer<QWidget> at = top->childAt(top->mapFromGlobal(global));
    Controls gone;
    for (auto it = over_.rbegin(); it != over_.rend(); ++it)
      if (inWindow(*it, handle) && !under(*it, at)) gone.push_back(*it);
    if (!gone.empty() && QToolTip::isVisible()) QToolTip::hideText();
    for (const QPointer<DesktopUIControl>& c : gone) {
      if (!c || !top) continue;
      c->pointerFound(false);
      if (c) taken_.push_back(c);
      at = top ? top->childAt(top->mapFromGlobal(global)) : nullptr;
    }
    Controls come;
    for (QWidget* w = at; w && w != top; w = w->parentWidget())
      if (DesktopUIControl* c = controlOf(w); c && !c->hovered()) come.emplace_back(c);
    for (auto it = come.rbegin(); it != come.rend(); ++it) {
      const QPointer<DesktopUIControl>& c = *it;
      if (!c || !top || c->hovered() || !under(c, at)) continue;
      c->pointerFound(true);
      at = top ? top->childAt(top->mapFromGlobal(global)) : nullptr;
    }
  }

  Controls over_;  // in the order they were entered
  // Left by their window's leave or by crossings taken again, until the
  // next plain move there.
  Controls taken_;
  std::vector<Window> windows_;
  bool retaking_ = false;
};

void PointerWatch::Entered(DesktopUIControl* control) { Watch::instance().entered(control); }

void PointerWatch::Enters(DesktopUIControl* control, QPoint global) { Watch::instance().enters(control, global); }

void PointerWatch::Leaves(DesktopUIControl* control) { Watch::instance().leaves(control); }

void PointerWatch::Exited(DesktopUIControl* control) { Watch::instance().exited(control); }

void PointerWatch::Gone(DesktopUIControl* control) { Watch::instance().gone(control); }

void PointerWatch::LaidOut(const DesktopUIControl* control) { Watch::instance().laidOut(control); }

std::optional<QPoint> PointerWatch::RestsOver(const DesktopUIControl* control) {
  return control ? Watch::instance().restsOver(control) : std::nullopt;
}

std::optional<QPoint> PointerWatch::RestsIn(const DesktopUIControl* control) {
  return control ? Watch::instance().restsIn(control) : std::nullopt;
}

}  // namespace fw
