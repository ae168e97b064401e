// The ribbon's paint cycle: every paint redraws the whole ribbon into one
// buffer of device pixels (the renderers lay the ribbon out while they
// draw, so the paint is also the layout pass of the frames), then shows it
// scaled to the control.
//
//   Paint       the buffer at the present size and scale, shown
//   Redraw      background, tab bar, content area, border
//   Tab bar     the static button, the tabs, the caret of hidden tabs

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
    if (picBuffer_)
      g.DrawPicture(picBuffer_, 0, 0, width, height, 0, 0, picBuffer_->Width(), picBuffer_->Height());
  };
  // Locked: the last drawing stays, records and hosted controls untouched.
  if (lockUpdate_) return show();
  // Whole pixels, so a fractional scale keeps its buffer from paint to
  // paint; a side beyond a picture's limit is drawn softer.
  const double sf = ScaleFactor();
  const auto pixels = [&](double points) {
    return int64_t(fw::Picture::LimitSide(fw::TruncToInt64(points * sf), 0));
  };
  const int64_t w = pixels(width), h = pixels(height);
  if (w < 1 || h < 1)
    picBuffer_ = nullptr;
  else if (!picBuffer_ || picBuffer_->Width() != w || picBuffer_->Height() != h)
    picBuffer_ = fw::New<fw::Picture>(int(w), int(h));
  repaint();
  show();
  // What the paint found is applied right after it: the first tab becomes
  // the selected one (silently), the hosted controls go where the drawing
  // placed them, and those it had no room for hide.
  AfterPaint([this] {
    if (!selectedTab_ && !tabs_.empty()) selectedTab_ = tabs_.front();
    rectsUpdate();
  });
}

KestovaRibbon::TabRef KestovaRibbon::shownTab() const {
  if (selectedTab_ || tabs_.empty()) return selectedTab_;
  return tabs_.front();
}

// ---- Redraw -------------------------------------------------------------------------

void KestovaRibbon::repaint() {
  const TabRef tab = shownTab();
  // The hosted items the drawing places, and those it has no room for,
  // are listed afresh.
  rectChildren_.clear();
  unplaced_.clear();
  if (!picBuffer_) return;
  fw::Graphics& g = picBuffer_->Graphics();
  const double sf = ScaleFactor();
  const double W = picBuffer_->Width(), H = picBuffer_->Height();

  // Without a palette (no style assigned yet, or one outside the
  // enumeration) the fill is black, like every start colour.
  fw::Color background = fw::Color::RGB(0, 0, 0);
  if (currentStyle_ == Styles::Light) background = fw::Color::RGB(0xF5, 0xF6, 0xF7);
  if (customColors_) background = backgroundColor_;
  g.DrawingColor(background);
  g.FillRectangle(0, 0, W, H);

  const bool hasTabs = !tabs_.empty() && tab;
  if (tabBarVisible_) {
    if (const fw::Ref<fw::Picture> bar = drawTabBar()) {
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
  if (const fw::Ref<fw::Picture> content = drawTabContent(tab)) g.DrawPicture(content, area.Left, area.Top);

  // At the very top of its window the ribbon needs no border; below it,
  // one line along the top and one along the bottom (the sides fall
  // outside the buffer).
  if (Top() > 0 && hasBorder_) {
    g.DrawingColor(getBorderColor());
    g.DrawRectangle(-sf, 0, W + 2 * sf, H);
  }
}

// ---- Tab bar ------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRibbon::captionCell(const KestovaRibbonItem& item, const QString& caption) const {
  const double sf = ScaleFactor();
  const double p = fw::TruncToInt64(8 * sf);
  return newPicture(double(captionWidth(item, caption)) + 2 * p, fw::TruncToInt64(24 * sf));
}

void KestovaRibbon::drawCellCaption(fw::Picture& cell, const KestovaRibbonItem& item, const QString& caption,
                                    fw::Color c) const {
  if (caption.isEmpty()) return;
  const double sf = ScaleFactor();
  const double p = fw::TruncToInt64(8 * sf);
  const double w = double(captionWidth(item, caption));
  fw::Graphics& g = cell.Graphics();
  applyTextProperties(&item, g);
  g.DrawingColor(c);
  // Centred vertically, p from the left edge, on one line.
  const double h = fw::TruncToInt64(std::ceil(g.StringHeight(caption, w)));
  g.DrawText(caption, p, fw::TruncToInt64(cell.Height() / 2.0 - h / 2 + g.FontAscent()), w);
}

fw::Ref<fw::Picture> KestovaRibbon::drawItemTab(const KestovaRibbonTab* tab) const {
  if (!tab) return nullptr;
  // The selected tab is open to the content whatever its Enabled.
  const bool active = tab == shownTab().get() || (isHovered(*tab) && tab->Enabled() && Enabled());
  const fw::Ref<fw::Picture> cell = captionCell(*tab, tab->Caption());
  if (!cell) return nullptr;
  fw::Graphics& g = cell->Graphics();
  const double W = cell->Width(), H = cell->Height();
  if (active) {
    g.DrawingColor(getTabBGColor(*tab));
    g.FillRectangle(0, 0, W, H);
  }
  drawCellCaption(*cell, *tab, tab->Caption(), getTabTextColor(*tab));
  if (active) {
    // Top and sides; no bottom line, the tab opens into the content.
    g.DrawingColor(getTabBorderColor(*tab));
    g.PenSize(2 * ScaleFactor());
    g.DrawLine(0, 0, W, 0);
    g.PenSize(1);
    g.DrawLine(0, 0, 0, H);
    g.DrawLine(W - 1, 0, W - 1, H);
  }
  return cell;
}

fw::Ref<fw::Picture> KestovaRibbon::drawButtonStatic() const {
  if (!staticButton_) return nullptr;
  const KestovaRibbonButton& button = *staticButton_;
  const fw::Ref<fw::Picture> cell = captionCell(button, button.Caption());
  if (!cell) return nullptr;
  fw::Graphics& g = cell->Graphics();
  const double sf = ScaleFactor();
  const double W = cell->Width(), H = cell->Height();
  g.DrawingColor(getStaticButtonBGColor(button));
  g.FillRectangle(0, 0, W, H);
  drawCellCaption(*cell, button, button.Caption(), getStaticButtonTextColor(button));
  const bool hovered = isHovered(button) && button.Enabled() && Enabled();
  if (button.Menu()) {
    // The buttons' corner tick, two pixels further in while hovered.
    const int64_t t = fw::TruncToInt64(4 * sf);
    const double x = double(fw::TruncToInt64(W - double(t) - 2)) - (hovered ? 2 : 0);
    drawMark(g, iconDropdownTick_, getTickColor(&button), t, x, H - double(t) - 2);
  }
  if (hovered) {
    const double pen = 2 * sf;
    g.PenSize(pen);
    g.DrawingColor(getStaticButtonBorderColor(button));
    g.DrawLine(0, -2, 0, H + 4);
    g.DrawLine(W - pen, -2, W - pen, H + 4);
    g.PenSize(1);
  }
  return cell;
}

fw::Ref<fw::Picture> KestovaRibbon::drawTabBar() {
  hiddenTabs_.clear();
  if (!picBuffer_) return nullptr;
  const double sf = ScaleFactor();
  const fw::Ref<fw::Picture> strip = newPicture(picBuffer_->Width(), fw::TruncToInt64(24 * sf));
  if (!strip) return nullptr;
  fw::Graphics& g = strip->Graphics();
  const double W = strip->Width(), H = strip->Height();

  double x = 0;
  if (const fw::Ref<fw::Picture> button = drawButtonStatic()) {
    g.DrawPicture(button, 0, 0);
    staticButton_->bounds = fw::Rect(0, 0, button->Width() / sf, button->Height() / sf);
    x = double(fw::TruncToInt64(button->Width() + 4 * sf));
  }
  // Room for the caret stays free; once a tab has none, neither has any
  // tab after it.
  const double c = fw::TruncToInt64(7 * sf);
  for (const TabRef& tab : tabs_) {
    const fw::Ref<fw::Picture> drawn = drawItemTab(tab.get());
    if (!drawn) continue;
    if (!hiddenTabs_.empty() || x + drawn->Width() + c + 8 * sf > W) {
      hiddenTabs_.push_back(tab);
      tab->bounds = fw::Rect();
      continue;
    }
    g.DrawPicture(drawn, x, 0);
    tab->bounds = fw::Rect(x / sf, 0, drawn->Width() / sf, drawn->Height() / sf);
    x += drawn->Width();
  }
  if (hiddenTabs_.empty()) {
    tabCaretBounds_ = fw::Rect();
  } else {
    const double cx = W - 4 * sf - c, cy = H / 2 - c / 2;
    tabCaretBounds_ = fw::Rect(cx / sf, cy / sf, c / sf, c / sf);
    drawMark(g, iconDropdownCaret_, getTickColor(nullptr), int64_t(c), cx, cy);
  }
  return strip;
}
