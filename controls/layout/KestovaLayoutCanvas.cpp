// KestovaLayoutCanvas
//   1. Opening and ratios
//   2. Placement by drawing mode
//   3. Paint

#include "controls/layout/KestovaLayoutCanvas.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopWindow.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// 1. Opening and ratios
// ---------------------------------------------------------------------------

void KestovaLayoutCanvas::onOpening() {
  // The size is stored before the base class runs its opening step, so code reached from there
  // already finds OriginalSize set.
  originalSize_ = fw::Size(Width(), Height());
  BaseCanvas::onOpening();
}

// Matches the name without regard to case; a name other than these two gives false.
bool KestovaLayoutCanvas::IsEventImplemented(const QString& name) const {
  if (name.compare(QLatin1String("Paint"), Qt::CaseInsensitive) == 0) return Paint.IsImplemented();
  if (name.compare(QLatin1String("Opening"), Qt::CaseInsensitive) == 0) return Opening.IsImplemented();
  return false;
}

KestovaLayoutCanvas::Ratios KestovaLayoutCanvas::CurrentRatios() const {
  // Before the canvas has opened, the current size stands in for the reference, so both ratios
  // come out as 1.
  const fw::Size original = originalSize_.value_or(fw::Size(Width(), Height()));
  // A ratio of 0 (a canvas now 0 wide or high), or none at all (one that
  // opened at 0), counts as 1.
  auto ratio = [](double now, double then) {
    const double r = then == 0 ? 0 : now / then;
    return r == 0 ? 1.0 : r;
  };
  double wr = ratio(Width(), original.Width);
  double hr = ratio(Height(), original.Height);
  // The floor is applied to each axis before the two are combined: raw ratios of 0.5 and 1.5
  // become 1 and 1.5, so Fit yields 1 rather than 0.5.
  if (!allowSizeReduction_) {
    wr = std::max(wr, 1.0);
    hr = std::max(hr, 1.0);
  }
  // Opened at 200 x 100 and now 300 x 200, the ratios are 1.5 and 2: Fill uses 2 on both axes,
  // Stretch keeps the pair, and the other modes use 1.5 on both.
  const double r = drawingMode_ == DrawingModes::Fill ? std::max(wr, hr) : std::min(wr, hr);
  if (drawingMode_ != DrawingModes::Stretch) wr = hr = r;
  return {wr, hr};
}

// ---------------------------------------------------------------------------
// 2. Placement by drawing mode
// ---------------------------------------------------------------------------

std::vector<fw::Rect> KestovaLayoutCanvas::Placements(DrawingModes mode, double w, double h,
                                                      double areaWidth, double areaHeight) {
  switch (mode) {
    case DrawingModes::Fit:
    case DrawingModes::Fill:
      // The offsets turn negative when the copy is larger than the area: 400 x 200 in 300 x 200
      // starts at -50, so Fill overhangs equally on both sides.
      return {{(areaWidth - w) / 2, (areaHeight - h) / 2, w, h}};
    case DrawingModes::Stretch:
    case DrawingModes::StretchBackdrop:
      // The nominal size is ignored here, so the ratios have no effect on where these modes draw.
      return {{0, 0, areaWidth, areaHeight}};
    case DrawingModes::Tile: {
      // A copy starting on the right or bottom edge is drawn too. A copy
      // with no extent would never move the cursor on.
      std::vector<fw::Rect> copies;
      if (!(w > 0) || !(h > 0)) return copies;
      // Copies run column by column: 50 x 40 in an area of 100 x 60 gives x = 0, 50, 100 and y =
      // 0, 40, six in all.
      for (double x = 0; x <= areaWidth; x += w)
        for (double y = 0; y <= areaHeight; y += h) copies.push_back({x, y, w, h});
      return copies;
    }
  }
  return {};
}

void KestovaLayoutCanvas::drawByMode(fw::Graphics& g, const fw::Ref<fw::Picture>& picture,
                                     DrawingModes mode, double w, double h) {
  for (const fw::Rect& r : Placements(mode, w, h, g.Width(), g.Height()))
    g.DrawPicture(picture, r.Left, r.Top, r.Width, r.Height, 0, 0, picture->Width(), picture->Height());
}

// ---------------------------------------------------------------------------
// 3. Paint
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaLayoutCanvas::offscreen(double width, double height) const {
  const int w = fw::TruncToInt(width), h = fw::TruncToInt(height);
  const double scale = ScaleFactor();
  // Tested after truncation and scaling, since a side of 1 at a scale of 0.5 has no whole pixel;
  // callers must handle Nil.
  if (fw::TruncToInt(w * scale) < 1 || fw::TruncToInt(h * scale) < 1) return nullptr;
  if (fw::DesktopWindow* window = Window()) return window->BitmapForCaching(w, h);
  return fw::Picture::BitmapForCaching(w, h, scale);
}

void KestovaLayoutCanvas::onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) {
  const Ratios r = CurrentRatios();
  const fw::Size original = originalSize_.value_or(fw::Size(Width(), Height()));
  // Drawn first so that the owner's output lies over it.
  if (backdrop_)
    drawByMode(g, backdrop_, drawingMode_, backdrop_->Width() * r.width, backdrop_->Height() * r.height);

  if (scalePaintEvent_) {
    // This mode fills the whole area, so the picture is made at the current size, though the
    // handler still receives the opening size and ratios of 1.0.
    const bool full = drawingMode_ == DrawingModes::StretchBackdrop;
    fw::Ref<fw::Picture> picture =
        full ? offscreen(g.Width(), g.Height()) : offscreen(original.Width, original.Height);
    if (!picture) return;
    // Kept for its scale as well: a 400 pixel picture at scale 2 and ratio 1.5 is placed 300
    // points wide.
    fw::Graphics& pg = picture->Graphics();
    if (Paint.IsImplemented()) Paint(pg, areas, original, 1.0, 1.0);
    // The picture's pixels brought back to points, then scaled.
    drawByMode(g, picture, drawingMode_, picture->Width() * r.width / pg.ScaleX(),
               picture->Height() * r.height / pg.ScaleY());
  } else {
    fw::Ref<fw::Picture> picture = offscreen(g.Width(), g.Height());
    if (!picture) return;
    // Here the handler must apply the ratios itself, because the picture is then drawn at the
    // origin without further scaling.
    if (Paint.IsImplemented()) Paint(picture->Graphics(), areas, original, r.width, r.height);
    g.DrawPicture(picture, 0, 0);
  }
}
