#include "controls/selectgroup/KestovaSelectGroupItem.h"

#include "controls/selectgroup/KestovaSelectGroup.h"
#include "framework/graphics/Picture.h"

KestovaSelectGroupItem::KestovaSelectGroupItem(const QString& caption, fw::Variant tag)
    : Tag(std::move(tag)), text_(caption) {}

KestovaSelectGroupItem::~KestovaSelectGroupItem() = default;

void KestovaSelectGroupItem::Invalidate() {
  face = nullptr;
  bounds.reset();
  notifyParents();
}

void KestovaSelectGroupItem::notifyParents() {
  // An item in no group keeps its face.
  if (parents.empty()) return;
  face = nullptr;
  // A group holding the item twice is asked twice; the requests merge.
  for (const auto& group : parents)
    if (group) group->Refresh(false);
}
