// The list's events: what code changes and user actions raise, the
// selection filter, the hover row, the pointer leaving the container, and
// which inner control accepts which drops, where a drop lands once the rows
// changed under the resting pointer, and EnableMenuItems as a menu of the
// window's bar opens.

#include "ListboxTestHelpers.h"
#include "tests/support/Drops.h"

#include <QMimeData>

#include <string>

#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"

#include <QMenu>
#include <QMenuBar>

#include <tuple>

using namespace fw;
using listboxtest::StyledList;

namespace {

// Records the list's events by name.
struct Recorder {
  // Takes over the handlers of the list, replacing any set before. They capture this, so the
  // recorder must stay where it is for as long as the list can raise events.
  explicit Recorder(KestovaListbox& l) {
    l.Change = [this] { log.push_back("Change"); };
    l.CellAction = [this](int64_t r, int c) { add("CellAction", r, c); };
    l.CellClick = [this](int64_t r, int c, double, double) {
      add("CellClick", r, c);
      // False lets the list carry on with its own handling, so the events that follow a click,
      // such as Change, still come. SortColumn and MouseDown below do the same.
      return false;
    };
    l.ExpandRow = [this](int64_t r) { add("ExpandRow", r); };
    l.CollapseRow = [this](int64_t r) { add("CollapseRow", r); };
    l.DoubleClick = [this] { log.push_back("DoubleClick"); };
    l.SortColumn = [this](int c) {
      add("SortColumn", c);
      return false;
    };
    l.MouseDown = [this](double, double) {
      log.push_back("MouseDown");
      return false;
    };
    l.MouseExit = [this] { log.push_back("MouseExit"); };
    l.HeaderMouseExit = [this](int c) { add("HeaderMouseExit", c); };
  }
  // -99 stands for "no second number", so it cannot be logged as a value itself. add("CellClick",
  // 1, 0) gives "CellClick 1 0" and add("ExpandRow", 3) gives "ExpandRow 3".
  void add(const char* name, int64_t a, int64_t b = -99) {
    std::string entry = std::string(name) + ' ' + std::to_string(a);
    if (b != -99) entry += ' ' + std::to_string(b);
    log.push_back(std::move(entry));
  }
  std::vector<std::string> log;
};

}  // namespace

struct Action {
  const char* name;
  std::function<void(KestovaListbox&)> run;
  // The complete log in order: an additional or repeated event fails the case just as a missing
  // one does.
  std::vector<std::string> events;
};

class ListEvents : public StyledList, public ::testing::WithParamInterface<Action> {};

TEST_P(ListEvents, AreRaisedForCodeAndUserAlike) {
  KestovaListbox* list = NewList();
  list->ColumnCount(2);
  // The table's coordinates rest on this layout. Both columns are 100 wide, so x = 108 is 8 points
  // into the checkbox column. The rows take 0 to 2, which makes the folder row 3.
  list->ColumnType(1, KestovaListbox::CellTypes::CheckBox);
  list->ColumnWidths("100, 100");
  list->Hierarchical(true);
  AddRows(list, 3);
  list->AddFolder("folder");
  list->ExpandRow = [&](int64_t) {};
  // Attached only now, so that nothing raised while the list was being filled gets into the log.
  Recorder rec(*list);
  GetParam().run(*list);
  EXPECT_EQ(rec.log, GetParam().events);
}

namespace {
// Gives the middle of the row's height. The bounds are those of column 0, but x is free, so a
// point in column 1 can be had as well.
QPointF cellPoint(KestovaListbox& l, int64_t row, double x) {
  const auto r = l.CellBounds(row, 0);
  return {x, r->Top + r->Height / 2};
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Table, ListEvents,
    ::testing::Values(
        Action{"CodeSelects", [](KestovaListbox& l) { l.ListIndex(1); }, {"Change"}},
        Action{"CodeSelectsRowZeroFirst", [](KestovaListbox& l) { l.ListIndex(0); }, {"Change"}},
        Action{"UserSelects",
               [](KestovaListbox& l) { uitest::Click(l.lbBody(), cellPoint(l, 1, 50)); },
               {"MouseDown", "CellClick 1 0", "Change"}},
        Action{"UserClicksTheSelectedRow",
               [](KestovaListbox& l) {
                 // This gives the one Change in the list. The click on the same row afterwards
                 // still raises MouseDown and CellClick, but no second Change.
                 l.ListIndex(1);
                 uitest::Click(l.lbBody(), cellPoint(l, 1, 50));
               },
               {"Change", "MouseDown", "CellClick 1 0"}},
        Action{"CodeChecks", [](KestovaListbox& l) { l.CellCheck(2, 1, true); }, {"CellAction 2 1"}},
        Action{"UserChecks",
               [](KestovaListbox& l) { uitest::Click(l.lbBody(), cellPoint(l, 2, 108)); },
               {"MouseDown", "CellClick 2 1", "Change", "CellAction 2 1"}},
        Action{"CodeRemovesTheSelectedRow",
               [](KestovaListbox& l) {
                 // Two Changes: one for selecting row 1, one because removing it takes the
                 // selection away.
                 l.ListIndex(1);
                 l.RemoveRow(1);
               },
               {"Change", "Change"}},
        Action{"CodeDeletesAllRows",
               [](KestovaListbox& l) {
                 // Only the selecting counts here. Deleting all rows ends the selection without a
                 // Change, unlike the removal of the single selected row above.
                 l.ListIndex(1);
                 l.DeleteAllRows();
               },
               {"Change"}},
        Action{"CodeExpands", [](KestovaListbox& l) { l.Expanded(3, true); }, {"ExpandRow 3"}},
        Action{"UserExpands",
               [](KestovaListbox& l) { uitest::Click(l.lbBody(), cellPoint(l, 3, 6)); },
               {"MouseDown", "CellClick 3 0", "ExpandRow 3"}},
        Action{"CodeSorts",
               [](KestovaListbox& l) {
                 // The direction alone raises nothing; PressHeader then gives the single
                 // SortColumn.
                 l.ColumnSortDirection(0, KestovaListbox::SortDirections::Descending);
                 l.PressHeader(0);
               },
               {"SortColumn 0"}},
        Action{"UserDoubleClicks",
               [](KestovaListbox& l) { uitest::DoubleClick(l.lbBody(), cellPoint(l, 0, 50)); },
               {"MouseDown", "CellClick 0 0", "Change", "DoubleClick"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyledList, TheSelectionFilterReportsOnlyRealChanges) {
  KestovaListbox* list = NewList();
  AddRows(list, 6);
  list->SelectionType(DesktopListBox::RowSelectionTypes::Multiple);
  int changes = 0;
  list->Change = [&] { ++changes; };
  list->Selected(3, true);
  EXPECT_EQ(changes, 1);
  // Called directly to imitate a body that reports the same selection twice. The filter has to
  // compare with what it last reported and stay silent.
  list->lbBody()->SelectionChanged();  // a repeated notification
  EXPECT_EQ(changes, 1);
  // The first selected row is 3 before and after, and only the count goes from 1 to 2. A filter
  // that looked at ListIndex alone would miss this.
  list->Selected(4, true);
  EXPECT_EQ(changes, 2) << "same first row, two rows now";
  // -1 clears both selected rows in one go and counts as one change, not two.
  list->ListIndex(-1);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(list->SelCount(), 0);
}

TEST_F(StyledList, CellActionOfABodyOnNoWindowIsDropped) {
  // Never added to a window. The check below still runs, but its CellAction must not arrive.
  KestovaListbox loose;
  loose.AddRow("x");
  int actions = 0;
  loose.CellAction = [&](int64_t, int) { ++actions; };
  loose.CellCheck(0, 0, true);
  EXPECT_EQ(actions, 0);
}

TEST_F(StyledList, TheHoverRowFollowsThePointer) {
  KestovaListbox* list = NewList();
  AddRows(list, 5);
  std::vector<int64_t> seen;
  // The hover row is read inside the handler, so a list that updated it only after the event would
  // log the previous row.
  list->MouseMove = [&](double, double) { seen.push_back(list->ListIndexHover()); };
  uitest::Hover(list->lbBody(), RowPoint(list, 2, 50));
  uitest::Hover(list->lbBody(), RowPoint(list, 4, 50));
  // y = 250 is below the five rows, so there is no row under the pointer and the hover row is -1.
  uitest::Hover(list->lbBody(), QPointF(50, 250));
  EXPECT_EQ(seen, (std::vector<int64_t>{2, 4, -1})) << "updated before MouseMove";
  uitest::Hover(list->lbBody(), RowPoint(list, 1, 50));
  uitest::Leave(list->lbBody());
  // Read from the list and not from the log, since leaving brings no MouseMove.
  EXPECT_EQ(list->ListIndexHover(), -1);
}

TEST_F(StyledList, LeavingTheContainerEndsTheHeaderHoverFirst) {
  KestovaListbox* list = NewList();
  list->ColumnCount(3);
  list->ColumnWidths("50, 50, 50");
  Recorder rec(*list);
  uitest::Enter(list->cnvHeader());
  // With columns 50 wide, x = 120 falls in the third, from 100 to 150, which is column 2.
  uitest::Hover(list->cnvHeader(), QPointF(120, 10));
  uitest::Leave(list);
  // The order matters: a program hears that the header is no longer hovered before it hears that
  // the whole list was left.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"HeaderMouseExit 2", "MouseExit"}));
  EXPECT_FALSE(list->ColumnIsHovered(2));
  rec.log.clear();
  // Enter and Exit take turns: a second leave with no entry between
  // raises nothing, nor ends a header hover again.
  uitest::Leave(list);
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(StyledList, ExpandingWhileLockedStillRaisesExpandRow) {
  KestovaListbox* list = NewList();
  list->Hierarchical(true);
  list->AddFolder("f");
  std::vector<int64_t> expanded;
  // The usual way to fill a folder on demand: the handler adds the child while the list is still
  // expanding the row.
  list->ExpandRow = [&](int64_t row) {
    expanded.push_back(row);
    list->AddRow("child");
  };
  // The lock is never released in this test, so the event and the new row must not wait for the
  // unlocking.
  list->LockUpdate(true);
  list->Expanded(0, true);
  EXPECT_EQ(expanded, (std::vector<int64_t>{0}));
  EXPECT_EQ(list->List(1), "child");
  // The child lands directly below its folder and one level deeper, although AddRow was given
  // neither a place nor a depth.
  EXPECT_EQ(list->RowDepth(1), 1);
}

TEST_F(StyledList, KeysAndThePressOnTheFrame) {
  KestovaListbox* list = NewList();
  AddRows(list, 3);
  bool take = false;
  std::vector<std::string> log;
  // Returns whatever take holds at that moment, so the same handler serves for both key presses.
  list->KeyDown = [&](const QString&) { return take; };
  list->MouseDown = [&](double, double) {
    log.push_back("MouseDown");
    return false;
  };
  list->lbBody()->setFocus();
  list->ListIndex(0);
  uitest::Key(list->lbBody(), Qt::Key_Down);
  EXPECT_EQ(list->ListIndex(), 1) << "False: the body moves the selection";
  take = true;
  uitest::Key(list->lbBody(), Qt::Key_Down);
  EXPECT_EQ(list->ListIndex(), 1) << "True: the handler took the key";

  // x = 0 is the outermost column of the container, on its frame and outside the inner body, which
  // is where MouseDown comes from.
  uitest::Click(list, QPointF(0, 150));  // on the frame
  EXPECT_TRUE(log.empty()) << "the container's own press raises nothing";
}

TEST_F(StyledList, FileDropsReachTheHeaderAndTheBodyTextTheBodyOnly) {
  KestovaListbox* list = NewList();
  // Asks a widget by sending it a real drag-enter event. The answer is read before the leave goes
  // out, and the leave ends the drag so that the next question starts afresh.
  auto accepts = [](QWidget* w, const QMimeData& data) {
    QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    const bool accepted = e.isAccepted();
    QDragLeaveEvent leave;
    QApplication::sendEvent(w, &leave);
    return accepted;
  };
  QMimeData text, file;
  text.setText("words");
  file.setUrls({QUrl::fromLocalFile("/tmp/a.png")});
  list->AcceptTextDrop();
  // Both inner controls are opened for files by this one call on the list, while AcceptTextDrop
  // above reaches only the body.
  list->AcceptFileDrop("png");
  EXPECT_TRUE(accepts(list->lbBody(), text));
  EXPECT_FALSE(accepts(list->cnvHeader(), text));
  EXPECT_TRUE(accepts(list->lbBody(), file));
  EXPECT_TRUE(accepts(list->cnvHeader(), file));
}

// A drop where the last move left the drag, after the program removed rows
// while the pointer rested on the fourth: the drop names the row under the
// pointer as the rows now stand, or the end of the list below them.
struct RestingDrop {
  const char* name;
  // How many rows are taken from each side after the last move. The end is done first, but the two
  // do not affect each other as long as they add up to no more than five.
  int removedFromTop, removedFromEnd;
  const char* dropped;  // the row's text, "" for the end of the list
};

class RowsRemovedWhileResting : public StyledList, public ::testing::WithParamInterface<RestingDrop> {};

TEST_P(RowsRemovedWhileResting, TheDropNamesWhatIsUnderThePointerNow) {
  const RestingDrop& c = GetParam();
  KestovaListbox* list = NewList();
  AddRows(list, 5);
  list->AcceptTextDrop();
  // Stays null unless the row event comes, so a drop at the end can be told from a drop on a row
  // with an empty text.
  QString onRow;
  int atEnd = 0;
  list->DropObjectOnRow = [&](double, double, DragItem&, DragItem::Types, int64_t row, int64_t,
                              KestovaListbox::DropLocations) { onRow = list->Cell(row, 0); };
  list->DropObject = [&](DragItem&, DragItem::Types) { ++atEnd; };
  QMimeData data;
  data.setText(QStringLiteral("dropped"));
  // Taken while all five rows are there, and not computed again: the point stays put while the
  // rows below it change.
  const QPoint onFourth = RowPoint(list, 3, 40).toPoint();
  testdrop::Enter(list->lbBody(), data, onFourth);
  ASSERT_TRUE(testdrop::Move(list->lbBody(), data, onFourth));
  // The pointer stays at index 3. With the first row gone, index 3 holds the text "4". With the
  // last two gone only indices 0 to 2 remain, so the same point is below the rows and means the
  // end of the list.
  for (int i = 0; i < c.removedFromEnd; ++i) list->RemoveRow(list->ListCount() - 1);
  for (int i = 0; i < c.removedFromTop; ++i) list->RemoveRow(0);
  // No move is sent after the removals, so the list must work out the target at the drop. A row
  // remembered from the last move would be out of date.
  testdrop::DropWhereMoved(list->lbBody(), data, onFourth);
  if (*c.dropped) {
    EXPECT_EQ(onRow, QString::fromUtf8(c.dropped));
    EXPECT_EQ(atEnd, 0);
  } else {
    // Exactly one of the two events may come, so each branch also checks that the other one stayed
    // away.
    EXPECT_TRUE(onRow.isNull()) << onRow.toStdString();
    EXPECT_EQ(atEnd, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RowsRemovedWhileResting,
                         ::testing::Values(RestingDrop{"NoneRemoved", 0, 0, "3"},
                                           RestingDrop{"FirstRemoved", 1, 0, "4"},
                                           RestingDrop{"LastTwoRemoved", 0, 2, ""},
                                           RestingDrop{"AllRemoved", 0, 5, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The window's menu bar
// ---------------------------------------------------------------------------

namespace {

// The list beside a text field under a bar with File > Save, as a user
// reaches it (the pointer or the keys); EnableMenuItems decides whether Save
// is enabled, and the menu shows what it decided.
class ListMenuBar : public StyledList, public ::testing::WithParamInterface<std::tuple<menubar::Way, bool>> {
 protected:
  void SetUp() override {
    StyledList::SetUp();
    auto bar = New<DesktopMenuBar>();
    auto file = New<DesktopMenuItem>(QStringLiteral("&File"));
    save = New<DesktopMenuItem>(QStringLiteral("&Save"));
    save->Name(QStringLiteral("FileSave"));
    // Starts disabled, so an enabled Save in the opened menu can only be the work of the list's
    // EnableMenuItems.
    save->Enabled(false);
    file->AddMenu(save);
    bar->AddMenu(file);
    window_->MenuBar(bar);
    field = new DesktopTextField;
    window_->AddControl(field);
    field->Left(20);
    field->Top(2);
    field->Width(100);
    field->Height(16);
  }
  Ref<DesktopMenuItem> save;
  DesktopTextField* field = nullptr;
};

}  // namespace

TEST_P(ListMenuBar, EnableMenuItemsSetsTheMenuBeforeTheWindowsMenuBarSelected) {
  const auto [way, listHasTheFocus] = GetParam();
  KestovaListbox* list = NewList(300, 200);
  AddRows(list, 3);
  std::vector<std::string> log;
  list->EnableMenuItems = [&] {
    log.push_back("EnableMenuItems");
    save->Enabled(true);
  };
  window_->MenuBarSelected = [&] { log.push_back("MenuBarSelected"); };
  // The Save entry as the opened menu shows it, once the bar filled it.
  std::vector<bool> shown;
  // The bar has a single title, File, with a single entry, Save, so index 0 is the right one in
  // both places.
  QMenu* menu = window_->findChild<QMenuBar*>()->actions()[0]->menu();
  // The menu is also the context object, so the connection ends with it. The state is noted as the
  // menu is about to show, which is the last moment at which EnableMenuItems can still matter to
  // the user.
  QObject::connect(menu, &QMenu::aboutToShow, menu,
                   [&shown, menu] { shown.push_back(menu->actions()[0]->isEnabled()); });
  if (listHasTheFocus) realinput::Click(list->lbBody(), RowPoint(list, 1, 20));
  else realinput::Click(field, {10, 8});
  QWidget* focus = QApplication::focusWidget();
  // The rest depends on where the focus is, so a click that did not move it stops the test here.
  // The focus may sit in a widget inside the list or the field, hence the ancestor checks.
  ASSERT_TRUE(focus && (listHasTheFocus ? list->isAncestorOf(focus) : focus == field || field->isAncestorOf(focus)));
  // The other two ways open the menu and close it with Escape, so they never pick Save.
  const bool chooses = way == menubar::Way::AltLetterThenEntry;
  int saved = 0;
  save->MenuItemSelected = [&saved] { return ++saved, true; };
  // An empty text means that the way went through. With the focus in the field nobody enables
  // Save, so trying to choose it has to fail with this message.
  EXPECT_EQ(menubar::Take(list, way, QStringLiteral("File"), QStringLiteral("Save")),
            chooses && !listHasTheFocus ? "no such enabled entry" : "");
  // A menu whose entry could not be chosen may still be up; it is closed so that it does not hold
  // the input after the test.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  const std::vector<std::string> expected = listHasTheFocus
                                                ? std::vector<std::string>{"EnableMenuItems", "MenuBarSelected"}
                                                : std::vector<std::string>{"MenuBarSelected"};
  EXPECT_EQ(log, expected);
  // One element exactly: the menu opened once, with Save enabled only if the list had the focus
  // and so got its EnableMenuItems.
  EXPECT_EQ(shown, std::vector<bool>{listHasTheFocus}) << "the menu shows what the list set";
  EXPECT_EQ(saved, chooses && listHasTheFocus ? 1 : 0);
  // Leaves the pointer outside the window, so it does not rest on one of the controls.
  realinput::Move(window_, {-10, -10});
}

// Three ways times two places for the focus gives six tests. The name joins the way and the place,
// which keeps each one unique.
INSTANTIATE_TEST_SUITE_P(Ways, ListMenuBar,
                         ::testing::Combine(::testing::Values(menubar::Way::ClickTitleThenEscape,
                                                              menubar::Way::AltLetterThenEscape,
                                                              menubar::Way::AltLetterThenEntry),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(menubar::Name(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) ? "_OnTheList" : "_OnAField");
                         });
