// The select group window opened from its card: two groups, one choice and
// many; a press, a double press and the contextual menu's choice each change
// the selection line and the log as the group raises its events; the value
// mark and the deselect switch reach the groups; the dark group is drawn in
// its own colours at scale 1 and 2.

#include "ChoiceDemoTestSupport.h"

#include "controls/selectgroup/KestovaSelectGroup.h"
#include "demos/choices/windowSelectGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/Input.h"
#include "tests/support/PaintCount.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QPaintEvent>

#include <string>
#include <vector>

using namespace choicedemotest;

namespace {

class SelectGroupWindow : public ChoiceDemoTest {
 protected:
  void SetUp() override {
    ChoiceDemoTest::SetUp();
    w = OpenFromCard<windowSelectGroup>(QStringLiteral("SelectGroup"));
    ASSERT_NE(w, nullptr);
    settle();
    // The first paint lays the chips out (and fits the heights 10 ms later).
    demotest::RenderWindow(w, 1);
    Advance(20);
    settle();
    openingLog = demotest::RowsAsText(*w->lstEvents());
    w->lstEvents()->RemoveAllRows();
  }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    ChoiceDemoTest::TearDown();
  }
  // The middle of the group's chip, in the group's points.
  static QPointF chip(const KestovaSelectGroup* group, int index) {
    const auto& bounds = group->ItemAt(index)->bounds;
    if (!bounds) return {};
    return {bounds->Left + bounds->Width / 2, bounds->Top + bounds->Height / 2};
  }
  void press(KestovaSelectGroup* group, int index) {
    ASSERT_TRUE(group->ItemAt(index)->bounds.has_value());
    testinput::Click(group, chip(group, index));
    Advance(600);  // past a double press
  }
  QStringList log() const { return demotest::RowsAsText(*w->lstEvents()); }
  windowSelectGroup* w = nullptr;
  QStringList openingLog;  // what the first paint and the height fit logged
};

TEST(SelectGroupSelectionText, JoinsTheSelectedCaptionsOrSaysNone) {
  KestovaSelectGroup group;
  EXPECT_EQ(windowSelectGroup::SelectionText(group), "(None)");
  group.SelectionMode = KestovaSelectGroup::SelectionModes::Multiple;
  for (const char* c : {"A", "B", "C"}) group.Add(fw::New<KestovaSelectGroupItem>(QString::fromLatin1(c)));
  group.SelectItem(group.ItemAt(2));
  group.SelectItem(group.ItemAt(0));
  EXPECT_EQ(windowSelectGroup::SelectionText(group), "A, C") << "in the group's order";
}

TEST_F(SelectGroupWindow, OpensWithTheDesignedSelections) {
  EXPECT_EQ(w->Title(), "SelectGroup");
  EXPECT_EQ(w->Width(), windowSelectGroup::kDesignWidth);
  EXPECT_EQ(w->Height(), windowSelectGroup::kDesignHeight + kHeader);
  EXPECT_EQ(w->grpPlan()->SelectionMode, KestovaSelectGroup::SelectionModes::Single);
  EXPECT_EQ(w->grpToppings()->SelectionMode, KestovaSelectGroup::SelectionModes::Multiple);
  EXPECT_EQ(w->lblPlanSelected()->Text(), "Pro");
  EXPECT_EQ(w->lblToppingsSelected()->Text(), "Cheese, Basil");
  // The groups fitted their heights to their chips and still clear the
  // selection lines below them.
  for (KestovaSelectGroup* group : w->Groups())
    EXPECT_LE(group->Top() + group->Height(), w->lblPlanSelected()->Top()) << group->Name().toStdString();
  demotest::ExpectContentFits(w);
}

TEST_F(SelectGroupWindow, TheFittedHeightsAreLoggedAsTheGroupsReportThem) {
  for (KestovaSelectGroup* group : w->Groups())
    EXPECT_TRUE(openingLog.contains(QStringLiteral("%1 HeightChanged: Height %2").arg(group->Name()).arg(group->Height())))
        << openingLog.join(QLatin1Char('|')).toStdString();
}

TEST_F(SelectGroupWindow, APressSelectsAndLogsTheNewSelection) {
  press(w->grpPlan(), 0);
  EXPECT_EQ(w->lblPlanSelected()->Text(), "Free");
  press(w->grpToppings(), 1);
  EXPECT_EQ(w->lblToppingsSelected()->Text(), "Cheese, Olives, Basil");
  press(w->grpToppings(), 0);
  // The focus comes to the pressed chip too: each group says so.
  QStringList changes;
  for (const QString& row : log())
    if (row.contains(QLatin1String("ValueChanged"))) changes.prepend(row);
  EXPECT_EQ(changes, (QStringList{"grpPlan ValueChanged: Free", "grpToppings ValueChanged: Cheese, Olives, Basil",
                                  "grpToppings ValueChanged: Olives, Basil"}));
  EXPECT_TRUE(log().contains("grpToppings FocusChanged"));
}

TEST_F(SelectGroupWindow, TheDeselectSwitchDecidesWhetherTheChosenPlanClears) {
  press(w->grpPlan(), 2);  // Pro, the chosen one
  EXPECT_EQ(w->lblPlanSelected()->Text(), "(None)");
  press(w->grpPlan(), 2);
  EXPECT_EQ(w->lblPlanSelected()->Text(), "Pro");
  w->chkAllowDeselect()->Value(false);
  EXPECT_FALSE(w->grpPlan()->AllowDeselectOnSingle());
  w->lstEvents()->RemoveAllRows();
  press(w->grpPlan(), 2);
  EXPECT_EQ(w->lblPlanSelected()->Text(), "Pro");
  EXPECT_FALSE(log().contains("grpPlan ValueChanged: (None)"));
}

TEST_F(SelectGroupWindow, ADoublePressIsLoggedWithItsChip) {
  testinput::Click(w->grpPlan(), chip(w->grpPlan(), 3));
  testinput::Click(w->grpPlan(), chip(w->grpPlan(), 3));
  EXPECT_EQ(log().front(), "grpPlan ItemDoublePressed: Team");
}

struct ContextCase {
  const char* name;
  int index;
  const char* offered;
  const char* selection;
};

class SelectGroupContextMenu : public SelectGroupWindow, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(SelectGroupContextMenu, OffersTheOppositeOfTheChipsStateAndApplies) {
  QString offered;
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) -> fw::Ref<fw::DesktopMenuItem> {
    if (menu.Count() != 1) return nullptr;
    offered = menu.MenuAt(0)->Text();
    return menu.MenuAt(0);
  });
  KestovaSelectGroup* group = w->grpToppings();
  const QPointF at = chip(group, GetParam().index);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at.toPoint(), group->mapToGlobal(at.toPoint()));
  QApplication::sendEvent(group, &event);
  EXPECT_EQ(offered, GetParam().offered);
  EXPECT_EQ(w->lblToppingsSelected()->Text(), GetParam().selection);
  EXPECT_EQ(log().front(), QStringLiteral("grpToppings ValueChanged: ") + GetParam().selection);
}

INSTANTIATE_TEST_SUITE_P(Table, SelectGroupContextMenu,
                         ::testing::Values(ContextCase{"AnUnselectedChip", 3, "Select", "Cheese, Basil, Mushrooms"},
                                           ContextCase{"ASelectedChip", 2, "Deselect", "Cheese"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectGroupWindow, AContextualClickBesideTheChipsOffersNothing) {
  int menus = 0;
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int, int) -> fw::Ref<fw::DesktopMenuItem> {
    ++menus;
    return nullptr;
  });
  KestovaSelectGroup* group = w->grpPlan();
  const QPoint beside(group->Width() - 2, 2);  // the title's line, right of the title
  QContextMenuEvent event(QContextMenuEvent::Mouse, beside, group->mapToGlobal(beside));
  QApplication::sendEvent(group, &event);
  EXPECT_EQ(menus, 0);
  EXPECT_EQ(log(), QStringList{});
}

TEST_F(SelectGroupWindow, TheMarkMenuReachesBothGroups) {
  w->pmValueType()->SelectedRowIndex(2);
  for (KestovaSelectGroup* group : w->Groups())
    EXPECT_EQ(group->ValueType(), KestovaSelectGroup::ValueTypes::Dot) << group->Name().toStdString();
}

class SelectGroupPicture : public SelectGroupWindow, public ::testing::WithParamInterface<double> {};

TEST_P(SelectGroupPicture, TheDarkGroupIsDrawnOnItsOwnBackground) {
  const QImage image = demotest::RenderWindow(w, GetParam());
  const double dpr = image.devicePixelRatio();
  KestovaSelectGroup* dark = w->grpToppings();
  // Below the last chip and inside the rounded corners: the group's own background.
  const QPoint p = dark->mapTo(w, QPoint(dark->Width() / 2, dark->Height() - 4));
  EXPECT_EQ(image.pixelColor(int(p.x() * dpr), int(p.y() * dpr)), QColor(0x1E, 0x1E, 0x1E));
  // A selected chip's middle-left is its selected colour, not the group's.
  const auto& cheese = dark->ItemAt(0)->bounds;
  ASSERT_TRUE(cheese.has_value());
  const QPoint c = dark->mapTo(w, QPoint(int(cheese->Left + cheese->Width - 6), int(cheese->Top + cheese->Height / 2)));
  EXPECT_NE(image.pixelColor(int(c.x() * dpr), int(c.y() * dpr)), QColor(0x1E, 0x1E, 0x1E));
}

INSTANTIATE_TEST_SUITE_P(Scales, SelectGroupPicture, ::testing::Values(1.0, 2.0));

using testsupport::PaintCount;

// The window shown and left idle at each scale factor, its chips a
// fractional number of points high at 1.25, 1.5 and 1.75: each group fits
// its height once, logs one HeightChanged, and then paints no more.
class SelectGroupWindowIdle : public ChoiceDemoTest, public ::testing::WithParamInterface<double> {};

TEST_P(SelectGroupWindowIdle, EachGroupFitsOnceAndSettles) {
  kestova::test::EffectiveScale at(GetParam());
  auto* w = OpenFromCard<windowSelectGroup>(QStringLiteral("SelectGroup"));
  ASSERT_NE(w, nullptr);
  std::vector<PaintCount*> paints;
  for (KestovaSelectGroup* group : w->Groups()) paints.push_back(new PaintCount(group));
  w->Show();
  Advance(250);
  std::vector<int> settled;
  for (const PaintCount* p : paints) settled.push_back(p->count);
  Advance(250);
  const QStringList rows = demotest::RowsAsText(*w->lstEvents());
  for (size_t i = 0; i < paints.size(); ++i) {
    KestovaSelectGroup* group = w->Groups()[i];
    const QString heights = group->Name() + QStringLiteral(" HeightChanged");
    EXPECT_EQ(rows.filter(heights).size(), 1) << rows.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("%1: Height %2").arg(heights).arg(group->Height())));
    EXPECT_GT(settled[i], 0) << group->Name().toStdString();
    EXPECT_EQ(paints[i]->count, settled[i]) << group->Name().toStdString() << " paints at rest";
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, SelectGroupWindowIdle, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const auto& info) { return "At" + std::to_string(int(info.param * 100)); });

}  // namespace
