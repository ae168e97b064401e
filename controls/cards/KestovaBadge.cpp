// Badge.
//
// Sections:
//   1. Properties
//   2. Painting
//   3. Pointer

#include "controls/cards/KestovaBadge.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// 1. Properties
// ---------------------------------------------------------------------------

KestovaBadge::KestovaBadge() = default;
KestovaBadge::~KestovaBadge() = default;

#define KESTOVA_BADGE_SETTER(Name, Type, field) \
  void KestovaBadge::Name(Type value) {         \
    if (field == value) return;                 \
    field = value;                              \
    Refresh();                                  \
  }

KESTOVA_BADGE_SETTER(BackgroundColor, fw::Ref<fw::ColorGroup>, mBackgroundColor)
KESTOVA_BADGE_SETTER(Bold, bool, mBold)
KESTOVA_BADGE_SETTER(BorderRadius, int64_t, mBorderRadius)
KESTOVA_BADGE_SETTER(IsButton, bool, mIsButton)
KESTOVA_BADGE_SETTER(IsPill, bool, mIsPill)
KESTOVA_BADGE_SETTER(Italic, bool, mItalic)
KESTOVA_BADGE_SETTER(Text, const QString&, mText)
KESTOVA_BADGE_SETTER(TextColor, fw::Ref<fw::ColorGroup>, mTextColor)
KESTOVA_BADGE_SETTER(TextFont, const QString&, mTextFont)
KESTOVA_BADGE_SETTER(TextPadding, int64_t, mTextPadding)
KESTOVA_BADGE_SETTER(Underline, bool, mUnderline)
#undef KESTOVA_BADGE_SETTER

// ---------------------------------------------------------------------------
// 2. Painting
// ---------------------------------------------------------------------------

void KestovaBadge::setFontSize(fw::Graphics& g) const {
  const double a = 6 * ScaleFactor() + 2 * double(mTextPadding);
  const double b = mIsPill ? std::min(g.Width(), g.Height()) / 3 : a;
  g.FontSize(1);
  double w = g.TextWidth(mText), h = g.TextHeight();
  // Known cost: up to ~5000 measurements for a very large badge.
  while (g.Width() - b > w && g.Height() - a > h && g.FontSize() < 1000) {
    g.FontSize(double(float(g.FontSize() + 0.2)));
    w = g.TextWidth(mText);
    h = g.TextHeight();
  }
}

void KestovaBadge::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // Unset colours: the highlight and white, so a badge never fails to paint.
  fw::Color fill = mBackgroundColor ? mBackgroundColor->Value() : fw::Color::HighlightColor();
  const auto shift = [](fw::Color c, double amount) {
    return KestovaColors::IsDark(c) ? KestovaColors::Lighten(c, amount) : KestovaColors::Darken(c, amount);
  };
  if (Enabled() && isMouseDown && mIsButton) fill = shift(fill, 45);
  if (!Enabled()) fill = KestovaColors::Darken(fill, 75);
  const double r = mIsPill ? std::min(g.Width(), g.Height()) : double(mBorderRadius);
  g.DrawingColor(fill);
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), r, r);

  if (isMouseOver && mIsButton && !isMouseDown) {
    g.DrawingColor(shift(fill, 45));
    const double p = g.PenSize();
    g.PenSize(2 * p);
    g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), r, r);
    g.PenSize(p);
  }

  if (!mTextFont.isEmpty()) g.FontName(mTextFont);
  g.Bold(mBold);
  g.Italic(mItalic);
  g.Underline(mUnderline);
  setFontSize(g);

  fw::Color text = mTextColor ? mTextColor->Value() : fw::Color::RGB(255, 255, 255);
  if (!Enabled()) text = KestovaColors::Darken(text, 75);
  g.DrawingColor(text);
  const double tw = g.TextWidth(mText), th = g.TextHeight();
  g.DrawText(mText, (g.Width() - tw) / 2, g.FontAscent() + (g.Height() - th) / 2, tw, false);
}

// ---------------------------------------------------------------------------
// 3. Pointer
// ---------------------------------------------------------------------------

bool KestovaBadge::onMouseDown(double, double) {
  if (!Enabled()) return false;
  isMouseDown = true;
  Refresh();
  return true;
}

void KestovaBadge::onMouseUp(double, double) {
  if (!Enabled()) return;
  isMouseDown = false;
  Refresh();
  Pressed();
}

void KestovaBadge::onDoublePressed(double, double) {
  if (!Enabled()) return;
  isMouseDown = false;
  Refresh();
  DoublePressed();
}

void KestovaBadge::onMouseEnter() {
  if (!Enabled()) return;
  isMouseOver = true;
  Refresh();
  MouseEnter();
}

void KestovaBadge::onMouseExit() {
  if (!Enabled()) return;
  isMouseOver = false;
  Refresh();
  MouseExit();
}
