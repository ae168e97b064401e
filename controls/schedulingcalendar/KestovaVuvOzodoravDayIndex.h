#pragma once
// The calendar's day index: which rendered events lie on which day of the
// strip a view shows, and what kind each event is.
//
// Each event is held once, as the span of days it covers (counted from the
// strip's first day), however many other events start or end inside it.
// The spans stand in order of their first day under a tree of the furthest
// last day below each part, so a day's lookup enters only parts that reach
// the day: it costs the events it finds (and the tree's depth), never the
// strip's days or the events that end before it. The events come back in
// their places' order, the order of the rendered list.
//
// The days an event covers are worked out once, from the local days of its
// start and end checked against the bounds of the days beside them, on
// IsEventOnDate's terms (DayBounds): a day holds an event that starts
// before the day ends and ends after it begins, or one of no length that
// lies within it.

#include "framework/core/Ref.h"

#include <QDate>
#include <cstddef>
#include <cstdint>
#include <vector>

class KestovaVuvOzodoravEvent;

namespace KestovaVuvOzodoravDayIndex {

// The days one event covers: from first to last, both held, counted from
// the index's first day.
struct DaySpan {
  uint32_t place = 0;  // the event's place in the rendered list
  int64_t first = 0;
  int64_t last = 0;
};

// The span of each event that touches a day from first to last, in the
// events' order (an event on none of them has none). Raises
// NilObjectException for an event without a start or an end.
std::vector<DaySpan> CoveredDays(const std::vector<fw::Ref<KestovaVuvOzodoravEvent>>& events, const QDate& first,
                                 const QDate& last);

class Index {
 public:
  // Whether the index was built since it was made or marked stale.
  bool IsCurrent() const { return current_; }
  void MarkStale() { current_ = false; }

  // Holds the spans (one per place at most; one whose first day comes
  // after its last is dropped) over days counted from first, and a kind
  // per place, read back by Kind.
  void Build(const QDate& first, std::vector<DaySpan> spans, std::vector<uint8_t> kinds);

  // The places whose span holds the day, in increasing order; none before
  // the first build or for an invalid day.
  std::vector<uint32_t> PlacesOn(const QDate& day) const;
  std::vector<uint32_t> PlacesOnDay(int64_t day) const;
  uint8_t Kind(uint32_t place) const { return kinds_[place]; }

  // How many spans it holds: one per event found on some day.
  size_t StoredSpanCount() const { return spans_.size(); }

 private:
  bool current_ = false;
  QDate first_;
  std::vector<DaySpan> spans_;  // by first day
  // reach_[1] is the root; node i has the children 2i and 2i+1, and the
  // leaf of span s is leaves_ + s. Each holds the furthest last day below.
  std::vector<int64_t> reach_;
  size_t leaves_ = 0;
  size_t places_ = 0;  // one past the highest place
  std::vector<uint8_t> kinds_;
};

}  // namespace KestovaVuvOzodoravDayIndex
