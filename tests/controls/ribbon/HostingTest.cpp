// Placing the window controls that hosted items show: parented to the
// ribbon in window coordinates, moved and shown only where something
// differs, hidden when the content changes; items without a control are
// passed over.

#include "RibbonTestSupport.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

namespace {

using namespace ribbontest;

class RibbonPlacing : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ribbon = Add<KestovaRibbon>(0, 20, 400, 100);
    field = Add<fw::DesktopCanvas>(300, 400, 80, 22);
    item = fw::New<KestovaRibbonControl>(field, -1);
  }
  KestovaRibbon* ribbon = nullptr;
  fw::DesktopCanvas* field = nullptr;
  fw::Ref<KestovaRibbonControl> item;
};

TEST_F(RibbonPlacing, AWindowControlMovesIntoTheRibbon) {
  Open();
  Access::place(*ribbon, item, fw::Rect(10.7, 45.2, 60.9, 22));
  Access::rectsUpdate(*ribbon);
  EXPECT_EQ(field->Parent(), static_cast<fw::ControlParent*>(ribbon));
  EXPECT_EQ(field->Left(), 10);  // window points, truncated
  EXPECT_EQ(field->Top(), 45);
  EXPECT_EQ(field->Width(), 60);
  EXPECT_EQ(field->Height(), 22);
  EXPECT_TRUE(field->Visible());
  EXPECT_TRUE(field->isVisible());
}

TEST_F(RibbonPlacing, APlacedChildIsNotTouchedAgain) {
  Open();
  Access::place(*ribbon, item, fw::Rect(10.7, 45.2, 60.9, 22));
  Access::rectsUpdate(*ribbon);
  EventCounter moves(field, QEvent::Move), sizes(field, QEvent::Resize), shows(field, QEvent::Show),
      parents(field, QEvent::ParentChange);
  Access::rectsUpdate(*ribbon);
  ribbon->UpdateProperty(fw::Variant(), QString());
  EXPECT_EQ(moves.count + sizes.count + shows.count + parents.count, 0);
}

TEST_F(RibbonPlacing, AContainerToo) {
  auto* box = Add<fw::DesktopContainer>(0, 300, 200, 60);
  box->Visible(false);
  const auto hosted = fw::New<KestovaRibbonContainer>(box);
  Open();
  Access::place(*ribbon, hosted, fw::Rect(100, 24, 150, 70));
  Access::rectsUpdate(*ribbon);
  EXPECT_EQ(box->Parent(), static_cast<fw::ControlParent*>(ribbon));
  EXPECT_EQ(box->Left(), 100);
  EXPECT_EQ(box->Width(), 150);
  EXPECT_TRUE(box->Visible());
}

// An item without a control (never given one, or whose control is gone) is
// passed over; the items after it are still placed.
TEST_F(RibbonPlacing, AHostedItemWithoutAControlIsPassedOver) {
  Open();
  Access::place(*ribbon, fw::New<KestovaRibbonControl>(), fw::Rect(0, 0, 10, 10));
  Access::place(*ribbon, fw::New<KestovaRibbonContainer>(), fw::Rect(0, 0, 10, 10));
  Access::place(*ribbon, item, fw::Rect(5, 30, 60, 22));
  Access::rectsUpdate(*ribbon);
  EXPECT_EQ(field->Left(), 5);
  Access::rectsHide(*ribbon);
  EXPECT_FALSE(field->Visible());
}

TEST_F(RibbonPlacing, ChangingTheTabHidesThePlacedChildren) {
  const auto tab = tabNamed(QStringLiteral("T"));
  ribbon->AddTab(tab);
  Open();
  Access::place(*ribbon, item, fw::Rect(5, 30, 60, 22));
  Access::rectsUpdate(*ribbon);
  ASSERT_TRUE(field->Visible());
  ribbon->SelectedTab(tab);
  EXPECT_FALSE(field->Visible());
  EXPECT_EQ(field->Parent(), static_cast<fw::ControlParent*>(ribbon));  // hidden, kept
}

TEST_F(RibbonPlacing, HidingWithNothingPlacedRepaintsAtOnce) {
  Open();
  EventCounter paints(ribbon, QEvent::Paint);
  Access::rectsHide(*ribbon);
  EXPECT_EQ(paints.count, 1);  // before returning
}

// A hosted child removed from its group stays where it was last placed: the
// removal itself neither hides nor moves it.
TEST_F(RibbonPlacing, ARemovedHostedChildStaysWhereItWasPlaced) {
  const auto tab = tabNamed(QStringLiteral("T"));
  const auto group = fw::New<KestovaRibbonGroup>();
  group->AddItem(item);
  tab->AddGroup(group);
  ribbon->AddTab(tab);
  Open();
  Access::place(*ribbon, item, fw::Rect(5, 30, 60, 22));
  Access::rectsUpdate(*ribbon);
  group->Remove(0);
  EXPECT_TRUE(field->Visible());
  EXPECT_EQ(field->Left(), 5);
}

}  // namespace
