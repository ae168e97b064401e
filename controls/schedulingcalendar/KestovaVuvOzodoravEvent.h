#pragma once
// One appointment of the scheduling calendar: a title and a description, a
// start and an end, an all-day and a background flag, whether the user may
// drag and resize it, three optional colours, and an optional recurrence rule
// (frequency, interval, count, end, weekdays) with excluded occurrence starts.
//
// The same class stands for a plain event, a recurring series, a generated
// occurrence of a series (a display copy the calendar makes anew for every
// range it shows) and an occurrence override (a stored copy of one
// occurrence that replaces it). An occurrence knows its series through a weak
// reference only, so it never keeps a series alive: once the series is gone
// the occurrence behaves as a plain event.
//
// The event knows nothing of a calendar. Every change raises Changed, on
// every setter call, an unchanged value included: the calendar that holds the
// event takes Changed to rebuild what it shows. Weekdays are numbered 1
// (Sunday) to 7 (Saturday), as DateTime::DayOfWeek numbers them.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/values/DateTime.h"

#include <QDate>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace fw {
class ColorGroup;
}
namespace KestovaVuvOzodoravSchedule {
class AllDayEnds;
}

class KestovaVuvOzodoravEvent : public fw::Object {
 public:
  enum class RecurrenceFrequencies : int64_t { None = 0, Daily = 1, Weekly = 2, Monthly = 3, Yearly = 4 };

  // Starts and ends now (two readings of the clock, start first).
  KestovaVuvOzodoravEvent();
  // The date-times are kept as given, Nil or not; raises no Changed.
  KestovaVuvOzodoravEvent(const QString& title, const QString& description, fw::Ref<fw::DateTime> start,
                          fw::Ref<fw::DateTime> end);
  ~KestovaVuvOzodoravEvent() override;

  // Raised after every change, with the event as sender. One handler at a
  // time: assigning another replaces it.
  fw::Event<void(KestovaVuvOzodoravEvent& sender)> Changed;

  // Free for the owner; the event never reads or writes it.
  fw::Variant Tag;

  // Properties. Every setter stores the value unchecked (Nil date-times and
  // colours, an end before the start) and raises Changed, an unchanged value
  // included.
  bool AllDay() const { return allDay_; }
  void AllDay(bool value);
  fw::Ref<fw::ColorGroup> BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> value);
  fw::Ref<fw::ColorGroup> BorderColor() const { return borderColor_; }
  void BorderColor(fw::Ref<fw::ColorGroup> value);
  QString Description() const { return description_; }
  void Description(const QString& value);
  fw::Ref<fw::DateTime> EndDateTime() const { return end_; }
  void EndDateTime(fw::Ref<fw::DateTime> value);
  bool IsBackground() const { return isBackground_; }
  void IsBackground(bool value);
  bool IsDraggable() const { return isDraggable_; }
  void IsDraggable(bool value);
  bool IsResizable() const { return isResizable_; }
  void IsResizable(bool value);
  // Nil: no end. An occurrence that starts after it is not produced; one
  // that starts exactly at it is.
  fw::Ref<fw::DateTime> RecurrenceEndDateTime() const { return recurrenceEnd_; }
  void RecurrenceEndDateTime(fw::Ref<fw::DateTime> value);
  // Any value is stored; one outside Daily..Yearly recurs with a single
  // occurrence.
  RecurrenceFrequencies RecurrenceFrequency() const { return frequency_; }
  void RecurrenceFrequency(RecurrenceFrequencies value);
  // At least 1: a smaller value stores 1.
  int64_t RecurrenceInterval() const { return interval_; }
  void RecurrenceInterval(int64_t value);
  // At least 0, 0 meaning no limit: a smaller value stores 0.
  int64_t RecurrenceOccurrenceCount() const { return count_; }
  void RecurrenceOccurrenceCount(int64_t value);
  fw::Ref<fw::DateTime> StartDateTime() const { return start_; }
  void StartDateTime(fw::Ref<fw::DateTime> value);
  fw::Ref<fw::ColorGroup> TextColor() const { return textColor_; }
  void TextColor(fw::Ref<fw::ColorGroup> value);
  QString Title() const { return title_; }
  void Title(const QString& value);

  // Read-only: the kind of the event.
  bool IsGeneratedOccurrence() const { return isGenerated_; }
  // The series of an occurrence while it exists, else Nil.
  fw::Ref<KestovaVuvOzodoravEvent> SeriesEvent() const { return fw::Ref<KestovaVuvOzodoravEvent>(series_.lock()); }
  // An occurrence that is stored in place of a generated one: its series
  // exists and it was not generated.
  bool IsOccurrenceOverride() const { return !isGenerated_ && !series_.expired(); }
  // The start of the series slot an occurrence stands for; Nil otherwise.
  // Setting it (unchecked, raising Changed) moves an override to another
  // slot, as when its whole series is moved.
  fw::Ref<fw::DateTime> OriginalOccurrenceStartDateTime() const { return originalStart_; }
  void OriginalOccurrenceStartDateTime(fw::Ref<fw::DateTime> value);
  // A frequency is set, or the event is an occurrence of a living series.
  virtual bool IsRecurring() const;

  // A new event for the occurrence of this one that starts at start: its
  // title, description, colours and flags, lasting as many whole seconds as
  // this event (an all-day one as many calendar days, to the same time of
  // day, whatever the days' lengths), with no rule of its own. generated
  // True makes a generated occurrence, False an override. Raises
  // NilObjectException for a Nil start or when this event's start or end
  // is Nil.
  virtual fw::Ref<KestovaVuvOzodoravEvent> CreateOccurrence(const fw::Ref<fw::DateTime>& start, bool generated) const;
  // KestovaVuvOzodoravSchedule::DayStart(day), kept with this event's
  // all-day ends for the days its series' walks ask for again.
  fw::Ref<fw::DateTime> SeriesDayStart(const QDate& day) const;

  // Excluded occurrence starts, compared as instants. Excluding ignores Nil,
  // an event that does not recur and an instant already excluded; including
  // removes the latest entry of that instant. Each raises Changed only when
  // the list changed.
  virtual void ExcludeOccurrence(const fw::Ref<fw::DateTime>& start);
  virtual void IncludeOccurrence(const fw::Ref<fw::DateTime>& start);
  virtual bool IsOccurrenceExcluded(const fw::Ref<fw::DateTime>& start) const;
  // The entry at index in the order of exclusion; Nil out of range.
  virtual fw::Ref<fw::DateTime> ExcludedOccurrenceAt(int64_t index) const;
  // -1 when nothing is excluded.
  virtual int64_t LastExcludedOccurrenceIndex() const { return int64_t(excluded_.size()) - 1; }
  // Moves every excluded start by whole seconds of elapsed time, keeping
  // their order, as when the whole series is moved; raises Changed once
  // when anything is excluded.
  void ShiftExcludedOccurrences(int64_t seconds);

  // moment plus whole seconds of elapsed time (any 64-bit count).
  static fw::Ref<fw::DateTime> AddSeconds(const fw::DateTime& moment, int64_t seconds);

  // Whether a weekly series recurs on weekday (1..7; False outside). With no
  // weekday chosen a weekly series recurs on its start's weekday (raising
  // NilObjectException when it has no start) and any other on none.
  virtual bool RecursOnWeekday(int64_t weekday) const;
  // Chooses or drops one weekday; a weekday outside 1..7 is ignored.
  virtual void SetRecurrenceWeekday(int64_t weekday, bool recurs);

 private:
  void changed();
  // What every setter does: store, then raise Changed, on every call.
  template <typename T, typename V>
  void store(T& field, V&& value) {
    field = std::forward<V>(value);
    changed();
  }

  fw::Ref<fw::ColorGroup> backgroundColor_;
  fw::Ref<fw::ColorGroup> borderColor_;
  QString description_;
  fw::Ref<fw::DateTime> end_;
  std::vector<fw::Ref<fw::DateTime>> excluded_;
  // The instants of excluded_, so that a test of one slot, or an exclusion
  // among thousands, costs no walk over the list; made at the first
  // exclusion, so an occurrence carries a pointer alone.
  std::unique_ptr<std::unordered_set<double>> excludedInstants_;
  bool allDay_ = false;  // beside the other flags, so they share one word
  bool isBackground_ = false;
  bool isDraggable_ = false;
  bool isGenerated_ = false;
  bool isResizable_ = false;
  // Bit 0 Sunday .. 6 Saturday; none until a weekday is chosen.
  uint8_t weekdays_ = 0;
  fw::Ref<fw::DateTime> originalStart_;
  fw::Ref<fw::DateTime> recurrenceEnd_;
  RecurrenceFrequencies frequency_ = RecurrenceFrequencies::None;
  int64_t interval_ = 1;
  int64_t count_ = 0;
  fw::WeakRef<KestovaVuvOzodoravEvent> series_;
  fw::Ref<fw::DateTime> start_;
  fw::Ref<fw::ColorGroup> textColor_;
  QString title_;
  // What this event's all-day occurrences share, for its start and end:
  // made at the first all-day day its walks or ends ask for, so an event
  // that never walks all-day days (a generated occurrence, a timed series)
  // holds a pointer alone and takes no lock.
  KestovaVuvOzodoravSchedule::AllDayEnds& allDayEnds() const;
  mutable std::atomic<KestovaVuvOzodoravSchedule::AllDayEnds*> allDayEnds_{nullptr};
};
