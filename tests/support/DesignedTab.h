#pragma once
// The one row type for a control's designed tab index, whichever window or
// dialog holds the control: its name (the first control of that name, one
// inside a holder included), its index in a control set when it is a
// member, and the tab index the design gives it.
//
//   const testsupport::DesignedTab rows[] = {{"fldName", 0}, {"cpOne", 3, 1}};  // cpOne(1) at 3

#include "framework/ui/DesktopUIControl.h"

#include <ostream>
#include <string>

namespace testsupport {

struct DesignedTab {
  const char* control;
  int tabIndex;
  int member = fw::DesktopUIControl::kNoIndex;  // its index in a control set
};

inline void PrintTo(const DesignedTab& d, std::ostream* os) {
  *os << d.control;
  if (d.member != fw::DesktopUIControl::kNoIndex) *os << "(" << d.member << ")";
}

// A name for a test case: the control's, with its member index.
inline std::string DesignedTabCaseName(const DesignedTab& d) {
  std::string name = d.control;
  if (d.member != fw::DesktopUIControl::kNoIndex) name += "_" + std::to_string(d.member);
  return name;
}

}  // namespace testsupport
