// A day's "+N More" list, opened as a user opens it on the shown month (at
// the program's scale; its _at_2 run repeats it at 2): a click on the day's
// link lists the events a click can pick, while the keyboard, stepping onto
// an event the cell had no room for, lists every event of the day,
// background ones too, and opens over that day's own cell. Either way the
// list is as high as its rows. Where the clocks skipped a day (Samoa's 30
// December 2011, Kwajalein's 21 August 1993) the keys step over its empty
// place and the list opens over the next day's cell, also in a strip whose
// first day is the skipped one. Each case pins its time zone.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/RealInput.h"

#include "framework/ui/Keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace morepopover {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;

enum class OpenedBy { Link, Keys };

// Where and when: the crowded day, and the day clicked before the keys.
struct Scene {
  const char* zone;  // nullptr: the program's own
  const char* crowded;
  const char* clicked;
  int64_t firstDayOfWeek = 1;
  // With both, the strip runs over the bounded weeks.
  const char* minimum = nullptr;
  const char* maximum = nullptr;
};

struct PopoverCase {
  const char* name;
  OpenedBy by;
  std::vector<std::string> rows;  // sorted
  double height;                  // 35 and 24 a row
  Scene scene = {nullptr, "2024-03-13", "2024-03-12"};
};

class MorePopover : public CalendarFixture, public testing::WithParamInterface<PopoverCase> {
 protected:
  void SetUp() override {
    if (GetParam().scene.zone) zone_ = std::make_unique<LocalZoneScope>(GetParam().scene.zone);
    CalendarFixture::SetUp();
    fw::Keyboard::StartTracking();
  }
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }
  // At the program's scale (the screens' own factor at 1).
  void paint() { Render(cal_, 1); }
  const Access::MonthCell& cell(const char* day) {
    for (const auto& c : Access::CachedLayoutOf(*cal_).cells)
      if (c.date && *c.date == *At(day)) return c;
    throw std::runtime_error("no such cell");
  }
  static QPointF middle(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }
  std::unique_ptr<LocalZoneScope> zone_;
};

TEST_P(MorePopover, ListsTheDaysEventsItsOpenerCanReach) {
  const PopoverCase& c = GetParam();
  const Scene& scene = c.scene;
  cal_->AllowFocus(true);
  cal_->TimeMarkerVisible(false);
  cal_->FirstDayOfWeek(scene.firstDayOfWeek);
  if (scene.minimum) {
    cal_->DisplayDateMinimum(At(scene.minimum));
    cal_->DisplayDateMaximum(At(scene.maximum));
  }
  const QString crowded = QString::fromLatin1(scene.crowded);
  cal_->DisplayDate(At((crowded + QStringLiteral(" 12:00")).toLatin1().constData()));
  // Five events from 09:00, more than the day's cell shows, and a
  // background event under them.
  for (int i = 0; i < 5; ++i) {
    const QString start = crowded + QStringLiteral(" %1:00").arg(9 + i, 2, 10, QChar('0'));
    cal_->AddEvent(HourAt(start.toLatin1().constData(), QStringLiteral("m%1").arg(i)));
  }
  const auto background = fw::New<Event>(QStringLiteral("bg"), QString(),
                                         At((crowded + QStringLiteral(" 08:00")).toLatin1().constData()),
                                         At((crowded + QStringLiteral(" 18:00")).toLatin1().constData()));
  background->IsBackground(true);
  cal_->AddEvent(background);
  Open();
  paint();
  const auto& day = cell(scene.crowded);
  ASSERT_GT(day.moreCount, 0);
  const fw::Rect dayBounds = day.bounds;
  if (c.by == OpenedBy::Link) {
    realinput::Click(cal_, middle(day.moreLink));
  } else {
    // A click on a day's number band, where no bar lies, gives the
    // calendar the keys and puts the focus on that day; Right then steps
    // on to the crowded day and into its events.
    const auto& before = cell(scene.clicked);
    realinput::Click(cal_, {before.bounds.Left + before.bounds.Width / 2, before.bounds.Top + 10});
    for (int i = 0; i < 10 && !Access::PopoverActive(*cal_); ++i) realinput::Key(cal_, Qt::Key_Right);
  }
  ASSERT_TRUE(Access::PopoverActive(*cal_));
  paint();
  if (c.by == OpenedBy::Keys) {
    // Centred on the crowded day's cell, 10 below its top, kept 10 inside
    // the control.
    const fw::Rect p = Access::PopoverBounds(*cal_);
    const double centre = dayBounds.Left + dayBounds.Width / 2;
    EXPECT_DOUBLE_EQ(p.Left, std::clamp(centre - p.Width / 2, 10.0, cal_->Width() - p.Width - 10));
    EXPECT_DOUBLE_EQ(p.Top, std::min(dayBounds.Top + 10, cal_->Height() - p.Height - 10));
  }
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
    testing::Values(
        PopoverCase{"ByTheLink", OpenedBy::Link, {"m0", "m1", "m2", "m3", "m4"}, 35 + 24 * 5},
        PopoverCase{"ByTheKeys", OpenedBy::Keys, {"bg", "m0", "m1", "m2", "m3", "m4"}, 35 + 24 * 6},
        // Thursday 29, (Friday 30 skipped), Saturday 31 December.
        PopoverCase{"ByTheKeysPastSamoasSkippedDay",
                    OpenedBy::Keys,
                    {"bg", "m0", "m1", "m2", "m3", "m4"},
                    35 + 24 * 6,
                    {"Pacific/Apia", "2011-12-31", "2011-12-29"}},
        // Friday 20, (Saturday 21 skipped), Sunday 22 August, a row below.
        PopoverCase{"ByTheKeysPastKwajaleinsSkippedDay",
                    OpenedBy::Keys,
                    {"bg", "m0", "m1", "m2", "m3", "m4"},
                    35 + 24 * 6,
                    {"Pacific/Kwajalein", "1993-08-22", "1993-08-20"}},
        // Weeks from Friday, bounded from the 31st: the strip's first day
        // is the skipped Friday 30 December, its second the crowded day.
        PopoverCase{"ByTheKeysInAStripFromASkippedDay",
                    OpenedBy::Keys,
                    {"bg", "m0", "m1", "m2", "m3", "m4"},
                    35 + 24 * 6,
                    {"Pacific/Apia", "2011-12-31", "2011-12-31", 6, "2011-12-31 12:00", "2012-06-30 12:00"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace morepopover
