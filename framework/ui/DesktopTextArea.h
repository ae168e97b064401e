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

  // Adds the text at the end, keeping what is there (one TextChanged).
  void AddText(const QString& text);
  // The line (counting from 0, one per line ending) that holds the
  // character position; a position past the end counts as the end.
  int LineNumber(int position) const;
  // The first line in view; setting it scrolls as far as the text allows.
  int VerticalScrollPosition() const;
  void VerticalScrollPosition(int line);

 protected:
  void allowTabsChanged() override;

 private:
  bool multiLine_ = true;
};

}  // namespace fw
