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

bool waitUntil(const std::function<bool()>& cond, int milliseconds = 30000) {
  QDeadlineTimer deadline(milliseconds);
  while (!cond()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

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

struct Shown {
  std::unique_ptr<fw::DesktopWindow> window = std::make_unique<fw::DesktopWindow>();
  Shown() {
    window->Width(800);
    window->Height(500);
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
  waitUntil([&] { return e->ready; });
  const double seconds = timer.nsecsElapsed() * 1e-9;
  waitUntil([&] { return e->reallyReady(); });
  return seconds;
}

double showBareViewer(Shown& s) {
  auto* viewer = new fw::DesktopHTMLViewer;
  viewer->Width(800);
  viewer->Height(500);
  bool complete = false;
  viewer->DocumentComplete = [&complete](const QString&) { complete = true; };
  s.window->AddControl(viewer);
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  viewer->LoadPage(
      QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<title></title>\n</head>\n<body><div id='c'></div></body>\n</html>\n"));
  waitUntil([&] { return complete; });
  return timer.nsecsElapsed() * 1e-9;
}

// One keystroke at the start; returns once its text report was handled.
void keystroke(Editor* e) {
  const int before = e->reports;
  e->ExecuteJavaScriptSyncValue(QStringLiteral("quill.insertText(0, 'x', 'user'); true;"));
  waitUntil([&] { return e->reports > before; });
}

}  // namespace

static void BM_SimpleEditorFirstPaintRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    Shown editor;
    const double web = showEditor(editor);
    Shown bare;
    const double viewer = showBareViewer(bare);
    ratios.push_back(web / viewer);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SimpleEditorFirstPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_SimpleEditorKeystroke(benchmark::State& state) {
  Shown big;
  Shown empty;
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
  waitUntil([&] { return large->reports > 0 && small->reports > 0; });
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
