#pragma once
// The demonstration window of the data grid: two grids that read as one
// with a frozen first column. ggFrozen, 50 points wide, shows the row
// numbers; ggDemo, right beside it, the eleven typed sample columns. Both
// hold the same row objects, and the window keeps their scroll position,
// sort order, row order and selection in step by position. The main grid
// formats and draws its cells itself in places (costs, weights, dates,
// colours, a menu cell, a progress cell, a remove icon), edits its text
// cells in place with Tab moving between them, masks passwords and offers a
// context menu. Three buttons add fifty random rows to the main grid, empty
// both grids, and time how long both take 50,000 rows.
//
// The last opening row holds live controls: a check box, a date-time
// picker and a small container, which the grid places over their cells
// once the row scrolls into view.

#include "app/shell/windowProductDemo.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/grid/KestovaGrid.h"
#include "demos/shared/gridRowRect.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>
#include <QString>

#include <cstdint>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class wndGrid : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 1028;
  static constexpr int kDesignHeight = 494;

  explicit wndGrid(const fw::Ref<fw::DatabaseRow>& product);
  ~wndGrid() override;

  KestovaGrid* ggDemo() const { return ggDemo_; }
  KestovaDateTimePicker* dtpEmbed() const { return dtpEmbed_; }
  fw::DesktopCheckBox* chkEmbed() const { return chkEmbed_; }
  fw::DesktopButton* btnAddData() const { return btnAddData_; }
  fw::DesktopButton* btnRemData() const { return btnRemData_; }
  KestovaGrid* ggFrozen() const { return ggFrozen_; }
  fw::DesktopButton* btnExcessive() const { return btnExcessive_; }
  fw::DesktopTextField* TextField1() const { return textField1_; }
  // The container the last opening row shows in its "percent" cell; Nil
  // until the main grid has opened.
  gridRowRect* rowContainer() const { return rowContainer_; }

  // The cross of the "remove" cells, one picture shared by every row.
  const fw::Ref<fw::Picture>& pIcon_remove() const { return pIconRemove_; }

 private:
  using RowRef = fw::Ref<KestovaGridRow>;
  using ColumnRef = fw::Ref<KestovaGridColumn>;

  KestovaGrid* addGrid(const QString& name, int left, int width, bool frozen);
  void wireDemo();
  void wireFrozen();

  // Columns and the 51 opening rows, the same row objects in both grids.
  void AddRowData();

  // ---- Cells ------------------------------------------------------------------------
  bool ggDemoDrawCellBackground(const RowRef& row, const ColumnRef& column, fw::Graphics& g);
  bool ggDemoDrawCellText(const RowRef& row, const ColumnRef& column, fw::Graphics& g);
  bool FormatCellValue(fw::Graphics& g, const ColumnRef& column, const fw::Variant& value, QString& text);
  bool ggDemoCellClick(const RowRef& row, const ColumnRef& column);
  void ggDemoCellDoubleClick(const RowRef& row, const ColumnRef& column);
  bool ggFrozenDrawCellBackground(const RowRef& row, fw::Graphics& g);
  bool ggFrozenDrawCellText(const RowRef& row, fw::Graphics& g);
  void removeRow(const RowRef& row);

  // ---- The grids in step ------------------------------------------------------------
  void ggDemoScroll();
  void ggFrozenScroll();
  void ggDemoSorted(const ColumnRef& column);
  void ggFrozenSorted(const ColumnRef& column);
  void ggDemoRowDrop(int64_t fromIndex, int64_t toIndex);
  void ggFrozenRowDrop(int64_t fromIndex, int64_t toIndex);
  void selectionChanged(KestovaGrid& sender, KestovaGrid& other);

  // ---- Editing and the context menu -------------------------------------------------
  void ggDemoEditCommitted(const RowRef& row, const ColumnRef& column);
  bool ggDemoEditKeyDown(const QString& key);
  void ggDemoContextClick(const ColumnRef& column, const RowRef& row, int64_t x, int64_t y);

  // ---- Buttons ----------------------------------------------------------------------
  void btnAddDataPressed();
  void btnRemDataPressed();
  void btnExcessivePressed();

  QPointer<KestovaGrid> ggDemo_;
  QPointer<KestovaDateTimePicker> dtpEmbed_;
  QPointer<fw::DesktopCheckBox> chkEmbed_;
  QPointer<fw::DesktopButton> btnAddData_;
  QPointer<fw::DesktopButton> btnRemData_;
  QPointer<KestovaGrid> ggFrozen_;
  QPointer<fw::DesktopButton> btnExcessive_;
  QPointer<fw::DesktopTextField> textField1_;
  QPointer<gridRowRect> rowContainer_;

  fw::Ref<fw::Picture> pIconRemove_;
  // Set while one selection handler copies its grid's selection into the
  // other grid: the other's handler then returns at once.
  bool ignoreSelChange_ = false;
  // Set while the main grid's scroll is passed on to the frozen grid.
  bool scrollFromMain_ = false;
};
