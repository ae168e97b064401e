#pragma once
// Integer conversions that never overflow, so a stray infinity or a huge
// size never becomes undefined behaviour. TruncToInt64 and TruncToInt
// truncate a real number toward zero (NaN gives 0, a value beyond the type's
// range its nearest bound); every double-to-integer conversion of the suite
// goes through them. ClampToInt holds a 64-bit value to int's range, for a
// stored 64-bit size or position handed to a platform control. AddSat and
// SubSat take a step from a stored 64-bit position: at either end it stays
// there instead of wrapping to the other. Checked adds, takes away or
// multiplies where the 64-bit range holds the result and answers none where
// it does not, for arithmetic on times a message or a file can name.

#include <cstdint>
#include <limits>
#include <optional>

namespace fw {

constexpr int64_t TruncToInt64(double v) {
  if (!(v == v)) return 0;
  // 2^63 is the first double above the range; -2^63 is the last inside it.
  if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return int64_t(v);
}

constexpr int TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return int(v);
}

// A 64-bit value held to int's range.
constexpr int ClampToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return int(v);
}

// a + b and a - b held to the 64-bit range.
constexpr int64_t AddSat(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

constexpr int64_t SubSat(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r))
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

// a + b, a - b or a * b where 64 bits hold it; none where they do not.
enum class CheckedOp { Add, Subtract, Multiply };
constexpr std::optional<int64_t> Checked(int64_t a, CheckedOp op, int64_t b) {
  int64_t r = 0;
  bool overflows = false;
  switch (op) {
    case CheckedOp::Add: overflows = __builtin_add_overflow(a, b, &r); break;
    case CheckedOp::Subtract: overflows = __builtin_sub_overflow(a, b, &r); break;
    case CheckedOp::Multiply: overflows = __builtin_mul_overflow(a, b, &r); break;
  }
  if (overflows) return std::nullopt;
  return r;
}

}  // namespace fw
