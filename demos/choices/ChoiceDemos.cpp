#include "demos/choices/ChoiceDemos.h"

#include "demos/choices/wndOptionBox.h"
#include "demos/choices/wndPagination.h"

namespace ChoiceDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndOptionBox"), MakeDemoWindow<wndOptionBox>()},
          {QStringLiteral("wndPagination"), MakeDemoWindow<wndPagination>()}};
}

}  // namespace ChoiceDemos
