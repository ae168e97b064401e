// The ribbon's tab operations and the tab's, group's and column's own
// operations may be overridden. The ribbon walks its tree through each
// container's Count and Child, so a container that answers for itself is
// what the ribbon finds and draws; a count that overstates the children
// reads nothing past them. The subclasses override every such operation, so
// they compile only while each is virtual.

#include "RibbonTestSupport.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <optional>

namespace ribbonoverride {

using TabRef = KestovaRibbon::TabRef;
using ItemRef = KestovaRibbon::ItemRef;
using GroupRef = fw::Ref<KestovaRibbonGroup>;

class OverridingRibbon : public KestovaRibbon {
 public:
  using Base = KestovaRibbon;
  std::optional<int64_t> count;  // what Count and LastTabIndex count, when set

  void AddTab(const TabRef& tab) override { Base::AddTab(tab); }
  TabRef Child(int64_t index) const override { return Base::Child(index); }
  int64_t Count() const override { return count ? *count : Base::Count(); }
  ItemRef FindByCaption(const QString& caption) const override { return Base::FindByCaption(caption); }
  ItemRef FindByTag(const fw::Variant& value) const override { return Base::FindByTag(value); }
  int64_t LastTabIndex() const override { return count ? *count - 1 : Base::LastTabIndex(); }
  void Remove(const TabRef& tab) override { Base::Remove(tab); }
  void Remove(int64_t index) override { Base::Remove(index); }
  void RemoveAll() override { Base::RemoveAll(); }
  TabRef Tab(int64_t index) const override { return Base::Tab(index); }
};

// A tab that answers one more group than it holds: `extra`, or none.
class OverridingTab : public KestovaRibbonTab {
 public:
  using Base = KestovaRibbonTab;
  using Base::Base;
  GroupRef extra;

  void AddGroup(const GroupRef& group) override { Base::AddGroup(group); }
  int64_t Count() const override { return Base::Count() + 1; }
  GroupRef Child(int64_t index) const override { return index == Base::Count() ? extra : Base::Child(index); }
};

class OverridingGroup : public KestovaRibbonGroup {
 public:
  using KestovaRibbonGroup::KestovaRibbonGroup;
  int adds = 0;
  void AddItem(const ItemRef& item) override { return ++adds, KestovaRibbonGroup::AddItem(item); }
};

class OverridingColumn : public KestovaRibbonColumn {
 public:
  int adds = 0;
  void AddItem(const ItemRef& item) override { return ++adds, KestovaRibbonColumn::AddItem(item); }
};

class RibbonOverride : public kestova::test::ControlTest {
 protected:
  // A ribbon with the tab "Home" of one group, "Clipboard", holding "Copy".
  void SetUp() override {
    ControlTest::SetUp();
    ribbon = Add<OverridingRibbon>(0, 0, 400, 100);
    auto group = fw::New<OverridingGroup>(QStringLiteral("Clipboard"));
    group->AddItem(fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Copy")));
    EXPECT_EQ(group->adds, 1);
    home->AddGroup(group);
    ribbon->AddTab(home);
    ribbon->SelectedTab(home);
    Open();
  }
  OverridingRibbon* ribbon = nullptr;
  fw::Ref<OverridingTab> home = fw::New<OverridingTab>(QStringLiteral("Home"));
};

TEST_F(RibbonOverride, TheRibbonFindsAndDrawsWhatTheTabAnswers) {
  home->extra = fw::New<KestovaRibbonGroup>(QStringLiteral("Extra"));
  const auto paste = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Paste"));
  home->extra->AddItem(paste);
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("extra")), ItemRef(home->extra));
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("paste")), ItemRef(paste));
  EXPECT_FALSE(Render(ribbon, 1).isNull());
}

// The tab's extra child is none, and the ribbon's counts say ten tabs.
TEST_F(RibbonOverride, OverstatedCountsReadNothingPastTheLists) {
  ribbon->count = 10;
  EXPECT_EQ(ribbon->Tab(5), nullptr);
  EXPECT_EQ(ribbon->Child(5), nullptr);
  ribbon->Remove(int64_t(5));
  EXPECT_TRUE(ribbon->FindByCaption(QStringLiteral("nothing")).IsNil());
  EXPECT_FALSE(Render(ribbon, 1).isNull());
  ribbon->count.reset();
  EXPECT_EQ(ribbon->Count(), 1);
  EXPECT_EQ(home->KestovaRibbonTab::Child(1), nullptr);
  auto column = fw::New<OverridingColumn>();
  column->AddItem(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Cut")));
  EXPECT_EQ(column->adds, 1);
}

}  // namespace ribbonoverride
