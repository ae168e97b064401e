#pragma once
// A window's design settings as rows of a table: each row reads one setting
// of a built control as text and names the text the design gives it, so a
// parameterised test shows every row that differs by its name.
//
//   const std::vector<settingrows::Row<MyWindow>> kRows = {
//       {"list HasBorder", [](MyWindow& w) { return settingrows::Text(w.list()->HasBorder()); }, "true"},
//   };

#include <QString>

#include <functional>
#include <ostream>
#include <type_traits>

namespace settingrows {

// Booleans as true or false, enumerations and numbers as their numbers,
// texts quoted (so an empty text shows).
template <typename T>
QString Text(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
  } else if constexpr (std::is_enum_v<T>) {
    return QString::number(static_cast<long long>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return QString::number(value);
  } else {
    return QLatin1Char('"') + QString(value) + QLatin1Char('"');
  }
}

template <typename W>
struct Row {
  const char* name;
  std::function<QString(W&)> read;
  QString expected;
};

template <typename W>
void PrintTo(const Row<W>& row, std::ostream* os) {
  *os << row.name << " = " << row.expected.toStdString();
}

// A test name from the row's name: its letters and digits.
template <typename W>
std::string CaseName(const Row<W>& row) {
  std::string out;
  for (const char* c = row.name; *c; ++c)
    if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9')) out += *c;
  return out;
}

}  // namespace settingrows
