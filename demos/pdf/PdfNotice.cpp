/*
 * Turns a window into a fixed-size notice: Build sets the window's design, gets the wording from
 * Text and returns the one label it has added.
 */
#include "demos/pdf/PdfNotice.h"

#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Place.h"

namespace PdfNotice {

QString Text(const QString& product, const QString& whatItDoes) {
  // The call to arg binds before the +, so it works on the literal alone and a %1 inside
  // whatItDoes stays as written.
  return whatItDoes + QStringLiteral("\n\nThis build of KestovaSuite does not include %1, so this window has "
                                     "nothing to show.")
                          .arg(product);
}

fw::DesktopLabel* Build(fw::DesktopWindow& window, const QString& product, const QString& whatItDoes) {
  window.BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  ApplyWindowDesign(window, {.width = kDesignWidth,
                             .height = kDesignHeight,
                             .minimumWidth = kDesignWidth,
                             .minimumHeight = kDesignHeight,
                             .resizeable = false,
                             .minimizeButton = false,
                             .maximizeButton = false});
  // Leaves a margin of 20 on each side: 460 - 40 = 420 wide and 130 - 40 = 90 high.
  fw::DesktopLabel* label =
      DemoContentDesign::NewLabel(QStringLiteral("lblAbout"), Text(product, whatItDoes), fw::Color::RGB(0, 0, 0), 20,
                                  20, kDesignWidth - 40, kDesignHeight - 40, fw::Locks::Left | fw::Locks::Top);
  label->Multiline(true);
  window.AddControl(label);
  return label;
}

}  // namespace PdfNotice
