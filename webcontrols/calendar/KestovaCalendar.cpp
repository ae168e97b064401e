// KestovaCalendar
//
//   1. Construction, page and ready sequence
//   2. Header and theme
//   3. Options
//   4. Restrictions
//   5. Iteration and records
//   6. Page text forms

#include "webcontrols/calendar/KestovaCalendar.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "webcontrols/calendar/KestovaCalendarPage.h"

#include <array>
#include <utility>

namespace {

// A JavaScript literal, for joining into script text without quotes.
QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Two digits, zero-padded.
QString two(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, page and ready sequence
// ---------------------------------------------------------------------------

KestovaCalendar::KestovaCalendar() = default;

// The delayed refresh holds this object in its lambda, so it is cancelled here as well, for a
// calendar destroyed without onClosing having run.
KestovaCalendar::~KestovaCalendar() {
  fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kWeekNumberRefresh);
}

// The mode is read once, as the head is built; a later change reaches the page through
// onAppearanceChanged.
QString KestovaCalendar::onSetupHeader() {
  return kestova::calendar::PageHead(KestovaColors::SystemAware::IsDarkMode(false));
}

QString KestovaCalendar::onSetupHTML() { return kestova::calendar::PageBody(); }

QString KestovaCalendar::onSetupJavascriptFramework() { return kestova::calendar::PageFramework(); }

// Raises the depth around f, then sends what has gathered in batch_ unless batchOpen() still says
// to wait. The depth is a count and not a flag, so calls may nest: one inside another takes it
// through 1, 2, 1, 0.
template <typename F>
void KestovaCalendar::inOneBatch(F&& f) {
  // Lowers the count on every way out of f, an exception included, so that a throw cannot leave a
  // batch open. The flush is then passed over and the gathered scripts stay in batch_ for the next
  // one.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  };
  {
    Depth open(batchDepth_);
    f();
  }
  // Asked after the inner block has ended, since the guard would otherwise still count this call.
  if (!batchOpen()) flushBatch();
}

void KestovaCalendar::flushBatch() {
  if (batch_.isEmpty()) return;
  // The member is emptied before anything is sent, so a script added during the sending starts a
  // new list and is neither lost nor sent twice.
  const QStringList scripts = std::exchange(batch_, {});
  // A single script needs no begin and end around it. The qualified name calls the base class's
  // ExecuteJS, past any override in this class.
  if (scripts.size() == 1) return KestovaWebUIControl::ExecuteJS(scripts.first(), false);
  // Each script in its own wrapper inside, so that one that fails stops no
  // other; the drawing at the end runs whatever happened before it.
  QString text = QStringLiteral("if (window.kestovaCalendarBatch) kestovaCalendarBatch.begin();\ntry {\n");
  for (const QString& script : scripts) text += WrapScript(script) + QLatin1Char('\n');
  // The page object is tested here as at the start, so the scripts also run in a page that does
  // not define it.
  text += QStringLiteral("} finally {\n  if (window.kestovaCalendarBatch) kestovaCalendarBatch.end();\n}");
  KestovaWebUIControl::ExecuteJS(text, false);
}

void KestovaCalendar::onUIReady() {
  // What waited for ready, where the base runs its own buffer: right after
  // the script that created the calendar.
  flushBatch();
  // The week-number options once more, a second after the interface is
  // ready (cancelled when the calendar closes).
  fw::Timer::CallLater(1000, static_cast<const QObject*>(this), kWeekNumberRefresh,
                       [this] { inOneBatch([this] { updateWeekNumbers(); }); });
  // The base handler comes last, after the waiting scripts have been handed over.
  KestovaWebUIControl::onUIReady();
}

// Sends the header and the three week-number options, four scripts, as one batch.
void KestovaCalendar::onControlReady() {
  inOneBatch([this] {
    UpdateHeader();
    updateWeekNumbers();
  });
  KestovaWebUIControl::onControlReady();
}

void KestovaCalendar::onClosing() {
  // Cancelled before the base closes, so that the refresh cannot fire into a page that is going
  // away.
  fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kWeekNumberRefresh);
  KestovaWebUIControl::onClosing();
}

// Setting the same height again makes FullCalendar measure its parent anew. A resize before the
// control is ready is dropped, not kept for later.
void KestovaCalendar::onResized() {
  if (isReady()) ExecuteJS(QStringLiteral("$('#inner').fullCalendar('option', 'height', 'parent');"), false);
}

// A dropped file has no meaning for the calendar; the owner is not told.
void KestovaCalendar::onFileDropped(const QString&) {}

// ---------------------------------------------------------------------------
// 2. Header and theme
// ---------------------------------------------------------------------------

fw::Ref<fw::JSONItem> KestovaCalendar::GetHeaderOptions() const {
  // In FullCalendar's header text a comma joins buttons into one group and a blank starts the
  // next: "prevYear,nextYear prev,today,next" is a pair and a group of three.
  // showNavButtonsAtToday_ counts only while the today button is shown.
  QString left;
  if (showYearButtons_ && showTodayButton_)
    left = showNavButtonsAtToday_ ? QStringLiteral("prevYear,nextYear prev,today,next")
                                  : QStringLiteral("prevYear,nextYear today");
  else if (showYearButtons_)
    left = QStringLiteral("prevYear,nextYear");
  else if (showTodayButton_)
    left = showNavButtonsAtToday_ ? QStringLiteral("prev,today,next") : QStringLiteral("today");

  QString center;
  // The arrows beside the title come with the title alone; with showTitle_ false, showNavButtons_
  // changes nothing.
  if (showTitle_) center = showNavButtons_ ? QStringLiteral("prev title next") : QStringLiteral("title");

  // The buttons follow the order of viewButtons_, as one group: views 0 and 2 give
  // "month,agendaWeek".
  QStringList views;
  for (const Views view : viewButtons_) views << GetViewString(view);
  const QString right = views.join(QLatin1Char(','));

  // Nil stands for no header at all; UpdateHeader turns it into false, which makes FullCalendar
  // draw none.
  if (left.isEmpty() && center.isEmpty() && right.isEmpty()) return nullptr;
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("left"), left);
  options->Value(QStringLiteral("center"), center);
  options->Value(QStringLiteral("right"), right);
  return options;
}

// Sends the whole header, built from the stored fields, so a setter must store its value before it
// calls this. The script's function scope keeps its options variable off the page's globals.
void KestovaCalendar::UpdateHeader() {
  const fw::Ref<fw::JSONItem> options = GetHeaderOptions();
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("  var options = ") + (options ? options->ToString() : QStringLiteral("false")) +
          QStringLiteral(";"),
      QStringLiteral("  $('#inner').fullCalendar('option', 'header', options);"),
      QStringLiteral("})();"),
  });
}

// Asks for the mode at each call and keeps no answer, so a caller gets the sheet that fits the
// appearance at that moment.
const QString& KestovaCalendar::themeSheet() {
  return KestovaColors::SystemAware::IsDarkMode(false) ? kestova::calendar::DarkSheet()
                                                       : kestova::calendar::LightSheet();
}

// Switches between jQuery UI theming and the built-in look. The style element with id theme holds
// the built-in sheet, and a custom theme empties it so that its rules do not mix with those of the
// jQuery UI sheet, which LoadTheme keeps in an element of its own.
void KestovaCalendar::CustomTheme(bool value) {
  customTheme_ = value;
  QStringList lines{
      QStringLiteral("$('#inner').fullCalendar('option', 'theme',") + boolText(value) + QStringLiteral(");"),
      QStringLiteral("var theme = $('style#theme');"),
  };
  if (value) {
    lines << QStringLiteral("$('#inner').fullCalendar('option', 'themeSystem', 'jquery-ui');")
          << QStringLiteral("theme.html('');");
  } else {
    // The sheet is joined into a quoted JavaScript text, so it must be escaped: a quote or line
    // break in it would end the text early.
    lines << QStringLiteral("$('#inner').fullCalendar('option', 'themeSystem', 'bootstrap4');")
          << QStringLiteral("theme.html('") + EscapeString(themeSheet()) + QStringLiteral("');");
  }
  ExecuteJS(lines);
  // Sent after the theme lines, so that the header is set under the new theme system.
  UpdateHeader();
}

void KestovaCalendar::onAppearanceChanged() {
  // Under a custom theme the style element has to stay empty, so the page is left alone; filling
  // it here would bring the built-in sheet back.
  if (!customTheme_)
    ExecuteJS(QStringLiteral("var theme = $('style#theme')") + QStringLiteral(".html('") + EscapeString(themeSheet()) +
                  QStringLiteral("');"),
              false);
  KestovaWebUIControl::onAppearanceChanged();
}

// Replaces the element with id calendartheme: by a link to the address, or, when the address is
// empty, by a style element holding the jQuery UI sheet. The new element takes the same id, so the
// next call finds it. The script lines are joined without breaks, so each must end its own
// statement and none may hold a // comment.
void KestovaCalendar::LoadTheme(const QString& address) {
  // The values travel as JSON, which escapes quotes and line breaks in the address or the sheet.
  auto options = fw::New<fw::JSONItem>();
  const bool link = !address.isEmpty();
  options->Value(QStringLiteral("type"), link ? QStringLiteral("link") : QStringLiteral("style"));
  options->Value(QStringLiteral("href"), link ? address : QString());
  options->Value(QStringLiteral("content"), link ? QString() : kestova::calendar::JQueryUISheet());
  // Straight to the page, unwrapped and unbuffered: before the page exists
  // there is no element to replace.
  ExecuteJavaScript(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("  let options = ") + options->ToString() + QStringLiteral(";"),
      QStringLiteral("      node = document.getElementById('calendartheme');"),
      QStringLiteral("  node.remove();"),
      QStringLiteral("  node = document.createElement(options.type);"),
      QStringLiteral("  node.id = 'calendartheme';"),
      QStringLiteral("  if (options.type == 'link') {"),
      QStringLiteral("    node.rel = 'stylesheet';"),
      QStringLiteral("    node.type = 'text/css';"),
      QStringLiteral("    node.href = options.href;"),
      QStringLiteral("  } else {"),
      QStringLiteral("    node.textContent = options.content;"),
      QStringLiteral("  }"),
      QStringLiteral("  document.head.appendChild(node);"),
      QStringLiteral("})();"),
  }
                        .join(QString()));
}

// ---------------------------------------------------------------------------
// 3. Options
// ---------------------------------------------------------------------------

void KestovaCalendar::BackgroundColor(fw::Color value) {
  backgroundColor_ = value;
  ExecuteJS({QStringLiteral("$('body').css('background-color', '"), ColorToString(value), QStringLiteral("');")});
}

// Works through CSS: with pointer-events at none, mouse and touch do not reach the page's
// elements, while scripts sent from here still run.
void KestovaCalendar::Enabled(bool value) {
  enabled_ = value;
  ExecuteJS({QStringLiteral("$('body').css('pointer-events', '"),
             value ? QStringLiteral("auto") : QStringLiteral("none"), QStringLiteral("');")});
}

// The field keeps the value as given, even when the page gets null: 1 sends 1 (Monday), 7 sends
// null and firstDayOfWeek_ stays 7.
void KestovaCalendar::FirstDayOfWeek(int64_t value) {
  firstDayOfWeek_ = value;
  // A number: FullCalendar hands the option to moment as the week's first
  // day, where a text is joined, not added, in the week-number sums. Out of
  // range, the option is cleared (null; undefined would make the call a
  // query) and the locale's first day applies.
  const QString day = value >= 0 && value <= 6 ? QString::number(value) : QStringLiteral("null");
  ExecuteJS({QStringLiteral("$('#inner').fullCalendar('option', 'firstDay', "), day, QStringLiteral(");")});
}

void KestovaCalendar::Language(const QString& value) {
  // An empty language shows the page in English, while language_ below keeps the empty text.
  const QString code = value.isEmpty() ? QStringLiteral("en") : value;
  ExecuteJS(
      {QStringLiteral("$('#inner').fullCalendar('option', 'locale', '"), EscapeString(code), QStringLiteral("');")});
  language_ = value;
}

void KestovaCalendar::ShowAllDaySlot(bool value) {
  showAllDaySlot_ = value;
  ExecuteJS(
      {QStringLiteral("$('#inner').fullCalendar('option', 'allDaySlot',"), boolText(value), QStringLiteral(");")});
}

void KestovaCalendar::ShowEventTooltips(bool value) {
  showEventTooltips_ = value;
  // A variable of the page and not a FullCalendar option, so setting it does not by itself draw
  // anything again.
  ExecuteJS({QStringLiteral("window.tooltips = "), boolText(value), QStringLiteral(";")});
}

void KestovaCalendar::ShowNavButtons(bool value) {
  showNavButtons_ = value;
  UpdateHeader();
}

void KestovaCalendar::ShowNavButtonsAtToday(bool value) {
  showNavButtonsAtToday_ = value;
  UpdateHeader();
}

void KestovaCalendar::ShowTitle(bool value) {
  showTitle_ = value;
  UpdateHeader();
}

void KestovaCalendar::ShowTodayButton(bool value) {
  showTodayButton_ = value;
  UpdateHeader();
}

void KestovaCalendar::ShowYearButtons(bool value) {
  showYearButtons_ = value;
  UpdateHeader();
}

void KestovaCalendar::ShowWeekNumbers(bool value) {
  showWeekNumbers_ = value;
  ExecuteJS(
      {QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbers', "), boolText(value), QStringLiteral(");")});
}

void KestovaCalendar::TextSize(int64_t value) {
  textSize_ = value;
  ExecuteJS({QStringLiteral("$('body').css('font-size', '"), QString::number(value), QStringLiteral("px');")});
}

// The format goes in as a JSON member and not as quoted text, so quotes in it cannot break the
// script.
void KestovaCalendar::TimeFormat(const QString& value) {
  timeFormat_ = value;
  auto options = fw::New<fw::JSONItem>();
  options->Value(QStringLiteral("timeFormat"), value);
  ExecuteJS({QStringLiteral("var options = ") + options->ToString() + QStringLiteral(";"),
             QStringLiteral("console.log(options.timeFormat);"),
             QStringLiteral("$('#inner').fullCalendar('option', 'timeFormat', options.timeFormat);")});
}

// The page gets this time only while a restriction is set and restrictView_ is true (see
// RestrictionOptions); otherwise it is just kept. The same holds for TimeMinimum.
void KestovaCalendar::TimeMaximum(const fw::Ref<fw::DateTime>& value) {
  timeMaximum_ = value;
  UpdateRestrictions();
}

void KestovaCalendar::TimeMinimum(const fw::Ref<fw::DateTime>& value) {
  timeMinimum_ = value;
  UpdateRestrictions();
}

void KestovaCalendar::View(Views value) {
  // Unlike the other setters, this one sends nothing for an equal value, so calendarView_ has to
  // match what the page shows.
  if (value == calendarView_) return;
  calendarView_ = value;
  ExecuteJS({QStringLiteral("$('#inner').fullCalendar('changeView','"), GetViewString(value), QStringLiteral("');")});
}

void KestovaCalendar::WeekNumberLocation(WeekNumberLocations value) {
  weekNumberLocation_ = value;
  ExecuteJS({QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbersWithinDays', "),
             boolText(value == WeekNumberLocations::WithinDays), QStringLiteral(");")});
}

void KestovaCalendar::WeekNumberType(WeekNumberTypes value) {
  weekNumberType_ = value;
  ExecuteJS({QStringLiteral("$('#inner').fullCalendar('option', 'weekNumberCalculation', '"),
             value == WeekNumberTypes::ISO ? QStringLiteral("ISO") : QStringLiteral("local"), QStringLiteral("');")});
}

// Sends the three options again by giving each setter its own stored value. Those setters must
// therefore send even an unchanged value; an early return in them would turn this refresh into
// nothing.
void KestovaCalendar::updateWeekNumbers() {
  ShowWeekNumbers(showWeekNumbers_);
  WeekNumberLocation(weekNumberLocation_);
  WeekNumberType(weekNumberType_);
}

// ---------------------------------------------------------------------------
// 4. Restrictions
// ---------------------------------------------------------------------------

void KestovaCalendar::Restriction(const fw::Ref<KestovaCalendarRestriction>& value) {
  // The rule's fields are read each time the options are built, not here; Nil takes the rule away.
  restriction_ = value;
  UpdateRestrictions();
}

void KestovaCalendar::RestrictView(bool value) {
  restrictView_ = value;
  UpdateRestrictions();
}

void KestovaCalendar::RestrictEventDisplay(bool value) {
  restrictEventDisplay_ = value;
  UpdateRestrictions();
}

void KestovaCalendar::RestrictSelection(bool value) {
  restrictSelection_ = value;
  UpdateRestrictions();
}

void KestovaCalendar::DisableDay(const fw::Ref<fw::DateTime>& date) {
  if (!date) return;
  // A day disabled twice stands on the list twice, which does no harm: EnableDay erases every
  // entry of that day.
  disabledDays_.push_back(date);
  UpdateRestrictions();
}

void KestovaCalendar::EnableDay(const fw::Ref<fw::DateTime>& date) {
  if (!date) return;
  // Days are compared by their date text, so the time of day does not count: a day disabled at
  // 09:00 is enabled again by the same day at 17:30.
  const QString day = DateToString(date, false);
  std::erase_if(disabledDays_, [&](const fw::Ref<fw::DateTime>& d) { return DateToString(d, false) == day; });
  UpdateRestrictions();
}

void KestovaCalendar::HideDaysOfWeek(const std::vector<int64_t>& days) {
  hiddenDays_ = days;
  UpdateRestrictions();
}

// Builds one of three sets: the hidden days alone when there is no rule; with a rule that does not
// restrict the view, also the full day from 00:00 to 23:59; with restrictView_, also the stored
// time limits, the rule's business hours and the constraints asked for.
fw::Ref<fw::JSONItem> KestovaCalendar::RestrictionOptions() const {
  auto options = fw::New<fw::JSONItem>();
  auto hidden = fw::New<fw::JSONItem>();
  // Loading "[]" makes the item an array even if no day follows. The option is sent when empty
  // too, so that emptying the list brings the hidden days back.
  hidden->Load(QStringLiteral("[]"));
  for (const int64_t day : hiddenDays_) hidden->Add(fw::Variant(day));
  options->Value(QStringLiteral("hiddenDays"), fw::Variant(hidden));
  if (!restriction_) return options;

  if (!restrictView_) {
    options->Value(QStringLiteral("minTime"), QStringLiteral("00:00"));
    options->Value(QStringLiteral("maxTime"), QStringLiteral("23:59"));
    return options;
  }
  // Used as an option name and as a value: a constraint with this text points FullCalendar to the
  // hours set under the option of the same name, added at the end.
  const QString businessHours = QStringLiteral("businessHours");
  if (restrictEventDisplay_) options->Value(QStringLiteral("eventConstraint"), businessHours);
  if (restrictSelection_) options->Value(QStringLiteral("selectConstraint"), businessHours);
  options->Value(QStringLiteral("minTime"), DateToTime24(timeMinimum_, QStringLiteral("00:00")));
  options->Value(QStringLiteral("maxTime"), DateToTime24(timeMaximum_, QStringLiteral("23:59")));

  const KestovaCalendarRestriction& rule = *restriction_;
  // Sunday must come first: the position in the array is the day number FullCalendar expects, 0
  // for Sunday to 6 for Saturday. A rule with Monday and Friday gives [1,5].
  const std::array<bool, 7> days = {rule.Sunday,   rule.Monday, rule.Tuesday, rule.Wednesday,
                                    rule.Thursday, rule.Friday, rule.Saturday};
  auto dow = fw::New<fw::JSONItem>();
  dow->Load(QStringLiteral("[]"));
  for (int day = 0; day < 7; ++day)
    if (days[size_t(day)]) dow->Add(fw::Variant(int64_t(day)));
  auto hours = fw::New<fw::JSONItem>();
  hours->Value(QStringLiteral("dow"), fw::Variant(dow));
  hours->Value(QStringLiteral("start"), DateToTime24(rule.TimeStart, QStringLiteral("00:00")));
  hours->Value(QStringLiteral("end"), DateToTime24(rule.TimeEnd, QStringLiteral("00:00")));
  options->Value(businessHours, fw::Variant(hours));
  return options;
}

void KestovaCalendar::UpdateRestrictions() {
  // The disabled days first: setting the options renders the view again,
  // which greys the days on the list. Each call sends the whole list (so
  // many calls send quadratic bytes).
  QStringList lines{QStringLiteral("window.disabledDays = [];")};
  for (const fw::Ref<fw::DateTime>& day : disabledDays_)
    lines << QStringLiteral("disabledDays.push('") + DateToString(day, false) + QStringLiteral("');");
  // Given one object in place of a name and a value, FullCalendar sets all the options in it with
  // one call.
  lines << QStringLiteral("var restriction = ") + RestrictionOptions()->ToString() + QStringLiteral(";")
        << QStringLiteral("$('#inner').fullCalendar('option', restriction);");
  ExecuteJS(lines);
}

// Tells whether a day from start up to, but not including, end is on the list. From midnight of
// the 5th to midnight of the 8th it looks at the 5th, 6th and 7th. Without an end, or with one not
// after start, it looks at start's day alone. A Nil start throws.
bool KestovaCalendar::dateIsDisabled(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end) const {
  if (!start) throw fw::NilObjectException(QStringLiteral("dateIsDisabled: no start"));
  QStringList disabled;
  // The texts are made once, ahead of the loop, and compare whole days whatever time the entries
  // carry.
  for (const fw::Ref<fw::DateTime>& day : disabledDays_) disabled << DateToString(day, false);
  // Day 0 is always examined; at most 45 days in all.
  for (int k = 0; k <= 44; ++k) {
    fw::Ref<fw::DateTime> day = start;
    if (k > 0) {
      if (!end) break;
      // A day past the last moment held lies past any end.
      try {
        // Counted from start each time and not from the day before, so an hour moved by a clock
        // change on one day cannot carry over to the next.
        day = start->AddInterval(fw::DateInterval(0, 0, k));
      } catch (const fw::InvalidArgumentException&) {
        break;
      }
      if (!(*day < *end)) break;
    }
    if (disabled.contains(DateToString(day, false))) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// 5. Iteration and records
// ---------------------------------------------------------------------------

bool KestovaCalendar::EventIterator::MoveNext() {
  // The position is kept in the calendar and not in the iterator, so iterators of one calendar
  // share it and a loop must end before the next begins. With LastIndex() at 1 it goes 0, 1, then
  // 2, which is past the end: it returns to -1, ready for a new loop.
  if (++calendar_.iterationIndex_ > calendar_.LastIndex()) {
    calendar_.iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaCalendar::EventRef KestovaCalendar::EventIterator::Value() const {
  const int64_t index = calendar_.iterationIndex_;
  // -1 means that no loop is under way, before the first MoveNext or after the last one.
  if (index < 0) throw fw::OutOfBoundsException(QStringLiteral("Value before MoveNext"));
  return fw::ElementOrNil(calendar_.events_, index);
}

// ---------------------------------------------------------------------------
// 6. Page text forms
// ---------------------------------------------------------------------------

QString KestovaCalendar::ColorToString(fw::Color color) {
  // The framework's alpha counts transparency and CSS counts opacity, so the value is turned
  // round: alpha 0 gives 1.00, 51 gives 0.80 and 255 gives 0.00. The number is written with a
  // decimal point in every locale, as CSS needs.
  const double opacity = 1.0 - color.Alpha() / 255.0;
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(color.Red())
      .arg(color.Green())
      .arg(color.Blue())
      .arg(opacity, 0, 'f', 2);
}

namespace {

// The one place that sets the page's date form: 5 March 2024, 09:07:00, becomes
// "2024-03-05T09:07:00", or "2024-03-05" without the time. It carries no zone, so the page takes
// it as wall time.
QString fieldsText(int year, int month, int day, int hour, int minute, int second, bool withTime) {
  QString text = QStringLiteral("%1-%2-%3").arg(year, 4, 10, QLatin1Char('0')).arg(two(month), two(day));
  if (withTime)
    text += QStringLiteral("T") + two(hour) + QStringLiteral(":") + two(minute) + QStringLiteral(":") + two(second);
  return text;
}

// How far the moment lies past the first pass of its wall time: more than
// 0 in the later pass of an hour the clocks repeat. A moment whose wall
// time no DateTime takes (within hours of the last held) lies in none.
int64_t pastFirstPass(const fw::DateTime& moment) {
  try {
    const int64_t ms = moment.MillisecondsFrom1970();
    // When clocks go back from 02:00 to 01:00, the second 01:30 lies 3,600,000 ms after the first
    // moment that reads 01:30, and that is the result. The first 01:30, and any time that comes
    // once, gives 0.
    return ms - fw::DateTime::FirstMomentReading(fw::DateTime::WallMilliseconds(ms));
  } catch (const fw::InvalidArgumentException&) {
    return 0;
  }
}

}  // namespace

// Without the time this is also the key by which disabled days are compared, so it must stay the
// same for every moment of a day. Nil gives an empty text.
QString KestovaCalendar::DateToString(const fw::Ref<fw::DateTime>& date, bool withTime) {
  if (!date) return {};
  return fieldsText(date->Year(), date->Month(), date->Day(), date->Hour(), date->Minute(), date->Second(), withTime);
}

// The end as wall time in milliseconds, moved later where the plain wall time would make the event
// too short. With clocks going back from 02:00 to 01:00, an event from the first 01:45 to the
// second 01:15 lasts 30 minutes, yet its wall end lies before its start; one hour is added and the
// page draws it to 02:15.
int64_t KestovaCalendar::PageEndWall(const fw::Ref<fw::DateTime>& start, const fw::DateTime& end) {
  const int64_t wall = fw::DateTime::WallMilliseconds(end.MillisecondsFrom1970());
  // Without a start, or with an end not after it, there is no length to keep, so the plain wall
  // time stands.
  if (!start || end <= *start) return wall;
  const int64_t past = pastFirstPass(end);
  // Moved only when the start lies outside a second pass: with both ends in it, their wall times
  // already differ by the true length. A sum that overflows falls back to the plain wall time.
  if (past > 0 && pastFirstPass(*start) == 0)
    if (const std::optional<int64_t> drawn = fw::Checked(wall, fw::CheckedOp::Add, past)) return *drawn;
  return wall;
}

QString KestovaCalendar::PageEndString(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end) {
  if (!end) return {};
  // The number already is wall time, so it is read as UTC; with the local zone Qt would shift it a
  // second time.
  const QDateTime wall = QDateTime::fromMSecsSinceEpoch(PageEndWall(start, *end), Qt::UTC);
  const QDate d = wall.date();
  const QTime t = wall.time();
  return fieldsText(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), true);
}

// Hours and minutes only, the seconds cut off: 09:07:59 gives "09:07". Nil gives the caller's
// fallback.
QString KestovaCalendar::DateToTime24(const fw::Ref<fw::DateTime>& date, const QString& fallback) {
  if (!date) return fallback;
  return two(date->Hour()) + QStringLiteral(":") + two(date->Minute());
}

namespace {
// FullCalendar's view names, placed by the numeric value of Views: GetViewString uses that value
// as the index and GetView turns the index back into a view. A change to the order of one must be
// made in the other.
const std::array<const char*, 9> kViewNames = {"month",     "listMonth", "agendaWeek", "basicWeek", "listWeek",
                                               "agendaDay", "basicDay",  "listDay",    "listYear"};
}

QString KestovaCalendar::GetViewString(Views view) {
  const auto index = int64_t(view);
  // A number cast to Views from outside the list gives an empty text instead of a read past the
  // array.
  if (index < 0 || index >= int64_t(kViewNames.size())) return {};
  return QString::fromLatin1(kViewNames[size_t(index)]);
}

// The reverse lookup ignores case, so "AGENDAWEEK" finds index 2. An unknown or empty name gives
// Month, which the caller cannot tell from a real "month".
KestovaCalendar::Views KestovaCalendar::GetView(const QString& name) {
  for (size_t i = 0; i < kViewNames.size(); ++i)
    if (name.compare(QLatin1String(kViewNames[i]), Qt::CaseInsensitive) == 0) return Views(i);
  return Views::Month;
}
