/*
 * Keeps a title and a colour in the container and mirrors them into a label and a rectangle. The
 * constructor first builds the controls with design() and then goes through the same setters that
 * later callers use, so there is one path by which a value reaches the screen.
 */
#include "demos/shared/containerPagePanelContents.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"

using fw::Color;
using fw::Locks;

containerPagePanelContents::containerPagePanelContents(const QString& title,
                                                       fw::Ref<fw::ColorGroup> color) {
  // Must come first: the setters below push only into controls that exist, and design() would
  // otherwise overwrite the given colour with white.
  design();
  Title(title);
  BackgroundColor(std::move(color));
}

containerPagePanelContents::~containerPagePanelContents() = default;

void containerPagePanelContents::Title(const QString& title) {
  title_ = title;
  if (label1_) label1_->Text(title_);
}

void containerPagePanelContents::BackgroundColor(fw::Ref<fw::ColorGroup> color) {
  backgroundColor_ = std::move(color);
  // After construction with a Nil colour, the getter returns Nil while the rectangle still shows
  // the white from design().
  if (rectangle1_ && backgroundColor_) rectangle1_->FillColor(backgroundColor_);
}

void containerPagePanelContents::design() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/true, /*composited=*/false});
  // The design's white goes through the page's own colour, before the
  // rectangle exists: it is only kept.
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));

  rectangle1_ = fw::Place(new fw::DesktopRectangle, QStringLiteral("Rectangle1"), 0, 0,
                          kDesignWidth, kDesignHeight, Locks::All);
  rectangle1_->BorderColor(Color::RGB(0, 0, 0));
  rectangle1_->FillColor(Color::RGB(255, 255, 255));
  rectangle1_->BorderThickness(1.0);
  rectangle1_->CornerSize(0);
  rectangle1_->Transparent(false);
  AddControl(rectangle1_);

  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("Untitled"),
                                        Color::RGB(0, 0, 0), 0, 0, kDesignWidth, kDesignHeight,
                                        Locks::All);
  label1_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  label1_->Transparent(false);
  // The label is a child of the rectangle, not of the container, so it follows the rectangle's
  // size, which in turn follows the page's.
  rectangle1_->AddControl(label1_);
}
