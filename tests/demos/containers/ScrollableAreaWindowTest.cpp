// The scrollable area window opened from its card: the content hosted at
// 500 x 500, its band, rows and red paint, "Resize" giving a random size
// that the area's scroll ranges follow, and the settings row above the area
// ("Scroll to Center" and the two menus of the area's settings).

#include "ContainerDemoTestSupport.h"

#include "controls/containers/KestovaScrollableArea.h"
#include "demos/containers/containerScrollableAreaDemo.h"
#include "demos/containers/windowScrollableArea.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include <functional>

using namespace containerdemotest;

namespace {

// Every test in this fixture starts from a freshly opened window. The base SetUp has to run first,
// because it registers the window classes that the card press then opens.
class ScrollableAreaWindow : public ContainerDemoTest {
 protected:
  void SetUp() override {
    ContainerDemoTest::SetUp();
    w = OpenFromCard<windowScrollableArea>(QStringLiteral("ScrollableArea"));
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so the tests use w and
    // content without checking them for null.
    ASSERT_NE(w, nullptr);
    // Posted layouts run here, so the sizes the tests read are the settled ones.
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
  EXPECT_EQ(area->Top(), 74 + windowScrollableArea::kSettingsHeight);
  EXPECT_EQ(area->Width(), windowScrollableArea::kAreaWidth);
  EXPECT_EQ(area->Height(), windowScrollableArea::kAreaHeight);
  EXPECT_EQ(area->Container(), content);
  EXPECT_EQ(content->Width(), 500);
  EXPECT_EQ(content->Height(), 500);
  EXPECT_FALSE(content->Transparent());
  // 500 high in a 400-high area scrolls; 500 wide in 600 does not.
  EXPECT_TRUE(area->VerticalScrollbar()->Visible());
  EXPECT_FALSE(area->HorizontalScrollbar()->Visible());
  // The range is the overflow alone: 500 of content less 400 of area. The ScrollToCenter cases
  // start from this 100.
  EXPECT_EQ(area->MaximumY(), 100);
}

TEST_F(ScrollableAreaWindow, BandIsOneColourAndTheListHoldsTenRowsUnselected) {
  // With the border in the fill's colour no outline shows, which is why the picture test can
  // sample the band's outermost columns.
  EXPECT_EQ(content->Rectangle1()->BorderColor(), content->Rectangle1()->FillColor()->Value());
  fw::DesktopListBox* list = content->ListBox1();
  // Fatal on purpose: the loop below reads ten rows, and a shorter list would be read past its
  // end.
  ASSERT_EQ(list->RowCount(), 10);
  // Rows count from 0 and their texts from 1, so row 9 reads "Row 10".
  for (int i = 0; i < 10; ++i) EXPECT_EQ(list->CellTextAt(i, 0), QStringLiteral("Row %1").arg(i + 1));
  EXPECT_EQ(list->SelectedRowIndex(), -1);
  // The locks keep the margins at the hosted size.
  EXPECT_EQ(content->Rectangle1()->Width(), 500);
  // Comes to 400 across, and the line below to 460 down, both measured back from the hosted 500.
  EXPECT_EQ(content->Button1()->Left(), 500 - 20 - 80);
  EXPECT_EQ(content->Button1()->Top(), 500 - 20 - 20);
  EXPECT_EQ(list->Width(), 460);
  EXPECT_EQ(list->Height(), 500 - 55 - 52);
}

// The sizes are random, so nothing here expects a particular one. Each press is held to the 100 to
// 800 limits, and the bars and ranges are then worked out from the size that came.
TEST_F(ScrollableAreaWindow, ResizeGivesRandomSizesTheScrollRangesFollow) {
  KestovaScrollableArea* area = w->scrollDemo();
  QSet<int> widths;
  for (int i = 0; i < 40; ++i) {
    content->Button1()->Press();
    settle();
    const int cw = content->Width(), ch = content->Height();
    // Puts the drawn size into any failure message, as a rerun would draw different ones.
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(cw).arg(ch).toStdString());
    ASSERT_GE(cw, 100);
    ASSERT_LE(cw, 800);
    ASSERT_GE(ch, 100);
    ASSERT_LE(ch, 800);
    widths.insert(cw);
    // Strictly greater: content exactly 600 wide fits and shows no bar.
    EXPECT_EQ(area->HorizontalScrollbar()->Visible(), cw > area->Width());
    EXPECT_EQ(area->VerticalScrollbar()->Visible(), ch > area->Height());
    // The range is compared only when the content overflows, since a direction that fits may still
    // hold its previous range. Content 750 wide gives 150, whether or not the vertical bar shows
    // too, because a bar takes nothing off the view.
    if (cw > area->Width()) {
      EXPECT_EQ(area->MaximumX(), cw - area->Width());
    }
    if (ch > area->Height()) {
      EXPECT_EQ(area->MaximumY(), ch - area->Height());
    }
  }
  // Only widths are collected; heights are checked against their limits alone. Repeats among the
  // 40 presses are fine as long as more than 10 different widths turn up.
  EXPECT_GT(widths.size(), 10);  // random, not one size
}

TEST_F(ScrollableAreaWindow, PictureShowsRedAroundTheBandAndTheList) {
  const QImage image = w->grab().toImage();
  const double scale = image.devicePixelRatio();
  // Takes a point of the content to the window and then to the picture's pixels. Half a scale is
  // added to land inside the point rather than on its edge: 10 becomes pixel 10 at scale 1 and
  // pixel 21 at scale 2. Sampled points must stay less than 400 down, or they fall below what the
  // area shows.
  auto at = [&](int x, int y) {
    const QPoint p = content->mapTo(w, QPoint(x, y));
    return image.pixelColor(int(p.x() * scale + scale / 2), int(p.y() * scale + scale / 2));
  };
  const QColor band = content->Rectangle1()->FillColor()->Value().ToQColor();
  // Free area of the content: red.
  EXPECT_EQ(at(5, 60), QColor(255, 0, 0));
  // Between the band, still there at 42, and the list.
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

// The user's pick of a row, through the menu's own list.
void pick(fw::DesktopPopupMenu* menu, int row) { menu->findChild<QComboBox*>()->setCurrentIndex(row); }

TEST_F(ScrollableAreaWindow, SettingsRowSitsAboveTheAreaAndStaysAtTheTopLeftWhenResized) {
  KestovaScrollableArea* area = w->scrollDemo();
  EXPECT_EQ(w->btnCenter()->Caption(), QStringLiteral("Scroll to Center"));
  // The order matters as much as the words: a row's index is compared with the area's enum value
  // in SettingsMenuRows.
  const QStringList scrollbars{"Auto", "AlwaysVisible", "AlwaysHidden"};
  const QStringList sizes{"None", "FillWidth", "FillHeight", "Both"};
  for (const auto& [menu, rows] : {std::pair{w->pmScrollbars(), scrollbars}, std::pair{w->pmContainerSize(), sizes}}) {
    SCOPED_TRACE(menu->Name().toStdString());
    // Fatal, so that a menu with extra rows does not index past the expected texts below.
    ASSERT_EQ(menu->RowCount(), rows.size());
    for (int r = 0; r < menu->RowCount(); ++r) EXPECT_EQ(menu->RowTextAt(r), rows[r]);
    // Row 0 is the area's own default.
    EXPECT_EQ(menu->SelectedRowIndex(), 0);
  }
  EXPECT_EQ(area->ScrollbarVisibility(), KestovaScrollableArea::ScrollbarVisibilities::Auto);
  EXPECT_EQ(area->ContainerSize(), KestovaScrollableArea::ContainerSizes::None);

  // Listed from left to right, because expectLayout compares each control with the one before it.
  const std::vector<fw::DesktopUIControl*> row{w->btnCenter(), w->pmScrollbars(), w->pmContainerSize()};
  // Recorded before any resizing; every later layout check compares against these opening places.
  std::vector<QRect> places;
  for (fw::DesktopUIControl* c : row) places.push_back(c->geometry());
  auto expectLayout = [&] {
    for (size_t i = 0; i < row.size(); ++i) {
      SCOPED_TRACE(row[i]->Name().toStdString());
      EXPECT_EQ(row[i]->geometry(), places[i]);
      EXPECT_GE(row[i]->Top(), 74);
      EXPECT_LE(row[i]->Top() + row[i]->Height(), area->Top());
      if (i > 0) {
        EXPECT_GT(row[i]->Left(), row[i - 1]->Left() + row[i - 1]->Width());
      }
    }
    // The area's top stays put while its right and bottom edges follow the window, so it takes up
    // the whole change in size.
    EXPECT_EQ(area->Top(), 74 + windowScrollableArea::kSettingsHeight);
    EXPECT_EQ(area->Left() + area->Width(), w->Width());
    EXPECT_EQ(area->Top() + area->Height(), w->Height());
  };
  expectLayout();
  // Checked at the opening width only; the narrowed window below is not required to hold the whole
  // row.
  EXPECT_LE(w->pmContainerSize()->Left() + w->pmContainerSize()->Width(), w->Width());
  const int width = w->Width(), height = w->Height();
  // With the top fixed, 150 less window height leaves the area 250 high instead of 400.
  w->Width(width - 150);
  w->Height(height - 150);
  settle();
  expectLayout();
  w->Width(width);
  w->Height(height);
  settle();
  expectLayout();
  // Growing back must restore the exact opening size, with nothing lost on the way down and up.
  EXPECT_EQ(area->Width(), windowScrollableArea::kAreaWidth);
  EXPECT_EQ(area->Height(), windowScrollableArea::kAreaHeight);
}

struct CenterCase {
  int contentWidth, contentHeight;
  int64_t x, y;  // the positions "Scroll to Center" gives
};

class ScrollToCenter : public ScrollableAreaWindow, public ::testing::WithParamInterface<CenterCase> {};

// Half of each range; a direction that fits keeps its last range (100 after
// opening), whose half the next pass takes back to 0.
TEST_P(ScrollToCenter, MovesEachBarToHalfItsRangeAndTheContentWithIt) {
  const CenterCase& c = GetParam();
  KestovaScrollableArea* area = w->scrollDemo();
  // The content is sized directly, not through its random "Resize", so the expected positions can
  // be fixed numbers.
  content->Width(c.contentWidth);
  content->Height(c.contentHeight);
  // The area has to take in the new size before the press, or the button would halve the old
  // ranges.
  settle();
  w->btnCenter()->Press();
  // Also needed for the directions that fit: content 300 high is first sent to 50, half of the
  // kept 100, and returns to 0 only in this pass.
  settle();
  EXPECT_EQ(area->PositionX(), c.x);
  EXPECT_EQ(area->PositionY(), c.y);
  // Scrolling moves the content the opposite way inside the view: position 100 puts its left at
  // -100.
  EXPECT_EQ(content->Left(), -c.x);
  EXPECT_EQ(content->Top(), -c.y);
}

// Each expected value is half the overflow over the 600 x 400 area: 800 x 700 gives 200 / 2 and
// 300 / 2, and 801 gives 201 / 2, cut to 100.
INSTANTIATE_TEST_SUITE_P(Sizes, ScrollToCenter,
                         ::testing::Values(CenterCase{500, 500, 0, 50},    // as opened
                                           CenterCase{800, 700, 100, 150},  // both overflow
                                           CenterCase{801, 300, 100, 0},    // odd range: truncated
                                           CenterCase{300, 200, 0, 0}));    // fits both ways

struct MenuCase {
  // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  bool sizeMenu;  // pmContainerSize, else pmScrollbars
  // Needed by the cases for row 0, which is selected from the start: a QComboBox set to the index
  // it already has signals no change, so the pick would test nothing.
  int before;     // a row picked first, -1 none
  int row;
  // Checks the visible effect after the pick, beyond the setting's value that the test compares
  // itself.
  std::function<void(KestovaScrollableArea&, containerScrollableAreaDemo&)> expect;
};

// GoogleTest finds this by its parameter type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class SettingsMenuRows : public ScrollableAreaWindow, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SettingsMenuRows, SetTheAreaByRowIndex) {
  const MenuCase& c = GetParam();
  fw::DesktopPopupMenu* menu = c.sizeMenu ? w->pmContainerSize() : w->pmScrollbars();
  if (c.before >= 0) pick(menu, c.before);
  settle();
  pick(menu, c.row);
  settle();
  EXPECT_EQ(menu->SelectedRowIndex(), c.row);
  KestovaScrollableArea* area = w->scrollDemo();
  if (c.sizeMenu) {
    // The row index is the enum value itself, so reordering either the menu's rows or the enum
    // breaks this: row 2 must be FillHeight here and AlwaysHidden below.
    EXPECT_EQ(int64_t(area->ContainerSize()), c.row);
  } else {
    EXPECT_EQ(int64_t(area->ScrollbarVisibility()), c.row);
  }
  c.expect(*area, *content);
}

using Area = KestovaScrollableArea;
using Content = containerScrollableAreaDemo;

INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsMenuRows,
    ::testing::Values(
        // 500 x 500 content in a 600 x 400 area: only the height overflows.
        MenuCase{"Auto", false, 2, 0, [](Area& a, Content&) { EXPECT_TRUE(a.VerticalScrollbar()->Visible()); }},
        MenuCase{"AlwaysVisible", false, -1, 1,
                 [](Area& a, Content&) { EXPECT_TRUE(a.VerticalScrollbar()->Visible()); }},
        MenuCase{"AlwaysHidden", false, -1, 2,
                 [](Area& a, Content&) {
                   // Hiding concerns the bar alone; the overflow, and so the range, is unchanged.
                   EXPECT_FALSE(a.VerticalScrollbar()->Visible());
                   EXPECT_EQ(a.MaximumY(), 100);  // still scrolls
                 }},
        MenuCase{"None", true, 3, 0,
                 [](Area&, Content& c) {
                   // Coming from "Both", which made the content 600 x 400, "None" must give back
                   // its own 500 x 500.
                   EXPECT_EQ(c.Width(), 500);
                   EXPECT_EQ(c.Height(), 500);
                 }},
        MenuCase{"FillWidth", true, -1, 1,
                 [](Area& a, Content& c) {
                   EXPECT_EQ(c.Width(), a.Width());
                   EXPECT_EQ(c.Height(), 500);
                 }},
        MenuCase{"FillHeight", true, -1, 2,
                 [](Area& a, Content& c) {
                   EXPECT_EQ(c.Width(), 500);
                   EXPECT_EQ(c.Height(), a.Height());
                   // Content as high as the area leaves nothing to scroll, so the Auto bar goes.
                   EXPECT_FALSE(a.VerticalScrollbar()->Visible());
                 }},
        MenuCase{"Both", true, -1, 3,
                 [](Area& a, Content& c) {
                   EXPECT_EQ(c.Width(), a.Width());
                   EXPECT_EQ(c.Height(), a.Height());
                 }}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

class SettingsRowPicture : public ScrollableAreaWindow, public ::testing::WithParamInterface<double> {};

// The row's free part is the window's own background, the content (its
// band) starts at the area's first line and not a line earlier, and each control
// of the row is drawn (just inside its left edge is not the background).
TEST_P(SettingsRowPicture, RowShowsItsControlsOnTheBackgroundAndTheAreaStartsBelowIt) {
  const QImage image = demotest::RenderWindow(w, GetParam());
  const double dpr = image.devicePixelRatio();
  auto at = [&](int x, int y) { return image.pixelColor(int(x * dpr + dpr / 2), int(y * dpr + dpr / 2)); };
  const int areaTop = w->scrollDemo()->Top();
  // The reference colour comes from the right end of the row, 20 above the area. That spot has to
  // stay free of controls, as every background comparison below rests on it.
  const QColor background = at(w->Width() - 20, areaTop - 20);
  const QColor band = content->Rectangle1()->FillColor()->Value().ToQColor();
  // At scale 2 this samples the very last pixel row above the area, so a band starting even half a
  // line early is caught.
  EXPECT_EQ(at(5, areaTop - 1), background);
  EXPECT_EQ(at(5, areaTop), band);
  for (fw::DesktopUIControl* c : std::initializer_list<fw::DesktopUIControl*>{w->btnCenter(), w->pmScrollbars(),
                                                                             w->pmContainerSize()}) {
    SCOPED_TRACE(c->Name().toStdString());
    // Three to the left must still be background, so neighbouring controls need a gap wider than
    // that.
    EXPECT_EQ(at(c->Left() - 3, c->Top() + c->Height() / 2), background);
    EXPECT_NE(at(c->Left() + 3, c->Top() + c->Height() / 2), background);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, SettingsRowPicture, ::testing::Values(1.0, 2.0));

}  // namespace
