// The font picker's list operations may be overridden, and its own paths
// reach the overrides: the Value setter chooses a font through AddRecent and
// SelectItem. The subclass overrides all seven, so it compiles only while
// each is virtual; Item guards with the list itself.

#include "tests/controls/fontpicker/FontPickerSupport.h"

#include "tests/support/OverrideRoutes.h"

#include <optional>

namespace fontpickeroverride {

using ItemRef = KestovaFontPicker::ItemRef;

class Overriding : public fontpickertest::Probe {
 public:
  using Base = fontpickertest::Probe;
  kestova::test::OverrideCalls calls;
  std::optional<int> count;  // what Count answers, when set

  void AddFavorite(const ItemRef& item, bool save) override { return note("AddFavorite"), Base::AddFavorite(item, save); }
  void AddRecent(const ItemRef& item, bool save) override { return note("AddRecent"), Base::AddRecent(item, save); }
  int Count() const override { return note("Count"), count ? *count : Base::Count(); }
  ItemRef Item(int index) const override { return note("Item"), Base::Item(index); }
  void RemoveFavorite(const ItemRef& item, bool save) override {
    return note("RemoveFavorite"), Base::RemoveFavorite(item, save);
  }
  void RemoveRecent(const ItemRef& item, bool save) override {
    return note("RemoveRecent"), Base::RemoveRecent(item, save);
  }
  void SelectItem(const ItemRef& item) override { return note("SelectItem"), Base::SelectItem(item); }

 private:
  void note(const char* name) const { calls.Count(name); }
};

class FontPickerOverride : public fontpickertest::FontPickerTest {};

TEST_F(FontPickerOverride, ValueChoosesThroughAddRecentAndSelectItem) {
  auto* picker = Add<Overriding>(10, 20, 281, 360);
  Open();
  picker->calls.Forget();
  picker->Value(QStringLiteral("arial"));
  EXPECT_EQ(picker->Value(), QStringLiteral("Arial"));
  EXPECT_EQ(picker->calls.Of("AddRecent"), 1);
  EXPECT_EQ(picker->calls.Of("SelectItem"), 1);
}

TEST_F(FontPickerOverride, AnOverstatedCountReadsNothingPastTheList) {
  auto* picker = Add<Overriding>(10, 20, 281, 360);
  Open();
  const int fonts = picker->Count();
  picker->count = fonts + 10;
  EXPECT_EQ(picker->Item(fonts + 2), nullptr);
  EXPECT_TRUE(picker->Item(0));
}

}  // namespace fontpickeroverride
