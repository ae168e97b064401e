#pragma once
// KestovaAnimatorWindow: moves, resizes and shakes one window through a
// tween engine of its own; the twin of KestovaAnimatorControl (same calls,
// same chaining, same lifetime rules), acting on the window's Left, Top,
// Width and Height:
//
//   fw::New<KestovaAnimatorWindow>(window)
//       ->Shake(5, 20, 0, 600, KestovaAnimator::Easings::Linear)
//       .Play(true);
//
// The keys of its operations end in a text naming the window, the same for
// one window and different between windows. A window that is destroyed while
// it is animated is simply no longer moved.

#include "foundation/base/KestovaTargetAnimator.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>
#include <functional>

class KestovaAnimatorWindow : public KestovaTargetAnimator {
 public:
  using Easings = KestovaAnimator::Easings;
  // When an operation's completion, or a keyframe's passing, has left the
  // queue empty.
  using AnimationComplete = std::function<void(KestovaAnimatorWindow& sender)>;
  // At each keyframe the engine reaches.
  using AtKeyframe = std::function<void(const fw::Ref<KestovaAnimatorKeyframe>& keyframe)>;
  // On every tick for every operation processed, with its value as the
  // engine computed it (not truncated).
  using AnimationProgress = std::function<void(
      KestovaAnimatorWindow& sender, const fw::Ref<KestovaAnimatorOperation>& operation, double value)>;

  // A null target is accepted: moves and resizes then queue nothing.
  explicit KestovaAnimatorWindow(fw::DesktopWindow* target);
  ~KestovaAnimatorWindow() override;

  // The window being animated; every handler acts on the current target.
  fw::DesktopWindow* Target() const { return mTarget; }
  void Target(fw::DesktopWindow* target) { mTarget = target; }
  // Free text for the caller; the animator never reads it.
  const QString& id() const { return mId; }
  void id(const QString& value) { mId = value; }

  // Queues the keyframe; Nil queues nothing.
  KestovaAnimatorWindow& AddKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe);
  // Queues an unnamed keyframe with the wait (milliseconds; 0 or less: none).
  KestovaAnimatorWindow& AddKeyframe(int64_t waitTime);
  KestovaAnimatorWindow& AddKeyframe(const QString& name, int64_t waitTime);
  // Queues the operation unchanged; its key decides what it drives.
  KestovaAnimatorWindow& AddOperation(const fw::Ref<KestovaAnimatorOperation>& operation);
  // Lengths in milliseconds, positions and sizes in points.
  KestovaAnimatorWindow& Move(double left, double top, int64_t length, Easings easing);
  KestovaAnimatorWindow& Resize(double width, double height, int64_t length, Easings easing);
  // Swings the window count + 1 times between its position + offset and
  // position - offset (starting with +), then back; each swing takes
  // length / (count + 1) ms and is followed by a keyframe. A count below 0
  // raises InvalidArgumentException.
  KestovaAnimatorWindow& Shake(int64_t count, int64_t offsetX, int64_t offsetY, int64_t length,
                                Easings easing);
  KestovaAnimatorWindow& OnComplete(AnimationComplete callback);
  KestovaAnimatorWindow& OnKeyframe(AtKeyframe callback);
  KestovaAnimatorWindow& OnProgress(AnimationProgress callback);
  // Starts playing; releaseWhenDone lets the animator go once the queue has
  // run empty.
  KestovaAnimatorWindow& Play(bool releaseWhenDone);
  // Winds down: each remaining run jumps to its end values in turn.
  KestovaAnimatorWindow& Stop();

 protected:
  bool hasTarget() const override { return !mTarget.isNull(); }
  int targetValue(Property property) const override;
  void targetValue(Property property, int value) override;
  QString keySuffix() const override;
  void callComplete() override;
  void callKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) override;
  void callProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value) override;

 private:
  QPointer<fw::DesktopWindow> mTarget;
  QString mId;
  AnimationComplete callbackFinish;
  AtKeyframe callbackKeyframe;
  AnimationProgress callbackProgress;
};
