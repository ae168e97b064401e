#include "framework/core/FreeAfterWaits.h"

#include "framework/core/Barrier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace fw {

namespace {

// Widgets live on the GUI thread, and so does all of this.
struct State {
  int waits = 0;
  bool releaseAsked = false;
  // Closed and not yet destroyed; few at a time, usually none.
  std::vector<const QObject*> closed;
  std::vector<QPointer<QObject>> toFree;
  struct Watch {
    QPointer<const QObject> object;
    QPointer<QObject> context;
    std::function<void()> fn;
    QMetaObject::Connection onDestroyed;
  };
  std::map<unsigned long, Watch> watches;
  unsigned long nextWatch = 1;
};

State& state() {
  static State s;
  return s;
}

void postDeletions(const std::vector<QPointer<QObject>>& due) {
  for (const QPointer<QObject>& object : due)
    if (object) object->deleteLater();
}

// Posts the deletions from inside a delivery of its own.
class DeletionPoster final : public QObject {
 public:
  explicit DeletionPoster(const std::vector<QPointer<QObject>>& due) : due_(due) {}
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    postDeletions(due_);
    return true;
  }

 private:
  const std::vector<QPointer<QObject>>& due_;
};

void freeNow() {
  const std::vector<QPointer<QObject>> due = std::exchange(state().toFree, {});
  if (QThread::currentThread()->loopLevel() > 0) {
    // Posted from where the outermost handler or wait returned, inside the
    // event Qt was delivering then: Qt frees them once that event is through.
    postDeletions(due);
    return;
  }
  // No loop runs (the start before the first, or a test turning the loop
  // itself): posted from a delivery, as a close delivered to the window
  // posts its deletion, so that the next turn of the loop frees them.
  // Qt's own loop (QApplication::exec) runs no deletion so stamped: the
  // application's Run sends them before it starts it.
  DeletionPoster poster(due);
  QEvent posting(QEvent::User);
  QCoreApplication::sendEvent(&poster, &posting);
}

void releaseWhenIdle() {
  State& s = state();
  if (s.toFree.empty() || s.waits > 0) return;  // the wait's end looks again
  if (!Barrier::Running()) {
    freeNow();
    return;
  }
  if (s.releaseAsked) return;
  s.releaseAsked = true;
  // Runs once the outermost handler has returned, still inside Qt's
  // delivery of its event: the deletion posted there waits for its end.
  Barrier::AfterHandlers([] {
    state().releaseAsked = false;
    if (state().waits == 0) freeNow();
  });
}

bool holds(const QObject* holder, const QObject* object) {
  for (const QObject* o = object; o; o = o->parent())
    if (o == holder) return true;
  return false;
}

void tellClosed(const QObject* object) {
  for (auto it = state().watches.begin(); it != state().watches.end();) {
    State::Watch& w = it->second;
    if (w.object && !holds(object, w.object)) {
      ++it;
      continue;
    }
    if (w.context) QMetaObject::invokeMethod(w.context, w.fn, Qt::QueuedConnection);
    QObject::disconnect(w.onDestroyed);
    it = state().watches.erase(it);
  }
}

}  // namespace

void FreeAfterWaits(QObject* object) {
  if (!object) return;
  State& s = state();
  if (std::find(s.closed.begin(), s.closed.end(), object) == s.closed.end()) {
    s.closed.push_back(object);
    QObject::connect(object, &QObject::destroyed, [object] {
      std::vector<const QObject*>& closed = state().closed;
      closed.erase(std::remove(closed.begin(), closed.end(), object), closed.end());
    });
  }
  tellClosed(object);
  s.toFree.emplace_back(object);
  releaseWhenIdle();
}

bool Closed(const QObject* object) noexcept {
  const std::vector<const QObject*>& closed = state().closed;
  if (closed.empty()) return false;
  for (const QObject* o = object; o; o = o->parent())
    if (std::find(closed.begin(), closed.end(), o) != closed.end()) return true;
  return false;
}

RunningWait::RunningWait() noexcept { ++state().waits; }

RunningWait::~RunningWait() {
  if (--state().waits == 0) releaseWhenIdle();
}

RunningRaise::RunningRaise() noexcept {
  // Widgets live on the thread of the application object.
  const QCoreApplication* app = QCoreApplication::instance();
  counted_ = app && QThread::currentThread() == app->thread();
  if (counted_) ++state().waits;
}

RunningRaise::~RunningRaise() {
  if (counted_ && --state().waits == 0) releaseWhenIdle();
}

ClosingWatch::ClosingWatch(const QObject* object, QObject* context, std::function<void()> fn) : id_(0) {
  if (!context || !fn) return;
  if (!object || Closed(object)) {
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
    return;
  }
  State& s = state();
  id_ = s.nextWatch++;
  State::Watch& w = s.watches[id_];
  w.object = object;
  w.context = context;
  w.fn = std::move(fn);
  // Freed by other means than a close (a plain delete): the same end.
  w.onDestroyed = QObject::connect(object, &QObject::destroyed, context, w.fn, Qt::QueuedConnection);
}

ClosingWatch::~ClosingWatch() {
  if (!id_) return;
  auto it = state().watches.find(id_);
  if (it == state().watches.end()) return;
  QObject::disconnect(it->second.onDestroyed);
  state().watches.erase(it);
}

}  // namespace fw
