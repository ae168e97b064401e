/*
 * Builds two chip groups with their starting selections, then the labels, the two option controls
 * and the event log, and only then attaches handlers. From there a value change runs through the
 * group's lambda, which turns the selection into text once and sends it to both the label and the
 * log. A contextual click takes two steps that share contextItem_: building the menu stores the
 * chip, and the menu's answer takes it out again. That one member serves both groups.
 */
#include "demos/choices/windowSelectGroup.h"

#include "demos/choices/ChoiceDemoDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"

#include <QStringList>

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kGroupLocks = Locks::Left | Locks::Top;
// Both groups fit the designed width of 520: the first spans 20 to 250, the second 270 to 500,
// with 20 left at the right.
constexpr int kSelectGroupWidth = 230;
constexpr int kSelectGroupHeight = 130;

fw::Ref<fw::ColorGroup> groupColour(int r, int g, int b) { return fw::New<fw::ColorGroup>(Color::RGB(r, g, b)); }

// These captions also identify the menu items: the answer handler compares the chosen text with
// kChipSelect, so both places must use the same constant.
const QString kChipSelect = QStringLiteral("Select");
const QString kChipDeselect = QStringLiteral("Deselect");

}  // namespace

windowSelectGroup::windowSelectGroup(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  // It may grow: the event log takes the room.
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .minimumWidth = kDesignWidth, .minimumHeight = kDesignHeight});

  grpPlan_ = addGroup(QStringLiteral("grpPlan"), 20, QStringLiteral("Plan"), QStringLiteral("Pick one"),
                      {"Free", "Basic", "Pro", "Team", "Enterprise"});
  // Index 2 is "Pro"; the indexes count from 0 in the order the captions were passed.
  grpPlan_->ItemAt(2)->Value(true);

  grpToppings_ = addGroup(QStringLiteral("grpToppings"), 270, QStringLiteral("Toppings"),
                          QStringLiteral("Pick any"), {"Cheese", "Olives", "Basil", "Mushrooms", "Peppers", "Onions"});
  // The mode is switched before any chip is turned on, so that "Cheese" and "Basil" below are both
  // selected under Multiple.
  grpToppings_->SelectionMode = KestovaSelectGroup::SelectionModes::Multiple;
  darkLook(*grpToppings_);
  grpToppings_->ItemAt(0)->Value(true);
  grpToppings_->ItemAt(2)->Value(true);

  // The first text is computed here because no ValueChanged handler is attached yet to fill the
  // label. It has to come after the starting selection, and reads "Pro" for this group.
  lblPlanSelected_ = ChoiceDemoDesign::NewLabel(QStringLiteral("lblPlanSelected"), SelectionText(*grpPlan_), 20,
                                                160, kSelectGroupWidth);
  AddControl(lblPlanSelected_);
  lblToppingsSelected_ = ChoiceDemoDesign::NewLabel(QStringLiteral("lblToppingsSelected"),
                                                    SelectionText(*grpToppings_), 270, 160, kSelectGroupWidth);
  AddControl(lblToppingsSelected_);

  AddControl(ChoiceDemoDesign::NewLabel(QStringLiteral("lblValueType"), QStringLiteral("ValueType"), 20, 194, 80));
  pmValueType_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmValueType"), 110, 192, 140, 22, kGroupLocks);
  pmValueType_->AddAllRows({QStringLiteral("Checkmark"), QStringLiteral("Dash"), QStringLiteral("Dot")});
  // Chosen before SelectionChanged is attached, so this first choice does not write a ValueType to
  // the groups.
  pmValueType_->SelectedRowIndex(0);
  AddControl(pmValueType_);
  chkAllowDeselect_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("AllowDeselectOnSingle")),
                                QStringLiteral("chkAllowDeselect"), 270, 194, 230, 20, kGroupLocks);
  // Read from the group, so the box starts out in agreement with the property it controls.
  chkAllowDeselect_->Value(grpPlan_->AllowDeselectOnSingle());
  AddControl(chkAllowDeselect_);

  AddControl(ChoiceDemoDesign::NewLabel(QStringLiteral("lblEvents"), QStringLiteral("Events"), 20, 232, 100));
  // The list ends at 254 + 146 = 400, leaving 20 below it in the designed height of 420.
  lstEvents_ = ChoiceDemoDesign::NewEventLog(QStringLiteral("lstEvents"), 20, 254, 480, 146, Locks::All);
  AddControl(lstEvents_);

  // The group handlers write to lstEvents_ and to their label without a null check, so attach must
  // run after these controls exist.
  attach(grpPlan_, lblPlanSelected_);
  attach(grpToppings_, lblToppingsSelected_);
  pmValueType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    const int row = pmValueType_->SelectedRowIndex();
    // A negative index means that no row is chosen; cast to ValueTypes it would not be a mark from
    // the menu.
    if (row < 0) return;
    // The row number is cast straight to the enum, so the rows added above must stay in the order
    // of ValueTypes.
    for (KestovaSelectGroup* group : Groups()) group->ValueType(KestovaSelectGroup::ValueTypes(row));
  };
  chkAllowDeselect_->ValueChanged = [this] { grpPlan_->AllowDeselectOnSingle(chkAllowDeselect_->Value()); };
}

windowSelectGroup::~windowSelectGroup() = default;

QString windowSelectGroup::SelectionText(const KestovaSelectGroup& group) {
  QStringList captions;
  // Captions follow the order in which SelectedItems returns the chips; with "Cheese" and "Basil"
  // chosen the result is "Cheese, Basil".
  for (const KestovaSelectGroup::Item& item : group.SelectedItems()) captions << item->Text();
  return captions.isEmpty() ? QStringLiteral("(None)") : captions.join(QStringLiteral(", "));
}

KestovaSelectGroup* windowSelectGroup::addGroup(const QString& name, int left, const QString& title,
                                                const QString& subtitle, std::initializer_list<const char*> captions) {
  auto* group = fw::Place(new KestovaSelectGroup, name, left, 20, kSelectGroupWidth, kSelectGroupHeight, kGroupLocks);
  group->Title(title);
  group->Subtitle(subtitle);
  // The chips take the keyboard: the first paint gives the first one focus.
  group->AllowFocus(true);
  // The captions are read as Latin-1, one byte to a character, so a multi-byte UTF-8 literal would
  // come out garbled.
  for (const char* caption : captions) group->Add(fw::New<KestovaSelectGroupItem>(QString::fromLatin1(caption)));
  AddControl(group);
  return group;
}

// Background, border and text of the chips each get a normal, a hover and a selected colour; for
// the value mark only hover and selected are set here.
void windowSelectGroup::darkLook(KestovaSelectGroup& group) {
  group.HasBackgroundColor(true);
  group.BackgroundColor(groupColour(0x1E, 0x1E, 0x1E));
  group.BorderRadius(8);
  group.TitleColor(groupColour(0xFF, 0xFF, 0xFF));
  group.SubtitleColor(groupColour(0xB4, 0xB4, 0xB4));
  group.ItemBackgroundColor(groupColour(0x2D, 0x2D, 0x2D));
  group.ItemBackgroundColorHover(groupColour(0x3A, 0x3A, 0x3A));
  group.ItemBackgroundColorSelected(groupColour(0x0A, 0x5C, 0xB8));
  group.ItemBorderColor(groupColour(0x55, 0x55, 0x55));
  group.ItemBorderColorHover(groupColour(0x80, 0x80, 0x80));
  group.ItemBorderColorSelected(groupColour(0x3D, 0x8B, 0xE0));
  group.ItemTextColor(groupColour(0xEE, 0xEE, 0xEE));
  group.ItemTextColorHover(groupColour(0xFF, 0xFF, 0xFF));
  group.ItemTextColorSelected(groupColour(0xFF, 0xFF, 0xFF));
  group.ItemValueColorHover(groupColour(0x80, 0x80, 0x80));
  group.ItemValueColorSelected(groupColour(0x3D, 0x8B, 0xE0));
}

// The lambdas keep the raw group and label pointers, so both must live as long as the handlers can
// be called.
void windowSelectGroup::attach(KestovaSelectGroup* group, fw::DesktopLabel* selection) {
  group->ValueChanged = [this, group, selection] {
    const QString text = SelectionText(*group);
    selection->Text(text);
    log(group, QStringLiteral("ValueChanged: ") + text);
  };
  group->FocusChanged = [this, group] { log(group, QStringLiteral("FocusChanged")); };
  group->HeightChanged = [this, group] { log(group, QStringLiteral("HeightChanged: Height %1").arg(group->Height())); };
  group->ItemDoublePressed = [this, group](const KestovaSelectGroup::Item& item) {
    // The item may be null; the event is then still logged, with nothing after the colon.
    log(group, QStringLiteral("ItemDoublePressed: ") + (item ? item->Text() : QString()));
  };
  // The group's content is not scrolled (its height follows the chips), so
  // the click's point is the chip's.
  group->ConstructContextualMenu = [this, group](fw::DesktopMenuItem& base, double x, double y) {
    // The cast cuts off the fraction, so 12.7 becomes 12. The result is stored even when it is
    // null, which clears a chip left over from an earlier menu.
    contextItem_ = group->ItemFromXY(int64_t(x), int64_t(y));
    if (!contextItem_) return false;
    // The offer is the opposite of the chip's present state, so a selected chip shows "Deselect".
    base.AddMenu(fw::New<fw::DesktopMenuItem>(contextItem_->Value() ? kChipDeselect : kChipSelect));
    return true;
  };
  group->ContextualMenuItemSelected = [this, group](fw::DesktopMenuItem& chosen) {
    // The chip is taken out of the member before anything else happens, so it is not held after
    // the answer and cannot be used for a second one.
    const KestovaSelectGroup::Item item = std::move(contextItem_);
    contextItem_ = nullptr;
    if (!item) return false;
    // Any caption other than kChipSelect counts as deselect, so a further menu item would need a
    // branch of its own.
    if (chosen.Text() == kChipSelect)
      group->SelectItem(item);
    else
      group->DeselectItem(item);
    return true;
  };
}

// The control's name comes first because both groups share one list, as in "grpPlan ValueChanged:
// Pro".
void windowSelectGroup::log(const KestovaSelectGroup* group, const QString& text) {
  ChoiceDemoDesign::LogEvent(*lstEvents_, group->Name() + QLatin1Char(' ') + text);
}
