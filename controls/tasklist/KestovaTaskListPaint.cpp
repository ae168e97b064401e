// KestovaTaskList: the pictures. Every picture is in device pixels and drawn
// from the layout; painting changes no state.
//
//   1. Icons
//   2. Title bar
//   3. Cards
//   4. The paint

#include "controls/tasklist/KestovaTaskList.h"

#include "controls/tasklist/KestovaTaskListFonts.h"
#include "controls/tasklist/KestovaTaskListIcons.h"
#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QByteArray>

#include <algorithm>

namespace {
using fw::TruncToInt;
using Icon = KestovaTaskListIcons::Role;

// The icon recoloured and drawn into r, over a hover square when hovered.
void drawButton(fw::Graphics& g, Icon icon, bool high, fw::Color color, const fw::Rect& r, bool hovered,
                fw::Color hover, double s) {
  if (hovered) {
    g.DrawingColor(hover);
    g.FillRectangle(r.Left - 4 * s, r.Top - 4 * s, r.Width + 8 * s, r.Height + 8 * s);
  }
  auto picture = KestovaTaskList::Icon_Draw(KestovaTaskListIcons::Base64(icon, high), color);
  g.DrawPicture(picture, r.Left, r.Top, r.Width, r.Height, 0, 0, picture->Width(), picture->Height());
}
}  // namespace

// ---------------------------------------------------------------------------
// 1. Icons
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaTaskList::Icon_Draw(const QString& base64Png, fw::Color color) {
  // Opaque where the icon is dark.
  return KestovaPictureOps::Tint(fw::Picture::FromData(QByteArray::fromBase64(base64Png.toLatin1())), color);
}

// ---------------------------------------------------------------------------
// 2. Title bar
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaTaskList::DrawTitlebar() const { return drawTitlebar(0, measure().barWidth); }

fw::Ref<fw::Picture> KestovaTaskList::drawTitlebar(int x0, int x1) const {
  const Measure& m = measure();
  const Layout& l = layout();
  const double s = m.scale;
  if (x1 - x0 < 1 || m.barHeight < 1) return {};
  auto picture = fw::New<fw::Picture>(x1 - x0, m.barHeight);
  fw::Graphics& g = picture->Graphics();
  if (x0) g.Translate(-x0, 0);

  // No dark variant: the bar keeps its own colours.
  const fw::Color face = customColors_ ? titlebarColor_ : fw::Color::RGB(66, 134, 244);
  const fw::Color text = customColors_ ? titlebarTextColor_ : fw::Color::RGB(255, 255, 255);
  const fw::Color hover = customColors_ ? Darken(titlebarColor_, 20) : fw::Color::RGB(46, 114, 224);
  g.DrawingColor(face);
  g.FillRectangle(0, 0, m.barWidth, m.barHeight);
  KestovaTaskListFonts::Bar(g, titlebarTextFont_, titlebarTextSize_, s, titlebarTextBold_, titlebarTextItalic_,
                            titlebarTextUnderline_);

  const bool high = s >= 1.5;
  double x = TruncToInt(m.barWidth - 2 * s);  // left limit of the shown buttons
  if (l.titleClose) {
    drawButton(g, Icon::Close, high, text, *l.titleClose, hovered_.part == Part::TitleClose, hover, s);
    x = l.titleClose->Left;
  }
  if (l.titleEdit) {
    drawButton(g, Icon::Edit, high, text, *l.titleEdit, hovered_.part == Part::TitleEdit, hover, s);
    x = l.titleEdit->Left;
  }
  if (l.titleMenu) {
    drawButton(g, Icon::Menu, high, text, *l.titleMenu, hovered_.part == Part::TitleMenu, hover, s);
    x = l.titleMenu->Left;
  }

  // One line, centred vertically, placed by the alignment left of the buttons.
  const int th = TruncToInt(g.TextHeight(title_, 9999));
  const int r = TruncToInt(m.barWidth - x);
  const int baseline = TruncToInt(g.FontAscent() + m.barHeight / 2.0 - th / 2.0);
  int left = 0;
  switch (titlebarAlignment_) {
    case Alignments::Left: left = TruncToInt(4 * s); break;
    case Alignments::Center: left = TruncToInt((m.barWidth - r) / 2.0 - m.titleM / 2.0); break;
    case Alignments::Right: left = TruncToInt(m.barWidth - r - m.titleM - 2 * s); break;
  }
  g.DrawingColor(text);
  g.DrawText(title_, left, baseline, std::max(1.0, x - 4 * s), true);
  return picture;
}

// ---------------------------------------------------------------------------
// 3. Cards
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaTaskList::DrawItem(const ItemRef& item) const {
  for (const Layout::Card& card : layout().cards)
    if (card.item == item.get()) return drawCard(card);
  return {};
}

fw::Ref<fw::Picture> KestovaTaskList::drawCard(const Layout::Card& card, int left, int top, int right,
                                               int bottom) const {
  const KestovaTaskListItem& item = *card.item;
  const double s = ScaleFactor();
  if (right < 0) right = card.width;
  if (bottom < 0) bottom = card.height;
  if (right - left < 1 || bottom - top < 1) return {};
  auto picture = fw::New<fw::Picture>(right - left, bottom - top);
  fw::Graphics& g = picture->Graphics();
  if (left || top) g.Translate(-left, -top);
  const bool dark = KestovaColors::SystemAware::IsDarkMode(false);

  const fw::Color face = customColors_ ? item.BackgroundColor()
                         : dark        ? fw::Color::FrameColor()
                                       : fw::Color::RGB(245, 245, 245);
  g.DrawingColor(face);
  g.FillRectangle(0, 0, card.width, card.height);
  // An in-place editor covers this card: its face only.
  if (editItem.get() == card.item) return picture;

  const fw::Color closeColor = customColors_ ? item.IconColor()
                               : dark        ? fw::Color::FillColor()
                                             : fw::Color::TextColor();
  const fw::Color hover = customColors_ ? Darken(item.BackgroundColor(), 20)
                          : dark        ? fw::Color::LightBevelColor()
                                        : fw::Color::RGB(150, 150, 150);
  // The card's parts are in the control's pixels; the card's origin is
  // (4 points, its top).
  const auto local = [&](const fw::Rect& r) { return r.Offset(-4 * s, -card.top); };
  const bool high = s >= 1.5;
  const auto over = [&](Part part) { return hovered_.part == part; };
  if (card.close) drawButton(g, Icon::Close, high, closeColor, local(*card.close), over(Part::Close), hover, s);
  if (card.edit) drawButton(g, Icon::Edit, high, item.IconColor(), local(*card.edit), over(Part::Edit), hover, s);
  if (card.menu) drawButton(g, Icon::Menu, high, item.IconColor(), local(*card.menu), over(Part::Menu), hover, s);

  const int d = TruncToInt(10 * s);
  const int wt = TruncToInt(Width() * s - 10 * s - 2 * d);
  int x0 = 0;
  if (card.check) {
    // No hover square: the check box answers at once, hovered or not.
    drawButton(g, item.Value() ? Icon::CheckOn : Icon::CheckOff, s > 1.5, item.IconColor(), local(*card.check),
               false, hover, s);
    x0 = TruncToInt(card.check->Width + d + d - 4 * s);
  }
  const int width = std::max(1, wt - x0);

  int tH = 0;
  if (!item.Title().isEmpty()) {
    fw::Color c = customColors_ ? item.TitleColor() : fw::Color::TextColor();
    if (item.Value()) c = Lighten(c, 100);
    g.DrawingColor(c);
    KestovaTaskListFonts::Title(g, item, s);
    tH = TruncToInt(g.TextHeight(item.Title(), 999) + 4 * s);
    g.DrawText(item.Title(), x0, g.FontAscent() + 4 * s, width, true);
  }
  if (!item.Content().isEmpty()) {
    fw::Color c = customColors_ ? item.ContentColor() : fw::Color::TextColor();
    if (item.Value()) c = Lighten(c, 100);
    g.DrawingColor(c);
    KestovaTaskListFonts::Content(g, item, s);
    g.DrawText(item.Content(), x0, g.FontAscent() + tH, width);
  }

  g.DrawingColor(customColors_ ? item.BorderColor() : fw::Color::DarkBevelColor());
  g.DrawLine(0, card.height - 1, card.width, card.height - 1);
  return picture;
}

// ---------------------------------------------------------------------------
// 4. The paint
// ---------------------------------------------------------------------------

void KestovaTaskList::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const Layout& l = layout();
  const double s = ScaleFactor();

  fw::Color back = fw::Color::RGB(0xF5, 0xF5, 0xF5);
  if (KestovaColors::SystemAware::IsDarkMode(false)) back = fw::Color::FrameColor();
  if (customColors_) back = backgroundColor_;
  g.DrawingColor(back);
  g.FillRectangle(0, 0, g.Width(), g.Height());

  // Only what is in view of a card is drawn (a card or a bar can be larger
  // than a picture): cards wholly out of view are laid out but not drawn.
  const KestovaSuite::PictureArea view = KestovaSuite::PictureAreaOf(*this);
  const int left = TruncToInt(4 * s);
  for (const Layout::Card& card : l.cards) {
    // In 64 bits and within the card: a card scrolled to the integer ends
    // lies far outside the view, and a negative end would mean "to the edge".
    const auto within = [](int64_t v, int size) { return int(std::clamp<int64_t>(v, 0, size)); };
    const int x0 = within(int64_t(view.x) - left, card.width);
    const int x1 = within(int64_t(view.x) + view.width - left, card.width);
    const int y0 = within(int64_t(view.y) - card.top, card.height);
    const int y1 = within(int64_t(view.y) + view.height - card.top, card.height);
    if (x0 == 0 && y0 == 0 && x1 == card.width && y1 == card.height) {
      auto picture = drawCard(card);
      g.DrawPicture(picture, 4, card.top / s, card.width / s, card.height / s, 0, 0, card.width, card.height);
    } else if (auto part = drawCard(card, x0, y0, x1, y1)) {
      g.DrawPicture(part, (left + x0) / s, (card.top + y0) / s, part->Width() / s, part->Height() / s, 0, 0,
                    part->Width(), part->Height());
    }
  }

  // After the cards, which pass under it when scrolled up.
  const Measure& m = measure();
  const int bx0 = std::max(0, view.x - TruncToInt(l.title.Left * s));
  const int bx1 = std::min(m.barWidth, bx0 + view.width);
  if (bx0 == 0 && bx1 == m.barWidth) {
    auto bar = DrawTitlebar();
    g.DrawPicture(bar, l.title.Left, l.title.Top, l.title.Width, l.title.Height, 0, 0, bar->Width(), bar->Height());
  } else if (auto bar = drawTitlebar(bx0, bx1)) {
    g.DrawPicture(bar, l.title.Left + bx0 / s, l.title.Top, bar->Width() / s, l.title.Height, 0, 0, bar->Width(),
                  bar->Height());
  }

  g.DrawingColor(customColors_ ? borderColor_ : fw::Color::RGB(0x42, 0x86, 0xF4));
  g.DrawRectangle(0, 0, g.Width(), g.Height());

  const double pen = g.PenSize();
  if (!Enabled()) {
    g.DrawingColor(fw::Color::RGB(0, 0, 0, 200));
    g.FillRectangle(0, l.title.Height, g.Width() - pen, g.Height() - pen - l.title.Height);
  }
  g.DrawingColor(fw::Color::RGB(0, 0, 0, 200));
  g.DrawLine(1, g.Height() - pen, g.Width() - pen, g.Height() - pen);
  g.DrawLine(g.Width() - pen, 1, g.Width() - pen, g.Height());

  // A positive scroll position painted as 0; it reads 0 from now on.
  if (scrollPosition_ > 0) AfterPaint([this] { scrollPosition_ = 0; });
}
