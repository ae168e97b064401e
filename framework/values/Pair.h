#pragma once
// The framework Pair: two Variant values, Left and Right, fixed when the pair
// is made. A reference type, like the framework's other objects: share it as
// Ref<Pair> (fw::New<Pair>(left, right)).

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <utility>

namespace fw {

class Pair : public Object {
 public:
  Pair(Variant left, Variant right) : left_(std::move(left)), right_(std::move(right)) {}

  const Variant& Left() const { return left_; }
  const Variant& Right() const { return right_; }

 private:
  Variant left_;
  Variant right_;
};

}  // namespace fw
