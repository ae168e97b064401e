/*
 * Holds one label on a painted page and recomputes its top at each resize from the current heights
 * of both.
 */
#include "demos/shared/ccTabTwo.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopLabel.h"

using fw::Color;
using fw::Locks;

ccTabTwo::ccTabTwo() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::None,
                                   /*transparent=*/false, /*composited=*/false});
  lblCenter_ = DemoContentDesign::NewLabel(QStringLiteral("lblCenter"), QStringLiteral("Tab Two"),
                                           Color::RGB(0, 0, 0), 20, 20, 260, 20, Locks::All);
  lblCenter_->Transparent(true);
  AddControl(lblCenter_);
}

ccTabTwo::~ccTabTwo() = default;

int ccTabTwo::CenteredTop(int pageHeight, int labelHeight) {
  // A page of 61 and a label of 20 give 30.5 - 10 = 20.5, so 20; a page of 15 gives -2.5, so -2.
  return int(pageHeight / 2.0 - labelHeight / 2.0);
}

void ccTabTwo::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  g.DrawingColor(Color::RGB(255, 220, 220));
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

void ccTabTwo::onResized() {
  // The pointer is null until the constructor has made the label; a resize before that moves
  // nothing.
  if (lblCenter_) lblCenter_->Top(CenteredTop(Height(), lblCenter_->Height()));
}
