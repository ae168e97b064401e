#pragma once
// KestovaCard: a content card in a rounded frame. From the top: an optional
// title bar, an optional picture, a header, a subheader, content text
// wrapped to the card's width, and an optional push button; each part is
// left out when its text (or picture) is empty. Every part of the look is a
// property; with CustomColors off the card uses built-in colours that follow
// the light or dark appearance.
//
// With AutoHeight on, a paint that finds the drawn sections taller or
// shorter than the control sets the control's height and raises
// HeightChanged once; the next paint finds them equal. A press anywhere on
// the card released over its button raises Action. No keys, no wheel, no
// contextual menu.
//
// The card renders at device pixels into a back buffer that it keeps while
// its device size stays the same.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaCard : public KestovaSuite::BaseCanvas {
 public:
  enum class Alignments : int64_t {
    Left = 0,
    Center = 1,
    Right = 2,
  };

  KestovaCard();
  ~KestovaCard() override;

  // ---- Properties ---------------------------------------------------------------------
  // Every setter stores the value as given and schedules a repaint; the
  // colours are used only while CustomColors is on. A font size of 0 leaves
  // the size to the card.
  bool AutoHeight() const { return mAutoHeight; }
  void AutoHeight(bool value);
  fw::Color BackgroundColor() const { return mBackgroundColor; }
  void BackgroundColor(fw::Color value);
  fw::Color BorderColor() const { return mBorderColor; }
  void BorderColor(fw::Color value);
  const QString& Button() const { return mButtonCaption; }
  void Button(const QString& value);
  bool ButtonBold() const { return mButtonBold; }
  void ButtonBold(bool value);
  int64_t ButtonBorderRadius() const { return mButtonBorderRadius; }
  void ButtonBorderRadius(int64_t value);
  fw::Color ButtonColor() const { return mButtonColor; }
  void ButtonColor(fw::Color value);
  const QString& ButtonFontFace() const { return mButtonFontFace; }
  void ButtonFontFace(const QString& value);
  int64_t ButtonFontSize() const { return mButtonFontSize; }
  void ButtonFontSize(int64_t value);
  bool ButtonItalic() const { return mButtonItalic; }
  void ButtonItalic(bool value);
  fw::Color ButtonTextColor() const { return mButtonTextColor; }
  void ButtonTextColor(fw::Color value);
  bool ButtonUnderline() const { return mButtonUnderline; }
  void ButtonUnderline(bool value);
  const QString& Content() const { return mContent; }
  void Content(const QString& value);
  Alignments ContentAlignment() const { return mContentAlignment; }
  void ContentAlignment(Alignments value);
  bool ContentBold() const { return mContentBold; }
  void ContentBold(bool value);
  const QString& ContentFontFace() const { return mContentFontFace; }
  void ContentFontFace(const QString& value);
  int64_t ContentFontSize() const { return mContentFontSize; }
  void ContentFontSize(int64_t value);
  bool ContentItalic() const { return mContentItalic; }
  void ContentItalic(bool value);
  fw::Color ContentTextColor() const { return mContentTextColor; }
  void ContentTextColor(fw::Color value);
  bool ContentUnderline() const { return mContentUnderline; }
  void ContentUnderline(bool value);
  double CornerRadius() const { return mCornerRadius; }
  void CornerRadius(double value);
  bool CustomColors() const { return mCustomColors; }
  void CustomColors(bool value);
  const QString& Header() const { return mHeader; }
  void Header(const QString& value);
  bool HeaderBold() const { return mHeaderBold; }
  void HeaderBold(bool value);
  const QString& HeaderFontFace() const { return mHeaderFontFace; }
  void HeaderFontFace(const QString& value);
  int64_t HeaderFontSize() const { return mHeaderFontSize; }
  void HeaderFontSize(int64_t value);
  bool HeaderItalic() const { return mHeaderItalic; }
  void HeaderItalic(bool value);
  fw::Color HeaderTextColor() const { return mHeaderTextColor; }
  void HeaderTextColor(fw::Color value);
  bool HeaderUnderline() const { return mHeaderUnderline; }
  void HeaderUnderline(bool value);
  const fw::Ref<fw::Picture>& Image() const { return mImage; }
  void Image(const fw::Ref<fw::Picture>& value);
  const QString& Subheader() const { return mSubheader; }
  void Subheader(const QString& value);
  bool SubheaderBold() const { return mSubheaderBold; }
  void SubheaderBold(bool value);
  const QString& SubheaderFontFace() const { return mSubheaderFontFace; }
  void SubheaderFontFace(const QString& value);
  int64_t SubheaderFontSize() const { return mSubheaderFontSize; }
  void SubheaderFontSize(int64_t value);
  bool SubheaderItalic() const { return mSubheaderItalic; }
  void SubheaderItalic(bool value);
  fw::Color SubheaderTextColor() const { return mSubheaderTextColor; }
  void SubheaderTextColor(fw::Color value);
  bool SubheaderUnderline() const { return mSubheaderUnderline; }
  void SubheaderUnderline(bool value);
  const QString& Title() const { return mTitle; }
  void Title(const QString& value);
  fw::Color TitleBackgroundColor() const { return mTitleBackgroundColor; }
  void TitleBackgroundColor(fw::Color value);
  bool TitleBold() const { return mTitleBold; }
  void TitleBold(bool value);
  const QString& TitleFontFace() const { return mTitleFontFace; }
  void TitleFontFace(const QString& value);
  int64_t TitleFontSize() const { return mTitleFontSize; }
  void TitleFontSize(int64_t value);
  bool TitleItalic() const { return mTitleItalic; }
  void TitleItalic(bool value);
  fw::Color TitleTextColor() const { return mTitleTextColor; }
  void TitleTextColor(fw::Color value);
  bool TitleUnderline() const { return mTitleUnderline; }
  void TitleUnderline(bool value);

  // ---- Events -----------------------------------------------------------------------
  fw::Event<void()> Action;
  fw::Event<void()> HeightChanged;

  // ---- Colour shifts ----------------------------------------------------------------
  // Red, green and blue moved by amount (each kept within 0-255), opaque.
  static fw::Color ShiftColor(fw::Color c, int64_t amount);
  // The transparency moved by amount (kept within 0-255), the colour kept.
  static fw::Color ShiftAlpha(fw::Color c, int64_t amount);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseDrag(double, double) override {}
  void onDoublePressed(double, double) override {}
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}
  bool onMouseWheel(double, double, int, int) override { return false; }
  bool onConstructContextualMenu(fw::DesktopMenuItem&, double, double) override { return false; }
  bool onContextualMenuItemSelected(fw::DesktopMenuItem&) override { return false; }
  void onActivated() override {}
  void onDeactivated() override {}
  void onFocusReceived() override {}
  void onFocusLost() override {}
  void onScaleFactorChanged(double) override { Refresh(false); }

  virtual void onAction() { Action(); }
  virtual void onHeightChanged() { HeightChanged(); }

 private:
  struct Font;  // a section's face, size and style
  Font titleFont() const;
  Font headerFont() const;
  Font subheaderFont() const;
  Font contentFont() const;
  Font buttonFont() const;
  void applyFont(fw::Graphics& g, const Font& font) const;

  // Composes the whole card into picBuffer, places the button and applies
  // AutoHeight.
  void Repaint();
  fw::Ref<fw::Picture> drawTextBand(const QString& text, const Font& font, fw::Color colour, double width,
                                    bool titleBar) const;
  fw::Ref<fw::Picture> drawTitlebar(double width) const;
  fw::Ref<fw::Picture> drawHeader(double width) const;
  fw::Ref<fw::Picture> drawSubHeader(double width) const;
  fw::Ref<fw::Picture> drawImage() const;
  fw::Ref<fw::Picture> drawContent(double width) const;
  fw::Ref<fw::Picture> drawContent_Row(const QString& row) const;
  std::vector<fw::Ref<fw::Picture>> drawContent_Rows(const QStringList& rows) const;
  QStringList getContent_Array(int64_t maxWidth) const;
  fw::Ref<fw::Picture> drawButton() const;
  double scale() const;

  bool mAutoHeight = true;
  fw::Color mBackgroundColor = fw::Color::RGB(0, 0, 0);
  fw::Color mBorderColor = fw::Color::RGB(0, 0, 0);
  QString mButtonCaption = QString();
  bool mButtonBold = false;
  int64_t mButtonBorderRadius = 0;
  fw::Color mButtonColor = fw::Color::RGB(0, 0, 0);
  QString mButtonFontFace = QStringLiteral("System");
  int64_t mButtonFontSize = 0;
  bool mButtonItalic = false;
  fw::Color mButtonTextColor = fw::Color::RGB(0, 0, 0);
  bool mButtonUnderline = false;
  QString mContent = QStringLiteral("Content area");
  Alignments mContentAlignment = Alignments::Left;
  bool mContentBold = false;
  QString mContentFontFace = QStringLiteral("System");
  int64_t mContentFontSize = 0;
  bool mContentItalic = false;
  fw::Color mContentTextColor = fw::Color::RGB(0, 0, 0);
  bool mContentUnderline = false;
  double mCornerRadius = 10.0;
  bool mCustomColors = false;
  QString mHeader = QStringLiteral("HeaderText");
  bool mHeaderBold = false;
  QString mHeaderFontFace = QStringLiteral("System");
  int64_t mHeaderFontSize = 16;
  bool mHeaderItalic = false;
  fw::Color mHeaderTextColor = fw::Color::RGB(0, 0, 0);
  bool mHeaderUnderline = false;
  fw::Ref<fw::Picture> mImage = nullptr;
  QString mSubheader = QStringLiteral("SubheaderText");
  bool mSubheaderBold = false;
  QString mSubheaderFontFace = QStringLiteral("System");
  int64_t mSubheaderFontSize = 14;
  bool mSubheaderItalic = false;
  fw::Color mSubheaderTextColor = fw::Color::RGB(0, 0, 0);
  bool mSubheaderUnderline = false;
  QString mTitle = QStringLiteral("Untitled");
  fw::Color mTitleBackgroundColor = fw::Color::RGB(0, 0, 0);
  bool mTitleBold = false;
  QString mTitleFontFace = QStringLiteral("System");
  int64_t mTitleFontSize = 0;
  bool mTitleItalic = false;
  fw::Color mTitleTextColor = fw::Color::RGB(0, 0, 0);
  bool mTitleUnderline = false;

  std::optional<fw::Rect> buttonBounds;  // in points; none while no button is drawn
  bool buttonDown = false;
  bool buttonOver = false;
  fw::Ref<fw::Picture> picBuffer;  // device pixels
};
