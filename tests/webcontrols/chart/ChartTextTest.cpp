// The chart's model and the script texts it sends, read through the script
// recorder without a page: data texts, data operations, options, the
// rebuild's triggers and the per-bar scripts.

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"
#include "framework/web/ScriptRecorder.h"
#include "webcontrols/chart/KestovaChart.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Three arguments give an opaque colour, which the chart writes as rgba(255,0,0,1.00). The
// expected texts below rely on that form.
fw::Color red() { return fw::Color::RGB(255, 0, 0); }

// Passes one fill for all eight colours, so every colour key in the written text carries the same
// value. This constructor takes data points and no single value, which is why its value key reads
// 0.
KestovaChart::DatasetRef series(const QString& label, std::vector<double> data, fw::Color fill = red()) {
  return fw::New<KestovaChartDataset>(label, fill, fill, fill, fill, fill, fill, fill, fill, std::move(data));
}

// A chart as after its opening, its scripts going to a recorder.
class RecordedChart : public KestovaChart {
 public:
  using KestovaChart::onExecuteEvent;
  // Stands in for the page's event that the chart libraries are loaded. It makes the chart send
  // its first rebuild if it is visible, and from then on the setters send theirs. It is separate
  // from isReady, which the bar and background scripts wait for.
  void Opened() { onExecuteEvent(QStringLiteral("LibrariesLoaded"), nullptr); }
};

// The recorder is declared before the chart, so it is destroyed after it, and TearDown detaches it
// first. Keep both: the chart holds a plain pointer to the recorder.
class ChartText : public ::testing::Test {
 protected:
  void SetUp() override {
    chart = std::make_unique<RecordedChart>();
    // The name ends up in the scripts as window.kchartc1, #c1 and #c1_chart, so the expected texts
    // depend on it being set before anything is sent.
    chart->Name(QStringLiteral("c1"));
    chart->Recorder(&recorder);
  }
  void TearDown() override { chart->Recorder(nullptr); }
  // Rebuilds sent since the last call.
  int Rebuilds() {
    // Counts scripts that construct a chart, one per script, and then clears the recorder. Other
    // recorded scripts are dropped with them, so read LastScript or Texts before calling this.
    int n = 0;
    for (const QString& s : recorder.Texts())
      if (s.contains(QLatin1String("new Chart(ctx)"))) ++n;
    recorder.Clear();
    return n;
  }
  // Leaves the recorder as it is, and answers an empty string when nothing was recorded since the
  // last clear.
  QString LastScript() const { return recorder.Texts().isEmpty() ? QString() : recorder.Texts().last(); }

  fw::ScriptRecorder recorder;
  std::unique_ptr<RecordedChart> chart;
};

// ---- Data texts

TEST_F(ChartText, NoDatasetsGiveEmptyTexts) {
  // Qt compares a null and an empty string as equal, so these checks accept either.
  EXPECT_EQ(chart->DataToString_Multiple(), QString());
  EXPECT_EQ(chart->DataToString_Single(), QString());
  EXPECT_EQ(chart->LabelsToString(), QString());
}

TEST_F(ChartText, EachConstructorWritesItsOwnValue) {
  // Built from data points: the unused value is still written as 0, and the single number 1
  // appears as 1.0 in the data array.
  chart->Datasets.push_back(series(QStringLiteral("A"), {1}));
  EXPECT_EQ(chart->DataToString_Multiple(),
            QStringLiteral("{label:'A',fillColor: 'rgba(255,0,0,1.00)',strokeColor: 'rgba(255,0,0,1.00)',"
                           "highlightFill: 'rgba(255,0,0,1.00)',highlightStroke: 'rgba(255,0,0,1.00)',"
                           "pointColor: 'rgba(255,0,0,1.00)',pointStrokeColor: 'rgba(255,0,0,1.00)',"
                           "pointHighlightFill: 'rgba(255,0,0,1.00)',pointHighlightStroke: 'rgba(255,0,0,1.00)',"
                           "color: 'rgba(255,0,0,1.00)',highlight: 'rgba(255,0,0,1.00)',value: 0,data: [1.0]}"));
  // Built from a single value: the third argument is the colour and the fourth the highlight. The
  // highlight's alpha of 128 gives (255 - 128) / 255 = 0.498, written with two decimals as 0.50.
  chart->Datasets = {fw::New<KestovaChartDataset>(QStringLiteral("B"), 7, fw::Color::RGB(0, 0, 255, 255),
                                                  fw::Color::RGB(0, 255, 0, 128))};
  // The data key is written even without points, as an empty array, so both kinds of dataset have
  // the same set of keys.
  EXPECT_TRUE(chart->DataToString_Multiple().endsWith(QLatin1String(",value: 7,data: []}")));
  // Highlight before colour here; alpha 255 is transparent, 128 half.
  EXPECT_EQ(chart->DataToString_Single(),
            QStringLiteral("{label:'B',highlight: 'rgba(0,255,0,0.50)',color: 'rgba(0,0,255,0.00)',value: 7}"));
}

TEST_F(ChartText, RecordsAreSeparatedByCommasInListOrder) {
  // The value is written as a whole number with its sign, without the .0 that data points get. The
  // comma stands between records and does not follow the last one.
  chart->Datasets = {fw::New<KestovaChartDataset>(QStringLiteral("x"), 1, red(), red()),
                     fw::New<KestovaChartDataset>(QStringLiteral("y"), -2, red(), red())};
  EXPECT_EQ(chart->DataToString_Single(),
            QStringLiteral("{label:'x',highlight: 'rgba(255,0,0,1.00)',color: 'rgba(255,0,0,1.00)',value: 1},"
                           "{label:'y',highlight: 'rgba(255,0,0,1.00)',color: 'rgba(255,0,0,1.00)',value: -2}"));
}

// One label as the program sets it and the script text expected for it. Both are read as UTF-8.
struct LabelCase {
  const char* label;
  const char* written;
};

// ChartText is already a gtest Test, so the parameter comes from WithParamInterface. TestWithParam
// would bring in Test a second time.
class LabelTexts : public ChartText, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTexts, AreEscapedAndSplitAtBreaks) {
  // With a single label in the list, any comma outside the quotes in the result comes from
  // splitting the label and not from joining labels.
  chart->Labels = {QString::fromUtf8(GetParam().label)};
  EXPECT_EQ(chart->LabelsToString(), QString::fromUtf8(GetParam().written)) << GetParam().label;
}

// A label with a break becomes an array with one string per part, and a trailing break adds an
// empty part: a<br> gives ['a','']. A line feed is no such break; it stays inside the string and
// is written as \r\n whether or not a carriage return came with it. Splitting comes before
// escaping, so each part is escaped by itself and a backslash in front of <br> does not hide the
// break.
INSTANTIATE_TEST_SUITE_P(Chart, LabelTexts,
                         ::testing::Values(LabelCase{"it's", R"('it\'s')"}, LabelCase{"say \"hi\"", R"('say \"hi\"')"},
                                           LabelCase{R"(a\b)", R"('a\\b')"}, LabelCase{"one\ntwo", R"('one\r\ntwo')"},
                                           LabelCase{"one\r\ntwo", R"('one\r\ntwo')"}, LabelCase{"a<BR>b", "['a','b']"},
                                           LabelCase{"a/Nb", "['a','b']"}, LabelCase{"a<br/>b<br />c", "['a','b','c']"},
                                           LabelCase{"a<br>", "['a','']"}, LabelCase{"", "''"},
                                           // Breaks are found in the label as written, never in its escapes.
                                           LabelCase{R"(\u003cbr>+(window.x=1)]]}//)", R"('\\u003cbr>+(window.x=1)]]}//')"},
                                           LabelCase{R"(a\<br>b)", R"(['a\\','b'])"},
                                           LabelCase{"a'<br>'b", R"(['a\'','\'b'])"}));

TEST_F(ChartText, LabelsAreJoinedByCommas) {
  // The second label holds a break, so it enters the list as a nested array while its neighbour
  // stays a plain string.
  chart->Labels = {QStringLiteral("Jan"), QStringLiteral("Feb<br>2024")};
  EXPECT_EQ(chart->LabelsToString(), QStringLiteral("'Jan',['Feb','2024']"));
}

TEST(ChartValues, KeepAtMostEightDecimalsAndAtLeastOne) {
  // Whole numbers keep one decimal, so 5 becomes 5.0. A third is cut to eight decimals, and NaN is
  // written by its script name so that the position in the row is kept.
  EXPECT_EQ(KestovaChart::JoinDataPoints({5, 2.25, std::nan(""), 1.0 / 3}), QStringLiteral("5.0,2.25,NaN,0.33333333"));
  // The last decimal is rounded: 1.123456789 becomes 1.12345679. Large values are written out in
  // full, without an exponent.
  EXPECT_EQ(KestovaChart::JoinDataPoints({-0.5, 1.123456789, 1234567890.0, 0}),
            QStringLiteral("-0.5,1.12345679,1234567890.0,0.0"));
  EXPECT_EQ(KestovaChart::JoinDataPoints({}), QString());
  // The page reads infinities too.
  EXPECT_EQ(KestovaChart::JoinDataPoints({std::numeric_limits<double>::infinity()}), QStringLiteral("Infinity"));
}

// ---- Data operations

TEST_F(ChartText, AddDatasetPlacesByIndexAndRebuildsEachTime) {
  // Opening sends a rebuild of its own, and the call after it discards that one so the counts
  // below start at zero.
  chart->Opened();
  Rebuilds();
  const auto a = series(QStringLiteral("a"), {}), b = series(QStringLiteral("b"), {}),
             c = series(QStringLiteral("c"), {}), d = series(QStringLiteral("d"), {});
  // Index -1 appends. The list goes from a to a, b and then to c, a, b, with one rebuild for each
  // call.
  chart->AddDataset(a, -1);
  chart->AddDataset(b, 1);  // at the count: appends
  chart->AddDataset(c, 0);  // before the first
  EXPECT_EQ(Rebuilds(), 3);
  EXPECT_EQ(chart->Datasets, (std::vector<KestovaChart::DatasetRef>{c, a, b}));
  // With three datasets, index 3 would still append and 4 is past the end. The call throws before
  // the list changes or anything is sent.
  EXPECT_THROW(chart->AddDataset(d, 4), fw::OutOfBoundsException);
  // A null dataset is ignored without an exception, a change to the list or a rebuild.
  chart->AddDataset(nullptr, 0);
  EXPECT_EQ(chart->Datasets.size(), 3u);
  EXPECT_EQ(Rebuilds(), 0);
  EXPECT_TRUE(recorder.Texts().isEmpty());
}

TEST_F(ChartText, ReadersAnswerNothingOutOfRange) {
  chart->Opened();
  chart->Datasets = {series(QStringLiteral("a"), {})};
  chart->Labels = {QStringLiteral("Jan")};
  // Reading a dataset out of range gives a null reference and reading a label gives an empty
  // string. Neither throws, so callers have to test the result.
  EXPECT_FALSE(chart->DataSet(-1));
  EXPECT_FALSE(chart->DataSet(1));
  EXPECT_TRUE(chart->DataSet(0));
  EXPECT_EQ(chart->Label(-1), QString());
  EXPECT_EQ(chart->Label(1), QString());
  EXPECT_EQ(chart->Label(0), QStringLiteral("Jan"));
  // Clears the recorder, so the emptiness checks below see only what the remove calls send.
  Rebuilds();
  // The two remove calls differ out of range: RemoveLabel does nothing, while RemoveDataset throws
  // OutOfBoundsException. Neither sends a script in that case.
  chart->RemoveLabel(1);
  chart->RemoveLabel(-1);
  EXPECT_TRUE(recorder.Texts().isEmpty());
  EXPECT_EQ(chart->Labels.size(), 1);
  EXPECT_THROW(chart->RemoveDataset(1), fw::OutOfBoundsException);
  EXPECT_TRUE(recorder.Texts().isEmpty());
  chart->RemoveLabel(0);
  chart->RemoveDataset(0);
  EXPECT_EQ(Rebuilds(), 2);
  // The last index is the count minus one, so an empty list answers -1.
  EXPECT_EQ(chart->LastDataSetIndex(), -1);
  EXPECT_EQ(chart->LastLabelIndex(), -1);
}

TEST_F(ChartText, DeleteAllKeepsTheLockUntilReleased) {
  chart->Opened();
  chart->Datasets = {series(QStringLiteral("a"), {1})};
  chart->Labels = {QStringLiteral("Jan")};
  Rebuilds();
  // Empties both lists and sets the update lock itself. The caller must release the lock after
  // refilling, or the page is not redrawn.
  chart->DeleteAll();
  EXPECT_TRUE(chart->Datasets.empty());
  EXPECT_TRUE(chart->Labels.isEmpty());
  EXPECT_TRUE(chart->LockUpdate());
  // Refilled meanwhile: still nothing sent, the page keeps the old chart.
  chart->AddDataset(series(QStringLiteral("b"), {2}));
  EXPECT_EQ(Rebuilds(), 0);
  // Releasing the lock sends one rebuild, which covers everything changed since DeleteAll.
  chart->LockUpdate(false);
  EXPECT_EQ(Rebuilds(), 1);
}

TEST_F(ChartText, FindDatasetMultipleIgnoresCaseAndAnswersTheEarlier) {
  const auto first = series(QStringLiteral("North"), {1, 2.5});
  const auto second = series(QStringLiteral("NORTH"), {2.5});
  const auto precise = series(QStringLiteral("Fine"), {0.1234567891});
  // South also holds 2.5 and stands first, so a lookup that went by the value alone would return
  // the wrong dataset.
  chart->Datasets = {series(QStringLiteral("South"), {2.5}), first, second, precise};
  // Both North and NORTH match the name and hold 2.5, and the one earlier in the list is returned.
  EXPECT_EQ(chart->FindDataset_Multiple(QStringLiteral("north"), 2.5), first);
  // The name matches twice, but no dataset under it holds 3, so the answer is null and not the
  // nearest match.
  EXPECT_EQ(chart->FindDataset_Multiple(QStringLiteral("north"), 3), nullptr);
  EXPECT_EQ(chart->FindDataset_Multiple(QStringLiteral("West"), 2.5), nullptr);
  // The page got the value with eight decimals; the stored one has ten.
  EXPECT_EQ(chart->FindDataset_Multiple(QStringLiteral("Fine"), 0.12345679), nullptr);
}

TEST_F(ChartText, FindDatasetSingleTakesMinusOneForAnyValue) {
  const auto a = fw::New<KestovaChartDataset>(QStringLiteral("Pie"), 3, red(), red());
  const auto b = fw::New<KestovaChartDataset>(QStringLiteral("pie"), 2, red(), red());
  chart->Datasets = {a, b};
  // With -1 the value is not compared and the first dataset of that name is returned, here the one
  // whose value is 3.
  EXPECT_EQ(chart->FindDataset_Single(QStringLiteral("PIE"), -1), a);
  // A real value is compared, so the first dataset with its 3 is passed over for the second.
  EXPECT_EQ(chart->FindDataset_Single(QStringLiteral("pie"), 2), b);
  // The searched value is not cut to a whole number: 2.5 does not find the dataset holding 2.
  EXPECT_EQ(chart->FindDataset_Single(QStringLiteral("pie"), 2.5), nullptr);
}

TEST_F(ChartText, ANilDatasetRaisesInTheTextsAndLookups) {
  // AddDataset drops null references, so the test writes one straight into the list. The text and
  // lookup methods raise on it and do not skip it.
  chart->Datasets = {nullptr};
  EXPECT_THROW(chart->DataToString_Multiple(), fw::NilObjectException);
  EXPECT_THROW(chart->DataToString_Single(), fw::NilObjectException);
  EXPECT_THROW(chart->FindDataset_Multiple(QStringLiteral("a"), 1), fw::NilObjectException);
}

TEST_F(ChartText, IterationSharesOneCursor) {
  const auto a = series(QStringLiteral("a"), {}), b = series(QStringLiteral("b"), {}),
             c = series(QStringLiteral("c"), {});
  chart->Datasets = {a, b, c};
  // Before the first loop the cursor stands on no dataset, so Value has nothing to return and
  // throws.
  EXPECT_THROW(chart->Value(), fw::OutOfBoundsException);
  std::vector<KestovaChart::DatasetRef> seen;
  // A loop that runs to its end resets the cursor, which is why the next one starts at the first
  // dataset again.
  for (const auto& d : *chart) seen.push_back(d);
  EXPECT_EQ(seen, (std::vector<KestovaChart::DatasetRef>{a, b, c}));
  // Left after the first: the next loop goes on from there.
  for (const auto& d : *chart) {
    // Leaving here keeps the cursor on the first dataset, because the position belongs to the
    // chart and not to the loop. Code that breaks out of a loop must expect the next one to
    // continue with the second.
    EXPECT_EQ(d, a);
    break;
  }
  seen.clear();
  for (const auto& d : *chart) seen.push_back(d);
  EXPECT_EQ(seen, (std::vector<KestovaChart::DatasetRef>{b, c}));
}

TEST_F(ChartText, BarScriptsAsWritten) {
  // This call comes before the page is ready, so its script is held and does not reach the
  // recorder.
  chart->SetBarFill(0, 1, red());
  ASSERT_EQ(recorder.Scripts().size(), 0u) << "buffered until the page is ready";
  chart->isReady(true);
  chart->SetBarFill(0, 1, red());
  // The fill script tests the dataset index and then the bar index against the page's own lengths.
  // An index the page does not have makes it do nothing.
  EXPECT_EQ(LastScript(), QStringLiteral("if (0 < window.kchartc1.datasets.length) {"
                                         "if (1 < window.kchartc1.datasets[0].bars.length) {"
                                         "window.kchartc1.datasets[0].bars[1].fillColor = 'rgba(255,0,0,1.00)';"
                                         "window.kchartc1.update();}}"));
  EXPECT_TRUE(recorder.Scripts().back().wrapped);
  // Written without the length tests of SetBarFill, so the dataset and the bar must already exist
  // in the page's chart.
  chart->SetBarHighlightFill(2, 3, red());
  EXPECT_EQ(LastScript(), QStringLiteral("window.kchartc1.datasets[2].bars[3].highlightFill = 'rgba(255,0,0,1.00)';"
                                         "window.kchartc1.update();"));
  chart->SetBarHighlightStroke(2, 3, red());
  EXPECT_TRUE(LastScript().contains(QLatin1String(".bars[3].highlightStroke = 'rgba(255,0,0,1.00)';")));
  chart->SetBarStroke(2, 3, red());
  EXPECT_TRUE(LastScript().contains(QLatin1String(".bars[3].strokeColor = 'rgba(255,0,0,1.00)';")));
}

// ---- Chart types and easing names

TEST(ChartNames, TypesOutsideTheEnumerationAreBars) {
  KestovaChart chart;
  // The names stand in the order of the enumeration, so the position in this array is the numeric
  // type.
  const char* names[] = {"Bar", "Line", "Radar", "Doughnut", "Pie", "StackedBar", "PolarArea"};
  for (int64_t t = 0; t < 7; ++t) {
    chart.ChartType(t);
    EXPECT_EQ(chart.GetChartType(), QString::fromLatin1(names[t]));
  }
  // The first number past the last type and the first below zero, the nearest values on either
  // side of the range.
  for (int64_t t : {int64_t(7), int64_t(-1)}) {
    chart.ChartType(t);
    EXPECT_EQ(chart.GetChartType(), QStringLiteral("Bar")) << t;
  }
  EXPECT_EQ(KestovaChart::EasingToString(KestovaChart::Easings::EaseInOutSine), QStringLiteral("easeInOutSine"));
  EXPECT_EQ(KestovaChart::EasingToString(KestovaChart::Easings::EaseOutBounce), QStringLiteral("easeOutBounce"));
  // An unknown easing gives an empty string, whereas an unknown font style falls back to normal.
  EXPECT_EQ(KestovaChart::EasingToString(KestovaChart::Easings(31)), QString());
  EXPECT_EQ(KestovaChart::FontStyleToString(KestovaChart::FontStyles::BoldItalic), QStringLiteral("bold italic"));
  EXPECT_EQ(KestovaChart::FontStyleToString(KestovaChart::FontStyles(9)), QStringLiteral("normal"));
}

// ---- Options

TEST_F(ChartText, DefaultOptionsObject) {
  // The whole text is compared, so a changed default, key order or number format shows here. Font
  // family, size and style are missing because they are unset, and the scale keys because the
  // override is off. The closing function sends the drawn image back as the animcomplete event.
  EXPECT_EQ(chart->OptionsToString(),
            QStringLiteral("{responsive: true,animation: true,animationEasing: 'linear',scaleShowLabels: true,"
                           "scaleFontColor: 'rgba(0,0,0,1.00)',animationSteps: 60,bezierCurve: true,"
                           "bezierCurveTension: 0.4,datasetFill: true,datasetStroke: true,datasetStrokeWidth: 2,"
                           "scaleGridLineColor: 'rgba(0,0,0,0.13)',scaleShowGridLines: true,scaleGridLineWidth: 1,"
                           "maintainAspectRatio: false,pointDotRadius: 4,pointDotStrokeWidth: 1,"
                           "pointHitDetectionRadius: 20,showTooltips: true,pointDot: true,"
                           "tooltipFillColor: 'rgba(0,0,0,0.69)',tooltipFontColor: 'rgba(255,255,255,1.00)',"
                           "tooltipTitleFontColor: 'rgba(255,255,255,1.00)',tooltipTemplate: '',"
                           "multiTooltipTemplate: '',onAnimationComplete: function(){"
                           "var chartURL = document.getElementById('c1_chart').toDataURL();"
                           "triggerServerEvent('animcomplete',[chartURL]);}}"));
}

TEST_F(ChartText, HiddenLabelsWriteOnlyAZeroFontSize) {
  chart->LabelFontFamily(QStringLiteral("Verdana"));
  chart->LabelFontSize(14);
  chart->LabelFontStyle(KestovaChart::FontStyles::Bold);
  // The three font keys appear once they are set, between scaleShowLabels and scaleFontColor.
  EXPECT_TRUE(chart->OptionsToString().contains(
      QLatin1String("scaleFontFamily: 'Verdana',scaleFontSize: 14,scaleFontStyle: 'bold',scaleFontColor: ")));
  chart->LabelsVisible(false);
  const QString options = chart->OptionsToString();
  // Hidden labels get a size of 0 in place of the 14 set above, and the other font keys are left
  // out although their values are still stored.
  EXPECT_TRUE(options.contains(QLatin1String("scaleShowLabels: false,scaleFontSize: 0,animationSteps: 60,")));
  EXPECT_FALSE(options.contains(QLatin1String("scaleFontFamily")));
  EXPECT_FALSE(options.contains(QLatin1String("scaleFontStyle")));
  EXPECT_FALSE(options.contains(QLatin1String("scaleFontColor")));
  chart->Opened();
  // The rebuild also empties the scale's x labels after the chart is made; a chart with visible
  // labels gets no such line.
  EXPECT_TRUE(LastScript().contains(QLatin1String("\nchart.scale.xLabels = [];\n")));
}

TEST_F(ChartText, NoFontSizeKeyAtZeroOrBelow) {
  // The labels are visible here, so a size of 0 or less means not set and the key is left out.
  // This differs from hidden labels, where scaleFontSize: 0 is written on purpose.
  for (int64_t size : {0, -3}) {
    chart->LabelFontSize(size);
    EXPECT_FALSE(chart->OptionsToString().contains(QLatin1String("scaleFontSize"))) << size;
  }
}

TEST_F(ChartText, StoreOnlyOptionsWaitForTheNextRebuild) {
  chart->Opened();
  Rebuilds();
  // These setters store their value and send nothing. A program that changes only them has to
  // cause a rebuild in another way.
  chart->ScaleOverride(true);
  chart->ScaleSteps(10);
  chart->ScaleStepWidth(5);
  chart->ScaleStart(-20);
  chart->LabelsVisible(true);
  chart->TooltipTemplate(QStringLiteral("x"));
  chart->MultiTooltipTemplate(QStringLiteral("y"));
  EXPECT_EQ(Rebuilds(), 0);
  // This setter does rebuild, and its script carries all the scale values stored before it.
  chart->Animation(false);
  ASSERT_FALSE(recorder.Texts().isEmpty());
  EXPECT_TRUE(LastScript().contains(
      QLatin1String("scaleOverride: true,scaleStartValue: -20,scaleSteps: 10,scaleStepWidth: 5,animationSteps")));
  // Without the override the step count stays out of the options, even though 10 was set.
  chart->ScaleOverride(false);
  EXPECT_FALSE(chart->OptionsToString().contains(QLatin1String("scaleSteps")));
}

// The page draws a line and a label per step: a count past the held one
// would keep it drawing for ever. The getter keeps what was set.
TEST_F(ChartText, ScaleStepsReachThePageHeld) {
  // Needed first, because the step count is written only while the scale override is on.
  chart->ScaleOverride(true);
  // Only the upper end is held: one past the maximum is sent as the maximum, while INT64_MIN goes
  // out unchanged.
  for (const auto& [steps, sent] : std::vector<std::pair<int64_t, int64_t>>{
           {10, 10}, {KestovaChart::kMaximumScaleSteps, KestovaChart::kMaximumScaleSteps},
           {KestovaChart::kMaximumScaleSteps + 1, KestovaChart::kMaximumScaleSteps},
           {INT64_MAX, KestovaChart::kMaximumScaleSteps}, {INT64_MIN, INT64_MIN}}) {
    chart->ScaleSteps(steps);
    EXPECT_EQ(chart->ScaleSteps(), steps);
    // The comma in the searched text ends the number, so an expected 10 cannot match the start of
    // 100.
    EXPECT_TRUE(chart->OptionsToString().contains(QStringLiteral("scaleSteps: %1,").arg(sent))) << steps;
  }
}

// A tension the page cannot read as a number would end the whole options
// script: NaN and the infinities go in their script spellings.
TEST_F(ChartText, TensionIsWrittenAsTheScriptReadsIt) {
  // Whole numbers are written here without decimals, 0 as 0, unlike data points, where the same
  // value gives 0.0.
  for (const auto& [tension, text] : std::vector<std::pair<double, const char*>>{
           {0.4, "0.4"}, {0, "0"}, {-1, "-1"}, {std::numeric_limits<double>::quiet_NaN(), "NaN"},
           {std::numeric_limits<double>::infinity(), "Infinity"},
           {-std::numeric_limits<double>::infinity(), "-Infinity"}}) {
    chart->BezierCurveTension(tension);
    EXPECT_TRUE(chart->OptionsToString().contains(QStringLiteral("bezierCurveTension: %1,").arg(QLatin1String(text))))
        << text;
  }
}

// A tooltip template as set and the text expected for it in the options, quotes included if it is
// sent as a string.
struct TemplateCase {
  const char* text;
  const char* written;
};

class Templates : public ChartText, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(Templates, FunctionsRawEverythingElseQuoted) {
  chart->TooltipTemplate(QString::fromUtf8(GetParam().text));
  // Both templates get the same text, since one rule decides for each of them whether it is a
  // function or a string.
  chart->MultiTooltipTemplate(QString::fromUtf8(GetParam().text));
  const QString options = chart->OptionsToString();
  const QString written = QString::fromUtf8(GetParam().written);
  // The name of the following key is part of the searched text, so the written template must match
  // up to its very end.
  EXPECT_TRUE(
      options.contains(QStringLiteral("tooltipTemplate: ") + written + QStringLiteral(",multiTooltipTemplate: ")))
      << options.toStdString();
  EXPECT_TRUE(options.contains(QStringLiteral("multiTooltipTemplate: ") + written + QStringLiteral(",onAnimation")));
}

INSTANTIATE_TEST_SUITE_P(Chart, Templates,
                         ::testing::Values(TemplateCase{"Function(v){return v}", "Function(v){return v}"},
                                           TemplateCase{"  function (v) { return 'a' + v.value; }",
                                                        "  function (v) { return 'a' + v.value; }"},
                                           // A mere mention stays text (the page would otherwise fail to build).
                                           TemplateCase{"the function of <%= value %>",
                                                        R"('the function of \u003c%= value %>')"},
                                           TemplateCase{"functional <%= value %>", R"('functional \u003c%= value %>')"},
                                           TemplateCase{"it's", R"('it\'s')"}, TemplateCase{"", "''"}));

TEST_F(ChartText, LockUpdateHoldsEveryRebuildBack) {
  chart->Opened();
  Rebuilds();
  // Each of the calls that follow would send a rebuild of its own without the lock.
  chart->LockUpdate(true);
  chart->Animation(false);
  chart->AnimationEasing(KestovaChart::Easings::EaseInQuad);
  chart->AnimationSteps(5);
  chart->BezierCurve(false);
  chart->ChartType(KestovaChart::ChartTypes::Line);
  chart->DatasetFill(false);
  chart->GridLineWidth(3);
  chart->PointDotRadius(2);
  chart->ShowTooltips(false);
  chart->TooltipFillColor(red());
  chart->DoResize();
  EXPECT_EQ(Rebuilds(), 0);
  // Setting the lock again while it is on neither releases it nor sends anything.
  chart->LockUpdate(true);
  EXPECT_EQ(Rebuilds(), 0);
  chart->LockUpdate(false);
  // The eleven calls made under the lock end in a single rebuild, which carries their final
  // values.
  EXPECT_EQ(Rebuilds(), 1);
}

TEST_F(ChartText, SettersRebuildEvenForTheSameValue) {
  chart->Opened();
  Rebuilds();
  // Animation is on by default, so neither call changes anything, yet both rebuild. The setters do
  // not compare with the stored value; take the lock around a series of them to save redraws.
  chart->Animation(true);
  chart->Animation(true);
  EXPECT_EQ(Rebuilds(), 2);
}

TEST_F(ChartText, NothingIsSentBeforeOpeningOrWhileHidden) {
  // Before the libraries are loaded, neither a resize nor a changed option nor a new dataset sends
  // a script.
  chart->DoResize();
  chart->Animation(false);
  chart->AddDataset(series(QStringLiteral("a"), {1}));
  EXPECT_TRUE(recorder.Texts().isEmpty());
  chart->Visible(false);
  // Opening while hidden sends no rebuild either, so the page still has no chart at this point.
  chart->Opened();
  chart->Animation(true);
  EXPECT_EQ(Rebuilds(), 0);
  chart->Visible(true);
  chart->DoResize();
  // Becoming visible sends nothing by itself. DoResize then sends two scripts, first the resize of
  // an existing chart and then a full rebuild.
  EXPECT_EQ(recorder.Texts().size(), 2);
  EXPECT_EQ(recorder.Texts().first(), QStringLiteral("if(window.kchartc1) window.kchartc1.resize();"));
  EXPECT_EQ(Rebuilds(), 1);
}

TEST_F(ChartText, RebuildScriptRunsAtOnceInTheWrapper) {
  // Labels and data are set before opening, so the first rebuild already contains them.
  chart->Labels = {QStringLiteral("Jan")};
  chart->Datasets = {series(QStringLiteral("a"), {1})};
  chart->Opened();
  ASSERT_EQ(recorder.Scripts().size(), 1u);
  EXPECT_TRUE(recorder.Scripts()[0].wrapped);
  const QString s = LastScript();
  // The previous chart is destroyed before a new one is made on the same canvas. The test for
  // undefined covers the first build, when there is none.
  EXPECT_TRUE(
      s.contains(QLatin1String("var chart = window.kchartc1;\nif (typeof chart != 'undefined'){\n"
                               "  chart.clear();\n  chart.destroy();\n}\n"
                               "var data = {labels: ['Jan'],datasets: [{label:'a',")));
  EXPECT_TRUE(
      s.contains(QLatin1String("]};var ctx = $('#c1_chart')[0].getContext('2d');\n"
                               "chart = new Chart(ctx).Bar(data,{responsive: true,")));
  // The new chart is stored under the window name that the other scripts use. The old click
  // handler is removed before the new one is added; otherwise every rebuild would add another and
  // one click would be handled several times.
  EXPECT_TRUE(
      s.contains(QLatin1String("\nwindow.kchartc1 = chart;\n$('#c1').off('click').on('click', function(evt){\n"
                               "var clickedElement;\nclickedElement = chart.getBarAtEvent(evt);\n")));
  // Neither line belongs in this script, because the labels are visible and the tooltips are not
  // set to stay.
  EXPECT_FALSE(s.contains(QLatin1String("chart.scale.xLabels")));
  EXPECT_FALSE(s.contains(QLatin1String(".on('mousemove mouseleave'")));
  EXPECT_TRUE(s.endsWith(QLatin1String("chart.resize();\n}")));
}

TEST_F(ChartText, OneValueTypesSendAPlainArray) {
  chart->Labels = {QStringLiteral("Jan")};
  // A pie slice needs one value, so the dataset comes from the constructor without data points.
  chart->Datasets = {fw::New<KestovaChartDataset>(QStringLiteral("s"), 4, red(), red())};
  chart->ChartType(KestovaChart::ChartTypes::Pie);
  chart->Opened();
  const QString s = LastScript();
  EXPECT_TRUE(s.contains(QLatin1String("var data = [{label:'s',highlight: ")));
  // The label Jan was set but is not sent: for this type the data is the bare array of records,
  // and each slice has its own label.
  EXPECT_FALSE(s.contains(QLatin1String("labels:")));
  EXPECT_TRUE(s.contains(QLatin1String("new Chart(ctx).Pie(data,")));
  // The page returns an array of the segments hit, and the script takes the first. With no hit
  // that entry is undefined.
  EXPECT_TRUE(
      s.contains(QLatin1String("var activePoints = chart.getSegmentsAtEvent(evt);\n"
                               "clickedElement = activePoints[0];\n")));
}

TEST_F(ChartText, HitTestByType) {
  // The chart has to be open first, so that each change of type below sends a script to read.
  chart->Opened();
  chart->ChartType(KestovaChart::ChartTypes::Radar);
  EXPECT_TRUE(LastScript().contains(QLatin1String("clickedElement = chart.getPointAtEvent(evt);")));
  // Stacked bars have a constructor of their own on the page but share the hit test of plain bars.
  chart->ChartType(KestovaChart::ChartTypes::StackedBar);
  EXPECT_TRUE(LastScript().contains(QLatin1String("new Chart(ctx).StackedBar(data,")));
  EXPECT_TRUE(LastScript().contains(QLatin1String("clickedElement = chart.getBarAtEvent(evt);")));
  chart->ChartType(9);
  EXPECT_TRUE(LastScript().contains(QLatin1String("new Chart(ctx).Bar(data,")));
  EXPECT_TRUE(LastScript().contains(QLatin1String("var clickedElement;\nif (clickedElement) {")));
}

TEST_F(ChartText, TooltipRefreshHandlerReplacedAtEachRebuild) {
  chart->Opened();
  // The handlers are removed even while tooltips are not kept visible, so switching the option off
  // takes effect at the next rebuild.
  EXPECT_TRUE(LastScript().contains(QLatin1String("$('#c1_chart').off('mousemove mouseleave');")));
  chart->TooltipAlwaysVisible(true);
  EXPECT_TRUE(LastScript().contains(QLatin1String(
      "$('#c1_chart').off('mousemove mouseleave');\n$('#c1_chart').on('mousemove mouseleave', function() {\n"
      "  chart.showTooltip(chart.segments, true);\n});")));
  // The tooltips are shown before the image is read from the canvas, so the order of these two
  // steps matters for the picture sent back.
  EXPECT_TRUE(LastScript().contains(
      QLatin1String("onAnimationComplete: function(){  this.showTooltip(this.segments, true);var chartURL")));
}

TEST_F(ChartText, BackgroundColourWaitsForTheReadyPage) {
  // The colour waits for isReady and not for the loaded libraries, and nothing is recorded until
  // then.
  chart->BackgroundColor(fw::Color::RGB(0, 128, 255, 128));
  EXPECT_TRUE(recorder.Texts().isEmpty());
  chart->isReady(true);
  chart->BackgroundColor(fw::Color::RGB(0, 128, 255, 128));
  // One call sends two scripts, one for the element and one for the canvas inside it. Alpha 128 is
  // again written as 0.50.
  EXPECT_EQ(recorder.Texts(),
            (QStringList{QStringLiteral("$('#c1').css('background-color', 'rgba(0,128,255,0.50)');"),
                         QStringLiteral("$('#c1 canvas').css('background-color', 'rgba(0,128,255,0.50)');")}));
}

TEST_F(ChartText, ImageBeforeAnyDrawingIsTwentyByTwenty) {
  // A program gets a real picture of 20 by 20 and no null reference, so it can use the result
  // before the first drawing is finished.
  const fw::Ref<fw::Picture> picture = chart->Image();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 20);
  EXPECT_EQ(picture->Height(), 20);
  // The content has the form the page sends at the end of an animation, a JSON array whose first
  // entry is the data URL. After this one, Image still answers with a width of 20.
  chart->onExecuteEvent(QStringLiteral("animcomplete"),
                        fw::New<fw::JSONItem>(QStringLiteral("[\"data:image/png;base64,bm90IGEgcGljdHVyZQ==\"]")));
  EXPECT_EQ(chart->Image()->Width(), 20);
}

}  // namespace
