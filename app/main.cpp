// Program entry of the demonstration application: the application object,
// then the main window as the only window opened at start.

#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
  // Web views need one shared GL context, set before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication qt(argc, argv);
  fw::DesktopApplication app;
  return app.Run([] {
    // The window deletes itself when it closes; closing it ends the run.
    auto* window = new fw::DesktopWindow;
    window->Title(QStringLiteral("KestovaSuite Demo"));
    window->Width(650);
    window->Height(716);
    window->Show();
  });
}
