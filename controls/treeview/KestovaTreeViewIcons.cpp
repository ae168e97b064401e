// KestovaTreeView: the eighteen built-in icons, tinted from the suite's
// glyphs (glyphs/KestovaGlyphData.h): the 16-pixel set up to a scale factor
// of 1, above it 64-pixel check boxes and 32-pixel others.

#include "controls/treeview/KestovaTreeView.h"

#include "framework/graphics/Picture.h"
#include "glyphs/KestovaGlyphData.h"

#include <QString>

namespace {

struct GlyphSet {
  const char *checked, *unchecked, *remove, *reorder, *collapsed, *expanded;
};

GlyphSet glyphsFor(KestovaTreeView::Styles style, bool high) {
  using namespace KestovaGlyphData;
  GlyphSet set{};
  set.checked = high ? kTreeChecked_64_Palette8 : kTreeChecked_16_Palette4;
  set.unchecked = high ? kTreeUnchecked_64_Palette8 : kTreeUnchecked_16_Palette4;
  set.remove = high ? kTreeRemove_32_Palette8 : kTreeRemove_16_Palette4;
  set.reorder = high ? kTreeReorder_32_Palette8 : kTreeReorder_16_Palette4;
  switch (style) {
    case KestovaTreeView::Styles::Modern:
      set.collapsed = high ? kTreeFolderClosed_32_Palette8 : kTreeFolderClosed_16_Palette4;
      set.expanded = high ? kTreeFolderOpen_32_Palette8 : kTreeFolderOpen_16_Palette4;
      break;
    case KestovaTreeView::Styles::Dark:
      set.collapsed = high ? kTreeArrowRight_32_Palette8 : kTreeArrowRight_16_Palette4;
      set.expanded = high ? kTreeArrowDown_32_Palette8 : kTreeArrowDown_16_Palette4;
      break;
    default:
      // Classic, and any other value.
      set.collapsed = high ? kTreePlusBox_32_Palette8 : kTreePlusBox_16_Palette4;
      set.expanded = high ? kTreeMinusBox_32_Palette8 : kTreeMinusBox_16_Palette4;
      break;
  }
  return set;
}

}  // namespace

void KestovaTreeView::LoadPictures() {
  if (customPictures_) return;
  const GlyphSet glyph = glyphsFor(style_, ScaleFactor() > 1.0);
  const bool classic = style_ != Styles::Modern && style_ != Styles::Dark;
  const fw::Color base = classic ? fw::Color::RGB(0, 0, 0) : fw::Color::RGB(2, 137, 220);
  const fw::Color white = fw::Color::RGB(255, 255, 255);

  // The tints of each role: normal, hover, selected.
  struct Tints {
    fw::Color normal, hover, selected;
  };
  Tints check{base, Darken(base, 50), white}, expander = check;
  Tints remove{fw::Color::RGB(180, 0, 0), fw::Color::RGB(255, 0, 0), fw::Color::RGB(200, 50, 50)};
  Tints reorder{fw::Color::RGB(80, 80, 80), fw::Color::RGB(0, 0, 0), white};
  if (customColors_) {
    check = {checkColor_, checkHoverColor_, checkSelectedColor_};
    expander = {expanderColor_, expanderHoverColor_, expanderSelectedColor_};
    remove = {removeColor_, removeHoverColor_, removeSelectedColor_};
    reorder = {reorderColor_, reorderHoverColor_, reorderSelectedColor_};
  } else if (style_ == Styles::Dark) {
    check = expander = remove = reorder = {white, white, white};
  }

  const auto build = [](const char* data, const Tints& tints, PictureRef& normal, PictureRef& hover,
                        PictureRef& selected) {
    const QString text = QString::fromLatin1(data);
    normal = Icon_Draw(text, tints.normal);
    hover = Icon_Draw(text, tints.hover);
    selected = Icon_Draw(text, tints.selected);
  };
  // Stored directly: this runs inside a paint, which must not ask for
  // another one; every row is drawn again with the new icons.
  build(glyph.checked, check, iconChecked_, iconCheckedHover_, iconCheckedSelected_);
  build(glyph.unchecked, check, iconUnchecked_, iconUncheckedHover_, iconUncheckedSelected_);
  build(glyph.collapsed, expander, iconFolderCollapsed_, iconFolderCollapsedHover_, iconFolderCollapsedSelected_);
  build(glyph.expanded, expander, iconFolderExpanded_, iconFolderExpandedHover_, iconFolderExpandedSelected_);
  build(glyph.remove, remove, iconRemove_, iconRemoveHover_, iconRemoveSelected_);
  build(glyph.reorder, reorder, iconReorder_, iconReorderHover_, iconReorderSelected_);
  InvalidateAll(false);
}
