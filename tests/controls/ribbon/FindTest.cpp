// Finding a tab, group or button by a part of its caption or by its Tag: the
// order of the walk, and the kinds never returned.

#include "RibbonTestSupport.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

namespace {

using namespace ribbontest;

// Builds a small ribbon for each test and checks which element a search by caption or by Tag gives
// back. Tests fill it through tabWith, which appends one tab with one group, so the order of calls
// and of the items in each list is the order the search walks. Several elements often match on
// purpose, and the expected result is then the one the walk reaches first. A search without a
// match is expected to give nil.
class RibbonFind : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ribbon = Add<KestovaRibbon>(0, 0, 400, 100);
  }
  // A tab holding one group with the items.
  TabRef tabWith(const QString& caption, const QString& groupCaption, std::initializer_list<ItemRef> items) {
    const TabRef tab = tabNamed(caption);
    const auto group = fw::New<KestovaRibbonGroup>(groupCaption);
    // Items keep the order of the list, which the tests on precedence rely on.
    for (const ItemRef& i : items) group->AddItem(i);
    tab->AddGroup(group);
    ribbon->AddTab(tab);
    return tab;
  }
  KestovaRibbon* ribbon = nullptr;
};

fw::Ref<KestovaRibbonButton> button(const char* caption) {
  return fw::New<KestovaRibbonButtonLarge>(QString::fromUtf8(caption));
}

TEST_F(RibbonFind, ByAPartOfTheCaptionIgnoringCase) {
  const auto paste = button("Paste Special");
  tabWith(QStringLiteral("Home"), QStringLiteral("Clipboard"), {button("Copy"), paste});
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("SPECIAL")), paste);
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("e spe")), paste);
  // "board" occurs only in the group's caption "Clipboard", so the match is the group itself,
  // compared by ID with the first child of the first tab.
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("board"))->ID, ribbon->Tab(0)->Child(0)->ID);
  EXPECT_TRUE(ribbon->FindByCaption(QStringLiteral("Paste Special!")).IsNil());  // the caption must hold it all
  EXPECT_TRUE(ribbon->FindByCaption(QStringLiteral("Cut")).IsNil());
}

TEST_F(RibbonFind, ATabBeforeItsButtonsAndAButtonBeforeTheNextTab) {
  const auto first = tabWith(QStringLiteral("Insert"), QStringLiteral("G"), {button("Insert row")});
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("insert")), first);
  const auto view = button("View source");
  tabWith(QStringLiteral("Other"), QStringLiteral("G"), {view});
  tabWith(QStringLiteral("View"), QStringLiteral("G"), {});
  // The button sits in the second tab and the tab captioned "View" is the third, so a search that
  // tried all tabs before any button would fail here.
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("view")), view);
}

TEST_F(RibbonFind, AColumnIsSearchedInPlace) {
  const auto column = fw::New<KestovaRibbonColumn>();
  const auto inColumn = button("Align left");
  column->AddItem(inColumn);
  tabWith(QStringLiteral("T"), QStringLiteral("G"), {column, button("Align right")});
  // "Align left" inside the column comes before "Align right" beside it; searching columns after
  // the group's direct items would give the latter.
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("align")), inColumn);
  EXPECT_EQ(ribbon->FindByCaption(QStringLiteral("align")), inColumn);  // the same again
}

TEST_F(RibbonFind, ByTagEqualityTextsIgnoringCase) {
  const auto column = fw::New<KestovaRibbonColumn>();
  column->Tag = fw::Variant(QStringLiteral("key"));
  const auto inColumn = button("a");
  inColumn->Tag = fw::Variant(QStringLiteral("KEY"));
  column->AddItem(inColumn);
  const auto disabled = button("b");
  disabled->Tag = fw::Variant(42);
  // Being disabled does not keep a button from being found.
  disabled->Enabled(false);
  tabWith(QStringLiteral("T"), QStringLiteral("G"), {column, disabled});
  EXPECT_EQ(ribbon->FindByTag(fw::Variant(QStringLiteral("key"))), inColumn);  // not the column
  EXPECT_EQ(ribbon->FindByTag(fw::Variant(42)), disabled);
  EXPECT_TRUE(ribbon->FindByTag(fw::Variant(43)).IsNil());
  // The tab now shares 42 with its button and wins, being reached first.
  ribbon->Tab(0)->Tag = fw::Variant(42);
  EXPECT_EQ(ribbon->FindByTag(fw::Variant(42)), ribbon->Tab(0));
}

TEST_F(RibbonFind, ColumnsSeparatorsAndHostedItemsAreNeverReturned) {
  const auto separator = fw::New<KestovaRibbonSeparator>();
  const auto hosted = fw::New<KestovaRibbonControl>();
  const auto container = fw::New<KestovaRibbonContainer>();
  const auto column = fw::New<KestovaRibbonColumn>();
  // All four share one Tag, so returning any of them would make the result non-nil. The vector's
  // element type brings the different reference types to ItemRef.
  for (const ItemRef& i : std::vector<ItemRef>{separator, hosted, container, column}) i->Tag = fw::Variant(1);
  column->HelpTag(QStringLiteral("Find me"));
  tabWith(QStringLiteral("T"), QStringLiteral("G"), {separator, hosted, container, column});
  EXPECT_TRUE(ribbon->FindByTag(fw::Variant(1)).IsNil());
  EXPECT_TRUE(ribbon->FindByCaption(QStringLiteral("Find me")).IsNil());
}

TEST_F(RibbonFind, AnEmptyRibbonFindsNothing) {
  EXPECT_TRUE(ribbon->FindByCaption(QString()).IsNil());
  EXPECT_TRUE(ribbon->FindByTag(fw::Variant()).IsNil());
}

}  // namespace
