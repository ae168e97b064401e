// KestovaProDiffViewer: layout and paint.
//
// Sections:
//   1. Colours and the font
//   2. Layout: line height, gutter, widths (measured once per result)
//   3. Paint: loading panel, side by side, inline, connectors
//   4. The bars after a paint

#include "controls/diffviewer/KestovaProDiffViewer.h"

#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using Type = KestovaProDiffViewerRange::ChangeTypes;

// ============================================================================
// 1. Colours and the font
// ============================================================================

namespace {

// One paint's colours, settled before anything is drawn. Most entries can be set through a colour
// group on the viewer; track, fill and connector are fixed and have no group.
struct Palette {
  fw::Color background, gutter, lineNumber, border, selection, hunk, text;
  fw::Color addBack, addText, addAccent, delBack, delText, delAccent, moveBack, moveText, moveAccent;
  fw::Color track, fill, connector;
};

// A group that is set wins in both light and dark mode; the two defaults count only when the
// reference is null.
fw::Color pick(const fw::Ref<fw::ColorGroup>& set, bool dark, fw::Color light, fw::Color darkColour) {
  if (set) return set->Value();
  return dark ? darkColour : light;
}

}  // namespace

namespace {
using fw::Color;
Color rgb(int r, int g, int b) { return Color::RGB(r, g, b); }
}  // namespace

// "Monaco" where the system has it; else the system's monospaced face.
QString KestovaProDiffViewer::FontName() {
  // The initialiser runs once per process, so the system's font list is walked a single time. A
  // font added while the program runs is not picked up.
  static const QString name = [] {
    for (int i = 0; i < fw::System::FontCount(); ++i)
      if (fw::System::FontAt(i).compare(QLatin1String("Monaco"), Qt::CaseInsensitive) == 0) return QStringLiteral("Monaco");
    return QStringLiteral("Monospace");
  }();
  return name;
}

namespace {

// Nothing is kept between calls, so a changed colour group or a switch of dark mode shows at the
// next repaint with no cache to clear.
Palette resolvePalette(const KestovaProDiffViewer& v) {
  const bool d = fw::Color::IsDarkMode();
  Palette p;
  p.background = pick(v.BackgroundColor(), d, rgb(255, 255, 255), rgb(13, 17, 23));
  p.gutter = pick(v.BackgroundGutterColor(), d, rgb(246, 248, 250), rgb(22, 27, 34));
  p.lineNumber = pick(v.TextLineNumberColor(), d, rgb(140, 149, 159), rgb(110, 118, 129));
  p.border = pick(v.BorderColor(), d, rgb(225, 228, 232), rgb(48, 54, 61));
  p.selection = pick(v.BackgroundSelectionColor(), d, rgb(176, 212, 255), rgb(38, 79, 120));
  p.hunk = pick(v.BackgroundHunkColor(), d, rgb(241, 243, 245), rgb(22, 27, 34));
  p.text = pick(v.TextColor(), d, rgb(36, 41, 47), rgb(201, 209, 217));
  p.addBack = pick(v.BackgroundAdditionColor(), d, rgb(230, 255, 235), rgb(16, 42, 24));
  p.addText = pick(v.TextAdditionColor(), d, rgb(20, 110, 40), rgb(124, 228, 140));
  p.addAccent = pick(v.AccentAdditionColor(), d, rgb(46, 160, 67), rgb(46, 160, 67));
  p.delBack = pick(v.BackgroundDeletionColor(), d, rgb(255, 235, 237), rgb(45, 18, 22));
  p.delText = pick(v.TextDeletionColor(), d, rgb(200, 30, 40), rgb(255, 123, 114));
  p.delAccent = pick(v.AccentDeletionColor(), d, rgb(248, 81, 73), rgb(248, 81, 73));
  p.moveBack = pick(v.BackgroundMoveColor(), d, rgb(221, 242, 255), rgb(12, 35, 55));
  p.moveText = pick(v.TextMoveColor(), d, rgb(9, 105, 218), rgb(88, 166, 255));
  p.moveAccent = pick(v.AccentMoveColor(), d, rgb(88, 166, 255), rgb(88, 166, 255));
  p.track = d ? rgb(48, 54, 61) : rgb(225, 228, 232);
  p.fill = d ? rgb(88, 166, 255) : rgb(9, 105, 218);
  p.connector = rgb(255, 68, 51);
  return p;
}

}  // namespace

// ============================================================================
// 2. Layout
// ============================================================================

const KestovaProDiffViewer::Layout& KestovaProDiffViewer::layout() const {
  // Recomputing is cheap: the costly text measuring sits behind measures(), which has its own key,
  // so a layout made anew mostly copies numbers.
  return layout_.Get(*this, [&] { return computeLayout(); });
}

// Measures the text of the whole result, not just the lines in view, and keeps the outcome until
// the result stamp, the mode or the scale changes. Code that alters diffs_ or sideBySideRows_ must
// therefore change resultStamp_ too, or the widths and move pairs stay those of the old lists. The
// returned reference points at the member, which a later call may overwrite.
const KestovaProDiffViewer::Measures& KestovaProDiffViewer::measures() const {
  const double scale = ScaleFactor();
  if (measures_.stamp == resultStamp_ && measures_.mode == mode_ && measures_.scale == scale) return measures_;
  Measures m;
  m.stamp = resultStamp_;
  m.mode = mode_;
  m.scale = scale;
  auto picture = KestovaSuite::MeasuringPicture(scale);
  // The graphics belongs to the picture, so the local reference must live as long as g is used.
  fw::Graphics& g = picture->Graphics();
  g.FontName(FontName());
  g.FontSize(kFontSize);
  // The 6 extra units are split around the text: the paint methods put the baseline at y + ascent
  // + 3, which leaves 3 above. Change both together.
  m.lineHeight = g.TextHeight() + 6;
  m.ascent = g.FontAscent();
  int64_t largest = 1;
  // Starting from 1 leaves room for a digit even with an empty list. A move source carries -2 as
  // its destination and so counts by its LineStart.
  for (const auto& r : diffs_) largest = std::max(largest, r->DestinationLineStart >= 1 ? r->DestinationLineStart : r->LineStart);
  // Numbers end 10 before the column's right edge, so the 20 leaves 10 on either side. A number 30
  // wide gives a column of 50; one 15 wide would give 35 and is raised to 42.
  m.numberWidth = std::max(42.0, g.TextWidth(QString::number(largest)) + 20);
  if (mode_ == Modes::SideBySide) {
    for (const auto& row : sideBySideRows_)
      m.widest = std::max({m.widest, g.TextWidth(row->LeftContent) + 24, g.TextWidth(row->RightContent) + 24});
  } else {
    // Inline text starts 12 past the gutter, so of these 32 units 20 remain as space after the
    // longest line when scrolled fully right. Side by side the same sum is 8 before and 16 after.
    for (const auto& r : diffs_) m.widest = std::max(m.widest, g.TextWidth(r->Content) + 32);
    // The two ends of each move, found through the number each side's
    // caption names: the place left names the line it went to.
    QHash<int64_t, int64_t> arrivals;
    // Maps the line number a move arrived at to its index in diffs_. If two arrivals share a
    // number, the later one replaces the earlier.
    for (size_t k = 0; k < diffs_.size(); ++k)
      if (diffs_[k]->Type == Type::Moved && !diffs_[k]->IsMoveSource()) arrivals.insert(diffs_[k]->DestinationLineStart, int64_t(k));
    static const QString marker = QStringLiteral(" (Moved to line ");
    for (size_t k = 0; k < diffs_.size(); ++k) {
      const auto& r = *diffs_[k];
      if (!r.IsMoveSource()) continue;
      // The last occurrence is taken because the line's own text may contain the same words ahead
      // of the caption.
      const qsizetype at = r.Content.lastIndexOf(marker);
      if (at < 0) continue;
      bool ok = false;
      const int64_t to = r.Content.mid(at + marker.size()).chopped(1).toLongLong(&ok);
      const auto it = arrivals.constFind(to);
      if (!ok || it == arrivals.constEnd()) continue;
      // Stored with the smaller index first. The indices are places in diffs_, which equal display
      // lines only in inline mode, so the pairs are built in this branch alone.
      m.movePairs.emplace_back(std::min(int64_t(k), *it), std::max(int64_t(k), *it));
    }
  }
  measures_ = std::move(m);
  return measures_;
}

KestovaProDiffViewer::Layout KestovaProDiffViewer::computeLayout() const {
  const Measures& m = measures();
  Layout L;
  L.lineHeight = m.lineHeight;
  L.ascent = m.ascent;
  L.numberWidth = m.numberWidth;
  // The 26 units after the numbers form the strip for the +, - and arrow markers, which
  // paintInline centres in it.
  L.gutter = m.numberWidth + 26;
  L.widest = m.widest;
  // The count must match the list the paint method of this mode indexes, since visibleLines limits
  // its range by it and the loops do no further bounds check.
  L.count = mode_ == Modes::SideBySide ? int64_t(sideBySideRows_.size()) : int64_t(diffs_.size());
  return L;
}

// ============================================================================
// 3. Paint
// ============================================================================

int64_t KestovaProDiffViewer::GutterNumber(const KestovaProDiffViewerRange& r) {
  // A header keeps its hunk index in DestinationLineStart, which would otherwise be shown as a
  // line number.
  if (r.IsHunkHeader()) return 0;
  // The base number is preferred; the compared one serves lines without a base number and
  // additions that have one. LineStart 7 with destination 9 shows 7 when unchanged and 9 when
  // added. A negative result becomes 0, which the caller leaves blank.
  const bool destination = r.LineStart <= 0 || (r.Type == Type::Added && r.DestinationLineStart >= 1);
  return std::max<int64_t>(0, destination ? r.DestinationLineStart : r.LineStart);
}

QString KestovaProDiffViewer::Marker(const KestovaProDiffViewerRange& r) {
  // Tested before the type, so a header gets no marker whatever its Type holds.
  if (r.IsHunkHeader()) return {};
  switch (r.Type) {
    case Type::Added: return QStringLiteral("+");
    case Type::Deleted: return QStringLiteral("-");
    case Type::Moved: return r.IsMoveSource() ? QStringLiteral("←") : QStringLiteral("→");
    case Type::Unchanged: break;
  }
  return {};
}

// Paints one of three states: the loading panel, an empty background, or the result. Work that
// touches the scrollbars or starts a comparison is put off with AfterPaint so that it doesn't run
// in the middle of drawing.
void KestovaProDiffViewer::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const Palette p = resolvePalette(*this);
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(p.background);
  g.FillRectangle(0, 0, W, H);
  // The callbacks may run after the viewer is gone; the QPointer is null by then, where a captured
  // this would dangle.
  QPointer<KestovaProDiffViewer> self(this);
  if (isLoading()) {
    paintLoading(g);
    AfterPaint([self] {
      if (self) self->hideScrollbars();
    });
    return;
  }
  if (!hasResult_) {
    // Nothing compared yet: start, once the paint is over.
    AfterPaint([self] {
      // Asked again here because a result or a load may have arrived between the paint and this
      // callback.
      if (self && !self->hasResult_ && !self->isLoading()) self->updateTexts();
    });
    return;
  }
  const Layout& L = layout();
  // Must be the same face and size measures() used, or the widths and line height no longer fit
  // the drawn text.
  g.FontName(FontName());
  g.FontSize(kFontSize);
  if (mode_ == Modes::SideBySide)
    paintSideBySide(g, L);
  else
    paintInline(g, L);
  AfterPaint([self] {
    if (self) self->syncScrollbars();
  });
}

void KestovaProDiffViewer::paintLoading(fw::Graphics& g) const {
  const Palette p = resolvePalette(*this);
  const double W = g.Width(), H = g.Height();
  // The panel is 320 wide with at least 20 free on each side: a width of 400 gives 320, 200 gives
  // 160, and 40 or less gives 0.
  const double P = std::max(0.0, std::min(320.0, W - 40));
  const double x = (W - P) / 2, y = (H - 60) / 2;
  g.DrawingColor(p.gutter);
  g.FillRoundRectangle(x, y, P, 60, 8, 8);
  g.DrawingColor(p.border);
  g.DrawRoundRectangle(x, y, P, 60, 8, 8);
  g.FontName(FontName());
  g.FontSize(kFontSize);
  g.DrawingColor(p.lineNumber);
  // NaN or infinity counts as no progress, as llround has no defined result for them.
  const double share = std::isfinite(loadingProgress_) ? loadingProgress_ : 0.0;
  g.DrawText(QStringLiteral("Loading Diff... %1%").arg(std::llround(share * 100)), x + 16, y + g.FontAscent() + 12);
  if (P <= 32) return;  // no room for the track
  g.DrawingColor(p.track);
  g.FillRoundRectangle(x + 16, y + 38, P - 32, 6, 3, 3);
  const double filled = (P - 32) * share;
  // Zero or negative progress draws no bar, and a share above 1 stops at the track's end.
  if (filled > 0) {
    g.DrawingColor(p.fill);
    g.FillRoundRectangle(x + 16, y + 38, std::min(filled, P - 32), 6, 3, 3);
  }
}

namespace {

// The display lines a paint of height H draws: those with y + L >= 0 and
// y <= H, y = p * L - scroll.
std::pair<int64_t, int64_t> visibleLines(double scroll, double H, double L, int64_t count) {
  // An end before the start makes the callers' loops run zero times. Writing !(L > 0) also catches
  // a NaN line height before the divisions.
  if (count <= 0 || !(L > 0)) return {0, -1};
  const double first = std::ceil((scroll - L) / L);
  const double last = std::floor((scroll + H) / L);
  const int64_t a = std::max<int64_t>(0, fw::TruncToInt64(first));
  const int64_t b = std::min<int64_t>(count - 1, fw::TruncToInt64(last));
  return {a, b};
}

QString number(int64_t n) { return QString::number(n); }

}  // namespace

void KestovaProDiffViewer::paintSideBySide(fw::Graphics& g, const Layout& L) const {
  const Palette p = resolvePalette(*this);
  const double W = g.Width(), H = g.Height();
  // u is where the right half starts, and C is the text width left beside each number column, 0
  // when the halves are narrower than the numbers.
  const double N = L.numberWidth, u = W / 2, C = std::max(0.0, u - N);
  // One horizontal offset moves both halves, so matching lines stay aligned. Without a bar the
  // view stands at 0.
  const double X = scrollbarX_ ? scrollbarX_->Value() : 0;
  const double scroll = scrollbarY_ ? scrollbarY_->Value() : 0;
  const auto [first, last] = visibleLines(scroll, H, L.lineHeight, L.count);
  const auto colourOf = [&](Type t, bool left) {
    if (t == Type::Moved) return p.moveText;
    // Deleted colours text only on the left and Added only on the right; on the opposite side
    // either type is drawn as plain text.
    if (t == (left ? Type::Deleted : Type::Added)) return left ? p.delText : p.addText;
    return p.text;
  };
  for (int64_t m = first; m <= last; ++m) {
    const KestovaProDiffViewerRow& row = *sideBySideRows_[size_t(m)];
    const double y = double(m) * L.lineHeight - scroll;
    const double b = y + L.ascent + 3;
    // A header spans both halves, ignores the horizontal offset and skips the divider.
    if (row.IsHunkHeader) {
      g.DrawingColor(p.hunk);
      g.FillRectangle(0, y, W, L.lineHeight);
      g.DrawingColor(p.lineNumber);
      g.DrawText(isHunkExpanded(row.HunkIndex) ? QStringLiteral("▼") : QStringLiteral("▶"), 10, b);
      g.DrawText(row.HeaderText, 28, b);
      continue;
    }
    // The selection replaces the tints of both halves, but the text keeps the colour of its type.
    if (isLineSelected(m)) {
      g.DrawingColor(p.selection);
      g.FillRectangle(0, y, W, L.lineHeight);
    } else {
      if (row.LeftType == Type::Deleted || row.LeftType == Type::Moved) {
        g.DrawingColor(row.LeftType == Type::Moved ? p.moveBack : p.delBack);
        g.FillRectangle(0, y, u, L.lineHeight);
      }
      if (row.RightType == Type::Added || row.RightType == Type::Moved) {
        g.DrawingColor(row.RightType == Type::Moved ? p.moveBack : p.addBack);
        g.FillRectangle(u, y, u, L.lineHeight);
      }
    }
    const auto side = [&](double left, const QString& text, int64_t lineNum, Type type, bool isLeft) {
      if (!text.isEmpty() || lineNum != 0) {
        // The clip keeps scrolled text out of the number column and the other half. It must be
        // undone before the gutter is filled, since that lies outside the clipped area.
        g.SaveState();
        g.ClipToRectangle(left + N, y, C, L.lineHeight);
        g.DrawingColor(colourOf(type, isLeft));
        g.DrawText(text, left + N + 8 - X, b);
        g.RestoreState();
      }
      g.DrawingColor(p.gutter);
      g.FillRectangle(left, y, N, L.lineHeight);
      if (lineNum >= 1) {
        g.DrawingColor(p.lineNumber);
        g.DrawText(number(lineNum), left + N - g.TextWidth(number(lineNum)) - 10, b);
      }
    };
    side(0, row.LeftContent, row.LeftLineNum, row.LeftType, true);
    side(u, row.RightContent, row.RightLineNum, row.RightType, false);
    g.DrawingColor(p.border);
    g.DrawLine(u, y, u, y + L.lineHeight);
  }
}

// Works in two passes, because inline text isn't clipped: at an offset of 40 a line starts 28
// inside the gutter, and the second pass covers that part.
void KestovaProDiffViewer::paintInline(fw::Graphics& g, const Layout& L) const {
  const Palette p = resolvePalette(*this);
  const double W = g.Width(), H = g.Height();
  const double N = L.numberWidth, G = L.gutter, LH = L.lineHeight;
  const double X = scrollbarX_ ? scrollbarX_->Value() : 0;
  const double scroll = scrollbarY_ ? scrollbarY_->Value() : 0;
  const auto [first, last] = visibleLines(scroll, H, LH, L.count);

  // Content: fills, accents and texts.
  for (int64_t l = first; l <= last; ++l) {
    const KestovaProDiffViewerRange& r = *diffs_[size_t(l)];
    const double y = double(l) * LH - scroll;
    const double b = y + L.ascent + 3;
    std::optional<fw::Color> fill, accent;
    fw::Color text = p.text;
    if (r.IsHunkHeader()) {
      fill = p.hunk;
      text = p.lineNumber;
    } else if (r.Type == Type::Added) {
      fill = p.addBack, text = p.addText, accent = p.addAccent;
    } else if (r.Type == Type::Deleted) {
      fill = p.delBack, text = p.delText, accent = p.delAccent;
    } else if (r.Type == Type::Moved) {
      fill = p.moveBack, text = p.moveText, accent = p.moveAccent;
    }
    // Replaces only the fill, so a selected line still shows its kind by accent bar and text
    // colour.
    if (isLineSelected(l)) fill = p.selection;
    if (fill) {
      g.DrawingColor(*fill);
      g.FillRectangle(G, y, W - G, LH);
    }
    if (accent) {
      g.DrawingColor(*accent);
      g.FillRectangle(G, y, 3, LH);
    }
    // Hunk captions stay put while the lines scroll sideways.
    const double x = r.IsHunkHeader() ? std::max(G + 12, G + 12 - X) : G + 12 - X;
    g.DrawingColor(text);
    g.DrawText(r.Content, x, b);
  }

  // The gutter, over whatever text reached into it.
  for (int64_t l = first; l <= last; ++l) {
    const KestovaProDiffViewerRange& r = *diffs_[size_t(l)];
    const double y = double(l) * LH - scroll;
    const double b = y + L.ascent + 3;
    g.DrawingColor(p.gutter);
    g.FillRectangle(0, y, G, LH);
    if (r.IsHunkHeader()) {
      // For a header DestinationLineStart is the hunk index, which is what isHunkExpanded takes.
      const QString icon = isHunkExpanded(r.DestinationLineStart) ? QStringLiteral("▼") : QStringLiteral("▶");
      g.DrawingColor(p.lineNumber);
      g.DrawText(icon, N - g.TextWidth(icon) - 10, b);
      continue;
    }
    const int64_t n = GutterNumber(r);
    if (n >= 1) {
      g.DrawingColor(p.lineNumber);
      g.DrawText(number(n), N - g.TextWidth(number(n)) - 10, b);
    }
    const QString marker = Marker(r);
    // Unchanged lines and headers also fall through to the move accent here, but their marker is
    // empty and nothing is drawn with it.
    const fw::Color colour = r.Type == Type::Added ? p.addAccent : r.Type == Type::Deleted ? p.delAccent : p.moveAccent;
    if (!marker.isEmpty()) {
      g.DrawingColor(colour);
      g.DrawText(marker, N + (26 - g.TextWidth(marker)) / 2, b);
    }
  }
  // Below the last line the gutter goes on to the bottom edge. Content that ends above the view
  // gives a negative yEnd, hence the limit to 0.
  const double yEnd = double(L.count) * LH - scroll;
  if (yEnd < H) {
    g.DrawingColor(p.gutter);
    g.FillRectangle(0, std::max(0.0, yEnd), G, H - std::max(0.0, yEnd));
  }
  g.DrawingColor(p.border);
  g.DrawLine(G, 0, G, H);
  // Drawn last, since the connectors lie within the gutter and its fill would cover them.
  paintConnectors(g, L);
}

// Draws a bracket in the gutter between the two ends of a move, as long as one end is selected and
// at least one is within a line height of the view.
void KestovaProDiffViewer::paintConnectors(fw::Graphics& g, const Layout& L) const {
  const double H = g.Height(), LH = L.lineHeight;
  const double scroll = scrollbarY_ ? scrollbarY_->Value() : 0;
  for (const auto& [j, k] : measures().movePairs) {
    if (!isLineSelected(j) && !isLineSelected(k)) continue;
    double yj = double(j) * LH - scroll + LH / 2, yk = double(k) * LH - scroll + LH / 2;
    const auto near = [&](double y) { return y >= -LH && y <= H + LH; };
    if (!near(yj) && !near(yk)) continue;
    g.SaveState();
    g.DrawingColor(fw::Color::RGB(255, 68, 51));
    g.PenSize(2);
    // An end out of view is pulled to 4 from the edge: in a height of 300, 900 becomes 296. The
    // inner max keeps the upper bound from falling below 4 in a very low view, which std::clamp
    // doesn't allow.
    yj = std::clamp(yj, 4.0, std::max(4.0, H - 4));
    yk = std::clamp(yk, 4.0, std::max(4.0, H - 4));
    const double top = std::min(yj, yk), bottom = std::max(yj, yk);
    // Half the distance caps the corner radius, so the two curves never overlap: ends 8 apart get
    // a radius of 4 instead of 6.
    const double r = std::min(6.0, (bottom - top) / 2);
    // xc is the middle of the 26 wide marker strip; the upright runs 14 to its left, just inside
    // the number column.
    const double xc = L.numberWidth + 13, xb = xc - 14;
    auto path = fw::New<fw::GraphicsPath>();
    path->MoveToPoint(xc, top);
    path->AddLineToPoint(xb + r, top);
    path->AddQuadraticCurveToPoint(xb, top, xb, top + r);
    path->AddLineToPoint(xb, bottom - r);
    path->AddQuadraticCurveToPoint(xb, bottom, xb + r, bottom);
    path->AddLineToPoint(xc, bottom);
    g.DrawPath(path);
    g.FillOval(xc - 3, top - 3, 6, 6);
    g.FillOval(xc - 3, bottom - 3, 6, 6);
    g.RestoreState();
  }
}

// ============================================================================
// 4. The bars after a paint
// ============================================================================

void KestovaProDiffViewer::hideScrollbars() {
  for (fw::DesktopScrollbar* bar : {scrollbarY_.data(), scrollbarX_.data()})
    if (bar && bar->Visible()) bar->Visible(false);
}

void KestovaProDiffViewer::syncScrollbars() {
  // Runs after the paint, by which time a new load may have begun or a bar may be gone.
  if (!scrollbarX_ || !scrollbarY_ || !hasResult_ || isLoading()) return;
  const Layout& L = layout();
  const double W = Width(), H = Height();
  const double T = L.contentHeight();
  // The vertical bar takes its width from the text only when the content is taller than the view.
  const double V = T > H ? W - kBarThickness : W;
  const bool sideBySide = mode_ == Modes::SideBySide;
  const double left = sideBySide ? L.numberWidth : L.gutter;
  // The width in which text shows: one half less its numbers side by side, or all that lies beside
  // the gutter inline.
  const double visible = std::max(0.0, sideBySide ? V / 2 - L.numberWidth : V - L.gutter);
  const double maxX = std::max(0.0, L.widest - visible);
  const double maxY = std::max(0.0, T - H);
  // A bar the content needs shows only while scrolling is recent: painting
  // it in again at every repaint would undo the hide timer's work.
  const bool recent = now() - lastScrollActivity_ <= kHideSeconds;
  // An excess of half a unit or less counts as fitting, so rounding doesn't bring up a bar.
  if (maxX > 0.5) {
    scrollbarX_->MaximumValue(fw::TruncToInt(maxX));
    scrollbarX_->PageStep(std::max(1, fw::TruncToInt(visible)));
    // The viewer's own position is added because the bar is placed in the same coordinates as the
    // viewer, not relative to it. It starts where the text does, past the gutter.
    scrollbarX_->Left(Left() + fw::TruncToInt(left));
    scrollbarX_->Top(Top() + int(H) - kBarThickness);
    scrollbarX_->Width(std::max(1, fw::TruncToInt(V - left)));
    scrollbarX_->Height(kBarThickness);
    if (recent && !scrollbarX_->Visible()) scrollbarX_->Visible(true);
  } else {
    if (scrollbarX_->Visible()) scrollbarX_->Visible(false);
    // The paint methods read this value even while the bar is hidden, so without the reset text
    // that now fits would stay shifted.
    scrollbarX_->Value(0);
    scrollbarX_->MaximumValue(0);
  }
  if (maxY > 0.5) {
    scrollbarY_->MaximumValue(fw::TruncToInt(maxY));
    scrollbarY_->PageStep(std::max(1, fw::TruncToInt(H)));
    scrollbarY_->Left(Left() + int(W) - kBarThickness);
    scrollbarY_->Top(Top());
    scrollbarY_->Width(kBarThickness);
    scrollbarY_->Height(std::max(1, fw::TruncToInt(H)));
    if (recent && !scrollbarY_->Visible()) scrollbarY_->Visible(true);
  } else {
    if (scrollbarY_->Visible()) scrollbarY_->Visible(false);
    // Likewise returns the view to the top when a shorter result or a taller viewer leaves nothing
    // to scroll.
    scrollbarY_->Value(0);
    scrollbarY_->MaximumValue(0);
  }
}
