/*
 * Builds a window of seven chart tabs from small tables and hangs handlers on each chart that fill
 * it and report clicks. createControls() makes the log and the tab panel, then the charts and
 * legends on the panel's pages, and looks the controls up by name to wire them. When a chart
 * opens, openSeries() or openSegments() appends random data sets and ties the legend to the chart.
 * A click runs through chartClicked() and PointDetails() to LogMessage(). Names link these steps,
 * so a control must keep the name its accessor asks for.
 */
#include "demos/webcharts/wndChart.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"
#include "framework/values/Text.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/chart/KestovaChartLegend.h"

#include <vector>

using fw::Color;
using fw::Locks;

namespace {

// The lists made with this differ just in the spelling of January and April, so those two are
// parameters. There are twelve entries, one for each value openSeries() puts in a series; the two
// counts must stay equal.
QStringList months(const QString& first, const QString& fourth) {
  return {first,
          QStringLiteral("February"),
          QStringLiteral("March"),
          fourth,
          QStringLiteral("May"),
          QStringLiteral("June"),
          QStringLiteral("July"),
          QStringLiteral("August"),
          QStringLiteral("September"),
          QStringLiteral("October"),
          QStringLiteral("November"),
          QStringLiteral("December")};
}

// The window's chart area on a tab page, in window points.
constexpr int kChartLeft = 40;
constexpr int kChartTop = 38;
constexpr int kChartWidth = 978;
// 92 points less than the full width; the pie legend stands in that strip.
constexpr int kPieWidth = 886;
// The area ends at 40 + 978 = 1018 across and 38 + 474 = 512 down, 20 points inside the right and
// bottom edges of the tab panel.
constexpr int kChartHeight = 474;

// Lock flags for addLegend(), one bit each, so they can be joined with | and tested one by one.
constexpr int kTop = 1, kLeft = 2, kRight = 4, kBottom = 8;

}  // namespace

wndChart::wndChart(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                            .height = kDesignHeight,
                            .resizeable = false,
                            .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  createControls();
}

wndChart::~wndChart() = default;

// The control is looked up on each call, as in the accessors below; the window keeps no pointer to
// it. The string must be the one createControls() gave the control.
fw::DesktopListBox* wndChart::lstEvents() const {
  return demos::NamedControl<fw::DesktopListBox>(*this, "lstEvents");
}
fw::DesktopTabPanel* wndChart::TabPanel1() const {
  return demos::NamedControl<fw::DesktopTabPanel>(*this, "TabPanel1");
}
KestovaChartLegend* wndChart::legendPie() const {
  return demos::NamedControl<KestovaChartLegend>(*this, "legendPie");
}
KestovaChart* wndChart::kwcBar() const { return demos::NamedControl<KestovaChart>(*this, "kwcBar"); }
KestovaChartLegend* wndChart::legendBar() const {
  return demos::NamedControl<KestovaChartLegend>(*this, "legendBar");
}
KestovaChart* wndChart::kwcDoughnut() const { return demos::NamedControl<KestovaChart>(*this, "kwcDoughnut"); }
KestovaChartLegend* wndChart::legendDoughnut() const {
  return demos::NamedControl<KestovaChartLegend>(*this, "legendDoughnut");
}
KestovaChart* wndChart::kwcLine() const { return demos::NamedControl<KestovaChart>(*this, "kwcLine"); }
KestovaChartLegend* wndChart::legendLine() const {
  return demos::NamedControl<KestovaChartLegend>(*this, "legendLine");
}
KestovaChart* wndChart::kwcPie() const { return demos::NamedControl<KestovaChart>(*this, "kwcPie"); }
KestovaChart* wndChart::kwcPolar() const { return demos::NamedControl<KestovaChart>(*this, "kwcPolar"); }
KestovaChartLegend* wndChart::legendPolar() const {
  return demos::NamedControl<KestovaChartLegend>(*this, "legendPolar");
}
KestovaChart* wndChart::kwcRadar() const { return demos::NamedControl<KestovaChart>(*this, "kwcRadar"); }
KestovaChartLegend* wndChart::legendRadar() const {
  return demos::NamedControl<KestovaChartLegend>(*this, "legendRadar");
}
KestovaChart* wndChart::kwcStackedBar() const { return demos::NamedControl<KestovaChart>(*this, "kwcStackedBar"); }
KestovaChartLegend* wndChart::legendStackedBar() const {
  return demos::NamedControl<KestovaChartLegend>(*this, "legendStackedBar");
}

// Makes a chart with the settings all seven share; what differs by type is set by the caller on
// the returned pointer. Pages count from 1 here and from 0 in the panel, so page 4 goes to panel
// index 3. Without allLocks the top edge stays unlocked.
KestovaChart* wndChart::addChart(const char* name, int page, int width, bool allLocks) {
  auto* chart = fw::Place(new KestovaChart, QString::fromLatin1(name), kChartLeft, kChartTop, width, kChartHeight,
                          allLocks ? Locks::All : Locks::Left | Locks::Right | Locks::Bottom);
  TabPanel1()->AddControlToPanel(page - 1, chart);
  chart->Animation(true);
  chart->AnimationEasing(KestovaChart::Easings::Linear);
  chart->AnimationSteps(30);
  chart->BackgroundColor(Color::RGB(255, 255, 255));
  chart->BezierCurve(true);
  chart->BezierCurveTension(0.4);
  chart->DatasetFill(true);
  chart->DatasetStroke(true);
  chart->DatasetStrokeWidth(2);
  chart->GridLineColor(Color::RGB(0, 0, 0));
  chart->GridLineWidth(1);
  chart->ShowGridLines(true);
  chart->LabelsVisible(true);
  chart->LabelFontFamily(QStringLiteral("Helvetica"));
  chart->LabelFontSize(0);
  chart->PointDotRadius(4);
  chart->PointDotStrokeWidth(1);
  chart->PointHitDetectionRadius(20);
  chart->ShowPointDot(true);
  chart->ShowTooltips(true);
  chart->TooltipFillColor(Color::RGB(0, 0, 0));
  chart->TooltipFontColor(Color::RGB(255, 255, 255));
  chart->TooltipTitleFontColor(Color::RGB(255, 255, 255));
  // Ten steps of 10 from 0 span 0 to 100, the range of the whole-number values from openSeries().
  // The caller turns ScaleOverride on for the two bar charts alone.
  chart->ScaleStart(0);
  chart->ScaleSteps(10);
  chart->ScaleStepWidth(10);
  chart->LockUpdate(false);
  chart->ShowLoaderOnEvents(false);
  chart->TabIndex(0);
  return chart;
}

// Makes a legend with the shared look on a page counted from 1, as in addChart(). Place and locks
// come from the caller, since they depend on the corner the legend stands in.
KestovaChartLegend* wndChart::addLegend(const char* name, int page, int left, int top, int width, int height, int locks,
                                        int tabIndex) {
  // Turns the flag bits into the framework's locks: kTop | kRight is 5, which gives Top and Right,
  // and None for the other two.
  auto* legend =
      fw::Place(new KestovaChartLegend, QString::fromLatin1(name), left, top, width, height,
                (locks & kLeft ? Locks::Left : Locks::None) | (locks & kTop ? Locks::Top : Locks::None) |
                    (locks & kRight ? Locks::Right : Locks::None) | (locks & kBottom ? Locks::Bottom : Locks::None));
  TabPanel1()->AddControlToPanel(page - 1, legend);
  legend->Title(QStringLiteral("Legend"));
  legend->ChartColors(true);
  legend->BackgroundColor(Color::RGB(0, 0, 0));
  legend->TextColor(Color::RGB(255, 255, 255));
  legend->Transparent(true);
  legend->AllowFocus(false);
  legend->AllowTabs(false);
  legend->AllowFocusRing(true);
  legend->TabIndex(tabIndex);
  return legend;
}

// The log and the panel come first, then the charts and legends, and the handlers last. The panel
// has to exist before any chart or legend, because addChart() and addLegend() fetch it through
// TabPanel1().
void wndChart::createControls() {
  auto* log = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 20, 544, 1018, 205,
                        Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(log);
  log->ColumnCount(3);
  log->HasHeader(false);
  // With the header hidden the line is the log's first row; entries go above it.
  log->InitialValue(QStringLiteral("Control\tEvent\tData"));
  log->HasBorder(true);
  log->HasVerticalScrollbar(true);
  log->AllowAutoHideScrollbars(true);
  log->HasHorizontalScrollbar(false);
  log->TabIndex(6);

  auto* tabs = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 20, 0, 1018, 532, Locks::All);
  AddControl(tabs);
  // The tabs stand in the row order of designs and corners below: row i goes to page i + 1, so a
  // tab moved here must be moved in both tables too.
  tabs->TabDefinition(QStringLiteral("Bar\nDoughnut\nLine\nPie\nPolar\nRadar\nStacked Bar"));
  tabs->TabIndex(7);

  const int right = kChartLeft + kChartWidth;
  const int bottom = kChartTop + kChartHeight;
  // The strip beside the pie: left 40 + 886 = 926, width 1018 - 40 - 886 = 92. This legend is made
  // here by hand, so the pie's row below has a null legend and the loop makes no second one.
  addLegend("legendPie", 4, kChartLeft + kPieWidth, kChartTop, right - kChartLeft - kPieWidth, kChartHeight,
            kTop | kRight | kBottom, 1);

  struct Design {
    const char* chart;
    const char* legend;
    KestovaChart::ChartTypes type;
    int width;
    Color labelColor;
    KestovaChart::FontStyles labelStyle;
    bool scaleOverride;
    bool tooltipAlwaysVisible;
    const char* tooltip;
    const char* multiTooltip;
  };
  const Color blue = Color::RGB(0x00, 0x80, 0xFF), black = Color::RGB(0, 0, 0);
  using T = KestovaChart::ChartTypes;
  using S = KestovaChart::FontStyles;
  const std::vector<Design> designs{
      {"kwcBar", "legendBar", T::Bar, kChartWidth, blue, S::Bold, true, false, "<%if (label){%><%=label %><%}%>",
       "<%= label %> - <%= value %>"},
      {"kwcDoughnut", "legendDoughnut", T::Doughnut, kChartWidth, black, S::Normal, false, true,
       "<%= label %>: <%= value %>", "<%= datasetLabel %>: <%= value %>"},
      {"kwcLine", "legendLine", T::Line, kChartWidth, black, S::Bold, false, false,
       "<%if (label){%><%=label %> : <%=value %><%}%>", "<%= datasetLabel %>: $<%= value.toLocaleString() %>"},
      {"kwcPie", nullptr, T::Pie, kPieWidth, black, S::Normal, false, true,
       "<%if (label){%><%=label %>: <%=value %><%}%>", "<%= datasetLabel %>: <%= value %>"},
      {"kwcPolar", "legendPolar", T::PolarArea, kChartWidth, black, S::Normal, false, true,
       "<%if (label){%><%=label %>: <%=value %><%}%>", "<%= datasetLabel %>: <%= value %>"},
      {"kwcRadar", "legendRadar", T::Radar, kChartWidth, black, S::Normal, false, false,
       "<%if (label){%><%=label %><%}%>", "<%= datasetLabel %>: <%= value %>"},
      {"kwcStackedBar", "legendStackedBar", T::StackedBar, kChartWidth, blue, S::Bold, true, false,
       "<%if (label){%><%=label %><%}%>", "<%= label %> - <%= value %>"},
  };
  // Where each legend floats over its chart: 20 points in from the corner.
  struct Corner {
    int left, top, height, locks;
  };
  // Indexed like designs, so the all-zero fourth row keeps the rows after it in step; the loop
  // skips it because the pie has no legend name. With right 1018 and bottom 512, the bar legend
  // gets left 1018 - 20 - 92 = 906 and top 38 + 20 = 58, and the doughnut legend gets top 512 - 20
  // - 150 = 342.
  const Corner corners[] = {
      {right - 20 - 92, kChartTop + 20, 119, kTop | kRight},
      {right - 20 - 92, bottom - 20 - 150, 150, kBottom | kRight},
      {kChartLeft + 20, kChartTop + 20, 165, kTop | kLeft},
      {0, 0, 0, 0},
      {right - 20 - 92, bottom - 20 - 145, 145, kBottom | kRight},
      {right - 20 - 92, kChartTop + 20, 142, kTop | kRight},
      {right - 20 - 92, kChartTop + 20, 112, kTop | kRight},
  };

  for (size_t i = 0; i < designs.size(); ++i) {
    const Design& d = designs[i];
    const int page = int(i) + 1;
    KestovaChart* chart = addChart(d.chart, page, d.width, d.type != T::Radar);
    chart->ChartType(d.type);
    chart->LabelFontColor(d.labelColor);
    chart->LabelFontStyle(d.labelStyle);
    chart->ScaleOverride(d.scaleOverride);
    chart->TooltipAlwaysVisible(d.tooltipAlwaysVisible);
    chart->TooltipTemplate(QString::fromUtf8(d.tooltip));
    chart->MultiTooltipTemplate(QString::fromUtf8(d.multiTooltip));
    chart->AddEditMenuHandlers();
    if (d.legend) {
      const Corner& c = corners[i];
      addLegend(d.legend, page, c.left, c.top, 92, c.height, c.locks, 0);
    }
  }

  // The handlers, once every control has its design values.
  const QStringList listA = months(QStringLiteral("Ιανουάριος"), QStringLiteral("April'"));
  const QStringList listB = months(QStringLiteral("Ιανουάριος"), QStringLiteral("April"));
  const QStringList listC = months(QStringLiteral("January"), QStringLiteral("April"));
  struct Wiring {
    KestovaChart* chart;
    KestovaChartLegend* legend;
  };
  // The accessors are called here once all names exist, and the handlers keep the plain pointers.
  // They may therefore run only while the window and its controls are alive.
  const Wiring wiring[] = {{kwcBar(), legendBar()},
                           {kwcDoughnut(), legendDoughnut()},
                           {kwcLine(), legendLine()},
                           {kwcPie(), legendPie()},
                           {kwcPolar(), legendPolar()},
                           {kwcRadar(), legendRadar()},
                           {kwcStackedBar(), legendStackedBar()}};
  for (const Wiring& w : wiring) {
    KestovaChart* chart = w.chart;
    KestovaChartLegend* legend = w.legend;
    const QString name = chart->Name();
    // The name picks the handler that fills the chart; the doughnut, pie and polar charts match
    // none of the tests and fall to openSegments(). The month lists are captured by copy, since
    // the handlers outlive this method's locals.
    if (name == QLatin1String("kwcBar"))
      chart->Opening = [this, chart, legend, listA] {
        openSeries(*chart, *legend, 2, QStringLiteral("Bar "), listA, false, true);
      };
    else if (name == QLatin1String("kwcStackedBar"))
      chart->Opening = [this, chart, legend, listB] {
        openSeries(*chart, *legend, 2, QStringLiteral("Bar "), listB, false, true);
      };
    else if (name == QLatin1String("kwcLine"))
      chart->Opening = [this, chart, legend, listC] {
        openSeries(*chart, *legend, 5, QStringLiteral("Line "), listC, true, false);
      };
    else if (name == QLatin1String("kwcRadar"))
      chart->Opening = [this, chart, legend, listC] {
        openSeries(*chart, *legend, 3, QStringLiteral("Area "), listC, false, false);
      };
    else
      chart->Opening = [this, chart, legend] { openSegments(*chart, *legend); };
    chart->AnimationComplete = [legend] { legend->Refresh(false); };
    chart->DataPointClicked = [this, chart](const fw::Ref<KestovaChartPoint>& point) { chartClicked(*chart, point); };
  }
}

// The draws are separate statements so that red, green and blue come in a fixed order; as
// arguments of one call their order would be unspecified in C++.
Color wndChart::randomColor() {
  fw::Ref<fw::Random> shared = fw::Random::Shared();
  const int64_t red = shared->InRange(0, 255);
  const int64_t green = shared->InRange(0, 255);
  const int64_t blue = shared->InRange(0, 255);
  return Color::RGB(int(red), int(green), int(blue));
}

// Adds count series named with the prefix and a number from 1, such as "Bar 1" and "Bar 2". They
// are appended to what the chart already holds, so a second run on the same chart would add more.
void wndChart::openSeries(KestovaChart& chart, KestovaChartLegend& legend, int count, const QString& prefix,
                          const QStringList& labels, bool hundredths, bool orange) {
  // Values from a generator of this opening's own; colours from the shared one.
  auto values = fw::New<fw::Random>();
  if (orange) chart.BackgroundColor(Color::RGB(255, 125, 0));
  for (int i = 1; i <= count; ++i) {
    // Drawn in the order declared, which is not the order the constructor takes: there the two
    // highlight colours come before the point colours. All are of one type, so a swapped pair
    // would still compile.
    const Color fill = randomColor(), stroke = randomColor(), point = randomColor(), pointStroke = randomColor(),
                highlightFill = randomColor(), highlightStroke = randomColor(), pointHighlightFill = randomColor(),
                pointHighlightStroke = randomColor();
    // With hundredths a whole number is drawn and divided, so 123456 becomes 1234.56 and the range
    // is 100.00 to 10000.00; otherwise the values are whole numbers from 0 to 100.
    std::vector<double> data;
    for (int v = 0; v < 12; ++v)
      data.push_back(hundredths ? double(values->InRange(10000, 1000000)) / 100.0 : double(values->InRange(0, 100)));
    chart.Datasets.push_back(fw::New<KestovaChartDataset>(prefix + QString::number(i), fill, stroke, highlightFill,
                                                          highlightStroke, point, pointStroke, pointHighlightFill,
                                                          pointHighlightStroke, std::move(data)));
  }
  chart.Labels = labels;
  // The legend is given the chart's address, so the chart must live as long as the legend uses it.
  legend.ChartParent = &chart;
}

// Adds five data sets of a single number and two colours each. Every segment carries its own name,
// "Part 1" to "Part 5", so unlike in openSeries() no Labels are set.
void wndChart::openSegments(KestovaChart& chart, KestovaChartLegend& legend) {
  auto values = fw::New<fw::Random>();
  for (int i = 1; i <= 5; ++i) {
    const Color fill = randomColor(), highlightFill = randomColor();
    chart.Datasets.push_back(fw::New<KestovaChartDataset>(QStringLiteral("Part ") + QString::number(i),
                                                          values->InRange(0, 100), fill, highlightFill));
  }
  legend.ChartParent = &chart;
}

// The pattern keeps at least one decimal and at most two: 57 becomes 57.0 and 1234.56 keeps both
// digits.
QString wndChart::PointDetails(const KestovaChartPoint& point) {
  const QString value = fw::Format(point.Value, QStringLiteral("#0.0#"));
  if (point.Dataset) return point.Dataset->Label + QLatin1Char('(') + point.Label + QStringLiteral(") = ") + value;
  return point.Label + QStringLiteral(" = ") + value;
}

// A click that carries no point leaves no row in the log.
void wndChart::chartClicked(KestovaChart& chart, const fw::Ref<KestovaChartPoint>& point) {
  if (!point) return;
  LogMessage(chart.Name(), QStringLiteral("PointClicked"), PointDetails(*point));
}

// The row must be inserted first: the two cell writes go to row 0, and without it they would
// overwrite the entry that was newest until then.
void wndChart::LogMessage(const QString& control, const QString& event, const QString& details) {
  fw::DesktopListBox* log = lstEvents();
  log->AddRowAt(0, control);
  log->CellTextAt(0, 1, event);
  log->CellTextAt(0, 2, details);
}
