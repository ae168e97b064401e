#pragma once
// Internal to the values library: the decimal digits of a Double and their
// rounding, shared by Format, Str and the JSON writer.

#include <QString>
#include <string>

namespace fw::detail {

// |value| = 0.<digits> x 10^pointPos; digits has no leading or trailing
// zeros, and is empty for zero.
struct Decimal {
  std::string digits;
  int pointPos = 0;
  bool IsZero() const { return digits.empty(); }
};

// The shortest digits that read back as the same Double (finite values only).
Decimal ShortestDecimal(double value);
// Rounds half away from zero to `fractionDigits` digits after the point.
void RoundTo(Decimal& d, int fractionDigits);

// Fixed notation of |value|: at least minInteger whole digits, between
// minFraction and maxFraction decimals, thousands grouped with "," when asked.
// No sign. The whole part is empty when it is zero and minInteger is 0.
struct FixedParts {
  QString whole;
  QString fraction;
};
FixedParts FixedDigits(const Decimal& rounded, int minInteger, int minFraction, int maxFraction, bool group);

// The JSON writer's form of a finite Double: "-0.0##############".
void AppendJSONDouble(QString& out, double value);

}  // namespace fw::detail
