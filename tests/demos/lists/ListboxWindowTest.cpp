// The list box window opened from its card: its frame and the list's place
// and locks, captions, rows and cell settings; the header menu answered by
// a message; file drags written to the debug log through the list's drop
// entry points; double-click and in-place editing; the list's
// EnableMenuItems under the program's menu bar; and its pixels at scale 1
// and 2 with the second row selected.

#include "app/shell/MainMenuBar.h"
#include "controls/listbox/KestovaListbox.h"
#include "demos/lists/ListDemos.h"
#include "demos/lists/wndListbox.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Drops.h"
#include "tests/support/Input.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"

#include <QFile>
#include <QTemporaryDir>

using fw::Color;

namespace listboxwindow {

using Alignments = KestovaListbox::Alignments;

// Opens the list box window from its card and drives its list through simulated input, drops and
// menus. While a test runs, debug log lines are collected in logged, and the messages shown are
// read from the base fixture's messages. The log sink and the menu hook are set for the whole
// program, so the teardown has to put them back before the next test.
class ListboxWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(ListDemos::WindowClasses());
    w = OpenFromCard<wndListbox>(QStringLiteral("Listbox"));
    ASSERT_NE(w, nullptr);
    w->Show();
    list = w->KestovaListbox1();
    ASSERT_NE(list, nullptr);
    // Setting a sink hands back the one before it, which is kept for the teardown. The new one
    // captures this fixture and must not outlive it.
    previousSink_ = fw::System::SetDebugLogSink([this](const QString& line) { logged << line; });
  }
  void TearDown() override {
    fw::System::SetDebugLogSink(std::move(previousSink_));
    // The hooks set in the tests capture local variables by reference, and those are gone once the
    // test body has returned.
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    DemoFromMainWindow::TearDown();
  }
  // A point inside the cell, dx points from its left edge, in the body's
  // coordinates.
  QPointF inCell(int64_t row, int column, double dx = 5) const {
    // The bounds may be missing. The test then fails but goes on with the point (0, 0) instead of
    // reading an empty value; an ASSERT cannot be used in a function that returns something.
    const std::optional<fw::Rect> cell = list->CellBounds(row, column);
    EXPECT_TRUE(cell.has_value());
    return cell ? QPointF(cell->Left + dx, cell->Top + cell->Height / 2) : QPointF();
  }
  // Presses and releases the mouse in the menu zone of column 1's header.
  void pressHeaderMenuZone() {
    const std::vector<fw::Rect> cells = list->HeaderBounds();
    ASSERT_GE(cells.size(), 2u);
    // Ten points in from the right edge of the second header cell, halfway down. The mouse is
    // moved there before it is pressed.
    const QPointF zone(cells[1].Right() - 10, cells[1].Height / 2);
    testinput::Hover(list->cnvHeader(), zone);
    testinput::Press(list->cnvHeader(), zone);
    testinput::Release(list->cnvHeader(), zone);
  }

  wndListbox* w = nullptr;
  KestovaListbox* list = nullptr;
  QStringList logged;

 private:
  fw::System::DebugLogSink previousSink_;
};

TEST_F(ListboxWindow, OpensWithFiftyRowsBelowTheHeaderAndFollowsTheWindow) {
  EXPECT_EQ(w->Title(), QStringLiteral("Listbox"));
  EXPECT_EQ(w->Width(), 514);
  EXPECT_EQ(w->Height(), 526);
  // 514 less 20 on both sides is 474, and 526 less 94 above and 20 below is 412. The sizes after
  // each resize follow the same sums.
  EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), list->Height()), QRect(20, 94, 474, 412));

  w->Width(614);
  w->Height(626);
  EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), list->Height()), QRect(20, 94, 574, 512))
      << "20 points from every edge and below the header";
  w->Width(400);
  w->Height(300);
  EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), list->Height()), QRect(20, 94, 360, 186));

  EXPECT_EQ(list->Heading(0), QStringLiteral("Column 1"));
  EXPECT_EQ(list->Heading(1), QStringLiteral("Column 2"));
  EXPECT_EQ(list->Heading(2), QStringLiteral("Column 3"));
  EXPECT_EQ(list->HeaderAlignmentAt(0), Alignments::Default);
  EXPECT_EQ(list->HeaderAlignmentAt(1), Alignments::Center);
  EXPECT_EQ(list->HeaderAlignmentAt(2), Alignments::Right);
  EXPECT_EQ(list->HeaderMenu(0), nullptr);
  EXPECT_NE(list->HeaderMenu(1), nullptr);
  EXPECT_EQ(list->HeaderMenu(2), nullptr);

  QStringList rows;
  // Each %1 in the pattern takes the same number, so row 50 reads 50.1, 50.2 and 50.3 with tabs
  // between them, as RowsAsText gives the cells.
  for (int n = 1; n <= 50; ++n) rows << QStringLiteral("%1.1\t%1.2\t%1.3").arg(n);
  EXPECT_EQ(demotest::RowsAsText(*list->lbBody()), rows);
  EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_EQ(list->SelCount(), 0);
  EXPECT_TRUE(list->IsVerticalScrollVisible());

  EXPECT_EQ(list->ColumnType(0), KestovaListbox::CellTypes::TextField);
  EXPECT_EQ(list->ColumnType(1), KestovaListbox::CellTypes::Default);
  EXPECT_EQ(list->GridLines(), fw::DesktopListBox::GridLineStyles::Horizontal);
  EXPECT_EQ(list->SelectionType(), fw::DesktopListBox::RowSelectionTypes::Multiple);
  EXPECT_EQ(list->TextFontHeader(), QStringLiteral("Calibri"));
  EXPECT_EQ(list->TextSizeHeader(), 12);
  EXPECT_EQ(list->HeaderHeight(), 28);
  EXPECT_EQ(list->Tooltip(), QStringLiteral("Test"));
  EXPECT_EQ(list->TabIndex(), 8);

  // Only the cell 2.2 has colours of its own.
  EXPECT_EQ(list->CellTextColor(1, 1), Color::RGB(0, 0, 0));
  EXPECT_EQ(list->CellBackgroundColor(1, 1), Color::RGB(255, 255, 255));
  // The neighbours of 2.2 to the left, to the right, above and below. Rows and columns count from
  // 0, so 2.2 itself is (1, 1).
  for (auto [row, column] : {std::pair{1, 0}, {1, 2}, {0, 1}, {2, 1}}) {
    EXPECT_FALSE(list->CellHasBackgroundColor(row, column)) << row << "," << column;
    EXPECT_FALSE(list->CellHasTextColor(row, column)) << row << "," << column;
  }
}

TEST_F(ListboxWindow, TheSecondHeaderMenuIsAnsweredByAMessageAndDismissingItSaysNothing) {
  const fw::Ref<fw::DesktopMenuItem> menu = list->HeaderMenu(1);
  ASSERT_NE(menu, nullptr);
  QStringList entries;
  for (int i = 0; i < menu->Count(); ++i) entries << menu->MenuAt(i)->Text();
  EXPECT_EQ(entries, (QStringList{"One", "Two", "-", "Three"}));
  EXPECT_TRUE(menu->MenuAt(2)->IsSeparator());

  int shown = 0;
  // The hook stands in for the open menu: it counts the call and returns the entry to be taken as
  // the user's choice. Entry 1 is Two, as the entries count from 0.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& popped, int, int) {
    ++shown;
    return popped.MenuAt(1);
  });
  // Cleared so that only a message brought by this press can be found.
  messages.clear();
  pressHeaderMenuZone();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("You selected Two")});

  // A null entry stands for a menu closed without a choice.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int, int) {
    ++shown;
    return fw::Ref<fw::DesktopMenuItem>();
  });
  messages.clear();
  pressHeaderMenuZone();
  // The counter runs on from the first press, so 2 proves that the menu did open again and the
  // lack of a message comes from the dismissal.
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(messages.empty()) << "closed without a choice";
}

TEST_F(ListboxWindow, AFileDragIsLoggedEnteringAndLeavingAndItsDropChangesNoRow) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("notes.odt"));
  // Opening for writing creates an empty file, and the temporary object closes it at once. Only
  // its path is needed for the drag.
  QFile(file).open(QIODevice::WriteOnly);
  const auto files = testdrop::Files({file});
  const QStringList before = demotest::RowsAsText(*list->lbBody());

  EXPECT_TRUE(testdrop::Enter(list->lbBody(), *files, QPoint(40, 40))) << "files of any type are taken";
  // Moving within the list must add no line: the log below holds the entering and the leaving
  // alone.
  testdrop::Move(list->lbBody(), *files, QPoint(60, 80));
  testdrop::Leave(list->lbBody());
  EXPECT_EQ(logged, (QStringList{"wndListbox.KestovaListbox1.DragEnter", "wndListbox.KestovaListbox1.DragExit"}));

  logged.clear();
  testdrop::Drop(list->lbBody(), *files, QPoint(40, 40));
  // Only the first line is compared, so lines logged by the drop itself are left open. value(0)
  // gives an empty string for an empty log, which fails the check without reading past the end.
  EXPECT_EQ(logged.value(0), QStringLiteral("wndListbox.KestovaListbox1.DragEnter"));
  EXPECT_EQ(demotest::RowsAsText(*list->lbBody()), before);
  EXPECT_EQ(list->ListCount(), 50);
}

TEST_F(ListboxWindow, DoubleClickEditsTheMiddleCellOfTheSelectedRowOnly) {
  fw::DesktopListBox* body = list->lbBody();
  // The list opens with ListIndex -1, so there is no row whose middle cell could be edited.
  list->DoubleClick();  // nothing selected
  EXPECT_EQ(body->ActiveTextControl(), nullptr);

  // Both clicks fall in the third column, 5.3. The editor still opens on 5.2, which shows that the
  // row decides and not the column clicked.
  testinput::Click(body, inCell(4, 2));
  testinput::DoubleClick(body, inCell(4, 2));
  EXPECT_EQ(list->ListIndex(), 4);
  ASSERT_NE(body->ActiveTextControl(), nullptr);
  EXPECT_EQ(body->ActiveTextControl()->Text(), QStringLiteral("5.2"));
}

TEST_F(ListboxWindow, TheFirstColumnEditsInPlaceAndAnEndedEditGivesTheListTheFocus) {
  // Keyboard focus, checked at the end, needs an active window.
  ASSERT_TRUE(demotest::ShowActive(w));
  fw::DesktopListBox* body = list->lbBody();
  testinput::Click(body, inCell(2, 0));
  EXPECT_EQ(body->ActiveTextControl(), nullptr) << "the first click selects";
  // The same cell again, now in a selected row. The pair shows that selecting and editing take
  // separate clicks.
  testinput::Click(body, inCell(2, 0));
  fw::DesktopTextField* editor = body->ActiveTextControl();
  ASSERT_NE(editor, nullptr) << "a click on the selected row edits the first column";
  EXPECT_EQ(editor->Text(), QStringLiteral("3.1"));
  // The editor may pass its focus to an inner widget, and the keys must go to the widget that
  // really has it.
  QWidget* field = editor->focusProxy() ? editor->focusProxy() : editor;
  // Emptied first, so that the typed letter is the cell's whole new text and not an addition to
  // 3.1.
  editor->Text(QString());
  testinput::Key(field, Qt::Key_A, QStringLiteral("a"));
  // Return ends the edit: the editor goes away and its text is stored in the cell.
  testinput::Key(field, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(body->ActiveTextControl(), nullptr);
  EXPECT_EQ(list->Cell(2, 0), QStringLiteral("a"));
  QWidget* focus = QApplication::focusWidget();
  // Either the body or a widget inside it may hold the focus. focusWidget gives null when nothing
  // has it, so that is tested before asking for the parent.
  EXPECT_TRUE(focus == body || (focus && body->isAncestorOf(focus))) << "the list has the focus again";
}

// With the second row selected: the third header cell dark red with a dark
// green caption, the selection colour in 2.1 and 2.3, black on white in 2.2.
// Under the program's bar, with the list clicked into: each menu the user
// opens, by a click on its title or by Alt and its letter, raises the list's
// EnableMenuItems before the window's MenuBarSelected; Alt alone opens none
// and raises nothing.
TEST_F(ListboxWindow, EachMenuOfTheBarOpenedOverTheListRaisesEnableMenuItemsFirst) {
  w->MenuBar(MainMenuBar::Instance());
  ASSERT_TRUE(demotest::ShowActive(w));
  QStringList log;
  // Both handlers write to one log, so the order of the two events can be compared, not just their
  // presence.
  list->EnableMenuItems = [&log] { log << "EnableMenuItems"; };
  w->MenuBarSelected = [&log] { log << "MenuBarSelected"; };
  realinput::Click(list->lbBody(), inCell(2, 0));
  QWidget* focus = QApplication::focusWidget();
  // The focus is on a widget inside the list. It is remembered, because each way of using the bar
  // must give it back to that same widget.
  ASSERT_TRUE(focus && list->isAncestorOf(focus)) << "the list has the focus";
  for (menubar::Way way : {menubar::Way::ClickTitleThenEscape, menubar::Way::AltLetterThenEscape,
                           menubar::Way::AltThenEscape}) {
    log.clear();
    // An empty answer means that the way was carried out; any other text is shown by the failed
    // comparison.
    EXPECT_EQ(menubar::Take(list, way, QStringLiteral("Edit")), "") << menubar::Name(way);
    // Alt without a letter opens no menu, so its log must stay empty; the other two give the
    // list's event and then the window's.
    const QStringList expected = way == menubar::Way::AltThenEscape
                                     ? QStringList{}
                                     : QStringList{"EnableMenuItems", "MenuBarSelected"};
    EXPECT_EQ(log, expected) << menubar::Name(way);
    EXPECT_EQ(QApplication::focusWidget(), focus) << "the keys came back";
  }
}

TEST_F(ListboxWindow, PaintsItsHeaderCellAndTheOwnColoursOfOneCell) {
  // Index 1 is the second row, which holds the one cell with colours of its own.
  list->ListIndex(1);
  for (double factor : {1.0, 2.0}) {
    SCOPED_TRACE(factor);
    const QImage shot = demotest::RenderWindow(w, factor);
    // Points are turned into pixels by the picture's own ratio and not by the factor asked for.
    // With a factor of 2 and QT_SCALE_FACTOR at 1.5 the ratio would be 3.
    const double scale = shot.devicePixelRatio();  // QT_SCALE_FACTOR multiplies the factor
    auto at = [&](QPointF p) { return shot.pixelColor(int(p.x() * scale), int(p.y() * scale)); };
    auto rgb = [](const QColor& c) { return std::tuple(c.red(), c.green(), c.blue()); };

    // The header cell of "Column 3", in window points.
    const std::vector<fw::Rect> cells = list->HeaderBounds();
    ASSERT_EQ(cells.size(), 3u);
    // Cell bounds are relative to the header, so its origin in the window is added before a pixel
    // is read.
    const QPointF header = list->cnvHeader()->mapTo(w, QPointF(0, 0));
    const fw::Rect third = cells[2];
    // Three points in from the cell's top left corner, clear of the caption, which is aligned to
    // the right.
    EXPECT_EQ(rgb(at(header + QPointF(third.Left + 3, 3))), std::tuple(51, 0, 0)) << "dark red, no default fill";
    int green = 0;
    for (int y = int(third.Top * scale); y < int(third.Bottom() * scale); ++y)
      for (int x = int((header.x() + third.Left) * scale); x < int((header.x() + third.Right()) * scale); ++x) {
        const QColor c = shot.pixelColor(x, int(header.y() * scale) + y);
        // Green must exceed red by more than 8 with almost no blue. The background (51, 0, 0)
        // fails this, while the caption's pixels pass even where smoothing mixes some red into
        // them.
        if (c.green() > c.red() + 8 && c.blue() < 10) ++green;
      }
    EXPECT_GT(green, 0) << "the caption is dark green";

    // The second row's cells, sampled right of their texts.
    const QPointF body = list->lbBody()->mapTo(w, QPointF(0, 0));
    const fw::Rect c21 = *list->CellBounds(1, 0), c22 = *list->CellBounds(1, 1), c23 = *list->CellBounds(1, 2);
    const std::tuple selection(173, 216, 230);
    EXPECT_EQ(rgb(at(body + QPointF(c21.Right() - 6, c21.Top + 4))), selection);
    EXPECT_EQ(rgb(at(body + QPointF(c23.Right() - 6, c23.Top + 4))), selection);
    // The row is selected, yet this cell keeps its own white instead of the selection colour.
    EXPECT_EQ(rgb(at(body + QPointF(c22.Right() - 6, c22.Top + 4))), std::tuple(255, 255, 255));
    int dark = 0;
    // A step of 1 / scale point is one pixel, so thin strokes are not skipped at scale 2. The
    // first 40 points of the cell are searched for its text.
    for (double y = c22.Top; y < c22.Bottom(); y += 1.0 / scale)
      for (double x = c22.Left; x < c22.Left + 40; x += 1.0 / scale) {
        const QColor c = at(body + QPointF(x, y));
        if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++dark;
      }
    EXPECT_GT(dark, 0) << "2.2 is written in black";
  }
}

}  // namespace listboxwindow
