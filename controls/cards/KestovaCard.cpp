// Content card.
//
// Sections:
//   1. Properties and colour shifts
//   2. Fonts and sizes
//   3. Section painters (text bands, picture, content, button)
//   4. Composition (Repaint) and AutoHeight
//   5. Paint and pointer

#include "controls/cards/KestovaCard.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNoWrapWidth = 9999;
// The title's size when TitleFontSize is 0.
constexpr double kTitleFallbackSize = 14;

const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

int clampChannel(int64_t v) { return int(std::clamp<int64_t>(v, 0, 255)); }

// A new transparent picture; none for a side below one pixel, so such a
// section is left out.
fw::Ref<fw::Picture> newPicture(double width, double height) {
  const int w = int(width), h = int(height);
  if (w < 1 || h < 1 || w > fw::Picture::kMaxSide || h > fw::Picture::kMaxSide) return nullptr;
  return fw::New<fw::Picture>(w, h);
}

// The graphics of a fresh 20 x 20 picture, for measuring.
fw::Ref<fw::Picture> measuring() { return fw::New<fw::Picture>(20, 20); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Properties and colour shifts
// ---------------------------------------------------------------------------

KestovaCard::KestovaCard() = default;
KestovaCard::~KestovaCard() = default;

void KestovaCard::AutoHeight(bool value) {
  mAutoHeight = value;
  Refresh(false);
}

void KestovaCard::BackgroundColor(fw::Color value) {
  mBackgroundColor = value;
  Refresh(false);
}

void KestovaCard::BorderColor(fw::Color value) {
  mBorderColor = value;
  Refresh(false);
}

void KestovaCard::Button(const QString& value) {
  mButtonCaption = value;
  Refresh(false);
}

void KestovaCard::ButtonBold(bool value) {
  mButtonBold = value;
  Refresh(false);
}

void KestovaCard::ButtonBorderRadius(int64_t value) {
  mButtonBorderRadius = value;
  Refresh(false);
}

void KestovaCard::ButtonColor(fw::Color value) {
  mButtonColor = value;
  Refresh(false);
}

void KestovaCard::ButtonFontFace(const QString& value) {
  mButtonFontFace = value;
  Refresh(false);
}

void KestovaCard::ButtonFontSize(int64_t value) {
  mButtonFontSize = value;
  Refresh(false);
}

void KestovaCard::ButtonItalic(bool value) {
  mButtonItalic = value;
  Refresh(false);
}

void KestovaCard::ButtonTextColor(fw::Color value) {
  mButtonTextColor = value;
  Refresh(false);
}

void KestovaCard::ButtonUnderline(bool value) {
  mButtonUnderline = value;
  Refresh(false);
}

void KestovaCard::Content(const QString& value) {
  mContent = value;
  Refresh(false);
}

void KestovaCard::ContentAlignment(Alignments value) {
  mContentAlignment = value;
  Refresh(false);
}

void KestovaCard::ContentBold(bool value) {
  mContentBold = value;
  Refresh(false);
}

void KestovaCard::ContentFontFace(const QString& value) {
  mContentFontFace = value;
  Refresh(false);
}

void KestovaCard::ContentFontSize(int64_t value) {
  mContentFontSize = value;
  Refresh(false);
}

void KestovaCard::ContentItalic(bool value) {
  mContentItalic = value;
  Refresh(false);
}

void KestovaCard::ContentTextColor(fw::Color value) {
  mContentTextColor = value;
  Refresh(false);
}

void KestovaCard::ContentUnderline(bool value) {
  mContentUnderline = value;
  Refresh(false);
}

void KestovaCard::CornerRadius(double value) {
  mCornerRadius = value;
  Refresh(false);
}

void KestovaCard::CustomColors(bool value) {
  mCustomColors = value;
  Refresh(false);
}

void KestovaCard::Header(const QString& value) {
  mHeader = value;
  Refresh(false);
}

void KestovaCard::HeaderBold(bool value) {
  mHeaderBold = value;
  Refresh(false);
}

void KestovaCard::HeaderFontFace(const QString& value) {
  mHeaderFontFace = value;
  Refresh(false);
}

void KestovaCard::HeaderFontSize(int64_t value) {
  mHeaderFontSize = value;
  Refresh(false);
}

void KestovaCard::HeaderItalic(bool value) {
  mHeaderItalic = value;
  Refresh(false);
}

void KestovaCard::HeaderTextColor(fw::Color value) {
  mHeaderTextColor = value;
  Refresh(false);
}

void KestovaCard::HeaderUnderline(bool value) {
  mHeaderUnderline = value;
  Refresh(false);
}

void KestovaCard::Image(const fw::Ref<fw::Picture>& value) {
  mImage = value;
  Refresh(false);
}

void KestovaCard::Subheader(const QString& value) {
  mSubheader = value;
  Refresh(false);
}

void KestovaCard::SubheaderBold(bool value) {
  mSubheaderBold = value;
  Refresh(false);
}

void KestovaCard::SubheaderFontFace(const QString& value) {
  mSubheaderFontFace = value;
  Refresh(false);
}

void KestovaCard::SubheaderFontSize(int64_t value) {
  mSubheaderFontSize = value;
  Refresh(false);
}

void KestovaCard::SubheaderItalic(bool value) {
  mSubheaderItalic = value;
  Refresh(false);
}

void KestovaCard::SubheaderTextColor(fw::Color value) {
  mSubheaderTextColor = value;
  Refresh(false);
}

void KestovaCard::SubheaderUnderline(bool value) {
  mSubheaderUnderline = value;
  Refresh(false);
}

void KestovaCard::Title(const QString& value) {
  mTitle = value;
  Refresh(false);
}

void KestovaCard::TitleBackgroundColor(fw::Color value) {
  mTitleBackgroundColor = value;
  Refresh(false);
}

void KestovaCard::TitleBold(bool value) {
  mTitleBold = value;
  Refresh(false);
}

void KestovaCard::TitleFontFace(const QString& value) {
  mTitleFontFace = value;
  Refresh(false);
}

void KestovaCard::TitleFontSize(int64_t value) {
  mTitleFontSize = value;
  Refresh(false);
}

void KestovaCard::TitleItalic(bool value) {
  mTitleItalic = value;
  Refresh(false);
}

void KestovaCard::TitleTextColor(fw::Color value) {
  mTitleTextColor = value;
  Refresh(false);
}

void KestovaCard::TitleUnderline(bool value) {
  mTitleUnderline = value;
  Refresh(false);
}

fw::Color KestovaCard::ShiftColor(fw::Color c, int64_t amount) {
  return fw::Color::RGB(clampChannel(c.Red() + amount), clampChannel(c.Green() + amount),
                        clampChannel(c.Blue() + amount), 0);
}

fw::Color KestovaCard::ShiftAlpha(fw::Color c, int64_t amount) {
  return fw::Color::RGB(c.Red(), c.Green(), c.Blue(), clampChannel(c.Alpha() + amount));
}

// ---------------------------------------------------------------------------
// 2. Fonts and sizes
// ---------------------------------------------------------------------------

struct KestovaCard::Font {
  QString face;
  double size = 0;  // device pixels
  bool bold = false, italic = false, underline = false;
};

double KestovaCard::scale() const { return ScaleFactor() > 0 ? ScaleFactor() : 1; }

namespace {
double sectionSize(int64_t size, double fallback, double sf) {
  const double s = double(size) * sf;
  return s == 0 ? fallback * sf : s;
}
}  // namespace

KestovaCard::Font KestovaCard::titleFont() const {
  return {mTitleFontFace, sectionSize(mTitleFontSize, kTitleFallbackSize, scale()), mTitleBold, mTitleItalic,
          mTitleUnderline};
}
KestovaCard::Font KestovaCard::headerFont() const {
  return {mHeaderFontFace, sectionSize(mHeaderFontSize, 16, scale()), mHeaderBold, mHeaderItalic, mHeaderUnderline};
}
KestovaCard::Font KestovaCard::subheaderFont() const {
  return {mSubheaderFontFace, sectionSize(mSubheaderFontSize, 14, scale()), mSubheaderBold, mSubheaderItalic,
          mSubheaderUnderline};
}
KestovaCard::Font KestovaCard::contentFont() const {
  return {mContentFontFace, sectionSize(mContentFontSize, 12, scale()), mContentBold, mContentItalic,
          mContentUnderline};
}
KestovaCard::Font KestovaCard::buttonFont() const {
  return {mButtonFontFace, sectionSize(mButtonFontSize, 16, scale()), mButtonBold, mButtonItalic, mButtonUnderline};
}

void KestovaCard::applyFont(fw::Graphics& g, const Font& font) const {
  g.FontName(font.face);
  g.FontSize(font.size);
  g.Bold(font.bold);
  g.Italic(font.italic);
  g.Underline(font.underline);
}

// ---------------------------------------------------------------------------
// 3. Section painters
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaCard::drawTextBand(const QString& text, const Font& font, fw::Color colour,
                                               double width, bool titleBar) const {
  // One line, centred, a text inset above and below, as wide as the card.
  if (text.isEmpty() || !picBuffer) return nullptr;
  const double inset = std::trunc(4 * scale());
  const fw::Ref<fw::Picture> ruler = measuring();
  fw::Graphics& m = ruler->Graphics();
  applyFont(m, font);
  const double w = std::min(m.TextWidth(text), width);
  const double h = m.TextHeight(text, kNoWrapWidth) + 2 * inset;
  fw::Ref<fw::Picture> picture = newPicture(picBuffer->Width(), h);
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  if (titleBar) {
    // One arc past the bottom edge: rounded top corners, square bottom ones.
    const double arc = mCornerRadius * scale();
    g.DrawingColor(mCustomColors ? mTitleBackgroundColor : ShiftColor(fw::Color::FillColor(), 50));
    g.FillRoundRectangle(0, 0, picture->Width(), picture->Height() + arc, arc, arc);
  }
  applyFont(g, font);
  g.DrawingColor(colour);
  g.DrawText(text, picture->Width() / 2.0 - w / 2, picture->Height() / 2.0 - h / 2 + g.FontAscent() + inset, w,
             true);
  return picture;
}

fw::Ref<fw::Picture> KestovaCard::drawTitlebar(double width) const {
  return drawTextBand(mTitle, titleFont(), mCustomColors ? mTitleTextColor : fw::Color::TextColor(), width, true);
}

fw::Ref<fw::Picture> KestovaCard::drawHeader(double width) const {
  return drawTextBand(mHeader, headerFont(), mCustomColors ? mHeaderTextColor : fw::Color::TextColor(), width,
                      false);
}

fw::Ref<fw::Picture> KestovaCard::drawSubHeader(double width) const {
  return drawTextBand(mSubheader, subheaderFont(), mCustomColors ? mSubheaderTextColor : fw::Color::TextColor(),
                      width, false);
}

fw::Ref<fw::Picture> KestovaCard::drawImage() const {
  if (!mImage || !picBuffer || mImage->Width() < 1) return nullptr;
  const double sf = scale();
  const double r = mImage->Width() == picBuffer->Width() ? 1.0 : picBuffer->Width() / sf / mImage->Width();
  const fw::Ref<fw::Picture> rep =
      mImage->BestRepresentation(std::trunc(mImage->Width() * r), std::trunc(mImage->Height() * r), sf);
  if (!rep) return nullptr;
  fw::Ref<fw::Picture> picture = newPicture(rep->Width() * r, rep->Height() * r);
  if (!picture) return nullptr;
  picture->Graphics().DrawPicture(rep, 0, 0, picture->Width(), picture->Height(), 0, 0, rep->Width(),
                                  rep->Height());
  return picture;
}

QStringList KestovaCard::getContent_Array(int64_t maxWidth) const {
  // Words are never broken; a field begins with the space before it, and
  // that space counts in the width test.
  QString text = mContent;
  text.replace(QRegularExpression(QStringLiteral("\\r\\n|\\r")), QStringLiteral("\n"));
  const fw::Ref<fw::Picture> ruler = measuring();
  fw::Graphics& m = ruler->Graphics();
  applyFont(m, contentFont());
  QStringList rows;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    const QStringList fields = paragraph.split(QLatin1Char(' '));
    for (int j = 0; j < fields.size(); ++j) {
      const QString word = j > 0 ? QStringLiteral(" ") + fields[j] : fields[j];
      if (double(maxWidth) < std::trunc(m.TextWidth(line + word) + 1)) {
        rows.append(line.trimmed());
        line = word;
      } else {
        line += word;
      }
    }
    rows.append(line.trimmed());
  }
  return rows;
}

fw::Ref<fw::Picture> KestovaCard::drawContent_Row(const QString& row) const {
  const fw::Ref<fw::Picture> ruler = measuring();
  fw::Graphics& m = ruler->Graphics();
  applyFont(m, contentFont());
  double w = m.TextWidth(row);
  double h = m.TextHeight(row, w);
  if (w == 0 || h == 0) {
    // An empty row keeps the height of a line and prints blank.
    w = m.TextWidth(QStringLiteral("@"));
    h = m.TextHeight(QStringLiteral("@"), w);
  }
  if (!(w > 0 && h > 0)) return nullptr;
  fw::Ref<fw::Picture> picture = newPicture(w, h);
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  applyFont(g, contentFont());
  g.DrawingColor(mCustomColors ? mContentTextColor : fw::Color::TextColor());
  g.DrawText(row, 0, g.FontAscent(), w, false);
  return picture;
}

std::vector<fw::Ref<fw::Picture>> KestovaCard::drawContent_Rows(const QStringList& rows) const {
  std::vector<fw::Ref<fw::Picture>> pictures;
  for (const QString& row : rows)
    if (fw::Ref<fw::Picture> p = drawContent_Row(row)) pictures.push_back(p);
  return pictures;
}

fw::Ref<fw::Picture> KestovaCard::drawContent(double width) const {
  if (mContent.isEmpty()) return nullptr;
  const double inset = std::trunc(4 * scale());
  const std::vector<fw::Ref<fw::Picture>> rows =
      drawContent_Rows(getContent_Array(int64_t(width - 4 * inset)));
  double total = 0;
  for (const auto& row : rows) total += row->Height();
  fw::Ref<fw::Picture> picture = newPicture(Width() * scale() - 2 * inset, total);
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  double y = 0;
  for (const auto& row : rows) {
    double x = inset;
    if (mContentAlignment == Alignments::Center) x = std::trunc(picture->Width() / 2.0 - row->Width() / 2.0);
    else if (mContentAlignment == Alignments::Right) x = picture->Width() - row->Width();
    g.DrawPicture(row, x, y);
    y += row->Height();
  }
  return picture;
}

fw::Ref<fw::Picture> KestovaCard::drawButton() const {
  if (mButtonCaption.isEmpty()) return nullptr;
  const double sf = scale();
  const double inset = std::trunc(4 * sf), side = std::trunc(10 * sf);
  const Font font = buttonFont();
  const fw::Ref<fw::Picture> ruler = measuring();
  fw::Graphics& m = ruler->Graphics();
  applyFont(m, font);
  const double w = std::min(m.TextWidth(mButtonCaption), Width() * sf - 2 * side);
  const double h = m.TextHeight(mButtonCaption, kNoWrapWidth) + 2 * inset;
  fw::Ref<fw::Picture> picture = newPicture(2 * side + w, h + 2 * inset);
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  fw::Color fill = mCustomColors ? mButtonColor : fw::Color::HighlightColor();
  if (buttonOver) fill = ShiftColor(fill, 20);
  if (buttonDown) fill = ShiftColor(fill, -40);
  if (!Enabled()) fill = ShiftColor(fill, -60);
  const double arc = double(mButtonBorderRadius) * sf;
  g.DrawingColor(fill);
  g.FillRoundRectangle(0, 0, picture->Width(), picture->Height(), arc, arc);
  applyFont(g, font);
  g.DrawingColor(mCustomColors ? mButtonTextColor : kWhite);
  g.DrawText(mButtonCaption, side, picture->Height() / 2.0 - h / 2 + g.FontAscent() + inset, w, true);
  return picture;
}

// ---------------------------------------------------------------------------
// 4. Composition and AutoHeight
// ---------------------------------------------------------------------------

void KestovaCard::Repaint() {
  if (!picBuffer) return;
  fw::Graphics& g = picBuffer->Graphics();
  const double W = g.Width(), H = g.Height();
  const double sf = scale();
  const double gap = 8 * sf;
  const double arc = mCornerRadius * sf;
  const double width = std::trunc(W);

  // The light appearance's red is the card's own default, kept as designed.
  fw::Color background = KestovaColors::SystemAware::IsDarkMode(false) ? fw::Color::RGB(0x34, 0x3A, 0x40)
                                                                        : fw::Color::RGB(0xFF, 0x00, 0x00);
  if (mCustomColors) background = mBackgroundColor;
  g.DrawingColor(background);
  g.FillRoundRectangle(0, 0, W, H, arc, arc);

  double y = 0;
  if (const auto title = drawTitlebar(width)) {
    g.DrawPicture(title, 0, 0);
    y = title->Height();
  }
  if (const auto picture = drawImage()) {
    g.DrawPicture(picture, (W - picture->Width()) / 2, y);
    y += picture->Height() + gap;
  }
  if (const auto header = drawHeader(width)) {
    g.DrawPicture(header, 0, y);
    y += header->Height();  // no gap: the next section starts right under it
  }
  if (const auto subheader = drawSubHeader(width)) {
    g.DrawPicture(subheader, 0, y);
    y += subheader->Height() + gap;
  }
  if (const auto content = drawContent(width)) {
    g.DrawPicture(content, 0, y);
    y += content->Height() + gap;
  }
  if (const auto button = drawButton()) {
    const double x = W / 2 - button->Width() / 2.0;
    buttonBounds = fw::Rect(x / sf, y / sf, button->Width() / sf, button->Height() / sf);
    g.DrawPicture(button, x, y);
    y += button->Height() + gap;
  } else {
    buttonBounds.reset();
  }

  g.DrawingColor(mCustomColors ? mBorderColor : fw::Color::RGB(0, 0, 0, 200));
  g.DrawRoundRectangle(0, 0, W, H, arc, arc);

  // Everything outside the rounded frame becomes transparent.
  if (fw::Ref<fw::Picture> mask = newPicture(W, H)) {
    fw::Graphics& mg = mask->Graphics();
    mg.DrawingColor(kWhite);
    mg.FillRectangle(0, 0, mg.Width(), mg.Height());
    mg.DrawingColor(kBlack);
    mg.FillRoundRectangle(0, 0, W, H, arc, arc);
    picBuffer->ApplyMask(mask);
  }

  if (mAutoHeight) {
    // The sections' sizes depend on the width only, so one step settles it.
    const int target = int(y / sf);
    if (Height() != target) {
      Height(target);
      onHeightChanged();
    }
  }
}

// ---------------------------------------------------------------------------
// 5. Paint and pointer
// ---------------------------------------------------------------------------

void KestovaCard::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double sf = scale();
  const double W = g.Width() * sf, H = g.Height() * sf;
  if (!picBuffer || picBuffer->Width() != int(W) || picBuffer->Height() != int(H)) {
    // A size below one pixel keeps no buffer; composition then waits.
    picBuffer = newPicture(W, H);
  }
  Repaint();
  if (picBuffer)
    g.DrawPicture(picBuffer, 0, 0, g.Width(), g.Height(), 0, 0, picBuffer->Width(), picBuffer->Height());
}

namespace {
bool contains(const fw::Rect& r, double x, double y) {
  return x >= r.Left && x < r.Left + r.Width && y >= r.Top && y < r.Top + r.Height;
}
}  // namespace

bool KestovaCard::onMouseDown(double x, double y) {
  if (!Enabled() || !buttonBounds) return false;
  buttonDown = contains(*buttonBounds, x, y);
  Refresh(true);
  return true;  // taken anywhere on the card, so the release comes back
}

void KestovaCard::onMouseMove(double x, double y) {
  if (!Enabled() || !buttonBounds) return;
  buttonOver = contains(*buttonBounds, x, y);
  Refresh(true);
}

void KestovaCard::onMouseUp(double x, double y) {
  // Only the release point counts: a press begun off the button still acts.
  if (buttonBounds && contains(*buttonBounds, x, y)) onAction();
  buttonDown = false;
  Refresh(true);
}
