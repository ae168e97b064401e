#pragma once
// KestovaRuler: a measuring scale along its long side, with a tick every
// quarter unit and a number at every whole unit, one unit being
// ImageResolution pixels. An owner keeps it in step with a scrolled view by
// setting ScrollOffset to the view's scroll position. The ruler is
// horizontal unless it is taller than wide, decided at each paint. A
// display only: it takes no input.
//
// Drawing: one picture at one pixel per point (not at the screen's scale
// factor), rebuilt at every paint: the background, the scale over the first
// two thirds of the depth (marks and numbers only), the frame. Only the
// marks that can show are visited, so a far scroll offset costs what a
// near one costs.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaRuler : public KestovaSuite::BaseCanvas {
 public:
  KestovaRuler();
  ~KestovaRuler() override;

  // ---- Properties (each change repaints at the next paint, unless told) ----------
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c, KestovaSuite::Dirty::Repaint); }
  // Pixels per unit; values of 1 or less are ignored.
  int64_t ImageResolution() const { return imageResolution_; }
  void ImageResolution(int64_t v) {
    if (v > 1) setProperty(imageResolution_, v, KestovaSuite::Dirty::Repaint);
  }
  // Stored for the owner; nothing drawn depends on it, no repaint.
  double ImageScale() const { return imageScale_; }
  void ImageScale(double v) { imageScale_ = v; }
  fw::Color MarkerColor() const { return markColor_; }
  void MarkerColor(fw::Color c) { setProperty(markColor_, c, KestovaSuite::Dirty::Repaint); }
  fw::Color MarkerTextColor() const { return textColor_; }
  void MarkerTextColor(fw::Color c) { setProperty(textColor_, c, KestovaSuite::Dirty::Repaint); }
  QString MarkerTextFont() const { return markerTextFont_; }
  void MarkerTextFont(const QString& f) { setProperty(markerTextFont_, f, KestovaSuite::Dirty::Repaint); }
  int64_t MarkerTextSize() const { return markerTextSize_; }
  void MarkerTextSize(int64_t v) { setProperty(markerTextSize_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color RulerBG() const { return rulerBG_; }
  void RulerBG(fw::Color c) { setProperty(rulerBG_, c, KestovaSuite::Dirty::Repaint); }
  // The scale's origin (the mark numbered 0) lies at minus this many pixels.
  int64_t ScrollOffset() const { return scrollOffset_; }
  void ScrollOffset(int64_t v) { setProperty(scrollOffset_, v, KestovaSuite::Dirty::Repaint); }
  // Stored for the owner; nothing drawn depends on it.
  int64_t XYPosition() const { return xyPosition_; }
  void XYPosition(int64_t v) { setProperty(xyPosition_, v, KestovaSuite::Dirty::Repaint); }

  // The scale as a picture with a mask, factor times two thirds of the
  // depth deep and as long as the ruler, transparent but for its marks and
  // (with labels) its numbers. A paint uses factor 1 with labels. Nil for
  // a scale under a pixel deep or long.
  fw::Ref<fw::Picture> DrawMarkers_H(double factor, bool labels);
  fw::Ref<fw::Picture> DrawMarkers_V(double factor, bool labels);

  // How many marks the last scale drew; for tests and benchmarks.
  int64_t MarksDrawn() const { return marksDrawn_; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  void repaint();
  fw::Ref<fw::Picture> drawMarkers(double factor, bool labels, bool vertical);

  fw::Color borderColor_ = fw::Color::RGB(173, 173, 173);
  int64_t imageResolution_ = 72;
  double imageScale_ = 0.0;
  fw::Color markColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color textColor_ = fw::Color::RGB(0, 0, 0);
  QString markerTextFont_ = QStringLiteral("System");
  int64_t markerTextSize_ = 8;
  fw::Color rulerBG_ = fw::Color::RGB(0, 0, 0);
  int64_t scrollOffset_ = 0;
  int64_t xyPosition_ = 0;
  fw::Ref<fw::Picture> picBuffer_;
  int64_t marksDrawn_ = 0;
  // Where the last paint's picture starts along the ruler, in points: past 0
  // only for a ruler too long for a picture, scrolled partly out of view.
  int viewStart_ = 0;
};
