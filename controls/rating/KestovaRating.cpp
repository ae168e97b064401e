// Rating.
//
// Sections:
//   1. Properties
//   2. Icons
//   3. Hit test and width animation
//   4. Painting
//   5. Pointer and focus

#include "controls/rating/KestovaRating.h"

#include "controls/rating/KestovaRatingGlyphs.h"
#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace {

// Widening from 32 by 6 every 10 ms passes 38, 44 and so on to 98 and ends at 100 on the twelfth
// tick, after about 120 ms. Narrowing passes 94 down to 34 and ends at 32, also on the twelfth.
constexpr int kRestWidth = 32;
constexpr int kWideWidth = 100;
constexpr int kStep = 6;
constexpr int kTickMs = 10;

}  // namespace

KestovaRating::KestovaRating() {
  Withhold(fw::ControlEvents::Opening | fw::ControlEvents::MouseDown | fw::ControlEvents::MouseDrag |
           fw::ControlEvents::MouseUp | fw::ControlEvents::MouseMove | fw::ControlEvents::MouseEnter |
           fw::ControlEvents::MouseExit | fw::ControlEvents::Focus | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::ScaleFactorChanged);
  // Disabled, a move still repaints (the preview stays off).
  HandleWhileDisabled(fw::ControlEvents::MouseMove);
}

KestovaRating::~KestovaRating() = default;

// ---------------------------------------------------------------------------
// 1. Properties
// ---------------------------------------------------------------------------

void KestovaRating::IconBorder(fw::Color c) {
  // The colour is baked into the icon pictures, so a real change has to rebuild them before the
  // repaint; an equal colour leaves early and spares that work.
  if (iconBorder_ == c) return;
  iconBorder_ = c;
  buildIcons();
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaRating::IconColor(fw::Color c) {
  if (iconColor_ == c) return;
  iconColor_ = c;
  buildIcons();
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaRating::Style(Styles style) {
  // The three star pictures hold the shape of the style, so they are rebuilt here. A style that is
  // neither Star nor Heart leaves the previous pictures in place.
  if (style_ == style) return;
  style_ = style;
  buildIcons();
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaRating::Value(double v) {
  // The incoming value is compared before the clamp: 7 while at 5 stores 5
  // again and still raises ValueChange. NaN is no rating: ignored, where
  // storing it would make every later NaN differ and raise again.
  if (v == value_ || std::isnan(v)) return;
  // The lowest value, -1, stands for no rating: ButtonText then shows the caption. Fractions are
  // stored as given and rounded only in the drawing, not here.
  value_ = std::clamp(v, -1.0, 5.0);
  invalidate(KestovaSuite::Dirty::Picture);
  // Raised last, when the new value is already stored, because a handler may read the value, set
  // it again or close the window.
  ValueChange();
}

fw::Color KestovaRating::Darken(fw::Color c, int n) { return KestovaPictureOps::Darken(c, n, KestovaPictureOps::ShiftAlpha::Opaque); }

fw::Color KestovaRating::Lighten(fw::Color c, int n) { return KestovaPictureOps::Lighten(c, n, KestovaPictureOps::ShiftAlpha::Opaque); }

// ---------------------------------------------------------------------------
// 2. Icons
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRating::ColorizeIcon(const fw::Ref<fw::Picture>& source, fw::Color c) {
  return KestovaPictureOps::Tint(source, c);
}

// Makes the full, half and empty icons from the embedded glyphs in the current style and colours.
// Until the first call the icons may be Nil, which bitmapOf and the painters tolerate by drawing
// no icon.
void KestovaRating::buildIcons() {
  using namespace KestovaRatingGlyphs;
  const Shape shape = style_ == Styles::Heart ? Shape::Heart : Shape::Star;
  if (style_ != Styles::Star && style_ != Styles::Heart) return;
  const auto glyph = [&](Role role, int size) {
    return fw::Picture::FromData(QByteArray::fromBase64(Base64(shape, role, size).toLatin1()));
  };
  const auto composed = [&](Role inner) {
    std::vector<fw::Ref<fw::Picture>> bitmaps;
    // Two bitmaps, 16 and 32 pixels, represent the same 16 x 16 points, so bitmapOf can pick the
    // better one for the scale of the control.
    for (int size : {16, 32}) {
      auto p = ColorizeIcon(glyph(inner, size), iconColor_);
      // The outline goes on after the inner shape, so the border colour stays visible where the
      // two overlap.
      p->Graphics().DrawPicture(ColorizeIcon(glyph(Role::Outline, size), iconBorder_), 0, 0);
      bitmaps.push_back(p);
    }
    return fw::New<fw::Picture>(16, 16, bitmaps);
  };
  starFull_ = composed(Role::Solid);
  starHalf_ = composed(Role::Half);
  std::vector<fw::Ref<fw::Picture>> empty;
  for (int size : {16, 32}) empty.push_back(ColorizeIcon(glyph(Role::Outline, size), iconBorder_));
  starEmpty_ = fw::New<fw::Picture>(16, 16, empty);
}

// ---------------------------------------------------------------------------
// 3. Hit test and width animation
// ---------------------------------------------------------------------------

double KestovaRating::ValueFromX(int x) const {
  // Takes x in pixels and uses the cell width stored by the last drawRating. With a cell of 18,
  // the first spans 2 to 20: x from 2 to 6 gives 0, 7 to 11 gives 0.5 and 12 to 20 gives 1. A
  // shared edge such as 20 belongs to the earlier cell, since that is tested first.
  const double W = iconAreaWidth_;
  for (int i = 1; i <= 5; ++i) {
    const double start = (i - 1) * W + 2, end = start + W;
    const int q = fw::TruncToInt(start + W / 4), h = fw::TruncToInt(start + W / 2);
    if (start <= x && x <= q) return i - 1;
    if (q < x && x <= h) return i - 0.5;
    if (h < x && x <= end) return i;
  }
  // Left of the first cell counts as 0, and beyond the end of the fifth as 5.
  return x < 2 ? 0 : 5;
}

// Toggles between the two widths. The direction comes from the current width, not from whether the
// pointer entered or left, so calls have to alternate.
void KestovaRating::animateWidth() {
  if (!animTimer_) {
    animTimer_ = std::make_unique<fw::Timer>(this);
    animTimer_->RunMode(fw::Timer::RunModes::Off);
    animTimer_->Action = [this] { animateWidthStep(); };
  }
  // An interrupted animation jumps to its end first.
  if (animTimer_->RunMode() != fw::Timer::RunModes::Off) {
    // The jump makes the direction below right. If the pointer returns at width 50 while
    // narrowing, 50 is still above 32 and the control would go on narrowing; set to 32 first, it
    // widens.
    animTimer_->RunMode(fw::Timer::RunModes::Off);
    Width(animationStep_ > 0 ? kWideWidth : kRestWidth);
  }
  animationStep_ = Width() > kRestWidth ? -kStep : kStep;
  animTimer_->Period(kTickMs);
  animTimer_->RunMode(fw::Timer::RunModes::Multiple);
}

void KestovaRating::animateWidthStep() {
  // The end is tested on the next width, before it is applied, so the control does not overshoot:
  // 98 + 6 is 104, which is not below 100, and the tick finishes at exactly 100.
  const int next = Width() + animationStep_;
  const bool more = animationStep_ > 0 ? next < kWideWidth : next > kRestWidth;
  if (animationStep_ != 0 && more) {
    Width(next);
    // Raised for each intermediate width; Resized follows once, when the end width is set and the
    // timer is off.
    Resizing();
    return;
  }
  Width(animationStep_ > 0 ? kWideWidth : kRestWidth);
  animationStep_ = 0;
  animTimer_->RunMode(fw::Timer::RunModes::Off);
  Resized();
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

void KestovaRating::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  fw::Ref<fw::Picture> pic;
  // The row of icons replaces the button while the pointer is over it or it has the focus.
  // Disabled, the Button and Icon views keep their resting look.
  if (view_ == Views::Flat || ((mouseOver_ || hasFocus_) && Enabled()))
    pic = drawRating();
  else if (view_ == Views::Icon)
    pic = drawButtonIcon();
  else
    pic = drawButton();
  if (pic) KestovaSuite::PictureAreaOf(*this).Draw(g, pic);
}

fw::Ref<fw::Picture> KestovaRating::newFrame() const {
  // The whole control, or the part in view of one too large for a picture;
  // drawn on in the control's own pixels.
  return KestovaSuite::PictureAreaOf(*this).NewPicture();
}

void KestovaRating::finishFrame(const fw::Ref<fw::Picture>& p) const {
  // Expects a picture that exists, so the painters return early on Nil. It comes last in each of
  // them: the mask cuts the corners off everything drawn before, which lets them fill plain
  // rectangles up to the edges.
  const double s = ScaleFactor();
  const int W = fw::TruncToInt(Width() * s), H = fw::TruncToInt(Height() * s);
  const double r = fw::TruncToInt(10 * s);
  fw::Graphics& g = p->Graphics();
  g.PenSize(s);
  g.DrawingColor(borderColor_);
  g.DrawRoundRectangle(0, 0, W, H, r, r);
  g.PenSize(1);
  // Made by the same picture area as the frame, so that both cover the same part of the control
  // and the mask lines up.
  auto mask = KestovaSuite::PictureAreaOf(*this).NewPicture();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, W, H);
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillRoundRectangle(0, 0, W, H, r, r);
  p->ApplyMask(mask);
}

namespace {

// The bitmap of an icon for 16 x 16 points at s, drawn into a square of
// 16 * s pixels at (x, y).
void drawIcon(fw::Graphics& g, const fw::Ref<fw::Picture>& bitmap, double x, double y, double s) {
  // The whole bitmap is the source, so the drawn size depends on the scale alone: at 1.5, either
  // bitmap fills 24 x 24 pixels.
  if (bitmap) g.DrawPicture(bitmap, x, y, 16 * s, 16 * s, 0, 0, bitmap->Width(), bitmap->Height());
}

fw::Ref<fw::Picture> bitmapOf(const fw::Ref<fw::Picture>& icon, double s) {
  return icon ? icon->BestRepresentation(16, 16, s) : nullptr;
}

}  // namespace

fw::Ref<fw::Picture> KestovaRating::drawRating() const {
  auto p = newFrame();
  const double s = ScaleFactor();
  // The hit test follows the last row drawn, also for a picture too small
  // to make.
  iconAreaWidth_ = fw::TruncToInt((fw::TruncToInt(Width() * s) - 6 * s) / 5);
  if (!p) return p;
  const int W = fw::TruncToInt(Width() * s), H = fw::TruncToInt(Height() * s);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(Enabled() ? backgroundColor_ : Darken(backgroundColor_, 50));
  g.FillRectangle(0, 0, W, H);
  // Under the pointer the row previews the value of the last move; otherwise, also with the focus
  // alone, it shows the stored one.
  const double B = mouseOver_ && Enabled() ? valueMouse_ : value_;
  for (int i = 1; i <= 5; ++i) {
    fw::Ref<fw::Picture> icon = starEmpty_;
    // For 3.5 the first three icons are full, the fourth is half and the fifth empty. A stored 3.7
    // looks the same, 3.2 shows three full icons, and 0 and -1 show none.
    if (B >= i - 0.5 && B < i) icon = starHalf_;
    if (B >= i) icon = starFull_;
    const fw::Ref<fw::Picture> bitmap = bitmapOf(icon, s);
    if (!bitmap) continue;
    // Centres the icon in its cell: with cells of 18 at scale 1 the icons start at 5, 23, 41, 59
    // and 77.
    const double x = 4 * s + (i - 1) * iconAreaWidth_ + (iconAreaWidth_ - 16 * s) / 2;
    const double y = H / 2.0 - bitmap->Height() / 2.0;
    drawIcon(g, bitmap, x, y, s);
  }
  finishFrame(p);
  return p;
}

QString KestovaRating::ButtonText() const {
  // Works on a copy, since replace changes the string in place; every %1 in the format becomes the
  // value.
  if (value_ > -1) return QString(valueFormat_).replace(QStringLiteral("%1"), QString::number(value_));
  return caption_;
}

QString KestovaRating::IconText() const {
  // The caption only while a value of 0 or more is set.
  if (value_ < 0) return {};
  return caption_.isEmpty() ? QString::number(value_) : caption_;
}

fw::Ref<fw::Picture> KestovaRating::drawButton() const {
  auto p = newFrame();
  if (!p) return p;
  const double s = ScaleFactor();
  const int W = fw::TruncToInt(Width() * s), H = fw::TruncToInt(Height() * s);
  const double r = fw::TruncToInt(10 * s);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(iconBackground_);
  g.FillRoundRectangle(0, 0, W, H, r, r);
  g.DrawingColor(Enabled() ? backgroundColor_ : Darken(backgroundColor_, 50));
  // Covers all but the left 32 points, which keep the icon background. Its square right corners
  // are rounded later by finishFrame.
  g.FillRectangle(32 * s, 0, W - 32 * s, H);
  g.DrawingColor(Lighten(borderColor_, 10));
  g.DrawLine(32 * s, 0, 32 * s, H);
  // Starts 2 points above the bottom edge and is 4 high, so only its upper half lies within the
  // control.
  g.FillRectangle(0, H - 2 * s, W, 4 * s);
  if (const fw::Ref<fw::Picture> bitmap = bitmapOf(starFull_, s)) {
    const int x = fw::TruncToInt(fw::TruncToInt(32 * s) / 2.0 - bitmap->Width() / 2.0);
    const int y = fw::TruncToInt(H / 2.0 - bitmap->Height() / 2.0);
    drawIcon(g, bitmap, x, y, s);
  }
  if (!textFont_.isEmpty()) g.FontName(textFont_);
  g.FontSize(double(textSize_), s);  // 0: the platform's size, at the scale
  g.DrawingColor(textColor_);
  const QString text = ButtonText();
  if (!text.isEmpty()) {
    const int a = fw::TruncToInt(34 * s);
    const int avail = fw::TruncToInt(W - a - 2 * s);
    const int tw = fw::TruncToInt(g.TextWidth(text));
    // The width was cut to a whole pixel; one more keeps the text from being measured as wrapped
    // onto a second line.
    const double th = g.TextHeight(text, tw + 1);
    const int centre = fw::TruncToInt(a + avail / 2.0);
    // Centred in the space right of the icon, but never starting left of it. For a width of 100 at
    // scale 1 the space runs from 34 for 64 pixels with its centre at 66: a text 40 wide starts at
    // 46, one 80 wide at 34 instead of 26.
    const int x = fw::TruncToInt(std::max(centre - tw / 2.0, double(a)));
    // The text is placed by its baseline, so the ascent is added to the top of the centred block.
    const int y = fw::TruncToInt(g.FontAscent() + H / 2.0 - th / 2);
    g.DrawText(text, x, y, avail, true);
  }
  finishFrame(p);
  return p;
}

fw::Ref<fw::Picture> KestovaRating::drawButtonIcon() const {
  auto p = newFrame();
  if (!p) return p;
  const double s = ScaleFactor();
  const int W = fw::TruncToInt(Width() * s), H = fw::TruncToInt(Height() * s);
  const double r = fw::TruncToInt(10 * s);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(Enabled() ? iconBackground_ : Darken(iconBackground_, 50));
  g.FillRoundRectangle(0, 0, W, H, r, r);
  g.DrawingColor(Lighten(borderColor_, 10));
  g.FillRectangle(0, H - 2 * s, W, 4 * s);
  if (!textFont_.isEmpty()) g.FontName(textFont_);
  g.FontSize(double(textSize_), s);  // 0: the platform's size, at the scale
  g.DrawingColor(textColor_);
  const QString text = IconText();
  const int tw = fw::TruncToInt(g.TextWidth(text));
  // Without text the height is 0, which leaves the icon in the vertical centre.
  const double h = text.isEmpty() ? 0 : g.TextHeight(text, tw + 1);
  const int th = fw::TruncToInt(h);
  if (const fw::Ref<fw::Picture> bitmap = bitmapOf(starFull_, s)) {
    const int x = fw::TruncToInt(W / 2.0 - bitmap->Width() / 2.0);
    // Icon and text are centred as one block, but the icon keeps 2 points from the top: with a
    // height of 32, an icon of 16 and a text of 14, the result would be 1 and becomes 2.
    const int y = fw::TruncToInt(std::max(H / 2.0 - (bitmap->Height() + th) / 2.0, 2 * s));
    drawIcon(g, bitmap, x, y, s);
  }
  if (!text.isEmpty()) {
    g.DrawingColor(textColor_);
    g.DrawText(text, fw::TruncToInt(std::floor(W / 2.0 - tw / 2.0)), fw::TruncToInt(H - h / 2), tw + 1, true);
  }
  finishFrame(p);
  return p;
}

// ---------------------------------------------------------------------------
// 5. Pointer and focus
// ---------------------------------------------------------------------------

void KestovaRating::onOpening() { buildIcons(); }

void KestovaRating::onMouseEnter() {
  mouseOver_ = true;
  // Only the Icon view is too narrow at rest for the row, so only it changes width.
  if (view_ == Views::Icon && Enabled()) animateWidth();
  invalidate(KestovaSuite::Dirty::Repaint);
}

void KestovaRating::onMouseExit() {
  mouseOver_ = false;
  if (view_ == Views::Icon && Enabled()) animateWidth();
  invalidate(KestovaSuite::Dirty::Repaint);
}

void KestovaRating::onMouseMove(double x, double) {
  // The position is scaled because the hit test works in pixels, like the drawn row.
  if (Enabled()) valueMouse_ = ValueFromX(fw::TruncToInt(x * ScaleFactor()));
  invalidate(KestovaSuite::Dirty::Repaint);
}

bool KestovaRating::onMouseDown(double, double) {
  invalidate(KestovaSuite::Dirty::Repaint);
  return true;
}

void KestovaRating::onMouseUp(double, double) {
  // The value previewed at the last move, wherever the release happens.
  // The value's change handler may ask its user, and the window may close.
  if (Enabled()) {
    // The preview lies between 0 and 5, so a click can set 0 but not bring back -1. Clicking the
    // current value changes nothing and raises no event.
    Value(valueMouse_);
    if (fw::Closed(this)) return;
  }
  invalidate(KestovaSuite::Dirty::Repaint);
}

void KestovaRating::onFocusReceived() {
  hasFocus_ = true;
  invalidate(KestovaSuite::Dirty::Repaint);
}

void KestovaRating::onFocusLost() {
  hasFocus_ = false;
  invalidate(KestovaSuite::Dirty::Repaint);
}
