/*
 * Builds the queue's operations and keyframes and keeps an operation's start time in step with its
 * started flag, which the engine's tick reads.
 */
#include "foundation/base/KestovaAnimatorObject.h"

#include "framework/core/Truncate.h"


KestovaAnimatorObject::~KestovaAnimatorObject() = default;

KestovaAnimatorOperation::KestovaAnimatorOperation(const QString& key, double startValue,
                                                   double endValue, double length,
                                                   KestovaAnimatorEasing easing)
    : startValue_(startValue), endValue_(endValue), length_(fw::TruncToInt64(length)), easing_(easing) {
  Name(key);
}

KestovaAnimatorOperation::~KestovaAnimatorOperation() = default;

void KestovaAnimatorOperation::setStartTime(double microseconds) {
  startTime_ = microseconds;
  // Zero doubles as the mark for not started: AddAnimation passes it to re-queue an operation, and
  // the next tick then stamps a fresh clock reading.
  started_ = microseconds != 0;
}

KestovaAnimatorKeyframe::KestovaAnimatorKeyframe(const QString& name, int64_t waitTime)
    : waitTime_(waitTime) {
  Name(name);
}

KestovaAnimatorKeyframe::~KestovaAnimatorKeyframe() = default;
