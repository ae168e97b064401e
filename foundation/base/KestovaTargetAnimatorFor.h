#pragma once
// The chained interface of the two animators, written once for both: every
// configuring call returns the animator itself (typed as the subclass, Self),
// and the target (a control or a window, TargetT) is held through a guarded
// pointer, so a target destroyed while it is animated is simply no longer
// moved. Both targets answer Left, Top, Width and Height in whole points.

#include "foundation/base/KestovaTargetAnimator.h"

#include <QPointer>
#include <functional>

template <typename Self, typename TargetT>
class KestovaTargetAnimatorFor : public KestovaTargetAnimator {
 public:
  using Easings = KestovaAnimator::Easings;
  // When an operation's completion, or a keyframe's passing, has left the
  // queue empty.
  using AnimationComplete = std::function<void(Self& sender)>;
  // At each keyframe the engine reaches.
  using AtKeyframe = std::function<void(const fw::Ref<KestovaAnimatorKeyframe>& keyframe)>;
  // On every tick for every operation processed, with its value as the
  // engine computed it (not truncated).
  using AnimationProgress = std::function<void(
      Self& sender, const fw::Ref<KestovaAnimatorOperation>& operation, double value)>;

  // A null target is accepted: moves and resizes then queue nothing.
  explicit KestovaTargetAnimatorFor(TargetT* target) : KestovaTargetAnimator(target), target_(target) {}

  // The target being animated; every handler acts on the current target.
  TargetT* Target() const { return target_; }
  void Target(TargetT* target) {
    target_ = target;
    targetChanged(target);
  }

  // The configuring calls are virtual: a subclass may replace any of them,
  // and Shake queues its swings through Move and AddKeyframe.
  //
  // Queues the keyframe; Nil queues nothing.
  virtual Self& AddKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
    queueKeyframe(keyframe);
    return self();
  }
  // Queues an unnamed keyframe with the wait (milliseconds; 0 or less: none).
  virtual Self& AddKeyframe(int64_t waitTime) {
    queueKeyframe(QString(), waitTime);
    return self();
  }
  virtual Self& AddKeyframe(const QString& name, int64_t waitTime) {
    queueKeyframe(name, waitTime);
    return self();
  }
  // Queues the operation unchanged; its key decides what it drives.
  virtual Self& AddOperation(const fw::Ref<KestovaAnimatorOperation>& operation) {
    queueOperation(operation);
    return self();
  }
  // Lengths in milliseconds, positions and sizes in points.
  virtual Self& Move(double left, double top, int64_t length, Easings easing) {
    queueMove(left, top, length, easing);
    return self();
  }
  virtual Self& Resize(double width, double height, int64_t length, Easings easing) {
    queueResize(width, height, length, easing);
    return self();
  }
  // Swings the target count + 1 times between its position + offset and
  // position - offset (starting with +), then back; each swing takes
  // length / (count + 1) ms and is followed by a keyframe. A count below 0
  // raises InvalidArgumentException.
  virtual Self& Shake(int64_t count, int64_t offsetX, int64_t offsetY, int64_t length, Easings easing) {
    const int64_t step = shakeStep(count, length);
    if (!hasTarget()) return self();
    // The target does not move while this runs: every swing is measured from
    // where it stands now, and the last move brings it back there.
    for (int64_t i = 0; i <= count; ++i) {
      const double sign = i % 2 == 0 ? 1 : -1;
      Move(targetValue(Property::Left) + sign * double(offsetX), targetValue(Property::Top) + sign * double(offsetY),
           step, easing);
      AddKeyframe(int64_t{0});
    }
    Move(targetValue(Property::Left), targetValue(Property::Top), step, easing);
    return self();
  }
  virtual Self& OnComplete(AnimationComplete callback) {
    callbackFinish_ = std::move(callback);
    return self();
  }
  virtual Self& OnKeyframe(AtKeyframe callback) {
    callbackKeyframe_ = std::move(callback);
    return self();
  }
  virtual Self& OnProgress(AnimationProgress callback) {
    callbackProgress_ = std::move(callback);
    return self();
  }
  // Starts playing; releaseWhenDone lets the animator go once the queue has
  // run empty.
  virtual Self& Play(bool releaseWhenDone) {
    play(releaseWhenDone);
    return self();
  }
  // Winds down: each remaining run jumps to its end values in turn.
  virtual Self& Stop() {
    stop();
    return self();
  }
  void Destructor() override {
    callbackFinish_ = nullptr;
    callbackKeyframe_ = nullptr;
    callbackProgress_ = nullptr;
    KestovaTargetAnimator::Destructor();
  }

 protected:
  bool hasTarget() const override { return !target_.isNull(); }
  int targetValue(Property property) const override {
    switch (property) {
      case Property::Left: return target_->Left();
      case Property::Top: return target_->Top();
      case Property::Width: return target_->Width();
      case Property::Height: return target_->Height();
      case Property::None: break;
    }
    return 0;
  }
  void targetValue(Property property, int value) override {
    switch (property) {
      case Property::Left: target_->Left(value); break;
      case Property::Top: target_->Top(value); break;
      case Property::Width: target_->Width(value); break;
      case Property::Height: target_->Height(value); break;
      case Property::None: break;
    }
  }
  // The delegates are copied before the call: one may replace itself.
  void callComplete() override {
    if (AnimationComplete fn = callbackFinish_) fn(self());
  }
  void callKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) override {
    if (AtKeyframe fn = callbackKeyframe_) fn(keyframe);
  }
  void callProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value) override {
    if (AnimationProgress fn = callbackProgress_) fn(self(), operation, value);
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }

  QPointer<TargetT> target_;
  AnimationComplete callbackFinish_;
  AtKeyframe callbackKeyframe_;
  AnimationProgress callbackProgress_;
};
