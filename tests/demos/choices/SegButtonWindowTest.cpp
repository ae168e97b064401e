// The segmented button window opened from its card: the four buttons as
// designed (the nine sizes arrive at opening), every event of theirs logged
// one row each with its values, newest on top, and the settings: AutoWidth
// fitting the row and giving the width back, the selection type, bold.

#include "ChoiceDemoTestSupport.h"

#include "controls/segbutton/KestovaSegButton.h"
#include "demos/choices/wndSegButton.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"

#include <QImage>

#include <string>

using namespace choicedemotest;

namespace {

// A segment that has just an icon adds an empty string, so positions in the list match the item
// indexes.
QStringList segmentTexts(const KestovaSegButton& b) {
  QStringList texts;
  for (int64_t i = 0; i < b.ItemCount(); ++i) texts << b.Item(i)->Text();
  return texts;
}

class SegButtonWindow : public ChoiceDemoTest {
 protected:
  void SetUp() override {
    ChoiceDemoTest::SetUp();
    w = OpenFromCard<wndSegButton>(QStringLiteral("SegButton"));
    ASSERT_NE(w, nullptr);
    settle();
    // A paint lays every row out: each segment then knows where it is.
    demotest::RenderWindow(w, 1);
  }
  void TearDown() override {
    // The hook is static and may hold references to a test's local variables, so it has to be gone
    // before the next test opens a menu.
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    ChoiceDemoTest::TearDown();
  }
  // The middle of the segment, in the button's points.
  static QPointF middle(const KestovaSegButton* b, int index) {
    // Bounds are in pixels and optional. At a scale of 2, a segment with Left 100 and Width 60 has
    // its middle at (100 + 30) / 2 = 65 points. Without bounds the result is (0, 0), which is why
    // clickSegment checks them first.
    const auto& bounds = b->Item(index)->Bounds;
    if (!bounds) return {};
    const double s = b->ScaleFactor();
    return {(bounds->Left + bounds->Width / 2) / s, (bounds->Top + bounds->Height / 2) / s};
  }
  // Moves onto the segment and clicks it, as a pointer does.
  static void clickSegment(KestovaSegButton* b, int index) {
    ASSERT_TRUE(b->Item(index)->Bounds.has_value()) << b->Name().toStdString() << " " << index;
    // The hover is logged as MouseOverItem before the click arrives, so in a log with the newest
    // row on top it stands below the click's row.
    testinput::Hover(b, middle(b, index));
    testinput::Click(b, middle(b, index));
  }
  QStringList log() const { return demotest::RowsAsText(*w->lstEvents()); }
  wndSegButton* w = nullptr;
};

TEST_F(SegButtonWindow, OpensWithItsFourButtonsAndAnEmptyLog) {
  EXPECT_EQ(w->Title(), "SegButton");
  EXPECT_EQ(w->Width(), wndSegButton::kDesignWidth);
  EXPECT_EQ(w->Height(), wndSegButton::kDesignHeight + kHeader);
  EXPECT_EQ(segmentTexts(*w->segSizes()),
            (QStringList{"XS", "S", "M", "L", "XL", "XXL", "3XL", "4XL", "5XL"}));
  EXPECT_TRUE(w->segSizes()->Item(2)->Value());
  EXPECT_EQ(w->segSizes()->Width(), wndSegButton::kDesignWidth - 2 * wndSegButton::kMargin);
  EXPECT_EQ(segmentTexts(*w->segTools()), (QStringList{"Cut", "Add", ""}));
  EXPECT_TRUE(w->segTools()->Item(2)->Icon()) << "the icon-only segment";
  EXPECT_EQ(segmentTexts(*w->segZoom()), (QStringList{"+", "-"}));
  EXPECT_EQ(w->segZoom()->SelectionType(), KestovaSegButton::SelectionTypes::None);
  EXPECT_TRUE(w->segSort()->Item(0)->Menu);
  // The sizes arriving at opening and the paint in SetUp must not leave a row, or the exact
  // comparisons in the click tests would fail.
  EXPECT_EQ(log(), QStringList{});
  demotest::ExpectContentFits(w);
}

struct ClickCase {
  const char* name;
  // A pointer to the window's getter, because the table is built before any window exists.
  KestovaSegButton* (wndSegButton::*button)() const;
  int index;
  std::vector<const char*> rows;  // newest first
};

class SegButtonClicks : public SegButtonWindow, public ::testing::WithParamInterface<ClickCase> {};

// Compares the whole log, so an extra row fails the test just as a missing one does.
TEST_P(SegButtonClicks, AreLoggedWithTheSegmentAndItsValue) {
  clickSegment((w->*GetParam().button)(), GetParam().index);
  QStringList expected;
  for (const char* row : GetParam().rows) expected << QString::fromUtf8(row);
  EXPECT_EQ(log(), expected);
}

// The value logged is the one after the click. M is selected from the opening and stays True when
// clicked, Cut starts clear and turns True, and a segment of segZoom, whose selection type is
// None, stays False.
INSTANTIATE_TEST_SUITE_P(
    Table, SegButtonClicks,
    ::testing::Values(
        ClickCase{"SingleSelectsTheSize", &wndSegButton::segSizes, 3,
                  {"segSizes ItemClicked: L (Value True)", "segSizes MouseOverItem: L"}},
        ClickCase{"TheSelectedSizeStaysSelected", &wndSegButton::segSizes, 2,
                  {"segSizes ItemClicked: M (Value True)", "segSizes MouseOverItem: M"}},
        ClickCase{"MultipleTogglesOn", &wndSegButton::segTools, 0,
                  {"segTools ItemClicked: Cut (Value True)", "segTools MouseOverItem: Cut"}},
        ClickCase{"TheIconOnlySegmentIsNamedSo", &wndSegButton::segTools, 2,
                  {"segTools ItemClicked: (icon only) (Value True)", "segTools MouseOverItem: (icon only)"}},
        ClickCase{"APushButtonSelectsNothing", &wndSegButton::segZoom, 1,
                  {"segZoom ItemClicked: - (Value False)", "segZoom MouseOverItem: -"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SegButtonWindow, ASingleSelectionMovesAndTheOtherSizesClear) {
  // Index 5 is XXL, while M at index 2 was selected at opening, so the loop also proves that the
  // earlier choice was cleared.
  clickSegment(w->segSizes(), 5);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(w->segSizes()->Item(i)->Value(), i == 5) << i;
}

TEST_F(SegButtonWindow, TheSortMenusChoiceIsLoggedInsteadOfAClick) {
  QStringList offered;
  // The hook stands in for showing the menu: it notes the entries offered and returns the one to
  // choose, here index 1, "Date". It must be set before the click that opens the menu.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) {
    for (int i = 0; i < menu.Count(); ++i) offered << menu.MenuAt(i)->Text();
    return menu.MenuAt(1);
  });
  clickSegment(w->segSort(), 0);
  EXPECT_EQ(offered, (QStringList{"Name", "Date", "Size"}));
  EXPECT_EQ(log(), (QStringList{"segSort ItemMenuClicked: Sort by > Date", "segSort MouseOverItem: Sort by"}));
}

// The sort menu shown for real, chosen with the pointer or with keys: the
// pointer leaves the button for the menu, and the choice is still logged
// once with the segment pressed.
class SegButtonSortMenu : public SegButtonWindow, public ::testing::WithParamInterface<testmenu::Choose> {};

TEST_P(SegButtonSortMenu, TheChoiceIsLoggedOnce) {
  // Arranged before the click, because the click is what shows the menu; the entries offered are
  // read from run afterwards.
  const auto run = testmenu::ChooseWhenShown(w->segSort(), QStringLiteral("Date"), GetParam());
  clickSegment(w->segSort(), 0);
  EXPECT_EQ(run->offered, (QStringList{"Name", "Date", "Size"}));
  EXPECT_EQ(log(), (QStringList{"segSort ItemMenuClicked: Sort by > Date", "segSort MouseOverItem: Sort by"}))
      << log().join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Choices, SegButtonSortMenu,
                         ::testing::Values(testmenu::Choose::Pointer, testmenu::Choose::Keys),
                         [](const auto& info) { return std::string(testmenu::Name(info.param)); });

TEST_F(SegButtonWindow, AutoWidthFitsTheSizesAndClearedGivesTheWidthBack) {
  // The width the sizes have at opening, with a margin on both sides. It is what clearing
  // AutoWidth has to give back.
  const int across = wndSegButton::kDesignWidth - 2 * wndSegButton::kMargin;
  w->chkAutoWidth()->Value(true);
  demotest::RenderWindow(w, 1);  // the fit follows a paint
  const int fitted = w->segSizes()->Width();
  EXPECT_LT(fitted, across);
  // Looks for one row among others, since the log may hold further events by now.
  EXPECT_TRUE(log().contains(QStringLiteral("segSizes WidthChanged: Width %1").arg(fitted)))
      << log().join(QLatin1Char('|')).toStdString();
  w->chkAutoWidth()->Value(false);
  EXPECT_EQ(w->segSizes()->Width(), across);
}

TEST_F(SegButtonWindow, TheMenuSetsTheSizesSelectionTypeAndBoldAllFour) {
  w->pmSelectionType()->SelectedRowIndex(1);
  EXPECT_EQ(w->segSizes()->SelectionType(), KestovaSegButton::SelectionTypes::Multiple);
  // M is still selected from the opening, so clicking XS has to add to the selection rather than
  // move it.
  clickSegment(w->segSizes(), 0);
  EXPECT_TRUE(w->segSizes()->Item(0)->Value());
  EXPECT_TRUE(w->segSizes()->Item(2)->Value()) << "several at once";
  w->pmSelectionType()->SelectedRowIndex(2);
  EXPECT_EQ(w->segSizes()->SelectionType(), KestovaSegButton::SelectionTypes::None);
  w->chkBold()->Value(true);
  for (KestovaSegButton* b : w->Buttons()) EXPECT_TRUE(b->Bold()) << b->Name().toStdString();
}

class SegButtonPicture : public SegButtonWindow, public ::testing::WithParamInterface<double> {};

// The first picture holds all four buttons and serves as the reference. Each button in turn is
// hidden and the window painted again; a pixel that does not change means the button was not drawn
// there.
TEST_P(SegButtonPicture, EveryButtonDrawsItsRowInsideTheWindow) {
  const QImage image = demotest::RenderWindow(w, GetParam());
  const double dpr = image.devicePixelRatio();
  for (KestovaSegButton* b : w->Buttons()) {
    // The row's middle is drawn on: hidden, the window shows something else.
    const QPoint p = b->mapTo(w, QPoint(b->Width() / 4, b->Height() / 2));
    b->Visible(false);
    const QImage without = demotest::RenderWindow(w, GetParam());
    // Shown again before the next button is tried, so that exactly one is absent from each
    // comparison.
    b->Visible(true);
    EXPECT_NE(image.pixelColor(int(p.x() * dpr), int(p.y() * dpr)),
              without.pixelColor(int(p.x() * dpr), int(p.y() * dpr)))
        << b->Name().toStdString();
  }
  EXPECT_EQ(image.width(), int(w->Width() * dpr));
}

INSTANTIATE_TEST_SUITE_P(Scales, SegButtonPicture, ::testing::Values(1.0, 2.0));

}  // namespace
