// The chart against its real page: the build, the page's messages both
// ways, clicks on drawn elements, the exported picture.

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/support/WebPageTest.h"
#include "webcontrols/chart/KestovaChart.h"

#include <gtest/gtest.h>

using kestova::test::WebPageTest;

namespace {

// Runs a chart in its real web page and checks both directions: what the page draws, read by
// script through Eval, and what the chart raises for messages sent with Send or for events
// dispatched in the page. Most tests begin with open(), which fills the chart during Opening and
// returns after the first finished drawing. The handlers set there record into completions, points
// and contextClicks. Drawings finish asynchronously, so a test that waits for another one notes or
// resets completions before it causes the redraw.
KestovaChart::DatasetRef series(const QString& label, fw::Color fill, std::vector<double> data) {
  return fw::New<KestovaChartDataset>(label, fill, fw::Color::RGB(0, 0, 0), fill, fill, fill, fill, fill, fill,
                                      std::move(data));
}

// The chart keeps every page message to itself; the fixture's marks (Send)
// are passed on so that a test knows when a message was handled.
class ProbedChart : public KestovaChart {
 protected:
  // The chart handles the message first, so by the time a mark reaches the base the chart's own
  // work on it is done.
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    KestovaChart::onExecuteEvent(name, content);
    if (name.startsWith(QLatin1String("kestova-test-mark-"))) KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

class ChartPage : public WebPageTest {
 protected:
  // With the default name "sales" the page's global is kchartsales and its element sales_chart,
  // the names the scripts below rely on.
  KestovaChart* open(int64_t type = 0, bool animation = false, const QString& name = QStringLiteral("sales")) {
    chart = Add<ProbedChart>();
    chart->Name(name);
    chart->Opening = [this, type, animation] {
      // The lock spans all settings and both kinds of data and is released last, so the chart is
      // filled as one change.
      chart->LockUpdate(true);
      chart->Animation(animation);
      chart->ChartType(type);
      chart->Labels = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar")};
      // These types take one value per dataset: i = 2 gives "slice2" with 12, the values the click
      // case of type 4 expects. The other types take a list with one value per label.
      if (type == 3 || type == 4 || type == 6) {
        for (int i = 0; i < 5; ++i)
          chart->AddDataset(fw::New<KestovaChartDataset>(QStringLiteral("slice%1").arg(i), 10 + i,
                                                         fw::Color::RGB(40 * i, 0, 0), fw::Color::RGB(0, 0, 200)));
      } else {
        // Values line up with Labels by position, so South's value at "Feb" is 15; the message and
        // click tests look datasets up by such pairs.
        chart->AddDataset(series(QStringLiteral("North"), fw::Color::RGB(200, 0, 0), {10, 20, 30}));
        chart->AddDataset(series(QStringLiteral("South"), fw::Color::RGB(0, 0, 200), {5, 15, 25}));
      }
      chart->LockUpdate(false);
    };
    // The handlers are in place before WaitReady, because the first drawing may finish during that
    // wait and would otherwise go uncounted.
    chart->AnimationComplete = [this] { ++completions; };
    chart->DataPointClicked = [this](const fw::Ref<KestovaChartPoint>& p) { points.push_back(p); };
    chart->ContextClick = [this] { ++contextClicks; };
    WaitReady();
    // An ASSERT_ macro cannot stand in a function that returns a value, so a missing drawing is
    // recorded as a failure and the test goes on.
    EXPECT_TRUE(WaitUntil([this] { return completions > 0; })) << "no drawing finished";
    return chart;
  }

  KestovaChart* chart = nullptr;
  int completions = 0;
  int contextClicks = 0;
  std::vector<fw::Ref<KestovaChartPoint>> points;
};

TEST_F(ChartPage, DrawsAndExportsItsPicture) {
  open();
  EXPECT_TRUE(chart->ImageData().startsWith(QLatin1String("data:image/png;base64,")));
  EXPECT_EQ(Eval(QStringLiteral("window.kchartsales.datasets.length;")), fw::Variant(2));
  EXPECT_EQ(Eval(QStringLiteral("document.getElementById('sales_chart').className;")),
            fw::Variant(QStringLiteral("KestovaChart")));
  EXPECT_EQ(chart->Image()->Width(), 600);
  EXPECT_FALSE(chart->isAnimating());
}

TEST_F(ChartPage, MessagesFromThePage) {
  open();
  // The count is never reset: every number below is the total of clicks raised since the start of
  // the test.
  const auto clicks = [this] { return points.size(); };

  // Nothing for an empty click, a click without a label, or with a label
  // that is an object or a list.
  for (const char* content : {"[]", "[{value: 5}]", "[{label: {a: 1}, value: 5}]", "[{label: [1], value: 5}]"})
    Send(QStringLiteral("graphclick"), QString::fromLatin1(content));
  EXPECT_EQ(clicks(), 0u);

  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Jan'}]"));
  ASSERT_EQ(clicks(), 1u);
  EXPECT_EQ(points[0]->Label, QStringLiteral("Jan"));
  // A click without a value is still raised, with 0 in its place and no dataset.
  EXPECT_EQ(points[0]->Value, 0.0);
  EXPECT_FALSE(points[0]->Dataset);

  // A pie segment: label and value, no dataset.
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'slice', value: 12}]"));
  ASSERT_EQ(clicks(), 2u);
  EXPECT_EQ(points[1]->Label, QStringLiteral("slice"));
  EXPECT_EQ(points[1]->Value, 12.0);
  EXPECT_FALSE(points[1]->Dataset);

  // The dataset by label (any case) and value; none for an unmatched one.
  Send(QStringLiteral("GRAPHCLICK"), QStringLiteral("[{label: 'Feb', value: 15, datasetLabel: 'south'}]"));
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Feb', value: 15, datasetLabel: 'West'}]"));
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Feb', value: 16, datasetLabel: 'South'}]"));
  ASSERT_EQ(clicks(), 5u);
  // Index 1 is South, found although the message spells it "south". The other two clicks still
  // arrive but carry no dataset: no dataset is called "West", and South holds 15 at "Feb", not 16.
  EXPECT_EQ(points[2]->Dataset, chart->DataSet(1));
  EXPECT_FALSE(points[3]->Dataset);
  EXPECT_FALSE(points[4]->Dataset);

  // Two equal clicks in a row are two clicks.
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Jan'}]"));
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Jan'}]"));
  EXPECT_EQ(clicks(), 7u);

  // A failing handler ends that message only.
  chart->DataPointClicked = [](const fw::Ref<KestovaChartPoint>&) {
    throw fw::RuntimeException(QStringLiteral("handler failed"));
  };
  // This handler throws before anything is stored, so the total stays at 7 and the "Mar" click
  // after it becomes the eighth, at index 7.
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Jan'}]"));
  chart->DataPointClicked = [this](const fw::Ref<KestovaChartPoint>& p) { points.push_back(p); };
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Mar', value: 3}]"));
  ASSERT_EQ(clicks(), 8u);
  EXPECT_EQ(points[7]->Label, QStringLiteral("Mar"));

  // animcomplete: only a non-empty list counts; the picture is stored
  // before the event.
  const QString before = chart->ImageData();
  // Both the count and the picture are noted first, so that the two ignored messages can be shown
  // to change neither.
  const int drawn = completions;
  Send(QStringLiteral("animcomplete"), QStringLiteral("{a: 1}"));
  Send(QStringLiteral("animcomplete"), QStringLiteral("[]"));
  EXPECT_EQ(completions, drawn);
  EXPECT_EQ(chart->ImageData(), before);
  QString seen;
  // The handler reads the picture while the event is being raised; had the chart stored it
  // afterwards, seen would hold the former one.
  chart->AnimationComplete = [&] { seen = chart->ImageData(); };
  Send(QStringLiteral("animcomplete"), QStringLiteral("['data:image/png;base64,AAAA']"));
  EXPECT_EQ(seen, QStringLiteral("data:image/png;base64,AAAA"));

  // A failing AnimationComplete handler keeps the stored picture.
  chart->AnimationComplete = [] { throw fw::RuntimeException(QStringLiteral("handler failed")); };
  Send(QStringLiteral("animcomplete"), QStringLiteral("['data:image/png;base64,BBBB']"));
  EXPECT_EQ(chart->ImageData(), QStringLiteral("data:image/png;base64,BBBB"));

  // While animating, clicks are ignored; the end of the drawing ends that.
  chart->AnimationComplete = nullptr;
  // An empty list is enough to start the animating state, unlike animcomplete, which needs an
  // entry to count.
  Send(QStringLiteral("animprogress"), QStringLiteral("[]"));
  EXPECT_TRUE(chart->isAnimating());
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Jan'}]"));
  // Still 8: the click sent while animating is dropped, not kept for later, as the total of 9
  // after the next click shows.
  EXPECT_EQ(clicks(), 8u);
  Send(QStringLiteral("animcomplete"), QStringLiteral("['data:image/png;base64,CCCC']"));
  EXPECT_FALSE(chart->isAnimating());
  Send(QStringLiteral("graphclick"), QStringLiteral("[{label: 'Jan'}]"));
  EXPECT_EQ(clicks(), 9u);

  // contextclick whatever its content; LibrariesLoaded (any case) rebuilds.
  Send(QStringLiteral("contextclick"), QStringLiteral("{a: 1}"));
  EXPECT_EQ(contextClicks, 1);
  // The counting handler was taken off above and has to be back before the rebuild, or the wait
  // below would never see a drawing finish.
  chart->AnimationComplete = [this] { ++completions; };
  const int builds = completions;
  Send(QStringLiteral("librariesloaded"), QStringLiteral("[]"));
  EXPECT_TRUE(WaitUntil([&] { return completions > builds; }));
  EXPECT_FALSE(chart->isAnimating());
}

TEST_F(ChartPage, ARightClickRaisesContextClickAndOpensNoPageMenu) {
  open();
  // dispatchEvent returns false once a listener has called preventDefault, so the leading "!"
  // turns a suppressed menu into true.
  const fw::Variant cancelled =
      Eval(QStringLiteral("!document.getElementById('sales_chart').dispatchEvent("
                          "new MouseEvent('contextmenu', {bubbles: true, cancelable: true, view: window}));"));
  EXPECT_EQ(cancelled, fw::Variant(true));
  // The page's report comes back later than the script's result, hence a wait rather than a plain
  // check.
  EXPECT_TRUE(WaitUntil([this] { return contextClicks == 1; }));
  EXPECT_TRUE(points.empty());
}

TEST_F(ChartPage, BarHighlightOutOfRangeReportsOnceAndFillNever) {
  open();
  int exceptions = 0;
  chart->DebugMessage.AddHandler([&](KestovaWebUIControl::MessageLevels level, const QString&) {
    if (level == KestovaWebUIControl::MessageLevels::Exception) ++exceptions;
  });
  // The first index is the dataset and the second the bar. The two calls go past the end once each
  // way: bar 99 of an existing dataset, then a dataset 5 that is not there.
  chart->SetBarFill(0, 99, fw::Color::RGB(255, 0, 0));
  chart->SetBarFill(5, 0, fw::Color::RGB(255, 0, 0));
  // The chart has no use for a "mark" message. Sending one gives the scripts before it time to run
  // and report, so that a count of 0 means silence and not merely an early look.
  Send(QStringLiteral("mark"), QStringLiteral("[]"));
  EXPECT_EQ(exceptions, 0);
  chart->SetBarHighlightFill(0, 99, fw::Color::RGB(255, 0, 0));
  Send(QStringLiteral("mark"), QStringLiteral("[]"));
  EXPECT_EQ(exceptions, 1);
  TakeMessages();
  // In range, the page's bar takes the colour until the next rebuild.
  chart->SetBarFill(0, 1, fw::Color::RGB(0, 255, 0));
  // The colour is read from the live bar object, which shows that the call changed the drawn chart
  // without a rebuild.
  EXPECT_EQ(Eval(QStringLiteral("window.kchartsales.datasets[0].bars[1].fillColor;")),
            fw::Variant(QStringLiteral("rgba(0,255,0,1.00)")));
}

// The name stands in the page global's name and in element ids and
// selectors: any name draws, and none runs.
TEST_F(ChartPage, AnyNameDrawsAndRunsNothing) {
  // Pasted unescaped into a quoted script text, the name would close the string and the call and
  // then run its assignment. The double quote and "<" try the same on markup.
  open(0, false, QStringLiteral("s');window.kestovaIDRan=1;('\"<x"));
  // Characters other than letters and digits turn into an underscore and their four-digit hex
  // code: "'" becomes _0027 and ";" becomes _003b. What is left fits a global's name, an element
  // id and a selector alike.
  const QString page = QStringLiteral("s_0027_0029_003bwindow_002ekestovaIDRan_003d1_003b_0028_0027_0022_003cx");
  EXPECT_EQ(Eval(QStringLiteral("window.kchart") + page + QStringLiteral(".datasets.length;")), fw::Variant(2));
  EXPECT_EQ(Eval(QStringLiteral("document.getElementById('") + page + QStringLiteral("_chart').className;")),
            fw::Variant(QStringLiteral("KestovaChart")));
  chart->BackgroundColor(fw::Color::RGB(0, 0, 255));
  EXPECT_EQ(Eval(QStringLiteral("$('#") + page + QStringLiteral(" canvas').css('background-color');")),
            fw::Variant(QStringLiteral("rgb(0, 0, 255)")));
  EXPECT_TRUE(chart->ImageData().startsWith(QLatin1String("data:image/png;base64,")));
  // The variable would exist if any part of the name had run as script.
  EXPECT_EQ(Eval(QStringLiteral("typeof window.kestovaIDRan;")), fw::Variant(QStringLiteral("undefined")));
}

TEST_F(ChartPage, BackgroundSetBeforeReadyArrivesWithTheHandshake) {
  chart = Add<ProbedChart>();
  chart->Name(QStringLiteral("sales"));
  // The colour is set while the page is not yet ready, and nothing sets it again later; both the
  // outer element and the canvas must show it.
  chart->Opening = [this] { chart->BackgroundColor(fw::Color::RGB(0, 0, 255)); };
  WaitReady();
  EXPECT_EQ(Eval(QStringLiteral("$('#sales').css('background-color');")),
            fw::Variant(QStringLiteral("rgb(0, 0, 255)")));
  EXPECT_EQ(Eval(QStringLiteral("$('#sales canvas').css('background-color');")),
            fw::Variant(QStringLiteral("rgb(0, 0, 255)")));
}

// Labels reach the chart as written, split at their breaks: a label that
// spells an escape of "<" next to "br" stays inside its string.
TEST_F(ChartPage, LabelsArriveAsTextsSplitAtTheirBreaks) {
  open();
  // Clearing the count makes the wait below answer to the redraw with the new labels, not to the
  // drawing open() waited for.
  completions = 0;
  chart->LockUpdate(true);
  // After C++ unescaping the first label starts with a backslash and "u003cbr>", which a script
  // string would read as "<br>" if the backslash were not escaped. The others try a break in
  // capitals, two backslashes in a row, and a quote after a backslash.
  chart->Labels = {QStringLiteral("\\u003cbr>+(window.kestovaChartRan=1)]]}//"), QStringLiteral("a<BR>b'c"),
                   QStringLiteral("x\\\\u003cbr/>y"), QStringLiteral("q\\\"<br />r/ns")};
  chart->LockUpdate(false);
  ASSERT_TRUE(WaitUntil([this] { return completions > 0; })) << "no drawing finished";
  EXPECT_EQ(Eval(QStringLiteral("typeof window.kestovaChartRan;")), fw::Variant(QStringLiteral("undefined")));
  // A label with a break becomes a list, one without stays a string. "<BR>", "<br />" and the two
  // characters "/n" all split, so the last label gives three parts, while the spelled-out escapes
  // come back with their backslashes and unsplit.
  EXPECT_EQ(Eval(QStringLiteral("JSON.stringify(window.kchartsales.scale.xLabels);")),
            fw::Variant(QStringLiteral(R"(["\\u003cbr>+(window.kestovaChartRan=1)]]}//",["a","b'c"],)"
                                       R"("x\\\\u003cbr/>y",["q\\\"","r","s"]])")));
}

TEST_F(ChartPage, BuildsAtOpeningBeforeTheWindowShows) {
  fw::ScriptRecorder recorder;
  chart = Add<ProbedChart>();
  chart->Name(QStringLiteral("sales"));
  chart->Recorder(&recorder);
  // It starts as true so that the test also fails if Opening is never raised.
  bool shownAtOpening = true;
  chart->Opening = [&] { shownAtOpening = chart->isVisible(); };
  Window()->Show();
  // The recorder is local to the test and the chart lives on in the fixture, so it is detached
  // before it goes out of scope.
  chart->Recorder(nullptr);
  EXPECT_FALSE(shownAtOpening);
  bool built = false;
  // No type is set here, so the script looked for is the one that builds the default, a bar chart.
  for (const QString& s : recorder.Texts()) built = built || s.contains(QLatin1String("new Chart(ctx).Bar(data,"));
  EXPECT_TRUE(built);
}

TEST_F(ChartPage, TooltipsAlwaysVisibleOnAPie) {
  open(4);
  const QString plain = chart->ImageData();
  // Taken before the option changes, since the redraw it causes is recognised by a count above
  // this one.
  int drawn = completions;
  chart->TooltipAlwaysVisible(true);
  ASSERT_TRUE(WaitUntil([&] { return completions > drawn; }));
  // The tooltips are drawn before the export.
  EXPECT_NE(chart->ImageData(), plain);
  // Repeated updates must not pile up mouse handlers: if each added one, a single mouse move would
  // draw the tooltips many times over.
  for (int i = 0; i < 20; ++i) chart->UpdateOptions();
  // The script swaps the pie's showTooltip for a counting wrapper that still calls the original,
  // triggers one mousemove, puts the original back and returns the number of calls.
  const QString countRefreshes = QStringLiteral(
      "(function() { var proto = Chart.types.Pie.prototype, kept = proto.showTooltip, n = 0;"
      " proto.showTooltip = function() { n++; return kept.apply(this, arguments); };"
      " $('#sales_chart').trigger('mousemove'); proto.showTooltip = kept; return n; })();");
  EXPECT_EQ(Eval(countRefreshes), fw::Variant(1));
  chart->TooltipAlwaysVisible(false);
  // With the option off, the same mouse move must no longer draw tooltips, so the handler has to
  // be gone and not just idle for one drawing.
  EXPECT_EQ(Eval(countRefreshes), fw::Variant(0));
}

// A click on the middle of an element reaches the program as that element.
struct ClickCase {
  int64_t type;
  const char* where;  // script giving [x, y] in the content element
  const char* label;
  double value;
  int dataset;  // -1: none
};

class ChartClicks : public ChartPage, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ChartClicks, OnTheMiddleOfAnElement) {
  open(GetParam().type);
  const fw::Variant where = Eval(QString::fromLatin1(GetParam().where));
  // The script's [x, y] comes back as text and is parsed as a list; the count is asserted next
  // because both entries are read without a further check.
  auto xy = fw::New<fw::JSONItem>(where.StringValue());
  ASSERT_EQ(xy->Count(), 2) << where.StringValue().toStdString();
  Dispatch(QStringLiteral("#sales_chart"), QStringLiteral("click"),
           QStringLiteral("{\"clientX\": %1, \"clientY\": %2}")
               .arg(xy->ValueAt(0).DoubleValue())
               .arg(xy->ValueAt(1).DoubleValue()));
  ASSERT_TRUE(WaitUntil([this] { return !points.empty(); }));
  // After the first point has arrived, the mark lets a second report of the same click come in as
  // well, so the check for exactly one point means something.
  Send(QStringLiteral("mark"), QStringLiteral("[]"));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0]->Label, QString::fromLatin1(GetParam().label));
  EXPECT_EQ(points[0]->Value, GetParam().value);
  // Segments belong to no dataset, so -1 stands for a null reference here.
  EXPECT_EQ(points[0]->Dataset, GetParam().dataset < 0 ? nullptr : chart->DataSet(GetParam().dataset));
}

// A bar reaches from y at its top to base at its foot, so the mean of both is its middle. For
// stacked bars the click must give the part's own value: 30 or 25 at "Mar", not the sum of 55.
INSTANTIATE_TEST_SUITE_P(
    Chart, ChartClicks,
    ::testing::Values(
        ClickCase{0, "var b = window.kchartsales.datasets[0].bars[0]; [b.x, (b.y + b.base) / 2];", "Jan", 10, 0},
        // Stacked: the first dataset on top of the second.
        ClickCase{5, "var b = window.kchartsales.datasets[0].bars[2]; [b.x, (b.y + b.base) / 2];", "Mar", 30, 0},
        ClickCase{5, "var b = window.kchartsales.datasets[1].bars[2]; [b.x, (b.y + b.base) / 2];", "Mar", 25, 1},
        ClickCase{1, "var p = window.kchartsales.datasets[1].points[1]; [p.x, p.y];", "Feb", 15, 1},
        ClickCase{2, "var p = window.kchartsales.datasets[0].points[2]; [p.x, p.y];", "Mar", 30, 0},
        ClickCase{4, "var s = window.kchartsales.segments[2].tooltipPosition(); [s.x, s.y];", "slice2", 12, -1}));

TEST_F(ChartPage, StackedBarsStandOnOneAnother) {
  open(5);
  // The second dataset at the bottom, the first on it.
  const fw::Variant stacked = Eval(QStringLiteral(
      "(function() { var c = window.kchartsales, upper = c.datasets[0].bars[0], lower = c.datasets[1].bars[0];"
      " return [Math.abs(upper.base - lower.y) < 0.5, lower.base == c.scale.endPoint, upper.x == lower.x,"
      " upper.y < lower.y].join(); })();"));
  // In order: the upper bar's foot meets the lower bar's top within half a pixel, the lower one
  // stands on the scale's end, both share a column, and the upper top has the smaller y, since
  // canvas y grows downwards.
  EXPECT_EQ(stacked, fw::Variant(QStringLiteral("true,true,true,true")));
  // The scale reaches the highest stack (30 + 25).
  EXPECT_GE(Eval(QStringLiteral("window.kchartsales.scale.max;")).DoubleValue(), 55.0);
  // No element under a point outside every bar.
  EXPECT_EQ(Eval(QStringLiteral("typeof window.kchartsales.getBarAtEvent("
                                "{clientX: 1, clientY: 1, currentTarget: document.getElementById('sales')});")),
            fw::Variant(QStringLiteral("undefined")));
}

}  // namespace

namespace {

// Empty templates (the defaults) show the library's tooltip; a function
// template runs; a text that mentions "function" is shown as text.
TEST_F(ChartPage, TooltipTemplatesOnAHover) {
  open();
  // The script records every text drawn on a canvas while the mouse moves to the middle of the
  // first bar (North at "Jan", value 10), then restores fillText and returns the texts joined by
  // "|".
  const QString hover = QStringLiteral(
      "(function() { var c = window.kchartsales, b = c.datasets[0].bars[0], r = c.chart.canvas.getBoundingClientRect();"
      " var texts = [], kept = CanvasRenderingContext2D.prototype.fillText;"
      " CanvasRenderingContext2D.prototype.fillText = function(t) { texts.push(String(t)); return kept.apply(this, "
      "arguments); };"
      " c.chart.canvas.dispatchEvent(new MouseEvent('mousemove', {clientX: r.left + b.x, clientY: r.top + (b.y + "
      "b.base) / 2}));"
      " CanvasRenderingContext2D.prototype.fillText = kept; return texts.join('|'); })();");
  EXPECT_TRUE(Eval(hover).StringValue().contains(QLatin1String("10"))) << "the library's own tooltip";
  // Updates the options and waits for the drawing that follows. The count is read before the
  // update, and the result is asserted by the callers because a hover over the former build would
  // still show the old template.
  const auto rebuilt = [this] {
    const int drawn = completions;
    chart->UpdateOptions();
    return WaitUntil([&] { return completions > drawn; });
  };
  chart->MultiTooltipTemplate(QStringLiteral("function(v) { return 'value ' + v.value; }"));
  ASSERT_TRUE(rebuilt());
  // The chart has two datasets, and its hover takes the multi template. The text "value 10" can
  // only come from running the function with the bar's value.
  EXPECT_TRUE(Eval(hover).StringValue().contains(QLatin1String("value 10")));
  chart->MultiTooltipTemplate(QStringLiteral("the function of <%= value %>"));
  ASSERT_TRUE(rebuilt());
  // Here "function" is not the first word, so the text is no script: the placeholder is filled
  // with 10 and the words around it are drawn as they stand.
  EXPECT_TRUE(Eval(hover).StringValue().contains(QLatin1String("the function of 10")));
}

}  // namespace
