/*
 * Builds the signature window: the pad on top, and below it a tab panel whose Options page sets
 * the pad and whose Output page shows its result twice, as BASE64 text and as a picture. The pad's
 * Changed event leads to gsigDemoChanged, which renews the text, keeps the picture in
 * outputPicture_ and asks the canvas to redraw; cnvPicturePaint then draws the kept picture. The
 * option handlers act on the pad alone, but the pen swatch is also read when the picture is made.
 */
#include "demos/droptargets/wndSignature.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/signature/KestovaSignature.h"
#include "demos/droptargets/DropTargetDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Place.h"

using fw::Locks;

using DropTargetDesign::Group;

namespace {
const fw::Color kPadBlack = fw::Color::RGB(0, 0, 0);
const fw::Color kPadWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kPadBlue = fw::Color::RGB(0, 0, 255);
}  // namespace

wndSignature::wndSignature(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // A white group is given, but the window paints no background of its own.
  BackgroundColor(Group(kPadWhite));
  Width(kDesignWidth);
  Height(kDesignHeight);

  // Each control takes its design before its handler, so no handler runs
  // for an initial value.
  gsigDemo_ = fw::Place(new KestovaSignature, QStringLiteral("gsigDemo"), 0, 0, 412, 189,
                        Locks::Left | Locks::Top | Locks::Right);
  AddControl(gsigDemo_);
  gsigDemo_->BackgroundColor(kPadWhite);
  gsigDemo_->BorderColor(kPadBlack);
  gsigDemo_->GuideColor(kPadBlue);
  gsigDemo_->PenColor(kPadBlack);
  gsigDemo_->DrawGuide(true);
  gsigDemo_->CaptureMethod(KestovaSignature::Methods::Timer);
  gsigDemo_->PenSize(0);
  gsigDemo_->Transparent(true);
  gsigDemo_->AllowFocus(false);
  // gsigDemoChanged uses the text area, the canvas and the pen swatch, all still null at this
  // point, so nothing in the rest of the constructor may raise Changed.
  gsigDemo_->Changed = [this] { gsigDemoChanged(); };

  // Starts where the pad ends, at 189. The page controls below are placed in window coordinates
  // too: the canvas ends at 403 + 113 = 516, inside the panel's end at 536.
  tabPanel1_ = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 0, 189, 412, 347,
                         Locks::Left | Locks::Top);
  tabPanel1_->TabIndex(1);
  tabPanel1_->TabDefinition(QStringLiteral("Options\nOutput"));
  AddControl(tabPanel1_);

  popupMenu1_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("PopupMenu1"), 173, 262, 219, 22,
                          Locks::Top | Locks::Right);
  // The order of the rows matters: the handler casts the row number to KestovaSignature::Methods,
  // so each row must stand at the number of its method. Row 0 is selected to match the Timer
  // method the pad was given above.
  popupMenu1_->AddRow(QStringLiteral("Timer"));
  popupMenu1_->AddRow(QStringLiteral("DragEvent"));
  popupMenu1_->SelectedRowIndex(0);
  tabPanel1_->AddControlToPanel(Options, popupMenu1_);
  popupMenu1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    // Read at the pad's next press or drag; nothing repaints.
    const int row = popupMenu1_->SelectedRowIndex();
    // Any other number, such as -1, is ignored, so no value outside the two rows is cast. A third
    // row would need this test widened.
    if (row == 0 || row == 1) gsigDemo_->CaptureMethod(KestovaSignature::Methods(row));
  };

  label1_ = addLabel(Output, QStringLiteral("Label1"), 20, 227, 100, 20, QStringLiteral("BASE64"), true);
  txtBASE64_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("txtBASE64"), 33, 259, 359, 100,
                         Locks::Left | Locks::Top);
  txtBASE64_->TabIndex(1);
  txtBASE64_->MultiLine(true);
  txtBASE64_->HasBorder(true);
  txtBASE64_->BackgroundColor(Group(kPadWhite));
  txtBASE64_->TextColor(Group(kPadBlack));
  txtBASE64_->AllowStyledText(true);
  txtBASE64_->AllowSpellChecking(true);
  tabPanel1_->AddControlToPanel(Output, txtBASE64_);
  label2_ = addLabel(Output, QStringLiteral("Label2"), 20, 371, 100, 20, QStringLiteral("Picture"), true);
  label2_->TabIndex(2);
  cnvPicture_ = fw::Place(new fw::DesktopCanvas, QStringLiteral("cnvPicture"), 33, 403, 359, 113,
                          Locks::Left | Locks::Top);
  cnvPicture_->TabIndex(3);
  cnvPicture_->Transparent(true);
  cnvPicture_->AllowFocus(false);
  tabPanel1_->AddControlToPanel(Output, cnvPicture_);
  cnvPicture_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { cnvPicturePaint(g); };

  pushButton1_ = fw::Place(new fw::DesktopButton(QStringLiteral("Clear")), QStringLiteral("PushButton1"), 20, 227,
                           80, 22, Locks::Left | Locks::Top);
  pushButton1_->TabIndex(1);
  tabPanel1_->AddControlToPanel(Options, pushButton1_);
  // The output follows by itself, since Clear raises Changed.
  pushButton1_->Pressed = [this] { gsigDemo_->Clear(); };
  label3_ = addLabel(Options, QStringLiteral("Label3"), 20, 261, 141, 22, QStringLiteral("CaptureMethod"));
  label3_->TabIndex(2);
  chkGuide_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("DrawGuide")), QStringLiteral("chkGuide"), 173, 296,
                        219, 20, Locks::Left | Locks::Top);
  chkGuide_->TabIndex(3);
  tabPanel1_->AddControlToPanel(Options, chkGuide_);
  chkGuide_->ValueChanged = [this] { gsigDemo_->DrawGuide(chkGuide_->Value()); };
  label4_ = addLabel(Options, QStringLiteral("Label4"), 20, 328, 141, 20, QStringLiteral("GuideColor"));
  // In the tab order each colour label comes straight after its swatch: the swatches take 4, 6, 8
  // and 10, the labels 5, 7, 9 and 11.
  label4_->TabIndex(5);
  label5_ = addLabel(Options, QStringLiteral("Label5"), 20, 360, 141, 20, QStringLiteral("BackgroundColor"));
  label5_->TabIndex(7);
  label6_ = addLabel(Options, QStringLiteral("Label6"), 20, 392, 141, 20, QStringLiteral("BorderColor"));
  label6_->TabIndex(9);
  label7_ = addLabel(Options, QStringLiteral("Label7"), 20, 420, 141, 20, QStringLiteral("PenColor"));
  label7_->TabIndex(11);

  // The guide, background and border swatches start in the colours the pad was given above, so
  // they agree with it before anything is picked.
  gcpGuide_ = addSwatch(QStringLiteral("gcpGuide"), 328, kPadBlue);
  gcpGuide_->TabIndex(4);
  gcpGuide_->ColorChange = [this] { gsigDemo_->GuideColor(gcpGuide_->ColorValue()); };
  gcpBackground_ = addSwatch(QStringLiteral("gcpBackground"), 360, kPadWhite);
  gcpBackground_->TabIndex(6);
  gcpBackground_->ColorChange = [this] { gsigDemo_->BackgroundColor(gcpBackground_->ColorValue()); };
  gcpBorder_ = addSwatch(QStringLiteral("gcpBorder"), 392, kPadBlack);
  gcpBorder_->TabIndex(8);
  gcpBorder_->ColorChange = [this] { gsigDemo_->BorderColor(gcpBorder_->ColorValue()); };
  // White, not the pad's black: the output draws white strokes until a pen
  // colour is picked.
  gcpPenColor_ = addSwatch(QStringLiteral("gcpPenColor"), 420, kPadWhite);
  gcpPenColor_->TabIndex(10);
  gcpPenColor_->ColorChange = [this] { gsigDemo_->PenColor(gcpPenColor_->ColorValue()); };
}

wndSignature::~wndSignature() = default;

fw::DesktopLabel* wndSignature::addLabel(Page page, const QString& name, int left, int top, int width, int height,
                                         const QString& text, bool bold) {
  fw::DesktopLabel* label = DropTargetDesign::AddPageLabel(*tabPanel1_, page, name, left, top, width, height, text,
                                                           Locks::Left | Locks::Top);
  label->Bold(bold);
  return label;
}

KestovaColorPicker* wndSignature::addSwatch(const QString& name, int top, fw::Color colour) {
  return DropTargetDesign::AddPageSwatch(*tabPanel1_, Options, name, 173, top, 16, Locks::Left | Locks::Top, colour,
                                         kPadBlack, true);
}

// After every stroke and every Clear: the JPEG text always with background,
// border, guide and black strokes; the picture with the strokes alone.
void wndSignature::gsigDemoChanged() {
  txtBASE64_->Text(gsigDemo_->toBASE64());
  // Read at each change, so a newly picked colour shows in the picture from the next stroke or
  // Clear on.
  const fw::Color pen = gcpPenColor_->ColorValue();
  // Kept in a member because painting happens later and can recur without a new stroke; it must be
  // set before Refresh asks for the redraw.
  outputPicture_ = gsigDemo_->toPicture(false, false, false, pen);
  cnvPicture_->Refresh();
}

// Stretched over the whole canvas each way: the pad's proportions are not kept.
void wndSignature::cnvPicturePaint(fw::Graphics& g) {
  // Null until the pad's first change, so a paint before that draws nothing.
  if (!outputPicture_) return;
  // The source is the entire picture, the target the entire canvas: a picture of 400 by 200 on a
  // canvas of 359 by 113 shrinks to about 90 percent across and 57 percent down.
  g.DrawPicture(outputPicture_, 0, 0, g.Width(), g.Height(), 0, 0, outputPicture_->Width(),
                outputPicture_->Height());
}
