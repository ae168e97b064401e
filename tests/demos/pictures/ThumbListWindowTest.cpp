// The thumbnail list demonstration opened from its card: its frame, the ten
// items of each list, the log rows of the list events, the context menus and
// their choices, the folder button, the check boxes and drops on the grid.

#include "PictureDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "demos/pictures/windowThumbList.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Dialogs.h"
#include "tests/support/CaughtExceptions.h"
#include "tests/support/Drops.h"
#include "tests/support/Photographs.h"
#include "tests/support/RealInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

namespace {

using ItemRef = KestovaThumbList::ItemRef;
using Menu = fw::Ref<fw::DesktopMenuItem>;

// A small PNG file at the path.
void writePng(const QString& path, const QColor& colour = Qt::darkCyan) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(colour);
  // ASSERT leaves only this helper and the calling test runs on, but the failure is recorded with
  // the path.
  ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

// LastIndex is -1 for an empty list, so the loop does not run and the result is empty.
QStringList texts(const KestovaThumbList* list) {
  QStringList out;
  for (int64_t i = 0; i <= list->LastIndex(); ++i) out << list->ItemAt(i)->Text();
  return out;
}

// Opens the window from its card for each test and gives the tests their tools: clicks on items,
// the log rows written since the last look, and answers for the pop-up menu.
class ThumbListWindow : public picturedemotest::PictureDemoTest {
 protected:
  void SetUp() override {
    PictureDemoTest::SetUp();
    w = OpenFromCard<windowThumbList>(QStringLiteral("ThumbList"));
    // A fatal failure in SetUp keeps the test body from running, which is why the tests use w
    // without checking it.
    ASSERT_NE(w, nullptr);
    // Lay the lists out: item bounds come from the layout.
    demotest::RenderWindow(w, 1);
  }
  void TearDown() override {
    // The hooks are set on classes, not on objects, and capture the fixture or locals of a test.
    // Left in place, they would outlive what they point to.
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    fw::SelectFolderDialog::SetAnswerer(nullptr);
    PictureDemoTest::TearDown();
  }

  // The log rows written since the last call, cells joined by " | ".
  QStringList newRows() {
    // Remembers how many rows it has handed out and returns only the later ones. A call whose
    // result is dropped skips the rows a test's preparation wrote. This works as long as rows are
    // only added to the log.
    QStringList out;
    const QStringList all = demotest::RowsAsText(*w->listEvents());
    for (qsizetype i = seenRows_; i < all.size(); ++i) out << QString(all[i]).replace(QLatin1Char('\t'), " | ");
    seenRows_ = all.size();
    return out;
  }

  // bounds holds a value only after a layout, so an item added by a test needs another render
  // before this may be called for it. An item with Left 64 and Width 64 gives x = 96, in the
  // list's own coordinates.
  static QPointF centre(KestovaThumbList* list, int64_t index) {
    const fw::Rect b = *list->ItemAt(index)->bounds;
    return QPointF(b.Left + b.Width / 2, b.Top + b.Height / 2);
  }
  // A press of its own: long enough after the last one not to make a double press.
  void click(KestovaThumbList* list, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    Advance(1000);
    testinput::Click(list, at, b);
  }
  void click(KestovaThumbList* list, int64_t index, Qt::MouseButton b = Qt::LeftButton) {
    click(list, centre(list, index), b);
  }

  // Answers the next pop-up menu with the entry of that text ("" dismisses)
  // and keeps the entries shown as "text" or "(text)" for a disabled one.
  void answerMenu(const QString& choice) {
    // The hook runs after this function has returned, so choice is captured by value. It stays in
    // place and answers each later menu the same way until another call replaces it.
    fw::DesktopMenuItem::SetPopUpHook([this, choice](fw::DesktopMenuItem& menu, int, int) -> Menu {
      // Started afresh for each menu, so menuShown tells of the latest one only.
      menuShown = QStringList();
      Menu picked;
      for (int i = 0; i < menu.Count(); ++i) {
        const Menu entry = menu.MenuAt(i);
        menuShown << (entry->Enabled() ? entry->Text() : "(" + entry->Text() + ")");
        // Matched against the bare text, without the brackets noted for a disabled entry. A text
        // the menu does not have leaves picked null, which dismisses the menu just as an empty
        // choice does.
        if (!choice.isEmpty() && entry->Text() == choice) picked = entry;
      }
      return picked;
    });
  }

  windowThumbList* w = nullptr;
  QStringList menuShown;

 private:
  qsizetype seenRows_ = 0;
};

TEST_F(ThumbListWindow, OpensWithTenItemsOfTheirOwnInEachList) {
  EXPECT_EQ(w->Title(), QStringLiteral("ThumbList"));
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 632);
  EXPECT_TRUE(w->Resizeable());
  struct Where {
    KestovaThumbList* list;
    int left, top;
    KestovaThumbList::Types type;
  };
  for (const Where& at : {Where{w->vert(), 20, 126, KestovaThumbList::Types::Vertical},
                          Where{w->horz(), 132, 126, KestovaThumbList::Types::Horizontal},
                          Where{w->grid(), 132, 238, KestovaThumbList::Types::Grid}}) {
    SCOPED_TRACE(at.list->Name().toStdString());
    EXPECT_EQ(at.list->Left(), at.left);
    EXPECT_EQ(at.list->Top(), at.top);
    EXPECT_EQ(at.list->Type(), at.type);
    EXPECT_EQ(at.list->ItemSize(), 64);
    EXPECT_FALSE(at.list->Multiselect());
    EXPECT_FALSE(at.list->AllowReorder());
  }
  const fw::Ref<fw::Picture> pictures[] = {
      ProjectPictures::dark(),   ProjectPictures::blue(),   ProjectPictures::green(),  ProjectPictures::vexlin(),
      ProjectPictures::light(),  ProjectPictures::red(),    ProjectPictures::tipped(), ProjectPictures::tipsy(),
      ProjectPictures::yellow(), ProjectPictures::youtube()};
  for (int64_t i = 0; i < 10; ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    const ItemRef v = w->vert()->ItemAt(i), h = w->horz()->ItemAt(i), g = w->grid()->ItemAt(i);
    for (const ItemRef& item : {v, h, g}) {
      EXPECT_EQ(item->Text(), QStringLiteral("Item %1").arg(i + 1));
      EXPECT_EQ(item->Tooltip, item->Text());
      // Odd indices are enabled: index 0 (Item 1) is disabled, index 1 (Item 2) enabled. The tests
      // below lean on this when they click index 1, 3 or 5 for a live item and index 2 for a
      // disabled one.
      EXPECT_EQ(item->Enabled(), i % 2 == 1);
      EXPECT_EQ(item->Value(), pictures[i]);
      EXPECT_FALSE(item->Selected());
    }
    // The three items at one index have equal texts and pictures, so these comparisons are about
    // the objects themselves: no item is shared between lists.
    EXPECT_NE(v, h);
    EXPECT_NE(v, g);
    EXPECT_NE(h, g);
  }
  EXPECT_EQ(w->vert()->LastIndex(), 9);
  EXPECT_EQ(w->grid()->Tooltip(), QStringLiteral("Tooltip Text"));
  EXPECT_EQ(w->listEvents()->RowCount(), 0) << "building raises no selection events";
  EXPECT_EQ(w->listEvents()->HeaderAt(0), QStringLiteral("Event"));
  EXPECT_EQ(w->listEvents()->HeaderAt(1), QStringLiteral("Source"));
  EXPECT_EQ(w->listEvents()->HeaderAt(2), QStringLiteral("Info"));
  // Counts up once for each name, so the list of names is the tab order itself, from vert at 0 to
  // checkAllowReorder at 6.
  int tab = 0;
  for (const char* name : {"vert", "horz", "grid", "buttonAddDir", "checkMulti", "listEvents", "checkAllowReorder"})
    EXPECT_EQ(demotest::ControlOf<fw::DesktopUIControl>(w, QString::fromLatin1(name))->TabIndex(), tab++) << name;
}

// ---- The log ----------------------------------------------------------------------

TEST_F(ThumbListWindow, SelectionRowsListTheSelectionInListOrderAndScrollTheLogToTheEnd) {
  // Set through the check box and not on the lists, so that its handler has to pass the value on
  // to all three.
  w->checkMulti()->Value(true);
  EXPECT_TRUE(w->vert()->Multiselect() && w->horz()->Multiselect() && w->grid()->Multiselect());
  // Item 4 is clicked before Item 2, yet the second selection row reads "Item 2, Item 4": it
  // follows the list and not the order of the clicks. In each pair the selection row comes before
  // the press.
  click(w->vert(), 3);
  click(w->vert(), 1);
  EXPECT_EQ(newRows(), (QStringList{"SelectionChanged | vert | Item 4", "ItemPressed | vert | Item 4",
                                    "SelectionChanged | vert | Item 2, Item 4", "ItemPressed | vert | Item 2"}));
  // Pressing the only selected item of a list empties its selection.
  click(w->horz(), 5);
  click(w->horz(), 5);
  EXPECT_EQ(newRows(), (QStringList{"SelectionChanged | horz | Item 6", "ItemPressed | horz | Item 6",
                                    "SelectionChanged | horz | ", "ItemPressed | horz | Item 6"}));
  // The newest row is in view, also after the user scrolled up.
  fw::DesktopListBox* log = w->listEvents();
  // Without this, a log short enough to be shown whole would pass the next check with no scrolling
  // at all.
  EXPECT_GT(log->ScrollPosition(), 0);
  // LastRowIndex() + 1 is the number of rows, 8 by now. If 5 of them were visible, the position
  // would have to be at least 3.
  EXPECT_GE(log->ScrollPosition() + log->VisibleRowCount(), log->LastRowIndex() + 1);
  log->ScrollPosition(0);
  click(w->horz(), 3);  // in view: one beyond the list's edge is not under the pointer
  EXPECT_GE(log->ScrollPosition() + log->VisibleRowCount(), log->LastRowIndex() + 1);
  newRows();
  // Each list has its own items: the grid saw none of it.
  EXPECT_TRUE(w->grid()->SelectedItems().empty());
  w->checkMulti()->Value(false);
  EXPECT_FALSE(w->vert()->Multiselect() || w->horz()->Multiselect() || w->grid()->Multiselect());
}

TEST_F(ThumbListWindow, HoverRowsExitBeforeEnterAndNoneWhenLeavingTheList) {
  KestovaThumbList* grid = w->grid();
  testinput::Hover(grid, centre(grid, 1));
  testinput::Hover(grid, centre(grid, 2));
  const fw::Rect last = *grid->ItemAt(9)->bounds;
  // A point beside the last item but still over the grid: Item 3 is left for empty space, so an
  // exit row comes with no enter row after it.
  testinput::Hover(grid, QPointF(last.Left + last.Width + 20, last.Top + 5));
  EXPECT_EQ(newRows(), (QStringList{"ItemMouseEnter | grid | Item 2", "ItemMouseExit | grid | Item 2",
                                    "ItemMouseEnter | grid | Item 3", "ItemMouseExit | grid | Item 3"}));
  testinput::Hover(grid, centre(grid, 4));
  testinput::Leave(grid);
  EXPECT_EQ(newRows(), QStringList{"ItemMouseEnter | grid | Item 5"});
}

TEST_F(ThumbListWindow, ADisabledItemWritesARowOnlyForItsDoublePress) {
  KestovaThumbList* horz = w->horz();
  // Item 3 stands at the even index 2 and is disabled, so a single press writes nothing.
  click(horz, 2);
  EXPECT_EQ(newRows(), QStringList{});
  // Goes past the fixture's click, whose Advance(1000) would turn this into a single press of its
  // own.
  testinput::Click(horz, centre(horz, 2));  // at once: the second press of a double press
  EXPECT_EQ(newRows(), QStringList{"ItemDoublePressed | horz | Item 3"});
  // No menu on a disabled item.
  bool shown = false;
  // The hook notes that a menu came up and picks nothing, so even an unexpected menu would change
  // no item.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int, int) -> Menu {
    shown = true;
    return nullptr;
  });
  click(horz, 2, Qt::RightButton);
  EXPECT_FALSE(shown);
  EXPECT_EQ(newRows(), QStringList{});
}

TEST_F(ThumbListWindow, ReorderingWritesOldAndNewIndexAndNothingOnItsOwnPlace) {
  KestovaThumbList* grid = w->grid();
  // The drop point decides the place: near an item's left edge means before that item. The targets
  // below therefore lie 3 points in from the left.
  auto dragTo = [&](int64_t from, QPointF to) {
    testinput::Press(grid, centre(grid, from));
    testinput::Drag(grid, to);
    testinput::Release(grid, to);
  };
  // The press that starts a drag writes rows of its own. They are filtered out here, and newRows
  // has moved its mark past them as well.
  auto reorderRows = [&] { return newRows().filter(QStringLiteral("ItemReordered")); };
  // Off: a drag moves nothing.
  const fw::Rect second = *grid->ItemAt(1)->bounds;
  dragTo(3, QPointF(second.Left + 3, second.Top + second.Height / 2));
  EXPECT_EQ(reorderRows(), QStringList{});
  EXPECT_EQ(grid->ItemAt(3)->Text(), QStringLiteral("Item 4"));

  w->checkAllowReorder()->Value(true);
  EXPECT_TRUE(w->vert()->AllowReorder() && w->horz()->AllowReorder() && grid->AllowReorder());
  dragTo(3, QPointF(second.Left + 3, second.Top + second.Height / 2));
  // Item 4 leaves index 3 and goes in before index 1, so Items 2 and 3 each move one place back.
  EXPECT_EQ(reorderRows(), QStringList{"ItemReordered | grid | Item 4 (3 > 1)"});
  EXPECT_EQ(texts(grid).mid(0, 4), (QStringList{"Item 1", "Item 4", "Item 2", "Item 3"}));
  EXPECT_EQ(w->vert()->ItemAt(3)->Text(), QStringLiteral("Item 4")) << "the other lists keep their order";
  // Read anew because Item 4 now stands at index 1. Dropping it before itself leaves the order as
  // it is, so no row is written.
  const fw::Rect own = *grid->ItemAt(1)->bounds;
  dragTo(1, QPointF(own.Left + 3, own.Top + own.Height / 2));
  EXPECT_EQ(reorderRows(), QStringList{});
  w->checkAllowReorder()->Value(false);
  EXPECT_FALSE(w->vert()->AllowReorder() || w->horz()->AllowReorder() || grid->AllowReorder());
}

// ---- Items removed by the program while a drag is held ----------------------------

// An item of the window's grid dragged onto the last item's right half (the
// drop after the last), a timer of the program's removing items while the
// button is held, the release there: the item lands at the end of the items
// as they stand and the row names that place, or no row where it stays.
struct HeldRemovalCase {
  const char* name;
  int64_t dragged;
  // Each index counts the items left at that moment. {9, 8} removes the last item and then the new
  // last one; {8, 9} would ask for index 9 when only 0 to 8 are left.
  std::vector<int64_t> removed;  // removed in this order, by index
  const char* logged;            // "" for no row
  int64_t landsAt;               // where the dragged item stands after; -1: gone
};

// googletest finds this overload by the type of its argument and prints the name of the case
// instead of the raw bytes of the struct.
void PrintTo(const HeldRemovalCase& c, std::ostream* os) { *os << c.name; }

class ThumbListWindowHeldRemoval : public ThumbListWindow, public ::testing::WithParamInterface<HeldRemovalCase> {};

TEST_P(ThumbListWindowHeldRemoval, TheDropLandsAmongTheItemsAsTheyStand) {
  const HeldRemovalCase& c = GetParam();
  KestovaThumbList* grid = w->grid();
  w->checkAllowReorder()->Value(true);
  // The window is shown and rendered again first, so that the bounds read below belong to the
  // layout the real input meets.
  w->Show();
  demotest::RenderWindow(w, 1);
  const int64_t last = grid->LastIndex();
  ASSERT_TRUE(grid->ItemAt(last)->bounds) << "the last item is not laid out";
  // Holding the reference keeps the item alive, so its text can still be read at the end when the
  // grid has removed it.
  const ItemRef dragged = grid->ItemAt(c.dragged);
  const fw::Rect end = *grid->ItemAt(last)->bounds;
  // 0.8 of the width lies in the right half of the last item, which means the place after it, and
  // is still inside the item.
  const QPointF from = centre(grid, c.dragged), to(end.Left + end.Width * 0.8, end.Top + end.Height / 2);
  newRows();
  realinput::Move(grid, from);
  realinput::Press(grid, from);
  realinput::MoveInSteps(grid, from, to);
  // Set only once the drag is under way, and due at 10, within the Advance(20) below. The removals
  // thus fall between the press and the release.
  fw::Timer::CallLater(10, [grid, removed = c.removed] {
    for (const int64_t i : removed) grid->RemoveAt(i);
  });
  Advance(20);
  realinput::Release(grid, to);
  Advance(10);
  EXPECT_EQ(newRows().filter(QStringLiteral("ItemReordered")),
            *c.logged ? QStringList{QString::fromLatin1(c.logged)} : QStringList{});
  const QStringList now = texts(grid);
  // indexOf gives -1 for a text that is gone, which is the landsAt of a removed item. The ten
  // texts differ, so a text finds its own item.
  EXPECT_EQ(now.indexOf(dragged->Text()), c.landsAt) << now.join(QLatin1Char(',')).toStdString();
  // Takes the pointer off the window, so that it does not stay over an item after the test.
  realinput::Move(w, {-10, -10});
}

// With indices 9 and 8 removed, 8 items are left and Item 1 lands at 7; with only index 4 removed,
// 9 are left and it lands at 8. Item 10 comes to 8 through the removal of index 0 alone. It was
// last and stays last, so no row is written.
INSTANTIATE_TEST_SUITE_P(
    Removals, ThumbListWindowHeldRemoval,
    ::testing::Values(HeldRemovalCase{"LastTheFirstRemoved", 9, {0}, "", 8},
                      HeldRemovalCase{"FirstTheLastTwoRemoved", 0, {9, 8}, "ItemReordered | grid | Item 1 (0 > 7)", 7},
                      HeldRemovalCase{"FirstOneBetweenRemoved", 0, {4}, "ItemReordered | grid | Item 1 (0 > 8)", 8},
                      HeldRemovalCase{"TheDraggedItemRemoved", 0, {0}, "", -1},
                      HeldRemovalCase{"FirstNothingRemoved", 0, {}, "ItemReordered | grid | Item 1 (0 > 9)", 9},
                      HeldRemovalCase{"LastNothingRemoved", 9, {}, "", 9}),
    [](const ::testing::TestParamInfo<HeldRemovalCase>& info) { return std::string(info.param.name); });

// ---- The context menu -----------------------------------------------------------

TEST_F(ThumbListWindow, TheMenuNamesTheItemUnderThePointerOrNoSelection) {
  KestovaThumbList* grid = w->grid();
  answerMenu(QString());
  // A right press on an enabled item selects and presses it as a left one does, which accounts for
  // the two rows checked below.
  click(grid, 3, Qt::RightButton);
  EXPECT_EQ(menuShown, (QStringList{"(Item 4)", "-", "Add", "Duplicate", "-", "Remove", "Clear"}));
  EXPECT_EQ(newRows(), (QStringList{"SelectionChanged | grid | Item 4", "ItemPressed | grid | Item 4"}));
  const fw::Rect last = *grid->ItemAt(9)->bounds;
  const QPointF space(last.Left + last.Width + 20, last.Top + 5);
  click(grid, space, Qt::RightButton);
  // Item 4 is still selected from the press before, yet the heading says "No Selection": the menu
  // goes by the item under the pointer and not by the list's selection. Clear needs no item and
  // stays enabled while the list has any.
  EXPECT_EQ(menuShown, (QStringList{"(No Selection)", "-", "Add", "(Duplicate)", "-", "(Remove)", "Clear"}));
  // Dismissed: nothing changed.
  EXPECT_EQ(grid->LastIndex(), 9);
  answerMenu(QStringLiteral("Clear"));
  click(grid, space, Qt::RightButton);
  EXPECT_EQ(grid->LastIndex(), -1);
  answerMenu(QString());
  click(grid, QPointF(20, 20), Qt::RightButton);
  EXPECT_EQ(menuShown, (QStringList{"(No Selection)", "-", "Add", "(Duplicate)", "-", "(Remove)", "(Clear)"}));
  // Covers everything since the first right press: neither the presses on empty space nor Clear,
  // which took away the selected Item 4, wrote a row.
  EXPECT_EQ(newRows(), QStringList{});
  EXPECT_EQ(w->vert()->LastIndex(), 9);
}

TEST_F(ThumbListWindow, AddAppendsANewItemScrolledToWithoutARow) {
  KestovaThumbList* horz = w->horz();
  answerMenu(QStringLiteral("Add"));
  click(horz, 1, Qt::RightButton);
  // The right press selected and pressed Item 2; Add wrote nothing.
  EXPECT_EQ(newRows(), (QStringList{"SelectionChanged | horz | Item 2", "ItemPressed | horz | Item 2"}));
  ASSERT_EQ(horz->LastIndex(), 10);
  const ItemRef added = horz->ItemAt(10);
  EXPECT_EQ(added->Text(), QStringLiteral("New Item"));
  EXPECT_EQ(added->Value(), ProjectPictures::red());
  EXPECT_TRUE(added->Enabled());
  EXPECT_FALSE(added->Selected());
  EXPECT_TRUE(added->Tooltip.isEmpty());
  EXPECT_GT(horz->scrollOffsetX(), 0) << "scrolled to the new item";
  // The new item has to be laid out before its bounds can be read.
  demotest::RenderWindow(w, 1);
  const fw::Rect b = *added->bounds;
  // The bounds are taken after scrolling, so lying between 0 and the list's width means that the
  // whole item is in sight.
  EXPECT_GE(b.Left, 0);
  EXPECT_LE(b.Left + b.Width, horz->Width());
  EXPECT_EQ(w->vert()->LastIndex(), 9);
}

TEST_F(ThumbListWindow, DuplicateOfASelectedItemAddsASelectedCopyWithOneRow) {
  KestovaThumbList* grid = w->grid();
  click(grid, 3);
  newRows();
  answerMenu(QStringLiteral("Duplicate"));
  click(grid, 3, Qt::RightButton);
  // Item 4 was selected already, so the right press writes only ItemPressed. The selection row
  // comes from the copy taking the selection over, and it reads "Item 4" because the copy has the
  // same text.
  EXPECT_EQ(newRows(), (QStringList{"ItemPressed | grid | Item 4", "SelectionChanged | grid | Item 4"}));
  ASSERT_EQ(grid->LastIndex(), 10);
  const ItemRef copy = grid->ItemAt(10);
  EXPECT_EQ(copy->Text(), QStringLiteral("Item 4"));
  EXPECT_EQ(copy->Tooltip, QStringLiteral("Item 4"));
  EXPECT_TRUE(copy->Selected());
  EXPECT_FALSE(grid->ItemAt(3)->Selected()) << "single selection moves to the copy";
  EXPECT_EQ(grid->ItemAt(3)->Text(), QStringLiteral("Item 4"));
}

TEST_F(ThumbListWindow, RemoveTakesOnlyTheItemUnderThePointer) {
  KestovaThumbList* grid = w->grid();
  w->checkMulti()->Value(true);
  // Items 2, 4, 6 and 8, all enabled, are selected together, so a removal that went by the
  // selection would take more than one.
  for (int64_t i : {1, 3, 5, 7}) click(grid, i);
  newRows();
  answerMenu(QStringLiteral("Remove"));
  click(grid, 5, Qt::RightButton);
  // The right press toggled Item 6 as any press does; the removal wrote nothing.
  EXPECT_EQ(newRows(),
            (QStringList{"SelectionChanged | grid | Item 2, Item 4, Item 8", "ItemPressed | grid | Item 6"}));
  EXPECT_EQ(texts(grid),
            (QStringList{"Item 1", "Item 2", "Item 3", "Item 4", "Item 5", "Item 7", "Item 8", "Item 9", "Item 10"}));
  QStringList selected;
  for (const ItemRef& item : grid->SelectedItems()) selected << item->Text();
  EXPECT_EQ(selected, (QStringList{"Item 2", "Item 4", "Item 8"}));
  EXPECT_EQ(w->horz()->LastIndex(), 9);
}

// ---- The folder button ----------------------------------------------------------

TEST_F(ThumbListWindow, AddDirectoryAppendsAFoldersPicturesToAllThreeListsAndCancelNothing) {
  QTemporaryDir dir;
  // The only entry of the folder that counts: the text file holds no picture, and the picture in
  // inner lies one level down and is not looked for.
  writePng(dir.filePath(QStringLiteral("sunset.beach.png")));
  QFile text(dir.filePath(QStringLiteral("notes.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("inner")));
  writePng(dir.filePath(QStringLiteral("inner/deep.png")));

  QString prompt;
  fw::Ref<fw::FolderItem> answer;
  // The lambda refers to answer, which is null at first and so stands for Cancel. Assigning it
  // later changes what the next press of the button gets.
  fw::SelectFolderDialog::SetAnswerer([&](const fw::SelectFolderDialog& d) {
    prompt = d.PromptText();
    return answer;
  });
  w->buttonAddDir()->Press();
  EXPECT_EQ(prompt, QStringLiteral("Select a Folder"));
  for (KestovaThumbList* list : {w->vert(), w->horz(), w->grid()}) EXPECT_EQ(list->LastIndex(), 9);

  answer = fw::FolderItem::FromPath(dir.path());
  w->buttonAddDir()->Press();
  for (KestovaThumbList* list : {w->vert(), w->horz(), w->grid()}) {
    SCOPED_TRACE(list->Name().toStdString());
    ASSERT_EQ(list->LastIndex(), 10);
    // A name taken from a folder is cut at its first dot: sunset.beach.png becomes "sunset". A
    // file dropped by itself is cut at the last dot and becomes "sunset.beach".
    EXPECT_EQ(list->ItemAt(10)->Text(), QStringLiteral("sunset"));
    EXPECT_EQ(list->ItemAt(10)->Tooltip, QStringLiteral("sunset"));
  }
  EXPECT_EQ(newRows(), QStringList{});
}

// A file of the folder that cannot be read (a link to nothing) ends the
// import of the first list: no list receives anything from that folder, and
// the error goes to the application's handler. A dropped folder holding one
// ends the drop there: the items dragged after it are not taken.
TEST_F(ThumbListWindow, AFolderWithAFileThatCannotBeReadReachesNoList) {
  QTemporaryDir dir;
  writePng(dir.filePath(QStringLiteral("sunset.png")));
  // QFile::link takes the target first and the name of the link second. No missing.png exists, so
  // broken.png leads nowhere.
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("missing.png")), dir.filePath(QStringLiteral("broken.png"))));
  QTemporaryDir other;
  writePng(other.filePath(QStringLiteral("after.png")));
  const QString invalid = QStringLiteral("Invalid file supplied. Nil or unreadable.");

  fw::SelectFolderDialog::SetAnswerer(
      [&](const fw::SelectFolderDialog&) { return fw::FolderItem::FromPath(dir.path()); });
  {
    // Each action has a collector of its own, so the messages of the two cannot mix. One message
    // for three lists shows that the import ended at the first error and was not tried again for
    // each list.
    testsupport::CaughtExceptions caught;
    // Clicks the Qt button inside the control instead of calling Press(), so the error takes the
    // way of a user's click to the application's handler.
    w->buttonAddDir()->findChild<QPushButton*>()->click();
    EXPECT_EQ(caught.messages, std::vector<QString>{invalid});
  }
  for (KestovaThumbList* list : {w->vert(), w->horz(), w->grid()}) EXPECT_EQ(list->LastIndex(), 9);

  {
    testsupport::CaughtExceptions caught;
    // after.png is a sound picture, so its absence from the grid shows that the drop ended at the
    // folder before it. The drop itself still counts as accepted.
    EXPECT_TRUE(testdrop::Drop(w->grid(), *testdrop::Files({dir.path(), other.filePath(QStringLiteral("after.png"))}),
                               QPoint(200, 150)));
    EXPECT_EQ(caught.messages, std::vector<QString>{invalid});
  }
  EXPECT_EQ(w->grid()->LastIndex(), 9);
  // The tint of the drag is gone although the drop ended in an error.
  EXPECT_EQ(w->grid()->BackgroundColor(), nullptr);
  EXPECT_EQ(newRows(), QStringList{});
}

// ---- Drops on the grid ----------------------------------------------------------

TEST_F(ThumbListWindow, DropsAppendFilesFoldersAndPicturesToTheGridInDragOrder) {
  QTemporaryDir dir;
  for (const char* name : {"sunset.beach.png", "c.png", "a.png", "b.png"})
    writePng(dir.filePath(QString::fromLatin1(name)));
  writePng(dir.filePath(QStringLiteral("photo")));  // a picture whose name has no dot
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("album")));
  writePng(dir.filePath(QStringLiteral("album/harbour.png")));
  KestovaThumbList* grid = w->grid();
  auto dropFiles = [&](const QStringList& names) {
    QStringList paths;
    for (const QString& n : names) paths << dir.filePath(n);
    EXPECT_TRUE(testdrop::Drop(grid, *testdrop::Files(paths), QPoint(200, 150)));
  };
  // from is the number of items before the drop: 10 at the start, 11 after one file, 15 after four
  // more, and 17 after the album and the file beside it.
  auto added = [&](int64_t from) { return texts(grid).mid(from); };

  dropFiles({QStringLiteral("sunset.beach.png")});
  EXPECT_EQ(added(10), QStringList{"sunset.beach"});
  dropFiles({QStringLiteral("c.png"), QStringLiteral("a.png"), QStringLiteral("photo"), QStringLiteral("b.png")});
  // The order is that of the drag and not of the alphabet. "photo" has no dot to cut at and keeps
  // its whole name.
  EXPECT_EQ(added(11), (QStringList{"c", "a", "photo", "b"}));
  dropFiles({QStringLiteral("album"), QStringLiteral("a.png")});
  // The folder's picture takes the folder's place in the drag, so harbour comes at 15 and a after
  // it at 16.
  EXPECT_EQ(added(15), (QStringList{"harbour", "a"}));
  // An item that came through a folder has its name as tooltip; one dropped as a single file has
  // none.
  EXPECT_EQ(grid->ItemAt(15)->Tooltip, QStringLiteral("harbour"));
  EXPECT_TRUE(grid->ItemAt(16)->Tooltip.isEmpty());
  QMimeData picture;
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  picture.setImageData(image);
  EXPECT_TRUE(testdrop::Drop(grid, picture));
  // Image data by itself brings no file name, so the item gets the same text as one made by the
  // menu's Add.
  EXPECT_EQ(added(17), QStringList{"New Item"});
  // Only the grid takes drops.
  EXPECT_EQ(w->vert()->LastIndex(), 9);
  EXPECT_EQ(w->horz()->LastIndex(), 9);
  EXPECT_EQ(newRows(), QStringList{});
}

// A camera's photograph dropped on the grid, then in a folder added by the
// button, reaches every list at its own size; one past the bound of any
// handed picture adds nothing, unreported, as a file without a picture.
class ThumbListWindowPhotograph : public ThumbListWindow,
                                  public ::testing::WithParamInterface<kestova::test::PhotographSize> {};

TEST_P(ThumbListWindowPhotograph, IsAddedByADropAndByTheFolderButton) {
  const auto [width, height] = GetParam();
  // The product is taken in 64 bits, as width times height may be more than an int holds.
  const bool past = int64_t(width) * height > fw::Picture::kHandedMaxPixels;
  QTemporaryDir dir;
  const QString path = past ? kestova::test::WriteHeaderOnlyPNG(dir.path(), width, height)
                            : kestova::test::WritePhotograph(dir.path(), width, height);
  ASSERT_FALSE(path.isEmpty());
  // completeBaseName cuts at the last dot, as a dropped file is named. The folder check below cuts
  // the same name at its first dot.
  const QString name = QFileInfo(path).completeBaseName();
  // In place for both the drop and the button, so an error raised by either would show in the
  // check at the end.
  testsupport::CaughtExceptions caught;

  EXPECT_TRUE(testdrop::Drop(w->grid(), *testdrop::Files({path}), QPoint(200, 150)));
  if (past) {
    EXPECT_EQ(w->grid()->LastIndex(), 9);
  } else {
    ASSERT_EQ(w->grid()->LastIndex(), 10);
    EXPECT_EQ(w->grid()->ItemAt(10)->Text(), name);
    ASSERT_TRUE(w->grid()->ItemAt(10)->Value());
    EXPECT_EQ(w->grid()->ItemAt(10)->Value()->Width(), width);
    // Only one photograph held at a time: they are large.
    w->grid()->Remove(w->grid()->ItemAt(10));
  }

  fw::SelectFolderDialog::SetAnswerer(
      [&](const fw::SelectFolderDialog&) { return fw::FolderItem::FromPath(dir.path()); });
  w->buttonAddDir()->findChild<QPushButton*>()->click();
  // The grid has been put back to its ten items, so the new item is expected at index 10 in all
  // three lists.
  for (KestovaThumbList* list : {w->vert(), w->horz(), w->grid()}) {
    if (past) {
      EXPECT_EQ(list->LastIndex(), 9);
      continue;
    }
    ASSERT_EQ(list->LastIndex(), 10);
    EXPECT_EQ(list->ItemAt(10)->Text(), name.section(QLatin1Char('.'), 0, 0));
    ASSERT_TRUE(list->ItemAt(10)->Value());
    EXPECT_EQ(list->ItemAt(10)->Value()->Height(), height);
  }
  EXPECT_TRUE(caught.messages.empty());
  // Neither the additions nor the grid's own Remove writes a row.
  EXPECT_EQ(newRows(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThumbListWindowPhotograph,
                         ::testing::Values(kestova::test::kPhotographSizes[0], kestova::test::kPhotographSizes[1],
                                           kestova::test::kPhotographSizes[2],
                                           kestova::test::PhotographSize{16000, 9000}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(ThumbListWindow, ADragTintsTheGridUntilItDropsOrLeaves) {
  QTemporaryDir dir;
  writePng(dir.filePath(QStringLiteral("a.png")));
  KestovaThumbList* grid = w->grid();
  const auto data = testdrop::Files({dir.filePath(QStringLiteral("a.png"))});
  EXPECT_EQ(grid->BackgroundColor(), nullptr);
  // Enters without dropping, which holds the drag over the grid so that the tint can be read.
  ASSERT_TRUE(testdrop::Enter(grid, *data, QPoint(50, 50)));
  ASSERT_NE(grid->BackgroundColor(), nullptr);
  EXPECT_EQ(grid->BackgroundColor()->Value(), KestovaColors::SystemAware::BackgroundControlSelected());
  EXPECT_EQ(w->Focus(), grid);
  testdrop::Leave(grid);
  EXPECT_EQ(grid->BackgroundColor(), nullptr);
  EXPECT_TRUE(testdrop::Drop(grid, *data, QPoint(50, 50)));
  EXPECT_EQ(grid->BackgroundColor(), nullptr);
  // The drag that entered and left again added nothing; only the drop brought the eleventh item.
  EXPECT_EQ(grid->LastIndex(), 10);
}

}  // namespace
