/*
 * Passes an item's changes to its bar through itemChanged, with true from report and false from
 * Type; without a bar nobody is told.
 */
#include "controls/statusbar/KestovaStatusBarItem.h"

#include "controls/statusbar/KestovaStatusBar.h"
#include "framework/graphics/Picture.h"

KestovaStatusBarItem::KestovaStatusBarItem() = default;

KestovaStatusBarItem::~KestovaStatusBarItem() = default;

void KestovaStatusBarItem::Type(ItemTypes v) {
  type_ = v;
  if (myOwner) myOwner->itemChanged(false);
}

void KestovaStatusBarItem::report(const char*) {
  if (myOwner) myOwner->itemChanged(true);
}
