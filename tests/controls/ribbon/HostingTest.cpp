// Placing the window controls that hosted items show: parented to the
// ribbon in window coordinates, moved and shown only where something
// differs, kept hidden while out of view, hidden when the content changes;
// items without a control are passed over. Tab on the shown window passes
// only the controls the ribbon shows, at scale factors 1 and 2.

#include "RibbonTestSupport.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <tuple>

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

// Out of view is where the layout keeps what it has no room for: the child
// goes there hidden, and shows again once it is placed in view.
TEST_F(RibbonPlacing, AChildOutOfViewStaysHidden) {
  Open();
  Access::place(*ribbon, item, fw::Rect(0, -10000, 60, 22));
  Access::rectsUpdate(*ribbon);
  EXPECT_EQ(field->Parent(), static_cast<fw::ControlParent*>(ribbon));
  EXPECT_EQ(field->Top(), -10000);
  EXPECT_FALSE(field->Visible());
  ribbon->UpdateProperty(fw::Variant(), QString());
  EXPECT_FALSE(field->Visible()) << "a change report places it the same";
  Access::clearRectChildren(*ribbon);
  Access::place(*ribbon, item, fw::Rect(5, 30, 60, 22));
  Access::rectsUpdate(*ribbon);
  EXPECT_EQ(field->Top(), 30);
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

// A field beside a ribbon whose column hosts two fields, the second
// wanting more room than a narrow ribbon has.
struct TabCase {
  int ribbonWidth;
  std::vector<std::string> stops;  // Tab from "before", round to it
  bool wideShown;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << "ribbon " << c.ribbonWidth << " wide"; }

class RibbonTabbing : public kestova::test::ControlTest,
                      public ::testing::WithParamInterface<std::tuple<TabCase, double>> {
 protected:
  fw::DesktopTextField* field(const char* name, int tab) {
    auto* f = Add<fw::DesktopTextField>(0, 300, 60, 22);
    f->Name(QString::fromLatin1(name));
    f->TabIndex(tab);
    return f;
  }
};

TEST_P(RibbonTabbing, PassesOnlyTheFieldsTheRibbonShows) {
  const auto& [c, scale] = GetParam();
  kestova::test::EffectiveScale at(scale);
  auto* before = field("before", 0);
  auto* ribbon = Add<KestovaRibbon>(0, 40, 400, 100);
  ribbon->TabIndex(1);
  auto* narrow = field("narrow", 2);
  auto* wide = field("wide", 3);
  const auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("T"));
  const auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("G"));
  group->Width(QStringLiteral("flex"));
  const auto column = fw::New<KestovaRibbonColumn>();
  const auto first = fw::New<KestovaRibbonControl>(narrow, -1);
  first->MinWidth(50);
  column->AddItem(first);
  const auto second = fw::New<KestovaRibbonControl>(wide, -1);
  second->MinWidth(300);
  column->AddItem(second);
  group->AddItem(column);
  tab->AddGroup(group);
  ribbon->AddTab(tab);
  ribbon->Width(c.ribbonWidth);
  Open();
  (void)window_->grab();
  Advance(10);
  ASSERT_DOUBLE_EQ(ribbon->ScaleFactor(), scale);

  before->SetFocus();
  QCoreApplication::processEvents();
  std::vector<std::string> walked;
  for (size_t i = 0; i < c.stops.size(); ++i) {
    realinput::Key(window_, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    fw::DesktopUIControl* focus = window_->Focus();
    walked.push_back(focus ? focus->Name().toStdString() : "none");
  }
  EXPECT_EQ(walked, c.stops);
  EXPECT_EQ(wide->isVisible(), c.wideShown);
}

INSTANTIATE_TEST_SUITE_P(Widths, RibbonTabbing,
                         ::testing::Combine(::testing::Values(TabCase{400, {"narrow", "wide", "before"}, true},
                                                              TabCase{200, {"narrow", "before"}, false}),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::to_string(std::get<0>(info.param).ribbonWidth) + "_at_" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

}  // namespace
