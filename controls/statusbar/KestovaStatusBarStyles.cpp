// The looks' table and the colour helpers every painter shares.

#include "controls/statusbar/KestovaStatusBarLook.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"

namespace StatusBarLook {

namespace {
// Value order.
constexpr StyleRow kRows[kStyleCount] = {
    {"Mac OSX", BackgroundOSX, &kItemsOSX},
    {"Win32", BackgroundWin32, &kItemsWin32},
    {"WinXP", BackgroundWinXP, &kItemsWinXP},
    {"WinVista", BackgroundWinVista, &kItemsWinVista},
    {"KDE", BackgroundKDE, &kItemsKDE},
    {"WinXP Silver Taskbar", BackgroundXPSilver, &kItemsWinXPSilver},
    {"WinXP Blue Taskbar", BackgroundXPBlue, &kItemsWinXPBlue},
    {"Leopard Reflection", BackgroundLeopardReflection, &kItemsLeopardReflection},
    {"Leopard Graphite", BackgroundLeopardGraphite, &kItemsLeopardGraphite},
    {"Dark Mode", BackgroundDarkMode, &kItemsDarkMode},
    {"Gradient", BackgroundGradient, &kItemsGradient},
};
}  // namespace

const StyleRow* RowOf(int64_t style) {
  // The test keeps the index inside kRows: 10 gives the Gradient row, while -1 and 11 give Nil.
  return style >= 0 && style < kStyleCount ? &kRows[style] : nullptr;
}

fw::Color Darken(fw::Color c, int64_t amount) {
  return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Opaque);
}

fw::Color Lighten(fw::Color c, int64_t amount) {
  return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Opaque);
}

void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical, double width,
                  double height) {
  const double extent = vertical ? height : width;
  // Negated so that a NaN extent, for which any comparison is false, also returns before the
  // truncation below.
  if (!(extent > 0)) return;
  const KestovaPictureOps::LineGradient how{KestovaPictureOps::RampWeights::Shares, false};
  // Cost: one line per pixel row (or column), from the far edge back to 0.
  for (int64_t n = fw::TruncToInt64(extent); n >= 0; --n) {
    // An extent of 4 runs n = 4, 3, 2, 1, 0: the line at 4 lies just past the surface, so the last
    // visible row, 3, still holds a little of second.
    const double i = double(n);
    // Row 0 comes last, which is why g ends with second as its DrawingColor; counting upwards
    // would leave it near first.
    g.DrawingColor(KestovaPictureOps::LineGradientColor(first, second, i, extent, how));
    // Vertical is the direction in which the colour changes, so its lines run across and width
    // only sets their length.
    if (vertical)
      g.DrawLine(0, i, width, i);
    else
      g.DrawLine(i, 0, i, height);
  }
}

void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  // The ramp spans g's own size; a g showing part of a larger surface needs the overload with
  // explicit sizes.
  DrawGradient(g, first, second, vertical, g.Width(), g.Height());
}

}  // namespace StatusBarLook
