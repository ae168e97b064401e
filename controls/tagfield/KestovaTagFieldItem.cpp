/*
 * Builds tag items and passes their property changes by key to the field that took them; the
 * constructors write the members directly, so making an item, even a chosen one, reports nothing
 * and raises no SelectionChanged.
 */
#include "controls/tagfield/KestovaTagFieldItem.h"

KestovaTagFieldItem::KestovaTagFieldItem(const QString& text, bool selected) : text_(text), selected_(selected) {}

KestovaTagFieldItem::KestovaTagFieldItem(const QString& text, fw::Color backColor, fw::Color textColor,
                                         fw::Color borderColor, bool selected)
    : text_(text), backColor_(backColor), textColor_(textColor), borderColor_(borderColor), selected_(selected) {}

KestovaTagFieldItem::~KestovaTagFieldItem() = default;

// Reported on every call: the field raises SelectionChanged again.
void KestovaTagFieldItem::Selected(bool v) { setProperty(selected_, v, "selected", KestovaSuite::Always); }

void KestovaTagFieldItem::report(const char* key) { reportTo(observer_, key); }
