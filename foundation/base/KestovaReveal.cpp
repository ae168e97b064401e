/*
 * Works out, for a progress in percent, where a picture is drawn and which of its pixels are used.
 * RevealFrame keeps no state and chooses the rectangles by style. When it sets the composed flag,
 * the caller draws the picture from ComposeReveal, built for the same style and progress, into the
 * returned destination.
 */
#include "foundation/base/KestovaReveal.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

namespace KestovaSuite {

RevealGeometry RevealFrame(RevealStyle style, double progress, const fw::Rect& content,
                           const fw::Size& canvas, const fw::Size& picture, RevealNoneOrigin none) {
  const double v = progress;
  const double L = content.Left, T = content.Top, W = content.Width, H = content.Height;
  const double CW = canvas.Width, CH = canvas.Height;
  const double PW = picture.Width, PH = picture.Height;
  // The grown part of the content and of the picture at this progress.
  const double w = W / 100 * v, h = H / 100 * v;
  const double pw = PW / 100 * v, ph = PH / 100 * v;
  const fw::Rect whole(0, 0, PW, PH);
  switch (style) {
    case RevealStyle::Fade:
    case RevealStyle::Doors:
      return {{L, T, W, H}, whole, true};
    case RevealStyle::SlideUp:
      // Starts just below the canvas and ends at Top: with CH 600 and T 100, y runs from 600
      // through 350 at progress 50 to 100.
      return {{L, CH - (CH - T) / 100 * v, W, H}, whole};
    case RevealStyle::SlideDown:
      return {{L, -H + (T + H) / 100 * v, W, H}, whole};
    case RevealStyle::SlideLeft:
      return {{CW - (CW - L) / 100 * v, T, W, H}, whole};
    case RevealStyle::SlideRight:
      return {{-W + (L + W) / 100 * v, T, W, H}, whole};
    case RevealStyle::None:
      if (none == RevealNoneOrigin::Canvas) return {{(CW - w) / 2, (CH - h) / 2, w, h}, whole};
      [[fallthrough]];
    case RevealStyle::Grow:
      return {{L + (W - w) / 2, T + (H - h) / 2, w, h}, whole};
    case RevealStyle::Reveal:
      // Source and destination shrink by the same percentage around their centres, so the picture
      // keeps its scale and is uncovered, not zoomed as in Grow.
      return {{L + (W - w) / 2, T + (H - h) / 2, w, h}, {(PW - pw) / 2, (PH - ph) / 2, pw, ph}};
    case RevealStyle::RollHorizontal:
      return {{L + (W - w) / 2, T, w, H}, {(PW - pw) / 2, 0, pw, PH}};
    case RevealStyle::RollVertical:
      return {{L, T + (H - h) / 2, W, h}, {0, (PH - ph) / 2, PW, ph}};
    case RevealStyle::WindowShade:
      return {{L, T, W, h}, {0, 0, PW, ph}};
  }
  // Reached only by a value that matches no enumerator.
  return {};
}

fw::Ref<fw::Picture> ComposeReveal(RevealStyle style, double progress,
                                   const fw::Ref<fw::Picture>& picture, double width, double height,
                                   double scale, RevealFadeFit fit) {
  if (!picture || (style != RevealStyle::Fade && style != RevealStyle::Doors)) return nullptr;
  const double v = progress, W = width, H = height, s = scale;
  const double PW = picture->Width(), PH = picture->Height();
  auto work = fw::Picture::BitmapForCaching(W, H, s);
  fw::Graphics& g = work->Graphics();
  if (style == RevealStyle::Fade) {
    g.Transparency(100 - v);  // Graphics clamps it to 0 .. 100
    if (fit == RevealFadeFit::Stretch)
      g.DrawPicture(picture, 0, 0, W, H, 0, 0, PW, PH);
    else
      g.DrawPicture(picture, 0, 0);
    return work;
  }
  // Doors: the whole content squeezed into a left strip that widens to half
  // the width, and its right part sliding in unscaled from the right edge.
  g.DrawPicture(picture, 0, 0, W / 2 * (v / 100), H, 0, 0, PW, PH);
  // With W 300 and progress 50, x2 is 225 and w2 is 75; at 100 both are 150, meeting the left
  // strip.
  const int x2 = int(W - W / 2 / 100 * v);
  const int w2 = int(W - x2);
  // Source coordinates are pixels, hence the factor s on point values; at progress 0 the strip has
  // no width and is skipped.
  if (w2 > 0) g.DrawPicture(picture, x2, 0, w2, H, (W - w2) * s, 0, w2 * s, PH);
  return work;
}

}  // namespace KestovaSuite
