// The watch of the windows' repaints and the work control paints defer
// until a window's repaint returns (see AfterRepaint.h).

#include "framework/ui/AfterRepaint.h"

#include "framework/core/Barrier.h"
#include "framework/ui/DesktopUIControl.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace fw {

namespace {
int immediateRepaints = 0;  // a Refresh's own repaint under way
// Runs the work that paints deferred, unless a paint is still under way.
void runAfterPaintWork();
}  // namespace

namespace {
// The work that paints deferred, of every control, in the order it was asked
// for. It runs once the window's repaint is through: a handler it raises may
// open a question of its own (a message box, a menu), and a loop run inside
// Qt's repaint would repaint recursively.
struct PendingAfterPaint {
  QPointer<DesktopUIControl> control;
  std::function<void()> work;
};
std::vector<PendingAfterPaint> pendingAfterPaint;
int paintDepth = 0;              // control paint events under way
bool windowRepainting = false;   // a window's repaint delivery under way
bool flushQueued = false;
// The windows whose controls paint now, and the repaints of theirs that a
// loop run inside such a paint (a handler's question) delivered: Qt would
// paint the window again into the backing store the outer paint still
// draws on. They are asked again once that paint returns.
std::vector<QWidget*> windowsPainting;
struct HeldRepaint {
  QPointer<QObject> target;
  QPointer<QWidget> window;
  QEvent::Type type;
};
std::vector<HeldRepaint> heldRepaints;

QWidget* windowWidgetOf(QObject* o) {
  if (o->isWidgetType()) return static_cast<QWidget*>(o)->window();
  for (QWidget* w : windowsPainting)
    if (w->windowHandle() == o) return w;
  return nullptr;
}

void askHeldRepaints(QWidget* window) {
  for (auto it = heldRepaints.begin(); it != heldRepaints.end();) {
    if (it->window && it->window != window) {
      ++it;
      continue;
    }
    if (it->target && it->window) {
      if (it->type == QEvent::UpdateRequest) QCoreApplication::postEvent(it->target, new QEvent(QEvent::UpdateRequest));
      it->window->update();
    }
    it = heldRepaints.erase(it);
  }
}

// Sees each watched window's repaint (an update request, an exposure, a
// resize) and runs the deferred work as soon as its delivery returns, in
// the same turn.
class AfterRepaint : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The event's type first: every event of a watched window passes here,
    // some while it is still being made or unmade, when nothing may be asked
    // of it.
    const QEvent::Type t = e->type();
    if (t == QEvent::Resize && o->isWindowType()) {
      // A resized window is repainted at once, inside the delivery of its
      // resize (no update request comes): its paints' work waits for it.
      if (windowRepainting) return false;
      windowRepainting = true;
      QCoreApplication::sendEvent(o, e);
      windowRepainting = false;
      runAfterPaintWork();
      return true;
    }
    if (t != QEvent::UpdateRequest && t != QEvent::Expose && t != QEvent::Paint) return false;
    if (!o->isWindowType() && !(o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())) return false;
    if (!windowsPainting.empty()) {
      QWidget* window = windowWidgetOf(o);
      if (window && std::find(windowsPainting.begin(), windowsPainting.end(), window) != windowsPainting.end()) {
        heldRepaints.push_back({o, window, t});
        return true;
      }
    }
    if (windowRepainting) return false;
    windowRepainting = true;
    QCoreApplication::sendEvent(o, e);
    windowRepainting = false;
    runAfterPaintWork();
    return true;  // delivered once already: Qt must not deliver it again
  }
};

}  // namespace

namespace {
QPointer<AfterRepaint> watch;
// The windows and window handles the watch filters.
std::vector<QPointer<QObject>> watched;

void watchObject(QObject* o) {
  if (std::find(watched.begin(), watched.end(), o) != watched.end()) return;
  std::erase_if(watched, [](const QPointer<QObject>& w) { return !w; });
  watched.emplace_back(o);
  o->installEventFilter(watch);
}
}  // namespace

void watchRepaints() {
  if (watch || !qApp) return;
  watch = new AfterRepaint;
  watch->setParent(qApp);
}

void watchRepaintsOf(QWidget* window) {
  if (!watch || !window) return;
  watchObject(window);
  // The handle is made at the window's first showing, before its controls
  // are told they show, and made anew only with another showing.
  if (QWindow* handle = window->windowHandle()) watchObject(handle);
}

namespace {
void runAfterPaintWork() {
  if (paintDepth > 0 || windowRepainting || immediateRepaints > 0) return;
  while (!pendingAfterPaint.empty()) {
    // Work queued meanwhile (by a question's own paints, say) runs in the
    // next batch: this one keeps its order.
    std::vector<PendingAfterPaint> batch;
    batch.swap(pendingAfterPaint);
    for (auto& p : batch) {
      if (!p.control) continue;  // gone since its paint
      Barrier::Guard([&] { p.work(); });
    }
  }
}
}  // namespace

void queueAfterPaint(QPointer<DesktopUIControl> control, std::function<void()> work) {
  pendingAfterPaint.push_back({std::move(control), std::move(work)});
}

void controlPaintBegins(QWidget* window) {
  ++paintDepth;
  windowsPainting.push_back(window);
}

void controlPaintEnds(QWidget* window) {
  if (const auto it = std::find(windowsPainting.begin(), windowsPainting.end(), window); it != windowsPainting.end())
    windowsPainting.erase(it);
  if (std::find(windowsPainting.begin(), windowsPainting.end(), window) == windowsPainting.end())
    askHeldRepaints(window);
  --paintDepth;
}

void afterControlPaint() {
  runAfterPaintWork();
  if (!pendingAfterPaint.empty() && !flushQueued) {
    flushQueued = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
          flushQueued = false;
          runAfterPaintWork();
        },
        Qt::QueuedConnection);
  }
}

void immediateRepaintBegins() { ++immediateRepaints; }

void immediateRepaintEnds() {
  --immediateRepaints;
  runAfterPaintWork();
}

}  // namespace fw
