// The status bar's item and style operations may be overridden, and the bar
// lays its cells out through its own LastIndex and Item: what they answer is
// what the bar shows, and a count that overstates the list reads nothing
// past it. The subclass overrides all eight, so it compiles only while each
// is virtual.

#include "StatusBarFixture.h"

#include "framework/core/Exceptions.h"

#include <optional>

namespace statusbaroverride {

class Overriding : public StatusBarProbe {
 public:
  using Base = StatusBarProbe;
  std::optional<int64_t> last;  // what LastIndex answers, when set
  ItemRef standIn;              // what Item answers for index 1, when set

  int64_t StyleCount() const override { return Base::StyleCount(); }
  QString StyleName(int64_t index) const override { return Base::StyleName(index); }
  void AddItem(ItemRef item) override { Base::AddItem(std::move(item)); }
  void InsertItem(int64_t index, ItemRef item) override { Base::InsertItem(index, std::move(item)); }
  ItemRef Item(int64_t index) const override { return index == 1 && standIn ? standIn : Base::Item(index); }
  int64_t LastIndex() const override { return last ? *last : Base::LastIndex(); }
  void RemoveAll() override { Base::RemoveAll(); }
  void RemoveItem(int64_t index) override { Base::RemoveItem(index); }
};

Item named(const char* text) {
  auto item = fw::New<KestovaStatusBarItem>();
  item->Text(QString::fromLatin1(text));
  return item;
}

class StatusBarOverride : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar = Add<Overriding>(0, 0, 400, 24);
    bar->AddItem(named("A"));
    bar->AddItem(named("B"));
    Open();
  }
  QStringList shown() const {
    QStringList out;
    for (const auto& c : bar->layout().cells) out << c.item->Text();
    return out;
  }
  Overriding* bar = nullptr;
};

TEST_F(StatusBarOverride, TheCellsAreWhatLastIndexAndItemAnswer) {
  bar->standIn = named("stand-in");
  bar->Width(401);  // a new layout
  EXPECT_EQ(shown(), QStringList({"A", "stand-in"}));
}

TEST_F(StatusBarOverride, AnOverstatedLastIndexReadsNothingPastTheList) {
  bar->last = 5;
  bar->Width(401);
  EXPECT_EQ(shown(), QStringList({"A", "B"}));
  EXPECT_FALSE(Render(bar, 1).isNull());
  EXPECT_EQ(bar->Item(3), nullptr);
  bar->RemoveItem(4);
  EXPECT_THROW(bar->InsertItem(4, named("C")), fw::OutOfBoundsException);
  bar->last.reset();
  EXPECT_EQ(bar->LastIndex(), 1);
}

}  // namespace statusbaroverride
