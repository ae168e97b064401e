// The three web windows on their real pages, one opening each: the bar
// chart's labels and scale in the page and a click on a bar coming back as
// a log row, the "Pie" page pictured; the organisation chart at half scale
// after ready, one tap on a node's "+" adding one box and one tap elsewhere
// ending a title's edit; both diff
// viewers' comparisons, the Edit menu on the focused
// one (its Undo included), and the window pictured.

#include "demos/webcharts/wndChart.h"
#include "demos/webcharts/wndDiffViewer.h"
#include "demos/webcharts/wndOrgChart.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/values/Text.h"
#include "tests/demos/webcharts/WebChartsWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/RealTouch.h"
#include "webcontrols/chart/KestovaChartLegend.h"
#include "webcontrols/diffviewer/KestovaDiffViewer.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <functional>
#include <utility>

using webchartstest::WaitFor;
using webchartstest::WebChartsWindow;

namespace {

fw::Variant eval(KestovaWebUIControl* view, const QString& script) {
  return view->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds());
}

void picture(fw::DesktopWindow* w, const char* name) {
  int widthAtOne = 0;
  for (double scale : {1.0, 2.0}) {
    const QImage image = demotest::RenderWindow(w, scale);
    if (scale == 1.0) widthAtOne = image.width();
    EXPECT_EQ(image.width(), int(widthAtOne * scale));
    image.save(QStringLiteral("%1/%2-at-%3.png").arg(QDir::tempPath(), QString::fromLatin1(name)).arg(scale));
  }
}

// The point "x,y" a script answers, or (-1, -1) where it answers none.
QPointF pagePoint(KestovaWebUIControl* view, const QString& script) {
  const QStringList at = eval(view, script).StringValue().split(QLatin1Char(','));
  return at.size() == 2 ? QPointF(at[0].toDouble(), at[1].toDouble()) : QPointF(-1, -1);
}

// The first of the chart's parents (its top-level items) where point
// answers a place, and that place. The window's tree is random and its view
// centred on the root, so every parent may lie outside the view: then the
// view is moved onto each in turn, as the program's ScrollTo moves it.
std::pair<fw::Ref<KestovaOrgChartItem>, QPointF> parentReached(
    KestovaOrgChart* chart, const std::function<QPointF(const fw::Ref<KestovaOrgChartItem>&)>& point) {
  for (bool moved : {false, true}) {
    for (int64_t i = 0; i <= chart->LastIndex(); ++i) {
      if (moved) chart->ScrollTo(chart->Item(i));
      const QPointF at = point(chart->Item(i));
      if (at.x() >= 0) return {chart->Item(i), at};
    }
  }
  return {nullptr, QPointF(-1, -1)};
}

class WindowPages : public WebChartsWindow {
 protected:
  // The organisation chart's window opened, its chart ready and shown at
  // half scale.
  void OpenOrgChartAtHalfScale(KestovaOrgChart*& chart) {
    auto* w = Open<wndOrgChart>(QStringLiteral("OrgChart"));
    ASSERT_NE(w, nullptr);
    chart = w->KestovaOrgChart1();
    ASSERT_TRUE(WaitFor([chart] { return chart->isReady(); }));
    ASSERT_TRUE(WaitFor([chart] {
      return eval(chart, QStringLiteral("$('.orgchart').css('transform');"))
          .StringValue()
          .startsWith(QLatin1String("matrix(0.5, 0, 0, 0.5"));
    }));
  }
};

TEST_F(WindowPages, TheBarChartDrawsAndAClickOnABarIsLogged) {
  auto* w = Open<wndChart>(QStringLiteral("Chart"));
  ASSERT_NE(w, nullptr);
  KestovaChart* bar = w->kwcBar();
  ASSERT_TRUE(WaitFor([bar] { return !bar->ImageData().isEmpty(); })) << "the bar chart never finished";
  // The labels reach the page intact, the scale is the fixed one.
  EXPECT_EQ(eval(bar, QStringLiteral("window.kchartkwcBar.scale.xLabels.slice(0, 4).join('|');")),
            fw::Variant(QStringLiteral("Ιανουάριος|February|March|April'")));
  EXPECT_EQ(eval(bar, QStringLiteral("[window.kchartkwcBar.scale.min, window.kchartkwcBar.scale.max,"
                                     " window.kchartkwcBar.scale.steps].join();")),
            fw::Variant(QStringLiteral("0,100,10")));
  EXPECT_EQ(eval(bar, QStringLiteral("getComputedStyle(document.getElementById('kwcBar')).backgroundColor;")),
            fw::Variant(QStringLiteral("rgb(255, 125, 0)")));

  // A click on the middle of Bar 2's March bar, through the page's own listener.
  const double value = bar->Datasets[1]->Data[2];
  eval(bar,
       QStringLiteral("(function() { var c = window.kchartkwcBar, b = c.datasets[1].bars[2];"
                      " var r = c.chart.canvas.getBoundingClientRect();"
                      " c.chart.canvas.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true,"
                      " view: window, clientX: r.left + b.x, clientY: r.top + (b.y + b.base) / 2})); })(); true;"));
  ASSERT_TRUE(WaitFor([w] { return w->lstEvents()->RowCount() == 2; }));
  EXPECT_EQ(demotest::RowsAsText(*w->lstEvents()).first(),
            QStringLiteral("kwcBar\tPointClicked\tBar 2(March) = ") + fw::Format(value, QStringLiteral("#0.0#")));

  // The "Pie" page: its chart drawn, the legend beside it.
  w->TabPanel1()->SelectedPanelIndex(3);
  KestovaChart* pie = w->kwcPie();
  EXPECT_TRUE(WaitFor([pie] { return !pie->ImageData().isEmpty(); })) << "the pie chart never finished";
  WaitFor([] { return false; }, 1000);
  picture(w, "chart-window-pie");
}

TEST_F(WindowPages, TheOrganisationChartShowsAtHalfScale) {
  KestovaOrgChart* chart = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenOrgChartAtHalfScale(chart));
  WaitFor([] { return false; }, 1500);
  int items = 0;
  std::function<void(const fw::Ref<KestovaOrgChartItem>&)> count = [&](const fw::Ref<KestovaOrgChartItem>& item) {
    ++items;
    for (int64_t i = 0; i <= item->LastIndex(); ++i) count(item->Item(i));
  };
  for (int64_t i = 0; i <= chart->LastIndex(); ++i) count(chart->Item(i));
  EXPECT_EQ(eval(chart, QStringLiteral("$('.orgchart .node').length;")).IntegerValue(), items + 1);
  EXPECT_EQ(eval(chart, QStringLiteral("$('.orgchart .node').first().find('strong').text();")),
            fw::Variant(QStringLiteral("chart")));
  // The root in view. (The chart's own centring leaves it right of the
  // middle at this scale; that is the control's, not the window's.)
  const QString rootBox =
      eval(chart, QStringLiteral("(function() { var n = $('.orgchart .node').first()[0]"
                                 ".getBoundingClientRect(); return [n.left >= 0, n.right <="
                                 " document.documentElement.clientWidth, n.top >= 0].join(); })();"))
          .StringValue();
  EXPECT_EQ(rootBox, QStringLiteral("true,true,true"));
}

// One tap of a finger on a node's "+" adds one box: the browser's click
// after the tap adds none.
TEST_F(WindowPages, OneTapOnAPlusAddsOneBox) {
  KestovaOrgChart* chart = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenOrgChartAtHalfScale(chart));
  const auto point = [chart](const QString& script) { return pagePoint(chart, script); };
  // A parent whose "+" a finger reaches: in view, and the topmost there.
  const auto [parent, plus] = parentReached(chart, [&point](const fw::Ref<KestovaOrgChartItem>& item) {
    return point(QStringLiteral("(function () { var e = document.getElementById('%1').querySelector('.button-add'),"
                                " b = e.getBoundingClientRect(), x = b.left + b.width / 2, y = b.top + b.height / 2;"
                                " return document.elementFromPoint(x, y) === e ? x + ',' + y : ''; })();")
                     .arg(item->ID));
  });
  ASSERT_TRUE(parent) << "no parent's \"+\" is in view";
  const int64_t children = parent->LastIndex();
  const int64_t boxes = eval(chart, QStringLiteral("$('.orgchart .node').length;")).IntegerValue();
  // Where nothing of the chart answers a tap: its click comes after the
  // first tap's, so once it is in, every click of the first is.
  const QPointF away = point(QStringLiteral("(function () { for (var y = 4; y < innerHeight; y += 8)"
                                            " for (var x = 4; x < innerWidth; x += 8) {"
                                            "  var e = document.elementFromPoint(x, y);"
                                            "  if (e && !e.closest('.orgchart')) return x + ',' + y; }"
                                            " return ''; })();"));
  ASSERT_GE(away.x(), 0) << "the page shows nothing but the chart";
  eval(chart, QStringLiteral("window.kestovaAwayClicks = 0; document.addEventListener('click', function (e) {"
                             " if (Math.round(e.clientX) === %1 && Math.round(e.clientY) === %2)"
                             "  ++window.kestovaAwayClicks; }, true); true;")
                  .arg(away.x())
                  .arg(away.y()));
  realtouch::Tap(chart, plus);
  realtouch::Tap(chart, away);
  ASSERT_TRUE(WaitFor([chart] { return eval(chart, QStringLiteral("window.kestovaAwayClicks;")).IntegerValue() > 0; }))
      << "the taps never reached the page";
  EXPECT_EQ(parent->LastIndex(), children + 1);
  EXPECT_EQ(eval(chart, QStringLiteral("$('.orgchart .node').length;")).IntegerValue(), boxes + 1);
}

// A title being edited, then one tap of a finger on another node's body:
// the tap's press takes the focus, as a click's does, so the edit ends and
// the title shows its committed text again.
TEST_F(WindowPages, OneTapElsewhereEndsATitlesEdit) {
  KestovaOrgChart* chart = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenOrgChartAtHalfScale(chart));
  const auto point = [chart](const QString& script) { return pagePoint(chart, script); };
  // The middle of a part of an item's node where a finger reaches it.
  const auto reach = [&](const fw::Ref<KestovaOrgChartItem>& item, const char* part) {
    return point(QStringLiteral("(function () { var e = document.getElementById('%1').querySelector('%2'),"
                                " b = e.getBoundingClientRect(), x = b.left + b.width / 2, y = b.top + b.height / 2;"
                                " var hit = document.elementFromPoint(x, y);"
                                " return hit && e.contains(hit) ? x + ',' + y : ''; })();")
                     .arg(item->ID, QString::fromLatin1(part)));
  };
  // A parent (its title editable) whose title is in reach, and another
  // node's body in reach.
  const auto [edited, title] =
      parentReached(chart, [&reach](const fw::Ref<KestovaOrgChartItem>& item) { return reach(item, ".title"); });
  ASSERT_TRUE(edited) << "no parent's title is in reach";
  const QPointF body = point(QStringLiteral("(function () { var all = document.querySelectorAll('.orgchart .node');"
                                            " for (var i = 0; i < all.length; i++) { if (all[i].id === '%1') continue;"
                                            "  var e = all[i].querySelector('.content'), b = e.getBoundingClientRect(),"
                                            "   x = b.left + b.width / 2, y = b.top + b.height / 2,"
                                            "   hit = document.elementFromPoint(x, y);"
                                            "  if (hit && e.contains(hit)) return x + ',' + y; }"
                                            " return ''; })();")
                                 .arg(edited->ID));
  ASSERT_GE(body.x(), 0) << "no other node's body is in reach";
  const QString box = QStringLiteral("document.getElementById('%1').querySelector('.title')").arg(edited->ID);
  realinput::Click(chart, title);
  ASSERT_TRUE(WaitFor([&] {
    return eval(chart, QStringLiteral("(function () { var e = %1; return e.getAttribute('contenteditable') === 'true'"
                                      " && document.activeElement === e; })();")
                           .arg(box))
        .BooleanValue();
  })) << "the title was never being edited";
  eval(chart, QStringLiteral("(%1).textContent = 'typed'; true;").arg(box));
  realtouch::Tap(chart, body);
  EXPECT_TRUE(WaitFor([&] {
    return eval(chart, QStringLiteral("(function () { var e = %1; return e.getAttribute('contenteditable') !== 'true'"
                                      " && document.activeElement !== e; })();")
                           .arg(box))
        .BooleanValue();
  })) << "the title is still being edited";
  EXPECT_EQ(eval(chart, QStringLiteral("(%1).textContent;").arg(box)).StringValue().toStdString(),
            edited->Title().toStdString());
}

TEST_F(WindowPages, BothDiffViewersCompareAndTheEditMenuActsOnTheFocusedOne) {
  auto* w = Open<wndDiffViewer>(QStringLiteral("DiffViewer"));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(WaitFor([w] { return w->diffInline()->isReady() && w->diffSideBySide()->isReady(); }));
  struct View {
    KestovaDiffViewer* viewer;
    const char* titles;
  };
  for (const View& v :
       {View{w->diffSideBySide(), "Base Text|Modified Text"}, View{w->diffInline(), "Base Text vs. Modified Text"}}) {
    SCOPED_TRACE(v.viewer->Name().toStdString());
    const QString c = QStringLiteral("#") + v.viewer->Name() + QStringLiteral("_container");
    EXPECT_EQ(eval(v.viewer, QStringLiteral("Array.from(document.querySelectorAll('%1 th.texttitle'))"
                                            ".map(e => e.textContent).join('|');")
                                 .arg(c)),
              fw::Variant(QString::fromLatin1(v.titles)));
    // Folded stretches, and every unchanged line shown stands next to a change.
    EXPECT_GT(eval(v.viewer, QStringLiteral("document.querySelectorAll('%1 td.skip').length;").arg(c)).IntegerValue(),
              0);
    // One unchanged line between each fold and the change (or the filler
    // rows of a change) beside it.
    EXPECT_EQ(
        eval(v.viewer, QStringLiteral("(function() { var rows = Array.from(document.querySelectorAll("
                                      "'%1 tbody tr')); var is = (r, s) => r != null && r.querySelector(s) != null;"
                                      " var equal = r => r != null && (/equal/.test(r.className) || is(r, 'td.equal'));"
                                      " var change = r => r != null && !equal(r) && !is(r, '.skip');"
                                      " return rows.filter(function(r, i) { return is(r, '.skip') && !("
                                      " (i == 0 || (equal(rows[i - 1]) && change(rows[i - 2]))) &&"
                                      " (i == rows.length - 1 || (equal(rows[i + 1]) &&"
                                      " change(rows[i + 2])))); }).length; })();")
                           .arg(c)),
        fw::Variant(0))
        << eval(v.viewer, QStringLiteral("Array.from(document.querySelectorAll('%1 tbody tr')).map(r => r.className +"
                                         " '/' + Array.from(r.children).map(t => t.className + ':' +"
                                         " t.textContent.slice(0, 10)).join(',')).join('\\n');")
                              .arg(c))
               .StringValue()
               .toStdString();
    EXPECT_NE(eval(v.viewer, QStringLiteral("getComputedStyle(document.querySelector('%1 .author')).display;").arg(c)),
              fw::Variant(QStringLiteral("none")));
  }
  // The pages' last frames, as the product shots take them.
  WaitFor([] { return false; }, 1500);
  picture(w, "diffviewer-window");

  // The Edit menu's copy takes the focused viewer's page.
  ASSERT_TRUE(demotest::ShowActive(w));
  auto item = fw::New<fw::DesktopMenuItem>(QStringLiteral("Edit"));
  for (KestovaDiffViewer* v : {w->diffInline(), w->diffSideBySide()}) {
    SCOPED_TRACE(v->Name().toStdString());
    w->Focus(v);
    ASSERT_TRUE(WaitFor([w, v] { return w->Focus() == v; }));
    QGuiApplication::clipboard()->clear();
    item->Name(QStringLiteral("EditSelectAll"));
    w->HandleMenuItem(*item);
    ASSERT_TRUE(WaitFor(
        [v] { return eval(v, QStringLiteral("window.getSelection().toString().length;")).IntegerValue() > 0; }));
    item->Name(QStringLiteral("EditCopy"));
    w->HandleMenuItem(*item);
    const bool inlineView = v == w->diffInline();
    EXPECT_TRUE(WaitFor(
        [inlineView] {
          const QString copied = QGuiApplication::clipboard()->text();
          return copied.contains(QLatin1String("reseesf!ult")) &&
                 copied.contains(QLatin1String("Base Text vs. Modified Text")) == inlineView;
        }))
        << QGuiApplication::clipboard()->text().left(200).toStdString();
  }

  // Undo is the page's too: a letter typed into a field of the focused
  // viewer's page is taken back by the Edit menu's Undo.
  for (KestovaDiffViewer* v : {w->diffInline(), w->diffSideBySide()}) {
    SCOPED_TRACE(v->Name().toStdString());
    const QString probe = eval(v, QStringLiteral("(function() { var p = document.createElement('input');"
                                                 " p.id = 'undoProbe'; p.style.cssText = 'position:fixed;left:0;"
                                                 "top:0;width:120px;height:30px;z-index:99999';"
                                                 " document.body.appendChild(p);"
                                                 " var r = p.getBoundingClientRect();"
                                                 " return (r.left + r.width / 2) + ',' + (r.top + r.height / 2); })();"))
                              .StringValue();
    const QStringList at = probe.split(QLatin1Char(','));
    ASSERT_EQ(at.size(), 2) << probe.toStdString();
    const auto typed = [v] { return eval(v, QStringLiteral("document.getElementById('undoProbe').value;")).StringValue(); };
    realinput::Click(v, QPointF(at[0].toDouble(), at[1].toDouble()));
    ASSERT_TRUE(WaitFor([w, v] { return w->Focus() == v; }));
    realinput::Key(w, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    ASSERT_TRUE(WaitFor([&] { return typed() == QStringLiteral("k"); })) << typed().toStdString();
    item->Name(QStringLiteral("EditUndo"));
    w->HandleMenuItem(*item);
    EXPECT_TRUE(WaitFor([&] { return typed().isEmpty(); })) << typed().toStdString();
  }
}

}  // namespace
