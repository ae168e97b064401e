// The four looks of the splitter: plain, Linux, Leopard and Blue/Office.
// Each draws a new picture of the cached picture's pixel size. Lengths in
// points are times the scale factor s (a grip's size truncated, positions
// not); every line has the one-pixel pen. The grip goes to
// (W / 2 - gw / 2 + 1, H / 2 - gh / 2): the 1 is a pixel, not scaled.

#include "controls/separator/KestovaSeparator.h"
#include "controls/splitter/KestovaSplitter.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <initializer_list>

namespace {

const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
const fw::Color kBarGrey = fw::Color::RGB(230, 230, 230);
const fw::Color kBorderDark = fw::Color::RGB(114, 117, 121);
const fw::Color kBorderLight = fw::Color::RGB(235, 235, 235);

fw::Ref<fw::Picture> newPicture(int w, int h) { return fw::New<fw::Picture>(w, h, 32); }

// A grip picture of w x h points, truncated to pixels, its mask all white.
fw::Ref<fw::Picture> newGrip(double w, double h, double s) {
  const fw::Ref<fw::Picture> grip = newPicture(fw::TruncToInt(w * s), fw::TruncToInt(h * s));
  fw::Graphics& m = grip->Mask(true)->Graphics();
  m.DrawingColor(kWhite);
  m.FillRectangle(0, 0, grip->Width(), grip->Height());
  return grip;
}

// Lines along the bar's long axis at k x s pixels from the grip's start.
void gripLines(fw::Graphics& g, bool vertical, double s, std::initializer_list<int> offsets) {
  for (int k : offsets) {
    if (vertical) g.DrawLine(k * s, 0, k * s, g.Height());
    else g.DrawLine(0, k * s, g.Width(), k * s);
  }
}

// The grip of three grooves (Plain, Leopard): 10 points square, a dark and
// a light line each, the mask black under all six.
fw::Ref<fw::Picture> grooveGrip(bool vertical, double s, fw::Color dark, fw::Color light) {
  const fw::Ref<fw::Picture> grip = newGrip(10, 10, s);
  fw::Graphics& gg = grip->Graphics();
  fw::Graphics& gm = grip->Mask(true)->Graphics();
  gg.DrawingColor(dark);
  gripLines(gg, vertical, s, {1, 4, 7});
  gg.DrawingColor(light);
  gripLines(gg, vertical, s, {2, 5, 8});
  gm.DrawingColor(kBlack);
  gripLines(gm, vertical, s, {1, 4, 7, 2, 5, 8});
  return grip;
}

// A new look of w x h pixels, filled with the bar's grey.
fw::Ref<fw::Picture> newBar(int w, int h) {
  const fw::Ref<fw::Picture> result = newPicture(w, h);
  fw::Graphics& g = result->Graphics();
  g.DrawingColor(kBarGrey);
  g.FillRectangle(0, 0, result->Width(), result->Height());
  return result;
}

// Draws the grip at its place on the look; returns the place.
fw::Point drawGrip(const fw::Ref<fw::Picture>& result, const fw::Ref<fw::Picture>& grip) {
  const fw::Point at{result->Width() / 2.0 - grip->Width() / 2.0 + 1, result->Height() / 2.0 - grip->Height() / 2.0};
  result->Graphics().DrawPicture(grip, at.X, at.Y);
  return at;
}

// Dark lines on both long sides (the far one lies just past the picture),
// a light line one point inside the near side.
void borderLines(fw::Graphics& g, bool vertical, double s) {
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(kBorderDark);
  if (vertical) {
    g.DrawLine(0, 0, 0, H);
    g.DrawLine(W, 0, W, H);
    g.DrawingColor(kBorderLight);
    g.DrawLine(s, 0, s, H);
  } else {
    g.DrawLine(0, 0, W, 0);
    g.DrawLine(0, H, W, H);
    g.DrawingColor(kBorderLight);
    g.DrawLine(0, s, W, s);
  }
}

}  // namespace

void KestovaSplitter::DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) const {
  KestovaSeparator::DrawGradient(g, first, second, vertical);
}

// ---- Plain: grey, a 10-point grip of three grooves, dark end lines ----------------------------

fw::Ref<fw::Picture> KestovaSplitter::DrawPlain() const {
  const double s = ScaleFactor();
  const bool v = vertical();
  const fw::Ref<fw::Picture> result = newBar(pixelWidth(), pixelHeight());
  fw::Graphics& g = result->Graphics();

  drawGrip(result, grooveGrip(v, s, fw::Color::DarkBevelColor(), fw::Color::LightBevelColor()));

  // Overhanging the long sides by a pixel: only the ends get a line.
  const double W = result->Width(), H = result->Height();
  g.DrawingColor(fw::Color::DarkBevelColor());
  if (v) g.DrawRectangle(-1, 0, W + 2, H);
  else g.DrawRectangle(0, -1, W, H + 2);
  return result;
}

// ---- Linux: transparent but for three dark lines ------------------------------------------------

fw::Ref<fw::Picture> KestovaSplitter::DrawLinux() const {
  const double s = ScaleFactor();
  const bool v = vertical();
  const fw::Ref<fw::Picture> result = newBar(pixelWidth(), pixelHeight());
  const fw::Ref<fw::Picture> resultMask = result->Mask(true);
  resultMask->Graphics().DrawingColor(kWhite);
  resultMask->Graphics().FillRectangle(0, 0, result->Width(), result->Height());

  const fw::Ref<fw::Picture> grip = v ? newGrip(5, 14, s) : newGrip(14, 5, s);
  const fw::Ref<fw::Picture> gripMask = grip->Mask(true);
  grip->Graphics().DrawingColor(fw::Color::DarkBevelColor());
  gripLines(grip->Graphics(), v, s, {0, 2, 4});
  gripMask->Graphics().DrawingColor(kBlack);
  gripLines(gripMask->Graphics(), v, s, {0, 2, 4});
  const fw::Point at = drawGrip(result, grip);
  resultMask->Graphics().DrawPicture(gripMask, at.X, at.Y);
  return result;
}

// ---- Leopard: grey shading, three ridges ----------------------------------------------------------

fw::Ref<fw::Picture> KestovaSplitter::DrawOSX() const {
  const double s = ScaleFactor();
  const bool v = vertical();
  const fw::Ref<fw::Picture> result = newBar(pixelWidth(), pixelHeight());
  fw::Graphics& g = result->Graphics();
  // Across the bar: left to right for a vertical bar, top to bottom else.
  DrawGradient(g, fw::Color::RGB(143, 145, 145), fw::Color::RGB(202, 204, 204), !v);

  drawGrip(result, grooveGrip(v, s, kBlack, kWhite));
  borderLines(g, v, s);
  return result;
}

// ---- Blue/Office: blue shading (orange while pressed), two small squares ---------------------------

fw::Ref<fw::Picture> KestovaSplitter::DrawBlueOffice() const {
  const double s = ScaleFactor();
  const bool v = vertical();
  const fw::Ref<fw::Picture> result = newBar(pixelWidth(), pixelHeight());
  fw::Graphics& g = result->Graphics();
  if (isMouseDown_)
    DrawGradient(g, fw::Color::RGB(255, 194, 119), fw::Color::RGB(255, 243, 202), !v);
  else
    DrawGradient(g, fw::Color::RGB(200, 216, 237), fw::Color::RGB(230, 239, 249), !v);

  const fw::Ref<fw::Picture> grip = v ? newGrip(3, 9, s) : newGrip(9, 3, s);
  fw::Graphics& gg = grip->Graphics();
  fw::Graphics& gm = grip->Mask(true)->Graphics();
  // (x, y, width, height) in points; the grip's edge clips what overhangs.
  struct Box { double x, y, w, h; };
  const Box dark[2] = {v ? Box{0, 0, 4, 3} : Box{0, 0, 3, 4}, v ? Box{0, 5, 4, 3} : Box{5, 0, 3, 4}};
  const Box light[2] = {v ? Box{2, 1, 2, 2} : Box{1, 2, 2, 2}, v ? Box{2, 6, 2, 2} : Box{6, 2, 2, 2}};
  const auto fill = [s](fw::Graphics& on, fw::Color color, const Box (&boxes)[2]) {
    on.DrawingColor(color);
    for (const Box& b : boxes) on.FillRectangle(b.x * s, b.y * s, b.w * s, b.h * s);
  };
  fill(gg, kBlack, dark);
  fill(gg, kWhite, light);
  fill(gm, kBlack, dark);
  drawGrip(result, grip);
  borderLines(g, v, s);
  return result;
}
