// KestovaTargetAnimator
//
//   1. Construction and tear-down
//   2. Queuing (moves, resizes, shakes, keyframes, operations)
//   3. Playing
//   4. Engine handlers

#include "foundation/base/KestovaTargetAnimator.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"

#include <cmath>

// ---------------------------------------------------------------------------
// 1. Construction and tear-down
// ---------------------------------------------------------------------------

KestovaTargetAnimator::KestovaTargetAnimator(const QObject* target)
    : myAnimator_(fw::New<KestovaAnimator>(target)) {
  // The bindings do not own the animator: the destructor removes them.
  myAnimator_->AnimationProgress = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& op,
                                         double, double value) { animationProgress(op, value); };
  myAnimator_->AnimationStart = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& op) {
    animationStarting(op);
  };
  myAnimator_->AtKeyframe = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorKeyframe>& kf) {
    animationAtKeyframe(kf);
  };
  myAnimator_->QueueEmptied = [this](KestovaAnimator&) { animationQueueEmptied(); };
  // A move that replaces a playing one runs its full length from wherever
  // the target is, so the target turns towards the new goal without a jump.
  myAnimator_->PreserveTimes(false);
}

KestovaTargetAnimator::~KestovaTargetAnimator() { releaseEngine(); }

void KestovaTargetAnimator::targetChanged(const QObject* target) {
  if (myAnimator_) myAnimator_->Owner(target);
}

void KestovaTargetAnimator::releaseEngine() {
  if (!myAnimator_) return;
  // The engine may be inside a tick (this animator released itself from one);
  // the tick keeps it alive until it returns, with no handler left to call.
  myAnimator_->Stop();
  myAnimator_->AnimationProgress = nullptr;
  myAnimator_->AnimationStart = nullptr;
  myAnimator_->AtKeyframe = nullptr;
  myAnimator_->QueueEmptied = nullptr;
  myAnimator_ = nullptr;
}

void KestovaTargetAnimator::Destructor() {
  // Its own hold and the engine's pending tick may be all that keep the
  // animator: it is kept until this call returns.
  const std::shared_ptr<fw::Object> keep = weak_from_this().lock();
  myRef_.reset();
  releaseEngine();
}

// ---------------------------------------------------------------------------
// 2. Queuing
// ---------------------------------------------------------------------------

void KestovaTargetAnimator::queuePair(const QString& wordA, Property a, double endA,
                                      const QString& wordB, Property b, double endB,
                                      int64_t length, KestovaAnimatorEasing easing) {
  if (!hasTarget()) return;
  const QString suffix = keySuffix();
  // The start values are provisional: each operation starts from where the
  // target is when it begins.
  myAnimator_->AddAnimation(fw::New<KestovaAnimatorOperation>(
      wordA + "_" + suffix, double(targetValue(a)), endA, double(length), easing));
  myAnimator_->AddAnimation(fw::New<KestovaAnimatorOperation>(
      wordB + "_" + suffix, double(targetValue(b)), endB, double(length), easing));
}

void KestovaTargetAnimator::queueMove(double left, double top, int64_t length,
                                      KestovaAnimatorEasing easing) {
  queuePair(QStringLiteral("left"), Property::Left, left, QStringLiteral("top"), Property::Top, top,
            length, easing);
}

void KestovaTargetAnimator::queueResize(double width, double height, int64_t length,
                                        KestovaAnimatorEasing easing) {
  queuePair(QStringLiteral("width"), Property::Width, width, QStringLiteral("height"),
            Property::Height, height, length, easing);
}

int64_t KestovaTargetAnimator::shakeStep(int64_t count, int64_t length) {
  if (count < 0)
    throw fw::InvalidArgumentException(
        QStringLiteral("Shake needs a count of 0 or more, not %1").arg(count));
  return int64_t(std::trunc(double(length) / double(count + 1)));
}

void KestovaTargetAnimator::queueKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
  if (keyframe) myAnimator_->AddKeyframe(keyframe);
}

void KestovaTargetAnimator::queueKeyframe(const QString& name, int64_t waitTime) {
  auto keyframe = fw::New<KestovaAnimatorKeyframe>();
  if (!name.isEmpty()) keyframe->Name(name);
  if (waitTime > 0) keyframe->WaitTime(waitTime);
  myAnimator_->AddKeyframe(keyframe);
}

void KestovaTargetAnimator::queueOperation(const fw::Ref<KestovaAnimatorOperation>& operation) {
  myAnimator_->AddAnimation(operation);
}

// ---------------------------------------------------------------------------
// 3. Playing
// ---------------------------------------------------------------------------

void KestovaTargetAnimator::play(bool releaseWhenDone) {
  // Empty when the animator is not held by a Ref: then its owner keeps it.
  const std::shared_ptr<fw::Object> self = weak_from_this().lock();
  // The engine's pending tick holds the animator, not the animator itself:
  // one closed mid-animation whose tick never comes (its clock gone) is
  // let go with that tick instead of holding itself for ever.
  myAnimator_->HoldWhilePlaying(self);
  // Without release it keeps itself for another round.
  myRef_ = releaseWhenDone ? nullptr : self;
  autoDestroy_ = releaseWhenDone;
  myAnimator_->Play();
}

void KestovaTargetAnimator::stop() { myAnimator_->Stop(); }

void KestovaTargetAnimator::NextKeyframe() { myAnimator_->NextKeyframe(); }

KestovaAnimator::States KestovaTargetAnimator::State() const { return myAnimator_->State(); }

// ---------------------------------------------------------------------------
// 4. Engine handlers
// ---------------------------------------------------------------------------

KestovaTargetAnimator::Property KestovaTargetAnimator::propertyOf(const QString& key) {
  const int cut = key.indexOf(QLatin1Char('_'));
  const QString word = cut < 0 ? key : key.left(cut);
  if (word.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0) return Property::Left;
  if (word.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0) return Property::Top;
  if (word.compare(QLatin1String("width"), Qt::CaseInsensitive) == 0) return Property::Width;
  if (word.compare(QLatin1String("height"), Qt::CaseInsensitive) == 0) return Property::Height;
  return Property::None;
}

void KestovaTargetAnimator::animationStarting(const fw::Ref<KestovaAnimatorOperation>& operation) {
  const Property p = propertyOf(operation->Name());
  if (p != Property::None && hasTarget()) operation->setValueStart(targetValue(p));
}

void KestovaTargetAnimator::animationProgress(const fw::Ref<KestovaAnimatorOperation>& operation,
                                               double value) {
  ranSincePlay_ = true;
  const Property p = propertyOf(operation->Name());
  if (p != Property::None && hasTarget()) targetValue(p, fw::TruncToInt(value));
  callProgress(operation, value);
}

void KestovaTargetAnimator::animationAtKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
  ranSincePlay_ = true;
  callKeyframe(keyframe);
}

// Called by the engine at the end of a tick that leaves its queue empty,
// however the last entry left: an operation's completion or a keyframe's
// passing.
void KestovaTargetAnimator::animationQueueEmptied() {
  const bool ran = ranSincePlay_;
  ranSincePlay_ = false;
  // A failing delegate is reported and does not keep the animator alive.
  if (ran) fw::Barrier::Guard([this] { callComplete(); });
  // The delegate may have queued more and played again.
  const bool idle = myAnimator_->State() == KestovaAnimator::States::Stopped &&
                    myAnimator_->OperationCount(false) == 0;
  // The running tick still holds the animator: it goes when the tick ends.
  if (autoDestroy_ && idle) myAnimator_->HoldWhilePlaying(nullptr);
}
