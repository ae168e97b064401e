/*
 * Builds a small panel of controls meant to be scrolled by a host, and lets its user change its
 * size at random. The constructor sets the design size first and then places the controls by fixed
 * numbers that suit this size, with locks that tie them to the edges. Opening colours the band and
 * fills the list, and a press of the button sets a new width and height.
 */
#include "demos/containers/containerScrollableAreaDemo.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/values/Random.h"

using fw::Color;
using fw::Locks;

containerScrollableAreaDemo::containerScrollableAreaDemo() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/true, /*composited=*/true});

  // Ends 20 points short of the right and bottom edges of the 300 by 225 design (200 + 80 and 185
  // + 20), and its locks keep it by that corner as the size changes.
  button1_ = fw::Place(new fw::DesktopButton(QStringLiteral("Resize")), QStringLiteral("Button1"), 200, 185, 80, 20,
                       Locks::Right | Locks::Bottom);
  AddControl(button1_);
  button1_->Pressed = [this] { button1Pressed(); };

  rectangle1_ = fw::Place(new fw::DesktopRectangle, QStringLiteral("Rectangle1"), 0, 0, 300, 43,
                          Locks::Left | Locks::Top | Locks::Right);
  rectangle1_->TabIndex(1);
  rectangle1_->BorderColor(Color::RGB(0, 0, 0));
  rectangle1_->FillColor(Color::RGB(255, 255, 255));
  rectangle1_->BorderThickness(1.0);
  rectangle1_->CornerSize(0);
  rectangle1_->Transparent(false);
  AddControl(rectangle1_);

  // The label is a child of the band, so 20 and 11 count from the band's corner; 260 wide leaves
  // 20 on either side of its 300.
  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("A Label"), Color::RGB(0, 0, 0), 20,
                                        11, 260, 20, Locks::Left | Locks::Top | Locks::Right);
  label1_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  label1_->Transparent(false);
  rectangle1_->AddControl(label1_);

  // Locked to all four edges, the list takes up the change in size. It ends at 173, which leaves
  // 12 points above the button.
  listBox1_ = fw::Place(new fw::DesktopListBox, QStringLiteral("ListBox1"), 20, 55, 260, 118, Locks::All);
  listBox1_->TabIndex(2);
  listBox1_->ColumnCount(1);
  listBox1_->HasHeader(false);
  listBox1_->HasBorder(true);
  listBox1_->HasVerticalScrollbar(true);
  listBox1_->HasHorizontalScrollbar(false);
  listBox1_->AllowAutoHideScrollbars(true);
  listBox1_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  listBox1_->RequiresSelection(false);
  listBox1_->AllowFocusRing(false);
  AddControl(listBox1_);
  listBox1_->Opening = [this] {
    for (int n = 1; n <= kRowCount; ++n) listBox1_->AddRow(QStringLiteral("Row %1").arg(n));
  };
}

containerScrollableAreaDemo::~containerScrollableAreaDemo() = default;

void containerScrollableAreaDemo::onOpening() {
  // The band takes one random colour, its border the same, so it shows no
  // distinct edge.
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  const int red = int(random->InRange(0, 255));
  const int green = int(random->InRange(0, 255));
  const int blue = int(random->InRange(0, 255));
  rectangle1_->FillColor(Color::RGB(red, green, blue));
  // Read back from the fill just set, so this line must follow it; the black border from the
  // constructor would otherwise remain.
  rectangle1_->BorderColor(rectangle1_->FillColor()->Value());
  fw::DesktopContainer::onOpening();
}

void containerScrollableAreaDemo::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // The whole area, whatever was asked for: the red shows the content's extent.
  g.DrawingColor(Color::RGB(255, 0, 0));
  // Painted from the current width and height, so the red follows each new size.
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

// Width and height are drawn separately, so the shape changes along with the size, for example to
// 640 by 120.
void containerScrollableAreaDemo::button1Pressed() {
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  Width(int(random->InRange(kMinSide, kMaxSide)));
  Height(int(random->InRange(kMinSide, kMaxSide)));
}
