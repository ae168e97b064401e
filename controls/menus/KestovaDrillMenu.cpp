#include "controls/menus/KestovaDrillMenu.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopApplication.h"
#include "glyphs/KestovaGlyphData.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace {

// The picture's shape in one colour, keeping every pixel's opacity.
fw::Ref<fw::Picture> silhouette(const fw::Ref<fw::Picture>& rep, fw::Color tint) {
  auto out = fw::New<fw::Picture>(rep->Width(), rep->Height());
  fw::Graphics& from = rep->Graphics();
  fw::Graphics& to = out->Graphics();
  for (int y = 0; y < rep->Height(); ++y)
    for (int x = 0; x < rep->Width(); ++x)
      to.Pixel(x, y, fw::Color::RGB(tint.Red(), tint.Green(), tint.Blue(), from.Pixel(x, y).Alpha()));
  return out;
}

}  // namespace

KestovaDrillMenu::KestovaDrillMenu() : animTimer_(fw::New<fw::Timer>()) {
  animTimer_->RunMode(fw::Timer::RunModes::Off);
  animTimer_->Action = [this] { slideTick(); };
  fadeTimer_ = fw::New<fw::Timer>();
  fadeTimer_->RunMode(fw::Timer::RunModes::Off);
  fadeTimer_->Action = [this] { fadeTick(); };
}
KestovaDrillMenu::~KestovaDrillMenu() = default;

void KestovaDrillMenu::AddItem(const ItemRef& item) {
  if (!item) return;
  item->ParentMenu = this;
  items_.push_back(item);
  if (!currentView_ && !lockUpdate_) requestRefresh();
}

KestovaDrillMenu::ItemRef KestovaDrillMenu::Item(int64_t index) const {
  if (index < 0 || index >= ItemCount()) return nullptr;
  return items_[size_t(index)];
}

void KestovaDrillMenu::InsertItem(int64_t index, const ItemRef& item) {
  if (!item) return;
  index = std::max<int64_t>(index, 0);
  item->ParentMenu = this;
  if (index >= ItemCount())
    items_.push_back(item);
  else
    items_.insert(items_.begin() + index, item);
  if (!currentView_ && !lockUpdate_) requestRefresh();
}

void KestovaDrillMenu::RemoveItem(int64_t index) {
  if (index < 0 || index >= ItemCount()) return;
  const ItemRef removed = items_[size_t(index)];
  items_.erase(items_.begin() + index);
  if (currentView_ && (currentView_ == removed || currentView_->isChildOf(removed)))
    CurrentView(removed->Parent());
}

void KestovaDrillMenu::RemoveAll() {
  items_.clear();
  hoverItem_ = nullptr;
  selectedItem_ = nullptr;
  CurrentView(nullptr);
}

bool KestovaDrillMenu::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > ItemCount() - 1) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaDrillMenu::ItemRef KestovaDrillMenu::ValueItem() const { return Item(iterationIndex_); }

fw::Variant KestovaDrillMenu::Value() const {
  const ItemRef v = ValueItem();
  if (!v) return fw::Variant();
  return fw::Variant(fw::Ref<fw::Object>(v));
}

const std::vector<KestovaDrillMenu::ItemRef>& KestovaDrillMenu::ShownItems() const {
  if (!currentView_) return items_;
  if (currentView_->Children.empty()) {
    // A leaf on show lists the level it belongs to.
    if (const ItemRef p = currentView_->Parent()) return p->Children;
    return items_;
  }
  return currentView_->Children;
}

void KestovaDrillMenu::CurrentView(const ItemRef& view) {
  // Before the first paint there is nothing on screen to slide away: the new
  // level simply shows at that paint.
  const bool slide = animated_ && painted_;
  // The level on screen, drawn again only when a slide needs it.
  fw::Ref<fw::Picture> outgoing = slide ? (IsSliding() ? picBuffer_ : levelPicture()) : nullptr;
  currentView_ = view;
  scrollPosition_ = 0;  // a reset, not an assignment: no ScrollChange
  if (slide && outgoing) {
    previousState_ = outgoing;
    picBuffer_ = levelPicture();
    animOffset_ = 0;
    // At least a pixel a tick, so a narrow menu still ends its slide.
    animStep_ = std::max(1, int(std::trunc(Width() * ScaleFactor() / 15)));
    animTimer_->Period(10);
    animTimer_->RunMode(fw::Timer::RunModes::Multiple);
    return;
  }
  finishViewChange();
}

void KestovaDrillMenu::finishViewChange() {
  if (setScroll_ < 1) {
    const int64_t target = setScroll_;
    setScroll_ = 1;
    scrollPosition(target);
  }
  requestRefresh();
  ViewChange(currentView_);
}

bool KestovaDrillMenu::IsSliding() const { return animTimer_->RunMode() != fw::Timer::RunModes::Off; }

void KestovaDrillMenu::slideTick() {
  if (!previousState_ || animOffset_ > -previousState_->Width()) {
    animOffset_ -= animStep_;
    requestRefresh();
    if (previousState_) return;
  }
  animTimer_->RunMode(fw::Timer::RunModes::Off);
  previousState_ = nullptr;
  finishViewChange();
}

std::pair<double, double> KestovaDrillMenu::SlidePositions() const {
  const double W = previousState_ ? previousState_->Width() : std::trunc(Width() * ScaleFactor());
  const double o = animOffset_;
  if (animDirection_ == 1) return {std::max(0.0, W + o), std::min(0.0, o)};
  if (animDirection_ == -1) return {std::min(0.0, -W + std::abs(o)), std::min(W, std::abs(o))};
  return {W, W};  // neither level shows
}

void KestovaDrillMenu::LockUpdate(bool v) {
  lockUpdate_ = v;
  if (!v) requestRefresh();
}

void KestovaDrillMenu::RowHeight(int64_t v) {
  const double scale = ScaleFactor();
  rowHeight_ = scale > double(v) ? int64_t(std::trunc(scale)) : v;
  requestRefresh();
}

int64_t KestovaDrillMenu::getScrollMax() const {
  const int64_t fit = Height() / std::max<int64_t>(1, rowHeight_);
  return fit - (currentView_ ? 1 : 0) - int64_t(ShownItems().size());
}

void KestovaDrillMenu::scrollPosition(int64_t v) {
  const int64_t low = getScrollMax();
  if (v < low) v = low;
  if (v > 0) v = 0;
  scrollPosition_ = v;
  ScrollChange();
  requestRefresh();
}

std::pair<size_t, size_t> KestovaDrillMenu::layoutRows() {
  const double s = ScaleFactor();
  const double W = std::trunc(Width() * s), H = std::trunc(Height() * s);
  const double rowPx = std::trunc(double(rowHeight_) * s);
  double y = 0;
  backBounds_ = fw::Rect();
  if (currentView_) {
    backBounds_ = fw::Rect(0, 0, W, rowPx);
    y = rowPx;
  }
  const double top = y;
  y += double(scrollPosition_) * double(rowHeight_) * s;
  const std::vector<ItemRef>& rows = ShownItems();
  // Every row gets its Bounds, the hidden ones included, but only by
  // arithmetic: a level of thousands costs no more to paint than a screenful.
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->Bounds = fw::Rect(0, y + double(i) * rowPx, W, rowPx);
  if (rowPx <= 0) return {0, 0};
  const double firstRow = std::floor((top - y) / rowPx);
  const double lastRow = std::ceil((H - y) / rowPx);
  const size_t first = size_t(std::clamp(firstRow, 0.0, double(rows.size())));
  const size_t last = size_t(std::clamp(lastRow, double(first), double(rows.size())));
  return {first, last};
}

void KestovaDrillMenu::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  if (lockUpdate_ || g.Width() <= 0 || g.Height() <= 0) return;
  painted_ = true;
  if (IsSliding() && previousState_ && picBuffer_) {
    const double s = ScaleFactor();
    g.DrawingColor(backgroundColor(false));
    g.FillRectangle(0, 0, g.Width(), g.Height());
    if (animDirection_ == 1 || animDirection_ == -1) {
      const auto [in, out] = SlidePositions();
      g.DrawPicture(picBuffer_, in / s, 0, picBuffer_->Width() / s, picBuffer_->Height() / s, 0, 0,
                    picBuffer_->Width(), picBuffer_->Height());
      g.DrawPicture(previousState_, out / s, 0, previousState_->Width() / s, previousState_->Height() / s,
                    0, 0, previousState_->Width(), previousState_->Height());
    }
    return;
  }
  drawLevel(g, g.Width(), g.Height());
}

fw::Color KestovaDrillMenu::backgroundColor(bool resting) const {
  if (customColors_) return bgColor_;
  if (!KestovaColors::SystemAware::IsDarkMode(false)) return fw::Color::LightTingeColor();
  // At rest a dark menu stands a little above the window's fill; the slide
  // shows the fill itself.
  const fw::Color f = fw::Color::FillColor();
  if (!resting) return f;
  const auto up = [](int c) { return std::min(c + 20, 255); };
  return fw::Color::RGB(up(f.Red()), up(f.Green()), up(f.Blue()));
}

fw::Ref<fw::Picture> KestovaDrillMenu::levelPicture() {
  const double s = ScaleFactor();
  const int W = int(Width() * s), H = int(Height() * s);
  if (W < 1 || H < 1) return nullptr;
  auto pic = fw::New<fw::Picture>(W, H);
  fw::Graphics& g = pic->Graphics();
  g.Scale(s, s);
  drawLevel(g, Width(), Height());
  return pic;
}

void KestovaDrillMenu::drawLevel(fw::Graphics& g, double width, double height) {
  const double s = ScaleFactor();
  const auto [first, last] = layoutRows();
  // Bounds are in pixels; the graphics here draws in points.
  const auto points = [s](const fw::Rect& r) { return fw::Rect(r.Left / s, r.Top / s, r.Width / s, r.Height / s); };
  g.DrawingColor(backgroundColor(true));
  g.FillRectangle(0, 0, width, height);
  const std::vector<ItemRef>& rows = ShownItems();
  for (size_t i = first; i < last; ++i) drawRow(g, *rows[i], points(rows[i]->Bounds));
  if (currentView_) drawBackRow(g, points(backBounds_));
  drawScrollbar(g);
}

// A row: caption after the icon's place, the chevron's place when it has
// children, the separator at its foot.
KestovaDrillMenu::RowStyle KestovaDrillMenu::rowStyle(const KestovaDrillMenuItem& item) const {
  // Selected wins over hover; the menu's colours only with CustomColors, the
  // item's own (colours, fonts and styles) with its CustomStyle.
  const bool selected = selectedItem_.get() == &item, hover = !selected && hoverItem_.get() == &item;
  const bool own = item.CustomStyle();
  const fw::Color white = fw::Color::RGB(255, 255, 255);
  RowStyle st;
  // The separator: BorderColor, then the item's own hover and selected
  // border colours over it.
  st.separator = customColors_ || own ? borderColor_ : fw::Color::DarkBevelColor();
  if (own) {
    st.separator = item.BorderColor();
    if (hoverItem_.get() == &item) st.separator = item.BorderColorHover();
    if (selectedItem_.get() == &item) st.separator = item.BorderColorSelected();
  }
  if (selected) {
    st.background = own ? item.BGColorSelected() : customColors_ ? itemBGColorSelected_ : fw::Color::HighlightColor();
    st.text = own ? item.TextColorSelected() : customColors_ ? textColorSelected_ : white;
    st.badge = own ? item.NotificationBGColorSelected() : customColors_ ? notificationBGColorSelected_ : white;
    st.font = own ? item.TextFontSelected() : textFontSelected_;
    st.size = own ? item.TextSizeSelected() : textSizeSelected_;
    st.bold = own ? item.TextBoldSelected() : textBoldSelected_;
    st.italic = own ? item.TextItalicSelected() : textItalicSelected_;
    st.underline = own ? item.TextUnderlineSelected() : textUnderlineSelected_;
    st.filled = true;
  } else if (hover) {
    st.background = own ? item.BGColorHover() : customColors_ ? itemBGColorHover_ : fw::Color::HighlightColor();
    st.text = own ? item.TextColorHover() : customColors_ ? textColorHover_ : white;
    st.badge = own ? item.NotificationBGColorHover() : customColors_ ? notificationBGColorHover_ : white;
    st.font = own ? item.TextFontHover() : textFontHover_;
    st.size = own ? item.TextSizeHover() : textSizeHover_;
    st.bold = own ? item.TextBoldHover() : textBoldHover_;
    st.italic = own ? item.TextItalicHover() : textItalicHover_;
    st.underline = own ? item.TextUnderlineHover() : textUnderlineHover_;
    st.filled = true;
  } else {
    st.background = own ? item.BGColor() : itemBGColor_;
    st.filled = own || customColors_;
    st.text = own ? item.TextColor() : customColors_ ? textColor_ : fw::Color::TextColor();
    st.badge = own ? item.NotificationBGColor() : customColors_ ? notificationBGColor_ : fw::Color::HighlightColor();
    st.font = own ? item.TextFont() : textFont_;
    st.size = own ? item.TextSize() : textSize_;
    st.bold = own ? item.TextBold() : textBold_;
    st.italic = own ? item.TextItalic() : textItalic_;
    st.underline = own ? item.TextUnderline() : textUnderline_;
  }
  return st;
}

void KestovaDrillMenu::applyFontStyles(fw::Graphics& g, const RowStyle& st) {
  g.FontName(st.font);
  g.FontSize(st.size > 0 ? double(st.size) : 14);  // 0: the default size
  g.Bold(st.bold);
  g.Italic(st.italic);
  g.Underline(st.underline);
}

void KestovaDrillMenu::drawRow(fw::Graphics& g, const KestovaDrillMenuItem& item, const fw::Rect& r) const {
  const double p = 10;
  const RowStyle style = rowStyle(item);
  if (style.filled) {
    g.DrawingColor(style.background);
    g.FillRectangle(r.Left, r.Top, r.Width, r.Height);
  }
  double left = r.Left + p, room = r.Width - 2 * p;
  if (const fw::Ref<fw::Picture>& icon = item.Icon()) {
    const double s = ScaleFactor();
    fw::Ref<fw::Picture> rep = icon->BestRepresentation(int(16 * s), int(16 * s), s);
    if (rep && item.ShiftIcon()) rep = silhouette(rep, fw::Color::TextColor());
    if (rep) g.DrawPicture(rep, r.Left + p, r.Top + r.Height / 2 - 8, 16, 16, 0, 0, rep->Width(), rep->Height());
    left += 26;
    room -= 26;
  }
  if (item.ItemCount() > 0) {
    const fw::Ref<fw::Picture>& c = chevron(true);
    if (c) g.DrawPicture(c, r.Left + r.Width - p - 16, r.Top + r.Height / 2 - 8, 16, 16, 0, 0, c->Width(), c->Height());
  }
  room -= 16;
  applyFontStyles(g, style);
  // The badge, for a count of 0 or more: a capsule at the caption's right.
  if (item.NotificationCount() >= 0) {
    const QString digits = QString::number(item.NotificationCount());
    const double q = 8, bw = std::trunc(g.TextWidth(digits) + 2 * q), bh = std::trunc(g.TextHeight());
    const double bx = left + room - bw - p, by = r.Top + r.Height / 2 - bh / 2;
    g.DrawingColor(style.badge);
    g.FillRoundRectangle(bx, by, bw, bh, bh, bh);
    g.DrawingColor(fw::Color::LightTingeColor());
    g.DrawText(digits, bx + q, by + bh / 2 + g.FontSize() / 3);
    room -= p + bw;
  }
  g.DrawingColor(style.text);
  g.DrawText(item.Caption(), std::floor(left), r.Top + r.Height / 2 + g.FontSize() / 3, std::max(0.0, room), true);
  g.DrawingColor(style.separator);
  g.FillRectangle(r.Left, r.Top + r.Height - 1 / ScaleFactor(), r.Width, 1 / ScaleFactor());  // one pixel
}

void KestovaDrillMenu::drawBackRow(fw::Graphics& g, const fw::Rect& r) const {
  // Not over and without custom colours the menu's background shows through.
  if (isOverBack_ || customColors_) {
    g.DrawingColor(isOverBack_ ? (customColors_ ? itemBGColorHover_ : fw::Color::HighlightColor()) : itemBGColor_);
    g.FillRectangle(r.Left, r.Top, r.Width, r.Height);
  }
  const QString text = currentView_->BackItemText().isEmpty() ? backItemText_ : currentView_->BackItemText();
  if (const fw::Ref<fw::Picture>& c = chevron(false))
    g.DrawPicture(c, r.Left + 10, r.Top + r.Height / 2 - 8, 16, 16, 0, 0, c->Width(), c->Height());
  RowStyle st;
  st.text = isOverBack_ ? (customColors_ ? backItemTextColorHover_ : fw::Color::RGB(255, 255, 255))
                        : (customColors_ ? backItemTextColor_ : fw::Color::TextColor());
  st.font = isOverBack_ ? backItemTextFontHover_ : backItemTextFont_;
  st.size = isOverBack_ ? backItemTextSizeHover_ : backItemTextSize_;
  st.bold = isOverBack_ ? backItemTextBoldHover_ : backItemTextBold_;
  st.italic = isOverBack_ ? backItemTextItalicHover_ : backItemTextItalic_;
  st.underline = isOverBack_ ? backItemTextUnderlineHover_ : backItemTextUnderline_;
  applyFontStyles(g, st);
  g.DrawingColor(st.text);
  g.DrawText(text, 36, r.Top + r.Height / 2 + g.FontSize() / 3);
  g.DrawingColor(fw::Color::DarkBevelColor());
  g.FillRectangle(r.Left, r.Top + r.Height - 1 / ScaleFactor(), r.Width, 1 / ScaleFactor());  // one pixel
}

KestovaDrillMenu::ItemRef KestovaDrillMenu::itemFromXY(double x, double y) const {
  const fw::Point pt(x, y);
  if (currentView_ && backBounds_.Width > 0 && backBounds_.Contains(pt)) return nullptr;
  for (const ItemRef& item : ShownItems())
    if (item->Bounds.Width > 0 && item->Bounds.Contains(pt)) return item;
  return nullptr;
}

bool KestovaDrillMenu::onMouseDown(double x, double y) {
  if (IsSliding()) return false;
  dragStartY_ = y;
  const double s = ScaleFactor();
  const ScrollBar bar = scrollBarGeometry();
  draggingOnScrollbar_ = bar.track.Width > 0 && bar.track.Contains(fw::Point(x * s, y * s));
  SetFocus();
  return true;
}

void KestovaDrillMenu::dragBy(double delta) {
  int64_t v = int64_t(std::trunc(double(scrollPosition_) + delta));
  if (v > 0) v = 0;
  const int64_t low = getScrollMax();
  if (v < low) v = low;
  scrollPosition_ = v;
}

void KestovaDrillMenu::onMouseDrag(double, double y) {
  const double s = ScaleFactor(), dy = y - dragStartY_;
  const double rowPx = double(rowHeight_) * s;
  const double rows = std::floor((Height() * s - 8 * s - (currentView_ ? rowPx : 0)) / rowPx);
  // No room for a row: nothing to scroll by, and no division by zero.
  if (rows <= 0 || std::abs(dy) < 10) return;
  if (draggingOnScrollbar_) {
    dragBy(-dy / rows);
  } else if (scrollOnDrag_) {
    dragBy(reverseDrag_ ? -dy / rows : dy / rows);
  } else {
    return;
  }
  isDrag_ = true;
  dragStartY_ = y;
  requestRefresh();
}

void KestovaDrillMenu::drillInto(const ItemRef& item) {
  animDirection_ = 1;
  CurrentView(item);
}

void KestovaDrillMenu::onMouseUp(double x, double y) {
  if (isDrag_) {
    isDrag_ = draggingOnScrollbar_ = false;
    return;
  }
  if (didDoubleClick_) {
    didDoubleClick_ = false;
    return;
  }
  if (IsSliding()) {
    animTimer_->RunMode(fw::Timer::RunModes::Off);
    previousState_ = nullptr;
  }
  const double s = ScaleFactor();
  const double px = x * s, py = y * s;
  const ItemRef hover = itemFromXY(px, py);
  if (fw::IsContextualClick()) {
    if (hover)
      ItemContextClick(hover);
    else
      ContextClick();
    requestRefresh();
    return;
  }
  if (!hover) {
    if (currentView_ && backBounds_.Width > 0 && backBounds_.Contains(fw::Point(px, py))) {
      animDirection_ = -1;
      CurrentView(currentView_->Parent());
    } else {
      selectedItem_ = nullptr;
    }
    requestRefresh();
    return;
  }
  if (hover->ItemCount() > 0) {
    if (ItemExpand(hover)) return;
    selectedItem_ = hover;
    if (!expandOnDoubleClick_) drillInto(hover);
  } else {
    selectedItem_ = hover;
  }
  ItemClick(hover);
  requestRefresh();
}

void KestovaDrillMenu::onDoublePressed(double x, double y) {
  if (!expandOnDoubleClick_) return;
  // The release that follows belongs to this double press.
  didDoubleClick_ = true;
  if (IsSliding()) {
    animTimer_->RunMode(fw::Timer::RunModes::Off);
    previousState_ = nullptr;
  }
  const double s = ScaleFactor();
  const ItemRef hover = itemFromXY(x * s, y * s);
  if (fw::IsContextualClick()) {
    if (hover)
      ItemContextClick(hover);
    else
      ContextClick();
  } else if (!hover) {
    selectedItem_ = nullptr;
  } else if (hover->ItemCount() > 0) {
    if (!ItemExpand(hover)) {
      selectedItem_ = hover;
      drillInto(hover);
      ItemDoubleClick(hover);
    }
  } else {
    selectedItem_ = hover;
    ItemDoubleClick(hover);
  }
  requestRefresh();
}

bool KestovaDrillMenu::onMouseWheel(double, double, int, int dy) {
  scrollPosition(scrollPosition_ + (dy > 0 ? -1 : 1));
  return false;
}

bool KestovaDrillMenu::onKeyDown(const QString& key) {
  if (key.size() != 1) return false;
  const int code = key.at(0).unicode();
  const std::vector<ItemRef>& rows = ShownItems();
  const auto at = std::find(rows.begin(), rows.end(), selectedItem_);
  const int64_t n = int64_t(rows.size()), i = at == rows.end() ? -1 : int64_t(at - rows.begin());
  if ((code == 30 || code == 31) && n > 0) {
    int64_t next;
    if (code == 30)
      next = i <= 0 ? n - 1 : i - 1;
    else
      next = i < 0 || i >= n - 1 ? 0 : i + 1;
    SelectedItem(rows[size_t(next)]);
  } else if (code == 13 && selectedItem_ && selectedItem_->ItemCount() > 0) {
    if (IsSliding()) {
      animTimer_->RunMode(fw::Timer::RunModes::Off);
      previousState_ = nullptr;
    }
    const ItemRef item = selectedItem_;
    if (!ItemExpand(item)) drillInto(item);
    requestRefresh();
  } else if (code == 8 && currentView_) {
    animDirection_ = -1;
    CurrentView(currentView_->Parent());
  }
  return false;
}

KestovaDrillMenu::ScrollBar KestovaDrillMenu::scrollBarGeometry() const {
  const double s = ScaleFactor(), rowPx = double(rowHeight_) * s;
  double H = Height() * s - 8 * s;
  if (currentView_) H -= rowPx;
  const double W = std::trunc(6 * s), trackH = std::trunc(H);
  const double H2 = H - 4 * s;
  const double n = double(ShownItems().size());
  double v = rowPx > 0 ? std::floor(H2 / rowPx) : 0;
  if (!currentView_) v += 1;
  ScrollBar bar;
  if (n <= v || trackH < 1) return bar;
  bar.thumbLength = std::trunc(H2 / 100 * v);
  const double p = std::abs(double(scrollPosition_) / (n - v)) * 100;
  bar.thumbTop = std::min(std::max(p * H2 / 100, s), trackH - s - bar.thumbLength);
  bar.track = fw::Rect(std::trunc(Width() * s) - W - 4 * s, std::trunc(Height() * s) - trackH - 4 * s, W, trackH);
  return bar;
}

void KestovaDrillMenu::drawScrollbar(fw::Graphics& g) const {
  const ScrollBar bar = scrollBarGeometry();
  if (bar.track.Width <= 0 || scrollbarOpacity_ >= 255) return;
  const double s = ScaleFactor();
  const fw::Rect t(bar.track.Left / s, bar.track.Top / s, bar.track.Width / s, bar.track.Height / s);
  g.DrawingColor(fw::Color::RGB(0, 0, 0, scrollbarOpacity_));
  g.DrawRoundRectangle(t.Left, t.Top, t.Width, t.Height, t.Width, t.Width);
  g.FillRoundRectangle(t.Left + 2 / s, t.Top + bar.thumbTop / s, std::max(0.0, t.Width - 4 / s),
                       bar.thumbLength / s, t.Width, t.Width);
}

void KestovaDrillMenu::fadeTick() {
  if (mouseIn_) {
    scrollbarOpacity_ = int(std::trunc(scrollbarOpacity_ - 25.5));
    if (scrollbarOpacity_ <= 100) {
      scrollbarOpacity_ = 100;
      fadeTimer_->RunMode(fw::Timer::RunModes::Off);
    }
  } else {
    scrollbarOpacity_ = int(std::trunc(scrollbarOpacity_ + 25.5));
    if (scrollbarOpacity_ >= 255) {
      scrollbarOpacity_ = 255;
      fadeTimer_->RunMode(fw::Timer::RunModes::Off);
    }
  }
  requestRefresh();
}

void KestovaDrillMenu::onMouseEnter() {
  mouseIn_ = true;
  if (animated_) {
    fadeTimer_->Period(10);
    fadeTimer_->RunMode(fw::Timer::RunModes::Multiple);
  } else {
    scrollbarOpacity_ = 0;
  }
  requestRefresh();
  KestovaSuite::BaseCanvas::onMouseEnter();
}

void KestovaDrillMenu::onMouseExit() {
  mouseIn_ = false;
  if (animated_) {
    fadeTimer_->Period(10);
    fadeTimer_->RunMode(fw::Timer::RunModes::Multiple);
  } else {
    scrollbarOpacity_ = 255;
  }
  isOverBack_ = false;
  hoverItem_ = nullptr;
  requestRefresh();
  fw::App()->HideTooltip();
  KestovaSuite::BaseCanvas::onMouseExit();
}

void KestovaDrillMenu::onMouseMove(double x, double y) {
  if (IsSliding()) return;
  const double s = ScaleFactor();
  if (backBounds_.Width > 0 && selectedItem_) {
    hoverItem_ = nullptr;
    isOverBack_ = backBounds_.Contains(fw::Point(x * s, y * s));
  }
  const ItemRef before = hoverItem_;
  hoverItem_ = itemFromXY(x * s, y * s);
  if (hoverItem_ && hoverItem_ != before && !hoverItem_->HelpTag.isEmpty()) {
    const QPoint screen = mapToGlobal(QPoint(int(x), int(y)));
    fw::App()->ShowTooltip(hoverItem_->HelpTag, screen.x() + 5, screen.y() + 5, false);
  } else if (!hoverItem_ || hoverItem_->HelpTag.isEmpty()) {
    fw::App()->HideTooltip();
  }
  requestRefresh();
}

const fw::Ref<fw::Picture>& KestovaDrillMenu::chevron(bool forward) const {
  const double s = ScaleFactor();
  if (chevronScale_ != s || !chevronBack_) {
    chevronScale_ = s;
    const auto fromText = [](const char* base64) {
      return fw::Picture::FromData(QByteArray::fromBase64(QByteArray(base64)));
    };
    const auto tinted = [s](const fw::Ref<fw::Picture>& set) -> fw::Ref<fw::Picture> {
      const fw::Ref<fw::Picture> rep = set->BestRepresentation(int(16 * s), int(16 * s), s);
      return rep ? silhouette(rep, fw::Color::TextColor()) : nullptr;
    };
    chevronBack_ = tinted(fw::New<fw::Picture>(
        16, 16,
        std::vector<fw::Ref<fw::Picture>>{fromText(KestovaGlyphData::kChevronBack_16_Palette4),
                                          fromText(KestovaGlyphData::kChevronBack_32_Palette8),
                                          fromText(KestovaGlyphData::kChevronBack_64_Palette8)}));
    chevronForward_ = tinted(fw::New<fw::Picture>(
        16, 16,
        std::vector<fw::Ref<fw::Picture>>{fromText(KestovaGlyphData::kChevronForward_16_Palette4),
                                          fromText(KestovaGlyphData::kChevronForward_32_Palette8),
                                          fromText(KestovaGlyphData::kChevronForward_64_Palette8)}));
  }
  return forward ? chevronForward_ : chevronBack_;
}

int64_t KestovaDrillMenu::getItemIndex(const ItemRef& item) const {
  if (!item) return -1;
  const ItemRef parent = item->Parent();
  const std::vector<ItemRef>& level = parent ? parent->Children : items_;
  const auto at = std::find(level.begin(), level.end(), item);
  return at == level.end() ? -1 : int64_t(at - level.begin());
}

void KestovaDrillMenu::ScrollTo(const ItemRef& item, bool select) {
  const int64_t index = getItemIndex(item);
  if (index < 0) return;
  if (select) SelectedItem(item);
  animDirection_ = 1;
  const ItemRef parent = item->Parent();
  if (parent == currentView_) {
    scrollPosition(-index);
    return;
  }
  setScroll_ = -index;
  CurrentView(parent);
}
