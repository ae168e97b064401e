// Action bar.
//
// Sections:
//   1. Buttons
//   2. Layout and hit testing
//   3. Painting (bar picture, backgrounds, buttons, grip, gradient)
//   4. Pointer
//   5. Resizing steps

#include "controls/actionbar/KestovaActionBar.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The looks' greys.
fw::Color grey(int level) { return fw::Color::RGB(level, level, level); }

// Channels moved by amount, kept inside 0-255, always opaque.
fw::Color shifted(fw::Color c, int amount) {
  const auto ch = [&](int v) { return std::clamp(v + amount, 0, 255); };
  return fw::Color::RGB(ch(c.Red()), ch(c.Green()), ch(c.Blue()));
}

bool isLook(int64_t style) { return style >= KestovaActionBar::StyleGlare && style <= KestovaActionBar::StyleFlatLight; }

}  // namespace

KestovaActionBar::KestovaActionBar() {
  // Everything but Opening stays inside the bar.
  Withhold(fw::ControlEvents::Closing | fw::ControlEvents::Mouse | fw::ControlEvents::Keys |
           fw::ControlEvents::Focus | fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::ScaleFactorChanged);
}

KestovaActionBar::~KestovaActionBar() = default;

// ---------------------------------------------------------------------------
// 1. Buttons
// ---------------------------------------------------------------------------

void KestovaActionBar::AddButton(fw::Ref<fw::Picture> picture) {
  buttons_.push_back(std::move(picture));
  invalidate(KestovaSuite::Dirty::Layout);
}

// The list's own size bounds every index here, not a ButtonCount a subclass
// may have replaced.
fw::Ref<fw::Picture> KestovaActionBar::GetButton(int64_t index) const {
  return fw::ElementOrNil(buttons_, index);
}

void KestovaActionBar::RemoveAll() {
  buttons_.clear();
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaActionBar::RemoveButton(int64_t index) {
  if (!fw::InList(buttons_, index)) return;
  buttons_.erase(buttons_.begin() + index);
  // The rectangles follow the list at once, so no hit can name a button
  // that is gone.
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaActionBar::InsertButton(int64_t index, fw::Ref<fw::Picture> picture) {
  index = std::max<int64_t>(index, 0);
  if (!fw::InList(buttons_, index)) return AddButton(std::move(picture));
  buttons_.insert(buttons_.begin() + index, std::move(picture));
  invalidate(KestovaSuite::Dirty::Layout);
}

// ---------------------------------------------------------------------------
// 2. Layout and hit testing
// ---------------------------------------------------------------------------

const KestovaActionBar::Layout& KestovaActionBar::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

KestovaActionBar::Layout KestovaActionBar::computeLayout() const {
  Layout L;
  const double s = ScaleFactor();
  L.width = int(Width() * s);
  L.height = int(Height() * s);
  if (L.width <= 0 || L.height <= 0) return L;
  const int W = L.width, H = L.height;
  const int n = int(buttons_.size());
  L.buttonX.resize(size_t(n));
  L.buttons.resize(size_t(n));
  // Every button is as wide as the bar is high; the buttons touch.
  if (buttonPosition_ == Alignments::Left) {
    int x = handlePosition_ == HandleLeft ? int((HandleWidth + 4) * s) : 0;
    for (int i = 0; i < n; ++i, x += H) L.buttonX[size_t(i)] = x;
  } else {
    int x = W;
    if (handlePosition_ == HandleRight) x = int(W - (HandleWidth + 4) * s);
    for (int i = n - 1; i >= 0; --i) L.buttonX[size_t(i)] = x -= H;
  }
  for (int i = 0; i < n; ++i) L.buttons[size_t(i)] = {L.buttonX[size_t(i)] / s, 0, H / s, H / s};

  if (isLook(style_) && (handlePosition_ == HandleRight || handlePosition_ == HandleLeft)) {
    const bool wide = style_ == StyleGlare || style_ == StyleGraphite;
    L.gripWidth = int((wide ? 8.0 : 4.0) * s);
    L.gripHeight = int(H / 2.3);
    L.hasHandle = L.gripWidth >= 1 && L.gripHeight >= 1;
    L.handleX = handlePosition_ == HandleRight ? W - L.gripWidth - 4 * s : 4 * s;
    L.handleY = H / 2.0 - L.gripHeight / 2.0;
  }
  return L;
}

int64_t KestovaActionBar::ButtonIndexFromX(double x) const {
  const auto& rects = layout().buttons;
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].Contains({x, 1})) return int64_t(i);
  return -1;
}

fw::Rect KestovaActionBar::ButtonBounds(int64_t index) const {
  const auto& rects = layout().buttons;
  return fw::ElementOrNil(rects, index);
}

bool KestovaActionBar::InHandleZone(double x) const {
  // One zone in points for the press and the cursor, whatever the scale.
  if (handlePosition_ == HandleRight) return x >= Width() - HandleWidth;
  if (handlePosition_ == HandleLeft) return x <= HandleWidth;
  return false;
}

// ---------------------------------------------------------------------------
// 3. Painting
// ---------------------------------------------------------------------------

void KestovaActionBar::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const Layout& L = layout();
  if (L.width <= 0 || L.height <= 0) return;
  const fw::Ref<fw::Picture>& pic = picture_.Make(*this, [&] { return compose(); });
  if (pic) picture_.Draw(g);
}

fw::Ref<fw::Picture> KestovaActionBar::compose() const {
  const Layout& L = layout();
  // The whole bar, or the part in view of one too wide for a picture (its
  // background drawn as a bar of that part's size).
  const KestovaSuite::PictureArea area = picture_.Area();
  auto buffer = area.NewPicture();
  if (!buffer) return nullptr;
  fw::Graphics& g = buffer->Graphics();
  if (auto bg = drawBackground(area.width, area.height))
    g.DrawPicture(bg, area.x, area.y, area.width, area.height, 0, 0, bg->Width(), bg->Height());
  for (size_t i = 0; i < L.buttonX.size(); ++i) drawButton(g, int64_t(i), L.buttonX[i], L.height);
  // The grip lies over the buttons.
  if (L.hasHandle) g.DrawPicture(drawGrip(L.gripWidth, L.gripHeight), L.handleX, L.handleY);
  return buffer;
}

fw::Ref<fw::Picture> KestovaActionBar::drawBackground(int W, int H) const {
  if (!isLook(style_)) return nullptr;
  auto pic = fw::New<fw::Picture>(W, H, 32);
  fw::Graphics& g = pic->Graphics();
  const bool flat = style_ == StyleFlatDark || style_ == StyleFlatLight;
  fw::Color fill = style_ == StyleFlatDark ? grey(34) : style_ == StyleFlatLight ? grey(200)
                 : style_ == StyleGraphite ? grey(185) : grey(230);
  fw::Color line = flat ? grey(80) : grey(180);
  if (useCustomColors_) {
    fill = bgColor_;
    line = borderColor_;
  }
  if (style_ == StyleGraphite) {
    // Lighter at the top, darkening downwards.
    drawGradient(g, shifted(fill, -20), shifted(fill, 20), true);
  } else {
    g.DrawingColor(fill);
    g.FillRectangle(0, 0, W, H);
  }
  if (style_ == StyleGlare && H / 2 >= 1) {
    // The upper half brightened in white, ending in a slightly stronger row.
    const int oh = H / 2;
    auto overlay = fw::New<fw::Picture>(W, oh, 32);
    overlay->Graphics().DrawingColor(grey(255));
    overlay->Graphics().FillRectangle(0, 0, W, oh);
    fw::Graphics& m = overlay->Mask()->Graphics();
    m.DrawingColor(grey(150));
    m.FillRectangle(0, 0, W, oh);
    m.DrawingColor(grey(100));
    m.DrawLine(0, oh - 1, W, oh - 1);
    g.DrawPicture(overlay, 0, 0);
  }
  g.DrawingColor(line);
  // The flat looks' outline reaches one row below the picture: no bottom line.
  g.DrawRectangle(0, 0, W, flat ? H + 1 : H);
  return pic;
}

// The second colour is exact at the start; the first is reached one line
// past the end.
void KestovaActionBar::drawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical);
}

void KestovaActionBar::drawButton(fw::Graphics& g, int64_t index, int x, int side) const {
  const double s = ScaleFactor();
  if (auto bg = drawButtonBackground(side, side, index)) g.DrawPicture(bg, x, 0);
  const fw::Ref<fw::Picture>& icon = buttons_[size_t(index)];
  const int iconSide = int(side - 8 * s);  // 4 points of margin all round
  if (!icon || iconSide <= 0) return;
  const fw::Ref<fw::Picture> rep = icon->BestRepresentation(16, 16, s);
  if (!rep) return;
  const int at = int(side / 2.0 - iconSide / 2.0);
  g.DrawPicture(rep, x + at, at, iconSide, iconSide, 0, 0, rep->Width(), rep->Height());
}

fw::Ref<fw::Picture> KestovaActionBar::drawButtonBackground(int w, int h, int64_t index) const {
  if (!isLook(style_)) return nullptr;
  auto pic = fw::New<fw::Picture>(w, h, 32);
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& m = pic->Mask()->Graphics();
  m.DrawingColor(grey(255));
  m.FillRectangle(0, 0, w, h);

  const bool hovered = index == buttonHover_ && index != buttonDown_;
  const bool pressed = !hovered && index == buttonDown_;
  const bool glare = style_ == StyleGlare;
  bool visible = false;
  fw::Color fill;
  int level = 100;
  if (hovered && useCustomColors_) {
    visible = true, fill = bgHover_, level = glare ? 0 : 100;
  } else if (hovered && !glare) {
    visible = true, fill = fw::Color::HighlightColor();
  } else if (pressed) {
    visible = true, fill = useCustomColors_ ? bgPressed_ : grey(50);
    level = useCustomColors_ && glare ? 0 : 100;
  }
  if (visible) {
    g.DrawingColor(fill);
    g.FillRectangle(0, 0, w, h);
    m.DrawingColor(grey(level));
    m.FillRectangle(0, 0, w, h);
  }
  // Separators: on the right of every button, and on the left of the first
  // one when the handle is at the left end.
  g.DrawingColor(useCustomColors_ ? borderColor_ : grey(180));
  m.DrawingColor(grey(0));
  for (fw::Graphics* on : {&g, &m}) {
    on->DrawLine(w - 1, 0, w - 1, h);
    if (index == 0 && handlePosition_ == HandleLeft) on->DrawLine(0, 0, 0, h);
  }
  return pic;
}

fw::Ref<fw::Picture> KestovaActionBar::drawGrip(int w, int h) const {
  const double s = ScaleFactor();
  auto pic = fw::New<fw::Picture>(w, h, 32);
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& m = pic->Mask()->Graphics();
  m.DrawingColor(grey(255));
  m.FillRectangle(0, 0, w, h);
  m.DrawingColor(grey(0));
  const double gh = g.Height();
  if (style_ == StyleFlatDark || style_ == StyleFlatLight) {
    // Two lines 2 points apart.
    for (double x : {1 * s, 3 * s}) m.DrawLine(x, 0, x, gh);
    g.DrawingColor(useCustomColors_ ? handleColorDark_ : style_ == StyleFlatDark ? grey(175) : grey(80));
    for (double x : {1 * s, 3 * s}) g.DrawLine(x, 0, x, gh);
  } else {
    // Three ridges, each a dark and a light line.
    for (double x : {0.0, 3 * s, 6 * s}) m.DrawRectangle(x, 0, 2 * s, gh);
    g.DrawingColor(useCustomColors_ ? handleColorDark_ : grey(75));
    for (double x : {0.0, 3 * s, 6 * s}) g.DrawLine(x, 0, x, gh);
    g.DrawingColor(useCustomColors_ ? handleColorLight_ : grey(255));
    for (double x : {1 * s, 4 * s, 7 * s}) g.DrawLine(x, 0, x, gh);
  }
  return pic;
}

// ---------------------------------------------------------------------------
// 4. Pointer
// ---------------------------------------------------------------------------

bool KestovaActionBar::onMouseDown(double x, double) {
  prevX_ = int64_t(x);
  if (fw::IsContextualClick()) return false;
  if (handlePosition_ == HandleRight || handlePosition_ == HandleLeft) isSplit_ = InHandleZone(x);
  if (isSplit_) {
    setProperty(buttonDown_, int64_t(-1), KestovaSuite::Dirty::Picture);
    isButtonDown_ = false;
  } else {
    setProperty(buttonDown_, ButtonIndexFromX(x), KestovaSuite::Dirty::Picture);
    isButtonDown_ = true;
  }
  return true;
}

void KestovaActionBar::onMouseDrag(double x, double) {
  if (isButtonDown_) setProperty(buttonDown_, ButtonIndexFromX(x), KestovaSuite::Dirty::Picture);
  const int64_t ix = int64_t(x);
  if (isSplit_ && ix != prevX_ && buttonDown_ < 0) {
    // The right handle passes the pointer's move since the last step, the
    // left one the pointer's place in the bar; prevX moves on also when the
    // step is dropped, so a right edge then lies off the pointer by it.
    if (handlePosition_ == HandleRight) SplitRight(ix - prevX_);
    else if (handlePosition_ == HandleLeft) SplitLeft(ix);
    prevX_ = ix;
  }
}

// No button is clicked. The split's steps moved the panes as they came, and
// Resized follows every press begun on the handle: the split ends where it
// stands and is reported, as its release would report it.
void KestovaActionBar::onPressLost() {
  isButtonDown_ = false;
  setProperty(buttonDown_, int64_t(-1), KestovaSuite::Dirty::Picture);
  if (std::exchange(isSplit_, false)) Resized();
}

void KestovaActionBar::onMouseUp(double x, double y) {
  if (isButtonDown_) {
    // Above or below the bar no button is under the pointer, whatever
    // column it is in: a press released there is let go.
    const bool onBar = ContainsPoint(x, y);
    const int64_t index = onBar ? ButtonIndexFromX(x) : -1;
    setProperty(buttonDown_, index, KestovaSuite::Dirty::Picture);
    if (index >= 0) {
      // The handler may ask its user, and the window may close meanwhile.
      ButtonClick(index, GetButton(index));
      if (fw::Closed(this)) return;
      setProperty(buttonDown_, int64_t(-1), KestovaSuite::Dirty::Picture);
    }
  }
  if (isSplit_) {
    Resized();
    if (fw::Closed(this)) return;
    isSplit_ = false;
  }
}

void KestovaActionBar::onMouseMove(double x, double) {
  if (handlePosition_ == HandleRight || handlePosition_ == HandleLeft) {
    const bool over = InHandleZone(x);
    MouseCursor(over ? fw::System::Cursors::SplitterEastWest() : fw::System::Cursors::StandardPointer());
    // Over the handle a hovered button keeps its look.
    if (over) return;
  }
  if (buttonDown_ >= 0) setProperty(buttonDown_, ButtonIndexFromX(x), KestovaSuite::Dirty::Picture);
  const int64_t index = ButtonIndexFromX(x);
  const int64_t old = buttonHover_;
  setProperty(buttonHover_, index, KestovaSuite::Dirty::Picture);
  if (index != old && fw::InList(buttons_, index)) ButtonHover(index, buttons_[size_t(index)]);
}

void KestovaActionBar::onMouseExit() {
  setProperty(buttonHover_, int64_t(-1), KestovaSuite::Dirty::Picture);
  setProperty(buttonDown_, int64_t(-1), KestovaSuite::Dirty::Picture);
}

void KestovaActionBar::onScaleFactorChanged(double) { Refresh(); }

// ---------------------------------------------------------------------------
// 5. Resizing steps
// ---------------------------------------------------------------------------

void KestovaActionBar::dragRange(double& lower, double& upper) const {
  lower = upper = 0;
  fw::ControlParent* parent = Parent();
  if (auto* p = dynamic_cast<fw::DesktopUIControl*>(parent)) {
    // Measured in the bar's own frame: a container's controls are placed
    // from its corner, those of another control from the same corner as it.
    const double origin = dynamic_cast<fw::DesktopContainer*>(p) ? 0 : p->Left();
    lower = origin + double(minimumLeft_);
    upper = origin + p->Width() - double(minimumRight_);
  } else if (fw::DesktopWindow* w = Window()) {
    lower = double(minimumLeft_);
    upper = w->Width() - double(minimumRight_);
  }
}

std::vector<fw::DesktopUIControl*> KestovaActionBar::selectedSiblings() const {
  // The bar's own pane and its neighbours: the siblings that begin above the
  // bar and end at or above its foot line.
  std::vector<fw::DesktopUIControl*> out;
  fw::ControlParent* parent = Parent();
  if (!parent) return out;
  for (fw::DesktopUIControl* c : parent->Controls()) {
    if (c == this || c->Parent() != parent) continue;
    if (c->Top() + c->Height() <= Top() + Height() && c->Top() < Top()) out.push_back(c);
  }
  return out;
}

namespace {
// Limits a step so that a pane it narrows keeps at least 1 point.
int64_t keepWidth(int64_t d, bool narrowsWhenPositive, int width) {
  if (narrowsWhenPositive && d > 0) return std::min<int64_t>(d, std::max(0, width - 1));
  if (!narrowsWhenPositive && d < 0) return std::max<int64_t>(d, std::min(0, 1 - width));
  return d;
}
}  // namespace

void KestovaActionBar::SplitLeft(int64_t offset) {
  double lower, upper;
  dragRange(lower, upper);
  const int left = Left();
  // A step whose new edge lies outside the range is dropped whole, in
  // either direction: the edge never stops at a bound, and the next step
  // that lands in range puts it under the pointer again.
  int64_t d = offset;
  if (left + d < lower || upper < left + d) d = 0;
  const auto panes = selectedSiblings();
  for (auto* c : panes) d = keepWidth(d, c->Left() >= left, c->Width());
  if (d == 0) return;
  // Each pane's Resized may close others, or the window: a pane closed
  // meanwhile is left as it is.
  for (auto* c : panes) {
    if (fw::Closed(this)) return;
    if (fw::Closed(c)) continue;
    if (c->Left() < left) {
      c->Width(int(c->Width() + d));
    } else {
      c->Width(int(c->Width() - d));
      c->Left(int(c->Left() + d));
    }
  }
  if (fw::Closed(this)) return;
  Width(int(Width() - d));
  Left(int(left + d));
}

void KestovaActionBar::SplitRight(int64_t delta) {
  double lower, upper;
  dragRange(lower, upper);
  const int right = Left() + Width();
  // A step towards a bound that would pass it is dropped whole; a step
  // away from a bound always counts, so an edge beyond one can come back.
  int64_t d = delta;
  if ((d < 0 && right + d < lower) || (d > 0 && upper < right + d)) d = 0;
  const auto panes = selectedSiblings();
  for (auto* c : panes) d = keepWidth(d, c->Left() >= right, c->Width());
  if (d == 0) return;
  for (auto* c : panes) {
    if (fw::Closed(this)) return;
    if (fw::Closed(c)) continue;
    if (c->Left() >= right) {
      c->Width(int(c->Width() - d));
      c->Left(int(c->Left() + d));
    } else {
      c->Width(int(c->Width() + d));
    }
  }
  if (fw::Closed(this)) return;
  Width(int(Width() + d));
}
