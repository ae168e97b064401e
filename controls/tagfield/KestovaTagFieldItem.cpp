#include "controls/tagfield/KestovaTagFieldItem.h"

KestovaTagFieldItem::KestovaTagFieldItem(const QString& text, bool selected) : mText(text), mSelected(selected) {}

KestovaTagFieldItem::KestovaTagFieldItem(const QString& text, fw::Color backColor, fw::Color textColor,
                                         fw::Color borderColor, bool selected)
    : mText(text), mBackColor(backColor), mTextColor(textColor), mBorderColor(borderColor), mSelected(selected) {}

KestovaTagFieldItem::~KestovaTagFieldItem() = default;

void KestovaTagFieldItem::Selected(bool v) {
  mSelected = v;
  report("selected");
}

void KestovaTagFieldItem::report(const char* key) {
  if (!mObserver) return;
  // The item travels as a Ref; a report from an item nobody holds (being
  // made or destroyed) has none to hand over.
  std::shared_ptr<fw::Object> self = weak_from_this().lock();
  mObserver->UpdateProperty(self ? fw::Variant(fw::Ref<fw::Object>(self)) : fw::Variant(), QString::fromLatin1(key));
}
