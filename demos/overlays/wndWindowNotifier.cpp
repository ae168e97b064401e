/*
 * Turns a form into notes and logs what the notifier reports about them. The constructor builds
 * the form and the log, then creates the notifier and connects its events to the log. A press on
 * Show reads the form, builds a note with the current running number and hands it over; the events
 * come back with that note, and logMessage writes each as the top row. On closing, the log is shut
 * and the events are disconnected before the remaining notes are removed.
 */
#include "demos/overlays/wndWindowNotifier.h"

#include "app/shell/ProjectPictures.h"
#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/containerNote.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioGroup.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

#include <utility>

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kFormLeftTop = Locks::Left | Locks::Top;
// Adds the right edge, so the text inputs widen with the window: at the designed 600 they end at
// 103 + 477 = 580, leaving 20.
constexpr Locks kFormAcross = Locks::Left | Locks::Top | Locks::Right;

// The fixed width of 71 leaves 12 before the field beside it, in both columns: 20 + 71 + 12 = 103
// and 341 + 71 + 12 = 424.
fw::DesktopLabel* newFormLabel(const QString& name, int left, int top, const QString& text) {
  auto* label = new fw::DesktopLabel;
  label->TextColor(Color::RGB(0, 0, 0));
  fw::Place(label, name, left, top, 71, 20, kFormLeftTop);
  label->Text(text);
  return label;
}

// A template so that the caller gets its own type back: the content area needs further setters
// that are called on the result. The type must offer the setters used here.
template <typename T>
T* newTextInput(T* input, const QString& name, int top, int height, const QString& text) {
  input->TextColor(Color::RGB(0, 0, 0));
  input->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  fw::Place(input, name, 103, top, 477, height, kFormAcross);
  input->HasBorder(true);
  input->Text(text);
  return input;
}

fw::DesktopPopupMenu* newFormMenu(const QString& name, int left, const QStringList& rows) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, left, 198, 156, 20, kFormLeftTop);
  menu->AddAllRows(rows);
  // Selects a row at once, so Show finds a valid type even if the menu is never touched.
  menu->SelectedRowIndex(0);
  return menu;
}

fw::DesktopCheckBox* newFormCheck(const QString& name, int top, int width, const QString& caption, bool on) {
  auto* check = fw::Place(new fw::DesktopCheckBox, name, 20, top, width, 20, kFormLeftTop);
  check->Caption(caption);
  check->Value(on);
  return check;
}

}  // namespace

wndWindowNotifier::wndWindowNotifier(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  HasBackgroundColor(false);
  // The designed size is also the minimum. The Show button and the log are locked to the bottom,
  // and in a lower window they would slide up over the form.
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                           .height = kDesignHeight,
                           .minimumWidth = kDesignWidth,
                           .minimumHeight = kDesignHeight});

  titleLabel_ = newFormLabel(QStringLiteral("titleLabel"), 20, 20, QStringLiteral("Title"));
  AddControl(titleLabel_);
  titleValue_ = newTextInput(new fw::DesktopTextField, QStringLiteral("titleValue"), 20, 22,
                             QStringLiteral("Test Notification"));
  AddControl(titleValue_);
  contentLabel_ = newFormLabel(QStringLiteral("contentLabel"), 20, 52, QStringLiteral("Content"));
  AddControl(contentLabel_);
  contentValue_ = newTextInput(new fw::DesktopTextArea, QStringLiteral("contentValue"), 52, 100,
                               QStringLiteral("Just a quick <link>test</link>!"));
  contentValue_->MultiLine(true);
  contentValue_->AllowStyledText(true);
  contentValue_->AllowSpellChecking(true);
  AddControl(contentValue_);
  buttonLabel_ = newFormLabel(QStringLiteral("buttonLabel"), 20, 164, QStringLiteral("ButtonText"));
  AddControl(buttonLabel_);
  buttonValue_ =
      newTextInput(new fw::DesktopTextField, QStringLiteral("buttonValue"), 164, 22, QStringLiteral("Retry"));
  AddControl(buttonValue_);
  typeLabel_ = newFormLabel(QStringLiteral("typeLabel"), 20, 198, QStringLiteral("Type"));
  AddControl(typeLabel_);
  // The first four rows equal the note type's values, but "System" does not; showButtonPressed
  // translates it by row number, so a change of order here needs a change there.
  typeValue_ = newFormMenu(QStringLiteral("typeValue"), 103,
                           {QStringLiteral("Information"), QStringLiteral("Success"), QStringLiteral("Warning"),
                            QStringLiteral("Error"), QStringLiteral("System")});
  AddControl(typeValue_);
  positionLabel_ = newFormLabel(QStringLiteral("positionLabel"), 341, 198, QStringLiteral("Position"));
  AddControl(positionLabel_);
  // Row i is the notifier's position of value i.
  positionValue_ = newFormMenu(QStringLiteral("positionValue"), 424,
                               {QStringLiteral("TopLeft"), QStringLiteral("TopCenter"), QStringLiteral("TopRight"),
                                QStringLiteral("BottomLeft"), QStringLiteral("BottomCenter"),
                                QStringLiteral("BottomRight")});
  AddControl(positionValue_);
  // Connected after row 0 has been selected, so that selection cannot reach the handler, which
  // uses controller_ while it is still null at this point.
  positionValue_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { positionValueSelectionChanged(); };

  checkWidth_ = newFormCheck(QStringLiteral("checkWidth"), 230, 126, QStringLiteral("Full Width"), false);
  AddControl(checkWidth_);
  checkHeight_ = newFormCheck(QStringLiteral("checkHeight"), 252, 126, QStringLiteral("Auto Height"), true);
  AddControl(checkHeight_);
  checkContainer_ = newFormCheck(QStringLiteral("checkContainer"), 273, 171, QStringLiteral("Container"), false);
  AddControl(checkContainer_);
  checkTimed_ = newFormCheck(QStringLiteral("checkTimed"), 294, 100, QStringLiteral("Timed"), true);
  AddControl(checkTimed_);

  radioIcon_ = fw::Place(new fw::DesktopRadioGroup, QStringLiteral("radioIcon"), 341, 230, 145, 69, kFormLeftTop);
  radioIcon_->Horizontal(false);
  // The order of the items is what showButtonPressed switches on: 0 for none, 1 for the picture, 2
  // for the rendered icon.
  radioIcon_->AddItem(QStringLiteral("No Icon"));
  radioIcon_->AddItem(QStringLiteral("Image Icon"));
  radioIcon_->AddItem(QStringLiteral("SVG Icon"));
  radioIcon_->SelectedIndex(0);
  AddControl(radioIcon_);

  showButton_ = fw::Place(new fw::DesktopButton, QStringLiteral("showButton"), 260, 326, 80, 20,
                          Locks::Left | Locks::Bottom);
  showButton_->Caption(QStringLiteral("Show"));
  AddControl(showButton_);
  showButton_->Pressed = [this] { showButtonPressed(); };

  eventList_ = fw::Place(new fw::DesktopListBox, QStringLiteral("eventList"), 0, 358, 600, 202,
                         Locks::Left | Locks::Right | Locks::Bottom);
  // logMessage fills exactly these three: number, title and event.
  eventList_->ColumnCount(3);
  eventList_->HasHeader(true);
  eventList_->InitialValue(QStringLiteral("Index\tNote\tEvent"));
  eventList_->ColumnWidths(QStringLiteral("50, *"));
  eventList_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  eventList_->HasBorder(true);
  eventList_->HasVerticalScrollbar(true);
  eventList_->HasHorizontalScrollbar(false);
  AddControl(eventList_);

  // Show first; the log after the type, before the position and the button
  // text, not in the order of the form; the icon choice before "Timed".
  static const DesignedTabIndex kTabIndexes[] = {
      {"showButton", 0},     {"titleLabel", 1},     {"titleValue", 2},   {"contentLabel", 3},
      {"contentValue", 4},   {"typeLabel", 5},      {"typeValue", 6},    {"eventList", 7},
      {"positionLabel", 8},  {"positionValue", 9},  {"buttonLabel", 10}, {"buttonValue", 11},
      {"checkWidth", 12},    {"checkHeight", 13},   {"checkContainer", 14}, {"radioIcon", 16},
      {"checkTimed", 17},
  };
  // Runs after every control has been added. The table refers to the controls by the names they
  // were placed with, so renaming one means changing both spots. No control takes index 15.
  ApplyTabIndexes(*this, kTabIndexes);

  controller_ = new KestovaWindowNotifier;
  controller_->Name(QStringLiteral("controller"));
  controller_->AnimationTime(1000);
  controller_->Easing(KestovaAnimator::Easings(1));
  controller_->Margin(10);
  // The same as row 0 of the position menu, whose handler has not run yet; the two must agree for
  // the form to show the real position.
  controller_->Position(KestovaWindowNotifier::Positions::TopLeft);
  controller_->ShowCountInDock(true);
  controller_->Window(this);
  attachController();

  Closing = [this] { eventClosing(); };
  Resized = [this] {
    if (controller_) controller_->Resize();
  };
}

wndWindowNotifier::~wndWindowNotifier() = default;

// Every handler passes a full dotted name, which EventText cuts down for the log. eventClosing
// clears the same five handlers, so an event added here has to be cleared there too.
void wndWindowNotifier::attachController() {
  controller_->NoteShown = [this](KestovaNote* note) {
    logMessage(note, QStringLiteral("wndWindowNotifier.controller.NoteShown"));
  };
  controller_->NoteHidden = [this](KestovaNote* note) {
    logMessage(note, QStringLiteral("wndWindowNotifier.controller.NoteHidden"));
  };
  controller_->NotePressed = [this](KestovaNote* note) {
    logMessage(note, QStringLiteral("wndWindowNotifier.controller.NotePressed"));
  };
  controller_->NoteButtonPressed = [this](KestovaNote* note) {
    logMessage(note, QStringLiteral("wndWindowNotifier.controller.NoteButtonPressed"));
  };
  controller_->NoteLinkPressed = [this](KestovaNote* note, int64_t index, const QString& text) {
    // The title is read before logMessage can turn a null note away, hence the check here.
    const QString title = note ? note->Title() : QString();
    logMessage(note, QStringLiteral("wndWindowNotifier.controller.NoteLinkPressed ('") + title +
                         QStringLiteral("', ") + QString::number(index) + QStringLiteral(", '") + text +
                         QStringLiteral("')"));
  };
}

void wndWindowNotifier::onDemoOpening() {
  // Set on the class, not on controller_, so it is not a setting of this window's notifier alone.
  KestovaWindowNotifier::DockBounceType(KestovaWindowNotifier::DockBounceTypes::Informational);
  windowProductDemo::onDemoOpening();
}

void wndWindowNotifier::showButtonPressed() {
  int type = typeValue_->SelectedRowIndex();
  if (type == 4) type = 5;  // "System"; no row gives the custom type
  const auto noteType = KestovaNote::NoteTypes(type);

  KestovaNote* note = nullptr;
  // The container variant ignores the form's title and content, and each note gets a new
  // container. The number then shows only through the tag, not in a title.
  if (checkContainer_->Value()) {
    note = controller_->Create(noteType, new containerNote);
  } else {
    // The first note of the default form is titled "Test Notification [0]".
    const QString title =
        titleValue_->Text() + QStringLiteral(" [") + QString::number(noteIndex_) + QStringLiteral("]");
    note = controller_->Create(noteType, title, contentValue_->Text());
  }
  // 0: the notifier gives it the window's width less its margins.
  note->Width(checkWidth_->Value() ? 0 : kNoteWidth);
  note->AutoHeight(checkHeight_->Value());
  note->CloseButton(true);
  // Read back by logMessage as the first column of the log, so the note with number 7 is logged as
  // "7" whichever way it was made.
  note->Tag(QVariant::fromValue(qlonglong(noteIndex_)));
  note->ButtonText(buttonValue_->Text());
  note->IconSize(24);
  switch (radioIcon_->SelectedIndex()) {
    case 1: note->Icon(ProjectPictures::imgArrowRight2018()); break;
    case 2:
      note->Icon(KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid, QStringLiteral("circle-user"),
                                            nullptr, 512, 512));
      break;
    default: break;
  }
  // Raised only after the title and the tag have both used the number, so that they agree.
  ++noteIndex_;
  // Comes last, when the note is fully set up. The timeout is 10000 milliseconds; -1 stands for a
  // note without one.
  controller_->Add(note, checkTimed_->Value() ? kTimeout : -1);
}

void wndWindowNotifier::positionValueSelectionChanged() {
  const int row = positionValue_->SelectedRowIndex();
  // A cleared selection leaves the notifier where it was. Otherwise the row is the value: row 5 is
  // BottomRight.
  if (row < 0) return;
  controller_->Position(KestovaWindowNotifier::Positions(row));
}

void wndWindowNotifier::eventClosing() {
  // The notes slide out after the window has gone: nothing they raise may
  // reach its list.
  closing_ = true;
  controller_->NoteShown = nullptr;
  controller_->NoteHidden = nullptr;
  controller_->NotePressed = nullptr;
  controller_->NoteButtonPressed = nullptr;
  controller_->NoteLinkPressed = nullptr;
  // Has to follow the lines above, or hiding the notes would raise events for a window that is
  // going away. The closing_ flag also stops direct calls of the public logMessage.
  controller_->RemoveAll();
}

QString wndWindowNotifier::EventText(const QString& message) {
  // The name is what precedes the details; a dot inside them (a title
  // "Release 1.5") belongs to the details.
  const qsizetype details = message.indexOf(QStringLiteral(" ("));
  const QString name = details < 0 ? message : message.left(details);
  // "wndWindowNotifier.controller.NoteShown" becomes "NoteShown". With details, "….NoteLinkPressed
  // ('Release 1.5', …)" keeps everything from the space before the parenthesis on. Without a dot
  // lastIndexOf gives -1, so the cut starts at 0 and the name stays whole.
  return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1) + (details < 0 ? QString() : message.mid(details));
}

void wndWindowNotifier::logMessage(KestovaNote* note, const QString& message) {
  if (!note || closing_) return;
  // The new row pushes the older ones down, so row 0 is the right one for the two cells that
  // follow.
  eventList_->AddRowAt(0, note->Tag().toString());
  eventList_->CellTextAt(0, 1, note->Title());
  eventList_->CellTextAt(0, 2, EventText(message));
}
