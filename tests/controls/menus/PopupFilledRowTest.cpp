// The pop-up's rows, filled cell by cell in two columns, run unbroken at
// every scale factor: a column's edge inside a device pixel left a lighter
// pixel column there at 1.25, 1.5 and 1.75.

#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaMenuWindow.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <string>

namespace {

class PopupFilledRow : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

TEST_P(PopupFilledRow, RunsUnbrokenAcrossItsColumns) {
  kestova::test::EffectiveScale at(GetParam());
  auto* menu = Add<KestovaPopupMenu>(10, 20, 201, 24);
  menu->ColumnCount(2);
  menu->ColumnWidths(QStringLiteral("37, *"));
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
  const fw::Rect first = body->CellBoundsAt(0, 0), second = body->CellBoundsAt(0, 1);
  const int y = int((first.Top + first.Height / 2) * s);
  const QColor fill = shown.pixelColor(int(first.Left * s) + 3, y);
  EXPECT_EQ(fill, QColor(0x87, 0xCE, 0xFA)) << "the first row of alternating colours";
  std::string off;
  const int from = int(std::ceil(first.Left * s)) + 1, to = int((second.Left + second.Width) * s) - 2;
  ASSERT_LT(from, to);
  for (int x = from; x <= to; ++x)
    if (shown.pixelColor(x, y) != fill && off.size() < 200)
      off += " " + std::to_string(x) + ":" + shown.pixelColor(x, y).name().toStdString();
  EXPECT_EQ(off, "") << "pixels off the row's colour at " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scales, PopupFilledRow, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "At" + std::to_string(int(std::lround(info.param * 100)));
                         });

}  // namespace
