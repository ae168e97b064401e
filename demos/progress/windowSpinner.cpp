/*
 * Shows two spinners that one menu and two buttons drive together. The constructor sets up the
 * window and attaches handlers to the buttons only; the menu has none, and its selected row is
 * read when Start is pressed. Start passes that row on as the animation type, gets the matching
 * cycle length from CycleLength, gives both values to the two spinners and then starts them.
 */
#include "demos/progress/windowSpinner.h"

#include "app/shell/ProjectPictures.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "demos/progress/ProgressDemoDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"

#include <QStringList>

using ProgressDemoDesign::kLeftTop;

namespace {

fw::Ref<fw::ColorGroup> group(int r, int g, int b) { return fw::New<fw::ColorGroup>(fw::Color::RGB(r, g, b)); }
}  // namespace

windowSpinner::windowSpinner(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(group(255, 255, 255));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  Resizeable(false);
  HasMaximizeButton(false);
  HasMinimizeButton(false);
  DefaultLocation(Locations::MainScreen);

  buttonStart_ = fw::Place(new fw::DesktopButton(QStringLiteral("Start")), QStringLiteral("buttonStart"), 20, 164,
                           100, 20, kLeftTop);
  buttonStart_->TabIndex(1);
  AddControl(buttonStart_);
  buttonStart_->Pressed = [this] { buttonStartPressed(); };

  buttonStop_ = fw::Place(new fw::DesktopButton(QStringLiteral("Stop")), QStringLiteral("buttonStop"), 132, 164, 100,
                          20, kLeftTop);
  buttonStop_->TabIndex(2);
  AddControl(buttonStop_);
  buttonStop_->Pressed = [this] { buttonStopPressed(); };

  spinner1_ = fw::Place(new KestovaSpinner, QStringLiteral("spinner1"), 20, 20, 100, 100, kLeftTop);
  spinner1_->TabIndex(3);
  spinner1_->Icon(ProjectPictures::logo_150());
  spinner1_->AllowFocusRing(false);
  spinner1_->Reverse = false;
  AddControl(spinner1_);

  menuType_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("menuType"), 20, 132, 212, 20, kLeftTop);
  menuType_->TabIndex(4);
  // The order of the rows matters: the index goes unchanged to AnimationType and CycleLength, so
  // moving a name here changes what it selects in both.
  menuType_->AddAllRows({QStringLiteral("Spin"), QStringLiteral("Pulse"), QStringLiteral("Bounce"),
                         QStringLiteral("Glow"), QStringLiteral("FlipHorizontal"), QStringLiteral("FlipVertical")});
  // With row 0 chosen from the outset, Start works before the menu is touched: type 0 with a cycle
  // of 1250.
  menuType_->SelectedRowIndex(0);
  AddControl(menuType_);

  spinner2_ = fw::Place(new KestovaSpinner, QStringLiteral("spinner2"), 132, 20, 100, 100, kLeftTop);
  spinner2_->BackgroundColor(group(0, 0, 205));
  spinner2_->BorderColor(group(104, 0, 0));
  spinner2_->Icon(ProjectPictures::logo_150());  // the same cached picture
  spinner2_->IconColor(group(41, 255, 54));
  // The same length CycleLength gives for row 0, the row the menu first shows; the next Start
  // overwrites it.
  spinner2_->AnimationLength(1250);
  spinner2_->BorderRadius(20.0);
  spinner2_->BorderSize(4);
  spinner2_->IconSize(20);
  AddControl(spinner2_);
}

windowSpinner::~windowSpinner() = default;

int64_t windowSpinner::CycleLength(int row) {
  switch (row) {
    case 0:
    case 2:
    case 4:
    case 5:
      return 1250;
    case 1:
      return 800;
    // Row 3, "Glow", has no case of its own and gets 1750 here, as would -1 or 6.
    default:
      return 1750;
  }
}

void windowSpinner::buttonStartPressed() {
  // The row is the type; a row outside the six makes the spinners stand.
  const int row = menuType_->SelectedRowIndex();
  // Type and length are both set before Start, so neither spinner is started with one new value
  // and one old one.
  spinner1_->AnimationType(int64_t(row));
  spinner2_->AnimationType(int64_t(row));
  spinner1_->AnimationLength(CycleLength(row));
  spinner2_->AnimationLength(CycleLength(row));
  spinner1_->Start();
  spinner2_->Start();
}

void windowSpinner::buttonStopPressed() {
  spinner1_->Stop();
  spinner2_->Stop();
}
