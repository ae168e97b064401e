/*
 * Shows a three-column list box with editable cells, a header menu and custom header drawing. The
 * constructor configures and embeds the list, then routes its callbacks to member handlers,
 * dropping the arguments they don't need. The opening handler adds the rows and the settings that
 * refer to single columns or cells. Editing runs through two handlers: a double click starts the
 * edit, and the cell action that follows returns the focus to the list.
 */
#include "demos/lists/wndListbox.h"

#include "app/shell/FileTypeSets.h"
#include "controls/listbox/KestovaListbox.h"
#include "demos/lists/ListDemoDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;
using ListDemoDesign::kBlack;
using ListDemoDesign::kWhite;

namespace {

const Color kHeaderRed = Color::RGB(51, 0, 0);
const Color kCaptionGreen = Color::RGB(0, 51, 0);

}  // namespace

wndListbox::wndListbox(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(kWhite));  // kept, not painted
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  kestovaListbox1_ = fw::Place(new KestovaListbox, QStringLiteral("KestovaListbox1"), 20, 20, 474, 412, Locks::All);
  KestovaListbox& list = *kestovaListbox1_;
  list.BackgroundColor(fw::New<fw::ColorGroup>(kWhite));  // not drawn: no background colour of its own
  list.ColumnCount(3);
  list.ColumnsResizable(true);
  // Tabs separate the captions, one for each of the three columns set above.
  list.InitialValue(QStringLiteral("Column 1\tColumn 2\tColumn 3"));  // the captions, no rows
  list.SelectionType(fw::DesktopListBox::RowSelectionTypes::Multiple);
  list.ShowDropIndicator(true);
  list.TabIndex(8);
  list.TextFontHeader(QStringLiteral("Calibri"));
  list.TextSizeHeader(12);
  list.Tooltip(QStringLiteral("Test"));
  list.EmbedWithin(this, 20, 20, 474, 412);

  list.Opening = [this] { kestovaListbox1Opening(); };
  list.DragEnter = [this](fw::DragItem&, fw::DragItem::Types) { return kestovaListbox1DragEnter(); };
  list.DragExit = [this](fw::DragItem&, fw::DragItem::Types) { kestovaListbox1DragExit(); };
  list.CellAction = [this](int64_t, int) { kestovaListbox1CellAction(); };
  list.DoubleClick = [this] { kestovaListbox1DoubleClick(); };
  list.HeaderBackgroundPaint = [this](fw::Graphics& g, int column) {
    return kestovaListbox1HeaderBackgroundPaint(g, column);
  };
  list.HeaderContentPaint = [this](fw::Graphics& g, int column) {
    return kestovaListbox1HeaderContentPaint(g, column);
  };
  list.HeaderMenuAction = [this](int, fw::DesktopMenuItem&, fw::DesktopMenuItem& chosen) {
    kestovaListbox1HeaderMenuAction(chosen);
  };
}

wndListbox::~wndListbox() = default;

// ---- Handlers ------------------------------------------------------------------------

void wndListbox::kestovaListbox1Opening() {
  KestovaListbox& list = *kestovaListbox1_;
  list.AcceptFileDrop(AnyTypes::All());
  // Row texts count from 1 while list rows count from 0, so n = 1 fills row 0 with "1.1", "1.2"
  // and "1.3".
  for (int n = 1; n <= kRows; ++n) {
    const QString row = QString::number(n);
    list.AddRow(QStringList{row + QStringLiteral(".1"), row + QStringLiteral(".2"), row + QStringLiteral(".3")});
  }
  list.ColumnType(0, KestovaListbox::CellTypes::TextField);

  auto menu = fw::New<fw::DesktopMenuItem>(QString());
  // One menu with three choices and a separator before the last; it is filled first, then attached
  // to the header of the middle column.
  for (const char* text : {"One", "Two", fw::DesktopMenuItem::kSeparator, "Three"})
    menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text)));
  list.HeaderMenu(1, menu);

  list.GridLines(fw::DesktopListBox::GridLineStyles::Horizontal);
  // Row 1, column 1 is the cell holding "2.2". These calls come after the loop because they
  // address a row that it adds.
  list.CellTextColor(1, 1, kBlack);
  list.CellBackgroundColor(1, 1, kWhite);
  // Column 0 is not given an alignment here and keeps the one it has.
  list.HeaderAlignmentAt(1, KestovaListbox::Alignments::Center);
  list.HeaderAlignmentAt(2, KestovaListbox::Alignments::Right);
}

bool wndListbox::kestovaListbox1DragEnter() {
  fw::System::DebugLog(QStringLiteral("wndListbox.KestovaListbox1.DragEnter"));
  return false;  // the drag is welcome
}

void wndListbox::kestovaListbox1DragExit() {
  fw::System::DebugLog(QStringLiteral("wndListbox.KestovaListbox1.DragExit"));
}

void wndListbox::kestovaListbox1CellAction() {
  // An ended edit hands the keyboard back to the list.
  kestovaListbox1_->SetFocus();
}

void wndListbox::kestovaListbox1DoubleClick() {
  const int64_t row = kestovaListbox1_->ListIndex();
  if (row < 0) return;  // no row selected: no cell to edit
  // The column is fixed at 1: the handler receives no click position, so a double click on any
  // column of the selected row edits the middle cell.
  kestovaListbox1_->EditCell(row, 1);
}

// The result tells the list whether the background has been drawn: column 2 is filled over its
// whole area and returns true, the other columns return false with nothing drawn.
bool wndListbox::kestovaListbox1HeaderBackgroundPaint(fw::Graphics& g, int column) {
  if (column != 2) return false;
  g.DrawingColor(kHeaderRed);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  return true;
}

// Returns false for column 2 as well, since only the drawing colour changes here and the caption
// itself is still to be drawn.
bool wndListbox::kestovaListbox1HeaderContentPaint(fw::Graphics& g, int column) {
  // The list draws the caption in the colour left here.
  if (column == 2) g.DrawingColor(kCaptionGreen);
  return false;
}

void wndListbox::kestovaListbox1HeaderMenuAction(fw::DesktopMenuItem& chosen) {
  // Uses the chosen entry's text, not its position, so picking the second entry shows "You
  // selected Two".
  fw::MessageBox(QStringLiteral("You selected ") + chosen.Text());
}
