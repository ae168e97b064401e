// The command bar: its item list, iteration, stacking with spacers and the
// overflow strip (at scale factors 1 and 2), the button faces, the modes,
// hover events and tooltips, and its three menus, driven through the
// pop-up seam and the tooltip recorder so no menu loop runs.

#include "controls/commandbar/KestovaCommandBar.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bar = KestovaCommandBar;
using Button = KestovaCommandBarButton;
using Spacer = KestovaCommandBarSpacer;
using MenuRef = fw::Ref<fw::DesktopMenuItem>;

// A 50 x 50 icon: clear, with a black square in the middle.
fw::Ref<fw::Picture> icon() {
  auto pic = fw::New<fw::Picture>(50, 50);
  pic->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
  // The square covers columns and rows 20 to 29, so pixel (25, 25) of a 50-point face at scale 1
  // is ink. The hover test reads its tint there, and the render tests sample near the left edge to
  // stay clear of it.
  pic->Graphics().FillRectangle(20, 20, 10, 10);
  return pic;
}

// The tooltip doubles as the button's identity: name() writes it into the log, and the overflow
// menu uses it as its row text. Tests that need to tell buttons apart must therefore give each its
// own tip.
fw::Ref<Button> button(const QString& tip = {}, MenuRef menu = nullptr) {
  return fw::New<Button>(icon(), tip, std::move(menu));
}

// Rows keep the order of the list, so a test picks one by its position with MenuAt. The tag goes
// in as text and is read back with StringValue.
MenuRef menuOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (auto [text, tag] : rows) menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString(text), fw::Variant(tag)));
  return menu;
}

// Puts the message of an unhandled exception into the list it was given. It holds that list by
// reference, so the list, a member the fixture inherits, has to outlive the application object.
class TestApp : public fw::DesktopApplication {
 public:
  explicit TestApp(testsupport::CaughtExceptions& caught) : caught_(caught) {}

 protected:
  bool onUnhandledException(const fw::RuntimeException& e) override {
    caught_.messages.push_back(e.Message());
    return true;
  }

 private:
  testsupport::CaughtExceptions& caught_;
};

// Each test drives one bar and then compares the log, to which the handlers append one line per
// event. The exact order and number of lines is part of what is checked, so an additional event
// makes a test fail just as a missing one does.
class CommandBarTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    app = std::make_unique<TestApp>(caught_);
    // This recorder and the pop-up hook below are static and capture the fixture. They stay
    // installed until TearDown replaces them with empty functions.
    fw::DesktopApplication::SetTooltipRecorder([this](const fw::DesktopApplication::TooltipCall& c) { tips.push_back(c); });
    // Stands in for the menu loop: it notes the menu and returns at once with the row picked by
    // choose. While choose is empty it returns null, which counts as a menu dismissed without a
    // choice. choose is looked up at each pop-up, so a test can dismiss the first menu and set a
    // choice for the second.
    fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& menu, int, int) -> MenuRef {
      popped.push_back(&menu);
      return choose ? choose(menu) : nullptr;
    });
    // At 50 x 400 a button is a 50-point square and the overflow strip takes the last 6 points,
    // which is where the coordinates in the tests come from. The bar is not opened here, so that a
    // test can set values first and call Open() itself.
    bar = Add<Bar>(10, 10, 50, 400);
    bar->ButtonPressed = [this](const Bar::ButtonRef& b) { log.push_back("pressed " + name(b)); };
    bar->SelectionChanged = [this] { log.push_back("selection"); };
    bar->ButtonMouseEnter = [this](const Bar::ButtonRef& b) { log.push_back("enter " + name(b)); };
    bar->ButtonMouseExit = [this](const Bar::ButtonRef& b) { log.push_back("exit " + name(b)); };
    bar->ButtonVisibilityChanged = [this](const Bar::ButtonRef& b) { log.push_back("visibility " + name(b)); };
    bar->MenuPressed = [this](const MenuRef& row) { log.push_back("menu " + row->Text().toStdString()); };
    // Writes the row's tag as well as its text, so that a row passed on with a changed tag shows
    // up in the log.
    bar->ButtonMenuPressed = [this](const Bar::ButtonRef& b, const MenuRef& row) {
      log.push_back("button menu " + name(b) + " " + row->Text().toStdString() + " tag " +
                    row->Tag().StringValue().toStdString());
    };
  }
  // The hooks go first because their lambdas point into this fixture. The application object,
  // created after the base's SetUp, is released after the base's TearDown.
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook({});
    fw::DesktopApplication::SetTooltipRecorder({});
    ControlTest::TearDown();
    app.reset();
  }
  static std::string name(const Bar::ButtonRef& b) { return b ? b->Tooltip.toStdString() : "nil"; }
  // n buttons named b0, b1 ...
  std::vector<fw::Ref<Button>> addButtons(int n) {
    std::vector<fw::Ref<Button>> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(button(QString("b%1").arg(i)));
      bar->Add(out.back());
    }
    return out;
  }
  // The move has to come first: a release acts on the button hovered at the last move, not on the
  // position of the press. It also means that a click can put an "enter" line into the log before
  // its own event.
  void click(double x, double y) {
    testinput::Hover(bar, {x, y});
    testinput::Click(bar, {x, y});
  }

  std::unique_ptr<TestApp> app;
  Bar* bar = nullptr;
  std::vector<std::string> log;
  std::vector<fw::DesktopApplication::TooltipCall> tips;
  std::vector<fw::DesktopMenuItem*> popped;
  std::function<MenuRef(fw::DesktopMenuItem&)> choose;
};

// ---- Items and iteration -------------------------------------------------------------

TEST_F(CommandBarTest, AddAtRemoveIndex) {
  auto items = addButtons(3);
  // Null items are ignored, so the count below stays at 3.
  bar->Add(nullptr);
  bar->AddAt(0, nullptr);
  EXPECT_EQ(bar->Count(), 3);
  auto first = button("first"), beforeLast = button("beforeLast"), last = button("last");
  // A negative index is taken as 0 and one past the end appends. The order becomes first, b0, b1,
  // beforeLast, b2, last, which gives the indices checked below.
  bar->AddAt(-5, first);
  bar->AddAt(3, beforeLast);  // before the last of 4
  bar->AddAt(50, last);
  EXPECT_EQ(bar->Index(first), 0);
  EXPECT_EQ(bar->Index(beforeLast), 3);
  EXPECT_EQ(bar->Index(items[2]), 4);
  EXPECT_EQ(bar->Index(last), 5);
  // A button that was not added has no index, even though an equal-looking one could be in the
  // bar: items are found by identity, not by tooltip or icon.
  EXPECT_EQ(bar->Index(button()), -1);
  EXPECT_EQ(bar->Index(nullptr), -1);
  EXPECT_FALSE(bar->Item(-1));
  EXPECT_FALSE(bar->Item(6));
  // With six items the valid indices are 0 to 5. Removing at -1 or 6 does nothing, unlike AddAt,
  // which moves such an index into range.
  bar->Remove(-1);
  bar->Remove(6);
  EXPECT_EQ(bar->Count(), 6);
  bar->Remove(0);
  EXPECT_EQ(bar->Item(0), items[0]);
  EXPECT_FALSE(first->parent_);  // left the bar
  bar->Add(items[0]);            // twice: found at its first place
  EXPECT_EQ(bar->Index(items[0]), 0);
}

TEST_F(CommandBarTest, WalkAndResumedWalk) {
  auto items = addButtons(4);
  std::vector<Bar::ItemRef> seen;
  // The bar itself remembers how far a walk has come, so this loop has to run to its end for the
  // next one to start at the first item.
  for (const Bar::ItemRef& item : *bar) seen.push_back(item);
  EXPECT_EQ(seen, (std::vector<Bar::ItemRef>(items.begin(), items.end())));
  // Again from the start; then a walk left after the second item resumes
  // after it.
  seen.clear();
  for (const Bar::ItemRef& item : *bar) {
    seen.push_back(item);
    if (seen.size() == 2) break;
  }
  for (const Bar::ItemRef& item : *bar) seen.push_back(item);
  // The broken-off loop saw items 0 and 1 and the last loop continued with 2 and 3, so four
  // entries are expected. A loop that started over would have left six.
  EXPECT_EQ(seen, (std::vector<Bar::ItemRef>{items[0], items[1], items[2], items[3]}));
}

TEST_F(CommandBarTest, SelectedItemsAndDeselectAll) {
  auto items = addButtons(3);
  bar->Add(fw::New<Spacer>());
  items[0]->Value(true);
  items[2]->Value(true);
  items[2]->Visible(false);
  // A hidden button still counts as selected, and the spacer is passed over.
  EXPECT_EQ(bar->SelectedItems(), (std::vector<Bar::ButtonRef>{items[0], items[2]}));
  bar->DeselectAll();
  EXPECT_TRUE(bar->SelectedItems().empty());
  // Setting Value or Visible from code raises no event, and neither does DeselectAll. The log
  // therefore stays empty although three properties were set and two selections cleared.
  EXPECT_TRUE(log.empty());
}

// An item outlives its bar: its link clears and its setters still work.
TEST_F(CommandBarTest, ItemsReferToTheirBarWeakly) {
  auto b = button("b");
  bar->Add(b);
  EXPECT_EQ(b->parent_.data(), bar);
  // The fixture's own pointer dangles from here on, so nothing below may go through bar. The
  // test's reference b keeps the button alive, and its setters have to cope with having no bar to
  // notify.
  delete bar;
  EXPECT_FALSE(b->parent_);
  b->Value(true);
  b->Visible(false);
  EXPECT_FALSE(b->bounds());
}

TEST_F(CommandBarTest, NewItems) {
  auto b = button("b");
  EXPECT_TRUE(b->Visible());
  EXPECT_FALSE(b->Value());
  EXPECT_TRUE(b->IconShift());
  EXPECT_FALSE(b->UseCustomColors());
  EXPECT_EQ(b->TickColor(), fw::Color::RGB(0, 0, 0));
  // An item has bounds only once a bar has laid it out, so a new one has none and callers must
  // test the result before using it.
  EXPECT_FALSE(b->bounds());
  EXPECT_FALSE(b->parent_);
  Spacer flexible;
  EXPECT_EQ(flexible.Type(), Spacer::Types::Flexible);
  EXPECT_EQ(flexible.Size(), 0);
  Spacer fixed(12, Spacer::Types::Fixed);
  EXPECT_EQ(fixed.Size(), 12);
  EXPECT_EQ(fixed.Type(), Spacer::Types::Fixed);
}

// ---- Stacking and overflow ------------------------------------------------------------

TEST_F(CommandBarTest, EightButtonsUnderAMenu) {
  Open();
  bar->Menu(menuOf({{"One", "1"}}));
  addButtons(8);
  EXPECT_EQ(bar->MenuBounds(), fw::Rect(0, 0, 50, 50));
  // The menu button takes 0 to 50, so b5 ends at 350. b6 would end at 400, beyond 394 where the
  // strip begins, and goes to the overflow menu together with b7.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bar->ItemBounds(i), fw::Rect(0, 50 + 50 * i, 50, 50)) << i;
  EXPECT_FALSE(bar->ItemBounds(6));
  EXPECT_FALSE(bar->ItemBounds(7));
  EXPECT_EQ(bar->OverflowBounds(), fw::Rect(0, 394, 50, 6));
  const MenuRef overflow = bar->OverflowMenu();
  ASSERT_EQ(overflow->Count(), 2);
  EXPECT_EQ(overflow->MenuAt(0)->Text(), "b6");
  // The row carries the button object itself as its tag, so a chosen row leads back to its button
  // without a search by text.
  EXPECT_EQ(overflow->MenuAt(0)->Tag().As<Button>(), bar->Item(6));
}

TEST_F(CommandBarTest, WithoutAMenuSevenFit) {
  Open();
  addButtons(8);
  EXPECT_FALSE(bar->MenuBounds());
  // b6 ends at 350. Eight buttons would fill the 400 points exactly, but the strip's 6 points are
  // held back, so b7 overflows.
  EXPECT_EQ(bar->ItemBounds(6), fw::Rect(0, 300, 50, 50));
  EXPECT_FALSE(bar->ItemBounds(7));
  EXPECT_EQ(bar->OverflowMenu()->Count(), 1);
}

// 400 - 50 (menu) - 150 (three buttons) - 6 (strip) = 194: the flexible
// spacer takes one point less.
TEST_F(CommandBarTest, FlexibleSpacerTakesTheRest) {
  Open();
  bar->Menu(menuOf({{"One", "1"}}));
  addButtons(2);
  bar->Add(fw::New<Spacer>());
  bar->Add(button("last"));
  EXPECT_EQ(bar->ItemBounds(0), fw::Rect(0, 50, 50, 50));
  EXPECT_EQ(bar->ItemBounds(1), fw::Rect(0, 100, 50, 50));
  // With 193 points the spacer ends at 343 and the last button at 393, still above 394, so nothing
  // overflows and no strip is shown.
  EXPECT_EQ(bar->ItemBounds(2), fw::Rect(0, 150, 50, 193));
  EXPECT_EQ(bar->ItemBounds(3), fw::Rect(0, 343, 50, 50));
  EXPECT_FALSE(bar->OverflowBounds());
}

// With no room left a flexible spacer is 0 long, never negative.
TEST_F(CommandBarTest, FlexibleSpacerNeverNegative) {
  Open();
  addButtons(8);
  bar->AddAt(3, fw::New<Spacer>());
  // Eight buttons and the strip need 406 of 400 points, which leaves -6 for the spacer. It is
  // given 0, so the button after it starts at the same 150.
  EXPECT_EQ(bar->ItemBounds(3), fw::Rect(0, 150, 50, 0));
  EXPECT_EQ(bar->ItemBounds(4), fw::Rect(0, 150, 50, 50));
}

TEST_F(CommandBarTest, HiddenItemsTakeNoRoomAndNoRow) {
  Open();
  auto items = addButtons(10);
  items[1]->Visible(false);
  items[9]->Visible(false);
  EXPECT_FALSE(bar->ItemBounds(1));
  EXPECT_EQ(bar->ItemBounds(2), fw::Rect(0, 50, 50, 50));
  // Without b1 and b9 eight buttons are left to stack, and b8 is the eighth: it would end at 400,
  // past 394. b9 would lie further down still, but being hidden it gets no row.
  ASSERT_EQ(bar->OverflowMenu()->Count(), 1);  // b8 only
  EXPECT_EQ(bar->OverflowMenu()->MenuAt(0)->Text(), "b8");
}

class CommandBarScaleTest : public CommandBarTest, public ::testing::WithParamInterface<double> {};

TEST_P(CommandBarScaleTest, SpacerLengthsAndStripByScale) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  Open();
  bar->Add(fw::New<Spacer>(5, Spacer::Types::Percentage));
  bar->Add(fw::New<Spacer>(10, Spacer::Types::Fixed));
  addButtons(8);
  // 5 percent of 400 is 20, which is then multiplied by the scale factor: 40 at factor 2. The
  // bar's own height stays 400 in these coordinates, so the 12-point strip then starts at 388.
  EXPECT_EQ(bar->ItemBounds(0)->Height, 20 * s);
  EXPECT_EQ(bar->ItemBounds(1)->Height, 10 * s);
  EXPECT_EQ(bar->OverflowBounds()->Height, 6 * s);
  EXPECT_EQ(bar->OverflowBounds()->Top, 400 - 6 * s);
}

// The picture at scale s: faces in their squares, the strip at the foot,
// the outline in the border colour.
TEST_P(CommandBarScaleTest, Render) {
  const double s = GetParam();
  Open();
  auto items = addButtons(8);
  items[1]->UseCustomColors(true);
  items[1]->Value(true);
  items[1]->IndicatorColor(fw::Color::RGB(255, 0, 0));
  bar->UseCustomColors(true);
  bar->BackgroundColor(fw::Color::RGB(255, 255, 255));
  bar->BorderColor(fw::Color::RGB(0, 0, 255));
  bar->OverflowBackgroundColor(fw::Color::RGB(0, 200, 0));
  const QImage image = Render(bar, s);
  ASSERT_EQ(image.height(), int(400 * s));
  // Positions are given in points and scaled here. x = 1.5 falls inside the 3-point indicator
  // strip but clear of the outline in column 0: pixel 1 at scale 1 and pixel 3 at scale 2.
  const auto at = [&](double x, double y) { return image.pixelColor(int(x * s), int(y * s)); };
  EXPECT_EQ(at(1.5, 75), QColor(255, 0, 0));        // button 1's strip
  EXPECT_EQ(at(4, 75), QColor(255, 255, 255));      // beside it, the bar
  EXPECT_EQ(at(1.5, 25), QColor(255, 255, 255));    // button 0: no strip
  EXPECT_EQ(at(3, 396), QColor(0, 200, 0));         // the strip
  EXPECT_EQ(at(3, 385), QColor(255, 255, 255));     // above the strip
  EXPECT_EQ(image.pixelColor(0, 200 * s), QColor(0, 0, 255));  // outline
  EXPECT_EQ(image.pixelColor(image.width() - 1, 200 * s), QColor(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Scales, CommandBarScaleTest, ::testing::Values(1.0, 2.0));

// Spacer sizes at their limits: NaN has no length, an endless spacer sends
// every later button to the overflow menu; the bar paints either way.
struct SpacerLimitCase {
  double size;
  Spacer::Types type;
  int overflowed;  // of the three buttons after the spacer
};
class SpacerLimits : public CommandBarTest,
                     public ::testing::WithParamInterface<std::tuple<double, SpacerLimitCase>> {};

// The spacer is item 0, so ItemBounds(1) is the first button. It sits at the very top when the
// spacer's size is NaN or minus infinity, as both give a length of 0.
TEST_P(SpacerLimits, LayOutAndPaint) {
  const auto& [s, c] = GetParam();
  kestova::test::ScaleScope at(s);
  Open();
  bar->Add(fw::New<Spacer>(c.size, c.type));
  addButtons(3);
  if (c.overflowed == 0) {
    EXPECT_EQ(bar->ItemBounds(1), fw::Rect(0, 0, 50, 50));
    EXPECT_FALSE(bar->OverflowBounds());
  } else {
    EXPECT_EQ(bar->OverflowMenu()->Count(), 3);
  }
  bar->UseCustomColors(true);
  bar->BackgroundColor(fw::Color::RGB(255, 255, 255));
  bar->OverflowBackgroundColor(fw::Color::RGB(0, 200, 0));
  const QImage image = Render(bar, s);
  EXPECT_EQ(image.pixelColor(int(3 * s), int(396 * s)),
            c.overflowed ? QColor(0, 200, 0) : QColor(255, 255, 255));
}
// Two scale factors times six limits make twelve tests. 1e300 is finite and stays so when doubled,
// so testing a size for infinity alone would not catch it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpacerLimits,
    ::testing::Combine(::testing::Values(1.0, 2.0),
                       ::testing::Values(SpacerLimitCase{NAN, Spacer::Types::Fixed, 0},
                                         SpacerLimitCase{NAN, Spacer::Types::Percentage, 0},
                                         SpacerLimitCase{-HUGE_VAL, Spacer::Types::Percentage, 0},
                                         SpacerLimitCase{HUGE_VAL, Spacer::Types::Fixed, 3},
                                         SpacerLimitCase{1e300, Spacer::Types::Fixed, 3},
                                         SpacerLimitCase{HUGE_VAL, Spacer::Types::Percentage, 3})));

// A bar wider than a picture opens, and its overflow strip is drawn where
// it shows.
class CommandBarWiderThanAPicture : public CommandBarTest, public ::testing::WithParamInterface<double> {};

TEST_P(CommandBarWiderThanAPicture, OpensAndDrawsTheStripInView) {
  const double s = GetParam();
  // The width is set before Open() so that opening itself has to cope with it.
  bar->Width(40000);
  Open();
  // The endless spacer pushes the three buttons into the overflow menu, which makes the strip
  // appear without filling the bar with buttons.
  bar->Add(fw::New<Spacer>(HUGE_VAL, Spacer::Types::Fixed));
  addButtons(3);
  bar->UseCustomColors(true);
  bar->BackgroundColor(fw::Color::RGB(255, 255, 255));
  bar->OverflowBackgroundColor(fw::Color::RGB(0, 200, 0));
  kestova::test::EffectiveScale exact(s);
  const QImage image = window_->grab().toImage();
  // The whole window is grabbed here, not the bar, so the bar's position (10, 10) is added before
  // scaling. Point (3, 396) of the bar is pixel (26, 812) at scale 2.
  const auto at = [&](double x, double y) { return image.pixelColor(int((10 + x) * s), int((10 + y) * s)); };
  for (double x : {3.0, 700.0}) {
    EXPECT_EQ(at(x, 396), QColor(0, 200, 0)) << x;      // the strip
    EXPECT_EQ(at(x, 385), QColor(255, 255, 255)) << x;  // above it
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, CommandBarWiderThanAPicture, ::testing::Values(1.0, 2.0));

TEST_F(CommandBarTest, SharedEdgeHitsTheUpperItem) {
  Open();
  auto items = addButtons(2);
  // Both buttons' bounds contain y = 50, and the first match from the top wins. The right and
  // bottom edges count as inside, so (50, 100) still hits b1 while 100.5 hits nothing.
  EXPECT_EQ(bar->ItemFromXY(25, 50), items[0]);
  EXPECT_EQ(bar->ItemFromXY(25, 50.5), items[1]);
  EXPECT_EQ(bar->ItemFromXY(50, 100), items[1]);  // the last item's bottom right corner
  EXPECT_FALSE(bar->ItemFromXY(25, 100.5));
}

// The hovered face takes the hover tint at once; moving within it draws
// no new picture.
TEST_F(CommandBarTest, HoverRedrawsOnlyWhenItChanges) {
  Open();
  auto items = addButtons(2);
  items[0]->UseCustomColors(true);
  items[0]->ForegroundColor(fw::Color::RGB(0, 0, 255));
  items[0]->ForegroundHoverColor(fw::Color::RGB(255, 0, 0));
  EXPECT_EQ(Render(bar, 1).pixelColor(25, 25), QColor(0, 0, 255));  // the icon's ink
  testinput::Hover(bar, {10, 10});
  EXPECT_EQ(Render(bar, 1).pixelColor(25, 25), QColor(255, 0, 0));
  // The count is taken after the hovered face has been drawn. The second move stays within b0, so
  // the Render after it must reuse that picture; a needless redraw would raise the count.
  const int64_t draws = bar->PictureDrawCount();
  testinput::Hover(bar, {12, 14});
  Render(bar, 1);
  EXPECT_EQ(bar->PictureDrawCount(), draws);
}

// ---- Faces -----------------------------------------------------------------------------

class FaceTest : public ::testing::TestWithParam<double> {};

TEST_P(FaceTest, StripAndTickPlace) {
  const double s = GetParam();
  auto b = button("b", menuOf({{"One", "1"}}));
  b->UseCustomColors(true);
  b->Value(true);
  b->IndicatorColor(fw::Color::RGB(255, 0, 0));
  b->TickColor(fw::Color::RGB(0, 0, 255));
  // The face is drawn for a button that belongs to no bar, so size and scale are passed in. The
  // last flag asks for the small icon of the overflow menu instead of a full face.
  const fw::Ref<fw::Picture> face = b->toPicture(50, s, false, false, false);
  ASSERT_TRUE(face);
  const QImage image = face->ToQImage();
  const int P = int(50 * s);
  ASSERT_EQ(image.width(), P);
  ASSERT_EQ(image.height(), P);
  // Strip: 3 scaled points wide, the full height.
  EXPECT_EQ(image.pixelColor(int(3 * s) - 1, P - 1), QColor(255, 0, 0));
  // The first column past the strip: 3 at scale 1, 6 at scale 2.
  EXPECT_EQ(image.pixelColor(int(3 * s), P / 4).alpha(), 0);
  // Tick: 8 s square, ending 2 s from the right and bottom edges, its right
  // angle in the lower right corner.
  const int end = P - int(2 * s) - 1, side = int(8 * s);
  // At scale 1 the face is 50 pixels, end is 47 and the tick covers 40 to 47. The samples are its
  // corner (47, 47), its bottom row at 42, the pixel (48, 48) just outside and the clear upper
  // left corner (40, 40). At scale 2 end is 95 and the tick covers 80 to 95.
  EXPECT_EQ(image.pixelColor(end, end), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(end - side + 3, end), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(end + 1, end + 1).alpha(), 0);
  EXPECT_EQ(image.pixelColor(end - side + 1, end - side + 1).alpha(), 0);
  // The icon's ink, tinted, in the middle.
  EXPECT_GT(image.pixelColor(P / 2, P / 2).alpha(), 0);
  // A size of 0 gives null instead of an empty picture, so callers have to test the result.
  EXPECT_EQ(b->toPicture(0, s, false, false, false), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, FaceTest, ::testing::Values(1.0, 2.0));

// A face no picture can hold is none, never an undefined conversion.
struct FaceLimitCase {
  double size, scale;
};
class FaceLimits : public ::testing::TestWithParam<FaceLimitCase> {};
// What matters is size times scale: 50 at an infinite scale is infinite, and 50 at NaN is NaN.
// 1e10 is finite but does not fit an int, and converting such a double is undefined in C++, so the
// range has to be judged before the conversion. Full face and overflow icon are both tried.
TEST_P(FaceLimits, GiveNoFace) {
  auto b = button("b", menuOf({{"One", "1"}}));
  EXPECT_EQ(b->toPicture(GetParam().size, GetParam().scale, false, false, false), nullptr);
  EXPECT_EQ(b->toPicture(GetParam().size, GetParam().scale, false, false, true), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Cases, FaceLimits,
                         ::testing::Values(FaceLimitCase{NAN, 1}, FaceLimitCase{HUGE_VAL, 1},
                                           FaceLimitCase{-HUGE_VAL, 1}, FaceLimitCase{1e10, 1},
                                           FaceLimitCase{50, HUGE_VAL}, FaceLimitCase{50, NAN},
                                           FaceLimitCase{32768, 1}));

TEST(FaceTest, OverflowIconHasNoStripOrTick) {
  auto b = button("b", menuOf({{"One", "1"}}));
  b->UseCustomColors(true);
  b->Value(true);
  b->ForegroundColor(fw::Color::RGB(0, 128, 0));
  b->IndicatorColor(fw::Color::RGB(255, 0, 0));
  b->TickColor(fw::Color::RGB(0, 0, 255));
  const QImage image = b->toPicture(16, 1, false, false, true)->ToQImage();
  ASSERT_EQ(image.size(), QSize(16, 16));
  // The value is true, yet no strip is drawn: (1, 1) here and (1, 14) below lie in the columns a
  // 3-point strip would fill.
  EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
  EXPECT_EQ(image.pixelColor(14, 14).alpha(), 0);
  EXPECT_EQ(image.pixelColor(1, 14).alpha(), 0);
}

// The menu icon: lines at step, 2 step, 3 step with step = 50 / 3 - 0.5.
TEST_F(CommandBarTest, MenuIconLines) {
  Open();
  ASSERT_TRUE(bar->MenuButton());
  const QImage image = bar->MenuButton()->Icon()->ToQImage();
  ASSERT_EQ(image.size(), QSize(50, 50));
  // The lines run across the icon, so one column is enough to read the coverage of each row as
  // alpha.
  const auto ink = [&](int y) { return image.pixelColor(25, y).alpha(); };
  // 16.1667: row 16 mostly, 17 a little; 32.3333: row 32 mostly; 48.5: rows 48 and 49 half.
  EXPECT_EQ(ink(15), 0);
  // A line one pixel thick from 16.1667 to 17.1667 covers about 0.83 of row 16 and 0.17 of row 17.
  // From 32.3333 it covers about 0.67 of row 32 and 0.33 of row 33.
  EXPECT_GT(ink(16), ink(17));
  EXPECT_GT(ink(17), 0);
  EXPECT_EQ(ink(18), 0);
  EXPECT_GT(ink(32), ink(33));
  EXPECT_EQ(ink(31), 0);
  // From 48.5 the line covers half of each row, an alpha near 128. The tolerance of 2 allows for
  // rounding.
  EXPECT_NEAR(ink(48), ink(49), 2);
  EXPECT_GT(ink(48), 100);
  EXPECT_EQ(ink(47), 0);
}

// Menu, MenuText and the menu button's colours set before the bar opens are
// kept; the indicator colour becomes the indicator colour.
TEST_F(CommandBarTest, ValuesSetBeforeOpeningAreKept) {
  const MenuRef menu = menuOf({{"One", "1"}});
  bar->Menu(menu);
  bar->MenuText("Actions");
  bar->MenuButtonIndicatorColor(fw::Color::RGB(1, 2, 3));
  bar->MenuButtonTickColor(fw::Color::RGB(4, 5, 6));
  bar->UseCustomColors(true);
  EXPECT_EQ(bar->MenuText(), "Actions");
  EXPECT_EQ(bar->Menu(), menu);
  bool menuButtonAtOpening = false;
  // The menu button must already exist when Opening is raised, so that a handler can use it. The
  // flag records this from inside the event, since a check after Open() could not tell when the
  // button was made.
  bar->Opening = [&] { menuButtonAtOpening = bool(bar->MenuButton()); };
  Open();
  EXPECT_TRUE(menuButtonAtOpening);
  const auto& mb = bar->MenuButton();
  EXPECT_EQ(mb->Menu, menu);
  EXPECT_EQ(mb->Tooltip, "Actions");
  // The two colours differ in each channel, so a mix-up of indicator and tick would show.
  EXPECT_EQ(mb->IndicatorColor(), fw::Color::RGB(1, 2, 3));
  EXPECT_EQ(mb->TickColor(), fw::Color::RGB(4, 5, 6));
  EXPECT_TRUE(mb->UseCustomColors());
  EXPECT_EQ(bar->MenuBounds(), fw::Rect(0, 0, 50, 50));
}

// ---- Modes -----------------------------------------------------------------------------

TEST_F(CommandBarTest, Modes) {
  Open();
  auto items = addButtons(2);
  click(25, 25);  // None
  EXPECT_FALSE(items[0]->Value());
  bar->Mode(Bar::Modes::Toggle);
  click(25, 25);
  EXPECT_TRUE(items[0]->Value());
  click(25, 25);
  EXPECT_FALSE(items[0]->Value());
  bar->Mode(Bar::Modes::Single);
  items[1]->Value(true);
  click(25, 25);
  // In Single mode a click on the selected button does not clear it, unlike in Toggle mode, and
  // SelectionChanged is raised once more.
  click(25, 25);  // again: selected again, raised again
  EXPECT_TRUE(items[0]->Value());
  EXPECT_FALSE(items[1]->Value());
  bar->Mode(Bar::Modes::Toggle);
  bar->Mode(Bar::Modes::None);  // values stay
  EXPECT_TRUE(items[0]->Value());
  // A number outside the named modes is stored and read back unchanged, and the click further down
  // then changes no value and raises neither a press nor a selection.
  bar->Mode(Bar::Modes(7));
  EXPECT_EQ(int64_t(bar->Mode()), 7);
  click(75, 75);  // stored, does nothing
  EXPECT_FALSE(items[1]->Value());
  const auto count = [&](const std::string& s) { return std::count(log.begin(), log.end(), s); };
  EXPECT_EQ(count("pressed b0"), 1);
  // Two clicks in Toggle mode and two in Single mode. Setting b1's value from code adds none, and
  // the one press comes from the click in mode None.
  EXPECT_EQ(count("selection"), 4);
  EXPECT_EQ(count("pressed b1"), 0);
}

// A release acts on the button hovered at the last move before the press,
// wherever on the bar the drag took the pointer; a drag off the bar clears
// the hover, and coming back while the button is held finds it again, on
// the button the pointer came back over.
struct DragCase {
  const char* name;
  // Pointer positions between press and release. The last one is also where the button is
  // released, so the list must not be empty.
  std::vector<QPointF> through;
  std::vector<std::string> log;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class CommandBarDrag : public CommandBarTest,
                       public ::testing::WithParamInterface<std::tuple<DragCase, double>> {};

TEST_P(CommandBarDrag, ReleaseActsOnTheButtonOfTheLastMove) {
  const auto& [c, scale] = GetParam();
  kestova::test::EffectiveScale at(scale);
  Open();
  addButtons(3);
  // This move sets the hover to b0. In OntoAnotherButton the release then comes over b1, yet b0 is
  // pressed and b1 is not even entered, because the hover does not change from button to button
  // during a drag on the bar.
  realinput::Move(bar, {25, 25});
  realinput::Press(bar, {25, 25});
  for (QPointF p : c.through) realinput::Move(bar, p);
  realinput::Release(bar, c.through.back());
  // Ends a hover that is still there, so that it shows as a final "exit" line. In the cases that
  // finish off the bar the hover is already gone, and no second exit may appear.
  realinput::Move(bar, {-50, 25});  // out of the window, no button
  EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CommandBarDrag,
    ::testing::Combine(
        ::testing::Values(DragCase{"OntoAnotherButton", {{25, 75}}, {"enter b0", "pressed b0", "exit b0"}},
                          DragCase{"OntoTheEmptyBar", {{25, 300}}, {"enter b0", "pressed b0", "exit b0"}},
                          DragCase{"OffTheBar", {{115, 25}}, {"enter b0", "exit b0"}},
                          DragCase{"OutOfTheWindow", {{25, -100}}, {"enter b0", "exit b0"}},
                          DragCase{"OffAndBack", {{115, 25}, {25, 25}},
                                   {"enter b0", "exit b0", "enter b0", "pressed b0", "exit b0"}},
                          DragCase{"OffAndBackOverAnother", {{115, 25}, {25, 75}},
                                   {"enter b0", "exit b0", "enter b1", "pressed b1", "exit b1"}}),
        ::testing::Values(1.0, 2.0)),
    [](const auto& info) {
      // The scale is cut to a whole number because test names may hold only letters, digits and
      // underscores: a name ends in _x1 or _x2.
      return std::string(std::get<0>(info.param).name) + "_x" + std::to_string(int(std::get<1>(info.param)));
    });

TEST_F(CommandBarTest, ButtonMenuOpensInsteadOfAPress) {
  Open();
  auto b = button("m", menuOf({{"One", "1"}, {"Two", "2"}}));
  bar->Add(b);
  bar->Mode(Bar::Modes::Toggle);
  // choose is still empty, so the menu is dismissed. That must neither raise an event nor fall
  // back to toggling the button.
  click(25, 25);  // dismissed: nothing
  choose = [](fw::DesktopMenuItem& menu) { return menu.MenuAt(1); };
  click(25, 25);
  EXPECT_FALSE(b->Value());
  // One "enter" for two clicks, as the second finds the pointer already on the button. The value
  // stays false in Toggle mode because the menu takes the place of the mode's action.
  EXPECT_EQ(log, (std::vector<std::string>{"enter m", "button menu m Two tag 2"}));
}

TEST_F(CommandBarTest, BarMenu) {
  Open();
  bar->Menu(menuOf({{"One", "1"}}));
  click(25, 25);
  choose = [](fw::DesktopMenuItem& menu) { return menu.MenuAt(0); };
  click(25, 25);
  // There is no "enter" line although click() moved the pointer onto the menu button: the hover
  // events are raised for the added buttons, not for this one. The first, dismissed click leaves
  // no trace either.
  EXPECT_EQ(log, (std::vector<std::string>{"menu One"}));
}

// ---- Hover and tooltips ----------------------------------------------------------------

TEST_F(CommandBarTest, ExitBeforeEnter) {
  Open();
  addButtons(2);
  // The spacer takes 50 to 60 and moves b1 to 60 to 110, so y = 55 lies on no button and y = 65 on
  // b1.
  bar->AddAt(1, fw::New<Spacer>(10, Spacer::Types::Fixed));
  testinput::Hover(bar, {25, 25});
  testinput::Hover(bar, {25, 30});  // within: nothing
  testinput::Hover(bar, {25, 55});  // the spacer: exit only
  testinput::Hover(bar, {25, 65});  // the next button: enter only
  testinput::Leave(bar);
  EXPECT_EQ(log, (std::vector<std::string>{"enter b0", "exit b0", "enter b1", "exit b1"}));
  log.clear();
  testinput::Hover(bar, {25, 25});
  testinput::Hover(bar, {25, 75});
  // Moving straight from one button to the next raises the exit first, so a handler that tracks a
  // single hovered button is not cleared by a late exit.
  EXPECT_EQ(log, (std::vector<std::string>{"enter b0", "exit b0", "enter b1"}));
}

TEST_F(CommandBarTest, TooltipFollowsThePointer) {
  Open();
  addButtons(1);
  bar->Add(fw::New<Spacer>(10, Spacer::Types::Fixed));
  testinput::Hover(bar, {20, 25});
  testinput::Hover(bar, {30, 35});
  testinput::Hover(bar, {25, 55});  // the spacer: hidden
  ASSERT_EQ(tips.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    // The tooltip is requested again on each move within the button, 10 pixels right of and below
    // the pointer in screen coordinates, whereas the enter event comes once.
    const QPoint p = bar->mapToGlobal(QPoint(i ? 30 : 20, i ? 35 : 25));
    EXPECT_TRUE(tips[i].shown);
    EXPECT_EQ(tips[i].text, "b0");
    EXPECT_EQ(tips[i].screenX, p.x() + 10);
    EXPECT_EQ(tips[i].screenY, p.y() + 10);
    EXPECT_TRUE(tips[i].autoHide);
  }
  EXPECT_FALSE(tips[2].shown);
}

TEST_F(CommandBarTest, OverflowAndMenuTooltips) {
  Open();
  bar->Menu(menuOf({{"One", "1"}}));
  addButtons(8);
  testinput::Hover(bar, {25, 25});
  testinput::Hover(bar, {25, 397});
  bar->MenuText("");
  testinput::Hover(bar, {25, 25});  // empty: neither shown nor hidden
  // "Menu" is the text the bar starts with. The third hover must make no call at all, so the count
  // stays at 2; a call to hide the tooltip would be recorded as well.
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0].text, "Menu");
  EXPECT_EQ(tips[1].text, "Show More");
}

// ---- Overflow and context menus ----------------------------------------------------------

// The overflowed button's menu rows come as clones tagged with the button
// and the original tag; the chosen row goes out with its original tag.
TEST_F(CommandBarTest, OverflowSubmenuRowKeepsItsTag) {
  Open();
  addButtons(7);
  auto last = button("last", menuOf({{"One", "x1"}, {"Two", "x2"}}));
  bar->Add(last);
  fw::Ref<fw::Dictionary> seen;
  choose = [&](fw::DesktopMenuItem& menu) -> MenuRef {
    const MenuRef row = menu.MenuAt(menu.Count() - 1);
    EXPECT_EQ(row->Text(), "last");
    // Hands back the clone as the menu would, not the original row. The bar has to find the button
    // and the original tag in the clone's dictionary.
    const MenuRef clone = row->MenuAt(1);
    seen = clone->Tag().As<fw::Dictionary>();
    return clone;
  };
  testinput::Hover(bar, {25, 397});
  testinput::Click(bar, {25, 397});
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Value("button").As<Button>(), last);
  EXPECT_EQ(seen->Value("tag").StringValue(), "x2");
  // The event carries the text "x2" as its tag, not the dictionary, so a handler cannot tell
  // whether the row was chosen here or in the button's own menu.
  EXPECT_EQ(log, (std::vector<std::string>{"button menu last Two tag x2"}));
  EXPECT_EQ(last->Menu->MenuAt(1)->Tag().StringValue(), "x2");  // the original is untouched
}

TEST_F(CommandBarTest, OverflowRowPressesItsButton) {
  Open();
  auto items = addButtons(9);
  bar->AddAt(8, fw::New<Spacer>(2, Spacer::Types::Fixed));
  bar->Mode(Bar::Modes::Toggle);
  choose = [&](fw::DesktopMenuItem& menu) -> MenuRef {
    // b0 to b6 fill 350 points and b7 no longer fits. What follows it goes into the menu too,
    // including the 2-point spacer, which becomes the separator.
    EXPECT_EQ(menu.Count(), 3);  // b7, "-", b8
    EXPECT_TRUE(menu.MenuAt(1)->IsSeparator());
    return menu.MenuAt(2);
  };
  testinput::Hover(bar, {25, 397});
  testinput::Click(bar, {25, 397});
  // The chosen row acts as a click on b8 would in the current mode: Toggle sets its value and
  // raises SelectionChanged, not ButtonPressed.
  EXPECT_TRUE(items[8]->Value());
  EXPECT_EQ(log, (std::vector<std::string>{"selection"}));
}

TEST_F(CommandBarTest, ContextMenuFlipsVisible) {
  Open();
  auto items = addButtons(3);
  bar->AddAt(1, fw::New<Spacer>());
  items[2]->Visible(false);
  items[0]->Menu = menuOf({{"One", "1"}});
  choose = [&](fw::DesktopMenuItem& menu) -> MenuRef {
    // The rows are b0, a separator for the spacer, b1 and b2. Unlike the overflow menu this one
    // lists the hidden button, without a check mark, as it is the way to bring it back.
    EXPECT_EQ(menu.Count(), 4);
    EXPECT_TRUE(menu.MenuAt(0)->HasCheckMark());
    EXPECT_TRUE(menu.MenuAt(1)->IsSeparator());
    EXPECT_FALSE(menu.MenuAt(3)->HasCheckMark());
    return menu.MenuAt(3);
  };
  testinput::Hover(bar, {25, 25});  // over a button with a menu: still the context menu
  testinput::Click(bar, {25, 25}, Qt::RightButton);
  EXPECT_TRUE(items[2]->Visible());
  // The visibility event comes from the choice in the menu alone; hiding b2 from code above left
  // no line in the log.
  EXPECT_EQ(log, (std::vector<std::string>{"enter b0", "visibility b2"}));
  // One pop-up: the right click opened the context menu and did not open b0's own menu as well.
  ASSERT_EQ(popped.size(), 1u);
}

}  // namespace
