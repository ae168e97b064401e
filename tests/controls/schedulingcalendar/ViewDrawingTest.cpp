// The agenda, basic and list views drawn at scale factors 1 and 2: their
// stored rectangles and the pixels that matter, the keyboard focus ring,
// the resize preview and the current-time marker; then printing and
// drawing into a given graphics context.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Printing.h"
#include "framework/values/Locale.h"

#include <QLocale>
#include <QApplication>
#include <QFileInfo>
#include <QPalette>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using Behaviors = Calendar::BackgroundEventCollisionBehaviors;
using fw::Color;

namespace viewdrawing {

// Builds an event from two local time texts, which At parses. The title may be left out, as it is
// where a test checks geometry or colour and no caption should get in the way of a sampled pixel.
fw::Ref<Event> lasting(const char* start, const char* end, const QString& title = QString()) {
  return fw::New<Event>(title, QString(), At(start), At(end));
}

// Wraps one colour, since the event and calendar colour setters used here take a ColorGroup rather
// than a bare Color.
fw::Ref<fw::ColorGroup> group(Color c) { return fw::New<fw::ColorGroup>(c); }

// Reads the pixel at a position given in points. The position is multiplied by the image's device
// pixel ratio and truncated, so y = 96.5 reads device row 96 at scale 1 and 193 at scale 2. That
// lets one test body serve both scales.
QColor pixel(const QImage& image, double x, double y) {
  const double s = image.devicePixelRatio();
  return image.pixelColor(int(x * s), int(y * s));
}

// Compares channel by channel with a tolerance, because blending a translucent colour can round
// differently from the expected value. Where no blending is involved the tests compare exactly
// instead.
bool near(const QColor& a, const QColor& b, int by = 3) {
  return std::abs(a.red() - b.red()) <= by && std::abs(a.green() - b.green()) <= by &&
         std::abs(a.blue() - b.blue()) <= by;
}

// Counts the device pixels in a rectangle, given in points, that lie within 24 per channel of the
// ink. The wide margin takes in some antialiased glyph edges. The count grows with the scale and
// depends on the font, so callers compare it with zero and not with a fixed number.
int inkOf(const QImage& image, const fw::Rect& r, const QColor& ink) {
  const double s = image.devicePixelRatio();
  int n = 0;
  // Left and top are included, right and bottom are not, so neighbouring rectangles share no
  // pixels.
  for (int y = int(r.Top * s); y < int(r.Bottom() * s); ++y)
    for (int x = int(r.Left * s); x < int(r.Right() * s); ++x)
      if (near(image.pixelColor(x, y), ink, 24)) ++n;
  return n;
}

// A colour of the given transparency (0 opaque, 255 none) over white.
QColor overWhite(Color c, int alpha) {
  // Turns transparency into opacity. For pure red at 72 the opacity is 183/255, so green and blue
  // become 255 * 72/255 = 72 and the result is (255, 72, 72).
  const double a = (255 - alpha) / 255.0;
  auto mix = [a](int channel) { return int(std::lround(channel * a + 255 * (1 - a))); };
  return QColor(mix(c.Red()), mix(c.Green()), mix(c.Blue()));
}

// Drops the transparency, so the result compares equal only with pixels painted opaquely.
QColor rgb(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

const Color kRed = Color::RGB(255, 0, 0);

// The dark appearance for the life of the scope.
class DarkAppearance {
 public:
  // The old palette is saved before anything changes. The new one is built from it, so the roles
  // other than the two set below keep their values.
  DarkAppearance() : previous_(QApplication::palette()) {
    QPalette p = previous_;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // This applies to the whole application and not just to the calendar, which is why the change
    // must not outlive the scope.
    QApplication::setPalette(p);
  }
  // Restoring in the destructor also covers a fatal assertion, which returns from the test early.
  ~DarkAppearance() { QApplication::setPalette(previous_); }
  // A copy would restore the palette a second time when it is destroyed, possibly in the middle of
  // another scope.
  DarkAppearance(const DarkAppearance&) = delete;
  DarkAppearance& operator=(const DarkAppearance&) = delete;

 private:
  QPalette previous_;
};

// Fixture for the drawing tests, with the scale factor as its parameter. A test calls place first,
// since the other helpers dereference cal_, then sets up events and scroll, opens the window and
// paints. The stored layout is read after a paint, and a test that changes something paints again
// before it looks.
class ViewDrawing : public calendartest::InUSEnglish, public testing::WithParamInterface<double> {
 protected:
  // Friday 15 March 2024; the week from Sunday 10 March.
  Calendar* place(int width, int height, Views view) {
    // The calendar sits at the window's origin, so layout rectangles and image positions share one
    // coordinate system.
    cal_ = Add<Calendar>(0, 0, width, height);
    cal_->FirstDayOfWeek(1);
    cal_->ViewMode(view);
    cal_->DisplayDate(At("2024-03-15 10:30"));
    // The marker's line would cross the grid at a height that depends on the clock and could land
    // on a sampled pixel. Tests about the marker turn it back on.
    cal_->TimeMarkerVisible(false);
    return cal_;
  }
  // GetParam is available only in parameterised tests, so a plain TEST_F in a derived fixture must
  // not call this.
  QImage paint() { return Render(cal_, GetParam()); }
  const Access::Layout& layout() { return Access::LayoutOf(*cal_); }
  // Collects an event's rectangles from two parallel arrays, matched by index, in the order they
  // were laid out. An event over midnight gives two, and one that was not laid out gives an empty
  // vector. Callers that index the result with [0] rely on the event having been laid out.
  std::vector<fw::Rect> segmentsOf(const fw::Ref<Event>& e) {
    std::vector<fw::Rect> found;
    for (size_t i = 0; i < layout().eventSegmentEvents.size(); ++i)
      if (layout().eventSegmentEvents[i] == e) found.push_back(layout().eventSegmentBounds[i]);
    return found;
  }
  static Calendar::ThemeColors light() { return Calendar::ThemeColorsFor(false, false); }

  Calendar* cal_ = nullptr;
};

// ---- Agenda ----

// Slot 24 fills a grid of 576 exactly.
TEST_P(ViewDrawing, AgendaColumnsBlocksAndLanes) {
  // The time column takes 50 points, which leaves 750 for seven day columns of about 107.14 each.
  place(750 + 50, 680, Views::WeekAgenda);
  cal_->TimeSlotHeight(24);
  const auto overnight = lasting("2024-03-12 22:00", "2024-03-13 02:00");
  const auto wide = lasting("2024-03-15 09:00", "2024-03-15 11:00");
  const auto narrow = lasting("2024-03-15 09:30", "2024-03-15 10:00");
  const auto instant = lasting("2024-03-14 06:00", "2024-03-14 06:00");
  // Not flagged as all-day. Its exact 24 hours are what should move it out of the grid.
  const auto whole = lasting("2024-03-11 00:00", "2024-03-12 00:00");
  cal_->AddEvents({overnight, wide, narrow, instant, whole});
  Open();
  const QImage image = paint();
  const double dw = 750.0 / 7;
  // The header takes 40 points, the day headings 40 and the all-day row 24. The remaining 680 -
  // 104 = 576 points hold 24 slots of 24.
  const double top = 104;
  ASSERT_EQ(layout().dateBoundRectangles.size(), 7u);
  EXPECT_EQ(layout().dateBoundRectangles[2], fw::Rect(50 + 2 * dw, top, dw, 680 - top));
  // The column dates keep the 10:30 of the display date; they are not cut to midnight.
  EXPECT_EQ(Show(*layout().dateBoundValues[0]), "2024-03-10 10:30 +01:00");
  // Over midnight: 22-24 in Tuesday's column, 0-2 in Wednesday's.
  const auto parts = segmentsOf(overnight);
  ASSERT_EQ(parts.size(), 2u);
  // A lone event has one lane, dw - 4 wide, and its block is 2 narrower than that, hence dw - 6.
  // It starts at 104 + 528 = 632 and ends at 680, the bottom of the grid.
  EXPECT_EQ(parts[0], fw::Rect(50 + 2 * dw + 2, top + 22 * 24, dw - 6, 48));
  EXPECT_EQ(parts[1], fw::Rect(50 + 3 * dw + 2, top, dw - 6, 48));
  // Lanes of two: (dw - 4) / 2 each, 2 narrower than the lane.
  const double lane = (dw - 4) / 2;
  ASSERT_EQ(segmentsOf(narrow).size(), 1u);
  // With dw at 107.14 a lane is 51.57 wide. The longer event starts at 104 + 216 = 320 in the left
  // lane. The other starts at 104 + 228 = 332 in the right lane and is 12 high for its half hour.
  EXPECT_EQ(segmentsOf(wide)[0], fw::Rect(50 + 5 * dw + 2, top + 9 * 24, lane - 2, 48));
  EXPECT_EQ(segmentsOf(narrow)[0], fw::Rect(50 + 5 * dw + 2 + lane, top + 9.5 * 24, lane - 2, 12));
  // No length: half a slot.
  EXPECT_EQ(segmentsOf(instant)[0].Height, 12);
  // 24 hours: the all-day row.
  EXPECT_EQ(segmentsOf(whole)[0], fw::Rect(50 + dw + 2, 40 + 40 + 2, dw - 4, 20));
  const Calendar::ThemeColors t = light();
  // Above the bottom 15 points, where the period bar shows after the first paint.
  const fw::Rect& r = parts[0];
  EXPECT_EQ(pixel(image, r.Right() - 3, r.Top + 4), rgb(t.eventFill));
  // The middle of the 03:00 slot on Saturday, a column without events, and away from the slot's
  // lines.
  EXPECT_EQ(pixel(image, 60 + 6 * dw, top + 3 * 24 + 12), rgb(t.contentBackground));
  // Labels in the time column, the all-day label, bold weekday captions.
  EXPECT_GT(inkOf(image, fw::Rect(5, top + 2, 40, 12), rgb(t.mutedText)), 0);
  EXPECT_GT(inkOf(image, fw::Rect(5, 84, 44, 16), rgb(t.mutedText)), 0);
  EXPECT_GT(inkOf(image, fw::Rect(50 + 5 * dw, 52, dw, 16), rgb(t.text)), 0);
}

TEST_P(ViewDrawing, AgendaScrollCutsBlocksToTheGrid) {
  // No all-day event and no day title, so the grid starts at 40 + 24 = 64. The day is 24 * 40 =
  // 960 high in a view of 536, which allows scrolling up to 424.
  place(800, 600, Views::DayAgenda);
  const auto early = lasting("2024-03-15 01:00", "2024-03-15 02:00");
  const auto nine = lasting("2024-03-15 09:00", "2024-03-15 10:00");
  cal_->AddEvents({early, nine});
  Access::AgendaScroll(*cal_) = 300;
  Open();
  paint();
  const double top = 64;  // no day heading in a day without a title
  // Scrolled, the block would run from -196 to -156, wholly above the grid. It keeps its entry,
  // with its top held at the grid's edge and no height, so callers can still index it.
  EXPECT_EQ(segmentsOf(early)[0], fw::Rect(52, top, 750 - 6, 0));
  // 64 + 360 - 300 = 124, fully visible and therefore only shifted.
  EXPECT_EQ(segmentsOf(nine)[0].Top, top + 9 * 40 - 300);
}

TEST_P(ViewDrawing, AgendaBackgroundEventsCapTheirTransparency) {
  place(800, 600, Views::DayAgenda);
  const auto faint = lasting("2024-03-15 00:00", "2024-03-15 04:00");
  faint->IsBackground(true);
  // Transparency 200 is above the cap and should be drawn as 72. Uncapped, the pixel would be a
  // pale (255, 200, 200) instead of (255, 72, 72).
  faint->BackgroundColor(group(Color::RGB(255, 0, 0, 200)));
  const auto solid = lasting("2024-03-15 06:00", "2024-03-15 08:00");
  solid->IsBackground(true);
  solid->BackgroundColor(group(kRed));
  cal_->AddEvents({faint, solid});
  Open();
  const QImage image = paint();
  const double top = 64;
  // Sampled at 02:30, half a slot away from the hour lines. The blend needs the tolerance; the
  // opaque event below is compared exactly.
  EXPECT_TRUE(near(pixel(image, 400, top + 2 * 40 + 20), overWhite(kRed, 72)))
      << pixel(image, 400, top + 2 * 40 + 20).name().toStdString();
  EXPECT_EQ(pixel(image, 400, top + 7 * 40 + 20), rgb(kRed));
  // Background events are painted but get no entry among the event segments.
  EXPECT_TRUE(segmentsOf(faint).empty());
}

TEST_P(ViewDrawing, AgendaBackgroundEventsStackOrShowTheLastOnly) {
  place(800, 600, Views::DayAgenda);
  // The three events end together but start three hours apart, so the hour sampled decides how
  // many of them are present.
  for (const char* start : {"2024-03-15 00:00", "2024-03-15 03:00", "2024-03-15 06:00"}) {
    const auto e = lasting(start, "2024-03-15 09:00");
    e->IsBackground(true);
    e->BackgroundColor(group(kRed));
    cal_->AddEvent(e);
  }
  cal_->BackgroundEventCollisionBehavior(Behaviors::Stack);
  Open();
  QImage image = paint();
  const double x = 50;
  const double y = 64 + 7 * 40 + 20;  // all three cover 07:00
  // The strips lie 7 points apart from the column's left edge, and 3.5 further in is well inside
  // each: x = 54.5, 61.5 and 68.5.
  for (double strip : {1.0, 8.0, 15.0}) EXPECT_EQ(pixel(image, x + strip + 3.5, y), rgb(kRed)) << strip;
  // Just past the third strip, so stacked events leave the rest of the column plain.
  EXPECT_EQ(pixel(image, x + 25, y), QColor(255, 255, 255));
  EXPECT_EQ(pixel(image, x + 8 + 3.5, 64 + 1 * 40 + 20), QColor(255, 255, 255));  // the second starts at 03:00
  // The last event now spans the column instead of a strip, so x + 300 is a fair sample. At 01:30
  // it has not begun, and the earlier two must not show in its place.
  cal_->BackgroundEventCollisionBehavior(Behaviors::LastOnly);
  image = paint();
  EXPECT_EQ(pixel(image, x + 300, 64 + 1 * 40 + 20), QColor(255, 255, 255));
  EXPECT_EQ(pixel(image, x + 300, y), rgb(kRed));
}

TEST_P(ViewDrawing, AgendaMarksOnlyTheSelectedHours) {
  place(800, 600, Views::DayAgenda);
  // The end falls inside an hour, which shows that the marking stops at 14:30 and does not run to
  // the end of the slot.
  cal_->SelectDateRange(At("2024-03-15 10:00"), At("2024-03-15 14:30"));
  Access::AgendaScroll(*cal_) = 200;
  Open();
  const QImage image = paint();
  // Where midnight lies after scrolling by 200, above the visible grid. Adding an hour times 40
  // gives that hour's position, so 12:00 is at 344.
  const double top = 64 - 200;
  const QColor marked = rgb(light().eventFill);  // an opaque base stays opaque
  EXPECT_TRUE(near(pixel(image, 400, top + 12 * 40 + 10), marked))
      << pixel(image, 400, top + 12 * 40 + 10).name().toStdString();
  // Four points before the end is marked and six points after it is white. The start is checked
  // from outside in the same way, six points before 10:00.
  EXPECT_TRUE(near(pixel(image, 400, top + 14.5 * 40 - 4), marked));
  EXPECT_EQ(pixel(image, 400, top + 14.5 * 40 + 6), QColor(255, 255, 255));
  EXPECT_EQ(pixel(image, 400, top + 10 * 40 - 6), QColor(255, 255, 255));
}

// ---- Basic ----

TEST_P(ViewDrawing, BasicColumnsHeadingTitleAndStack) {
  // Seven columns of 100 points, with 460 left below the header of 40.
  place(700, 500, Views::WeekBasic);
  const auto first = lasting("2024-03-15 08:00", "2024-03-15 09:00", QStringLiteral("first"));
  const auto second = lasting("2024-03-15 10:00", "2024-03-15 11:00", QStringLiteral("second"));
  const auto titled = lasting("2024-03-14 10:00", "2024-03-14 11:00", QStringLiteral("titled"));
  cal_->AddEvents({first, second, titled});
  // Enough rows later that day for the cells to scroll by 30.
  for (int i = 0; i < 22; ++i) cal_->AddEvent(HourAt("2024-03-15 12:00"));
  cal_->MonthDayTitle(At("2024-03-14"), QStringLiteral("Fair"));
  cal_->DayTitleBackgroundColor(At("2024-03-14"), kRed);
  Open();
  QImage image = paint();
  const double top = 40;
  ASSERT_EQ(layout().dateBoundRectangles.size(), 7u);
  EXPECT_EQ(layout().dateBoundRectangles[5], fw::Rect(500, top, 100, 460));
  // The first bar sits right below the heading, 25 down, with a margin of 2 on either side of the
  // column.
  EXPECT_EQ(segmentsOf(first)[0], fw::Rect(502, top + 25, 96, 18));
  // A day title pushes the bars down: its pill ends at top + 44 and the first bar follows at top +
  // 48, where an untitled day has it at top + 25.
  EXPECT_EQ(segmentsOf(titled)[0].Top, top + 48);
  // The heading is readable on the light background; the pill from top + 26, 18 high.
  const Calendar::ThemeColors t = light();
  EXPECT_GT(inkOf(image, fw::Rect(505, top + 6, 80, 16), rgb(t.text)), 0);
  // x = 450 is the middle of Thursday's column. The next four checks straddle the pill's upper and
  // lower edges, so a pill that is shifted or of another height fails.
  EXPECT_EQ(pixel(image, 450, top + 27), rgb(kRed));
  EXPECT_EQ(pixel(image, 450, top + 43), rgb(kRed));
  EXPECT_NE(pixel(image, 450, top + 25), rgb(kRed));
  EXPECT_NE(pixel(image, 450, top + 45), rgb(kRed));
  // A colour set by the user takes the place of the theme's text colour in the same heading area.
  cal_->HeaderTextColor(group(kRed));
  image = paint();
  EXPECT_GT(inkOf(image, fw::Rect(505, top + 6, 80, 16), rgb(kRed)), 0);
  // Scrolled by 30: the first bar is gone, the second cut at top + 25.
  Access::BasicScroll(*cal_) = 30;
  Access::Relayout(*cal_);
  paint();
  EXPECT_TRUE(segmentsOf(first).empty());
  // Unscrolled, the second bar runs from top + 45 to top + 63. Moved up by 30 it runs from top +
  // 15 to top + 33, and the part below top + 25 is 8 high. The first bar would end at top + 13, so
  // it gets no segment at all, unlike an agenda block scrolled out of sight.
  EXPECT_EQ(segmentsOf(second)[0], fw::Rect(502, top + 25, 96, 8));
}

// ---- Lists ----

TEST_P(ViewDrawing, ListHeadingsRowsAndTimeColumn) {
  place(800, 400, Views::DayList);
  const auto nine = lasting("2024-03-15 09:00", "2024-03-15 10:00", QStringLiteral("nine"));
  const auto eight = lasting("2024-03-15 08:00", "2024-03-15 08:30", QStringLiteral("eight"));
  const auto allDay = lasting("2024-03-15 00:00", "2024-03-16 00:00", QStringLiteral("day"));
  // Added last and flagged as all-day, so its place at the top cannot come from the order of
  // adding.
  allDay->AllDay(true);
  cal_->AddEvents({nine, eight, allDay});
  Open();
  const QImage image = paint();
  // Heading, then the rows: all-day first, then by start.
  ASSERT_EQ(layout().dateBoundRectangles.size(), 4u);
  EXPECT_EQ(layout().dateBoundRectangles[0], fw::Rect(0, 40, 800, 38));
  // The heading is 38 high and each row 37, so the rows start at 78, 115 and 152.
  EXPECT_EQ(segmentsOf(allDay)[0], fw::Rect(0, 78, 800, 37));
  EXPECT_EQ(segmentsOf(eight)[0], fw::Rect(0, 115, 800, 37));
  EXPECT_EQ(segmentsOf(nine)[0], fw::Rect(0, 152, 800, 37));
  EXPECT_EQ(layout().timeColumnWidth, 200);
  const Calendar::ThemeColors t = light();
  // Half of the row's 37 points down, and 13 to the right of the time column.
  EXPECT_EQ(pixel(image, 200 + 13, 78 + 18.5), rgb(t.eventFill));  // the dot
  EXPECT_EQ(pixel(image, 400, 45), rgb(t.header));                 // the heading band
  EXPECT_GT(inkOf(image, fw::Rect(10, 78 + 10, 100, 18), rgb(t.mutedText)), 0);
  // The width of the time column depends on the view's width and is worked out again by the next
  // paint, so the paint must come before the check.
  cal_->Width(300);
  paint();
  EXPECT_EQ(layout().timeColumnWidth, 105);
}

// A day's heading shows the background events on that day, in their
// order: stacked as strips, or the last one alone over the heading; one on
// another day leaves the heading plain.
TEST_P(ViewDrawing, ListHeadingsShowTheBackgroundEventsOfTheirDay) {
  place(800, 600, Views::WeekList);
  const Color blue = Color::RGB(0, 0, 255);
  const auto background = [&](const char* start, const char* end, Color c, bool allDay) {
    const auto e = lasting(start, end);
    e->IsBackground(true);
    e->AllDay(allDay);
    e->BackgroundColor(group(c));
    cal_->AddEvent(e);
  };
  // The end is exclusive: midnight on the 13th leaves Wednesday without this event.
  background("2024-03-11 00:00", "2024-03-13 00:00", kRed, true);  // Monday and Tuesday
  background("2024-03-12 09:00", "2024-03-12 10:00", blue, false);
  // Each of the three days gets one ordinary row, so each has a heading to look at and takes 38 +
  // 37 = 75 points.
  for (const char* day : {"2024-03-11 08:00", "2024-03-12 08:00", "2024-03-13 08:00"}) cal_->AddEvent(HourAt(day));
  cal_->BackgroundEventCollisionBehavior(Behaviors::Stack);
  Open();
  QImage image = paint();
  const Calendar::ThemeColors t = light();
  const double monday = 40, tuesday = monday + 38 + 37, wednesday = tuesday + 38 + 37;
  // These test which channel dominates, by more than 40, and not an exact colour.
  const auto reddish = [](const QColor& c) { return c.red() > c.blue() + 40 && c.red() > c.green() + 40; };
  const auto bluish = [](const QColor& c) { return c.blue() > c.red() + 40 && c.blue() > c.green() + 40; };
  // Strips lie 4 points apart from the heading's top. Monday has one, so +6 is already plain.
  // Tuesday has red at +2 and blue at +6, in the order of adding, and is plain from +10.
  EXPECT_TRUE(reddish(pixel(image, 400, monday + 2)));
  EXPECT_EQ(pixel(image, 400, monday + 6), rgb(t.header));
  EXPECT_TRUE(reddish(pixel(image, 400, tuesday + 2)));
  EXPECT_TRUE(bluish(pixel(image, 400, tuesday + 6)));
  EXPECT_EQ(pixel(image, 400, tuesday + 10), rgb(t.header));
  EXPECT_EQ(pixel(image, 400, wednesday + 2), rgb(t.header));
  cal_->BackgroundEventCollisionBehavior(Behaviors::LastOnly);
  image = paint();
  // Far below the strips, so colour here means the event fills the heading. On Tuesday the later,
  // blue event wins over the red one.
  EXPECT_TRUE(reddish(pixel(image, 400, monday + 30)));
  EXPECT_TRUE(bluish(pixel(image, 400, tuesday + 30)));
  EXPECT_EQ(pixel(image, 400, wednesday + 30), rgb(t.header));
}

TEST_P(ViewDrawing, TheHeadingScrolledPastIsPinnedAndPushedByTheNext) {
  // Low enough for the two days to scroll by 60.
  place(800, 120, Views::WeekList);
  cal_->AddEvent(HourAt("2024-03-11 09:00"));
  cal_->AddEvent(HourAt("2024-03-12 09:00"));
  Open();
  paint();
  // At the top of the list the first heading is in its own place and nothing needs pinning.
  EXPECT_FALSE(layout().pinnedDate);
  Access::ListScroll(*cal_) = 20;
  Access::Relayout(*cal_);
  paint();
  ASSERT_TRUE(layout().pinnedDate);
  // Scrolled by 20, Monday's heading would be at 20, behind the header, so it is held at the
  // header's lower edge.
  EXPECT_EQ(layout().pinnedTop, 40);
  Access::ListScroll(*cal_) = 60;  // the next heading at 55, within 38 of the top
  Access::Relayout(*cal_);
  const QImage image = paint();
  // The next heading is at 40 + 75 - 60 = 55. A pinned heading at 40 would reach down to 78 and
  // cover it, so it is pushed up to 55 - 38 = 17.
  EXPECT_EQ(layout().pinnedTop, 17);
  // The pinned heading is stored last, after the rectangles of the list itself.
  EXPECT_EQ(layout().dateBoundRectangles.back(), fw::Rect(0, 17, 800, 38));
  // Below the header's 40 points and above 55, in the strip where the pushed heading still shows.
  EXPECT_EQ(pixel(image, 400, 45), rgb(light().header));
}

// ---- Focus ring, resize preview, time marker ----

TEST_P(ViewDrawing, TheFocusRingMarksTheQuarterHour) {
  place(800, 600, Views::WeekAgenda);
  // Brings 09:30 into view: it lies 380 below the grid's top, and 80 after scrolling.
  Access::AgendaScroll(*cal_) = 300;
  Access::Focus(*cal_, At("2024-03-15 09:30"));
  Open();
  const QImage image = paint();
  const double x = 50 + 5 * (750.0 / 7);
  const double ringTop = 104 + 380 - 300 + 2;  // 6 high inside a slot of 10
  const QColor fill = rgb(light().eventFill);
  // A strip 3 wide at the column's left edge catches the ring's left side. The two checks after it
  // look at the neighbouring quarters, 09:45 and 09:15, so a ring as tall as the half hour or the
  // hour would fail.
  EXPECT_GT(inkOf(image, fw::Rect(x + 1, ringTop, 3, 6), fill), 0);
  EXPECT_EQ(inkOf(image, fw::Rect(x + 1, ringTop + 9, 3, 10), fill), 0);
  EXPECT_EQ(inkOf(image, fw::Rect(x + 1, ringTop - 12, 3, 10), fill), 0);
  // The same time of day a month later would fall at the same height, so this catches a ring
  // placed by time alone.
  Access::Focus(*cal_, At("2024-04-15 09:30"));  // not shown
  EXPECT_EQ(inkOf(paint(), fw::Rect(x + 1, ringTop, 3, 6), fill), 0);
}

TEST_P(ViewDrawing, TheResizePreviewRunsToThePointer) {
  place(800, 600, Views::DayAgenda);
  const auto e = lasting("2024-03-15 09:00", "2024-03-15 10:00");
  cal_->AddEvent(e);
  Open();
  paint();
  const double top = 64 + 9 * 40;
  // The last argument is the pointer's distance from the block's top. At 80 the preview is twice
  // as high as the block's 40, so a sample at 60 can only come from the preview, and one at 90 is
  // past its end.
  Access::Resize(*cal_, e, At("2024-03-15 10:00"), 80);
  QImage image = paint();
  const Color fill = light().eventFill;
  EXPECT_TRUE(near(pixel(image, 400, top + 60), overWhite(fill, 115)))
      << pixel(image, 400, top + 60).name().toStdString();
  EXPECT_EQ(pixel(image, 400, top + 90), QColor(255, 255, 255));
  // 18 minutes at 40 points an hour.
  e->EndDateTime(At("2024-03-15 09:18"));                 // a block 12 high
  Access::Resize(*cal_, e, At("2024-03-15 09:18"), -50);  // above the block: 15 high, no less
  image = paint();
  // Between the block's 12 points and the least preview height of 15, so this pixel is painted by
  // the preview alone.
  EXPECT_TRUE(near(pixel(image, 400, top + 13.5), overWhite(fill, 115)))
      << pixel(image, 400, top + 13.5).name().toStdString();
  EXPECT_EQ(pixel(image, 400, top + 18), QColor(255, 255, 255));
  // Ends the resize. The following paint must show no trace of the preview.
  Access::Resize(*cal_, nullptr, nullptr, 0);
  EXPECT_EQ(pixel(paint(), 400, top + 60), QColor(255, 255, 255));
}

TEST_P(ViewDrawing, TheTimeMarkerShowsNowOnTodaysGrid) {
  // Fixes the current time before anything is drawn. The cast to int64_t comes before the
  // multiplication, because the product is about 1.7e18: too large for 32 bits, but within the
  // 9.2e18 of a signed 64-bit number.
  clock_.Clock().UnixNanoseconds(int64_t(At("2024-03-15 09:30")->SecondsFrom1970()) * 1000000000);
  place(800, 600, Views::DayAgenda);
  cal_->TimeSlotHeight(48);
  cal_->TimeMarkerVisible(true);
  Open();
  // 9.5 hours at 48 points is 456, below a grid that starts at 64.
  const double y = 64 + 456;
  QImage image = paint();
  EXPECT_TRUE(near(pixel(image, 400, y), QColor(220, 38, 38), 8)) << pixel(image, 400, y).name().toStdString();
  {
    // The default marker colour follows the appearance, so the same calendar paints a lighter red
    // here. The braces put the palette back before the next step, which expects a white ground.
    DarkAppearance dark;
    image = paint();
    EXPECT_TRUE(near(pixel(image, 400, y), QColor(248, 113, 113), 8)) << pixel(image, 400, y).name().toStdString();
  }
  // Without a colour group the marker is drawn at transparency 180, which over white gives about
  // (245, 191, 191).
  cal_->TimeMarkerColor(nullptr);  // translucent red
  image = paint();
  EXPECT_TRUE(near(pixel(image, 400, y), overWhite(Color::RGB(220, 38, 38), 180), 8))
      << pixel(image, 400, y).name().toStdString();
  // The clock still says 15 March, so the day now shown is not today and has no marker.
  cal_->DisplayDate(At("2024-03-16"));
  image = paint();
  EXPECT_EQ(pixel(image, 400, y), QColor(255, 255, 255));
}

// ---- Printing and drawing into a graphics context ----

TEST_P(ViewDrawing, ToGraphicsLeavesTheScreenStateAsItWas) {
  place(800, 600, Views::WeekAgenda);
  const auto e = lasting("2024-03-15 09:00", "2024-03-15 10:00", QStringLiteral("kept"));
  cal_->AddEvent(e);
  cal_->SelectEvent(e, false);
  Access::AgendaScroll(*cal_) = 120;
  Open();
  paint();
  // Copies, not references: the print lays out the same calendar, and a reference would compare
  // the layout with itself.
  const auto bounds = layout().eventSegmentBounds;
  const auto dates = layout().dateBoundRectangles;
  const Calendar::ThemeColors screen = light();
  const auto picture = fw::New<fw::Picture>(600, 800);
  // Draws another view, in another size, than the one on screen, so that view, scroll, selection
  // and layout would all differ if any of them leaked.
  cal_->ToGraphics(picture->Graphics(), Views::DayList);
  EXPECT_EQ(cal_->ViewMode(), Views::WeekAgenda);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 120);
  EXPECT_EQ(cal_->SelectedEvent(), e);
  EXPECT_FALSE(Access::Printing(*cal_));
  EXPECT_EQ(layout().eventSegmentBounds, bounds);
  EXPECT_EQ(layout().dateBoundRectangles, dates);
  const QImage image = paint();
  // The screen's header colour is back in use, and not the one used for print.
  EXPECT_EQ(pixel(image, 400, 2), rgb(screen.header));
  // A painter that fails leaves everything as it was too.
  const auto broken = fw::New<Event>(QStringLiteral("broken"), QString(), At("2024-03-15 09:00"), nullptr);
  cal_->AddEvent(broken);
  EXPECT_ANY_THROW(cal_->ToGraphics(picture->Graphics(), Views::WeekBasic));
  EXPECT_EQ(cal_->ViewMode(), Views::WeekAgenda);
  EXPECT_EQ(Access::AgendaScroll(*cal_), 120);
  EXPECT_EQ(cal_->SelectedEvent(), e);
  EXPECT_FALSE(Access::Printing(*cal_));
  // The event has to go before the next paint of the screen, which would otherwise meet the same
  // missing end.
  cal_->RemoveEvent(broken, false);
  EXPECT_EQ(layout().eventSegmentBounds, bounds);
  EXPECT_EQ(pixel(paint(), 400, 2), rgb(screen.header));
}

// The screen's laid-out list rows point into its list: printing another
// list view puts the screen's rows back, so the next paint draws them.
TEST_P(ViewDrawing, PrintingAnotherListKeepsTheScreensRows) {
  place(800, 600, Views::MonthList);
  for (const char* day : {"2024-03-04 09:00", "2024-03-12 09:00", "2024-03-20 09:00"})
    cal_->AddEvent(HourAt(day));
  Open();
  paint();
  // A copy of the rows the screen holds, taken before the print so that it can be compared
  // afterwards.
  const auto rows = Access::HeldListRows(*cal_);
  ASSERT_EQ(rows.size(), 3u);
  const auto picture = fw::New<fw::Picture>(600, 800);
  cal_->ToGraphics(picture->Graphics(), Views::DayList);
  EXPECT_EQ(Access::HeldListRows(*cal_), rows);
  const auto drawn = layout().eventSegmentEvents;
  // No relayout is asked for in between: this paint works from whatever the print left behind.
  paint();
  EXPECT_EQ(layout().eventSegmentEvents, drawn);
}

TEST_P(ViewDrawing, ToGraphicsDrawsThePrintHeaderAndNoMarker) {
  clock_.Clock().UnixNanoseconds(int64_t(At("2024-03-15 09:30")->SecondsFrom1970()) * 1000000000);
  place(800, 600, Views::Month);
  cal_->TimeMarkerVisible(true);
  // Marker and focus are both set for 09:30, so a single pixel at that height can show that
  // neither is printed.
  Access::Focus(*cal_, At("2024-03-15 09:30"));
  const auto picture = fw::New<fw::Picture>(800, 1200);
  cal_->ToGraphics(picture->Graphics(), Views::DayAgenda);
  const QImage image = picture->ToQImage();
  EXPECT_EQ(image.pixelColor(400, 2), QColor(245, 245, 247));  // the print header band
  // The grid fills the page: 1136 points over 24 hours is about 47.33 a slot, which puts 09:30
  // near y = 513.
  const double slot = (1200.0 - 64) / 24;
  EXPECT_EQ(image.pixelColor(400, int(64 + 9.5 * slot)), QColor(255, 255, 255));  // no marker, no ring
}

// ---- Print, through the dialog's seam ----

class Printing : public ViewDrawing {
 protected:
  void TearDown() override {
    // The answerer is shared by the whole process and the one installed by printTo refers to that
    // call's locals, so it is removed before the fixture goes.
    fw::PrinterSetup::DialogAnswerer().Replace(nullptr);
    ViewDrawing::TearDown();
  }
  // The printed file, or Nil when the dialog was cancelled.
  fw::Ref<fw::FolderItem> printTo(Views view, bool cancel = false) {
    const auto file = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
    // Captures by reference, which holds because the dialog is answered while Print is running,
    // inside this call. Returning null stands for a cancelled dialog.
    fw::PrinterSetup::DialogAnswerer().Replace([&]() -> fw::Ref<fw::FolderItem> { return cancel ? nullptr : file; });
    cal_->Print(view);
    // The file is returned after a cancel as well, so the test can check that nothing was written
    // to it.
    return file;
  }
  static QString run(const QString& program, const fw::Ref<fw::FolderItem>& file) {
    QProcess p;
    // The final "-" makes pdftotext write to standard output instead of a file beside the PDF.
    p.start(program, {file->NativePath(), QStringLiteral("-")});
    // Waits up to 20 seconds. A timeout or a program that cannot be started gives an empty text,
    // on which the expectations then fail.
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  static QString info(const fw::Ref<fw::FolderItem>& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file->NativePath()});
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // Takes the number after "Pages:", so "Pages:   3" gives 3. Without such a line the result is
  // -1, which no expected page count matches.
  static int pages(const QString& pdfinfo) {
    for (const QString& line : pdfinfo.split('\n'))
      if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
  }
  static bool landscape(const QString& pdfinfo) {
    for (const QString& line : pdfinfo.split('\n'))
      if (line.startsWith(QStringLiteral("Page size:"))) {
        // "Page size: 612 x 792 pts" is split into 612, x, 792 and so on. The width is the first
        // part and the height the third; here 612 < 792, so it is portrait.
        const QStringList parts = line.mid(10).simplified().split(' ');
        return parts.size() >= 3 && parts[0].toDouble() > parts[2].toDouble();
      }
    return false;
  }
};

TEST_F(Printing, AListPrintsOverPagesWithItsDayHeadingOnEach) {
  place(800, 600, Views::Month);
  for (int i = 0; i < 40; ++i) cal_->AddEvent(HourAt("2024-03-15 09:00", QStringLiteral("Row %1").arg(i)));
  const auto e = cal_->EventAt(3);
  cal_->SelectEvent(e, false);
  const auto file = printTo(Views::DayList);
  const QString about = info(file);
  const int n = pages(about);
  EXPECT_GE(n, 2);
  EXPECT_FALSE(landscape(about));
  const QString text = run(QStringLiteral("pdftotext"), file);
  // The page title ("Friday, March 15, 2024") and the day heading, on every page.
  EXPECT_EQ(text.count(QStringLiteral("March 15, 2024")), 2 * n) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Row 0")));
  EXPECT_TRUE(text.contains(QStringLiteral("Row 39")));
  // The page's row range is back at -1, so a later paint of the screen is not limited to the rows
  // of the last page.
  EXPECT_EQ(Access::PrintPageStart(*cal_), -1);
  EXPECT_EQ(Access::PrintPageEnd(*cal_), -1);
  EXPECT_EQ(cal_->ViewMode(), Views::Month);
  EXPECT_EQ(cal_->SelectedEvent(), e);
}

// The pages of one print draw from the rows made once for it: every row
// prints once, in the list's order. A change before the next print shows
// in it, and the screen's own rows stay as they were.
TEST_F(Printing, EveryRowPrintsOnceInOrderAndTheNextPrintShowsAChange) {
  place(800, 600, Views::WeekList);
  std::vector<QString> titles;
  for (int day = 11; day <= 13; ++day)
    for (int i = 0; i < 25; ++i) {
      // The row number is padded to two digits so that no title is the start of another: an
      // unpadded "Row 11-2" would also be found in "Row 11-20" and spoil the count.
      const QString title = QStringLiteral("Row %1-%2").arg(day).arg(i, 2, 10, QLatin1Char('0'));
      // Rows start a quarter of an hour apart from 08:00, so row 5 is at 09:15 and row 24 at
      // 14:00. With no equal start times on a day, the order is fully determined.
      const QByteArray start = QStringLiteral("2024-03-%1 %2:%3")
                                   .arg(day)
                                   .arg(8 + i / 4, 2, 10, QLatin1Char('0'))
                                   .arg(i % 4 * 15, 2, 10, QLatin1Char('0'))
                                   .toLatin1();
      cal_->AddEvent(HourAt(start.constData(), title));
      titles.push_back(title);
    }
  const auto screenRows = Access::ListRows(*cal_).first;
  ASSERT_EQ(screenRows.size(), titles.size());
  const auto file = printTo(Views::WeekList);
  EXPECT_GE(pages(info(file)), 3);
  const QString text = run(QStringLiteral("pdftotext"), file);
  // Starts at -1 so that a first title at position 0 still counts as later. A title that is
  // missing gives -1 as well and fails.
  qsizetype at = -1;
  for (const QString& title : titles) {
    EXPECT_EQ(text.count(title), 1) << title.toStdString();
    const qsizetype found = text.indexOf(title);
    EXPECT_GT(found, at) << title.toStdString();
    at = found;
  }
  EXPECT_EQ(Access::HeldListRows(*cal_), screenRows);

  // Later than Tuesday's last row at 14:00 and before Wednesday, so it has exactly one right place
  // between the two neighbours checked below.
  cal_->AddEvent(HourAt("2024-03-12 23:00", QStringLiteral("Added later")));
  const QString again = run(QStringLiteral("pdftotext"), printTo(Views::WeekList));
  EXPECT_EQ(again.count(QStringLiteral("Added later")), 1) << again.toStdString();
  EXPECT_LT(again.indexOf(QStringLiteral("Row 12-24")), again.indexOf(QStringLiteral("Added later")));
  EXPECT_LT(again.indexOf(QStringLiteral("Added later")), again.indexOf(QStringLiteral("Row 13-00")));
  EXPECT_EQ(cal_->ViewMode(), Views::WeekList);
}

TEST_F(Printing, WeekViewsPrintLandscapeOnOnePage) {
  place(800, 600, Views::Month);
  cal_->AddEvent(HourAt("2024-03-15 09:00", QStringLiteral("Standup")));
  // The screen shows the month throughout, so the orientation has to come from the view being
  // printed.
  for (Views view : {Views::WeekAgenda, Views::WeekBasic, Views::Month}) {
    const QString about = info(printTo(view));
    EXPECT_EQ(pages(about), 1);
    EXPECT_TRUE(landscape(about)) << int(view);
  }
  const auto day = printTo(Views::DayAgenda);
  EXPECT_FALSE(landscape(info(day)));
  EXPECT_TRUE(run(QStringLiteral("pdftotext"), day).contains(QStringLiteral("Standup")));
}

TEST_F(Printing, TwentyFourHoursAreListedAsAllDay) {
  place(800, 600, Views::Month);
  cal_->AddEvent(lasting("2024-03-15 00:00", "2024-03-16 00:00", QStringLiteral("Whole")));
  // One second short of midnight. It must keep its times, which the single "All-day" and the
  // printed 11:59 confirm.
  cal_->AddEvent(lasting("2024-03-15 00:00:00", "2024-03-15 23:59:59", QStringLiteral("Nearly")));
  const QString text = run(QStringLiteral("pdftotext"), printTo(Views::DayList)).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("All-day"))) << text.toStdString();
  EXPECT_EQ(text.count(QStringLiteral("All-day")), 1) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("11:59"))) << text.toStdString();
}

TEST_F(Printing, ACancelledDialogPrintsNothing) {
  place(800, 600, Views::Month);
  cal_->AddEvent(HourAt("2024-03-15 09:00"));
  const auto file = printTo(Views::DayList, true);
  // Making the temporary name may already have created an empty file, so either no file or an
  // empty one will do.
  EXPECT_TRUE(!file->Exists() || QFileInfo(file->NativePath()).size() == 0);
  EXPECT_EQ(cal_->ViewMode(), Views::Month);
}

// The suffixes are spelled out because test names may hold only letters, digits and underscores,
// and 1.0 has a point.
INSTANTIATE_TEST_SUITE_P(Scales, ViewDrawing, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<double>& info) { return info.param == 1 ? "x1" : "x2"; });

}  // namespace viewdrawing
