// The scheduling calendar alone on a window with styled OK and Cancel
// buttons: Escape held over a gesture takes it back (CalendarGestures.h),
// and Escape is the calendar's, pressing no Cancel button, with a gesture
// or without.

#include "tests/controls/keyuse/CalendarGestures.h"
#include "tests/controls/keyuse/KeyUseTable.h"

#include "tests/support/LocalZone.h"

namespace keyuse {
namespace {

// Berlin's rules, set before main so that Qt never reads another zone.
[[maybe_unused]] const bool kBerlin = kestova::test::PinProgramZone("CET-1CEST,M3.5.0,M10.5.0/3");

using namespace calendar;

Calendar* Shown(KeyUse& t, Calendar::CalendarViews view, EventRef& e) {
  auto* cal = t.Place<Calendar>(0, 0, 800, 560);
  cal->FirstDayOfWeek(1);
  cal->ViewMode(view);
  e = PlaceEvent(cal);
  t.AddButtons();
  t.Show();
  if (view != Calendar::CalendarViews::Month) {
    cal->ScrollTo(fw::DateTime::FromString(QStringLiteral("2024-03-12 09:00")));
    t.Wait(1500);  // the ease ends and the bars hide
  }
  Hear(cal, t.heard);
  return cal;
}

void HeldGesture(KeyUse& t, Calendar::CalendarViews view, Kind k, bool escape) {
  const UsEnglish english;
  EventRef e;
  Calendar* cal = Shown(t, view, e);
  const Outcome out = Run(t.Window(), cal, e, k, escape, t.heard);
  Check(out, k, view == Calendar::CalendarViews::Month, escape);
  t.Wait(40);  // the key timers look
  EXPECT_EQ(t.buttons.Presses(), "OK 0, Cancel 0");
}

// Escape on the focused calendar with an event selected clears the
// selection and presses no Cancel button.
void EscapeIsTheCalendars(KeyUse& t) {
  const UsEnglish english;
  EventRef e;
  Calendar* cal = Shown(t, Calendar::CalendarViews::Month, e);
  ClickEvent(cal, e);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(cal->IsEventSelected(e));
  Hold(t.Window(), Qt::Key_Escape, Qt::NoModifier, [&t] { t.Wait(40); });
  t.Wait(40);
  EXPECT_FALSE(cal->IsEventSelected(e));
  EXPECT_EQ(t.buttons.Presses(), "OK 0, Cancel 0");
}

}  // namespace

std::vector<Row> CalendarRows() {
  std::vector<Row> rows;
  using Views = Calendar::CalendarViews;
  for (auto [view, viewName] : {std::pair{Views::Month, "Month"}, std::pair{Views::WeekAgenda, "WeekAgenda"}})
    for (Kind k : {Kind::Range, Kind::Move, Kind::MoveBeforeTravel, Kind::Resize})
      for (bool escape : {true, false}) {
        if (!escape && k == Kind::MoveBeforeTravel) continue;  // the move's guard
        rows.push_back({std::string("CalendarHeld_") + viewName + NameOf(k) + (escape ? "Escaped" : "Released"),
                        [view = view, k, escape](KeyUse& t) { HeldGesture(t, view, k, escape); }});
      }
  rows.push_back({"CalendarEscapePressesNoCancelButton", EscapeIsTheCalendars});
  return rows;
}

}  // namespace keyuse
