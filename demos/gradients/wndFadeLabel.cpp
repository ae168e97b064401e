/*
 * Builds the gradient label's window and wires each setting straight to one property of the label.
 * The constructor makes the controls and attaches their handlers, and onDemoOpening later fills in
 * what belongs to the opening: the fonts, the starting colours and a repaint. After that, control
 * runs from a setting's event through its lambda to the label, while the colour buttons go through
 * colours_, which changes the label and the list together. The size arrows take a detour: they
 * rewrite the size field, whose own handler then reaches the label.
 */
#include "demos/gradients/wndFadeLabel.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/textdisplay/KestovaFade.h"
#include "demos/gradients/GradientDemoDesign.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/values/Text.h"

#include <QStringList>

#include <algorithm>

#include <utility>

using fw::Color;
using fw::Locks;
using GradientDemoDesign::kBlack;
using GradientDemoDesign::kLeftTopRight;
using GradientDemoDesign::kTopRight;

wndFadeLabel::wndFadeLabel(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  HasMaximizeButton(false);
  Resizeable(false);
  // The coordinates used there are meant for the designed width: the label starts at 20 and is 274
  // wide, which leaves 20 of the 314 free at the right.
  createControls();
}

wndFadeLabel::~wndFadeLabel() = default;

void wndFadeLabel::createControls() {
  // Numbers count from 1 as in the control names, while the array counts from 0: number 5 becomes
  // "StaticText5" in slot 4. The array has five slots, so a sixth caption needs a larger array
  // first.
  auto staticText = [this](int number, const char* text, int top) {
    fw::DesktopLabel* l = DemoContentDesign::NewLabel(QStringLiteral("StaticText%1").arg(number),
                                                      QString::fromLatin1(text), kBlack, 20, top, 102, 20,
                                                      kLeftTopRight);
    staticText_[number - 1] = l;
    AddControl(l);
  };
  // Only places the menu. The caller adds it to the window after giving it its rows and first
  // selection.
  auto menu = [](const QString& name, int top) {
    auto* m = fw::Place(new fw::DesktopPopupMenu, name, 172, top, 122, 20, kTopRight);
    return m;
  };
  label_ = fw::Place(new KestovaFadeLabel, QStringLiteral("KestovaFadeLabel1"), 20, 14, 274, 28, kLeftTopRight);
  label_->Text(QStringLiteral("KestovaFadeLabel"));
  label_->TextFont(QStringLiteral("System"));
  // The label starts at size 0, its default size, and keeps it until the size field or its arrows
  // are used.
  label_->TextSize(0);
  label_->Alignment(0);
  label_->Transparency(0);
  label_->BackgroundColor(kBlack);
  label_->Border(false);
  label_->BorderColor(kBlack);
  label_->AllowFocus(false);
  label_->AllowTabs(false);
  label_->Transparent(true);
  AddControl(label_);
  // The first member points at the label's own vector, not at a copy, so the label must exist
  // before this line and must outlive any use of colours_. The callbacks look up label_ when they
  // are called.
  colours_ = {&label_->Colors, [this](Color c) { label_->AddColor(c); },
              [this](int64_t i) { label_->RemoveColor(i); }, [this] { label_->RemoveAllColors(); }};

  staticText(1, "Text:", 46);
  fldText_ = GradientDemoDesign::NewField(QStringLiteral("fldText"), QStringLiteral("KestovaFadeLabel"), 172, 46, 122,
                                          22, kTopRight);
  AddControl(fldText_);
  fldText_->TextChanged = [this] { label_->Text(fldText_->Text()); };

  staticText(2, "Font:", 71);
  pmFont_ = menu(QStringLiteral("pmFont"), 71);
  pmFont_->AddRow(QStringLiteral("System"));
  // Selected before the handler below is attached, so this first selection does not reach the
  // label, which was given "System" directly above.
  pmFont_->SelectedRowIndex(0);
  AddControl(pmFont_);
  pmFont_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    label_->TextFont(pmFont_->SelectedRowValue());
  };

  staticText(3, "Size:", 97);
  // The "10" is in place before TextChanged is attached. Attaching the handler first could send 10
  // to the label and end its default size before the user has done anything.
  fldSize_ = GradientDemoDesign::NewField(QStringLiteral("fldSize"), QStringLiteral("10"), 172, 97, 33, 22, kTopRight);
  AddControl(fldSize_);
  // Zero and negative sizes go on unchanged: the label draws them its own way.
  fldSize_->TextChanged = [this] { label_->TextSize(GradientDemoDesign::WholeNumber(fldSize_->Text())); };
  udSize_ = fw::Place(new fw::DesktopUpDownArrows, QStringLiteral("udSize"), 205, 97, 13, 22, kTopRight);
  udSize_->AllowFocus(false);
  udSize_->AllowTabStop(false);
  AddControl(udSize_);
  // Both arrows share one method and differ only in the sign of the step.
  udSize_->UpPressed = [this] { udSizeStep(1); };
  udSize_->DownPressed = [this] { udSizeStep(-1); };

  staticText(4, "Alignment:", 122);
  pmAlign_ = menu(QStringLiteral("pmAlign"), 122);
  // The order of these rows carries meaning, since the handler sends the index and not the text:
  // choosing "1 - Center" calls Alignment(1). Sorting the rows or inserting one would change what
  // the later rows send.
  pmAlign_->InitialValue(QStringLiteral("0 - Left\n1 - Center\n2 - Right"));
  pmAlign_->SelectedRowIndex(0);
  AddControl(pmAlign_);
  // The row index is the alignment.
  pmAlign_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    label_->Alignment(pmAlign_->SelectedRowIndex());
  };

  staticText(5, "Transparency:", 149);
  sldTrans_ = fw::Place(new fw::DesktopSlider, QStringLiteral("sldTrans"), 172, 153, 122, 16, kTopRight);
  sldTrans_->MinimumValue(0);
  sldTrans_->MaximumValue(100);
  sldTrans_->Value(0);
  sldTrans_->LineStep(1);
  sldTrans_->PageStep(25);
  sldTrans_->AllowLiveScrolling(false);
  AddControl(sldTrans_);
  // 100 of the label's 255: the text never disappears.
  sldTrans_->ValueChanged = [this] { label_->Transparency(sldTrans_->Value()); };

  chkBold_ = GradientDemoDesign::NewCheckBox(QStringLiteral("chkBold"), QStringLiteral("Bold"), 194, 190, 100,
                                             Locks::None);
  AddControl(chkBold_);
  chkBold_->ValueChanged = [this] { label_->Bold(chkBold_->Value()); };
  chkItalic_ = GradientDemoDesign::NewCheckBox(QStringLiteral("chkItalic"), QStringLiteral("Italic"), 194, 210, 100,
                                               Locks::None);
  AddControl(chkItalic_);
  chkItalic_->ValueChanged = [this] { label_->Italic(chkItalic_->Value()); };
  chkUnderline_ = GradientDemoDesign::NewCheckBox(QStringLiteral("chkUnderline"), QStringLiteral("Underline"), 194,
                                                  230, 100, Locks::None);
  AddControl(chkUnderline_);
  chkUnderline_->ValueChanged = [this] { label_->Underline(chkUnderline_->Value()); };

  // The group's controls are placed in window coordinates.
  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Colors")), QStringLiteral("GroupBox1"), 20, 174, 162,
                         217);
  AddControl(groupBox1_);
  lstColors_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstColors"), 28, 202, 147, 90);
  GradientDemoDesign::DesignColourList(*lstColors_);
  groupBox1_->AddControl(lstColors_);
  // The column argument is left unnamed because the list has a single column, and the row alone
  // decides the colour.
  lstColors_->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int) {
    return GradientDemoDesign::PaintColourRow(*lstColors_, g, row);
  };
  btnAdd_ = fw::Place(new fw::DesktopButton(QStringLiteral("Add Selected")), QStringLiteral("btnAdd"), 56, 295, 119,
                      25);
  groupBox1_->AddControl(btnAdd_);
  // cpSelect_ is still null here and is set further down. That works because the lambda captures
  // this and reads the member only when the button is pressed; capturing the pointer itself would
  // keep the null.
  btnAdd_->Pressed = [this] { GradientDemoDesign::AddSelected(*lstColors_, *cpSelect_, colours_); };
  btnRemove_ = fw::Place(new fw::DesktopButton(QStringLiteral("Remove Selected")), QStringLiteral("btnRemove"), 28,
                         326, 147, 25);
  groupBox1_->AddControl(btnRemove_);
  btnRemove_->Pressed = [this] { GradientDemoDesign::RemoveSelected(*lstColors_, colours_); };
  btnRemAll_ = fw::Place(new fw::DesktopButton(QStringLiteral("Remove All")), QStringLiteral("btnRemAll"), 28, 358,
                         147, 25);
  groupBox1_->AddControl(btnRemAll_);
  btnRemAll_->Pressed = [this] { GradientDemoDesign::RemoveAll(*lstColors_, colours_); };
  // Read only when "Add Selected" is pressed.
  cpSelect_ = GradientDemoDesign::NewSwatch(QStringLiteral("cpSelect"), 28, 295, Locks::None);
  groupBox1_->AddControl(cpSelect_);

  checkBox1_ = GradientDemoDesign::NewCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Border:"), 194, 299, 72,
                                               Locks::None);
  AddControl(checkBox1_);
  // The border and its colour are separate settings: a colour chosen while the box is clear is
  // stored in the label and is there when the box is ticked.
  checkBox1_->ValueChanged = [this] { label_->Border(checkBox1_->Value()); };
  cpBorder_ = GradientDemoDesign::NewSwatch(QStringLiteral("cpBorder"), 269, 295, Locks::None);
  AddControl(cpBorder_);
  // The colour alone draws nothing while the border is off.
  cpBorder_->ColorChange = [this] { label_->BorderColor(cpBorder_->ColorValue()); };

  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("BGColor"), kBlack, 194, 264, 63, 20,
                                        Locks::Left | Locks::Top);
  AddControl(label1_);
  kcpBG_ = GradientDemoDesign::NewSwatch(QStringLiteral("kcpBG"), 269, 262, Locks::Left | Locks::Top, kBlack);
  // Both handlers are attached before the swatch joins the window, so its opening event finds them
  // in place.
  kcpBG_->Opening = [this] { kcpBGOpening(); };
  kcpBG_->ColorChange = [this] { label_->BackgroundColor(kcpBG_->ColorValue()); };
  AddControl(kcpBG_);

  // The tab indexes as designed, each within its parent: down the settings
  // in the order they were placed, the colour frame's own from 0.
  static const DesignedTabIndex kTabIndexes[] = {
      {"KestovaFadeLabel1", 0}, {"StaticText1", 1}, {"fldText", 2},    {"StaticText2", 3},  {"pmFont", 4},
      {"StaticText3", 5},       {"fldSize", 6},     {"udSize", 7},     {"StaticText4", 8},  {"pmAlign", 9},
      {"StaticText5", 10},      {"sldTrans", 11},   {"chkBold", 12},   {"chkItalic", 13},   {"chkUnderline", 14},
      {"GroupBox1", 15},        {"lstColors", 0},   {"btnAdd", 1},     {"btnRemove", 2},    {"btnRemAll", 3},
      {"cpSelect", 4},          {"CheckBox1", 16},  {"cpBorder", 17},  {"Label1", 20},      {"kcpBG", 21},
  };
  // Controls are looked up by the names they were placed with, so this comes after the last of
  // them has been added. A renamed control must be renamed in the table too.
  ApplyTabIndexes(*this, kTabIndexes);
}

// Fills the font menu, then gives label and list their first colours, and leaves the base class's
// opening work until this window's own start state is complete.
void wndFadeLabel::onDemoOpening() {
  QStringList fonts;
  for (int i = 0; i < fw::System::FontCount(); ++i) fonts << fw::System::FontAt(i);
  // Ignoring case keeps "arial" beside "Arial" instead of after every capitalised name. The stable
  // sort leaves names that differ only in case in the order the system gave them.
  std::stable_sort(fonts.begin(), fonts.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  // After the design's "System", which stays the first row.
  for (const QString& font : fonts) pmFont_->AddRow(font);
  // The selection handler is attached by now, but if it runs it only sets "System", the font the
  // label already has.
  pmFont_->SelectedRowIndex(0);

  // This appends and does not replace: a second run would leave six colours and six rows.
  GradientDemoDesign::AddStartColours(*lstColors_, colours_);
  // The colours went in directly: the label shows them from this repaint on.
  label_->Refresh(true);
  windowProductDemo::onDemoOpening();
}

// With "10" in the field, the up arrow computes 10 + 1 and writes "11", and the field's handler
// passes 11 to the label. There is no lower limit, so stepping down from 0 gives -1.
void wndFadeLabel::udSizeStep(double step) {
  // The field's own change sets the size.
  fldSize_->Text(fw::Str(fw::Val(fldSize_->Text()) + step));
}

// The fourth argument counts transparency, not opacity: 255 makes the background invisible, while
// the black the swatch was built with is opaque. This replaces the opaque black that
// createControls gave the label.
void wndFadeLabel::kcpBGOpening() {
  // Its change sets the label's background, which is then set once more.
  kcpBG_->ColorValue(Color::RGB(0, 0, 0, 255));
  label_->BackgroundColor(kcpBG_->ColorValue());
}
