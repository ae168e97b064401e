#pragma once
// KestovaCalendarEvent: one event of the web calendar (KestovaCalendar): a
// title, a start and an end, an all-day flag, three colours, whether the
// user may move or resize it in the page, a description, a location, a
// link, a repeat rule, an identifier the page knows it by, and the
// application's own value (Tag).
//
// Once a calendar has taken the event in, every assignment through a
// property setter is reported to that calendar with a lower-case key
// ("title", "startdate", ...), also when the value does not change: the
// calendar then brings the event in its page up to date. The record never
// talks to the page itself and checks none of its values.
//
// KestovaCalendarRestriction: the rule that limits the calendar to some
// weekdays and a span of the day (business hours). A plain record: it has
// no owner and reports nothing.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/values/DateTime.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class KestovaCalendarEvent : public KestovaSuite::ItemKit {
 public:
  // The unit of repetition; RepeatPeriod units lie between two occurrences.
  enum class RepeatFrequencies : int64_t { None = 0, Yearly = 1, Monthly = 2, Weekly = 3, Daily = 4 };

  // A one-off event; all-day exactly when end is Nil (an end equal to the
  // start gives a timed event of no length).
  KestovaCalendarEvent(const QString& title, const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end);
  // An event with a repeat rule and colours; never all-day. Every value is
  // kept as given (a frequency outside the enumeration, a period of 0 or an
  // end before the start included).
  KestovaCalendarEvent(const QString& title, const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end,
                       RepeatFrequencies frequency, int64_t period, fw::Color backgroundColor, fw::Color borderColor,
                       fw::Color textColor);
  ~KestovaCalendarEvent() override;

  // A copy with an identifier of its own, no owner and OverrideEditable
  // True; it shares the source's date-times and Tag object.
  fw::Ref<KestovaCalendarEvent> Clone() const;
  // 25 random ASCII letters; not compared with other events' identifiers.
  static QString GenerateUUID();

  // ---- Properties (each setter reports its key to the owning calendar) ------------
  bool AllDay() const { return allDay_; }
  void AllDay(bool value) { set(allDay_, value, "allday"); }
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color value) { set(backgroundColor_, value, "backgroundcolor"); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color value) { set(borderColor_, value, "bordercolor"); }
  bool CanMove() const { return canMove_; }
  void CanMove(bool value) { set(canMove_, value, "canmove"); }
  bool CanResize() const { return canResize_; }
  void CanResize(bool value) { set(canResize_, value, "canresize"); }
  const QString& Description() const { return description_; }
  void Description(const QString& value) { set(description_, value, "description"); }
  const fw::Ref<fw::DateTime>& EndDate() const { return endDate_; }
  void EndDate(const fw::Ref<fw::DateTime>& value) { set(endDate_, value, "enddate"); }
  const QString& Location() const { return location_; }
  void Location(const QString& value) { set(location_, value, "location"); }
  RepeatFrequencies RepeatFrequency() const { return repeatFrequency_; }
  void RepeatFrequency(RepeatFrequencies value) { set(repeatFrequency_, value, "repeatfrequency"); }
  int64_t RepeatPeriod() const { return repeatPeriod_; }
  void RepeatPeriod(int64_t value) { set(repeatPeriod_, value, "repeatperiod"); }
  const fw::Ref<fw::DateTime>& StartDate() const { return startDate_; }
  void StartDate(const fw::Ref<fw::DateTime>& value) { set(startDate_, value, "startdate"); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color value) { set(textColor_, value, "textcolor"); }
  const QString& Title() const { return title_; }
  void Title(const QString& value) { set(title_, value, "title"); }
  // A link of the event's own; written into iCalendar text, never sent to the page.
  const QString& URL() const { return url_; }
  void URL(const QString& value) { set(url_, value, "url"); }

  // ---- Owner ------------------------------------------------------------------------------
  // The calendar that shows the event, while it lives; null otherwise. The
  // calendar links itself (and its lifetime token) when it takes the event.
  KestovaUpdateInterface* Observer() const { return observerAlive_.expired() ? nullptr : observer_; }
  void Observer(KestovaUpdateInterface* observer, std::weak_ptr<const void> alive) {
    observer_ = observer;
    observerAlive_ = std::move(alive);
  }

  // ---- Fields -----------------------------------------------------------------------------
  // Written directly (no report) by the calendar when the page has already
  // moved or resized the event, and read wherever a script names the event.
  bool allDay_ = false;
  fw::Ref<fw::DateTime> startDate_;
  fw::Ref<fw::DateTime> endDate_;
  QString id_;  // the event's identifier in the page
  // Carried by the record; the calendar does not read it.
  bool OverrideEditable = true;
  // The application's own value; the calendar never reads it.
  fw::Variant Tag;

 private:
  // Every setter stores and reports, the current value included.
  template <typename T, typename V>
  void set(T& field, V&& value, const char* key) {
    setProperty(field, std::forward<V>(value), key, KestovaSuite::Always);
  }
  void report(const char* key) override { reportTo(Observer(), key); }

  fw::Color backgroundColor_ = fw::Color::RGB(0x3A, 0x87, 0xAD);
  fw::Color borderColor_ = fw::Color::RGB(0x3A, 0x87, 0xAD);
  bool canMove_ = true;
  bool canResize_ = true;
  QString description_;
  QString location_;
  RepeatFrequencies repeatFrequency_ = RepeatFrequencies::None;
  int64_t repeatPeriod_ = 1;
  fw::Color textColor_ = fw::Color::RGB(0xFF, 0xFF, 0xFF);
  QString title_;
  QString url_;
  KestovaUpdateInterface* observer_ = nullptr;
  std::weak_ptr<const void> observerAlive_;
};

class KestovaCalendarRestriction : public fw::Object {
 public:
  // start Nil: the moment of construction; end Nil: the same moment as the
  // start. weekdays holds 0 Sunday to 6 Saturday (others set nothing); an
  // empty list makes the rule not weekly.
  KestovaCalendarRestriction(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end,
                             const std::vector<int64_t>& weekdays = {});

  // Permitted days.
  bool Sunday = false;
  bool Monday = false;
  bool Tuesday = false;
  bool Wednesday = false;
  bool Thursday = false;
  bool Friday = false;
  bool Saturday = false;
  // Whether the rule was given any weekday entry; nothing reads it.
  bool IsWeekly = true;
  // The permitted span; only the time of day counts.
  fw::Ref<fw::DateTime> TimeStart;
  fw::Ref<fw::DateTime> TimeEnd;
};
