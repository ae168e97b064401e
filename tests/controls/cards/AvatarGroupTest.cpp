// The avatar group: the row's layout (which items show, where the "+N" more
// item stands), the hit test through the pointer, the More events carrying
// the left-out items, and a row with left-out items settling after one
// repaint instead of asking for paints without end.

#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "framework/graphics/Picture.h"
#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/FakeClock.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

struct KestovaAvatarGroupTestAccess {
  static fw::Ref<KestovaAvatarGroupItem> more(const KestovaAvatarGroup& g) { return g.moreItem; }
  static std::optional<fw::Rect> bounds(const fw::Ref<KestovaAvatarGroupItem>& item) { return item->Bounds; }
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

class AvatarGroup : public uitest::WindowTest {
 protected:
  // count items named "User 1" .. in a group of width x 50 on an open window.
  void make(int count, int width) {
    window = NewWindow(600, 100);
    group = new CountingGroup();
    group->Width(width);
    group->Height(50);
    window->AddControl(group);
    window->Show();
    auto picture = fw::New<fw::Picture>(8, 8);
    for (int i = 1; i <= count; ++i) {
      items.push_back(fw::New<KestovaAvatarGroupItem>(QStringLiteral("User %1").arg(i), picture));
      group->Add(items.back());
    }
    paint();
  }
  void paint() {
    QImage image(group->size(), QImage::Format_ARGB32_Premultiplied);
    group->render(&image);
  }
  void click(double x, double y) {
    uitest::Hover(group, {x, y});
    uitest::Click(group, {x, y});
    time.Advance(600);
  }

  kestova::test::FakeClockScope time;
  fw::DesktopWindow* window = nullptr;
  CountingGroup* group = nullptr;
  std::vector<ItemRef> items;
};

TEST_F(AvatarGroup, TenInA300PointRowShowSixAndPlusFourAt225) {
  make(10, 300);
  for (int i = 0; i <= 5; ++i) {
    const auto b = Access::bounds(items[size_t(i)]);
    ASSERT_TRUE(b) << i;
    EXPECT_DOUBLE_EQ(b->Left, 37.5 * i);
  }
  for (int i = 6; i <= 9; ++i) EXPECT_FALSE(Access::bounds(items[size_t(i)])) << i;
  const ItemRef more = Access::more(*group);
  ASSERT_TRUE(more);
  EXPECT_EQ(more->Name(), "+4");
  ASSERT_TRUE(Access::bounds(more));
  EXPECT_EQ(*Access::bounds(more), fw::Rect(225, 0, 50, 50));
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

TEST_F(AvatarGroup, AllFitInA560PointRowWithoutMoreItem) {
  make(10, 560);
  EXPECT_DOUBLE_EQ(Access::bounds(items[9])->Left, 337.5);
  EXPECT_FALSE(Access::bounds(Access::more(*group)));
  bool more = false;
  group->PressedMore = [&](const KestovaAvatarGroup::ItemList&) { more = true; };
  click(500, 25);  // empty part of the row
  EXPECT_FALSE(more);
}

TEST_F(AvatarGroup, InvisibleItemsAreSkippedAndNotCounted) {
  make(10, 300);
  items[2]->Visible = false;
  paint();
  EXPECT_DOUBLE_EQ(Access::bounds(items[3])->Left, 75);
  EXPECT_EQ(Access::more(*group)->Name(), "+4");
}

// Renaming the more item renders it and asks for a paint; a paint that
// renamed it every time would never let the row rest.
TEST_F(AvatarGroup, RowWithLeftOutItemsComesToRest) {
  make(10, 300);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  const int settled = group->paints;
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(group->paints, settled);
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

}  // namespace
