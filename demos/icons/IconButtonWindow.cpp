/*
 * Builds the common window around one icon button, with setting controls that write straight to
 * that button. The adders follow one path: create a control, place it, configure it, add it to the
 * window and, where it has a job, attach a handler. The handlers capture the window and read the
 * control's present value when they run, so no copy of a setting is kept. They reach the button
 * through buttonDemo_, which is null until addButton has run, so a demonstration adds the button
 * before its settings. Icon names take a separate path: fillIconNames loads the menu and
 * updateButton passes the chosen row's text on.
 */
#include "demos/icons/IconButtonWindow.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "demos/shared/DemoWindowDesign.h"
#include "foundation/icons/KestovaIconButton.h"
#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/Text.h"

#include <utility>

using fw::Locks;

namespace {

const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

// Each call makes a new ColorGroup, so no two controls or properties hold the same object, even
// when their colour is equal.
fw::Ref<fw::ColorGroup> group(fw::Color colour) { return fw::New<fw::ColorGroup>(colour); }

}  // namespace

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

IconButtonWindow::IconButtonWindow(const fw::Ref<fw::DatabaseRow>& product, const QString& className, int width,
                                   int height)
    : windowProductDemo(product), className_(className) {
  BackgroundColor(group(kWhite));
  Width(width);
  Height(height);
  Resizeable(false);
  HasMinimizeButton(false);
  HasMaximizeButton(false);
  DefaultLocation(Locations::MainScreen);
}

IconButtonWindow::~IconButtonWindow() = default;

// The class name is the string given to the constructor, not one taken from the type, so a renamed
// window class needs that string changed too. The middle part is fixed and has to match the
// control name that addButton gives.
QString IconButtonWindow::PressedMessage() const { return className_ + QStringLiteral(".buttonDemo.Pressed"); }

// ---------------------------------------------------------------------------
// The parts
// ---------------------------------------------------------------------------

void IconButtonWindow::designTabIndexes(std::initializer_list<DesignedTabIndex> own) {
  // Indexes 1 and 2 are left free for a type menu and its label, which only some windows have;
  // those windows pass them in own. Built once, on the first call, and shared by every window
  // after that.
  static const DesignedTabIndex kShared[] = {
      {"buttonDemo", 0},   {"Label2", 3},  {"Label3", 5},  {"fieldBorderRadius", 6}, {"Label4", 7},
      {"fieldPadding", 8}, {"Label5", 9},  {"Label6", 10}, {"pickerNormal", 11},     {"pickerHover", 12},
      {"menuIconName", 13},
  };
  ApplyTabIndexes(*this, kShared);
  // With the default empty list this step has nothing to apply, which is the case of a window
  // without extra menus.
  ApplyTabIndexes(*this, own);
}

void IconButtonWindow::addButton(KestovaIconButton* button) {
  // The base pointer is set before anything else, since the setting handlers work through it and
  // iconButton() returns it. A derived window that needs the concrete type has to keep a pointer
  // of its own.
  buttonDemo_ = fw::Place(button, QStringLiteral("buttonDemo"), 128, 20, 128, 128, Locks::Left | Locks::Top);
  button->BackgroundColor(group(kWhite));
  button->BackgroundColorHover(group(kWhite));
  // Radius and padding have to agree with the text "20" that addNumberField writes. That text is
  // set before its handler exists and so never reaches the button; a change to one place alone
  // would make field and button differ at opening.
  button->BorderRadius(20);
  button->Padding(20);
  button->Default(true);
  button->Cancel(true);
  button->Transparent(true);
  button->AllowFocus(false);
  button->AllowFocusRing(true);
  button->AllowTabs(false);
  AddControl(button);
  // The message is put together at each press, not when the button is added.
  button->Pressed = [this] { fw::MessageBox(PressedMessage()); };
}

fw::DesktopLabel* IconButtonWindow::addLabel(const QString& name, const QString& text, int left, int top) {
  auto* label = fw::Place(new fw::DesktopLabel, name, left, top, 167, 20, Locks::Left | Locks::Top);
  label->TextColor(kBlack);
  label->Text(text);
  label->Multiline(false);
  label->Selectable(false);
  AddControl(label);
  return label;
}

fw::DesktopPopupMenu* IconButtonWindow::addMenu(const QString& name, int left, int top, const QStringList& rows,
                                                int selected, bool lockRight) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, left, top, 169, 20,
                         lockRight ? Locks::Left | Locks::Top | Locks::Right : Locks::Left | Locks::Top);
  // The rows travel as one text, a line for each: "Regular" and "Solid" become "Regular\nSolid",
  // and an empty list becomes an empty text. They go in before the selection because the index
  // refers to them.
  menu->InitialValue(rows.join(QLatin1Char('\n')));
  menu->SelectedRowIndex(selected);
  AddControl(menu);
  return menu;
}

void IconButtonWindow::addIconNameMenu(int left, int top) {
  // Starts with no rows and no choice (-1); the names come later through fillIconNames, which
  // needs this menu to exist.
  menuIconName_ = addMenu(QStringLiteral("menuIconName"), left, top, {}, -1, false);
  // The chosen item is ignored because updateButton reads the choice from the menu itself. The
  // call is virtual, so a derived window's override runs instead where there is one.
  menuIconName_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { menuIconName_SelectionChanged(); };
}

// Leaves TextChanged unset, so each caller can bind the field to its own property of the button
// after the starting text is in place.
fw::DesktopTextField* IconButtonWindow::addNumberField(const QString& name, int left, int top, int width) {
  auto* field = fw::Place(new fw::DesktopTextField, name, left, top, width, 22, Locks::Left | Locks::Top | Locks::Right);
  field->BackgroundColor(group(kWhite));
  field->TextColor(group(kBlack));
  field->HasBorder(true);
  field->Text(QStringLiteral("20"));
  AddControl(field);
  return field;
}

// Every text applies as it stands, each keystroke's included; a text that is
// no whole number ends the handler with the conversion's exception.
void IconButtonWindow::addBorderRadiusField(int left, int top, int width) {
  fieldBorderRadius_ = addNumberField(QStringLiteral("fieldBorderRadius"), left, top, width);
  // The field is read through its member, so the member has to be assigned before the handler is
  // attached, as the line above does.
  fieldBorderRadius_->TextChanged = [this] { buttonDemo_->BorderRadius(fw::ToInteger(fieldBorderRadius_->Text())); };
}

void IconButtonWindow::addPaddingField(int left, int top, int width) {
  fieldPadding_ = addNumberField(QStringLiteral("fieldPadding"), left, top, width);
  fieldPadding_->TextChanged = [this] { buttonDemo_->Padding(fw::ToInteger(fieldPadding_->Text())); };
}

// Both swatches are made alike here; only the handler the caller attaches decides which background
// a swatch drives.
KestovaColorPicker* IconButtonWindow::addSwatch(const QString& name, int left, int top) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, left, top, 22, 22, Locks::Left | Locks::Top);
  // Raises ColorChange, which no handler hears yet.
  swatch->ColorValue(kBlack);
  swatch->HexValue(QString());  // empty: the colour's hex text stays
  swatch->Brightness(150);
  swatch->InnerBorderColor(kWhite);
  swatch->OuterBorderColor(kBlack);
  swatch->RealTime(true);
  swatch->ShowGlare(false);
  swatch->ShowInnerBorder(false);
  swatch->ShowOuterBorder(false);
  swatch->Transparent(true);
  swatch->AllowFocus(false);
  swatch->AllowTabs(false);
  AddControl(swatch);
  return swatch;
}

void IconButtonWindow::addNormalSwatch(int left, int top) {
  pickerNormal_ = addSwatch(QStringLiteral("pickerNormal"), left, top);
  // The button takes a ColorGroup while the picker gives a plain colour, so each change wraps the
  // new colour in a fresh group.
  pickerNormal_->ColorChange = [this] { buttonDemo_->BackgroundColor(group(pickerNormal_->ColorValue())); };
}

void IconButtonWindow::addHoverSwatch(int left, int top) {
  pickerHover_ = addSwatch(QStringLiteral("pickerHover"), left, top);
  pickerHover_->ColorChange = [this] { buttonDemo_->BackgroundColorHover(group(pickerHover_->ColorValue())); };
}

// Label1 and menuType are not in the shared tab table, so a window that uses these rows has to
// pass their indexes to designTabIndexes itself, after this call.
fw::DesktopPopupMenu* IconButtonWindow::addTypedRows(const QStringList& types, int selected) {
  addLabel(QStringLiteral("Label1"), QStringLiteral("Icon Type:"), 16, 160);
  fw::DesktopPopupMenu* menuType = addMenu(QStringLiteral("menuType"), 195, 160, types, selected, true);
  addLabel(QStringLiteral("Label2"), QStringLiteral("Icon Name:"), 16, 192);
  addLabel(QStringLiteral("Label3"), QStringLiteral("Border Radius:"), 16, 224);
  addBorderRadiusField(195, 224, 169);
  addLabel(QStringLiteral("Label4"), QStringLiteral("Padding:"), 16, 256);
  addPaddingField(195, 256, 169);
  addLabel(QStringLiteral("Label5"), QStringLiteral("Background Color:"), 16, 290);
  addLabel(QStringLiteral("Label6"), QStringLiteral("Background Color Hover:"), 16, 322);
  addNormalSwatch(195, 288);
  addHoverSwatch(195, 322);
  // Made last although it stands in the second row, at 192 beside Label2: position comes from the
  // coordinates, not from the order of creation.
  addIconNameMenu(195, 192);
  return menuType;
}

// ---------------------------------------------------------------------------
// The icon name
// ---------------------------------------------------------------------------

void IconButtonWindow::fillIconNames(QStringList names) {
  // The list is taken by value, so sorting changes this copy and not the caller's list.
  names.sort();
  // Old rows go first, so a second fill replaces the names instead of adding to them.
  menuIconName_->RemoveAllRows();
  menuIconName_->AddAllRows(names);
  menuIconName_->SelectedRowIndex(0);
}

// The row's text itself is the icon name, so the menu has to hold the store's names unchanged, not
// captions made from them.
void IconButtonWindow::updateButton() { buttonDemo_->IconName(menuIconName_->SelectedRowText()); }
