// The link window opened from its card: its design (eleven members of one
// control set, no member 10, the list below them), the rows its links log,
// disabled members that stay silent, and the Tab order by the members'
// TabIndex values.

#include "AnimationDemoTestSupport.h"

#include "controls/link/KestovaLink.h"
#include "demos/animation/windowLink.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "tests/support/Input.h"


using namespace animationdemotest;

namespace {

class LinkWindow : public AnimationDemoTest {
 protected:
  void SetUp() override {
    AnimationDemoTest::SetUp();
    w = OpenFromCard<windowLink>(QStringLiteral("Link"));
    ASSERT_NE(w, nullptr);
    settle();
  }
  KestovaLink* member(int index) { return demotest::ControlOf<KestovaLink>(w, QStringLiteral("demoLink"), index); }
  QStringList rows() { return demotest::RowsAsText(*w->events()); }
  // Enters the link, clicks it in the middle and leaves it.
  void visit(KestovaLink* link) {
    testinput::Enter(link, QPointF(50, 19));
    testinput::Click(link, QPointF(50, 19));
    testinput::Leave(link);
  }
  windowLink* w = nullptr;
};

TEST_F(LinkWindow, OpensAsDesigned) {
  EXPECT_EQ(w->Title(), "Link");
  EXPECT_EQ(w->Width(), 266);
  // The header of a window this narrow keeps the usual 74 points.
  const int header = w->Height() - windowLink::kDesignHeight;
  EXPECT_EQ(header, kHeader);
  EXPECT_FALSE(w->Resizeable());
  struct Place {
    int index, left, top;
  };
  const Place places[] = {{0, 20, 20},   {1, 20, 220},  {2, 20, 70},   {3, 20, 170}, {4, 20, 120},  {5, 139, 120},
                          {6, 139, 170}, {7, 139, 70}, {8, 139, 20}, {9, 139, 220}, {11, 139, 270}};
  for (const Place& p : places) {
    KestovaLink* link = member(p.index);
    ASSERT_NE(link, nullptr) << p.index;
    EXPECT_EQ(QPoint(link->Left(), link->Top()), QPoint(p.left, p.top + header)) << p.index;
    EXPECT_EQ(QSize(link->Width(), link->Height()), QSize(107, 38)) << p.index;
    EXPECT_EQ(link->IsPulsing(), p.index == 0 || p.index == 8) << p.index;
  }
  EXPECT_EQ(w->ControlNamed(QStringLiteral("demoLink"), 10), nullptr);
  EXPECT_EQ(QRect(w->events()->Left(), w->events()->Top(), w->events()->Width(), w->events()->Height()),
            QRect(0, 322 + header, 266, 190));
  EXPECT_EQ(member(11)->Text(), "");
  EXPECT_EQ(rows(), QStringList{});
}

TEST_F(LinkWindow, RowsComeNewestFirst) {
  visit(member(0));
  EXPECT_EQ(rows(), (QStringList{"MouseExit Default", "Pressed Default", "MouseEnter Default"}));
}

TEST_F(LinkWindow, AnIconWithoutTextLogsTheNameAndABlank) {
  testinput::Enter(member(11), QPointF(50, 19));
  testinput::Click(member(11), QPointF(50, 19));
  EXPECT_EQ(rows().first(), "Pressed ");
}

TEST_F(LinkWindow, DisabledMembersRaiseNothingAndKeepTheCursor) {
  for (int index : {1, 9}) {
    KestovaLink* link = member(index);
    const Qt::CursorShape before = link->cursor().shape();
    testinput::Enter(link, QPointF(50, 19));
    EXPECT_EQ(link->cursor().shape(), before) << index;
    visit(link);
  }
  EXPECT_EQ(rows(), QStringList{});
}

TEST_F(LinkWindow, AReleaseAfterTheExitLogsNoPress) {
  KestovaLink* link = member(2);
  testinput::Enter(link, QPointF(50, 19));
  testinput::Press(link, QPointF(50, 19));
  testinput::Leave(link);
  testinput::Release(link, QPointF(50, 19));
  EXPECT_EQ(rows(), (QStringList{"MouseExit Left", "MouseEnter Left"}));
}

// The links take no focus as designed; given it on the open window, each
// joins the Tab order at its TabIndex (the disabled ones are passed over).
TEST_F(LinkWindow, TabFollowsTheMembersIndexes) {
  ASSERT_TRUE(demotest::ShowActive(w));
  for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) member(index)->AllowFocus(true);
  const auto name = [](fw::DesktopUIControl* c) {
    return c->Index() == fw::ControlParent::kNoIndex ? c->Name() : QString::number(c->Index());
  };
  const auto walk = [&](int count, bool back) { return demotest::TabWalk(w, count, back, name); };
  member(0)->SetFocus();
  ASSERT_EQ(w->Focus(), member(0));
  EXPECT_EQ(walk(9, false), (QStringList{"2", "3", "4", "8", "7", "6", "5", "events", "11"}));
  EXPECT_EQ(walk(9, true), (QStringList{"events", "5", "6", "7", "8", "4", "3", "2", "0"}));

  // A control added to the open window joins at its index: 20, after 4 (19).
  auto* late = new fw::DesktopCanvas;
  late->Name(QStringLiteral("late"));
  late->AllowFocus(true);
  late->TabIndex(20);
  w->AddControl(late);
  member(4)->SetFocus();
  EXPECT_EQ(walk(2, false), (QStringList{"late", "8"}));
}

}  // namespace
