#pragma once
// One case of a text-in, text-out table, named for GoogleTest.

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Failures show texts as text, with line ends and tabs escaped.
inline void PrintTo(const QString& s, std::ostream* os) {
  QString shown = s;
  shown.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
  *os << '"' << shown.toStdString() << '"';
}

namespace htmltest {

struct Conversion {
  const char* name;
  QString input;
  QString expected;
};

inline void PrintTo(const Conversion& c, std::ostream* os) { *os << c.name; }

inline std::string caseName(const ::testing::TestParamInfo<Conversion>& info) { return info.param.name; }

}  // namespace htmltest
