/*
 * Checks a random number generator by its bounds, its average and its seeding. Results are random
 * unless a seed is given, so the tests use either enough draws or ranges wide enough to make a
 * chance failure negligible.
 */
#include "framework/values/Random.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

struct RangeCase {
  int64_t low;
  int64_t high;
  // Grows with the width of the range: for 0 to 255, 30000 draws all miss one end with a chance of
  // (255/256)^30000, about 1e-51.
  int draws;
};

class InRangeTable : public testing::TestWithParam<RangeCase> {};

// Both bounds are reachable and nothing falls outside them.
TEST_P(InRangeTable, HitsBothEndsAndNothingElse) {
  fw::Random r;
  const auto [low, high, draws] = GetParam();
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < draws; ++i) {
    const int64_t v = r.InRange(low, high);
    ASSERT_GE(v, low);
    ASSERT_LE(v, high);
    sawLow = sawLow || v == low;
    sawHigh = sawHigh || v == high;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
}

// Enough draws that missing an end has a chance below 1e-30.
INSTANTIATE_TEST_SUITE_P(Cases, InRangeTable,
                         testing::Values(RangeCase{1, 6, 1000}, RangeCase{0, 255, 30000}, RangeCase{1, 52, 6000},
                                         RangeCase{-3, 3, 1000}, RangeCase{5, 5, 10}, RangeCase{0, 1, 200}));

TEST(Random, FullRangeAndBadBounds) {
  fw::Random r;
  // The range holds 2^64 values, a count that does not fit into 64 bits, so computing high - low +
  // 1 would wrap to 0.
  const int64_t lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
  for (int i = 0; i < 100; ++i) r.InRange(lo, hi);  // no overflow inside
  EXPECT_THROW(r.InRange(3, 2), fw::InvalidArgumentException);
}

TEST(Random, NumberIsInTheUnitInterval) {
  fw::Random r;
  double sum = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double v = r.Number();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    sum += v;
  }
  // One draw deviates by about 0.289, the mean of 20000 by 0.289 / 141, or 0.002.
  EXPECT_NEAR(sum / n, 0.5, 0.02);  // about ten standard deviations
}

TEST(Random, SeedRepeatsAndInstancesDiffer) {
  fw::Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.InRange(0, 1000000), b.InRange(0, 1000000));
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.Number(), b.Number());

  // Unseeded generators made together do not share a sequence.
  fw::Random c, d;
  // Eight draws from about 2^62 values practically never repeat, so a smaller set means a shared
  // sequence.
  std::set<int64_t> seen;
  for (int i = 0; i < 4; ++i) {
    seen.insert(c.InRange(0, int64_t(1) << 62));
    seen.insert(d.InRange(0, int64_t(1) << 62));
  }
  EXPECT_EQ(seen.size(), 8u);
}

// A fresh seed from entropy: two generators seeded alike part again.
TEST(Random, RandomizeSeedLeavesAKnownSequence) {
  fw::Random a(42), b(42);
  a.RandomizeSeed();
  b.RandomizeSeed();
  std::set<int64_t> seen;
  for (int i = 0; i < 4; ++i) {
    seen.insert(a.InRange(0, int64_t(1) << 62));
    seen.insert(b.InRange(0, int64_t(1) << 62));
  }
  EXPECT_EQ(seen.size(), 8u);
  fw::Random fixed(42);
  b.Seed(42);
  EXPECT_EQ(b.InRange(0, 1000000), fixed.InRange(0, 1000000)) << "Seed still restarts a known sequence";
}

TEST(Random, SharedIsOneInstance) {
  EXPECT_EQ(fw::Random::Shared().get(), fw::Random::Shared().get());
  const int64_t v = fw::Random::Shared()->InRange(0, 255);
  EXPECT_GE(v, 0);
  EXPECT_LE(v, 255);
}

}  // namespace
