// The calendar's drawing at scale factors 1 and 2: the header and its hit
// rectangles, the month cells with their bars, links and texts, the event
// colour rule, the more popover, the drag ghost and the border. Geometry is
// read from the layout the paint draws from; colours from the pixels.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using fw::Color;

namespace {

// Builds an event between two parsed times. Without a title it passes an empty string, which the
// bar text tests need to show a bar with a start time and nothing after it.
fw::Ref<Event> lasting(const char* start, const char* end, const QString& title = QString()) {
  return fw::New<Event>(title, QString(), At(start), At(end));
}

// Takes no alpha, so the tests that need a partly transparent colour build their ColorGroup
// directly.
fw::Ref<fw::ColorGroup> group(int r, int g, int b) { return fw::New<fw::ColorGroup>(Color::RGB(r, g, b)); }

// Alpha is dropped and the result is opaque. Comparing a pixel with == therefore also requires
// that pixel to be opaque, because QColor equality includes alpha.
QColor rgb(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// The pixel under a point of the control.
QColor pixel(const QImage& image, double x, double y) {
  // Coordinates are in points and are truncated to device pixels: y = 0.5 reads row 0 at scale 1
  // and row 1 at scale 2. A sample half a point inside an edge therefore stays within a one-point
  // line at both scales.
  const double s = image.devicePixelRatio();
  return image.pixelColor(int(x * s), int(y * s));
}

// Whether a colour is within 2 of another in every channel.
bool near(const QColor& a, const QColor& b) {
  // The slack absorbs rounding in blended colours. Alpha is not compared.
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

// Pixels of the point rectangle whose colour is near `ink`.
int inkOf(const QImage& image, const fw::Rect& r, const QColor& ink) {
  // The right and bottom edges are exclusive: a rectangle from 10 to 12 covers pixels 20 to 23 at
  // scale 2.
  const double s = image.devicePixelRatio();
  int n = 0;
  for (int y = int(r.Top * s); y < int(r.Bottom() * s); ++y)
    for (int x = int(r.Left * s); x < int(r.Right() * s); ++x)
      if (near(image.pixelColor(x, y), ink)) ++n;
  // The count grows with the square of the scale, so callers compare it with zero and not with a
  // fixed number.
  return n;
}

const QColor kWhite(255, 255, 255);

// The parameter is the scale factor, which goes into the rendering and into the pictures that
// measure text. Expected rectangles are in points, so the same numbers hold at both scales.
class CalendarDrawing : public calendartest::InUSEnglish, public testing::WithParamInterface<double> {
 protected:
  // Has to run before the other helpers, which all read cal_. The fixed display date keeps the
  // visible cells independent of the day on which the tests run.
  Calendar* place(int width, int height) {
    cal_ = Add<Calendar>(0, 0, width, height);
    cal_->FirstDayOfWeek(1);
    cal_->DisplayDate(At("2024-03-15 10:30"));
    return cal_;
  }
  // Painting is more than taking a picture: it also makes the hit rectangles current, so tests
  // paint before they look at hits.
  QImage paint() { return Render(cal_, GetParam()); }
  // Returns a reference to the layout for the current state. Ask for it again after changing the
  // control instead of keeping an older reference.
  const Access::Layout& layout() { return Access::LayoutOf(*cal_); }
  // The laid-out cell of a day.
  const Access::MonthCell& cell(const char* day) {
    // Both sides are dereferenced, so days match by value. The strings passed in carry no time,
    // which means the cells hold plain dates.
    for (const auto& c : layout().cells)
      if (*c.date == *At(day)) return c;
    // There is no cell to return a reference to, so a wrong day ends the test with an exception
    // that the test framework reports as a failure.
    throw std::runtime_error("no such cell");
  }
  // A cell does not own its bars: it holds a half-open index range into the list shared by the
  // whole layout. The rectangles are copied out, so the result survives a later layout.
  std::vector<fw::Rect> segmentsOf(const Access::MonthCell& c) {
    return {layout().eventSegmentBounds.begin() + long(c.segmentsBegin),
            layout().eventSegmentBounds.begin() + long(c.segmentsEnd)};
  }
  // Expected colours come from the calendar's own palette function, so these tests check which
  // colour goes where and not the palette's values.
  static Calendar::ThemeColors light() { return Calendar::ThemeColorsFor(false, false); }

  Calendar* cal_ = nullptr;
};

// ---- Header ----

TEST_P(CalendarDrawing, HeaderButtonsSitInTheBandAndStoreTheirRectangles) {
  place(800, 600);
  Open();
  const QImage image = paint();
  const auto& l = layout();
  // These numbers fit a header of 40: a button 28 high, centred, leaves 6 above and ends at 34.
  EXPECT_EQ(l.prevButtonRect.Top, 6);
  EXPECT_EQ(l.prevButtonRect.Bottom(), 34);
  EXPECT_EQ(l.baseline, 25);
  EXPECT_EQ(l.prevButtonRect.Right(), l.titleLeft - 10);
  EXPECT_EQ(l.nextButtonRect.Left, l.titleLeft + l.titleWidth + 10);
  ASSERT_EQ(l.headerViewButtonBounds.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const fw::Rect& r = l.headerViewButtonBounds[i];
    // Three buttons of 64 make 192, and 10 stay free at the right, so the left edges are 598, 662
    // and 726.
    EXPECT_EQ(r.Left, 800 - 192 - 10 + 64.0 * double(i));
    EXPECT_EQ(r.Top, 6);
    EXPECT_EQ(r.Width, 64);
    EXPECT_EQ(r.Height, 28);
  }
  EXPECT_EQ(l.todayButtonRect.Width, 0);  // hidden until asked for
  const Calendar::ThemeColors t = light();
  EXPECT_EQ(pixel(image, 400, 2), rgb(t.header));
  // Sampled 3 points inside the left edge, to read the button's fill and not its arrow.
  EXPECT_EQ(pixel(image, l.prevButtonRect.Left + 3, 20), rgb(t.button));
  EXPECT_EQ(pixel(image, l.headerViewButtonBounds[0].Left + 5, 11), rgb(t.selectedButton));  // Month
  EXPECT_EQ(pixel(image, l.headerViewButtonBounds[1].Left + 5, 11), rgb(t.button));
  EXPECT_GT(inkOf(image, fw::Rect(l.titleLeft, 10, l.titleWidth, 20), rgb(t.text)), 0);
  // Centring 28 in 24 would give a top of -2. The expected top is 2, so the buttons end at 30,
  // below the band, while the baseline still moves up from 25 to 17.
  cal_->HeaderHeight(24);
  paint();
  EXPECT_EQ(layout().prevButtonRect.Top, 2);
  EXPECT_EQ(layout().headerViewButtonBounds[0].Bottom(), 30);
  EXPECT_EQ(layout().baseline, 17);
}

// Today is asked for here so that its empty rectangle comes from the disabled state and not from
// the default, which hides it as well.
TEST_P(CalendarDrawing, ADisabledHeaderDrawsBandLineAndTitleOnly) {
  place(800, 600);
  cal_->TodayButtonVisible(true);
  cal_->Enabled(false);
  Open();
  const QImage image = paint();
  const auto& l = layout();
  EXPECT_EQ(l.todayButtonRect.Left, 0);
  EXPECT_EQ(l.todayButtonRect.Top, 0);
  EXPECT_EQ(l.todayButtonRect.Width, 0);
  EXPECT_EQ(l.todayButtonRect.Height, 0);
  EXPECT_TRUE(l.headerViewButtonBounds.empty());
  EXPECT_EQ(l.prevButtonRect.Width, 28);  // still laid out
  const Calendar::ThemeColors t = light();
  EXPECT_EQ(pixel(image, l.prevButtonRect.Left + 3, 20), rgb(t.header));
  // x = 613 lies inside the first view button's usual place, 598 to 662, so the header colour
  // there shows that no button was drawn.
  EXPECT_EQ(pixel(image, 800 - 192 + 5, 11), rgb(t.header));
  EXPECT_GT(inkOf(image, fw::Rect(l.titleLeft, 10, l.titleWidth, 20), rgb(t.text)), 0);
}

TEST_P(CalendarDrawing, BothBoundsHideArrowsAndTodayButNotTheViews) {
  place(800, 600);
  cal_->TodayButtonVisible(true);
  Open();
  paint();
  // Establishes that arrows and Today are present without bounds, so their absence below can be
  // put down to the two dates.
  EXPECT_TRUE(layout().showArrows);
  EXPECT_GT(layout().todayButtonRect.Width, 0);
  cal_->DisplayDateMinimum(At("2024-03-06"));
  cal_->DisplayDateMaximum(At("2024-03-20"));
  const QImage image = paint();
  EXPECT_FALSE(layout().showArrows);
  EXPECT_EQ(layout().todayButtonRect.Width, 0);
  EXPECT_EQ(layout().headerViewButtonBounds.size(), 3u);
  // The arrow's rectangle is still used to find the spot. Its place shows the plain band, so
  // whether arrows are drawn is told by showArrows and not by an empty rectangle.
  EXPECT_EQ(pixel(image, layout().prevButtonRect.Left + 3, 20), rgb(light().header));
}

// Today is at least 56 wide and each group goes whole once it no longer
// clears the centre block by 10.
TEST_P(CalendarDrawing, TodayAndTheViewGroupDisappearSeparatelyOnNarrowWidths) {
  place(800, 600);
  cal_->TodayButtonVisible(true);
  // A caption of blanks alone counts as no caption and falls back to "Today".
  cal_->TodayButtonCaption(QStringLiteral("  "));
  Open();
  paint();
  EXPECT_EQ(layout().todayCaption, "Today");
  // The button's width depends on measured text, so the expectation measures at the same scale as
  // the paint.
  const fw::Ref<fw::Picture> measuring = KestovaSuite::MeasuringPicture(GetParam());
  fw::Graphics& m = measuring->Graphics();
  EXPECT_EQ(layout().todayButtonRect.Width, std::max(56.0, m.TextWidth(QStringLiteral("Today")) + 20));
  // One letter plus 20 of padding stays below the minimum, so the width is exactly 56.
  cal_->TodayButtonCaption(QStringLiteral("T"));
  paint();
  EXPECT_EQ(layout().todayButtonRect.Width, 56);
  EXPECT_EQ(layout().todayButtonRect.Left, 10);
  bool sawTodayWithoutViews = false;
  for (int width = 800; width >= 100; width -= 10) {
    cal_->Width(width);  // the layout follows the size before any paint
    const auto& l = layout();
    // Today starts at 10, is 56 wide and needs 10 free after it, so the previous arrow may not
    // start before 76.
    EXPECT_EQ(l.showToday, l.prevButtonRect.Left >= 56 + 20) << width;
    EXPECT_EQ(l.showViews, width - 192 - 10 >= l.nextButtonRect.Right() + 10) << width;
    EXPECT_EQ(l.headerViewButtonBounds.size(), l.showViews ? 3u : 0u) << width;
    // With the title block centred, Today needs 76 points on its side and the views need 10 + 192
    // + 10 = 212 on theirs. The views therefore go first as the control narrows, and the flag
    // proves that the sweep passed through that state.
    sawTodayWithoutViews |= l.showToday && !l.showViews;
  }
  EXPECT_TRUE(sawTodayWithoutViews);
}

// Hit rectangles describe what was drawn: none before the first paint,
// and afterwards a change is hit where the next paint will draw it.
TEST_P(CalendarDrawing, HitRectanglesStartWithTheFirstPaintAndFollowChanges) {
  place(800, 600);
  // Reads the layout used for hits, not the one layout() returns. The explicit return type keeps
  // it a reference, so each call sees the current rectangles.
  const auto hits = [&]() -> const Access::Layout& { return Access::HitLayoutOf(*cal_); };
  EXPECT_EQ(hits().prevButtonRect.Width, 0);
  EXPECT_TRUE(hits().headerViewButtonBounds.empty());
  EXPECT_TRUE(hits().dateBoundRectangles.empty());
  EXPECT_EQ(Access::PartAt(*cal_, 400, 300).part, Access::Part::None);
  Open();
  paint();
  EXPECT_EQ(hits().headerViewButtonBounds.size(), 3u);
  // The rows in view (6 to 11 of 18) and two either side.
  EXPECT_EQ(hits().dateBoundRectangles.size(), 10u * 7);
  EXPECT_EQ(Access::PartAt(*cal_, 400, 300).part, Access::Part::Date);
  const auto e = HourAt("2024-03-12 09:00");
  cal_->AddEvent(e);
  // Bounds are looked up for this very event object. A second event with the same start finds
  // nothing, as the last check shows.
  const fw::Rect* bar = Access::PrimaryBounds(*cal_, e);  // not painted yet
  ASSERT_NE(bar, nullptr);
  const fw::Rect day = cell("2024-03-12").bounds;
  // A bar is inset by 2 on both sides and starts 20 below the cell's top, under the day's number
  // row.
  EXPECT_EQ(bar->Left, day.Left + 2);
  EXPECT_EQ(bar->Top, day.Top + 20);
  EXPECT_EQ(bar->Width, day.Width - 4);
  EXPECT_EQ(bar->Height, 18);
  cal_->RemoveAllViewButtons();
  EXPECT_TRUE(hits().headerViewButtonBounds.empty());
  EXPECT_EQ(Access::PrimaryBounds(*cal_, HourAt("2024-03-12 09:00")), nullptr);  // another object
}

// A layout made before the events are rebuilt does not outlive the rebuild:
// the paint hits and draws the new event, not the stale layout's bars.
TEST_P(CalendarDrawing, ALayoutMadeBeforeARebuildIsNotKept) {
  place(800, 600);
  Open();
  paint();
  const auto e = HourAt("2024-03-12 09:00");
  cal_->AddEvent(e);
  // Confirms the starting point: the cached layout still lacks the added event. If it already held
  // the event, the checks after the paint would prove nothing.
  EXPECT_TRUE(Access::CachedLayoutOf(*cal_).eventSegmentEvents.empty());  // the old events
  paint();
  const auto& hits = Access::HitLayoutOf(*cal_);
  ASSERT_EQ(hits.eventSegmentEvents.size(), 1u);
  EXPECT_EQ(hits.eventSegmentEvents[0], e);
  const fw::Rect day = cell("2024-03-12").bounds;
  // The bar spans 20 to 38 below the cell's top, so 25 falls inside it.
  EXPECT_EQ(cal_->EventAtPoint(fw::Point(day.Left + 10, day.Top + 25)), e);
}

// ---- Month cells ----

TEST_P(CalendarDrawing, TheMonthShadesOtherMonthsAndShowsTheDaysTitles) {
  place(800, 600);
  const Color red = Color::RGB(255, 0, 0);
  // The title is set with a time of 14:30, yet the background set for the plain date shows on the
  // same cell: titles belong to the day, not to the moment.
  cal_->MonthDayTitle(At("2024-03-12 14:30"), QStringLiteral("Review"));
  cal_->DayTitleBackgroundColor(At("2024-03-12"), red);  // opaque, painted
  cal_->DayTitleBackgroundColor(At("2024-03-13"), red);  // no title: nothing
  Open();
  const QImage image = paint();
  const auto& march = cell("2024-03-20");
  const auto& february = cell("2024-02-27");
  EXPECT_FALSE(march.otherMonth);
  EXPECT_TRUE(february.otherMonth);
  // 50 points down is below the number row and these days have no events, so the sample shows the
  // cell's own shade.
  EXPECT_EQ(pixel(image, march.bounds.Left + 5, march.bounds.Top + 50), rgb(light().background));
  EXPECT_EQ(pixel(image, february.bounds.Left + 5, february.bounds.Top + 50), rgb(light().header));
  const auto& titled = cell("2024-03-12");
  EXPECT_EQ(pixel(image, titled.bounds.Left + 4, titled.bounds.Top + 4), QColor(255, 0, 0));
  const auto& untitled = cell("2024-03-13");
  EXPECT_EQ(pixel(image, untitled.bounds.Left + 4, untitled.bounds.Top + 4), rgb(light().background));
}

TEST(CalendarMonthRows, WeekNumbersAndTitleRoom) {
  // A row from Sunday 29 December 2024 shows Monday's week, 1 of 2025; one
  // from Saturday 28 December shows Sunday's, 52 of 2024.
  EXPECT_EQ(Access::RowWeekNumber(At("2024-12-29")), 1);
  EXPECT_EQ(Access::RowWeekNumber(At("2024-12-28")), 52);
  EXPECT_EQ(Access::TitleRoom(100, 60, 13), 26);
  // With nothing left over, the room is 0 and not a negative width.
  EXPECT_EQ(Access::TitleRoom(0, 30, 13), 0);
}

// With the default row of 96 the band is 76: three bars fit, four give two
// bars and "+2 More".
TEST_P(CalendarDrawing, AFullCellEndsInAMoreLink) {
  place(800, 600);
  // Bars are 18 high and start 20 apart. Three end at 58, within the 76; a fourth would end at 78,
  // so the other cell gives its third row to the link and hides two events.
  for (int i = 0; i < 3; ++i) cal_->AddEvent(HourAt("2024-03-12 09:00"));
  for (int i = 0; i < 4; ++i) cal_->AddEvent(HourAt("2024-03-13 09:00"));
  Open();
  const QImage image = paint();
  const auto& three = cell("2024-03-12");
  const auto& four = cell("2024-03-13");
  EXPECT_EQ(segmentsOf(three).size(), 3u);
  EXPECT_FALSE(three.moreLinkDrawn);
  EXPECT_EQ(segmentsOf(four).size(), 2u);
  ASSERT_TRUE(four.moreLinkDrawn);
  EXPECT_EQ(four.moreCount, 2);
  EXPECT_EQ(four.moreLink.Top, four.bounds.Top + 20 + 40);
  ASSERT_EQ(layout().moreBounds.size(), 1u);
  EXPECT_EQ(*layout().moreDates[0], *At("2024-03-13"));
  // The link's right and bottom edges still count as hits; the next check, one point further
  // right, misses.
  EXPECT_EQ(*Access::MoreDateAt(*cal_, four.moreLink.Right(), four.moreLink.Bottom()), *At("2024-03-13"));
  EXPECT_EQ(Access::MoreDateAt(*cal_, four.moreLink.Right() + 1, four.moreLink.Top), nullptr);
  EXPECT_EQ(pixel(image, four.moreLink.Right() - 4, four.moreLink.Top + 9), rgb(light().button));
  EXPECT_GT(inkOf(image, four.moreLink, rgb(light().mutedText)), 0);
}

// One day's stack: the height on offer and the number of events, with the bars and link expected
// from them.
struct StackCase {
  const char* name;
  double available;
  int events;
  size_t bars;
  int64_t moreCount;  // 0: no link drawn
  double moreTop;     // from the band's top
};

// Found by the test framework through the struct's namespace, so a failing case is reported by its
// name and not as raw bytes.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

// Lays out a single day without painting, so it needs no scale and does not use the drawing
// fixture.
class DayStack : public kestova::test::ControlTest, public testing::WithParamInterface<StackCase> {};

TEST_P(DayStack, BarsFitOrEndInALink) {
  const StackCase& c = GetParam();
  auto* cal = Add<Calendar>(0, 0, 800, 600);
  cal->DisplayDate(At("2024-03-15"));
  for (int i = 0; i < c.events; ++i) cal->AddEvent(HourAt("2024-03-12 09:00"));
  Access::Layout l;
  // The day is laid into a fresh layout, so the lists hold this day alone. With the 2-point
  // insets, the expected bars fit a cell that starts at 10 and is 120 wide, with its band at 100.
  const Access::MonthCell cell = Access::LayDay(*cal, At("2024-03-12"), c.available, l);
  EXPECT_EQ(l.eventSegmentBounds.size(), c.bars);
  for (size_t i = 0; i < l.eventSegmentBounds.size(); ++i) {
    const fw::Rect& r = l.eventSegmentBounds[i];
    EXPECT_EQ(r.Left, 12);
    EXPECT_EQ(r.Top, 100 + 20.0 * double(i));
    EXPECT_EQ(r.Width, 116);
    EXPECT_EQ(r.Height, 18);
  }
  EXPECT_EQ(cell.moreLinkDrawn, c.moreCount > 0);
  if (c.moreCount > 0) {
    EXPECT_EQ(cell.moreCount, c.moreCount);
    EXPECT_EQ(cell.moreLink.Top, 100 + c.moreTop);
  }
}

// Five bars end at 4 * 20 + 18 = 98 and fit in 100; a sixth would end at 118, so the fifth row
// becomes the link at 80. In 30 there is one row: a bar for a single event, the link for two.
INSTANTIATE_TEST_SUITE_P(Cases, DayStack,
                         testing::Values(StackCase{"fiveFitIn100", 100, 5, 5, 0, 0},
                                         StackCase{"sixGiveFourAndALink", 100, 6, 4, 2, 80},
                                         StackCase{"oneFitsIn30", 30, 1, 1, 0, 0},
                                         StackCase{"twoIn30GiveTheLinkOnly", 30, 2, 0, 2, 0}),
                         [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

// A lone event taller than its band draws nothing and keeps its link
// rectangle one row above the band.
TEST(CalendarDayStack, ALoneEventThatDoesNotFitStoresALinkAboveItsBand) {
  Calendar cal;
  cal.Height(600);
  cal.DisplayDate(At("2024-03-15"));
  cal.AddEvent(HourAt("2024-03-12 09:00"));
  Access::Layout l;
  const Access::MonthCell cell = Access::LayDay(cal, At("2024-03-12"), 10, l);
  EXPECT_TRUE(l.eventSegmentBounds.empty());
  EXPECT_FALSE(cell.moreLinkDrawn);
  ASSERT_EQ(l.moreBounds.size(), 1u);
  EXPECT_EQ(l.moreBounds[0].Left, 12);
  EXPECT_EQ(l.moreBounds[0].Top, 80);
  EXPECT_EQ(l.moreBounds[0].Width, 116);
  EXPECT_EQ(l.moreBounds[0].Height, 18);
}

// An event counts as all-day when it lasts 24 hours or carries the flag; 23 hours and 59 minutes
// is not enough. Inside both groups the order of adding is kept: the 08:00 event stays ahead of
// the one starting at midnight.
TEST(CalendarDayStack, AllDayEventsComeFirst) {
  Calendar cal;
  cal.Height(600);
  cal.DisplayDate(At("2024-03-15"));
  const auto timed = HourAt("2024-03-12 08:00");
  const auto almost = lasting("2024-03-12 00:00", "2024-03-12 23:59");
  const auto day = lasting("2024-03-12 00:00", "2024-03-13 00:00");  // 24 hours
  const auto flagged = HourAt("2024-03-12 12:00");
  flagged->AllDay(true);
  cal.AddEvents({timed, almost, day, flagged});
  Access::Layout l;
  // Four bars need 78, so a height of 200 shows them all and the whole order can be compared.
  Access::LayDay(cal, At("2024-03-12"), 200, l);
  EXPECT_EQ(l.eventSegmentEvents, (std::vector<fw::Ref<Event>>{day, flagged, timed, almost}));
}

// Event, then calendar, then theme; the accent and a white border for a
// selected event, the selected-event colours over those.
TEST_P(CalendarDrawing, BarsFollowTheEventColourRule) {
  place(800, 600);
  const auto own = HourAt("2024-03-12 09:00");
  const auto plain = HourAt("2024-03-13 09:00");
  own->BackgroundColor(group(200, 0, 0));
  cal_->AddEvents({own, plain});
  Open();
  // Paints afresh on every call, because the colours and the selection change between checks. The
  // sample near the right end keeps clear of the text, which starts at the left. The event must be
  // in view, since its bounds are dereferenced.
  auto fillAt = [&](const fw::Ref<Event>& e) {
    const QImage image = paint();
    const fw::Rect r = *Access::PrimaryBounds(*cal_, e);
    return pixel(image, r.Right() - 3, r.Top + 9);
  };
  auto borderAt = [&](const fw::Ref<Event>& e) {
    const QImage image = paint();
    const fw::Rect r = *Access::PrimaryBounds(*cal_, e);
    // Half a point below the top edge lies on the border line, and 20 in from the left is clear of
    // the rounded corner.
    return pixel(image, r.Left + 20, r.Top + 0.5);
  };
  EXPECT_EQ(fillAt(plain), rgb(light().eventFill));
  EXPECT_EQ(borderAt(plain), rgb(light().eventBorder));
  cal_->EventBackgroundColor(group(0, 150, 0));
  EXPECT_EQ(fillAt(plain), QColor(0, 150, 0));
  // The event's own colour wins over the calendar's, while the plain event has just taken the
  // calendar's green.
  EXPECT_EQ(fillAt(own), QColor(200, 0, 0));
  cal_->SelectedEvent(own);
  // Selection replaces even a colour set on the event itself.
  EXPECT_EQ(fillAt(own), rgb(Color::AccentThemeColor()));
  EXPECT_EQ(borderAt(own), kWhite);
  cal_->SelectedEventBackgroundColor(group(90, 0, 90));
  EXPECT_EQ(fillAt(own), QColor(90, 0, 90));
}

// The start time, 4 points, then the title; no time for all-day or
// overnight bars, which start their title at left + 4.
TEST_P(CalendarDrawing, MonthBarsWriteTheStartTimeBeforeTheTitle) {
  place(800, 600);
  const auto nine = lasting("2024-03-12 09:00", "2024-03-12 10:00");
  // The wide letters put ink close to the title's start, so a title that begins a few points off
  // is noticed.
  const auto nineTitled = lasting("2024-03-13 09:00", "2024-03-13 10:00", QStringLiteral("MMMMMMMM"));
  const auto allDay = lasting("2024-03-14 00:00", "2024-03-15 00:00", QStringLiteral("MMMMMMMM"));
  const auto overnight = lasting("2024-03-20 22:00", "2024-03-21 02:00", QStringLiteral("MMMMMMMM"));
  cal_->AddEvents({nine, nineTitled, allDay, overnight});
  Open();
  const QImage image = paint();
  const fw::Ref<fw::Picture> measuring = KestovaSuite::MeasuringPicture(GetParam());
  fw::Graphics& m = measuring->Graphics();
  const double captionEnd = 4 + m.TextWidth(QStringLiteral("9a"));
  // Counts white pixels between two offsets from the bar's left edge. One point is left out at the
  // top and bottom of the 18-high bar to keep its border out of the count.
  auto columns = [&](const fw::Ref<Event>& e, double from, double to) {
    const fw::Rect r = *Access::PrimaryBounds(*cal_, e);
    return inkOf(image, fw::Rect(r.Left + from, r.Top + 1, to - from, 16), kWhite);
  };
  EXPECT_GT(columns(nine, 4, captionEnd), 0);                         // "9a"
  EXPECT_EQ(columns(nine, captionEnd + 1, 100), 0);                   // no title
  EXPECT_EQ(columns(nineTitled, captionEnd + 1, captionEnd + 4), 0);  // the gap
  EXPECT_GT(columns(nineTitled, captionEnd + 4, captionEnd + 20), 0);
  EXPECT_GT(columns(allDay, 4, 8), 0);  // the title from the left
  EXPECT_GT(columns(overnight, 4, 8), 0);
  const fw::Rect allDayBar = *Access::PrimaryBounds(*cal_, allDay);  // clear of the rounded corners
  EXPECT_EQ(inkOf(image, fw::Rect(allDayBar.Left + 1, allDayBar.Top + 5, 2, 8), kWhite), 0);
}

// Inside each cell's outline, in this order: restrictions, background
// events (no more transparent than alpha 72), the selected range.
TEST_P(CalendarDrawing, CellsShowBackgroundEventsRestrictionsAndTheRange) {
  place(800, 600);
  auto background = [&](const char* day, Color c) {
    auto e = HourAt(day);
    e->IsBackground(true);
    e->BackgroundColor(fw::New<fw::ColorGroup>(c));
    cal_->AddEvent(e);
  };
  // The samples at 4, 10 and 16 below the cell's top fall into three bands stacked in order of
  // adding; 40 lies beneath them and shows the plain cell.
  background("2024-03-12 08:00", Color::RGB(255, 0, 0));
  background("2024-03-12 09:00", Color::RGB(0, 255, 0));
  background("2024-03-12 10:00", Color::RGB(0, 0, 255));
  cal_->BackgroundEventCollisionBehavior(Calendar::BackgroundEventCollisionBehaviors::Stack);
  // The same date as start and end covers that whole day, whereas the selected range below
  // excludes its end date.
  auto restriction = fw::New<KestovaVuvOzodoravRestriction>(At("2024-03-26"), At("2024-03-26"), QString());
  restriction->FillColor(Color::RGB(250, 240, 0));
  cal_->AddRestriction(restriction);
  cal_->SelectedDateRangeColor(group(10, 200, 10));
  cal_->SelectDateRange(At("2024-03-18"), At("2024-03-20"));  // Monday and Tuesday, not Wednesday
  Open();
  QImage image = paint();
  const fw::Rect stacked = cell("2024-03-12").bounds;
  EXPECT_EQ(pixel(image, stacked.Left + 5, stacked.Top + 4), QColor(255, 0, 0));
  EXPECT_EQ(pixel(image, stacked.Left + 5, stacked.Top + 10), QColor(0, 255, 0));
  EXPECT_EQ(pixel(image, stacked.Left + 5, stacked.Top + 16), QColor(0, 0, 255));
  EXPECT_EQ(pixel(image, stacked.Left + 5, stacked.Top + 40), rgb(light().background));
  const fw::Rect restricted = cell("2024-03-26").bounds;
  EXPECT_EQ(pixel(image, restricted.Left + 5, restricted.Top + 50), QColor(250, 240, 0));
  EXPECT_EQ(pixel(image, cell("2024-03-18").bounds.Left + 5, cell("2024-03-18").bounds.Top + 50), QColor(10, 200, 10));
  EXPECT_EQ(pixel(image, cell("2024-03-19").bounds.Left + 5, cell("2024-03-19").bounds.Top + 50), QColor(10, 200, 10));
  EXPECT_EQ(pixel(image, cell("2024-03-20").bounds.Left + 5, cell("2024-03-20").bounds.Top + 50),
            rgb(light().background));
  // Only the last one, and a colour of alpha 200 drawn at 72.
  cal_->BackgroundEventCollisionBehavior(Calendar::BackgroundEventCollisionBehaviors::LastOnly);
  // Index 2 is the last background event added, the one this behaviour keeps. Its colour now
  // reaches 40 points down, where the stack had left the cell bare.
  cal_->EventAt(2)->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(200, 0, 0, 200)));
  image = paint();
  // Alpha here means transparency, so 72 leaves an opacity of 183/255. Red 200 over white gives
  // 143.5 + 72, about 216, and the other channels give 72.
  const double a = 1 - 72.0 / 255;
  EXPECT_TRUE(near(pixel(image, stacked.Left + 5, stacked.Top + 40),
                   QColor(int(std::lround(200 * a + 255 * (1 - a))), int(std::lround(255 * (1 - a))),
                          int(std::lround(255 * (1 - a))))));
}

// ---- More popover ----

TEST_P(CalendarDrawing, ThePopoverFitsItsEventsAndStaysInside) {
  place(800, 600);
  cal_->HeaderHeight(50);
  for (int i = 0; i < 3; ++i) cal_->AddEvent(HourAt("2024-03-12 09:00", QStringLiteral("P")));
  cal_->AddEvent(lasting("2024-03-12 09:00", "2024-03-12 10:00"));
  cal_->EventAt(3)->IsBackground(true);  // not listed
  Open();
  paint();
  // Centring 200 on x = 50 would start at -50, so the left edge is held at 10. The top is 10 above
  // the given point, and the height is 30 + 3 * 24 + 5 = 107.
  Access::OpenPopover(*cal_, At("2024-03-12"), 50, 300);
  fw::Rect p = Access::PopoverBounds(*cal_);
  EXPECT_EQ(p.Left, 10);
  EXPECT_EQ(p.Top, 290);
  EXPECT_EQ(p.Width, 200);
  EXPECT_EQ(p.Height, 107);
  // Near the far corner the other limits apply: 800 - 200 - 10 = 590 across and 600 - 107 - 10 =
  // 483 down.
  Access::OpenPopover(*cal_, At("2024-03-12"), 790, 590);
  p = Access::PopoverBounds(*cal_);
  EXPECT_EQ(p.Left, 590);
  EXPECT_EQ(p.Top, 600 - 107 - 10);
  const QImage image = paint();
  const auto& rows = layout().popoverEventBounds;
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].Left, p.Left + 6);
    EXPECT_EQ(rows[i].Top, p.Top + 30 + 24.0 * double(i));
    EXPECT_EQ(rows[i].Width, 188);
    EXPECT_EQ(rows[i].Height, 20);
    // Right and bottom edges count as hits here too. Rows are 20 high and 24 apart, which leaves a
    // 4-point gap that belongs to no event.
    EXPECT_EQ(Access::PopoverEventAt(*cal_, rows[i].Right(), rows[i].Bottom()), cal_->EventAt(int64_t(i)));
  }
  EXPECT_EQ(Access::PopoverEventAt(*cal_, rows[0].Left, rows[0].Bottom() + 2), nullptr);  // the gap
  EXPECT_EQ(pixel(image, rows[0].Right() - 3, rows[0].Top + 10), rgb(light().eventFill));
  EXPECT_EQ(pixel(image, p.Left + 3, p.Bottom() - 4), rgb(light().background));
  // The close mark "×" in the header band's right corner.
  EXPECT_GT(inkOf(image, fw::Rect(p.Right() - 25, p.Top + 1, 24, 24), rgb(light().text)), 0);
  EXPECT_EQ(pixel(image, p.Right() - 30, p.Top + 4), rgb(light().header));
}

// Six rows would want 30 + 6 * 24 + 5 = 179, but the control leaves 140. The fourth row ends at
// 122 and stays; the fifth is left out whole and not cut off.
TEST_P(CalendarDrawing, RowsPastThePopoversHeightAreNeitherDrawnNorHit) {
  place(800, 200);
  for (int i = 0; i < 6; ++i) cal_->AddEvent(HourAt("2024-03-12 09:00"));
  Open();
  Access::OpenPopover(*cal_, At("2024-03-12"), 400, 100);
  const fw::Rect p = Access::PopoverBounds(*cal_);
  EXPECT_EQ(p.Height, 200 - 40 - 20);
  paint();
  ASSERT_EQ(layout().popoverEventBounds.size(), 4u);  // the fifth would end at 146
  // 131 below the popover's top is still inside it, at the place the fifth row would have taken.
  EXPECT_EQ(Access::PopoverEventAt(*cal_, p.Left + 10, p.Top + 30 + 4 * 24 + 5), nullptr);
  // A control lower than its header and margins gives a popover of no
  // height, never a negative one.
  cal_->Height(50);
  Access::OpenPopover(*cal_, At("2024-03-12"), 400, 45);
  EXPECT_EQ(Access::PopoverBounds(*cal_).Height, 0);
  paint();
  EXPECT_TRUE(layout().popoverEventBounds.empty());
}

// ---- Paint entry: drag ghost and border ----

TEST_P(CalendarDrawing, TheDragGhostIsTheFirstSegmentCentredOnThePointer) {
  // The 36 is the week number column, which is switched on next; without it the seven cells would
  // not be 184 wide.
  place(36 + 7 * 184, 600);  // cells 184 wide: bars of 180
  cal_->WeekNumberVisible(true);
  const auto e = HourAt("2024-03-12 09:00");
  cal_->AddEvent(e);
  Open();
  // Kept as the picture underneath: the ghost is translucent, so its expected colour depends on
  // what was there before.
  const QImage before = paint();
  ASSERT_NE(Access::PrimaryBounds(*cal_, e), nullptr);
  EXPECT_EQ(Access::PrimaryBounds(*cal_, e)->Width, 180);
  Access::Drag(*cal_, e, 300, 200);  // covers (210, 190) to (390, 208)
  const QImage ghost = paint();
  const Color fill = light().eventFill;
  // The fill has an opacity of 105/255. A channel that is 0 in the fill and 255 underneath comes
  // out as 150.
  auto blended = [&](const QColor& under) {
    const double a = 105.0 / 255;  // alpha 150 of 255 is transparency
    return QColor(int(std::lround(fill.Red() * a + under.red() * (1 - a))),
                  int(std::lround(fill.Green() * a + under.green() * (1 - a))),
                  int(std::lround(fill.Blue() * a + under.blue() * (1 - a))));
  };
  EXPECT_TRUE(near(pixel(ghost, 385, 205), blended(pixel(before, 385, 205))));
  EXPECT_TRUE(near(pixel(ghost, 212, 192), blended(pixel(before, 212, 192))));
  // These two points lie just outside the left and bottom edges, so they must be unchanged. The
  // ghost's top is 10 above the pointer, which puts its bottom at 208 for a bar of 18.
  EXPECT_EQ(pixel(ghost, 208, 200), pixel(before, 208, 200));
  EXPECT_EQ(pixel(ghost, 300, 209), pixel(before, 300, 209));
  // One never drawn (another month) gives a ghost of 100 x 20.
  const auto away = HourAt("2025-03-12 09:00");
  cal_->AddEvent(away);
  Access::Drag(*cal_, away, 300, 200);
  const QImage unseen = paint();
  // This ghost spans (250, 190) to (350, 210). At y = 208 a ghost of 18 would already have ended,
  // so the sample also proves the height of 20.
  EXPECT_TRUE(near(pixel(unseen, 252, 208), blended(pixel(before, 252, 208))));
  EXPECT_EQ(pixel(unseen, 248, 200), pixel(before, 248, 200));
  Access::Drag(*cal_, nullptr, 0, 0);
}

TEST_P(CalendarDrawing, TheBordersTopEdgeStaysUnderTheHeaderClip) {
  place(800, 600);
  cal_->HasBorder(true);
  cal_->BorderColor(group(200, 0, 200));
  Open();
  cal_->Refresh(false);
  QImage image = paint();
  EXPECT_EQ(pixel(image, 0.5, 300), QColor(200, 0, 200));
  // Half a point inside the bottom is the last pixel row at either scale: 599 or 1199.
  EXPECT_EQ(pixel(image, 400, 599.5), QColor(200, 0, 200));
  EXPECT_EQ(pixel(image, 400, 0.5), rgb(light().header));
  // Without a header nothing covers the top edge, so the same point now shows the border.
  cal_->HeaderHeight(0);
  image = paint();
  EXPECT_EQ(pixel(image, 400, 0.5), QColor(200, 0, 200));
}

INSTANTIATE_TEST_SUITE_P(Scales, CalendarDrawing, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<double>& info) {
                           // Names must be unique within the suite and the scale is cut to a whole
                           // number, so adding 1.5 would collide with 1.
                           return "x" + std::to_string(int(info.param));
                         });

// Colours are compared through their string form, which makes a mismatch readable in the output.
TEST(CalendarPrint, ThePrintPaletteAndTextColour) {
  const Calendar::ThemeColors p = Calendar::PrintThemeColors();
  EXPECT_EQ(p.header.ToString(), Color::RGB(245, 245, 247).ToString());
  EXPECT_EQ(p.border.ToString(), Color::RGB(190, 190, 194).ToString());
  EXPECT_EQ(p.monthBorder.ToString(), Color::RGB(218, 218, 222).ToString());
  const auto e = HourAt("2024-03-12 09:00");
  // An opaque blue fill takes white text, a light one black; a fill almost
  // transparent shows the paper and takes black.
  EXPECT_EQ(Access::PrintTextColor(e, Color::RGB(0, 122, 255)).ToString(), Color::RGB(255, 255, 255).ToString());
  EXPECT_EQ(Access::PrintTextColor(e, Color::RGB(250, 250, 200)).ToString(), Color::RGB(0, 0, 0).ToString());
  // A transparency of 240 leaves black at 15/255, which over white paper is a light grey of 240.
  // The text colour is therefore chosen against the blended result and not the fill itself.
  EXPECT_EQ(Access::PrintTextColor(e, Color::RGB(0, 0, 0, 240)).ToString(), Color::RGB(0, 0, 0).ToString());
  e->TextColor(group(255, 255, 0));  // apart enough from dark blue: kept
  EXPECT_EQ(Access::PrintTextColor(e, Color::RGB(0, 0, 120)).ToString(), Color::RGB(255, 255, 0).ToString());
}

}  // namespace
