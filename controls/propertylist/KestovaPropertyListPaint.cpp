// KestovaPropertyList: cell painting and the built-in pictures.
//
//  1. Pictures (button pictures, marks, swatch, colour and shape helpers)
//  2. Cell backgrounds and value widgets
//  3. Cell texts
//  4. Disclosure marks

#include "controls/propertylist/KestovaPropertyList.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include "KestovaPropertyListGlyphData.h"

#include <QByteArray>

namespace {

namespace glyphs = KestovaPropertyListGlyphData;

// Paints the property list's cells and supplies the pictures they use. The background handler
// fills a cell and then adds its gutter, lines, picture or value button; the text handler draws
// header titles itself and otherwise only sets the font and colour; a third handler places the
// disclosure mark. Nearly every colour choice depends first on customStyle_, which selects the
// configured member colours, and otherwise on dark mode. Button and mark pictures are decoded from
// base64 data, tinted and kept in members, each set with a key of size and colour that decides
// when it is rebuilt.
const fw::Color kSelected = fw::Color::RGB(0x42, 0x86, 0xF4);
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
const fw::Color kHeaderFill = fw::Color::RGB(0xE1, 0xE1, 0xE1);
const fw::Color kLine = fw::Color::RGB(0xC8, 0xC8, 0xC8);
// The name gutter's width, in points.
constexpr double kGutter = 28;

bool isDark() { return KestovaColors::SystemAware::IsDarkMode(false); }

// Draws the whole picture into the rectangle.
void drawWhole(fw::Graphics& g, const fw::Ref<fw::Picture>& p, double x, double y, double w, double h) {
  // A null picture draws nothing, so callers may pass an optional one. The source area is the
  // picture's full width and height, so the picture is stretched to the target rectangle.
  if (p) g.DrawPicture(p, x, y, w, h, 0, 0, p->Width(), p->Height());
}

// Leaves the drawing colour set to the fill colour, so callers set their own colour again before
// drawing lines.
void fill(fw::Graphics& g, fw::Color color) {
  g.DrawingColor(color);
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Pictures
// ---------------------------------------------------------------------------

fw::Color KestovaPropertyList::iconColor() const { return customStyle_ ? iconColor_ : fw::Color::TextColor(); }

fw::Ref<fw::Picture> KestovaPropertyList::iconDraw(const char* base64, fw::Color color) {
  const fw::Ref<fw::Picture> shape = fw::Picture::FromData(QByteArray::fromBase64(base64));
  // Stops here when the data gives no picture, so Tint is not handed a null one.
  if (!shape) throw fw::UnsupportedFormatException(QStringLiteral("A built-in picture does not decode"));
  return KestovaPictureOps::Tint(shape, color);
}

// Returns a reference to the cached set, not a copy: a later call with a different key rewrites
// what the reference shows. The colour is part of the key, so a changed icon colour rebuilds all
// six pictures on the next paint.
const KestovaPropertyList::Buttons& KestovaPropertyList::initButtons(double scale) const {
  const PictureKey key{scaleOr(scale) > 1.5, iconColor(), true};
  if (key == buttonsKey_) return buttons_;
  const fw::Color c = key.color;
  buttons_ = key.big ? Buttons{iconDraw(glyphs::kBrowse32, c), iconDraw(glyphs::kEdit32, c),
                               iconDraw(glyphs::kInt32, c),    iconDraw(glyphs::kPopup32, c),
                               iconDraw(glyphs::kChecked32, c), iconDraw(glyphs::kUnchecked32, c)}
                     : Buttons{iconDraw(glyphs::kBrowse16, c), iconDraw(glyphs::kEdit16, c),
                               iconDraw(glyphs::kInt16, c),    iconDraw(glyphs::kPopup16, c),
                               iconDraw(glyphs::kChecked16, c), iconDraw(glyphs::kUnchecked16, c)};
  // Stored only after all six pictures exist. If one fails to decode, the exception leaves the
  // previous set and its key in place together.
  buttonsKey_ = key;
  return buttons_;
}

// Both marks are built together under one key, so expanding or collapsing a row only switches
// between ready pictures.
fw::Ref<fw::Picture> KestovaPropertyList::disclosureMark(bool expanded, double scale) const {
  const PictureKey key{scaleOr(scale) >= 1.5, customStyle_ ? expanderColor_ : fw::Color::TextColor(), true};
  if (!(key == marksKey_)) {
    markExpanded_ = iconDraw(key.big ? glyphs::kExpanded32 : glyphs::kExpanded16, key.color);
    markCollapsed_ = iconDraw(key.big ? glyphs::kCollapsed32 : glyphs::kCollapsed16, key.color);
    marksKey_ = key;
  }
  return expanded ? markExpanded_ : markCollapsed_;
}

// Insets the colour patch by two points on each side, in pixels of the frame picture. For a 16 by
// 16 frame at scale 1 this gives left and top 2, width and height 12 - 1 = 11, and arc 4. For 32
// by 32 at scale 2 it gives 4, 24 and 8, with nothing taken off.
KestovaPropertyList::SwatchShape KestovaPropertyList::swatchShape(double scale, int width, int height) {
  const double less = scale < 1.5 ? 1 : 0;
  return {2 * scale, 2 * scale, double(fw::TruncToInt64(width - 4 * scale)) - less,
          double(fw::TruncToInt64(height - 4 * scale)) - less, 4 * scale};
}

fw::Ref<fw::Picture> KestovaPropertyList::GetColorPicture(fw::Color color, double scale) const {
  const double s = scaleOr(scale);
  const fw::Ref<fw::Picture> frame = initButtons(s).Unchecked;
  const int w = frame->Width(), h = frame->Height();
  // The colour goes onto a new picture, because the frame is the cached unchecked box that Boolean
  // rows also show.
  auto swatch = fw::New<fw::Picture>(w, h);
  fw::Graphics& g = swatch->Graphics();
  drawWhole(g, frame, 0, 0, w, h);
  const SwatchShape shape = swatchShape(s, w, h);
  g.DrawingColor(color);
  g.FillRoundRectangle(shape.left, shape.top, shape.width, shape.height, shape.arc, shape.arc);
  return swatch;
}

// Shifts the colour but keeps its alpha, as Darken does too.
fw::Color KestovaPropertyList::Lighten(fw::Color color, int64_t amount) {
  return KestovaPictureOps::Lighten(color, amount, KestovaPictureOps::ShiftAlpha::Keep);
}

fw::Color KestovaPropertyList::Darken(fw::Color color, int64_t amount) {
  return KestovaPictureOps::Darken(color, amount, KestovaPictureOps::ShiftAlpha::Keep);
}

void KestovaPropertyList::DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical);
}

void KestovaPropertyList::DrawTriangleH(fw::Graphics& g, bool up) {
  const double w = g.Width(), h = g.Height();
  const double mid = double(fw::TruncToInt64(w / 2)), right = double(fw::TruncToInt64(w)),
               bottom = double(fw::TruncToInt64(h));
  if (up) g.DrawPolygon({{mid, 0}, {right, bottom}, {0, bottom}});
  else g.DrawPolygon({{0, 0}, {right, 0}, {mid, bottom}});
}

// Corners stop at w - 1 and h - 1 and are cut to whole numbers. Pointing up in a 16 by 16 area,
// the points are (7, 0), (15, 15) and (0, 15).
void KestovaPropertyList::FillTriangleH(fw::Graphics& g, bool up) {
  const double w = g.Width(), h = g.Height();
  const auto cut = [](double v) { return double(fw::TruncToInt64(v)); };
  if (up) g.FillPolygon({{cut((w - 1) / 2), 0}, {cut(w - 1), cut(h - 1)}, {0, cut(h - 1)}});
  else g.FillPolygon({{0, 0}, {cut(w - 1), 0}, {cut(w / 2), cut(h - 1)}});
}

// ---------------------------------------------------------------------------
// 2. Cell backgrounds and value widgets
// ---------------------------------------------------------------------------

bool KestovaPropertyList::onCellBackgroundPaint(fw::Graphics& g, int64_t row, int column) {
  const bool dark = isDark();
  const double W = g.Width(), H = g.Height();

  // Must come first: the area below the last row is painted too, and the row lookups further down
  // need a row that exists.
  if (row >= ListCount()) {
    if (UnusedBackgroundPaint(g)) return true;
    fill(g, customStyle_ ? unusedBGColor_ : dark ? fw::Color::FillColor() : kWhite);
    return true;
  }

  if (isHeaderRow(row)) {
    // A handler that returns true replaces only the fill; the two border lines are still drawn
    // over its work.
    if (!HeaderBackgroundPaint(g))
      fill(g, customStyle_ ? headerBGColor_
                           : dark ? KestovaColors::SystemAware::BackgroundControlDisabled() : kHeaderFill);
    g.DrawingColor(dark ? kBlack : kLine);
    g.DrawLine(0, 0, W, 0);
    g.DrawLine(0, H - 1, W, H - 1);
    return true;
  }

  // A property row: the name area (column 0) or the value area.
  const bool selected = row == ListIndex();
  const bool name = column == 0;
  fw::Color background;
  // Without a custom style a selected cell gets the same blue in light and dark mode, which the
  // white text set in onCellTextPaint relies on.
  if (selected) background = customStyle_ ? (name ? nameBGHighlight_ : valueBGHighlight_) : kSelected;
  else if (customStyle_) background = name ? nameBGColor_ : valueBGColor_;
  else background = dark ? Lighten(fw::Color::FillColor(), 50) : kWhite;
  if (!(name ? NameBackgroundPaint(g, selected) : ValueBackgroundPaint(g, selected))) fill(g, background);
  if (row >= ListCount()) return true;  // a handler removed the row: the repaint it asked draws the rest

  const fw::Color line = dark ? fw::Color::DarkBevelColor() : kLine;
  // The type code sits in the tag of column 0, whichever column is being painted. It is read after
  // the background handlers have run, since they can change the rows.
  const int64_t code = CellTag(row, 0).IntegerValue();
  if (name) {
    g.DrawingColor(customStyle_ ? headerBGColor_ : dark ? fw::Color::FillColor() : kHeaderFill);
    g.FillRectangle(0, 0, kGutter, H);
    g.DrawingColor(line);
    g.DrawLine(kGutter, 0, kGutter, H);
    g.DrawLine(W - 1, 0, W - 1, H);
    g.DrawLine(kGutter, H - 1, W, H - 1);
    return true;
  }
  // The picture fills the cell down to H - 1, which leaves the bottom line visible. The tag's type
  // is checked before the cast, so a row without a picture shows just background and line.
  if (column == 1 && code == int64_t(Types::Picture)) {
    g.DrawingColor(kLine);
    g.DrawLine(0, H - 1, W, H - 1);
    const fw::Variant tag = CellTag(row, 1);
    if (tag.Type() == fw::Variant::Types::Object) drawWhole(g, tag.As<fw::Picture>(), 0, 0, W, H - 1);
    return true;
  }
  if (column == 2) {
    fw::Ref<fw::Picture> widget;
    const Buttons& buttons = initButtons(g.ScaleX());
    const QString text = Cell(row, 1);
    switch (Types(code)) {
      case Types::Normal: break;
      case Types::Color:
        // An empty value has no colour to show, so the cell stays without a swatch.
        if (!text.isEmpty()) widget = GetColorPicture(KestovaColors::FromHex(text), g.ScaleX());
        break;
      case Types::Boolean:
        // Only the text "False", in any letter case, shows the unchecked box; any other text,
        // including an empty one, shows the checked box.
        widget = text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ? buttons.Unchecked : buttons.Checked;
        break;
      case Types::Integer: widget = buttons.Int; break;
      case Types::PopupMenu:
      case Types::List: widget = buttons.Popup; break;
      case Types::Custom:
        // The handler draws directly into the cell. The widget stays null, so the centring step
        // below is skipped, but the bottom line is still drawn.
        if (const fw::Ref<PropertyListChild> child = childOfRowOrNil(row)) CustomIconPaint(g, child);
        break;
      // Any type without a case of its own gets the edit button, so a new type needs a case here
      // if it should look different.
      default: widget = buttons.Edit; break;
    }
    if (widget) {
      // Centred at its size in points.
      const double s = g.ScaleX();
      // Dividing by the scale turns pixels into points: a 32 pixel picture at scale 2 is 16 points
      // wide, and in a cell 20 points wide it starts at 10 - 8 = 2.
      const double pw = widget->Width() / s, ph = widget->Height() / s;
      drawWhole(g, widget, W / 2 - pw / 2, H / 2 - ph / 2, pw, ph);
    }
  }
  g.DrawingColor(line);
  g.DrawLine(0, H - 1, W, H - 1);
  return true;
}

// ---------------------------------------------------------------------------
// 3. Cell texts
// ---------------------------------------------------------------------------

bool KestovaPropertyList::onCellTextPaint(fw::Graphics& g, int64_t row, int column, double x, double) {
  const bool dark = isDark();
  const fw::Color plain = dark ? fw::Color::TextColor() : kBlack;
  const bool header = isHeaderRow(row);

  // Only the title column of a header row is drawn here; its column 1 falls through to the value
  // style below.
  if (column == 0 && header) {
    if (customStyle_) {
      g.FontName(headerTextFont_);
      g.FontSize(double(headerTextSize_));
      g.Bold(headerBold_);
      g.Italic(headerItalic_);
      g.Underline(headerUnderline_);
      g.DrawingColor(headerTextColor_);
    } else {
      g.FontName(QStringLiteral("Helvetica"));
      g.FontSize(14);
      g.Bold(true);
      g.Italic(false);
      g.Underline(false);
      g.DrawingColor(plain);
    }
    // One line, shortened with an ellipsis, centred on the row. It starts
    // where the list box starts a cell's text, past the disclosure mark.
    const QString title = Cell(row, 0);
    // Keeps the width positive when the cell is narrower than the text's start: a width of 100
    // with x at 120 gives 1, not -20.
    const double width = std::max(1.0, g.Width() - x);
    const double h = g.TextHeight(title, width);
    // The y position for the text is its baseline, so the ascent is added to the top of the
    // centred block. With height 24, text height 16 and ascent 12 the result is 12 + 12 - 8 = 16.
    const double baseline = double(fw::TruncToInt64(g.FontAscent() + g.Height() / 2 - h / 2));
    g.DrawText(title, x, baseline, width, true);
    return true;
  }
  if (column > 1) return false;

  const bool value = column == 1;
  if (customStyle_) {
    g.FontName(value ? valueTextFont_ : nameTextFont_);
    g.FontSize(double(value ? valueTextSize_ : nameTextSize_));
    g.Bold(value ? valueBold_ : nameBold_);
    g.Italic(value ? valueItalic_ : nameItalic_);
    g.Underline(value ? valueUnderline_ : nameUnderline_);
    g.DrawingColor(value ? valueTextColor_ : nameTextColor_);
  } else {
    g.FontName(QStringLiteral("Helvetica"));
    g.FontSize(14);
    g.Bold(false);
    g.Italic(false);
    g.Underline(false);
    g.DrawingColor(row == ListIndex() ? kWhite : plain);
  }
  // Returning false leaves the drawing of the text to the list box, which uses the font and colour
  // set above; the header branch returns true because it has already drawn its title.
  return false;
}

// ---------------------------------------------------------------------------
// 4. Disclosure marks
// ---------------------------------------------------------------------------

bool KestovaPropertyList::onDisclosureWidgetPaint(fw::Graphics& g, int64_t row, int& x, int& y, int& w, int& h) {
  const double H = g.Height();
  // The references hand the mark's place back to the caller as well. Offset and size follow the
  // row height in whole points: a height of 22 gives an offset of 5 and a size of 11.
  x = y = fw::TruncToInt(H / 4);
  w = h = fw::TruncToInt(H / 2);
  drawWhole(g, disclosureMark(Expanded(row), g.ScaleX()), x, y, w, h);
  return true;
}
