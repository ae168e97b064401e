// KestovaTourCard
//
//   1. Construction and setters
//   2. Painting: layout and drawing in one pass, height fitting
//   3. Message mark-up: layout (tokenize), drawing, hit test, colours
//   4. Pointer input
//   5. Keys and focus

#include "controls/tour/KestovaTourCard.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Keyboard.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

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

bool isTag(const QString& word) {
  return word.compare(kLinkOpen, Qt::CaseInsensitive) == 0 ||
         word.compare(kLinkClose, Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and setters
// ---------------------------------------------------------------------------

KestovaTourCard::KestovaTourCard() = default;

KestovaTourCard::KestovaTourCard(const QString& title, const QString& message)
    : mTitle(title), mMessage(message) {}

KestovaTourCard::~KestovaTourCard() = default;

void KestovaTourCard::TitleText(const QString& v) {
  mTitle = v;
  Refresh(false);
}

void KestovaTourCard::StepText(const QString& v) {
  mStepText = v;
  Refresh(false);
}

void KestovaTourCard::ButtonLeftCaption(const QString& v) {
  mButtonLeftCaption = v;
  Refresh(false);
}

void KestovaTourCard::ButtonLeftEnabled(bool v) {
  mButtonLeftEnabled = v;
  Refresh(false);
}

void KestovaTourCard::ButtonLeftVisible(bool v) {
  mButtonLeftVisible = v;
  Refresh(false);
}

void KestovaTourCard::ButtonRightCaption(const QString& v) {
  mButtonRightCaption = v;
  Refresh(false);
}

void KestovaTourCard::ButtonRightEnabled(bool v) {
  mButtonRightEnabled = v;
  Refresh(false);
}

void KestovaTourCard::ButtonRightVisible(bool v) {
  mButtonRightVisible = v;
  Refresh(false);
}

void KestovaTourCard::CloseButtonVisible(bool v) {
  mCloseButtonVisible = v;
  Refresh(false);
}

void KestovaTourCard::BorderRadius(double v) {
  mBorderRadius = v;
  Refresh(false);
}

void KestovaTourCard::Margin(double v) {
  mMargin = v;
  Refresh(false);
}

void KestovaTourCard::HasCustomColors(bool v) {
  mHasCustomColors = v;
  Refresh(false);
}

void KestovaTourCard::BackgroundColor(fw::Ref<fw::ColorGroup> v) {
  mBackgroundColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::BorderColor(fw::Ref<fw::ColorGroup> v) {
  mBorderColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::ButtonLeftColor(fw::Ref<fw::ColorGroup> v) {
  mButtonLeftColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::ButtonLeftTextColor(fw::Ref<fw::ColorGroup> v) {
  mButtonLeftTextColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::ButtonRightColor(fw::Ref<fw::ColorGroup> v) {
  mButtonRightColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::ButtonRightTextColor(fw::Ref<fw::ColorGroup> v) {
  mButtonRightTextColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::CloseButtonColor(fw::Ref<fw::ColorGroup> v) {
  mCloseButtonColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::MessageFontColor(fw::Ref<fw::ColorGroup> v) {
  mMessageFontColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::MessageLinkColor(fw::Ref<fw::ColorGroup> v) {
  mMessageLinkColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::MessageLinkColorHover(fw::Ref<fw::ColorGroup> v) {
  mMessageLinkColorHovered = std::move(v);
  Refresh(false);
}

void KestovaTourCard::StepFontColor(fw::Ref<fw::ColorGroup> v) {
  mStepFontColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::TitleFontColor(fw::Ref<fw::ColorGroup> v) {
  mTitleFontColor = std::move(v);
  Refresh(false);
}

void KestovaTourCard::TitleFontName(const QString& v) {
  mTitleFontName = v;
  Refresh(false);
}

void KestovaTourCard::TitleFontSize(int64_t v) {
  mTitleFontSize = v;
  Refresh(false);
}

void KestovaTourCard::TitleFontBold(bool v) {
  mTitleFontBold = v;
  Refresh(false);
}

void KestovaTourCard::TitleFontItalic(bool v) {
  mTitleFontItalic = v;
  Refresh(false);
}

void KestovaTourCard::TitleFontUnderline(bool v) {
  mTitleFontUnderline = v;
  Refresh(false);
}

void KestovaTourCard::MessageFontName(const QString& v) {
  mMessageFontName = v;
  Refresh(false);
}

void KestovaTourCard::MessageFontSize(int64_t v) {
  mMessageFontSize = v;
  Refresh(false);
}

void KestovaTourCard::MessageFontBold(bool v) {
  mMessageFontBold = v;
  Refresh(false);
}

void KestovaTourCard::MessageFontItalic(bool v) {
  mMessageFontItalic = v;
  Refresh(false);
}

void KestovaTourCard::MessageFontUnderline(bool v) {
  mMessageFontUnderline = v;
  Refresh(false);
}

void KestovaTourCard::StepFontName(const QString& v) {
  mStepFontName = v;
  Refresh(false);
}

void KestovaTourCard::StepFontSize(int64_t v) {
  mStepFontSize = v;
  Refresh(false);
}

void KestovaTourCard::StepFontBold(bool v) {
  mStepFontBold = v;
  Refresh(false);
}

void KestovaTourCard::StepFontItalic(bool v) {
  mStepFontItalic = v;
  Refresh(false);
}

void KestovaTourCard::StepFontUnderline(bool v) {
  mStepFontUnderline = v;
  Refresh(false);
}

void KestovaTourCard::MessageText(const QString& v) {
  mMessage = v;
  tokens.reset();
  hoverLink = -1;  // the hovered word belonged to the old layout
  Refresh(false);
}

// ---------------------------------------------------------------------------
// 2. Painting
// ---------------------------------------------------------------------------

namespace {
// The element's colour: the custom one when custom colours are on and it is
// set, else the default.
fw::Color choose(bool custom, const fw::Ref<fw::ColorGroup>& property, fw::Color fallback) {
  return custom && property ? property->Value() : fallback;
}
}  // namespace

void KestovaTourCard::onControlPaint(fw::Graphics& g) {
  const int oldHeight = Height();
  const double laidOut = drawCard(g, g.Width(), g.Height());
  // The paint that finds a new height changes it once; the paint that the
  // change causes finds it within the tolerance.
  if (std::trunc(std::abs(double(oldHeight) - laidOut)) > 1) {
    Height(int(std::trunc(laidOut)));
    HeightChanged();
  }
}

void KestovaTourCard::DrawInto(fw::Graphics& g, double x, double y) {
  g.SaveState();
  g.Translate(x, y);
  drawCard(g, Width(), Height());
  g.RestoreState();
}

double KestovaTourCard::drawCard(fw::Graphics& g, double W, double H) {
  const double m = mMargin;
  const double r = mBorderRadius;
  const bool custom = mHasCustomColors;
  double y = m;

  // Background, always opaque.
  g.DrawingColor(KestovaColors::SetAlphaChannel(
      choose(custom, mBackgroundColor, KestovaColors::SystemAware::BackgroundMenu()), 0));
  g.FillRoundRectangle(0, 0, W, H, r, r);

  const double cw = std::min(kMaxTextWidth, W - 2 * m);

  // Title: one line, shortened to fit.
  if (!mTitle.isEmpty()) {
    g.SaveState();
    g.FontName(mTitleFontName);
    g.FontSize(mTitleFontSize == 0 ? kDefaultTitleSize : double(mTitleFontSize));
    g.Bold(mTitleFontBold);
    g.Italic(mTitleFontItalic);
    g.Underline(mTitleFontUnderline);
    g.DrawingColor(choose(custom, mTitleFontColor, KestovaColors::SystemAware::TextControl()));
    const double tw = g.TextWidth(mTitle);
    if (tw > cw) g.DrawText(mTitle, m, m + g.FontAscent(), std::max(0.0, cw), true);
    else g.DrawText(mTitle, m, m + g.FontAscent());
    y = m + g.TextHeight() + m;
    g.RestoreState();
  }

  // Message.
  if (!mMessage.isEmpty()) {
    fw::Ref<fw::Picture> picture = drawTokens(cw);
    contentOffsetX = m;
    contentOffsetY = y;
    if (picture) {
      g.DrawPicture(picture, m, y);
      y += picture->PointHeight() + m;
    }
  }

  // Button row, from the right edge leftward, in the default font.
  const bool anyButton = mButtonRightVisible || mButtonLeftVisible;
  if (anyButton) {
    double right = W - m;
    double bh = 0;
    auto button = [&](const QString& caption, bool enabled, const fw::Ref<fw::ColorGroup>& fillProp,
                      fw::Color fillDefault, const fw::Ref<fw::ColorGroup>& textProp,
                      std::optional<fw::Color> textDefault, focusableElements element,
                      std::optional<fw::Rect>& bounds) {
      g.SaveState();
      fw::Color fill = choose(custom, fillProp, fillDefault);
      if (!enabled) fill = KestovaColors::Darken(fill, kDisabledDarken);
      const double tw = g.TextWidth(caption);
      const double th = g.TextHeight();
      const double bw = tw + 2 * m;
      bh = th + 2 * m;
      const double x = right - bw;
      bounds = fw::Rect(x, y, bw, bh);
      if (hasFocus_ && focusedElement == element)
        g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, fill, kGlowBlur));
      g.DrawingColor(fill);
      g.FillRoundRectangle(x, y, bw, bh, r, r);
      g.ShadowBrush(nullptr);
      fw::Color text = choose(custom, textProp,
                              textDefault ? *textDefault : KestovaColors::ComplementReadable(fill));
      if (!enabled) text = KestovaColors::Darken(text, kDisabledDarken);
      g.DrawingColor(text);
      g.DrawText(caption, x + m, y + m + g.FontAscent());
      g.RestoreState();
      right = x - m;
    };
    if (mButtonRightVisible)
      button(mButtonRightCaption, mButtonRightEnabled, mButtonRightColor,
             KestovaColors::SystemAware::Accent(), mButtonRightTextColor, std::nullopt,
             focusableElements::RightButton, boundsRightButton);
    if (mButtonLeftVisible)
      button(mButtonLeftCaption, mButtonLeftEnabled, mButtonLeftColor,
             KestovaColors::SystemAware::BackgroundControl(), mButtonLeftTextColor,
             KestovaColors::SystemAware::TextControl(), focusableElements::LeftButton,
             boundsLeftButton);
    y = y + bh + m;
  }

  // Step counter: at the left end of the button row, or on a line of its own.
  if (!mStepText.isEmpty()) {
    g.SaveState();
    g.FontName(mStepFontName);
    g.FontSize(mStepFontSize == 0 ? kDefaultStepSize : double(mStepFontSize));
    g.Bold(mStepFontBold);
    g.Italic(mStepFontItalic);
    g.Underline(mStepFontUnderline);
    const fw::Color textColor = KestovaColors::SystemAware::TextControl();
    g.DrawingColor(choose(
        custom, mStepFontColor,
        KestovaColors::Darken(textColor, fw::Color::IsDarkMode() ? kStepDarken : -kStepDarken)));
    const double a = g.FontAscent();
    if (!anyButton) y = y + m + g.TextHeight() + 2 * a;
    const double tw = g.TextWidth(mStepText);
    // Wrapped only when wider than the column.
    const double wrap = tw > cw ? std::max(0.0, cw) : 0;
    const double sh = g.TextHeight(mStepText, wrap);
    g.DrawText(mStepText, m, y - 2 * a, wrap);
    y = std::max(y, y + sh - 2 * a);
    g.RestoreState();
  }

  // Close mark; its pen stays in force for the border.
  if (mCloseButtonVisible) {
    const fw::Color color = choose(custom, mCloseButtonColor, kCloseColor);
    g.DrawingColor(color);
    g.PenSize(kClosePen);
    const double cx = W - kCloseSize - m, cy = m;
    boundsClose = fw::Rect(cx, cy, kCloseSize, kCloseSize);
    if (hasFocus_ && focusedElement == focusableElements::CloseButton)
      g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, color, kGlowBlur));
    g.DrawLine(cx, cy, cx + kCloseSize, cy + kCloseSize);
    g.DrawLine(cx, cy + kCloseSize, cx + kCloseSize, cy);
    g.ShadowBrush(nullptr);
  }

  g.DrawingColor(choose(custom, mBorderColor, KestovaColors::SystemAware::BorderWindow()));
  g.DrawRoundRectangle(0, 0, W, H, r, r);
  return y;
}

// ---------------------------------------------------------------------------
// 3. Message mark-up
// ---------------------------------------------------------------------------

void KestovaTourCard::applyMessageFont(fw::Graphics& g) const {
  g.FontName(mMessageFontName);
  g.FontSize(mMessageFontSize == 0 ? kDefaultMessageSize : double(mMessageFontSize));
  g.Bold(mMessageFontBold);
  g.Italic(mMessageFontItalic);
  g.Underline(mMessageFontUnderline);
}

std::vector<KestovaTourCard::Token> KestovaTourCard::tokenize(double W) const {
  auto scratch = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = scratch->Graphics();
  applyMessageFont(g);
  const double h = g.TextHeight();

  // Tags always separate words.
  QString text = mMessage;
  text.replace(kLinkOpen, QStringLiteral(" <link> "), Qt::CaseInsensitive);
  text.replace(kLinkClose, QStringLiteral(" </link> "), Qt::CaseInsensitive);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));

  std::vector<Token> result;
  double y = 0;
  int64_t linkCounter = -1;
  bool inLink = false;
  for (const QString& paragraph : text.split(QChar('\n'))) {
    double x = 0;
    const QStringList words = paragraph.split(QChar(' '));
    const int last = int(words.size()) - 1;
    for (int k = 0; k <= last; ++k) {
      QString word = words[k].trimmed();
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
        int j = k + 1;
        while (j < last && isTag(words[j])) ++j;
        const QString& next = words[j];
        if (next.isEmpty() || !kPunctuation.contains(next.at(0))) word += QChar(' ');
      }
      const double w = g.TextWidth(word);
      if (x + w >= W) {
        x = 0;
        y += h;
      }
      result.push_back(Token{word, x, y, w, h, inLink, inLink ? linkCounter : -1});
      x += w;
    }
    y += h;
  }
  return result;
}

fw::Ref<fw::Picture> KestovaTourCard::drawTokens(double W) {
  if (!tokens) tokens = tokenize(W);
  double H = 0;
  for (const Token& t : *tokens) H = std::max(H, t.y + t.height);
  const double width = std::trunc(W);
  if (tokens->empty() || width <= 0 || H <= 0) return nullptr;

  const double scale = ScaleFactor();
  fw::Ref<fw::Picture> picture = KestovaUIControl::BitmapForCaching(
      width, std::ceil(H), fw::Point(scale, scale), this);
  fw::Graphics& g = picture->Graphics();
  applyMessageFont(g);
  const double ascent = g.FontAscent();
  const int64_t hoveredLink = hoverLink >= 0 && hoverLink < int((*tokens).size())
                                  ? (*tokens)[size_t(hoverLink)].linkIndex
                                  : -2;
  const fw::Color text = getTextColor()->Value();
  for (const Token& t : *tokens) {
    g.Underline(mMessageFontUnderline || t.inLink);
    g.DrawingColor(t.inLink ? getLinkColor(t.linkIndex == hoveredLink)->Value() : text);
    g.DrawText(t.content, t.x, t.y + ascent);
  }
  return picture;
}

int KestovaTourCard::getLinkFromPoint(const fw::Point& p) const {
  if (!tokens) return -1;
  for (size_t i = 0; i < tokens->size(); ++i) {
    const Token& t = (*tokens)[i];
    if (!t.inLink) continue;
    const double left = contentOffsetX + t.x, top = contentOffsetY + t.y;
    if (p.X >= left && p.X <= left + t.width && p.Y >= top && p.Y <= top + t.height)
      return int(i);
  }
  return -1;
}

QString KestovaTourCard::getLinkContent(int64_t linkIndex) const {
  QString result;
  if (!tokens) return result;
  for (const Token& t : *tokens)
    if (t.inLink && t.linkIndex == linkIndex) result += t.content;
  return result;
}

fw::Ref<fw::ColorGroup> KestovaTourCard::getTextColor() const {
  if (mHasCustomColors && mMessageFontColor) return mMessageFontColor;
  return fw::New<fw::ColorGroup>(Enabled() ? kMessageText : kMessageTextDisabled);
}

fw::Ref<fw::ColorGroup> KestovaTourCard::getLinkColor(bool hovered) const {
  const fw::Ref<fw::ColorGroup>& property = hovered ? mMessageLinkColorHovered : mMessageLinkColor;
  if (mHasCustomColors && property) return property;
  if (!Enabled()) return fw::New<fw::ColorGroup>(KestovaColors::SystemAware::TextControlDisabled());
  return fw::New<fw::ColorGroup>(hovered ? KestovaColors::SystemAware::TextLinkHover()
                                         : KestovaColors::SystemAware::TextLink());
}

// ---------------------------------------------------------------------------
// 4. Pointer input
// ---------------------------------------------------------------------------

bool KestovaTourCard::qualifies(focusableElements element) const {
  switch (element) {
    case focusableElements::RightButton: return mButtonRightVisible && mButtonRightEnabled;
    case focusableElements::LeftButton: return mButtonLeftVisible && mButtonLeftEnabled;
    case focusableElements::CloseButton: return mCloseButtonVisible;
  }
  return false;
}

bool KestovaTourCard::hits(focusableElements element, const fw::Point& p) const {
  if (!qualifies(element)) return false;
  const std::optional<fw::Rect>& bounds =
      element == focusableElements::RightButton  ? boundsRightButton
      : element == focusableElements::LeftButton ? boundsLeftButton
                                                 : boundsClose;
  return bounds && bounds->Contains(p);
}

void KestovaTourCard::onMouseMove(double x, double y) {
  if (!Enabled()) return;
  const fw::Point p(x, y);
  const fw::MouseCursor finger = fw::System::Cursors::FingerPointer();
  // Each hover flag causes one repaint between entering and leaving the card.
  if (hits(focusableElements::LeftButton, p)) {
    MouseCursor(finger);
    if (!hoverLeft) { hoverLeft = true; Refresh(false); }
  } else if (hits(focusableElements::RightButton, p)) {
    MouseCursor(finger);
    if (!hoverRight) { hoverRight = true; Refresh(false); }
  } else if (hits(focusableElements::CloseButton, p)) {
    MouseCursor(finger);
    if (!hoverClose) { hoverClose = true; Refresh(false); }
  } else {
    const int link = getLinkFromPoint(p);
    MouseCursor(link >= 0 ? finger : fw::System::Cursors::StandardPointer());
    if (link != hoverLink) {
      hoverLink = link;
      Refresh(false);
    }
  }
}

void KestovaTourCard::onMouseExit() {
  MouseCursor(fw::System::Cursors::StandardPointer());
  hoverLeft = hoverRight = hoverClose = false;
  if (hoverLink >= 0) {
    hoverLink = -1;
    Refresh(false);
  }
}

void KestovaTourCard::onPointerPress(fw::Point& position, MouseButtons) {
  if (!Enabled()) return;
  SetFocus();
  for (focusableElements element : {focusableElements::LeftButton, focusableElements::RightButton,
                                    focusableElements::CloseButton}) {
    if (!hits(element, position)) continue;
    focusedElement = element;
    Refresh(false);
    raiseFor(element);
    return;
  }
  const int link = getLinkFromPoint(position);
  if (link >= 0) {
    const int64_t index = (*tokens)[size_t(link)].linkIndex;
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
// 5. Keys and focus
// ---------------------------------------------------------------------------

int64_t KestovaTourCard::getNextFocus() const {
  const int d = fw::Keyboard::AsyncShiftKey() ? -1 : 1;
  const int current = int(focusedElement);
  for (int i = current + d; d > 0 ? i <= 2 : i >= 0; i += d)
    if (qualifies(focusableElements(i))) return i;
  return RestrictFocus ? current : -1;
}

bool KestovaTourCard::onKeyDown(const QString& key) {
  if (!Enabled()) return false;
  if (!key.isEmpty() && key.at(0).unicode() == 9) {
    const int64_t next = getNextFocus();
    Refresh(false);
    if (next < 0) return false;  // the focus leaves the card
    focusedElement = focusableElements(next);
    return true;
  }
  // Every other key is swallowed; Return, Escape and Space act on key up.
  return true;
}

void KestovaTourCard::onKeyUp(const QString& key) {
  if (key.isEmpty()) return;
  switch (key.at(0).unicode()) {
    case 13: RightButtonPressed(); break;
    case 27:
      if (mCloseButtonVisible) ClosePressed();
      else if (qualifies(focusableElements::LeftButton)) LeftButtonPressed();
      break;
    case 32: raiseFor(focusedElement); break;
    default: break;
  }
}

void KestovaTourCard::onFocusReceived() {
  hasFocus_ = true;
  Refresh(false);
}

void KestovaTourCard::onFocusLost() {
  hasFocus_ = false;
  Refresh(false);
}
