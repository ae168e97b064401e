#pragma once
// KestovaChart: a chart drawn in its page by Chart.js 1.0.2 (bar, line,
// radar, doughnut, pie, stacked bar, polar area).
//
// The control holds the model (datasets, labels, chart type, options) and
// rebuilds the page's chart from it whole on every change: the old chart is
// destroyed and a new one made by one script (UpdateOptions). The rebuild
// runs at once, never buffered, inside the base's script wrapper, so a
// script error in it comes back as DebugMessage(Exception, ...). It does
// nothing until the control opened, while LockUpdate is True and while the
// control is not Visible. Per-bar colours, the background colour and the
// resize go through the base's buffered ExecuteJS.
//
// Page identifiers, for a control named N: the content element N, the
// canvas N_chart (class "KestovaChart") and the page variable window.kchartN
// holding the chart.
//
// Page messages: "graphclick" (a click on a bar, point or segment) raises
// DataPointClicked, "contextclick" ContextClick, "animcomplete" (the end of
// every drawing, with the canvas as a PNG data URL) stores ImageData and
// raises AnimationComplete. An exception of an event handler stays inside
// the message's handling.
//
// Tooltip templates: a template that, trimmed, begins with "function"
// followed by a blank or "(" is written into the page as script, unescaped:
// it is the developer's own code and runs with the page's rights. Every
// other template is written as a quoted, escaped text.
//
// File index (KestovaChart.cpp): page and messages, data, options and the
// rebuild, number and text forms.

#include "foundation/base/KestovaSelfIterator.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/chart/KestovaChartDataset.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace fw {
class Picture;
}

class KestovaChart : public KestovaWebUIControl {
 public:
  enum class ChartTypes : int64_t {
    Bar = 0,
    Line = 1,
    Radar = 2,
    Doughnut = 3,
    Pie = 4,
    StackedBar = 5,
    PolarArea = 6
  };
  enum class Easings : int64_t {
    Linear = 0,
    EaseInBack,
    EaseInBounce,
    EaseInCirc,
    EaseInCubic,
    EaseInElastic,
    EaseInExpo,
    EaseInQuad,
    EaseInQuart,
    EaseInQuint,
    EaseInSine,
    EaseOutBack,
    EaseOutBounce,
    EaseOutCirc,
    EaseOutCubic,
    EaseOutElastic,
    EaseOutExpo,
    EaseOutQuad,
    EaseOutQuart,
    EaseOutQuint,
    EaseOutSine,
    EaseInOutBack,
    EaseInOutBounce,
    EaseInOutCirc,
    EaseInOutCubic,
    EaseInOutElastic,
    EaseInOutExpo,
    EaseInOutQuad,
    EaseInOutQuart,
    EaseInOutQuint,
    EaseInOutSine
  };
  enum class FontStyles : int64_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

  using DatasetRef = fw::Ref<KestovaChartDataset>;

  KestovaChart();
  ~KestovaChart() override;

  // ---- Events (Opening is the framework's, raised before the first build) -------
  fw::Event<void()> AnimationComplete;
  fw::Event<void()> ContextClick;
  fw::Event<void(const fw::Ref<KestovaChartPoint>& point)> DataPointClicked;
  // No operation raises it.
  fw::Event<void()> Shown;

  // ---- Data: the lists are public; direct changes show at the next rebuild ------
  std::vector<DatasetRef> Datasets;
  QStringList Labels;

  // Nothing for Nil; a negative index appends; an index above the count
  // raises OutOfBoundsException. Rebuilds.
  virtual void AddDataset(const DatasetRef& dataset, int64_t index = -1);
  // Nil outside 0 .. LastDataSetIndex.
  virtual DatasetRef DataSet(int64_t index) const;
  // Locks updates (the lock stays on), empties both lists; the page keeps
  // the old chart until LockUpdate goes back to False.
  virtual void DeleteAll();
  // Resizes the page's chart, then rebuilds.
  virtual void DoResize();
  // Empty text outside 0 .. LastLabelIndex.
  virtual QString Label(int64_t index) const;
  virtual int64_t LastDataSetIndex() const { return int64_t(Datasets.size()) - 1; }
  virtual int64_t LastLabelIndex() const { return int64_t(Labels.size()) - 1; }
  // OutOfBoundsException outside 0 .. LastDataSetIndex (nothing rebuilt).
  virtual void RemoveDataset(int64_t index);
  // Outside 0 .. LastLabelIndex does nothing.
  virtual void RemoveLabel(int64_t index);
  // One bar's colours, in the page only (the next rebuild draws the
  // dataset's colours again). SetBarFill checks the page's counts; the
  // others do not, so a bad index comes back as a DebugMessage.
  virtual void SetBarFill(int64_t datasetIndex, int64_t barIndex, fw::Color color);
  virtual void SetBarHighlightFill(int64_t datasetIndex, int64_t barIndex, fw::Color color);
  virtual void SetBarHighlightStroke(int64_t datasetIndex, int64_t barIndex, fw::Color color);
  virtual void SetBarStroke(int64_t datasetIndex, int64_t barIndex, fw::Color color);

  // ---- Iteration over Datasets (the chart is its own iterator: one cursor) -------
  KestovaChart& Iterator() { return *this; }
  bool MoveNext();
  // OutOfBoundsException before the first MoveNext.
  DatasetRef Value() const;
  KestovaSelfIterator<KestovaChart, DatasetRef> begin() { return KestovaSelfIterator<KestovaChart, DatasetRef>(this); }
  KestovaSelfIterator<KestovaChart, DatasetRef> end() { return {}; }

  // ---- Options: every setter stores; "rebuild" ones then call UpdateOptions ------
  bool Animation() const { return animation_; }
  void Animation(bool v) {
    animation_ = v;
    UpdateOptions();
  }
  Easings AnimationEasing() const { return animationEasing_; }
  void AnimationEasing(Easings v) {
    animationEasing_ = v;
    UpdateOptions();
  }
  int64_t AnimationSteps() const { return animationSteps_; }
  void AnimationSteps(int64_t v) {
    animationSteps_ = v;
    UpdateOptions();
  }
  // Sent on its own as two style scripts (buffered until ready), no rebuild.
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v);
  bool BezierCurve() const { return bezierCurve_; }
  void BezierCurve(bool v) {
    bezierCurve_ = v;
    UpdateOptions();
  }
  double BezierCurveTension() const { return bezierCurveTension_; }
  void BezierCurveTension(double v) {
    bezierCurveTension_ = v;
    UpdateOptions();
  }
  // Values outside the enumeration draw a bar chart.
  int64_t ChartType() const { return chartType_; }
  void ChartType(int64_t v) {
    chartType_ = v;
    UpdateOptions();
  }
  void ChartType(ChartTypes v) { ChartType(int64_t(v)); }
  bool DatasetFill() const { return datasetFill_; }
  void DatasetFill(bool v) {
    datasetFill_ = v;
    UpdateOptions();
  }
  bool DatasetStroke() const { return datasetStroke_; }
  void DatasetStroke(bool v) {
    datasetStroke_ = v;
    UpdateOptions();
  }
  int64_t DatasetStrokeWidth() const { return datasetStrokeWidth_; }
  void DatasetStrokeWidth(int64_t v) {
    datasetStrokeWidth_ = v;
    UpdateOptions();
  }
  fw::Color GridLineColor() const { return gridLineColor_; }
  void GridLineColor(fw::Color v) {
    gridLineColor_ = v;
    UpdateOptions();
  }
  int64_t GridLineWidth() const { return gridLineWidth_; }
  void GridLineWidth(int64_t v) {
    gridLineWidth_ = v;
    UpdateOptions();
  }
  // The last drawing as a picture; 20 x 20 and empty when ImageData holds none.
  fw::Ref<fw::Picture> Image() const;
  // The data URL of the last finished drawing (a PNG).
  QString ImageData() const { return imageData_; }
  bool isAnimating() const { return isAnimating_; }
  fw::Color LabelFontColor() const { return labelFontColor_; }
  void LabelFontColor(fw::Color v) {
    labelFontColor_ = v;
    UpdateOptions();
  }
  QString LabelFontFamily() const { return labelFontFamily_; }
  void LabelFontFamily(const QString& v) {
    labelFontFamily_ = v;
    UpdateOptions();
  }
  int64_t LabelFontSize() const { return labelFontSize_; }
  void LabelFontSize(int64_t v) {
    labelFontSize_ = v;
    UpdateOptions();
  }
  FontStyles LabelFontStyle() const { return labelFontStyle_; }
  void LabelFontStyle(FontStyles v) {
    labelFontStyle_ = v;
    UpdateOptions();
  }
  // Store only: these take effect at the next rebuild, whatever starts it.
  bool LabelsVisible() const { return labelsVisible_; }
  void LabelsVisible(bool v) { labelsVisible_ = v; }
  // True holds every rebuild back; False rebuilds once.
  bool LockUpdate() const { return lockUpdate_; }
  void LockUpdate(bool v);
  QString MultiTooltipTemplate() const { return multiTooltipTemplate_; }
  void MultiTooltipTemplate(const QString& v) { multiTooltipTemplate_ = v; }
  int64_t PointDotRadius() const { return pointDotRadius_; }
  void PointDotRadius(int64_t v) {
    pointDotRadius_ = v;
    UpdateOptions();
  }
  int64_t PointDotStrokeWidth() const { return pointDotStrokeWidth_; }
  void PointDotStrokeWidth(int64_t v) {
    pointDotStrokeWidth_ = v;
    UpdateOptions();
  }
  int64_t PointHitDetectionRadius() const { return pointHitDetectionRadius_; }
  void PointHitDetectionRadius(int64_t v) {
    pointHitDetectionRadius_ = v;
    UpdateOptions();
  }
  bool ScaleOverride() const { return scaleOverride_; }
  void ScaleOverride(bool v) { scaleOverride_ = v; }
  int64_t ScaleStart() const { return startValue_; }
  void ScaleStart(int64_t v) { startValue_ = v; }
  // The page draws a line and a label per step, so it is sent held to
  // kMaximumScaleSteps (the getter keeps the value set).
  static constexpr int64_t kMaximumScaleSteps = 10000;
  int64_t ScaleSteps() const { return scaleSteps_; }
  void ScaleSteps(int64_t v) { scaleSteps_ = v; }
  int64_t ScaleStepWidth() const { return scaleStepWidth_; }
  void ScaleStepWidth(int64_t v) { scaleStepWidth_ = v; }
  bool ShowGridLines() const { return showGridLines_; }
  void ShowGridLines(bool v) {
    showGridLines_ = v;
    UpdateOptions();
  }
  bool ShowPointDot() const { return showPointDot_; }
  void ShowPointDot(bool v) {
    showPointDot_ = v;
    UpdateOptions();
  }
  bool ShowTooltips() const { return showTooltips_; }
  void ShowTooltips(bool v) {
    showTooltips_ = v;
    UpdateOptions();
  }
  bool TooltipAlwaysVisible() const { return tooltipAlwaysVisible_; }
  void TooltipAlwaysVisible(bool v) {
    tooltipAlwaysVisible_ = v;
    UpdateOptions();
  }
  fw::Color TooltipFillColor() const { return tooltipFillColor_; }
  void TooltipFillColor(fw::Color v) {
    tooltipFillColor_ = v;
    UpdateOptions();
  }
  fw::Color TooltipFontColor() const { return tooltipFontColor_; }
  void TooltipFontColor(fw::Color v) {
    tooltipFontColor_ = v;
    UpdateOptions();
  }
  QString TooltipTemplate() const { return tooltipTemplate_; }
  void TooltipTemplate(const QString& v) { tooltipTemplate_ = v; }
  fw::Color TooltipTitleFontColor() const { return tooltipTitleFontColor_; }
  void TooltipTitleFontColor(fw::Color v) {
    tooltipTitleFontColor_ = v;
    UpdateOptions();
  }

  // ---- Texts the rebuild writes (public for tests and the legend) -----------------
  // The library's type name; "Bar" outside the enumeration.
  QString GetChartType() const;
  QString DataToString_Multiple() const;
  QString DataToString_Single() const;
  QString LabelsToString() const;
  QString OptionsToString() const;
  // The first dataset with the label (any case) whose Data holds value.
  DatasetRef FindDataset_Multiple(const QString& datasetLabel, double value) const;
  // The first with the label whose DatasetValue equals value (-1: any).
  DatasetRef FindDataset_Single(const QString& label, double value) const;
  // Values as "5.0,2.25,NaN": at most eight decimals, at least one.
  static QString JoinDataPoints(const std::vector<double>& values);
  static QString EasingToString(Easings easing);
  static QString FontStyleToString(FontStyles style);
  // The Chart.js 1.0.2 library with our stacked-bar type and single-element
  // lookups, as the page header carries it.
  static QString LibraryScript();
  // A file of the chart's own page code (webcontrols/chart/page).
  static QString PageCode(const QString& name);

  // Rebuilds the page's chart from the model (see the header comment).
  void UpdateOptions();

 protected:
  void onControlOpening() override;
  void onClosing() override {}
  void onResized() override { DoResize(); }
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override;
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;

 private:
  bool LibrariesLoaded() const { return librariesLoaded_; }
  void LibrariesLoaded(bool v) {
    librariesLoaded_ = v;
    UpdateOptions();
  }
  void handleMessage(const QString& name, const fw::Ref<fw::JSONItem>& content);
  void barScript(int64_t datasetIndex, int64_t barIndex, const QString& property, fw::Color color);

  int64_t iterationIndex_ = -1;
  bool animation_ = true;
  Easings animationEasing_ = Easings::Linear;
  int64_t animationSteps_ = 60;
  fw::Color backgroundColor_;
  bool bezierCurve_ = true;
  double bezierCurveTension_ = 0.4;
  int64_t chartType_ = 0;
  bool datasetFill_ = true;
  bool datasetStroke_ = true;
  int64_t datasetStrokeWidth_ = 2;
  fw::Color gridLineColor_;
  int64_t gridLineWidth_ = 1;
  QString imageData_;
  bool isAnimating_ = false;
  fw::Color labelFontColor_;
  QString labelFontFamily_;
  int64_t labelFontSize_ = 0;
  FontStyles labelFontStyle_ = FontStyles::Normal;
  bool labelsVisible_ = true;
  bool librariesLoaded_ = false;
  bool lockUpdate_ = false;
  QString multiTooltipTemplate_;
  int64_t pointDotRadius_ = 4;
  int64_t pointDotStrokeWidth_ = 1;
  int64_t pointHitDetectionRadius_ = 20;
  bool scaleOverride_ = false;
  int64_t startValue_ = 0;
  int64_t scaleSteps_ = 0;
  int64_t scaleStepWidth_ = 0;
  bool showGridLines_ = true;
  bool showPointDot_ = true;
  bool showTooltips_ = true;
  bool tooltipAlwaysVisible_ = false;
  fw::Color tooltipFillColor_;
  fw::Color tooltipFontColor_;
  QString tooltipTemplate_;
  fw::Color tooltipTitleFontColor_;
};
