#pragma once
// KestovaGradientSlider: a horizontal strip that edits one colour channel,
// 0 to 255. It shows a gradient from ColorLeft to ColorRight over a grey and
// white checkerboard (so transparency shows), a thumb of three vertical
// lines at Value, and thin border lines along the top and bottom.
//
// Input, gesture by gesture:
//  - press: Value from the pointer's x (clamped to the control), raised as
//    ValueChange also when unchanged; the thumb moves at the next paint;
//  - drag: ignored for 10 ticks after the press and while the pointer stays
//    where it was; then a move inside the control vertically sets Value and
//    raises ValueChange (a vertical-only move raises the same value again);
//    a move above or below the control is only remembered;
//  - release: one repaint.
// Keys, focus, the wheel, the contextual menu and the other pointer events
// are kept from the owner. The Value setter stores any number and never
// raises ValueChange.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"

#include <cstdint>

namespace fw {
class Picture;
}  // namespace fw

class KestovaGradientSlider : public KestovaSuite::BaseCanvas {
 public:
  KestovaGradientSlider();
  ~KestovaGradientSlider() override;

  fw::Event<void(int64_t value)> ValueChange;

  fw::Color ColorLeft() const { return colorLeft_; }
  void ColorLeft(fw::Color v) { setProperty(colorLeft_, v); }
  fw::Color ColorRight() const { return colorRight_; }
  void ColorRight(fw::Color v) { setProperty(colorRight_, v); }
  // The thumb's two outer lines.
  fw::Color SliderColor() const { return sliderColor_; }
  void SliderColor(fw::Color v) { setProperty(sliderColor_, v); }
  int64_t Value() const { return value_; }
  void Value(int64_t v) { setProperty(value_, v); }

  // The value of the pointer at x on a slider `width` points wide:
  // trunc(255.5 / width * x) with x clamped to 0..width; 0 for no width.
  static int64_t ValueFromX(double x, int width);

  // The slider's whole look at the current size and scale: checkerboard,
  // gradient, thumb and outlines. Paint shows what this returns, so a
  // subclass's version takes its place.
  virtual fw::Ref<fw::Picture> Repaint() const;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;

 private:
  double clampX(double x) const;

  fw::Color colorLeft_;
  fw::Color colorRight_;
  fw::Color sliderColor_;
  int64_t value_ = 0;
  double lastX_ = 0;
  double lastY_ = 0;
  int64_t mouseDownTicks_ = 0;
  mutable KestovaSuite::PictureCache picture_;
};
