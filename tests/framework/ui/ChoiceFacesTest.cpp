// The faces of the small platform controls, rendered at scale factors 1 and
// 2, and their clicks: the segmented button's row of tool buttons, the
// pop-up arrow, the disclosure triangle and the bevel button's caption and
// colours.

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopChoiceControls.h"

#include <QImage>
#include <QToolButton>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace fw;

namespace choicefaces {

// Gives the tests here one suite name and the parameterised fixtures below a common base; Add,
// Open and Render come from ControlTest.
class ChoiceFaces : public kestova::test::ControlTest {};

// The pixels of an image that pass a test: their box and their centre of
// mass, in pixels.
struct Ink {
  int count = 0;
  // Starts as a null rectangle, which a union ignores, so the first pixel found sets the box by
  // itself.
  QRect box;
  QPointF centre;
};

// A null within means the whole image. A given one is in pixels, not points, and should lie inside
// the image, because each of its pixels is read.
Ink InkOf(const QImage& image, const std::function<bool(QColor)>& drawn, QRect within = {}) {
  if (within.isNull()) within = image.rect();
  Ink ink;
  double sx = 0, sy = 0;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x) {
      if (!drawn(image.pixelColor(x, y))) continue;
      ++ink.count;
      sx += x;
      sy += y;
      ink.box |= QRect(x, y, 1, 1);
    }
  // Pixels count by their index, so a lone pixel at (3, 5) has its centre of mass at (3, 5), not
  // (3.5, 5.5). When nothing passes the test, centre stays at the origin, so callers check count
  // first.
  if (ink.count) ink.centre = QPointF(sx / ink.count, sy / ink.count);
  return ink;
}

// Anything clearly darker than the white window.
bool Dark(QColor c) { return c.value() < 160; }

// Sends a click to the widget under the point, as the pointer would.
void ClickAt(QWidget* control, QPoint p) {
  // childAt gives null where no child lies under the point, and the control itself then takes the
  // click. In a segmented button the tool button of the segment is hit, so the point must be
  // mapped into that child's own coordinates.
  QWidget* target = control->childAt(p);
  if (!target) target = control;
  testinput::Click(target, target->mapFrom(control, p));
}

// The way a drawn triangle points: its centre of mass lies a sixth of its
// size from the middle of its box, away from the apex.
enum class Points { Up, Down, Left, Right };

void PrintTo(Points p, std::ostream* os) {
  // Indexed by the enum's value, so the names must keep the order of Points.
  const char* names[] = {"up", "down", "left", "right"};
  *os << names[int(p)];
}

::testing::AssertionResult PointsThe(const Ink& ink, Points way) {
  // A handful of stray pixels can lean any way by chance, so too small a drawing fails before its
  // direction is judged.
  if (ink.count < 6) return ::testing::AssertionFailure() << "almost nothing drawn (" << ink.count << " pixels)";
  // QRectF measures to the pixels' outer edges while the centre of mass uses their indices, so
  // half a pixel is taken off. For columns 2 to 4 the rectangle's centre is 3.5, and less a half
  // it is 3, the index of the middle column.
  const QPointF middle = QRectF(ink.box).center() - QPointF(0.5, 0.5);
  const QPointF off = ink.centre - middle;
  // A twelfth of the box is half the lean expected of a full triangle, which leaves room for
  // smoothed edges and still rejects a symmetric shape. In a box 12 wide and 6 high, an upward
  // triangle leans about 1 pixel down, and more than 0.5 is asked.
  const double w = ink.box.width() / 12.0, h = ink.box.height() / 12.0;
  bool ok = false;
  // Image y grows downwards, so a triangle with its apex at the top has its mass below the middle
  // and a positive y offset. In the same way, one pointing left leans to positive x.
  switch (way) {
    case Points::Up: ok = off.y() > h; break;
    case Points::Down: ok = off.y() < -h; break;
    case Points::Left: ok = off.x() > w; break;
    case Points::Right: ok = off.x() < -w; break;
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "centre of mass off the middle by (" << off.x() << ", " << off.y()
                                       << ") in a box of " << ink.box.width() << " x " << ink.box.height();
}

// The arrow stands in the middle of the control: its box's centre within a
// point and a half of the control's.
::testing::AssertionResult Centred(const Ink& ink, const QImage& image, double scale) {
  // Both centres are taken from rectangles here, so the half pixel that PointsThe removes cancels
  // out. At scale 2 the tolerance is 3 pixels on each axis.
  const QPointF off = QRectF(ink.box).center() - QRectF(image.rect()).center();
  if (std::abs(off.x()) <= 1.5 * scale && std::abs(off.y()) <= 1.5 * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the drawing's middle is off by (" << off.x() << ", " << off.y() << ")";
}

// ---- The pop-up arrow --------------------------------------------------------------------

struct ArrowCase {
  // The direction set on the control; points is the one the drawing must show, kept apart so that
  // the table spells out how compass names map to the screen.
  DesktopPopupArrow::Directions facing;
  Points points;
  double scale;
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
  *os << "facing " << int(c.facing) << " at " << c.scale;
}

class ArrowFace : public ChoiceFaces, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowFace, PointsAsFacingDirectionSays) {
  const ArrowCase& c = GetParam();
  auto* arrow = Add<DesktopPopupArrow>(10, 10, 10, 10);
  arrow->FacingDirection(c.facing);
  Open();
  const QImage image = Render(arrow, c.scale);
  // The size is in points and the image in pixels: 10 points at scale 2 give 20 pixels. A wrong
  // size ends the test here, as the tolerances below are reckoned in that scale.
  ASSERT_EQ(image.size(), QSize(int(10 * c.scale), int(10 * c.scale)));
  const Ink ink = InkOf(image, Dark);
  EXPECT_TRUE(PointsThe(ink, c.points));
  EXPECT_TRUE(Centred(ink, image, c.scale));
}

INSTANTIATE_TEST_SUITE_P(
    FourWaysTwoScales, ArrowFace,
    ::testing::Values(ArrowCase{DesktopPopupArrow::Directions::North, Points::Up, 1},
                      ArrowCase{DesktopPopupArrow::Directions::East, Points::Right, 1},
                      ArrowCase{DesktopPopupArrow::Directions::South, Points::Down, 1},
                      ArrowCase{DesktopPopupArrow::Directions::West, Points::Left, 1},
                      ArrowCase{DesktopPopupArrow::Directions::North, Points::Up, 2},
                      ArrowCase{DesktopPopupArrow::Directions::East, Points::Right, 2},
                      ArrowCase{DesktopPopupArrow::Directions::South, Points::Down, 2},
                      ArrowCase{DesktopPopupArrow::Directions::West, Points::Left, 2}));

TEST_F(ChoiceFaces, AnArrowTurnsAtOnceWhenFacingChanges) {
  auto* arrow = Add<DesktopPopupArrow>(10, 10, 10, 10);
  Open();
  // North is the direction an arrow has before any is set.
  EXPECT_EQ(arrow->FacingDirection(), DesktopPopupArrow::Directions::North);
  EXPECT_TRUE(PointsThe(InkOf(Render(arrow, 1), Dark), Points::Up));
  // No events are processed between this change and the next rendering, so the face must follow
  // the property directly.
  arrow->FacingDirection(DesktopPopupArrow::Directions::South);
  EXPECT_TRUE(PointsThe(InkOf(Render(arrow, 1), Dark), Points::Down));
}

// ---- The disclosure triangle ---------------------------------------------------------------

struct TriangleCase {
  DesktopDisclosureTriangle::Directions facing;
  bool open;
  // The expected drawing: the facing side while closed, and down while open whichever side it
  // faces.
  Points points;
};

void PrintTo(const TriangleCase& c, std::ostream* os) {
  *os << (c.facing == DesktopDisclosureTriangle::Directions::Left ? "left" : "right")
      << (c.open ? ", open" : ", closed");
}

class TriangleFace : public ChoiceFaces, public ::testing::WithParamInterface<TriangleCase> {};

TEST_P(TriangleFace, PointsTheWayItFacesWhenClosedAndDownWhenOpen) {
  const TriangleCase& c = GetParam();
  auto* triangle = Add<DesktopDisclosureTriangle>(10, 10, 18, 18);
  triangle->FacingDirection(c.facing);
  // The value is set before the window opens, so the first face drawn must already be the open one
  // where the case asks for it.
  triangle->Value(c.open);
  Open();
  // One control is rendered at both scales, so the second image must come out right without the
  // triangle being built anew.
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    const QImage image = Render(triangle, s);
    const Ink ink = InkOf(image, Dark);
    EXPECT_TRUE(PointsThe(ink, c.points));
    EXPECT_TRUE(Centred(ink, image, s));
  }
}

INSTANTIATE_TEST_SUITE_P(
    FacingAndValue, TriangleFace,
    ::testing::Values(TriangleCase{DesktopDisclosureTriangle::Directions::Right, false, Points::Right},
                      TriangleCase{DesktopDisclosureTriangle::Directions::Left, false, Points::Left},
                      TriangleCase{DesktopDisclosureTriangle::Directions::Right, true, Points::Down},
                      TriangleCase{DesktopDisclosureTriangle::Directions::Left, true, Points::Down}));

TEST_F(ChoiceFaces, AClickTogglesTheTriangleAndEveryChangeIsReported) {
  auto* triangle = Add<DesktopDisclosureTriangle>(10, 10, 18, 18);
  std::vector<bool> changes;
  // Records the value as the handler reads it, which shows that the change is stored before it is
  // reported.
  triangle->ValueChanged = [&] { changes.push_back(triangle->Value()); };
  int downs = 0;
  // Returning false leaves the press to the control, and the left clicks below do toggle it.
  triangle->MouseDown = [&](double, double) { ++downs; return false; };
  Open();
  // The middle of the 18 by 18 control.
  testinput::Click(triangle, {9, 9});
  EXPECT_TRUE(triangle->Value());
  EXPECT_TRUE(PointsThe(InkOf(Render(triangle, 1), Dark), Points::Down)) << "the open face shows at once";
  testinput::Click(triangle, {9, 9});
  EXPECT_FALSE(triangle->Value());
  testinput::Click(triangle, {9, 9}, Qt::RightButton);
  EXPECT_FALSE(triangle->Value()) << "the right button toggles nothing";
  // Two left clicks and one right click. The count is taken before the triangle is disabled, so it
  // says nothing about presses on a disabled one.
  EXPECT_EQ(downs, 3) << "the owner sees every press";
  triangle->Value(true);
  triangle->Value(true);
  // The two left clicks give true and false, the right click gives nothing, and the first
  // Value(true) gives the last entry; the second sets an equal value and is not reported.
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true})) << "one event per change, code included";
  // Qt delivers no mouse events to a disabled widget, so the true set in code just before must
  // survive the click.
  triangle->Enabled(false);
  testinput::Click(triangle, {9, 9});
  EXPECT_TRUE(triangle->Value()) << "a disabled triangle takes no click";
}

// ---- The segmented button ------------------------------------------------------------------

class SegmentedFace : public ChoiceFaces {
 protected:
  // Two segments "One" and "Two" sharing 104 points, as the designs make them.
  DesktopSegmentedButton* twoSegments() {
    auto* button = Add<DesktopSegmentedButton>(10, 10, 104, 24);
    button->AddSegment(New<Segment>(QStringLiteral("One"), 52));
    button->AddSegment(New<Segment>(QStringLiteral("Two"), 52));
    // Called once both segments are in, since the layout depends on their widths. 52 and 52 fill
    // the 104 points exactly, which the bounds checked in the tests rely on.
    button->SizeToFit();
    return button;
  }
  // The mean colour inside a segment, away from its border and caption.
  static QColor faceOf(const QImage& image, QRect segment, double s) {
    // Takes a strip 4 points wide, 3 points in from the left, top and bottom. For the segment at
    // (52, 0, 52, 24) at scale 2 it starts at pixel (110, 6) and is 8 by 36 pixels. The segment
    // must be more than 6 points high, or the strip is empty and n below stays 0.
    const QRect strip(int((segment.left() + 3) * s), int((segment.top() + 3) * s), int(4 * s),
                      int((segment.height() - 6) * s));
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
      for (int x = strip.left(); x <= strip.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        r += c.red();
        g += c.green();
        b += c.blue();
        ++n;
      }
    // The means are cut to whole numbers, so two faces compare equal when they are drawn alike,
    // and tiny differences may vanish.
    return QColor(int(r / n), int(g / n), int(b / n));
  }
};

TEST_F(SegmentedFace, ShowsEachSegmentWithItsCaptionSideBySide) {
  auto* button = twoSegments();
  Open();
  EXPECT_EQ(button->SegmentBounds(0), QRect(0, 0, 52, 24));
  // The second segment starts where the first one's width ends, with no gap or overlap. Bounds are
  // in points and relative to the button, not the window.
  EXPECT_EQ(button->SegmentBounds(1), QRect(52, 0, 52, 24));
  EXPECT_THROW(button->SegmentBounds(2), OutOfBoundsException);
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    const QImage image = Render(button, s);
    ASSERT_EQ(image.size(), QSize(int(104 * s), int(24 * s)));
    // Each caption stands in the middle of its own segment.
    for (int i = 0; i < 2; ++i) {
      const QRect segment = button->SegmentBounds(i);
      // Leaves out 4 points on each side so that the borders do not count as caption. For segment
      // 1 at scale 2 this is x 112, width 88, y 8 and height 32, all in pixels.
      const QRect inner(int((segment.left() + 4) * s), int(4 * s), int((segment.width() - 8) * s),
                        int(16 * s));
      const Ink caption = InkOf(image, Dark, inner);
      ASSERT_GT(caption.count, 10) << "segment " << i;
      // For segment 1 at scale 2 the middle is (52 + 26) * 2 = 156 pixels, and the caption may lie
      // up to 8 pixels from it. A caption drawn over the wrong segment cannot pass.
      EXPECT_NEAR(caption.centre.x(), (segment.left() + segment.width() / 2.0) * s, 4 * s) << "segment " << i;
    }
  }
}

TEST_F(SegmentedFace, TheSelectedSegmentShowsPressedInAndALaterWidthMovesTheRow) {
  auto* button = twoSegments();
  Open();
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    // The pass at scale 1 leaves the segment selected, so it is cleared again before the plain
    // image is taken.
    button->SegmentAt(1)->Selected(false);
    const QImage plain = Render(button, s);
    button->SegmentAt(1)->Selected(true);
    const QImage image = Render(button, s);
    EXPECT_NE(faceOf(image, button->SegmentBounds(1), s), faceOf(image, button->SegmentBounds(0), s))
        << "the selected segment looks otherwise than its neighbour";
    // Compares the same segment in two images, so a selection that also tinted its neighbour would
    // show here even though the two segments still differ.
    EXPECT_EQ(faceOf(image, button->SegmentBounds(0), s), faceOf(plain, button->SegmentBounds(0), s))
        << "the unselected one keeps its face";
  }
  // The proportional layout sets segment widths one by one.
  button->Width(150);
  // Each width takes effect alone: after both calls the second segment starts at 75, the new width
  // of the first, without another SizeToFit.
  button->SegmentAt(0)->Width(75);
  button->SegmentAt(1)->Width(75);
  EXPECT_EQ(button->SegmentBounds(1), QRect(75, 0, 75, 24));
  // Qt lists children in the order they were added, so index 1 is the second segment's button. The
  // caption must stay with it through the new widths and follow a later change.
  EXPECT_EQ(button->findChildren<QToolButton*>()[1]->text(), QStringLiteral("Two"));
  button->SegmentAt(1)->Caption(QStringLiteral("Deux"));
  EXPECT_EQ(button->findChildren<QToolButton*>()[1]->text(), QStringLiteral("Deux"));
}

TEST_F(SegmentedFace, ASegmentWithoutAWidthIsAsWideAsItsCaption) {
  auto* button = Add<DesktopSegmentedButton>(10, 10, 200, 24);
  button->AddSegment(New<Segment>(QStringLiteral("A much longer caption")));
  button->AddSegment(New<Segment>(QStringLiteral("B"), 30));
  const QRect first = button->SegmentBounds(0);
  // Strictly wider than the bare text, so the caption has some room around it. The button's own
  // font metrics are used, which keeps the check independent of the desktop's font.
  EXPECT_GT(first.width(), button->fontMetrics().horizontalAdvance(QStringLiteral("A much longer caption")));
  // QRect::right() is left + width - 1, so one is added to reach the first column after the
  // segment. The explicit width of 30 is kept beside the measured one.
  EXPECT_EQ(button->SegmentBounds(1), QRect(first.right() + 1, 0, 30, 24));
}

TEST_F(SegmentedFace, TheSegmentsTakeNoFocusAndCanOutliveTheirButton) {
  Ref<Segment> kept = New<Segment>(QStringLiteral("Kept"), 40);
  {
    // The inner block destroys the button while kept still holds the segment. The calls after it
    // would reach freed memory if the segment still tried to update its old button.
    DesktopSegmentedButton button;
    button.AddSegment(kept);
    for (QToolButton* b : button.findChildren<QToolButton*>()) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
  }
  // A layout keeps its segments as keys after the button is gone.
  kept->Width(10);
  kept->Caption(QStringLiteral("Still here"));
  EXPECT_EQ(kept->Width(), 10);
}

struct SelectionCase {
  const char* name;
  DesktopSegmentedButton::SelectionStyles style;
  std::vector<int> clicks;
  // Kept apart from shown because the segment's property and the check mark of Qt's button are
  // separate states that must agree after each click.
  std::vector<bool> selected;  // each segment's Selected after the clicks
  std::vector<bool> shown;     // each segment's button checked
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class SegmentClicks : public SegmentedFace, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SegmentClicks, SelectAsTheStyleSaysThenRaisePressed) {
  const SelectionCase& c = GetParam();
  auto* button = Add<DesktopSegmentedButton>(10, 10, 150, 24);
  // These segments have no width, so their places depend on the captions; the clicks therefore
  // take their points from SegmentBounds.
  for (const char* caption : {"One", "Two", "Three"}) button->AddSegment(New<Segment>(QString::fromLatin1(caption)));
  button->SizeToFit();
  button->SelectionStyle(c.style);
  std::vector<int> pressed;
  // One entry per event, copied inside the handler. Reading the segments after the clicks could
  // not tell whether the selection came before or after Pressed.
  std::vector<std::vector<bool>> seen;  // the selection as Pressed found it
  button->Pressed = [&](int index) {
    pressed.push_back(index);
    std::vector<bool> now;
    for (int i = 0; i < button->SegmentCount(); ++i) now.push_back(button->SegmentAt(i)->Selected());
    seen.push_back(now);
  };
  Open();
  for (int index : c.clicks) ClickAt(button, button->SegmentBounds(index).center());
  EXPECT_EQ(pressed, c.clicks);
  // Guards the back() below, which has no meaning on an empty vector.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), c.selected) << "Pressed comes after the selection";
  const QList<QToolButton*> buttons = button->findChildren<QToolButton*>();
  // Stops here on a wrong number of buttons, so that shown is known to hold one value per segment,
  // in segment order.
  ASSERT_EQ(buttons.size(), 3);
  std::vector<bool> shown;
  for (QToolButton* b : buttons) shown.push_back(b->isChecked());
  EXPECT_EQ(shown, c.shown);
}

// In MultipleToggles the clicks 0, 2, 0 switch the first segment on, the third on and the first
// off again, leaving only the third. SingleStaysOnASecondClick shows that a single selection
// cannot be clicked away, and that the second click still raises Pressed.
INSTANTIATE_TEST_SUITE_P(
    Styles, SegmentClicks,
    ::testing::Values(
        SelectionCase{"SingleKeepsTheLast", DesktopSegmentedButton::SelectionStyles::Single, {0, 2},
                      {false, false, true}, {false, false, true}},
        SelectionCase{"SingleStaysOnASecondClick", DesktopSegmentedButton::SelectionStyles::Single, {1, 1},
                      {false, true, false}, {false, true, false}},
        SelectionCase{"MultipleToggles", DesktopSegmentedButton::SelectionStyles::Multiple, {0, 2, 0},
                      {false, false, true}, {false, false, true}},
        SelectionCase{"NoneSelectsNothing", DesktopSegmentedButton::SelectionStyles::None, {0, 1},
                      {false, false, false}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SegmentedFace, PressInCodeSelectsAsAClickDoes) {
  auto* button = twoSegments();
  std::vector<int> pressed;
  button->Pressed = [&](int index) { pressed.push_back(index); };
  // The window has not been opened, so the selection and the check mark must change without any
  // painting or mouse event.
  button->Press(1);
  EXPECT_TRUE(button->SegmentAt(1)->Selected());
  EXPECT_TRUE(button->findChildren<QToolButton*>()[1]->isChecked());
  EXPECT_THROW(button->Press(2), OutOfBoundsException);
  // The refused index 2 adds no entry.
  EXPECT_EQ(pressed, (std::vector<int>{1}));
}

// ---- The bevel button ------------------------------------------------------------------------

bool Red(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }

struct CaptionCase {
  const char* name;
  DesktopBevelButton::CaptionAlignments alignment;
  Qt::LayoutDirection direction;
  // Counts sides of the screen, not the start or end of the reading direction.
  int side;  // -1 at the left edge, 0 in the middle, 1 at the right edge
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class BevelCaption : public ChoiceFaces, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(BevelCaption, StandsWhereTheAlignmentSays) {
  const CaptionCase& c = GetParam();
  auto* bevel = Add<DesktopBevelButton>(10, 10, 120, 22);
  bevel->Caption(QStringLiteral("Untitled"));
  // Pure red sets the caption apart from the grey bevel and border, so Red finds the text alone.
  bevel->TextColor(Color::RGB(255, 0, 0));
  bevel->CaptionAlignment(c.alignment);
  bevel->setLayoutDirection(c.direction);
  Open();
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    const QImage image = Render(bevel, s);
    const Ink caption = InkOf(image, Red);
    ASSERT_GT(caption.count, 20) << "the caption is drawn in its text colour";
    const double width = image.width();
    // Only the near edge is checked for an aligned caption: its box must begin or end within 12
    // points of that side. A centred one may be 2 points off the middle.
    switch (c.side) {
      case -1:
        EXPECT_LT(caption.box.left(), 12 * s);
        break;
      case 1:
        EXPECT_GT(caption.box.right(), width - 12 * s);
        break;
      default:
        EXPECT_NEAR(QRectF(caption.box).center().x(), width / 2, 2 * s);
    }
    EXPECT_NEAR(QRectF(caption.box).center().y(), image.height() / 2.0, 3 * s) << "centred from top to bottom";
  }
}

// Qt swaps plain left and right alignment in a right-to-left layout. LeftInRightToLeft asks that
// Left stay at the left edge all the same, while SysDirection does change sides with the layout.
INSTANTIATE_TEST_SUITE_P(
    Alignments, BevelCaption,
    ::testing::Values(
        CaptionCase{"Left", DesktopBevelButton::CaptionAlignments::Left, Qt::LeftToRight, -1},
        CaptionCase{"LeftInRightToLeft", DesktopBevelButton::CaptionAlignments::Left, Qt::RightToLeft, -1},
        CaptionCase{"Right", DesktopBevelButton::CaptionAlignments::Right, Qt::LeftToRight, 1},
        CaptionCase{"Center", DesktopBevelButton::CaptionAlignments::Center, Qt::LeftToRight, 0},
        CaptionCase{"SysDirection", DesktopBevelButton::CaptionAlignments::SysDirection, Qt::LeftToRight, -1},
        CaptionCase{"SysDirectionInRightToLeft", DesktopBevelButton::CaptionAlignments::SysDirection,
                    Qt::RightToLeft, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChoiceFaces, ABevelButtonShowsItsBackgroundColourOnlyWhenAskedTo) {
  // The style lightens a button colour into its gradient: blue stays the
  // leading channel.
  const auto bluish = [](QColor c) { return c.blue() > c.red() + 40 && c.blue() > c.green() + 40; };
  auto* bevel = Add<DesktopBevelButton>(10, 10, 60, 22);
  EXPECT_FALSE(bevel->HasBackgroundColor());
  // A null colour means that none was chosen.
  EXPECT_EQ(bevel->TextColor(), nullptr);
  // The colour is given while HasBackgroundColor is still false, so storing it must not switch it
  // on.
  bevel->BackgroundColor(Color::RGB(0, 0, 255));
  Open();
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    // Put back to false in each pass, since the pass before ended with the colour showing.
    bevel->HasBackgroundColor(false);
    EXPECT_EQ(InkOf(Render(bevel, s), bluish).count, 0) << "kept, not shown";
    bevel->HasBackgroundColor(true);
    const QImage image = Render(bevel, s);
    // More than half of the face must be blue: over 660 of the 1320 pixels at scale 1, so a
    // coloured border would not be enough.
    EXPECT_GT(InkOf(image, bluish).count, image.width() * image.height() / 2) << "the face takes the colour";
  }
}

TEST_F(ChoiceFaces, ABevelButtonWithoutATextColourKeepsTheDesktopsAndStillClicks) {
  auto* bevel = Add<DesktopBevelButton>(10, 10, 60, 22);
  bevel->Caption(QStringLiteral("Untitled"));
  int pressed = 0;
  bevel->Pressed = [&] { ++pressed; };
  Open();
  const QImage image = Render(bevel, 1);
  // The same test finds the caption in BevelCaption, where a red text colour is set; without one
  // no pixel may pass it.
  EXPECT_EQ(InkOf(image, Red).count, 0);
  EXPECT_GT(InkOf(image, Dark).count, 20) << "the caption in the desktop's button text colour";
  // The middle of the 60 by 22 button, sent through ClickAt so that a child lying there would
  // receive it as it would from the pointer.
  ClickAt(bevel, {30, 11});
  EXPECT_EQ(pressed, 1);
}

}  // namespace choicefaces
