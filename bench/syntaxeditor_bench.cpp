// The code editor's costs, each as a ratio measured side by side in one run:
//
// BM_SyntaxEditorFirstPaintRatio: window shown -> ControlReady of the code
//   editor (its page carries Ace with every mode, theme and worker, several
//   megabytes), against the kit's bare viewer loading a small page ->
//   DocumentComplete.
// BM_SyntaxEditorEditPauseRatio: the text report after an edit pause, page
//   to Change, on a 2 MB text against 200 KB. The whole text crosses the
//   bridge as Base64 of UTF-8, so about 10 is expected and nothing worse.
// BM_SyntaxEditorRowFoldedRatio: 1,000 IsRowFolded calls against 100; each
//   is one synchronous round trip to the page, so about 10.
// BM_SyntaxEditorAnnotationsRatio: UpdateAnnotations with 1,000 annotations
//   against 100, until the page has shown them; the whole list is resent
//   each time, so about 10.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/ui/DesktopWindow.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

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

// The editor keeps ControlReady to itself; this one tells the bench.
class Editor : public KestovaSyntaxEditor {
 public:
  bool ready = false;
  using KestovaSyntaxEditor::UpdateAnnotations;
  // n annotations in the list, none sent.
  void Annotate(int n) {
    annotations_.clear();
    for (int i = 0; i < n; ++i) {
      auto a = fw::New<fw::Dictionary>();
      a->Value(QStringLiteral("row"), int64_t(i));
      a->Value(QStringLiteral("text"), QStringLiteral("Missing semicolon after 'value'"));
      a->Value(QStringLiteral("type"), QStringLiteral("warning"));
      annotations_.push_back(a);
    }
  }

 protected:
  void onControlReady() override {
    KestovaSyntaxEditor::onControlReady();
    ready = true;
  }
};

// Seconds from Show to ControlReady; the editor stays on the window.
double showEditor(Shown& s, Editor** editor = nullptr) {
  auto* e = new Editor;
  e->Width(600);
  e->Height(400);
  if (editor) *editor = e;
  s.window->AddControl(e);
  QElapsedTimer timer;
  timer.start();
  s.window->Show();
  WaitUntil([&] { return e->ready; });
  return timer.nsecsElapsed() * 1e-9;
}

// A text of about that many bytes, in lines of code.
QString code(int bytes) {
  const QString line = QStringLiteral("var value = compute(alpha, beta) + 42; // note\n");
  QString text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  return text;
}

// Seconds from the page's text report (after a one-character edit that
// starts no report of its own) to the editor's Change.
double editPause(Editor* editor, int& changes) {
  const int before = changes;
  editor->ExecuteJavaScriptSyncValue(
      QStringLiteral("window.settingValue = true; editor.navigateFileStart(); editor.insert('x');"
                     "window.settingValue = false; true;"));
  QElapsedTimer timer;
  timer.start();
  editor->ExecuteJavaScript(
      QStringLiteral("triggerServerEvent('change', [btoa(unescape(encodeURIComponent(window.editor.getValue())))]);"));
  WaitUntil([&] { return changes > before; });
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_SyntaxEditorFirstPaintRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    Shown editor;
    const double web = showEditor(editor);
    Shown bare;
    const double viewer = kestova::bench::BareViewerSeconds(bare, 600, 400, QStringLiteral("editor"));
    ratios.push_back(web / viewer);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SyntaxEditorFirstPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_SyntaxEditorEditPauseRatio(benchmark::State& state) {
  Shown large;
  Shown small;
  Editor* big = nullptr;
  Editor* little = nullptr;
  showEditor(large, &big);
  showEditor(small, &little);
  int bigChanges = 0, littleChanges = 0;
  big->Change = [&] { ++bigChanges; };
  little->Change = [&] { ++littleChanges; };
  big->Text(code(2 * 1024 * 1024));
  little->Text(code(200 * 1024));
  std::vector<double> ratios;
  for (auto _ : state) {
    const double two = editPause(big, bigChanges);
    const double tenth = editPause(little, littleChanges);
    ratios.push_back(two / std::max(1e-9, tenth));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SyntaxEditorEditPauseRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

// Seconds for count fold queries.
static double foldQueries(Editor* editor, int count) {
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(editor->IsRowFolded(i % 50));
  return timer.nsecsElapsed() * 1e-9;
}

static void BM_SyntaxEditorRowFoldedRatio(benchmark::State& state) {
  Shown shown;
  Editor* editor = nullptr;
  showEditor(shown, &editor);
  editor->Text(code(4 * 1024));
  foldQueries(editor, 100);  // warm the bridge
  std::vector<double> ratios;
  for (auto _ : state) {
    const double thousand = foldQueries(editor, 1000);
    const double hundred = foldQueries(editor, 100);
    ratios.push_back(thousand / std::max(1e-9, hundred));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SyntaxEditorRowFoldedRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

// Seconds from sending the list to the page having set it.
static double annotationUpdate(Editor* editor) {
  QElapsedTimer timer;
  timer.start();
  editor->UpdateAnnotations();
  editor->ExecuteJavaScriptSync(QStringLiteral("window.editor.getSession().getAnnotations().length;"));
  return timer.nsecsElapsed() * 1e-9;
}

static void BM_SyntaxEditorAnnotationsRatio(benchmark::State& state) {
  Shown large;
  Shown small;
  Editor* many = nullptr;
  Editor* few = nullptr;
  showEditor(large, &many);
  showEditor(small, &few);
  many->Text(code(64 * 1024));
  few->Text(code(64 * 1024));
  many->Annotate(1000);
  few->Annotate(100);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double thousand = annotationUpdate(many);
    const double hundred = annotationUpdate(few);
    ratios.push_back(thousand / std::max(1e-9, hundred));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SyntaxEditorAnnotationsRatio)->Unit(benchmark::kMillisecond)->Iterations(10);
