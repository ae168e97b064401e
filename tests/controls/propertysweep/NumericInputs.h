#pragma once
// The numeric inputs of every drawn control, for the property sweep: each
// numeric property (set, then read back) and each numeric argument of the
// control's public scroll, zoom, select and index operations, given the ends
// of its type; and the control's public hit tests (the cell, row, column or
// item at a point), which the sweep asks at the points the pointer visits
// after each value. NumericInputs.cpp lists them, one block a control, each
// control with the few items and switches that let the inputs reach its
// layout, its keys and its pointer (a grid with rows, a picture well with a
// picture). A second list gives the platform layer's controls their own
// sizes the same way.

#include "framework/ui/DesktopUIControl.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace kestova::test {

// The values an input of type V is given, in this order: the type's ends,
// then 0 and -1. Doubles add NaN and the infinities; an unsigned type's -1
// is its largest value again. An enumeration is given the ends of the type
// it stands on, well outside its members.
template <typename V>
std::vector<V> EndsOf() {
  using L = std::numeric_limits<V>;
  if constexpr (std::is_enum_v<V>) {
    std::vector<V> ends;
    for (auto v : EndsOf<std::underlying_type_t<V>>()) ends.push_back(V(v));
    return ends;
  } else if constexpr (std::is_floating_point_v<V>)
    return {L::quiet_NaN(), -L::infinity(), L::infinity(), L::lowest(), L::max(), V(0), V(-1)};
  else
    return {L::min(), L::max(), V(0), V(-1)};
}

template <typename V>
std::string NameOf(V v) {
  std::ostringstream out;
  if constexpr (std::is_enum_v<V>) {
    out << +std::underlying_type_t<V>(v);
  } else {
    if constexpr (std::is_floating_point_v<V>) out.precision(17);
    out << +v;
  }
  return out.str();
}

struct NumericInput {
  enum class Kinds {
    Property,   // set, then read back
    Operation,  // changes the control: painted and driven afterwards
    Query,      // reads only: called, nothing more
  };
  std::string name;
  Kinds kind = Kinds::Property;
  std::vector<std::string> ends;  // the names of the values given, in order
  // Gives the control the end at that index.
  std::function<void(fw::DesktopUIControl&, size_t)> give;
  // A property only: sets again what it reads and answers what changed
  // (empty when it reads the same).
  std::function<std::string(fw::DesktopUIControl&)> reset;
  // A property only: reads the value now; what it returns sets that value
  // again later and answers as reset does.
  using Restore = std::function<std::string(fw::DesktopUIControl&)>;
  std::function<Restore(fw::DesktopUIControl&)> keep;
};

// A public hit test of the control, asked at a point in its coordinates
// (points; the sweep asks at scale factor 1, where a member that takes
// pixels reads the same numbers).
struct HitTest {
  std::string name;
  std::function<void(fw::DesktopUIControl&, double x, double y)> ask;
};

struct SweptControl {
  const char* name;  // as in the list of drawn controls
  // A new control of the kind, with its few items and switches.
  std::function<fw::DesktopUIControl*()> make;
  std::vector<NumericInput> inputs;
  std::vector<HitTest> hitTests;
};

const std::vector<SweptControl>& SweptControls();
// The platform layer's controls, each with its own sizes: its font size and
// the widths and thicknesses that are its alone (a segmented button's
// segments, a line's ends and thickness).
const std::vector<SweptControl>& SweptPlatformControls();

// ---- Building the table ---------------------------------------------------------

// Runs between setting a property again and reading it back: a control
// whose page reports the property back (a selection's format) lets the page
// answer first, so the read does not race the report. Empty: nothing. The
// web sweep also runs it after each value it gives.
inline std::function<void()>& SettleAfterSet() {
  static std::function<void()> settle;
  return settle;
}

// A property by its setter and getter (a base class's members as well); V
// picks the setter where another takes an enumeration. A getter that reads
// the page is not const. PropertyOf takes any setter and getter of a T
// (a child object's, reached through the control).
template <typename T, typename V, typename Set, typename Get>
NumericInput PropertyOf(const char* name, Set set, Get get) {
  NumericInput in{name, NumericInput::Kinds::Property, {}, {}, {}, {}};
  const std::vector<V> ends = EndsOf<V>();
  for (V v : ends) in.ends.push_back(NameOf(v));
  in.give = [set, ends](fw::DesktopUIControl& c, size_t i) { std::invoke(set, static_cast<T&>(c), ends[i]); };
  in.keep = [set, get](fw::DesktopUIControl& c) -> NumericInput::Restore {
    const V kept = std::invoke(get, static_cast<T&>(c));
    return [set, get, kept](fw::DesktopUIControl& c) -> std::string {
      T& t = static_cast<T&>(c);
      std::invoke(set, t, kept);
      if (SettleAfterSet()) SettleAfterSet()();
      const V again = std::invoke(get, t);
      // NaN kept is NaN again.
      if (again == kept || (again != again && kept != kept)) return {};
      return "reads " + NameOf(kept) + ", and " + NameOf(again) + " once that is set";
    };
  };
  in.reset = [keep = in.keep](fw::DesktopUIControl& c) { return keep(c)(c); };
  return in;
}

template <typename T, typename V = void, typename S, typename G>
NumericInput Property(const char* name, void (S::*set)(V), V (G::*get)() const) {
  static_assert(std::is_base_of_v<S, T> && std::is_base_of_v<G, T>);
  return PropertyOf<T, V>(name, set, get);
}

template <typename T, typename V = void, typename S, typename G>
NumericInput Property(const char* name, void (S::*set)(V), V (G::*get)()) {
  static_assert(std::is_base_of_v<S, T> && std::is_base_of_v<G, T>);
  return PropertyOf<T, V>(name, set, get);
}

template <typename T, typename V>
NumericInput Call(NumericInput::Kinds kind, const char* name, std::function<void(T&, V)> call) {
  NumericInput in{name, kind, {}, {}, {}, {}};
  const std::vector<V> ends = EndsOf<V>();
  for (V v : ends) in.ends.push_back(NameOf(v));
  in.give = [call, ends](fw::DesktopUIControl& c, size_t i) { call(static_cast<T&>(c), ends[i]); };
  return in;
}

}  // namespace kestova::test
