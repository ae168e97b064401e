// KestovaThumbListItem: construction and the cached surface.

#include "controls/thumblist/KestovaThumbListItem.h"

#include "controls/thumblist/KestovaThumbList.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUIControl.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopWindow.h"

#include <algorithm>
#include <cmath>

// Builds one thumbnail of a list and renders it into a cached picture. Both constructors only
// store a caption and a picture. Every later change goes through changed(), which drops the cached
// surface and then notifies the list, while refresh() does the drawing. It reads sizes, fonts and
// fallback colours from the parent list, so Parent must be set before it runs.
KestovaThumbListItem::KestovaThumbListItem(const fw::Ref<fw::FolderItem>& file, const QString& text)
    : text_(text) {
  // The Nil test comes first so the later calls have an object. The throw sits outside the try
  // block, so it reaches the caller, unlike a failure while reading.
  if (!file || !file->Exists() || !file->IsReadable())
    throw fw::UnsupportedOperationException(QStringLiteral("Invalid file supplied. Nil or unreadable."), 0);
  try {
    value_ = fw::Picture::OpenWithin(file->NativePath(), kMaxFileBytes, kMaxPixels);
  } catch (const fw::RuntimeException&) {
    // A file that vanished or refused the read leaves the item without a picture.
    value_ = nullptr;
  }
}

KestovaThumbListItem::KestovaThumbListItem(fw::Ref<fw::Picture> picture, const QString& text)
    : text_(text), value_(std::move(picture)) {}

KestovaThumbListItem::~KestovaThumbListItem() = default;

fw::Ref<KestovaThumbListItem> KestovaThumbListItem::Clone(const fw::Ref<KestovaThumbListItem>& source) {
  // The setters below run while the clone has no parent, so they notify no list.
  auto clone = fw::New<KestovaThumbListItem>(source->Value(), source->Text());
  clone->Tooltip = source->Tooltip;
  clone->Tag = source->Tag;
  clone->Selected(source->Selected());
  clone->Enabled(source->Enabled());
  return clone;
}

void KestovaThumbListItem::Invalidate() { surface = nullptr; }

// The surface is kept, so one drawn with another list's look lasts until Invalidate() or
// refresh().
void KestovaThumbListItem::Parent(KestovaThumbList* list) { parent_ = list; }

void KestovaThumbListItem::changed() {
  // Dropped before the list hears of the change, so the list cannot find the outdated drawing.
  Invalidate();
  if (KestovaThumbList* list = parent_.data()) list->itemChanged();
}

void KestovaThumbListItem::applyFont(fw::Graphics& g, const KestovaThumbList& list) const {
  g.FontName(textFontName_.isEmpty() ? list.ItemTextFontName() : textFontName_);
  // With -1 here and 12 on the list the size is 12; 0 here stays 0, and a negative list size
  // becomes 0.
  g.FontSize(double(textFontSize_ >= 0 ? textFontSize_ : std::max<int64_t>(0, list.ItemTextFontSize())));
  g.Bold(list.ItemTextBold() || textBold_);
  g.Italic(list.ItemTextItalic() || textItalic_);
  g.Underline(list.ItemTextUnderline() || textUnderline_);
}

namespace {
// The most pixels one thumbnail's picture holds (64 MB).
constexpr double kMaxSurfacePixels = 16.0 * 1024 * 1024;

// The last set colour of a chain, else the first entry.
fw::Color resolve(fw::Color first, const fw::Ref<fw::ColorGroup>& list, const fw::Ref<fw::ColorGroup>& item) {
  if (item) return item->Value();
  if (list) return list->Value();
  return first;
}
}  // namespace

void KestovaThumbListItem::refresh() {
  // Cleared first, so every early exit below leaves Nil rather than an old drawing.
  surface = nullptr;
  KestovaThumbList* list = parent_.data();
  if (!list) throw fw::NilObjectException(QStringLiteral("The thumbnail is in no list"));
  const int64_t itemSize = list->ItemSize();
  // An item size of 100 gives a picture square of 92; sizes below 9 give 1.
  const int64_t side = std::max<int64_t>(1, itemSize - 8);
  std::optional<int64_t> fixedWidth, fixedHeight;
  if (list->Type() == KestovaThumbList::Types::Horizontal) fixedHeight = list->Height() - 8;
  if (list->Type() == KestovaThumbList::Types::Vertical) fixedWidth = list->Width() - 8;
  fw::DesktopWindow* window = list->Window();
  if (!window) return;
  // A list too small for a thumbnail shows none.
  if (fixedWidth.value_or(1) < 1 || fixedHeight.value_or(1) < 1) return;

  const double scale = window->ScaleFactor();
  // The surface height depends on the caption's line height, so the font is measured on a scratch
  // picture before the surface exists.
  const fw::Ref<fw::Picture> scratch = KestovaSuite::MeasuringPicture(scale);
  applyFont(scratch->Graphics(), *list);
  const double lineHeight = scratch->Graphics().TextHeight();

  // No picture side can pass a picture's limit at the window's scale, nor
  // fall below one point, whatever the caption's font measures.
  const double limit = std::max(1.0, std::floor(fw::Picture::kMaxSide / std::max(1.0, scale)));
  const double width = std::clamp(fixedWidth ? double(*fixedWidth) : double(itemSize) + 8, 1.0, limit);
  const double height = std::clamp(fixedHeight ? double(*fixedHeight) : lineHeight + double(side) + 12, 1.0, limit);
  // A giant thumbnail renders softer rather than asking for gigabytes.
  const double pixels = width * height * scale * scale;
  if (pixels > kMaxSurfacePixels) {
    // Pixels grow with the square of the scale, hence the root: 4096 by 4096 points at scale 2 is
    // four times the cap, so the resolution halves to 1. The size in points stays the same.
    const double resolution = scale * std::sqrt(kMaxSurfacePixels / pixels);
    surface = KestovaUIControl::BitmapForCaching(width, height, fw::Point(resolution, resolution), nullptr);
  } else {
    surface = KestovaUIControl::BitmapForCaching(width, height, fw::Point(scale, scale), list);
  }
  fw::Graphics& g = surface->Graphics();
  const double gw = g.Width(), gh = g.Height();
  applyFont(g, *list);

  // Fallback for both the fill and the border of an unselected item when neither item nor list
  // sets a colour.
  const fw::Color clear = fw::Color::RGB(0, 0, 0, 255);
  const fw::Color selectedRole = KestovaColors::SystemAware::BackgroundControlSelected();
  g.DrawingColor(selected_ ? resolve(selectedRole, list->ItemBackgroundColorSelected(), backgroundColorSelected_)
                           : resolve(clear, list->ItemBackgroundColor(), backgroundColor_));
  g.FillRoundRectangle(0, 0, gw, gh, 4, 4);

  const double sideF = std::min(double(side), limit);
  const double top = std::max(4.0, (gh - (lineHeight + sideF)) / 2);
  // In a vertical list 80 wide the surface is 72 wide, so a square of 92 starts at -10 and
  // overhangs both sides equally.
  const double left = (gw - sideF) / 2;
  // Without a picture the square stays empty.
  if (value_) g.DrawPicture(value_, left, top, sideF, sideF, 0, 0, value_->Width(), value_->Height());

  const bool enabled = enabled_ && list->Enabled();
  fw::Color caption = enabled ? resolve(KestovaColors::SystemAware::TextControl(), list->ItemTextColor(), textColor_)
                              : resolve(KestovaColors::SystemAware::TextControlDisabled(),
                                        list->ItemTextColorDisabled(), textColorDisabled_);
  // The normal caption colour is the fallback here, so selection without its own colour leaves the
  // caption unchanged.
  if (enabled && selected_) caption = resolve(caption, list->itemTextColorSelected(), textColorSelected_);
  g.DrawingColor(caption);
  // On a surface 108 wide, a caption of 60 starts at 24, while one of 150 is limited to 100 and
  // starts at 4.
  const double textLimit = std::min(g.TextWidth(text_), gw - 8);
  g.DrawText(text_, (gw - textLimit) / 2, top + sideF + 4 + g.FontAscent(), textLimit, true);

  // Drawn last so that the border lies over the fill and any picture reaching the edge.
  g.DrawingColor(selected_ ? resolve(selectedRole, list->ItemBorderColorSelected(), borderColorSelected_)
                           : resolve(clear, list->ItemBorderColor(), borderColor_));
  g.DrawRoundRectangle(0, 0, gw, gh, 4, 4);
}
