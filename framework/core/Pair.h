#pragma once
// Pair: two values that travel together as one object (a menu entry's Tag
// that names a button and its chosen entry, say). A reference object, so a
// Variant holds it: Variant(fw::New<fw::Pair>(left, right)).

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <utility>

namespace fw {

class Pair : public Object {
 public:
  Pair() = default;
  Pair(Variant left, Variant right) : Left(std::move(left)), Right(std::move(right)) {}

  Variant Left;
  Variant Right;
};

}  // namespace fw
