#include "controls/tabbar/KestovaTabBarRenderer.h"

#include "controls/tabbar/KestovaTabBar.h"
#include "foundation/base/KestovaUIControl.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/Shapes.h"
#include "framework/ui/DesktopWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const fw::Color kBlue = fw::Color::RGB(13, 110, 253);         // 0D6EFD
const fw::Color kDarkFace = fw::Color::RGB(33, 37, 41);       // 212529
const fw::Color kLightFace = fw::Color::RGB(248, 249, 250);   // F8F9FA
const fw::Color kGreyBackground = fw::Color::RGB(73, 80, 87);  // 495057

bool dark() { return fw::Color::IsDarkMode(); }

// The group's colour when it is set, else the fallback.
fw::Color pick(const KestovaTabBarStyle::Group& group, fw::Color fallback) {
  return group ? group->Value() : fallback;
}

}  // namespace

KestovaTabBarRenderer::KestovaTabBarRenderer() : Style(fw::New<KestovaTabBarStyle>()) {}

KestovaTabBarRenderer::~KestovaTabBarRenderer() = default;

const KestovaTabBarStyle& KestovaTabBarRenderer::style() const {
  static const KestovaTabBarStyle defaults;
  return Style ? *Style : defaults;
}

double KestovaTabBarRenderer::pictureScale(const KestovaTabBar& bar) {
  // The pictures are the window's, at its scale factor.
  const double scale = bar.Window() ? bar.Window()->ScaleFactor() : bar.ScaleFactor();
  return scale > 0 ? scale : 1.0;
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::newPicture(const KestovaTabBar& bar, double width,
                                                       double height) {
  const double scale = pictureScale(bar);
  // Whole points (the window's pictures are made so), at least one.
  const double most = fw::Picture::kMaxSide / scale;
  const double least = 1.0;
  auto side = [&](double v) { return std::isnan(v) ? least : std::clamp(std::trunc(v), least, most); };
  return KestovaUIControl::BitmapForCaching(side(width), side(height), fw::Point(scale, scale), &bar);
}

double KestovaTabBarRenderer::iconSide() const {
  // A square picture of a picture's largest side would take gigabytes.
  return std::clamp(double(IconSize), 0.0, kMaxIconSize);
}

double KestovaTabBarRenderer::tabWidth(const KestovaTabBar& bar, const KestovaTabBarItem& item,
                                       double content) {
  switch (item.WidthType()) {
    case KestovaTabBarItem::WidthTypes::Fixed:
      return std::max(50.0, double(item.Width()));
    case KestovaTabBarItem::WidthTypes::Percent:
      return std::max(50.0, double(item.Width()) * (bar.Width() / 100.0));
    default:
      return content;
  }
}

// ============================================================================
// The frame
// ============================================================================

std::optional<fw::Point> KestovaTabBarRenderer::CalculateDropIndicatorOffsets(const fw::Point& point,
                                                                              const KestovaTabBar&) const {
  return fw::Point(point.X + 5, point.Y);
}

fw::Point KestovaTabBarRenderer::CalculateTabOffsets(const fw::Point& point, const KestovaTabBar&,
                                                     const ItemRef&, int64_t index) const {
  // Neighbours overlap by the inset of the outline's flanks.
  if (index == 0) return point;
  return fw::Point(point.X - 10, point.Y);
}

fw::Ref<fw::ShadowBrush> KestovaTabBarRenderer::ItemShadowBrush() const {
  return fw::New<fw::ShadowBrush>(0, 0, fw::Color::RGB(0, 0, 0, 150), 3.0);
}

void KestovaTabBarRenderer::PaintBackground(const KestovaTabBar&, fw::Graphics& g) const {
  const KestovaTabBarStyle& s = style();
  const fw::Color base = dark() ? kDarkFace : kGreyBackground;
  g.DrawingColor(pick(s.BackgroundColor, KestovaColors::Darken(base, 5)));
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), double(s.BorderRadius), double(s.BorderRadius));
}

void KestovaTabBarRenderer::PaintBorder(const KestovaTabBar&, fw::Graphics& g) const {
  const KestovaTabBarStyle& s = style();
  // Without a BorderColor the border is fully transparent.
  g.DrawingColor(pick(s.BorderColor, fw::Color::RGB(0, 0, 0, 255)));
  g.PenSize(s.BorderWidth);
  g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), double(s.BorderRadius), double(s.BorderRadius));
}

void KestovaTabBarRenderer::PaintDisabledLayer(const KestovaTabBar&, fw::Graphics& g) const {
  const KestovaTabBarStyle& s = style();
  g.DrawingColor(fw::Color::RGB(0, 0, 0, 180));
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), double(s.BorderRadius), double(s.BorderRadius));
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::PaintDropIndicator(const KestovaTabBar& bar) const {
  auto picture = newPicture(bar, 6, bar.Height());
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(pick(style().DropIndicatorColor, fw::Color::RGB(13, 202, 240)));
  const double w = g.Width();
  g.FillOval(0, 0, w, w);
  g.PenSize(2);
  g.DrawLine(2, 2, 2, bar.Height());
  return picture;
}

fw::Ref<fw::FigureShape> KestovaTabBarRenderer::getTabShape(double w, double h) const {
  auto shape = fw::New<fw::FigureShape>();
  // Lines pass through single precision, as the outline always did.
  auto line = [&](double x1, double y1, double x2, double y2) {
    shape->AddLine(float(x1), float(y1), float(x2), float(y2));
  };
  auto curve = [&](double x1, double y1, double x2, double y2, double cx, double cy) {
    auto c = fw::New<fw::CurveShape>();
    c->X(x1);
    c->Y(y1);
    c->X2(x2);
    c->Y2(y2);
    c->Order(1);
    c->ControlX(0, cx);
    c->ControlY(0, cy);
    shape->AddCurve(c);
  };
  // Carried 5 points below the picture, so no outline shows at the bottom.
  line(0, h, 0, h + 5);
  line(0, h + 5, w, h + 5);
  line(w, h + 5, w, h);
  curve(w, h, w - 10, 8, w - 10, h - h / 5);
  curve(w - 10, 8, w - 18, 0, w - 10, 0);
  line(w - 18, 0, 18, 0);
  curve(18, 0, 10, 8, 10, 0);
  curve(10, 8, 0, h, 10, h - h / 5);
  return shape;
}

// ============================================================================
// The tab painter
// ============================================================================

fw::Ref<fw::Picture> KestovaTabBarRenderer::PaintItem(const KestovaTabBar* bar, const ItemRef& itemRef) const {
  if (!bar || !itemRef) return nullptr;
  KestovaTabBarItem& item = *itemRef;
  const KestovaTabBarStyle& s = item.Style() ? *item.Style() : style();
  auto setFont = [&](fw::Graphics& g) {
    g.FontName(s.TextFont);
    g.FontSize(double(s.TextSize));
    g.Bold(s.TextBold);
    g.Underline(s.TextUnderline);
    g.Italic(s.TextItalic);
  };

  // Measure.
  auto measuring = fw::New<fw::Picture>(10, 10);
  setFont(measuring->Graphics());
  const double textWidth = measuring->Graphics().TextWidth(item.Text());
  const double textHeight = measuring->Graphics().TextHeight();
  const double iconSize = iconSide();
  double width = 36 + textWidth;
  int n = item.Text().isEmpty() ? 0 : 1;
  fw::Ref<fw::Picture> icon;
  if (item.Icon()) {
    icon = item.Icon()->BestRepresentation(iconSize, iconSize, bar->ScaleFactor());
    width += iconSize;
    ++n;
  }
  const bool isHover = bar->HoverItem() == itemRef;
  const bool isSelected = bar->SelectedItem() == itemRef;
  fw::Ref<fw::Picture> close;
  if (item.HasCloseButton()) {
    close = DrawCloseButton(*bar, isHover, isSelected);
    width += iconSize;
    ++n;
  }
  width += 8 * std::max(0, n - 1);
  // No wider than a picture can be, so that what fits is decided on the
  // width drawn.
  width = std::min(tabWidth(*bar, item, width), fw::Picture::kMaxSide / pictureScale(*bar));

  auto picture = newPicture(*bar, width, bar->Height());
  fw::Graphics& g = picture->Graphics();
  setFont(g);

  // Outline, in the state's colours: hover over selected over normal. The
  // built-in border comes from the built-in fill, before the style's fill.
  auto shape = getTabShape(g.Width(), g.Height());
  fw::Color fill = isHover ? KestovaColors::Lighten(kBlue, 50) : isSelected ? kBlue : dark() ? kDarkFace : kLightFace;
  fw::Color border = dark() ? KestovaColors::Lighten(fill, 10) : KestovaColors::Darken(fill, 10);
  const KestovaTabBarStyle::Group& fillGroup =
      isHover ? s.ItemBackgroundColorHover : isSelected ? s.ItemBackgroundColorSelected : s.ItemBackgroundColor;
  const KestovaTabBarStyle::Group& borderGroup =
      isHover ? s.ItemBorderColorHover : isSelected ? s.ItemBorderColorSelected : s.ItemBorderColor;
  const KestovaTabBarStyle::Group& textGroup =
      isHover ? s.ItemForegroundColorHover : isSelected ? s.ItemForegroundColorSelected : s.ItemForegroundColor;
  fill = pick(fillGroup, fill);
  border = pick(borderGroup, border);
  shape->FillColor(fill);
  shape->BorderColor(border);
  shape->BorderOpacity(100);
  shape->BorderWidth(1);
  g.DrawObject(shape, 0, shape->BorderWidth());

  g.DrawingColor(pick(textGroup, KestovaColors::ComplementReadable(fill)));

  double x = 18;
  if (icon) {
    g.DrawPicture(icon, x, (g.Height() - iconSize) / 2, iconSize, iconSize, 0, 0, icon->Width(), icon->Height());
    x += iconSize + 8;
  }
  if (width - 20 > x && !item.Text().isEmpty()) {
    const double y = g.FontAscent() + (g.Height() - textHeight) / 2;
    g.DrawText(item.Text(), x, y, std::min(textWidth, width - x - 10), true);
    x += textWidth + 8;
  }
  // Without a close picture the last closeBounds stays as it was.
  if (item.HasCloseButton() && close) {
    const fw::Rect at(std::max(x, g.Width() - iconSize - 10 - 8), (g.Height() - iconSize) / 2, iconSize, iconSize);
    if (width - 10 >= at.Right()) {
      item.closeBounds = at;
      g.DrawPicture(close, at.Left, at.Top, at.Width, at.Height, 0, 0, close->Width(), close->Height());
    } else {
      item.closeBounds.reset();
    }
  }
  return picture;
}

// ============================================================================
// The close button
// ============================================================================

fw::Ref<fw::Picture> KestovaTabBarRenderer::DrawCloseButton(const KestovaTabBar& bar, bool isHover,
                                                            bool isSelected) const {
  const KestovaTabBarStyle& s = style();
  const double size = iconSide();
  auto picture = newPicture(bar, size, size);
  fw::Graphics& g = picture->Graphics();
  fw::Color face = fw::Color::RGB(255, 255, 255, 255);
  fw::Color cross = dark() ? fw::Color::RGB(222, 226, 230) : fw::Color::RGB(73, 80, 87);
  if (isHover) {
    face = pick(s.ItemCloseButtonBackgroundColorHover, fw::Color::RGB(255, 255, 255));
    cross = pick(s.ItemCloseButtonForegroundColorHover, kBlue);
  } else if (isSelected) {
    face = pick(s.ItemCloseButtonBackgroundColorSelected, face);
    cross = pick(s.ItemCloseButtonForegroundColorSelected, cross);
  } else {
    face = pick(s.ItemCloseButtonBackgroundColor, face);
    cross = pick(s.ItemCloseButtonForegroundColor, cross);
  }
  g.DrawingColor(face);
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), size / 4, size / 4);
  g.DrawingColor(cross);
  g.LineCap(fw::Graphics::LineCapTypes::Round);
  g.PenSize(bar.ScaleFactor());
  const double p = g.PenSize();
  const double n = std::trunc(size / 4);
  const double W = g.Width(), H = g.Height();
  g.DrawLine(p / 2 + n, p / 2 + n, W - p - n, H - p - n);
  g.DrawLine(p / 2 + n, H - p - n, W - p - n, p / 2 + n);
  return picture;
}

// ============================================================================
// Chevrons and overflow pictures
// ============================================================================

void KestovaTabBarRenderer::drawArrowLeft(const KestovaTabBar& bar, fw::Graphics& g) const {
  drawArrow(bar, g, true);
}

void KestovaTabBarRenderer::drawArrowRight(const KestovaTabBar& bar, fw::Graphics& g) const {
  drawArrow(bar, g, false);
}

void KestovaTabBarRenderer::drawArrow(const KestovaTabBar& bar, fw::Graphics& g, bool left) const {
  auto picture = newPicture(bar, 6, 12);
  fw::Graphics& a = picture->Graphics();
  a.PenSize(bar.ScaleFactor());
  const double m = a.PenSize() / 2;
  a.DrawingColor(g.DrawingColor());
  const double W = a.Width(), H = a.Height();
  if (left) {
    a.DrawLine(W - m - 1, m, m, H / 2 - m);
    a.DrawLine(W - m - 1, H - m - 1, m, H / 2);
  } else {
    a.DrawLine(m, m, W - m - 1, H / 2 - m);
    a.DrawLine(m, H - m - 1, W - m - 1, H / 2);
  }
  g.DrawPicture(picture, (g.Width() - W) / 2, (g.Height() - H) / 2);
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::PaintOverflowLeft(const KestovaTabBar& bar, bool isHover,
                                                              bool isPressed) const {
  return paintOverflow(bar, isHover, isPressed, true);
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::PaintOverflowRight(const KestovaTabBar& bar, bool isHover,
                                                               bool isPressed) const {
  return paintOverflow(bar, isHover, isPressed, false);
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::paintOverflow(const KestovaTabBar& bar, bool isHover, bool isPressed,
                                                          bool left) const {
  const int64_t type = int64_t(bar.OverflowType());
  if (type < 0 || type > 3) return nullptr;
  auto picture = newPicture(bar, 20, bar.Height());
  fw::Graphics& g = picture->Graphics();

  if (type == 0) {
    // A shadow fading in from the bar's edge; the pointer state plays no part.
    const fw::Color shadow = fw::Color::RGB(0, 0, 0, dark() ? 100 : 200);
    const fw::Color clear = fw::Color::RGB(0, 0, 0, 255);
    auto brush = fw::New<fw::LinearGradientBrush>(fw::Point(20, 0), fw::Point(0, 0));
    if (left)
      brush->GradientStops({{1, shadow}, {0, clear}});
    else
      brush->GradientStops({{0, shadow}, {1, clear}});
    g.Brush(brush);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return picture;
  }

  const KestovaTabBarStyle& s = style();
  // The neutral state reads the bar's style, the others the renderer's own.
  const KestovaTabBarStyle& neutral = bar.Style() ? *bar.Style() : s;
  fw::Color face;
  KestovaTabBarStyle::Group faceGroup, borderGroup, foreGroup;
  if (isPressed) {
    face = kBlue;
    faceGroup = s.OverflowBackgroundColorPressed;
    borderGroup = s.OverflowBorderColorPressed;
    foreGroup = s.OverflowForegroundColorPressed;
  } else if (isHover) {
    face = KestovaColors::Lighten(kBlue, 50);
    faceGroup = s.OverflowBackgroundColorHover;
    borderGroup = s.OverflowBorderColorHover;
    foreGroup = s.OverflowForegroundColorHover;
  } else {
    face = dark() ? kDarkFace : kLightFace;
    faceGroup = neutral.OverflowBackgroundColor;
    borderGroup = neutral.OverflowBorderColor;
    foreGroup = s.OverflowForegroundColor;
  }
  // The default border comes from the built-in face, even under a style's face.
  fw::Color border = dark() ? KestovaColors::Lighten(face, 10) : KestovaColors::Darken(face, 10);
  face = pick(faceGroup, face);
  border = pick(borderGroup, border);
  g.DrawingColor(face);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  g.DrawingColor(pick(foreGroup, KestovaColors::ComplementReadable(face)));
  if (left)
    drawArrowLeft(bar, g);
  else
    drawArrowRight(bar, g);
  g.DrawingColor(border);
  g.PenSize(bar.ScaleFactor());
  if (s.OverflowBorderWidth > -1) g.PenSize(double(s.OverflowBorderWidth));
  double r = 4;
  if (s.OverflowBorderRadius > -1) r = double(s.OverflowBorderRadius);
  g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), r, r);
  return picture;
}
