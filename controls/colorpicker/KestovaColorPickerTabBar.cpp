// The colour window's tab bar.
//
// Sections: 1. icons, 2. layout and hit test, 3. drawing, 4. input.

#include "controls/colorpicker/KestovaColorPickerTabBar.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <cmath>

KestovaColorPickerTabBar::KestovaColorPickerTabBar() {
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseUp | fw::ControlEvents::Opening |
           fw::ControlEvents::ScaleFactorChanged);
}

KestovaColorPickerTabBar::~KestovaColorPickerTabBar() = default;

// ---------------------------------------------------------------------------
// 1. Icons
// ---------------------------------------------------------------------------
// Each icon is drawn dark on white on a 12-unit grid scaled to its side;
// the drawing becomes the mask of a picture filled with the tint, so the
// tint shows where the ink is dark.

namespace {

constexpr double kIconPi = 3.14159265358979;

struct Ink {
  fw::Graphics& g;
  double k;  // pixels per grid unit
  void colour(int level) { g.DrawingColor(fw::Color::RGB(level, level, level)); }
  void pen(double units) { g.PenSize(std::max(1.0, units * k)); }
  void fillRect(double x, double y, double w, double h) { g.FillRectangle(x * k, y * k, w * k, h * k); }
  void drawRect(double x, double y, double w, double h) { g.DrawRectangle(x * k, y * k, w * k, h * k); }
  void fillOval(double x, double y, double w, double h) { g.FillOval(x * k, y * k, w * k, h * k); }
  void drawOval(double x, double y, double w, double h) { g.DrawOval(x * k, y * k, w * k, h * k); }
  void line(double x1, double y1, double x2, double y2) { g.DrawLine(x1 * k, y1 * k, x2 * k, y2 * k); }
  void polygon(std::vector<fw::Point> points) {
    for (fw::Point& p : points) p = {p.X * k, p.Y * k};
    g.FillPolygon(points);
  }
};

// Clock hands inside a circular arrow open on the left, its head at the upper left.
void drawHistory(Ink& ink) {
  ink.colour(0);
  ink.pen(1.2);
  ink.drawOval(1, 1, 10, 10);
  ink.colour(255);
  ink.fillRect(0, 4.5, 2.6, 3);  // the opening on the left
  ink.colour(0);
  ink.polygon({{0, 1.8}, {3.6, 1.8}, {0, 5.4}});
  ink.pen(1.1);
  ink.line(5.6, 6, 5.6, 3);   // the hand pointing up
  ink.line(5.6, 5.6, 3.6, 5.6);  // the hand pointing left
}

// A palette with round paint holes and a cut-away at the lower right.
void drawPalette(Ink& ink) {
  ink.colour(0);
  ink.fillOval(0.5, 1, 11, 10);
  ink.colour(255);
  ink.fillOval(7.6, 7.2, 4.4, 4.4);
  ink.fillOval(2.2, 4.8, 1.8, 1.8);
  ink.fillOval(3.6, 2.4, 1.8, 1.8);
  ink.fillOval(6.4, 2.4, 1.8, 1.8);
  ink.fillOval(3.6, 7.2, 1.8, 1.8);
}

// A monitor: screen outline, short stand and base.
void drawMonitor(Ink& ink) {
  ink.colour(0);
  ink.pen(1.2);
  ink.drawRect(0.5, 1, 11, 7.5);
  ink.fillRect(5.2, 8.5, 1.6, 1.5);
  ink.fillRect(3, 10, 6, 1.2);
}

// A disc of shaded sectors, dark on the left and light on the right.
void drawWheel(Ink& ink) {
  const double cx = 6, cy = 6, r = 5.6;
  const int sectors = 8;
  for (int i = 0; i < sectors; ++i) {
    const double a0 = 2 * kIconPi * i / sectors, a1 = 2 * kIconPi * (i + 1) / sectors;
    const double mid = (a0 + a1) / 2;
    ink.colour(int(std::lround(110 + 110 * std::cos(mid))));  // left (cos -1) darkest
    std::vector<fw::Point> pie{{cx, cy}};
    for (int s = 0; s <= 6; ++s) {
      const double a = a0 + (a1 - a0) * s / 6;
      pie.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    ink.polygon(pie);
  }
}

// A rounded square open above, its lower half filled; the large one has
// two rows of three square cut-outs in the fill.
void drawSpectrum(Ink& ink, bool large) {
  ink.colour(0);
  ink.pen(1.2);
  ink.g.DrawRoundRectangle(0.8 * ink.k, 0.8 * ink.k, 10.4 * ink.k, 10.4 * ink.k, 3 * ink.k, 3 * ink.k);
  ink.colour(255);
  ink.fillRect(2.5, 0, 7, 5);  // the upper half open
  ink.colour(0);
  ink.g.FillRoundRectangle(0.8 * ink.k, 6 * ink.k, 10.4 * ink.k, 5.2 * ink.k, 3 * ink.k, 3 * ink.k);
  if (!large) return;
  ink.colour(255);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) ink.fillRect(2.4 + col * 2.8, 6.8 + row * 2.2, 1.4, 1.2);
}

}  // namespace

int KestovaColorPickerTabBar::IconSide(int index, double scale) {
  if (scale <= 1.5) return 12;
  return index == 3 ? 25 : 24;
}

fw::Ref<fw::Picture> KestovaColorPickerTabBar::DrawIcon(int index, double scale, fw::Color tint) {
  const int side = IconSide(index, scale);
  auto mask = fw::New<fw::Picture>(side, side, 32);  // starts opaque white
  Ink ink{mask->Graphics(), side / 12.0};
  switch (index) {
    case 0: drawHistory(ink); break;
    case 1: drawPalette(ink); break;
    case 2: drawMonitor(ink); break;
    case 3: drawWheel(ink); break;
    default: drawSpectrum(ink, side >= 24); break;
  }
  auto icon = fw::New<fw::Picture>(side, side, 32);
  icon->Graphics().DrawingColor(tint);
  icon->Graphics().FillRectangle(0, 0, side, side);
  icon->ApplyMask(mask);
  return icon;
}

const std::vector<fw::Ref<fw::Picture>>& KestovaColorPickerTabBar::icons() const {
  const double scale = ScaleFactor();
  if (scale != iconScale_ || icons_.empty()) {
    icons_.clear();
    const fw::Color tint = KestovaColors::SystemAware::TextControl();
    for (int i = 0; i < kTabCount; ++i) icons_.push_back(DrawIcon(i, scale, tint));
    iconScale_ = scale;
  }
  return icons_;
}

// ---------------------------------------------------------------------------
// 2. Layout and hit test
// ---------------------------------------------------------------------------

KestovaColorPickerTabBar::Layout KestovaColorPickerTabBar::computeLayout() const {
  const double scale = ScaleFactor();
  const int H = fw::TruncToInt(Height() * scale);
  Layout L;
  L.pad = 8 * scale;
  int x = 0;
  for (int i = 0; i < kTabCount; ++i) {
    const int side = IconSide(i, scale);
    const double tw = side + 2 * L.pad;
    L.bounds.push_back({double(x), 0, tw, H + L.pad});
    L.icons.push_back({x + L.pad, H / 2.0 - side / 2.0});
    x = fw::TruncToInt(x + tw);
  }
  return L;
}

int64_t KestovaColorPickerTabBar::itemFromX(int px) const {
  const Layout& L = layout();
  for (size_t i = 0; i < L.bounds.size(); ++i) {
    const fw::Rect& r = L.bounds[i];
    if (r.Left <= px && px <= r.Left + r.Width) return int64_t(i);  // the shared edge goes left
  }
  return -1;
}

// ---------------------------------------------------------------------------
// 3. Drawing
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaColorPickerTabBar::compose() const {
  const double scale = ScaleFactor();
  const int W = fw::TruncToInt(Width() * scale);
  const int H = fw::TruncToInt(Height() * scale);
  // The whole bar, or the part in view of one too wide for a picture.
  auto buffer = KestovaSuite::PictureAreaOf(*this).NewPicture();
  if (!buffer) return {};
  fw::Graphics& g = buffer->Graphics();
  g.DrawingColor(KestovaColors::SystemAware::BackgroundWindow());
  g.FillRectangle(0, 0, W, H);
  const Layout& L = layout();
  const auto& pictures = icons();
  for (int i = 0; i < kTabCount; ++i) {
    const fw::Rect& r = L.bounds[size_t(i)];
    if (i == selectedIndex_) {
      g.DrawingColor(KestovaColors::SystemAware::BackgroundControlSelected());
      g.FillRoundRectangle(r.Left, r.Top, r.Width, r.Height, L.pad, L.pad);
    }
    g.DrawPicture(pictures[size_t(i)], L.icons[size_t(i)].X, L.icons[size_t(i)].Y);
  }
  g.DrawingColor(KestovaColors::SystemAware::BevelDark());
  g.DrawLine(0, H - 1, W, H - 1);  // last, across the selected tab too
  return buffer;
}

void KestovaColorPickerTabBar::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const fw::Ref<fw::Picture>& buffer = picture_.Make(*this, [&] { return compose(); });
  if (buffer) picture_.Draw(g);
}

// ---------------------------------------------------------------------------
// 4. Input
// ---------------------------------------------------------------------------

bool KestovaColorPickerTabBar::onMouseDown(double, double) { return true; }

void KestovaColorPickerTabBar::onMouseUp(double x, double) {
  const int64_t index = itemFromX(fw::TruncToInt(x * ScaleFactor()));
  // A release beside the tabs keeps the selection: the window shows the
  // page of the index it is given, and there is no page -1.
  if (index < 0) return;
  setProperty(selectedIndex_, index);
  Changed(index);
}
