#pragma once
// One font of a font picker: its name, whether it is a favourite and
// whether it is among the recently chosen fonts, and the picker's cached
// picture of its row.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaUpdateInterface.h"

#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

namespace fw {
class Picture;
}

class KestovaFontPickerItem : public KestovaSuite::ItemKit {
 public:
  explicit KestovaFontPickerItem(const QString& name);
  ~KestovaFontPickerItem() override;

  QString Name() const { return name_; }
  // Both setters tell the observer (when there is one) on every assignment,
  // changed or not.
  bool Favorite() const { return favorite_; }
  void Favorite(bool value);
  bool Recent() const { return recent_; }
  void Recent(bool value);

  // Where the row was laid out last, in points relative to its section;
  // empty when it is not on show.
  fw::Rect bounds;
  // The rendered row; Nil asks for it to be rendered again.
  fw::Ref<fw::Picture> Image;
  // The owner told of changes; not owned. Nil for the items a picker makes.
  KestovaUpdateInterface* observer_ = nullptr;

 private:
  void report(const char* key) override;

  bool favorite_ = false;
  QString name_;
  bool recent_ = false;
};
