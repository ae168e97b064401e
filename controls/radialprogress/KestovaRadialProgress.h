#pragma once
// KestovaRadialProgress: a circular progress gauge in one of nine looks. A
// display only: it takes no keys and draws no focus; mouse, key and focus
// events reach the owner as on any canvas.
//
// The value is a sector that grows clockwise from twelve o'clock over the
// range Minimum..Maximum; with ShowText the middle shows the value and "%"
// (the value itself, not its share of the range) or ValueCaption.
//
// Every paint redraws the whole gauge into a buffer picture of the control's
// size in device pixels (size x scale factor); only that buffer is kept, and
// only while its size fits. Everything outside the painter's disc and the
// text is transparent. Setters repaint at once.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaRadialProgress : public KestovaSuite::BaseCanvas {
 public:
  enum class Styles : int64_t {
    Graphite = 0, Simple = 1, EarthTonesGround = 2, EarthTonesSky = 3, Chrome = 4, HighTech = 5,
    Ring = 6, SegmentedRing = 7, DarkGlow = 8 };

  KestovaRadialProgress();
  ~KestovaRadialProgress() override;

  // ---- Properties (each setter repaints at once) -----------------------------------
  fw::Color BGColor() const { return bgColor_; }
  void BGColor(fw::Color c) { set(bgColor_, c); }
  bool Bold() const { return bold_; }
  void Bold(bool on) { set(bold_, on); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { set(borderColor_, c); }
  bool Italic() const { return italic_; }
  void Italic(bool on) { set(italic_, on); }
  // Leaves Value where it is, also outside the new range.
  int64_t Maximum() const { return maximum_; }
  void Maximum(int64_t v) { set(maximum_, v); }
  // Leaves Value where it is, also outside the new range.
  int64_t Minimum() const { return minimum_; }
  void Minimum(int64_t v) { set(minimum_, v); }
  bool ShowText() const { return showText_; }
  void ShowText(bool on) { set(showText_, on); }
  // Any value is kept; values outside the looks draw no gauge (the text still shows).
  int64_t Style() const { return style_; }
  void Style(int64_t s) { set(style_, s); }
  void Style(Styles s) { Style(int64_t(s)); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color c) { set(textColor_, c); }
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& f) { set(textFont_, f); }
  // Points; negative: fitted to the gauge.
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t s) { set(textSize_, s); }
  // Cap on the text size, in percent of the fitted size.
  int64_t TextSizeConstraint() const { return textSizeConstraint_; }
  void TextSizeConstraint(int64_t p) { set(textSizeConstraint_, p); }
  bool Underline() const { return underline_; }
  void Underline(bool on) { set(underline_, on); }
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool on) { set(useCustomColors_, on); }
  // Raised to Minimum, then lowered to Maximum (so an inverted range keeps Maximum).
  int64_t Value() const { return value_; }
  void Value(int64_t v);
  // Shown in place of the value and "%" when not empty.
  QString ValueCaption() const { return valueCaption_; }
  void ValueCaption(const QString& t) { set(valueCaption_, t); }
  fw::Color ValueColor() const { return valueColor_; }
  void ValueColor(fw::Color c) { set(valueColor_, c); }

  // The number of looks and their names; any other index gives the empty text.
  virtual int64_t StyleCount() const { return 9; }
  virtual QString StyleName(int64_t index) const;

  // ---- Drawing, public for the painters' tests and benchmarks -------------------------
  // The buffer of the last paint (Nil before the first).
  const fw::Ref<fw::Picture>& Buffer() const { return picBuffer_; }
  // The sector's angle in whole degrees from twelve o'clock, at most 360;
  // -1 when there is none (an empty range, or Value below Minimum).
  int64_t Sweep() const;
  // The sector's pen and the radius about its centre (r, r) in a value
  // picture of side n.
  struct SectorGeometry {
    int64_t pen = 2;
    int64_t radius = 0;
  };
  static SectorGeometry SectorFor(int64_t n);
  // A side x side picture whose mask lets only the value sector through,
  // in colour c or shaded from Darken(c, 40) at the top to Lighten(c, 40)
  // at the bottom. Nil for a side below 1.
  fw::Ref<fw::Picture> DrawValue(fw::Color c, int64_t side, bool gradient) const;
  // The face of the current style at a side, with its mask; Nil for another
  // style or a side below 1.
  fw::Ref<fw::Picture> Face(int64_t side) const;
  // The centre text: ValueCaption, or the value itself and "%".
  QString Caption() const;
  // The text colour of the current style and settings.
  fw::Color TextColorForStyle() const;
  // One line per row (vertical) or column, from the far edge to 0: colour
  // two at 0, colour one at the far edge; each channel multiplied before
  // dividing.
  static void DrawGradient(fw::Graphics& g, fw::Color one, fw::Color two, bool vertical);
  // Filled with colour two, then concentric ovals inset by 1 per step
  // towards colour one; colour two's weight falls only to 1/2 while colour
  // one's rises to 1, so the middle is brighter than either (channels are
  // held to 0-255).
  static void DrawOvalGradient(fw::Graphics& g, fw::Color one, fw::Color two, int64_t ox, int64_t oy);
  // Each channel less (Darken) or more (Lighten) by the amount, opaque,
  // held to 0-255.
  static fw::Color Darken(fw::Color c, int64_t amount);
  static fw::Color Lighten(fw::Color c, int64_t amount);
  // The x positions of the High-tech stripes at a side.
  static std::vector<int64_t> StripePositions(int64_t side, bool custom);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  void onScaleFactorChanged(double factor) override;

 private:
  // Every setter repaints before it returns: nothing is cached to drop.
  template <typename T, typename V>
  void set(T& field, V&& value) {
    setProperty(field, std::forward<V>(value), KestovaSuite::Dirty::Repaint, KestovaSuite::Repaint::Now);
  }
  void repaint();
  void drawText(fw::Graphics& bg, fw::Graphics& mg, fw::Color c) const;

  // The looks, each a side x side picture with its mask.
  fw::Ref<fw::Picture> drawDarkGlow(int64_t side) const;
  fw::Ref<fw::Picture> drawChromeOrGraphite(int64_t side, bool chrome) const;
  fw::Ref<fw::Picture> drawEarthTones(int64_t side, fw::Color tone) const;
  fw::Ref<fw::Picture> drawHighTech(int64_t side) const;
  fw::Ref<fw::Picture> drawRing(int64_t side, bool segmented) const;
  fw::Ref<fw::Picture> drawSimple(int64_t side) const;

  fw::Color bgColor_ = fw::Color::RGB(0, 0, 0);
  bool bold_ = false;
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  bool italic_ = false;
  int64_t maximum_ = 100;
  int64_t minimum_ = 0;
  bool showText_ = false;
  int64_t style_ = 0;
  fw::Color textColor_ = fw::Color::RGB(0, 0, 0);
  QString textFont_;
  int64_t textSize_ = -1;
  int64_t textSizeConstraint_ = 100;
  bool underline_ = false;
  bool useCustomColors_ = false;
  int64_t value_ = 25;
  QString valueCaption_;
  fw::Color valueColor_ = fw::Color::RGB(0, 0, 0);

  fw::Ref<fw::Picture> picBuffer_;
};
