/*
 * Both setters hand their field and a key to setProperty in Always mode, and report passes a key
 * on to observer_, so an item without an observer just stores.
 */
#include "controls/fontpicker/KestovaFontPickerItem.h"

#include "framework/core/Variant.h"
#include "framework/graphics/Picture.h"

KestovaFontPickerItem::KestovaFontPickerItem(const QString& name) : name_(name) {}

KestovaFontPickerItem::~KestovaFontPickerItem() = default;

void KestovaFontPickerItem::Favorite(bool value) { setProperty(favorite_, value, "favorite", KestovaSuite::Always); }

void KestovaFontPickerItem::Recent(bool value) { setProperty(recent_, value, "recent", KestovaSuite::Always); }

void KestovaFontPickerItem::report(const char* key) { reportTo(observer_, key); }
