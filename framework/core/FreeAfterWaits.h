#pragma once
// When a closed window, or a removed control, is freed: the one place this
// rule is told (the notes elsewhere link here).
//
// A wait runs events inside Qt's delivery of another (a menu opened by a
// press, a modal window, a dialog, a synchronous page call, a drag's loop, a
// program's handler that asks its user), and what it delivers may close the
// window that the waiting code belongs to. Qt would free the window as soon
// as the loop that closed it turns again, inside the wait: the waiting
// control, and Qt itself, which goes on delivering the event the wait began
// in (the press's contextual-menu step), would then run on freed memory.
//
// So a window closed (by the program, the window manager or Quit) or a
// control removed while a handler of ours (a Barrier::Guard) or a wait of
// the framework's (RunningWait) runs is hidden and ends its events at once
// (a dialog or a menu over it goes with it, a drag from it is cancelled),
// but is freed only once the outermost of them has returned: its deletion
// is then posted from the loop level of the event Qt was delivering, and Qt
// frees it once that event has been delivered. With neither running, it is
// freed at once.
// Closed() tells a wait that its control closed meanwhile ("gone"); the
// memory is still there, and nothing of the control acts further.

#include <functional>

class QObject;

namespace fw {

// Frees object (a window just closed, a control just removed) at once when
// no handler and no wait runs, else once the outermost has returned. Closed
// tells from now on that object and everything it holds are closed.
void FreeAfterWaits(QObject* object);

// Whether object, or one of its holders, was closed and waits to be freed
// (or is being freed). False for Nil.
bool Closed(const QObject* object) noexcept;

// Counts a wait of the framework's that runs events (its scope).
class RunningWait {
 public:
  RunningWait() noexcept;
  ~RunningWait();
  RunningWait(const RunningWait&) = delete;
  RunningWait& operator=(const RunningWait&) = delete;
};

// Counts the raise of a handler as a wait (its scope): the handler may ask
// its user wherever the raise runs, outside any handler of ours too (a
// program calling a method before Run). A raise on a worker thread counts
// nothing: no window is closed or freed there.
class RunningRaise {
 public:
  RunningRaise() noexcept;
  ~RunningRaise();
  RunningRaise(const RunningRaise&) = delete;
  RunningRaise& operator=(const RunningRaise&) = delete;

 private:
  bool counted_;
};

// Runs fn on context's behalf once object, or one of its holders, closes
// (queued, after the close has been told, and only while context stands),
// for as long as the watch lives: a menu or a drag over a control ends with
// it. A watch on Nil, or on what is closed already, runs fn at once, queued.
class ClosingWatch {
 public:
  ClosingWatch(const QObject* object, QObject* context, std::function<void()> fn);
  ~ClosingWatch();
  ClosingWatch(const ClosingWatch&) = delete;
  ClosingWatch& operator=(const ClosingWatch&) = delete;

 private:
  unsigned long id_;
};

}  // namespace fw
