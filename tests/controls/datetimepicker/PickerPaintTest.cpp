// The picker's face: geometry in buffer pixels at several scale factors, and
// the pixels that matter at scale factors 1 and 2.

#include "tests/controls/datetimepicker/PickerTestSupport.h"

#include "foundation/colors/KestovaColors.h"

#include <QImage>

namespace {

using Picker = KestovaDateTimePicker;
using Part = PickerProbe::Part;
using Hit = PickerProbe::Hit;
using kestova::test::EffectiveScale;

// Compares the layout the picker computes with the hit tests and the painted pixels, all in buffer
// pixels. Geometry tests set a scale factor, read the layout and probe partAt at points derived
// from it. Pixel tests grab the widget into an image and sample it at the same rectangles, so
// painting and hit testing cannot drift apart unnoticed. The layout is read again after a change
// of view, as each view has its own cells.
struct InsetCase {
  int border;
  double scale;
  int left, top, bottomGap;
};

class InsetTest : public PickerTest, public ::testing::WithParamInterface<InsetCase> {};

TEST_P(InsetTest, InsetsAreTheBorderInPixelsWithATopOfAtLeastOnePoint) {
  auto* p = Place();
  p->BorderSize(GetParam().border);
  EffectiveScale at(GetParam().scale);
  const auto& l = p->layout();
  EXPECT_EQ(l.left, GetParam().left);
  EXPECT_EQ(l.top, GetParam().top);
  // Measured from the bottom edge because the edge itself is cut to a whole pixel, not the gap.
  // With a border of 3 at 1.5 the inset is 4.5: left and top become 4, but in a buffer 351 high
  // the bottom falls at 346, a gap of 5.
  EXPECT_EQ(l.bh - l.bottom, GetParam().bottomGap);
  EXPECT_EQ(l.bandTop, l.top);
}

// A border of 0 still gives a top inset of one point, so 1 pixel at scale 1 and 2 at scale 2,
// while left and bottom go to 0.
INSTANTIATE_TEST_SUITE_P(Borders, InsetTest,
                         ::testing::Values(InsetCase{0, 1, 0, 1, 0}, InsetCase{0, 2, 0, 2, 0},
                                           InsetCase{3, 1.5, 4, 4, 5}, InsetCase{5, 2, 10, 10, 10}));

struct ScaleCase {
  double scale;
  int band;                  // header band height
  int buttonW, buttonH, glyph;  // view selector
  int arrow, gap;            // time section
};

class ScaleGeometryTest : public PickerTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleGeometryTest, BandButtonAndTimeArrowsFollowTheScale) {
  auto* p = Place();
  EffectiveScale at(GetParam().scale);
  const auto& l = p->layout();
  EXPECT_EQ(l.bandHeight, GetParam().band);
  ASSERT_TRUE(l.viewPosition);
  EXPECT_EQ(l.viewPosition->Width, GetParam().buttonW);
  EXPECT_EQ(l.viewPosition->Height, GetParam().buttonH);
  EXPECT_EQ(l.glyphSize, GetParam().glyph);
  // The left edge is not rounded: a button 78 wide in a buffer 489 wide starts at 205.5.
  EXPECT_DOUBLE_EQ(l.viewPosition->Left, l.bw / 2.0 - GetParam().buttonW / 2.0);
  // The button sits 5 points above the bottom inset.
  EXPECT_EQ(l.viewPosition->Bottom(), int(l.bottom - GetParam().buttonH - 5 * GetParam().scale) + GetParam().buttonH);
  p->ViewType(Picker::ViewTypes::Time);
  const auto& t = *p->layout().time;
  EXPECT_EQ(t.arrow, GetParam().arrow);
  EXPECT_EQ(t.gap, GetParam().gap);
  EXPECT_EQ(PickerProbe::TimeArrowRect(t, Part::HourUp).Width, GetParam().arrow);
}

// Not everything grows in proportion. The button is its glyph plus 20 by 10 points: 16 + 20 = 36
// wide at scale 1, 48 + 30 = 78 at 1.5, 48 + 40 = 88 at 2. The glyph is 48 at both larger scales,
// and the time arrow stays at 32 there. The gap is 5 points cut to whole pixels, so 7.5 becomes 7.
INSTANTIATE_TEST_SUITE_P(Scales, ScaleGeometryTest,
                         ::testing::Values(ScaleCase{1, 30, 36, 26, 16, 21, 5}, ScaleCase{1.5, 45, 78, 63, 48, 32, 7},
                                           ScaleCase{2, 60, 88, 68, 48, 32, 10}));

TEST_F(PickerTest, LockedViewDrawsNoButtonAndItsPlaceIsNotHot) {
  auto* p = Place();
  EffectiveScale at(1);
  // Copied before the view is locked, since the layout has no button rectangle afterwards.
  const fw::Rect button = *p->layout().viewPosition;
  p->LockView(true);
  EXPECT_FALSE(p->layout().viewPosition);
  EXPECT_NE(p->partAt(button.Center().X, button.Center().Y).part, Part::ViewSelector);
  // Without the button the Days body reaches the bottom inset, less 5 points.
  const auto& l = p->layout();
  EXPECT_EQ(l.bodyTop + l.bodyHeight, l.bottom - 5);
}

// Four columns share a width of 203, so each gets 50 whole pixels and 3 are left over at the
// right. A point at 201 lies in that rest and must hit nothing; it must not be given to month 4.
TEST_F(PickerTest, MonthCellsShareTheWidthAndLeaveTheRestToNoMonth) {
  auto* p = Place(203, 234);
  p->ViewType(Picker::ViewTypes::Months);
  EffectiveScale at(1);
  const auto& l = p->layout();
  ASSERT_EQ(l.months.size(), 12u);
  for (const auto& c : l.months) EXPECT_EQ(c.rect.Width, 50);
  const double y = l.months[0].rect.Center().Y;
  EXPECT_EQ(p->partAt(199, y), Hit(Part::Month, 4));
  EXPECT_EQ(p->partAt(201, y), Hit{});
  EXPECT_EQ(p->partAt(50, y), Hit(Part::Month, 1));  // the shared edge gives the lower month
  // The fifth cell, May, opens the second row; x = 100 is the edge shared by months 6 and 7, and
  // the lower one wins again.
  EXPECT_EQ(p->partAt(100, l.months[4].rect.Center().Y), Hit(Part::Month, 6));
}

TEST_F(PickerTest, ShortMonthBodyKeepsRowsOf24Pixels) {
  // The lone 1 is the top inset, which is there even without a border.
  auto* p = Place(326, 30 + 60 + 1 + 31);  // header 30, body 60, button 26 + 5
  p->ViewType(Picker::ViewTypes::Months);
  EffectiveScale at(1);
  const auto& l = p->layout();
  EXPECT_EQ(l.bodyHeight, 60);
  // Three rows in a body of 60 would be 20 high each, below the minimum of 24. The rows therefore
  // run past the body, to 72, and September, the first cell of the third row, starts 48 below its
  // top.
  EXPECT_EQ(l.months[8].rect.Height, 24);
  EXPECT_EQ(l.months[8].rect.Top, l.bodyTop + 48);
}

TEST_F(PickerTest, YearsFillRowsOfFourFourAndTwo) {
  auto* p = Place();
  p->ViewDate(D(2024, 7, 9));
  p->ViewType(Picker::ViewTypes::Years);
  EffectiveScale at(1);
  const auto& l = p->layout();
  ASSERT_EQ(l.years.size(), 10u);
  EXPECT_EQ(l.years.front().key, 2020);
  EXPECT_EQ(l.years.back().key, 2029);
  // Cell steps are taken from neighbours: the second year is one column to the right, the fifth
  // one row down.
  const double cw = l.years[1].rect.Left - l.years[0].rect.Left, ch = l.years[4].rect.Top - l.years[0].rect.Top;
  // The two years of the last row sit in the middle columns, so 2028 is one cell in from the left
  // and not at the edge. The empty places on either side must answer with no hit, as checked
  // below.
  EXPECT_EQ(p->CellRect(l.years, 2028).Left, l.left + cw);
  EXPECT_EQ(p->CellRect(l.years, 2029).Left, l.left + 2 * cw);
  EXPECT_EQ(p->CellRect(l.years, 2029).Top, l.bodyTop + 2 * ch);
  const double lastRow = l.bodyTop + 2.5 * ch;
  EXPECT_EQ(p->partAt(l.left + cw / 2, lastRow), Hit{});
  EXPECT_EQ(p->partAt(l.left + 3.5 * cw, lastRow), Hit{});
  EXPECT_EQ(p->partAt(l.left + 1.5 * cw, lastRow), Hit(Part::Year, 2028));
  EXPECT_TRUE(l.months.empty());  // another view's cells are gone
}

TEST_F(PickerTest, HeaderTitlesFollowTheView) {
  auto* p = Place();
  p->ViewDate(D(2030, 3, 4));
  const std::pair<Picker::ViewTypes, const char*> cases[] = {{Picker::ViewTypes::Days, "Mar 2030"},
                                                             {Picker::ViewTypes::Months, "2030"},
                                                             {Picker::ViewTypes::Years, "2030 - 2039"},
                                                             {Picker::ViewTypes::Time, "Time"}};
  // The Years title spans the decade of the view date, so 2030 gives 2030 - 2039. Time is the one
  // view without arrows in the header.
  for (const auto& [view, title] : cases) {
    p->ViewType(view);
    EXPECT_EQ(p->layout().title, title);
    EXPECT_EQ(p->layout().arrows, view != Picker::ViewTypes::Time);
  }
}

// Texts are listed in column order: hour, minute and, on the twelve-hour clock, the half of the
// day.
struct ClockCase {
  int hour, minute;
  bool twelve;
  std::vector<QString> texts;
};

class TimeTextTest : public PickerTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TimeTextTest, ColumnsShowTheViewTime) {
  auto* p = Place(326, 234, D(2024, 5, 15, GetParam().hour, GetParam().minute));
  p->ViewType(Picker::ViewTypes::Time);
  p->Time24Hour(!GetParam().twelve);
  std::vector<QString> texts;
  for (const auto& c : p->layout().time->columns) texts.push_back(c.text);
  EXPECT_EQ(texts, GetParam().texts);
  EXPECT_EQ(p->layout().time->columns.size(), GetParam().twelve ? 3u : 2u);
}

// Midnight and noon both read 12 and differ only in AM and PM; 13:30 becomes 01. The 24-hour row
// has no third column, and hours below ten keep their leading zero in both modes.
INSTANTIATE_TEST_SUITE_P(Times, TimeTextTest,
                         ::testing::Values(ClockCase{0, 5, true, {"12", "05", "AM"}},
                                           ClockCase{11, 59, true, {"11", "59", "AM"}},
                                           ClockCase{12, 0, true, {"12", "00", "PM"}},
                                           ClockCase{13, 30, true, {"01", "30", "PM"}},
                                           ClockCase{23, 59, true, {"11", "59", "PM"}},
                                           ClockCase{7, 5, false, {"07", "05"}}));

// Pixels at scale factors 1 and 2, with a border: each fill lands on the
// rectangle the hit tests use.
class PixelFixture : public PickerTest {
 protected:
  // The three fills differ from each other and from the white day text, so a sampled pixel tells
  // which look was painted.
  static constexpr fw::Color kBack = fw::Color::FromWord(0x00F0F0F0);
  static constexpr fw::Color kSelected = fw::Color::FromWord(0x00C00000);
  static constexpr fw::Color kHover = fw::Color::FromWord(0x0000A000);

  PickerProbe* Custom() {
    // The view date is today, so that today's cell is in the month on show.
    auto* p = Place(326, 234, fw::DateTime::Now());
    p->BorderSize(5);
    p->UseCustomColors(true);
    p->BGColor(kBack);
    p->SelectedDateBackground(kSelected);
    p->CurrentDateBGColor(kHover);
    p->DaysTextColor(fw::Color::RGB(255, 255, 255));
    Open();
    return p;
  }
  // Fill colour of a cell: a pixel 2 points in from its left edge, at half height.
  static QRgb Fill(const QImage& image, const fw::Rect& r, double s) {
    return image.pixel(int(r.Left + 2 * s), int(r.Top + r.Height / 2));
  }
  // Builds an opaque value, the form in which pixels of the grabbed image are compared.
  static QRgb Rgb(fw::Color c) { return qRgb(c.Red(), c.Green(), c.Blue()); }
};

class PickerPixelTest : public PixelFixture, public ::testing::WithParamInterface<double> {};

TEST_P(PickerPixelTest, CellLooksLandOnTheirHitRectangles) {
  auto* p = Custom();
  const int today = fw::DateTime::Now()->Day();
  // Today can remove at most one of the four days, so at least three remain for the roles below.
  // On the 10th they are 3, 17 and 24. All four exist in every month.
  std::vector<int> others;
  for (int d : {3, 10, 17, 24})
    if (d != today) others.push_back(d);
  const int both = others[0], hovered = others[1], plain = others[2];
  p->SelectValue(fw::DateTime::Now());
  p->SelectValue(D(p->ViewDate()->Year(), p->ViewDate()->Month(), both));
  EffectiveScale at(GetParam());
  const double s = GetParam();
  // Selected over hovered, selected over today.
  testinput::Hover(p, Centre(p, p->DayRect(both)));
  QImage image = p->grab().toImage();
  // The image must be in buffer pixels, 652 wide at scale 2; otherwise the layout rectangles could
  // not be used as image coordinates.
  ASSERT_EQ(image.width(), int(326 * s));
  EXPECT_EQ(Fill(image, p->DayRect(today), s), Rgb(kSelected));
  EXPECT_EQ(Fill(image, p->DayRect(both), s), Rgb(kSelected));
  EXPECT_EQ(Fill(image, p->DayRect(plain), s), Rgb(kBack));
  // The pointer moves to a day that is neither selected nor today, so the hover colour has no
  // other look to compete with.
  testinput::Hover(p, Centre(p, p->DayRect(hovered)));
  image = p->grab().toImage();
  const fw::Rect r = p->DayRect(hovered);
  EXPECT_EQ(Fill(image, r, s), Rgb(kHover));
  // The fill starts on the rectangle's left edge and not a pixel before it.
  EXPECT_EQ(image.pixel(int(r.Left) + 1, int(r.Top + r.Height / 2)), Rgb(kHover));
  EXPECT_NE(image.pixel(int(r.Left) - 1, int(r.Top + r.Height / 2)), Rgb(kHover));
  EXPECT_EQ(image.pixel(int(r.Left + r.Width / 2), int(r.Top) + 1), Rgb(kHover));
}

TEST_P(PickerPixelTest, FrameAndBandsAreWhereTheLayoutSays) {
  auto* p = Custom();
  p->HeaderBGColor(fw::Color::RGB(0, 0, 200));
  EffectiveScale at(GetParam());
  const QImage image = p->grab().toImage();
  const auto& l = p->layout();
  // The frame line is one pixel on the buffer's edge; the border inside it is background.
  EXPECT_EQ(image.pixel(0, l.bh / 2), qRgb(128, 128, 128));
  // One pixel left of the inset is still border, which takes the picker's background and not the
  // header colour.
  EXPECT_EQ(image.pixel(l.left - 1, l.bh / 2), Rgb(kBack));
  // The header band starts at the insets and is as tall as the layout says.
  EXPECT_EQ(image.pixel(l.left + 1, l.top + 1), qRgb(0, 0, 200));
  EXPECT_EQ(image.pixel(l.left + 1, l.top + l.bandHeight - 1), qRgb(0, 0, 200));
  EXPECT_NE(image.pixel(l.left - 1, l.top + 1), qRgb(0, 0, 200));
  // The weekday strip under it takes the same custom colour.
  EXPECT_EQ(image.pixel(l.left + 1, l.stripTop + l.stripHeight - 1), qRgb(0, 0, 200));
}

TEST_P(PickerPixelTest, ViewSelectorShowsTheClockOrTheCalendarInItsColour) {
  auto* p = Custom();
  p->ViewSelectorColor(fw::Color::RGB(0, 0, 255));
  EffectiveScale at(GetParam());
  // Counts exact matches inside the button, so blended edge pixels do not count. The rectangle is
  // read on each call because the view changes between the two.
  auto colouredPixels = [&] {
    const QImage image = p->grab().toImage();
    const fw::Rect r = *p->layout().viewPosition;
    int n = 0;
    for (int y = int(r.Top); y < int(r.Bottom()); ++y)
      for (int x = int(r.Left); x < int(r.Right()); ++x) n += image.pixel(x, y) == qRgb(0, 0, 255);
    return n;
  };
  const int clock = colouredPixels();
  p->ViewType(Picker::ViewTypes::Time);
  const int calendar = colouredPixels();
  EXPECT_GT(clock, 0);
  EXPECT_GT(calendar, 0);
  // Differing counts are what shows that the glyph changed with the view; two equal counts would
  // mean the same picture.
  EXPECT_NE(clock, calendar);
}

INSTANTIATE_TEST_SUITE_P(Scales, PickerPixelTest, ::testing::Values(1.0, 2.0));

enum class Look { Header, LeftArrow, RightArrow, Month, Year, HourDown, MinuteUp, ViewSelector };

struct HoverLookCase {
  Look look;
  double scale;
};

// Each hover look at scale factors 1 and 2: a pixel inside the hover box but
// clear of its text or glyph takes the hover colour while the pointer is
// over the part, and loses it once the pointer has moved away.
class HoverLookTest : public PixelFixture, public ::testing::WithParamInterface<HoverLookCase> {};

TEST_P(HoverLookTest, HoverBoxTakesItsColourOnlyWhileHovered) {
  // Two box colours unlike the general hover colour, so that a part painted with another part's
  // colour fails.
  const fw::Color arrowBox = fw::Color::RGB(0, 90, 160), selectorBox = fw::Color::RGB(170, 60, 0);
  auto* p = Custom();
  p->Time24Hour(false);
  p->ArrowColorHoverBG(arrowBox);
  p->ViewSelectorHoverBGColor(selectorBox);
  const Look look = GetParam().look;
  const double s = GetParam().scale;
  EffectiveScale at(s);
  const auto now = fw::DateTime::Now();
  fw::Rect hot;  // the hover target, in buffer pixels
  fw::Point probe;  // a pixel of its hover box that no text or glyph covers
  // The general hover colour applies unless a case below replaces it, as the year, time arrow and
  // view selector cases do.
  fw::Color expected = kHover;
  // Two points in from the left edge at half height: inside the box, but ahead of the centred text
  // or glyph.
  auto leftEdge = [&](const fw::Rect& r) { probe = fw::Point(r.Left + 2 * s, r.Top + r.Height / 2); };
  switch (look) {
    case Look::Header:
      hot = p->layout().headerRect;
      leftEdge(hot);
      break;
    case Look::LeftArrow:
      hot = *p->layout().leftRect;
      leftEdge(hot);
      break;
    case Look::RightArrow:
      hot = *p->layout().rightRect;
      leftEdge(hot);
      break;
    case Look::Month:
      p->ViewType(Picker::ViewTypes::Months);
      // Takes the month after the current one, wrapping December to January (12 % 12 + 1 = 1), so
      // the current month's own look stays out of the test.
      hot = p->CellRect(p->layout().months, now->Month() % 12 + 1);
      leftEdge(hot);
      break;
    case Look::Year: {
      p->ViewType(Picker::ViewTypes::Years);
      const int64_t first = p->layout().years.front().key;
      // Avoids the current year in the same way: in 2030 the decade's first year is the current
      // one, so 2031 is used; in 2026 it is 2020.
      hot = p->CellRect(p->layout().years, first == now->Year() ? first + 1 : first);
      leftEdge(hot);
      expected = KestovaColors::SystemAware::Accent();
      break;
    }
    case Look::HourDown:
    case Look::MinuteUp:
      p->ViewType(Picker::ViewTypes::Time);
      hot = p->TimeArrow(look == Look::HourDown ? Part::HourDown : Part::MinuteUp);
      // The box reaches 5 points round the arrow.
      probe = fw::Point(hot.Left - 2 * s, hot.Top + hot.Height / 2);
      expected = arrowBox;
      break;
    case Look::ViewSelector:
      hot = *p->layout().viewPosition;
      leftEdge(hot);
      expected = selectorBox;
      break;
  }
  // Grabs a fresh image on each call, so it reports the look at that moment.
  auto pixel = [&] { return p->grab().toImage().pixel(int(probe.X), int(probe.Y)); };
  // Must hold before any hovering: if the pixel had the colour from the start, the check after the
  // hover would prove nothing.
  ASSERT_NE(pixel(), Rgb(expected));
  testinput::Hover(p, Centre(p, hot));
  EXPECT_EQ(pixel(), Rgb(expected));
  // Onto the band left of the title's box, where no part lies in any view.
  const auto& l = p->layout();
  // Hover takes widget points while the layout is in buffer pixels, hence the division by the
  // scale.
  testinput::Hover(p, {l.headerRect.Left / s - 8, (l.bandTop + l.bandHeight / 2.0) / s});
  EXPECT_NE(pixel(), Rgb(expected));
  // Hovered again so that the second way of ending a hover, the pointer leaving the widget
  // altogether, starts from a lit box.
  testinput::Hover(p, Centre(p, hot));
  testinput::Leave(p);
  EXPECT_NE(pixel(), Rgb(expected));
}

// Eight looks at two scales make 16 cases, built by a lambda that runs when the suite is
// instantiated.
INSTANTIATE_TEST_SUITE_P(
    Looks, HoverLookTest,
    ::testing::ValuesIn([] {
      std::vector<HoverLookCase> cases;
      for (double s : {1.0, 2.0})
        for (Look look : {Look::Header, Look::LeftArrow, Look::RightArrow, Look::Month, Look::Year, Look::HourDown,
                          Look::MinuteUp, Look::ViewSelector})
          cases.push_back({look, s});
      return cases;
    }()));



}  // namespace
