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
// BM_EditorWindowApplyRatio: "Apply" on the Selection Format page (twelve
//   setters, six of them asking the page first) against one alignment
//   setter, each until the page answers a following script, on a selected
//   paragraph; median of 20 each. At most about 12, one round trip per
//   question; measured about 1.9 (14 ms against 7 ms).
// BM_EditorWindowFindStepsRatio: 100 presses of ">>" through the invoice
//   against 10; about 10 (measured 10.7: 397 ms against 37 ms), each a
//   synchronous search in the page.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "controls/listbox/KestovaListbox.h"
#include "demos/editor/wndEditor.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTabPanel.h"
#include "webcontrols/editor/KestovaEditorFormat.h"
#include "webcontrols/editor/KestovaEditorSelection.h"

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
    const double one = kestova::bench::MemoryNowKilobytes(500);
    for (int i = 1; i < 50; ++i) preview();
    const double fifty = kestova::bench::MemoryNowKilobytes(500);
    ratios.push_back(fifty / one);
    state.counters["one_MB"] = one / 1024;
    state.counters["fifty_MB"] = fifty / 1024;
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorWindowPreviewMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

namespace {
// Seconds for one call of act.
double timed(const std::function<void()>& act) {
  QElapsedTimer timer;
  timer.start();
  act();
  return timer.nsecsElapsed() * 1e-9;
}
}  // namespace

static void BM_EditorWindowApplyRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    ReadyWindow w;
    KestovaEditor& demo = *w.window->editorDemo();
    demo.ExecuteJavaScriptSyncValue(
        QStringLiteral("var p = document.querySelector('.sun-editor-editable p'); var r = document.createRange();"
                       "r.selectNodeContents(p); getSelection().removeAllRanges(); getSelection().addRange(r); true;"));
    std::vector<double> apply, single;
    // Each until the page has run it: a script that answers comes after.
    const QString ping = QStringLiteral("true;");
    for (int i = 0; i < 20; ++i) {
      apply.push_back(timed([&] {
        w.window->formatSet()->Press();
        demo.ExecuteJavaScriptSyncValue(ping);
      }));
      single.push_back(timed([&] {
        demo.Selection()->Format()->Alignment(KestovaEditorFormat::Alignments::Left);
        demo.ExecuteJavaScriptSyncValue(ping);
      }));
    }
    ratios.push_back(Median(apply) / Median(single));
    state.counters["apply_ms"] = Median(apply) * 1000;
    state.counters["single_ms"] = Median(single) * 1000;
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorWindowApplyRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_EditorWindowFindStepsRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    ReadyWindow w;
    w.window->fieldFind()->Text(QStringLiteral("e"));
    w.window->fieldFind()->Pressed();
    auto steps = [&](int count) {
      return timed([&] {
        for (int i = 0; i < count; ++i) w.window->buttonFindNext()->Press();
      });
    };
    std::vector<double> hundred, ten;
    for (int i = 0; i < 5; ++i) {
      ten.push_back(steps(10));
      hundred.push_back(steps(100));
    }
    ratios.push_back(Median(hundred) / Median(ten));
    state.counters["hundred_ms"] = Median(hundred) * 1000;
    state.counters["ten_ms"] = Median(ten) * 1000;
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_EditorWindowFindStepsRatio)->Unit(benchmark::kMillisecond)->Iterations(1);
