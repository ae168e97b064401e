#pragma once
// KestovaColorPicker: the colour swatch, a small canvas that shows one
// colour (over a grey and white checkerboard, so transparency shows) with an
// optional white glare over its upper half and inner and outer border lines.
//
// Input: a press is taken; every release that follows raises Click (the
// position is not examined) and, unless Click answers True, opens the
// shared colour window on this swatch. Keys, focus, the wheel, the contextual menu and
// the other pointer events are kept from the owner; Opening and Closing stay
// open to it.
//
// The colour is kept twice, as a value and as hex text: the ColorValue
// setter writes the hex text of KestovaColors::toHex; the HexValue setter
// keeps the text as given and reads the colour with KestovaColors::FromHex
// (text it cannot read gives opaque black). Both raise ColorChange every
// time they store, also for the colour the swatch already has.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"

#include <QString>

namespace fw {
class Picture;
}  // namespace fw

class KestovaColorPicker : public KestovaSuite::BaseCanvas {
 public:
  KestovaColorPicker();
  ~KestovaColorPicker() override;

  // ---- Events -----------------------------------------------------------------
  // Raised on every release; True: the owner dealt with the click.
  fw::Event<bool()> Click;
  // Raised last by the ColorValue setter and by the HexValue setter (for
  // any non-empty text), after both values are stored.
  fw::Event<void()> ColorChange;

  // ---- Colour -----------------------------------------------------------------
  fw::Color ColorValue() const { return colorValue_; }
  void ColorValue(fw::Color v);
  // An empty text changes nothing and raises nothing.
  QString HexValue() const { return hexValue_; }
  void HexValue(const QString& v);

  // ---- Look -------------------------------------------------------------------
  // Mask level of the glare: 0 an opaque white glare, 255 none. Stored as given.
  int Brightness() const { return brightness_; }
  void Brightness(int v) { setProperty(brightness_, v); }
  bool ShowGlare() const { return showGlare_; }
  void ShowGlare(bool v) { setProperty(showGlare_, v); }
  fw::Color InnerBorderColor() const { return innerBorderColor_; }
  void InnerBorderColor(fw::Color v) { setProperty(innerBorderColor_, v); }
  bool ShowInnerBorder() const { return showInnerBorder_; }
  void ShowInnerBorder(bool v) { setProperty(showInnerBorder_, v); }
  fw::Color OuterBorderColor() const { return outerBorderColor_; }
  void OuterBorderColor(fw::Color v) { setProperty(outerBorderColor_, v); }
  bool ShowOuterBorder() const { return showOuterBorder_; }
  void ShowOuterBorder(bool v) { setProperty(showOuterBorder_, v); }
  // Read by the colour window: True makes every edit there reach this swatch
  // at once. Not drawn.
  bool RealTime() const { return realTime_; }
  void RealTime(bool v) { realTime_ = v; }

  // Opens the shared colour window on this swatch, as a click does.
  virtual void ShowColorPicker();

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;

 private:
  // The whole look at device pixels; Nil for a control of no pixels.
  fw::Ref<fw::Picture> compose() const;

  fw::Color colorValue_;
  QString hexValue_;
  int brightness_ = 255;
  bool showGlare_ = false;
  fw::Color innerBorderColor_;
  bool showInnerBorder_ = false;
  fw::Color outerBorderColor_;
  bool showOuterBorder_ = false;
  bool realTime_ = true;
  mutable KestovaSuite::PictureCache picture_;
};
