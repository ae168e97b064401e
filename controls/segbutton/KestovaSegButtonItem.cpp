#include "controls/segbutton/KestovaSegButtonItem.h"

#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"

KestovaSegButtonItem::KestovaSegButtonItem(const QString& text, fw::Ref<fw::Picture> icon, const fw::Variant& tag)
    : Tag(tag), icon_(std::move(icon)), text_(text) {}

void KestovaSegButtonItem::Icon(fw::Ref<fw::Picture> v) {
  if (icon_ == v) return;
  icon_ = std::move(v);
  report();
}

void KestovaSegButtonItem::report() {
  if (!mObserver) return;
  auto self = fw::Ref<KestovaSegButtonItem>(std::static_pointer_cast<KestovaSegButtonItem>(shared_from_this()));
  mObserver->UpdateProperty(fw::Variant(self), QString());
}
