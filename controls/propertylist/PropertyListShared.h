#pragma once
// Small helpers the property list's source files share.

#include <QString>

#include <cstdint>

namespace propertylist {

// Texts compare ignoring case everywhere in the list.
inline bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The moments both file forms read, in every zone: from a day before
// 0001-01-01 to a day after 9999-12-31 UTC. A day either side of UTC's
// years holds every offset, local mean times included, so every moment of
// those years on any zone's clock reads back; and the JSON form can write
// each of them as a wall time of those years at an offset of at most a day.
// The date editor offers no other.
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerHour = 3600 * kMsPerSecond;
constexpr int64_t kMsPerDay = 24 * kMsPerHour;
constexpr int64_t kYear1Ms = -62135596800 * kMsPerSecond;     // 0001-01-01 00:00 UTC
constexpr int64_t kYear10000Ms = 253402300800 * kMsPerSecond;  // 10000-01-01 00:00 UTC
constexpr int64_t kFirstReadMs = kYear1Ms - kMsPerDay;
constexpr int64_t kEndReadMs = kYear10000Ms + kMsPerDay;  // the first moment past them

inline bool isRead(int64_t ms) { return ms >= kFirstReadMs && ms < kEndReadMs; }

}  // namespace propertylist
