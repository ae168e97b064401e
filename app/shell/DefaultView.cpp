// The main window opened at start. Until the product wall exists this is a
// plain window of the main window's design size and title.

#include "app/shell/Startup.h"

#include "framework/ui/DesktopWindow.h"

#include <QString>

namespace KestovaStartup {

void MakeDefaultView() {
  // The window deletes itself when it closes; closing it ends the run.
  auto* window = new fw::DesktopWindow;
  window->Title(QStringLiteral("KestovaSuite Demo"));
  window->Width(650);
  window->Height(716);
  window->Show();
}

}  // namespace KestovaStartup
