/*
 * Constructs a segment without reporting anything; report counts a change first and then tells
 * observer_, so whoever reads Changes() while being told sees the new count.
 */
#include "controls/segbutton/KestovaSegButtonItem.h"

#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"

KestovaSegButtonItem::KestovaSegButtonItem(const QString& text, fw::Ref<fw::Picture> icon, const fw::Variant& tag)
    : Tag(tag), icon_(std::move(icon)), text_(text) {}

void KestovaSegButtonItem::Icon(fw::Ref<fw::Picture> v) {
  setProperty(icon_, std::move(v));
}

void KestovaSegButtonItem::report(const char*) {
  ++changes_;
  reportTo(observer_, nullptr);
}
