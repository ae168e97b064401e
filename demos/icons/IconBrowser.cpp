/*
 * Builds the controls that the icon browsers share and connects their events to the two hooks,
 * fill() and preview(). A browser calls the add methods for the parts it wants, so the pointers to
 * the others stay null. Pictures travel in cell tags: the row painting reads them from column 1
 * through the helpers at the end. The selected row and selectedCell_ together name the current
 * icon, and the search sets both.
 */
#include "demos/icons/IconBrowser.h"

#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/values/Text.h"

#include <algorithm>

using fw::Locks;

// ---------------------------------------------------------------------------
// The window and its parts
// ---------------------------------------------------------------------------

IconBrowserWindow::IconBrowserWindow(const fw::Ref<fw::DatabaseRow>& product, int width, int height)
    : windowProductDemo(product) {
  // The settings that differ from a window's defaults.
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(width);
  Height(height);
  DefaultLocation(Locations::MainScreen);
}

IconBrowserWindow::~IconBrowserWindow() = default;

void IconBrowserWindow::addTypeMenu(const QString& caption, int menuWidth, const QStringList& captions) {
  labelIconType_ = fw::Place(new fw::DesktopLabel(caption), QStringLiteral("labelIconType"), 20, 20, 100, 20,
                             Locks::Left | Locks::Top);
  labelIconType_->TextColor(fw::Color::RGB(0, 0, 0));
  AddControl(labelIconType_);

  menuType_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("menuType"), 132, 20, menuWidth, 20,
                        Locks::Left | Locks::Top);
  // Each line of the text becomes a menu row, so a caption must not contain a line break. The rows
  // have to exist before the first can be selected.
  menuType_->InitialValue(captions.join(QLatin1Char('\n')));
  menuType_->SelectedRowIndex(0);
  AddControl(menuType_);
  menuType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { fill(); };
}

fw::DesktopListBox* IconBrowserWindow::addList(int left, int top, int width, int height, Locks locks) {
  listIcons_ = fw::Place(new fw::DesktopListBox, QStringLiteral("listIcons"), left, top, width, height, locks);
  AddControl(listIcons_);
  listIcons_->SelectionChanged = [this] { preview(); };
  return listIcons_;
}

fw::DesktopListBox* IconBrowserWindow::addNameList(int top) {
  // The height comes from the window's present height: 400 with top at 52 gives 328. The bottom
  // lock then keeps the 20 point gap as the window is resized.
  fw::DesktopListBox* list = addList(20, top, 247, Height() - 20 - top, Locks::Left | Locks::Top | Locks::Bottom);
  list->ColumnCount(2);
  list->ColumnWidths(QStringLiteral("*,50"));
  list->HasHeader(true);
  // The tab separates the two headings; the icon column gets a blank one.
  list->InitialValue(QStringLiteral("Name\t "));
  list->HasBorder(true);
  list->PaintCellText = [this](fw::Graphics& g, int64_t row, int column, double, double) {
    return paintRowIcon(g, row, column);
  };
  return list;
}

void IconBrowserWindow::addPreview(int left, int top, int width, int height) {
  viewer_ = fw::Place(new fw::DesktopImageViewer, QStringLiteral("viewer"), left, top, width, height,
                      Locks::Left | Locks::Top);
  AddControl(viewer_);
}

fw::DesktopSearchField* IconBrowserWindow::addSearchField(const QString& name, int left, int top, int width) {
  searchField_ = fw::Place(new fw::DesktopSearchField, name, left, top, width, 22, Locks::Left | Locks::Top);
  AddControl(searchField_);
  searchField_->TextChanged = [this] { search(); };
  return searchField_;
}

void IconBrowserWindow::designTabIndexes() {
  // Parts a browser did not make are passed over. Controls added after this call get no index from
  // it.
  if (labelIconType_) labelIconType_->TabIndex(1);
  if (menuType_) menuType_->TabIndex(2);
  if (listIcons_) listIcons_->TabIndex(3);
  if (viewer_) viewer_->TabIndex(5);
  if (searchField_) searchField_->TabIndex(6);
}

void IconBrowserWindow::onDemoOpening() {
  // The list is filled here and not in the constructor, where the derived browser, and with it its
  // fill(), does not exist yet.
  fill();
  windowProductDemo::onDemoOpening();
}

// ---------------------------------------------------------------------------
// Drawing and search
// ---------------------------------------------------------------------------

bool IconBrowserWindow::paintRowIcon(fw::Graphics& g, int64_t row, int column) const {
  // Rows outside the list and the name column are left to the list's own drawing, so no tag is
  // read for a row that does not exist.
  if (row < 0 || row > listIcons_->LastRowIndex() || column != 1) return false;
  const fw::Ref<fw::Picture> icon = IconBrowser::CellPicture(*listIcons_, row, 1);
  if (!icon) return false;
  // The smaller side of the cell sets the square: a 50 x 22 cell gets a 22 x 22 icon at its top
  // left.
  IconBrowser::DrawScaled(g, icon, 0, 0, int(std::min(g.Width(), g.Height())));
  return true;
}

void IconBrowserWindow::search() {
  const QString text = searchField_->Text();
  // The selection and the preview stay as they are when the text is cleared.
  if (text.isEmpty()) {
    listIcons_->ScrollPosition(0);
    return;
  }
  const int64_t last = listIcons_->LastRowIndex();
  // The search goes row by row and through the name columns within each, so a match in row 2,
  // column 1 comes before one in row 3, column 0. Without a match, neither scroll position nor
  // selection changes.
  for (int64_t row = 0; row <= last; ++row) {
    for (int column = 0; column < nameColumns_; ++column) {
      if (!IconBrowser::Matches(listIcons_->CellTextAt(row, column), text)) continue;
      listIcons_->ScrollPosition(row);
      // Set before the row is selected, because the selection event runs preview() and the icon is
      // named by row and cell together.
      selectedCell_ = column;
      if (nameColumns_ > 1 && listIcons_->SelectedRowIndex() == row) {
        // Another cell of the selected row: the selection does not change,
        // so the preview is shown here.
        preview();
        listIcons_->Refresh();
      } else {
        listIcons_->SelectedRowIndex(row);
      }
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

namespace IconBrowser {

bool Matches(const QString& name, const QString& search) {
  // The empty text is refused explicitly, since by the usual rule it is contained in every string.
  return !search.isEmpty() && fw::Contains(name, search, Qt::CaseInsensitive);
}

int RowIconSide(const fw::DesktopListBox& list) { return std::max(list.DefaultRowHeight(), 16); }

fw::Ref<fw::Picture> CellPicture(const fw::DesktopListBox& list, int64_t row, int column) {
  const fw::Variant tag = list.CellTagAt(row, column);
  // The kind is tested before the conversion: an empty tag or one holding plain text yields Nil,
  // which paintRowIcon takes as nothing to draw.
  if (tag.Type() != fw::Variant::Types::Object) return nullptr;
  return tag.As<fw::Picture>();
}

void DrawScaled(fw::Graphics& g, const fw::Ref<fw::Picture>& picture, double x, double y, double side) {
  if (!picture) return;
  // The source is the full picture and the target a square, so a 32 x 16 picture is stretched to
  // equal sides.
  g.DrawPicture(picture, x, y, side, side, 0, 0, picture->Width(), picture->Height());
}

}  // namespace IconBrowser
