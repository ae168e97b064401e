#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"

#include "tests/controls/menus/DrillMenuTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Exceptions.h"

#include <tuple>
#include <vector>

namespace {

using kestova::test::ControlTest;
using drilltest::CountingMenu;
using drilltest::ItemRef;
using drilltest::Make;

std::vector<QString> Captions(const ItemRef& item) {
  std::vector<QString> out;
  for (const ItemRef& c : item->Children) out.push_back(c->Caption());
  return out;
}

// A tree of 200,000 levels goes without one call per level.
TEST(DrillMenuItem, ADeepTreeIsReleasedLevelByLevel) {
  ItemRef top = fw::New<KestovaDrillMenuItem>(QStringLiteral("top"), nullptr, 0);
  std::weak_ptr<KestovaDrillMenuItem> deepest;
  {
    ItemRef at = top;
    for (int i = 0; i < 200000; ++i) {
      auto child = fw::New<KestovaDrillMenuItem>(QString(), nullptr, 0);
      at->Children.push_back(child);
      at = child;
    }
    deepest = at.shared();
  }
  top = nullptr;
  EXPECT_TRUE(deepest.expired());
}

TEST(DrillMenuItem, Defaults) {
  const ItemRef i = fw::New<KestovaDrillMenuItem>(QStringLiteral("a"), nullptr, 3);
  EXPECT_EQ(i->Caption(), "a");
  EXPECT_EQ(i->NotificationCount(), 3);
  EXPECT_EQ(i->ItemCount(), 0);
  EXPECT_FALSE(i->Item(0));
  EXPECT_FALSE(i->MoveNext());
  EXPECT_TRUE(i->Value().IsNil());
  EXPECT_TRUE(i->ShiftIcon());
  EXPECT_FALSE(i->CustomStyle());
  EXPECT_EQ(i->TextFont(), "System");
  EXPECT_TRUE(i->TextFontHover().isEmpty());
  EXPECT_EQ(i->TextSize(), 0);
  EXPECT_FALSE(i->Parent());
}

// index given to InsertItem on a, b, c -> where x lands
class InsertAt : public ::testing::TestWithParam<std::tuple<int64_t, std::vector<QString>>> {};

TEST_P(InsertAt, ClampsAndPlaces) {
  const ItemRef p = Make();
  for (const char* c : {"a", "b", "c"}) p->AddItem(Make(QString::fromLatin1(c)));
  const ItemRef x = Make(QStringLiteral("x"));
  p->InsertItem(std::get<0>(GetParam()), x);
  EXPECT_EQ(Captions(p), std::get<1>(GetParam()));
  EXPECT_EQ(x->Parent().get(), p.get());
}

INSTANTIATE_TEST_SUITE_P(
    Index, InsertAt,
    ::testing::Values(std::make_tuple(int64_t(-5), std::vector<QString>{"x", "a", "b", "c"}),
                      std::make_tuple(int64_t(2), std::vector<QString>{"a", "b", "x", "c"}),
                      std::make_tuple(int64_t(3), std::vector<QString>{"a", "b", "c", "x"}),
                      std::make_tuple(int64_t(100), std::vector<QString>{"a", "b", "c", "x"})));

TEST(DrillMenuItem, AddingTwiceListsTwiceAndNilIsIgnored) {
  const ItemRef p = Make(), c = Make(QStringLiteral("c"));
  p->AddItem(c);
  p->AddItem(c);
  p->AddItem(nullptr);
  p->InsertItem(0, nullptr);
  EXPECT_EQ(p->ItemCount(), 2);
  EXPECT_EQ(p->Item(1).get(), c.get());
}

TEST(DrillMenuItem, RelationsAlongAChain) {
  const ItemRef r = Make(), a = Make(), b = Make();
  r->AddItem(a);
  a->AddItem(b);
  EXPECT_TRUE(b->isChildOf(a));
  EXPECT_TRUE(b->isChildOf(r));
  EXPECT_FALSE(a->isChildOf(b));
  EXPECT_TRUE(r->isParentOf(b));
  EXPECT_FALSE(b->isParentOf(r));
  EXPECT_FALSE(a->isParentOf(a));
  EXPECT_FALSE(b->isChildOf(b));
  for (const ItemRef& i : {r, a, b}) {
    EXPECT_FALSE(i->isChildOf(nullptr));
    EXPECT_FALSE(i->isParentOf(nullptr));
    EXPECT_FALSE(i->isSiblingOf(nullptr));
  }
}

TEST(DrillMenuItem, Siblings) {
  const ItemRef t1 = Make(), t2 = Make(), p = Make(), c = Make(), x = Make();
  EXPECT_FALSE(t1->isSiblingOf(t2));
  p->AddItem(c);
  p->AddItem(x);
  EXPECT_TRUE(c->isSiblingOf(x));
  EXPECT_TRUE(c->isSiblingOf(c));
  p->RemoveItem(0);
  EXPECT_EQ(c->Parent().get(), p.get());  // removed children keep Parent
  EXPECT_TRUE(c->isSiblingOf(x));
  EXPECT_FALSE(x->isSiblingOf(c));
}

TEST(DrillMenuItem, AStoppedLoopIsContinuedByTheNext) {
  const ItemRef p = Make();
  for (const char* c : {"1", "2", "3", "4"}) p->AddItem(Make(QString::fromLatin1(c)));
  std::vector<QString> first, second;
  while (p->Iterator().MoveNext()) {
    first.push_back(p->ValueItem()->Caption());
    if (first.size() == 2) break;
  }
  while (p->Iterator().MoveNext()) second.push_back(p->ValueItem()->Caption());
  EXPECT_EQ(first, (std::vector<QString>{"1", "2"}));
  EXPECT_EQ(second, (std::vector<QString>{"3", "4"}));
  EXPECT_TRUE(p->Value().IsNil());
  EXPECT_EQ(fw::As<KestovaDrillMenuItem>(fw::Variant(p->Item(0)).ObjectValue()).get(),
            p->Item(0).get());
}

TEST(DrillMenuItem, ACycleIsRefused) {
  const ItemRef r = Make(), a = Make(), b = Make();
  r->AddItem(a);
  a->AddItem(b);
  EXPECT_THROW(b->AddItem(r), fw::InvalidArgumentException);
  EXPECT_THROW(b->InsertItem(0, a), fw::InvalidArgumentException);
  EXPECT_THROW(a->AddItem(a), fw::InvalidArgumentException);
  EXPECT_EQ(b->ItemCount(), 0);
  EXPECT_EQ(a->ItemCount(), 1);
  r->AddItem(b);  // not an ancestor of r: allowed, b moves its Parent
  EXPECT_EQ(b->Parent().get(), r.get());
}

// An item listed under a second parent takes that one as Parent, so the walk
// up from the receiver no longer meets an item that holds it; the loop must
// be refused all the same, by AddItem and by InsertItem.
class SecondParentCycle : public ::testing::TestWithParam<bool> {
 protected:
  void Attach(const ItemRef& receiver, const ItemRef& item) {
    if (GetParam()) receiver->AddItem(item);
    else receiver->InsertItem(0, item);
  }
};

TEST_P(SecondParentCycle, IsRefused) {
  // a -> b -> c, and c listed again under x: c's Parent is x now.
  const ItemRef a = Make(), b = Make(), c = Make(), x = Make(), loose = Make();
  a->AddItem(b);
  b->AddItem(c);
  x->AddItem(c);
  ASSERT_EQ(c->Parent().get(), x.get());
  EXPECT_THROW(Attach(c, a), fw::InvalidArgumentException);
  EXPECT_THROW(Attach(c, b), fw::InvalidArgumentException);
  // b listed under x as well: b's own chain is b -> x, and a still holds it.
  x->AddItem(b);
  EXPECT_THROW(Attach(b, a), fw::InvalidArgumentException);
  EXPECT_EQ(c->ItemCount(), 0);
  EXPECT_EQ(b->ItemCount(), 1);
  EXPECT_EQ(b->Parent().get(), x.get());  // a refusal changes nothing
  // The walks down end.
  EXPECT_FALSE(c->isParentOf(loose));
  EXPECT_TRUE(a->isParentOf(c));
  // What does not close a loop is still allowed.
  Attach(c, loose);
  Attach(x, a);
  EXPECT_EQ(a->Parent().get(), x.get());
}

INSTANTIATE_TEST_SUITE_P(AddOrInsert, SecondParentCycle, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "AddItem" : "InsertItem");
                         });

// ---- Repaint requests ---------------------------------------------------------------

class DrillMenuUpdate : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    menu_ = Add<CountingMenu>(0, 0, 300, 300);
    // r1 -> v -> (c -> d), r1 -> o; r2: built from the top down.
    menu_->AddItem(r1_);
    menu_->AddItem(r2_);
    r1_->AddItem(v_);
    r1_->AddItem(o_);
    v_->AddItem(c_);
    c_->AddItem(d_);
    menu_->refreshes = 0;
  }
  int CountAfter(const std::function<void()>& f) {
    menu_->refreshes = 0;
    f();
    return menu_->refreshes;
  }
  CountingMenu* menu_ = nullptr;
  ItemRef r1_ = Make(), r2_ = Make(), v_ = Make(), o_ = Make(), c_ = Make(), d_ = Make();
};

TEST_F(DrillMenuUpdate, TopLevelOnShow) {
  EXPECT_EQ(CountAfter([&] { r1_->Caption(QStringLiteral("x")); }), 1);
  EXPECT_EQ(CountAfter([&] { v_->Caption(QStringLiteral("x")); }), 0);
}

TEST_F(DrillMenuUpdate, AViewOnShow) {
  menu_->Animated(false);
  menu_->CurrentView(v_);
  EXPECT_EQ(CountAfter([&] { c_->Caption(QStringLiteral("x")); }), 1);
  EXPECT_EQ(CountAfter([&] { d_->TextBold(true); }), 1);
  EXPECT_EQ(CountAfter([&] { v_->BackItemText(QStringLiteral("back")); }), 1);  // the item on show
  EXPECT_EQ(CountAfter([&] { o_->Caption(QStringLiteral("x")); }), 0);
  EXPECT_EQ(CountAfter([&] { r1_->Caption(QStringLiteral("x")); }), 0);
  EXPECT_EQ(CountAfter([&] { r2_->Caption(QStringLiteral("x")); }), 0);
  menu_->LockUpdate(true);
  EXPECT_EQ(CountAfter([&] { c_->Caption(QStringLiteral("y")); }), 0);
  EXPECT_EQ(CountAfter([&] { menu_->LockUpdate(false); }), 1);
}

TEST_F(DrillMenuUpdate, NothingWithoutParentMenu) {
  const ItemRef loose = Make(), child = Make();
  loose->AddItem(child);  // built before being attached
  menu_->AddItem(loose);
  EXPECT_FALSE(child->ParentMenu);
  EXPECT_EQ(CountAfter([&] { child->Caption(QStringLiteral("x")); }), 0);
  EXPECT_EQ(CountAfter([&] { loose->RemoveAll(); }), 1);
}

// A loop closed through a second parent under the level on show is refused;
// the change after it still walks the view's items to an end.
TEST_F(DrillMenuUpdate, ALoopThroughASecondParentOnShowIsRefused) {
  menu_->Animated(false);
  menu_->CurrentView(v_);
  o_->AddItem(d_);  // d: under c and under o; its Parent is o
  EXPECT_THROW(d_->AddItem(v_), fw::InvalidArgumentException);
  EXPECT_THROW(d_->InsertItem(0, c_), fw::InvalidArgumentException);
  EXPECT_EQ(d_->ItemCount(), 0);
  EXPECT_EQ(CountAfter([&] { o_->Caption(QStringLiteral("x")); }), 0);
  EXPECT_EQ(CountAfter([&] { d_->Caption(QStringLiteral("x")); }), 1);
}

}  // namespace
