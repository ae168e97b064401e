/*
 * Builds the SVG demonstration window and carries each sample icon from its compiled-in file to
 * the screen. When the icon list opens, every row gets the icon's name and, as its row tag, the
 * SVG text. Selecting a row copies that tag into the text area, and the Render button draws
 * whatever the text area then holds into the viewer. The thumbnails take a separate path: at the
 * window's opening renderAll draws each row tag once and stores the picture as a cell tag, which
 * the paint handler only scales. The rows must therefore be in the list before renderAll runs.
 */
#include "demos/lists/wndSVG.h"

#include "app/shell/AppSettings.h"
#include "app/shell/DemoWindowHeader.h"
#include "demos/lists/ListDemoDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <QFile>

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Locks;
using ListDemoDesign::kBlack;
using ListDemoDesign::kWhite;

namespace {

const Color kLinkBlue = Color::RGB(0, 0, 255);
const QString kFont = QStringLiteral("Calibri");
constexpr double kFontSize = 12;

// The sample icons: the name the list shows and the icon's file in the
// set, compiled in from the pinned package (SampleIcons.cmake).
const std::pair<const char*, const char*> kSampleIcons[] = {{"About", "about"},
                                                            {"Alarm", "alarm_clock"},
                                                            {"Answers", "answers"},
                                                            {"AreaChart", "area_chart"},
                                                            {"Automatic", "automatic"}};

// The file name is put into the resource path without its ending: "alarm_clock" opens
// ":/kestova-demo-lists/flat-color-icons/alarm_clock.svg". An icon whose file does not open still
// gets its row in the list, with an empty text behind the name.
QString sampleIconText(const char* file) {
  QFile svg(QStringLiteral(":/kestova-demo-lists/flat-color-icons/%1.svg").arg(QLatin1String(file)));
  if (!svg.open(QIODevice::ReadOnly)) return {};  // an empty text renders no picture
  return QString::fromUtf8(svg.readAll());
}

// A size field's text as a whole number; empty or not a number is 0.
int64_t sizeOf(const fw::DesktopTextField* field) { return field ? fw::TruncToInt64(fw::Val(field->Text())) : 0; }

// A link opens its page wherever the button is released, if the setting
// holds a web address; anything else a deployment might carry stays closed.
void openPage(const QString& address) {
  if (DemoWindowHeader::IsWebAddress(address)) fw::System::GotoURL(address);
}

// Member 0 of the labels as designed: "Size" beside the size fields.
struct LabelDesign {
  int left, top, width, height;
  const char* text;
};
// Used both for member 0 in the constructor and for labels made later at run time, so a change
// here moves or renames both.
constexpr LabelDesign kFirstLabel{20, 223, 52, 20, "Size"};

// Hands the control back with its own type, so a control can be placed, styled and stored in one
// expression.
template <typename T>
T* styled(T* control) {
  control->FontName(kFont);
  control->FontSize(kFontSize);
  control->Transparent(true);
  return control;
}

}  // namespace

// Reads the files anew on each call. The window calls it once, when the list opens, and afterwards
// works from the row tags.
std::vector<std::pair<QString, QString>> wndSVG::SampleIcons() {
  std::vector<std::pair<QString, QString>> icons;
  for (const auto& [name, file] : kSampleIcons) icons.emplace_back(QString::fromLatin1(name), sampleIconText(file));
  return icons;
}

wndSVG::wndSVG(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(kWhite));  // kept, not painted
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  // Created in the order Tab follows.
  int tab = 0;
  // The text area widens with the window. Its right edge, 184 + 396 = 580, is also that of the
  // Render button (500 + 80) and of the viewer (20 + 560), and all three are locked to the right,
  // so they stay in line.
  fieldSource_ = styled(fw::Place(new fw::DesktopTextArea, QStringLiteral("fieldSource"), 184, 76, 396, 134,
                                  Locks::Left | Locks::Top | Locks::Right));
  fieldSource_->BackgroundColor(fw::New<fw::ColorGroup>(kWhite));
  fieldSource_->TextColor(fw::New<fw::ColorGroup>(kBlack));
  fieldSource_->AllowStyledText(true);
  fieldSource_->AllowSpellChecking(true);
  fieldSource_->TabIndex(tab++);
  AddControl(fieldSource_);

  btnRender_ = styled(fw::Place(new fw::DesktopButton(QStringLiteral("Render")), QStringLiteral("btnRender"), 500, 222,
                                80, 22, Locks::Top | Locks::Right));
  btnRender_->Default(true);
  btnRender_->TabIndex(tab++);
  AddControl(btnRender_);
  btnRender_->Pressed = [this] { btnRenderPressed(); };

  // Only the viewer is locked on all four sides, so it alone takes up added height. At the
  // designed size it ends at 256 + 160 = 416, which leaves a margin of 20 below.
  iwView_ = fw::Place(new fw::DesktopImageViewer, QStringLiteral("iwView"), 20, 256, 560, 160, Locks::All);
  iwView_->Transparent(true);
  iwView_->TabIndex(tab++);
  AddControl(iwView_);

  listIcons_ =
      fw::Place(new fw::DesktopListBox, QStringLiteral("listIcons"), 20, 77, 152, 134, Locks::Left | Locks::Top);
  fw::DesktopListBox& list = *listIcons_;
  list.FontName(kFont);
  list.FontSize(kFontSize);
  list.Transparent(true);
  list.ColumnCount(2);
  list.ColumnWidths(QStringLiteral("125,*"));
  list.HasBorder(true);
  list.TabIndex(tab++);
  AddControl(listIcons_);
  // Assigned after AddControl, so the list gets its rows only if its opening is raised later than
  // that call.
  list.Opening = [this] { listIconsOpening(); };
  list.SelectionChanged = [this] { listIconsSelectionChanged(); };
  list.PaintCellBackground = [this](fw::Graphics& g, int64_t row, int column) {
    return listIconsPaintCellBackground(g, row, column);
  };

  addLabel(0, kFirstLabel.left, kFirstLabel.top, kFirstLabel.width, kFirstLabel.height,
           QString::fromLatin1(kFirstLabel.text))
      ->TabIndex(tab++);
  // The size row runs without overlap: this field covers 76 to 115, the "x" label 117 to 137, and
  // the height field starts at 139.
  fieldWidth_ = addSizeField(QStringLiteral("fieldWidth"), 76);
  fieldWidth_->TabIndex(tab++);
  labels* times = addLabel(1, 117, 223, 20, 20, QStringLiteral("x"));
  times->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  times->TabIndex(tab++);
  fieldHeight_ = addSizeField(QStringLiteral("fieldHeight"), 139);
  fieldHeight_->TabIndex(tab++);
  addLabel(2, 20, 12, 165, 20, QStringLiteral("Sample Icons Courtesy of"))->TabIndex(tab++);
  labelLink_ = addLink(QStringLiteral("labelLink"), 169, 12, 133, 20, QStringLiteral("Icons8 Flat Color Icons"));
  labelLink_->TabIndex(tab++);
  // The address is read at the click, not when the window is built, so the link follows the
  // setting's current value.
  labelLink_->MouseUp = [](double, double) { openPage(AppSettings::IconCreditAddress()); };
  addLabel(3, 20, 44, 385, 20, QStringLiteral("Some SVG rendering completed using a customized version of the"))
      ->TabIndex(tab++);
  labelLink1_ = addLink(QStringLiteral("labelLink1"), 400, 44, 140, 20, QStringLiteral("Tolmar SVG renderer"));
  labelLink1_->TabIndex(tab++);
  labelLink1_->MouseUp = [](double, double) { openPage(AppSettings::SVGCreditAddress()); };
}

wndSVG::~wndSVG() = default;

// The callback gives the new label its design and returns the window's set. The window is
// dereferenced only inside the callback, not before AddFurther has been called.
wndSVG::labels::labels(wndSVG* window) {
  fw::ControlSet::AddFurther(this, window, [this, window]() -> fw::ControlSet& {
    window->designLabel(this, kFirstLabel.left, kFirstLabel.top, kFirstLabel.width, kFirstLabel.height,
                        QString::fromLatin1(kFirstLabel.text));
    return window->labelsSet_;
  });
}

// The index is set in the constructor of the label, before the set sees it, because the set tells
// its members apart by that number.
wndSVG::labels* wndSVG::addLabel(int index, int left, int top, int width, int height, const QString& text) {
  auto* label = new labels(index);
  designLabel(label, left, top, width, height, text);
  // The set refuses a second member with the index before the window holds
  // it.
  labelsSet_.Add(label);
  AddControl(label);
  return label;
}

// All members carry the set's name, "labels". This neither adds the label to the set nor to the
// window; that is left to the caller.
void wndSVG::designLabel(labels* label, int left, int top, int width, int height, const QString& text) {
  styled(fw::Place(label, labelsSet_.Name(), left, top, width, height, Locks::Left | Locks::Top));
  label->TextColor(kBlack);
  label->Text(text);
}

// The link does nothing when clicked until the caller assigns MouseUp; only the look, the cursor
// and the taking of the press are settled here.
fw::DesktopLabel* wndSVG::addLink(const QString& name, int left, int top, int width, int height, const QString& text) {
  auto* link = styled(fw::Place(new fw::DesktopLabel, name, left, top, width, height, Locks::Left | Locks::Top));
  link->TextColor(kLinkBlue);
  link->Underline(true);
  link->Text(text);
  AddControl(link);
  link->Opening = [link] { link->MouseCursor(fw::System::Cursors::FingerPointer()); };
  // Taking the press is what brings the release (MouseUp) to the label.
  link->MouseDown = [](double, double) { return true; };
  return link;
}

// Both fields start at 48, so pressing Render without typing asks for a 48 x 48 picture. Only name
// and left edge differ between them.
fw::DesktopTextField* wndSVG::addSizeField(const QString& name, int left) {
  auto* field = styled(fw::Place(new fw::DesktopTextField, name, left, 222, 39, 22, Locks::Left | Locks::Top));
  field->Text(QStringLiteral("48"));
  field->ValidationMask(QStringLiteral("###"));
  field->BackgroundColor(fw::New<fw::ColorGroup>(kWhite));
  field->TextColor(fw::New<fw::ColorGroup>(kBlack));
  AddControl(field);
  return field;
}

// The service is initialised before renderAll makes this window's first calls to it, and the
// thumbnails are stored before the base class goes on with the opening.
void wndSVG::onDemoOpening() {
  KestovaSVG::Initialize();
  renderAll();
  windowProductDemo::onDemoOpening();
}

// ---- Handlers ------------------------------------------------------------------------

void wndSVG::listIconsOpening() {
  for (const auto& [name, svg] : SampleIcons()) {
    listIcons_->AddRow(name);
    listIcons_->RowTagAt(listIcons_->LastAddedRowIndex(), svg);
  }
  // Must follow the loop, since row 0 and its tag have to exist when the selection handler reads
  // them.
  listIcons_->SelectedRowIndex(0);  // its SelectionChanged shows the first icon's text
}

// Replaces whatever was typed into the text area; edits are not written back to the row tag, so
// selecting the row again brings the sample's text back. The viewer keeps its picture until Render
// is pressed.
void wndSVG::listIconsSelectionChanged() {
  const int64_t row = listIcons_->SelectedRowIndex();
  if (row < 0 || row > listIcons_->LastRowIndex()) return;  // no selection keeps the text
  fieldSource_->Text(listIcons_->RowTagAt(row).StringValue());
}

bool wndSVG::listIconsPaintCellBackground(fw::Graphics& g, int64_t row, int column) {
  // The row is checked before the tag is asked for, so CellTagAt is only called for rows the list
  // holds.
  if (row < 0 || row > listIcons_->LastRowIndex()) return false;
  if (column != 1) return false;
  const fw::Ref<fw::Picture> thumbnail = listIcons_->CellTagAt(row, column).As<fw::Picture>();
  if (!thumbnail) return false;
  // Whole, into a centred square as large as the cell's smaller side.
  const double side = std::trunc(std::min(g.Width(), g.Height()));
  // In a cell 27 wide and 20 high the side is 20, drawn from x = (27 - 20) / 2 = 3.5 and y = 0.
  g.DrawPicture(thumbnail, (g.Width() - side) / 2, (g.Height() - side) / 2, side, side, 0, 0, thumbnail->Width(),
                thumbnail->Height());
  return true;
}

// Text and sizes are read at the press, so edits count without being confirmed first. "64" and an
// empty field give 64 and 0.
void wndSVG::btnRenderPressed() {
  iwView_->Image(KestovaSVG::Render(fieldSource_->Text(), sizeOf(fieldWidth_), sizeOf(fieldHeight_)));
}

void wndSVG::renderAll() {
  // Once, at opening: painting a cell only scales the stored picture.
  for (int64_t row = 0; row <= listIcons_->LastRowIndex(); ++row) {
    const QString svg = listIcons_->RowTagAt(row).StringValue();
    // Stored under column 1, the same cell tag the paint handler looks up; until it is set that
    // handler draws nothing there.
    listIcons_->CellTagAt(row, 1, KestovaSVG::Render(svg, kThumbnailSize, kThumbnailSize));
    listIcons_->RefreshCell(row, 1);
  }
}
