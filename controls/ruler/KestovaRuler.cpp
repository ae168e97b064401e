// Sections: paint; the scale.

#include "controls/ruler/KestovaRuler.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>

namespace {
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
}  // namespace

KestovaRuler::KestovaRuler() = default;
KestovaRuler::~KestovaRuler() = default;

// ---- Paint --------------------------------------------------------------------------------

void KestovaRuler::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // The ruler draws in points; one too long for a picture draws the part in
  // view, its marks where they lie on the whole ruler.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  if (area.IsEmpty()) return;
  const int x0 = fw::TruncToInt(area.x / area.scale), y0 = fw::TruncToInt(area.y / area.scale);
  const int w = std::min(fw::TruncToInt(g.Width()) - x0, int(std::ceil(area.width / area.scale)));
  const int h = std::min(fw::TruncToInt(g.Height()) - y0, int(std::ceil(area.height / area.scale)));
  if (w < 1 || h < 1) return;
  viewStart_ = Height() <= Width() ? x0 : y0;
  if (!picBuffer_ || picBuffer_->Width() != w || picBuffer_->Height() != h)
    picBuffer_ = fw::New<fw::Picture>(w, h, 32);
  repaint();
  g.DrawPicture(picBuffer_, x0, y0);
}

void KestovaRuler::repaint() {
  fw::Graphics& pg = picBuffer_->Graphics();
  pg.DrawingColor(rulerBG_);
  pg.FillRectangle(0, 0, pg.Width(), pg.Height());
  // A square ruler is horizontal.
  if (const fw::Ref<fw::Picture> scale = Height() <= Width() ? DrawMarkers_H(1.0, true) : DrawMarkers_V(1.0, true))
    pg.DrawPicture(scale, 0, 0);
  pg.DrawingColor(borderColor_);
  pg.PenSize(1);
  pg.DrawRectangle(0, 0, pg.Width(), pg.Height());
}

// ---- The scale ----------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRuler::DrawMarkers_H(double factor, bool labels) {
  return drawMarkers(factor, labels, false);
}

fw::Ref<fw::Picture> KestovaRuler::DrawMarkers_V(double factor, bool labels) {
  return drawMarkers(factor, labels, true);
}

// Mark k lies at trunc(-ScrollOffset + k x quarter), every fourth a whole
// unit with its number. Marks are drawn on the picture and again in black
// on its mask, so only they show.
fw::Ref<fw::Picture> KestovaRuler::drawMarkers(double factor, bool labels, bool vertical) {
  const int bufW = picBuffer_ ? picBuffer_->Width() : Width();
  const int bufH = picBuffer_ ? picBuffer_->Height() : Height();
  const int along = vertical ? bufH : bufW;
  const int depth = fw::TruncToInt((vertical ? bufW : bufH) / 1.5 * factor);
  // A scale under a pixel deep has nothing to show.
  if (along < 1 || depth < 1) return nullptr;
  const fw::Ref<fw::Picture> pic =
      vertical ? fw::New<fw::Picture>(depth, along, 32) : fw::New<fw::Picture>(along, depth, 32);
  fw::Graphics& pg = pic->Graphics();
  fw::Graphics& mg = pic->Mask(true)->Graphics();
  // The picture starts in the numbers' colour, so their soft edges, where
  // the mask is partly opaque, show that colour rather than a fresh
  // picture's white; and a number need not be drawn on the picture at all:
  // it starts a pixel past its own mark, and every mark drawn before it
  // lies at or before that mark, so it would only cover its own colour.
  pg.DrawingColor(textColor_);
  pg.FillRectangle(0, 0, pg.Width(), pg.Height());
  mg.DrawingColor(kWhite);
  mg.FillRectangle(0, 0, mg.Width(), mg.Height());
  mg.DrawingColor(kBlack);
  if (labels) {
    mg.FontName(markerTextFont_);
    mg.FontSize(double(markerTextSize_));
  }

  const double quarter = double(imageResolution_) * factor / 4;
  const double origin = -double(scrollOffset_) - double(viewStart_);
  const auto at = [&](int64_t k) { return fw::TruncToInt64(origin + double(k) * quarter); };
  const double scaleDepth = vertical ? pg.Width() : pg.Height();
  pg.DrawingColor(markColor_);

  // A number is one line: its wrapping width (its own width plus 1) never
  // wraps it, so it is drawn unwrapped, into the mask only (see above).
  const double ascent = labels ? mg.FontAscent() : 0;
  const auto drawNumber = [&](int64_t unit, int64_t p) {
    const QString text = QString::number(unit);
    if (vertical) {
      const double w = double(fw::TruncToInt64(mg.TextWidth(text) + 1));
      mg.DrawText(text, scaleDepth - w, double(p) + 1 + ascent);
    } else {
      mg.DrawText(text, double(p) + 1, scaleDepth);
    }
  };

  // The first mark that can show, found by arithmetic rather than counted
  // from the origin: the positions and numbers are the same as counting,
  // and an offset of a billion costs what an offset of 0 costs. The
  // estimate lies at least a pixel before the first mark at 0 or beyond
  // (the quarter is half a pixel or more), and the walk finishes the job.
  int64_t first = 0;
  if (origin < 0) {
    const double estimate = std::floor(-origin / quarter) - 2;
    if (estimate >= 0x1p62) return pic;  // past what the mark counter holds
    first = estimate > 0 ? int64_t(estimate) : 0;
  }
  while (at(first) < 0) ++first;
  // Numbers of whole units before it whose text still reaches into view.
  if (labels && first > 0) {
    double reach = 0;  // how far a number extends along the ruler, at most
    if (vertical) {
      reach = mg.TextHeight();
    } else {
      double digit = 0;
      for (char d = '0'; d <= '9'; ++d) digit = std::max(digit, mg.TextWidth(QString(QChar(d))));
      reach = digit * double(QString::number((first - 1) / 4).size() + 1);
    }
    int64_t unit = (first - 1) / 4 + 1;
    while (unit > 0 && double(at((unit - 1) * 4)) + 1 + reach > 0) --unit;
    // In the order counting draws them, as overlapping soft edges add up.
    for (; unit * 4 < first; ++unit) drawNumber(unit, at(unit * 4));
  }

  marksDrawn_ = 0;
  for (int64_t k = first;; ++k) {
    const int64_t p = at(k);
    if (p > along) break;
    const int index = int(k % 4);
    const double length = index == 0 ? scaleDepth : index == 2 ? scaleDepth / 2 : scaleDepth / 4;
    for (fw::Graphics* g : {&pg, &mg}) {
      if (vertical) g->DrawLine(0, double(p), length, double(p));
      else g->DrawLine(double(p), 0, double(p), length);
    }
    ++marksDrawn_;
    if (index == 0 && labels) drawNumber(k / 4, p);
  }
  return pic;
}
