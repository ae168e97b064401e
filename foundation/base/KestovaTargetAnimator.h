#pragma once
// What the control and window animators (KestovaAnimatorControl,
// KestovaAnimatorWindow) share: each owns a tween engine, turns moves,
// resizes and shakes into operations on its queue, starts every operation
// from where the target is when it begins, writes the tweened values into the
// target's Left, Top, Width or Height, and keeps itself alive while playing.
// Use one of the two subclasses; this class only holds their common steps.
//
// Operation keys are a property word ("left", "top", "width", "height"), "_"
// and a suffix naming the target. The handlers go by the word alone (the key
// up to its first "_", ignoring case); an operation with another word drives
// nothing but still reaches the progress delegate.
//
// Lifetime. Make animators with fw::New. While it plays, the engine's
// pending tick holds the animator; with "release when done" it lets go once
// the queue has run empty (after the completion delegate, when that tick
// ends), so a caller may start an animation and drop every reference to it.
// A tick that never comes (its clock gone) lets go with it. Without release
// the animator keeps itself alive to be played again, until Destructor
// lets it go. The target owns the engine's ticks: once the target closes
// (its window closed, the control removed) the animator moves it no more
// and calls none of its delegates.

#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaAnimatorObject.h"
#include "framework/core/Ref.h"

#include <QString>
#include <cstdint>
#include <memory>

class QObject;

class KestovaTargetAnimator : public KestovaAnimatorObject {
 public:
  ~KestovaTargetAnimator() override;
  KestovaTargetAnimator(const KestovaTargetAnimator&) = delete;
  KestovaTargetAnimator& operator=(const KestovaTargetAnimator&) = delete;

  // Moves on to the next keyframe: the current run finishes at the next tick.
  virtual void NextKeyframe();
  // Lets the animator go now, as its destruction would: drops its hold on
  // itself and its delegates, stops the engine, detaches from it and drops
  // it. Meant after Stop, for an animator played without release, which
  // otherwise keeps itself to be played again. Afterwards it animates
  // nothing: a call that needs the engine raises NilObjectException. A
  // second call does nothing.
  virtual void Destructor();
  // The engine's state.
  KestovaAnimator::States State() const;

 protected:
  enum class Property { None, Left, Top, Width, Height };

  // target: the control or window animated, whose close ends the ticks.
  explicit KestovaTargetAnimator(const QObject* target);
  // The target changed: its close ends the ticks from now on.
  void targetChanged(const QObject* target);

  // The target, as the subclass holds it.
  virtual bool hasTarget() const = 0;
  virtual int targetValue(Property property) const = 0;
  virtual void targetValue(Property property, int value) = 0;
  // The text after "_" in the keys of this target's operations.
  virtual QString keySuffix() const = 0;
  // The delegates, typed by the subclass; each does nothing when unset.
  virtual void callComplete() = 0;
  virtual void callKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) = 0;
  virtual void callProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value) = 0;

  void queueMove(double left, double top, int64_t length, KestovaAnimatorEasing easing);
  void queueResize(double width, double height, int64_t length, KestovaAnimatorEasing easing);
  // The length of each of Shake's count + 2 moves; a count below 0 raises
  // InvalidArgumentException.
  static int64_t shakeStep(int64_t count, int64_t length);
  void queueKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe);
  void queueKeyframe(const QString& name, int64_t waitTime);
  void queueOperation(const fw::Ref<KestovaAnimatorOperation>& operation);
  void play(bool releaseWhenDone);
  void stop();

 private:
  static Property propertyOf(const QString& key);
  // Stops the engine, removes the bindings and drops it; nothing without one.
  void releaseEngine();
  void queuePair(const QString& wordA, Property a, double endA, const QString& wordB, Property b,
                 double endB, int64_t length, KestovaAnimatorEasing easing);
  void animationStarting(const fw::Ref<KestovaAnimatorOperation>& operation);
  void animationProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value);
  void animationAtKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe);
  void animationQueueEmptied();

  fw::Ref<KestovaAnimator> myAnimator_;
  std::shared_ptr<fw::Object> myRef_;  // the animator itself, after Play without release
  bool autoDestroy_ = false;
  bool ranSincePlay_ = false;  // an entry was processed since the queue last ran empty
};
