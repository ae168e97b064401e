// KestovaTimeline: the page's words for its options and objects
//
//   1. Option words
//   2. The options object
//   3. Dates, items, groups, bars, restrictions

#include "webcontrols/timeline/KestovaTimeline.h"

#include "framework/core/Exceptions.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// A JSON string literal, quotes included.
QString jsonString(const QString& text) {
  const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
  return array.mid(1, array.size() - 2);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Option words
// ---------------------------------------------------------------------------

QString KestovaTimeline::AlignmentToString(Alignments value) {
  switch (value) {
    case Alignments::Center:
      return QStringLiteral("center");
    case Alignments::Left:
      return QStringLiteral("left");
    case Alignments::Right:
      return QStringLiteral("right");
    default:
      return QStringLiteral("auto");
  }
}

QString KestovaTimeline::AxisOrientationToString(AxisOrientations value) {
  switch (value) {
    case AxisOrientations::Top:
      return QStringLiteral("top");
    case AxisOrientations::Both:
      return QStringLiteral("both");
    case AxisOrientations::None:
      return QStringLiteral("none");
    default:
      return QStringLiteral("bottom");
  }
}

QString KestovaTimeline::HeightModeToString(HeightModes value) {
  switch (value) {
    case HeightModes::Fixed:
      return QStringLiteral("fixed");
    case HeightModes::FitItems:
      return QStringLiteral("fitItems");
    default:
      return QStringLiteral("auto");
  }
}

QString KestovaTimeline::ItemOrientationToString(ItemOrientations value) {
  return value == ItemOrientations::Top ? QStringLiteral("top") : QStringLiteral("bottom");
}

// The codes of the page library's locale table ("pl" and "pl_PL" it does
// not know: it shows its default texts).
QString KestovaTimeline::LocaleToString(SupportedLocales value) {
  static const char* const codes[] = {"en",    "en_US", "en_EN", "it",    "it_IT", "it_CH", "nl",
                                      "nl_NL", "nl_BE", "de",    "de_DE", "fr",    "fr_FR", "fr_CA",
                                      "fr_BE", "uk",    "uk_UA", "ru",    "ru_RU", "pl",    "pl_PL"};
  const auto index = int64_t(value);
  if (index < 0 || index >= int64_t(std::size(codes))) return {};
  return QString::fromLatin1(codes[index]);
}

QString KestovaTimeline::TimeScaleToString(TimeScales value) {
  static const char* const scales[] = {"year", "month",  "week",   "weekday",    "day",
                                       "hour", "minute", "second", "millisecond"};
  const auto index = int64_t(value);
  if (index < 1 || index > 9) return {};
  return QString::fromLatin1(scales[index - 1]);
}

QString KestovaTimeline::formatToString() const {
  const auto labels = [](const QString& millisecond, const QString& second, const QString& minute, const QString& hour,
                         const QString& weekday, const QString& day, const QString& week, const QString& month,
                         const QString& year) {
    return QStringLiteral("{\"millisecond\":") + jsonString(millisecond) + QStringLiteral(",\"second\":") +
           jsonString(second) + QStringLiteral(",\"minute\":") + jsonString(minute) + QStringLiteral(",\"hour\":") +
           jsonString(hour) + QStringLiteral(",\"weekday\":") + jsonString(weekday) + QStringLiteral(",\"day\":") +
           jsonString(day) + QStringLiteral(",\"week\":") + jsonString(week) + QStringLiteral(",\"month\":") +
           jsonString(month) + QStringLiteral(",\"year\":") + jsonString(year) + QLatin1Char('}');
  };
  return QStringLiteral("{\"minorLabels\":") +
         labels(formatMinorMilliseconds_, formatMinorSeconds_, formatMinorMinutes_, formatMinorHour_,
                formatMinorWeekday_, formatMinorDay_, formatMinorWeek_, formatMinorMonth_, formatMinorYear_) +
         QStringLiteral(",\"majorLabels\":") +
         labels(formatMajorMilliseconds_, formatMajorSeconds_, formatMajorMinutes_, formatMajorHour_,
                formatMajorWeekday_, formatMajorDay_, formatMajorWeek_, formatMajorMonth_, formatMajorYear_) +
         QLatin1Char('}');
}

QString KestovaTimeline::BuildClassString(const QString& className, const QString& optionKey) {
  return QStringLiteral("  if (options.") + optionKey + QStringLiteral(") {") + QLatin1Char(' ') +
         QStringLiteral("    e.find('.") + className + QStringLiteral("').addClass('") + className +
         QStringLiteral(" ' + options.") + optionKey + QStringLiteral(");") + QLatin1Char(' ') + QStringLiteral("  }");
}

QString KestovaTimeline::CustomOptionsToString() { return QStringLiteral("window.timelineCustomOptions = {};"); }

QString KestovaTimeline::PercentFraction(int64_t percent) {
  QString text = QString::number(double(percent) / 100.0, 'f', 2);
  if (text.endsWith(QLatin1Char('0'))) text.chop(1);
  return text;
}

// ---------------------------------------------------------------------------
// 2. The options object
// ---------------------------------------------------------------------------

QString KestovaTimeline::OptionsToString() const {
  QStringList p;
  p << QStringLiteral("var options = {");
  p << QStringLiteral("locale: '") + LocaleToString(displayLocale_) + QStringLiteral("',");
  if (dateMaximum_) p << QStringLiteral("max: ") + DateToString(dateMaximum_) + QStringLiteral(",");
  if (dateMinimum_) p << QStringLiteral("min: ") + DateToString(dateMinimum_) + QStringLiteral(",");
  if (viewStart_) p << QStringLiteral("start: ") + DateToString(viewStart_) + QStringLiteral(",");
  if (viewEnd_) p << QStringLiteral("end: ") + DateToString(viewEnd_) + QStringLiteral(",");
  p << QStringLiteral("height: $('#inner').height(),") << QStringLiteral("width: $('#inner').width(),");
  p << QStringLiteral("selectable: ") + boolText(canSelect_) + QStringLiteral(",");
  p << QStringLiteral("multiselect: ") + boolText(canMultiselect_) + QStringLiteral(",");
  p << QStringLiteral("multiselectPerGroup: ") + boolText(multiselectGroup_) + QStringLiteral(",");
  p << QStringLiteral("moveable: ") + boolText(canMove_) + QStringLiteral(",");
  p << QStringLiteral("zoomable: ") + boolText(canZoom_) + QStringLiteral(",");
  p << QStringLiteral("horizontalScroll: false,") << QStringLiteral("verticalScroll: true,");
  p << QStringLiteral("showCurrentTime: ") + boolText(showCurrentTime_) + QStringLiteral(",");
  p << QStringLiteral("showMajorLabels: ") + boolText(showMajorLabels_) + QStringLiteral(",");
  p << QStringLiteral("showMinorLabels: ") + boolText(showMinorLabels_) + QStringLiteral(",");
  p << QStringLiteral("showTooltips: ") + boolText(showHelpTags_) + QStringLiteral(",");
  p << QStringLiteral("zoomKey: 'ctrlKey',");
  p << QStringLiteral("preferZoom: ") + boolText(mouseZoom_) + QStringLiteral(",");
  p << QStringLiteral("zoomMax: 31536000000000,") << QStringLiteral("zoomMin: 60000,");
  p << QStringLiteral("format: ") + formatToString() + QStringLiteral(",");
  p << QStringLiteral("rtl: false,");
  p << QStringLiteral("hiddenDates: [") + RestrictionsToString() + QStringLiteral("],");
  p << QStringLiteral("rollingMode: {") << QStringLiteral("  follow: ") + boolText(rollingMode_) + QStringLiteral(",")
    << QStringLiteral("  offset: ") + PercentFraction(rollingModeOffset_) + QStringLiteral(",") << QStringLiteral("},");
  p << QStringLiteral("align: '") + AlignmentToString(alignment_) + QStringLiteral("',");
  if (timeAxisScale_ != TimeScales::Auto)
    p << QStringLiteral("timeAxis: {")
      << QStringLiteral("  scale: '") + TimeScaleToString(timeAxisScale_) + QStringLiteral("',")
      << QStringLiteral("  step: ") + QString::number(timeAxisStep_) + QStringLiteral(",") << QStringLiteral("},");
  p << QStringLiteral("margin: {") << QStringLiteral("  axis: ") + QString::number(marginAxis_) + QStringLiteral(",")
    << QStringLiteral("  item: {")
    << QStringLiteral("    horizontal: ") + QString::number(marginItemHorizontal_) + QStringLiteral(",")
    << QStringLiteral("    vertical: ") + QString::number(marginItemVertical_) << QStringLiteral("  }")
    << QStringLiteral("},");
  p << QStringLiteral("stack: true,");
  p << QStringLiteral("groupHeightMode: '") + HeightModeToString(heightMode_) + QStringLiteral("',");
  p << QStringLiteral("orientation: {")
    << QStringLiteral("  axis: '") + AxisOrientationToString(orientationAxis_) + QStringLiteral("',")
    << QStringLiteral("  item: '") + ItemOrientationToString(orientationItem_) + QStringLiteral("'")
    << QStringLiteral("},");
  p << QStringLiteral("editable: {") << QStringLiteral("  add: ") + boolText(canAddItem_) + QStringLiteral(",")
    << QStringLiteral("  remove: ") + boolText(canRemoveItem_) + QStringLiteral(",")
    << QStringLiteral("  updateGroup: ") + boolText(canChangeItemGroup_) + QStringLiteral(",")
    << QStringLiteral("  updateTime: ") + boolText(canChangeItemTime_) << QStringLiteral("},");
  p << QStringLiteral("groupEditable: {")
    << QStringLiteral("  remove: ") + boolText(canRemoveGroup_) + QStringLiteral(",")
    << QStringLiteral("  order: ") + boolText(canOrderGroups_) << QStringLiteral("},");
  p << QStringLiteral("groupOrder: function (a, b) {") << QStringLiteral("  return a.value - b.value;")
    << QStringLiteral("},");
  p << QStringLiteral("groupOrderSwap: function (a, b, groups) {") << QStringLiteral("  var v = a.value;")
    << QStringLiteral("  a.value = b.value;") << QStringLiteral("  b.value = v;") << QStringLiteral("},");
  p << QStringLiteral("onInitialDrawComplete: function() {") << QStringLiteral("  setTimeout(function() {")
    << QStringLiteral("   timeline.redraw();") << QStringLiteral("   timeline._setScrollTop(0);")
    << QStringLiteral("   timeline.redraw();") << QStringLiteral("  }, 1000);") << QStringLiteral("},");
  p << QStringLiteral("onAdd: function(item, callback) {") << QStringLiteral("  var d = item.start;")
    << QStringLiteral("  triggerServerEvent('onAdd', [item.group, d.getTime() / 1000]);")
    << QStringLiteral("  callback(null);") << QStringLiteral("},");
  p << QStringLiteral("onMove: function(item, callback) {") << QStringLiteral("  var d = item.start;")
    << QStringLiteral("  var e = item.end;")
    << QStringLiteral("  triggerServerEvent('onMove', [item.group, item.id, d.getTime() / 1000, e.getTime() / 1000]);")
    << QStringLiteral("},");
  p << QStringLiteral("onUpdate: function(item, callback) {")
    << QStringLiteral("  triggerServerEvent('onUpdate', [item.id]);") << QStringLiteral("},");
  p << QStringLiteral("onRemove: function(item, callback) {")
    << QStringLiteral("  triggerServerEvent('onRemove', [item.id]);") << QStringLiteral("  callback(item);")
    << QStringLiteral("},");
  p << QStringLiteral("onMoveGroup: function(group, callback) {")
    << QStringLiteral("  var groups = timeline.groupsData.get({fields: ['id'], order: 'value'});")
    << QStringLiteral("  triggerServerEvent('onMoveGroup', [JSON.stringify(groups)]);") << QStringLiteral("},");
  p << QStringLiteral("};");
  return p.join(QString());
}

// ---------------------------------------------------------------------------
// 3. Dates, items, groups, bars, restrictions
// ---------------------------------------------------------------------------

QString KestovaTimeline::DateToString(const DateRef& date) {
  QString number = QString::number(date->SecondsFrom1970(), 'f', 1);
  if (number.endsWith(QLatin1String(".0"))) number.chop(2);
  if (number == QLatin1String("-0")) number = QStringLiteral("0");
  return QStringLiteral("moment.unix(") + number + QLatin1Char(')');
}

QString KestovaTimeline::ItemToString(const ItemRef& item) const {
  QString s = QStringLiteral("{id: '") + EscapeID(item->ID) + QStringLiteral("',");
  s += QStringLiteral("start: ") + DateToString(item->StartDate()) + QStringLiteral(",");
  s += QStringLiteral("end: ") + DateToString(item->EndDate()) + QStringLiteral(",");
  if (item->Group()) s += QStringLiteral("group: '") + EscapeID(item->Group()->ID) + QStringLiteral("',");
  s += QStringLiteral("content: '") + EscapeString(ParseForIcon(item->Content(), {}, 0, 0)) + QStringLiteral("',");
  // Escaped like every quoted text: a quote in it would end the string.
  if (!item->CSSClassName().isEmpty())
    s += QStringLiteral("className: '") + EscapeString(item->CSSClassName()) + QStringLiteral("',");
  s += QStringLiteral("title: '") + EscapeString(item->HelpTag()) + QStringLiteral("',");
  if (item->HasSelectable) s += QStringLiteral("selectable: ") + boolText(item->Selectable()) + QStringLiteral(",");
  if (item->HasEditRemove || item->HasEditGroup || item->HasEditTime) {
    s += QStringLiteral("editable: {");
    if (item->HasEditRemove) s += QStringLiteral("remove: ") + boolText(item->EditRemove()) + QStringLiteral(",");
    if (item->HasEditGroup) s += QStringLiteral("updateGroup: ") + boolText(item->EditGroup()) + QStringLiteral(",");
    if (item->HasEditTime) s += QStringLiteral("updateTime: ") + boolText(item->EditTime());
    s += QStringLiteral("},");
  }
  if (item->Alignment() != Alignments::Auto)
    s += QStringLiteral("align: '") + AlignmentToString(item->Alignment()) + QStringLiteral("',");
  QString type;
  switch (item->Type()) {
    case KestovaTimelineItem::ItemTypes::Point:
      type = QStringLiteral("point");
      break;
    case KestovaTimelineItem::ItemTypes::Range:
      type = QStringLiteral("range");
      break;
    case KestovaTimelineItem::ItemTypes::Background:
      type = QStringLiteral("background");
      break;
    default:
      type = QStringLiteral("box");
      break;
  }
  s += QStringLiteral("type: '") + type + QStringLiteral("'}");
  return s;
}

QString KestovaTimeline::ItemsToString() const {
  QString s;
  for (const ItemRef& item : items_)
    if (item && item->StartDate() && item->EndDate())
      s += QStringLiteral("items.add(") + ItemToString(item) + QStringLiteral(");");
  return s;
}

QString KestovaTimeline::GroupToString(const GroupRef& group, int64_t order) {
  QString s = QStringLiteral("{id: '") + EscapeID(group->ID) + QStringLiteral("',");
  s += QStringLiteral("content: '") + EscapeString(ParseForIcon(group->Content(), {}, 0, 0)) + QStringLiteral("',");
  if (!group->CSSClassName().isEmpty())
    s += QStringLiteral("className: '") + EscapeString(group->CSSClassName()) + QStringLiteral("',");
  s += QStringLiteral("title: '") + EscapeString(group->HelpTag()) + QStringLiteral("',");
  s += QStringLiteral("value: ") + QString::number(order) + QStringLiteral(",");
  s += QStringLiteral("visible: ") + boolText(group->Visible()) + QLatin1Char('}');
  return s;
}

QString KestovaTimeline::GroupsToString() {
  maxOrder_ = -1;
  QString s;
  for (const GroupRef& group : groups_) {
    if (!group) continue;
    ++maxOrder_;
    s += QStringLiteral("groups.add(") + GroupToString(group, maxOrder_) + QStringLiteral(");");
  }
  return s;
}

QString KestovaTimeline::BarToString(const BarRef& bar) {
  QString s = QStringLiteral("timeline.addCustomTime(") + DateToString(bar->Position()) + QStringLiteral(", '") +
              EscapeID(bar->ID) + QStringLiteral("');");
  if (!bar->Title().isEmpty())
    s += QStringLiteral("timeline.setCustomTimeMarker('") + EscapeString(ParseForIcon(bar->Title(), {}, 0, 0)) +
         QStringLiteral("', '") + EscapeID(bar->ID) + QStringLiteral("');");
  if (!bar->Editable())
    s += QStringLiteral("timeline.customTimes[timeline.customTimes.length-1].hammer.off('panstart panmove panend');");
  return s;
}

QString KestovaTimeline::RestrictionToString(const RestrictionRef& restriction) {
  static const char* const repeats[] = {"daily", "weekly", "monthly", "yearly"};
  QString s = QStringLiteral("{id: '") + EscapeID(restriction->ID()) + QStringLiteral("',");
  if (restriction->StartDate())
    s += QStringLiteral("start: ") + DateToString(restriction->StartDate()) + QStringLiteral(",");
  if (restriction->EndDate()) s += QStringLiteral("end: ") + DateToString(restriction->EndDate()) + QStringLiteral(",");
  const auto repeat = int64_t(restriction->Repeat());
  if (repeat != 0) {
    // An unknown interval repeats nothing the library knows: an empty word.
    const QString word = repeat >= 1 && repeat <= 4 ? QString::fromLatin1(repeats[repeat - 1]) : QString();
    s += QStringLiteral("repeat: '") + word + QStringLiteral("'");
  }
  s += QLatin1Char('}');
  return s;
}

QString KestovaTimeline::RestrictionsToString() const {
  QStringList texts;
  for (const RestrictionRef& restriction : restrictions_)
    if (restriction) texts << RestrictionToString(restriction);
  return texts.join(QLatin1Char(','));
}

KestovaTimeline::BarRef KestovaTimeline::FindBar(const QString& id) const {
  for (const BarRef& bar : bars_)
    if (bar && bar->ID.compare(id, Qt::CaseInsensitive) == 0) return bar;
  return {};
}

KestovaTimeline::GroupRef KestovaTimeline::FindGroup(const QString& id) const {
  for (const GroupRef& group : groups_)
    if (group && group->ID.compare(id, Qt::CaseInsensitive) == 0) return group;
  return {};
}

KestovaTimeline::ItemRef KestovaTimeline::FindItem(const QString& id) const {
  for (const ItemRef& item : items_)
    if (item && item->ID.compare(id, Qt::CaseInsensitive) == 0) return item;
  return {};
}
