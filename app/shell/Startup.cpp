#include "app/shell/Startup.h"

#include "app/shell/App.h"
#include "app/shell/FileTypeSets.h"
#include "app/shell/MainMenuBar.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/FontConfiguration.h"
#include "framework/io/SQLiteDatabase.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QThreadPool>
#include <QtGlobal>
#include <cstdio>
#include <future>
#include <memory>
#include <unistd.h>

namespace KestovaStartup {

namespace {

// The version data handed to the framework with the application object.
void setVersionData(App& app) {
  app.MajorVersion(73);
  app.MinorVersion(0);
  app.BugVersion(0);
  app.NonReleaseVersion(0);
  app.StageCode(0);
  app.Version(QStringLiteral("73"));
  app.Copyright(QStringLiteral("Kestova Software"));
  app.Description(QStringLiteral("KestovaSuite Desktop Controls"));
}

// The font configuration's load, when a program entry started it
// (LoadFontsAhead); invalid otherwise.
std::shared_future<void>& fontsConfigured() {
  static std::shared_future<void> loaded;
  return loaded;
}

}  // namespace

void LoadFontsAhead() {
  std::shared_future<void>& loaded = fontsConfigured();
  if (loaded.valid()) return;
  auto done = std::make_shared<std::promise<void>>();
  loaded = done->get_future().share();
  QThreadPool::globalInstance()->start([done] {
    fw::LoadFontConfiguration();
    done->set_value();
  });
}

void AllowWebViewsForSuperUser(bool superUser) {
  static const char kVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";
  if (superUser && !qEnvironmentVariableIsSet(kVariable)) qputenv(kVariable, "1");
}

void AllowWebViewsForSuperUser() { AllowWebViewsForSuperUser(geteuid() == 0); }

void InitFileTypes() {
  AnyTypes::Initialize();
  ImageWellDropTypes::Initialize();
  ImageTypes::Initialize();
  PDFFileTypeGroup::Initialize();
}

int Run(const std::function<void()>& makeDefaultView) {
  // The font system reads its configuration and lists the installed fonts
  // the first time text is measured; started here, that runs beside the
  // application's own start instead of in the main window's first layout.
  // The font database is safe to use from any thread.
  // It follows the font configuration's load where an entry started one.
  const std::shared_future<void> configured = fontsConfigured();
  QThreadPool::globalInstance()->start([configured] {
    if (configured.valid()) configured.wait();
    (void)QFontDatabase::families();
  });
  // Libraries loaded as plugins, on one thread: a library being loaded holds
  // up the creation of threads and every other load meanwhile. First the
  // database driver, which the application's Opening needs soon (and waits
  // for, rather than loading it a second time). Then the image plugins: Qt's
  // style reads pictures of its own as the first window is built (the menu
  // bar's), and a picture read that leaves the format to Qt first loads every
  // installed image plugin and the libraries they need.
  fw::SQLiteDatabase::LoadDriverAhead([] {
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    (void)QImageReader(&nothing).canRead();
  });
  std::unique_ptr<App> app;
  try {
    InitFileTypes();
    app = std::make_unique<App>();
    setVersionData(*app);
    app->MenuBar(MainMenuBar::Instance());
  } catch (const fw::RuntimeException& e) {
    std::fprintf(stderr, "Unhandled %s: %s\n", e.TypeName(), e.what());
    std::fflush(stderr);
    return 1;
  }
  // The application's Opening connects the product database before the main
  // window, which reads it, is made.
  const std::function<void()> view = makeDefaultView ? makeDefaultView : std::function<void()>(MakeDefaultView);
  return app->Run([view, configured] {
    if (configured.valid()) configured.wait();
    view();
  });
}

void UseSystemFont() {
  QFont font = QApplication::font();
  font.setFamily(QStringLiteral("Liberation Sans"));
  QApplication::setFont(font);
}

int Main(int argc, char** argv) {
  LoadFontsAhead();
  AllowWebViewsForSuperUser();
  // Web views need one shared GL context, set before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication qt(argc, argv);
  UseSystemFont();
  return Run();
}

}  // namespace KestovaStartup
