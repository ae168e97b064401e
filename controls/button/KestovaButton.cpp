// KestovaButton. Sections:
//   1. Construction and properties
//   2. Style catalogue and Push
//   3. Colour helpers
//   4. Picture helpers
//   5. Drawing primitives
//   6. Rendering
//   7. Input
// The style painters live in KestovaButtonPaint*.cpp, one file per family.

#include "controls/button/KestovaButton.h"

#include "controls/button/KBTimer.h"
#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;
using fw::TruncToInt64;

namespace {

constexpr int64_t kStyleCount = 65;
// The width of the drop-down area at the right end, in points.
constexpr int64_t kDropDownWidth = 20;

// A channel value for Color::RGB, which clamps to 0 .. 255: any value past
// the range gives the same colour, so the sum never needs more than this.
int channel(int64_t v) { return int(std::clamp<int64_t>(v, -1, 256)); }

// The blend of one gradient step: B's term first, each channel truncated.
Color blend(Color a, Color b, double wA, double wB) {
  auto mix = [&](int ca, int cb) { return fw::TruncToInt(double(cb) * wB + double(ca) * wA); };
  return Color::RGB(mix(a.Red(), b.Red()), mix(a.Green(), b.Green()), mix(a.Blue(), b.Blue()));
}

// Widens the span [x, x + w) of a side whole pixels long by the margin at
// each end, within the side and a picture's largest side.
void widen(int& x, int& w, int64_t whole, int margin) {
  const int64_t x0 = std::max<int64_t>(0, int64_t(x) - margin);
  const int64_t x1 = std::min({whole, int64_t(x) + w + margin, x0 + Picture::kMaxSide});
  x = int(x0);
  w = int(x1 - x0);
}

// Draws the whole picture into g at (x, y), scaled to w x h pixels.
void drawWhole(Graphics& g, const Ref<Picture>& p, double x, double y, double w, double h) {
  g.DrawPicture(p, x, y, w, h, 0, 0, p->Width(), p->Height());
}

// One dot of a focus rectangle; dots outside the graphics are skipped.
void dot(Graphics& g, int64_t x, int64_t y, Color c) {
  if (x < 0 || y < 0 || double(x) >= g.Width() || double(y) >= g.Height()) return;
  g.Pixel(double(x), double(y), c);
}

// Dots at every even position from `from` to `to` along a row (or column).
void dottedRow(Graphics& g, int64_t from, int64_t to, int64_t y, Color c) {
  for (int64_t x = std::max<int64_t>(from, 0); x <= to && double(x) < g.Width(); ++x)
    if (x % 2 == 0) dot(g, x, y, c);
}
void dottedColumn(Graphics& g, int64_t from, int64_t to, int64_t x, Color c) {
  for (int64_t y = std::max<int64_t>(from, 0); y <= to && double(y) < g.Height(); ++y)
    if (y % 2 == 0) dot(g, x, y, c);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaButton::KestovaButton() {
  // Taken over and dropped: no menu, no wheel, and a drag does nothing.
  Withhold(fw::ControlEvents::ContextualMenu | fw::ControlEvents::MouseWheel | fw::ControlEvents::MouseDrag);
  // Disabled, it still reports the pointer's moves to its owner.
  HandleWhileDisabled(fw::ControlEvents::MouseMove);
}

KestovaButton::~KestovaButton() = default;

void KestovaButton::IconPosition(int64_t v) {
  setProperty(iconPosition_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Repaint::Now);
}

void KestovaButton::Style(Styles v) {
  if (style_ == v) return;
  style_ = v;
  invalidate(KestovaSuite::Dirty::Picture);
  Refresh(true);
}

void KestovaButton::CheckBoxBehavior(bool v) {
  // Off, of a button already off too, clears the value: turned on later,
  // the button starts up, not pressed in.
  const bool changed = checkBoxBehavior_ != v;
  checkBoxBehavior_ = v;
  if (!v) CheckValue(false);
  if (changed) invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaButton::CheckValue(bool v) {
  if (checkValue_ == v) return;
  checkValue_ = v;
  // Only a toggle button shows its value.
  if (checkBoxBehavior_) invalidate(KestovaSuite::Dirty::Picture);
}

// True makes a new key timer on every call, on the button's window as it
// is now; False drops it once neither key is wanted.
void KestovaButton::Default(bool v) {
  default_ = v;
  if (v) makeKeyTimer();
  else if (!cancel_) timer_ = nullptr;
}

void KestovaButton::Cancel(bool v) {
  cancel_ = v;
  if (v) makeKeyTimer();
  else if (!default_) timer_ = nullptr;
}

void KestovaButton::makeKeyTimer() { timer_ = fw::New<KBTimer>(this, Window()); }

void KestovaButton::setState(bool State::*flag, bool value) {
  if (state_.*flag == value) return;
  state_.*flag = value;
  invalidate(KestovaSuite::Dirty::Picture);
}

// ---------------------------------------------------------------------------
// 2. Style catalogue and Push
// ---------------------------------------------------------------------------

void KestovaButton::Push(int64_t mouseButton) { Action(mouseButton, 0, 0); }

int64_t KestovaButton::StyleCount() const { return kStyleCount; }

bool KestovaButton::ReadProperty(const QString& name, fw::Variant& value) const {
  if (name.compare(QLatin1String("FontSize"), Qt::CaseInsensitive) != 0) return false;
  value = fontSize_;
  return true;
}

bool KestovaButton::AssignProperty(const QString& name, const fw::Variant& value) {
  if (name.compare(QLatin1String("FontSize"), Qt::CaseInsensitive) != 0) return false;
  FontSize(fw::TruncToInt64(value.DoubleValue()));
  return true;
}

QString KestovaButton::StyleName(int64_t id) const {
  static const char* const names[kStyleCount] = {
      "Windows 16-bit", "Windows 32-bit", "Windows XP", "Aqua", "KDE2", "Mac Classic", "OfficeXP", "Gel",
      "3D Hover", "Faded", "WordPress", "FireFox", "Oval Popup", "Image Button", "TabXP", "Inset Orb",
      "Plastic Orb", "Neon And Steel", "InsetRect", "Office2003", "Sleek", "AYB:Framed", "SimpleFlat",
      "Dented", "Riveted", "Aurora", "LongView", "LongView Duo", "Flock", "LongView Trio", "Vintage AOL",
      "Dual Grip XP", "Picture Frame", "Keyboard Keys", "GlassTech", "Boxed Left", "Boxed Right",
      "Pro Outlined Bevel", "Glowing Tool", "GelCap", "Diamonesque", "Banded", "Electric", "Stock",
      "ThinPill", "Yahoo!", "LongView Quatro", "HotNET", "LongView Quint", "LongView Hexad", "Banded Top",
      "Round Media", "Soft Bevel XP", "Win16 DropDown", "FireFox2 Middle", "FireFox2 Left",
      "FireFox2 Right", "Win32 DropDown", "WinXP DropDown", "Plastic Middle", "Plastic Left",
      "Plastic Right", "WinXP DropDown Divided", "Soft Bevel XP DropDown", "Win7 Default"};
  if (id < 0 || id >= kStyleCount) return {};
  return QString::fromLatin1(names[id]);
}

bool KestovaButton::IsDropDownStyle(Styles s) {
  switch (s) {
    case Styles::Win16DropDown:
    case Styles::Win32DropDown:
    case Styles::WinXPDropDown:
    case Styles::WinXPDropDownDivided:
    case Styles::SoftBevelXPDropDown:
      return true;
    default:
      return false;
  }
}

bool KestovaButton::InDropDownArea(double x) const {
  const int64_t X = TruncToInt64(x);
  return Width() - kDropDownWidth < X && X < Width();
}

// ---------------------------------------------------------------------------
// 3. Colour helpers
// ---------------------------------------------------------------------------

Color KestovaButton::Darken(Color c, int64_t n) { return KestovaPictureOps::Darken(c, n, KestovaPictureOps::ShiftAlpha::Opaque); }

Color KestovaButton::Lighten(Color c, int64_t n) { return KestovaPictureOps::Lighten(c, n, KestovaPictureOps::ShiftAlpha::Opaque); }

Color KestovaButton::BlendAlpha(int64_t n) {
  const int64_t v = (n % 127) * 3;
  return Color::RGB(channel(v), channel(v), channel(v));
}

double KestovaButton::CartesianDistance(Color a, Color b) {
  const double dh = a.Hue() - b.Hue(), ds = a.Saturation() - b.Saturation(), dv = a.Value() - b.Value();
  return std::sqrt(dh * dh + ds * ds + dv * dv);
}

Color KestovaButton::OppositeColor(Color c) {
  const Color o = Color::HSV(1 - c.Hue(), 1 - c.Saturation(), 1 - c.Value());
  if (CartesianDistance(c, o) < 0.1) return o.Value() < 0.5 ? Color::RGB(255, 255, 255) : Color::RGB(0, 0, 0);
  return o;
}

// ---------------------------------------------------------------------------
// 4. Picture helpers (shared with other controls in KestovaPictureOps)
// ---------------------------------------------------------------------------

Ref<Picture> KestovaButton::Blur(const Ref<Picture>& p, int64_t radius, int64_t mode, int64_t axisSwitch,
                                 bool overlay) const {
  return KestovaPictureOps::Blur(p, radius, mode, axisSwitch, overlay, colorDepth_ > 0 ? int(colorDepth_) : 32);
}

Ref<Picture> KestovaButton::Resize(const Ref<Picture>& p, int64_t percent, int64_t quality) const {
  return KestovaPictureOps::Resize(p, percent, quality);
}

Ref<Picture> KestovaButton::Resize(const Ref<Picture>& p, int64_t width, int64_t height,
                                   int64_t sizingMode) const {
  return KestovaPictureOps::Resize(p, width, height, sizingMode);
}

Ref<Picture> KestovaButton::workPicture(double width, double height) const {
  const int64_t w = TruncToInt64(width), h = TruncToInt64(height);
  // The picture constructor refuses a side below 1: the layer that needs
  // such a picture has nothing to show and is left out.
  if (w < 1 || h < 1) return nullptr;
  return fw::New<Picture>(int(std::min<int64_t>(w, Picture::kMaxSide + 1)),
                          int(std::min<int64_t>(h, Picture::kMaxSide + 1)), colorDepth_ > 0 ? int(colorDepth_) : 32);
}

// ---------------------------------------------------------------------------
// 5. Drawing primitives
// ---------------------------------------------------------------------------

void KestovaButton::Draw1PXFrame(Graphics& g, Color topLeft, Color bottomRight, bool outlined) const {
  const double W = g.Width(), H = g.Height();
  if (!outlined) {
    g.DrawingColor(bottomRight);
    g.DrawLine(W - 1, 1, W - 1, H);
    g.DrawLine(0, H - 1, W, H - 1);
    g.DrawingColor(topLeft);
    g.DrawLine(0, 0, W - 1, 0);
    g.DrawLine(0, 0, 0, H - 1);
    return;
  }
  g.DrawingColor(bottomRight);
  g.DrawLine(W - 2, 2, W - 2, H);
  g.DrawLine(0, H - 2, W, H - 2);
  g.DrawingColor(topLeft);
  g.DrawLine(0, 1, W - 2, 1);
  g.DrawLine(1, 0, 1, H - 2);
  g.DrawingColor(Color::RGB(0, 0, 0));
  g.DrawRectangle(0, 0, W, H);
}

void KestovaButton::Draw2PXFrame(Graphics& g, Color topLeft, Color bottomRight, int64_t x, int64_t y,
                                 int64_t width, int64_t height) const {
  const double w = width == -1 ? double(TruncToInt64(g.Width())) : double(width);
  const double h = height == -1 ? double(TruncToInt64(g.Height())) : double(height);
  const double X = x == -1 ? 0 : double(x);
  const double Y = y == -1 ? 0 : double(y);
  g.DrawingColor(bottomRight);
  g.DrawLine(X + w - 3, Y + 3, X + w - 3, Y + h);
  g.DrawLine(X + w - 2, Y + 2, X + w - 2, Y + h);
  g.DrawLine(X + 1, Y + h - 3, X + w, Y + h - 3);
  g.DrawLine(X, Y + h - 2, X + w, Y + h - 2);
  g.DrawingColor(topLeft);
  g.DrawLine(X, Y + 2, X + w - 3, Y + 2);
  g.DrawLine(X, Y + 1, X + w - 2, Y + 1);
  g.DrawLine(X + 2, Y, X + 2, Y + h - 3);
  g.DrawLine(X + 1, Y, X + 1, Y + h - 2);
  g.DrawingColor(Color::RGB(0, 0, 0));
  g.DrawRectangle(X, Y, w, h);
}

// A gradient over no rows (a divisor of 0) draws its one step in B.
void KestovaButton::DrawGradient(Graphics& g, Color a, Color b, bool vertical) const {
  KestovaPictureOps::DrawLineGradient(g, a, b, vertical, {.weights = KestovaPictureOps::RampWeights::Shares});
}

void KestovaButton::DrawDiagonalGradient(Graphics& g, Color a, Color b, bool vertical, int64_t slant) const {
  const double W = g.Width(), H = g.Height();
  const double span = vertical ? H : W;
  const double s = double(slant);
  // Lines beyond the far edge and the slant lie wholly outside the graphics.
  const int64_t first = std::min(TruncToInt64(span + s), TruncToInt64(std::max(W, H) + std::abs(s)));
  for (int64_t i = first; i >= 0; --i) {
    const double wA = span > 0 ? double(i) / span : 0.0;
    const double wB = span > 0 ? (span - double(i)) / span : 1.0;
    g.DrawingColor(blend(a, b, wA, wB));
    if (vertical) g.DrawLine(0, double(i), W, double(i) - s);
    else g.DrawLine(double(i) - s, 0, double(i), H);
  }
}

void KestovaButton::DrawRectGradient(Graphics& g, Color a, Color b, int64_t count) const {
  double x = 0, y = 0;
  double w = double(TruncToInt64(g.Width())), h = double(TruncToInt64(g.Height()));
  auto ring = [&](Color c) {
    g.DrawingColor(c);
    g.DrawRectangle(x, y, w, h);
    x += 1, y += 1, w -= 2, h -= 2;
  };
  if (count > 0) {
    for (int64_t i = 0; i <= count; ++i) {
      if ((w <= 0 || h <= 0) && i < count) {
        // The rings left have no size and draw nothing: skip to the last
        // step's colour, which the graphics keeps.
        g.DrawingColor(blend(a, b, 1.0, 0.0));
        return;
      }
      ring(blend(a, b, double(i) / double(count), double(count - i) / double(count)));
    }
    return;
  }
  const double s = std::min(h, w);
  for (int64_t i = 0; double(i) <= s / 2; ++i) {
    const double wA = s > 0 ? double(i) / s : 0.0;
    const double wB = s > 0 ? (s - double(i)) / s : 1.0;
    ring(blend(a, b, wA, wB));
  }
}

void KestovaButton::DrawOvalGradient(Graphics& g, Color a, Color b, int64_t xOffset, int64_t yOffset) const {
  g.DrawingColor(b);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  double x = 0, y = 0;
  double w = double(TruncToInt64(g.Width())), h = double(TruncToInt64(g.Height()));
  for (int64_t i = 0; double(i) <= g.Height() / 2; ++i) {
    const double H = g.Height();
    const double wB = H > 0 ? (H - double(i)) / H : 1.0;
    const double wA = H > 0 ? double(i) / (H / 2) : 0.0;
    g.DrawingColor(blend(a, b, wA, wB));
    g.FillOval(x + double(xOffset), y + double(yOffset), w, h);
    x += 1, y += 1, w -= 2, h -= 2;
  }
}

void KestovaButton::DrawRoundRectGradient(Graphics& g, Color a, Color b, int64_t xOffset, int64_t yOffset,
                                          int64_t arc) const {
  g.DrawingColor(b);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  double x = 0, y = 0;
  double w = double(TruncToInt64(g.Width())), h = double(TruncToInt64(g.Height()));
  for (int64_t i = 0; double(i) <= g.Height() / 2; i += 2) {
    const double H = g.Height();
    const double wB = H > 0 ? (H - double(i)) / H : 1.0;
    const double wA = H > 0 ? double(i) / (H / 2) : 0.0;
    g.DrawingColor(blend(a, b, wA, wB));
    g.FillRoundRectangle(x + double(xOffset), y + double(yOffset), w, h, double(arc), double(arc));
    x += 1, y += 1, w -= 2, h -= 2;
  }
}

void KestovaButton::DrawBorder3DGradient(Graphics& g, Color topLeft, Color bottomRight, int64_t band) const {
  const double W = g.Width(), H = g.Height();
  const int depth = colorDepth_ > 0 ? int(colorDepth_) : 32;
  const int pw = fw::TruncToInt(W), ph = fw::TruncToInt(H);
  auto p = fw::New<Picture>(pw, ph, depth);
  auto q = fw::New<Picture>(pw, ph, depth);
  const int64_t n = std::clamp<int64_t>(band, -1, int64_t(std::max(pw, ph)));  // wider bands change nothing
  const Color black = Color::RGB(0, 0, 0), white = Color::RGB(255, 255, 255);

  DrawRectGradient(p->Graphics(), Darken(topLeft, 10 * n), Lighten(topLeft, 10 * n), n);
  Graphics& pm = p->Mask()->Graphics();
  pm.DrawingColor(white);
  pm.FillRectangle(0, 0, W, H);
  pm.DrawingColor(black);
  for (int64_t i = 0; i < n; ++i) {
    const double d = double(i);
    pm.DrawLine(d, 0, d, H - d);
    pm.DrawLine(0, d, W - d, d);
  }
  drawWhole(q->Graphics(), p, 0, 0, W, H);

  DrawRectGradient(p->Graphics(), Darken(bottomRight, 10 * n), Lighten(bottomRight, 10 * n), n);
  pm.DrawingColor(white);
  pm.FillRectangle(0, 0, W, H);
  pm.DrawingColor(black);
  for (int64_t i = 0; i < n; ++i) {
    const double d = double(i);
    pm.DrawLine(W - (d + 1), d, W - (d + 1), H);
    pm.DrawLine(d, H - (d + 1), W - d, H - (d + 1));
  }
  drawWhole(q->Graphics(), p, 0, 0, W, H);

  Graphics& qm = q->Mask()->Graphics();
  qm.DrawingColor(white);
  qm.FillRectangle(double(n), double(n), W - 2 * double(n), H - 2 * double(n));
  drawWhole(g, q, 0, 0, W, H);
}

void KestovaButton::DrawDiamond(Graphics& g) const {
  const double W = g.Width(), H = g.Height(), p = g.PenSize();
  auto t = [](double v) { return double(TruncToInt64(v)); };
  g.DrawPolygon({{t(W / 2 - p), 0}, {0, t(H / 2 - p)}, {t(W / 2 - p), t(H - p)}, {t(W - p), t(H / 2 - p)}});
}

void KestovaButton::DrawFocusRect(Graphics& g, Color c) const {
  const double W = g.Width(), H = g.Height();
  if (!(W > 12 && H > 12)) return;
  dottedRow(g, 6, TruncToInt64(W - 6), 6, c);
  dottedRow(g, 6, TruncToInt64(W - 6), TruncToInt64(H - 6), c);
  dottedColumn(g, 6, TruncToInt64(H - 6), 6, c);
  dottedColumn(g, 6, TruncToInt64(H - 6), TruncToInt64(W - 6), c);
}

void KestovaButton::DrawFocusRect7(Graphics& g, Color c) const {
  const double W = g.Width(), H = g.Height();
  if (!(W > 12 && H > 12)) return;
  dottedRow(g, 2, TruncToInt64(W - 3), 2, c);
  dottedRow(g, 2, TruncToInt64(W - 3), TruncToInt64(H - 3), c);
  dottedColumn(g, 2, TruncToInt64(H - 3), 2, c);
  // Pulled in by the scale factor, so the dots clear the right border of
  // the style at any scale.
  dottedColumn(g, 2, TruncToInt64(H - 3), TruncToInt64(W - (3 + ScaleFactor())), c);
}

void KestovaButton::DrawFocusRectDD(Graphics& g, Color) const {
  const double W = g.Width(), H = g.Height();
  const Color c = Color::HighlightColor();
  dottedRow(g, 6, TruncToInt64(W - 28), 6, c);
  dottedRow(g, 6, TruncToInt64(W - 28), TruncToInt64(H - 6), c);
  dottedColumn(g, 6, TruncToInt64(H - 6), 6, c);
  dottedColumn(g, 6, TruncToInt64(H - 6), TruncToInt64(W - 28), c);
}

void KestovaButton::DrawPicture(Graphics& g, const Ref<Picture>& picture) const {
  if (!picture) return;
  g.FontName(fontName_);
  // Before the first paint sets its default, 0 is the platform's size at the scale.
  if (fontSize_ == 0) g.FontSize(0, ScaleFactor());
  else g.FontSize(double(float(double(fontSize_) * ScaleFactor())));
  g.Bold(bold_);
  g.Underline(underline_);
  g.Italic(italic_);
  const double W = g.Width(), H = g.Height();
  const double w = picture->Width(), h = picture->Height();
  const double x = double(TruncToInt64(W / 2 - w / 2));
  const double y = text_.isEmpty() ? double(TruncToInt64(H / 2 - h / 2))
                                   : double(TruncToInt64(H / 2 - h / 2 - g.TextHeight() / 2));
  drawWhole(g, picture, x, y, w, h);
}

// ---------------------------------------------------------------------------
// 6. Rendering
// ---------------------------------------------------------------------------

KestovaSuite::PictureArea KestovaButton::faceArea() const {
  KestovaSuite::PictureArea a = KestovaSuite::PictureAreaOf(*this);
  const int64_t W = TruncToInt64(double(Width()) * a.scale), H = TruncToInt64(double(Height()) * a.scale);
  if (a.IsEmpty() || (a.width == W && a.height == H)) return a;
  // The painters lay a style out over the whole face, so the face goes on
  // past the view where the button does: its far edges, and what a style
  // places by them (a drop-down arrow, an orb, a focus mark), stay out of
  // view as the button's own do.
  const int margin = std::max(fw::TruncToInt(64 * a.scale), std::min(a.width, a.height));
  widen(a.x, a.width, W, margin);
  widen(a.y, a.height, H, margin);
  return a;
}

Ref<Picture> KestovaButton::Repaint() {
  // A button of no area has no picture (the picture constructor would
  // refuse it at every paint).
  const KestovaSuite::PictureArea area = faceArea();
  if (area.IsEmpty()) return nullptr;
  auto picture = fw::New<Picture>(area.width, area.height, colorDepth_ > 0 ? int(colorDepth_) : 32);
  Graphics& g = picture->Graphics();

  // An unknown id paints as style 0 and is set back after the paint, which
  // asks for one more paint.
  if (int64_t(style_) >= StyleCount()) AfterPaint([this] { Style(Styles::Windows16Bit); });
  // A toggle button is down exactly while its value is on.
  if (checkBoxBehavior_ && state_.isMouseDown != checkValue_)
    AfterPaint([this] {
      if (checkBoxBehavior_) state_.isMouseDown = checkValue_;
    });

  g.DrawingColor(Color::RGB(255, 255, 255));
  g.ClearRectangle(0, 0, g.Width(), g.Height());
  g.FillRectangle(0, 0, g.Width(), g.Height());

  // This paint already shows what the calls above set after it.
  const Styles style = PaintedStyle();
  const State state = PaintedState();
  const RepaintColors colors = ResolveColors(state, style);
  // The face by the style's row of the style table; "Flock" also hands
  // back the double-size picture its outline mask comes from.
  const Ref<Picture> doubleSize = PaintStyle(g, style, state, colors);

  // A size of 0 paints at 10 and reads 10 from then on (the picture made
  // now stays right, so no new paint).
  if (fontSize_ == 0) AfterPaint([this] {
      if (fontSize_ == 0) fontSize_ = 10;
    });
  const Color captionColor = CaptionColor(colors, state);
  // The wash dims the face only: the caption and the focus mark follow it.
  if (!Enabled()) DrawDisabledWash(g, style);
  // The caption keeps its place on the whole button. Its picture is laid
  // out maxWidth wide, which places it across whatever its height; only its
  // columns on the face are drawn.
  const double pw = double(TruncToInt64(double(Width()) * area.scale));
  const double ph = double(TruncToInt64(double(Height()) * area.scale));
  const int64_t maxWidth = MaxCaptionWidth(pw, style);
  int64_t x = 0, y = 0;
  if (CaptionOrigin(maxWidth, ph, maxWidth, 0, int64_t(textPosition_), x, y)) {
    const int64_t from = std::max<int64_t>(0, area.x - x);
    if (const Ref<Picture> caption = DrawText(captionColor, maxWidth, from, area.x + area.width - x)) {
      CaptionOrigin(maxWidth, ph, maxWidth, caption->Height(), int64_t(textPosition_), x, y);
      drawWhole(g, caption, double(x + from - area.x), double(y - area.y), caption->Width(), caption->Height());
    }
  }
  DrawFocusMark(g, style, state);
  FillOutlineMask(*picture, style, state, doubleSize);
  return picture;
}

void KestovaButton::onPaint(Graphics& g, const std::vector<fw::Rect>&) {
  const KestovaSuite::CacheKey key{PictureStamp(), Width(), Height(), ScaleFactor()};
  const KestovaSuite::PictureArea area = faceArea();
  if (!(key == pictureKey_) || !(area == pictureArea_)) {
    picture_ = Repaint();
    pictureKey_ = key;
    pictureArea_ = area;
  }
  if (!picture_) return;
  const double pw = picture_->Width(), ph = picture_->Height(), s = area.scale;
  const double x = area.x / s, y = area.y / s;
  // A face that reaches the far edge is stretched to it: at a fractional
  // scale factor its pixels end short of the last point.
  const double w = area.x + pw >= TruncToInt64(double(Width()) * s) ? g.Width() - x : pw / s;
  const double h = area.y + ph >= TruncToInt64(double(Height()) * s) ? g.Height() - y : ph / s;
  g.ClearRectangle(x, y, pw, ph);
  g.DrawPicture(picture_, x, y, w, h, 0, 0, pw, ph);
}

void KestovaButton::onOpening() {
  colorDepth_ = fw::DesktopDisplay::MainColorDepth();
  AllowFocus(true);
  ShowFocusRect(true);
  // A timer made before the button had a window gets one now.
  if (default_ || cancel_) makeKeyTimer();
  Opening();
}

void KestovaButton::onScaleFactorChanged(double) { invalidate(KestovaSuite::Dirty::Picture); }

// ---------------------------------------------------------------------------
// 7. Input
// ---------------------------------------------------------------------------

bool KestovaButton::onMouseDown(double x, double) {
  if (!Enabled()) return false;
  SetFocus();
  if (IsDropDownStyle(Style()) && InDropDownArea(x)) {
    setState(&State::isMouseDownDD, true);
    return true;
  }
  setState(&State::isMouseDown, true);
  setState(&State::isMouseDownDD, false);
  state_.mouseButton = fw::IsContextualClick() ? 1 : 0;
  return true;
}

void KestovaButton::toggleOnClick() {
  if (checkBoxBehavior_ && state_.mouseButton == 0) CheckValue(!checkValue_);
}

// The button is drawn up again, and no Action or DropDownClick comes.
void KestovaButton::onPressLost() {
  setState(&State::isMouseDown, false);
  setState(&State::isMouseDownDD, false);
}

void KestovaButton::onMouseUp(double x, double y) {
  if (!Enabled()) return;
  setState(&State::isMouseDown, false);
  const int64_t X = TruncToInt64(x), Y = TruncToInt64(y);
  // A plain button's press is a click wherever it is released, with the
  // release's own coordinates; a drop-down style decides by X alone, and a
  // release left of it or past its right edge raises nothing.
  if (!IsDropDownStyle(Style())) {
    toggleOnClick();
    Action(state_.mouseButton, X, Y);
    return;
  }
  if (InDropDownArea(x)) {
    // The handler may ask its user, and the window may close meanwhile.
    DropDownClick();
    if (fw::Closed(this)) return;
    setState(&State::isMouseDownDD, false);
    setState(&State::isMouseOverDD, false);
    return;
  }
  if (X > 0 && X < Width() - kDropDownWidth) {
    toggleOnClick();
    setState(&State::isMouseDownDD, false);
    setState(&State::isMouseOverDD, false);
    Action(state_.mouseButton, X, Y);
  }
}

void KestovaButton::onMouseMove(double x, double y) {
  const int64_t X = TruncToInt64(x);
  if (Enabled() && IsDropDownStyle(Style())) {
    if (X > Width() - kDropDownWidth && !state_.isMouseOverDD) setState(&State::isMouseOverDD, true);
    else if (X < Width() - kDropDownWidth && state_.isMouseOverDD) setState(&State::isMouseOverDD, false);
  }
  MouseMove(X, TruncToInt64(y));
}

void KestovaButton::onMouseEnter() {
  setState(&State::isMouseOver, Enabled());
  MouseEnter();
}

void KestovaButton::onMouseExit() {
  // A focused button keeps its pointer-over look.
  if (!state_.hasFocus) setState(&State::isMouseOver, false);
  setState(&State::isMouseDown, false);
  setState(&State::isMouseOverDD, false);
  setState(&State::isMouseDownDD, false);
  MouseExit();
}

bool KestovaButton::onKeyDown(const QString& key) {
  // Every key is consumed; a disabled button raises nothing from keys.
  if (!Enabled()) return true;
  if (key == QStringLiteral(" ") || key == QString(QChar(13))) {
    // This Return is the button's own press: no key timer presses a
    // default button for it again.
    if (key != QStringLiteral(" ")) KBTimer::KeyTaken(fw::Keyboard::KeyReturn);
    Action(0, 0, 0);
  } else {
    KeyPress(key);
  }
  return true;
}

void KestovaButton::onFocusReceived() {
  if (!Enabled()) return;
  setState(&State::hasFocus, true);
  setState(&State::isMouseOver, true);
  FocusReceived();
}

void KestovaButton::onFocusLost() {
  setState(&State::hasFocus, false);
  setState(&State::isMouseOver, false);
  setState(&State::isMouseDownDD, false);
  setState(&State::isMouseOverDD, false);
  FocusLost();
}
