#pragma once
// KestovaAnimator: the suite's tween engine. It plays a queue of operations
// and keyframes (KestovaAnimatorObject.h) on a 10 ms single-shot timer and
// reports through events; it moves nothing by itself, its owner writes the
// reported values into whatever they drive.
//
// Operations queued without a keyframe between them form a run and play
// together; keyframes split the queue into runs that play one after another,
// with an optional wait. The current run is the operations ahead of the first
// keyframe (the whole queue when there is none); the last run is the
// operations behind the last keyframe (again the whole queue without one).
// A newly queued operation takes the place of an operation with the same key
// (compared ignoring case) in the last run.
//
// A tick: a keyframe at the head raises AtKeyframe and is passed (after its
// wait); then every operation of the current run, last-queued first, gets
// AnimationStart on its first tick, AnimationProgress every tick, and on the
// tick it finishes (time up, value reached, cancelled or the engine stopped)
// a last AnimationProgress with exactly its end value, is taken out of the
// queue and raises AnimationComplete. A tick that leaves the queue empty
// stops the timer and raises QueueEmptied; otherwise it re-arms the timer.
// An exception thrown by a handler ends that tick's work and goes to the
// application's unhandled-exception handler; the next tick goes on.
//
// Make engines with fw::New<KestovaAnimator>(owner): a tick keeps its engine
// alive until it returns, so a handler may drop the last reference to it.
// An engine a control or a window plays names it as its owner: once the
// owner closes (its window closed, the control removed) the engine ticks no
// more and raises nothing, though its memory may stand a while longer (the
// framework's timers' rule, framework/core/Timer.h). An engine without an
// owner plays until its queue runs empty.

#include "foundation/base/KestovaAnimatorObject.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QObject;

namespace fw {
class Timer;
}

class KestovaAnimator : public fw::Object {
 public:
  enum class States : int64_t { Stopped = 0, Playing = 1 };
  using Easings = KestovaAnimatorEasing;

  // After an operation has finished and left the queue.
  fw::Event<void(KestovaAnimator& sender, const fw::Ref<KestovaAnimatorOperation>& operation)>
      AnimationComplete;
  // On every tick that processes an operation, the finishing one included.
  // percent: 100 x the elapsed fraction of its length, not clamped; value:
  // the eased value, or exactly the end value on the finishing tick.
  fw::Event<void(KestovaAnimator& sender, const fw::Ref<KestovaAnimatorOperation>& operation,
                 double percent, double value)>
      AnimationProgress;
  // Once per operation, on its first tick, before its first value is
  // computed (a handler may still change the start value).
  fw::Event<void(KestovaAnimator& sender, const fw::Ref<KestovaAnimatorOperation>& operation)>
      AnimationStart;
  // Once per keyframe, when it stands at the head of the queue on a tick.
  fw::Event<void(KestovaAnimator& sender, const fw::Ref<KestovaAnimatorKeyframe>& keyframe)>
      AtKeyframe;
  // At the end of every tick that leaves the queue empty, once the timer has
  // stopped: the last entry may have left as a finished operation or as a
  // passed keyframe, or the queue was empty when Play was called.
  fw::Event<void(KestovaAnimator& sender)> QueueEmptied;

  // owner: the window or control the engine plays for (Nil: none).
  explicit KestovaAnimator(const QObject* owner = nullptr);
  ~KestovaAnimator() override;
  KestovaAnimator(const KestovaAnimator&) = delete;
  KestovaAnimator& operator=(const KestovaAnimator&) = delete;

  // Queues an operation: in the place of a same-key operation of the last run
  // (with PreserveTimes, shortened by the time the old one has run), else at
  // the end; its timing restarts. Nil does nothing. Does not start the timer.
  virtual void AddAnimation(const fw::Ref<KestovaAnimatorOperation>& operation);
  // Appends a keyframe; Nil appends a new one without name or wait.
  virtual void AddKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe = nullptr);
  // Finishes the operation at the next tick that processes it. Nil does
  // nothing.
  virtual void Cancel(const fw::Ref<KestovaAnimatorOperation>& operation);
  // Cancels every queued operation with the key (ignoring case): in the
  // current run only, or in the whole queue. An empty key does nothing.
  virtual void Cancel(const QString& key, bool currentRunOnly);
  // Finishes every operation of the current run at the next tick, so the
  // queue moves on to the next keyframe. Keyframe waits are not shortened.
  virtual void NextKeyframe();
  // The entry at an index (operation or keyframe); Nil outside the queue.
  virtual fw::Ref<KestovaAnimatorObject> Operation(int64_t index) const;
  // currentRunOnly with a keyframe at an index k > 0: k, the operations of
  // the current run. Otherwise every entry of the queue, keyframes included.
  virtual int64_t OperationCount(bool currentRunOnly) const;
  // Arms the timer: a tick about 10 ms later. Harmless while playing.
  virtual void Play();
  // Keeps holder alive while the engine plays: from Play until a tick leaves
  // the queue empty. Only the pending tick holds it, so an engine whose tick
  // can never come (its clock gone) lets go as well. Nil lets go at once
  // when no tick is pending, else once the pending tick has run.
  void HoldWhilePlaying(const std::shared_ptr<const void>& holder);
  // Winds down: every operation the following ticks process finishes at once
  // (keyframe waits are kept). The flag holds until a tick leaves the queue
  // empty, so a Stop while stopped applies to the next Play.
  virtual void Stop();

  // When True (the default), an operation that replaces a started same-key
  // operation runs only for the time the replaced one had left.
  bool PreserveTimes() const { return preserveTimes_; }
  void PreserveTimes(bool value) { preserveTimes_ = value; }
  // Playing while the timer is armed.
  States State() const;
  // The window or control the engine plays for; a new owner counts from the
  // next tick on.
  const QObject* Owner() const;
  void Owner(const QObject* owner);

  // Milliseconds between ticks.
  static constexpr int kTickPeriod = 10;

 private:
  // A queue entry with its kind resolved once, so the tick casts nothing.
  struct Entry {
    fw::Ref<KestovaAnimatorObject> object;
    KestovaAnimatorOperation* operation = nullptr;  // set for an operation
    KestovaAnimatorKeyframe* keyframe = nullptr;    // set for a keyframe
  };

  static Entry makeEntry(const fw::Ref<KestovaAnimatorObject>& object);
  int64_t animQueueIndexOf(const fw::Ref<KestovaAnimatorOperation>& operation) const;
  int64_t animQueueIndexOfKeyframe(const QString& name) const;
  void animTimerAction();
  void tickWork();  // the part of a tick that runs handlers, under the barrier
  bool removeEntry(size_t index, const KestovaAnimatorObject* object);
  void arm();

  std::vector<Entry> queue_;
  std::unique_ptr<fw::Timer> timer_;
  bool cancelAll_ = false;
  double keyframeStart_ = -1;  // clock when the head keyframe's wait began; -1: none
  bool preserveTimes_ = true;
  bool inTick_ = false;
};
