// The tab bar's model: opening with InitialValue, the tab list, the
// selection, scrolling and iteration; the tab and the style record.

#include "TabBarTestSupport.h"

#include "framework/core/Exceptions.h"

#include <QStringList>

#include <limits>

using namespace testing;

namespace {

// A range-for over the bar moves the bar's own cursor, so after a loop that was left early this
// gives only the tabs that loop had not reached.
QStringList Texts(KestovaTabBar& bar) {
  QStringList texts;
  for (const auto& tab : bar) texts << tab->Text();
  return texts;
}

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits or underscores.
struct InitialCase {
  const char* name;
  QString text;
  QStringList tabs;
};

class InitialValueTest : public TabBarTest, public WithParamInterface<InitialCase> {};

}  // namespace

TEST_P(InitialValueTest, GivesOneTrimmedTabPerLine) {
  MakeBar();
  // The text is set before opening, and the tabs are read only once the bar has opened and
  // settled.
  bar->InitialValue(GetParam().text);
  OpenAndSettle();
  EXPECT_EQ(Texts(*bar), GetParam().tabs);
  for (const auto& tab : *bar) {
    EXPECT_FALSE(tab->Icon());
    EXPECT_FALSE(tab->HasCloseButton());
  }
}

// CR, LF and CRLF each end one line, so the two CRLF in a row leave one empty tab between One and
// Three. A trailing line end opens a further, empty tab, while an empty text gives no tab at all
// rather than one empty one.
INSTANTIATE_TEST_SUITE_P(
    Lines, InitialValueTest,
    Values(InitialCase{"LF", "One\nTwo", {"One", "Two"}},
           InitialCase{"CRLFEmptyMiddleSpacedThird", "One\r\n\r\n  Three \t", {"One", "", "Three"}},
           InitialCase{"CR", "One\rTwo", {"One", "Two"}},
           InitialCase{"TrailingLineEnd", "One\n", {"One", ""}},
           InitialCase{"Empty", "", {}}),
    [](const TestParamInfo<InitialCase>& info) { return std::string(info.param.name); });

// ---- Selection --------------------------------------------------------------

class SelectionTest : public TabBarTest {
 protected:
  // The handler is attached after the three tabs are in, so whatever Add might raise is not
  // counted. The tests reset the counter again after their own first selection, to count only the
  // step they check.
  void SetUp() override {
    TabBarTest::SetUp();
    MakeBar();
    for (const char* t : {"A", "B", "C"}) bar->Add(Tab(t));
    bar->SelectionChanged = [this] { ++changes; };
  }
  int changes = 0;
};

TEST_F(SelectionTest, AnIndexOutOfRangeSelectsNothing) {
  bar->SelectedIndex(1);
  changes = 0;
  // With three tabs the index 5 is not clamped to 2 and not ignored: it drops the selection of B,
  // and that loss counts as one change.
  bar->SelectedIndex(5);
  EXPECT_EQ(bar->SelectedIndex(), -1);
  EXPECT_FALSE(bar->SelectedItem());
  EXPECT_EQ(changes, 1);
}

// The selection belongs to the tab, not to the position: Z pushes B from 1 to 2, the index
// follows, and as the tab is the same nothing is raised.
TEST_F(SelectionTest, InsertingBeforeKeepsTheSelectedTab) {
  bar->SelectedIndex(1);
  const auto selected = bar->SelectedItem();
  changes = 0;
  bar->AddAt(0, Tab("Z"));
  EXPECT_EQ(bar->SelectedItem(), selected);
  EXPECT_EQ(bar->SelectedIndex(), 2);
  EXPECT_EQ(changes, 0);
}

// The two ways to remove the selected tab differ on purpose in this test: by index the selection
// goes without an event, by tab it goes with exactly one. Code that relies on SelectionChanged
// sees only the second.
TEST_F(SelectionTest, RemoveAtClearsSilentlyRemoveRaisesOnce) {
  bar->SelectedIndex(1);
  changes = 0;
  bar->RemoveAt(1);
  EXPECT_EQ(bar->SelectedIndex(), -1);
  EXPECT_EQ(changes, 0);

  bar->SelectedIndex(0);
  const auto tab = bar->SelectedItem();
  changes = 0;
  bar->Remove(tab);
  EXPECT_EQ(bar->SelectedIndex(), -1);
  EXPECT_EQ(changes, 1);
  // The test's own reference keeps the tab alive after removal, so its link to the bar can still
  // be read and must be empty.
  EXPECT_EQ(tab->parent_.data(), nullptr);
}

TEST_F(SelectionTest, RemoveAllRaisesNothing) {
  bar->SelectedIndex(2);
  changes = 0;
  bar->RemoveAll();
  EXPECT_EQ(bar->LastIndex(), -1);
  EXPECT_FALSE(bar->SelectedItem());
  EXPECT_EQ(changes, 0);
}

// Both setters compare with the current selection first, so neither choosing B as a tab nor
// choosing it by its index counts as a change.
TEST_F(SelectionTest, TheSameTabAgainRaisesNothing) {
  bar->SelectedIndex(1);
  changes = 0;
  bar->SelectedItem(bar->ItemAt(1));
  bar->SelectedIndex(1);
  EXPECT_EQ(changes, 0);
}

// Mended: the tab of another bar keeps its link to that bar.
TEST_F(SelectionTest, RemovingATabOfAnotherBarFailsAndKeepsItsLink) {
  auto* other = Add<TabBarProbe>(10, 100, 200, 30);
  auto tab = Tab("X");
  other->Add(tab);
  // The refused call must leave both bars as they were: X still links to the other bar, and this
  // one still ends at index 2.
  EXPECT_THROW(bar->Remove(tab), fw::OutOfBoundsException);
  EXPECT_EQ(tab->parent_.data(), other);
  EXPECT_EQ(bar->LastIndex(), 2);
  bar->Remove(nullptr);  // ignored
}

// An index below 0 inserts at the front and one past the end appends, so -3 and 99 give the first
// and the last place. A null tab adds no entry, even at a valid index.
TEST_F(SelectionTest, AddAtTakesIndicesOutsideTheListAndIgnoresNil) {
  bar->AddAt(-3, Tab("Front"));
  bar->AddAt(99, Tab("Back"));
  bar->AddAt(1, nullptr);
  EXPECT_EQ(Texts(*bar), QStringList({"Front", "A", "B", "C", "Back"}));
}

TEST_F(TabBarTest, ADesignIndexSelectsATabAddedInOpeningOnce) {
  MakeBar();
  // An index set while the list is empty is remembered, not rejected. It is applied after the
  // Opening handler has added the tabs, and raises one event for C.
  bar->SelectedIndex(2);  // design time: no tabs yet
  int changes = 0;
  bar->SelectionChanged = [&] { ++changes; };
  bar->Opening = [&] {
    for (const char* t : {"A", "B", "C"}) bar->Add(Tab(t));
  };
  OpenAndSettle();
  EXPECT_EQ(bar->SelectedIndex(), 2);
  EXPECT_EQ(changes, 1);
}

// Kept as designed: without a design index, opening clears a selection the
// owner made in its Opening handler.
TEST_F(TabBarTest, ASelectionMadeInOpeningIsClearedWithoutADesignIndex) {
  MakeBar();
  int changes = 0;
  bar->SelectionChanged = [&] { ++changes; };
  bar->Opening = [&] {
    bar->Add(Tab("A"));
    bar->SelectedItem(bar->ItemAt(0));
  };
  OpenAndSettle();
  EXPECT_EQ(bar->SelectedIndex(), -1);
  // One change comes from the handler's own selection of A, the second from opening, which then
  // clears it.
  EXPECT_EQ(changes, 2);
}

TEST_F(TabBarTest, LoopsShareTheOneCursor) {
  MakeBar();
  for (const char* t : {"A", "B", "C"}) bar->Add(Tab(t));
  for (const auto& tab : *bar)
    if (tab->Text() == "A") break;
  // The loop above stopped at A with the cursor already past it, so this one starts at B. Running
  // to the end rewinds the cursor, which is why the next call gives all three again.
  EXPECT_EQ(Texts(*bar), QStringList({"B", "C"}));
  EXPECT_EQ(Texts(*bar), QStringList({"A", "B", "C"}));
}

// ---- Scrolling ----------------------------------------------------------------

TEST_F(TabBarTest, TheScrollOffsetIsIgnoredBeforeTheFirstPaint) {
  MakeBar(400);
  AddStrip(5, 1000);
  // Before a paint there is no laid out strip to clamp against, so the value is dropped rather
  // than kept for later. For the same reason no tab has bounds that a point could hit.
  bar->scrollOffset(-250);
  EXPECT_EQ(bar->scrollOffset(), 0);
  EXPECT_FALSE(bar->itemFromPoint(fw::Point(20, 10)));
}

TEST_F(TabBarTest, TheScrollOffsetIsClampedToTheStrip) {
  MakeBar(400);
  AddStrip(5, 1000);
  OpenAndSettle();
  ASSERT_EQ(bar->totalWidth(), 1000);
  ASSERT_EQ(bar->drawingArea()->Width, 400);
  // The offset runs from 0 down to area less strip, 400 - 1000 = -600. The two limits of int64_t
  // check the clamp itself: the smallest value has no positive counterpart, so code that negated
  // it first would overflow.
  const std::pair<int64_t, int64_t> cases[] = {{50, 0}, {-250, -250}, {-900, -600},
                                                {std::numeric_limits<int64_t>::min(), -600},
                                                {std::numeric_limits<int64_t>::max(), 0}};
  for (const auto& [given, stored] : cases) {
    bar->scrollOffset(given);
    EXPECT_EQ(bar->scrollOffset(), stored) << given;
  }
}

TEST_F(TabBarTest, AStripThatFitsNeverScrolls) {
  MakeBar(400);
  AddStrip(3, 300);
  OpenAndSettle();
  // The strip of 300 is narrower than the area of 400, so 0 is the only offset allowed.
  bar->scrollOffset(-100);
  EXPECT_EQ(bar->scrollOffset(), 0);
}

TEST_F(TabBarTest, ScrollToAlignsATabWiderThanTheAreaByItsRightEdge) {
  MakeBar(400);
  bar->Add(FixedTab(100));
  bar->Add(FixedTab(600));
  OpenAndSettle();
  bar->ScrollTo(bar->ItemAt(1));
  // The second tab starts 10 points inside the first and spans 90 to 690. Its right edge is
  // brought to 400, an offset of -290, which leaves its left edge out of view at -200.
  EXPECT_EQ(bar->scrollOffset(), 400 - 690);
  bar->ScrollTo(bar->ItemAt(0));
  EXPECT_EQ(bar->scrollOffset(), 0);
}

TEST_F(TabBarTest, ScrollToOfATabNotLaidOutWaitsForThePaint) {
  MakeBar(400);
  AddStrip(5, 1000);
  bar->ScrollTo(bar->ItemAt(4));
  // The tab has no bounds yet, so it is held as a pending target. The first paint scrolls to it,
  // -600 for the last tab of the strip, and empties the field so that later paints do not scroll
  // again.
  EXPECT_EQ(bar->scrollToWhenBounded_, bar->ItemAt(4));
  EXPECT_EQ(bar->scrollOffset(), 0);
  OpenAndSettle();
  EXPECT_EQ(bar->scrollOffset(), -600);
  EXPECT_FALSE(bar->scrollToWhenBounded_);
}

// ---- The tab ------------------------------------------------------------------

TEST_F(TabBarTest, ATabRepaintsOnlyTheBarItIsIn) {
  MakeBar();
  auto tab = Tab("A");
  bar->Add(tab);
  OpenAndSettle();
  const int before = bar->paints;
  // Tag and Tooltip do not show in the bar's picture, so setting them must cost no paint, unlike
  // the caption below.
  tab->Tag = fw::Variant(1);
  tab->Tooltip = "tip";
  Settle();
  EXPECT_EQ(bar->paints, before);
  tab->Text("B");
  Settle();
  EXPECT_GT(bar->paints, before);
  bar->Remove(tab);
  Settle();
  // The count is taken after the removal has settled, as removing the tab may itself repaint the
  // bar.
  const int after = bar->paints;
  tab->Text("C");
  Settle();
  EXPECT_EQ(bar->paints, after);
}

TEST(TabBarItem, OutlivesItsBar) {
  auto tab = Tab("A");
  {
    // The bar dies at the end of this block while the test still holds the tab. Its link must be
    // cleared by then, or the change of text below would reach a bar that is gone.
    KestovaTabBar bar;
    bar.Add(tab);
  }
  EXPECT_EQ(tab->parent_.data(), nullptr);
  tab->Text("B");
  EXPECT_EQ(tab->Text(), "B");
}

// ---- The style record ------------------------------------------------------------

namespace {
// The list is kept by hand: a colour added to the record must be added here too, and the 27 in the
// test below raised, or the tests that walk the list will pass without looking at it.
std::vector<KestovaTabBarStyle::Group> Colours(const KestovaTabBarStyle& s) {
  return {s.BackgroundColor, s.BorderColor, s.DropIndicatorColor, s.ItemBackgroundColor,
          s.ItemBackgroundColorHover, s.ItemBackgroundColorSelected, s.ItemBorderColor,
          s.ItemBorderColorHover, s.ItemBorderColorSelected, s.ItemCloseButtonBackgroundColor,
          s.ItemCloseButtonBackgroundColorHover, s.ItemCloseButtonBackgroundColorSelected,
          s.ItemCloseButtonForegroundColor, s.ItemCloseButtonForegroundColorHover,
          s.ItemCloseButtonForegroundColorSelected, s.ItemForegroundColor, s.ItemForegroundColorHover,
          s.ItemForegroundColorSelected, s.OverflowBackgroundColor, s.OverflowBackgroundColorHover,
          s.OverflowBackgroundColorPressed, s.OverflowBorderColor, s.OverflowBorderColorHover,
          s.OverflowBorderColorPressed, s.OverflowForegroundColor, s.OverflowForegroundColorHover,
          s.OverflowForegroundColorPressed};
}
}  // namespace

TEST(TabBarStyle, ANewStyleHasNoColours) {
  KestovaTabBarStyle s;
  const auto colours = Colours(s);
  EXPECT_EQ(colours.size(), 27u);
  for (const auto& c : colours) EXPECT_FALSE(c);
  EXPECT_EQ(s.BorderWidth, 1.0);
  EXPECT_EQ(s.BorderRadius, 0);
  // The overflow values start at -1 because 0 is a setting of its own: an OverflowBorderWidth of 0
  // takes the outline away, while -1 leaves the look's usual one.
  EXPECT_EQ(s.OverflowBorderRadius, -1);
  EXPECT_EQ(s.OverflowBorderWidth, -1);
  EXPECT_EQ(s.TextFont, "System");
  EXPECT_EQ(s.TextSize, 0);
  EXPECT_FALSE(s.TextBold || s.TextItalic || s.TextUnderline || s.IsSystemAdaptive);
}

TEST(TabBarStyle, ForSystemFillsEveryColour) {
  auto s = KestovaTabBarStyle::ForSystem();
  EXPECT_TRUE(s->IsSystemAdaptive);
  EXPECT_EQ(s->BorderWidth, 0);
  EXPECT_EQ(s->BorderRadius, 0);
  EXPECT_EQ(s->OverflowBorderWidth, -1);
  for (const auto& c : Colours(*s)) EXPECT_TRUE(c);
  EXPECT_EQ(s->ItemCloseButtonBackgroundColor->Value().Alpha(), 255);
  EXPECT_EQ(s->BackgroundColor->Value(), fw::Color::RGB(128, 128, 128));
}

TEST(TabBarStyle, ACloneIsAnIndependentCopy) {
  auto s = KestovaTabBarStyle::ForSystem();
  s->TextFont = "Serif";
  s->OverflowBorderRadius = 7;
  auto c = s->Clone();
  EXPECT_TRUE(c->IsSystemAdaptive);
  EXPECT_EQ(c->TextFont, "Serif");
  EXPECT_EQ(c->OverflowBorderRadius, 7);
}

TEST(TabBarStyle, ReplacingAColourOfACloneLeavesTheSource) {
  auto s = KestovaTabBarStyle::ForSystem();
  auto c = s->Clone();
  const auto before = s->BackgroundColor;
  // The clone gets another group in place of the one it had. The source must still hold its old
  // one, so the two records may share groups but not the fields that refer to them.
  c->BackgroundColor = Group(fw::Color::RGB(1, 2, 3));
  EXPECT_EQ(s->BackgroundColor, before);
  c->loadSystemValues();
  EXPECT_EQ(c->BackgroundColor->Value(), fw::Color::RGB(128, 128, 128));
}

TEST_F(TabBarTest, AnAdaptiveStyleIsReloadedAtEachPaintButKeepsItsText) {
  MakeBar();
  bar->Add(Tab("A"));
  OpenAndSettle();
  auto s = KestovaTabBarStyle::ForSystem();
  // The bar works on this very record, not on a copy, so the colour set next is overwritten by the
  // paint and can be read back here as the system's. Only the colours are reloaded, hence the size
  // of 20 stays.
  bar->Style(s);
  s->BackgroundColor = Group(fw::Color::RGB(1, 2, 3));
  s->TextSize = 20;
  Render(bar, 1);
  EXPECT_EQ(s->BackgroundColor->Value(), fw::Color::RGB(128, 128, 128));
  EXPECT_EQ(s->TextSize, 20);
}

// A bar has no place of its own for a style while it has no renderer: the setter does not fail,
// but the getter still gives nil afterwards.
TEST(TabBarStyleOnBar, AStyleWithoutRendererReadsNil) {
  KestovaTabBar bar;
  EXPECT_FALSE(bar.Style());
  bar.Style(fw::New<KestovaTabBarStyle>());
  EXPECT_FALSE(bar.Style());
}
