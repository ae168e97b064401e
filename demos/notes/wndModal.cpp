/*
 * Drives one modal manager from three buttons and records what it reports. A button handler finds
 * or makes a modal instance, sets its options, adds it to the manager and shows it; the manager
 * then calls back through DataAvailable, Hidden and Shown, which all end in logEvent. An answer is
 * logged first and then hides its modal. The manager must be given its window, which onDemoOpening
 * does, before a modal can be shown. The menus have no handlers: their rows are read at the moment
 * a modal is made.
 */
#include "demos/notes/wndModal.h"

#include "app/shell/ProjectPictures.h"
#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "demos/notes/modalContainers.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/Place.h"

#include <QStringList>

using fw::Color;
using fw::Locks;

namespace {

// Used for everything except the event list, which is locked on all sides and so is the one
// control that grows with the window.
constexpr Locks kModalLeftTop = Locks::Left | Locks::Top;
// The names serve three purposes: finding a modal made earlier, deciding in modalDemoDataAvailable
// whether an answer hides it, and filling the first column of the event list. A further kind of
// modal needs its name added to that check, or its answers would leave it open.
const QString kYesNoCancel = QStringLiteral("yesnocancel");
const QString kOKCancel = QStringLiteral("okcancel");
const QString kForm = QStringLiteral("form");

fw::DesktopButton* newModalButton(const QString& name, int left, int top, int width, const QString& caption) {
  auto* button = fw::Place(new fw::DesktopButton, name, left, top, width, 20, kModalLeftTop);
  button->Caption(caption);
  return button;
}

// Three squares of 200 at left 0, 200 and 400 fill the design width of 600 exactly. They end at
// 292 + 200 = 492, just above the separator at 504.
fw::DesktopRectangle* newSquare(const QString& name, int left, Color fill) {
  auto* rectangle = fw::Place(new fw::DesktopRectangle, name, left, 292, 200, 200, kModalLeftTop);
  rectangle->BorderColor(Color::RGB(0, 0, 0));
  rectangle->FillColor(fill);
  rectangle->BorderThickness(1);
  rectangle->CornerSize(0);
  return rectangle;
}

fw::DesktopLabel* newModalLabel(const QString& name, int left, int top, int width, const QString& text) {
  auto* label = new fw::DesktopLabel;
  label->TextColor(Color::RGB(0, 0, 0));
  fw::Place(label, name, left, top, width, 20, kModalLeftTop);
  label->Text(text);
  return label;
}

// Row 0 is preselected, so a modal made before the user touches the menus gets the style or
// placement of value 0.
fw::DesktopPopupMenu* newModalMenu(const QString& name, int left, const QStringList& rows) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, left, 62, 120, 20, kModalLeftTop);
  menu->AddAllRows(rows);
  menu->SelectedRowIndex(0);
  return menu;
}

}  // namespace

// The manager is made ahead of the body because its event handlers are assigned there. It has no
// window yet at this point.
wndModal::wndModal(const fw::Ref<fw::DatabaseRow>& product)
    : windowProductDemo(product), modalDemo_(std::make_unique<KestovaModal>()) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  HasBackgroundColor(false);
  Width(kDesignWidth);
  Height(kDesignHeight);
  DefaultLocation(Locations::MainScreen);

  buttonYesNoCancel_ = newModalButton(QStringLiteral("buttonYesNoCancel"), 94, 20, 129, QStringLiteral("Yes / No / Cancel"));
  AddControl(buttonYesNoCancel_);
  buttonYesNoCancel_->Pressed = [this] { buttonYesNoCancelPressed(); };

  rectangle1_ = newSquare(QStringLiteral("Rectangle1"), 0, Color::RGB(148, 17, 0));
  AddControl(rectangle1_);

  // The handlers belong to the manager, not to a single modal, so they serve all modals added
  // later and receive the instance concerned as an argument.
  modalDemo_->DataAvailable = [this](KestovaModalInstance* modal, const fw::Ref<fw::Dictionary>& result) {
    modalDemoDataAvailable(modal, result);
  };
  // Hiding and showing carry no result; the null passed here makes logEvent write "(None)" in the
  // data column.
  modalDemo_->Hidden = [this](KestovaModalInstance* modal) {
    logEvent(modal, QStringLiteral("wndModal.modalDemo.Hidden"), nullptr);
  };
  modalDemo_->Shown = [this](KestovaModalInstance* modal) {
    logEvent(modal, QStringLiteral("wndModal.modalDemo.Shown"), nullptr);
  };

  buttonOKCancel_ = newModalButton(QStringLiteral("buttonOKCancel"), 235, 20, 129, QStringLiteral("OK / Cancel"));
  AddControl(buttonOKCancel_);
  buttonOKCancel_->Pressed = [this] { buttonOKCancelPressed(); };

  buttonForm_ = newModalButton(QStringLiteral("buttonForm"), 376, 20, 129, QStringLiteral("Form"));
  AddControl(buttonForm_);
  buttonForm_->Pressed = [this] { buttonFormPressed(); };

  rectangle2_ = newSquare(QStringLiteral("Rectangle2"), 200, Color::RGB(0, 143, 0));
  AddControl(rectangle2_);
  rectangle3_ = newSquare(QStringLiteral("Rectangle3"), 400, Color::RGB(0, 84, 147));
  AddControl(rectangle3_);

  // From here to the canvas stand the controls that the overlay is meant to cover. They have no
  // press or change handlers, and nothing in the window reads their values.
  checkBox1_ = fw::Place(new fw::DesktopCheckBox, QStringLiteral("CheckBox1"), 20, 144, 100, 20, kModalLeftTop);
  checkBox1_->Caption(QStringLiteral("Untitled"));
  AddControl(checkBox1_);

  dateTimePicker1_ =
      fw::Place(new fw::DesktopDateTimePicker, QStringLiteral("DateTimePicker1"), 20, 176, 130, 22, kModalLeftTop);
  AddControl(dateTimePicker1_);

  groupBox1_ = fw::Place(new fw::DesktopGroupBox, QStringLiteral("GroupBox1"), 162, 144, 100, 136, kModalLeftTop);
  groupBox1_->Caption(QStringLiteral("Untitled"));
  AddControl(groupBox1_);

  listBox1_ = fw::Place(new fw::DesktopListBox, QStringLiteral("ListBox1"), 280, 144, 300, 136, kModalLeftTop);
  listBox1_->ColumnCount(1);
  listBox1_->HasHeader(true);
  listBox1_->HasBorder(true);
  listBox1_->HasHorizontalScrollbar(false);
  listBox1_->AllowAutoHideScrollbars(true);
  AddControl(listBox1_);

  button1_ = newModalButton(QStringLiteral("Button1"), 20, 210, 130, QStringLiteral("Button"));
  AddControl(button1_);

  canvas1_ = fw::Place(new fw::DesktopCanvas, QStringLiteral("Canvas1"), 20, 242, 130, 38, kModalLeftTop);
  canvas1_->Transparent(true);
  canvas1_->AllowFocus(false);
  canvas1_->AllowTabs(false);
  AddControl(canvas1_);
  canvas1_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { canvas1Paint(g); };

  // Top 536 plus height 166 gives the design height of 702, so the list reaches the bottom edge.
  listEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("listEvents"), 0, 536, 600, 166, Locks::All);
  listEvents_->ColumnCount(3);
  listEvents_->HasHeader(true);
  // Tabs separate the column headings. Their order is the one logEvent fills: name in column 0,
  // event in 1, data in 2.
  listEvents_->InitialValue(QStringLiteral("Name\tEvent\tData"));
  // The two fixed columns take 300 of the 600 designed width; the star leaves the rest to the
  // data, which is the longest text.
  listEvents_->ColumnWidths(QStringLiteral("150,150,*"));
  listEvents_->DefaultRowHeight(28);
  listEvents_->HasBorder(true);
  listEvents_->HasHorizontalScrollbar(false);
  listEvents_->AllowAutoHideScrollbars(true);
  AddControl(listEvents_);

  separator1_ = fw::Place(new fw::DesktopSeparator, QStringLiteral("Separator1"), 0, 94, 600, 20, kModalLeftTop);
  AddControl(separator1_);

  labelAnimation_ = newModalLabel(QStringLiteral("labelAnimation"), 20, 62, 110, QStringLiteral("Animation Style"));
  AddControl(labelAnimation_);
  // Row i is the animation style of value i.
  menuAnimationStyle_ = newModalMenu(
      QStringLiteral("menuAnimationStyle"), 142,
      {QStringLiteral("Fade"), QStringLiteral("SlideUp"), QStringLiteral("SlideDown"), QStringLiteral("SlideLeft"),
       QStringLiteral("SlideRight"), QStringLiteral("Grow"), QStringLiteral("Reveal"),
       QStringLiteral("RollHorizontal"), QStringLiteral("RollVertical"), QStringLiteral("WindowShade"),
       QStringLiteral("Doors"), QStringLiteral("None")});
  AddControl(menuAnimationStyle_);

  labelDummies_ = newModalLabel(QStringLiteral("labelDummies"), 20, 112, 560,
                           QStringLiteral("Controls for testing transparency"));
  labelDummies_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  AddControl(labelDummies_);

  separator2_ = fw::Place(new fw::DesktopSeparator, QStringLiteral("Separator2"), 0, 504, 600, 20, kModalLeftTop);
  AddControl(separator2_);

  labelPlacement_ = newModalLabel(QStringLiteral("labelPlacement"), 338, 62, 110, QStringLiteral("Placement"));
  AddControl(labelPlacement_);
  // Row i is the placement of value i.
  menuPlacement_ = newModalMenu(QStringLiteral("menuPlacement"), 460,
                           {QStringLiteral("LeftTop"), QStringLiteral("LeftMiddle"), QStringLiteral("LeftBottom"),
                            QStringLiteral("CenterTop"), QStringLiteral("CenterMiddle"),
                            QStringLiteral("CenterBottom"), QStringLiteral("RightTop"),
                            QStringLiteral("RightMiddle"), QStringLiteral("RightBottom")});
  AddControl(menuPlacement_);

  // A shown modal follows the window's size, during the drag and after it.
  Resizing = [this] { modalDemo_->Resize(); };
  // Both events are needed: Resizing keeps the modal fitted while the edge is dragged, and Resized
  // settles it at the final size.
  Resized = [this] { modalDemo_->Resize(); };
}

// Defined here and not in the header because the unique_ptr needs the complete KestovaModal type
// to delete it, and the header only declares that class.
wndModal::~wndModal() = default;

void wndModal::onDemoOpening() {
  // The manager ignores modals until it has its window.
  modalDemo_->Window(this);
  windowProductDemo::onDemoOpening();
}

// The white fill comes first, as it would otherwise cover the lines. The size is read at each
// paint, so the cross always runs from corner to corner: on the designed canvas from (0, 0) to
// (130, 38) and from (0, 38) to (130, 0).
void wndModal::canvas1Paint(fw::Graphics& g) {
  g.DrawingColor(Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, g.Width(), g.Height());
  g.DrawingColor(Color::RGB(255, 128, 0));
  g.PenSize(2);
  g.DrawLine(0, 0, g.Width(), g.Height());
  g.DrawLine(0, g.Height(), g.Width(), 0);
}

// The placement is read only when the modal is made. If the first press finds the menu on
// "CenterTop", the modal keeps value 3 even when "RightBottom" is chosen before the next press.
// The animation style menu is not consulted; the instance keeps its own default.
void wndModal::buttonYesNoCancelPressed() {
  KestovaModalInstance* modal = modalDemo_->ModalWithName(kYesNoCancel);
  if (!modal) {
    modal = new KestovaModalInstance(kYesNoCancel, new modalContainerYesNoCancel);
    modal->Placement = KestovaModalInstance::Placements(menuPlacement_->SelectedRowIndex());
    modal->AnimationLength = 500;
    modalDemo_->Add(modal);
  }
  modalDemo_->Show(modal);
}

// Made once like the Yes / No / Cancel modal, but with a fixed animation style and look of its
// own; only the placement comes from a menu.
void wndModal::buttonOKCancelPressed() {
  KestovaModalInstance* modal = modalDemo_->ModalWithName(kOKCancel);
  if (!modal) {
    modal = new KestovaModalInstance(kOKCancel, new modalContainerOKCancel);
    modal->Placement = KestovaModalInstance::Placements(menuPlacement_->SelectedRowIndex());
    modal->OverlayColor = ProjectPictures::colorModalCustomOverlay();
    // With reduced transparency set in the system, a plain RGB colour replaces the custom overlay.
    // The setting is checked only when the modal is made, so a later change does not reach the
    // existing one.
    if (KestovaColors::MacOS::IsReducedTransparency())
      modal->OverlayColor = fw::New<fw::ColorGroup>(Color::RGB(95, 158, 160));
    modal->AnimationStyle = KestovaModalInstance::AnimationStyles::WindowShade;
    modal->AnimationEasing = KestovaAnimator::Easings::ElasticOut;
    modal->AnimationLength = 1050;
    modal->BorderRadius = 10;
    modal->DismissOnPress = true;
    modalDemo_->Add(modal);
  }
  modalDemo_->Show(modal);
}

// No lookup by name is made, so both menus take effect at each press and the fields start again
// from their sample texts. Several modals then share the name "form", which is why the event
// handlers work on the instance they are given and do not search by name.
void wndModal::buttonFormPressed() {
  // A fresh form at every press; the earlier ones stay with the manager.
  auto* modal = new KestovaModalInstance(kForm, new modalContainerForm);
  modal->AnimationStyle = KestovaModalInstance::AnimationStyles(menuAnimationStyle_->SelectedRowIndex());
  modal->Placement = KestovaModalInstance::Placements(menuPlacement_->SelectedRowIndex());
  modal->AnimationEasing = KestovaAnimator::Easings::BounceOut;
  modal->AnimationLength = 900;
  modalDemo_->Add(modal);
  modalDemo_->Show(modal);
}

// The answer is logged before Hide is called, so its row is already in the list when the hiding is
// reported, and the "Hidden" row lands above it.
void wndModal::modalDemoDataAvailable(KestovaModalInstance* modal, const fw::Ref<fw::Dictionary>& result) {
  logEvent(modal, QStringLiteral("wndModal.modalDemo.DataAvailable"), result);
  // Every answer closes its modal, whatever it holds.
  const QString name = modal->Name();
  if (name.compare(kYesNoCancel, Qt::CaseInsensitive) == 0 || name.compare(kOKCancel, Qt::CaseInsensitive) == 0 ||
      name.compare(kForm, Qt::CaseInsensitive) == 0)
    modal->Hide();
}

// A result with one entry gives, for example, "button = Yes". A dictionary without entries gives
// an empty text, while a null result gives "(None)", so the two can be told apart in the list.
void wndModal::logEvent(KestovaModalInstance* modal, const QString& eventName, const fw::Ref<fw::Dictionary>& result) {
  QString data = QStringLiteral("(None)");
  if (result) {
    QStringList entries;
    for (int i = 0; i < result->KeyCount(); ++i) {
      const fw::Variant key = result->Key(i);
      entries << key.ToString() + QStringLiteral(" = ") + result->Value(key).ToString();
    }
    data = entries.join(QStringLiteral(", "));
  }
  // The new row has to be inserted first: the next two lines write to row 0 and would otherwise
  // overwrite the previous event.
  listEvents_->AddRowAt(0, modal->Name());
  // For "wndModal.modalDemo.Hidden" the last dot is at 18, so the text from 19 on, "Hidden", is
  // kept. A name without a dot gives -1 + 1 = 0 and is shown whole.
  listEvents_->CellTextAt(0, 1, eventName.mid(eventName.lastIndexOf(QLatin1Char('.')) + 1));
  listEvents_->CellTextAt(0, 2, data);
}
