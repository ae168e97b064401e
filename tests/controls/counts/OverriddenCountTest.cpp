// A subclass may answer a list's count or last index as it likes; the class's
// own index guards, loop bounds and clamps read the list itself. One table:
// each row overrides a count, last index, search or look-up of one class to
// answer past the list (the count two past it), then runs one operation:
// nothing is read, removed or inserted past the list's end, and nothing
// crashes. Drawn controls render at the program's scale factor.

#include "controls/containers/KestovaPagePanel.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/slideshow/KestovaSlideshow.h"
#include "controls/slideshow/KestovaSlideshowItem.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/tour/KestovaTourItem.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"
#include "webcontrols/calendar/KestovaCalendar.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/chart/KestovaChartLegend.h"
#include "webcontrols/editor/KestovaEditorFonts.h"
#include "webcontrols/editor/KestovaEditorStyles.h"
#include "webcontrols/editor/KestovaEditorTemplates.h"
#include "webcontrols/editor/KestovaEditorToolbar.h"
#include "webcontrols/editor/KestovaEditorToolbarItem.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include <QImage>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Drives deliberately misreporting subclasses of the controls and editor models through one
// parameterised test. A row of kCases holds a name and a lambda; TEST_P hands the lambda the live
// fixture, which places controls in its window, sends input and moves a test clock. The lambda
// builds a subclass with a known number of entries, runs an operation at an index that the
// override admits but the list lacks, and then reads the list back. What counts as correct differs
// by class: some calls answer Nil or an empty value, some ignore the index, some append and some
// throw. Rows that paint, or send mouse, wheel or key input, must call Show first.
constexpr int64_t kPast = 2;  // how far past the list each override counts

// ---- The over-counting subclasses ------------------------------------------------

class OverStepBar : public KestovaStepBar {
 public:
  // Calls the base by its qualified name, so the true answer is taken first and then shifted. For
  // a bar of one step the real last index 0 becomes 2, which puts the vacant indexes 1 and 2
  // inside the bound a caller sees.
  int64_t LastIndex() const override { return KestovaStepBar::LastIndex() + kPast; }
};

// Misreports the bound but leaves IndexOf alone, so a row can still trust IndexOf to say where a
// tab really ended up. FarTabBar does the reverse.
class OverTabBar : public KestovaTabBar {
 public:
  int64_t LastIndex() const override { return KestovaTabBar::LastIndex() + kPast; }
};

// A search that answers a place past the list.
class FarTabBar : public KestovaTabBar {
 public:
  int64_t IndexOf(const ItemRef& item) const override {
    const int64_t i = KestovaTabBar::IndexOf(item);
    // A negative answer passes through unshifted, so "not found" keeps its meaning; -1 plus 2
    // would otherwise turn into index 1. In a bar of two tabs, 0 becomes 2 and 1 becomes 3, both
    // outside the list. A shift of one would turn 0 into 1, a real tab.
    return i < 0 ? i : i + kPast;
  }
};

// The same shift as FarTabBar, for a group whose Remove finds its item by search. With one item,
// the found place 0 is answered as 2.
class FarSelectGroup : public KestovaSelectGroup {
 public:
  int64_t IndexOf(const Item& item) const override {
    const int64_t i = KestovaSelectGroup::IndexOf(item);
    return i < 0 ? i : i + kPast;
  }
};

class OverGrid : public KestovaGrid {
 public:
  // Both dimensions are overstated together, so a grid of one row and one column claims three of
  // each. A row can then test the row guards and the column guards on one grid.
  int64_t RowCount() const override { return KestovaGrid::RowCount() + kPast; }
  int64_t ColumnCount() const override { return KestovaGrid::ColumnCount() + kPast; }
};

class FarGrid : public KestovaGrid {
 public:
  // Only the column search is shifted here; the row and column counts stay true. Of three columns,
  // the last, at 2, is answered as 4, and a column that is not found stays negative.
  int64_t GetColumnIndex(const ColumnRef& column) const override {
    const int64_t i = KestovaGrid::GetColumnIndex(column);
    return i < 0 ? i : i + kPast;
  }
};

class OverThumbList : public KestovaThumbList {
 public:
  // ItemAt of this class throws with its bounds in the message, so an overstated last index could
  // show up in the text as well as in the guard.
  int64_t LastIndex() const override { return KestovaThumbList::LastIndex() + kPast; }
};

// An item lookup that answers past the list (with the first item).
class FarThumbList : public KestovaThumbList {
 public:
  ItemRef ItemAt(int64_t index) const override {
    // The bound is the base's own last index. In a list of one, ItemAt(1) answers item 0, so a
    // caller that takes a non-Nil answer as proof that the index exists would be misled. Indexes
    // inside the list, and negative ones, go to the base unchanged.
    return KestovaThumbList::ItemAt(index > KestovaThumbList::LastIndex() ? 0 : index);
  }
};

// An item lookup that answers the first item for every index.
class FirstThumbList : public KestovaThumbList {
 public:
  // The index is ignored, so a look-up at 1 gives a real item of the list, but the wrong one. This
  // separates code that acts on the item it looked up from code that acts on the item it takes
  // out.
  ItemRef ItemAt(int64_t) const override { return KestovaThumbList::ItemAt(0); }
};

class FarSlideshow : public KestovaSlideshow {
 public:
  // Count is not overridden in this class, so the comparison uses the slideshow's own count and a
  // row may still check Count directly.
  ItemRef ItemAt(int64_t index) const override { return KestovaSlideshow::ItemAt(index >= Count() ? 0 : index); }
};

// Overrides the count and the last index together, so the menu's walk, wheel and row guards meet
// an overstated answer whichever of the two they consult.
class OverPopupMenu : public KestovaPopupMenu {
 public:
  int64_t ListCount() const override { return KestovaPopupMenu::ListCount() + kPast; }
  int64_t LastIndex() const override { return KestovaPopupMenu::LastIndex() + kPast; }
};

// Two separate lists are overstated, the events and the view buttons; CalendarEvents and
// CalendarViewButtons take one each.
class OverCalendar : public KestovaCalendar {
 public:
  int64_t LastIndex() const override { return KestovaCalendar::LastIndex() + kPast; }
  int64_t LastViewButtonIndex() const override { return KestovaCalendar::LastViewButtonIndex() + kPast; }
};

// The data sets and the labels are separate lists with separate bounds. ChartDataSetsAndLabels
// shows that they also refuse a bad removal differently.
class OverChart : public KestovaChart {
 public:
  int64_t LastDataSetIndex() const override { return KestovaChart::LastDataSetIndex() + kPast; }
  int64_t LastLabelIndex() const override { return KestovaChart::LastLabelIndex() + kPast; }
};

// The editor models are not placed in the window: their rows build them directly, as locals or
// through fw::New, and leave the fixture parameter unnamed.
class OverLineHeights : public KestovaEditorLineHeights {
 public:
  int64_t LastIndex() const override { return KestovaEditorLineHeights::LastIndex() + kPast; }
};

class OverFonts : public KestovaEditorFonts {
 public:
  int64_t LastIndex() const override { return KestovaEditorFonts::LastIndex() + kPast; }
};

class OverStyles : public KestovaEditorStyles {
 public:
  int64_t LastIndex() const override { return KestovaEditorStyles::LastIndex() + kPast; }
};

class OverTemplates : public KestovaEditorTemplates {
 public:
  int64_t LastIndex() const override { return KestovaEditorTemplates::LastIndex() + kPast; }
};

class OverSection : public KestovaEditorToolbarSection {
 public:
  // Supplies a fixed name and an empty item list, so that fw::New can make the section without
  // arguments and a row starts from zero items.
  OverSection() : KestovaEditorToolbarSection(QStringLiteral("s"), {}) {}
  int64_t LastIndex() const override { return KestovaEditorToolbarSection::LastIndex() + kPast; }
};

// Overstates the number of sections in the toolbar, whereas OverSection overstates the number of
// items inside one section.
class OverToolbar : public KestovaEditorToolbar {
 public:
  int64_t LastIndex() const override { return KestovaEditorToolbar::LastIndex() + kPast; }
};

class OverBoard : public KestovaKanban {
 public:
  // Three lists hang off the board: its columns, the items of a column and the list entries of an
  // item. The last two overrides take the owner as an argument and pass it on, so the shift
  // applies to whichever column or item is asked about.
  int64_t LastColumnIndex() const override { return KestovaKanban::LastColumnIndex() + kPast; }
  int64_t LastItemIndex(const ColumnRef& column) const override {
    return KestovaKanban::LastItemIndex(column) + kPast;
  }
  int64_t LastListItemIndex(const ItemRef& item) const override {
    return KestovaKanban::LastListItemIndex(item) + kPast;
  }
};

// Used on a plain KestovaKanban, so that the overstated counts come from the column while the
// board's own answers stay true.
class OverColumn : public KestovaKanbanColumn {
 public:
  int64_t LastItemIndex() const override { return KestovaKanbanColumn::LastItemIndex() + kPast; }
  int64_t LastMenuItemIndex() const override { return KestovaKanbanColumn::LastMenuItemIndex() + kPast; }
};

class OverOrgChart : public KestovaOrgChart {
 public:
  int64_t LastIndex() const override { return KestovaOrgChart::LastIndex() + kPast; }
};

// The constructor fixes the title and leaves the second text empty, so the parent item can be made
// without arguments. The item's children are the list being overstated.
class OverOrgItem : public KestovaOrgChartItem {
 public:
  OverOrgItem() : KestovaOrgChartItem(QStringLiteral("P"), QString()) {}
  int64_t LastIndex() const override { return KestovaOrgChartItem::LastIndex() + kPast; }
};

// Pages are added through PanelWith, which gives them content; a row that needs a page without
// content has to make it itself.
class OverPagePanel : public KestovaPagePanel {
 public:
  int64_t LastIndex() const override { return KestovaPagePanel::LastIndex() + kPast; }
};

// Also tells which steps its RemoveAt is asked for.
class OverTour : public KestovaTour {
 public:
  using KestovaTour::KestovaTour;
  int64_t LastIndex() const override { return KestovaTour::LastIndex() + kPast; }
  void RemoveAt(int64_t index) override {
    // The index is noted before the base runs, so the record shows what was asked for even when
    // the base refuses it.
    asked << QString::number(index);
    KestovaTour::RemoveAt(index);
  }
  QStringList asked;
};

// A square of one flat colour, enough to give thumbnails and slides a real picture to lay out and
// draw without loading a file.
fw::Ref<fw::Picture> solid(int side) {
  auto p = fw::New<fw::Picture>(side, side);
  p->Graphics().DrawingColor(fw::Color::RGB(200, 0, 0));
  p->Graphics().FillRectangle(0, 0, side, side);
  return p;
}

// An item with a title and an empty second text. Rows keep the returned reference and compare it
// later, so a check proves that the very same item is still in place.
fw::Ref<KestovaOrgChartItem> person(const QString& title) { return fw::New<KestovaOrgChartItem>(title, QString()); }

// ---- The table ------------------------------------------------------------------------

class OverriddenCount;

// The lambda takes the fixture by reference, which is why that class is declared ahead of this
// struct and defined after it. The name doubles as the test's name, so it must be unique in the
// table and use only letters, digits or underscores, as GoogleTest requires.
struct Case {
  const char* name;
  std::function<void(OverriddenCount&)> run;
};

// GoogleTest finds this by argument-dependent look-up when it prints a parameter. Without it, the
// raw bytes of the struct would be printed in place of the row's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The rows are lambdas outside the class, so they can reach only its public members. The helpers
// here therefore forward to what the class inherits, such as Add, Open, Advance and Render, and
// TakeCaught is made available by a using declaration.
class OverriddenCount : public kestova::test::ControlTest, public ::testing::WithParamInterface<Case> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    // Coordinates are those of the test window. Nothing keeps two controls apart, so a row that
    // places two and needs them clear of each other has to move one.
    return Add<T>(left, top, width, height);
  }
  void Show() {
    Open();
    // Waits because Qt gives keyboard focus to a widget only in the active window, and Type
    // depends on that. A failed ASSERT returns from Show alone; the calling row runs on with the
    // failure already recorded.
    ASSERT_TRUE(kestova::test::WaitFor([this] { return window_->isActiveWindow(); }, 5000));
  }
  // Lets the posted paints and the deferred layout run.
  void Settle() {
    // Events and clock take turns, so that work posted by a delayed call in one round is delivered
    // in the next. The three rounds move the clock by 60 ms in total.
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      Advance(20);
    }
  }
  // A key pressed and released on the control, which takes the focus first.
  void Type(fw::DesktopUIControl* control, int key) {
    // Focus is allowed before it is requested, since a control that refuses focus would not take
    // it. The 50 ms afterwards let work that the key has set off finish before the row checks its
    // result.
    control->AllowFocus(true);
    control->SetFocus();
    testinput::Key(control, key);
    Advance(50);
  }
  using ControlTest::TakeCaught;
  // Time passing with nothing else happening (a press held still).
  void Hold(double milliseconds) { clock_.Advance(milliseconds); }
  // Time passing with the animations and delayed calls it runs.
  void Pass(double milliseconds) { Advance(milliseconds); }
  // Two controls rendered through here share one scale factor, which the rows that compare
  // pictures for equality rely on.
  QImage Picture(QWidget* control) { return Render(control, kestova::test::CurrentScale()); }
  // The steps and tabs every bar row starts from.
  template <typename Bar, typename Item>
  Bar* BarWith(int n) {
    // The bar is 40 high and sits at the same spot on each call. The captions run from S0, so two
    // bars with the same n have the same content and may be compared as pictures.
    auto* bar = Place<Bar>(10, 10, 400, 40);
    for (int i = 0; i < n; ++i) bar->Add(fw::New<Item>(QStringLiteral("S%1").arg(i), QString()));
    return bar;
  }
  // A panel of pages with content, 200 x 150.
  OverPagePanel* PanelWith(int pages) {
    // The content is made smaller than the panel, 100 by 100 against 200 by 150, so a page as wide
    // as its panel shows that the panel sized it.
    auto* panel = Place<OverPagePanel>(10, 10, 200, 150);
    for (int i = 0; i < pages; ++i) {
      auto* content = new fw::DesktopContainer;
      content->Width(100);
      content->Height(100);
      panel->Add(fw::New<KestovaPagePanelItem>(content));
    }
    return panel;
  }
  // A tour of the window whose steps all point at one button.
  fw::Ref<OverTour> TourWith(int steps) {
    // Each call places a further button at the same spot, so a row that makes two tours gets two
    // overlapping targets. With steps at 0 the result is a tour that holds nothing, used to check
    // that it refuses to start.
    auto* target = Place<fw::DesktopButton>(10, 200, 100, 24);
    auto tour = fw::New<OverTour>(window_.data());
    for (int i = 0; i < steps; ++i)
      tour->Add(fw::New<KestovaTourItem>(target, QStringLiteral("T%1").arg(i), QStringLiteral("M")));
    return tour;
  }
  template <typename Grid>
  Grid* GridWith(int rows) {
    // One column of 100 in a grid 300 wide, and rows 24 high. The single column matters: rows use
    // column index 1 as the first place past the end.
    auto* grid = Place<Grid>(10, 10, 300, 200);
    grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("a"), QStringLiteral("A"), 100));
    for (int i = 0; i < rows; ++i) grid->AddRow(fw::New<KestovaGridRow>(nullptr, 24));
    return grid;
  }
};

// The shown step's card while it is up; Nil otherwise.
KestovaTourCard* liveCard(const KestovaTour& tour) {
  // The card is looked up afresh from the current step, so a result must not be kept across a step
  // change or a time pass. Callers check for null before they use it. Nil covers no current step,
  // a step without a card, a closed card and one that is not visible.
  const auto step = tour.CurrentStepItem();
  KestovaTourCard* card = step ? step->card() : nullptr;
  return card && !card->IsClosed() && card->isVisible() ? card : nullptr;
}

// The element type matches the step bar's, so a row can keep the reference and later ask IndexOf
// where the bar put it.
KestovaStepBar::ItemRef step(const QString& title) { return fw::New<KestovaStepBarItem>(title, QString()); }
KestovaTabBar::ItemRef tab(const QString& text) { return fw::New<KestovaTabBarItem>(text, nullptr); }

// Two tabs of 100 points, at 0 and 90 in the strip.
template <typename Bar = OverTabBar>
Bar* twoTabs(OverriddenCount& t) {
  // Fixed widths make the mouse positions predictable: x 50 is on A, B ends at 190, and 350 is on
  // empty strip. The default bar type overstates its last index; the rows that test a shifted
  // search name FarTabBar instead.
  auto* bar = t.Place<Bar>(10, 10, 400, 30);
  for (const char* text : {"A", "B"}) {
    const auto fixed = tab(QString::fromLatin1(text));
    fixed->WidthType(KestovaTabBarItem::WidthTypes::Fixed);
    fixed->Width(100);
    bar->Add(fixed);
  }
  return bar;
}

// The table is built before main runs, when there is no application yet, so it holds just names
// and lambdas. Controls must be made inside a lambda, which runs once the fixture is set up.
const Case kCases[] = {
    // Step bar.
    {"StepBarItemAt",
     [](OverriddenCount& t) {
       // With one step the override answers 2, so index 1 passes a guard that trusts it. Nil shows
       // that the list's own size was used.
       auto* bar = t.BarWith<OverStepBar, KestovaStepBarItem>(1);
       EXPECT_TRUE(bar->ItemAt(1).IsNil());
     }},
    {"StepBarRemoveAt",
     [](OverriddenCount& t) {
       auto* bar = t.BarWith<OverStepBar, KestovaStepBarItem>(1);
       const auto first = bar->ItemAt(0);
       // A step bar ignores a removal outside the list, without an exception. The tab bar, grid,
       // page panel and calendar do the same, while the thumbnail list and the slideshow throw.
       bar->RemoveAt(1);
       EXPECT_EQ(bar->ItemAt(0), first);
       EXPECT_EQ(bar->IndexOf(first), 0);
     }},
    {"StepBarAddAtPastTheEndAppends",
     [](OverriddenCount& t) {
       auto* bar = t.BarWith<OverStepBar, KestovaStepBarItem>(1);
       const auto added = step(QStringLiteral("New"));
       // Place 2 agrees with the overstated last index, but the list holds one step, so the insert
       // has to come down to place 1. Used as it stands, 2 would leave a gap.
       bar->AddAt(2, added);
       EXPECT_EQ(bar->IndexOf(added), 1);
     }},
    {"StepBarRemoveAll",
     [](OverriddenCount& t) {
       auto* bar = t.BarWith<OverStepBar, KestovaStepBarItem>(2);
       const auto first = bar->ItemAt(0);
       // A loop started from the overstated last index would begin at 3 in a list of two.
       bar->RemoveAll();
       EXPECT_EQ(bar->IndexOf(first), -1);
       EXPECT_TRUE(bar->ItemAt(0).IsNil());
     }},
    {"StepBarPaintsAsItsSteps",
     [](OverriddenCount& t) {
       auto* over = t.BarWith<OverStepBar, KestovaStepBarItem>(3);
       auto* plain = t.BarWith<KestovaStepBar, KestovaStepBarItem>(3);
       // The two bars were placed at the same spot, 10 to 50 down the window; the move to 60 stops
       // them overlapping. Size and captions match, so the pictures can differ only in how a bar
       // decides which step is its last.
       plain->Top(60);
       t.Show();
       EXPECT_EQ(t.Picture(over), t.Picture(plain)) << "the last step keeps its rounded end";
     }},
    // Tab bar.
    {"TabBarItemAt",
     [](OverriddenCount& t) {
       auto* bar = t.Place<OverTabBar>(10, 10, 400, 30);
       bar->Add(tab(QStringLiteral("A")));
       EXPECT_TRUE(bar->ItemAt(1).IsNil());
     }},
    {"TabBarRemoveAt",
     [](OverriddenCount& t) {
       auto* bar = t.Place<OverTabBar>(10, 10, 400, 30);
       const auto first = tab(QStringLiteral("A"));
       bar->Add(first);
       // The bar holds one tab, so index 1 is vacant although the override reaches 2. The call has
       // to leave the list alone and raise nothing, as an exception here would fail the row.
       bar->RemoveAt(1);
       EXPECT_EQ(bar->ItemAt(0), first);
     }},
    {"TabBarAddAtPastTheEndAppends",
     [](OverriddenCount& t) {
       auto* bar = t.Place<OverTabBar>(10, 10, 400, 30);
       bar->Add(tab(QStringLiteral("A")));
       const auto added = tab(QStringLiteral("B"));
       bar->AddAt(2, added);
       EXPECT_EQ(bar->IndexOf(added), 1);
     }},
    {"TabBarRemoveAll",
     [](OverriddenCount& t) {
       auto* bar = t.Place<OverTabBar>(10, 10, 400, 30);
       bar->Add(tab(QStringLiteral("A")));
       bar->Add(tab(QStringLiteral("B")));
       bar->RemoveAll();
       EXPECT_TRUE(bar->ItemAt(0).IsNil());
     }},
    {"TabBarArrowPastTheLastTab",
     [](OverriddenCount& t) {
       auto* bar = t.Place<OverTabBar>(10, 10, 400, 30);
       const auto only = tab(QStringLiteral("A"));
       bar->Add(only);
       t.Show();
       bar->SelectedItem(only);
       // The only tab is selected, so stepping right would need index 1, which lies below the
       // overstated last index of 2. The selection has to stay where it is.
       t.Type(bar, Qt::Key_Right);
       EXPECT_EQ(bar->SelectedItem(), only) << "no tab past the last to step to";
     }},
    {"TabBarDropPastTheEndReportsTheListsPlace",
     [](OverriddenCount& t) {
       auto* bar = twoTabs(t);
       bar->AllowDragReordering(true);
       QStringList reordered;
       bar->ItemReordered = [&](KestovaTabBar::ItemRef item, int64_t index) {
         reordered << QStringLiteral("%1 %2").arg(item->Text()).arg(index);
       };
       t.Show();
       t.Settle();
       // The press lands on A, and the release at 350 is past the end of B at 190. Dropped there,
       // A belongs after B at place 1; clamping to the overstated last index would allow 3.
       const QPointF from(50, 15), to(350, 15);
       testinput::Hover(bar, from);
       testinput::Press(bar, from);
       testinput::Drag(bar, to);
       testinput::Release(bar, to);
       t.Settle();
       EXPECT_EQ(reordered.join(QLatin1Char(',')).toStdString(), "A 1") << "the last place of the list";
       EXPECT_EQ(bar->ItemAt(1)->Text(), QStringLiteral("A"));
     }},
    {"TabBarClosingTheSelectedLastTab",
     [](OverriddenCount& t) {
       auto* bar = twoTabs(t);
       const auto last = bar->ItemAt(1);
       last->HasCloseButton(true);
       t.Show();
       bar->SelectedItem(last);
       t.Settle();
       // The close button's bounds exist only once the bar has been laid out, hence the Show and
       // Settle before this. The check also guards the dereference in the next statement.
       ASSERT_TRUE(last->closeBounds);
       const QPointF close(last->closeBounds->Left + 8, 15);
       testinput::Hover(bar, close);
       testinput::Click(bar, close);
       t.Settle();
       EXPECT_EQ(bar->ItemAt(1), nullptr) << "closed";
       EXPECT_EQ(bar->SelectedIndex(), 0) << "the tab before it is selected";
     }},
    {"TabBarDropThroughASearchPastTheList",
     [](OverriddenCount& t) {
       // A is really at 0, but the search answers 2 in a bar of two. The drop must then do
       // nothing: the order stays A, B and the event is not raised.
       auto* bar = twoTabs<FarTabBar>(t);
       bar->AllowDragReordering(true);
       int reordered = 0;
       bar->ItemReordered = [&](KestovaTabBar::ItemRef, int64_t) { ++reordered; };
       t.Show();
       t.Settle();
       const QPointF from(50, 15), to(350, 15);
       testinput::Hover(bar, from);
       testinput::Press(bar, from);
       testinput::Drag(bar, to);
       testinput::Release(bar, to);
       t.Settle();
       EXPECT_EQ(reordered, 0) << "no tab at the place the search answers";
       EXPECT_EQ(bar->ItemAt(0)->Text(), QStringLiteral("A"));
       EXPECT_EQ(bar->ItemAt(1)->Text(), QStringLiteral("B"));
     }},
    {"TabBarCloseThroughASearchPastTheList",
     [](OverriddenCount& t) {
       auto* bar = twoTabs<FarTabBar>(t);
       const auto last = bar->ItemAt(1);
       last->HasCloseButton(true);
       t.Show();
       bar->SelectedItem(last);
       t.Settle();
       ASSERT_TRUE(last->closeBounds);
       const QPointF close(last->closeBounds->Left + 8, 15);
       testinput::Hover(bar, close);
       testinput::Click(bar, close);
       t.Settle();
       // The click is handled inside event delivery, so the exception does not reach this lambda;
       // the fixture collects it and hands it over here. The size is asserted first because
       // front() on an empty vector is undefined.
       const std::vector<QString> caught = t.TakeCaught();
       ASSERT_EQ(caught.size(), 1u);
       EXPECT_EQ(caught.front().toStdString(), "The tab is not in this bar") << "the removal finds no tab there";
       EXPECT_EQ(bar->ItemAt(1), last) << "nothing past the list was read or removed";
       EXPECT_EQ(bar->SelectedItem(), last);
     }},
    {"TabBarRemoveThroughASearchPastTheList",
     [](OverriddenCount& t) {
       auto* bar = t.Place<FarTabBar>(10, 10, 400, 30);
       const auto only = tab(QStringLiteral("A"));
       bar->Add(only);
       // Direct calls let the exception through, unlike the click above, so EXPECT_THROW can see
       // it. The search turns 0 into 2 and the tab must still be in the bar afterwards.
       EXPECT_THROW(bar->Remove(only), fw::OutOfBoundsException) << "no tab at the place the search answers";
       EXPECT_EQ(bar->ItemAt(0), only);
     }},
    // Select group.
    {"SelectGroupRemoveThroughASearchPastTheList",
     [](OverriddenCount& t) {
       auto* group = t.Place<FarSelectGroup>(10, 10, 300, 100);
       const auto only = fw::New<KestovaSelectGroupItem>(QStringLiteral("A"));
       group->Add(only);
       // The type differs from the tab bar's: a select group reports the item as an invalid
       // argument, not an index out of bounds.
       EXPECT_THROW(group->Remove(only), fw::InvalidArgumentException) << "no item at the place the search answers";
       EXPECT_EQ(group->ItemAt(0), only);
     }},
    // Grid.
    {"GridGetRowAndColumn",
     [](OverriddenCount& t) {
       auto* grid = t.GridWith<OverGrid>(1);
       EXPECT_TRUE(grid->GetRow(1).IsNil());
       EXPECT_TRUE(grid->Column(1).IsNil());
     }},
    {"GridInsertPastTheEnd",
     [](OverriddenCount& t) {
       auto* grid = t.GridWith<OverGrid>(1);
       // A grid does not clamp as the bars do. With one row, place 1 would append and 2 is
       // refused, although the overridden count of 3 would admit it. Columns follow the same rule.
       EXPECT_THROW(grid->InsertRow(2, fw::New<KestovaGridRow>(nullptr, 24)), fw::OutOfBoundsException);
       EXPECT_THROW(grid->InsertColumn(2, fw::New<KestovaGridColumn>(QStringLiteral("b"), QStringLiteral("B"), 50)),
                    fw::OutOfBoundsException);
       EXPECT_TRUE(grid->GetRow(1).IsNil()) << "nothing was inserted";
     }},
    {"GridRemovePastTheEnd",
     [](OverriddenCount& t) {
       auto* grid = t.GridWith<OverGrid>(1);
       const auto row = grid->GetRow(0);
       const auto column = grid->Column(0);
       grid->RemoveRow(1);
       grid->RemoveColumn(1);
       EXPECT_EQ(grid->GetRow(0), row);
       EXPECT_EQ(grid->Column(0), column);
     }},
    {"GridMoveRowPastTheEnd",
     [](OverriddenCount& t) {
       auto* grid = t.GridWith<OverGrid>(1);
       const auto row = grid->GetRow(0);
       // A target outside the rows leaves the row where it is, without an exception. The second
       // check shows that no gap or duplicate was made at index 1.
       grid->MoveRow(0, 2);
       EXPECT_EQ(grid->GetRow(0), row);
       EXPECT_TRUE(grid->GetRow(1).IsNil());
     }},
    {"GridScrollClampsToTheLastRow",
     [](OverriddenCount& t) {
       auto* grid = t.GridWith<OverGrid>(2);
       t.Show();
       // The position counts rows, not pixels. Two rows give a highest position of 1; the
       // overstated count of 4 would have let it reach 3, with no row to show there.
       grid->ScrollPositionY(5);
       EXPECT_EQ(grid->ScrollPositionY(), 1);
     }},
    {"GridArrowPastTheLastRow",
     [](OverriddenCount& t) {
       auto* grid = t.GridWith<OverGrid>(1);
       t.Show();
       grid->CursorIndex(0);
       t.Type(grid, Qt::Key_Down);
       EXPECT_EQ(grid->CursorIndex(), 0) << "no row past the last to step to";
     }},
    {"GridPaintsAsItsRows",
     [](OverriddenCount& t) {
       auto* over = t.GridWith<OverGrid>(2);
       auto* plain = t.GridWith<KestovaGrid>(2);
       // The first grid covers 10 to 310 across the window, so 320 puts the second clear of it.
       // The contents are identical, which makes the override the only possible source of a
       // difference.
       plain->Left(320);
       t.Show();
       EXPECT_EQ(t.Picture(over), t.Picture(plain));
     }},
    {"GridColumnMoveThroughASearchPastTheList",
     [](OverriddenCount& t) {
       auto* grid = t.Place<FarGrid>(10, 10, 400, 300);
       grid->HasScrollbars(false);
       for (const char* id : {"v", "w", "u"})
         grid->AddColumn(fw::New<KestovaGridColumn>(QString::fromLatin1(id), QString::fromLatin1(id), 100));
       grid->AddRow(fw::New<KestovaGridRow>(nullptr, 24));
       int reordered = 0;
       grid->ColumnReorder = [&](const KestovaGrid::ColumnRef&, int64_t, int64_t) { ++reordered; };
       t.Show();
       t.Settle();
       // The press at 50 is in the first column, and 275 is in the third, which runs from 200 to
       // 300. The move has to come to nothing, with the order intact and no event raised.
       testinput::Press(grid, QPointF(50, 15));
       testinput::Drag(grid, QPointF(260, 15));
       t.Hold(900);  // past the hold that starts a column move
       testinput::Drag(grid, QPointF(265, 15));
       testinput::Drag(grid, QPointF(275, 15));
       testinput::Release(grid, QPointF(275, 15));
       EXPECT_EQ(grid->Column(0)->ID, QStringLiteral("v")) << "no column at the place the search answers";
       EXPECT_EQ(grid->Column(2)->ID, QStringLiteral("u"));
       EXPECT_EQ(reordered, 0);
     }},
    // Thumbnail list.
    {"ThumbListItemAtNamesTheListsBound",
     [](OverriddenCount& t) {
       auto* list = t.Place<OverThumbList>(10, 10, 300, 200);
       list->Add(fw::New<KestovaThumbListItem>(solid(4), QStringLiteral("T")));
       // A try block is used because the text matters as well as the type. For one item the
       // message must end in "0 to 0"; built from the override, it would say "0 to 2".
       try {
         list->ItemAt(1);
         ADD_FAILURE() << "no exception";
       } catch (const fw::OutOfBoundsException& e) {
         EXPECT_TRUE(e.Message().endsWith(QStringLiteral("outside 0 to 0"))) << e.Message().toStdString();
       }
     }},
    {"ThumbListDropLinePastTheLastItem",
     [](OverriddenCount& t) {
       auto* list = t.Place<OverThumbList>(10, 10, 150, 400);
       list->AllowReorder(true);
       list->Add(fw::New<KestovaThumbListItem>(solid(4), QStringLiteral("T0")));
       list->Add(fw::New<KestovaThumbListItem>(solid(4), QStringLiteral("T1")));
       t.Show();
       // The bounds are filled in by layout, so they can be read only after Show. The drop point
       // is worked out from them: a quarter of an item's height below the last one, so it stays
       // past the end whatever size the items come out.
       const fw::Rect first = *list->ItemAt(0)->bounds;
       const fw::Rect last = *list->ItemAt(1)->bounds;
       const QPointF from(first.Left + first.Width / 2, first.Top + first.Height / 2);
       const QPointF below(last.Left + last.Width / 2, last.Bottom() + last.Height / 4);
       testinput::Press(list, from);
       testinput::Drag(list, QPointF(from.x(), from.y() + 12));
       testinput::Drag(list, below);
       // The picture is taken while the button is still held, because the drop line belongs to a
       // drag in progress. After the release, this drawing path would not run.
       const QImage shot = t.Picture(list);  // draws the drop line after the last item
       EXPECT_FALSE(shot.isNull());
       testinput::Release(list, below);
       EXPECT_EQ(list->ItemAt(1)->Text(), QStringLiteral("T0")) << "dropped after the last item";
     }},
    {"ThumbListRemoveAtThroughALookupPastTheList",
     [](OverriddenCount& t) {
       auto* list = t.Place<FarThumbList>(10, 10, 300, 200);
       const auto only = fw::New<KestovaThumbListItem>(solid(4), QStringLiteral("T"));
       list->Add(only);
       // ItemAt(1) answers the first item here, so a RemoveAt that trusted the look-up would go on
       // to erase a place the list lacks.
       EXPECT_THROW(list->RemoveAt(1), fw::OutOfBoundsException);
       EXPECT_EQ(list->ItemAt(0), only);
       EXPECT_EQ(list->IndexOf(only), 0) << "nothing past the list was removed";
     }},
    {"ThumbListRemoveAtUnlinksTheItemRemoved",
     [](OverriddenCount& t) {
       auto* list = t.Place<FirstThumbList>(10, 10, 300, 200);
       const auto first = fw::New<KestovaThumbListItem>(solid(4), QStringLiteral("T0"));
       const auto second = fw::New<KestovaThumbListItem>(solid(4), QStringLiteral("T1"));
       list->Add(first);
       list->Add(second);
       // The look-up answers T0 while the item at index 1 is T1. If RemoveAt cleared the parent of
       // the looked-up item, T0 would stay in the list without a parent and T1 would leave still
       // tied to it.
       list->RemoveAt(1);
       EXPECT_EQ(list->IndexOf(first), 0);
       EXPECT_EQ(first->Parent(), list) << "the item kept stays the list's";
       EXPECT_EQ(second->Parent(), nullptr) << "the item removed is let go";
     }},
    // Slideshow.
    {"SlideshowRemoveAtThroughALookupPastTheList",
     [](OverriddenCount& t) {
       auto* show = t.Place<FarSlideshow>(10, 10, 300, 200);
       const auto only = fw::New<KestovaSlideshowItem>(solid(4));
       show->Add(only);
       // Same trap as in the thumbnail list: the look-up at 1 gives the only slide, yet the call
       // has to throw and the count has to stay at 1.
       EXPECT_THROW(show->RemoveAt(1), fw::OutOfBoundsException);
       EXPECT_EQ(show->Count(), 1);
       EXPECT_EQ(show->ItemAt(0), only);
     }},
    // Page panel.
    {"PagePanelRemoveAtPastThePages",
     [](OverriddenCount& t) {
       auto* panel = t.PanelWith(2);
       const auto first = panel->ItemAt(0), second = panel->ItemAt(1);
       // Two pages make the override answer 3, so 2 passes it and must still be ignored.
       panel->RemoveAt(2);
       EXPECT_EQ(panel->ItemAt(0), first);
       EXPECT_EQ(panel->ItemAt(1), second);
       const auto empty = fw::New<KestovaPagePanelItem>(nullptr);
       panel->AddAt(1, empty);
       // Index 1 is a real page this time, so the call gets past the index guard and fails on the
       // missing content. It throws before the list changes, which is why the page is still found
       // at 1.
       EXPECT_THROW(panel->RemoveAt(1), fw::NilObjectException) << "a page made without content";
       EXPECT_EQ(panel->IndexOf(empty), 1);
     }},
    {"PagePanelRemoveAll",
     [](OverriddenCount& t) {
       auto* panel = t.PanelWith(2);
       t.Show();
       // The window is shown first, so a page is on view when the pages go. An empty panel reports
       // -1 as its selection.
       panel->RemoveAll();
       EXPECT_TRUE(panel->ItemAt(0).IsNil());
       EXPECT_EQ(panel->SelectedIndex(), -1);
     }},
    {"PagePanelSelectionPastThePagesClampsToTheLast",
     [](OverriddenCount& t) {
       auto* panel = t.PanelWith(2);
       t.Show();
       // The highest real page is 1, while the override would admit 3. The later checks need the
       // slide to have ended, since the page reaches Left 0 only then.
       panel->SelectedIndex(5);
       t.Pass(600);  // the slide ends
       EXPECT_EQ(panel->SelectedIndex(), 1);
       EXPECT_TRUE(panel->ItemAt(1)->View()->Visible());
       EXPECT_EQ(panel->ItemAt(1)->View()->Left(), 0);
     }},
    {"PagePanelResizedOnAShownWindow",
     [](OverriddenCount& t) {
       auto* panel = t.PanelWith(2);
       t.Show();
       panel->SelectedIndex(1);
       t.Pass(600);
       panel->Width(260);
       t.Settle();
       EXPECT_EQ(panel->ItemAt(0)->View()->Width(), 260);
       // A page before the selected one is parked one full panel width to the left. The offset
       // must follow the new width: left at -200, a page now 260 wide would show its last 60 over
       // the selected one.
       EXPECT_EQ(panel->ItemAt(0)->View()->Left(), -260) << "the page before the selected one waits off the left";
       EXPECT_EQ(panel->ItemAt(1)->View()->Left(), 0);
     }},
    // Tour.
    {"TourCardCountsItsStepsAndEndsAtTheLast",
     [](OverriddenCount& t) {
       const auto tour = t.TourWith(2);
       // Without animation a step change is complete within the 50 ms passes used here; the
       // animated row below waits 700.
       tour->IsAnimated(false);
       int ended = 0;
       tour->Ended = [&] { ++ended; };
       t.Show();
       tour->Start();
       t.Pass(50);
       ASSERT_NE(liveCard(*tour), nullptr);
       // Two steps must read "1 of 2"; counted from the overridden last index of 3 it would be "1
       // of 4", and the button at step 1 would still say Next instead of Done.
       EXPECT_EQ(liveCard(*tour)->StepText(), QStringLiteral("1 of 2"));
       EXPECT_EQ(liveCard(*tour)->ButtonRightCaption(), QStringLiteral("Next"));
       testinput::Key(liveCard(*tour), Qt::Key_Return, QStringLiteral("\r"));
       t.Pass(50);
       ASSERT_NE(liveCard(*tour), nullptr);
       EXPECT_EQ(tour->CurrentStep(), 1);
       EXPECT_EQ(liveCard(*tour)->StepText(), QStringLiteral("2 of 2")) << "the steps the tour holds";
       EXPECT_EQ(liveCard(*tour)->ButtonRightCaption(), QStringLiteral("Done"));
       testinput::Key(liveCard(*tour), Qt::Key_Return, QStringLiteral("\r"));
       t.Pass(50);
       EXPECT_FALSE(tour->Active()) << "the last step ends the tour";
       EXPECT_EQ(ended, 1);
     }},
    {"TourStartsOnlyAtItsSteps",
     [](OverriddenCount& t) {
       const auto tour = t.TourWith(0);
       t.Show();
       // With no steps there is nothing to show, so both ways of starting throw and the tour stays
       // inactive. The one-step tour below does the same for StartAt(1), while the CurrentStep
       // setter ignores the index without throwing.
       EXPECT_THROW(tour->Start(), fw::OutOfBoundsException);
       EXPECT_THROW(tour->Resume(), fw::OutOfBoundsException);
       EXPECT_FALSE(tour->Active());
       const auto only = t.TourWith(1);
       EXPECT_THROW(only->StartAt(1), fw::OutOfBoundsException);
       EXPECT_FALSE(only->Active());
       only->CurrentStep(1);
       EXPECT_EQ(only->CurrentStep(), 0) << "no step there to store";
     }},
    {"TourResumesAtTheStartOnceItsStepIsRemoved",
     [](OverriddenCount& t) {
       const auto tour = t.TourWith(3);
       tour->IsAnimated(false);
       t.Show();
       tour->StartAt(2);
       t.Pass(50);
       ASSERT_NE(liveCard(*tour), nullptr);
       // Escape ends the run but leaves the current step at 2, which is what Resume would normally
       // return to.
       testinput::Key(liveCard(*tour), Qt::Key_Escape, QString(QChar(27)));
       t.Pass(50);
       ASSERT_FALSE(tour->Active());
       ASSERT_EQ(tour->CurrentStep(), 2);
       tour->RemoveAt(2);
       // Step 2 has just gone, leaving indexes 0 and 1. The override now answers 3 and would still
       // admit 2, so the tour has to judge by its own list and fall back to the start.
       tour->Resume();
       t.Pass(50);
       EXPECT_EQ(tour->CurrentStep(), 0);
       ASSERT_NE(liveCard(*tour), nullptr);
       EXPECT_EQ(liveCard(*tour)->StepText(), QStringLiteral("1 of 2"));
       tour->Stop();
       t.Pass(50);
     }},
    {"TourNextStepRemovedWhileTheCardGoes",
     [](OverriddenCount& t) {
       const auto tour = t.TourWith(2);
       t.Show();
       tour->Start();
       t.Pass(700);
       ASSERT_NE(liveCard(*tour), nullptr);
       testinput::Key(liveCard(*tour), Qt::Key_Return, QStringLiteral("\r"));
       // This short pass must end before the card has gone: the next step has to vanish between
       // the key press and the moment the tour would show it.
       t.Pass(20);  // the card is on its way out
       tour->RemoveAt(1);
       t.Pass(700);
       EXPECT_FALSE(tour->Active()) << "no step left to show: the run ends";
     }},
    {"TourRemoveAllAsksForItsSteps",
     [](OverriddenCount& t) {
       const auto tour = t.TourWith(2);
       tour->RemoveAll();
       // RemoveAll goes through the virtual RemoveAt, from the last step down, so a subclass sees
       // each removal. Started from the overstated last index, the record would read "3,2,1,0".
       EXPECT_EQ(tour->asked.join(QLatin1Char(',')), QStringLiteral("1,0"));
       EXPECT_TRUE(tour->ItemAt(0).IsNil());
     }},
    // Pop-up menu.
    {"PopupMenuRowSetterPastTheEnd",
     [](OverriddenCount& t) {
       auto* menu = t.Place<OverPopupMenu>(10, 10, 150, 24);
       menu->AddRow(QStringList{QStringLiteral("One")});
       menu->Row(1, QStringLiteral("Two"));  // outside the rows: ignored
       EXPECT_EQ(menu->Row(0), QStringLiteral("One"));
     }},
    {"PopupMenuValuePastTheEnd",
     [](OverriddenCount& t) {
       auto* menu = t.Place<OverPopupMenu>(10, 10, 150, 24);
       menu->AddRow(QStringList{QStringLiteral("One")});
       ASSERT_TRUE(menu->MoveNext());
       EXPECT_EQ(menu->Value(), QStringLiteral("One"));
       // The walk itself does follow the override, so a second move succeeds in a menu of one row.
       // The guard sits in Value, which answers an empty string for a place without a row.
       ASSERT_TRUE(menu->MoveNext());
       EXPECT_EQ(menu->Value(), QString()) << "no row past the list";
     }},
    {"PopupMenuWheelPastTheLastRow",
     [](OverriddenCount& t) {
       auto* menu = t.Place<OverPopupMenu>(10, 10, 150, 24);
       menu->AddRow(QStringList{QStringLiteral("One")});
       // Row 0 is both first and last, so neither wheel direction has a row to go to.
       menu->ListIndex(0);
       t.Show();
       // Nothing to step to either way: the wheel is taken, not passed on.
       EXPECT_TRUE(testinput::Wheel(menu, QPointF(5, 5), QPoint(0, -120)));
       EXPECT_TRUE(testinput::Wheel(menu, QPointF(5, 5), QPoint(0, 120)));
       EXPECT_EQ(menu->ListIndex(), 0) << "no row past the last to step to";
     }},
    // Web calendar.
    {"CalendarEvents",
     [](OverriddenCount& t) {
       auto* calendar = t.Place<OverCalendar>(10, 10, 300, 200);
       const auto start = fw::DateTime::Now();
       const auto event = fw::New<KestovaCalendarEvent>(QStringLiteral("E"), start, start);
       calendar->AddEvent(event);
       EXPECT_TRUE(calendar->EventAt(1).IsNil());
       // An index without an event is ignored, and the one real event stays at 0.
       calendar->RemoveEventAt(1);
       EXPECT_EQ(calendar->EventAt(0), event);
       // The iterator moves as far as the overridden last index allows, so its second step lands
       // on index 1 of a list that holds one event. Value has to answer Nil there.
       auto& walk = calendar->Iterator();
       ASSERT_TRUE(walk.MoveNext());
       ASSERT_TRUE(walk.MoveNext());
       EXPECT_TRUE(walk.Value().IsNil()) << "the walk reads nothing past the events";
     }},
    {"CalendarViewButtons",
     [](OverriddenCount& t) {
       auto* calendar = t.Place<OverCalendar>(10, 10, 300, 200);
       // Clears the buttons the calendar starts with, so that the one added next is at index 0 and
       // 1 is vacant.
       calendar->RemoveAllViewButtons();
       calendar->AddViewButton(KestovaCalendar::Views::WeekAgenda);
       // The result is an enumeration and has no Nil, so Month is the answer for a vacant index.
       // WeekAgenda was added because it differs from that fallback and cannot be mistaken for it.
       EXPECT_EQ(calendar->ViewButton(1), KestovaCalendar::Views::Month);
       calendar->RemoveViewButton(1);
       EXPECT_EQ(calendar->ViewButton(0), KestovaCalendar::Views::WeekAgenda);
     }},
    // Web chart and its legend.
    {"ChartDataSetsAndLabels",
     [](OverriddenCount& t) {
       auto* chart = t.Place<OverChart>(10, 10, 300, 200);
       const auto data = fw::New<KestovaChartDataset>();
       chart->AddDataset(data);
       chart->Labels << QStringLiteral("L");
       EXPECT_TRUE(chart->DataSet(1).IsNil());
       EXPECT_EQ(chart->Label(1), QString());
       // The two lists differ here: removing a vacant data set throws, whereas removing a vacant
       // label is ignored.
       EXPECT_THROW(chart->RemoveDataset(1), fw::OutOfBoundsException);
       chart->RemoveLabel(1);
       EXPECT_EQ(chart->DataSet(0), data);
       EXPECT_EQ(chart->Label(0), QStringLiteral("L"));
     }},
    {"ChartLegendPaintsTheDataSets",
     [](OverriddenCount& t) {
       auto* chart = t.Place<OverChart>(10, 10, 300, 200);
       chart->AddDataset(fw::New<KestovaChartDataset>());
       auto* legend = t.Place<KestovaChartLegend>(320, 10, 200, 200);
       // The legend draws from the chart it is given, so the overstated data set index reaches it
       // through this link. The check is merely that drawing one data set completes and yields an
       // image.
       legend->ChartParent = chart;
       t.Show();
       EXPECT_FALSE(t.Picture(legend).isNull());
     }},
    // Editor models.
    {"EditorLineHeights",
     [](OverriddenCount&) {
       OverLineHeights list;
       // The list is not empty when made; clearing it puts the entry added next at index 0.
       list.RemoveAll();
       const auto only = fw::New<KestovaEditorLineHeight>(QStringLiteral("1"), 1.0);
       list.Add(only);
       EXPECT_TRUE(list.Item(1).IsNil());
       list.Remove(1);
       EXPECT_EQ(list.Item(0), only);
     }},
    {"EditorFonts",
     [](OverriddenCount&) {
       OverFonts list;
       list.RemoveAll();
       list.Add(QStringLiteral("Arial"));
       // Fonts are plain strings, so a vacant index gives an empty one where the object lists give
       // Nil.
       EXPECT_EQ(list.Item(1), QString());
       list.Remove(1);
       EXPECT_EQ(list.Item(0), QStringLiteral("Arial"));
     }},
    {"EditorStyles",
     [](OverriddenCount&) {
       OverStyles list;
       const auto only = fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types(0), QStringLiteral("n"),
                                                     QStringLiteral("N"), QStringLiteral("color: red"));
       // No clearing is needed first, unlike the line heights and fonts: the item added is found
       // at index 0 straight away.
       list.Add(only);
       EXPECT_TRUE(list.Item(1).IsNil());
       list.Remove(1);
       EXPECT_EQ(list.Item(0), only);
     }},
    {"EditorTemplates",
     [](OverriddenCount&) {
       OverTemplates list;
       const auto only = fw::New<KestovaEditorTemplate>(QStringLiteral("t"), QStringLiteral("<p>x</p>"));
       list.Add(only);
       EXPECT_TRUE(list.Item(1).IsNil());
       // The override puts the last index at 2, so this call passes it and must still leave the
       // one template in place.
       list.Remove(1);
       EXPECT_EQ(list.Item(0), only);
     }},
    {"EditorToolbarSection",
     [](OverriddenCount&) {
       auto section = fw::New<OverSection>();
       const auto only = fw::New<KestovaEditorToolbarItem>(KestovaEditorToolbarItem::Types(0));
       section->Add(only);
       // The casts make the argument plainly an index. A bare 0 is also a null pointer constant
       // and could match an overload that takes something else.
       EXPECT_TRUE(section->Item(int64_t(1)).IsNil());
       section->Remove(1);
       EXPECT_EQ(section->Item(int64_t(0)), only);
     }},
    {"EditorToolbar",
     [](OverriddenCount&) {
       OverToolbar toolbar;
       toolbar.RemoveAll();
       const auto first = fw::New<KestovaEditorToolbarSection>(QStringLiteral("a"),
                                                               std::vector<fw::Ref<KestovaEditorToolbarItem>>{});
       toolbar.Add(first);
       EXPECT_TRUE(toolbar.Item(int64_t(1)).IsNil());
       toolbar.Remove(1);
       EXPECT_EQ(toolbar.Item(int64_t(0)), first);
       const auto added = fw::New<KestovaEditorToolbarSection>(QStringLiteral("b"),
                                                               std::vector<fw::Ref<KestovaEditorToolbarItem>>{});
       // The toolbar holds one section and the override answers 2, so this place has to come down
       // to 1, directly after the first section.
       toolbar.AddAt(2, added);
       EXPECT_EQ(toolbar.Item(int64_t(1)), added) << "past the end appends";
     }},
    // Kanban board: the board's counts and a column's.
    {"KanbanInsertColumnPastTheEndAppends",
     [](OverriddenCount& t) {
       auto* board = t.Place<OverBoard>(10, 10, 300, 200);
       board->AddColumn(fw::New<KestovaKanbanColumn>());
       const auto added = fw::New<KestovaKanbanColumn>();
       // One column is present, so place 2 is brought down to 1. Removing the columns afterwards
       // starts from an override of 3 with just two in the list.
       board->InsertColumn(2, added);
       EXPECT_EQ(board->Column(1), added);
       board->RemoveAllColumns();
       EXPECT_TRUE(board->Column(0).IsNil());
     }},
    {"KanbanInsertItemPastTheEndAppends",
     [](OverriddenCount& t) {
       auto* board = t.Place<OverBoard>(10, 10, 300, 200);
       const auto column = fw::New<KestovaKanbanColumn>();
       board->AddColumn(column);
       board->AddItem(column, fw::New<KestovaKanbanItem>(QStringLiteral("A")));
       const auto added = fw::New<KestovaKanbanItem>(QStringLiteral("B"));
       // The second argument picks the list: here the column's items, and further down the entries
       // of the item just added. Both hold one element, so in both cases 2 has to become 1.
       board->InsertItem(2, column, added);
       EXPECT_EQ(board->Item(column, 1), added);
       const auto entry = fw::New<KestovaKanbanListItem>(QStringLiteral("x"));
       board->AddListItem(added, fw::New<KestovaKanbanListItem>(QStringLiteral("w")));
       board->InsertListItem(2, added, entry);
       EXPECT_EQ(board->ListItem(added, 1), entry);
       board->RemoveAllListItems(added);
       EXPECT_TRUE(board->ListItem(added, 0).IsNil());
     }},
    {"KanbanColumnsOwnCounts",
     [](OverriddenCount& t) {
       auto* board = t.Place<KestovaKanban>(10, 10, 300, 200);
       // The column is the one that misreports this time. The board has to empty and extend it by
       // what the column really holds, for its items and for its menu items.
       const auto column = fw::New<OverColumn>();
       board->AddColumn(column);
       board->AddItem(column, fw::New<KestovaKanbanItem>(QStringLiteral("A")));
       board->RemoveAllItems(column);
       EXPECT_TRUE(board->Item(column, 0).IsNil());
       board->AddMenuItem(column, fw::New<KestovaKanbanMenuItem>(QStringLiteral("m")));
       const auto added = fw::New<KestovaKanbanMenuItem>(QStringLiteral("n"));
       board->InsertMenuItem(2, column, added);
       EXPECT_EQ(board->MenuItem(column, 1), added);
       board->RemoveAllMenuItems(column);
       EXPECT_TRUE(board->MenuItem(column, 0).IsNil());
     }},
    // Organisation chart and its items.
    {"OrgChartItems",
     [](OverriddenCount& t) {
       auto* chart = t.Place<OverOrgChart>(10, 10, 300, 200);
       const auto only = person(QStringLiteral("A"));
       chart->AddItem(only);
       EXPECT_TRUE(chart->Item(1).IsNil());
       chart->RemoveItem(int64_t(1));
       EXPECT_EQ(chart->Item(0), only);
       // The chart is its own iterator. Both moves succeed because the override admits index 1,
       // and the read there has to answer Nil.
       ASSERT_TRUE(chart->MoveNext());
       ASSERT_TRUE(chart->MoveNext());
       EXPECT_TRUE(chart->Value().IsNil()) << "the walk reads nothing past the items";
     }},
    {"OrgChartItemChildren",
     [](OverriddenCount&) {
       // No control is involved, so the row leaves the fixture unnamed. The parent keeps its
       // children in a list with the same guards and the same walk as the chart.
       auto parent = fw::New<OverOrgItem>();
       const auto only = person(QStringLiteral("A"));
       parent->AddItem(only);
       EXPECT_TRUE(parent->Item(1).IsNil());
       parent->RemoveItem(int64_t(1));
       EXPECT_EQ(parent->Item(0), only);
       ASSERT_TRUE(parent->MoveNext());
       ASSERT_TRUE(parent->MoveNext());
       EXPECT_TRUE(parent->Value().IsNil()) << "the walk reads nothing past the children";
     }},
};

// A failed ASSERT in a row returns from its lambda only. As nothing follows the call here, that
// also ends the test.
TEST_P(OverriddenCount, ReadsRemovesAndInsertsNothingPastTheList) { GetParam().run(*this); }

// The lambda names each test after its row, as in
// Classes/OverriddenCount.ReadsRemovesAndInsertsNothingPastTheList/GridMoveRowPastTheEnd, so a
// single row can be picked with a filter. Without it, tests would be numbered and the numbers
// would shift whenever a row is inserted.
INSTANTIATE_TEST_SUITE_P(Classes, OverriddenCount, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
