#pragma once
// KestovaCalendar: a calendar of month, week, day and list views on a web
// view, hosting FullCalendar 3 in its page. The owner hands it
// KestovaCalendarEvent records and a KestovaCalendarRestriction rule; the
// user works in the page, whose clicks, selections, drops and moves come
// back as the calendar's events. (The canvas scheduling calendar,
// KestovaVuvOzodorav, is the control to prefer for new work.)
//
// Every property setter stores its value and sends the page script that
// applies it; before the page is ready the scripts wait and run, in the
// order sent, right after the script that creates the calendar in the page.
// Getters never ask the page. At ready the header and the week-number
// options are sent again from the stored values, the week-number options
// once more 1000 ms after UIReady. The page's own messages become the
// calendar's events; any other name reaches ExecuteEvent.
//
// Cost: FullCalendar draws its view again at almost every option it is
// given. The scripts that waited for ready therefore reach the page as one
// batch, drawn once, before UIReady; the header and week numbers of
// ControlReady as another, and the later refresh as a third. Each script of
// a batch keeps its own error wrapper.
//
// Page contract: the calendar lives in the div #inner; style#theme holds the
// Bootstrap sheet, the element "calendartheme" the jQuery UI sheet or a link
// replacing it; window.tooltips and window.disabledDays_ steer the page's
// popovers and greyed days.
//
// The calendar is its own iterator over its events (one shared cursor):
//   for (const auto& event : *calendar) { ... }
// A loop left early resumes after the last event returned.

#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/calendar/KestovaCalendarEvent.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class KestovaCalendar : public KestovaWebUIControl, public KestovaUpdateInterface {
 public:
  using EventRef = fw::Ref<KestovaCalendarEvent>;

  // The views, each with its FullCalendar name (GetViewString).
  enum class Views : int64_t {
    Month = 0,       // "month"
    MonthList = 1,   // "listMonth"
    WeekAgenda = 2,  // "agendaWeek"
    WeekBasic = 3,   // "basicWeek"
    WeekList = 4,    // "listWeek"
    DayAgenda = 5,   // "agendaDay"
    DayBasic = 6,    // "basicDay"
    DayList = 7,     // "listDay"
    YearList = 8,    // "listYear"
  };
  enum class WeekNumberLocations : int64_t { Column = 0, WithinDays = 1 };
  enum class WeekNumberTypes : int64_t { Local = 0, ISO = 1 };

  KestovaCalendar();
  ~KestovaCalendar() override;

  // ---- Events (Closing, UIReady, Opening, DebugMessage and the focus events
  // come from the bases) ------------------------------------------------------------
  fw::Event<void(const fw::Ref<fw::DateTime>& date, Views view)> DayClick;
  fw::Event<void()> Deselected;
  fw::Event<void(const EventRef& event)> EventChanged;
  fw::Event<void(const EventRef& event)> EventClick;
  fw::Event<void(const EventRef& event)> EventDoubleClick;
  fw::Event<void(const EventRef& event)> EventDropped;
  fw::Event<void(const EventRef& event)> EventMouseOut;
  fw::Event<void(const EventRef& event)> EventMouseOver;
  fw::Event<void()> LanguagesLoaded;
  fw::Event<void(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end)> Selected;
  fw::Event<void()> ViewChanged;

  // ---- Options -------------------------------------------------------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color value);
  // True: the jQuery UI theme; False: Bootstrap 4, light or dark as the
  // desktop is. Sent on every assignment.
  bool CustomTheme() const { return customTheme_; }
  void CustomTheme(bool value);
  // False: the page takes no pointer input.
  bool Enabled() const { return enabled_; }
  void Enabled(bool value);
  // 0 Sunday to 6 Saturday; any other value leaves the first day to the
  // page's locale (and is still stored as given).
  int64_t FirstDayOfWeek() const { return firstDayOfWeek_; }
  void FirstDayOfWeek(int64_t value);
  // A FullCalendar locale code; "" shows English and stays stored as "".
  const QString& Language() const { return language_; }
  void Language(const QString& value);
  bool ShowAllDaySlot() const { return showAllDaySlot_; }
  void ShowAllDaySlot(bool value);
  // Popovers with the event's description while the pointer is over it.
  bool ShowEventTooltips() const { return showEventTooltips_; }
  void ShowEventTooltips(bool value);
  // Header: previous and next around the title; previous and next around
  // the today button; the title; the today button; previous and next year.
  // Each setter resends the whole header, also for an unchanged value.
  bool ShowNavButtons() const { return showNavButtons_; }
  void ShowNavButtons(bool value);
  bool ShowNavButtonsAtToday() const { return showNavButtonsAtToday_; }
  void ShowNavButtonsAtToday(bool value);
  bool ShowTitle() const { return showTitle_; }
  void ShowTitle(bool value);
  bool ShowTodayButton() const { return showTodayButton_; }
  void ShowTodayButton(bool value);
  bool ShowYearButtons() const { return showYearButtons_; }
  void ShowYearButtons(bool value);
  bool ShowWeekNumbers() const { return showWeekNumbers_; }
  void ShowWeekNumbers(bool value);
  // Pixels, written unchanged.
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t value);
  // FullCalendar's format of event times.
  const QString& TimeFormat() const { return timeFormat_; }
  void TimeFormat(const QString& value);
  // The time grid's bounds while a restriction rule applies (RestrictView).
  const fw::Ref<fw::DateTime>& TimeMaximum() const { return timeMaximum_; }
  void TimeMaximum(const fw::Ref<fw::DateTime>& value);
  const fw::Ref<fw::DateTime>& TimeMinimum() const { return timeMinimum_; }
  void TimeMinimum(const fw::Ref<fw::DateTime>& value);
  // Setting the stored view sends nothing.
  Views View() const { return calendarView_; }
  void View(Views value);
  // The visible range as the page last reported it; setting them moves nothing.
  const fw::Ref<fw::DateTime>& ViewEnd() const { return viewEnd_; }
  void ViewEnd(const fw::Ref<fw::DateTime>& value) { viewEnd_ = value; }
  const fw::Ref<fw::DateTime>& ViewStart() const { return viewStart_; }
  void ViewStart(const fw::Ref<fw::DateTime>& value) { viewStart_ = value; }
  WeekNumberLocations WeekNumberLocation() const { return weekNumberLocation_; }
  void WeekNumberLocation(WeekNumberLocations value);
  WeekNumberTypes WeekNumberType() const { return weekNumberType_; }
  void WeekNumberType(WeekNumberTypes value);

  // ---- Restrictions ---------------------------------------------------------------------
  // Each change sends the whole restriction state again.
  const fw::Ref<KestovaCalendarRestriction>& Restriction() const { return restriction_; }
  void Restriction(const fw::Ref<KestovaCalendarRestriction>& value);
  // Whether the rule reaches the page at all.
  bool RestrictView() const { return restrictView_; }
  void RestrictView(bool value);
  // With the rule on: events are placed, and spans selected, only within its hours.
  bool RestrictEventDisplay() const { return restrictEventDisplay_; }
  void RestrictEventDisplay(bool value);
  bool RestrictSelection() const { return restrictSelection_; }
  void RestrictSelection(bool value);
  // A disabled date is greyed, its clicks ignored and selections touching
  // it refused; a date disabled twice is listed twice. EnableDay removes
  // every entry of that date. Nil does nothing.
  virtual void DisableDay(const fw::Ref<fw::DateTime>& date);
  virtual void EnableDay(const fw::Ref<fw::DateTime>& date);
  // Weekdays (0 Sunday to 6 Saturday) hidden in every view; not range-checked.
  virtual void HideDaysOfWeek(const std::vector<int64_t>& days);
  template <typename... Days>
  void HideDaysOfWeek(Days... days) {
    HideDaysOfWeek(std::vector<int64_t>{int64_t(days)...});
  }

  // ---- Events in the page ----------------------------------------------------------------
  // Links the event to the calendar, lists it (the same event twice stands
  // twice) and puts it into the page; unlocked, the page then renders again.
  // A repeating event becomes one page source of its occurrences, computed
  // in the page; one with RepeatPeriod below 1 or a frequency outside
  // Yearly..Daily is shown as a one-off. Nil does nothing.
  virtual void AddEvent(const EventRef& event);
  // Sends the event's current values to the page; while LockUpdate is True
  // the event is noted and sent when the lock is cleared. Nil does nothing.
  virtual void UpdateEvent(const EventRef& event);
  // Takes the event out of the page (also when it is not listed) and its
  // first entry out of Events; once no entry holds it, the event no longer
  // reports to the calendar. NilObjectException for Nil.
  virtual void RemoveEvent(const EventRef& event);
  // RemoveEvent of the entry at index; an index outside Events does nothing.
  virtual void RemoveEventAt(int64_t index);
  // Empties the page of events and sources alike; Events and the links stay.
  virtual void RemoveAllEvents();
  virtual void RerenderEvents();
  // The entry at index, Nil outside Events.
  virtual EventRef EventAt(int64_t index) const;
  // True holds updates and per-event renders back; each False sends the
  // events changed meanwhile and renders again.
  bool LockUpdate() const { return lockUpdate_; }
  void LockUpdate(bool value);

  // Starts dragging the event in from outside: it gets a fresh identifier,
  // the page a one-pixel element carrying it, and a drag starts from the
  // calendar. A drop on a day ("externalDrop") adds it. Nil does nothing.
  virtual void BeginExternalDrag(const EventRef& event);

  // ---- Navigation, views and outside sources ------------------------------------------------
  virtual void AddViewButton(Views view);
  // An index outside viewButtons_ does nothing.
  virtual void RemoveViewButton(int64_t index);
  virtual void RemoveAllViewButtons();
  // Month for an index outside viewButtons_.
  virtual Views ViewButton(int64_t index) const;
  virtual int64_t LastViewButtonIndex() const { return int64_t(viewButtons_.size()) - 1; }
  // One period (or year) forward or back, or to today's period; the page
  // reports the new range through ViewChanged.
  virtual void MoveNext();
  virtual void MovePrev();
  virtual void MoveNextYear();
  virtual void MovePrevYear();
  virtual void MoveToToday();
  virtual void MoveToDate(const fw::Ref<fw::DateTime>& date);
  // Scrolls the time grid to the half-hour row of the time of day; Nil does nothing.
  virtual void ScrollTo(const fw::Ref<fw::DateTime>& date);
  virtual void ScrollTo(const EventRef& event);
  // A Nil end selects from the start alone.
  virtual void SelectDates(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end);
  virtual void DeselectAll();
  // A public Google calendar as an event source of the page. The key goes
  // into the page script only; the calendar keeps no copy. An empty
  // identifier does nothing; the same identifier may be added twice.
  virtual void AddExternalSource(const QString& id, const QString& key, fw::Color background, fw::Color border, fw::Color text);
  // Removes the first entry equal to id (any letter case) and its source in the page.
  virtual void RemoveExternalSource(const QString& id);
  virtual void RefetchEvents();

  // ---- iCalendar -----------------------------------------------------------------------------
  // The events as iCalendar text in the calendar's own form: date-times as
  // "2024-05-17T09:30:00" (local fields, no zone), lines never folded,
  // DTSTAMP the start, UID the start + "@" + uidSuffix, vendor lines
  // (X-ZQMV-) for colours and permissions. Text values are escaped as
  // RFC 5545 asks. Programs that insist on the standard's compact dates may
  // reject the text.
  virtual QString ICSExport(const QString& uidSuffix) const;
  // Adds every VEVENT of the text through AddEvent (nothing held is
  // replaced). Reads folded lines, escaped text, the own date form and the
  // standard ones ("20240105T093000", "...Z" as UTC, "20240517" or
  // VALUE=DATE as an all-day date, TZID through the zone database; a
  // timed event's VALUE=DATE end written with a time keeps it).
  // InvalidArgumentException for a date that does not exist; events closed
  // before it stay.
  virtual void ICSImport(const QString& text);

  // ---- Theme ----------------------------------------------------------------------------
  // Replaces the jQuery UI sheet by a link to the sheet at address; "" puts
  // the built-in sheet back. The address is not kept.
  virtual void LoadTheme(const QString& address);

  // ---- Iteration ------------------------------------------------------------------------
  // The events' iterator: it walks the calendar's one cursor.
  class EventIterator {
   public:
    explicit EventIterator(KestovaCalendar& calendar) : calendar_(calendar) {}
    // Moves the cursor on; past the last event it goes back to -1 and answers False.
    bool MoveNext();
    // The event at the cursor; Nil past the end. OutOfBoundsException before
    // the first MoveNext of a calendar with events.
    EventRef Value() const;

   private:
    KestovaCalendar& calendar_;
  };
  // The calendar's own iterator; it does not reset the cursor.
  EventIterator& Iterator() { return iterator_; }
  KestovaSelfIterator<EventIterator, EventRef> begin() {
    return KestovaSelfIterator<EventIterator, EventRef>(&iterator_);
  }
  KestovaSelfIterator<EventIterator, EventRef> end() { return {}; }
  // The index of the last event, -1 when there is none.
  virtual int64_t LastIndex() const { return int64_t(events_.size()) - 1; }

  // ---- Locale codes the page reported ---------------------------------------------------
  QStringList Languages;

  // ---- KestovaUpdateInterface --------------------------------------------------------
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override;

  // ---- Page text forms, for every script of the calendar ----------------------------------
  // "rgba(r,g,b,opacity)" with the opacity 1 - transparency / 255 to two decimals.
  static QString ColorToString(fw::Color color);
  // "YYYY-MM-DD", with time "YYYY-MM-DDTHH:MM:SS"; "" for Nil.
  static QString DateToString(const fw::Ref<fw::DateTime>& date, bool withTime);
  // "HH:MM"; fallback for Nil.
  static QString DateToTime24(const fw::Ref<fw::DateTime>& date, const QString& fallback);
  // FullCalendar's view name, "" for a value outside the enumeration; and back
  // (an unknown name gives Month).
  static QString GetViewString(Views view);
  static Views GetView(const QString& name);

 protected:
  // ---- Events: page forms and lookups --------------------------------------------------------
  // The event as a page object literal with the given id.
  QString EventToString(const EventRef& event, const QString& id) const;
  // The end as the page draws it, "YYYY-MM-DDTHH:MM:SS" ("" for Nil), and
  // that wall time counted as WallMilliseconds counts: the end's wall time,
  // but for an end in the later pass of a repeated hour after a start that
  // is not: the page's clock knows no hour twice, and that wall time would
  // name the first pass, so the end goes on by as much as the clocks went
  // back (02:00 to the 02:00 an hour later is drawn 02:00-03:00).
  static QString PageEndString(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end);
  static int64_t PageEndWall(const fw::Ref<fw::DateTime>& start, const fw::DateTime& end);
  // The script that (re)places a repeating event's occurrence source.
  QString PrepareEvent(const EventRef& event, const QString& id) const;
  // moment's unit for the frequency; "" outside Yearly..Daily.
  static QString IntToFreq(KestovaCalendarEvent::RepeatFrequencies frequency);
  // Whether the page computes occurrences for the event (else it is a one-off there).
  static bool isSeries(const KestovaCalendarEvent& event);
  // By identifier, any letter case; -1 / Nil when absent.
  int64_t FindEventIndex(const QString& id) const;
  EventRef FindEvent(const QString& id) const;
  EventRef GetEvent(const QString& id) const;
  // Sends the adds held under the lock first, so the page keeps the order sent.
  using KestovaWebUIControl::ExecuteJS;
  void ExecuteJS(const QString& script, bool force) override;
  // The page messages; others go on to ExecuteEvent.
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override;

  // ---- Header and restrictions, rebuilt whole on every change ----------------------------
  // The header option object, Nil when all three groups are empty.
  fw::Ref<fw::JSONItem> GetHeaderOptions() const;
  void UpdateHeader();
  // The restriction options object, and the script applying it and the disabled days.
  fw::Ref<fw::JSONItem> RestrictionOptions() const;
  void UpdateRestrictions();
  // Whether the span from start (its day always) to end, at most 45 days,
  // touches a disabled date.
  bool dateIsDisabled(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end) const;
  // Resends the three week-number options from their stored values.
  void updateWeekNumbers();
  // The key of their delayed resending a second after ready (fw::Timer::CallLater).
  static constexpr const char* kWeekNumberRefresh = "updateWeekNumbers";

  // ---- Hooks of the bases ---------------------------------------------------------------
  void onClosing() override;
  void onControlReady() override;
  void onFileDropped(const QString& address) override;
  void onResized() override;
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override;
  void onUIReady() override;
  void onAppearanceChanged() override;

  // ---- State ------------------------------------------------------------------------------
  std::vector<EventRef> events_;                     // in the order added
  EventRef externalDragEvent_;                       // being dragged in from outside
  QStringList externalSources_;                      // ids of outside event sources
  std::vector<Views> viewButtons_;                   // the header's view buttons, in order
  std::vector<int64_t> hiddenDays_;                  // weekdays hidden
  std::vector<fw::Ref<fw::DateTime>> disabledDays_;  // may hold a date twice
  int64_t iterationIndex_ = -1;                      // the iteration cursor
  std::vector<EventRef> lockedUpdates_;             // changed while LockUpdate was True
  // Adds under the lock, sent as one script: page objects of one-offs (put
  // in with one renderEvents call per run of them) or occurrence scripts.
  std::vector<std::pair<bool, QString>> heldAdds_;
  // Events link to the calendar through this token, so one that outlives
  // the calendar reports to nobody.
  std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);

 private:
  // The Bootstrap sheet for the desktop's appearance now.
  static const QString& themeSheet();

  // The held add scripts as one script, each in its own wrapper.
  void flushHeldAdds();
  // ---- One drawing for many scripts ----
  // Until ready, and while a batch of the calendar's own is open, scripts
  // gather in batch_; flushBatch sends them as one script in which each
  // keeps its wrapper and the page draws the calendar once (page/batch.js).
  bool batchOpen() const { return !isReady() || batchDepth_ > 0; }
  void flushBatch();
  // Runs f with its scripts gathered into one batch.
  template <typename F>
  void inOneBatch(F&& f);
  // A script past the update lock's held adds: into the batch or to the page.
  void send(const QString& script);
  // The script that sets the event's values on its page objects.
  QString updateScript(const EventRef& event) const;
  // Page message handlers.
  void eventMoved(const fw::Ref<fw::JSONItem>& content, bool resized);
  // A move or resize message, read once into the times its form holds;
  // one whose form holds a time that cannot be read names no move.
  struct MoveMessage;
  // The event's new times from a move or resize message that names one:
  // whether the page must be sent the event again, none when the message
  // is not taken (nothing changed then).
  static std::optional<bool> moveEvent(KestovaCalendarEvent& event, const MoveMessage& message, bool resized);
  static std::optional<bool> moveSeries(KestovaCalendarEvent& event, const MoveMessage& message, bool resized);
  static std::optional<bool> moveOneOff(KestovaCalendarEvent& event, const MoveMessage& message, bool resized);
  void externalDrop(const fw::Ref<fw::JSONItem>& content);
  void viewChanged(const fw::Ref<fw::JSONItem>& content);

  QStringList batch_;
  int batchDepth_ = 0;
  bool lockUpdate_ = false;
  fw::Color backgroundColor_ = fw::Color::RGB(255, 255, 255);
  bool customTheme_ = false;
  bool enabled_ = true;
  int64_t firstDayOfWeek_ = 0;
  QString language_ = QStringLiteral("en");
  bool restrictEventDisplay_ = true;
  fw::Ref<KestovaCalendarRestriction> restriction_;
  bool restrictSelection_ = true;
  bool restrictView_ = false;
  bool showAllDaySlot_ = true;
  bool showEventTooltips_ = true;
  bool showNavButtons_ = true;
  bool showNavButtonsAtToday_ = false;
  bool showTitle_ = true;
  bool showTodayButton_ = true;
  bool showWeekNumbers_ = false;
  bool showYearButtons_ = true;
  int64_t textSize_ = 12;
  QString timeFormat_ = QStringLiteral("h(:mm)");
  fw::Ref<fw::DateTime> timeMaximum_;
  fw::Ref<fw::DateTime> timeMinimum_;
  Views calendarView_ = Views::Month;
  fw::Ref<fw::DateTime> viewEnd_;
  fw::Ref<fw::DateTime> viewStart_;
  WeekNumberLocations weekNumberLocation_ = WeekNumberLocations::Column;
  WeekNumberTypes weekNumberType_ = WeekNumberTypes::Local;
  EventIterator iterator_{*this};
};
