// KestovaProDiffViewer: the printed and PDF listing.
//
// One plain listing of the display list whatever the mode: base and
// compared line numbers, a marker, the wrapped text, a light tint per kind.
// A row never straddles two pages; a page never starts empty.

#include "controls/diffviewer/KestovaProDiffViewer.h"

#include "framework/core/Color.h"
#include "framework/ui/Printing.h"
#include "framework/ui/Waiting.h"

#include <algorithm>

using Type = KestovaProDiffViewerRange::ChangeTypes;

namespace {
constexpr double kMargin = 36;
constexpr double kNumberWidth = 40;
constexpr double kMarkerX = kMargin + 2 * kNumberWidth;  // 116
constexpr double kTextX = kMarkerX + 15;                 // 131
constexpr double kFontSize = 9;
constexpr double kMinRow = 13;
}  // namespace

QString KestovaProDiffViewer::PrintMarker(const KestovaProDiffViewerRange& r) {
  switch (r.Type) {
    case Type::Added: return QStringLiteral("+");
    case Type::Deleted: return QStringLiteral("-");
    case Type::Moved: return QStringLiteral("m");
    case Type::Unchanged: break;
  }
  return {};
}

std::vector<KestovaProDiffViewer::PrintRow> KestovaProDiffViewer::printPlan(fw::Graphics& g) const {
  std::vector<PrintRow> plan;
  plan.reserve(diffs_.size());
  g.FontSize(kFontSize);
  g.Bold(false);
  const double wrap = g.Width() - kTextX - kMargin;
  const double bottom = g.Height() - kMargin;
  int page = 0;
  double y = kMargin;
  for (size_t k = 0; k < diffs_.size(); ++k) {
    const double height = std::max(kMinRow, g.TextHeight(diffs_[k]->Content, wrap) + 4);
    // A row too tall for any page stands alone on its own, past the margin;
    // at the top of a page there is nothing to break from.
    if (y + height > bottom && y > kMargin) {
      ++page;
      y = kMargin;
    }
    plan.push_back({k, page, y, height});
    y += height;
  }
  return plan;
}

void KestovaProDiffViewer::drawSimple(fw::PagedGraphics& g) const {
  const double wrap = g.Width() - kTextX - kMargin;
  int page = 0;
  for (const PrintRow& row : printPlan(g)) {
    if (row.page != page) {
      g.NextPage();
      g.FontSize(kFontSize);
      page = row.page;
    }
    const KestovaProDiffViewerRange& r = *diffs_[row.index];
    const double y = row.y, baseline = y + kFontSize;
    if (r.Type != Type::Unchanged) {
      g.DrawingColor(r.Type == Type::Added     ? fw::Color::RGB(230, 255, 230)
                     : r.Type == Type::Deleted ? fw::Color::RGB(255, 230, 230)
                                               : fw::Color::RGB(230, 240, 255));
      g.FillRectangle(kMargin, y, g.Width() - 2 * kMargin, row.height);
    }
    g.DrawingColor(fw::Color::RGB(120, 120, 120));
    if (r.LineStart >= 1) g.DrawText(QString::number(r.LineStart), kMargin, baseline);
    if (r.DestinationLineStart >= 1 && !r.IsHunkHeader())
      g.DrawText(QString::number(r.DestinationLineStart), kMargin + kNumberWidth, baseline);
    if (const QString marker = PrintMarker(r); !marker.isEmpty()) {
      g.DrawingColor(r.Type == Type::Added     ? fw::Color::RGB(0, 128, 0)
                     : r.Type == Type::Deleted ? fw::Color::RGB(180, 0, 0)
                                               : fw::Color::RGB(0, 80, 180));
      g.DrawText(marker, kMarkerX, baseline);
    }
    g.DrawingColor(fw::Color::RGB(0, 0, 0));
    g.DrawText(r.Content, kTextX, baseline, wrap);
  }
}

void KestovaProDiffViewer::Print(const fw::Ref<fw::PrinterSetup>& setup) {
  if (diffs_.empty()) return;
  const fw::Ref<fw::PrinterSetup> s = setup ? setup : fw::New<fw::PrinterSetup>();
  // The window may close while the printer dialog is up, the viewer with it.
  const fw::Ref<fw::PrintJob> job = s->ShowPrinterDialog();
  if (fw::Closed(this) || !job) return;
  drawSimple(job->Graphics());
  // The printer's or the file's failure reaches the caller.
  job->Finish();
}

void KestovaProDiffViewer::PrintToPDF(const fw::Ref<fw::FolderItem>& file) {
  if (!file || diffs_.empty()) return;
  auto document = fw::New<fw::PDFDocument>();
  drawSimple(document->Graphics());
  document->Save(file);
}
