/*
 * Lists three demonstration windows by class name, each with its factory, and hands that list to
 * the library macro.
 */
#include "demos/droptargets/DropTargetDemos.h"

#include "demos/droptargets/wndDropzone.h"
#include "demos/droptargets/wndImageWell.h"
#include "demos/droptargets/wndSignature.h"

namespace DropTargetDemos {

// A name and its factory type must stay paired, as the compiler cannot check the string.
DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndDropzone"), MakeDemoWindow<wndDropzone>()},
          {QStringLiteral("wndImageWell"), MakeDemoWindow<wndImageWell>()},
          {QStringLiteral("wndSignature"), MakeDemoWindow<wndSignature>()}};
}

}  // namespace DropTargetDemos

KESTOVA_DEMO_LIBRARY(droptargets, DropTargetDemos::WindowClasses)
