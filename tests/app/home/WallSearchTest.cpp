// The product wall of the main window: one card per product, search by name
// and the New / Updated filters, always over all 95 cards.

#include "HomeTestSupport.h"

#include "app/home/HomeSearch.h"
#include "controls/containers/KestovaWall.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"

#include <QMouseEvent>
#include <QStringList>

using hometest::HomeFixture;

namespace {

// Gives the names in the order of the window's own card list, whereas wallVisibleNames asks the
// wall's items. Tests that compare both catch a list and a wall that have drifted apart. Each
// pointer is used without a null check, so the cards must still be alive when this is called.
QStringList visibleNames(const windowMain& w) {
  QStringList names;
  for (const QPointer<HomeCard>& card : w.visibleCards()) names << card->ProductName();
  return names;
}

// Walks every item of the wall, hidden ones included, and keeps the cards that say they are
// visible. The cast drops any item that is not a HomeCard, so such an item would shorten the
// result rather than crash the test.
QStringList wallVisibleNames(const windowMain& w) {
  QStringList names;
  for (int64_t i = 0; i < w.wallProducts()->ItemCount(); ++i) {
    auto* card = dynamic_cast<HomeCard*>(w.wallProducts()->Item(i));
    if (card && card->Visible()) names << card->ProductName();
  }
  return names;
}

// The products the shipped database marks as new or updated for release 73.
const QStringList kNew{"HTMLtoPDF", "Kanban",      "OrgChart", "PDFViewer", "ProDiffViewer", "Timeline",
                       "TOTPField", "TOTPProvider", "Updater",  "UUID",      "VuvOzodorav"};
// Both lists must follow the wall's order, since comparing two QStringLists also compares
// positions. That order ignores case: "Timeline" stands before "TOTPField" and "Updater" before
// "UUID". No product is in both lists, which the combined search and filter tests rely on.
const QStringList kUpdated{"Animator",  "Button",   "Calendar",     "Chart",  "DateTimePicker", "Editor",
                           "FontAwesome", "Grid",   "Listbox",      "MapViewer", "PDF",          "PropertyList",
                           "Ribbon",    "StatusBar", "TabBar",      "TreeView"};

}  // namespace

TEST_F(HomeFixture, OpeningPutsOneCardPerProductOnTheWallInNameOrder) {
  windowMain* w = openMain();
  ASSERT_EQ(w->wallProducts()->ItemCount(), 95);
  const QStringList names = visibleNames(*w);
  // Asserted rather than expected, because first() and last() below must not be called on an empty
  // list.
  ASSERT_EQ(names.size(), 95);
  EXPECT_EQ(names.first(), "Accordion");
  EXPECT_EQ(names.last(), "WindowNotifier");
  EXPECT_EQ(wallVisibleNames(*w), names);
  // The search panel rendered its three icons while it opened.
  HomeSearch* panel = w->searchPanel();
  EXPECT_TRUE(panel->IsInitialized());
  // Ends the test if an icon is missing, as the width checks dereference these pointers.
  ASSERT_TRUE(panel->IconSearch() && panel->IconFilter() && panel->IconDropdown());
  EXPECT_EQ(panel->IconSearch()->Width(), 24);
  EXPECT_EQ(panel->IconDropdown()->Width(), 14);
}

// One search and the names that must stay visible, in wall order. An empty list means that the
// search hides every card.
struct SearchCase {
  const char* text;
  QStringList expected;
};

class SearchTable : public HomeFixture, public testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTable, TheSearchTextShowsTheCardsWhoseNamesHoldItIgnoringCase) {
  windowMain* w = openMain();
  w->searchPanel()->SearchText(QString::fromUtf8(GetParam().text));  // raises FilterChanged
  // No events are processed between setting the text and reading the names, so the search has to
  // take effect within the setter call.
  EXPECT_EQ(visibleNames(*w), GetParam().expected);
  EXPECT_EQ(wallVisibleNames(*w), GetParam().expected);
  EXPECT_EQ(w->wallProducts()->ItemCount(), 95) << "hidden cards stay on the wall";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SearchTable,
    testing::Values(SearchCase{"picker", {"ColorPicker", "DateTimePicker", "FontPicker"}},
                    SearchCase{"PICKER", {"ColorPicker", "DateTimePicker", "FontPicker"}},
                    SearchCase{"PiCkEr", {"ColorPicker", "DateTimePicker", "FontPicker"}},
                    SearchCase{" picker", {}},          // used as typed: no trimming
                    SearchCase{"zzz", {}},
                    SearchCase{"totp", {"TOTPField", "TOTPProvider"}}));

// The number serves twice: as the position of the entry in the pop-up menu and as the argument of
// FilterName. 1 goes with kNew and 2 with kUpdated. The text is set before the filter is chosen,
// so a row can test both together.
struct FilterCase {
  int64_t filter;
  const char* text;
  QStringList expected;
};

class FilterTable : public HomeFixture, public testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTable, TheFilterPopupKeepsTheCardsOfItsRibbonType) {
  windowMain* w = openMain();
  HomeSearch* panel = w->searchPanel();
  panel->SearchText(QString::fromUtf8(GetParam().text));
  // Choose the entry through the pop-up, as the user does.
  HomeSearch::PopupRunner previous = HomeSearch::SetPopupRunner(
      [&](fw::DesktopMenuItem& menu) { return menu.MenuAt(int(GetParam().filter)); });
  // The runner installed above answers in place of a real menu and returns the entry at the row's
  // index, so 2 picks the third entry, counted from 0.
  panel->showFilterPopup();
  // The runner belongs to the class, not to this panel, so it is put back at once; otherwise later
  // pop-ups would still call a lambda that refers to this test's locals.
  HomeSearch::SetPopupRunner(std::move(previous));
  EXPECT_EQ(panel->labelFilter()->Text(), HomeSearch::FilterName(GetParam().filter));
  EXPECT_EQ(visibleNames(*w), GetParam().expected);
  EXPECT_EQ(w->wallProducts()->ItemCount(), 95);
}

namespace {
// Derives the expected names for the search "a" from a filter's list, keeping its order. From kNew
// it leaves Kanban, OrgChart, Updater and VuvOzodorav.
QStringList withA(const QStringList& names) {
  QStringList out;
  for (const QString& n : names)
    if (n.contains(QLatin1Char('a'), Qt::CaseInsensitive)) out << n;
  return out;
}
}  // namespace

// Text and filter must both match. "picker" alone finds three cards, but only DateTimePicker is
// also in kUpdated, so the last row expects just that one.
INSTANTIATE_TEST_SUITE_P(Filters, FilterTable,
                         testing::Values(FilterCase{1, "", kNew}, FilterCase{2, "", kUpdated},
                                         FilterCase{1, "a", withA(kNew)}, FilterCase{2, "a", withA(kUpdated)},
                                         FilterCase{2, "picker", {"DateTimePicker"}}));

TEST_F(HomeFixture, BackToAllWithAnEmptyTextShowsEveryCardInQueryOrder) {
  windowMain* w = openMain();
  // Taken before any search, so the final comparison proves that the original order returns as
  // well as the full set.
  const QStringList all = visibleNames(*w);
  w->searchPanel()->SearchText(QStringLiteral("grid"));
  w->searchPanel()->ChooseFilter(1);
  // Grid is an updated product and no name in kNew holds "grid", so the text and the New filter
  // together leave nothing.
  EXPECT_TRUE(visibleNames(*w).isEmpty());
  w->searchPanel()->SearchText(QString());
  w->searchPanel()->ChooseFilter(0);
  EXPECT_EQ(visibleNames(*w), all);
}

TEST_F(HomeFixture, ThePopupChecksTheCurrentFilterAndDismissingChangesNothing) {
  HomeSearch panel;
  int changes = 0;
  panel.FilterChanged = [&](HomeSearch*) { ++changes; };
  // Fetches the menu anew at each call, so the result shows the check marks as they are at that
  // moment. It returns a list so that two checked entries, or none, would fail the comparison.
  auto checked = [&] {
    QStringList out;
    const fw::Ref<fw::DesktopMenuItem> menu = panel.FilterMenu();
    for (int i = 0; i < menu->Count(); ++i)
      if (menu->MenuAt(i)->HasCheckMark()) out << menu->MenuAt(i)->Text();
    return out;
  };
  EXPECT_EQ(checked(), QStringList{"All"});
  // A null answer stands for a menu closed without a choice.
  HomeSearch::PopupRunner previous = HomeSearch::SetPopupRunner([](fw::DesktopMenuItem&) { return nullptr; });
  panel.showFilterPopup();
  HomeSearch::SetPopupRunner(std::move(previous));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(panel.labelFilter()->Text(), "All");

  panel.ChooseFilter(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(checked(), QStringList{"New"});
  panel.ChooseFilter(1);  // the checked entry again still reports a change
  EXPECT_EQ(changes, 2);

  panel.FilterType(HomeCard::RibbonTypes::Updated);  // the setter stores only
  // The label still shows the last chosen entry while the menu below already checks the stored
  // one. Only ChooseFilter brings label, check mark and event along together.
  EXPECT_EQ(panel.labelFilter()->Text(), "New");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(checked(), QStringList{"Updated"});
}

TEST_F(HomeFixture, ReturnInTheFieldIsKeptFromItAndRaisesEnterPressedOnRelease) {
  HomeSearch panel;
  int enters = 0, changes = 0;
  panel.EnterPressed = [&](HomeSearch*) { ++enters; };
  panel.FilterChanged = [&](HomeSearch*) { ++changes; };
  fw::DesktopTextField* field = panel.fieldSearch();
  const QString ret(QChar(13));
  // True means that the key is kept from the field. The second press without a release imitates a
  // held key: however often it goes down, EnterPressed waits for the release and is raised once.
  EXPECT_TRUE(field->KeyDown(ret));
  EXPECT_TRUE(field->KeyDown(ret));
  EXPECT_EQ(enters, 0);
  field->KeyUp(ret);
  EXPECT_EQ(enters, 1);
  EXPECT_FALSE(field->KeyDown(QStringLiteral("a")));
  field->KeyUp(QStringLiteral("a"));
  EXPECT_EQ(enters, 1);
  // Key calls alone raise no FilterChanged; it comes with the change of text below.
  EXPECT_EQ(changes, 0);
  field->Text(QStringLiteral("abc"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(panel.SearchText(), "abc");
}

TEST_F(HomeFixture, APressUpToTenPointsRightOfTheFieldStaysWithTheFieldBeyondItOpensThePopup) {
  HomeSearch panel;
  int popups = 0;
  HomeSearch::PopupRunner previous = HomeSearch::SetPopupRunner([&](fw::DesktopMenuItem&) {
    ++popups;
    return nullptr;
  });
  // Sends the events straight to the panel, so the panel decides from the position alone, even
  // where a child control covers that point.
  auto press = [&](double x, double y) {
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&panel, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(&panel, &up);
  };
  // This press and the next bracket the limit: 430 still belongs to the field, and one point
  // further opens the pop-up.
  press(430, 40);
  EXPECT_EQ(popups, 0);
  press(431, 40);
  EXPECT_EQ(popups, 1);
  press(640, 2);  // the margin above the box counts as the box: only x matters
  EXPECT_EQ(popups, 2);
  // Must happen before the test returns, because the installed lambda writes to the local popups.
  HomeSearch::SetPopupRunner(std::move(previous));
}

// Cards used to start higher than their content and shrink at their first
// paint, so the lower rows jumped when first scrolled to.
TEST_F(HomeFixture, EveryCardHasItsFinalHeightAtOpeningAndScrollingToTheEndMovesNone) {
  windowMain* w = openMain();
  KestovaWall* wall = w->wallProducts();
  ASSERT_TRUE(wall->Vert());
  // Where a card stood at opening. The QPointer turns null if the card is destroyed while
  // scrolling, so the later check fails cleanly instead of reading freed memory.
  struct Place {
    QPointer<HomeCard> card;
    int top, left, height;
  };
  std::vector<Place> before;
  for (int64_t i = 0; i < wall->ItemCount(); ++i) {
    auto* card = dynamic_cast<HomeCard*>(wall->Item(i));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Height(), card->FittedHeight()) << card->ProductName().toStdString();
    // Adding the scroll value makes the top independent of scrolling: a card at 500 with the bar
    // at 0 should be at 400 with the bar at 100, and both give 500.
    before.push_back({card, card->Top() + wall->Vert()->Value(), card->Left(), card->Height()});
  }
  ASSERT_GT(wall->Vert()->MaximumValue(), 0) << "the wall must need scrolling";

  // Scroll down in steps, painting at each, as a user would.
  for (int v = 0; v <= wall->Vert()->MaximumValue(); v += 100) {
    wall->Vert()->Value(v);
    draw(*w);
    QApplication::processEvents();
  }
  // The steps of 100 can stop short of the end. With a maximum of 250 they reach 0, 100 and 200,
  // and this line covers the rest.
  wall->Vert()->Value(wall->Vert()->MaximumValue());
  draw(*w);
  QApplication::processEvents();
  for (const Place& p : before) {
    ASSERT_TRUE(p.card);
    const std::string name = p.card->ProductName().toStdString();
    EXPECT_EQ(p.card->Height(), p.height) << name;
    EXPECT_EQ(p.card->Top() + wall->Vert()->Value(), p.top) << name;
    EXPECT_EQ(p.card->Left(), p.left) << name;
  }
}

TEST_F(HomeFixture, OnlyTheCardsInTheWallsViewLookTheirIconsUpAndScrollingBringsTheRest) {
  windowMain* w = openMain();
  KestovaWall* wall = w->wallProducts();
  auto* first = dynamic_cast<HomeCard*>(wall->Item(0));
  auto* last = dynamic_cast<HomeCard*>(wall->Item(wall->ItemCount() - 1));
  ASSERT_TRUE(first && last);
  EXPECT_TRUE(first->Icon()) << "in view at opening";
  // Has to be checked before the bar moves, since the test shows that scrolling the card into view
  // makes it look its icon up.
  EXPECT_FALSE(last->Icon()) << "far below the view: not looked up yet";

  wall->Vert()->Value(wall->Vert()->MaximumValue());
  // The drawing comes before the check because the icon is expected once the card has been painted
  // in view, not merely after the bar has moved.
  draw(*w);
  EXPECT_TRUE(last->Icon()) << "scrolled into view";
}
