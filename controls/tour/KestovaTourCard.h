#pragma once
// KestovaTourCard: the step card of a guided tour. It shows a title, a
// message whose marked-up words are links ("<link>" ... "</link>", any
// letter case), a row of up to two buttons, a step counter and a close mark.
// Where everything goes is its layout, computed from the properties, the
// width and the scale factor outside any paint; painting draws from it and a
// click hits against it, painted or not. Right after a paint whose layout
// needs another height (by more than one point) the card takes that height
// and raises HeightChanged.
//
// Keyboard: Tab and Shift+Tab move the focus between the right button, the
// left button and the close mark (in that order, skipping hidden or disabled
// ones, never wrapping); with RestrictFocus the focus stays in the card at
// either end, otherwise Tab leaves it. Return presses the right button,
// Escape the close mark (or the left button when there is no close mark),
// Space the focused element. The card swallows every key while it has the
// focus; Return, and Escape when it has a button to press, are marked used
// at their key-down, so no styled default or cancel button of the window is
// pressed as well.
//
// A setter returns at once on an unchanged value; otherwise it stores it,
// drops the layout when the geometry depends on it and asks for one repaint.
// Colour properties count only while HasCustomColors is on; a Nil colour
// keeps the element's system-aware default.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaTourCard : public KestovaUIControl {
 public:
  // The elements inside the card that can hold the keyboard focus; -1 stands
  // for none (the focus leaves the card).
  enum class focusableElements : int64_t { RightButton = 0, LeftButton = 1, CloseButton = 2 };

  // One laid-out word of the message.
  struct Token {
    QString content;  // the word as drawn, with its trailing space if any
    double x = 0;     // left edge in the message picture (points)
    double y = 0;     // top of the word's line
    double width = 0;
    double height = 0;
    bool inLink = false;
    int64_t linkIndex = -1;  // the link's number when inLink, else -1
  };

  KestovaTourCard();
  KestovaTourCard(const QString& title, const QString& message);
  ~KestovaTourCard() override;

  // ---- Events ---------------------------------------------------------------------
  fw::Event<void()> ClosePressed;
  fw::Event<void()> HeightChanged;
  fw::Event<void()> LeftButtonPressed;
  fw::Event<void(int64_t linkIndex, const QString& linkContent)> LinkPressed;
  fw::Event<void()> Pressed;
  fw::Event<void()> RightButtonPressed;

  // ---- Texts ----------------------------------------------------------------------
  const QString& TitleText() const { return title_; }
  void TitleText(const QString& v) { setProperty(title_, v, KestovaSuite::Dirty::Layout); }
  const QString& MessageText() const { return message_; }
  void MessageText(const QString& v);
  const QString& StepText() const { return stepText_; }
  void StepText(const QString& v) { setProperty(stepText_, v, KestovaSuite::Dirty::Layout); }

  // ---- Buttons and close mark -----------------------------------------------------
  const QString& ButtonLeftCaption() const { return buttonLeftCaption_; }
  void ButtonLeftCaption(const QString& v) {
    setProperty(buttonLeftCaption_, v, KestovaSuite::Dirty::Layout);
  }
  bool ButtonLeftEnabled() const { return buttonLeftEnabled_; }
  void ButtonLeftEnabled(bool v) { setProperty(buttonLeftEnabled_, v); }
  bool ButtonLeftVisible() const { return buttonLeftVisible_; }
  void ButtonLeftVisible(bool v) {
    setProperty(buttonLeftVisible_, v, KestovaSuite::Dirty::Layout);
  }
  const QString& ButtonRightCaption() const { return buttonRightCaption_; }
  void ButtonRightCaption(const QString& v) {
    setProperty(buttonRightCaption_, v, KestovaSuite::Dirty::Layout);
  }
  bool ButtonRightEnabled() const { return buttonRightEnabled_; }
  void ButtonRightEnabled(bool v) { setProperty(buttonRightEnabled_, v); }
  bool ButtonRightVisible() const { return buttonRightVisible_; }
  void ButtonRightVisible(bool v) {
    setProperty(buttonRightVisible_, v, KestovaSuite::Dirty::Layout);
  }
  bool CloseButtonVisible() const { return closeButtonVisible_; }
  void CloseButtonVisible(bool v) {
    setProperty(closeButtonVisible_, v, KestovaSuite::Dirty::Layout);
  }

  // ---- Shape ----------------------------------------------------------------------
  double BorderRadius() const { return borderRadius_; }
  void BorderRadius(double v) { setProperty(borderRadius_, v); }
  double Margin() const { return margin_; }
  void Margin(double v) { setProperty(margin_, v, KestovaSuite::Dirty::Layout); }

  // ---- Colours (used only with HasCustomColors) -----------------------------------
  bool HasCustomColors() const { return hasCustomColors_; }
  void HasCustomColors(bool v) { setProperty(hasCustomColors_, v); }
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> v) { setProperty(backgroundColor_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& BorderColor() const { return borderColor_; }
  void BorderColor(fw::Ref<fw::ColorGroup> v) { setProperty(borderColor_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& ButtonLeftColor() const { return buttonLeftColor_; }
  void ButtonLeftColor(fw::Ref<fw::ColorGroup> v) { setProperty(buttonLeftColor_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& ButtonLeftTextColor() const { return buttonLeftTextColor_; }
  void ButtonLeftTextColor(fw::Ref<fw::ColorGroup> v) {
    setProperty(buttonLeftTextColor_, std::move(v));
  }
  const fw::Ref<fw::ColorGroup>& ButtonRightColor() const { return buttonRightColor_; }
  void ButtonRightColor(fw::Ref<fw::ColorGroup> v) { setProperty(buttonRightColor_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& ButtonRightTextColor() const { return buttonRightTextColor_; }
  void ButtonRightTextColor(fw::Ref<fw::ColorGroup> v) {
    setProperty(buttonRightTextColor_, std::move(v));
  }
  const fw::Ref<fw::ColorGroup>& CloseButtonColor() const { return closeButtonColor_; }
  void CloseButtonColor(fw::Ref<fw::ColorGroup> v) { setProperty(closeButtonColor_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& MessageFontColor() const { return messageFontColor_; }
  void MessageFontColor(fw::Ref<fw::ColorGroup> v) { setProperty(messageFontColor_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& MessageLinkColor() const { return messageLinkColor_; }
  void MessageLinkColor(fw::Ref<fw::ColorGroup> v) { setProperty(messageLinkColor_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& MessageLinkColorHover() const { return messageLinkColorHovered_; }
  void MessageLinkColorHover(fw::Ref<fw::ColorGroup> v) {
    setProperty(messageLinkColorHovered_, std::move(v));
  }
  const fw::Ref<fw::ColorGroup>& StepFontColor() const { return stepFontColor_; }
  void StepFontColor(fw::Ref<fw::ColorGroup> v) { setProperty(stepFontColor_, std::move(v)); }
  const fw::Ref<fw::ColorGroup>& TitleFontColor() const { return titleFontColor_; }
  void TitleFontColor(fw::Ref<fw::ColorGroup> v) { setProperty(titleFontColor_, std::move(v)); }

  // ---- Fonts (size 0: title 14, message 12, step counter 8 points) ----------------
  const QString& TitleFontName() const { return titleFontName_; }
  void TitleFontName(const QString& v) {
    setProperty(titleFontName_, v, KestovaSuite::Dirty::Layout);
  }
  int64_t TitleFontSize() const { return titleFontSize_; }
  void TitleFontSize(int64_t v) { setProperty(titleFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool TitleFontBold() const { return titleFontBold_; }
  void TitleFontBold(bool v) { setProperty(titleFontBold_, v, KestovaSuite::Dirty::Layout); }
  bool TitleFontItalic() const { return titleFontItalic_; }
  void TitleFontItalic(bool v) { setProperty(titleFontItalic_, v, KestovaSuite::Dirty::Layout); }
  bool TitleFontUnderline() const { return titleFontUnderline_; }
  void TitleFontUnderline(bool v) {
    setProperty(titleFontUnderline_, v, KestovaSuite::Dirty::Layout);
  }
  const QString& MessageFontName() const { return messageFontName_; }
  void MessageFontName(const QString& v) {
    setProperty(messageFontName_, v, KestovaSuite::Dirty::Layout);
  }
  int64_t MessageFontSize() const { return messageFontSize_; }
  void MessageFontSize(int64_t v) { setProperty(messageFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool MessageFontBold() const { return messageFontBold_; }
  void MessageFontBold(bool v) { setProperty(messageFontBold_, v, KestovaSuite::Dirty::Layout); }
  bool MessageFontItalic() const { return messageFontItalic_; }
  void MessageFontItalic(bool v) {
    setProperty(messageFontItalic_, v, KestovaSuite::Dirty::Layout);
  }
  bool MessageFontUnderline() const { return messageFontUnderline_; }
  void MessageFontUnderline(bool v) {
    setProperty(messageFontUnderline_, v, KestovaSuite::Dirty::Layout);
  }
  const QString& StepFontName() const { return stepFontName_; }
  void StepFontName(const QString& v) {
    setProperty(stepFontName_, v, KestovaSuite::Dirty::Layout);
  }
  int64_t StepFontSize() const { return stepFontSize_; }
  void StepFontSize(int64_t v) { setProperty(stepFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool StepFontBold() const { return stepFontBold_; }
  void StepFontBold(bool v) { setProperty(stepFontBold_, v, KestovaSuite::Dirty::Layout); }
  bool StepFontItalic() const { return stepFontItalic_; }
  void StepFontItalic(bool v) { setProperty(stepFontItalic_, v, KestovaSuite::Dirty::Layout); }
  bool StepFontUnderline() const { return stepFontUnderline_; }
  void StepFontUnderline(bool v) {
    setProperty(stepFontUnderline_, v, KestovaSuite::Dirty::Layout);
  }

  // ---- Plain fields ---------------------------------------------------------------
  // Tab and Shift+Tab never move the focus out of the card.
  bool RestrictFocus = true;
  fw::Variant Tag;

  // Draws the card as it looks now into g with its top-left at (x, y), from
  // its layout and without going through the platform's paint (the tour
  // snapshots the card from its HeightChanged). Hides the control's own
  // DrawInto.
  void DrawInto(fw::Graphics& g, double x, double y);

 protected:
  // ---- Taken-over events (the rest are withheld from the owner) ----------------
  void onControlPaint(fw::Graphics& g) override;
  void onPointerPress(fw::Point& position, MouseButtons button) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  bool onKeyDown(const QString& key) override;
  void onKeyUp(const QString& key) override;
  void onFocusReceived() override;
  void onFocusLost() override;
  void onScaleFactorChanged(double) override { Refresh(false); }

 private:
  friend struct KestovaTourCardProbe;  // white-box access for the tests

  // ---- Layout -------------------------------------------------------------------
  // Where everything goes at the card's width and scale factor.
  struct Layout {
    double column = 0;      // width of the title, message and step counter
    double messageTop = 0;  // the message's top; its left is the margin
    std::vector<Token> tokens;
    // The message picture's size in points; empty when nothing is drawn.
    fw::Size message;
    std::optional<fw::Rect> rightButton, leftButton, close;
    double stepTop = 0;   // top of the step counter's text
    double stepWrap = 0;  // its wrapping width; 0 for one line
    double height = 0;    // the height the card needs
  };
  const Layout& layout() const;
  Layout computeLayout() const;
  // Takes the height the layout needs, raising HeightChanged.
  void fitHeight();

  // ---- Painting -------------------------------------------------------------------
  void drawCard(fw::Graphics& g, const Layout& l, double width, double height) const;

  // ---- Message mark-up -----------------------------------------------------------
  std::vector<Token> tokenize(double availableWidth) const;
  fw::Ref<fw::Picture> drawTokens(const Layout& l) const;
  // The index in tokens of the link word under a point (card coordinates); -1.
  int getLinkFromPoint(const fw::Point& position) const;
  QString getLinkContent(int64_t linkIndex) const;
  fw::Ref<fw::ColorGroup> getTextColor() const;
  fw::Ref<fw::ColorGroup> getLinkColor(bool hovered) const;
  void applyMessageFont(fw::Graphics& g) const;

  // ---- Input ----------------------------------------------------------------------
  bool qualifies(focusableElements element) const;
  // Whether Escape presses the close mark or the left button.
  bool escapeActs() const;
  bool hits(focusableElements element, const fw::Point& p) const;
  int64_t getNextFocus() const;
  void raiseFor(focusableElements element);

  QString title_, message_, stepText_ = QStringLiteral("1 of 1");
  QString buttonLeftCaption_, buttonRightCaption_;
  bool buttonLeftEnabled_ = false, buttonLeftVisible_ = false;
  bool buttonRightEnabled_ = true, buttonRightVisible_ = false;
  bool closeButtonVisible_ = false;
  double borderRadius_ = 12.0, margin_ = 8.0;
  bool hasCustomColors_ = false;
  fw::Ref<fw::ColorGroup> backgroundColor_, borderColor_, buttonLeftColor_, buttonLeftTextColor_,
      buttonRightColor_, buttonRightTextColor_, closeButtonColor_, messageFontColor_,
      messageLinkColor_, messageLinkColorHovered_, stepFontColor_, titleFontColor_;
  QString titleFontName_ = QStringLiteral("System"), messageFontName_ = QStringLiteral("System"),
          stepFontName_;
  int64_t titleFontSize_ = 0, messageFontSize_ = 0, stepFontSize_ = 10;
  bool titleFontBold_ = true, titleFontItalic_ = false, titleFontUnderline_ = false;
  bool messageFontBold_ = false, messageFontItalic_ = false, messageFontUnderline_ = false;
  bool stepFontBold_ = false, stepFontItalic_ = false, stepFontUnderline_ = false;

  focusableElements focusedElement_ = focusableElements::RightButton;
  bool hasFocus_ = false;
  int hoverLink_ = -1;  // index in the layout's tokens of the hovered link word; -1 none
  mutable KestovaSuite::LayoutCache<Layout> layout_;
};
