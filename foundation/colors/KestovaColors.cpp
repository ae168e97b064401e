// Colour arithmetic and text forms.
//
// Sections:
//   1. Number reading helpers
//   2. Channel arithmetic
//   3. HSV adjustments
//   4. Brightness, luminance and contrast
//   5. Distances
//   6. Text forms

#include "foundation/colors/KestovaColors.h"

#include "framework/values/Random.h"
#include "framework/values/Text.h"

#include <cmath>

namespace KestovaColors {

// ---- 1. Number reading helpers ---------------------------------------------
namespace {

// A hexadecimal pair read as the framework reads the literal "&H" + pair:
// leading hexadecimal digits count ("1Z" is 1, "ZZ" is 0).
int hexPair(QStringView pair) { return int(fw::Val(QStringLiteral("&H") + pair.toString())); }

// A real channel as an integer: truncated toward zero. Values far outside
// 0-255 are pinned just outside it first, so the conversion cannot overflow;
// the colour constructor clamps them the same way either way.
int toChannel(double v) {
  // This test has to come first: std::clamp hands a NaN back unchanged, and converting NaN to int
  // is undefined.
  if (std::isnan(v)) return 0;
  // The cast drops the fraction, so 125.5 becomes 125 and -0.5 becomes 0. Pinning to -1 and 256
  // keeps too-low and too-high values recognisable as out of range.
  return int(std::clamp(v, -1.0, 256.0));
}

// Shared last step of the HSV adjustments: h, s and v go on unclamped, and only alpha is copied
// from c.
fw::Color withHSV(fw::Color c, double h, double s, double v) { return fw::Color::HSV(h, s, v, c.Alpha()); }

// Pads to two digits, so 10 gives "0A". It expects 0-255; a larger value would yield three digits
// and shift the pairs FromHex reads.
QString hexByte(int v) {
  QString s = QString::number(v, 16).toUpper();
  return s.length() == 1 ? QLatin1Char('0') + s : s;
}

}  // namespace

// ---- 2. Channel arithmetic -------------------------------------------------

fw::Color Brighten(fw::Color color, int64_t amount) {
  // An amount of 100 spans the whole channel range: 2.55 * 100 is 255.
  const double x = 2.55 * double(amount);
  return fw::Color::RGB(toChannel(color.Red() + x), toChannel(color.Green() + x), toChannel(color.Blue() + x),
                        color.Alpha());
}

fw::Color Invert(fw::Color color) {
  return fw::Color::RGB(255 - color.Red(), 255 - color.Green(), 255 - color.Blue(), color.Alpha());
}

fw::Color Monochromatic(fw::Color color) {
  // Integer division drops the remainder: pure red gives 255 / 3 = 85, and (10, 10, 12) gives 10.
  const int m = (color.Red() + color.Green() + color.Blue()) / 3;
  return fw::Color::RGB(m, m, m, color.Alpha());
}

fw::Color Mix(fw::Color first, fw::Color second, double amount) {
  // t is not limited to 0-1, so an amount above 100 or below 0 goes past one of the two colours.
  const double t = amount / 100.0;
  // Truncates rather than rounds: halfway from 0 to 255 is 127.5, which becomes 127.
  auto mix = [t](int a, int b) { return toChannel((b - a) * t + a); };
  return fw::Color::RGB(mix(first.Red(), second.Red()), mix(first.Green(), second.Green()),
                        mix(first.Blue(), second.Blue()), mix(first.Alpha(), second.Alpha()));
}

fw::Color SetAlphaChannel(fw::Color color, int64_t alpha) {
  // The clamp runs on 64 bits before narrowing; otherwise 4294967296 would wrap to 0 and turn the
  // colour opaque.
  return fw::Color::RGB(color.Red(), color.Green(), color.Blue(), int(std::clamp<int64_t>(alpha, -1, 256)));
}

// Source-over worked out directly: the same pixel a 1x1 picture filled twice
// would hold, without making a picture for each call.
fw::Color Blend(fw::Color base, fw::Color overlay) {
  // Alpha is transparency here, so both values are flipped to opacity before the compositing
  // formula applies.
  const double ob = (255 - base.Alpha()) / 255.0;
  const double oo = (255 - overlay.Alpha()) / 255.0;
  // The base contributes only through the share the overlay leaves uncovered, 1 - oo.
  const double opacity = oo + ob * (1 - oo);
  // Both colours are invisible, and the division by opacity below would be by zero.
  if (opacity <= 0) return fw::Color::RGB(0, 0, 0, 255);
  // Dividing by opacity turns the weighted sum back into a plain channel. White with alpha 127
  // over opaque black: oo is 128/255, opacity is 1, and the channel is 128.
  auto channel = [&](int b, int o) { return int(std::lround((o * oo + b * ob * (1 - oo)) / opacity)); };
  return fw::Color::RGB(channel(base.Red(), overlay.Red()), channel(base.Green(), overlay.Green()),
                        channel(base.Blue(), overlay.Blue()), 255 - int(std::lround(opacity * 255)));
}

fw::Color RandomColor(bool randomAlpha) {
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  // Separate statements fix the drawing order as red, green, blue, alpha; argument evaluation
  // order is unspecified in C++. Without randomAlpha only three numbers are taken from the shared
  // generator.
  const int red = int(random->InRange(0, 255));
  const int green = int(random->InRange(0, 255));
  const int blue = int(random->InRange(0, 255));
  const int alpha = randomAlpha ? int(random->InRange(0, 255)) : 0;
  return fw::Color::RGB(red, green, blue, alpha);
}

fw::Color ComplementReadable(fw::Color color) {
  // Grey 127 gets white and grey 128 gets black, as IsDark uses a strict comparison.
  return IsDark(color) ? fw::Color::RGB(255, 255, 255) : fw::Color::RGB(0, 0, 0);
}

// ---- 3. HSV adjustments ----------------------------------------------------

fw::Color Lighten(fw::Color color, double amount) {
  return withHSV(color, color.Hue(), color.Saturation(), color.Value() + amount / 100.0);
}

fw::Color Darken(fw::Color color, double amount) {
  return withHSV(color, color.Hue(), color.Saturation(), color.Value() - amount / 100.0);
}

fw::Color Saturate(fw::Color color, double amount) {
  return withHSV(color, color.Hue(), color.Saturation() + amount / 100.0, color.Value());
}

fw::Color Desaturate(fw::Color color, double amount) {
  return withHSV(color, color.Hue(), color.Saturation() - amount / 100.0, color.Value());
}

fw::Color Hue(fw::Color color, double amount) {
  return withHSV(color, color.Hue() + amount / 100.0, color.Saturation(), color.Value());
}

fw::Color Complement(fw::Color color) {
  // Half a turn is 0.5 because hue is a fraction; 0.7 becomes 1.2 and is wrapped to 0.2.
  double h = color.Hue() + 0.5;
  if (h >= 1) h -= 1;
  return withHSV(color, h, color.Saturation(), color.Value());
}

// ---- 4. Brightness, luminance and contrast --------------------------------

double GetBrightness(fw::Color color) {
  // The weights add up to 1000, so white gives 255. Pure green reaches 149.685 and counts as
  // light, pure blue 29.07 and counts as dark.
  return (299 * color.Red() + 587 * color.Green() + 114 * color.Blue()) / 1000.0;
}

bool IsDark(fw::Color color) { return GetBrightness(color) < 128; }
bool IsLight(fw::Color color) { return !IsDark(color); }

double GetLuminance(fw::Color color) {
  // Undoes the sRGB transfer curve. Channel 10 (0.0392) still takes the linear branch, 11 (0.0431)
  // the power branch.
  auto linear = [](int channel) {
    const double s = channel / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.Red()) + 0.7152 * linear(color.Green()) + 0.0722 * linear(color.Blue());
}

double GetContrast(fw::Color a, fw::Color b) {
  const double la = GetLuminance(a);
  const double lb = GetLuminance(b);
  // Larger over smaller makes the argument order irrelevant, and 0.05 keeps the divisor above zero
  // for black. Black against white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsReadableLarge(fw::Color a, fw::Color b) { return GetContrast(a, b) >= 3; }
bool IsReadableMedium(fw::Color a, fw::Color b) { return GetContrast(a, b) >= 4.5; }
bool IsReadableSmall(fw::Color a, fw::Color b) { return GetContrast(a, b) >= 7; }

// ---- 5. Distances ----------------------------------------------------------

double GetDistance(fw::Color a, fw::Color b) {
  // Hues 0.95 and 0 count as 0.95 apart, though they are neighbours on the wheel. NamedClosest
  // repeats this formula inline, so the two must change together.
  return std::abs(a.Hue() - b.Hue()) + std::abs(a.Saturation() - b.Saturation()) + std::abs(a.Value() - b.Value());
}

double CartesianDistance(fw::Color a, fw::Color b) {
  const double dh = a.Hue() - b.Hue();
  const double ds = a.Saturation() - b.Saturation();
  const double dv = a.Value() - b.Value();
  return std::sqrt(dh * dh + ds * ds + dv * dv);
}

// ---- 6. Text forms ---------------------------------------------------------

fw::Color FromHex(const QString& text) {
  QString t = text;
  t.remove(QLatin1Char('#'));
  // The view points into t, so it is taken only after the "#" characters are removed.
  const QStringView v(t);
  switch (t.length()) {
    case 3: {
      // Doubles one digit: "8" becomes "88", which is 136.
      auto twice = [&](int i) { return hexPair(QString(2, v[i])); };
      return fw::Color::RGB(twice(0), twice(1), twice(2), 0);
    }
    case 6:
      return fw::Color::RGB(hexPair(v.mid(0, 2)), hexPair(v.mid(2, 2)), hexPair(v.mid(4, 2)), 0);
    case 8:
      return fw::Color::RGB(hexPair(v.mid(0, 2)), hexPair(v.mid(2, 2)), hexPair(v.mid(4, 2)),
                            hexPair(v.mid(6, 2)));
    default:
      return fw::Color::RGB(0, 0, 0);
  }
}

fw::Color FromRGBAString(const QString& text) {
  const qsizetype open = text.indexOf(QLatin1Char('('));
  const qsizetype close = text.indexOf(QLatin1Char(')'));
  // Either parenthesis past the first character is enough to go on, so "(1,2,3)" passes through
  // its closing one.
  if (open <= 0 && close <= 0) return fw::Color::RGB(0, 0, 0);

  // What follows the first "(" up to the next parenthesis or the end.
  QStringView inner;
  if (open >= 0) {
    inner = QStringView(text).mid(open + 1);
    qsizetype stop = 0;
    while (stop < inner.size() && inner[stop] != QLatin1Char('(') && inner[stop] != QLatin1Char(')')) ++stop;
    inner = inner.left(stop);
  }
  const QList<QStringView> fields = inner.split(QLatin1Char(','));
  int red = 0, green = 0, blue = 0, alpha = 0;
  // With fewer than three fields the zeros stay, giving opaque black; fields after the fourth are
  // ignored.
  if (fields.size() >= 3) {
    red = toChannel(fw::Val(fields[0].trimmed().toString()));
    green = toChannel(fw::Val(fields[1].trimmed().toString()));
    blue = toChannel(fw::Val(fields[2].trimmed().toString()));
  }
  if (fields.size() >= 4) {
    const double opacity = fw::Val(fields[3].toString());
    // Opacity 0.5 gives 127.5, cut to 127. Since toRGBAStringWeb writes two decimals, alpha 128
    // comes back as 127.
    alpha = toChannel(255 - 255 * opacity);
  }
  return fw::Color::RGB(red, green, blue, alpha);
}

QString toHex8(fw::Color color) {
  return QLatin1Char('#') + hexByte(color.Red()) + hexByte(color.Green()) + hexByte(color.Blue()) +
         hexByte(color.Alpha());
}

QString toHex(fw::Color color) {
  // The short form loses nothing, as FromHex reads six digits with alpha 0.
  if (color.Alpha() != 0) return toHex8(color);
  return QLatin1Char('#') + hexByte(color.Red()) + hexByte(color.Green()) + hexByte(color.Blue());
}

QString toRGBAStringWeb(fw::Color color) {
  // Flips transparency to opacity, so opaque red reads "rgba(255,0,0,1.00)".
  const double opacity = 1.0 - color.Alpha() / 255.0;
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(color.Red())
      .arg(color.Green())
      .arg(color.Blue())
      .arg(QString::number(opacity, 'f', 2));
}

}  // namespace KestovaColors
