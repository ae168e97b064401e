// The avatar group: the row's layout (which items show, where the "+N" more
// item stands), known before any paint; the hit test through the pointer;
// the More events carrying the left-out items; the more item named outside
// any paint, so a paint never asks for another; rendering at scale factors 1
// and 2.

#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

struct KestovaAvatarGroupTestAccess {
  static fw::Ref<KestovaAvatarGroupItem> more(const KestovaAvatarGroup& g) { return g.moreItem_; }
  static std::optional<fw::Rect> bounds(const KestovaAvatarGroup& g, const fw::Ref<KestovaAvatarGroupItem>& item) {
    return g.boundsOf(item);
  }
};

namespace {

using Access = KestovaAvatarGroupTestAccess;
using ItemRef = KestovaAvatarGroup::ItemRef;

// Counts its paints.
class CountingGroup : public KestovaAvatarGroup {
 public:
  int paints = 0;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    KestovaAvatarGroup::onPaint(g, areas);
  }
};

class AvatarGroup : public kestova::test::ControlTest {
 protected:
  // count items named "User 1" .. in a group of width x 50; nothing painted.
  void make(int count, int width, bool pictures = true) {
    group = Add<CountingGroup>(10, 10, width, 50);
    auto picture = fw::New<fw::Picture>(8, 8);
    for (int i = 1; i <= count; ++i) {
      items.push_back(fw::New<KestovaAvatarGroupItem>(QStringLiteral("User %1").arg(i),
                                                      pictures ? picture : nullptr));
      group->Add(items.back());
    }
  }
  std::optional<fw::Rect> bounds(const ItemRef& item) const { return Access::bounds(*group, item); }
  void click(double x, double y) {
    testinput::Hover(group, {x, y});
    testinput::Click(group, {x, y});
    Advance(600);
  }
  // Lets every posted event and paint run.
  void settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }

  CountingGroup* group = nullptr;
  std::vector<ItemRef> items;
};

TEST_F(AvatarGroup, TenInA300PointRowShowSixAndPlusFourAt225BeforeAnyPaint) {
  make(10, 300);
  for (int i = 0; i <= 5; ++i) {
    const auto b = bounds(items[size_t(i)]);
    ASSERT_TRUE(b) << i;
    EXPECT_DOUBLE_EQ(b->Left, 37.5 * i);
  }
  for (int i = 6; i <= 9; ++i) EXPECT_FALSE(bounds(items[size_t(i)])) << i;
  const ItemRef more = Access::more(*group);
  ASSERT_TRUE(more);
  EXPECT_EQ(more->Name(), "+4");
  ASSERT_TRUE(bounds(more));
  EXPECT_EQ(*bounds(more), fw::Rect(225, 0, 50, 50));
  EXPECT_EQ(group->paints, 0);
}

TEST_F(AvatarGroup, ResizingRenamesTheMoreItem) {
  make(10, 300);
  group->Width(250);  // M = 6 - 3: four shown, six left out
  EXPECT_EQ(Access::more(*group)->Name(), "+6");
  EXPECT_EQ(*bounds(Access::more(*group)), fw::Rect(150, 0, 50, 50));
}

TEST_F(AvatarGroup, PressedMoreCarriesTheLeftOutItems) {
  make(10, 300);
  std::vector<ItemRef> pressedMore;
  ItemRef pressed;
  group->PressedMore = [&](const KestovaAvatarGroup::ItemList& hidden) { pressedMore = hidden; };
  group->Pressed = [&](const ItemRef& item) { pressed = item; };
  click(225, 25);  // the more item's left edge
  EXPECT_EQ(pressedMore, std::vector<ItemRef>(items.begin() + 6, items.end()));
  EXPECT_FALSE(pressed);
  click(224, 25);  // just left of it: element 5, drawn above element 4
  EXPECT_EQ(pressed, items[5]);
}

// A press on an avatar is often answered with a menu of what to do with
// that person: the pointer leaves the group for the menu, and the item
// pressed is still the handler's once an entry is chosen.
struct MenuCase {
  const char* name;
  bool doublePress;
  testmenu::Choose choose;
};
class AvatarGroupMenu : public AvatarGroup, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(AvatarGroupMenu, ThePressedItemOutlastsTheHandlersMenu) {
  const MenuCase& c = GetParam();
  make(3, 300);
  Open();
  QStringList log;
  const auto answer = [&](const ItemRef& item) {
    auto menu = fw::New<fw::DesktopMenuItem>();
    for (const char* text : {"Message", "Call"}) menu->AddMenu(fw::New<fw::DesktopMenuItem>(text));
    const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUp();
    log << (chosen ? chosen->Text() : QStringLiteral("Nil")) + " " + (item ? item->Name() : QStringLiteral("Nil"));
  };
  if (c.doublePress) group->DoublePressed = answer;
  else group->Pressed = answer;
  const auto run = testmenu::ChooseWhenShown(group, QStringLiteral("Call"), c.choose);
  const QPointF at(50, 25);  // element 1, drawn above element 0
  testinput::Hover(group, at);
  if (c.doublePress) {
    testinput::Press(group, at);
    testinput::Release(group, at);
    testinput::DoubleClick(group, at);
    testinput::Release(group, at);
  } else {
    testinput::Click(group, at);
  }
  EXPECT_TRUE(run->chosen);
  EXPECT_EQ(log, QStringList{"Call User 2"});
}

INSTANTIATE_TEST_SUITE_P(Choices, AvatarGroupMenu,
                         ::testing::Values(MenuCase{"PressThenPointer", false, testmenu::Choose::Pointer},
                                           MenuCase{"PressThenKeys", false, testmenu::Choose::Keys},
                                           MenuCase{"DoublePressThenPointer", true, testmenu::Choose::Pointer},
                                           MenuCase{"DoublePressThenKeys", true, testmenu::Choose::Keys}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarGroup, AllFitInA560PointRowWithoutMoreItem) {
  make(10, 560);
  EXPECT_DOUBLE_EQ(bounds(items[9])->Left, 337.5);
  EXPECT_FALSE(bounds(Access::more(*group)));
  bool more = false;
  group->PressedMore = [&](const KestovaAvatarGroup::ItemList&) { more = true; };
  click(500, 25);  // empty part of the row
  EXPECT_FALSE(more);
}

TEST_F(AvatarGroup, InvisibleItemsAreSkippedAndNotCounted) {
  make(10, 300);
  items[2]->Visible = false;
  EXPECT_DOUBLE_EQ(bounds(items[3])->Left, 75);
  EXPECT_FALSE(bounds(items[2]));
  Render(group, 1);
  EXPECT_EQ(Access::more(*group)->Name(), "+4");
}

// The more item is named when items are added, so the first paint draws it
// right and the row is at rest after it: one Refresh, one paint.
TEST_F(AvatarGroup, RowWithLeftOutItemsComesToRestAfterItsFirstPaint) {
  make(10, 300);
  Open();
  settle();
  const int settled = group->paints;
  EXPECT_GE(settled, 1);
  settle();
  EXPECT_EQ(group->paints, settled);
  group->Refresh();
  settle();
  EXPECT_EQ(group->paints, settled + 1);
}

// Visible is a plain field: the paint that first sees a change names the
// more item right after it, and one more paint shows the new name.
TEST_F(AvatarGroup, AVisibilityChangeRenamesTheMoreItemAfterThePaint) {
  make(10, 300);
  Open();
  settle();
  items[9]->Visible = false;
  const int before = group->paints;
  group->Refresh();
  settle();
  EXPECT_EQ(Access::more(*group)->Name(), "+3");
  EXPECT_EQ(group->paints, before + 2);
}

TEST_F(AvatarGroup, WalkVisitsEveryItemAndStartsAgain) {
  make(3, 300);
  EXPECT_THROW(group->Value(), fw::OutOfBoundsException);
  std::vector<ItemRef> seen;
  while (group->MoveNext()) seen.push_back(group->Value());
  EXPECT_EQ(seen, items);
  ASSERT_TRUE(group->MoveNext());
  EXPECT_EQ(group->Value(), items[0]);
}

// Three initials avatars at scale factors 1 and 2: the third ends at 125
// points, its fill just inside that edge and the background just past it.
class AvatarGroupScale : public AvatarGroup, public ::testing::WithParamInterface<double> {};

TEST_P(AvatarGroupScale, RowAtTheScale) {
  const double s = GetParam();
  make(3, 300, false);
  const QImage image = Render(group, s);
  ASSERT_EQ(image.width(), int(300 * s));
  ASSERT_EQ(image.height(), int(50 * s));
  const QColor fill(0x58, 0x3E, 0xFF);
  EXPECT_EQ(image.pixelColor(int(5 * s), int(25 * s)), fill);      // the first, left of its initials
  EXPECT_EQ(image.pixelColor(int(122 * s), int(25 * s)), fill);    // the third, near its right edge
  EXPECT_NE(image.pixelColor(int(126 * s), int(25 * s)), fill);    // past the row
}

INSTANTIATE_TEST_SUITE_P(Scales, AvatarGroupScale, ::testing::Values(1.0, 2.0));

// A subclass may count its items differently; the index guards read the
// list itself, so nothing past its end is read or removed.
class OverCountingGroup : public KestovaAvatarGroup {
 public:
  int64_t LastIndex() const override { return KestovaAvatarGroup::LastIndex() + 2; }
};

TEST_F(AvatarGroup, AnOverriddenCountReadsAndRemovesNothingPastTheList) {
  auto* over = Add<OverCountingGroup>(10, 70, 300, 50);
  const auto only = fw::New<KestovaAvatarGroupItem>(QStringLiteral("User"), nullptr);
  over->Add(only);
  EXPECT_TRUE(over->Item(1).IsNil());
  over->RemoveAt(1);
  EXPECT_EQ(over->Item(0), only);
  EXPECT_EQ(over->IndexOf(only), 0);
}

}  // namespace
