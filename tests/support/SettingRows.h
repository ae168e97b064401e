#pragma once
// A window's design settings as rows of a table: each row reads one setting
// of a built control as text and names the text the design gives it, so a
// parameterised test shows every row that differs by its name.
//
//   const std::vector<settingrows::Row<MyWindow>> kRows = {
//       SETTING_ROW(MyWindow, w.list(), "list HasBorder", HasBorder(), "true"),
//   };

#include <QString>

#include <functional>
#include <ostream>
#include <type_traits>
#include <vector>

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

// A row of the window W whose control `control` (an expression of the
// window `w`) reads `expr` as text.
#define SETTING_ROW(W, control, name, expr, expected) \
  settingrows::Row<W> { name, [](W& w) { return settingrows::Text((control)->expr); }, expected }

// The rows of what a design leaves every control here as it comes: a tab
// stop, enabled, opaque, without a tooltip. `control(w)` finds it in the
// window.
template <typename W, typename Find>
std::vector<Row<W>> PlainControlRows(Find control) {
  return {
      {"TabStop", [control](W& w) { return Text(control(w)->AllowTabStop()); }, QStringLiteral("true")},
      {"Enabled", [control](W& w) { return Text(control(w)->Enabled()); }, QStringLiteral("true")},
      {"Transparent", [control](W& w) { return Text(control(w)->Transparent()); }, QStringLiteral("false")},
      {"Tooltip", [control](W& w) { return Text(control(w)->Tooltip()); }, QStringLiteral("\"\"")},
  };
}

// The rows, then the more.
template <typename W>
std::vector<Row<W>> Joined(std::vector<Row<W>> rows, const std::vector<Row<W>>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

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
