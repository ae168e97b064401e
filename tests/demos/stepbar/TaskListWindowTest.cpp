// The task list window opened from its card: its frame and controls, the
// eleven sample cards and their shared menu, a click on a card's body and on
// its check box, the first card's refused edit, the editor of the others,
// the three settings, the menu entries that do nothing and the locks.

#include "StepBarDemoTestSupport.h"

#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "framework/ui/DesktopTextArea.h"
#include "demos/stepbar/wndTaskList.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

using namespace stepbardemotest;
using ItemRef = fw::Ref<KestovaTaskListItem>;

namespace {

// Each test works on a freshly opened window: SetUp opens it through its card, keeps a pointer to
// the list and moves the pointer over it so that the cards have rectangles. Targets are then
// worked out from a card's rectangle or from PartBounds, and clicks go to the list as synthetic
// input. Results are read back from the cards, the list and the window's controls. Hovering has to
// come before asking for a part's bounds, because a card's buttons appear only under the pointer.
class TaskListWindow : public StepBarDemoTest {
 protected:
  void SetUp() override {
    StepBarDemoTest::SetUp();
    w = OpenFromCard<wndTaskList>(QStringLiteral("TaskList"));
    // A fatal failure here makes the framework skip the test body, so the tests use w and list
    // without checking them. TearDown still runs.
    ASSERT_NE(w, nullptr);
    w->Show();
    settle();
    list = w->ktlDemo();
    hoverTwice({40, 80});  // lays the cards out
  }
  void TearDown() override {
    // The hook is set through a static function and outlives the test that installed it. The menu
    // test's hook refers to a local counter, so it has to go before anything could call it again.
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    StepBarDemoTest::TearDown();
  }
  // The first move finds the card, whose buttons then appear; the second
  // finds what lies under the pointer.
  void hoverTwice(QPointF p) {
    testinput::Hover(list, p);
    testinput::Hover(list, p);
  }
  // The hover comes first so that the click meets a card whose buttons are already showing, with
  // the part under the pointer known.
  void clickAt(QPointF p) {
    hoverTwice(p);
    testinput::Click(list, p);
  }
  // Points of a card: its body's middle, near the bottom, and the centre of
  // one of its device-pixel rectangles once the card is hovered.
  QPointF body(const ItemRef& card) {
    EXPECT_TRUE(card->rect.has_value());
    // The expectation above records the failure without ending the test, so the missing rectangle
    // is caught here before it is dereferenced. The caller then gets the point (0, 0).
    if (!card->rect) return {};
    const fw::Rect r = *card->rect;
    // Six points above the lower edge. A card at left 0, top 40, 260 wide and 60 high gives (130,
    // 94).
    return {r.Left + r.Width / 2, r.Top + r.Height - 6};
  }
  QPointF centreOf(const ItemRef& card, KestovaTaskList::Part part) {
    // The part's bounds are asked for only after this hover. That also means a call moves the
    // pointer, even if no click follows.
    hoverTwice(body(card));
    const std::optional<fw::Rect> r = list->PartBounds(card, part);
    EXPECT_TRUE(r.has_value());
    if (!r) return {};
    const double s = list->ScaleFactor();
    // PartBounds answers in device pixels while pointer input is in points, hence the division. At
    // scale 2 a part at left 400 and 20 wide has its centre at pixel 410, which is point 205.
    return {(r->Left + r->Width / 2) / s, (r->Top + r->Height / 2) / s};
  }
  // Counts the editor controls that are children of the list, so a test can tell an editor that
  // was opened from a mere change of the editItem field.
  int editors() const { return int(testsupport::ChildrenOf<KestovaTaskListItemEdit>(list).size()); }

  wndTaskList* w = nullptr;
  KestovaTaskList* list = nullptr;
};

}  // namespace

TEST_F(TaskListWindow, OpensWithItsFrameListAndSettings) {
  EXPECT_EQ(w->Title(), "TaskList");
  EXPECT_EQ(w->Width(), 615);
  EXPECT_EQ(w->Height(), 474);
  // The list ends at 94 + 360 = 454, which is 20 points above the bottom of the 474-point window.
  // The resizing test below relies on that same margin.
  EXPECT_EQ(boundsOf(list), QRect(20, 94, 267, 360));
  EXPECT_EQ(boundsOf(w->pmAlignment()), QRect(426, 129, 169, 22));
  EXPECT_EQ(boundsOf(w->fldTitle()), QRect(426, 94, 169, 22));
  EXPECT_EQ(boundsOf(w->chkEnabled()), QRect(426, 163, 100, 20));
  EXPECT_EQ(list->Title(), "KestovaTaskList");
  EXPECT_EQ(w->fldTitle()->Text(), "KestovaTaskList");
  EXPECT_EQ(list->TitleTextAlignment(), KestovaTaskList::Alignments::Left);
  EXPECT_EQ(w->pmAlignment()->SelectedRowText(), "Left");
  EXPECT_EQ(list->TitlebarTextFont(), "Helvetica");
  EXPECT_EQ(list->TitlebarTextSize(), 14);
  EXPECT_FALSE(list->TitlebarTextBold());
  EXPECT_TRUE(list->CanClose());
  EXPECT_TRUE(list->Editable());
  // The designed start: a clear box over an enabled list.
  EXPECT_FALSE(w->chkEnabled()->Value());
  EXPECT_TRUE(list->Enabled());
}

TEST_F(TaskListWindow, HoldsItemOneThenTenCheckedCardsSharingOneMenu) {
  // Item 10 exists and item 11 does not, so the cards are numbered 0 to 10. The check is fatal
  // because the code below dereferences the cards.
  ASSERT_EQ(list->Item(10) && !list->Item(11), true);
  const ItemRef first = list->Item(0);
  EXPECT_EQ(first->Title(), "Item 1");
  EXPECT_EQ(first->Content(), "Content");
  EXPECT_FALSE(first->Value());
  EXPECT_EQ(first->Tag.IntegerValue(), -1);
  EXPECT_FALSE(first->Menu());
  const fw::Ref<fw::DesktopMenuItem> menu = list->Menu();
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->Count(), 3);
  EXPECT_EQ(menu->MenuAt(0)->Text(), "Item 1");
  EXPECT_TRUE(menu->MenuAt(1)->IsSeparator());
  EXPECT_EQ(menu->MenuAt(2)->Text(), "Item 2");
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const ItemRef card = list->Item(n);
    EXPECT_EQ(card->Title(), QString::number(n) + ". Really long titles are a lot of fun to code for.");
    EXPECT_TRUE(card->Content().startsWith("So is really long content, because you've got to let them wrap."));
    EXPECT_TRUE(
        card->Content().endsWith("know?\nI mean, these calculations can be a pain, but it's fun and "
                                 "definitely fulfilling when it comes out right."));
    EXPECT_TRUE(card->Value());
    EXPECT_TRUE(card->Tag.IsNil());
    // This compares references, so a separate menu with the same entries would fail.
    EXPECT_EQ(card->Menu(), menu);
    EXPECT_TRUE(card->CanClose());
    EXPECT_TRUE(card->Editable());
  }
}

TEST_F(TaskListWindow, ABodyClickTogglesTheMarkOnceAndSoDoesTheCheckBox) {
  const ItemRef first = list->Item(0);
  // The card starts unmarked, so one click must leave it marked. If the list and the window's
  // handler both toggled it, the two changes would cancel out and the value would still be false.
  clickAt(body(first));
  EXPECT_TRUE(first->Value());
  clickAt(body(first));
  EXPECT_FALSE(first->Value());
  // The list toggles its own check box; the window's click handler does not
  // see it.
  clickAt(centreOf(first, KestovaTaskList::Part::Check));
  EXPECT_TRUE(first->Value());
  const ItemRef second = list->Item(1);
  // This card starts marked, unlike the first, so a single toggle clears it.
  clickAt(body(second));
  EXPECT_FALSE(second->Value());
}

TEST_F(TaskListWindow, ItemOneRefusesEveryEditInItsTitle) {
  const ItemRef first = list->Item(0);
  // The second round shows that the refusal holds when the title has already been replaced. The
  // button's centre is worked out anew each time, so a layout changed by the new title does no
  // harm.
  for (int i = 0; i < 2; ++i) {
    clickAt(centreOf(first, KestovaTaskList::Part::Edit));
    EXPECT_EQ(first->Title(), "Cannot Edit per ItemClickEdit");
    EXPECT_FALSE(list->editItem);
    EXPECT_EQ(editors(), 0);
  }
  EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TaskListWindow, ANumberedCardOpensTheEditor) {
  const ItemRef card = list->Item(1);
  clickAt(centreOf(card, KestovaTaskList::Part::Edit));
  EXPECT_EQ(list->editItem, card);
  EXPECT_EQ(editors(), 1);
  EXPECT_EQ(card->Title(), "1. Really long titles are a lot of fun to code for.");
}

TEST_F(TaskListWindow, SettingsWriteTitleAlignmentAndEnabled) {
  // The row number is converted straight to the enumeration, so the pop-up's rows must stay in the
  // order of the enumerators. Starting at 2 makes the first step a real change, as the opening
  // choice is Left.
  for (int row : {2, 1, 0}) {
    w->pmAlignment()->SelectedRowIndex(row);
    EXPECT_EQ(list->TitleTextAlignment(), KestovaTaskList::Alignments(row));
  }
  w->fldTitle()->Text(QStringLiteral("Chores"));
  EXPECT_EQ(list->Title(), "Chores");
  // An empty text is a valid title and must reach the list, not leave the old one standing.
  w->fldTitle()->Text(QString());
  EXPECT_EQ(list->Title(), "");
  w->chkEnabled()->Value(true);
  EXPECT_TRUE(list->Enabled());
  // The box opened clear over an enabled list, so only this change, after the box has been set,
  // takes the list from enabled to disabled.
  w->chkEnabled()->Value(false);
  EXPECT_FALSE(list->Enabled());
}

TEST_F(TaskListWindow, AChoiceFromTheSharedMenuChangesNothing) {
  int popUps = 0;
  // The hook answers in place of a shown menu, returning the third entry, "Item 2", as the choice.
  // Index 1 is the separator.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) {
    ++popUps;
    return menu.MenuAt(2);
  });
  const ItemRef card = list->Item(3);
  clickAt(centreOf(card, KestovaTaskList::Part::Menu));
  EXPECT_EQ(popUps, 1);
  // The card was marked at the start, so this also shows that a click on the menu button is not
  // taken for a click on the body.
  EXPECT_TRUE(card->Value());
  EXPECT_EQ(card->Title(), "3. Really long titles are a lot of fun to code for.");
  EXPECT_EQ(list->Title(), "KestovaTaskList");
  EXPECT_FALSE(list->editItem);
  // The title bar's menu is the same one, and answers the same way.
  const QPointF onTitle(list->TitleRect().Left + 20, list->TitleRect().Top + 10);
  // The title bar's menu button is looked up only once the pointer is on the title bar. Unlike the
  // button's rectangle, TitleRect is used without dividing by the scale.
  hoverTwice(onTitle);
  const std::optional<fw::Rect> menuButton = list->TitleMenuRect();
  ASSERT_TRUE(menuButton.has_value());
  const double s = list->ScaleFactor();
  clickAt({(menuButton->Left + menuButton->Width / 2) / s, (menuButton->Top + menuButton->Height / 2) / s});
  EXPECT_EQ(popUps, 2);
  EXPECT_EQ(list->Title(), "KestovaTaskList");
  EXPECT_EQ(list->TitleTextAlignment(), KestovaTaskList::Alignments::Left);
  EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TaskListWindow, ATallerWindowMakesOnlyTheListTaller) {
  // The window grows by 100 points, from 474 to 574, and the list takes all of it: 360 becomes
  // 460.
  w->Height(574);
  EXPECT_EQ(boundsOf(list), QRect(20, 94, 267, 460));
  EXPECT_EQ(boundsOf(w->pmAlignment()), QRect(426, 129, 169, 22));
  EXPECT_EQ(boundsOf(w->chkEnabled()), QRect(426, 163, 100, 20));
  // The extra width goes to neither column: the list stays 267 wide and the field keeps its left
  // edge.
  w->Width(715);
  EXPECT_EQ(list->Width(), 267);
  EXPECT_EQ(w->fldTitle()->Left(), 426);
}
