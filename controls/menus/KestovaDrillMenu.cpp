#include "controls/menus/KestovaDrillMenu.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/core/HeldItem.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "glyphs/KestovaGlyphData.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace {

// The picture's shape in one colour, keeping every pixel's opacity.
fw::Ref<fw::Picture> shiftIcon(const fw::Ref<fw::Picture>& source, fw::Color colour) {
  auto out = fw::New<fw::Picture>(source->Width(), source->Height());
  out->Graphics().DrawingColor(colour);
  out->Graphics().FillRectangle(0, 0, out->Width(), out->Height());
  out->ApplyMask(source->CopyMask());
  return out;
}

const fw::Color kClear = fw::Color::RGB(0, 0, 0, 255);

}  // namespace

KestovaDrillMenu::KestovaDrillMenu() : animTimer_(fw::New<fw::Timer>(this)) {
  animTimer_->RunMode(fw::Timer::RunModes::Off);
  animTimer_->Action = [this] { slideTick(); };
  fadeTimer_ = fw::New<fw::Timer>(this);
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
  return fw::ElementOrNil(items_, index);
}

void KestovaDrillMenu::InsertItem(int64_t index, const ItemRef& item) {
  if (!item) return;
  index = std::max<int64_t>(index, 0);
  item->ParentMenu = this;
  if (!fw::InList(items_, index))
    items_.push_back(item);
  else
    items_.insert(items_.begin() + index, item);
  if (!currentView_ && !lockUpdate_) requestRefresh();
}

void KestovaDrillMenu::RemoveItem(int64_t index) {
  if (!fw::InList(items_, index)) return;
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
  // Asked by a drawing handler, the new level shows at the repaint it asks,
  // without a slide: drawing the outgoing level there would raise the same
  // handlers again inside their own call.
  const bool slide = animated_ && painted_ && !painting_;
  // The outgoing level: the one sliding in now, or the level on show drawn
  // as it stands, framed.
  fw::Ref<fw::Picture> outgoing;
  if (slide && IsSliding()) {
    outgoing = picBuffer_;
  } else if (slide && ensureBuffer()) {
    repaint(true);
    outgoing = picBuffer_;
  }
  currentView_ = view;
  // The old level's hover goes; the incoming level is drawn without one.
  hoverItem_ = nullptr;
  scrollPosition_ = 0;  // a reset, not an assignment: no ScrollChange
  if (outgoing) {
    previousState_ = outgoing;
    picBuffer_ = bufferArea_.NewPicture();
    repaint(false);
    takeHover(nullptr);
    animOffset_ = 0;
    // At least a pixel a tick, so a narrow menu still ends its slide.
    animStep_ = std::max(1, int(std::trunc(Width() * ScaleFactor() / 15)));
    animTimer_->Period(10);
    animTimer_->RunMode(fw::Timer::RunModes::Multiple);
    return;
  }
  takeHover(nullptr);
  finishViewChange();
}

void KestovaDrillMenu::finishViewChange() {
  if (setScroll_ < 1) {
    const int64_t target = setScroll_;
    setScroll_ = 1;
    scrollPosition(target);
    if (fw::Closed(this)) return;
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
  // The level now drawn in place: its row under the pointer takes the hover.
  takeHover(hoverItem_);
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

// Releasing the lock asks for a repaint on every call, while unlocked
// too: a program calls it to have the menu drawn again from its state.
void KestovaDrillMenu::LockUpdate(bool v) {
  lockUpdate_ = v;
  if (!v) requestRefresh();
}

void KestovaDrillMenu::RowHeight(int64_t v) {
  const double scale = ScaleFactor();
  const int64_t stored = scale > double(v) ? int64_t(std::trunc(scale)) : v;
  if (stored == rowHeight_) return;
  rowHeight_ = stored;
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
  if (fw::Closed(this)) return;
  requestRefresh();
}

fw::Rect KestovaDrillMenu::BackBounds() const {
  if (!painted_ || !currentView_) return {};
  const double s = ScaleFactor();
  return fw::Rect(0, 0, std::trunc(Width() * s), std::trunc(double(rowHeight_) * s));
}

fw::Rect KestovaDrillMenu::RowBounds(size_t i) const {
  const double s = ScaleFactor();
  const double rowPx = std::trunc(double(rowHeight_) * s);
  return fw::Rect(0, firstRowTop() + double(i) * rowPx, std::trunc(Width() * s), rowPx);
}

double KestovaDrillMenu::firstRowTop() const {
  const double s = ScaleFactor();
  const double top = currentView_ ? std::trunc(double(rowHeight_) * s) : 0;
  return top + double(scrollPosition_) * double(rowHeight_) * s;
}

std::pair<size_t, size_t> KestovaDrillMenu::layoutRows() {
  const double s = ScaleFactor();
  const double H = std::trunc(Height() * s);
  const double rowPx = std::trunc(double(rowHeight_) * s);
  const double top = currentView_ ? rowPx : 0;
  const double y = firstRowTop();
  const std::vector<ItemRef>& rows = ShownItems();
  // Every row gets its Bounds, the hidden ones included, but only by
  // arithmetic: a level of thousands costs no more to paint than a screenful.
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->Bounds = RowBounds(i);
  if (rowPx <= 0) return {0, 0};
  const double firstRow = std::floor((top - y) / rowPx);
  const double lastRow = std::ceil((H - y) / rowPx);
  const size_t first = size_t(std::clamp(firstRow, 0.0, double(rows.size())));
  const size_t last = size_t(std::clamp(lastRow, double(first), double(rows.size())));
  return {first, last};
}

// ---- Painting -------------------------------------------------------------------
// The level is composed in a buffer of device pixels (rows, Back row, scroll
// bar, frame) and put on the screen in one scaled copy; a slide composes its
// frames from two such buffers. The buffers cover the control's picture
// area: all of it, or the part in view of a control too large for a picture.

void KestovaDrillMenu::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  if (lockUpdate_ || g.Width() <= 0 || g.Height() <= 0) return;
  painted_ = true;
  fw::Ref<fw::Picture> shown;
  if (IsSliding() && previousState_ && picBuffer_) {
    shown = slidePicture();
  } else if (ensureBuffer()) {
    repaint(true);
    shown = picBuffer_;
  }
  bufferArea_.Draw(g, shown);
}

bool KestovaDrillMenu::ensureBuffer() {
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  if (area.IsEmpty()) return false;
  if (!picBuffer_ || !(area == bufferArea_)) {
    picBuffer_ = area.NewPicture();
    bufferArea_ = area;
  }
  return true;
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

void KestovaDrillMenu::repaint(bool frame) {
  const double s = ScaleFactor();
  const double W = std::trunc(Width() * s), H = std::trunc(Height() * s);
  const int x0 = bufferArea_.x, x1 = bufferArea_.x + bufferArea_.width;
  // Held here: a handler raised below may make a new buffer.
  const fw::Ref<fw::Picture> buffer = picBuffer_;
  fw::Graphics& g = buffer->Graphics();
  const bool outer = painting_;
  painting_ = true;
  struct Done {
    bool& painting;
    bool was;
    ~Done() { painting = was; }
  } done{painting_, outer};
  g.ClearRectangle(0, 0, W, H);  // a reused buffer keeps nothing of its last cut
  const fw::Color background = backgroundColor(true);
  g.DrawingColor(background);
  g.FillRectangle(0, 0, W, H);
  const auto [first, last] = layoutRows();
  // A copy, so that a drawing handler that adds or removes items draws
  // nothing freed; the change's own repaint shows the list it left.
  const std::vector<ItemRef> rows = ShownItems();
  for (size_t i = first; i < last && i < rows.size(); ++i)
    if (const fw::Ref<fw::Picture> row = drawItem(rows[i], x0, x1))
      g.DrawPicture(row, rows[i]->Bounds.Left + x0, rows[i]->Bounds.Top);
  if (currentView_) {
    if (const fw::Ref<fw::Picture> back = drawBackItem(x0, x1)) {
      // Rows scrolled up stay hidden under the Back row.
      g.DrawingColor(background);
      g.FillRectangle(0, 0, W, back->Height());
      g.DrawPicture(back, x0, 0);
    }
  }
  drawScrollbar(g);
  if (frame) drawFrame(buffer, customColors_ ? borderColor_ : fw::Color::DarkBevelColor(), s, H - s / 2);
}

fw::Ref<fw::Picture> KestovaDrillMenu::slidePicture() const {
  const KestovaSuite::PictureArea& a = bufferArea_;
  const double s = ScaleFactor();
  const double W = std::trunc(Width() * s), H = std::trunc(Height() * s);
  auto pic = a.NewPicture();
  fw::Graphics& g = pic->Graphics();
  g.DrawingColor(backgroundColor(false));
  g.FillRectangle(0, 0, W, H);
  if (animDirection_ == 1 || animDirection_ == -1) {
    // The levels slide across the area, which is the whole control unless
    // that is too large for a picture.
    const auto [in, out] = SlidePositions();
    g.DrawPicture(picBuffer_, a.x + in, a.y);
    g.DrawPicture(previousState_, a.x + out, a.y);
  }
  // Always the system's outline: the levels' own frames slide with them.
  drawFrame(pic, fw::Color::DarkBevelColor(), 1, H);
  return pic;
}

void KestovaDrillMenu::drawFrame(const fw::Ref<fw::Picture>& pic, fw::Color colour, double pen,
                                 double height) const {
  const double s = ScaleFactor();
  const double W = std::trunc(Width() * s), H = std::trunc(Height() * s);
  // Any radius a caller stores, saturated: beyond the int range the cast
  // would be undefined.
  const int r = std::max(0, fw::TruncToInt(double(borderRadius_) * s));
  fw::Graphics& g = pic->Graphics();
  g.DrawingColor(colour);
  g.PenSize(pen);
  g.DrawRoundRectangle(0, 0, W, height, r, r);
  g.PenSize(1);
  if (!cornerMask_ || !(cornerArea_ == bufferArea_) || cornerRadius_ != r) {
    // Black keeps, white cuts away.
    cornerMask_ = bufferArea_.NewPicture();
    cornerArea_ = bufferArea_;
    fw::Graphics& m = cornerMask_->Graphics();
    m.DrawingColor(fw::Color::RGB(255, 255, 255));
    m.FillRectangle(0, 0, W, H);
    m.DrawingColor(fw::Color::RGB(0, 0, 0));
    m.FillRoundRectangle(0, 0, W, H, r, r);
    cornerRadius_ = r;
  }
  pic->ApplyMask(cornerMask_);
}

// ---- Rows ----------------------------------------------------------------------
// Each row is its own picture of the control's width (of the buffer's
// columns, when that is less) by RowHeight in device pixels: background,
// icon, chevron, badge, caption, separator, each of them offered to the
// owner first.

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
  } else if (hover) {
    st.background = own ? item.BGColorHover() : customColors_ ? itemBGColorHover_ : fw::Color::HighlightColor();
    st.text = own ? item.TextColorHover() : customColors_ ? textColorHover_ : white;
    st.badge = own ? item.NotificationBGColorHover() : customColors_ ? notificationBGColorHover_ : white;
    st.font = own ? item.TextFontHover() : textFontHover_;
    st.size = own ? item.TextSizeHover() : textSizeHover_;
    st.bold = own ? item.TextBoldHover() : textBoldHover_;
    st.italic = own ? item.TextItalicHover() : textItalicHover_;
    st.underline = own ? item.TextUnderlineHover() : textUnderlineHover_;
  } else {
    // Without custom colours a normal row lets the menu show through.
    st.background = own ? item.BGColor() : customColors_ ? itemBGColor_ : kClear;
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

KestovaDrillMenu::RowStyle KestovaDrillMenu::backStyle() const {
  const bool custom = customColors_;
  RowStyle st;
  if (isOverBack_) {
    st.background = custom ? itemBGColorHover_ : fw::Color::HighlightColor();
    st.text = custom ? backItemTextColorHover_ : fw::Color::RGB(255, 255, 255);
    st.font = backItemTextFontHover_;
    st.size = backItemTextSizeHover_;
    st.bold = backItemTextBoldHover_;
    st.italic = backItemTextItalicHover_;
    st.underline = backItemTextUnderlineHover_;
  } else {
    st.background = custom ? itemBGColor_ : kClear;
    st.text = custom ? backItemTextColor_ : fw::Color::TextColor();
    st.font = backItemTextFont_;
    st.size = backItemTextSize_;
    st.bold = backItemTextBold_;
    st.italic = backItemTextItalic_;
    st.underline = backItemTextUnderline_;
  }
  st.separator = fw::Color::DarkBevelColor();
  return st;
}

void KestovaDrillMenu::applyFontStyles(fw::Graphics& g, const RowStyle& st) const {
  const double s = ScaleFactor();
  g.DrawingColor(st.text);
  g.FontName(st.font);
  g.FontSize((st.size > 0 ? double(st.size) : 14) * s);  // 0: the default size
  g.Bold(st.bold);
  g.Italic(st.italic);
  g.Underline(st.underline);
}

namespace {
// A row's picture height in pixels: RowHeight may be any number, and a row
// taller than a picture can be shows no more than that.
int rowPixels(int64_t rowHeight, double s) { return fw::Picture::LimitSide(fw::TruncToInt(double(rowHeight) * s)); }
}  // namespace

fw::Ref<fw::Picture> KestovaDrillMenu::drawItem(const ItemRef& item, int x0, int x1) const {
  const double s = ScaleFactor(), p = 10 * s, box = 16 * s;
  const int w = int(std::trunc(Width() * s)), h = rowPixels(rowHeight_, s);
  x0 = std::max(x0, 0), x1 = std::min(x1, w);
  if (x1 - x0 < 1 || h < 1) return nullptr;
  auto pic = fw::New<fw::Picture>(x1 - x0, h);
  fw::Graphics& g = pic->Graphics();
  if (x0) g.Translate(-x0, 0);
  const bool hovered = hoverItem_ == item;
  const RowStyle st = rowStyle(*item);
  g.DrawingColor(st.background);
  if (!DrawItemBackground(g, item, hovered)) g.FillRectangle(0, 0, w, h);
  applyFontStyles(g, st);
  // From here the drawing colour, whatever a handler left, tints the icon,
  // the chevron and the caption.
  double left = p, room = w - 2 * p;
  if (const fw::Ref<fw::Picture> icon = item->Icon()) {
    const fw::Rect r(p, h / 2.0 - 8 * s, box, box);
    if (!DrawItemIcon(g, item, r, hovered)) {
      fw::Ref<fw::Picture> bitmap = icon->BestRepresentation(std::trunc(box), std::trunc(box), s);
      if (bitmap && item->ShiftIcon()) bitmap = shiftIcon(bitmap, g.DrawingColor());
      if (bitmap) g.DrawPicture(bitmap, r.Left, r.Top, r.Width, r.Height, 0, 0, bitmap->Width(), bitmap->Height());
    }
    room -= r.Width + p;
    left = r.Width + 2 * p;
  }
  if (item->ItemCount() == 0) {
    room -= box;  // captions end at the same place with or without children
  } else {
    const fw::Rect r(w - p - box, h / 2.0 - 8 * s, box, box);
    if (!DrawItemExpandWidget(g, item, r, hovered)) {
      if (const fw::Ref<fw::Picture> c = chevron(true, g.DrawingColor()))
        g.DrawPicture(c, r.Left, r.Top, r.Width, r.Height, 0, 0, c->Width(), c->Height());
      room -= r.Width;
    }
  }
  if (item->NotificationCount() >= 0) {
    if (const fw::Ref<fw::Picture> b = drawNotification(item, st, hovered)) {
      g.DrawPicture(b, left + room - b->Width() - p, h / 2.0 - b->Height() / 2.0);
      room -= p + b->Width();
    }
  }
  // The caption's box: Top is the baseline of a line centred in the row.
  const QString caption = item->Caption();
  const double tw = std::min(g.TextWidth(caption), room), th = g.TextHeight(caption, 9999);
  fw::Rect r(std::floor(left), std::floor(h / 2.0 - th / 2 + g.FontAscent()), std::ceil(tw), std::ceil(th));
  if (!DrawItemText(g, item, r, hovered) && r.Width > 0) g.DrawText(caption, r.Left, r.Top, r.Width, true);
  g.DrawingColor(st.separator);
  g.FillRectangle(0, h - 1, w, 1);
  return pic;
}

fw::Ref<fw::Picture> KestovaDrillMenu::drawNotification(const ItemRef& item, const RowStyle& st,
                                                        bool hovered) const {
  const double q = 8 * ScaleFactor();
  const QString digits = QString::number(item->NotificationCount());
  auto measure = fw::New<fw::Picture>(20, 20);
  fw::Graphics& mg = measure->Graphics();
  applyFontStyles(mg, st);
  const double tw = mg.TextWidth(digits), th = mg.TextHeight();
  const int bw = fw::Picture::LimitSide(fw::TruncToInt(tw + 2 * q)), bh = fw::Picture::LimitSide(fw::TruncToInt(th));
  if (bw < 1 || bh < 1) return nullptr;
  auto badge = fw::New<fw::Picture>(bw, bh);
  fw::Graphics& b = badge->Graphics();
  b.DrawingColor(st.badge);
  if (DrawItemNotification(b, item, hovered)) return badge;
  b.FillRectangle(0, 0, bw, bh);
  // A capsule with the digits cut out: the row shows through them.
  auto mask = fw::New<fw::Picture>(bw, bh);
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, bw, bh);
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillRoundRectangle(0, 0, bw, bh, bh, bh);
  applyFontStyles(m, st);
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.DrawText(digits, q, bh / 2.0 - th / 2 + m.FontAscent(), tw + 2 * q);
  badge->ApplyMask(mask);
  return badge;
}

fw::Ref<fw::Picture> KestovaDrillMenu::drawBackItem(int x0, int x1) const {
  const double s = ScaleFactor(), p = 10 * s, box = 16 * s;
  const int w = int(std::trunc(Width() * s)), h = rowPixels(rowHeight_, s);
  x0 = std::max(x0, 0), x1 = std::min(x1, w);
  if (x1 - x0 < 1 || h < 1) return nullptr;
  auto pic = fw::New<fw::Picture>(x1 - x0, h);
  fw::Graphics& g = pic->Graphics();
  if (x0) g.Translate(-x0, 0);
  const QString text = currentView_->BackItemText().isEmpty() ? backItemText_ : currentView_->BackItemText();
  const RowStyle st = backStyle();
  g.DrawingColor(st.background);
  if (!DrawBackBackground(g, isOverBack_)) g.FillRectangle(0, 0, w, h);
  applyFontStyles(g, st);
  const fw::Rect cr(p, h / 2.0 - 8 * s, box, box);
  if (!DrawBackExpandWidget(g, cr, isOverBack_)) {
    if (const fw::Ref<fw::Picture> c = chevron(false, g.DrawingColor()))
      g.DrawPicture(c, cr.Left, cr.Top, cr.Width, cr.Height, 0, 0, c->Width(), c->Height());
  }
  // Unlike an item's caption, every side of the Back text's box rounds up.
  const double tw = std::min(g.TextWidth(text), w - 3 * p - cr.Width), th = g.TextHeight(text, 9999);
  fw::Rect r(std::ceil(p + cr.Width + p), std::ceil(h / 2.0 - th / 2 + g.FontAscent()), std::ceil(tw), std::ceil(th));
  if (!DrawBackText(g, r, isOverBack_) && r.Width > 0) g.DrawText(text, r.Left, r.Top, r.Width, true);
  g.DrawingColor(st.separator);
  g.FillRectangle(0, h - 1, w, 1);
  return pic;
}

// ---- Input ---------------------------------------------------------------------

KestovaDrillMenu::ItemRef KestovaDrillMenu::itemFromXY(double x, double y) const {
  if (!painted_) return nullptr;
  const fw::Point pt(x, y);
  const fw::Rect back = BackBounds();
  if (back.Width > 0 && back.Contains(pt)) return nullptr;
  // The rows stand one under the other from firstRowTop, as the paint
  // places them: only the one or two rows at y can hold the point.
  const double s = ScaleFactor();
  const double W = std::trunc(Width() * s), rowPx = std::trunc(double(rowHeight_) * s);
  if (!(W > 0 && rowPx > 0)) return nullptr;
  const std::vector<ItemRef>& rows = ShownItems();
  const double y0 = firstRowTop();
  const double i = std::floor((y - y0) / rowPx);
  for (double k = std::max(0.0, i - 1); k <= i && k < double(rows.size()); ++k)
    if (RowBounds(size_t(k)).Contains(pt)) return rows[size_t(k)];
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

bool KestovaDrillMenu::holdsItem(const ItemRef& item) const {
  return fw::HeldItem<ItemRef>(item).HeldBy([this](const ItemRef& held) {
    return std::any_of(items_.begin(), items_.end(),
                       [&held](const ItemRef& top) { return top == held || (top && top->isParentOf(held)); });
  });
}

void KestovaDrillMenu::drillInto(const ItemRef& item) {
  animDirection_ = 1;
  CurrentView(item);
}

// The scroll by drag ends where it is; no row is clicked.
void KestovaDrillMenu::onPressLost() { isDrag_ = draggingOnScrollbar_ = didDoubleClick_ = false; }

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
  // Released off the menu, the press is let go: rows out of view lie
  // beyond its edges, and the selection stays.
  if (!ContainsPoint(x, y)) return;
  const double s = ScaleFactor();
  const double px = x * s, py = y * s;
  lastMouse_ = fw::Point(px, py);
  const ItemRef hover = itemFromXY(px, py);
  // The handlers may ask their user, and the window may close meanwhile.
  if (fw::IsContextualClick()) {
    if (hover) ItemContextClick(hover);
    else ContextClick();
    if (fw::Closed(this)) return;
    requestRefresh();
    return;
  }
  if (!hover) {
    if (const fw::Rect back = BackBounds(); back.Width > 0 && back.Contains(fw::Point(px, py))) {
      animDirection_ = -1;
      CurrentView(currentView_->Parent());
      if (fw::Closed(this)) return;
    } else {
      selectedItem_ = nullptr;
    }
    requestRefresh();
    return;
  }
  if (hover->ItemCount() > 0) {
    if (const bool kept = ItemExpand(hover); fw::Closed(this) || kept) return;
    // The handler may have taken the item out: nothing to drill into.
    if (!holdsItem(hover)) {
      requestRefresh();
      return;
    }
    selectedItem_ = hover;
    if (!expandOnDoubleClick_) {
      drillInto(hover);
      if (fw::Closed(this)) return;
    }
  } else {
    selectedItem_ = hover;
  }
  ItemClick(hover);
  if (fw::Closed(this)) return;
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
  lastMouse_ = fw::Point(x * s, y * s);
  const ItemRef hover = itemFromXY(x * s, y * s);
  if (fw::IsContextualClick()) {
    if (hover) ItemContextClick(hover);
    else ContextClick();
    if (fw::Closed(this)) return;
  } else if (!hover) {
    selectedItem_ = nullptr;
  } else if (hover->ItemCount() > 0) {
    const bool kept = ItemExpand(hover);
    if (fw::Closed(this)) return;
    if (!kept && holdsItem(hover)) {
      selectedItem_ = hover;
      drillInto(hover);
      if (fw::Closed(this)) return;
      ItemDoubleClick(hover);
      if (fw::Closed(this)) return;
    }
  } else {
    selectedItem_ = hover;
    ItemDoubleClick(hover);
    if (fw::Closed(this)) return;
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
    // The selection stays in view: it becomes the top row as far as the
    // range allows.
    ScrollTo(rows[size_t(next)], false);
  } else if (code == 13 && selectedItem_ && selectedItem_->ItemCount() > 0) {
    // The menu's: it presses no default button of the window as well. On
    // an item with nothing under it Return is the window's.
    fw::Keyboard::TakeHandledKey();
    if (IsSliding()) {
      animTimer_->RunMode(fw::Timer::RunModes::Off);
      previousState_ = nullptr;
    }
    const ItemRef item = selectedItem_;
    const bool kept = ItemExpand(item);
    if (fw::Closed(this)) return true;
    if (!kept && holdsItem(item)) {
      drillInto(item);
      if (fw::Closed(this)) return true;
    }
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
  const fw::Rect& t = bar.track;
  g.DrawingColor(fw::Color::RGB(0, 0, 0, scrollbarOpacity_));
  g.PenSize(1);
  g.DrawRoundRectangle(t.Left, t.Top, t.Width, t.Height, t.Width, t.Width);
  g.FillRoundRectangle(t.Left + 2, t.Top + bar.thumbTop, std::max(0.0, std::trunc(t.Width - 4)), bar.thumbLength,
                       t.Width, t.Width);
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
  // Out of the control no row is under the pointer: a later change of level
  // takes no hover from where it left.
  lastMouse_.reset();
  requestRefresh();
  fw::DesktopApplication::HideTooltip();
  KestovaSuite::BaseCanvas::onMouseExit();
}

void KestovaDrillMenu::onMouseMove(double x, double y) {
  if (IsSliding()) return;
  const double s = ScaleFactor();
  lastMouse_ = fw::Point(x * s, y * s);
  // With a Back row and a selection every move counts as entering its item,
  // so the tooltip shows again.
  if (const fw::Rect back = BackBounds(); back.Width > 0 && selectedItem_) hoverItem_ = nullptr;
  takeHover(hoverItem_);
  requestRefresh();
}

void KestovaDrillMenu::takeHover(ItemRef before) {
  if (!lastMouse_) {
    hoverItem_ = nullptr;
    return;
  }
  const fw::Point at = *lastMouse_;
  if (const fw::Rect back = BackBounds(); back.Width > 0 && selectedItem_) isOverBack_ = back.Contains(at);
  hoverItem_ = itemFromXY(at.X, at.Y);
  if (hoverItem_ && hoverItem_ != before && !hoverItem_->HelpTag.isEmpty()) {
    const double s = ScaleFactor();
    const QPoint screen = mapToGlobal(QPointF(at.X / s, at.Y / s)).toPoint();
    fw::DesktopApplication::ShowTooltip(hoverItem_->HelpTag, screen.x() + 5, screen.y() + 5, false);
  } else if (!hoverItem_ || hoverItem_->HelpTag.isEmpty()) {
    fw::DesktopApplication::HideTooltip();
  }
}

fw::Ref<fw::Picture> KestovaDrillMenu::chevron(bool forward, fw::Color tint) const {
  const double s = ScaleFactor();
  if (chevronScale_ != s || !chevronBack_) {
    chevronScale_ = s;
    const auto fromText = [](const char* base64) {
      return fw::Picture::FromData(QByteArray::fromBase64(QByteArray(base64)));
    };
    const auto best = [s](const fw::Ref<fw::Picture>& set) {
      return set->BestRepresentation(std::trunc(16 * s), std::trunc(16 * s), s);
    };
    chevronBack_ = best(fw::New<fw::Picture>(
        16, 16,
        std::vector<fw::Ref<fw::Picture>>{fromText(KestovaGlyphData::kChevronBack_16_Palette4),
                                          fromText(KestovaGlyphData::kChevronBack_32_Palette8),
                                          fromText(KestovaGlyphData::kChevronBack_64_Palette8)}));
    chevronForward_ = best(fw::New<fw::Picture>(
        16, 16,
        std::vector<fw::Ref<fw::Picture>>{fromText(KestovaGlyphData::kChevronForward_16_Palette4),
                                          fromText(KestovaGlyphData::kChevronForward_32_Palette8),
                                          fromText(KestovaGlyphData::kChevronForward_64_Palette8)}));
  }
  const fw::Ref<fw::Picture>& bitmap = forward ? chevronForward_ : chevronBack_;
  return bitmap ? shiftIcon(bitmap, tint) : nullptr;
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
