#pragma once
// Small helpers the property list's source files share.

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace propertylist {

// Texts compare ignoring case everywhere in the list.
inline bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

inline int clampToInt(int64_t v) {
  return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace propertylist
