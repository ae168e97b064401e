// KestovaSelectGroup
//
// Sections:
//   1. Construction and properties
//   2. Items
//   3. Selection
//   4. Pictures
//   5. Drawing (text blocks, chips, colours, composition)
//   6. Hit test, neighbours and scrolling
//   7. Input

#include "controls/selectgroup/KestovaSelectGroup.h"

#include "foundation/base/KestovaFontStyle.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Waiting.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;

namespace {
namespace SA = KestovaColors::SystemAware;
// Used as the gap at the control's edge, between chips and before a chip's content. The 10 in
// drawItem and the 15 taken from the width of the title and subtitle are written out, so a new
// margin has to be carried over to them by hand.
constexpr double kMargin = 5;

// Wraps a plain colour so that a system default can be the base that layeredColour lays the
// optional colours over.
Ref<fw::ColorGroup> group(Color c) { return fw::New<fw::ColorGroup>(c); }
Color bevel() { return Color::IsDarkMode() ? SA::BevelLight() : SA::BevelDark(); }
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaSelectGroup::KestovaSelectGroup() {
  // Kept to itself: the owner hears of presses through the group's events.
  Withhold(fw::ControlEvents::Activated | fw::ControlEvents::Deactivated | fw::ControlEvents::DoublePressed);
  Withhold(GestureEvents::PointerDown | GestureEvents::PointerDrag | GestureEvents::PointerUp |
           GestureEvents::PointerLongPress);
}

// The name must match the one positionScrollbar queues its delayed second call under, or that call
// would stay queued past the group's life.
KestovaSelectGroup::~KestovaSelectGroup() { fw::Timer::CancelCallLater(this, "positionScrollbar"); }

// Places the scroll bar on every call, the value held too.
void KestovaSelectGroup::AutoHeight(bool v) {
  setProperty(autoHeight_, v, KestovaSuite::Dirty::Layout);
  positionScrollbar();
}

// Runs from the timer that onControlPaint starts once it has set a new height, so the handler is
// called outside the paint and already reads the new height.
void KestovaSelectGroup::raiseHeightChanged() {
  // The handler may ask its user, and the window may close meanwhile.
  HeightChanged();
  if (fw::Closed(this)) return;
  Refresh(true);
}

// ---------------------------------------------------------------------------
// 2. Items
// ---------------------------------------------------------------------------

void KestovaSelectGroup::Add(const Item& item) {
  // Tested before the list is touched, so a refused item leaves the list and its version as they
  // were.
  if (!item) throw fw::NilObjectException(QStringLiteral("Item cannot be Nil."));
  items_.push_back(item);
  item->parents.emplace_back(this);
  ++listVersion_;
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaSelectGroup::AddAt(int64_t index, const Item& item) {
  // A negative index means the front, and one at or past the end means append. With three items,
  // -2 inserts at 0, while 3 and 9 both go through Add.
  index = std::max<int64_t>(index, 0);
  if (!fw::InList(items_, index)) {
    Add(item);
    return;
  }
  if (!item) throw fw::NilObjectException(QStringLiteral("Item cannot be Nil."));
  items_.insert(items_.begin() + index, item);
  item->parents.emplace_back(this);
  ++listVersion_;
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaSelectGroup::Remove(const Item& item) {
  if (!item) throw fw::NilObjectException(QStringLiteral("Item cannot be nil."));
  const int64_t index = IndexOf(item);
  // An overridden IndexOf that answers a place past the list finds no item.
  if (!fw::InList(items_, index))
    throw fw::InvalidArgumentException(QStringLiteral("Item does not exist."));
  // The item keeps its value, face and entry for this group.
  items_.erase(items_.begin() + index);
  // The version is part of the flow key. After a removal the items left still have their faces and
  // bounds, so without a new version layoutItems would see no reason to close the gap.
  ++listVersion_;
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaSelectGroup::RemoveAt(int64_t index) {
  fw::CheckInList(items_, index, [&] { return QStringLiteral("Index %1 is out of bounds.").arg(index); });
  items_.erase(items_.begin() + index);
  ++listVersion_;
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaSelectGroup::RemoveAll() {
  // The items themselves are not touched: they keep their value, face and bounds, as after Remove.
  items_.clear();
  ++listVersion_;
  invalidate(KestovaSuite::Dirty::Layout);
}

// The first match wins, so for an item that was added twice Remove takes out the earlier place. -1
// stands for not found.
int64_t KestovaSelectGroup::IndexOf(const Item& item) const {
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : int64_t(it - items_.begin());
}

KestovaSelectGroup::Item KestovaSelectGroup::ItemAt(int64_t index) const {
  return fw::ElementAt(items_, index, [&] { return QStringLiteral("Index %1 is out of bounds.").arg(index); });
}

// Gives -1 for an empty list, so a loop from 0 up to this index does not run.
int64_t KestovaSelectGroup::LastIndex() const { return int64_t(items_.size()) - 1; }

// ---------------------------------------------------------------------------
// 3. Selection
// ---------------------------------------------------------------------------

void KestovaSelectGroup::requireItem(const Item& item) {
  if (!item) throw fw::NilObjectException();
}

void KestovaSelectGroup::SelectItem(const Item& item) {
  requireItem(item);
  bool changed = false;
  if (SelectionMode == SelectionModes::Single) {
    if (!item->Value()) {
      // Has to come before the new value is set, since it clears every item, this one included.
      DeselectAll();
      item->Value(true);
      changed = true;
    } else if (allowDeselectOnSingle_) {
      // Selecting the selected row again is reported again.
      changed = true;
    }
  } else if (SelectionMode == SelectionModes::Multiple) {
    // In this mode the selection is reported even if the item was selected before. In a mode that
    // is neither Single nor Multiple, nothing is set and nothing is reported.
    item->Value(true);
    changed = true;
  }
  if (changed) {
    ValueChanged();
    if (fw::Closed(this)) return;
  }
  // The face is a finished picture holding the value mark and the state colours. Clearing it makes
  // layoutItems draw this one chip anew; the others keep theirs. It comes after the handler, so a
  // face drawn while the handler ran is dropped too.
  item->face = nullptr;
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSelectGroup::DeselectItem(const Item& item) {
  requireItem(item);
  // Done in every selection mode, and ValueChanged follows even when the item was not selected.
  item->Value(false);
  ValueChanged();
  if (fw::Closed(this)) return;
  item->face = nullptr;
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSelectGroup::ToggleItem(const Item& item) {
  requireItem(item);
  if (item->Value()) DeselectItem(item);
  else SelectItem(item);
}

// Sets every item whatever the selection mode, and does not call ValueChanged: a caller that wants
// the change reported has to do it.
void KestovaSelectGroup::SelectAll() {
  for (const auto& item : items_) {
    item->Value(true);
    item->face = nullptr;
  }
  invalidate(KestovaSuite::Dirty::Picture);
}

// Calls no ValueChanged itself. SelectItem and onPointerPress clear the list through it and then
// report once, after the new item is set, so that their handlers do not meet the empty state in
// between.
void KestovaSelectGroup::DeselectAll() {
  for (const auto& item : items_) {
    item->Value(false);
    item->face = nullptr;
  }
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSelectGroup::ToggleSelection() {
  for (const auto& item : items_) {
    // Each item is turned over by itself, so with items on, off, on the result is off, on, off,
    // also in Single mode.
    item->Value(!item->Value());
    item->face = nullptr;
  }
  invalidate(KestovaSuite::Dirty::Picture);
}

KestovaSelectGroup::Item KestovaSelectGroup::SelectedItem() const {
  // List order decides: with several items selected, the one added nearest the front is the
  // answer, and null means none is selected.
  for (const auto& item : items_)
    if (item->Value()) return item;
  return nullptr;
}

std::vector<KestovaSelectGroup::Item> KestovaSelectGroup::SelectedItems() const {
  std::vector<Item> selected;
  for (const auto& item : items_)
    if (item->Value()) selected.push_back(item);
  return selected;
}

QString KestovaSelectGroup::SelectedItemText() const {
  const Item item = SelectedItem();
  // An empty text can therefore mean either no selection or a selected item without text;
  // SelectedItem tells them apart.
  return item ? item->Text() : QString();
}

// ---------------------------------------------------------------------------
// 4. Pictures
// ---------------------------------------------------------------------------

void KestovaSelectGroup::Invalidate(const Item& item) {
  if (item) item->Invalidate();
}

void KestovaSelectGroup::InvalidateAll() {
  for (const auto& item : items_) item->Invalidate();
  // These stand at -1 only until the next layout. ensureLayout writes the top and the height anew
  // before layoutItems reads them.
  scrollAreaTop_ = scrollAreaHeight_ = scrollAreaSize_ = -1;
  invalidate(KestovaSuite::Dirty::Layout);
  // Back to the top; moving the bar repaints.
  if (scrollbar_) scrollbar_->Value(0);
}

// ---------------------------------------------------------------------------
// 5. Drawing
// ---------------------------------------------------------------------------

fw::Size KestovaSelectGroup::drawTextBlock(Graphics& g, const QString& text, double left, double top,
                                           double width, double extra, TextAlignments alignment,
                                           bool draw) const {
  // Breaks the text into lines first and draws them only if asked, so measuring and drawing share
  // one set of line breaks and give the same size. An empty text still counts as one line, so
  // callers test for it beforehand.
  const double lineHeight = g.TextHeight();
  QString normalised = text;
  // The pair goes first: with the single returns replaced before it, each pair would turn into two
  // line ends and give an extra blank line.
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
  QStringList lines;
  double widest = -1, total = 0;
  auto addLine = [&](const QString& line) {
    lines << line;
    total += lineHeight + extra;
    // The width reported never exceeds the width allowed, even when a single long word runs past
    // it.
    widest = std::min(width, std::max(g.TextWidth(line), widest));
  };
  for (const QString& paragraph : normalised.split(QChar('\n'))) {
    if (g.TextWidth(paragraph) <= width) {
      addLine(paragraph);
      continue;
    }
    QStringList current;
    double run = 0;
    for (const QString& word : paragraph.split(QChar(' '))) {
      // Words are measured with the space after them, so a line must have room for its last space
      // too. For a width of 100 and words of 40, or 44 with the space, the sum runs 44, 88, 132:
      // the third word starts a new line.
      run += g.TextWidth(word + QChar(' '));
      if (run <= width) {
        current << word;
        continue;
      }
      // Empty when the very first word is already too wide; no blank line is put before it. Such a
      // word is not split: it becomes a line of its own.
      if (!current.isEmpty()) addLine(current.join(QChar(' ')));
      current = QStringList{word};
      // The new line starts with the bare word, without its space. In the example above the sum
      // restarts at 40, and a fourth word brings it to 84.
      run = g.TextWidth(word);
    }
    if (!current.isEmpty()) addLine(current.join(QChar(' ')));
  }
  if (draw) {
    double y = top;
    for (const QString& line : lines) {
      const double w = g.TextWidth(line);
      // Stays unset for a value that matches no case; the line is then not drawn but still takes
      // its height.
      std::optional<double> x;
      switch (alignment) {
        case TextAlignments::Default:
        case TextAlignments::Left: x = left; break;
        case TextAlignments::Center: x = left + (width - w) / 2; break;
        // A right-aligned line ends at the block's width, not at left + width.
        case TextAlignments::Right: x = std::max(left, width - w); break;
      }
      // DrawText is given the baseline, so the ascent is added to the top of the line.
      if (x) g.DrawText(line, *x, y + g.FontAscent(), w);
      y += lineHeight + extra;
    }
  }
  // Rounded up, so that a fractional line height never makes the space reserved smaller than the
  // text.
  return {std::ceil(widest), std::ceil(total)};
}

// The colours of an item's state laid over each other: the base, then the
// group's colour and the item's own for the state (hover before selected),
// each only where set. Normal-state colours apply only to an item neither
// hovered nor selected; the group's normal colour applies in every state.
KestovaSelectGroup::Colour KestovaSelectGroup::layeredColour(const Item& item, Colour c, const StateColours& g,
                                                             const StateColours& own) const {
  // An unset colour leaves the one below it in place, so the result is unset only if the base was.
  auto over = [&c](const Colour& v) {
    if (v) c = v;
  };
  over(g.normal);
  if (item == mouseOverItem_) {
    over(g.hover);
    over(own.hover);
  } else if (item->Value()) {
    over(g.selected);
    over(own.selected);
  } else {
    over(own.normal);
  }
  return c;
}

KestovaSelectGroup::Colour KestovaSelectGroup::getItemBackgroundColor(const Item& item) const {
  if (!item) return nullptr;
  // The braces fill StateColours by position: normal, hover, selected. Swapping two of them still
  // compiles and shows the wrong colour for the state.
  return layeredColour(item, group(SA::BackgroundWindow()),
                       {itemBackgroundColor_, itemBackgroundColorHover_, itemBackgroundColorSelected_},
                       {item->BackgroundColor(), item->BackgroundColorHover(), item->BackgroundColorSelected()});
}

KestovaSelectGroup::Colour KestovaSelectGroup::getItemBorderColor(const Item& item) const {
  if (!item) return nullptr;
  // Focus goes before every layer: neither the group's nor the item's border colours show on the
  // focused chip while the control has the focus. That is why a change of focus has to drop the
  // chip's face.
  if (item == focusedItem_ && hasFocus_) return group(SA::Accent());
  return layeredColour(item, group(bevel()), {itemBorderColor_, itemBorderColorHover_, itemBorderColorSelected_},
                       {item->BorderColor(), item->BorderColorHover(), item->BorderColorSelected()});
}

KestovaSelectGroup::Colour KestovaSelectGroup::getItemTextColor(const Item& item) const {
  if (!item) return group(SA::TextControl());
  return layeredColour(item, group(SA::TextControl()), {itemTextColor_, itemTextColorHover_, itemTextColorSelected_},
                       {item->TextColor(), item->TextColorHover(), item->TextColorSelected()});
}

KestovaSelectGroup::Colour KestovaSelectGroup::getItemValueColor(const Item& item) const {
  if (!item) return nullptr;
  // The value mark has no normal-state colour of its own.
  return layeredColour(item, group(SA::TextControl()), {nullptr, itemValueColorHover_, itemValueColorSelected_},
                       {nullptr, item->ValueColorHover(), item->ValueColorSelected()});
}

namespace {
// A side of a chip's picture in whole points, held to `most` and to what a
// picture holds at the scale: ItemBorderSize and the item font may make it
// any number (one that is none, or below a point, is a point).
double chipSide(double points, double most, double scale) {
  // Written as a negated comparison because a NaN fails every comparison and so ends here as well,
  // instead of reaching trunc and min.
  if (!(points >= 1)) return 1;
  return std::min({std::trunc(points), std::max(1.0, most), std::max(1.0, std::floor(Picture::kMaxSide / scale))});
}
}  // namespace

Ref<Picture> KestovaSelectGroup::getValueIcon(const Item& item, double s) const {
  if (!item || !item->Value()) return nullptr;
  // Negated for the same reason as in chipSide: a height below one point, or one that is no
  // number, gives no icon.
  if (!(s >= 1)) return nullptr;
  // The side is cut to whole points, 16 for a text height of 16.5. drawItem cuts the same height
  // in the same way, so the icon is laid out at the size it was made.
  const double n = chipSide(s, s, ScaleFactor());
  auto mask = BitmapForCaching(n, n, std::nullopt, this);
  Graphics& m = mask->Graphics();
  const double MW = m.Width(), MH = m.Height();
  // The mask is a black disc on white with the mark drawn in white again, so the mark is treated
  // like the ground around the disc. The colour comes only from the second picture, which is
  // filled evenly and then masked.
  m.DrawingColor(Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, MW, MH);
  m.DrawingColor(Color::RGB(0, 0, 0));
  m.FillOval(0, 0, MW, MH);
  m.DrawingColor(Color::RGB(255, 255, 255));
  switch (valueType_) {
    case ValueTypes::Checkmark:
      // For a side of 16 the strokes run from (3.2, 8) to (5.3, 12) and on to (12, 4): a short one
      // down and a long one up.
      m.PenSize(ScaleFactor());
      m.DrawLine(s / 5, MH - s / 2, s / 3, MH - s / 4);
      m.DrawLine(s / 3, MH - s / 4, MW - s / 4, s / 4);
      break;
    case ValueTypes::Dash: {
      m.PenSize(ScaleFactor());
      const double p = m.PenSize();
      // Moved up by half the pen to centre the line's thickness. With a side of 16 and a pen of 2
      // it lies at 7 and runs from 4 to 11.
      m.DrawLine(s / 4, (s - p) / 2, MW - s / 4 - p / 2, (s - p) / 2);
      break;
    }
    case ValueTypes::Dot: m.FillOval(s / 4, s / 4, s / 2, s / 2); break;
  }
  auto icon = BitmapForCaching(n, n, std::nullopt, this);
  Graphics& g = icon->Graphics();
  // Not null here: the item was tested at the top, and the layers start from a set colour.
  g.DrawingColor(getItemValueColor(item)->Value());
  g.FillRectangle(0, 0, g.Width(), g.Height());
  icon->ApplyMask(mask);
  return icon;
}

namespace {
void itemFont(Graphics& g, const QString& name, int64_t size) {
  KestovaSuite::ApplyFont(g, name, size, false, false, false);
}
}  // namespace

// Renders a chip into a picture that paints then copy until something clears it. Whatever changes
// the text, value, hover, focus or colours of a chip has to clear the face, or the old picture
// stays on screen.
void KestovaSelectGroup::drawItem(const Item& item) const {
  ++faceRenders_;
  // One measuring picture for every chip of every group.
  static Ref<Picture> measure = fw::New<Picture>(10, 10);
  Graphics& m = measure->Graphics();
  // The picture is shared by all groups, so the font set for this measuring must not remain in it.
  m.SaveState();
  itemFont(m, itemFontName_, itemFontSize_);
  const double tw = m.TextWidth(item->Text()), th = m.TextHeight();
  m.RestoreState();
  auto icon = getValueIcon(item, th);
  const double iw = icon ? std::trunc(th) : 0;
  // With an icon the content is icon, gap and text. For a text 40 wide and 16.5 high that is 16 +
  // 5 + 40 = 61, and a border of 1 makes the chip 10 + 61 + 2 = 73 points wide.
  const double cw = icon ? iw + tw + kMargin : tw;
  const double ch = icon ? std::max(th, iw) : th;

  // A chip at least as wide as the group stands alone on its line and shows
  // no further than the group's width: its picture stops there.
  const double sf = ScaleFactor();
  auto face = BitmapForCaching(chipSide(10 + cw + 2 * itemBorderSize_, Width(), sf),
                               chipSide(10 + ch + 2 * itemBorderSize_, 10 + ch + 2 * itemBorderSize_, sf),
                               std::nullopt, this);
  Graphics& g = face->Graphics();
  const double FW = g.Width(), FH = g.Height(), r = double(itemBorderRadius_);
  // The ground goes down first, then icon and text, and the outline last, so that the fill cannot
  // cover it.
  if (auto bg = getItemBackgroundColor(item)) {
    g.DrawingColor(bg->Value());
    g.FillRoundRectangle(0, 0, FW, FH, r, r);
  }
  double x = kMargin;
  if (icon) {
    g.DrawPicture(icon, kMargin, (FH - iw) / 2, iw, iw, 0, 0, icon->Width(), icon->Height());
    // Text starts after margin, icon and gap: at 5 + 16 + 5 = 26 for an icon of 16, and at 5
    // without one.
    x = kMargin + iw + kMargin;
  }
  itemFont(g, itemFontName_, itemFontSize_);
  g.DrawingColor(getItemTextColor(item)->Value());
  const double w = g.TextWidth(item->Text());
  const double bh = g.TextHeight(item->Text(), w);
  // Centres the text's height in the chip and then goes down to the baseline: a text 16 high in a
  // face of 28 starts 6 points from the top.
  g.DrawText(item->Text(), x, g.FontAscent() + (FH - bh) / 2, w);
  if (itemBorderSize_ > 0) {
    g.DrawingColor(getItemBorderColor(item)->Value());
    g.PenSize(itemBorderSize_);
    g.DrawRoundRectangle(0, 0, FW, FH, r, r);
  }
  // Handed over only when complete. The bounds are left alone here; layoutItems compares them with
  // the new face to see whether the chip changed its size.
  item->face = face;
}

// Shared by computeFrame and onControlPaint. If the measuring and the drawing used different
// fonts, the chips would start at a height that does not fit the title shown.
void KestovaSelectGroup::titleStyle(Graphics& g) const {
  KestovaSuite::ApplyFont(g, titleFontName_, titleFontSize_, titleBold_, titleItalic_, titleUnderline_);
}

void KestovaSelectGroup::subtitleStyle(Graphics& g) const {
  KestovaSuite::ApplyFont(g, subtitleFontName_, subtitleFontSize_, subtitleBold_, subtitleItalic_, subtitleUnderline_);
}

// Finds where the chips begin and how much height is left for them. In a control 200 high, a title
// of 20 and a subtitle of 16 give 5 + 20 + 5 = 30 and 30 + 16 + 10 = 56 as the top, and 200 - 56 -
// 5 = 139 as the height.
KestovaSelectGroup::Frame KestovaSelectGroup::computeFrame() const {
  const double W = Width();
  const Ref<Picture> measure = KestovaSuite::MeasuringPicture(ScaleFactor());
  Graphics& g = measure->Graphics();
  double y = kMargin;
  if (!title_.isEmpty()) {
    titleStyle(g);
    y += drawTextBlock(g, title_, kMargin, y, W - 15, 0, titleAlignment_, false).Height + kMargin;
  }
  if (!subtitle_.isEmpty()) {
    subtitleStyle(g);
    y += drawTextBlock(g, subtitle_, kMargin, y, W - 15, 0, subtitleAlignment_, false).Height + 2 * kMargin;
  }
  return {y, double(Height()) - y - kMargin};
}

std::optional<double> KestovaSelectGroup::ensureLayout() const {
  const Frame& f = frame_.Get(*this, [&] { return computeFrame(); });
  // Set before layoutItems, which starts its first row at this top and has it in its key.
  scrollAreaTop_ = f.top;
  scrollAreaHeight_ = f.height;
  const auto bottom = layoutItems(Width());
  // The part of the chips that does not fit, which becomes the scroll bar's maximum. With the top
  // at 30, a height of 165 and a bottom at 250 it is 220 - 165 = 55; when everything fits it is 0.
  if (bottom) scrollAreaSize_ = std::max(std::trunc(*bottom - scrollAreaTop_) - scrollAreaHeight_, 0.0);
  return bottom;
}

std::optional<double> KestovaSelectGroup::layoutItems(double width) const {
  double c = width - 2 * kMargin;
  // A visible bar narrows the rows. Showing or hiding it changes the key, so the chips are flowed
  // again at the next layout.
  if (scrollbar_ && scrollbar_->Visible()) c -= scrollbar_->Width();
  const FlowKey key{c, scrollAreaTop_, listVersion_};
  bool reflow = !(key == flowKey_);
  for (const auto& item : items_) {
    if (!item->face) {
      drawItem(item);
      const auto& b = item->bounds;
      // Hovering or selecting redraws a face often without changing its size; the chips then keep
      // their places and no reflow is needed.
      if (!b || b->Width != item->face->PointWidth() || b->Height != item->face->PointHeight()) reflow = true;
    } else if (!item->bounds) {
      reflow = true;
    }
  }
  if (reflow) {
    // Places are kept without the scroll offset: painting subtracts it and pointer input adds it,
    // so scrolling never causes a reflow.
    double x = kMargin, y = scrollAreaTop_, h = 0;
    for (const auto& item : items_) {
      const double w = item->face->PointWidth();
      h = item->face->PointHeight();
      // For a group 200 wide without a bar the limit is 190. Chips of 60 end at 65 and 130; the
      // third would end at 195 and goes to the next row. The test is made once per chip, so one
      // wider than the area is placed in a new row all the same.
      if (x + w >= c) {
        y += h + kMargin;
        x = kMargin;
      }
      item->bounds = fw::Rect(x, y, w, h);
      x += w + kMargin;
    }
    // The height of the last chip and a margin close the last row; without items y stays at the
    // top, and the result below is empty.
    if (!items_.empty()) y += h + kMargin;
    flowKey_ = key;
    flowBottom_ = y;
    // The paint may search by halves and stop early only when the tops never decrease. This notes
    // whether they do, so that otherwise it looks at every chip.
    flowOrdered_ = std::is_sorted(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      return a->bounds->Top < b->bounds->Top;
    });
  }
  const double y = flowBottom_;
  // Nothing to show, either for lack of width or of chips; onControlPaint then stops after the
  // titles and leaves the bar and the height as they are.
  if (c <= 0 || y - scrollAreaTop_ <= 0) return std::nullopt;
  return y;
}

double KestovaSelectGroup::scrollOffset() const { return scrollbar_ ? scrollbar_->Value() : 0; }

// Paints the ground, the outline and the titles, then lays out the chips and draws those in sight.
// Changes to the bar and to the height are only worked out here and put off with AfterPaint.
void KestovaSelectGroup::onControlPaint(Graphics& g) {
  // Focus bookkeeping: the first chip holds the focus while a focus can show.
  if (AllowFocus() && AllowFocusRing() && !focusedItem_ && !items_.empty()) {
    focusedItem_ = items_.front();
    FocusChanged();
  } else if ((!AllowFocus() || !AllowFocusRing()) && focusedItem_) {
    focusedItem_ = nullptr;
    FocusChanged();
  }
  const double W = g.Width(), H = g.Height();
  // With the background switched off nothing is filled at all; switched on without a colour, the
  // system's control colour is used.
  if (hasBackgroundColor_) {
    g.DrawingColor(backgroundColor_ ? backgroundColor_->Value() : SA::BackgroundControl());
    g.FillRoundRectangle(0, 0, W, H, borderRadius_, borderRadius_);
  }
  if (borderSize_ > 0) {
    // BorderSize only switches the outline on: it stays one point wide.
    g.DrawingColor(borderColor_ ? borderColor_->Value() : bevel());
    g.DrawRoundRectangle(0, 0, W, H, borderRadius_, borderRadius_);
  }
  double y = kMargin;
  if (!title_.isEmpty()) {
    g.SaveState();
    titleStyle(g);
    g.DrawingColor(titleColor_ ? titleColor_->Value() : SA::TextWindow());
    y += drawTextBlock(g, title_, kMargin, y, W - 15, 0, titleAlignment_).Height + kMargin;
    g.RestoreState();
  }
  if (!subtitle_.isEmpty()) {
    g.SaveState();
    subtitleStyle(g);
    g.DrawingColor(subtitleColor_ ? subtitleColor_->Value() : SA::TextControl());
    drawTextBlock(g, subtitle_, kMargin, y, W - 15, 0, subtitleAlignment_);
    g.RestoreState();
  }

  // Until this is set, ItemFromPoint and keyboardMenuPoint find nothing.
  painted_ = true;
  const auto bottom = ensureLayout();
  if (!bottom) return;
  const double areaWidth = std::trunc(W - 2 * kMargin - (scrollbar_ && scrollbar_->Visible() ? scrollbar_->Width() : 0));
  const double areaHeight = std::trunc(*bottom - scrollAreaTop_);
  // Only the chips in sight are drawn: the area shows from its top down to
  // the control's lower edge, clipped as one picture of the area would be.
  const double s = scrollOffset();
  // The chips end at their own lower edge or at the control's, whichever comes first: 30 + 220 =
  // 250 in a control 200 high gives 200.
  const double visibleBottom = std::min(scrollAreaTop_ + areaHeight, H);
  g.SaveState();
  g.ClipToRectangle(kMargin, scrollAreaTop_, areaWidth, std::max(0.0, visibleBottom - scrollAreaTop_));
  // The chips lie in reading order, so their tops never decrease: start at
  // the first one that reaches into sight and stop below the last.
  auto first = items_.begin();
  if (flowOrdered_)
    first = std::partition_point(items_.begin(), items_.end(),
                                 [&](const Item& item) { return item->bounds->Bottom() - s <= scrollAreaTop_; });
  for (auto it = first; it != items_.end(); ++it) {
    const fw::Rect& b = *(*it)->bounds;
    const double top = b.Top - s;
    if (top >= visibleBottom) {
      if (flowOrdered_) break;
      continue;
    }
    // Chips that end above the area or start to the right of it are left out; those partly inside
    // are drawn and cut by the clip.
    if (top + b.Height <= scrollAreaTop_ || b.Left >= kMargin + areaWidth) continue;
    g.DrawPicture((*it)->face, b.Left, top, b.Width, b.Height, 0, 0, (*it)->face->Width(), (*it)->face->Height());
  }
  g.RestoreState();

  // The bar shows or hides after the paint, as it is placed: a paint
  // changes no control.
  const bool barShown = scrollAreaSize_ > 0;
  // The height that would show every chip, held to the maximum unless that is negative. A bottom
  // of 250.5 becomes 180 with a maximum of 180, and 250 with -1.
  double target = *bottom;
  if (maximumHeight_ >= 0) target = std::min(double(maximumHeight_), target);
  // Compared as set: a fractional target (chips of a fractional point
  // height at 1.25, 1.5 or 1.75) would never equal the whole height, and
  // each paint would set it and raise HeightChanged again.
  const int64_t height = fw::TruncToInt64(target);
  if (autoHeight_ && int64_t(Height()) != height) {
    // The new height is applied after this paint; its paint follows.
    QPointer<KestovaSelectGroup> self(this);
    AfterPaint([self, height, barShown] {
      // The group may be gone by the time this runs, so it is held by a QPointer and tested again
      // in the timer's call.
      if (!self) return;
      if (self->scrollbar_) self->scrollbar_->Visible(barShown);
      if (fw::Closed(self.data())) return;
      self->Height(int(height));
      fw::Timer::CallLater(10, self.data(), "raiseHeightChanged", [self] {
        if (self) self->raiseHeightChanged();
      });
    });
  } else {
    QPointer<KestovaSelectGroup> self(this);
    // The bar is shown or hidden first and then placed. Its visibility changes the width left for
    // the chips, which the next layout takes up through the flow key.
    AfterPaint([self, barShown] {
      if (!self) return;
      if (self->scrollbar_) self->scrollbar_->Visible(barShown);
      if (fw::Closed(self.data())) return;
      self->positionScrollbar();
    });
  }
}

// ---------------------------------------------------------------------------
// 6. Hit test, neighbours and scrolling
// ---------------------------------------------------------------------------

KestovaSelectGroup::Item KestovaSelectGroup::ItemFromPoint(const std::optional<fw::Point>& position) const {
  if (!position) throw fw::NilObjectException(QStringLiteral("Position cannot be Nil"));
  if (!painted_) return nullptr;
  // Items may have been added or changed since the last paint, so the places are brought up to
  // date before they are compared.
  ensureLayout();
  for (const auto& item : items_) {
    if (!item->bounds) continue;
    const fw::Rect& b = *item->bounds;
    // The bounds leave out the scroll, so a caller with a pointer position adds scrollOffset()
    // first. All four edges count as inside, but the gaps do not: between chips at 5 to 65 and 70
    // to 130, 65 finds the first and 67 finds none.
    if (b.Left <= position->X && position->X <= b.Right() && b.Top <= position->Y && position->Y <= b.Bottom())
      return item;
  }
  return nullptr;
}

// A menu from the keyboard is asked at the focused chip, as a click on it
// would ask it: in the control's points, the chips' own less the scroll.
std::optional<fw::Point> KestovaSelectGroup::keyboardMenuPoint() {
  // Removing an item does not clear focusedItem_, so the focused chip may no longer be in the
  // list; IndexOf rules that out.
  if (!painted_ || !focusedItem_ || IndexOf(focusedItem_) < 0) return std::nullopt;
  ensureLayout();
  if (!focusedItem_->bounds) return std::nullopt;
  const fw::Rect& b = *focusedItem_->bounds;
  return fw::Point(b.Left + b.Width / 2, b.Top + b.Height / 2 - scrollOffset());
}

KestovaSelectGroup::Item KestovaSelectGroup::ItemFromXY(int64_t x, int64_t y) const {
  return ItemFromPoint(fw::Point(double(x), double(y)));
}

namespace {
// Adds the overlap in width to the overlap in height. Each part turns negative when the two lie
// apart, so distance lowers the score; it is a measure of nearness and not an area.
double overlapScore(const fw::Rect& a, const fw::Rect& b) {
  return (std::min(a.Right(), b.Right()) - std::max(a.Left, b.Left)) +
         (std::min(a.Bottom(), b.Bottom()) - std::max(a.Top, b.Top));
}
}  // namespace

KestovaSelectGroup::Item KestovaSelectGroup::findItemAbove(const Item& item) const {
  if (!item) throw fw::NilObjectException(QStringLiteral("Item parameter cannot be Nil"));
  if (!item->bounds) return nullptr;
  fw::Rect probe = *item->bounds;
  // Moves the chip up by its own height and looks for the best match there. For a chip at left 70,
  // top 60, 60 by 28, the probe spans 32 to 60. In the row above, at 27 to 55, the chip at 70 to
  // 130 scores 60 + 23 = 83 and the one at 5 to 65 scores -5 + 23 = 18.
  probe.Top -= probe.Height;
  const int64_t i = IndexOf(item);
  if (!fw::InList(items_, i)) return nullptr;
  Item best;
  double bestScore = 0;
  for (int64_t k = 0; k < i; ++k) {
    const Item& c = items_[size_t(k)];
    if (!c || !c->bounds) continue;
    const double score = overlapScore(*c->bounds, probe);
    // Only a score above 0 counts, and on a tie the chip found first stays. In the example the
    // left neighbour in the same row scores -5 + 0 and is passed over.
    if (score > bestScore) {
      best = c;
      bestScore = score;
    }
  }
  return best;
}

KestovaSelectGroup::Item KestovaSelectGroup::findItemBelow(const Item& item) const {
  if (!item) throw fw::NilObjectException(QStringLiteral("Item parameter cannot be Nil"));
  if (!item->bounds) return nullptr;
  fw::Rect probe = *item->bounds;
  // The mirror of findItemAbove: the probe goes down by the chip's height, and only chips after it
  // in the list are compared.
  probe.Top += probe.Height;
  const int64_t i = IndexOf(item);
  const int64_t count = int64_t(items_.size());
  // Covers both an item not in the list and the last one, which has nothing after it.
  if (i < 0 || i >= count - 1) return nullptr;
  Item best;
  double bestScore = 0;
  for (int64_t k = i + 1; k < count; ++k) {
    const Item& c = items_[size_t(k)];
    if (!c || !c->bounds) continue;
    const double score = overlapScore(*c->bounds, probe);
    if (score > bestScore) {
      best = c;
      bestScore = score;
    }
  }
  return best;
}

void KestovaSelectGroup::positionScrollbar() {
  // A group that grows to fit all its chips needs no bar; with a maximum height it may still have
  // to scroll.
  if (autoHeight_ && maximumHeight_ < 0) {
    if (scrollbar_) scrollbar_->Visible(false);
    return;
  }
  if (!scrollbar_) {
    // The bar sits beside the group on the group's parent, not inside it.
    if (!Parent()) return;
    auto* bar = new fw::DesktopScrollbar;
    bar->Width(18);
    bar->Height(Height());
    bar->Top(0);
    bar->Left(Width() - 18);
    bar->LockRight(true);
    bar->LockTop(true);
    bar->LockBottom(true);
    bar->Visible(false);
    bar->LineStep(8);
    bar->PageStep(16);
    bar->MinimumValue(0);
    bar->MaximumValue(100);
    bar->Value(0);
    bar->Visible(true);
    bar->AllowLiveScrolling(true);
    QPointer<KestovaSelectGroup> self(this);
    // The offset is read from the bar while painting, so a new value needs only a repaint. The bar
    // belongs to the parent's controls, hence the test that the group still exists.
    bar->ValueChanged = [self] {
      if (self) self->Refresh(false);
    };
    Parent()->AddControl(bar);
    scrollbar_ = bar;
    // The bar was created with provisional places; this second call finds it present and goes on
    // to the part below, which sets the real ones.
    fw::Timer::CallLater(1, this, "positionScrollbar", [self] {
      if (self) self->positionScrollbar();
    });
    return;
  }
  // This method runs after paints and on every resize. Setting only what differs keeps a call that
  // finds nothing new from touching the bar.
  auto setIf = [](auto get, auto set, int v) {
    if (get() != v) set(v);
  };
  fw::DesktopScrollbar* bar = scrollbar_.data();
  // The bar shares the group's parent, so the group's own Top and Left are added to place it.
  setIf([&] { return bar->Top(); }, [&](int v) { bar->Top(v); }, int(fw::TruncToInt64(Top() + scrollAreaTop_)));
  setIf([&] { return bar->Height(); }, [&](int v) { bar->Height(v); }, int(fw::TruncToInt64(scrollAreaHeight_)));
  setIf([&] { return bar->Left(); }, [&](int v) { bar->Left(v); }, Left() + Width() - bar->Width());
  setIf([&] { return bar->MaximumValue(); }, [&](int v) { bar->MaximumValue(v); },
        int(fw::TruncToInt64(scrollAreaSize_)));
}

void KestovaSelectGroup::ScrollTo(const Item& item) {
  if (!scrollbar_) return;
  // The target's place must be current, since the item may have been added just before.
  layoutIfShown();
  if (!item || !item->bounds) {
    scrollbar_->Value(0);
    return;
  }
  // The distance from the start of the chips: a chip at 96 in an area that begins at 30 scrolls to
  // 66, which brings its top to the area's upper edge.
  scrollbar_->Value(int(fw::TruncToInt64(item->bounds->Top - scrollAreaTop_)));
}

// ---------------------------------------------------------------------------
// 7. Input
// ---------------------------------------------------------------------------

bool KestovaSelectGroup::onKeyDown(const QString& key) {
  if (key.isEmpty()) return false;
  const auto code = key.at(0).unicode();
  // True for exactly the codes onKeyUp acts on; the action itself waits for the release of the
  // key.
  return code >= 28 && code <= 32;
}

void KestovaSelectGroup::onKeyUp(const QString& key) {
  if (key.isEmpty()) return;
  const auto code = key.at(0).unicode();
  if (code == 32) {
    // Without a focused chip there is nothing to toggle.
    if (focusedItem_) ToggleItem(focusedItem_);
    return;
  }
  Item target;
  if (code == 28 || code == 29) {
    // Without a focused chip i is -1, so code 29 goes to the first item, while code 28 gives -2
    // and does nothing. At either end of the list the step also falls outside, and the focus
    // stays.
    const int64_t i = focusedItem_ ? IndexOf(focusedItem_) : -1;
    const int64_t t = code == 28 ? i - 1 : i + 1;
    if (fw::InList(items_, t)) target = items_[size_t(t)];
  } else if (code == 30 || code == 31) {
    // Without a focused chip there is no neighbour to look for.
    if (!focusedItem_) return;
    layoutIfShown();
    target = code == 30 ? findItemAbove(focusedItem_) : findItemBelow(focusedItem_);
  } else {
    return;
  }
  if (!target) return;
  // The border shows the focus and is part of the face, so both the chip that loses it and the one
  // that gains it have to be drawn anew.
  dropFace(focusedItem_);
  focusedItem_ = target;
  dropFace(target);
  Refresh(false);
  FocusChanged();
}

void KestovaSelectGroup::onPointerPress(fw::Point& position, MouseButtons) {
  // The pointer's position is in the control and the chips' places ignore the scroll: with the bar
  // at 40, a press at 70 looks for a chip at 110.
  const Item chip = ItemFromPoint(fw::Point(position.X, position.Y + scrollOffset()));
  if (!chip) return;
  // Dropped while focusedItem_ still names the old chip; after the assignment below it could no
  // longer be reached.
  dropFace(focusedItem_);
  // The handlers may ask their user, and the window may close meanwhile.
  if (chip != focusedItem_) {
    focusedItem_ = chip;
    FocusChanged();
    if (fw::Closed(this)) return;
  }
  if (SelectionMode == SelectionModes::Single) {
    if (!chip->Value()) {
      DeselectAll();
      if (fw::Closed(this)) return;
    }
    // A chip that was off is turned on, the others having just been cleared. One that was on is
    // turned off only if deselecting is allowed; otherwise nothing changes and nothing is
    // reported.
    if (!chip->Value() || allowDeselectOnSingle_) {
      chip->Value(!chip->Value());
      ValueChanged();
      if (fw::Closed(this)) return;
    }
  } else if (SelectionMode == SelectionModes::Multiple) {
    chip->Value(!chip->Value());
    ValueChanged();
    if (fw::Closed(this)) return;
  }
  // After the handlers, so that a face drawn while they ran does not remain with an older state.
  dropFace(chip);
  Refresh(false);
}

void KestovaSelectGroup::onPointerDoublePress(fw::Point& position, MouseButtons) {
  if (const Item chip = ItemFromPoint(fw::Point(position.X, position.Y + scrollOffset()))) ItemDoublePressed(chip);
}

void KestovaSelectGroup::onResized() { positionScrollbar(); }

void KestovaSelectGroup::onMouseEnter() {
  // onMouseMove does nothing until this is set, so a move that arrives after the exit cannot bring
  // a hover back.
  mouseOver_ = true;
  Refresh(false);
}

void KestovaSelectGroup::onMouseExit() {
  mouseOver_ = false;
  if (mouseOverItem_) {
    dropFace(mouseOverItem_);
    mouseOverItem_ = nullptr;
  }
  Refresh(false);
}

void KestovaSelectGroup::onMouseMove(double x, double y) {
  if (!mouseOver_) return;
  const Item chip = ItemFromPoint(fw::Point(x, y + scrollOffset()));
  if (chip != mouseOverItem_) {
    // Only the chip left and the chip entered are drawn again, and only when the pointer passes
    // from one to the other; moves within a chip keep its face.
    dropFace(mouseOverItem_);
    mouseOverItem_ = chip;
    dropFace(chip);
  }
  Refresh(false);
}

bool KestovaSelectGroup::onMouseWheel(double, double, int, int deltaY) {
  // The wheel never goes on past the group.
  if (!scrollbar_ || !scrollbar_->Visible()) return true;
  // One step of the wheel moves by the bar's line step, set to 8 when the bar is made: a delta of
  // 3 from 40 gives 64.
  scrollbar_->Value(scrollbar_->Value() + deltaY * scrollbar_->LineStep());
  return true;
}

void KestovaSelectGroup::onFocusReceived() {
  hasFocus_ = true;
  // The accent border depends on hasFocus_, so the focused chip's face is out of date as soon as
  // that changes.
  dropFace(focusedItem_);
  Refresh(false);
}

void KestovaSelectGroup::onFocusLost() {
  hasFocus_ = false;
  // Takes the accent border off again; focusedItem_ stays, so the same chip shows it when the
  // focus returns.
  dropFace(focusedItem_);
  Refresh(false);
}

void KestovaSelectGroup::onScaleFactorChanged(double) { Refresh(false); }
