#pragma once
// KestovaMaterialIcons: the Material icon set as an icon store. An icon is
// addressed by category, style and name, and not every icon exists in every
// style: HasRepresentation tells, and Render answers a missing icon or style
// with Nil instead of an error. A style present without its 24-pixel text
// falls back to the nearest lower-numbered style that has one.
//
// The first call reads the set's small index (names, styles and where each
// icon's texts lie) and keeps it for the run; an icon's texts are read when
// it is rendered. Main thread only.

#include "framework/core/Ref.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace fw {
class ColorGroup;
class Picture;
}  // namespace fw

namespace KestovaIconSet {
class Index;
}

class KestovaMaterialIcons {
 public:
  enum class IconCategories : int64_t {
    Action = 0,
    Alert = 1,
    AV = 2,
    Communication = 3,
    Content = 4,
    Device = 5,
    Editor = 6,
    File = 7,
    Hardware = 8,
    Home = 9,
    Image = 10,
    Maps = 11,
    Navigation = 12,
    Notification = 13,
    Places = 14,
    Social = 15,
    Toggle = 16,
  };

  // The styles; the demonstrations caption them "Default", "Outlined",
  // "Round", "Sharp" and "TwoTone".
  enum class IconTypes : int64_t {
    Default = 0,
    Outlined = 1,
    Round = 2,
    Sharp = 3,
    TwoTone = 4,
  };

  // Whether the category holds the name and the icon exists in the style.
  // KeyNotFoundException for a category outside the enumeration; a style
  // outside it answers False.
  static bool HasRepresentation(IconCategories category, IconTypes type, const QString& name);

  // The names of the category's icons, in the set's order (unsorted).
  static QStringList Names(IconCategories category);

  // The icon at trunc(width) x trunc(height) pixels (a side <= 0 becomes
  // 512); Nil when the category lacks the name, the icon lacks the style, or
  // a side is below one whole pixel. A Nil colour keeps the icon as drawn.
  // RuntimeException "Icon named '<name>' does not appear to have a a
  // representation for <style key>." when neither the style nor any lower
  // one has a 24-pixel text.
  static fw::Ref<fw::Picture> Render(IconCategories category, IconTypes type, const QString& name,
                                     const fw::Ref<fw::ColorGroup>& color, double width,
                                     double height);

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit KestovaMaterialIcons(Key);
  ~KestovaMaterialIcons();

 private:
  friend struct KestovaMaterialIconsTestAccess;

  static KestovaMaterialIcons& shared();
  static QString categoryToString(IconCategories category);
  static QString typeToString(IconTypes type);
  // The 24-pixel text of the style, or of the nearest lower style that has
  // one; empty when none has. textOf answers a style key with the style's
  // 24-pixel text, nothing when the icon lacks the style or its text.
  static QString getIcon(const std::function<std::optional<QString>(const QString& style)>& textOf,
                         IconTypes type);

  std::unique_ptr<KestovaIconSet::Index> icons_;
};
