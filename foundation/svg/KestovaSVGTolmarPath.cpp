// Path data: the tokeniser, the command interpreter and elliptical arcs.
//
// Nearly every icon is made of paths, so this is the renderer's hot loop: the
// tokens are spans of the "d" text, their numbers read once, and nothing is
// allocated per token.
//
// Sections:
//   1. Tokens
//   2. Elliptical arcs
//   3. The command interpreter (render_path)

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/graphics/GraphicsPath.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace KestovaSVGTolmar {

using fw::Ref;
using namespace detail;

namespace {

// ===========================================================================
// 1. Tokens
// ===========================================================================

struct Token {
  qsizetype start = 0;
  qsizetype length = 0;
  bool numeric = false;  // the whole token is a number
  double value = 0;      // the number at its start, 0 when there is none
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The slow, exact reading of a scanned number (sign, digits, point,
// exponent, as ASCII): out-of-range magnitudes read as 0 or infinity.
double readScanned(const char* out, size_t o, bool negativeExponent) {
  double v = 0;
  const auto r = std::from_chars(out, out + o, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    const bool negative = out[0] == '-';
    bool tiny = negativeExponent;
    if (!tiny) {
      const std::string_view text(out, o);
      const size_t nonZero = text.find_first_of("123456789");
      const size_t point = text.find('.');
      tiny = nonZero != std::string_view::npos && point != std::string_view::npos && nonZero > point;
    }
    v = tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
  }
  return v;
}

// Reads a token as the framework's number conversion does: an optional sign,
// digits with an optional point, an optional exponent, and nothing after
// that counts. Tokens hold only "-", ".", digits and "e", or one other
// character. Short numbers (the usual case) are computed directly: up to 15
// significant digits times a power of ten up to 1e22 is exact in one
// rounding, as a full conversion would give; others take the full
// conversion.
void readNumber(const QChar* s, Token& t) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const qsizetype n = t.length;
  qsizetype i = 0;
  bool negative = false;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) {
    negative = s[i] == u'-';
    ++i;
  }
  uint64_t mantissa = 0;
  int significant = 0;
  int exponent = 0;
  bool fast = true;
  auto digit = [&](int d, bool fraction) {
    if (mantissa == 0 && d == 0) {
      if (fraction) --exponent;
      return;
    }
    if (significant < 15) {
      mantissa = mantissa * 10 + uint64_t(d);
      ++significant;
      if (fraction) --exponent;
    } else {
      fast = false;
    }
  };
  const qsizetype intStart = i;
  while (i < n && isDigit(s[i].unicode())) digit(s[i++].unicode() - u'0', false);
  bool digits = i > intStart;
  const qsizetype intEnd = i;
  qsizetype fracStart = i, fracEnd = i;
  if (i < n && s[i] == u'.') {
    qsizetype j = i + 1;
    while (j < n && isDigit(s[j].unicode())) ++j;
    if (digits || j > i + 1) {
      fracStart = i + 1;
      fracEnd = j;
      for (qsizetype k = fracStart; k < fracEnd; ++k) digit(s[k].unicode() - u'0', true);
      digits = true;
      i = j;
    }
  }
  if (!digits) {
    t.numeric = false;
    t.value = 0;
    return;
  }
  qsizetype expStart = i, expEnd = i;
  bool negativeExponent = false;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    qsizetype j = i + 1;
    bool neg = false;
    if (j < n && (s[j] == u'+' || s[j] == u'-')) {
      neg = s[j] == u'-';
      ++j;
    }
    const qsizetype first = j;
    int e = 0;
    while (j < n && isDigit(s[j].unicode())) {
      if (e < 100000) e = e * 10 + (s[j].unicode() - u'0');
      ++j;
    }
    if (j > first) {
      expStart = first;
      expEnd = j;
      negativeExponent = neg;
      exponent += neg ? -e : e;
      i = j;
    }
  }
  t.numeric = i == n;
  if (fast && exponent >= -22 && exponent <= 22) {
    const double m = double(mantissa);
    const double v = exponent >= 0 ? m * kPow10[exponent] : m / kPow10[-exponent];
    t.value = negative ? -v : v;
    return;
  }
  std::string out;
  out.reserve(size_t(n) + 3);
  if (negative) out += '-';
  for (qsizetype k = intStart; k < intEnd; ++k) out += char(s[k].unicode());
  if (fracEnd > fracStart || (intEnd > intStart && fracStart > intEnd)) {
    out += '.';
    for (qsizetype k = fracStart; k < fracEnd; ++k) out += char(s[k].unicode());
  }
  if (expEnd > expStart) {
    out += 'e';
    if (negativeExponent) out += '-';
    for (qsizetype k = expStart; k < expEnd; ++k) out += char(s[k].unicode());
  }
  t.value = readScanned(out.data(), out.size(), negativeExponent);
}

// The number at the start of a token, read character by character as the
// tokeniser grows the token: the same grammar as readNumber (sign, digits,
// point, digits, exponent), stopping for good at the first character that
// does not fit. Short numbers are computed on the spot; anything longer
// falls back to readNumber over the whole token.
class NumberReader {
 public:
  void reset() { *this = NumberReader(); }

  __attribute__((always_inline)) void feed(char16_t c) {
    switch (phase_) {
      case Start:
        phase_ = Integer;
        if (c == u'-') {
          negative_ = true;
          return;
        }
        [[fallthrough]];
      case Integer:
        if (isDigit(c)) return digit(c - u'0', false);
        if (c == u'.') {
          phase_ = Fraction;
          return;
        }
        return exponentOrStop(c);
      case Fraction:
        if (isDigit(c)) return digit(c - u'0', true);
        return exponentOrStop(c);
      case ExponentStart:
        if (c == u'-' || c == u'+') {
          exponentNegative_ = c == u'-';
          phase_ = ExponentSign;
          return;
        }
        [[fallthrough]];
      case ExponentSign:
        if (isDigit(c)) {
          phase_ = ExponentDigits;
          exponentValid_ = true;
          if (exponentValue_ < 100000) exponentValue_ = exponentValue_ * 10 + (c - u'0');
          return;
        }
        phase_ = Stopped;
        return;
      case ExponentDigits:
        if (isDigit(c)) {
          if (exponentValue_ < 100000) exponentValue_ = exponentValue_ * 10 + (c - u'0');
          return;
        }
        phase_ = Stopped;
        return;
      case Stopped: return;
    }
  }

  // Completes the token; false when it needs the full conversion.
  __attribute__((always_inline)) bool finish(Token& t) const {
    t.numeric = digits_ && phase_ != Stopped && phase_ != ExponentStart && phase_ != ExponentSign;
    if (!digits_) {
      t.value = 0;
      return true;
    }
    if (!fast_) return false;
    const int exponent = exponent_ + (exponentValid_ ? (exponentNegative_ ? -exponentValue_ : exponentValue_) : 0);
    if (exponent < -22 || exponent > 22) return false;
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // At most 15 digits times an exact power of ten: one rounding, the
    // correctly rounded value a full conversion gives.
    const double m = double(mantissa_);
    const double v = exponent >= 0 ? m * kPow10[exponent] : m / kPow10[-exponent];
    t.value = negative_ ? -v : v;
    return true;
  }

 private:
  enum Phase : unsigned char { Start, Integer, Fraction, ExponentStart, ExponentSign, ExponentDigits, Stopped };

  void digit(int d, bool fraction) {
    digits_ = true;
    if (mantissa_ == 0 && d == 0) {
      if (fraction) --exponent_;
      return;
    }
    if (significant_ < 15) {
      mantissa_ = mantissa_ * 10 + uint64_t(d);
      ++significant_;
      if (fraction) --exponent_;
    } else {
      fast_ = false;
    }
  }
  void exponentOrStop(char16_t c) { phase_ = (c == u'e' || c == u'E') && digits_ ? ExponentStart : Stopped; }

  Phase phase_ = Start;
  bool negative_ = false;
  bool digits_ = false;
  bool fast_ = true;
  bool exponentNegative_ = false;
  bool exponentValid_ = false;
  int significant_ = 0;
  int exponent_ = 0;
  int exponentValue_ = 0;
  uint64_t mantissa_ = 0;
};

// Cuts the text into tokens: blanks (and commas) separate, a minus starts a
// number unless it follows an exponent "e", a second point starts a number,
// and every other character is a token of its own. Tokens are spans of the
// text, always contiguous.
// More than maxTokens tokens end the document (the point budget) before
// they are all made.
std::vector<Token> tokenize(QStringView text, int64_t maxTokens = INT64_MAX) {
  const QChar* s = text.data();
  const qsizetype n = text.size();
  std::vector<Token> tokens;
  tokens.reserve(size_t(std::clamp<int64_t>(n / 2 + 4, 0, maxTokens)));
  auto push = [&](const Token& t) __attribute__((always_inline)) {
    if (int64_t(tokens.size()) >= maxTokens) chargePathPoints(Limits::kMaxPathPoints + 1);
    tokens.push_back(t);
  };
  qsizetype start = 0;  // of the token being built
  qsizetype length = 0;
  bool hasPoint = false;
  NumberReader number;
  auto close = [&]() __attribute__((always_inline)) {
    if (length == 0) return;
    Token t;
    t.start = start;
    t.length = length;
    if (!number.finish(t)) readNumber(s + start, t);
    push(t);
    length = 0;
    hasPoint = false;
    number.reset();
  };
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = s[i].unicode();
    if (isDigit(c) || c == u'e' || c == u'E') {
      if (length == 0) start = i;
      ++length;
      number.feed(c);
    } else if (c == u' ' || c == u',') {
      close();
    } else if (c == u'-') {
      if (length == 0 || (s[i - 1] != u'e' && s[i - 1] != u'E')) {
        close();
        start = i;
      }
      ++length;
      number.feed(c);
    } else if (c == u'.') {
      if (hasPoint || length == 0) {
        close();
        start = i;
      }
      ++length;
      hasPoint = true;
      number.feed(c);
    } else {
      // Any other character is a token of its own; it reads as no number.
      close();
      push(Token{i, 1, false, 0});
    }
  }
  close();
  return tokens;
}

// The text between trimmed ends; commas count as blanks in the tokeniser.
QStringView trimmedData(const QString& d) { return QStringView(d).trimmed(); }

// ===========================================================================
// 2. Elliptical arcs
// ===========================================================================

struct PathState {
  fw::GraphicsPath& path;
  const Matrix& matrix;
  double x = 0, y = 0;                 // current point, user space
  double startX = 0, startY = 0;       // subpath start, user space
  bool cubic = false, quadratic = false;
  double controlX = 0, controlY = 0;   // last control point, device space

  void moveTo(double px, double py) {
    mapPoint(px, py, matrix);
    path.MoveToPoint(px, py);
  }
  void lineTo(double px, double py) {
    mapPoint(px, py, matrix);
    path.AddLineToPoint(px, py);
  }
};

// The largest turn one cubic may stand for on an ellipse whose radius is r
// device pixels, so that it strays at most kArcTolerance pixels from it. A
// cubic with handles 4/3 tan(t/4) strays by about r t^6 / 27648 (a quarter
// turn: 2.7e-4 r).
constexpr double kArcTolerance = 0.005;
double arcPieceTurn(double r) {
  const double t = std::pow(kArcTolerance * 27648 / r, 1.0 / 6);
  return std::min(t, M_PI / 2);
}
// More pieces than this for one arc change nothing that shows.
constexpr int kMaxArcPieces = 256;

// One arc from the current point to (x2, y2): the endpoint-to-centre
// conversion of the SVG arc notes, in exact angles, drawn as cubic Béziers
// as few as keep it within kArcTolerance device pixels, the last ending
// exactly on (x2, y2). Coincident end points draw nothing and a zero radius
// draws a straight line, as the notes prescribe; radii whose arithmetic
// overflows are drawn as that line too, so no step divides by zero.
void arcTo(PathState& st, double rx, double ry, double angle, int largeArc, int sweep, double x2, double y2) {
  const double x1 = st.x;
  const double y1 = st.y;
  if (x1 == x2 && y1 == y2) return;
  auto straight = [&] {
    chargePathPoints(1);
    st.lineTo(x2, y2);
  };
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(angle)) return straight();
  const double phi = std::fmod(angle, 360.0) * (M_PI / 180);
  const double cosPhi = phi == 0 ? 1.0 : std::cos(phi);
  const double sinPhi = phi == 0 ? 0.0 : std::sin(phi);
  const double dx = (x1 - x2) / 2;
  const double dy = (y1 - y2) / 2;
  const double x1p = cosPhi * dx + sinPhi * dy;
  const double y1p = -sinPhi * dx + cosPhi * dy;
  const double L = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
  if (L > 1) {
    rx = std::sqrt(L) * rx;
    ry = std::sqrt(L) * ry;
  }
  const double rx2 = rx * rx, ry2 = ry * ry;
  const double den = rx2 * y1p * y1p + ry2 * x1p * x1p;
  double q = den > 0 ? (rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p) / den : 0;
  if (!(q > 0)) q = 0;
  double c = std::sqrt(q);
  if (largeArc == sweep) c = -c;
  const double cxp = c * (rx * y1p / ry);
  const double cyp = c * -(ry * x1p / rx);
  const double cx = (cosPhi * cxp - sinPhi * cyp) + (x1 + x2) / 2;
  const double cy = (sinPhi * cxp + cosPhi * cyp) + (y1 + y2) / 2;
  const double theta1 = std::atan2((y1p - cyp) / ry, (x1p - cxp) / rx);
  const double theta2 = std::atan2((-y1p - cyp) / ry, (-x1p - cxp) / rx);
  // The sweep from 0 to a full turn, then backwards for sweep flag 0.
  double dtheta = std::fmod(theta2 - theta1, 2 * M_PI);
  if (dtheta < 0) dtheta += 2 * M_PI;
  if (sweep == 0 && dtheta > 0) dtheta -= 2 * M_PI;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(theta1) || !std::isfinite(dtheta) || dtheta == 0)
    return straight();

  // The unit circle onto the device: the element matrix after the
  // ellipse's own scale, turn and centre.
  const Matrix ellipse = {rx * cosPhi, -ry * sinPhi, cx, rx * sinPhi, ry * cosPhi, cy, 0, 0, 1};
  const Matrix e = matrixMultiply(st.matrix, ellipse);
  // The largest radius on the device: the larger singular value of e.
  const double sum = e[0] * e[0] + e[1] * e[1] + e[3] * e[3] + e[4] * e[4];
  const double det = e[0] * e[4] - e[1] * e[3];
  const double r = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
  int pieces = 1;
  if (r > 0 && std::isfinite(r)) {
    const double n = std::ceil(std::abs(dtheta) / arcPieceTurn(r));
    pieces = int(std::clamp(n, 1.0, double(kMaxArcPieces)));
  }
  chargePathPoints(3 * int64_t(pieces));
  const double step = dtheta / pieces;
  const double handle = 4.0 / 3.0 * std::tan(step / 4);
  auto map = [&](double ux, double uy, double& px, double& py) {
    px = ux;
    py = uy;
    mapPoint(px, py, e);
  };
  double cosA = std::cos(theta1), sinA = std::sin(theta1);
  for (int k = 1; k <= pieces; ++k) {
    const double b = k == pieces ? theta1 + dtheta : theta1 + step * k;
    const double cosB = std::cos(b), sinB = std::sin(b);
    double c1x, c1y, c2x, c2y, ex, ey;
    map(cosA - handle * sinA, sinA + handle * cosA, c1x, c1y);
    map(cosB + handle * sinB, sinB - handle * cosB, c2x, c2y);
    if (k == pieces) {
      ex = x2;
      ey = y2;
      mapPoint(ex, ey, st.matrix);
    } else {
      map(cosB, sinB, ex, ey);
    }
    st.path.AddCurveToPoint(c1x, c1y, c2x, c2y, ex, ey);
    cosA = cosB;
    sinA = sinB;
  }
}

bool isZ(QStringView t) { return t.size() == 1 && (t[0] == u'z' || t[0] == u'Z'); }

}  // namespace

namespace detail {

double readPathNumber(const QString& token, bool& numeric) {
  numeric = false;
  const std::vector<Token> tokens = tokenize(token);
  if (tokens.size() != 1 || tokens[0].length != token.size()) return 0;
  numeric = tokens[0].numeric;
  return tokens[0].value;
}

}  // namespace detail

QStringList tokenizePathData(const QString& d) {
  const QStringView text = trimmedData(d);
  QStringList out;
  for (const Token& t : tokenize(text)) out << text.mid(t.start, t.length).toString();
  return out;
}

// ===========================================================================
// 3. The command interpreter
// ===========================================================================

namespace detail {

PathOutline buildPathOutline(const QString& data, const Matrix& m, double startX, double startY) {
  auto path = fw::New<fw::GraphicsPath>();
  PathState st{*path, m};
  st.x = startX;
  st.y = startY;
  st.moveTo(st.x, st.y);

  const QStringView text = trimmedData(data);
  const std::vector<Token> tokens = tokenize(text, Limits::kMaxPathPoints - budget().pathPoints);
  const qsizetype n = qsizetype(tokens.size());
  chargePathPoints(n);
  auto tokenText = [&](qsizetype i) { return text.mid(tokens[size_t(i)].start, tokens[size_t(i)].length); };

  qsizetype idx = 0;
  bool closed = false;
  auto param = [&]() -> double {
    ++idx;
    if (idx >= n) throw fw::OutOfBoundsException(QStringLiteral("Path data ends inside a command"));
    return tokens[size_t(idx)].value;
  };
  auto more = [&]() { return idx < n - 1 && tokens[size_t(idx + 1)].numeric; };
  auto device = [&](double px, double py, double& dx, double& dy) {
    dx = px;
    dy = py;
    mapPoint(dx, dy, m);
  };
  auto setCubic = [&](double cxUser, double cyUser) {
    device(cxUser, cyUser, st.controlX, st.controlY);
    st.cubic = true;
    st.quadratic = false;
  };
  auto curve = [&](double c1x, double c1y, bool c1Device, double c2x, double c2y, double x, double y) {
    double a, b, c, d, ex, ey;
    if (c1Device) {
      a = c1x;
      b = c1y;
    } else {
      device(c1x, c1y, a, b);
    }
    device(c2x, c2y, c, d);
    device(x, y, ex, ey);
    path->AddCurveToPoint(a, b, c, d, ex, ey);
  };
  auto quad = [&](double c1x, double c1y, bool cDevice, double x, double y) {
    double a, b, ex, ey;
    if (cDevice) {
      a = c1x;
      b = c1y;
    } else {
      device(c1x, c1y, a, b);
    }
    device(x, y, ex, ey);
    path->AddQuadraticCurveToPoint(a, b, ex, ey);
    st.controlX = a;
    st.controlY = b;
    st.quadratic = true;
    st.cubic = false;
  };
  // The reflected first control point of S, s, T and t, in device space.
  auto reflected = [&](bool sameFamily, double& rx, double& ry) {
    device(st.x, st.y, rx, ry);
    if (sameFamily) {
      rx = (rx - st.controlX) + rx;
      ry = (ry - st.controlY) + ry;
    }
  };
  auto line = [&](double x, double y) {
    st.lineTo(x, y);
    st.x = x;
    st.y = y;
    st.cubic = st.quadratic = false;
  };

  while (idx < n) {
    const QStringView t = tokenText(idx);
    const char16_t c = t.size() == 1 ? t[0].unicode() : 0;
    switch (c) {
      case u'M':
      case u'm': {
        const bool relative = c == u'm';
        double x = param();
        double y = param();
        if (relative) {
          x += st.x;
          y += st.y;
        }
        st.moveTo(x, y);
        st.x = st.startX = x;
        st.y = st.startY = y;
        st.cubic = st.quadratic = false;
        // Pairs after a move are lines, as long as two tokens remain.
        while (idx < n - 2 && tokens[size_t(idx + 1)].numeric) {
          double lx = param();
          double ly = param();
          if (relative) {
            lx += st.x;
            ly += st.y;
          }
          line(lx, ly);
        }
        break;
      }
      case u'L':
      case u'l':
        do {
          double x = param();
          double y = param();
          if (c == u'l') {
            x += st.x;
            y += st.y;
          }
          line(x, y);
        } while (more());
        break;
      case u'H':
      case u'h':
        do {
          const double v = param();
          line(c == u'h' ? st.x + v : v, st.y);
        } while (more());
        break;
      case u'V':
      case u'v':
        do {
          const double v = param();
          line(st.x, c == u'v' ? st.y + v : v);
        } while (more());
        break;
      case u'C':
      case u'c':
        do {
          const double ox = c == u'c' ? st.x : 0, oy = c == u'c' ? st.y : 0;
          const double x1 = param() + ox, y1 = param() + oy;
          const double x2 = param() + ox, y2 = param() + oy;
          const double x = param() + ox, y = param() + oy;
          curve(x1, y1, false, x2, y2, x, y);
          setCubic(x2, y2);
          st.x = x;
          st.y = y;
        } while (more());
        break;
      case u'S':
      case u's':
        do {
          const double ox = c == u's' ? st.x : 0, oy = c == u's' ? st.y : 0;
          const double x2 = param() + ox, y2 = param() + oy;
          const double x = param() + ox, y = param() + oy;
          double rx, ry;
          reflected(st.cubic, rx, ry);
          curve(rx, ry, true, x2, y2, x, y);
          setCubic(x2, y2);
          st.x = x;
          st.y = y;
        } while (more());
        break;
      case u'Q':
      case u'q':
        do {
          const double ox = c == u'q' ? st.x : 0, oy = c == u'q' ? st.y : 0;
          const double x1 = param() + ox, y1 = param() + oy;
          const double x = param() + ox, y = param() + oy;
          quad(x1, y1, false, x, y);
          st.x = x;
          st.y = y;
        } while (more());
        break;
      case u'T':
      case u't':
        do {
          const double ox = c == u't' ? st.x : 0, oy = c == u't' ? st.y : 0;
          const double x = param() + ox, y = param() + oy;
          double rx, ry;
          reflected(st.quadratic, rx, ry);
          quad(rx, ry, true, x, y);
          st.x = x;
          st.y = y;
        } while (more());
        break;
      case u'A':
      case u'a':
        do {
          const double rx = param(), ry = param(), angle = param();
          const int large = fw::TruncToInt(param());
          const int sweep = fw::TruncToInt(param());
          double x = param(), y = param();
          if (c == u'a') {
            x += st.x;
            y += st.y;
          }
          arcTo(st, rx, ry, angle, large, sweep, x, y);
          st.x = x;
          st.y = y;
          st.cubic = st.quadratic = false;
        } while (more());
        break;
      case u'Z':
      case u'z':
        // No segment: the stroke closes the outline when the data ends here.
        closed = true;
        st.x = st.startX;
        st.y = st.startY;
        st.cubic = st.quadratic = false;
        break;
      default:
        if (tokens[size_t(idx)].numeric)
          throw SVGException(QStringLiteral("Expected path command: ") + t.toString(), 2);
        st.cubic = false;  // a stray token; the quadratic flag stays
        break;
    }
    if (!isZ(tokenText(idx))) closed = false;
    ++idx;
  }
  return {path, closed};
}

}  // namespace detail

void render_path(const Node& node, fw::Graphics& g, const Matrix& matrix,
                 const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  // The start point comes from the inherited item: an "x" and "y" handed
  // down by a use or a group move the path, the path's own do not.
  const double x = fw::Val(LookupString(inherited, QStringLiteral("x"), QStringLiteral("0")));
  const double y = fw::Val(LookupString(inherited, QStringLiteral("y"), QStringLiteral("0")));
  const PathOutline outline =
      buildPathOutline(LookupString(e.merged, QStringLiteral("d"), QString()), e.matrix, x, y);
  RenderPath(g, outline.path, e.merged, e.matrix[0], outline.closed, true, true);
}

}  // namespace KestovaSVGTolmar
