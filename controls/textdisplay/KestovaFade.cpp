// KestovaFadeLabel and KestovaFadePanel
//
//   1. Gradient and stops
//   2. The label
//   3. The panel

#include "controls/textdisplay/KestovaFade.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/Shapes.h"
#include "framework/ui/DesktopDisplay.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// 1. Gradient and stops
// ---------------------------------------------------------------------------

void KestovaFade::DrawGradient(fw::Graphics& g, fw::Color a, fw::Color b, bool vertical) {
  // drawWindow passes the same Shares weights to LineGradientColor, so the label's segments and
  // the panel's columns follow one ramp; a change of weights has to be made in both places.
  KestovaPictureOps::DrawLineGradient(g, a, b, vertical, {.weights = KestovaPictureOps::RampWeights::Shares});
}

// Fewer than two stops draw nothing and return x as it came in.
double KestovaFade::DrawStops(fw::Graphics& g, const std::vector<fw::Color>& stops, double x, double width,
                              double height) {
  if (stops.size() < 2) return x;
  const size_t pairs = stops.size() - 1;
  // The width is truncated, so the segments may end short of the full width: four stops over 100
  // pixels make three segments of 33, and the result is x + 99.
  const int segW = int(width / double(pairs));
  const int segH = int(height);
  // A band narrower than its pairs, or without height, has no segment to draw.
  if (segW < 1 || segH < 1) return x;
  for (size_t i = 0; i < pairs; ++i) {
    // DrawGradient fills the whole Graphics it is given, starting at its edge, so each segment
    // gets a picture of its own.
    auto segment = fw::New<fw::Picture>(segW, segH, fw::DesktopDisplay::MainColorDepth());
    // The second colour stands at 0, so the left stop of the pair goes in last.
    DrawGradient(segment->Graphics(), stops[i + 1], stops[i], false);
    // The segment is stretched to the full height of g. Each of its columns has one colour, so the
    // stretch does not alter the gradient.
    g.DrawPicture(segment, x, 0, segW, g.Height(), 0, 0, segW, segH);
    x += segW;
  }
  return x;
}

namespace {
template <typename C>
void removeStop(C& control, std::vector<fw::Color>& stops, int64_t index) {
  // Tested before the erase, so a negative index never reaches the iterator arithmetic below.
  if (index < 0) throw fw::OutOfBoundsException(QStringLiteral("Index out of bounds"));
  if (index < int64_t(stops.size())) stops.erase(stops.begin() + index);
  // Runs also when the index lay past the end and nothing was removed.
  control.Refresh();
}
}  // namespace

// ---------------------------------------------------------------------------
// 2. The label
// ---------------------------------------------------------------------------

KestovaFadeLabel::KestovaFadeLabel() = default;
KestovaFadeLabel::~KestovaFadeLabel() = default;

void KestovaFadeLabel::AddColor(fw::Color c) {
  Colors.push_back(c);
  Refresh();
}
void KestovaFadeLabel::RemoveColor(int64_t index) { removeStop(*this, Colors, index); }
void KestovaFadeLabel::RemoveAllColors() {
  Colors.clear();
  Refresh();
}

// Builds two layers in pixels: the background colour in the buffer, and over it a work picture
// whose mask is the stencil. In the mask white hides and black shows, so text drawn there lets the
// gradient through.
fw::Ref<fw::Picture> KestovaFadeLabel::makePicture() const {
  const double sf = ScaleFactor();
  const int W = int(Width() * sf), H = int(Height() * sf);
  // The whole label, or the part in view of one too large for a picture.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  auto buffer = area.NewPicture();
  if (!buffer) return nullptr;
  fw::Graphics& b = buffer->Graphics();
  b.DrawingColor(backgroundColor_);
  b.FillRectangle(0, 0, W, H);

  auto work = area.NewOpaquePicture();
  auto mask = work->Mask(true);
  fw::Graphics& g = work->Graphics();
  fw::Graphics& m = mask->Graphics();
  // Moves the mask by the origin of the part in view, so the drawing below can use coordinates of
  // the whole label.
  m.Translate(-area.x, -area.y);
  // Both need the same font: g measures the text, m draws it. If they differed, the gradient band
  // would no longer fit the letters.
  for (fw::Graphics* x : {&g, &m}) {
    x->Bold(bold_);
    x->Italic(italic_);
    x->Underline(underline_);
    x->FontName(textFont_);
    x->FontSize(double(textSize_ == 0 ? 12 : textSize_) * sf);
  }
  const double bandW = std::trunc(g.TextWidth(text_) + 5 * sf);
  const double ascent = g.FontAscent();
  // Centres the ascent on the label and gives the baseline: H 40 and ascent 12 give 20 - 6 + 12 =
  // 26.
  const double y = std::trunc(H / 2.0 - ascent / 2 + ascent);
  double x = 0;
  // With W 200, bandW 80 and scale 1, x becomes 5, 60 or 115.
  switch (alignment_) {
    case 0: x = std::trunc(5 * sf); break;
    case 1: x = std::trunc(W / 2.0 - bandW / 2); break;
    case 2: x = std::trunc(W - bandW - 5 * sf); break;
    default: x = 0;
  }
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  // White over the whole mask first, so that only what is drawn on it afterwards shows.
  m.FillRectangle(-1, -1, W + 1, H + 1);
  const int grey = int(transparency_);
  m.DrawingColor(fw::Color::RGB(grey, grey, grey));
  if (!text_.isEmpty()) m.DrawText(text_, x, y, bandW, false);

  if (Colors.size() >= 3) {
    g.SaveState();
    // The origin moves to the band's left edge, so the stops spread over the text and not over the
    // whole label.
    g.Translate(x, 0);
    g.ClipToRectangle(0, 0, bandW, H);
    KestovaFade::DrawStops(g, Colors, 0, bandW, H);
    g.RestoreState();
  } else {
    g.DrawingColor(fw::Color::RGB(0, 0, 0));
    g.FillRectangle(x, 0, bandW, H);
  }
  if (border_) {
    // Whole pixels, so the frame is opaque to its edge.
    g.AntiAliased(false);
    m.AntiAliased(false);
    g.PenSize(1);
    g.DrawingColor(borderColor_);
    g.DrawRectangle(0, 0, W, H);
    m.PenSize(1);
    m.DrawingColor(fw::Color::RGB(0, 0, 0));
    // The frame goes into the mask in black, whatever grey the text has, which keeps it opaque
    // when the text is faded.
    m.DrawRectangle(0, 0, W, H);
  }
  area.Blit(b, work);
  return buffer;
}

void KestovaFadeLabel::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // 0 stands for 12; the field is written, no repaint asked for.
  if (textSize_ == 0) textSize_ = 12;
  if (Width() <= 0 || Height() <= 0) return;
  // Colors is public and can change without AddColor or RemoveColor. Comparing it with the stops
  // last drawn catches that, and the drop must come before Make.
  if (drawnStops_ != Colors) {
    drawnStops_ = Colors;
    picture_.Drop();
  }
  const auto& picture = picture_.Make(*this, [&] { return makePicture(); });
  if (picture) picture_.Draw(g);
}

// ---------------------------------------------------------------------------
// 3. The panel
// ---------------------------------------------------------------------------

KestovaFadePanel::KestovaFadePanel() { Withhold(fw::ControlEvents::Opening); }
KestovaFadePanel::~KestovaFadePanel() = default;

void KestovaFadePanel::AddColor(fw::Color c) {
  Colors.push_back(c);
  Refresh();
}
void KestovaFadePanel::RemoveColor(int64_t index) { removeStop(*this, Colors, index); }
void KestovaFadePanel::RemoveAllColors() {
  Colors.clear();
  Refresh();
}

// Finds the part of the turned square that lies under the visible part of the panel. An empty area
// gives a zero window, which onPaint does not draw.
KestovaFadePanel::Window KestovaFadePanel::bufferWindow(int side) const {
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  const double s = area.scale;
  if (area.IsEmpty()) return {};
  // The corners of the part in view, in points, turned back into the
  // square's columns and rows (the square is drawn turned about its centre,
  // which lies on the panel's (W / 2 - 1, H / 2 - 1)); two more on each side
  // so the smoothing at the window's edge stays out of view.
  const double a = RotationRadians(), cs = std::cos(a), sn = std::sin(a);
  const double cx = Width() / 2.0 - 1, cy = Height() / 2.0 - 1, half = side / 2.0;
  // The bounds start inverted, so the first corner sets them.
  double u0 = side, u1 = 0, v0 = side, v1 = 0;
  for (double px : {area.x / s, (area.x + area.width) / s})
    for (double py : {area.y / s, (area.y + area.height) / s}) {
      const double dx = px - cx, dy = py - cy;
      // The inverse of the turn in onPaint; the two formulas must keep matching signs.
      const double u = dx * cs + dy * sn + half, v = -dx * sn + dy * cs + half;
      u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
  Window w;
  // For a 200 by 100 panel in full view, unturned at scale 1, side is 300 and u runs from 51 to
  // 251. The window then starts at 49 and is 204 wide.
  w.x = int(std::clamp(std::floor(u0) - 2, 0.0, double(side)));
  w.y = int(std::clamp(std::floor(v0) - 2, 0.0, double(side)));
  const double u = std::clamp(std::ceil(u1) + 2, double(w.x), double(side)) - w.x;
  const double v = std::clamp(std::ceil(v1) + 2, double(w.y), double(side)) - w.y;
  w.width = fw::Picture::LimitSide(fw::TruncToInt64(u));
  w.height = fw::Picture::LimitSide(fw::TruncToInt64(v));
  return w;
}

void KestovaFadePanel::drawWindow(const Window& w, int side) {
  fw::Graphics& b = buffer_->Graphics();
  // The window's columns one by one, each the colour the square's segment
  // gives it there (every row of a column is alike); a square too large for
  // a picture has no segment picture to draw.
  const size_t pairs = Colors.size() < 2 ? 0 : Colors.size() - 1;
  // The same truncated width as in DrawStops, with side as the full width.
  const int segW = pairs ? int(side / double(pairs)) : 0;
  const int64_t stopsEnd = segW >= 1 ? int64_t(segW) * int64_t(pairs) : 0;
  const fw::Color rest = Colors.empty() ? fw::Color::RGB(255, 255, 255) : Colors.back();
  for (int c = 0; c < w.width; ++c) {
    const int64_t u = int64_t(w.x) + c;
    fw::Color colour = rest;
    // Columns past the last whole segment keep the last stop's colour. With side 100 and four
    // stops, segW is 33, so column 40 lies 7 into segment 1 and column 99 takes Colors[3].
    if (u < stopsEnd) {
      const size_t i = size_t(u / segW);
      colour = KestovaPictureOps::LineGradientColor(Colors[i + 1], Colors[i], double(u - int64_t(i) * segW), segW,
                                                    {.weights = KestovaPictureOps::RampWeights::Shares});
    }
    b.DrawingColor(colour);
    b.DrawLine(c, 0, c, w.height);
  }
}

void KestovaFadePanel::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double W = g.Width(), H = g.Height();
  // A 200 by 100 panel gives 300, more than its diagonal of about 224, so the turned square still
  // reaches the corners.
  const int side = int(W > H ? W * 1.5 : H * 1.5);
  if (side < 1) return;
  const Window w = bufferWindow(side);
  if (w.width >= 1 && w.height >= 1) {
    bool redraw = drawnStops_ != Colors || drawnStamp_ != PictureStamp();
    if (!buffer_ || side_ != side || !(window_ == w)) {
      buffer_ = fw::New<fw::Picture>(w.width, w.height, fw::DesktopDisplay::MainColorDepth());
      side_ = side;
      window_ = w;
      // A new picture has no columns yet, so it must be filled even when the stops and the stamp
      // are unchanged.
      redraw = true;
    }
    if (redraw) {
      drawnStops_ = Colors;
      drawnStamp_ = PictureStamp();
      drawWindow(w, side);
    }
    // The window's centre, turned about the square's centre onto the panel.
    const double a = RotationRadians();
    // In the example of a 204 by 104 window at (49, 99) in a square of 300, both offsets are 1,
    // which puts the shape at (100, 50), the panel's centre.
    const double dx = w.x + w.width / 2.0 - side / 2.0, dy = w.y + w.height / 2.0 - side / 2.0;
    auto shape = fw::New<fw::PixmapShape>(buffer_);
    shape->Rotation(a);
    g.DrawObject(shape, W / 2 - 1 + dx * std::cos(a) - dy * std::sin(a), H / 2 - 1 + dx * std::sin(a) + dy * std::cos(a));
  }
  // Drawn straight onto the panel after the gradient, so the frame is not turned and is not part
  // of the buffer.
  if (border_) {
    g.PenSize(1);
    g.DrawingColor(borderColor_);
    g.DrawRectangle(0, 0, W, H);
  }
}
