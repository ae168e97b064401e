// Pointer selection, the context menu, double presses, arrow keys, hover
// and tooltips, the wheel and drag reordering, driven through the hooks.

#include "tests/controls/thumblist/ThumbListTestSupport.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QStringList>

using namespace thumbtest;
using Buttons = KestovaUIControl::MouseButtons;
using Types = KestovaThumbList::Types;

// Drives the thumbnail list through its pointer, key, hover, wheel and drag hooks, then checks the
// selection, the item order and a text log of the events raised. A test builds a list, lays it out
// and has Record install handlers that append to the shared log, in that order. Helpers aim at
// items through their laid-out bounds, so a layout pass must come before the first press. Log()
// hands over the entries and empties the list of them, so a check sees only what came after the
// previous one. The derived fixtures add a table of presses and a column for dragging.
class ThumbInputTest : public ThumbListTest {
 protected:
  // n items in a grid wide enough for one row, laid out.
  void MakeRow(int n, bool multiselect = false) {
    MakeList(600, 200, n);
    list->Multiselect(multiselect);
    Open();
    // Centre reads the item bounds, which a new item does not have, so this pass has to run before
    // a test aims at an item.
    list->layout();
    // Installed last, so that nothing raised while the list is being built reaches the log.
    Record();
  }
  // Each handler appends one entry as it is raised, so the joined log shows both which events came
  // and in what order. Tests that call MakeList themselves must call this too if they read the
  // log.
  void Record() {
    list->SelectionChanged = [this] { log << QStringLiteral("changed"); };
    list->ItemPressed = [this](const ItemRef& item, Buttons b) {
      log << QStringLiteral("pressed %1 %2").arg(item->Text()).arg(int(b));
    };
    list->ItemDoublePressed = [this](const ItemRef& item, Buttons) { log << QStringLiteral("double ") + item->Text(); };
    list->ItemMouseEnter = [this](const ItemRef& item) { log << QStringLiteral("enter ") + item->Text(); };
    list->ItemMouseExit = [this](const ItemRef& item) { log << QStringLiteral("exit ") + item->Text(); };
    list->ItemReordered = [this](const ItemRef& item, int64_t from, int64_t to) {
      log << QStringLiteral("reordered %1 %2 %3").arg(item->Text()).arg(from).arg(to);
    };
  }
  // The item must already be laid out: its bounds are dereferenced without a check. They move with
  // the scroll offset, so a point taken before a scroll no longer hits the item.
  fw::Point Centre(int64_t index) const {
    const fw::Rect b = *list->ItemAt(index)->bounds;
    return fw::Point(b.Left + b.Width / 2, b.Top + b.Height / 2);
  }
  void Down(fw::Point p, Buttons b = Buttons::Left) { list->onPointerDown(p, b); }
  // A whole click in the order the list expects: down, up, then the press hook. Down and Drag
  // leave out onPointerPress, and the logs of tests that use them hold no "pressed" entry.
  void Press(fw::Point p, Buttons b = Buttons::Left) {
    list->onPointerDown(p, b);
    list->onPointerUp(p, b);
    list->onPointerPress(p, b);
  }
  // Gives the texts in the order SelectedItems returns them, or an empty string when nothing is
  // selected.
  QString Selected() const {
    QStringList out;
    for (const ItemRef& item : list->SelectedItems()) out << item->Text();
    return out.join(QLatin1Char(','));
  }
  // Reading empties the log, so a second call straight after gives an empty string. Call it once
  // for each step under test.
  QString Log() {
    const QString s = log.join(QLatin1Char('|'));
    log.clear();
    return s;
  }
  // The code becomes a one-character key string: 28 and 30 step back, 29 and 31 step forward. The
  // expectation holds at the ends too: an arrow counts as handled even when the selection cannot
  // move.
  void Key(int code) {
    const QString key = QString(QChar(char16_t(code)));
    EXPECT_TRUE(list->onKeyDown(key));
    list->onKeyUp(key);
  }
  QStringList log;
};

// ---- Selection by pointer --------------------------------------------------------

struct PressCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  bool multiselect;
  bool selectAllFirst;
  std::vector<int> presses;  // item indexes; -1 empty space, 3 the disabled item
  const char* selected;
  // Counts the changes raised by the presses alone; the log is cleared after the setup.
  int changes;
};

class ThumbPressTest : public ThumbInputTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ThumbPressTest, SelectsByTheTable) {
  const PressCase& c = GetParam();
  MakeRow(4, c.multiselect);
  list->ItemAt(3)->Enabled(false);
  if (c.selectAllFirst) list->SelectAll();
  // Drops the change that SelectAll may have logged, so the count starts at the first press.
  log.clear();
  // Pointer down alone selects, so no release is sent. The point 590, 190 lies in the far corner
  // of the 600 by 200 list, well past the single row of four cells.
  for (int i : c.presses) Down(i < 0 ? fw::Point(590, 190) : Centre(i));
  EXPECT_EQ(Selected(), QString::fromLatin1(c.selected));
  EXPECT_EQ(log.count(QStringLiteral("changed")), c.changes);
}

// MultiToggles runs as T1, then T1 and T2, then T2 alone, which makes three changes. The last two
// rows start with all four items selected in a single-selection list, the disabled T3 among them:
// pressing T0 keeps all four and raises nothing, while pressing T2 leaves only T2 and raises one
// change.
INSTANTIATE_TEST_SUITE_P(
    Table, ThumbPressTest,
    ::testing::Values(PressCase{"SingleSelects", false, false, {1}, "T1", 1},
                      PressCase{"SingleAgainRaisesNothing", false, false, {1, 1}, "T1", 1},
                      PressCase{"SingleMoves", false, false, {1, 2}, "T2", 2},
                      PressCase{"EmptySpaceKeeps", false, false, {1, -1}, "T1", 1},
                      PressCase{"DisabledKeeps", false, false, {1, 3}, "T1", 1},
                      PressCase{"MultiToggles", true, false, {1, 2, 1}, "T2", 3},
                      PressCase{"AfterSelectAllFirstChangesNothing", false, true, {0}, "T0,T1,T2,T3", 0},
                      PressCase{"AfterSelectAllOtherIsAlone", false, true, {2}, "T2", 1}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

// ---- Presses, menus, double presses ---------------------------------------------------

TEST_F(ThumbInputTest, SecondaryPressAsksForTheMenu) {
  MakeRow(3);
  list->ItemAt(2)->Enabled(false);
  fw::Ref<fw::DesktopMenuItem> asked;
  ItemRef menuItem;
  int64_t mx = -1, my = -1;
  list->ConstructContextualMenu = [&](const fw::Ref<fw::DesktopMenuItem>& base, const ItemRef& item, int64_t x,
                                      int64_t y) {
    log << QStringLiteral("menu");
    asked = base;
    menuItem = item;
    mx = x;
    my = y;
    base->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Open")));
    return true;
  };
  ItemRef chosenFor;
  fw::Ref<fw::DesktopMenuItem> chosen;
  list->ContextualMenuItemSelected = [&](const fw::Ref<fw::DesktopMenuItem>& c, const ItemRef& item) {
    chosen = c;
    chosenFor = item;
    return true;
  };
  // Stands in for showing the menu: it picks the first entry at once, so the test never waits for
  // a user.
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem& menu, int, int) { return menu.MenuAt(0); });
  // The fractions show that the handler gets coordinates cut to whole points: 52.7 would arrive as
  // 52, not 53.
  const fw::Point p(Centre(1).X + 0.7, Centre(1).Y + 0.2);
  Press(p, Buttons::Right);
  // Selection changes first, then the press is reported, then the menu is asked for. The 1 is the
  // number of the right button.
  EXPECT_EQ(Log(), QStringLiteral("changed|pressed T1 1|menu"));
  EXPECT_EQ(menuItem, list->ItemAt(1));
  EXPECT_EQ(mx, int64_t(p.X));
  EXPECT_EQ(my, int64_t(p.Y));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->Text(), QStringLiteral("Open"));
  EXPECT_EQ(chosenFor, list->ItemAt(1));

  // Empty space still asks for a menu, with a null item, and leaves the selection alone.
  Press(fw::Point(590, 190), Buttons::Right);  // empty space
  EXPECT_EQ(Log(), QStringLiteral("menu"));
  EXPECT_FALSE(menuItem);

  Press(Centre(2), Buttons::Right);  // a disabled item: neither
  EXPECT_EQ(Log(), QString());
  // The hook is static, so it would otherwise stay in force for later tests in the same process.
  fw::DesktopMenuItem::SetPopUpHook(nullptr);
}

TEST_F(ThumbInputTest, DoublePressReachesDisabledItems) {
  MakeRow(2);
  list->ItemAt(1)->Enabled(false);
  fw::Point p = Centre(1);
  Press(p);
  list->onPointerDoublePress(p, Buttons::Left);
  // The log holds nothing from the press before it: a disabled item raises neither a change nor a
  // press, only the double press.
  EXPECT_EQ(Log(), QStringLiteral("double T1"));
}

// ---- Keys -------------------------------------------------------------------------

TEST_F(ThumbInputTest, ArrowKeysSkipDisabledItemsAndStopAtTheEnds) {
  MakeRow(5);
  list->ItemAt(4)->Enabled(false);
  list->ItemAt(2)->Enabled(false);
  Key(31);  // nothing selected: down takes the last, disabled or not
  EXPECT_EQ(Selected(), QStringLiteral("T4"));
  // Moving away from a disabled item works as usual: from T4 the step back lands on T3.
  Key(28);
  EXPECT_EQ(Selected(), QStringLiteral("T3"));
  Key(30);  // up skips the disabled T2
  EXPECT_EQ(Selected(), QStringLiteral("T1"));
  Key(28);
  EXPECT_EQ(Selected(), QStringLiteral("T0"));
  log.clear();
  Key(28);  // the first: nothing, no event
  EXPECT_EQ(Selected(), QStringLiteral("T0"));
  EXPECT_EQ(Log(), QString());
  list->SelectedItem(list->ItemAt(3));
  log.clear();
  Key(29);  // only a disabled item after it
  EXPECT_EQ(Selected(), QStringLiteral("T3"));
  EXPECT_EQ(Log(), QString());
  // A key that is not an arrow is reported as not handled.
  EXPECT_FALSE(list->onKeyDown(QStringLiteral("a")));

  list->DeselectAll();
  Key(30);  // nothing selected: up takes the first
  EXPECT_EQ(Selected(), QStringLiteral("T0"));
}

TEST_F(ThumbInputTest, ArrowKeyFromSeveralSelectedLeavesOne) {
  MakeRow(5, true);
  for (int i : {1, 2, 3}) Down(Centre(i));
  log.clear();
  Key(31);
  // One step on from T1, the first of the three selected. The other selections go in the same
  // step, with a single change raised.
  EXPECT_EQ(Selected(), QStringLiteral("T2"));
  EXPECT_EQ(Log(), QStringLiteral("changed"));
}

// ---- Hover and tooltips ---------------------------------------------------------------

TEST_F(ThumbInputTest, TooltipsFollowThePointer) {
  MakeRow(2);
  list->Tooltip(QStringLiteral("list"));
  list->ItemAt(0)->Tooltip = QStringLiteral("first");
  list->onMouseEnter();
  list->onMouseMove(Centre(0).X, Centre(0).Y);
  EXPECT_EQ(list->Tooltip(), QStringLiteral("first"));
  list->onMouseMove(Centre(1).X, Centre(1).Y);
  EXPECT_EQ(list->Tooltip(), QString());  // an empty tooltip hides the list's
  EXPECT_EQ(Log(), QStringLiteral("enter T0|exit T0|enter T1"));
  // The list forgets the tooltip but not the hovered item, which is why coming back over T1 below
  // logs no second enter.
  list->onMouseExit();  // no exit for the item
  EXPECT_EQ(list->Tooltip(), QStringLiteral("list"));
  EXPECT_EQ(Log(), QString());
  list->onMouseEnter();
  list->onMouseMove(Centre(1).X, Centre(1).Y);  // the same item: nothing
  EXPECT_EQ(Log(), QString());
  list->onMouseMove(590, 190);
  EXPECT_EQ(Log(), QStringLiteral("exit T1"));
  EXPECT_EQ(list->Tooltip(), QStringLiteral("list"));
}

// ---- Wheel --------------------------------------------------------------------------

TEST_F(ThumbInputTest, WheelMovesTheRowTenPointsANotch) {
  MakeList(100, 60, 10);
  list->Type(Types::Horizontal);
  Open();
  Advance(30);
  // Three notches must fit below the maximum, or the offset of 30 checked below would be cut
  // short.
  ASSERT_GT(list->scrollbarH()->MaximumValue(), 50);
  // The return value tells whether the row moved, so a wheel turn at either end gives false.
  EXPECT_FALSE(list->onMouseWheel(5, 5, 0, -1));  // at the start
  EXPECT_TRUE(list->onMouseWheel(5, 5, 7, 3));    // deltaX is ignored
  EXPECT_EQ(list->scrollOffsetX(), 30);
  EXPECT_TRUE(list->scrollbarH()->Visible());
  // Overshooting stops at the bar's maximum and still counts as a move.
  EXPECT_TRUE(list->onMouseWheel(5, 5, 0, 100000));
  EXPECT_EQ(list->scrollOffsetX(), list->scrollbarH()->MaximumValue());
  EXPECT_FALSE(list->onMouseWheel(5, 5, 0, 1));  // at the end
  EXPECT_FALSE(list->scrollbarV()->Visible());
}

// ---- Reordering ---------------------------------------------------------------------

class ThumbReorderTest : public ThumbInputTest {
 protected:
  void MakeColumn() {
    MakeList(150, 600, 5);
    list->Type(Types::Vertical);
    Open();
    list->layout();
    Record();
  }
  // Press on from, a first step 12 points down, then to `to`, release there.
  bool Drag(fw::Point from, fw::Point to) {
    // Down selects the item and arms the drag, the first step starts it and the second sets the
    // drop place. The result is that of the release: true only when the order changed.
    Down(from);
    fw::Point step(from.X, from.Y + 12);
    list->onPointerDrag(step);
    list->onPointerDrag(to);
    return list->onPointerUp(to, Buttons::Left);
  }
  double Middle(int64_t i) const { return Centre(i).Y; }
};

TEST_F(ThumbReorderTest, DropsBetweenTheMiddles) {
  MakeColumn();
  log.clear();
  // The drop index is 4, counted while T1 is still in the list. Taking T1 out moves the later
  // items up by one, so it lands at 3, the number the event reports.
  EXPECT_TRUE(Drag(Centre(1), fw::Point(20, (Middle(3) + Middle(4)) / 2)));
  EXPECT_EQ(Order(), QStringLiteral("T0,T2,T3,T1,T4"));
  EXPECT_EQ(Log(), QStringLiteral("changed|reordered T1 1 3"));
  list->layout();
  // Back to 0, 1, 2, 3, 4 and then item 3 above the first middle.
  list->RemoveAll();
  // New items have no bounds until the layout pass that follows. RemoveAll adds no entry, though
  // T1 was selected, so the next log starts with the press on T3.
  for (int i = 0; i < 5; ++i) list->Add(Thumb(QStringLiteral("T%1").arg(i)));
  list->layout();
  EXPECT_TRUE(Drag(Centre(3), fw::Point(20, Middle(0) - 5)));
  EXPECT_EQ(Order(), QStringLiteral("T3,T0,T1,T2,T4"));
  EXPECT_EQ(Log(), QStringLiteral("changed|reordered T3 3 0"));
}

TEST_F(ThumbReorderTest, OwnPlaceMovesNothing) {
  MakeColumn();
  log.clear();
  // Indexes 2 and 3 are the places just before and just after T2 itself, so both drops leave the
  // order as it was. The second press finds T2 selected already, hence the single change in the
  // log.
  EXPECT_FALSE(Drag(Centre(2), fw::Point(20, (Middle(1) + Middle(2)) / 2 + 1)));  // drop index 2
  EXPECT_FALSE(Drag(Centre(2), fw::Point(20, (Middle(2) + Middle(3)) / 2 + 1)));  // drop index 3
  EXPECT_EQ(Order(), QStringLiteral("T0,T1,T2,T3,T4"));
  EXPECT_EQ(Log(), QStringLiteral("changed"));
  EXPECT_FALSE(list->isDragging_);
  EXPECT_EQ(list->dropIndex_, -1);
}

TEST_F(ThumbReorderTest, GridGapsDropAtTheEnd) {
  MakeList(300, 300, 5);  // four cells of 32 in a row... and the fifth too
  // Four cells end at 4 + 4 * 72 = 292, inside the right margin at 296; a fifth would not fit.
  list->ItemSize(64);     // cells 72: four per row, the fifth alone below
  Open();
  list->layout();
  Record();
  // A copy, so the drop point stays put whatever the drag does to the bounds.
  const fw::Rect last = *list->ItemAt(4)->bounds;
  EXPECT_EQ(list->calculateDropIndex(fw::Point(last.Left + last.Width + 20, last.Top + 5)), 5);
  // Within a row the middle of the cell decides: right of it the drop goes after the item, left of
  // it before.
  EXPECT_EQ(list->calculateDropIndex(fw::Point(Centre(1).X + 5, Centre(1).Y)), 2);
  EXPECT_EQ(list->calculateDropIndex(fw::Point(Centre(1).X - 5, Centre(1).Y)), 1);
  EXPECT_TRUE(Drag(Centre(0), fw::Point(last.Left + last.Width + 20, last.Top + 5)));
  EXPECT_EQ(Order(), QStringLiteral("T1,T2,T3,T4,T0"));
}

TEST_F(ThumbReorderTest, RefusedStartKeepsAPress) {
  MakeColumn();
  // Returning true refuses the drag.
  list->ItemDragStart = [this](const ItemRef& item) {
    log << QStringLiteral("start ") + item->Text();
    return true;
  };
  log.clear();
  Down(Centre(1));
  fw::Point step(Centre(1).X, Centre(1).Y + 12);
  EXPECT_FALSE(list->onPointerDrag(step));
  EXPECT_FALSE(list->isDragging_);
  fw::Point sideways(Centre(1).X + 12, Centre(1).Y);  // sideways asks too
  EXPECT_FALSE(list->onPointerDrag(sideways));
  // A refusal is not remembered: each further step asks again.
  EXPECT_EQ(Log(), QStringLiteral("changed|start T1|start T1"));
  // Without the handler, only the missing item can be what stops the next drag.
  list->ItemDragStart = nullptr;
  fw::Point outside(140, 590);  // no item under the pointer: no start
  EXPECT_FALSE(list->onPointerDrag(outside));
}

TEST_F(ThumbReorderTest, DropLineIsDrawnWhileDragging) {
  MakeColumn();
  list->DropIndicatorColor(Group(fw::Color::RGB(255, 0, 255)));
  Down(Centre(1));
  fw::Point step(Centre(1).X, Centre(1).Y + 12);
  ASSERT_TRUE(list->onPointerDrag(step));
  fw::Point to(20, (Middle(2) + Middle(3)) / 2);
  list->onPointerDrag(to);
  ASSERT_EQ(list->dropIndex_, 3);
  // Drop index 3 puts the line at the top edge of the item now at 3.
  const double y = list->ItemAt(3)->bounds->Top;
  for (double scale : {1.0, 2.0}) {
    const QImage shot = Render(list, scale);
    EXPECT_EQ(PixelAt(shot, 75, y), qRgb(255, 0, 255)) << scale;
    EXPECT_EQ(PixelAt(shot, 140, y), qRgb(255, 0, 255)) << "across the whole width";
    // The frame keeps its one-point pen: the column beside it is background.
    EXPECT_EQ(PixelAt(shot, 1.2, 300), Rgb(KestovaColors::SystemAware::BackgroundScrollbar())) << scale;
  }
  list->onPointerUp(to, Buttons::Left);
}
