/*
 * Shows a two-level list in which each icon name opens into one row per style, and previews the
 * style row selected. Pictures are rendered on expansion, not on filling. A style row carries its
 * data in tags: the icon name in cell 0, the style number on the row and the picture in cell 1.
 * Painting and preview work from these tags, so a change to what listIconsRowExpanded stores must
 * be matched in both.
 */
#include "demos/icons/wndMaterialIcons.h"

#include "foundation/icons/KestovaMaterialIcons.h"
#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopPopupMenu.h"

#include <algorithm>

namespace {
// Must equal the length of StyleCaptions, which the expansion loop indexes up to this count: 0 to
// 4.
constexpr int kStyleCount = 5;
}  // namespace

QStringList wndMaterialIcons::CategoryCaptions() {
  return {QStringLiteral("Action"),       QStringLiteral("Alert"),      QStringLiteral("AV"),
          QStringLiteral("Communication"), QStringLiteral("Content"),   QStringLiteral("Device"),
          QStringLiteral("Editor"),       QStringLiteral("File"),       QStringLiteral("Hardware"),
          QStringLiteral("Home"),         QStringLiteral("Image"),      QStringLiteral("Maps"),
          QStringLiteral("Navigation"),   QStringLiteral("Notification"), QStringLiteral("Places"),
          QStringLiteral("Social"),       QStringLiteral("Toggle")};
}

QStringList wndMaterialIcons::StyleCaptions() {
  return {QStringLiteral("Default"), QStringLiteral("Outlined"), QStringLiteral("Round"),
          QStringLiteral("Sharp"), QStringLiteral("TwoTone")};
}

// The window's design: its controls in creation order.
wndMaterialIcons::wndMaterialIcons(const fw::Ref<fw::DatabaseRow>& product)
    : IconBrowserWindow(product, kDesignWidth, kDesignHeight) {
  addTypeMenu(QStringLiteral("Icon Category:"), 135, CategoryCaptions());
  fw::DesktopListBox* list = addNameList(86);
  // Needed for the expandable name rows that fill adds.
  list->AllowExpandableRows(true);
  list->PaintCellText = [this](fw::Graphics& g, int64_t row, int column, double, double) {
    return listIconsPaintCellText(g, row, column);
  };
  list->RowExpanded = [this](int64_t row) { listIconsRowExpanded(row); };
  addPreview(279, 20, 408, 400);
  addSearchField(QStringLiteral("SearchField1"), 20, 52, 247);
  designTabIndexes();
}

wndMaterialIcons::~wndMaterialIcons() = default;

// ---------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------

void wndMaterialIcons::fill() {
  listIcons()->RemoveAllRows();
  const auto category = KestovaMaterialIcons::IconCategories(menuType()->SelectedRowIndex());
  // Only the text is set; the empty tag of a name row is what preview later uses to tell it from a
  // style row.
  for (const QString& name : KestovaMaterialIcons::Names(category)) listIcons()->AddExpandableRow(name);
  listIcons()->SortingColumn(0);
  listIcons()->Sort();
}

// Draws the mark on an opaque white square, then cuts it to a disc with a second picture used as
// mask.
fw::Ref<fw::Picture> wndMaterialIcons::missingMark(int side) const {
  // Known cost: built again at every paint of such a cell, as nothing keeps it.
  fw::Ref<fw::Picture> mark = BitmapForCaching(side, side);
  fw::Graphics& g = mark->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, g.Width(), g.Height());
  g.DrawingColor(fw::Color::RGB(255, 0, 0));
  g.PenSize(2);
  g.DrawOval(0, 0, side, side);
  // Runs from lower left to upper right: with side 16, from (-1, 15) to (15, -1).
  g.DrawLine(-1, side - 1, side - 1, -1);

  // In the mask black keeps the mark and white hides it, so only the disc survives and the corners
  // show what lies behind.
  fw::Ref<fw::Picture> mask = BitmapForCaching(side, side);
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillOval(0, 0, side, side);
  mark->ApplyMask(mask);
  return mark;
}

void wndMaterialIcons::listIconsRowExpanded(int64_t row) {
  const QString name = listIcons()->CellTextAt(row, 0);
  const int side = IconBrowser::RowIconSide(*listIcons());
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  const auto category = KestovaMaterialIcons::IconCategories(menuType()->SelectedRowIndex());
  const QStringList captions = StyleCaptions();
  for (int style = 0; style < kStyleCount; ++style) {
    // Rows added while the row expands become its children.
    listIcons()->AddRow(captions[style]);
    const int64_t child = listIcons()->LastAddedRowIndex();
    // The row's own text is the style caption, so the icon name has to travel in a tag for preview
    // to find it.
    listIcons()->CellTagAt(child, 0, fw::Variant(name));
    listIcons()->RowTagAt(child, fw::Variant(style));
    listIcons()->CellTagAt(
        child, 1,
        fw::Variant(KestovaMaterialIcons::Render(category, KestovaMaterialIcons::IconTypes(style), name,
                                                 color, side, side)));
  }
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

bool wndMaterialIcons::listIconsPaintCellText(fw::Graphics& g, int64_t row, int column) {
  // Cells outside the list's rows are left to the list's own painting; reading a tag there would
  // go past the last row.
  if (row < 0 || row > listIcons()->LastRowIndex()) return false;
  // The smaller side keeps the icon square: a cell of 40 by 22 gives 22.
  const int side = int(std::min(g.Width(), g.Height()));
  if (column != 1) return false;
  // Too small to hold a point: nothing is drawn, yet the cell counts as painted.
  if (side < 1) return true;
  fw::Ref<fw::Picture> icon = IconBrowser::CellPicture(*listIcons(), row, 1);
  // Name rows, and styles the icon lacks, carry no picture.
  if (!icon) icon = missingMark(side);
  IconBrowser::DrawScaled(g, icon, 0, 0, side);
  return true;
}

void wndMaterialIcons::preview() {
  const int64_t row = listIcons()->SelectedRowIndex();
  // No selection, or a row number beyond the present list, leaves the viewer as it is.
  if (row < 0 || row > listIcons()->LastRowIndex()) return;
  const QString name = listIcons()->CellTagAt(row, 0).StringValue();
  if (name.isEmpty()) return;  // a name row
  const auto category = KestovaMaterialIcons::IconCategories(menuType()->SelectedRowIndex());
  const auto style = KestovaMaterialIcons::IconTypes(listIcons()->RowTagAt(row).IntegerValue());
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  // Nil for a style the icon lacks: the viewer empties.
  viewer()->Image(KestovaMaterialIcons::Render(category, style, name, color, viewer()->Width() / 2.0,
                                               viewer()->Height() / 2.0));
}
