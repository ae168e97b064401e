#pragma once
// KestovaFieldLabel: a frame drawn around another control of the window, the
// attached control (Field): a coloured label band with an optional icon at
// the left or right edge, an optional clear button near the right edge, the
// field area's background and a rounded border. The attached control is
// made a child of the frame and placed in the slot the frame leaves for it.
//
// Any control may be attached. A text field or text area is also styled to
// merge with the frame (background, font, no border), made read-only while
// Enabled is False, emptied by the clear button and completed from
// AutoCompleteValues as the user types; a pop-up menu or combo box is placed
// 2 points lower; any other control is only placed (and sized).
//
// Placing: the attached control is placed again after the next paint when
// a property that needs it changed, the scale factor changed, or the frame
// moved (one of its centres changed: a resize about the same centre is no
// move). PositionControl may change or replace the slot first.
//
// Input:
// - A release on the clear button empties an attached text field or text
//   area and raises ClearClicked (also with no text control attached);
//   while Enabled is False it does neither.
// - A release on the label band raises LabelClicked.
// - In the attached text field or text area: Return or Enter raises
//   DoSearch with the whole text; Tab with a selection and AutoComplete on
//   puts the caret behind the selection and keeps the Tab; every change of
//   its text raises TextChanged, after any completion.
//
// Completion (AutoComplete on, for changes the user made: typing, paste,
// drop; text set by code is never completed, nor a change after Backspace):
// line mode (0) completes the whole text to the first value that begins
// with it, word mode (1) the word before the caret. The rest is left
// selected, so typing on replaces it and Tab accepts it. Letter case is
// ignored when matching.
//
// Fonts: FieldTextFont and FieldTextSize style the attached text control,
// LabelTextFont the band's text.

#include "controls/fieldlabel/KestovaFieldLabelBase.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace fw {
class DesktopTextControl;
class DesktopUIControl;
}  // namespace fw

// The properties, events and layout it shares with the container are
// declared in KestovaFieldLabelBase.
class KestovaFieldLabel : public KestovaFieldLabelBase {
 public:
  enum class VerticalAlignments : int64_t { Middle = 0, Top = 1, Bottom = 2 };

  KestovaFieldLabel();
  ~KestovaFieldLabel() override;

  // Closing (inherited) is raised after the handlers left the attached field.

  // ---- Properties -----------------------------------------------------------
  // Completion on; takes effect at the next change of the text.
  bool AutoComplete() const { return autoComplete_; }
  void AutoComplete(bool v) { autoComplete_ = v; }
  // 0 line mode, 1 word mode; any other value completes nothing.
  int64_t AutoCompleteMode() const { return autoCompleteMode_; }
  void AutoCompleteMode(int64_t v) { autoCompleteMode_ = v; }
  // The candidates in priority order, read at every change of the text.
  QStringList AutoCompleteValues;
  // Enabled False also makes an attached text control read-only and the
  // clear button inert (KestovaFieldLabelBase::Enabled).
  // The attached control; Nil for none. The control replaced keeps its
  // place and look but reports no longer.
  fw::DesktopUIControl* Field() const { return framed(); }
  void Field(fw::DesktopUIControl* control);
  // FieldTextColor is given to an attached text control at once.
  VerticalAlignments LabelTextAlignmentVertical() const { return labelAlignmentVertical_; }
  void LabelTextAlignmentVertical(VerticalAlignments v) {
    setProperty(labelAlignmentVertical_, v, KestovaSuite::Dirty::Picture);
  }
  // The attached text control's text; empty, and ignored, for other controls.
  QString Text() const;
  void Text(const QString& v);

 protected:
  void DrawLabel(fw::Graphics& g) const override;

  // ---- The attached control -------------------------------------------------
  void SyncField() override;
  // Completion and the attached text control's keys.
  int FindPreviousSpace() const;
  QString FindValue(const QString& prefix) const;
  bool KeyDownHandler(fw::DesktopUIControl* sender, const QString& key);
  void TextChangeHandler(fw::DesktopUIControl* sender);

  // ---- Framework events -----------------------------------------------------
  void onMouseUp(double x, double y) override;
  void onClosing() override;

 private:
  fw::DesktopTextControl* textField() const;
  void attachHandlers();
  void detachHandlers();
  // The attached text control's colours follow the frame's, after every paint.
  void afterPaintStyling() override;
  void enabledChanged() override;
  void fieldTextColorChanged() override;
  void complete(fw::DesktopTextControl* text);

  bool autoComplete_ = false;
  int64_t autoCompleteMode_ = 0;
  VerticalAlignments labelAlignmentVertical_ = VerticalAlignments::Middle;
  // Code of the last key the attached text control received.
  int lastKeyPress_ = 0;
  // True while completion writes the text: that change is not completed
  // again and not reported twice.
  bool completing_ = false;
  // The handlers on the attached text control.
  uint64_t keyFilter_ = 0;
  uint64_t textChangedToken_ = 0;
};
