// Pictures of every demonstration window, for whoever builds one
// (`./kestova shots`, which runs this on a virtual X display with a window
// manager, once at each scale factor):
//
//   KestovaSuiteShots <output folder> <suffix>
//
// starts as the demonstration program does, presses each product's card on
// the main window as a user would, waits until the window it opened has
// stopped painting, and writes what the screen shows of it to
// <output folder>/<product><suffix>.png; the main window too, as
// main<suffix>.png. The program runs on a copy of the resources folder, so
// the built product database stays as built (the tests read it). Exit code
// 1 when a picture could not be written or a card opened no window.

#include "app/home/HomeCard.h"
#include "app/home/windowMain.h"
#include "app/registry/DemoRegistry.h"
#include "app/shell/Startup.h"
#include "app/shell/windowProductDemo.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kQuietMs = 700;     // no paint for this long: the window is done
constexpr int kGiveUpMs = 15000;  // a window that never stops painting is taken as it is

// Notes when anything last painted.
class ShotsApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool result = QApplication::notify(receiver, event);
    if (type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::Expose) sinceLastPaint.restart();
    return result;
  }

  QElapsedTimer sinceLastPaint;
};

void wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until nothing has painted for kQuietMs.
void settle(ShotsApplication& app) {
  QElapsedTimer total;
  total.start();
  app.sinceLastPaint.restart();
  do wait(50);
  while (app.sinceLastPaint.elapsed() < kQuietMs && total.elapsed() < kGiveUpMs);
}

// What the screen shows of the window, in device pixels (web views
// included, which a widget's own grab may leave blank).
bool shoot(QWidget* window, const QString& path) {
  window->raise();
  window->activateWindow();
  QScreen* screen = window->screen();
  const QPixmap shot = screen ? screen->grabWindow(window->winId()) : QPixmap();
  if (shot.isNull() || !shot.save(path, "PNG")) {
    std::fprintf(stderr, "shots: could not write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QString fileName(const QString& product) {
  static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
  return QString(product).replace(unsafe, QStringLiteral("_"));
}

windowMain* mainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = dynamic_cast<windowMain*>(w)) return main;
  return nullptr;
}

int shootAll(ShotsApplication& app, const QString& folder, const QString& suffix) {
  settle(app);
  windowMain* main = mainWindow();
  if (!main) {
    std::fprintf(stderr, "shots: the main window did not open\n");
    return 1;
  }
  bool ok = shoot(main, QDir(folder).filePath(QStringLiteral("main%1.png").arg(suffix)));
  DemoRegistry::LoadLibraries();
  int written = 0;
  // The wall's cards may be laid out again while windows open: names first.
  QStringList products;
  for (const QPointer<HomeCard>& card : main->visibleCards())
    if (card) products << card->ProductName();
  for (const QString& product : products) {
    HomeCard* card = nullptr;
    for (const QPointer<HomeCard>& c : main->visibleCards())
      if (c && c->ProductName() == product) card = c;
    if (!card) continue;
    const QWidgetList before = QApplication::topLevelWidgets();
    const QSet<QWidget*> known(before.begin(), before.end());
    fw::Point inside(100, 60);  // below the documentation link
    card->canvasProductCard()->PointerPress(inside, KestovaUIControl::MouseButtons::Left);
    QPointer<windowProductDemo> window;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!known.contains(w))
        if (auto* demo = dynamic_cast<windowProductDemo*>(w)) window = demo;
    if (!window) {
      std::fprintf(stderr, "shots: the card of %s opened no window\n", qPrintable(product));
      ok = false;
      continue;
    }
    settle(app);
    if (!window) continue;  // it closed itself
    if (shoot(window, QDir(folder).filePath(fileName(product) + suffix + QStringLiteral(".png"))))
      ++written;
    else
      ok = false;
    window->close();
    wait(100);
  }
  std::printf("%d windows written to %s\n", written, qPrintable(folder));
  std::fflush(stdout);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <output folder> <suffix>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString suffix = QString::fromLocal8Bit(argv[2]);
  KestovaStartup::LoadFontsAhead();
  KestovaStartup::AllowWebViewsForSuperUser();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  ShotsApplication qt(argc, argv);
  KestovaStartup::UseSystemFont();
  // No blinking caret: a window with focus in a text field would never be
  // quiet, and would be pictured with or without its caret by chance.
  QApplication::setCursorFlashTime(0);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "shots: cannot make %s\n", qPrintable(folder));
    return 1;
  }
  QTemporaryDir resources;
  const QDir built(fw::SpecialFolder::Resources()->NativePath());
  for (const QString& name : built.entryList(QDir::Files))
    if (!resources.isValid() || !QFile::copy(built.filePath(name), resources.filePath(name))) {
      std::fprintf(stderr, "shots: cannot copy the resources folder %s\n", qPrintable(built.path()));
      return 1;
    }
  fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, resources.path());
  // No one answers a modal message box here (the settings window shows one
  // as it opens): its text goes to the error output instead.
  fw::SetMessageBoxHandler([](const QString& message) {
    std::fprintf(stderr, "shots: message box: %s\n", qPrintable(message));
  });
  DemoRegistry::RegisterAll();
  return KestovaStartup::Run([&qt, folder, suffix] {
    windowMain::Open();
    QTimer::singleShot(0, &qt, [&qt, folder, suffix] { QCoreApplication::exit(shootAll(qt, folder, suffix)); });
  });
}
