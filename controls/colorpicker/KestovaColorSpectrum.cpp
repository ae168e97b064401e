// The colour spectrum.
//
// Sections: 1. the spectrum picture, 2. paint, 3. input.

#include "controls/colorpicker/KestovaColorSpectrum.h"

#include "controls/colorpicker/KestovaColorPickerDrawing.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>

KestovaColorSpectrum::KestovaColorSpectrum() {
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseUp |
           fw::ControlEvents::MouseExit | fw::ControlEvents::ScaleFactorChanged);
}

KestovaColorSpectrum::~KestovaColorSpectrum() = default;

// ---------------------------------------------------------------------------
// 1. The spectrum picture
// ---------------------------------------------------------------------------

std::vector<fw::Color> KestovaColorSpectrum::Stops() {
  return {fw::Color::RGB(255, 0, 0), fw::Color::RGB(255, 255, 0), fw::Color::RGB(50, 205, 50),
          fw::Color::RGB(0, 255, 255), fw::Color::RGB(0, 0, 255),  fw::Color::RGB(255, 0, 0)};
}

fw::Ref<fw::Picture> KestovaColorSpectrum::DrawSpectrum(const std::vector<fw::Color>& stops, int w, int h) {
  if (w < 1 || h < 1 || w > fw::Picture::kMaxSide || h > fw::Picture::kMaxSide) return {};
  auto picture = fw::New<fw::Picture>(w, h);
  fw::Graphics& g = picture->Graphics();
  const int n = int(stops.size()) - 1;
  if (n <= 0) {
    g.DrawingColor(n == 0 ? stops[0] : fw::Color::RGB(0, 0, 0));
    g.FillRectangle(0, 0, w, h);
    return picture;
  }
  g.DrawingColor(stops[n]);
  g.FillRectangle(0, 0, w, h);
  const int segW = w / n;
  if (segW >= 1) {
    for (int i = 0, x = 0; i < n; ++i, x += segW) {
      auto segment = fw::New<fw::Picture>(segW, h);
      KestovaColorPickerDrawing::Gradient(segment->Graphics(), stops[i + 1], stops[i], false);
      g.DrawPicture(segment, x, 0);
    }
  }
  const int half = h / 2;
  if (half >= 1) {
    const fw::Color clearBlack = fw::Color::FromWord(0xFF000000);
    auto top = fw::New<fw::Picture>(w, half);
    KestovaColorPickerDrawing::Gradient(top->Graphics(), clearBlack, fw::Color::RGB(255, 255, 255), true);
    g.DrawPicture(top, 0, 0);
    auto bottom = fw::New<fw::Picture>(w, half);
    KestovaColorPickerDrawing::Gradient(bottom->Graphics(), fw::Color::RGB(0, 0, 0), clearBlack, true);
    g.DrawPicture(bottom, 0, h - half);
  }
  return picture;
}

// ---------------------------------------------------------------------------
// 2. Paint
// ---------------------------------------------------------------------------

void KestovaColorSpectrum::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double scale = ScaleFactor();
  const fw::Ref<fw::Picture>& picture = picture_.Make(*this, [&] {
    return DrawSpectrum(Stops(), fw::TruncToInt(Width() * scale), fw::TruncToInt(Height() * scale));
  });
  shown_ = picture;
  if (picture) g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}

// ---------------------------------------------------------------------------
// 3. Input
// ---------------------------------------------------------------------------

bool KestovaColorSpectrum::onMouseDown(double, double) {
  MouseCursor(KestovaColorPickerDrawing::SamplerCursor(currentColor_));
  return true;
}

void KestovaColorSpectrum::onMouseDrag(double x, double y) {
  if (x < 0 || x > Width() || y < 0 || y > Height()) return;
  if (!shown_) return;  // nothing painted yet, nothing to pick from
  const double scale = ScaleFactor();
  // x = Width (y = Height) is accepted and reads the last column (row).
  const int px = std::clamp(fw::TruncToInt(x * scale), 0, shown_->Width() - 1);
  const int py = std::clamp(fw::TruncToInt(y * scale), 0, shown_->Height() - 1);
  currentColor_ = shown_->RGBSurface()->Pixel(px, py);
  MouseCursor(KestovaColorPickerDrawing::SamplerCursor(currentColor_));
  Changed(currentColor_);
}

void KestovaColorSpectrum::onMouseUp(double, double) { MouseCursor(fw::System::Cursors::StandardPointer()); }

void KestovaColorSpectrum::onMouseExit() { MouseCursor(fw::System::Cursors::StandardPointer()); }
