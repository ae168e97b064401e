// Note box.
//
// Sections:
//   1. Construction and properties with side effects
//   2. Body text: tokens, links
//   3. Layout: every part measured and placed, outside any paint
//   4. Colours
//   5. Composition: the cached picture, drawn from the layout
//   6. Paint, automatic height and the content container
//   7. Pointer
//   8. Roll animation

#include "controls/note/KestovaNote.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <QEvent>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

// A word starting with one of these follows the word before it without a space.
bool isPunctuation(QChar c) {
  static const QString set = QStringLiteral(",.!-:;()[]{}");
  return set.contains(c);
}

bool isTag(const QString& word, const QString& tag) { return word.compare(tag, Qt::CaseInsensitive) == 0; }

const QString kOpen = QStringLiteral("<link>");
const QString kClose = QStringLiteral("</link>");

bool drawable(double width, double height) {
  return fw::Picture::Fits(width, height);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and properties with side effects
// ---------------------------------------------------------------------------

KestovaNote::KestovaNote() {
  Withhold(fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu | fw::ControlEvents::DoublePressed |
           fw::ControlEvents::Keys | fw::ControlEvents::Focus | fw::ControlEvents::MouseEnter |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::ScaleFactorChanged);
  Withhold(GestureEvents::Pointer | GestureEvents::Paint | GestureEvents::Resized);
}

KestovaNote::KestovaNote(fw::DesktopContainer* container) : KestovaNote() { contentContainer_ = container; }

KestovaNote::KestovaNote(const QString& title, const QString& content) : KestovaNote() {
  title_ = title;
  content_ = content;
}

KestovaNote::~KestovaNote() {
  // A container never placed has no other owner.
  if (contentContainer_ && !contentContainer_->parent()) delete contentContainer_.data();
}

void KestovaNote::Icon(const fw::Ref<fw::Picture>& v) {
  // Shown from the next paint on; this asks for none.
  setProperty(icon_, v, KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
}

void KestovaNote::ContentContainer(fw::DesktopContainer* v) {
  if (contentContainer_ == v) return;
  if (contentContainer_) contentContainer_->Close();
  contentContainer_ = v;
  invalidate(KestovaSuite::Dirty::Layout);
  if (!v || !Window()) return;  // placed by the first paint on a window
  if (v->Window()) {
    v->Parent(this);
    v->Left(0);
    v->Top(0);
  } else {
    v->EmbedWithin(this, 0, 0, -1, -1);
  }
}

// ---------------------------------------------------------------------------
// 2. Body text: tokens, links
// ---------------------------------------------------------------------------

std::vector<KestovaNote::Token> KestovaNote::Tokenize(const QString& content, fw::Graphics& g, double width) {
  const double lineHeight = g.TextHeight();
  QString text = content;
  // Each tag becomes a word of its own, so it also splits a word.
  text.replace(kOpen, QStringLiteral(" <link> "), Qt::CaseInsensitive);
  text.replace(kClose, QStringLiteral(" </link> "), Qt::CaseInsensitive);
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));

  std::vector<Token> tokens;
  int64_t link = -1;
  bool inLink = false;
  double y = 0;
  for (const QString& line : lines) {
    double x = 0;
    const QStringList words = line.split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) {
      QString word = words[i].trimmed();
      if (word.isEmpty()) continue;
      if (isTag(word, kOpen)) {
        ++link;
        inLink = true;
        continue;
      }
      if (isTag(word, kClose)) {
        inLink = false;
        continue;
      }
      // A space unless the next word (tags passed over) starts with punctuation.
      if (i < words.size() - 1) {
        for (int j = i + 1; j < words.size(); ++j) {
          if (isTag(words[j], kOpen) || isTag(words[j], kClose)) continue;
          if (words[j].isEmpty() || !isPunctuation(words[j][0])) word += QLatin1Char(' ');
          break;
        }
      }
      const double w = g.TextWidth(word);
      // A word reaching the width wraps, also the first of a line.
      if (x + w >= width) {
        y += lineHeight;
        x = 0;
      }
      tokens.push_back({word, x, y, w, lineHeight, inLink, inLink ? link : -1});
      x += w;
    }
    y += lineHeight;
  }
  return tokens;
}

const KestovaNote::Token* KestovaNote::getLinkFromPoint(fw::Point p) const {
  const Layout& l = layout();
  for (const Token& t : l.tokens) {
    if (!t.inLink) continue;
    const double left = t.x + l.contentOffsetX, top = t.y + l.contentOffsetY;
    if (left <= p.X && p.X <= left + t.width && top <= p.Y && p.Y <= top + t.height) return &t;
  }
  return nullptr;
}

QString KestovaNote::getLinkContent(int64_t n) const {
  QString text;
  for (const Token& t : layout().tokens) {
    if (t.inLink && t.linkIndex == n) text += t.content;
  }
  return text;
}

// ---------------------------------------------------------------------------
// 3. Layout
// ---------------------------------------------------------------------------

void KestovaNote::applyBodyFont(fw::Graphics& g) const {
  g.FontName(contentFont_);
  g.FontSize(double(contentSize_ == 0 ? 12 : contentSize_));
  g.Bold(contentBold_);
  g.Italic(contentItalic_);
  g.Underline(contentUnderline_);
}

void KestovaNote::applyTitleFont(fw::Graphics& g) const {
  g.FontName(titleFont_);
  g.FontSize(double(titleSize_));
  g.Bold(titleBold_);
  g.Italic(titleItalic_);
  g.Underline(titleUnderline_);
}

void KestovaNote::applyButtonFont(fw::Graphics& g) const {
  g.FontName(buttonFontName_);
  g.FontSize(double(buttonFontSize_));
  g.Bold(buttonFontBold_);
  g.Italic(buttonFontItalic_);
  g.Underline(buttonFontUnderline_);
}

const KestovaNote::Layout& KestovaNote::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

int64_t KestovaNote::ReportedHeight(Body body, int64_t margin, int64_t barTerm, double titleHeight,
                                    double bodyHeight, bool hasBody, int64_t containerHeight) {
  const double m = double(margin);
  switch (body) {
    case Body::Container: return containerHeight + margin;
    case Body::Compact: return fw::TruncToInt64(2 * m + double(barTerm) + std::max(titleHeight, bodyHeight)) + margin;
    case Body::Full:
      if (!hasBody) return 3 * margin + barTerm;
      return fw::TruncToInt64(2 * m + double(barTerm) + titleHeight + bodyHeight) + margin;
  }
  return 0;
}

int64_t KestovaNote::contentHeight() const {
  const Layout& l = layout();
  // The container's own height is read now: it may change without the note knowing.
  const int64_t container = contentContainer_ ? contentContainer_->Height() : 0;
  const int64_t barTerm =
      (style_ == NoteStyles::TopBar || style_ == NoteStyles::BottomBar) ? barSize_ : 0;
  const int64_t h =
      ReportedHeight(l.body, margin_, barTerm, l.titleHeight, l.bodyHeight, l.hasTokenPicture, container);
  return std::min(h, maxHeight_);
}

KestovaNote::Layout KestovaNote::computeLayout() const {
  Layout l;
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  l.width = Width();
  l.height = Height();
  const double W = l.width, H = l.height, M = double(margin_), bar = double(barSize_);
  const fw::Ref<fw::Picture> ruler = KestovaSuite::MeasuringPicture(s);
  fw::Graphics& m = ruler->Graphics();

  // Close cross and action button, against the right edge less the margin.
  double right = W - M;
  double reserve = 0;
  if (closeButton_) {
    const double side = double(std::max<int64_t>(closeSize_, 14));
    reserve = side + M;
    l.closeRect = fw::Rect(right - side, std::max((H - side) / 2, M), side, side);
    right -= side + M / 2;
  }
  if (!buttonText_.isEmpty()) {
    applyButtonFont(m);
    l.buttonTextWidth = m.TextWidth(buttonText_);
    const double w = l.buttonTextWidth + 12;
    l.buttonTextHeight = m.TextHeight(buttonText_, w);
    const double bw = std::trunc(w), bh = std::trunc(l.buttonTextHeight + 12);
    l.buttonBounds = fw::Rect(right - bw, (H - bh) / 2, bw, bh);
    reserve = std::trunc(reserve + bw);
  }

  // The content rectangle keeps clear of the bar.
  switch (style_) {
    case NoteStyles::LeftBar: l.content = fw::Rect(M + bar, M, W - bar - 2 * M - reserve, H - 2 * M); break;
    case NoteStyles::RightBar: l.content = fw::Rect(M, M, W - bar - 2 * M - reserve, H - 2 * M); break;
    case NoteStyles::TopBar: l.content = fw::Rect(M, M + bar, W - 2 * M - reserve, H - bar - 2 * M); break;
    case NoteStyles::BottomBar: l.content = fw::Rect(M, M, W - 2 * M - reserve, H - bar - 2 * M); break;
    case NoteStyles::NoBar: l.content = fw::Rect(M, M, W - 2 * M - reserve, H - 2 * M); break;
  }

  if (contentContainer_) {
    l.body = Body::Container;
    return l;
  }
  if (icon_) {
    const double is = iconSize_;
    l.icon = fw::Rect(l.content.Left, l.content.Top + (l.content.Height - is) / 2, is, is);
    l.content.Left += M + is;
    l.content.Width -= 2 * M + is;
  }
  const fw::Rect& r = l.content;
  applyTitleFont(m);
  if (compact_) {
    l.body = Body::Compact;
    l.titleWidth = m.TextWidth(title_);
    l.titleHeight = m.TextHeight(title_, l.titleWidth);
    l.titleBaseline = r.Top + r.Height / 2 - l.titleHeight / 2 + m.FontAscent();
    applyBodyFont(m);
    l.bodyLeft = r.Left + l.titleWidth + (title_.isEmpty() ? 0 : M);
    l.bodyWrap = r.Width - l.titleWidth - M;
    l.bodyHeight = m.TextHeight(content_, l.bodyWrap);
    l.bodyBaseline = r.Top + r.Height / 2 - l.bodyHeight / 2 + m.FontAscent();
    return l;
  }
  l.body = Body::Full;
  l.titleWidth = std::min(m.TextWidth(title_), r.Width);
  l.titleHeight = m.TextHeight(title_, l.titleWidth);
  l.titleBaseline = r.Top + m.FontAscent();
  // The body starts a margin right of the title, one title ascent under its baseline.
  l.contentOffsetX = r.Left + M;
  l.contentOffsetY = l.titleBaseline + m.FontAscent();
  // The body stands a margin right of the content's left edge; where an
  // action button is reserved it wraps that margin shorter, so that, as the
  // compact body does, it keeps clear of the button (the close cross's
  // reserve already holds a margin of space).
  double bodyWrap = r.Width;
  if (l.buttonBounds) bodyWrap = std::min(bodyWrap, l.buttonBounds->Left - l.contentOffsetX);
  if (r.Width > 0) {
    applyBodyFont(m);
    l.tokens = Tokenize(content_, m, std::max(1.0, bodyWrap));
    l.hasTokenPicture = true;
    double bottom = 0;
    for (const Token& t : l.tokens) bottom = std::max(bottom, t.y + t.height);
    l.bodyHeight = std::ceil(bottom);  // whole points, the lowest line kept whole
  }
  return l;
}

// ---------------------------------------------------------------------------
// 4. Colours
// ---------------------------------------------------------------------------

KestovaNote::Colors KestovaNote::getColors() const {
  Colors c;
  auto fixed = [&](uint32_t rgb) {
    c.bar = fw::Color::FromWord(rgb);
    // Brightened by 75: channels past 255 clamp (#0DCAF0 gives #CCFFFF).
    c.background = KestovaColors::Brighten(c.bar, 75);
    c.title = c.content = KestovaColors::ComplementReadable(c.background);
  };
  switch (type_) {
    case NoteTypes::Information: fixed(0x0DCAF0); break;
    case NoteTypes::Success: fixed(0x198754); break;
    case NoteTypes::Warning: fixed(0xFFC107); break;
    case NoteTypes::Error: fixed(0xDC3545); break;
    case NoteTypes::Custom:
      // Unset colours fall back to the desktop's fill and frame, so a paint never fails.
      c.bar = barColor_ ? barColor_->Value() : fw::Color::FrameColor();
      c.background = backgroundColor_ ? backgroundColor_->Value() : fw::Color::FillColor();
      c.title = titleColor_ ? titleColor_->Value() : KestovaColors::ComplementReadable(c.background);
      c.content = contentColor_ ? contentColor_->Value() : KestovaColors::ComplementReadable(c.background);
      break;
    case NoteTypes::System:
      c.bar = fw::Color::FrameColor();
      c.background = fw::Color::FillColor();
      c.title = c.content = fw::Color::TextColor();
      break;
  }
  return c;
}

fw::Color KestovaNote::getTextColor(fw::Color given) const {
  switch (type_) {
    case NoteTypes::Custom: return contentColor_ ? contentColor_->Value() : fw::Color::TextColor();
    case NoteTypes::System: return Enabled() ? kBlack : fw::Color::RGB(0xD3, 0xD3, 0xD3);
    default: return given;
  }
}

fw::Color KestovaNote::getLinkColor(bool hovered, fw::Color given) const {
  switch (type_) {
    case NoteTypes::Custom: {
      const fw::Ref<fw::ColorGroup>& group = hovered ? linkColorHover_ : linkColor_;
      return group ? group->Value() : getTextColor(given);  // unset: the body's colour
    }
    case NoteTypes::System:
      if (!Enabled()) return KestovaColors::SystemAware::TextControlDisabled();
      return hovered ? KestovaColors::SystemAware::TextLinkHover() : KestovaColors::SystemAware::TextLink();
    default: return given;
  }
}

// ---------------------------------------------------------------------------
// 5. Composition
// ---------------------------------------------------------------------------

void KestovaNote::drawClose(fw::Graphics& g, const fw::Rect& r, fw::Color colour) const {
  // Two diagonal strokes a seventh of the side wide.
  const double side = r.Width;
  const double pen = side / 7;
  const double a = std::trunc(pen + 2), b = std::trunc(side - a - pen);
  g.SaveState();
  g.DrawingColor(colour);
  g.PenSize(pen);
  g.DrawLine(r.Left + a, r.Top + a, r.Left + b, r.Top + b);
  g.DrawLine(r.Left + a, r.Top + b, r.Left + b, r.Top + a);
  g.RestoreState();
}

void KestovaNote::drawButton(fw::Graphics& g, const Layout& l, fw::Color colour) const {
  // A pill whose caption is cut out of it: the note shows through the letters.
  const fw::Rect& r = *l.buttonBounds;
  if (!drawable(r.Width, r.Height)) return;
  const double s = g.ScaleX();
  fw::Ref<fw::Picture> pill = fw::Picture::BitmapForCaching(r.Width, r.Height, s);
  fw::Graphics& pg = pill->Graphics();
  pg.DrawingColor(colour);
  pg.FillRoundRectangle(0, 0, r.Width, r.Height, 4, 4);
  fw::Ref<fw::Picture> mask = fw::Picture::BitmapForCaching(r.Width, r.Height, s);
  fw::Graphics& mg = mask->Graphics();
  mg.DrawingColor(kWhite);
  mg.FillRectangle(0, 0, r.Width, r.Height);
  mg.DrawingColor(kBlack);
  mg.FillRoundRectangle(0, 0, r.Width, r.Height, 4, 4);
  mg.DrawingColor(kWhite);
  applyButtonFont(mg);
  const double tw = mg.TextWidth(buttonText_), th = mg.TextHeight(buttonText_, tw);
  mg.DrawText(buttonText_, (r.Width - tw) / 2, (r.Height - th) / 2 + mg.FontAscent(), tw, false);
  pill->ApplyMask(mask);
  g.DrawPicture(pill, r.Left, r.Top);
}

void KestovaNote::drawTokens(fw::Graphics& g, const Layout& l, fw::Color colour) const {
  const fw::Color plain = getTextColor(colour);
  const double left = l.contentOffsetX, top = l.contentOffsetY;
  g.SaveState();
  // The body is as wide as the content rectangle (whole points); each word
  // is cut at its own box's right edge.
  g.ClipToRectangle(left, top, std::trunc(l.content.Width), l.bodyHeight);
  applyBodyFont(g);
  for (const Token& t : l.tokens) {
    g.Underline(contentUnderline_ || t.inLink);
    g.DrawingColor(t.inLink ? getLinkColor(hoverLink_ == t.linkIndex, colour) : plain);
    g.SaveState();
    g.ClipToRectangle(left, top + t.y, t.x + t.width, t.y + t.height);
    g.DrawText(t.content, left + t.x, top + t.y + g.FontAscent());
    g.RestoreState();
  }
  g.RestoreState();
}

fw::Ref<fw::Picture> KestovaNote::compose(const Layout& l) const {
  if (!drawable(l.width, l.height)) return nullptr;
  const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
  fw::Ref<fw::Picture> note = fw::Picture::BitmapForCaching(l.width, l.height, s);
  fw::Graphics& g = note->Graphics();
  const double W = l.width, H = l.height, R = double(borderRadius_), bar = double(barSize_);
  const Colors c = getColors();

  g.DrawingColor(c.background);
  g.FillRoundRectangle(0, 0, W, H, R, R);
  if (l.closeRect) drawClose(g, *l.closeRect, hoverClose_ ? KestovaColors::Lighten(c.bar, 10) : c.bar);
  if (l.buttonBounds) drawButton(g, l, buttonHover_ ? KestovaColors::Lighten(c.bar, 10) : c.bar);
  if (l.icon && icon_) {
    const int side = fw::TruncToInt(iconSize_);
    const fw::Ref<fw::Picture> rep = icon_->BestRepresentation(side, side, s);
    if (rep) g.DrawPicture(rep, l.icon->Left, l.icon->Top, l.icon->Width, l.icon->Height, 0, 0, rep->Width(),
                           rep->Height());
  }

  const fw::Rect& r = l.content;
  applyTitleFont(g);
  g.DrawingColor(c.title);
  switch (l.body) {
    case Body::Container: break;
    case Body::Compact:
      if (l.titleWidth > 0) g.DrawText(title_, r.Left, l.titleBaseline, l.titleWidth, true);
      applyBodyFont(g);
      g.DrawingColor(c.content);
      // The mark-up is shown as written in this layout.
      if (l.bodyWrap > 0) g.DrawText(content_, l.bodyLeft, l.bodyBaseline, l.bodyWrap, false);
      break;
    case Body::Full:
      if (l.titleWidth > 0) g.DrawText(title_, r.Left, l.titleBaseline, l.titleWidth, true);
      if (l.hasTokenPicture) drawTokens(g, l, c.content);
      break;
  }

  g.DrawingColor(c.bar);
  if (borderSize_ > 0) {
    g.PenSize(double(borderSize_));
    g.DrawRoundRectangle(0, 0, W, H, R, R);
    g.PenSize(1);
  }
  switch (style_) {
    case NoteStyles::LeftBar: g.FillRectangle(0, 0, bar, H); break;
    case NoteStyles::RightBar: g.FillRectangle(W - bar, 0, bar, H); break;
    case NoteStyles::TopBar: g.FillRectangle(0, 0, W, bar); break;
    case NoteStyles::BottomBar: g.FillRectangle(0, H - bar, W, bar); break;
    case NoteStyles::NoBar: break;
  }

  // Outside the rounded outline the note is transparent.
  fw::Ref<fw::Picture> mask = fw::Picture::BitmapForCaching(W, H, s);
  fw::Graphics& mg = mask->Graphics();
  mg.DrawingColor(kWhite);
  mg.FillRectangle(0, 0, W, H);
  mg.DrawingColor(kBlack);
  mg.FillRoundRectangle(0, 0, W, H, R, R);
  note->ApplyMask(mask);
  return note;
}

// ---------------------------------------------------------------------------
// 6. Paint, automatic height and the content container
// ---------------------------------------------------------------------------

void KestovaNote::onControlOpening() {
  Open();
  if (fw::Closed(this)) return;
  currentHeight_ = Height();  // a height set by Open counts
}

void KestovaNote::onControlPaint(fw::Graphics& g) {
  const Layout& l = layout();
  const fw::Ref<fw::Picture>& picture = picture_.Make(*this, [&] { return compose(l); });
  if (picture) g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
  // Sizes found by the layout are applied after the paint, never inside it.
  fw::DesktopContainer* container = contentContainer_;
  const bool arrange = container && Window() &&
                       (!container->Window() || container->Parent() != this ||
                        container->Width() != fw::TruncToInt(l.content.Width));
  if ((arrange || (autoHeight_ && Height() != contentHeight())) && !fitPending_) {
    fitPending_ = true;
    AfterPaint([this] { afterPaint(); });
  }
}

void KestovaNote::afterPaint() {
  fitPending_ = false;
  arrangeContainer();
  if (!autoHeight_) return;
  const int64_t h = contentHeight();
  if (Height() == h) return;
  Height(int(h));
  currentHeight_ = h;
  HeightChanged();
}

void KestovaNote::arrangeContainer() {
  fw::DesktopContainer* container = contentContainer_;
  if (!container || !Window()) return;
  if (!container->Window()) container->EmbedWithin(this, 0, 0, -1, -1);
  if (container->Parent() != this) container->Parent(this);
  const int width = fw::TruncToInt(layout().content.Width);
  if (container->Width() != width) container->Width(width);
}

// ---------------------------------------------------------------------------
// 7. Pointer
// ---------------------------------------------------------------------------

void KestovaNote::hover(bool close, bool button, int64_t link) {
  if (close == hoverClose_ && button == buttonHover_ && link == hoverLink_) return;
  hoverClose_ = close;
  buttonHover_ = button;
  hoverLink_ = link;
  invalidate(KestovaSuite::Dirty::Picture);  // the hover looks are part of the picture
}

void KestovaNote::track(fw::Point p) {
  const Layout& l = layout();
  const bool close = l.closeRect && l.closeRect->Contains(p);
  const bool button = l.buttonBounds && l.buttonBounds->Contains(p);
  const Token* link = getLinkFromPoint(p);
  hover(close, button, link ? link->linkIndex : -1);
  MouseCursor(close || button || link ? fw::System::Cursors::FingerPointer()
                                      : fw::System::Cursors::StandardPointer());
}

void KestovaNote::onMouseMove(double x, double y) { track(fw::Point(x, y)); }

void KestovaNote::onMouseExit() {
  hover(false, false, -1);
  MouseCursor(fw::System::Cursors::StandardPointer());
}

void KestovaNote::onPointerPress(fw::Point& position, MouseButtons) {
  // The states follow the press even when no move came before it.
  track(position);
  if (hoverClose_) {
    // The handler may ask its user, and the window may close meanwhile.
    const auto kept = ClosePressed();
    if (!fw::Closed(this) && !kept) Rollup();
  } else if (buttonHover_) {
    ButtonPressed();
  } else if (hoverLink_ >= 0) {
    const int64_t n = hoverLink_;
    LinkPressed(n, getLinkContent(n));
  } else {
    Pressed(position);
  }
}

// ---------------------------------------------------------------------------
// 8. Roll animation
// ---------------------------------------------------------------------------

void KestovaNote::Rollup() {
  if (Height() <= 0) return;
  startRoll(0);
}

void KestovaNote::Rolldown() { startRoll(double(currentHeight_)); }

void KestovaNote::startRoll(double to) {
  if (!rollTimer_) {
    rollTimer_ = fw::New<fw::Timer>(this);
    rollTimer_->RunMode(fw::Timer::RunModes::Off);
    rollTimer_->Period(10);
    rollTimer_->Action = [this] { rollStep(); };
  }
  // A new roll replaces the one running, from the height reached so far.
  roll_ = Roll{double(animationTime_), fw::System::Microseconds(), double(Height()), to};
  rollTimer_->RunMode(fw::Timer::RunModes::Multiple);
}

void KestovaNote::rollStep() {
  if (!roll_) {
    rollTimer_->RunMode(fw::Timer::RunModes::Off);
    return;
  }
  const Roll r = *roll_;
  // From the time elapsed, so late ticks do not lengthen the roll; a length
  // of 0 ends at the first step.
  const double fraction = r.length > 0 ? (fw::System::Microseconds() - r.start) / 1000 / r.length : 1;
  const double value = std::max(0.0, r.from * (1 - fraction) + r.to * fraction);
  if (value == r.to || fraction >= 1) {
    roll_.reset();
    rollTimer_->RunMode(fw::Timer::RunModes::Off);
    Height(fw::TruncToInt(r.to));
    return;
  }
  Height(fw::TruncToInt(value));
}
