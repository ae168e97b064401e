// Matrices: the transform attribute parser, the constructors and their
// degree constant, the algebra, point mapping, and the projective quad maps.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "tests/foundation/svg/SvgTestSupport.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace T = KestovaSVGTolmar;
using T::Matrix;

// Entries are row by row, so for the transform matrices x' = m[0]x + m[1]y + m[2] and y' = m[3]x +
// m[4]y + m[5]. A tolerance of 0 demands equal values, though 0 and -0 still match; a NaN entry
// fails at any tolerance.
void expectMatrix(const Matrix& expected, const Matrix& actual, double tolerance = 1e-12) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(expected[size_t(i)], actual[size_t(i)], tolerance) << "entry " << i;
}

// ---- The transform attribute ----------------------------------------------------

struct TransformCase {
  const char* text;
  Matrix expected;
};

class TransformText : public testing::TestWithParam<TransformCase> {};

// Parsing and composition are checked together: a wrong product order fails here just as a misread
// number does.
TEST_P(TransformText, ComposesToTheMatrix) {
  expectMatrix(GetParam().expected, T::buildTransformationMatrix(QString::fromUtf8(GetParam().text)));
}

const Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Tracing the two orders: translate(10,20) scale(2) gives x' = 2x + 10, while scale(2)
// translate(10,20) gives x' = 2(x + 10) = 2x + 20. Surplus arguments to translate and scale are
// ignored. A function that is unknown, has too few arguments or lacks its closing bracket
// contributes the identity, and its neighbours still apply.
INSTANTIATE_TEST_SUITE_P(
    Table, TransformText,
    testing::Values(
        TransformCase{"", kIdentity}, TransformCase{"no brackets at all", kIdentity},
        TransformCase{"translate(10)", {1, 0, 10, 0, 1, 0, 0, 0, 1}},
        TransformCase{"translate(10, 20)", {1, 0, 10, 0, 1, 20, 0, 0, 1}},
        TransformCase{"translate(10 20)", {1, 0, 10, 0, 1, 20, 0, 0, 1}},
        TransformCase{"translate(10,20,30)", {1, 0, 10, 0, 1, 20, 0, 0, 1}},
        // The last function written acts on a point first.
        TransformCase{"translate(10,20) scale(2)", {2, 0, 10, 0, 2, 20, 0, 0, 1}},
        TransformCase{"scale(2) translate(10,20)", {2, 0, 20, 0, 2, 40, 0, 0, 1}},
        TransformCase{"scale(2)", {2, 0, 0, 0, 2, 0, 0, 0, 1}},
        TransformCase{"scale(2 3 4)", {2, 0, 0, 0, 3, 0, 0, 0, 1}},
        TransformCase{"matrix(1 2 3 4 5 6)", {1, 3, 5, 2, 4, 6, 0, 0, 1}},
        TransformCase{"matrix(1,2,3,4,5,6)", {1, 3, 5, 2, 4, 6, 0, 0, 1}},
        TransformCase{"matrix(1 2 3 4 5)", kIdentity}, TransformCase{"rotate(45 10)", kIdentity},
        TransformCase{"foo(1) scale(2)", {2, 0, 0, 0, 2, 0, 0, 0, 1}},
        TransformCase{"translate(5) rotate(45", {1, 0, 5, 0, 1, 0, 0, 0, 1}},
        TransformCase{"translate(10)   ", {1, 0, 10, 0, 1, 0, 0, 0, 1}},
        TransformCase{"SCALE(2)", {2, 0, 0, 0, 2, 0, 0, 0, 1}},
        TransformCase{"scale()", kIdentity}, TransformCase{"translate()", kIdentity},
        // SVG allows blanks inside the brackets and commas between functions.
        TransformCase{"translate( 10 20 )", {1, 0, 10, 0, 1, 20, 0, 0, 1}},
        TransformCase{"translate(10),scale(2)", {2, 0, 10, 0, 2, 0, 0, 0, 1}},
        TransformCase{"translate(1e1 -2.5e1)", {1, 0, 10, 0, 1, -25, 0, 0, 1}}));

TEST(TransformText, RotationUsesTheRendererDegreeConstant) {
  // 90 x 0.0174533 is not quite pi/2: the cosine is about -6.7e-7, not 0.
  const Matrix m = T::buildTransformationMatrix(QStringLiteral("rotate(90)"));
  // 90 x 0.0174533 = 1.570797, which pins the constant itself; a more exact pi / 180 would miss
  // this tolerance.
  EXPECT_NEAR(std::cos(1.570797), m[0], 1e-15);
  EXPECT_NEAR(-6.732e-7, m[0], 1e-9);
  // Guards against snapping tiny cosines to zero, which the tolerance of the line above would not
  // make obvious.
  EXPECT_NE(0.0, m[0]);
  // Entry 1 is minus the sine and entry 3 the sine, so a positive angle turns the x axis towards
  // the y axis.
  EXPECT_NEAR(-0.9999999999997734, m[1], 1e-15);
  EXPECT_NEAR(0.9999999999997734, m[3], 1e-15);
  // The parser and the constructor must share one constant, and function names match in any letter
  // case.
  expectMatrix(T::rotationMatrix(30), T::buildTransformationMatrix(QStringLiteral("ROTATE(30)")));
}

// The centre is a fixed point whatever the angle, so this holds regardless of the degree constant.
// It fails if the shifts to and from the centre are swapped or one is left out.
TEST(TransformText, RotationAboutAPointKeepsThatPoint) {
  const Matrix m = T::buildTransformationMatrix(QStringLiteral("rotate(45 10 10)"));
  double x = 10, y = 10;
  // The point is mapped in place: x and y are both input and output.
  T::transformPoint(x, y, m);
  EXPECT_NEAR(10, x, 1e-9);
  EXPECT_NEAR(10, y, 1e-9);
}

TEST(TransformText, SkewAnglesAreDegrees) {
  // skewX fills entry 1, so x shifts with y; skewY fills entry 3, so y shifts with x. 45 x
  // 0.0174533 = 0.7853985.
  EXPECT_NEAR(std::tan(0.7853985), T::buildTransformationMatrix(QStringLiteral("skewX(45)"))[1], 1e-15);
  EXPECT_NEAR(1.0000006732, T::skewXMatrix(45)[1], 1e-9);
  EXPECT_NEAR(std::tan(0.523599), T::buildTransformationMatrix(QStringLiteral("skewy(30)"))[3], 1e-15);
  // Near 90 degrees the tangent is huge but finite.
  const double t = T::skewXMatrix(90)[1];
  EXPECT_TRUE(std::isfinite(t));
  // The angle lands about 6.7e-7 past pi/2, so the tangent is negative, near -1.5e6, where a
  // slightly smaller constant would give a huge positive value.
  EXPECT_LT(t, -1e6);
}

// ---- Constructors and algebra --------------------------------------------------------

TEST(Matrices, Constructors) {
  expectMatrix(kIdentity, T::identityMatrix(), 0);
  expectMatrix(kIdentity, T::rotationMatrix(0), 0);
  // Arguments run down the columns as in SVG's matrix(a b c d e f), while storage runs along the
  // rows, hence 1, 3, 5 first.
  expectMatrix({1, 3, 5, 2, 4, 6, 0, 0, 1}, T::matrix(1, 2, 3, 4, 5, 6), 0);
  expectMatrix({2, 0, 0, 0, 3, 0, 0, 0, 1}, T::scaleMatrix(2, 3), 0);
  expectMatrix({1, 0, 10, 0, 1, 20, 0, 0, 1}, T::translationMatrix(10, 20), 0);
  const Matrix r180 = T::rotationMatrix(180);
  // 180 x 0.0174533 = 3.141594 overshoots pi by about 1.3464e-6, which shows up as a small
  // negative sine in entry 3.
  EXPECT_NEAR(-0.9999999999990936, r180[0], 1e-15);
  EXPECT_NEAR(-1.3464e-6, r180[3], 1e-9);
}

// Scaling first takes x from 1 to 2 and then to 12; the other order would give (1 + 10) x 2 = 22.
TEST(Matrices, ProductAppliesTheRightOperandFirst) {
  double x = 1, y = 1;
  T::transformPoint(x, y, T::matrixMultiply(T::translationMatrix(10, 0), T::scaleMatrix(2, 2)));
  EXPECT_DOUBLE_EQ(12, x);
  EXPECT_DOUBLE_EQ(2, y);
  const Matrix m = T::matrix(1, 2, 3, 4, 5, 6);
  expectMatrix(m, T::matrixMultiply(T::identityMatrix(), m), 0);
  expectMatrix(m, T::matrixMultiply(m, T::identityMatrix()), 0);
}

// The adjugate is the inverse times the determinant and needs no division. Here det = 48 + 5 - 12
// = 41, so the product must be 41 on the diagonal and 0 elsewhere.
TEST(Matrices, AdjugateTimesMatrixIsTheDeterminant) {
  expectMatrix(kIdentity, T::matrixAdjugate(T::identityMatrix()), 0);
  const Matrix m = {2, 1, 3, 0, 4, 5, 1, 0, 6};
  const double det = 2 * (4 * 6 - 5 * 0) - 1 * (0 * 6 - 5 * 1) + 3 * (0 * 0 - 4 * 1);
  expectMatrix({det, 0, 0, 0, det, 0, 0, 0, det}, T::matrixMultiply(T::matrixAdjugate(m), m), 1e-12);
  EXPECT_EQ(-2, T::matrixDeterminant2x2(1, 2, 3, 4));
}

// No tolerance is allowed. A turn of 360 degrees comes to 6.283188 radians, a little over a full
// circle, so its sine is not 0 and it does not count as a translation. A NaN entry also gives
// false.
TEST(Matrices, TranslationTestIsExact) {
  EXPECT_TRUE(T::isTranslationMatrix(T::identityMatrix()));
  EXPECT_TRUE(T::isTranslationMatrix(T::translationMatrix(-3.5, 1e9)));
  EXPECT_FALSE(T::isTranslationMatrix({1.0000001, 0, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_FALSE(T::isTranslationMatrix(T::rotationMatrix(360)));
  EXPECT_FALSE(T::isTranslationMatrix({1, 0, 0, 0, 1, 0, 0, 0, std::nan("")}));
}

// The int64_t arguments select the integer overload. 3 x 0.5 = 1.5 becomes 1 and -1.5 becomes -1;
// rounding down would give -2.
TEST(Matrices, IntegerMappingTruncatesTowardZero) {
  int64_t x = 3, y = 5;
  T::transformPoint(x, y, T::scaleMatrix(0.5, 0.5));
  EXPECT_EQ(1, x);
  EXPECT_EQ(2, y);
  x = -3;
  y = -5;
  T::transformPoint(x, y, T::scaleMatrix(0.5, 0.5));
  EXPECT_EQ(-1, x);
  EXPECT_EQ(-2, y);
}

struct AngleCase {
  double ux, uy, vx, vy, degrees;
};
class AngleBetween : public testing::TestWithParam<AngleCase> {};
// The angle runs from u to v, with (1, 0) to (0, 1) as 90. The comparison is exact, so results
// must be whole numbers.
TEST_P(AngleBetween, WholeDegreesFrom0To359) {
  const AngleCase& c = GetParam();
  EXPECT_EQ(c.degrees, T::angleBetweenVectors(c.ux, c.uy, c.vx, c.vy));
}
// For -1.5 degrees the cut gives -1 and the wrap 359; wrapping first would give 358.5 and then
// 358. A zero vector or a NaN component yields 0.
INSTANTIATE_TEST_SUITE_P(Table, AngleBetween,
                         testing::Values(AngleCase{1, 0, 0, 1, 90}, AngleCase{1, 0, 0, -1, 270},
                                         AngleCase{1, 0, -1, 0, 180}, AngleCase{0, 1, 1, 0, 270},
                                         AngleCase{1, 0, 1, 0, 0}, AngleCase{1, 0, 0, 0, 0},
                                         // The fraction is cut before the wrap.
                                         AngleCase{1, 0, std::cos(-0.5 * M_PI / 180), std::sin(-0.5 * M_PI / 180), 0},
                                         AngleCase{1, 0, std::cos(-1.5 * M_PI / 180), std::sin(-1.5 * M_PI / 180), 359},
                                         AngleCase{0, 0, std::nan(""), 1, 0}));

// ---- Quad mappings -------------------------------------------------------------------------

struct QuadCase {
  // Corners are the images of (0,0), (1,0), (1,1) and (0,1), in that order.
  std::vector<fw::Point> quad;
  // Laid out for row vectors, unlike the transform matrices above: entries 6 and 7 hold the shift,
  // entries 2 and 5 the perspective part.
  Matrix expected;
};
class SquareToQuad : public testing::TestWithParam<QuadCase> {};
TEST_P(SquareToQuad, Maps) { expectMatrix(GetParam().expected, T::mapQuadToQuad(GetParam().quad)); }
// A parallelogram gives an affine matrix, with entries 2 and 5 zero. The third quad is not one: at
// (1,1) its matrix gives (2, 2) over w = 2, which is the corner (1,1). The all-zero matrix is the
// signal for no mapping.
INSTANTIATE_TEST_SUITE_P(
    Table, SquareToQuad,
    testing::Values(QuadCase{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
                    QuadCase{{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, {4, 0, 0, 0, 2, 0, 0, 0, 1}},
                    QuadCase{{{0, 0}, {2, 0}, {1, 1}, {0, 1}}, {2, 0, 0, 0, 2, 1, 0, 0, 1}},
                    // Corners on one line: no mapping.
                    QuadCase{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
                    // Points after the fourth are ignored.
                    QuadCase{{{0, 0}, {4, 0}, {4, 2}, {0, 2}, {99, 99}}, {4, 0, 0, 0, 2, 0, 0, 0, 1}}));

// Row orientation: (x, y, 1) times the matrix, divided by the third part.
fw::Point mapRow(const Matrix& m, double x, double y) {
  // w must not be zero for the points passed in. For the quad of the first test below it is y + 1,
  // between 1 and 2 over the unit square.
  const double w = m[2] * x + m[5] * y + m[8];
  return {(m[0] * x + m[3] * y + m[6]) / w, (m[1] * x + m[4] * y + m[7]) / w};
}

TEST(QuadMapping, ProjectiveBranchMapsTheCorners) {
  const std::vector<fw::Point> quad = {{0, 0}, {2, 0}, {1, 1}, {0, 1}};
  const Matrix m = T::mapQuadToQuad(quad);
  const fw::Point unit[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    const fw::Point p = mapRow(m, unit[i].X, unit[i].Y);
    EXPECT_NEAR(quad[size_t(i)].X, p.X, 1e-12);
    EXPECT_NEAR(quad[size_t(i)].Y, p.Y, 1e-12);
  }
}

TEST(QuadMapping, QuadOntoItselfIsAMultipleOfTheIdentity) {
  const std::vector<fw::Point> q = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
  // The factor 8 is the determinant of the unit-square mapping diag(4, 2, 1), left in because the
  // source side is inverted by its adjugate. It cancels when a point is divided by w.
  expectMatrix({8, 0, 0, 0, 8, 0, 0, 0, 8}, T::mapQuadToQuad(q, q));
  // And between two quads, corner onto corner.
  const std::vector<fw::Point> target = {{10, 5}, {30, 8}, {28, 40}, {12, 35}};
  const Matrix m = T::mapQuadToQuad(q, target);
  for (size_t i = 0; i < 4; ++i) {
    const fw::Point p = mapRow(m, q[i].X, q[i].Y);
    EXPECT_NEAR(target[i].X, p.X, 1e-9);
    EXPECT_NEAR(target[i].Y, p.Y, 1e-9);
  }
}

// Both lists need four points; the second call has a full source and a short target.
TEST(QuadMapping, FewerThanFourPointsRaise) {
  EXPECT_THROW(T::mapQuadToQuad({{0, 0}, {1, 0}, {1, 1}}), fw::OutOfBoundsException);
  EXPECT_THROW(T::mapQuadToQuad({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}}), fw::OutOfBoundsException);
}

TEST(QuadMapping, BoundingRectangleTruncatesTowardZero) {
  fw::Point tl, br;
  // The least x, -2.7, becomes -2 and the least y, -1.5, becomes -1, where rounding down would
  // give -3 and -2.
  T::getBoundingRectangle({{-2.7, 3.9}, {5.2, -1.5}}, tl, br);
  EXPECT_EQ(fw::Point(-2, -1), tl);
  EXPECT_EQ(fw::Point(5, 3), br);
  // An empty list leaves the search's starting values, so the top left lies beyond the bottom
  // right. The corners from the previous call are overwritten, not extended.
  T::getBoundingRectangle({}, tl, br);
  EXPECT_EQ(fw::Point(10000000, 10000000), tl);
  EXPECT_EQ(fw::Point(-10000000, -10000000), br);
}

// ---- Drawing under a transform ---------------------------------------------------------

class TransformedPicture : public testing::Test {
 protected:
  // googletest builds a new fixture for each test, so every test starts with its own undrawn
  // target.
  fw::Ref<fw::Picture> source = fw::Picture::FromQImage(svgtest::checkerImage(4, 3));
  fw::Ref<fw::Picture> target = fw::New<fw::Picture>(20, 20);
};

TEST_F(TransformedPicture, IdentityCopiesEveryPixel) {
  T::DrawTransformedPicture(target->Graphics(), source, T::identityMatrix());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(svgtest::pixel(source, x, y), svgtest::pixel(target, x, y)) << x << "," << y;
  // These are the first positions past the right and bottom edges of the 4 x 3 source; ink here
  // would mean the copy spills over.
  EXPECT_TRUE(svgtest::clear(svgtest::pixel(target, 4, 0)));
  EXPECT_TRUE(svgtest::clear(svgtest::pixel(target, 0, 3)));
}

TEST_F(TransformedPicture, WholePixelTranslationMovesEveryPixel) {
  T::DrawTransformedPicture(target->Graphics(), source, T::translationMatrix(10, 5));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(svgtest::pixel(source, x, y), svgtest::pixel(target, x + 10, y + 5));
  // 4 x 3 = 12, so nothing was drawn besides the moved pixels checked above.
  EXPECT_EQ(12, svgtest::inkCount(target));
}

// One source pixel covers a million target pixels, so the whole 20 x 20 surface sees only the
// first one. The top edge falls to the right by tan 10 per pixel, reaching y = 3.35 at x = 19,
// which leaves (19, 0) outside.
TEST_F(TransformedPicture, ScanStaysOnTheSurface) {
  // Corners a million pixels away: the visible part is scanned, no more.
  T::DrawTransformedPicture(target->Graphics(), source,
                            T::matrixMultiply(T::scaleMatrix(1e6, 1e6), T::rotationMatrix(10)));
  const fw::Color corner = svgtest::pixel(source, 0, 0);
  const fw::Color near = svgtest::pixel(target, 1, 10);  // inside the turned picture's first pixel
  EXPECT_NEAR(corner.Red(), near.Red(), 1);
  EXPECT_NEAR(corner.Green(), near.Green(), 1);
  EXPECT_NEAR(corner.Blue(), near.Blue(), 1);
  EXPECT_TRUE(svgtest::clear(svgtest::pixel(target, 19, 0)));  // above the turned top edge
  // The target keeps its earlier ink, so the two calls that must draw nothing are checked against
  // this count rather than against 0.
  const int ink = svgtest::inkCount(target);
  T::DrawTransformedPicture(target->Graphics(), source, T::translationMatrix(-1e12, 1e12));
  T::DrawTransformedPicture(target->Graphics(), source, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ink, svgtest::inkCount(target));
}

TEST_F(TransformedPicture, OnePixelHighPictureDrawsNothing) {
  // Its corners lie on one line, so no position maps back into it.
  auto line = fw::Picture::FromQImage(svgtest::checkerImage(5, 1));
  // With the identity matrix, the blank result can only come from the picture's height, not from
  // the transform.
  T::DrawTransformedPicture(target->Graphics(), line, T::identityMatrix());
  EXPECT_EQ(0, svgtest::inkCount(target));
}

}  // namespace
