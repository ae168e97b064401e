// What the user does with the module list's rows: a press on a row (a
// colour's function table, or a module's, theme's or palette's
// description) and the context menu's "Compare...", "Copy Name" and
// "Inspect...", which act on the selected row, never on the row under the
// pointer.

#include "demos/colors/wndColors.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/listbox/KestovaListbox.h"
#include "demos/colors/wndColorsInspectDict.h"
#include "framework/core/Dictionary.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPagePanel.h"

#include <utility>

namespace {

const QString kCompare = QStringLiteral("Compare...");
const QString kCopyName = QStringLiteral("Copy Name");
const QString kInspect = QStringLiteral("Inspect...");

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

fw::Ref<fw::Dictionary> dictionaryIn(const fw::Variant& tag) {
  return tag.Type() == fw::Variant::Types::Object ? tag.As<fw::Dictionary>() : nullptr;
}

}  // namespace

QString wndColors::ModuleDescription(const QString& name) {
  static const struct {
    const char* name;
    const char* description;
  } kDescriptions[] = {
      {"SystemAware",
       "Colors that are used by this system. This module contains lowest common denominator functions for easier "
       "cross-platform accessibility."},
      {"Named", "Colors that have a specific name and value."},
      {"Bootstrap", "Static colors from the popular Bootstrap by Twitter UI framwork for web."},
      {"Material",
       "Static colors from the Material by Google UI framework for web and Android. Also contains an Overlay "
       "method properly calculating colors for applying to opaque surfaces."},
      {"Palettes", "Various different color schemes with no specific intended use, but many are compelling."},
  };
  for (const auto& entry : kDescriptions)
    if (same(name, QString::fromLatin1(entry.name))) return QString::fromLatin1(entry.description);
  return QStringLiteral("A static theme or palette.");
}

bool wndColors::lstColorsCellClick(int64_t row) {
  if (row < 0 || row >= lstColors_->ListCount()) return false;
  const fw::Variant tag = lstColors_->RowTag(row);
  if (tag.Type() == fw::Variant::Types::Color) {
    selColor_ = tag.ColorValue();
    LoadFunctions(selColor_);
  } else {
    const QString name = lstColors_->Cell(row, 1);
    lblModulesTitle_->Text(name);
    lblModulesBody_->Text(ModuleDescription(name));
    pgpFunctions_->SelectedPanelIndex(kModulePage);
  }
  return false;  // the list box selects the row as usual
}

bool wndColors::lstColorsConstructContextualMenu(fw::DesktopMenuItem& base) {
  const int64_t selected = lstColors_->ListIndex();
  if (selected < 0 || selected >= lstColors_->ListCount()) return false;
  const fw::Variant tag = lstColors_->RowTag(selected);
  const bool colour = tag.Type() == fw::Variant::Types::Color;
  const bool table = bool(dictionaryIn(tag));
  const std::pair<QString, bool> commands[] = {{kCompare, colour}, {kCopyName, colour}, {kInspect, table}};
  for (const auto& [caption, enabled] : commands) {
    auto item = fw::New<fw::DesktopMenuItem>(caption);
    item->Enabled(enabled);
    base.AddMenu(item);
  }
  return false;
}

bool wndColors::lstColorsContextualMenuItemSelected(fw::DesktopMenuItem& item) {
  const int64_t selected = lstColors_->ListIndex();
  if (selected < 0 || selected >= lstColors_->ListCount()) return false;
  const fw::Variant tag = lstColors_->RowTag(selected);
  const QString text = item.Text();
  if (tag.Type() == fw::Variant::Types::Color) {
    if (same(text, kCompare)) {
      kcpCompare_->ColorValue(tag.ColorValue());  // its ColorChange rebuilds the table for selColor
    } else if (same(text, kCopyName)) {
      fw::Clipboard().Text(lstColors_->Cell(selected, 1));
    }
  } else if (const fw::Ref<fw::Dictionary> table = dictionaryIn(tag); table && same(text, kInspect)) {
    // The inspector reads the row's own table, not a copy, and lives on its own.
    new wndColorsInspectDict(lstColors_->Cell(selected, 1), table);
  }
  return false;
}
