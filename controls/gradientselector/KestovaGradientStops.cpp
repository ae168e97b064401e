/*
 * Builds derived stop lists from a gradient's list, which only the end-stop step changes in place.
 * Sorting hands back the same shared stop objects, while the other list functions create new ones.
 * Scale and end stops are worked out from list order, so the list must already be sorted by
 * Position.
 */
#include "controls/gradientselector/KestovaGradientStops.h"

#include "framework/core/Truncate.h"

#include <algorithm>

namespace KestovaGradient {

Stops SortValues(const Stops& values, const fw::Ref<KSColor>& exclude) {
  Stops result;
  result.reserve(values.size());
  for (const auto& stop : values) {
    if (exclude && stop == exclude) continue;
    result.push_back(stop);
  }
  // Stable, so stops at one position keep the order of the list.
  std::stable_sort(result.begin(), result.end(),
                   [](const fw::Ref<KSColor>& a, const fw::Ref<KSColor>& b) {
                     return a->Position < b->Position;
                   });
  return result;
}

Stops CopyColorsArray(const Stops& list) {
  Stops result;
  result.reserve(list.size());
  for (const auto& stop : list) result.push_back(fw::New<KSColor>(stop->Value, stop->Position, 50));
  return result;
}

// A Scale belongs to the gap after its stop, so mirroring hands it to the stop on the gap's other
// side as 100 - Scale. Stops at 0 (Scale 30) and 100 become 0 (Scale 70) and 100 (Scale 0).
Stops InvertColors(const Stops& list) {
  Stops result;
  result.reserve(list.size());
  int64_t carried = 0;
  for (const auto& stop : list) {
    result.push_back(fw::New<KSColor>(stop->Value, 100 - stop->Position, carried));
    carried = 100 - stop->Scale;
  }
  std::reverse(result.begin(), result.end());
  return result;
}

Stops InsertScaleValues(const Stops& list) {
  Stops result;
  // Must precede the reserve: with no stops, size() * 2 - 1 would wrap to a huge unsigned count.
  if (list.empty()) return result;
  result.reserve(list.size() * 2 - 1);
  for (size_t i = 0; i < list.size(); ++i) {
    const KSColor& here = *list[i];
    result.push_back(fw::New<KSColor>(here.Value, here.Position, 50));
    if (i + 1 == list.size()) break;
    const KSColor& next = *list[i + 1];
    // In this order, so a point just below a whole number stays below it
    // (0 and 58 at 50 give 28).
    const double at = (double(next.Position) - double(here.Position)) / 100.0 * double(here.Scale) +
                      double(here.Position);
    result.push_back(fw::New<KSColor>(BlendRGB(here.Value, next.Value), fw::TruncToInt64(at), 50));
  }
  return result;
}

// Halves truncate, so 255 and 0 give 127 either way round. The alpha of both inputs is ignored.
fw::Color BlendRGB(fw::Color a, fw::Color b) {
  auto mid = [](int x, int y) { return fw::TruncToInt(x + double(y - x) / 2.0); };
  return fw::Color::RGB(mid(a.Red(), b.Red()), mid(a.Green(), b.Green()), mid(a.Blue(), b.Blue()), 0);
}

// A single stop at 50 ends up as three of its colour, at 0, 50 and 100.
void AddEndStops(Stops& list) {
  if (list.empty()) return;
  if (list.front()->Position > 0) list.insert(list.begin(), fw::New<KSColor>(list.front()->Value, 0, 50));
  if (list.back()->Position < 100) list.push_back(fw::New<KSColor>(list.back()->Value, 100, 50));
}

}  // namespace KestovaGradient
