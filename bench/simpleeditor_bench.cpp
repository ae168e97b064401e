// The simple editor's costs:
//
// BM_SimpleEditorFirstPaintRatio: window shown -> ControlReady (Quill's two
//   builds, the modules, the start-up script), against the kit's bare viewer
//   loading a page of the same shape -> DocumentComplete.
// BM_SimpleEditorKeystroke: one keystroke in a document holding 5 MB of
//   pictures as data addresses, against an empty document. The page sends
//   the whole editing area's mark-up 100 ms after a burst, so the bridge
//   bytes and the control's handler time grow with the document. Counters:
//   bytes (per report), handler_ms (the control's handling of the report)
//   and their ratios to the empty document.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/ui/DesktopWindow.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using kestova::bench::Median;
using kestova::bench::WaitUntil;
using Shown = kestova::bench::ShownWindow;

// Notes when the page is ready and what each text report costs.
class Editor : public KestovaSimpleEditor {
 public:
  bool ready = false;
  bool reallyReady() const { return isReallyReady; }
  int reports = 0;
  double bytes = 0;
  double handlerSeconds = 0;

 protected:
  void onControlReady() override {
    KestovaSimpleEditor::onControlReady();
    ready = true;
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    if (name != QLatin1String("textChange")) return KestovaSimpleEditor::onExecuteEvent(name, content);
    QElapsedTimer timer;
    timer.start();
    KestovaSimpleEditor::onExecuteEvent(name, content);
    handlerSeconds = timer.nsecsElapsed() * 1e-9;
    bytes = double(content->ToString().toUtf8().size());
    ++reports;
  }
};

double showEditor(Shown& s, Editor** editor = nullptr) {
  auto* e = new Editor;
  e->Width(800);
  e->Height(500);
  if (editor) *editor = e;
  s.window->AddControl(e);
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  WaitUntil([&] { return e->ready; });
  const double seconds = timer.nsecsElapsed() * 1e-9;
  WaitUntil([&] { return e->reallyReady(); });
  return seconds;
}

// One keystroke at the start; returns once its text report was handled.
void keystroke(Editor* e) {
  const int before = e->reports;
  e->ExecuteJavaScriptSyncValue(QStringLiteral("quill.insertText(0, 'x', 'user'); true;"));
  WaitUntil([&] { return e->reports > before; });
}

}  // namespace

static void BM_SimpleEditorFirstPaintRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    Shown editor(800, 500);
    const double web = showEditor(editor);
    Shown bare(800, 500);
    const double viewer = kestova::bench::BareViewerSeconds(bare, 800, 500);
    ratios.push_back(web / viewer);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SimpleEditorFirstPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_SimpleEditorKeystroke(benchmark::State& state) {
  Shown big(800, 500);
  Shown empty(800, 500);
  Editor* large = nullptr;
  Editor* small = nullptr;
  showEditor(big, &large);
  showEditor(empty, &small);
  // Ten pictures of 500 kB each as data addresses.
  large->ExecuteJavaScriptSyncValue(
      QStringLiteral("var data = 'data:image/png;base64,' + 'A'.repeat(500 * 1024); var ops = [];"
                     "for (var i = 0; i < 10; i++) ops.push({insert: {image: data}}, {insert: '\\n'});"
                     "quill.setContents(ops, 'user'); true;"));
  small->ExecuteJavaScriptSyncValue(QStringLiteral("quill.setText('', 'user'); true;"));
  WaitUntil([&] { return large->reports > 0 && small->reports > 0; });
  std::vector<double> bigBytes, smallBytes, bigTime, smallTime;
  for (auto _ : state) {
    keystroke(large);
    keystroke(small);
    bigBytes.push_back(large->bytes);
    smallBytes.push_back(small->bytes);
    bigTime.push_back(large->handlerSeconds);
    smallTime.push_back(small->handlerSeconds);
  }
  state.counters["bytes"] = Median(bigBytes);
  state.counters["empty_bytes"] = Median(smallBytes);
  state.counters["handler_ms"] = Median(bigTime) * 1000.0;
  state.counters["empty_handler_ms"] = Median(smallTime) * 1000.0;
  state.counters["handler_ratio"] = Median(bigTime) / Median(smallTime);
}
BENCHMARK(BM_SimpleEditorKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
