#include "app/registry/DemoRegistry.h"

#include "app/home/ProductDispatch.h"
#include "demos/button/ButtonDemos.h"
#include "demos/cards/CardDemos.h"
#include "demos/choices/ChoiceDemos.h"
#include "demos/colors/ColorDemos.h"
#include "demos/containers/ContainerDemos.h"
#include "demos/droptargets/DropTargetDemos.h"
#include "demos/gradients/GradientDemos.h"
#include "demos/icons/IconDemos.h"
#include "demos/notes/NoteDemos.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/progress/ProgressDemos.h"
#include "demos/textfields/TextFieldDemos.h"

namespace DemoRegistry {

void RegisterAll() {
  // One line per demo library; the order does not matter (class names are unique).
  const DemoWindowClassList libraries[] = {
      ButtonDemos::WindowClasses(),
      CardDemos::WindowClasses(),
      ChoiceDemos::WindowClasses(),
      ColorDemos::WindowClasses(),
      ContainerDemos::WindowClasses(),
      DropTargetDemos::WindowClasses(),
      GradientDemos::WindowClasses(),
      IconDemos::WindowClasses(),
      NoteDemos::WindowClasses(),
      OverlayDemos::WindowClasses(),
      PickerDemos::WindowClasses(),
      ProgressDemos::WindowClasses(),
      TextFieldDemos::WindowClasses(),
  };
  for (const DemoWindowClassList& classes : libraries)
    for (const auto& [windowClass, factory] : classes) ProductDispatch::RegisterWindowClass(windowClass, factory);
}

}  // namespace DemoRegistry
