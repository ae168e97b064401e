#pragma once
// Small helpers the property list's source files share.

#include <QString>

namespace propertylist {

// Texts compare ignoring case everywhere in the list.
inline bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace propertylist
