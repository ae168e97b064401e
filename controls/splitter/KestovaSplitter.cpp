// Sections: properties; input; resizing the neighbours; paint.
// The four looks are in KestovaSplitterLooks.cpp.

#include "controls/splitter/KestovaSplitter.h"

#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

KestovaSplitter::KestovaSplitter() {
  Withhold(fw::ControlEvents::Keys | fw::ControlEvents::Focus | fw::ControlEvents::MouseWheel |
           fw::ControlEvents::ContextualMenu);
}

KestovaSplitter::~KestovaSplitter() = default;

// ---- Properties ---------------------------------------------------------------------------

void KestovaSplitter::Style(int64_t v) {
  if (style_ == v) return;
  style_ = v;
  isDirty_ = true;
  Refresh(true);
}

int64_t KestovaSplitter::thickness() const { return std::min(Width(), Height()); }

void KestovaSplitter::MinimumLeftTop(int64_t v) {
  const int64_t t = thickness();
  minimumLeft_ = v < t ? t : v;
}

void KestovaSplitter::MinimumRightBottom(int64_t v) {
  const int64_t t = thickness();
  minimumRight_ = v < t ? 2 * t : v;
}

fw::ControlParent* KestovaSplitter::myParent() const {
  if (fw::ControlParent* p = Parent()) return p;
  return Window();
}

int64_t KestovaSplitter::PercentToValue(int64_t percent, int64_t total) const {
  return fw::TruncToInt64(double(percent) / 100.0 * double(total));
}

// ---- Input --------------------------------------------------------------------------------

bool KestovaSplitter::onMouseDown(double x, double y) {
  isMouseDown_ = true;
  isDirty_ = true;  // a look may show the press
  Refresh(false);
  prevX_ = fw::TruncToInt64(x);
  prevY_ = fw::TruncToInt64(y);
  return true;
}

// The press position stays the reference for the whole drag: the bar moves
// with the pointer, so the difference is the movement since the last step.
void KestovaSplitter::onMouseDrag(double x, double y) {
  const int64_t dx = fw::TruncToInt64(x) - prevX_;
  const int64_t dy = fw::TruncToInt64(y) - prevY_;
  if (dx == 0 && dy == 0) return;
  if (vertical()) SplitV(dx);
  else SplitH(dy);
  Moving();
  if (fw::Closed(this)) return;
  hasMoved_ = true;
}

// The split stays where the drag left it (each step raised Moving); Moved
// does not follow.
void KestovaSplitter::onPressLost() { endPress(); }

void KestovaSplitter::onMouseUp(double, double) {
  if (endPress()) Moved();
}

bool KestovaSplitter::endPress() {
  prevX_ = 0;
  prevY_ = 0;
  isMouseDown_ = false;
  isDirty_ = true;
  Refresh(false);
  return std::exchange(hasMoved_, false);
}

// The reverse of the orientation test: a square bar shows east-west.
void KestovaSplitter::onMouseMove(double, double) {
  MouseCursor(Height() < Width() ? fw::System::Cursors::SplitterNorthSouth()
                                 : fw::System::Cursors::SplitterEastWest());
}

void KestovaSplitter::onMouseExit() {
  MouseCursor(fw::System::Cursors::StandardPointer());
  MouseExit();
}

// ---- Resizing the neighbours ----------------------------------------------------------------

void KestovaSplitter::SplitH(int64_t delta) { split(delta, false); }
void KestovaSplitter::SplitV(int64_t delta) { split(delta, true); }

// `vertical` is the bar's: it moves along x, and its neighbours are the
// controls within its top-to-bottom extent.
void KestovaSplitter::split(int64_t delta, bool vertical) {
  fw::ControlParent* container = myParent();
  // A bar in no window has nothing to move against.
  if (!container) return;
  // Geometry is in int; beyond 2^40 points every value acts alike, and the
  // sums below stay far from overflowing.
  constexpr int64_t kFar = int64_t(1) << 40;
  delta = std::clamp<int64_t>(delta, -kFar, kFar);
  const int64_t minimumLeft = std::min(minimumLeft_, kFar), minimumRight = std::min(minimumRight_, kFar);

  // Limits. A window and a container pane measure their controls from their
  // own corner; a control that holds controls shares its controls' space.
  int64_t nearLimit = minimumLeft, farLimit = 0;
  if (auto* window = dynamic_cast<fw::DesktopWindow*>(container)) {
    farLimit = int64_t(vertical ? window->Width() : window->Height()) - minimumRight;
  } else if (auto* pane = dynamic_cast<fw::DesktopContainer*>(container)) {
    farLimit = int64_t(vertical ? pane->Width() : pane->Height()) - minimumRight;
  } else if (auto* holder = dynamic_cast<fw::DesktopUIControl*>(container)) {
    const int64_t start = vertical ? holder->Left() : holder->Top();
    nearLimit = start + minimumLeft;
    farLimit = start + (vertical ? holder->Width() : holder->Height()) - minimumRight;
  } else {
    nearLimit = farLimit = 0;
  }
  const int64_t pos = vertical ? Left() : Top();
  const int64_t size = vertical ? Width() : Height();
  if (pos + delta < nearLimit) delta = nearLimit - pos;
  if (pos + size + delta > farLimit) delta = farLimit - pos - size;

  // Neighbours, classified against the bar's place before the move.
  struct Neighbour { fw::DesktopUIControl* control; bool nearSide; };
  std::vector<Neighbour> neighbours;
  const int64_t across = vertical ? Top() : Left();
  const int64_t acrossEnd = across + (vertical ? Height() : Width());
  container->ForEachControl([&](fw::DesktopUIControl* c) {
    if (c == this || c->Parent() != container) return;
    const int64_t a = vertical ? c->Top() : c->Left();
    const int64_t aEnd = a + (vertical ? c->Height() : c->Width());
    if (a < across || aEnd > acrossEnd) return;
    // Ties: level with the bar counts as left of a vertical bar and as
    // below a horizontal one.
    const bool nearSide = vertical ? c->Left() <= Left() : c->Top() < Top();
    neighbours.push_back({c, nearSide});
  });
  // No neighbour is given a negative size: the drag stops where the first
  // one reaches zero.
  for (const Neighbour& n : neighbours) {
    const int64_t extent = vertical ? n.control->Width() : n.control->Height();
    if (n.nearSide) delta = std::max(delta, -extent);
    else delta = std::min(delta, extent);
  }
  // Each neighbour's Resized may close others, or the window: one closed
  // meanwhile is left as it is.
  for (const Neighbour& n : neighbours) {
    if (fw::Closed(this)) return;
    fw::DesktopUIControl* c = n.control;
    if (fw::Closed(c)) continue;
    if (vertical) {
      if (n.nearSide) {
        c->Width(fw::TruncToInt(double(c->Width() + delta)));
      } else {
        c->Width(fw::TruncToInt(double(c->Width() - delta)));
        c->Left(fw::TruncToInt(double(c->Left() + delta)));
      }
    } else {
      if (n.nearSide) {
        c->Height(fw::TruncToInt(double(c->Height() + delta)));
      } else {
        c->Height(fw::TruncToInt(double(c->Height() - delta)));
        c->Top(fw::TruncToInt(double(c->Top() + delta)));
      }
    }
    c->Refresh(false);
  }
  if (fw::Closed(this)) return;
  if (vertical) Left(fw::TruncToInt(double(Left() + delta)));
  else Top(fw::TruncToInt(double(Top() + delta)));
}

// ---- Paint --------------------------------------------------------------------------------

int KestovaSplitter::pixelWidth() const { return fw::TruncToInt(Width() * ScaleFactor()); }
int KestovaSplitter::pixelHeight() const { return fw::TruncToInt(Height() * ScaleFactor()); }

void KestovaSplitter::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double s = ScaleFactor();
  const int w = fw::TruncToInt(g.Width() * s), h = fw::TruncToInt(g.Height() * s);
  // Nothing to draw: no pixels, or a style without a look.
  if (!fw::Picture::Fits(w, h)) return;
  if (style_ < 0 || style_ > 3) return;
  // The look is rendered again only when it can differ: a new size, a new
  // style, a press or a release.
  if (!picBuffer_ || picBuffer_->Width() != w || picBuffer_->Height() != h || isDirty_) {
    picBuffer_ = fw::New<fw::Picture>(w, h, 32);
    repaint();
    isDirty_ = false;
  }
  // One pixel of the picture on one pixel of the screen.
  g.DrawPicture(picBuffer_, 0, 0, w / s, h / s, 0, 0, w, h);
}

void KestovaSplitter::repaint() {
  ++rebuilds_;
  fw::Ref<fw::Picture> look;
  switch (style_) {
    case 0: look = DrawPlain(); break;
    case 1: look = DrawOSX(); break;
    case 2: look = DrawBlueOffice(); break;
    case 3: look = DrawLinux(); break;
    default: return;
  }
  picBuffer_->Graphics().DrawPicture(look, 0, 0);
  picBuffer_->Mask(true)->Graphics().DrawPicture(look->Mask(true), 0, 0);
}
