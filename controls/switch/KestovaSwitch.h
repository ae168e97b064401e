#pragma once
// KestovaSwitch: an on/off switch. A track shows a caption for each state
// and a knob rests on one side of it, in one of six looks (Styles).
//
// Input:
// - A pointer release flips Value, wherever the pointer is by then (a press
//   taken off the control still counts). A press takes the focus when
//   AllowFocus is on.
// - The space key flips Value on its release. KeyDown answers True for
//   every key, so no key reaches the window; Tab still moves the focus, as
//   for any canvas that does not take tabs.
// - While the knob slides, releases and the space key are dropped.
// A flip raises ValueChange after the new value is stored; with
// EnableAnimation on the knob then slides across on a timer, else the
// control repaints at once in the new state.
//
// Painting: the look is composed at device pixels (size times scale,
// truncated) into one picture with a mask: the style's background, its
// outline mask and its knob (and, for Dark, the captions over the knob).
// The picture is kept until something drawn changes, and each slide step
// redraws it. Fixed sizes (corner arcs, pens, the hatch) are device pixels.
//
// Knob sides: ThreeD, Flat, Oval3D and OvalFlat show the knob of Value true
// on the far half (right, or bottom); Outset and Dark on the near side.
// InvertValues swaps the sides and the captions.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace fw {
class Graphics;
class Picture;
class Timer;
}  // namespace fw

class KestovaSwitch : public KestovaSuite::BaseCanvas {
 public:
  enum class Styles : int64_t { ThreeD = 0, Flat = 1, Oval3D = 2, OvalFlat = 3, Outset = 4, Dark = 5 };

  KestovaSwitch();
  ~KestovaSwitch() override;

  // ---- Events -----------------------------------------------------------------
  // Value changed (by the user, or by the Value setter); Value is already new.
  fw::Event<void()> ValueChange;

  // ---- Properties -------------------------------------------------------------
  bool Bold() const { return bold_; }
  void Bold(bool v) { setProperty(bold_, v, KestovaSuite::Dirty::Layout); }
  fw::Color BorderColorDark() const { return borderColorDark_; }
  void BorderColorDark(fw::Color v) { setProperty(borderColorDark_, v); }
  fw::Color BorderColorLight() const { return borderColorLight_; }
  void BorderColorLight(fw::Color v) { setProperty(borderColorLight_, v); }
  // Read at the next flip; draws nothing.
  bool EnableAnimation() const { return enableAnimation_; }
  void EnableAnimation(bool v) { enableAnimation_ = v; }
  fw::Color FalseBGColor() const { return falseBGColor_; }
  void FalseBGColor(fw::Color v) { setProperty(falseBGColor_, v); }
  const QString& FalseText() const { return falseText_; }
  void FalseText(const QString& v) { setProperty(falseText_, v, KestovaSuite::Dirty::Layout); }
  bool Italic() const { return italic_; }
  void Italic(bool v) { setProperty(italic_, v, KestovaSuite::Dirty::Layout); }
  // A value outside the six styles is kept and draws nothing.
  Styles Style() const { return style_; }
  void Style(Styles v);
  fw::Color SwitchColor() const { return switchColor_; }
  void SwitchColor(fw::Color v) { setProperty(switchColor_, v); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color v) { setProperty(textColor_, v); }
  const QString& TextFont() const { return textFont_; }
  void TextFont(const QString& v) { setProperty(textFont_, v, KestovaSuite::Dirty::Layout); }
  // Points; 0 draws the captions at 12 points.
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t v) { setProperty(textSize_, v, KestovaSuite::Dirty::Layout); }
  fw::Color TrueBGColor() const { return trueBGColor_; }
  void TrueBGColor(fw::Color v) { setProperty(trueBGColor_, v); }
  const QString& TrueText() const { return trueText_; }
  void TrueText(const QString& v) { setProperty(trueText_, v, KestovaSuite::Dirty::Layout); }
  bool Underline() const { return underline_; }
  void Underline(bool v) { setProperty(underline_, v, KestovaSuite::Dirty::Layout); }
  // The four colour properties (and TextColor for the captions) in place of
  // the built-in colours.
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool v) { setProperty(useCustomColors_, v); }
  // Setting it from code never slides the knob; a change raises ValueChange.
  bool Value() const { return value_; }
  void Value(bool v);

  // ---- Colour helpers: whole steps on red, green and blue; always opaque ----
  static fw::Color Darken(fw::Color c, int64_t amount);
  static fw::Color Lighten(fw::Color c, int64_t amount);
  // A two-colour gradient line by line over g: line 0 (top row, or left
  // column when vertical is false) has `second`, line trunc(extent) `first`.
  static void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);

 protected:
  // Swaps the knob's sides and the captions.
  bool InvertValues() const { return invertValues_; }
  void InvertValues(bool v) { setProperty(invertValues_, v, KestovaSuite::Dirty::Layout); }

  // ---- Geometry -----------------------------------------------------------------
  // The knob's travel, from the size, the scale and (Outset) the captions:
  // max (points, Outset pixels), min (pixels) and the knob's size along it
  // (pixels).
  struct Travel {
    int64_t max = 0;
    int64_t min = 0;
    int64_t size = 0;
  };
  const Travel& travel() const;
  int bufferWidth() const;
  int bufferHeight() const;
  // The knob picture's size for the style at the buffer size.
  std::pair<int, int> knobSize() const;
  // Where the knob is drawn in the buffer, for a knob of kw x kh pixels.
  fw::Point knobPlace(int kw, int kh) const;
  // Where the Outset track begins and ends along the long side, in pixels;
  // the end never lies before the start.
  int64_t outsetGetStart() const;
  int64_t outsetGetEnd() const;
  double ScalingFactor() const { return ScaleFactor(); }

  // ---- Slide --------------------------------------------------------------------
  void Animate();
  void animateAction();
  bool isAnimating() const { return isAnimating_; }
  int64_t animOffset() const { return animOffset_; }
  int64_t animStep() const { return animStep_; }
  // The running (or last) slide's timer; Nil before the first slide.
  const fw::Ref<fw::Timer>& animTimer() const { return animTimer_; }

  // ---- Composition ----------------------------------------------------------------
  // A new picture of the control at device pixels; Nil at a side of 0.
  fw::Ref<fw::Picture> Repaint() const;
  // Background, mask and knob painters: new pictures at the buffer's size
  // (the knob at its own).
  fw::Ref<fw::Picture> DrawBG(Styles style) const;
  fw::Ref<fw::Picture> DrawMask(Styles style) const;
  fw::Ref<fw::Picture> DrawSwitch(Styles style) const;
  // The two captions, one colour through a mask, as large as the buffer.
  fw::Ref<fw::Picture> DrawValues(fw::Color c) const;
  fw::Ref<fw::Picture> drawValuesOutset(fw::Color c) const;
  // Where DrawValues (outset false) or drawValuesOutset draws each caption:
  // left edge and baseline, first caption then second.
  struct CaptionPlaces {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double w1 = 0, w2 = 0;  // caption boxes' widths, also the wrap widths
  };
  CaptionPlaces captionPlaces(bool outset) const;
  // Caption texts, first (left or top) and second.
  const QString& firstCaption() const { return invertValues_ ? falseText_ : trueText_; }
  const QString& secondCaption() const { return invertValues_ ? trueText_ : falseText_; }

  // ---- Framework events -------------------------------------------------------------
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  bool onKeyDown(const QString& key) override;
  void onKeyUp(const QString& key) override;
  void onFocusReceived() override;
  void onFocusLost() override;

 private:
  void toggle();
  void stopSlide();
  void captionFont(fw::Graphics& g, bool measuring) const;
  fw::Ref<fw::Picture> captionPicture(fw::Color c, bool outset) const;
  fw::Ref<fw::Picture> newPicture(int width, int height) const;
  Travel computeTravel() const;

  bool bold_ = false;
  fw::Color borderColorDark_, borderColorLight_;
  bool enableAnimation_ = false;
  fw::Color falseBGColor_;
  QString falseText_;
  bool invertValues_ = false;
  bool italic_ = false;
  Styles style_ = Styles::ThreeD;
  fw::Color switchColor_;
  fw::Color textColor_ = fw::Color::RGB(255, 255, 255);
  QString textFont_;
  int64_t textSize_ = 0;
  fw::Color trueBGColor_;
  QString trueText_;
  bool underline_ = false;
  bool useCustomColors_ = false;
  bool value_ = false;
  bool hasFocus_ = false;

  bool isAnimating_ = false;
  int64_t animOffset_ = 0;
  int64_t animStep_ = 0;
  // Steps taken by the running slide, against a budget that ends any slide.
  int animSteps_ = 0;
  fw::Ref<fw::Timer> animTimer_;

  mutable KestovaSuite::LayoutCache<Travel> travel_;
  KestovaSuite::PictureCache picture_;
};
