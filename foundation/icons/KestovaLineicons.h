#pragma once
// KestovaLineicons: the Lineicons set as an icon store, grouped in 22
// categories. Names lists a category's icons; Render draws one at a size in
// pixels, optionally tinted; a side of 0 or less becomes 512.
//
// The first call reads the set's small index (names and where each icon's
// text lies) and keeps it for the run; an icon's text is read when it is
// rendered. Main thread only.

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

class KestovaLineicons {
 public:
  // The category of an icon; values in alphabetical order of their keys.
  enum class IconTypes : int64_t {
    Brand = 0,
    Business = 1,
    Communication = 2,
    Construction = 3,
    Currency = 4,
    Design = 5,
    Direction = 6,
    Education = 7,
    FoodAndRestaurant = 8,
    HealthAndMedical = 9,
    InterfaceAndSign = 10,
    Marketing = 11,
    Media = 12,
    Nature = 13,
    PartyAndFest = 14,
    Personal = 15,
    Smileys = 16,
    Spinner = 17,
    TextEditor = 18,
    Travel = 19,
    Weather = 20,
    WebAndTechnology = 21,
  };

  // The names of the category's icons, in the set's order (unsorted).
  // KeyNotFoundException for a value outside the enumeration.
  static QStringList Names(IconTypes category);

  // The icon at trunc(width) x trunc(height) pixels (a side <= 0 becomes
  // 512). A Nil colour keeps the icon as drawn. Errors:
  //   KeyNotFoundException "Icon name '<name>' does not exist."
  //   RuntimeException "Icon named '<name>' does not appear to have any data."
  // Nil when a side is below one whole pixel.
  static fw::Ref<fw::Picture> Render(IconTypes category, const QString& name,
                                     const fw::Ref<fw::ColorGroup>& color, double width,
                                     double height);

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit KestovaLineicons(Key);
  ~KestovaLineicons();

 private:
  static KestovaLineicons& shared();
  static QString typeToString(IconTypes category);

  std::unique_ptr<KestovaIconSet::Index> icons_;
};
