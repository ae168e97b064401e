// KestovaSegButton
//
// Sections:
//   1. Construction, segments and properties
//   2. Layout and hit testing
//   3. Input, menus and tooltips
//   4. Painting: the row, the overflow button and its chevron
//   5. The segment painter

#include "controls/segbutton/KestovaSegButton.h"

#include "KestovaSegButtonGlyphData.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/HeldItem.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/ScreenPlace.h"
#include "framework/ui/Waiting.h"

#include <QByteArray>
#include <QEvent>

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;
using MenuRef = fw::Ref<fw::DesktopMenuItem>;
using SegmentRef = KestovaSegButton::SegmentRef;

namespace {

Ref<Picture> fromBase64(const char* text) { return Picture::FromData(QByteArray::fromBase64(QByteArray(text))); }

// A 16-point image set of the 1x and 2x chevron.
Ref<Picture> chevron(const char* at1, const char* at2) {
  return fw::New<Picture>(16, 16, std::vector<Ref<Picture>>{fromBase64(at1), fromBase64(at2)});
}

Ref<Picture> newPicture(int width, int height) {
  // Gives Nil for a size Fits refuses. linuxRepaint, linuxDrawSegment and the overflow button's
  // painters test for that and leave the piece out.
  if (!Picture::Fits(width, height)) return nullptr;
  return fw::New<Picture>(width, height);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, segments and properties
// ---------------------------------------------------------------------------

KestovaSegButton::KestovaSegButton() {
  // The owner hears the control's own events only.
  Withhold(fw::ControlEvents::Mouse | fw::ControlEvents::Keys | fw::ControlEvents::Focus |
           fw::ControlEvents::Activation | fw::ControlEvents::ScaleFactorChanged);
  using namespace KestovaSegButtonGlyphData;
  iconChevronDown_ = chevron(kChevronDown16, kChevronDown32);
  iconChevronUp_ = chevron(kChevronUp16, kChevronUp32);
  // The segments laid out anew under a still pointer find the hovered one
  // again.
  HoverFollowsLayout();
}

// Segments may outlive the control: they stop reporting to it.
KestovaSegButton::~KestovaSegButton() {
  for (const auto& segment : items_) release(segment);
}

// A segment has a single observer_, so adding it to a second control moves its reports there. The
// first control's release then finds a foreign observer_ and leaves it alone.
void KestovaSegButton::adopt(const SegmentRef& segment) { segment->observer_ = this; }

void KestovaSegButton::release(const SegmentRef& segment) {
  // A segment listed twice keeps reporting while one listing remains.
  if (segment->observer_ != this) return;
  if (std::find(items_.begin(), items_.end(), segment) != items_.end()) return;
  segment->observer_ = nullptr;
}

void KestovaSegButton::AddItem(const SegmentRef& segment) {
  if (!segment) return;
  items_.push_back(segment);
  adopt(segment);
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaSegButton::AddItem(const QString& text) {
  auto segment = fw::New<KestovaSegButtonItem>(text, nullptr, fw::Variant());
  items_.push_back(segment);
  adopt(segment);
  // No repaint of its own: the next one shows it. The layout must not keep
  // the old list meanwhile.
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
}

void KestovaSegButton::InsertItem(int64_t index, const SegmentRef& segment) {
  if (!segment) fw::ThrowNilObject("KestovaSegButtonItem");
  // An index out of range is pulled in, not refused: with three segments, 9 becomes 3 and appends,
  // and -2 becomes 0.
  index = std::clamp<int64_t>(index, 0, int64_t(items_.size()));
  // The keys stay on the segment they were on; a place that named none (no
  // segments yet) names the first one inserted.
  const bool named = fw::InList(items_, focusIndex_);
  items_.insert(items_.begin() + index, segment);
  // With the focus on 2, an insertion at 2 or before moves it to 3, while one at 3 leaves it.
  // `named` is taken before the insertion, because in an empty list index 0 would seem to name the
  // new segment afterwards.
  if (named && index <= focusIndex_) ++focusIndex_;
  adopt(segment);
  invalidate(KestovaSuite::Dirty::Layout);
}

SegmentRef KestovaSegButton::Item(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

void KestovaSegButton::RemoveAll() {
  // The list is emptied before the releases, since release leaves the observer of a segment it
  // still finds in items_. The local copy keeps the segments alive until that is done.
  auto removed = std::move(items_);
  items_.clear();
  for (const auto& segment : removed) release(segment);
  afterRemoval();
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaSegButton::RemoveItem(int64_t index) {
  if (!fw::InList(items_, index)) return;
  // This reference keeps the segment alive past the erase, for release below.
  auto segment = items_[size_t(index)];
  items_.erase(items_.begin() + index);
  // The keys stay on the segment they were on; on the one removed, the
  // segment that takes its place.
  if (index < focusIndex_) --focusIndex_;
  release(segment);
  afterRemoval();
  invalidate(KestovaSuite::Dirty::Layout);
}

bool KestovaSegButton::MoveNext() {
  // With three segments the cursor runs 0, 1, 2; the fourth call reaches 3, returns False and goes
  // back to -1, ready for the next loop. The size is made signed before the subtraction, so an
  // empty list compares 0 with -1 and ends at once.
  if (++iterationIndex_ <= int64_t(items_.size()) - 1) return true;
  iterationIndex_ = -1;
  return false;
}

SegmentRef KestovaSegButton::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("Value before MoveNext"));
  return fw::ElementOrNil(items_, iterationIndex_);
}

void KestovaSegButton::afterRemoval() {
  // A release with the pointer unmoved must not activate a removed segment.
  mouseOverItem_ = nullptr;
  // The upper bound is held at 0 or more, because std::clamp needs its bounds in order and an
  // empty list would give -1. With the focus on 4 and three segments left it becomes 2; a focus of
  // -1 returns to 0.
  focusIndex_ = std::clamp(focusIndex_, 0, std::max(0, int(items_.size()) - 1));
}

// Every call rebuilds the segments, the same text included: a reassignment
// drops the segments AddItem added since.
void KestovaSegButton::InitialValue(const QString& v) {
  initialValue_ = v;
  auto removed = std::move(items_);
  items_.clear();
  for (const auto& segment : removed) release(segment);
  // Splitting an empty string still yields one empty piece, which would make a blank segment;
  // hence the test.
  if (!v.isEmpty()) {
    // Empty pieces are kept: two tabs in a row make a segment without text between its neighbours.
    for (const QString& piece : v.split(QChar(9)))
      items_.push_back(fw::New<KestovaSegButtonItem>(piece, nullptr, fw::Variant()));
  }
  afterRemoval();
  invalidate(KestovaSuite::Dirty::Layout);
}

// Every call brings the segments into line, the same type included:
// reassigning Single keeps only the first selected segment.
void KestovaSegButton::SelectionType(SelectionTypes v) {
  selectionType_ = v;
  if (v == SelectionTypes::None) {
    for (const auto& segment : items_) segment->Value(false);
  } else if (v == SelectionTypes::Single) {
    bool kept = false;
    // With the values False, True, True the second segment sets `kept` and stays selected, and the
    // third is cleared. Multiple passes both branches and leaves the values as they are.
    for (const auto& segment : items_) {
      if (segment->Value() && !kept)
        kept = true;
      else
        segment->Value(false);
    }
  }
  invalidate(KestovaSuite::Dirty::Picture);
}

// The key is not looked at: a new text or icon alters the widths, so any report drops the layout,
// even one that would need the picture alone.
void KestovaSegButton::UpdateProperty(const fw::Variant&, const QString&) {
  invalidate(KestovaSuite::Dirty::Layout);
}

// ---------------------------------------------------------------------------
// 2. Layout and hit testing
// ---------------------------------------------------------------------------

uint64_t KestovaSegButton::segmentChanges() const {
  // While the list stays the same the sum only grows; a change of the list
  // drops the caches through the stamps.
  uint64_t sum = 0;
  for (const auto& segment : items_) sum += segment->Changes();
  return sum;
}

const KestovaSegButton::Layout& KestovaSegButton::layout() const {
  // A segment's change drops the layout however the segment was made.
  if (const uint64_t changes = segmentChanges(); changes != layoutChanges_) {
    // This is how a change in a segment from InitialValue is noticed: it has no observer and never
    // calls UpdateProperty, but its count raises the sum.
    layout_.Drop();
    layoutChanges_ = changes;
  }
  return layout_.Get(*this, [&] { return computeLayout(); });
}

void KestovaSegButton::calculateWidths() const {
  // Nothing is drawn here; the small picture lends a Graphics to measure the text with.
  auto scratch = fw::New<Picture>(20, 20);
  Graphics& g = scratch->Graphics();
  const double s = ScaleFactor();
  // linuxDrawSegment sets its font by the same steps. The two must stay alike, or the captions no
  // longer match the widths measured here.
  g.FontName(textFont_);
  g.FontSize(double(textSize_));
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
  if (g.FontSize() == 0) g.FontSize(13 * s);
  for (const auto& segment : items_) {
    double start = 0;
    // At scale 1 with a padding of 4, a text 30 wide with an icon gives 12 + 4 + 30 + 8 = 54. An
    // icon alone gives 12 + 8 = 20, with no gap before a missing text.
    if (segment->Icon()) start = 12 * s + (segment->Text().isEmpty() ? 0 : segmentPadding_);
    segment->calcWidth = g.TextWidth(segment->Text()) + start + 2 * segmentPadding_;
  }
}

int KestovaSegButton::getVisibleMax(double width) const {
  if (items_.empty()) return -1;
  // First pass: natural widths plus padding are added up until they reach the width. For 20, 80
  // and 20 with a padding of 4 in 140 pixels the sum goes 8, 36, 124, 152, so `last` is 1.
  double running = 2 * segmentPadding_;
  int last = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    running += items_[i]->calcWidth + 2 * segmentPadding_;
    if (running >= width) break;
    last = int(i);
  }
  // Second pass: the shown segments will share the width equally, so each must also fit its share.
  // In the same example the share is 70, the segment of 80 exceeds it, and the result falls to 0.
  // When the first segment itself is too wide the result is -1. `last` is at least 0, so the
  // divisor is never zero.
  const double share = width / (last + 1);
  for (int j = 0; j <= last; ++j)
    if (items_[size_t(j)]->calcWidth > share) return j - 1;
  return last;
}

int KestovaSegButton::visibleMaximum(double) const { return int(items_.size()) - 1; }

KestovaSegButton::Layout KestovaSegButton::computeLayout() const {
  Layout L;
  const double s = ScaleFactor();
  L.width = fw::TruncToInt(Width() * s);
  L.height = fw::TruncToInt(Height() * s);
  // Has to come before visibleMaximum: an override that uses getVisibleMax reads the calcWidth
  // values set here.
  calculateWidths();
  // All bounds are cleared first, so that segments left to the overflow menu have none and
  // getItemFromXY passes over them.
  for (const auto& segment : items_) segment->Bounds.reset();
  const int last = int(items_.size()) - 1;
  // The override is asked with the full width, before the overflow button's part is taken off. Its
  // answer is capped at the last index, so the loop below cannot run past the list.
  L.visibleMax = std::min(visibleMaximum(L.width), last);
  const bool overflow = L.visibleMax < last;
  const int discWidth = fw::TruncToInt(16 * s);
  const double room = L.width - (overflow ? discWidth : 0);
  // With no room there are no bounds, no overflow button and a total of 0; onPaint and fitWidth
  // both take a total of 0 as nothing to do under AutoWidth.
  if (room <= 0 || L.height <= 0) {
    L.visibleMax = -1;
    return L;
  }
  // When no segment is shown the divisor is 0, but the loop then makes no pass and the share goes
  // unused.
  double share = room / (L.visibleMax + 1);
  int x = 0;
  for (int i = 0; i <= L.visibleMax; ++i) {
    // The last shown segment takes what the truncated shares left over, so
    // no column stays uncovered at the right edge.
    if (i == L.visibleMax) share = std::max(std::ceil(share), room - x);
    const double w = autoWidth_ ? items_[size_t(i)]->calcWidth : share;
    // For 100 pixels and three segments the share is 33.33: the first two are drawn 33 wide and
    // the last gets the larger of 34 and 100 - 66, which is 34. Positions add up the truncated
    // widths, so neighbours meet without a gap.
    const int drawn = std::max(0, fw::TruncToInt(w));
    // Kept untruncated; linuxDrawSegment truncates it the same way, so its picture is as wide as
    // the bounds.
    L.widths.push_back(w);
    items_[size_t(i)]->Bounds = fw::Rect(x, 0, drawn, L.height);
    x += drawn;
  }
  if (overflow) L.disclosure = fw::Rect(x, 0, discWidth, L.height);
  L.total = x;
  return L;
}

SegmentRef KestovaSegButton::getItemFromXY(int x, int y) const {
  // Called for its effect: it brings the segments' Bounds up to date before they are tested.
  layout();
  const fw::Point p(x, y);
  for (const auto& segment : items_)
    if (segment->Bounds && segment->Bounds->Contains(p)) return segment;
  return nullptr;
}

int KestovaSegButton::getTooltipLeft(const SegmentRef& segment) const {
  if (!segment->Bounds) fw::ThrowNilObject("Bounds");
  // Bounds are in device pixels and the screen place in points, hence the division. At scale 2, a
  // control at 100 and a segment starting at pixel 60 give 130. A segment in the overflow menu has
  // no bounds and raises the exception above.
  return fw::TruncToInt(fw::ScreenPlaceOf(*this).X + segment->Bounds->Left / ScaleFactor());
}

int KestovaSegButton::getTooltipTop(const SegmentRef& segment) const {
  if (!segment->Bounds) fw::ThrowNilObject("Bounds");
  return fw::TruncToInt(fw::ScreenPlaceOf(*this).Y + (segment->Bounds->Top + segment->Bounds->Height) / ScaleFactor());
}

MenuRef KestovaSegButton::overflowMenu() const {
  const Layout& L = layout();
  auto menu = fw::New<fw::DesktopMenuItem>();
  // Starts right after the last segment in the row; with a visibleMax of -1 the whole list goes
  // into the menu.
  for (int i = L.visibleMax + 1; i < int(items_.size()); ++i) {
    const auto& segment = items_[size_t(i)];
    auto entry = fw::New<fw::DesktopMenuItem>(segment->Text());
    if (const auto& icon = segment->Icon()) {
      auto small = fw::New<Picture>(12, 12);
      const auto rep = icon->BestRepresentation(12, 12, 1);
      small->Graphics().DrawPicture(rep, 0, 0, 12, 12, 0, 0, rep->Width(), rep->Height());
      entry->Icon(small);
    }
    entry->HasCheckMark(segment->Value());
    // onMouseUp tells the choices apart by the class of this tag: a segment here, a Dictionary on
    // the entries that menuAssign adds.
    entry->Tag(fw::Variant(segment));
    menuAssign(segment->Menu, entry, segment);
    menu->AddMenu(entry);
  }
  return menu;
}

void KestovaSegButton::menuAssign(const MenuRef& source, const MenuRef& target, const SegmentRef& segment) {
  if (!source || !target) return;
  for (int i = 0; i < source->Count(); ++i) {
    const MenuRef original = source->MenuAt(i);
    // The entry is copied because the original stays in the segment's own menu. The copy's tag is
    // replaced by the pair below, from which onMouseUp gets the original back, so ItemMenuClicked
    // hands the program its own entry with its own tag.
    auto copy = original->Clone();
    auto tag = fw::New<fw::Dictionary>();
    tag->Value(fw::Variant("parent"), fw::Variant(segment));
    tag->Value(fw::Variant("original"), fw::Variant(original));
    copy->Tag(fw::Variant(tag));
    target->AddMenu(copy);
  }
}

// ---------------------------------------------------------------------------
// 3. Input, menus and tooltips
// ---------------------------------------------------------------------------

void KestovaSegButton::handleChange(SegmentRef segment, const MenuRef& entry) {
  if (!segment) return;
  switch (selectionType_) {
    case SelectionTypes::Multiple:
      segment->Value(!segment->Value());
      break;
    case SelectionTypes::Single:
      // Activating the selected segment again changes nothing: in Single mode a click cannot clear
      // the selection.
      if (!segment->Value()) {
        segment->Value(true);
        for (const auto& other : items_)
          if (other != segment) other->Value(false);
      }
      break;
    default:
      break;
  }
  // Looked up again by identity, since the caller passes the segment and not its place. A segment
  // no longer listed sets the focus to -1, which onKeyDown refuses.
  const auto at = std::find(items_.begin(), items_.end(), segment);
  focusIndex_ = at == items_.end() ? -1 : int(at - items_.begin());
  invalidate(KestovaSuite::Dirty::Picture);

  if (!segment->Menu) {
    ItemClicked(segment);
  } else if (!entry) {
    // PopUpOver runs program and user actions before it returns, so the segment is held and looked
    // for in the list again afterwards.
    const fw::HeldItem<SegmentRef> held(segment);
    const fw::Ref<fw::DesktopMenuItem> chosen = segment->Menu->PopUpOver(this);
    // The button may have gone with its window meanwhile, or the segment
    // from the button.
    if (fw::Closed(this) || !chosen || !held.In(items_)) return;
    ItemMenuClicked(segment, chosen);
  } else if (entry->Tag().As<KestovaSegButtonItem>() != segment) {
    // An entry tagged with the segment itself is its line in the overflow menu, not an entry of
    // its own menu; choosing that raises no event.
    ItemMenuClicked(segment, entry);
  }
}

void KestovaSegButton::hideTooltip() const {
  if (auto* app = fw::App()) app->HideTooltip();
}

bool KestovaSegButton::onMouseDown(double, double) {
  // The press does not look up a segment. linuxDrawSegment combines this flag with mouseOverItem_,
  // which the last move or drag has set.
  mouseDown_ = true;
  invalidate(KestovaSuite::Dirty::Picture);
  if (AllowFocus()) SetFocus();
  return true;
}

void KestovaSegButton::onMouseDrag(double x, double y) {
  const double s = ScaleFactor();
  auto segment = getItemFromXY(fw::TruncToInt(x * s), fw::TruncToInt(y * s));
  if (segment == mouseOverItem_) return;
  // A drag moves the pressed look and the target of the release, but raises no MouseOverItem and
  // shows no tooltip. Dragged off the segments, this becomes Nil and the release activates none.
  mouseOverItem_ = segment;
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSegButton::onMouseMove(double x, double y) {
  const double s = ScaleFactor();
  auto segment = getItemFromXY(fw::TruncToInt(x * s), fw::TruncToInt(y * s));
  auto* app = fw::App();
  if (segment && segment != mouseOverItem_) {
    // The handler is program code and may close the window, so nothing of the control is touched
    // before the Closed test.
    const auto taken = MouseOverItem(segment);
    if (fw::Closed(this)) return;
    if (!taken) {
      // The previous segment's tooltip goes even when the new one has no HelpTag, so it does not
      // linger over the wrong segment.
      hideTooltip();
      if (!segment->HelpTag.isEmpty() && app)
        app->ShowTooltip(segment->HelpTag, getTooltipLeft(segment), getTooltipTop(segment), true);
    }
  } else if (!segment) {
    hideTooltip();
  }
  const bool changed = segment != mouseOverItem_;
  mouseOverItem_ = segment;
  const bool wasOverDisclosure = mouseOverDisclosure_;
  // Asked for after the handler has run, since that may have changed the segments and with them
  // the layout.
  const auto& disclosure = layout().disclosure;
  if (segment)
    mouseOverDisclosure_ = false;
  else if (disclosure)
    mouseOverDisclosure_ = disclosure->Contains(fw::Point(x * s, y * s));
  // Hover draws nothing of its own; only the pressed look follows it.
  if (mouseDown_ && (changed || wasOverDisclosure != mouseOverDisclosure_))
    invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSegButton::onMouseExit() {
  // mouseDown_ stays set, so a pointer dragged back in with the button still held shows the
  // pressed look again.
  mouseOverItem_ = nullptr;
  mouseOverDisclosure_ = false;
  hideTooltip();
  invalidate(KestovaSuite::Dirty::Picture);
}

// Drawn up again; no segment changes and the overflow menu does not open.
void KestovaSegButton::onPressLost() {
  mouseDown_ = false;
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSegButton::onMouseUp(double x, double y) {
  // Cleared before anything is activated: a menu opened below may stay up for long, and the
  // control should not look pressed meanwhile.
  mouseDown_ = false;
  invalidate(KestovaSuite::Dirty::Picture);
  if (mouseOverItem_) {
    handleChange(mouseOverItem_, nullptr);
    return;
  }
  const double s = ScaleFactor();
  const auto& disclosure = layout().disclosure;
  if (!disclosure || !disclosure->Contains(fw::Point(x * s, y * s))) return;
  const MenuRef chosen = overflowMenu()->PopUpOver(this);
  if (fw::Closed(this) || !chosen) return;
  const fw::Variant& tag = chosen->Tag();
  // The entry names the segment it was built for, which the program may
  // have removed while the menu was up.
  if (auto segment = tag.As<KestovaSegButtonItem>()) {
    // The chosen entry goes along, so handleChange does not pop the segment's menu up a second
    // time.
    if (fw::HeldItem<SegmentRef>(segment).In(items_)) handleChange(segment, chosen);
  } else if (auto pair = tag.As<fw::Dictionary>()) {
    // Both keys must be there (KeyNotFoundException) and of their class.
    auto parent = pair->Value(fw::Variant("parent")).As<KestovaSegButtonItem>();
    auto original = pair->Value(fw::Variant("original")).As<fw::DesktopMenuItem>();
    if (!parent || !original) throw fw::TypeMismatchException("overflow entry tag of the wrong class");
    if (fw::HeldItem<SegmentRef>(parent).In(items_)) handleChange(parent, original);
  }
}

void KestovaSegButton::moveFocus(int by) {
  // With three segments, a step back from 0 goes to 2 and a step on from 2 goes to 0.
  const int last = int(items_.size()) - 1;
  // Wraps only on reaching an end exactly; a focus left outside the list
  // steps back in.
  if (by < 0)
    focusIndex_ = focusIndex_ == 0 ? last : focusIndex_ - 1;
  else
    focusIndex_ = focusIndex_ == last ? 0 : focusIndex_ + 1;
  invalidate(KestovaSuite::Dirty::Picture);
}

bool KestovaSegButton::onMouseWheel(double, double, int, int dy) {
  // One step for each wheel event, however large the delta. A delta of 0 moves nothing, and the
  // event counts as handled all the same.
  if (dy > 0) moveFocus(-1);
  if (dy < 0) moveFocus(1);
  return true;
}

bool KestovaSegButton::onKeyDown(const QString& key) {
  if (key.isEmpty()) return false;
  switch (key.at(0).unicode()) {
    // 28 and 29 are the left and right arrows, 32 and 13 below are space and Return.
    case 28:
      moveFocus(-1);
      return true;
    case 29:
      moveFocus(1);
      return true;
    case 32:
    case 13:
      // With no segment under the focus, as in an empty control, the key is reported as not
      // handled.
      if (!fw::InList(items_, focusIndex_)) return false;
      // Return on a segment is the segment's click, as a button's own
      // Return is: no styled default button of the window is pressed too.
      fw::Keyboard::TakeHandledKey();
      handleChange(items_[size_t(focusIndex_)], nullptr);
      return true;
    default:
      return false;
  }
}

void KestovaSegButton::onFocusReceived() {
  // linuxDrawSegment paints the focused segment like a selected one while this is set; its Value
  // does not change.
  hasFocus_ = true;
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSegButton::onFocusLost() {
  hasFocus_ = false;
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSegButton::onOpening() {
  // The padding is 0 until this runs and enters every natural width, so the layout has to be
  // dropped as well.
  segmentPadding_ = 4.0 * ScaleFactor();
  invalidate(KestovaSuite::Dirty::Layout);
  BaseCanvas::onOpening();
}

// The padding keeps the scale of the Opening.
void KestovaSegButton::onScaleFactorChanged(double) { Refresh(); }

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

void KestovaSegButton::DrawGradient(Graphics& g, Color first, Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical, {.weights = KestovaPictureOps::RampWeights::Complement});
}

void KestovaSegButton::onPaint(Graphics& g, const std::vector<fw::Rect>&) {
  if (g.Width() <= 0 || g.Height() <= 0) return;
  const Layout& L = layout();
  // Without segments an AutoWidth control draws nothing and keeps its Width.
  if (autoWidth_ && L.total == 0) return;
  // The picture needs a count of its own: layout() above has already brought layoutChanges_ up to
  // date, so comparing with that one would miss the change.
  if (const uint64_t changes = segmentChanges(); changes != pictureChanges_) {
    picture_.Drop();
    pictureChanges_ = changes;
  }
  const auto& picture = picture_.Make(*this, [&] { return linuxRepaint(); });
  if (picture) g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
  // The fitted width is applied after the paint, never inside it.
  if (autoWidth_) AfterPaint([this] { fitWidth(); });
}

void KestovaSegButton::fitWidth() {
  // Tested again because this runs after the paint, and AutoWidth may have been switched off in
  // between.
  if (!autoWidth_) return;
  const int w = fw::TruncToInt(layout().total / ScaleFactor());
  // Ends the cycle of paint and fit: natural widths do not depend on the control's Width, so once
  // it is fitted the next paint finds the same value and stops here. Pixels become points by
  // truncation: a total of 301 at scale 2 gives 150.
  if (w == Width() || w <= 0) return;
  Width(w);
  WidthChanged();
}

Ref<Picture> KestovaSegButton::linuxRepaint() const {
  const Layout& L = layout();
  auto buffer = newPicture(L.width, L.height);
  if (!buffer) return nullptr;
  Graphics& g = buffer->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height(), r = 6 * s;
  for (int i = 0; i <= L.visibleMax; ++i) {
    const auto& segment = items_[size_t(i)];
    // Bounds can be read without a test, because computeLayout sets them for each index up to
    // visibleMax.
    if (auto p = linuxDrawSegment(segment, L.widths[size_t(i)], H)) g.DrawPicture(p, segment->Bounds->Left, 0);
  }
  if (L.disclosure) {
    if (auto p = linuxDrawDisclosure(H)) g.DrawPicture(p, L.disclosure->Left, 0);
  }
  // The outlines come after the segments, which would otherwise cover them. The dark one is a
  // point shorter than the light one, so the light line stays visible along the bottom edge.
  g.PenSize(1);
  g.DrawingColor(Color::LightBevelColor());
  g.DrawRoundRectangle(0, 0, W, H, r, r);
  g.DrawingColor(Color::DarkBevelColor());
  g.DrawRoundRectangle(0, 0, W, H - 1 * s, r, r);
  // Round the corners.
  auto mask = fw::New<Picture>(L.width, L.height);
  Graphics& m = mask->Graphics();
  // White remains in the four corners outside the rounded rectangle, and these are what the mask
  // takes away. It is applied last, so that it cuts the segments, the overflow button and the
  // outlines alike.
  m.DrawingColor(Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, W, H);
  m.DrawingColor(Color::RGB(0, 0, 0));
  m.FillRoundRectangle(0, 0, W, H, r, r);
  buffer->ApplyMask(mask);
  return buffer;
}

Ref<Picture> KestovaSegButton::linuxDrawDisclosure(double height) const {
  const double s = ScaleFactor();
  // Truncated just as computeLayout does for the button's rectangle, so the two have the same
  // width.
  auto p = newPicture(fw::TruncToInt(16 * s), fw::TruncToInt(height));
  if (!p) return nullptr;
  Graphics& g = p->Graphics();
  if (!Enabled() || (mouseOverDisclosure_ && mouseDown_)) {
    g.DrawingColor(Color::RGB(211, 211, 211));
    g.FillRectangle(0, 0, g.Width(), g.Height());
  } else {
    DrawGradient(g, Color::RGB(255, 255, 255), Color::RGB(220, 220, 220), true);
  }
  if (auto glyph = linuxDrawDisclosureIcon())
    g.DrawPicture(glyph, g.Width() / 2 - glyph->Width() / 2.0, g.Height() / 2 - glyph->Height() / 2.0);
  return p;
}

Ref<Picture> KestovaSegButton::linuxDrawDisclosureIcon() const {
  const double s = ScaleFactor();
  const Color colour = Enabled() ? Color::RGB(0, 0, 0) : Color::RGB(169, 169, 169);
  auto glyph = iconGet(iconChevronDown_, colour);
  auto p = newPicture(fw::TruncToInt(8 * s), fw::TruncToInt(8 * s));
  // Without a glyph the blank picture goes back and the button shows its background alone.
  if (!p || !glyph) return p;
  p->Graphics().DrawPicture(glyph, 0, 0, p->Width(), p->Height(), 0, 0, glyph->Width(), glyph->Height());
  return p;
}

void KestovaSegButton::heldPictures(std::vector<const fw::Picture*>& pictures) const {
  // Covers the segments in the overflow menu too, not just those in the row.
  for (const auto& segment : items_) pictures.push_back(segment->Icon().get());
}

Ref<Picture> KestovaSegButton::iconGet(const Ref<Picture>& icon, Color colour) const {
  if (!icon) return nullptr;
  const double s = ScaleFactor();
  auto rep = icon->BestRepresentation(16, 16, s);
  auto p = fw::New<Picture>(rep->Width(), rep->Height(), 32);
  Graphics& g = p->Graphics();
  // The picture is filled with the colour and the icon serves as its mask, so only the icon's
  // shape counts. One chevron thus does for the black and the grey look.
  g.DrawingColor(colour);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  p->ApplyMask(rep);
  return p;
}

// ---------------------------------------------------------------------------
// 5. The segment painter
// ---------------------------------------------------------------------------

Ref<Picture> KestovaSegButton::linuxDrawSegment(const SegmentRef& segment, double width, double height) const {
  const auto at = std::find(items_.begin(), items_.end(), segment);
  const int index = at == items_.end() ? -1 : int(at - items_.begin());
  auto p = newPicture(fw::TruncToInt(width), fw::TruncToInt(height));
  if (!p) return nullptr;
  Graphics& g = p->Graphics();
  const double s = ScaleFactor(), W = g.Width(), H = g.Height();
  const bool custom = segment->CustomColors();
  const bool disabled = !Enabled();
  const bool pressed = mouseOverItem_ == segment && mouseDown_;
  // Keyboard focus and selection look the same; a focused segment may still have a Value of False.
  const bool selected = (hasFocus_ && focusIndex_ == index) || segment->Value();

  // Background by state; the text colour skips the pressed look.
  if (disabled || pressed) {
    // Disabled comes before custom colours: such a segment turns the plain grey too, and its own
    // highlight shows for a press alone.
    g.DrawingColor(!disabled && custom ? segment->BackgroundColorHighlight() : Color::RGB(211, 211, 211));
    g.FillRectangle(0, 0, W, H);
  } else if (selected) {
    g.DrawingColor(custom ? segment->BackgroundColorSelected() : KestovaColors::SystemAware::Accent());
    g.FillRectangle(0, 0, W, H);
  } else {
    const Color base = custom ? segment->BackgroundColor() : Color::RGB(255, 255, 255);
    DrawGradient(g, base, KestovaColors::Darken(base, 35), true);
  }
  Color text;
  if (disabled)
    text = Color::RGB(169, 169, 169);
  else if (selected)
    text = custom ? segment->TextColorSelected() : Color::RGB(255, 255, 255);
  else
    text = custom ? segment->TextColor() : Color::RGB(0, 0, 0);

  g.FontName(textFont_);
  g.FontSize(double(textSize_));
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
  if (g.FontSize() == 0) g.FontSize(13 * s);
  g.DrawingColor(text);
  const QString& caption = segment->Text();
  const double tw = caption.isEmpty() ? 0 : g.TextWidth(caption);
  const double th = g.StringHeight(caption, tw);
  const double ascent = g.FontAscent();

  double textLeft = W / 2 - tw / 2;
  if (const auto& icon = segment->Icon()) {
    const int iconSize = fw::TruncToInt(12 * s);
    const double gap = caption.isEmpty() ? 0 : segmentPadding_;
    // Text, gap and icon are centred as one block. For a width of 100, a text of 30, an icon of 12
    // and a gap of 4, the block starts at 50 - 23 = 27; with the icon on the left the text begins
    // at 43.
    const double left = W / 2 - (tw + iconSize + gap) / 2;
    double iconLeft = left;
    if (iconAlignment_ == Alignments::Left) {
      textLeft = left + iconSize + gap;
    } else {
      textLeft = left;
      iconLeft = left + tw + segmentPadding_;
    }
    // The size is asked for in points with the scale beside it: at scale 1.5 the icon is 18
    // pixels, which is 12 points.
    const auto rep = icon->BestRepresentation(iconSize / s, iconSize / s, s);
    g.DrawPicture(rep, iconLeft, H / 2 - iconSize / 2.0, iconSize, iconSize, 0, 0, rep->Width(), rep->Height());
  }
  // One line: no wrap width.
  if (!caption.isEmpty()) g.DrawText(caption, textLeft, H / 2 - th / 2 + ascent, 0, false);

  // The line on the right edge separates a segment from the next in the list. The last one shown
  // keeps it when others are in the overflow menu, where it borders the button.
  if (index >= 0 && index < int(items_.size()) - 1) {
    g.PenSize(1);
    g.DrawingColor(Color::RGB(169, 169, 169));
    g.DrawLine(W - 1, 0, W - 1, H);
  }
  return p;
}
