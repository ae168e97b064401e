// The simple editor window's costs, each as a ratio measured side by side in
// one run:
//
// BM_SimpleEditorWindowReadyRatio: the window made as its card makes it and
//   shown -> both its pages ready (the rich-text editor and the Source page's
//   code editor), against a bare rich-text editor of the same size: the
//   second renderer's share of the time to a usable window. Memory is not
//   measured here: the renderers run in the engine's own processes.
// BM_SimpleEditorKeystrokeRatio: one typed character in the ready window
//   until its two log rows are written (the handlers read the page's HTML),
//   against the same character in the bare editor until its TextChanged.
// BM_SimpleEditorToolbarButtonsRatio: 100 "+ Toolbar Button" presses then
//   100 "- Toolbar Button" presses until the page has run every script,
//   against 10 and 10 in the same window (one script per press: about 10x).
// BM_SimpleEditorFormatMirrorRatio: 20 caret moves each into text of
//   another format (one format report each, which runs the Formatting page's
//   mirror: a page query per control it sets) against 20 moves within the
//   same format (the report equals the one before and reaches no mirror),
//   each move until its reports are handled: the mirror's share of a caret
//   move.
// BM_SimpleEditorViewMemoryRatio: the whole program's memory (the engine's
//   processes included) after 50 choices of the View page, each loaded, against
//   after the first: each choice replaces the view's page and its file, so
//   nothing should pile up (about 1).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "framework/io/DatabaseRow.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include <QElapsedTimer>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::MemoryNowKilobytes;
using kestova::bench::ShownWindow;
using kestova::bench::WaitUntil;

const QString kType = QStringLiteral("quill.insertText(0, 'x', 'user');");

struct ReadyWindow {
  ReadyWindow() {
    auto row = fw::New<fw::DatabaseRow>();
    row->Column(QStringLiteral("name"), QStringLiteral("SimpleEditor"));
    row->Column(QStringLiteral("release_added"), 68.0);
    row->Column(QStringLiteral("release_updated"), 0.0);
    row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-pen"));
    row->Column(QStringLiteral("documentation_url"), QStringLiteral("simpleeditor"));
    QElapsedTimer timer;
    timer.start();
    window = new windowSimpleEditor(row);
    window->Show();
    WaitUntil([&] { return window->kwhMain()->isReady() && window->kseHTML()->isReady(); });
    seconds = timer.nsecsElapsed() * 1e-9;
    // The first document is in before anything is typed.
    window->kwhMain()->ExecuteJavaScriptSyncValue(QStringLiteral("1;"), 60000);
    WaitUntil([] { return false; }, 500);
  }
  ~ReadyWindow() {
    if (window) window->Close();
  }
  QPointer<windowSimpleEditor> window;
  double seconds = 0;
};

struct BareEditor {
  BareEditor() : shown(631, 549) {
    editor = new KestovaSimpleEditor;
    editor->Width(631);
    editor->Height(549);
    shown.window->AddControl(editor);
    QElapsedTimer timer;
    timer.start();
    shown.window->Show();
    WaitUntil([&] { return editor->isReady(); });
    seconds = timer.nsecsElapsed() * 1e-9;
    editor->ExecuteJavaScriptSyncValue(QStringLiteral("1;"), 60000);
    WaitUntil([] { return false; }, 500);
  }
  ShownWindow shown;
  KestovaSimpleEditor* editor = nullptr;
  double seconds = 0;
};

}  // namespace

static void BM_SimpleEditorWindowReadyRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    double window = 0;
    {
      ReadyWindow w;
      window = w.seconds;
    }
    BareEditor bare;
    ratios.push_back(window / bare.seconds);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SimpleEditorWindowReadyRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_SimpleEditorKeystrokeRatio(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    double window = 0;
    {
      ReadyWindow w;
      fw::DesktopListBox* log = w.window->lstEvents();
      const int64_t rows = log->RowCount();
      QElapsedTimer timer;
      timer.start();
      w.window->kwhMain()->ExecuteJavaScript(kType);
      WaitUntil([&] { return log->RowCount() >= rows + 2; });
      window = timer.nsecsElapsed() * 1e-9;
    }
    BareEditor bare;
    bool changed = false;
    bare.editor->TextChanged = [&changed] { changed = true; };
    QElapsedTimer timer;
    timer.start();
    bare.editor->ExecuteJavaScript(kType);
    WaitUntil([&] { return changed; });
    ratios.push_back(window / (timer.nsecsElapsed() * 1e-9));
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SimpleEditorKeystrokeRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

// Presses "+" then "-" count times each and waits until the page has run
// every script sent (a synchronous query queues behind them).
double addAndRemove(windowSimpleEditor& w, int count) {
  fw::DesktopButton* add = w.control<fw::DesktopButton>(QStringLiteral("btnAddButton"));
  fw::DesktopButton* remove = w.control<fw::DesktopButton>(QStringLiteral("btnRemButton"));
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < count; ++i) add->Press();
  for (int i = 0; i < count; ++i) remove->Press();
  w.kwhMain()->ExecuteJavaScriptSyncValue(QStringLiteral("$('#ql_custom button').length;"), 60000);
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_SimpleEditorToolbarButtonsRatio(benchmark::State& state) {
  std::vector<double> ratios;
  ReadyWindow w;
  for (auto _ : state) {
    const double many = addAndRemove(*w.window, 100);
    const double few = addAndRemove(*w.window, 10);
    ratios.push_back(many / few);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SimpleEditorToolbarButtonsRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

// Moves the caret to each position in turn, as the page reports a caret
// move (its selection, then its format) without its 100 ms pause, which
// both kinds of move would share; a console line behind the reports marks
// their end. Waits too for the mirror where one runs.
double moveCaret(windowSimpleEditor& w, const std::vector<int>& positions, bool mirrored) {
  KestovaSimpleEditor* editor = w.kwhMain();
  int ends = 0;
  int mirrors = 0;
  const auto endToken = editor->DebugMessage.AddHandler([&ends](KestovaWebUIControl::MessageLevels, const QString& m) {
    if (m.contains(QLatin1String("caret-moved"))) ++ends;
  });
  const auto mirrorToken = editor->FormatChange.AddHandler([&mirrors] { ++mirrors; });
  fw::DesktopListBox* log = w.lstEvents();
  QElapsedTimer timer;
  timer.start();
  for (int at : positions) {
    const int endsBefore = ends, mirrorsBefore = mirrors;
    const int64_t rows = log->RowCount();
    editor->ExecuteJavaScript(QStringLiteral("quill.setSelection(%1, 0, 'silent'); getSel(); console.log('caret-moved');")
                                  .arg(at));
    WaitUntil([&] {
      return ends > endsBefore && log->RowCount() > rows && (!mirrored || mirrors > mirrorsBefore);
    });
  }
  const double seconds = timer.nsecsElapsed() * 1e-9;
  editor->DebugMessage.RemoveHandler(endToken);
  editor->FormatChange.RemoveHandler(mirrorToken);
  if (mirrors != (mirrored ? int(positions.size()) : 0)) return 0;
  return seconds;
}

// Chooses View, waits until its page is loaded, and goes back to Edit.
void viewOnce(windowSimpleEditor& w) {
  bool complete = false;
  w.htmView()->DocumentComplete = [&complete](const QString&) { complete = true; };
  w.TabPanel2()->SelectedPanelIndex(2);
  WaitUntil([&] { return complete; });
  w.htmView()->DocumentComplete = nullptr;
  w.TabPanel2()->SelectedPanelIndex(0);
}

}  // namespace

static void BM_SimpleEditorFormatMirrorRatio(benchmark::State& state) {
  ReadyWindow w;
  KestovaSimpleEditor* editor = w.window->kwhMain();
  editor->HTML(QStringLiteral("<p><strong>bold</strong> plain text of one format</p>"));
  WaitUntil([&] {
    return editor->ExecuteJavaScriptSyncValue(QStringLiteral("quill.getText();"), 60000).StringValue().contains(
        QLatin1String("format"));
  });
  // "bold" is at 0 to 4, the plain text from 5 on. Each round starts and
  // ends in the plain text.
  editor->ExecuteJavaScript(QStringLiteral("quill.setSelection(14, 0, 'user');"));
  WaitUntil([] { return false; }, 500);
  std::vector<int> across, within;
  for (int i = 0; i < 20; ++i) {
    across.push_back(i % 2 ? 10 : 2);
    within.push_back(i % 2 ? 16 : 12);
  }
  std::vector<double> ratios;
  for (auto _ : state) {
    const double mirrored = moveCaret(*w.window, across, true);
    const double unmirrored = moveCaret(*w.window, within, false);
    if (mirrored <= 0 || unmirrored <= 0) {
      state.SkipWithError("a move ran the mirror where none should, or none where one should");
      return;
    }
    ratios.push_back(mirrored / unmirrored);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_SimpleEditorFormatMirrorRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_SimpleEditorViewMemoryRatio(benchmark::State& state) {
  std::vector<double> ratios;
  double one = 0, fifty = 0;
  for (auto _ : state) {
    ReadyWindow w;
    viewOnce(*w.window);
    one = MemoryNowKilobytes(1000);
    for (int i = 1; i < 50; ++i) viewOnce(*w.window);
    fifty = MemoryNowKilobytes(1000);
    ratios.push_back(fifty / one);
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["kB_after_1"] = one;
  state.counters["kB_after_50"] = fifty;
}
BENCHMARK(BM_SimpleEditorViewMemoryRatio)->Unit(benchmark::kMillisecond)->Iterations(3);
