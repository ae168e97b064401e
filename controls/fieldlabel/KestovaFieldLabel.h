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

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace fw {
class DesktopTextControl;
class Graphics;
class Picture;
}  // namespace fw

class KestovaFieldLabel : public KestovaSuite::BaseCanvas {
 public:
  enum class Positions : int64_t { Left = 0, Right = 1 };
  enum class Alignments : int64_t { Left = 0, Center = 1, Right = 2 };
  enum class VerticalAlignments : int64_t { Middle = 0, Top = 1, Bottom = 2 };

  KestovaFieldLabel();
  ~KestovaFieldLabel() override;

  // ---- Events ---------------------------------------------------------------
  // Closing (inherited) is raised after the handlers left the attached field.
  fw::Event<void()> ClearClicked;
  // Return or Enter in the attached text control, with its whole text.
  fw::Event<void(const QString& text)> DoSearch;
  fw::Event<void()> LabelClicked;
  // The slot for the attached control, in points from the frame's top-left
  // corner, before it is placed: change it or assign another rectangle.
  fw::Event<void(fw::Rect& bounds)> PositionControl;
  // After each change of the attached text control's text.
  fw::Event<void()> TextChanged;

  // ---- Properties -----------------------------------------------------------
  // Completion on; takes effect at the next change of the text.
  bool AutoComplete() const { return autoComplete_; }
  void AutoComplete(bool v) { autoComplete_ = v; }
  // 0 line mode, 1 word mode; any other value completes nothing.
  int64_t AutoCompleteMode() const { return autoCompleteMode_; }
  void AutoCompleteMode(int64_t v) { autoCompleteMode_ = v; }
  // The candidates in priority order, read at every change of the text.
  QStringList AutoCompleteValues;
  // Shows at the next repaint that something else causes.
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v);
  // Corner size in points.
  double BorderRadius() const { return borderRadius_; }
  void BorderRadius(double v) { setProperty(borderRadius_, v, KestovaSuite::Dirty::Picture); }
  // Nil draws a cross.
  const fw::Ref<fw::Picture>& ClearIcon() const { return clearIcon_; }
  void ClearIcon(fw::Ref<fw::Picture> v) { setProperty(clearIcon_, std::move(v), KestovaSuite::Dirty::Layout); }
  // The frame's own; the canvas's enabled state is left as it is. False
  // darkens the field area, makes an attached text control read-only and
  // the clear button inert.
  bool Enabled() const { return enabled_; }
  void Enabled(bool v);
  // The attached control; Nil for none. The control replaced keeps its
  // place and look but reports no longer.
  fw::DesktopUIControl* Field() const { return field_.data(); }
  void Field(fw::DesktopUIControl* control);
  fw::Color FieldBackColor() const { return fieldBackColor_; }
  void FieldBackColor(fw::Color v) { setProperty(fieldBackColor_, v, KestovaSuite::Dirty::Picture); }
  // Given to an attached text control at once.
  fw::Color FieldTextColor() const { return fieldTextColor_; }
  void FieldTextColor(fw::Color v);
  // Font name and size of an attached text control; "System" and 0 are the
  // platform's.
  const QString& FieldTextFont() const { return fieldTextFont_; }
  void FieldTextFont(const QString& v) { setSynced(fieldTextFont_, v, KestovaSuite::Dirty::Repaint); }
  int64_t FieldTextSize() const { return fieldTextSize_; }
  void FieldTextSize(int64_t v) { setSynced(fieldTextSize_, v, KestovaSuite::Dirty::Repaint); }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v) { setSynced(icon_, std::move(v), KestovaSuite::Dirty::Layout); }
  Positions IconPosition() const { return iconPosition_; }
  void IconPosition(Positions v) { setProperty(iconPosition_, v, KestovaSuite::Dirty::Picture); }
  const QString& Label() const { return label_; }
  void Label(const QString& v) { setSynced(label_, v, KestovaSuite::Dirty::Layout); }
  fw::Color LabelBackColor() const { return labelBackColor_; }
  void LabelBackColor(fw::Color v) { setProperty(labelBackColor_, v, KestovaSuite::Dirty::Picture); }
  Positions LabelPosition() const { return labelPosition_; }
  void LabelPosition(Positions v) { setSynced(labelPosition_, v, KestovaSuite::Dirty::Layout); }
  Alignments LabelTextAlignment() const { return labelAlignment_; }
  void LabelTextAlignment(Alignments v) { setProperty(labelAlignment_, v, KestovaSuite::Dirty::Picture); }
  VerticalAlignments LabelTextAlignmentVertical() const { return labelAlignmentVertical_; }
  void LabelTextAlignmentVertical(VerticalAlignments v) {
    setProperty(labelAlignmentVertical_, v, KestovaSuite::Dirty::Picture);
  }
  bool LabelTextBold() const { return labelTextBold_; }
  void LabelTextBold(bool v) { setSynced(labelTextBold_, v, KestovaSuite::Dirty::Layout); }
  // Shows at the next repaint that something else causes.
  fw::Color LabelTextColor() const { return labelTextColor_; }
  void LabelTextColor(fw::Color v);
  const QString& LabelTextFont() const { return labelTextFont_; }
  void LabelTextFont(const QString& v) { setSynced(labelTextFont_, v, KestovaSuite::Dirty::Layout); }
  bool LabelTextItalic() const { return labelTextItalic_; }
  void LabelTextItalic(bool v) { setSynced(labelTextItalic_, v, KestovaSuite::Dirty::Layout); }
  // Points; 0 or less stands for 12.
  int64_t LabelTextSize() const { return labelTextSize_; }
  void LabelTextSize(int64_t v) { setSynced(labelTextSize_, v > 0 ? v : 12, KestovaSuite::Dirty::Layout); }
  bool LabelTextUnderline() const { return labelTextUnderline_; }
  void LabelTextUnderline(bool v) { setSynced(labelTextUnderline_, v, KestovaSuite::Dirty::Layout); }
  // Points kept for the band's text; negative fits the text, 0 draws no band.
  int64_t LabelWidth() const { return labelWidth_; }
  void LabelWidth(int64_t v) { setSynced(labelWidth_, v, KestovaSuite::Dirty::Layout); }
  // Read at the next placing.
  bool ResizeFieldHeight = true;
  bool ResizeFieldWidth = true;
  bool ShiftClearIcon() const { return shiftClearIcon_; }
  void ShiftClearIcon(bool v) { setProperty(shiftClearIcon_, v, KestovaSuite::Dirty::Picture); }
  bool ShiftIcon() const { return shiftIcon_; }
  void ShiftIcon(bool v) { setProperty(shiftIcon_, v, KestovaSuite::Dirty::Picture); }
  bool ShowClearButton() const { return showClearButton_; }
  void ShowClearButton(bool v) { setSynced(showClearButton_, v, KestovaSuite::Dirty::Layout); }
  bool SystemColors() const { return systemColors_; }
  void SystemColors(bool v) { setSynced(systemColors_, v, KestovaSuite::Dirty::Picture); }
  // The attached text control's text; empty, and ignored, for other controls.
  QString Text() const;
  void Text(const QString& v);

 protected:
  // Where everything lies, from the properties, the size and the scale
  // factor. Rectangles are in pixels of the buffer, the slot in points.
  struct Layout {
    double scale = 1;
    int bufferWidth = 0, bufferHeight = 0;
    bool band = false;
    int bandWidth = 0, bandHeight = 0;
    double bandLeft = 0;
    fw::Rect labelBounds, clearBounds;
    double fieldLeft = 0, fieldWidth = 0;
    // The band's content: the text's own width, the shown icon's size.
    double textWidth = 0;
    int iconWidth = 0, iconHeight = 0;
  };
  const Layout& layout() const;

  // ---- Drawing ----------------------------------------------------------------
  // The whole look in pixels; Nil at a size no picture can have.
  fw::Ref<fw::Picture> Repaint() const;
  // The band, drawn into g (the buffer) at the band's place.
  void DrawLabel(fw::Graphics& g) const;
  fw::Ref<fw::Picture> DrawClearButton() const;
  static fw::Ref<fw::Picture> ColorizeIcon(const fw::Ref<fw::Picture>& picture, fw::Color color);
  static fw::Color Lighten(fw::Color c, int64_t amount);
  static fw::Color Darken(fw::Color c, int64_t amount);
  // The field area's colour (also the attached text control's background).
  fw::Color fieldAreaColor() const;

  // ---- The attached control -------------------------------------------------
  void SyncField();
  // Completion and the attached text control's keys.
  int FindPreviousSpace() const;
  QString FindValue(const QString& prefix) const;
  bool KeyDownHandler(fw::DesktopUIControl* sender, const QString& key);
  void TextChangeHandler(fw::DesktopUIControl* sender);

  // ---- Framework events -----------------------------------------------------
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onScaleFactorChanged(double factor) override;
  void onClosing() override;

 private:
  // A setter that also asks for the attached control to be placed again.
  template <typename T, typename V>
  void setSynced(T& field, V&& value, KestovaSuite::Dirty what) {
    if (setProperty(field, std::forward<V>(value), what)) doSync_ = true;
  }
  fw::Ref<fw::Picture> bandIcon() const;
  fw::DesktopTextControl* textField() const;
  void attachHandlers();
  void detachHandlers();
  // After every paint: colours of the attached text control, moves, placing.
  void afterPaint();
  void applyFieldColors();
  void complete(fw::DesktopTextControl* text);

  bool autoComplete_ = false;
  int64_t autoCompleteMode_ = 0;
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  double borderRadius_ = 0;
  fw::Ref<fw::Picture> clearIcon_;
  bool enabled_ = true;
  QPointer<fw::DesktopUIControl> field_;
  fw::Color fieldBackColor_ = fw::Color::RGB(255, 255, 255);
  fw::Color fieldTextColor_ = fw::Color::RGB(0, 0, 0);
  QString fieldTextFont_ = QStringLiteral("System");
  int64_t fieldTextSize_ = 0;
  fw::Ref<fw::Picture> icon_;
  Positions iconPosition_ = Positions::Left;
  QString label_ = QStringLiteral("Untitled");
  fw::Color labelBackColor_ = fw::Color::RGB(0x18, 0x9B, 0xDC);
  Positions labelPosition_ = Positions::Left;
  Alignments labelAlignment_ = Alignments::Left;
  VerticalAlignments labelAlignmentVertical_ = VerticalAlignments::Middle;
  bool labelTextBold_ = false;
  fw::Color labelTextColor_ = fw::Color::RGB(255, 255, 255);
  QString labelTextFont_ = QStringLiteral("System");
  bool labelTextItalic_ = false;
  int64_t labelTextSize_ = 12;
  bool labelTextUnderline_ = false;
  int64_t labelWidth_ = -1;
  bool shiftClearIcon_ = false;
  bool shiftIcon_ = false;
  bool showClearButton_ = true;
  bool systemColors_ = true;

  // The attached control is to be placed again after the next paint.
  bool doSync_ = true;
  // The frame's bounds when they last asked for placing; none before.
  bool hasLastBounds_ = false;
  fw::Rect lastBounds_;
  // Code of the last key the attached text control received.
  int lastKeyPress_ = 0;
  // True while completion writes the text: that change is not completed
  // again and not reported twice.
  bool completing_ = false;
  // The handlers on the attached text control.
  uint64_t keyFilter_ = 0;
  uint64_t textChangedToken_ = 0;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  KestovaSuite::PictureCache picture_;
};
