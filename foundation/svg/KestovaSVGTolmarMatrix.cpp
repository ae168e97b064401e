// Matrices: constructors, algebra, the transform attribute and the mapping of
// points. Every function returns a new matrix and changes no argument.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/values/Text.h"

#include <cmath>

namespace KestovaSVGTolmar {

using namespace detail;

namespace {
// Degrees to radians as the renderer has always converted them.
constexpr double kRadiansPerDegree = 0.0174533;
}  // namespace

// Matrices are stored row by row and act on column vectors, so a point reads its x offset from
// m[2] and its y offset from m[5].
Matrix identityMatrix() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

// Takes the six numbers in SVG order, which runs down the columns: 1 2 3 4 5 6 is stored as 1 3 5,
// 2 4 6, 0 0 1.
Matrix matrix(double a, double b, double c, double d, double e, double f) { return {a, c, e, b, d, f, 0, 0, 1}; }

// Because the constant is rounded, a full turn leaves a sine near 0.0000027, so the result fails
// isTranslationMatrix.
Matrix rotationMatrix(double degrees) {
  const double r = kRadiansPerDegree * degrees;
  const double c = std::cos(r);
  const double s = std::sin(r);
  return {c, -s, 0, s, c, 0, 0, 0, 1};
}

Matrix scaleMatrix(double sx, double sy) { return {sx, 0, 0, 0, sy, 0, 0, 0, 1}; }

Matrix skewXMatrix(double degrees) { return {1, std::tan(kRadiansPerDegree * degrees), 0, 0, 1, 0, 0, 0, 1}; }

Matrix skewYMatrix(double degrees) { return {1, 0, 0, std::tan(kRadiansPerDegree * degrees), 1, 0, 0, 0, 1}; }

Matrix translationMatrix(double tx, double ty) { return {1, 0, tx, 0, 1, ty, 0, 0, 1}; }

// The product applies b to a point first, then a. With a = translate(10, 0) and b = scale(2), x =
// 1 becomes 12; swapped, it becomes 22.
Matrix matrixMultiply(const Matrix& a, const Matrix& b) {
  Matrix r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
  return r;
}

double matrixDeterminant2x2(double a, double b, double c, double d) { return a * d - b * c; }

// The transposed cofactors: the inverse times the determinant, with no division, so a singular
// matrix is accepted too. Under mapPoint the common factor cancels in the division by w: for
// scale(2, 4), (8, 8) becomes (32 / 8, 16 / 8) = (4, 2).
Matrix matrixAdjugate(const Matrix& m) {
  return {matrixDeterminant2x2(m[4], m[7], m[5], m[8]), matrixDeterminant2x2(m[7], m[1], m[8], m[2]),
          matrixDeterminant2x2(m[1], m[4], m[2], m[5]), matrixDeterminant2x2(m[5], m[8], m[3], m[6]),
          matrixDeterminant2x2(m[8], m[2], m[6], m[0]), matrixDeterminant2x2(m[2], m[5], m[0], m[3]),
          matrixDeterminant2x2(m[3], m[6], m[4], m[7]), matrixDeterminant2x2(m[6], m[0], m[7], m[1]),
          matrixDeterminant2x2(m[0], m[3], m[1], m[4])};
}

// Compares exactly and leaves m[2] and m[5] free, so the identity passes too.
bool isTranslationMatrix(const Matrix& m) {
  return m[0] == 1 && m[1] == 0 && m[3] == 0 && m[4] == 1 && m[6] == 0 && m[7] == 0 && m[8] == 1;
}

// Each function is multiplied on the right, so the last one written acts on a point first. An
// unknown name or unsuitable count leaves the result as it was, and empty text gives the identity.
Matrix buildTransformationMatrix(const QString& text) {
  Matrix result = identityMatrix();
  const qsizetype length = text.size();
  qsizetype pos = 0;
  while (pos < length) {
    const qsizetype open = text.indexOf(QLatin1Char('('), pos);
    // An unfinished function ends the loop, but those already read still count.
    if (open < 0) break;
    const qsizetype close = text.indexOf(QLatin1Char(')'), open);
    if (close < 0) break;
    // SVG separates functions by white space and an optional comma.
    QStringView nameView = QStringView(text).mid(pos, open - pos).trimmed();
    while (nameView.startsWith(QLatin1Char(','))) nameView = nameView.mid(1).trimmed();
    const QString name = nameView.toString().toLower();
    // Commas and runs of blanks separate the numbers; blanks just inside
    // the brackets are dropped, as SVG allows.
    QString args = QStringView(text).mid(open + 1, close - open - 1).toString();
    args.replace(QLatin1Char(','), QLatin1Char(' '));
    args = args.trimmed();
    QString collapsed;
    collapsed.reserve(args.size());
    for (const QChar c : args)
      if (c != QLatin1Char(' ') || !collapsed.endsWith(QLatin1Char(' '))) collapsed += c;
    // Splitting empty text would give one empty item, and "scale()" would then pass as having one
    // argument.
    const QStringList items = collapsed.isEmpty() ? QStringList() : collapsed.split(QLatin1Char(' '));
    const qsizetype count = items.size();
    auto item = [&](qsizetype i) { return fw::Val(items[i]); };
    if (name == QLatin1String("matrix")) {
      if (count == 6) result = matrixMultiply(result, matrix(item(0), item(1), item(2), item(3), item(4), item(5)));
    } else if (name == QLatin1String("rotate")) {
      if (count == 1) {
        result = matrixMultiply(result, rotationMatrix(item(0)));
      } else if (count == 3) {
        // Turns about the given centre: the last factor moves it to the origin, the first moves it
        // back.
        result = matrixMultiply(result, translationMatrix(item(1), item(2)));
        result = matrixMultiply(result, rotationMatrix(item(0)));
        result = matrixMultiply(result, translationMatrix(-item(1), -item(2)));
      }
    } else if (name == QLatin1String("scale")) {
      if (count == 1) result = matrixMultiply(result, scaleMatrix(item(0), item(0)));
      else if (count >= 2) result = matrixMultiply(result, scaleMatrix(item(0), item(1)));
    } else if (name == QLatin1String("skewx")) {
      if (count >= 1) result = matrixMultiply(result, skewXMatrix(item(0)));
    } else if (name == QLatin1String("skewy")) {
      if (count >= 1) result = matrixMultiply(result, skewYMatrix(item(0)));
    } else if (name == QLatin1String("translate")) {
      if (count == 1) result = matrixMultiply(result, translationMatrix(item(0), 0));
      else if (count >= 2) result = matrixMultiply(result, translationMatrix(item(0), item(1)));
    }
    // Continues past the bracket, so every round advances; a separating comma lands in the next
    // name and is stripped there.
    pos = close + 1;
  }
  return result;
}

void transformPoint(double& x, double& y, const Matrix& m) { mapPoint(x, y, m); }

// Works on double copies, so fractions are dropped only after the whole mapping.
void transformPoint(int64_t& x, int64_t& y, const Matrix& m) {
  double dx = double(x);
  double dy = double(y);
  transformPoint(dx, dy, m);
  x = fw::TruncToInt64(dx);
  y = fw::TruncToInt64(dy);
}

double angleBetweenVectors(double ux, double uy, double vx, double vy) {
  const double k = 180 / std::acos(-1.0);
  const double d = std::atan2(vy, vx) * k - std::atan2(uy, ux) * k;
  // The remainder keeps the sign of the dividend, hence the correction: from (0, 1) to (1, 0)
  // gives -90, returned as 270.
  int64_t r = fw::TruncToInt64(d) % 360;
  if (r < 0) r += 360;
  return double(r);
}

}  // namespace KestovaSVGTolmar
