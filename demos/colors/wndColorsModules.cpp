// The module list of the colour library window: the five module rows, the
// rows built when a row expands, the swatch painter and the "Color Name"
// header menu.

#include "demos/colors/wndColors.h"

#include "controls/listbox/KestovaListbox.h"
#include "foundation/colors/KestovaColors.h"
#include "foundation/colors/KestovaColorsBootstrap.h"
#include "foundation/colors/KestovaColorsPalettes.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPagePanel.h"

namespace {

// The table is held as a function, not as a value, so the list below can be a constant and no
// dictionary is made until LoadColors calls it.
struct Module {
  const char* name;
  fw::Ref<fw::Dictionary> (*table)();
};

// In row order; each table is built anew at every load.
constexpr Module kModules[] = {
    {"SystemAware", &KestovaColors::SystemAware::toDictionary},
    {"Named", &KestovaColors::Named::toDictionary},
    {"Bootstrap", &KestovaColors::Bootstrap::toDictionary},
    {"Material", &KestovaColors::Material::toDictionary},
    {"Palettes", &KestovaColors::Palettes::toDictionary},
};

bool holdsColor(const fw::Variant& v) { return v.Type() == fw::Variant::Types::Color; }

// A null result covers a variant that holds no object; lstColorsExpandRow tests the result to tell
// a nested table from a palette.
template <typename T>
fw::Ref<T> holdsObject(const fw::Variant& v) {
  return v.Type() == fw::Variant::Types::Object ? v.As<T>() : nullptr;
}

}  // namespace

void wndColors::lstColorsOpening() {
  lstColors_->ColumnSortable(0, false);  // the swatch column never sorts
  LoadColors();
  auto menu = fw::New<fw::DesktopMenuItem>();
  // The second argument is the direction: lstColorsHeaderMenuAction reads it back from the chosen
  // item's Tag and casts it to SortDirections.
  menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Sort Ascending"), 1));
  menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Sort Descending"), -1));
  lstColors_->HeaderMenu(1, menu);
}

// Starts the list afresh: rows added by expanding go too, and each module comes back as one folder
// row whose tag carries its new table for lstColorsExpandRow.
void wndColors::LoadColors() {
  if (!lstColors_) return;
  lstColors_->DeleteAllRows();
  for (const Module& module : kModules) {
    lstColors_->AddFolder(QString());
    const int64_t row = lstColors_->LastIndex();
    lstColors_->Cell(row, 1, QString::fromLatin1(module.name));
    lstColors_->RowTag(row, module.table());
  }
  pgpFunctions_->SelectedPanelIndex(kIntroductionPage);
}

// The row's tag decides what goes under it. A table gives a colour row or a folder per entry, and
// a folder's tag is the nested table or palette itself, so expanding that folder comes back here
// one level deeper.
void wndColors::lstColorsExpandRow(int64_t row) {
  KestovaListbox& list = *lstColors_;
  const fw::Variant tag = list.RowTag(row);
  if (const fw::Ref<fw::Dictionary> table = holdsObject<fw::Dictionary>(tag)) {
    list.LockUpdate(true);
    for (int j = 0; j < table->KeyCount(); ++j) {
      const QString key = table->Key(j).ToString();
      const fw::Variant value = table->Value(key);
      if (holdsColor(value)) {
        list.AddRow(QStringList{QString(), key});
        // The new row belongs under the expanding folder, which need not be at the end of the
        // list, hence LastAddedIndex and not LastIndex as in LoadColors.
        const int64_t added = list.LastAddedIndex();
        list.Cell(added, 2, KestovaColors::toRGBAStringWeb(value.ColorValue()));
        list.RowTag(added, value);
      } else if (holdsObject<fw::Dictionary>(value) || holdsObject<KestovaColors::ColorArray>(value)) {
        list.AddFolder(QString());
        const int64_t added = list.LastAddedIndex();
        list.Cell(added, 1, key);
        list.RowTag(added, value);
      }
      // Any other value makes no row.
    }
    list.LockUpdate(false);
  } else if (const fw::Ref<KestovaColors::ColorArray> palette = holdsObject<KestovaColors::ColorArray>(tag)) {
    // Palette colours carry no names, so the position from zero is the label: three colours give
    // "Index 0" to "Index 2".
    for (size_t i = 0; i < palette->Colors.size(); ++i) {
      const fw::Color color = palette->Colors[i];
      list.AddRow(QStringList{QString(), QStringLiteral("Index %1").arg(i)});
      const int64_t added = list.LastAddedIndex();
      list.Cell(added, 2, KestovaColors::toRGBAStringWeb(color));
      list.RowTag(added, color);
    }
  }
}

bool wndColors::lstColorsCellBackgroundPaint(fw::Graphics& g, int64_t row, int column) {
  if (row < 0 || row >= lstColors_->ListCount() || column != 0) return false;
  const fw::Variant tag = lstColors_->RowTag(row);
  if (!holdsColor(tag)) return false;
  // Ten points of indent per level: at depth 2, in a cell 60 wide, the swatch starts at 20 and is
  // 40 wide.
  const double x = lstColors_->RowDepth(row) * 10;
  // The grid goes down before the colour, so that a translucent colour lets it show through.
  DrawGrid(g, x);
  g.DrawingColor(tag.ColorValue());
  g.FillRectangle(x, 0, g.Width() - x, g.Height());
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.DrawRectangle(x, 0, g.Width() - x, g.Height());
  return true;
}

bool wndColors::lstColorsCellTextPaint() { return false; }

void wndColors::lstColorsChange() {
  if (lstColors_->ListIndex() == -1) pgpFunctions_->SelectedPanelIndex(kIntroductionPage);
}

void wndColors::lstColorsHeaderMenuAction(int column, fw::DesktopMenuItem& menu, fw::DesktopMenuItem& chosen) {
  lstColors_->SortedColumn(column);
  lstColors_->ColumnSortDirection(column, KestovaListbox::SortDirections(chosen.Tag().IntegerValue()));
  lstColors_->Sort();
  // Marks are cleared before the chosen item gets its own; the other order would wipe it out
  // again.
  for (int i = 0; i < menu.Count(); ++i) menu.MenuAt(i)->HasCheckMark(false);
  chosen.HasCheckMark(true);
}
