// KestovaAnimator
//
//   1. Construction and tear-down
//   2. Queue operations (add, cancel, look up)
//   3. Playing (Play, Stop, State)
//   4. The tick

#include "foundation/base/KestovaAnimator.h"

#include "framework/core/Barrier.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"

namespace {

double clockNow() { return fw::System::Microseconds(); }

bool sameKey(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and tear-down
// ---------------------------------------------------------------------------

KestovaAnimator::KestovaAnimator(const QObject* owner) : timer_(std::make_unique<fw::Timer>(owner)) {
  // A new framework timer runs at once; the engine's waits for Play.
  timer_->RunMode(fw::Timer::RunModes::Off);
  timer_->Period(kTickPeriod);
  timer_->Action = [this] { animTimerAction(); };
}

KestovaAnimator::~KestovaAnimator() {
  timer_->RunMode(fw::Timer::RunModes::Off);
  timer_->Action = nullptr;
  timer_.reset();
  queue_.clear();
}

// ---------------------------------------------------------------------------
// 2. Queue operations
// ---------------------------------------------------------------------------

KestovaAnimator::Entry KestovaAnimator::makeEntry(const fw::Ref<KestovaAnimatorObject>& object) {
  Entry e;
  e.object = object;
  e.operation = dynamic_cast<KestovaAnimatorOperation*>(object.get());
  if (!e.operation) e.keyframe = dynamic_cast<KestovaAnimatorKeyframe*>(object.get());
  return e;
}

void KestovaAnimator::AddAnimation(const fw::Ref<KestovaAnimatorOperation>& operation) {
  if (!operation) return;
  const int64_t b = animQueueIndexOf(operation);
  if (b >= 0) {
    KestovaAnimatorOperation* old = queue_[size_t(b)].operation;
    if (preserveTimes_ && old->started_) {
      const double ranMs = (clockNow() - old->startTime_) / 1000.0;
      operation->setLength(fw::TruncToInt64(double(operation->Length()) - ranMs));
    }
    // The replaced operation leaves without any event.
    queue_[size_t(b)] = makeEntry(operation);
  } else {
    queue_.push_back(makeEntry(operation));
  }
  operation->setStartTime(0);
}

void KestovaAnimator::AddKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
  queue_.push_back(makeEntry(keyframe ? keyframe : fw::New<KestovaAnimatorKeyframe>()));
}

void KestovaAnimator::Cancel(const fw::Ref<KestovaAnimatorOperation>& operation) {
  if (operation) operation->Cancel(true);
}

void KestovaAnimator::Cancel(const QString& key, bool currentRunOnly) {
  if (key.isEmpty()) return;
  // Collected first: an override of Cancel may touch the queue.
  std::vector<fw::Ref<KestovaAnimatorOperation>> matches;
  for (const Entry& e : queue_) {
    if (e.keyframe) {
      if (currentRunOnly) break;
      continue;
    }
    if (e.operation && sameKey(e.operation->Name(), key))
      matches.push_back(fw::As<KestovaAnimatorOperation>(e.object));
  }
  for (const auto& op : matches) Cancel(op);
}

void KestovaAnimator::NextKeyframe() {
  for (const Entry& e : queue_) {
    if (e.keyframe) break;
    if (e.operation) e.operation->Cancel(true);
  }
}

fw::Ref<KestovaAnimatorObject> KestovaAnimator::Operation(int64_t index) const {
  if (index < 0 || index >= int64_t(queue_.size())) return nullptr;
  return queue_[size_t(index)].object;
}

int64_t KestovaAnimator::OperationCount(bool currentRunOnly) const {
  if (currentRunOnly) {
    const int64_t k = animQueueIndexOfKeyframe(QString());
    if (k > 0) return k;
  }
  return int64_t(queue_.size());
}

// Index of the same-key operation in the last run, or -1.
int64_t KestovaAnimator::animQueueIndexOf(const fw::Ref<KestovaAnimatorOperation>& operation) const {
  if (!operation) return -1;
  for (int64_t i = int64_t(queue_.size()) - 1; i >= 0; --i) {
    const Entry& e = queue_[size_t(i)];
    if (!e.operation) return -1;
    if (sameKey(e.operation->Name(), operation->Name())) return i;
  }
  return -1;
}

// Index of the first keyframe with the name (any keyframe for an empty name),
// or -1.
int64_t KestovaAnimator::animQueueIndexOfKeyframe(const QString& name) const {
  for (size_t i = 0; i < queue_.size(); ++i) {
    const Entry& e = queue_[i];
    if (e.keyframe && (name.isEmpty() || sameKey(e.keyframe->Name(), name))) return int64_t(i);
  }
  return -1;
}

// ---------------------------------------------------------------------------
// 3. Playing
// ---------------------------------------------------------------------------

void KestovaAnimator::Play() { arm(); }

void KestovaAnimator::Stop() { cancelAll_ = true; }

void KestovaAnimator::HoldWhilePlaying(const std::shared_ptr<const void>& holder) {
  timer_->Hold(holder);
}

KestovaAnimator::States KestovaAnimator::State() const {
  // A single-shot timer is off while its tick runs; the engine still plays.
  const bool armed = timer_ && timer_->RunMode() != fw::Timer::RunModes::Off;
  return armed || inTick_ ? States::Playing : States::Stopped;
}

const QObject* KestovaAnimator::Owner() const { return timer_->Owner(); }

void KestovaAnimator::Owner(const QObject* owner) { timer_->Owner(owner); }

void KestovaAnimator::arm() { timer_->RunMode(fw::Timer::RunModes::Single); }

// ---------------------------------------------------------------------------
// 4. The tick
// ---------------------------------------------------------------------------

void KestovaAnimator::animTimerAction() {
  // A nested event loop inside a handler could fire the timer again; the
  // running tick re-arms when it ends.
  if (inTick_) return;
  // A handler may drop the last reference to this engine.
  const std::shared_ptr<fw::Object> keepAlive = weak_from_this().lock();

  inTick_ = true;
  // An exception ends this tick's work and goes to the application.
  fw::Barrier::Guard([this] { tickWork(); });
  inTick_ = false;

  if (queue_.empty()) {
    timer_->RunMode(fw::Timer::RunModes::Off);
    cancelAll_ = false;
    fw::Barrier::Guard([this] { QueueEmptied(*this); });
  } else {
    arm();
  }
}

bool KestovaAnimator::removeEntry(size_t index, const KestovaAnimatorObject* object) {
  // Handlers only append or replace in place, so the entry is still at its
  // index unless a same-key operation has replaced it.
  if (index >= queue_.size() || queue_[index].object.get() != object) return false;
  queue_.erase(queue_.begin() + std::ptrdiff_t(index));
  return true;
}

void KestovaAnimator::tickWork() {
  // Step 1: a keyframe at the head is reached, waited for and passed. Even a
  // throwing AtKeyframe handler lets it pass, so one faulty handler cannot
  // hold the queue for ever.
  if (!queue_.empty() && queue_.front().keyframe) {
    const auto keyframe = fw::As<KestovaAnimatorKeyframe>(queue_.front().object);
    if (keyframe->WaitTime() > 0) {
      if (keyframeStart_ == -1) {
        keyframeStart_ = clockNow();
        AtKeyframe(*this, keyframe);
      } else if ((clockNow() - keyframeStart_) / 1000.0 >= double(keyframe->WaitTime())) {
        removeEntry(0, keyframe.get());
        keyframeStart_ = -1;
      }
    } else {
      keyframeStart_ = -1;
      try {
        AtKeyframe(*this, keyframe);
      } catch (...) {
        removeEntry(0, keyframe.get());
        throw;
      }
      removeEntry(0, keyframe.get());
    }
  }

  // Step 2: the current run, fixed for this tick; entries that handlers
  // append are first seen at the next tick.
  const int64_t firstKeyframe = animQueueIndexOfKeyframe(QString());
  const int64_t top = (firstKeyframe == -1 ? int64_t(queue_.size()) : firstKeyframe) - 1;

  // Step 3: from the highest index down, so removals keep lower ones valid.
  for (int64_t i = top; i >= 0; --i) {
    if (i >= int64_t(queue_.size()) || !queue_[size_t(i)].operation) continue;
    // The entry's kind is known: no checked cast per operation and tick.
    const fw::Ref<KestovaAnimatorOperation> op(
        std::static_pointer_cast<KestovaAnimatorOperation>(queue_[size_t(i)].object.shared()));

    if (!op->started_) {
      const double clock = clockNow();
      op->setStartTime(clock);
      // A clock that reads 0 still starts the operation.
      if (clock == 0) op->started_ = true;
    }
    const double now = clockNow();
    // Cost: one easing call and one or two events per running operation and
    // tick (bench_animator: about 25 us a tick for 1000 operations).
    // An operation without length has nothing to play: it finishes at once.
    const double p = op->Length() > 0
                         ? ((now - op->startTime_) / 1000.0) / double(op->Length())
                         : 1.0;

    if (!op->hasStarted()) {
      op->hasStarted(true);
      // Raised before the value is computed: a handler may set the start.
      AnimationStart(*this, op);
    }

    const double v = KestovaEasing::Apply(int64_t(op->Easing()), op->ValueStart(),
                                          op->ValueEnd(), p);
    const bool finished =
        v == op->ValueEnd() || p >= 1.0 || p < 0 || cancelAll_ || op->Cancel();
    if (!finished) {
      AnimationProgress(*this, op, 100.0 * p, v);
      continue;
    }
    // A finished operation leaves the queue even when its last progress
    // handler throws.
    try {
      AnimationProgress(*this, op, 100.0 * p, op->ValueEnd());
    } catch (...) {
      removeEntry(size_t(i), op.get());
      throw;
    }
    if (removeEntry(size_t(i), op.get())) AnimationComplete(*this, op);
  }
}
