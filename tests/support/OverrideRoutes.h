#pragma once
// Tables of cases for a control whose operations may be overridden: its
// subclass counts the calls that reach each override, and a case drives one
// path of the control's own code and checks that the override was used on
// it. A new test uses OverrideRoute<Fixture> as its parameter and names the
// instantiated cases with RouteName.

#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace kestova::test {

// The calls that reached each override, by name. Counting is allowed from
// const overrides.
class OverrideCalls {
 public:
  int Of(const std::string& name) const {
    const auto it = calls_.find(name);
    return it == calls_.end() ? 0 : it->second;
  }
  void Count(const char* name) const { ++calls_[name]; }
  void Forget() { calls_.clear(); }

 private:
  mutable std::map<std::string, int> calls_;
};

// One path of a control's own code: what drives it, what shows that the
// override was used, and the override the path must reach.
template <class Fixture>
struct OverrideRoute {
  const char* name;
  const char* op;
  std::function<void(Fixture&)> drive;
  std::function<void(Fixture&)> check;
};

template <class Fixture>
std::ostream& operator<<(std::ostream& os, const OverrideRoute<Fixture>& r) {
  return os << r.name;
}

// Names an instantiated case after its route.
struct RouteName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

}  // namespace kestova::test
