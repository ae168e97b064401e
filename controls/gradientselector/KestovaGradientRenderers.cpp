/*
 * Turns a list of gradient stops into fills, lines, ovals or brushes, and builds the small
 * pictures of the markers that stand for those stops. A gradient renderer takes a working copy of
 * the sorted stops, adds stops at the two ends and then paints through a brush or from a computed
 * list of lines or ovals; without stops it paints the plain background. The marker pictures are
 * composed in opaque colour first and cut to shape by a mask last. Functions that return a picture
 * answer null when the size leaves no pixel to draw.
 */
#include "controls/gradientselector/KestovaGradientRenderers.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace KestovaGradient {

namespace {

// The colour stays set on g afterwards, so whatever draws next without a brush must set its own.
void fill(fw::Graphics& g, fw::Color c, double w, double h) {
  g.DrawingColor(c);
  g.FillRectangle(0, 0, w, h);
}

// The blend of one channel at step j of n (n 0: the left value).
int channelAt(int a, int b, int64_t j, int64_t n) {
  // A span of one line has n 0 and would divide by zero. From 10 to 20 with n 4 the step is 2.5,
  // so j 1 gives 12.5, truncated to 12, and j 4 gives 20.
  const double step = n == 0 ? 0.0 : double(b - a) / double(n);
  return fw::TruncToInt(a + double(j) * step);
}

// The stops' own alpha is dropped here: line and ring colours are opaque even between translucent
// stops, unlike the brush renderers, which pass each Value on whole.
fw::Color blendAt(fw::Color a, fw::Color b, int64_t j, int64_t n) {
  return fw::Color::RGB(channelAt(a.Red(), b.Red(), j, n), channelAt(a.Green(), b.Green(), j, n),
                        channelAt(a.Blue(), b.Blue(), j, n), 0);
}

}  // namespace

bool HasPixels(double w, double h, double scale) {
  return fw::TruncToInt(w * scale) >= 1 && fw::TruncToInt(h * scale) >= 1;
}

// ---------------------------------------------------------------------------
// 1. Linear
// ---------------------------------------------------------------------------

fw::Point RotatePoint(double cx, double cy, double px, double py, double degrees) {
  // With y pointing down, a point one to the right of the centre goes to one above it at 90
  // degrees, which is why the sine is subtracted in the y term.
  const double t = degrees * kDegrees;
  return {cx + std::cos(t) * (px - cx) + std::sin(t) * (py - cy),
          cy + std::cos(t) * (py - cy) - std::sin(t) * (px - cx)};
}

std::pair<fw::Point, fw::Point> LinearBrushEnds(int64_t angle, double w, double h) {
  // 0 is the middle line; any other angle turns the corners, so 0 and 360
  // differ (the default look relies on 0).
  if (angle == 0) return {{0, h / 2}, {w, h / 2}};
  // The turned corners may lie off the surface. On 200 x 100 at 90 degrees the start (0, 0) goes
  // to about (50, 150) and the end to about (150, -50), so the gradient runs upwards and its
  // outermost colours fall outside the picture.
  return {RotatePoint(w / 2, h / 2, 0, 0, double(angle)), RotatePoint(w / 2, h / 2, w, h, double(angle))};
}

fw::Ref<fw::LinearGradientBrush> MakeLinearBrush(const Stops& working, fw::Point start, fw::Point end) {
  auto brush = fw::New<fw::LinearGradientBrush>();
  brush->StartPoint(start);
  brush->EndPoint(end);
  for (const auto& s : working) brush->GradientStops().push_back({double(s->Position) / 100.0, s->Value});
  return brush;
}

fw::Ref<fw::Picture> DrawLinearGradient_New(const Stops& sorted, int64_t angle, fw::Color background,
                                           int w, int h) {
  return DrawLinearGradient_New(sorted, angle, background, w, h, 0, 0, w, h);
}

fw::Ref<fw::Picture> DrawLinearGradient_New(const Stops& sorted, int64_t angle, fw::Color background,
                                           int w, int h, int x, int y, int pw, int ph) {
  // Both the whole and the part are checked: the whole sets the brush's ends, the part sets the
  // size of the picture that is made.
  if (w < 1 || h < 1 || pw < 1 || ph < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(pw, ph);
  fw::Graphics& g = picture->Graphics();
  // Drawn as on the whole picture; the part keeps what falls on it.
  if (x || y) g.Translate(-x, -y);
  Stops working = InsertScaleValues(sorted);
  if (working.empty()) {
    fill(g, background, w, h);
    return picture;
  }
  if (working.size() == 1) {
    fill(g, working.front()->Value, w, h);
    return picture;
  }
  AddEndStops(working);
  const auto [start, end] = LinearBrushEnds(angle, w, h);
  g.Brush(MakeLinearBrush(working, start, end));
  g.FillRectangle(0, 0, w, h);
  // The picture is handed out without a brush, so a caller drawing on it gets its own drawing
  // colour and not the gradient.
  g.Brush(nullptr);
  return picture;
}

// Each line joins two opposite edges, one unit after the last. Up to 45 degrees (modulo 180) they
// run from top to bottom and step along the width; beyond that they run from left to right and
// step down the height.
std::vector<GradientLine> LinearLines(const Stops& working, int64_t angle, double w, double h,
                                      bool blackFallback) {
  std::vector<GradientLine> lines;
  const int64_t r = angle % 180;
  const bool acrossWidth = r <= 45;
  int64_t s = 0, e = 0;
  double f = 0;
  if (acrossWidth) {
    s = fw::TruncToInt64(h * std::tan(double(r) * kDegrees));
    // Pixels per unit of Position. The slant s is added so that the last line still reaches the
    // far corner: on 200 x 100 at 30 degrees s is 57 and f 2.57, so Position 100 gives the line
    // from (257, 0) to (200, 100).
    f = (w + double(s)) / 100.0;
  } else {
    s = std::llabs(fw::TruncToInt64(w * std::tan(double(angle - 90) * kDegrees)));
    // Chooses which end of the line is raised by s. At 60 degrees on a width of 200, s is 115 and
    // the right end lies 115 above the left; at 120 degrees e equals s and the left end is the
    // higher one.
    e = ((angle > 90 && angle < 180) || angle > 270) ? s : 0;
    f = (h + double(s)) / 100.0;
  }
  for (size_t i = 0; i + 1 < working.size(); ++i) {
    const KSColor& a = *working[i];
    const KSColor& b = *working[i + 1];
    const int64_t start = fw::TruncToInt64(f * double(a.Position));
    const int64_t n = fw::TruncToInt64(f * double(b.Position) - double(start) - 1);
    for (int64_t j = 0; j <= n; ++j) {
      fw::Color c = blendAt(a.Value, b.Value, j, n);
      // Truncation can produce black where neither stop is black: halfway between (1, 0, 0) and
      // (0, 1, 0) both channels are 0.5 and drop to 0.
      if (blackFallback && c.ToWord() == 0 && a.Value.ToWord() != 0 && b.Value.ToWord() != 0) c = a.Value;
      const double at = double(start + j);
      if (acrossWidth) lines.push_back({at, 0, at - double(s), h, c});
      else lines.push_back({0, at - double(e), w, at - double(s) + double(e), c});
    }
  }
  return lines;
}

void DrawLinearGradient(fw::Graphics& g, double w, double h, const Stops& sorted, int64_t angle,
                     fw::Color background) {
  Stops working = sorted;
  if (working.empty()) return fill(g, background, w, h);
  if (working.size() == 1) return fill(g, working.front()->Value, w, h);
  AddEndStops(working);
  // LinearLines gives an angle and that angle plus 180 the same lines, so the opposite direction
  // has to come from the stops. 360 is left out because it equals 0.
  if (angle >= 180 && angle <= 359) working = InvertColors(working);
  for (const GradientLine& l : LinearLines(working, angle, w, h, false)) {
    g.DrawingColor(l.color);
    g.DrawLine(l.x1, l.y1, l.x2, l.y2);
  }
}

std::pair<int, int> LinearGradientPictureSize(int w, int h) {
  // Both sides shrink together until the longer fits: 1200 x 300 goes through 800 x 200 and 533 x
  // 133 to 355 x 88. A thin side can reach 0, as 2000 x 1 becomes 1333 x 0, which
  // DrawLinearGradient turns into null.
  while (w > 500 || h > 500) {
    w = fw::TruncToInt(w / 1.5);
    h = fw::TruncToInt(h / 1.5);
  }
  return {w, h};
}

fw::Ref<fw::Picture> DrawLinearGradient(const Stops& sorted, int64_t angle, fw::Color background,
                                        int w, int h) {
  std::tie(w, h) = LinearGradientPictureSize(w, h);
  if (w < 1 || h < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(w, h, 32);
  fw::Graphics& g = picture->Graphics();
  Stops working = sorted;
  if (angle >= 180 && angle <= 359) working = InvertColors(working);
  working = InsertScaleValues(working);
  if (working.empty()) {
    fill(g, background, w, h);
    return picture;
  }
  if (working.size() == 1) {
    fill(g, working.front()->Value, w, h);
    return picture;
  }
  AddEndStops(working);
  // Lines start one unit apart, so with a pen of 2 each overlaps its neighbour and slanted lines
  // leave no gaps.
  g.PenSize(2);
  for (const GradientLine& l : LinearLines(working, angle, w, h, true)) {
    g.DrawingColor(l.color);
    g.DrawLine(l.x1, l.y1, l.x2, l.y2);
  }
  return picture;
}

// ---------------------------------------------------------------------------
// 2. Radial
// ---------------------------------------------------------------------------

fw::Ref<fw::RadialGradientBrush> MakeRadialBrush(const Stops& working, double w, double h) {
  auto brush = fw::New<fw::RadialGradientBrush>();
  brush->StartPoint({w / 2, h / 2});
  brush->EndPoint({w / 2, h / 2});
  for (const auto& s : working) brush->GradientStops().push_back({double(s->Position) / 100.0, s->Value});
  brush->StartRadius(0);
  // Both points are the centre, so the circles are concentric. On 200 x 100 the centre is (100,
  // 50) and the radius 50; the shorter side decides.
  brush->EndRadius(std::min(w, h) / 2);
  return brush;
}

void DrawRadialGradient_New(fw::Graphics& g, double w, double h, const Stops& sorted, fw::Color background) {
  Stops working = InsertScaleValues(sorted);
  if (working.empty()) return fill(g, background, w, h);
  if (working.size() == 1) fill(g, working.front()->Value, w, h);
  // A first stop at Position 20 gets a twin at 0, which keeps the inner fifth of the radius in its
  // plain colour.
  if (working.front()->Position > 0)
    working.insert(working.begin(), fw::New<KSColor>(working.front()->Value, 0, 50));
  // What shows outside the circle, in the corners.
  fill(g, working.back()->Value, w, h);
  if (working.back()->Position < 100) working.push_back(fw::New<KSColor>(working.back()->Value, 100, 50));
  g.Brush(MakeRadialBrush(working, w, h));
  g.FillOval(0, 0, w, h);
  // The border drawn next is in its own colour, not in the gradient.
  g.Brush(nullptr);
}

// Walks the stops from the edge inwards, the reverse of the brush renderer, where Position 0 is
// the centre. The stops are read in ascending Position.
Rings RadialRings(const Stops& sorted, fw::Color background, double w, double h) {
  Rings rings;
  if (sorted.empty()) {
    rings.fill = background;
    return rings;
  }
  if (sorted.size() == 1) {
    rings.fill = sorted.front()->Value;
    return rings;
  }
  Stops working = InsertScaleValues(sorted);
  if (working.front()->Position > 0)
    working.insert(working.begin(), fw::New<KSColor>(working.front()->Value, 0, 50));
  rings.fill = working.front()->Value;
  if (working.back()->Position < 100) working.push_back(fw::New<KSColor>(working.back()->Value, 100, 50));
  fw::Color current = rings.fill;
  for (size_t i = 0; i + 1 < working.size(); ++i) {
    const KSColor& outer = *working[i];
    const KSColor& inner = *working[i + 1];
    const int64_t x0 = fw::TruncToInt64(w / 2 / 100 * double(outer.Position));
    const int64_t y0 = fw::TruncToInt64(h / 2 / 100 * double(outer.Position));
    // The inset grows by one on both axes at once, so the shorter side limits the count. On 200 x
    // 100, Positions 0 and 50 allow 49 steps across but 24 down, so n is 24; the next span starts
    // afresh at x 50, y 25.
    const int64_t n = std::min(fw::TruncToInt64(w / 2 / 100 * double(inner.Position) - double(x0) - 1),
                               fw::TruncToInt64(h / 2 / 100 * double(inner.Position) - double(y0) - 1));
    // A span too short for a blend still gets an oval at its start, in the colour the previous
    // span ended with, or in the fill colour if it is the first.
    if (n <= 0) rings.ovals.push_back({double(x0), double(y0), w - 2.0 * double(x0), h - 2.0 * double(y0), current});
    const fw::Color r = outer.Value, s = inner.Value;
    for (int64_t j = 0; j <= n; ++j) {
      current = blendAt(r, s, j, n);
      // Here a blend that truncates to black takes the nearer stop's colour, where LinearLines
      // takes the left one's.
      if (current.ToWord() == 0 && r.ToWord() != 0 && s.ToWord() != 0)
        current = double(j) > double(n) / 2 ? s : r;
      const double ow = double(fw::TruncToInt64(w - 2.0 * double(x0 + j)));
      const double oh = double(fw::TruncToInt64(h - 2.0 * double(y0 + j)));
      if (ow > 0 && oh > 0) rings.ovals.push_back({double(x0 + j), double(y0 + j), ow, oh, current});
    }
  }
  return rings;
}

void DrawRadialGradient(fw::Graphics& g, double w, double h, const Stops& sorted, fw::Color background) {
  const Rings rings = RadialRings(sorted, background, w, h);
  fill(g, rings.fill, w, h);
  // Each oval covers the middle of those before it and leaves a ring of them in sight; in another
  // order the large ones would hide the small.
  for (const RingOval& o : rings.ovals) {
    g.DrawingColor(o.color);
    g.FillOval(o.x, o.y, o.w, o.h);
  }
}

// ---------------------------------------------------------------------------
// 3. Markers
// ---------------------------------------------------------------------------

std::vector<fw::Point> Diamond(int left, int top, int right, int bottom) {
  // Halves of right and bottom alone: every caller passes left = top = 0.
  return {{double(right / 2), double(top)},
          {double(left), double(bottom / 2)},
          {double(right / 2), double(bottom)},
          {double(right), double(bottom / 2)}};
}

void DrawDiamond(fw::Graphics& g, int left, int top, int right, int bottom) {
  g.DrawPolygon(Diamond(left, top, right, bottom));
}

std::vector<fw::Point> DiamondWithin(double width, double height, double penSize) {
  const auto t = [](double v) { return double(fw::TruncToInt64(v)); };
  // For 20 x 10 with a pen of 1 the points are (9, 0), (0, 4), (9, 9) and (19, 4).
  const double midX = t(width / 2 - penSize), midY = t(height / 2 - penSize);
  return {{midX, 0}, {0, midY}, {midX, t(height - penSize)}, {t(width - penSize), midY}};
}

void DrawDiamond(fw::Graphics& g) { g.DrawPolygon(DiamondWithin(g.Width(), g.Height(), g.PenSize())); }

void FillDiamond(fw::Graphics& g, int left, int top, int right, int bottom) {
  g.FillPolygon(Diamond(left, top, right, bottom));
}

MarkerShape MarkerGeometry(int w, int h) {
  MarkerShape m;
  // The diamond is two thirds of the height, so its widest row falls where the body begins. For 12
  // x 18, d is 12 and bodyTop 6; the swatch starts at (2, 6) and is 8 x 10, ending two points
  // above the bottom.
  const int d = fw::TruncToInt(h / 3.0 * 2);
  m.diamond = Diamond(0, 0, w, d);
  m.bodyTop = h / 3.0;
  const int left = fw::TruncToInt(w / 6.0);
  const int top = fw::TruncToInt(h / 3.0);
  m.swatch = {double(left), double(top), double(w - 2 * left), double(fw::TruncToInt(h - top - 2.0))};
  return m;
}

void DrawGradient(fw::Graphics& g, fw::Color c1, fw::Color c2, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, c1, c2, vertical);
}

fw::Color Darken(fw::Color c, int amount) { return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

fw::Color Lighten(fw::Color c, int amount) { return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

fw::Ref<fw::Picture> DrawMarker(int w, int h, double scale, const MarkerColors& colors, fw::Color value) {
  if (!HasPixels(w, h, scale)) return nullptr;
  const MarkerShape shape = MarkerGeometry(w, h);
  auto picture = fw::Picture::BitmapForCaching(w, h, scale);
  fw::Graphics& g = picture->Graphics();
  fill(g, colors.border, w, h);
  // Must match the height MarkerGeometry gives its diamond, because fill, outline and mask below
  // all use it and have to meet the body at bodyTop.
  const int d = fw::TruncToInt(h / 3.0 * 2);
  g.DrawingColor(colors.background);
  FillDiamond(g, 0, 0, w, d);
  g.DrawingColor(colors.border);
  DrawDiamond(g, 0, 0, w, d);
  // The body covers the diamond's lower half, so no line crosses where the
  // tip meets it.
  g.DrawingColor(colors.background);
  g.FillRectangle(0, shape.bodyTop, w, h / 3.0 * 2);
  g.DrawingColor(colors.border);
  g.DrawLine(0, shape.bodyTop, 0, h - 1);
  g.DrawLine(w - 1, shape.bodyTop, w - 1, h - 1);
  g.DrawLine(0, h - 1, w, h - 1);
  const fw::Rect& s = shape.swatch;
  g.DrawingColor(value);  // alpha included: the body shows through
  g.FillRectangle(s.Left, s.Top, s.Width, s.Height);
  g.DrawingColor(colors.border);
  g.DrawRectangle(s.Left, s.Top, s.Width, s.Height);

  auto mask = fw::Picture::BitmapForCaching(w, h, scale);
  fw::Graphics& m = mask->Graphics();
  // In a mask white is transparent and black opaque, so the corners beside the tip stay white and
  // vanish.
  fill(m, fw::Color::RGB(255, 255, 255), w, h);
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  // The extra point runs past the bottom edge, so a fractional bodyTop cannot leave the last row
  // partly masked.
  m.FillRectangle(0, shape.bodyTop, w, h / 3.0 * 2 + 1);
  FillDiamond(m, 0, 0, w, d);
  picture->ApplyMask(mask);
  return picture;
}

fw::Ref<fw::Picture> DrawScaleMarker(int w, int h, double scale, fw::Color background) {
  // The upper half needs a pixel of its own, so a marker one point high at scale 1 gives null.
  if (!HasPixels(w, h, scale) || !HasPixels(w, fw::TruncToInt(h / 2.0), scale)) return nullptr;
  const fw::Color white = fw::Color::RGB(255, 255, 255), black = fw::Color::RGB(0, 0, 0);
  const fw::Color edge = fw::Color::RGB(100, 100, 100), inner = fw::Color::RGB(200, 200, 200);
  auto picture = fw::Picture::BitmapForCaching(w, h, scale);
  fw::Graphics& g = picture->Graphics();
  const fw::Color b = background;
  // The halves meet at the device row across the middle, each a band of
  // whole device rows drawn at its own size: halves of whole points placed
  // at h / 2 would leave the row between them unpainted, and halves
  // stretched to h / 2 would blur the B - 60 that the lower half's first
  // row gives the middle.
  const int seam = fw::TruncToInt(h / 2.0 * scale);
  // Paints device rows from up to but not including to, with first in the last row and second in
  // the first. With h 15 at scale 1.5 the seam is 11: the upper band takes rows 0 to 10 and the
  // lower one starts at 11.
  const auto band = [&](int from, int to, fw::Color first, fw::Color second) {
    if (to <= from) return;
    // A hair over the rows, so that truncation keeps them all.
    auto half = fw::Picture::BitmapForCaching(w, (to - from + 1e-9) / scale, scale);
    DrawGradient(half->Graphics(), first, second, true);
    g.DrawPicture(half, 0, from / scale);
  };
  band(seam, picture->Height(), Lighten(b, 60), Darken(b, 60));
  band(0, seam, Darken(b, 60), Lighten(b, 110));

  // The outline: black at partial opacity along the top, the sides and the
  // point, fainter one pixel inside the upper half.
  auto outline = fw::Picture::BitmapForCaching(w, h, scale);
  // The outline picture is solid black; its mask alone decides where and how strongly it shows, a
  // darker grey meaning a stronger line.
  fill(outline->Graphics(), black, w, h);
  auto outlineMask = fw::Picture::BitmapForCaching(w, h, scale);
  fw::Graphics& om = outlineMask->Graphics();
  fill(om, white, w, h);
  om.DrawingColor(inner);
  om.DrawRoundRectangle(1, 1, w - 2, h - 2, 4, 4);
  om.DrawingColor(edge);
  om.DrawRoundRectangle(0, 0, w, h, 4, 4);
  om.DrawingColor(white);
  // Wipes the lower half of both rounded frames from the mask. The two lines of the point must be
  // drawn after this, or they would be wiped as well.
  om.FillRectangle(0, h / 2.0 + 1, w, h / 2.0);
  om.DrawingColor(edge);
  om.DrawLine(0, h / 2.0, w / 2.0, h);
  om.DrawLine(w / 2.0, h, w - 1, h / 2.0);
  outline->ApplyMask(outlineMask);
  g.DrawPicture(outline, 0, 0);

  auto mask = fw::Picture::BitmapForCaching(w, h, scale);
  fw::Graphics& m = mask->Graphics();
  fill(m, white, w, h);
  m.DrawingColor(black);
  FillDiamond(m, 0, 0, w, h);
  // The rounded rectangle covers the diamond's upper half, which leaves a tag with rounded top
  // corners and a point below. The mask is applied last so that it trims the bands and the outline
  // alike.
  m.FillRoundRectangle(0, 0, w, h / 2.0, 4, 4);
  picture->ApplyMask(mask);
  return picture;
}

}  // namespace KestovaGradient
