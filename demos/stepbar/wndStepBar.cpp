/*
 * Builds the window in its constructor and fills it in onDemoOpening, so the controls and their
 * handlers exist before the first step or font name is added. A settings handler reads its own
 * control and writes one member of the bar; none copies the bar's values back. The list and the
 * bar hold the same steps in the same order, and code that adds or removes a step must change
 * both, because an index into one is used on the other. The arrows take a detour: they rewrite a
 * text field, whose TextChanged handler then sets the bar.
 */
#include "demos/stepbar/wndStepBar.h"

#include "app/shell/ProjectPictures.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "demos/cards/SwatchDesign.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/stepbar/wndStepBar_Add.h"
#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/ui/Line.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <algorithm>

using fw::Color;
using fw::Locks;

namespace {

const Color kBlack = Color::RGB(0, 0, 0);
const Color kWhite = Color::RGB(255, 255, 255);
constexpr Locks kLeftTop = Locks::Left | Locks::Top;
// For the two buttons under the list, which have to follow the window's lower edge as the list
// above them grows.
constexpr Locks kRightBottom = Locks::Right | Locks::Bottom;

// Makes a new group on each call, so two members given the same colour do not share one object.
fw::Ref<fw::ColorGroup> group(Color c) { return fw::New<fw::ColorGroup>(c); }

// What an arrow writes into its field: Val of the text plus step, cut
// toward zero, then held to the arrow's bounds.
int64_t stepped(const QString& text, int step, int64_t lower, int64_t upper) {
  // The sum is cut before it is clamped: "12.7" with step 1 gives 13.7 and then 13. std::clamp
  // needs lower <= upper, which a new caller must keep to.
  return std::clamp(fw::TruncToInt64(fw::Val(text) + step), lower, upper);
}

// Stands for an open end of a range. Its negative is also used as a lower bound, and -INT64_MAX
// still fits in int64_t.
constexpr int64_t kNoBound = INT64_MAX;

}  // namespace

wndStepBar::wndStepBar(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(group(kWhite));
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                            .height = kDesignHeight,
                            .maximizeButton = false,
                            .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  // Done here and not on opening, so the accessors return real controls as soon as the window
  // object exists. The steps and fonts wait for onDemoOpening.
  CreateControls();
}

wndStepBar::~wndStepBar() = default;

// ---------------------------------------------------------------------------
// Controls, in creation order; each gets its design before its handlers
// ---------------------------------------------------------------------------

void wndStepBar::CreateControls() {
  // The order is fixed: the second half puts its controls on the pages of the tab panel that the
  // first half makes.
  _CreateControls0();
  _CreateControls1();
}

// Makes the bar, the tab panel, the whole Text page and the first controls of the General and
// Color pages. The panel has to exist before the first addToPage, which goes through tabPanel1_.
void wndStepBar::_CreateControls0() {
  // The bar spans 20 to 580 of the 600 point design and ends at 64, which leaves 12 points above
  // the tab panel at 76. Locked on every side, it takes up the height a taller window gains.
  kestovaStepBar1_ = fw::Place(new KestovaStepBar, QStringLiteral("KestovaStepBar1"), 20, 14, 560, 50, Locks::All);
  KestovaStepBar* bar = kestovaStepBar1_;
  bar->BGColorActive(group(kBlack));
  bar->BGColorInactive(group(kBlack));
  bar->BorderColor(group(kBlack));
  bar->DescriptionColorActive(group(kBlack));
  bar->DescriptionColorInactive(group(kBlack));
  bar->TitleColorActive(group(kBlack));
  bar->TitleColorInactive(group(kBlack));
  bar->Transparent(true);
  bar->AllowFocus(false);
  bar->AllowTabs(false);
  bar->AllowNavigation(true);
  bar->BorderRadius(5);
  bar->PointWidth(20);
  // Steps count from 0, so this is the second one. It is set while the bar has no handler yet, so
  // building the window shows no message box.
  bar->SelectedItem(1);
  bar->TitleTextFont(QStringLiteral("System"));
  // The designed 16 here, the description size 0 and the point width 20 are repeated as the
  // opening texts of their fields. Change a number in both places, since no code copies it across.
  bar->TitleTextSize(16);
  bar->TitleBold(true);
  bar->DescriptionTextFont(QStringLiteral("System"));
  bar->DescriptionTextSize(0);
  bar->UseCustomColors(false);
  bar->TabIndex(0);
  AddControl(bar);
  // Attached after the design, so that the assignments above cannot reach it.
  bar->SelectionChanged = [this, bar] { kestovaStepBar1SelectionChanged(bar); };

  // Without a top lock the panel keeps its height of 304 and moves down with the window's lower
  // edge, 20 points above it in the design (76 + 304 = 380 of 400).
  tabPanel1_ = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 20, 76, 560, 304,
                         Locks::Left | Locks::Right | Locks::Bottom);
  // The order of these names must match the Pages enum, whose values are passed to the panel as
  // page indexes: General 0, Text 1, Color 2.
  tabPanel1_->TabDefinition(QStringLiteral("General\nText\nColor"));
  tabPanel1_->TabIndex(1);
  AddControl(tabPanel1_);

  lstSteps_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstSteps"), 34, 115, 532, 156, Locks::All);
  fw::DesktopListBox* list = lstSteps_;
  list->ColumnCount(2);
  // The design's line "Title" | "Description" names the columns under a
  // hidden heading, so row n stays step n of the bar.
  list->HasHeader(true);
  list->InitialValue(QStringLiteral("Title\tDescription"));
  list->HasHeader(false);
  list->HasVerticalScrollbar(true);
  list->HasHorizontalScrollbar(false);
  list->AllowAutoHideScrollbars(true);
  list->HasBorder(true);
  list->RequiresSelection(false);
  // Tab indexes start again at 0 on each page, so this one does not clash with the bar's 0 on the
  // window itself.
  list->TabIndex(0);
  addToPage(kGeneral, list);
  list->CellPressed = [this, list](int64_t row, int column, double x, double y) {
    return lstStepsCellPressed(list, row, column, x, y);
  };

  // Left 486 plus the button width of 80 gives 566, the right edge of the list (34 + 532).
  btnDelete_ = addButton(QStringLiteral("btnDelete"), QStringLiteral("Delete"), 486, 2);
  btnDelete_->Pressed = [this, b = btnDelete_.data()] { btnDeletePressed(b); };

  label1_ = addLabel(kText, QStringLiteral("Label1"), QStringLiteral("Title Text"), 36, 126, 252, 0);
  label1_->Bold(true);
  line1_ = new fw::Line;
  line1_->Name(QStringLiteral("Line1"));
  // A vertical rule between the title settings, which end at 288, and the description settings,
  // which begin at 312.
  line1_->Points(298, 128, 298, 360);
  line1_->LockLeft(true);
  line1_->LockTop(true);
  line1_->TabIndex(3);
  addToPage(kText, line1_);
  label2_ = addLabel(kText, QStringLiteral("Label2"), QStringLiteral("Font"), 36, 158, 100, 1);
  label3_ = addLabel(kText, QStringLiteral("Label3"), QStringLiteral("Size"), 36, 190, 100, 2);
  label4_ = addLabel(kText, QStringLiteral("Label4"), QStringLiteral("Bold"), 36, 222, 100, 3);
  label5_ = addLabel(kText, QStringLiteral("Label5"), QStringLiteral("Italic"), 36, 254, 100, 4);
  label6_ = addLabel(kText, QStringLiteral("Label6"), QStringLiteral("Underline"), 36, 286, 100, 5);
  // The menu comes back with row 0 already selected, so that first selection happens before the
  // handler is there and does not set the bar's font.
  pmFontTitle_ = addFontMenu(QStringLiteral("pmFontTitle"), 148, 157, 6);
  pmFontTitle_->SelectionChanged = [this, m = pmFontTitle_.data()](const fw::Ref<fw::DesktopMenuItem>& item) {
    pmFontTitleSelectionChanged(m, item);
  };
  // Sizes listen to KeyUp, not TextChanged: they follow typing, and a text written by code is not
  // passed on to the bar by this handler.
  fldTitleSize_ = addField(kText, QStringLiteral("fldTitleSize"), QStringLiteral("16"), 148, 189, 140, 7);
  fldTitleSize_->KeyUp = [this, f = fldTitleSize_.data()](const QString& key) { fldTitleSizeKeyUp(f, key); };
  // The style boxes have no caption of their own; the labels Bold, Italic and Underline to their
  // left name them.
  chkTitleBold_ = addBox(kText, QStringLiteral("chkTitleBold"), QString(), 148, 218, 56, 8);
  chkTitleBold_->ValueChanged = [this, b = chkTitleBold_.data()] { chkTitleBoldValueChanged(b); };
  chkTitleItalic_ = addBox(kText, QStringLiteral("chkTitleItalic"), QString(), 148, 254, 56, 9);
  chkTitleItalic_->ValueChanged = [this, b = chkTitleItalic_.data()] { chkTitleItalicValueChanged(b); };
  chkTitleUnderline_ = addBox(kText, QStringLiteral("chkTitleUnderline"), QString(), 148, 286, 56, 10);
  chkTitleUnderline_->ValueChanged = [this, b = chkTitleUnderline_.data()] { chkTitleUnderlineValueChanged(b); };

  label7_ = addLabel(kText, QStringLiteral("Label7"), QStringLiteral("Description Text"), 312, 126, 252, 11);
  label7_->Bold(true);
  label8_ = addLabel(kText, QStringLiteral("Label8"), QStringLiteral("Font"), 312, 158, 100, 12);
  label9_ = addLabel(kText, QStringLiteral("Label9"), QStringLiteral("Size"), 312, 190, 100, 13);
  label10_ = addLabel(kText, QStringLiteral("Label10"), QStringLiteral("Bold"), 312, 222, 100, 14);
  label11_ = addLabel(kText, QStringLiteral("Label11"), QStringLiteral("Italic"), 312, 254, 100, 15);
  label12_ = addLabel(kText, QStringLiteral("Label12"), QStringLiteral("Underline"), 312, 286, 100, 16);
  // The description column repeats the title column 276 points further right: 148 becomes 424, and
  // the labels go from 36 to 312.
  pmFontDesc_ = addFontMenu(QStringLiteral("pmFontDesc"), 424, 157, 17);
  pmFontDesc_->SelectionChanged = [this, m = pmFontDesc_.data()](const fw::Ref<fw::DesktopMenuItem>& item) {
    pmFontDescSelectionChanged(m, item);
  };
  fldDescSize_ = addField(kText, QStringLiteral("fldDescSize"), QStringLiteral("0"), 424, 189, 140, 18);
  fldDescSize_->KeyUp = [this, f = fldDescSize_.data()](const QString& key) { fldDescSizeKeyUp(f, key); };
  chkDescBold_ = addBox(kText, QStringLiteral("chkDescBold"), QString(), 424, 218, 56, 19);
  chkDescBold_->ValueChanged = [this, b = chkDescBold_.data()] { chkDescBoldValueChanged(b); };
  chkDescItalic_ = addBox(kText, QStringLiteral("chkDescItalic"), QString(), 424, 254, 56, 20);
  chkDescItalic_->ValueChanged = [this, b = chkDescItalic_.data()] { chkDescItalicValueChanged(b); };
  chkDescUnderline_ = addBox(kText, QStringLiteral("chkDescUnderline"), QString(), 424, 286, 56, 21);
  chkDescUnderline_->ValueChanged = [this, b = chkDescUnderline_.data()] { chkDescUnderlineValueChanged(b); };

  // Each swatch is 22 points wide and its label starts 34 points right of the swatch's left edge,
  // here 98 and 132.
  cpBGA_ = addSwatch(QStringLiteral("cpBGA"), 98, 194, 0);
  cpBGA_->ColorChange = [this, s = cpBGA_.data()] { cpBGAColorChange(s); };
  chkColors_ = addBox(kColor, QStringLiteral("chkColors"), QStringLiteral("UseCustomColors"), 98, 162, 179, 1);
  chkColors_->ValueChanged = [this, b = chkColors_.data()] { chkColorsValueChanged(b); };
  label13_ = addLabel(kColor, QStringLiteral("Label13"), QStringLiteral("BGColorActive"), 132, 194, 145, 2);
}

// Finishes the Color and General pages. Each handler gets its control as a raw pointer captured in
// a lambda that the same control holds, so the pointer is not used after the control is gone.
void wndStepBar::_CreateControls1() {
  cpBGI_ = addSwatch(QStringLiteral("cpBGI"), 98, 226, 3);
  cpBGI_->ColorChange = [this, s = cpBGI_.data()] { cpBGIColorChange(s); };
  label14_ = addLabel(kColor, QStringLiteral("Label14"), QStringLiteral("BGColorInactive"), 132, 226, 145, 4);
  cpTA_ = addSwatch(QStringLiteral("cpTA"), 314, 194, 9);
  cpTA_->ColorChange = [this, s = cpTA_.data()] { cpTAColorChange(s); };
  label17_ = addLabel(kColor, QStringLiteral("Label17"), QStringLiteral("TitleColorActive"), 348, 194, 202, 10);
  cpTI_ = addSwatch(QStringLiteral("cpTI"), 314, 226, 11);
  cpTI_->ColorChange = [this, s = cpTI_.data()] { cpTIColorChange(s); };
  label18_ = addLabel(kColor, QStringLiteral("Label18"), QStringLiteral("TitleColorInactive"), 348, 226, 202, 12);
  cpDA_ = addSwatch(QStringLiteral("cpDA"), 98, 260, 13);
  cpDA_->ColorChange = [this, s = cpDA_.data()] { cpDAColorChange(s); };
  label19_ = addLabel(kColor, QStringLiteral("Label19"), QStringLiteral("DescriptionColorActive"), 132, 258, 170, 14);
  cpDI_ = addSwatch(QStringLiteral("cpDI"), 314, 260, 15);
  cpDI_->ColorChange = [this, s = cpDI_.data()] { cpDIColorChange(s); };
  label20_ = addLabel(kColor, QStringLiteral("Label20"), QStringLiteral("DescriptionColorInactive"), 348, 260, 202, 16);

  label21_ = addLabel(kGeneral, QStringLiteral("Label21"), QStringLiteral("PointWidth:"), 34, 315, 112, 3);
  txtPwidth_ = addField(kGeneral, QStringLiteral("txtPwidth"), QStringLiteral("20"), 158, 313, 80, 4);
  // The opening text is given in addField, before this handler exists, so it does not overwrite
  // the bar's own value. The radius field below depends on this: it opens with "0" while the bar
  // has 5.
  txtPwidth_->TextChanged = [this, f = txtPwidth_.data()] { txtPwidthTextChanged(f); };
  udPwidth_ = addArrows(QStringLiteral("udPwidth"), 313, 5);
  udPwidth_->UpPressed = [this, a = udPwidth_.data()] { udPwidthUpPressed(a); };
  udPwidth_->DownPressed = [this, a = udPwidth_.data()] { udPwidthDownPressed(a); };
  // Made before the field it changes. That works because the press handlers look the field up
  // through txtBradius() when they run, not when they are attached.
  udBradius_ = addArrows(QStringLiteral("udBradius"), 348, 6);
  udBradius_->UpPressed = [this, a = udBradius_.data()] { udBradiusUpPressed(a); };
  udBradius_->DownPressed = [this, a = udBradius_.data()] { udBradiusDownPressed(a); };
  txtBradius_ = addField(kGeneral, QStringLiteral("txtBradius"), QStringLiteral("0"), 158, 348, 80, 7);
  txtBradius_->TextChanged = [this, f = txtBradius_.data()] { txtBradiusTextChanged(f); };
  label22_ = addLabel(kGeneral, QStringLiteral("Label22"), QStringLiteral("BorderRadius:"), 34, 350, 112, 8);
  chkMouse_ = addBox(kGeneral, QStringLiteral("chkMouse"), QStringLiteral("AllowNavigation"), 367, 313, 199, 9);
  chkMouse_->ValueChanged = [this, b = chkMouse_.data()] { chkMouseValueChanged(b); };
  btnAdd_ = addButton(QStringLiteral("btnAdd"), QStringLiteral("Add"), 34, 10);
  btnAdd_->Pressed = [this, b = btnAdd_.data()] { btnAddPressed(b); };
}

// The one way onto a page for the controls made here. It uses tabPanel1_ without a null check, so
// the panel must already be there.
void wndStepBar::addToPage(Pages page, fw::DesktopUIControl* control) { tabPanel1_->AddControlToPanel(page, control); }

fw::DesktopLabel* wndStepBar::addLabel(Pages page, const QString& name, const QString& text, int left, int top,
                                       int width, int tabIndex) {
  auto* label = DemoContentDesign::NewLabel(name, text, kBlack, left, top, width, 20, kLeftTop);
  label->Transparent(false);
  label->TabIndex(tabIndex);
  addToPage(page, label);
  return label;
}

fw::DesktopTextField* wndStepBar::addField(Pages page, const QString& name, const QString& text, int left, int top,
                                           int width, int tabIndex) {
  // Callers attach KeyUp or TextChanged to the returned field afterwards; attaching inside this
  // helper would let the opening text reach the bar.
  auto* field = DemoContentDesign::NewField(name, text, left, top, width, 22, kLeftTop);
  field->TabIndex(tabIndex);
  addToPage(page, field);
  return field;
}

fw::DesktopCheckBox* wndStepBar::addBox(Pages page, const QString& name, const QString& caption, int left, int top,
                                        int width, int tabIndex) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, 20, kLeftTop);
  box->TabIndex(tabIndex);
  addToPage(page, box);
  return box;
}

fw::DesktopPopupMenu* wndStepBar::addFontMenu(const QString& name, int left, int top, int tabIndex) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, left, top, 140, 20, kLeftTop);
  // This one row is there from the start; the names of the installed fonts are added by
  // onDemoOpening.
  menu->InitialValue(QStringLiteral("System"));
  menu->SelectedRowIndex(0);
  menu->TabIndex(tabIndex);
  addToPage(kText, menu);
  return menu;
}

KestovaColorPicker* wndStepBar::addSwatch(const QString& name, int left, int top, int tabIndex) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, left, top, 22, 22, kLeftTop);
  // The shared design is applied before the caller attaches ColorChange, so it cannot change a
  // colour of the bar.
  CardDemos::ApplySwatchDesign(*swatch);
  swatch->TabIndex(tabIndex);
  addToPage(kColor, swatch);
  return swatch;
}

fw::DesktopUpDownArrows* wndStepBar::addArrows(const QString& name, int top, int tabIndex) {
  // Left 238 is where the number fields end (158 + 80), so the arrows sit right against their
  // field. A field of another width or place needs this number changed too.
  auto* arrows = fw::Place(new fw::DesktopUpDownArrows, name, 238, top, 13, 23, kLeftTop);
  arrows->AllowTabStop(false);
  arrows->TabIndex(tabIndex);
  addToPage(kGeneral, arrows);
  return arrows;
}

fw::DesktopButton* wndStepBar::addButton(const QString& name, const QString& caption, int left, int tabIndex) {
  // Top 283 leaves 12 points under the list, which ends at 271 (115 + 156).
  auto* button = fw::Place(new fw::DesktopButton(caption), name, left, 283, 80, 20, kRightBottom);
  button->TabIndex(tabIndex);
  addToPage(kGeneral, button);
  return button;
}

// ---------------------------------------------------------------------------
// Opening: the sample steps, one row each, and the system's fonts
// ---------------------------------------------------------------------------

void wndStepBar::onDemoOpening() {
  struct Sample {
    const char* title;
    const char* description;
    KestovaStepBarItem::Alignments alignment;
  };
  const Sample samples[] = {
      {"Step 1", "The first in a series of steps to complete", KestovaStepBarItem::Alignments::Left},
      {"Step 2", "Where to go next", KestovaStepBarItem::Alignments::Center},
      {"Step 3", "And finally", KestovaStepBarItem::Alignments::Right},
  };
  for (const Sample& s : samples) {
    // The same picture is passed for both picture arguments, so the samples do not differ in their
    // icons.
    auto step = fw::New<KestovaStepBarItem>(ProjectPictures::imgNoteRocket(), ProjectPictures::imgNoteRocket(),
                                            QString::fromUtf8(s.title), QString::fromUtf8(s.description));
    step->TextAlignment(s.alignment);
    // The alignment doubles as the mark of the first sample. Another sample with Left would get
    // these colours as well.
    if (s.alignment == KestovaStepBarItem::Alignments::Left) {
      // The first step's own colours, which no colour setting overrides.
      step->BackgroundColorActive(group(Color::RGB(0xFF, 0x00, 0x00)));
      step->BackgroundColorInactive(group(Color::RGB(0x00, 0x64, 0x00)));
      step->TitleColorActive(group(Color::RGB(0x00, 0xBF, 0xFF)));
      step->TitleColorInactive(group(Color::RGB(0xA9, 0xA9, 0xA9)));
      step->DescriptionColorActive(group(Color::RGB(0xAD, 0xD8, 0xE6)));
      step->DescriptionColorInactive(group(Color::RGB(0xD2, 0x69, 0x1E)));
    }
    // The bar and the list get the step in the same pass of the loop, which gives it the same
    // index in both. The row's tag refers to this same step object, not to a second one built from
    // the texts.
    KestovaStepBar1()->Add(step);
    AppendStepRow(*lstSteps(), step, step->Title());
  }
  // Both menus get the names in the same order, so a given row is the same font in either menu.
  for (int i = 0; i < fw::System::FontCount(); ++i) {
    const QString name = fw::System::FontAt(i);
    pmFontTitle()->AddRow(name);
    pmFontDesc()->AddRow(name);
  }
  // The base class's opening work runs last, when the steps and font names are in place.
  windowProductDemo::onDemoOpening();
}

void wndStepBar::AppendStepRow(fw::DesktopListBox& list, const fw::Ref<KestovaStepBarItem>& step, const QString& text) {
  // The row is added first and its index asked for afterwards, because the tag and the second
  // column are written by index. The caller must add the step to the bar itself; this touches the
  // list alone.
  list.AddRow(text);
  const int64_t row = list.LastAddedRowIndex();
  // The tag keeps a reference to the step with its row, so the step can be reached from the list
  // without asking the bar.
  list.CellTagAt(row, 0, fw::Variant(step));
  list.CellTextAt(row, 1, step->Description());
}

// ---------------------------------------------------------------------------
// Steps: selection, deleting, adding, navigation
// ---------------------------------------------------------------------------

void wndStepBar::kestovaStepBar1SelectionChanged(KestovaStepBar* bar) {
  // Asks the bar for the step by its current index, as the event carries none. The index may name
  // no step, for example once the last step has been deleted; then there is nothing to show.
  const fw::Ref<KestovaStepBarItem> step = bar->ItemAt(bar->SelectedItem());
  if (!step) return;
  fw::MessageBox(QStringLiteral("SelectionChanged: ") + step->Title());
}

// The row is checked at both ends, so a press that belongs to no step leaves the selection alone.
// The bar is told the index directly, and the message box then comes from the bar's own
// SelectionChanged.
bool wndStepBar::lstStepsCellPressed(fw::DesktopListBox* list, int64_t row, int, double, double) {
  // Row n is step n.
  if (row >= 0 && row <= list->LastRowIndex()) KestovaStepBar1()->SelectedItem(row);
  return false;
}

void wndStepBar::btnDeletePressed(fw::DesktopButton*) {
  // Read once, before anything is removed, and used for both removals; asking the list again after
  // a removal could give another row.
  const int64_t row = lstSteps()->SelectedRowIndex();
  if (row < 0 || row > lstSteps()->LastRowIndex()) return;
  // The selected index stays: it now names the step that moved up, or none.
  KestovaStepBar1()->RemoveAt(row);
  // Must go together with the removal above. With steps A, B, C and row 1 selected, both sides end
  // as A, C; if one were left out, a press on C's row would select the wrong step or none.
  lstSteps()->RemoveRowAt(row);
}

void wndStepBar::btnAddPressed(fw::DesktopButton*) {
  // The sheet appends its step to the bar and the list itself.
  auto* sheet = new wndStepBar_Add(this);
  // Shown modally over this window, so the steps are not deleted or selected by the user here
  // while a new one is being entered.
  sheet->ShowModal(this);
}

void wndStepBar::chkMouseValueChanged(fw::DesktopCheckBox* box) { KestovaStepBar1()->AllowNavigation(box->Value()); }

// ---------------------------------------------------------------------------
// Appearance: each control writes its one member of the bar
// ---------------------------------------------------------------------------

int64_t wndStepBar::FieldNumber(const QString& text) { return DemoContentDesign::WholeNumber(text); }

// Only the upper end is held: "1000" gives 400, "12" gives 12, an empty field 0 and "-5" stays -5.
int64_t wndStepBar::TypedSize(const QString& text) { return std::min(FieldNumber(text), kMaxTypedSize); }

// Takes the row's text as the font name, so what stands in the menu is what the bar receives, the
// row "System" included.
void wndStepBar::pmFontTitleSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>&) {
  KestovaStepBar1()->TitleTextFont(menu->SelectedRowValue());
}

// The key is ignored and the whole text read again, so each key released applies the number as it
// stands: typing "24" sets 2 and then 24.
void wndStepBar::fldTitleSizeKeyUp(fw::DesktopTextField* field, const QString&) {
  KestovaStepBar1()->TitleTextSize(TypedSize(field->Text()));
}

void wndStepBar::chkTitleBoldValueChanged(fw::DesktopCheckBox* box) { KestovaStepBar1()->TitleBold(box->Value()); }

void wndStepBar::chkTitleItalicValueChanged(fw::DesktopCheckBox* box) { KestovaStepBar1()->TitleItalic(box->Value()); }

void wndStepBar::chkTitleUnderlineValueChanged(fw::DesktopCheckBox* box) {
  KestovaStepBar1()->TitleUnderline(box->Value());
}

// The description's own font; the title menu's choice is not touched.
void wndStepBar::pmFontDescSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>&) {
  KestovaStepBar1()->DescriptionTextFont(menu->SelectedRowValue());
}

// Goes through TypedSize like the title size, so the limit of 400 holds for both texts.
void wndStepBar::fldDescSizeKeyUp(fw::DesktopTextField* field, const QString&) {
  KestovaStepBar1()->DescriptionTextSize(TypedSize(field->Text()));
}

void wndStepBar::chkDescBoldValueChanged(fw::DesktopCheckBox* box) {
  KestovaStepBar1()->DescriptionBold(box->Value());
}

void wndStepBar::chkDescItalicValueChanged(fw::DesktopCheckBox* box) {
  KestovaStepBar1()->DescriptionItalic(box->Value());
}

void wndStepBar::chkDescUnderlineValueChanged(fw::DesktopCheckBox* box) {
  KestovaStepBar1()->DescriptionUnderline(box->Value());
}

// Switches the use of the custom colours without changing them. The swatch handlers below write
// their colour whether or not this box is ticked.
void wndStepBar::chkColorsValueChanged(fw::DesktopCheckBox* box) { KestovaStepBar1()->UseCustomColors(box->Value()); }

// Wraps the chosen colour in a new group, as the bar's colour members take groups. The other five
// swatch handlers work the same way.
void wndStepBar::cpBGAColorChange(KestovaColorPicker* swatch) {
  KestovaStepBar1()->BGColorActive(group(swatch->ColorValue()));
}

void wndStepBar::cpBGIColorChange(KestovaColorPicker* swatch) {
  KestovaStepBar1()->BGColorInactive(group(swatch->ColorValue()));
}

void wndStepBar::cpTAColorChange(KestovaColorPicker* swatch) {
  KestovaStepBar1()->TitleColorActive(group(swatch->ColorValue()));
}

void wndStepBar::cpTIColorChange(KestovaColorPicker* swatch) {
  KestovaStepBar1()->TitleColorInactive(group(swatch->ColorValue()));
}

void wndStepBar::cpDAColorChange(KestovaColorPicker* swatch) {
  KestovaStepBar1()->DescriptionColorActive(group(swatch->ColorValue()));
}

void wndStepBar::cpDIColorChange(KestovaColorPicker* swatch) {
  KestovaStepBar1()->DescriptionColorInactive(group(swatch->ColorValue()));
}

// Runs for typed text and for the arrows alike. No limit is applied here: the 50 belongs to the Up
// arrow, so a typed "80" is passed on as 80.
void wndStepBar::txtPwidthTextChanged(fw::DesktopTextField* field) {
  KestovaStepBar1()->PointWidth(FieldNumber(field->Text()));
}

// An emptied field counts as 0, so clearing it to type a new radius sets 0 in between.
void wndStepBar::txtBradiusTextChanged(fw::DesktopTextField* field) {
  KestovaStepBar1()->BorderRadius(FieldNumber(field->Text()));
}

// The arrows only rewrite their field; its TextChanged applies the number.
void wndStepBar::udPwidthUpPressed(fw::DesktopUpDownArrows*) {
  // Only the upper end is bounded: "49" becomes 50 and "50" stays, a typed "80" drops to 50, and
  // "-5" climbs to -4 without jumping to 0.
  txtPwidth()->Text(QString::number(stepped(txtPwidth()->Text(), 1, -kNoBound, 50)));
}

void wndStepBar::udPwidthDownPressed(fw::DesktopUpDownArrows*) {
  // The mirror case: "0" stays 0 and "-5" jumps to 0, while "80" goes to 79 because going down
  // does not enforce the 50.
  txtPwidth()->Text(QString::number(stepped(txtPwidth()->Text(), -1, 0, kNoBound)));
}

void wndStepBar::udBradiusUpPressed(fw::DesktopUpDownArrows*) {
  // Counts from the field, not from the bar. At the start the field says 0 and the bar has 5, so
  // the first press writes 1 and the bar goes from 5 to 1.
  txtBradius()->Text(QString::number(stepped(txtBradius()->Text(), 1, -kNoBound, kNoBound)));
}

void wndStepBar::udBradiusDownPressed(fw::DesktopUpDownArrows*) {
  // Stops at 0 like the width. The radius has no upper limit in either direction.
  txtBradius()->Text(QString::number(stepped(txtBradius()->Text(), -1, 0, kNoBound)));
}
