#pragma once
// KestovaRating: a rating from 0 to 5 in half steps shown as five stars or
// hearts; -1 means not rated yet. At rest it is a button with the caption or
// the value text, a compact 32-point icon button, or the row of icons (View).
// Under the pointer or with the focus an enabled control shows the row; the
// pointer previews the value it is on and the release commits the value
// previewed at the last move. The icon view widens to 100 points while the
// pointer is over it and narrows back to 32 when it leaves. No keys.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace fw {
class Graphics;
class Picture;
class Timer;
}  // namespace fw

class KestovaRating : public KestovaSuite::BaseCanvas {
 public:
  enum class Styles { Star = 0, Heart = 1 };
  enum class Views { Button = 0, Icon = 1, Flat = 2 };

  KestovaRating();
  ~KestovaRating() override;

  // ---- Properties -----------------------------------------------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color c) { setProperty(backgroundColor_, c); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c); }
  QString Caption() const { return caption_; }
  void Caption(const QString& text) { setProperty(caption_, text); }
  fw::Color IconBackground() const { return iconBackground_; }
  void IconBackground(fw::Color c) { setProperty(iconBackground_, c); }
  fw::Color IconBorder() const { return iconBorder_; }
  void IconBorder(fw::Color c);
  fw::Color IconColor() const { return iconColor_; }
  void IconColor(fw::Color c);
  Styles Style() const { return style_; }
  void Style(Styles style);
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color c) { setProperty(textColor_, c); }
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& font) { setProperty(textFont_, font); }
  // Points.
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t size) { setProperty(textSize_, size); }
  // -1 (not rated) to 5; outside values are clamped and NaN is ignored.
  // Raises ValueChange whenever the incoming value differs from the stored one.
  double Value() const { return value_; }
  void Value(double v);
  // "%1" stands for the value.
  QString ValueFormat() const { return valueFormat_; }
  void ValueFormat(const QString& format) { setProperty(valueFormat_, format); }
  // The width is left alone.
  Views View() const { return view_; }
  void View(Views view) { setProperty(view_, view); }

  // ---- Events -------------------------------------------------------------------
  // The last tick of the icon view's width animation (width 100 or 32).
  fw::Event<void()> Resized;
  // Every other tick of that animation.
  fw::Event<void()> Resizing;
  fw::Event<void()> ValueChange;

  // Shift the red, green and blue channels by n; the result is opaque. The
  // framework's Color::RGB limits channels outside 0-255.
  static fw::Color Darken(fw::Color c, int n);
  static fw::Color Lighten(fw::Color c, int n);
  // The source's shape (its darkness over white) filled with c.
  static fw::Ref<fw::Picture> ColorizeIcon(const fw::Ref<fw::Picture>& source, fw::Color c);

  // For tests: the icon pictures (16 x 16 points, bitmaps of 16 and 32 px).
  const fw::Ref<fw::Picture>& StarFull() const { return starFull_; }
  const fw::Ref<fw::Picture>& StarHalf() const { return starHalf_; }
  const fw::Ref<fw::Picture>& StarEmpty() const { return starEmpty_; }
  // The texts the button and icon looks show now.
  QString ButtonText() const;
  QString IconText() const;
  // The value for pixel x, from the slot width of the last row painted.
  double ValueFromX(int x) const;

 protected:
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onFocusReceived() override;
  void onFocusLost() override;

 private:
  void buildIcons();
  void animateWidth();
  void animateWidthStep();
  fw::Ref<fw::Picture> drawRating() const;
  fw::Ref<fw::Picture> drawButton() const;
  fw::Ref<fw::Picture> drawButtonIcon() const;
  // The common frame: a new picture of the control's pixel size, and its
  // outline and rounded mask.
  fw::Ref<fw::Picture> newFrame() const;
  void finishFrame(const fw::Ref<fw::Picture>& p) const;

  fw::Color backgroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  QString caption_ = QStringLiteral("Rate Me!");
  fw::Color iconBackground_ = fw::Color::RGB(0, 0, 0);
  fw::Color iconBorder_ = fw::Color::RGB(0x89, 0x89, 0x89);
  fw::Color iconColor_ = fw::Color::RGB(0xFF, 0xF2, 0x42);
  Styles style_ = Styles::Star;
  fw::Color textColor_ = fw::Color::RGB(0, 0, 0);
  QString textFont_;
  int64_t textSize_ = 0;
  double value_ = -1;
  QString valueFormat_ = QStringLiteral("%1 Stars");
  Views view_ = Views::Button;

  bool mouseOver_ = false;
  bool hasFocus_ = false;
  double valueMouse_ = 0;
  // The slot width in pixels of the last row of icons painted; the hit test
  // reads it, so before that paint every slot collapses onto pixel 2.
  mutable int iconAreaWidth_ = 0;
  int animationStep_ = 0;
  std::unique_ptr<fw::Timer> animTimer_;
  fw::Ref<fw::Picture> starEmpty_, starHalf_, starFull_;
};
