// The days a picker offers between its earliest and latest date-time, where
// the clocks skip midnight from the evening before: under a rule whose
// daylight time begins at 23:30 on 10 March 2024 the clocks go to 00:30,
// so the 11th starts there (04:30 UTC), not at its midnight read with the
// offset before the change (01:00). A day is offered where all of it lies
// between the two, its bounds being its first moment and the next day's.

#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/support/LocalZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <string>
#include <vector>

namespace {

using Picker = KestovaDateTimePicker;

// 11 March 2024 at hour:minute UTC; Nil for a negative hour.
fw::Ref<fw::DateTime> onTheEleventh(int hour, int minute) {
  if (hour < 0) return nullptr;
  return fw::DateTime::FromMilliseconds(QDateTime(QDate(2024, 3, 11), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch());
}

struct Bounds {
  const char* name;
  int minHour, minMinute;  // UTC on the 11th; no earliest for a negative hour
  int maxHour, maxMinute;  // UTC on the 11th; no latest for a negative hour
  int first, last;         // the days of March offered
};
void PrintTo(const Bounds& c, std::ostream* os) { *os << c.name; }

class PickerGapAcrossMidnight : public PickerTest, public ::testing::WithParamInterface<Bounds> {};

TEST_P(PickerGapAcrossMidnight, OffersTheDaysWhollyBetweenItsBounds) {
  const Bounds& c = GetParam();
  const kestova::test::LocalZoneScope zone("XST5XDT,M3.2.0/23:30,M11.1.0/1");
  auto* p = Place(326, 234, D(2024, 3, 15, 12));
  p->MinimumDateTime(onTheEleventh(c.minHour, c.minMinute));
  p->MaximumDateTime(onTheEleventh(c.maxHour, c.maxMinute));
  Open();
  std::vector<int> days;
  for (const QDate& d : PickerProbe::OfferedDays(*p)) days.push_back(d.day());
  std::vector<int> expected;
  for (int d = c.first; d <= c.last; ++d) expected.push_back(d);
  EXPECT_EQ(days, expected);
}

// The 10th ends at 04:30 UTC (23:30 local) and the 11th begins there
// (00:30 local).
INSTANTIATE_TEST_SUITE_P(
    Bounds, PickerGapAcrossMidnight,
    ::testing::Values(Bounds{"LatestAt0045OnTheEleventh", -1, 0, 4, 45, 1, 10},
                      Bounds{"LatestInTheTenthsLastMinute", -1, 0, 4, 29, 1, 9},
                      Bounds{"EarliestAt0040OnTheEleventh", 4, 40, -1, 0, 12, 31},
                      Bounds{"EarliestAtTheEleventhsFirstMoment", 4, 30, -1, 0, 11, 31}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
