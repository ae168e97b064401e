// Command bar.
//
// Sections:
//   1. Items and iteration
//   2. Properties and opening (the menu button)
//   3. Layout and hit testing
//   4. Painting
//   5. Pointer, tooltips and menus

#include "controls/commandbar/KestovaCommandBar.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/HeldItem.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Waiting.h"

#include <QPoint>

#include <algorithm>
#include <cmath>

namespace {

using Spacer = KestovaCommandBarSpacer;
using ButtonRef = KestovaCommandBar::ButtonRef;

ButtonRef asButton(const KestovaCommandBar::ItemRef& item) { return fw::As<KestovaCommandBarButton>(item); }
const Spacer* asSpacer(const KestovaCommandBar::ItemRef& item) { return dynamic_cast<const Spacer*>(item.get()); }

}  // namespace

KestovaCommandBar::KestovaCommandBar() {
  // Opening and Closing stay the owner's; everything else is the bar's.
  Withhold(fw::ControlEvents::Mouse | fw::ControlEvents::Keys | fw::ControlEvents::Focus |
           fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::ScaleFactorChanged);
  // The items laid out anew under a still pointer (shown, hidden, added,
  // removed, the bar resized) find the hovered one again.
  HoverFollowsLayout();
}

KestovaCommandBar::~KestovaCommandBar() {
  // Items may outlive the bar; their weak link clears itself.
}

// ---------------------------------------------------------------------------
// 1. Items and iteration
// ---------------------------------------------------------------------------

void KestovaCommandBar::Add(const ItemRef& item) { AddAt(Count(), item); }

void KestovaCommandBar::AddAt(int64_t index, const ItemRef& item) {
  if (!item) return;
  index = std::clamp<int64_t>(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaCommandBar::Remove(int64_t index) {
  if (index < 0 || index >= Count()) return;
  const ItemRef item = items_[size_t(index)];
  items_.erase(items_.begin() + index);
  if (Index(item) < 0 && item->parent_ == this) item->parent_ = nullptr;
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaCommandBar::RemoveAll() {
  for (const ItemRef& item : items_)
    if (item->parent_ == this) item->parent_ = nullptr;
  items_.clear();
  invalidate(KestovaSuite::Dirty::Layout);
}

KestovaCommandBar::ItemRef KestovaCommandBar::Item(int64_t index) const {
  if (index < 0 || index >= int64_t(items_.size())) return nullptr;
  return items_[size_t(index)];
}

int64_t KestovaCommandBar::Index(const ItemRef& item) const {
  if (!item) return -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return int64_t(i);
  return -1;
}

std::vector<KestovaCommandBar::ButtonRef> KestovaCommandBar::SelectedItems() const {
  std::vector<ButtonRef> out;
  for (const ItemRef& item : items_)
    if (ButtonRef b = asButton(item); b && b->Value()) out.push_back(b);
  return out;
}

void KestovaCommandBar::DeselectAll() {
  for (const ItemRef& item : items_)
    if (ButtonRef b = asButton(item)) b->Value(false);
}

bool KestovaCommandBar::MoveNext() {
  if (++iterationIndex_ > Count() - 1) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaCommandBar::ItemRef KestovaCommandBar::Value() const { return Item(iterationIndex_); }

// ---------------------------------------------------------------------------
// 2. Properties and opening
// ---------------------------------------------------------------------------

fw::Ref<fw::DesktopMenuItem> KestovaCommandBar::Menu() const { return menuButton_ ? menuButton_->Menu : menu_; }

void KestovaCommandBar::Menu(fw::Ref<fw::DesktopMenuItem> menu) {
  if (Menu() == menu) return;
  if (menuButton_) menuButton_->Menu = menu;
  menu_ = std::move(menu);
  invalidate(KestovaSuite::Dirty::Layout);
}

QString KestovaCommandBar::MenuText() const { return menuButton_ ? menuButton_->Tooltip : menuText_; }

void KestovaCommandBar::MenuText(const QString& text) {
  menuText_ = text;
  if (menuButton_) menuButton_->Tooltip = text;
}

void KestovaCommandBar::MenuButtonForegroundColor(fw::Color c) {
  menuButtonForegroundColor_ = c;
  if (menuButton_) menuButton_->ForegroundColor(c);
}

void KestovaCommandBar::MenuButtonForegroundHoverColor(fw::Color c) {
  menuButtonForegroundHoverColor_ = c;
  if (menuButton_) menuButton_->ForegroundHoverColor(c);
}

void KestovaCommandBar::MenuButtonIndicatorColor(fw::Color c) {
  menuIndicatorColor_ = c;
  if (menuButton_) menuButton_->IndicatorColor(c);
}

void KestovaCommandBar::MenuButtonTickColor(fw::Color c) {
  menuButtonTickColor_ = c;
  if (menuButton_) menuButton_->TickColor(c);
}

void KestovaCommandBar::UseCustomColors(bool on) {
  if (menuButton_) menuButton_->UseCustomColors(on);
  setProperty(useCustomColors_, on);
}

void KestovaCommandBar::heldPictures(std::vector<const fw::Picture*>& pictures) const {
  for (const ItemRef& item : items_)
    if (const fw::Picture* icon = item->heldIcon()) pictures.push_back(icon);
  if (menuButton_) pictures.push_back(menuButton_->Icon().get());
}

fw::Ref<fw::Picture> KestovaCommandBar::makeMenuIcon() const {
  // Three bars across a square as wide as the bar; the fourth line falls
  // below the picture.
  const int W = fw::Picture::LimitSide(Width(), 1);
  auto pic = fw::New<fw::Picture>(W, W);
  fw::Graphics& g = pic->Graphics();
  g.PenSize(ScaleFactor());
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  const double step = pic->Height() / 3.0 - ScaleFactor() / 2;
  double y = step;
  for (int i = 0; i < 4; ++i, y += step) g.DrawLine(0, y, pic->Width(), y);
  return pic;
}

void KestovaCommandBar::onOpening() {
  if (!menuButton_) {
    // Values set before opening are applied now, as they would be after.
    menuButton_ = fw::New<KestovaCommandBarButton>(makeMenuIcon(), menuText_, menu_);
    menuButton_->UseCustomColors(useCustomColors_);
    menuButton_->IndicatorColor(menuIndicatorColor_);
    menuButton_->ForegroundColor(menuButtonForegroundColor_);
    menuButton_->ForegroundHoverColor(menuButtonForegroundHoverColor_);
    menuButton_->TickColor(menuButtonTickColor_);
    menuButton_->parent_ = this;
  }
  BaseCanvas::onOpening();
}

// ---------------------------------------------------------------------------
// 3. Layout and hit testing
// ---------------------------------------------------------------------------

const KestovaCommandBar::Layout& KestovaCommandBar::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

double KestovaCommandBar::spacerLength(const Spacer& spacer, double flexible) const {
  switch (spacer.Type()) {
    case Spacer::Types::Fixed:
      // A NaN size has no length; kept, it would place every later item at NaN.
      return std::isnan(spacer.Size()) ? 0 : spacer.Size() * ScaleFactor();
    case Spacer::Types::Flexible:
      // One point short of the share, and never below 0.
      return std::max(0.0, flexible - 1);
    case Spacer::Types::Percentage:
      return std::max(0.0, Height() / 100.0 * spacer.Size() * ScaleFactor());
  }
  return 0;
}

double KestovaCommandBar::remainingHeight() const {
  const double W = Width();
  double r = Height();
  if (W <= 0 || r <= 0) return 0;
  if (Menu()) r -= W;
  for (const ItemRef& item : items_) {
    if (!item->Visible()) continue;
    if (asButton(item)) {
      r -= W;
    } else if (const Spacer* sp = asSpacer(item); sp && sp->Type() != Spacer::Types::Flexible) {
      r = std::max(0.0, r - spacerLength(*sp, 0));
    }
  }
  return r - int(6 * ScaleFactor());
}

double KestovaCommandBar::flexibleSize() const {
  int count = 0;
  for (const ItemRef& item : items_)
    if (const Spacer* sp = asSpacer(item); sp && item->Visible() && sp->Type() == Spacer::Types::Flexible) ++count;
  return count == 0 ? 0 : std::max(0.0, remainingHeight() / count);
}

KestovaCommandBar::Layout KestovaCommandBar::computeLayout() const {
  Layout L;
  const double S = ScaleFactor(), W = Width(), H = Height();
  L.stripHeight = int(6 * S);
  const double limit = H - L.stripHeight;
  const double flexible = flexibleSize();
  const bool hasMenu = bool(Menu());
  if (hasMenu) L.menuBounds = fw::Rect(0, 0, W, W);
  const double top = hasMenu ? W : 0;

  // Stacking: once an item would reach below the strip, it and every later
  // item go to the overflow menu. The test adds the bar's width for every
  // kind of item.
  struct Drawn {
    size_t item;
    double advance;  // points the drawing pass moves on
    bool button;
  };
  std::vector<Drawn> drawn;
  L.bounds.resize(items_.size());
  double y = top;
  bool overflow = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    const ItemRef& item = items_[i];
    if (!item->Visible()) continue;
    const bool button = bool(asButton(item));
    const Spacer* spacer = asSpacer(item);
    if (!button && !spacer) continue;
    if (y + W > limit) overflow = true;
    if (overflow) {
      L.overflowed.push_back(i);
      continue;
    }
    if (button) {
      L.bounds[i] = fw::Rect(0, y, W, W);
      drawn.push_back({i, fw::TruncToInt(W * S) / S, true});
      y += W;
    } else {
      const double len = spacerLength(*spacer, flexible);
      L.bounds[i] = fw::Rect(0, y, W, len);
      drawn.push_back({i, fw::TruncToInt(std::max(1.0, S * len)) / S, false});
      y += len;
    }
  }
  // Drawing pass: the faces follow the pictures' own heights; past the
  // bar's foot a picture that would not fit is skipped.
  const double yEnd = y;
  y = top;
  for (const Drawn& d : drawn) {
    if (yEnd > H && y + d.advance > H) continue;
    if (d.button) L.faces.push_back({d.item, y});
    y += d.advance;
  }
  if (!L.overflowed.empty()) L.overflowBounds = fw::Rect(0, H - L.stripHeight, W, L.stripHeight);
  return L;
}

KestovaCommandBar::ItemRef KestovaCommandBar::ItemFromXY(double x, double y) const {
  const Layout& L = layout();
  for (size_t i = 0; i < items_.size() && i < L.bounds.size(); ++i)
    if (L.bounds[i] && L.bounds[i]->Contains({x, y})) return items_[i];
  return nullptr;
}

std::optional<fw::Rect> KestovaCommandBar::ItemBounds(int64_t index) const {
  const Layout& L = layout();
  if (index < 0 || index >= int64_t(L.bounds.size())) return std::nullopt;
  return L.bounds[size_t(index)];
}

fw::Ref<fw::DesktopMenuItem> KestovaCommandBar::OverflowMenu() const {
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (size_t i : layout().overflowed) {
    const ItemRef& item = items_[i];
    ButtonRef b = asButton(item);
    if (!b) {
      menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(fw::DesktopMenuItem::kSeparator)));
      continue;
    }
    auto row = fw::New<fw::DesktopMenuItem>(b->Tooltip, fw::Variant(b));
    row->HasCheckMark(b->Value());
    row->Icon(b->toPicture(16, 1, false, false, true));
    if (b->Menu && b->Menu->Count() > 0) {
      for (int r = 0; r < b->Menu->Count(); ++r) {
        const fw::Ref<fw::DesktopMenuItem> original = b->Menu->MenuAt(r);
        fw::Ref<fw::DesktopMenuItem> clone = original->Clone();
        clone->Tag(fw::Variant(fw::New<fw::Dictionary>(std::initializer_list<std::pair<fw::Variant, fw::Variant>>{
            {fw::Variant("button"), fw::Variant(b)}, {fw::Variant("tag"), original->Tag()}})));
        row->AddMenu(clone);
      }
    }
    menu->AddMenu(row);
  }
  return menu;
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

void KestovaCommandBar::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  if (Width() < 1 || Height() < 1) return;
  picture_.Get(*this, [&](fw::Graphics& pg) { drawBar(pg); });
  picture_.Draw(g);
}

void KestovaCommandBar::drawBar(fw::Graphics& g) const {
  namespace SA = KestovaColors::SystemAware;
  const Layout& L = layout();
  const double S = ScaleFactor(), W = Width(), H = Height();
  g.DrawingColor(useCustomColors_ ? backgroundColor_ : SA::BackgroundControl());
  g.FillRectangle(0, 0, W, H);

  const auto drawFace = [&](const fw::Ref<fw::Picture>& face, double y) {
    if (face) g.DrawPicture(face, 0, y, W, W, 0, 0, face->Width(), face->Height());
  };
  if (L.menuBounds && menuButton_)
    drawFace(menuButton_->toPicture(W, S, hoverMenu_, hoverMenu_ && isMouseDown_, false), 0);
  for (const Face& f : L.faces) {
    const ButtonRef b = asButton(items_[f.item]);
    const bool hovered = hoverItem_ && hoverItem_ == items_[f.item];
    drawFace(b->toPicture(W, S, hovered, hovered && isMouseDown_, false), f.y);
  }
  if (L.overflowBounds) {
    // Only the columns of the picture area: a strip as wide as a bar too
    // large for a picture could not be made.
    const KestovaSuite::PictureArea& a = picture_.Area();
    const int x0 = int(std::floor(a.x / S)), x1 = int(std::ceil((a.x + a.width) / S));
    if (const fw::Ref<fw::Picture> strip = drawOverflowButton(x0, x1))
      g.DrawPicture(strip, x0, H - L.stripHeight, strip->Width(), L.stripHeight, 0, 0, strip->Width(), strip->Height());
  }
  g.DrawingColor(useCustomColors_ ? borderColor_ : SA::BorderWindow());
  g.DrawRectangle(0, 0, W, H);
}

fw::Ref<fw::Picture> KestovaCommandBar::drawOverflowButton(int x0, int x1) const {
  namespace SA = KestovaColors::SystemAware;
  const int pw = Width(), ph = int(6 * ScaleFactor());
  x0 = std::max(x0, 0), x1 = std::min({x1, pw, x0 + fw::Picture::kMaxSide});
  if (x1 - x0 < 1 || ph < 1) return nullptr;
  auto pic = fw::New<fw::Picture>(x1 - x0, ph);
  fw::Graphics& g = pic->Graphics();
  if (x0) g.Translate(-x0, 0);
  fw::Color fill = useCustomColors_ ? overflowBackgroundColor_ : SA::BackgroundControl();
  fw::Color dots;
  if (hoverOverflow_) {
    fill = useCustomColors_ ? overflowBackgroundHoverColor_ : SA::Accent();
    dots = useCustomColors_ ? overflowForegroundHoverColor_ : SA::TextControl();
  } else if (useCustomColors_) {
    dots = overflowForegroundColor_;
  } else {
    dots = SA::IsDarkMode(false) ? KestovaColors::Darken(SA::TextControl(), 50)
                                 : KestovaColors::Lighten(SA::TextControl(), 10);
  }
  g.DrawingColor(fill);
  g.FillRectangle(0, 0, pw, ph);
  g.DrawingColor(dots);
  const double d = pw / 12.0;
  const double y = (ph - d) / 2;
  for (int i = 0; i < 3; ++i) g.FillOval((pw - 2 * d) / 3 + i * 2 * d, y, d, d);
  return pic;
}

// ---------------------------------------------------------------------------
// 5. Pointer, tooltips and menus
// ---------------------------------------------------------------------------

void KestovaCommandBar::onScaleFactorChanged(double) { Refresh(); }

bool KestovaCommandBar::hoverItem(const ItemRef& item) {
  if (item == hoverItem_) return false;
  const ItemRef old = hoverItem_;
  hoverItem_ = item;
  // The hovered face is drawn differently.
  invalidate(KestovaSuite::Dirty::Picture);
  // The handlers may ask their user, and the window may close meanwhile.
  // The question takes the pointer: the Leave it brings while the button
  // left is reported reports none (the one now under the pointer was not
  // entered yet), and the move ends there with nothing hovered.
  if (ButtonRef b = asButton(old)) {
    const auto reported = hoverExit_.Report(ButtonMouseExit, b);
    if (fw::Closed(this)) return true;
    if (reported.pointerLeft) {
      hoverItem_ = nullptr;
      invalidate(KestovaSuite::Dirty::Picture);
      return true;
    }
  }
  if (ButtonRef b = asButton(item); b) {
    ButtonMouseEnter(b);
    if (fw::Closed(this)) return true;
  }
  return false;
}

void KestovaCommandBar::showTooltip(const QString& text, double x, double y) const {
  const QPoint at = mapToGlobal(QPoint(int(x), int(y)));
  if (fw::DesktopApplication* app = fw::App()) app->ShowTooltip(text, at.x() + 10, at.y() + 10, true);
}

void KestovaCommandBar::hideTooltip() const {
  if (fw::DesktopApplication* app = fw::App()) app->HideTooltip();
}

bool KestovaCommandBar::onMouseDown(double, double) {
  isRightClick_ = fw::IsContextualClick();
  // The hovered button or menu button is drawn pressed.
  if (setProperty(isMouseDown_, true, KestovaSuite::Dirty::Repaint) && (hoverItem_ || hoverMenu_))
    invalidate(KestovaSuite::Dirty::Picture);
  return true;
}

void KestovaCommandBar::onMouseMove(double x, double y) {
  const Layout& L = layout();
  const bool overMenu = L.menuBounds && L.menuBounds->Contains({x, y});
  const bool overOverflow = !overMenu && L.overflowBounds && L.overflowBounds->Contains({x, y});
  if (overMenu != hoverMenu_ || overOverflow != hoverOverflow_) {
    hoverMenu_ = overMenu;
    hoverOverflow_ = overOverflow;
    invalidate(KestovaSuite::Dirty::Picture);
  }
  if (hoverItem(ItemFromXY(x, y))) return;

  // The tooltip follows the pointer at every move.
  if (overMenu) {
    lastTooltip_ = MenuText();
    if (!lastTooltip_.isEmpty()) showTooltip(lastTooltip_, x, y);
  } else if (overOverflow) {
    lastTooltip_ = overflowText_;
    if (!lastTooltip_.isEmpty()) showTooltip(lastTooltip_, x, y);
  } else if (ButtonRef b = asButton(hoverItem_); b && !b->Tooltip.isEmpty()) {
    lastTooltip_ = b->Tooltip;
    showTooltip(lastTooltip_, x, y);
  } else {
    lastTooltip_.clear();
    hideTooltip();
  }
}

void KestovaCommandBar::onMouseExit() {
  if (!hoverExit_.NoteLeaveIfReporting() && hoverItem(nullptr)) return;
  if (hoverMenu_ || hoverOverflow_) {
    hoverMenu_ = hoverOverflow_ = false;
    invalidate(KestovaSuite::Dirty::Picture);
  }
  lastTooltip_.clear();
  hideTooltip();
}

// The pressed button is drawn up again; no button, menu or overflow acts.
void KestovaCommandBar::onPressLost() {
  isRightClick_ = false;
  if (setProperty(isMouseDown_, false, KestovaSuite::Dirty::Repaint) && (hoverItem_ || hoverMenu_))
    invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaCommandBar::onMouseUp(double x, double y) {
  if (setProperty(isMouseDown_, false, KestovaSuite::Dirty::Repaint) && (hoverItem_ || hoverMenu_))
    invalidate(KestovaSuite::Dirty::Picture);
  // A contextual press released off the bar is let go.
  if (isRightClick_) {
    if (ContainsPoint(x, y)) contextMenu();
    return;
  }

  const Layout& L = layout();
  // The button hovered at the last move, wherever the release is: a drag
  // off the bar has cleared it (MouseExit). One the program removed stays
  // hovered until the next move, which raises its ButtonMouseExit; the
  // release on it presses nothing.
  if (hoverItem_ && Index(hoverItem_) < 0) return;
  if (ButtonRef b = asButton(hoverItem_)) {
    if (b->Menu) {
      // The bar may go with its window while the menu is up, or the
      // button from the bar.
      const fw::Ref<fw::DesktopMenuItem> row = b->Menu->PopUpOver(this);
      if (fw::Closed(this)) return;
      if (row && fw::HeldItem<ButtonRef>(b).In(items_)) ButtonMenuPressed(b, row);
    } else {
      press(b);
    }
    return;
  }
  if (L.overflowBounds && L.overflowBounds->Contains({x, y})) return overflowRelease();
  if (L.menuBounds && L.menuBounds->Contains({x, y})) {
    if (fw::Ref<fw::DesktopMenuItem> menu = Menu()) {
      const fw::Ref<fw::DesktopMenuItem> row = menu->PopUpOver(this);
      if (fw::Closed(this)) return;
      if (row) MenuPressed(row);
    }
  }
}

void KestovaCommandBar::press(const ButtonRef& b) {
  switch (mode_) {
    case Modes::None:
      ButtonPressed(b);
      break;
    case Modes::Single:
      DeselectAll();
      b->Value(true);
      SelectionChanged();
      break;
    case Modes::Toggle:
      b->Value(!b->Value());
      SelectionChanged();
      break;
    default:
      // Any other mode is stored and does nothing.
      break;
  }
}

void KestovaCommandBar::contextMenu() {
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (const ItemRef& item : items_) {
    if (ButtonRef b = asButton(item)) {
      auto row = fw::New<fw::DesktopMenuItem>(b->Tooltip, fw::Variant(b));
      row->HasCheckMark(b->Visible());
      menu->AddMenu(row);
    } else if (asSpacer(item)) {
      menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(fw::DesktopMenuItem::kSeparator)));
    }
  }
  const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUpOver(this);
  if (fw::Closed(this) || !chosen) return;
  if (ButtonRef b = chosen->Tag().As<KestovaCommandBarButton>()) {
    // A button the program removed while the menu was up stays as it is.
    if (!fw::HeldItem<ButtonRef>(b).In(items_)) return;
    b->Visible(!b->Visible());
    ButtonVisibilityChanged(b);
  }
}

void KestovaCommandBar::overflowRelease() {
  const fw::Ref<fw::DesktopMenuItem> row = OverflowMenu()->PopUpOver(this);
  if (fw::Closed(this) || !row) return;
  if (row->Tag().Type() != fw::Variant::Types::Object) return;
  // Only a button the bar still holds is pressed.
  const auto held = [this](const ButtonRef& b) { return b && fw::HeldItem<ButtonRef>(b).In(items_); };
  if (ButtonRef b = row->Tag().As<KestovaCommandBarButton>()) {
    if (held(b)) press(b);
    return;
  }
  if (fw::Ref<fw::Dictionary> d = row->Tag().As<fw::Dictionary>()) {
    // The row goes out with the tag of the row it was cloned from.
    ButtonRef b = d->Value("button").As<KestovaCommandBarButton>();
    row->Tag(d->Value("tag"));
    if (held(b)) ButtonMenuPressed(b, row);
  }
}
