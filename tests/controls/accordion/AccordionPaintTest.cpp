// The accordion's drawing: where a header's parts go at scale factors 1 and
// 2, the colour each part takes, the owner's drawing events and the bevel
// lines, from rendered pictures.

#include "AccordionTestSupport.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"

#include <QImage>

#include <limits>
#include <tuple>

namespace {

using namespace accordiontest;

// QImage::pixel returns a QRgb, so expected colours are brought to the same form, with full
// opacity, before they are compared.
QRgb rgb(fw::Color c) { return c.ToQColor().rgb(); }

// ---- Header geometry ------------------------------------------------------------

struct Placement {
  double scale;
  fw::Rect expander;
  int iconSize;
  // At scale 1 this is 40: the 24 that remain when the owner draws the expander, plus 16 for the
  // expander's own place.
  double captionX;  // after the expander and a 16-point icon
};

class HeaderPlacement : public AccordionTest, public ::testing::WithParamInterface<Placement> {};

// The places are taken from the drawing events. Both handlers run for each item, so they keep only
// A's rectangle, and they return false so that the accordion goes on to draw the part itself.
TEST_P(HeaderPlacement, ExpanderIconAndCaptionFollowTheScale) {
  const Placement& want = GetParam();
  Make(2);
  acc->Item(0)->Icon(fw::New<fw::Picture>(16, 16));
  fw::Rect expander, caption;
  acc->DrawItemExpander = [&](fw::Graphics&, const ItemRef& item, fw::Rect& r) {
    if (item->Caption() == QStringLiteral("A")) expander = r;
    return false;
  };
  acc->DrawItemText = [&](fw::Graphics&, const ItemRef& item, fw::Rect& r) {
    if (item->Caption() == QStringLiteral("A")) caption = r;
    return false;
  };
  Shot(want.scale);
  EXPECT_EQ(expander.Left, want.expander.Left);
  EXPECT_EQ(expander.Top, want.expander.Top);
  EXPECT_EQ(expander.Width, want.expander.Width);
  EXPECT_EQ(KestovaAccordion::MetricsFor(20, want.scale).iconSize, want.iconSize);
  EXPECT_EQ(caption.Left, want.captionX);
  // Each item's picture is one row taller than its step, so neighbours share
  // a bevel row.
  const int64_t header = int64_t(20 * want.scale);
  // At scale 1 item A covers rows 0 to 20, which makes 21 rows, and B starts at row 20. At scale 2
  // the height is 41 and B starts at row 40.
  EXPECT_EQ(acc->Item(0)->Height, header + 1);
  EXPECT_EQ(acc->Item(1)->Y, header);
}

INSTANTIATE_TEST_SUITE_P(Scales, HeaderPlacement,
                         ::testing::Values(Placement{1, {6, 4, 12, 12}, 16, 40},
                                           Placement{2, {13, 8, 24, 24}, 32, 81}));

TEST_F(AccordionTest, ChevronsAreSixteenPixelsBelowOneAndAHalfAndEighteenFromIt) {
  Make(1);
  double side = 0;
  acc->DrawItemExpander = [&](fw::Graphics&, const ItemRef&, fw::Rect& r) {
    side = r.Width;
    return false;
  };
  Shot(1.4);
  EXPECT_EQ(side, 16);
  Shot(1.5);
  EXPECT_EQ(side, 18);
}

TEST_F(AccordionTest, AnExpanderTheOwnerDrewLeavesTheIconAndCaptionAtTheFirstX) {
  Make(1);
  acc->Item(0)->Icon(fw::New<fw::Picture>(16, 16));
  double captionX = 0;
  // Returning true tells the accordion that the owner has drawn the expander. It then reserves no
  // room for it, and the icon starts at 4 where the expander would have been.
  acc->DrawItemExpander = [](fw::Graphics&, const ItemRef&, fw::Rect&) { return true; };
  acc->DrawItemText = [&](fw::Graphics&, const ItemRef&, fw::Rect& r) {
    captionX = r.Left;
    return false;
  };
  Shot(1);
  EXPECT_EQ(captionX, 4 + 16 + 4);  // x0, the icon, the gap
}

TEST_F(AccordionTest, AnEmptyCaptionRaisesNoTextEvent) {
  Make(1);
  acc->Item(0)->Caption(QString());
  int background = 0, expander = 0, text = 0;
  // The comma counts the call and then returns false, so the accordion still draws the part. Each
  // count must be exactly 1, which also shows that one Shot paints the header once.
  acc->DrawItemBackground = [&](fw::Graphics&, const ItemRef&, fw::Rect&) { return ++background, false; };
  acc->DrawItemExpander = [&](fw::Graphics&, const ItemRef&, fw::Rect&) { return ++expander, false; };
  acc->DrawItemText = [&](fw::Graphics&, const ItemRef&, fw::Rect&) { return ++text, false; };
  Shot(1);
  EXPECT_EQ(background, 1);
  EXPECT_EQ(expander, 1);
  EXPECT_EQ(text, 0);
}

TEST_F(AccordionTest, TextSizeTwelveIsDrawnAtTwentyFourPixelsAtScaleTwo) {
  Make(1);
  acc->TextSize(12);
  double size = 0;
  // The font size is read inside the event, so the accordion must have set the font before it
  // raises it. Graphics works in picture pixels here: 12 x 2 = 24.
  acc->DrawItemText = [&](fw::Graphics& g, const ItemRef&, fw::Rect&) {
    size = g.FontSize();
    return false;
  };
  Shot(2);
  EXPECT_EQ(size, 24);
  // Size 0 selects a default instead of text of no height. At scale 1 it comes out as 14 pixels.
  acc->TextSize(0);
  Shot(1);
  EXPECT_EQ(size, 14);
}

TEST_F(AccordionTest, ScrolledByFiftyTheFirstHeaderIsAtMinusFifty) {
  Make(3);
  acc->ExpandAll();
  acc->ScrollPosition(50);
  Shot(1);
  EXPECT_EQ(acc->Item(0)->Y, -50);
  // The second header lies one header and one open container below the first: -50 + 20 + 100 = 70.
  // The position 50 is within the limit of 60, so it is taken as given.
  EXPECT_EQ(acc->Item(1)->Y, -50 + 120);
}

TEST_F(AccordionTest, AnItemWhoseContainerWasTakenAwayIsNotDrawn) {
  Make(2);
  // AddItem turns away items without a container, but one can still lose it later. Painting must
  // skip such an item without an exception, and hit testing must agree: B moves up to 0 and is
  // found at y = 5.
  acc->Item(0)->ChildContainer(nullptr);
  const QImage image = Shot(1);
  EXPECT_TRUE(TakeCaught().empty());
  EXPECT_EQ(acc->Item(1)->Y, 0);
  EXPECT_EQ(acc->GetItemFromY(5)->Caption(), QStringLiteral("B"));
}

TEST_F(AccordionTest, HeightsAtTheSixtyFourBitEndGiveSoundNumbers) {
  Make(2);
  // The header height and the expanded height together exceed the 64-bit range. ScrollMax must
  // stop at the largest value, because a sum that wrapped round would be negative and hold the
  // position at 0.
  acc->HeaderHeight(std::numeric_limits<int64_t>::max());
  acc->Item(0)->ExpandedHeight = std::numeric_limits<int64_t>::max();
  acc->Item(0)->Expanded(true);
  Shot(1);
  Shot(2);
  EXPECT_EQ(acc->ScrollMax(), std::numeric_limits<int64_t>::max());
  acc->ScrollPosition(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(acc->ScrollPosition(), acc->ScrollMax());
  EXPECT_FALSE(acc->onMouseWheel(0, 0, 0, 120));
  // A negative header height is accepted by the setter, so painting has to cope with it as well.
  acc->HeaderHeight(-20);
  acc->ScrollPosition(0);
  Shot(1);
  EXPECT_TRUE(TakeCaught().empty());
}

// Heights and positions at the 64-bit ends, a few items deep: the headers
// further down lie beyond the range, and none of them wraps back into view.
struct Extreme {
  int64_t header;
  int64_t expanded;  // the first two items' expanded height
  // The test assigns the largest position, and the accordion holds it to ScrollMax, or to 0 when
  // ScrollMax is negative.
  bool scrolledToEnd;
};

class Extremes : public AccordionTest, public ::testing::WithParamInterface<Extreme> {};

TEST_P(Extremes, PaintHitTestAndWheelStayInRange) {
  const Extreme& c = GetParam();
  Make(4);
  acc->HeaderHeight(c.header);
  for (int i = 0; i < 2; ++i) {
    acc->Item(i)->ExpandedHeight = c.expanded;
    acc->Item(i)->Expanded(true);
  }
  if (c.scrolledToEnd) acc->ScrollPosition(std::numeric_limits<int64_t>::max());
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    Shot(scale);
  }
  // Content shorter than the view has a negative ScrollMax and position 0.
  const int64_t top = std::max<int64_t>(0, acc->ScrollMax());
  EXPECT_GE(acc->ScrollPosition(), 0);
  EXPECT_LE(acc->ScrollPosition(), top);
  // The results are not looked at, since with such heights there may be no item at these points.
  // The calls only have to return.
  for (double y : {0.0, 150.0, 299.0}) acc->GetItemFromY(y);
  const int64_t before = acc->ScrollPosition();
  EXPECT_FALSE(acc->onMouseWheel(0, 0, 0, std::numeric_limits<int>::max()));
  // The expected value needs the saturating sum too: with the position already at the 64-bit end,
  // a plain addition would overflow in the test itself.
  EXPECT_EQ(acc->ScrollPosition(), std::min(top, fw::AddSat(before, std::numeric_limits<int>::max())));
  // The smallest int has no positive counterpart in an int, so a handler that negated it at that
  // width would overflow. The position must still stop at 0.
  EXPECT_FALSE(acc->onMouseWheel(0, 0, 0, std::numeric_limits<int>::min()));
  EXPECT_GE(acc->ScrollPosition(), 0);
  Shot(1);
  EXPECT_TRUE(TakeCaught().empty());
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The value kMax / 2 + 1 is 2 to the power 62, so a single header fits but two already add up to
// one more than the largest value. The rows with a header of 20 keep the first header in view
// while the expanded heights go to the ends.
INSTANTIATE_TEST_SUITE_P(Limits, Extremes,
                         ::testing::Values(Extreme{kMax, kMax, false}, Extreme{kMax, kMax, true},
                                           Extreme{kMax / 2 + 1, 0, true}, Extreme{kMin, kMin, false},
                                           Extreme{kMin, kMax, true}, Extreme{kMax, kMin, true},
                                           Extreme{20, kMax, true}, Extreme{20, kMin, false}));

// ---- Colours ----------------------------------------------------------------------

enum class State { Normal, Over, Expanded };

// The indexes 0 to 2 are the item's own normal, hovered and expanded colours, and 3 to 5 are the
// control's in the same order. An index therefore tells both whose colour was taken and for which
// state.
struct Colouring {
  bool itemColours;
  bool controlColours;
  State state;
  int fill;  // index into the fills below; -1: the system fill
  int text;  // likewise; -1: the system's window text
};

class Colours : public AccordionTest, public ::testing::WithParamInterface<Colouring> {};

TEST_P(Colours, TheItemWinsOverTheControlAndExpandedOverHovered) {
  const Colouring& c = GetParam();
  const fw::Color fills[] = {fw::Color::RGB(200, 0, 0), fw::Color::RGB(0, 200, 0), fw::Color::RGB(0, 0, 200),
                             fw::Color::RGB(200, 200, 0), fw::Color::RGB(0, 200, 200), fw::Color::RGB(200, 0, 200)};
  const fw::Color texts[] = {fw::Color::RGB(10, 0, 0), fw::Color::RGB(0, 10, 0), fw::Color::RGB(0, 0, 10),
                             fw::Color::RGB(10, 10, 0), fw::Color::RGB(0, 10, 10), fw::Color::RGB(10, 0, 10)};
  Make(1);
  ItemRef item = acc->Item(0);
  item->BackgroundColor(fills[0]);
  item->BackgroundColorOver(fills[1]);
  item->BackgroundColorExpanded(fills[2]);
  item->TextColor(texts[0]);
  item->TextColorOver(texts[1]);
  item->TextColorExpanded(texts[2]);
  acc->ItemBackColor(fills[3]);
  acc->ItemBackColorOver(fills[4]);
  acc->ItemBackColorExpanded(fills[5]);
  acc->TextColor(texts[3]);
  acc->TextColorOver(texts[4]);
  acc->TextColorExpanded(texts[5]);
  // All twelve colours are set in each case, and only these two switches decide which set counts.
  // A colour that is assigned but switched off must not show.
  item->CustomColors(c.itemColours);
  acc->UseCustomColors(c.controlColours);
  if (c.state == State::Over) Hover(5);
  if (c.state == State::Expanded) item->Expanded(true);
  fw::Color fill, text;
  // The handler reads the colour that the accordion has already chosen, so the choice must come
  // before the event. Returning false lets the fill be drawn, which the pixel check below relies
  // on.
  acc->DrawItemBackground = [&](fw::Graphics& g, const ItemRef&, fw::Rect&) {
    fill = g.DrawingColor();
    return false;
  };
  acc->DrawItemText = [&](fw::Graphics& g, const ItemRef&, fw::Rect&) {
    text = g.DrawingColor();
    return false;
  };
  for (double scale : {1.0, 2.0}) {
    const QImage image = Shot(scale);
    const fw::Color wantFill = c.fill < 0 ? fw::Color::FillColor() : fills[c.fill];
    EXPECT_EQ(fill, wantFill);
    EXPECT_EQ(text, c.text < 0 ? KestovaColors::SystemAware::TextWindow() : texts[c.text]);
    // Right of the caption, inside the header: the fill.
    EXPECT_EQ(image.pixel(int(150 * scale), int(10 * scale)), rgb(wantFill)) << scale;
  }
}

// Where both switches are on, the item's colours win: a hovered item gives 1 and not 4. With both
// off, the state makes no difference and the system colours are used.
INSTANTIATE_TEST_SUITE_P(Table, Colours,
                         ::testing::Values(Colouring{true, false, State::Normal, 0, 0},
                                           Colouring{true, true, State::Over, 1, 1},
                                           Colouring{true, true, State::Expanded, 2, 2},
                                           Colouring{false, true, State::Normal, 3, 3},
                                           Colouring{false, true, State::Over, 4, 4},
                                           Colouring{false, true, State::Expanded, 5, 5},
                                           Colouring{false, false, State::Over, -1, -1},
                                           Colouring{false, false, State::Expanded, -1, -1}));

TEST_F(AccordionTest, OnlyTheLastItemClosesWithABottomLine) {
  Make(2);
  acc->UseCustomColors(true);
  acc->ItemBackColor(fw::Color::RGB(200, 0, 0));
  acc->BackColor(fw::Color::RGB(255, 255, 255));
  for (double s : {1.0, 2.0}) {
    const QImage image = Shot(s);
    const int x = int(100 * s);
    // At scale 1 the rows checked are 0 for the border, 19 for A's fill, 20 for the shared line,
    // 40 for B's closing line and 41 for the bare background. At scale 2 they are 0, 39, 40, 80
    // and 81.
    const int step = int(20 * s);
    EXPECT_EQ(image.pixel(x, 0), rgb(acc->BorderColor())) << s;        // the border over the top line
    EXPECT_EQ(image.pixel(x, step), rgb(fw::Color::DarkBevelColor())) << s;  // shared by A and B
    EXPECT_EQ(image.pixel(x, step - 1), rgb(fw::Color::RGB(200, 0, 0))) << s;
    EXPECT_EQ(image.pixel(x, 2 * step), rgb(fw::Color::DarkBevelColor())) << s;  // B is last
    EXPECT_EQ(image.pixel(x, 2 * step + 1), rgb(fw::Color::RGB(255, 255, 255))) << s;
  }
  // An expanded item's bottom line lies at the next header's top.
  acc->Item(0)->Expanded(true);
  const QImage image = Shot(1);
  // With A open, its line moves down by the container's height: 20 + 100 = 120. The column at 100
  // is halfway across the accordion.
  EXPECT_EQ(image.pixel(100, 120), rgb(fw::Color::DarkBevelColor()));
}

}  // namespace
