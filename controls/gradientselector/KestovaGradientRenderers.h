#pragma once
// The gradient selector's renderers and marker pictures, as functions of the
// stops and sizes they are given. Geometry is a pure function (the lines,
// the rings, the brush ends, the marker's shape) that the drawing follows,
// so it is tested without reading pixels.
//
// Sections:
//   1. Linear: the brush renderer (used by the face), the two line
//      renderers (kept for callers that want the look of banded lines) and
//      RotatePoint
//   2. Radial: the brush renderer (used by the face) and the ring renderer
//   3. Markers: the stop marker, the scale marker and their primitives
//
// Every Double turned into an Integer is truncated toward zero.

#include "controls/gradientselector/KestovaGradientStops.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace fw {
class Graphics;
class Picture;
class LinearGradientBrush;
class RadialGradientBrush;
}  // namespace fw

namespace KestovaGradient {

// ---- 1. Linear ------------------------------------------------------------------

// Degrees to radians as the selector has always turned them (a little below
// pi / 180).
inline constexpr double kDegrees = 0.017453292519943278;

// (px, py) turned about (cx, cy) by `degrees`; positive turns counter-
// clockwise on the screen (y down).
fw::Point RotatePoint(double cx, double cy, double px, double py, double degrees);

// The brush renderer's start and end points on a w x h surface: the
// horizontal middle line at angle 0, else the top-left and bottom-right
// corners turned about the centre.
std::pair<fw::Point, fw::Point> LinearBrushEnds(int64_t angle, double w, double h);
// A brush with one stop per stop of `working` (Position / 100, Value).
fw::Ref<fw::LinearGradientBrush> MakeLinearBrush(const Stops& working, fw::Point start, fw::Point end);

// A new w x h picture (alpha channel) of the stops through the brush; Nil
// when a side is below 1. `sorted` is the selector's sorted stop list.
fw::Ref<fw::Picture> DrawLinearGradient_New(const Stops& sorted, int64_t angle, fw::Color background,
                                           int w, int h);
// The same gradient, only the part (x, y, pw x ph pixels) of it: a picture
// of that part holding what the whole picture holds there. Nil when a side
// of the part is below 1.
fw::Ref<fw::Picture> DrawLinearGradient_New(const Stops& sorted, int64_t angle, fw::Color background,
                                           int w, int h, int x, int y, int pw, int ph);

// One line of the line renderers.
struct GradientLine {
  double x1, y1, x2, y2;
  fw::Color color;
};
// The lines for a working list of two or more stops in ascending Position
// (end stops added), turned by `angle` on a w x h surface. With
// blackFallback, a line whose colour truncates to opaque black between two
// stops that are not black takes the left stop's colour.
std::vector<GradientLine> LinearLines(const Stops& working, int64_t angle, double w, double h,
                                      bool blackFallback);
// Paints the whole of g (w x h points) with lines; `Scale` is ignored.
void DrawLinearGradient(fw::Graphics& g, double w, double h, const Stops& sorted, int64_t angle,
                     fw::Color background);
// A new picture of at most 500 pixels a side (larger sizes shrink by steps
// of / 1.5) painted with lines of pen 2; Nil when a side ends below 1.
fw::Ref<fw::Picture> DrawLinearGradient(const Stops& sorted, int64_t angle, fw::Color background,
                                        int w, int h);
// The size DrawLinearGradient makes for w x h (a side may end at 0).
std::pair<int, int> LinearGradientPictureSize(int w, int h);

// ---- 2. Radial ------------------------------------------------------------------

// Centred circle brush: Position 0 at the centre, 100 on the circle of
// radius half the shorter side. `working` holds the end stops.
fw::Ref<fw::RadialGradientBrush> MakeRadialBrush(const Stops& working, double w, double h);
// Paints w x h points of g with the brush: the last colour outside the
// circle, the background without stops. Leaves no brush set.
void DrawRadialGradient_New(fw::Graphics& g, double w, double h, const Stops& sorted, fw::Color background);

struct RingOval {
  double x, y, w, h;
  fw::Color color;
};
struct Rings {
  fw::Color fill;  // the whole area first
  std::vector<RingOval> ovals;  // then these, in order
};
// Concentric ovals one pixel of inset apart: Position 0 on the oval that
// touches the edges, 100 at the centre; channels truncated, opaque.
Rings RadialRings(const Stops& sorted, fw::Color background, double w, double h);
void DrawRadialGradient(fw::Graphics& g, double w, double h, const Stops& sorted, fw::Color background);

// ---- 3. Markers -----------------------------------------------------------------

struct MarkerColors {
  fw::Color background;  // tip and body
  fw::Color border;      // outline and the swatch's frame
};

// A stop marker's shape in points for a marker of w x h points.
struct MarkerShape {
  std::vector<fw::Point> diamond;  // top, left, bottom, right
  double bodyTop = 0;              // the body runs from here to the bottom
  fw::Rect swatch;
};
MarkerShape MarkerGeometry(int w, int h);

// The diamond inscribed in (0, 0)-(right, bottom): top, left, bottom, right.
std::vector<fw::Point> Diamond(int left, int top, int right, int bottom);
// Its outline and its fill in g's drawing colour.
void DrawDiamond(fw::Graphics& g, int left, int top, int right, int bottom);
void FillDiamond(fw::Graphics& g, int left, int top, int right, int bottom);
// The diamond of a whole width x height surface, each coordinate pulled in
// by the pen size and truncated toward zero, so an outline drawn with that
// pen (which lies right of and below its points) stays on the surface: top
// (w / 2 - pen, 0), left (0, h / 2 - pen), bottom (w / 2 - pen, h - pen),
// right (w - pen, h / 2 - pen).
std::vector<fw::Point> DiamondWithin(double width, double height, double penSize);
// That outline on the whole of g, in its drawing colour and pen. Nothing of
// the selector draws it.
void DrawDiamond(fw::Graphics& g);
// Lines across g from c1 (last row or column) to c2 (row or column 0).
void DrawGradient(fw::Graphics& g, fw::Color c1, fw::Color c2, bool vertical);
// Channels moved by amount, opaque; components beyond 0-255 are clamped.
fw::Color Darken(fw::Color c, int amount);
fw::Color Lighten(fw::Color c, int amount);

// The marker of a stop of colour `value`: w x h points at the scale, with
// transparent corners beside the tip. Nil when a side is under one pixel.
fw::Ref<fw::Picture> DrawMarker(int w, int h, double scale, const MarkerColors& colors,
                                fw::Color value);
// The scale marker: a tag pointing down, w x h points at the scale. Nil
// when a side (or its half) is under one pixel.
fw::Ref<fw::Picture> DrawScaleMarker(int w, int h, double scale, fw::Color background);

// Whether a picture of w x h points has at least one pixel a side at scale.
bool HasPixels(double w, double h, double scale);

}  // namespace KestovaGradient
