/*
 * Puts a menu into a known state through its setters and item calls, then checks the values read
 * back, the callbacks raised and the number of refreshes asked for, with no picture rendered. The
 * counting menu's refreshes field is a running total, so a test sets it to 0 after its set-up and
 * just before the step it measures. Callback order is checked by letting both handlers append to
 * one list. Animation is turned off before a view is changed, so that the change is complete when
 * the call returns.
 */
#include "controls/menus/KestovaDrillMenu.h"

#include "tests/controls/menus/DrillMenuTestSupport.h"
#include "tests/support/ControlTest.h"

#include <functional>
#include <string>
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
    // The handlers go on after the rows are in, so log_ holds nothing from building the menu.
    // Items a test adds later are added with the handlers in place.
    menu_->ScrollChange = [this] { log_.push_back(QStringLiteral("scroll")); };
    menu_->ViewChange = [this](const ItemRef& v) {
      // A null view is the top level, logged as "view nil".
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
  // Positions count whole rows, from 0 downwards. Six of the 10 rows fit, so the lowest position
  // is 6 - 10 = -4, and -1000 stops there.
  EXPECT_EQ(menu_->scrollPosition(), -4);
  EXPECT_EQ(menu_->getScrollMax(), -4);
  // A view of 10 children: 5 rows of room besides the Back row.
  const ItemRef v = Make(QStringLiteral("v"));
  menu_->AddItem(v);
  for (int i = 0; i < 10; ++i) v->AddItem(Make());
  menu_->Animated(false);
  menu_->CurrentView(v);
  menu_->scrollPosition(-1000);
  // The Back row takes one of the six places, so the limit is 5 - 10 = -5. The 11 rows now at the
  // top level play no part in it.
  EXPECT_EQ(menu_->scrollPosition(), -5);
}

TEST_F(DrillMenuProperties, EveryAssignmentRaisesScrollChangeAndRefreshes) {
  Menu(3);
  menu_->LockUpdate(true);
  menu_->refreshes = 0;
  // The position is already 0, so this assigns an unchanged value and must still raise
  // ScrollChange and refresh. The style setters differ: there an equal value asks for nothing.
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
  // The cast drops the fraction, giving a floor of 1 at scale 1 and 2 at scale 2. Zero and
  // negative heights both end at the floor, while 30 is kept as given and not multiplied by the
  // scale.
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
  // The scroll assignment above logs an entry of its own, so the log is emptied to leave just what
  // the view change raises.
  log_.clear();
  menu_->CurrentView(v);
  EXPECT_EQ(log_, (std::vector<QString>{"view v"}));
  EXPECT_EQ(menu_->scrollPosition(), 0);  // reset without ScrollChange
  menu_->CurrentView(nullptr);
  // The log is not cleared between the two changes, so this also shows that the first one added
  // nothing late.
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
  // The items have no captions, so identity is compared. Finding b at index 1 shows that the list
  // is p's children, although the view was set to a.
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
  // The item lies one level down, so the call has to open v as well as scroll. A ViewChange
  // handler therefore already reads the final scroll position.
  EXPECT_EQ(log, (std::vector<QString>{"scroll", "view"}));
  EXPECT_EQ(menu->CurrentView().get(), v.get());
  // With 20 children the range ends at 5 - 20 = -15, so -8 is allowed and puts item 8 directly
  // below the Back row.
  EXPECT_EQ(menu->scrollPosition(), -8);
  EXPECT_EQ(menu->SelectedItem().get(), v->Item(8).get());
  // On the level on show: at once, no change of view; clamped to the range.
  log.clear();
  menu->ScrollTo(v->Item(19), false);
  EXPECT_EQ(log, (std::vector<QString>{"scroll"}));
  // Item 19 would need -19 to stand first, which is past the end of the range, so the position
  // stops at -15.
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
  // v has no children, yet being the current view is enough for the Back text to need a repaint.
  menu->CurrentView(v);
  menu->refreshes = 0;
  menu->BackItemText(QStringLiteral("Over"));
  EXPECT_EQ(menu->refreshes, 1);
  menu->BackItemText(QStringLiteral("Over"));
  EXPECT_EQ(menu->refreshes, 1) << "an unchanged value asks no repaint";
}

}  // namespace

namespace {

using drilltest::CountingMenu;
using drilltest::ItemRef;
using drilltest::Make;

// Which of the states asks for a repaint, per style setter.
enum class Rule { Store, Always, View, UnlessLocked, CustomUnlessLocked, Custom };

// One setter call with its expected rule. The name also becomes the suffix of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct StyleCase {
  const char* name;
  std::function<void(KestovaDrillMenu&)> set;
  Rule rule;
};

// Gives the expected answer for one combination of states. With custom colours on and the menu
// locked, Custom gives true but CustomUnlessLocked gives false.
bool Expects(Rule r, bool custom, bool locked, bool view) {
  switch (r) {
    case Rule::Store: return false;
    case Rule::Always: return true;
    case Rule::View: return view;
    case Rule::UnlessLocked: return !locked;
    case Rule::CustomUnlessLocked: return custom && !locked;
    case Rule::Custom: return custom;
  }
  // The switch has no default, so a compiler can warn when a new Rule is not handled. This return
  // covers a value outside the enumerators.
  return false;
}

const fw::Color kRed = fw::Color::RGB(255, 0, 0);

class DrillStyleRules : public kestova::test::ControlTest,
                        public ::testing::WithParamInterface<StyleCase> {};

TEST_P(DrillStyleRules, RepaintFollowsTheSettersRule) {
  for (bool custom : {false, true})
    for (bool locked : {false, true})
      for (bool view : {false, true}) {
        // A new menu each time, so that the value set is a change.
        auto* menu = Add<CountingMenu>(0, 0, 300, 300);
        menu->Animated(false);
        const ItemRef v = Make();
        v->AddItem(Make());
        menu->AddItem(v);
        menu->CurrentView(view ? v : nullptr);
        menu->CustomColors(custom);
        menu->LockUpdate(locked);
        // The view, colours and lock are set first because they may refresh too; the count starts
        // after them.
        menu->refreshes = 0;
        GetParam().set(*menu);
        EXPECT_EQ(menu->refreshes, Expects(GetParam().rule, custom, locked, view) ? 1 : 0)
            << "custom " << custom << " locked " << locked << " view " << view;
        // The same value again must ask for nothing under any rule, even Always. For CustomColors
        // with custom already true, the first call is no change either, which its Store rule
        // allows for.
        menu->refreshes = 0;
        GetParam().set(*menu);
        EXPECT_EQ(menu->refreshes, 0) << "unchanged: custom " << custom << " locked " << locked << " view " << view;
      }
}

// The setter's name serves both as text and as the call, so the two cannot drift apart. The lambda
// captures nothing, so value must be a constant or a namespace-scope object such as kRed, and it
// is evaluated at each call.
#define DRILL_CASE(name, value, rule) \
  StyleCase{#name, [](KestovaDrillMenu& m) { m.name(value); }, Rule::rule}

INSTANTIATE_TEST_SUITE_P(
    Setters, DrillStyleRules,
    ::testing::Values(
        DRILL_CASE(BackItemTextBold, true, View), DRILL_CASE(BackItemTextColorHover, kRed, View),
        DRILL_CASE(BackItemTextFont, QStringLiteral("Serif"), View),
        DRILL_CASE(BackItemTextFontHover, QStringLiteral("Serif"), View),
        DRILL_CASE(BackItemTextSize, 20, View), DRILL_CASE(BackItemTextUnderlineHover, true, View),
        DRILL_CASE(BGColor, kRed, Store), DRILL_CASE(CustomColors, true, Store),
        DRILL_CASE(ItemBGColor, kRed, Store), DRILL_CASE(ItemBGColorHover, kRed, Store),
        DRILL_CASE(TextBoldHover, true, Store), DRILL_CASE(BorderColor, kRed, Always),
        DRILL_CASE(BorderRadius, 4, Always), DRILL_CASE(ItemBorderColor, kRed, Always),
        DRILL_CASE(ItemBGColorSelected, kRed, CustomUnlessLocked),
        DRILL_CASE(ItemBorderColorHover, kRed, CustomUnlessLocked),
        DRILL_CASE(NotificationBGColorHover, kRed, CustomUnlessLocked),
        DRILL_CASE(NotificationBGColor, kRed, Custom),
        DRILL_CASE(NotificationBGColorSelected, kRed, UnlessLocked),
        DRILL_CASE(TextColor, kRed, UnlessLocked), DRILL_CASE(TextFont, QStringLiteral("Serif"), UnlessLocked),
        DRILL_CASE(TextSizeSelected, 9, UnlessLocked), DRILL_CASE(TextUnderline, true, UnlessLocked),
        DRILL_CASE(TextItalicHover, true, UnlessLocked)),
    [](const ::testing::TestParamInfo<StyleCase>& i) { return std::string(i.param.name); });

#undef DRILL_CASE

TEST(DrillStyleDefaults, AsMade) {
  KestovaDrillMenu m;
  EXPECT_EQ(m.BorderRadius(), 12);
  EXPECT_EQ(m.TextFont(), "System");
  EXPECT_TRUE(m.TextFontHover().isEmpty());
  // The getter returns the stored 0, although the paint test finds such a caption as wide as one
  // at size 14.
  EXPECT_EQ(m.TextSize(), 0);
  EXPECT_FALSE(m.CustomColors());
  EXPECT_EQ(m.BGColor(), fw::Color());
}

TEST_F(DrillMenuProperties, LockedChangesShowInOneRefreshAtRelease) {
  Menu(2);
  // Without custom colours ItemBGColorSelected would ask for no repaint even when unlocked, and
  // its part in this test would prove nothing.
  menu_->CustomColors(true);
  menu_->LockUpdate(true);
  menu_->refreshes = 0;
  menu_->TextColor(kRed);
  menu_->TextFont(QStringLiteral("Serif"));
  menu_->ItemBGColorSelected(kRed);
  EXPECT_EQ(menu_->refreshes, 0);
  menu_->LockUpdate(false);
  EXPECT_EQ(menu_->refreshes, 1);
  EXPECT_EQ(menu_->TextColor(), kRed);
}

}  // namespace

namespace {

using drilltest::CountingMenu;
using drilltest::ItemRef;
using drilltest::Make;

class DrillTopLevel : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    // This override replaces the base SetUp, so it has to call it, and does so before adding a
    // control.
    ControlTest::SetUp();
    menu_ = Add<CountingMenu>(0, 0, 300, 300);
    menu_->Animated(false);
    for (int i = 0; i < 4; ++i) menu_->AddItem(Make(QString::number(i)));
  }
  // Joins the top-level captions in order. With captions of one character, the string shows both
  // order and count: "0123" after SetUp.
  QString Captions() const {
    QString s;
    for (int64_t i = 0; i < menu_->ItemCount(); ++i) s += menu_->Item(i)->Caption();
    return s;
  }
  CountingMenu* menu_ = nullptr;
};

TEST_F(DrillTopLevel, InsertClampsTheIndex) {
  menu_->InsertItem(-5, Make(QStringLiteral("a")));
  menu_->InsertItem(2, Make(QStringLiteral("b")));
  menu_->InsertItem(100, Make(QStringLiteral("c")));
  menu_->InsertItem(0, nullptr);
  // From "0123": -5 becomes 0 and gives "a0123", 2 gives "a0b123", and 100 becomes the end. The
  // null item adds no row.
  EXPECT_EQ(Captions(), "a0b123c");
  EXPECT_EQ(menu_->Item(0)->ParentMenu, menu_);
}

TEST_F(DrillTopLevel, RemovingTheBranchOnShowReturnsToItsParentLevel) {
  // The references keep the items alive after their removal, so top can still be examined below.
  // It is fetched now because removing "0" shifts the indexes.
  const ItemRef top = menu_->Item(1), child = Make(), grandchild = Make();
  top->AddItem(child);
  child->AddItem(grandchild);
  grandchild->AddItem(Make());
  menu_->CurrentView(grandchild);
  menu_->SelectedItem(grandchild);
  menu_->RemoveItem(7);  // out of range
  menu_->RemoveItem(0);  // another branch: the view stays
  EXPECT_EQ(menu_->CurrentView().get(), grandchild.get());
  menu_->RemoveItem(0);  // "1", an ancestor of the view
  EXPECT_EQ(Captions(), "23");
  EXPECT_EQ(menu_->CurrentView(), nullptr);
  EXPECT_EQ(top->ParentMenu, menu_);
  // Removing the branch resets the view but leaves the selection on an item that is no longer in
  // the menu; RemoveAll clears it.
  EXPECT_EQ(menu_->SelectedItem().get(), grandchild.get());
  menu_->RemoveAll();
  EXPECT_EQ(menu_->ItemCount(), 0);
  EXPECT_EQ(menu_->SelectedItem(), nullptr);
}

TEST_F(DrillTopLevel, ALoopLeftEarlyIsContinuedByTheNext) {
  QString first, second;
  // Iterator() hands out a reference to a position that outlives the loop, and asking for it again
  // does not rewind. MoveNext steps before the item is read, so after the break at "1" the next
  // loop begins with "2".
  for (auto& it = menu_->Iterator(); it.MoveNext();) {
    first += it.ValueItem()->Caption();
    if (first.size() == 2) break;
  }
  for (auto& it = menu_->Iterator(); it.MoveNext();) second += it.ValueItem()->Caption();
  EXPECT_EQ(first, "01");
  EXPECT_EQ(second, "23");
  EXPECT_TRUE(menu_->Value().IsNil());
  EXPECT_TRUE(menu_->MoveNext());  // a finished loop starts again at the first
  EXPECT_EQ(menu_->ValueItem()->Caption(), "0");
}

}  // namespace
