#include "controls/fontpicker/KestovaFontPickerItem.h"

#include "framework/core/Variant.h"
#include "framework/graphics/Picture.h"

KestovaFontPickerItem::KestovaFontPickerItem(const QString& name) : mName_(name) {}

KestovaFontPickerItem::~KestovaFontPickerItem() = default;

void KestovaFontPickerItem::Favorite(bool value) {
  mFavorite_ = value;
  report("favorite");
}

void KestovaFontPickerItem::Recent(bool value) {
  mRecent_ = value;
  report("recent");
}

void KestovaFontPickerItem::report(const char* key) {
  if (!mObserver) return;
  // The item travels as a Ref; one nobody holds yet has none to hand over.
  std::shared_ptr<fw::Object> self = weak_from_this().lock();
  mObserver->UpdateProperty(self ? fw::Variant(fw::Ref<fw::Object>(self)) : fw::Variant(),
                            QString::fromLatin1(key));
}
