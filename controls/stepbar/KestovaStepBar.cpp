// KestovaStepBar
//
//   1. Construction, properties and iteration
//   2. Steps (list operations)
//   3. Geometry (layout, the step shape)
//   4. Colours
//   5. Faces
//   6. Painting (steps, bar, hit picture)
//   7. Hit test and pointer

#include "controls/stepbar/KestovaStepBar.h"

#include "foundation/base/KestovaFontStyle.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

namespace SA = KestovaColors::SystemAware;
using Align = KestovaStepBarItem::Alignments;

// ---------------------------------------------------------------------------
// 1. Construction, properties and iteration
// ---------------------------------------------------------------------------

KestovaStepBar::KestovaStepBar() {
  Withhold(fw::ControlEvents::Keys | fw::ControlEvents::Focus | fw::ControlEvents::Activation |
           fw::ControlEvents::DoublePressed | fw::ControlEvents::MouseDrag |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::ScaleFactorChanged);
}

KestovaStepBar::~KestovaStepBar() = default;

void KestovaStepBar::BorderRadius(int64_t v) {
  setProperty(borderRadius_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Repaint::Now);
}

void KestovaStepBar::PointWidth(int64_t v) {
  setProperty(pointWidth_, fw::TruncToInt64(std::max(std::min(double(v), 50.0), 0.0)),
              KestovaSuite::Dirty::Layout);
}

// Raises SelectionChanged on every assignment, the current value included:
// hosts use it as "the selection was (re)chosen".
void KestovaStepBar::SelectedItem(int64_t v) {
  setProperty(selectedItem_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Always);
  SelectionChanged();
}

bool KestovaStepBar::MoveNext() {
  if (++iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaStepBar::ItemRef KestovaStepBar::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException("Value before MoveNext");
  return ItemAt(iterationIndex_);
}

// ---------------------------------------------------------------------------
// 2. Steps
// ---------------------------------------------------------------------------

void KestovaStepBar::Add(ItemRef item) {
  if (!item) return;
  freshDetectColor(item);
  item->myParent = this;
  items_.push_back(std::move(item));
  listChanged();
}

void KestovaStepBar::AddAt(int64_t index, ItemRef item) {
  if (!item) return;
  index = std::max<int64_t>(index, 0);
  if (!fw::InList(items_, index)) return Add(std::move(item));
  freshDetectColor(item);
  item->myParent = this;
  items_.insert(items_.begin() + index, std::move(item));
  listChanged();
}

int64_t KestovaStepBar::IndexOf(const ItemRef& item) const {
  if (!item) return -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return int64_t(i);
  return -1;
}

KestovaStepBar::ItemRef KestovaStepBar::ItemAt(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

int64_t KestovaStepBar::LastIndex() const { return int64_t(items_.size()) - 1; }

void KestovaStepBar::RemoveAll() {
  for (int64_t i = int64_t(items_.size()) - 1; i >= 0; --i) RemoveAt(i);
}

void KestovaStepBar::RemoveAt(int64_t index) {
  if (!fw::InList(items_, index)) return;
  items_[size_t(index)]->myParent = nullptr;
  items_.erase(items_.begin() + index);
  listChanged();
}

// Random key colours can collide, and of two steps sharing one only the
// lower index can ever be found; so a step joining the bar draws again
// until no other step has its colour.
void KestovaStepBar::freshDetectColor(const ItemRef& item) const {
  auto taken = [&] {
    for (const ItemRef& other : items_)
      if (other != item && other->detectColor == item->detectColor) return true;
    return false;
  };
  while (taken()) item->detectColor = KestovaStepBarItem::RandomDetectColor();
}

void KestovaStepBar::listChanged() { invalidate(KestovaSuite::Dirty::Layout); }

// ---------------------------------------------------------------------------
// 3. Geometry
// ---------------------------------------------------------------------------

const KestovaStepBar::Layout& KestovaStepBar::layout() const {
  return layout_.Get(*this, [&] {
    Layout l;
    const auto n = int64_t(items_.size());
    if (n == 0) return l;
    const double w = Width();
    // Every step gets the same width; rounding up pushes the excess off the
    // left edge, so the last step ends exactly at the right edge.
    l.stepWidth = std::ceil(w / double(n));
    l.pictureWidth = l.stepWidth + double(pointWidth_);
    l.faceWidth = l.stepWidth;
    l.left.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) l.left.push_back(w - double(n - i) * l.stepWidth);
    return l;
  });
}

void KestovaStepBar::fillDiamond(fw::Graphics& g, double x, double y, double width, double height) {
  if (width == -1) width = g.Width();
  if (height == -1) height = g.Height();
  if (!(width > 0 && height > 0)) return;
  const double s = g.PenSize() - 1;
  auto path = fw::New<fw::GraphicsPath>();
  path->MoveToPoint(x + width / 2 - s, y);
  path->AddLineToPoint(x, y + height / 2 - s);
  path->AddLineToPoint(x + width / 2 - s, y + height - s);
  path->AddLineToPoint(x + width - s, y + height / 2 - s);
  g.FillPath(path, true);
}

// The first step has rounded left corners, the last rounded right corners,
// every step but the last a point: its body stops P short of its picture's
// right edge and the diamond's right half, (w - P, 0), (w, h/2), (w - P, h),
// is the point. Nothing leaves the picture's rectangle.
void KestovaStepBar::fillShape(fw::Graphics& g, int64_t index, double x, double w, double h) const {
  const auto r = double(borderRadius_);
  const auto p = double(pointWidth_);
  g.SaveState();
  g.ClipToRectangle(x, 0, w, h);
  if (index == int64_t(items_.size()) - 1 && index != 0) {
    g.FillRoundRectangle(x - (r + p), 0, w + r, h, r, r);
  } else {
    g.SaveState();
    g.ClipToRectangle(x, 0, w - p, h);
    if (index == 0)
      g.FillRoundRectangle(x, 0, w + 2 * r, h, r, r);
    else
      g.FillRectangle(x, 0, w, h);
    g.RestoreState();
    if (p > 0) fillDiamond(g, x + w - 2 * p, 0, 2 * p, h);
  }
  g.RestoreState();
}

namespace {
// Whether (px, py) lies in the rectangle (x, y, w, h) with corners rounded
// as Graphics::FillRoundRectangle rounds them for an arc of `arc`.
bool inRoundRect(double x, double y, double w, double h, double arc, double px, double py) {
  if (!(w > 0 && h > 0) || px < x || px >= x + w || py < y || py >= y + h) return false;
  const double rx = std::clamp(arc / 2, 0.0, w / 2), ry = std::clamp(arc / 2, 0.0, h / 2);
  if (rx <= 0 || ry <= 0) return true;
  const double cx = std::clamp(px, x + rx, x + w - rx), cy = std::clamp(py, y + ry, y + h - ry);
  const double dx = (px - cx) / rx, dy = (py - cy) / ry;
  return dx * dx + dy * dy <= 1;
}
}  // namespace

bool KestovaStepBar::shapeContains(int64_t index, double x, double w, double h, double px, double py) const {
  if (px < x || px >= x + w || py < 0 || py >= h) return false;
  const auto r = double(borderRadius_);
  const auto p = double(pointWidth_);
  if (index == int64_t(items_.size()) - 1 && index != 0) return inRoundRect(x - (r + p), 0, w + r, h, r, px, py);
  if (px < x + w - p && (index == 0 ? inRoundRect(x, 0, w + 2 * r, h, r, px, py) : true)) return true;
  // The diamond of fillDiamond over (x + w - 2p, 0, 2p, h).
  if (!(p > 0 && h > 0)) return false;
  return std::abs(px - (x + w - p)) / p + std::abs(py - h / 2) / (h / 2) <= 1;
}

// ---------------------------------------------------------------------------
// 4. Colours
// ---------------------------------------------------------------------------

namespace {
// The system's colour, the bar's group when custom colours are on and it is
// set, the item's group when set: later wins.
fw::Color pick(fw::Color system, bool custom, const fw::Ref<fw::ColorGroup>& bar,
               const fw::Ref<fw::ColorGroup>& item) {
  if (item) return item->Value();
  if (custom && bar) return bar->Value();
  return system;
}
}  // namespace

KestovaStepBar::StepColors KestovaStepBar::stepColors(int64_t index) const {
  const ItemRef item = ItemAt(index);
  const bool on = index == selectedItem_;
  const fw::Ref<fw::ColorGroup> none;
  auto own = [&](const fw::Ref<fw::ColorGroup>& (KestovaStepBarItem::*active)() const,
                 const fw::Ref<fw::ColorGroup>& (KestovaStepBarItem::*inactive)() const)
      -> const fw::Ref<fw::ColorGroup>& {
    if (!item) return none;
    return on ? ((*item).*active)() : ((*item).*inactive)();
  };
  StepColors c;
  c.fill = pick(on ? SA::Accent() : SA::BackgroundControl(), useCustomColors_,
                on ? bgColorActive_ : bgColorInactive_,
                own(&KestovaStepBarItem::BackgroundColorActive, &KestovaStepBarItem::BackgroundColorInactive));
  c.title = pick(on ? SA::TextHighlight() : SA::TextWindow(), useCustomColors_,
                 on ? titleColorActive_ : titleColorInactive_,
                 own(&KestovaStepBarItem::TitleColorActive, &KestovaStepBarItem::TitleColorInactive));
  c.description =
      pick(on ? SA::TextHighlight() : SA::TextControl(), useCustomColors_,
           on ? descriptionColorActive_ : descriptionColorInactive_,
           own(&KestovaStepBarItem::DescriptionColorActive, &KestovaStepBarItem::DescriptionColorInactive));
  return c;
}

// ---------------------------------------------------------------------------
// 5. Faces
// ---------------------------------------------------------------------------

namespace {
constexpr double kMargin = 5;       // outer margin, and the gap icon - text
constexpr double kIconInset = 10;   // the icon is this much smaller than the face's body
constexpr double kRightMargin = 10; // after left-aligned text
constexpr double kLeastCenterWrap = 10;
constexpr double kMeasureWrap = 9999;

}  // namespace

KestovaStepBar::FacePlan KestovaStepBar::planFace(const FaceInput& in) {
  FacePlan plan;
  const double wf = in.width;
  const double body = wf - in.point;  // the face less the room under the previous point
  const double s = std::min(body, in.height) - kIconInset;
  const bool icon = in.hasIcon && s > 0;
  plan.iconSize = icon ? s : 0;
  plan.iconY = (in.height - s) / 2;
  double left = kMargin;
  if (icon && in.alignment == Align::Left) {
    plan.icon = true;
    plan.iconX = kMargin;
    left = kMargin + s + kMargin;
  }
  const double reserve = icon ? s + kMargin : 0;

  // Candidates for the icon of a Center or Right face, and the width
  // figures that decide whether a Center icon is simply centred.
  std::vector<double> candidates;
  bool narrow = false;
  auto place = [&](FaceLine& line, double tw, double height, double ascent, double top) {
    if (!(height > 0)) {
      if (in.alignment == Align::Center && tw <= kLeastCenterWrap) narrow = true;
      return;
    }
    line.laidOut = true;
    line.baseline = top + ascent;
    switch (in.alignment) {
      case Align::Left:
        line.x = left;
        line.wrap = wf - left - kRightMargin;
        line.drawn = line.wrap > 0;
        break;
      case Align::Center:
        line.x = (body - tw) / 2;
        line.x = icon ? std::max(line.x + s / 2, s + kMargin) : std::max(line.x, kMargin);
        line.wrap = (wf - left - kRightMargin) - reserve;
        line.drawn = line.wrap > kLeastCenterWrap;
        candidates.push_back(line.x - s - kMargin);
        if (line.wrap <= kLeastCenterWrap) narrow = true;
        break;
      case Align::Right:
        line.x = std::max(body - tw - kMargin, kMargin + (icon ? s : 0));
        line.wrap = body - reserve;
        line.drawn = line.wrap > 0;
        candidates.push_back(line.x);
        break;
      default:  // a value outside the three members draws no text
        break;
    }
  };
  // Title and description are centred vertically as one block.
  double top = (in.height - (in.titleHeight + in.descriptionHeight)) / 2;
  place(plan.title, in.titleWidth, in.titleHeight, in.titleAscent, top);
  if (in.titleHeight > 0) top += in.titleHeight;
  place(plan.description, in.descriptionWidth, in.descriptionHeight, in.descriptionAscent, top);

  if (icon && in.alignment == Align::Center) {
    plan.icon = true;
    plan.iconX = narrow || candidates.empty() ? (body - s) / 2
                                              : *std::min_element(candidates.begin(), candidates.end());
  } else if (icon && in.alignment == Align::Right) {
    plan.icon = true;
    // Without a line to stand beside, the icon keeps to the right end.
    plan.iconX = candidates.empty() ? std::max(kMargin, body - s - kMargin)
                                    : *std::min_element(candidates.begin(), candidates.end()) - s - kMargin;
  }
  return plan;
}

fw::Ref<fw::Picture> KestovaStepBar::drawFace(int64_t index, double width) const {
  const ItemRef item = ItemAt(index);
  const double h = Height();
  const double scale = ScaleFactor();
  const int wf = fw::TruncToInt(width);
  if (!item || !(width > 0) || !(h > 0) || wf * scale < 1 || h * scale < 1) return {};
  fw::Ref<fw::Picture> face = fw::Picture::BitmapForCaching(wf, h, scale);
  fw::Graphics& g = face->Graphics();

  const bool on = index == selectedItem_;
  fw::Ref<fw::Picture> icon = on && item->IconActive() ? item->IconActive() : item->IconInactive();

  FaceInput in;
  in.width = wf;
  in.height = h;
  in.point = double(pointWidth_);
  in.hasIcon = bool(icon);
  in.alignment = item->TextAlignment();
  KestovaSuite::ApplyFont(g, titleTextFont_, titleTextSize_, titleBold_, titleItalic_, titleUnderline_);
  in.titleHeight = g.TextHeight(item->Title(), kMeasureWrap);
  in.titleWidth = g.TextWidth(item->Title());
  in.titleAscent = g.FontAscent();
  KestovaSuite::ApplyFont(g, descriptionTextFont_, descriptionTextSize_, descriptionBold_, descriptionItalic_,
                          descriptionUnderline_);
  in.descriptionHeight = g.TextHeight(item->Description(), kMeasureWrap);
  in.descriptionWidth = g.TextWidth(item->Description());
  in.descriptionAscent = g.FontAscent();
  const FacePlan plan = planFace(in);
  const StepColors colors = stepColors(index);

  if (plan.icon) {
    const int side = fw::TruncToInt(plan.iconSize);
    fw::Ref<fw::Picture> best = icon->BestRepresentation(side, side, scale);
    g.DrawPicture(best, plan.iconX, plan.iconY, plan.iconSize, plan.iconSize, 0, 0, best->Width(),
                  best->Height());
  }
  if (plan.title.drawn) {
    g.DrawingColor(colors.title);
    KestovaSuite::ApplyFont(g, titleTextFont_, titleTextSize_, titleBold_, titleItalic_, titleUnderline_);
    g.DrawText(item->Title(), plan.title.x, plan.title.baseline, plan.title.wrap, true);
  }
  if (plan.description.drawn) {
    g.DrawingColor(colors.description);
    KestovaSuite::ApplyFont(g, descriptionTextFont_, descriptionTextSize_, descriptionBold_, descriptionItalic_,
                            descriptionUnderline_);
    g.DrawText(item->Description(), plan.description.x, plan.description.baseline, plan.description.wrap,
               true);
  }
  return face;
}

// ---------------------------------------------------------------------------
// 6. Painting
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaStepBar::drawItem(int64_t index, int64_t width) const {
  const double h = Height();
  const double scale = ScaleFactor();
  if (!fw::InList(items_, index) || width < 0 || h < 0) return {};
  if (double(width) * scale < 1 || h * scale < 1) return {};  // no pixel to draw on
  const auto w = double(width);
  fw::Ref<fw::Picture> step = fw::Picture::BitmapForCaching(w, h, scale);
  fw::Ref<fw::Picture> mask = fw::Picture::BitmapForCaching(w, h, scale);

  fw::Graphics& k = mask->Graphics();
  k.DrawingColor(fw::Color::RGB(255, 255, 255));
  k.FillRectangle(0, 0, w, h);
  k.DrawingColor(fw::Color::RGB(0, 0, 0));
  fillShape(k, index, 0, w, h);

  // A translucent step colour shows over the window background.
  fw::Graphics& g = step->Graphics();
  g.DrawingColor(SA::BackgroundWindow());
  g.FillRectangle(0, 0, w, h);
  g.DrawingColor(stepColors(index).fill);
  g.FillRectangle(0, 0, w, h);
  // Every step but the first has its first P points under the previous
  // step's point, so its face starts after them.
  if (fw::Ref<fw::Picture> face = drawFace(index, w - double(pointWidth_)))
    g.DrawPicture(face, index == 0 ? 0 : double(pointWidth_), 0);
  step->ApplyMask(mask);
  return step;
}

fw::Ref<fw::Picture> KestovaStepBar::repaint() const {
  const double w = Width();
  const double h = Height();
  const Layout& l = layout();
  // The whole bar, or the part in view of one too large for a picture.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  fw::Ref<fw::Picture> bar = area.NewScaledPicture();
  if (!bar || items_.empty()) return bar;  // nothing to cut: the bar stays transparent

  fw::Graphics& g = bar->Graphics();
  g.DrawingColor(useCustomColors_ && bgColorInactive_ ? bgColorInactive_->Value() : SA::BackgroundControl());
  g.FillRectangle(0, 0, w, h);
  // Each step casts a shadow to its right onto the step after it.
  g.ShadowBrush(fw::New<fw::ShadowBrush>(4, 0, fw::Color::RGB(0, 0, 0, 200), 4));
  double leftmost = w;
  // The last step first, so that each step lies over the one on its right.
  for (int64_t i = int64_t(items_.size()) - 1; i >= 0; --i) {
    fw::Ref<fw::Picture> step = drawItem(i, fw::TruncToInt64(l.pictureWidth));
    if (!step) continue;
    const double x = l.left[size_t(i)];
    g.DrawPicture(step, x, 0);
    leftmost = x;
  }
  g.ShadowBrush(nullptr);

  // The rounded outline from the leftmost step to the right edge.
  fw::Ref<fw::Picture> mask = area.NewScaledPicture();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, w, h);
  if (leftmost < w) {
    const auto r = double(borderRadius_);
    m.DrawingColor(fw::Color::RGB(0, 0, 0));
    m.FillRoundRectangle(leftmost, 0, w - leftmost, h, r, r);
  }
  bar->ApplyMask(mask);
  return bar;
}

void KestovaStepBar::heldPictures(std::vector<const fw::Picture*>& pictures) const {
  for (const ItemRef& item : items_) {
    pictures.push_back(item->IconActive().get());
    pictures.push_back(item->IconInactive().get());
  }
}

void KestovaStepBar::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double w = g.Width();
  const double h = g.Height();
  if (!(w > 0 && h > 0)) return;
  painted_ = true;
  if (fw::Ref<fw::Picture> bar = repaint()) KestovaSuite::PictureAreaOf(*this).Draw(g, bar);
  const auto r = double(borderRadius_);
  // A light rim, strongest at the top, fading out downwards.
  g.Brush(fw::New<fw::LinearGradientBrush>(
      fw::Point(0, 0), fw::Point(0, h),
      std::vector<fw::GradientStop>{{0, SA::BevelLight()}, {1, fw::Color::RGB(0, 0, 0, 255)}}));
  g.DrawRoundRectangle(0, 1, w - 1, h, r, r);
  g.Brush(nullptr);
  g.DrawingColor(borderColor_ ? borderColor_->Value() : SA::BevelDark());
  g.DrawRoundRectangle(0, 0, w, h, r, r);
}

// ---------------------------------------------------------------------------
// 7. Hit test and pointer
// ---------------------------------------------------------------------------

int64_t KestovaStepBar::stepFromXY(double x, double y) const {
  if (!painted_ || !ContainsPoint(x, y)) return -1;
  // The centre of the point's pixel, one pixel a point.
  const double px = std::floor(x) + 0.5, py = std::floor(y) + 0.5;
  const Layout& l = layout();
  for (size_t i = 0; i < l.left.size() && i < items_.size(); ++i) {
    if (!shapeContains(int64_t(i), l.left[i], l.pictureWidth, Height(), px, py)) continue;
    // Steps sharing a hit colour answer as the first of them.
    for (size_t j = 0; j < i; ++j)
      if (items_[j]->detectColor == items_[i]->detectColor) return int64_t(j);
    return int64_t(i);
  }
  return -1;
}

bool KestovaStepBar::onMouseDown(double, double) { return allowNavigation_; }

void KestovaStepBar::onMouseMove(double x, double y) {
  const int64_t index = stepFromXY(x, y);
  if (index < 0) return;  // over no step: the hovered step stays
  ItemRef item = items_[size_t(index)];
  if (item == mouseOverItem_) return;
  if (const ItemRef left = mouseOverItem_; left) {
    MouseExitItem(left);
    if (fw::Closed(this)) return;
  }
  mouseOverItem_ = item;
  MouseEnterItem(item);
}

void KestovaStepBar::onMouseUp(double x, double y) {
  const int64_t index = stepFromXY(x, y);
  if (index == selectedItem_ || index < 0) return;
  // The handler may ask its user, and the window may close meanwhile.
  const ItemRef step = items_[size_t(index)];
  const auto taken = StepClicked(step, index);
  if (!fw::Closed(this) && !taken) SelectedItem(index);
}

void KestovaStepBar::onScaleFactorChanged(double) { Refresh(); }
