/*
 * Builds a panel with a title and a body on it, then fills in the two texts. The controls nest:
 * the container holds the rectangle, and the rectangle holds both labels, so a resize passes from
 * the pane through the rectangle to the texts.
 */
#include "demos/shared/containerSplitView.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"

using fw::Color;
using fw::Locks;

containerSplitView::containerSplitView(const QString& title, const QString& body) {
  // The labels must exist before their texts are set, since the pointers are used without a check.
  // The "Untitled" placeholders are replaced here.
  design();
  labelTitle_->Text(title);
  labelBody_->Text(body);
}

containerSplitView::~containerSplitView() = default;

void containerSplitView::design() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/true, /*composited=*/true});

  // The same 300 x 122 as the design size, so the panel starts flush with the container and its
  // locks keep it there; change both together.
  rectangle1_ =
      fw::Place(new fw::DesktopRectangle, QStringLiteral("Rectangle1"), 0, 0, 300, 122, Locks::All);
  rectangle1_->BorderColor(Color::RGB(0, 0, 0));
  rectangle1_->FillColor(Color::RGB(0, 49, 72));
  rectangle1_->BorderThickness(1.0);
  rectangle1_->CornerSize(0);
  rectangle1_->Transparent(false);
  AddControl(rectangle1_);

  // Both labels lie on the panel and move with it.
  labelTitle_ = DemoContentDesign::NewLabel(QStringLiteral("labelTitle"),
                                            QStringLiteral("Untitled"), Color::RGB(0, 0, 0), 0, 0,
                                            300, 31, Locks::Left | Locks::Top | Locks::Right);
  labelTitle_->FontSize(18);
  labelTitle_->Bold(true);
  labelTitle_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  labelTitle_->Transparent(true);
  rectangle1_->AddControl(labelTitle_);

  // Starts 12 below the title, which ends at 31, and reaches the panel's bottom at 43 + 79 = 122.
  // Being locked on all sides, it takes up the whole change in height.
  labelBody_ = DemoContentDesign::NewLabel(QStringLiteral("labelBody"), QStringLiteral("Untitled"),
                                           Color::RGB(0, 0, 0), 0, 43, 300, 79, Locks::All);
  labelBody_->TabIndex(1);
  labelBody_->Multiline(true);
  labelBody_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  labelBody_->Transparent(false);
  rectangle1_->AddControl(labelBody_);
}
