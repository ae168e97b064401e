// A month in which the local clocks skip a whole day (Samoa's 30 December
// 2011, Kiritimati's 31 December 1994) or a midnight (Havana, Cairo): the
// skipped day leaves its cell empty and every other day stands under its
// own weekday, at scale factors 1 and 2, whichever day starts the week.
// The pickers of the demonstration window and of the property list's date
// editor are tested in their own programs.

#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/support/LocalZone.h"

#include <QImage>

#include <string>
#include <tuple>

namespace {

using Picker = KestovaDateTimePicker;
using kestova::test::EffectiveScale;

class SkippedDayMonth : public PickerTest,
                        public ::testing::WithParamInterface<std::tuple<SkippedMonth, Picker::DaysOfWeek, double>> {};

TEST_P(SkippedDayMonth, LeavesTheSkippedCellEmptyAndEveryOtherDayUnderItsWeekday) {
  const auto& [c, weekStart, scale] = GetParam();
  const kestova::test::LocalZoneScope zone(c.zone);
  auto* p = Place(326, 234, D(c.year, c.month, 15, 12));
  p->FirstDayOfWeek(weekStart);
  Open();
  const EffectiveScale at(scale);
  const QImage image = p->grab().toImage();
  ASSERT_EQ(image.width(), int(326 * scale));
  ExpectMonthUnderItsWeekdays(*p, image, c.year, c.month, c.skipped);
}

INSTANTIATE_TEST_SUITE_P(Zones, SkippedDayMonth,
                         ::testing::Combine(::testing::ValuesIn(SkippedMonths()),
                                            ::testing::Values(Picker::DaysOfWeek::Sunday, Picker::DaysOfWeek::Monday),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Picker::DaysOfWeek::Sunday ? "Sunday" : "Monday") +
                                  "AtScale" + std::to_string(int(std::get<2>(info.param)));
                         });

}  // namespace
