// The code editor window's costs, each as a ratio measured side by side in
// one run:
//
// BM_SyntaxWindowSelChangeRatio: a selection report from the page until the
//   window's read-outs have asked the editor their six questions (line,
//   column, folded row, start, length, selected text), against the same
//   report reaching a bare editor without handlers; both editors on one
//   window. The page's 100 ms report pause is left out (the report is sent
//   at once), so the ratio shows the read-outs' round trips.
// BM_SyntaxWindowReadyRatio: the window made as its card makes it and shown
//   -> ControlReady of its editor, against a bare editor of the same size.
// BM_SyntaxCustomModeTokenizeRatio: the page tokenising 10,000 lines in the
//   window's own mode, against 1,000 lines (about 10 when linear).
// BM_SyntaxFoldListLoadRatio: a fold list's load of 1,000 folds against 100
//   (about 10 when linear).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "demos/codeeditor/wndSyntax.h"
#include "demos/codeeditor/wndSyntaxFolds.h"
#include "framework/io/DatabaseRow.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::WaitUntil;
using Shown = kestova::bench::ShownWindow;

class BareEditor : public KestovaSyntaxEditor {
 public:
  int64_t KnownSelStart() const { return selStart_; }
};

fw::Ref<fw::DatabaseRow> productRow() {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), QStringLiteral("SyntaxEditor"));
  row->Column(QStringLiteral("release_added"), 65.0);
  row->Column(QStringLiteral("release_updated"), 0.0);
  row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-file-code"));
  row->Column(QStringLiteral("documentation_url"), QStringLiteral("syntaxeditor"));
  return row;
}

// Selects the range in the page and reports it at once.
void report(KestovaSyntaxEditor* e, int row, int endColumn) {
  e->ExecuteJavaScript(QStringLiteral("window.editor.selection.setSelectionRange({start: {row: %1, column: 0},"
                                      " end: {row: %1, column: %2}});"
                                      "window.triggerServerEvent('selectionstate',"
                                      " window.rangeToCharPos(window.editor.getSelectionRange()));")
                           .arg(row)
                           .arg(endColumn));
}

const QString kText = QStringLiteral("first line\n  second line\nthird line");

}  // namespace

static void BM_SyntaxWindowSelChangeRatio(benchmark::State& state) {
  Shown host(1200, 700);
  auto* bare = new BareEditor;
  bare->Left(600);
  bare->Width(560);
  bare->Height(297);
  host.window->AddControl(bare);
  host.window->Show();
  QPointer<wndSyntax> w = new wndSyntax(productRow());
  w->Show();
  KestovaSyntaxEditor* editor = w->kseMain();
  WaitUntil([&] { return editor->isReady() && bare->isReady(); });
  editor->Text(kText);
  bare->Text(kText);
  editor->ExecuteJavaScriptSyncValue(QStringLiteral("1;"));
  bare->ExecuteJavaScriptSyncValue(QStringLiteral("1;"));
  std::vector<double> ratios;
  int turn = 0;
  for (auto _ : state) {
    const int row = 1 + (turn++ % 2);
    const QString before = w->lblStatus()->Text();
    QElapsedTimer timer;
    timer.start();
    report(editor, row, 5);
    WaitUntil([&] { return w->lblStatus()->Text() != before; });
    const double window = timer.nsecsElapsed() * 1e-9;
    const int64_t start = bare->KnownSelStart();
    timer.restart();
    report(bare, row, 5);
    WaitUntil([&] { return bare->KnownSelStart() != start; });
    ratios.push_back(window / (timer.nsecsElapsed() * 1e-9));
  }
  state.counters["ratio"] = Median(ratios);
  if (w) w->Close();
}
BENCHMARK(BM_SyntaxWindowSelChangeRatio)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_SyntaxWindowReadyRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    QPointer<wndSyntax> w = new wndSyntax(productRow());
    w->Show();
    KestovaSyntaxEditor* editor = w->kseMain();
    WaitUntil([&] { return editor->isReady(); });
    const double window = timer.nsecsElapsed() * 1e-9;
    w->Close();

    Shown host(600, 340);
    auto* bare = new BareEditor;
    bare->Width(560);
    bare->Height(297);
    host.window->AddControl(bare);
    timer.restart();
    host.window->Show();
    WaitUntil([&] { return bare->isReady(); });
    ratios.push_back(window / (timer.nsecsElapsed() * 1e-9));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SyntaxWindowReadyRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// Lines in the window's own mode: a method head, a loop, a comment, a string.
QString customText(int lines) {
  static const QStringList pattern = {QStringLiteral("Sub Opening() Handles Opening"),
                                      QStringLiteral("  for i As Integer = 0 to 10"),
                                      QStringLiteral("    Dim s As String = \"a \"\"b\"\" c\" // note"),
                                      QStringLiteral("  next"), QStringLiteral("End Sub")};
  QStringList text;
  for (int i = 0; i < lines; ++i) text << pattern[i % pattern.size()];
  return text.join(QLatin1Char('\n'));
}

double tokenizeSeconds(KestovaSyntaxEditor* editor, int lines) {
  editor->Text(customText(lines));
  editor->ExecuteJavaScriptSyncValue(QStringLiteral("1;"));
  QElapsedTimer timer;
  timer.start();
  editor->ExecuteJavaScriptSyncValue(
      QStringLiteral("var s = window.editor.session; s.bgTokenizer.stop(); s.bgTokenizer.lines = [];"
                     " s.bgTokenizer.states = []; for (var r = 0; r < s.getLength(); ++r) s.getTokens(r); 1;"));
  return timer.nsecsElapsed() * 1e-9;
}

double loadSeconds(wndSyntax* w, wndSyntaxFolds* folds, int count) {
  KestovaSyntaxEditor* editor = w->kseMain();
  editor->Text(QStringLiteral("x\n").repeated(count * 2));
  editor->ExecuteJavaScriptSyncValue(QStringLiteral("1;"));
  // The page reports every new fold; the load waits until all are in.
  const int64_t logged = w->lstLog()->RowCount();
  editor->ExecuteJavaScriptSyncValue(
      QStringLiteral("var R = ace.require('ace/range').Range; for (var i = 0; i < %1; ++i)"
                     " window.editor.session.addFold('...', new R(2 * i, 0, 2 * i + 1, 1)); 1;")
          .arg(count),
      120000);
  WaitUntil([&] { return w->lstLog()->RowCount() >= logged + count; });
  // A first answer, so the page has taken every report before the clock.
  editor->GetFolds();
  QElapsedTimer timer;
  timer.start();
  folds->load();
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_SyntaxCustomModeTokenizeRatio(benchmark::State& state) {
  QPointer<wndSyntax> w = new wndSyntax(productRow());
  w->Show();
  KestovaSyntaxEditor* editor = w->kseMain();
  WaitUntil([&] { return editor->isReady(); });
  WaitUntil([&] {
    return editor->ExecuteJavaScriptSyncValue(QStringLiteral("window.editor.getOption('mode');")).StringValue() ==
           QLatin1String("ace/mode/customTest");
  });
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(tokenizeSeconds(editor, 10000) / tokenizeSeconds(editor, 1000));
  state.counters["ratio"] = Median(ratios);
  if (w) w->Close();
}
BENCHMARK(BM_SyntaxCustomModeTokenizeRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_SyntaxFoldListLoadRatio(benchmark::State& state) {
  QPointer<wndSyntax> w = new wndSyntax(productRow());
  w->Show();
  WaitUntil([&] { return w->kseMain()->isReady(); });
  // A list of its own, not refreshed by the fold events of the set-up.
  auto* folds = new wndSyntaxFolds(w);
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(loadSeconds(w, folds, 1000) / loadSeconds(w, folds, 100));
  state.counters["ratio"] = Median(ratios);
  folds->Close();
  if (w) w->Close();
}
BENCHMARK(BM_SyntaxFoldListLoadRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
