// A filled row runs unbroken across its columns at every scale factor: the
// cells are filled one by one, and where a column's edge falls inside a
// device pixel (1.25, 1.5, 1.75) two part fills over white left a lighter
// pixel column at each edge.

#include "controls/listbox/KestovaListbox.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/support/ControlTest.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>

#include <cmath>
#include <string>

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
  const fw::Rect row = body->CellBoundsAt(0, 0);
  const fw::Rect last = body->CellBoundsAt(0, 3);
  const int y = int((row.Top + row.Height / 2) * s);
  const QColor fill(0x87, 0xCE, 0xFA);  // the first row of alternating colours
  // A pixel in from each end: the outer edges may blend with the frame.
  const int from = int(std::ceil(row.Left * s)) + 1, to = int((last.Left + last.Width) * s) - 2;
  ASSERT_LT(from, to);
  std::string off;
  for (int x = from; x <= to; ++x)
    if (shown.pixelColor(x, y) != fill && off.size() < 200)
      off += " " + std::to_string(x) + ":" + shown.pixelColor(x, y).name().toStdString();
  EXPECT_EQ(off, "") << "pixels off the row's colour at " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scales, FilledRow, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "At" + std::to_string(int(std::lround(info.param * 100)));
                         });

}  // namespace
