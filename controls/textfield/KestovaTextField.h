#pragma once
// KestovaTextField: a decorated text field. The canvas draws an outlined
// (Bordered) or filled (Solid) rounded field with an optional icon, clear
// cross, drop-down menu strip, hint and a validation state (unvalidated,
// valid, invalid) that can pulse as a glow; a standard text input of the
// framework, single-line or multi-line (Multiline chooses which), does the
// editing. The input is shown only while the user edits: the canvas taking
// the focus (a click on the body, Tab) shows it over the free text area and
// hands the focus on; the input losing the focus hides it again, and the
// canvas draws the text or the hint.
//
// Keys, all seen first by KeyDown (True consumes them; only consumed keys
// reach KeyUp): Return never reaches a single-line input; Tab accepts a
// pending completion instead of moving on; Shift+Tab lands on the control
// before the field; a text area at MaximumCharactersAllowed beeps at every
// key but the navigation keys (Home, End, Backspace, Tab, Page Up/Down, the
// arrows, Delete), and text pasted or dropped there is cut to the limit.
// Completion: with Autocomplete on, typed text that begins one of the
// comma-separated AutocompleteValues takes that value's letters, the rest
// selected (Backspace proposes nothing).
//
// Pointer: the icon raises IconPressed, the cross ClearPressed (then empties
// the text unless the handler answers True or the field is ReadOnly), the
// menu strip pops Menu up under the field and raises MenuItemSelected.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopTextControl.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>

class KestovaAnimator;
class KestovaAnimatorOperation;

namespace fw {
class ColorGroup;
class DesktopMenuItem;
class DesktopTextArea;
class DesktopTextField;
class Graphics;
class Picture;
}  // namespace fw

class KestovaTextField : public KestovaSuite::BaseCanvas {
 public:
  enum class IconPositions { Left = 0, Right = 1 };
  enum class States { Unvalidated = 0, Valid = 1, Invalid = 2 };
  enum class Types { Bordered = 0, Solid = 1 };
  using ColorRef = fw::Ref<fw::ColorGroup>;

  KestovaTextField();
  ~KestovaTextField() override;

  // ---- Text ------------------------------------------------------------------
  // Read and written on the input in use; NilObjectException once closed.
  QString Text() const;
  void Text(const QString& text);
  QString Format() const;
  void Format(const QString& pattern);
  fw::DesktopTextControl::TextAlignments Alignment() const;
  void Alignment(fw::DesktopTextControl::TextAlignments alignment);
  QString Hint() const { return hint_; }
  void Hint(const QString& hint) { setProperty(hint_, hint); }
  // The single-line input while Multiline is False, else the text area; Nil
  // once closed. Switching Multiline copies nothing between them.
  fw::DesktopTextControl* InputControl() const;
  bool Multiline() const { return multiline_; }
  void Multiline(bool on) { setProperty(multiline_, on, KestovaSuite::Dirty::Layout); }
  bool ReadOnly() const { return readOnly_; }
  void ReadOnly(bool on);
  // At least 0; 0 is no limit.
  int MaximumCharactersAllowed() const;
  void MaximumCharactersAllowed(int count);
  bool Autocomplete() const { return autocomplete_; }
  void Autocomplete(bool on) { autocomplete_ = on; }
  // Comma-separated; nothing is trimmed, so the text reads back unchanged.
  QString AutocompleteValues() const { return autocompleteValues_.join(QLatin1Char(',')); }
  void AutocompleteValues(const QString& values);

  // ---- Look ------------------------------------------------------------------
  Types Type() const { return type_; }
  void Type(Types type) { setProperty(type_, type); }
  States State() const { return state_; }
  void State(States state) { setProperty(state_, state); }
  bool HasBorder() const { return hasBorder_; }
  void HasBorder(bool on) { setProperty(hasBorder_, on); }
  // At least 0.
  int BorderRadius() const { return borderRadius_; }
  void BorderRadius(int radius) { setProperty(borderRadius_, std::max(radius, 0)); }
  int BorderSize() const { return borderSize_; }
  void BorderSize(int size) { setProperty(borderSize_, size, KestovaSuite::Dirty::Layout); }
  bool HasClearButton() const { return hasClearButton_; }
  void HasClearButton(bool on) { setProperty(hasClearButton_, on, KestovaSuite::Dirty::Layout); }
  int ClearButtonSize() const { return clearButtonSize_; }
  void ClearButtonSize(int size) { setProperty(clearButtonSize_, size, KestovaSuite::Dirty::Layout); }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> icon) { setProperty(icon_, std::move(icon), KestovaSuite::Dirty::Layout); }
  bool IconColorized() const { return iconColorized_; }
  void IconColorized(bool on) { setProperty(iconColorized_, on); }
  IconPositions IconPosition() const { return iconPosition_; }
  void IconPosition(IconPositions p) { setProperty(iconPosition_, p, KestovaSuite::Dirty::Layout); }
  // At least 8.
  int IconSize() const { return iconSize_; }
  void IconSize(int size) { setProperty(iconSize_, std::max(size, 8), KestovaSuite::Dirty::Layout); }
  const fw::Ref<fw::DesktopMenuItem>& Menu() const { return menu_; }
  void Menu(fw::Ref<fw::DesktopMenuItem> menu) { setProperty(menu_, std::move(menu), KestovaSuite::Dirty::Layout); }
  int MenuIconSize() const { return menuIconSize_; }
  void MenuIconSize(int size) { setProperty(menuIconSize_, size, KestovaSuite::Dirty::Layout); }
  // Stored, and handed to the input in use (NilObjectException once closed).
  QString FontFace() const { return fontFace_; }
  void FontFace(const QString& face);
  int FontSize() const { return fontSize_; }
  void FontSize(int size);
  // Starts or stops the validation glow.
  bool IsPulsing() const { return isPulsing_; }
  void IsPulsing(bool on);
  // Whether the field's window is active: the field sets it True as its
  // window is activated and False as it is deactivated; False until then.
  // Stored only: nothing of the field reads it.
  bool isActivated() const { return isActivated_; }
  void isActivated(bool on) { isActivated_ = on; }

  // Colours take part in the drawing only while UseCustomColors is True and
  // they are set; TextColor also goes to the input at once.
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool on) { setProperty(useCustomColors_, on); }
  const ColorRef& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(ColorRef c) { setProperty(backgroundColor_, std::move(c)); }
  const ColorRef& BorderColor() const { return borderColor_; }
  void BorderColor(ColorRef c) { setProperty(borderColor_, std::move(c)); }
  const ColorRef& ClearButtonColor() const { return clearButtonColor_; }
  void ClearButtonColor(ColorRef c) { setProperty(clearButtonColor_, std::move(c)); }
  const ColorRef& HintColor() const { return hintColor_; }
  void HintColor(ColorRef c) { setProperty(hintColor_, std::move(c)); }
  const ColorRef& IconColor() const { return iconColor_; }
  void IconColor(ColorRef c) { setProperty(iconColor_, std::move(c)); }
  const ColorRef& StateInvalidColor() const { return stateInvalidColor_; }
  void StateInvalidColor(ColorRef c) { setProperty(stateInvalidColor_, std::move(c)); }
  // Stored for the owner; the drawing does not use it.
  const ColorRef& StateUnvalidatedColor() const { return stateUnvalidatedColor_; }
  void StateUnvalidatedColor(ColorRef c) { stateUnvalidatedColor_ = std::move(c); }
  const ColorRef& StateValidColor() const { return stateValidColor_; }
  void StateValidColor(ColorRef c) { setProperty(stateValidColor_, std::move(c)); }
  const ColorRef& TextColor() const { return textColor_; }
  void TextColor(ColorRef c) { setProperty(textColor_, std::move(c)); }

  // ---- Events ----------------------------------------------------------------
  // The framework events of the same names (Opening, Closing, FocusReceived,
  // FocusLost, KeyDown, KeyUp, MouseEnter, MouseExit, ConstructContextualMenu,
  // ContextualMenuItemSelected) are the field's: focus, keys and contextual
  // menus come from the hosted input only.
  // True keeps the text.
  fw::Event<bool()> ClearPressed;
  fw::Event<void()> IconPressed;
  fw::Event<void(const fw::Ref<fw::DesktopMenuItem>& item)> MenuItemSelected;
  // Once per change of the input's text, after completion.
  fw::Event<void()> TextChanged;

  // Built-in state colours.
  static fw::Color ValidGreen() { return fw::Color::RGB(25, 135, 84); }
  static fw::Color InvalidRed() { return fw::Color::RGB(220, 53, 69); }
  static fw::Color LightGrey() { return fw::Color::RGB(248, 249, 250); }

 protected:
  // Geometry of one size, scale and set of properties, in field points.
  struct Layout {
    double pad = 4;
    bool hasMenu = false;
    double separatorX = 0;         // the menu strip's separator line
    fw::Rect disclosure;           // the triangle
    bool hasIcon = false;
    fw::Rect iconBounds;
    bool clearVisible = false;
    fw::Rect clearBounds;
    int offset = 0, width = 0;     // the text room, as handed to the input
    double inputRight = 0;         // the input's right edge
    double textHeight = 0;         // one line of the stored font
  };
  const Layout& layout() const;

  // The hosted inputs' places, applied outside the paint.
  void positionField(int offset, int width);
  int calculateFieldHeight() const;
  int calculateFieldTop() const;
  QString findValue(const QString& text) const;
  fw::Color getIconColor() const;
  fw::Ref<fw::Picture> renderIcon(const fw::Ref<fw::Picture>& picture, fw::Color color) const;
  void drawBorder(fw::Graphics& g);

  // Input handlers.
  void onInputTextChanged(fw::DesktopTextControl* input);
  void onInputFocusReceived(fw::DesktopTextControl* input);
  void onInputFocusLost(fw::DesktopTextControl* input);
  bool onInputKeyDown(fw::DesktopTextControl* input, const QString& key);
  void onInputKeyUp(fw::DesktopTextControl* input, const QString& key);
  void pulseProgress(double value);
  void pulseComplete(const QString& name);

  // Framework hooks.
  void onOpening() override;
  void onClosing() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onFocusReceived() override;
  void onActivated() override;
  void onDeactivated() override;
  void onScaleFactorChanged(double factor) override;

  // Shared state (see the header comment).
  QPointer<fw::DesktopTextField> inputSingleline_;
  QPointer<fw::DesktopTextArea> inputMultiline_;
  fw::Ref<KestovaAnimator> animator_;
  int pulseAmount_ = 0;
  bool lastPulse_ = false;
  bool hasFocus_ = false;
  bool isMouseOver_ = false;
  mutable bool lastClearVisible_ = false;  // as the layout last found it
  bool autocompleteActive_ = false;
  int lastKey_ = 0;
  bool keyDownResult_ = false;
  bool shiftingFocus_ = false;

 private:
  Layout computeLayout() const;
  void placeInput();
  fw::DesktopTextControl* input() const;  // InputControl, NilObjectException when gone
  void attach(fw::DesktopTextControl* input);
  void startPulse(const QString& name);
  bool overMenuStrip(double x) const;

  QString hint_;
  bool multiline_ = false, readOnly_ = false, autocomplete_ = false;
  QStringList autocompleteValues_;
  int maximumCharactersAllowed_ = 0;
  Types type_ = Types::Bordered;
  States state_ = States::Unvalidated;
  bool hasBorder_ = false;
  int borderRadius_ = 8, borderSize_ = 1;
  bool hasClearButton_ = false;
  int clearButtonSize_ = 12;
  fw::Ref<fw::Picture> icon_;
  bool iconColorized_ = false;
  IconPositions iconPosition_ = IconPositions::Left;
  int iconSize_ = 16;
  fw::Ref<fw::DesktopMenuItem> menu_;
  int menuIconSize_ = 12;
  QString fontFace_ = QStringLiteral("System");
  int fontSize_ = 0;
  bool isPulsing_ = false;
  bool isActivated_ = false;
  bool useCustomColors_ = false;
  ColorRef backgroundColor_, borderColor_, clearButtonColor_, hintColor_, iconColor_,
      stateInvalidColor_, stateUnvalidatedColor_, stateValidColor_, textColor_;

  // True while the field writes an input's text itself: the change it
  // causes is part of the change being handled, not a new one.
  bool writingText_ = false;
  // The text area's text as last reported, to find what a paste inserted.
  QString areaText_;
  // The last border picture and what it was drawn from: while the pulse
  // holds one strength over several ticks, its blur is not redone.
  struct BorderKey {
    double width = -1, height = -1, scale = 0;
    uint32_t color = 0;
    int pen = 0, radius = 0;
    double blur = -1;  // -1: no glow
    KestovaSuite::PictureArea area;
    bool operator==(const BorderKey&) const = default;
  };
  BorderKey borderKey_;
  fw::Ref<fw::Picture> borderPicture_;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
};
