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
constexpr Locks kLeftTop = Locks::Left | Locks::Top;
}  // namespace

wndSearchCanvas::wndSearchCanvas(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  Width(kDesignWidth);
  Height(kDesignHeight);
  HasMaximizeButton(false);

  // Positions are window coordinates, also for the controls inside the
  // box and the groups.
  SearchCanvas1_ = fw::Place(new KestovaSearchCanvas, QStringLiteral("SearchCanvas1"), 62, 25, 184, 24,
                             kLeftTop | Locks::Right);
  SearchCanvas1_->AutoComplete(false);
  SearchCanvas1_->AutoCompleteMode(0);
  SearchCanvas1_->ShowClearButton(true);
  SearchCanvas1_->ShowMagnifyingGlass(true);
  SearchCanvas1_->HandleEvents = true;
  SearchCanvas1_->AntiAlias(true);
  SearchCanvas1_->Transparent(true);
  SearchCanvas1_->AllowFocus(false);
  SearchCanvas1_->AllowTabs(false);
  AddControl(SearchCanvas1_);

  // Only a starting place: the box places the field when it takes it.
  TextField1_ = fw::Place(new fw::DesktopTextField, QStringLiteral("TextField1"), 81, 29, 80, 20, kLeftTop);
  SearchCanvas1_->AddControl(TextField1_);

  GroupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("AutoComplete Options")), QStringLiteral("GroupBox1"),
                         20, 72, 267, 112, kLeftTop);
  AddControl(GroupBox1_);
  chkAC_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Enable")), QStringLiteral("chkAC"), 34, 99, 106, 20,
                     kLeftTop);
  GroupBox1_->AddControl(chkAC_);
  Label1_ = fw::Place(new fw::DesktopLabel(QStringLiteral("Mode")), QStringLiteral("Label1"), 37, 131, 54, 20,
                      kLeftTop);
  Label1_->Bold(true);
  GroupBox1_->AddControl(Label1_);
  radLine_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Line")), QStringLiteral("radLine"), 103, 131, 100,
                       20, kLeftTop);
  GroupBox1_->AddControl(radLine_);
  radWord_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Word")), QStringLiteral("radWord"), 103, 156, 100,
                       20, kLeftTop);
  GroupBox1_->AddControl(radWord_);

  GroupBox2_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("AutoComplete Values")), QStringLiteral("GroupBox2"),
                         20, 196, 267, 234, kLeftTop);
  AddControl(GroupBox2_);
  lstValues_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstValues"), 34, 228, 239, 125, kLeftTop);
  lstValues_->ColumnCount(1);
  lstValues_->HasHeader(false);
  lstValues_->HasBorder(true);
  lstValues_->HasVerticalScrollbar(true);
  lstValues_->HasHorizontalScrollbar(false);
  lstValues_->AllowAutoHideScrollbars(true);
  lstValues_->InitialValue(
      QStringLiteral("This\nWill\nHelp\nYou\nTest The\nAutoComplete Functionality\nOf This Class"));
  GroupBox2_->AddControl(lstValues_);
  btnAdd_ = addButton(QStringLiteral("btnAdd"), 34, QStringLiteral("+"));
  btnRemove_ = addButton(QStringLiteral("btnRemove"), 62, QStringLiteral("-"));
  btnClear_ = addButton(QStringLiteral("btnClear"), 247, QStringLiteral("X"));
  txtNew_ = fw::Place(new fw::DesktopTextField, QStringLiteral("txtNew"), 34, 362, 239, 22, kLeftTop);
  GroupBox2_->AddControl(txtNew_);

  // Handlers last: the design above reaches none of them.
  SearchCanvas1_->Opening = [this] { SearchCanvas1_Opening(); };
  SearchCanvas1_->ClearClicked = [this] { return SearchCanvas1_ClearClicked(); };
  chkAC_->ValueChanged = [this] { chkAC_ValueChanged(); };
  radLine_->ValueChanged = [this] { radLine_ValueChanged(); };
  radWord_->ValueChanged = [this] { radWord_ValueChanged(); };
  btnAdd_->Pressed = [this] { btnAdd_Pressed(); };
  btnRemove_->Pressed = [this] { btnRemove_Pressed(); };
  btnClear_->Pressed = [this] { btnClear_Pressed(); };
}

wndSearchCanvas::~wndSearchCanvas() = default;

fw::DesktopBevelButton* wndSearchCanvas::addButton(const QString& name, int left, const QString& caption) {
  auto* button = fw::Place(new fw::DesktopBevelButton(caption), name, left, 396, 26, 22, kLeftTop);
  button->AllowFocus(false);
  button->AllowTabStop(false);
  GroupBox2_->AddControl(button);
  return button;
}

void wndSearchCanvas::onDemoOpening() {
  for (int64_t i = 0; i <= lstValues_->LastRowIndex(); ++i)
    SearchCanvas1_->AutoCompleteValues.append(lstValues_->CellTextAt(i, 0));
  windowProductDemo::onDemoOpening();
}

void wndSearchCanvas::SearchCanvas1_Opening() { SearchCanvas1_->Field(TextField1_); }

bool wndSearchCanvas::SearchCanvas1_ClearClicked() {
  fw::MessageBox(QStringLiteral("ClearClicked"));
  TextField1_->Text(QString());
  return false;  // the box empties its field as well
}

void wndSearchCanvas::chkAC_ValueChanged() { SearchCanvas1_->AutoComplete(chkAC_->Value()); }

void wndSearchCanvas::radLine_ValueChanged() {
  if (radLine_->Value()) SearchCanvas1_->AutoCompleteMode(0);
}

void wndSearchCanvas::radWord_ValueChanged() {
  if (radWord_->Value()) SearchCanvas1_->AutoCompleteMode(1);
}

void wndSearchCanvas::btnAdd_Pressed() {
  AutoCompleteList::Add(*lstValues_, SearchCanvas1_->AutoCompleteValues, txtNew_->Text());
}

void wndSearchCanvas::btnRemove_Pressed() {
  AutoCompleteList::RemoveSelected(*lstValues_, SearchCanvas1_->AutoCompleteValues);
}

void wndSearchCanvas::btnClear_Pressed() { AutoCompleteList::Clear(*lstValues_, SearchCanvas1_->AutoCompleteValues); }
