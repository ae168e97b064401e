#pragma once
// A colour that follows the desktop appearance: either one colour for both
// appearances or a light and a dark colour. It is resolved at each use, so a
// group kept by a control shows the right colour after the theme changes.
// Groups travel as Ref<ColorGroup>; a Nil group means "not set".

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

namespace fw {

class ColorGroup : public Object {
 public:
  explicit ColorGroup(Color color) : light_(color), dark_(color), pair_(false) {}
  ColorGroup(Color light, Color dark) : light_(light), dark_(dark), pair_(true) {}

  // The colour for the current appearance (Color::IsDarkMode).
  Color Value() const { return pair_ && Color::IsDarkMode() ? dark_ : light_; }
  operator Color() const { return Value(); }

  Color Light() const { return light_; }
  Color Dark() const { return dark_; }
  // False for a group made from one colour.
  bool IsPair() const { return pair_; }

 private:
  Color light_;
  Color dark_;
  bool pair_;
};

}  // namespace fw
