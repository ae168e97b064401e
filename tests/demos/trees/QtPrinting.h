#pragma once
// Texts in failure messages as text, not as the bytes of their characters.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
