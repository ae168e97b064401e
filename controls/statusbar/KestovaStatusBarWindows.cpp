// The boxes the Windows-family looks draw under a cell's icon and text,
// and WinXP's groove; their rules are beside the other looks' in the walk.

#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarLook.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <cmath>

namespace StatusBarLook {

namespace {

// The boxes start this far below the top and end this far above the bottom.
constexpr double kBoxTop = 3;
constexpr double kBoxShorter = 5;

bool customCell(const KestovaStatusBar& bar, const KestovaStatusBarItem& item) {
  return bar.UseCustomColors() || item.CustomColors();
}

// A taskbar button: a picture the cell's width (truncated) by H - 5,
// shading from top to bottom (one colour when they are equal), outlined in
// border with 3 x 3 corner arcs, its corners cut by its mask, drawn from
// row 3 scaled to the cell's real width. Buttons that look alike share one
// picture within a paint. A button no picture can hold (no width or
// height, or wider than any picture) is left out and the paint goes on.
void taskbarButton(const Surface& s, const Cell& c, fw::Color top, fw::Color bottom, fw::Color border) {
  const double pw = std::trunc(c.frameWidth), ph = std::trunc(s.height - kBoxShorter);
  if (!fw::Picture::Fits(pw, ph)) return;
  const std::array<uint64_t, 4> key{uint64_t(pw) << 32 | uint64_t(ph), top.ToWord(), bottom.ToWord(),
                                    border.ToWord()};
  fw::Ref<fw::Picture> button;
  for (const Surface::Made& m : s.made)
    if (m.key == key) button = m.picture;
  if (!button) {
    button = fw::New<fw::Picture>(int(pw), int(ph), 32);
    fw::Graphics& g = button->Graphics();
    if (top == bottom) {
      g.DrawingColor(top);
      g.FillRectangle(0, 0, pw, ph);
    } else {
      DrawGradient(g, bottom, top, true);
    }
    g.DrawingColor(border);
    g.DrawRoundRectangle(0, 0, pw, ph, 3, 3);
    fw::Graphics& mask = button->Mask()->Graphics();
    mask.DrawingColor(rgb(255, 255, 255));
    mask.FillRectangle(0, 0, pw, ph);
    mask.DrawingColor(rgb(0, 0, 0));
    mask.FillRoundRectangle(0, 0, pw, ph, 3, 3);
    s.made.push_back({key, button});
  }
  s.g.DrawPicture(button, double(c.start), kBoxTop, c.frameWidth, s.height - kBoxShorter, 0, 0, pw, ph);
}

}  // namespace

// A sunken panel: dark top and left edges, light bottom and right ones over
// them, filled in the cell's colour only under custom colours. The fill
// reaches two rows below the bottom edge.
void FrameWin32(const KestovaStatusBar& bar, const Surface& s, const Cell& c) {
  const KestovaStatusBarItem& item = *c.item;
  const double x0 = double(c.start), right = x0 + c.frameWidth, bottom = s.height - 4;
  if (customCell(bar, item)) {
    s.g.DrawingColor(item.BGColor());
    s.g.FillRectangle(x0, kBoxTop, c.frameWidth, s.height - 4);
    s.g.DrawingColor(Darken(item.BorderColor(), 20));
  } else {
    s.g.DrawingColor(rgb(130, 125, 121));
  }
  s.g.DrawLine(x0, kBoxTop, right, kBoxTop);
  s.g.DrawLine(x0, kBoxTop, x0, bottom);
  // Only the bar's switch lightens the light edges; the item's keeps them white.
  s.g.DrawingColor(bar.UseCustomColors() ? Lighten(item.BorderColor(), 20) : rgb(255, 255, 255));
  s.g.DrawLine(x0, bottom, right, bottom);
  s.g.DrawLine(right, kBoxTop, right, bottom);
}

// A dark and a white line side by side from row 3 to H - 4.
void GrooveWinXP(const KestovaStatusBar&, const Surface& s, const Cell& c) {
  const auto x = double(c.start);
  s.g.DrawingColor(rgb(148, 136, 141));
  s.g.DrawLine(x, 3, x, s.height - 4);
  s.g.DrawingColor(rgb(255, 255, 255));
  s.g.DrawLine(x + 1, 3, x + 1, s.height - 4);
}

// Blue: one fill colour.
void FrameXPBlue(const KestovaStatusBar& bar, const Surface& s, const Cell& c) {
  const KestovaStatusBarItem& item = *c.item;
  const bool custom = customCell(bar, item);
  const fw::Color fill = custom ? item.BGColor() : rgb(116, 166, 248);
  taskbarButton(s, c, fill, fill, custom ? item.BorderColor() : rgb(14, 59, 161));
}

// Silver: white at the top shading into the base colour; a Contents icon
// cell shades from the base lightened to the base darkened instead.
void FrameXPSilver(const KestovaStatusBar& bar, const Surface& s, const Cell& c) {
  const KestovaStatusBarItem& item = *c.item;
  const bool custom = customCell(bar, item);
  const fw::Color base = custom ? item.BGColor() : rgb(219, 219, 229);
  const bool shaded = c.icon && item.Size() == KestovaStatusBarItem::Sizes::Contents;
  taskbarButton(s, c, shaded ? Lighten(base, 20) : rgb(255, 255, 255), shaded ? Darken(base, 20) : base,
                custom ? item.BorderColor() : rgb(140, 140, 140));
}

}  // namespace StatusBarLook
