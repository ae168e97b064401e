/*
 * Lists the three overlay windows by class name, each with a factory, and hands that list to the
 * demo library macro at the end; the shared placeholder paragraph lives here too.
 */
#include "demos/overlays/OverlayDemos.h"

#include "demos/overlays/wndTooltip.h"
#include "demos/overlays/wndTour.h"
#include "demos/overlays/wndWindowNotifier.h"
#include "framework/ui/DesktopWindow.h"

namespace OverlayDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndTooltip"), MakeDemoWindow<wndTooltip>()},
          {QStringLiteral("wndTour"), MakeDemoWindow<wndTour>()},
          {QStringLiteral("wndWindowNotifier"), MakeDemoWindow<wndWindowNotifier>()}};
}

// QStringLiteral builds the text at compile time, so both tooltips can ask for it without its
// characters being copied.
QString LoremParagraph() {
  return QStringLiteral(
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Cras lacus enim, aliquam non velit nec, "
      "viverra condimentum ipsum. Interdum et malesuada fames ac ante ipsum primis in faucibus. Nunc ut "
      "nunc sapien. Morbi pharetra purus vitae ante malesuada mollis. Sed non pellentesque enim. Nunc et "
      "dolor quam. Ut dapibus, felis et ultricies pellentesque, urna enim scelerisque mi, vel auctor arcu "
      "sapien ac ex.");
}

}  // namespace OverlayDemos

KESTOVA_DEMO_LIBRARY(overlays, OverlayDemos::WindowClasses)
