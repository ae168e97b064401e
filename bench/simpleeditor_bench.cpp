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
// BM_SimpleEditorSelBoldReads: 1,000 reads of SelBold against 100, side by
//   side. Each read is one synchronous page query (nothing is cached), so
//   the ratio should stay near 10.
// BM_SimpleEditorTableRewrite: the table mark-up rewrite of 1 MB of table
//   mark-up against 100 kB; one pass over the tags, so about 10.
// BM_SimpleEditorFontSetup: with 1,500 installed families against 150, on a
//   fresh control each time (the font list is cached per control): the font
//   set-up alone (enumeration, sort, an option and three rules per family;
//   about 10), the page texts (head and body, which add the libraries, a
//   fixed cost) and the shown page up to ControlReady (Quill's start-up
//   dominates, so that ratio stays well below 10).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopWindow.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using kestova::bench::Median;
using kestova::bench::WaitUntil;
using Shown = kestova::bench::ShownWindow;

// Notes when the page is ready and what each text report costs.
class Editor : public KestovaSimpleEditor {
 public:
  bool ready = false;
  bool reallyReady() const { return isReallyReady_; }
  using KestovaSimpleEditor::InitFonts;
  using KestovaSimpleEditor::onSetupHeader;
  using KestovaSimpleEditor::onSetupHTML;
  using KestovaSimpleEditor::ParseClipboardHTMLWithTable;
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

static void BM_SimpleEditorSelBoldReads(benchmark::State& state) {
  Shown shown(800, 500);
  Editor* e = nullptr;
  showEditor(shown, &e);
  e->ExecuteJavaScriptSyncValue(
      QStringLiteral("quill.setText('bold text\\n', 'api'); quill.formatText(0, 4, 'bold', true, 'api');"
                     "quill.setSelection(0, 4, 'api'); true;"));
  const auto reads = [&](int n) {
    QElapsedTimer timer;
    timer.start();
    int set = 0;
    for (int i = 0; i < n; ++i) set += e->SelBold() ? 1 : 0;
    benchmark::DoNotOptimize(set);
    return timer.nsecsElapsed() * 1e-9;
  };
  std::vector<double> many, few;
  reads(100);  // warm-up
  for (auto _ : state) {
    few.push_back(reads(100));
    many.push_back(reads(1000));
  }
  state.counters["ms_1000"] = Median(many) * 1000.0;
  state.counters["ms_100"] = Median(few) * 1000.0;
  state.counters["ratio"] = Median(many) / Median(few);
}
BENCHMARK(BM_SimpleEditorSelBoldReads)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

// Rows of table mark-up (with the line breaks and tabs pasted tables carry)
// until the text is at least bytes long.
QString tableMarkUp(int bytes) {
  const QString row = QStringLiteral("\n\t<tr>\n\t\t<td>cell one</td>\n\t\t<td class='c'>cell two</td>\n\t</tr>");
  QString html = QStringLiteral("<table border=1><tbody>");
  while (html.size() < bytes) html += row;
  return html + QStringLiteral("</tbody></table>");
}

}  // namespace

static void BM_SimpleEditorTableRewrite(benchmark::State& state) {
  const QString large = tableMarkUp(1000 * 1000);
  const QString small = tableMarkUp(100 * 1000);
  const auto rewrite = [](const QString& html) {
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(Editor::ParseClipboardHTMLWithTable(html));
    return timer.nsecsElapsed() * 1e-9;
  };
  std::vector<double> big, little;
  for (auto _ : state) {
    big.push_back(rewrite(large));
    little.push_back(rewrite(small));
  }
  state.counters["ms_1MB"] = Median(big) * 1000.0;
  state.counters["ms_100kB"] = Median(little) * 1000.0;
  state.counters["ratio"] = Median(big) / Median(little);
}
BENCHMARK(BM_SimpleEditorTableRewrite)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

QStringList families(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QStringLiteral("Family %1 Sans").arg(i, 4, 10, QLatin1Char('0'));
  return names;
}

}  // namespace

static void BM_SimpleEditorFontSetup(benchmark::State& state) {
  const auto installed = fw::System::SetFontList(std::nullopt);
  // The page texts of a fresh control (the font list is cached per control).
  const auto texts = [](int count) {
    fw::System::SetFontList(families(count));
    Editor e;
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(e.onSetupHeader().size() + e.onSetupHTML().size());
    return timer.nsecsElapsed() * 1e-9;
  };
  const auto initFonts = [](int count) {
    fw::System::SetFontList(families(count));
    Editor e;
    QElapsedTimer timer;
    timer.start();
    e.InitFonts();
    benchmark::ClobberMemory();
    return timer.nsecsElapsed() * 1e-9;
  };
  const auto page = [](int count) {
    fw::System::SetFontList(families(count));
    Shown shown(800, 500);
    return showEditor(shown);
  };
  texts(150);  // warm-up: the libraries are read once
  std::vector<double> fontsMany, fontsFew, textsMany, textsFew, pageMany, pageFew;
  for (auto _ : state) {
    fontsFew.push_back(initFonts(150));
    fontsMany.push_back(initFonts(1500));
    textsFew.push_back(texts(150));
    textsMany.push_back(texts(1500));
    pageFew.push_back(page(150));
    pageMany.push_back(page(1500));
  }
  fw::System::SetFontList(installed);
  state.counters["fonts_ms_1500"] = Median(fontsMany) * 1000.0;
  state.counters["fonts_ms_150"] = Median(fontsFew) * 1000.0;
  state.counters["fonts_ratio"] = Median(fontsMany) / Median(fontsFew);
  state.counters["texts_ms_1500"] = Median(textsMany) * 1000.0;
  state.counters["texts_ms_150"] = Median(textsFew) * 1000.0;
  state.counters["texts_ratio"] = Median(textsMany) / Median(textsFew);
  state.counters["page_ms_1500"] = Median(pageMany) * 1000.0;
  state.counters["page_ms_150"] = Median(pageFew) * 1000.0;
  state.counters["page_ratio"] = Median(pageMany) / Median(pageFew);
}
BENCHMARK(BM_SimpleEditorFontSetup)->Unit(benchmark::kMillisecond)->Iterations(3);
