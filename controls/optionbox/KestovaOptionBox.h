#pragma once
// KestovaOptionBox: one choice with a caption beside it, shown as a check
// box, a radio button or a pair of the caller's own pictures, holding a
// three-state value (Unchecked, Checked, Indeterminate).
//
// Input:
// - A primary click (a press on the control, released wherever the pointer
//   is then, on the control or off it) changes the value: without a
//   RadioGroupName Unchecked and Checked swap; with one, an Unchecked box
//   becomes Checked and clears the others of its group silently, and a
//   Checked box stays Checked. Indeterminate stays. A change raises
//   ValueChanged; every accepted click then raises Clicked. A contextual
//   click does nothing.
// - Space, line feed and Return (also with AllowKeyboardNavigation off): a
//   check box or custom box goes to Checked from Unchecked, else to
//   Unchecked; a radio button goes to Checked. The group is updated and a
//   change raises ValueChanged (no Clicked).
// - With AllowKeyboardNavigation on, the arrows move the focus through the
//   group (left/up back, right/down on, wrapping at both ends); the value
//   does not change. Every key is passed on.
//
// Radio groups: the option boxes of the enclosing window or container
// (the nearest one up the parents) whose RadioGroupName equals this one's,
// ignoring case, in that parent's control order. Found anew at every use.
//
// Painting: the value picture (a square of the smaller side, in pixels) and
// the caption are composed into a picture of the control's size in pixels,
// kept until something drawn changes and shown scaled into its points; the
// focus ring is drawn over it while the control has the focus.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>

namespace fw {
class ControlParent;
class Graphics;
class Picture;
}  // namespace fw

class KestovaOptionBox : public KestovaSuite::BaseCanvas {
 public:
  enum class Types : int64_t { Checkbox = 0, RadioButton = 1, Custom = 2 };
  enum class Values : int64_t { Unchecked = 0, Checked = 1, Indeterminate = 2 };
  enum class Positions : int64_t { Left = 0, Right = 1 };

  KestovaOptionBox();
  ~KestovaOptionBox() override;

  // ---- Events ---------------------------------------------------------------
  // At the end of every accepted click, whether or not the value changed.
  fw::Event<void()> Clicked;
  // The user changed Value (by a click or an activation key); before Clicked.
  fw::Event<void()> ValueChanged;

  // ---- Properties -----------------------------------------------------------
  // Arrow keys move the focus through the group. Draws nothing.
  bool AllowKeyboardNavigation() const { return allowKeyboardNavigation_; }
  void AllowKeyboardNavigation(bool v) { allowKeyboardNavigation_ = v; }
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { setProperty(backgroundColor_, v); }
  bool Bold() const { return bold_; }
  void Bold(bool v) { setProperty(bold_, v); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { setProperty(borderColor_, v); }
  const QString& Caption() const { return caption_; }
  void Caption(const QString& v) { setProperty(caption_, v); }
  // Whether the control holds the keyboard focus; set by the focus events.
  bool hasFocus() const { return hasFocus_; }
  void hasFocus(bool v) { setProperty(hasFocus_, v, KestovaSuite::Dirty::Repaint); }
  const fw::Ref<fw::Picture>& IconChecked() const { return iconChecked_; }
  void IconChecked(fw::Ref<fw::Picture> v) { setProperty(iconChecked_, std::move(v)); }
  const fw::Ref<fw::Picture>& IconIndeterminate() const { return iconIndeterminate_; }
  void IconIndeterminate(fw::Ref<fw::Picture> v) { setProperty(iconIndeterminate_, std::move(v)); }
  const fw::Ref<fw::Picture>& IconUnchecked() const { return iconUnchecked_; }
  void IconUnchecked(fw::Ref<fw::Picture> v) { setProperty(iconUnchecked_, std::move(v)); }
  bool Italic() const { return italic_; }
  void Italic(bool v) { setProperty(italic_, v); }
  // Draws nothing and touches no other member of the group.
  const QString& RadioGroupName() const { return groupName_; }
  void RadioGroupName(const QString& v) { groupName_ = v; }
  // The custom icons are drawn in the mark colour, keeping their shape.
  bool ShiftValueIcons() const { return shiftValueIcons_; }
  void ShiftValueIcons(bool v) { setProperty(shiftValueIcons_, v); }
  // System colours in place of the four colour properties.
  bool SystemColors() const { return systemColors_; }
  void SystemColors(bool v) { setProperty(systemColors_, v); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color v) { setProperty(textColor_, v); }
  const QString& TextFont() const { return textFont_; }
  void TextFont(const QString& v) { setProperty(textFont_, v); }
  // Points; 0 stands for 12.
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t v) { setProperty(textSize_, v); }
  Types Type() const { return type_; }
  void Type(Types v) { setProperty(type_, v); }
  bool Underline() const { return underline_; }
  void Underline(bool v) { setProperty(underline_, v); }
  // Assigning repaints only: no event, and the group is left as it is.
  Values Value() const { return value_; }
  void Value(Values v) { setProperty(value_, v); }
  // True exactly when Value is Checked; assigning changes nothing.
  bool ValueB() const { return value_ == Values::Checked; }
  void ValueB(bool) {}
  fw::Color ValueColor() const { return valueColor_; }
  void ValueColor(fw::Color v) { setProperty(valueColor_, v); }
  Positions ValuePosition() const { return valuePosition_; }
  void ValuePosition(Positions v) { setProperty(valuePosition_, v); }

  // ---- Colour helpers: plain per-channel shifts, transparency kept ----------
  static fw::Color Darken(fw::Color c, int64_t n);
  static fw::Color Lighten(fw::Color c, int64_t n);

 protected:
  // ---- Composition ------------------------------------------------------------
  // A new picture of the control in pixels (size times scale, truncated);
  // Nil when no picture can be made (a side of 0).
  fw::Ref<fw::Picture> Repaint() const;
  // The value pictures are side x side, side the smaller of the control's
  // pixel width and height; the button face is the whole control.
  fw::Ref<fw::Picture> drawBackgroundCheckboxMac() const;
  fw::Ref<fw::Picture> drawBackgroundRadioButtonMac() const;
  fw::Ref<fw::Picture> drawStateCheckboxMac() const;
  fw::Ref<fw::Picture> drawStateRadioButtonMac() const;
  fw::Ref<fw::Picture> drawIconCustom() const;
  // The caption, no wider than width pixels; Nil when empty or no room.
  fw::Ref<fw::Picture> drawCaption(double width) const;
  // The alternative look and the toggle-button face; the control shows
  // neither, they are kept for subclasses.
  fw::Ref<fw::Picture> drawBackgroundCheckboxWin() const;
  fw::Ref<fw::Picture> drawBackgroundRadioButtonWin() const;
  fw::Ref<fw::Picture> drawStateCheckboxWin() const;
  fw::Ref<fw::Picture> drawStateRadioButtonWin() const;
  fw::Ref<fw::Picture> drawBackgroundButton() const;
  // A picture of pic's size in colour c with pic's transparency.
  static fw::Ref<fw::Picture> shiftIcon(const fw::Ref<fw::Picture>& pic, fw::Color c);

  // ---- Radio group --------------------------------------------------------------
  // Clears the other members when this one is Checked and named.
  void UpdateGroup();
  // The nearest enclosing container or window; Nil when none.
  fw::ControlParent* getParent() const;
  KestovaOptionBox* getFirstInGroup() const;
  KestovaOptionBox* getLastInGroup() const;
  KestovaOptionBox* getNextInGroup() const;
  KestovaOptionBox* getPreviousInGroup() const;
  KestovaOptionBox* arrowTarget(bool forward) const;

  // ---- Framework events -----------------------------------------------------------
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  bool onKeyDown(const QString& key) override;
  void onFocusReceived() override;
  void onFocusLost() override;
  // Its paint draws its own ring over the picture.
  bool drawsOwnFocusRing() const override { return true; }

 private:
  int pixelWidth() const;
  int pixelHeight() const;
  // A new transparent square of the value picture's side.
  fw::Ref<fw::Picture> valueSquare() const;
  // Colour of the check mark, dot, bar and tinted icon.
  fw::Color markColor() const;
  // Fill of the mac box and circle.
  fw::Color boxFillColor() const;
  void applyFont(fw::Graphics& g) const;
  // Whether the control is a member of this control's group.
  bool inGroup(const fw::DesktopUIControl* control) const;

  bool allowKeyboardNavigation_ = false;
  fw::Color backgroundColor_, borderColor_, textColor_, valueColor_;
  bool bold_ = false, italic_ = false, underline_ = false;
  QString caption_, groupName_, textFont_;
  bool hasFocus_ = false;
  fw::Ref<fw::Picture> iconChecked_, iconIndeterminate_, iconUnchecked_;
  bool shiftValueIcons_ = true;
  bool systemColors_ = false;
  int64_t textSize_ = 0;
  Types type_ = Types::Checkbox;
  Values value_ = Values::Unchecked;
  Positions valuePosition_ = Positions::Left;

  // Whether the press now held was accepted (not contextual).
  bool pressed_ = false;
  // The composed picture, kept while nothing drawn changed.
  KestovaSuite::PictureCache picture_;
};
