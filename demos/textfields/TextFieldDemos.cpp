#include "demos/textfields/TextFieldDemos.h"

#include "demos/textfields/wndSearchCanvas.h"
#include "demos/textfields/wndSearchField.h"
#include "demos/textfields/wndTextField.h"

namespace TextFieldDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndSearchCanvas"), MakeDemoWindow<wndSearchCanvas>()},
          {QStringLiteral("wndSearchField"), MakeDemoWindow<wndSearchField>()},
          {QStringLiteral("wndTextField"), MakeDemoWindow<wndTextField>()}};
}

}  // namespace TextFieldDemos
