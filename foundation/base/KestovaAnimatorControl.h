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

#include "foundation/base/KestovaTargetAnimatorFor.h"
#include "framework/ui/DesktopUIControl.h"

class KestovaAnimatorControl
    : public KestovaTargetAnimatorFor<KestovaAnimatorControl, fw::DesktopUIControl> {
 public:
  using KestovaTargetAnimatorFor::KestovaTargetAnimatorFor;
  ~KestovaAnimatorControl() override;

 protected:
  // The keys of its operations end in the control's name.
  QString keySuffix() const override { return Target() ? Target()->Name() : QString(); }
};
