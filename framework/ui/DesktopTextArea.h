#pragma once
// A multi-line text entry (see DesktopTextControl for the text, its
// changes, keys and colours). AllowTabs (off by default) decides what Tab
// does once KeyDown has left it: off, it moves the focus; on, it types a tab.
// MultiLine off keeps the text on one line per paragraph, scrolled
// sideways, instead of wrapped.
//
// AllowStyledText (off by default) keeps the styles of text pasted or
// dropped as styled text (fonts, sizes, colours, paragraph alignment); off,
// such text comes in plain. Text reads and writes the plain text either way.
// The scroll bars show while the text needs them, each only where it is
// allowed: by default the vertical one and not the horizontal one. An area
// that grows decides its vertical bar afresh, as if it had none.

#include "framework/ui/DesktopTextControl.h"

namespace fw {

class DesktopTextArea : public DesktopTextControl {
 public:
  DesktopTextArea();
  ~DesktopTextArea() override;

  bool MultiLine() const { return multiLine_; }
  void MultiLine(bool on);
  bool AllowStyledText() const;
  void AllowStyledText(bool on);
  bool HasVerticalScrollbar() const { return hasVerticalScrollbar_; }
  void HasVerticalScrollbar(bool on);
  bool HasHorizontalScrollbar() const { return hasHorizontalScrollbar_; }
  void HasHorizontalScrollbar(bool on);

  // Adds the text at the end, keeping what is there, styles included (one
  // TextChanged).
  void AddText(const QString& text);
  // The line (counting from 0, one per line ending) that holds the
  // character position; a position past the end counts as the end.
  int LineNumber(int position) const;
  // The first line in view, in the lines LineNumber counts; setting it
  // scrolls as far as the text allows.
  int VerticalScrollPosition() const;
  void VerticalScrollPosition(int line);

 protected:
  void allowTabsChanged() override;
  void sizeChanged(QSize oldSize) override;

 private:
  bool multiLine_ = true;
  bool hasVerticalScrollbar_ = true;
  bool hasHorizontalScrollbar_ = false;
};

}  // namespace fw
