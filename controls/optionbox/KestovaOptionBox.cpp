// KestovaOptionBox
//
// Sections:
//   1. Construction and colour helpers
//   2. Composition (the picture and its layers)
//   3. Painters of the shown look (box, circle, marks, icon, caption)
//   4. Painters of the alternative look and the button face
//   5. Radio group
//   6. Input and paint

#include "controls/optionbox/KestovaOptionBox.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;

namespace {

namespace SA = KestovaColors::SystemAware;
namespace Win = KestovaColors::Windows;

// Replaces the alpha outright instead of scaling it, so a colour that carried its own alpha loses
// it here.
Color withAlpha(Color c, int alpha) { return Color::RGB(c.Red(), c.Green(), c.Blue(), alpha); }

bool darkMode() { return SA::IsDarkMode(false); }

// A mask that keeps what lies inside the shape drawn in black.
template <typename Shape>
void clipTo(const Ref<Picture>& p, Shape&& shape) {
  // The mask has the picture's own size, so the shape is given in the same pixel coordinates as
  // the painting it trims.
  auto mask = fw::New<Picture>(p->Width(), p->Height());
  Graphics& m = mask->Graphics();
  // White floods the mask first: whatever the shape leaves uncovered is dropped from the picture.
  m.DrawingColor(Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  m.DrawingColor(Color::RGB(0, 0, 0));
  // The drawing colour is set before the call, so a shape should only fill; one that chose another
  // colour would change what is kept.
  shape(m);
  p->ApplyMask(mask);
}

// The check box's mark on its value square: a tick when checked, a dash
// when indeterminate, lines 2 points wide.
void drawCheckMark(Graphics& g, KestovaOptionBox::Values value, double s, Color color) {
  // The lengths are in pixels and the pen grows with the scale. On a 16 x 16 square at scale 1 the
  // tick runs from (2, 8.6) down to about (5.3, 11.8) and up to (13, 3), and the dash from (2, 7)
  // to (12, 7). An unchecked value draws nothing, so the layer stays empty.
  const double W = g.Width(), H = g.Height(), P = 2 * s;
  g.PenSize(P);
  g.DrawingColor(color);
  if (value == KestovaOptionBox::Values::Checked) {
    g.DrawLine(W / 8, H - H / 2.5 - P / 2, W / 3, H - H / 5 - P / 2);
    g.DrawLine(W / 3, H - H / 5 - P / 2, W - W / 8 - P / 2, H / 8 + P / 2);
  } else if (value == KestovaOptionBox::Values::Indeterminate) {
    g.DrawLine(W / 8, H / 2 - P / 2, W - W / 8 - P, H / 2 - P / 2);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and colour helpers
// ---------------------------------------------------------------------------

KestovaOptionBox::KestovaOptionBox() = default;
KestovaOptionBox::~KestovaOptionBox() = default;

Color KestovaOptionBox::Darken(Color c, int64_t n) { return KestovaPictureOps::Darken(c, n, KestovaPictureOps::ShiftAlpha::Keep); }

Color KestovaOptionBox::Lighten(Color c, int64_t n) { return KestovaPictureOps::Lighten(c, n, KestovaPictureOps::ShiftAlpha::Keep); }

// Painting is done in whole pixels, with the fraction cut off: 33 points at a scale of 1.5 are
// 49.5 and give 49. The painters therefore multiply every length given in points by ScaleFactor
// themselves.
int KestovaOptionBox::pixelWidth() const { return int(fw::TruncToInt64(Width() * ScaleFactor())); }
int KestovaOptionBox::pixelHeight() const { return int(fw::TruncToInt64(Height() * ScaleFactor())); }

// The box or circle takes the shorter side of the control: 120 x 20 points at scale 2 give a
// square of 40 x 40 pixels. Background and state layers both start from this square, which is why
// they line up when drawn at the same offset. Repaint turns back sizes that hold no picture before
// its painters get here.
Ref<Picture> KestovaOptionBox::valueSquare() const {
  const int side = std::min(pixelWidth(), pixelHeight());
  return fw::New<Picture>(side, side);
}

// With system colours a disabled mark switches to the bevel colour; with the control's own colours
// it is valueColor_ made lighter by 25. The same colour tints the custom icons when
// shiftValueIcons_ is on.
Color KestovaOptionBox::markColor() const {
  if (systemColors_) return Enabled() ? Color::TextColor() : Color::DarkBevelColor();
  return Enabled() ? valueColor_ : Lighten(valueColor_, 25);
}

// With system colours on, backgroundColor_ is ignored. The darkening of a disabled box applies to
// either source, while markColor lightens an own-coloured mark, so the two move towards each
// other.
Color KestovaOptionBox::boxFillColor() const {
  Color fill = backgroundColor_;
  if (systemColors_) fill = darkMode() ? Color::FillColor() : Color::RGB(255, 255, 255);
  return Enabled() ? fill : Darken(fill, 25);
}

// Used on both the measuring and the drawing Graphics of the caption; the two must get identical
// settings or the measured size would not suit the drawn text.
void KestovaOptionBox::applyFont(Graphics& g) const {
  const double s = ScaleFactor();
  g.FontName(textFont_);
  g.FontSize(float(double(textSize_) * s));
  // A text size of 0 falls back to 12 points, scaled like any other size: 24 at scale 2.
  if (g.FontSize() == 0) g.FontSize(12 * s);
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
}

// ---------------------------------------------------------------------------
// 2. Composition
// ---------------------------------------------------------------------------

Ref<Picture> KestovaOptionBox::Repaint() const {
  const int pw = pixelWidth(), ph = pixelHeight();
  // No picture can be made at a side of 0: the control shows nothing.
  if (!Picture::Fits(pw, ph)) return nullptr;
  auto buffer = fw::New<Picture>(pw, ph);
  Graphics& g = buffer->Graphics();
  const double s = ScaleFactor();

  Ref<Picture> background, state;
  // The custom look has one layer only, so both references are set to the same picture. The
  // comparisons further down rely on that to draw it once, as a second pass would thicken
  // translucent edges.
  switch (type_) {
    case Types::Checkbox:
      background = drawBackgroundCheckboxMac();
      state = drawStateCheckboxMac();
      break;
    case Types::RadioButton:
      background = drawBackgroundRadioButtonMac();
      state = drawStateRadioButtonMac();
      break;
    case Types::Custom:
      background = state = drawIconCustom();
      break;
    default:
      return buffer;
  }
  if (!background || !state) return buffer;
  const double bw = background->Width();
  // Of the 8 points held back, 4 separate the square from the caption and 4 stay free at the far
  // end. A control of 200 x 20 at scale 1 leaves 172 for the caption, which starts at 24 and ends
  // at 196 at the latest. In a control too narrow for this the width is 0 or negative, and
  // drawCaption answers with no picture.
  auto caption = drawCaption(g.Width() - (bw + 8 * s));

  // On the right the arrangement is mirrored: the square ends at the control's right edge and the
  // caption starts at 0. Either way the caption is centred on the control's height, while the
  // square stays at the top.
  switch (valuePosition_) {
    case Positions::Left:
      g.DrawPicture(background, 0, 0);
      if (state.get() != background.get()) g.DrawPicture(state, 0, 0);
      if (caption) g.DrawPicture(caption, bw + 4 * s, g.Height() / 2 - caption->Height() / 2.0);
      break;
    case Positions::Right:
      g.DrawPicture(background, g.Width() - bw, 0);
      if (state.get() != background.get()) g.DrawPicture(state, g.Width() - bw, 0);
      if (caption) g.DrawPicture(caption, 0, g.Height() / 2 - caption->Height() / 2.0);
      break;
  }
  return buffer;
}

// ---------------------------------------------------------------------------
// 3. Painters of the shown look
// ---------------------------------------------------------------------------

Ref<Picture> KestovaOptionBox::drawBackgroundCheckboxMac() const {
  auto p = valueSquare();
  Graphics& g = p->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height(), r = 4 * s;
  g.DrawingColor(boxFillColor());
  g.FillRoundRectangle(0, 0, W, H, r, r);
  // Inner shade: an outline reaching past the right and bottom edges shows
  // only along the top and left.
  double P = 3 * s;
  g.PenSize(P);
  g.DrawingColor(withAlpha(systemColors_ ? Color::TextColor() : borderColor_, 220));
  g.DrawRoundRectangle(0, 0, W + P, H + P, r, r);
  g.PenSize(1 * s);
  g.DrawingColor(systemColors_ ? Color::TextColor() : Darken(borderColor_, 30));
  g.DrawRoundRectangle(0, 0, W, H, r, r);
  // Clipping has to follow the last stroke: it cuts away what the shade and the outline leave
  // outside the rounded corners.
  clipTo(p, [&](Graphics& m) { m.FillRoundRectangle(0, 0, W, H, r, r); });
  return p;
}

Ref<Picture> KestovaOptionBox::drawBackgroundRadioButtonMac() const {
  auto p = valueSquare();
  Graphics& g = p->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height();
  g.DrawingColor(Color::FillColor());
  g.FillRectangle(0, 0, W, H);
  g.DrawingColor(boxFillColor());
  g.FillOval(0, 0, W, H);
  double P = 3 * s;
  g.PenSize(P);
  g.DrawingColor(systemColors_ ? Color::RGB(0, 0, 0, 220) : withAlpha(borderColor_, 220));
  // As in the check box, the oval is larger than the picture by the pen's width, so the shade
  // falls on the upper left of the circle and runs out at the lower right.
  g.DrawOval(0, 0, W + P, H + P);
  g.PenSize(1 * s);
  g.DrawingColor(systemColors_ ? Color::TextColor() : Darken(borderColor_, 30));
  g.DrawOval(0, 0, W, H);
  clipTo(p, [&](Graphics& m) { m.FillOval(0, 0, W, H); });
  return p;
}

Ref<Picture> KestovaOptionBox::drawStateCheckboxMac() const {
  auto p = valueSquare();
  drawCheckMark(p->Graphics(), value_, ScaleFactor(), markColor());
  return p;
}

Ref<Picture> KestovaOptionBox::drawStateRadioButtonMac() const {
  auto p = valueSquare();
  Graphics& g = p->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height(), P = 2 * s;
  g.PenSize(P);
  g.DrawingColor(markColor());
  // The dot keeps 4 points clear on each side: in a square of 20 pixels at scale 1 it starts at 4
  // and is 12 across. The dash there runs from 4 to 14 at a height of 9.
  if (value_ == Values::Checked) g.FillOval(4 * s, 4 * s, W - 8 * s, H - 8 * s);
  else if (value_ == Values::Indeterminate) g.DrawLine(4 * s, H / 2 - P / 2, W - 6 * s, H / 2 - P / 2);
  return p;
}

// Without an icon for the current value the result is an empty square, not null, so Repaint still
// places the caption beside it.
Ref<Picture> KestovaOptionBox::drawIconCustom() const {
  auto p = valueSquare();
  Graphics& g = p->Graphics();
  const double s = ScaleFactor();
  Ref<Picture> icon;
  switch (value_) {
    case Values::Unchecked: icon = iconUnchecked_; break;
    case Values::Checked: icon = iconChecked_; break;
    case Values::Indeterminate: icon = iconIndeterminate_; break;
  }
  if (icon) icon = icon->BestRepresentation(fw::TruncToInt64(p->Width() * s), fw::TruncToInt64(p->Width() * s), s);
  // The tint is made on a new picture, so the icon held for this value keeps its own colours for
  // later paints.
  if (icon && shiftValueIcons_) icon = shiftIcon(icon, markColor());
  // The icon is stretched to the whole square; one that is not square itself loses its
  // proportions.
  if (icon) g.DrawPicture(icon, 0, 0, g.Width(), g.Height(), 0, 0, icon->Width(), icon->Height());
  return p;
}

// Keeps only the icon's outline: a plain area of the colour is cut by the icon's mask, so the
// icon's own colours and shading do not survive.
Ref<Picture> KestovaOptionBox::shiftIcon(const Ref<Picture>& pic, Color c) {
  auto p = fw::New<Picture>(pic->Width(), pic->Height());
  Graphics& g = p->Graphics();
  g.DrawingColor(c);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  p->ApplyMask(pic->CopyMask());
  return p;
}

Ref<Picture> KestovaOptionBox::drawCaption(double width) const {
  // A scratch picture measures the caption in the caption's font.
  auto scratch = fw::New<Picture>(20, 20);
  Graphics& m = scratch->Graphics();
  applyFont(m);
  // The caption's picture is never wider than its text, nor wider than the room Repaint has left.
  // An empty caption measures nothing and ends at the next check.
  const double w = std::min(m.TextWidth(caption_), width);
  if (w <= 0) return nullptr;
  const double th = m.TextHeight();
  const int pw = int(fw::TruncToInt64(w)), ph = int(fw::TruncToInt64(th));
  // A width or height above 0 may still be cut to 0 pixels, 0.6 for one, and no picture can have
  // such a side.
  if (pw < 1 || ph < 1) return nullptr;
  auto p = fw::New<Picture>(pw, ph);
  Graphics& g = p->Graphics();
  if (systemColors_) g.DrawingColor(Enabled() ? SA::TextWindow() : Color::DarkBevelColor());
  else g.DrawingColor(Enabled() ? textColor_ : Lighten(textColor_, 25));
  applyFont(g);
  // The vertical position is the baseline, hence the ascent. Centring uses the uncut text height:
  // with a height of 15.6 in a picture of 15 pixels the baseline sits 0.3 above the plain ascent.
  g.DrawText(caption_, 0, g.Height() / 2 - th / 2 + g.FontAscent(), w, true);
  return p;
}

// ---------------------------------------------------------------------------
// 4. Painters of the alternative look and the button face
// ---------------------------------------------------------------------------

Ref<Picture> KestovaOptionBox::drawBackgroundCheckboxWin() const {
  auto p = valueSquare();
  Graphics& g = p->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height();
  if (!systemColors_) g.DrawingColor(Enabled() ? backgroundColor_ : Darken(backgroundColor_, 25));
  g.FillRectangle(0, 0, W, H);
  // Focus counts only where the control may show a focus ring; a checked box is accented with or
  // without focus.
  const bool accent = (hasFocus_ && AllowFocusRing()) || value_ == Values::Checked;
  Color box;
  if (systemColors_) {
    box = accent ? SA::Accent() : SA::TextControl();
    // Being disabled outranks the accent, so a checked or focused box loses it as well when system
    // colours are on.
    if (!Enabled()) {
      if (Win::Immersive::Supported())
        box = darkMode() ? Win::Immersive::ControlDarkCheckboxBackgroundDisabled()
                         : Win::Immersive::ControlLightCheckboxBackgroundDisabled();
      else
        box = Win::BackgroundControl();
    }
  } else {
    box = accent ? SA::Accent() : withAlpha(borderColor_, 220);
  }
  g.DrawingColor(box);
  // A checked box is a solid square on which the tick is laid as a separate layer; the other
  // values get a frame of 2 points.
  if (value_ == Values::Checked) {
    g.FillRectangle(0, 0, W, H);
  } else {
    g.PenSize(2 * s);
    g.DrawRectangle(0, 0, W, H);
  }
  return p;
}

Ref<Picture> KestovaOptionBox::drawBackgroundRadioButtonWin() const {
  auto p = valueSquare();
  Graphics& g = p->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height();
  if (!systemColors_) g.DrawingColor(Enabled() ? backgroundColor_ : Darken(backgroundColor_, 25));
  g.FillOval(0, 0, W, H);
  Color disabledFill = Win::BackgroundControl();
  if (Win::Immersive::Supported())
    disabledFill = darkMode() ? Win::Immersive::ControlDarkCheckboxBackgroundDisabled()
                              : Win::Immersive::ControlLightCheckboxBackgroundDisabled();
  if (systemColors_ && !Enabled()) {
    g.DrawingColor(disabledFill);
    g.FillOval(0, 0, W, H);
  }
  g.PenSize(2 * s);
  Color ring = SA::Accent();
  // The ring has the accent whenever the control is enabled, checked or not. For a disabled one
  // the immersive colours come first, even before the control's own colours.
  if (!Enabled()) {
    if (Win::Immersive::Supported())
      ring = darkMode() ? Win::Immersive::ControlDarkCheckboxBorderDisabled()
                        : Win::Immersive::ControlLightCheckboxBorderDisabled();
    else if (systemColors_)
      ring = disabledFill;
    else
      ring = (hasFocus_ && AllowFocusRing()) ? SA::Accent() : withAlpha(borderColor_, 220);
  }
  g.DrawingColor(ring);
  g.DrawOval(0, 0, W, H);
  clipTo(p, [&](Graphics& m) { m.FillOval(0, 0, W, H); });
  return p;
}

namespace {
// An own value colour is returned unchanged for a disabled control too, unlike in markColor, which
// lightens it.
Color winMarkColor(bool systemColors, bool enabled, Color valueColor) {
  if (!systemColors) return valueColor;
  if (enabled) return Win::TextWindow();
  if (Win::Immersive::Supported())
    return darkMode() ? Win::Immersive::ControlDarkCheckboxGlyphDisabled()
                      : Win::Immersive::ControlLightCheckboxGlyphDisabled();
  return Win::BackgroundControl();
}
}  // namespace

Ref<Picture> KestovaOptionBox::drawStateCheckboxWin() const {
  auto p = valueSquare();
  drawCheckMark(p->Graphics(), value_, ScaleFactor(), winMarkColor(systemColors_, Enabled(), valueColor_));
  return p;
}

Ref<Picture> KestovaOptionBox::drawStateRadioButtonWin() const {
  auto p = valueSquare();
  Graphics& g = p->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height(), P = 2 * s;
  g.PenSize(P);
  g.DrawingColor(winMarkColor(systemColors_, Enabled(), valueColor_));
  // The inset is 5 points here against 4 in drawStateRadioButtonMac: a square of 20 pixels at
  // scale 1 holds a dot 10 across.
  if (value_ == Values::Checked) g.FillOval(5 * s, 5 * s, W - 10 * s, H - 10 * s);
  else if (value_ == Values::Indeterminate) g.DrawLine(4 * s, H / 2 - P / 2, W - 6 * s, H / 2 - P / 2);
  return p;
}

// The face covers the whole control and not just the value square. It checks the size itself,
// since a picture needs at least one pixel on each side.
Ref<Picture> KestovaOptionBox::drawBackgroundButton() const {
  const int pw = pixelWidth(), ph = pixelHeight();
  if (pw < 1 || ph < 1) return nullptr;
  auto p = fw::New<Picture>(pw, ph);
  Graphics& g = p->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height(), r = 4 * s;
  Color face = systemColors_ ? Color::FillColor() : backgroundColor_;
  if (value_ == Values::Checked) face = Darken(face, 25);
  g.DrawingColor(face);
  g.FillRoundRectangle(0, 0, W, H, r, r);

  g.PenSize(2 * s);
  g.DrawingColor(withAlpha(systemColors_ ? Color::LightBevelColor() : Lighten(borderColor_, 50), 100));
  // The highlight is pushed partly out of the picture to show on two sides only. With a width of
  // 100 and r of 4 a checked face has it from -4 to 100, along the right and bottom; an unchecked
  // one from 0 to 104, along the top and left. That makes the one look pressed and the other
  // raised.
  if (value_ == Values::Checked) {
    g.DrawRoundRectangle(-r, -r, W + r, H + r, r, r);
  } else if (value_ == Values::Unchecked) {
    g.DrawRoundRectangle(0, 0, W + r, H + r, r, r);
  } else if (value_ == Values::Indeterminate) {
    // The grid uses a pen of 1 whatever the scale, with lines at 0, 4, 8 and so on in both
    // directions.
    g.PenSize(1);
    const double step = 4 * g.PenSize();
    for (double x = 0; x <= W; x = std::trunc(x + step)) g.DrawLine(x, 0, x, H);
    for (double y = 0; y <= H; y = std::trunc(y + step)) g.DrawLine(0, y, W, y);
  }
  const double P = 1 * s;
  g.PenSize(P);
  g.DrawingColor(systemColors_ ? Color::DarkBevelColor() : borderColor_);
  // The border comes last so that it lies over the highlight and the grid, and is smaller by the
  // pen's width to stay inside the picture.
  g.DrawRoundRectangle(0, 0, W - P, H - P, r, r);
  return p;
}

// ---------------------------------------------------------------------------
// 5. Radio group
// ---------------------------------------------------------------------------

// A container counts as a window: a window does not list what an embedded
// container holds.
fw::ControlParent* KestovaOptionBox::getParent() const {
  // The climb starts at the parent and stops at the nearest container or window. A group thus ends
  // at its container: boxes with the same group name in two containers of one window do not affect
  // each other.
  fw::ControlParent* current = Parent();
  while (current) {
    if (dynamic_cast<fw::DesktopContainer*>(current) || dynamic_cast<fw::DesktopWindow*>(current))
      return current;
    auto* control = dynamic_cast<fw::DesktopUIControl*>(current);
    // A parent that is no control has no parent to go on to, so the box counts as being in no
    // group at all.
    if (!control) return nullptr;
    current = control->Parent();
  }
  return nullptr;
}

// Group names differ by more than case: "Size" and "size" are one group. Two empty names match as
// well, so the arrow keys also move among boxes without a group; UpdateGroup tests for the empty
// name itself to keep those from clearing one another. The control is a member of its own group.
bool KestovaOptionBox::inGroup(const fw::DesktopUIControl* control) const {
  auto* box = dynamic_cast<const KestovaOptionBox*>(control);
  return box && QString::compare(box->groupName_, groupName_, Qt::CaseInsensitive) == 0;
}

// Goes by the order in which the parent lists its controls, and may return this very control.
KestovaOptionBox* KestovaOptionBox::getFirstInGroup() const {
  auto* parent = getParent();
  if (!parent) return nullptr;
  for (auto* c : parent->Controls())
    if (inGroup(c)) return static_cast<KestovaOptionBox*>(c);
  return nullptr;
}

KestovaOptionBox* KestovaOptionBox::getLastInGroup() const {
  auto* parent = getParent();
  if (!parent) return nullptr;
  // The list is held for the whole walk because both reverse iterators must belong to the same
  // one.
  const auto controls = parent->Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it)
    if (inGroup(*it)) return static_cast<KestovaOptionBox*>(*it);
  return nullptr;
}

// Does not wrap: the last member gets null, as does a control its parent does not list.
// arrowTarget does the wrapping.
KestovaOptionBox* KestovaOptionBox::getNextInGroup() const {
  auto* parent = getParent();
  if (!parent) return nullptr;
  bool passed = false;
  for (auto* c : parent->Controls()) {
    if (c == this) passed = true;
    else if (passed && inGroup(c)) return static_cast<KestovaOptionBox*>(c);
  }
  return nullptr;
}

KestovaOptionBox* KestovaOptionBox::getPreviousInGroup() const {
  auto* parent = getParent();
  if (!parent) return nullptr;
  const auto controls = parent->Controls();
  bool passed = false;
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    if (*it == this) passed = true;
    else if (passed && inGroup(*it)) return static_cast<KestovaOptionBox*>(*it);
  }
  return nullptr;
}

void KestovaOptionBox::UpdateGroup() {
  // Only a checked box clears the others. Unchecking one checks no other in its place, so a group
  // may be left with no checked member.
  if (groupName_.isEmpty() || value_ != Values::Checked) return;
  auto* parent = getParent();
  if (!parent) return;
  // The others are cleared silently, whatever their look or former value.
  for (auto* c : parent->Controls())
    if (c != this && inGroup(c)) static_cast<KestovaOptionBox*>(c)->Value(Values::Unchecked);
}

// ---------------------------------------------------------------------------
// 6. Input and paint
// ---------------------------------------------------------------------------

bool KestovaOptionBox::onMouseDown(double, double) {
  if (AllowFocus()) SetFocus();
  // A contextual click takes the focus but does not arm the press, so its release neither changes
  // the value nor raises Clicked.
  pressed_ = !fw::IsContextualClick();
  return pressed_;
}

// Wherever the release lands, on the control or off it, the press is a click.
void KestovaOptionBox::onMouseUp(double, double) {
  if (!pressed_) return;
  // Reset before any event is raised, so code run by a handler does not find the press still
  // pending.
  pressed_ = false;
  bool changed = false;
  // In a group a click can only check: clicking the checked member leaves it checked. Outside a
  // group it toggles, for a radio button as well. An indeterminate value is left alone in both
  // cases, though Clicked still follows.
  if (!groupName_.isEmpty()) {
    if (value_ == Values::Unchecked) {
      // The value must be set before UpdateGroup, which returns at once for a box that is not
      // checked. The group is then settled by the time ValueChanged is raised.
      value_ = Values::Checked;
      UpdateGroup();
      changed = true;
    }
  } else if (value_ == Values::Unchecked || value_ == Values::Checked) {
    value_ = value_ == Values::Unchecked ? Values::Checked : Values::Unchecked;
    changed = true;
  }
  if (changed) {
    // value_ was written directly, so the picture has to be marked as outdated here.
    invalidate(KestovaSuite::Dirty::Picture);
    // The handler may ask its user, and the window may close meanwhile.
    ValueChanged();
    // Once the control is closed, Clicked must not be raised on it.
    if (fw::Closed(this)) return;
  }
  Clicked();
}

bool KestovaOptionBox::onKeyDown(const QString& key) {
  // The first character is read next, which an empty string does not have.
  if (key.isEmpty()) return false;
  const auto code = key.at(0).unicode();
  if (key == QStringLiteral(" ") || key == QString(QChar(10)) || key == QString(QChar(13))) {
    // A checked radio button stays as it is, and so does its group.
    if (type_ == Types::RadioButton && value_ == Values::Checked) return false;
    // An indeterminate check box or custom box becomes unchecked by key, since only unchecked
    // leads to checked. Types not named below keep their value, and no change is reported.
    Values next = value_;
    if (type_ == Types::Checkbox || type_ == Types::Custom)
      next = value_ == Values::Unchecked ? Values::Checked : Values::Unchecked;
    else if (type_ == Types::RadioButton)
      next = Values::Checked;
    // Compared before the assignment below; afterwards value_ would already equal next.
    const bool changed = next != value_;
    // Return that changes the box is the box's, as a button's own Return
    // is: it presses no default button of the window as well, though the
    // key still reports itself unhandled.
    if (changed) fw::Keyboard::TakeHandledKey();
    Value(next);
    // Runs before ValueChanged, so the handler sees the other members already cleared.
    if (!groupName_.isEmpty()) UpdateGroup();
    // The user changed the value: the owner hears of it as of a click's.
    if (changed) ValueChanged();
    // Nothing of the control is touched after the handler, which may have closed its window.
    return false;
  }
  if (!allowKeyboardNavigation_) return false;
  KestovaOptionBox* target = nullptr;
  // Codes 28 and 30 step back through the group, 29 and 31 forward.
  if (code == 28 || code == 30) {
    target = arrowTarget(false);
  } else if (code == 29 || code == 31) {
    target = arrowTarget(true);
  } else {
    return false;
  }
  // Arrows move the focus alone; no member's value changes. The key is reported as unhandled even
  // when the focus has moved.
  if (target && target->AllowFocus()) target->SetFocus();
  return false;
}

// The member an arrow moves the focus to, wrapping at the ends. A disabled
// or hidden member never takes the focus, so the arrows pass over it to the
// members beyond; with none to reach the control itself.
KestovaOptionBox* KestovaOptionBox::arrowTarget(bool forward) const {
  auto* parent = getParent();
  if (!parent) return nullptr;
  const KestovaOptionBox* from = this;
  // Bounded by the members, should the control not be listed among them.
  for (size_t left = parent->Controls().size(); left > 0; --left) {
    // Each step starts from the member reached last, not from this control, so several disabled
    // ones in a row are passed. With A, B disabled and C, going forward from A tries B and then
    // lands on C; from C there is no next and the search wraps to A.
    KestovaOptionBox* target = forward ? from->getNextInGroup() : from->getPreviousInGroup();
    if (!target) target = forward ? getFirstInGroup() : getLastInGroup();
    // Coming back round to this control means that no other member can take the focus.
    if (!target || target == this) return target;
    if (target->isEnabled() && target->isVisible()) return target;
    from = target;
  }
  return nullptr;
}

void KestovaOptionBox::onFocusReceived() { hasFocus(true); }
void KestovaOptionBox::onFocusLost() { hasFocus(false); }

void KestovaOptionBox::onPaint(Graphics& g, const std::vector<fw::Rect>&) {
  // Repaint runs as a callback, when Make asks for the picture. None of the painters it uses reads
  // the focus, which is why the ring is drawn separately below.
  const auto& picture = picture_.Make(*this, [&] { return Repaint(); });
  if (!picture) return;
  // The picture has whole pixels, so it is stretched over the control's area to make up for the
  // fraction cut off in pixelWidth and pixelHeight.
  g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
  if (AllowFocus() && AllowFocusRing() && hasFocus_) {
    const double P = ScaleFactor();
    g.PenSize(P);
    g.DrawingColor(SA::Accent());
    g.DrawRoundRectangle(0, 0, g.Width() - P / 2, g.Height() - P / 2, P, P);
  }
}
