// The main window's layout, its tour steps, and a picture of the whole
// window drawn offscreen with a few pixels of each region checked.

#include "HomeTestSupport.h"

#include "controls/cards/KestovaBadge.h"
#include "controls/containers/KestovaWall.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourItem.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"

#include "framework/core/System.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>

using hometest::HomeFixture;

namespace {

// A whole-number rectangle that lets one EXPECT_EQ compare all four values of a control. The
// comparison operator makes that possible, and PrintTo below makes a failure readable.
struct Box {
  int left, top, width, height;
  bool operator==(const Box& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

Box boxOf(const fw::DesktopUIControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }
// The casts cut fractions off, so 10.9 becomes 10. A rectangle that is off by less than a point
// can therefore still compare equal.
Box boxOf(const fw::Rect& r) { return {int(r.Left), int(r.Top), int(r.Width), int(r.Height)}; }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Box; elsewhere a failure would print raw bytes.
void PrintTo(const Box& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}

// Colours within a small distance per channel (anti-aliasing, gradients).
bool near(fw::Color a, fw::Color b, int tolerance) {
  // The limit is inclusive and holds for each channel by itself. With a tolerance of 2, a red of
  // 58 accepts 56 to 60, and one channel outside its range rejects the colour.
  return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
         std::abs(a.Blue() - b.Blue()) <= tolerance;
}

std::string show(fw::Color c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.Red(), c.Green(), c.Blue());
  return text;
}

}  // namespace

TEST_F(HomeFixture, TheWindowAndItsControlsStandWhereTheDesignPutsThem) {
  // Built directly instead of through openMain, so the checks see the design state: the wall has
  // no cards and the tour has neither steps nor a window yet.
  windowMain w;
  EXPECT_EQ(w.Title(), "KestovaSuite Demo");
  EXPECT_EQ(w.Width(), 650);
  EXPECT_EQ(w.Height(), 716);
  EXPECT_FALSE(w.Resizeable());
  EXPECT_FALSE(w.HasMaximizeButton());
  // Boxes are in window coordinates, also for the buttons that stand on a strip. The four strips
  // fill the height without a gap: header 0 to 200, search 200 to 280, wall 280 to 636, footer 636
  // to 716.
  const std::vector<std::pair<const fw::DesktopUIControl*, Box>> expected{
      {w.wallProducts(), {0, 280, 650, 356}},      {w.canvasDividerBottom(), {0, 636, 650, 80}},
      {w.labelVersion(), {20, 661, 154, 40}},      {w.buttonSubscribe(), {468, 656, 162, 39}},
      {w.buttonSeePlans(), {314, 656, 142, 39}},   {w.canvasHeader(), {0, 0, 650, 200}},
      {w.buttonShareXTwitter(), {6, 5, 24, 24}},   {w.buttonShareFacebook(), {34, 5, 24, 24}},
      {w.buttonShareLinkedIn(), {62, 5, 24, 24}},  {w.buttonShareMastodon(), {90, 5, 24, 24}},
      {w.buttonShareBlueSky(), {118, 5, 24, 24}},  {w.buttonSupport(), {620, 5, 24, 24}},
      {w.buttonDocs(), {592, 5, 24, 24}},          {w.buttonNews(), {564, 5, 24, 24}},
      {w.buttonAccount(), {536, 5, 24, 24}},       {w.buttonTour(), {275, 0, 100, 24}},
      {w.searchPanel(), {0, 200, 650, 80}},
  };
  for (const auto& [control, box] : expected) EXPECT_EQ(boxOf(control), box) << control->Name().toStdString();
  EXPECT_EQ(w.labelVersion()->Text(), "Version Info");
  EXPECT_EQ(w.wallProducts()->ItemCount(), 0);
  EXPECT_EQ(w.tour()->LastIndex(), -1);
  EXPECT_EQ(w.tour()->Window(), nullptr);
}

TEST_F(HomeFixture, TheControlsHaveTheDesignedTabIndexes) {
  windowMain w;
  // The indexes are not unique across the window: 0, 1 and 2 each occur twice. A control moved or
  // added here needs its own entry checked, not the next free number.
  const std::vector<std::pair<const fw::DesktopUIControl*, int>> expected{
      {w.wallProducts(), 1},        {w.canvasDividerBottom(), 3}, {w.labelVersion(), 1},
      {w.buttonSubscribe(), 0},     {w.buttonSeePlans(), 2},      {w.canvasHeader(), 2},
      {w.buttonShareXTwitter(), 4}, {w.buttonShareFacebook(), 5}, {w.buttonShareLinkedIn(), 6},
      {w.buttonShareMastodon(), 7}, {w.buttonShareBlueSky(), 8},  {w.buttonSupport(), 9},
      {w.buttonDocs(), 10},         {w.buttonNews(), 11},         {w.buttonAccount(), 12},
      {w.buttonTour(), 13},         {w.searchPanel(), 0},
  };
  for (const auto& [control, index] : expected) EXPECT_EQ(control->TabIndex(), index) << control->Name().toStdString();
}

// Of the window's controls only the search field and the wall's scroll bar
// take the focus: Tab goes from one to the other and back.
TEST_F(HomeFixture, TabGoesBetweenTheSearchFieldAndTheWall) {
  windowMain* w = openMain();
  w->Show();
  // The window must be active, or QApplication reports no focus widget for it.
  w->activateWindow();
  w->searchPanel()->fieldSearch()->SetFocus();
  QCoreApplication::processEvents();
  // Fixes the starting point; without it the two Tab presses below would prove nothing about the
  // order.
  ASSERT_EQ(QApplication::focusWidget(), w->searchPanel()->fieldSearch()->focusWidget());
  QStringList reached;
  for (int i = 0; i < 2; ++i) {
    realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::processEvents();
    // The focus may be on a plain Qt widget inside a control. The loop climbs to the nearest
    // framework control, whose object name is then recorded.
    QWidget* focus = QApplication::focusWidget();
    while (focus && !dynamic_cast<fw::DesktopUIControl*>(focus)) focus = focus->parentWidget();
    reached << (focus ? focus->objectName() : QStringLiteral("(none)"));
  }
  EXPECT_EQ(reached, (QStringList{QStringLiteral("Vert"), QStringLiteral("fieldSearch")}));
}

TEST_F(HomeFixture, AWiderOrTallerWindowGrowsTheStripsAndMovesTheRightHandButtons) {
  windowMain w;
  // 100 more than the design width. The strips grow by 100 and the right-hand buttons move by 100,
  // such as 620 to 720, while controls on the left keep their place.
  w.Width(750);
  EXPECT_EQ(w.canvasHeader()->Width(), 750);
  EXPECT_EQ(w.searchPanel()->Width(), 750);
  EXPECT_EQ(w.wallProducts()->Width(), 750);
  EXPECT_EQ(w.buttonSupport()->Left(), 720);
  EXPECT_EQ(w.buttonAccount()->Left(), 636);
  EXPECT_EQ(w.buttonSubscribe()->Left(), 568);
  EXPECT_EQ(w.buttonShareXTwitter()->Left(), 6);
  EXPECT_EQ(w.labelVersion()->Left(), 20);
  // Again 100 more. The wall takes all of it, 356 to 456, so the footer and its label move down by
  // 100 and the header keeps its height.
  w.Height(816);
  EXPECT_EQ(w.wallProducts()->Height(), 456);
  EXPECT_EQ(w.canvasDividerBottom()->Top(), 736);
  EXPECT_EQ(w.labelVersion()->Top(), 761);
  EXPECT_EQ(w.canvasHeader()->Height(), 200);
}

TEST_F(HomeFixture, OpeningBuildsTheSixTourStepsFromTheDesignLayout) {
  windowMain* w = openMain();
  const fw::Ref<KestovaTour>& tour = w->tour();
  ASSERT_EQ(tour->LastIndex(), 5);
  EXPECT_EQ(tour->Window(), w);
  EXPECT_EQ(tour->BorderRadius, 12);
  // The areas of the first four steps. The last two are spans over button rows: the share buttons
  // run from 6 to 118 + 24 = 142, hence a width of 136, and the website buttons from 536 to 620 +
  // 24 = 644, hence 108.
  const std::vector<Box> rects{{0, 280, 650, 356}, {0, 200, 650, 80}, {6, 5, 136, 24}, {536, 5, 108, 24}};
  const QStringList titles{"Product Listing", "Search", "Social Media", "Website", "Compare Plans",
                           "When you're ready..."};
  for (int i = 0; i < 6; ++i) {
    const fw::Ref<KestovaTourItem> step = tour->ItemAt(i);
    EXPECT_EQ(step->Title, titles[i]);
    // Steps 4 and 5 point at a button instead of a rectangle and are checked after the loop.
    if (i < 4) {
      ASSERT_TRUE(step->TargetRect()) << i;
      EXPECT_EQ(boxOf(*step->TargetRect()), rects[size_t(i)]) << i;
    }
  }
  EXPECT_EQ(tour->ItemAt(4)->Target(), w->buttonSeePlans());
  EXPECT_EQ(tour->ItemAt(5)->Target(), w->buttonSubscribe());
  EXPECT_EQ(tour->ItemAt(0)->Message,
            "Check out all of our more than 90 products by clicking each card or view documentation by clicking "
            "the arrow icon!");
  EXPECT_EQ(tour->ItemAt(5)->Message, "Click here to subscribe to KestovaSuite!");
}

TEST(HomeTourText, TheProductCountIsRoundedDownToTens) {
  // The words on both sides of the number matter: a bare "0" would also be found in "90". 9 gives
  // "0" because rounding down to tens has no lower limit.
  for (auto [count, shown] : {std::pair{96, "90"}, std::pair{100, "100"}, std::pair{9, "0"}, std::pair{95, "90"}})
    EXPECT_TRUE(windowMain::ProductListingMessage(count).contains(QStringLiteral("than ") + shown + " products"))
        << count;
}

TEST_F(HomeFixture, TheTourBadgeStaysCentredOnTheHeader) {
  windowMain* w = openMain();
  w->Show();  // a hidden window is told of its new size only when shown
  // The badge is 100 wide, so its left edge is (width - 100) / 2 rounded down: 651 gives 275.5 and
  // thus 275, and 652 gives 276.
  for (auto [width, left] : {std::pair{650, 275}, std::pair{651, 275}, std::pair{652, 276}}) {
    w->Width(width);
    QApplication::processEvents();
    EXPECT_EQ(w->buttonTour()->Left(), left) << width;
  }
}

TEST_F(HomeFixture, APictureOfTheWholeWindowShowsEachRegion) {
  windowMain* w = openMain();
  QApplication::processEvents();  // the cards fit their heights after their first paint
  const fw::Ref<fw::Picture> shot = draw(*w);
  // The probes use window coordinates as pixel positions, which holds only while the picture is
  // exactly as large as the window.
  ASSERT_EQ(shot->Width(), 650);
  ASSERT_EQ(shot->Height(), 716);
  const fw::Ref<fw::RGBSurface> px = shot->RGBSurface();
  // One pixel to check. Flat areas use a tolerance of 0; only the wall's gradient is allowed a
  // small difference.
  struct Probe {
    const char* region;
    int x, y;
    fw::Color colour;
    int tolerance;
  };
  // Positions are written as sums where they depend on the layout. The wall starts at 280 and is
  // 356 high, so its middle is 280 + 178; the first card starts 10 points inside the wall.
  const Probe probes[] = {
      {"header: tour badge", 278, 3, fw::Color::RGB(0xC7, 0x33, 0x33), 0},
      {"search box: white box left of the field", 30, 222, fw::Color::RGB(0xFF, 0xFF, 0xFF), 0},
      {"search box: separator before the filter", 422, 240, fw::Color::RGB(0xCE, 0xD4, 0xDA), 0},
      {"wall: gradient at its top", 3, 281, fw::Color::RGB(0x3A, 0xD1, 0xFE), 2},
      {"wall: gradient half way down", 3, 280 + 178, fw::Color::RGB(50, 225, 238), 3},
      {"first card: white face", 10 + 20, 280 + 10 + 30, fw::Color::RGB(0xFF, 0xFF, 0xFF), 0},
      {"footer: plans badge", 316, 675, fw::Color::RGB(0x00, 0x6B, 0xBF), 0},
      {"footer: subscribe badge after opening", 470, 675, fw::Color::RGB(0x19, 0x87, 0x54), 0},
  };
  for (const Probe& p : probes) {
    const fw::Color got = px->Pixel(p.x, p.y);
    EXPECT_TRUE(near(got, p.colour, p.tolerance))
        << p.region << " at (" << p.x << ", " << p.y << "): " << show(got) << " instead of " << show(p.colour);
  }
  // The first card's product icon, blue, centred at its top.
  const HomeCard* first = w->visibleCards().front();
  ASSERT_TRUE(first->Icon());
  bool blue = false;
  // Searches a square of 32 by 32 pixels, x 94 to 125 and y 298 to 329, and stops at the first
  // blue pixel. One hit is enough, so the test does not depend on the exact shape of the icon.
  for (int x = 10 + 84; x < 10 + 116 && !blue; ++x)
    for (int y = 290 + 8; y < 290 + 40 && !blue; ++y) blue = near(px->Pixel(x, y), fw::Color::RGB(0x00, 0x7C, 0xFB), 8);
  EXPECT_TRUE(blue) << "the first card's icon";
}

TEST_F(HomeFixture, TheTourBadgeGrowsUnderThePointerAndALeaveWhileItGrowsOnlySetsTheCursor) {
  kestova::test::FakeClockScope clock;
  windowMain* w = openMain();
  KestovaBadge* badge = w->buttonTour();
  badge->MouseEnter();
  EXPECT_EQ(badge->MouseCursor(), fw::System::Cursors::FingerPointer());
  // Far enough into the animation for it to be running, but not finished, when the pointer leaves.
  clock.Advance(40);
  badge->MouseExit();  // the grow still plays: ignored apart from the cursor
  EXPECT_EQ(badge->MouseCursor(), fw::System::Cursors::StandardPointer());
  for (int i = 0; i < 30; ++i) clock.Advance(10);
  // The early leave did not turn the growth back. The badge is 20 wider and starts 10 further
  // left, so its centre stays at 265 + 60 = 275 + 50 = 325, and its top stays at 0.
  EXPECT_EQ(boxOf(badge), (Box{265, 0, 120, 30}));
  // With the growth finished, the same call now shrinks the badge to its design box.
  badge->MouseExit();
  for (int i = 0; i < 30; ++i) clock.Advance(10);
  EXPECT_EQ(boxOf(badge), (Box{275, 0, 100, 24}));
}

TEST_F(HomeFixture, TheTourBadgeStartsTheTourAtItsFirstStep) {
  kestova::test::FakeClockScope clock;
  windowMain* w = openMain();
  w->Show();
  w->buttonTour()->Pressed();
  EXPECT_TRUE(w->tour()->Active());
  EXPECT_EQ(w->tour()->CurrentStep(), 0);
  w->tour()->Stop();
  // Moves the fake clock on by 500 ms before the tour is expected to be inactive, so the test does
  // not demand that Stop ends it at once.
  for (int i = 0; i < 50; ++i) clock.Advance(10);
  EXPECT_FALSE(w->tour()->Active());
}
