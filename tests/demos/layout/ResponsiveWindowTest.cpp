// The responsive grid window opened from its card: its frame and the grid
// below the header, the rows' heights and the scroll bars at the opening
// size, row 2 on one line, the breakpoints at which rows 3 and 5 go side by
// side (and the widths where nothing changes), the cells' tags, and no
// control of a negative size in the narrowest window.

#include "controls/layout/KestovaResponsive.h"
#include "controls/layout/KestovaResponsiveRow.h"
#include "demos/layout/LayoutDemos.h"
#include "demos/layout/wndResponsive.h"
#include "demos/shared/containerResponsiveCell.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QLabel>

namespace responsivewindow {

using CellRef = fw::Ref<KestovaResponsiveCell>;

// Opens the responsive window from its card before each test and checks the grid after changing
// the window's size. The tests set only the window's width or height; the grid follows with 20
// points free on the left, right and bottom and 94 on top, so a window 808 wide gives a grid 768
// wide. Rows are reached by their number from 1, and the helpers turn a row into its cells and a
// cell into the control whose place and size can be read.
class ResponsiveWindow : public demotest::DemoFromMainWindow {
 protected:
  // A failed assertion here ends the setup and the test body is not run, so the tests use w and
  // grid without checking them again.
  void SetUp() override {
    SetUpWith(LayoutDemos::WindowClasses());
    w = OpenFromCard<wndResponsive>(QStringLiteral("Responsive"));
    ASSERT_NE(w, nullptr);
    w->Show();
    Advance(50);
    grid = w->responsive();
    ASSERT_NE(grid, nullptr);
  }
  // The number counts from 1 and the grid's items from 0, so row(5) is ItemAt(4), the last index.
  fw::Ref<KestovaResponsiveRow> row(int number) const { return grid->ItemAt(number - 1); }
  static std::vector<CellRef> cells(const fw::Ref<KestovaResponsiveRow>& r) {
    std::vector<CellRef> out;
    for (const CellRef& c : *r) out.push_back(c);
    return out;
  }
  // A cell's container comes before its control. The callers use the result without a check, so
  // the cell must hold one of the two.
  static fw::DesktopUIControl* content(const CellRef& c) {
    return c->Container() ? static_cast<fw::DesktopUIControl*>(c->Container()) : c->Control();
  }
  // Whether the row's two cells stand side by side (on one line).
  bool sideBySide(int number) const {
    // Equal tops mean one line. Only the first two cells are compared, so the row needs at least
    // two; rows 3 and 5 have them.
    auto cs = cells(row(number));
    return content(cs[0])->Top() == content(cs[1])->Top();
  }

  wndResponsive* w = nullptr;
  KestovaResponsive* grid = nullptr;
};

TEST_F(ResponsiveWindow, OpensWithTheGridBelowTheHeaderAndTheRowsTallerThanIt) {
  EXPECT_EQ(w->Title(), QStringLiteral("Responsive"));
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 474);
  EXPECT_EQ(QRect(grid->Left(), grid->Top(), grid->Width(), grid->Height()), QRect(20, 94, 560, 360));
  ASSERT_EQ(grid->LastIndex(), 4);
  // 50 + 50 + (50 + 3 + 50) + 126 + (50 + 3 + 50) and four gaps of 10.
  EXPECT_EQ(grid->InnerContainer()->Height(), 472);
  // 35 percent of the grid's 360 points. With it the rows come to 472, more than 360, which is why
  // the vertical bar shows.
  EXPECT_EQ(row(4)->ActualHeight(), 126);
  ASSERT_NE(grid->VerticalScrollbar(), nullptr);
  EXPECT_TRUE(grid->VerticalScrollbar()->Visible());
  EXPECT_EQ(grid->VerticalScrollbar()->Width(), 15);
  EXPECT_EQ(grid->VerticalScrollbar()->Left() + 15, grid->Width()) << "over the content's right edge";
  // The same width as the grid: the bar lies over the rows and takes none of their 15 points.
  EXPECT_EQ(grid->InnerContainer()->Width(), 560);
  // The horizontal bar may not exist at all, so the pointer is tested before its visibility.
  EXPECT_FALSE(grid->HorizontalScrollbar() && grid->HorizontalScrollbar()->Visible());
  EXPECT_FALSE(sideBySide(3));
  EXPECT_FALSE(sideBySide(5));
}

TEST_F(ResponsiveWindow, RowFourTakesThirtyFivePercentOfTheGridsHeight) {
  // 200 for the grid, 94 above it and 20 below; 35 percent of 200 is 70.
  w->Height(200 + 94 + 20);
  EXPECT_EQ(grid->Height(), 200);
  EXPECT_EQ(row(4)->ActualHeight(), 70);
}

TEST_F(ResponsiveWindow, RowTwoKeepsItsTwelveCellsOnOneLineButtonsAndFieldsAlternating) {
  auto cs = cells(row(2));
  ASSERT_EQ(cs.size(), 12u);
  EXPECT_NE(dynamic_cast<containerResponsiveCell*>(cs[0]->Container()), nullptr);
  // The grid is 560, 48 and 1460 points wide in turn. The middle width leaves very little for
  // twelve cells, and going from narrow to wide also shows that the row recovers.
  for (int width : {600, 88, 1500}) {
    SCOPED_TRACE(width);
    w->Width(width);
    for (size_t i = 0; i < cs.size(); ++i) {
      fw::DesktopUIControl* c = content(cs[i]);
      EXPECT_EQ(c->Top(), content(cs[0])->Top());
      EXPECT_EQ(c->Height(), 50);
      // The first cell holds the container checked above, so only its place and height are
      // compared.
      if (i == 0) continue;
      // Odd indexes are buttons and even ones fields: 1 is a button, 2 a field, and 11, the last,
      // a button.
      if (i % 2 == 1) {
        auto* button = dynamic_cast<fw::DesktopButton*>(c);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Caption(), QStringLiteral("Button"));
      } else {
        auto* field = dynamic_cast<fw::DesktopTextField*>(c);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Hint(), QStringLiteral("TextField"));
      }
    }
  }
}

TEST_F(ResponsiveWindow, RowsThreeAndFiveGoSideBySideAtTheirBreakpoints) {
  // Each pair of widths lies one point below and on a breakpoint. Less the 40 points of margin,
  // row 5 changes between a grid of 767 and 768, row 3 between 991 and 992.
  w->Width(807);
  EXPECT_FALSE(sideBySide(5));
  w->Width(808);
  EXPECT_TRUE(sideBySide(5));
  EXPECT_FALSE(sideBySide(3));
  w->Width(1031);
  EXPECT_FALSE(sideBySide(3));
  w->Width(1032);
  ASSERT_TRUE(sideBySide(3));
  // Eight columns and four of (992 - 33) / 12, the right one widened to the edge.
  auto cs = cells(row(3));
  // 992 - 33 is 959, and 8 * 959 / 12.0 is 639.33, cut to 639. The second cell then starts at 642
  // and must be 350 wide to end at 992.
  EXPECT_EQ(content(cs[0])->Width(), int(8 * (992 - 33) / 12.0));
  EXPECT_EQ(content(cs[1])->Left(), content(cs[0])->Width() + 3);
  EXPECT_EQ(content(cs[1])->Left() + content(cs[1])->Width(), 992);
}

TEST_F(ResponsiveWindow, NothingChangesAtTheOtherBreakpoints) {
  for (int width : {616, 1240, 1440}) {
    SCOPED_TRACE(width);
    // The layout one point below the width is the reference, so the test needs no fixed answer for
    // each width. The grid goes from 575 to 576, from 1199 to 1200 and from 1399 to 1400.
    w->Width(width - 1);
    const bool three = sideBySide(3), five = sideBySide(5);
    const int innerHeight = grid->InnerContainer()->Height();
    w->Width(width);
    EXPECT_EQ(sideBySide(3), three);
    EXPECT_EQ(sideBySide(5), five);
    EXPECT_EQ(grid->InnerContainer()->Height(), innerHeight);
  }
}

TEST_F(ResponsiveWindow, OnlyRowsFourAndFiveCarryTags) {
  std::vector<QString> tags;
  // Untagged cells are listed as the word Nil, so one comparison checks both the tags and their
  // places in row order.
  for (int r = 1; r <= 5; ++r)
    for (const CellRef& c : cells(row(r)))
      tags.push_back(c->Tag().IsNil() ? QStringLiteral("Nil") : c->Tag().StringValue());
  // One cell in row 1, twelve in row 2 and two in row 3 make the 15.
  std::vector<QString> expected(15, QStringLiteral("Nil"));  // rows 1 to 3
  expected.insert(expected.end(), {QStringLiteral("3.1"), QStringLiteral("4.1"), QStringLiteral("4.2")});
  EXPECT_EQ(tags, expected);
  // The same tag also reads as a number, not just as the text 3.1.
  EXPECT_EQ(cells(row(4))[0]->Tag().DoubleValue(), 3.1);
}

TEST_F(ResponsiveWindow, TheFirstCellHoldsTheLineEndAndShowsItAsASpace) {
  auto* first = dynamic_cast<containerResponsiveCell*>(cells(row(1))[0]->Container());
  ASSERT_NE(first, nullptr);
  // The property keeps the line end; only the label inside, read below, replaces it with a space.
  EXPECT_EQ(first->Text(), QStringLiteral("Resize this window to preview.") + fw::EndOfLine() +
                               QStringLiteral("Supports Containers or Controls"));
  auto* label = first->labelInner()->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("Resize this window to preview. Supports Containers or Controls"));
}

TEST_F(ResponsiveWindow, AtItsNarrowestNoControlHasANegativeSize) {
  // The grid is left with 24 points. By the column formula of row 3 that would be (24 - 33) / 12,
  // or -0.75 a column, so widths have to be held at zero or above.
  w->Width(64);
  EXPECT_EQ(w->Width(), 64);
  for (int r = 1; r <= 5; ++r)
    for (const CellRef& c : cells(row(r))) {
      fw::DesktopUIControl* item = content(c);
      EXPECT_GE(item->Width(), 0);
      EXPECT_GE(item->Height(), 0);
    }
}

TEST_F(ResponsiveWindow, RendersAtBothScales) {
  for (double scale : {1.0, 2.0}) {
    const QImage img = demotest::RenderWindow(w, scale);
    // A lower bound, in pixels: 600 at scale 1 and 1200 at scale 2.
    EXPECT_GE(img.width(), int(600 * scale));
    // The variable names the folder for the pictures, saved with the scale in their names; unset
    // or empty, nothing is written.
    if (!qEnvironmentVariableIsEmpty("KESTOVA_SAVE_RENDERS"))
      img.save(QStringLiteral("%1/wndResponsive@%2.png").arg(qEnvironmentVariable("KESTOVA_SAVE_RENDERS")).arg(scale));
  }
}

}  // namespace responsivewindow
