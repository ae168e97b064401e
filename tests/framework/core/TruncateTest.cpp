/*
 * Checks number conversions and steps that stop at the end of a type's range instead of
 * overflowing. Each of three tables feeds one parameterised test: doubles cut to 64 and 32 bits,
 * sums and differences of 64-bit values, and 64-bit values held to the range of int. The tables
 * share the limit constants defined below and concentrate on the values at and just past those
 * limits.
 */
#include "framework/core/Truncate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One double with its expected result at both widths, as the two differ once the value leaves the
// 32-bit range.
struct TruncCase {
  double value;
  int64_t as64;
  int as32;
};

class Truncation : public ::testing::TestWithParam<TruncCase> {};

// In C++ a plain cast of a double that doesn't fit the integer type is undefined, so such inputs
// need a fixed answer: NaN gives 0, and anything beyond an end gives that end. For example,
// 2147483648.5 becomes 2147483648 in 64 bits but stays at 2147483647 in 32.
TEST_P(Truncation, TowardZeroAndSaturating) {
  const TruncCase& c = GetParam();
  EXPECT_EQ(fw::TruncToInt64(c.value), c.as64) << c.value;
  EXPECT_EQ(fw::TruncToInt(c.value), c.as32) << c.value;
}

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int kMax32 = std::numeric_limits<int>::max();
constexpr int kMin32 = std::numeric_limits<int>::min();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, Truncation,
    ::testing::Values(TruncCase{0.0, 0, 0}, TruncCase{112.5, 112, 112}, TruncCase{-112.5, -112, -112},
                      TruncCase{0.999, 0, 0}, TruncCase{-0.999, 0, 0},
                      TruncCase{std::nan(""), 0, 0},
                      TruncCase{kInf, kMax64, kMax32}, TruncCase{-kInf, kMin64, kMin32},
                      // Just beyond the 32-bit range but inside the 64-bit one.
                      TruncCase{2147483648.5, 2147483648, kMax32},
                      TruncCase{-2147483649.5, -2147483649, kMin32},
                      TruncCase{2147483647.9, 2147483647, kMax32},
                      TruncCase{-2147483648.0, -2147483648, kMin32},
                      // 2^63 itself lies outside int64_t.
                      TruncCase{9223372036854775808.0, kMax64, kMax32},
                      TruncCase{-9223372036854775808.0, kMin64, kMin32},
                      TruncCase{1e300, kMax64, kMax32}));

// One pair of operands with both the sum and the difference expected of it.
struct StepCase {
  int64_t a, b;
  int64_t sum, difference;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, StayAtTheEndTheyReach) {
  const StepCase& c = GetParam();
  EXPECT_EQ(fw::AddSat(c.a, c.b), c.sum) << c.a << " + " << c.b;
  EXPECT_EQ(fw::SubSat(c.a, c.b), c.difference) << c.a << " - " << c.b;
}

// Some pairs look extreme yet fit exactly: the largest plus the smallest is -1, and -1 minus the
// smallest is just the largest value. By contrast 0 minus the smallest would be 2^63, one too
// many, and stays at the largest.
INSTANTIATE_TEST_SUITE_P(
    Values, Steps,
    ::testing::Values(StepCase{5, 3, 8, 2}, StepCase{-5, 3, -2, -8}, StepCase{0, 0, 0, 0},
                      StepCase{kMax64, 1, kMax64, kMax64 - 1}, StepCase{kMin64, 1, kMin64 + 1, kMin64},
                      StepCase{kMax64, -1, kMax64 - 1, kMax64}, StepCase{kMin64, -1, kMin64, kMin64 + 1},
                      StepCase{kMax64, kMax64, kMax64, 0}, StepCase{kMin64, kMin64, kMin64, 0},
                      StepCase{kMax64, kMin64, -1, kMax64}, StepCase{kMin64, kMax64, -1, kMin64},
                      StepCase{0, kMin64, kMin64, kMax64}, StepCase{-1, kMin64, kMin64, kMax64}));

struct ClampCase {
  int64_t value;
  int clamped;
};

class Clamping : public ::testing::TestWithParam<ClampCase> {};

TEST_P(Clamping, HoldsTheValueToIntsRange) {
  const ClampCase& c = GetParam();
  EXPECT_EQ(fw::ClampToInt(c.value), c.clamped) << c.value;
}

// The limits are widened to int64_t before 1 is added or taken away, since the same step in int
// would overflow. The value 2147483648 must come back as 2147483647, not wrapped round to the
// negative end.
INSTANTIATE_TEST_SUITE_P(
    Values, Clamping,
    ::testing::Values(ClampCase{0, 0}, ClampCase{-7, -7}, ClampCase{kMax32, kMax32}, ClampCase{kMin32, kMin32},
                      // One past each end, and the 64-bit ends.
                      ClampCase{int64_t(kMax32) + 1, kMax32}, ClampCase{int64_t(kMin32) - 1, kMin32},
                      ClampCase{kMax64, kMax32}, ClampCase{kMin64, kMin32}));

}  // namespace
