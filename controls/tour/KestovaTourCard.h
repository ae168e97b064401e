#pragma once
// KestovaTourCard: the step card of a guided tour. It shows a title, a
// message whose marked-up words are links ("<link>" ... "</link>", any
// letter case), a row of up to two buttons, a step counter and a close mark,
// and fits its own Height to what it shows at every paint (raising
// HeightChanged when the height moved by more than one point).
//
// Keyboard: Tab and Shift+Tab move the focus between the right button, the
// left button and the close mark (in that order, skipping hidden or disabled
// ones, never wrapping); with RestrictFocus the focus stays in the card at
// either end, otherwise Tab leaves it. Return presses the right button,
// Escape the close mark (or the left button when there is no close mark),
// Space the focused element. The card swallows every key while it has the
// focus.
//
// Every setter stores its value and asks for one repaint, also when the value
// does not change; the paint lays everything out again. Colour properties
// count only while HasCustomColors is on; a Nil colour keeps the element's
// system-aware default.

#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"

#include <QString>
#include <cstdint>
#include <optional>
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
  const QString& TitleText() const { return mTitle; }
  void TitleText(const QString& v);
  const QString& MessageText() const { return mMessage; }
  // Also drops the message layout, so the next paint lays it out again.
  void MessageText(const QString& v);
  const QString& StepText() const { return mStepText; }
  void StepText(const QString& v);

  // ---- Buttons and close mark -----------------------------------------------------
  const QString& ButtonLeftCaption() const { return mButtonLeftCaption; }
  void ButtonLeftCaption(const QString& v);
  bool ButtonLeftEnabled() const { return mButtonLeftEnabled; }
  void ButtonLeftEnabled(bool v);
  bool ButtonLeftVisible() const { return mButtonLeftVisible; }
  void ButtonLeftVisible(bool v);
  const QString& ButtonRightCaption() const { return mButtonRightCaption; }
  void ButtonRightCaption(const QString& v);
  bool ButtonRightEnabled() const { return mButtonRightEnabled; }
  void ButtonRightEnabled(bool v);
  bool ButtonRightVisible() const { return mButtonRightVisible; }
  void ButtonRightVisible(bool v);
  bool CloseButtonVisible() const { return mCloseButtonVisible; }
  void CloseButtonVisible(bool v);

  // ---- Shape ----------------------------------------------------------------------
  double BorderRadius() const { return mBorderRadius; }
  void BorderRadius(double v);
  double Margin() const { return mMargin; }
  void Margin(double v);

  // ---- Colours (used only with HasCustomColors) -----------------------------------
  bool HasCustomColors() const { return mHasCustomColors; }
  void HasCustomColors(bool v);
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& BorderColor() const { return mBorderColor; }
  void BorderColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& ButtonLeftColor() const { return mButtonLeftColor; }
  void ButtonLeftColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& ButtonLeftTextColor() const { return mButtonLeftTextColor; }
  void ButtonLeftTextColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& ButtonRightColor() const { return mButtonRightColor; }
  void ButtonRightColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& ButtonRightTextColor() const { return mButtonRightTextColor; }
  void ButtonRightTextColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& CloseButtonColor() const { return mCloseButtonColor; }
  void CloseButtonColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& MessageFontColor() const { return mMessageFontColor; }
  void MessageFontColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& MessageLinkColor() const { return mMessageLinkColor; }
  void MessageLinkColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& MessageLinkColorHover() const { return mMessageLinkColorHovered; }
  void MessageLinkColorHover(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& StepFontColor() const { return mStepFontColor; }
  void StepFontColor(fw::Ref<fw::ColorGroup> v);
  const fw::Ref<fw::ColorGroup>& TitleFontColor() const { return mTitleFontColor; }
  void TitleFontColor(fw::Ref<fw::ColorGroup> v);

  // ---- Fonts (size 0: title 14, message 12, step counter 8 points) ----------------
  const QString& TitleFontName() const { return mTitleFontName; }
  void TitleFontName(const QString& v);
  int64_t TitleFontSize() const { return mTitleFontSize; }
  void TitleFontSize(int64_t v);
  bool TitleFontBold() const { return mTitleFontBold; }
  void TitleFontBold(bool v);
  bool TitleFontItalic() const { return mTitleFontItalic; }
  void TitleFontItalic(bool v);
  bool TitleFontUnderline() const { return mTitleFontUnderline; }
  void TitleFontUnderline(bool v);
  const QString& MessageFontName() const { return mMessageFontName; }
  void MessageFontName(const QString& v);
  int64_t MessageFontSize() const { return mMessageFontSize; }
  void MessageFontSize(int64_t v);
  bool MessageFontBold() const { return mMessageFontBold; }
  void MessageFontBold(bool v);
  bool MessageFontItalic() const { return mMessageFontItalic; }
  void MessageFontItalic(bool v);
  bool MessageFontUnderline() const { return mMessageFontUnderline; }
  void MessageFontUnderline(bool v);
  const QString& StepFontName() const { return mStepFontName; }
  void StepFontName(const QString& v);
  int64_t StepFontSize() const { return mStepFontSize; }
  void StepFontSize(int64_t v);
  bool StepFontBold() const { return mStepFontBold; }
  void StepFontBold(bool v);
  bool StepFontItalic() const { return mStepFontItalic; }
  void StepFontItalic(bool v);
  bool StepFontUnderline() const { return mStepFontUnderline; }
  void StepFontUnderline(bool v);

  // ---- Plain fields ---------------------------------------------------------------
  // Tab and Shift+Tab never move the focus out of the card.
  bool RestrictFocus = true;
  fw::Variant Tag;

  // Draws the card as it looks now into g with its top-left at (x, y), without
  // going through the platform's paint (so a snapshot may be taken while the
  // card paints). Hides the control's own DrawInto.
  void DrawInto(fw::Graphics& g, double x, double y);

 protected:
  // ---- Taken-over events (withheld from the owner) --------------------------------
  void onControlPaint(fw::Graphics& g) override;
  void onPointerPress(fw::Point& position, MouseButtons button) override;
  bool onPointerDown(fw::Point&, MouseButtons) override { return false; }
  bool onPointerDrag(fw::Point&) override { return false; }
  bool onPointerUp(fw::Point&, MouseButtons) override { return false; }
  void onPointerDoublePress(fw::Point&, MouseButtons) override {}
  void onPointerLongPress(fw::Point&, MouseButtons) override {}
  void onResized() override {}
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  void onMouseEnter() override {}
  bool onMouseWheel(double, double, int, int) override { return false; }
  void onDoublePressed(double, double) override {}
  bool onKeyDown(const QString& key) override;
  void onKeyUp(const QString& key) override;
  void onFocusReceived() override;
  void onFocusLost() override;
  void onActivated() override {}
  void onDeactivated() override {}
  bool onConstructContextualMenu(fw::DesktopMenuItem&, double, double) override { return false; }
  bool onContextualMenuItemSelected(fw::DesktopMenuItem&) override { return false; }
  void onScaleFactorChanged(double) override { Refresh(false); }

 private:
  friend struct KestovaTourCardProbe;  // white-box access for the tests

  // ---- Painting -------------------------------------------------------------------
  // Lays out and draws the card at width x height; stores the hit rectangles
  // and message offsets; returns the laid-out height.
  double drawCard(fw::Graphics& g, double width, double height);

  // ---- Message mark-up -----------------------------------------------------------
  std::vector<Token> tokenize(double availableWidth) const;
  fw::Ref<fw::Picture> drawTokens(double availableWidth);
  // The index in tokens of the link word under a point (card coordinates); -1.
  int getLinkFromPoint(const fw::Point& position) const;
  QString getLinkContent(int64_t linkIndex) const;
  fw::Ref<fw::ColorGroup> getTextColor() const;
  fw::Ref<fw::ColorGroup> getLinkColor(bool hovered) const;
  void applyMessageFont(fw::Graphics& g) const;

  // ---- Input ----------------------------------------------------------------------
  bool qualifies(focusableElements element) const;
  bool hits(focusableElements element, const fw::Point& p) const;
  int64_t getNextFocus() const;
  void raiseFor(focusableElements element);

  QString mTitle, mMessage, mStepText = QStringLiteral("1 of 1");
  QString mButtonLeftCaption, mButtonRightCaption;
  bool mButtonLeftEnabled = false, mButtonLeftVisible = false;
  bool mButtonRightEnabled = true, mButtonRightVisible = false;
  bool mCloseButtonVisible = false;
  double mBorderRadius = 12.0, mMargin = 8.0;
  bool mHasCustomColors = false;
  fw::Ref<fw::ColorGroup> mBackgroundColor, mBorderColor, mButtonLeftColor, mButtonLeftTextColor,
      mButtonRightColor, mButtonRightTextColor, mCloseButtonColor, mMessageFontColor,
      mMessageLinkColor, mMessageLinkColorHovered, mStepFontColor, mTitleFontColor;
  QString mTitleFontName = QStringLiteral("System"), mMessageFontName = QStringLiteral("System"),
          mStepFontName;
  int64_t mTitleFontSize = 0, mMessageFontSize = 0, mStepFontSize = 10;
  bool mTitleFontBold = true, mTitleFontItalic = false, mTitleFontUnderline = false;
  bool mMessageFontBold = false, mMessageFontItalic = false, mMessageFontUnderline = false;
  bool mStepFontBold = false, mStepFontItalic = false, mStepFontUnderline = false;

  std::optional<fw::Rect> boundsLeftButton, boundsRightButton, boundsClose;
  double contentOffsetX = 0, contentOffsetY = 0;
  focusableElements focusedElement = focusableElements::RightButton;
  bool hasFocus_ = false;
  bool hoverLeft = false, hoverRight = false, hoverClose = false;
  int hoverLink = -1;  // index in tokens of the hovered link word; -1 none
  std::optional<std::vector<Token>> tokens;
};
