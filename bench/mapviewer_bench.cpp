// The map viewer's costs, each as a ratio measured side by side in one run:
//
// BM_MapViewerReadyRatio: window shown -> Ready of a map viewer whose two
//   remote scripts are the test stand-ins on a local server, against the
//   kit's bare viewer (window shown -> its page's end).
// BM_MapViewerAddMapStyleRatio: AddMapStyle into a table of 60 styles
//   against one of 6 (styles of about a built-in style's size). The whole
//   table is sent again each time, so the scripts grow with the table:
//   about 8 to 10 in script size ("scriptRatio"); the time grows faster
//   (about 30 here), as the large scripts' text is allocated afresh each
//   time.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "tests/support/HttpTestServer.h"
#include "webcontrols/mapviewer/KestovaMapViewer.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;
using kestova::bench::WaitUntil;

// The viewer's opening without a page; what it sends, measured and dropped.
class Viewer : public KestovaMapViewer {
 public:
  void open() { onControlOpening(); }
  qsizetype sent = 0;

 protected:
  void ExecuteJS(const QString& script, bool) override { sent += script.size(); }
};

QByteArray standIn(const char* file) {
  QFile f(QStringLiteral(KESTOVA_MAPVIEWER_STANDINS "/") + QLatin1String(file));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A style of twenty rules, about a built-in style's size.
fw::Ref<fw::JSONItem> style(int seed) {
  auto rules = fw::New<fw::JSONItem>(QStringLiteral("[]"));
  for (int i = 0; i < 20; ++i)
    rules->Add(fw::New<fw::JSONItem>(
        QStringLiteral("{\"featureType\":\"road\",\"elementType\":\"geometry\",\"stylers\":[{\"color\":\"#%1\"}]}")
            .arg((seed * 20 + i) % 0xFFFFFF, 6, 16, QLatin1Char('0'))));
  return rules;
}

}  // namespace

static void BM_MapViewerReadyRatio(benchmark::State& state) {
  kestova::test::HttpTestServer server;
  server.Route("GET", "/maps/api/js", standIn("maps-standin.js"), "text/javascript");
  const QString maps = KestovaMapViewerHosts::MapsBaseURL();
  KestovaMapViewerHosts::MapsBaseURL(server.Url(QString()));
  const auto show = [] {
    kestova::bench::ShownWindow s;
    auto* viewer = new KestovaMapViewer;
    viewer->setObjectName(QStringLiteral("Map1"));
    viewer->Width(600);
    viewer->Height(400);
    bool ready = false;
    viewer->Ready = [&ready] { ready = true; };
    s.window->AddControl(viewer);
    QElapsedTimer timer;
    timer.start();
    s.window->Show();
    WaitUntil([&] { return ready; });
    return timer.nsecsElapsed() * 1e-9;
  };
  const auto bare = [] {
    kestova::bench::ShownWindow s;
    return kestova::bench::BareViewerSeconds(s, 600, 400);
  };
  show();  // warm the web engine
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(show() / std::max(1e-9, bare()));
  state.counters["ratio"] = Median(ratios);
  KestovaMapViewerHosts::MapsBaseURL(maps);
}
BENCHMARK(BM_MapViewerReadyRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_MapViewerAddMapStyleRatio(benchmark::State& state) {
  Viewer large, small;
  large.open();
  small.open();
  for (int i = 0; i < 54; ++i) large.AddMapStyle(QStringLiteral("style%1").arg(i), style(i));
  const auto added = style(999);
  std::vector<double> ratios, sizes;
  for (auto _ : state) {
    large.sent = small.sent = 0;
    double t = ThreadSeconds();
    for (int i = 0; i < 20; ++i) large.AddMapStyle(QStringLiteral("mine"), added);
    const double many = ThreadSeconds() - t;
    t = ThreadSeconds();
    for (int i = 0; i < 20; ++i) small.AddMapStyle(QStringLiteral("mine"), added);
    const double few = ThreadSeconds() - t;
    ratios.push_back(many / std::max(1e-9, few));
    sizes.push_back(double(large.sent) / double(std::max<qsizetype>(1, small.sent)));
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["scriptRatio"] = Median(sizes);
}
BENCHMARK(BM_MapViewerAddMapStyleRatio)->Unit(benchmark::kMillisecond)->Iterations(10);
