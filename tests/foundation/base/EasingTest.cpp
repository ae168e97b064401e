// The easing curves: values at chosen points for every family, the ends of
// every curve (including the ones that do not land on a or b), the exact
// constants of Back and Bounce, and the lookup by id.

#include "foundation/base/KestovaEasing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// One row per curve, pairing the id with the function that the lookup must return. The name also
// selects the expected ends in StartsAndEndsWhereTheCurveSays, so renaming a row can change what
// is checked.
struct Curve {
  const char* name;
  int64_t id;
  KestovaEasing::Function fn;
};

// Ids run from 0 to 30 without gaps. A curve added as 31 would also need the unknown-id test
// changed, since that test uses 31 as the first id past the table.
const Curve kCurves[] = {
    {"Linear", 0, KestovaEasing::Linear},          {"QuadIn", 1, KestovaEasing::QuadIn},
    {"QuadOut", 2, KestovaEasing::QuadOut},        {"QuadInOut", 3, KestovaEasing::QuadInOut},
    {"CubicIn", 4, KestovaEasing::CubicIn},        {"CubicOut", 5, KestovaEasing::CubicOut},
    {"CubicInOut", 6, KestovaEasing::CubicInOut},  {"QuartIn", 7, KestovaEasing::QuartIn},
    {"QuartOut", 8, KestovaEasing::QuartOut},      {"QuartInOut", 9, KestovaEasing::QuartInOut},
    {"QuintIn", 10, KestovaEasing::QuintIn},       {"QuintOut", 11, KestovaEasing::QuintOut},
    {"QuintInOut", 12, KestovaEasing::QuintInOut}, {"SineIn", 13, KestovaEasing::SineIn},
    {"SineOut", 14, KestovaEasing::SineOut},       {"SineInOut", 15, KestovaEasing::SineInOut},
    {"ExpoIn", 16, KestovaEasing::ExpoIn},         {"ExpoOut", 17, KestovaEasing::ExpoOut},
    {"ExpoInOut", 18, KestovaEasing::ExpoInOut},   {"CircIn", 19, KestovaEasing::CircIn},
    {"CircOut", 20, KestovaEasing::CircOut},       {"CircInOut", 21, KestovaEasing::CircInOut},
    {"ElasticIn", 22, KestovaEasing::ElasticIn},   {"ElasticOut", 23, KestovaEasing::ElasticOut},
    {"ElasticInOut", 24, KestovaEasing::ElasticInOut}, {"BackIn", 25, KestovaEasing::BackIn},
    {"BackOut", 26, KestovaEasing::BackOut},       {"BackInOut", 27, KestovaEasing::BackInOut},
    {"BounceIn", 28, KestovaEasing::BounceIn},     {"BounceOut", 29, KestovaEasing::BounceOut},
    {"BounceInOut", 30, KestovaEasing::BounceInOut},
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as Curve. Failures then show the curve's name instead of the raw bytes of the struct.
void PrintTo(const Curve& c, std::ostream* os) { *os << c.name; }
// Becomes the test's suffix, so names must be unique and limited to letters, digits and
// underscores.
std::string curveName(const testing::TestParamInfo<Curve>& info) { return info.param.name; }

// ---------------------------------------------------------------------------
// Every curve: lookup, ends, a = b
// ---------------------------------------------------------------------------

class EveryCurve : public testing::TestWithParam<Curve> {};

// Compares the functions themselves, not their results, so two curves that agree at some points
// cannot be mistaken for each other.
TEST_P(EveryCurve, IdLooksUpThisCurve) {
  EXPECT_EQ(KestovaEasing::ForId(GetParam().id), GetParam().fn);
}

// From 100 to 300 (c = 200). The exceptions to "starts at a, ends at b" are
// part of the curves' character and are kept.
TEST_P(EveryCurve, StartsAndEndsWhereTheCurveSays) {
  const double a = 100, b = 300, c = b - a;
  const std::string n = GetParam().name;
  double atStart = a, atEnd = b;
  // The start is 2^-10 of the change away from a: 200 / 1024 = 0.1953125, so the curve begins at
  // 100.1953125.
  if (n == "ExpoIn") atStart = a + c / 1024;
  // Each half covers half the change, so the gap halves to 200 / 2048 = 0.09765625 and appears at
  // both ends. The comma keeps both assignments under the one condition.
  if (n == "ExpoInOut") atStart = a + c / 2048, atEnd = b - c / 2048;
  if (n == "ExpoOut") atEnd = b - c / 1024;
  // This is 1 - 0.997651800625, the mirror of BounceOut's end. With c = 200 the start is
  // 100.469639875.
  if (n == "BounceIn") atStart = a + 0.002348199375 * c;
  if (n == "BounceInOut") atStart = a + 0.0011740996875 * c, atEnd = b - 0.0011740996875 * c;
  // BounceOut stops short of b, at 100 + 199.530360125 = 299.530360125.
  if (n == "BounceOut") atEnd = a + 0.997651800625 * c;
  EXPECT_NEAR(GetParam().fn(a, b, 0), atStart, 1e-9);
  EXPECT_NEAR(GetParam().fn(a, b, 1), atEnd, 1e-9);
}

// A tween that does not change its value stays put everywhere.
TEST_P(EveryCurve, EqualEndsGiveTheStartValue) {
  // The samples include both ends and the midpoint, where the InOut curves change halves. With b -
  // a = 0 a curve's shape must drop out, hence the tighter tolerance.
  for (double t : {0.0, 0.1, 0.25, 0.5, 0.6, 0.9, 1.0})
    EXPECT_NEAR(GetParam().fn(42, 42, t), 42, 1e-12) << "t = " << t;
}

// The value is finite on the whole unit range, the 0/0 points of the Elastic
// formulas included.
TEST_P(EveryCurve, FiniteOnTheUnitRange) {
  // Counting in integers makes t exactly 0, 0.5 and 1 at i = 0, 50 and 100; adding 0.01 repeatedly
  // would drift past those points.
  for (int i = 0; i <= 100; ++i) {
    const double t = i / 100.0;
    // Rejects both NaN and infinity. Nothing is said about the range, because some curves leave
    // the interval between a and b.
    EXPECT_TRUE(std::isfinite(GetParam().fn(-50, 50, t))) << "t = " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Easing, EveryCurve, testing::ValuesIn(kCurves), curveName);

// ---------------------------------------------------------------------------
// Values inside the range, per family
// ---------------------------------------------------------------------------

struct Point {
  // A single worked value: fn(a, b, t) must give expected. Several rows may use the same function,
  // so the name carries a suffix where needed to stay unique.
  const char* name;
  KestovaEasing::Function fn;
  double a, b, t, expected;
};

class CurveValue : public testing::TestWithParam<Point> {};

TEST_P(CurveValue, MatchesTheFormula) {
  const Point& p = GetParam();
  EXPECT_NEAR(p.fn(p.a, p.b, p.t), p.expected, 1e-9) << p.name << " at t = " << p.t;
}

// Expected values are written out, not computed by the code under test. QuadInOut at a quarter is
// 100 + 100 * 2 * 0.25² = 112.5, and QuadIn downwards is 100 - 100 * 0.5² = 75. BackInOut_dip uses
// half of BackIn_dip's time and twice its change, so it reaches the same dip. BounceOut_half is
// 0.75 + 7.5625 * 0.0454² = 0.7655875225, which would differ in the later digits if the constants
// were made more precise.
const Point kPoints[] = {
    {"Linear", KestovaEasing::Linear, 10, 20, 0.25, 12.5},
    {"QuadIn", KestovaEasing::QuadIn, 10, 20, 0.5, 12.5},
    {"QuadOut", KestovaEasing::QuadOut, 10, 20, 0.5, 17.5},
    {"QuadInOut_quarter", KestovaEasing::QuadInOut, 100, 200, 0.25, 112.5},
    {"QuadInOut_half", KestovaEasing::QuadInOut, 100, 200, 0.5, 150},
    {"QuadInOut_threequarters", KestovaEasing::QuadInOut, 100, 200, 0.75, 187.5},
    {"QuadIn_downwards", KestovaEasing::QuadIn, 100, 0, 0.5, 75},
    {"CubicIn", KestovaEasing::CubicIn, 100, 200, 0.5, 112.5},
    {"CubicOut", KestovaEasing::CubicOut, 100, 200, 0.5, 187.5},
    {"CubicInOut", KestovaEasing::CubicInOut, 100, 200, 0.25, 106.25},
    {"QuartIn", KestovaEasing::QuartIn, 100, 200, 0.5, 106.25},
    {"QuartOut", KestovaEasing::QuartOut, 100, 200, 0.5, 193.75},
    {"QuartInOut", KestovaEasing::QuartInOut, 100, 200, 0.75, 196.875},
    {"QuintIn", KestovaEasing::QuintIn, 100, 200, 0.5, 103.125},
    {"QuintOut", KestovaEasing::QuintOut, 100, 200, 0.5, 196.875},
    {"QuintInOut", KestovaEasing::QuintInOut, 100, 200, 0.25, 101.5625},
    {"SineIn", KestovaEasing::SineIn, 100, 200, 0.5, 129.28932188134524},
    {"SineOut", KestovaEasing::SineOut, 100, 200, 0.5, 170.71067811865476},
    {"SineInOut", KestovaEasing::SineInOut, 100, 200, 0.5, 150},
    {"ExpoIn", KestovaEasing::ExpoIn, 100, 200, 0.5, 103.125},
    {"ExpoOut", KestovaEasing::ExpoOut, 100, 200, 0.5, 196.875},
    {"ExpoInOut", KestovaEasing::ExpoInOut, 100, 200, 0.75, 198.4375},
    {"CircIn", KestovaEasing::CircIn, 100, 200, 0.5, 113.39745962155614},
    {"CircOut", KestovaEasing::CircOut, 100, 200, 0.5, 186.60254037844385},
    {"CircInOut", KestovaEasing::CircInOut, 100, 200, 0.5, 150},
    {"ElasticIn", KestovaEasing::ElasticIn, 100, 200, 0.5, 99.7347124105952},
    {"ElasticOut", KestovaEasing::ElasticOut, 100, 200, 0.5, 200.2652875894048},
    // The first half ends where ElasticIn ends: at the midpoint.
    {"ElasticInOut_half", KestovaEasing::ElasticInOut, 100, 200, 0.5, 150},
    // Back overshoots by a tenth of the change, s = 1.70158.
    {"BackIn_dip", KestovaEasing::BackIn, 0, 1, 0.4199, -0.1000040708321936},
    {"BackOut_overshoot", KestovaEasing::BackOut, 0, 1, 0.5801, 1.1000040708321936},
    {"BackInOut_dip", KestovaEasing::BackInOut, 0, 2, 0.20995, -0.1000040708321936},
    // The bounce's four-digit constants: a step up at 0.909, a dip at 0.9581.
    {"BounceOut_half", KestovaEasing::BounceOut, 0, 1, 0.5, 0.7655875225},
    {"BounceOut_step", KestovaEasing::BounceOut, 0, 1, 0.909, 1.002606750625},
    {"BounceOut_dip", KestovaEasing::BounceOut, 0, 1, 0.9581, 0.984375},
    {"BounceOut_end", KestovaEasing::BounceOut, 100, 200, 1, 199.7651800625},
    {"BounceIn_mirror", KestovaEasing::BounceIn, 0, 1, 0.5, 1 - 0.7655875225},
};

// A separate overload is needed because Point and Curve are unrelated types, although both print
// just their name.
void PrintTo(const Point& c, std::ostream* os) { *os << c.name; }
std::string pointName(const testing::TestParamInfo<Point>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Easing, CurveValue, testing::ValuesIn(kPoints), pointName);

// ---------------------------------------------------------------------------
// Lookup of ids outside the table
// ---------------------------------------------------------------------------

TEST(EasingLookup, UnknownIdIsLinear) {
  // -1 and 31 sit directly outside the table's ids at either end, and 1000 lies far beyond it.
  for (int64_t id : {int64_t(-1), int64_t(31), int64_t(1000)}) {
    EXPECT_EQ(KestovaEasing::ForId(id), KestovaEasing::Linear) << id;
    // Apply must fall back in the same way as ForId: 10 + (20 - 10) * 0.25 = 12.5.
    EXPECT_DOUBLE_EQ(KestovaEasing::Apply(id, 10, 20, 0.25), 12.5) << id;
  }
}

}  // namespace
