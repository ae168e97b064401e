#pragma once
// System services: the microsecond clock and ticks, the pointer's screen
// position and the standard mouse cursors, opening web addresses and the
// debug log.
//
// The clock in use is replaceable: tests install a FakeClock with SetClock,
// and every timer and delayed call scheduled afterwards follows it. The wall
// clock (the date and time of day) is replaceable on its own, with
// SetWallClock.

#include <QCursor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace fw {

class Clock;
class WallClock;

// A mouse cursor value. A Nil cursor means "whatever the parent shows".
// Two cursors are equal when they have the same shape (and, for cursors made
// from a picture, the same picture).
class MouseCursor {
 public:
  MouseCursor() = default;  // Nil
  explicit MouseCursor(Qt::CursorShape shape) : cursor_(QCursor(shape)) {}
  explicit MouseCursor(const QCursor& cursor) : cursor_(cursor) {}

  bool IsNil() const { return !cursor_.has_value(); }
  // The Qt cursor; the standard arrow for Nil.
  QCursor ToQCursor() const { return cursor_ ? *cursor_ : QCursor(Qt::ArrowCursor); }
  Qt::CursorShape Shape() const { return cursor_ ? cursor_->shape() : Qt::ArrowCursor; }

  friend bool operator==(const MouseCursor& a, const MouseCursor& b);
  friend bool operator!=(const MouseCursor& a, const MouseCursor& b) { return !(a == b); }

 private:
  std::optional<QCursor> cursor_;
};

class System {
 public:
  System() = delete;

  // The clock in microseconds (a Double); see Clock for the origin.
  static double Microseconds();
  // Sixtieths of a second on the same clock.
  static int64_t Ticks();

  // The clock used by Microseconds, Ticks, timers and delayed calls. Setting
  // Nil restores the real clock. Returns the clock that was in use. Calls
  // already scheduled stay with the clock they were scheduled on.
  static std::shared_ptr<Clock> SetClock(std::shared_ptr<Clock> clock);
  static std::shared_ptr<Clock> CurrentClock();

  // The wall clock that the real clock, and a fake clock with no time of
  // its own pinned, read (DateTime::Now). Setting Nil restores the system's.
  // Returns the wall clock that was in use.
  static std::shared_ptr<WallClock> SetWallClock(std::shared_ptr<WallClock> clock);
  static std::shared_ptr<WallClock> CurrentWallClock();

  // The pointer's position in global screen coordinates (points).
  static int MouseX();
  static int MouseY();

  // The standard cursors.
  struct Cursors {
    Cursors() = delete;
    static MouseCursor StandardPointer() { return MouseCursor(Qt::ArrowCursor); }
    static MouseCursor FingerPointer() { return MouseCursor(Qt::PointingHandCursor); }
    static MouseCursor IBeam() { return MouseCursor(Qt::IBeamCursor); }
    static MouseCursor Wait() { return MouseCursor(Qt::WaitCursor); }
    static MouseCursor Cross() { return MouseCursor(Qt::CrossCursor); }
    static MouseCursor Copy() { return MouseCursor(Qt::DragCopyCursor); }
    static MouseCursor HandOpen() { return MouseCursor(Qt::OpenHandCursor); }
    static MouseCursor HandClosed() { return MouseCursor(Qt::ClosedHandCursor); }
    static MouseCursor ArrowAllDirections() { return MouseCursor(Qt::SizeAllCursor); }
    static MouseCursor ArrowNorthSouth() { return MouseCursor(Qt::SizeVerCursor); }
    static MouseCursor ArrowEastWest() { return MouseCursor(Qt::SizeHorCursor); }
    static MouseCursor ArrowNorthwestSoutheast() { return MouseCursor(Qt::SizeFDiagCursor); }
    static MouseCursor ArrowNortheastSouthwest() { return MouseCursor(Qt::SizeBDiagCursor); }
    static MouseCursor ArrowNorth() { return MouseCursor(Qt::UpArrowCursor); }
    static MouseCursor SplitterEastWest() { return MouseCursor(Qt::SplitHCursor); }
    static MouseCursor SplitterNorthSouth() { return MouseCursor(Qt::SplitVCursor); }
    static MouseCursor NotAllowed() { return MouseCursor(Qt::ForbiddenCursor); }
    static MouseCursor InvisibleCursor() { return MouseCursor(Qt::BlankCursor); }
  };

  // Opens a web or mail address in the user's default program. Only http,
  // https and mailto addresses are opened; anything else (a local file, a
  // custom scheme) raises InvalidArgumentException, because addresses come
  // from data the program does not control. Returns whether the desktop
  // accepted the request; when it did not (no web browser), the caller tells
  // the user, and the desktop's own warning is not written.
  static bool GotoURL(const QString& address);

  // Sounds the system's alert.
  static void Beep();
  // For tests: while set, Beep only calls the hook (to count the beeps).
  // Returns the hook that was set.
  static std::function<void()> SetBeepHook(std::function<void()> hook);
  // The platform's alert, given by the user-interface layer.
  static void SetBeepSound(void (*sound)());

  // Writes a line to the system debug log: the debug messages of the
  // logging category "kestova.debuglog", off unless switched on, or the sink
  // while one is set.
  static void DebugLog(const QString& message);
  // For tests: while set, DebugLog hands each line to the sink instead of
  // writing it. Nil restores the category. Returns the sink that was set.
  using DebugLogSink = std::function<void(const QString& line)>;
  static DebugLogSink SetDebugLogSink(DebugLogSink sink);

  // The font families the system offers, in the platform's order. FontAt
  // raises OutOfBoundsException outside 0 .. FontCount - 1.
  static int FontCount();
  static QString FontAt(int index);
  // For tests: while set, FontCount and FontAt answer this list instead of
  // the installed fonts. Returns the list that was set.
  static std::optional<QStringList> SetFontList(std::optional<QStringList> fonts);
};

}  // namespace fw
