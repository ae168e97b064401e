#include "foundation/base/KestovaAnimatorControl.h"

KestovaAnimatorControl::KestovaAnimatorControl(fw::DesktopUIControl* target) : mTarget(target) {}

KestovaAnimatorControl::~KestovaAnimatorControl() = default;

// ---------------------------------------------------------------------------
// Queuing and playing
// ---------------------------------------------------------------------------

KestovaAnimatorControl& KestovaAnimatorControl::AddKeyframe(
    const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
  queueKeyframe(keyframe);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::AddKeyframe(int64_t waitTime) {
  queueKeyframe(QString(), waitTime);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::AddKeyframe(const QString& name, int64_t waitTime) {
  queueKeyframe(name, waitTime);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::AddOperation(
    const fw::Ref<KestovaAnimatorOperation>& operation) {
  queueOperation(operation);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::Move(double left, double top, int64_t length,
                                                     Easings easing) {
  queueMove(left, top, length, easing);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::Resize(double width, double height, int64_t length,
                                                       Easings easing) {
  queueResize(width, height, length, easing);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::Shake(int64_t count, int64_t offsetX,
                                                      int64_t offsetY, int64_t length,
                                                      Easings easing) {
  queueShake(count, offsetX, offsetY, length, easing);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::OnComplete(AnimationComplete callback) {
  callbackFinish = std::move(callback);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::OnKeyframe(AtKeyframe callback) {
  callbackKeyframe = std::move(callback);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::OnProgress(AnimationProgress callback) {
  callbackProgress = std::move(callback);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::Play(bool releaseWhenDone) {
  play(releaseWhenDone);
  return *this;
}

KestovaAnimatorControl& KestovaAnimatorControl::Stop() {
  stop();
  return *this;
}

// ---------------------------------------------------------------------------
// Target and delegates
// ---------------------------------------------------------------------------

int KestovaAnimatorControl::targetValue(Property property) const {
  switch (property) {
    case Property::Left: return mTarget->Left();
    case Property::Top: return mTarget->Top();
    case Property::Width: return mTarget->Width();
    case Property::Height: return mTarget->Height();
    case Property::None: break;
  }
  return 0;
}

void KestovaAnimatorControl::targetValue(Property property, int value) {
  switch (property) {
    case Property::Left: mTarget->Left(value); break;
    case Property::Top: mTarget->Top(value); break;
    case Property::Width: mTarget->Width(value); break;
    case Property::Height: mTarget->Height(value); break;
    case Property::None: break;
  }
}

void KestovaAnimatorControl::callComplete() {
  // Copied: the delegate may replace itself.
  if (AnimationComplete fn = callbackFinish) fn(*this);
}

void KestovaAnimatorControl::callKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
  if (AtKeyframe fn = callbackKeyframe) fn(keyframe);
}

void KestovaAnimatorControl::callProgress(const fw::Ref<KestovaAnimatorOperation>& operation,
                                          double value) {
  if (AnimationProgress fn = callbackProgress) fn(*this, operation, value);
}
