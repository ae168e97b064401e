/*
 * Builds a window in which one field label frame is changed live by the controls around it, beside
 * a column of frames that wrap other kinds of control. The constructor runs two creation steps,
 * and each frame receives its field later, in its own Opening handler, which reads the member when
 * it runs and so may be attached before the field is made. The rows of the value list and the
 * demonstrated frame's AutoCompleteValues mirror each other: onDemoOpening copies the rows across,
 * and the add, remove and clear buttons then change both through AutoCompleteList.
 */
#include "demos/textfields/wndFieldLabel.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/textfields/AutoCompleteList.h"

#include "app/shell/ProjectPictures.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/fieldlabel/KestovaFieldLabelContainer.h"
#include "demos/shared/gridRowRect.h"
#include "demos/textfields/DemoDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using fw::Color;
using fw::Locks;
namespace design = TextFieldDemoDesign;

namespace {
// Shared by the label position and icon position menus, whose handlers both cast the row index to
// KestovaFieldLabel::Positions. A change of order here therefore changes what both menus send.
const QStringList kFieldLabelLeftRight{QStringLiteral("Left"), QStringLiteral("Right")};
}  // namespace

// Scales the help picture down to kIconPoints and keeps one bitmap for each resolution of the
// source, so the icon need not be enlarged on dense screens. Creation and chkIconValueChanged
// share the one cached result. A missing source returns null without being cached, so the next
// call tries again.
fw::Ref<fw::Picture> wndFieldLabel::HelpIcon() {
  static fw::Ref<fw::Picture> made;  // kept once made, as its source is
  if (made) return made;
  const fw::Ref<fw::Picture> source = ProjectPictures::imgHelp2018();
  if (!source) return nullptr;
  // Each bitmap scaled by the same ratio keeps its scale: 32 -> 16 pixels
  // for 1x, 64 -> 32 for 2x, 96 -> 48 for 3x.
  const double ratio = double(kIconPoints) / double(source->Width());
  std::vector<fw::Ref<fw::Picture>> bitmaps;
  for (int i = 0; i < source->ImageCount(); ++i) {
    const fw::Ref<fw::Picture> bitmap = source->ImageAt(i);
    // Rounds to the nearest pixel but never below one, so that a tiny bitmap still gives a picture
    // to draw into. At a ratio of 0.5 a width of 33 gives 16.5, which lround takes to 17.
    const int w = std::max(1, int(std::lround(bitmap->Width() * ratio)));
    const int h = std::max(1, int(std::lround(bitmap->Height() * ratio)));
    auto fitted = fw::New<fw::Picture>(w, h);
    // The target rectangle comes first, then the source rectangle: the whole bitmap is drawn into
    // the whole new picture.
    fitted->Graphics().DrawPicture(bitmap, 0, 0, w, h, 0, 0, bitmap->Width(), bitmap->Height());
    bitmaps.push_back(fitted);
  }
  // The ratio comes from the width alone, while the height is declared as kIconPoints too, so the
  // source is expected to be square.
  made = fw::New<fw::Picture>(kIconPoints, kIconPoints, bitmaps);
  return made;
}

wndFieldLabel::wndFieldLabel(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(design::Group(Color::RGB(255, 255, 255)));
  // The designed size is set before any control is added, because the controls are placed in its
  // coordinates and several are locked to the bottom edge.
  Width(kDesignWidth);
  Height(kDesignHeight);
  HasMaximizeButton(false);
  CreateControls0();
  CreateControls1();
}

wndFieldLabel::~wndFieldLabel() = default;

// ---------------------------------------------------------------------------
// Creation. Positions are window coordinates, also inside the frames and the
// group boxes; every handler is attached after its control's values, so the
// design reaches none of them.
// ---------------------------------------------------------------------------

KestovaFieldLabel* wndFieldLabel::addFrame(const QString& name, int left, int top, int width, int height,
                                           const QString& label) {
  // Gives the example frames their common look and puts them on the window. The label width is
  // fixed at 90, so the fields of frames stacked in one column start at the same place. No field
  // is set here: the caller attaches an Opening handler that hands it over.
  auto* frame = fw::Place(new KestovaFieldLabel, name, left, top, width, height, design::kLeftTop);
  frame->Label(label);
  frame->LabelWidth(90);
  frame->BorderColor(Color::RGB(0xC0, 0xC0, 0xC0));
  frame->BorderRadius(8.0);
  frame->Transparent(true);
  frame->AllowFocus(false);
  frame->AllowTabs(false);
  AddControl(frame);
  return frame;
}

// Makes one of the small buttons in the row below the value list; groupBox2_ must exist by then,
// as it becomes the parent. With lockRight the button holds to the right edge instead of the left,
// which keeps btnClear in its corner while btnAdd and btnRemove stay at the left.
fw::DesktopBevelButton* wndFieldLabel::addBevelButton(const QString& name, int left, const QString& caption,
                                                      bool lockRight) {
  auto* button = fw::Place(new fw::DesktopBevelButton(caption), name, left, 437, 26, 22,
                           (lockRight ? Locks::Right : Locks::Left) | Locks::Bottom);
  button->AllowFocus(false);
  button->AllowTabStop(false);
  groupBox2_->AddControl(button);
  return button;
}

// A null group puts the box straight on the window, as for chkColors and chkEnabled. The last
// argument decides the locks and nothing else; it does not set the box's value. With lockRight the
// left lock stays as well, so the box stretches with its parent instead of moving.
fw::DesktopCheckBox* wndFieldLabel::addCheckBox(fw::DesktopGroupBox* group, const QString& name, int left, int top,
                                                int width, const QString& caption, bool lockRight) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, 20,
                        lockRight ? design::kLeftTop | Locks::Right : design::kLeftTop);
  if (group) group->AddControl(box);
  else AddControl(box);
  return box;
}

// Unlike addCheckBox, this needs a group: the pointer is used without a test for null.
fw::DesktopLabel* wndFieldLabel::addLabel(fw::DesktopGroupBox* group, const QString& name, int left, int top,
                                          int width, const QString& text) {
  auto* label = fw::Place(design::NewLabel(text), name, left, top, width, 20, design::kLeftTop);
  group->AddControl(label);
  return label;
}

// The fixed left edge suits the labels that stand before the menus: they start at 40 and are 66
// wide, so they end at 106 and leave a gap of 12 before 118. Row 0 starts selected, which reads
// Left in each of the three menus made here.
fw::DesktopPopupMenu* wndFieldLabel::addMenu(fw::DesktopGroupBox* group, const QString& name, int top,
                                             const QStringList& rows) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, 118, top, 152, 22, design::kLeftTop | Locks::Right);
  menu->AddAllRows(rows);
  menu->SelectedRowIndex(0);
  group->AddControl(menu);
  return menu;
}

// Makes the demonstrated frame, the groups that control it and the text field example. Parents
// have to be made before their children: groupBox1_ before groupBox2_, and groupBox2_ before the
// list, the buttons and txtNew_ that are added to it.
void wndFieldLabel::CreateControls0() {
  // The demonstrated frame: icon, automatic label width, no clear button,
  // a grey field area that the system colours hide.
  ktfDemo_ = fw::Place(new KestovaFieldLabel, QStringLiteral("ktfDemo"), 20, 20, 490, 24, design::kLeftTop);
  ktfDemo_->Icon(HelpIcon());
  ktfDemo_->FieldBackColor(Color::RGB(0xE1, 0xE1, 0xE1));
  ktfDemo_->BorderColor(Color::RGB(0xC0, 0xC0, 0xC0));
  ktfDemo_->BorderRadius(8.0);
  ktfDemo_->ShowClearButton(false);
  ktfDemo_->Transparent(true);
  ktfDemo_->AllowFocus(false);
  ktfDemo_->AllowTabs(false);
  AddControl(ktfDemo_);
  ktfDemo_->Opening = [this] { ktfDemo_->Field(textField1_); };
  ktfDemo_->ClearClicked = [this] { textField1_->Text(QString()); };
  ktfDemo_->LabelClicked = [] { fw::MessageBox(QStringLiteral("Label clicked")); };

  // Only a starting place: the frame places the field when it takes it.
  textField1_ = fw::Place(design::NewTextField(), QStringLiteral("TextField1"), 77, 20, 80, 20, design::kLeftTop);
  textField1_->Text(QStringLiteral("Empty"));
  // This makes the text field a child of the frame; it becomes the frame's field later, when
  // Opening passes it to Field().
  ktfDemo_->AddControl(textField1_);

  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("AutoComplete")), QStringLiteral("GroupBox1"), 302,
                         128, 208, 353, Locks::Left | Locks::Bottom);
  AddControl(groupBox1_);
  chkAC_ = addCheckBox(groupBox1_, QStringLiteral("chkAC"), 316, 155, 106, QStringLiteral("Enable"), false);
  chkAC_->ValueChanged = [this] { chkACValueChanged(); };
  label1_ = addLabel(groupBox1_, QStringLiteral("Label1"), 319, 187, 54, QStringLiteral("Mode"));
  label1_->Bold(true);
  radLine_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Line")), QStringLiteral("radLine"), 385, 187, 100,
                       20, design::kLeftTop);
  groupBox1_->AddControl(radLine_);
  radLine_->ValueChanged = [this] { radLineValueChanged(); };
  radWord_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Word")), QStringLiteral("radWord"), 385, 212, 100,
                       20, design::kLeftTop);
  groupBox1_->AddControl(radWord_);
  radWord_->ValueChanged = [this] { radWordValueChanged(); };

  // Nested in groupBox1_, yet placed from the window's corner: its left of 310 lies 310 - 302 = 8
  // inside the outer box, and its right edge of 501 lies 9 short of the outer one at 510.
  groupBox2_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Values")), QStringLiteral("GroupBox2"), 310, 244,
                         191, 227, design::kLeftTop);
  groupBox1_->AddControl(groupBox2_);
  // Locked on all sides, so the list takes up any growth of its group box while the text field and
  // buttons below keep to the bottom edge.
  lstValues_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstValues"), 324, 276, 160, 118, Locks::All);
  lstValues_->ColumnCount(1);
  lstValues_->HasHeader(false);
  lstValues_->HasBorder(true);
  lstValues_->HasVerticalScrollbar(true);
  lstValues_->HasHorizontalScrollbar(false);
  lstValues_->AllowAutoHideScrollbars(true);
  lstValues_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  // One line for each row, seven in all. These rows are also the source of the starting completion
  // values, so a change here needs no second list to be kept up to date.
  lstValues_->InitialValue(
      QStringLiteral("This\nWill\nHelp\nYou\nTest The\nAutoComplete Functionality\nOf This Class"));
  groupBox2_->AddControl(lstValues_);
  btnAdd_ = addBevelButton(QStringLiteral("btnAdd"), 324, QStringLiteral("+"), false);
  btnAdd_->Pressed = [this] { btnAddPressed(); };
  btnRemove_ = addBevelButton(QStringLiteral("btnRemove"), 352, QStringLiteral("-"), false);
  btnRemove_->Pressed = [this] { btnRemovePressed(); };
  btnClear_ = addBevelButton(QStringLiteral("btnClear"), 458, QStringLiteral("X"), true);
  btnClear_->Pressed = [this] { btnClearPressed(); };
  txtNew_ = fw::Place(design::NewTextField(), QStringLiteral("txtNew"), 324, 403, 160, 22,
                      Locks::Left | Locks::Right | Locks::Bottom);
  groupBox2_->AddControl(txtNew_);

  chkColors_ = addCheckBox(nullptr, QStringLiteral("chkColors"), 20, 56, 490, QStringLiteral("System Colors"), false);
  chkColors_->ValueChanged = [this] { ktfDemo_->SystemColors(chkColors_->Value()); };

  groupBox3_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Label")), QStringLiteral("GroupBox3"), 20, 283, 270,
                         198, Locks::Left | Locks::Bottom);
  AddControl(groupBox3_);
  // Each menu lists its values in order, so its row index is the value.
  pmLabelAlign_ = addMenu(groupBox3_, QStringLiteral("pmLabelAlign"), 378,
                          {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
  // The cast relies on the order of the texts above. A new text between Left and Center would make
  // the choice of Center send 2, which is what Right sends now.
  pmLabelAlign_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    ktfDemo_->LabelTextAlignment(KestovaFieldLabel::Alignments(pmLabelAlign_->SelectedRowIndex()));
  };
  chkLabelWidth_ = addCheckBox(groupBox3_, QStringLiteral("chkLabelWidth"), 40, 346, 230,
                               QStringLiteral("Auto Label Width"), true);
  chkLabelWidth_->ValueChanged = [this] { chkLabelWidthValueChanged(); };
  label2_ = addLabel(groupBox3_, QStringLiteral("Label2"), 40, 378, 66, QStringLiteral("Align:"));
  pmLabelPos_ = addMenu(groupBox3_, QStringLiteral("pmLabelPos"), 410, kFieldLabelLeftRight);
  pmLabelPos_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    ktfDemo_->LabelPosition(KestovaFieldLabel::Positions(pmLabelPos_->SelectedRowIndex()));
  };
  label4_ = addLabel(groupBox3_, QStringLiteral("Label4"), 40, 410, 66, QStringLiteral("Position:"));
  fldLabelText_ = fw::Place(design::NewTextField(), QStringLiteral("fldLabelText"), 40, 312, 230, 22, design::kLeftTop);
  fldLabelText_->Text(QStringLiteral("Untitled"));
  groupBox3_->AddControl(fldLabelText_);
  // Passes the text on whenever it changes, with no button to confirm it. The starting text was
  // set before this handler was attached, so ktfDemo_ does not receive it.
  fldLabelText_->TextChanged = [this] { ktfDemo_->Label(fldLabelText_->Text()); };

  groupBox4_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Icon")), QStringLiteral("GroupBox4"), 20, 128, 270,
                         143, Locks::Left | Locks::Bottom);
  AddControl(groupBox4_);
  chkShiftIcon_ =
      addCheckBox(groupBox4_, QStringLiteral("chkShiftIcon"), 40, 196, 230, QStringLiteral("ShiftIcon"), true);
  chkShiftIcon_->ValueChanged = [this] { ktfDemo_->ShiftIcon(chkShiftIcon_->Value()); };
  label3_ = addLabel(groupBox4_, QStringLiteral("Label3"), 40, 228, 66, QStringLiteral("Position:"));
  pmIconPos_ = addMenu(groupBox4_, QStringLiteral("pmIconPos"), 228, kFieldLabelLeftRight);
  pmIconPos_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    ktfDemo_->IconPosition(KestovaFieldLabel::Positions(pmIconPos_->SelectedRowIndex()));
  };
  chkIcon_ = addCheckBox(groupBox4_, QStringLiteral("chkIcon"), 40, 164, 230, QStringLiteral("Icon"), true);
  chkIcon_->ValueChanged = [this] { chkIconValueChanged(); };

  chkEnabled_ = addCheckBox(nullptr, QStringLiteral("chkEnabled"), 20, 88, 490, QStringLiteral("Enabled"), false);
  chkEnabled_->ValueChanged = [this] { ktfDemo_->Enabled(chkEnabled_->Value()); };

  // Stands midway between the two halves of the window: the left half ends at 510, 12 before the
  // separator's 522, and the separator ends at 534, 12 before the example frames at 546.
  separator1_ = fw::Place(new fw::DesktopSeparator, QStringLiteral("Separator1"), 522, 20, 12, 461, design::kLeftTop);
  separator1_->AllowTabStop(false);
  AddControl(separator1_);

  ktfField_ = addFrame(QStringLiteral("ktfField"), 546, 56, 232, 24, QStringLiteral("TextField"));
  ktfField_->Opening = [this] { ktfField_->Field(txtRowHeight_); };
  // The frame has emptied its text field already.
  ktfField_->ClearClicked = [this] {
    // The cast picks out the text field from the general type that Field() returns; a frame
    // without a field, or with another kind, is left alone. Writing a text instead of nothing
    // makes it visible that the handler ran.
    if (auto* text = dynamic_cast<fw::DesktopTextField*>(ktfField_->Field())) text->Text(QStringLiteral("Cleared"));
  };
  txtRowHeight_ = fw::Place(design::NewTextField(), QStringLiteral("txtRowHeight"), 568, 56, 80, 20, design::kLeftTop);
  txtRowHeight_->Text(QStringLiteral("45"));
  txtRowHeight_->Format(QStringLiteral("#"));
  ktfField_->AddControl(txtRowHeight_);

  // The tab indexes as designed, each within its parent (the examples that
  // follow have theirs as they are made).
  static const DesignedTabIndex kTabIndexes[] = {
      {"ktfDemo", 0},        {"TextField1", 0},  {"GroupBox1", 6},     {"chkAC", 0},       {"Label1", 1},
      {"radLine", 2},        {"radWord", 3},     {"GroupBox2", 4},     {"lstValues", 0},   {"btnAdd", 1},
      {"btnRemove", 2},      {"btnClear", 3},    {"txtNew", 4},        {"chkColors", 9},   {"GroupBox3", 11},
      {"pmLabelAlign", 0},   {"chkLabelWidth", 1}, {"Label2", 2},      {"pmLabelPos", 3},  {"Label4", 4},
      {"fldLabelText", 5},   {"GroupBox4", 13},  {"chkShiftIcon", 0},  {"Label3", 1},      {"pmIconPos", 2},
      {"chkIcon", 3},        {"chkEnabled", 14}, {"Separator1", 15},   {"ktfField", 16},   {"txtRowHeight", 0},
  };
  // Runs last because the table refers to the controls by name, so they have to be on the window
  // already. A control renamed above needs its new name in the table too.
  ApplyTabIndexes(*this, kTabIndexes);
}

// Makes the check box, popup menu, list box and container examples, which set their tab indexes
// one by one. A field added to its frame counts from 0 there; lstField_ is added to the window
// instead, so it takes 21, between its frame's 20 and the container's 22.
void wndFieldLabel::CreateControls1() {
  ktfCheck_ = addFrame(QStringLiteral("ktfCheck"), 546, 20, 232, 24, QStringLiteral("CheckBox"));
  ktfCheck_->ShowClearButton(false);
  ktfCheck_->TabIndex(18);
  ktfCheck_->Opening = [this] { ktfCheck_->Field(chkAnim_); };
  // The frame's label serves as its caption.
  chkAnim_ = fw::Place(new fw::DesktopCheckBox, QStringLiteral("chkAnim"), 590, 20, 70, 20, design::kLeftTop);
  chkAnim_->Transparent(true);
  chkAnim_->TabIndex(0);
  ktfCheck_->AddControl(chkAnim_);

  // The menu keeps its own height.
  ktfPopupMenu_ = addFrame(QStringLiteral("ktfPopupMenu"), 546, 92, 232, 28, QStringLiteral("PopupMenu"));
  ktfPopupMenu_->ResizeFieldHeight = false;
  ktfPopupMenu_->TabIndex(19);
  ktfPopupMenu_->Opening = [this] { ktfPopupMenu_->Field(pmField_); };
  ktfPopupMenu_->ClearClicked = [this] {
    // Row -1 means no selection, so clearing leaves the menu without a choice and does not go back
    // to row 0, the One it starts with.
    if (auto* menu = dynamic_cast<fw::DesktopPopupMenu*>(ktfPopupMenu_->Field())) menu->SelectedRowIndex(-1);
  };
  pmField_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmField"), 627, 92, 80, 20, design::kLeftTop);
  pmField_->AddAllRows({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
  pmField_->SelectedRowIndex(0);
  pmField_->TabIndex(0);
  ktfPopupMenu_->AddControl(pmField_);

  ktfPopupMenu1_ = addFrame(QStringLiteral("ktfPopupMenu1"), 546, 132, 232, 188, QStringLiteral("ListBox"));
  ktfPopupMenu1_->ShowClearButton(false);
  ktfPopupMenu1_->TabIndex(20);
  ktfPopupMenu1_->Opening = [this] { ktfPopupMenu1_->Field(lstField_); };
  // On the window until its frame takes it.
  lstField_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstField"), 585, 155, 84, 83, design::kLeftTop);
  lstField_->ColumnCount(2);
  lstField_->HasHeader(false);
  // Tabs part the cells of a line and line breaks part the lines, so each line holds two cells to
  // match the column count of 2.
  lstField_->InitialValue(QStringLiteral("H1.0\tH1.1\n1.0\t1.1\n2.0\t2.1\n3.0\t3.1"));
  lstField_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  lstField_->HasBorder(true);
  lstField_->HasVerticalScrollbar(true);
  lstField_->HasHorizontalScrollbar(false);
  lstField_->AllowAutoHideScrollbars(true);
  lstField_->TabIndex(21);
  AddControl(lstField_);

  kestovaFieldLabelContainer1_ = fw::Place(new KestovaFieldLabelContainer,
                                           QStringLiteral("KestovaFieldLabelContainer1"), 546, 332, 232, 149,
                                           design::kLeftTop);
  kestovaFieldLabelContainer1_->Label(QStringLiteral("Container"));
  kestovaFieldLabelContainer1_->LabelWidth(90);
  kestovaFieldLabelContainer1_->BorderRadius(8.0);
  // The only frame that is not transparent: the window's colour fills it, corners included.
  kestovaFieldLabelContainer1_->Transparent(false);
  kestovaFieldLabelContainer1_->AllowFocus(false);
  kestovaFieldLabelContainer1_->AllowTabs(false);
  kestovaFieldLabelContainer1_->TabIndex(22);
  AddControl(kestovaFieldLabelContainer1_);
  kestovaFieldLabelContainer1_->Opening = [this] { kestovaFieldLabelContainer1_->Field(gridRowRect1_); };
  kestovaFieldLabelContainer1_->ClearClicked = [this] {
    // The content is a grid and not a text, so it is emptied through its own ClearData. Content of
    // another type makes the cast null, and nothing happens.
    if (auto* content = dynamic_cast<::gridRowRect*>(kestovaFieldLabelContainer1_->Field())) content->ClearData();
  };

  gridRowRect1_ = new ::gridRowRect;
  gridRowRect1_->BackgroundColor(design::Group(Color::RGB(255, 255, 255)));
  fw::Place(gridRowRect1_, QStringLiteral("gridRowRect1"), 557, 342, 210, 128, design::kLeftTop);
  // With the background colour off and transparency on, the white set above is not painted and the
  // container's own fill shows behind the grid.
  gridRowRect1_->HasBackgroundColor(false);
  gridRowRect1_->Transparent(true);
  gridRowRect1_->AllowFocus(false);
  gridRowRect1_->AllowFocusRing(false);
  gridRowRect1_->AllowTabs(true);
  gridRowRect1_->TabIndex(0);
  kestovaFieldLabelContainer1_->AddControl(gridRowRect1_);
}

// ---------------------------------------------------------------------------
// Behaviour
// ---------------------------------------------------------------------------

void wndFieldLabel::onDemoOpening() {
  // Appends in row order, which gives each value the index of its row, as the remove button later
  // relies on. The bound is the last index and not a count: seven rows run i from 0 to 6. Nothing
  // is cleared first, so a second run would add every value again and break the match with the
  // rows.
  for (int64_t i = 0; i <= lstValues_->LastRowIndex(); ++i)
    ktfDemo_->AutoCompleteValues.append(lstValues_->CellTextAt(i, 0));
  // The base class comes last, so the completion values are in place before its own opening work
  // starts.
  windowProductDemo::onDemoOpening();
}

// Passes on the switch alone; the mode comes from the radio buttons, and the values from the list.
void wndFieldLabel::chkACValueChanged() { ktfDemo_->AutoComplete(chkAC_->Value()); }

// The radio buttons also report the one that turns off: only the one that
// becomes selected sets the mode.
void wndFieldLabel::radLineValueChanged() {
  // A change from Line to Word can run both handlers. This one then finds its button off and does
  // nothing, while the other sets mode 1. Without the test, the order of the two reports would
  // decide the mode.
  if (radLine_->Value()) ktfDemo_->AutoCompleteMode(0);
}

void wndFieldLabel::radWordValueChanged() {
  if (radWord_->Value()) ktfDemo_->AutoCompleteMode(1);
}

// The text stays in txtNew_ afterwards, so a second press adds the same text again as another row
// and another value.
void wndFieldLabel::btnAddPressed() {
  AutoCompleteList::Add(*lstValues_, ktfDemo_->AutoCompleteValues, txtNew_->Text());
}

// Goes by the row selected in the list; the text in txtNew_ plays no part.
void wndFieldLabel::btnRemovePressed() { AutoCompleteList::RemoveSelected(*lstValues_, ktfDemo_->AutoCompleteValues); }

// Empties rows and values together without asking. Nothing in this window brings the starting
// values back; they have to be typed in again.
void wndFieldLabel::btnClearPressed() { AutoCompleteList::Clear(*lstValues_, ktfDemo_->AutoCompleteValues); }

// Checked, the frame gets -1, which stands for an automatic width. Unchecked, it gets a width
// drawn at random between the two limits, so unchecking the box again may give another width, and
// no earlier one is restored.
void wndFieldLabel::chkLabelWidthValueChanged() {
  if (chkLabelWidth_->Value()) {
    ktfDemo_->LabelWidth(-1);
    return;
  }
  fw::Random random;
  ktfDemo_->LabelWidth(random.InRange(kMinLabelWidth, kMaxLabelWidth));
}

void wndFieldLabel::chkIconValueChanged() {
  // An empty reference takes the icon away. Checking the box again hands over the picture that
  // HelpIcon kept, so nothing is scaled twice; when the help picture is missing, both states pass
  // an empty reference.
  ktfDemo_->Icon(chkIcon_->Value() ? HelpIcon() : fw::Ref<fw::Picture>());
}
