#pragma once
// A multi-line text entry (see DesktopTextControl for the text, its
// changes, keys and colours). AllowTabs (off by default) decides what Tab
// does once KeyDown has left it: off, it moves the focus; on, it types a tab.
// MultiLine off keeps the text on one line per paragraph, scrolled
// sideways, instead of wrapped.

#include "framework/ui/DesktopTextControl.h"

namespace fw {

class DesktopTextArea : public DesktopTextControl {
 public:
  DesktopTextArea();
  ~DesktopTextArea() override;

  bool MultiLine() const { return multiLine_; }
  void MultiLine(bool on);

 protected:
  void allowTabsChanged() override;

 private:
  bool multiLine_ = true;
};

}  // namespace fw
