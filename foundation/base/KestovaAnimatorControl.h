#pragma once
// KestovaAnimatorControl: moves, resizes and shakes one control through a
// tween engine of its own. Every configuring call returns the animator, so a
// whole sequence is one chained expression:
//
//   fw::New<KestovaAnimatorControl>(button)
//       ->Move(200, 40, 300, KestovaAnimator::Easings::QuadOut)
//       .AddKeyframe(100)
//       .Resize(120, 30, 200, KestovaAnimator::Easings::BackOut)
//       .OnComplete([](KestovaAnimatorControl&) { ... })
//       .Play(true);
//
// Moves and resizes queued without a keyframe between them play together; a
// move queued while one of the same control plays takes its place and turns
// the control towards the new goal from wherever it is. Values are written
// to the control's Left, Top, Width and Height truncated to whole points.
// With Play(true) the animator keeps itself alive until its queue has run
// empty (see KestovaTargetAnimator for the lifetime rules). A control that
// is destroyed while it is animated is simply no longer moved.

#include "foundation/base/KestovaTargetAnimator.h"
#include "framework/ui/DesktopUIControl.h"

#include <QPointer>
#include <functional>

class KestovaAnimatorControl : public KestovaTargetAnimator {
 public:
  using Easings = KestovaAnimator::Easings;
  // When an operation's completion, or a keyframe's passing, has left the
  // queue empty.
  using AnimationComplete = std::function<void(KestovaAnimatorControl& sender)>;
  // At each keyframe the engine reaches.
  using AtKeyframe = std::function<void(const fw::Ref<KestovaAnimatorKeyframe>& keyframe)>;
  // On every tick for every operation processed, with its value as the
  // engine computed it (not truncated).
  using AnimationProgress = std::function<void(
      KestovaAnimatorControl& sender, const fw::Ref<KestovaAnimatorOperation>& operation, double value)>;

  // A null target is accepted: moves and resizes then queue nothing.
  explicit KestovaAnimatorControl(fw::DesktopUIControl* target);
  ~KestovaAnimatorControl() override;

  // The control being animated; every handler acts on the current target.
  fw::DesktopUIControl* Target() const { return mTarget; }
  void Target(fw::DesktopUIControl* target) { mTarget = target; }

  // Queues the keyframe; Nil queues nothing.
  KestovaAnimatorControl& AddKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe);
  // Queues an unnamed keyframe with the wait (milliseconds; 0 or less: none).
  KestovaAnimatorControl& AddKeyframe(int64_t waitTime);
  KestovaAnimatorControl& AddKeyframe(const QString& name, int64_t waitTime);
  // Queues the operation unchanged; its key decides what it drives.
  KestovaAnimatorControl& AddOperation(const fw::Ref<KestovaAnimatorOperation>& operation);
  // Lengths in milliseconds, positions and sizes in points.
  KestovaAnimatorControl& Move(double left, double top, int64_t length, Easings easing);
  KestovaAnimatorControl& Resize(double width, double height, int64_t length, Easings easing);
  // Swings the control count + 1 times between its position + offset and
  // position - offset (starting with +), then back; each swing takes
  // length / (count + 1) ms and is followed by a keyframe. A count below 0
  // raises InvalidArgumentException.
  KestovaAnimatorControl& Shake(int64_t count, int64_t offsetX, int64_t offsetY, int64_t length,
                                Easings easing);
  KestovaAnimatorControl& OnComplete(AnimationComplete callback);
  KestovaAnimatorControl& OnKeyframe(AtKeyframe callback);
  KestovaAnimatorControl& OnProgress(AnimationProgress callback);
  // Starts playing; releaseWhenDone lets the animator go once the queue has
  // run empty.
  KestovaAnimatorControl& Play(bool releaseWhenDone);
  // Winds down: each remaining run jumps to its end values in turn.
  KestovaAnimatorControl& Stop();

 protected:
  bool hasTarget() const override { return !mTarget.isNull(); }
  int targetValue(Property property) const override;
  void targetValue(Property property, int value) override;
  QString keySuffix() const override { return mTarget ? mTarget->Name() : QString(); }
  void callComplete() override;
  void callKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) override;
  void callProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value) override;

 private:
  QPointer<fw::DesktopUIControl> mTarget;
  AnimationComplete callbackFinish;
  AtKeyframe callbackKeyframe;
  AnimationProgress callbackProgress;
};
