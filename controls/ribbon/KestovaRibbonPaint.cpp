// The ribbon's paint cycle: every paint redraws the whole ribbon into one
// buffer of device pixels (the renderers lay the ribbon out while they
// draw, so the paint is also the layout pass of the frames), then shows it
// scaled to the control.
//
//   Paint       the buffer at the present size and scale, shown
//   Redraw      background, tab bar, content area, border
//   Renderers   the tab bar and the content (nothing drawn yet)

#include "controls/ribbon/KestovaRibbon.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>

// ---- Paint --------------------------------------------------------------------------

void KestovaRibbon::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double width = Width(), height = Height();
  const auto show = [&] {
    if (picBuffer)
      g.DrawPicture(picBuffer, 0, 0, width, height, 0, 0, picBuffer->Width(), picBuffer->Height());
  };
  // Locked: the last drawing stays, records and hosted controls untouched.
  if (mLockUpdate) return show();
  // Whole pixels, so a fractional scale keeps its buffer from paint to
  // paint; a side beyond a picture's limit is drawn softer.
  const double sf = ScaleFactor();
  const auto pixels = [&](double points) {
    return std::clamp<int64_t>(fw::TruncToInt64(points * sf), 0, fw::Picture::kMaxSide);
  };
  const int64_t w = pixels(width), h = pixels(height);
  if (w < 1 || h < 1)
    picBuffer = nullptr;
  else if (!picBuffer || picBuffer->Width() != w || picBuffer->Height() != h)
    picBuffer = fw::New<fw::Picture>(int(w), int(h));
  repaint();
  show();
  // What the paint found is applied right after it: the first tab becomes
  // the selected one (silently), the hosted controls go where the drawing
  // placed them.
  AfterPaint([this] {
    if (!mSelectedTab && !Tabs.empty()) mSelectedTab = Tabs.front();
    rectsUpdate();
  });
}

KestovaRibbon::TabRef KestovaRibbon::shownTab() const {
  if (mSelectedTab || Tabs.empty()) return mSelectedTab;
  return Tabs.front();
}

// ---- Redraw -------------------------------------------------------------------------

void KestovaRibbon::repaint() {
  const TabRef tab = shownTab();
  // The hosted items the drawing places are listed afresh.
  rectChildren.clear();
  if (!picBuffer) return;
  fw::Graphics& g = picBuffer->Graphics();
  const double sf = ScaleFactor();
  const double W = picBuffer->Width(), H = picBuffer->Height();

  // Without a palette (no style assigned yet, or one outside the
  // enumeration) the fill is black, like every start colour.
  fw::Color background = fw::Color::RGB(0, 0, 0);
  if (mCurrentStyle == Styles::Light) background = fw::Color::RGB(0xF5, 0xF6, 0xF7);
  if (mCustomColors) background = mBackgroundColor;
  g.DrawingColor(background);
  g.FillRectangle(0, 0, W, H);

  const bool hasTabs = !Tabs.empty() && tab;
  if (mTabBarVisible) {
    if (const fw::Ref<fw::Picture> bar = draw_TabBar()) {
      const double barHeight = bar->Height();
      g.DrawPicture(bar, 0, 0, W, barHeight, 0, 0, bar->Width(), barHeight);
      if (hasTabs) {
        // The content area, and its edge under the bar broken where the
        // selected tab opens into it.
        g.DrawingColor(getTabBGColor(*tab));
        g.FillRectangle(0, barHeight, W, H);
        g.DrawingColor(getTabBorderColor(*tab));
        g.DrawLine(0, H - 1, W, H - 1);
        const fw::Rect at = tab->bounds.value_or(fw::Rect());
        g.DrawLine(0, barHeight, at.Left * sf, barHeight);
        g.DrawLine(at.Right() * sf, barHeight, W, barHeight);
      }
    }
  } else if (hasTabs) {
    g.DrawingColor(getTabBGColor(*tab));
    g.FillRectangle(0, 0, W, H);
    g.DrawingColor(getTabBorderColor(*tab));
    g.DrawLine(0, 0, W, 0);
    g.DrawLine(0, H - 1, W, H - 1);
  }

  const fw::Rect& area = layout().tabArea;
  if (const fw::Ref<fw::Picture> content = draw_TabContent(tab)) g.DrawPicture(content, area.Left, area.Top);

  // At the very top of its window the ribbon needs no border; below it,
  // one line along the top and one along the bottom (the sides fall
  // outside the buffer).
  if (Top() > 0 && mHasBorder) {
    g.DrawingColor(getBorderColor());
    g.DrawRectangle(-sf, 0, W + 2 * sf, H);
  }
}

// ---- Renderers ----------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRibbon::draw_TabBar() { return nullptr; }

fw::Ref<fw::Picture> KestovaRibbon::draw_TabContent(const TabRef&) { return nullptr; }
