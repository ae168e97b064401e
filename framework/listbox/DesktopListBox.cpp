// The list box's view: geometry, scrolling, painting and input. The model
// (rows, cells, columns, selection, sorting) is in DesktopListBoxModel.cpp.
//
// Cost: painting and hit testing visit the visible rows only; a change to
// the rows marks the geometry stale (O(1)) and the scroll bars follow once,
// after the change, not per row.
//
// Sections:
//   1. Construction
//   2. Geometry
//   3. Scrolling
//   4. Painting
//   5. Hit testing
//   6. Mouse
//   7. Keys
//   8. In-place editing
//   9. Drag and drop
//  10. Tooltips

#include "framework/listbox/DesktopListBoxImpl.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/MenuBarOpening.h"
#include "framework/ui/Waiting.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <cmath>
#include <utility>

namespace fw {

using Impl = DesktopListBox::Impl;

namespace {
constexpr double kPad = 4;         // text inset from the cell's edges
constexpr double kIndent = 16;     // per level of depth
constexpr double kDisclosure = 16; // room of the disclosure triangle
constexpr double kBox = 12;        // check box side
constexpr double kDragDistance = 4;
const QString kReorderMime = QStringLiteral("application/x-kestova-listbox-rows");

// Saves the painter and brings it back, also when a handler throws.
struct PainterState {
  explicit PainterState(QPainter& p) : painter(p) { painter.save(); }
  ~PainterState() { painter.restore(); }
  QPainter& painter;
};

QString Chr(int code) { return QString(QChar(code)); }
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

DesktopListBox::DesktopListBox() : d_(std::make_unique<Impl>(this)) {
  d_->measure = New<Picture>(1, 1);
  d_->columns.resize(1);
  d_->columns[0].attributes = d_->newColumn(0);
  AllowFocus(true);
  setAcceptDrops(true);  // refused per drag unless accepted or reordering
  d_->vbar = new QScrollBar(Qt::Vertical, this);
  d_->hbar = new QScrollBar(Qt::Horizontal, this);
  d_->keepColumnsBarLeftToRight();
  d_->vbar->hide();
  d_->hbar->hide();
  d_->vbar->setFocusPolicy(Qt::NoFocus);
  d_->hbar->setFocusPolicy(Qt::NoFocus);
  // Held arrows repeat until the release: a press whose release cannot come
  // ends as the list's own presses do.
  watchPartPresses(d_->vbar);
  watchPartPresses(d_->hbar);
  QObject::connect(d_->vbar, &QScrollBar::valueChanged, this, [this](int v) {
    if (!d_->syncingBars) Barrier::Guard([&] { ScrollPosition(v); });
  });
  QObject::connect(d_->hbar, &QScrollBar::valueChanged, this, [this](int v) {
    if (!d_->syncingBars) Barrier::Guard([&] { ScrollPositionX(v); });
  });
}

DesktopListBox::~DesktopListBox() {
  // The editor's handlers point here; it goes first.
  if (DesktopTextField* editor = d_->editor) {
    editor->FocusLost = nullptr;
    editor->KeyDown = nullptr;
    editor->TextChanged = nullptr;
    delete editor;
  }
  for (Impl::Column& c : d_->columns) c.attributes->owner_ = nullptr;
}

// The columns are drawn from the left whatever the layout direction, so
// their bar runs left to right too: under a right-to-left layout Qt would
// put its minimum on the right and move the columns against the dragged
// thumb.
void Impl::keepColumnsBarLeftToRight() { hbar->setLayoutDirection(Qt::LeftToRight); }

// ---------------------------------------------------------------------------
// 2. Geometry
// ---------------------------------------------------------------------------

int Impl::measuredRowHeight() const {
  if (rowHeight < 0) {
    Graphics& g = measure->Graphics();
    g.FontName(fontName);
    g.FontSize(fontSize);
    g.FontUnit(fontUnit);
    rowHeight = int(std::ceil(g.TextHeight())) + 6;
  }
  return rowHeight;
}

int DesktopListBox::RowHeight() const {
  return d_->defaultRowHeight > 0 ? d_->defaultRowHeight : d_->measuredRowHeight();
}

namespace {
// Widths of the columns for the available width: fixed and percentage
// widths first, then the shares ("*", "2*") split what is left; the last
// share takes the rounding remainder so the shares fill the width exactly.
std::vector<int> columnWidths(const std::vector<Impl::Column>& columns, double available) {
  const size_t n = columns.size();
  std::vector<int> widths(n, 0);
  std::vector<double> shares(n, 0);
  double fixed = 0, totalShares = 0;
  for (size_t i = 0; i < n; ++i) {
    const DesktopListBoxColumn& c = *columns[i].attributes;
    QString e = c.WidthExpression();
    double w = 0;
    if (e.isEmpty() || e.endsWith(QLatin1Char('*'))) {
      e.chop(e.isEmpty() ? 0 : 1);
      bool ok = true;
      const double weight = e.trimmed().isEmpty() ? 1 : e.trimmed().toDouble(&ok);
      shares[i] = ok && weight > 0 ? weight : 1;
      totalShares += shares[i];
      continue;
    }
    if (e.endsWith(QLatin1Char('%'))) {
      e.chop(1);
      w = available * e.trimmed().toDouble() / 100;
    } else {
      w = e.toDouble();
    }
    int width = std::max(int(w), c.MinimumWidthActual());
    if (c.MaximumWidthActual() > 0) width = std::min(width, c.MaximumWidthActual());
    widths[i] = std::max(0, width);
    fixed += widths[i];
  }
  if (totalShares > 0) {
    const int rest = std::max(0, int(available - fixed));
    int given = 0;
    size_t last = n;
    for (size_t i = 0; i < n; ++i) {
      if (shares[i] <= 0) continue;
      const DesktopListBoxColumn& c = *columns[i].attributes;
      int width = int(rest * shares[i] / totalShares);
      width = std::max(width, c.MinimumWidthActual());
      if (c.MaximumWidthActual() > 0) width = std::min(width, c.MaximumWidthActual());
      widths[i] = width;
      given += width;
      last = i;
    }
    if (last < n && given < rest) {
      const DesktopListBoxColumn& c = *columns[last].attributes;
      int width = widths[last] + (rest - given);
      if (c.MaximumWidthActual() > 0) width = std::min(width, c.MaximumWidthActual());
      widths[last] = width;
    }
  }
  return widths;
}
}  // namespace

const Impl::Layout& Impl::ensureLayout() const {
  if (!layoutDirty) return layout;
  Layout L;
  const double w = q->width(), h = q->height();
  L.inner = border ? Rect(1, 1, std::max(0.0, w - 2), std::max(0.0, h - 2)) : Rect(0, 0, w, h);
  const int rh = q->RowHeight();
  L.header = hasHeader ? rh + 2 : 0;
  L.bar = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
  std::vector<int> widths;
  bool v = false, hb = false;
  for (int pass = 0; pass < 3; ++pass) {
    const double availW = std::max(0.0, L.inner.Width - (v ? L.bar : 0));
    const double availH = std::max(0.0, L.inner.Height - L.header - (hb ? L.bar : 0));
    widths = columnWidths(columns, availW);
    int64_t total = 0;
    for (int x : widths) total += x;
    const bool nv = hasVBar && (!autoHide || double(rows.size()) * rh > availH);
    const bool nh = hasHBar && (!autoHide || double(total) > availW);
    if (nv == v && nh == hb) break;
    v = nv;
    hb = nh;
  }
  L.vBar = v;
  L.hBar = hb;
  L.rows = Rect(L.inner.Left, L.inner.Top + L.header,
                std::max(0.0, L.inner.Width - (v ? L.bar : 0)),
                std::max(0.0, L.inner.Height - L.header - (hb ? L.bar : 0)));
  L.left.assign(1, 0);
  for (size_t i = 0; i < widths.size(); ++i) {
    ListBoxColumnAccess::Actual(*columns[i].attributes, widths[i]);
    L.left.push_back(L.left.back() + widths[i]);
  }
  layout = std::move(L);
  layoutDirty = false;
  return layout;
}

void Impl::invalidateLayout() {
  layoutDirty = true;
  scheduleSync();
}

void Impl::scheduleSync() {
  // The scroll bars and the editor follow once per batch of changes.
  if (syncPosted) return;
  syncPosted = true;
  QMetaObject::invokeMethod(
      q,
      [this] {
        syncPosted = false;
        Barrier::Guard([this] {
          syncBars();
          placeEditor();
        });
      },
      Qt::QueuedConnection);
}

void Impl::rowsChanged() {
  invalidateLayout();
  repaint();
}

void Impl::repaint() {
  if (updatePending) return;
  updatePending = true;
  q->update();
}

void DesktopListBox::sizeChanged(QSize oldSize) {
  DesktopUIControl::sizeChanged(oldSize);
  d_->invalidateLayout();
  Barrier::Guard([this] {
    d_->syncBars();
    d_->placeEditor();
  });
}

void DesktopListBox::changeEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
      // Measured again at the next use; a DefaultRowHeight stays as set.
      d_->rowHeight = -1;
      d_->invalidateLayout();
      d_->repaint();
      break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
      d_->repaint();
      break;
    default:
      break;
  }
  DesktopUIControl::changeEvent(e);
}

Rect DesktopListBox::CellBoundsAt(int64_t row, int column) const {
  d_->checkRow(row);
  d_->checkColumn(column);
  return d_->cellRect(row, column);
}

// Where a cell's content (check box or text) starts, from the cell's left
// edge: column 0 is indented by depth and leaves room for the disclosure
// triangle and the row picture.
double Impl::contentLeft(int64_t row, int column) const {
  if (column != 0) return 0;
  const Row& r = rowAt(row);
  double x = r.depth * kIndent;
  if (allowExpandable) x += kDisclosure;
  if (r.extra && r.extra->image) x += r.extra->image->PointWidth() + kPad;
  return x;
}

// ---------------------------------------------------------------------------
// 3. Scrolling
// ---------------------------------------------------------------------------

int64_t DesktopListBox::VisibleRowCount() const {
  const Impl::Layout& L = d_->ensureLayout();
  return int64_t(L.rows.Height / RowHeight());
}

int64_t Impl::maxScroll() const {
  return std::max<int64_t>(0, int64_t(rows.size()) - q->VisibleRowCount());
}

void Impl::syncBars() {
  const Layout& L = ensureLayout();
  syncingBars = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{syncingBars};
  scrollY = std::clamp<int64_t>(scrollY, 0, maxScroll());
  const int total = L.left.back();
  scrollX = std::clamp(scrollX, 0, std::max(0, int(total - L.rows.Width)));
  // The bar counts rows; a list of more rows than an int holds is far
  // beyond what any screen scrolls.
  vbar->setRange(0, int(std::min<int64_t>(maxScroll(), INT32_MAX)));
  vbar->setPageStep(int(std::max<int64_t>(1, q->VisibleRowCount())));
  vbar->setValue(int(scrollY));
  vbar->setGeometry(int(L.rows.Right()), int(L.inner.Top), int(L.bar),
                    int(L.inner.Height - (L.hBar ? L.bar : 0)));
  vbar->setVisible(L.vBar);
  hbar->setRange(0, std::max(0, int(total - L.rows.Width)));
  hbar->setPageStep(std::max(1, int(L.rows.Width)));
  hbar->setSingleStep(20);
  hbar->setValue(scrollX);
  hbar->setGeometry(int(L.inner.Left), int(L.rows.Bottom()), int(L.rows.Width), int(L.bar));
  hbar->setVisible(L.hBar);
}

int64_t DesktopListBox::ScrollPosition() const { return d_->scrollY; }

void DesktopListBox::ScrollPosition(int64_t row) {
  const int64_t v = std::clamp<int64_t>(row, 0, d_->maxScroll());
  if (v == d_->scrollY) return;
  d_->commitEdit();
  if (fw::Closed(this)) return;
  d_->scrollY = v;
  d_->syncingBars = true;
  d_->vbar->setValue(int(std::min<int64_t>(v, INT32_MAX)));
  d_->syncingBars = false;
  update();
  // Other rows now lie under a pointer that rests: its move is taken again
  // there, so the owner's row hover (and MouseOver) follows the scroll.
  ContentMoved();
}

int DesktopListBox::ScrollPositionX() const { return d_->scrollX; }

void DesktopListBox::ScrollPositionX(int x) {
  const Impl::Layout& L = d_->ensureLayout();
  const int v = std::clamp(x, 0, std::max(0, int(L.left.back() - L.rows.Width)));
  if (v == d_->scrollX) return;
  d_->commitEdit();
  if (fw::Closed(this)) return;
  d_->scrollX = v;
  d_->syncingBars = true;
  d_->hbar->setValue(v);
  d_->syncingBars = false;
  update();
}

void Impl::scrollIntoView(int64_t row) {
  const int64_t visible = std::max<int64_t>(1, q->VisibleRowCount());
  if (row < scrollY) q->ScrollPosition(row);
  else if (row >= scrollY + visible) q->ScrollPosition(row - visible + 1);
}

bool DesktopListBox::HasVerticalScrollbar() const { return d_->hasVBar; }

void DesktopListBox::HasVerticalScrollbar(bool on) {
  if (d_->hasVBar == on) return;
  d_->hasVBar = on;
  d_->invalidateLayout();
  d_->repaint();
}

bool DesktopListBox::HasHorizontalScrollbar() const { return d_->hasHBar; }

void DesktopListBox::HasHorizontalScrollbar(bool on) {
  if (d_->hasHBar == on) return;
  d_->hasHBar = on;
  d_->invalidateLayout();
  d_->repaint();
}

bool DesktopListBox::AllowAutoHideScrollbars() const { return d_->autoHide; }

void DesktopListBox::AllowAutoHideScrollbars(bool on) {
  if (d_->autoHide == on) return;
  d_->autoHide = on;
  d_->invalidateLayout();
  d_->repaint();
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

namespace {
void drawTriangle(Graphics& g, bool expanded, double x, double y, double w, double h) {
  if (expanded)
    g.FillPolygon({{x, y + h * 0.25}, {x + w, y + h * 0.25}, {x + w / 2, y + h * 0.8}});
  else
    g.FillPolygon({{x + w * 0.25, y}, {x + w * 0.8, y + h / 2}, {x + w * 0.25, y + h}});
}

void drawCheckBox(Graphics& g, double x, double y, DesktopListBox::VisualStates state) {
  g.DrawingColor(Color::RGB(255, 255, 255));
  g.FillRectangle(x, y, kBox, kBox);
  g.DrawingColor(Color::DarkBevelColor());
  g.PenSize(1);
  g.DrawRectangle(x, y, kBox, kBox);
  g.DrawingColor(Color::TextColor());
  if (state == DesktopListBox::VisualStates::Checked) {
    g.PenSize(2);
    g.DrawLine(x + 2, y + 6, x + 4, y + 8);
    g.DrawLine(x + 4, y + 8, x + 9, y + 3);
  } else if (state == DesktopListBox::VisualStates::Indeterminate) {
    g.FillRectangle(x + 3, y + 5, kBox - 6, 2);
  }
}
}  // namespace

void DesktopListBox::paintSurface(Graphics& g, const std::vector<Rect>& areas) {
  d_->updatePending = false;
  // A copy: a handler raised below may lay the list out again.
  const Impl::Layout L = d_->ensureLayout();
  const double scale = g.ScaleX();
  const int rh = RowHeight();
  QPainter& p = g.QtPainter();
  PainterState outer(p);
  p.fillRect(QRectF(0, 0, width(), height()), palette().color(QPalette::Base));

  // Only what the repaint asked for is visited.
  Rect dirty = areas.empty() ? Rect(0, 0, width(), height()) : areas.front();
  for (const Rect& a : areas) dirty = dirty.Union(a);

  const int first = int(std::upper_bound(L.left.begin(), L.left.end(), d_->scrollX) - L.left.begin()) - 1;
  auto columnX = [&](int c) { return L.rows.Left + L.left[size_t(c)] - d_->scrollX; };

  // Heading.
  if (L.header > 0) {
    PainterState clip(p);
    p.setClipRect(QRectF(L.inner.Left, L.inner.Top, L.rows.Width, L.header), Qt::IntersectClip);
    p.fillRect(QRectF(L.inner.Left, L.inner.Top, L.inner.Width, L.header),
               Color::FillColor().ToQColor());
    for (int c = std::max(0, first); c < ColumnCount(); ++c) {
      const double x = columnX(c);
      if (x >= L.rows.Right()) break;
      const double w = L.left[size_t(c) + 1] - L.left[size_t(c)];
      if (w <= 0) continue;
      PainterState cell(p);
      p.translate(x, L.inner.Top);
      p.setClipRect(QRectF(0, 0, w, L.header), Qt::IntersectClip);
      Graphics cg(p, w, L.header, scale);
      cg.DrawingColor(Color::DarkBevelColor());
      cg.DrawLine(0, L.header - 1, w, L.header - 1);
      cg.DrawLine(w - 1, 0, w - 1, L.header);
      double limit = w - kPad;
      if (c == d_->sortColumn) {
        const auto dir = d_->columns[size_t(c)].direction;
        cg.DrawingColor(Color::TextColor());
        const double ax = w - 14, ay = (L.header - 6) / 2;
        if (dir == SortDirections::Descending)
          cg.FillPolygon({{ax, ay}, {ax + 8, ay}, {ax + 4, ay + 6}});
        else
          cg.FillPolygon({{ax, ay + 6}, {ax + 8, ay + 6}, {ax + 4, ay}});
        limit = w - 18;
      }
      cg.DrawingColor(Color::TextColor());
      cg.FontName(d_->fontName);
      cg.FontSize(d_->fontSize);
      cg.FontUnit(d_->fontUnit);
      const double baseline = (L.header - cg.TextHeight()) / 2 + cg.FontAscent();
      cg.DrawText(d_->columns[size_t(c)].header, kPad, baseline, std::max(1.0, limit - kPad), true);
    }
  }

  // Rows: the visible ones, and the empty rows below the last one.
  {
    PainterState clip(p);
    p.setClipRect(L.rows.ToQRectF(), Qt::IntersectClip);
    const int64_t count = int64_t(std::ceil(L.rows.Height / rh));
    const QColor highlightText = palette().color(QPalette::HighlightedText);
    // A cell's edges lie on device pixels, so that the cells of a row filled
    // one by one meet without a lighter seam at a fractional scale factor.
    const QTransform toDevice = p.deviceTransform();  // with the widget's place in its window
    const bool snaps = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0;
    const auto onPixel = [&](double at) {
      return snaps ? (std::round(toDevice.dx() + at * toDevice.m11()) - toDevice.dx()) / toDevice.m11() : at;
    };
    // The program's handlers raised here may add or remove rows and columns:
    // the walk reads the row again after each one, and stops at what is gone.
    const auto stands = [&](int64_t row, int c) {
      return row < RowCount() && c < ColumnCount() && size_t(c) + 1 < L.left.size();
    };
    for (int64_t i = 0; i < count; ++i) {
      const int64_t row = d_->scrollY + i;
      const double y = L.rows.Top + double(i) * rh;
      if (y + rh <= dirty.Top || y >= dirty.Bottom()) continue;
      const bool real = row < RowCount();
      for (int c = std::max(0, first); c < ColumnCount() && size_t(c) + 1 < L.left.size(); ++c) {
        const double x = columnX(c);
        if (x >= L.rows.Right()) break;
        if (L.left[size_t(c) + 1] - L.left[size_t(c)] <= 0) continue;
        const double x0 = onPixel(x), w = onPixel(columnX(c + 1)) - x0;
        if (w <= 0 || x0 + w <= dirty.Left || x0 >= dirty.Right()) continue;
        PainterState cell(p);
        p.translate(x0, y);
        p.setClipRect(QRectF(0, 0, w, rh), Qt::IntersectClip);
        Graphics cg(p, w, rh, scale);
        bool defaultBackground = false;
        if (!onPaintCellBackground(cg, row, c)) {
          defaultBackground = true;
          if (real && row < RowCount() && d_->rows[size_t(row)].selected) {
            cg.DrawingColor(Color::HighlightColor());
            cg.FillRectangle(0, 0, w, rh);
          }
        }
        if (!real || !stands(row, c)) continue;
        double cx = 0;
        if (c == 0) {
          const Impl::Row& r = d_->rows[size_t(row)];
          cx = r.depth * kIndent;
          if (d_->allowExpandable) {
            if (r.expandable) {
              const bool expanded = r.expanded;
              int bx = int(cx + 3), by = int((rh - 10) / 2), bw = 10, bh = 10;
              if (!onPaintDisclosureWidget(cg, row, bx, by, bw, bh)) {
                cg.DrawingColor(Color::TextColor());
                drawTriangle(cg, expanded, bx, by, bw, bh);
              }
              if (!stands(row, c)) continue;
            }
            cx += kDisclosure;
          }
          const Impl::Row& again = d_->rows[size_t(row)];
          if (again.extra && again.extra->image) {
            const Ref<Picture> image = again.extra->image;
            cg.DrawPicture(image, cx + 2, (rh - image->PointHeight()) / 2);
            cx += image->PointWidth() + kPad;
          }
        }
        if (d_->effectiveType(row, c) == CellTypes::CheckBox) {
          drawCheckBox(cg, cx + kPad, (rh - kBox) / 2, CellCheckBoxStateAt(row, c));
          cx += kBox + kPad;
        }
        const Impl::CellExtra* e = d_->extraAt(row, c);
        cg.FontName(d_->fontName);
        cg.FontSize(d_->fontSize);
        cg.FontUnit(d_->fontUnit);
        cg.Bold(d_->bold || (e && e->bold));
        cg.Italic(d_->italic || (e && e->italic));
        cg.Underline(d_->underline || (e && e->underline));
        if (!isEnabled()) cg.DrawingColor(Color::DisabledTextColor());
        else if (d_->rows[size_t(row)].selected && defaultBackground) cg.DrawingColor(Color::FromQColor(highlightText));
        else cg.DrawingColor(Color::TextColor());
        const Impl::Cell* cellData = d_->cellAt(row, c);
        const QString text = cellData ? cellData->text : QString();
        const double tw = cg.TextWidth(text);
        const int offset = e && e->offset != 0 ? e->offset : d_->columns[size_t(c)].offset;
        double tx;
        switch (d_->effectiveAlignment(row, c)) {
          case Alignments::Center: tx = cx + (w - cx - tw) / 2; break;
          case Alignments::Right:
          case Alignments::Decimal: tx = w - kPad - tw; break;
          default: tx = cx + kPad; break;
        }
        tx += offset;
        const double ty = (rh - cg.TextHeight()) / 2 + cg.FontAscent();
        if (!onPaintCellText(cg, row, c, tx, ty) && !text.isEmpty())
          cg.DrawText(text, tx, ty, std::max(1.0, w - kPad - tx), true);
      }
    }

    // Grid lines and the drop indicator.
    Graphics lines(p, width(), height(), scale);
    const bool horizontal = d_->grid == GridLineStyles::Horizontal || d_->grid == GridLineStyles::Both;
    const bool vertical = d_->grid == GridLineStyles::Vertical || d_->grid == GridLineStyles::Both;
    lines.DrawingColor(Color::FromQColor(palette().color(QPalette::Midlight)));
    if (horizontal)
      for (int64_t i = 1; i <= count; ++i)
        lines.DrawLine(L.rows.Left, L.rows.Top + double(i) * rh - 1, L.rows.Right(),
                       L.rows.Top + double(i) * rh - 1);
    if (vertical)
      for (int c = 0; c < ColumnCount() && size_t(c) + 1 < L.left.size(); ++c)
        lines.DrawLine(columnX(c + 1) - 1, L.rows.Top, columnX(c + 1) - 1, L.rows.Bottom());
    if (d_->drop.active && d_->dropIndicator) {
      lines.DrawingColor(Color::HighlightColor());
      lines.PenSize(2);
      const auto& drop = d_->drop;
      const double top = L.rows.Top + double(drop.row - d_->scrollY) * rh;
      if (drop.location == DropLocations::OnRow)
        lines.DrawRectangle(L.rows.Left, top, L.rows.Width, rh);
      else if (drop.location == DropLocations::AfterRow)
        lines.DrawLine(L.rows.Left, top + rh - 1, L.rows.Right(), top + rh - 1);
      else
        lines.DrawLine(L.rows.Left, L.rows.Top + double(RowCount() - d_->scrollY) * rh - 1,
                       L.rows.Right(), L.rows.Top + double(RowCount() - d_->scrollY) * rh - 1);
    }
  }

  if (d_->border) {
    Graphics frame(p, width(), height(), scale);
    frame.DrawingColor(Color::FrameColor());
    frame.DrawRectangle(0, 0, width(), height());
  }
}

void DesktopListBox::RefreshCell(int64_t row, int column) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) {
    d_->repaint();
    return;
  }
  const Rect r = CellBoundsAt(row, column);
  update(r.ToQRectF().toAlignedRect());
}

// ---------------------------------------------------------------------------
// 5. Hit testing
// ---------------------------------------------------------------------------

int64_t DesktopListBox::RowFromXY(double x, double y) const {
  const Impl::Layout& L = d_->ensureLayout();
  if (x < L.rows.Left || x >= L.rows.Right() || y < L.rows.Top || y >= L.rows.Bottom()) return -1;
  const int64_t row = d_->scrollY + int64_t((y - L.rows.Top) / RowHeight());
  return row < RowCount() ? row : -1;
}

int DesktopListBox::ColumnFromXY(double x, double y) const {
  const Impl::Layout& L = d_->ensureLayout();
  if (x < L.rows.Left || x >= L.rows.Right() || y < L.inner.Top || y >= L.rows.Bottom()) return -1;
  const double cx = x - L.rows.Left + d_->scrollX;
  if (cx >= L.left.back()) return -1;
  // Zero-width columns share their edge with the next; the later one wins.
  return int(std::upper_bound(L.left.begin(), L.left.end(), cx) - L.left.begin()) - 1;
}

int64_t Impl::parentOf(int64_t row) const {
  if (row < 0 || row >= int64_t(rows.size())) return -1;
  const int depth = rows[size_t(row)].depth;
  for (int64_t i = row - 1; i >= 0 && depth > 0; --i)
    if (rows[size_t(i)].depth < depth) return i;
  return -1;
}

// ---------------------------------------------------------------------------
// 6. Mouse
// ---------------------------------------------------------------------------

bool Impl::clickSelect(int64_t row) {
  const bool multiple = selectionType == RowSelectionTypes::Multiple;
  if (row < 0) return requiresSelection ? false : clearSelection();
  bool changed = false;
  if (multiple && Keyboard::ShiftKey() && anchor >= 0 && anchor < int64_t(rows.size())) {
    const int64_t from = std::min(anchor, row), to = std::max(anchor, row);
    const std::vector<int64_t> before = selectedRows();
    clearSelection();
    for (int64_t i = from; i <= to; ++i) select(i, true);
    changed = selectedRows() != before;
  } else if (multiple && Keyboard::ControlKey()) {
    const bool on = !rowAt(row).selected;
    if (on || !(requiresSelection && selectedCount == 1)) {
      select(row, on);
      changed = true;
    }
    anchor = row;
  } else {
    changed = selectOnly(row);
    anchor = row;
  }
  cursor = row;
  return changed;
}

bool DesktopListBox::onMouseDown(double x, double y) {
  Impl::Press& press = d_->press;
  press = Impl::Press();
  press.active = true;
  press.x = x;
  press.y = y;
  // The owner's handlers may ask their user, and the window may close
  // meanwhile: the list is then freed only once the press is through, and
  // a raise that saw it close ends the press.
  const bool owned = DesktopUIControl::onMouseDown(x, y);
  if (fw::Closed(this)) return true;
  if (owned) {
    press.owner = true;
    return true;
  }
  // The press acts on what was drawn under it when it came, through every
  // handler it runs: taking the focus runs the focus handlers of the control
  // that loses it (and the edit's commit its own), CellPressed and
  // SelectionChanged the owner's, and any of them may insert, remove, sort
  // or reload rows. The pressed row is held, not its number, and found
  // again after each; once it went the press does nothing more.
  const Impl::Layout& drawn = d_->ensureLayout();
  const bool onHeader = drawn.header > 0 && y >= drawn.inner.Top && y < drawn.rows.Top;
  const bool inRows = y >= drawn.rows.Top && y < drawn.rows.Bottom() && x >= drawn.rows.Left && x < drawn.rows.Right();
  const int column = ColumnFromXY(x, y);
  int64_t row = onHeader ? -1 : RowFromXY(x, y);
  const bool belowRows = row < 0;  // the empty part of the list
  const bool onRow = row >= 0 && column >= 0;
  Point inCell;  // the press within its cell
  HeldItem<RowKey> pressed;
  if (onRow) {
    const Rect cell = d_->cellRect(row, column);
    inCell = Point{x - cell.Left, y - cell.Top};
    pressed = HeldItem<RowKey>(RowKey(d_->rowAt(row).key));
  }
  d_->commitEdit();
  if (fw::Closed(this)) return true;
  // A list that does not allow the focus takes none.
  if (AllowFocus()) setFocus(Qt::MouseFocusReason);
  if (fw::Closed(this)) return true;
  if (onHeader) {
    press.header = column;
    return true;
  }
  if (onRow) {
    // Where the pressed row stands now, -1 once it went (or its column);
    // the press stands at the same place within its cell there, scrolled
    // or moved as it may be.
    const auto refind = [&] {
      row = d_->indexOf(pressed, row);
      return row >= 0 && column < int(d_->columns.size());
    };
    if (!refind()) return true;
    const bool taken = onCellPressed(row, column, inCell.X, inCell.Y);
    if (fw::Closed(this) || taken || !refind()) return true;
    // The disclosure triangle expands or collapses and selects nothing.
    const Impl::Row& r = d_->rowAt(row);
    if (column == 0 && d_->allowExpandable && r.expandable) {
      const double left = r.depth * kIndent;
      if (inCell.X >= left && inCell.X < left + kDisclosure) {
        RowExpandedAt(row, !r.expanded);
        return true;
      }
    }
    const bool wasSelected = r.selected;
    if (d_->clickSelect(row)) {
      d_->repaint();
      onSelectionChanged();
      if (fw::Closed(this) || !refind()) return true;
    }
    press.row = pressed;
    press.rowSeen = row;
    const CellTypes type = d_->effectiveType(row, column);
    const double boxLeft = d_->contentLeft(row, column) + kPad;
    const double boxTop = (RowHeight() - kBox) / 2;
    if (type == CellTypes::CheckBox && inCell.X >= boxLeft - 2 && inCell.X <= boxLeft + kBox + 2 &&
        inCell.Y >= boxTop - 2 && inCell.Y <= boxTop + kBox + 2) {
      CellCheckBoxValueAt(row, column, !CellCheckBoxValueAt(row, column));
    } else if ((type == CellTypes::TextField || type == CellTypes::TextArea) && wasSelected &&
               !Keyboard::ShiftKey() && !Keyboard::ControlKey()) {
      EditCellAt(row, column);
    }
    return true;
  }
  if (belowRows && !onHeader && inRows) {
    if (d_->clickSelect(-1)) {
      d_->repaint();
      onSelectionChanged();
    }
  }
  return true;
}

void DesktopListBox::onMouseDrag(double x, double y) {
  Impl::Press& press = d_->press;
  if (press.owner) {
    DesktopUIControl::onMouseDrag(x, y);
    return;
  }
  if (!press.row || press.dragStarted || !(d_->allowDragging || d_->allowReordering)) return;
  if (std::hypot(x - press.x, y - press.y) < kDragDistance) return;
  press.dragStarted = true;
  // The pressed row where it stands now; gone, nothing is dragged.
  const int64_t row = d_->indexOf(press.row, press.rowSeen);
  if (row >= 0) d_->startRowDrag(press.row, row);
}

void DesktopListBox::onMouseUp(double x, double y) {
  const Impl::Press press = d_->press;
  d_->press = Impl::Press();
  if (press.owner) {
    DesktopUIControl::onMouseUp(x, y);
    return;
  }
  if (press.header >= 0 && ColumnFromXY(x, y) == press.header) {
    const Impl::Layout& L = d_->ensureLayout();
    if (y >= L.inner.Top && y < L.rows.Top) d_->headerClick(press.header);
  }
}

void Impl::headerClick(int column) {
  // The handlers may ask their user, and the window may close meanwhile
  // (the list then acts no further); or take columns away: the click then
  // sorts nothing.
  if (const bool taken = q->onHeaderPressed(column); fw::Closed(q) || taken) return;
  if (column >= int(columns.size())) return;
  if (columns[size_t(column)].sortType == SortTypes::NotSortable) return;
  if (const bool taken = q->onColumnSorted(column); fw::Closed(q) || taken) return;
  if (column >= int(columns.size())) return;
  Column& c = columns[size_t(column)];
  if (sortColumn == column)
    c.direction = c.direction == SortDirections::Ascending ? SortDirections::Descending
                                                           : SortDirections::Ascending;
  else if (c.direction == SortDirections::None)
    c.direction = SortDirections::Ascending;
  sortColumn = column;
  q->Sort();
  if (fw::Closed(q)) return;
  repaint();
}

void DesktopListBox::onDoublePressed(double x, double y) {
  DesktopUIControl::onDoublePressed(x, y);
  if (fw::Closed(this)) return;
  const int64_t row = RowFromXY(x, y);
  const int column = ColumnFromXY(x, y);
  if (row < 0 || column < 0 || d_->editor) return;
  const CellTypes type = d_->effectiveType(row, column);
  if (type == CellTypes::TextField || type == CellTypes::TextArea) EditCellAt(row, column);
}

bool DesktopListBox::onMouseWheel(double x, double y, int dx, int dy) {
  if (const bool taken = DesktopUIControl::onMouseWheel(x, y, dx, dy); fw::Closed(this) || taken) return true;
  const int64_t oldY = d_->scrollY;
  const int oldX = d_->scrollX;
  if (dy != 0) ScrollPosition(d_->scrollY + int64_t(dy) * 3);
  if (dx != 0) ScrollPositionX(d_->scrollX + dx * 20);
  // At the end of the list the wheel goes on to the parent.
  return d_->scrollY != oldY || d_->scrollX != oldX;
}

// ---------------------------------------------------------------------------
// 7. Keys
// ---------------------------------------------------------------------------

bool DesktopListBox::onKeyDown(const QString& key) {
  if (const bool taken = DesktopUIControl::onKeyDown(key); fw::Closed(this) || taken) return true;
  if (RowCount() == 0 || key.size() != 1) return false;
  const int code = key[0].unicode();
  int64_t from = d_->cursor >= 0 && d_->cursor < RowCount() ? d_->cursor : SelectedRowIndex();
  const int64_t page = std::max<int64_t>(1, VisibleRowCount() - 1);
  int64_t to;
  switch (code) {
    case 30: to = from < 0 ? 0 : from - 1; break;                  // up
    case 31: to = from < 0 ? 0 : from + 1; break;                  // down
    case 11: to = from < 0 ? 0 : from - page; break;               // page up
    case 12: to = from < 0 ? 0 : from + page; break;               // page down
    case 1: to = 0; break;                                         // home
    case 4: to = LastRowIndex(); break;                            // end
    case 28:                                                       // left
    case 29: {                                                     // right
      // As the click and the triangle: only while the list shows hierarchy.
      const int64_t row = SelectedRowIndex();
      if (row < 0 || !d_->allowExpandable || !d_->rowAt(row).expandable) return false;
      RowExpandedAt(row, code == 29);
      return true;
    }
    default: return false;
  }
  to = std::clamp<int64_t>(to, 0, LastRowIndex());
  bool changed;
  if (d_->selectionType == RowSelectionTypes::Multiple && Keyboard::ShiftKey() && d_->anchor >= 0) {
    const std::vector<int64_t> before = d_->selectedRows();
    d_->clearSelection();
    for (int64_t i = std::min(d_->anchor, to); i <= std::max(d_->anchor, to); ++i) d_->select(i, true);
    changed = d_->selectedRows() != before;
  } else {
    changed = d_->selectOnly(to);
    d_->anchor = to;
  }
  d_->cursor = to;
  d_->scrollIntoView(to);
  if (changed) {
    d_->repaint();
    onSelectionChanged();
  }
  return true;
}

// A menu from the keyboard is asked at the keyboard's row (the one the arrows
// move from), in its first column, as a click there would ask it; a row
// scrolled out of view is brought into it first, as the arrows bring it,
// for a click finds no row outside the view.
std::optional<Point> DesktopListBox::keyboardMenuPoint() {
  const int64_t row = d_->cursor >= 0 && d_->cursor < RowCount() ? d_->cursor : SelectedRowIndex();
  if (row < 0 || row >= RowCount() || ColumnCount() == 0) return std::nullopt;
  d_->scrollIntoView(row);
  const Rect cell = CellBoundsAt(row, 0);
  const Rect& rows = d_->ensureLayout().rows;
  const double left = std::max(cell.Left, rows.Left);
  const double right = std::min(cell.Left + cell.Width, rows.Left + rows.Width);
  return Point(right > left ? (left + right) / 2 : left, cell.Top + cell.Height / 2);
}

// ---------------------------------------------------------------------------
// 8. In-place editing
// ---------------------------------------------------------------------------

void DesktopListBox::EditCellAt(int64_t row, int column) {
  d_->checkRow(row);
  d_->checkColumn(column);
  d_->commitEdit();
  if (fw::Closed(this)) return;
  d_->scrollIntoView(row);
  auto* editor = new DesktopTextField;
  editor->Text(CellTextAt(row, column));
  const Rect r = CellBoundsAt(row, column);
  editor->setGeometry(QRectF(r.Left, r.Top, r.Width, r.Height).toAlignedRect());
  AddControl(editor);
  editor->setGeometry(QRectF(r.Left, r.Top, r.Width, r.Height).toAlignedRect());
  editor->Visible(true);
  d_->editor = editor;
  d_->editRow = row;
  d_->editColumn = column;
  editor->TextChanged = [this] {
    if (d_->editRow >= 0) onCellTextChanged(d_->editRow, d_->editColumn);
  };
  editor->KeyDown = [this](const QString& key) { return d_->editorKey(key); };
  editor->FocusLost = [this] {
    if (!d_->endingEdit) d_->commitEdit();  // the editor's last act
  };
  editor->SetFocus();
  editor->SelectAll();
  onCellFocusReceived(row, column);
}

DesktopTextField* DesktopListBox::ActiveTextControl() const { return d_->editor; }

bool Impl::editorKey(const QString& key) {
  if (editRow < 0) return false;
  // The handler may ask its user while the window closes: the key is then
  // the handler's, and the edit ends with the list.
  const bool taken = q->onCellKeyDown(editRow, editColumn, key);
  if (fw::Closed(q) || taken) return true;
  // The keys that end the edit are the editor's: no styled default or
  // cancel button of the window is pressed by them as well.
  if (key == Chr(13) || key == Chr(3) || key == Chr(9)) {
    Keyboard::TakeHandledKey();
    commitEdit();  // the key is taken, whether the list stands or not
    return true;
  }
  if (key == Chr(27)) {
    Keyboard::TakeHandledKey();
    cancelEdit();
    return true;
  }
  return false;
}

void Impl::placeEditor() {
  if (!editor || editRow < 0) return;
  const Rect r = q->CellBoundsAt(editRow, editColumn);
  editor->setGeometry(QRectF(r.Left, r.Top, r.Width, r.Height).toAlignedRect());
}

void Impl::commitEdit() { endEdit(true); }

void Impl::cancelEdit() { endEdit(false); }

void Impl::endEdit(bool commit) {
  if (!editor || endingEdit) return;
  endingEdit = true;
  // Nothing is freed under the waits below, the list closed in them or not.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{endingEdit};
  DesktopTextField* ed = editor;
  const int64_t row = editRow;
  const int column = editColumn;
  const QString text = ed->Text();
  ed->TextChanged = nullptr;
  ed->KeyDown = nullptr;
  ed->FocusLost = nullptr;
  editor = nullptr;
  editRow = -1;
  editColumn = -1;
  QWidget* focus = QApplication::focusWidget();
  const bool hadFocus = focus && (focus == ed || ed->isAncestorOf(focus));
  ed->Close();
  // The focus's handlers may ask their user, and the window may close
  // meanwhile: the list then acts no further.
  if (hadFocus) q->setFocus(Qt::OtherFocusReason);
  if (fw::Closed(q)) return;
  if (row < 0 || row >= int64_t(rows.size())) return;
  if (commit) cellFor(row, column).text = text;
  q->RefreshCell(row, column);
  // CellFocusLost's handlers may insert, remove, sort or reload rows: the
  // action names the edited row where they left it, and none once it went.
  const HeldItem<RowKey> edited(q->RowKeyAt(row));
  q->onCellFocusLost(row, column);
  if (fw::Closed(q) || !commit) return;
  const int64_t now = indexOf(edited, row);
  if (now < 0 || column >= q->ColumnCount()) return;
  q->onCellAction(now, column);
}

// ---------------------------------------------------------------------------
// 9. Drag and drop
// ---------------------------------------------------------------------------

void DesktopListBox::AcceptFileDrop(const QString& fileType) { d_->drops.AcceptFileDrop(fileType); }
void DesktopListBox::AcceptPictureDrop() { d_->drops.AcceptPictureDrop(); }
void DesktopListBox::AcceptRawDataDrop(const QString& type) { d_->drops.AcceptRawDataDrop(type); }
void DesktopListBox::AcceptTextDrop() { d_->drops.AcceptTextDrop(); }

namespace {
QString listId(const DesktopListBox* list) { return QString::number(quintptr(list)); }
}  // namespace

void Impl::startRowDrag(const HeldItem<RowKey>& held, int64_t row) {
  auto item = New<DragItem>();
  item->Text(q->CellTextAt(row, 0));
  bool start = false;
  if (allowDragging) {
    // The owner's handler may ask its user, and the window may close
    // meanwhile; it may also remove, insert or reorder rows: the row is
    // found again by its key, and once it went nothing is dragged.
    start = q->onDragRow(*item, row);
    if (fw::Closed(q)) return;
    row = indexOf(held, row);
    if (row < 0) return;
  }
  if (allowReordering) {
    // The payload names the rows by index, marked with this list, so only
    // this list takes them as a reordering; the list itself holds them by
    // key through the drag's loop.
    QStringList payload{listId(q)};
    const std::vector<int64_t> moving =
        rowAt(row).selected ? selectedRows() : std::vector<int64_t>{row};
    reorderDrag.clear();
    for (int64_t r : moving) {
      payload.push_back(QString::number(r));
      reorderDrag.emplace_back(q->RowKeyAt(r), r);
    }
    item->RawData(kReorderMime, payload.join(QLatin1Char(',')).toUtf8());
    start = true;
  }
  if (!start) return;
  // The loop may end with the list closed (its window closed meanwhile).
  item->Drag(q, allowDragging ? DragItem::Types::Default : DragItem::Types::Move);
  if (fw::Closed(q)) return;
  reorderDrag.clear();
}

std::vector<int64_t> Impl::reorderedRows(const QMimeData& payload) const {
  std::vector<int64_t> at;
  if (reorderDrag.empty()) {
    const QStringList parts = QString::fromUtf8(payload.data(kReorderMime)).split(QLatin1Char(','));
    for (qsizetype i = 1; i < parts.size(); ++i) at.push_back(parts[i].toLongLong());
    return at;
  }
  for (const HeldItem<RowKey>& held : reorderDrag)
    if (const int64_t r = held.IndexIn(q->RowKeys()); r >= 0) at.push_back(r);
  return at;
}

void Impl::target(double x, double y, int64_t& row, int64_t& parent, DropLocations& location) const {
  const Layout& L = ensureLayout();
  (void)x;
  row = -1;
  parent = -1;
  location = DropLocations::AfterAllRows;
  if (y < L.rows.Top || y >= L.rows.Bottom()) return;
  const int rh = q->RowHeight();
  const int64_t r = scrollY + int64_t((y - L.rows.Top) / rh);
  if (r >= int64_t(rows.size())) return;
  const double f = (y - L.rows.Top - double(r - scrollY) * rh) / rh;
  if (drop.reorder) {
    // Rows go between rows.
    row = f < 0.5 ? r - 1 : r;
    location = DropLocations::AfterRow;
  } else if (f < 0.25) {
    row = r - 1;
    location = DropLocations::AfterRow;
  } else if (f > 0.75) {
    row = r;
    location = DropLocations::AfterRow;
  } else {
    row = r;
    location = DropLocations::OnRow;
  }
  parent = parentOf(location == DropLocations::OnRow ? r : std::max<int64_t>(row, 0));
}

void Impl::noteDropRows(DropState& state) const {
  state.rowCount = int64_t(rows.size());
  state.rowSeen = state.row >= 0 && state.row < state.rowCount ? HeldItem<RowKey>(q->RowKeyAt(state.row))
                                                                 : HeldItem<RowKey>();
}

void Impl::dropPlace(double x, double y, DropState& state) const {
  const bool changed = state.rowCount != int64_t(rows.size()) ||
                       (state.rowSeen && indexOf(state.rowSeen, state.row) != state.row);
  if (changed) target(x, y, state.row, state.parent, state.location);
}

void DesktopListBox::dragEnterEvent(QDragEnterEvent* e) {
  e->ignore();
  Barrier::Guard([&] {
    const QMimeData* mime = e->mimeData();
    if (!mime) return;
    const bool reorder =
        d_->allowReordering && mime->hasFormat(kReorderMime) &&
        QString::fromUtf8(mime->data(kReorderMime)).section(QLatin1Char(','), 0, 0) == listId(this);
    if (!reorder && !d_->drops.Accepts(*mime)) return;
    Impl::DropState state;
    state.item = New<DragItem>(*mime);
    state.action = DragActionOf(int(e->proposedAction()));
    state.reorder = reorder;
    d_->noteDropRows(state);
    d_->drop = state;
    // The owner's handlers may ask their user, and the window may close meanwhile.
    const bool refused = onDragEnter(*state.item, state.action);
    if (fw::Closed(this)) return;
    if (refused) {
      d_->drop = Impl::DropState();
      return;
    }
    d_->drop.active = true;
    e->acceptProposedAction();
  });
}

void DesktopListBox::dragMoveEvent(QDragMoveEvent* e) {
  e->ignore();
  Barrier::Guard([&] {
    if (!d_->drop.active) return;
    Ref<DragItem> item = d_->drop.item;
    const double x = std::floor(e->position().x()), y = std::floor(e->position().y());
    d_->drop.action = DragActionOf(int(e->proposedAction()));
    const DragItem::Types action = d_->drop.action;
    // Each handler may ask its user, and the window may close meanwhile.
    if (const bool refused = onDragOver(x, y, *item, action); fw::Closed(this) || refused) return;
    int64_t row, parent;
    DropLocations location;
    d_->target(x, y, row, parent, location);
    if (const bool refused = onDragOverRow(x, y, *item, action, row, parent, location); fw::Closed(this) || refused)
      return;
    d_->drop.row = row;
    d_->drop.parent = parent;
    d_->drop.location = location;
    d_->noteDropRows(d_->drop);
    if (d_->dropIndicator) update();
    e->acceptProposedAction();
  });
}

void DesktopListBox::dragLeaveEvent(QDragLeaveEvent*) {
  Barrier::Guard([&] {
    if (!d_->drop.active) return;
    const Impl::DropState state = d_->drop;
    d_->drop = Impl::DropState();
    if (d_->dropIndicator) update();
    onDragExit(*state.item, state.action);
  });
}

void Impl::moveRows(std::vector<int64_t> moving, int64_t newPosition) {
  std::sort(moving.begin(), moving.end());
  moving.erase(std::unique(moving.begin(), moving.end()), moving.end());
  moving.erase(std::remove_if(moving.begin(), moving.end(),
                              [&](int64_t r) { return r < 0 || r >= int64_t(rows.size()); }),
               moving.end());
  if (moving.empty()) return;
  const std::vector<int64_t> before = selectedRows();
  std::vector<int64_t> order, rest;
  order.reserve(rows.size());
  size_t m = 0;
  int64_t insertAt = newPosition;
  for (int64_t i = 0; i < int64_t(rows.size()); ++i) {
    if (m < moving.size() && moving[m] == i) {
      ++m;
      if (i < newPosition) --insertAt;
    } else {
      rest.push_back(i);
    }
  }
  insertAt = std::clamp<int64_t>(insertAt, 0, int64_t(rest.size()));
  order.insert(order.end(), rest.begin(), rest.begin() + insertAt);
  order.insert(order.end(), moving.begin(), moving.end());
  order.insert(order.end(), rest.begin() + insertAt, rest.end());
  commitEdit();
  if (fw::Closed(q)) return;
  applyOrder(order);
  rowsChanged();
  if (selectedRows() != before) q->onSelectionChanged();
}

void DesktopListBox::dropEvent(QDropEvent* e) {
  e->ignore();
  Barrier::Guard([&] {
    if (!d_->drop.active) return;
    Impl::DropState state = d_->drop;
    const double x = std::floor(e->position().x()), y = std::floor(e->position().y());
    d_->dropPlace(x, y, state);
    d_->drop = Impl::DropState();
    update();
    e->acceptProposedAction();
    if (state.reorder) {
      const int64_t newPosition = state.location == DropLocations::OnRow    ? state.row
                                  : state.location == DropLocations::AfterRow ? state.row + 1
                                                                              : RowCount();
      // Rows the program took out during the drag move nowhere; with none
      // left there is nothing to reorder.
      if (d_->reorderedRows(*e->mimeData()).empty()) return;
      if (const bool taken = onDragReorderRows(newPosition, state.parent); fw::Closed(this) || taken) return;
      // The handler may have changed the rows too: taken where they stand.
      d_->moveRows(d_->reorderedRows(*e->mimeData()), newPosition);
      return;
    }
    if (state.location == DropLocations::AfterAllRows)
      onDropObject(*state.item, state.action);
    else
      onDropObjectOnRow(x, y, *state.item, state.action, state.row, state.parent, state.location);
  });
}

// ---------------------------------------------------------------------------
// 10. Tooltips
// ---------------------------------------------------------------------------

bool DesktopListBox::event(QEvent* e) {
  // Qt moves the focus on Tab before the list could see the key: KeyDown
  // has it first, and only a Tab it leaves moves the focus on.
  if (e->type() == QEvent::KeyPress && !AllowTabs()) {
    auto* key = static_cast<QKeyEvent*>(e);
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      keyPressEvent(key);
      if (key->isAccepted()) return true;
      if (focusNextPrevChild(!back)) key->accept();
      return true;
    }
  }
  if (e->type() == MenuBarOpeningEvent()) {
    if (!IsClosed()) Barrier::Guard([this] { MenuBarSelected(); });
    return true;
  }
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    QString tip;
    Barrier::Guard([&] {
      const int64_t row = RowFromXY(help->pos().x(), help->pos().y());
      const int column = ColumnFromXY(help->pos().x(), help->pos().y());
      if (row >= 0 && column >= 0) tip = CellTooltipAt(row, column);
    });
    if (!tip.isEmpty()) {
      QToolTip::showText(help->globalPos(), tip, this);
      return true;
    }
  }
  return DesktopUIControl::event(e);
}

}  // namespace fw
