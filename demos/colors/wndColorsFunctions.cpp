// The function table of the colour library window: twenty-two colour
// functions of the chosen colour, seven of them against the comparison
// swatch's colour, each row with a swatch of the chosen colour, a swatch of
// the result (or of the comparison colour, or a crossed box) and the result
// as text.

#include "demos/colors/wndColors.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/listbox/KestovaListbox.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/values/Text.h"

#include <functional>

namespace {

// A row's value text and the tag of its second swatch cell: a colour, or
// False for a row with no colour to show.
struct Result {
  QString text;
  fw::Variant swatch;
};

Result colour(fw::Color c) { return {KestovaColors::toRGBAStringWeb(c), c}; }
Result number(double v, const fw::Variant& swatch) { return {fw::Format(v, QStringLiteral("#0.0#")), swatch}; }
Result truth(bool v, const fw::Variant& swatch) { return {fw::Str(v), swatch}; }

// The comparison colour is read from the swatch by each row that uses it.
using Compare = std::function<fw::Color()>;

struct FunctionRow {
  const char* caption;
  Result (*run)(fw::Color chosen, const Compare& comparison);
};

// In the table's order (alphabetical by caption).
const FunctionRow kFunctions[] = {
    {"Blend", [](fw::Color c, const Compare& k) { return colour(KestovaColors::Blend(k(), c)); }},
    {"Brighten (25%)", [](fw::Color c, const Compare&) { return colour(KestovaColors::Brighten(c, 25)); }},
    {"CartesianDisctance",
     [](fw::Color c, const Compare& k) {
       const fw::Color other = k();
       return number(KestovaColors::CartesianDistance(c, other), other);
     }},
    {"Complement", [](fw::Color c, const Compare&) { return colour(KestovaColors::Complement(c)); }},
    {"ComplementReadable", [](fw::Color c, const Compare&) { return colour(KestovaColors::ComplementReadable(c)); }},
    {"Darken (25%)", [](fw::Color c, const Compare&) { return colour(KestovaColors::Darken(c, 25.0)); }},
    {"Desaturate (25%)", [](fw::Color c, const Compare&) { return colour(KestovaColors::Desaturate(c, 25.0)); }},
    {"GetBrightness", [](fw::Color c, const Compare&) { return number(KestovaColors::GetBrightness(c), false); }},
    {"GetContrast",
     [](fw::Color c, const Compare& k) {
       const fw::Color other = k();
       return number(KestovaColors::GetContrast(c, other), other);
     }},
    {"GetLuminance", [](fw::Color c, const Compare&) { return number(KestovaColors::GetLuminance(c), false); }},
    {"Hue (25%)", [](fw::Color c, const Compare&) { return colour(KestovaColors::Hue(c, 25.0)); }},
    {"Invert", [](fw::Color c, const Compare&) { return colour(KestovaColors::Invert(c)); }},
    {"IsDark", [](fw::Color c, const Compare&) { return truth(KestovaColors::IsDark(c), false); }},
    {"IsLight", [](fw::Color c, const Compare&) { return truth(KestovaColors::IsLight(c), false); }},
    {"IsReadableLarge",
     [](fw::Color c, const Compare& k) {
       const fw::Color other = k();
       return truth(KestovaColors::IsReadableLarge(c, other), other);
     }},
    {"IsReadableMedium",
     [](fw::Color c, const Compare& k) {
       const fw::Color other = k();
       return truth(KestovaColors::IsReadableMedium(c, other), other);
     }},
    {"IsReadableSmall",
     [](fw::Color c, const Compare& k) {
       const fw::Color other = k();
       return truth(KestovaColors::IsReadableSmall(c, other), other);
     }},
    {"Lighten (25%)", [](fw::Color c, const Compare&) { return colour(KestovaColors::Lighten(c, 25.0)); }},
    {"Mix (25%)", [](fw::Color c, const Compare& k) { return colour(KestovaColors::Mix(c, k(), 25.0)); }},
    {"Monochromatic", [](fw::Color c, const Compare&) { return colour(KestovaColors::Monochromatic(c)); }},
    {"NamedClosest",
     [](fw::Color c, const Compare&) {
       const fw::Ref<fw::Dictionary> closest = KestovaColors::NamedClosest(c);
       return Result{closest->Value(QStringLiteral("name")).ToString(),
                     closest->Value(QStringLiteral("value")).ColorValue()};
     }},
    {"Saturate (25%)", [](fw::Color c, const Compare&) { return colour(KestovaColors::Saturate(c, 25.0)); }},
};

}  // namespace

void wndColors::LoadFunctions(fw::Color chosen) {
  KestovaListbox& list = *lstFunctions_;
  const Compare comparison = [this] { return kcpCompare_->ColorValue(); };
  list.DeleteAllRows();
  for (const FunctionRow& function : kFunctions) {
    const Result result = function.run(chosen, comparison);
    list.AddRow(QStringList{QString(), QString(), QString::fromLatin1(function.caption), result.text});
    const int64_t row = list.LastIndex();
    list.CellTag(row, 0, chosen);
    list.CellTag(row, 1, result.swatch);
  }
  pgpFunctions_->SelectedPanelIndex(kFunctionsPage);
}

bool wndColors::lstFunctionsCellBackgroundPaint(fw::Graphics& g, int64_t row, int column) {
  if (row < 0 || row >= lstFunctions_->ListCount() || (column != 0 && column != 1)) return false;
  const fw::Variant tag = lstFunctions_->CellTag(row, column);
  const double W = g.Width(), H = g.Height();
  if (tag.Type() == fw::Variant::Types::Color) {
    DrawGrid(g, 0);
    g.DrawingColor(tag.ColorValue());
    g.FillRectangle(0, 0, W, H);
  } else {
    // No colour to show: a white box crossed in red.
    g.DrawingColor(fw::Color::RGB(255, 255, 255));
    g.FillRectangle(0, 0, W, H);
    g.DrawingColor(fw::Color::RGB(255, 0, 0));
    g.DrawLine(0, 0, W, H - 1);
    g.DrawLine(0, H - 1, W, 0);
  }
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  g.DrawRectangle(0, 0, W, H);
  return true;
}
