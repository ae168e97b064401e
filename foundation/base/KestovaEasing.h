#pragma once
// The easing curves of the tween engine. Each maps the progress t of a tween
// (0 at its start, 1 when its length has passed) to its value between the
// start value a and the end value b. All are pure functions without state.
//
// The In and Out forms of the Quad ... Bounce families are Penner's equations
// written for a start and an end value; Elastic is a formula of its own. Each
// InOut form runs its family's In from a to the midpoint over the first half
// and its Out from the midpoint to b over the second, each at double speed.
//
// The constants are part of the look of every animation in the suite and are
// kept exactly: the Back overshoot 1.70158, the Elastic frequency 25 and
// amplitude 0.04, and the bounce's four-digit breakpoints (0.3636, 0.7272,
// 0.909) and offsets (0.5454, 0.8181, 0.9581), so BounceOut ends at
// 0.997651800625 of the way, not exactly at b. The Expo pair has no special
// case at its ends either.
//
// The engine looks curves up by id (KestovaAnimator::Easings holds the same
// numbers); an id outside 0 ... 30 gets Linear.

#include <cstdint>

namespace KestovaEasing {

using Function = double (*)(double a, double b, double t);

// Number of curves; ids run from 0 (Linear) to Count - 1 (BounceInOut).
constexpr int64_t Count = 31;

// The curve for an id; Linear for an id outside 0 ... Count - 1.
Function ForId(int64_t id);
// Applies the curve of an id (Linear for an unknown id).
double Apply(int64_t id, double a, double b, double t);

double Linear(double a, double b, double t);
double QuadIn(double a, double b, double t);
double QuadOut(double a, double b, double t);
double QuadInOut(double a, double b, double t);
double CubicIn(double a, double b, double t);
double CubicOut(double a, double b, double t);
double CubicInOut(double a, double b, double t);
double QuartIn(double a, double b, double t);
double QuartOut(double a, double b, double t);
double QuartInOut(double a, double b, double t);
double QuintIn(double a, double b, double t);
double QuintOut(double a, double b, double t);
double QuintInOut(double a, double b, double t);
double SineIn(double a, double b, double t);
double SineOut(double a, double b, double t);
double SineInOut(double a, double b, double t);
double ExpoIn(double a, double b, double t);
double ExpoOut(double a, double b, double t);
double ExpoInOut(double a, double b, double t);
double CircIn(double a, double b, double t);
double CircOut(double a, double b, double t);
double CircInOut(double a, double b, double t);
// The formulas divide 0 by 0 at ElasticIn's t = 1 and ElasticOut's t = 0;
// there they return their limits, b and a.
double ElasticIn(double a, double b, double t);
double ElasticOut(double a, double b, double t);
double ElasticInOut(double a, double b, double t);
double BackIn(double a, double b, double t);
double BackOut(double a, double b, double t);
double BackInOut(double a, double b, double t);
double BounceIn(double a, double b, double t);
double BounceOut(double a, double b, double t);
double BounceInOut(double a, double b, double t);

}  // namespace KestovaEasing
