/*
 * Drives the drill menu with presses, drags, wheel steps, hovers and keys, and checks the scroll
 * offset, selection, view and events that follow. The shared fixture builds a menu 300 wide; tests
 * then call its opened handlers directly or send input through testinput. The offset is 0 at the
 * top and negative further down, counted in rows: at height 300, (300 - 8) / 45 lets 6 rows fit,
 * so 30 rows scroll to -24. Fixed click points rely on the 45-high rows: y 20 hits the first and y
 * 60 the second, and in a drilled level the Back row takes the first place.
 */
#include "controls/menus/KestovaDrillMenu.h"

#include "tests/controls/menus/DrillMenuTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/ui/DesktopApplication.h"

#include <functional>
#include <tuple>
#include <vector>

namespace {

using drilltest::ItemRef;
using drilltest::Make;
using kestova::test::ControlTest;

// The handlers the owner cannot reach, opened for the tests.
class InputProbe : public KestovaDrillMenu {
 public:
  using KestovaDrillMenu::onKeyDown;
  using KestovaDrillMenu::onMouseDown;
  using KestovaDrillMenu::onMouseDrag;
  using KestovaDrillMenu::onMouseUp;
  using KestovaDrillMenu::onMouseWheel;
};

class DrillMenuInput : public ControlTest {
 protected:
  // Call this before anything that uses menu_, which is null until then. Pass 0 rows to fill the
  // menu by hand.
  InputProbe* Menu(int rows, int height = 300) {
    menu_ = Add<InputProbe>(0, 0, 300, height);
    // Without animation a level change can be checked right after the input. FadesInAndOut turns
    // it on again, since it watches the steps in between.
    menu_->Animated(false);
    for (int i = 0; i < rows; ++i) menu_->AddItem(Make(QString::number(i)));
    // Attached after the rows are added, so filling the menu cannot add to the count.
    menu_->ScrollChange = [this] { ++scrolls_; };
    return menu_;
  }
  InputProbe* menu_ = nullptr;
  int scrolls_ = 0;
};

// position before, drag dy, reversed, on the scroll bar -> position after
class DrillDrag : public DrillMenuInput,
                  public ::testing::WithParamInterface<std::tuple<int64_t, double, bool, int64_t>> {};

TEST_P(DrillDrag, MovesByTheDragOverTheRowsThatFit) {
  const auto [before, dy, reversed, after] = GetParam();
  Menu(30);
  menu_->scrollPosition(before);
  menu_->ReverseDragScrollDirection(reversed);
  // Setting the start offset goes through the setter, which raises ScrollChange, so the count is
  // cleared before the drag.
  scrolls_ = 0;
  // x = 10 lies on the rows, well left of the scroll bar's track at 290 to 296, so this drags the
  // content and not the thumb.
  menu_->onMouseDown(10, 100);
  menu_->onMouseDrag(10, 100 + dy);
  EXPECT_EQ(menu_->scrollPosition(), after);
  EXPECT_EQ(scrolls_, 0);  // a drag writes the offset without ScrollChange
}

// With 6 rows fitting, a drag of 30 moves 30 / 6 = 5 rows: -10 becomes -5, or -15 when reversed. A
// drag of 9 leaves the offset alone. Drags of 300 either way would move 50 rows and are clamped to
// the ends, 0 and -24.
INSTANTIATE_TEST_SUITE_P(Cases, DrillDrag,
                         ::testing::Values(std::make_tuple(int64_t(-10), 9.0, false, int64_t(-10)),
                                           std::make_tuple(int64_t(-10), 30.0, false, int64_t(-5)),
                                           std::make_tuple(int64_t(-10), 30.0, true, int64_t(-15)),
                                           std::make_tuple(int64_t(-2), 300.0, false, int64_t(0)),
                                           std::make_tuple(int64_t(-20), -300.0, false, int64_t(-24))));

TEST_F(DrillMenuInput, ADragWithRoomForNoRowDoesNothing) {
  Menu(30, 40);  // 40 - 8 leaves room for no row of 45
  menu_->onMouseDown(10, 10);
  // A drag of 190 would be divided by 0 fitting rows here, so the offset must stay as it is.
  menu_->onMouseDrag(10, 200);
  EXPECT_EQ(menu_->scrollPosition(), 0);
}

TEST_F(DrillMenuInput, TheWheelStepsOneRowThroughTheSetter) {
  Menu(30);
  menu_->onMouseWheel(0, 0, 0, 1);
  EXPECT_EQ(menu_->scrollPosition(), -1);
  // A last argument of 0 steps back toward the start, from -1 to 0. Both steps raise ScrollChange,
  // unlike a drag, hence the count of 2.
  menu_->onMouseWheel(0, 0, 0, 0);
  EXPECT_EQ(menu_->scrollPosition(), 0);
  EXPECT_EQ(scrolls_, 2);
}

// A click after a change not yet painted finds the row where the layout
// puts it (RowBounds, BackBounds in pixels).
struct LayoutClickCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  bool paint;  // one paint before the change
  // May be null, for the cases that click without changing anything.
  std::function<void(KestovaDrillMenu*)> change;
  int row;  // -1: the Back row
  std::vector<QString> log;
};

class DrillLayoutClick : public DrillMenuInput, public ::testing::WithParamInterface<LayoutClickCase> {};

TEST_P(DrillLayoutClick, ClickRaisesTheRowsEvents) {
  const LayoutClickCase& c = GetParam();
  Menu(0);
  for (const char* caption : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) {
    const ItemRef item = Make(QString::fromLatin1(caption));
    // The child makes every top row expandable, so a click on one asks ItemExpand first. Rows
    // without children, such as "new" or "c1", log only a click.
    item->AddItem(Make(QString::fromLatin1(caption) + "1"));
    menu_->AddItem(item);
  }
  // Only (100 - 8) / 45 = 2 rows fit, so the ten rows have a range to scroll through.
  menu_->Height(100);
  if (c.paint) {
    Open();
    Render(menu_, 1);
  }
  // Runs before the handlers are attached, so the ViewChange of a case's own level change stays
  // out of the log.
  if (c.change) c.change(menu_);
  std::vector<QString> log;
  // Answering true vetoes the drill, so the log ends at "expand" and the level stays as it was.
  menu_->ItemExpand = [&](const ItemRef& i) { log.push_back("expand " + i->Caption()); return true; };
  menu_->ItemClick = [&](const ItemRef& i) { log.push_back("click " + i->Caption()); };
  menu_->ViewChange = [&](const ItemRef& v) { log.push_back("view " + (v ? v->Caption() : QString("top"))); };
  const double s = menu_->ScaleFactor();
  const fw::Rect r = c.row < 0 ? menu_->BackBounds() : menu_->RowBounds(size_t(c.row));
  // The bounds are in pixels but a click takes points. At a factor of 2, row 1 would have its
  // centre at pixel 135, which is point 67.5.
  testinput::Click(menu_, {r.Center().X / s, r.Center().Y / s});
  EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrillLayoutClick,
    ::testing::Values(
        LayoutClickCase{"BeforeTheFirstPaintNothing", false, nullptr, 1, {}},
        LayoutClickCase{"Painted", true, nullptr, 1, {"expand b"}},
        LayoutClickCase{"Scrolled", true, [](KestovaDrillMenu* m) { const ItemRef e = m->ShownItems()[4]; m->ScrollTo(e, false); }, 5,
                        {"expand f"}},
        LayoutClickCase{"Inserted", true, [](KestovaDrillMenu* m) { m->InsertItem(0, Make("new")); }, 0,
                        {"click new"}},
        LayoutClickCase{"LevelChanged", true, [](KestovaDrillMenu* m) { const ItemRef c = m->ShownItems()[2]; m->CurrentView(c); }, 0,
                        {"click c1"}},
        LayoutClickCase{"BackRowOfTheNewLevel", true, [](KestovaDrillMenu* m) { const ItemRef c = m->ShownItems()[2]; m->CurrentView(c); },
                        -1, {"view top"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrillMenuInput, ClickingDrillsInUnlessItemExpandVetoes) {
  Menu(0);
  const ItemRef a = Make(QStringLiteral("a")), leaf = Make(QStringLiteral("leaf"));
  menu_->AddItem(a);
  menu_->AddItem(leaf);
  a->AddItem(Make(QStringLiteral("a1")));
  Open();
  std::vector<QString> log;
  bool veto = true;
  // Captures veto by reference, so the one handler refuses the first click and lets the second
  // through. That is why the log holds "expand a" twice but "click a" once.
  menu_->ItemExpand = [&](const ItemRef& i) { log.push_back("expand " + i->Caption()); return veto; };
  menu_->ItemClick = [&](const ItemRef& i) { log.push_back("click " + i->Caption()); };
  testinput::Click(menu_, {20, 20});
  EXPECT_FALSE(menu_->CurrentView());
  veto = false;
  testinput::Click(menu_, {20, 20});
  EXPECT_EQ(menu_->CurrentView().get(), a.get());
  EXPECT_EQ(menu_->SelectedItem().get(), a.get());
  EXPECT_EQ(log, (std::vector<QString>{"expand a", "expand a", "click a"}));
  // The Back row leads up again.
  Advance(20);
  testinput::Click(menu_, {20, 20});
  EXPECT_FALSE(menu_->CurrentView());
  Advance(20);
  testinput::Click(menu_, {20, 60});
  EXPECT_EQ(menu_->SelectedItem().get(), leaf.get());
  EXPECT_FALSE(menu_->CurrentView());
}

TEST_F(DrillMenuInput, ExpandOnDoubleClickOpensOnlyOnTheDoublePress) {
  Menu(0);
  const ItemRef a = Make(QStringLiteral("a"));
  menu_->AddItem(a);
  a->AddItem(Make(QStringLiteral("a1")));
  Open();
  std::vector<QString> log;
  menu_->ItemExpand = [&](const ItemRef& i) { log.push_back("expand " + i->Caption()); return false; };
  menu_->ItemClick = [&](const ItemRef& i) { log.push_back("click " + i->Caption()); };
  menu_->ItemDoubleClick = [&](const ItemRef& i) { log.push_back("double " + i->Caption()); };
  menu_->ExpandOnDoubleClick(true);
  // ItemExpand is asked and ItemClick raised even though this click does not drill in.
  testinput::Click(menu_, {20, 20});  // selects only
  EXPECT_FALSE(menu_->CurrentView());
  EXPECT_EQ(menu_->SelectedItem().get(), a.get());
  testinput::DoubleClick(menu_, {20, 20});
  EXPECT_EQ(menu_->CurrentView().get(), a.get());
  Advance(20);
  // The double press has already changed the level under the pointer. If this release counted as a
  // click on the Back row, the menu would go straight back up.
  testinput::Release(menu_, {20, 20});  // over the Back row now, yet ignored
  EXPECT_EQ(menu_->CurrentView().get(), a.get());
  EXPECT_EQ(log, (std::vector<QString>{"expand a", "click a", "expand a", "double a"}));
  // Off: a double press does nothing of its own.
  menu_->ExpandOnDoubleClick(false);
  log.clear();
  testinput::DoubleClick(menu_, {20, 60});
  EXPECT_TRUE(log.empty());
}

TEST_F(DrillMenuInput, TheBackRowsHoverFollowsThePointerWhileAnItemIsSelected) {
  Menu(0);
  const ItemRef a = Make(QStringLiteral("a")), a1 = Make(QStringLiteral("a1"));
  menu_->AddItem(a);
  a->AddItem(a1);
  menu_->CurrentView(a);
  Open();
  testinput::Hover(menu_, {20, 20});
  EXPECT_FALSE(menu_->IsOverBack());  // nothing selected: not followed
  menu_->SelectedItem(a1);
  testinput::Hover(menu_, {20, 20});
  EXPECT_TRUE(menu_->IsOverBack());
  EXPECT_FALSE(menu_->HoverItem());
  testinput::Hover(menu_, {20, 60});
  EXPECT_FALSE(menu_->IsOverBack());
  EXPECT_EQ(menu_->HoverItem().get(), a1.get());
  // Puts the pointer back over the Back row, so that leaving has a hover to clear.
  testinput::Hover(menu_, {20, 20});
  testinput::Leave(menu_);
  EXPECT_FALSE(menu_->IsOverBack());
}

TEST_F(DrillMenuInput, ContextClicks) {
  Menu(1);
  Open();
  int items = 0, empty = 0;
  menu_->ItemContextClick = [&](const ItemRef&) { ++items; };
  menu_->ContextClick = [&] { ++empty; };
  testinput::Click(menu_, {20, 20}, Qt::RightButton);
  // The single row ends at 45, so y 200 is empty space and raises ContextClick instead of the
  // item's event.
  testinput::Click(menu_, {20, 200}, Qt::RightButton);
  EXPECT_EQ(items, 1);
  EXPECT_EQ(empty, 1);
  EXPECT_FALSE(menu_->SelectedItem());
}

TEST_F(DrillMenuInput, KeysWrapAndNavigate) {
  Menu(3);
  const QString up(QChar(30)), down(QChar(31));
  menu_->onKeyDown(up);
  EXPECT_EQ(menu_->SelectedItem().get(), menu_->Item(2).get());
  menu_->onKeyDown(down);
  EXPECT_EQ(menu_->SelectedItem().get(), menu_->Item(0).get());
  menu_->onKeyDown(up);
  EXPECT_EQ(menu_->SelectedItem().get(), menu_->Item(2).get());
  // Gives the selected row a child, so the next key drills into it. The drill raises no ItemClick.
  menu_->Item(2)->AddItem(Make());
  int clicks = 0;
  menu_->ItemClick = [&](const ItemRef&) { ++clicks; };
  menu_->onKeyDown(QString(QChar(13)));
  EXPECT_EQ(menu_->CurrentView().get(), menu_->Item(2).get());
  EXPECT_EQ(clicks, 0);
  menu_->onKeyDown(QString(QChar(8)));
  EXPECT_FALSE(menu_->CurrentView());
}

// Up and Down through a level longer than the view, at the top and in a
// drilled level (under its Back row): after every key the selected row is
// the top row as far as the range allows, so it never leaves the view, and
// the wrap-around brings the view back to the other end.
class DrillKeysScroll : public DrillMenuInput, public ::testing::WithParamInterface<bool> {};

TEST_P(DrillKeysScroll, TheSelectionBecomesTheTopRowAsFarAsTheRangeAllows) {
  const bool drilled = GetParam();
  const int rows = 30;
  Menu(drilled ? 1 : rows);
  if (drilled) {
    for (int i = 0; i < rows; ++i) menu_->Item(0)->AddItem(Make(QString::number(i)));
    menu_->CurrentView(menu_->Item(0));
  }
  // A reference to the menu's own list, valid for the test because the keys below only move the
  // selection and never change the level.
  const std::vector<ItemRef>& level = menu_->ShownItems();
  ASSERT_EQ(level.size(), size_t(rows));
  const int64_t rowHeight = menu_->RowHeight();
  const double top = drilled ? double(rowHeight) : 0;  // below the Back row
  // A failed ASSERT_EQ leaves only this lambda; the key loops go on.
  auto check = [&](int expected, const char* key) {
    SCOPED_TRACE(::testing::Message() << key << " to row " << expected);
    ASSERT_EQ(menu_->SelectedItem().get(), level[size_t(expected)].get());
    // Row 10 expects -10. Near the end the range wins: at the top level, with a limit of -24, row
    // 27 expects -24.
    EXPECT_EQ(menu_->scrollPosition(), std::max<int64_t>(menu_->getScrollMax(), -expected));
    const fw::Rect r = menu_->RowBounds(size_t(expected));
    EXPECT_GE(r.Top, top);
    EXPECT_LE(r.Bottom(), double(menu_->Height()));
  };
  const QString up(QChar(30)), down(QChar(31));
  // Two steps beyond the row count take the selection past the wrap, through rows 0 and 1. The Up
  // loop therefore starts from row 1 and first expects row 0.
  for (int i = 0; i < rows + 2; ++i) {
    menu_->onKeyDown(down);
    check(i % rows, "down");
  }
  for (int i = 0; i < rows + 2; ++i) {
    menu_->onKeyDown(up);
    check((2 * rows - i) % rows, "up");
  }
  // From nothing selected, Up goes to the last row: the end of the range.
  menu_->SelectedItem(nullptr);
  // The Up loop ended on the last row, from where Up would give row 28. Landing on row 29 shows
  // that the cleared selection was the start.
  menu_->onKeyDown(up);
  check(rows - 1, "up from none");
  // If the level had no range to scroll, the offsets checked above would all be 0 and prove
  // little.
  EXPECT_LT(menu_->scrollPosition(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, DrillKeysScroll, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Drilled" : "Top"; });

}  // namespace

namespace {

using drilltest::ItemRef;
using drilltest::Make;

// Both unnamed namespace blocks are one namespace within this source, so the fixture above is in
// reach. Deriving from it gives these tests their own suite name.
class DrillScrollBar : public DrillMenuInput {};

TEST_F(DrillScrollBar, ThumbLengthAndTopFollowTheOffset) {
  Menu(20);
  // 20 rows less the 6 that fit.
  EXPECT_EQ(menu_->getScrollMax(), -14);
  auto bar = menu_->scrollBarGeometry();
  EXPECT_EQ(bar.thumbLength, 20);
  EXPECT_EQ(bar.thumbTop, 1);
  // The bar is 6 wide and keeps 4 free on the right, top and bottom: it starts at 290 and is 300 -
  // 8 = 292 high.
  EXPECT_EQ(bar.track, fw::Rect(300 - 6 - 4, 4, 6, 292));
  // The thumb stops 1 short of the track's end, at 292 - 20 - 1 = 271, and the last offset but one
  // already reaches that place.
  for (int64_t at : {-13, -14}) {
    menu_->scrollPosition(at);
    EXPECT_EQ(menu_->scrollBarGeometry().thumbTop, 271) << at;
  }
}

TEST_F(DrillScrollBar, NoBarWhenEveryRowFits) {
  Menu(7);
  EXPECT_EQ(menu_->scrollBarGeometry().track.Width, 0);
}

TEST_F(DrillScrollBar, DraggingTheBarScrollsTowardTheEnd) {
  Menu(30);
  menu_->scrollPosition(-10);
  // x 293 is inside the track. The same drag of 30 that takes the rows from -10 to -5 takes the
  // bar the other way, to -15.
  menu_->onMouseDown(293, 100);
  menu_->onMouseDrag(293, 130);
  EXPECT_EQ(menu_->scrollPosition(), -15);
}

TEST_F(DrillScrollBar, FadesInAndOut) {
  Menu(20);
  menu_->Animated(true);
  std::vector<int> in, out;
  Open();
  testinput::Enter(menu_);
  for (int i = 0; i < 7; ++i) {
    Advance(10);
    in.push_back(menu_->ScrollbarOpacity());
  }
  testinput::Leave(menu_);
  for (int i = 0; i < 8; ++i) {
    Advance(10);
    out.push_back(menu_->ScrollbarOpacity());
  }
  // The value falls from 255 by about 26 a step and is held at 100, then climbs by 25 a step and
  // is held at 255: 250 + 25 would overshoot. The last reading of each list shows that it stays
  // there.
  EXPECT_EQ(in, (std::vector<int>{229, 203, 177, 151, 125, 100, 100}));
  EXPECT_EQ(out, (std::vector<int>{125, 150, 175, 200, 225, 250, 255, 255}));
}

TEST_F(DrillScrollBar, TooltipAtThePointerAndHiddenOnLeaving) {
  Menu(2);
  menu_->Item(1)->HelpTag = QStringLiteral("tip");
  std::vector<fw::DesktopApplication::TooltipCall> calls;
  fw::DesktopApplication::SetTooltipRecorder([&](const auto& c) { calls.push_back(c); });
  Open();
  testinput::Hover(menu_, {30, 60});
  testinput::Hover(menu_, {31, 61});  // the same item: unchanged
  testinput::Leave(menu_);
  // The recorder is static and refers to the local list, so it must be removed before the test
  // ends. Doing it ahead of the first ASSERT keeps an early return from leaving it in place.
  fw::DesktopApplication::SetTooltipRecorder(nullptr);
  ASSERT_EQ(calls.size(), 2u);
  // The first hover point, not the second: moving within the same item does not move the tooltip,
  // which sits 5 right of and 5 below the pointer.
  const QPoint screen = menu_->mapToGlobal(QPoint(30, 60));
  EXPECT_TRUE(calls[0].shown);
  EXPECT_EQ(calls[0].text, "tip");
  EXPECT_EQ(calls[0].screenX, screen.x() + 5);
  EXPECT_EQ(calls[0].screenY, screen.y() + 5);
  EXPECT_FALSE(calls[0].autoHide);
  EXPECT_FALSE(calls[1].shown);
}

}  // namespace
