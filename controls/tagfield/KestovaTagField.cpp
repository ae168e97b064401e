// Tag field.
//
// Sections:
//   1. Construction, opening and closing
//   2. Collection and change reports
//   3. Layout
//   4. Painting
//   5. Scrolling
//   6. Pointer
//   7. Search field and keys

#include "controls/tagfield/KestovaTagField.h"

#include "controls/tagfield/KestovaTagContainer.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/FocusInView.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Applies the tag text style to g at scale s, as the tags are measured and drawn.
void ApplyTagFont(fw::Graphics& g, const QString& font, int size, bool bold, bool italic, bool underline,
                  double s) {
  g.FontName(font);
  g.FontSize(float(size * s));
  if (g.FontSize() == 0) g.FontSize(std::floor(12 * s));
  g.Bold(bold);
  g.Italic(italic);
  g.Underline(underline);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, opening and closing
// ---------------------------------------------------------------------------

KestovaTagField::KestovaTagField() {
  // The owner sees only the control's own events.
  Withhold(fw::ControlEvents::Keys | fw::ControlEvents::FocusLost | fw::ControlEvents::Activation |
           fw::ControlEvents::DoublePressed | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseEnter |
           fw::ControlEvents::ContextualMenu | fw::ControlEvents::Closing);
  // The tags laid out anew under a still pointer (chosen, un-chosen,
  // renamed, the field resized; the scroll position says so itself) find
  // the hovered tag again.
  HoverFollowsLayout();
  // The suggestion pop-up is a window of its own: it hides when the field,
  // or a container holding it, is disabled or hidden.
  PutsAwayOutOfReach();
  // Tab brings the search field past the right edge into view.
  fw::WatchFocusInside(this, [this](QWidget* focused, const fw::Rect& where) { revealFocus(focused, where); });
}

KestovaTagField::~KestovaTagField() {
  for (const Item& item : Items)
    if (item && item->observer_ == this) item->observer_ = nullptr;
  if (scroller_ && scrollerToken_) scroller_->ValueChanged.RemoveHandler(scrollerToken_);
  if (searchField_) {
    searchField_->TextChanged.RemoveHandler(textToken_);
    searchField_->KeyDown.RemoveHandler(keyDownToken_);
    searchField_->KeyUp.RemoveHandler(keyUpToken_);
  }
  // The pop-up is a window of its own, not a child of this control.
  if (popup_) delete popup_.data();
  else if (popupContainer_ && !popupContainer_->Parent()) delete popupContainer_.data();
}

void KestovaTagField::onOpening() {
  auto* field = new fw::DesktopTextField;
  SearchField(field);
  field->Visible(true);
  makePopup();
  popup_->Hide();
  Opening();
}

void KestovaTagField::onClosing() {
  if (popup_) popup_->Close();
  popupContainer_ = nullptr;
}

KestovaTagPopup* KestovaTagField::popup() const { return popup_; }
KestovaTagContainer* KestovaTagField::popupContainer() const { return popupContainer_; }

void KestovaTagField::makePopup() {
  auto* container = new KestovaTagContainer;
  popupContainer_ = container;
  popup_ = new KestovaTagPopup(this, container);
  fw::DesktopTextField* typed = container->txtSearch();
  typed->KeyDown.AddHandler([this, typed](const QString& key) { searchFieldKeyDown(typed, key); });
  typed->KeyUp.AddHandler([this, typed](const QString& key) { searchFieldKeyUp(typed, key); });
}

// ---------------------------------------------------------------------------
// 2. Collection and change reports
// ---------------------------------------------------------------------------

void KestovaTagField::Add(const Item& item, bool refresh) {
  if (!item) return;
  item->observer_ = this;
  Items.push_back(item);
  if (refresh) {
    invalidate(KestovaSuite::Dirty::Layout);
  } else {
    layout_.Drop();  // no repaint, and the stamp (what a repaint follows) unchanged
    ContentMoved();
  }
}

void KestovaTagField::CallTagAdded(const Item& item) {
  // The handler may ask its user, and the window may close meanwhile.
  TagAdded(item);
  if (fw::Closed(this)) return;
  SelectionChanged();
}

int KestovaTagField::FindItem(const QString& text) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i] && SameText(Items[i]->Text(), text)) return int(i);
  return -1;
}

int KestovaTagField::IndexOf(const Item& item) const {
  auto it = std::find(Items.begin(), Items.end(), item);
  return it == Items.end() ? -1 : int(it - Items.begin());
}

KestovaTagField::Item KestovaTagField::ItemAt(int index) const {
  return fw::ElementOrNil(Items, index);
}

void KestovaTagField::Remove(const Item& item) {
  if (!item) return;
  const int at = IndexOf(item);
  if (at >= 0) RemoveAt(at);
}

void KestovaTagField::RemoveAt(int index) {
  if (!fw::InList(Items, index)) return;
  Item item = Items[size_t(index)];
  Items.erase(Items.begin() + index);
  detach(item);
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaTagField::RemoveAll() {
  std::vector<Item> removed;
  removed.swap(Items);
  for (const Item& item : removed) detach(item);
  invalidate(KestovaSuite::Dirty::Layout);
}

// An item that left the list for good stops reporting here: its link would
// outlive this control.
void KestovaTagField::detach(const Item& item) {
  if (item && item->observer_ == this && IndexOf(item) < 0) item->observer_ = nullptr;
}

std::vector<KestovaTagField::Item> KestovaTagField::SelectedItems() const {
  std::vector<Item> chosen;
  for (const Item& item : Items)
    if (item && item->Selected()) chosen.push_back(item);
  return chosen;
}

KestovaTagField& KestovaTagField::Iterator() {
  iterationIndex_ = -1;
  return *this;
}

bool KestovaTagField::MoveNext() {
  if (++iterationIndex_ <= int(Items.size()) - 1) return true;
  iterationIndex_ = -1;
  return false;
}

KestovaTagField::Item KestovaTagField::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("Value before MoveNext"));
  return fw::ElementOrNil(Items, iterationIndex_);
}

void KestovaTagField::UpdateProperty(const fw::Variant&, const QString& key) {
  const bool selected = SameText(key, QStringLiteral("selected"));
  // Text and choice move tags; colours only repaint.
  invalidate(selected || SameText(key, QStringLiteral("text")) ? KestovaSuite::Dirty::Layout
                                                                : KestovaSuite::Dirty::Repaint);
  if (selected) SelectionChanged();
}

void KestovaTagField::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

// ---------------------------------------------------------------------------
// 3. Layout
// ---------------------------------------------------------------------------

// m = 5 x s is the margin left of the text, between text and icon, right of
// the icon, and above and below the text.
KestovaTagField::TagShape KestovaTagField::ShapeTag(double tw, double th, double s) {
  const double m = 5 * s;
  TagShape t;
  t.icon = fw::TruncToInt(12 * s);
  t.width = fw::TruncToInt(t.icon + tw + 3 * m);
  t.height = fw::TruncToInt(th + 2 * m);
  t.close = fw::Rect((tw + 2 * m) / s, (t.height / 2.0 - t.icon / 2.0) / s, t.icon / s, t.icon / s);
  return t;
}

fw::Size KestovaTagField::measureText(const QString& text, double s) const {
  // A scratch picture in pixels; the tags are drawn in pixels with the same style.
  if (!measure_) measure_ = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = measure_->Graphics();
  ApplyTagFont(g, itemTextFont_, ItemTextSize(), itemTextBold_, itemTextItalic_, itemTextUnderline_, s);
  const double tw = g.TextWidth(text);
  return {tw, g.TextHeight(text, tw)};
}

KestovaTagField::Layout KestovaTagField::computeLayout() const {
  const double s = ScaleFactor();
  Layout l;
  l.scale = s;
  int x = fw::TruncToInt(padding_ * s);
  const int y = fw::TruncToInt(padding_ * s);
  int lastHeight = 0;
  for (size_t i = 0; i < Items.size(); ++i) {
    const Item& item = Items[i];
    if (!item || !item->Selected()) continue;
    const fw::Size text = measureText(item->Text(), s);
    Tag t{item, i, text.Width, text.Height, x, y, ShapeTag(text.Width, text.Height, s)};
    l.tags.push_back(t);
    x = fw::TruncToInt(x + t.shape.width + 5 * s);
    lastHeight = t.shape.height;
  }
  // In real numbers: Padding may put the places at either end of an Integer.
  l.contentWidth = fw::TruncToInt(double(x) + 100);
  const int bottom = fw::TruncToInt(double(y) + lastHeight + 5 * s);
  if (bottom < 0 || Width() * s <= 0) {
    l.scrollMax = scrollMax_;
    return l;
  }
  l.hasContent = true;
  if (!l.tags.empty()) {
    // Left unscrolled and untruncated: searchSlot applies the scroll.
    const Tag& last = l.tags.back();
    l.slot = fw::Rect(last.x / s + last.shape.width / s + 5, fw::TruncToInt(last.y / s), 100, last.shape.height / s);
    l.slotFollowsTag = true;
  } else {
    l.slot = fw::Rect(padding_, padding_, Width() - 2.0 * padding_, Height() - 2.0 * padding_);
  }
  // A paint without a search field counts its width as 0.
  int fieldWidth = 0;
  if (searchField_) {
    const int w = fw::TruncToInt(l.slot.Width), h = fw::TruncToInt(l.slot.Height);
    fieldWidth = w > 0 && h > 0 ? w : searchField_->Width();
  }
  l.scrollMax = fw::TruncToInt(std::abs(Width() - l.contentWidth / s) + 10 * s + fieldWidth);
  return l;
}

const KestovaTagField::Layout& KestovaTagField::layout() const {
  if (Items.size() != layoutItemCount_) layout_.Drop();
  const Layout& l = layout_.Get(*this, [&] {
    layoutItemCount_ = Items.size();
    return computeLayout();
  });
  if (l.hasContent) scrollMax_ = l.scrollMax;
  return l;
}

int KestovaTagField::shownScroll(const Layout& l) const {
  if (l.hasContent && (scrollPosition_ > l.scrollMax || scrollPosition_ < 0)) return 0;
  return scrollPosition_;
}

int KestovaTagField::ScrollPosition() const { return shownScroll(layout()); }

fw::Rect KestovaTagField::tagBounds(const Tag& t) const {
  const double s = layout().scale;
  return {t.x / s - shownScroll(layout()), t.y / s, t.shape.width / s, t.shape.height / s};
}

fw::Rect KestovaTagField::closeBounds(const Tag& t) const {
  const fw::Rect b = tagBounds(t);
  return t.shape.close.Offset(b.Left, b.Top);
}

// The items' fields tell the caller where each tag was last drawn.
void KestovaTagField::placeItems(const Layout& l) {
  if (!l.hasContent) return;
  for (const Tag& t : l.tags) {
    KestovaTagFieldItem& item = *t.item;
    item.X = t.x;
    item.Y = t.y;
    item.Width = t.shape.width;
    item.Height = t.shape.height;
    item.bounds = tagBounds(t);
    item.boundsClose = closeBounds(t);
  }
}

fw::Rect KestovaTagField::searchSlot(const Layout& l) const {
  if (!l.slotFollowsTag) return l.slot;
  return {double(fw::TruncToInt(l.slot.Left - shownScroll(l))), l.slot.Top, l.slot.Width, l.slot.Height};
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

void KestovaTagField::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double s = ScaleFactor();
  const double w = g.Width(), h = g.Height();
  if (fw::TruncToInt(w * s) <= 0 || fw::TruncToInt(h * s) <= 0) return;
  g.ClearRectangle(0, 0, w, h);
  const Layout& l = layout();
  const double corner = borderRadius_ * s;
  if (l.hasContent) {
    g.DrawingColor(customColors_ ? backColor_ : fw::Color::FillColor());
    g.FillRoundRectangle(0, 0, w, h, corner, corner);
    // Only the span in view becomes a picture (a picture stops at 32,767
    // pixels); it lands where that span of the whole row would.
    const int scroll = shownScroll(l);
    const int offset = fw::TruncToInt(scroll * s);
    const int span = std::min(l.contentWidth - offset, fw::TruncToInt(w * s) + 2);
    const int ph = fw::TruncToInt(Height() * s);
    if (span > 0 && ph > 0) {
      fw::Ref<fw::Picture> content = fw::New<fw::Picture>(span, ph);
      drawTags(content->Graphics(), l, offset, span);
      g.DrawPicture(content, offset / s - scroll, 0, span / s, ph / s, 0, 0, span, ph);
    }
    AfterPaint([this] { afterContentPaint(); });
  } else {
    g.PenSize(s);
    fw::Color fill = fw::Color::RGB(255, 255, 255);
    if (KestovaColors::SystemAware::IsDarkMode(false)) fill = fw::Color::FrameColor();
    if (customColors_) fill = backColor_;
    g.DrawingColor(fill);
    g.FillRoundRectangle(0, 0, w, h, corner, corner);
  }
  g.DrawingColor(customColors_ ? borderColor_ : fw::Color::DarkBevelColor());
  g.DrawRoundRectangle(0, 0, w, h, corner, corner);
}

// Draws the tags that meet the span [offset, offset + span) of the row, in
// pixels, shifted left by offset.
void KestovaTagField::drawTags(fw::Graphics& g, const Layout& l, int offset, int span) const {
  const double s = l.scale;
  const double m = 5 * s;
  ApplyTagFont(g, itemTextFont_, ItemTextSize(), itemTextBold_, itemTextItalic_, itemTextUnderline_, s);
  const double ascent = g.FontAscent();
  const double corner = itemBorderRadius_ * s;
  for (const Tag& t : l.tags) {
    if (t.x + t.shape.width <= offset) continue;
    if (t.x >= offset + span) break;
    const KestovaTagFieldItem& item = *t.item;
    const double x = t.x - offset, y = t.y;
    const double W = t.shape.width, H = t.shape.height;
    g.PenSize(s);
    g.DrawingColor(item.BackColor());
    g.FillRoundRectangle(x, y, W, H, corner, corner);
    g.DrawingColor(item.BorderColor());
    g.DrawRoundRectangle(x, y, W, H, corner, corner);
    // Close icon: an X inset 2 x s in a square of icon pixels.
    const double c = t.shape.icon, p = 2 * s;
    const double ix = x + 2 * m + t.tw, iy = y + H / 2 - c / 2;
    g.PenSize(p);
    g.DrawingColor(item.HasCloseIconColor() ? item.CloseIconColor() : closeIconColor_);
    g.DrawLine(ix + 2 * s, iy + 2 * s, ix + c - p - 2 * s, iy + c - p - 2 * s);
    g.DrawLine(ix + 2 * s, iy + c - p - 2 * s, ix + c - p - 2 * s, iy + 2 * s);
    g.DrawingColor(item.TextColor());
    g.DrawText(item.Text(), x + m, y + H / 2 - t.th / 2 + ascent);
  }
}

// After a paint that drew the tags: a scroll position the row shrank under
// given up, the tags' places on their items, the search field into its
// slot, the outside bar in step, then ScrollChange.
void KestovaTagField::afterContentPaint() {
  const Layout& l = layout();
  if (!l.hasContent) return;
  scrollPosition_ = shownScroll(l);
  placeItems(l);
  const fw::Rect slot = searchSlot(l);
  updateSearchFieldPos(fw::TruncToInt(slot.Left + Left()), fw::TruncToInt(slot.Top + Top()),
                       fw::TruncToInt(slot.Width), fw::TruncToInt(slot.Height));
  if (scroller_) {
    scroller_->MaximumValue(scrollMax_);
    scroller_->Value(scrollPosition_);
  }
  ScrollChange();
}

void KestovaTagField::onScaleFactorChanged(double) { Refresh(); }

// ---------------------------------------------------------------------------
// 5. Scrolling
// ---------------------------------------------------------------------------

int KestovaTagField::ScrollMax() const {
  layout();
  return scrollMax_;
}

void KestovaTagField::ScrollPosition(int v) {
  if (scrollUpdate_ || v > ScrollMax() || v < 0 || v == ScrollPosition()) return;
  scrollPosition_ = v;
  invalidate(KestovaSuite::Dirty::Repaint);
  // The tags slide under a still pointer: the one drawn there is found again.
  ContentMoved();
}

bool KestovaTagField::onMouseWheel(double, double, int, int dy) {
  ScrollPosition(fw::TruncToInt(ScrollPosition() + dy * ScaleFactor()));
  struct Flag {
    bool& f;
    explicit Flag(bool& flag) : f(flag) { f = true; }
    ~Flag() { f = false; }
  } updating(scrollUpdate_);
  ScrollChange();
  return true;
}

// The bar given again is attached again (its handler moves to itself) and
// placed under the field again.
void KestovaTagField::Scroller(fw::DesktopScrollbar* bar) {
  if (scroller_ && scrollerToken_) scroller_->ValueChanged.RemoveHandler(scrollerToken_);
  scrollerToken_ = 0;
  scroller_ = bar;
  if (!bar) return;
  scrollerToken_ = bar->ValueChanged.AddHandler([this] { scrollerChanged(); });
  bar->Top(Top() + Height());
  bar->Left(Left());
  bar->Width(Width());
}

void KestovaTagField::scrollerChanged() {
  if (!scroller_) return;
  ScrollPosition(scroller_->Value());
  Refresh();
}

// ---------------------------------------------------------------------------
// 6. Pointer
// ---------------------------------------------------------------------------

KestovaTagField::Item KestovaTagField::itemFromPoint(double x, double y) const {
  const int at = findMouseItem(x, y);
  return at < 0 ? nullptr : Items[size_t(at)];
}

// The tags lie in Items order: the first under the point is the first item.
int KestovaTagField::findMouseItem(double x, double y) const {
  const Layout& l = layout();
  if (!l.hasContent) return -1;
  for (const Tag& t : l.tags)
    if (tagBounds(t).Contains({x, y})) return int(t.index);
  return -1;
}

bool KestovaTagField::onMouseDown(double, double) { return true; }

// The hover is not drawn, so moving repaints nothing. TagMouseExit is
// raised while hoverItem still holds the tag left, so a handler reading it
// sees that tag; the event gets a copy, which a handler that changes
// hoverItem does not pull from under it.
void KestovaTagField::onMouseMove(double x, double y) {
  Item item = itemFromPoint(x, y);
  if (!item && hoverItem) {
    const bool leftField = exitLeftField(hoverItem);
    if (fw::Closed(this) || leftField) return;
    hoverItem = nullptr;
  }
  if (item != hoverItem) {
    if (hoverItem) {
      const bool leftField = exitLeftField(hoverItem);
      if (fw::Closed(this) || leftField) return;
    }
    hoverItem = item;
    TagMouseEnter(item);
  }
}

// A handler's question takes the pointer: the Leave it brings while the
// tag left is reported reports it no second time, and the move then ends
// with no tag hovered (the pointer's coming back finds the next).
bool KestovaTagField::exitLeftField(Item left) {
  const auto reported = hoverExit_.Report(TagMouseExit, left);
  if (fw::Closed(this) || !reported.pointerLeft) return reported.pointerLeft;
  hoverItem = nullptr;
  Refresh();
  return true;
}

void KestovaTagField::onMouseExit() {
  if (hoverExit_.NoteLeaveIfReporting()) return;
  if (hoverItem) {
    const Item left = hoverItem;
    TagMouseExit(left);
    if (fw::Closed(this)) return;
  }
  hoverItem = nullptr;
  Refresh();
}

void KestovaTagField::onMouseUp(double x, double y) {
  const int at = findMouseItem(x, y);
  if (at >= 0) {
    // Only the hover tag's close icon counts, where the layout puts it now.
    Item tag = hoverItem;
    const Layout& l = layout();
    const auto it = std::find_if(l.tags.begin(), l.tags.end(), [&](const Tag& t) { return t.item == tag; });
    if (tag && it != l.tags.end() && closeBounds(*it).Contains({x, y})) {
      // Un-choosing raises SelectionChanged, whose handler may ask its user
      // and the window may close meanwhile: then no TagRemoved follows.
      tag->Selected(false);
      if (fw::Closed(this)) return;
      TagRemoved(tag);
    }
    return;
  }
  if (!searchField_) return;
  {
    // A click's focus: the click's own rule scrolls, just below.
    const QScopedValueRollback<bool> clicked(focusByClick_, true);
    searchField_->SetFocus();
  }
  if (searchField_->Left() - Left() > Width()) ScrollPosition(ScrollMax());
}

void KestovaTagField::onFocusReceived() {
  if (searchField_) searchField_->SetFocus();
}

void KestovaTagField::revealFocus(QWidget* focused, const fw::Rect& where) {
  if (focusByClick_ || !searchField_ || focused != searchField_) return;
  // The tags slide sideways; the field follows them after the next paint.
  const int64_t steps = fw::RevealSteps(where.Left, where.Width, Width());
  if (steps == 0) return;
  ScrollPosition(int(std::clamp<int64_t>(int64_t(ScrollPosition()) + steps, 0, ScrollMax())));
}

// ---------------------------------------------------------------------------
// 7. Search field and keys
// ---------------------------------------------------------------------------

// The field given again is styled, placed and connected again.
void KestovaTagField::SearchField(fw::DesktopTextField* field) {
  if (searchField_) {
    searchField_->TextChanged.RemoveHandler(textToken_);
    searchField_->KeyDown.RemoveHandler(keyDownToken_);
    searchField_->KeyUp.RemoveHandler(keyUpToken_);
  }
  textToken_ = keyDownToken_ = keyUpToken_ = 0;
  searchField_ = field;
  setSearchField();
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
}

// Styles the field once from the item text properties and connects it.
void KestovaTagField::setSearchField() {
  fw::DesktopTextField* field = searchField_;
  if (!field) return;
  field->Bold(itemTextBold_);
  field->Italic(itemTextItalic_);
  field->Underline(itemTextUnderline_);
  field->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0, 255)));
  field->HasBorder(false);
  field->AllowFocusRing(false);
  field->TextColor(fw::New<fw::ColorGroup>(itemTextColor_));
  field->FontName(itemTextFont_);
  field->FontSize(itemTextSize_);
  field->Parent(this);
  // A first place at the control's right end until the first layout.
  field->Left(Left() + Width() - 100);
  field->Top(Top());
  field->Height(22);
  field->Width(100);
  field->Refresh();
  textToken_ = field->TextChanged.AddHandler([this] { searchFieldTextChange(); });
  keyDownToken_ = field->KeyDown.AddHandler([this, field](const QString& key) { searchFieldKeyDown(field, key); });
  keyUpToken_ = field->KeyUp.AddHandler([this, field](const QString& key) { searchFieldKeyUp(field, key); });
}

// The slot in the coordinates the field's Left and Top are measured in.
void KestovaTagField::updateSearchFieldPos(int left, int top, int width, int height) {
  if (!searchField_ || width <= 0 || height <= 0) return;
  if (left <= 0) left = Left() + 5;
  if (top <= 0) top = Top();
  searchField_->Left(left);
  // Centres the field's present height in the slot, 3 points low.
  searchField_->Top(fw::TruncToInt(height / 2.0 - searchField_->Height() / 2.0 + top + 3));
  searchField_->Width(width);
  searchField_->Height(height);
}

void KestovaTagField::onOutOfReach() {
  if (!popup_ || (!popup_->IsShown && !popup_->Visible())) return;
  popup_->Hide();
  popup_->IsShown = false;
}

void KestovaTagField::searchFieldTextChange() {
  if (FromPopup || !searchField_) return;
  if (fw::Length(searchField_->Text()) < searchThreshold_) {
    if (popup_) {
      popup_->Hide();
      popup_->IsShown = false;
    }
    return;
  }
  if (!popup_) {
    makePopup();
    popup_->ShowInPlace();
  } else if (!popup_->IsShown) {
    popup_->ShowInPlace();
  } else {
    // The pop-up takes the keys only once its window is active: a key typed
    // before lands here, and the pop-up's field must hold it too.
    popup_->takeFieldText();
  }
}

// Backspace un-chooses a tag only when the caret stood at the start with
// nothing selected as the key went down; on release it cannot tell a key
// that deleted the last character from one that deleted nothing.
void KestovaTagField::searchFieldKeyDown(fw::DesktopTextControl* field, const QString& key) {
  if (key.isEmpty()) return;
  const ushort code = key.at(0).unicode();
  // Return and Enter act at their release, after the buttons' key timers
  // have looked: a key the field will use is marked now, so that no default
  // button of the window is pressed by it as well. A blank text (without
  // ExactMatchesOnly) uses nothing, and the key is the window's.
  if ((code == 13 || code == 3) && returnActs(field)) fw::Keyboard::TakeHandledKey();
  if (code != 8) return;
  backspaceField_ = field;
  backspaceAtStart_ = field->SelectionStart() == 0 && field->SelectionLength() == 0;
}

void KestovaTagField::searchFieldKeyUp(fw::DesktopTextControl* field, const QString& key) {
  const int code = key.isEmpty() ? 0 : key.at(0).unicode();
  if (code == 13 || code == 3) {
    returnPressed(field);
  } else if (code == 8) {
    const bool atStart = backspaceField_ == field && backspaceAtStart_ && field->SelectionStart() == 0;
    backspaceField_ = nullptr;
    backspaceAtStart_ = false;
    if (!atStart) return;
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
      if (*it && (*it)->Selected()) {
        Item last = *it;
        last->Selected(false);
        return;
      }
    }
  }
}

bool KestovaTagField::returnActs(const fw::DesktopTextControl* field) const {
  return ExactMatchesOnly || !field->Text().trimmed().isEmpty();
}

void KestovaTagField::returnPressed(fw::DesktopTextControl* field) {
  const QString text = field->Text();
  Item added;
  if (ExactMatchesOnly) {
    // The known item is chosen; one already chosen is not added again.
    bool known = false;
    for (const Item& item : Items) {
      if (!item || !SameText(item->Text(), text)) continue;
      known = true;
      if (!item->Selected()) {
        added = item;
        break;
      }
    }
    if (!known) {
      SearchFailed(text);
      return;
    }
    // Selecting raises SelectionChanged, whose handler may close the window.
    if (added) {
      added->Selected(true);
      if (fw::Closed(this)) return;
    }
  } else {
    if (text.trimmed().isEmpty()) return;
    added = fw::New<KestovaTagFieldItem>(text, true);
    Add(added, true);
  }
  if (popupContainer_) popupContainer_->txtSearch()->Text(QString());
  if (searchField_) searchField_->Text(QString());
  if (added) {
    TagAdded(added);
    if (fw::Closed(this)) return;
  }
  Refresh();
  if (popup_) popup_->UpdatePosition();
}
