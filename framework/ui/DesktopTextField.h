#pragma once
// A single-line text entry (see DesktopTextControl for the text, its
// changes, keys and colours). Return, Enter and Escape are not used by the
// field, so untaken they reach the window (default and cancel buttons).
//
// With a Format, the field shows its text's number through the pattern
// ("12.4" under "####0" shows as "12", as FormattedText gives it) while it
// does not have the focus, and the text as typed while it is edited. Only a
// text that is a number shows through the pattern: the whole text, blanks at
// its ends aside, is one number as Val reads it (an optional sign, digits
// with an optional decimal point and exponent, or an "&h", "&o" or "&b"
// literal; IsNumeric says so). Any other text shows as it is, since the
// pattern would show only the 0 or the leading number Val finds in it:
// "Cleared" shows as "Cleared", not "0", and "12 apples" as typed. An empty
// text shows as empty (the Hint, if any), blanks as blanks. Text stays what
// was typed or set either way; FormattedText is the pattern's form whatever
// the text.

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
  // In characters (a pair of UTF-16 surrogates is one, never cut); 0 is no
  // limit. Typing and pasting stop at it; a text set in code keeps its first
  // characters, as does the text when the limit comes down.
  int MaximumCharactersAllowed() const { return maxChars_; }
  void MaximumCharactersAllowed(int count);
  // What typing and pasting may leave in the field: each "#" is a place for
  // at most one digit, every other character stands for itself ("##" takes
  // up to two digits and nothing else). Text set in code is not checked.
  // Empty is no mask.
  QString ValidationMask() const { return mask_; }
  void ValidationMask(const QString& mask);

 protected:
  void formatChanged() override;
  QString textToHold(const QString& text) const override;

 private:
  void applyRule();

  int maxChars_ = 0;
  QString mask_;
};

}  // namespace fw
