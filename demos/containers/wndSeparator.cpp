/*
 * Keeps a list box and two separators in step, so that row n of the list and colour n of both
 * separators are the same colour. The constructor places the controls and attaches the handlers,
 * onDemoOpening seeds the first three colours, and the buttons then edit the lists. Nothing but
 * the shared index ties the three lists together, so code that adds or removes a colour has to do
 * it in all three at the same position. The colour of a row travels as the tag of its cell, which
 * the paint callback reads back.
 */
#include "demos/containers/wndSeparator.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/separator/KestovaSeparator.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSlider.h"

#include <QStringList>

using fw::Color;
using fw::Locks;

namespace {
// The position in this list is the style number: the menu handler passes the selected row index
// straight to Style, and the leading digits are only text. Choosing "4 - Double Dashed" selects
// row 4 and so sets Style(4). A new or moved entry must keep digits and position equal, and no
// entry may hold a line break, since the rows are joined with one.
const QStringList kStyleRows{
    QStringLiteral("0 - Solid"),        QStringLiteral("1 - Double Solid"),  QStringLiteral("2 - Triple Solid"),
    QStringLiteral("3 - Dashed"),       QStringLiteral("4 - Double Dashed"), QStringLiteral("5 - Triple Dashed"),
    QStringLiteral("6 - Dotted"),       QStringLiteral("7 - Double Dotted"), QStringLiteral("8 - Triple Dotted"),
    QStringLiteral("9 - Inset"),        QStringLiteral("10 - Double Inset"), QStringLiteral("11 - Triple Inset"),
    QStringLiteral("12 - Raised"),      QStringLiteral("13 - Double Raised"), QStringLiteral("14 - Triple Raised")};
}  // namespace

// The check box, menu and slider handlers use separator1_, which is assigned last and is null
// until then. They read the member when they run, not when they are attached, so this works as
// long as none of them fires during construction. That is why the menu's first row and the
// slider's value are set before their handlers.
wndSeparator::wndSeparator(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  DefaultLocation(Locations::Default);

  // Orientation 1 is the vertical bar: 18 wide and 325 high, ending at 332 + 18 = 350 in a window
  // 356 wide. Its locks tie it to the right edge and let it grow with the height.
  separator2_ = addSeparator(QStringLiteral("KestovaSeparator2"), 332, 11, 18, 325,
                             Locks::Top | Locks::Right | Locks::Bottom, 1);

  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Colors")), QStringLiteral("GroupBox1"), 12, 123, 316,
                         213, Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(groupBox1_);

  // The group box's controls are placed in window coordinates.
  lstColors_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstColors"), 20, 141, 300, 100,
                         Locks::Left | Locks::Top | Locks::Right);
  lstColors_->ColumnCount(1);
  lstColors_->HasHeader(false);
  lstColors_->HasBorder(true);
  lstColors_->HasVerticalScrollbar(true);
  lstColors_->HasHorizontalScrollbar(false);
  lstColors_->AllowAutoHideScrollbars(true);
  // With single selection one index is enough for btnRemovePressed. As a selection is not
  // required, that handler must also cope with none.
  lstColors_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  lstColors_->RequiresSelection(false);
  lstColors_->AllowFocusRing(true);
  groupBox1_->AddControl(lstColors_);
  // The column argument is dropped because the list has a single column, 0.
  lstColors_->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int) {
    return lstColorsPaintCellBackground(g, row);
  };

  // Starts at 48 to leave room for the swatch, which covers 20 to 45 on the same line. It still
  // ends where the other two buttons do: 48 + 272 = 20 + 300 = 320.
  btnAdd_ = addButton(QStringLiteral("btnAdd"), QStringLiteral("Add Selected"), 48, 244, 272);
  btnAdd_->Pressed = [this] { btnAddPressed(); };
  btnRemove_ = addButton(QStringLiteral("btnRemove"), QStringLiteral("Remove Selected"), 20, 273, 300);
  btnRemove_->Pressed = [this] { btnRemovePressed(); };
  btnRemAll_ = addButton(QStringLiteral("btnRemAll"), QStringLiteral("Remove All"), 20, 302, 300);
  btnRemAll_->Pressed = [this] { btnRemAllPressed(); };

  cpSelect_ = fw::Place(new KestovaColorPicker, QStringLiteral("cpSelect"), 20, 244, 25, 25, Locks::Left | Locks::Top);
  cpSelect_->ColorValue(Color::RGB(0, 0, 0));
  cpSelect_->Brightness(150);
  cpSelect_->InnerBorderColor(Color::RGB(255, 255, 255));
  cpSelect_->OuterBorderColor(Color::RGB(0, 0, 0));
  cpSelect_->RealTime(true);
  cpSelect_->ShowGlare(false);
  cpSelect_->ShowInnerBorder(false);
  cpSelect_->ShowOuterBorder(false);
  cpSelect_->Transparent(true);
  cpSelect_->AllowFocus(false);
  groupBox1_->AddControl(cpSelect_);

  checkBox1_ = fw::Place(new fw::DesktopCheckBox, QStringLiteral("CheckBox1"), 120, 64, 100, 20,
                         Locks::Left | Locks::Top);
  checkBox1_->Caption(QStringLiteral("IsGradient"));
  AddControl(checkBox1_);
  checkBox1_->ValueChanged = [this] {
    separator1_->IsGradient(checkBox1_->Value());
    separator2_->IsGradient(checkBox1_->Value());
  };

  addLabel(QStringLiteral("StaticText1"), QStringLiteral("Style:"), 12, 34, 100);
  popupMenu1_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("PopupMenu1"), 120, 34, 208, 20,
                          Locks::Left | Locks::Top | Locks::Right);
  // One row per line, in the order of the style numbers.
  popupMenu1_->InitialValue(kStyleRows.join(QLatin1Char('\n')));
  popupMenu1_->SelectedRowIndex(0);
  AddControl(popupMenu1_);
  popupMenu1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    separator1_->Style(popupMenu1_->SelectedRowIndex());
    separator2_->Style(popupMenu1_->SelectedRowIndex());
  };

  addLabel(QStringLiteral("StaticText2"), QStringLiteral("BorderWidth:"), 12, 92, 100);
  slider1_ = fw::Place(new fw::DesktopSlider, QStringLiteral("Slider1"), 120, 96, 155, 16);
  slider1_->MinimumValue(0);
  slider1_->MaximumValue(100);
  slider1_->LineStep(1);
  slider1_->PageStep(3);
  slider1_->AllowLiveScrolling(false);
  // Starts at 1, as its label and both border widths do.
  slider1_->Value(1);
  AddControl(slider1_);
  // The label is written here too, since nothing else carries the slider's value to it. The value
  // goes on unscaled, so the width can be 0 to 100.
  slider1_->ValueChanged = [this] {
    separator1_->BorderWidth(slider1_->Value());
    separator2_->BorderWidth(slider1_->Value());
    staticText3_->Text(QString::number(slider1_->Value()));
  };
  staticText3_ = addLabel(QStringLiteral("StaticText3"), QStringLiteral("1"), 281, 91, 39);

  // Orientation 0 is the horizontal bar. It ends at 12 + 316 = 328, four short of the vertical one
  // at 332.
  separator1_ = addSeparator(QStringLiteral("KestovaSeparator1"), 12, 11, 316, 15,
                             Locks::Left | Locks::Top | Locks::Right, 0);
}

wndSeparator::~wndSeparator() = default;

// Both separators come from here so that they start alike. The starting values must agree with
// what the controls first show: style 0 with menu row 0, width 1 with the slider, no gradient with
// the check box.
KestovaSeparator* wndSeparator::addSeparator(const QString& name, int left, int top, int width, int height,
                                             fw::Locks locks, int orientation) {
  auto* separator = fw::Place(new KestovaSeparator, name, left, top, width, height, locks);
  separator->Orientation(int64_t(orientation));
  separator->Style(int64_t(0));
  separator->BorderWidth(1);
  separator->IsGradient(false);
  separator->Transparent(true);
  separator->AllowFocus(false);
  AddControl(separator);
  return separator;
}

// Adds the button to groupBox1_, which must therefore exist before the first call.
fw::DesktopButton* wndSeparator::addButton(const QString& name, const QString& caption, int left, int top,
                                          int width) {
  auto* button = fw::Place(new fw::DesktopButton(caption), name, left, top, width, 25,
                           Locks::Left | Locks::Top | Locks::Right);
  groupBox1_->AddControl(button);
  return button;
}

// Adds the label to the window itself. Only the border width's label is kept by the caller,
// because its text changes later.
fw::DesktopLabel* wndSeparator::addLabel(const QString& name, const QString& text, int left, int top, int width) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, left, top, width, 20);
  label->TextColor(Color::RGB(0, 0, 0));
  AddControl(label);
  return label;
}

// Seeds red, green and blue as indices 0, 1 and 2 of all three lists. The base class is called
// last, so the colours are in place before its own opening work runs.
void wndSeparator::onDemoOpening() {
  // Appended directly: the separators draw the entries at their first paint.
  for (const Color colour : {Color::RGB(255, 0, 0), Color::RGB(0, 255, 0), Color::RGB(0, 0, 255)}) {
    separator1_->Colors.push_back(colour);
    separator2_->Colors.push_back(colour);
    lstColors_->AddRow(QString());
    // The row has no text, so this tag is the only record of its colour. It must follow its AddRow
    // at once, while the last added row is still the one meant.
    lstColors_->CellTagAt(lstColors_->LastAddedRowIndex(), 0, colour);
  }
  windowProductDemo::onDemoOpening();
}

// Fills the whole cell with the colour in its tag. The result is false even after filling, so it
// does not tell the list whether a colour was drawn.
bool wndSeparator::lstColorsPaintCellBackground(fw::Graphics& g, int64_t row) {
  if (row > lstColors_->LastRowIndex()) return false;  // the empty area below the rows
  const fw::Variant tag = lstColors_->CellTagAt(row, 0);
  // Covers a row painted between its AddRow and the setting of its tag.
  if (tag.IsNil()) return false;
  g.DrawingColor(tag.ColorValue());
  g.FillRectangle(0, 0, g.Width(), g.Height());
  return false;
}

// Reads the swatch once, so the row and both separators get the same colour. Duplicates are
// accepted: adding red twice makes two rows, and as removal goes by index, each can still be
// removed separately.
void wndSeparator::btnAddPressed() {
  const Color colour = cpSelect_->ColorValue();
  lstColors_->AddRow(QString());
  lstColors_->CellTagAt(lstColors_->LastAddedRowIndex(), 0, colour);
  separator1_->AddColor(colour);
  separator2_->AddColor(colour);
}

// Removes the same index from all three lists. With red, green, blue and row 1 selected, green
// goes from each, and blue moves from 2 to 1 everywhere. The index is held in a local, so changes
// to the selection during removal cannot alter it.
void wndSeparator::btnRemovePressed() {
  const int64_t row = lstColors_->SelectedRowIndex();
  // An index outside the rows, as when nothing is selected, leaves all three lists untouched.
  if (row < 0 || row > lstColors_->LastRowIndex()) return;
  separator1_->RemoveColor(row);
  separator2_->RemoveColor(row);
  lstColors_->RemoveRowAt(row);
}

// All three are emptied together, so the next colour added is index 0 in each.
void wndSeparator::btnRemAllPressed() {
  separator1_->RemoveAllColors();
  separator2_->RemoveAllColors();
  lstColors_->RemoveAllRows();
}
