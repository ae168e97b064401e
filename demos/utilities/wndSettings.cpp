/*
 * Lays out the settings window and ties its controls to a KestovaSettings store. The constructor
 * builds the controls and hooks their events, but the store is made only in onDemoOpening, which
 * attaches the log handlers before it loads. The button and selection handlers use that store
 * without a null test, so they rely on the opening having run. Between the preset lists and the
 * store only text travels: the selected name finds the preset, and the ticked keys tell what to
 * leave out.
 */
#include "demos/utilities/wndSettings.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/utilities/UtilityDemos.h"
#include "foundation/base/KestovaSettings.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

#include <QStringList>

using fw::Color;
using fw::DesktopListBox;
using fw::Locks;

namespace {

// Returns a list that is not yet in the window: the caller adds it with AddControl and hooks its
// events. The header is switched off here, so the captions the constructor sets name the columns
// without a visible header row.
DesktopListBox* makeList(const QString& name, int left, int top, int width, int height, Locks locks, int columns) {
  auto* list = fw::Place(new DesktopListBox, name, left, top, width, height, locks);
  list->ColumnCount(columns);
  list->HasHeader(false);
  list->HasBorder(true);
  list->HasHorizontalScrollbar(false);
  list->HasVerticalScrollbar(true);
  return list;
}

// Top 20 and height 22 are fixed, so the name and value fields share one row and differ only in
// left edge, width and locks.
fw::DesktopTextField* makeField(const QString& name, int left, int width, Locks locks) {
  auto* field = fw::Place(new fw::DesktopTextField, name, left, 20, width, 22, locks);
  field->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  field->TextColor(Color::RGB(0, 0, 0));
  return field;
}

}  // namespace

wndSettings::wndSettings(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});

  lstLog_ = makeList(QStringLiteral("lstLog"), 20, 54, 560, 180, Locks::All, 2);
  // The first column takes a tenth of the list's 560, about 56, and the message column takes the
  // rest.
  lstLog_->ColumnWidths(QStringLiteral("10%,*"));
  lstLog_->HeaderAt(0, QStringLiteral("Type"));
  lstLog_->HeaderAt(1, QStringLiteral("Message"));
  AddControl(lstLog_);

  fldSetting_ = makeField(QStringLiteral("fldSetting"), 20, 174, Locks::Left | Locks::Top);
  AddControl(fldSetting_);
  fldValue_ = makeField(QStringLiteral("fldValue"), 206, 190, Locks::Left | Locks::Top | Locks::Right);
  AddControl(fldValue_);

  btnWrite_ = fw::Place(new fw::DesktopButton(QStringLiteral("Write")), QStringLiteral("btnWrite"), 408, 19, 80, 22,
                        Locks::Left | Locks::Top | Locks::Right);
  AddControl(btnWrite_);
  btnWrite_->Pressed = [this] { btnWritePressed(); };
  btnRead_ = fw::Place(new fw::DesktopButton(QStringLiteral("Read")), QStringLiteral("btnRead"), 500, 19, 80, 22,
                       Locks::Left | Locks::Top | Locks::Right);
  AddControl(btnRead_);
  btnRead_->Pressed = [this] { btnReadPressed(); };

  label1_ = fw::Place(new fw::DesktopLabel(QStringLiteral("Presets")), QStringLiteral("Label1"), 20, 246, 100, 20,
                      Locks::Left | Locks::Top);
  label1_->TextColor(Color::RGB(0, 0, 0));
  AddControl(label1_);

  lstPresets_ = makeList(QStringLiteral("lstPresets"), 20, 278, 174, 252, Locks::Left | Locks::Top, 1);
  AddControl(lstPresets_);
  lstPresets_->SelectionChanged = [this] { lstPresetsSelectionChanged(); };

  lstPresetValues_ = makeList(QStringLiteral("lstPresetValues"), 206, 278, 374, 252, Locks::Left | Locks::Top, 3);
  lstPresetValues_->HeaderAt(0, QStringLiteral("Key"));
  lstPresetValues_->HeaderAt(1, QStringLiteral("Value"));
  lstPresetValues_->HeaderAt(2, QStringLiteral("Ignore"));
  // Hooked before AddControl, so the handler is already in place when the list opens.
  lstPresetValues_->Opening = [this] { lstPresetValuesOpening(); };
  AddControl(lstPresetValues_);

  btnPresetLoad_ = fw::Place(new fw::DesktopButton(QStringLiteral("Load")), QStringLiteral("btnPresetLoad"), 20, 542,
                             174, 20, Locks::Left | Locks::Top);
  // Stays disabled until lstPresetsSelectionChanged has found a preset to load.
  btnPresetLoad_->Enabled(false);
  AddControl(btnPresetLoad_);
  btnPresetLoad_->Pressed = [this] { btnPresetLoadPressed(); };

  // Controls are listed by the names given to Place, so a renamed control must be renamed here as
  // well.
  ApplyTabOrder(*this, {"lstLog", "fldSetting", "fldValue", "btnWrite", "btnRead", "Label1", "lstPresets", "lstPresetValues", "btnPresetLoad"});
}

wndSettings::~wndSettings() {
  // The store outlives nothing of the window: its handlers go first.
  if (mySettings_) {
    // Both handlers capture this window, and a Ref copied from mySettings() can keep the store
    // alive after it. Clearing them keeps a later report from calling into a destroyed window. The
    // store is null if the window never opened, hence the test.
    mySettings_->Error = nullptr;
    mySettings_->Log = nullptr;
  }
}

void wndSettings::onDemoOpening() {
  mySettings_ = fw::New<KestovaSettings>();
  mySettings_->Error = [this](KestovaSettings&, const QString& message) {
    addLogRow(QStringLiteral("ERROR"), message);
  };
  mySettings_->Log = [this](KestovaSettings&, const QString& message) { addLogRow(QStringLiteral("LOG"), message); };
  mySettings_->AlwaysSave(true);
  // Both handlers are set by now, so whatever the store reports while loading appears in the log
  // list.
  mySettings_->Load();
  (*mySettings_)[QStringLiteral("Name")] = QStringLiteral("Test");
  fw::MessageBox((*mySettings_)[QStringLiteral("Name")](QStringLiteral("NewItem")).ToString());

  mySettings_->AddPreset(QStringLiteral("Preset1"),
                         fw::New<fw::Dictionary>(std::initializer_list<std::pair<fw::Variant, fw::Variant>>{
                             {QStringLiteral("Value1"), QStringLiteral("First value from Preset1")},
                             {QStringLiteral("Value2"), QStringLiteral("Second Value from Preset1")}}));
  // The row text must equal the name given to AddPreset, because the selection handler looks the
  // preset up by that text.
  lstPresets_->AddRow(QStringLiteral("Preset1"));
  mySettings_->AddPreset(QStringLiteral("Preset2"),
                         fw::New<fw::Dictionary>(std::initializer_list<std::pair<fw::Variant, fw::Variant>>{
                             {QStringLiteral("Value1"), QStringLiteral("First value from Preset2")},
                             {QStringLiteral("Value2"), QStringLiteral("Second Value from Preset2")}}));
  lstPresets_->AddRow(QStringLiteral("Preset2"));
  windowProductDemo::onDemoOpening();
}

// AddRow fills only the first column; the message goes into column 1 of the row just added, whose
// index is therefore read before anything else can add a row.
void wndSettings::addLogRow(const QString& kind, const QString& message) {
  lstLog_->AddRow(kind);
  const int64_t row = lstLog_->LastAddedRowIndex();
  lstLog_->CellTextAt(row, 1, message);
  lstLog_->ScrollPosition(row);
}

// Only the name is tested: an empty name does nothing, while an empty value is passed on to the
// store.
void wndSettings::btnWritePressed() {
  if (fldSetting_->Text().isEmpty()) return;
  mySettings_->SetValue(fldSetting_->Text(), fldValue_->Text());
}

void wndSettings::btnReadPressed() {
  if (fldSetting_->Text().isEmpty()) return;
  // This row is written by the window itself, apart from any row the store's own Log event adds
  // during the read.
  addLogRow(QStringLiteral("LOG"), mySettings_->GetValue(fldSetting_->Text(), QStringLiteral("Nil")).ToString());
}

void wndSettings::lstPresetsSelectionChanged() {
  // Cleared before the lookup, so a selection without a preset leaves an empty list and not the
  // rows of the previous one.
  lstPresetValues_->RemoveAllRows();
  const fw::Ref<fw::Dictionary> preset = mySettings_->Preset(lstPresets_->SelectedRowValue());
  if (!preset) return;
  // Fills columns 0 and 1 only; column 2 is the tick box. Preset1 gives the row "Value1", "First
  // value from Preset1" and a second one for "Value2".
  for (int i = 0; i < preset->KeyCount(); ++i)
    lstPresetValues_->AddRow(QStringList{preset->Key(i).ToString(), preset->ValueAt(i).ToString()});
  btnPresetLoad_->Enabled(true);
}

void wndSettings::lstPresetValuesOpening() {
  lstPresetValues_->ColumnTypeAt(2, DesktopListBox::CellTypes::CheckBox);
}

// Gathers the keys of the ticked rows from column 0 and passes them as exclusions. With Preset1
// selected and "Value2" ticked, ignore holds just "Value2", so only "Value1" is copied.
void wndSettings::btnPresetLoadPressed() {
  QStringList ignore;
  for (int64_t row = 0; row <= lstPresetValues_->LastRowIndex(); ++row)
    if (lstPresetValues_->CellCheckBoxStateAt(row, 2) == DesktopListBox::VisualStates::Checked)
      ignore << lstPresetValues_->CellTextAt(row, 0);
  mySettings_->LoadPreset(lstPresets_->SelectedRowValue(), ignore);
}
