#pragma once
// A single-line text entry (see DesktopTextControl for the text, its
// changes, keys and colours). Return, Enter and Escape are not used by the
// field, so untaken they reach the window (default and cancel buttons).

#include "framework/ui/DesktopTextControl.h"

namespace fw {

class DesktopTextField : public DesktopTextControl {
 public:
  DesktopTextField();
  ~DesktopTextField() override;

  // Grey text shown while the field is empty.
  QString Hint() const;
  void Hint(const QString& hint);
  bool Password() const;
  void Password(bool on);
  // 0 is no limit.
  int MaximumCharactersAllowed() const { return maxChars_; }
  void MaximumCharactersAllowed(int count);

 private:
  int maxChars_ = 0;
};

}  // namespace fw
