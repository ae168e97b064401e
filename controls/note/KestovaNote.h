#pragma once
// KestovaNote: a box that shows one notice. A coloured bar along one edge
// (Style), an optional icon, a title, a body text whose spans between
// "<link>" and "</link>" (any letter case) can be pressed, an optional close
// cross and an optional action button; or, in place of icon, title and body,
// a container of ordinary controls (ContentContainer). Type picks the
// colours: four fixed sets, the note's own (Custom) or the desktop's (System).
//
// Layouts: Compact puts title and body side by side on one band and shows
// the body as plain text; otherwise the title stands above the body, whose
// words wrap at the content width and whose links are live.
//
// Input: a press (a quick click, not a drag) on the close cross raises
// ClosePressed (no handler, or False, rolls the note up); else on the action
// button ButtonPressed; else on a link LinkPressed with the link's number
// (from 0, in the order of the opening tags) and text; else Pressed. The
// pointer turns into a finger over the three; hovering them redraws them
// lighter (cross, button) or in the hover colour (every word of the link).
// No keys, no wheel, no contextual menu.
//
// Rollup and Rolldown animate the height to 0 and back to the full height
// (the height at opening, or the last automatic height) over AnimationTime.
// With AutoHeight the note takes the height its content needs right after a
// paint that found it different, and raises HeightChanged.
//
// Geometry comes from one layout computed outside any paint from the
// properties, the size and the scale factor; the note's picture is cached
// and redrawn only when what it shows changes.

#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QEvent;

namespace fw {
class Graphics;
class Picture;
class Timer;
}  // namespace fw

class KestovaNote : public KestovaUIControl {
 public:
  enum class NoteTypes : int64_t {
    Information = 0,
    Success = 1,
    Warning = 2,
    Error = 3,
    Custom = 4,
    System = 5,
  };
  enum class NoteStyles : int64_t {
    LeftBar = 0,
    RightBar = 1,
    TopBar = 2,
    BottomBar = 3,
    NoBar = 4,
  };

  KestovaNote();
  // Shows the container in place of icon, title and body; it is embedded
  // once the note is on a window.
  explicit KestovaNote(fw::DesktopContainer* container);
  KestovaNote(const QString& title, const QString& content);
  ~KestovaNote() override;

  // ---- Events ------------------------------------------------------------------
  fw::Event<void()> Open;
  fw::Event<void(fw::Point position)> Pressed;
  // True: the owner dealt with it; False or no handler: the note rolls up.
  fw::Event<bool()> ClosePressed;
  fw::Event<void()> ButtonPressed;
  fw::Event<void(int64_t linkIndex, const QString& linkText)> LinkPressed;
  fw::Event<void()> HeightChanged;

  // ---- Properties ----------------------------------------------------------------
  // Milliseconds; a negative value is stored as 0.
  int64_t AnimationTime() const { return animationTime_; }
  void AnimationTime(int64_t v) { animationTime_ = std::max<int64_t>(v, 0); }
  bool AutoHeight() const { return autoHeight_; }
  void AutoHeight(bool v) { setProperty(autoHeight_, v, KestovaSuite::Dirty::Repaint); }
  // Colours of a Custom note; Nil falls back as the painting says.
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(const fw::Ref<fw::ColorGroup>& v) { setProperty(backgroundColor_, v); }
  const fw::Ref<fw::ColorGroup>& BarColor() const { return barColor_; }
  void BarColor(const fw::Ref<fw::ColorGroup>& v) { setProperty(barColor_, v); }
  int64_t BarSize() const { return barSize_; }
  void BarSize(int64_t v) { setProperty(barSize_, v, KestovaSuite::Dirty::Layout); }
  int64_t BorderRadius() const { return borderRadius_; }
  void BorderRadius(int64_t v) { setProperty(borderRadius_, v); }
  // Pen width of the border; 0 draws none.
  int64_t BorderSize() const { return borderSize_; }
  void BorderSize(int64_t v) { setProperty(borderSize_, v); }
  bool ButtonFontBold() const { return buttonFontBold_; }
  void ButtonFontBold(bool v) { setProperty(buttonFontBold_, v, KestovaSuite::Dirty::Layout); }
  bool ButtonFontItalic() const { return buttonFontItalic_; }
  void ButtonFontItalic(bool v) { setProperty(buttonFontItalic_, v, KestovaSuite::Dirty::Layout); }
  const QString& ButtonFontName() const { return buttonFontName_; }
  void ButtonFontName(const QString& v) { setProperty(buttonFontName_, v, KestovaSuite::Dirty::Layout); }
  int64_t ButtonFontSize() const { return buttonFontSize_; }
  void ButtonFontSize(int64_t v) { setProperty(buttonFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool ButtonFontUnderline() const { return buttonFontUnderline_; }
  void ButtonFontUnderline(bool v) { setProperty(buttonFontUnderline_, v, KestovaSuite::Dirty::Layout); }
  // Caption of the action button; empty shows no button.
  const QString& ButtonText() const { return buttonText_; }
  void ButtonText(const QString& v) { setProperty(buttonText_, v, KestovaSuite::Dirty::Layout); }
  bool CloseButton() const { return closeButton_; }
  void CloseButton(bool v) { setProperty(closeButton_, v, KestovaSuite::Dirty::Layout); }
  // Side of the close cross; below 14 is stored as 14.
  int64_t CloseSize() const { return closeSize_; }
  void CloseSize(int64_t v) { setProperty(closeSize_, std::max<int64_t>(v, 14), KestovaSuite::Dirty::Layout); }
  bool Compact() const { return compact_; }
  void Compact(bool v) { setProperty(compact_, v, KestovaSuite::Dirty::Layout); }
  // The body text with link mark-up.
  const QString& Content() const { return content_; }
  void Content(const QString& v) { setProperty(content_, v, KestovaSuite::Dirty::Layout); }
  bool ContentBold() const { return contentBold_; }
  void ContentBold(bool v) { setProperty(contentBold_, v, KestovaSuite::Dirty::Layout); }
  const fw::Ref<fw::ColorGroup>& ContentColor() const { return contentColor_; }
  void ContentColor(const fw::Ref<fw::ColorGroup>& v) { setProperty(contentColor_, v); }
  // Closes the container held before; Nil leaves the note without one.
  fw::DesktopContainer* ContentContainer() const { return contentContainer_; }
  void ContentContainer(fw::DesktopContainer* v);
  const QString& ContentFont() const { return contentFont_; }
  void ContentFont(const QString& v) { setProperty(contentFont_, v, KestovaSuite::Dirty::Layout); }
  bool ContentItalic() const { return contentItalic_; }
  void ContentItalic(bool v) { setProperty(contentItalic_, v, KestovaSuite::Dirty::Layout); }
  // 0 or less is stored as 12 (a new note reads 0 and draws its body at 12).
  int64_t ContentSize() const { return contentSize_; }
  void ContentSize(int64_t v) { setProperty(contentSize_, v <= 0 ? 12 : v, KestovaSuite::Dirty::Layout); }
  bool ContentUnderline() const { return contentUnderline_; }
  void ContentUnderline(bool v) { setProperty(contentUnderline_, v, KestovaSuite::Dirty::Layout); }
  // Shown from the next paint on: setting it asks for none.
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(const fw::Ref<fw::Picture>& v);
  // 0 or less is ignored.
  double IconSize() const { return iconSize_; }
  void IconSize(double v) {
    if (v > 0) setProperty(iconSize_, v, KestovaSuite::Dirty::Layout);
  }
  // Link colours of a Custom note; Nil uses the body colour.
  const fw::Ref<fw::ColorGroup>& LinkColor() const { return linkColor_; }
  void LinkColor(const fw::Ref<fw::ColorGroup>& v) { setProperty(linkColor_, v); }
  const fw::Ref<fw::ColorGroup>& LinkColorHover() const { return linkColorHover_; }
  void LinkColorHover(const fw::Ref<fw::ColorGroup>& v) { setProperty(linkColorHover_, v); }
  int64_t Margin() const { return margin_; }
  void Margin(int64_t v) { setProperty(margin_, v, KestovaSuite::Dirty::Layout); }
  // The greatest content height, kept within 10 .. 10000.
  int64_t MaxHeight() const { return maxHeight_; }
  void MaxHeight(int64_t v) {
    setProperty(maxHeight_, std::min<int64_t>(std::max<int64_t>(v, 10), 10000), KestovaSuite::Dirty::Layout);
  }
  NoteStyles Style() const { return style_; }
  void Style(NoteStyles v) { setProperty(style_, v, KestovaSuite::Dirty::Layout); }
  const QString& Title() const { return title_; }
  void Title(const QString& v) { setProperty(title_, v, KestovaSuite::Dirty::Layout); }
  bool TitleBold() const { return titleBold_; }
  void TitleBold(bool v) { setProperty(titleBold_, v, KestovaSuite::Dirty::Layout); }
  const fw::Ref<fw::ColorGroup>& TitleColor() const { return titleColor_; }
  void TitleColor(const fw::Ref<fw::ColorGroup>& v) { setProperty(titleColor_, v); }
  const QString& TitleFont() const { return titleFont_; }
  void TitleFont(const QString& v) { setProperty(titleFont_, v, KestovaSuite::Dirty::Layout); }
  bool TitleItalic() const { return titleItalic_; }
  void TitleItalic(bool v) { setProperty(titleItalic_, v, KestovaSuite::Dirty::Layout); }
  // 0 or less is stored as 12.
  int64_t TitleSize() const { return titleSize_; }
  void TitleSize(int64_t v) { setProperty(titleSize_, v <= 0 ? 12 : v, KestovaSuite::Dirty::Layout); }
  bool TitleUnderline() const { return titleUnderline_; }
  void TitleUnderline(bool v) { setProperty(titleUnderline_, v, KestovaSuite::Dirty::Layout); }
  NoteTypes Type() const { return type_; }
  void Type(NoteTypes v) { setProperty(type_, v); }
  // Free for the owner; the note never reads it.
  const QVariant& Tag() const { return tag_; }
  void Tag(const QVariant& v) { tag_ = v; }

  // ---- Operations ----------------------------------------------------------------
  // Animate the height to 0 (nothing when it is 0 already) or back to the
  // full height, over AnimationTime; a new roll replaces a running one.
  virtual void Rollup();
  virtual void Rolldown();

 protected:
  // One word of the body as laid out, in points from the body's top-left.
  struct Token {
    QString content;  // the word, with the trailing space the spacing rule gives
    double x = 0, y = 0, width = 0, height = 0;
    bool inLink = false;
    int64_t linkIndex = -1;
  };
  enum class Body { Container, Compact, Full };
  // Where everything goes, in points.
  struct Layout {
    double width = 0, height = 0;
    std::optional<fw::Rect> closeRect;
    std::optional<fw::Rect> buttonBounds;
    double buttonTextWidth = 0, buttonTextHeight = 0;
    fw::Rect content;  // the content rectangle, after the icon
    std::optional<fw::Rect> icon;
    Body body = Body::Full;
    double titleWidth = 0, titleHeight = 0, titleBaseline = 0;
    double bodyLeft = 0, bodyWrap = 0, bodyHeight = 0, bodyBaseline = 0;  // compact
    std::vector<Token> tokens;  // full
    bool hasTokenPicture = false;
    double contentOffsetX = 0, contentOffsetY = 0;
    int64_t contentHeight = 0;  // without the container's part
  };

  // The text layout: words with their places, wrapped at width, measured in
  // g's current font (the body font).
  static std::vector<Token> Tokenize(const QString& content, fw::Graphics& g, double width);
  // The height a note reports for its content, before the MaxHeight cap.
  static int64_t ReportedHeight(Body body, int64_t margin, int64_t barTerm, double titleHeight, double bodyHeight,
                                bool hasBody, int64_t containerHeight);

  const Layout& layout() const;
  // The link token under the point (note coordinates), or Nil.
  const Token* getLinkFromPoint(fw::Point p) const;
  // The words of link n joined; "" when no word carries it.
  QString getLinkContent(int64_t n) const;
  // The height the content needs now, capped by MaxHeight.
  int64_t contentHeight() const;
  int64_t currentHeight() const { return currentHeight_; }
  bool IsRolling() const { return roll_.has_value(); }

  // The four colours of the type, in this order.
  struct Colors {
    fw::Color bar, background, title, content;
  };
  Colors getColors() const;
  fw::Color getTextColor(fw::Color given) const;
  fw::Color getLinkColor(bool hovered, fw::Color given) const;

  void onControlOpening() override;
  void onControlPaint(fw::Graphics& g) override;
  void onPointerPress(fw::Point& position, MouseButtons button) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;

 private:
  struct Roll {
    double length = 0;  // milliseconds
    double start = 0;   // microseconds
    double from = 0, to = 0;
  };

  Layout computeLayout() const;
  void applyBodyFont(fw::Graphics& g) const;
  void applyTitleFont(fw::Graphics& g) const;
  void applyButtonFont(fw::Graphics& g) const;
  fw::Ref<fw::Picture> compose(const Layout& l) const;
  void drawTokens(fw::Graphics& g, const Layout& l, fw::Color colour) const;
  void drawClose(fw::Graphics& g, const fw::Rect& r, fw::Color colour) const;
  void drawButton(fw::Graphics& g, const Layout& l, fw::Color colour) const;

  void track(fw::Point p);
  void hover(bool close, bool button, int64_t link);
  void afterPaint();
  void arrangeContainer();
  void startRoll(double to);
  void rollStep();

  int64_t animationTime_ = 250;
  bool autoHeight_ = false;
  fw::Ref<fw::ColorGroup> backgroundColor_;
  fw::Ref<fw::ColorGroup> barColor_;
  int64_t barSize_ = 10;
  int64_t borderRadius_ = 10;
  int64_t borderSize_ = 1;
  bool buttonFontBold_ = false;
  bool buttonFontItalic_ = false;
  QString buttonFontName_;
  int64_t buttonFontSize_ = 0;
  bool buttonFontUnderline_ = false;
  QString buttonText_;
  bool closeButton_ = false;
  int64_t closeSize_ = 18;
  bool compact_ = true;
  QString content_;
  bool contentBold_ = false;
  fw::Ref<fw::ColorGroup> contentColor_;
  QPointer<fw::DesktopContainer> contentContainer_;
  QString contentFont_ = QStringLiteral("System");
  bool contentItalic_ = true;
  int64_t contentSize_ = 0;
  bool contentUnderline_ = false;
  fw::Ref<fw::Picture> icon_;
  double iconSize_ = 16.0;
  fw::Ref<fw::ColorGroup> linkColor_;
  fw::Ref<fw::ColorGroup> linkColorHover_;
  int64_t margin_ = 10;
  int64_t maxHeight_ = 10000;
  NoteStyles style_ = NoteStyles::LeftBar;
  QString title_;
  bool titleBold_ = true;
  fw::Ref<fw::ColorGroup> titleColor_;
  QString titleFont_ = QStringLiteral("System");
  bool titleItalic_ = false;
  int64_t titleSize_ = 0;
  bool titleUnderline_ = false;
  NoteTypes type_ = NoteTypes::Information;
  QVariant tag_;

  // Pointer state, drawn over by the picture.
  bool hoverClose_ = false;
  bool buttonHover_ = false;
  int64_t hoverLink_ = -1;  // the link number under the pointer; -1 none

  int64_t currentHeight_ = 0;
  std::optional<Roll> roll_;
  fw::Ref<fw::Timer> rollTimer_;
  bool fitPending_ = false;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  KestovaSuite::PictureCache picture_;
};
