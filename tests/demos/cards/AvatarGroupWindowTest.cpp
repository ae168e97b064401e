// The avatar group window opened from its card: the ten people and their
// dark colours, and the log the group's events write, newest on top.

#include "CardDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "demos/cards/wndAvatarGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/support/Input.h"

#include <QStringList>

using namespace carddemotest;

namespace {

class AvatarGroupWindow : public CardDemoTest {
 protected:
  void SetUp() override {
    CardDemoTest::SetUp();
    w = OpenFromCard<wndAvatarGroup>(QStringLiteral("AvatarGroup"));
    ASSERT_NE(w, nullptr);
    group = w->avatarGroup();
    log = w->eventsList();
  }
  // The log's rows, top first, as "column 0 / column 1".
  QStringList rows() const {
    QStringList out;
    for (int64_t r = 0; r < log->RowCount(); ++r) out << log->CellTextAt(r, 0) + " / " + log->CellTextAt(r, 1);
    return out;
  }
  // The middle of item i (from 0) where no later item covers it: items are
  // 50 wide and start 37.5 apart.
  static QPointF itemAt(int i) { return {37.5 * i + 20, 25}; }

  wndAvatarGroup* w = nullptr;
  KestovaAvatarGroup* group = nullptr;
  fw::DesktopListBox* log = nullptr;
};

TEST_F(AvatarGroupWindow, OpensWithTenDarkPeopleAndAnEmptyLog) {
  EXPECT_EQ(w->Title(), "AvatarGroup");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 379);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(group->Width(), 560);
  EXPECT_EQ(group->Height(), 50);
  const fw::Ref<fw::Picture> avatar = ProjectPictures::avatar();
  ASSERT_TRUE(avatar);
  ASSERT_EQ(group->LastIndex(), 9);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const auto item = group->Item(i);
    EXPECT_EQ(item->Name(), QStringLiteral("User %1").arg(i + 1));
    EXPECT_EQ(item->Image(), avatar);
    EXPECT_TRUE(item->HasStatus());
    for (const fw::Color c : {item->BackgroundColor(), item->StatusColor()}) {
      EXPECT_LE(c.Red(), 100);
      EXPECT_LE(c.Green(), 100);
      EXPECT_LE(c.Blue(), 100);
    }
  }
  EXPECT_EQ(log->RowCount(), 0);
  EXPECT_EQ(log->ColumnCount(), 2);
}

TEST(AvatarGroupRandomColour, EveryChannelStaysWithin0To100) {
  for (int i = 0; i < 200; ++i) {
    const fw::Color c = wndAvatarGroup::randomColor();
    ASSERT_LE(std::max({c.Red(), c.Green(), c.Blue()}), 100);
  }
}

TEST_F(AvatarGroupWindow, MovingFromOneItemOntoTheNextLogsExitThenEnter) {
  testinput::Hover(group, itemAt(1));
  ASSERT_EQ(rows(), QStringList{"MouseEnterItem / item.Name = User 2"});
  testinput::Hover(group, itemAt(2));
  EXPECT_EQ(rows(), (QStringList{"MouseEnterItem / item.Name = User 3", "MouseExitItem / item.Name = User 2",
                                 "MouseEnterItem / item.Name = User 2"}));
}

TEST_F(AvatarGroupWindow, PressAndReleaseOnTheThirdLogsPressed) {
  testinput::Hover(group, itemAt(2));
  testinput::Click(group, itemAt(2));
  ASSERT_GE(log->RowCount(), 2);
  EXPECT_EQ(rows().first(), "Pressed / item.Name = User 3");
}

// At 560 x 50 every item shows: the row ends at 387.5 and nothing stands
// after it, so a release there logs nothing.
TEST_F(AvatarGroupWindow, AllTenFitAndAReleaseOverEmptyGroupAreaLogsNothing) {
  testinput::Hover(group, {500, 25});
  testinput::Click(group, {500, 25});
  testinput::Click(group, {395, 25});
  EXPECT_EQ(log->RowCount(), 0);
}

TEST_F(AvatarGroupWindow, NarrowerWindowHidesFourAndTheMoreItemLogsTheirCount) {
  w->Width(340);  // the group follows at 300 wide: six shown, "+4" at 225
  ASSERT_EQ(group->Width(), 300);
  testinput::Hover(group, {250, 25});
  EXPECT_EQ(rows(), QStringList{"MouseEnterMore / 4 hidden items"});
  testinput::Click(group, {250, 25});
  EXPECT_EQ(rows().first(), "PressedMore / 4 hidden items");
  testinput::Hover(group, {290, 25});  // right of the more item: empty
  EXPECT_EQ(rows().first(), "MouseExitMore / 4 hidden items");
}

}  // namespace
