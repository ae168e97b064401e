// The property list's editor windows: long text, a choice from a list, a
// date and time.

#include "controls/propertylist/PropertyListEditors.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListShared.h"

#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Pair.h"
#include "framework/values/Text.h"

namespace {

const QString kTitle = QStringLiteral("Edit Value");
const QString kEnter = fw::Chr(3);
const QString kReturn = fw::Chr(13);
const QString kEscape = fw::Chr(27);

// The settings the three windows share; only their size differs.
void setUpWindow(fw::DesktopWindow& w, int width, int height, fw::DesktopWindow::Types type) {
  w.Width(width);
  w.Height(height);
  w.MinimumWidth(64);
  w.MinimumHeight(64);
  w.MaximumWidth(32000);
  w.MaximumHeight(32000);
  w.Type(type);
  w.Title(kTitle);
  w.HasMinimizeButton(false);
  w.Resizeable(false);
  w.HasBackgroundColor(false);
}

fw::Ref<PropertyListChild> checked(fw::Ref<PropertyListChild> row) {
  if (!row) throw fw::NilObjectException(QStringLiteral("The editor window has no row."));
  return row;
}

}  // namespace

// ---------------------------------------------------------------------------
// wndPLEditString
// ---------------------------------------------------------------------------

wndPLEditString::wndPLEditString(fw::Ref<PropertyListChild> row) : node_(checked(std::move(row))) {
  setUpWindow(*this, 364, 168, Types::Sheet);
  HasCloseButton(true);
  HasMaximizeButton(true);
  editField1_ = new fw::DesktopTextArea;
  editField1_->Name(QStringLiteral("EditField1"));
  // Black on white in a dark appearance too.
  editField1_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0xFF, 0xFF, 0xFF)));
  editField1_->TextColor(fw::Color::RGB(0x00, 0x00, 0x00));
  editField1_->Left(0);
  editField1_->Top(0);
  editField1_->Width(364);
  editField1_->Height(168);
  editField1_->MultiLine(true);
  editField1_->HasBorder(true);
  editField1_->AllowStyledText(true);
  editField1_->AllowSpellChecking(true);
  editField1_->KeyDown = [this](const QString& key) { return EditField1_KeyDown(*editField1_, key); };
  AddControl(editField1_);
  editField1_->Text(node_->Value);
}

wndPLEditString::~wndPLEditString() = default;

bool wndPLEditString::EditField1_KeyDown(fw::DesktopTextArea& field, const QString& key) {
  // Enter confirms with or without Shift; Return only with Shift held now,
  // so Return alone starts a new line.
  if (key == kEnter || (key == kReturn && fw::Keyboard::AsyncShiftKey())) {
    node_->Value = field.Text();
    Close();
    return true;
  }
  if (key == kEscape) {
    Close();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// wndPLEditList
// ---------------------------------------------------------------------------

wndPLEditList::wndPLEditList(fw::Ref<PropertyListChild> row) : node_(checked(std::move(row))) {
  setUpWindow(*this, 217, 226, Types::PlainBox);
  HasCloseButton(false);
  HasMaximizeButton(false);
  lstValues_ = new fw::DesktopListBox;
  lstValues_->Name(QStringLiteral("lstValues"));
  lstValues_->Left(0);
  lstValues_->Top(0);
  lstValues_->Width(217);
  lstValues_->Height(226);
  lstValues_->LockLeft(true);
  lstValues_->LockTop(true);
  lstValues_->LockRight(true);
  lstValues_->LockBottom(true);
  lstValues_->ColumnCount(1);
  lstValues_->HasHeader(false);
  // The window is a frameless box: the list draws the only frame line.
  lstValues_->HasBorder(true);
  lstValues_->CellPressed = [this](int64_t r, int c, double x, double y) { return lstValuesCellPressed(r, c, x, y); };
  lstValues_->CellAction = [this](int64_t r, int c) { lstValuesCellAction(r, c); };
  AddControl(lstValues_);
  AddValues(node_->ListItems);
  FindValue();
}

wndPLEditList::~wndPLEditList() = default;

bool wndPLEditList::lstValuesCellPressed(int64_t row, int, double, double) {
  accept(row);
  return false;
}

void wndPLEditList::lstValuesCellAction(int64_t row, int) { accept(row); }

void wndPLEditList::AddValues(const std::vector<fw::Ref<fw::Pair>>& items) {
  for (const auto& item : items) {
    if (!item) throw fw::NilObjectException(QStringLiteral("A list item is missing."));
    lstValues_->AddRow(KestovaPropertyList::TagText(item->Left()));
    lstValues_->CellTagAt(lstValues_->LastRowIndex(), 0, item->Right());
  }
}

void wndPLEditList::FindValue() {
  // Every match selects in turn, so the last one stays selected.
  const auto& items = node_->ListItems;
  for (size_t i = 0; i < items.size(); ++i) {
    if (KestovaPropertyList::TagText(items[i]->Left()).compare(node_->Value, Qt::CaseInsensitive) != 0) continue;
    lstValues_->RowSelectedAt(int64_t(i), true);
    lstValues_->ScrollPosition(int64_t(i));
  }
}

void wndPLEditList::accept(int64_t row) {
  if (row >= 0 && row < lstValues_->RowCount()) {
    node_->Value = lstValues_->CellTextAt(row, 0);
    node_->SelListTag = KestovaPropertyList::TagText(lstValues_->CellTagAt(row, 0));
  }
  Close();
}

bool wndPLEditList::onKeyDown(const QString& key) {
  if (key == kEnter || key == kReturn) {
    // With nothing selected the window closes and writes nothing.
    accept(lstValues_->SelectedRowIndex());
    return true;
  }
  if (key == kEscape) {
    Close();
    return true;
  }
  return fw::DesktopWindow::onKeyDown(key);
}

void wndPLEditList::onDeactivated() {
  // The base raises Deactivated, whose handler may ask its user.
  fw::DesktopWindow::onDeactivated();
  if (fw::Closed(this)) return;
  Close();
}

// ---------------------------------------------------------------------------
// wndPLEditDateTime
// ---------------------------------------------------------------------------

wndPLEditDateTime::wndPLEditDateTime(fw::Ref<PropertyListChild> row) : node_(checked(std::move(row))) {
  setUpWindow(*this, 217, 226, Types::PlainBox);
  HasCloseButton(false);
  HasMaximizeButton(false);
  auto* picker = new KestovaDateTimePicker;
  dtpValue_ = picker;
  picker->Name(QStringLiteral("dtpValue"));
  picker->Left(0);
  picker->Top(0);
  picker->Width(227);
  picker->Height(226);
  picker->LockLeft(true);
  picker->LockTop(true);
  picker->LockRight(true);
  picker->LockBottom(true);
  picker->AllowFocus(false);
  picker->ShowNavigation(true);
  picker->Locale_Days(QStringLiteral("Su;Mo;Tu;We;Th;Fr;Sa"));
  picker->Locale_Months(QStringLiteral("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec"));
  picker->Time24Hour(true);
  picker->TimeHeader(QStringLiteral("Time"));
  picker->TimeTextSize(24);
  picker->HeaderFontSize(12);
  picker->HeaderCornerRadius(5);
  picker->BorderSize(5);
  picker->DaysFontName(QStringLiteral("System"));
  picker->WeekdayBold(true);
  // Only days whose every moment the list's file forms write and read back.
  picker->MinimumDateTime(fw::DateTime::FromMilliseconds(propertylist::kFirstReadMs));
  picker->MaximumDateTime(fw::DateTime::FromMilliseconds(propertylist::kEndReadMs - 1));
  AddControl(picker);
  if (const fw::Ref<fw::DateTime>& value = node_->ValueDateTime) {
    // The row's time first, so that a picked day keeps it; then the row's
    // very moment as the selection, which a confirm at once writes back.
    picker->SetTime(value->Hour(), value->Minute());
    picker->SelectValue(value);
    picker->ViewDate(value);
  }
  // Without a moment the picker opens on now with nothing selected.
  picker->Width(Width());
  picker->Height(Height());
}

wndPLEditDateTime::~wndPLEditDateTime() = default;

bool wndPLEditDateTime::onKeyDown(const QString& key) {
  if (key == kEnter || key == kReturn) {
    // Nothing picked (a row without a moment) leaves the row as it was.
    const auto& values = dtpValue_->Values();
    if (values && !values->empty()) node_->ValueDateTime = values->front();
    Close();
    return true;
  }
  if (key == kEscape) {
    Close();
    return true;
  }
  return fw::DesktopWindow::onKeyDown(key);
}

void wndPLEditDateTime::onDeactivated() {
  fw::DesktopWindow::onDeactivated();
  if (fw::Closed(this)) return;
  Close();
}

void wndPLEditDateTime::onResized() {
  fw::DesktopWindow::onResized();
  if (fw::Closed(this)) return;
  dtpValue_->Width(Width());
  dtpValue_->Height(Height());
}
