// A program that starts, shows one window and ends after the window's first
// complete paint, for bench_home to time whole-process starts. Built twice:
//
//   bench_start_main   the demonstration program's start (as app/main.cpp:
//                      the same libraries, start-up and main window)
//   bench_start_bare   a bare Qt window of the main window's size
//
//   bench_start_<kind> [<resources folder>]
//
// With KESTOVA_PROBE_OPEN set to a product's name, bench_start_main then
// opens that product's window as its card does, and ends once a web page of
// the new window has loaded; it prints two more times: when the window was
// asked for and when its page had loaded (the first web window's opening),
// after the peak memory.
//
// The first complete paint is the last paint before the program has painted
// nothing for kQuietMs: painting a window takes several rounds (the window,
// then what its first paint asked for: cards fitting their heights, the
// wall's deferred layout 250 ms later). An update round that painted no
// widget is not a paint. The text caret does not blink here, so its
// blinking is not taken for painting; nothing else repaints an idle
// window.
// On the way out the program prints the steady-clock times (nanoseconds, the
// clock every process of the machine shares) at which that paint and the
// window's first paint (its exposure) ended, the number of paints and the
// process's peak resident memory in KiB (VmHWM) up to then. The
// main window also checks that its wall holds all its cards and that the
// cards in view have their icons (exit code 1 otherwise).
//
// Run under callgrind with KESTOVA_PROBE_DUMPS set (and valgrind's headers
// present at the build), the program dumps the counts at the end of every
// paint, so the instructions up to the first complete paint can be added up
// (demos/README.md, "The demonstration program").

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <functional>
#include <optional>
#include <utility>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KESTOVA_PROBE_DUMP() CALLGRIND_DUMP_STATS_AT("paint")
#else
#define KESTOVA_PROBE_DUMP() ((void)0)
#endif

#ifdef KESTOVA_START_MAIN_WINDOW
#include "app/home/HomeCard.h"
#include "app/home/ProductDispatch.h"
#include "app/home/windowMain.h"
#include "app/registry/DemoRegistry.h"
#include "app/shell/Startup.h"
#include "framework/io/SpecialFolder.h"
#include "framework/web/DesktopHTMLViewer.h"
#endif

namespace {

constexpr int kQuietMs = 1000;
constexpr int kGiveUpMs = 30000;

int64_t now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The process's peak resident memory so far, in KiB; 0 where the system does not tell.
long long peakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field == "VmHWM:") {
      long long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Notes when the last paint (a widget's paint, or the window's update round
// that paints and flushes it) ended.
class ProbeApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    const int widgetPaintsBefore = widgetPaints;
    if (type == QEvent::Paint) ++widgetPaints;
    const bool result = QApplication::notify(receiver, event);
    // An update round counts when it painted a widget: one for a control out
    // of sight (the main window's HTML viewer) paints nothing on screen.
    const bool painting = type == QEvent::Paint || type == QEvent::Expose ||
                          (type == QEvent::UpdateRequest && widgetPaints > widgetPaintsBefore);
    if (painting) {
      lastPaintEnd = now();
      // The window's own first round (its exposure paints it whole).
      if (type == QEvent::Expose && firstPaintEnd == 0) firstPaintEnd = lastPaintEnd;
      ++paints;
      sinceLastPaint.restart();
      if (dumpEachPaint) KESTOVA_PROBE_DUMP();
    }
    return result;
  }

  int64_t firstPaintEnd = 0;
  int64_t lastPaintEnd = 0;
  int paints = 0;
  int widgetPaints = 0;  // paint events of widgets, nested ones included
  QElapsedTimer sinceLastPaint;
  const bool dumpEachPaint = qEnvironmentVariableIsSet("KESTOVA_PROBE_DUMPS");
};

// Ends the program once it has painted and then stayed quiet; check says
// whether what was painted is what had to be. then, when given, runs next
// instead of the end: it answers the times to print after the paint's, or
// nothing when it failed.
using Then = std::function<std::optional<std::pair<int64_t, int64_t>>()>;
void finishAfterFirstCompletePaint(ProbeApplication& app, std::function<bool()> check, Then then = {}) {
  auto* poll = new QTimer(&app);
  QElapsedTimer total;
  total.start();
  QObject::connect(poll, &QTimer::timeout, &app, [&app, poll, total, check = std::move(check), then] {
    const bool quiet = app.paints > 0 && app.sinceLastPaint.elapsed() >= kQuietMs;
    if (!quiet && total.elapsed() < kGiveUpMs) return;
    poll->stop();
    bool ok = quiet && check();
    std::printf("%lld %lld %d %lld", static_cast<long long>(app.lastPaintEnd),
                static_cast<long long>(app.firstPaintEnd), app.paints, peakResidentKiB());
    if (ok && then) {
      const auto times = then();
      ok = bool(times);
      if (times) std::printf(" %lld %lld", static_cast<long long>(times->first), static_cast<long long>(times->second));
    }
    std::printf("\n");
    std::fflush(stdout);
    QCoreApplication::exit(ok ? 0 : 1);
  });
  poll->start(10);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef KESTOVA_START_MAIN_WINDOW
  KestovaStartup::LoadFontsAhead();
  KestovaStartup::AllowWebViewsForSuperUser();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  ProbeApplication qt(argc, argv);
  KestovaStartup::UseSystemFont();
  QApplication::setCursorFlashTime(0);
  if (argc > 1) fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, QString::fromLocal8Bit(argv[1]));
  DemoRegistry::RegisterAll();
  const QString product = qEnvironmentVariable("KESTOVA_PROBE_OPEN");
  return KestovaStartup::Run([&qt, product] {
    windowMain::Open();
    Then then;
    if (!product.isEmpty()) then = [product]() -> std::optional<std::pair<int64_t, int64_t>> {
      windowMain* main = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<windowMain*>(w)) main = m;
      if (!main) return std::nullopt;
      const int64_t asked = now();
      for (const QPointer<HomeCard>& card : main->visibleCards())
        if (card && card->ProductName() == product) main->showProduct(card->Row);
      QElapsedTimer waited;
      waited.start();
      while (waited.elapsed() < kGiveUpMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (w == main) continue;
          for (QWidget* child : w->findChildren<QWidget*>()) {
            auto* viewer = dynamic_cast<fw::DesktopHTMLViewer*>(child);
            if (viewer && !viewer->URL().isEmpty() && !viewer->IsLoading()) {
              // Loaded, not only asked for: the engine tells a load's start later.
              QString state;
              try {
                state = viewer->ExecuteJavaScriptSync(QStringLiteral("document.readyState + ' ' + location.protocol"),
                                                      2000);
              } catch (...) {
                continue;  // no answer yet: asked again at the next round
              }
              if (state == QLatin1String("complete file:") || state == QLatin1String("complete http:") ||
                  state == QLatin1String("complete https:"))
                return std::pair{asked, now()};
            }
          }
        }
      }
      return std::nullopt;
    };
    finishAfterFirstCompletePaint(
        qt,
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = dynamic_cast<windowMain*>(w)) {
              if (main->visibleCards().size() != 95) return false;
              for (const QPointer<HomeCard>& card : main->visibleCards())
                if (card && card->Icon()) return true;  // the cards in view were painted with their icons
            }
          return false;
        },
        then);
  });
#else
  ProbeApplication qt(argc, argv);
  QApplication::setCursorFlashTime(0);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(650, 716);
  window.show();
  finishAfterFirstCompletePaint(qt, [] { return true; });
  return qt.exec();
#endif
}
