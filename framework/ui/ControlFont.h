#pragma once
// The font of a control whose text a native widget shows (a label, a text
// input, a button, a check box, a pop-up menu...): FontName, FontSize, Bold,
// Italic and Underline, read into a Qt font by SettingsFont
// (framework/graphics/FontSettings.h), as drawn text reads them, so that every
// such control means the same by them. "System" (or empty) is the
// application's font and size 0 its size, at every paint: the widget's font
// sets only what the settings set, and the rest follows the application's
// font when it changes. Sizes are the framework's points.
//
// A control takes the properties by deriving from WithFont<its base class>.
// Until a setting changes the widget keeps the font Qt gives it; from then on
// it has its own, which the controls placed on the control do not inherit
// (they sit on the control, beside its native widget).

#include "framework/core/Variant.h"

#include <QFont>
#include <QString>

class QWidget;

namespace fw {

struct ControlFont {
  QString name = QStringLiteral("System");
  double size = 0;
  bool bold = false, italic = false, underline = false;

  // These settings as a font that sets only what they set (the rest is the
  // application's, or the parent widget's once given to a widget).
  QFont Font() const;
  // Gives the widget that font.
  void ShowIn(QWidget* widget) const;
  // Whether a property name (any case) is "FontSize".
  static bool IsFontSize(const QString& propertyName);
};

template <typename Base>
class WithFont : public Base {
 public:
  using Base::Base;

  // "System" (or empty) is the application font; size 0 its size.
  QString FontName() const { return font_.name; }
  void FontName(const QString& name) { change(font_.name, name); }
  double FontSize() const { return font_.size; }
  void FontSize(double points) { change(font_.size, points); }
  bool Bold() const { return font_.bold; }
  void Bold(bool on) { change(font_.bold, on); }
  bool Italic() const { return font_.italic; }
  void Italic(bool on) { change(font_.italic, on); }
  bool Underline() const { return font_.underline; }
  void Underline(bool on) { change(font_.underline, on); }

  // "FontSize" by name, for the proportional layout.
  bool ReadProperty(const QString& name, Variant& value) const override {
    if (!ControlFont::IsFontSize(name)) return Base::ReadProperty(name, value);
    value = font_.size;
    return true;
  }
  bool AssignProperty(const QString& name, const Variant& value) override {
    if (!ControlFont::IsFontSize(name)) return Base::AssignProperty(name, value);
    FontSize(value.DoubleValue());
    return true;
  }

 protected:
  // The widget that shows the control's text.
  virtual QWidget* fontWidget() const { return this->HostedWidget(); }
  // After the widget took a new font: a control whose parts follow the
  // text's size places them again.
  virtual void fontShown() {}

 private:
  template <typename T, typename V>
  void change(T& setting, const V& value) {
    if (setting == value) return;
    setting = value;
    font_.ShowIn(fontWidget());
    fontShown();
  }

  ControlFont font_;
};

}  // namespace fw
