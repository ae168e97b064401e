// A filled row runs unbroken across its columns at every scale factor: the
// cells are filled one by one, and where a column's edge falls inside a
// device pixel (1.25, 1.5, 1.75) two part fills over white left a lighter
// pixel column at each edge.

#include "controls/listbox/KestovaListbox.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/support/ControlTest.h"
#include "tests/support/FilledRows.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>

namespace {

class FilledRow : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

// Every device pixel across the middle of the first row, between the list's
// left edge and its scroll bar, has the row's colour.
TEST_P(FilledRow, RunsUnbrokenAcrossItsColumns) {
  kestova::test::EffectiveScale at(GetParam());
  auto* list = Add<KestovaListbox>(10, 10, 301, 150);
  list->ColumnCount(4);
  // Edges at 1 + 37, 1 + 74 and 1 + 111 points: inside a device pixel at
  // each fractional factor.
  list->ColumnWidths(QStringLiteral("37, 37, 37, *"));
  for (int i = 0; i < 3; ++i) list->AddRow(QStringList{QString(), QString(), QString(), QString()});
  Open();
  fw::DesktopListBox* body = list->lbBody();
  ASSERT_TRUE(kestova::test::WaitFor([&] { return !screenpixels::Stored(body).isNull(); }, 5000));
  const QImage shown = screenpixels::Stored(body);
  const double s = body->devicePixelRatioF();
  ASSERT_NEAR(s, GetParam(), 1e-9);
  const filledrows::Across line = filledrows::FirstRow(body, 3);
  ASSERT_LT(line.from, line.to);
  const QColor fill(0x87, 0xCE, 0xFA);  // the first row of alternating colours
  EXPECT_EQ(filledrows::OffTheFill(shown, line, fill), "") << "pixels off the row's colour at " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scales, FilledRow, filledrows::Scales(), filledrows::ScaleName);

}  // namespace
