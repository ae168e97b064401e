// The data grid window's handlers: cell formats and drawing, cell clicks,
// the two grids kept in step, in-place editing and the context menu.

#include "demos/grid/wndGrid.h"

#include "controls/grid/KestovaGrid.h"
#include "framework/core/Color.h"
#include "framework/ui/Waiting.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "framework/values/DateTime.h"
#include "framework/values/Text.h"

#include <QScopedValueRollback>

#include <cmath>
#include <vector>

using fw::Color;

namespace {

// Names match whatever their case, so "Percent" and "percent" are the same column.
bool is(const QString& text, const char* name) { return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }
// A Nil column matches no name, so handlers may pass one on without testing it first.
bool is(const fw::Ref<KestovaGridColumn>& column, const char* id) { return column && is(column->ID, id); }

// The three columns whose cells are edited in place.
bool editable(const fw::Ref<KestovaGridColumn>& column) {
  // Both ways into editing, the double click and the Tab key, ask this one test, so a column added
  // here is opened by both.
  return is(column, "name") || is(column, "name2") || is(column, "password");
}

}  // namespace

// ---- Cells -----------------------------------------------------------------------------------

bool wndGrid::ggDemoDrawCellBackground(const RowRef& row, const ColumnRef& column, fw::Graphics& g) {
  // A row without a value for this column is left to the grid's own drawing.
  if (!row->HasKey(column->ID)) return false;
  // A cell claimed with true here still has its text step to come: ggDemoDrawCellText answers true
  // for "percent" as well, which keeps the number off the bar.
  if (is(column, "percent")) {
    ggDemo_->DrawCellProgress(g, row, column);
    return true;
  }
  if (is(column, "type")) {
    ggDemo_->DrawCellMenu(g, row, column);
    return true;
  }
  return false;
}

bool wndGrid::ggDemoDrawCellText(const RowRef& row, const ColumnRef& column, fw::Graphics& g) {
  if (!row->HasKey(column->ID)) return false;
  const double W = g.Width(), H = g.Height();
  if (is(column, "name")) {
    // During an edit the cell goes back to the grid, so the shortened name is not painted along
    // with the edit field.
    if (ggDemo_->IsEditingCell(row, column)) return false;
    // The test is on the present position, not on a certain row: after a sort or a row drag the
    // special drawing belongs to whichever row is now on top.
    if (ggDemo_->GetRowIndex(row) != 0) return false;
    // The first row shows its name on one line, shortened to fit.
    const double textHeight = g.TextHeight(), ascent = g.FontAscent();
    // y is the baseline: the text is centred by its full height, then raised by half its descent.
    // With H 30, text height 16 and ascent 12 that gives 12 + 7 - 2 = 17.
    const double y = ascent + (H - textHeight) / 2 - (textHeight - ascent) / 2;
    g.DrawText(row->Value(column->ID).StringValue(), 4, y, W - 4, true);
    return true;
  }
  if (is(column, "type")) {
    // Other types keep the grid's own text; for "Type 2" the green cross takes its place, since
    // this branch ends in true.
    if (!is(row->Value(column->ID).StringValue(), "Type 2")) return false;
    g.DrawingColor(Color::RGB(0, 180, 0));
    g.PenSize(2);
    // The far ends are drawn in by the pen's width to keep the stroke inside the cell: with a pen
    // of 2, an 80 x 20 cell has its corner at (78, 18).
    const double P = g.PenSize();
    g.DrawLine(0, 0, W - P, H - P);
    g.DrawLine(W - P, 0, 0, H - P);
    return true;
  }
  if (is(column, "remove")) {
    // Without a picture the cell is still claimed, so it stays blank instead of showing its stored
    // value.
    if (!pIconRemove_) return true;
    // The side is cut to whole pixels, as a picture needs: 24 at scale 1, 30 at 1.25.
    const int n = int(std::trunc(24 * ScaleFactor()));
    auto icon = fw::New<fw::Picture>(n, n);
    fw::Graphics& ig = icon->Graphics();
    const fw::Ref<fw::Picture> best =
        pIconRemove_->BestRepresentation(std::trunc(ig.Width()), std::trunc(ig.Height()), ScaleFactor());
    if (best) ig.DrawPicture(best, 0, 0, ig.Width(), ig.Height(), 0, 0, best->Width(), best->Height());
    // Half the side is taken off the cell's middle: a 24 wide icon in a 50 wide cell starts at 13.
    g.DrawPicture(icon, W / 2 - n / 2.0, H / 2 - n / 2.0);
    return true;
  }
  // The background drew the bar; the cell shows no number.
  return is(column, "percent");
}

// Nothing is drawn here. The method hands back the text and sets colour and weight on g for the
// drawing that follows; false leaves the value in the grid's own format.
bool wndGrid::FormatCellValue(fw::Graphics& g, const ColumnRef& column, const fw::Variant& value, QString& text) {
  using K = fw::Variant::Kinds;
  // Nil leaves before the branches below convert the value to a number.
  if (value.IsNil()) return false;
  if (is(column, "currency")) {
    const double cost = value.DoubleValue();
    // The three sections serve positive, negative and zero amounts: 1234.5 gives $1,234.50, -12.5
    // gives ($12.50) and 0 gives --.
    text = fw::Format(cost, QStringLiteral("\\$###,###,###,###.00;\\(\\$###,###,###,###.00\\);--"));
    if (cost < 0) {
      g.DrawingColor(Color::RGB(180, 0, 0));
      g.Bold(true);
    }
    return true;
  }
  if (is(column, "double")) {
    const double weight = value.DoubleValue();
    // The limit itself is not heavy: 50 shows as "50.00 lbs", 50.01 as "HEAVY".
    if (weight > 50) {
      text = QStringLiteral("HEAVY");
      g.DrawingColor(Color::RGB(255, 0, 0));
      g.Bold(true);
    } else {
      text = fw::Format(weight, QStringLiteral("###,###,###.00\\ \\l\\b\\s"));
    }
    return true;
  }
  if (is(column, "check")) {
    // Only a plain False is reworded. True goes back to the grid, and so does a cell holding a
    // live check box, whose value is not a Boolean.
    if (value.Kind() != K::Boolean || value.BooleanValue()) return false;
    text = QStringLiteral("No");
    return true;
  }
  if (is(column, "color")) {
    if (value.Kind() != K::Color) return false;
    const Color c = value.ColorValue();
    // Blue must exceed both others strictly: RGB(100, 100, 101) passes, while a grey or RGB(128,
    // 0, 128) does not.
    if (!(c.Blue() > c.Red() && c.Blue() > c.Green())) return false;
    text = QStringLiteral("Blue-ish");
    g.DrawingColor(Color::RGB(0, 0, 255));
    return true;
  }
  if (is(column, "date")) {
    if (value.Kind() != K::Date && value.Kind() != K::DateTime) return false;
    const fw::Ref<fw::DateTime> date = value.As<fw::DateTime>();
    // Only the day of the month counts, whatever the month.
    if (!date || date->Day() >= fw::DateTime::Now()->Day()) return false;
    text = QStringLiteral("(") + fw::Variant::Date(date).ToString() + QStringLiteral(")");
    g.DrawingColor(Color::RGB(180, 0, 0));
    return true;
  }
  return false;
}

// The answer is false on each path, even after a cell was changed, so the press still goes on to
// the grid's own handling.
bool wndGrid::ggDemoCellClick(const RowRef& row, const ColumnRef& column) {
  KestovaGrid& grid = *ggDemo_;
  if (is(column, "check")) {
    if (!row->HasKey(column->ID)) return false;
    // With a modifier the press only selects.
    if (fw::Keyboard::ControlKey() || fw::Keyboard::CommandKey() || fw::Keyboard::ShiftKey()) return false;
    const fw::Variant value = row->Value(column->ID);
    if (value.Kind() == fw::Variant::Kinds::Boolean) {
      // A plain Boolean is replaced in the row; in the branch below the live check box is toggled
      // itself and the cell goes on holding the same control.
      grid.UpdateCell(row, column, !value.BooleanValue());
    } else if (auto* box = dynamic_cast<fw::DesktopCheckBox*>(KestovaGridCellControl::In(value))) {
      box->Value(!box->Value());
    }
  } else if (is(column, "color")) {
    // c goes in as the dialog's starting colour and comes back as the chosen one; the cell is
    // written only when the dialog reports a choice.
    Color c = row->Value(QStringLiteral("color")).ColorValue();
    if (Color::SelectedFromDialog(c, QStringLiteral("Select a Color"), false)) grid.UpdateCell(row, column, c);
  } else if (is(column, "type")) {
    auto base = fw::New<fw::DesktopMenuItem>(QString());
    // The chosen caption becomes the cell's value as it stands, and ggDemoDrawCellText compares
    // that value with "Type 2"; change the captions in both places.
    for (const char* type : {"Type 1", "Type 2", "Type 3"}) base->AddMenu(fw::New<fw::DesktopMenuItem>(type));
    if (const fw::Ref<fw::DesktopMenuItem> chosen = grid.ShowMenu(base, row, column))
      grid.UpdateCell(row, column, chosen->Text());
  } else if (is(column, "remove")) {
    removeRow(row);
  }
  return false;
}

void wndGrid::removeRow(const RowRef& row) {
  fw::MessageDialog dialog;
  dialog.IconType(fw::MessageDialog::IconTypes::Question);
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  dialog.CancelButton().Visible(true);
  dialog.CancelButton().Caption(QStringLiteral("No"));
  dialog.Message(QStringLiteral("Are you sure you wish to remove this row?"));
  dialog.Title(QStringLiteral("Remove Row"));
  // The window may close while the question is up, its grids with it.
  const auto answer = dialog.ShowModal();
  // The closed test has to come first, because the lines below reach into the grids. Any answer
  // but the action button, compared by address, keeps the row.
  if (fw::Closed(this) || answer != &dialog.ActionButton()) return;
  // The same row object leaves both grids; the frozen grid ignores a row
  // it does not hold (one added to the main grid alone).
  ggFrozen_->RemoveRow(row);
  ggDemo_->RemoveRow(row);
}

void wndGrid::ggDemoCellDoubleClick(const RowRef& row, const ColumnRef& column) {
  if (editable(column)) ggDemo_->EditCell(row, column);
}

bool wndGrid::ggFrozenDrawCellBackground(const RowRef& row, fw::Graphics& g) {
  // A selected row keeps the grid's highlight; only the others get the grey that sets the frozen
  // column apart.
  if (ggFrozen_->IsRowSelected(row)) return false;
  g.DrawingColor(Color::RGB(100, 100, 100));
  g.FillRectangle(0, 0, g.Width(), g.Height());
  return true;
}

bool wndGrid::ggFrozenDrawCellText(const RowRef& row, fw::Graphics& g) {
  g.DrawingColor(ggFrozen_->IsRowSelected(row) ? Color::RGB(255, 255, 255) : Color::RGB(0, 0, 0));
  g.Bold(true);
  g.FontSize(12);
  // Only colour, weight and size are set; with false the grid goes on to draw the number itself.
  return false;
}

// ---- The grids in step -----------------------------------------------------------------------

void wndGrid::ggDemoScroll() {
  const QScopedValueRollback fromMain(scrollFromMain_, true);
  // Only the vertical position is shared. The single frozen column stays at 0 across, and in the
  // other direction the main grid keeps its own X.
  ggFrozen_->ScrollTo(0, ggDemo_->ScrollPositionY());
}

void wndGrid::ggFrozenScroll() { ggDemo_->ScrollTo(ggDemo_->ScrollPositionX(), ggFrozen_->ScrollPositionY()); }

void wndGrid::ggDemoSorted(const ColumnRef& column) { ggFrozen_->SortData(column); }

void wndGrid::ggFrozenSorted(const ColumnRef& column) { ggDemo_->SortData(column); }

void wndGrid::ggDemoRowDrop(int64_t fromIndex, int64_t toIndex) {
  // A row the frozen grid lacks (added to the main grid alone) moves
  // nothing there.
  if (fromIndex >= ggFrozen_->RowCount()) return;
  ggFrozen_->MoveRow(fromIndex, toIndex);
}

void wndGrid::ggFrozenRowDrop(int64_t fromIndex, int64_t toIndex) {
  if (scrollFromMain_) return;
  if (fromIndex >= ggDemo_->RowCount()) return;
  ggDemo_->MoveRow(fromIndex, toIndex);
}

void wndGrid::selectionChanged(KestovaGrid& sender, KestovaGrid& other) {
  if (ignoreSelChange_) return;
  // The calls below can raise the other grid's selection event, which arrives here with the roles
  // exchanged. Without the flag it would copy a half-built selection back. The rollback restores
  // the flag however the method is left.
  const QScopedValueRollback copying(ignoreSelChange_, true);
  // A copy: the other grid's calls must not reach the list being read.
  const std::vector<RowRef> selected = sender.SelectedRows();
  other.DeselectAllRows();
  // Positions are those of the frozen grid, for both directions.
  for (const RowRef& row : selected) other.SelectRow(ggFrozen_->GetRowIndex(row));
}

// ---- Editing and the context menu ------------------------------------------------------------

void wndGrid::ggDemoEditCommitted(const RowRef& row, const ColumnRef& column) {
  // The marks overwrite the cell's value, so after a commit the row holds the length of the
  // password and not its text.
  if (!is(column, "password")) return;
  const QString typed = row->Value(column->ID).StringValue();
  // One mark for each character typed, a pair of UTF-16 units counting once.
  row->Value(column->ID, QString(fw::Length(typed), QChar(0x25CF)));
}

bool wndGrid::ggDemoEditKeyDown(const QString& key) {
  // Character 9 is Tab; any other key stays with the edit field.
  if (key.size() != 1 || key.at(0) != QChar(9)) return false;
  KestovaGrid& grid = *ggDemo_;
  const int64_t step = fw::Keyboard::AsyncShiftKey() ? -1 : 1;
  // Row and column are read before the commit, while the grid still has a cell in editing.
  const RowRef row = grid.EditingRow();
  const ColumnRef column = grid.EditingColumn();
  grid.EditCommit(grid.EditField() ? grid.EditField()->Text() : QString());
  int64_t r = grid.GetRowIndex(row);
  int64_t c = grid.GetColumnIndex(column) + step;
  // Past either end the move wraps to the neighbouring row. With 11 columns, Tab from row 3,
  // column 10 goes to row 4, column 0; Shift+Tab from row 3, column 0 goes to row 2, column 10.
  if (c < 0 || c >= grid.ColumnCount()) {
    r += step;
    c = step > 0 ? 0 : grid.ColumnCount() - 1;
  }
  // Just the one neighbouring cell is tried. If it lies outside the grid or is not editable, it is
  // not skipped: editing ends, with the text already committed.
  if (r >= 0 && r <= grid.RowCount() - 1 && c <= grid.ColumnCount() - 1 && editable(grid.Column(c))) {
    grid.EditCell(r, c);
    return true;
  }
  grid.EditCancel();
  return false;
}

void wndGrid::ggDemoContextClick(const ColumnRef& column, const RowRef& row, int64_t x, int64_t y) {
  auto root = fw::New<fw::DesktopMenuItem>(QStringLiteral("Column"));
  // The lambda holds root by reference and is used only within this method. The four lines of
  // facts are added disabled, so only "Context" and "Click" can be chosen.
  const auto add = [&root](const QString& text, bool enabled) {
    auto item = fw::New<fw::DesktopMenuItem>(text);
    item->Enabled(enabled);
    root->AddMenu(item);
  };
  // Off every column (on a border, right of the last) there is no title.
  add(QStringLiteral("Column: ") + (column ? column->Title() : QStringLiteral("Nil")), false);
  add(QStringLiteral("Row: ") + (row ? QString::number(ggDemo_->GetRowIndex(row)) : QStringLiteral("Nil")), false);
  add(QStringLiteral("X: ") + QString::number(x), false);
  add(QStringLiteral("Y: ") + QString::number(y), false);
  add(QString::fromLatin1(fw::DesktopMenuItem::kSeparator), true);
  add(QStringLiteral("Context"), true);
  add(QStringLiteral("Click"), true);
  // Closed with the window, should it close meanwhile.
  const fw::Ref<fw::DesktopMenuItem> chosen = root->PopUpOver(this);
  if (fw::Closed(this)) return;
  if (chosen) fw::MessageBox(QStringLiteral("Result: ") + chosen->Text());
}
