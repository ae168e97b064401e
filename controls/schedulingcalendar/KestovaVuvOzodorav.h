#pragma once
// KestovaVuvOzodorav: the scheduling calendar. It holds events
// (KestovaVuvOzodoravEvent: plain ones, recurring series and occurrence
// overrides) and date restrictions (KestovaVuvOzodoravRestriction) and shows
// them in nine views under a header with a period title, previous and next
// buttons, a Today button and a row of view buttons.
//
// The calendar keeps the very objects it is given (events, restrictions,
// date-times, colour groups); it copies none. It follows each event's and
// restriction's Changed as an extra subscriber (one subscription per
// calendar, however often the item stands in its list), so an item held by
// two calendars repaints both, and the owner's own Changed handler stays the
// owner's. A change of an event marks the events shown stale; a change of a
// restriction only repaints.
//
// Selection: either events (one primary, SelectedEvent, and more while
// MultipleEventSelectionEnabled) or a date range, never both. A generated
// occurrence is made anew whenever the shown events are rebuilt; the
// selection follows it to the new copy of the same series slot, and to the
// override that later replaces that slot.
//
// Events are raised to the owner's handler only; an event without a handler
// takes its default (nothing happens, False is the answer).
//
// Timers: the time-marker timer repaints every 30 s while the marker shows
// in an agenda view; the scroll-bar hiding (1200 ms) and scroll animation
// (16 ms) timers stay off until scrolling starts them. The calendar owns the
// three and stops them when it closes.
//
// Sections of the source: life, properties, theme colours and timers
// (KestovaVuvOzodorav.cpp); the event store, selection and per-day values
// (KestovaVuvOzodoravStore.cpp); removals, series editing and schedule
// commits (KestovaVuvOzodoravSeries.cpp); the JSON document
// (KestovaVuvOzodoravJSON.cpp); the iCalendar text
// (KestovaVuvOzodoravICS.cpp); the layout and the month view
// (KestovaVuvOzodoravRender.cpp, KestovaVuvOzodoravPaint.cpp); the agenda,
// basic and list views, their overlays and printing
// (KestovaVuvOzodoravViews.cpp).

#include "controls/schedulingcalendar/KestovaVuvOzodoravDayIndex.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/LocalZone.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/values/DateTime.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fw {
class ColorGroup;
class DesktopMenuItem;
class Graphics;
class JSONItem;
class Timer;
}  // namespace fw

namespace KestovaVuvOzodoravSchedule {
class DayFace;
}  // namespace KestovaVuvOzodoravSchedule

class KestovaVuvOzodorav : public KestovaSuite::BaseCanvas {
 public:
  using EventRef = fw::Ref<KestovaVuvOzodoravEvent>;
  using RestrictionRef = fw::Ref<KestovaVuvOzodoravRestriction>;
  using DateRef = fw::Ref<fw::DateTime>;
  using ColorRef = fw::Ref<fw::ColorGroup>;
  using MenuItem = fw::DesktopMenuItem;

  // The views. Any other value is stored as given and shows no view.
  enum class CalendarViews : int64_t {
    Month = 0,       // month grid of week rows
    MonthList = 1,   // the month's events by day
    WeekAgenda = 2,  // a column per day with hourly slots and an all-day row
    WeekBasic = 3,   // seven day cells without slots
    WeekList = 4,    // the week's events by day
    DayAgenda = 5,   // one day with hourly slots
    DayBasic = 6,    // one day cell without slots
    DayList = 7,     // the day's events
    YearList = 8,    // the year's events by day
  };
  // How the background events of one day share the day's area; any other
  // value is drawn as Overlay.
  enum class BackgroundEventCollisionBehaviors : int64_t {
    Overlay = 0,   // each fills the area, drawn over the ones before
    Stack = 1,     // thin bands one after another
    LastOnly = 2,  // only the day's last one
  };

  // Month view of now, the first weekday of fw::Locale::Current, the view
  // buttons Month, Week (agenda) and Day (agenda), all timers off.
  KestovaVuvOzodorav();
  ~KestovaVuvOzodorav() override;

  // ---- Events raised to the owner ------------------------------------------------------
  fw::Event<void(const DateRef& date)> DateClicked;
  fw::Event<void(const DateRef& dateTime)> DateDoubleClicked;
  fw::Event<void(const DateRef& start, const DateRef& end)> DateRangeSelected;
  fw::Event<void(MenuItem& base, const DateRef& dateTime)> DateTimeConstructContextualMenu;
  fw::Event<void(MenuItem& item, const DateRef& dateTime)> DateTimeContextualMenuItemSelected;
  fw::Event<void(MenuItem& base, const EventRef& event)> EventConstructContextualMenu;
  fw::Event<void(MenuItem& item, const EventRef& event)> EventContextualMenuItemSelected;
  fw::Event<void(const EventRef& event)> EventDoubleClicked;
  // True cancels the move; setting applyToSeries moves the whole series.
  fw::Event<bool(const EventRef& event, const DateRef& start, const DateRef& end, bool& applyToSeries)> EventMoved;
  // As EventMoved, for a new end.
  fw::Event<bool(const EventRef& event, const DateRef& start, const DateRef& end, bool& applyToSeries)>
      EventResized;
  fw::Event<void(const EventRef& event)> EventSelected;
  fw::Event<void()> SelectionChanged;
  // Whether the owner handles the event of that name (the name as above,
  // letter case ignored); False for a name the calendar has no event of.
  bool IsEventImplemented(const QString& name) const;

  // ---- Events and restrictions ---------------------------------------------------------
  // Appends the event (Nil ignored; no check for one already held), marks
  // the shown events stale and repaints.
  virtual void AddEvent(const EventRef& event);
  // Appends each non-Nil event; marks stale and repaints once, and only when
  // one was appended.
  virtual void AddEvents(const std::vector<EventRef>& events);
  // Appends the restriction (Nil ignored) and repaints.
  virtual void AddRestriction(const RestrictionRef& restriction);
  // Nil out of range.
  virtual EventRef EventAt(int64_t index) const;
  virtual RestrictionRef RestrictionAt(int64_t index) const;
  // -1 when empty.
  virtual int64_t LastEventIndex() const { return int64_t(events_.size()) - 1; }
  virtual int64_t LastRestrictionIndex() const { return int64_t(restrictions_.size()) - 1; }

  // Removals. Each takes the calendar's subscription off what leaves, drops
  // it from the selection (SelectionChanged once, only when the selection
  // changed), from a drag, a resize and the keyboard focus, closes the more
  // popover and repaints. What names nothing held changes nothing.
  //
  // Every event; repaints even when there was none.
  virtual void RemoveAllEvents();
  // wholeSeries with an event of a series (the series, an override or a
  // generated occurrence) removes the series and all its overrides. Else a
  // generated occurrence is excluded from its series, and a held event
  // (an override too) is removed alone.
  virtual void RemoveEvent(const EventRef& event, bool wholeSeries);
  // The held event at index, or its whole series; nothing out of range.
  virtual void RemoveEventAt(int64_t index, bool wholeSeries);
  // Every restriction; repaints even when there was none.
  virtual void RemoveAllRestrictions();
  // The first entry of that very restriction.
  virtual void RemoveRestriction(const RestrictionRef& restriction);

  // ---- Series and schedules --------------------------------------------------------------
  // A new override of the occurrence of event's series (event itself, or
  // the series of an occurrence) that starts at occurrenceStart, added to
  // the calendar. Nil, adding nothing, for a Nil argument or a series that
  // does not recur. No check that the series has such an occurrence or an
  // override of it already.
  virtual EventRef CreateOccurrenceOverride(const EventRef& event, const DateRef& occurrenceStart);

  // ---- Exchange ----------------------------------------------------------------------------
  // The events and restrictions as a JSON document: {"version": 1,
  // "events": [...], "restrictions": [...]}, an empty list written {}.
  // Generated occurrences are left out; an override names its series by its
  // place in "events" ("seriesIndex", -1 when the series is not written).
  virtual fw::Ref<fw::JSONItem> ToJSON() const;
  // Replaces the events, and with includeRestrictions the restrictions, by
  // the document's. The whole document is read before anything changes: a
  // document of the wrong shape (a list that is not a list, an entry that
  // is not an object, a value of the wrong kind) raises the JSON layer's
  // error and leaves the calendar as it was. Unreadable dates and bad
  // colour groups are skipped. The events keep the document's order, and
  // an override has the colours its entry gives, not its series'. Nil
  // changes nothing.
  virtual void FromJSON(const fw::Ref<fw::JSONItem>& json, bool includeRestrictions);
  // The events as an iCalendar text (VERSION 2.0), lines ended by CR LF and
  // folded at 75 characters; times are floating local times. No DTSTAMP is
  // written. An override is a VEVENT of its own with its series' UID and a
  // RECURRENCE-ID.
  virtual QString ToICS() const;
  // Replaces every event by the VEVENTs of an iCalendar text: times (DATE,
  // DATE-TIME, UTC and TZID values), SUMMARY, DESCRIPTION, RRULE (FREQ,
  // INTERVAL, COUNT, UNTIL, BYDAY; WKST is not read, the calendar counts
  // weeks from a series' start), EXDATE and overrides by UID and
  // RECURRENCE-ID, wherever they stand. A text that is blank or holds no
  // "BEGIN:VCALENDAR" changes nothing; any other replaces the events, even
  // by none. What cannot be read is skipped.
  virtual void FromICS(const QString& text);

  // ---- Printing and export ------------------------------------------------------------
  // Prints the view through the print dialog: landscape for Month,
  // WeekAgenda and WeekBasic; a list view over as many pages as its rows
  // need, the day's heading repeated on each; any other view on one page.
  // A cancelled dialog prints nothing. Calls ToGraphics for each page.
  // IOException when the printer or the file printed to does not take the
  // job (the old file is then as it was).
  virtual void Print(CalendarViews view);
  // Draws the view into g at g's size, from its top, in the print palette,
  // under a band with the period title: no selection, range, popover,
  // focus mark or time marker. The view, scroll offsets, selection, hit
  // rectangles, print mode and palette are as before afterwards, also when
  // drawing raises.
  virtual void ToGraphics(fw::Graphics& g, CalendarViews view);

  // ---- Selection -----------------------------------------------------------------------
  // Nil clears the event selection; a background event changes nothing.
  // Otherwise clears the date range and selects the event: added to the
  // selection with add True while MultipleEventSelectionEnabled, else alone.
  // It becomes the primary; SelectionChanged is raised unless it was the
  // primary already and the set is unchanged. Repaints.
  virtual void SelectEvent(const EventRef& event, bool add);
  // DeselectEvent, ClearSelectedEvents and ClearSelectedDateRange may be
  // overridden: the calendar's own clearing (a press that begins a range,
  // a removal, a key) goes through the override.
  //
  // Removes the event's last entry (identity); the last one left becomes
  // primary when it was. An event not selected changes nothing.
  virtual void DeselectEvent(const EventRef& event);
  // With anything selected: empties the selection, raises SelectionChanged
  // and repaints; else nothing.
  virtual void ClearSelectedEvents();
  // Whether that very object is selected; False for Nil.
  virtual bool IsEventSelected(const EventRef& event) const;
  // Selection order; Nil out of range.
  virtual EventRef SelectedEventAt(int64_t index) const;
  virtual int64_t LastSelectedEventIndex() const { return int64_t(selectedEvents_.size()) - 1; }
  // A Nil end clears the date range. Otherwise clears the event selection
  // and stores the range, start first; equal ends give a range of 15
  // minutes. Raises DateRangeSelected with the ends stored; repaints.
  virtual void SelectDateRange(const DateRef& start, const DateRef& end);
  // With a range set: clears it and repaints; raises nothing.
  virtual void ClearSelectedDateRange();
  // The event under a point of the last paint: a row of the open more
  // popover, else nothing under the popover, else the topmost segment;
  // background events are never hit. Nil where there is none.
  virtual EventRef EventAtPoint(const fw::Point& point);

  // ---- Period navigation ---------------------------------------------------------------
  // One period of the view forward or back (a month, week, day or year),
  // held within the display bounds; nothing for a view outside 0-8.
  virtual void NavigateNext();
  virtual void NavigatePrevious();
  // Shows the date's period and scrolls to it: in the agenda views its time
  // a third of the way down the grid, in Month the display month's first
  // week at the top. Stops a wheel animation. Nil does nothing.
  virtual void ScrollTo(const DateRef& date);
  // The same for the event's start; Nil does nothing.
  virtual void ScrollTo(const EventRef& event);

  // ---- View buttons --------------------------------------------------------------------
  // The view of the header button at the index; Month out of range.
  virtual CalendarViews ViewButtonAt(int64_t index) const;
  virtual int64_t LastViewButtonIndex() const { return int64_t(headerViewButtons_.size()) - 1; }
  // Appends a button; a view may have several. Repaints.
  virtual void AddViewButton(CalendarViews view);
  // Inserts a button before index, held to 0 .. the count. Repaints.
  virtual void AddViewButtonAt(int64_t index, CalendarViews view);
  // The first button of the view; -1 when none.
  virtual int64_t IndexOfViewButton(CalendarViews view) const;
  // Every button; repaints.
  virtual void RemoveAllViewButtons();
  // The first button of the view, if any.
  virtual void RemoveViewButton(CalendarViews view);
  // The button at index, if any; repaints.
  virtual void RemoveViewButtonAt(int64_t index);

  // ---- Per-day values ------------------------------------------------------------------
  // Keyed by the date's local day; the time of day never matters. A Nil date
  // reads the empty value and is ignored by the setters. Every setter call
  // repaints.
  // The colour 0 means none: the getters answer it for a day without one,
  // and the setters remove the day's entry for it; any other colour, opaque
  // black with a tint or a transparent one, is stored.
  // The painters and the layout read a day's title and colours through the
  // getters, so an override decides what is drawn. Each getter and its
  // setter share a name: a subclass that overrides one of the pair brings
  // the other back into view with a using-declaration.
  virtual fw::Color DayTitleBackgroundColor(const DateRef& date) const;
  virtual void DayTitleBackgroundColor(const DateRef& date, fw::Color color);
  virtual fw::Color DayTitleTextColor(const DateRef& date) const;
  virtual void DayTitleTextColor(const DateRef& date, fw::Color color);
  // Stored as given; a title of white space only removes the day's title.
  virtual QString MonthDayTitle(const DateRef& date) const;
  virtual void MonthDayTitle(const DateRef& date, const QString& title);

  // ---- View and dates ------------------------------------------------------------------
  // An unchanged view changes nothing; any other value is stored. A list
  // view moves DisplayDate to the selected range's start, else the selected
  // event's start, else now.
  CalendarViews ViewMode() const { return viewMode_; }
  void ViewMode(CalendarViews value);
  // Held within the display bounds: a date beyond one stores that bound's
  // own object. Nil is ignored: the calendar always shows a period.
  DateRef DisplayDate() const { return displayDate_; }
  void DisplayDate(const DateRef& value);
  // Nil: no bound. A bound set beyond the other moves the other onto it.
  DateRef DisplayDateMinimum() const { return displayDateMinimum_; }
  void DisplayDateMinimum(const DateRef& value);
  DateRef DisplayDateMaximum() const { return displayDateMaximum_; }
  void DisplayDateMaximum(const DateRef& value);
  // 1 (Sunday) to 7 (Saturday); 0 takes the locale's, others are held to 1..7.
  int64_t FirstDayOfWeek() const { return firstDayOfWeek_; }
  void FirstDayOfWeek(int64_t value);
  // The primary selected event; setting selects it alone (SelectEvent).
  EventRef SelectedEvent() const { return selectedEvent_; }
  void SelectedEvent(const EventRef& value);
  DateRef SelectedRangeStart() const { return selectedRangeStart_; }
  DateRef SelectedRangeEnd() const { return selectedRangeEnd_; }

  // ---- Sizes, in points ------------------------------------------------------------------
  // Stored as given; an unchanged value does nothing.
  double HeaderHeight() const { return headerHeight_; }
  void HeaderHeight(double value);
  // At least 64.
  double MonthDayHeight() const { return monthDayHeight_; }
  void MonthDayHeight(double value);
  // The height of an agenda hour; at least 24.
  double TimeSlotHeight() const { return timeSlotHeight_; }
  void TimeSlotHeight(double value);

  // ---- Switches ----------------------------------------------------------------------------
  // Every setter below acts on every call: it stores and repaints, but for
  // HasBorder, which only stores (the border shows at the next paint).
  bool DayOfYearVisible() const { return dayOfYearVisible_; }
  void DayOfYearVisible(bool value);
  bool HasBorder() const { return hasBorder_; }
  void HasBorder(bool value);
  bool NavigationButtonsVisible() const { return navigationButtonsVisible_; }
  void NavigationButtonsVisible(bool value);
  // The current-time line of the agenda views; its timer runs only while it
  // shows.
  bool TimeMarkerVisible() const { return timeMarkerVisible_; }
  void TimeMarkerVisible(bool value);
  bool TodayButtonVisible() const { return todayButtonVisible_; }
  void TodayButtonVisible(bool value);
  bool WeekNumberVisible() const { return weekNumberVisible_; }
  void WeekNumberVisible(bool value);
  BackgroundEventCollisionBehaviors BackgroundEventCollisionBehavior() const {
    return backgroundEventCollisionBehavior_;
  }
  void BackgroundEventCollisionBehavior(BackgroundEventCollisionBehaviors value);
  // The theme colours' high-contrast form, from the next paint on.
  bool HighContrastEnabled() const { return highContrastEnabled_; }
  void HighContrastEnabled(bool value);
  // Turned off with several events selected, only SelectedEvent stays.
  bool MultipleEventSelectionEnabled() const { return multipleEventSelectionEnabled_; }
  void MultipleEventSelectionEnabled(bool value);

  // ---- Texts -------------------------------------------------------------------------------
  // Stored as given. Setting a caption repaints on every call; a tooltip
  // only stores (tooltips are read when the pointer rests on the element).
  QString NextButtonCaption() const { return nextButtonCaption_; }
  void NextButtonCaption(const QString& value);
  QString NextButtonTooltip() const { return nextButtonTooltip_; }
  void NextButtonTooltip(const QString& value);
  QString PopoverCloseButtonTooltip() const { return popoverCloseButtonTooltip_; }
  void PopoverCloseButtonTooltip(const QString& value);
  QString PreviousButtonCaption() const { return previousButtonCaption_; }
  void PreviousButtonCaption(const QString& value);
  QString PreviousButtonTooltip() const { return previousButtonTooltip_; }
  void PreviousButtonTooltip(const QString& value);
  QString TodayButtonCaption() const { return todayButtonCaption_; }
  void TodayButtonCaption(const QString& value);
  QString TodayButtonTooltip() const { return todayButtonTooltip_; }
  void TodayButtonTooltip(const QString& value);
  QString WeekNumberHeaderCaption() const { return weekNumberHeaderCaption_; }
  void WeekNumberHeaderCaption(const QString& value);
  // The caption and tooltip of each view's header button.
  QString ViewButtonDayAgendaCaption() const { return viewButtonDayAgendaCaption_; }
  void ViewButtonDayAgendaCaption(const QString& value);
  QString ViewButtonDayAgendaTooltip() const { return viewButtonDayAgendaTooltip_; }
  void ViewButtonDayAgendaTooltip(const QString& value);
  QString ViewButtonDayBasicCaption() const { return viewButtonDayBasicCaption_; }
  void ViewButtonDayBasicCaption(const QString& value);
  QString ViewButtonDayBasicTooltip() const { return viewButtonDayBasicTooltip_; }
  void ViewButtonDayBasicTooltip(const QString& value);
  QString ViewButtonDayListCaption() const { return viewButtonDayListCaption_; }
  void ViewButtonDayListCaption(const QString& value);
  QString ViewButtonDayListTooltip() const { return viewButtonDayListTooltip_; }
  void ViewButtonDayListTooltip(const QString& value);
  QString ViewButtonMonthCaption() const { return viewButtonMonthCaption_; }
  void ViewButtonMonthCaption(const QString& value);
  QString ViewButtonMonthTooltip() const { return viewButtonMonthTooltip_; }
  void ViewButtonMonthTooltip(const QString& value);
  QString ViewButtonMonthListCaption() const { return viewButtonMonthListCaption_; }
  void ViewButtonMonthListCaption(const QString& value);
  QString ViewButtonMonthListTooltip() const { return viewButtonMonthListTooltip_; }
  void ViewButtonMonthListTooltip(const QString& value);
  QString ViewButtonWeekAgendaCaption() const { return viewButtonWeekAgendaCaption_; }
  void ViewButtonWeekAgendaCaption(const QString& value);
  QString ViewButtonWeekAgendaTooltip() const { return viewButtonWeekAgendaTooltip_; }
  void ViewButtonWeekAgendaTooltip(const QString& value);
  QString ViewButtonWeekBasicCaption() const { return viewButtonWeekBasicCaption_; }
  void ViewButtonWeekBasicCaption(const QString& value);
  QString ViewButtonWeekBasicTooltip() const { return viewButtonWeekBasicTooltip_; }
  void ViewButtonWeekBasicTooltip(const QString& value);
  QString ViewButtonWeekListCaption() const { return viewButtonWeekListCaption_; }
  void ViewButtonWeekListCaption(const QString& value);
  QString ViewButtonWeekListTooltip() const { return viewButtonWeekListTooltip_; }
  void ViewButtonWeekListTooltip(const QString& value);
  QString ViewButtonYearListCaption() const { return viewButtonYearListCaption_; }
  void ViewButtonYearListCaption(const QString& value);
  QString ViewButtonYearListTooltip() const { return viewButtonYearListTooltip_; }
  void ViewButtonYearListTooltip(const QString& value);

  // ---- Colours -----------------------------------------------------------------------------
  // Nil: the theme's colour. The group given is kept, shared with the
  // caller. Every setter repaints on every call, but BorderColor's, which
  // only stores.
  ColorRef BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(const ColorRef& value);
  ColorRef BorderColor() const { return borderColor_; }
  void BorderColor(const ColorRef& value);
  ColorRef DayOfYearTextColor() const { return dayOfYearTextColor_; }
  void DayOfYearTextColor(const ColorRef& value);
  ColorRef EventBackgroundColor() const { return eventBackgroundColor_; }
  void EventBackgroundColor(const ColorRef& value);
  ColorRef EventBorderColor() const { return eventBorderColor_; }
  void EventBorderColor(const ColorRef& value);
  ColorRef EventTextColor() const { return eventTextColor_; }
  void EventTextColor(const ColorRef& value);
  ColorRef HeaderBackgroundColor() const { return headerBackgroundColor_; }
  void HeaderBackgroundColor(const ColorRef& value);
  ColorRef HeaderTextColor() const { return headerTextColor_; }
  void HeaderTextColor(const ColorRef& value);
  ColorRef HeaderViewButtonBackgroundColor() const { return headerViewButtonBackgroundColor_; }
  void HeaderViewButtonBackgroundColor(const ColorRef& value);
  ColorRef HeaderViewButtonTextColor() const { return headerViewButtonTextColor_; }
  void HeaderViewButtonTextColor(const ColorRef& value);
  ColorRef NextButtonBackgroundColor() const { return nextButtonBackgroundColor_; }
  void NextButtonBackgroundColor(const ColorRef& value);
  ColorRef NextButtonTextColor() const { return nextButtonTextColor_; }
  void NextButtonTextColor(const ColorRef& value);
  ColorRef PreviousButtonBackgroundColor() const { return previousButtonBackgroundColor_; }
  void PreviousButtonBackgroundColor(const ColorRef& value);
  ColorRef PreviousButtonTextColor() const { return previousButtonTextColor_; }
  void PreviousButtonTextColor(const ColorRef& value);
  ColorRef SelectedDateRangeColor() const { return selectedDateRangeColor_; }
  void SelectedDateRangeColor(const ColorRef& value);
  ColorRef SelectedEventBackgroundColor() const { return selectedEventBackgroundColor_; }
  void SelectedEventBackgroundColor(const ColorRef& value);
  ColorRef SelectedEventBorderColor() const { return selectedEventBorderColor_; }
  void SelectedEventBorderColor(const ColorRef& value);
  ColorRef SelectedEventTextColor() const { return selectedEventTextColor_; }
  void SelectedEventTextColor(const ColorRef& value);
  ColorRef SelectedHeaderViewButtonBackgroundColor() const { return selectedHeaderViewButtonBackgroundColor_; }
  void SelectedHeaderViewButtonBackgroundColor(const ColorRef& value);
  ColorRef SelectedHeaderViewButtonTextColor() const { return selectedHeaderViewButtonTextColor_; }
  void SelectedHeaderViewButtonTextColor(const ColorRef& value);
  ColorRef SlotBorderColor() const { return slotBorderColor_; }
  void SlotBorderColor(const ColorRef& value);
  // A red pair (light 220, 38, 38; dark 248, 113, 113) until set.
  ColorRef TimeMarkerColor() const { return timeMarkerColor_; }
  void TimeMarkerColor(const ColorRef& value);
  ColorRef TodayButtonBackgroundColor() const { return todayButtonBackgroundColor_; }
  void TodayButtonBackgroundColor(const ColorRef& value);
  ColorRef TodayButtonTextColor() const { return todayButtonTextColor_; }
  void TodayButtonTextColor(const ColorRef& value);
  ColorRef WeekNumberTextColor() const { return weekNumberTextColor_; }
  void WeekNumberTextColor(const ColorRef& value);

  // ---- Theme colours -------------------------------------------------------------------------
  // What the painters fall back on where no colour property is set.
  struct ThemeColors {
    fw::Color background;         // month grid and basic views
    fw::Color contentBackground;  // agenda and list views
    fw::Color header;             // header band and headings
    fw::Color text;
    fw::Color mutedText;          // secondary text
    fw::Color border;             // lines and the control's border
    fw::Color monthBorder;        // lines of the month grid
    fw::Color eventFill;          // event fill and date-range highlight
    fw::Color eventBorder;
    fw::Color button;             // header buttons
    fw::Color selectedButton;     // the current view's button
    bool operator==(const ThemeColors&) const = default;
  };
  // The set for an appearance: light or dark, each in a high-contrast form
  // (opaque black and white, the event fill kept).
  static ThemeColors ThemeColorsFor(bool dark, bool highContrast);
  // The fixed light set a printed or exported view is drawn in.
  static ThemeColors PrintThemeColors();

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  void onClosing() override;
  void onActivated() override;
  void onDeactivated() override;
  void onScaleFactorChanged(double factor) override;
  // The calendar keeps these to itself: focus moves the keyboard focus
  // onto the display date the first time; the pointer's entry and exit
  // save and restore the control's own tooltip; key releases do nothing.
  void onFocusReceived() override;
  void onFocusLost() override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onKeyUp(const QString& key) override;
  // Keyboard input (KestovaVuvOzodoravKeyboard.cpp): arrows move the focus
  // over slots and events, Shift extends, Page Up and Down change the
  // period, Return double-clicks the focus, Escape clears (and takes back
  // a gesture held with the button down). Any other key
  // (keypad Enter included) is passed on.
  bool onKeyDown(const QString& key) override;
  // A menu from the keyboard: at the keyboard's event or slot.
  std::optional<fw::Point> keyboardMenuPoint() override;
  // Vertical steps scroll the view with an easing animation; horizontal
  // ones step the period (KestovaVuvOzodoravScrolling.cpp).
  bool onMouseWheel(double x, double y, int dx, int dy) override;
  void sizeChanged(QSize oldSize) override;
  // Pointer input (KestovaVuvOzodoravPointer.cpp). A press claims what lies
  // under it in this order: header buttons, the more popover, more links,
  // disabled dates (swallowed), events (a resize armed in their resize
  // zone), dates (a range selection begun). A contextual click answers
  // False and leaves the press point as it was.
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (the calendar disabled, hidden or
  // covered while it was held): nothing moves or resizes, the range being
  // drawn is not selected, and no event is raised.
  void onPressLost() override;
  void onMouseMove(double x, double y) override;
  // The view scrolled under a held gesture (a resize, a move, a range): its
  // drag step is taken again where the pointer rests.
  void onPointerRestsHeld(double x, double y) override { onMouseDrag(x, y); }
  void onDoublePressed(double x, double y) override;
  bool onConstructContextualMenu(fw::DesktopMenuItem& base, double x, double y) override;
  bool onContextualMenuItemSelected(fw::DesktopMenuItem& item) override;

 private:
  friend struct KestovaVuvOzodoravTestAccess;

  // One subscription to an item's Changed, however often the item stands in
  // this calendar's list.
  struct Subscription {
    uint64_t token = 0;
    int64_t count = 0;
  };
  using Subscriptions = std::unordered_map<const void*, Subscription>;

  // ---- Life ----
  void repaint();
  bool isBasicView() const;
  bool isListView() const;
  bool isAgendaView() const;

  // ---- Properties ----
  template <typename T, typename V>
  void storeAndRepaint(T& field, V&& value) {
    field = std::forward<V>(value);
    repaint();
  }
  DateRef displayDateWithinBounds(const DateRef& date) const;
  double monthInitialScrollOffset() const;
  // What a change of the shown period resets: the scroll offset of the
  // current view's family (the agenda's survives), then a repaint.
  void periodReset();
  DateRef listInitialScrollDate() const;
  std::pair<const QString*, const QString*> viewButtonTexts(CalendarViews view) const;
  QString headerViewButtonCaption(CalendarViews view) const;
  QString headerViewButtonTooltip(CalendarViews view) const;

  // ---- Theme colours and timers ----
  // The palette for the current appearance, computed again only when the
  // appearance or HighContrastEnabled changed since.
  const ThemeColors& themeColors() const;
  void updateTimeMarkerTimer();
  void stopTimers();
  void timeMarkerTimerAction();
  void stopVerticalScrollAnimation();

  // ---- Removals, series editing and schedule commits ----
  // The series an event belongs to: its SeriesEvent, else the event when it
  // recurs, else Nil.
  static EventRef recurrenceSeriesFor(const EventRef& event);
  // Removes the series and its overrides, and every reference the calendar
  // holds to any member of it.
  void removeRecurrenceSeries(const EventRef& series);
  // Takes a held override out without a repaint (its caller's change of the
  // series repaints).
  void removeOccurrenceOverride(const EventRef& event);
  // Moves the chosen weekdays of a weekly series by the weekday difference
  // of the two starts; all seven are read before any is cleared, and all
  // are written though a Changed handler throws (the first exception goes
  // on once they are).
  void shiftWeeklyRecurrenceDays(const EventRef& series, const DateRef& oldStart, const DateRef& newStart);
  // Applies a finished move or resize: to the whole series (applyToSeries),
  // else to the event, or to the override of a generated occurrence (found
  // or made). Answers the event that now carries the schedule; Nil when
  // nothing changed. The items' writes are made whole even where a handler
  // of their changes closes the calendar.
  EventRef commitEventSchedule(const EventRef& event, const DateRef& newStart, const DateRef& newEnd,
                               bool applyToSeries);
  // A generated occurrence of the series, stored nowhere; Nil for a Nil
  // argument.
  static EventRef createRenderedOccurrence(const EventRef& series, const DateRef& occurrenceStart);
  // Drops the event from the selection, a drag, a resize and the keyboard
  // focus.
  void forgetEvent(const EventRef& event);
  void closeMorePopover();
  void clearHoveredTooltip();
  // The tooltip of a restricted day: its description, or "Restricted
  // date", and "Unavailable" on a line of its own when it is disabled.
  static QString restrictionTooltipText(const KestovaVuvOzodoravRestriction& restriction);
  // The previous, next and Today buttons are offered unless both display
  // bounds are set.
  bool viewNavigationAllowed() const { return !(displayDateMinimum_ && displayDateMaximum_); }

  // ---- Exchange ----
  static fw::Ref<fw::JSONItem> colorGroupToJSON(const ColorRef& group);
  static ColorRef colorGroupFromJSON(const fw::Ref<fw::JSONItem>& item);

  // ---- Store and selection ----
  // Following an item's Changed: attach for each entry added to a list,
  // detach for each entry taken out; the subscription goes with the last.
  template <typename Item>
  void attach(Subscriptions& subscriptions, Item& item, void (KestovaVuvOzodorav::*onChange)());
  template <typename Item>
  static void detach(Subscriptions& subscriptions, Item& item);
  void attachEvent(const EventRef& event);
  void detachEvent(const EventRef& event);
  void attachRestriction(const RestrictionRef& restriction);
  void detachRestriction(const RestrictionRef& restriction);
  void eventChanged();
  void restrictionChanged();
  void invalidateRenderedEvents();
  // The events and generated occurrences between the bounds.
  std::vector<EventRef> eventsForRange(const DateRef& rangeStart, const DateRef& rangeEnd) const;
  static bool eventsRepresentSameSelection(const EventRef& first, const EventRef& second);
  // Puts the rendered copy of each selected slot in place of the old one.
  void reconcileSelectedEvents();
  static double dayKey(const fw::DateTime& date);
  static void storeDayColor(std::map<double, fw::Color>& colors, const DateRef& date, fw::Color color);
  static fw::Color dayColor(const std::map<double, fw::Color>& colors, const DateRef& date);

  // ---- Render range, day index and date helpers (KestovaVuvOzodoravRender.cpp) ----
  DateRef startOfWeek(const DateRef& date) const;
  QDate weekStartDay(const QDate& day) const;
  // The first and last calendar day the view shows.
  std::pair<QDate, QDate> viewDays() const;
  // The days with a column in the agenda and basic views.
  std::vector<QDate> columnDays() const;
  // The first instant of the view's first day, and of the day after its
  // last (the end, not part of the range).
  DateRef renderRangeStart() const;
  DateRef renderRangeEnd() const;
  DateRef listRangeStart() const;
  DateRef listRangeEnd() const;
  double renderHeight() const;
  double renderWidth() const;
  bool isEventOnDate(const EventRef& event, const DateRef& date) const;
  int64_t renderedMonthRowCount() const;
  void prepareRenderedEvents();
  void buildRenderedDateIndex() const;
  // What the day index keeps of each rendered event, as bits.
  enum RenderedEventKinds : uint8_t { kBackgroundEvent = 1, kAllDayBandEvent = 2 };
  // The places in renderedEvents_ of the events on the date's day, in their
  // order, and what kind each place's event is; while an event is resized
  // its proposed end counts.
  std::vector<uint32_t> renderedEventPlacesOnDate(const DateRef& date) const;
  uint8_t renderedEventKind(uint32_t place) const;
  bool isAgendaAllDayEvent(const EventRef& event) const;
  static int64_t dayOfYearForDate(const DateRef& date);
  static int64_t daysInMonth(const DateRef& date);
  static DateRef midnightOf(const fw::DateTime& date);
  bool hasDisplayDateRangeBounds() const { return displayDateMinimum_ && displayDateMaximum_; }
  // Month geometry.
  static constexpr int64_t monthLeadingRowCount() { return 6; }
  QDate monthFirstCellDay(const DateRef& date) const;
  DateRef monthFirstCellDate(const DateRef& date) const;
  double effectiveMonthDayHeight() const;
  double maxMonthScrollOffset() const;
  // The ISO week shown for a row: that of its second day, so a row starting
  // on Sunday shows its Monday's week and one starting on Saturday its
  // Sunday's.
  static int64_t monthRowWeekNumber(const DateRef& rowStart);
  static int64_t monthRowWeekNumber(const QDate& rowStart) { return rowStart.addDays(1).weekNumber(); }
  // The width a day title may take left of the day number, 8 points clear
  // of it and 6 in from the cell's left edge; 0 when none is left.
  static double monthDayTitleRoom(double cellLeft, double cellWidth, double numberWidth);
  // Period moves. One period of a view, n times; none for a value that
  // names no view.
  static std::optional<fw::DateInterval> periodStep(CalendarViews view, int n);
  bool supportsHorizontalDateScrolling() const;
  void shiftHorizontalDate(int64_t steps);
  bool shiftMonthAnchor(int64_t months);
  void recenterMonthAnchor();
  QString getPeriodTitle() const;
  void applyPrintThemeColors();
  // Selection and popover.
  // The selection's clearing raises: its caller asks whether the calendar
  // closed meanwhile.
  void beginDateRangeSelection(double x, double y);
  // The day's events, background ones too when the keyboard reveals an
  // event (a link lists only those a click can pick).
  void openMorePopover(const DateRef& date, double x, double y, bool withBackground = false);
  DateRef getMoreDateAtPoint(double x, double y);
  EventRef popoverEventAtPoint(double x, double y);
  DateRef getDateAtPoint(double x, double y);
  // The day of the agenda column under x; Nil off the columns.
  DateRef agendaColumnDateAt(double x) const;
  // The start of a range selection at a point: the day under it, Nil on no
  // day or a disabled one.
  DateRef selectionDateTimeAtPoint(double x, double y);
  void updateDateRangeSelection(double x, double y);
  std::vector<fw::Rect> eventSegmentBoundsFor(const EventRef& event);
  const fw::Rect* primaryEventBounds(const EventRef& event);

  // ---- Pointer input (KestovaVuvOzodoravPointer.cpp) ----
  // The parts under the pointer, read from the layout. The header's buttons
  // answer only while the calendar is enabled.
  enum class Part {
    None,            // a header gap, or no day under the point
    TodayButton,
    PreviousButton,
    NextButton,
    ViewButton,      // Hit::index: its place among the header's buttons
    PopoverClose,    // the open popover's close square
    PopoverRow,      // Hit::event: the row's event
    Popover,         // the rest of the open popover
    MoreLink,        // Hit::more: the day whose hidden events it lists
    Event,           // Hit::event
    Date,            // Hit::date
  };
  // Below the header and off the popover a hit carries everything under the
  // point, as a more link may lie over an event bar and an event over a
  // disabled day: a press and a hover give them different weight.
  struct Hit {
    Part part = Part::None;
    size_t index = 0;
    EventRef event;  // the event under the point (PopoverRow, Event, MoreLink)
    DateRef date;    // the day under the point (MoreLink, Event, Date)
    DateRef more;    // MoreLink
  };
  // The part under a point: the header's buttons (Today, the arrows, the
  // view buttons, whose columns never overlap), the open popover (its close
  // square, its rows, the rest), then more links, events and days.
  Hit partAt(double x, double y);
  bool eventIsInResizeZone(const EventRef& event, double x, double y);
  // The day a dragged event is dropped on: a date cell, or in the agenda
  // views a column of the all-day band.
  DateRef eventDragDateAtPoint(double x, double y);
  void prepareEventDrag(const EventRef& event, const DateRef& grabDate);
  // Agenda views: the moment a dragged block's top stands for at height y
  // of the day's column; laterBlock for a block of a day after the event's
  // first.
  DateRef agendaBlockTopAtPoint(const DateRef& day, double y, bool laterBlock) const;
  // Asks raised (the move's or the resize's event), then commits the new
  // times and selects the result.
  void commitGesture(const EventRef& event, const DateRef& newStart, const DateRef& newEnd,
                     fw::Event<bool(const EventRef&, const DateRef&, const DateRef&, bool&)>& raised);
  void updateMouseCursor(double x, double y);
  // Every gesture's fields back to rest, as after a release.
  void restGesture();
  // Takes back the gesture of the press held (Escape while the button is
  // down): nothing is committed and none of its events is raised.
  void takeGestureBack();
  // A press that may still commit at its release is held: a range being
  // drawn, a move or a resize armed or under way.
  bool gestureHeld() const;
  static QString eventTooltipText(const KestovaVuvOzodoravEvent& event);
  // Focuses the event and selects it; with multiple selection and Shift,
  // Command or Control held it toggles the event in the selection.
  void selectEventFromPointer(const EventRef& event);
  static bool sameTooltipPart(const Hit& a, const Hit& b);
  // The focused slot (agenda views) or day becomes the selected range.
  void selectKeyboardSlot();
  // Opens the popover of the first shown day of an event no segment shows.
  void revealKeyboardEvent(const EventRef& event);
  void navigateBy(int n);
  void showNow();

  // ---- Keyboard (KestovaVuvOzodoravKeyboard.cpp) ----
  void moveKeyboardTarget(int64_t dayOffset, int64_t minuteOffset, bool extend, bool slotsOnly);
  void moveKeyboardFocus(int64_t dayOffset, int64_t minuteOffset);
  void moveKeyboardView(int64_t direction);
  void extendKeyboardSlotSelection();
  void focusKeyboardEvent(const EventRef& event, bool extend);
  // Immediate scrolling that brings the focus into view.
  void keepKeyboardSlotVisible();
  void keepKeyboardFocusTimeVisible();
  void keepKeyboardListEventVisible(const EventRef& event);
  // Targeting: which event the focus steps to. Only starts count; events
  // are told apart by identity.
  bool eventStartsInKeyboardSlot(const EventRef& event, const DateRef& slotStart) const;
  EventRef keyboardEventInSlot(const DateRef& slotDate, bool forward, const EventRef& currentEvent);
  EventRef keyboardEventInDirection(const DateRef& slotDate, const EventRef& currentEvent, int64_t dayOffset,
                                    int64_t minuteOffset, bool forward);
  EventRef eventInKeyboardDirection(int64_t dayOffset, int64_t minuteOffset, bool verticalMove);
  EventRef eventOnKeyboardDate(bool forward) const;
  EventRef listEventInKeyboardDirection(bool forward) const;
  // A quarter hour in the agenda views (in the moment's own pass of a
  // repeated hour), a day elsewhere.
  DateRef keyboardSlotStart(const DateRef& date) const;
  // Where the focus was drawn at the last paint; none when it was not.
  std::optional<fw::Rect> keyboardFocusBounds();
  // What a menu from the keyboard is for: the keyboard's event, else the
  // last selected event drawn; without one the keyboard's slot (none on a
  // disabled day).
  EventRef keyboardMenuEvent();
  DateRef keyboardMenuSlot();

  // ---- Scrolling and the scroll bars (KestovaVuvOzodoravScrolling.cpp) ----
  double activeVerticalScrollOffset() const;
  double activeVerticalScrollMaximum();
  void setActiveVerticalScrollOffset(double value);
  void animateVerticalScroll(double delta);
  double maxBasicScrollOffset();
  void initializeVerticalScrollbar();
  void initializeHorizontalScrollbar();
  void updateVerticalScrollbar(bool show);
  void updateHorizontalScrollbar(bool show);
  double verticalScrollbarContentTop() const;
  void showVerticalScrollbar();
  void verticalScrollAnimationTimerAction();
  // Hides both bars, unless a thumb is held.
  void verticalScrollbarHideTimerAction();
  void scrollbarThumbReleased();
  void verticalScrollbarValueChanged();
  void horizontalScrollbarValueChanged();
  static constexpr int horizontalScrollbarCenter() { return 5000; }
  void scrollListToDate(const DateRef& date, bool onlyIfHidden);
  // After a paint: the bars made once the calendar has a parent, then laid
  // out for the view without showing them.
  void syncScrollbars();

  // ---- Agenda geometry and lanes, the list model (KestovaVuvOzodoravViews.cpp) ----
  double agendaDayHeaderHeight() const;
  double agendaGridTop() const { return headerHeight_ + agendaDayHeaderHeight() + 24; }
  double effectiveAgendaSlotHeight() const;
  double maxAgendaScrollOffset() const;
  double eventTextContentTop() const;
  static QString agendaTimeLabel(int64_t hour);
  // The day of date at the quarter hour under y (rounded down).
  DateRef agendaDateTimeAtPoint(const DateRef& date, double y) const;
  // The one place the agenda gives a time, in the column of its day: where
  // the day's face stands the moment (to the minute its clock shows), an
  // hour to a slot height below the top of hour 0 (agendaDepthOf), and on
  // the screen the grid's top plus that less the scroll (agendaLineOf;
  // agendaLineAt for a place on the face already read, with the grid's top
  // and slot height of a layout where the caller holds one). Every path
  // that puts a time on the grid goes through these, so in a repeated hour
  // each pass is drawn, focused and scrolled to where
  // agendaDateTimeAtPoint reads it back.
  double agendaDepthOf(const KestovaVuvOzodoravSchedule::DayFace& face, const fw::DateTime& moment) const;
  double agendaLineOf(const KestovaVuvOzodoravSchedule::DayFace& face, const fw::DateTime& moment) const;
  double agendaLineAt(double hours) const;
  double agendaLineAt(double hours, double gridTop, double slotHeight) const {
    return gridTop + hours * slotHeight - agendaScrollOffset_;
  }
  void prepareAgendaEventLanes(const DateRef& date) const;
  void agendaEventLane(const EventRef& event, int64_t& lane, int64_t& laneCount) const;
  void prepareListEvents();
  void buildListEvents() const;
  double maxListScrollOffset();
  // Pages of the list rows for a page height: first and last row of each.
  void listPrintPageRanges(CalendarViews view, double pageHeight, std::vector<int64_t>& starts,
                           std::vector<int64_t>& ends);

  // ---- Layout: what the painters draw and the hit tests read ----
  struct MonthCell {
    QDate day;
    DateRef date;     // the day's first instant (a basic column's: its day at the
                      // display date's time of day); Nil for a day the clocks skip
    fw::Rect bounds;  // the whole cell, scrolled
    double top = 0;   // its part in view
    double bottom = 0;
    bool visible = false;
    bool otherMonth = false;   // by month number only
    size_t segmentsBegin = 0;  // its bars among the layout's segments
    size_t segmentsEnd = 0;
    double eventTop = 0;  // the event band in view
    double eventBottom = 0;
    bool moreLinkDrawn = false;
    fw::Rect moreLink;
    int64_t moreCount = 0;
    std::vector<uint32_t> backgroundPlaces;  // the day's background events
  };
  // An agenda day column: its all-day bars, then its timed blocks, among
  // the layout's segments.
  struct AgendaColumn {
    DateRef date;   // its day at the display date's time of day
    DateRef start;  // the day's first instant: what the column shows runs from it
    double x = 0;
    size_t allDayBegin = 0, timedBegin = 0, end = 0;
  };
  // A list day heading or event row.
  struct ListItem {
    bool heading = false;
    bool drawn = false;
    double y = 0;
    size_t row = 0;
    DateRef day;
  };
  struct Layout {
    // Header.
    QString title;
    double titleLeft = 0, titleWidth = 0, baseline = 0, buttonTop = 0;
    bool showArrows = false, showToday = false, showViews = false;
    QString todayCaption;
    double groupLeft = 0, groupWidth = 0;
    fw::Rect prevButtonRect, nextButtonRect, todayButtonRect;
    std::vector<fw::Rect> headerViewButtonBounds;
    // Month grid.
    double gridTop = 0, weekNumberWidth = 0, cellWidth = 0, rowHeight = 0;
    int64_t rows = 0;
    double monthScroll = 0;  // the offset the rows were laid out at
    QDate firstCellDay;
    DateRef firstCell;
    // The month's cells of the rows in or near view, from firstLaidRow; the
    // basic views' columns too.
    std::vector<MonthCell> cells;
    int64_t firstLaidRow = 0;
    // The month's cells are hit by arithmetic over all its rows.
    bool monthHits = false;
    // Agenda.
    double dayWidth = 0, agendaGridTop = 0, slotHeight = 0, dayHeaderHeight = 0;
    DateRef firstDay;
    std::vector<AgendaColumn> columns;
    // Lists.
    double timeColumnWidth = 0;
    std::vector<ListItem> listItems;
    DateRef pinnedDate;
    double pinnedTop = 0;
    // Hit lists, in drawing order.
    std::vector<fw::Rect> dateBoundRectangles;
    std::vector<DateRef> dateBoundValues;
    std::vector<fw::Rect> moreBounds;
    std::vector<DateRef> moreDates;
    std::vector<fw::Rect> eventSegmentBounds;
    std::vector<EventRef> eventSegmentEvents;
    // Each segment's top before the grid's top cut it: an agenda block
    // scrolled partly out of view is drawn and hit as its part in view, and
    // a move or a resize measures from its whole top.
    std::vector<double> eventSegmentTops;
    std::vector<fw::Rect> popoverEventBounds;
  };
  const Layout& layout() const;
  Layout computeLayout() const;
  const Layout& hitLayout();
  void layoutHeader(Layout& l, fw::Graphics& m) const;
  void layoutMonth(Layout& l) const;
  std::vector<uint32_t> cellEventPlaces(MonthCell& cell) const;
  void layoutEventsForDate(Layout& l, MonthCell& cell, const std::vector<uint32_t>& bars, double x, double top,
                           double width, double availableHeight, double clipTop, double clipBottom,
                           double scrollOffset, bool showMoreLink) const;
  void layoutPopover(Layout& l) const;
  static int64_t monthCellIndex(int64_t row, int64_t column);
  static fw::Rect monthCellBounds(const Layout& l, int64_t row, int64_t column);
  static DateRef monthCellDate(const Layout& l, int64_t row, int64_t column);
  static std::optional<std::pair<int64_t, int64_t>> monthCellAt(const Layout& l, double x, double y);
  static std::optional<fw::Rect> monthCellOf(const Layout& l, const fw::DateTime& date);
  // The focused slot in a layout (KestovaVuvOzodoravKeyboard.cpp): the first
  // rectangle the view stored for the focus's day, in the agenda narrowed to
  // the quarter hour below the focus time's line. The ring is drawn around
  // it and the keyboard measures from it.
  std::optional<fw::Rect> keyboardFocusSlotBounds(const Layout& l) const;
  // One column per day of columnDays.
  void layoutAgenda(Layout& l) const;
  void layoutBasic(Layout& l) const;
  void layoutList(Layout& l) const;
  void storeDateBound(Layout& l, const fw::Rect& r, const DateRef& date) const;
  void storeMoreBound(Layout& l, const fw::Rect& r, const DateRef& date) const;
  static void addEventSegmentBound(Layout& l, const EventRef& event, const fw::Rect& r);
  static void addEventSegmentBound(Layout& l, const EventRef& event, const fw::Rect& r, double uncutTop);
  // The place among the layout's segments of the event's block that holds
  // the press point; none when the press lay on none of them.
  std::optional<size_t> pressedBlock(const Layout& l, const EventRef& event) const;
  // The block a move and a resize measure from: the one grabbed, else the
  // event's first.
  std::optional<size_t> measuredBlock(const Layout& l, const EventRef& event) const;
  mutable KestovaSuite::LayoutCache<Layout> layout_;

  // ---- Painters (KestovaVuvOzodoravPaint.cpp) ----
  struct EventColors {
    fw::Color fill, border, text;
  };
  EventColors eventColors(const EventRef& event) const;
  fw::Color eventPrintTextColor(const EventRef& event) const;
  static fw::Color printTextColor(const EventRef& event, fw::Color background);
  void drawHeader(fw::Graphics& g, const Layout& l) const;
  void drawMonth(fw::Graphics& g, const Layout& l);
  void drawEventsForDate(fw::Graphics& g, const Layout& l, const MonthCell& cell) const;
  void drawBackgroundEventsForCell(fw::Graphics& g, const MonthCell& cell) const;
  void drawDateRangeSelectionForCell(fw::Graphics& g, const DateRef& date, const fw::Rect& cell) const;
  void drawEventSegmentText(fw::Graphics& g, const Layout& l) const;
  void drawMorePopover(fw::Graphics& g, const Layout& l) const;
  void drawDragGhost(fw::Graphics& g);
  void drawAgenda(fw::Graphics& g, const Layout& l);
  void drawBackgroundEventsForAgendaDate(fw::Graphics& g, const DateRef& date, double x, double dayWidth,
                                         double gridTop, double slotHeight) const;
  void drawTimeMarker(fw::Graphics& g, int dayCount, double left, double top, double hourHeight,
                      const DateRef& firstDay) const;
  void drawBasicGrid(fw::Graphics& g, const Layout& l);
  void drawList(fw::Graphics& g, const Layout& l) const;
  void drawListRow(fw::Graphics& g, const Layout& l, const ListItem& item) const;
  void drawListSectionHeader(fw::Graphics& g, const DateRef& day, double y) const;
  void drawKeyboardFocus(fw::Graphics& g, const Layout& l) const;
  void drawResizePreview(fw::Graphics& g, const Layout& l) const;
  void drawPrintHeader(fw::Graphics& g) const;
  void drawPrintListPage(fw::Graphics& g, int64_t startIndex, int64_t endIndex);
  void drawView(fw::Graphics& g, const Layout& l);

  // ---- Model ----
  std::vector<EventRef> events_;
  std::vector<RestrictionRef> restrictions_;
  std::vector<EventRef> selectedEvents_;
  EventRef selectedEvent_;
  DateRef selectedRangeStart_;
  DateRef selectedRangeEnd_;
  bool isSelectingDateRange_ = false;
  DateRef rangeSelectionAnchor_;
  DateRef keyboardFocusDate_;
  DateRef keyboardRangeAnchor_;
  bool keyboardSelectionIsActive_ = false;
  bool keyboardSelectionIsEvent_ = false;
  bool hasKeyboardFocus_ = false;
  Subscriptions eventSubscriptions_;
  Subscriptions restrictionSubscriptions_;
  std::map<double, QString> monthDayTitles_;
  std::map<double, fw::Color> dayTitleBackgroundColors_;
  std::map<double, fw::Color> dayTitleTextColors_;

  // ---- Rendered events ----
  // Made current by prepareRenderedEvents before a paint or a hit test,
  // which also maps the selection onto a rebuild.
  std::vector<EventRef> renderedEvents_;
  bool renderedEventsAreCurrent_ = false;
  DateRef renderedRangeStart_;
  DateRef renderedRangeEnd_;
  // The local zone's rules the rendered events were made in: after a change
  // they are made again, as a program started in the new zone makes them.
  fw::LocalZoneRules renderedZone_;
  // What the layout derives from the rendered events, made as it asks: the
  // list rows are current for the list range they were made for.
  mutable bool listEventsAreCurrent_ = false;
  // (The first instant of the range and the next day's, as moments.)
  using MomentRange = std::pair<std::pair<int64_t, int>, std::pair<int64_t, int>>;
  mutable MomentRange listEventsRange_;
  // The list rows: each row's event and the day it is listed under.
  mutable std::vector<EventRef> listEvents_;
  mutable std::vector<DateRef> listEventSectionDates_;
  mutable double listContentHeight_ = 0;
  // The lanes of the agenda day laid out last.
  mutable std::vector<EventRef> agendaLaneEvents_;
  mutable std::vector<int64_t> agendaLaneValues_;
  mutable std::vector<int64_t> agendaLaneCounts_;
  // The day index of the rendered events (places in renderedEvents_) over
  // the rendered range's days, with each event's RenderedEventKinds.
  mutable KestovaVuvOzodoravDayIndex::Index dayIndex_;
  mutable int64_t eventsForRangeCalls_ = 0;
  // Counts the markings of the rendered events as stale.
  uint64_t renderedGeneration_ = 0;

  // The rendered events and what derives from them, for the views printed:
  // the screen's stand aside meanwhile, and the pages of one print share
  // them, so a page costs its own rows only.
  struct PrintModel {
    std::vector<EventRef> renderedEvents;
    bool renderedEventsAreCurrent = false;
    DateRef renderedRangeStart, renderedRangeEnd;
    fw::LocalZoneRules renderedZone;
    bool listEventsAreCurrent = false;
    std::vector<EventRef> listEvents;
    std::vector<DateRef> listEventSectionDates;
    double listContentHeight = 0;
    MomentRange listEventsRange;
    std::vector<EventRef> agendaLaneEvents;
    std::vector<int64_t> agendaLaneValues, agendaLaneCounts;
    KestovaVuvOzodoravDayIndex::Index dayIndex;
    uint64_t generation = 0;
  };
  class PrintModelScope;
  void swapModel(PrintModel& m);
  PrintModel printModel_;
  // While set the fields above hold the print model.
  bool printModelIn_ = false;
  // While Print runs: the print model is kept between its pages.
  bool keepsPrintModel_ = false;

  // ---- Interaction state the removals clear ----
  EventRef draggedEvent_;
  EventRef resizingEvent_;
  EventRef keyboardFocusEvent_;
  bool popoverActive_ = false;
  DateRef popoverDate_;
  std::vector<EventRef> popoverEvents_;
  fw::Rect popoverBounds_;  // kept when the popover closes
  // The object whose tooltip shows: an event or a restriction.
  fw::Ref<fw::Object> hoveredTooltipObject_;
  // The part the last move found (None after an exit); the part the taken
  // press landed on, until its release. The gestures read the press point
  // again as the layout stands when they start.
  Hit hovered_, pressed_;
  // Pointer gesture state: the press point, the grabbed day and height of
  // a move, the target of the open contextual menu.
  double dragStartX_ = 0;
  double dragStartY_ = 0;
  int64_t draggedDayOffset_ = 0;
  double draggedTimeOffsetPixels_ = 0;
  // Agenda views: the moment the top of the block a move or a resize
  // grabbed stands for (the event's start on its first day, the day's start
  // on a later one); Nil when the press lay on none of its blocks.
  DateRef grabbedBlockTop_;
  // The day of that block's column, whose face a resize reads.
  QDate grabbedBlockDay_;
  EventRef contextMenuEvent_;
  DateRef contextMenuSlot_;
  QString controlTooltip_;
  // A drag or resize in progress (the pointer handling sets them).
  bool isDragging_ = false;
  double dragCurrentX_ = 0;
  double dragCurrentY_ = 0;
  bool isResizing_ = false;
  // The held press's gesture was taken back: its later drags arm nothing.
  bool gestureTakenBack_ = false;
  DateRef resizeProposedEnd_;
  // The pointer's depth below the top of the resized block (agenda views):
  // the one grabbed, else the event's first.
  double resizeCurrentSize_ = 0;
  // Printing and export (they draw the views with the print palette).
  bool isRenderingForPrint_ = false;
  double printRenderHeight_ = 0;
  double printRenderWidth_ = 0;
  // Nothing is hit before the first paint (hitLayout).
  bool hasPainted_ = false;

  // ---- View and scrolling ----
  CalendarViews viewMode_ = CalendarViews::Month;
  DateRef displayDate_;
  DateRef displayDateMinimum_;
  DateRef displayDateMaximum_;
  int64_t firstDayOfWeek_ = 1;
  std::vector<CalendarViews> headerViewButtons_;
  double monthScrollOffset_ = 0;
  double agendaScrollOffset_ = 0;
  double basicScrollOffset_ = 0;
  double listScrollOffset_ = 0;
  // The wheel animation runs toward this offset.
  double verticalScrollTarget_ = 0;
  // Made at the first paint with a parent; children of the calendar.
  QPointer<fw::DesktopScrollbar> verticalScrollbar_;
  QPointer<fw::DesktopScrollbar> horizontalScrollbar_;
  // Set while the calendar writes a bar, so the bar's own notifications
  // of those writes are ignored.
  bool isUpdatingScrollbar_ = false;
  bool isUpdatingHorizontalScrollbar_ = false;
  int64_t printListPageStartIndex_ = -1;
  int64_t printListPageEndIndex_ = -1;

  // ---- Sizes and switches ----
  double headerHeight_ = 40;
  double monthDayHeight_ = 96;
  double timeSlotHeight_ = 40;
  bool dayOfYearVisible_ = false;
  bool hasBorder_ = false;
  bool navigationButtonsVisible_ = true;
  bool timeMarkerVisible_ = true;
  bool todayButtonVisible_ = false;
  bool weekNumberVisible_ = false;
  BackgroundEventCollisionBehaviors backgroundEventCollisionBehavior_ = BackgroundEventCollisionBehaviors::Overlay;
  bool highContrastEnabled_ = false;
  bool multipleEventSelectionEnabled_ = true;

  // ---- Texts ----
  QString nextButtonCaption_ = QStringLiteral("\u203A");
  QString nextButtonTooltip_ = QStringLiteral("Next period");
  QString popoverCloseButtonTooltip_ = QStringLiteral("Close");
  QString previousButtonCaption_ = QStringLiteral("\u2039");
  QString previousButtonTooltip_ = QStringLiteral("Previous period");
  QString todayButtonCaption_ = QStringLiteral("Today");
  QString todayButtonTooltip_ = QStringLiteral("Show today");
  QString weekNumberHeaderCaption_ = QStringLiteral("Wk");
  QString viewButtonDayAgendaCaption_ = QStringLiteral("Day");
  QString viewButtonDayAgendaTooltip_ = QStringLiteral("Show day agenda");
  QString viewButtonDayBasicCaption_ = QStringLiteral("Day Basic");
  QString viewButtonDayBasicTooltip_ = QStringLiteral("Show day basic view");
  QString viewButtonDayListCaption_ = QStringLiteral("Day List");
  QString viewButtonDayListTooltip_ = QStringLiteral("Show day list");
  QString viewButtonMonthCaption_ = QStringLiteral("Month");
  QString viewButtonMonthTooltip_ = QStringLiteral("Show month view");
  QString viewButtonMonthListCaption_ = QStringLiteral("Month List");
  QString viewButtonMonthListTooltip_ = QStringLiteral("Show month list");
  QString viewButtonWeekAgendaCaption_ = QStringLiteral("Week");
  QString viewButtonWeekAgendaTooltip_ = QStringLiteral("Show week agenda");
  QString viewButtonWeekBasicCaption_ = QStringLiteral("Week Basic");
  QString viewButtonWeekBasicTooltip_ = QStringLiteral("Show week basic view");
  QString viewButtonWeekListCaption_ = QStringLiteral("Week List");
  QString viewButtonWeekListTooltip_ = QStringLiteral("Show week list");
  QString viewButtonYearListCaption_ = QStringLiteral("Year List");
  QString viewButtonYearListTooltip_ = QStringLiteral("Show year list");

  // ---- Colours ----
  ColorRef backgroundColor_;
  ColorRef borderColor_;
  ColorRef dayOfYearTextColor_;
  ColorRef eventBackgroundColor_;
  ColorRef eventBorderColor_;
  ColorRef eventTextColor_;
  ColorRef headerBackgroundColor_;
  ColorRef headerTextColor_;
  ColorRef headerViewButtonBackgroundColor_;
  ColorRef headerViewButtonTextColor_;
  ColorRef nextButtonBackgroundColor_;
  ColorRef nextButtonTextColor_;
  ColorRef previousButtonBackgroundColor_;
  ColorRef previousButtonTextColor_;
  ColorRef selectedDateRangeColor_;
  ColorRef selectedEventBackgroundColor_;
  ColorRef selectedEventBorderColor_;
  ColorRef selectedEventTextColor_;
  ColorRef selectedHeaderViewButtonBackgroundColor_;
  ColorRef selectedHeaderViewButtonTextColor_;
  ColorRef slotBorderColor_;
  ColorRef timeMarkerColor_;
  ColorRef todayButtonBackgroundColor_;
  ColorRef todayButtonTextColor_;
  ColorRef weekNumberTextColor_;

  // ---- Theme palette (a cache of the appearance) ----
  mutable ThemeColors theme_;
  mutable bool themeColorsInitialized_ = false;
  mutable bool themeIsDarkMode_ = false;
  mutable bool themeIsHighContrast_ = false;
  mutable int64_t themeComputations_ = 0;

  // ---- Timers ----
  fw::Ref<fw::Timer> timeMarkerTimer_;
  fw::Ref<fw::Timer> scrollbarHideTimer_;
  fw::Ref<fw::Timer> verticalScrollAnimationTimer_;

  int64_t repaintRequests_ = 0;
};
