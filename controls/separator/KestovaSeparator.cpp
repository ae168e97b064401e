// Sections: properties and colours; paint; line styles; relief styles;
// gradient.

#include "controls/separator/KestovaSeparator.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopDisplay.h"

#include <algorithm>

namespace {

const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

fw::Ref<fw::Picture> newPicture(int width, int height) {
  return fw::New<fw::Picture>(width, height, fw::DesktopDisplay::MainColorDepth());
}

fw::Color opaque(fw::Color c) { return fw::Color::RGB(c.Red(), c.Green(), c.Blue()); }

// The ramp's colour at whole offset t of extent L: the shares are formed
// first, then each channel's sum is truncated (so equal stops can come out
// one lower). Second colour at 0, first at L.
fw::Color rampColor(fw::Color first, fw::Color second, int64_t t, double L) {
  return KestovaPictureOps::LineGradientColor(first, second, double(t), L, {.weights = KestovaPictureOps::RampWeights::Shares});
}

}  // namespace

KestovaSeparator::KestovaSeparator() = default;
KestovaSeparator::~KestovaSeparator() = default;

// ---- Properties and colours -------------------------------------------------------------

void KestovaSeparator::AddColor(fw::Color c) {
  Colors.push_back(c);
  Refresh(true);
}

void KestovaSeparator::ChangeColor(int64_t index, fw::Color c) {
  if (index < 0 || index >= int64_t(Colors.size())) return;
  Colors[size_t(index)] = c;
  Refresh(true);
}

void KestovaSeparator::RemoveColor(int64_t index) {
  // Only the upper bound is forgiven; a negative index is the caller's
  // error, reported before the list is touched.
  if (index < 0) throw fw::OutOfBoundsException(QStringLiteral("Index %1 is out of bounds").arg(index));
  if (index < int64_t(Colors.size())) Colors.erase(Colors.begin() + index);
  Refresh(true);
}

void KestovaSeparator::RemoveAllColors() {
  Colors.clear();
  Refresh(true);
}

// ---- Paint --------------------------------------------------------------------------------

void KestovaSeparator::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // The picture covers the separator, or the part in view of one too long
  // for a picture, which is drawn as a separator of that length.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  // No picture has a side of 0 pixels: such a separator shows nothing.
  const double s = ScaleFactor();
  if (area.IsEmpty() || fw::TruncToInt(g.Width() * s) < 1 || fw::TruncToInt(g.Height() * s) < 1) return;
  const int w = area.width, h = area.height;
  if (!picBuffer_ || picBuffer_->Width() != w || picBuffer_->Height() != h) picBuffer_ = newPicture(w, h);
  repaint();
  // At w / s x h / s points, so each pixel of the picture lands on one
  // pixel of the screen (the truncated fraction is not stretched over).
  area.Draw(g, picBuffer_);
}

void KestovaSeparator::repaint() {
  ++repaints_;
  const double s = ScaleFactor();
  fw::Graphics& pg = picBuffer_->Graphics();
  fw::Graphics& mg = picBuffer_->Mask(true)->Graphics();
  mg.DrawingColor(kWhite);
  mg.FillRectangle(0, 0, mg.Width(), mg.Height());
  mg.DrawingColor(kBlack);
  mg.PenSize(s);

  // Opaque: the picture lives on between paints, so a translucent fill
  // would build up a little more at every paint.
  fw::Color fill = kBlack;
  if (!Colors.empty()) fill = opaque(isGradient_ ? Colors.back() : Colors.front());
  pg.DrawingColor(fill);
  pg.FillRectangle(0, 0, pg.Width(), pg.Height());
  if (isGradient_) {
    drawGradient(pg, !horizontal());
    pg.DrawingColor(fill);
  }

  switch (style_) {
    case int64_t(Styles::Solid): drawSolid(mg); break;
    case int64_t(Styles::DoubleSolid): drawSolidBand(mg, 2); break;
    case int64_t(Styles::TripleSolid): drawSolidBand(mg, 3); break;
    case int64_t(Styles::Dashed): drawMarks(mg, 1, true); break;
    case int64_t(Styles::DoubleDashed): drawMarks(mg, 2, true); break;
    case int64_t(Styles::TripleDashed): drawMarks(mg, 3, true); break;
    case int64_t(Styles::Dotted): drawMarks(mg, 1, false); break;
    case int64_t(Styles::DoubleDotted): drawMarks(mg, 2, false); break;
    case int64_t(Styles::TripleDotted): drawMarks(mg, 3, false); break;
    case int64_t(Styles::Inset): drawRelief(pg, mg, false, {0}, false); break;
    case int64_t(Styles::DoubleInset): drawRelief(pg, mg, false, {-2 * s, 2 * s}, false); break;
    case int64_t(Styles::TripleInset): drawRelief(pg, mg, false, {-3 * s, 0, 3 * s}, true); break;
    case int64_t(Styles::Raised): drawRelief(pg, mg, true, {0}, true); break;
    case int64_t(Styles::DoubleRaised): drawRelief(pg, mg, true, {-2 * s, 2 * s}, false); break;
    case int64_t(Styles::TripleRaised): drawRelief(pg, mg, true, {-3 * s, 0, 3 * s}, false); break;
    default: break;  // an unknown style: the mask stays white, nothing shows
  }
}

// ---- Line styles --------------------------------------------------------------------------
// All draw black into the mask. The length L runs along the line, the
// thickness D across it; c is the centre shifted by half the border width.

void KestovaSeparator::drawSolid(fw::Graphics& mg) {
  const double D = horizontal() ? mg.Height() : mg.Width();
  const double c = D / 2 - double(border_) / 2;
  mg.PenSize(double(border_));
  if (horizontal()) mg.DrawLine(0, c, mg.Width(), c);
  else mg.DrawLine(c, 0, c, mg.Height());
}

// Two or three lines 2 points apart in a band of 3 or 5 points, centred by
// the band's own thickness; the band's white gaps are copied too.
void KestovaSeparator::drawSolidBand(fw::Graphics& mg, int lines) {
  const double s = ScaleFactor();
  const int T = fw::TruncToInt((lines == 2 ? 3 : 5) * s);
  const int length = fw::TruncToInt(horizontal() ? mg.Width() : mg.Height());
  if (T < 1) return;
  const fw::Ref<fw::Picture> band = horizontal() ? newPicture(length, T) : newPicture(T, length);
  fw::Graphics& bg = band->Graphics();
  bg.DrawingColor(kWhite);
  bg.FillRectangle(0, 0, band->Width(), band->Height());
  bg.PenSize(double(border_));
  bg.DrawingColor(kBlack);
  for (int i = 0; i < lines; ++i) {
    const double b = 2 * s * i;
    if (horizontal()) bg.DrawLine(0, b, bg.Width(), b);
    else bg.DrawLine(b, 0, b, bg.Height());
  }
  if (horizontal()) mg.DrawPicture(band, 0, mg.Height() / 2 - band->Height() / 2.0);
  else mg.DrawPicture(band, mg.Width() / 2 - band->Width() / 2.0, 0);
}

// Dashes (from p + S to p + 3S every 4S) or dots (every 2S) on one, two or
// three rows, with the mask's pen of S pixels. p is whole: the step is added
// as a real number and the fraction dropped after each advance.
void KestovaSeparator::drawMarks(fw::Graphics& mg, int lines, bool dashes) {
  const double S = ScaleFactor();
  const bool h = horizontal();
  const double D = h ? mg.Height() : mg.Width();
  const double c = D / 2 - double(border_) / 2;
  double rows[3];
  if (lines == 1) rows[0] = c;
  else if (lines == 2) rows[0] = c - S, rows[1] = c + S;
  else rows[0] = c - 2 * S, rows[1] = c, rows[2] = c + 2 * S;
  const double step = (dashes ? 4 : 2) * S;
  const int64_t limit = fw::TruncToInt64(h ? mg.Width() : mg.Height());
  for (int64_t p = 0; p <= limit;) {
    const double a1 = dashes ? double(p) + S : double(p);
    const double a2 = dashes ? double(p) + 3 * S : double(p);
    for (int i = 0; i < lines; ++i) {
      if (h) mg.DrawLine(a1, rows[i], a2, rows[i]);
      else mg.DrawLine(rows[i], a1, rows[i], a2);
    }
    const int64_t next = fw::TruncToInt64(double(p) + step);
    if (next <= p) break;  // a step below one pixel would never end
    p = next;
  }
}

// ---- Relief styles ------------------------------------------------------------------------

// Light outline one point short of the right and bottom, dark left and top.
void KestovaSeparator::drawPartInset(fw::Graphics& g) {
  const double s = ScaleFactor();
  const double w = g.Width(), h = g.Height();
  g.DrawingColor(fw::Color::LightBevelColor());
  g.DrawRectangle(0, 0, w - s, h - s);
  g.DrawingColor(fw::Color::DarkBevelColor());
  g.DrawLine(0, 0, 0, h - s);
  g.DrawLine(0, 0, w - s, 0);
}

// Dark outline over the whole area, light left and top.
void KestovaSeparator::drawPartRaised(fw::Graphics& g) {
  const double w = g.Width(), h = g.Height();
  g.DrawingColor(fw::Color::DarkBevelColor());
  g.DrawRectangle(0, 0, w, h);
  g.DrawingColor(fw::Color::LightBevelColor());
  g.DrawLine(0, 0, 0, h);
  g.DrawLine(0, 0, w, 0);
}

// One strip 3 points thick along the whole length, shaded once and stamped
// at each offset from the centre: its frame into the picture (the inside
// keeps the fill), its full rectangle into the mask.
void KestovaSeparator::drawRelief(fw::Graphics& pg, fw::Graphics& mg, bool raised,
                                  const std::vector<double>& offsets, bool maskPenScaled) {
  const double s = ScaleFactor();
  const bool h = horizontal();
  const double W = pg.Width(), H = pg.Height();
  const int t = fw::TruncToInt(3 * s);
  if (t < 1) return;
  const fw::Ref<fw::Picture> R = h ? newPicture(fw::TruncToInt(W), t) : newPicture(t, fw::TruncToInt(H));
  fw::Graphics& rg = R->Graphics();
  const fw::Ref<fw::Picture> rMask = R->Mask(true);
  fw::Graphics& rm = rMask->Graphics();
  rg.PenSize(s);
  if (maskPenScaled) rm.PenSize(s);
  if (raised) drawPartRaised(rg);
  else drawPartInset(rg);
  rm.DrawingColor(kWhite);
  rm.FillRectangle(0, 0, R->Width(), R->Height());
  rm.DrawingColor(kBlack);
  rm.DrawRectangle(0, 0, R->Width(), R->Height());
  auto at = [&](double d) {
    return h ? fw::Point{0, H / 2 - R->Height() / 2.0 + d} : fw::Point{W / 2 - R->Width() / 2.0 + d, 0};
  };
  for (double d : offsets) pg.DrawPicture(R, at(d).X, at(d).Y);
  rm.FillRectangle(0, 0, R->Width(), R->Height());
  for (double d : offsets) mg.DrawPicture(rMask, at(d).X, at(d).Y);
}

// ---- Gradient -----------------------------------------------------------------------------

void KestovaSeparator::DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical, {.weights = KestovaPictureOps::RampWeights::Shares});
}

// One segment picture per pair of neighbouring stops, side by side; the
// strip that whole segments leave at the far end takes the last colour.
void KestovaSeparator::drawGradient(fw::Graphics& pg, bool vertical) {
  const int W = fw::TruncToInt(pg.Width()), H = fw::TruncToInt(pg.Height());
  const int64_t last = int64_t(Colors.size()) - 1;
  if (last < 1) {
    const fw::Ref<fw::Picture> flat = newPicture(W, H);
    flat->Graphics().DrawingColor(last == 0 ? opaque(Colors[0]) : kBlack);
    flat->Graphics().FillRectangle(0, 0, W, H);
    pg.DrawPicture(flat, 0, 0, W, H, 0, 0, W, H);
    return;
  }
  const int64_t k = last;
  const int length = vertical ? H : W;
  // At least one pixel a segment: with more stops than pixels the tail is
  // cut off at the picture's edge instead of failing the paint.
  const int seg = std::max(1, fw::TruncToInt(double(length) / double(k)));
  int64_t sum = 0;
  // A segment is the ramp that DrawGradient draws line by line over the
  // segment's picture. Its lines are whole pixels, so the same colours are
  // written once into a strip one pixel thick, which is copied pixel for
  // pixel across the segment (a line costs a drawing call each).
  const int across = vertical ? W : H;
  for (int64_t i = 0; i < k && sum < length; ++i) {
    const fw::Ref<fw::Picture> strip = vertical ? newPicture(1, seg) : newPicture(seg, 1);
    const fw::Ref<fw::RGBSurface> px = strip->RGBSurface();
    for (int t = 0; t < seg; ++t) {
      const fw::Color c = rampColor(Colors[size_t(i + 1)], Colors[size_t(i)], t, double(seg));
      if (vertical) px->Pixel(0, t, c);
      else px->Pixel(t, 0, c);
    }
    for (int b = 0; b < across; ++b) {
      if (vertical) pg.DrawPicture(strip, double(b), double(sum));
      else pg.DrawPicture(strip, double(sum), double(b));
    }
    sum += seg;
  }
  if (length > sum) {
    pg.DrawingColor(opaque(Colors[size_t(last)]));
    if (vertical) pg.FillRectangle(0, double(sum), W, double(length - sum));
    else pg.FillRectangle(double(sum), 0, double(length - sum), H);
  }
}
