// The editor window's costs, each as a ratio measured side by side in one run:
//
// BM_EditorWindowKeystrokeRatio: one typed character in the window's editor
//   until its Changed handler wrote the row (after its three questions to the
//   page: CanUndo, CanRedo, HTML), against the same character in a bare
//   editor until it raised Changed; median of 20 keystrokes each. Both wait
//   out the page's change timer (~400 ms), so the ratio is about 1.05.
// BM_EditorWindowPreviewMemory: memory of the process and its renderers
//   after 50 previews against after one: about 1.05 (195 -> 205 MB), since
//   each preview replaces the page before it.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "controls/listbox/KestovaListbox.h"
#include "demos/editor/wndEditor.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopTabPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ShownWindow;
using kestova::bench::WaitUntil;

const QString kType = QStringLiteral(
    "var area = document.querySelector('.sun-editor-editable'); area.focus();"
    "document.execCommand('insertText', false, 'a'); true;");

struct ReadyWindow {
  ReadyWindow() {
    auto row = fw::New<fw::DatabaseRow>();
    row->Column(QStringLiteral("name"), QStringLiteral("Editor"));
    row->Column(QStringLiteral("release_added"), 38.0);
    row->Column(QStringLiteral("release_updated"), 72.5);
    row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-pen-to-square"));
    row->Column(QStringLiteral("documentation_url"), QStringLiteral("editor"));
    window = new wndEditor(row);
    bool ready = false;
    window->editorDemo()->ControlReady = [&ready] { ready = true; };
    window->Show();
    WaitUntil([&] { return ready; });
    window->editorDemo()->ControlReady = nullptr;
  }
  ~ReadyWindow() {
    if (window) window->Close();
  }
  QPointer<wndEditor> window;
};

// One keystroke until done() holds; seconds.
double keystroke(KestovaEditor& editor, const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  editor.ExecuteJavaScriptSyncValue(kType);
  WaitUntil(done);
  return timer.nsecsElapsed() * 1e-9;
}

// Proportional set size in kB of a process and, recursively, its children.
double treeKilobytes(const QString& pid) {
  double total = 0;
  QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
  if (rollup.open(QIODevice::ReadOnly)) {
    static const QRegularExpression pss(QStringLiteral("^Pss:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pss.match(QString::fromLatin1(rollup.readAll()));
    if (m.hasMatch()) total += m.captured(1).toDouble();
  }
  const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& task : tasks) {
    QFile children(QStringLiteral("/proc/%1/task/%2/children").arg(pid, task));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QString& child : QString::fromLatin1(children.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      total += treeKilobytes(child);
  }
  return total;
}

double memoryNow() {
  WaitUntil([] { return false; }, 500);
  return treeKilobytes(QString::number(QCoreApplication::applicationPid()));
}

}  // namespace

static void BM_EditorWindowKeystrokeRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    ReadyWindow w;
    KestovaEditor& demo = *w.window->editorDemo();
    std::vector<double> demoTimes;
    for (int i = 0; i < 20; ++i) {
      const int64_t rows = w.window->events()->ListCount();
      demoTimes.push_back(keystroke(demo, [&] { return w.window->events()->ListCount() > rows; }));
    }

    ShownWindow s(585, 453);
    auto* bare = new KestovaEditor;
    bare->Width(585);
    bare->Height(453);
    s.window->AddControl(bare);
    bool ready = false;
    int changes = 0;
    bare->ControlReady = [&ready] { ready = true; };
    bare->Changed = [&changes] { ++changes; };
    s.window->Show();
    WaitUntil([&] { return ready; });
    std::vector<double> bareTimes;
    for (int i = 0; i < 20; ++i) {
      const int before = changes;
      bareTimes.push_back(keystroke(*bare, [&] { return changes > before; }));
    }
    ratios.push_back(Median(demoTimes) / Median(bareTimes));
    state.counters["demo_ms"] = Median(demoTimes) * 1000;
    state.counters["bare_ms"] = Median(bareTimes) * 1000;
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorWindowKeystrokeRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_EditorWindowPreviewMemory(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    ReadyWindow w;
    auto* main = w.window->main();
    auto preview = [&] {
      main->SelectedPanelIndex(1);
      main->SelectedPanelIndex(0);
    };
    preview();
    const double one = memoryNow();
    for (int i = 1; i < 50; ++i) preview();
    const double fifty = memoryNow();
    ratios.push_back(fifty / one);
    state.counters["one_MB"] = one / 1024;
    state.counters["fifty_MB"] = fifty / 1024;
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorWindowPreviewMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
