#include "controls/slideshow/KestovaSlideshowItem.h"

#include "controls/slideshow/KestovaSlideshow.h"
#include "foundation/base/KestovaFontStyle.h"
#include "framework/core/Color.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

// The indicator strip's room at the bottom of the band.
constexpr double kIndicatorRoom = 14;
// The texts' margin at each side.
constexpr double kMargin = 8;
// The most pixels a slide's picture holds (128 MB).
constexpr double kMaxPixels = 1 << 25;

}  // namespace

KestovaSlideshowItem::KestovaSlideshowItem(fw::Ref<fw::Picture> image) { Image(std::move(image)); }

KestovaSlideshowItem::KestovaSlideshowItem(fw::Ref<fw::Picture> image, const QString& title, const QString& content) {
  Image(std::move(image));
  Title(title);
  Content(content);
}

KestovaSlideshowItem::~KestovaSlideshowItem() = default;

void KestovaSlideshowItem::Content(const QString& value) {
  if (content_ == value) return;
  content_ = value;
  Invalidate();
}

void KestovaSlideshowItem::Image(fw::Ref<fw::Picture> value) {
  // The picture given again once drawn into is a new value: the slide is
  // drawn again from it.
  if (image_ == value && heldImage_.IsCurrent(image_)) return;
  image_ = std::move(value);
  heldImage_.Note(image_);
  Invalidate();
}

void KestovaSlideshowItem::Title(const QString& value) {
  if (title_ == value) return;
  title_ = value;
  Invalidate();
}

void KestovaSlideshowItem::Invalidate() { buffer_ = nullptr; }

void KestovaSlideshowItem::paint(int64_t width, int64_t height) {
  if (buffer_ || width < 1 || height < 1 || !parentRef_) return;
  const KestovaSlideshow& owner = *parentRef_;
  const double W = double(width), H = double(height);
  // At the show's scale factor, held so that no side passes a picture's
  // limit and the picture stays within kMaxPixels (a slide that large is
  // drawn softer).
  const double screen = owner.ScaleFactor();
  const double scale = std::min(screen > 0 ? screen : 1.0, std::sqrt(kMaxPixels / W / H));
  const double sx = std::min(scale, fw::Picture::kMaxSide / W);
  const double sy = std::min(scale, fw::Picture::kMaxSide / H);
  fw::Ref<fw::Picture> picture = fw::Picture::BitmapForCaching(W, H, std::max(sx, 1 / W), std::max(sy, 1 / H));
  fw::Graphics& g = picture->Graphics();

  // The picture covers the slide, cropped equally where it overflows.
  if (image_) {
    const double iw = image_->Width(), ih = image_->Height();
    double rx = W / iw, ry = H / ih;
    if (!(rx > 0)) rx = 1.0;
    if (!(ry > 0)) ry = 1.0;
    const double s = std::max(rx, ry);
    const double dw = iw * s, dh = ih * s;
    g.DrawPicture(image_, (W - dw) / 2, (H - dh) / 2, dw, dh, 0, 0, iw, ih);
  }

  // Measuring.
  const double indicator = owner.ShowSelectionIndicator() ? kIndicatorRoom : 0;
  const double bottom = H - indicator;
  const double wrap = W - 2 * kMargin;
  const auto contentFont = [&] {
    KestovaSuite::ApplyFont(g, owner.ContentFontName(), owner.ContentFontSize(), owner.ContentFontBold(),
                            owner.ContentFontItalic(), owner.ContentFontUnderline());
  };
  const auto titleFont = [&] {
    KestovaSuite::ApplyFont(g, owner.TitleFontName(), owner.TitleFontSize(), owner.TitleFontBold(),
                            owner.TitleFontItalic(), owner.TitleFontUnderline());
  };
  double contentHeight = 0, titleHeight = 0;
  if (!content_.isEmpty()) {
    g.SaveState();
    contentFont();
    contentHeight = g.TextHeight(content_, wrap);
    g.RestoreState();
  }
  if (!title_.isEmpty()) {
    g.SaveState();
    titleFont();
    titleHeight = g.TextHeight();
    g.RestoreState();
  }
  const double gap = contentHeight > 0 && titleHeight > 0 ? 24 : 4;
  const double band = indicator + contentHeight + titleHeight + gap;

  if (title_.isEmpty() && content_.isEmpty() && !owner.ShowSelectionIndicator()) {
    buffer_ = picture;
    return;
  }

  // The band, also behind the indicator strip.
  const bool dark = fw::Color::IsDarkMode();
  const fw::Color bandColor = owner.ContentBackgroundColor()
                                  ? owner.ContentBackgroundColor()->Value()
                                  : (dark ? fw::Color::FromWord(0x69000000) : fw::Color::FromWord(0xA5FFFFFF));
  g.DrawingColor(bandColor);
  g.FillRectangle(0, H - band, W, band);

  // Texts: white on the dark appearance, black on the light one, with a
  // shadow of the other, unless the show gives their colours.
  const fw::Color text = dark ? fw::Color::FromWord(0x00FFFFFF) : fw::Color::FromWord(0x00000000);
  const fw::Color shadow = dark ? fw::Color::FromWord(0x00000000) : fw::Color::FromWord(0x00FFFFFF);
  g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 1, shadow, 1));

  double y = bottom;
  if (!content_.isEmpty()) {
    g.SaveState();
    contentFont();
    g.DrawingColor(owner.ContentColor() ? owner.ContentColor()->Value() : text);
    const double a = g.FontAscent();
    y = bottom - (a + contentHeight);
    g.DrawText(content_, kMargin, y + a, wrap, false);
    g.RestoreState();
    y -= kMargin;
  }
  if (!title_.isEmpty()) {
    g.SaveState();
    titleFont();
    g.DrawingColor(owner.TitleColor() ? owner.TitleColor()->Value() : text);
    y -= titleHeight;
    const double tw = std::min(wrap, g.TextWidth(title_));
    g.DrawText(title_, (W - tw) / 2, y + g.FontAscent(), wrap, true);
    g.RestoreState();
  }
  g.ShadowBrush(nullptr);
  buffer_ = picture;
}
