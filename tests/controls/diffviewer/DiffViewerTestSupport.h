#pragma once
// What the diff viewer tests share: records written as short strings, a
// probe that opens the viewer's hooks and timer steps, and waiting for the
// worker's result.

#include "controls/diffviewer/KestovaDiffCompare.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "framework/core/Thread.h"
#include "tests/support/ControlTest.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

#include <ostream>

// Readable strings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace difftest {

using Type = KestovaProDiffViewerRange::ChangeTypes;

// "U 1 1 text", "A 0 1 text", "D 1 1 text", "M 2 -2 text", "U -1 0 caption".
inline QString Describe(const KestovaProDiffViewerRange& r) {
  static const char* kinds = "UADM";
  return QStringLiteral("%1 %2 %3 %4")
      .arg(QChar::fromLatin1(kinds[int(r.Type)]))
      .arg(r.LineStart)
      .arg(r.DestinationLineStart)
      .arg(r.Content);
}

inline QStringList Describe(const std::vector<DiffRangeRef>& list) {
  QStringList out;
  for (const auto& r : list) out << Describe(*r);
  return out;
}

inline std::vector<DiffRangeRef> Diff(const QString& base, const QString& compare, int64_t context = 1,
                                      std::vector<double>* progress = nullptr, QSet<int64_t> expanded = {}) {
  KestovaDiffCompare::Inputs in;
  in.base = base;
  in.compare = compare;
  in.contextLines = context;
  in.expandedHunks = std::move(expanded);
  KestovaDiffCompare::Hooks hooks;
  if (progress) hooks.progress = [progress](double p) { progress->push_back(p); };
  return *KestovaDiffCompare::BuildDiff(in, hooks);
}

class ViewerProbe : public KestovaProDiffViewer {
 public:
  using KestovaProDiffViewer::animateScrollStep;
  using KestovaProDiffViewer::autoHideTimerAction;
  using KestovaProDiffViewer::autoScrollTimerAction;
  using KestovaProDiffViewer::installMessages;
  using KestovaProDiffViewer::layout;
  using KestovaProDiffViewer::onKeyDown;
  using KestovaProDiffViewer::onMouseDown;
  using KestovaProDiffViewer::onMouseDrag;
  using KestovaProDiffViewer::onMouseUp;
  using KestovaProDiffViewer::onMouseWheel;
};

// Lets the current worker finish and its messages arrive.
inline void Settle(KestovaProDiffViewer& v) {
  for (int i = 0; i < 50; ++i) {
    if (const auto& t = v.loadingThread()) t->Join();
    QCoreApplication::sendPostedEvents();
    if (!v.isLoading()) return;
  }
}

// n lines "L1" .. "Ln" joined by LF.
inline QString Lines(int n, const QString& prefix = QStringLiteral("L")) {
  QStringList l;
  for (int i = 1; i <= n; ++i) l << prefix + QString::number(i);
  return l.join(QLatin1Char('\n'));
}

// The pixel under the point (x, y) of a rendered control, whatever its scale.
inline QRgb PixelAt(const QImage& image, double x, double y) {
  const double s = image.devicePixelRatio();
  return image.pixel(int(std::trunc(x * s)), int(std::trunc(y * s))) | 0xFF000000u;
}

class DiffViewerTest : public kestova::test::ControlTest {
 protected:
  ViewerProbe* MakeViewer(const QString& base, const QString& compare, int width = 400, int height = 200,
                          int64_t context = 1) {
    viewer = Add<ViewerProbe>(0, 0, width, height);
    Open();
    viewer->ChangeContextLines(context);
    viewer->TextBase(base);
    viewer->TextCompare(compare);
    Settle(*viewer);
    return viewer;
  }
  // The same, side by side with nothing folded.
  ViewerProbe* MakeSideBySide(const QString& base, const QString& compare) {
    viewer = Add<ViewerProbe>(0, 0, 400, 200);
    Open();
    viewer->Mode(KestovaProDiffViewer::Modes::SideBySide);
    viewer->ChangeContextLines(-1);
    viewer->TextBase(base);
    viewer->TextCompare(compare);
    Settle(*viewer);
    return viewer;
  }
  ViewerProbe* viewer = nullptr;
};

}  // namespace difftest
