// The rows of the pickers and editors of values (dates, colours, gradients,
// fonts, tags, pages, properties, steps); the fixture and the check are
// tests/support/RaiseClosed.h.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerTabBar.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/colorpicker/KestovaColorSpectrum.h"
#include "controls/colorpicker/KestovaColorWheel.h"
#include "controls/colorpicker/KestovaGradientSlider.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/tagfield/KestovaTagContainer.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/tagfield/KestovaTagPopup.h"

#include "framework/core/System.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/DateTime.h"

#include "tests/controls/fontpicker/FontPickerRows.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

namespace raisesclosed {
namespace pickers {

// A press at from, the pointer led to `to` a point at a time with the
// button held, and the release there; each step only while the control
// stands.
std::function<void()> DragFrom(QWidget* control, QPointF from, QPointF to) {
  // The lambda holds the control as a plain pointer and makes its QPointer when it runs, so the
  // guard covers a control that a handler destroys in mid-drag. The control must still stand when
  // the drag begins.
  return [control, from, to] {
    QPointer<QWidget> held(control);
    // Coming from one pixel to the left makes the move to `from` a change of place even if the
    // pointer already stood there.
    realinput::Move(control, from - QPointF(1, 0));
    realinput::Move(control, from);
    realinput::Press(control, from);
    const QPointF d = to - from;
    // The longer axis sets the number of moves, so neither axis jumps more than one pixel. From
    // (50, 50) to (80, 50) d is (30, 0), which gives 30 moves. The floor of 1 keeps a drag of no
    // length from dividing by zero.
    const int steps = std::max(1, int(std::ceil(std::max(std::abs(d.x()), std::abs(d.y())))));
    // At i == steps the fraction is exactly 1, so the last move lands on `to`, where the release
    // follows. The guard is read before each move, since the one before it may have run a handler
    // that took the control down.
    for (int i = 1; i <= steps && held; ++i) realinput::Move(control, from + d * (double(i) / steps));
    if (held) realinput::Release(control, to);
  };
}

// ---- Date-time picker ----------------------------------------------------------------------------

struct PickerAccess : KestovaDateTimePicker {
  using KestovaDateTimePicker::layout;
  using KestovaDateTimePicker::Layout;
  using KestovaDateTimePicker::Part;
};
// The using declarations in PickerAccess make the picker's own members nameable here.
// &PickerAccess::layout still has the type of a pointer to a member of KestovaDateTimePicker, so
// it can be applied to a plain picker without a cast.
const PickerAccess::Layout& PickerLayout(const KestovaDateTimePicker& p) { return (p.*(&PickerAccess::layout))(); }

// Gives nothing when the layout has no cell for that day. The caller must therefore have the
// picker showing its days before asking.
std::optional<fw::Rect> DayRect(const KestovaDateTimePicker& p, int day) {
  for (const auto& d : PickerLayout(p).days)
    if (d.day == day) return d.rect;
  return std::nullopt;
}

// Names and view date are fixed, so what the picker lays out doesn't follow the language of the
// machine or the day of the run.
KestovaDateTimePicker* PlacePicker(RaiseClosed& t) {
  auto* c = t.Place<KestovaDateTimePicker>(20, 20, 326, 234);
  c->Locale_Days("Su;Mo;Tu;We;Th;Fr;Sa");
  c->Locale_Months("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
  c->ShowNavigation(true);
  c->ViewDate(fw::New<fw::DateTime>(2024, 5, 15, 10, 20));
  return c;
}

// A click on the 10th of the month shown.
Rig PickerDay(RaiseClosed& t, KestovaDateTimePicker* c) {
  // The callers set their handlers before this, and the layout is read after the window opens, so
  // the click aims at the cells of the shown picker. The click itself waits in the Rig until its
  // action is run.
  t.Follow(c);
  t.OpenWindow();
  const std::optional<fw::Rect> day = DayRect(*c, 10);
  EXPECT_TRUE(day) << "the day is laid out";
  // EXPECT_TRUE records a failure and goes on, and the fatal ASSERT forms can't be used in a
  // function that returns a value. The empty rectangle lets the row finish building when the day
  // wasn't found.
  return {c, ClickAt(c, MiddleOfPixels(c, day.value_or(fw::Rect())))};
}

Rig PickerDateClick(RaiseClosed& t) {
  auto* c = PlacePicker(t);
  // The pattern of all the rows: t.Raised() goes into the handler of the event the row is about,
  // and t.After() into the handlers of other events that the same input or the pointer's movement
  // may bring.
  c->DateClick = [&t](fw::Ref<fw::DateTime>) { t.Raised(); };
  c->SelectionChanged = [&t] { t.After(); };
  c->MouseOverDate = [&t](fw::Ref<fw::DateTime>) { t.After(); };
  return PickerDay(t, c);
}

// In the month view: MonthClick first, then the selection asks.
Rig PickerSelectionChanged(RaiseClosed& t) {
  auto* c = PlacePicker(t);
  // The view is switched before the handlers are set and before the window opens, so the layout
  // read below holds month cells and nothing raised by the switch reaches the row.
  c->ViewType(KestovaDateTimePicker::ViewTypes::Months);
  c->MonthClick = [&t](int64_t) { t.After(); };
  c->SelectionChanged = [&t] { t.Raised(); };
  c->MouseOverMonth = [&t](int64_t) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  std::optional<fw::Rect> month;
  for (const auto& cell : PickerLayout(*c).months)
    if (cell.key == 5) month = cell.rect;
  EXPECT_TRUE(month) << "the month is laid out";
  return {c, ClickAt(c, MiddleOfPixels(c, month.value_or(fw::Rect())))};
}

// In the time view: the hour's up arrow.
Rig PickerTimeChange(RaiseClosed& t) {
  auto* c = PlacePicker(t);
  c->ViewType(KestovaDateTimePicker::ViewTypes::Time);
  c->TimeChange = [&t](int64_t, int64_t) { t.Raised(); };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  std::optional<fw::Rect> arrow;
  // The time part of the layout may be absent, so it is tested before its columns are walked. The
  // column is known by the part its up arrow stands for, not by its position, so a change in the
  // order of the columns doesn't break the row.
  if (const auto& time = PickerLayout(*c).time)
    for (const auto& column : time->columns)
      if (column.up == PickerAccess::Part::HourUp) arrow = column.upRect;
  EXPECT_TRUE(arrow) << "the time arrows are laid out";
  return {c, ClickAt(c, MiddleOfPixels(c, arrow.value_or(fw::Rect())))};
}

// Open comes when the program adds the picker to its open window.
Rig PickerOpen(RaiseClosed& t) {
  // The button gives the row a window that is open before the picker exists. The picker is then
  // made by hand instead of through Place, because being added to that window is the act under
  // test.
  auto* anchor = t.Place<fw::DesktopButton>(400, 20, 80, 24);
  t.OpenWindow();
  auto* c = new KestovaDateTimePicker;
  c->Left(20);
  c->Top(20);
  c->Width(326);
  c->Height(234);
  c->ViewDate(fw::New<fw::DateTime>(2024, 5, 15, 10, 20));
  // Set before the picker joins the window, since Open comes during the adding and a later handler
  // would miss it.
  c->Open = [&t] { t.Raised(); };
  c->MouseOverDate = [&t](fw::Ref<fw::DateTime>) { t.After(); };
  t.Follow(c);
  // The action runs later than this function, so it checks that the window still stands before
  // adding to it.
  QPointer<fw::DesktopWindow> window(anchor->Window());
  return {c, [window, c] {
            if (window) window->AddControl(c);
          }};
}

// The button's pop-up opens under it; a day picked there is its value.
struct ButtonAccess : KestovaDateTimePickerButton {
  using KestovaDateTimePickerButton::popup;
};

Rig PickerButtonValueChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaDateTimePickerButton>(20, 20, 200, 24);
  c->ValueChanged = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // Opening the pop-up belongs to the setup. The action handed back is just the click on the day,
  // so ValueChanged is raised from that click.
  PressAt(c, {100, 12});
  KestovaDateTimePickerPopup* popup = (c->*(&ButtonAccess::popup))();
  // The null test comes first, so the wait of up to 5 seconds isn't entered without a pop-up. It
  // must be active as well as visible, because the click that follows is real input.
  EXPECT_TRUE(popup && kestova::test::WaitFor([popup] { return popup->isVisible() && popup->isActiveWindow(); }, 5000))
      << "the pop-up is up";
  // Without a pop-up there is no picker to read. The row has already failed at the check above,
  // and the empty action lets it end without touching a null pointer.
  if (!popup) return {c, [] {}};
  KestovaDateTimePicker* picker = popup->gdtp();
  picker->ViewDate(fw::New<fw::DateTime>(2024, 5, 15, 10, 20));
  // The pop-up is the button's: it acts no further once the button's window closed.
  t.Follow(picker);
  // Pending events run before the days are read, so the rectangle belongs to the view date just
  // set and not to the month the pop-up opened with.
  QCoreApplication::processEvents();
  const std::optional<fw::Rect> day = DayRect(*picker, 10);
  EXPECT_TRUE(day) << "the day is laid out";
  // The Rig names the button as its control, although the click goes to the picker in the pop-up:
  // the event under test is the button's.
  return {c, ClickAt(picker, MiddleOfPixels(picker, day.value_or(fw::Rect())))};
}

// The program's own pop-up under a text field of the window.
Rig PickerPopupValueChanged(RaiseClosed& t) {
  auto* caller = t.Place<fw::DesktopButton>(20, 20, 200, 24);
  t.Follow(caller);
  t.OpenWindow();
  auto* popup = new KestovaDateTimePickerPopup(caller);
  // The pop-up is the program's window: it goes with the row.
  QObject::connect(t.timers, &QObject::destroyed, [held = QPointer<KestovaDateTimePickerPopup>(popup)] {
    // The pop-up may already be gone when the row ends, so the QPointer is asked first. A plain
    // pointer would dangle here.
    if (held) held->Close();
    // Deletions asked for with deleteLater normally wait for the event loop. Sending them now
    // means that a pop-up closed in this way is gone before the next row starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  popup->ValueChanged = [&t] { t.Raised(); };
  EXPECT_TRUE(kestova::test::WaitFor([popup] { return popup->isVisible() && popup->isActiveWindow(); }, 5000))
      << "the pop-up is up";
  KestovaDateTimePicker* picker = popup->gdtp();
  picker->ViewDate(fw::New<fw::DateTime>(2024, 5, 15, 10, 20));
  QCoreApplication::processEvents();
  const std::optional<fw::Rect> day = DayRect(*picker, 10);
  EXPECT_TRUE(day) << "the day is laid out";
  // The button that the pop-up was opened under is the control of this row, while the handler sits
  // on the pop-up and the click goes to the picker inside it.
  return {caller, ClickAt(picker, MiddleOfPixels(picker, day.value_or(fw::Rect())))};
}

// ---- Colour parts --------------------------------------------------------------------------------

// The default answer: the shared colour window opens on the swatch once
// the question is answered with the swatch standing.
Rig ColorPickerClick(RaiseClosed& t) {
  auto* c = t.Place<KestovaColorPicker>(20, 20, 60, 30);
  // The colour window is shared and not a child of the swatch, so it can outlast the row's own
  // window. It is looked up when the row ends, because it doesn't exist yet when this is
  // connected.
  QObject::connect(t.timers, &QObject::destroyed, [] {
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  // False is the answer that lets the colour window open. The next row's handler answers true, so
  // a click there would open none.
  c->Click = [&t] {
    t.Raised();
    return false;
  };
  c->ColorChange = [&t] { t.After(); };
  return Clicked(t, c, {30, 15});
}

// Raised by the program's own setter.
Rig ColorPickerColorChange(RaiseClosed& t) {
  auto* c = t.Place<KestovaColorPicker>(20, 20, 60, 30);
  c->ColorChange = [&t] { t.Raised(); };
  c->Click = [&t] {
    t.After();
    return true;
  };
  t.Follow(c);
  t.OpenWindow();
  // No pointer or key is involved: the setter is the whole action, so ColorChange is raised inside
  // this call.
  return {c, [c] { c->ColorValue(fw::Color::RGB(200, 40, 40)); }};
}

Rig ColorTabBarChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaColorPickerTabBar>(20, 20, 300, 32);
  c->Changed = [&t](int64_t) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  const auto& tabs = c->TabLayout().bounds;
  EXPECT_EQ(tabs.size(), size_t(KestovaColorPickerTabBar::kTabCount)) << "the tabs are laid out";
  // Index 2 is the third tab. The size is tested again because the EXPECT_EQ above doesn't stop
  // the function, and reading past the end of a short list would be undefined.
  return {c, ClickAt(c, MiddleOfPixels(c, tabs.size() > 2 ? tabs[2] : fw::Rect()))};
}

// A drag over the spectrum: it picks only from what it has painted.
Rig ColorSpectrumChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaColorSpectrum>(20, 20, 200, 100);
  c->Changed = [&t](fw::Color) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // Without this wait the drag could start before the first paint, and there would be no colours
  // to pick from.
  WaitPainted(c);
  return {c, DragFrom(c, {50, 50}, {80, 50})};
}

// A drag from the middle of the disc: a press alone picks nothing.
Rig ColorWheelChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaColorWheel>(20, 20, 200, 200);
  c->Changed = [&t](fw::Color) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // The disc fills a 200 by 200 control, so (100, 100) is its middle. The drag goes 30 pixels to
  // the right in 30 moves, and Changed can come from a move, before the button is let go.
  return {c, DragFrom(c, {100, 100}, {130, 100})};
}

Rig GradientSliderValueChange(RaiseClosed& t) {
  auto* c = t.Place<KestovaGradientSlider>(20, 20, 256, 16);
  c->ValueChange = [&t](int64_t) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // The drag runs along the middle of the 16 pixel high bar, 30 pixels to the right. DragFrom
  // stops by itself if a handler takes the slider down at one of the moves.
  return {c, DragFrom(c, {60, 8}, {90, 8})};
}

// ---- Gradient selector ---------------------------------------------------------------------------

KestovaGradientSelector* PlaceGradient(RaiseClosed& t) {
  // Two stops, so index 1 is the blue one at 50. The rows for a click and for a removal both take
  // that marker.
  auto* c = t.Place<KestovaGradientSelector>(20, 20, 300, 80);
  c->AddValue(fw::Color::RGB(255, 0, 0), 0, 50);
  c->AddValue(fw::Color::RGB(0, 0, 255), 50, 50);
  return c;
}

// The middle of stop i's marker, along the bottom edge.
QPointF MarkerMiddle(KestovaGradientSelector* c, size_t i) {
  // The markers hold left edges, so half a marker's width is added to reach the middle. Read this
  // after the window opens. A missing marker fails the check and falls back to 0, which keeps the
  // index in range.
  const auto face = c->Layout();
  EXPECT_LT(i, face.markers.size()) << "the markers are laid out";
  const double left = i < face.markers.size() ? face.markers[i] : 0;
  return {left + KestovaGradientSelector::kMarkerWidth / 2.0,
          c->Height() - KestovaGradientSelector::kMarkerHeight / 2.0};
}

Rig GradientMarkerClick(RaiseClosed& t) {
  auto* c = PlaceGradient(t);
  c->MarkerClick = [&t](const fw::Ref<KSColor>&) { t.Raised(); };
  c->AddMarker = [&t](int64_t, fw::Color&) {
    t.After();
    return false;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, ClickAt(c, MarkerMiddle(c, 1))};
}

// A click on the preview offers a stop; the default adds none.
Rig GradientAddMarker(RaiseClosed& t) {
  auto* c = PlaceGradient(t);
  c->AddMarker = [&t](int64_t, fw::Color&) {
    t.Raised();
    return false;
  };
  c->MarkerClick = [&t](const fw::Ref<KSColor>&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // The preview is read from the layout after the window opens, and the point is taken as a share
  // of it: three quarters across and halfway down.
  const fw::Rect preview = c->Layout().preview;
  return {c, ClickAt(c, {preview.Left + preview.Width * 3 / 4, preview.Top + preview.Height / 2})};
}

// A marker dragged out of the control and released there is removed.
Rig GradientMarkerRemoved(RaiseClosed& t) {
  auto* c = PlaceGradient(t);
  c->MarkerRemoved = [&t](const fw::Ref<KSColor>&, int64_t) { t.Raised(); };
  c->MarkerMoved = [&t](const fw::Ref<KSColor>&, int64_t) { t.After(); };
  c->MarkerDrag = [&t](const fw::Ref<KSColor>&, int64_t) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const QPointF from = MarkerMiddle(c, 1);
  // The marker's middle lies half a marker's height above the bottom edge of the 80 pixel high
  // control. Sixty pixels further down is therefore outside it, and the release there counts as a
  // removal and not as a move.
  return {c, DragFrom(c, from, from + QPointF(0, 60))};
}

// ---- Font picker ---------------------------------------------------------------------------------

// Its own font list and data folder for the row, put back when the row ends.
class FontScope : public QObject {
 public:
  // A child of `owner`, which deletes it. SetFontList hands back the list that was in force, and
  // it is kept so that the destructor can set it again.
  explicit FontScope(QObject* owner) : QObject(owner) {
    previous_ = fw::System::SetFontList(
        QStringList{QStringLiteral("Arial"), QStringLiteral("Bariol"), QStringLiteral("Courier New")});
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dir_.path());
  }
  // The body runs before the members are destroyed, so the override stops pointing at the
  // temporary folder while that folder still exists. QTemporaryDir then removes it with its
  // contents.
  ~FontScope() override {
    fw::System::SetFontList(previous_);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
  }

 private:
  QTemporaryDir dir_;
  // Kept as an optional because that is what SetFontList returns and takes: an empty one is handed
  // back as it came.
  std::optional<QStringList> previous_;
};

Rig FontPickerChange(RaiseClosed& t) {
  // Made before the picker, so the picker is built with the three fonts and the row's own data
  // folder in place. No pointer is kept, because t.timers owns the object and deletes it.
  new FontScope(t.timers);
  auto* c = t.Place<KestovaFontPicker>(20, 20, 281, 300);
  c->Change = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // The row is looked up by the font's name, so the click doesn't depend on where the list puts
  // Bariol. Just the height is looked up; 100 across lies well inside the 281 pixel wide picker.
  const std::optional<double> y = fontpickerrows::RowMiddle(*c, QStringLiteral("Bariol"));
  EXPECT_TRUE(y) << "the font's row is laid out";
  return {c, ClickAt(c, {100, y.value_or(0)})};
}

// The font's whole name typed into the search bar, and Return.
struct FontAccess : KestovaFontPicker {
  using KestovaFontPicker::layout;
};

Rig FontPickerChangeByName(RaiseClosed& t) {
  new FontScope(t.timers);
  auto* c = t.Place<KestovaFontPicker>(20, 20, 281, 300);
  c->Change = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // Copied out of the layout here, because the lambda below runs after this function has returned.
  const fw::Rect bar = (c->*(&FontAccess::layout))().searchBounds;
  return {c, [c, bar] {
            PressAt(c, {bar.Left + bar.Width / 2, bar.Top + bar.Height / 2});  // the search field opens
            // KeysGoTo gives the widget that receives the keys, or null if none does, and then
            // nothing is typed.
            if (QWidget* w = KeysGoTo(c, "the search takes the keys")) {
              realinput::Type(w, QStringLiteral("Bariol"));
              realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            }
          }};
}

// ---- Tag field -----------------------------------------------------------------------------------

KestovaTagField* PlaceTags(RaiseClosed& t) {
  // Both items are added as chosen, so they show as tags, with alpha first and beta last. The
  // close icon rows use the first, and the Backspace row acts on the last.
  auto* c = t.Place<KestovaTagField>(20, 20, 400, 30);
  c->SearchThreshold(100);  // no suggestions pop up
  c->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("alpha"), true), true);
  c->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("beta"), true), true);
  return c;
}

// Typed into the search field and Return.
Rig TagFieldTagAdded(RaiseClosed& t) {
  auto* c = PlaceTags(t);
  c->TagAdded = [&t](const KestovaTagField::Item&) { t.Raised(); };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  WaitPainted(c);
  return {c, [c] {
            QPointer<QWidget> held(c);
            PressAt(c, {390, 15});  // beside the tags: the search field takes the keys
            if (QWidget* w = KeysGoTo(c, "the field takes the keys")) {
              // Two letters stay far below the threshold of 100, so Return takes the typed text
              // itself and not a suggestion. "ab" is neither of the tags already there.
              realinput::Type(w, QStringLiteral("ab"));
              // The letters may have run handlers, so Return is sent just while the field still
              // stands.
              if (held) realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            }
          }};
}

// Backspace in the empty search field un-chooses the last tag.
Rig TagFieldBackspaceSelectionChanged(RaiseClosed& t) {
  // Nothing is typed before the Backspace, so the search field is empty and the key acts on the
  // tags instead of on text.
  auto* c = PlaceTags(t);
  c->SelectionChanged = [&t] { t.Raised(); };
  c->TagRemoved = [&t](const KestovaTagField::Item&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  WaitPainted(c);
  return {c, [c] {
            PressAt(c, {390, 15});  // beside the tags: the search field takes the keys
            if (QWidget* w = KeysGoTo(c, "the field takes the keys"))
              realinput::Key(w, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
          }};
}

// The first tag's close icon, where its last paint put it.
Rig TagFieldClose(RaiseClosed& t, KestovaTagField* c) {
  // Set the handlers before calling this. The icon's rectangle is filled in by painting, so the
  // order is to open the window, wait for the paint and then read it.
  t.Follow(c);
  t.OpenWindow();
  WaitPainted(c);
  const KestovaTagField::Item first = c->Items.front();
  // `first` is a reference to the same item that the field paints, so boundsClose becomes visible
  // through it while the wait runs events.
  EXPECT_TRUE(kestova::test::WaitFor([first] { return first->boundsClose.has_value(); }, 5000)) << "the tag is painted";
  const fw::Rect r = first->boundsClose.value_or(fw::Rect());
  return {c, ClickAt(c, {r.Left + r.Width / 2, r.Top + r.Height / 2})};
}

// The same click as in the next row, with the roles of the two events swapped: here TagRemoved is
// the one under test.
Rig TagFieldTagRemoved(RaiseClosed& t) {
  auto* c = PlaceTags(t);
  c->TagRemoved = [&t](const KestovaTagField::Item&) { t.Raised(); };
  c->SelectionChanged = [&t] { t.After(); };
  c->TagMouseExit = [&t](const KestovaTagField::Item&) { t.After(); };
  return TagFieldClose(t, c);
}

// Un-choosing the tag changes the selection first, then TagRemoved follows.
Rig TagFieldSelectionChanged(RaiseClosed& t) {
  auto* c = PlaceTags(t);
  c->SelectionChanged = [&t] { t.Raised(); };
  c->TagRemoved = [&t](const KestovaTagField::Item&) { t.After(); };
  c->TagMouseExit = [&t](const KestovaTagField::Item&) { t.After(); };
  return TagFieldClose(t, c);
}

// The suggestions' pop-up: a letter typed opens it, and a click on its row
// chooses that item (the selection changes, then TagAdded).
struct TagAccess : KestovaTagField {
  using KestovaTagField::popup;
  using KestovaTagField::popupContainer;
};

Rig TagFieldSuggestionSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaTagField>(20, 20, 400, 30);
  // One letter is enough to reach this threshold, so the single "g" typed below brings up the
  // suggestions.
  c->SearchThreshold(1);
  // Added as not chosen, so it is offered as a suggestion instead of standing in the field as a
  // tag.
  c->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("gamma"), false), true);
  // The pick changes the selection again once TagAdded is through.
  auto first = std::make_shared<bool>(true);
  c->SelectionChanged = [&t, first] {
    // The flag is shared, so copies of the handler see the same value. The first call finds true,
    // leaves false and reports t.Raised(); a second call finds false and reports t.After().
    if (std::exchange(*first, false)) t.Raised();
    else t.After();
  };
  c->TagAdded = [&t](const KestovaTagField::Item&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  WaitPainted(c);
  PressAt(c, {390, 15});  // beside the tags: the search field takes the keys
  // Typing is part of the setup. The row's action is the later click on the suggestion, so the
  // selection hasn't changed before it.
  if (QWidget* editor = KeysGoTo(c, "the field takes the keys")) realinput::Type(editor, QStringLiteral("g"));
  Advance(t, 200);  // the pop-up slides open
  KestovaTagPopup* popup = (c->*(&TagAccess::popup))();
  EXPECT_TRUE(popup && kestova::test::WaitFor([popup] { return popup->isVisible(); }, 5000)) << "the pop-up is up";
  KestovaTagContainer* container = (c->*(&TagAccess::popupContainer))();
  // The container is tested before it is asked for its list, and the list before it is asked for a
  // cell, so a pop-up that didn't come ends in the check below and not in a crash.
  KestovaListbox* list = container ? container->lstTags() : nullptr;
  const std::optional<fw::Rect> cell = list ? list->CellBounds(0, 0) : std::nullopt;
  EXPECT_TRUE(cell) << "the suggestion is listed";
  if (!cell) return {c, [] {}};
  // The click goes to the body of the list in the pop-up and not to the tag field, so the point is
  // in the body's coordinates. Reaching this line means `cell` is set, and so `list` isn't null.
  return {c, ClickAt(list->lbBody(), {50, cell->Top + cell->Height / 2})};
}

// ---- Pagination ----------------------------------------------------------------------------------

KestovaPagination* PlacePages(RaiseClosed& t) {
  // Page 3 of 20 has pages on both sides, so there is a next page to go to, and page 4 is among
  // the five shown.
  auto* c = t.Place<KestovaPagination>(20, 20, 400, 30);
  c->NumberOfPages(20);
  c->VisiblePages(5);
  c->CurrentPage(3);
  return c;
}

Rig PaginationNextChange(RaiseClosed& t) {
  auto* c = PlacePages(t);
  c->Change = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, ClickAt(c, MiddleOfPixels(c, c->layout().next))};
}

Rig PaginationPageChange(RaiseClosed& t) {
  auto* c = PlacePages(t);
  c->Change = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // Page 4's button, found where the hit test finds it.
  std::optional<QPointF> at;
  // The scan runs along the middle of the control: a height of 30 gives y = 15.
  const double y = std::floor(c->Height() / 2.0);
  // Walks from the left and stops at the first x that belongs to page 4. The click goes 4 pixels
  // further in, clear of the button's edge: a first hit at x = 130 would give a click at 134.
  for (int x = 0; x < c->Width() && !at; ++x)
    if (c->partAt(x, y) == KestovaPagination::Hit(KestovaPagination::Part::Page, 4)) at = QPointF(x + 4, y);
  EXPECT_TRUE(at) << "the page is laid out";
  return {c, ClickAt(c, at.value_or(QPointF()))};
}

// ---- Property list -------------------------------------------------------------------------------

KestovaPropertyList* PlaceProperties(RaiseClosed& t, PropertyListChild::Types type, const QString& value) {
  // One header with one child, so row 0 is the header and row 1 is the property; the rows below
  // count on this. The child is assigned after the header was made, and Reload then makes the list
  // take it up.
  auto* c = t.Place<KestovaPropertyList>(20, 20, 400, 300);
  PropertyListHeader::Create(QStringLiteral("S"), c, true)->Children = {
      fw::New<PropertyListChild>(QStringLiteral("R"), value, type, true)};
  c->Reload();
  return c;
}

// A press on cell (row, column) of the shown list.
Rig PressCell(RaiseClosed& t, KestovaPropertyList* c, int64_t row, int column) {
  // Rows and columns count from 0. The point is 5 pixels in from the cell's left edge and goes to
  // the list's body, since CellBounds is measured there.
  t.Follow(c);
  t.OpenWindow();
  const std::optional<fw::Rect> r = c->CellBounds(row, column);
  EXPECT_TRUE(r) << "the cell is laid out";
  const fw::Rect at = r.value_or(fw::Rect());
  return {c, ClickAt(c->lbBody(), {at.Left + 5, at.Top + at.Height / 2})};
}

Rig PropertyListValueChange(RaiseClosed& t) {
  auto* c = PlaceProperties(t, PropertyListChild::Types::Boolean, QStringLiteral("False"));
  c->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.Raised(); };
  c->MouseOver = [&t](const fw::Ref<PropertyListHeader>&, const fw::Ref<PropertyListChild>&) { t.After(); };
  return PressCell(t, c, 1, 2);
}

// A press on a one-line value opens it for typing; Return stores the text.
Rig PropertyListValueChangeTyped(RaiseClosed& t) {
  auto* c = PlaceProperties(t, PropertyListChild::Types::SingleLine, QStringLiteral("s"));
  c->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.Raised(); };
  // PressCell sets up the window and builds the press. Its action is copied into the lambda below
  // and extended, because the typing can't start until the press has opened the cell.
  Rig rig = PressCell(t, c, 1, 1);
  return {c, [c, press = rig.act] {
            press();
            EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ActiveCell() != nullptr; }, 5000)) << "the cell opens";
            fw::DesktopTextField* cell = c->ActiveCell();
            // The check above doesn't stop the lambda, so a cell that didn't open has to end it
            // here, before the pointer is used.
            if (!cell) return;
            // A widget with a focus proxy passes its focus on, so real keys arrive at the proxy.
            // The cell itself is the target when it has none.
            QWidget* field = cell->focusProxy() ? cell->focusProxy() : cell;
            EXPECT_TRUE(kestova::test::WaitFor([field] { return field->hasFocus(); }, 5000))
                << "the cell takes the keys";
            // The typing changes the text from the stored "s", so Return has a different value to
            // store and ValueChange has a reason to come.
            realinput::Type(field, QStringLiteral("x"));
            realinput::Key(field, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
          }};
}

Rig PropertyListCollapseHeader(RaiseClosed& t) {
  auto* c = PlaceProperties(t, PropertyListChild::Types::Normal, QStringLiteral("n"));
  c->CollapseHeader = [&t](const fw::Ref<PropertyListHeader>&) { t.Raised(); };
  c->ExpandHeader = [&t](const fw::Ref<PropertyListHeader>&) { t.After(); };
  return PressCell(t, c, 0, 0);
}

Rig PropertyListExpandHeader(RaiseClosed& t) {
  auto* c = PlaceProperties(t, PropertyListChild::Types::Normal, QStringLiteral("n"));
  // Collapsed before the handlers are set, so nothing raised by this setup reaches the row. The
  // press then finds a closed header and opens it, the opposite of the row above with the same
  // cell.
  c->Expanded(0, false);
  c->ExpandHeader = [&t](const fw::Ref<PropertyListHeader>&) { t.Raised(); };
  c->CollapseHeader = [&t](const fw::Ref<PropertyListHeader>&) { t.After(); };
  return PressCell(t, c, 0, 0);
}

Rig PropertyListCustomCellClick(RaiseClosed& t) {
  auto* c = PlaceProperties(t, PropertyListChild::Types::Custom, QStringLiteral("c"));
  c->CustomCellClick = [&t](const fw::Ref<PropertyListChild>&, int, int) { t.Raised(); };
  c->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.After(); };
  return PressCell(t, c, 1, 2);
}

// ---- Step bar ------------------------------------------------------------------------------------

// Four steps, the third selected; the hit test reads what the bar painted.
Rig StepBarClick(RaiseClosed& t, KestovaStepBar* c) {
  // The steps are added and the third is selected before the window opens. The click at x = 50
  // lies in the first quarter of the 400 pixel wide bar, away from the selected step, so it asks
  // for a change of selection.
  for (const char* s : {"One", "Two", "Three", "Four"})
    c->Add(fw::New<KestovaStepBarItem>(QString::fromLatin1(s), QString()));
  c->SelectedItem(2);
  c->AllowNavigation(true);
  c->MouseEnterItem = [&t](KestovaStepBar::ItemRef) { t.After(); };
  c->MouseExitItem = [&t](KestovaStepBar::ItemRef) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  WaitPainted(c);
  return {c, ClickAt(c, {50, 20})};
}

Rig StepBarStepClicked(RaiseClosed& t) {
  auto* c = t.Place<KestovaStepBar>(20, 20, 400, 40);
  // False lets the change of selection go ahead: the row below gives the same answer and waits for
  // SelectionChanged.
  c->StepClicked = [&t](KestovaStepBar::ItemRef, int64_t) {
    t.Raised();
    return false;
  };
  Rig rig = StepBarClick(t, c);
  // Set after the setup, so the SelectedItem call in StepBarClick doesn't reach it. This is in
  // time for the click, which is sent when the Rig's action runs.
  c->SelectionChanged = [&t] { t.After(); };
  return rig;
}

Rig StepBarSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaStepBar>(20, 20, 400, 40);
  Rig rig = StepBarClick(t, c);
  // Both handlers can be set this late because the Rig holds an action that hasn't run yet, and
  // the bar looks up its handlers when it raises them.
  c->StepClicked = [&t](KestovaStepBar::ItemRef, int64_t) {
    t.After();
    return false;
  };
  c->SelectionChanged = [&t] { t.Raised(); };
  return rig;
}

}  // namespace pickers

using namespace pickers;

// Pairs a row's name with the function that builds it, so controls are made when a row runs and
// not when the table is read. A new row needs an entry here to run. Test names must differ, so a
// second row for the same event gets a longer one, such as KestovaPagination_ChangeOnAPage.
const Case kPickerCases[] = {
    {"KestovaDateTimePicker_DateClick", PickerDateClick},
    {"KestovaDateTimePicker_SelectionChanged", PickerSelectionChanged},
    {"KestovaDateTimePicker_Open", PickerOpen},
    {"KestovaDateTimePicker_TimeChange", PickerTimeChange},
    {"KestovaDateTimePickerButton_ValueChanged", PickerButtonValueChanged},
    {"KestovaDateTimePickerPopup_ValueChanged", PickerPopupValueChanged},
    {"KestovaColorPicker_Click", ColorPickerClick},
    {"KestovaColorPicker_ColorChange", ColorPickerColorChange},
    {"KestovaColorPickerTabBar_Changed", ColorTabBarChanged},
    {"KestovaColorSpectrum_Changed", ColorSpectrumChanged},
    {"KestovaColorWheel_Changed", ColorWheelChanged},
    {"KestovaGradientSlider_ValueChange", GradientSliderValueChange},
    {"KestovaGradientSelector_MarkerClick", GradientMarkerClick},
    {"KestovaGradientSelector_AddMarker", GradientAddMarker},
    {"KestovaGradientSelector_MarkerRemoved", GradientMarkerRemoved},
    {"KestovaFontPicker_Change", FontPickerChange},
    {"KestovaFontPicker_ChangeByName", FontPickerChangeByName},
    {"KestovaTagField_TagAdded", TagFieldTagAdded},
    {"KestovaTagField_TagRemoved", TagFieldTagRemoved},
    {"KestovaTagField_SelectionChanged", TagFieldSelectionChanged},
    {"KestovaTagField_SelectionChangedBySuggestion", TagFieldSuggestionSelectionChanged},
    {"KestovaTagField_SelectionChangedByBackspace", TagFieldBackspaceSelectionChanged},
    {"KestovaPagination_Change", PaginationNextChange},
    {"KestovaPagination_ChangeOnAPage", PaginationPageChange},
    {"KestovaPropertyList_ValueChange", PropertyListValueChange},
    {"KestovaPropertyList_ValueChangeTyped", PropertyListValueChangeTyped},
    {"KestovaPropertyList_CollapseHeader", PropertyListCollapseHeader},
    {"KestovaPropertyList_ExpandHeader", PropertyListExpandHeader},
    {"KestovaPropertyList_CustomCellClick", PropertyListCustomCellClick},
    {"KestovaStepBar_StepClicked", StepBarStepClicked},
    {"KestovaStepBar_SelectionChanged", StepBarSelectionChanged},
};

// Makes one test of each entry in the table. The names come from RowName, and googletest accepts
// just letters, digits and underscores in them, so keep to those in the table.
INSTANTIATE_TEST_SUITE_P(Pickers, RaiseClosed, ::testing::ValuesIn(Rows(kPickerCases)), RowName);

}  // namespace raisesclosed
