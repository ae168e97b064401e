#pragma once
// Test helpers of the styled button: a probe that opens the button's
// protected helpers and state to the tests, and a paint counter.

#include "controls/button/KBTimer.h"
#include "controls/button/KestovaButton.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace buttontest {

class ButtonProbe : public KestovaButton {
 public:
  using KestovaButton::BlendAlpha;
  using KestovaButton::Blur;
  using KestovaButton::CartesianDistance;
  using KestovaButton::ColorDepth;
  using KestovaButton::Darken;
  using KestovaButton::Draw1PXFrame;
  using KestovaButton::Draw2PXFrame;
  using KestovaButton::DrawDiamond;
  using KestovaButton::DrawFocusRect;
  using KestovaButton::DrawFocusRect7;
  using KestovaButton::DrawFocusRectDD;
  using KestovaButton::DrawGradient;
  using KestovaButton::DrawOvalGradient;
  using KestovaButton::DrawPicture;
  using KestovaButton::DrawRectGradient;
  using KestovaButton::IconPadding;
  using KestovaButton::KeyTimer;
  using KestovaButton::Lighten;
  using KestovaButton::OppositeColor;
  using KestovaButton::Repaint;
  using KestovaButton::Resize;
  using KestovaButton::ScalingFactor;
  using KestovaButton::state;
  // State colours, caption, focus mark and outline.
  using KestovaButton::CaptionColor;
  using KestovaButton::CaptionFontSize;
  using KestovaButton::CaptionIcon;
  using KestovaButton::CaptionOrigin;
  using KestovaButton::CaptionPlan;
  using KestovaButton::DrawDisabledWash;
  using KestovaButton::DrawFocusMark;
  using KestovaButton::DrawText;
  using KestovaButton::DrawTextRow;
  using KestovaButton::FillOutlineMask;
  using KestovaButton::GenerateMask;
  using KestovaButton::GetStringWidth;
  using KestovaButton::GetStringWidth1;
  using KestovaButton::GetTextArrays;
  using KestovaButton::GetTextWidth;
  using KestovaButton::InStrRev;
  using KestovaButton::isTransStyle;
  using KestovaButton::MaxCaptionWidth;
  using KestovaButton::PaintedState;
  using KestovaButton::PaintedStyle;
  using KestovaButton::PaintState;
  using KestovaButton::PaintStates;
  using KestovaButton::PlanCaption;
  using KestovaButton::RepaintColors;
  using KestovaButton::ResolveColors;
  using KestovaButton::State;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace buttontest
