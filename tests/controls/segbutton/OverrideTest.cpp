// The segmented button's segment operations may be overridden: the subclass
// overrides all seven, so it compiles only while each is virtual. The
// layout, the paint, the keys and the indexed operations read the list
// itself, so a count that overstates it reads nothing past its end.

#include "controls/segbutton/KestovaSegButton.h"
#include "controls/segbutton/KestovaSegButtonItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <optional>

namespace segbuttonoverride {

using SegmentRef = fw::Ref<KestovaSegButtonItem>;

class Overriding : public KestovaSegButton {
 public:
  using Base = KestovaSegButton;
  kestova::test::OverrideCalls calls;
  std::optional<int64_t> count;  // what ItemCount answers, when set

  void AddItem(const SegmentRef& segment) override { return note("AddItem"), Base::AddItem(segment); }
  void AddItem(const QString& text) override { return note("AddItem text"), Base::AddItem(text); }
  void InsertItem(int64_t index, const SegmentRef& segment) override {
    return note("InsertItem"), Base::InsertItem(index, segment);
  }
  SegmentRef Item(int64_t index) const override { return note("Item"), Base::Item(index); }
  int64_t ItemCount() const override { return note("ItemCount"), count ? *count : Base::ItemCount(); }
  void RemoveAll() override { return note("RemoveAll"), Base::RemoveAll(); }
  void RemoveItem(int64_t index) override { return note("RemoveItem"), Base::RemoveItem(index); }

 private:
  void note(const char* name) const { calls.Count(name); }
};

class SegButtonOverride : public kestova::test::ControlTest {};

TEST_F(SegButtonOverride, AnOverstatedItemCountReadsNothingPastTheList) {
  auto* seg = Add<Overriding>(10, 10, 240, 30);
  for (const char* text : {"One", "Two", "Three"}) seg->AddItem(QString::fromLatin1(text));
  Open();
  seg->count = 10;
  EXPECT_EQ(seg->Item(5), nullptr);
  seg->RemoveItem(5);
  seg->InsertItem(9, fw::New<KestovaSegButtonItem>(QStringLiteral("Four"), nullptr, fw::Variant()));
  EXPECT_FALSE(Render(seg, 1).isNull());
  seg->AllowFocus(true);
  seg->SetFocus();
  realinput::Key(seg, Qt::Key_Right);
  realinput::Key(seg, Qt::Key_Left);
  seg->count.reset();
  ASSERT_EQ(seg->ItemCount(), 4);
  EXPECT_EQ(seg->Item(3)->Text(), QStringLiteral("Four"));
  EXPECT_EQ(seg->calls.Of("AddItem text"), 3);
}

}  // namespace segbuttonoverride
