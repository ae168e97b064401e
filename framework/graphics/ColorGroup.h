#pragma once
// A colour that follows the desktop appearance, of one of three kinds: one
// colour for both appearances (Single), a light and a dark colour (Dual), or
// a system colour of the platform named by text (Named), read from the
// application palette at each use. It is resolved at each use, so a group
// kept by a control shows the right colour after the theme changes.
// Groups travel as Ref<ColorGroup>; a Nil group means "not set".

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QString>
#include <QStringList>

namespace fw {

class ColorGroup : public Object {
 public:
  enum class Kinds { Single, Dual, Named };

  explicit ColorGroup(Color color) : light_(color), dark_(color), kind_(Kinds::Single) {}
  ColorGroup(Color light, Color dark) : light_(light), dark_(dark), kind_(Kinds::Dual) {}
  // A system colour by name, letter case ignored (NamedColors lists them);
  // the name is kept as given. Raises InvalidArgumentException for a name
  // the platform does not know.
  explicit ColorGroup(const QString& name);

  // The colour for the current appearance (Color::IsDarkMode); a named
  // group reads its system colour now.
  Color Value() const;
  operator Color() const { return Value(); }

  // A named group answers its current system colour for both.
  Color Light() const { return kind_ == Kinds::Named ? Value() : light_; }
  Color Dark() const { return kind_ == Kinds::Named ? Value() : dark_; }
  Kinds Kind() const { return kind_; }
  // True for a Dual group only.
  bool IsPair() const { return kind_ == Kinds::Dual; }
  // The name of a Named group; empty for the other kinds.
  const QString& Name() const { return name_; }

  // The names a Named group accepts, one per system colour of Color.
  static QStringList NamedColors();

 private:
  Color light_;
  Color dark_;
  Kinds kind_;
  QString name_;
  int system_ = -1;  // index into the system colours of a Named group
};

}  // namespace fw
