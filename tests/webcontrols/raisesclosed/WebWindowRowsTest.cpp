// The web controls' rows inside their own demonstration windows, each
// window opened from its product's card and its page loaded before the
// press; the fixture and the check are tests/demos/RaiseClosedWindow.h.

#include "demos/webboards/wndKanban.h"
#include "demos/webcalendar/wndCalendar.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/calendar/KestovaCalendar.h"
#include "webcontrols/kanban/KestovaKanban.h"

#include "tests/demos/RaiseClosedWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

// Named: the folder's files build as one unit.
namespace raisesclosed::webwindows {

// The control's page has loaded (its ready handshake came).
bool PageLoaded(KestovaWebUIControl* control) {
  const bool ready = kestova::test::WaitFor([control] { return control->isReady(); }, 60000);
  EXPECT_TRUE(ready) << "the page loads";
  return ready;
}

// The point at (fx, fy) of the box of the element the script expression
// gives (its middle by default), in the control's coordinates; none when the
// page has no such element.
std::optional<QPointF> ElementPoint(KestovaWebUIControl* control, const QString& element, double fx = 0.5,
                                    double fy = 0.5) {
  const QString xy =
      control
          ->ExecuteJavaScriptSyncValue(
              QStringLiteral("(function() { var e = %1; if (!e) return ''; var r = e.getBoundingClientRect();"
                             " return [r.left + r.width * %2, r.top + r.height * %3].join(','); })();")
                  .arg(element)
                  .arg(fx)
                  .arg(fy),
              60000)
          .StringValue();
  const QStringList parts = xy.split(QLatin1Char(','));
  if (parts.size() != 2) return std::nullopt;
  return QPointF(parts[0].toDouble(), parts[1].toDouble());
}

// A click in the page, through the shown window; the page's message, and so
// the raise, comes once the page has had the release.
Rig ClickedInPage(RaiseClosedWindow& t, KestovaWebUIControl* control, std::optional<QPointF> at) {
  EXPECT_TRUE(at) << "the page draws the element";
  if (!at) return {};
  t.Follow(control);
  return {control, [&t, control, p = *at] {
            ClickAt(control, p)();
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 20000)) << "the page's message came";
          }};
}

// ---- The Calendar window -------------------------------------------------------------------------

// A day of the month shown, away from today's.
Rig CalendarDayClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndCalendar>(QStringLiteral("Calendar"));
  if (!w) return {};
  KestovaCalendar* cal = w->kcMain();
  if (!PageLoaded(cal)) return {};
  cal->DayClick = [&t](const fw::Ref<fw::DateTime>&, KestovaCalendar::Views) { t.Raised(); };
  t.Count(cal->Selected);
  t.Count(cal->Deselected);
  t.Count(cal->ViewChanged);
  return ClickedInPage(t, cal, ElementPoint(cal, QStringLiteral("$('.fc-bg .fc-day:not(.fc-today)')[9]")));
}

// ---- The Kanban window ---------------------------------------------------------------------------

// The first card, on its padding near the top-left corner, away from its
// editable texts.
Rig KanbanItemPressed(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndKanban>(QStringLiteral("Kanban"));
  if (!w) return {};
  KestovaKanban* board = w->kkbDemo();
  if (!PageLoaded(board)) return {};
  board->ItemPressed = [&t](const KestovaKanban::ItemRef&) { t.Raised(); };
  t.Count(board->ItemMoved);
  t.Count(board->ColumnPressed);
  return ClickedInPage(t, board, ElementPoint(board, QStringLiteral("$('.kestovakanbanitem .card-body')[0]"), 0.5, 0.04));
}

// ---- The test ------------------------------------------------------------------------------------

TEST_P(RaiseClosedWindow, NothingActsAfterTheWindowCloses) { Check(); }

const WindowCase kWebWindowCases[] = {
    {"KestovaCalendar_DayClick_InCalendar", CalendarDayClick},
    {"KestovaKanban_ItemPressed_InKanban", KanbanItemPressed},
};

INSTANTIATE_TEST_SUITE_P(WebWindows, RaiseClosedWindow, ::testing::ValuesIn(WindowRows(kWebWindowCases)),
                         WindowRowName);

}  // namespace raisesclosed::webwindows
