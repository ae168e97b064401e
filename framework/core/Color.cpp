/*
 * Builds colours from channels, HSV, text or a QColor, and derives the system colours from the
 * application's palette. A colour is one 32-bit word with alpha, red, green and blue from the top
 * byte down. Alpha counts transparency, 0 being opaque, which is the reverse of Qt, so the
 * conversions in both directions subtract it from 255. The palette is read at each call and
 * nothing is cached, so a changed palette shows at the next call.
 */
#include "framework/core/Color.h"

#include "framework/core/Exceptions.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
int clampByte(int v) { return std::clamp(v, 0, 255); }
}  // namespace

// Clamping comes before the shifts, so an out-of-range channel cannot spill into its neighbours:
// RGB(300, -5, 16, 0) gives the word 0x00FF0010.
Color Color::RGB(int red, int green, int blue, int alpha) {
  return FromWord((uint32_t(clampByte(alpha)) << 24) | (uint32_t(clampByte(red)) << 16) |
                  (uint32_t(clampByte(green)) << 8) | uint32_t(clampByte(blue)));
}

Color Color::HSV(double hue, double saturation, double value, int alpha) {
  if (!std::isfinite(hue)) hue = 0;
  // 1.25 becomes 0.25 and -0.25 becomes 0.75.
  hue = hue - std::floor(hue);  // wrap into [0, 1)
  saturation = std::clamp(std::isfinite(saturation) ? saturation : 0.0, 0.0, 1.0);
  value = std::clamp(std::isfinite(value) ? value : 0.0, 0.0, 1.0);
  const double h6 = hue * 6.0;
  // A tiny negative hue can round to exactly 1.0 in the wrap above, making h6 equal 6; the
  // remainder brings it back to sector 0, red.
  const int sector = int(std::floor(h6)) % 6;
  const double f = h6 - std::floor(h6);
  // Within a sector one channel stays at value, one at the low level p, and the third either falls
  // (q) or rises (t) with f. Hue 0.5 at full saturation and value gives sector 3 with f = 0, so q
  // = 1 and the result is cyan.
  const double p = value * (1 - saturation);
  const double q = value * (1 - saturation * f);
  const double t = value * (1 - saturation * (1 - f));
  double r = 0, g = 0, b = 0;
  switch (sector) {
    case 0: r = value; g = t; b = p; break;
    case 1: r = q; g = value; b = p; break;
    case 2: r = p; g = value; b = t; break;
    case 3: r = p; g = q; b = value; break;
    case 4: r = t; g = p; b = value; break;
    default: r = value; g = p; b = q; break;
  }
  return RGB(int(std::lround(r * 255)), int(std::lround(g * 255)), int(std::lround(b * 255)), alpha);
}

Color Color::FromLiteral(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith(QLatin1String("&c"), Qt::CaseInsensitive) ||
      t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
    t = t.mid(2);
  else if (t.startsWith(QLatin1Char('#')))
    t = t.mid(1);
  bool ok = false;
  const uint32_t v = t.toUInt(&ok, 16);
  // The length is checked apart from the parse, since a short text such as FFF is a valid
  // hexadecimal number and would otherwise pass.
  if (!ok || (t.length() != 6 && t.length() != 8))
    throw InvalidArgumentException(QStringLiteral("Not a colour literal: ") + text);
  // Six digits leave the top byte 0, which is opaque. With eight, the last byte moves to the top:
  // FF800040 becomes the word 0x40FF8000.
  if (t.length() == 6) return FromWord(v);
  // Eight digits are RRGGBBAA with the alpha (transparency) last.
  return FromWord(((v & 0xFF) << 24) | (v >> 8));
}

Color Color::FromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return RGB(rgb.red(), rgb.green(), rgb.blue(), 255 - rgb.alpha());
}

QColor Color::ToQColor() const { return QColor(Red(), Green(), Blue(), 255 - Alpha()); }

double Color::Hue() const {
  // Qt reports a negative hue for greys, which have none; they read as 0 here, the same as red.
  const float h = ToQColor().hsvHueF();
  return h < 0 ? 0.0 : double(h);
}
double Color::Saturation() const { return ToQColor().hsvSaturationF(); }
double Color::Value() const { return ToQColor().valueF(); }

QString Color::ToString() const {
  // Padding to eight digits keeps leading zeros, as in &h00FF8000. toUpper also raises the prefix,
  // so it is put back afterwards.
  return QStringLiteral("&h%1").arg(word_, 8, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("&H"), QLatin1String("&h"));
}

// ---------------------------------------------------------------------------
// System colours
// ---------------------------------------------------------------------------

namespace {

// Without an application object there is no palette to ask; these are the
// colours of a plain light desktop.
QColor paletteColor(QPalette::ColorGroup group, QPalette::ColorRole role, QRgb fallback) {
  if (!qGuiApp) return QColor::fromRgb(fallback);
  return QGuiApplication::palette().color(group, role);
}

Color role(QPalette::ColorRole r, QRgb fallback) {
  return Color::FromQColor(paletteColor(QPalette::Active, r, fallback));
}

}  // namespace

Color Color::HighlightColor() { return role(QPalette::Highlight, 0xFF308CC6); }
Color Color::FillColor() { return role(QPalette::Window, 0xFFEFEFEF); }
Color Color::TextColor() { return role(QPalette::WindowText, 0xFF000000); }
Color Color::FrameColor() { return role(QPalette::Shadow, 0xFF767676); }
Color Color::DarkBevelColor() { return role(QPalette::Dark, 0xFFA0A0A0); }
Color Color::LightBevelColor() { return role(QPalette::Light, 0xFFFFFFFF); }
Color Color::DarkTingeColor() { return role(QPalette::Mid, 0xFFB8B8B8); }
Color Color::LightTingeColor() { return role(QPalette::Midlight, 0xFFCACACA); }
Color Color::DisabledTextColor() {
  return Color::FromQColor(paletteColor(QPalette::Disabled, QPalette::WindowText, 0xFFBEBEBE));
}
Color Color::AccentThemeColor() { return HighlightColor(); }

bool Color::IsDarkMode() {
  if (!qGuiApp) return false;
  const QPalette pal = QGuiApplication::palette();
  // Judged by contrast alone: dark means the window background is darker than the text drawn on
  // it. Equal lightness counts as light.
  return pal.color(QPalette::Active, QPalette::Window).lightnessF() <
         pal.color(QPalette::Active, QPalette::WindowText).lightnessF();
}

}  // namespace fw
