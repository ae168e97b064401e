// The pop-up's rows, filled cell by cell in two columns, run unbroken at
// every scale factor: a column's edge inside a device pixel left a lighter
// pixel column there at 1.25, 1.5 and 1.75.

#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaMenuWindow.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/support/ControlTest.h"
#include "tests/support/FilledRows.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace {

class PopupFilledRow : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

TEST_P(PopupFilledRow, RunsUnbrokenAcrossItsColumns) {
  // Set before the menu is placed, so that the menu is made at this scale; the assertion on
  // devicePixelRatioF() confirms it took effect.
  kestova::test::EffectiveScale at(GetParam());
  auto* menu = Add<KestovaPopupMenu>(10, 20, 201, 24);
  menu->ColumnCount(2);
  // The first column ends at 37 points, which is 46.25, 55.5 and 64.75 pixels at 1.25, 1.5 and
  // 1.75: an edge inside a pixel, as the test needs.
  menu->ColumnWidths(QStringLiteral("37, *"));
  // Empty cells, so no glyph breaks the row's colour.
  for (int i = 0; i < 3; ++i) menu->AddRow({QString(), QString()});
  Open();
  realinput::Click(menu, QPointF(100, 12));
  Advance(300);  // the slide
  ASSERT_TRUE(menu->menuWindow && menu->menuWindow->Visible()) << "the click opened the menu";
  fw::DesktopListBox* body = menu->menuListbox->lbBody();
  const QImage shown = screenpixels::Stored(body);
  ASSERT_FALSE(shown.isNull());
  const double s = body->devicePixelRatioF();
  ASSERT_NEAR(s, GetParam(), 1e-9);
  const filledrows::Across line = filledrows::FirstRow(body, 1);
  // An empty span would have no pixel to find off the fill, and the test would pass without
  // looking.
  ASSERT_LT(line.from, line.to);
  const QColor fill = shown.pixelColor(int(body->CellBoundsAt(0, 0).Left * s) + 3, line.y);
  // The fill is read from the row itself, so it must be checked before the row is measured against
  // it.
  EXPECT_EQ(fill, QColor(0x87, 0xCE, 0xFA)) << "the first row of alternating colours";
  EXPECT_EQ(filledrows::OffTheFill(shown, line, fill), "") << "pixels off the row's colour at " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scales, PopupFilledRow, filledrows::Scales(), filledrows::ScaleName);

}  // namespace
