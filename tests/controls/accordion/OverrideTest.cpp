// The accordion's item operations and its Refresh may be overridden. Every
// repaint request, a setter's included, goes through the accordion's own
// Refresh, which drops it while an animation runs; the animation's steps
// repaint through the framework's Refresh and still show. The subclass
// overrides every overridable operation, so it compiles only while each is
// virtual.

#include "tests/controls/accordion/AccordionTestSupport.h"
#include "tests/support/OverrideRoutes.h"

#include <QCoreApplication>

#include <optional>

namespace accordionoverride {

using namespace accordiontest;

class Overriding : public Probe {
 public:
  kestova::test::OverrideCalls calls;
  int paints = 0;
  int wholePaints = 0;  // paints of the whole control, not only what a move exposed
  std::optional<int64_t> count;  // what ItemCount answers, when set

  void AddItem(const ItemRef& item) override { calls.Count("AddItem"), Probe::AddItem(item); }
  void CollapseAll() override { calls.Count("CollapseAll"), Probe::CollapseAll(); }
  void ExpandAll() override { calls.Count("ExpandAll"), Probe::ExpandAll(); }
  void InsertItem(int64_t index, const ItemRef& item) override {
    calls.Count("InsertItem"), Probe::InsertItem(index, item);
  }
  ItemRef Item(int64_t index) const override { return calls.Count("Item"), Probe::Item(index); }
  int64_t ItemCount() const override { return calls.Count("ItemCount"), count ? *count : Probe::ItemCount(); }
  void RemoveAll() override { calls.Count("RemoveAll"), Probe::RemoveAll(); }
  void RemoveItem(int64_t index) override { calls.Count("RemoveItem"), Probe::RemoveItem(index); }
  using Probe::Refresh;
  void Refresh(bool immediately) override { calls.Count("Refresh"), Probe::Refresh(immediately); }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    if (areas.size() == 1 && areas[0] == fw::Rect(0, 0, Width(), Height())) ++wholePaints;
    Probe::onPaint(g, areas);
  }
};

class RefreshTest : public AccordionTest {
 protected:
  // Two animated items, shown, every animation of adding them over.
  void SetUp() override {
    AccordionTest::SetUp();
    acc = over = Add<Overriding>(10, 10, 200, 300);
    acc->Animated(true);
    for (const char* caption : {"A", "B"}) acc->AddItem(NewItem(QString::fromLatin1(caption)));
    Open();
    Advance(400);
    ASSERT_FALSE(acc->IsAnimating());
  }
  // A text colour the accordion has not had: one repaint request.
  void newLook() {
    const fw::Color c = fw::Color::RGB(++shade, 0, 0);
    acc->UseCustomColors(true);
    acc->TextColor(c);
  }
  // The paints the posted events bring, the clock standing still.
  int paintsNow() {
    const int before = over->paints;
    QCoreApplication::processEvents();
    return over->paints - before;
  }

  Overriding* over = nullptr;
  int shade = 0;
};

TEST_F(RefreshTest, ASettersRepaintGoesThroughTheAccordionsRefresh) {
  over->calls.Forget();
  newLook();
  EXPECT_GT(over->calls.Of("Refresh"), 0);
  EXPECT_EQ(paintsNow(), 1);
}

TEST_F(RefreshTest, RequestsAreDroppedWhileAnAnimationRunsAndItsStepsStillRepaint) {
  acc->Item(0)->Expanded(true);
  ASSERT_TRUE(acc->IsAnimating());
  paintsNow();
  over->calls.Forget();
  newLook();
  EXPECT_GT(over->calls.Of("Refresh"), 0);
  EXPECT_EQ(paintsNow(), 0);
  // Each step repaints the whole accordion, its headers in their new places.
  const int before = over->wholePaints;
  Advance(20);
  EXPECT_GT(over->wholePaints, before);
  Advance(400);
  ASSERT_FALSE(acc->IsAnimating());
  paintsNow();
  newLook();
  EXPECT_EQ(paintsNow(), 1);  // passed on again once it has ended
}

// Without animation an expand repaints through the framework's Refresh, so
// an animation of another item does not drop it.
TEST_F(RefreshTest, AnUnanimatedExpandRepaintsDuringAnotherItemsAnimation) {
  acc->Item(0)->Expanded(true);
  ASSERT_TRUE(acc->IsAnimating());
  acc->Animated(false);
  paintsNow();
  acc->Item(1)->Expanded(true);
  EXPECT_EQ(paintsNow(), 1);
}

// A count that overstates the list lets nothing read or write past it;
// AddItem appends through InsertItem at that count.
TEST_F(RefreshTest, AnOverstatedItemCountReadsNothingPastTheList) {
  over->calls.Forget();
  over->count = 10;
  EXPECT_EQ(acc->Item(5), nullptr);
  acc->RemoveItem(5);
  acc->InsertItem(9, NewItem(QStringLiteral("C")));
  acc->AddItem(NewItem(QStringLiteral("D")));
  over->count.reset();
  ASSERT_EQ(acc->ItemCount(), 4);
  EXPECT_EQ(acc->Item(2)->Caption(), QStringLiteral("C"));
  EXPECT_EQ(acc->Item(3)->Caption(), QStringLiteral("D"));
  EXPECT_EQ(over->calls.Of("InsertItem"), 2);
}

}  // namespace accordionoverride
