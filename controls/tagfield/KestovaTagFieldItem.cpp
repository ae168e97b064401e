#include "controls/tagfield/KestovaTagFieldItem.h"

KestovaTagFieldItem::KestovaTagFieldItem(const QString& text, bool selected) : mText(text), mSelected(selected) {}

KestovaTagFieldItem::KestovaTagFieldItem(const QString& text, fw::Color backColor, fw::Color textColor,
                                         fw::Color borderColor, bool selected)
    : mText(text), mBackColor(backColor), mTextColor(textColor), mBorderColor(borderColor), mSelected(selected) {}

KestovaTagFieldItem::~KestovaTagFieldItem() = default;

// Reported on every call: the field raises SelectionChanged again.
void KestovaTagFieldItem::Selected(bool v) { setProperty(mSelected, v, "selected", KestovaSuite::Always); }

void KestovaTagFieldItem::report(const char* key) { reportTo(mObserver, key); }
