/*
 * Sets up a coloured container and one label on it, entirely in the constructor; no event is
 * handled here.
 */
#include "demos/shared/containerLayoutTest.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"

using fw::Color;
using fw::Locks;

containerLayoutTest::containerLayoutTest() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/true, /*composited=*/false});
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(0x94, 0x11, 0x00)));
  HasBackgroundColor(true);

  // The label starts at the container's full design size with no margin, and its locks to all four
  // edges keep it so; a different start size would leave a lasting gap or overhang.
  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("Container"),
                                        fw::New<fw::ColorGroup>(Color::RGB(0, 0, 0)), 0, 0,
                                        kDesignWidth, kDesignHeight, Locks::All);
  label1_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  label1_->Transparent(false);
  AddControl(label1_);
}

containerLayoutTest::~containerLayoutTest() = default;
