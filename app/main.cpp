// Program entry of the demonstration application.

#include "app/home/windowMain.h"
#include "app/registry/DemoRegistry.h"
#include "app/shell/Startup.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char** argv) {
  // The font configuration loads while the Qt application is made.
  KestovaStartup::LoadFontsAhead();
  KestovaStartup::AllowWebViewsForSuperUser();
  // Web views need one shared GL context, set before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication qt(argc, argv);
  KestovaStartup::UseSystemFont();
  // The demonstration windows built so far; every other card says it has none.
  DemoRegistry::RegisterAll();
  // The late start-up opens the product wall.
  return KestovaStartup::Run(windowMain::Open);
}
