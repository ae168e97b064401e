// KestovaListbox: the header. Its model (captions, alignments, style
// dictionaries, menus and sortable flags, one list each, by column), its
// drawing (one picture per column at device resolution) and the pointer on
// it (hover, resize, menus, sorting), with the list's sorting members.
//
// A column's header style dictionary holds "background", "backgroundHover",
// "text", "textHover", "bold", "italic" and "underline"; a key that is
// present overrides the general default, so a stored False differs from an
// absent key.
//
// Sections:
//   1. Header model
//   2. Captions, heading and the initial value
//   3. Header font
//   4. Header drawing
//   5. Hover and resize
//   6. Press, release, menus and sorting
//   7. Drops on the header
//   8. Sorting members

#include "controls/listbox/KestovaListbox.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Waiting.h"

#include <cmath>

using fw::Color;
using fw::Ref;
using fw::Variant;

namespace {
const char* const kBackground = "background";
const char* const kBackgroundHover = "backgroundHover";
const char* const kText = "text";
const char* const kTextHover = "textHover";
const char* const kBold = "bold";
const char* const kItalic = "italic";
const char* const kUnderline = "underline";

constexpr double kResizeZone = 5;  // points at a column's right edge
constexpr double kMenuZone = 24;   // points of a column's header that open its menu

// The header's lists grow to a column only within what the body can hold,
// and the one caption more that the header keeps: a column past that never
// shows, and growing a list to it could ask for billions of entries. Such a
// column is ignored, as a negative one is.
bool storable(int column) { return column >= 0 && column <= fw::DesktopListBox::kMaxColumns; }
}  // namespace

// ---------------------------------------------------------------------------
// 1. Header model
// ---------------------------------------------------------------------------

Variant KestovaListbox::headerStyle(int column, const char* key) const {
  if (column > int(headersProperties_.size()) - 1) return Variant();
  if (column < 0)
    throw fw::OutOfBoundsException(QStringLiteral("Header column %1 is out of bounds").arg(column));
  const Ref<fw::Dictionary>& style = headersProperties_[size_t(column)];
  return style->HasKey(key) ? style->Value(key) : Variant();
}

bool KestovaListbox::headerStyleSet(int column, const char* key) const {
  if (column > int(headersProperties_.size()) - 1) return false;
  if (column < 0)
    throw fw::OutOfBoundsException(QStringLiteral("Header column %1 is out of bounds").arg(column));
  return headersProperties_[size_t(column)]->HasKey(key);
}

void KestovaListbox::setHeaderStyle(int column, const char* key, const Variant& value) {
  if (!storable(column)) return;
  while (int(headersProperties_.size()) <= column)
    headersProperties_.push_back(fw::New<fw::Dictionary>());
  const Ref<fw::Dictionary>& style = headersProperties_[size_t(column)];
  if (style->HasKey(key)) {
    const Variant old = style->Value(key);
    if (old.Type() == value.Type() && old == value) return;  // unchanged
  }
  style->Value(key, value);
  repaintHeader();
}

void KestovaListbox::clearHeaderStyle(int column, const char* key) {
  if (!storable(column)) return;
  while (int(headersProperties_.size()) <= column)
    headersProperties_.push_back(fw::New<fw::Dictionary>());
  const Ref<fw::Dictionary>& style = headersProperties_[size_t(column)];
  if (!style->HasKey(key)) return;
  style->Remove(key);
  repaintHeader();
}

#define KESTOVA_HEADER_COLOR(Name, key)                                                       \
  Color KestovaListbox::Name##At(int column) const {                                          \
    const Variant v = headerStyle(column, key);                                               \
    return v.IsNil() ? Color::RGB(0, 0, 0) : v.ColorValue();                                  \
  }                                                                                           \
  void KestovaListbox::Name##At(int column, Color color) { setHeaderStyle(column, key, color); } \
  bool KestovaListbox::Name##SetAt(int column) const { return headerStyleSet(column, key); }  \
  void KestovaListbox::Name##ClearAt(int column) { clearHeaderStyle(column, key); }
KESTOVA_HEADER_COLOR(HeaderBackgroundColor, kBackground)
KESTOVA_HEADER_COLOR(HeaderBackgroundColorHover, kBackgroundHover)
KESTOVA_HEADER_COLOR(HeaderTextColor, kText)
KESTOVA_HEADER_COLOR(HeaderTextColorHover, kTextHover)
#undef KESTOVA_HEADER_COLOR

#define KESTOVA_HEADER_FLAG(Name, key)                                                        \
  bool KestovaListbox::Name##At(int column) const {                                           \
    return headerStyle(column, key).BooleanValue();                                           \
  }                                                                                           \
  void KestovaListbox::Name##At(int column, bool on) { setHeaderStyle(column, key, on); }     \
  bool KestovaListbox::Name##SetAt(int column) const { return headerStyleSet(column, key); }
KESTOVA_HEADER_FLAG(HeaderBold, kBold)
KESTOVA_HEADER_FLAG(HeaderItalic, kItalic)
KESTOVA_HEADER_FLAG(HeaderUnderline, kUnderline)
#undef KESTOVA_HEADER_FLAG

KestovaListbox::Alignments KestovaListbox::HeaderAlignmentAt(int column) const {
  if (!fw::InList(headersAlign_, column)) return Alignments::Default;
  return headersAlign_[size_t(column)];
}

void KestovaListbox::HeaderAlignmentAt(int column, Alignments alignment) {
  if (!storable(column)) return;
  if (column < int(headersAlign_.size()) && headersAlign_[size_t(column)] == alignment) return;
  while (int(headersAlign_.size()) <= column) headersAlign_.push_back(Alignments::Default);
  headersAlign_[size_t(column)] = alignment;
  repaintHeader();
}

Ref<fw::DesktopMenuItem> KestovaListbox::HeaderMenu(int column) const {
  return fw::ElementOrNil(headerMenus_, column);
}

void KestovaListbox::HeaderMenu(int column, Ref<fw::DesktopMenuItem> menu) {
  if (!storable(column)) return;
  while (int(headerMenus_.size()) < column) headerMenus_.push_back(nullptr);
  if (column < int(headerMenus_.size())) headerMenus_[size_t(column)] = std::move(menu);
  else headerMenus_.push_back(std::move(menu));
  // The indicator follows at the next header paint.
}

bool KestovaListbox::ColumnSortable(int column) const {
  if (column < 0) return false;
  if (column >= int(headersSort_.size())) return true;
  return headersSort_[size_t(column)];
}

void KestovaListbox::ColumnSortable(int column, bool on) {
  if (!storable(column)) return;
  while (int(headersSort_.size()) <= column) headersSort_.push_back(false);
  headersSort_[size_t(column)] = on;
}

void KestovaListbox::fillHeaderSort() {
  headersSort_.assign(size_t(body().ColumnCount()) + 1, true);
}

// ---------------------------------------------------------------------------
// 2. Captions, heading and the initial value
// ---------------------------------------------------------------------------

QString KestovaListbox::Heading(int column) const {
  if (column < 0 || column >= headersArray_.size()) return QString();
  return headersArray_[column];
}

void KestovaListbox::Heading(int column, const QString& caption) {
  if (!storable(column)) return;
  if (column < headersArray_.size() && headersArray_[column] == caption) return;
  while (headersArray_.size() <= column) headersArray_.push_back(QString());
  headersArray_[column] = caption;
  if (!lockUpdate_) repaintHeader();
}

QString KestovaListbox::headers() const {
  return headersArray_.join(QLatin1Char('\t'));
}

void KestovaListbox::headers(const QString& line) {
  if (line.isEmpty()) {
    headersArray_.clear();
    headersProperties_.clear();
  } else {
    headersArray_ = line.split(QLatin1Char('\t'));
    // Styles of the columns stay where they are; each caption brings a new,
    // empty dictionary at the end.
    for (qsizetype i = 0; i < headersArray_.size(); ++i)
      headersProperties_.push_back(fw::New<fw::Dictionary>());
  }
  fillHeaderSort();
}

namespace {
// The lines of a text, at CR LF, CR or LF; an empty text has none.
QStringList linesOf(const QString& text) {
  if (text.isEmpty()) return {};
  QString normal = text;
  normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return normal.split(QLatin1Char('\n'));
}
}  // namespace

QString KestovaListbox::InitialValue() const { return body().InitialValue(); }

void KestovaListbox::InitialValue(const QString& text) {
  if (!hasHeading_) {
    body().InitialValue(text);
    return;
  }
  QStringList lines = linesOf(text);
  if (lines.isEmpty()) return;
  headers(lines.takeFirst());
  body().InitialValue(lines.join(QLatin1Char('\n')));
  repaintHeader();
}

void KestovaListbox::HasHeading(bool on) {
  if (on && !hasHeading_) {
    // The body's first line becomes the captions and leaves the body.
    QStringList lines = linesOf(body().InitialValue());
    if (!lines.isEmpty()) {
      headers(lines.takeFirst());
      body().InitialValue(lines.join(QLatin1Char('\n')));
    }
  }
  setProperty(hasHeading_, on, KestovaSuite::Dirty::Layout);
  updatePositions();
}

// ---------------------------------------------------------------------------
// 3. Header font
// ---------------------------------------------------------------------------

void KestovaListbox::BoldHeader(bool on) {
  if (setProperty(boldHeader_, on)) repaintHeader();
}

void KestovaListbox::ItalicHeader(bool on) {
  if (setProperty(italicHeader_, on)) repaintHeader();
}

void KestovaListbox::UnderlineHeader(bool on) {
  if (setProperty(underlineHeader_, on)) repaintHeader();
}

void KestovaListbox::TextFontHeader(const QString& name) {
  if (setProperty(textFontHeader_, name)) repaintHeader();
}

void KestovaListbox::TextSizeHeader(int64_t size) {
  if (setProperty(textSizeHeader_, size)) repaintHeader();
}

void KestovaListbox::TextUnitHeader(fw::Graphics::FontUnits unit) {
  if (setProperty(textUnitHeader_, unit)) repaintHeader();
}

// ---------------------------------------------------------------------------
// 4. Header drawing
// ---------------------------------------------------------------------------

std::vector<fw::Rect> KestovaListbox::HeaderBounds() const {
  std::vector<fw::Rect> bounds;
  for (const HeaderCell& cell : headerLayout().cells) bounds.push_back(cell.bounds);
  return bounds;
}

const fw::Rect* KestovaListbox::headerBoundsOf(int column) const {
  for (const HeaderCell& cell : headerLayout().cells)
    if (cell.column == column) return &cell.bounds;
  return nullptr;
}

double KestovaListbox::getHeaderLeft(int column) const {
  const fw::DesktopListBox& lb = body();
  if (column < 0 || column >= lb.ColumnCount()) return 0;
  double left = 0;
  for (int i = 0; i < column; ++i) left += lb.ColumnAttributesAt(i)->WidthActual();
  return left;
}

KestovaListbox::HeaderKey KestovaListbox::headerKey(double scale) const {
  const fw::DesktopListBox& lb = body();
  HeaderKey key;
  key.scale = scale > 0 ? scale : header().ScaleFactor();
  key.width = header().Width();
  key.height = headerHeight_;
  key.verticalScroll = vScrollVisible();
  for (int c = 0; c < lb.ColumnCount(); ++c) {
    const Ref<fw::DesktopListBoxColumn> col = lb.ColumnAttributesAt(c);
    key.columnWidths.push_back(col ? col->WidthActual() : -1);
  }
  return key;
}

const KestovaListbox::HeaderLayout& KestovaListbox::headerLayout(double scale) const {
  // The columns and the scroll bar belong to the body, which changes them
  // without telling the list: the key is read afresh (a few numbers per
  // column) and the layout recomputed only when it differs.
  HeaderKey key = headerKey(scale);
  if (!(key == headerKey_)) {
    headerLayout_ = computeHeaderLayout(key);
    headerKey_ = std::move(key);
  }
  return headerLayout_;
}

KestovaListbox::HeaderLayout KestovaListbox::computeHeaderLayout(const HeaderKey& key) const {
  // Pictures at the device resolution of the surface, drawn back into
  // points, so they reach the screen pixel for pixel.
  HeaderLayout layout;
  const double SF = key.scale > 0 ? key.scale : 1;
  layout.scale = SF;
  const int n = int(key.columnWidths.size());
  int x = 0;
  for (int c = 0; c < n; ++c) {
    if (key.columnWidths[size_t(c)] < 0) continue;  // no such column
    double w = key.columnWidths[size_t(c)];
    if (c == n - 1) {
      // Over the vertical scroll bar the last header reaches the right edge.
      if (key.verticalScroll) w = key.width - getHeaderLeft(c);
    } else if (c == 0) {
      w += 1;
    }
    if (w <= 0) continue;
    // Truncated saturating: a header height (or column width) may be any
    // Integer, and a cell past a picture's size is painted in part.
    const int W = fw::TruncToInt(w * SF), H = fw::TruncToInt(key.height * SF);
    if (W < 1 || H < 1) continue;  // less than a pixel: nothing to draw
    const fw::Rect r(x, 0, W / SF, H / SF);
    layout.cells.push_back(HeaderCell{c, r, W, H});
    x = fw::TruncToInt(x + r.Width);
  }
  return layout;
}

void KestovaListbox::cnvHeaderPaint(fw::Graphics& g) {
  // At the scale of the surface painted on (the screen's, or a picture's).
  // A copy: a drawing handler may add or remove columns, which lays the
  // header out again.
  const HeaderLayout layout = headerLayout(g.ScaleX());
  for (const HeaderCell& cell : layout.cells) {
    if (cell.column >= body().ColumnCount()) break;
    const KestovaSuite::PictureArea part = headerCellPart(cell, layout.scale);
    if (part.IsEmpty()) continue;
    const Ref<fw::Picture> p = drawHeader(cell, layout.scale, part);
    const fw::Rect& r = cell.bounds;
    const double SF = layout.scale;
    g.DrawPicture(p, r.Left + part.x / SF, r.Top + part.y / SF, part.width / SF, part.height / SF, 0, 0,
                  p->Width(), p->Height());
  }
}

KestovaSuite::PictureArea KestovaListbox::headerCellPart(const HeaderCell& cell, double SF) const {
  const int W = cell.pixelWidth, H = cell.pixelHeight;
  if (W <= fw::Picture::kMaxSide && H <= fw::Picture::kMaxSide) return {0, 0, W, H, SF};
  // A cell larger than a picture: the part of it in the header's view, cut
  // to a picture's limit.
  const fw::DesktopCanvas* header = cnvHeader();
  if (!header) return {};
  const KestovaSuite::PictureArea view = KestovaSuite::PictureAreaOf(*header);
  // The view at the painted scale, outward to whole pixels.
  const double k = SF / view.scale;
  const int x0 = int(std::floor(view.x * k)), y0 = int(std::floor(view.y * k));
  const KestovaSuite::PictureArea scaled{x0, y0, int(std::ceil((view.x + view.width) * k)) - x0,
                                         int(std::ceil((view.y + view.height) * k)) - y0, SF};
  return scaled.PartOf(cell.bounds.Left * SF, cell.bounds.Top * SF, W, H);
}

Ref<fw::Picture> KestovaListbox::drawHeader(const HeaderCell& cell, double SF,
                                                     const KestovaSuite::PictureArea& part) {
  const fw::DesktopListBox& lb = body();
  const int c = cell.column;
  const int n = lb.ColumnCount();
  const Ref<fw::Picture> chevron =
      c == lb.SortingColumn() ? ChevronPicture(lb.ColumnSortDirectionAt(c), Color::FillColor(), SF)
                              : nullptr;
  const int W = cell.pixelWidth, H = cell.pixelHeight;
  auto picture = part.NewPicture();
  fw::Graphics& g = picture->Graphics();
  double R = W;

  // Background, then the hover fill of a sortable column.
  if (!onHeaderBackgroundPaint(g, c)) {
    g.DrawingColor(HeaderBackgroundColorSetAt(c) ? HeaderBackgroundColorAt(c) : Color::FillColor());
    g.FillRectangle(0, 0, W, H);
    if (overHeader_ && c == hoverColumn_ && Enabled() && ColumnSortable(c)) {
      if (HeaderBackgroundColorHoverSetAt(c)) g.DrawingColor(HeaderBackgroundColorHoverAt(c));
      else if (HoverEffect != HoverEffects::None) g.DrawingColor(Color::HighlightColor());
      g.FillRectangle(0, 0, W, H);
    }
  }
  if (c >= lb.ColumnCount()) return picture;  // a handler removed the column

  // The bottom line and the separator.
  g.DrawingColor(Color::DarkBevelColor());
  g.DrawLine(0, H - 1, W, H - 1);
  if (c < n - 1) g.DrawLine(W - 1, 0, W - 1, H);

  // Chevron and menu indicator at the right.
  const Ref<fw::DesktopMenuItem> menu = HeaderMenu(c);
  if (chevron) {
    const double left = W - (menu ? 38 : 12) * SF;
    g.DrawPicture(chevron, left, H / 2.0 - 4 * SF, 8 * SF, 8 * SF, 0, 0, chevron->Width(),
                  chevron->Height());
    R = left - 4 * SF;
  }
  if (menu) {
    g.DrawingColor(Color::DarkBevelColor());
    g.DrawLine(W - kMenuZone * SF, 1, W - kMenuZone * SF, H - 2);
    const Ref<fw::Picture> arrow =
        DisclosurePicture(true, HeaderTextColorSetAt(c) ? HeaderTextColorAt(c) : Color::FillColor(), SF);
    if (arrow)
      g.DrawPicture(arrow, W - 15 * SF, H / 2.0 - 4 * SF, 8 * SF, 8 * SF, 0, 0, arrow->Width(),
                    arrow->Height());
  }

  // Caption.
  const bool hovered = overHeader_ && c == hoverColumn_ && Enabled();
  if (hovered && HeaderTextColorHoverSetAt(c)) g.DrawingColor(HeaderTextColorHoverAt(c));
  else if (HeaderTextColorSetAt(c)) g.DrawingColor(HeaderTextColorAt(c));
  else g.DrawingColor(KestovaColors::SystemAware::TextControl());
  if (c < 0 || c >= headersArray_.size() || headersArray_[c].isEmpty()) return picture;
  const QString caption = headersArray_[c];
  g.FontName(textFontHeader_);
  g.FontUnit(textUnitHeader_);
  g.FontSize(double(textSizeHeader_ <= 0 ? 12 : textSizeHeader_) * SF);
  g.Bold(HeaderBoldSetAt(c) ? HeaderBoldAt(c) : boldHeader_);
  g.Italic(HeaderItalicSetAt(c) ? HeaderItalicAt(c) : italicHeader_);
  g.Underline(HeaderUnderlineSetAt(c) ? HeaderUnderlineAt(c) : underlineHeader_);
  Alignments alignment = lb.ColumnAlignmentAt(c);
  if (c < int(headersAlign_.size())) alignment = headersAlign_[size_t(c)];
  const double tw = g.TextWidth(caption);
  const double th = g.TextHeight(caption, tw);
  const double y = H / 2.0 - th / 2 + g.FontAscent();
  const double offset = lb.ColumnAlignmentOffsetAt(c) * SF;
  double x;
  switch (alignment) {
    case Alignments::Default:
    case Alignments::Left: x = 4 * SF + offset; break;
    case Alignments::Center: x = R / 2 - tw / 2 + offset; break;
    case Alignments::Right:
    case Alignments::Decimal: x = std::max(R - tw, 4 * SF) - offset - 4 * SF; break;
    default: x = 0; break;
  }
  if (!onHeaderContentPaint(g, c)) g.DrawText(caption, x, y, std::min(tw, R), true);
  return picture;
}

// ---------------------------------------------------------------------------
// 5. Hover and resize
// ---------------------------------------------------------------------------

void KestovaListbox::cnvHeaderMouseEnter() {
  overHeader_ = true;
  repaintHeader();
}

bool KestovaListbox::trackHeaderColumn(double x) {
  const int column = body().ColumnFromXY(x, 1);
  const bool hoverMoved = column != hoverColumn_;
  // The handlers may ask their user, and the window may close meanwhile.
  if (hoverMoved) {
    if (hoverColumn_ >= 0) {
      onHeaderMouseExit(hoverColumn_);
      if (fw::Closed(this)) return hoverMoved;
    }
    hoverColumn_ = column;
  }
  if (hoverColumn_ >= 0) onHeaderMouseEnter(hoverColumn_);
  return hoverMoved;
}

void KestovaListbox::cnvHeaderMouseMove(double x, double) {
  if (mouseDown_) {
    // Drags track nothing; a move during a press is the held pointer
    // coming back over the header. It takes the column under it again,
    // which the leaving cleared, so the release there acts as a click
    // there (its menu zone opens its menu); whether the press resizes
    // stays as the press began.
    const bool moved = trackHeaderColumn(x);
    if (fw::Closed(this)) return;
    if (moved) header().Refresh(false);
    return;
  }
  overHeaderResize_ = false;
  const bool hoverMoved = trackHeaderColumn(x);
  if (fw::Closed(this)) return;
  if (hoverColumn_ >= 0) {
    const fw::Rect* bounds = headerBoundsOf(hoverColumn_);
    const Ref<fw::DesktopListBoxColumn> col = body().ColumnAttributesAt(hoverColumn_);
    if (bounds && col && col->UserResizable() && x >= bounds->Right() - kResizeZone) {
      overHeaderResize_ = true;
      resizeColumn_ = col;
      resizeColumnIndex_ = hoverColumn_;
    }
  }
  fw::DesktopCanvas& hc = header();
  if (overHeaderResize_) {
    hc.MouseCursor(fw::System::Cursors::SplitterEastWest());
  } else {
    hc.MouseCursor(fw::System::Cursors::StandardPointer());
    resizeColumn_ = nullptr;
    resizeColumnIndex_ = -1;
  }
  // Only the hovered column is drawn differently; a move within it draws
  // nothing new.
  if (hoverMoved) hc.Refresh(false);
}

void KestovaListbox::cnvHeaderMouseExit() {
  overHeader_ = false;
  Refresh(false);
  if (hoverColumn_ >= 0) {
    onHeaderMouseExit(hoverColumn_);
    if (fw::Closed(this)) return;
    hoverColumn_ = -1;
  }
  if (!lockUpdate_) repaintHeader();
}

// ---------------------------------------------------------------------------
// 6. Press, release, menus and sorting
// ---------------------------------------------------------------------------

bool KestovaListbox::cnvHeaderMouseDown(double x, double y) {
  if (!Enabled()) return true;
  mouseDownPoint_ = fw::Point(x, y);
  mouseDownRight_ = fw::IsContextualClick();
  mouseDown_ = true;
  Refresh(false);
  return true;
}

void KestovaListbox::cnvHeaderMouseDrag(double x, double y) {
  if (!overHeaderResize_ || !resizeColumn_) return;
  const double startX = mouseDownPoint_ ? mouseDownPoint_->X : x;
  resizeColumn_->WidthActual(int(resizeColumn_->WidthActual() - (startX - x)));
  onColumnResizing(resizeColumnIndex_);
  if (fw::Closed(this)) return;
  mouseDownPoint_ = fw::Point(x, y);
  repaintHeader();
}

void KestovaListbox::cnvHeaderPressLost() {
  mouseDown_ = false;
  Refresh(false);
}

void KestovaListbox::cnvHeaderMouseUp(double x, double y) {
  struct EndPress {
    // A column's menu may close the window, and the list with it: a closed
    // list is not drawn again.
    KestovaListbox* self;
    ~EndPress() {
      if (fw::Closed(self)) return;
      self->mouseDown_ = false;
      self->Refresh(false);
    }
  } endPress{this};

  if (overHeaderResize_) {
    onColumnResized(resizeColumnIndex_);
    return;
  }
  // A press released off the header is let go: over the rows below it the
  // body would still find the column under x.
  const fw::DesktopCanvas& hc = header();
  if (!hc.ContainsPoint(x, y)) return;
  fw::DesktopListBox& lb = body();
  const int c = lb.ColumnFromXY(x, y);
  if (c == -1) return;
  const fw::Rect* bounds = headerBoundsOf(c);  // none when the column was not drawn
  const bool taken = onHeaderPressed(c, mouseDownRight_);
  if (fw::Closed(this) || taken) return;

  // The menu of the column the last move tracked, from the menu zone of c.
  // Taken now: the header's Leave, as the menu opens, clears the hover.
  const int menuColumn = hoverColumn_;
  const Ref<fw::DesktopMenuItem> menu = HeaderMenu(menuColumn);
  if (menu && bounds && x >= bounds->Right() - kMenuZone) {
    // The left end of the menu zone on the header's bottom edge, mapped to
    // the screen through every parent (containers, scrolled areas).
    const QPoint local(int(getHeaderLeft(c) + lb.ColumnAttributesAt(c)->WidthActual() - kMenuZone),
                       headerHeight_);
    const QPoint screen = header().mapToGlobal(local);
    // The list may go with its window while the menu is up.
    const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUpOver(this, screen.x(), screen.y());
    if (fw::Closed(this)) return;
    if (chosen) onHeaderMenuAction(menuColumn, *menu, *chosen);
    return;
  }
  if (!ColumnSortable(c)) return;
  if (lb.SortingColumn() == c)
    lb.ColumnSortDirectionAt(c, lb.ColumnSortDirectionAt(c) == SortDirections::Ascending
                                    ? SortDirections::Descending
                                    : SortDirections::Ascending);
  else
    lb.ColumnSortDirectionAt(c, SortDirections::Ascending);
  {
    // Set while the press sorts, also when a handler throws; not written
    // again once the list went with its window in a handler.
    struct Pressing {
      KestovaListbox* list;
      bool was;
      ~Pressing() {
        if (!fw::Closed(list)) list->HeaderChange = was;
      }
    } pressing{this, HeaderChange};
    HeaderChange = true;
    lb.PressHeader(c);
    if (fw::Closed(this)) return;
  }
  Refresh(true);
}

// ---------------------------------------------------------------------------
// 7. Drops on the header
// ---------------------------------------------------------------------------

bool KestovaListbox::cnvHeaderDragEnter(fw::DragItem& item, fw::DragItem::Types action) {
  return markDragEnter(item, action);
}

void KestovaListbox::cnvHeaderDragExit(fw::DragItem& item, fw::DragItem::Types action) {
  if (!dragOver_) return;
  dragOver(false);
  Refresh(false);
  onDragExit(item, action);
}

void KestovaListbox::cnvHeaderDropObject(fw::DragItem& item, fw::DragItem::Types action) {
  dragOver(false);
  Refresh(false);
  onDropObject(item, action);
  if (fw::Closed(this)) return;
  onDropObjectOnRow(0, 0, item, action, -1, -1, DropLocations::AfterAllRows);
}

// ---------------------------------------------------------------------------
// 8. Sorting members
// ---------------------------------------------------------------------------

KestovaListbox::SortDirections KestovaListbox::ColumnSortDirection(int column) const {
  return body().ColumnSortDirectionAt(column);
}
void KestovaListbox::ColumnSortDirection(int column, SortDirections direction) {
  body().ColumnSortDirectionAt(column, direction);
}
KestovaListbox::SortTypes KestovaListbox::HeaderType(int column) const {
  return body().ColumnSortTypeAt(column);
}
void KestovaListbox::HeaderType(int column, SortTypes type) { body().ColumnSortTypeAt(column, type); }
void KestovaListbox::Sort() { body().Sort(); }
void KestovaListbox::PressHeader(int column) { body().PressHeader(column); }
int KestovaListbox::SortedColumn() const { return body().SortingColumn(); }
void KestovaListbox::SortedColumn(int column) { body().SortingColumn(column); }
int KestovaListbox::HeadingIndex() const { return body().HeadingIndex(); }
void KestovaListbox::HeadingIndex(int column) { body().HeadingIndex(column); }
