/*
 * Computes eased values: each curve takes a start a, an end b and a time fraction t, and returns
 * the value for that moment. In and Out shapes are written as formulas, while the InOut ones are
 * joined from their family's pair by inOut. The engine's tick enters through Apply, which lets
 * ForId pick the curve by its number. Nothing here holds state or clamps t, so the formulas are
 * meant for t from 0 to 1.
 */
#include "foundation/base/KestovaEasing.h"

#include <array>
#include <cmath>

namespace KestovaEasing {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kBackS = 1.70158;
constexpr double kBackS1 = 2.70158;  // kBackS + 1
// Amplitude times frequency must stay 1 (0.04 * 25). Near t = 1 the sine in ElasticIn shrinks like
// 25 * (t - 1), which cancels the divisor and leaves exactly that product, so the curve runs into
// b without a jump.
constexpr double kElasticAmplitude = 0.04;
constexpr double kElasticFrequency = 25.0;
constexpr double kBounceFactor = 7.5625;

// The bounce shape from 0 to (almost) 1: four parabolas.
double bounce(double t) {
  if (t < 0.3636) return kBounceFactor * std::pow(t, 2);
  if (t < 0.7272) return kBounceFactor * std::pow(t - 0.5454, 2) + 0.75;
  if (t < 0.909) return kBounceFactor * std::pow(t - 0.8181, 2) + 0.9375;
  // At t = 1 this gives about 0.9977, not 1, so BounceOut stops just short of b; the engine
  // reports the exact end value on the finishing tick.
  return kBounceFactor * std::pow(t - 0.9581, 2) + 0.984375;
}

// First half: the family's In from a to the midpoint; second half: its Out
// from the midpoint to b.
double inOut(Function in, Function out, double a, double b, double t) {
  // Each half covers half the distance with its own time running from 0 to 1. QuadInOut from 0 to
  // 100 gives 12.5 at t = 0.25 (in from 0 to 50 at 0.5) and 87.5 at t = 0.75 (out from 50 to 100
  // at 0.5).
  const double m = a + (b - a) / 2;
  if (t <= 0.5) return in(a, m, 2 * t);
  return out(m, b, std::abs(1 - 2 * t));
}

}  // namespace

// ---------------------------------------------------------------------------
// Linear and the polynomial families
// ---------------------------------------------------------------------------

double Linear(double a, double b, double t) { return a * (1 - t) + b * t; }

double QuadIn(double a, double b, double t) { return (b - a) * std::pow(t, 2) + a; }
double QuadOut(double a, double b, double t) { return -(b - a) * t * (t - 2) + a; }
double QuadInOut(double a, double b, double t) { return inOut(QuadIn, QuadOut, a, b, t); }

double CubicIn(double a, double b, double t) { return (b - a) * std::pow(t, 3) + a; }
double CubicOut(double a, double b, double t) {
  return (b - a) * ((t - 1) * std::pow(t - 1, 2) + 1) + a;
}
double CubicInOut(double a, double b, double t) { return inOut(CubicIn, CubicOut, a, b, t); }

double QuartIn(double a, double b, double t) { return (b - a) * std::pow(t, 4) + a; }
double QuartOut(double a, double b, double t) {
  return (b - a) * (1 - (t - 1) * std::pow(t - 1, 3)) + a;
}
double QuartInOut(double a, double b, double t) { return inOut(QuartIn, QuartOut, a, b, t); }

double QuintIn(double a, double b, double t) { return (b - a) * std::pow(t, 5) + a; }
double QuintOut(double a, double b, double t) { return (b - a) * (std::pow(t - 1, 5) + 1) + a; }
double QuintInOut(double a, double b, double t) { return inOut(QuintIn, QuintOut, a, b, t); }

// ---------------------------------------------------------------------------
// Sine, Expo and Circ
// ---------------------------------------------------------------------------

double SineIn(double a, double b, double t) {
  return (b - a) * (1 + std::sin(kHalfPi * t - kHalfPi)) + a;
}
double SineOut(double a, double b, double t) { return (b - a) * std::sin(kHalfPi * t) + a; }
double SineInOut(double a, double b, double t) { return inOut(SineIn, SineOut, a, b, t); }

// At t = 0 the power is 2^-10, so the curve starts about 0.1% of the way along rather than exactly
// at a; ExpoOut ends short of b by the same share.
double ExpoIn(double a, double b, double t) { return (b - a) * std::pow(2.0, 10 * (t - 1)) + a; }
double ExpoOut(double a, double b, double t) {
  return (b - a) * (1 - std::pow(2.0, -10 * t)) + a;
}
double ExpoInOut(double a, double b, double t) { return inOut(ExpoIn, ExpoOut, a, b, t); }

double CircIn(double a, double b, double t) {
  // Beyond t = 1 the root's argument is negative and the result is NaN. The tick copes because it
  // also finishes on p >= 1 and then reports ValueEnd instead of this value.
  return -(b - a) * (std::sqrt(1 - std::pow(t, 2)) - 1) + a;
}
double CircOut(double a, double b, double t) {
  return (b - a) * std::sqrt(1 - std::pow(t - 1, 2)) + a;
}
double CircInOut(double a, double b, double t) { return inOut(CircIn, CircOut, a, b, t); }

// ---------------------------------------------------------------------------
// Elastic, Back and Bounce
// ---------------------------------------------------------------------------

double ElasticIn(double a, double b, double t) {
  if (t == 1) return b;  // 0/0 in the formula; its limit
  return (b - a) * ((kElasticAmplitude * t / (t - 1)) * std::sin(kElasticFrequency * (t - 1))) + a;
}
double ElasticOut(double a, double b, double t) {
  if (t == 0) return a;  // 0/0 in the formula; its limit
  return (b - a) * ((kElasticAmplitude - kElasticAmplitude / t) * std::sin(kElasticFrequency * t) + 1) +
         a;
}
double ElasticInOut(double a, double b, double t) { return inOut(ElasticIn, ElasticOut, a, b, t); }

double BackIn(double a, double b, double t) {
  // The factor is negative while t is below about 0.63, so the value first backs away from the
  // goal: from 0 to 100 it is about -8.8 at t = 0.5.
  return (b - a) * (std::pow(t, 2) * (kBackS1 * t - kBackS)) + a;
}
double BackOut(double a, double b, double t) {
  return (b - a) * (std::pow(t - 1, 2) * (kBackS1 * (t - 1) + kBackS) + 1) + a;
}
double BackInOut(double a, double b, double t) { return inOut(BackIn, BackOut, a, b, t); }

double BounceIn(double a, double b, double t) { return (b - a) * (1 - bounce(1 - t)) + a; }
double BounceOut(double a, double b, double t) { return (b - a) * bounce(t) + a; }
double BounceInOut(double a, double b, double t) { return inOut(BounceIn, BounceOut, a, b, t); }

// ---------------------------------------------------------------------------
// Lookup by id
// ---------------------------------------------------------------------------

Function ForId(int64_t id) {
  // A curve's position is its id, so the order must match KestovaAnimatorEasing: 26 is BackOut in
  // both.
  static constexpr std::array<Function, Count> table = {
      Linear,     QuadIn,     QuadOut,      QuadInOut,  CubicIn,   CubicOut,   CubicInOut,
      QuartIn,    QuartOut,   QuartInOut,   QuintIn,    QuintOut,  QuintInOut, SineIn,
      SineOut,    SineInOut,  ExpoIn,       ExpoOut,    ExpoInOut, CircIn,     CircOut,
      CircInOut,  ElasticIn,  ElasticOut,   ElasticInOut, BackIn,  BackOut,    BackInOut,
      BounceIn,   BounceOut,  BounceInOut};
  // Checked before the cast, which would turn a negative id into a huge index.
  if (id < 0 || id >= Count) return Linear;
  return table[size_t(id)];
}

double Apply(int64_t id, double a, double b, double t) { return ForId(id)(a, b, t); }

}  // namespace KestovaEasing
