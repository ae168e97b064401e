// Path data: the tokeniser, its reading of numbers (which must agree with
// the framework's Val and IsNumeric), the command interpreter with its
// implicit repetition and curve reflection, its errors, and elliptical arcs
// including the degenerate ones.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"
#include "tests/foundation/svg/SvgTestSupport.h"

#include "framework/graphics/GraphicsPath.h"
#include "framework/values/Text.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace {

namespace T = KestovaSVGTolmar;
using T::detail::buildPathOutline;
using T::detail::PathOutline;

// ---- Tokens -----------------------------------------------------------------------------

struct TokenCase {
  const char* data;
  QStringList tokens;
};
class PathTokens : public testing::TestWithParam<TokenCase> {};
TEST_P(PathTokens, Cut) { EXPECT_EQ(GetParam().tokens, T::tokenizePathData(QString::fromUtf8(GetParam().data))); }
INSTANTIATE_TEST_SUITE_P(
    Table, PathTokens,
    testing::Values(TokenCase{"M10,20L-5-5", {"M", "10", "20", "L", "-5", "-5"}},
                    TokenCase{"M 10 20 L 30 40", {"M", "10", "20", "L", "30", "40"}},
                    TokenCase{"M1.5.5", {"M", "1.5", ".5"}}, TokenCase{"10-5", {"10", "-5"}},
                    TokenCase{"1e-3", {"1e-3"}}, TokenCase{"2E-3-4", {"2E-3", "-4"}},
                    TokenCase{"1e-3e-4", {"1e-3e-4"}}, TokenCase{"-.5-.5", {"-.5", "-.5"}},
                    TokenCase{"+5", {"+", "5"}}, TokenCase{"  M1 2  ", {"M", "1", "2"}},
                    TokenCase{"5,,6", {"5", "6"}}, TokenCase{"M1 2\t3", {"M", "1", "2", "\t", "3"}},
                    TokenCase{"1..2", {"1.", ".2"}}, TokenCase{"zM0 0Z", {"z", "M", "0", "0", "Z"}},
                    TokenCase{"", {}}, TokenCase{" , ", {}}));

// The reader computes short numbers itself; it must agree with the
// framework's conversion on every token the tokeniser can make.
struct NumberCase {
  const char* token;
};
class PathNumbers : public testing::TestWithParam<NumberCase> {};
TEST_P(PathNumbers, AgreeWithValAndIsNumeric) {
  const QString token = QString::fromUtf8(GetParam().token);
  bool numeric = false;
  const double v = T::detail::readPathNumber(token, numeric);
  EXPECT_EQ(fw::IsNumeric(token), numeric) << qPrintable(token);
  const double expected = fw::Val(token);
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(v));
  else
    EXPECT_EQ(expected, v) << qPrintable(token);
  EXPECT_EQ(std::signbit(expected), std::signbit(v)) << qPrintable(token);
}
INSTANTIATE_TEST_SUITE_P(
    Table, PathNumbers,
    testing::Values(NumberCase{"0"}, NumberCase{"-0"}, NumberCase{"12"}, NumberCase{"-12.5"}, NumberCase{".5"},
                    NumberCase{"-.5"}, NumberCase{"5."}, NumberCase{"-"}, NumberCase{"."}, NumberCase{"-."},
                    NumberCase{"e"}, NumberCase{"5e"}, NumberCase{"5e-"}, NumberCase{"5e3"}, NumberCase{"5E-3"},
                    NumberCase{"1e-3e-4"}, NumberCase{".e3"}, NumberCase{"5.e2"}, NumberCase{"0.000123"},
                    NumberCase{"123456789012345"}, NumberCase{"1234567890123456789"},
                    NumberCase{"0.1234567890123456789"}, NumberCase{"1e22"}, NumberCase{"1e23"},
                    NumberCase{"1e308"}, NumberCase{"1e309"}, NumberCase{"-1e999"}, NumberCase{"1e-400"},
                    NumberCase{"4.9e-324"}, NumberCase{"9007199254740993"}, NumberCase{"0.3"},
                    NumberCase{"00012.5000"}, NumberCase{"e-5"}, NumberCase{"ee"}, NumberCase{"1e99999999999"}));

TEST(PathNumbers, AgreeOnGeneratedTokens) {
  // Random strings over the tokeniser's number alphabet, cut into tokens.
  QRandomGenerator random(20240617);
  const char alphabet[] = "0123456789.-eE0123456789";
  for (int i = 0; i < 4000; ++i) {
    QString text;
    const int length = 1 + int(random.bounded(14));
    for (int k = 0; k < length; ++k) text += QLatin1Char(alphabet[random.bounded(int(sizeof alphabet) - 1)]);
    for (const QString& token : T::tokenizePathData(text)) {
      bool numeric = false;
      const double v = T::detail::readPathNumber(token, numeric);
      ASSERT_EQ(fw::IsNumeric(token), numeric) << qPrintable(token);
      ASSERT_EQ(fw::Val(token), v) << qPrintable(token);
    }
  }
}

// ---- The interpreter ----------------------------------------------------------------------

PathOutline outline(const char* data, double startX = 0, double startY = 0,
                    const T::Matrix& m = T::identityMatrix()) {
  T::detail::resetBudget();
  return buildPathOutline(QString::fromUtf8(data), m, startX, startY);
}

QPainterPath painterPath(const PathOutline& o) { return o.path->ToQPainterPath(); }

QPointF at(const PathOutline& o, int i) {
  const QPainterPath::Element e = painterPath(o).elementAt(i);
  return {e.x, e.y};
}

int count(const PathOutline& o) { return int(painterPath(o).elementCount()); }

TEST(PathCommands, SeparatorsDoNotMatter) {
  EXPECT_EQ(painterPath(outline("M10,20L30,40")), painterPath(outline("M 10 20 L 30 40")));
  EXPECT_EQ(painterPath(outline("M10-20l5.5.5")), painterPath(outline("M10,-20 l 5.5,0.5")));
}

struct MoveCase {
  const char* data;
  QPointF point;
};
class FirstMove : public testing::TestWithParam<MoveCase> {};
TEST_P(FirstMove, Lands) {
  const PathOutline o = outline(GetParam().data);
  ASSERT_EQ(1, count(o));
  EXPECT_EQ(GetParam().point, at(o, 0));
}
INSTANTIATE_TEST_SUITE_P(Table, FirstMove,
                         testing::Values(MoveCase{"M1.5.5", {1.5, 0.5}}, MoveCase{"M10-5", {10, -5}},
                                         MoveCase{"M-.5-.5", {-0.5, -0.5}}, MoveCase{"M1e-3 0", {0.001, 0}},
                                         MoveCase{"m2 3", {2, 3}}));

TEST(PathCommands, PairsAfterAMoveAreLines) {
  const PathOutline o = outline("M0 0 10 10 20 0");
  ASSERT_EQ(3, count(o));
  EXPECT_EQ(QPointF(10, 10), at(o, 1));
  EXPECT_EQ(QPointF(20, 0), at(o, 2));
  EXPECT_TRUE(painterPath(o).elementAt(2).isLineTo());
  // After m they are relative, each to the one before.
  const PathOutline r = outline("m1 1 2 2 3 3");
  EXPECT_EQ(QPointF(3, 3), at(r, 1));
  EXPECT_EQ(QPointF(6, 6), at(r, 2));
}

TEST(PathCommands, CommandsRepeatOverFurtherSets) {
  const PathOutline o = outline("L1 2 3 4");
  ASSERT_EQ(3, count(o));
  EXPECT_EQ(QPointF(3, 4), at(o, 2));
  const PathOutline h = outline("M1 1 h2 3 v4");
  EXPECT_EQ(QPointF(3, 1), at(h, 1));
  EXPECT_EQ(QPointF(6, 1), at(h, 2));
  EXPECT_EQ(QPointF(6, 5), at(h, 3));
}

TEST(PathCommands, StartsAtTheInheritedPoint) {
  // A start point handed down (x and y of a use or group) moves relative data.
  const PathOutline o = outline("m10 10", 5, 7);
  EXPECT_EQ(QPointF(15, 17), at(o, 0));
  const PathOutline empty = outline("", 5, 7);
  ASSERT_EQ(1, count(empty));
  EXPECT_EQ(QPointF(5, 7), at(empty, 0));
  EXPECT_FALSE(empty.closed);
}

TEST(PathCommands, PointsAreMappedThroughTheMatrix) {
  const PathOutline o = outline("M1 1 L2 3", 0, 0, T::matrixMultiply(T::translationMatrix(10, 0), T::scaleMatrix(2, 2)));
  EXPECT_EQ(QPointF(12, 2), at(o, 0));
  EXPECT_EQ(QPointF(14, 6), at(o, 1));
}

TEST(PathCommands, CloseAddsNoSegmentAndMovesTheCurrentPoint) {
  const PathOutline o = outline("M0 0 L10 0 L10 10 Z l5 5");
  ASSERT_EQ(4, count(o));
  EXPECT_EQ(QPointF(5, 5), at(o, 3));  // relative to the subpath start
  EXPECT_FALSE(o.closed);
  EXPECT_TRUE(outline("M0 0 L10 0 L10 10 z").closed);
  EXPECT_FALSE(outline("M0 0 Z L1 1").closed);
}

// The first control point of each curve segment.
QPointF firstControl(const PathOutline& o, int curve) {
  const QPainterPath p = painterPath(o);
  int seen = 0;
  for (int i = 0; i < p.elementCount(); ++i)
    if (p.elementAt(i).isCurveTo() && seen++ == curve) return {p.elementAt(i).x, p.elementAt(i).y};
  ADD_FAILURE() << "no curve " << curve;
  return {};
}

// A quadratic segment is kept as a cubic: c1 = p0 + 2/3 (c - p0).
QPointF quadControl(const PathOutline& o, int curve, QPointF from) {
  const QPointF c1 = firstControl(o, curve);
  return from + (c1 - from) * 1.5;
}

void expectNear(QPointF expected, QPointF actual) {
  EXPECT_NEAR(expected.x(), actual.x(), 1e-9);
  EXPECT_NEAR(expected.y(), actual.y(), 1e-9);
}

TEST(PathCommands, SmoothCubicsReflectTheLastControlPoint) {
  const PathOutline o = outline("M0 0 S1 1 2 0 3 -1 4 0");
  expectNear({0, 0}, firstControl(o, 0));  // nothing to reflect yet
  expectNear({3, -1}, firstControl(o, 1));
  expectNear({1, -1}, firstControl(outline("M0 0 C0 1 1 1 1 0 S2 -1 2 0"), 1));
  // A stray token between them clears the cubic memory.
  expectNear({1, 0}, firstControl(outline("M0 0 C0 1 1 1 1 0 + S2 -1 2 0"), 1));
}

TEST(PathCommands, SmoothQuadraticsReflectTheLastControlPoint) {
  const PathOutline o = outline("M0 0 Q1 1 2 0 T4 0 6 0");
  expectNear({3, -1}, quadControl(o, 1, {2, 0}));
  expectNear({5, 1}, quadControl(o, 2, {4, 0}));
  EXPECT_EQ(painterPath(o), painterPath(outline("M0 0 Q1 1 2 0 T4 0 T6 0")));
  expectNear({0, 0}, quadControl(outline("M0 0 T2 0"), 0, {0, 0}));
  // A stray token does not clear the quadratic memory.
  expectNear({3, -1}, quadControl(outline("M0 0 Q1 1 2 0 + T4 0"), 1, {2, 0}));
}

TEST(PathCommands, ANumberWhereACommandIsDueFails) {
  try {
    outline("10 20");
    FAIL() << "no exception";
  } catch (const T::SVGException& e) {
    EXPECT_EQ(2, e.ErrorNumber());
    EXPECT_EQ(QStringLiteral("Expected path command: 10"), e.Message());
  }
  // A line break that reaches the data (a character reference) ends the
  // repetition, and the next number has no command.
  try {
    outline("M0 0 L1 1\n2 2");
    FAIL() << "no exception";
  } catch (const T::SVGException& e) {
    EXPECT_EQ(QStringLiteral("Expected path command: 2"), e.Message());
  }
}

TEST(PathCommands, ParametersRunningPastTheEndFail) {
  EXPECT_THROW(outline("L1 2 3"), fw::OutOfBoundsException);
  EXPECT_THROW(outline("C1 2 3 4 5"), fw::OutOfBoundsException);
}

TEST(PathCommands, LineBreaksInTheAttributeAreBlanks) {
  // The XML reader turns a literal line break in an attribute into a blank;
  // written as a character reference it stays a line break.
  EXPECT_TRUE(svgtest::render(QStringLiteral("<path d=\"M0 0 L1 1\n2 2\" stroke=\"red\"/>")));
  EXPECT_FALSE(svgtest::render(QStringLiteral("<path d=\"M0 0 L1 1&#10;2 2\" stroke=\"red\"/>")));
}

// ---- Elliptical arcs -----------------------------------------------------------------------

struct Extent {
  double minY = 1e300, maxY = -1e300;
};
// The outline's own extent (curves, not their control points).
Extent extentOf(const PathOutline& o) {
  const QRectF r = painterPath(o).boundingRect();
  return {r.top(), r.bottom()};
}

QPointF last(const PathOutline& o) {
  const QPainterPath p = painterPath(o);
  const QPainterPath::Element e = p.elementAt(p.elementCount() - 1);
  return {e.x, e.y};
}

TEST(PathArcs, HalfCircleBySweep) {
  const PathOutline up = outline("M0 0 A10 10 0 0 1 20 0");
  EXPECT_NEAR(-10, extentOf(up).minY, 1e-3);
  EXPECT_LE(extentOf(up).maxY, 1e-3);
  EXPECT_NEAR(20, last(up).x(), 1e-3);
  EXPECT_NEAR(0, last(up).y(), 1e-3);
  const PathOutline down = outline("M0 0 A10 10 0 0 0 20 0");
  EXPECT_NEAR(10, extentOf(down).maxY, 1e-3);
  EXPECT_GE(extentOf(down).minY, -1e-3);
  EXPECT_NEAR(20, last(down).x(), 1e-3);
}

TEST(PathArcs, RadiiTooSmallAreScaledUp) {
  EXPECT_NEAR(-10, extentOf(outline("M0 0 A1 1 0 0 1 20 0")).minY, 1e-3);
}

TEST(PathArcs, RelativeFormMovesOnlyTheEndPoint) {
  const PathOutline o = outline("M10 10 a10 10 0 0 1 20 0 l0 5");
  EXPECT_NEAR(0, extentOf(o).minY, 1e-3);
  // The line after the arc starts from the arc's end, (30, 10).
  EXPECT_NEAR(30, last(o).x(), 1e-3);
  EXPECT_NEAR(15, last(o).y(), 1e-3);
}

TEST(PathArcs, RotatedArcEndsAtTheMappedEndPoint) {
  const PathOutline o = outline("M0 0 A20 10 30 0 1 20 5", 0, 0, T::scaleMatrix(3, 2));
  EXPECT_EQ(QPointF(60, 10), last(o));
}

// The largest distance, in device pixels, between the outline's curves and
// the ellipse (cx, cy, rx, ry) under a uniform scale, sampled along each curve.
double arcError(const QPainterPath& p, double cx, double cy, double rx, double ry, double scale) {
  double worst = 0;
  for (int i = 0; i < p.elementCount(); ++i) {
    if (p.elementAt(i).type != QPainterPath::CurveToElement) continue;
    const QPointF a = p.elementAt(i - 1), b = p.elementAt(i), c = p.elementAt(i + 1), d = p.elementAt(i + 2);
    for (int k = 0; k <= 64; ++k) {
      const double t = k / 64.0, u = 1 - t;
      const QPointF q = u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
      // Distance to the ellipse along the ray from the centre (exact for a
      // circle, close for these mild ellipses).
      const double x = q.x() / scale - cx, y = q.y() / scale - cy;
      const double onEllipse = 1 / std::sqrt(x * x / (rx * rx) + y * y / (ry * ry));
      worst = std::max(worst, std::abs(1 - onEllipse) * std::hypot(x, y) * scale);
    }
  }
  return worst;
}

int curveCount(const QPainterPath& p) {
  int n = 0;
  for (int i = 0; i < p.elementCount(); ++i) n += p.elementAt(i).type == QPainterPath::CurveToElement;
  return n;
}

struct ArcAccuracyCase {
  const char* data;
  double cx, cy, rx, ry;
  double scale;
  int maxCurves;  // as few pieces as the tolerance allows
};
class ArcAccuracy : public testing::TestWithParam<ArcAccuracyCase> {};
TEST_P(ArcAccuracy, WithinFiveThousandthsOfAPixelInFewPieces) {
  const ArcAccuracyCase& c = GetParam();
  const QPainterPath p = painterPath(outline(c.data, 0, 0, T::scaleMatrix(c.scale, c.scale)));
  EXPECT_LE(arcError(p, c.cx, c.cy, c.rx, c.ry, c.scale), 0.005) << c.data << " at " << c.scale;
  EXPECT_LE(curveCount(p), c.maxCurves) << c.data << " at " << c.scale;
  EXPECT_GE(curveCount(p), 1) << c.data;
}
INSTANTIATE_TEST_SUITE_P(
    Table, ArcAccuracy,
    testing::Values(ArcAccuracyCase{"M1 8A7 7 0 0 1 15 8", 8, 8, 7, 7, 1, 2},   // a 16-unit icon's half circle
                    ArcAccuracyCase{"M1 8A7 7 0 0 1 15 8", 8, 8, 7, 7, 16, 6},  // the same at 256 px
                    ArcAccuracyCase{"M0 256A256 256 0 1 1 512 256", 256, 256, 256, 256, 1, 8},
                    ArcAccuracyCase{"M2 8A6 3 0 1 0 14 8", 8, 8, 6, 3, 4, 6},
                    ArcAccuracyCase{"M8 1a7 7 0 1 0 0.5 0", 8.25, 7.9955, 7, 7, 2, 12}));

TEST(PathArcs, SweepsUnderADegreeAreDrawnAndContinueFromTheirEnd) {
  // A small turn near the start of a large circle: the outline goes on from
  // the arc's end, not from a point cut to a whole degree.
  const PathOutline o = outline("M100 0 A100 100 0 0 1 99.99 1.414 L99.99 20");
  const QPainterPath p = painterPath(o);
  ASSERT_GE(curveCount(p), 1);
  const QPointF arcEnd = p.elementAt(p.elementCount() - 2);
  EXPECT_NEAR(99.99, arcEnd.x(), 1e-9);
  EXPECT_NEAR(1.414, arcEnd.y(), 1e-9);
}

TEST(PathArcs, NearlyFullTurnsDrawADisc) {
  // Sweeping more than 359 degrees: librsvg draws a disc of radius 40.
  const auto p = KestovaSVGTolmar::ToPicture(
      QStringLiteral(R"(<svg viewBox="0 0 100 100"><path d="M50 10 a40 40 0 1 0 0.5 0"/></svg>)"), -1, -1);
  ASSERT_TRUE(p);
  EXPECT_TRUE(svgtest::opaque(svgtest::pixel(p, 50, 50)));
  EXPECT_TRUE(svgtest::opaque(svgtest::pixel(p, 15, 50)));
  EXPECT_TRUE(svgtest::clear(svgtest::pixel(p, 8, 50)));
  EXPECT_NEAR(3.14159 * 40 * 40, svgtest::inkCount(p), 2 * 3.14159 * 40 * 2);
}

TEST(PathArcs, ZeroRadiusIsAStraightLine) {
  for (const char* data : {"M0 0 A0 5 0 0 1 20 0", "M0 0 A5 0 0 0 1 20 0", "M0 0 a0 0 0 1 1 20 0"}) {
    const PathOutline o = outline(data);
    ASSERT_EQ(2, count(o)) << data;
    EXPECT_EQ(QPointF(20, 0), at(o, 1)) << data;
  }
}

TEST(PathArcs, CoincidentEndPointsDrawNothing) {
  const PathOutline o = outline("M5 5 A10 10 0 1 1 5 5 L6 6");
  ASSERT_EQ(2, count(o));
  EXPECT_EQ(QPointF(6, 6), at(o, 1));
}

TEST(PathArcs, DegenerateArcsStayFinite) {
  for (const char* data :
       {"M0 0 A1e-300 1e-300 0 0 1 1 1", "M0 0 A1e300 1e300 0 1 0 1 1", "M0 0 A-5 5 0 0 1 10 0",
        "M0 0 A5 5 1e308 1 1 10 0", "M0 0 A5 5 0 7 -3 10 0", "M0 0 A1e999 1 0 0 1 10 0",
        "M0 0 A5 5 0 0 1 1e-320 0"}) {
    const QPainterPath p = painterPath(outline(data));
    for (int i = 0; i < p.elementCount(); ++i) {
      ASSERT_TRUE(std::isfinite(p.elementAt(i).x)) << data;
      ASSERT_TRUE(std::isfinite(p.elementAt(i).y)) << data;
    }
  }
}

}  // namespace
