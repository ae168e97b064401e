// A cell's tooltip, up while the pointer rests over the cell, goes when
// what lies under the still pointer changes so that the list is no longer
// under it, as a move off the list takes it; the list moved along with the
// cell still under the pointer keeps it.

#include "framework/listbox/DesktopListBox.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QToolTip>

#include <functional>
#include <ostream>
#include <string>

namespace celltip {
namespace {

struct Case {
  const char* name;
  std::function<void(fw::DesktopListBox*)> change;
  bool hidden;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CellTipUnderAStillPointer : public kestova::test::ControlTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    QToolTip::hideText();
    kestova::test::WaitFor([] { return !QToolTip::isVisible(); }, 2000);
  }
  void TearDown() override {
    QToolTip::hideText();
    ControlTest::TearDown();
  }
};

TEST_P(CellTipUnderAStillPointer, GoesWithThePointerTakenFromTheList) {
  const Case& k = GetParam();
  auto* list = Add<fw::DesktopListBox>(20, 20, 200, 100);
  list->AddRow(QStringLiteral("one"));
  list->CellTooltipAt(0, 0, QStringLiteral("Tip of the cell"));
  Open();
  ASSERT_TRUE(kestova::test::WaitFor([this] { return window_->isActiveWindow(); }, 5000));
  const fw::Rect cell = list->CellBoundsAt(0, 0);
  const QPoint at(int(cell.Left + 40), int(cell.Top + cell.Height / 2));
  // Two moves: Qt wakes a tip only at a move, and takes none that ends where
  // the case before left the pointer.
  realinput::Move(list, at - QPoint(4, 0));
  realinput::Move(list, at);
  ASSERT_TRUE(kestova::test::WaitFor(
      [] { return QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Tip of the cell"); }, 5000))
      << "the cell's tip shown where the pointer rests";

  k.change(list);
  if (k.hidden) {
    EXPECT_TRUE(kestova::test::WaitFor([] { return !QToolTip::isVisible(); }, 3000)) << "the cell's tip still up";
  } else {
    kestova::test::WaitFor([] { return !QToolTip::isVisible(); }, 1000);
    EXPECT_TRUE(QToolTip::isVisible()) << "the tip gone with its cell still under the pointer";
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, CellTipUnderAStillPointer,
                         ::testing::Values(Case{"ListMovedAway", [](fw::DesktopListBox* l) { l->Left(400); }, true},
                                           Case{"ListMovedAlong", [](fw::DesktopListBox* l) { l->Left(30); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace celltip
