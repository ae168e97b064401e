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
