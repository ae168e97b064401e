// The link: its pointer states gesture by gesture, drags leaving it, its
// colours per state, where the text and the icon go, the pulse on the fake
// clock, and renders at scale factors 1 and 2.

#include "controls/link/KestovaLink.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Drops.h"
#include "tests/support/Input.h"

#include <QCoreApplication>
#include <QMimeData>

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The link tests derive nearly all their expected colours from this one base with
// KestovaColors::Lighten and Darken, so they fix how far each state moves away from it. The
// fixture gives the base to a fresh link and hangs logging handlers on it. A test then plays
// pointer or drag gestures and compares the log, the colour and the cursor.
const fw::Color kBase = fw::Color::RGB(40, 90, 200);

class LinkTest : public kestova::test::ControlTest {
 protected:
  // The base fixture is set up before the link is added. The size of 120 by 30 is relied on
  // further down: the layout test computes with W = 120, and the render test expects the text
  // around (60, 15).
  void SetUp() override {
    ControlTest::SetUp();
    link = Add<KestovaLink>(10, 10, 120, 30);
    link->TextColor(fw::New<fw::ColorGroup>(kBase));
    // The three handlers write into one shared log, so a comparison checks the order of the events
    // and that none came twice, not only that they came.
    link->Pressed = [this] { log.push_back("pressed"); };
    link->MouseEnter = [this] { log.push_back("enter"); };
    link->MouseExit = [this] { log.push_back("exit"); };
  }
  using Log = std::vector<std::string>;
  // Borrowed: the fixture keeps the pointer that Add returned and never deletes it.
  KestovaLink* link = nullptr;
  Log log;
};

// The log is read only after the release, so this fixes that one gesture gives exactly one
// "pressed", not which half of it raises the event. The pointer is still over the link at the end,
// hence the hover colour and not the base.
TEST_F(LinkTest, PressAndReleaseOver) {
  testinput::Enter(link);
  EXPECT_EQ(link->MouseCursor().Shape(), Qt::PointingHandCursor);
  testinput::Press(link, {5, 5});
  EXPECT_EQ(link->CurrentColor(), KestovaColors::Darken(kBase, 10));
  testinput::Release(link, {5, 5});
  EXPECT_EQ(link->CurrentColor(), KestovaColors::Lighten(kBase, 20));
  EXPECT_EQ(log, (Log{"enter", "pressed"}));
}

TEST_F(LinkTest, PressThenLeaveKeepsThePressedColourUntilANewClick) {
  testinput::Enter(link);
  testinput::Press(link, {5, 5});
  testinput::Leave(link);
  // x = 200 is beyond the link's width of 120, so this release ends the press outside and must not
  // count as a click.
  testinput::Release(link, {200, 5});
  EXPECT_EQ(log, (Log{"enter", "exit"}));
  // Neither the leave nor the release outside resets the look. The colour is still the pressed
  // one, and only the complete click below brings the link back to its hover colour.
  EXPECT_EQ(link->CurrentColor(), KestovaColors::Darken(kBase, 10));
  testinput::Enter(link);
  testinput::Click(link, {5, 5});
  EXPECT_EQ(log, (Log{"enter", "exit", "enter", "pressed"}));
  EXPECT_EQ(link->CurrentColor(), KestovaColors::Lighten(kBase, 20));
}

TEST_F(LinkTest, DoubleClickGivesTwoPressed) {
  testinput::Enter(link);
  testinput::Click(link, {5, 5});
  // Qt reports the second press of a quick pair as a double-click event with a release of its own.
  // A link that listened to plain presses alone would lose the second "pressed".
  testinput::DoubleClick(link, {5, 5});
  testinput::Release(link, {5, 5});
  EXPECT_EQ(log, (Log{"enter", "pressed", "pressed"}));
}

TEST_F(LinkTest, DisabledTakesNothingAndPressStillRaises) {
  // Disabled before the pointer comes, so the empty log covers the entry and the exit as well as
  // the click.
  link->Enabled(false);
  testinput::Enter(link);
  testinput::Click(link, {5, 5});
  testinput::Leave(link);
  EXPECT_TRUE(log.empty());
  EXPECT_NE(link->MouseCursor().Shape(), Qt::PointingHandCursor);
  EXPECT_EQ(link->CurrentColor(), KestovaColors::Darken(kBase, 50));
  // Press called from code does not look at the enabled state: the link is still disabled here and
  // the event is raised all the same.
  link->Press();
  EXPECT_EQ(log, (Log{"pressed"}));
}

TEST_F(LinkTest, EnabledWhileThePointerIsOverNeedsANewEntry) {
  link->Enabled(false);
  testinput::Enter(link);
  // Enabling does not make up for the entry that was ignored. The click below gives no "pressed",
  // and the first Leave gives no "exit" either, as the final log shows.
  link->Enabled(true);
  testinput::Click(link, {5, 5});
  EXPECT_TRUE(log.empty());
  testinput::Leave(link);
  testinput::Enter(link);
  testinput::Click(link, {5, 5});
  EXPECT_EQ(log, (Log{"enter", "pressed"}));
}

// ---- A drag leaving the link -----------------------------------------------------------

struct DragExitCase {
  // Becomes the suffix of the test's name, so it has to be unique in the table and made of
  // letters, digits or underscores, as GoogleTest demands.
  const char* name;
  bool enabled;
  bool hoveredFirst;  // the pointer was over the link before the drag came
  // How the drag, over the link at (5, 5), goes away.
  std::function<void(QWidget* link, const QMimeData& data)> away;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DragExitCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const DragExitCase& c, std::ostream* os) { *os << c.name; }

class LinkDragExit : public LinkTest, public ::testing::WithParamInterface<DragExitCase> {};

TEST_P(LinkDragExit, RaisesMouseExitAndDropsTheHoverLook) {
  const DragExitCase& c = GetParam();
  Open();
  if (c.hoveredFirst) testinput::Enter(link);
  // Set after the optional entry because a disabled link ignores the pointer coming in. The
  // Disabled case thus starts from a link that was hovered when it was switched off.
  link->Enabled(c.enabled);
  QMimeData data;
  data.setText(QStringLiteral("dragged"));
  EXPECT_FALSE(testdrop::Enter(link, data, {5, 5})) << "the link takes no drop";
  EXPECT_FALSE(testdrop::Move(link, data, {40, 12}));
  // What is logged up to here may differ between the cases. Comparing against this snapshot checks
  // only what the drag's going away adds, which must be exactly one "exit".
  const Log before = log;
  c.away(link, data);
  Log expected = before;
  expected.push_back("exit");
  EXPECT_EQ(log, expected);
  EXPECT_EQ(link->MouseCursor().Shape(), Qt::ArrowCursor);
  // For the disabled case this is the plain base darkened by 50, not the lightened hover colour
  // darkened, which proves that the hover is gone and not just hidden.
  EXPECT_EQ(link->CurrentColor(), c.enabled ? kBase : KestovaColors::Darken(kBase, 50));
  // Gone is gone: nothing more until a drag comes over the link again.
  testdrop::Move(link, data, {300, 200});
  testdrop::Leave(link);
  EXPECT_EQ(log, expected);
}

// The link is 120 by 30, so a move to (200, 100) is off it. Three cases share that move and differ
// only in whether the pointer was there first and whether the link is enabled.
INSTANTIATE_TEST_SUITE_P(
    Ways, LinkDragExit,
    ::testing::Values(
        DragExitCase{"OffTheLink", true, true,
                     [](QWidget* l, const QMimeData& d) { testdrop::Move(l, d, {200, 100}); }},
        DragExitCase{"OutOfTheWindow", true, true, [](QWidget* l, const QMimeData&) { testdrop::Leave(l); }},
        DragExitCase{"DroppedOnIt", true, false,
                     [](QWidget* l, const QMimeData& d) { testdrop::Drop(l, d, {5, 5}); }},
        DragExitCase{"NotHoveredFirst", true, false,
                     [](QWidget* l, const QMimeData& d) { testdrop::Move(l, d, {200, 100}); }},
        DragExitCase{"Disabled", false, true,
                     [](QWidget* l, const QMimeData& d) { testdrop::Move(l, d, {200, 100}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, ADropOverTheLinkStillReachesTheCanvasBelow) {
  auto* canvas = Add<fw::DesktopCanvas>(200, 200, 300, 100);
  canvas->AcceptTextDrop();
  QStringList dropped;
  canvas->DropObject = [&](fw::DragItem& item, fw::DragItem::Types) { dropped << item.Text(); };
  auto* onCanvas = new KestovaLink;
  // Measured like the canvas, the link spans 210 to 310 across and 210 to 240 down, inside the
  // canvas at 200 to 500 and 200 to 300. Moved off it, the drop would have no canvas below to
  // reach.
  onCanvas->Left(210);
  onCanvas->Top(210);
  onCanvas->Width(100);
  onCanvas->Height(30);
  canvas->AddControl(onCanvas);
  Log exits;
  onCanvas->MouseExit = [&] { exits.push_back("exit"); };
  Open();
  QMimeData data;
  data.setText(QStringLiteral("dragged"));
  // The drop is aimed at the link, which takes none itself, so a true result means that the canvas
  // took it.
  EXPECT_TRUE(testdrop::Drop(onCanvas, data, {5, 5}));
  EXPECT_EQ(dropped, QStringList{"dragged"});
  EXPECT_EQ(exits, Log{"exit"}) << "the drag ended over the link";
}

TEST_F(LinkTest, ColoursPerState) {
  EXPECT_EQ(link->CurrentColor(), kBase);
  testinput::Enter(link);
  EXPECT_EQ(link->CurrentColor(), KestovaColors::Lighten(kBase, 20));
  testinput::Press(link, {5, 5});
  EXPECT_EQ(link->CurrentColor(), KestovaColors::Darken(kBase, 10));
  // Disabled, the press is let go (outside any handler, on the next turn
  // of the loop): the hovered colour, darkened.
  link->Enabled(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(link->CurrentColor(), KestovaColors::Darken(KestovaColors::Lighten(kBase, 20), 50));
  // Without a colour group of its own the link falls back to the system accent. The release and
  // the leave come before the check so that no hover or press shade is mixed in.
  link->TextColor(nullptr);
  link->Enabled(true);
  testinput::Release(link, {5, 5});
  testinput::Leave(link);
  EXPECT_EQ(link->CurrentColor(), KestovaColors::SystemAware::Accent());
}

TEST_F(LinkTest, TextPlacePerAlignment) {
  const double W = 120, P = 5;
  const double textW = link->layout().textW;
  ASSERT_GT(textW, 10);
  using A = KestovaLink::TextAlignments;
  // With a text 50 wide, Default and Center give (120 - 50) / 2 = 35, Left gives 5 and Right gives
  // 120 - 50 - 5 = 65.
  const std::pair<A, double> cases[] = {{A::Default, (W - textW) / 2}, {A::Left, P},
                                        {A::Center, (W - textW) / 2}, {A::Right, W - textW - P}};
  for (const auto& [a, x] : cases) {
    link->Alignment(a);
    EXPECT_DOUBLE_EQ(link->layout().x, x) << int(a);
  }
  // The alignment is still Right from the last turn of the loop, yet with an icon the text follows
  // the icon: 5 + 16 + 5 = 26. The 32-pixel picture takes a place 16 wide, so on the right it
  // starts at 120 - 5 - 16 = 99.
  link->Icon(fw::New<fw::Picture>(32, 32));
  EXPECT_EQ(link->layout().icon.Left, 5);
  EXPECT_EQ(link->layout().x, 26);
  link->IconPosition(KestovaLink::IconPositions::Right);
  EXPECT_EQ(link->layout().icon.Left, W - P - 16);
}

TEST_F(LinkTest, PulseRisesThenFalls) {
  link->IsPulsing(true);
  const auto animator = link->Animator();
  link->IsPulsing(true);
  EXPECT_EQ(link->Animator(), animator);  // one animator for the control's life
  std::vector<int> amounts;
  // 150 steps of 10 ms on the fake clock, long enough to hold one whole rise and fall.
  for (int t = 0; t < 1500; t += 10) {
    Advance(10);
    amounts.push_back(link->PulseAmount());
  }
  // max_element gives the first of several equal maxima, so a peak held over some samples is dated
  // from its start.
  const auto peak = std::max_element(amounts.begin(), amounts.end());
  EXPECT_EQ(*peak, 10);
  // Sample i is taken after its step, at (i + 1) * 10 ms: index 74 stands for 750 ms. The
  // tolerance below accepts 690 to 810.
  const int peakAt = int(peak - amounts.begin()) * 10 + 10;
  EXPECT_NEAR(peakAt, 750, 60);
  EXPECT_TRUE(std::is_sorted(amounts.begin(), peak));                            // rising
  // Read from the back up to and including the peak, a falling pulse is ascending, so is_sorted
  // serves for both halves.
  EXPECT_TRUE(std::is_sorted(amounts.rbegin(), std::make_reverse_iterator(peak)));  // falling
  EXPECT_LE(amounts.back(), 1);
  link->IsPulsing(false);
  // No Advance in between: switching the pulse off clears the amount at once and does not let it
  // fade.
  EXPECT_EQ(link->PulseAmount(), 0);
}

TEST_F(LinkTest, NeverPulsedMakesNoAnimator) {
  // Switching off what was never on must not create the animator as a side effect.
  link->IsPulsing(false);
  EXPECT_EQ(link->Animator(), nullptr);
  EXPECT_EQ(link->PulseAmount(), 0);
}

class LinkRender : public LinkTest, public ::testing::WithParamInterface<double> {};

// The smallest rectangle around all pixels that differ from the corner pixel, which is taken as
// the ground, so nothing may be drawn at (0, 0). Faint antialiased pixels count too. An image of
// one colour gives an empty rectangle.
QRect InkBox(const QImage& image) {
  const QColor ground = image.pixelColor(0, 0);
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != ground) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_P(LinkRender, CentredTextAndAGlowOnlyWhenEnabled) {
  const double s = GetParam();
  const QImage plain = Render(link, s);
  ASSERT_EQ(plain.width(), int(120 * s));
  const QRect box = InkBox(plain);
  ASSERT_FALSE(box.isEmpty());
  // The allowance grows with the scale: 60 give or take 3 pixels at scale 1, 120 give or take 6 at
  // scale 2.
  EXPECT_NEAR(box.center().x(), 60 * s, 3 * s);
  EXPECT_NEAR(box.center().y(), 15 * s, 4 * s);
  link->IsPulsing(true);
  // 700 ms is shortly before the peak near 750, so the amount is high enough for the glow to show.
  // The assertion below stops the test if it is not.
  Advance(700);
  ASSERT_GT(link->PulseAmount(), 5);
  EXPECT_GT(InkBox(Render(link, s)).width(), box.width());  // the glow spreads
  link->Enabled(false);
  const QImage disabledPulse = Render(link, s);
  link->IsPulsing(false);
  EXPECT_EQ(Render(link, s), disabledPulse);  // no glow while disabled
  // A hover colour and another type must leave the disabled picture unchanged pixel for pixel, so
  // the earlier image still serves as the expectation.
  link->TextColorHover(fw::New<fw::ColorGroup>(fw::Color::RGB(1, 2, 3)));
  link->Type(KestovaLink::Types::Standard);
  EXPECT_EQ(Render(link, s), disabledPulse);
}

INSTANTIATE_TEST_SUITE_P(Scales, LinkRender, ::testing::Values(1.0, 2.0));

}  // namespace
