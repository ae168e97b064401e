/*
 * Lays out single option boxes, controls that change them, and two canvases holding a radio group
 * and a check group. Single boxes go through addBox, group members through addGroup and
 * designMember, and both ways meet in designBox, which sets the common look. Callers adjust locks,
 * colours and tab order afterwards, so those steps must follow it. The members are also collected
 * in group_, whose name they carry. The handlers at the end set values, types and the enabled
 * state directly on the boxes.
 */
#include "demos/choices/wndOptionBox.h"

#include "app/shell/ProjectPictures.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"

using fw::Locks;
using BoxType = KestovaOptionBox::Types;
using BoxValue = KestovaOptionBox::Values;
using BoxPosition = KestovaOptionBox::Positions;

namespace {

// One member of gobGroup as designed; the two groups differ only in their
// canvas, look, caption, name and values.
struct MemberDesign {
  // Tops are counted on the same scale as kCanvasTop: the canvases span 217 to 217 + 193 = 410,
  // the first member starts at 237 and the last ends at 372 + 22 = 394.
  int top, height;
  BoxPosition position;
  bool enabled;
  // The first member keeps the box's own (empty) font.
  bool systemFont;
};
// Indexed by the place within a group, not by the member's index, so each row serves one member of
// either group.
constexpr MemberDesign kMembers[5] = {
    {237, 21, BoxPosition::Left, false, false}, {270, 22, BoxPosition::Right, true, true},
    {304, 22, BoxPosition::Left, true, true},   {338, 22, BoxPosition::Right, true, true},
    {372, 22, BoxPosition::Left, true, true},
};
// Two checked and, in each group, one indeterminate member: the start state
// shows what a group does with states a click would never leave.
constexpr BoxValue kRadioValues[5] = {BoxValue::Checked, BoxValue::Indeterminate, BoxValue::Unchecked, BoxValue::Checked,
                                    BoxValue::Unchecked};
// Read with the same index as kMembers: member 8 is entry 8 - 5 = 3 and therefore starts out
// Indeterminate.
constexpr BoxValue kCheckValues[5] = {BoxValue::Checked, BoxValue::Checked, BoxValue::Unchecked, BoxValue::Indeterminate,
                                    BoxValue::Unchecked};

// Members sit 20 in from their canvas's left edge, so 20 + 105 = 125 leaves another 20 free within
// the canvas width of 145.
constexpr int kMemberWidth = 105;
constexpr int kCanvasTop = 217, kCanvasWidth = 145, kCanvasHeight = 193;

}  // namespace

wndOptionBox::wndOptionBox(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);

  gobCheck_ = addBox(this, new KestovaOptionBox, QStringLiteral("gobCheck"), 20, 20, 145, 22,
                     QStringLiteral("Checkbox"), BoxType::Checkbox, BoxPosition::Right);
  // Added to the Left and Top locks from designBox, this ties the box to both sides. The button
  // beside it is locked Top and Right, so the 12 points between 165 and 177 are kept as the window
  // widens.
  gobCheck_->LockRight(true);
  gobCheck_->Clicked = [this] { gobCheckClicked(*gobCheck_); };

  gobRadio_ = addBox(this, new KestovaOptionBox, QStringLiteral("gobRadio"), 20, 61, 145, 22,
                     QStringLiteral("RadioButton"), BoxType::RadioButton, BoxPosition::Left);
  gobRadio_->TabIndex(1);
  gobRadio_->LockRight(true);
  gobRadio_->Clicked = [this] { gobRadioClicked(*gobRadio_); };

  btnCheckInd_ = fw::Place(new fw::DesktopButton(QStringLiteral("Set Indeterminate")), QStringLiteral("btnCheckInd"),
                           177, 20, 156, 22, Locks::Top | Locks::Right);
  btnCheckInd_->TabIndex(2);
  btnCheckInd_->Pressed = [this] { btnCheckIndPressed(); };
  AddControl(btnCheckInd_);
  btnRadioInd_ = fw::Place(new fw::DesktopButton(QStringLiteral("Set Indeterminate")), QStringLiteral("btnRadioInd"),
                           177, 61, 156, 22, Locks::Top | Locks::Right);
  btnRadioInd_->TabIndex(3);
  btnRadioInd_->Pressed = [this] { btnRadioIndPressed(); };
  AddControl(btnRadioInd_);

  gobCustom_ = addBox(this, new KestovaOptionBox, QStringLiteral("gobCustom"), 20, 100, 145, 22,
                      QStringLiteral("Custom Colors"), BoxType::Custom, BoxPosition::Right);
  gobCustom_->TabIndex(4);
  customLook(gobCustom_);
  // Swaps the Top lock set by designBox for Bottom, which matches pmType_ on the same row, so the
  // two stay level when the window's height changes.
  gobCustom_->LockTop(false);
  gobCustom_->LockBottom(true);

  // The small boxes have empty handlers: they behave as the control alone.
  gobCheckSmall_ = addBox(this, new KestovaOptionBox, QStringLiteral("gobCheckSmall"), 122, 141, 12, 12, QString(),
                          BoxType::Checkbox, BoxPosition::Left);
  gobCheckSmall_->TabIndex(5);
  gobRadioSmall_ = addBox(this, new KestovaOptionBox, QStringLiteral("gobRadioSmall"), 156, 141, 12, 12, QString(),
                          BoxType::RadioButton, BoxPosition::Left);
  gobRadioSmall_->TabIndex(6);

  chkEnabled_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Enabled")), QStringLiteral("chkEnabled"), 20, 165,
                          117, 20, Locks::Left | Locks::Top);
  chkEnabled_->TabIndex(7);
  AddControl(chkEnabled_);
  chkEnabled_->ValueChanged = [this] { chkEnabledValueChanged(); };

  pmType_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmType"), 177, 100, 156, 22,
                      Locks::Left | Locks::Bottom);
  pmType_->TabIndex(8);
  pmType_->AddAllRows({QStringLiteral("Checkbox"), QStringLiteral("RadioButton"), QStringLiteral("Custom")});
  // Chosen before SelectionChanged is attached, so gobCustom_ keeps the type Custom it was made
  // with until the selection changes.
  pmType_->SelectedRowIndex(0);
  AddControl(pmType_);
  pmType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmTypeSelectionChanged(); };

  gobCustom1_ = addBox(this, new KestovaOptionBox, QStringLiteral("gobCustom1"), 191, 141, 12, 12, QString(),
                       BoxType::Custom, BoxPosition::Right);
  gobCustom1_->TabIndex(10);
  customLook(gobCustom1_);
  gobCustom1_->Clicked = [this] { gobCustom1Clicked(*gobCustom1_); };

  label1_ = addLabel(QStringLiteral("Label1"), 20, QStringLiteral("Radio Group"));
  label1_->TabIndex(12);
  label2_ = addLabel(QStringLiteral("Label2"), 191, QStringLiteral("Check Group"));
  label2_->TabIndex(13);

  canvas1_ = addCanvas(QStringLiteral("Canvas1"), 20);
  canvas1_->TabIndex(14);
  // Makes members 4, 3, 2, 1 and 0 on this canvas; the other canvas takes 9 down to 5.
  addGroup(canvas1_, 4, 0);
  canvas2_ = addCanvas(QStringLiteral("Canvas2"), 191);
  canvas2_->TabIndex(15);
  addGroup(canvas2_, 9, 5);
}

wndOptionBox::~wndOptionBox() = default;

KestovaOptionBox* wndOptionBox::addBox(fw::ControlParent* parent, KestovaOptionBox* box, const QString& name,
                                       int left, int top, int width, int height, const QString& caption, BoxType type,
                                       BoxPosition position) {
  // The box is fully designed before it joins its parent.
  designBox(box, name, left, top, width, height, caption, type, position);
  parent->AddControl(box);
  return box;
}

void wndOptionBox::designBox(KestovaOptionBox* box, const QString& name, int left, int top, int width, int height,
                             const QString& caption, BoxType type, BoxPosition position) {
  // Left and Top are only the starting locks; the constructor changes them on some boxes after
  // this call.
  fw::Place(box, name, left, top, width, height, Locks::Left | Locks::Top);
  box->Transparent(true);
  box->SystemColors(true);
  box->Caption(caption);
  box->Type(type);
  box->ValuePosition(position);
}

void wndOptionBox::customLook(KestovaOptionBox* box) {
  box->IconChecked(ProjectPictures::imgArrowRight2018());
  box->IconUnchecked(ProjectPictures::imgCog2018());
  // designBox turns the system colours on, so customLook has to run after it or its switch would
  // be undone.
  box->SystemColors(false);
  box->BackgroundColor(fw::Color::RGB(128, 128, 128));
  box->BorderColor(fw::Color::RGB(255, 128, 0));
  box->TextColor(fw::Color::RGB(255, 0, 0));
  box->ValueColor(fw::Color::RGB(255, 128, 0));
}

fw::DesktopCanvas* wndOptionBox::addCanvas(const QString& name, int left) {
  // A holder only: it draws nothing and lets the window show through.
  auto* canvas =
      fw::Place(new fw::DesktopCanvas, name, left, kCanvasTop, kCanvasWidth, kCanvasHeight, Locks::Left | Locks::Top);
  canvas->Transparent(true);
  AddControl(canvas);
  return canvas;
}

// The label spans 197 to 217 and so ends exactly where the canvases begin.
fw::DesktopLabel* wndOptionBox::addLabel(const QString& name, int left, const QString& text) {
  auto* label = new fw::DesktopLabel(text);
  label->TextColor(fw::Color::RGB(0, 0, 0));
  fw::Place(label, name, left, 197, 100, 20, Locks::Left | Locks::Top);
  label->Bold(true);
  AddControl(label);
  return label;
}

void wndOptionBox::addGroup(fw::DesktopCanvas* canvas, int first, int last) {
  // Both ends are included, and the loop counts down; a first below last would make no member.
  for (int index = first; index >= last; --index) {
    auto* member = new gobGroup(index);
    // Each member is designed before it joins the canvas and the set; the design reads only the
    // set's name, not its contents.
    designMember(member, index);
    canvas->AddControl(member);
    group_.Add(member);
  }
}

void wndOptionBox::designMember(KestovaOptionBox* member, int index) const {
  // Members 0-4 are the radio group on Canvas1, 5-9 the check group on
  // Canvas2; each group is created from its last member down.
  const bool radio = index < kGroupSize / 2;
  // Turns the index into a row of the tables. For member 7, last is 5 and first is 9, so it uses
  // row 2: top 304, left 211, value Unchecked, and tab index 9 - 7 = 2.
  const int last = radio ? 0 : kGroupSize / 2;
  const int first = last + kGroupSize / 2 - 1;
  const MemberDesign& d = kMembers[index - last];
  designBox(member, group_.Name(), radio ? 40 : 211, d.top, kMemberWidth, d.height,
            radio ? QStringLiteral("RadioButton") : QStringLiteral("Checkbox"),
            radio ? BoxType::RadioButton : BoxType::Checkbox, d.position);
  // The value is set before the group name, so at this moment a new member does not yet carry the
  // name it shares with the others. The radio table starts with two members Checked.
  member->Value((radio ? kRadioValues : kCheckValues)[index - last]);
  // Each canvas has its own group name, which keeps the radio members and the check members apart.
  member->RadioGroupName(radio ? QStringLiteral("DemoGroup") : QStringLiteral("DemoGroupCheck"));
  // False only for row 0, that is for members 0 and 5.
  if (d.systemFont) member->TextFont(QStringLiteral("System"));
  member->Enabled(d.enabled);
  // Created from the last member down, so Tab goes the way they were made.
  member->TabIndex(first - index);
}

// Makes a further member at run time, beyond those from addGroup, with the design of member 4: a
// radio button at left 40 and top 372, Unchecked, with tab index 0.
wndOptionBox::gobGroup::gobGroup(wndOptionBox* window) {
  // A copy of the member the window creates first, on its canvas.
  constexpr int kFirstCreated = kGroupSize / 2 - 1;
  // The design sits in a callback that AddFurther receives along with the canvas; the callback
  // returns group_, the set that the new member belongs to.
  fw::ControlSet::AddFurther(this, window ? window->canvas1_ : nullptr, [this, window]() -> fw::ControlSet& {
    window->designMember(this, kFirstCreated);
    window->ShiftAsItsHolder(this);
    return window->group_;
  });
}

// ---- Handlers ---------------------------------------------------------------------

void wndOptionBox::gobCheckClicked(KestovaOptionBox& sender) {
  // A click that finds the box Indeterminate moves it on to Unchecked; Checked and Unchecked are
  // left alone. Indeterminate is thus reached through the buttons and not by clicking.
  if (sender.Value() == BoxValue::Indeterminate) sender.Value(BoxValue::Unchecked);
}

void wndOptionBox::gobRadioClicked(KestovaOptionBox& sender) { gobCheckClicked(sender); }

// Writes the value from code. This relies on the write not raising Clicked, since gobCheckClicked
// would turn it straight back to Unchecked.
void wndOptionBox::btnCheckIndPressed() { gobCheck_->Value(BoxValue::Indeterminate); }

void wndOptionBox::btnRadioIndPressed() { gobRadio_->Value(BoxValue::Indeterminate); }

void wndOptionBox::chkEnabledValueChanged() {
  const bool on = chkEnabled_->Value();
  // gobCustom1_ and the members of the two groups are not in this list, so they keep their own
  // enabled state.
  for (KestovaOptionBox* box : {gobCheck_, gobCheckSmall_, gobCustom_, gobRadio_, gobRadioSmall_}) box->Enabled(on);
}

void wndOptionBox::pmTypeSelectionChanged() {
  const int row = pmType_->SelectedRowIndex();
  // The rows are the looks in order; no row chosen leaves the look.
  if (row < 0) return;
  // The row number is cast straight to the type, so the rows of pmType_ must stay in the order of
  // BoxType.
  gobCustom_->Type(BoxType(row));
}

void wndOptionBox::gobCustom1Clicked(KestovaOptionBox& sender) {
  // The three-step cycle is meant for the Custom type alone; a box of another type keeps the value
  // it has.
  if (sender.Type() != BoxType::Custom) return;
  // Steps on from the value the box holds when the handler runs: Unchecked, Checked, Indeterminate
  // and back to Unchecked, so three steps close the circle.
  switch (sender.Value()) {
    case BoxValue::Unchecked: sender.Value(BoxValue::Checked); break;
    case BoxValue::Checked: sender.Value(BoxValue::Indeterminate); break;
    case BoxValue::Indeterminate: sender.Value(BoxValue::Unchecked); break;
  }
}
