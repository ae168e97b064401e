// KestovaTourCard
//
//   1. Construction and setters
//   2. Layout: every rectangle, outside paint; height fitting
//   3. Painting from the layout
//   4. Message mark-up: words (tokenize), drawing, hit test, colours
//   5. Pointer input
//   6. Keys and focus

#include "controls/tour/KestovaTourCard.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The cap matters only on wide cards: computeLayout takes the smaller of this and the card width
// less two margins.
constexpr double kMaxTextWidth = 500.0;     // widest title, message and step counter
constexpr int kDefaultTitleSize = 14;       // title size for TitleFontSize 0
constexpr int kDefaultMessageSize = 12;     // message size for MessageFontSize 0
constexpr int kDefaultStepSize = 8;         // step counter size for StepFontSize 0
constexpr double kCloseSize = 8.0;          // side of the close mark
constexpr double kClosePen = 2.0;
constexpr double kGlowBlur = 5.0;           // focus glow
constexpr double kDisabledDarken = 50.0;    // disabled button fill and caption
constexpr double kStepDarken = 50.0;        // step counter against the text colour
const fw::Color kCloseColor = fw::Color::FromWord(0x00DC3545);
const fw::Color kMessageText = fw::Color::FromWord(0x00000000);
const fw::Color kMessageTextDisabled = fw::Color::FromWord(0x00D3D3D3);

const QString kLinkOpen = QStringLiteral("<link>");
const QString kLinkClose = QStringLiteral("</link>");
// A word followed by one of these gets no space before it.
const QString kPunctuation = QStringLiteral(",.!-:;()[]{}");

// tokenize uses this in its look-ahead, so that the choice of a trailing space depends on the next
// visible word and not on a tag standing between the two.
bool isTag(const QString& word) {
  return word.compare(kLinkOpen, Qt::CaseInsensitive) == 0 ||
         word.compare(kLinkClose, Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and setters
// ---------------------------------------------------------------------------

KestovaTourCard::KestovaTourCard() : KestovaTourCard(QString(), QString()) {}

KestovaTourCard::KestovaTourCard(const QString& title, const QString& message)
    : title_(title), message_(message) {
  Withhold(GestureEvents::PointerDown | GestureEvents::PointerDrag | GestureEvents::PointerUp |
           GestureEvents::PointerDoublePress | GestureEvents::PointerLongPress |
           GestureEvents::Resized);
  Withhold(fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseWheel |
           fw::ControlEvents::DoublePressed | fw::ControlEvents::Activation |
           fw::ControlEvents::ContextualMenu);
}

KestovaTourCard::~KestovaTourCard() = default;

void KestovaTourCard::MessageText(const QString& v) {
  // hoverLink_ is an index into the layout's token list, so it means nothing once the message is
  // split anew. When setProperty returns false, the hovered word keeps its highlight.
  if (!setProperty(message_, v, KestovaSuite::Dirty::Layout)) return;
  hoverLink_ = -1;  // the hovered word belonged to the old layout
}

// ---------------------------------------------------------------------------
// 2. Layout
// ---------------------------------------------------------------------------

namespace {
// The element's colour: the custom one when custom colours are on and it is
// set, else the default.
fw::Color choose(bool custom, const fw::Ref<fw::ColorGroup>& property, fw::Color fallback) {
  return custom && property ? property->Value() : fallback;
}

// The point height of a picture made for `height` points at the scale: whole
// pixels at 72 x scale per inch, as the window's pictures are.
double pictureHeight(double height, double scale) {
  // A height of 33 at scale 1.5 is 49.5 pixels, cut to 49; at 108 pixels per inch that is 49 * 72
  // / 108, about 32.67 points. The lower bound of 1 keeps a very small scale from dividing by
  // zero.
  return std::trunc(height * scale) * 72.0 / std::max(1, int(72 * scale));
}
}  // namespace

// Painting, height fitting, hit testing and link lookup all read their rectangles here, so what is
// drawn and what can be pressed come from the same numbers. Code that needs a position should take
// it from the layout rather than work it out again.
const KestovaTourCard::Layout& KestovaTourCard::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

// Walks down the card with y as the running bottom edge: title, message, button row, step counter.
// A block that is absent leaves y alone, and whatever y holds at the end becomes the card's wanted
// height. Nothing here changes the card; fitHeight applies the result.
KestovaTourCard::Layout KestovaTourCard::computeLayout() const {
  Layout l;
  const double W = Width();
  const double m = margin_;
  // Text is measured as the paint draws it: at the card's scale factor, the
  // buttons in the default font.
  fw::Ref<fw::Picture> measuring = KestovaSuite::MeasuringPicture(ScaleFactor());
  fw::Graphics& g = measuring->Graphics();
  double y = m;
  // With a margin of 10, a card 300 wide gives a column of 280 and one 600 wide gives 500. A card
  // narrower than its two margins gives a negative column, which is why later uses clamp it or
  // test it for being above zero.
  l.column = std::min(kMaxTextWidth, W - 2 * m);

  if (!title_.isEmpty()) {
    // The title font is set between save and restore because the buttons are measured further down
    // with the same graphics in its default font. These font settings must match those in
    // drawCard, or the space kept for the title no longer fits what is drawn.
    g.SaveState();
    g.FontName(titleFontName_);
    g.FontSize(titleFontSize_ == 0 ? kDefaultTitleSize : double(titleFontSize_));
    g.Bold(titleFontBold_);
    g.Italic(titleFontItalic_);
    g.Underline(titleFontUnderline_);
    y = m + g.TextHeight() + m;
    g.RestoreState();
  }

  l.messageTop = y;
  if (!message_.isEmpty()) {
    // Token positions are relative to the top left of the message, not of the card. drawTokens
    // uses them as they are inside its picture, and getLinkFromPoint adds the margin and
    // messageTop.
    l.tokens = tokenize(l.column);
    double H = 0;
    for (const Token& t : l.tokens) H = std::max(H, t.y + t.height);
    const double width = std::trunc(l.column);
    if (!l.tokens.empty() && width > 0 && H > 0) {
      // The message picture is made at the window's scale when there is one.
      const fw::DesktopWindow* window = Window();
      const double scale = window ? window->ScaleFactor() : ScaleFactor();
      // This size is set only when there is something to draw. drawTokens returns no picture for a
      // width or height that is not above zero.
      l.message = fw::Size(width, std::ceil(H));
      // Advances by the height the picture really gets after rounding to whole pixels, not by the
      // text height, so that the button row starts one margin below the drawn picture.
      y += pictureHeight(std::ceil(H), scale) + m;
    }
  }

  // Button row, from the right edge leftward.
  const bool anyButton = buttonRightVisible_ || buttonLeftVisible_;
  if (anyButton) {
    double right = W - m;
    double bh = 0;
    auto place = [&](const QString& caption, std::optional<fw::Rect>& bounds) {
      // With a card 300 wide, a margin of 10 and captions 40 and 60 wide, the right button is 60
      // wide and starts at 230. The next free edge is then 220, so the left button is 80 wide and
      // starts at 140.
      const double bw = g.TextWidth(caption) + 2 * m;
      bh = g.TextHeight() + 2 * m;
      bounds = fw::Rect(right - bw, y, bw, bh);
      right = bounds->Left - m;
    };
    // The right button is placed first and so takes the card's edge. When it is hidden, the left
    // button moves there, since the free edge has not been shifted.
    if (buttonRightVisible_) place(buttonRightCaption_, l.rightButton);
    if (buttonLeftVisible_) place(buttonLeftCaption_, l.leftButton);
    y = y + bh + m;
  }

  // Step counter: at the left end of the button row, or on a line of its own.
  if (!stepText_.isEmpty()) {
    g.SaveState();
    g.FontName(stepFontName_);
    g.FontSize(stepFontSize_ == 0 ? kDefaultStepSize : double(stepFontSize_));
    g.Bold(stepFontBold_);
    g.Italic(stepFontItalic_);
    g.Underline(stepFontUnderline_);
    const double a = g.FontAscent();
    // Without a button row the counter needs its own line, and y is moved past it in advance
    // because stepTop is taken back from y below. With y 100, margin 10, text height 10 and ascent
    // 8, y becomes 136 and stepTop 120.
    if (!anyButton) y = y + m + g.TextHeight() + 2 * a;
    // Wrapped only when wider than the column.
    l.stepWrap = g.TextWidth(stepText_) > l.column ? std::max(0.0, l.column) : 0;
    const double sh = g.TextHeight(stepText_, l.stepWrap);
    l.stepTop = y - 2 * a;
    y = std::max(y, y + sh - 2 * a);
    g.RestoreState();
  }

  // The close mark sits in the top right corner, one margin from both edges, and takes no part in
  // y, so showing or hiding it does not change the card's height.
  if (closeButtonVisible_) l.close = fw::Rect(W - kCloseSize - m, m, kCloseSize, kCloseSize);
  l.height = y;
  return l;
}

void KestovaTourCard::fitHeight() {
  // The layout is fetched again here instead of being handed over by the paint, so the height fits
  // the card's state at the time of this call.
  const double laidOut = layout().height;
  // Within the tolerance the card keeps its height, so the paint after the
  // change finds nothing more to do.
  if (std::trunc(std::abs(double(Height()) - laidOut)) > 1) {
    Height(fw::TruncToInt(laidOut));  // a margin of any size lays out to any height
    // Raised only once the new height is in place, because the tour's handler positions the card,
    // reads its size and draws its snapshot from within this call.
    HeightChanged();
  }
}

// ---------------------------------------------------------------------------
// 3. Painting
// ---------------------------------------------------------------------------

void KestovaTourCard::onControlPaint(fw::Graphics& g) {
  const Layout& l = layout();
  drawCard(g, l, g.Width(), g.Height());
  // The resize is handed to AfterPaint instead of being done here, as the current drawing still
  // uses the old height. The test is the same as in fitHeight, so a card that already fits asks
  // for nothing.
  if (std::trunc(std::abs(double(Height()) - l.height)) > 1) AfterPaint([this] { fitHeight(); });
}

// Draws the card into another graphics, as the tour does for the snapshot it shows during the "in"
// tween. The size comes from the card and not from the target, and the restore undoes the shift
// for the caller.
void KestovaTourCard::DrawInto(fw::Graphics& g, double x, double y) {
  g.SaveState();
  g.Translate(x, y);
  drawCard(g, layout(), Width(), Height());
  g.RestoreState();
}

// Draws from back to front: background, title, message, buttons, counter, close mark and finally
// the border, so that the border lies over everything that touches the edge. Positions come from
// the layout, which must have been computed for the same width.
void KestovaTourCard::drawCard(fw::Graphics& g, const Layout& l, double W, double H) const {
  const double m = margin_;
  const double r = borderRadius_;
  const bool custom = hasCustomColors_;

  // Background, always opaque.
  g.DrawingColor(KestovaColors::SetAlphaChannel(
      choose(custom, backgroundColor_, KestovaColors::SystemAware::BackgroundMenu()), 0));
  g.FillRoundRectangle(0, 0, W, H, r, r);

  // Title: one line, shortened to fit.
  if (!title_.isEmpty()) {
    g.SaveState();
    g.FontName(titleFontName_);
    g.FontSize(titleFontSize_ == 0 ? kDefaultTitleSize : double(titleFontSize_));
    g.Bold(titleFontBold_);
    g.Italic(titleFontItalic_);
    g.Underline(titleFontUnderline_);
    g.DrawingColor(choose(custom, titleFontColor_, KestovaColors::SystemAware::TextControl()));
    const double cw = l.column;
    // Only a title wider than the column is drawn with a width limit; the clamp covers the
    // negative column of a very narrow card.
    if (g.TextWidth(title_) > cw)
      g.DrawText(title_, m, m + g.FontAscent(), std::max(0.0, cw), true);
    else g.DrawText(title_, m, m + g.FontAscent());
    g.RestoreState();
  }

  // The message goes through a picture of its own, placed at the margin and messageTop.
  // getLinkFromPoint adds the same two offsets, so a change to one must be made in the other.
  if (fw::Ref<fw::Picture> picture = drawTokens(l)) g.DrawPicture(picture, m, l.messageTop);

  // Buttons, in the default font.
  auto button = [&](const std::optional<fw::Rect>& bounds, const QString& caption, bool enabled,
                    const fw::Ref<fw::ColorGroup>& fillProp, fw::Color fillDefault,
                    const fw::Ref<fw::ColorGroup>& textProp, std::optional<fw::Color> textDefault,
                    focusableElements element) {
    // A hidden button has no rectangle, because computeLayout places only visible ones.
    if (!bounds) return;
    const fw::Rect& b = *bounds;
    g.SaveState();
    fw::Color fill = choose(custom, fillProp, fillDefault);
    // The fill is darkened before the glow and the caption colour are derived from it, so both
    // follow the shade that is really drawn.
    if (!enabled) fill = KestovaColors::Darken(fill, kDisabledDarken);
    if (hasFocus_ && focusedElement_ == element)
      g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, fill, kGlowBlur));
    g.DrawingColor(fill);
    g.FillRoundRectangle(b.Left, b.Top, b.Width, b.Height, r, r);
    // Cleared before the caption is drawn, so the glow surrounds the button's shape and not its
    // letters.
    g.ShadowBrush(nullptr);
    // Three sources in order: the custom colour, the default passed in, and otherwise a readable
    // complement of the fill. The right button passes no default, so its caption follows its fill
    // even when a custom fill is set.
    fw::Color text = choose(custom, textProp,
                            textDefault ? *textDefault : KestovaColors::ComplementReadable(fill));
    if (!enabled) text = KestovaColors::Darken(text, kDisabledDarken);
    g.DrawingColor(text);
    g.DrawText(caption, b.Left + m, b.Top + m + g.FontAscent());
    g.RestoreState();
  };
  button(l.rightButton, buttonRightCaption_, buttonRightEnabled_, buttonRightColor_,
         KestovaColors::SystemAware::Accent(), buttonRightTextColor_, std::nullopt,
         focusableElements::RightButton);
  button(l.leftButton, buttonLeftCaption_, buttonLeftEnabled_, buttonLeftColor_,
         KestovaColors::SystemAware::BackgroundControl(), buttonLeftTextColor_,
         KestovaColors::SystemAware::TextControl(), focusableElements::LeftButton);

  if (!stepText_.isEmpty()) {
    g.SaveState();
    // The same font settings as in computeLayout, which measured the counter's wrap width and top
    // with them; change both together.
    g.FontName(stepFontName_);
    g.FontSize(stepFontSize_ == 0 ? kDefaultStepSize : double(stepFontSize_));
    g.Bold(stepFontBold_);
    g.Italic(stepFontItalic_);
    g.Underline(stepFontUnderline_);
    const fw::Color textColor = KestovaColors::SystemAware::TextControl();
    g.DrawingColor(choose(
        custom, stepFontColor_,
        KestovaColors::Darken(textColor, fw::Color::IsDarkMode() ? kStepDarken : -kStepDarken)));
    g.DrawText(stepText_, m, l.stepTop, l.stepWrap);
    g.RestoreState();
  }

  // Close mark; its pen stays in force for the border.
  if (l.close) {
    const fw::Color color = choose(custom, closeButtonColor_, kCloseColor);
    g.DrawingColor(color);
    g.PenSize(kClosePen);
    const double cx = l.close->Left, cy = l.close->Top;
    if (hasFocus_ && focusedElement_ == focusableElements::CloseButton)
      g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, color, kGlowBlur));
    g.DrawLine(cx, cy, cx + kCloseSize, cy + kCloseSize);
    g.DrawLine(cx, cy + kCloseSize, cx + kCloseSize, cy);
    g.ShadowBrush(nullptr);
  }

  g.DrawingColor(choose(custom, borderColor_, KestovaColors::SystemAware::BorderWindow()));
  g.DrawRoundRectangle(0, 0, W, H, r, r);
}

// ---------------------------------------------------------------------------
// 4. Message mark-up
// ---------------------------------------------------------------------------

void KestovaTourCard::applyMessageFont(fw::Graphics& g) const {
  // Shared by tokenize, which measures the words, and drawTokens, which draws them. If the two
  // used different fonts, words would overlap or leave gaps.
  g.FontName(messageFontName_);
  g.FontSize(messageFontSize_ == 0 ? kDefaultMessageSize : double(messageFontSize_));
  g.Bold(messageFontBold_);
  g.Italic(messageFontItalic_);
  g.Underline(messageFontUnderline_);
}

// Splits the message into placed words for a column W wide. The text is cut into paragraphs, then
// into words; tags yield no token but switch the link state, and each remaining word is measured
// and put on the current line or at the start of the next.
std::vector<KestovaTourCard::Token> KestovaTourCard::tokenize(double W) const {
  // The picture serves only for measuring text, so its small size does not matter.
  auto scratch = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = scratch->Graphics();
  applyMessageFont(g);
  const double h = g.TextHeight();

  // Tags always separate words.
  QString text = message_;
  // The added spaces let the split below find a tag that touches its neighbours:
  // "See<link>docs</link>." becomes the words See, <link>, docs, </link> and a full stop.
  text.replace(kLinkOpen, QStringLiteral(" <link> "), Qt::CaseInsensitive);
  text.replace(kLinkClose, QStringLiteral(" </link> "), Qt::CaseInsensitive);
  // The pair must be replaced before the single carriage return. In the other order each "\r\n"
  // would turn into two line breaks and add a blank line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));

  std::vector<Token> result;
  double y = 0;
  // Starts at -1 so that the first opening tag makes it 0. All words of one link share its number,
  // which is what LinkPressed reports.
  int64_t linkCounter = -1;
  // Kept outside the paragraph loop, so a link that runs over a line break goes on with the same
  // number, and one that is not closed reaches to the end of the message or the next opening tag.
  bool inLink = false;
  for (const QString& paragraph : text.split(QChar('\n'))) {
    double x = 0;
    const QStringList words = paragraph.split(QChar(' '));
    const int last = int(words.size()) - 1;
    for (int k = 0; k <= last; ++k) {
      QString word = words[k].trimmed();
      // Repeated spaces produce empty entries, which are dropped here and so leave no gap of their
      // own.
      if (word.isEmpty()) continue;
      if (word.compare(kLinkOpen, Qt::CaseInsensitive) == 0) {
        ++linkCounter;
        inLink = true;
        continue;
      }
      if (word.compare(kLinkClose, Qt::CaseInsensitive) == 0) {
        inLink = false;
        continue;
      }
      // The space after a word is measured with it, unless the next real
      // word starts with punctuation; the paragraph's last word has none.
      if (k != last) {
        // In "docs</link>." the look-ahead from "docs" passes the closing tag and finds the full
        // stop, so no space is added and the two are drawn close together.
        int j = k + 1;
        while (j < last && isTag(words[j])) ++j;
        const QString& next = words[j];
        if (next.isEmpty() || !kPunctuation.contains(next.at(0))) word += QChar(' ');
      }
      const double w = g.TextWidth(word);
      // The width includes the word's trailing space, and an exact fit also wraps: in a column of
      // 100, a word 40 wide at x 60 goes to the next line.
      if (x + w >= W) {
        x = 0;
        y += h;
      }
      result.push_back(Token{word, x, y, w, h, inLink, inLink ? linkCounter : -1});
      x += w;
    }
    // Runs for empty paragraphs too, which is how blank lines in the message keep their height.
    y += h;
  }
  return result;
}

fw::Ref<fw::Picture> KestovaTourCard::drawTokens(const Layout& l) const {
  if (l.message.Width <= 0 || l.message.Height <= 0) return nullptr;
  const double scale = ScaleFactor();
  fw::Ref<fw::Picture> picture = KestovaUIControl::BitmapForCaching(
      l.message.Width, l.message.Height, fw::Point(scale, scale), this);
  fw::Graphics& g = picture->Graphics();
  applyMessageFont(g);
  const double ascent = g.FontAscent();
  // hoverLink_ names a single word, and this turns it into the number of its link, so that all
  // words of the link light up together. In "<link>the docs</link>", hovering over either word
  // gives 0. The fallback is -2 because words outside links carry -1, so it matches no token.
  const int64_t hoveredLink = hoverLink_ >= 0 && hoverLink_ < int(l.tokens.size())
                                  ? l.tokens[size_t(hoverLink_)].linkIndex
                                  : -2;
  const fw::Color text = getTextColor()->Value();
  for (const Token& t : l.tokens) {
    g.Underline(messageFontUnderline_ || t.inLink);
    g.DrawingColor(t.inLink ? getLinkColor(t.linkIndex == hoveredLink)->Value() : text);
    // Text is placed by its baseline, while a token's y is the top of its line, hence the added
    // ascent.
    g.DrawText(t.content, t.x, t.y + ascent);
  }
  return picture;
}

// Returns the index of the word in the token list, not the number of the link, or -1 when no link
// word is there. onMouseMove stores that index as it is; onPointerPress looks up the link number
// from it.
int KestovaTourCard::getLinkFromPoint(const fw::Point& p) const {
  const Layout& l = layout();
  for (size_t i = 0; i < l.tokens.size(); ++i) {
    const Token& t = l.tokens[i];
    if (!t.inLink) continue;
    if (fw::Rect(margin_ + t.x, l.messageTop + t.y, t.width, t.height).Contains(p)) return int(i);
  }
  return -1;
}

// Joins the words without a separator, because each token already carries the space measured with
// it: "the " and "docs" give "the docs".
QString KestovaTourCard::getLinkContent(int64_t linkIndex) const {
  QString result;
  for (const Token& t : layout().tokens)
    if (t.inLink && t.linkIndex == linkIndex) result += t.content;
  return result;
}

fw::Ref<fw::ColorGroup> KestovaTourCard::getTextColor() const {
  // A custom colour wins even on a disabled card; the disabled shade applies only to the default.
  if (hasCustomColors_ && messageFontColor_) return messageFontColor_;
  return fw::New<fw::ColorGroup>(Enabled() ? kMessageText : kMessageTextDisabled);
}

fw::Ref<fw::ColorGroup> KestovaTourCard::getLinkColor(bool hovered) const {
  const fw::Ref<fw::ColorGroup>& property = hovered ? messageLinkColorHovered_ : messageLinkColor_;
  // As with the text colour, a custom colour is used whether or not the card is enabled. A missing
  // one falls through to the defaults, separately for the hovered and the normal state.
  if (hasCustomColors_ && property) return property;
  if (!Enabled()) return fw::New<fw::ColorGroup>(KestovaColors::SystemAware::TextControlDisabled());
  return fw::New<fw::ColorGroup>(hovered ? KestovaColors::SystemAware::TextLinkHover()
                                         : KestovaColors::SystemAware::TextLink());
}

// ---------------------------------------------------------------------------
// 5. Pointer input
// ---------------------------------------------------------------------------

bool KestovaTourCard::qualifies(focusableElements element) const {
  // The common test for hit testing, Tab order and Escape. A button must be visible and enabled,
  // whereas the close mark has no enabled state and needs only to be visible.
  switch (element) {
    case focusableElements::RightButton: return buttonRightVisible_ && buttonRightEnabled_;
    case focusableElements::LeftButton: return buttonLeftVisible_ && buttonLeftEnabled_;
    case focusableElements::CloseButton: return closeButtonVisible_;
  }
  return false;
}

bool KestovaTourCard::hits(focusableElements element, const fw::Point& p) const {
  // A disabled button is not hit, so a press on it goes on to the link test and then to Pressed.
  if (!qualifies(element)) return false;
  const Layout& l = layout();
  const std::optional<fw::Rect>& bounds = element == focusableElements::RightButton ? l.rightButton
                                          : element == focusableElements::LeftButton ? l.leftButton
                                                                                     : l.close;
  return bounds && bounds->Contains(p);
}

void KestovaTourCard::onMouseMove(double x, double y) {
  if (!Enabled()) return;
  const fw::Point p(x, y);
  const fw::MouseCursor finger = fw::System::Cursors::FingerPointer();
  // Buttons are drawn the same hovered or not: only a hovered link repaints.
  if (hits(focusableElements::LeftButton, p) || hits(focusableElements::RightButton, p) ||
      hits(focusableElements::CloseButton, p)) {
    MouseCursor(finger);
  } else {
    const int link = getLinkFromPoint(p);
    MouseCursor(link >= 0 ? finger : fw::System::Cursors::StandardPointer());
    setProperty(hoverLink_, link, KestovaSuite::Dirty::Repaint);
  }
}

void KestovaTourCard::onMouseExit() {
  MouseCursor(fw::System::Cursors::StandardPointer());
  setProperty(hoverLink_, -1, KestovaSuite::Dirty::Repaint);
}

// Buttons and the close mark are tried first, then link words, and Pressed is raised only when
// none of them was hit. One press therefore raises a single event.
void KestovaTourCard::onPointerPress(fw::Point& position, MouseButtons) {
  if (!Enabled()) return;
  SetFocus();
  for (focusableElements element : {focusableElements::LeftButton, focusableElements::RightButton,
                                    focusableElements::CloseButton}) {
    if (!hits(element, position)) continue;
    // Set before the event is raised, so the glow moves to the pressed element and a later Space
    // acts on that same element.
    setProperty(focusedElement_, element, KestovaSuite::Dirty::Repaint);
    raiseFor(element);
    return;
  }
  const int link = getLinkFromPoint(position);
  if (link >= 0) {
    // The link number is copied out before the call, so the handler receives values that do not
    // depend on the layout staying as it is.
    const int64_t index = layout().tokens[size_t(link)].linkIndex;
    if (LinkPressed) LinkPressed(index, getLinkContent(index));
    return;
  }
  Pressed();
}

void KestovaTourCard::raiseFor(focusableElements element) {
  switch (element) {
    case focusableElements::RightButton: RightButtonPressed(); break;
    case focusableElements::LeftButton: LeftButtonPressed(); break;
    case focusableElements::CloseButton: ClosePressed(); break;
  }
}

// ---------------------------------------------------------------------------
// 6. Keys and focus
// ---------------------------------------------------------------------------

int64_t KestovaTourCard::getNextFocus() const {
  // Steps through the element numbers 0 to 2, backward with Shift, and takes the first that
  // qualifies, without wrapping round. From 0, with 1 disabled and 2 visible, Tab gives 2. The
  // bound of 2 has to grow if an element is added to the enumeration.
  const int d = fw::Keyboard::AsyncShiftKey() ? -1 : 1;
  const int current = int(focusedElement_);
  for (int i = current + d; d > 0 ? i <= 2 : i >= 0; i += d)
    if (qualifies(focusableElements(i))) return i;
  // At the end of the row a restricted card keeps its current element, and an unrestricted one
  // gives -1, which lets onKeyDown pass the Tab on. The tour sets RestrictFocus on its cards, so
  // there Tab stays inside.
  return RestrictFocus ? current : -1;
}

bool KestovaTourCard::onKeyDown(const QString& key) {
  if (!Enabled()) return false;
  if (!key.isEmpty() && key.at(0).unicode() == 9) {
    const int64_t next = getNextFocus();
    if (next < 0) return false;  // the focus leaves the card
    setProperty(focusedElement_, focusableElements(next), KestovaSuite::Dirty::Repaint);
    return true;
  }
  // Every other key is swallowed; Return, Escape and Space act on key up.
  // Return and an Escape that has a button to press are marked now, before
  // the buttons' key timers look: they press no styled default or cancel
  // button of the window as well.
  const int code = key.isEmpty() ? 0 : key.at(0).unicode();
  if (code == 13 || (code == 27 && escapeActs())) fw::Keyboard::TakeHandledKey();
  return true;
}

bool KestovaTourCard::escapeActs() const {
  // Must cover the same cases as Escape in onKeyUp, since onKeyDown uses it to decide whether to
  // mark the key as handled. If the two differ, Escape is either claimed with no effect here or
  // left open to a second response.
  return closeButtonVisible_ || qualifies(focusableElements::LeftButton);
}

void KestovaTourCard::onKeyUp(const QString& key) {
  if (key.isEmpty()) return;
  // Return goes to the right button wherever the focus is, Escape prefers the close mark and falls
  // back to the left button, and Space acts on the focused element.
  switch (key.at(0).unicode()) {
    case 13: RightButtonPressed(); break;
    case 27:
      if (closeButtonVisible_) ClosePressed();
      else if (qualifies(focusableElements::LeftButton)) LeftButtonPressed();
      break;
    case 32: raiseFor(focusedElement_); break;
    default: break;
  }
}

void KestovaTourCard::onFocusReceived() { setProperty(hasFocus_, true, KestovaSuite::Dirty::Repaint); }

// focusedElement_ is left as it is, so when the card regains the focus the glow returns to the
// same element.
void KestovaTourCard::onFocusLost() { setProperty(hasFocus_, false, KestovaSuite::Dirty::Repaint); }
