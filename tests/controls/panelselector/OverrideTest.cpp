// The selector's list operations may be overridden, and where the
// selector's own code uses one (the arrow keys, iteration, an insertion
// past the end) it reaches the override. One subclass overrides every overridable operation, so it
// compiles only while each is virtual; a case sets what an override answers
// in place of the selector. Keys come as a user's, through the shown window.

#include "PanelSelectorTestSupport.h"
#include "tests/support/OverrideRoutes.h"
#include "tests/support/RealInput.h"

#include <functional>
#include <optional>

namespace overriding {

using namespace panelselectortest;

class Overriding : public KestovaPanelSelector {
 public:
  kestova::test::OverrideCalls calls;

  // Answers in place of the selector's own, when set.
  std::optional<int64_t> indexOf, lastIndex;
  std::function<ItemRef(int64_t)> itemAt;
  bool refuseAdd = false;  // Add keeps the tile out

  void Add(const ItemRef& item) override {
    count("Add");
    if (!refuseAdd) KestovaPanelSelector::Add(item);
  }
  void AddAt(int64_t index, const ItemRef& item) override {
    count("AddAt");
    KestovaPanelSelector::AddAt(index, item);
  }
  int64_t IndexOf(const ItemRef& item) const override {
    count("IndexOf");
    return indexOf ? *indexOf : KestovaPanelSelector::IndexOf(item);
  }
  void InvalidateAll() override {
    count("InvalidateAll");
    KestovaPanelSelector::InvalidateAll();
  }
  ItemRef ItemAt(int64_t index) const override {
    count("ItemAt");
    return itemAt ? itemAt(index) : KestovaPanelSelector::ItemAt(index);
  }
  int64_t LastIndex() const override {
    count("LastIndex");
    return lastIndex ? *lastIndex : KestovaPanelSelector::LastIndex();
  }
  bool raiseDrawItemDescription(fw::Graphics& g, const ItemRef& item, fw::Rect& r) override {
    count("raiseDrawItemDescription");
    return KestovaPanelSelector::raiseDrawItemDescription(g, item, r);
  }
  bool raiseDrawItemIcon(fw::Graphics& g, const ItemRef& item, fw::Rect& r) override {
    count("raiseDrawItemIcon");
    return KestovaPanelSelector::raiseDrawItemIcon(g, item, r);
  }
  bool raiseDrawItemTitle(fw::Graphics& g, const ItemRef& item, fw::Rect& r) override {
    count("raiseDrawItemTitle");
    return KestovaPanelSelector::raiseDrawItemTitle(g, item, r);
  }
  bool raisePaintItemBackground(fw::Graphics& g, const ItemRef& item) override {
    count("raisePaintItemBackground");
    return KestovaPanelSelector::raisePaintItemBackground(g, item);
  }
  void RemoveAll() override {
    count("RemoveAll");
    KestovaPanelSelector::RemoveAll();
  }
  void RemoveAt(int64_t index) override {
    count("RemoveAt");
    KestovaPanelSelector::RemoveAt(index);
  }
  void ScrollTo(const ItemRef& item, bool skipAnimation) override {
    count("ScrollTo");
    KestovaPanelSelector::ScrollTo(item, skipAnimation);
  }

 private:
  void count(const char* name) const { calls.Count(name); }
};

class Shown;
using Route = kestova::test::OverrideRoute<Shown>;

class Shown : public kestova::test::ControlTest {
 public:
  // Four tiles A to D in a horizontal selector, shown and painted, B selected.
  void SetUp() override {
    ControlTest::SetUp();
    sel = Add<Overriding>(10, 10, 310, 110);
    for (const char* title : {"A", "B", "C", "D"}) {
      auto item = fw::New<Item>();
      item->Title(QString::fromLatin1(title));
      sel->Add(item);
      tiles.push_back(item);
    }
    sel->SelectedItem(tiles[1]);
    Open();
    sel->grab();
    sel->calls.Forget();
  }
  // An arrow key as the focused selector gets it from the window.
  void key(int code) {
    sel->AllowFocus(true);
    sel->SetFocus();
    realinput::Key(sel, code);
  }
  QString selectedTitle() const { return sel->SelectedItem() ? sel->SelectedItem()->Title() : QStringLiteral("Nil"); }

  kestova::test::EffectiveScale scale_{1};
  Overriding* sel = nullptr;
  std::vector<ItemRef> tiles;
  ItemRef stranger = fw::New<Item>();
};

class Overrides : public Shown, public ::testing::WithParamInterface<Route> {};

const Route kRoutes[] = {
    {"RightArrowStepsFromTheOverriddenIndexOf", "IndexOf",
     [](Shown& t) {
       t.sel->indexOf = 2;
       t.key(Qt::Key_Right);
     },
     [](Shown& t) { EXPECT_EQ(t.selectedTitle(), "D"); }},
    {"RightArrowStopsAtTheOverriddenLastIndex", "LastIndex",
     [](Shown& t) {
       t.sel->lastIndex = 1;
       t.key(Qt::Key_Right);
     },
     [](Shown& t) { EXPECT_EQ(t.selectedTitle(), "B"); }},
    {"DownArrowSelectsWhatTheOverriddenItemAtAnswers", "ItemAt",
     [](Shown& t) {
       t.stranger->Title(QStringLiteral("stranger"));
       t.sel->itemAt = [&t](int64_t index) { return index == 2 ? t.stranger : nullptr; };
       t.key(Qt::Key_Down);
     },
     [](Shown& t) { EXPECT_EQ(t.selectedTitle(), "stranger"); }},
    {"LeftArrowSelectsWhatTheOverriddenItemAtAnswers", "ItemAt",
     [](Shown& t) {
       t.sel->itemAt = [&t](int64_t index) { return index == 0 ? t.tiles[3] : nullptr; };
       t.key(Qt::Key_Left);
     },
     [](Shown& t) { EXPECT_EQ(t.selectedTitle(), "D"); }},
    {"IterationEndsAtTheOverriddenLastIndex", "LastIndex",
     [](Shown& t) { t.sel->lastIndex = 1; },
     [](Shown& t) {
       QStringList seen;
       for (const ItemRef& item : *t.sel) seen << item->Title();
       EXPECT_EQ(seen, QStringList({"A", "B"}));
     }},
    {"IterationReadsThroughTheOverriddenItemAt", "ItemAt",
     [](Shown& t) {
       t.stranger->Title(QStringLiteral("stranger"));
       t.sel->itemAt = [&t](int64_t) { return t.stranger; };
     },
     [](Shown& t) {
       QStringList seen;
       for (const ItemRef& item : *t.sel) seen << item->Title();
       EXPECT_EQ(seen, QStringList({"stranger", "stranger", "stranger", "stranger"}));
     }},
    {"AddAtPastTheEndAppendsThroughAdd", "Add",
     [](Shown& t) {
       t.sel->refuseAdd = true;
       t.sel->AddAt(4, t.stranger);
       t.sel->AddAt(99, t.stranger);
     },
     [](Shown& t) {
       EXPECT_EQ(t.sel->calls.Of("Add"), 2);
       EXPECT_EQ(t.sel->IndexOf(t.stranger), -1);
     }},
};

TEST_P(Overrides, TheSelectorsOwnPathReachesTheOverride) {
  const Route& route = GetParam();
  route.drive(*this);
  route.check(*this);
  EXPECT_GT(sel->calls.Of(route.op), 0) << route.op << " was not called";
}

INSTANTIATE_TEST_SUITE_P(Selector, Overrides, ::testing::ValuesIn(kRoutes), kestova::test::RouteName());

// The indexed accessors and removals guard with the list itself: a
// LastIndex that answers more than the list holds reads nothing past its end.
TEST_F(Shown, AnOverriddenLastIndexLetsNothingReadPastTheList) {
  sel->lastIndex = 10;
  EXPECT_EQ(sel->ItemAt(4), nullptr);
  sel->RemoveAt(4);
  EXPECT_EQ(sel->KestovaPanelSelector::LastIndex(), 3);
  sel->AddAt(9, stranger);
  EXPECT_EQ(sel->ItemAt(4), stranger);
}

}  // namespace overriding
