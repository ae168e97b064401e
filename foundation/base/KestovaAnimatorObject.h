#pragma once
// The entries of the tween engine's queue, and their common base.
//
// KestovaAnimatorObject gives every entry (and every control or window
// animator) a name and a free tag. KestovaAnimatorOperation moves one number
// from a start value to an end value over a length in milliseconds along an
// easing curve; its name is its key. KestovaAnimatorKeyframe is a barrier
// between runs of operations, with an optional wait.
//
// Entries are plain data shared by reference: the object a caller queues is
// the object the engine's events carry, so a handler can read its key, values
// and tag, and a caller that keeps it can cancel it later. All behaviour
// lives in KestovaAnimator.

#include "foundation/base/KestovaEasing.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>
#include <cstdint>

// The easing ids of the engine's curves (see KestovaEasing). An operation
// holding any other number eases linearly.
enum class KestovaAnimatorEasing : int64_t {
  Linear = 0,
  QuadIn = 1,
  QuadOut = 2,
  QuadInOut = 3,
  CubicIn = 4,
  CubicOut = 5,
  CubicInOut = 6,
  QuartIn = 7,
  QuartOut = 8,
  QuartInOut = 9,
  QuintIn = 10,
  QuintOut = 11,
  QuintInOut = 12,
  SineIn = 13,
  SineOut = 14,
  SineInOut = 15,
  ExpoIn = 16,
  ExpoOut = 17,
  ExpoInOut = 18,
  CircIn = 19,
  CircOut = 20,
  CircInOut = 21,
  ElasticIn = 22,
  ElasticOut = 23,
  ElasticInOut = 24,
  BackIn = 25,
  BackOut = 26,
  BackInOut = 27,
  BounceIn = 28,
  BounceOut = 29,
  BounceInOut = 30,
};

class KestovaAnimatorObject : public fw::Object {
 public:
  KestovaAnimatorObject() = default;
  ~KestovaAnimatorObject() override;

  // An operation's key, a keyframe's name.
  const QString& Name() const { return name_; }
  void Name(const QString& value) { name_ = value; }
  // Free data for the caller; the engine never reads it.
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

 private:
  QString name_;
  fw::Variant tag_;
};

class KestovaAnimatorOperation : public KestovaAnimatorObject {
 public:
  // The length is truncated toward zero to whole milliseconds. Nothing is
  // validated: an empty key, equal values and a length of 0 or less are
  // accepted (an operation of length 0 or less finishes on its first tick).
  KestovaAnimatorOperation(const QString& key, double startValue, double endValue, double length,
                           KestovaAnimatorEasing easing);
  ~KestovaAnimatorOperation() override;

  KestovaAnimatorEasing Easing() const { return easing_; }
  // Milliseconds.
  int64_t Length() const { return length_; }
  // The engine's microsecond clock at the first tick that processed the
  // operation; 0 while it has not started (and again once it is re-queued).
  double StartTime() const { return started_ ? startTime_ : 0; }
  double ValueEnd() const { return endValue_; }
  double ValueStart() const { return startValue_; }

  // Used by the engine and the animators, which call them as virtual
  // operations: a subclass sees every length the engine shortens, every start
  // time it sets (0 when the operation is queued, the clock at its first
  // tick) and every start value an animator takes from its target.
  virtual void setLength(int64_t milliseconds) { length_ = milliseconds; }
  // 0 marks the operation as not started.
  virtual void setStartTime(double microseconds);
  virtual void setValueStart(double value) { startValue_ = value; }
  // Whether the engine has raised AnimationStart for it (never cleared, so a
  // re-queued operation starts no second time).
  bool hasStarted() const { return hasStarted_; }
  void hasStarted(bool value) { hasStarted_ = value; }
  // A request to finish at the next tick that processes it.
  bool Cancel() const { return cancel_; }
  void Cancel(bool value) { cancel_ = value; }


 private:
  friend class KestovaAnimator;

  double startValue_ = 0;
  double endValue_ = 0;
  int64_t length_ = 250;
  double startTime_ = 0;
  // startTime_ holds a clock reading. The engine sets it itself after
  // setStartTime when the clock read 0, which setStartTime takes for "not
  // started".
  bool started_ = false;
  KestovaAnimatorEasing easing_ = KestovaAnimatorEasing::Linear;
  bool hasStarted_ = false;
  bool cancel_ = false;
};

class KestovaAnimatorKeyframe : public KestovaAnimatorObject {
 public:
  // No name and no wait: the engine passes it at once.
  KestovaAnimatorKeyframe() = default;
  KestovaAnimatorKeyframe(const QString& name, int64_t waitTime);
  ~KestovaAnimatorKeyframe() override;

  // Milliseconds the queue waits once the keyframe has reached its head;
  // 0 or less means no wait.
  int64_t WaitTime() const { return waitTime_; }
  void WaitTime(int64_t milliseconds) { waitTime_ = milliseconds; }

 private:
  int64_t waitTime_ = 0;
};
