// Content card.
//
// Sections:
//   1. Colour shifts, fonts and sizes
//   2. Layout: every section measured and placed, outside any paint
//   3. Composition: the cached picture, drawn from the layout
//   4. Paint, AutoHeight and pointer

#include "controls/cards/KestovaCard.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <QEvent>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Wrap width, in device pixels, for measuring the one-line texts (title, header, subheader, button
// caption), so that their height comes out as that of a single line.
constexpr double kNoWrapWidth = 9999;
// The title's size when TitleFontSize is 0.
constexpr double kTitleFallbackSize = 14;

const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

// Takes the sum before it is narrowed, so a shift may run past either end: 250 + 20 gives 255, and
// 30 - 60 gives 0.
int clampChannel(int64_t v) { return int(std::clamp<int64_t>(v, 0, 255)); }

// Whether a picture of these sides can be made: a side below one pixel
// leaves its section out.
bool drawable(double width, double height) {
  // The sides are truncated first because newPicture cuts them with int(): a height of 0.9 has to
  // be judged as 0, not as nearly 1.
  return fw::Picture::Fits(std::trunc(width), std::trunc(height));
}

// A new transparent picture, or none when it cannot be made.
fw::Ref<fw::Picture> newPicture(double width, double height) {
  if (!drawable(width, height)) return nullptr;
  return fw::New<fw::Picture>(int(width), int(height));
}

// Sizes come back in device pixels, and exactly 0 selects the fallback: at scale 2, size 12 gives
// 24, while size 0 with a fallback of 16 gives 32.
double sectionSize(int64_t size, double fallback, double sf) {
  const double s = double(size) * sf;
  return s == 0 ? fallback * sf : s;
}

}  // namespace

KestovaCard::KestovaCard() {
  // Press, move and release are left out of this list, as the button's look and action depend on
  // them.
  Withhold(fw::ControlEvents::MouseDrag | fw::ControlEvents::DoublePressed | fw::ControlEvents::Keys |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::ContextualMenu | fw::ControlEvents::Activation |
           fw::ControlEvents::Focus | fw::ControlEvents::ScaleFactorChanged);
}

KestovaCard::~KestovaCard() = default;

// ---------------------------------------------------------------------------
// 1. Colour shifts, fonts and sizes
// ---------------------------------------------------------------------------

fw::Color KestovaCard::ShiftColor(fw::Color c, int64_t amount) {
  // The fourth argument is fixed at 0, so the alpha of c is not carried over. A negative amount
  // darkens, as the pressed and disabled button fills do.
  return fw::Color::RGB(clampChannel(c.Red() + amount), clampChannel(c.Green() + amount),
                        clampChannel(c.Blue() + amount), 0);
}

fw::Color KestovaCard::ShiftAlpha(fw::Color c, int64_t amount) {
  return fw::Color::RGB(c.Red(), c.Green(), c.Blue(), clampChannel(c.Alpha() + amount));
}

KestovaCard::Font KestovaCard::titleFont(double sf) const {
  return {titleFontFace_, sectionSize(titleFontSize_, kTitleFallbackSize, sf), titleBold_, titleItalic_,
          titleUnderline_};
}
KestovaCard::Font KestovaCard::headerFont(double sf) const {
  return {headerFontFace_, sectionSize(headerFontSize_, 16, sf), headerBold_, headerItalic_, headerUnderline_};
}
KestovaCard::Font KestovaCard::subheaderFont(double sf) const {
  return {subheaderFontFace_, sectionSize(subheaderFontSize_, 14, sf), subheaderBold_, subheaderItalic_,
          subheaderUnderline_};
}
KestovaCard::Font KestovaCard::contentFont(double sf) const {
  return {contentFontFace_, sectionSize(contentFontSize_, 12, sf), contentBold_, contentItalic_,
          contentUnderline_};
}
KestovaCard::Font KestovaCard::buttonFont(double sf) const {
  return {buttonFontFace_, sectionSize(buttonFontSize_, 16, sf), buttonBold_, buttonItalic_, buttonUnderline_};
}

// Sets every field of the font, because computeLayout measures all sections on one Graphics: a
// style left out here would carry over from the section measured before.
void KestovaCard::applyFont(fw::Graphics& g, const Font& font) {
  g.FontName(font.face);
  g.FontSize(font.size);
  g.Bold(font.bold);
  g.Italic(font.italic);
  g.Underline(font.underline);
}

// ---------------------------------------------------------------------------
// 2. Layout
// ---------------------------------------------------------------------------

const KestovaCard::Layout& KestovaCard::layout() const {
  // Painting, the automatic height and the pointer handlers all read this one result, so the
  // button that is hit-tested sits where the button is drawn.
  return layout_.Get(*this, [&] { return computeLayout(); });
}

double KestovaCard::LayoutHeight() const {
  const Layout& l = layout();
  // The layout counts device pixels and the control's height counts points: 300 at scale 2 gives
  // 150. The scale cannot be 0 here, since computeLayout replaces such a value with 1.
  return l.height / l.scale;
}

std::optional<KestovaCard::Band> KestovaCard::measureBand(fw::Graphics& m, const QString& text, const Font& font,
                                                          const Layout& l) const {
  // One line, centred, a text inset above and below, as wide as the card.
  if (text.isEmpty()) return std::nullopt;
  const double inset = std::trunc(4 * l.scale);
  applyFont(m, font);
  Band band;
  band.text = text;
  band.font = font;
  // A text wider than the card is held to the card's width, and drawBand later centres and draws
  // it with this same width.
  band.textWidth = std::min(m.TextWidth(text), double(l.width));
  band.height = m.TextHeight(text, kNoWrapWidth) + 2 * inset;
  if (!drawable(l.width, band.height)) return std::nullopt;
  return band;
}

QStringList KestovaCard::wrapContent(fw::Graphics& m, int64_t maxWidth) const {
  // Words are never broken; a field begins with the space before it, and
  // that space counts in the width test.
  QString text = content_;
  // The pair is matched before the lone carriage return; the other way round, one Windows line
  // break would turn into two and add an empty row.
  text.replace(QRegularExpression(QStringLiteral("\\r\\n|\\r")), QStringLiteral("\n"));
  QStringList rows;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    const QStringList fields = paragraph.split(QLatin1Char(' '));
    for (int j = 0; j < fields.size(); ++j) {
      const QString word = j > 0 ? QStringLiteral(" ") + fields[j] : fields[j];
      // The measure is rounded up past the next whole pixel, so a line must stay below maxWidth:
      // with 100, a width of 99.2 counts as 100 and fits, while exactly 100 counts as 101 and
      // wraps.
      if (double(maxWidth) < std::trunc(m.TextWidth(line + word) + 1)) {
        rows.append(line.trimmed());
        line = word;
      } else {
        line += word;
      }
    }
    // Runs once per paragraph, even for an empty one, so "a", a blank line and "b" give three
    // rows, the middle one empty.
    rows.append(line.trimmed());
  }
  return rows;
}

// Stacks the sections from the top with a running y in device pixels. A section that is empty or
// cannot be drawn leaves y alone, so the next one moves up into its place.
KestovaCard::Layout KestovaCard::computeLayout() const {
  Layout l;
  l.scale = ScaleFactor() > 0 ? ScaleFactor() : 1;
  const double sf = l.scale;
  l.width = int(Width() * sf);
  // Nothing can be measured without a width. onPaint and fitHeight test the width for this case,
  // so that a card with no width is not resized to an empty layout's height.
  if (l.width < 1) return l;
  const double gap = 8 * sf;
  const double inset = std::trunc(4 * sf);
  // Measured on a pixel picture with the fonts in device pixels, as drawn.
  const fw::Ref<fw::Picture> ruler = fw::New<fw::Picture>(20, 20);
  fw::Graphics& m = ruler->Graphics();

  double y = 0;
  if ((l.title = measureBand(m, title_, titleFont(sf), l))) {
    l.title->top = 0;
    y = int(l.title->height);
  }
  if (image_ && image_->Width() >= 1) {
    // The factor compares the card's width in points with the image's: a card of 600 pixels at
    // scale 2 and an image 300 wide give 600 / 2 / 300 = 1. An image exactly as wide as the card's
    // pixels also keeps 1.
    const double r = image_->Width() == l.width ? 1.0 : l.width / sf / image_->Width();
    const fw::Ref<fw::Picture> rep =
        image_->BestRepresentation(std::trunc(image_->Width() * r), std::trunc(image_->Height() * r), sf);
    if (rep && drawable(rep->Width() * r, rep->Height() * r)) {
      l.image = rep;
      l.imageWidth = int(rep->Width() * r);
      l.imageHeight = int(rep->Height() * r);
      l.imageTop = y;
      y += l.imageHeight + gap;
    }
  }
  if ((l.header = measureBand(m, header_, headerFont(sf), l))) {
    l.header->top = y;
    y += int(l.header->height);  // no gap: the next section starts right under it
  }
  if ((l.subheader = measureBand(m, subheader_, subheaderFont(sf), l))) {
    l.subheader->top = y;
    y += int(l.subheader->height) + gap;
  }
  if (!content_.isEmpty()) {
    const Font font = contentFont(sf);
    applyFont(m, font);
    int total = 0;
    // Rows wrap four insets short of the card, while the content picture is only two insets
    // narrower: at scale 2 a card of 600 wraps below 568 in a picture of 584, which leaves room
    // for the left inset in drawContent.
    for (const QString& text : wrapContent(m, int64_t(l.width - 4 * inset))) {
      double w = m.TextWidth(text);
      double h = m.TextHeight(text, w);
      if (w == 0 || h == 0) {
        // An empty row keeps the height of a line and prints blank.
        w = m.TextWidth(QStringLiteral("@"));
        // Only the size is borrowed from the "@"; the row keeps its empty text.
        h = m.TextHeight(QStringLiteral("@"), w);
      }
      if (!(w > 0 && h > 0) || !drawable(w, h)) continue;
      // The exact width is kept for drawing the text, the whole-pixel sides for the row's picture.
      // The total adds the same truncated height that drawContent steps by, so the rows end
      // exactly at the content's bottom edge.
      l.rows.push_back({text, w, int(w), int(h)});
      total += int(h);
    }
    const double contentWidth = Width() * sf - 2 * inset;
    if (drawable(contentWidth, total)) {
      l.hasContent = true;
      l.contentWidth = int(contentWidth);
      l.contentHeight = total;
      l.contentTop = y;
      y += total + gap;
    }
  }
  if (!buttonCaption_.isEmpty()) {
    const double side = std::trunc(10 * sf);
    applyFont(m, buttonFont(sf));
    l.buttonTextWidth = std::min(m.TextWidth(buttonCaption_), Width() * sf - 2 * side);
    l.buttonTextHeight = m.TextHeight(buttonCaption_, kNoWrapWidth) + 2 * inset;
    // At scale 1 a caption of 60 by 20 has side margins of 10 and insets of 4: the text height
    // becomes 28 and the button 80 by 36. The vertical inset is counted twice, once in the text
    // height and once here.
    const double bw = 2 * side + l.buttonTextWidth, bh = l.buttonTextHeight + 2 * inset;
    if (drawable(bw, bh)) {
      l.buttonWidth = int(bw);
      l.buttonHeight = int(bh);
      l.buttonLeft = l.width / 2.0 - l.buttonWidth / 2.0;
      l.buttonTop = y;
      // The one rectangle kept in points, because the pointer handlers compare it with mouse
      // positions: a left edge of 220 at scale 2 is stored as 110. It is set only for a button
      // that can be drawn, so its presence also tells whether there is a button.
      l.button = fw::Rect(l.buttonLeft / sf, y / sf, l.buttonWidth / sf, l.buttonHeight / sf);
      y += l.buttonHeight + gap;
    }
  }
  // Includes the gap after an image, subheader, content or button; a card ending in its title or
  // header has none below it.
  l.height = y;
  return l;
}

// ---------------------------------------------------------------------------
// 3. Composition
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaCard::drawBand(const Band& band, fw::Color colour, bool titleBar, const Layout& l) const {
  fw::Ref<fw::Picture> picture = newPicture(l.width, band.height);
  if (!picture) return nullptr;
  const double inset = std::trunc(4 * l.scale);
  fw::Graphics& g = picture->Graphics();
  if (titleBar) {
    // One arc past the bottom edge: rounded top corners, square bottom ones.
    const double arc = cornerRadius_ * l.scale;
    g.DrawingColor(customColors_ ? titleBackgroundColor_ : ShiftColor(fw::Color::FillColor(), 50));
    g.FillRoundRectangle(0, 0, picture->Width(), picture->Height() + arc, arc, arc);
  }
  applyFont(g, band.font);
  g.DrawingColor(colour);
  const double w = band.textWidth, h = band.height;
  // The band's height already holds both insets, so the two halves cancel but for a fraction of a
  // pixel, and the baseline lands one ascent below the top inset.
  g.DrawText(band.text, picture->Width() / 2.0 - w / 2, picture->Height() / 2.0 - h / 2 + g.FontAscent() + inset,
             w, true);
  return picture;
}

fw::Ref<fw::Picture> KestovaCard::drawImage(const Layout& l) const {
  fw::Ref<fw::Picture> picture = newPicture(l.imageWidth, l.imageHeight);
  if (!picture) return nullptr;
  // The whole representation is scaled into the size the layout reserved, whatever its own pixel
  // size.
  picture->Graphics().DrawPicture(l.image, 0, 0, picture->Width(), picture->Height(), 0, 0, l.image->Width(),
                                  l.image->Height());
  return picture;
}

fw::Ref<fw::Picture> KestovaCard::drawContent(const Layout& l) const {
  fw::Ref<fw::Picture> picture = newPicture(l.contentWidth, l.contentHeight);
  if (!picture) return nullptr;
  const double inset = std::trunc(4 * l.scale);
  const Font font = contentFont(l.scale);
  fw::Graphics& g = picture->Graphics();
  double y = 0;
  for (const Row& row : l.rows) {
    // No null check is needed: computeLayout keeps a row only if a picture of these same truncated
    // sides can be made.
    fw::Ref<fw::Picture> rowPicture = newPicture(row.width, row.height);
    fw::Graphics& rg = rowPicture->Graphics();
    applyFont(rg, font);
    rg.DrawingColor(customColors_ ? contentTextColor_ : fw::Color::TextColor());
    rg.DrawText(row.text, 0, rg.FontAscent(), row.textWidth, false);
    // The inset stands for every alignment but Center and Right. Centred, a row of 200 in a
    // picture of 584 starts at 292 - 100 = 192.
    double x = inset;
    if (contentAlignment_ == Alignments::Center) x = std::trunc(picture->Width() / 2.0 - row.width / 2.0);
    else if (contentAlignment_ == Alignments::Right) x = picture->Width() - row.width;
    g.DrawPicture(rowPicture, x, y);
    y += row.height;
  }
  return picture;
}

fw::Ref<fw::Picture> KestovaCard::drawButton(const Layout& l) const {
  fw::Ref<fw::Picture> picture = newPicture(l.buttonWidth, l.buttonHeight);
  if (!picture) return nullptr;
  const double sf = l.scale;
  const double inset = std::trunc(4 * sf), side = std::trunc(10 * sf);
  fw::Graphics& g = picture->Graphics();
  fw::Color fill = customColors_ ? buttonColor_ : fw::Color::HighlightColor();
  // The shifts add up in this order, each clamped before the next: a channel of 100 goes to 120
  // under the pointer and to 80 when also pressed, while 250 goes to 255 and then 215.
  if (buttonOver_) fill = ShiftColor(fill, 20);
  if (buttonDown_) fill = ShiftColor(fill, -40);
  if (!Enabled()) fill = ShiftColor(fill, -60);
  const double arc = double(buttonBorderRadius_) * sf;
  g.DrawingColor(fill);
  g.FillRoundRectangle(0, 0, picture->Width(), picture->Height(), arc, arc);
  applyFont(g, buttonFont(sf));
  g.DrawingColor(customColors_ ? buttonTextColor_ : kWhite);
  const double h = l.buttonTextHeight;
  // The text height holds one pair of insets and the button another, so at scale 1, with 36 and
  // 28, the baseline is 18 - 14 + 4 = 8 below the top plus the ascent.
  g.DrawText(buttonCaption_, side, picture->Height() / 2.0 - h / 2 + g.FontAscent() + inset, l.buttonTextWidth,
             true);
  return picture;
}

fw::Ref<fw::Picture> KestovaCard::compose(const Layout& l) const {
  // Device pixels, the card's height as it is now.
  fw::Ref<fw::Picture> card = newPicture(l.width, Height() * l.scale);
  if (!card) return nullptr;
  fw::Graphics& g = card->Graphics();
  const double W = g.Width(), H = g.Height();
  const double arc = cornerRadius_ * l.scale;

  // The light appearance's red is the card's own default, kept as designed.
  fw::Color background = KestovaColors::SystemAware::IsDarkMode(false) ? fw::Color::RGB(0x34, 0x3A, 0x40)
                                                                        : fw::Color::RGB(0xFF, 0x00, 0x00);
  if (customColors_) background = backgroundColor_;
  g.DrawingColor(background);
  g.FillRoundRectangle(0, 0, W, H, arc, arc);

  const fw::Color text = fw::Color::TextColor();
  if (l.title) {
    if (const auto p = drawBand(*l.title, customColors_ ? titleTextColor_ : text, true, l)) g.DrawPicture(p, 0, 0);
  }
  if (l.image) {
    if (const auto p = drawImage(l)) g.DrawPicture(p, (W - p->Width()) / 2, l.imageTop);
  }
  if (l.header) {
    if (const auto p = drawBand(*l.header, customColors_ ? headerTextColor_ : text, false, l))
      g.DrawPicture(p, 0, l.header->top);
  }
  if (l.subheader) {
    if (const auto p = drawBand(*l.subheader, customColors_ ? subheaderTextColor_ : text, false, l))
      g.DrawPicture(p, 0, l.subheader->top);
  }
  if (l.hasContent) {
    if (const auto p = drawContent(l)) g.DrawPicture(p, 0, l.contentTop);
  }
  if (l.button) {
    if (const auto p = drawButton(l)) g.DrawPicture(p, l.buttonLeft, l.buttonTop);
  }

  // Drawn after the sections, as the title bar and a wide image reach the card's edges and would
  // cover the frame.
  g.DrawingColor(customColors_ ? borderColor_ : fw::Color::RGB(0, 0, 0, 200));
  g.DrawRoundRectangle(0, 0, W, H, arc, arc);

  // Everything outside the rounded frame becomes transparent.
  if (fw::Ref<fw::Picture> mask = newPicture(W, H)) {
    // White marks what is cut away and black what stays. The mask has to come last: the sections
    // are drawn as plain rectangles over the rounded background, and this trims their corners.
    fw::Graphics& mg = mask->Graphics();
    mg.DrawingColor(kWhite);
    mg.FillRectangle(0, 0, mg.Width(), mg.Height());
    mg.DrawingColor(kBlack);
    mg.FillRoundRectangle(0, 0, W, H, arc, arc);
    card->ApplyMask(mask);
  }
  return card;
}

// ---------------------------------------------------------------------------
// 4. Paint, AutoHeight and pointer
// ---------------------------------------------------------------------------

void KestovaCard::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const Layout& l = layout();
  const fw::Ref<fw::Picture>& picture = picture_.Make(*this, [&] { return compose(l); });
  if (picture) g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
  // The height is changed after the paint, not during it. The test truncates just as fitHeight
  // does, so once the height is settled a repaint asks for no further change.
  if (autoHeight_ && l.width >= 1 && Height() != int(l.height / l.scale)) AfterPaint([this] { fitHeight(); });
}

void KestovaCard::fitHeight() {
  // Checked again because this runs later than the paint that asked for it, and AutoHeight or the
  // width may have changed in between.
  if (!autoHeight_ || layout().width < 1) return;
  // The sections depend on the width only, so one step settles it.
  const int target = int(LayoutHeight());
  // Stops here when nothing changes, so onHeightChanged is called only after a real change of
  // height.
  if (Height() == target) return;
  Height(target);
  onHeightChanged();
}

void KestovaCard::buttonState(bool over, bool down) {
  // The button is part of the picture: redraw only when its look changes.
  if (over == buttonOver_ && down == buttonDown_) return;
  buttonOver_ = over;
  buttonDown_ = down;
  // Only the picture is dropped: neither flag affects any measure, so the layout stays valid.
  invalidate(KestovaSuite::Dirty::Picture);
}

bool KestovaCard::onMouseDown(double x, double y) {
  const Layout& l = layout();
  if (!Enabled() || !l.button) return false;
  // A press elsewhere on the card is taken too, but leaves the button drawn up.
  buttonState(buttonOver_, l.button->Contains({x, y}));
  return true;  // taken anywhere on the card, so the release comes back
}

void KestovaCard::onMouseMove(double x, double y) {
  const Layout& l = layout();
  if (!Enabled() || !l.button) return;
  // The pressed flag is passed on unchanged, so moving the pointer alters only the hover look.
  buttonState(l.button->Contains({x, y}), buttonDown_);
}

// The button is drawn up again, and its action does not run.
void KestovaCard::onPressLost() { buttonState(buttonOver_, false); }

void KestovaCard::onMouseUp(double x, double y) {
  // Only the release point counts: a press begun off the button still acts.
  const Layout& l = layout();
  // The handler may ask its user, and the window may close meanwhile.
  if (l.button && l.button->Contains({x, y})) {
    // The action runs before the button is drawn up again, so the button's state stays pressed
    // while the handler is busy.
    onAction();
    // Once the window has closed, the card's state is left alone and no redraw is asked for.
    if (fw::Closed(this)) return;
  }
  buttonState(buttonOver_, false);
}
