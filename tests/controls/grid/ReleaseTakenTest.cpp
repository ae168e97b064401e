// A press whose release what it opened took, with real input on a shown
// grid: a cell's question (a real message box, the release let go while it
// is up, "No" clicked) or the cell's menu (Escape) runs inside CellClick,
// after which the grid selects the pressed row. The press ends as the
// question or the menu closes: the rows are drawn as the selection stands
// (the pressed row, not the one selected before), Down moves one selected
// row on, the hover follows the pointer again and the next drag moves its
// row. The guard: the same press with a handler that opens nothing.

#include "tests/controls/grid/DrawnSelection.h"
#include "tests/controls/grid/GridTestSupport.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <ostream>
#include <string>
#include <vector>

using namespace gridtest;

namespace {

void settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

enum class Opens { Nothing, Question, Menu };

struct TakenCase {
  const char* name;
  KestovaGrid::SelectionModes mode;
  Opens opens;
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

constexpr QRgb kSelected = 0x0057A0;

class GridReleaseTaken : public kestova::test::ControlTest, public ::testing::WithParamInterface<TakenCase> {
 protected:
  // Ten rows 0 .. 9 of 24 points under a header of 30, the cells "v" and,
  // from x 100, "x", whose press opens what the case says.
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<GridProbe>(10, 10, 400, 300);
    grid->HasScrollbars(false);
    grid->GradientFills(false);
    grid->DragReorderRows(true);
    grid->SelectionMode(GetParam().mode);
    grid->AddColumn(Col(QStringLiteral("v")));
    grid->AddColumn(Col(QStringLiteral("x")));
    for (int i = 0; i < 10; ++i) grid->AddRow(Row(i));
    grid->CellClick = [this](const RowRef& row, const ColumnRef& column) {
      if (column->ID == QLatin1String("x")) open(row, column);
      return false;
    };
    grid->RowDrop = [this](int64_t from, int64_t to) {
      drops.push_back(std::to_string(from) + " -> " + std::to_string(to));
    };
    Open();
    settle();
  }
  void TearDown() override {
    if (window_) realinput::Move(window_, {-10, -10});
    ControlTest::TearDown();
  }
  static QPointF At(int row, double x = 50) { return {x, 30 + 24 * row + 12.0}; }

  // What the press on an "x" cell opens; the release comes while it is up.
  void open(const RowRef& row, const ColumnRef& column) {
    const QPointF released = At(int(grid->GetRowIndex(row)), 150);
    switch (GetParam().opens) {
      case Opens::Nothing:
        break;
      case Opens::Question: {
        fw::MessageDialog dialog;
        dialog.ActionButton().Caption(QStringLiteral("Yes"));
        dialog.CancelButton().Visible(true);
        dialog.CancelButton().Caption(QStringLiteral("No"));
        dialog.Title(QStringLiteral("Remove Row"));
        QTimer* poll = new QTimer(grid);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, released] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          if (!box || !box->isVisible()) return;
          poll->stop();
          poll->deleteLater();
          realinput::Release(grid, released);  // the question's window has it
          for (QAbstractButton* b : box->buttons())
            if (b->text() == QLatin1String("No")) realinput::Click(b, QPointF(b->width() / 2.0, b->height() / 2.0));
        });
        poll->start();
        answer = dialog.ShowModal() == &dialog.CancelButton() ? "No" : "other";
        break;
      }
      case Opens::Menu: {
        auto base = fw::New<fw::DesktopMenuItem>(QString());
        base->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Type 1")));
        testmenu::WhenMenuIsUp(grid, [this, released](QMenu* menu) {
          realinput::Release(menu, menu->mapFromGlobal(grid->mapToGlobal(released)));
          testmenu::EscapeMenu(menu);
        });
        answer = grid->ShowMenu(base, row, column) ? "chosen" : "No";
        break;
      }
    }
  }
  // The grid has the keys again: the window system activates its window
  // once what the press opened has gone.
  void focused() {
    if (!grid->HasFocus()) realinput::Activate(grid);
    ASSERT_TRUE(kestova::test::WaitFor([this] { return grid->HasFocus(); }, 5000));
  }

  GridProbe* grid = nullptr;
  std::string answer;
  std::vector<std::string> drops;
};

TEST_P(GridReleaseTaken, TheRowsAreDrawnAsTheSelectionStandsAndTheNextGesturesWork) {
  const TakenCase& c = GetParam();
  realinput::Click(grid, At(1));
  settle();
  ASSERT_EQ(DrawnIn(grid, kSelected), std::vector<int64_t>{1});
  realinput::Move(grid, At(4, 150));
  realinput::Press(grid, At(4, 150));
  if (c.opens == Opens::Nothing) realinput::Release(grid, At(4, 150));
  settle();
  EXPECT_EQ(answer, c.opens == Opens::Nothing ? "" : "No");
  ASSERT_EQ(grid->SelectedRows(), std::vector<RowRef>{grid->GetRow(4)});
  EXPECT_EQ(DrawnIn(grid, kSelected), std::vector<int64_t>{4}) << "the row selected before is drawn selected";

  focused();
  realinput::Key(grid, Qt::Key_Down);
  settle();
  EXPECT_EQ(grid->SelectedRows(), std::vector<RowRef>{grid->GetRow(5)});
  EXPECT_EQ(DrawnIn(grid, kSelected), std::vector<int64_t>{5}) << "more than the selected row is drawn selected";

  // The hover follows the pointer again.
  realinput::Move(grid, At(2));
  clock_.Advance(100);
  realinput::Move(grid, At(2, 60));
  settle();
  EXPECT_EQ(grid->hoverRow_, grid->GetRow(2));

  // And the next drag moves the row it pressed, and only at its release.
  realinput::Press(grid, At(0));
  clock_.Advance(1000);
  realinput::MoveInSteps(grid, At(0), At(3));
  realinput::Release(grid, At(3));
  settle();
  EXPECT_EQ(drops, std::vector<std::string>{"0 -> 2"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridReleaseTaken,
    ::testing::Values(TakenCase{"QuestionAnsweredNoMultiple", KestovaGrid::SelectionModes::Multiple, Opens::Question},
                      TakenCase{"QuestionAnsweredNoSingle", KestovaGrid::SelectionModes::Single, Opens::Question},
                      TakenCase{"MenuEscapedMultiple", KestovaGrid::SelectionModes::Multiple, Opens::Menu},
                      TakenCase{"NothingOpenedMultiple", KestovaGrid::SelectionModes::Multiple, Opens::Nothing},
                      TakenCase{"NothingOpenedSingle", KestovaGrid::SelectionModes::Single, Opens::Nothing}),
    [](const ::testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.name); });

}  // namespace
