// The web controls' rows inside their own demonstration windows, each
// window opened from its product's card and its page loaded before the
// press; the fixture and the check are tests/demos/RaiseClosedWindow.h.

#include "demos/codeeditor/wndSyntax.h"
#include "demos/editor/wndEditor.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "demos/webboards/wndKanban.h"
#include "demos/webcalendar/wndCalendar.h"
#include "demos/webcharts/wndChart.h"
#include "demos/webcharts/wndOrgChart.h"
#include "demos/timeline/wndTimeline.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/calendar/KestovaCalendar.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/editor/KestovaEditor.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"
#include "webcontrols/timeline/KestovaTimeline.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include "tests/demos/RaiseClosedWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QPointF>
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Named: the folder's files build as one unit.
namespace raisesclosed::webwindows {

// The control's page has loaded (its ready handshake came).
bool PageLoaded(KestovaWebUIControl* control) {
  const bool ready = kestova::test::WaitFor([control] { return control->isReady(); });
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
              kestova::test::TestWaitMilliseconds())
          .StringValue();
  const QStringList parts = xy.split(QLatin1Char(','));
  if (parts.size() != 2) return std::nullopt;
  return QPointF(parts[0].toDouble(), parts[1].toDouble());
}

// The same point, once the page has stopped moving the element (the org
// chart places its view after its ready handshake; the timeline lays its
// groups out again at a later frame, which a loaded machine delays): the
// point has stayed put over two frames the page drew.
std::optional<QPointF> SettledPoint(KestovaWebUIControl* control, const QString& element, double fx = 0.5,
                                    double fy = 0.5) {
  const auto frames = [control] {
    return control
        ->ExecuteJavaScriptSyncValue(
            QStringLiteral("if (window.kestovaFrames === undefined) { window.kestovaFrames = 0;"
                           " (function count() { ++window.kestovaFrames; requestAnimationFrame(count); })(); }"
                           " window.kestovaFrames;"),
            kestova::test::TestWaitMilliseconds())
        .IntegerValue();
  };
  std::optional<QPointF> last;
  int64_t since = frames();
  const bool settled = kestova::test::WaitFor(
      [&] {
        const std::optional<QPointF> now = ElementPoint(control, element, fx, fy);
        if (!now || !last || *now != *last) {
          last = now;
          since = frames();
          return false;
        }
        return frames() - since >= 2;
      });
  EXPECT_TRUE(settled) << "the element comes to rest";
  return last;
}

// A click in the page, through the shown window; the page's message, and so
// the raise, comes once the page has had the release.
Rig ClickedInPage(RaiseClosedWindow& t, KestovaWebUIControl* control, std::optional<QPointF> at) {
  EXPECT_TRUE(at) << "the page draws the element";
  if (!at) return {};
  t.Follow(control);
  return {control, [&t, control, p = *at] {
            ClickAt(control, p)();
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message came";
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
  return ClickedInPage(t, cal, SettledPoint(cal, QStringLiteral("$('.fc-bg .fc-day:not(.fc-today)')[9]")));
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
  return ClickedInPage(t, board,
                       SettledPoint(board, QStringLiteral("$('.kestovakanbanitem .card-body')[0]"), 0.5, 0.04));
}

// ---- The Chart and Org Chart windows ----------------------------------------------------

// A right press on the bar chart: the page's context click.
Rig ChartContextClick(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndChart>(QStringLiteral("Chart"));
  if (!w) return {};
  KestovaChart* chart = w->kwcBar();
  if (!PageLoaded(chart)) return {};
  // The page's own context menu handler is bound once its set-up ran.
  EXPECT_TRUE(kestova::test::WaitFor(
      [chart] {
        return chart
            ->ExecuteJavaScriptSyncValue(
                QStringLiteral("!!(window.$ && ($._data(document, 'events') || {}).contextmenu)"),
                    kestova::test::TestWaitMilliseconds())
            .BooleanValue();
      }))
      << "the page takes a context click";
  chart->ContextClick = [&t] { t.Raised(); };
  t.Count(chart->DataPointClicked);
  t.Count(chart->AnimationComplete);
  t.Follow(chart);
  const QPointF p(chart->Width() / 2.0, chart->Height() / 2.0);
  return {chart, [&t, chart, p] {
            QPointer<QWidget> held(chart);
            realinput::Move(chart, p);
            realinput::Press(chart, p, Qt::RightButton);
            if (held) realinput::Release(chart, p, Qt::RightButton);
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message came";
          }};
}

Rig OrgChartSelectionChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndOrgChart>(QStringLiteral("OrgChart"));
  if (!w) return {};
  KestovaOrgChart* chart = w->KestovaOrgChart1();
  if (!PageLoaded(chart)) return {};
  chart->SelectionChanged = [&t] { t.Raised(); };
  t.Count(chart->ItemDragged);
  t.Count(chart->ItemTitleChanged);
  // A node of an item (the root stands for none), on its content, once the
  // chart's view has come to rest. The window's tree is random and the view
  // is centred on the root, so a given item may lie outside it: the first
  // whose content shows whole.
  const std::optional<QPointF> at = SettledPoint(
      chart, QStringLiteral("Array.prototype.map.call(document.querySelectorAll('.orgchart .node'), function (e) {"
                            " var t = e.querySelector('.title'); return t && t.textContent !== 'Root' &&"
                            " e.querySelector('.content'); }).find(function (c) {"
                            " var r = c && c.getBoundingClientRect(); return r && r.width > 4 && r.height > 4 &&"
                            " r.left >= 0 && r.top >= 0 && r.right <= window.innerWidth &&"
                            " r.bottom <= window.innerHeight; })"));
  return ClickedInPage(t, chart, at);
}

Rig TimelineItemSelectionChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTimeline>(QStringLiteral("Timeline"));
  if (!w) return {};
  KestovaTimeline* timeline = w->kwtDemo();
  if (!PageLoaded(timeline)) return {};
  timeline->ItemSelectionChange = [&t](const std::vector<KestovaTimeline::ItemRef>&) { t.Raised(); };
  t.Count(timeline->ItemMoved);
  t.Count(timeline->ViewChanged);
  t.Count(timeline->ItemAction);
  // A second after its first draw the page scrolls its view to the top
  // (till then the window's groups, taller than the view, stand at its
  // bottom), and the groups that brings in are sized over the next frames,
  // which can move the view off the top again (the library keeps its place
  // from the bottom): the item's place is taken once that scroll has come,
  // wherever the view then stands. A timer set once the first draw is done,
  // with the page's own delay, comes due after the page's.
  EXPECT_TRUE(kestova::test::WaitFor(
      [timeline] {
        return timeline
            ->ExecuteJavaScriptSyncValue(
                QStringLiteral("window.timeline && timeline.initialDrawDone ? (window.kestovaPastTheTop === undefined &&"
                               " (window.kestovaPastTheTop = false, setTimeout(function () {"
                               "  setTimeout(function () { kestovaPastTheTop = true; }, 1000); }, 0)),"
                               " kestovaPastTheTop) : false;"),
                kestova::test::TestWaitMilliseconds())
            .BooleanValue();
      }))
      << "the page's own scroll to the top after its first draw came";
  // An item the pointer reaches at its middle, once at rest: the page keeps
  // items scrolled out of its panel (under its axis, or beside it) laid out
  // within the view, and a time marker may lie over one.
  return ClickedInPage(
      t, timeline,
      SettledPoint(timeline, QStringLiteral("Array.prototype.find.call(document.querySelectorAll("
                                            "'.vis-item.vis-box, .vis-item.vis-range'), function (e) {"
                                            " var r = e.getBoundingClientRect(); if (r.width <= 4 || r.height <= 4)"
                                            " return false; var h = document.elementFromPoint(r.left + r.width / 2,"
                                            " r.top + r.height / 2); return !!h && e.contains(h); })")));
}

// ---- The editor windows --------------------------------------------------------------------------

// A click into the page's editable text near its top-left corner (the text
// may reach past the view), then a key typed there once the view holds the
// focus and the page's element under `holder` has its focus: the page's
// change message raises. The handler under test gets its body (arm) only
// then: the page's own first report of its text may come late on a loaded
// machine, and a question or a close it raised inside one of the page
// calls here would take the control from under that call.
Rig TypedInPage(RaiseClosedWindow& t, KestovaWebUIControl* control, const QString& editable,
                const QString& holder, std::function<void()> arm) {
  const QString xy = control
                         ->ExecuteJavaScriptSyncValue(
                             QStringLiteral("(function() { var e = document.querySelector('%1'); if (!e) return '';"
                                            " var r = e.getBoundingClientRect();"
                                            " return [Math.max(r.left, 0) + 20, Math.max(r.top, 0) + 12].join(',');"
                                            " })();")
                                 .arg(editable),
                             kestova::test::TestWaitMilliseconds())
                         .StringValue();
  const QStringList parts = xy.split(QLatin1Char(','));
  const std::optional<QPointF> at =
      parts.size() == 2 ? std::optional<QPointF>(QPointF(parts[0].toDouble(), parts[1].toDouble())) : std::nullopt;
  EXPECT_TRUE(at) << "the page draws its editable text";
  if (!at) return {};
  t.Follow(control);
  return {control, [&t, control, p = *at, holder, arm = std::move(arm)] {
            ClickAt(control, p)();
            const auto focus = [control]() -> QWidget* {
              QWidget* w = QApplication::focusWidget();
              return w && (w == control || control->isAncestorOf(w)) ? w : nullptr;
            };
            EXPECT_TRUE(kestova::test::WaitFor([&focus] { return focus() != nullptr; }))
                << "the view takes the focus";
            EXPECT_TRUE(kestova::test::WaitFor(
                [control, holder] {
                  return control
                      ->ExecuteJavaScriptSyncValue(
                          QStringLiteral("!!(document.activeElement && document.activeElement.closest('%1'))")
                              .arg(holder),
                          kestova::test::TestWaitMilliseconds())
                      .BooleanValue();
                }))
                << "the page's editable text takes the focus";
            arm();
            if (QWidget* w = focus()) realinput::Key(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message came";
          }};
}

Rig EditorChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndEditor>(QStringLiteral("Editor"));
  if (!w) return {};
  KestovaEditor* editor = w->editorDemo();
  if (!PageLoaded(editor)) return {};
  t.Count(editor->SelectionChanged);
  return TypedInPage(t, editor, QStringLiteral(".sun-editor-editable"), QStringLiteral(".sun-editor-editable"),
                     [&t, editor] { editor->Changed = [&t] { t.Raised(); }; });
}

Rig SimpleEditorTextChanged(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<windowSimpleEditor>(QStringLiteral("SimpleEditor"));
  if (!w) return {};
  KestovaSimpleEditor* editor = w->kwhMain();
  if (!PageLoaded(editor)) return {};
  t.Count(editor->SelChange);
  return TypedInPage(t, editor, QStringLiteral(".ql-editor"), QStringLiteral(".ql-editor"),
                     [&t, editor] { editor->TextChanged = [&t] { t.Raised(); }; });
}

Rig SyntaxEditorChange(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndSyntax>(QStringLiteral("SyntaxEditor"));
  if (!w) return {};
  KestovaSyntaxEditor* editor = w->kseMain();
  if (!PageLoaded(editor)) return {};
  t.Count(editor->SelChange);
  return TypedInPage(t, editor, QStringLiteral(".ace_content"), QStringLiteral(".ace_editor"),
                     [&t, editor] { editor->Change = [&t] { t.Raised(); }; });
}

// ---- The test ------------------------------------------------------------------------------------

TEST_P(RaiseClosedWindow, NothingActsAfterTheWindowCloses) { Check(); }

const WindowCase kWebWindowCases[] = {
    {"KestovaCalendar_DayClick_InCalendar", CalendarDayClick},
    {"KestovaKanban_ItemPressed_InKanban", KanbanItemPressed},
    {"KestovaChart_ContextClick_InChart", ChartContextClick},
    {"KestovaOrgChart_SelectionChanged_InOrgChart", OrgChartSelectionChanged},
    {"KestovaTimeline_ItemSelectionChange_InTimeline", TimelineItemSelectionChange},
    {"KestovaEditor_Changed_InEditor", EditorChanged},
    {"KestovaSimpleEditor_TextChanged_InSimpleEditor", SimpleEditorTextChanged},
    {"KestovaSyntaxEditor_Change_InSyntaxEditor", SyntaxEditorChange},
};

INSTANTIATE_TEST_SUITE_P(WebWindows, RaiseClosedWindow, ::testing::ValuesIn(WindowRows(kWebWindowCases)),
                         WindowRowName);

}  // namespace raisesclosed::webwindows
