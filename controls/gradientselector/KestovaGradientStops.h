#pragma once
// Colour stops of the gradient selector and the list transforms its
// renderers and brush conversion run on every paint or conversion.
//
// A stop is a shared object: the selector's list, its events and its
// iteration hand out the same KSColor, so a change made through any of them
// is a change of the gradient. The transforms never change their input:
// SortValues returns the same objects in a new list; CopyColorsArray,
// InvertColors and InsertScaleValues return new lists of new stops.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <vector>

class KSColor : public fw::Object {
 public:
  // Stored as given: nothing is checked or clamped.
  KSColor(fw::Color value, int64_t position, int64_t scale)
      : Value(value), Position(position), Scale(scale) {}

  fw::Color Value;
  // Percent along the gradient: 0 its start, 100 its end.
  int64_t Position = 0;
  // Percent of the way to the next stop at which the even blend lies.
  int64_t Scale = 50;
};

namespace KestovaGradient {

using Stops = std::vector<fw::Ref<KSColor>>;

// The stops in ascending Position (stable: equal positions keep their list
// order), the same objects, without `exclude` (Nil leaves none out).
Stops SortValues(const Stops& values, const fw::Ref<KSColor>& exclude);
// New stops with each stop's Value and Position and Scale 50.
Stops CopyColorsArray(const Stops& list);
// The mirror image: positions 100 - p, order reversed, scale points mirrored
// (each new Scale is 100 minus the Scale of the stop before it; the last
// gets 0).
Stops InvertColors(const Stops& list);
// The list with a stop of the two neighbours' BlendRGB after each stop but
// the last, Scale percent of the way to the next; every stop has Scale 50.
Stops InsertScaleValues(const Stops& list);
// The opaque colour half-way between a and b, channels truncated.
fw::Color BlendRGB(fw::Color a, fw::Color b);
// Completes a list of two or more stops at its ends: the first colour at 0
// when the first stop lies above 0, the last colour at 100 when the last
// lies below 100.
void AddEndStops(Stops& list);

}  // namespace KestovaGradient
