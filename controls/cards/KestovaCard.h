#pragma once
// KestovaCard: a content card in a rounded frame. From the top: an optional
// title bar, an optional picture, a header, a subheader, content text
// wrapped to the card's width, and an optional push button; each part is
// left out when its text (or picture) is empty. Every part of the look is a
// property; with CustomColors off the card uses built-in colours that follow
// the light or dark appearance.
//
// The sections' places depend on the width only and are known as soon as the
// properties are set (LayoutHeight), before any paint. With AutoHeight on,
// the card takes that height right after a paint that found it different and
// raises HeightChanged once. A press anywhere on the card released over its
// button raises Action. No keys, no wheel, no contextual menu.
//
// The card composes its picture at device pixels once per change of a
// property, size, scale factor, enabled state, appearance or button state
// (pointer over it, pressed); a paint draws that picture.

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

class QEvent;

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
  // The colours are used only while CustomColors is on. A font size of 0
  // leaves the size to the card.
  bool AutoHeight() const { return autoHeight_; }
  void AutoHeight(bool v) { setProperty(autoHeight_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { setProperty(backgroundColor_, v, KestovaSuite::Dirty::Picture); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { setProperty(borderColor_, v, KestovaSuite::Dirty::Picture); }
  const QString& Button() const { return buttonCaption_; }
  void Button(const QString& v) { setProperty(buttonCaption_, v, KestovaSuite::Dirty::Layout); }
  bool ButtonBold() const { return buttonBold_; }
  void ButtonBold(bool v) { setProperty(buttonBold_, v, KestovaSuite::Dirty::Layout); }
  int64_t ButtonBorderRadius() const { return buttonBorderRadius_; }
  void ButtonBorderRadius(int64_t v) { setProperty(buttonBorderRadius_, v, KestovaSuite::Dirty::Picture); }
  fw::Color ButtonColor() const { return buttonColor_; }
  void ButtonColor(fw::Color v) { setProperty(buttonColor_, v, KestovaSuite::Dirty::Picture); }
  const QString& ButtonFontFace() const { return buttonFontFace_; }
  void ButtonFontFace(const QString& v) { setProperty(buttonFontFace_, v, KestovaSuite::Dirty::Layout); }
  int64_t ButtonFontSize() const { return buttonFontSize_; }
  void ButtonFontSize(int64_t v) { setProperty(buttonFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool ButtonItalic() const { return buttonItalic_; }
  void ButtonItalic(bool v) { setProperty(buttonItalic_, v, KestovaSuite::Dirty::Layout); }
  fw::Color ButtonTextColor() const { return buttonTextColor_; }
  void ButtonTextColor(fw::Color v) { setProperty(buttonTextColor_, v, KestovaSuite::Dirty::Picture); }
  bool ButtonUnderline() const { return buttonUnderline_; }
  void ButtonUnderline(bool v) { setProperty(buttonUnderline_, v, KestovaSuite::Dirty::Layout); }
  const QString& Content() const { return content_; }
  void Content(const QString& v) { setProperty(content_, v, KestovaSuite::Dirty::Layout); }
  Alignments ContentAlignment() const { return contentAlignment_; }
  void ContentAlignment(Alignments v) { setProperty(contentAlignment_, v, KestovaSuite::Dirty::Picture); }
  bool ContentBold() const { return contentBold_; }
  void ContentBold(bool v) { setProperty(contentBold_, v, KestovaSuite::Dirty::Layout); }
  const QString& ContentFontFace() const { return contentFontFace_; }
  void ContentFontFace(const QString& v) { setProperty(contentFontFace_, v, KestovaSuite::Dirty::Layout); }
  int64_t ContentFontSize() const { return contentFontSize_; }
  void ContentFontSize(int64_t v) { setProperty(contentFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool ContentItalic() const { return contentItalic_; }
  void ContentItalic(bool v) { setProperty(contentItalic_, v, KestovaSuite::Dirty::Layout); }
  fw::Color ContentTextColor() const { return contentTextColor_; }
  void ContentTextColor(fw::Color v) { setProperty(contentTextColor_, v, KestovaSuite::Dirty::Picture); }
  bool ContentUnderline() const { return contentUnderline_; }
  void ContentUnderline(bool v) { setProperty(contentUnderline_, v, KestovaSuite::Dirty::Layout); }
  double CornerRadius() const { return cornerRadius_; }
  void CornerRadius(double v) { setProperty(cornerRadius_, v, KestovaSuite::Dirty::Picture); }
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { setProperty(customColors_, v, KestovaSuite::Dirty::Picture); }
  const QString& Header() const { return header_; }
  void Header(const QString& v) { setProperty(header_, v, KestovaSuite::Dirty::Layout); }
  bool HeaderBold() const { return headerBold_; }
  void HeaderBold(bool v) { setProperty(headerBold_, v, KestovaSuite::Dirty::Layout); }
  const QString& HeaderFontFace() const { return headerFontFace_; }
  void HeaderFontFace(const QString& v) { setProperty(headerFontFace_, v, KestovaSuite::Dirty::Layout); }
  int64_t HeaderFontSize() const { return headerFontSize_; }
  void HeaderFontSize(int64_t v) { setProperty(headerFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool HeaderItalic() const { return headerItalic_; }
  void HeaderItalic(bool v) { setProperty(headerItalic_, v, KestovaSuite::Dirty::Layout); }
  fw::Color HeaderTextColor() const { return headerTextColor_; }
  void HeaderTextColor(fw::Color v) { setProperty(headerTextColor_, v, KestovaSuite::Dirty::Picture); }
  bool HeaderUnderline() const { return headerUnderline_; }
  void HeaderUnderline(bool v) { setProperty(headerUnderline_, v, KestovaSuite::Dirty::Layout); }
  const fw::Ref<fw::Picture>& Image() const { return image_; }
  void Image(const fw::Ref<fw::Picture>& v) { setProperty(image_, v, KestovaSuite::Dirty::Layout); }
  const QString& Subheader() const { return subheader_; }
  void Subheader(const QString& v) { setProperty(subheader_, v, KestovaSuite::Dirty::Layout); }
  bool SubheaderBold() const { return subheaderBold_; }
  void SubheaderBold(bool v) { setProperty(subheaderBold_, v, KestovaSuite::Dirty::Layout); }
  const QString& SubheaderFontFace() const { return subheaderFontFace_; }
  void SubheaderFontFace(const QString& v) { setProperty(subheaderFontFace_, v, KestovaSuite::Dirty::Layout); }
  int64_t SubheaderFontSize() const { return subheaderFontSize_; }
  void SubheaderFontSize(int64_t v) { setProperty(subheaderFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool SubheaderItalic() const { return subheaderItalic_; }
  void SubheaderItalic(bool v) { setProperty(subheaderItalic_, v, KestovaSuite::Dirty::Layout); }
  fw::Color SubheaderTextColor() const { return subheaderTextColor_; }
  void SubheaderTextColor(fw::Color v) { setProperty(subheaderTextColor_, v, KestovaSuite::Dirty::Picture); }
  bool SubheaderUnderline() const { return subheaderUnderline_; }
  void SubheaderUnderline(bool v) { setProperty(subheaderUnderline_, v, KestovaSuite::Dirty::Layout); }
  const QString& Title() const { return title_; }
  void Title(const QString& v) { setProperty(title_, v, KestovaSuite::Dirty::Layout); }
  fw::Color TitleBackgroundColor() const { return titleBackgroundColor_; }
  void TitleBackgroundColor(fw::Color v) { setProperty(titleBackgroundColor_, v, KestovaSuite::Dirty::Picture); }
  bool TitleBold() const { return titleBold_; }
  void TitleBold(bool v) { setProperty(titleBold_, v, KestovaSuite::Dirty::Layout); }
  const QString& TitleFontFace() const { return titleFontFace_; }
  void TitleFontFace(const QString& v) { setProperty(titleFontFace_, v, KestovaSuite::Dirty::Layout); }
  int64_t TitleFontSize() const { return titleFontSize_; }
  void TitleFontSize(int64_t v) { setProperty(titleFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool TitleItalic() const { return titleItalic_; }
  void TitleItalic(bool v) { setProperty(titleItalic_, v, KestovaSuite::Dirty::Layout); }
  fw::Color TitleTextColor() const { return titleTextColor_; }
  void TitleTextColor(fw::Color v) { setProperty(titleTextColor_, v, KestovaSuite::Dirty::Picture); }
  bool TitleUnderline() const { return titleUnderline_; }
  void TitleUnderline(bool v) { setProperty(titleUnderline_, v, KestovaSuite::Dirty::Layout); }

  // ---- Geometry -----------------------------------------------------------------------
  // The height in points that the sections need at the current width and
  // scale factor, whatever the card's height is now: what AutoHeight makes
  // the card's height (its whole part). 0 while the card is under one pixel
  // wide.
  double LayoutHeight() const;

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
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  void onMouseMove(double x, double y) override;

  virtual void onAction() { Action(); }
  virtual void onHeightChanged() { HeightChanged(); }

 private:
  friend struct CardProbe;  // tests reach the private parts

  // A later refresh the card has no use for: it does nothing, and nothing
  // calls it.
  void onDelayedRefresh() {}

  // A section's face, size (device pixels) and style.
  struct Font {
    QString face;
    double size = 0;
    bool bold = false, italic = false, underline = false;
  };
  // One line of text, centred, as wide as the card (device pixels).
  struct Band {
    QString text;
    Font font;
    double textWidth = 0;
    double height = 0;  // text and insets; the band's picture is its whole part high
    double top = 0;
  };
  struct Row {
    QString text;
    double textWidth = 0;  // an empty row is as wide and high as "@"
    int width = 0, height = 0;
  };
  // Where every section goes, in device pixels unless said otherwise.
  struct Layout {
    double scale = 1;
    int width = 0;  // trunc(Width * scale); nothing is laid out below 1
    std::optional<Band> title, header, subheader;
    fw::Ref<fw::Picture> image;  // the picture's representation, drawn imageWidth x imageHeight
    int imageWidth = 0, imageHeight = 0;
    double imageTop = 0;
    std::vector<Row> rows;
    int contentWidth = 0, contentHeight = 0;
    double contentTop = 0;
    bool hasContent = false;
    std::optional<fw::Rect> button;  // in points, for the hit test
    double buttonTextWidth = 0, buttonTextHeight = 0;
    int buttonWidth = 0, buttonHeight = 0;
    double buttonLeft = 0, buttonTop = 0;
    double height = 0;  // every section and its gap, in device pixels
  };

  Font titleFont(double sf) const;
  Font headerFont(double sf) const;
  Font subheaderFont(double sf) const;
  Font contentFont(double sf) const;
  Font buttonFont(double sf) const;
  static void applyFont(fw::Graphics& g, const Font& font);

  // ---- Layout (measuring, wrapping, placing) ----
  const Layout& layout() const;
  Layout computeLayout() const;
  std::optional<Band> measureBand(fw::Graphics& m, const QString& text, const Font& font, const Layout& l) const;
  QStringList wrapContent(fw::Graphics& m, int64_t maxWidth) const;

  // ---- Composition (the cached picture) ----
  fw::Ref<fw::Picture> compose(const Layout& l) const;
  fw::Ref<fw::Picture> drawBand(const Band& band, fw::Color colour, bool titleBar, const Layout& l) const;
  fw::Ref<fw::Picture> drawImage(const Layout& l) const;
  fw::Ref<fw::Picture> drawContent(const Layout& l) const;
  fw::Ref<fw::Picture> drawButton(const Layout& l) const;

  void fitHeight();
  void buttonState(bool over, bool down);

  bool autoHeight_ = true;
  fw::Color backgroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  QString buttonCaption_ = QString();
  bool buttonBold_ = false;
  int64_t buttonBorderRadius_ = 0;
  fw::Color buttonColor_ = fw::Color::RGB(0, 0, 0);
  QString buttonFontFace_ = QStringLiteral("System");
  int64_t buttonFontSize_ = 0;
  bool buttonItalic_ = false;
  fw::Color buttonTextColor_ = fw::Color::RGB(0, 0, 0);
  bool buttonUnderline_ = false;
  QString content_ = QStringLiteral("Content area");
  Alignments contentAlignment_ = Alignments::Left;
  bool contentBold_ = false;
  QString contentFontFace_ = QStringLiteral("System");
  int64_t contentFontSize_ = 0;
  bool contentItalic_ = false;
  fw::Color contentTextColor_ = fw::Color::RGB(0, 0, 0);
  bool contentUnderline_ = false;
  double cornerRadius_ = 10.0;
  bool customColors_ = false;
  QString header_ = QStringLiteral("HeaderText");
  bool headerBold_ = false;
  QString headerFontFace_ = QStringLiteral("System");
  int64_t headerFontSize_ = 16;
  bool headerItalic_ = false;
  fw::Color headerTextColor_ = fw::Color::RGB(0, 0, 0);
  bool headerUnderline_ = false;
  fw::Ref<fw::Picture> image_ = nullptr;
  QString subheader_ = QStringLiteral("SubheaderText");
  bool subheaderBold_ = false;
  QString subheaderFontFace_ = QStringLiteral("System");
  int64_t subheaderFontSize_ = 14;
  bool subheaderItalic_ = false;
  fw::Color subheaderTextColor_ = fw::Color::RGB(0, 0, 0);
  bool subheaderUnderline_ = false;
  QString title_ = QStringLiteral("Untitled");
  fw::Color titleBackgroundColor_ = fw::Color::RGB(0, 0, 0);
  bool titleBold_ = false;
  QString titleFontFace_ = QStringLiteral("System");
  int64_t titleFontSize_ = 0;
  bool titleItalic_ = false;
  fw::Color titleTextColor_ = fw::Color::RGB(0, 0, 0);
  bool titleUnderline_ = false;

  bool buttonDown_ = false;
  bool buttonOver_ = false;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  KestovaSuite::PictureCache picture_;
};
