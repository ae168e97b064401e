/*
 * Feeds the texts of two editable areas to a diff viewer and passes the mode, context-line and
 * output choices on to the same viewer. The constructor builds the controls, and the handlers find
 * them again by name, so the names in createControls() and in the accessors must agree. Opening
 * hands over both texts for the first time; after that each edit sends the changed side alone.
 * Printing and saving work on what the viewer holds at that moment.
 */
#include "demos/webcharts/windowProDiffViewer.h"

#include "app/shell/FileTypeSets.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/Waiting.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/io/FileType.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;

namespace {

// Both areas share top, size and look, so only name, left edge and text vary. The area is placed
// but not added: the caller must still pass it to AddControl(), and hook TextChanged after this
// call so that filling in the text raises nothing.
fw::DesktopTextArea* diffSampleArea(const char* name, int left, const QString& text) {
  auto* area =
      fw::Place(new fw::DesktopTextArea, QString::fromLatin1(name), left, 20, 270, 138, Locks::Left | Locks::Top);
  area->MultiLine(true);
  area->HasBorder(true);
  area->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  area->TextColor(Color::RGB(0, 0, 0));
  area->AllowStyledText(true);
  area->AllowSpellChecking(true);
  area->Text(text);
  return area;
}

// The labels sit in the row at height 170 between the areas and the viewer. As with the areas,
// adding the label to the window is left to the caller.
fw::DesktopLabel* diffLabel(const char* name, const QString& text, int left, Locks locks) {
  auto* l = fw::Place(new fw::DesktopLabel, QString::fromLatin1(name), left, 170, 100, 20, locks);
  l->Text(text);
  l->Multiline(false);
  l->TextColor(Color::RGB(0, 0, 0));
  return l;
}

}  // namespace

// The design size is applied before the controls are made because their positions are worked out
// for it: the viewer's 20 + 560 leaves 20 points of the 600 at the right, and its 204 + 272 leaves
// 18 of the 494 below.
windowProDiffVIewer::windowProDiffVIewer(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});
  HasBackgroundColor(false);
  createControls();
}

windowProDiffVIewer::~windowProDiffVIewer() = default;

KestovaProDiffViewer* windowProDiffVIewer::diff() const {
  return demos::NamedControl<KestovaProDiffViewer>(*this, "diff");
}
fw::DesktopTextArea* windowProDiffVIewer::valueBase() const {
  return demos::NamedControl<fw::DesktopTextArea>(*this, "valueBase");
}
fw::DesktopTextArea* windowProDiffVIewer::valueCompare() const {
  return demos::NamedControl<fw::DesktopTextArea>(*this, "valueCompare");
}
fw::DesktopPopupMenu* windowProDiffVIewer::menuMode() const {
  return demos::NamedControl<fw::DesktopPopupMenu>(*this, "menuMode");
}
fw::DesktopLabel* windowProDiffVIewer::labelContext() const {
  return demos::NamedControl<fw::DesktopLabel>(*this, "labelContext");
}
fw::DesktopTextField* windowProDiffVIewer::TextField1() const {
  return demos::NamedControl<fw::DesktopTextField>(*this, "TextField1");
}
fw::DesktopLabel* windowProDiffVIewer::labelContext1() const {
  return demos::NamedControl<fw::DesktopLabel>(*this, "labelContext1");
}
fw::DesktopSegmentedButton* windowProDiffVIewer::SegmentedButton1() const {
  return demos::NamedControl<fw::DesktopSegmentedButton>(*this, "SegmentedButton1");
}

void windowProDiffVIewer::createControls() {
  // Handlers only after each control's design values: the sample texts,
  // the first mode row and "3" raise nothing; the opening hands the texts over.
  auto* viewer = fw::Place(new KestovaProDiffViewer, QStringLiteral("diff"), 20, 204, 560, 272, Locks::All);
  AddControl(viewer);
  // Three lines and inline mode repeat the "3" in TextField1 and the first row of menuMode. Those
  // are filled in before their handlers exist, so nothing copies them to the viewer; change a
  // start value in both places.
  viewer->ChangeContextLines(3);
  viewer->Mode(KestovaProDiffViewer::Modes::Inline);
  viewer->AllowFocus(true);
  viewer->AllowFocusRing(true);
  viewer->AllowTabs(false);
  viewer->TabIndex(0);

  auto* base = diffSampleArea("valueBase", 20, SampleBaseText());
  AddControl(base);
  base->TabIndex(1);
  base->TextChanged = [this] { baseTextChanged(); };

  auto* compare = diffSampleArea("valueCompare", 310, SampleCompareText());
  AddControl(compare);
  compare->TabIndex(2);
  compare->TextChanged = [this] { compareTextChanged(); };

  auto* mode =
      fw::Place(new fw::DesktopPopupMenu, QStringLiteral("menuMode"), 432, 170, 148, 20, Locks::Top | Locks::Right);
  AddControl(mode);
  // Row order matters: modeSelected() casts the row index straight to Modes, so a row added or
  // moved here needs the enumerator of the same number.
  mode->AddRow(QStringLiteral("Inline"));
  mode->AddRow(QStringLiteral("Side-By-Side"));
  mode->SelectedRowIndex(0);
  mode->TabIndex(3);
  mode->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { modeSelected(); };

  auto* contextLabel = diffLabel("labelContext", QStringLiteral("Context Lines:"), 20, Locks::Left | Locks::Top);
  AddControl(contextLabel);
  contextLabel->TabIndex(4);

  auto* context =
      fw::Place(new fw::DesktopTextField, QStringLiteral("TextField1"), 132, 170, 80, 22, Locks::Left | Locks::Top);
  AddControl(context);
  context->Text(QStringLiteral("3"));
  context->ValidationMask(QStringLiteral("###"));
  context->MaximumCharactersAllowed(3);
  context->HasBorder(true);
  context->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  context->TextColor(Color::RGB(0, 0, 0));
  context->TabIndex(5);
  context->TextChanged = [this] { contextLinesChanged(); };

  auto* modeLabel = diffLabel("labelContext1", QStringLiteral("Mode:"), 320, Locks::Left | Locks::Top);
  AddControl(modeLabel);
  modeLabel->TextAlignment(fw::DesktopLabel::TextAlignments::Right);
  modeLabel->TabIndex(6);

  auto* output = fw::Place(new fw::DesktopSegmentedButton, QStringLiteral("SegmentedButton1"), 224, 170, 146, 24,
                           Locks::Left | Locks::Top | Locks::Right);
  AddControl(output);
  // outputPressed() tells the segments apart by this order, 0 for "Print" and 1 for "PDF". Their
  // widths, 73 + 73, fill the 146 points of the control.
  output->AddSegment(fw::New<fw::Segment>(QStringLiteral("Print"), 73));
  output->AddSegment(fw::New<fw::Segment>(QStringLiteral("PDF"), 73));
  output->SizeToFit();
  output->AllowTabs(false);
  output->AllowTabStop(false);
  output->TabIndex(7);
  output->Pressed = [this](int segmentIndex) { outputPressed(segmentIndex); };
}

// Reads the areas rather than the sample functions, so the viewer starts with exactly what the
// user sees. The inherited opening step runs once both sides are set.
void windowProDiffVIewer::onDemoOpening() {
  diff()->TextBase(valueBase()->Text());
  diff()->TextCompare(valueCompare()->Text());
  windowProductDemo::onDemoOpening();
}

// The areas are locked left and top only, so their widths are set here. The 60 is three margins of
// 20: at the design width of 600 each column gets 270, base from 20 to 290 and compare from 310 to
// 580. At 601 the half of 270.5 is cut to 270 and the spare point goes to the right margin.
void windowProDiffVIewer::onResizing() {
  // Two equal columns with 20 points left of and between them.
  const double half = (double(Width()) - 60) / 2;
  fw::DesktopTextArea* base = valueBase();
  fw::DesktopTextArea* compare = valueCompare();
  base->Left(20);
  base->Width(int(half));
  // Measured from the base area's edges just set, so base must be placed first for the gap to stay
  // 20.
  compare->Left(base->Left() + base->Width() + 20);
  compare->Width(int(half));
  windowProductDemo::onResizing();
}

void windowProDiffVIewer::baseTextChanged() { diff()->TextBase(valueBase()->Text()); }

void windowProDiffVIewer::compareTextChanged() { diff()->TextCompare(valueCompare()->Text()); }

void windowProDiffVIewer::modeSelected() {
  diff()->Mode(KestovaProDiffViewer::Modes(menuMode()->SelectedRowIndex()));
}

void windowProDiffVIewer::contextLinesChanged() {
  // The mask keeps the text to three digits; an emptied field counts 0.
  diff()->ChangeContextLines(TextField1()->Text().toLongLong());
}

// An index other than these two does nothing, so a further segment needs its own branch here.
void windowProDiffVIewer::outputPressed(int segmentIndex) {
  if (segmentIndex == 0)
    printComparison();
  else if (segmentIndex == 1)
    saveComparisonAsPDF();
}

// A RuntimeException ends here as a message instead of leaving the button's handler.
void windowProDiffVIewer::printComparison() {
  try {
    diff()->Print(nullptr);
  } catch (const fw::RuntimeException& e) {
    fw::MessageBox(QStringLiteral("The comparison could not be printed: ") + e.Message());
  }
}

// Asks for the file first, then checks that there is a comparison, then writes; each way of
// failing after a file is chosen gives its own message, while cancelling stays silent.
void windowProDiffVIewer::saveComparisonAsPDF() {
  fw::SaveFileDialog dialog;
  // The start-up registers the type; before it, the extension alone.
  const fw::Ref<fw::FileType> pdf = PDFFileTypeGroup::PDFdocument();
  dialog.Filter(pdf ? pdf->Name() : QStringLiteral("pdf"));
  dialog.Title(QStringLiteral("Save As PDF"));
  const fw::Ref<fw::FolderItem> file = dialog.ShowModal();
  // The closed test must come before any use of the controls, since diff() looks its control up in
  // this window and throws once it is gone.
  if (fw::Closed(this) || !file) return;  // the window closed meanwhile, or cancelled
  // Without a finished comparison the viewer writes nothing: say so rather
  // than leave the user looking for a file.
  if (diff()->diffs().empty()) {
    fw::MessageBox(
        QStringLiteral("Nothing was written to \"%1\": there is no comparison to save yet.").arg(file->NativePath()));
    return;
  }
  try {
    diff()->PrintToPDF(file);
  } catch (const fw::RuntimeException& e) {
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a "%2" inside the path would be taken for the second marker.
    fw::MessageBox(QStringLiteral("The PDF file \"%1\" could not be written: %2").arg(file->NativePath(), e.Message()));
    return;
  }
  // A return without an exception is not taken as success: the file must also exist.
  if (!file->Exists())
    fw::MessageBox(QStringLiteral("The PDF file \"%1\" could not be written.").arg(file->NativePath()));
}
