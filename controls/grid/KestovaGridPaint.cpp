// KestovaGrid: painting. Everything inside the grid's pictures is in device
// pixels (points times the scale factor s); a length that becomes a size or
// a position is truncated toward zero.
//
//   The paint handler and the buffer
//   Rows and the row picture cache
//   Cells
//   Header
//   Cell painters
//   Helpers: colours, gradients, glyphs
//   Menus

#include "controls/grid/KestovaGrid.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/values/Text.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace {

using fw::TruncToInt64;

// 0xRRGGBB as one colour word, the transparency (0-255) in its high byte.
constexpr fw::Color rgb(uint32_t hex, uint32_t transparency = 0) {
  return fw::Color::FromWord(transparency << 24 | (hex & 0xFFFFFF));
}

const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

// A row flag as the painters read it: only a stored True is True.
bool flag(const KestovaGridRow& row, const QString& key) {
  const fw::Variant v = row.Value(key);
  return v.Kind() == fw::Variant::Kinds::Boolean && v.BooleanValue();
}

const QString kIsOdd = QStringLiteral("_isOdd");
const QString kIsSelected = QStringLiteral("_isSelected");

// "\"System\"" (the grid's default, with its quotes) names the system font.
QString fontName(const QString& name) {
  QString n = name;
  if (n.size() >= 2 && n.startsWith(QLatin1Char('"')) && n.endsWith(QLatin1Char('"'))) n = n.mid(1, n.size() - 2);
  return n;
}

void fill(fw::Graphics& g, fw::Color c) {
  g.DrawingColor(c);
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

// The check glyph: a 15 x 15 rounded black square with the check mark cut
// out as clear pixels.
const char kCheckGlyph[] =
    "iVBORw0KGgoAAAANSUhEUgAAAA8AAAAPCAMAAAAMCGV4AAAAQlBMVEUAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACO4fbyAAAAFXRSTlMAAQIDCgwPP0BdX2SOkpSYt7m6vN6S35XNAAAAUUlE"
    "QVQIW13PSxKAMAgD0Nj6oeKvVu9/VWeQKjS7tyATAOI/BNBtM4Gd2XpenBNG64T+Epf9o3jotkrxGbEq3/scoNS+Iyhrf1b6PeJ2"
    "f/PfA5bvDgkMR7nBAAAAAElFTkSuQmCC";

}  // namespace

// ---------------------------------------------------------------- The paint handler and the buffer

void KestovaGrid::onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) {
  const double s = ScaleFactor();
  auto copyBuffer = [&] {
    if (!picBuffer_) return;
    if (areas.empty()) {
      g.DrawPicture(picBuffer_, 0, 0, g.Width(), g.Height(), 0, 0, picBuffer_->Width(), picBuffer_->Height());
      return;
    }
    for (const fw::Rect& a : areas)
      g.DrawPicture(picBuffer_, a.Left, a.Top, a.Width, a.Height, a.Left * s, a.Top * s, a.Width * s, a.Height * s);
  };
  // Locked: the last buffer as it stands; nothing is composed or measured.
  if (lockUpdate_) {
    copyBuffer();
    return;
  }
  // The widths follow the control's width; row pictures of other widths go,
  // and so do those of another appearance (the system's colours, fonts).
  const std::vector<double> widths = currentColWidths_;
  currentColWidths_ = layout().columnWidths;
  if (currentColWidths_ != widths || PictureStamp() != paintedStamp_) dropRowPictures();
  paintedStamp_ = PictureStamp();

  const int64_t start = fw::System::Ticks();
  const int64_t bw = TruncToInt64(Width() * s), bh = TruncToInt64(Height() * s);
  if (bw < 1 || bh < 1) {
    picBuffer_ = nullptr;  // nothing to show at this size
  } else {
    const int w = fw::Picture::LimitSide(bw, 1), h = fw::Picture::LimitSide(bh, 1);
    if (!picBuffer_ || picBuffer_->Width() != w || picBuffer_->Height() != h) picBuffer_ = fw::New<fw::Picture>(w, h);
    Repaint();
  }
  copyBuffer();
  LastDrawTime = double(fw::System::Ticks() - start) / 60.0;

  if (editField_ && editField_->Visible()) editField_->Refresh(false);
  // The bars may change the grid's size: after the paint, never inside it.
  const QPointer<KestovaGrid> self(this);
  AfterPaint([self] {
    if (!self) return;
    self->UpdateScrollbars();
    self->UpdateRects();
  });
}

void KestovaGrid::Repaint() {
  if (!picBuffer_) return;
  allChildren_.clear();
  if (!currRows_) currRows_.emplace();
  if (currentColWidths_.size() != columns_.size()) GetColumnWidths(Width());
  // The rows are laid out again only when they or what places them changed.
  if (!(rowsLaidOut_ && layout().stacked) || !(rowLayoutKey_ == RowLayoutKey{rowHeight_, headerHeight_, Width()}))
    CalculateRowPositions();
  const int64_t maxX = GetMaxX();
  const double s = ScaleFactor();
  fw::Graphics& b = picBuffer_->Graphics();
  const double bufferWidth = picBuffer_->Width(), bufferHeight = picBuffer_->Height();

  b.PenSize(1);
  b.DrawingColor(pick(kWhite, fw::Color::FillColor(), backgroundColor_));
  b.FillRectangle(0, 0, bufferWidth, bufferHeight);

  const fw::Ref<fw::Picture> header = headerHeight_ > 0 ? DrawHeader(maxX) : nullptr;

  // The band the hit tests read; a grid made taller or shorter since the
  // last paint marks its rows here.
  const Band shown = band();
  showBand(shown);
  double y = double(TruncToInt64(double(headerHeight_) * s));
  // The drop marker over the top of the row a dragged row would go before,
  // or under the last row for a drop after it.
  const auto dropMarker = [&](double at) {
    b.PenSize(2 * s);
    b.DrawingColor(systemColors_ ? fw::Color::HighlightColor() : kBlack);
    b.DrawLine(double(scrollPositionX_), at, bufferWidth, at);
    b.PenSize(s);
    b.DrawingColor(kWhite);
    b.DrawLine(double(scrollPositionX_), at + s, bufferWidth, at + s);
    b.PenSize(1);
  };
  if (rowHeight_ > 0) {
    const int64_t first = shown.first, last = shown.last;
    markLookChanges(first, last);
    DrawRows(maxX, first, last);
    for (int64_t i = std::max<int64_t>(first, 0); i <= last; ++i) {
      const auto it = currRows_->pictures.find(i);
      const fw::Ref<fw::Picture> picture = it == currRows_->pictures.end() ? nullptr : it->second;
      if (picture) b.DrawPicture(picture, double(scrollPositionX_), y);
      if (i == rowDragPosition_) dropMarker(y);
      if (y > bufferHeight) break;
      if (picture) y += picture->Height();
      if (i + 1 == rowDragPosition_ && i + 1 == int64_t(rows_.size())) dropMarker(y);
    }
  }
  if (header && headerHeight_ >= 1) b.DrawPicture(header, double(scrollPositionX_), 0);
  if (!isEnabled()) {
    b.DrawingColor(rgb(0xFFFFFF, 100));
    b.FillRectangle(0, 0, bufferWidth, bufferHeight);
  }
  if (border_) {
    b.PenSize(1);
    b.DrawingColor(pick(kBlack, fw::Color::DarkBevelColor(), borderColor_));
    b.DrawRectangle(0, 0, bufferWidth, bufferHeight);
  }
}

// ---------------------------------------------------------------- Rows and the row picture cache

void KestovaGrid::markLookChanges(int64_t first, int64_t last) {
  if (paintedHover_ == hoverRow_ && paintedEditing_ == editingRow_) return;
  // Rows painted in the old look, wherever they are now, and the rows of
  // the band that take the new one.
  for (int64_t i : lookRows_) currRows_->stale[i] = true;
  lookRows_.clear();
  for (int64_t i = std::max<int64_t>(first, 0); i <= last && i < int64_t(rows_.size()); ++i) {
    const RowRef& row = rows_[size_t(i)];
    if ((hoverRow_ && row == hoverRow_) || (editingRow_ && row == editingRow_)) currRows_->stale[i] = true;
  }
  paintedHover_ = hoverRow_;
  paintedEditing_ = editingRow_;
}

uint64_t KestovaGrid::cellPicturesGeneration(const RowRef& row) const {
  uint64_t g = 0;
  for (const ColumnRef& column : columns_) {
    const fw::Variant value = row->Value(column->ID);
    if (value.Kind() == fw::Variant::Kinds::Picture)
      g = std::max(g, KestovaSuite::LatestGeneration(value.As<fw::Picture>()));
  }
  return g;
}

void KestovaGrid::DrawRows(int64_t rowWidth, int64_t firstRow, int64_t lastRow) {
  visibleRowTop_ = firstRow;
  visibleRowBottom_ = lastRow;
  if (!currRows_) currRows_.emplace();
  const double s = ScaleFactor();
  // The program's drawing handlers may add or remove rows and columns: the
  // walk holds its own references and reads the lists' ends after each one.
  const std::vector<double> widths = currentColWidths_;
  double top = double(headerHeight_) * s;
  // Indexes without a row are passed over: only those of rows are walked.
  const int64_t from = std::max<int64_t>(firstRow, 0);
  for (int64_t i = from; i <= lastRow && i < int64_t(rows_.size()); ++i) {
    const RowRef row = rows_[size_t(i)];
    if (!row->IsVisible) continue;
    const int64_t height = TruncToInt64(double(effectiveHeight(*row)) * s);
    const auto state = currRows_->stale.find(i);
    const uint64_t pictures = cellPicturesGeneration(row);
    const auto made = currRows_->generations.find(i);
    const bool current = state != currRows_->stale.end() && !state->second &&
                         made != currRows_->generations.end() && made->second == pictures;
    // No picture can be made of no width or no height: such a row shows
    // nothing and takes no space.
    if (current || rowWidth < 1 || height < 1) {
      // A row kept from the cache may stand elsewhere now (a scroll): its
      // controls' records follow it.
      if (current && !rectChildren_.empty()) {
        const int64_t rowTop = TruncToInt64(top / s);
        for (CellRecord& record : rectChildren_)
          if (record.r == row) record.y = rowTop;
      }
      top += double(height);
      continue;
    }
    auto picture = fw::New<fw::Picture>(fw::Picture::LimitSide(rowWidth, 1), fw::Picture::LimitSide(height, 1));
    fw::Graphics& pg = picture->Graphics();
    double left = 0;
    const bool selected = IsRowSelected(row);
    for (size_t k = 0; k < columns_.size(); ++k) {
      const ColumnRef column = columns_[k];
      const double computed = k < widths.size() ? widths[k] : 0;
      if (computed <= 0 || rowHeight_ < 1) continue;
      row->Value(kIsOdd, i % 2 == 1);
      row->Value(kIsSelected, selected);
      const double width = column->OverrideWidth() >= 0 ? double(column->OverrideWidth()) : computed;
      if (width <= 0) continue;
      const fw::Ref<fw::Picture> cell =
          DrawRowCell(row, column, TruncToInt64(width), TruncToInt64(left), TruncToInt64(top / s));
      if (!cell) continue;
      pg.DrawPicture(cell, left, 0);
      left += cell->Width();
    }
    top += double(height);
    currRows_->pictures[i] = picture;
    currRows_->generations[i] = pictures;
    // A row a handler removed or moved meanwhile leaves no picture kept for
    // its place: the change's own repaint draws what stands there now.
    currRows_->stale[i] = !(i < int64_t(rows_.size()) && rows_[size_t(i)] == row);
    if ((hoverRow_ && row == hoverRow_) || (editingRow_ && row == editingRow_)) lookRows_.insert(i);
  }
}

// ---------------------------------------------------------------- Cells

fw::Ref<fw::Picture> KestovaGrid::DrawRowCell(const RowRef& row, const ColumnRef& column, int64_t cellWidth,
                                              int64_t cellLeft, int64_t rowTop) {
  if (cellWidth < 1 || rowHeight_ < 1 || !row || !column) return nullptr;
  const double s = ScaleFactor();
  const bool selected = flag(*row, kIsSelected);
  const int64_t height = TruncToInt64(double(effectiveHeight(*row)) * s);
  auto picture = fw::New<fw::Picture>(fw::Picture::LimitSide(cellWidth, 1), fw::Picture::LimitSide(height, 1));
  fw::Graphics& g = picture->Graphics();
  fill(g, pick(kWhite, fw::Color::FillColor(), rowColor_));
  if (!DrawCellBackground(row, column, g)) DrawDefaultCellBackground(g, row, column);

  if (cellBorder_) {
    const double W = g.Width(), H = g.Height(), P = double(rowDividerLineSize_) * s;
    g.DrawingColor(pick(rgb(0x646464, 200), Darken(fw::Color::FillColor(), 50), rowDividerColor_));
    g.PenSize(P);
    g.DrawLine(0, H - P, W, H - P);
    g.DrawLine(W - P, 0, W - P, H);
    if (!columns_.empty() && column == columns_.front()) g.DrawLine(0, 0, 0, H);
  }

  const bool hasValue = row->HasKey(column->ID);
  const fw::Variant value = hasValue ? row->Value(column->ID) : fw::Variant();

  // A control shows over the cell: its place is noted here, where it is
  // known, and the control is placed after the paint (UpdateRects).
  if (fw::DesktopUIControl* control = KestovaGridCellControl::In(value)) {
    const double h = double(picture->Height()) / s;
    if (CellRecord* record = getRectDictionary(row, column)) {
      if (record->child != control) {
        // The cell shows another control now: the old one leaves it, and
        // is hidden after the paint (a focused one's FocusLost runs then).
        if (record->child) leftCells_.emplace_back(record->child);
        record->child = control;
      }
      if (record->x != cellLeft || record->y != rowTop || record->w != cellWidth || record->h != h) {
        record->x = cellLeft;
        record->y = rowTop;
        record->w = cellWidth;
        record->h = h;
      }
    } else {
      rectChildren_.push_back({row, column, control, cellLeft, rowTop, cellWidth, h});
    }
    return picture;
  }

  if (selected) {
    g.DrawingColor(pick(kWhite, KestovaColors::SystemAware::TextHighlight(), rowSelectedTextColor_));
  } else if (hoverRow_ && row == hoverRow_) {
    g.DrawingColor(pick(kBlack, KestovaColors::SystemAware::TextHighlight(), rowHoverTextColor_));
  } else {
    g.DrawingColor(pick(kBlack, KestovaColors::SystemAware::TextControl(), rowTextColor_));
  }
  g.FontName(fontName(rowTextFont_));
  g.FontSize(double(RowTextSize()) * s);
  g.Bold(rowTextBold_);
  g.Italic(rowTextItalic_);
  g.Underline(rowTextUnderline_);

  if (DrawCellText(row, column, g)) return picture;
  QString text;
  if (!FormatCellValue(g, row, column, value, text)) text = hasValue ? cellText(g, value, selected) : QString();
  // The in-place editor covers the text of the cell being edited.
  if (!IsEditingCell(row, column)) drawCellText(g, text, column);
  return picture;
}

QString KestovaGrid::cellText(fw::Graphics& g, const fw::Variant& value, bool selected) {
  using K = fw::Variant::Kinds;
  switch (value.Kind()) {
    case K::Boolean:
      DrawCheckBox(g, value.BooleanValue(), selected);
      return {};
    case K::Color:
      DrawColorBox(g, value.ColorValue(), selected);
      return {};
    case K::Date:
    case K::DateTime:
      return value.ToString();
    case K::Currency:
      return fw::Format(value.DoubleValue(), QStringLiteral("#,###,###,###,###,###,###.00"));
    case K::Double:
      return fw::Format(value.DoubleValue(), QStringLiteral("#.00"));
    case K::Int32:
    case K::Int64: {
      // Past 2^53 a Double no longer holds every integer: the digits as
      // they are.
      const int64_t n = value.IntegerValue();
      constexpr int64_t exact = int64_t(1) << 53;
      return n > -exact && n < exact ? fw::Format(double(n), QStringLiteral("#")) : QString::number(n);
    }
    case K::Nil:
      return QStringLiteral("(nil)");
    case K::Single:
      return fw::Format(value.DoubleValue(), QStringLiteral("#"));
    case K::String:
      return value.ToString();
    case K::Picture:
      DrawPicture(g, value.As<fw::Picture>());
      return {};
    default:
      return {};
  }
}

void KestovaGrid::drawCellText(fw::Graphics& g, const QString& text, const ColumnRef& column) {
  if (text.isEmpty()) return;
  const double s = ScaleFactor(), W = g.Width(), H = g.Height();
  const double width = std::min(g.TextWidth(text), W - 10 * s);
  if (!(width > 0)) return;
  const double line = g.TextHeight();
  const double block = wrapCellText_ ? g.TextHeight(text, width) : line;
  const double ascent = g.FontAscent();
  const double baseline = (H - block) / 2 + ascent - (line - ascent) / 2;
  double left = 0;
  switch (column->Alignment()) {
    case 0: left = 5 * s; break;
    case 1: left = W / 2 - width / 2; break;
    case 2: left = W - 5 * s - width; break;
    default: break;
  }
  g.DrawText(text, left, baseline, width, !wrapCellText_);
}

void KestovaGrid::DrawCheckBox(fw::Graphics& g, bool value, bool selected) {
  const double s = ScaleFactor();
  g.PenSize(2 * s);
  if (!checkGlyph_) checkGlyph_ = fw::Picture::FromData(QByteArray::fromBase64(QByteArray(kCheckGlyph)));
  // 22 pixels at every scale factor.
  auto box = fw::New<fw::Picture>(22, 22, 32);
  const fw::Ref<fw::Picture> mask = box->Mask();
  const fw::Color colour = customColors_ ? (selected ? rowSelectedTextColor_ : rowTextColor_) : selected ? kWhite : kBlack;
  fill(box->Graphics(), colour);
  fw::Graphics& m = mask->Graphics();
  fill(m, kWhite);
  if (value) {
    if (checkGlyph_) m.DrawPicture(checkGlyph_, 0, 0, 22, 22, 0, 0, checkGlyph_->Width(), checkGlyph_->Height());
  } else {
    // The empty box: the glyph's rounded square as an outline.
    m.DrawingColor(kBlack);
    m.PenSize(2);
    m.DrawRoundRectangle(0, 0, 22, 22, 6, 6);
  }
  g.DrawPicture(box, double(TruncToInt64(g.Width() / 2 - 11)), double(TruncToInt64(g.Height() / 2 - 11)));
}

void KestovaGrid::DrawColorBox(fw::Graphics& g, fw::Color colour, bool selected) {
  const double s = ScaleFactor();
  const double x = 2 * s, y = 2 * s, w = g.Width() - 4 * s, h = g.Height() - 4 * s;
  g.PenSize(s);
  g.DrawingColor(colour);
  g.FillRectangle(x, y, w, h);
  g.DrawingColor(customColors_ ? (selected ? rowSelectedTextColor_ : rowTextColor_) : selected ? kWhite : kBlack);
  g.DrawRectangle(x, y, w, h);
}

void KestovaGrid::DrawPicture(fw::Graphics& g, const fw::Ref<fw::Picture>& picture) const {
  if (!picture) return;
  const double s = ScaleFactor();
  g.DrawPicture(picture, 2 * s, 2 * s, g.Width() - 4 * s, g.Height() - 4 * s, 0, 0, picture->Width(),
                picture->Height());
}

// ---------------------------------------------------------------- Header

fw::Ref<fw::Picture> KestovaGrid::DrawHeader(int64_t width) {
  const double s = ScaleFactor();
  const int64_t headerHeight = TruncToInt64(double(headerHeight_) * s);
  if (width < 1 || headerHeight < 1) return nullptr;
  if (!pIconSortDown_ || !pIconSortUp_) buildSortIcons();  // a grid painted before it opened
  auto header = fw::New<fw::Picture>(fw::Picture::LimitSide(width, 1), fw::Picture::LimitSide(headerHeight, 1));
  fw::Graphics& hg = header->Graphics();
  const double divisor = s <= 1 ? 3 : 1;
  const std::vector<double> widths = currentColWidths_;
  double x = 0;
  for (size_t k = 0; k < columns_.size(); ++k) {
    const ColumnRef column = columns_[k];
    int64_t w = k < widths.size() ? TruncToInt64(widths[k]) : 0;
    if (column->OverrideWidth() >= 0) w = column->OverrideWidth();
    if (w <= 0) continue;
    auto cell = fw::New<fw::Picture>(fw::Picture::LimitSide(w, 1), fw::Picture::LimitSide(headerHeight, 1));
    fw::Graphics& g = cell->Graphics();
    const double W = g.Width(), H = g.Height();
    const bool hovered = hoverCol_ && column == hoverCol_;

    if (!DrawHeaderBackground(column, g)) {
      const fw::Color c = hovered ? pick(rgb(0xC8C8C8), Lighten(fw::Color::FillColor(), 50), headerHoverColor_)
                                  : pick(rgb(0x4078D0), fw::Color::FillColor(), headerColor_);
      if (gradientFills_) DrawGradient(g, Darken(c, 25), Lighten(c, 25), true);
      else fill(g, c);
      if (headerBorder_) {
        const double p = double(headerDividerLineSize_) * s;
        g.DrawingColor(pick(rgb(0x646464), Darken(fw::Color::FillColor(), 50), headerDividerColor_));
        g.PenSize(p);
        g.DrawLine(0, H - p, W, H - p);
        if (k + 1 < columns_.size()) g.DrawLine(W - p, 0, W - p, H);
      }
    }

    if (!DrawHeaderText(column, g)) {
      g.DrawingColor(hovered ? pick(kBlack, fw::Color::TextColor(), headerHoverTextColor_)
                             : pick(kBlack, fw::Color::TextColor(), headerTextColor_));
      g.FontName(fontName(headerTextFont_));
      g.FontSize(double(headerTextSize_), s);  // the stored size: 0 is the platform's own, at the scale
      g.Bold(headerTextBold_);
      g.Italic(headerTextItalic_);
      g.Underline(headerTextUnderline_);

      const SortDirections direction = column->SortDirection();
      const fw::Ref<fw::Picture>& shape = direction == SortDirections::Ascending    ? pIconSortDown_
                                          : direction == SortDirections::Descending ? pIconSortUp_
                                                                                    : fw::Ref<fw::Picture>();
      fw::Ref<fw::Picture> mark;
      if (column->CanSort() && shape) {
        const fw::Color colour = hovered ? pick(kBlack, fw::Color::TextColor(), sortIconHoverColor_)
                                         : pick(kWhite, fw::Color::TextColor(), sortIconColor_);
        mark = KestovaPictureOps::Tint(shape, colour);
      }
      const QString& title = column->Title();
      const double tw = double(TruncToInt64(std::min(g.TextWidth(title), W) + 1));
      const double th = double(TruncToInt64(g.TextHeight(title, 9999)));
      const double ty = double(TruncToInt64(H / 2 - th / 2 + g.FontAscent()));
      const double mw = mark ? double(TruncToInt64(mark->Width() / divisor)) : 0;
      const double mh = mark ? double(TruncToInt64(mark->Height() / divisor)) : 0;
      double tx = 0, mx = 0;
      switch (column->Alignment()) {
        case 0:
          tx = double(TruncToInt64(5 * s));
          mx = double(TruncToInt64(W - 5 * s - mw));
          break;
        case 1:
          tx = double(TruncToInt64(W / 2 - tw / 2));
          mx = double(TruncToInt64(tx + tw + 2 * s));
          break;
        case 2:
          tx = double(TruncToInt64(W - 5 * s - tw));
          mx = double(TruncToInt64(5 * s));
          break;
        default:
          break;
      }
      g.DrawText(title, tx, ty, tw, true);
      if (mark)
        g.DrawPicture(mark, mx, double(TruncToInt64(H / 2 - mh / 2)), mw, mh, 0, 0, mark->Width(), mark->Height());
    }
    hg.DrawPicture(cell, x, 0);
    x += double(w);
  }
  return header;
}

// ---------------------------------------------------------------- Cell painters

void KestovaGrid::DrawDefaultCellBackground(fw::Graphics& g, const RowRef& row, const ColumnRef&) {
  const bool odd = row && flag(*row, kIsOdd);
  const bool selected = row && flag(*row, kIsSelected);
  const bool hovered = row && ((hoverRow_ && row == hoverRow_) || (editingRow_ && row == editingRow_));
  auto paint = [&](fw::Color c, bool gradient) {
    if (gradient) DrawGradient(g, Darken(c, 20), Lighten(c, 20), true);
    else fill(g, c);
  };
  if (hovered)
    paint(pick(rgb(0xC8DCFF), Lighten(fw::Color::HighlightColor(), 50), rowHoverColor_), gradientFills_);
  else if (odd)
    paint(pick(rgb(0xF0F0F0), Lighten(fw::Color::FillColor(), 10), rowColorOdd_), false);
  else
    paint(pick(kWhite, fw::Color::FillColor(), rowColor_), false);
  if (selected) paint(pick(rgb(0x0057A0), fw::Color::HighlightColor(), rowSelectedColor_), gradientFills_);
}

void KestovaGrid::DrawCellMenu(fw::Graphics& g, const RowRef& row, const ColumnRef& column) {
  const double W = g.Width(), H = g.Height();
  if (W <= 0 || H <= 0) return;
  const fw::Ref<fw::Picture> arrows = drawMenuIcon(!IsRowSelected(row));
  DrawDefaultCellBackground(g, row, column);
  const double s = ScaleFactor();
  const double size = double(TruncToInt64(10 * s));
  const double x = double(TruncToInt64(W - size - 2 * s)), y = double(TruncToInt64(H / 2 - size / 2));
  g.DrawPicture(arrows, x, y, size, size, 0, 0, arrows->Width(), arrows->Height());
}

int64_t KestovaGrid::progressValue(const KestovaGridRow& row, const ColumnRef& column) {
  using K = fw::Variant::Kinds;
  const fw::Variant v = row.Lookup(column ? column->ID : QString(), 0);
  switch (v.Kind()) {
    case K::Int32:
    case K::Int64:
      return v.IntegerValue();
    case K::Single:
    case K::Double:
    case K::Currency:
      return TruncToInt64(v.DoubleValue());  // a fraction is cut; NaN counts 0
    default:
      return -1;
  }
}

void KestovaGrid::DrawCellProgress(fw::Graphics& g, const RowRef& row, const ColumnRef& column) {
  const int64_t value = row ? progressValue(*row, column) : -1;
  if (g.Width() <= 0 || g.Height() <= 0) return;
  if (systemColors_) {
    DrawCellProgress_Win(g, row, column, value);
    return;
  }
  drawProgress(g, row, column, value, BarLook::Plain);
}

void KestovaGrid::DrawCellProgress_Win(fw::Graphics& g, const RowRef& row, const ColumnRef& column, int64_t value) {
  if (g.Width() < 1 || g.Height() < 1) return;
  fill(g, fw::Color::FillColor());
  drawProgress(g, row, column, value, BarLook::Win);
}

void KestovaGrid::DrawCellProgress_Mac(fw::Graphics& g, const RowRef& row, const ColumnRef& column, int64_t value) {
  if (g.Width() < 1 || g.Height() < 1) return;
  fill(g, fw::Color::FillColor());
  drawProgress(g, row, column, value, BarLook::Mac);
}

void KestovaGrid::drawProgress(fw::Graphics& g, const RowRef& row, const ColumnRef& column, int64_t value,
                               BarLook look) {
  const double s = ScaleFactor();
  const int64_t W = TruncToInt64(g.Width()), H = TruncToInt64(g.Height());
  if (W < 1 || H < 1) return;
  auto bar = fw::New<fw::Picture>(fw::Picture::LimitSide(W, 1), fw::Picture::LimitSide(H, 1));
  fw::Graphics& bg = bar->Graphics();
  DrawDefaultCellBackground(g, row, column);
  DrawDefaultCellBackground(bg, row, column);
  const fw::Color valueColour = look == BarLook::Win   ? rgb(0x04B026)
                                : look == BarLook::Mac ? rgb(0x3569DF)
                                : IsRowSelected(row)   ? rgb(0xE2B450)
                                                       : rgb(0x50B4E2);
  if (value < 0) return;

  const double x = double(TruncToInt64(2 * s)), w = double(TruncToInt64(double(W) - 4 * s));
  double y = 0, h = 0, arc = 0;
  if (look == BarLook::Plain) {
    y = double(H / 4);
    h = double(H / 2);
    arc = double(H / 2);
  } else {
    const double barHeight = double(TruncToInt64((look == BarLook::Win ? 25 : 10) * s));
    y = double(TruncToInt64(double(H) / 2 - barHeight / 2));
    h = barHeight;
    arc = look == BarLook::Mac ? double(TruncToInt64(barHeight / 2)) : 0;
  }
  // Past the track the mask cuts the fill; past the cell nothing shows, so
  // the 64-bit values stop there.
  const double filled =
      std::clamp<double>(double(TruncToInt64(w / 100 * double(value))), 0, double(W) * 2 + 16);

  if (look == BarLook::Mac) {
    bg.DrawingColor(fw::Color::DarkTingeColor());
    bg.FillRoundRectangle(x, y, w, h, arc, arc);
  }
  bg.DrawingColor(valueColour);
  if (look == BarLook::Win) bg.FillRectangle(x, y, filled, h);
  else bg.FillRoundRectangle(x, y, filled, h, arc, arc);
  bg.PenSize(s);
  switch (look) {
    case BarLook::Plain:
      bg.DrawingColor(rgb(0x000000, 175));
      bg.DrawRoundRectangle(x, y, w, h, arc, arc);
      break;
    case BarLook::Win:
      bg.DrawingColor(fw::Color::DarkBevelColor());
      bg.DrawRectangle(x, y, w, h);
      break;
    case BarLook::Mac:
      bg.DrawingColor(rgb(0x369DC1));
      bg.DrawRoundRectangle(x, y, filled, h, arc, arc);
      break;
  }

  // Only the track's shape of the bar stays.
  auto mask = fw::New<fw::Picture>(fw::Picture::LimitSide(W, 1), fw::Picture::LimitSide(H, 1));
  fw::Graphics& m = mask->Graphics();
  fill(m, kWhite);
  m.DrawingColor(kBlack);
  if (look == BarLook::Win) m.FillRectangle(x, y, w, h);
  else m.FillRoundRectangle(x, y, w, h, arc, arc);
  bar->ApplyMask(mask);
  g.DrawPicture(bar, 0, 0);
}

// ---------------------------------------------------------------- Helpers: colours, gradients, glyphs

void KestovaGrid::DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical);
}

fw::Color KestovaGrid::Darken(fw::Color colour, int64_t amount) {
  return KestovaPictureOps::Darken(colour, amount, KestovaPictureOps::ShiftAlpha::Keep);
}

fw::Color KestovaGrid::Lighten(fw::Color colour, int64_t amount) {
  return KestovaPictureOps::Lighten(colour, amount, KestovaPictureOps::ShiftAlpha::Keep);
}

void KestovaGrid::DrawTriangleH(fw::Graphics& g, bool up) {
  const double w = double(TruncToInt64(g.Width())), h = double(TruncToInt64(g.Height()));
  const double mid = double(TruncToInt64(g.Width() / 2));
  if (up) g.DrawPolygon({{mid, 0}, {w, h}, {0, h}});
  else g.DrawPolygon({{0, 0}, {w, 0}, {mid, h}});
}

fw::Ref<fw::Picture> KestovaGrid::drawMenuIcon(bool black) {
  // Two triangles 11 pixels wide at the base (columns 2-12), centred on
  // column 7: pointing up in rows 0-5, down in rows 9-14.
  auto icon = fw::New<fw::Picture>(15, 15);
  fw::Graphics& g = icon->Graphics();
  g.AntiAliased(true);
  g.DrawingColor(black ? kBlack : kWhite);
  g.FillPolygon({{7.5, 0}, {13, 6}, {2, 6}});
  g.FillPolygon({{2, 9}, {13, 9}, {7.5, 15}});
  return icon;
}

// ---------------------------------------------------------------- Menus

fw::Ref<fw::DesktopMenuItem> KestovaGrid::ShowMenu(const fw::Ref<fw::DesktopMenuItem>& menu, const RowRef& row,
                                                   const ColumnRef& column) {
  // Checked before anything is shown.
  if (!menu) fw::ThrowNilObject("DesktopMenuItem");
  if (!row) fw::ThrowNilObject("KestovaGridRow");
  // The place is the window's plus the grid's: a grid in no window has none.
  if (!Window()) fw::ThrowNilObject("DesktopWindow");
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  const double s = ScaleFactor();
  const int64_t x = TruncToInt64(double(origin.x()) + double(GetColumnLeft(column)) / s);
  const int64_t rowHeight = row->Height == -1 ? rowHeight_ : row->Height;
  const int64_t y = int64_t(origin.y()) + GetRowTop(row) + rowHeight - scrollPositionY_;
  // Nil, as for a dismissed menu, when the grid went with its window while
  // the menu was up: the caller's handler then acts on nothing, and the
  // grid's raise that ran it returns at once.
  const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUpOver(this, fw::ClampToInt(x), fw::ClampToInt(y));
  if (fw::Closed(this)) return nullptr;
  return chosen;
}
