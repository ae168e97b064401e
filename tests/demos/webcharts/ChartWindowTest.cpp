// The chart window opened from its card, without waiting for its pages: the
// frame, the design of the seven pages and their legends, the sample data
// each opening draws, and the log of clicks as the charts report them.

#include "demos/webcharts/wndChart.h"
#include "framework/core/Exceptions.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTabPanel.h"
#include "tests/demos/webcharts/WebChartsWindowSupport.h"
#include "webcontrols/chart/KestovaChartLegend.h"

#include <QImage>
#include <QPainter>

#include <cmath>

using webchartstest::Peek;
using webchartstest::WebChartsWindow;

namespace {

class ChartWindow : public WebChartsWindow {
 protected:
  void SetUp() override {
    WebChartsWindow::SetUp();
    w = Open<wndChart>(QStringLiteral("Chart"));
    ASSERT_NE(w, nullptr);
    header = w->TabPanel1()->Top();
  }
  std::vector<KestovaChart*> charts() const {
    return {w->kwcBar(), w->kwcDoughnut(), w->kwcLine(), w->kwcPie(), w->kwcPolar(), w->kwcRadar(), w->kwcStackedBar()};
  }
  std::vector<KestovaChartLegend*> legends() const {
    return {w->legendBar(),   w->legendDoughnut(), w->legendLine(),      w->legendPie(),
            w->legendPolar(), w->legendRadar(),    w->legendStackedBar()};
  }

  wndChart* w = nullptr;
  int header = 0;
};

TEST_F(ChartWindow, FrameTitleAndTabs) {
  EXPECT_EQ(w->Title(), QStringLiteral("Chart"));
  EXPECT_FALSE(w->Resizeable());
  EXPECT_EQ(w->Width(), 1058);
  EXPECT_EQ(w->Height(), 843);
  EXPECT_EQ(header, 74);
  fw::DesktopTabPanel* tabs = w->TabPanel1();
  EXPECT_EQ(tabs->TabDefinition(), QStringLiteral("Bar\nDoughnut\nLine\nPie\nPolar\nRadar\nStacked Bar"));
  EXPECT_EQ(tabs->SelectedPanelIndex(), 0);
  EXPECT_EQ(w->lstEvents()->TabIndex(), 6);
  EXPECT_EQ(tabs->TabIndex(), 7);
  EXPECT_EQ(w->legendPie()->TabIndex(), 1);
  for (KestovaChart* c : charts()) EXPECT_EQ(c->TabIndex(), 0) << c->Name().toStdString();
  // Every chart on the page of its type.
  for (size_t i = 0; i < charts().size(); ++i) {
    EXPECT_EQ(charts()[i]->PanelIndex(), int(i)) << charts()[i]->Name().toStdString();
    EXPECT_EQ(legends()[i]->PanelIndex(), int(i)) << legends()[i]->Name().toStdString();
  }
  // The initial line is the log's first row.
  EXPECT_EQ(demotest::RowsAsText(*w->lstEvents()), QStringList{QStringLiteral("Control\tEvent\tData")});
}

// Where each chart and legend stands, in window points below the header.
struct Spot {
  const char* name;
  int left, top, width, height;
};

TEST_F(ChartWindow, ChartsAndLegendsStandWhereDesigned) {
  const Spot spots[] = {
      {"kwcBar", 40, 38, 978, 474},          {"kwcDoughnut", 40, 38, 978, 474},
      {"kwcLine", 40, 38, 978, 474},         {"kwcPie", 40, 38, 886, 474},
      {"kwcPolar", 40, 38, 978, 474},        {"kwcRadar", 40, 38, 978, 474},
      {"kwcStackedBar", 40, 38, 978, 474},   {"legendBar", 906, 58, 92, 119},
      {"legendDoughnut", 906, 342, 92, 150}, {"legendLine", 60, 58, 92, 165},
      {"legendPie", 926, 38, 92, 474},       {"legendPolar", 906, 347, 92, 145},
      {"legendRadar", 906, 58, 92, 142},     {"legendStackedBar", 906, 58, 92, 112},
      {"lstEvents", 20, 544, 1018, 205},     {"TabPanel1", 20, 0, 1018, 532},
  };
  for (const Spot& s : spots) {
    auto* c = demotest::ControlOf(w, QString::fromLatin1(s.name));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(QRect(c->Left(), c->Top() - header, c->Width(), c->Height()), QRect(s.left, s.top, s.width, s.height))
        << s.name;
  }
  // Pie: the legend beside the narrower chart over its full height; the
  // others over a corner, 20 points in.
  EXPECT_EQ(w->kwcBar()->Width() - w->kwcPie()->Width(), 92);
  EXPECT_EQ(w->legendPie()->Left(), w->kwcPie()->Left() + w->kwcPie()->Width());
  EXPECT_EQ(w->legendDoughnut()->Top() + w->legendDoughnut()->Height(),
            w->kwcDoughnut()->Top() + w->kwcDoughnut()->Height() - 20);
  // The radar chart alone is not locked to the panel's top.
  EXPECT_FALSE(w->kwcRadar()->LockTop());
  EXPECT_TRUE(w->kwcRadar()->LockBottom());
  EXPECT_TRUE(w->kwcBar()->LockTop());
}

TEST_F(ChartWindow, ChartsCarryTheirDesign) {
  for (KestovaChart* c : charts()) {
    SCOPED_TRACE(c->Name().toStdString());
    EXPECT_TRUE(c->Animation());
    EXPECT_EQ(c->AnimationSteps(), 30);
    EXPECT_EQ(c->LabelFontFamily(), QStringLiteral("Helvetica"));
    EXPECT_EQ(c->TooltipFillColor(), fw::Color::RGB(0, 0, 0));
    EXPECT_EQ(c->TooltipFontColor(), fw::Color::RGB(255, 255, 255));
    EXPECT_EQ(c->ScaleStart(), 0);
    EXPECT_EQ(c->ScaleSteps(), 10);
    EXPECT_EQ(c->ScaleStepWidth(), 10);
    const bool bars = c == w->kwcBar() || c == w->kwcStackedBar();
    EXPECT_EQ(c->ScaleOverride(), bars);
    EXPECT_EQ(c->BackgroundColor(), bars ? fw::Color::RGB(0xFF, 0x7D, 0x00) : fw::Color::RGB(255, 255, 255));
    EXPECT_EQ(c->LabelFontColor(), bars ? fw::Color::RGB(0, 0x80, 0xFF) : fw::Color::RGB(0, 0, 0));
    const bool segments = c == w->kwcDoughnut() || c == w->kwcPie() || c == w->kwcPolar();
    EXPECT_EQ(c->TooltipAlwaysVisible(), segments);
    EXPECT_FALSE(c->TooltipTemplate().contains(QLatin1String("function")));
  }
  EXPECT_EQ(w->kwcBar()->ChartType(), int64_t(KestovaChart::ChartTypes::Bar));
  EXPECT_EQ(w->kwcPolar()->ChartType(), int64_t(KestovaChart::ChartTypes::PolarArea));
  EXPECT_EQ(w->kwcStackedBar()->ChartType(), int64_t(KestovaChart::ChartTypes::StackedBar));
  EXPECT_EQ(w->kwcLine()->MultiTooltipTemplate(),
            QStringLiteral("<%= datasetLabel %>: $<%= value.toLocaleString() %>"));
  EXPECT_EQ(w->kwcBar()->TooltipTemplate(), QStringLiteral("<%if (label){%><%=label %><%}%>"));
}

TEST_F(ChartWindow, EachOpeningFillsItsChartAndBindsItsLegend) {
  struct Expect {
    KestovaChart* chart;
    KestovaChartLegend* legend;
    size_t sets;
    const char* prefix;
    double low, high;
    bool whole;
  };
  const Expect expects[] = {
      {w->kwcBar(), w->legendBar(), 2, "Bar ", 0, 100, true},
      {w->kwcStackedBar(), w->legendStackedBar(), 2, "Bar ", 0, 100, true},
      {w->kwcLine(), w->legendLine(), 5, "Line ", 100, 10000, false},
      {w->kwcRadar(), w->legendRadar(), 3, "Area ", 0, 100, true},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.chart->Name().toStdString());
    EXPECT_EQ(e.legend->ChartParent, e.chart);
    ASSERT_EQ(e.chart->Datasets.size(), e.sets);
    EXPECT_EQ(e.chart->Labels.size(), 12);
    for (size_t i = 0; i < e.sets; ++i) {
      const auto& set = e.chart->Datasets[i];
      EXPECT_EQ(set->Label, QString::fromLatin1(e.prefix) + QString::number(i + 1));
      ASSERT_EQ(set->Data.size(), 12u);
      for (double v : set->Data) {
        EXPECT_GE(v, e.low);
        EXPECT_LE(v, e.high);
        const double scaled = e.whole ? v : v * 100;
        EXPECT_NEAR(scaled, std::round(scaled), 1e-6) << v;
      }
      EXPECT_EQ(set->FillColor.Alpha(), 0);
    }
  }
  for (auto [chart, legend] : {std::pair{w->kwcDoughnut(), w->legendDoughnut()}, std::pair{w->kwcPie(), w->legendPie()},
                               std::pair{w->kwcPolar(), w->legendPolar()}}) {
    SCOPED_TRACE(chart->Name().toStdString());
    EXPECT_EQ(legend->ChartParent, chart);
    ASSERT_EQ(chart->Datasets.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(chart->Datasets[i]->Label, QStringLiteral("Part %1").arg(i + 1));
      EXPECT_GE(chart->Datasets[i]->DatasetValue, 0);
      EXPECT_LE(chart->Datasets[i]->DatasetValue, 100);
    }
    EXPECT_TRUE(chart->Labels.isEmpty());
  }
  EXPECT_EQ(w->kwcBar()->Label(0), QStringLiteral("Ιανουάριος"));
  EXPECT_EQ(w->kwcBar()->Label(3), QStringLiteral("April'"));
  EXPECT_EQ(w->kwcStackedBar()->Label(0), QStringLiteral("Ιανουάριος"));
  EXPECT_EQ(w->kwcStackedBar()->Label(3), QStringLiteral("April"));
  EXPECT_EQ(w->kwcLine()->Label(0), QStringLiteral("January"));
}

TEST_F(ChartWindow, EveryOpeningDrawsNewData) {
  auto* second = Open<wndChart>(QStringLiteral("Chart"));
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, w);
  // 24 bar values and ten colours alike by chance: practically never.
  EXPECT_NE(w->kwcBar()->DataToString_Multiple(), second->kwcBar()->DataToString_Multiple());
  EXPECT_NE(w->kwcPie()->Datasets[0]->FillColor.ToWord() + w->kwcPie()->Datasets[1]->FillColor.ToWord(),
            second->kwcPie()->Datasets[0]->FillColor.ToWord() + second->kwcPie()->Datasets[1]->FillColor.ToWord());
}

// The legend: nothing at all while unbound; bound, "Legend" and a row per
// data set, white on black.
TEST_F(ChartWindow, ALegendDrawsOnlyOnceBound) {
  KestovaChartLegend* legend = w->legendBar();
  auto render = [legend] {
    QImage image(legend->Width(), legend->Height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    legend->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  };
  const QPointer<KestovaChart> bound = legend->ChartParent;
  legend->ChartParent = nullptr;
  const QImage unbound = render();
  for (int y = 0; y < unbound.height(); ++y)
    for (int x = 0; x < unbound.width(); ++x) ASSERT_EQ(qAlpha(unbound.pixel(x, y)), 0) << x << "," << y;
  legend->ChartParent = bound;
  const QImage drawn = render();
  EXPECT_EQ(drawn.pixelColor(2, drawn.height() - 3), QColor(0, 0, 0));
  int white = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixelColor(x, y) == QColor(255, 255, 255)) ++white;
  EXPECT_GT(white, 20);
}

// Clicks as the page reports them, through the chart's own message handling.
struct ClickCase {
  const char* chart;
  const char* message;
  const char* logged;  // "" when nothing is logged
};

class ChartWindowClicks : public ChartWindow, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ChartWindowClicks, LogTheClickedElementOnTop) {
  auto* chart = demotest::ControlOf<KestovaChart>(w, QString::fromLatin1(GetParam().chart));
  ASSERT_NE(chart, nullptr);
  // A known series for the long form (segments hold no series).
  ASSERT_GE(chart->Datasets.size(), 2u);
  if (!chart->Datasets[0]->Data.empty()) {
    chart->Datasets[0]->Data[2] = 57;
    chart->Datasets[0]->Label = QStringLiteral("Bar 2");
    chart->Datasets[1]->Label = QStringLiteral("Other");
  }
  Peek::Message(*chart, QStringLiteral("graphclick"), QString::fromUtf8(GetParam().message));
  QStringList rows = demotest::RowsAsText(*w->lstEvents());
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0], chart->Name() + QStringLiteral("\tPointClicked\t") + QString::fromUtf8(GetParam().logged));
  EXPECT_EQ(rows[1], QStringLiteral("Control\tEvent\tData"));
}

INSTANTIATE_TEST_SUITE_P(
    Chart, ChartWindowClicks,
    ::testing::Values(
        ClickCase{"kwcBar", R"([{"label": "March", "value": 57, "datasetLabel": "Bar 2"}])", "Bar 2(March) = 57.0"},
        ClickCase{"kwcDoughnut", R"([{"label": "Part 3", "value": 42}])", "Part 3 = 42.0"},
        ClickCase{"kwcPie", R"([{"label": "Part 1", "value": 3.14159}])", "Part 1 = 3.14"},
        ClickCase{"kwcRadar", R"([{"label": "May", "value": 101.5, "datasetLabel": "Bar 2"}])", "May = 101.5"},
        ClickCase{"kwcLine", R"([{"label": "May", "value": 1234.5, "datasetLabel": "Nobody"}])", "May = 1234.5"}));

TEST_F(ChartWindow, TheNewestEntryIsOnTop) {
  w->LogMessage(QStringLiteral("kwcRadar"), QStringLiteral("PointClicked"), QStringLiteral("one"));
  w->LogMessage(QStringLiteral("kwcPie"), QStringLiteral("PointClicked"), QStringLiteral("two"));
  EXPECT_EQ(demotest::RowsAsText(*w->lstEvents()),
            (QStringList{QStringLiteral("kwcPie\tPointClicked\ttwo"), QStringLiteral("kwcRadar\tPointClicked\tone"),
                         QStringLiteral("Control\tEvent\tData")}));
}

// An accessor finds its control by name: once a control of another class
// carries the name, the lookup fails as a cast; with no control of that
// name, as a Nil object.
TEST_F(ChartWindow, AnAccessorFailsAsACastOnAControlOfAnotherClass) {
  fw::DesktopListBox* log = w->lstEvents();
  KestovaChart* bar = w->kwcBar();
  KestovaChartLegend* legend = w->legendBar();
  bar->Name(QStringLiteral("kwcBarAway"));
  legend->Name(QStringLiteral("legendBarAway"));
  log->Name(QStringLiteral("kwcBar"));
  EXPECT_THROW(w->kwcBar(), fw::TypeMismatchException);
  EXPECT_THROW(w->legendBar(), fw::NilObjectException);
  log->Name(QStringLiteral("lstEvents"));
  legend->Name(QStringLiteral("legendBar"));
  bar->Name(QStringLiteral("kwcBar"));
  EXPECT_EQ(w->kwcBar(), bar);
}

}  // namespace
