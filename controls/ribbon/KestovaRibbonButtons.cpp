// The ribbon's item pictures: buttons of the three kinds and separators,
// each a new picture of buffer pixels that the group and column renderers
// measure and place, and the helpers every renderer shares.
//
//   Helpers      pictures, caption measures, the recoloured marks
//   Buttons      the entry by kind, large, small, tool
//   Separators   the fading line

#include "controls/ribbon/KestovaRibbon.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

// A few marks in a few colours per scale; a ribbon whose colours keep
// changing starts its recoloured marks afresh past this many.
constexpr size_t kMarkCacheLimit = 64;

}  // namespace

// ---- Helpers ------------------------------------------------------------------------

int64_t KestovaRibbon::px(double points, double sf) { return fw::TruncToInt64(points * sf); }

fw::Ref<fw::Picture> KestovaRibbon::newPicture(double width, double height) {
  const int64_t w = fw::TruncToInt64(width), h = fw::TruncToInt64(height);
  if (w < 1 || h < 1) return nullptr;
  return fw::New<fw::Picture>(fw::Picture::LimitSide(w), fw::Picture::LimitSide(h));
}

int64_t KestovaRibbon::captionWidth(const KestovaRibbonItem& item, const QString& caption) const {
  if (caption.isEmpty()) return 0;
  if (!measure_) measure_ = fw::New<fw::Picture>(20, 20);
  fw::Graphics& g = measure_->Graphics();
  applyTextProperties(&item, g);
  return fw::TruncToInt64(std::ceil(g.TextWidth(caption)));
}

double KestovaRibbon::captionHeight(const KestovaRibbonItem& item, const QString& caption, double wrap) const {
  if (!measure_) measure_ = fw::New<fw::Picture>(20, 20);
  fw::Graphics& g = measure_->Graphics();
  applyTextProperties(&item, g);
  return g.TextHeight(caption, wrap);
}

void KestovaRibbon::drawMark(fw::Graphics& g, const fw::Ref<fw::Picture>& mark, fw::Color c, int64_t size, double x,
                             double y) const {
  if (!mark || size < 1) return;
  const double sf = ScaleFactor();
  const int64_t points = fw::TruncToInt64(double(size) / sf);
  const MarkKey key{mark.get(), points, sf, c.ToWord()};
  auto it = markCache_.find(key);
  if (it == markCache_.end()) {
    if (markCache_.size() >= kMarkCacheLimit) markCache_.clear();
    const fw::Ref<fw::Picture> bitmap = mark->BestRepresentation(double(points), double(points), sf);
    it = markCache_.emplace(key, bitmap ? colorizeIcon(bitmap, c) : nullptr).first;
  }
  const fw::Ref<fw::Picture>& recoloured = it->second;
  if (recoloured)
    g.DrawPicture(recoloured, x, y, double(size), double(size), 0, 0, recoloured->Width(), recoloured->Height());
}

bool KestovaRibbon::isHighlighted(const KestovaRibbonButton& button) const {
  return (isHovered(button) || button.Active()) && button.Enabled() && Enabled();
}

// ---- Buttons ------------------------------------------------------------------------

void KestovaRibbon::fillButton(fw::Graphics& g, const KestovaRibbonButton& button) const {
  g.DrawingColor(getButtonBGColor(button));
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

void KestovaRibbon::frameButton(fw::Graphics& g, const KestovaRibbonButton& button) const {
  g.DrawingColor(getButtonBorderColor(button));
  g.DrawRectangle(0, 0, g.Width(), g.Height());
}

void KestovaRibbon::drawCornerTick(fw::Graphics& g, const KestovaRibbonButton& button) const {
  // 2 pixels (unscaled) in from the right and bottom edges.
  const int64_t t = px(4, ScaleFactor());
  drawMark(g, iconDropdownTick_, getTickColor(&button), t, g.Width() - double(t) - 2, g.Height() - double(t) - 2);
}

fw::Ref<fw::Picture> KestovaRibbon::drawItemButton(const KestovaRibbonButton* button, int64_t width) const {
  if (!button) return nullptr;
  fw::Ref<fw::Picture> picture;
  if (dynamic_cast<const KestovaRibbonButtonLarge*>(button))
    picture = drawButtonLarge(*button, width);
  else if (dynamic_cast<const KestovaRibbonButtonSmall*>(button))
    picture = width == 0 ? drawButtonTool(*button) : drawButtonSmall(*button, width);
  else if (dynamic_cast<const KestovaRibbonButtonTool*>(button))
    picture = drawButtonTool(*button);
  // Disabled: one flat grey, each pixel as opaque as drawn (a disabled
  // button is never highlighted, so that is its icon, caption and mark).
  if (picture && (!button->Enabled() || !Enabled())) picture = colorizeIcon(picture, fw::Color::RGB(0xB4, 0xB4, 0xB4));
  return picture;
}

fw::Ref<fw::Picture> KestovaRibbon::drawButtonLarge(const KestovaRibbonButton& button, int64_t) const {
  const double sf = ScaleFactor();
  const bool hasIcon = bool(button.Icon()), hasMenu = bool(button.Menu());
  const int64_t p = px(2, sf), i = hasIcon ? px(32, sf) : 0, c = px(7, sf);
  const int64_t tw = captionWidth(button, button.Caption());
  // The caret's room counts also without an icon: the tick then sits in
  // the corner.
  const double cw = double(hasMenu ? i + 3 * p + c : i + 2 * p);
  const fw::Ref<fw::Picture> picture = newPicture(std::max(cw + 4 * sf, double(tw + 2 * p)), double(px(64, sf)));
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  const double W = picture->Width();
  const bool lit = isHighlighted(button);
  if (lit) fillButton(g, button);
  const double iconTop = double(2 * p) + 4 * sf;
  if (hasIcon) {
    // With a menu the icon and its caret are centred together.
    const double left = hasMenu ? W / 2 - cw / 2 : W / 2 - double(i) / 2;
    if (const fw::Ref<fw::Picture> icon = getButtonIcon(&button, i))
      g.DrawPicture(icon, left, iconTop, double(i), double(i), 0, 0, icon->Width(), icon->Height());
    if (hasMenu)
      drawMark(g, iconDropdownCaret_, getTickColor(&button), c, W / 2 - cw / 2 + double(i + p), iconTop + double(i) / 2);
  }
  if (!button.Caption().isEmpty()) {
    applyTextProperties(&button, g);
    g.DrawingColor(getButtonTextColor(button));
    g.DrawText(button.Caption(), W / 2 - double(tw) / 2, double(i + 2 * p) + 10 * sf + g.FontAscent(), double(tw));
  }
  if (hasMenu && !hasIcon) drawCornerTick(g, button);
  if (lit) frameButton(g, button);
  return picture;
}

fw::Ref<fw::Picture> KestovaRibbon::drawButtonSmall(const KestovaRibbonButton& button, int64_t width) const {
  const double sf = ScaleFactor();
  const bool hasIcon = bool(button.Icon()), hasMenu = bool(button.Menu());
  const int64_t p = px(2, sf), i = hasIcon ? px(16, sf) : 0;
  const int64_t tw = captionWidth(button, button.Caption());
  double natural = double(hasIcon ? tw + i + 3 * p : tw + 2 * p);
  if (hasMenu) natural = double(fw::TruncToInt64(natural + 4 * sf));
  // Content keeps to the left; a wider picture has its extra room (and
  // the tick) on the right.
  const fw::Ref<fw::Picture> picture = newPicture(std::max(natural, double(width)), double(px(24, sf)));
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  const double H = picture->Height();
  const bool lit = isHighlighted(button);
  if (lit) fillButton(g, button);
  if (hasIcon)
    if (const fw::Ref<fw::Picture> icon = getButtonIcon(&button, i))
      g.DrawPicture(icon, double(p), H / 2 - double(i) / 2, double(i), double(i), 0, 0, icon->Width(), icon->Height());
  if (!button.Caption().isEmpty()) {
    const double th = double(fw::TruncToInt64(captionHeight(button, button.Caption(), double(tw))));
    applyTextProperties(&button, g);
    g.DrawingColor(getButtonTextColor(button));
    g.DrawText(button.Caption(), double(hasIcon ? i + 2 * p : p), H / 2 - th / 2 + g.FontAscent(), double(tw));
  }
  if (hasMenu) drawCornerTick(g, button);
  if (lit) frameButton(g, button);
  return picture;
}

fw::Ref<fw::Picture> KestovaRibbon::drawButtonTool(const KestovaRibbonButton& button) const {
  const double sf = ScaleFactor();
  const int64_t side = px(24, sf), i = px(16, sf);
  const fw::Ref<fw::Picture> picture = newPicture(double(side), double(side));
  if (!picture) return nullptr;
  fw::Graphics& g = picture->Graphics();
  const double W = picture->Width(), H = picture->Height();
  if (isHighlighted(button)) fillButton(g, button);
  if (button.Icon())
    if (const fw::Ref<fw::Picture> icon = getButtonIcon(&button, i))
      g.DrawPicture(icon, W / 2 - double(i) / 2, H / 2 - double(i) / 2, double(i), double(i), 0, 0, icon->Width(),
                    icon->Height());
  if (button.Menu()) drawCornerTick(g, button);
  // A tool button keeps its frame in every enabled state.
  if (button.Enabled() && Enabled()) frameButton(g, button);
  return picture;
}

// ---- Separators ---------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRibbon::drawItemSeparator(const KestovaRibbonSeparator* separator, int64_t width,
                                                       int64_t height) const {
  if (!separator) return nullptr;
  const fw::Ref<fw::Picture> picture = newPicture(double(width), double(height));
  if (!picture) return nullptr;
  const fw::Color line = getSeparatorColor(separator);
  const fw::Color end = fw::Color::RGB(line.Red(), line.Green(), line.Blue(), 255);
  drawItemSeparatorGradient(picture->Graphics(), line, end, height >= width);
  return picture;
}

void KestovaRibbon::drawItemSeparatorGradient(fw::Graphics& g, fw::Color line, fw::Color end, bool vertical) {
  const double W = g.Width(), V = g.Height();
  const double L = vertical ? V : W;
  const double half = L / 2;
  if (!(half > 0)) return;
  const auto mix = [](int a, int b, double wa, double wb) { return fw::TruncToInt(a * wa + b * wb); };
  // From the middle out, each step a pair of lines, one per half.
  for (int64_t n = fw::TruncToInt64(half); n >= 0; --n) {
    const double we = (half - double(n)) / half, wl = double(n) / half;
    g.DrawingColor(fw::Color::RGB(mix(end.Red(), line.Red(), we, wl), mix(end.Green(), line.Green(), we, wl),
                                  mix(end.Blue(), line.Blue(), we, wl), mix(end.Alpha(), line.Alpha(), we, wl)));
    const double a = double(n), b = L - double(n);
    // At the exact middle both lines are one: drawn once, so a part-
    // transparent line colour is not laid over itself.
    if (vertical) {
      g.DrawLine(0, a, W, a);
      if (b != a) g.DrawLine(0, b, W, b);
    } else {
      g.DrawLine(a, 0, a, V);
      if (b != a) g.DrawLine(b, 0, b, V);
    }
  }
}
