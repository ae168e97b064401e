#include "foundation/base/KestovaAnimatorWindow.h"

KestovaAnimatorWindow::KestovaAnimatorWindow(fw::DesktopWindow* target) : mTarget(target) {}

KestovaAnimatorWindow::~KestovaAnimatorWindow() = default;

// ---------------------------------------------------------------------------
// Queuing and playing
// ---------------------------------------------------------------------------

KestovaAnimatorWindow& KestovaAnimatorWindow::AddKeyframe(
    const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
  queueKeyframe(keyframe);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::AddKeyframe(int64_t waitTime) {
  queueKeyframe(QString(), waitTime);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::AddKeyframe(const QString& name, int64_t waitTime) {
  queueKeyframe(name, waitTime);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::AddOperation(
    const fw::Ref<KestovaAnimatorOperation>& operation) {
  queueOperation(operation);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::Move(double left, double top, int64_t length,
                                                     Easings easing) {
  queueMove(left, top, length, easing);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::Resize(double width, double height, int64_t length,
                                                       Easings easing) {
  queueResize(width, height, length, easing);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::Shake(int64_t count, int64_t offsetX,
                                                      int64_t offsetY, int64_t length,
                                                      Easings easing) {
  queueShake(count, offsetX, offsetY, length, easing);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::OnComplete(AnimationComplete callback) {
  callbackFinish = std::move(callback);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::OnKeyframe(AtKeyframe callback) {
  callbackKeyframe = std::move(callback);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::OnProgress(AnimationProgress callback) {
  callbackProgress = std::move(callback);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::Play(bool releaseWhenDone) {
  play(releaseWhenDone);
  return *this;
}

KestovaAnimatorWindow& KestovaAnimatorWindow::Stop() {
  stop();
  return *this;
}

// ---------------------------------------------------------------------------
// Target and delegates
// ---------------------------------------------------------------------------

int KestovaAnimatorWindow::targetValue(Property property) const {
  switch (property) {
    case Property::Left: return mTarget->Left();
    case Property::Top: return mTarget->Top();
    case Property::Width: return mTarget->Width();
    case Property::Height: return mTarget->Height();
    case Property::None: break;
  }
  return 0;
}

void KestovaAnimatorWindow::targetValue(Property property, int value) {
  switch (property) {
    case Property::Left: mTarget->Left(value); break;
    case Property::Top: mTarget->Top(value); break;
    case Property::Width: mTarget->Width(value); break;
    case Property::Height: mTarget->Height(value); break;
    case Property::None: break;
  }
}

QString KestovaAnimatorWindow::keySuffix() const {
  // The window's address: stable for one window, distinct between windows.
  return QStringLiteral("%1").arg(quintptr(mTarget.data()), 0, 16);
}

void KestovaAnimatorWindow::callComplete() {
  // Copied: the delegate may replace itself.
  if (AnimationComplete fn = callbackFinish) fn(*this);
}

void KestovaAnimatorWindow::callKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) {
  if (AtKeyframe fn = callbackKeyframe) fn(keyframe);
}

void KestovaAnimatorWindow::callProgress(const fw::Ref<KestovaAnimatorOperation>& operation,
                                          double value) {
  if (AnimationProgress fn = callbackProgress) fn(*this, operation, value);
}
