/*
 * Sets up a scrolling area with a row of controls above it that drive it directly. The constructor
 * places the controls and the area; the content is made later, when the area opens, and handed to
 * it then. After that each control's handler writes straight to the area: the button sets its
 * position, and the two menus turn their row index into an enumeration value.
 */
#include "demos/containers/windowScrollableArea.h"

#include "controls/containers/KestovaScrollableArea.h"
#include "demos/containers/containerScrollableAreaDemo.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"

using fw::Locks;

namespace {

constexpr Locks kLeftTop = Locks::Left | Locks::Top;

// The settings row: one line of controls centred in its height.
constexpr int kRowTop = 9;
// Nine points above and nine below these 22 make up the 40 of kSettingsHeight, so a change to
// either number must keep that sum.
constexpr int kRowHeight = 22;

}  // namespace

windowScrollableArea::windowScrollableArea(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  DefaultLocation(Locations::MainScreen);

  btnCenter_ = fw::Place(new fw::DesktopButton(QStringLiteral("Scroll to Center")), QStringLiteral("btnCenter"), 20,
                         kRowTop, 130, kRowHeight, kLeftTop);
  AddControl(btnCenter_);
  btnCenter_->Pressed = [this] { btnCenterPressed(); };

  // Row index = enumeration value, in the enumerations' order.
  pmScrollbars_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmScrollbars"), 170, kRowTop, 150, kRowHeight,
                            kLeftTop);
  pmScrollbars_->AddAllRows({QStringLiteral("Auto"), QStringLiteral("AlwaysVisible"), QStringLiteral("AlwaysHidden")});
  // The first row is chosen before the handler is attached, so this choice does not reach the
  // area.
  pmScrollbars_->SelectedRowIndex(0);
  AddControl(pmScrollbars_);
  pmScrollbars_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmScrollbarsSelectionChanged(); };

  pmContainerSize_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmContainerSize"), 340, kRowTop, 150,
                               kRowHeight, kLeftTop);
  pmContainerSize_->AddAllRows(
      {QStringLiteral("None"), QStringLiteral("FillWidth"), QStringLiteral("FillHeight"), QStringLiteral("Both")});
  pmContainerSize_->SelectedRowIndex(0);
  AddControl(pmContainerSize_);
  pmContainerSize_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    pmContainerSizeSelectionChanged();
  };

  // Starts right under the settings row and fills the rest of the design size. With all edges
  // locked, it alone takes up a resize of the window.
  scrollDemo_ = fw::Place(new KestovaScrollableArea, QStringLiteral("scrollDemo"), 0, kSettingsHeight, kAreaWidth,
                          kAreaHeight, Locks::All);
  // Attached before the area is added to the window, so that it is in place by the time the area
  // opens.
  scrollDemo_->Opening = [this] { scrollDemoOpening(); };
  AddControl(scrollDemo_);
}

windowScrollableArea::~windowScrollableArea() = default;

// The content gets its size before the area receives it. At 500 by 500 in an area of 600 by 400 it
// is narrower but taller than the area, so there is something to scroll downwards from the start.
void windowScrollableArea::scrollDemoOpening() {
  auto* content = new containerScrollableAreaDemo;
  content->Width(kContentSide);
  content->Height(kContentSide);
  content_ = content;
  scrollDemo_->Container(content);
}

// Half of the largest position centres the content: with a maximum of 100 the position becomes 50.
// With a maximum of 0 it stays at 0.
void windowScrollableArea::btnCenterPressed() {
  scrollDemo_->PositionX(scrollDemo_->MaximumX() / 2);
  scrollDemo_->PositionY(scrollDemo_->MaximumY() / 2);
}

void windowScrollableArea::pmScrollbarsSelectionChanged() {
  const int row = pmScrollbars_->SelectedRowIndex();
  // A negative index means that no row is selected; it has no matching enumeration value, so the
  // area keeps its setting.
  if (row < 0) return;
  scrollDemo_->ScrollbarVisibility(KestovaScrollableArea::ScrollbarVisibilities(row));
}

// The cast takes the row index as the value, so the rows added in the constructor must keep the
// enumeration's order.
void windowScrollableArea::pmContainerSizeSelectionChanged() {
  const int row = pmContainerSize_->SelectedRowIndex();
  if (row < 0) return;
  scrollDemo_->ContainerSize(KestovaScrollableArea::ContainerSizes(row));
}
