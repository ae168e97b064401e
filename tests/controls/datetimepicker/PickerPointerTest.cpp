// Pointer handling: the events of one release, the selection modes, the
// view changes and the time arrows.

#include "tests/controls/datetimepicker/PickerTestSupport.h"

#include "framework/core/Exceptions.h"

#include <QImage>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>

namespace {

using Picker = KestovaDateTimePicker;
using Part = PickerProbe::Part;
using Hit = PickerProbe::Hit;
using kestova::test::EffectiveScale;

// Places the tests point at, each read from the layout as it stands.
enum class Spot { Day10, Month5, Year2025, LeftBox, RightBox, Title, Selector, Strip, HourUp, MinuteDown, PeriodDown };

// Records the picker's click events by name.
class PointerTest : public PickerTest {
 protected:
  // The handlers are set before Open, so whatever opening the picker raises is recorded as well.
  // Each one appends plain text, which lets a test compare the whole list and catch extra or
  // misordered events. The hover events are left unset here; the tests that need them set their
  // own handlers.
  PickerProbe* Picker_() {
    auto* p = Place();
    p->DateClick = [this](const fw::Ref<fw::DateTime>& d) { events_ << "DateClick " + d->SQLDateTime(); };
    p->MonthClick = [this](int64_t m) { events_ << QStringLiteral("MonthClick %1").arg(m); };
    p->YearClick = [this](int64_t y) { events_ << QStringLiteral("YearClick %1").arg(y); };
    p->TimeChange = [this](int64_t h, int64_t m) { events_ << QStringLiteral("TimeChange %1 %2").arg(h).arg(m); };
    p->SelectionChanged = [this] { events_ << "SelectionChanged"; };
    Open();
    return p;
  }
  void ClickDay(PickerProbe* p, int day) { Click(p, p->DayRect(day)); }
  // The centre of a spot, in points, read from the layout as it stands.
  static QPointF At(PickerProbe* p, Spot spot) {
    // The rectangles belong to the view that is showing, so a spot has to be asked for while its
    // view is up: Month5 in Months, HourUp in Time.
    const auto& l = p->layout();
    switch (spot) {
      case Spot::Day10: return Centre(p, p->DayRect(10));
      case Spot::Month5: return Centre(p, p->CellRect(l.months, 5));
      case Spot::Year2025: return Centre(p, p->CellRect(l.years, 2025));
      // leftRect, rightRect and viewPosition are dereferenced without a check. Ask for these spots
      // only while the layout has them; a test that hides the arrows takes the point first.
      case Spot::LeftBox: return Centre(p, *l.leftRect);
      case Spot::RightBox: return Centre(p, *l.rightRect);
      case Spot::Title: return Centre(p, l.headerRect);
      case Spot::Selector: return Centre(p, *l.viewPosition);
      // One seventh of the band is the width of one day column, so this is the middle of the first
      // weekday caption.
      case Spot::Strip: return Centre(p, fw::Rect(l.left, l.stripTop, l.bandWidth / 7.0, l.stripHeight));
      case Spot::HourUp: return Centre(p, p->TimeArrow(Part::HourUp));
      case Spot::MinuteDown: return Centre(p, p->TimeArrow(Part::MinuteDown));
      case Spot::PeriodDown: return Centre(p, p->TimeArrow(Part::PeriodDown));
    }
    return {};
  }
  // Grows for the whole test in the order the events arrive. SequenceTest empties it before each
  // step; the other tests compare or count the full history.
  QStringList events_;
};

// An empty events list is a claim too: the release must raise none of the recorded events.
struct ReleaseCase {
  Picker::ViewTypes view;
  Spot target;
  std::vector<QString> events;
};

class ReleaseEventsTest : public PointerTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The view is switched after the handlers are in place, so the exact comparison also requires that
// setting ViewType raises none of the recorded events.
TEST_P(ReleaseEventsTest, OneReleaseRaisesItsEventsInOrder) {
  auto* p = Picker_();
  p->ViewType(GetParam().view);
  ClickAt(p, At(p, GetParam().target));
  EXPECT_EQ(events_, QStringList(GetParam().events.begin(), GetParam().events.end()));
}

// A click on a day, month or year raises its own event first and SelectionChanged second. A time
// arrow raises TimeChange alone: the view date stands at 10:20, so one hour up gives 11 20. The
// clicked day carries 00:00:00 and not 10:20, because no time has been chosen yet. Arrows, title
// and selector change what is shown, not what is selected, and stay silent.
INSTANTIATE_TEST_SUITE_P(
    Releases, ReleaseEventsTest,
    ::testing::Values(
        ReleaseCase{Picker::ViewTypes::Days, Spot::Day10, {"DateClick 2024-05-10 00:00:00", "SelectionChanged"}},
        ReleaseCase{Picker::ViewTypes::Months, Spot::Month5, {"MonthClick 5", "SelectionChanged"}},
        ReleaseCase{Picker::ViewTypes::Years, Spot::Year2025, {"YearClick 2025", "SelectionChanged"}},
        ReleaseCase{Picker::ViewTypes::Time, Spot::HourUp, {"TimeChange 11 20"}},
        ReleaseCase{Picker::ViewTypes::Days, Spot::LeftBox, {}},
        ReleaseCase{Picker::ViewTypes::Years, Spot::RightBox, {}},
        ReleaseCase{Picker::ViewTypes::Months, Spot::Title, {}},
        ReleaseCase{Picker::ViewTypes::Days, Spot::Selector, {}}));

// The second click replaces day 3 by day 7 and counts as one change, not as a removal and an
// addition, so two clicks give two SelectionChanged events.
TEST_F(PointerTest, SingleKeepsOnlyTheLastDay) {
  auto* p = Picker_();
  ClickDay(p, 3);
  ClickDay(p, 7);
  EXPECT_EQ(SqlDates(*p->Values()), QStringList{"2024-05-07"});
  EXPECT_EQ(events_.count("SelectionChanged"), 2);
}

// The second click on day 3 takes it out again, which leaves 7 and 9 in the order they were
// clicked. Taking a day out raises SelectionChanged like adding one, hence four events for four
// clicks.
TEST_F(PointerTest, MultipleTogglesDaysInClickOrder) {
  auto* p = Picker_();
  p->SelectionType(Picker::SelectionTypes::Multiple);
  ClickDay(p, 3);
  ClickDay(p, 7);
  ClickDay(p, 9);
  ClickDay(p, 3);
  EXPECT_EQ(SqlDates(*p->Values()), (QStringList{"2024-05-07", "2024-05-09"}));
  EXPECT_EQ(events_.count("SelectionChanged"), 4);
}

// The first click sets an anchor and selects it; a click on the anchor itself empties the
// selection. A click on another day fills the range and uses the anchor up. The resulting list is
// not in date order: with anchor 10 and a click on 6 it holds the clicked end 6, then 9, 8, 7
// counting back from the anchor, then the anchor 10. The comparison depends on that order.
TEST_F(PointerTest, RangeAnchorsThenFillsOrClears) {
  auto* p = Picker_();
  p->SelectionType(Picker::SelectionTypes::Range);
  ClickDay(p, 10);
  EXPECT_EQ(SqlDates(*p->Values()), QStringList{"2024-05-10"});
  ClickDay(p, 10);
  EXPECT_TRUE(p->Values()->empty());
  ClickDay(p, 10);
  ClickDay(p, 6);
  EXPECT_EQ(SqlDates(*p->Values()),
            (QStringList{"2024-05-06", "2024-05-09", "2024-05-08", "2024-05-07", "2024-05-10"}));
  ClickDay(p, 20);  // the anchor was cleared: a new range starts
  EXPECT_EQ(SqlDates(*p->Values()), QStringList{"2024-05-20"});
}

// The time set by SetTime outweighs the view date's own 10:20: the day clicked comes out as 08:45.
TEST_F(PointerTest, ClickedDayTakesTheLastChosenTime) {
  auto* p = Picker_();
  p->SetTime(8, 45);
  ClickDay(p, 3);
  EXPECT_EQ(Sql(p->Values()->front()), "2024-05-03 08:45:00");
}

// The hour is stepped as a real interval and does not wrap within the day: 23:30 plus one hour is
// 00:30 on the 16th. The event and the remembered hour and minute carry the new time, 0 and 30,
// not the old one.
TEST_F(PointerTest, HourUpAcrossMidnightMovesToTheNextDay) {
  auto* p = Picker_();
  p->ViewDate(D(2024, 5, 15, 23, 30));
  p->ViewType(Picker::ViewTypes::Time);
  Click(p, p->TimeArrow(Part::HourUp));
  EXPECT_EQ(Sql(p->ViewDate()), "2024-05-16 00:30:00");
  EXPECT_EQ(events_, QStringList{"TimeChange 0 30"});
  EXPECT_EQ(p->lastSelHour_, 0);
  EXPECT_EQ(p->lastSelMinute_, 30);
}

// The period arrows exist for the 12-hour clock, so the 24-hour clock is turned off first. From
// 9:10 the step up gives 21:10 on the same day. The selected value takes over that time but keeps
// its own date, 2 May, and loses its 1:01. The event list shows that neither SelectValue nor the
// arrow raises SelectionChanged.
TEST_F(PointerTest, PeriodArrowsStepTwelveHoursAndTimeGoesToTheSelection) {
  auto* p = Picker_();
  p->Time24Hour(false);
  p->ViewDate(D(2024, 5, 15, 9, 10));
  p->SelectValue(D(2024, 5, 2, 1, 1));
  p->ViewType(Picker::ViewTypes::Time);
  Click(p, p->TimeArrow(Part::PeriodUp));
  EXPECT_EQ(Sql(p->ViewDate()), "2024-05-15 21:10:00");
  EXPECT_EQ(Sql(p->Values()->front()), "2024-05-02 21:10:00");
  EXPECT_EQ(events_, QStringList{"TimeChange 21 10"});
}

TEST_F(PointerTest, HeaderAndSelectorCycleTheViews) {
  auto* p = Picker_();
  const std::vector<Picker::ViewTypes> headerSteps = {Picker::ViewTypes::Months, Picker::ViewTypes::Years,
                                                      Picker::ViewTypes::Days};
  // The title leads from Days to Months, to Years and back to Days. The layout is read again for
  // every click, since each click changes the view and with it the title's rectangle.
  for (auto expected : headerSteps) {
    Click(p, p->layout().headerRect);
    EXPECT_EQ(p->ViewType(), expected);
  }
  // The selector switches between Days and Time only; it takes no part in the title's round.
  Click(p, *p->layout().viewPosition);
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Time);
  Click(p, *p->layout().viewPosition);
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Days);
  EXPECT_TRUE(events_.isEmpty());
}

// One arrow, three step sizes: a month in Days, a year in Months, ten years in Years. The steps
// build on each other: May to June 2024, back to June 2023, on to 2033. The time is kept
// throughout, but the ten-year step also puts the day on the 1st, while the other two keep the
// 15th.
TEST_F(PointerTest, ArrowsStepByMonthYearAndDecade) {
  auto* p = Picker_();
  Click(p, *p->layout().rightRect);
  EXPECT_EQ(Sql(p->ViewDate()), "2024-06-15 10:20:00");
  p->ViewType(Picker::ViewTypes::Months);
  Click(p, *p->layout().leftRect);
  EXPECT_EQ(Sql(p->ViewDate()), "2023-06-15 10:20:00");
  p->ViewType(Picker::ViewTypes::Years);
  Click(p, *p->layout().rightRect);
  EXPECT_EQ(Sql(p->ViewDate()), "2033-06-01 10:20:00");
}

TEST_F(PointerTest, NavigationOffLeavesTheArrowsCold) {
  auto* p = Picker_();
  // Copied while the arrows are still shown, so that the click lands exactly where the arrow was.
  // Once navigation is off the layout may have no such rectangle to read.
  const fw::Rect right = *p->layout().rightRect;
  p->ShowNavigation(false);
  Click(p, right);
  EXPECT_EQ(Sql(p->ViewDate()), "2024-05-15 10:20:00");
}

// Unlocked, a click on a month goes back to Days; locked, the view stays in Months. The date moves
// from May to September and both events are raised all the same, so the lock holds back only the
// change of view.
TEST_F(PointerTest, LockedMonthClickMovesTheDateAndStays) {
  auto* p = Picker_();
  p->LockView(true);
  p->ViewType(Picker::ViewTypes::Months);
  Click(p, p->CellRect(p->layout().months, 9));
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Months);
  EXPECT_EQ(Sql(p->ViewDate()), "2024-09-15 10:20:00");
  EXPECT_EQ(events_, (QStringList{"MonthClick 9", "SelectionChanged"}));
  Click(p, p->layout().headerRect);  // the title is not hot while locked
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Months);
}

struct ShortMonthCase {
  Picker::ViewTypes view;
  const char* from;
  // A month number or a year, depending on view.
  int64_t target;
  const char* to;
};

class ShortMonthTest : public PointerTest, public ::testing::WithParamInterface<ShortMonthCase> {};

// A day the target month lacks becomes its last day.
TEST_P(ShortMonthTest, ClickTakesTheLastDayOfAShorterMonth) {
  auto* p = Picker_();
  p->ViewDate(fw::DateTime::FromString(GetParam().from));
  p->ViewType(GetParam().view);
  // Taken after ViewType, so that it describes the view about to be clicked. CellRect finds the
  // cell by its value, 4 or 2025, not by its position in the list.
  const auto& l = p->layout();
  Click(p, p->CellRect(GetParam().view == Picker::ViewTypes::Months ? l.months : l.years, GetParam().target));
  EXPECT_EQ(Sql(p->ViewDate()), GetParam().to);
  // The shorter month has to be handled before an invalid date can arise; an exception caught on
  // the way would fail the test even if the date came out right.
  EXPECT_TRUE(TakeCaught().empty());
}

// 31 January becomes 30 April, and 29 February 2024 becomes 28 February 2025. The last row is the
// counterpart: the 15th exists in February, so it must stay the 15th and not turn into the month's
// last day.
INSTANTIATE_TEST_SUITE_P(Clicks, ShortMonthTest,
                         ::testing::Values(ShortMonthCase{Picker::ViewTypes::Months, "2024-01-31 08:00:00", 4,
                                                          "2024-04-30 08:00:00"},
                                           ShortMonthCase{Picker::ViewTypes::Years, "2024-02-29 08:00:00", 2025,
                                                          "2025-02-28 08:00:00"},
                                           ShortMonthCase{Picker::ViewTypes::Months, "2024-01-15 08:00:00", 2,
                                                          "2024-02-15 08:00:00"}));

class EdgeClickTest : public PointerTest, public ::testing::WithParamInterface<double> {};

// One point inside either side edge of a cell picks that cell, with a
// border, at scale factors 1 and 2.
TEST_P(EdgeClickTest, OnePointInsideACellsEdgePicksThatCell) {
  // Set up before the picker is placed, and kept as a named object so that it lives until the end
  // of the test. The layout and the clicks must both see the same scale.
  EffectiveScale at(GetParam());
  auto* p = Picker_();
  p->BorderSize(5);
  const double s = GetParam();
  // Everything drawn stands in by the border in pixels: the first column
  // (Sunday 5 May), the first month and year, the left arrow's hover box
  // 5 points in from the band.
  const int inset = int(5 * s);
  EXPECT_EQ(p->DayRect(5).Left, inset);
  // The box is measured from the band, which itself starts after the border. At scale 1 it begins
  // at 5 + 10 = 15 pixels, at scale 2 at 10 + 20 = 30.
  EXPECT_EQ(p->layout().leftRect->Left, inset + int(5 * s + 5 * s));
  // The truncation to whole pixels comes before the last 5 points are taken off, so the order
  // matters for odd band heights. A band 31 pixels high at scale 1 gives int(15.5 - 5) = 10, and
  // the box then starts 5 pixels below the band's top.
  EXPECT_EQ(p->layout().leftRect->Top, p->layout().top + int(p->layout().bandHeight / 2.0 - (s > 1 ? 20 : 10) / 2.0) - 5 * s);
  p->ViewType(Picker::ViewTypes::Months);
  EXPECT_EQ(p->layout().months[0].rect.Left, inset);
  p->ViewType(Picker::ViewTypes::Years);
  EXPECT_EQ(p->layout().years[0].rect.Left, inset);
  p->ViewType(Picker::ViewTypes::Days);
  // Days 9 and 10 are neighbours in one row and 16 stands right under 9, so an error of one column
  // or one row would select a different day.
  for (int day : {9, 10, 16}) {
    const fw::Rect r = p->DayRect(day);
    const double y = int(r.Center().Y / s);
    // Cell rectangles are in pixels and clicks in points, hence the division by the scale.
    // Rounding outwards and then stepping one point in keeps x within the cell even if an edge
    // falls on half a point: pixels 95 to 141 at scale 2 give x = 48 and 70, which are pixels 96
    // and 140.
    for (double x : {std::floor(r.Left / s) + 1, std::ceil(r.Right() / s) - 1}) {
      ClickAt(p, {x, y});
      // Fatal on purpose, because the next line reads the first value and needs one to be there.
      ASSERT_EQ(p->Values()->size(), 1u);
      EXPECT_EQ(p->Values()->front()->Day(), day) << "x " << x << " at scale " << s;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, EdgeClickTest, ::testing::Values(1.0, 2.0));

TEST_F(PointerTest, NilViewDateActsAsTheCurrentMoment) {
  auto* p = Picker_();
  p->ViewDate(nullptr);
  // Grabbing forces a paint while there is no view date, so drawing has to cope with null as well
  // as the layout.
  const QImage face = p->grab().toImage();
  EXPECT_FALSE(face.isNull());
  const auto now = fw::DateTime::Now();
  EXPECT_EQ(p->layout().title, p->GetMonthName(now->Month()) + " " + QString::number(now->Year()));
  Click(p, *p->layout().rightRect);
  // The arrow leaves a real date behind: it steps from the current moment and stores the result.
  // Only the month is compared, as the clock runs on between the calls; in December the expected
  // month is January.
  ASSERT_TRUE(p->ViewDate());
  EXPECT_EQ(p->ViewDate()->Month(), now->AddInterval(fw::DateInterval(0, 1))->Month());
  EXPECT_TRUE(TakeCaught().empty());
}

TEST_F(PointerTest, HoverEventsFireOnceEachTimeAnItemIsEntered) {
  auto* p = Picker_();
  p->ViewType(Picker::ViewTypes::Months);
  QStringList over;
  p->MouseOverMonth = [&](int64_t m) { over << QString::number(m); };
  const fw::Rect may = p->CellRect(p->layout().months, 5);
  // The second point lies two points to the right in the same cell, so moving there enters nothing
  // new.
  const QPointF in = Centre(p, may), alsoIn = in + QPointF(2, 0);
  const QPointF header = Centre(p, p->layout().headerRect);
  for (QPointF at : {in, alsoIn, header, in}) testinput::Hover(p, at);
  // Four moves give two events: entering May, none for the move within it, none for the title, and
  // again on coming back to May.
  EXPECT_EQ(over, (QStringList{"5", "5"}));
  testinput::Hover(p, header);
  EXPECT_EQ(p->hovered_, Hit(Part::Header));
}

TEST_F(PointerTest, MovesOnTheBorderBandChangeNothing) {
  auto* p = Picker_();
  p->BorderSize(5);
  testinput::Hover(p, Centre(p, *p->layout().viewPosition));
  ASSERT_EQ(p->hovered_, Hit(Part::ViewSelector));
  // Both points lie on the border, one at the left and one at the bottom. The border counts
  // neither as another part nor as leaving the picker, so the selector stays hovered. Only a real
  // leave clears it.
  testinput::Hover(p, {5, 100});
  testinput::Hover(p, {100, double(p->Height() - 5)});
  EXPECT_EQ(p->hovered_, Hit(Part::ViewSelector));
}

TEST_F(PointerTest, ExitClearsEveryHoverLook) {
  auto* p = Picker_();
  p->Time24Hour(false);
  p->ViewType(Picker::ViewTypes::Time);
  testinput::Hover(p, Centre(p, p->TimeArrow(Part::PeriodDown)));
  ASSERT_EQ(p->hovered_, Hit(Part::PeriodDown));
  testinput::Leave(p);
  EXPECT_EQ(p->hovered_, Hit{});
}

// ---- The part under a point ---------------------------------------------------------

struct PartCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  Picker::ViewTypes view;
  Spot spot;
  // Hit() stands for no part at all.
  Hit expected;
  // Runs before the point is taken, for properties that decide whether the spot exists. A null
  // function is skipped.
  std::function<void(PickerProbe*)> setup = nullptr;
  std::function<void(PickerProbe*)> then = nullptr;  // after the point is taken
};

enum class When { BeforeAnyPaint, AfterAnUnpaintedChange };

class PartAtTest : public PointerTest, public ::testing::WithParamInterface<std::tuple<PartCase, When, double>> {};

// partAt reads the layout as the properties stand now: before the first
// paint, and after a change that no paint has followed yet (a painted
// January 2023 without a border, then May 2024 with a border of 5).
TEST_P(PartAtTest, PointOfTheLayoutGivesItsPart) {
  const auto& [c, when, scale] = GetParam();
  EffectiveScale at(scale);
  // Place is used directly and not Picker_, which would open the picker and so spoil the case that
  // must run before any paint. The size and January 2023 give the stale layout that the changes
  // below have to replace.
  auto* p = Place(326, 234, D(2023, 1, 1));
  PaintCounter counter(p);
  if (when == When::AfterAnUnpaintedChange) {
    Open();
    p->grab();
    // Without a paint at this point the case would test the same thing as BeforeAnyPaint, so the
    // test stops here instead of passing for the wrong reason.
    ASSERT_GT(counter.paints, 0);
  }
  // The count is kept and compared at the end: partAt must bring the layout up to date by itself,
  // without a paint helping it along.
  const int paints = counter.paints;
  p->BorderSize(5);
  p->ViewDate(D(2024, 5, 15, 10, 20));
  p->ViewType(c.view);
  if (c.setup) c.setup(p);
  // Taken before then runs, because that step can remove the very place being pointed at, as in
  // ColdArrow.
  const QPointF point = At(p, c.spot);
  if (c.then) c.then(p);
  EXPECT_EQ(p->partAt(point.x(), point.y()), c.expected);
  EXPECT_EQ(counter.paints, paints);
}

const auto kTwelveHours = [](PickerProbe* p) { p->Time24Hour(false); };

// Combine runs each of the 15 places at both moments and both scales, 60 tests in all.
INSTANTIATE_TEST_SUITE_P(
    Points, PartAtTest,
    ::testing::Combine(
        ::testing::Values(
            PartCase{"Day", Picker::ViewTypes::Days, Spot::Day10, Hit(Part::Day, QDate(2024, 5, 10))},
            PartCase{"Month", Picker::ViewTypes::Months, Spot::Month5, Hit(Part::Month, 5)},
            PartCase{"Year", Picker::ViewTypes::Years, Spot::Year2025, Hit(Part::Year, 2025)},
            PartCase{"Previous", Picker::ViewTypes::Days, Spot::LeftBox, Hit(Part::PreviousArrow)},
            PartCase{"Next", Picker::ViewTypes::Years, Spot::RightBox, Hit(Part::NextArrow)},
            PartCase{"Title", Picker::ViewTypes::Months, Spot::Title, Hit(Part::Header)},
            PartCase{"Selector", Picker::ViewTypes::Days, Spot::Selector, Hit(Part::ViewSelector)},
            PartCase{"TimeSelector", Picker::ViewTypes::Time, Spot::Selector, Hit(Part::ViewSelector)},
            PartCase{"WeekdayStrip", Picker::ViewTypes::Days, Spot::Strip, Hit()},
            PartCase{"HourUp", Picker::ViewTypes::Time, Spot::HourUp, Hit(Part::HourUp)},
            PartCase{"MinuteDown", Picker::ViewTypes::Time, Spot::MinuteDown, Hit(Part::MinuteDown)},
            PartCase{"PeriodDown", Picker::ViewTypes::Time, Spot::PeriodDown, Hit(Part::PeriodDown), kTwelveHours},
            // The time caption steps no view, so it is no part.
            PartCase{"TimeTitle", Picker::ViewTypes::Time, Spot::Title, Hit()},
            // The title's and the arrow's places, then the title locked and the arrows turned off.
            PartCase{"LockedTitle", Picker::ViewTypes::Days, Spot::Title, Hit(), nullptr,
                     [](PickerProbe* p) { p->LockView(true); }},
            PartCase{"ColdArrow", Picker::ViewTypes::Days, Spot::LeftBox, Hit(), nullptr,
                     [](PickerProbe* p) { p->ShowNavigation(false); }}),
        ::testing::Values(When::BeforeAnyPaint, When::AfterAnUnpaintedChange), ::testing::Values(1.0, 2.0)),
    [](const auto& info) {
      // The three parameters make the name, for example Day_BeforePaint_x1, so a failure tells the
      // place, the moment and the scale.
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == When::BeforeAnyPaint ? "_BeforePaint" : "_Unpainted") +
             (std::get<2>(info.param) == 1.0 ? "_x1" : "_x2");
    });

// ---- Sequences of moves, presses and releases ----------------------------------------

enum class Act { Move, Press, Release, Click, RightClick, Exit };

struct Step {
  Act act;
  Spot at;  // read from the layout of the moment; unused by Exit
  std::vector<QString> events;  // raised by this step, in order
  // The state expected after the step, not before it. The view below is meant the same way.
  Hit hovered, pressed;
  Picker::ViewTypes view;
};

struct SequenceCase {
  const char* name;
  Picker::ViewTypes view;
  std::vector<Step> steps;
};

class SequenceTest : public PointerTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceTest, EachStepRaisesItsEventsAndLeavesItsParts) {
  auto* p = Picker_();
  // Added to the click handlers from Picker_, so one list shows hover and click events in their
  // true order.
  p->MouseOverDate = [this](const fw::Ref<fw::DateTime>& d) { events_ << "MouseOverDate " + d->SQLDate(); };
  p->MouseOverMonth = [this](int64_t m) { events_ << QStringLiteral("MouseOverMonth %1").arg(m); };
  p->MouseOverYear = [this](int64_t y) { events_ << QStringLiteral("MouseOverYear %1").arg(y); };
  p->ViewType(GetParam().view);
  int n = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(++n));
    // Each step is compared only with what it raised itself.
    events_.clear();
    // Read before the action and anew for each step, since the step before may have switched the
    // view. The spot therefore has to exist in the view that the previous step left.
    const QPointF at = step.act == Act::Exit ? QPointF() : At(p, step.at);
    switch (step.act) {
      case Act::Move: testinput::Hover(p, at); break;
      case Act::Press: testinput::Press(p, at); break;
      case Act::Release: testinput::Release(p, at); break;
      case Act::Click: testinput::Click(p, at); break;
      case Act::RightClick: testinput::Click(p, at, Qt::RightButton); break;
      case Act::Exit: testinput::Leave(p); break;
    }
    EXPECT_EQ(events_, QStringList(step.events.begin(), step.events.end()));
    EXPECT_EQ(p->hovered_, step.hovered);
    EXPECT_EQ(p->pressed_, step.pressed);
    EXPECT_EQ(p->ViewType(), step.view);
  }
}

using V = Picker::ViewTypes;
const Hit kDay10(Part::Day, QDate(2024, 5, 10)), kMay(Part::Month, 5), kTitle(Part::Header),
    kSelector(Part::ViewSelector), kHourUp(Part::HourUp);
const std::vector<QString> kDay10Clicked = {"DateClick 2024-05-10 00:00:00", "SelectionChanged"};
const std::vector<QString> kMayClicked = {"MonthClick 5", "SelectionChanged"};

// Hovered and pressed are tracked apart. A press fills pressed and leaves hovered alone; a release
// empties pressed; a leave empties hovered but keeps pressed until the release. Hovered also
// outlives a change of view: after a click on May the view is Days while May is still the hovered
// part, until the next move. Rows that repeat a move expect no second hover event.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceTest,
    ::testing::Values(
        SequenceCase{"DayHoveredPressedAndReleased",
                     V::Days,
                     {{Act::Move, Spot::Day10, {"MouseOverDate 2024-05-10"}, kDay10, Hit(), V::Days},
                      {Act::Move, Spot::Day10, {}, kDay10, Hit(), V::Days},
                      {Act::Press, Spot::Day10, {}, kDay10, kDay10, V::Days},
                      {Act::Release, Spot::Day10, kDay10Clicked, kDay10, Hit(), V::Days}}},
        SequenceCase{"ComingBackOntoAMonthRaisesItAgain",
                     V::Months,
                     {{Act::Move, Spot::Month5, {"MouseOverMonth 5"}, kMay, Hit(), V::Months},
                      {Act::Move, Spot::Title, {}, kTitle, Hit(), V::Months},
                      {Act::Move, Spot::Month5, {"MouseOverMonth 5"}, kMay, Hit(), V::Months}}},
        // Moves with the button held are not followed: the release acts on the last move.
        SequenceCase{"ReleaseActsOnTheLastMove",
                     V::Months,
                     {{Act::Move, Spot::Month5, {"MouseOverMonth 5"}, kMay, Hit(), V::Months},
                      {Act::Press, Spot::Title, {}, kMay, kTitle, V::Months},
                      {Act::Release, Spot::Title, kMayClicked, kMay, Hit(), V::Days}}},
        // In Days the day comes from the release point, and the view selector
        // hovered by the last move still switches the view after it.
        SequenceCase{"SelectorActsOnTopOfTheDayUnderTheRelease",
                     V::Days,
                     {{Act::Move, Spot::Selector, {}, kSelector, Hit(), V::Days},
                      {Act::Press, Spot::Selector, {}, kSelector, kSelector, V::Days},
                      {Act::Release, Spot::Day10, kDay10Clicked, kSelector, Hit(), V::Time}}},
        SequenceCase{"ExitBeforeTheReleaseLeavesNothingToActOn",
                     V::Months,
                     {{Act::Move, Spot::Month5, {"MouseOverMonth 5"}, kMay, Hit(), V::Months},
                      {Act::Press, Spot::Month5, {}, kMay, kMay, V::Months},
                      {Act::Exit, Spot::Month5, {}, Hit(), kMay, V::Months},
                      {Act::Release, Spot::Month5, {}, Hit(), Hit(), V::Months}}},
        // A month hovered in an earlier visit of Months is not clicked by a
        // release over the title that has just brought Months back.
        SequenceCase{"TitleClickedTwiceWithoutAMoveClimbsTwoViews",
                     V::Months,
                     {{Act::Move, Spot::Month5, {"MouseOverMonth 5"}, kMay, Hit(), V::Months},
                      {Act::Click, Spot::Month5, kMayClicked, kMay, Hit(), V::Days},
                      {Act::Move, Spot::Title, {}, kTitle, Hit(), V::Days},
                      {Act::Click, Spot::Title, {}, kTitle, Hit(), V::Months},
                      {Act::Click, Spot::Title, {}, kTitle, Hit(), V::Years}}},
        SequenceCase{"ContextualClickPressesNothing",
                     V::Days,
                     {{Act::Move, Spot::Day10, {"MouseOverDate 2024-05-10"}, kDay10, Hit(), V::Days},
                      {Act::RightClick, Spot::Day10, {}, kDay10, Hit(), V::Days}}},
        SequenceCase{"TimeArrowHoveredAndClicked",
                     V::Time,
                     {{Act::Move, Spot::HourUp, {}, kHourUp, Hit(), V::Time},
                      {Act::Click, Spot::HourUp, {"TimeChange 11 20"}, kHourUp, Hit(), V::Time}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Where two parts overlap, the one drawn over the other is the part: the
// view selector over a month row that runs under it in a short body, an
// arrow over a title too wide for a narrow band.
TEST_F(PointerTest, OverlappingPartsGiveTheOneDrawnOnTop) {
  struct Overlap {
    fw::Rect top, under;
    // The first is wanted where the two overlap, the second where the lower part lies open.
    Hit expected, beside;
  };
  EffectiveScale at(1);  // points and buffer pixels alike
  std::vector<Overlap> overlaps;
  // The height comes to 122 against the 234 used elsewhere, low enough for November's cell to run
  // under the selector.
  auto* shortBody = Place(326, 30 + 60 + 1 + 31);
  shortBody->ViewType(Picker::ViewTypes::Months);
  overlaps.push_back({*shortBody->layout().viewPosition, shortBody->CellRect(shortBody->layout().months, 11),
                      Hit(Part::ViewSelector), Hit(Part::Month, 11)});
  auto* narrow = Place(120, 234);
  // The large font in a picker only 120 wide makes the title's rectangle reach under the left
  // arrow.
  narrow->HeaderFontSize(30);
  overlaps.push_back({*narrow->layout().leftRect, narrow->layout().headerRect, Hit(Part::PreviousArrow),
                      Hit(Part::Header)});
  // Matched with overlaps by index, so both must keep the same order.
  PickerProbe* pickers[] = {shortBody, narrow};
  for (size_t i = 0; i < overlaps.size(); ++i) {
    const Overlap& o = overlaps[i];
    // Guards the setup: if a change to the layout pulled the two parts apart, the test would fail
    // here and not go on with a meaningless point.
    ASSERT_TRUE(o.top.Intersects(o.under)) << i;
    const fw::Point both = o.top.Intersection(o.under).Center();
    EXPECT_EQ(pickers[i]->partAt(both.X, both.Y), o.expected) << i;
    // A corner of the lower part clear of the upper one gives the lower part.
    const fw::Rect& u = o.under;
    // Each corner is moved one point inwards to lie inside the lower part and not on its edge. The
    // first one the upper part does not cover is used.
    const fw::Point corners[] = {{u.Left + 1, u.Top + 1}, {u.Right() - 1, u.Top + 1}, {u.Left + 1, u.Bottom() - 1}};
    const auto clear =
        std::find_if(std::begin(corners), std::end(corners), [&](const fw::Point& c) { return !o.top.Contains(c); });
    // Must stay fatal, because clear is dereferenced next and would otherwise be the end of the
    // array.
    ASSERT_NE(clear, std::end(corners)) << i;
    EXPECT_EQ(pickers[i]->partAt(clear->X, clear->Y), o.beside) << i;
  }
}

TEST_F(PointerTest, MovesRepaintOnlyWhenTheHoveredPartChanges) {
  auto* p = Picker_();
  PaintCounter counter(p);
  const QPointF day = At(p, Spot::Day10);
  testinput::Hover(p, day);
  const int onTheDay = counter.paints;
  EXPECT_GT(onTheDay, 0);
  // One point further is still the same day, so the hovered part is unchanged and the count must
  // stand still.
  testinput::Hover(p, day + QPointF(1, 0));
  EXPECT_EQ(counter.paints, onTheDay);
  testinput::Hover(p, At(p, Spot::Title));
  EXPECT_GT(counter.paints, onTheDay);
}

TEST_F(PointerTest, ContextualClickSelectsNothing) {
  auto* p = Picker_();
  const QPointF at = Centre(p, p->DayRect(10));
  // The day is hovered first, so the right click finds a part it could act on; the empty selection
  // is then due to the button and not to a missing hover.
  testinput::Hover(p, at);
  testinput::Click(p, at, Qt::RightButton);
  EXPECT_TRUE(p->Values()->empty());
  EXPECT_TRUE(events_.isEmpty());
}

}  // namespace
