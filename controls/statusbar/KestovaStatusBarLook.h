#pragma once
// The looks of KestovaStatusBar: the colour helpers, one background painter
// per style, and the one walk that lays the cells out and paints them,
// steered by a row of rules per style.
//
// Everything here works in pixels of the bar's picture, which is the bar's
// size times its scale factor; nothing is scaled by the Graphics. Fixed
// offsets, line positions and band heights are never multiplied by the
// scale factor; font sizes and percentage widths are, and a style's rules
// say whether a width in pixels is.

#include "controls/statusbar/KestovaStatusBarItem.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
}  // namespace fw

class KestovaStatusBar;

namespace StatusBarLook {

using ItemRef = fw::Ref<KestovaStatusBarItem>;

// ---- Colour helpers -------------------------------------------------------------------

// An opaque colour.
inline fw::Color rgb(int r, int g, int b) { return fw::Color::RGB(r, g, b); }

// amount taken from (Darken) or added to (Lighten) red, green and blue, each
// held to 0-255; the result is opaque whatever the input's transparency.
fw::Color Darken(fw::Color c, int64_t amount);
fw::Color Lighten(fw::Color c, int64_t amount);
// Fills a width x height surface of g with one line per pixel row
// (vertical) or column: second at 0, first one line past the far edge,
// each channel truncated. Leaves g's DrawingColor at the second colour,
// opaque. An extent of 0 draws nothing.
void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical, double width,
                  double height);
// The same over the whole of g.
void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);

// ---- The surface a paint draws on ----------------------------------------------------

// g draws in the bar's pixels; width x height is the whole bar in pixels,
// of which the picture holds area (all of it unless that is larger than a
// picture can be).
struct Surface {
  fw::Graphics& g;
  double width;
  double height;
  KestovaSuite::PictureArea area;
  // Pictures made for cells during this paint, by what they show, so that
  // cells that look alike share one.
  struct Made {
    std::array<uint64_t, 4> key;
    fw::Ref<fw::Picture> picture;
  };
  mutable std::vector<Made> made = {};
};

using BackgroundPainter = void (*)(const KestovaStatusBar& bar, const Surface& s);

// ---- The cell layout -----------------------------------------------------------------

struct Cell {
  // Ignored: a Type of 2 or more in a look that gives it no room.
  enum class Kind : uint8_t { Hidden, Separator, Normal, Ignored };
  ItemRef item;
  Kind kind = Kind::Hidden;
  int64_t start = 0;   // the running x when the item's turn began
  int64_t left = -1;   // BoundsLeft: -1 without a cell
  int64_t right = 0;   // BoundsRight: where the next cell begins
  int64_t w = 0;       // the width the Width rule gives
  double frameWidth = 0;  // framed styles: the frame's width from start
  bool icon = false;
  double iconX = 0, iconY = 0, iconWidth = 0, iconHeight = 0;
  bool text = false;
  double textX = 0, baseline = 0, wrap = 0;
};

struct ItemRules;

struct Layout {
  const ItemRules* rules = nullptr;  // Nil: the style draws no cells
  double width = 0, height = 0;      // the bar in pixels
  double scale = 1;
  std::vector<Cell> cells;           // one per item, in list order
};

// ---- The rules of one style's walk ---------------------------------------------------

using CellPainter = void (*)(const KestovaStatusBar& bar, const Surface& s, const Cell& cell);

struct ItemRules {
  int64_t defaultFontSize;     // written into an item whose FontSize is 0
  int64_t hiddenAdvance;       // room a hidden item takes
  bool scaledPixelWidths;      // a width in pixels, and an empty one (16), times the scale factor
  bool separatorTakesWidth;    // a separator advances by its width w ...
  int64_t separatorAdvance;    // ... plus this
  CellPainter separator;       // draws a separator at cell.start; Nil draws nothing
  CellPainter frame;           // draws a cell's frame; Nil: no frame, no inset
  int64_t contentInset;        // from a frame's left edge to its content
  bool stretchIcon;            // icon at y 3, height H - 7; else centred at its own height
  int64_t textAdvance;         // after a text without icon, or of Contents
  int64_t iconTextAdvance;     // after the text of a Fixed icon cell
  int64_t emptyIconAdvance;    // after the icon of a Contents cell without text
  fw::Color textColor;         // unless the bar's or the item's custom colours apply
  bool twoTextPasses;          // a copy one pixel lower, then the text
  // The Windows-family looks' departures; the defaults are the other looks'.
  CellPainter hidden = nullptr;       // draws at a hidden item's start
  int64_t percentReduction = 0;       // taken from a "%" width per item in the bar
  bool otherTypesIgnored = false;     // a Type of 2 or more: no drawing, no room
  bool squeezeFromContent = false;    // a squeezed icon advances from the content's x, not the cell's left
  bool crampedTextHidden = false;     // a Fixed icon cell draws its text only with room left for it
  bool singleLineText = false;        // a text with no room is still one line, not its paragraphs
};

// The walk: lays every item of the bar out by the rules, from x 3, and
// writes FontSize into an item that has 0 (its setter asks for one more
// paint; the next walk finds the size set).
Layout Walk(const KestovaStatusBar& bar, const ItemRules* rules, double width, double height, double scale);
// Paints the cells of a layout over the background.
void PaintCells(const KestovaStatusBar& bar, const Surface& s, const Layout& layout);
// The cell width of the Width text on a bar of barWidth pixels.
// A "%" width is then reduced by percentReduction.
int64_t CellWidth(const QString& width, double barWidth, double scale, bool scaledPixels,
                  int64_t percentReduction = 0);

// ---- The styles ----------------------------------------------------------------------

struct StyleRow {
  const char* name;
  BackgroundPainter background;
  const ItemRules* items;  // Nil: the background only
};

// The row of a Style value; Nil outside 0-10.
const StyleRow* RowOf(int64_t style);
inline constexpr int64_t kStyleCount = 11;
inline constexpr int64_t kKDE = 4;

// The background painters, by style.
void BackgroundOSX(const KestovaStatusBar& bar, const Surface& s);
void BackgroundWin32(const KestovaStatusBar& bar, const Surface& s);
void BackgroundWinXP(const KestovaStatusBar& bar, const Surface& s);
void BackgroundWinVista(const KestovaStatusBar& bar, const Surface& s);
void BackgroundKDE(const KestovaStatusBar& bar, const Surface& s);
void BackgroundXPSilver(const KestovaStatusBar& bar, const Surface& s);
void BackgroundXPBlue(const KestovaStatusBar& bar, const Surface& s);
void BackgroundLeopardReflection(const KestovaStatusBar& bar, const Surface& s);
void BackgroundLeopardGraphite(const KestovaStatusBar& bar, const Surface& s);
void BackgroundDarkMode(const KestovaStatusBar& bar, const Surface& s);
void BackgroundGradient(const KestovaStatusBar& bar, const Surface& s);

// The boxes and the groove of the Windows-family looks.
void FrameWin32(const KestovaStatusBar& bar, const Surface& s, const Cell& cell);
void GrooveWinXP(const KestovaStatusBar& bar, const Surface& s, const Cell& cell);
void FrameXPSilver(const KestovaStatusBar& bar, const Surface& s, const Cell& cell);
void FrameXPBlue(const KestovaStatusBar& bar, const Surface& s, const Cell& cell);

// The item rules, by style.
extern const ItemRules kItemsOSX;
extern const ItemRules kItemsKDE;
extern const ItemRules kItemsLeopardReflection;
extern const ItemRules kItemsLeopardGraphite;
extern const ItemRules kItemsDarkMode;
extern const ItemRules kItemsGradient;
extern const ItemRules kItemsWin32;
extern const ItemRules kItemsWinXP;
extern const ItemRules kItemsWinVista;
extern const ItemRules kItemsWinXPSilver;
extern const ItemRules kItemsWinXPBlue;

}  // namespace StatusBarLook
