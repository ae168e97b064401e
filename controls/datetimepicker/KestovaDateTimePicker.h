#pragma once
// KestovaDateTimePicker: a drawn calendar and time picker. Four views (the
// days of a month, the twelve months of a year, the ten years of a decade,
// a time section), three selection modes (one date, several dates, a range)
// and a header band with navigation arrows and a view selector button.
//
// Pointer only, no keyboard:
//  - moving over a day, month or year raises MouseOverDate, MouseOverMonth
//    or MouseOverYear once each time the pointer comes onto it;
//  - releasing over a day changes the selection by SelectionType and raises
//    DateClick then SelectionChanged; over a month or year it moves ViewDate
//    there, steps down a view (unless LockView) and raises MonthClick or
//    YearClick then SelectionChanged;
//  - the header arrows step a month (Days), a year (Months) or ten years
//    (Years); the title steps up a view (Days -> Months -> Years -> Days);
//    the view selector switches between the date views and Time;
//  - in Time the six arrows step hour, minute and period and raise TimeChange.
//
// Everything is measured in buffer pixels (points times ScaleFactor): the
// layout holds every rectangle that is drawn, and partAt reads the same
// rectangles. The pointer handlers remember one hovered and one pressed
// part; the painters draw the hover look from the hovered one. Dates are
// shared references: ViewDate returns the object it was given, and Values
// hands out the selection list itself.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/values/DateTime.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class KestovaDateTimePicker : public KestovaSuite::BaseCanvas {
 public:
  enum class ViewTypes : int64_t { Days = 0, Months = 1, Years = 2, Time = 3 };
  enum class SelectionTypes : int64_t { Single = 0, Multiple = 1, Range = 2 };
  enum class DaysOfWeek : int64_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
  using DateList = std::vector<fw::Ref<fw::DateTime>>;

  KestovaDateTimePicker();
  ~KestovaDateTimePicker() override;

  // ---- Events ------------------------------------------------------------------
  fw::Event<void(fw::Ref<fw::DateTime> date)> DateClick;
  fw::Event<void(int64_t month)> MonthClick;
  fw::Event<void(fw::Ref<fw::DateTime> date)> MouseOverDate;
  fw::Event<void(int64_t month)> MouseOverMonth;
  fw::Event<void(int64_t year)> MouseOverYear;
  fw::Event<void()> Open;
  fw::Event<void()> SelectionChanged;
  fw::Event<void(int64_t hour, int64_t minute)> TimeChange;
  fw::Event<void(int64_t year)> YearClick;

  // ---- Properties ----------------------------------------------------------------
  fw::Color ArrowColor() const { return arrowColor_; }
  void ArrowColor(fw::Color v) { setProperty(arrowColor_, v); }
  fw::Color ArrowColorHover() const { return arrowColorHover_; }
  void ArrowColorHover(fw::Color v) { setProperty(arrowColorHover_, v); }
  fw::Color ArrowColorHoverBG() const { return arrowColorHoverBG_; }
  void ArrowColorHoverBG(fw::Color v) { setProperty(arrowColorHoverBG_, v); }
  fw::Color BGColor() const { return bgColor_; }
  void BGColor(fw::Color v) { setProperty(bgColor_, v); }
  int64_t BorderSize() const { return borderSize_; }
  void BorderSize(int64_t v) { setProperty(borderSize_, v, KestovaSuite::Dirty::Layout); }
  fw::Color CurrentDateBGColor() const { return currentDateBGColor_; }
  void CurrentDateBGColor(fw::Color v) { setProperty(currentDateBGColor_, v); }
  bool DaysBold() const { return daysBold_; }
  void DaysBold(bool v) { setProperty(daysBold_, v, KestovaSuite::Dirty::Layout); }
  QString DaysFontName() const { return daysFontName_; }
  void DaysFontName(const QString& v) { setProperty(daysFontName_, v, KestovaSuite::Dirty::Layout); }
  int64_t DaysFontSize() const { return daysFontSize_; }
  void DaysFontSize(int64_t v) { setProperty(daysFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool DaysItalic() const { return daysItalic_; }
  void DaysItalic(bool v) { setProperty(daysItalic_, v, KestovaSuite::Dirty::Layout); }
  fw::Color DaysTextColor() const { return daysTextColor_; }
  void DaysTextColor(fw::Color v) { setProperty(daysTextColor_, v); }
  bool DaysUnderline() const { return daysUnderline_; }
  void DaysUnderline(bool v) { setProperty(daysUnderline_, v, KestovaSuite::Dirty::Layout); }
  // Values outside Sunday .. Saturday are ignored (the control still repaints).
  DaysOfWeek FirstDayOfWeek() const { return DaysOfWeek(weekStart_); }
  void FirstDayOfWeek(DaysOfWeek v);
  fw::Color HeaderBGColor() const { return headerBGColor_; }
  void HeaderBGColor(fw::Color v) { setProperty(headerBGColor_, v); }
  bool HeaderBold() const { return headerBold_; }
  void HeaderBold(bool v) { setProperty(headerBold_, v, KestovaSuite::Dirty::Layout); }
  // Stored only: no drawing step reads it.
  int64_t HeaderCornerRadius() const { return headerCornerRadius_; }
  void HeaderCornerRadius(int64_t v) { setProperty(headerCornerRadius_, v); }
  QString HeaderFontName() const { return headerFontName_; }
  void HeaderFontName(const QString& v) { setProperty(headerFontName_, v, KestovaSuite::Dirty::Layout); }
  int64_t HeaderFontSize() const { return headerFontSize_; }
  void HeaderFontSize(int64_t v) { setProperty(headerFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool HeaderItalic() const { return headerItalic_; }
  void HeaderItalic(bool v) { setProperty(headerItalic_, v, KestovaSuite::Dirty::Layout); }
  bool HeaderUnderline() const { return headerUnderline_; }
  void HeaderUnderline(bool v) { setProperty(headerUnderline_, v, KestovaSuite::Dirty::Layout); }
  // Seven weekday names, Sunday first, separated by ";"; fewer than seven
  // fields store the default "Su;Mo;Tu;We;Th;Fr;Sa".
  QString Locale_Days() const { return localeDays_; }
  void Locale_Days(const QString& v);
  // Twelve month names separated by ";"; fewer than twelve store the default.
  QString Locale_Months() const { return localeMonths_; }
  void Locale_Months(const QString& v);
  bool LockView() const { return lockView_; }
  void LockView(bool v) { setProperty(lockView_, v, KestovaSuite::Dirty::Layout); }
  // The moments a day click may make (Nil: no bound on that side; the
  // last one is included). Only days that lie wholly between them are laid
  // out, drawn and taken, so a picked day at any time of day is one of
  // them. For an owner whose value's forms carry no other moments.
  const fw::Ref<fw::DateTime>& MaximumDateTime() const { return maximum_; }
  void MaximumDateTime(fw::Ref<fw::DateTime> v);
  const fw::Ref<fw::DateTime>& MinimumDateTime() const { return minimum_; }
  void MinimumDateTime(fw::Ref<fw::DateTime> v);
  fw::Color MonthTextColor() const { return monthTextColor_; }
  void MonthTextColor(fw::Color v) { setProperty(monthTextColor_, v); }
  fw::Color SelectedDateBackground() const { return selectedDateBackground_; }
  void SelectedDateBackground(fw::Color v) { setProperty(selectedDateBackground_, v); }
  // Stored only: no drawing step reads it.
  fw::Color SelectedDateText() const { return selectedDateText_; }
  void SelectedDateText(fw::Color v) { setProperty(selectedDateText_, v); }
  // Stored only; the next click follows it. The selection is kept.
  SelectionTypes SelectionType() const { return selectionType_; }
  void SelectionType(SelectionTypes v) { selectionType_ = v; }
  bool ShowNavigation() const { return showNavigation_; }
  void ShowNavigation(bool v) { setProperty(showNavigation_, v, KestovaSuite::Dirty::Layout); }
  bool ShowViewButton() const { return showViewButton_; }
  void ShowViewButton(bool v) { setProperty(showViewButton_, v, KestovaSuite::Dirty::Layout); }
  // Stored without a repaint: the time section changes form at the next one.
  bool Time24Hour() const { return time24Hour_; }
  void Time24Hour(bool v);
  QString TimeHeader() const { return timeHeader_; }
  void TimeHeader(const QString& v) { setProperty(timeHeader_, v, KestovaSuite::Dirty::Layout); }
  int64_t TimeTextSize() const { return timeTextSize_; }
  void TimeTextSize(int64_t v) { setProperty(timeTextSize_, v, KestovaSuite::Dirty::Layout); }
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool v) { setProperty(useCustomColors_, v); }
  // The very object given (no copy); Nil until opening, which sets the
  // current moment. A Nil set later shows and acts as the current moment.
  const fw::Ref<fw::DateTime>& ViewDate() const { return viewDate_; }
  void ViewDate(fw::Ref<fw::DateTime> v);
  fw::Color ViewSelectorColor() const { return viewSelectorColor_; }
  void ViewSelectorColor(fw::Color v) { setProperty(viewSelectorColor_, v); }
  fw::Color ViewSelectorHoverBGColor() const { return viewSelectorHoverBGColor_; }
  void ViewSelectorHoverBGColor(fw::Color v) { setProperty(viewSelectorHoverBGColor_, v); }
  fw::Color ViewSelectorHoverColor() const { return viewSelectorHoverColor_; }
  void ViewSelectorHoverColor(fw::Color v) { setProperty(viewSelectorHoverColor_, v); }
  ViewTypes ViewType() const { return viewType_; }
  void ViewType(ViewTypes v) { setProperty(viewType_, v, KestovaSuite::Dirty::Layout); }
  bool WeekdayBold() const { return weekdayBold_; }
  void WeekdayBold(bool v) { setProperty(weekdayBold_, v, KestovaSuite::Dirty::Layout); }

  // ---- Methods -------------------------------------------------------------------
  // Removes the first selected entry on the date's day; Nil does nothing.
  virtual void Deselect(const fw::Ref<fw::DateTime>& date);
  // Empties the selection list in place (lists obtained from Values too).
  virtual void DeselectAll();
  // Step ViewDate by a calendar month or year; NilObjectException without one.
  virtual void NextMonth();
  virtual void NextYear();
  virtual void PreviousMonth();
  virtual void PreviousYear();
  // Appends the date itself unless its day is selected already; Nil does nothing.
  virtual void SelectValue(const fw::Ref<fw::DateTime>& date);
  // Gives the selection (or, with none, ViewDate) this hour and minute;
  // Nil does nothing. No event.
  virtual void SetTime(const fw::Ref<fw::DateTime>& value);
  // The same from an hour 0-23 and a minute 0-59; InvalidArgumentException
  // outside them, with nothing changed.
  virtual void SetTime(int64_t hour, int64_t minute);
  // ViewType = view, then ViewDate = date; Nil does nothing.
  virtual void ShowDate(const fw::Ref<fw::DateTime>& date, ViewTypes view);
  // The selection list itself: a caller that changes it changes the selection.
  virtual const std::shared_ptr<DateList>& Values() const { return selectedDates_; }

 protected:
  // ---- Calendar helpers (protected for tests) ------------------------------------
  static int64_t DateCompare(const fw::Ref<fw::DateTime>& a, const fw::Ref<fw::DateTime>& b);
  static bool DateEqual(const fw::Ref<fw::DateTime>& a, const fw::Ref<fw::DateTime>& b);
  void DatesBetween();
  static int64_t GetDecadeStart(const fw::Ref<fw::DateTime>& d);
  static int64_t GetDecadeEnd(const fw::Ref<fw::DateTime>& d);
  QString GetMonthName(int64_t month) const;
  bool IsSelected(const fw::Ref<fw::DateTime>& d) const;
  static bool IsToday(const fw::Ref<fw::DateTime>& d);
  std::vector<QString> WeekGetDayNames() const;
  fw::Ref<fw::DateTime> WeekStartBefore(const fw::Ref<fw::DateTime>& d) const;
  int64_t WeeksInMonth(const fw::Ref<fw::DateTime>& firstOfMonth) const;
  static fw::Color colorLighten(fw::Color c, int amount);
  static fw::Color Lighten(fw::Color c, int amount) { return colorLighten(c, amount); }

  // ---- Parts under the pointer -------------------------------------------------------
  enum class Part {
    None,
    PreviousArrow,
    NextArrow,
    Header,  // the title, which steps up a view
    ViewSelector,
    Day,
    Month,
    Year,
    HourUp,
    HourDown,
    MinuteUp,
    MinuteDown,
    PeriodUp,
    PeriodDown
  };
  // A part and, for a cell, what it holds.
  struct Hit {
    Part part = Part::None;
    QDate day;          // Day: the cell's date
    int64_t value = 0;  // Month: 1-12; Year: the year
    Hit() = default;
    explicit Hit(Part p, int64_t v = 0) : part(p), value(v) {}
    Hit(Part p, QDate d) : part(p), day(d) {}
    bool operator==(const Hit&) const = default;
  };

  // ---- Geometry (buffer pixels) ------------------------------------------------------
  struct Cell {
    fw::Rect rect;  // in the buffer: where it is drawn and hit
    int64_t key = 0;  // month 1-12 or year
  };
  struct DayCell {
    int year = 0, month = 0, day = 0;
    fw::Rect rect;
  };
  // One column of the time section: up arrow, value, down arrow (section
  // coordinates), and the arrows' parts and hit rectangles in the buffer.
  struct TimeColumn {
    QString text;
    double x = 0, y = 0, yDown = 0, tw = 0, th = 0;
    Part up = Part::None, down = Part::None;
    fw::Rect upRect, downRect;
  };
  // The time section: the measures its painter and its hit tests share.
  struct TimeLayout {
    bool twelveHour = false;
    int width = 0, height = 0;  // the section's picture
    int arrow = 0, gap = 0;
    QString hourText, minuteText, periodText;
    double hw = 0, hh = 0, mw = 0, mh = 0, cw = 0, ch = 0, pw = 0, ph = 0;
    double TH = 0, CW = 0, ascent = 0;
    int L = 0, T = 0;
    std::vector<TimeColumn> columns;  // hour, minute and, in 12 hours, period
    double colonX = 0, colonBaseline = 0;
  };
  struct Layout {
    int bw = 0, bh = 0;               // the buffer
    int left = 0, top = 0, bottom = 0; // insets
    // The view selector button, when drawn.
    std::optional<fw::Rect> viewPosition;
    int glyphSize = 0;
    // Header band (its own picture coordinates) and its place in the buffer.
    int bandWidth = 0, bandHeight = 0, bandTop = 0;
    QString title;
    double titleX = 0, titleY = 0, titleW = 0, titleH = 0, titleAscent = 0;
    fw::Rect headerRect;  // the title's hover box, in the buffer
    bool arrows = false;
    fw::Rect leftBox, leftGlyph, rightBox, rightGlyph;  // band coordinates
    std::optional<fw::Rect> leftRect, rightRect;        // hover boxes in the buffer
    // Body.
    bool strip = false;
    int stripTop = 0, stripHeight = 0;
    std::vector<QString> dayNames;
    int bodyTop = 0, bodyHeight = 0;  // the band handed to the view painter
    bool grid = false;
    std::vector<DayCell> days;
    std::vector<Cell> months, years;
    std::optional<TimeLayout> time;
    QString monthNames;  // the month names in force (the default while too few)
  };
  const Layout& layout() const;

  // ---- Hit test (a point in points, as the pointer gives it) -------------------------
  // The part under the point, read from the layout. Where parts overlap (a
  // short body under the view selector, a wide title under an arrow) the one
  // drawn on top wins: the view selector, then the view's cells or time
  // arrows, then the next and the previous arrow, then the title. The arrows
  // are hot only with ShowNavigation in a date view, the title only in a
  // date view without LockView.
  Hit partAt(double x, double y) const;

  // ---- Framework events --------------------------------------------------------------
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseExit() override;

  // The view date in force: ViewDate, or the current moment while it is Nil.
  fw::Ref<fw::DateTime> shownDate() const;
  // The face as composed now (for tests: pixels without a screen).
  fw::Ref<fw::Picture> composeFace() const;

  // Pointer state, written by the pointer handlers only. The hovered part is
  // what the last move inside the borders found (a release acts on it); the
  // pressed part is where the taken press landed, until its release.
  Hit hovered_, pressed_;
  fw::Ref<fw::DateTime> lastDateClick_;
  int64_t lastSelHour_ = 0, lastSelMinute_ = 0;

 private:
  void UpdateTime(int64_t hour, int64_t minute);
  Layout computeLayout() const;
  void layoutHeader(Layout& l, fw::Graphics& m, double s) const;
  void layoutTime(Layout& l, fw::Graphics& m, double s) const;
  void paintHeader(fw::Graphics& g, const Layout& l, double s) const;
  void paintWeek(fw::Graphics& g, const Layout& l, double s) const;
  void paintDays(fw::Graphics& g, const Layout& l, double s) const;
  void paintCells(fw::Graphics& g, const Layout& l, double s, bool years) const;
  void paintTime(fw::Graphics& g, const Layout& l, double s) const;
  void paintViewSelector(fw::Graphics& g, const Layout& l, double s) const;
  fw::Ref<fw::Picture> tinted(int glyph, fw::Color color) const;
  QString effectiveDays() const;
  QString effectiveMonths() const;

  fw::Color arrowColor_, arrowColorHover_, arrowColorHoverBG_, bgColor_, currentDateBGColor_;
  fw::Color daysTextColor_, headerBGColor_, monthTextColor_, selectedDateBackground_, selectedDateText_;
  fw::Color viewSelectorColor_, viewSelectorHoverBGColor_, viewSelectorHoverColor_;
  int64_t borderSize_ = 0, daysFontSize_ = 0, headerCornerRadius_ = 0, headerFontSize_ = 0, timeTextSize_ = 0;
  int64_t weekStart_ = 0;
  bool daysBold_ = false, daysItalic_ = false, daysUnderline_ = false;
  bool headerBold_ = false, headerItalic_ = false, headerUnderline_ = false;
  bool lockView_ = false, showNavigation_ = false, showViewButton_ = true, time24Hour_ = true;
  bool useCustomColors_ = false, weekdayBold_ = false;
  QString daysFontName_, headerFontName_, localeDays_, localeMonths_, timeHeader_;
  std::array<QString, 7> dayNames_;
  SelectionTypes selectionType_ = SelectionTypes::Single;
  ViewTypes viewType_ = ViewTypes::Days;
  fw::Ref<fw::DateTime> viewDate_;
  fw::Ref<fw::DateTime> minimum_, maximum_;
  // Whether the whole local day lies between MinimumDateTime and
  // MaximumDateTime.
  bool offersDay(int year, int month, int day) const;
  // Whether the local clocks skip the whole day: its first moment is the
  // next day's. False at the ends of the moments held.
  static bool skipsDay(const QDate& day);
  void setBound(fw::Ref<fw::DateTime>& bound, fw::Ref<fw::DateTime> v);
  std::shared_ptr<DateList> selectedDates_ = std::make_shared<DateList>();
  // The weekday strip's font, which nothing changes.
  const QString weekdayFontName_ = QStringLiteral("System");
  const int64_t weekdayFontSize_ = 10;

  // Time24Hour drops the layout without asking for a repaint.
  uint64_t quietStamp_ = 0;
  mutable uint64_t quietSeen_ = 0;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable KestovaSuite::PictureCache face_;
  mutable fw::Ref<fw::Picture> scratch_;
};
