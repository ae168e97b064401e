// The colour swatch.
//
// Sections: 1. properties, 2. drawing, 3. input.

#include "controls/colorpicker/KestovaColorPicker.h"

#include "controls/colorpicker/KestovaColorPickerWindow.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <algorithm>

KestovaColorPicker::KestovaColorPicker() {
  Withhold(fw::ControlEvents::Mouse | fw::ControlEvents::Keys | fw::ControlEvents::Focus |
           fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::ScaleFactorChanged);
}

KestovaColorPicker::~KestovaColorPicker() = default;

// ---------------------------------------------------------------------------
// 1. Properties
// ---------------------------------------------------------------------------

void KestovaColorPicker::ColorValue(fw::Color v) {
  hexValue_ = KestovaColors::toHex(v);
  // ColorChange also for the same colour: the colour window relies on it.
  setProperty(colorValue_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Always);
  ColorChange();
}

void KestovaColorPicker::HexValue(const QString& v) {
  if (v.isEmpty()) return;
  const fw::Color color = KestovaColors::FromHex(v);
  if (v != hexValue_ || color != colorValue_) {
    hexValue_ = v;
    colorValue_ = color;
    invalidate(KestovaSuite::Dirty::Picture);
  }
  ColorChange();
}

// ---------------------------------------------------------------------------
// 2. Drawing
// ---------------------------------------------------------------------------

namespace {

// Grey squares 5 points wide, the top-left one grey. The step advances at
// least one pixel, so a tiny scale factor cannot stall the loop.
// Only the squares that meet the area are drawn.
void swatchCheckerboard(fw::Graphics& g, const KestovaSuite::PictureArea& area, int W, int H, double scale) {
  const double s = 5 * scale;
  g.DrawingColor(fw::Color::RGB(150, 150, 150));
  const int right = std::min(W, area.x + area.width), bottom = std::min(H, area.y + area.height);
  int column = 0;
  for (int x = 0; x <= right; x = std::max(x + 1, fw::TruncToInt(x + s)), ++column) {
    if (x + s < area.x) continue;
    int row = 0;
    for (int y = 0; y <= bottom; y = std::max(y + 1, fw::TruncToInt(y + s)), ++row) {
      if (y + s >= area.y && (column + row) % 2 == 0) g.FillRectangle(x, y, s, s);
    }
  }
}

// A white layer over the upper half whose opacity is (255 - brightness) / 255.
void glare(fw::Graphics& g, const KestovaSuite::PictureArea& area, int W, int H, int brightness) {
  auto layer = area.NewOpaquePicture();
  fw::Graphics& lg = layer->Graphics();
  lg.DrawingColor(fw::Color::RGB(255, 255, 255));
  lg.FillRectangle(0, 0, W, H);
  fw::Ref<fw::Picture> mask = layer->Mask();
  fw::Graphics& mg = mask->Graphics();
  mg.Translate(-area.x, -area.y);
  mg.DrawingColor(fw::Color::RGB(brightness, brightness, brightness));
  mg.FillRectangle(0, 0, W, H);
  mg.DrawingColor(fw::Color::RGB(255, 255, 255));
  mg.FillRectangle(0, H / 2.0, W, H / 2.0);
  area.Blit(g, layer);
}

}  // namespace

fw::Ref<fw::Picture> KestovaColorPicker::compose() const {
  const double scale = ScaleFactor();
  const int W = fw::TruncToInt(Width() * scale);
  const int H = fw::TruncToInt(Height() * scale);
  // The whole swatch, or the part in view of one too large for a picture.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  auto buffer = area.NewPicture();
  if (!buffer) return {};  // a buffer of no pixels is not painted
  fw::Graphics& g = buffer->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, W, H);
  swatchCheckerboard(g, area, W, H, scale);
  g.DrawingColor(colorValue_);
  g.FillRectangle(0, 0, W, H);
  if (showGlare_) glare(g, area, W, H, brightness_);
  if (showInnerBorder_) {
    g.DrawingColor(innerBorderColor_);
    g.DrawRectangle(1, 1, W - 2, H - 2);
  }
  if (showOuterBorder_) {
    g.DrawingColor(outerBorderColor_);
    g.DrawRectangle(0, 0, W, H);
  }
  return buffer;
}

void KestovaColorPicker::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const fw::Ref<fw::Picture>& buffer = picture_.Make(*this, [&] { return compose(); });
  if (buffer) picture_.Draw(g);
}

// ---------------------------------------------------------------------------
// 3. Input
// ---------------------------------------------------------------------------

bool KestovaColorPicker::onMouseDown(double, double) { return true; }

void KestovaColorPicker::onMouseUp(double, double) {
  // Straight to the window, not through ShowColorPicker: a subclass that
  // overrides that does not change what a click does.
  const auto taken = Click();
  if (!fw::Closed(this) && !taken) KestovaColorPickerWindow::Instance()->ShowColorPicker(this);
}

void KestovaColorPicker::ShowColorPicker() { KestovaColorPickerWindow::Instance()->ShowColorPicker(this); }
