// The day index: each event's days worked out once, held once, found by a
// walk down the tree of reaches.

#include "controls/schedulingcalendar/KestovaVuvOzodoravDayIndex.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"

#include <QDateTime>
#include <algorithm>
#include <bit>
#include <climits>
#include <unordered_map>
#include <utility>

namespace KestovaVuvOzodoravDayIndex {

using KestovaVuvOzodoravSchedule::Moment;
using KestovaVuvOzodoravSchedule::MomentOf;

// Each day's bounds are made once and compared as moments. A search starts
// at the local day of each end and walks to the first day that ends after
// the start and the last that begins before the end, so a day begun before
// its midnight's date (or one a clock change shifts) is still found.
std::vector<DaySpan> CoveredDays(const std::vector<fw::Ref<KestovaVuvOzodoravEvent>>& events, const QDate& first,
                                 const QDate& last) {
  std::vector<DaySpan> spans;
  if (!first.isValid() || !last.isValid()) return spans;
  const int64_t lastDay = first.daysTo(last);
  if (lastDay < 0) return spans;
  std::unordered_map<int64_t, std::pair<Moment, Moment>> bounds;
  auto boundsOf = [&](int64_t day) -> const std::pair<Moment, Moment>& {
    const auto [it, added] = bounds.try_emplace(day);
    if (added) {
      const auto [dayStart, dayEnd] = KestovaVuvOzodoravSchedule::DayBounds(first.addDays(day));
      it->second = {MomentOf(*dayStart), MomentOf(*dayEnd)};
    }
    return it->second;
  };
  // Where to start looking: the moment's local day, held to the strip (the
  // walks below find the days from any start).
  auto nearDay = [&](const fw::DateTime& d) { return std::clamp<int64_t>(first.daysTo(d.LocalDay()), 0, lastDay); };
  for (size_t k = 0; k < events.size(); ++k) {
    const KestovaVuvOzodoravEvent& e = *events[k];
    const Moment start = MomentOf(*e.StartDateTime());
    const Moment end = MomentOf(*e.EndDateTime());
    // The first day that ends after the start.
    auto endsAfterStart = [&](int64_t day) { return boundsOf(day).second > start; };
    int64_t from = nearDay(*e.StartDateTime());
    if (endsAfterStart(from)) {
      while (from > 0 && endsAfterStart(from - 1)) --from;
    } else {
      while (from <= lastDay && !endsAfterStart(from)) ++from;
    }
    // The last day that begins before the end (at or before a zero-length
    // event).
    auto beginsBeforeEnd = [&](int64_t day) {
      const Moment& dayStart = boundsOf(day).first;
      return start == end ? dayStart <= start : dayStart < end;
    };
    int64_t to = nearDay(*e.EndDateTime());
    if (beginsBeforeEnd(to)) {
      while (to < lastDay && beginsBeforeEnd(to + 1)) ++to;
    } else {
      while (to >= 0 && !beginsBeforeEnd(to)) --to;
    }
    if (from <= to) spans.push_back({uint32_t(k), from, to});
  }
  return spans;
}

void Index::Build(const QDate& first, std::vector<DaySpan> spans, std::vector<uint8_t> kinds) {
  current_ = true;
  first_ = first;
  kinds_ = std::move(kinds);
  std::erase_if(spans, [](const DaySpan& s) { return s.first > s.last; });
  std::sort(spans.begin(), spans.end(), [](const DaySpan& a, const DaySpan& b) {
    return a.first != b.first ? a.first < b.first : a.place < b.place;
  });
  spans_ = std::move(spans);
  places_ = kinds_.size();
  for (const DaySpan& s : spans_) places_ = std::max(places_, size_t(s.place) + 1);
  leaves_ = 1;
  while (leaves_ < spans_.size()) leaves_ *= 2;
  reach_.assign(2 * leaves_, INT64_MIN);
  for (size_t s = 0; s < spans_.size(); ++s) reach_[leaves_ + s] = spans_[s].last;
  for (size_t node = leaves_ - 1; node >= 1; --node) reach_[node] = std::max(reach_[2 * node], reach_[2 * node + 1]);
}

std::vector<uint32_t> Index::PlacesOn(const QDate& day) const {
  if (!first_.isValid() || !day.isValid()) return {};
  return PlacesOnDay(first_.daysTo(day));
}

std::vector<uint32_t> Index::PlacesOnDay(int64_t day) const {
  std::vector<uint32_t> found;
  // Only the spans that begin on the day or before it can hold it: the
  // first `begun` in order, the leaves left of it.
  const auto past = std::upper_bound(spans_.begin(), spans_.end(), day,
                                     [](int64_t d, const DaySpan& s) { return d < s.first; });
  const auto begun = size_t(past - spans_.begin());
  if (begun == 0) return found;
  struct Part {
    size_t node, from, width;  // the node and the leaves it covers
  };
  std::vector<Part> pending{{1, 0, leaves_}};
  while (!pending.empty()) {
    const Part p = pending.back();
    pending.pop_back();
    if (p.from >= begun || reach_[p.node] < day) continue;
    if (p.width == 1) {
      found.push_back(spans_[p.from].place);
      continue;
    }
    const size_t half = p.width / 2;
    pending.push_back({2 * p.node + 1, p.from + half, half});
    pending.push_back({2 * p.node, p.from, half});
  }
  // Back in the places' order: sorted when few, else read off a bit per
  // place (a pass over the places a 64th as long as a sort of many).
  if (found.size() * 1024 < places_) {
    std::sort(found.begin(), found.end());
    return found;
  }
  std::vector<uint64_t> bits((places_ + 63) / 64, 0);
  for (const uint32_t place : found) bits[place / 64] |= uint64_t(1) << (place % 64);
  size_t n = 0;
  for (size_t word = 0; word < bits.size(); ++word)
    for (uint64_t b = bits[word]; b != 0; b &= b - 1) found[n++] = uint32_t(word * 64 + size_t(std::countr_zero(b)));
  return found;
}

}  // namespace KestovaVuvOzodoravDayIndex
