// The timeline window's settings costs, each as a ratio measured side by side
// in one run:
//
// BM_TimelineWindowSettingRatio: one settings change (the ShowCurrentTime
//   box) on the window's sample timeline (a full rebuild of 80 items, 20
//   groups and 2 bars) until the page ran it ("page"), against the same change
//   on a window whose timeline holds nothing; "control" is the control-side
//   part alone (building and sending the script).
// BM_TimelineWindowTypingRatio: a three-digit margin typed key by key (three
//   rebuilds) against one digit, each until the page ran it: about 3.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/WebBench.h"
#include "demos/timeline/wndTimeline.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"

#include <QElapsedTimer>
#include <QPointer>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::WaitUntil;

// A window whose page shows its timeline; closed when this goes.
struct ReadyWindow {
  explicit ReadyWindow(bool empty) {
    auto row = fw::New<fw::DatabaseRow>();
    row->Column(QStringLiteral("name"), QStringLiteral("Timeline"));
    row->Column(QStringLiteral("release_added"), 50.0);
    row->Column(QStringLiteral("release_updated"), 72.0);
    row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-timeline"));
    row->Column(QStringLiteral("documentation_url"), QStringLiteral("timeline"));
    window = new wndTimeline(row);
    window->Show();
    KestovaTimeline* t = window->kwtDemo();
    WaitUntil([&] {
      return t->ExecuteJavaScriptSyncValue(QStringLiteral("window.timeline && timeline.itemsData ? 1 : 0;"), 2000)
                 .IntegerValue() == 1;
    });
    if (empty) {
      t->RemoveAllItems();
      t->RemoveAllBars();
      t->RemoveAllGroups();
    }
    settle();
  }
  ~ReadyWindow() {
    if (window) window->Close();
  }
  // Returns once the page ran every script sent before.
  void settle() { window->kwtDemo()->ExecuteJavaScriptSyncValue(QStringLiteral("1;"), 600000); }
  QPointer<wndTimeline> window;
};

struct Times {
  double control = 0;
  double page = 0;
};

Times toggle(ReadyWindow& w) {
  fw::DesktopCheckBox* box = w.window->chkCurrentTime();
  QElapsedTimer timer;
  timer.start();
  box->Value(!box->Value());
  Times t;
  t.control = timer.nsecsElapsed() * 1e-9;
  w.settle();
  t.page = timer.nsecsElapsed() * 1e-9;
  return t;
}

double typed(ReadyWindow& w, const QStringList& keystrokes) {
  fw::DesktopTextField* field = w.window->fldMarginAxis();
  field->Text(QString());
  w.settle();
  QElapsedTimer timer;
  timer.start();
  for (const QString& text : keystrokes) field->Text(text);
  w.settle();
  return timer.nsecsElapsed() * 1e-9;
}

}  // namespace

static void BM_TimelineWindowSettingRatio(benchmark::State& state) {
  ReadyWindow sample(false), empty(true);
  std::vector<double> page, control;
  for (auto _ : state) {
    const Times full = toggle(sample);
    const Times none = toggle(empty);
    page.push_back(full.page / none.page);
    control.push_back(full.control / none.control);
  }
  state.counters["page"] = Median(page);
  state.counters["control"] = Median(control);
}
BENCHMARK(BM_TimelineWindowSettingRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_TimelineWindowTypingRatio(benchmark::State& state) {
  ReadyWindow sample(false);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double three = typed(sample, {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("125")});
    const double one = typed(sample, {QStringLiteral("7")});
    ratios.push_back(three / one);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TimelineWindowTypingRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
