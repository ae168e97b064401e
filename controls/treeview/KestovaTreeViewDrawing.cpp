// KestovaTreeView: drawing
//   1. The picture of the control (Repaint) and the rows in view
//   2. The cells of a row: dispatch, Classic and Dark, Modern
//   3. The header band
//   4. Badge, gradient and the child tabs
//   5. The drop mark and the Classic tree lines
// Every picture is in device pixels (s pixels a point); every conversion to
// whole pixels truncates toward zero.

#include "controls/treeview/KestovaTreeView.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using fw::Color;

// The tree's gradients: each line's weights as shares of the extent,
// opaque whatever the colours' alpha.
constexpr KestovaPictureOps::LineGradient kGradient{KestovaPictureOps::RampWeights::Shares, false};

// A picture of the sides held to the picture limit; Nil for a side below 1.
fw::Ref<fw::Picture> newPicture(int64_t width, int64_t height) {
  const int w = fw::Picture::LimitSide(width, 0), h = fw::Picture::LimitSide(height, 0);
  if (w < 1 || h < 1) return nullptr;
  return fw::New<fw::Picture>(w, h);
}

// The whole picture scaled into the square at (x, y).
void drawSquare(fw::Graphics& g, const fw::Ref<fw::Picture>& picture, double x, double y, double side) {
  g.DrawPicture(picture, x, y, side, side, 0, 0, picture->Width(), picture->Height());
}

}  // namespace

// ---- 1. The picture of the control and the rows in view ------------------------------

fw::Ref<fw::Picture> KestovaTreeView::Repaint() {
  // A scale of zero or below counts as 1. The layout and the hit tests apply the same fallback, so
  // what is drawn and what is clicked work out to the same pixels.
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  const int64_t W = fw::TruncToInt64(Width() * s), H = fw::TruncToInt64(Height() * s);
  // The layout must be taken before anything is drawn: takeLayout refreshes the display order,
  // moves displayStamp_ so that the cached layout no longer matches, and computes the Bounds of
  // the listed nodes again. L refers to the cached layout_ member and is no copy, so a later
  // layout() call under a changed key would rewrite it in place.
  const Layout& L = takeLayout();
  rowsPlaced(L);
  // The six corner pictures are made before the rows because paintCellModern reads them from these
  // members. They depend on the scale and the colours, so each paint makes them again, even one
  // that ends below for lack of a size.
  childTab_ = DrawChildTab();
  childTabHover_ = DrawChildTabHover();
  childTabSel_ = DrawChildTabSelected();
  childTabBottom_ = DrawChildTabBottom();
  childTabBottomHover_ = DrawChildTabBottomHover();
  childTabBottomSel_ = DrawChildTabBottomSelected();
  if (W <= 0 || H <= 0) return nullptr;
  // The whole control, or the part in view of one too large for a picture;
  // g draws in the control's own pixels either way.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  fw::Ref<fw::Picture> buffer = area.NewPicture();
  if (!buffer) return nullptr;
  fw::Graphics& g = buffer->Graphics();
  g.PenSize(1);

  // The first colour serves the Modern look; Classic and Dark replace it, and custom colours,
  // tested last, win over all three.
  Color fill = Color::RGB(172, 207, 223);
  if (style_ == Styles::Classic) fill = Color::RGB(220, 220, 220);
  if (style_ == Styles::Dark) fill = Color::RGB(21, 25, 27);
  if (customColors_) fill = backgroundColor_;
  g.DrawingColor(fill);
  g.FillRectangle(0, 0, double(W), double(H));

  // The order decides what covers what: the drop mark and the tree lines lie over the rows, the
  // border over those, and the header comes last, so that it hides rows scrolled beneath it.
  // GetNodeFromXY and GetNodeFromY find no row inside that band either.
  paintRows(g, L);
  DrawDropZone(g);
  if (style_ == Styles::Classic) drawStructureClassic(g);
  if (showBorder_) {
    // The pen the drop mark or the tree lines left: s wide, else 1.
    g.DrawingColor(customColors_ ? borderColor_ : Color::RGB(80, 80, 80));
    g.DrawRectangle(0, 0, double(W), double(H));
  }
  if (hasHeader_) {
    // Truncated exactly as Layout::firstTopPx is, so the band ends on the pixel where the first
    // unscrolled row starts: 25 points at a scale of 1.5 give 37 in both places.
    const int64_t GH = fw::TruncToInt64(double(headerHeight_) * s);
    if (GH > 0) {
      g.SaveState();
      g.ClipToRectangle(0, 0, double(W), double(GH));
      paintHeader(g, W, GH);
      g.RestoreState();
    }
  }
  return buffer;
}

// Places one picture per row in view, taken from rowPicture, which draws a row anew just when its
// key has changed. Vertical scrolling therefore mostly moves finished pictures.
void KestovaTreeView::paintRows(fw::Graphics& g, const Layout& L) {
  // The row height in pixels is a divisor further down, so a height that truncates to 0 has to
  // leave here.
  if (L.rowPx <= 0 || L.rows <= 0) return;
  const double s = L.scale;
  const int height = fw::Picture::LimitSide(L.rowPx, 0);
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  // The row's part that a picture holds: all of it when it fits, else the
  // part over the area, cut to a picture's limit.
  const int64_t rowWidth = fw::TruncToInt64(double(GetTotalColWidths()) * s);
  // A row that fits a picture keeps partX at 0, so horizontal scrolling shifts the cached picture
  // and draws nothing again. For a wider row the part follows the scroll position and enters the
  // row's key, so scrolling sideways does redraw it.
  int64_t partX = 0, partWidth = rowWidth;
  if (rowWidth > fw::Picture::kMaxSide) {
    partX = std::clamp<int64_t>(int64_t(area.x) + L.scrollPositionH, 0, rowWidth);
    // With the area at x 0 and 800 wide and the row scrolled by 5000 pixels, the part starts at
    // 5000 and is 800 wide, or narrower where the row ends sooner. Scrolled to the row's very end
    // it is 0 wide, which the next test catches.
    partWidth = std::min<int64_t>(std::min<int64_t>(area.width, fw::Picture::kMaxSide), rowWidth - partX);
  }
  if (partWidth <= 0) return;
  // Rows whose top lies in the control: from the first whose top is not
  // above it, arithmetically (rows are uniform).
  // Saturated and clamped: a header band near the 64-bit end puts the
  // quotient beyond the integers, and the walks below must start in range.
  const double scrolled = double(L.scrollPosition) * s - double(L.firstTopPx);
  // At scale 2, with the rows scrolled by 30 points, a first top of 40 pixels and rows of 44
  // pixels, scrolled is 60 - 40 = 20 and the quotient rounds up to row 1. Its top is 84 / 2 - 30 =
  // 12 points, while row 0 lies at -10. The two walks then correct a guess that rounding put one
  // row off.
  int64_t i = std::clamp<int64_t>(fw::TruncToInt64(std::ceil(scrolled / double(L.rowPx))), 0, L.rows);
  while (i > 0 && L.Row(i - 1).Top >= 0) --i;
  while (i < L.rows && L.Row(i).Top < 0) ++i;
  const double areaBottom = double(area.y + area.height);
  for (; i < L.rows; ++i) {
    // This top is in device pixels, whereas L.Row(i).Top is in points. Each comparison below keeps
    // to one unit: points against Height(), pixels against the area.
    const double top = double(L.firstTopPx) + double(i) * double(L.rowPx) - double(L.scrollPosition) * s;
    // Rows go down in order, so the first one past the bottom ends the loop; a row above the area
    // is merely skipped, since later ones may still reach it.
    if (L.Row(i).Top >= double(Height()) || top >= areaBottom) break;
    if (top + height <= double(area.y)) continue;
    const NodeRef& node = flattenedNodeList_[size_t(i)];
    const fw::Ref<fw::Picture>& picture = rowPicture(node, i, int(partX), int(partWidth), height);
    if (picture) g.DrawPicture(picture, double(partX - L.scrollPositionH), top);
  }
}

// Returns the picture kept on the node when it was drawn under an equal key, and otherwise draws
// the main cell and the columns into a new one. The result refers to node->image itself, so it
// changes with the node's next drawing.
const fw::Ref<fw::Picture>& KestovaTreeView::rowPicture(const NodeRef& node, int64_t index, int partX, int partWidth,
                                                        int height) {
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  KestovaTreeViewNode::RowKey key;
  key.depth = depthOf(*node);
  if (key.depth > 0) {
    // The flags of its place among its parent's children.
    if (const NodeRef parent = node->Parent(); parent && !parent->Nodes.empty()) {
      // First and last are part of the key because the Modern look draws a joining corner on such
      // rows. Adding a sibling after the last child thus redraws the old last child, although
      // nothing in that node changed.
      key.first = parent->Nodes.front() == node;
      key.last = parent->Nodes.back() == node;
    }
  }
  // Plain rows alternate their two colours by display index (not in the
  // Modern look, which has one).
  key.odd = style_ != Styles::Modern && index % 2 == 1;
  key.partX = partX;
  key.partWidth = partWidth;
  key.height = height;
  // The cells end short of the vertical bar.
  key.barWidth = verticalScroll_ ? verticalScroll_->Width() : -1;
  key.scale = s;
  // The key has no field for selection, hover, texts or check state. A change of one of these
  // shows once a stamp here moves or node->image is cleared, so code that adds a new visible state
  // must see to that.
  key.stamp = drawStamp_;
  key.appearance = AppearanceStamp();
  // The larger of the two generations stands for both sources, the node's own icon and the marks,
  // so that a newer picture in either makes the key differ.
  key.pictures = std::max(KestovaSuite::LatestGeneration(node->Icon()), marksGeneration());
  if (node->image && node->imageKey == key) return node->image;

  ++rowsRendered_;
  // The image stays Nil until the drawing is complete. The key alone never makes a hit, so a
  // drawing cut short by an exception is repeated at the next call instead of leaving half a row
  // behind.
  node->image = nullptr;
  node->imageKey = key;
  auto picture = fw::New<fw::Picture>(partWidth, height);
  fw::Graphics& g = picture->Graphics();
  // The cells are drawn in the coordinates of the whole row; this shift brings the wanted part to
  // the picture's left edge.
  g.Translate(-partX, 0);
  // The indentation is in points and cellParts scales it: depth 2 with an offset of 16 is 32
  // points here and 64 pixels at scale 2. Scaling it here as well would apply the scale twice.
  const int64_t indentation = key.depth * childOffset_;
  int64_t x = fw::TruncToInt64(double(ColumnWidth(0)) * s);
  if (x > 0) {
    g.SaveState();
    g.ClipToRectangle(0, 0, double(x), height);
    paintCell(g, node, indentation, key.last, key.first, x, height, false, 0);
    g.RestoreState();
  }
  // The column count can exceed the list of widths, as GetColumnWidths caps the list and drops
  // entries it cannot read. Columns beyond the list have no width and are not visited.
  const int64_t columns = std::min<int64_t>(columnCount_, int64_t(colWidth_.size()));
  for (int64_t i = 1; i < columns && x < partX + partWidth; ++i) {
    const int64_t w = fw::TruncToInt64(double(ColumnWidth(i)) * s);
    // Columns wholly left of the part are passed over but still advance x below; the loop
    // condition stops at the first one starting right of it.
    if (w > 0 && x + w > partX) {
      g.SaveState();
      g.Translate(double(x), 0);
      g.ClipToRectangle(0, 0, double(w), height);
      paintCell(g, node, 0, false, false, w, height, true, i - 1);
      g.RestoreState();
    }
    x = fw::TruncToInt64(double(x) + double(ColumnWidth(i)) * s);
  }
  node->image = picture;
  return node->image;
}

// ---- 2. The cells of a row -----------------------------------------------------------------

fw::Ref<fw::Picture> KestovaTreeView::DrawNode(const NodeRef& node, int64_t indentation, bool isLast, bool isFirst,
                                               int64_t width, bool isColumn, int64_t columnIndex) {
  if (!node || width == 0) return nullptr;
  if (style_ != Styles::Modern && style_ != Styles::Classic && style_ != Styles::Dark) return nullptr;
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  // The width comes in two units: points for the main cell, device pixels for a column. At scale 2
  // a width of 100 gives a picture 200 pixels wide for the main cell and 100 for a column.
  const int64_t W = isColumn ? width : fw::TruncToInt64(double(width) * s),
                H = fw::TruncToInt64(double(rowHeight_) * s);
  auto picture = newPicture(W, H);
  if (!picture) return nullptr;
  paintCell(picture->Graphics(), node, indentation, isLast, isFirst, W, H, isColumn, columnIndex);
  return picture;
}

void KestovaTreeView::paintCell(fw::Graphics& g, const NodeRef& node, int64_t indentation, bool isLast, bool isFirst,
                                int64_t W, int64_t H, bool isColumn, int64_t columnIndex) {
  g.PenSize(1);
  switch (style_) {
    case Styles::Modern:
      paintCellModern(g, node, indentation, isLast, isFirst, W, H, isColumn, columnIndex);
      break;
    case Styles::Classic:
    case Styles::Dark:
      paintCellClassic(g, node, indentation, W, H, isColumn, columnIndex);
      break;
    default:
      // Another value draws a blank cell.
      break;
  }
}

// The node's icon at x, its notification badge over the icon's right half;
// the place after it, or x when the node has no icon.
int64_t KestovaTreeView::drawNodeIcon(fw::Graphics& g, const NodeRef& node, int64_t x, int64_t H, double s,
                                      double icon) {
  const fw::Ref<fw::Picture>& nodeIcon = node->Icon();
  if (!nodeIcon) return x;
  // The top that centres 16 points in the cell: with 44 pixels at scale 2 it is 22 - 16 = 6.
  const int64_t y = fw::TruncToInt64(double(H) / 2 - 8 * s);
  // An icon without a fitting representation draws nothing, yet it may still carry a badge and
  // still takes up its place.
  if (const fw::Ref<fw::Picture> best = nodeIcon->BestRepresentation(16, 16, s))
    g.DrawPicture(best, double(x), double(y), icon, icon, 0, 0, best->Width(), best->Height());
  if (node->NotificationCount() > 0) {
    // The badge is 12 points wide and starts 8 points into the icon, so it ends at 20, past the
    // 16-point icon but within the 21 points reserved for it.
    const int64_t b = fw::TruncToInt64(12 * s);
    if (const fw::Ref<fw::Picture> badge = DrawNotification(node->NotificationCount(), b, b))
      g.DrawPicture(badge, double(fw::TruncToInt64(double(x) + 8 * s)), double(y));
  }
  // The step is 16 points of icon and 5 of gap, the same 21 that cellParts adds for a node with an
  // icon. Both have to change together, or the text would no longer start where the icon's place
  // ends.
  return fw::TruncToInt64(double(x) + 21 * s);
}

// The place comes from cellParts, but the picture is chosen at the moment of drawing, since it
// depends on whether the node is selected, hovered, expanded or checked.
void KestovaTreeView::drawSlot(fw::Graphics& g, const KestovaTreeViewNode& node, Part part,
                               const std::optional<Slot>& slot, double side) const {
  if (!slot) return;
  // Laid out before its icon was built: the place stays free.
  if (const PictureRef& p = partPicture(node, part)) drawSquare(g, p, double(slot->x), double(slot->y), side);
}

void KestovaTreeView::paintCellClassic(fw::Graphics& g, const NodeRef& node, int64_t indentation, int64_t W, int64_t H,
                                       bool isColumn, int64_t columnIndex) {
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  const bool dark = style_ == Styles::Dark;
  const bool selected = node->Selected(), hovered = hovered_.node == node;

  // The hit tests take their part positions from the same function, through rowParts, so an icon
  // reacts where it is drawn. A part moved by hand in this method would break that.
  const CellParts parts = cellParts(*node, indentation, W, H, isColumn);
  // Held in device pixels and set by drawing the main cell, so for a row not yet drawn, or drawn
  // at another scale, it does not describe the present indentation.
  if (!isColumn) node->XOffset = parts.indent;

  // Background.
  Color background;
  if (fullRowSelect_ && selected) {
    background = customColors_ ? selectedRowColor_ : dark ? Color::RGB(15, 17, 18) : Color::RGB(100, 196, 255);
  } else if (fullRowSelect_ && hovered) {
    background = customColors_ ? rowHoverColor_
                 : dark        ? Lighten(Color::RGB(15, 17, 18), 25)
                               : Color::RGB(120, 216, 255);
  } else {
    const bool odd = node->VisibleIndex % 2 == 1;
    if (customColors_)
      background = odd ? rowColorAlt_ : rowColor_;
    else
      background = odd ? Color::RGB(240, 240, 240, dark ? 255 : 0) : Color::RGB(255, 255, 255, dark ? 255 : 0);
  }
  // The colour is set before the handler runs, so that the handler starts with the row's colour,
  // and once more after it, because a handler may pick another colour and still return false to
  // ask for the standard fill.
  g.DrawingColor(background);
  g.SaveState();
  if (!DrawNodeBackground(node, g)) {
    g.DrawingColor(background);
    g.FillRectangle(0, 0, double(W), double(H));
  }
  g.RestoreState();

  const int64_t x = parts.contentX;
  const double icon = 16 * s;
  // The expander and the icon keep the exact side while the other marks use whole pixels: at scale
  // 1.3 that is 20.8 against 20. cellParts reserves the places by the same distinction.
  const int64_t q = fw::TruncToInt64(16 * s);
  // Expander and check box; a missing picture has no part.
  drawSlot(g, *node, Part::Expander, parts.expander, icon);
  drawSlot(g, *node, Part::CheckBox, parts.checkBox, double(q));
  // Icon and badge.
  if (!isColumn) drawNodeIcon(g, node, parts.iconX, H, s, icon);

  // A size of 0 is replaced in the member, not just for this cell. After the first row drawn in
  // this look the tree holds 12, and the 14 of paintCellModern applies just where the size is
  // still 0 there.
  if (rowTextSize_ == 0) rowTextSize_ = 12;
  g.FontName(rowTextFont_);
  g.FontSize(double(rowTextSize_) * s);
  g.Bold(false);

  // Reorder handle, then the remove button to its left.
  const int64_t r = parts.right;
  drawSlot(g, *node, Part::ReorderHandle, parts.reorderHandle, double(q));
  drawSlot(g, *node, Part::RemoveButton, parts.removeButton, double(q));

  // The node's own text is measured even in a column cell. The baseline is derived from its
  // height, so all cells of a row put their text on the same line whatever the columns hold.
  const QString& text = node->Text();
  // Adding 1 before truncating keeps the width from falling below the measured one: 40.3 becomes
  // 41. A width cut to 40 could wrap the text when its height is measured next.
  const int64_t w1 = fw::TruncToInt64(g.TextWidth(text) + 1);
  const int64_t h1 = fw::TruncToInt64(g.TextHeight(text, double(w1)));
  const double ascent = g.FontAscent();
  // The text block is centred first and the ascent then leads from its top to the baseline: a cell
  // of 44 with a text height of 30 and an ascent of 23 gives 22 - 15 + 23 = 30.
  const int64_t baseline = fw::TruncToInt64(double(H) / 2 - double(h1) / 2 + ascent);
  // In a narrow cell the marks on the right can pass the text's start and make this zero or
  // negative. The standard text is then left out, but the handler is still called and receives the
  // value as it is.
  const int64_t available = r - x;

  // Without full row selection the row keeps its plain background, and the selection or hover
  // shows as a rounded box behind the text, 2.5 points wider on either side.
  if (!fullRowSelect_) {
    Color box = Color::RGB(255, 255, 255, 255);
    if (selected)
      box = customColors_ ? selectedRowColor_ : dark ? Color::RGB(0, 0, 0) : Color::RGB(100, 196, 255);
    else if (hovered)
      box = customColors_ ? rowHoverColor_ : Color::RGB(120, 216, 255);
    const double bx = double(x) - 2.5 * s, by = double(baseline) - ascent;
    g.DrawingColor(box);
    g.FillRoundRectangle(bx, by, double(w1) + 5 * s, double(h1), 10 * s, 10 * s);
    g.DrawingColor(Darken(box, 75));
    g.DrawRoundRectangle(bx, by, double(w1) + 5 * s, double(h1), 10 * s, 10 * s);
  }

  Color ink;
  if (selected)
    ink = customColors_ ? selectedRowTextColor_ : dark ? Color::RGB(255, 255, 255) : Color::RGB(0, 0, 0);
  else if (hovered)
    ink = customColors_ ? rowHoverTextColor_ : dark ? Color::RGB(255, 255, 255) : Color::RGB(0, 0, 0);
  else
    ink = customColors_ ? rowTextColor_ : dark ? Color::RGB(255, 255, 255) : Color::RGB(80, 80, 80);
  g.DrawingColor(ink);
  // A column cell shows the node's value for that column; the main cell, and a column for which
  // the node has no value, show the node's text.
  const QString shown =
      isColumn && columnIndex >= 0 && columnIndex < node->ColumnCount() ? node->Column(columnIndex) : text;
  g.SaveState();
  if (!DrawNodeText(node, columnIndex + 1, g, shown, x, baseline, available) && available > 0)
    g.DrawText(shown, double(x), double(baseline), double(available), true);
  g.RestoreState();

  g.DrawingColor(dark ? Color::RGB(255, 255, 255, 225) : Color::RGB(0, 0, 0, 150));
  g.DrawLine(0, 0, 0, double(H));

}

// Differs from the Classic cell in that rows have one plain colour, the fill begins at the
// indentation, the check box stands among the marks on the right and the text starts 8 points
// further in.
void KestovaTreeView::paintCellModern(fw::Graphics& g, const NodeRef& node, int64_t indentation, bool isLast,
                                      bool isFirst, int64_t W, int64_t H, bool isColumn, int64_t columnIndex) {
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  // Hovered excludes selected here, so the two never hold together in the choices below.
  const bool selected = node->Selected(), hovered = !selected && hovered_.node == node;

  const CellParts parts = cellParts(*node, indentation, W, H, isColumn);
  const double indent = double(parts.indent);
  if (!isColumn) node->XOffset = parts.indent;

  Color row = customColors_ ? rowColor_ : Color::RGB(255, 255, 255);
  if (fullRowSelect_ && selected)
    row = customColors_ ? selectedRowColor_ : Color::RGB(0, 87, 160);
  else if (fullRowSelect_ && hovered)
    row = customColors_ ? rowHoverColor_ : Color::RGB(100, 196, 255);
  g.DrawingColor(row);
  g.SaveState();
  if (!DrawNodeBackground(node, g)) {
    // The strip left of the indentation stays transparent.
    g.DrawingColor(row);
    // The width is the full W although the fill starts at the indentation; the excess falls
    // outside the cell's clip or the picture's edge.
    g.FillRectangle(indent, 0, double(W), double(H));
  }
  g.RestoreState();

  if (!isColumn) {
    // The corners joining a group of children to its parent's row.
    const double corner = 5 * s, cornerLeft = (double(indentation) - 5) * s;
    // The tabs sit in the 5 points left of the indented fill: for an indentation of 16 points at
    // scale 2 they span pixels 22 to 32, and the row begins at 32. An only child gets both the
    // upper and the lower one.
    if (isFirst) {
      const fw::Ref<fw::Picture>& p = fullRowSelect_ && selected  ? childTabSel_
                                      : fullRowSelect_ && hovered ? childTabHover_
                                                                  : childTab_;
      if (p) drawSquare(g, p, cornerLeft, 0, corner);
    }
    if (isLast) {
      const fw::Ref<fw::Picture>& p = fullRowSelect_ && selected  ? childTabBottomSel_
                                      : fullRowSelect_ && hovered ? childTabBottomHover_
                                                                  : childTabBottom_;
      if (p) drawSquare(g, p, cornerLeft, double(H) - corner, corner);
    }
  }
  const int64_t x = parts.contentX;
  const double icon = 16 * s;
  drawSlot(g, *node, Part::Expander, parts.expander, icon);
  if (!isColumn) drawNodeIcon(g, node, parts.iconX, H, s, icon);

  if (rowTextSize_ == 0) rowTextSize_ = 14;
  g.FontName(rowTextFont_);
  g.FontSize(double(rowTextSize_) * s);
  g.Bold(false);

  // From the right: reorder handle, remove button, check box.
  const int64_t r = parts.right;
  const double q = double(fw::TruncToInt64(16 * s));
  drawSlot(g, *node, Part::ReorderHandle, parts.reorderHandle, q);
  drawSlot(g, *node, Part::RemoveButton, parts.removeButton, q);
  drawSlot(g, *node, Part::CheckBox, parts.checkBox, q);

  const QString& text = node->Text();
  const int64_t w1 = fw::TruncToInt64(g.TextWidth(text) + 1);
  const int64_t h1 = fw::TruncToInt64(g.TextHeight(text, double(w1)));
  const double ascent = g.FontAscent();
  const int64_t baseline = fw::TruncToInt64(double(H) / 2 - double(h1) / 2 + ascent);
  const int64_t available = r - x;
  // cellParts applies the same 8 points to the place of the text editor, so the two have to be
  // changed together for the editor to cover the text.
  const int64_t t = fw::TruncToInt64(double(x) + 8 * s);

  if (!isColumn && !fullRowSelect_) {
    Color box = customColors_ ? rowColor_ : Color::RGB(255, 255, 255, 255);
    if (selected)
      box = customColors_ ? selectedRowColor_ : Color::RGB(0, 87, 160);
    else if (hovered)
      box = customColors_ ? rowHoverColor_ : Color::RGB(100, 196, 255);
    const double bx = double(t) - 2.5 * s, by = double(baseline) - ascent;
    g.DrawingColor(box);
    g.FillRoundRectangle(bx, by, double(w1) + 5 * s, double(h1), 10 * s, 10 * s);
    g.DrawingColor(Darken(box, 75));
    g.DrawRoundRectangle(bx, by, double(w1) + 5 * s, double(h1), 10 * s, 10 * s);
  }

  Color ink = customColors_ ? rowTextColor_ : Color::RGB(80, 80, 80);
  if (selected)
    ink = customColors_ ? selectedRowTextColor_ : Color::RGB(255, 255, 255);
  else if (hovered)
    ink = customColors_ ? rowHoverTextColor_ : Color::RGB(255, 255, 255);
  g.DrawingColor(ink);
  const QString shown =
      isColumn && columnIndex >= 0 && columnIndex < node->ColumnCount() ? node->Column(columnIndex) : text;
  g.SaveState();
  if (!DrawNodeText(node, columnIndex + 1, g, shown, t, baseline, available) && available > 0)
    g.DrawText(shown, double(t), double(baseline), double(available), true);
  g.RestoreState();

  g.DrawingColor(Color::RGB(0, 0, 0, 150));
  g.DrawLine(0, 0, 0, double(H));
  g.DrawingColor(Color::RGB(0, 0, 0, 180));
  g.PenSize(s);
  // The separator starts at the indentation like the fill. For the last child the lower tab
  // carries it on to the left with a line of the same colour and pen.
  g.DrawLine(indent, double(H) - 1, double(W) - 1, double(H) - 1);
  g.PenSize(1);
}

// ---- 3. The header band ---------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaTreeView::DrawHeader() {
  // Gives the header as a picture of its own, while Repaint has paintHeader draw straight into the
  // control's picture. Both therefore share a single drawing of the band.
  if (style_ != Styles::Modern && style_ != Styles::Classic && style_ != Styles::Dark) return nullptr;
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  const int64_t GW = fw::TruncToInt64(Width() * s), GH = fw::TruncToInt64(double(headerHeight_) * s);
  auto picture = newPicture(GW, GH);
  if (picture) paintHeader(picture->Graphics(), GW, GH);
  return picture;
}

void KestovaTreeView::paintHeader(fw::Graphics& g, int64_t GW, int64_t GH) {
  // Any other style has left by now, so the default branches below stand for the Modern look.
  if (style_ != Styles::Modern && style_ != Styles::Classic && style_ != Styles::Dark) return;
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  const double gw = double(GW), gh = double(GH);
  switch (style_) {
    case Styles::Classic: {
      const Color base = customColors_ ? headerColor_ : KestovaColors::SystemAware::BackgroundMenu();
      g.PenSize(1);
      KestovaPictureOps::DrawLineGradient(g, gw, gh, Darken(base, 40), Darken(base, 0), true, kGradient);
      break;
    }
    case Styles::Dark:
      g.DrawingColor(customColors_ ? headerColor_ : Color::RGB(9, 11, 13));
      g.FillRectangle(0, 0, gw, gh);
      break;
    default:
      g.DrawingColor(customColors_ ? headerColor_ : Color::RGB(0, 87, 160));
      g.FillRectangle(0, 0, gw, gh);
      break;
  }
  g.FontName(headerTextFont_);
  g.FontSize(double(headerTextSize_), s);  // 0: the platform's size, at the scale
  g.Bold(style_ != Styles::Classic);
  const int64_t w = fw::TruncToInt64(g.TextWidth(headerText_) + 1);
  const int64_t h = fw::TruncToInt64(g.TextHeight(headerText_, double(w)));
  // For a band of 400 pixels at scale 2 and a caption of 81, the start is 8 at the left, 159 in
  // the centre and 311 at the right. A caption wider than the band gets a negative start when
  // centred or at the right; an unlisted alignment stays at 0.
  int64_t x = 0;
  switch (headerAlignment_) {
    case Alignments::Left:
      x = fw::TruncToInt64(4 * s);
      break;
    case Alignments::Center:
      x = fw::TruncToInt64(gw / 2 - double(w) / 2);
      break;
    case Alignments::Right:
      x = fw::TruncToInt64(gw - double(w) - 4 * s);
      break;
    default:
      break;
  }
  const int64_t y = fw::TruncToInt64(gh / 2 - double(h) / 2 + g.FontAscent());
  if (style_ == Styles::Classic) {
    // The bevel: the caption again, one point lower, in the light colour.
    g.DrawingColor(KestovaColors::SystemAware::BevelLight());
    // The light copy must come first, so that the caption drawn last covers it except for the
    // lower rim.
    g.DrawText(headerText_, double(x), double(y) + s, double(w));
    g.DrawingColor(customColors_ ? headerTextColor_ : KestovaColors::SystemAware::TextMenuItem());
  } else if (style_ == Styles::Dark) {
    g.DrawingColor(customColors_ ? headerTextColor_ : Color::RGB(205, 205, 205));
  } else {
    g.DrawingColor(customColors_ ? headerTextColor_ : Color::RGB(180, 220, 255));
  }
  g.DrawText(headerText_, double(x), double(y), double(w));
}

// ---- 4. Badge, gradient and the child tabs -------------------------------------------------

fw::Ref<fw::Picture> KestovaTreeView::DrawNotification(int64_t count, int64_t width, int64_t height) {
  auto picture = newPicture(width, height);
  if (!picture) return nullptr;
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  fw::Graphics& g = picture->Graphics();
  // Read back from the picture, because newPicture may have cut the sides asked for.
  const double gw = picture->Width(), gh = picture->Height();
  g.DrawingColor(customColors_ ? notificationColor_ : Color::RGB(2, 137, 220));
  g.FillOval(0, 0, gw, gh);
  g.FontSize(8 * s);
  g.DrawingColor(customColors_ ? notificationTextColor_ : Color::RGB(255, 255, 255));
  // The badge has room for one character: 9 shows as 9, 10 and above as an exclamation mark. A
  // count of 0 would be drawn as 0, so it is up to drawNodeIcon to ask for a badge just for counts
  // above 0.
  const QString text = count > 9 ? QStringLiteral("!") : QString::number(count);
  const int64_t w = fw::TruncToInt64(g.TextWidth(text) + 1);
  const int64_t h = fw::TruncToInt64(g.TextHeight(text, double(w)));
  const int64_t x = fw::TruncToInt64(gw / 2 - double(w) / 2);
  const int64_t y = fw::TruncToInt64(gh / 2 - double(h) / 2 + g.FontAscent());
  g.DrawText(text, double(x), double(y), double(w), true);
  return picture;
}

void KestovaTreeView::DrawGradient(fw::Graphics& g, fw::Color color1, fw::Color color2, bool vertical) {
  g.PenSize(1);
  KestovaPictureOps::DrawLineGradient(g, color1, color2, vertical, kGradient);
}

fw::Ref<fw::Picture> KestovaTreeView::childTab(fw::Color builtIn, fw::Color custom, bool bottom) {
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  // At scale 1.5 the side is 7 pixels, cut from 7.5. Below a fifth of a pixel per point it is 0
  // and there is no picture, which paintCellModern tests for before it draws a tab.
  const int q = fw::Picture::LimitSide(fw::TruncToInt64(5 * s), 0);
  if (q < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(q, q, 32);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(customColors_ ? custom : builtIn);
  g.FillRectangle(0, 0, q, q);
  if (bottom) {
    // The row's bottom separator goes on under the corner.
    g.DrawingColor(Color::RGB(0, 0, 0, 180));
    g.PenSize(s);
    g.DrawLine(0, q - 1, q - 1, q - 1);
  }
  fw::Graphics& mask = picture->Mask()->Graphics();
  mask.DrawingColor(Color::RGB(0, 0, 0));
  mask.FillRectangle(0, 0, q, q);
  // A disc of 5 points about the corner the row above (or below) meets.
  mask.DrawingColor(Color::RGB(255, 255, 255));
  // At scale 2 the square has sides of 10. The upper tab's disc lies at (-10, 0) with sides of 20,
  // centred on the lower left corner; the lower tab's lies at (-10, -10), centred on the upper
  // left. What the disc leaves over is a curved wedge at the upper or the lower right, next to the
  // row.
  mask.FillOval(-5 * s, bottom ? -5 * s : 0, 10 * s, 10 * s);
  return picture;
}

fw::Ref<fw::Picture> KestovaTreeView::DrawChildTab() { return childTab(Color::RGB(255, 255, 255), rowColor_, false); }
fw::Ref<fw::Picture> KestovaTreeView::DrawChildTabHover() {
  return childTab(Color::RGB(100, 196, 255), rowHoverColor_, false);
}
fw::Ref<fw::Picture> KestovaTreeView::DrawChildTabSelected() {
  return childTab(Color::RGB(0, 80, 160), selectedRowColor_, false);
}
fw::Ref<fw::Picture> KestovaTreeView::DrawChildTabBottom() {
  return childTab(Color::RGB(255, 255, 255), rowColor_, true);
}
fw::Ref<fw::Picture> KestovaTreeView::DrawChildTabBottomHover() {
  return childTab(Color::RGB(100, 196, 255), rowHoverColor_, true);
}
fw::Ref<fw::Picture> KestovaTreeView::DrawChildTabBottomSelected() {
  return childTab(Color::RGB(0, 80, 160), selectedRowColor_, true);
}

// ---- 5. The drop mark and the Classic tree lines -----------------------------------------

bool KestovaTreeView::dragMarks() const { return reorderPressed() && dragItem_ && dragItem_->CanReorder(); }

void KestovaTreeView::DrawDropZone(fw::Graphics& g) {
  if (!dragMarks()) return;
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  // The drag position and the Bounds are both in points, so the thirds are compared without the
  // scale; the bounds are converted to pixels further down, just for drawing.
  const double y = double(lastDragY_);
  const NodeRef target = GetNodeFromY(lastDragY_);
  g.PenSize(s);
  const Color marker = customColors_ ? borderColor_ : Color::RGB(2, 137, 225);
  DropPositions position = DropPositions::Before;
  fw::Rect bounds;
  if (target) {
    // A node dragged over itself shows no mark, and NodeDrag is not asked about it.
    if (target == dragItem_ || !target->Bounds) return;
    bounds = *target->Bounds;
    // Thirds of the row, the middle one with both its edges.
    const double T = bounds.Top, H = bounds.Height, third = H / 3.0;
    // A row at 40 with a height of 24 has thirds of 8: from 48 to 56 inclusive the drop goes
    // inside, above 48 before the row, below 56 after it.
    if (T + third <= y && y <= T + (H - third))
      position = DropPositions::Inside;
    else if (y < T + third)
      position = DropPositions::Before;
    else
      position = DropPositions::After;
    g.DrawingColor(marker);
    // A handler that returns true suppresses the standard mark; the same holds for the two calls
    // made over no row.
    if (NodeDrag(dragItem_, target, position)) return;
  } else {
    // Over no row: before the first root or after the last one. Without a
    // root (all removed during the drag) there is nowhere to mark.
    if (Nodes.empty() || !Nodes.front()->Bounds || !Nodes.back()->Bounds) return;
    if (Nodes.front()->Bounds->Top > y) {
      position = DropPositions::Before;
      if (NodeDrag(dragItem_, nullptr, position)) return;
      bounds = *Nodes.front()->Bounds;
    } else {
      position = DropPositions::After;
      if (NodeDrag(dragItem_, nullptr, position)) return;
      bounds = *Nodes.back()->Bounds;
    }
    g.DrawingColor(marker);
  }
  const double L = bounds.Left * s, T = bounds.Top * s, W = bounds.Width * s, H = bounds.Height * s;
  // Three strokes one point apart, the white one on the edge itself: for an edge at 80 pixels and
  // scale 2 they lie at 78, 80 and 82.
  const auto bar = [&](double edge) {
    g.DrawingColor(marker);
    g.DrawLine(L, edge - s, L + W, edge - s);
    g.DrawingColor(Color::RGB(255, 255, 255));
    g.DrawLine(L, edge, L + W, edge);
    g.DrawingColor(Color::RGB(2, 137, 225));
    g.DrawLine(L, edge + s, L + W, edge + s);
  };
  switch (position) {
    case DropPositions::Before:
      bar(T);
      break;
    case DropPositions::After:
      bar(T + H);
      break;
    default:
      g.DrawingColor(Color::RGB(2, 137, 225, 180));
      g.FillRectangle(L, T, W, H);
      g.DrawingColor(Color::RGB(2, 137, 225));
      g.DrawRectangle(L, T, W, H);
      break;
  }
}

void KestovaTreeView::drawStructureClassic(fw::Graphics& g) {
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  const double r = double(rowHeight_), H = Height() * s;
  g.PenSize(s);
  g.DrawingColor(Color::RGB(0, 0, 0));
  // The indentation of each listed node from its open ancestors, in one
  // pass over the display order (a row out of view may never have been
  // drawn, so its XOffset cannot be relied on).
  std::vector<const KestovaTreeViewNode*> open;
  // The stack holds the open ancestors of the node at hand, which works because a parent is listed
  // before its children. With A open, B open inside it and C in B, a following child D of A pops B
  // and leaves A, so D has depth 1. A root has no parent and empties the stack.
  for (const NodeRef& n : flattenedNodeList_) {
    const NodeRef parent = n->Parent();
    while (!open.empty() && open.back() != parent.get()) open.pop_back();
    const double X = double(fw::TruncToInt64(double(int64_t(open.size()) * childOffset_) * s));
    const bool isOpen = n->Expanded() && !n->Nodes.empty();
    // Pushed after X is computed, so a node does not count towards its own indentation, and before
    // the test of its Bounds, so its children are still indented when it has none itself.
    if (isOpen) open.push_back(n.get());
    if (!n->Bounds) continue;
    const fw::Rect& B = *n->Bounds;
    if (isOpen) {
      const auto& F = n->Nodes.front()->Bounds;
      const auto& Lb = n->Nodes.back()->Bounds;
      if (!F || !Lb) continue;
      const double xl = double(fw::TruncToInt64(B.Left * s + X + 12 * s));
      // The distance from the first child's top up to the start of the line. With rows of 22
      // points at scale 1 it is 22 - (11 + 6.5) + 1 = 5.5, cut to 5, so the line begins 5 pixels
      // up in the open node's own row.
      const double a = double(fw::TruncToInt64(r * s - (F->Height * s / 2 + 13 * s / 2) + s));
      const double yTop = double(fw::TruncToInt64(F->Top * s - a));
      // Half a row above the last child's bottom, which is the child's middle; the short foot
      // drawn there points towards it.
      const double yBottom = double(fw::TruncToInt64((Lb->Top + (Lb->Height - r / 2)) * s));
      // Skipped when the line lies wholly above or below the control. One with both ends outside
      // but passing through is still drawn, as in a long list scrolled to its middle.
      if (yBottom < -s || yTop > H + s) continue;
      g.DrawLine(xl, yTop, xl, yBottom);
      g.DrawLine(xl, yBottom, xl + 5 * s, yBottom);
    } else {
      // The tick runs from 8 to 3 points left of the node's indentation. For a root that is left
      // of the control's edge, so no tick appears there.
      const double xt = double(fw::TruncToInt64(B.Left * s + X - 8 * s));
      const double yt = double(fw::TruncToInt64((B.Top + (B.Height - r / 2)) * s));
      if (yt < -s || yt > H + s) continue;
      g.DrawLine(xt, yt, xt + 5 * s, yt);
    }
  }
}
