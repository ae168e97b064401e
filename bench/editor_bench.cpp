// The rich-text editor models' costs, each as a ratio measured side by side
// in one run, so machines compare:
//
// BM_EditorIsDirtyRatio: 1,000 IsDirty questions against 100, in one editor
//   page (each is one page round trip: about 10).
// BM_EditorFontsConstructionRatio: building the font list with 1,500
//   installed families against 150 (the families are sorted once, so about
//   10; a sorted insert per family would grow with the square).
// BM_EditorCustomButtonsOneByOne: 20 custom buttons added one at a time to
//   a section of a linked toolbar against one section built with them and
//   added once. Each structural change resends every plug-in script and the
//   whole button list, so the script bytes grow by about 10 to 20 (the
//   plug-in scripts n(n+1)/2 against n, the list n times against once);
//   anything beyond that would be a fault.
// BM_EditorItemToStringRatio: toString of 1,000 items against 100 once the
//   shared icon tables are built (built once, so about 10).
// BM_EditorReadyAgainstBareViewer: window shown to ControlReady of the editor
//   against the kit's bare web control in the same run (ratio), with the
//   editor page's bytes (head and body text), and the growth of this
//   process's resident memory for one editor against one bare control
//   (the page renderer's own process is not counted).
// BM_EditorHTMLInlineRatio: HTMLInline of 1,000 paragraphs against 100 in
//   one editor page (every element is matched against every rule once, so
//   about 10).
// BM_EditorFormattedHTMLRatio: FormattedHTML of about 1 MB of content
//   against 100 KB (one pass over the text, so about 10).
// BM_EditorPhotographInsert: InsertImage of a 45-megapixel camera's
//   photograph (8256 x 5504, as noisy as one: a JPEG of about 17 MB, a PNG
//   of about 70 MB) into a ready editor page, until the picture stands in
//   the page: the longest the event loop stood still meanwhile ("still_ms",
//   the gaps between the ticks of a 5 ms timer; within 100: the file is
//   read, decoded, encoded and turned into the insert's script on a worker),
//   and this process's peak resident memory over the insert ("peak_MB",
//   within 1,000: the pixels held once, the script made once at its length;
//   the page's own process is not counted), with the time the picture took
//   to arrive ("arrived_ms").

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/core/System.h"
#include "framework/web/ScriptRecorder.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "webcontrols/editor/KestovaEditor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <QFile>
#include <algorithm>
#include <memory>
#include <unistd.h>

namespace {

using kestova::bench::Median;
using kestova::test::EditorTestHost;

using kestova::bench::WaitUntil;

double isDirtySeconds(EditorTestHost* host, int questions) {
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < questions; ++i) benchmark::DoNotOptimize(host->state->IsDirty());
  return double(timer.nsecsElapsed()) * 1e-9;
}

void BM_EditorIsDirtyRatio(benchmark::State& state) {
  auto window = std::make_unique<fw::DesktopWindow>();
  window->Width(600);
  window->Height(400);
  auto* host = new EditorTestHost;
  host->Width(600);
  host->Height(400);
  bool ready = false;
  host->ControlReady = [&ready] { ready = true; };
  window->AddControl(host);
  window->Show();
  if (!WaitUntil([&] { return ready; })) {
    state.SkipWithError("the editor page was not ready");
    return;
  }
  std::vector<double> large;
  std::vector<double> small;
  std::vector<double> ratios;
  for (auto _ : state) {
    small.push_back(isDirtySeconds(host, 100));
    large.push_back(isDirtySeconds(host, 1000));
    ratios.push_back(large.back() / std::max(1e-9, small.back()));
  }
  state.counters["100_ms"] = Median(small) * 1000;
  state.counters["1000_ms"] = Median(large) * 1000;
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorIsDirtyRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

// count family names in no particular order, with a few vertical variants.
QStringList families(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) {
    const int scrambled = int((uint64_t(i) * 7919u) % uint64_t(count));
    names << (i % 50 == 0 ? QStringLiteral("@Vertical %1") : QStringLiteral("Family %1 Sans")).arg(scrambled);
  }
  return names;
}

double constructionSeconds(const QStringList& installed) {
  const std::optional<QStringList> previous = fw::System::SetFontList(installed);
  const double start = kestova::bench::ThreadSeconds();
  for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(fw::New<KestovaEditorFonts>());
  const double seconds = kestova::bench::ThreadSeconds() - start;
  fw::System::SetFontList(previous);
  return seconds;
}

void BM_EditorFontsConstructionRatio(benchmark::State& state) {
  const QStringList few = families(150);
  const QStringList many = families(1500);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double small = constructionSeconds(few);
    const double large = constructionSeconds(many);
    ratios.push_back(large / std::max(1e-9, small));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorFontsConstructionRatio)->Unit(benchmark::kMillisecond)->Iterations(15);

struct ToolbarCost {
  double seconds = 0;
  double bytes = 0;
  double updates = 0;
};

// A linked, never-shown host whose scripts go to a recorder.
ToolbarCost customButtonsCost(bool oneByOne) {
  fw::ScriptRecorder recorder;
  EditorTestHost host;
  host.Recorder(&recorder);
  const double start = kestova::bench::ThreadSeconds();
  auto section = fw::New<KestovaEditorToolbarSection>(QStringLiteral("Custom"));
  if (oneByOne) host.toolbar->Add(section);
  for (int i = 0; i < 20; ++i)
    section->Add(fw::New<KestovaEditorToolbarButton>(QStringLiteral("Button %1").arg(i),
                                                     KestovaEditorToolbarItem::Icons::Bookmark));
  if (!oneByOne) host.toolbar->Add(section);
  ToolbarCost cost;
  cost.seconds = kestova::bench::ThreadSeconds() - start;
  for (const QString& text : recorder.Texts()) cost.bytes += double(text.toUtf8().size());
  cost.updates = double(host.calls.count(QStringLiteral("updateToolbar")));
  return cost;
}

void BM_EditorCustomButtonsOneByOne(benchmark::State& state) {
  std::vector<double> byteRatios;
  std::vector<double> timeRatios;
  double updatesOneByOne = 0;
  double updatesBuilt = 0;
  for (auto _ : state) {
    const ToolbarCost built = customButtonsCost(false);
    const ToolbarCost single = customButtonsCost(true);
    byteRatios.push_back(single.bytes / std::max(1.0, built.bytes));
    timeRatios.push_back(single.seconds / std::max(1e-9, built.seconds));
    updatesOneByOne = single.updates;
    updatesBuilt = built.updates;
  }
  state.counters["updates_one_by_one"] = updatesOneByOne;
  state.counters["updates_built"] = updatesBuilt;
  state.counters["bytes_ratio"] = Median(byteRatios);
  state.counters["time_ratio"] = Median(timeRatios);
}
BENCHMARK(BM_EditorCustomButtonsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(10);

double toStringSeconds(const std::vector<fw::Ref<KestovaEditorToolbarItem>>& items) {
  const double start = kestova::bench::ThreadSeconds();
  for (int round = 0; round < 20; ++round)
    for (const fw::Ref<KestovaEditorToolbarItem>& item : items) benchmark::DoNotOptimize(item->toString());
  return kestova::bench::ThreadSeconds() - start;
}

void BM_EditorItemToStringRatio(benchmark::State& state) {
  const auto makeItems = [](int count) {
    std::vector<fw::Ref<KestovaEditorToolbarItem>> items;
    for (int i = 0; i < count; ++i)
      items.push_back(
          fw::New<KestovaEditorToolbarItem>(QStringLiteral("Item %1").arg(i), KestovaEditorToolbarItem::Icons(i % 75)));
    return items;
  };
  const auto few = makeItems(100);
  const auto many = makeItems(1000);
  few.front()->toString();  // the shared tables, built once
  std::vector<double> ratios;
  for (auto _ : state) {
    const double small = toStringSeconds(few);
    const double large = toStringSeconds(many);
    ratios.push_back(large / std::max(1e-9, small));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorItemToStringRatio)->Unit(benchmark::kMillisecond)->Iterations(15);

// The editor's page texts, for their size.
class PageEditor : public KestovaEditor {
 public:
  qsizetype PageBytes() { return onSetupHeader().toUtf8().size() + onSetupHTML().toUtf8().size(); }
};

double residentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

struct Opened {
  double seconds = -1;
  double megabytes = 0;
};

// Shows a window holding a new control and waits for its ControlReady.
template <typename T>
Opened openReady() {
  const double before = residentMegabytes();
  auto window = std::make_unique<fw::DesktopWindow>();
  window->Width(600);
  window->Height(400);
  auto* control = new T;
  control->Width(600);
  control->Height(400);
  bool ready = false;
  control->ControlReady.AddHandler([&ready] { ready = true; });
  window->AddControl(control);
  QElapsedTimer timer;
  timer.start();
  window->Show();
  if (!WaitUntil([&] { return ready; })) return {};
  const Opened opened{double(timer.nsecsElapsed()) * 1e-9, residentMegabytes() - before};
  return opened;
}

void BM_EditorReadyAgainstBareViewer(benchmark::State& state) {
  std::vector<double> ratios;
  std::vector<double> editorMs;
  std::vector<double> bareMs;
  std::vector<double> editorMB;
  std::vector<double> bareMB;
  for (auto _ : state) {
    const Opened bare = openReady<KestovaWebUIControl>();
    const Opened editor = openReady<KestovaEditor>();
    if (bare.seconds < 0 || editor.seconds < 0) {
      state.SkipWithError("a page was not ready");
      return;
    }
    bareMs.push_back(bare.seconds * 1000);
    editorMs.push_back(editor.seconds * 1000);
    bareMB.push_back(bare.megabytes);
    editorMB.push_back(editor.megabytes);
    ratios.push_back(editor.seconds / std::max(1e-9, bare.seconds));
  }
  PageEditor page;
  state.counters["page_bytes"] = double(page.PageBytes());
  state.counters["editor_ms"] = Median(editorMs);
  state.counters["bare_ms"] = Median(bareMs);
  state.counters["ratio"] = Median(ratios);
  state.counters["editor_MB"] = Median(editorMB);
  state.counters["bare_MB"] = Median(bareMB);
}
BENCHMARK(BM_EditorReadyAgainstBareViewer)->Unit(benchmark::kMillisecond)->Iterations(5);

// A photograph of the size, as a camera's: light that changes across the
// frame, and noise in every pixel.
QString writeNoisyPhotograph(const QString& folder, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QRandomGenerator random(45);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int n = int(random.bounded(24));
      line[x] = qRgb((x * 255 / width + n) & 255, (y * 255 / height + n) & 255, ((x + y) * 128 / (width + height) + n) & 255);
    }
  }
  const QString path = QDir(folder).filePath(QStringLiteral("photograph.jpg"));
  return image.save(path, "JPEG", 90) ? path : QString();
}

// The peak of this process's resident memory since the last reset, in MB.
double peakResidentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}
void resetPeakResident() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

void BM_EditorPhotographInsert(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = writeNoisyPhotograph(dir.path(), 8256, 5504);
  if (path.isEmpty()) {
    state.SkipWithError("no photograph could be written");
    return;
  }
  std::vector<double> still, peak, arrived;
  for (auto _ : state) {
    auto window = std::make_unique<fw::DesktopWindow>();
    window->Width(800);
    window->Height(600);
    auto* editor = new KestovaEditor;
    editor->Width(800);
    editor->Height(600);
    bool ready = false;
    editor->ControlReady.AddHandler([&ready] { ready = true; });
    window->AddControl(editor);
    window->Show();
    if (!WaitUntil([&] { return ready; })) {
      state.SkipWithError("the editor page was not ready");
      return;
    }
    // A page busy taking the picture in answers late: asked again.
    const auto inPage = [&] {
      try {
        return fw::DesktopHTMLViewer::PageBoolean(editor->ExecuteJavaScriptSyncValue(
            QStringLiteral("(function () { var i = document.querySelector('.sun-editor-editable img');"
                           " return !!i && (i.getAttribute('src') || '').length > 1000000; })();")));
      } catch (const fw::RuntimeException&) {
        return false;
      }
    };
    QElapsedTimer sinceTick, sinceCall;
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      longest = std::max(longest, sinceTick.elapsed());
      sinceTick.restart();
    });
    resetPeakResident();
    sinceCall.start();
    sinceTick.start();
    tick.start(5);
    editor->InsertImage(fw::New<fw::FolderItem>(path));
    // The page is asked now and then: each question is a wait of its own.
    bool there = false;
    QDeadlineTimer deadline(300000);
    while (!there && !deadline.hasExpired()) {
      WaitUntil([] { return false; }, 250);
      there = inPage();
    }
    tick.stop();
    longest = std::max(longest, sinceTick.elapsed());
    if (!there) {
      state.SkipWithError("the photograph never reached the page");
      return;
    }
    arrived.push_back(double(sinceCall.elapsed()));
    still.push_back(double(longest));
    peak.push_back(peakResidentMegabytes());
  }
  state.counters["still_ms"] = *std::max_element(still.begin(), still.end());
  state.counters["peak_MB"] = *std::max_element(peak.begin(), peak.end());
  state.counters["arrived_ms"] = Median(arrived);
}
BENCHMARK(BM_EditorPhotographInsert)->Unit(benchmark::kMillisecond)->Iterations(2);

// An editor page on a shown window; Nil when it never became ready.
struct EditorPage {
  std::unique_ptr<fw::DesktopWindow> window;
  EditorTestHost* host = nullptr;
};

EditorPage openEditor() {
  EditorPage page;
  page.window = std::make_unique<fw::DesktopWindow>();
  page.window->Width(600);
  page.window->Height(400);
  auto* host = new EditorTestHost;
  host->Width(600);
  host->Height(400);
  bool ready = false;
  host->ControlReady = [&ready] { ready = true; };
  page.window->AddControl(host);
  page.window->Show();
  if (WaitUntil([&] { return ready; })) page.host = host;
  host->ControlReady = nullptr;
  return page;
}

// count paragraphs of about 100 bytes each, put straight into the editing area.
void fillArea(EditorTestHost* host, int count) {
  host->ExecuteJavaScriptSyncValue(
      QStringLiteral(
          "var html = [];for (var i = 0; i < %1; i++) {"
          "html.push('<p>Paragraph ' + i + ' with <strong>bold</strong> and <em>some more</em> words in it.</p>');}"
          "document.querySelector('.sun-editor-editable').innerHTML = html.join(''); true;")
          .arg(count));
}

template <typename Output>
double outputSeconds(EditorTestHost* host, int paragraphs, Output output) {
  fillArea(host, paragraphs);
  QElapsedTimer timer;
  timer.start();
  benchmark::DoNotOptimize(output(host));
  return double(timer.nsecsElapsed()) * 1e-9;
}

template <typename Output>
void outputRatio(benchmark::State& state, int small, int large, Output output) {
  EditorPage page = openEditor();
  if (!page.host) {
    state.SkipWithError("the editor page was not ready");
    return;
  }
  std::vector<double> smallSeconds;
  std::vector<double> largeSeconds;
  std::vector<double> ratios;
  for (auto _ : state) {
    smallSeconds.push_back(outputSeconds(page.host, small, output));
    largeSeconds.push_back(outputSeconds(page.host, large, output));
    ratios.push_back(largeSeconds.back() / std::max(1e-9, smallSeconds.back()));
  }
  state.counters["small_ms"] = Median(smallSeconds) * 1000;
  state.counters["large_ms"] = Median(largeSeconds) * 1000;
  state.counters["ratio"] = Median(ratios);
}

void BM_EditorHTMLInlineRatio(benchmark::State& state) {
  outputRatio(state, 100, 1000, [](EditorTestHost* host) { return host->HTMLInline(); });
}
BENCHMARK(BM_EditorHTMLInlineRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EditorFormattedHTMLRatio(benchmark::State& state) {
  // About 100 bytes a paragraph: 100 KB against 1 MB.
  outputRatio(state, 1000, 10000, [](EditorTestHost* host) { return host->FormattedHTML(); });
}
BENCHMARK(BM_EditorFormattedHTMLRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
