// The sixteen transition painters of KestovaSlideshow. Each draws one frame
// from the cached pictures of the outgoing and the incoming slide at
// progress p percent: at 0 the outgoing slide whole, so the painter also
// draws the still slide. A painter draws pictures only: no background, no
// clipping of its own, nothing measured or scaled beforehand.
//
// W x H is the graphics' size in points; W1 x H1 and W2 x H2 the outgoing
// and the incoming picture's sizes in points. Sources are given in points
// of their picture and turned into its pixels here.

#include "controls/slideshow/KestovaSlideshow.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <array>

namespace {

using PictureRef = fw::Ref<fw::Picture>;

// The source rectangle (points of the picture) scaled into the destination.
void drawPart(fw::Graphics& g, const PictureRef& pic, double x, double y, double w, double h, double sx, double sy,
              double sw, double sh) {
  const double kx = pic->Width() / pic->PointWidth(), ky = pic->Height() / pic->PointHeight();
  g.DrawPicture(pic, x, y, w, h, sx * kx, sy * ky, sw * kx, sh * ky);
}

// The whole picture scaled into the destination.
void drawWhole(fw::Graphics& g, const PictureRef& pic, double x, double y, double w, double h) {
  g.DrawPicture(pic, x, y, w, h, 0, 0, pic->Width(), pic->Height());
}

// The picture at its own size, centred on the graphics, at the opacity in
// percent (0 transparent, 100 opaque).
void drawCentred(fw::Graphics& g, const PictureRef& pic, double opacity) {
  opacity = std::clamp(opacity, 0.0, 100.0);
  if (opacity <= 0) return;
  g.SaveState();
  g.Transparency(100 - opacity);
  drawWhole(g, pic, g.Width() / 2 - pic->PointWidth() / 2, g.Height() / 2 - pic->PointHeight() / 2,
            pic->PointWidth(), pic->PointHeight());
  g.RestoreState();
}

using Painter = void (*)(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p);

// ---- Fades ---------------------------------------------------------------------

void t_Fade(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  drawWhole(g, in, 0, 0, g.Width(), g.Height());
  drawCentred(g, out, 100 - p);
}

void t_CrossFade(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  drawCentred(g, out, 100 - p);
  drawCentred(g, in, p);
}

// ---- Slides: both pictures move, the incoming one enters from an edge -------------

void t_slideLeft(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), d = W / 100 * p;
  drawWhole(g, out, -d, 0, W, H);
  drawWhole(g, in, W - d, 0, W, H);
}

void t_slideRight(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), d = W / 100 * p;
  drawWhole(g, out, d, 0, W, H);
  drawWhole(g, in, -W + d, 0, W, H);
}

void t_slideUp(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), d = H / 100 * p;
  drawWhole(g, out, 0, -d, W, H);
  drawWhole(g, in, 0, H - d, W, H);
}

void t_slideDown(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), d = H / 100 * p;
  drawWhole(g, out, 0, d, W, H);
  drawWhole(g, in, 0, -H + d, W, H);
}

// ---- Sliding doors: the incoming slide's halves close from two edges ---------------

void t_slidingDoorsHorizontal(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), d = (W / 2) / 100 * p;
  const double W2 = in->PointWidth(), H2 = in->PointHeight();
  drawWhole(g, out, 0, 0, W, H);
  drawPart(g, in, -W2 / 2 + d, 0, W2 / 2, H2, 0, 0, W2 / 2, H2);
  drawPart(g, in, W - d, 0, W2 / 2, H2, W2 / 2, 0, W2 / 2, H2);
}

void t_slidingDoorsVertical(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), d = (H / 2) / 100 * p;
  const double W2 = in->PointWidth(), H2 = in->PointHeight();
  drawWhole(g, out, 0, 0, W, H);
  drawPart(g, in, 0, -H2 / 2 + d, W2, H2 / 2, 0, 0, W2, H2 / 2);
  drawPart(g, in, 0, H - d, W2, H2 / 2, 0, H2 / 2, W2, H2 / 2);
}

// ---- Blinds: 15 strips of the incoming slide grow from their bands' edges ----------

constexpr int kBlinds = 15;

void t_blindsHorizontal(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), h = (H / kBlinds) / 100 * p;
  const double W1 = out->PointWidth(), H2 = in->PointHeight();
  drawWhole(g, out, 0, 0, W, H);
  for (int i = 0; i < kBlinds; ++i) drawPart(g, in, 0, H / kBlinds * i, W, h, 0, H2 / kBlinds * i, W1, h);
}

// Cost: a tall, narrow draw is handed to the raster engine's threads row by
// row, which costs many times its pixels; a strip is drawn in pieces short
// enough to stay on the calling thread (at most 64 of them, so a very tall
// show stays bounded).
constexpr double kPieceHeight = 32;
constexpr double kMaxPieces = 64;

void t_blindsVertical(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), w = (W / kBlinds) / 100 * p;
  const double H1 = out->PointHeight(), W2 = in->PointWidth();
  drawWhole(g, out, 0, 0, W, H);
  if (!(w > 0)) return;
  const double piece = std::max(kPieceHeight, H / kMaxPieces);
  for (int i = 0; i < kBlinds; ++i)
    for (double y = 0; y < H; y += piece) {
      const double h = std::min(piece, H - y);
      drawPart(g, in, W / kBlinds * i, y, w, h, W2 / kBlinds * i, y * H1 / H, w, h * H1 / H);
    }
}

// ---- Scaling ----------------------------------------------------------------------

void t_scaleIn(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), a = (W / 2) / 100 * p, b = (H / 2) / 100 * p;
  drawWhole(g, out, 0, 0, W, H);
  drawWhole(g, in, W / 2 - a, H / 2 - b, 2 * a, 2 * b);
}

void t_scaleOut(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), a = (W / 2) / 100 * p, b = (H / 2) / 100 * p;
  drawWhole(g, in, 0, 0, W, H);
  drawWhole(g, out, a, b, W - 2 * a, H - 2 * b);
}

// ---- Wipes: the edge between the slides moves across; neither picture moves --------

void t_WipeLeft(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), w = W - W / 100 * p;
  drawWhole(g, in, 0, 0, W, H);
  drawPart(g, out, 0, 0, w, H, 0, 0, w, out->PointHeight());
}

void t_WipeRight(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), x = W / 100 * p;
  drawWhole(g, in, 0, 0, W, H);
  drawPart(g, out, x, 0, W, H, x, 0, out->PointWidth(), out->PointHeight());
}

void t_WipeDown(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), y = H / 100 * p;
  drawWhole(g, in, 0, 0, W, H);
  drawPart(g, out, 0, y, W, H, 0, y, out->PointWidth(), out->PointHeight());
}

void t_WipeUp(fw::Graphics& g, const PictureRef& out, const PictureRef& in, double p) {
  const double W = g.Width(), H = g.Height(), h = H - H / 100 * p;
  drawWhole(g, in, 0, 0, W, H);
  drawPart(g, out, 0, 0, W, h, 0, 0, out->PointWidth(), h);
}

// In the order of KestovaSlideshow::Transitions.
constexpr std::array<Painter, 16> kPainters = {
    t_Fade,      t_CrossFade,    t_slideLeft,        t_slideRight,     t_slideUp,  t_slideDown,
    t_slidingDoorsHorizontal,    t_slidingDoorsVertical,               t_blindsHorizontal,
    t_blindsVertical,            t_scaleIn,          t_scaleOut,       t_WipeLeft, t_WipeRight,
    t_WipeDown,  t_WipeUp,
};

}  // namespace

bool KestovaSlideshow::DrawTransition(Transitions transition, fw::Graphics& g, const fw::Ref<fw::Picture>& outgoing,
                                      const fw::Ref<fw::Picture>& incoming, double p) {
  const auto index = int64_t(transition);
  if (index < 0 || index >= int64_t(kPainters.size())) return false;
  kPainters[size_t(index)](g, outgoing, incoming, p);
  return true;
}
