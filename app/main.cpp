// Program entry of the demonstration application.

#include "app/home/ProductDispatch.h"
#include "app/home/windowMain.h"
#include "app/shell/Startup.h"
#include "demos/button/ButtonDemos.h"
#include "demos/cards/CardDemos.h"
#include "demos/colors/ColorDemos.h"
#include "demos/choices/ChoiceDemos.h"
#include "demos/containers/ContainerDemos.h"
#include "demos/droptargets/DropTargetDemos.h"
#include "demos/icons/IconDemos.h"
#include "demos/notes/NoteDemos.h"
#include "demos/progress/ProgressDemos.h"
#include "demos/textfields/TextFieldDemos.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char** argv) {
  // Web views need one shared GL context, set before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication qt(argc, argv);
  // The demonstration windows built so far; every other card opens nothing.
  for (const auto& [windowClass, factory] : IconDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : CardDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : ColorDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : ContainerDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : NoteDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : ProgressDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : DropTargetDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : ChoiceDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : ButtonDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  for (const auto& [windowClass, factory] : TextFieldDemos::WindowClasses())
    ProductDispatch::RegisterWindowClass(windowClass, factory);
  // The late start-up opens the product wall.
  return KestovaStartup::Run(windowMain::Open);
}
