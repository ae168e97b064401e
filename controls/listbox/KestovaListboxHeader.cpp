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
#include "framework/core/System.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"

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
}  // namespace

// ---------------------------------------------------------------------------
// 1. Header model
// ---------------------------------------------------------------------------

Variant KestovaListbox::headerStyle(int column, const char* key) const {
  if (column > int(internal_HeadersProperties.size()) - 1) return Variant();
  if (column < 0)
    throw fw::OutOfBoundsException(QStringLiteral("Header column %1 is out of bounds").arg(column));
  const Ref<fw::Dictionary>& style = internal_HeadersProperties[size_t(column)];
  return style->HasKey(key) ? style->Value(key) : Variant();
}

bool KestovaListbox::headerStyleSet(int column, const char* key) const {
  if (column > int(internal_HeadersProperties.size()) - 1) return false;
  if (column < 0)
    throw fw::OutOfBoundsException(QStringLiteral("Header column %1 is out of bounds").arg(column));
  return internal_HeadersProperties[size_t(column)]->HasKey(key);
}

void KestovaListbox::setHeaderStyle(int column, const char* key, const Variant& value) {
  if (column < 0) return;
  while (int(internal_HeadersProperties.size()) <= column)
    internal_HeadersProperties.push_back(fw::New<fw::Dictionary>());
  internal_HeadersProperties[size_t(column)]->Value(key, value);
  repaintHeader();
}

void KestovaListbox::clearHeaderStyle(int column, const char* key) {
  if (column < 0) return;
  while (int(internal_HeadersProperties.size()) <= column)
    internal_HeadersProperties.push_back(fw::New<fw::Dictionary>());
  const Ref<fw::Dictionary>& style = internal_HeadersProperties[size_t(column)];
  if (style->HasKey(key)) style->Remove(key);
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
  if (column < 0 || column >= int(internal_HeadersAlign.size())) return Alignments::Default;
  return internal_HeadersAlign[size_t(column)];
}

void KestovaListbox::HeaderAlignmentAt(int column, Alignments alignment) {
  if (column < 0) return;
  while (int(internal_HeadersAlign.size()) <= column) internal_HeadersAlign.push_back(Alignments::Default);
  internal_HeadersAlign[size_t(column)] = alignment;
  repaintHeader();
}

Ref<fw::DesktopMenuItem> KestovaListbox::HeaderMenu(int column) const {
  if (column < 0 || column >= int(internal_HeaderMenus.size())) return nullptr;
  return internal_HeaderMenus[size_t(column)];
}

void KestovaListbox::HeaderMenu(int column, Ref<fw::DesktopMenuItem> menu) {
  if (column < 0) return;
  while (int(internal_HeaderMenus.size()) < column) internal_HeaderMenus.push_back(nullptr);
  if (column < int(internal_HeaderMenus.size())) internal_HeaderMenus[size_t(column)] = std::move(menu);
  else internal_HeaderMenus.push_back(std::move(menu));
  // The indicator follows at the next header paint.
}

bool KestovaListbox::ColumnSortable(int column) const {
  if (column < 0) return false;
  if (column >= int(internal_HeadersSort.size())) return true;
  return internal_HeadersSort[size_t(column)];
}

void KestovaListbox::ColumnSortable(int column, bool on) {
  if (column < 0) return;
  while (int(internal_HeadersSort.size()) <= column) internal_HeadersSort.push_back(false);
  internal_HeadersSort[size_t(column)] = on;
}

void KestovaListbox::internal_FillHeaderSort() {
  internal_HeadersSort.assign(size_t(body().ColumnCount()) + 1, true);
}

// ---------------------------------------------------------------------------
// 2. Captions, heading and the initial value
// ---------------------------------------------------------------------------

QString KestovaListbox::Heading(int column) const {
  if (column < 0 || column >= internal_HeadersArray.size()) return QString();
  return internal_HeadersArray[column];
}

void KestovaListbox::Heading(int column, const QString& caption) {
  if (column < 0) return;
  while (internal_HeadersArray.size() <= column) internal_HeadersArray.push_back(QString());
  internal_HeadersArray[column] = caption;
  if (!internal_LockUpdate) repaintHeader();
}

QString KestovaListbox::internal_Headers() const {
  return internal_HeadersArray.join(QLatin1Char('\t'));
}

void KestovaListbox::internal_Headers(const QString& line) {
  if (line.isEmpty()) {
    internal_HeadersArray.clear();
    internal_HeadersProperties.clear();
  } else {
    internal_HeadersArray = line.split(QLatin1Char('\t'));
    // Styles of the columns stay where they are; each caption brings a new,
    // empty dictionary at the end.
    for (qsizetype i = 0; i < internal_HeadersArray.size(); ++i)
      internal_HeadersProperties.push_back(fw::New<fw::Dictionary>());
  }
  internal_FillHeaderSort();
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
  if (!mHasHeading) {
    body().InitialValue(text);
    return;
  }
  QStringList lines = linesOf(text);
  if (lines.isEmpty()) return;
  internal_Headers(lines.takeFirst());
  body().InitialValue(lines.join(QLatin1Char('\n')));
  repaintHeader();
}

void KestovaListbox::HasHeading(bool on) {
  if (!mHasHeading && on) {
    // The body's first line becomes the captions and leaves the body.
    QStringList lines = linesOf(body().InitialValue());
    if (!lines.isEmpty()) {
      internal_Headers(lines.takeFirst());
      body().InitialValue(lines.join(QLatin1Char('\n')));
    }
  }
  mHasHeading = on;
  internal_UpdatePositions();
}

// ---------------------------------------------------------------------------
// 3. Header font
// ---------------------------------------------------------------------------

void KestovaListbox::BoldHeader(bool on) {
  mBoldHeader = on;
  repaintHeader();
}

void KestovaListbox::ItalicHeader(bool on) {
  mItalicHeader = on;
  repaintHeader();
}

void KestovaListbox::UnderlineHeader(bool on) {
  mUnderlineHeader = on;
  repaintHeader();
}

void KestovaListbox::TextFontHeader(const QString& name) {
  mTextFontHeader = name;
  repaintHeader();
}

void KestovaListbox::TextSizeHeader(int64_t size) {
  mTextSizeHeader = size;
  repaintHeader();
}

void KestovaListbox::TextUnitHeader(fw::Graphics::FontUnits unit) {
  mTextUnitHeader = unit;
  repaintHeader();
}

// ---------------------------------------------------------------------------
// 4. Header drawing
// ---------------------------------------------------------------------------

std::vector<fw::Rect> KestovaListbox::HeaderBounds() const { return internal_HeaderBounds; }

const fw::Rect* KestovaListbox::headerBoundsOf(int column) const {
  for (size_t i = 0; i < internal_HeaderBoundsColumn.size(); ++i)
    if (internal_HeaderBoundsColumn[i] == column) return &internal_HeaderBounds[i];
  return nullptr;
}

double KestovaListbox::internal_GetHeaderLeft(int column) const {
  const fw::DesktopListBox& lb = body();
  if (column < 0 || column >= lb.ColumnCount()) return 0;
  double left = 0;
  for (int i = 0; i < column; ++i) left += lb.ColumnAttributesAt(i)->WidthActual();
  return left;
}

void KestovaListbox::cnvHeader_Paint(fw::Graphics& g) {
  // Pictures at the device resolution of the surface, drawn back into
  // points, so they reach the screen pixel for pixel.
  const double SF = g.ScaleX();
  const int n = body().ColumnCount();
  internal_HeaderBounds.clear();
  internal_HeaderBoundsColumn.clear();
  int x = 0;
  for (int c = 0; c < n; ++c) {
    const Ref<fw::Picture> p = internal_DrawHeader(c, SF);
    if (!p) continue;
    const fw::Rect r(x, 0, p->Width() / SF, p->Height() / SF);
    g.DrawPicture(p, r.Left, r.Top, r.Width, r.Height, 0, 0, p->Width(), p->Height());
    x = int(x + r.Width);
    internal_HeaderBounds.push_back(r);
    internal_HeaderBoundsColumn.push_back(c);
  }
}

Ref<fw::Picture> KestovaListbox::internal_DrawHeader(int c, double SF) {
  const fw::DesktopListBox& lb = body();
  const Ref<fw::DesktopListBoxColumn> col = lb.ColumnAttributesAt(c);
  if (!col) return nullptr;
  const int n = lb.ColumnCount();
  double w = col->WidthActual();
  if (c == n - 1) {
    // Over the vertical scroll bar the last header reaches the right edge.
    if (internal_VScrollVisible()) w = header().Width() - internal_GetHeaderLeft(c);
  } else if (c == 0) {
    w += 1;
  }
  if (w <= 0) return nullptr;
  const Ref<fw::Picture> chevron =
      c == lb.SortingColumn() ? ChevronPicture(lb.ColumnSortDirectionAt(c), Color::FillColor(), SF)
                              : nullptr;
  const int W = int(w * SF), H = int(mHeaderHeight * SF);
  if (W < 1 || H < 1) return nullptr;  // less than a pixel: nothing to draw
  auto picture = fw::New<fw::Picture>(W, H);
  fw::Graphics& g = picture->Graphics();
  double R = W;

  // Background, then the hover fill of a sortable column.
  if (!onHeaderBackgroundPaint(g, c)) {
    g.DrawingColor(HeaderBackgroundColorSetAt(c) ? HeaderBackgroundColorAt(c) : Color::FillColor());
    g.FillRectangle(0, 0, W, H);
    if (internal_OverHeader && c == internal_HoverCol && Enabled() && ColumnSortable(c)) {
      if (HeaderBackgroundColorHoverSetAt(c)) g.DrawingColor(HeaderBackgroundColorHoverAt(c));
      else if (HoverEffect != HoverEffects::None) g.DrawingColor(Color::HighlightColor());
      g.FillRectangle(0, 0, W, H);
    }
  }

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
  const bool hovered = internal_OverHeader && c == internal_HoverCol && Enabled();
  if (hovered && HeaderTextColorHoverSetAt(c)) g.DrawingColor(HeaderTextColorHoverAt(c));
  else if (HeaderTextColorSetAt(c)) g.DrawingColor(HeaderTextColorAt(c));
  else g.DrawingColor(KestovaColors::SystemAware::TextControl());
  if (c < 0 || c >= internal_HeadersArray.size() || internal_HeadersArray[c].isEmpty()) return picture;
  const QString caption = internal_HeadersArray[c];
  g.FontName(mTextFontHeader);
  g.FontUnit(mTextUnitHeader);
  g.FontSize(double(mTextSizeHeader <= 0 ? 12 : mTextSizeHeader) * SF);
  g.Bold(HeaderBoldSetAt(c) ? HeaderBoldAt(c) : mBoldHeader);
  g.Italic(HeaderItalicSetAt(c) ? HeaderItalicAt(c) : mItalicHeader);
  g.Underline(HeaderUnderlineSetAt(c) ? HeaderUnderlineAt(c) : mUnderlineHeader);
  Alignments alignment = lb.ColumnAlignmentAt(c);
  if (c < int(internal_HeadersAlign.size())) alignment = internal_HeadersAlign[size_t(c)];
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

void KestovaListbox::cnvHeader_MouseEnter() {
  internal_OverHeader = true;
  repaintHeader();
}

void KestovaListbox::cnvHeader_MouseMove(double x, double) {
  if (internal_MouseDown) return;  // no tracking during a press
  internal_OverHeaderResize = false;
  const int column = body().ColumnFromXY(x, 1);
  if (column != internal_HoverCol) {
    if (internal_HoverCol >= 0) onHeaderMouseExit(internal_HoverCol);
    internal_HoverCol = column;
  }
  if (internal_HoverCol >= 0) {
    onHeaderMouseEnter(internal_HoverCol);
    const fw::Rect* bounds = headerBoundsOf(internal_HoverCol);
    const Ref<fw::DesktopListBoxColumn> col = body().ColumnAttributesAt(internal_HoverCol);
    if (bounds && col && col->UserResizable() && x >= bounds->Right() - kResizeZone) {
      internal_OverHeaderResize = true;
      internal_resizeColumn = col;
      internal_resizeColumnIndex = internal_HoverCol;
    }
  }
  fw::DesktopCanvas& hc = header();
  if (internal_OverHeaderResize) {
    hc.MouseCursor(fw::System::Cursors::SplitterEastWest());
  } else {
    hc.MouseCursor(fw::System::Cursors::StandardPointer());
    internal_resizeColumn = nullptr;
    internal_resizeColumnIndex = -1;
  }
  hc.Refresh(false);
}

void KestovaListbox::cnvHeader_MouseExit() {
  internal_OverHeader = false;
  Refresh(false);
  if (internal_HoverCol >= 0) {
    onHeaderMouseExit(internal_HoverCol);
    internal_HoverCol = -1;
  }
  if (!internal_LockUpdate) repaintHeader();
}

// ---------------------------------------------------------------------------
// 6. Press, release, menus and sorting
// ---------------------------------------------------------------------------

bool KestovaListbox::cnvHeader_MouseDown(double x, double y) {
  if (!Enabled()) return true;
  internal_MouseDownPoint = fw::Point(x, y);
  internal_MouseDownRight = fw::IsContextualClick();
  internal_MouseDown = true;
  Refresh(false);
  return true;
}

void KestovaListbox::cnvHeader_MouseDrag(double x, double y) {
  if (!internal_OverHeaderResize || !internal_resizeColumn) return;
  const double startX = internal_MouseDownPoint ? internal_MouseDownPoint->X : x;
  internal_resizeColumn->WidthActual(int(internal_resizeColumn->WidthActual() - (startX - x)));
  onColumnResizing(internal_resizeColumnIndex);
  internal_MouseDownPoint = fw::Point(x, y);
  repaintHeader();
}

void KestovaListbox::cnvHeader_MouseUp(double x, double y) {
  struct EndPress {
    KestovaListbox* self;
    ~EndPress() {
      self->internal_MouseDown = false;
      self->Refresh(false);
    }
  } endPress{this};

  if (internal_OverHeaderResize) {
    onColumnResized(internal_resizeColumnIndex);
    return;
  }
  fw::DesktopListBox& lb = body();
  const int c = lb.ColumnFromXY(x, y);
  if (c == -1) return;
  const fw::Rect* bounds = headerBoundsOf(c);  // none when the column was not drawn
  if (onHeaderPressed(c, internal_MouseDownRight)) return;

  // The menu of the column the last move tracked, from the menu zone of c.
  const Ref<fw::DesktopMenuItem> menu = HeaderMenu(internal_HoverCol);
  if (menu && bounds && x >= bounds->Right() - kMenuZone) {
    // The left end of the menu zone on the header's bottom edge, mapped to
    // the screen through every parent (containers, scrolled areas).
    const QPoint local(int(internal_GetHeaderLeft(c) + lb.ColumnAttributesAt(c)->WidthActual() - kMenuZone),
                       mHeaderHeight);
    const QPoint screen = header().mapToGlobal(local);
    const Ref<fw::DesktopMenuItem> chosen = menu->PopUp(screen.x(), screen.y());
    if (chosen) onHeaderMenuAction(internal_HoverCol, *menu, *chosen);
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
    HeaderChange = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{HeaderChange};
    lb.PressHeader(c);
  }
  Refresh(true);
}

// ---------------------------------------------------------------------------
// 7. Drops on the header
// ---------------------------------------------------------------------------

bool KestovaListbox::cnvHeader_DragEnter(fw::DragItem& item, fw::DragItem::Types action) {
  if (minternal_DragOver) return false;
  internal_DragOver(true);
  Refresh(false);
  return onDragEnter(item, action);
}

void KestovaListbox::cnvHeader_DragExit(fw::DragItem& item, fw::DragItem::Types action) {
  if (!minternal_DragOver) return;
  internal_DragOver(false);
  Refresh(false);
  onDragExit(item, action);
}

void KestovaListbox::cnvHeader_DropObject(fw::DragItem& item, fw::DragItem::Types action) {
  internal_DragOver(false);
  Refresh(false);
  onDropObject(item, action);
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
