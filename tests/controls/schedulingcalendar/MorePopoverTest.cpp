// A day's "+N More" list, opened as a user opens it on the shown month (at
// the program's scale; its _at_2 run repeats it at 2): a click on the day's
// link lists the events a click can pick, while the keyboard, stepping onto
// an event the cell had no room for, lists every event of the day,
// background ones too. Either way the list is as high as its rows.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/RealInput.h"

#include "framework/ui/Keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace morepopover {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;

enum class OpenedBy { Link, Keys };

struct PopoverCase {
  const char* name;
  OpenedBy by;
  std::vector<std::string> rows;  // sorted
  double height;                  // 35 and 24 a row
};

class MorePopover : public CalendarFixture, public testing::WithParamInterface<PopoverCase> {
 protected:
  void SetUp() override {
    CalendarFixture::SetUp();
    fw::Keyboard::StartTracking();
  }
  void paint() { Render(cal_, kestova::test::CurrentScale()); }
  const Access::MonthCell& cell(const char* day) {
    for (const auto& c : Access::CachedLayoutOf(*cal_).cells)
      if (*c.date == *At(day)) return c;
    throw std::runtime_error("no such cell");
  }
  static QPointF middle(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }
};

TEST_P(MorePopover, ListsTheDaysEventsItsOpenerCanReach) {
  const PopoverCase& c = GetParam();
  cal_->AllowFocus(true);
  cal_->TimeMarkerVisible(false);
  // Wednesday 13 March: five events, more than its cell shows, and a
  // background event under them.
  const char* starts[] = {"2024-03-13 09:00", "2024-03-13 10:00", "2024-03-13 11:00", "2024-03-13 12:00",
                          "2024-03-13 13:00"};
  for (int i = 0; i < 5; ++i) cal_->AddEvent(HourAt(starts[i], QStringLiteral("m%1").arg(i)));
  const auto background =
      fw::New<Event>(QStringLiteral("bg"), QString(), At("2024-03-13 08:00"), At("2024-03-13 18:00"));
  background->IsBackground(true);
  cal_->AddEvent(background);
  Open();
  paint();
  const auto& day = cell("2024-03-13");
  ASSERT_GT(day.moreCount, 0);
  if (c.by == OpenedBy::Link) {
    realinput::Click(cal_, middle(day.moreLink));
  } else {
    // A click on the empty Tuesday gives the calendar the keys and puts
    // the focus there; Right then steps onto Wednesday and its events.
    const auto& before = cell("2024-03-12");
    realinput::Click(cal_, {before.bounds.Left + before.bounds.Width / 2, before.bounds.Bottom() - 5});
    for (int i = 0; i < 8 && !Access::PopoverActive(*cal_); ++i) realinput::Key(cal_, Qt::Key_Right);
  }
  ASSERT_TRUE(Access::PopoverActive(*cal_));
  paint();
  std::vector<std::string> rows;
  for (const fw::Rect& row : Access::CachedLayoutOf(*cal_).popoverEventBounds)
    if (const auto e = Access::PopoverEventAt(*cal_, middle(row).x(), middle(row).y()))
      rows.push_back(e->Title().toStdString());
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, c.rows);
  EXPECT_EQ(Access::PopoverBounds(*cal_).Height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Openers, MorePopover,
    testing::Values(PopoverCase{"ByTheLink", OpenedBy::Link, {"m0", "m1", "m2", "m3", "m4"}, 35 + 24 * 5},
                    PopoverCase{"ByTheKeys", OpenedBy::Keys, {"bg", "m0", "m1", "m2", "m3", "m4"}, 35 + 24 * 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace morepopover
