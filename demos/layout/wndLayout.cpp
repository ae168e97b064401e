// wndLayout
//   1. Construction: the window's design and the two creation batches
//   2. Opening and the layout's per-control options
//   3. Painting: the crossed box and the two captions
//   4. The check box and the button

#include "demos/layout/wndLayout.h"

#include "app/shell/DemoWindowHeader.h"
#include "app/shell/ProjectPictures.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaLayoutCanvas.h"
#include "controls/layout/KestovaLayoutObject.h"
#include "demos/layout/wndLayoutContainer.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/containerLayoutTest.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopOval.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopProgressWheel.h"
#include "framework/ui/DesktopRadioGroup.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <algorithm>

using fw::Color;
using fw::Locks;

namespace {

// Pins a control to the window's upper left as far as the framework's own locks go; moving and
// scaling are left to the layout. checkProportions is kept out of the layout and so simply stays
// where it is.
constexpr Locks kLeftTop = Locks::Left | Locks::Top;
const Color kBlack = Color::RGB(0, 0, 0);
const Color kWhite = Color::RGB(255, 255, 255);

const QString kAbout = QStringLiteral(
    "KestovaLayout is a versatile and powerful component that allows you to design a window in the "
    "visual window editor of your development environment "
    "and have the controls within resize to match the window's altered dimensions in real-time.");

// The first size Canvas2 painted at in this run, for every wndLayout.
struct RememberedSize {
  // Each side has its own flag because 0 is itself a size a paint can bring and so cannot mean
  // "not yet recorded".
  double width = 0;
  bool widthSet = false;
  double height = 0;
  bool heightSet = false;
};
// Made at the first call and kept until the program ends, so a window opened later measures
// against the size recorded by the first one.
RememberedSize& canvas2Original() {
  static RememberedSize size;
  return size;
}

// Both scroll bars: 0 .. 100, stepping by 1 and 20, following the thumb.
void designBar(fw::DesktopRangeControl& bar) {
  // Slider1 is set up here too, so a change of range or steps reaches it along with the scroll
  // bars.
  bar.MinimumValue(0);
  bar.MaximumValue(100);
  bar.Value(0);
  bar.LineStep(1);
  bar.PageStep(20);
  bar.AllowLiveScrolling(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

wndLayout::wndLayout(const fw::Ref<fw::DatabaseRow>& product)
    : windowProductDemo(product), layout_(std::make_unique<KestovaLayout>()) {
  BackgroundColor(fw::New<fw::ColorGroup>(kWhite));
  // The minimum starts equal to the design size; onDemoOpening sets the minimum height again once
  // the header is in.
  ApplyWindowDesign(
      *this,
      {.width = kDesignWidth, .height = kDesignHeight, .minimumWidth = kDesignWidth, .minimumHeight = kDesignHeight});
  HasBackgroundColor(false);
  // Both batches run before onDemoOpening gives the window to the layout, and they fill the
  // pointers its per-control handler compares with.
  createControls0();
  createControls1();
}

wndLayout::~wndLayout() = default;

// Builds the larger part of the controls the layout scales and sets up the layout itself. Tab
// indexes follow creation order from 0 to 28, with 12 unused; createControls1 continues at 29.
// Only controls that KestovaLayout1_InitializingObject treats specially are kept in members.
void wndLayout::createControls0() {
  auto* button1 = fw::Place(new fw::DesktopButton, QStringLiteral("Button1"), 518, 273, 80, 20, kLeftTop);
  button1->Caption(QStringLiteral("Button"));
  button1->FontSize(14);
  button1->TabIndex(0);
  AddControl(button1);

  auto* checkBox1 = fw::Place(new fw::DesktopCheckBox, QStringLiteral("CheckBox1"), 518, 305, 100, 20, kLeftTop);
  checkBox1->Caption(QStringLiteral("Untitled"));
  checkBox1->TabIndex(1);
  AddControl(checkBox1);

  auto* label1 = new fw::DesktopLabel;
  label1->TextColor(kBlack);
  fw::Place(label1, QStringLiteral("Label1"), 518, 337, 100, 20, kLeftTop);
  label1->Text(QStringLiteral("Untitled"));
  label1->TabIndex(2);
  AddControl(label1);

  auto* canvas1 = fw::Place(new fw::DesktopCanvas, QStringLiteral("Canvas1"), 20, 225, 100, 100, kLeftTop);
  canvas1->Transparent(true);
  canvas1->AllowFocusRing(true);
  canvas1->AllowFocus(false);
  canvas1->AllowTabs(false);
  canvas1->TabIndex(3);
  AddControl(canvas1);
  canvas1->Paint = [this, canvas1](fw::Graphics& g, const std::vector<fw::Rect>& areas) {
    Canvas1_Paint(canvas1, g, areas);
  };

  auto* bevel = new fw::DesktopBevelButton;
  bevel->BackgroundColor(kBlack);
  bevel->TextColor(kBlack);
  fw::Place(bevel, QStringLiteral("BevelButton1"), 518, 369, 60, 22, kLeftTop);
  bevel->Caption(QStringLiteral("Untitled"));
  bevel->AllowFocus(true);
  bevel->TabIndex(4);
  AddControl(bevel);

  auto* combo = fw::Place(new fw::DesktopComboBox, QStringLiteral("ComboBox1"), 518, 401, 80, 20, kLeftTop);
  // Each line becomes a row, so the rows exist before the next statement chooses "One".
  combo->InitialValue(QStringLiteral("One\nTwo\nThree"));
  combo->SelectedRowIndex(0);
  combo->AllowAutoComplete(false);
  combo->AllowFocusRing(true);
  combo->TabIndex(5);
  AddControl(combo);

  auto* picker =
      fw::Place(new fw::DesktopDateTimePicker, QStringLiteral("DateTimePicker1"), 518, 433, 92, 22, kLeftTop);
  picker->DisplayMode(fw::DesktopDateTimePicker::DisplayModes::DateAndTime);
  picker->HourMode(fw::DesktopDateTimePicker::HourModes::Default);
  picker->DisplaySeconds(false);
  picker->GraphicalDisplay(false);
  picker->TodayButtonCaption(QString());
  picker->TabIndex(6);
  AddControl(picker);

  auto* triangle =
      fw::Place(new fw::DesktopDisclosureTriangle, QStringLiteral("DisclosureTriangle1"), 184, 129, 18, 18, kLeftTop);
  triangle->TabIndex(7);
  AddControl(triangle);

  auto* group = fw::Place(new fw::DesktopGroupBox, QStringLiteral("GroupBox1"), 132, 225, 100, 100, kLeftTop);
  group->Caption(QStringLiteral("Untitled"));
  group->TabIndex(8);
  AddControl(group);
  // Kept so that the layout's handler can recognise the group box and hold its font size.
  groupBox1_ = group;

  // Placed on the group box at window coordinates.
  auto* list = fw::Place(new fw::DesktopListBox, QStringLiteral("ListBox1"), 139, 249, 86, 68, kLeftTop);
  // The list lies inside the box: 139 - 132 leaves 7 points at the left, 232 - 225 another 7 at
  // the right, and 249 - 225 leaves 24 at the top, where the caption goes.
  list->ColumnCount(1);
  list->HasHeader(true);
  list->HeaderAt(0, QStringLiteral("Header"));
  for (const char* row : {"One", "Two", "Three"}) list->AddRow(QString::fromLatin1(row));
  list->AllowFocusRing(true);
  // Counted from 0 again, since the list's parent is the group box and not the window.
  list->TabIndex(0);
  group->AddControl(list);

  // The bars meet without overlapping: this one spans x 0 to 623 from y 822, while Scrollbar2
  // begins at x 623 and ends at y 821.
  auto* bar1 = fw::Place(new fw::DesktopScrollbar, QStringLiteral("Scrollbar1"), 0, 822, 623, 15, kLeftTop);
  designBar(*bar1);
  bar1->AllowFocus(true);
  bar1->TabIndex(9);
  AddControl(bar1);
  scrollbar1_ = bar1;

  auto* viewer = fw::Place(new fw::DesktopImageViewer, QStringLiteral("ImageViewer1"), 244, 225, 150, 150, kLeftTop);
  viewer->TabIndex(10);
  AddControl(viewer);

  auto* progress = fw::Place(new fw::DesktopProgressBar, QStringLiteral("ProgressBar1"), 204, 129, 100, 20, kLeftTop);
  progress->Indeterminate(true);
  progress->Maximum(100);
  progress->Value(0);
  progress->TabIndex(11);
  AddControl(progress);

  auto* oval = fw::Place(new fw::DesktopOval, QStringLiteral("Oval1"), 20, 364, 100, 100, kLeftTop);
  oval->BorderColor(kBlack);
  oval->FillColor(kWhite);
  oval->BorderThickness(1.0);
  oval->TabIndex(13);
  AddControl(oval);

  auto* arrow = fw::Place(new fw::DesktopPopupArrow, QStringLiteral("PopupArrow1"), 204, 161, 10, 10, kLeftTop);
  arrow->TabIndex(14);
  AddControl(arrow);

  auto* popup = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("PopupMenu1"), 214, 161, 80, 20, kLeftTop);
  popup->InitialValue(QStringLiteral("One\nTwo\nThree"));
  popup->SelectedRowIndex(0);
  popup->TabIndex(15);
  AddControl(popup);

  auto* wheel = fw::Place(new fw::DesktopProgressWheel, QStringLiteral("ProgressWheel1"), 316, 129, 16, 16, kLeftTop);
  wheel->TabIndex(16);
  AddControl(wheel);

  auto* radios = fw::Place(new fw::DesktopRadioGroup, QStringLiteral("RadioGroup1"), 306, 161, 100, 45, kLeftTop);
  radios->AddItem(QStringLiteral("Option 1"));
  radios->AddItem(QStringLiteral("Option 2"));
  radios->SelectedIndex(0);
  radios->Horizontal(false);
  radios->TabIndex(17);
  AddControl(radios);

  auto* rectangle = fw::Place(new fw::DesktopRectangle, QStringLiteral("Rectangle1"), 132, 364, 100, 100, kLeftTop);
  rectangle->BorderColor(kBlack);
  rectangle->FillColor(kWhite);
  rectangle->BorderThickness(1.0);
  rectangle->CornerSize(0);
  rectangle->TabIndex(18);
  AddControl(rectangle);

  auto* search = fw::Place(new fw::DesktopSearchField, QStringLiteral("SearchField1"), 344, 129, 100, 22, kLeftTop);
  search->AllowRecentItems(false);
  search->MaximumRecentItems(-1);
  search->RecentItemsValue(QStringLiteral("Recent Searches"));
  search->ClearMenuItemValue(QStringLiteral("Clear"));
  search->AllowFocusRing(true);
  search->TabIndex(19);
  AddControl(search);

  auto* segmented =
      fw::Place(new fw::DesktopSegmentedButton, QStringLiteral("SegmentedButton1"), 456, 129, 104, 24, kLeftTop);
  segmented->AllowTabStop(false);
  segmented->TabIndex(20);
  // Two segments of 52 make up the 104 points given to Place. SizeToFit has to follow them, since
  // it can only measure segments already added.
  segmented->AddSegment(fw::New<fw::Segment>(QStringLiteral("One"), 52));
  segmented->AddSegment(fw::New<fw::Segment>(QStringLiteral("Two"), 52));
  segmented->SizeToFit();
  AddControl(segmented);

  auto* separator1 = fw::Place(new fw::DesktopSeparator, QStringLiteral("Separator1"), 244, 387, 150, 20, kLeftTop);
  separator1->TabIndex(21);
  AddControl(separator1);

  auto* slider = fw::Place(new fw::DesktopSlider, QStringLiteral("Slider1"), 244, 419, 150, 30, kLeftTop);
  designBar(*slider);
  slider->TabIndex(22);
  AddControl(slider);

  auto* tabs = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 406, 161, 174, 100, kLeftTop);
  tabs->TabDefinition(QStringLiteral("Tab 0\nTab 1"));
  tabs->TabIndex(23);
  AddControl(tabs);

  auto* area = new fw::DesktopTextArea;
  area->BackgroundColor(fw::New<fw::ColorGroup>(kWhite));
  area->TextColor(kBlack);
  fw::Place(area, QStringLiteral("TextArea1"), 406, 273, 100, 100, kLeftTop);
  area->MultiLine(true);
  area->HasBorder(true);
  area->AllowStyledText(true);
  area->AllowSpellChecking(true);
  area->Text(QStringLiteral("One, Two, Three") + fw::EndOfLine() + QStringLiteral("Four, Five, Six"));
  area->AllowTabs(false);
  area->AllowFocusRing(true);
  area->TabIndex(24);
  AddControl(area);

  auto* field = new fw::DesktopTextField;
  field->BackgroundColor(fw::New<fw::ColorGroup>(kWhite));
  field->TextColor(kBlack);
  fw::Place(field, QStringLiteral("TextField1"), 406, 387, 80, 22, kLeftTop);
  field->Hint(QStringLiteral("Hint"));
  field->HasBorder(true);
  field->AllowFocusRing(true);
  field->TabIndex(25);
  AddControl(field);

  auto* bar2 = fw::Place(new fw::DesktopScrollbar, QStringLiteral("Scrollbar2"), 623, 0, 15, 821, kLeftTop);
  designBar(*bar2);
  bar2->AllowFocus(true);
  bar2->TabIndex(26);
  AddControl(bar2);
  scrollbar2_ = bar2;

  layout_->BaseFontSize(12);
  // Matches the unchecked checkProportions made in createControls1; change one without the other
  // and the box shows a wrong state until it is clicked.
  layout_->ConstrainProportions(false);
  layout_->ConstrainToContent(true);
  layout_->ContentMargin(20);
  layout_->FontSizing(KestovaLayout::FontSizings::ByHeight);
  // Set here so it is in place before onDemoOpening calls View. The handler lives in layout_,
  // which this window owns, and so is destroyed with it.
  layout_->InitializingObject = [this](const fw::Ref<KestovaLayoutObject>& obj) {
    return KestovaLayout1_InitializingObject(layout_.get(), obj);
  };

  auto* canvas2 = new fw::DesktopCanvas;
  canvas2->Backdrop(ProjectPictures::layout_bg());
  // Has the same backdrop and size, 560 by 161, as KestovaLayoutCanvas1; it ends at 476 + 161 =
  // 637 and that one starts 12 points further down, at 649.
  fw::Place(canvas2, QStringLiteral("Canvas2"), 36, 476, 560, 161, kLeftTop);
  canvas2->Transparent(true);
  canvas2->AllowFocusRing(true);
  canvas2->AllowFocus(false);
  canvas2->AllowTabs(false);
  canvas2->TabIndex(27);
  AddControl(canvas2);
  canvas2->Paint = [this, canvas2](fw::Graphics& g, const std::vector<fw::Rect>& areas) {
    Canvas2_Paint(canvas2, g, areas);
  };

  auto* test = new containerLayoutTest;
  test->Name(QStringLiteral("layoutTestContainer1"));
  test->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(148, 17, 0)));
  test->HasBackgroundColor(true);
  test->Transparent(true);
  test->AllowFocus(false);
  test->AllowFocusRing(false);
  test->AllowTabs(true);
  // This control goes through EmbedWithin and not Place, so its name and locks are set one by one;
  // the locks amount to kLeftTop.
  test->LockLeft(true);
  test->LockTop(true);
  test->LockRight(false);
  test->LockBottom(false);
  test->TabIndex(28);
  test->EmbedWithin(this, 20, 129, 152, 84);
  layoutTestContainer1_ = test;
}

// Builds the top band and the second caption canvas. The four controls of the band are kept in
// members because the layout's handler shuts them out by pointer, which leaves them to the
// framework locks given here.
void wndLayout::createControls1() {
  auto* about = new fw::DesktopLabel;
  about->TextColor(kBlack);
  // Locked at left and right, the label widens with the window: 100 points more turn its 579 into
  // 679.
  fw::Place(about, QStringLiteral("labelAbout"), 20, 20, 579, 62, Locks::Left | Locks::Top | Locks::Right);
  about->Multiline(true);
  about->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  about->Text(kAbout);
  about->TabIndex(29);
  AddControl(about);
  labelAbout_ = about;

  auto* check = fw::Place(new fw::DesktopCheckBox, QStringLiteral("checkProportions"), 20, 86, 194, 20, kLeftTop);
  check->Caption(QStringLiteral("Constrain Proportions"));
  check->Value(false);
  check->TabIndex(30);
  AddControl(check);
  checkProportions_ = check;
  check->ValueChanged = [this, check] { checkProportions_ValueChanged(check); };

  auto* separator = fw::Place(new fw::DesktopSeparator, QStringLiteral("separatorMain"), 20, 110, 579, 20,
                              Locks::Left | Locks::Top | Locks::Right);
  separator->TabIndex(31);
  AddControl(separator);
  separatorMain_ = separator;

  // Without Locks::Left the button keeps its width of 125 and travels with the window's right
  // edge.
  auto* button =
      fw::Place(new fw::DesktopButton, QStringLiteral("buttonContainer"), 473, 86, 125, 20, Locks::Top | Locks::Right);
  button->Caption(QStringLiteral("Container Test"));
  button->TabIndex(32);
  AddControl(button);
  buttonContainer_ = button;
  button->Pressed = [this, button] { buttonContainer_Pressed(button); };

  auto* layoutCanvas = new KestovaLayoutCanvas;
  layoutCanvas->Backdrop(ProjectPictures::layout_bg());
  fw::Place(layoutCanvas, QStringLiteral("KestovaLayoutCanvas1"), 36, 649, 560, 161, kLeftTop);
  layoutCanvas->AllowSizeReduction(true);
  layoutCanvas->DrawingMode(KestovaLayoutCanvas::DrawingModes::Stretch);
  // The canvas's own scaling of the paint event is off; the handler gets the ratios instead and
  // DrawCaption applies them to font and shadow.
  layoutCanvas->ScalePaintEvent(false);
  layoutCanvas->Transparent(true);
  layoutCanvas->AllowFocusRing(true);
  layoutCanvas->AllowFocus(false);
  layoutCanvas->AllowTabs(false);
  layoutCanvas->TabIndex(33);
  AddControl(layoutCanvas);
  layoutCanvas->Paint = [this, layoutCanvas](fw::Graphics& g, const std::vector<fw::Rect>& areas, fw::Size originalSize,
                                             double widthRatio, double heightRatio) {
    KestovaLayoutCanvas1_Paint(layoutCanvas, g, areas, originalSize, widthRatio, heightRatio);
  };
}

// ---------------------------------------------------------------------------
// 2. Opening and the layout's per-control options
// ---------------------------------------------------------------------------

void wndLayout::onDemoOpening() {
  // The minimum counts the header, so it applies once the header is in: set
  // before, it would hold the design to 910 whenever the window is sized
  // ahead of its opening (the application's menu bar does), and the header
  // would then grow it 74 more.
  MinimumHeight(kMinimumHeight);
  // Called only now because the controls, their pointers and the handler are all complete; the
  // layout can ask about each control from here on.
  layout_->View(this);
  windowProductDemo::onDemoOpening();
}

// Decides how the layout treats each control: true keeps it out, false lets it in with the locks
// set here. A control that fits no branch goes in with its options unchanged. The null tests come
// first so that an object without control or container cannot match a member that is null.
bool wndLayout::KestovaLayout1_InitializingObject(KestovaLayout*, const fw::Ref<KestovaLayoutObject>& obj) {
  const fw::DesktopUIControl* control = obj->Control();
  const fw::DesktopContainer* container = obj->Container();
  // The top band and the header stay out: they follow their own locks.
  if ((control && (control == labelAbout_ || control == checkProportions_ || control == separatorMain_ ||
                   control == buttonContainer_)) ||
      dynamic_cast<const DemoWindowHeader*>(container))
    return true;
  // The embedded container is recognised through Container(), the controls below through
  // Control().
  if (container && container == layoutTestContainer1_) {
    obj->LockLeft(true);
    obj->LockTop(true);
  } else if (control && control == groupBox1_) {
    // The box scales but its caption keeps its font size.
    obj->LockFontSize(true);
  } else if (control && control == scrollbar1_) {
    obj->LockLeft(true);
    obj->LockRight(true);
    obj->LockBottom(true);
    // Locked at both ends, the bar follows the window's width; this keeps its thickness at 15.
    obj->LockHeight(true);
  } else if (control && control == scrollbar2_) {
    obj->LockTop(true);
    obj->LockRight(true);
    obj->LockBottom(true);
    // The same turned upright: the bar follows the height and stays 15 wide.
    obj->LockWidth(true);
  }
  return false;
}

// ---------------------------------------------------------------------------
// 3. Painting
// ---------------------------------------------------------------------------

void wndLayout::Canvas1_Paint(fw::DesktopCanvas*, fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double w = g.Width(), h = g.Height();
  g.DrawingColor(kWhite);
  // Filled first, since the canvas is transparent and a later fill would cover the frame and the
  // diagonals.
  g.FillRectangle(0, 0, w, h);
  g.DrawingColor(kBlack);
  g.DrawRectangle(0, 0, w, h);
  g.DrawLine(0, 0, w, h);
  g.DrawLine(0, h, w, 0);
}

void wndLayout::Canvas2_Paint(fw::DesktopCanvas*, fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double w = g.Width(), h = g.Height();
  RememberedSize& original = canvas2Original();
  if (!original.widthSet) {
    original.width = w;
    original.widthSet = true;
  }
  if (!original.heightSet) {
    original.height = h;
    original.heightSet = true;
  }
  // A first paint with no area would leave nothing to measure against.
  const double rw = original.width > 0 ? w / original.width : 1.0;
  const double rh = original.height > 0 ? h / original.height : 1.0;
  // The larger ratio wins. If the first paint was 560 by 161 and this one is 840 by 161, the
  // ratios are 1.5 and 1, and the caption is drawn at 1.5.
  DrawCaption(g, QStringLiteral("DesktopCanvas"), std::max(rw, rh));
}

void wndLayout::KestovaLayoutCanvas1_Paint(KestovaLayoutCanvas*, fw::Graphics& g, const std::vector<fw::Rect>&,
                                           fw::Size, double widthRatio, double heightRatio) {
  // The canvas supplies the ratios, but the larger one is chosen as in Canvas2_Paint, so both
  // captions follow the same rule.
  DrawCaption(g, QStringLiteral("KestovaLayoutCanvas"), std::max(widthRatio, heightRatio));
}

void wndLayout::DrawCaption(fw::Graphics& g, const QString& text, double ratio) {
  const double w = g.Width(), h = g.Height();
  // Rounded to single precision before it is set; a ratio of 1.5 gives 36. It must precede the
  // measuring below, which depends on the font size.
  g.FontSize(double(float(24 * ratio)));
  // Truncated to whole points: 1.5 gives 1, 2.5 gives 2, and below 1 the offset is 0, leaving only
  // the blur around the letters.
  const int offset = fw::TruncToInt(1 * ratio);
  // The blur is not truncated: a ratio of 1.5 gives 4.5. The brush has to be set before DrawText
  // for the caption to cast a shadow.
  g.ShadowBrush(fw::New<fw::ShadowBrush>(offset, offset, kBlack, 3 * ratio));
  g.DrawingColor(kWhite);
  const double tw = g.TextWidth(text);
  const double th = g.TextHeight();
  // DrawText takes the baseline, so the ascent is added to the top of the centred line. With h
  // 161, a text height of 29 and an ascent of 23, the top is 66 and the baseline 89.
  g.DrawText(text, (w - tw) / 2, g.FontAscent() + (h - th) / 2, tw, false);
}

// ---------------------------------------------------------------------------
// 4. The check box and the button
// ---------------------------------------------------------------------------

void wndLayout::checkProportions_ValueChanged(fw::DesktopCheckBox* sender) {
  // Only the option changes here; no new arrangement is requested in this handler.
  layout_->ConstrainProportions(sender->Value());
}

void wndLayout::buttonContainer_Pressed(fw::DesktopButton*) {
  // Modeless and on its own: it outlives this window.
  auto* window = new wndLayoutContainer;
  // The pointer is not kept, so each press opens a further window and this one has no hold on it.
  window->Show();
}
