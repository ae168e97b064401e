// The scrollable area window opened from its card: the content hosted at
// 500 x 500, its band, rows and red paint, and "Resize" giving a random size
// that the area's scroll ranges follow.

#include "ContainerDemoTestSupport.h"

#include "controls/containers/KestovaScrollableArea.h"
#include "demos/containers/containerScrollableAreaDemo.h"
#include "demos/containers/windowScrollableArea.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QImage>
#include <QPixmap>
#include <QSet>

using namespace containerdemotest;

namespace {

class ScrollableAreaWindow : public ContainerDemoTest {
 protected:
  void SetUp() override {
    ContainerDemoTest::SetUp();
    w = OpenFromCard<windowScrollableArea>(QStringLiteral("ScrollableArea"));
    ASSERT_NE(w, nullptr);
    settle();
    content = w->content();
    ASSERT_NE(content, nullptr);
  }
  windowScrollableArea* w = nullptr;
  containerScrollableAreaDemo* content = nullptr;
};

TEST_F(ScrollableAreaWindow, HostsTheContentAt500By500BelowTheHeader) {
  EXPECT_EQ(w->Title(), "ScrollableArea");
  KestovaScrollableArea* area = w->scrollDemo();
  EXPECT_EQ(area->Top(), 74);
  EXPECT_EQ(area->Width(), windowScrollableArea::kDesignWidth);
  EXPECT_EQ(area->Height(), windowScrollableArea::kDesignHeight);
  EXPECT_EQ(area->Container(), content);
  EXPECT_EQ(content->Width(), 500);
  EXPECT_EQ(content->Height(), 500);
  EXPECT_FALSE(content->Transparent());
  // 500 high in a 400-high area scrolls; 500 wide in 600 does not.
  EXPECT_TRUE(area->VerticalScrollbar()->Visible());
  EXPECT_FALSE(area->HorizontalScrollbar()->Visible());
  EXPECT_EQ(area->MaximumY(), 100);
}

TEST_F(ScrollableAreaWindow, BandIsOneColourAndTheListHoldsTenRowsUnselected) {
  EXPECT_EQ(content->Rectangle1()->BorderColor(), content->Rectangle1()->FillColor()->Value());
  fw::DesktopListBox* list = content->ListBox1();
  ASSERT_EQ(list->RowCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(list->CellTextAt(i, 0), QStringLiteral("Row %1").arg(i + 1));
  EXPECT_EQ(list->SelectedRowIndex(), -1);
  // The locks keep the margins at the hosted size.
  EXPECT_EQ(content->Rectangle1()->Width(), 500);
  EXPECT_EQ(content->Button1()->Left(), 500 - 20 - 80);
  EXPECT_EQ(content->Button1()->Top(), 500 - 20 - 20);
  EXPECT_EQ(list->Width(), 460);
  EXPECT_EQ(list->Height(), 500 - 55 - 52);
}

TEST_F(ScrollableAreaWindow, ResizeGivesRandomSizesTheScrollRangesFollow) {
  KestovaScrollableArea* area = w->scrollDemo();
  QSet<int> widths;
  for (int i = 0; i < 40; ++i) {
    content->Button1()->Press();
    settle();
    const int cw = content->Width(), ch = content->Height();
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(cw).arg(ch).toStdString());
    ASSERT_GE(cw, 100);
    ASSERT_LE(cw, 800);
    ASSERT_GE(ch, 100);
    ASSERT_LE(ch, 800);
    widths.insert(cw);
    EXPECT_EQ(area->HorizontalScrollbar()->Visible(), cw > area->Width());
    EXPECT_EQ(area->VerticalScrollbar()->Visible(), ch > area->Height());
    if (cw > area->Width()) {
      EXPECT_EQ(area->MaximumX(), cw - area->Width());
    }
    if (ch > area->Height()) {
      EXPECT_EQ(area->MaximumY(), ch - area->Height());
    }
  }
  EXPECT_GT(widths.size(), 10);  // random, not one size
}

TEST_F(ScrollableAreaWindow, PictureShowsRedAroundTheBandAndTheList) {
  const QImage image = w->grab().toImage();
  const double scale = image.devicePixelRatio();
  auto at = [&](int x, int y) {
    const QPoint p = content->mapTo(w, QPoint(x, y));
    return image.pixelColor(int(p.x() * scale + scale / 2), int(p.y() * scale + scale / 2));
  };
  const QColor band = content->Rectangle1()->FillColor()->Value().ToQColor();
  // Free area of the content: red.
  EXPECT_EQ(at(5, 60), QColor(255, 0, 0));
  EXPECT_EQ(at(300, 48), QColor(255, 0, 0));
  EXPECT_EQ(at(490, 300), QColor(255, 0, 0));
  // The band: one colour from edge to edge, border included.
  for (int x : {0, 1, 10, 250, 498, 499}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(at(x, 0), band);
    EXPECT_EQ(at(x, 42), band);
  }
  // The list is drawn over the red.
  EXPECT_NE(at(100, 100), QColor(255, 0, 0));
}

}  // namespace
