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
// BM_MapViewerAddMarkerRatio: 1,000 AddMarker calls against 100, both the
//   script building alone ("ratio") and on a page with the stand-in map
//   until the page holds them ("pageRatio"): about 10 each.
// BM_MapViewerHeatmapRatio: AddHeatmap of 10,000 points against 1,000:
//   script size ("scriptRatio") about 10; the time about 30 to 40, nearly
//   all of it in the heat map's own script text (about 33 alone). Its
//   1.2 MB texts lie above the allocator's mapping threshold, so every copy
//   maps and faults in fresh pages, which the 120 KB ones never do.
// BM_MapViewerRemoveAllMarkersRatio: RemoveAllMarkers on a page after 1,000
//   add-and-remove cycles against after 100. The page's marker array keeps
//   removed markers (they only leave the map), so the remove-all walks all
//   of them: about 10.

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
  // The page's map exists (without a page): objects are sent at once.
  void mapInit() { onExecuteEvent(QStringLiteral("mapInit"), fw::New<fw::JSONItem>(QStringLiteral("[]"))); }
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

// A map viewer on a shown window with the stand-in map service, its map made.
struct MapPage {
  kestova::test::HttpTestServer server;
  QString maps = KestovaMapViewerHosts::MapsBaseURL();
  kestova::bench::ShownWindow s;
  KestovaMapViewer* viewer = new KestovaMapViewer;
  MapPage() {
    server.Route("GET", "/maps/api/js", standIn("maps-standin.js"), "text/javascript");
    KestovaMapViewerHosts::MapsBaseURL(server.Url(QString()));
    viewer->setObjectName(QStringLiteral("Map1"));
    viewer->Width(600);
    viewer->Height(400);
    bool open = false;
    viewer->Opening = [&open] { open = true; };
    s.window->AddControl(viewer);
    s.window->Show();
    WaitUntil([&] { return open; });
    viewer->Opening = nullptr;
  }
  ~MapPage() { KestovaMapViewerHosts::MapsBaseURL(maps); }
  // Waits until the page has run every script sent before.
  int64_t pageMarkers() {
    return viewer->ExecuteJavaScriptSyncValue(QStringLiteral("$('#Map1_map').data('markers').length"), 60000)
        .IntegerValue();
  }
  // Both sides back to no markers.
  void reset() {
    viewer->RemoveAllMarkers();
    viewer->ExecuteJavaScriptSyncValue(QStringLiteral("$('#Map1_map').data('markers', []); 0"), 60000);
  }
};

fw::Ref<KestovaMap::Marker> marker(int i) {
  return fw::New<KestovaMap::Marker>(QStringLiteral("m%1").arg(i), fw::New<KestovaMap::Point>(i * 0.001, 1.0));
}

}  // namespace

static void BM_MapViewerAddMarkerRatio(benchmark::State& state) {
  const auto build = [](int count) {
    Viewer viewer;
    viewer.mapInit();
    std::vector<fw::Ref<KestovaMap::Marker>> list;
    for (int i = 0; i < count; ++i) list.push_back(marker(i));
    const double t = ThreadSeconds();
    for (const auto& m : list) viewer.AddMarker(m);
    return ThreadSeconds() - t;
  };
  MapPage page;
  const auto onPage = [&page](int count) {
    page.reset();
    std::vector<fw::Ref<KestovaMap::Marker>> list;
    for (int i = 0; i < count; ++i) list.push_back(marker(i));
    QElapsedTimer timer;
    timer.start();
    for (const auto& m : list) page.viewer->AddMarker(m);
    page.pageMarkers();
    return timer.nsecsElapsed() * 1e-9;
  };
  onPage(100);  // warm
  std::vector<double> ratios, pageRatios;
  for (auto _ : state) {
    ratios.push_back(build(1000) / std::max(1e-9, build(100)));
    pageRatios.push_back(onPage(1000) / std::max(1e-9, onPage(100)));
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["pageRatio"] = Median(pageRatios);
}
BENCHMARK(BM_MapViewerAddMarkerRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_MapViewerHeatmapRatio(benchmark::State& state) {
  const auto heatmap = [](int count) {
    auto points = fw::New<std::vector<fw::Ref<KestovaMap::WeightedPoint>>>();
    for (int i = 0; i < count; ++i)
      points->push_back(fw::New<KestovaMap::WeightedPoint>(fw::New<KestovaMap::Point>(i * 0.0001, 2.0), 1.0));
    return fw::New<KestovaMap::Overlays::Heatmap>(points);
  };
  const auto large = heatmap(10000), small = heatmap(1000);
  std::vector<double> ratios, sizes;
  for (auto _ : state) {
    Viewer a, b;
    a.mapInit();
    b.mapInit();
    a.sent = b.sent = 0;
    double t = ThreadSeconds();
    a.AddHeatmap(large);
    const double many = ThreadSeconds() - t;
    double few = 0;
    for (int i = 0; i < 10; ++i) {
      t = ThreadSeconds();
      b.AddHeatmap(small);
      few += (ThreadSeconds() - t) / 10;
      b.RemoveHeatmap(small);
    }
    ratios.push_back(many / std::max(1e-9, few));
    // b also sent ten removals, each a few hundred characters.
    sizes.push_back(double(a.sent) / double(std::max<qsizetype>(1, b.sent / 10)));
    a.RemoveHeatmap(large);
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["scriptRatio"] = Median(sizes);
}
BENCHMARK(BM_MapViewerHeatmapRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_MapViewerRemoveAllMarkersRatio(benchmark::State& state) {
  MapPage page;
  const auto after = [&page](int cycles) {
    page.reset();
    for (int i = 0; i < cycles; ++i) {
      const auto m = marker(i);
      page.viewer->AddMarker(m);
      page.viewer->RemoveMarker(m);
    }
    page.pageMarkers();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 20; ++i) page.viewer->RemoveAllMarkers();
    page.pageMarkers();
    return timer.nsecsElapsed() * 1e-9;
  };
  after(100);  // warm
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(after(1000) / std::max(1e-9, after(100)));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_MapViewerRemoveAllMarkersRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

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
