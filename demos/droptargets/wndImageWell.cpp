/*
 * Builds the image well's settings window and passes changes in the settings controls to the well
 * through small lambdas. CreateControls makes the tab panel first, since the helpers put their
 * controls on its pages, and the well last. The lambdas hold the window and look up its member
 * pointers when they run, so they may name controls that are created later. Pictures reach the
 * well by two routes, the open dialog and a drop; files from either go through loadPicture, while
 * dropped picture data is set directly.
 */
#include "demos/droptargets/wndImageWell.h"

#include "app/shell/FileTypeSets.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "demos/droptargets/DropTargetDesign.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/Waiting.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/DragItem.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

using fw::Locks;

using DropTargetDesign::Group;

namespace {
const fw::Color kWellBlack = fw::Color::RGB(0, 0, 0);
const fw::Color kWellWhite = fw::Color::RGB(255, 255, 255);
}  // namespace

wndImageWell::wndImageWell(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // A white group is given, but the window paints no background of its own.
  BackgroundColor(Group(kWellWhite));
  Width(kDesignWidth);
  Height(kDesignHeight);
  HasMaximizeButton(false);
  CreateControls();
}

wndImageWell::~wndImageWell() = default;

// ---- Building ---------------------------------------------------------------------
// Each control takes its design before its handlers are attached, so no
// handler runs for an initial value.

fw::DesktopLabel* wndImageWell::addLabel(Page page, const QString& name, int left, int top, int width, int height,
                                         const QString& text, bool lockTop) {
  // One vertical edge is locked, top or bottom, never both; callers that say nothing get the
  // bottom, the edge the tab panel is locked to.
  return DropTargetDesign::AddPageLabel(*tabPanel1_, page, name, left, top, width, height, text,
                                        Locks::Left | (lockTop ? Locks::Top : Locks::Bottom));
}

fw::DesktopCheckBox* wndImageWell::addCheckBox(Page page, const QString& name, int left, int top, int width,
                                               const QString& caption, bool lockTop) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, 20,
                        Locks::Left | (lockTop ? Locks::Top : Locks::Bottom));
  tabPanel1_->AddControlToPanel(page, box);
  return box;
}

fw::DesktopTextField* wndImageWell::addTextField(Page page, const QString& name, int left, int top, int width,
                                                 const QString& text, bool stretch) {
  // The left and bottom edges are locked in every case; stretch adds the right one, so that the
  // field can widen with the window. The caption field asks for it, the short number fields do
  // not.
  auto* field = fw::Place(new fw::DesktopTextField, name, left, top, width, 22,
                          Locks::Left | Locks::Bottom | (stretch ? Locks::Right : Locks::None));
  field->BackgroundColor(Group(kWellWhite));
  field->TextColor(Group(kWellBlack));
  field->Text(text);
  tabPanel1_->AddControlToPanel(page, field);
  return field;
}

// Unlike the other helpers, this one puts nothing on a page: the caller must pass the slider to
// AddControlToPanel itself. The start value of 50 agrees with the text given to the label beside
// each slider.
fw::DesktopSlider* wndImageWell::addSlider(const QString& name, int left, int top, int width) {
  auto* slider = fw::Place(new fw::DesktopSlider, name, left, top, width, 22, Locks::Left | Locks::Right | Locks::Bottom);
  slider->MinimumValue(0);
  slider->MaximumValue(100);
  slider->Value(50);
  slider->LineStep(1);
  slider->PageStep(20);
  slider->AllowLiveScrolling(true);
  return slider;
}

KestovaColorPicker* wndImageWell::addSwatch(Page page, const QString& name, int left, int top, int side,
                                            bool lockTop) {
  KestovaColorPicker* swatch =
      DropTargetDesign::AddPageSwatch(*tabPanel1_, page, name, left, top, side,
                                      Locks::Left | (lockTop ? Locks::Top : Locks::Bottom), kWellBlack, kWellWhite, false);
  swatch->AllowFocusRing(true);
  swatch->AllowTabs(false);
  return swatch;
}

void wndImageWell::CreateControls() {
  // Must come before any helper call: they dereference tabPanel1_, which is null until now.
  // Positions on the pages count from the window, not the panel: the caption slider's top of 402
  // lies within the panel's 173 to 467.
  tabPanel1_ = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 20, 173, 647, 294,
                         Locks::Left | Locks::Right | Locks::Bottom);
  // The titles are in the order of the Page values: General 0, Caption 1, Grid 2. Change one and
  // the other must follow, or controls land under the wrong title.
  tabPanel1_->TabDefinition(QStringLiteral("General\nCaption\nGrid"));
  AddControl(tabPanel1_);

  // Page "Caption": the opacity slider and its caption first, as designed.
  sldCaptionOpacity_ = addSlider(QStringLiteral("sldCaptionOpacity"), 180, 402, 420);
  tabPanel1_->AddControlToPanel(Caption, sldCaptionOpacity_);
  // lblCapOp_ and the well do not exist yet; the lambda captures this and reads both members when
  // the slider moves, by which time CreateControls has filled them.
  sldCaptionOpacity_->ValueChanged = [this] {
    lblCapOp_->Text(QString::number(sldCaptionOpacity_->Value()));
    kestovaImageWell1_->CaptionOpacity(sldCaptionOpacity_->Value());
  };
  label1_ = addLabel(Caption, QStringLiteral("Label1"), 40, 402, 130, 22, QStringLiteral("CaptionOpacity"));
  checkBox4_ = addCheckBox(Caption, QStringLiteral("CheckBox4"), 40, 312, 250, QStringLiteral("ShowZoomInCaption"));
  // The box sends its own value and does not flip the well's. It starts clear while the well's
  // property is on, so the first tick sends true and keeps it on; clearing the box then sends
  // false and turns it off. The other boxes with handlers work alike.
  checkBox4_->ValueChanged = [this] { kestovaImageWell1_->ShowZoomInCaption(checkBox4_->Value()); };
  checkBox3_ = addCheckBox(Caption, QStringLiteral("CheckBox3"), 40, 288, 250, QStringLiteral("ShowOpenInCaption"));
  checkBox3_->ValueChanged = [this] { kestovaImageWell1_->ShowOpenInCaption(checkBox3_->Value()); };
  checkBox2_ = addCheckBox(Caption, QStringLiteral("CheckBox2"), 40, 264, 250, QStringLiteral("ShowCaptionOnHover"));
  checkBox2_->ValueChanged = [this] { kestovaImageWell1_->ShowCaptionOnHover(checkBox2_->Value()); };
  chkCaption_ = addCheckBox(Caption, QStringLiteral("chkCaption"), 40, 240, 250, QStringLiteral("ShowCaption"));
  chkCaption_->ValueChanged = [this] { kestovaImageWell1_->ShowCaption(chkCaption_->Value()); };
  staticText1_ = addLabel(Caption, QStringLiteral("StaticText1"), 40, 210, 100, 22, QStringLiteral("Caption:"));
  editField1_ = addTextField(Caption, QStringLiteral("EditField1"), 144, 210, 503, QString(), true);
  // Runs when the text changes. loadPicture gives the well a file name without writing it here, so
  // the next edit replaces that name with the field's text.
  editField1_->TextChanged = [this] { kestovaImageWell1_->Caption(editField1_->Text()); };
  // Made without addLabel, which always locks the left edge: this reading is locked to the right,
  // so it stays beside the slider's right end, which is at 180 + 420 = 600, ten points short of
  // it.
  lblCapOp_ = DropTargetDesign::AddPageLabel(*tabPanel1_, Caption, QStringLiteral("lblCapOp"), 610, 402, 37, 22,
                                             QStringLiteral("50"), Locks::Right | Locks::Bottom);

  // Page "General".
  label3_ = addLabel(General, QStringLiteral("Label3"), 40, 270, 170, 22, QStringLiteral("SmallKeyboardMovement:"));
  label2_ = addLabel(General, QStringLiteral("Label2"), 40, 240, 170, 22, QStringLiteral("LargeKeyboardMovement:"));
  // As designed, no handler: the box leaves the well's keyboard movement alone.
  chkKeyboard_ =
      addCheckBox(General, QStringLiteral("chkKeyboard"), 40, 210, 250, QStringLiteral("EnableKeyboardMovement"));
  // Narrower than the other boxes, at 96, so it ends at 136 and leaves room for the border colour
  // swatch that starts at 140 in the same row.
  checkBox6_ = addCheckBox(General, QStringLiteral("CheckBox6"), 40, 330, 96, QStringLiteral("Border"));
  checkBox6_->ValueChanged = [this] { kestovaImageWell1_->Border(checkBox6_->Value()); };
  checkBox5_ = addCheckBox(General, QStringLiteral("CheckBox5"), 40, 302, 250, QStringLiteral("AllowDrag"));
  checkBox5_->ValueChanged = [this] { kestovaImageWell1_->AllowDrag(checkBox5_->Value()); };
  txtSmallChange_ = addTextField(General, QStringLiteral("txtSmallChange"), 220, 270, 80, QStringLiteral("10"));
  // The text is parsed anew at every change, so numbers on the way count too: typing 25 into an
  // empty field can pass 2 and then 25. A fraction is cut, not rounded: "2.7" gives 2.
  txtSmallChange_->TextChanged = [this] { kestovaImageWell1_->SmallKeyboardMovement(stepOf(*txtSmallChange_)); };
  txtLargeChange_ = addTextField(General, QStringLiteral("txtLargeChange"), 220, 240, 80, QStringLiteral("1"));
  txtLargeChange_->TextChanged = [this] { kestovaImageWell1_->LargeKeyboardMovement(stepOf(*txtLargeChange_)); };

  // Page "Grid".
  sldGridOpacity_ = addSlider(QStringLiteral("sldGridOpacity"), 180, 302, 420);
  tabPanel1_->AddControlToPanel(Grid, sldGridOpacity_);
  sldGridOpacity_->ValueChanged = [this] {
    lblGridOp_->Text(QString::number(sldGridOpacity_->Value()));
    kestovaImageWell1_->GridOpacity(sldGridOpacity_->Value());
  };
  label6_ = addLabel(Grid, QStringLiteral("Label6"), 40, 302, 130, 22, QStringLiteral("GridOpacity"));
  lblGridOp_ = DropTargetDesign::AddPageLabel(*tabPanel1_, Grid, QStringLiteral("lblGridOp"), 610, 302, 37, 22,
                                              QStringLiteral("50"), Locks::Right | Locks::Bottom);
  cpGrid_ = addSwatch(Grid, QStringLiteral("cpGrid"), 180, 270, 22, false);
  // The event carries no colour, so the handler asks the swatch for it. The other four swatches do
  // the same.
  cpGrid_->ColorChange = [this] { kestovaImageWell1_->GridColor(cpGrid_->ColorValue()); };
  label5_ = addLabel(Grid, QStringLiteral("Label5"), 40, 270, 130, 22, QStringLiteral("GridColor:"));
  chkGrid_ = addCheckBox(Grid, QStringLiteral("chkGrid"), 40, 210, 250, QStringLiteral("ShowGrid"));
  chkGrid_->ValueChanged = [this] { kestovaImageWell1_->ShowGrid(chkGrid_->Value()); };
  label4_ = addLabel(Grid, QStringLiteral("Label4"), 40, 240, 130, 22, QStringLiteral("GridSize:"));
  txtGridSize_ = addTextField(Grid, QStringLiteral("txtGridSize"), 180, 240, 80, QStringLiteral("10"));
  txtGridSize_->TextChanged = [this] { kestovaImageWell1_->GridSize(stepOf(*txtGridSize_)); };

  // The caption colours, back on page "Caption".
  cpCaptionBG_ = addSwatch(Caption, QStringLiteral("cpCaptionBG"), 180, 340, 22, false);
  cpCaptionBG_->ColorChange = [this] { kestovaImageWell1_->CaptionBGColor(cpCaptionBG_->ColorValue()); };
  label7_ = addLabel(Caption, QStringLiteral("Label7"), 40, 340, 130, 22, QStringLiteral("CaptionBGColor:"));
  cpCaptionFore_ = addSwatch(Caption, QStringLiteral("cpCaptionFore"), 180, 370, 22, false);
  cpCaptionFore_->ColorChange = [this] { kestovaImageWell1_->CaptionForeColor(cpCaptionFore_->ColorValue()); };
  label8_ = addLabel(Caption, QStringLiteral("Label8"), 40, 370, 130, 22, QStringLiteral("CaptionForeColor:"));

  // The border and background swatches of page "General", and snapping.
  colBorder_ = addSwatch(General, QStringLiteral("colBorder"), 140, 330, 20, true);
  colBorder_->ColorChange = [this] { kestovaImageWell1_->BorderColor(colBorder_->ColorValue()); };
  label9_ = addLabel(General, QStringLiteral("Label9"), 40, 360, 96, 20, QStringLiteral("BGColor:"), true);
  colBG_ = addSwatch(General, QStringLiteral("colBG"), 140, 360, 20, true);
  colBG_->ColorChange = [this] { kestovaImageWell1_->BGColor(colBG_->ColorValue()); };
  checkBox1_ = addCheckBox(Grid, QStringLiteral("CheckBox1"), 40, 334, 250, QStringLiteral("SnapToGrid"), true);
  checkBox1_->ValueChanged = [this] { kestovaImageWell1_->SnapToGrid(checkBox1_->Value()); };

  // The well, last: every handler above finds it once the window is open.
  auto* well = fw::Place(new KestovaImageWell, QStringLiteral("KestovaImageWell1"), 20, 14, 647, 147, Locks::All);
  // The well has all four edges locked while the panel has no top lock, so extra window height
  // goes to the well and the panel keeps its own.
  AddControl(well);
  well->AllowDrag(true);
  well->AllowFocus(false);
  well->AllowFocusRing(true);
  well->AllowTabs(false);
  well->BGColor(kWellWhite);
  well->Border(true);
  well->BorderColor(fw::Color::RGB(0xCC, 0xCC, 0xCC));
  well->Caption(QString());
  well->CaptionBGColor(fw::Color::RGB(0x00, 0x00, 0x9A));
  well->CaptionForeColor(kWellWhite);
  well->CaptionOpacity(50);
  well->EnableKeyboardMovement(true);
  well->GridColor(kWellBlack);
  well->GridOpacity(50);
  well->GridSize(5);
  well->ImageX(0);
  well->ImageY(0);
  well->LargeKeyboardMovement(10);
  well->ShowCaption(true);
  well->ShowCaptionOnHover(true);
  well->ShowGrid(true);
  well->ShowOpenInCaption(true);
  well->ShowZoomInCaption(true);
  well->SmallKeyboardMovement(1);
  well->SnapToGrid(true);
  well->Transparent(true);
  well->ZoomLevel(0);
  // The member is set once the design is complete; until here it is null, and a settings handler
  // that ran earlier would dereference null.
  kestovaImageWell1_ = well;
  well->ClickOpen = [this] { kestovaImageWell1ClickOpen(); };
  well->DropObject = [this](fw::DragItem& item, fw::DragItem::Types) { kestovaImageWell1DropObject(item); };
  well->Opening = [this] { kestovaImageWell1Opening(); };
}

// ---- Handlers ---------------------------------------------------------------------

int wndImageWell::stepOf(const fw::DesktopTextField& field) { return fw::TruncToInt(fw::Val(field.Text())); }

// Both kinds are announced because kestovaImageWell1DropObject handles both: picture data carried
// by the drag, and files of the types ImageWellDropTypes gives.
void wndImageWell::kestovaImageWell1Opening() {
  kestovaImageWell1_->AcceptPictureDrop();
  kestovaImageWell1_->AcceptFileDrop(ImageWellDropTypes::All());
}

void wndImageWell::kestovaImageWell1ClickOpen() {
  fw::OpenDialog dialog;
  // With no supported type the dialog opens without this filter. The filter concerns what the
  // dialog offers; loadPicture still decides whether the chosen file holds a picture.
  if (const fw::Ref<fw::FileType> supported = ImageWellDropTypes::Supported()) dialog.Filter(supported->ToString());
  const fw::Ref<fw::FolderItem> file = dialog.ShowModal();
  if (fw::Closed(this) || !file) return;  // the window closed meanwhile, or cancelled
  loadPicture(file);
}

// Only the item the drop delivers counts: of several files, the first. A
// picture wins over a file when the item carries both.
void wndImageWell::kestovaImageWell1DropObject(fw::DragItem& item) {
  // Picture data brings no file name, so this branch sets no caption; a dropped file goes on to
  // loadPicture, which sets both image and caption.
  if (item.PictureAvailable()) {
    kestovaImageWell1_->Image(item.Picture());
    return;
  }
  const fw::Ref<fw::FolderItem> file = item.FolderItem();
  if (!file) return;
  loadPicture(file);
}

void wndImageWell::loadPicture(const fw::Ref<fw::FolderItem>& file) {
  // Stays null when OpenWithin throws a fw::RuntimeException, so the one test below covers both a
  // thrown error and a null result.
  fw::Ref<fw::Picture> picture;
  try {
    // A file from outside: a pipe, a device or a huge file is refused at
    // once, as a file that holds no picture.
    picture = fw::Picture::OpenWithin(file->NativePath(), fw::Picture::kHandedMaxBytes,
                                      fw::Picture::kHandedMaxPixels);
  } catch (const fw::RuntimeException&) {
  }
  if (!picture) {
    // Unreadable or no picture: the well keeps what it showed.
    fw::MessageBox(QStringLiteral("\"%1\" could not be opened as a picture.").arg(file->Name()));
    return;
  }
  // Reached with a picture in hand, so image and caption are set together or not at all.
  kestovaImageWell1_->Image(picture);
  kestovaImageWell1_->Caption(file->Name());
}
