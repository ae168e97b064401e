// The font picker.
//
//  1. Construction, opening, properties
//  2. The font list: favourites, recents, selection, Value
//  3. The favourites file
//  4. Search text, filter and lookup
//  5. Layout
//  6. Painting: the face, rows, headers, separator, search bar, clear button
//  7. Icons
//  8. Child controls: the search field and the scroll bars
//  9. Pointer and wheel

#include "controls/fontpicker/KestovaFontPicker.h"

#include "KestovaFontPickerGlyphData.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/io/TextOutputStream.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

using KestovaSuite::Dirty;

namespace {

// Pixel places add up held to an Integer: RowHeight may be any number.
int addPx(int a, double b) { return fw::TruncToInt(double(a) + b); }

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, opening, properties
// ---------------------------------------------------------------------------

KestovaFontPicker::KestovaFontPicker() {
  // Measuring works before the control opens, so the layout does too.
  fontSizeTester_ = fw::New<fw::Picture>(20, 20);
  // A click picks the row its last move found: a search, a scroll or a
  // pick that lays the rows out anew finds it again where the pointer rests.
  HoverFollowsLayout();
}

KestovaFontPicker::~KestovaFontPicker() {
  if (fw::DesktopTextField* field = searchField_.data()) {
    field->FocusLost = nullptr;
    field->TextChanged = nullptr;
    field->KeyDown = nullptr;
    field->Close();
  }
  for (fw::DesktopScrollbar* bar : {allScrollbar_.data(), favScrollbar_.data()}) {
    if (!bar) continue;
    bar->ValueChanged = nullptr;
    bar->Close();
  }
}

void KestovaFontPicker::onOpening() {
  buildControls();
  buildIcons();
  LoadFonts();
  BaseCanvas::onOpening();
}

// Handled here and not passed on: the window has no part in it.
void KestovaFontPicker::onScaleFactorChanged(double) {
  buildIcons();
  InvalidateItems(allFonts_);
  InvalidateItems(allRecents_);
  invalidate(Dirty::Layout);
}

// Sets both bars on every call, the value held too: a pointer's move may
// have shown or hidden them since.
void KestovaFontPicker::AlwaysShowScrollbars(bool value) {
  alwaysShowScrollbars_ = value;
  if (allScrollbar_) allScrollbar_->Visible(value);
  if (favScrollbar_) favScrollbar_->Visible(value);
}

// Given to the search field on every call; a colour held repaints nothing.
void KestovaFontPicker::SearchBackgroundColor(fw::Color value) {
  const bool changed = searchBackgroundColor_ != value;
  searchBackgroundColor_ = value;
  applySearchBackground();
  if (changed) invalidate(Dirty::Picture);
}

void KestovaFontPicker::applySearchBackground() {
  if (!searchField_) return;
  // A colour of all zero bits stands for "the system's".
  const fw::Color c = searchBackgroundColor_.ToWord() != 0 ? searchBackgroundColor_
                                                             : KestovaColors::SystemAware::TextControl();
  searchField_->BackgroundColor(fw::New<fw::ColorGroup>(c));
}

// ---------------------------------------------------------------------------
// 2. The font list: favourites, recents, selection, Value
// ---------------------------------------------------------------------------

void KestovaFontPicker::LoadFonts() {
  allFonts_.clear();
  QStringList names;
  const int count = fw::System::FontCount();
  for (int i = 0; i < count; ++i) {
    const QString name = fw::System::FontAt(i);
    if (!name.startsWith(QLatin1Char('@'))) names.push_back(name);
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  lockUpdate_ = true;
  for (const QString& name : names) allFonts_.push_back(fw::New<KestovaFontPickerItem>(name));
  fontsLoad();
  lockUpdate_ = false;
  loaded_ = true;
  if (allScrollbar_) allScrollbar_->MaximumValue(int(allFonts_.size()));
  // A Value set before the fonts were known is applied now, so its save
  // writes the favourites just read instead of an empty list over them.
  if (valuePending_) {
    valuePending_ = false;
    applyValue(textFont_);
  }
  invalidate(Dirty::Layout);
}

KestovaFontPicker::ItemRef KestovaFontPicker::Item(int index) const {
  // The guard reads the list itself: an overridden Count must not send an
  // index past its end.
  return fw::ElementOrNil(allFonts_, index);
}

void KestovaFontPicker::AddFavorite(const ItemRef& item, bool save) {
  if (!item || item->Favorite()) return;
  item->Favorite(true);
  item->Image = nullptr;  // its star changes
  if (save) fontsSave();
  invalidate(Dirty::Layout);
}

void KestovaFontPicker::RemoveFavorite(const ItemRef& item, bool save) {
  if (!item || std::find(allFonts_.begin(), allFonts_.end(), item) == allFonts_.end()) return;
  item->Favorite(false);
  item->Image = nullptr;
  if (save) fontsSave();
  invalidate(Dirty::Layout);
}

void KestovaFontPicker::RemoveAllFavorites() {
  lockUpdate_ = true;
  for (const ItemRef& item : std::vector<ItemRef>(allFonts_)) {
    item->Image = nullptr;
    RemoveFavorite(item, false);
  }
  fontsSave();
  lockUpdate_ = false;
  if (!favScrollbar_) throw fw::NilObjectException(QStringLiteral("The favourites scroll bar does not exist"));
  favScrollbar_->MaximumValue(0);
  invalidate(Dirty::Layout);
}

void KestovaFontPicker::AddRecent(const ItemRef& item, bool save) {
  if (!item || item->Recent()) return;
  item->Recent(true);
  allRecents_.insert(allRecents_.begin(), item);
  if (save) fontsSave();
  invalidate(Dirty::Layout);
}

void KestovaFontPicker::RemoveRecent(const ItemRef& item, bool save) {
  if (!item) return;
  auto it = std::find(allRecents_.begin(), allRecents_.end(), item);
  if (it == allRecents_.end()) return;
  item->Recent(false);
  allRecents_.erase(it);
  if (save) fontsSave();
  invalidate(Dirty::Layout);
}

void KestovaFontPicker::RemoveAllRecents() {
  lockUpdate_ = true;
  for (size_t i = allRecents_.size(); i-- > 0;) {
    ItemRef item = allRecents_[i];
    item->Image = nullptr;
    RemoveRecent(item, false);
  }
  fontsSave();
  lockUpdate_ = false;
  invalidate(Dirty::Layout);
}

void KestovaFontPicker::clearSelectedImage() {
  if (selectedItem_) selectedItem_->Image = nullptr;
}

void KestovaFontPicker::SelectItem(const ItemRef& item) {
  // The check mark is part of the cached rows of the old and the new choice.
  clearSelectedImage();
  selectedItem_ = item;
  if (!item) throw fw::NilObjectException(QStringLiteral("SelectItem: the item is Nil"));
  item->Image = nullptr;
  if (item->Recent()) {
    auto it = std::find(allRecents_.begin(), allRecents_.end(), item);
    if (it == allRecents_.end())
      throw fw::OutOfBoundsException(QStringLiteral("SelectItem: a recent font missing from the recent list"));
    allRecents_.erase(it);
  }
  item->Recent(true);
  allRecents_.insert(allRecents_.begin(), item);
  textFont_ = item->Name();
  // The most recent font again, also when it already was here: the file's
  // most recent may be another picker's since.
  picked_ = item->Name();
  fontsSave();
  invalidate(Dirty::Layout);
}

// A name selects its font on every call, the font chosen already too: it
// moves to the front of the recents and the file is written.
void KestovaFontPicker::Value(const QString& name) {
  if (!loaded_) {
    textFont_ = name;
    valuePending_ = !name.isEmpty();
    return;
  }
  applyValue(name);
}

void KestovaFontPicker::applyValue(const QString& name) {
  textFont_ = name;
  if (name.isEmpty()) {
    clearSelectedImage();
    selectedItem_ = nullptr;
    invalidate(Dirty::Layout);
    return;
  }
  ItemRef item = findFont(name);
  if (!item) {
    item = fw::New<KestovaFontPickerItem>(name);
    allFonts_.push_back(item);
  }
  lockUpdate_ = true;
  AddRecent(item, true);
  SelectItem(item);
  lockUpdate_ = false;
  invalidate(Dirty::Layout);
}

void KestovaFontPicker::InvalidateItems(const std::vector<ItemRef>& list) {
  for (const ItemRef& item : list)
    if (item) item->Image = nullptr;
}

void KestovaFontPicker::UpdateProperty(const fw::Variant& sender, const QString& key) {
  ItemRef item = sender.As<KestovaFontPickerItem>();
  // Any other kind of object is refused whatever the key, before a save.
  if (!item && !sender.IsNil())
    throw fw::TypeMismatchException(QStringLiteral("UpdateProperty: the value is no font picker item"));
  if (sameText(key, QStringLiteral("favorite"))) {
    fontsSave();
    invalidate(Dirty::Layout);
  } else if (sameText(key, QStringLiteral("recent"))) {
    if (!item) throw fw::NilObjectException(QStringLiteral("UpdateProperty: the item is Nil"));
    auto it = std::find(allRecents_.begin(), allRecents_.end(), item);
    if (item->Recent())
      allRecents_.insert(allRecents_.begin(), item);
    else if (it != allRecents_.end())
      allRecents_.erase(it);
    fontsSave();
    invalidate(Dirty::Layout);
  }
}

void KestovaFontPicker::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

// ---------------------------------------------------------------------------
// 3. The favourites file
// ---------------------------------------------------------------------------

fw::Ref<fw::FolderItem> KestovaFontPicker::favouritesFile() const {
  fw::Ref<fw::FolderItem> folder = fw::SpecialFolder::ApplicationData();
  fw::Ref<fw::FolderItem> exe = fw::SpecialFolder::ExecutableFile();
  if (!folder || !exe) return nullptr;
  return folder->Child(exe->Name() + QStringLiteral(".fonts.xml"));
}

void KestovaFontPicker::fontsSave() {
  // Before the fonts and the file are loaded the lists are partial: writing
  // them would replace the stored favourites.
  if (!loaded_) return;
  if (fw::Ref<fw::FolderItem> file = favouritesFile()) writeFile(file);
}

KestovaFontFavourites KestovaFontPicker::ownFavourites() const {
  // What this picker holds, as the file holds it: the listed fonts with a
  // flag, in the list's order, and the recent ones by their place among the
  // recents (one flagged recent from outside without a place comes first).
  KestovaFontFavourites own;
  std::vector<std::pair<int64_t, QString>> recent;
  QHash<const KestovaFontPickerItem*, int64_t> recentPlace;
  recentPlace.reserve(qsizetype(allRecents_.size()));
  for (size_t i = allRecents_.size(); i-- > 0;) recentPlace.insert(allRecents_[i].get(), int64_t(i));  // the first place
  for (const ItemRef& item : allFonts_) {
    if (!item->Favorite() && !item->Recent()) continue;
    own.Add(item->Name(), item->Favorite(), false);
    if (!item->Recent()) continue;
    recent.emplace_back(recentPlace.value(item.get(), -1), item->Name());
  }
  std::stable_sort(recent.begin(), recent.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& r : recent) own.Add(r.second, false, true);
  return own;
}

void KestovaFontPicker::writeFile(const fw::Ref<fw::FolderItem>& file) {
  // A missing file is made first, empty; when it cannot be made the save
  // ends here and the caller gets the IOException. A failed write of the
  // document below is only logged.
  if (!file->Exists()) {
    fw::Ref<fw::FolderItem> folder = file->Parent();
    if (folder && !folder->Exists()) folder->CreateFolder();
    fw::TextOutputStream::Create(file)->Close();
  }
  const QString path = file->NativePath();
  const KestovaFontFavourites now = ownFavourites();
  // The file as it stands now, with what other pickers saved since this one
  // read it: only this picker's change since its last save goes into it. A
  // file that cannot be read takes this picker's own last state.
  const std::optional<KestovaFontFavourites> stands = KestovaFontFavourites::Read(path);
  const KestovaFontFavourites merged = KestovaFontFavourites::Merge(stands ? *stands : saved_, saved_, now, picked_);
  try {
    // Atomic: a failed write leaves the old file whole, and the change stays
    // to be written by the next save.
    merged.Write(path);
    saved_ = now;
    picked_.clear();
  } catch (const fw::RuntimeException& e) {
    fw::System::DebugLog(QStringLiteral("Font favourites not saved: ") + e.Message());
  }
}

void KestovaFontPicker::fontsLoad() {
  allRecents_.clear();
  lockUpdate_ = true;
  saved_ = KestovaFontFavourites();
  picked_.clear();
  fw::Ref<fw::FolderItem> file = favouritesFile();
  if (file) {
    try {
      // The fonts are not read yet: a root only. A file that cannot be made
      // restores nothing, as an unreadable one.
      if (!file->Exists()) writeFile(file);
      if (const std::optional<KestovaFontFavourites> stored = KestovaFontFavourites::Read(file->NativePath())) {
        // One item for each name the list lacks, kept only as a recent.
        // Looked up by folded name: a file may name many thousand fonts.
        QHash<QString, ItemRef> items;
        items.reserve(qsizetype(allFonts_.size()));
        for (auto it = allFonts_.rbegin(); it != allFonts_.rend(); ++it)  // the first of a name wins
          if (*it) items.insert(KestovaFontFavourites::Folded((*it)->Name()), *it);
        const auto itemFor = [&](const QString& name) {
          ItemRef& item = items[KestovaFontFavourites::Folded(name)];
          if (!item) item = fw::New<KestovaFontPickerItem>(name);
          return item;
        };
        for (const KestovaFontFavourites::Font& font : stored->fonts)
          if (font.favorite) itemFor(font.name)->Favorite(true);
        for (const QString& name : stored->recents) {
          ItemRef item = itemFor(name);
          item->Recent(true);
          allRecents_.push_back(item);
        }
        // The file as read is where this picker's changes count from: a font
        // it names that the list lacks goes at the first save.
        saved_ = *stored;
      }
    } catch (const fw::RuntimeException&) {
      // A file that cannot be made: nothing is restored.
    }
  }
  lockUpdate_ = false;
}

// ---------------------------------------------------------------------------
// 4. Search text, filter and lookup
// ---------------------------------------------------------------------------

QString KestovaFontPicker::searchText() const { return searchField_ ? searchField_->Text() : QString(); }

std::vector<KestovaFontPicker::ItemRef> KestovaFontPicker::filterItems(const std::vector<ItemRef>& items,
                                                                       const QString& text, int favorite,
                                                                       int recent) {
  auto passes = [](int filter, bool flag) { return filter == -1 || (filter == 1 && flag) || (filter == 0 && !flag); };
  std::vector<ItemRef> out;
  for (const ItemRef& item : items) {
    if (!item) continue;
    if (!text.isEmpty() && !item->Name().startsWith(text, Qt::CaseInsensitive)) continue;
    if (passes(favorite, item->Favorite()) && passes(recent, item->Recent())) out.push_back(item);
  }
  return out;
}

KestovaFontPicker::ItemRef KestovaFontPicker::findFont(const QString& name) const {
  for (const ItemRef& item : allFonts_)
    if (sameText(item->Name(), name)) return item;
  return nullptr;
}

// ---------------------------------------------------------------------------
// 5. Layout
// ---------------------------------------------------------------------------
// Top to bottom: margin, search bar, separator; FAVORITES header and up to
// four rows, separator; RECENT header and up to MaxRecents rows, separator;
// ALL header (when another section shows) and the rows to the bottom edge.
// Each separator has the margin p above and below it.

const KestovaFontPicker::Layout& KestovaFontPicker::layout() {
  const KestovaSuite::CacheKey key = KestovaSuite::LayoutKey(*this);
  if (!(key == layoutKey_)) {
    layout_ = computeLayout();
    layoutKey_ = key;
    // Moving the scroll bars is no part of a paint: it follows the paint.
    if (IsPainting())
      AfterPaint([this, guard = QPointer<KestovaFontPicker>(this)] {
        if (guard) applyLayout(layout_);
      });
    else
      applyLayout(layout_);
  }
  return layout_;
}

KestovaFontPicker::Layout KestovaFontPicker::computeLayout() {
  Layout L;
  const double s = ScaleFactor();
  L.s = s;
  L.W = fw::TruncToInt(Width() * s);
  L.H = fw::TruncToInt(Height() * s);
  L.p = fw::TruncToInt(8 * s);
  L.R = fw::TruncToInt(rowHeight_ * s);
  L.sep = fw::TruncToInt(2 * s);
  for (const ItemRef& item : allFonts_) item->bounds = fw::Rect();
  for (const ItemRef& item : allRecents_) item->bounds = fw::Rect();
  if (L.W <= 1 || L.H <= 1) return L;
  L.drawn = true;
  // Rows of another width or height are stale.
  if (L.W != rowWidth_ || L.R != rowPixels_) {
    InvalidateItems(allFonts_);
    InvalidateItems(allRecents_);
    rowWidth_ = L.W;
    rowPixels_ = L.R;
  }
  const QString t = searchText();
  const bool rows = rowHeight_ >= 1 && L.R >= 1;  // below that no rows are shown
  int y = L.p;
  auto separator = [&] {
    y = addPx(y, L.p);
    L.separators.push_back(y);
    y = addPx(y, double(L.sep) + L.p);
  };

  if (searchVisible_ && searchField_) {
    L.search = true;
    L.searchTop = L.p;
    L.searchWidth = fw::TruncToInt(L.W - 2 * L.p);
    L.searchHeight = fw::TruncToInt(30 * s);
    L.searchBounds = {L.p / s, L.p / s, L.searchWidth / s, L.searchHeight / s};
    y = addPx(y, L.searchHeight);
    separator();
  }

  auto header = [&](Section& sec, bool clear) {
    sec.headerTop = y;
    sec.header = {0, y / s, L.W / s, L.R / s};
    if (clear) {
      sec.clearPixels = clearButtonRect(L.W, L.R);
      const fw::Rect& c = sec.clearPixels;
      sec.clear = {c.Left / s, c.Top / s + sec.header.Top, c.Width / s, c.Height / s};
    }
    y = addPx(y, L.R);
  };

  if (showFavorites_) {
    L.favShown = true;
    const std::vector<ItemRef> list = filterItems(allFonts_, t, 1, -1);
    Section& sec = L.fav;
    sec.last = int(list.size()) - 1;
    sec.position = favScrollPosition_;
    if (sec.last - 3 < sec.position) sec.position = sec.last - 3;
    if (sec.position < 0) sec.position = 0;
    const int n = rows ? std::min(4, int(list.size())) : 0;
    if (n > 0) {
      sec.laidOut = true;
      header(sec, true);
      sec.top = y;
      sec.height = fw::TruncToInt(double(n) * rowHeight_ * s);
      placeSection(L, sec, list, sec.height);
      L.favBarPlaced = true;
      L.favBar = {0, y / s, 0, double(fw::TruncToInt(sec.height / s))};
      y = addPx(y, sec.height);
      separator();
    }
  }

  if (showRecents_) {
    const std::vector<ItemRef> list = filterItems(allRecents_, t, 0, 1);
    Section& sec = L.recent;
    sec.last = int(list.size()) - 1;
    const int n = rows ? std::min(int(list.size()), maxRecents_) : 0;
    if (n > 0) {
      L.recentShown = true;
      sec.laidOut = true;
      header(sec, true);
      sec.top = y;
      sec.height = fw::TruncToInt(double(n) * rowHeight_ * s);
      placeSection(L, sec, std::vector<ItemRef>(list.begin(), list.begin() + n), sec.height);
      y = addPx(y, sec.height);
      separator();
    }
  }

  const int avail = addPx(L.H, -double(y));  // taken before the ALL header is placed
  if (avail > 0) {
    const std::vector<ItemRef> list = filterItems(allFonts_, t, 0, 0);
    Section& sec = L.all;
    sec.laidOut = true;
    sec.last = int(list.size()) - 1;
    sec.position = allScrollPosition_;
    if (rows) {
      // The position may run to k rows before the end: as many whole rows
      // as fit less the ALL header's row.
      const int k = fw::TruncToInt(std::floor(avail / (rowHeight_ * s)) - 2);
      if (sec.last - k < sec.position) sec.position = sec.last - k;
    }
    if (sec.position < 0) sec.position = 0;
    if ((L.favShown || L.recentShown) && L.R >= 1) {
      L.allHeader = true;
      header(sec, false);
    }
    sec.top = y;
    sec.height = avail;
    if (rows) placeSection(L, sec, list, avail);
    L.allBarPlaced = true;
    L.allBar = {0, y / s, 0, double(fw::TruncToInt(Height() - y / s))};
  }
  return L;
}

// Rows from the section's position down: each at y, y + R ...; the row that
// starts exactly at the bottom edge is placed too (and drawn wholly outside).
void KestovaFontPicker::placeSection(Layout& L, Section& sec, const std::vector<ItemRef>& list, int height) {
  const fw::Rect section{0, sec.top / L.s, L.W / L.s, height / L.s};
  sec.bounds = section;
  int y = 0;
  for (size_t i = size_t(sec.position); i < list.size(); ++i) {
    const ItemRef& item = list[i];
    item->bounds = {0, y / L.s, L.W / L.s, L.R / L.s};
    sec.rows.push_back(item);
    y = addPx(y, L.R);
    if (y > height) break;
  }
}

void KestovaFontPicker::applyLayout(const Layout& L) {
  if (L.favShown) favScrollPosition_ = L.fav.position;
  if (L.all.laidOut) allScrollPosition_ = L.all.position;
  if (fw::DesktopScrollbar* bar = favScrollbar_.data()) {
    if (L.favBarPlaced) {
      bar->Top(fw::TruncToInt(Top() + L.favBar.Top));
      bar->Height(int(L.favBar.Height));
      bar->MaximumValue(std::max(0, L.fav.last));
      if (alwaysShowScrollbars_ && !bar->Visible()) bar->Visible(true);
    } else if (L.drawn) {
      bar->Visible(false);
    }
  }
  if (fw::DesktopScrollbar* bar = allScrollbar_.data(); bar && L.allBarPlaced) {
    bar->Top(fw::TruncToInt(Top() + L.allBar.Top));
    bar->Height(std::max(0, int(L.allBar.Height)));
  }
}

// ---------------------------------------------------------------------------
// 6. Painting
// ---------------------------------------------------------------------------

namespace {

// The part of a strip across the face (`width` x `height` pixels from
// x = left) that a picture of it holds: across, what the face's picture
// holds of it; down, all of it up to a picture's limit, so a row's picture
// serves wherever the row lies.
KestovaSuite::PictureArea stripPart(const KestovaSuite::PictureArea& area, int left, int width, int height) {
  KestovaSuite::PictureArea part = area.PartOf(left, area.y, width, 1);
  part.y = 0;
  part.height = fw::Picture::LimitSide(height);
  return part;
}

}  // namespace

void KestovaFontPicker::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  if (lockUpdate_) return;
  const Layout& L = layout();
  if (!L.drawn) return;
  // The whole face, or the part in view of one too large for a picture,
  // drawn on in the face's own pixels.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  if (area.IsEmpty()) return;
  if (!picBuffer_ || faceArea_ != area) {
    picBuffer_ = area.NewPicture();
    faceArea_ = area;
  }
  fw::Graphics& b = picBuffer_->Graphics();
  const int r = L.p;

  // The whole face is filled; the corners outside the arcs are cut at the end.
  b.DrawingColor(fw::Color::FillColor());
  b.FillRectangle(0, 0, L.W, L.H);

  if (L.search) {
    const KestovaSuite::PictureArea part = stripPart(area, L.p, L.searchWidth, L.searchHeight);
    if (fw::Ref<fw::Picture> bar = drawSearchBar(L.searchWidth, L.searchHeight, part))
      b.DrawPicture(bar, L.p + part.x, L.searchTop);
  }
  if (!L.separators.empty()) {
    const KestovaSuite::PictureArea part = stripPart(area, 0, L.W, std::max(1, L.sep));
    if (fw::Ref<fw::Picture> sep = drawSeparator(part))
      for (int y : L.separators) b.DrawPicture(sep, part.x, y);
  }
  // Headers and rows span the face; the rows kept from earlier paints hold
  // the part of a row this paint shows in the system's colours as they are,
  // or are drawn again.
  const KestovaSuite::PictureArea rowPart = stripPart(area, 0, L.W, L.R);
  if (rowPart != rowPart_ || rowsAppearance_ != AppearanceStamp()) {
    InvalidateItems(allFonts_);
    InvalidateItems(allRecents_);
    rowPart_ = rowPart;
    rowsAppearance_ = AppearanceStamp();
  }

  struct Painted {
    const Section* sec;
    const char* title;
    bool clear;
    int allowance;
  };
  const int barWidth = 18;
  const Painted sections[] = {
      {&L.fav, "FAVORITES", true, favScrollbar_ ? favScrollbar_->Width() : barWidth},
      {&L.recent, "RECENT", true, 0},
      {&L.all, "ALL", false, allScrollbar_ ? allScrollbar_->Width() : barWidth},
  };
  for (const Painted& p : sections) {
    const Section& sec = *p.sec;
    if (!sec.laidOut) continue;
    if (sec.headerTop >= 0)
      if (fw::Ref<fw::Picture> hdr =
              drawSectionHeader(QString::fromLatin1(p.title), p.clear ? &sec : nullptr, rowPart))
        b.DrawPicture(hdr, rowPart.x, sec.headerTop);
    int y = 0;
    for (const ItemRef& item : sec.rows) {
      if (y >= sec.height) break;  // the row at the bottom edge lies wholly outside
      if (!item->Image) {
        item->Image = drawFontRow(item, p.allowance, rowPart);
        ++rowRenders_;
      }
      if (item->Image)
        b.DrawPicture(item->Image, rowPart.x, sec.top + y, rowPart.width, std::min(L.R, sec.height - y));
      y += L.R;
    }
  }

  // Border: at s = 2 one pixel less high, so the bottom line stays inside.
  fw::Color border = fw::Color::RGB(0, 0, 0, 200);
  if (KestovaColors::SystemAware::IsDarkMode(false)) {
    const fw::Color d = fw::Color::DarkBevelColor();
    border = fw::Color::RGB(d.Red(), d.Green(), d.Blue(), 200);
  }
  b.DrawingColor(border);
  b.DrawRoundRectangle(0, 0, L.W, L.H - (L.s - 1), r, r);

  cutCorners(picBuffer_, area, L.W, L.H, r);

  area.Draw(g, picBuffer_);
}

// Rounded corners: the face seen through a mask of the rounded rectangle
// (white clear, black opaque). Only the four r x r corners differ from an
// opaque mask, so only they are masked: a mask of the whole face made and
// applied at every paint cost more than the rest of a paint of cached rows.
void KestovaFontPicker::cutCorners(const fw::Ref<fw::Picture>& face, const KestovaSuite::PictureArea& area, int W,
                                   int H, int r) {
  const int side = std::min({r, W / 2, H / 2});
  if (side < 1) return;
  fw::Graphics& b = face->Graphics();  // in the face's own pixels
  for (int corner = 0; corner < 4; ++corner) {
    const int x = corner % 2 ? W - side : 0;
    const int y = corner / 2 ? H - side : 0;
    if (area.PartOf(x, y, side, side).IsEmpty()) continue;  // a corner out of view
    auto mask = fw::New<fw::Picture>(side, side);
    fw::Graphics& m = mask->Graphics();
    m.DrawingColor(fw::Color::RGB(0xFF, 0xFF, 0xFF));
    m.FillRectangle(0, 0, side, side);
    m.DrawingColor(fw::Color::RGB(0, 0, 0));
    m.FillRoundRectangle(-x, -y, W, H, r, r);
    auto piece = fw::New<fw::Picture>(side, side);
    piece->Graphics().DrawPicture(face, area.x - x, area.y - y);
    piece->ApplyMask(mask);
    b.ClearRectangle(x, y, side, side);
    b.DrawPicture(piece, x, y);
  }
}

namespace {

// A head of a name that already `reaches` (a longer name only reaches
// further), or none: then only the whole name can tell. Heads double from a
// few hundred characters, so a name of megabytes costs what a row can show
// of it; a pair is never cut.
template <typename Reaches>
std::optional<QString> headThatReaches(const QString& name, Reaches reaches) {
  for (qsizetype n = 256; n < name.size(); n *= 2) {
    qsizetype cut = n;
    if (name[cut - 1].isHighSurrogate()) ++cut;
    QString head = name.left(cut);
    if (reaches(head)) return head;
  }
  return std::nullopt;
}

}  // namespace

int KestovaFontPicker::getFontSizeForHeight(const QString& name, int height) {
  fw::Graphics& g = fontSizeTester_->Graphics();
  g.FontName(name);
  for (int size = 10; size <= 1000; size += 2) {
    g.FontSize(size);
    const auto reaches = [&](const QString& text) { return g.TextHeight(text, 999) >= height; };
    if (headThatReaches(name, reaches) || reaches(name)) return size - 1;
  }
  return 12;
}

fw::Ref<fw::Picture> KestovaFontPicker::drawFontRow(const ItemRef& item, int allowance,
                                                     const KestovaSuite::PictureArea& part) {
  const Layout& L = layout_;
  const double s = L.s;
  const int m = fw::TruncToInt(4 * s);
  auto pic = part.NewPicture();
  if (!pic) return pic;
  fw::Graphics& g = pic->Graphics();
  const double W = L.W, H = L.R;
  fw::Color ink = fw::Color::TextColor();
  if (item == hoverItem_) {
    g.DrawingColor(fw::Color::HighlightColor());
    g.FillRectangle(0, 0, W, H);
    ink = fw::Color::RGB(0xFF, 0xFF, 0xFF);
  }
  g.DrawingColor(ink);
  auto drawIcon = [&](const fw::Ref<fw::Picture>& icon, double points, double x, int side) {
    fw::Ref<fw::Picture> rep = ColorizeIcon(icon->BestRepresentation(points, points, s), ink);
    g.DrawPicture(rep, x, H / 2 - side / 2.0, side, side, 0, 0, rep->Width(), rep->Height());
  };
  if (item == selectedItem_ && iconCheck_) drawIcon(iconCheck_, 12, 2 * m, fw::TruncToInt(12 * s));
  if (fw::Ref<fw::Picture> star = item->Favorite() ? iconFavoriteFull_ : iconFavoriteEmpty_) {
    const int f = fw::TruncToInt(16 * s);
    drawIcon(star, 16, W - m - f - m - allowance * s, f);
  }
  g.FontName(item->Name());
  g.FontSize(getFontSizeForHeight(item->Name(), fw::TruncToInt(rowHeight_ * s - m)));
  g.Bold(false);
  g.Italic(false);
  const int A = fw::TruncToInt(W - 20 * s - 3 * m - allowance * s);
  // What the row can show: a head wider than the room is cut as the whole
  // name would be.
  const QString shown =
      headThatReaches(item->Name(), [&](const QString& head) { return g.TextWidth(head) > A; }).value_or(item->Name());
  const int w = fw::TruncToInt(std::ceil(g.TextWidth(shown)));
  const int x = fw::TruncToInt(m + 16 * s);
  const int baseline = fw::TruncToInt((g.TextHeight() + H) / 2 - 4 * s);
  // Too narrow for any of the name: the row shows its icons only.
  if (A > 0) g.DrawText(shown, x, baseline, std::min(w, A), true);
  return pic;
}

fw::Rect KestovaFontPicker::clearButtonRect(int headerWidth, int headerHeight) {
  const double s = ScaleFactor();
  const int p = fw::TruncToInt(4 * s);
  fw::Graphics& g = fontSizeTester_->Graphics();
  g.FontName(QStringLiteral("Helvetiva"));
  g.FontSize(9 * s);
  g.Bold(false);
  const int h = fw::TruncToInt(std::min(g.TextHeight(clearText_, 999) + p, double(headerHeight)));
  const int w = fw::TruncToInt(std::ceil(g.TextWidth(clearText_)) + p);
  const int x = fw::TruncToInt(headerWidth - w - p);
  const int y = fw::TruncToInt(headerHeight / 2.0 - h / 2.0);
  return {double(x), double(y), double(w), double(h)};
}

fw::Ref<fw::Picture> KestovaFontPicker::drawSectionHeader(const QString& title, const Section* clearOf,
                                                           const KestovaSuite::PictureArea& part) {
  const Layout& L = layout_;
  if (rowHeight_ < 1 || L.R < 1) return nullptr;
  const double s = L.s;
  const int m = fw::TruncToInt(4 * s);
  auto pic = part.NewPicture();
  if (!pic) return pic;
  fw::Graphics& g = pic->Graphics();
  const int baseline = fw::TruncToInt(g.FontAscent() + (L.R - g.TextHeight()) / 2);
  if (clearOf) drawClearButton(g, clearOf->clearPixels);
  g.FontName(QStringLiteral("Arial"));
  g.FontSize(8 * s);
  g.Bold(true);
  const fw::Color t = fw::Color::TextColor();
  g.DrawingColor(fw::Color::RGB(t.Red(), t.Green(), t.Blue(), 125));
  g.DrawText(title, m, baseline, L.W - m, false);
  return pic;
}

void KestovaFontPicker::drawClearButton(fw::Graphics& g, const fw::Rect& c) {
  const double s = layout_.s;
  const int p = fw::TruncToInt(4 * s);
  g.FontName(QStringLiteral("Helvetiva"));
  g.FontSize(9 * s);
  fw::Color fill = fw::Color::RGB(0, 0, 0, 175);
  if (KestovaColors::SystemAware::IsDarkMode(false)) {
    const fw::Color t = fw::Color::TextColor();
    fill = fw::Color::RGB(t.Red(), t.Green(), t.Blue(), 175);
  }
  g.DrawingColor(fill);
  g.FillRoundRectangle(c.Left, c.Top, c.Width, c.Height, c.Height / 2, c.Height / 2);
  g.DrawingColor(fw::Color::FillColor());
  g.DrawText(clearText_, c.Left + p / 2, (layout_.R - g.TextHeight()) / 2 + g.FontAscent());
  g.DrawingColor(fw::Color::RGB(0, 0, 0, 225));
  g.DrawRoundRectangle(c.Left, c.Top, c.Width, c.Height, c.Height / 2, c.Height / 2);
}

fw::Ref<fw::Picture> KestovaFontPicker::drawSeparator(const KestovaSuite::PictureArea& part) {
  const Layout& L = layout_;
  auto pic = part.NewPicture();
  if (!pic) return pic;
  fw::Graphics& g = pic->Graphics();
  const double W = L.W, H = std::max(1, L.sep);
  g.DrawingColor(fw::Color::RGB(0xFF, 0xFF, 0xFF, 240));
  g.FillRectangle(0, 0, W, H);
  g.DrawingColor(fw::Color::RGB(0, 0, 0, 240));
  g.FillRectangle(0, 0, W, H / 2);
  return pic;
}

fw::Ref<fw::Picture> KestovaFontPicker::drawSearchBar(int width, int height, const KestovaSuite::PictureArea& part) {
  if (width < 1 || height < 1) return nullptr;
  const double s = layout_.s;
  const int r = fw::TruncToInt(4 * s);
  const bool dark = KestovaColors::SystemAware::IsDarkMode(false);
  auto pic = part.NewPicture();
  if (!pic) return pic;
  fw::Graphics& g = pic->Graphics();
  fw::Color back = searchBackgroundColor_;
  if (back == fw::Color::RGB(0xFF, 0xFF, 0xFF) && dark) back = fw::Color::FrameColor();
  g.DrawingColor(back);
  g.FillRoundRectangle(0, 0, width, height, r, r);
  g.FontName(QStringLiteral("Arial"));
  g.FontSize(14 * s);
  fw::Color ink = searchPlaceholderColor_;
  if (ink == fw::Color::RGB(0x68, 0x68, 0x68) && dark) ink = fw::Color::TextColor();
  g.DrawingColor(ink);
  fw::DesktopWindow* window = Window();
  const bool editing = searchField_ && window && window->Focus() == searchField_.data();
  if (!editing) {
    const QString typed = searchText();
    const QString text = typed.isEmpty() ? searchPlaceholder_ : typed;
    const int w = fw::TruncToInt(std::ceil(g.TextWidth(text)));
    const int total = fw::TruncToInt(16 * s + r + w);
    const int x = fw::TruncToInt(width / 2.0 - total / 2.0);
    if (iconSearch_) {
      fw::Ref<fw::Picture> icon = ColorizeIcon(iconSearch_->BestRepresentation(16, 16, s), ink);
      g.DrawPicture(icon, x, height / 2.0 - 8 * s, 16 * s, 16 * s, 0, 0, icon->Width(), icon->Height());
    }
    g.DrawText(text, x + 16 * s + r, fw::TruncToInt(g.FontAscent() + (height - g.TextHeight()) / 2));
  }
  g.DrawingColor(fw::Color::RGB(0, 0, 0, 200));
  g.DrawRoundRectangle(0, 0, width, height, r, r);
  return pic;
}

// ---------------------------------------------------------------------------
// 7. Icons
// ---------------------------------------------------------------------------

namespace {

fw::Ref<fw::Picture> retinaPicture(int size, const char* const (&texts)[3]) {
  std::vector<fw::Ref<fw::Picture>> bitmaps;
  for (const char* text : texts) bitmaps.push_back(fw::Picture::FromData(QByteArray::fromBase64(text)));
  return fw::New<fw::Picture>(size, size, bitmaps);
}

}  // namespace

void KestovaFontPicker::buildIcons() {
  namespace G = KestovaFontPickerGlyphData;
  iconFavoriteEmpty_ = retinaPicture(16, G::kFavoriteEmpty);
  iconFavoriteFull_ = retinaPicture(16, G::kFavoriteFull);
  iconCheck_ = retinaPicture(12, G::kCheck);
  iconSearch_ = retinaPicture(16, G::kSearch);
}

// One colour, the shape's opacity kept: the mask is the icon seen over white.
fw::Ref<fw::Picture> KestovaFontPicker::ColorizeIcon(const fw::Ref<fw::Picture>& picture, fw::Color color) {
  return KestovaPictureOps::Tint(picture, color);
}

// ---------------------------------------------------------------------------
// 8. Child controls: the search field and the scroll bars
// ---------------------------------------------------------------------------

void KestovaFontPicker::buildControls() {
  ControlParent* parent = Parent();
  if (!parent) return;
  auto* field = new fw::DesktopTextField;
  field->Width(80);
  field->Height(22);
  field->FontSize(14);
  field->Visible(false);
  field->HasBorder(false);
  searchField_ = field;
  field->FocusLost = [this] { searchBoxLostFocus(); };
  field->TextChanged = [this] { searchBoxTextChange(); };
  field->KeyDown = [this](const QString& key) { return searchBoxKeyDown(key); };
  // The picker's own child, placed in its parent's coordinates as it is: it
  // hides and is disabled with the picker, and its focus goes with it.
  AddControl(field);
  applySearchBackground();

  auto makeBar = [&](QPointer<fw::DesktopScrollbar>& slot, int& position) {
    auto* bar = new fw::DesktopScrollbar;
    bar->Width(18);
    bar->Height(Height());
    bar->Left(Left() + Width() - 18);
    bar->Top(Top());
    bar->LineStep(1);
    bar->PageStep(20);
    bar->AllowLiveScrolling(true);
    bar->Visible(alwaysShowScrollbars_);
    slot = bar;
    // The bar's value is the index of its list's first row.
    bar->ValueChanged = [this, bar, &position] {
      position = bar->Value();
      invalidate(Dirty::Layout);
    };
    // The picker's own child, placed in its parent's coordinates as it is:
    // the pointer over the bar is still over the picker, whose exit would
    // hide the bar under it.
    AddControl(bar);
  };
  makeBar(allScrollbar_, allScrollPosition_);
  makeBar(favScrollbar_, favScrollPosition_);
}

void KestovaFontPicker::searchBoxShow() {
  fw::DesktopTextField* field = searchField_.data();
  const Layout& L = layout();
  if (!field || !L.search) return;
  const fw::Rect& B = L.searchBounds;
  field->Top(fw::TruncToInt(B.Top + Top() + B.Height / 2 - field->Height() / 2.0));
  field->Left(fw::TruncToInt(B.Left + Left() + 4));
  field->Width(fw::TruncToInt(B.Width - 8));
  field->Height(fw::TruncToInt(B.Height - 8));
  field->Visible(true);
  field->SetFocus();
  invalidate(Dirty::Repaint);
}

void KestovaFontPicker::searchBoxHide() {
  if (searchField_) searchField_->Visible(false);
}

void KestovaFontPicker::searchBoxLostFocus() {
  searchBoxHide();
  invalidate(Dirty::Repaint);  // the bar shows the text again
}

void KestovaFontPicker::searchBoxTextChange() {
  favScrollPosition_ = 0;
  allScrollPosition_ = 0;
  invalidate(Dirty::Layout);
}

bool KestovaFontPicker::searchBoxKeyDown(const QString& key) {
  fw::DesktopTextField* field = searchField_.data();
  if (!field || key.isEmpty()) return false;
  const ushort code = key.at(0).unicode();
  auto leaveField = [&] {
    if (fw::DesktopWindow* window = Window()) window->Focus(nullptr);
    // Offscreen or inactive, the focus may not move: hide all the same.
    if (field->Visible()) searchBoxLostFocus();
  };
  // Escape, Return and Enter are the search box's: no default or cancel
  // button of the window is pressed by them as well.
  if (code == 27) {
    fw::Keyboard::TakeHandledKey();
    field->Text(QString());
    leaveField();
    return true;
  }
  if (code == 13 || code == 3) {
    fw::Keyboard::TakeHandledKey();
    leaveField();
    const QString text = field->Text();
    if (text.isEmpty()) return true;
    if (ItemRef item = findFont(text)) {
      SelectItem(item);
      // The handler may ask its user, and the window may close meanwhile.
      Change();
      if (fw::Closed(this)) return true;
      field->Text(item->Name());
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// 9. Pointer and wheel
// ---------------------------------------------------------------------------

// Every edge belongs to a rectangle, but an emptied one holds no point.
bool KestovaFontPicker::isInside(const fw::Rect& r, const fw::Point& p) {
  return r.Width > 0 && r.Height > 0 && r.Contains(p);
}

KestovaFontPicker::ItemRef KestovaFontPicker::getItemFromXY(fw::Point p) {
  const Layout& L = layout();
  enum { Fav, Recent, All } which;
  const fw::Rect* sec = nullptr;
  if (isInside(L.fav.bounds, p)) {
    which = Fav;
    sec = &L.fav.bounds;
  } else if (isInside(L.recent.bounds, p)) {
    which = Recent;
    sec = &L.recent.bounds;
  } else if (isInside(L.all.bounds, p)) {
    which = All;
    sec = &L.all.bounds;
  } else {
    return nullptr;
  }
  const fw::Point q{p.X - sec->Left, p.Y - sec->Top};
  // The walk follows the font list: on the line between two rows the one
  // listed first wins.
  for (const ItemRef& item : allFonts_) {
    const bool in = which == Fav ? item->Favorite()
                    : which == Recent ? item->Recent() && !item->Favorite()
                                      : !item->Favorite() && !item->Recent();
    if (in && isInside(item->bounds, q)) return item;
  }
  return nullptr;
}

bool KestovaFontPicker::onMouseDown(double, double) {
  SetFocus();
  return true;
}

void KestovaFontPicker::hideBars() {
  if (alwaysShowScrollbars_) return;
  if (allScrollbar_ && allScrollbar_->Visible()) allScrollbar_->Visible(false);
  if (favScrollbar_ && favScrollbar_->Visible()) favScrollbar_->Visible(false);
}

void KestovaFontPicker::onMouseExit() {
  if (hoverItem_) {
    hoverItem_->Image = nullptr;
    hoverItem_ = nullptr;
    invalidate(Dirty::Repaint);
  }
  hideBars();
}

void KestovaFontPicker::onMouseMove(double x, double y) {
  const fw::Point p{x, y};
  const Layout& L = layout();
  auto showOnly = [&](fw::DesktopScrollbar* show, fw::DesktopScrollbar* hide) {
    if (alwaysShowScrollbars_) return;
    if (hide && hide->Visible()) hide->Visible(false);
    if (show && !show->Visible() && show->MaximumValue() > 0) show->Visible(true);
  };
  auto strip = [&](bool placed, const fw::Rect& bar, fw::DesktopScrollbar* sb) {
    if (!sb) return false;
    const fw::Rect r{double(sb->Left() - Left()), placed ? bar.Top : double(sb->Top() - Top()),
                     double(sb->Width()), placed ? bar.Height : double(sb->Height())};
    return isInside(r, p);
  };
  if (strip(L.allBarPlaced, L.allBar, allScrollbar_.data())) {
    showOnly(allScrollbar_.data(), favScrollbar_.data());
    return;
  }
  if (strip(L.favBarPlaced, L.favBar, favScrollbar_.data())) {
    showOnly(favScrollbar_.data(), allScrollbar_.data());
    return;
  }
  hideBars();
  ItemRef item = getItemFromXY(p);
  // The hover is part of the cached rows: only a change is painted.
  if (item == hoverItem_) return;
  if (hoverItem_) hoverItem_->Image = nullptr;
  hoverItem_ = item;
  if (item) item->Image = nullptr;
  invalidate(Dirty::Repaint);
}

void KestovaFontPicker::onMouseUp(double x, double y) {
  const fw::Point p{x, y};
  const Layout& L = layout();
  if (!hoverItem_) {
    if (isInside(L.searchBounds, p))
      searchBoxShow();
    else if (isInside(L.fav.header, p) && isInside(L.fav.clear, p))
      RemoveAllFavorites();
    else if (isInside(L.recent.header, p) && isInside(L.recent.clear, p))
      RemoveAllRecents();
    invalidate(Dirty::Repaint);
    return;
  }
  ItemRef item = hoverItem_;
  const int width = Width();
  if (width - 38 < int(x) && int(x) < width) {
    if (isInside(L.fav.bounds, p)) {
      item->Image = nullptr;
      RemoveFavorite(item, true);
    } else if (isInside(L.recent.bounds, p) || isInside(L.all.bounds, p)) {
      item->Image = nullptr;
      AddFavorite(item, true);
    }
  } else {
    item->Image = nullptr;
    InvalidateItems(allRecents_);
    SelectItem(item);
    Change();
    if (fw::Closed(this)) return;
  }
  hoverItem_ = nullptr;
  // Found again in the new layout; its row is rendered with the highlight.
  hoverItem_ = getItemFromXY(p);
  if (hoverItem_) hoverItem_->Image = nullptr;
  invalidate(Dirty::Repaint);
}

bool KestovaFontPicker::onMouseWheel(double x, double y, int, int deltaY) {
  // A row for every three units, rounded away from zero: the framework
  // reports a notch as 1 or -1, and either must scroll one row, down or up.
  const int64_t units = std::abs(int64_t(deltaY));
  const int rows = int((units + 2) / 3) * (deltaY < 0 ? -1 : 1);
  // The framework gives the wheel's point relative to the control already.
  const fw::Point p{x, y};
  const Layout& L = layout();
  if (isInside(L.fav.bounds, p)) {
    favScrollPosition_ = std::max(0, favScrollPosition_ + rows);
    if (favScrollbar_) favScrollbar_->Value(favScrollPosition_);
    invalidate(Dirty::Layout);
  } else if (isInside(L.all.bounds, p)) {
    allScrollPosition_ = std::max(0, allScrollPosition_ + rows);
    allScrollPosition_ = std::min(allScrollPosition_, std::max(0, int(allFonts_.size()) - 1));
    if (allScrollbar_) allScrollbar_->Value(allScrollPosition_);
    invalidate(Dirty::Layout);
  }
  ItemRef item = getItemFromXY(p);
  if (item != hoverItem_) {
    if (hoverItem_) hoverItem_->Image = nullptr;
    if (item) item->Image = nullptr;
    hoverItem_ = item;
    invalidate(Dirty::Repaint);
  }
  return false;
}
