/*
 * Shows a tag field with its scroll bar, a row of controls that adds tags, and a log of what the
 * field reports. The constructor places the controls and connects the handlers; the field's
 * opening then loads the preset tags and hands it the scroll bar. Tags typed by the user take a
 * similar path through btnAddPressed. The field's events and the add button all report through
 * log, which puts the newest row first.
 */
#include "demos/textfields/wndTagField.h"

#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "demos/textfields/DemoDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

using fw::Color;
using fw::Locks;
namespace design = TextFieldDemoDesign;
using Item = KestovaTagField::Item;

namespace {

// The preset tags in order: whether each starts chosen, and whether adding
// it repaints the field.
struct Preset {
  const char* text;
  bool selected;
  // Passed to the field's Add. The last preset has it set, so a repaint is asked for once all
  // fourteen tags are in.
  bool repaint;
};
constexpr Preset kPresets[] = {
    {"Zero", true, false},   {"One", false, false},  {"Two", false, false},   {"Three", true, false},
    {"Four", false, false},  {"Five", false, false}, {"Six", true, false},    {"Seven", false, false},
    {"Eight", false, false}, {"Nine", true, true},   {"Ten", true, true},     {"Eleven", true, true},
    {"Twelve", true, true},  {"Thirteen", true, true},
};

}  // namespace

// The tag field's handlers use scrollHorz_ and lstEvents_, which are created further down, so none
// of them may run before the constructor has finished.
wndTagField::wndTagField(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(design::Group(Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);

  // The field ends at 14 + 35 = 49, exactly where the scroll bar begins.
  gtfMain_ = fw::Place(new KestovaTagField, QStringLiteral("gtfMain"), 20, 14, 560, 35,
                       design::kLeftTop | Locks::Right);
  gtfMain_->TabIndex(4);
  gtfMain_->BackColor(Color::RGB(0xFF, 0xFF, 0xFF));
  gtfMain_->BorderColor(Color::RGB(0xCC, 0xCC, 0xCC));
  gtfMain_->BorderRadius(0);
  gtfMain_->CloseIconColor(Color::RGB(0xDD, 0xDD, 0xDD, 0x44));
  gtfMain_->ExactMatchesOnly = true;
  gtfMain_->FromPopup = false;
  gtfMain_->ItemBackColor(Color::RGB(0xC4, 0xDB, 0xFF));
  gtfMain_->ItemBorderColor(Color::RGB(0x58, 0x74, 0xA1));
  gtfMain_->ItemBorderRadius(8);
  gtfMain_->ItemTextColor(Color::RGB(0x58, 0x74, 0xA1));
  gtfMain_->ItemTextFont(QStringLiteral("System"));
  gtfMain_->ItemTextSize(0);
  gtfMain_->Padding(5);
  gtfMain_->SearchThreshold(1);
  gtfMain_->UseCustomColors(true);
  gtfMain_->AllowFocus(false);
  gtfMain_->AllowTabs(false);
  AddControl(gtfMain_);
  gtfMain_->Opening = [this] { gtfMainOpening(); };
  // The handlers that receive a tag read its text without a null test, so they count on the field
  // passing a real one.
  gtfMain_->TagRemoved = [this](const Item& item) { log(QStringLiteral("TagRemoved(%1)").arg(item->Text())); };
  gtfMain_->SelectionChanged = [this] { gtfMainSelectionChanged(); };
  gtfMain_->TagAdded = [this](const Item& item) { log(QStringLiteral("TagAdded(%1)").arg(item->Text())); };
  // This event brings the searched text, not a tag. A text that itself contains "%1" is logged
  // unchanged, as arg is applied only once.
  gtfMain_->SearchFailed = [this](const QString& text) { log(QStringLiteral("SearchFailed(%1)").arg(text)); };
  gtfMain_->TagMouseEnter = [this](const Item& item) { log(QStringLiteral("TagMouseEnter(%1)").arg(item->Text())); };
  gtfMain_->TagMouseExit = [this](const Item& item) { log(QStringLiteral("TagMouseExit(%1)").arg(item->Text())); };

  // The field owns its place, maximum and value once it has it.
  scrollHorz_ = fw::Place(new fw::DesktopScrollbar, QStringLiteral("scrollHorz"), 20, 49, 560, 15,
                          design::kLeftTop | Locks::Right);
  scrollHorz_->TabIndex(6);
  scrollHorz_->MinimumValue(0);
  scrollHorz_->MaximumValue(100);
  scrollHorz_->Value(0);
  scrollHorz_->LineStep(1);
  scrollHorz_->PageStep(20);
  scrollHorz_->AllowLiveScrolling(false);
  // Takes the focus: Tab reaches it and its arrow keys scroll the tags.
  scrollHorz_->AllowFocus(true);
  AddControl(scrollHorz_);

  // Locked on all sides, the log takes up the whole change in the window's height.
  lstEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 20, 109, 560, 271, Locks::All);
  lstEvents_->TabIndex(7);
  lstEvents_->ColumnCount(1);
  lstEvents_->HasHeader(false);
  lstEvents_->HasBorder(true);
  lstEvents_->HasVerticalScrollbar(true);
  lstEvents_->HasHorizontalScrollbar(false);
  lstEvents_->AllowAutoHideScrollbars(true);
  lstEvents_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  lstEvents_->RequiresSelection(false);
  lstEvents_->AllowExpandableRows(false);
  lstEvents_->AllowRowDragging(false);
  lstEvents_->AllowRowReordering(false);
  lstEvents_->AllowResizableColumns(false);
  AddControl(lstEvents_);

  // The row is spaced by 12: the text field ends at 378, the check box runs from 390 to 488, and
  // this button from 500 to 580. If the window grows 100 wider, the text field becomes 346 wide
  // while the check box and button move right by 100, so the gaps stay.
  btnAdd_ = fw::Place(new fw::DesktopButton(QStringLiteral("Add")), QStringLiteral("btnAdd"), 500, 76, 80, 20,
                      Locks::Top | Locks::Right);
  btnAdd_->TabIndex(8);
  AddControl(btnAdd_);
  btnAdd_->Pressed = [this] { btnAddPressed(); };

  fldAdd_ = fw::Place(design::NewTextField(), QStringLiteral("fldAdd"), 132, 76, 246, 22,
                      design::kLeftTop | Locks::Right);
  fldAdd_->TabIndex(9);
  AddControl(fldAdd_);

  label1_ = fw::Place(design::NewLabel(QStringLiteral("Item Text:")), QStringLiteral("Label1"), 20, 77,
                      100, 20, design::kLeftTop);
  label1_->TabIndex(10);
  AddControl(label1_);

  checkSelect_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Select")), QStringLiteral("checkSelect"), 390, 76,
                           98, 20, Locks::Top | Locks::Right);
  checkSelect_->TabIndex(11);
  // Starts on, so a typed tag is added as chosen unless the user clears the box.
  checkSelect_->Value(true);
  AddControl(checkSelect_);
}

wndTagField::~wndTagField() = default;

Color wndTagField::RandomColor() {
  fw::Random random;
  const int red = int(random.InRange(0, 255));
  const int green = int(random.InRange(0, 255));
  const int blue = int(random.InRange(0, 255));
  // The alpha comes from a shorter range than the colour channels, so values above 200 do not
  // occur.
  const int alpha = int(random.InRange(0, 200));
  return Color::RGB(red, green, blue, alpha);
}

// Each channel is mirrored: (196, 219, 255) becomes (59, 36, 0). The alpha of the given colour is
// not carried over.
Color wndTagField::InvertColor(Color colour) {
  return Color::RGB(255 - colour.Red(), 255 - colour.Green(), 255 - colour.Blue());
}

void wndTagField::gtfMainOpening() {
  // The tags' colours are set before they belong to the field, so adding
  // them raises nothing.
  for (const Preset& preset : kPresets) {
    // The text colour is derived from the background, while the border is drawn independently.
    const Color back = RandomColor();
    const Color text = InvertColor(back);
    const Color border = RandomColor();
    auto item = fw::New<KestovaTagFieldItem>(QString::fromLatin1(preset.text), back, text, border, preset.selected);
    // The tag is found by its text, so renaming the preset would drop this case. It alone gets a
    // close icon colour of its own, equal to its text colour.
    if (item->Text() == QLatin1String("Zero")) {
      item->CloseIconColor(item->TextColor());
      item->HasCloseIconColor(true);
    }
    gtfMain_->Add(item, preset.repaint);
  }
  // Connected after the loop, when the presets are already in the field.
  gtfMain_->Scroller(scrollHorz_);
}

void wndTagField::gtfMainSelectionChanged() {
  // Every chosen text in list order, each followed by a comma.
  QString row = QStringLiteral("SelectionChanged: ");
  // Read from the list: a loop over the field would move its one cursor
  // under a caller looping over it when a choice changes.
  for (const Item& item : gtfMain_->Items)
    if (item && item->Selected()) row += item->Text() + QLatin1Char(',');
  // With the presets as loaded the row would read "SelectionChanged:
  // Zero,Three,Six,Nine,Ten,Eleven,Twelve,Thirteen,"; with nothing chosen only the prefix is
  // logged.
  log(row);
}

void wndTagField::btnAddPressed() {
  // Not trimmed: a text of spaces is a text.
  const QString text = fldAdd_->Text();
  // An empty text ends here: no tag is made and nothing is logged.
  if (text.isEmpty()) return;
  const Color back = RandomColor();
  // Unlike the presets, a typed tag gets a random text colour, not the inverse of its background.
  const Color fore = RandomColor();
  const Color border = RandomColor();
  auto item = fw::New<KestovaTagFieldItem>(text, back, fore, border, false);
  // Set before Add, so the tag enters the field already chosen.
  if (checkSelect_->Value()) item->Selected(true);
  gtfMain_->Add(item, true);
  fldAdd_->Text(QString());
  // The text is read from the tag, as the input field has just been emptied. This row lands above
  // any row logged while Add ran.
  log(QStringLiteral("Item '%1' added. Click within the TagField to search.").arg(item->Text()));
}

// Inserts at index 0: after logging A and then B, B is row 0 and A is row 1. The latest event is
// therefore at the top without any scrolling to the end.
void wndTagField::log(const QString& row) { lstEvents_->AddRowAt(0, row, 0); }
