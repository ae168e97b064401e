#pragma once
// KestovaFontAwesome: the Font Awesome Free icon set (brands, solid and
// regular styles) as an icon store. Names lists a style's icons; Render draws
// one at a size in pixels, optionally tinted with a colour (the icon's shape
// in that colour, the rest transparent).
//
// The first call reads the set's small index (names and where each icon's
// text lies) and keeps it for the run; an icon's text is read when it is
// rendered. Every Render makes a new picture (drawn, or read back from the
// icons kept between runs: KestovaIconSet::Render); callers that show an
// icon repeatedly keep the picture. Main thread only.

#include "framework/core/Ref.h"

#include <QStringList>

#include <cstdint>
#include <memory>

namespace fw {
class ColorGroup;
class Picture;
}  // namespace fw

namespace KestovaIconSet {
class Index;
}

class KestovaFontAwesome {
 public:
  enum class IconTypes : int64_t {
    Regular = 0,
    Solid = 1,
    Brands = 2,
  };

  // The names of the style's icons, in the set's order (unsorted).
  // KeyNotFoundException for a value outside the enumeration.
  static QStringList Names(IconTypes style);

  // The icon at trunc(width) x trunc(height) pixels; a leading "fa-" (any
  // case) on the name is dropped. A Nil colour keeps the icon as drawn
  // (black on transparent). Errors, checked in this order:
  //   RuntimeException "Empty icon name supplied."
  //   RuntimeException "Invalid icon dimensions supplied: <w>x<h>" (a side <= 0)
  //   KeyNotFoundException "Icon name '<name>' does not exist."
  //   RuntimeException "Icon named '<name>' does not appear to have any data."
  // Nil, without an error, when a side is below one whole pixel.
  static fw::Ref<fw::Picture> Render(IconTypes style, const QString& name,
                                     const fw::Ref<fw::ColorGroup>& color, double width,
                                     double height);

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit KestovaFontAwesome(Key);
  ~KestovaFontAwesome();

 private:
  static KestovaFontAwesome& shared();
  static QString typeToString(IconTypes style);

  std::unique_ptr<KestovaIconSet::Index> icons_;
};
