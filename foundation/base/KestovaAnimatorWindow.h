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

#include "foundation/base/KestovaTargetAnimatorFor.h"
#include "framework/ui/DesktopWindow.h"

class KestovaAnimatorWindow
    : public KestovaTargetAnimatorFor<KestovaAnimatorWindow, fw::DesktopWindow> {
 public:
  using KestovaTargetAnimatorFor::KestovaTargetAnimatorFor;
  ~KestovaAnimatorWindow() override;

  // A free text for the caller, empty at first; the animator never reads it.
  QString id() const { return id_; }
  void id(const QString& value) { id_ = value; }

 protected:
  QString keySuffix() const override;

 private:
  QString id_;
};
