#include "controls/menus/KestovaDrillMenu.h"

#include "tests/controls/menus/DrillMenuTestSupport.h"
#include "tests/support/ControlTest.h"

#include <vector>

namespace {

using kestova::test::ControlTest;
using kestova::test::ScaleScope;
using drilltest::CountingMenu;
using drilltest::ItemRef;
using drilltest::Make;

class DrillMenuProperties : public ControlTest {
 protected:
  // Room for 6 rows of 45 points in 300.
  CountingMenu* Menu(int rows) {
    menu_ = Add<CountingMenu>(0, 0, 300, 300);
    for (int i = 0; i < rows; ++i) menu_->AddItem(Make(QString::number(i)));
    menu_->ScrollChange = [this] { log_.push_back(QStringLiteral("scroll")); };
    menu_->ViewChange = [this](const ItemRef& v) {
      log_.push_back(QStringLiteral("view ") + (v ? v->Caption() : QStringLiteral("nil")));
    };
    return menu_;
  }
  CountingMenu* menu_ = nullptr;
  std::vector<QString> log_;
};

TEST_F(DrillMenuProperties, ScrollPositionClampsToTheRowsThatExist) {
  Menu(10);
  menu_->scrollPosition(5);
  EXPECT_EQ(menu_->scrollPosition(), 0);
  menu_->scrollPosition(-1000);
  EXPECT_EQ(menu_->scrollPosition(), -4);
  EXPECT_EQ(menu_->getScrollMax(), -4);
  // A view of 10 children: 5 rows of room besides the Back row.
  const ItemRef v = Make(QStringLiteral("v"));
  menu_->AddItem(v);
  for (int i = 0; i < 10; ++i) v->AddItem(Make());
  menu_->Animated(false);
  menu_->CurrentView(v);
  menu_->scrollPosition(-1000);
  EXPECT_EQ(menu_->scrollPosition(), -5);
}

TEST_F(DrillMenuProperties, EveryAssignmentRaisesScrollChangeAndRefreshes) {
  Menu(3);
  menu_->LockUpdate(true);
  menu_->refreshes = 0;
  menu_->scrollPosition(0);
  menu_->scrollPosition(-3);  // every row fits: 0
  EXPECT_EQ(menu_->scrollPosition(), 0);
  EXPECT_EQ(log_, (std::vector<QString>{"scroll", "scroll"}));
  EXPECT_EQ(menu_->refreshes, 2);  // the lock does not hold this refresh
}

class DrillRowHeight : public DrillMenuProperties, public ::testing::WithParamInterface<double> {};

TEST_P(DrillRowHeight, FloorIsTheTruncatedScaleFactor) {
  ScaleScope scale(GetParam());
  Menu(0);
  menu_->RowHeight(0);
  EXPECT_EQ(menu_->RowHeight(), int64_t(GetParam()));
  menu_->RowHeight(-7);
  EXPECT_EQ(menu_->RowHeight(), int64_t(GetParam()));
  menu_->RowHeight(30);
  EXPECT_EQ(menu_->RowHeight(), 30);
}

INSTANTIATE_TEST_SUITE_P(Scale, DrillRowHeight, ::testing::Values(1.0, 2.0));

TEST_F(DrillMenuProperties, AnImmediateViewChangeRaisesOnceBeforeReturning) {
  Menu(2);
  const ItemRef v = Make(QStringLiteral("v"));
  menu_->AddItem(v);
  v->AddItem(Make());
  menu_->Animated(false);
  menu_->scrollPosition(-1);
  log_.clear();
  menu_->CurrentView(v);
  EXPECT_EQ(log_, (std::vector<QString>{"view v"}));
  EXPECT_EQ(menu_->scrollPosition(), 0);  // reset without ScrollChange
  menu_->CurrentView(nullptr);
  EXPECT_EQ(log_, (std::vector<QString>{"view v", "view nil"}));
}

TEST_F(DrillMenuProperties, LockUpdateRefreshesOnlyOnRelease) {
  Menu(2);
  menu_->refreshes = 0;
  menu_->LockUpdate(true);
  menu_->Item(0)->Caption(QStringLiteral("x"));
  EXPECT_EQ(menu_->refreshes, 0);
  menu_->LockUpdate(false);
  EXPECT_EQ(menu_->refreshes, 1);
}

TEST_F(DrillMenuProperties, ALeafOnShowListsItsParentsChildren) {
  Menu(0);
  const ItemRef p = Make(), a = Make(), b = Make();
  menu_->AddItem(p);
  p->AddItem(a);
  p->AddItem(b);
  menu_->Animated(false);
  menu_->CurrentView(a);
  ASSERT_EQ(menu_->ShownItems().size(), 2u);
  EXPECT_EQ(menu_->ShownItems()[1].get(), b.get());
}

}  // namespace

namespace {

using drilltest::CountingMenu;
using drilltest::ItemRef;
using drilltest::Make;

class DrillScrollTo : public kestova::test::ControlTest {};

TEST_F(DrillScrollTo, APendingTargetScrollsBeforeViewChange) {
  auto* menu = Add<CountingMenu>(0, 0, 300, 300);
  menu->Animated(false);
  const ItemRef v = Make(QStringLiteral("v"));
  menu->AddItem(v);
  for (int i = 0; i < 20; ++i) v->AddItem(Make(QString::number(i)));
  std::vector<QString> log;
  menu->ScrollChange = [&] { log.push_back(QStringLiteral("scroll")); };
  menu->ViewChange = [&](const ItemRef&) { log.push_back(QStringLiteral("view")); };
  menu->ScrollTo(v->Item(8), true);
  EXPECT_EQ(log, (std::vector<QString>{"scroll", "view"}));
  EXPECT_EQ(menu->CurrentView().get(), v.get());
  EXPECT_EQ(menu->scrollPosition(), -8);
  EXPECT_EQ(menu->SelectedItem().get(), v->Item(8).get());
  // On the level on show: at once, no change of view; clamped to the range.
  log.clear();
  menu->ScrollTo(v->Item(19), false);
  EXPECT_EQ(log, (std::vector<QString>{"scroll"}));
  EXPECT_EQ(menu->scrollPosition(), -15);
  menu->ScrollTo(Make(), false);  // in no level: nothing
  EXPECT_EQ(menu->scrollPosition(), -15);
}

}  // namespace

namespace {

using drilltest::CountingMenu;
using drilltest::ItemRef;
using drilltest::Make;

class DrillBackText : public kestova::test::ControlTest {};

TEST_F(DrillBackText, RepaintsOnlyWithAViewOpen) {
  auto* menu = Add<CountingMenu>(0, 0, 300, 300);
  menu->Animated(false);
  EXPECT_EQ(menu->BackItemText(), "Back");
  menu->refreshes = 0;
  menu->BackItemText(QStringLiteral("Up"));
  EXPECT_EQ(menu->refreshes, 0);
  const ItemRef v = Make();
  menu->AddItem(v);
  menu->CurrentView(v);
  menu->refreshes = 0;
  menu->BackItemText(QStringLiteral("Up"));
  EXPECT_EQ(menu->refreshes, 1);
}

}  // namespace
