// KestovaListbox: the cell style store, cell painting and the icon masks.
//
// A cell's style is a Dictionary held as the body's tag of that cell, with
// the keys "bg", "text", "borderColor", "borderTop", "borderBottom",
// "borderLeft", "borderRight" and "tag" (the owner's own tag, kept beside
// the style).
//
// Sections:
//   1. Cell style store
//   2. Cell background and borders
//   3. Cell text
//   4. Icon masks

#include "controls/listbox/KestovaListbox.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/graphics/Picture.h"

#include <cmath>

using fw::Color;
using fw::Ref;
using fw::Variant;

namespace {
// These keys are the contract between the setters, which write them, and the painting code, which
// looks them up; a key that is absent means the attribute was never set or has been cleared.
const char* const kBackground = "bg";
const char* const kText = "text";
const char* const kBorderColor = "borderColor";
const char* const kBorderTop = "borderTop";
const char* const kBorderBottom = "borderBottom";
const char* const kBorderLeft = "borderLeft";
const char* const kBorderRight = "borderRight";
const char* const kTag = "tag";

// The getters return these when a cell has no colour stored. A returned black is therefore
// ambiguous for background and text; CellHasBackgroundColor and CellHasTextColor tell a stored
// black from an unset one.
const Color kOpaqueBlack = Color::RGB(0, 0, 0);
const Color kClearBlack = Color::RGB(0, 0, 0, 255);
}  // namespace

// ---------------------------------------------------------------------------
// 1. Cell style store
// ---------------------------------------------------------------------------

bool KestovaListbox::cellOutside(int64_t row, int column) const {
  // The last indexes are inclusive: with a LastRowIndex of 4, row 4 is inside and row 5 is
  // outside.
  const fw::DesktopListBox& lb = body();
  return row < 0 || row > lb.LastRowIndex() || column < 0 || column > lb.LastColumnIndex();
}

// Looks the style up without creating one, so a null result means the cell has no style yet. It
// does no range check of its own.
Ref<fw::Dictionary> KestovaListbox::styleOf(int64_t row, int column) const {
  const Variant tag = body().CellTagAt(row, column);
  if (tag.IsNil()) return nullptr;
  // A tag that is not an object and an object that is not a dictionary both end as a null
  // reference here, so one test below rejects both. Code that writes the body's cell tag directly
  // with anything else makes every later style access to that cell throw.
  Ref<fw::Dictionary> style =
      tag.Type() == Variant::Types::Object ? tag.As<fw::Dictionary>() : Ref<fw::Dictionary>();
  if (!style)
    throw fw::TypeMismatchException(
        QStringLiteral("The tag of cell (%1, %2) is not a style dictionary").arg(row).arg(column));
  return style;
}

// The creating counterpart of styleOf. The new dictionary is stored in the cell before it is
// returned, so callers change it in place and need not write it back.
Ref<fw::Dictionary> KestovaListbox::styleFor(int64_t row, int column) {
  Ref<fw::Dictionary> style = styleOf(row, column);
  if (!style) {
    style = fw::New<fw::Dictionary>();
    body().CellTagAt(row, column, Variant(style));
  }
  return style;
}

// Nil stands for three cases alike: the cell is out of range, it has no style, or the style lacks
// the key. Nothing is created by reading.
Variant KestovaListbox::styleValue(int64_t row, int column, const char* key) const {
  if (cellOutside(row, column)) return Variant();
  const Ref<fw::Dictionary> style = styleOf(row, column);
  if (!style || !style->HasKey(key)) return Variant();
  return style->Value(key);
}

// Writes to a cell out of range are dropped silently. Other writes request a repaint each time,
// even when the value is unchanged.
void KestovaListbox::setStyle(int64_t row, int column, const char* key, const Variant& value) {
  if (cellOutside(row, column)) return;
  styleFor(row, column)->Value(key, value);
  body().Refresh(false);
}

Color KestovaListbox::CellBackgroundColor(int64_t row, int column) const {
  const Variant v = styleValue(row, column, kBackground);
  return v.IsNil() ? kOpaqueBlack : v.ColorValue();
}

void KestovaListbox::CellBackgroundColor(int64_t row, int column, Color color) {
  setStyle(row, column, kBackground, color);
}

Color KestovaListbox::CellTextColor(int64_t row, int column) const {
  const Variant v = styleValue(row, column, kText);
  return v.IsNil() ? kOpaqueBlack : v.ColorValue();
}

void KestovaListbox::CellTextColor(int64_t row, int column, Color color) {
  setStyle(row, column, kText, color);
}

Color KestovaListbox::CellBorderColor(int64_t row, int column) const {
  const Variant v = styleValue(row, column, kBorderColor);
  return v.IsNil() ? kClearBlack : v.ColorValue();
}

void KestovaListbox::CellBorderColor(int64_t row, int column, Color color) {
  setStyle(row, column, kBorderColor, color);
}

// Defines a getter and a setter for one side. The look is stored as an int64_t, the same form
// drawBorders compares against, so both must change together.
#define KESTOVA_BORDER_SIDE(Name, key)                                                  \
  KestovaListbox::Borders KestovaListbox::Name(int64_t row, int column) const {         \
    return Borders(styleValue(row, column, key).IntegerValue());                        \
  }                                                                                     \
  void KestovaListbox::Name(int64_t row, int column, Borders look) {                    \
    setStyle(row, column, key, Variant(int64_t(look)));                                 \
  }
KESTOVA_BORDER_SIDE(CellBorderTop, kBorderTop)
KESTOVA_BORDER_SIDE(CellBorderBottom, kBorderBottom)
KESTOVA_BORDER_SIDE(CellBorderLeft, kBorderLeft)
KESTOVA_BORDER_SIDE(CellBorderRight, kBorderRight)
#undef KESTOVA_BORDER_SIDE

bool KestovaListbox::CellHasBackgroundColor(int64_t row, int column) {
  // The range check must come first, because styleFor reaches into the body's cell. For a cell in
  // range this query may store an empty dictionary, which is why the method is not const; the
  // background and text painters call these queries, so painting a cell can create its style.
  if (cellOutside(row, column)) return false;
  return styleFor(row, column)->HasKey(kBackground);
}

bool KestovaListbox::CellHasTextColor(int64_t row, int column) {
  if (cellOutside(row, column)) return false;
  return styleFor(row, column)->HasKey(kText);
}

void KestovaListbox::CellClearBackgroundColor(int64_t row, int column) {
  if (cellOutside(row, column)) return;
  Ref<fw::Dictionary> style = styleFor(row, column);
  // The key is removed instead of being set to nil, since the painters decide by HasKey whether
  // the cell's own colour wins.
  if (style->HasKey(kBackground)) style->Remove(kBackground);
}

void KestovaListbox::CellClearTextColor(int64_t row, int column) {
  if (cellOutside(row, column)) return;
  Ref<fw::Dictionary> style = styleFor(row, column);
  if (style->HasKey(kText)) style->Remove(kText);
}

Variant KestovaListbox::CellTag(int64_t row, int column) {
  // The body checks the indexes.
  const Ref<fw::Dictionary> style = styleFor(row, column);
  return style->HasKey(kTag) ? style->Value(kTag) : Variant();
}

void KestovaListbox::CellTag(int64_t row, int column, const Variant& tag) {
  // The owner's tag gets its own key because the body's tag slot must keep holding the dictionary.
  // The fill, text colour and borders do not read this key, so the write bypasses setStyle and its
  // repaint.
  styleFor(row, column)->Value(kTag, tag);
}

// ---------------------------------------------------------------------------
// 2. Cell background and borders
// ---------------------------------------------------------------------------

bool KestovaListbox::lbBodyPaintCellBackground(fw::Graphics& g, int64_t row, int column) {
  const fw::DesktopListBox& lb = body();
  // One colour, by precedence from the lowest: white, alternate row, hover,
  // selection, disabled, the cell's own.
  Color fill = Color::RGB(255, 255, 255);
  // Rows 0, 2 and 4 are tinted; rows 1, 3 and 5 stay white.
  if (alternateRowColors_ && row % 2 == 0) fill = Color::RGB(135, 206, 250);
  if (row == listIndexHover_ && HoverEffect == HoverEffects::HeaderAndRows)
    fill = KestovaColors::Lighten(Color::RGB(135, 206, 250), 10);
  // The range test keeps RowSelectedAt from being asked about a row that does not exist.
  if (row >= 0 && row <= lb.LastRowIndex() && lb.RowSelectedAt(row))
    fill = KestovaColors::SystemAware::Highlight();
  if (!Enabled()) fill = Color::RGB(211, 211, 211);
  if (CellHasBackgroundColor(row, column)) fill = CellBackgroundColor(row, column);
  // The colour is set before the handler runs, so a handler can paint with it. When the handler
  // returns true, both the fill and the borders are skipped.
  g.DrawingColor(fill);
  if (onCellBackgroundPaint(g, row, column)) return true;
  g.FillRectangle(0, 0, g.Width(), g.Height());
  // Borders come after the fill, which covers the whole cell and would otherwise erase them.
  drawBorders(g, row, column);
  return true;
}

void KestovaListbox::drawBorders(fw::Graphics& g, int64_t row, int column) {
  if (cellOutside(row, column)) return;
  const Ref<fw::Dictionary> style = styleOf(row, column);
  const double pen = g.PenSize();
  // Puts the caller's pen size back on every way out, including the early return for a cell
  // without a style.
  struct Restore {
    fw::Graphics& g;
    double pen;
    ~Restore() { g.PenSize(pen); }
  } restore{g, pen};
  if (!style) return;
  g.DrawingColor(style->HasKey(kBorderColor) ? style->Value(kBorderColor).ColorValue()
                                             : Color::DarkBevelColor());
  const double W = g.Width(), H = g.Height();
  const double SF = g.ScaleX();

  enum class Side { Bottom, Top, Left, Right };
  // Draws 1 by 1 dots with a gap of one between them: a length of 10 gives dots at 0, 2, 4, 6, 8
  // and 10.
  auto dots = [&](Side side) {
    g.PenSize(1.0);
    const int length = int(side == Side::Bottom || side == Side::Top ? W : H);
    for (int i = 0; i <= length;) {
      const double P = g.PenSize();
      switch (side) {
        case Side::Bottom: g.DrawOval(i, H - P, P, P); break;
        case Side::Top: g.DrawOval(i, 0, P, P); break;
        case Side::Left: g.DrawOval(0, i, P, P); break;
        case Side::Right: g.DrawOval(W - 2 * P, i, P, P); break;
      }
      // The step relies on the pen set to 1.0 above. With a pen under 0.5 the truncation could
      // leave i at 0 and the loop would not end.
      i = int(i + 2 * g.PenSize());
    }
  };
  // A missing key or a look that matches none of the branches draws nothing for that side.
  auto draw = [&](Side side, const char* key) {
    if (!style->HasKey(key)) return;
    const int64_t look = style->Value(key).IntegerValue();
    if (look == int64_t(Borders::Double)) {
      if (side != Side::Bottom) g.PenSize(1.0);  // the bottom keeps the pen in force
      const double P = g.PenSize();
      switch (side) {
        case Side::Bottom:
          // With H = 20 and a pen of 1 the two lines lie at 16 and 19.
          g.DrawLine(0, H - 3 * P - 1, W, H - 3 * P - 1);
          g.DrawLine(0, H - P, W, H - P);
          break;
        case Side::Top:
          g.DrawLine(0, 0, W, 0);
          g.DrawLine(0, 3 * P, W, 3 * P);
          break;
        case Side::Left:
          g.DrawLine(0, 0, 0, H);
          g.DrawLine(3 * P, 0, 3 * P, H);
          break;
        case Side::Right:
          g.DrawLine(W - P - 1, 0, W - P - 1, H);
          // With W = 50, a pen of 1 and a scale of 2, the outer line is at 48 and this inner one
          // at 45.
          g.DrawLine(W - 3 * P - SF, 0, W - 3 * P - SF, H);
          break;
      }
    } else if (look == int64_t(Borders::Thick) || look == int64_t(Borders::Thin)) {
      g.PenSize(look == int64_t(Borders::Thick) ? 1.5 : 1.0);
      const double P = g.PenSize();
      switch (side) {
        case Side::Bottom: g.DrawLine(0, H - P, W, H - P); break;
        case Side::Top: g.DrawLine(0, 0, W, 0); break;
        case Side::Left: g.DrawLine(0, 0, 0, H); break;
        case Side::Right: g.DrawLine(W - P - 1, 0, W - P - 1, H); break;
      }
    } else if (look == int64_t(Borders::Dotted)) {
      dots(side);
    }
  };
  // The bottom must go first: its double look uses the pen the caller passed in, and the other
  // sides change the pen as they draw.
  draw(Side::Bottom, kBorderBottom);
  draw(Side::Top, kBorderTop);
  draw(Side::Left, kBorderLeft);
  draw(Side::Right, kBorderRight);
}

// ---------------------------------------------------------------------------
// 3. Cell text
// ---------------------------------------------------------------------------

bool KestovaListbox::lbBodyPaintCellText(fw::Graphics& g, int64_t row, int column, double x,
                                          double y) {
  // The text is the body's to draw, in this colour: the cell's own, else
  // grey when disabled, else the system text colour.
  g.DrawingColor(Color::TextColor());
  if (!Enabled()) g.DrawingColor(Color::RGB(169, 169, 169));
  if (CellHasTextColor(row, column)) g.DrawingColor(CellTextColor(row, column));
  // The handler runs last so that it starts from the final colour, and its answer goes back to the
  // caller unchanged.
  return onCellTextPaint(g, row, column, x, y);
}

// ---------------------------------------------------------------------------
// 4. Icon masks
// ---------------------------------------------------------------------------

namespace {
// A mask bitmap: the black shape on opaque white (black shows, white hides),
// drawn in the coordinates of a 16-pixel image scaled to the bitmap.
Ref<fw::Picture> maskBitmap(int pixels, const std::function<void(fw::Graphics&, double)>& shape) {
  auto bitmap = fw::New<fw::Picture>(pixels, pixels);
  fw::Graphics& g = bitmap->Graphics();
  g.DrawingColor(Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, pixels, pixels);
  g.DrawingColor(Color::RGB(0, 0, 0));
  // The factor maps 16-unit coordinates to pixels: 1.0 for a 16-pixel bitmap, 2.0 for a 32-pixel
  // one.
  shape(g, pixels / 16.0);
  return bitmap;
}

void chevron(fw::Graphics& g, double s, bool up) {
  // Two strokes at 45 degrees from the upper (lower) corners to the apex.
  const double armY = up ? 11 : 4, apexY = up ? 4.5 : 10.5;
  auto path = fw::New<fw::GraphicsPath>();
  // At s = 2 the upward chevron runs from (5, 22) through (15, 9) to (25, 22) with a pen of 5. One
  // path, not two lines, lets the round join apply at the apex.
  path->MoveToPoint(2.5 * s, armY * s);
  path->AddLineToPoint(7.5 * s, apexY * s);
  path->AddLineToPoint(12.5 * s, armY * s);
  g.PenSize(2.5 * s);
  g.LineCap(fw::Graphics::LineCapTypes::Round);
  g.LineJoin(fw::Graphics::LineJoinTypes::Round);
  g.DrawPath(path);
}

Ref<fw::Picture> imageSet(const Ref<fw::Picture>& first, const Ref<fw::Picture>& second) {
  return fw::New<fw::Picture>(16, 16, std::vector<Ref<fw::Picture>>{first, second});
}

// Paints a solid rectangle in the wanted colour and cuts the glyph out of it with the mask. The
// result is null when the glyph has not been drawn yet.
Ref<fw::Picture> recolour(const Ref<fw::Picture>& glyph, Color color, double scale) {
  if (!glyph) return nullptr;
  // A scale of 1.5 asks for 24 pixels, a scale of 2 for 32.
  const int side = int(16 * scale);
  Ref<fw::Picture> source = glyph->BestRepresentation(side, side, scale);
  // Sized from the chosen representation, not from side, so that picture and mask match even when
  // no bitmap has exactly the size asked for.
  auto picture = fw::New<fw::Picture>(source->Width(), source->Height(), 32);
  picture->Graphics().DrawingColor(color);
  picture->Graphics().FillRectangle(0, 0, source->Width(), source->Height());
  picture->ApplyMask(source);
  return picture;
}
}  // namespace

// Must run before ChevronPicture or DisclosurePicture can return a picture, as they only recolour
// the masks made here.
void KestovaListbox::drawIcons() {
  auto down = [](fw::Graphics& g, double s) { chevron(g, s, false); };
  auto up = [](fw::Graphics& g, double s) { chevron(g, s, true); };
  // The shape is drawn afresh at each size, so the 32-pixel version is not an enlarged 16-pixel
  // one.
  chevronDown_ = imageSet(maskBitmap(16, down), maskBitmap(32, down));
  chevronUp_ = imageSet(maskBitmap(16, up), maskBitmap(32, up));
  // The collapsed triangle exists at 32 pixels only; both entries are it.
  const Ref<fw::Picture> collapsed = maskBitmap(32, [](fw::Graphics& g, double s) {
    g.FillPolygon({{3.5 * s, 0.75 * s}, {12 * s, 8 * s}, {3.5 * s, 15.25 * s}});
  });
  tickCollapsed_ = imageSet(collapsed, collapsed);
  auto expanded = [](fw::Graphics& g, double s) {
    g.FillPolygon({{0, 3.5 * s}, {16 * s, 3.5 * s}, {8 * s, 11.75 * s}});
  };
  tickExpanded_ = imageSet(maskBitmap(16, expanded), maskBitmap(32, expanded));
}

Ref<fw::Picture> KestovaListbox::ChevronPicture(SortDirections direction, Color color,
                                                double scale) const {
  // A scale of zero or less means the control's own scale factor.
  const double sf = scale > 0 ? scale : ScaleFactor();
  if (direction == SortDirections::Ascending) return recolour(chevronUp_, color, sf);
  if (direction == SortDirections::Descending) return recolour(chevronDown_, color, sf);
  // Any other direction has no chevron, so callers must be ready for null.
  return nullptr;
}

Ref<fw::Picture> KestovaListbox::DisclosurePicture(bool expanded, Color color, double scale) const {
  const double sf = scale > 0 ? scale : ScaleFactor();
  return recolour(expanded ? tickExpanded_ : tickCollapsed_, color, sf);
}
