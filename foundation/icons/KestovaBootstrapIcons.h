#pragma once
// KestovaBootstrapIcons: the Bootstrap Icons set as an icon store, one flat
// group of names. Render draws an icon at a size in pixels, optionally
// tinted; a side of 0 or less becomes 512.
//
// The store object also walks its names (Iterator, MoveNext, Value). It is
// its own iterator, so there is one position for every loop over it: a loop
// left early leaves the position where it stopped.
//
// The first call reads the set's small index (names and where each icon's
// text lies) and keeps it for the run; an icon's text is read when it is
// rendered. Main thread only.

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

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

class KestovaBootstrapIcons {
 public:
  // The names of all icons, in the set's order (unsorted).
  static QStringList Names();

  // The icon at trunc(width) x trunc(height) pixels (a side <= 0 becomes
  // 512). A Nil colour keeps the icon as drawn. KeyNotFoundException (the
  // set's own look-up) for an unknown name; RuntimeException "Icon named
  // '<name>' does not appear to have any data." for an empty text. Nil when
  // a side is below one whole pixel.
  static fw::Ref<fw::Picture> Render(const QString& name, const fw::Ref<fw::ColorGroup>& color,
                                     double width, double height);

  // The shared store object, made on first use.
  static KestovaBootstrapIcons& Instance();

  // ---- Iteration over the names --------------------------------------------
  KestovaBootstrapIcons& Iterator() { return *this; }
  // Steps to the next name; False past the last one, and the position goes
  // back before the first.
  bool MoveNext();
  // The name at the position; OutOfBoundsException before the first
  // MoveNext, and the empty text past the end.
  fw::Variant Value() const;

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit KestovaBootstrapIcons(Key);
  ~KestovaBootstrapIcons();

 private:
  const QStringList& names() const;

  std::unique_ptr<KestovaIconSet::Index> icons_;
  int64_t iterationIndex_ = -1;
};
