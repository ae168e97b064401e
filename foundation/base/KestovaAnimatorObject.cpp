#include "foundation/base/KestovaAnimatorObject.h"

#include <cmath>
#include <limits>

namespace {

// Whole milliseconds, truncated toward zero; NaN counts as 0 and the
// infinities are held to the integer range.
int64_t truncateLength(double length) {
  if (std::isnan(length)) return 0;
  constexpr double kMax = double(std::numeric_limits<int64_t>::max());
  if (length >= kMax) return std::numeric_limits<int64_t>::max();
  if (length <= -kMax) return std::numeric_limits<int64_t>::min();
  return int64_t(std::trunc(length));
}

}  // namespace

KestovaAnimatorObject::~KestovaAnimatorObject() = default;

KestovaAnimatorOperation::KestovaAnimatorOperation(const QString& key, double startValue,
                                                   double endValue, double length,
                                                   KestovaAnimatorEasing easing)
    : startValue_(startValue), endValue_(endValue), length_(truncateLength(length)), easing_(easing) {
  Name(key);
}

KestovaAnimatorOperation::~KestovaAnimatorOperation() = default;

void KestovaAnimatorOperation::setStartTime(double microseconds) {
  startTime_ = microseconds;
  started_ = microseconds != 0;
}

KestovaAnimatorKeyframe::KestovaAnimatorKeyframe(const QString& name, int64_t waitTime)
    : waitTime_(waitTime) {
  Name(name);
}

KestovaAnimatorKeyframe::~KestovaAnimatorKeyframe() = default;
