/*
 * Fills two pop-up menus and paints the parts of them that cell text alone does not give. The
 * constructor builds both through one helper and then attaches the handlers, so the rows given
 * there are in place before an Opening handler appends more. The colour menu's handlers meet in
 * the row tag: opening stores a colour there, and both paint handlers read it back by row index. A
 * paint handler returns true when it has drawn the part itself, and false to leave that to the
 * control.
 */
#include "demos/pickers/wndPopupMenu.h"

#include "controls/menus/KestovaPopupMenu.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/shared/DemoWindowDesign.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Geometry.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/Place.h"

#include <utility>

using fw::Color;
using fw::Locks;

wndPopupMenu::wndPopupMenu(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // Kept, though HasBackgroundColor stays off and the white is not painted.
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  HasBackgroundColor(false);
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                           .height = kDesignHeight,
                           .location = fw::DesktopWindow::Locations::Default});

  // This text gives four rows, at indexes 0 to 3, with the "-" at 1. The separator added at
  // opening then lands at index 4.
  kpmText_ = addMenu(QStringLiteral("kpmText"), 20, 2, false,
                     QStringLiteral("1.1\t1.2\n-\n2.1\t2.2\n3.1\t3.2"), 0);
  kpmText_->TabIndex(1);
  kpmText_->Opening = [this] { kpmTextOpening(*kpmText_); };
  kpmText_->SeparatorPaint = [this](fw::Graphics& g, int64_t row, int column) {
    return kpmTextSeparatorPaint(*kpmText_, g, row, column);
  };

  // With the heading on, the one line gives the headings and no row.
  kpmColor_ = addMenu(QStringLiteral("kpmColor"), 54, 3, true, QStringLiteral("Name\tColor\tHex"), -1);
  kpmColor_->TabIndex(2);
  kpmColor_->Opening = [this] { kpmColorOpening(*kpmColor_); };
  kpmColor_->CellBackgroundPaint = [this](fw::Graphics& g, int64_t row, int column) {
    return kpmColorCellBackgroundPaint(*kpmColor_, g, row, column);
  };
  kpmColor_->ValuePaint = [this](fw::Graphics& g, fw::Rect& r) { return kpmColorValuePaint(*kpmColor_, g, r); };
}

wndPopupMenu::~wndPopupMenu() = default;

KestovaPopupMenu* wndPopupMenu::addMenu(const QString& name, int top, int columns, bool heading, const QString& rows,
                                        int64_t listIndex) {
  auto* menu = fw::Place(new KestovaPopupMenu, name, 20, top, 141, 22, Locks::Left | Locks::Top | Locks::Right);
  // Columns and heading before the rows, the rows before the selection.
  menu->ColumnCount(columns);
  menu->ColumnWidths(QString());
  menu->HasHeading(heading);
  menu->HeaderHeight(0);
  menu->RowHeight(22);
  menu->InitialValue(rows);
  // At -1 nothing is selected, and kpmColorValuePaint draws no swatch.
  menu->ListIndex(listIndex);
  menu->MenuWidth(-1);
  menu->MenuHeight(-1);
  menu->MenuHeightMax(0);
  menu->TextFont(QString());
  menu->TextSize(12);
  menu->Transparent(true);
  menu->AllowFocus(false);
  menu->AllowTabs(false);
  menu->AllowFocusRing(true);
  AddControl(menu);
  return menu;
}

// The new separator must stay the last row, since kpmTextSeparatorPaint knows it only by
// LastIndex. A row appended after it would leave this one with the control's plain line.
void wndPopupMenu::kpmTextOpening(KestovaPopupMenu& menu) { menu.AddRow({QStringLiteral("-")}); }

bool wndPopupMenu::kpmTextSeparatorPaint(KestovaPopupMenu& menu, fw::Graphics& g, int64_t row, int column) {
  if (row != menu.LastIndex()) return false;  // the control's own line
  g.DrawingColor(Color::RGB(255, 0, 0));
  const QString text = column == 0 ? QStringLiteral("Custom") : QStringLiteral("Separator");
  // Condensed rather than wrapped when the cell is too narrow.
  g.DrawText(text, 0, g.FontAscent(), g.Width(), true);
  return true;
}

void wndPopupMenu::kpmColorOpening(KestovaPopupMenu& menu) {
  const std::pair<QString, Color> colours[] = {{QStringLiteral("Red"), Color::RGB(255, 0, 0)},
                                               {QStringLiteral("Green"), Color::RGB(0, 128, 0)},
                                               {QStringLiteral("Blue"), Color::RGB(0, 0, 255)}};
  // AddRow puts the row at the end, so LastIndex addresses it for the tag and the Hex cell. Column
  // 1 gets no text: its colour comes from the tag when the cell is painted.
  for (const auto& [name, colour] : colours) {
    menu.AddRow({name});
    menu.RowTag(menu.LastIndex(), colour);
    menu.Cell(menu.LastIndex(), 2, KestovaColors::toHex8(colour));
  }
}

bool wndPopupMenu::kpmColorCellBackgroundPaint(KestovaPopupMenu& menu, fw::Graphics& g, int64_t row, int column) {
  // The Name and Hex cells and the empty rows below keep the list's own.
  if (row < 0 || row >= menu.ListCount() || column != 1) return false;
  // The range test above has to come before this tag lookup. With three colours, rows 0 to 2 reach
  // it and row 3 does not.
  g.DrawingColor(menu.RowTag(row).ColorValue());
  g.FillRectangle(0, 0, g.Width(), g.Height());
  return true;
}

bool wndPopupMenu::kpmColorValuePaint(KestovaPopupMenu& menu, fw::Graphics& g, fw::Rect& r) {
  const int64_t index = menu.ListIndex();
  if (index < 0 || index >= menu.ListCount()) return false;
  // Kept so that the name, drawn after this handler returns false, does not take the swatch's
  // colour.
  const Color previous = g.DrawingColor();
  g.DrawingColor(menu.RowTag(index).ColorValue());
  const double h = g.Height();
  // The swatch is a square as high as the menu. With a height of 22, a Left of 0 and a scale
  // factor of 1, the name starts at 22 + 0 + 4 = 26.
  g.FillRectangle(0, 0, h, h);
  // The name follows the swatch after a gap of 4 points.
  r.Left = h + r.Left + 4 * ScaleFactor();
  g.DrawingColor(previous);
  return false;
}
