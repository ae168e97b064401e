// The drop zone. Ratio to read:
//  - BM_DropzoneCaption/200 over /20: a new caption of that many words,
//    two of them links, laid out (measured, wrapped, centred) and painted;
//    linear in the words, so at most about 10x.

#include "bench/support/BenchMain.h"
#include "controls/dropzone/KestovaDropzone.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

KestovaDropzone* sharedZone() {
  static KestovaDropzone* zone = [] {
    auto* window = new fw::DesktopWindow;
    window->Width(500);
    window->Height(700);
    auto* z = new KestovaDropzone;
    z->Width(400);
    z->Height(600);
    z->TextSize(12);
    window->AddControl(z);
    window->Show();
    QCoreApplication::processEvents();
    return z;
  }();
  return zone;
}

QString caption(int words) {
  QString text;
  for (int i = 0; i < words; ++i) {
    if (i == 3 || i == words / 2) text += QStringLiteral("<link>file</link> ");
    else text += QStringLiteral("word%1 ").arg(i % 17);
  }
  return text;
}

void BM_DropzoneCaption(benchmark::State& state) {
  KestovaDropzone* zone = sharedZone();
  const QString a = caption(int(state.range(0))), b = a + QStringLiteral(" ");
  QImage image(zone->size(), QImage::Format_ARGB32_Premultiplied);
  int i = 0;
  for (auto _ : state) {
    zone->Caption((i++ & 1) ? a : b);  // the same words, laid out again
    QPainter painter(&image);
    zone->render(&painter);
  }
}
BENCHMARK(BM_DropzoneCaption)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

