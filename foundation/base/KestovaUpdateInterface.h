#pragma once
// How an item object (a tag, a segment, a tree node, a kanban card ...) tells
// the control that owns it that one of its properties changed, without
// knowing the control's class.
//
// Contract. An item keeps its owner as a KestovaUpdateInterface* (null while
// it belongs to no control). A property setter stores the new value first,
// then, when it has an owner, calls UpdateProperty with itself as sender and
// a key naming the property; the owner reacts (repaints, sends a script to
// its page, raises an event) before the setter returns. Exceptions from the
// owner's reaction propagate out of the setter; the new value stays stored.
//
// UpdatePropertyMultiple is for owners that also need the property's previous
// value (to take an old setting off a page element before applying the new
// one). Mind the argument order: the key comes first here, second in
// UpdateProperty. Owners without use for it implement it empty.

#include "framework/core/Variant.h"

#include <QString>

class KestovaUpdateInterface {
 public:
  virtual ~KestovaUpdateInterface() = default;

  // sender: the item (a reference to it); key: the changed property.
  virtual void UpdateProperty(const fw::Variant& sender, const QString& key) = 0;
  // key: the changed property; sender: the item; value: the property's
  // previous value.
  virtual void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender,
                                      const fw::Variant& value) = 0;

 protected:
  KestovaUpdateInterface() = default;
  KestovaUpdateInterface(const KestovaUpdateInterface&) = default;
  KestovaUpdateInterface& operator=(const KestovaUpdateInterface&) = default;
};
