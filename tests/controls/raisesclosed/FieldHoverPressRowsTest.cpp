// Rows of the fields, pickers and their parts: the events the pointer
// begins by coming onto a part (hover), by a drag held a while, or by a press
// on a field's icon or cross; the fixture and the check are
// tests/support/RaiseClosed.h.

#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/tour/KestovaTourCard.h"

#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/DateTime.h"

#include "tests/controls/tour/TourTestSupport.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace raisesclosed::fieldhoverpress {

// The pointer put at `from`, then onto p in one move, no button held: a
// hover crosses nothing on its way.
std::function<void()> HoverTo(QWidget* control, QPointF from, QPointF p) {
  // The points are copied into the closure because it runs only after this function has returned.
  return [control, from, p] {
    QPointer<QWidget> held(control);
    realinput::Move(control, from);
    // The first move may already end with the control deleted. The raw pointer could not tell, but
    // the QPointer turns null, so the second move is then left out.
    if (held) realinput::Move(control, p);
  };
}

// ---- Date-time picker ----------------------------------------------------------------------------

struct DatePickerAccess : KestovaDateTimePicker {
  using KestovaDateTimePicker::layout;
  using KestovaDateTimePicker::Layout;
};
// The using declarations make the names public in the derived struct, while the member pointer
// formed there still has the type of a KestovaDateTimePicker member. It can therefore be applied
// to a plain picker without a cast. The result is a reference into the picker and lasts no longer
// than the picker does.
const DatePickerAccess::Layout& DateLayout(const KestovaDateTimePicker& p) {
  return (p.*(&DatePickerAccess::layout))();
}

// Puts every handler on After and opens the window, so that a row can measure cells as soon as
// this returns. The row then replaces the one handler under test. The replacement is a plain
// assignment, so it has to come after this call or it would be overwritten here.
KestovaDateTimePicker* PlaceDates(RaiseClosed& t, KestovaDateTimePicker::ViewTypes view) {
  auto* c = t.Place<KestovaDateTimePicker>(20, 20, 326, 234);
  c->Locale_Days("Su;Mo;Tu;We;Th;Fr;Sa");
  c->Locale_Months("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
  // A fixed date keeps the cells the same on whatever day the test runs. DayMiddle looks for days
  // of month 5, and the year rows look for 2025, the year after this one.
  c->ViewDate(fw::New<fw::DateTime>(2024, 5, 15, 10, 20));
  c->ViewType(view);
  c->SelectionChanged = [&t] { t.After(); };
  c->DateClick = [&t](fw::Ref<fw::DateTime>) { t.After(); };
  c->MonthClick = [&t](int64_t) { t.After(); };
  c->YearClick = [&t](int64_t) { t.After(); };
  c->MouseOverDate = [&t](fw::Ref<fw::DateTime>) { t.After(); };
  c->MouseOverMonth = [&t](int64_t) { t.After(); };
  c->MouseOverYear = [&t](int64_t) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return c;
}

// The middle of the month or year cell keyed `key` (the month view's or the
// year view's), in points.
QPointF CellMiddle(KestovaDateTimePicker* c, bool years, int64_t key) {
  // Stays empty when no cell has the key. The check below then records a failure and the empty
  // rectangle stands in, because a helper that returns a value cannot use the ASSERT macros to
  // stop.
  std::optional<fw::Rect> at;
  // Both lists come from the one layout, and the flag picks which is searched. The loop does not
  // stop at a match, so the last cell with the key would win if there were two.
  for (const auto& cell : years ? DateLayout(*c).years : DateLayout(*c).months)
    if (cell.key == key) at = cell.rect;
  EXPECT_TRUE(at) << "the cell is laid out";
  return MiddleOfPixels(c, at.value_or(fw::Rect()));
}

// Finds a day of May in the days view. The month is compared as well because a day number alone
// need not be unique: a grid that also shows the neighbouring months could hold both 30 April and
// 30 May.
QPointF DayMiddle(KestovaDateTimePicker* c, int day) {
  std::optional<fw::Rect> at;
  for (const auto& d : DateLayout(*c).days)
    if (d.day == day && d.month == 5) at = d.rect;
  EXPECT_TRUE(at) << "the day is laid out";
  return MiddleOfPixels(c, at.value_or(fw::Rect()));
}

// The pointer comes from outside the picker onto a cell.
Rig DateHover(KestovaDateTimePicker* c, QPointF p) { return {c, HoverTo(c, {p.x(), -6}, p)}; }

// The hover begins straight above the day, at y -6 of the picker. With the picker's top at 20 that
// is y 14 of the window, so the pointer starts inside the window but outside the control, and
// coming onto the day is a real entry.
Rig DatesMouseOverDate(RaiseClosed& t) {
  auto* c = PlaceDates(t, KestovaDateTimePicker::ViewTypes::Days);
  c->MouseOverDate = [&t](fw::Ref<fw::DateTime>) { t.Raised(); };
  return DateHover(c, DayMiddle(c, 22));
}

Rig DatesMouseOverMonth(RaiseClosed& t) {
  auto* c = PlaceDates(t, KestovaDateTimePicker::ViewTypes::Months);
  c->MouseOverMonth = [&t](int64_t) { t.Raised(); };
  // False selects the month cells. Key 9 is a month other than the 5 of the view date.
  return DateHover(c, CellMiddle(c, false, 9));
}

Rig DatesMouseOverYear(RaiseClosed& t) {
  auto* c = PlaceDates(t, KestovaDateTimePicker::ViewTypes::Years);
  c->MouseOverYear = [&t](int64_t) { t.Raised(); };
  return DateHover(c, CellMiddle(c, true, 2025));
}

// A month picked steps down to its days: MonthClick, then the selection.
Rig DatesMonthClick(RaiseClosed& t) {
  auto* c = PlaceDates(t, KestovaDateTimePicker::ViewTypes::Months);
  // SelectionChanged keeps the After handler from PlaceDates, so a selection still made once the
  // window has closed is noticed.
  c->MonthClick = [&t](int64_t) { t.Raised(); };
  return {c, ClickAt(c, CellMiddle(c, false, 5))};
}

Rig DatesYearClick(RaiseClosed& t) {
  auto* c = PlaceDates(t, KestovaDateTimePicker::ViewTypes::Years);
  c->YearClick = [&t](int64_t) { t.Raised(); };
  // Year cells are keyed by the year itself, so 2025 is looked up directly, with true choosing the
  // list of years.
  return {c, ClickAt(c, CellMiddle(c, true, 2025))};
}

// ---- Gradient selector ---------------------------------------------------------------------------

KestovaGradientSelector* PlaceStops(RaiseClosed& t) {
  // Builds the selector with all its marker events on After and opens the window. The rows read
  // marker positions from the layout straight afterwards and then put their own handler in place
  // of one of these.
  auto* c = t.Place<KestovaGradientSelector>(20, 20, 300, 80);
  c->AddValue(fw::Color::RGB(255, 0, 0), 0, 50);
  // The second stop is needed by each row that follows: SecondMarker reads markers[1], and the
  // scale marker lies between two stops.
  c->AddValue(fw::Color::RGB(0, 0, 255), 50, 50);
  c->MarkerClick = [&t](const fw::Ref<KSColor>&) { t.After(); };
  c->MarkerDrag = [&t](const fw::Ref<KSColor>&, int64_t) { t.After(); };
  c->MarkerMoved = [&t](const fw::Ref<KSColor>&, int64_t) { t.After(); };
  c->MarkerRemoved = [&t](const fw::Ref<KSColor>&, int64_t) { t.After(); };
  c->MarkerScaleChanged = [&t](const fw::Ref<KSColor>&, int64_t) { t.After(); };
  c->AddMarker = [&t](int64_t, fw::Color&) {
    t.After();
    return false;
  };
  t.Follow(c);
  t.OpenWindow();
  return c;
}

// A press at from, held past a click's time, then led to `to` and released
// there; each step only while the control stands.
std::function<void()> HeldDrag(RaiseClosed& t, QWidget* control, QPointF from, QPointF to) {
  // The fixture is captured by reference, so it must outlive the closure; the control and the
  // points are captured by value.
  return [&t, control, from, to] {
    QPointer<QWidget> held(control);
    // Arriving one point to the left first makes the next move a real change of position onto the
    // starting point before the button goes down.
    realinput::Move(control, from - QPointF(1, 0));
    realinput::Move(control, from);
    realinput::Press(control, from);
    // The wait has to stand between the press and the first led move, or the drag would begin
    // within a click's time. Should the control go during the wait, the loop and the release below
    // are both skipped.
    Advance(t, 400);
    const QPointF d = to - from;
    // One step for every two points along the longer axis, rounded up: a drag of 40 points takes
    // 20 steps and one of 30 takes 15. The lower bound of 1 keeps one move even when both points
    // are the same.
    const int steps = std::max(1, int(std::ceil(std::max(std::abs(d.x()), std::abs(d.y())) / 2)));
    // The cast avoids whole number division, which would give 0 for every step but the last. At i
    // == steps the factor is 1, so the last move lands on the target. The QPointer is tested
    // before each step because any move may raise the event that ends the control.
    for (int i = 1; i <= steps && held; ++i) realinput::Move(control, from + d * (double(i) / steps));
    if (held) realinput::Release(control, to);
  };
}

// The middle of the second stop's marker, along the bottom edge.
QPointF SecondMarker(KestovaGradientSelector* c) {
  // The layout gives left edges, so half a marker's width is added to reach the middle. The height
  // is counted up from the control's bottom edge. With fewer than two markers the check fails and
  // 0 is used, so markers[1] is never read out of range.
  const auto face = c->Layout();
  EXPECT_GE(face.markers.size(), size_t(2)) << "the markers are laid out";
  const double left = face.markers.size() > 1 ? face.markers[1] : 0;
  return {left + KestovaGradientSelector::kMarkerWidth / 2.0,
          c->Height() - KestovaGradientSelector::kMarkerHeight / 2.0};
}

// The marker is measured now, while the window is open, and the drag runs later from that stored
// point. It goes 40 points to the right at a constant height, in 20 steps.
Rig StopsMarkerDrag(RaiseClosed& t) {
  auto* c = PlaceStops(t);
  c->MarkerDrag = [&t](const fw::Ref<KSColor>&, int64_t) { t.Raised(); };
  const QPointF from = SecondMarker(c);
  return {c, HeldDrag(t, c, from, from + QPointF(40, 0))};
}

// The gesture is the same as in StopsMarkerDrag; only the event that asks differs, and MarkerDrag
// stays on After here.
Rig StopsMarkerMoved(RaiseClosed& t) {
  auto* c = PlaceStops(t);
  c->MarkerMoved = [&t](const fw::Ref<KSColor>&, int64_t) { t.Raised(); };
  const QPointF from = SecondMarker(c);
  return {c, HeldDrag(t, c, from, from + QPointF(40, 0))};
}

// The scale marker between the two stops, dragged along the top strip.
Rig StopsMarkerScaleChanged(RaiseClosed& t) {
  auto* c = PlaceStops(t);
  c->MarkerScaleChanged = [&t](const fw::Ref<KSColor>&, int64_t) { t.Raised(); };
  const auto face = c->Layout();
  EXPECT_FALSE(face.scaleMarkers.empty()) << "the scale marker is laid out";
  // An empty list would make index 0 invalid, so the failed check above is followed by a harmless
  // 0 instead.
  const double left = face.scaleMarkers.empty() ? 0 : face.scaleMarkers[0];
  // Unlike SecondMarker, the height is half a marker down from the top edge, so the control's own
  // height plays no part.
  const QPointF from(left + KestovaGradientSelector::kScaleMarkerWidth / 2.0,
                     KestovaGradientSelector::kScaleMarkerHeight / 2.0);
  return {c, HeldDrag(t, c, from, from + QPointF(30, 0))};
}

// ---- Step bar ------------------------------------------------------------------------------------

KestovaStepBar* PlaceSteps(RaiseClosed& t) {
  // Prepares a bar of four steps with its hover and selection events on After, and returns once it
  // has been painted, so the rows move the pointer over a bar that is already drawn.
  auto* c = t.Place<KestovaStepBar>(20, 20, 400, 40);
  for (const char* s : {"One", "Two", "Three", "Four"})
    c->Add(fw::New<KestovaStepBarItem>(QString::fromLatin1(s), QString()));
  c->SelectedItem(2);
  c->AllowNavigation(true);
  c->MouseEnterItem = [&t](KestovaStepBar::ItemRef) { t.After(); };
  c->MouseExitItem = [&t](KestovaStepBar::ItemRef) { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  WaitPainted(c);
  return c;
}

Rig StepsMouseEnterItem(RaiseClosed& t) {
  auto* c = PlaceSteps(t);
  c->MouseEnterItem = [&t](KestovaStepBar::ItemRef) { t.Raised(); };
  // The pointer comes straight down at x 50, from 6 points above the bar to y 20, half of its
  // height of 40.
  return {c, HoverTo(c, {50, -6}, {50, 20})};
}

// ---- Tag field -----------------------------------------------------------------------------------

KestovaTagField* PlaceTagItems(RaiseClosed& t) {
  // Leaves a painted field with two tags. FirstTag depends on them: it takes the front of the
  // items, which an empty list does not have.
  auto* c = t.Place<KestovaTagField>(20, 20, 400, 30);
  c->SearchThreshold(100);  // no suggestions pop up
  c->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("alpha"), true), true);
  c->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("beta"), true), true);
  c->TagMouseEnter = [&t](const KestovaTagField::Item&) { t.After(); };
  c->TagMouseExit = [&t](const KestovaTagField::Item&) { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  WaitPainted(c);
  return c;
}

// The middle of the first tag's label (left of its close icon).
QPointF FirstTag(KestovaTagField* c) {
  const KestovaTagField::Item first = c->Items.front();
  // A tag has no bounds until it has been painted, so they are awaited rather than read at once.
  // The item is copied into the lambda, which needs nothing else from the field.
  EXPECT_TRUE(kestova::test::WaitFor([first] { return first->bounds.has_value(); }, 5000)) << "the tag is painted";
  const fw::Rect r = first->bounds.value_or(fw::Rect());
  // Goes in 8 points from the left, or a quarter of the width when the tag is narrower than 32
  // points: a width of 60 gives 8, a width of 20 gives 5. This keeps the point inside small tags
  // too.
  return {r.Left + std::min(8.0, r.Width / 4), r.Top + r.Height / 2};
}

Rig TagsTagMouseEnter(RaiseClosed& t) {
  auto* c = PlaceTagItems(t);
  c->TagMouseEnter = [&t](const KestovaTagField::Item&) { t.Raised(); };
  const QPointF p = FirstTag(c);
  return {c, HoverTo(c, {p.x(), -6}, p)};
}

// Only known tags may be chosen: a text none has, and Return.
Rig TagsSearchFailed(RaiseClosed& t) {
  auto* c = PlaceTagItems(t);
  c->ExactMatchesOnly = true;
  c->SearchFailed = [&t](const QString&) { t.Raised(); };
  // TagAdded stays on After, so the unknown text turning into a tag after the close would be
  // noticed.
  c->TagAdded = [&t](const KestovaTagField::Item&) { t.After(); };
  return {c, [c] {
            QPointer<QWidget> held(c);
            PressAt(c, {390, 15});  // beside the tags: the search field takes the keys
            if (QWidget* w = KeysGoTo(c, "the field takes the keys")) {
              // The letters occur in neither "alpha" nor "beta", so no tag of the field matches
              // the text.
              realinput::Type(w, QStringLiteral("zz"));
              // Typing can itself run handlers, so Return is sent only if the field is still
              // there.
              if (held) realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            }
          }};
}

// Opening comes when the program adds the field to its open window.
Rig TagsOpening(RaiseClosed& t) {
  // The button serves only to reach the window through its Window() call, since the field under
  // test is not in any window yet.
  auto* anchor = t.Place<fw::DesktopButton>(20, 80, 80, 24);
  t.OpenWindow();
  // Made by hand instead of by t.Place, so that it belongs to no window until the action adds it.
  // Its handlers are all set before that, because Opening comes with the adding.
  auto* c = new KestovaTagField;
  c->Left(20);
  c->Top(20);
  c->Width(400);
  c->Height(30);
  c->Opening = [&t] { t.Raised(); };
  c->ScrollChange = [&t] { t.After(); };
  c->TagMouseEnter = [&t](const KestovaTagField::Item&) { t.After(); };
  t.Follow(c);
  // The window is held by a QPointer since the action runs later; if the window has been deleted
  // by then, nothing is added.
  QPointer<fw::DesktopWindow> window(anchor->Window());
  return {c, [window, c] {
            if (window) window->AddControl(c);
          }};
}

// ---- Property list -------------------------------------------------------------------------------

// The pointer comes down onto the row's value.
Rig PropertiesMouseOver(RaiseClosed& t) {
  auto* c = t.Place<KestovaPropertyList>(20, 20, 400, 300);
  PropertyListHeader::Create(QStringLiteral("S"), c, true)->Children = {
      fw::New<PropertyListChild>(QStringLiteral("R"), QStringLiteral("n"), PropertyListChild::Types::Normal, true)};
  // The children are assigned after Create has returned, so the reload has to follow for the list
  // to build its rows from them.
  c->Reload();
  c->MouseOver = [&t](const fw::Ref<PropertyListHeader>&, const fw::Ref<PropertyListChild>&) { t.Raised(); };
  c->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // Cell (1, 1) is the value cell of the only child; its bounds are there to read once the window
  // is open.
  const std::optional<fw::Rect> r = c->CellBounds(1, 1);
  EXPECT_TRUE(r) << "the cell is laid out";
  const QPointF p = Middle(r.value_or(fw::Rect()));
  // The moves go to the list's body, the widget whose coordinates the cell bounds are used in,
  // while the rig itself names the whole property list. The QPointer in HoverTo therefore watches
  // the body.
  return {c, HoverTo(c->lbBody(), {p.x(), -6}, p)};
}

// ---- Text field ----------------------------------------------------------------------------------

struct TextFieldAccess : KestovaTextField {
  using KestovaTextField::layout;
  using KestovaTextField::Layout;
};
// Reaches the layout in the same way as DateLayout does, through a member pointer named in the
// derived struct.
const TextFieldAccess::Layout& TextLayout(const KestovaTextField& c) { return (c.*(&TextFieldAccess::layout))(); }

// Unlike PlaceDates, this leaves the window closed: each row first sets up its icon or cross and
// its own handler, then follows the field and opens the window.
KestovaTextField* PlaceText(RaiseClosed& t) {
  auto* c = t.Place<KestovaTextField>(20, 20, 240, 28);
  c->TextChanged = [&t] { t.After(); };
  c->IconPressed = [&t] { t.After(); };
  c->ClearPressed = [&t] {
    t.After();
    return false;
  };
  return c;
}

Rig TextIconPressed(RaiseClosed& t) {
  auto* c = PlaceText(t);
  c->Icon(Face());
  c->IconPressed = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // Without an icon in the layout its bounds would be no target, and the click would miss for a
  // reason unrelated to the close.
  EXPECT_TRUE(TextLayout(*c).hasIcon) << "the icon is laid out";
  return {c, ClickAt(c, Middle(TextLayout(*c).iconBounds))};
}

// The cross empties the field once the handler let it (the default).
Rig TextClearPressed(RaiseClosed& t) {
  auto* c = PlaceText(t);
  c->HasClearButton(true);
  c->Text(QStringLiteral("some text"));
  c->ClearPressed = [&t] {
    t.Raised();
    // False lets the field go on to empty itself. TextChanged is still on After, so an emptying
    // that happened after the close would show.
    return false;
  };
  t.Follow(c);
  t.OpenWindow();
  EXPECT_TRUE(TextLayout(*c).clearVisible) << "the cross is laid out";
  return {c, ClickAt(c, Middle(TextLayout(*c).clearBounds))};
}

// ---- Search fields -------------------------------------------------------------------------------

KestovaSearchField* PlaceSearch(RaiseClosed& t) {
  // Sets the search field's events to After and leaves opening the window to the rows, since some
  // place a button beside it or change its text first.
  auto* c = t.Place<KestovaSearchField>(20, 10, 408, 39);
  c->TextChanged = [&t] { t.After(); };
  c->FocusReceived = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  c->TextCleared = [&t] { t.After(); };
  c->EnterPressed = [&t] { t.After(); };
  return c;
}

// A press on the field takes the focus from the button the window gave it
// to; the handler is the program's once the window is up.
Rig SearchFocusReceived(RaiseClosed& t) {
  auto* other = t.Place<fw::DesktopButton>(20, 80, 100, 26);
  other->Caption(QStringLiteral("Go"));
  auto* c = PlaceSearch(t);
  t.Follow(c);
  t.OpenWindow();
  // The focus must be elsewhere before the press. If the field already had it, the press would
  // bring no change of focus and FocusReceived would never ask.
  EXPECT_TRUE(kestova::test::WaitFor([other] { return other->hasFocus(); }, 5000)) << "the button holds the focus";
  c->FocusReceived = [&t] { t.Raised(); };
  return {c, ClickAt(c, {200, 19})};
}

// The field holds the focus; a press on a button of the window takes it.
Rig SearchFocusLost(RaiseClosed& t) {
  auto* other = t.Place<fw::DesktopButton>(20, 80, 100, 26);
  other->Caption(QStringLiteral("Go"));
  auto* c = PlaceSearch(t);
  t.Follow(c);
  t.OpenWindow();
  PressAt(c, {200, 19});
  // The focus goes to a line edit inside the field and not to the field itself, so the test is on
  // the class of the focus widget. That widget is null while nothing has the focus, hence the
  // first condition.
  EXPECT_TRUE(kestova::test::WaitFor([c] {
    QWidget* w = QApplication::focusWidget();
    return w && w != c->Window() && w->inherits("QLineEdit");
  }, 5000)) << "the field takes the focus";
  // Set only now, when the focus is known to be in the field, so a change of focus during opening
  // cannot ask too early.
  c->FocusLost = [&t] { t.Raised(); };
  // The click goes to the middle of the 100 by 26 button, while the rig still names the search
  // field as the control under test.
  return {c, ClickAt(other, {50, 13})};
}

// Opens up boundsClear in the way DatePickerAccess does for the picker's layout.
struct SearchAccess : KestovaSearchField {
  using KestovaSearchField::boundsClear;
};

// The cross beside a text empties it, then TextCleared.
Rig SearchTextCleared(RaiseClosed& t) {
  auto* c = PlaceSearch(t);
  c->HasClearButton(true);
  c->Text(QStringLiteral("query"));
  c->TextCleared = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  WaitPainted(c);
  // The bounds are read after the field has been painted. They are optional, and a missing cross
  // fails the check below instead of dereferencing nothing.
  const std::optional<fw::Rect> r = (c->*(&SearchAccess::boundsClear))();
  EXPECT_TRUE(r) << "the cross is laid out";
  return {c, ClickAt(c, Middle(r.value_or(fw::Rect())))};
}

// Opening comes when the program adds the field to its open window.
Rig SearchOpening(RaiseClosed& t) {
  // As in TagsOpening, a button gives access to the window that is already open, and the field
  // joins it only when the action runs.
  auto* anchor = t.Place<fw::DesktopButton>(20, 80, 80, 24);
  t.OpenWindow();
  auto* c = new KestovaSearchField;
  c->Left(20);
  c->Top(10);
  c->Width(408);
  c->Height(39);
  c->Opening = [&t] { t.Raised(); };
  c->FocusReceived = [&t] { t.After(); };
  c->TextChanged = [&t] { t.After(); };
  t.Follow(c);
  QPointer<fw::DesktopWindow> window(anchor->Window());
  return {c, [window, c] {
            if (window) window->AddControl(c);
          }};
}

// A letter typed into the empty field changes its text; Pressed stays on After and must not follow
// once the window is closed.
Rig PlainSearchTextChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopSearchField>(20, 20, 200, 24);
  c->TextChanged = [&t] { t.Raised(); };
  c->Pressed = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

Rig PlainSearchPressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopSearchField>(20, 20, 200, 24);
  // The text is set before TextChanged has a handler, so this call by the program does not reach
  // After.
  c->Text(QStringLiteral("query"));
  c->Pressed = [&t] { t.Raised(); };
  c->TextChanged = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_Return, QStringLiteral("\r"));
}

// ---- Tour card -----------------------------------------------------------------------------------

struct LinkedCard : KestovaTourCard {
  // The texts are fixed in a constructor without arguments because t.Place is given only the type
  // and the bounds.
  LinkedCard() : KestovaTourCard(QStringLiteral("Title"), QStringLiteral("Read <link>more</link> here")) {}
};

// A press on the message's link word, by itself on the window.
Rig CardLinkPressed(RaiseClosed& t) {
  KestovaTourCard* card = t.Place<LinkedCard>(20, 20, 300, 160);
  card->ButtonRightCaption(QStringLiteral("Next"));
  card->ButtonRightVisible(true);
  card->RightButtonPressed = [&t] { t.After(); };
  // The card's own Pressed stays on After, so a press that went on from the link to the card after
  // the close would be noticed.
  card->Pressed = [&t] { t.After(); };
  card->LinkPressed = [&t](int64_t, const QString&) { t.Raised(); };
  t.Follow(card);
  t.OpenWindow();
  std::optional<QPointF> link;
  // Word positions are relative to the card's content, so this offset is added to get a point on
  // the card. With an offset of 10, a word at x 40 and 30 wide has its middle at 10 + 40 + 15 =
  // 65.
  const fw::Point offset = KestovaTourCardProbe::ContentOffset(*card);
  // Only the first word inside the link is taken; once link has a value, later words are passed
  // over.
  for (const KestovaTourCard::Token& word : KestovaTourCardProbe::Tokens(*card))
    if (word.inLink && !link) link = QPointF(offset.X + word.x + word.width / 2, offset.Y + word.y + word.height / 2);
  EXPECT_TRUE(link) << "the link is laid out";
  return {card, ClickAt(card, link.value_or(QPointF()))};
}

}  // namespace raisesclosed::fieldhoverpress

namespace raisesclosed {

// Each entry pairs the test's name with the function that builds its rig. A new row function runs
// only once it is listed here.
const Case kFieldHoverPressCases[] = {
    {"KestovaDateTimePicker_MouseOverDate", fieldhoverpress::DatesMouseOverDate},
    {"KestovaDateTimePicker_MouseOverMonth", fieldhoverpress::DatesMouseOverMonth},
    {"KestovaDateTimePicker_MouseOverYear", fieldhoverpress::DatesMouseOverYear},
    {"KestovaDateTimePicker_MonthClick", fieldhoverpress::DatesMonthClick},
    {"KestovaDateTimePicker_YearClick", fieldhoverpress::DatesYearClick},
    {"KestovaGradientSelector_MarkerDrag", fieldhoverpress::StopsMarkerDrag},
    {"KestovaGradientSelector_MarkerMoved", fieldhoverpress::StopsMarkerMoved},
    {"KestovaGradientSelector_MarkerScaleChanged", fieldhoverpress::StopsMarkerScaleChanged},
    {"KestovaStepBar_MouseEnterItem", fieldhoverpress::StepsMouseEnterItem},
    {"KestovaTagField_TagMouseEnter", fieldhoverpress::TagsTagMouseEnter},
    {"KestovaTagField_SearchFailed", fieldhoverpress::TagsSearchFailed},
    {"KestovaTagField_Opening", fieldhoverpress::TagsOpening},
    {"KestovaPropertyList_MouseOver", fieldhoverpress::PropertiesMouseOver},
    {"KestovaTextField_IconPressed", fieldhoverpress::TextIconPressed},
    {"KestovaTextField_ClearPressed", fieldhoverpress::TextClearPressed},
    {"KestovaSearchField_FocusReceived", fieldhoverpress::SearchFocusReceived},
    {"KestovaSearchField_FocusLost", fieldhoverpress::SearchFocusLost},
    {"KestovaSearchField_TextCleared", fieldhoverpress::SearchTextCleared},
    {"KestovaSearchField_Opening", fieldhoverpress::SearchOpening},
    {"KestovaTourCard_LinkPressed", fieldhoverpress::CardLinkPressed},
    {"DesktopSearchField_TextChanged", fieldhoverpress::PlainSearchTextChanged},
    {"DesktopSearchField_Pressed", fieldhoverpress::PlainSearchPressed},
};

// Other files instantiate the same RaiseClosed suite, so the prefix has to differ from theirs to
// keep the test names apart.
INSTANTIATE_TEST_SUITE_P(FieldHoverPress, RaiseClosed, ::testing::ValuesIn(Rows(kFieldHoverPressCases)), RowName);

}  // namespace raisesclosed
