#pragma once
// Colour value of the platform layer: 8-bit red, green and blue, and an alpha
// byte that is TRANSPARENCY (0 opaque, 255 invisible), the inverse of Qt's.
// As one 32-bit word the layout is alpha-red-green-blue from the high byte.

#include <QColor>
#include <QString>
#include <cstdint>

namespace fw {

class Color {
 public:
  constexpr Color() = default;

  // Channels are clamped to 0-255.
  static Color RGB(int red, int green, int blue, int alpha = 0);
  // Hue, saturation and value from 0 to 1; saturation and value are clamped,
  // hue wraps around (1.25 is 0.25).
  static Color HSV(double hue, double saturation, double value, int alpha = 0);
  static constexpr Color FromWord(uint32_t argb) { Color c; c.word_ = argb; return c; }
  // "&cRRGGBB" or "&cRRGGBBAA" (alpha last, transparency); also "#RRGGBB".
  // Throws InvalidArgumentException on text that is not a colour literal.
  static Color FromLiteral(const QString& text);
  static Color FromQColor(const QColor& c);

  int Red() const { return (word_ >> 16) & 0xFF; }
  int Green() const { return (word_ >> 8) & 0xFF; }
  int Blue() const { return word_ & 0xFF; }
  int Alpha() const { return (word_ >> 24) & 0xFF; }
  // Hue, saturation, value in 0-1.
  double Hue() const;
  double Saturation() const;
  double Value() const;

  constexpr uint32_t ToWord() const { return word_; }
  QColor ToQColor() const;
  // Literal form "&hAARRGGBB" as the framework writes colours.
  QString ToString() const;

  // Desktop colours of the current application palette, read afresh at each
  // call so a change of theme shows at the next paint.
  static Color HighlightColor();     // selection highlight
  static Color FillColor();          // window and control fill
  static Color TextColor();          // window text
  static Color FrameColor();         // window frames and field borders
  static Color DarkBevelColor();
  static Color LightBevelColor();
  static Color DarkTingeColor();
  static Color LightTingeColor();
  static Color DisabledTextColor();
  static Color AccentThemeColor();   // the palette's highlight: Qt 6.4 has no accent role
  // True when the desktop appearance is dark: the palette's window colour is
  // darker than its text colour. Setting a dark application palette makes it
  // True, which is also how tests force the dark appearance.
  static bool IsDarkMode();

  // The colour chooser, modal, starting from colour: True when the user
  // chose one, which colour then holds; False leaves colour as it was. The
  // dialog belongs to the ui area (framework/ui/Dialogs.h, where tests
  // install its answerer), which is where a caller links it from.
  static bool SelectedFromDialog(Color& colour, const QString& prompt, bool allowAlpha = false);

  friend constexpr bool operator==(Color a, Color b) { return a.word_ == b.word_; }
  friend constexpr bool operator!=(Color a, Color b) { return a.word_ != b.word_; }

 private:
  uint32_t word_ = 0;  // opaque black
};

}  // namespace fw
