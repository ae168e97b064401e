// KestovaChart
//
//   1. Page and messages
//   2. Data
//   3. Options and the rebuild
//   4. Number and text forms

#include "webcontrols/chart/KestovaChart.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Encodings.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"
#include "webcontrols/base/PageMessageValues.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString web(fw::Color c) { return KestovaColors::toRGBAStringWeb(c); }
QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString num(int64_t v) { return QString::number(v); }

// The template as script when it is a function, else as a quoted text.
QString templatePiece(const QString& key, const QString& text) {
  // The space or bracket after the word is required, so a text that begins with "functional" stays
  // a quoted text. A function goes into the script unescaped, as code; an escaped one would no
  // longer run.
  static const QRegularExpression function(QStringLiteral("^function[ (]"), QRegularExpression::CaseInsensitiveOption);
  if (function.match(text.trimmed()).hasMatch()) return key + QStringLiteral(": ") + text + QStringLiteral(",");
  return key + QStringLiteral(": '") + KestovaWebUIControl::EscapeString(text) + QStringLiteral("',");
}

}  // namespace

KestovaChart::KestovaChart()
    : backgroundColor_(fw::Color::RGB(255, 255, 255, 255)),
      gridLineColor_(fw::Color::RGB(0, 0, 0, 221)),
      labelFontColor_(fw::Color::RGB(0, 0, 0)),
      tooltipFillColor_(fw::Color::RGB(0, 0, 0, 79)),
      tooltipFontColor_(fw::Color::RGB(255, 255, 255)),
      tooltipTitleFontColor_(fw::Color::RGB(255, 255, 255)) {}

KestovaChart::~KestovaChart() = default;

// ---------------------------------------------------------------------------
// 1. Page and messages
// ---------------------------------------------------------------------------

QString KestovaChart::onSetupHeader() {
  return QStringLiteral("<script>") + LibraryScript() + QStringLiteral("</script><style>") +
         PageCode(QStringLiteral("legend.css")) + QStringLiteral("</style>");
}

// The canvas id, the page name with "_chart" added, is the one that UpdateOptions and
// OptionsToString look up; change them together.
QString KestovaChart::onSetupHTML() {
  return QStringLiteral("<canvas class=\"KestovaChart\" id=\"") + PageName() +
         QStringLiteral("_chart\" style='width:100%;height:100%;background:") + web(backgroundColor_) +
         QStringLiteral("'></canvas>");
}

QString KestovaChart::onSetupJavascriptFramework() { return PageCode(QStringLiteral("setup.js")); }

void KestovaChart::onControlOpening() {
  Opening();
  // The Opening handler may have closed the control, and then nothing more may be done with it.
  if (fw::Closed(this)) return;
  LibrariesLoaded(true);
}

// The chart already on the page is fitted first, by a direct call. The rebuild after it may be
// refused, as while updates are locked, and then the resize alone takes effect.
void KestovaChart::DoResize() {
  if (librariesLoaded_) {
    const QString n = PageName();
    // Directly: the guard makes it harmless before the page holds a chart.
    ExecuteJavaScript(QStringLiteral("if(window.kchart") + n + QStringLiteral(") window.kchart") + n +
                      QStringLiteral(".resize();"));
  }
  UpdateOptions();
}

// The names are the chart library's method names, which UpdateOptions calls on the new Chart
// object. It also picks the data's shape and the click test by the same numbers, so a new type has
// to be added there too.
QString KestovaChart::GetChartType() const {
  switch (chartType_) {
    case 1:
      return QStringLiteral("Line");
    case 2:
      return QStringLiteral("Radar");
    case 3:
      return QStringLiteral("Doughnut");
    case 4:
      return QStringLiteral("Pie");
    case 5:
      return QStringLiteral("StackedBar");
    case 6:
      return QStringLiteral("PolarArea");
    default:
      return QStringLiteral("Bar");
  }
}

void KestovaChart::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  // A message of the wrong shape, or a handler that fails, ends the
  // message's handling and nothing else.
  try {
    handleMessage(name, content);
  } catch (...) {
  }
}

void KestovaChart::handleMessage(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  // Message names match whatever their case, and an unknown name has no effect.
  const QString key = name.toLower();
  if (key == QLatin1String("librariesloaded")) {
    LibrariesLoaded(true);
  } else if (key == QLatin1String("animprogress")) {
    // From here until the picture arrives with animcomplete, graphclick messages are dropped.
    isAnimating_ = true;
  } else if (key == QLatin1String("animcomplete")) {
    // The first value is the canvas as a data URL, sent by the script at the end of
    // OptionsToString. Without a readable text the former picture and the animating state stay as
    // they are.
    const auto image = PageMessageValues(content).ConvertedText(0);
    if (!image) return;
    // Picture and state are set before the event is raised, so that a handler calling Image() gets
    // the new picture.
    imageData_ = *image;
    isAnimating_ = false;
    AnimationComplete();
  } else if (key == QLatin1String("contextclick")) {
    ContextClick();
  } else if (key == QLatin1String("graphclick")) {
    const PageMessageValues values(content);
    if (values.Count() == 0 || isAnimating_) return;
    const fw::Ref<fw::JSONItem> element = values.Object(0);
    if (!element || !element->HasKey(QStringLiteral("label"))) return;
    const auto label = PageValue::ConvertedText(element->Value(QStringLiteral("label")));
    const fw::Variant valueMember = PageValue::Member(element, QStringLiteral("value"));
    const auto value = PageValue::ConvertedNumber(valueMember);
    const fw::Variant datasetMember = PageValue::Member(element, QStringLiteral("datasetLabel"));
    const auto datasetLabel = PageValue::ConvertedText(datasetMember);
    if (!label || !value || !datasetLabel) return;  // an object or an array
    DatasetRef dataset;
    // The page sends datasetLabel only where the clicked element has one. Otherwise, or where no
    // dataset holds both label and value, the point carries a null dataset.
    if (element->HasKey(QStringLiteral("datasetLabel"))) dataset = FindDataset_Multiple(*datasetLabel, *value);
    DataPointClicked(fw::New<KestovaChartPoint>(*label, dataset, *value));
  }
}

// ---------------------------------------------------------------------------
// 2. Data
// ---------------------------------------------------------------------------

void KestovaChart::AddDataset(const DatasetRef& dataset, int64_t index) {
  if (!dataset) return;
  // Any negative index appends. Otherwise the place is checked before the list is touched, and an
  // index beyond it is an error.
  if (index < 0) {
    Datasets.push_back(dataset);
  } else {
    fw::CheckInsertPlace(Datasets, index,
                         [&] { return QStringLiteral("Dataset index %1 is out of bounds").arg(index); });
    Datasets.insert(Datasets.begin() + index, dataset);
  }
  UpdateOptions();
}

KestovaChart::DatasetRef KestovaChart::DataSet(int64_t index) const {
  // An index outside the list gives nil and no exception, unlike RemoveDataset, which treats it as
  // an error.
  return fw::ElementOrNil(Datasets, index);
}

void KestovaChart::DeleteAll() {
  LockUpdate(true);
  Datasets.clear();
  Labels.clear();
  UpdateOptions();
}

QString KestovaChart::Label(int64_t index) const {
  return fw::ElementOrNil(Labels, index);
}

void KestovaChart::RemoveDataset(int64_t index) {
  // Must come before the erase, which has no check of its own. RemoveLabel, in contrast, lets a
  // bad index pass without effect.
  fw::CheckInList(Datasets, index, [&] { return QStringLiteral("Dataset index %1 is out of bounds").arg(index); });
  Datasets.erase(Datasets.begin() + index);
  UpdateOptions();
}

void KestovaChart::RemoveLabel(int64_t index) {
  if (!fw::InList(Labels, index)) return;
  Labels.removeAt(qsizetype(index));
  UpdateOptions();
}

// The property comes with its leading dot and an opened quote, such as ".strokeColor = '"; the
// colour and the closing quote are added here. The script does not test the indexes, so both must
// name a bar that the page's chart holds.
void KestovaChart::barScript(int64_t datasetIndex, int64_t barIndex, const QString& property, fw::Color color) {
  const QString chart = QStringLiteral("window.kchart") + PageName();
  ExecuteJS(chart + QStringLiteral(".datasets[") + num(datasetIndex) + QStringLiteral("]") + QStringLiteral(".bars[") +
                num(barIndex) + QStringLiteral("]") + property + web(color) + QStringLiteral("';") + chart +
                QStringLiteral(".update();"),
            false);
}

// Changes the page's chart object only and stores nothing in Datasets, so the next rebuild by
// UpdateOptions brings back the dataset's own colour; the same goes for the three setters below.
// The index tests run in the page because the bars are known there, and an index too high does
// nothing.
void KestovaChart::SetBarFill(int64_t datasetIndex, int64_t barIndex, fw::Color color) {
  const QString chart = QStringLiteral("window.kchart") + PageName();
  const QString d = num(datasetIndex);
  const QString b = num(barIndex);
  ExecuteJS(QStringLiteral("if (") + d + QStringLiteral(" < ") + chart + QStringLiteral(".datasets.length) {") +
                QStringLiteral("if (") + b + QStringLiteral(" < ") + chart + QStringLiteral(".datasets[") + d +
                QStringLiteral("].bars.length) {") + chart + QStringLiteral(".datasets[") + d + QStringLiteral("]") +
                QStringLiteral(".bars[") + b + QStringLiteral("]") + QStringLiteral(".fillColor = '") + web(color) +
                QStringLiteral("';") + chart + QStringLiteral(".update();") + QStringLiteral("}}"),
            false);
}

void KestovaChart::SetBarHighlightFill(int64_t datasetIndex, int64_t barIndex, fw::Color color) {
  barScript(datasetIndex, barIndex, QStringLiteral(".highlightFill = '"), color);
}

void KestovaChart::SetBarHighlightStroke(int64_t datasetIndex, int64_t barIndex, fw::Color color) {
  barScript(datasetIndex, barIndex, QStringLiteral(".highlightStroke = '"), color);
}

void KestovaChart::SetBarStroke(int64_t datasetIndex, int64_t barIndex, fw::Color color) {
  barScript(datasetIndex, barIndex, QStringLiteral(".strokeColor = '"), color);
}

bool KestovaChart::MoveNext() {
  // Steps first and tests after, so a walk is a loop on MoveNext with Value inside. With a last
  // index of 1 it gives 0, then 1, then resets to -1 and returns false, which leaves the next walk
  // to begin at the front.
  if (++iterationIndex_ > LastDataSetIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaChart::DatasetRef KestovaChart::Value() const {
  // The index is below zero both before the first MoveNext and after the one that returned false,
  // so Value is an error in both places.
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("Value before MoveNext"));
  return DataSet(iterationIndex_);
}

// Finds the dataset behind a clicked point by its label, whatever the case, and by an exactly
// equal value among its data. Where several datasets share the label, the first that holds the
// value is taken, and a NaN is never found. A null entry met on the way throws.
KestovaChart::DatasetRef KestovaChart::FindDataset_Multiple(const QString& datasetLabel, double value) const {
  for (const DatasetRef& d : Datasets) {
    if (!d) throw fw::NilObjectException(QStringLiteral("A dataset of the chart is Nil"));
    if (d->Label.compare(datasetLabel, Qt::CaseInsensitive) != 0) continue;
    for (double v : d->Data)
      if (v == value) return d;
  }
  return {};
}

KestovaChart::DatasetRef KestovaChart::FindDataset_Single(const QString& label, double value) const {
  for (const DatasetRef& d : Datasets) {
    if (!d) throw fw::NilObjectException(QStringLiteral("A dataset of the chart is Nil"));
    // A value of -1 means any value, so the label alone decides; otherwise DatasetValue must match
    // as well. Data is not looked at.
    if ((value == -1 || double(d->DatasetValue) == value) && d->Label.compare(label, Qt::CaseInsensitive) == 0)
      return d;
  }
  return {};
}

QString KestovaChart::DataToString_Multiple() const {
  QStringList records;
  for (const DatasetRef& d : Datasets) {
    if (!d) throw fw::NilObjectException(QStringLiteral("A dataset of the chart is Nil"));
    // FillColor and HighlightFill are written twice, under the names for bars and lines and again
    // as color and highlight. The label is escaped because it stands in a quoted script text; the
    // numbers stand bare.
    records << QStringLiteral("{label:'") + EscapeString(d->Label) + QStringLiteral("',fillColor: '") +
                   web(d->FillColor) + QStringLiteral("',strokeColor: '") + web(d->StrokeColor) +
                   QStringLiteral("',highlightFill: '") + web(d->HighlightFill) +
                   QStringLiteral("',highlightStroke: '") + web(d->HighlightStroke) +
                   QStringLiteral("',pointColor: '") + web(d->PointColor) + QStringLiteral("',pointStrokeColor: '") +
                   web(d->PointStrokeColor) + QStringLiteral("',pointHighlightFill: '") + web(d->PointHighlightFill) +
                   QStringLiteral("',pointHighlightStroke: '") + web(d->PointHighlightStroke) +
                   QStringLiteral("',color: '") + web(d->FillColor) + QStringLiteral("',highlight: '") +
                   web(d->HighlightFill) + QStringLiteral("',value: ") + num(d->DatasetValue) +
                   QStringLiteral(",data: [") + JoinDataPoints(d->Data) + QStringLiteral("]") + QStringLiteral("}");
  }
  return records.join(QLatin1Char(','));
}

// The short record for charts of one value per dataset: DatasetValue is the size of the segment,
// and Data is left out.
QString KestovaChart::DataToString_Single() const {
  QStringList records;
  for (const DatasetRef& d : Datasets) {
    if (!d) throw fw::NilObjectException(QStringLiteral("A dataset of the chart is Nil"));
    records << QStringLiteral("{label:'") + EscapeString(d->Label) + QStringLiteral("',highlight: '") +
                   web(d->HighlightFill) + QStringLiteral("',color: '") + web(d->FillColor) +
                   QStringLiteral("',value: ") + num(d->DatasetValue) + QStringLiteral("}");
  }
  return records.join(QLatin1Char(','));
}

QString KestovaChart::LabelsToString() const {
  // Split at the breaks first, then escape each line: a break looked for in
  // escaped text could match inside an escape and end the script string.
  static const QRegularExpression lineBreak(QStringLiteral(R"(/n|<br(?: ?/)?>)"),
                                            QRegularExpression::CaseInsensitiveOption);
  QStringList items;
  for (const QString& label : Labels) {
    // A label with a break becomes an array, one entry a line: "Q1<br>2024" gives ['Q1','2024'],
    // while "Q1" gives 'Q1'. An empty label still has one part and gives '', so the labels keep
    // their places against the data.
    QStringList parts = label.split(lineBreak);
    for (QString& part : parts) part = EscapeString(part);
    if (parts.size() < 2)
      items << QStringLiteral("'") + parts.value(0) + QStringLiteral("'");
    else
      items << QStringLiteral("['") + parts.join(QStringLiteral("','")) + QStringLiteral("']");
  }
  return items.join(QLatin1Char(','));
}

// ---------------------------------------------------------------------------
// 3. Options and the rebuild
// ---------------------------------------------------------------------------

void KestovaChart::LockUpdate(bool v) {
  lockUpdate_ = v;
  // Changes made under the lock are drawn together by this one rebuild, which runs even if nothing
  // has changed. Setting the lock draws nothing.
  if (!v) UpdateOptions();
}

void KestovaChart::BackgroundColor(fw::Color v) {
  backgroundColor_ = v;
  const QString colour = web(v);
  // Recolours the control's element and the canvas in the page directly, without a rebuild. The
  // stored colour serves onSetupHTML, which writes it into the canvas when the page is set up.
  ExecuteJS(
      QStringLiteral("$('#") + PageName() + QStringLiteral("').css('background-color', '") + colour + QStringLiteral("');"),
      false);
  ExecuteJS(QStringLiteral("$('#") + PageName() + QStringLiteral(" canvas').css('background-color', '") + colour +
                QStringLiteral("');"),
            false);
}

fw::Ref<fw::Picture> KestovaChart::Image() const {
  fw::Ref<fw::Picture> picture;
  try {
    // The stored text is a data URL, "data:image/png;base64," and then the data, so the part after
    // the first comma is decoded. Before the first finished animation there is none, and the
    // result is an empty 20 by 20 picture.
    const QByteArray bytes = fw::DecodeBase64(imageData_.section(QLatin1Char(','), 1, 1));
    if (!bytes.isEmpty()) picture = fw::Picture::FromData(bytes);
  } catch (...) {
    picture = nullptr;
  }
  return picture ? picture : fw::New<fw::Picture>(20, 20);
}

// Builds the options object as script text. The pieces are joined without a separator, so each
// must bring its own comma or semicolon; the closing function is the last member and has no comma
// after it.
QString KestovaChart::OptionsToString() const {
  QStringList p;
  p << QStringLiteral("{") << QStringLiteral("responsive: true,")
    << QStringLiteral("animation: ") + boolText(animation_) + QStringLiteral(",")
    << QStringLiteral("animationEasing: '") + EasingToString(animationEasing_) + QStringLiteral("',")
    << QStringLiteral("scaleShowLabels: ") + boolText(labelsVisible_) + QStringLiteral(",");
  // With the labels shown, an empty family, a size of 0 or less and the normal style are left out,
  // and the library's defaults apply. With them hidden, the size is written as 0.
  if (labelsVisible_) {
    if (!labelFontFamily_.isEmpty())
      p << QStringLiteral("scaleFontFamily: '") + EscapeString(labelFontFamily_) + QStringLiteral("',");
    if (labelFontSize_ > 0) p << QStringLiteral("scaleFontSize: ") + num(labelFontSize_) + QStringLiteral(",");
    if (labelFontStyle_ != FontStyles::Normal)
      p << QStringLiteral("scaleFontStyle: '") + FontStyleToString(labelFontStyle_) + QStringLiteral("',");
    p << QStringLiteral("scaleFontColor: '") + web(labelFontColor_) + QStringLiteral("',");
  } else {
    p << QStringLiteral("scaleFontSize: 0,");
  }
  // The axis is fixed by start, count and width: start 0 with 5 steps of 10 runs from 0 to 50. The
  // count is capped because the page works through every step. Without the override none of these
  // is sent, and the library fits the axis to the data.
  if (scaleOverride_) {
    p << QStringLiteral("scaleOverride: true,")
      << QStringLiteral("scaleStartValue: ") + num(startValue_) + QStringLiteral(",")
      << QStringLiteral("scaleSteps: ") + num(std::min(scaleSteps_, kMaximumScaleSteps)) + QStringLiteral(",")
      << QStringLiteral("scaleStepWidth: ") + num(scaleStepWidth_) + QStringLiteral(",");
  }
  // maintainAspectRatio is written as false further down so that the chart takes the control's
  // height, not one worked out from its width.
  p << QStringLiteral("animationSteps: ") + num(animationSteps_) + QStringLiteral(",")
    << QStringLiteral("bezierCurve: ") + boolText(bezierCurve_) + QStringLiteral(",")
    << QStringLiteral("bezierCurveTension: ") +
           fw::DoubleToString(bezierCurveTension_) + QStringLiteral(",")
    << QStringLiteral("datasetFill: ") + boolText(datasetFill_) + QStringLiteral(",")
    << QStringLiteral("datasetStroke: ") + boolText(datasetStroke_) + QStringLiteral(",")
    << QStringLiteral("datasetStrokeWidth: ") + num(datasetStrokeWidth_) + QStringLiteral(",")
    << QStringLiteral("scaleGridLineColor: '") + web(gridLineColor_) + QStringLiteral("',")
    << QStringLiteral("scaleShowGridLines: ") + boolText(showGridLines_) + QStringLiteral(",")
    << QStringLiteral("scaleGridLineWidth: ") + num(gridLineWidth_) + QStringLiteral(",")
    << QStringLiteral("maintainAspectRatio: false,")
    << QStringLiteral("pointDotRadius: ") + num(pointDotRadius_) + QStringLiteral(",")
    << QStringLiteral("pointDotStrokeWidth: ") + num(pointDotStrokeWidth_) + QStringLiteral(",")
    << QStringLiteral("pointHitDetectionRadius: ") + num(pointHitDetectionRadius_) + QStringLiteral(",")
    << QStringLiteral("showTooltips: ") + boolText(showTooltips_) + QStringLiteral(",")
    << QStringLiteral("pointDot: ") + boolText(showPointDot_) + QStringLiteral(",")
    << QStringLiteral("tooltipFillColor: '") + web(tooltipFillColor_) + QStringLiteral("',")
    << QStringLiteral("tooltipFontColor: '") + web(tooltipFontColor_) + QStringLiteral("',")
    << QStringLiteral("tooltipTitleFontColor: '") + web(tooltipTitleFontColor_) + QStringLiteral("',")
    << templatePiece(QStringLiteral("tooltipTemplate"), tooltipTemplate_)
    << templatePiece(QStringLiteral("multiTooltipTemplate"), multiTooltipTemplate_)
    << QStringLiteral("onAnimationComplete: function(){");
  if (tooltipAlwaysVisible_) p << QStringLiteral("  this.showTooltip(this.segments, true);");
  // The canvas is read once the animation has ended, so the picture shows the finished chart. The
  // animcomplete message brings it to handleMessage, which keeps it for Image().
  p << QStringLiteral("var chartURL = document.getElementById('") + PageName() + QStringLiteral("_chart').toDataURL();")
    << QStringLiteral("triggerServerEvent('animcomplete',[chartURL]);") << QStringLiteral("}") << QStringLiteral("}");
  return p.join(QString());
}

// Draws the chart anew from the stored data and options: the script removes the old chart, builds
// the new one, keeps it in a window variable named after the control, and attaches the click
// handler. DoResize and the bar setters reach the chart through that variable.
void KestovaChart::UpdateOptions() {
  // A build refused here or for a hidden control is not noted down, so the changes appear only
  // with a later call.
  if (!librariesLoaded_ || lockUpdate_) return;
  if (!Visible()) return;
  const QString n = PageName();
  QStringList lines;
  // The build at opening reaches the document that is still loading, which
  // has no libraries yet: there it does nothing (the document's completion
  // builds again).
  lines << QStringLiteral("if (window.Chart) {");
  // The old chart must go before its canvas is used again; otherwise it would keep its listeners
  // and draw over the new one when the pointer moves.
  lines << QStringLiteral("var chart = window.kchart") + n + QStringLiteral(";")
        << QStringLiteral("if (typeof chart != 'undefined'){") << QStringLiteral("  chart.clear();")
        << QStringLiteral("  chart.destroy();") << QStringLiteral("}");
  // Doughnut, pie and polar area take a plain list of valued segments. The other types take an
  // object with the axis labels and one list of values for each dataset.
  const bool single = chartType_ == 3 || chartType_ == 4 || chartType_ == 6;
  const QString data = single ? QStringLiteral("var data = [") + DataToString_Single() + QStringLiteral("];")
                              : QStringLiteral("var data = {labels: [") + LabelsToString() + QStringLiteral("],") +
                                    QStringLiteral("datasets: [") + DataToString_Multiple() + QStringLiteral("]};");
  // The clicked element outlives the chart, so the former handler is taken off first; otherwise
  // one click would be reported once for each rebuild.
  lines << data + QStringLiteral("var ctx = $('#") + n + QStringLiteral("_chart')[0].getContext('2d');")
        << QStringLiteral("chart = new Chart(ctx).") + GetChartType() + QStringLiteral("(data,") + OptionsToString() +
               QStringLiteral(");")
        << QStringLiteral("window.kchart") + n + QStringLiteral(" = chart;")
        << QStringLiteral("$('#") + n + QStringLiteral("').off('click').on('click', function(evt){")
        << QStringLiteral("var clickedElement;");
  // Each family of charts has its own hit test: points for lines and radar, bars, or segments. The
  // segment test returns a list, whose first entry is undefined for a click beside the chart, and
  // the script then sends nothing.
  switch (chartType_) {
    case 1:
    case 2:
      lines << QStringLiteral("clickedElement = chart.getPointAtEvent(evt);");
      break;
    case 0:
    case 5:
      lines << QStringLiteral("clickedElement = chart.getBarAtEvent(evt);");
      break;
    case 3:
    case 4:
    case 6:
      lines << QStringLiteral("var activePoints = chart.getSegmentsAtEvent(evt);")
            << QStringLiteral("clickedElement = activePoints[0];");
      break;
    default:
      break;
  }
  // Only value, label and, where there is one, datasetLabel are copied into a fresh object. Those
  // are the fields handleMessage reads, so the library's own element with its links to the chart
  // is not sent.
  lines << QStringLiteral("if (clickedElement) {")
        << QStringLiteral("if ('rectangle' in clickedElement) {clickedElement = clickedElement.rectangle}")
        << QStringLiteral("var element = {};") << QStringLiteral("element.value = clickedElement.value;")
        << QStringLiteral("element.label = clickedElement.label;")
        << QStringLiteral("if ('datasetLabel' in clickedElement) {")
        << QStringLiteral("element.datasetLabel = clickedElement.datasetLabel;") << QStringLiteral("}")
        << QStringLiteral("triggerServerEvent('graphclick', [element]);") << QStringLiteral("}")
        << QStringLiteral("});");
  if (!labelsVisible_) lines << QStringLiteral("chart.scale.xLabels = [];");
  // One refresh handler at most, whatever the number of rebuilds.
  lines << QStringLiteral("$('#") + n + QStringLiteral("_chart').off('mousemove mouseleave');");
  if (tooltipAlwaysVisible_) {
    // The library redraws the chart as the pointer moves or leaves, which would drop the tooltips,
    // so they are shown again after each such event.
    lines << QStringLiteral("$('#") + n + QStringLiteral("_chart').on('mousemove mouseleave', function() {")
          << QStringLiteral("  chart.showTooltip(chart.segments, true);") << QStringLiteral("});");
  }
  lines << QStringLiteral("chart.resize();") << QStringLiteral("}");
  // At once and never buffered, but wrapped: a failing rebuild is reported.
  ExecuteJS(lines.join(QLatin1Char('\n')), true);
}

// ---------------------------------------------------------------------------
// 4. Number and text forms
// ---------------------------------------------------------------------------

QString KestovaChart::JoinDataPoints(const std::vector<double>& values) {
  QStringList texts;
  for (double v : values) {
    // Qt would write these values as "nan" and "inf", which are not JavaScript names and would
    // make the script fail.
    if (std::isnan(v)) {
      texts << QStringLiteral("NaN");
    } else if (std::isinf(v)) {
      texts << (v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    } else {
      // Fixed notation avoids exponents and uses a dot in every locale. Trailing zeros go, but one
      // digit stays after the dot: 2.5 gives "2.5" and 3 gives "3.0". Beyond eight decimals the
      // value is rounded, so 0.000000001 becomes "0.0".
      QString t = QString::number(v, 'f', 8);
      while (t.endsWith(QLatin1Char('0')) && !t.endsWith(QLatin1String(".0"))) t.chop(1);
      texts << t;
    }
  }
  return texts.join(QLatin1Char(','));
}

QString KestovaChart::EasingToString(Easings easing) {
  // The names are looked up by the enum's number, so their order has to match Easings, and a new
  // entry belongs in the same place in both.
  static const char* const names[] = {
      "linear",         "easeInBack",       "easeInBounce",  "easeInCirc",     "easeInCubic",     "easeInElastic",
      "easeInExpo",     "easeInQuad",       "easeInQuart",   "easeInQuint",    "easeInSine",      "easeOutBack",
      "easeOutBounce",  "easeOutCirc",      "easeOutCubic",  "easeOutElastic", "easeOutExpo",     "easeOutQuad",
      "easeOutQuart",   "easeOutQuint",     "easeOutSine",   "easeInOutBack",  "easeInOutBounce", "easeInOutCirc",
      "easeInOutCubic", "easeInOutElastic", "easeInOutExpo", "easeInOutQuad",  "easeInOutQuart",  "easeInOutQuint",
      "easeInOutSine"};
  const int64_t i = int64_t(easing);
  // The last of the 31 names has index 30. A number outside the table, as from a cast, gives an
  // empty text and no read past the end.
  if (i < 0 || i > 30) return {};
  return QString::fromLatin1(names[i]);
}

QString KestovaChart::FontStyleToString(FontStyles style) {
  switch (style) {
    case FontStyles::Bold:
      return QStringLiteral("bold");
    case FontStyles::Italic:
      return QStringLiteral("italic");
    case FontStyles::BoldItalic:
      return QStringLiteral("bold italic");
    // Normal and any unknown number share this answer. OptionsToString does not ask for Normal,
    // since it leaves that style out.
    default:
      return QStringLiteral("normal");
  }
}
