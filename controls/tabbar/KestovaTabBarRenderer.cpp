/*
 * Draws a tab strip as a set of separate pictures and fills whose colours come from style groups,
 * with built-in colours standing in for unset ones. A tab goes through paintRowTab: measureTab
 * fixes its state, style, text size and part pictures, fittedWidth settles the width, a face
 * callback paints the shape and hands back the caption colour, and then icon, caption and close
 * button are placed left to right. Other looks can reuse that row by passing their own metrics,
 * face and close makers. The drawing methods are const, yet painting a tab can write its
 * closeBounds, so the item carries state out of the paint. Pictures come from newPicture, which
 * truncates sides to whole points, so a picture can be slightly smaller than the size asked for.
 */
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

const fw::Color kGreyBackground = fw::Color::RGB(73, 80, 87);  // 495057

}  // namespace

const fw::Color KestovaTabBarRenderer::kAccent = fw::Color::RGB(13, 110, 253);
const fw::Color KestovaTabBarRenderer::kDarkFace = fw::Color::RGB(33, 37, 41);
const fw::Color KestovaTabBarRenderer::kLightFace = fw::Color::RGB(248, 249, 250);
// The fourth number is transparency, not opacity: 255 is invisible, 0 is solid. The shadow at 150
// and the disabled layer at 180 are read the same way.
const fw::Color KestovaTabBarRenderer::kClear = fw::Color::RGB(0, 0, 0, 255);

fw::Color KestovaTabBarRenderer::hoverAccent() { return KestovaColors::Lighten(kAccent, 50); }

// Asked afresh on every call and not stored, so a change of appearance shows at the next paint.
bool KestovaTabBarRenderer::isDark() { return fw::Color::IsDarkMode(); }

fw::Color KestovaTabBarRenderer::plainFace() { return isDark() ? kDarkFace : kLightFace; }

fw::Color KestovaTabBarRenderer::plainText() { return isDark() ? kLightFace : kDarkFace; }

// The fallback is an ordinary argument, so it is worked out even when the group is set and its
// value goes unused.
fw::Color KestovaTabBarRenderer::pick(const KestovaTabBarStyle::Group& group, fw::Color fallback) {
  return group ? group->Value() : fallback;
}

KestovaTabBarRenderer::KestovaTabBarRenderer() : Style(fw::New<KestovaTabBarStyle>()) {}

KestovaTabBarRenderer::~KestovaTabBarRenderer() = default;

const KestovaTabBarStyle& KestovaTabBarRenderer::style() const {
  // Built at the first call and kept for the life of the program, so a reference to it stays
  // valid. A reference to *Style holds only while that record is alive, so Style must not be
  // replaced during a paint.
  static const KestovaTabBarStyle defaults;
  return Style ? *Style : defaults;
}

double KestovaTabBarRenderer::pictureScale(const KestovaTabBar& bar) {
  // The pictures are the window's, at its scale factor.
  const double scale = bar.Window() ? bar.Window()->ScaleFactor() : bar.ScaleFactor();
  // A zero, negative or NaN factor fails this test and becomes 1, which keeps the divisions by the
  // scale in newPicture and fittedWidth meaningful.
  return scale > 0 ? scale : 1.0;
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::newPicture(const KestovaTabBar& bar, double width,
                                                       double height) {
  const double scale = pictureScale(bar);
  // Whole points (the window's pictures are made so), at least one.
  const double most = fw::Picture::kMaxSide / scale;
  const double least = 1.0;
  // NaN is caught first because std::clamp would let it through: its comparisons with NaN are all
  // false. Otherwise 100.7 becomes 100, and 0 or a negative side becomes 1.
  auto side = [&](double v) { return std::isnan(v) ? least : std::clamp(std::trunc(v), least, most); };
  return KestovaUIControl::BitmapForCaching(side(width), side(height), fw::Point(scale, scale), &bar);
}

double KestovaTabBarRenderer::iconSide() const {
  // A square picture of a picture's largest side would take gigabytes.
  return std::clamp(double(IconSize), 0.0, kMaxIconSize);
}

// The content width counts only for types other than Fixed and Percent. Those two replace it, with
// a floor of 50 points that holds even if the caption needs more.
double KestovaTabBarRenderer::fittedWidth(const KestovaTabBar& bar, const KestovaTabBarItem& item,
                                          double content) {
  double width = content;
  switch (item.WidthType()) {
    case KestovaTabBarItem::WidthTypes::Fixed:
      width = std::max(50.0, double(item.Width()));
      break;
    case KestovaTabBarItem::WidthTypes::Percent:
      // On a bar 400 points wide, 25 percent gives 100, while 10 percent gives 40 and is raised to
      // 50.
      width = std::max(50.0, double(item.Width()) * (bar.Width() / 100.0));
      break;
    default:
      break;
  }
  // The cap comes last so that it also binds fixed and percent widths. Without it newPicture would
  // shrink the picture on its own, and the row would be laid out for a width that was never drawn.
  return std::min(width, fw::Picture::kMaxSide / pictureScale(bar));
}

// Must run on both the measuring graphics and the tab's own graphics with the same style, or the
// measured caption size would not match the text drawn.
void KestovaTabBarRenderer::applyFont(fw::Graphics& g, const KestovaTabBarStyle& s) {
  g.FontName(s.TextFont);
  g.FontSize(double(s.TextSize));
  g.Bold(s.TextBold);
  g.Underline(s.TextUnderline);
  g.Italic(s.TextItalic);
}

void KestovaTabBarRenderer::paintPlainBackground(fw::Graphics& g, double radius) const {
  g.DrawingColor(pick(style().BackgroundColor, plainFace()));
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), radius, radius);
}

void KestovaTabBarRenderer::paintFrameBorder(fw::Graphics& g, double radius) const {
  const KestovaTabBarStyle& s = style();
  // Without a BorderColor the border is fully transparent.
  g.DrawingColor(pick(s.BorderColor, kClear));
  g.PenSize(s.BorderWidth);
  g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), radius, radius);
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
  // The 10 matches the flank inset in getTabShape and the margin in PaintItem; change them
  // together. A tab laid out after a right edge of 100 starts at 90.
  return fw::Point(point.X - 10, point.Y);
}

fw::Ref<fw::ShadowBrush> KestovaTabBarRenderer::ItemShadowBrush() const {
  return fw::New<fw::ShadowBrush>(0, 0, fw::Color::RGB(0, 0, 0, 150), 3.0);
}

void KestovaTabBarRenderer::PaintBackground(const KestovaTabBar&, fw::Graphics& g) const {
  const KestovaTabBarStyle& s = style();
  // In light mode the strip starts from grey and not from plainFace, so normal tabs, which use the
  // light face, stand out from it.
  const fw::Color base = isDark() ? kDarkFace : kGreyBackground;
  g.DrawingColor(pick(s.BackgroundColor, KestovaColors::Darken(base, 5)));
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), double(s.BorderRadius), double(s.BorderRadius));
}

void KestovaTabBarRenderer::PaintBorder(const KestovaTabBar&, fw::Graphics& g) const {
  paintFrameBorder(g, double(style().BorderRadius));
}

// Uses the same BorderRadius as PaintBackground, so the veil does not darken the corners outside
// the rounded strip.
void KestovaTabBarRenderer::PaintDisabledLayer(const KestovaTabBar&, fw::Graphics& g) const {
  const KestovaTabBarStyle& s = style();
  g.DrawingColor(fw::Color::RGB(0, 0, 0, 180));
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), double(s.BorderRadius), double(s.BorderRadius));
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::PaintDropIndicator(const KestovaTabBar& bar) const {
  auto picture = newPicture(bar, 6, bar.Height());
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(pick(style().DropIndicatorColor, fw::Color::RGB(13, 202, 240)));
  // The disc takes its diameter from the picture's width, 6 points, and sits at the top; the line
  // carries the marker down to the bar's foot.
  const double w = g.Width();
  g.FillOval(0, 0, w, w);
  g.PenSize(2);
  g.DrawLine(2, 2, 2, bar.Height());
  return picture;
}

void KestovaTabBarRenderer::addLine(fw::FigureShape& shape, double x1, double y1, double x2, double y2) {
  // Lines pass through single precision, as the outlines always did.
  shape.AddLine(float(x1), float(y1), float(x2), float(y2));
}

void KestovaTabBarRenderer::addCurve(fw::FigureShape& shape, double x1, double y1, double x2, double y2, double cx,
                                     double cy) {
  auto c = fw::New<fw::CurveShape>();
  c->X(x1);
  c->Y(y1);
  c->X2(x2);
  c->Y2(y2);
  // Order 1 means a single control point, the one set at index 0 below.
  c->Order(1);
  c->ControlX(0, cx);
  c->ControlY(0, cy);
  shape.AddCurve(c);
}

// The segments run in one loop, each starting where the last ended: down and under the picture, up
// the right flank, leftwards along the top, down the left flank to the start. For 100 by 30, the
// right flank goes from (100, 30) to (90, 8) with its control point at (90, 24), and the top edge
// from 82 to 18. Below 36 points wide the top edge would run backwards, since w - 18 falls under
// 18.
fw::Ref<fw::FigureShape> KestovaTabBarRenderer::getTabShape(double w, double h) const {
  auto shape = fw::New<fw::FigureShape>();
  fw::FigureShape& s = *shape;
  // Carried 5 points below the picture, so no outline shows at the bottom.
  addLine(s, 0, h, 0, h + 5);
  addLine(s, 0, h + 5, w, h + 5);
  addLine(s, w, h + 5, w, h);
  addCurve(s, w, h, w - 10, 8, w - 10, h - h / 5);
  addCurve(s, w - 10, 8, w - 18, 0, w - 10, 0);
  addLine(s, w - 18, 0, 18, 0);
  addCurve(s, 18, 0, 10, 8, 10, 0);
  addCurve(s, 10, 8, 0, h, 10, h - h / 5);
  return shape;
}

// ============================================================================
// The tab painter
// ============================================================================

fw::Ref<fw::Picture> KestovaTabBarRenderer::PaintItem(const KestovaTabBar* bar, const ItemRef& item) const {
  RowMetrics m;
  // Equal to the x where the top edge of the outline begins, so the parts start clear of the
  // curved corner. Twice 18 also gives an empty tab the 36 points the outline needs.
  m.inset = 18;
  m.margin = 10;
  // Without the floor a tab with no parts would count -1 gaps and come out 8 points narrower, at
  // 28, too narrow for the outline.
  m.gapsFloorAtZero = true;
  // The outline is built inside the callback because the picture's real size is known only once
  // paintRowTab has made it. The reference captures hold because paintRowTab calls the painter
  // before it returns.
  return paintRowTab(bar, item, m, [&](fw::Graphics& g, const TabContent& c) {
    return paintOutlinedFace(g, c, getTabShape(g.Width(), g.Height()));
  });
}

// The result holds references into s, not copies, so s must outlive it.
KestovaTabBarRenderer::StateGroups KestovaTabBarRenderer::groupsFor(const KestovaTabBarStyle& s, bool isHover,
                                                                    bool isSelected) {
  if (isHover) return {s.ItemBackgroundColorHover, s.ItemBorderColorHover, s.ItemForegroundColorHover};
  if (isSelected) return {s.ItemBackgroundColorSelected, s.ItemBorderColorSelected, s.ItemForegroundColorSelected};
  return {s.ItemBackgroundColor, s.ItemBorderColor, s.ItemForegroundColor};
}

fw::Color KestovaTabBarRenderer::paintOutlinedFace(fw::Graphics& g, const TabContent& c,
                                                   const fw::Ref<fw::FigureShape>& shape) {
  // Hover over selected over normal. The built-in border comes from the
  // built-in fill, before the style's fill.
  fw::Color fill = c.isHover ? hoverAccent() : c.isSelected ? kAccent : plainFace();
  fw::Color border = isDark() ? KestovaColors::Lighten(fill, 10) : KestovaColors::Darken(fill, 10);
  const StateGroups groups = groupsFor(*c.style, c.isHover, c.isSelected);
  // Replaced only after the border default was derived. A style that sets just the fill therefore
  // keeps the border of the built-in colour.
  fill = pick(groups.fill, fill);
  border = pick(groups.border, border);
  shape->FillColor(fill);
  shape->BorderColor(border);
  shape->BorderOpacity(100);
  shape->BorderWidth(1);
  // One point down, so the top border shows whole.
  g.DrawObject(shape, 0, shape->BorderWidth());
  // By now fill is the colour really painted, so the default caption contrasts with a style's fill
  // as well as with the built-in one.
  return pick(groups.text, KestovaColors::ComplementReadable(fill));
}

fw::Color KestovaTabBarRenderer::paintFlatFace(fw::Graphics& g, const TabContent& c, double lineY) {
  const StateGroups groups = groupsFor(*c.style, c.isHover, c.isSelected);
  g.DrawingColor(pick(groups.fill, kClear));
  g.FillRectangle(0, 0, g.Width(), g.Height());
  // The line is drawn in every state; a normal tab's is clear by default.
  g.DrawingColor(pick(groups.border, c.isHover ? hoverAccent() : c.isSelected ? kAccent : kClear));
  g.LineCap(fw::Graphics::LineCapTypes::Square);
  g.PenSize(4);
  g.DrawLine(0, lineY, g.Width() - g.PenSize(), lineY);
  // The default caption follows the appearance and not the fill, unlike paintOutlinedFace. A style
  // that sets a strong fill for this face has to set the matching text group too.
  return pick(groups.text, plainText());
}

KestovaTabBarRenderer::TabContent KestovaTabBarRenderer::measureTab(const KestovaTabBar& bar, KestovaTabBarItem& item,
                                                                    const CloseMaker& close, bool wrapped) const {
  TabContent c;
  // A bare pointer, valid only while the item's or the renderer's record lives. TabContent is
  // meant for use within one paint and should not be kept.
  c.style = item.Style() ? item.Style().get() : &style();
  c.isHover = bar.HoverItem().get() == &item;
  c.isSelected = bar.SelectedItem().get() == &item;
  // Serves only as a ruler for text; nothing is drawn in it and its size does not limit the
  // measured width.
  auto measuring = fw::New<fw::Picture>(10, 10);
  fw::Graphics& m = measuring->Graphics();
  applyFont(m, *c.style);
  c.textWidth = m.TextWidth(item.Text());
  c.textHeight = wrapped ? m.TextHeight(item.Text(), c.textWidth) : m.TextHeight();
  c.parts = item.Text().isEmpty() ? 0 : 1;
  const double side = iconSide();
  if (item.Icon()) {
    c.hasIcon = true;
    // May yield no picture, yet hasIcon and the part count stay set, so the width of the tab does
    // not depend on whether a representation was found.
    c.icon = item.Icon()->BestRepresentation(side, side, bar.ScaleFactor());
    ++c.parts;
  }
  if (item.HasCloseButton()) {
    c.hasClose = true;
    // An empty CloseMaker tests false and leads to the virtual DrawCloseButton, so a subclass that
    // overrides it is honoured. The hover flag passed on is that of the whole tab, not of the
    // button.
    c.close = close ? close(bar, c.isHover, c.isSelected) : DrawCloseButton(bar, c.isHover, c.isSelected);
    ++c.parts;
  }
  return c;
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::paintRowTab(const KestovaTabBar* bar, const ItemRef& itemRef,
                                                        const RowMetrics& m, const FacePainter& face,
                                                        const CloseMaker& close) const {
  if (!bar || !itemRef) return nullptr;
  KestovaTabBarItem& item = *itemRef;
  const TabContent c = measureTab(*bar, item, close);
  const double iconSize = iconSide();
  const int gaps = m.gapsFloorAtZero ? std::max(0, c.parts - 1) : c.parts - 1;
  // With insets of 18, a caption of 60, an icon and a close button of 16 each, there are two gaps:
  // 36 + 60 + 16 + 16 + 16 = 144.
  double width = 2 * m.inset + c.textWidth + (c.hasIcon ? iconSize : 0) + (c.hasClose ? iconSize : 0) + 8.0 * gaps;
  width = fittedWidth(*bar, item, width);
  // A look that insets its tabs has none on a bar too low to hold one.
  const double height = double(bar->Height()) - m.heightCut;
  // Applies only to looks with a height cut. With no cut, a bar of zero height still gets a
  // picture, as newPicture raises the side to one point.
  if (m.heightCut > 0 && height < 1) return nullptr;

  auto picture = newPicture(*bar, width, height);
  fw::Graphics& g = picture->Graphics();
  applyFont(g, *c.style);
  // The face is painted first, as the argument, and its return value then sets the drawing colour.
  // That replaces whatever colour the face painter left behind before the caption is drawn.
  g.DrawingColor(face(g, c));

  double x = m.inset;
  // An icon without a representation keeps its room in the width only.
  if (c.icon) {
    g.DrawPicture(c.icon, x, (g.Height() - iconSize) / 2, iconSize, iconSize, 0, 0, c.icon->Width(), c.icon->Height());
    x += iconSize + 8;
  }
  // Tests whether any room is left for text. In the 144 point tab with a margin of 10, x is 18 +
  // 16 + 8 = 42 and the limit is 124, so the caption is drawn, with up to 92 points available for
  // its 60.
  if (width - 2 * m.margin > x && !item.Text().isEmpty()) {
    // DrawText takes a baseline, so the ascent is added to the centred top. With a height of 30, a
    // text height of 14 and an ascent of 11, y is 8 + 11 = 19.
    const double y = g.FontAscent() + (g.Height() - c.textHeight) / 2;
    g.DrawText(item.Text(), x, y, std::min(c.textWidth, width - x - m.margin), true);
    x += c.textWidth + 8;
  }
  // Without a close picture the last closeBounds stays as it was.
  if (c.hasClose && c.close) {
    // The button goes to the right end, but never left of the end of the measured caption. At 144
    // points both give 110; a fixed width of 300 gives 266, so it moves out to the right edge.
    const fw::Rect at(std::max(x, g.Width() - iconSize - m.margin - 8), (g.Height() - iconSize) / 2, iconSize,
                      iconSize);
    placeClose(g, item, c.close, at, width - m.margin);
  }
  return picture;
}

void KestovaTabBarRenderer::placeClose(fw::Graphics& g, KestovaTabBarItem& item, const fw::Ref<fw::Picture>& close,
                                       const fw::Rect& at, double limit) {
  // Drawing and closeBounds change together, so a rectangle from an earlier, wider paint does not
  // outlive a button that no longer fits. In the 144 point tab the right edge is 126 against a
  // limit of 134, so it is drawn.
  if (limit >= at.Right()) {
    item.closeBounds = at;
    g.DrawPicture(close, at.Left, at.Top, at.Width, at.Height, 0, 0, close->Width(), close->Height());
  } else {
    item.closeBounds.reset();
  }
}

// ============================================================================
// The close button
// ============================================================================

fw::Ref<fw::Picture> KestovaTabBarRenderer::DrawCloseButton(const KestovaTabBar& bar, bool isHover,
                                                            bool isSelected) const {
  return paintCloseButton(bar, isHover, isSelected, false);
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::paintCloseButton(const KestovaTabBar& bar, bool isHover, bool isSelected,
                                                             bool round) const {
  // Colours come from the renderer's record even when the tab has its own style.
  const KestovaTabBarStyle& s = style();
  const double size = iconSide();
  auto picture = newPicture(bar, size, size);
  fw::Graphics& g = picture->Graphics();
  // White at full transparency: unless the style sets a background, a tab that is not hovered
  // shows the cross alone.
  fw::Color face = fw::Color::RGB(255, 255, 255, 255);
  fw::Color cross = isDark() ? fw::Color::RGB(222, 226, 230) : fw::Color::RGB(73, 80, 87);
  if (isHover) {
    face = pick(s.ItemCloseButtonBackgroundColorHover, fw::Color::RGB(255, 255, 255));
    cross = pick(s.ItemCloseButtonForegroundColorHover, kAccent);
  } else if (isSelected) {
    face = pick(s.ItemCloseButtonBackgroundColorSelected, face);
    cross = pick(s.ItemCloseButtonForegroundColorSelected, cross);
  } else {
    face = pick(s.ItemCloseButtonBackgroundColor, face);
    cross = pick(s.ItemCloseButtonForegroundColor, cross);
  }
  g.DrawingColor(face);
  if (round)
    g.FillOval(0, 0, g.Width(), g.Height());
  else
    g.FillRoundRectangle(0, 0, g.Width(), g.Height(), size / 4, size / 4);
  g.DrawingColor(cross);
  g.LineCap(fw::Graphics::LineCapTypes::Round);
  g.PenSize(bar.ScaleFactor());
  const double p = g.PenSize();
  // A side of 16 gives an inset of 4. With a pen of 1 the first stroke then runs from (4.5, 4.5)
  // to (11, 11), the pen's width being taken off at the far end.
  const double n = round ? 4 : std::trunc(size / 4);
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

// The chevron is drawn in a small picture of its own, so its coordinates do not depend on the size
// of g, and is then centred. The colour is copied from g, which the caller must have set
// beforehand.
void KestovaTabBarRenderer::drawArrow(const KestovaTabBar& bar, fw::Graphics& g, bool left) const {
  auto picture = newPicture(bar, 6, 12);
  fw::Graphics& a = picture->Graphics();
  a.PenSize(bar.ScaleFactor());
  const double m = a.PenSize() / 2;
  a.DrawingColor(g.DrawingColor());
  const double W = a.Width(), H = a.Height();
  if (left) {
    // The two strokes meet near mid height on the pointing side. With a pen of 1 they run from
    // (4.5, 0.5) to (0.5, 5.5) and from (4.5, 10.5) to (0.5, 6).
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
  return paintOverflow(bar, isHover, isPressed, true, false);
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::PaintOverflowRight(const KestovaTabBar& bar, bool isHover,
                                                               bool isPressed) const {
  return paintOverflow(bar, isHover, isPressed, false, false);
}

fw::Ref<fw::Picture> KestovaTabBarRenderer::paintOverflow(const KestovaTabBar& bar, bool isHover, bool isPressed,
                                                          bool left, bool round) const {
  const int64_t type = int64_t(bar.OverflowType());
  // Type 0 is the shadow; 1 to 3 share the button painting below.
  if (type < 0 || type > 3) return nullptr;
  auto picture = newPicture(bar, 20, bar.Height());
  fw::Graphics& g = picture->Graphics();

  if (type == 0) {
    // A shadow fading in from the bar's edge; the pointer state plays no part.
    const fw::Color shadow = fw::Color::RGB(0, 0, 0, isDark() ? 100 : 200);
    // The gradient runs from right to left: stop 0 lies at x = 20 and stop 1 at x = 0. The left
    // picture therefore has its shadow at stop 1 and the right picture at stop 0, each darkest at
    // its outer edge.
    auto brush = fw::New<fw::LinearGradientBrush>(fw::Point(20, 0), fw::Point(0, 0));
    if (left)
      brush->GradientStops({{1, shadow}, {0, kClear}});
    else
      brush->GradientStops({{0, shadow}, {1, kClear}});
    g.Brush(brush);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return picture;
  }

  const KestovaTabBarStyle& s = style();
  // The neutral state reads the bar's style, the others the renderer's own.
  const KestovaTabBarStyle& neutral = bar.Style() ? *bar.Style() : s;
  fw::Color face;
  KestovaTabBarStyle::Group faceGroup, borderGroup, foreGroup;
  // Pressed is tested before hover, since a pressed button is normally under the pointer as well
  // and would otherwise show the hover colours.
  if (isPressed) {
    face = kAccent;
    faceGroup = s.OverflowBackgroundColorPressed;
    borderGroup = s.OverflowBorderColorPressed;
    foreGroup = s.OverflowForegroundColorPressed;
  } else if (isHover) {
    face = hoverAccent();
    faceGroup = s.OverflowBackgroundColorHover;
    borderGroup = s.OverflowBorderColorHover;
    foreGroup = s.OverflowForegroundColorHover;
  } else {
    face = plainFace();
    faceGroup = neutral.OverflowBackgroundColor;
    borderGroup = neutral.OverflowBorderColor;
    foreGroup = s.OverflowForegroundColor;
  }
  // The default border comes from the built-in face, even under a style's face.
  fw::Color border = isDark() ? KestovaColors::Lighten(face, 10) : KestovaColors::Darken(face, 10);
  face = pick(faceGroup, face);
  border = pick(borderGroup, border);
  // The round button is a circle 20 across, centred: clipped on a bar under 20 points.
  const double circleTop = (g.Height() - 20) / 2;
  g.DrawingColor(face);
  if (round)
    g.FillOval((g.Width() - 20) / 2, circleTop, 20, 20);
  else
    g.FillRectangle(0, 0, g.Width(), g.Height());
  // Set just before the chevron because drawArrow takes its colour from g. The default contrasts
  // with the final face, after the style's colour has been applied.
  g.DrawingColor(pick(foreGroup, KestovaColors::ComplementReadable(face)));
  if (left)
    drawArrowLeft(bar, g);
  else
    drawArrowRight(bar, g);
  // Drawn last, so the outline lies over both the face and the chevron.
  g.DrawingColor(border);
  g.PenSize(bar.ScaleFactor());
  // Values of -1 and below mean unset and keep the pen at the bar's scale factor; 0 counts as set.
  // OverflowBorderRadius below follows the same rule, with 4 as its default and 0 giving square
  // corners.
  if (s.OverflowBorderWidth > -1) g.PenSize(double(s.OverflowBorderWidth));
  if (round) {
    g.DrawOval((g.Width() - 20) / 2, circleTop, 20, 20);
    return picture;
  }
  double r = 4;
  if (s.OverflowBorderRadius > -1) r = double(s.OverflowBorderRadius);
  g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), r, r);
  return picture;
}
