/*
 * Builds the item dialog's controls in code and, on OK, turns their values into one status bar
 * item for the owner window. Both constructors go through createControls, which sets the starting
 * values and the Tab order before it connects a handler. Two handlers only enable or disable
 * fields. The OK handler reads the controls directly, since the dialog keeps no copy of their
 * values, and adds to the owner's bar and list in one go. The owner is held weakly, so OK tests it
 * just before use.
 */
#include "demos/bars/wndStatusAdd.h"

#include "app/shell/ProjectPictures.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "demos/bars/BarDemoDesign.h"
#include "demos/bars/wndStatus.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

using BarDemoDesign::NewLabel;
using BarDemoDesign::NewSwatch;
using fw::Color;

wndStatusAdd::wndStatusAdd() { createControls(); }

// The owner is stored after the controls exist, which is early enough because only OK reads it.
wndStatusAdd::wndStatusAdd(wndStatus* owner) {
  createControls();
  parent_ = owner;
}

wndStatusAdd::~wndStatusAdd() = default;

// Positions are window coordinates even inside a group box: cpBG at left 31 lies 11 in from
// GroupBox1's left of 20. A group box must be made before its contents, which are added to it and
// not to the window.
void wndStatusAdd::createControls() {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                            .height = kDesignHeight,
                            .resizeable = false,
                            .maximizeButton = false,
                            .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  Title(QStringLiteral("Add StatusBar Item"));

  auto field = [this](const char* name, int left, int top, int width, const QString& text) {
    auto* f = fw::Place(new fw::DesktopTextField, QLatin1String(name), left, top, width, 22);
    f->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
    f->TextColor(Color::RGB(0, 0, 0));
    f->Text(text);
    AddControl(f);
    return f;
  };
  // `rows` holds one entry per line. The entries go in before row 0 is selected, as the selection
  // needs a row to point at; the menus thus start on "0 - kSizeFixed" and "px".
  auto popup = [this](const char* name, int left, int top, int width, const QString& rows) {
    auto* p = fw::Place(new fw::DesktopPopupMenu, QLatin1String(name), left, top, width, 20);
    p->InitialValue(rows);
    p->SelectedRowIndex(0);
    AddControl(p);
    return p;
  };
  // Takes the parent as an argument, unlike the two helpers above, because it serves both the
  // window (chkIcon) and GroupBox2 (chkBold).
  auto checkBox = [](fw::ControlParent* parent, const char* name, const QString& caption, int left, int top,
                     int width) {
    auto* c = fw::Place(new fw::DesktopCheckBox(caption), QLatin1String(name), left, top, width, 20);
    parent->AddControl(c);
    return c;
  };

  fldText_ = field("fldText", 83, 8, 207, QString());
  pmSize_ = popup("pmSize", 83, 42, 207, QStringLiteral("0 - kSizeFixed\n1 - kSizeContents"));
  fldWidth_ = field("fldWidth", 83, 74, 159, QStringLiteral("100"));
  pmWidth_ = popup("pmWidth", 246, 74, 44, QStringLiteral("px\n%"));
  chkIcon_ = checkBox(this, "chkIcon", QStringLiteral("Add Icon"), 83, 110, 169);
  chkSep_ = checkBox(this, "chkSep", QStringLiteral("Separator"), 83, 133, 100);

  btnOK_ = fw::Place(new fw::DesktopButton(QStringLiteral("OK")), QStringLiteral("btnOK"), 320, 8, 80, 22);
  btnOK_->Default(true);
  AddControl(btnOK_);
  btnCancel_ = fw::Place(new fw::DesktopButton(QStringLiteral("Cancel")), QStringLiteral("btnCancel"), 320, 42, 80, 22);
  btnCancel_->Cancel(true);
  AddControl(btnCancel_);

  staticText1_ = NewLabel(QStringLiteral("StaticText1"), QStringLiteral("Text:"), 9, 8, 62, 20);
  AddControl(staticText1_);
  staticText2_ = NewLabel(QStringLiteral("StaticText2"), QStringLiteral("Size:"), 9, 42, 62, 20);
  AddControl(staticText2_);
  // Runs from 8 down to 363, which leaves the same 8 below it in the design height of 371.
  separator1_ = fw::Place(new fw::DesktopSeparator, QStringLiteral("Separator1"), 302, 8, 8, 355);
  AddControl(separator1_);
  staticText3_ = NewLabel(QStringLiteral("StaticText3"), QStringLiteral("Width:"), 9, 74, 62, 20);
  AddControl(staticText3_);

  groupBox1_ =
      fw::Place(new fw::DesktopGroupBox(QStringLiteral("Colors")), QStringLiteral("GroupBox1"), 20, 159, 270, 100);
  AddControl(groupBox1_);
  staticText4_ = NewLabel(QStringLiteral("StaticText4"), QStringLiteral("BGColor"), 63, 179, 213, 20);
  groupBox1_->AddControl(staticText4_);
  staticText5_ = NewLabel(QStringLiteral("StaticText5"), QStringLiteral("BorderColor"), 63, 204, 213, 20);
  groupBox1_->AddControl(staticText5_);
  staticText6_ = NewLabel(QStringLiteral("StaticText6"), QStringLiteral("TextColor"), 63, 229, 213, 20);
  groupBox1_->AddControl(staticText6_);
  cpBG_ = NewSwatch(QStringLiteral("cpBG"), 31, 179);
  groupBox1_->AddControl(cpBG_);
  cpBorder_ = NewSwatch(QStringLiteral("cpBorder"), 31, 204);
  groupBox1_->AddControl(cpBorder_);
  cpText_ = NewSwatch(QStringLiteral("cpText"), 31, 229);
  groupBox1_->AddControl(cpText_);

  groupBox2_ =
      fw::Place(new fw::DesktopGroupBox(QStringLiteral("Text Style")), QStringLiteral("GroupBox2"), 20, 271, 270, 87);
  AddControl(groupBox2_);
  chkBold_ = checkBox(groupBox2_, "chkBold", QStringLiteral("Bold"), 31, 291, 245);
  chkItalic_ = checkBox(groupBox2_, "chkItalic", QStringLiteral("Italic"), 31, 311, 245);
  chkUnderline_ = checkBox(groupBox2_, "chkUnderline", QStringLiteral("Underline"), 31, 331, 245);

  // The designed Tab order: fields first, then the swatches, the text style
  // and the two buttons.
  int tabIndex = 0;
  // The place in this list is the index: fldText_ gets 0, cpBG_ 6, chkBold_ 9 and btnCancel_ 13. A
  // control inserted here shifts those after it.
  for (fw::DesktopUIControl* control : std::initializer_list<fw::DesktopUIControl*>{
           fldText_, pmSize_, fldWidth_, pmWidth_, chkIcon_, chkSep_, cpBG_, cpBorder_, cpText_, chkBold_, chkItalic_,
           chkUnderline_, btnOK_, btnCancel_})
    control->TabIndex(tabIndex++);
  // Tab walks each parent's controls by index, so a group box takes the
  // index of its first control: at 0 it would put the text style right
  // after the text field.
  groupBox1_->TabIndex(cpBG_->TabIndex());
  // Must follow the loop, since the value is read back from the control: GroupBox1 ends up with 6
  // and GroupBox2 with 9.
  groupBox2_->TabIndex(chkBold_->TabIndex());

  // Handlers last: the starting values above raise none of them.
  pmSize_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmSize_SelectionChanged(pmSize_); };
  chkSep_->ValueChanged = [this] { chkSep_ValueChanged(chkSep_); };
  btnOK_->Pressed = [this] { btnOK_Pressed(); };
  btnCancel_->Pressed = [this] { btnCancel_Pressed(); };
}

void wndStatusAdd::pmSize_SelectionChanged(fw::DesktopPopupMenu* sender) {
  // Testing for "not row 1" keeps width and unit enabled for row 0 and also when no row is
  // selected.
  const bool fixed = sender->SelectedRowIndex() != 1;
  fldWidth_->Enabled(fixed);
  pmWidth_->Enabled(fixed);
}

void wndStatusAdd::chkSep_ValueChanged(fw::DesktopCheckBox* sender) {
  // Ticked means a separator, so the five controls that describe a normal item go off. The colours
  // and the text style stay enabled.
  const bool enabled = !sender->Value();
  for (fw::DesktopUIControl* control :
       std::initializer_list<fw::DesktopUIControl*>{chkIcon_, fldText_, fldWidth_, pmSize_, pmWidth_})
    control->Enabled(enabled);
}

void wndStatusAdd::btnOK_Pressed() {
  // Spaces count as text here, because the string is not trimmed.
  if (fldText_->Text().isEmpty() && !chkIcon_->Value() && !chkSep_->Value()) return;

  auto item = fw::New<KestovaStatusBarItem>();
  if (chkIcon_->Value()) item->Icon(ProjectPictures::alert());
  item->Text(fldText_->Text());
  if (chkSep_->Value()) {
    item->Type(KestovaStatusBarItem::ItemTypes::Separator);
  } else {
    item->Type(KestovaStatusBarItem::ItemTypes::Normal);
    // The cast ties the menu to the enum: the row index is taken as the size value, so reordering
    // the rows in createControls would change what is stored.
    item->Size(KestovaStatusBarItem::Sizes(pmSize_->SelectedRowIndex()));
    // Passed on as typed, with no numeric check in this dialog.
    item->Width(fldWidth_->Text());
    // Pixels carry no suffix, while "50" with "%" chosen becomes "50%". The test is on the row's
    // text, so a new wording of that row has to be matched here.
    if (pmWidth_->SelectedRowValue() == QLatin1String("%")) item->Width(item->Width() + QStringLiteral("%"));
  }
  item->BGColor(cpBG_->ColorValue());
  item->BorderColor(cpBorder_->ColorValue());
  item->TextColor(cpText_->ColorValue());
  item->Bold(chkBold_->Value());
  item->Italic(chkItalic_->Value());
  item->Underline(chkUnderline_->Value());
  item->Visible(true);

  // Tested before the first change to the owner, so this failure leaves its bar and list as they
  // were.
  if (!parent_) throw fw::NilObjectException(QStringLiteral("The item dialog has no status bar window"));
  parent_->KestovaStatusBar1()->AddItem(item);

  QString row;
  // A separator outranks its text: with "abc" typed and Separator ticked the row reads
  // "(Separator)". Text outranks the icon. The last branch is reached only with the icon ticked,
  // because the first test of this handler has already returned for an entirely empty form.
  if (!fldText_->Text().isEmpty() && !chkSep_->Value())
    row = fldText_->Text();
  else if (chkSep_->Value())
    row = QStringLiteral("(Separator)");
  else
    row = QStringLiteral("(Icon)");
  parent_->ListBox1()->AddRow(QStringList{row});
  Close();
}

void wndStatusAdd::btnCancel_Pressed() { Close(); }
