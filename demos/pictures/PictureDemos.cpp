/*
 * Pairs each picture demonstration's class name with a factory for its window, and hands the list
 * to the demo library macro under "pictures".
 */
#include "demos/pictures/PictureDemos.h"

#include "app/shell/windowProductDemo.h"
#include "demos/pictures/windowSlideshow.h"
#include "demos/pictures/windowThumbList.h"

namespace PictureDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("windowSlideshow"), MakeDemoWindow<windowSlideshow>()},
          {QStringLiteral("windowThumbList"), MakeDemoWindow<windowThumbList>()}};
}

}  // namespace PictureDemos

KESTOVA_DEMO_LIBRARY(pictures, PictureDemos::WindowClasses)
