// Pointer handling: the events of one release, the selection modes, the
// view changes and the time arrows.

#include "tests/controls/datetimepicker/PickerTestSupport.h"

#include "framework/core/Exceptions.h"

#include <QImage>

namespace {

using Picker = KestovaDateTimePicker;
using Part = PickerProbe::Part;
using Hit = PickerProbe::Hit;
using kestova::test::EffectiveScale;

// Records the picker's click events by name.
class PointerTest : public PickerTest {
 protected:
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
  QStringList events_;
};

enum class Target { Day, Month, Year, HourUp, LeftArrow, RightArrow, Header, Selector };

struct ReleaseCase {
  Picker::ViewTypes view;
  Target target;
  std::vector<QString> events;
};

class ReleaseEventsTest : public PointerTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseEventsTest, OneReleaseRaisesItsEventsInOrder) {
  auto* p = Picker_();
  p->ViewType(GetParam().view);
  const auto& l = p->layout();
  fw::Rect r;
  switch (GetParam().target) {
    case Target::Day: r = p->DayRect(10); break;
    case Target::Month: r = p->CellRect(l.months, 5); break;
    case Target::Year: r = p->CellRect(l.years, 2025); break;
    case Target::HourUp: r = p->TimeArrow(Part::HourUp); break;
    case Target::LeftArrow: r = *l.leftRect; break;
    case Target::RightArrow: r = *l.rightRect; break;
    case Target::Header: r = l.headerRect; break;
    case Target::Selector: r = *l.viewPosition; break;
  }
  Click(p, r);
  EXPECT_EQ(events_, QStringList(GetParam().events.begin(), GetParam().events.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Releases, ReleaseEventsTest,
    ::testing::Values(
        ReleaseCase{Picker::ViewTypes::Days, Target::Day, {"DateClick 2024-05-10 00:00:00", "SelectionChanged"}},
        ReleaseCase{Picker::ViewTypes::Months, Target::Month, {"MonthClick 5", "SelectionChanged"}},
        ReleaseCase{Picker::ViewTypes::Years, Target::Year, {"YearClick 2025", "SelectionChanged"}},
        ReleaseCase{Picker::ViewTypes::Time, Target::HourUp, {"TimeChange 11 20"}},
        ReleaseCase{Picker::ViewTypes::Days, Target::LeftArrow, {}},
        ReleaseCase{Picker::ViewTypes::Years, Target::RightArrow, {}},
        ReleaseCase{Picker::ViewTypes::Months, Target::Header, {}},
        ReleaseCase{Picker::ViewTypes::Days, Target::Selector, {}}));

TEST_F(PointerTest, SingleKeepsOnlyTheLastDay) {
  auto* p = Picker_();
  ClickDay(p, 3);
  ClickDay(p, 7);
  EXPECT_EQ(SqlDates(*p->Values()), QStringList{"2024-05-07"});
  EXPECT_EQ(events_.count("SelectionChanged"), 2);
}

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

TEST_F(PointerTest, ClickedDayTakesTheLastChosenTime) {
  auto* p = Picker_();
  p->SetTime(8, 45);
  ClickDay(p, 3);
  EXPECT_EQ(Sql(p->Values()->front()), "2024-05-03 08:45:00");
}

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
  for (auto expected : headerSteps) {
    Click(p, p->layout().headerRect);
    EXPECT_EQ(p->ViewType(), expected);
  }
  Click(p, *p->layout().viewPosition);
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Time);
  Click(p, *p->layout().viewPosition);
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Days);
  EXPECT_TRUE(events_.isEmpty());
}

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
  const fw::Rect right = *p->layout().rightRect;
  p->ShowNavigation(false);
  Click(p, right);
  EXPECT_EQ(Sql(p->ViewDate()), "2024-05-15 10:20:00");
}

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
  int64_t target;
  const char* to;
};

class ShortMonthTest : public PointerTest, public ::testing::WithParamInterface<ShortMonthCase> {};

// A day the target month lacks becomes its last day.
TEST_P(ShortMonthTest, ClickTakesTheLastDayOfAShorterMonth) {
  auto* p = Picker_();
  p->ViewDate(fw::DateTime::FromString(GetParam().from));
  p->ViewType(GetParam().view);
  const auto& l = p->layout();
  Click(p, p->CellRect(GetParam().view == Picker::ViewTypes::Months ? l.months : l.years, GetParam().target));
  EXPECT_EQ(Sql(p->ViewDate()), GetParam().to);
  EXPECT_TRUE(TakeCaught().empty());
}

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
  EffectiveScale at(GetParam());
  auto* p = Picker_();
  p->BorderSize(5);
  const double s = GetParam();
  // Everything drawn stands in by the border in pixels: the first column
  // (Sunday 5 May), the first month and year, the left arrow's hover box
  // 5 points in from the band.
  const int inset = int(5 * s);
  EXPECT_EQ(p->DayRect(5).Left, inset);
  EXPECT_EQ(p->layout().leftRect->Left, inset + int(5 * s + 5 * s));
  EXPECT_EQ(p->layout().leftRect->Top, p->layout().top + int(p->layout().bandHeight / 2.0 - (s > 1 ? 20 : 10) / 2.0) - 5 * s);
  p->ViewType(Picker::ViewTypes::Months);
  EXPECT_EQ(p->layout().months[0].rect.Left, inset);
  p->ViewType(Picker::ViewTypes::Years);
  EXPECT_EQ(p->layout().years[0].rect.Left, inset);
  p->ViewType(Picker::ViewTypes::Days);
  for (int day : {9, 10, 16}) {
    const fw::Rect r = p->DayRect(day);
    const double y = int(r.Center().Y / s);
    for (double x : {std::floor(r.Left / s) + 1, std::ceil(r.Right() / s) - 1}) {
      ClickAt(p, {x, y});
      ASSERT_EQ(p->Values()->size(), 1u);
      EXPECT_EQ(p->Values()->front()->Day(), day) << "x " << x << " at scale " << s;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, EdgeClickTest, ::testing::Values(1.0, 2.0));

TEST_F(PointerTest, NilViewDateActsAsTheCurrentMoment) {
  auto* p = Picker_();
  p->ViewDate(nullptr);
  const QImage face = p->grab().toImage();
  EXPECT_FALSE(face.isNull());
  const auto now = fw::DateTime::Now();
  EXPECT_EQ(p->layout().title, p->GetMonthName(now->Month()) + " " + QString::number(now->Year()));
  Click(p, *p->layout().rightRect);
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
  const QPointF in = Centre(p, may), alsoIn = in + QPointF(2, 0);
  const QPointF header = Centre(p, p->layout().headerRect);
  for (QPointF at : {in, alsoIn, header, in}) testinput::Hover(p, at);
  EXPECT_EQ(over, (QStringList{"5", "5"}));
  testinput::Hover(p, header);
  EXPECT_EQ(p->hovered_, Hit(Part::Header));
}

TEST_F(PointerTest, MovesOnTheBorderBandChangeNothing) {
  auto* p = Picker_();
  p->BorderSize(5);
  testinput::Hover(p, Centre(p, *p->layout().viewPosition));
  ASSERT_EQ(p->hovered_, Hit(Part::ViewSelector));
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

TEST_F(PointerTest, ContextualClickSelectsNothing) {
  auto* p = Picker_();
  const QPointF at = Centre(p, p->DayRect(10));
  testinput::Hover(p, at);
  testinput::Click(p, at, Qt::RightButton);
  EXPECT_TRUE(p->Values()->empty());
  EXPECT_TRUE(events_.isEmpty());
}

}  // namespace
