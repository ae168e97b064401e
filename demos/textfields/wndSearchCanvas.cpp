/*
 * Builds a window where a search box can be tried with its inline completion and a value list the
 * user edits. The constructor creates and places the controls, then connects the handlers. When
 * the demonstration opens, the list's rows become the box's completion values, and the box
 * receives its text field in its own opening event. After that, each handler passes one control's
 * state to the box or hands both the list and the values to AutoCompleteList, so that their
 * indexes keep matching.
 */
#include "demos/textfields/wndSearchCanvas.h"

#include "demos/textfields/AutoCompleteList.h"

#include "controls/searchfield/KestovaSearchCanvas.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

using fw::Locks;

namespace {
// Controls with these locks keep their place and size when the window is resized; the search box
// adds Right and so stretches with it.
constexpr Locks kLeftTop = Locks::Left | Locks::Top;
}  // namespace

// A group is created before the controls it holds, since they are added through its pointer. The
// handlers capture a bare this and read the member pointers when they run, so they are valid only
// while the window exists.
wndSearchCanvas::wndSearchCanvas(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  Width(kDesignWidth);
  Height(kDesignHeight);
  HasMaximizeButton(false);

  // Positions are window coordinates, also for the controls inside the
  // box and the groups.
  searchCanvas1_ = fw::Place(new KestovaSearchCanvas, QStringLiteral("SearchCanvas1"), 62, 25, 184, 24,
                             kLeftTop | Locks::Right);
  searchCanvas1_->AutoComplete(false);
  searchCanvas1_->AutoCompleteMode(0);
  searchCanvas1_->ShowClearButton(true);
  searchCanvas1_->ShowMagnifyingGlass(true);
  searchCanvas1_->HandleEvents = true;
  searchCanvas1_->AntiAlias(true);
  searchCanvas1_->Transparent(true);
  searchCanvas1_->AllowFocus(false);
  searchCanvas1_->AllowTabs(false);
  AddControl(searchCanvas1_);

  // Only a starting place: the box places the field when it takes it.
  textField1_ = fw::Place(new fw::DesktopTextField, QStringLiteral("TextField1"), 81, 29, 80, 20, kLeftTop);
  // The field becomes a child of the box here, but it is made the box's own field only in
  // searchCanvas1Opening.
  searchCanvas1_->AddControl(textField1_);

  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("AutoComplete Options")), QStringLiteral("GroupBox1"),
                         20, 72, 267, 112, kLeftTop);
  groupBox1_->TabIndex(6);
  AddControl(groupBox1_);
  chkAC_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Enable")), QStringLiteral("chkAC"), 34, 99, 106, 20,
                     kLeftTop);
  groupBox1_->AddControl(chkAC_);
  label1_ = fw::Place(new fw::DesktopLabel(QStringLiteral("Mode")), QStringLiteral("Label1"), 37, 131, 54, 20,
                      kLeftTop);
  label1_->TabIndex(1);
  label1_->Bold(true);
  groupBox1_->AddControl(label1_);
  radLine_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Line")), QStringLiteral("radLine"), 103, 131, 100,
                       20, kLeftTop);
  radLine_->TabIndex(2);
  groupBox1_->AddControl(radLine_);
  radWord_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Word")), QStringLiteral("radWord"), 103, 156, 100,
                       20, kLeftTop);
  radWord_->TabIndex(3);
  groupBox1_->AddControl(radWord_);

  groupBox2_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("AutoComplete Values")), QStringLiteral("GroupBox2"),
                         20, 196, 267, 234, kLeftTop);
  groupBox2_->TabIndex(7);
  AddControl(groupBox2_);
  lstValues_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstValues"), 34, 228, 239, 125, kLeftTop);
  // One column is enough: onDemoOpening reads column 0 and no other.
  lstValues_->ColumnCount(1);
  lstValues_->HasHeader(false);
  lstValues_->HasBorder(true);
  lstValues_->HasVerticalScrollbar(true);
  lstValues_->HasHorizontalScrollbar(false);
  lstValues_->AllowAutoHideScrollbars(true);
  // Each line is one row, so the seven lines take indexes 0 to 6, the indexes their copies get in
  // AutoCompleteValues.
  lstValues_->InitialValue(
      QStringLiteral("This\nWill\nHelp\nYou\nTest The\nAutoComplete Functionality\nOf This Class"));
  groupBox2_->AddControl(lstValues_);
  btnAdd_ = addButton(QStringLiteral("btnAdd"), 34, QStringLiteral("+"));
  btnAdd_->TabIndex(1);
  btnRemove_ = addButton(QStringLiteral("btnRemove"), 62, QStringLiteral("-"));
  btnRemove_->TabIndex(2);
  btnClear_ = addButton(QStringLiteral("btnClear"), 247, QStringLiteral("X"));
  btnClear_->TabIndex(3);
  txtNew_ = fw::Place(new fw::DesktopTextField, QStringLiteral("txtNew"), 34, 362, 239, 22, kLeftTop);
  txtNew_->TabIndex(4);
  groupBox2_->AddControl(txtNew_);

  // Handlers last: the design above reaches none of them.
  searchCanvas1_->Opening = [this] { searchCanvas1Opening(); };
  searchCanvas1_->ClearClicked = [this] { return searchCanvas1ClearClicked(); };
  chkAC_->ValueChanged = [this] { chkACValueChanged(); };
  radLine_->ValueChanged = [this] { radLineValueChanged(); };
  radWord_->ValueChanged = [this] { radWordValueChanged(); };
  btnAdd_->Pressed = [this] { btnAddPressed(); };
  btnRemove_->Pressed = [this] { btnRemovePressed(); };
  btnClear_->Pressed = [this] { btnClearPressed(); };
}

wndSearchCanvas::~wndSearchCanvas() = default;

// Needs groupBox2_ to exist already. The buttons share one row: 34 + 26 leaves a gap of 2 before
// the next at 62, and the last one ends at 247 + 26 = 273, the right edge of the list (34 + 239).
fw::DesktopBevelButton* wndSearchCanvas::addButton(const QString& name, int left, const QString& caption) {
  auto* button = fw::Place(new fw::DesktopBevelButton(caption), name, left, 396, 26, 22, kLeftTop);
  button->AllowFocus(false);
  button->AllowTabStop(false);
  groupBox2_->AddControl(button);
  return button;
}

// The rows are appended, not assigned, so this must run once and on empty values; a second run
// would double them and the list's indexes would no longer match.
void wndSearchCanvas::onDemoOpening() {
  for (int64_t i = 0; i <= lstValues_->LastRowIndex(); ++i)
    searchCanvas1_->AutoCompleteValues.append(lstValues_->CellTextAt(i, 0));
  windowProductDemo::onDemoOpening();
}

void wndSearchCanvas::searchCanvas1Opening() { searchCanvas1_->Field(textField1_); }

// The message comes before the text is emptied, so the old text is still in the field when the
// message is requested.
bool wndSearchCanvas::searchCanvas1ClearClicked() {
  fw::MessageBox(QStringLiteral("ClearClicked"));
  textField1_->Text(QString());
  return false;  // the box empties its field as well
}

void wndSearchCanvas::chkACValueChanged() { searchCanvas1_->AutoComplete(chkAC_->Value()); }

// Mode 0 is line completion, the mode the constructor also sets. When the user goes from Line to
// Word, this handler runs with the value false; without the test it could put the mode back to 0
// after radWordValueChanged had set 1.
void wndSearchCanvas::radLineValueChanged() {
  if (radLine_->Value()) searchCanvas1_->AutoCompleteMode(0);
}

void wndSearchCanvas::radWordValueChanged() {
  if (radWord_->Value()) searchCanvas1_->AutoCompleteMode(1);
}

// The text is passed on as typed, and nothing here empties txtNew_ afterwards.
void wndSearchCanvas::btnAddPressed() {
  AutoCompleteList::Add(*lstValues_, searchCanvas1_->AutoCompleteValues, txtNew_->Text());
}

// Both collections go into one call because the index is their only link: with "Help" (index 2)
// gone from the list alone, row 2 would read "You" while value 2 was still "Help".
void wndSearchCanvas::btnRemovePressed() {
  AutoCompleteList::RemoveSelected(*lstValues_, searchCanvas1_->AutoCompleteValues);
}

void wndSearchCanvas::btnClearPressed() { AutoCompleteList::Clear(*lstValues_, searchCanvas1_->AutoCompleteValues); }
