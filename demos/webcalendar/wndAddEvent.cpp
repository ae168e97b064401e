/*
 * Turns a form of typed texts into a calendar event, new or edited. The private constructor builds
 * the controls; the two public ones delegate to it and then fill the fields, from a span or from
 * an event. Accessors find the controls again by name, so createControls and they must agree on
 * the names. Pressing OK parses the texts with ParseDate and ParseTime, settles the moments in
 * momentOf and then writes them to the event and the calendar. The parent's remove-all count,
 * taken at opening, helps to tell whether an edited event is still on show.
 */
#include "demos/webcalendar/wndAddEvent.h"

#include "demos/shared/NamedControl.h"
#include "demos/webcalendar/wndCalendar.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/Date.h"
#include "framework/values/Locale.h"
#include "framework/values/Random.h"

#include <QLocale>
#include <QStringList>
#include <QTime>

#include <limits>

using fw::Color;
using fw::Locks;

namespace {

// The order matters: a row's index is cast to RepeatFrequencies on OK, and an edited event's
// frequency is cast back to a row index. A row moved here without the enum would store another
// repeat.
const char* const kRepeatRows[] = {"Don't Repeat ", "Repeat Every Year", "Repeat Every Month", "Repeat Every Week",
                                   "Repeat Every Day"};

const QString kRecurrenceNotice = QStringLiteral(
    "For recurring events, your end date should be the date in the future where the event should no longer recur.");

// The leading whole number of text (a sign allowed), 0 when there is none
// or it is past an int; ok tells whether the whole piece was that number.
// Each digit is read by its own value, so a locale's digits (Arabic-Indic,
// Persian, Bengali, full-width) read as ASCII ones do.
int toInteger(const QString& text, bool* ok = nullptr) {
  const QString t = text.trimmed();
  qsizetype end = 0;
  const bool negative = end < t.size() && t[end] == QLatin1Char('-');
  if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+'))) ++end;
  const qsizetype digits = end;
  qint64 value = 0;
  bool fits = true;
  for (; end < t.size() && t[end].isDigit(); ++end) {
    value = value * 10 + t[end].digitValue();
    // A negative number may go one further, to 2147483648, so the smallest int can be read.
    // Setting value back to 0 keeps a very long run of digits from overflowing the 64-bit sum,
    // while the scan still finds the end of the run.
    if (value > qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0)) {
      fits = false;
      value = 0;
    }
  }
  // At least one digit and nothing after the last: "12" sets ok, while "12a" returns 12 with ok
  // false and "+" returns 0 with ok false.
  if (ok) *ok = end > digits && end == t.size();
  if (end == digits || !fits) return 0;
  return int(negative ? -value : value);
}

// The texts of a date and time pair as one, to tell whether either changed.
QString pairText(const fw::DesktopTextField* date, const fw::DesktopTextField* time) {
  // The line break keeps the halves apart: "1" with "23" and "12" with "3" would otherwise give
  // the same text.
  return date->Text() + QLatin1Char('\n') + time->Text();
}

// The name is set here because inBlock sets none, and the accessors could not find the date
// block's fields without it.
fw::DesktopTextField* textField(const QString& name) {
  auto* field = new fw::DesktopTextField;
  field->Name(name);
  field->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  field->TextColor(Color::RGB(0, 0, 0));
  return field;
}

// A control of the date block: on the canvas, placed in window coordinates.
template <typename T>
T* inBlock(fw::DesktopCanvas* block, T* control, int left, int top, int width, int height) {
  // As the canvas's child the control hides and shows with it, which lets applyAllDayLayout switch
  // cnvDateTime alone. A top of 265 lies 36 below the canvas's own top of 229.
  block->AddControl(control);
  control->Left(left);
  control->Top(top);
  control->Width(width);
  control->Height(height);
  control->LockLeft(true);
  control->LockTop(true);
  return control;
}

}  // namespace

// Shared by both public constructors. It leaves editEvent_ Nil, which btnOKPressed takes as
// adding, and notes the parent's remove-all count before the user can press anything.
wndAddEvent::wndAddEvent(wndCalendar* parent) : parent_(parent) {
  if (!parent) throw fw::NilObjectException(QStringLiteral("The add-event dialog needs its calendar window"));
  removeAllCount_ = parent->RemoveAllCount();
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  Width(366);
  // The places in createControls are reckoned for this height: the buttons end at 322, 12 above
  // the lower edge. applyAllDayLayout changes the height afterwards.
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(Types::MovableModal);
  Title(QStringLiteral("Add Event"));
  HasTitleBar(true);
  HasCloseButton(true);
  HasMinimizeButton(false);
  HasMaximizeButton(false);
  Resizeable(false);
  DefaultLocation(Locations::Default);
  HasBackgroundColor(false);
  createControls();
}

// A Nil end ticks All Day and leaves the end fields empty, which btnOKPressed reads as an end
// equal to the start.
wndAddEvent::wndAddEvent(wndCalendar* parent, const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end)
    : wndAddEvent(parent) {
  // Qt raises no change for an unchanged value: the layout is applied here.
  chkAllDay()->Value(!end);
  applyAllDayLayout();
  if (end) {
    fldEndDate()->Text(end->ShortDate());
    fldEndTime()->Text(end->ShortTime());
  }
  if (start) {
    fldStartDate()->Text(start->ShortDate());
    fldStartTime()->Text(start->ShortTime());
  }
  // Must stay last: the call returns after the dialog has closed, so a field filled below it would
  // come too late.
  ShowModal(parent_);
}

// Fills the form from the event's present values and leaves the showing to the caller. The event
// itself is not changed until OK.
wndAddEvent::wndAddEvent(wndCalendar* parent, const fw::Ref<KestovaCalendarEvent>& event) : wndAddEvent(parent) {
  if (!event) {
    Close();
    return;
  }
  chkAllDay()->Value(event->AllDay());
  applyAllDayLayout();
  if (const auto& endDate = event->EndDate()) {
    const fw::Date end(*endDate);
    fldEndDate()->Text(end.ShortDate());
    fldEndTime()->Text(end.ShortTime());
  }
  fldLocation()->Text(event->Location());
  if (const auto& startDate = event->StartDate()) {
    const fw::Date start(*startDate);
    fldStartDate()->Text(start.ShortDate());
    fldStartTime()->Text(start.ShortTime());
  }
  fldTitle()->Text(event->Title());
  txtDescription()->Text(event->Description());
  pmRepeat()->SelectedRowIndex(int(event->RepeatFrequency()));
  // The fields show wall times to the minute, and a repeated one reads
  // back as its first pass: an untouched pair keeps the moment itself.
  heldStart_ = event->StartDate();
  heldEnd_ = event->EndDate();
  // Read back from the fields once they are filled, so that the later comparison is between two
  // texts of the same fields. An event without an end gives a lone line break here and a Nil
  // heldEnd_.
  shownStart_ = pairText(fldStartDate(), fldStartTime());
  shownEnd_ = pairText(fldEndDate(), fldEndTime());
  // From here on OK updates this event instead of making one, and Remove has something to remove.
  editEvent_ = event;
  btnRemove()->Visible(true);
}

wndAddEvent::~wndAddEvent() = default;

// Each accessor looks its control up by the name given in createControls; renaming a control means
// changing both places.
fw::DesktopTextField* wndAddEvent::fldTitle() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldTitle"); }
fw::DesktopTextArea* wndAddEvent::txtDescription() const { return demos::NamedControl<fw::DesktopTextArea>(*this, "txtDescription"); }
fw::DesktopCheckBox* wndAddEvent::chkAllDay() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkAllDay"); }
fw::DesktopPopupMenu* wndAddEvent::pmRepeat() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmRepeat"); }
fw::DesktopCanvas* wndAddEvent::cnvDateTime() const { return demos::NamedControl<fw::DesktopCanvas>(*this, "cnvDateTime"); }
fw::DesktopTextField* wndAddEvent::fldEndTime() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldEndTime"); }
fw::DesktopTextField* wndAddEvent::fldEndDate() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldEndDate"); }
fw::DesktopLabel* wndAddEvent::lblTo() const { return demos::NamedControl<fw::DesktopLabel>(*this, "lblTo"); }
fw::DesktopTextField* wndAddEvent::fldStartTime() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldStartTime"); }
fw::DesktopTextField* wndAddEvent::fldStartDate() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldStartDate"); }
fw::DesktopButton* wndAddEvent::btnOK() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnOK"); }
fw::DesktopTextField* wndAddEvent::fldLocation() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldLocation"); }
fw::DesktopButton* wndAddEvent::btnRemove() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnRemove"); }
fw::DesktopButton* wndAddEvent::btnCancel() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnCancel"); }

void wndAddEvent::createControls() {
  auto* title = fw::Place(textField(QStringLiteral("fldTitle")), QStringLiteral("fldTitle"), 20, 20, 326, 22,
                          Locks::Left | Locks::Top);
  AddControl(title);
  title->TabIndex(0);

  auto* description =
      fw::Place(new fw::DesktopTextArea, QStringLiteral("txtDescription"), 20, 54, 326, 100, Locks::Left | Locks::Top);
  description->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  description->TextColor(Color::RGB(0, 0, 0));
  description->AllowStyledText(true);
  description->AllowSpellChecking(true);
  AddControl(description);
  description->Text(QStringLiteral("Description"));
  description->TabIndex(1);

  auto* allDay = fw::Place(new fw::DesktopCheckBox(QStringLiteral("All Day")), QStringLiteral("chkAllDay"), 20, 200,
                           100, 20, Locks::Left | Locks::Top);
  AddControl(allDay);
  allDay->TabIndex(2);
  allDay->ValueChanged = [this] { chkAllDayValueChanged(); };

  auto* repeat =
      fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmRepeat"), 210, 200, 136, 22, Locks::Top | Locks::Right);
  AddControl(repeat);
  for (const char* row : kRepeatRows) repeat->AddRow(QString::fromUtf8(row));
  // Selected before the handler is attached, so building the form cannot bring up the recurrence
  // notice.
  repeat->SelectedRowIndex(0);
  repeat->TabIndex(3);
  repeat->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmRepeatSelectionChanged(); };

  auto* block = fw::Place(new fw::DesktopCanvas, QStringLiteral("cnvDateTime"), 20, 229, 326, 62,
                          Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(block);
  block->Transparent(true);
  block->AllowFocus(false);
  // Hidden until applyAllDayLayout decides by the box; the public constructors call it once they
  // have set All Day.
  block->Visible(false);
  block->TabIndex(9);
  // Tab places start again at 0 inside the canvas, which itself holds place 9 in the window.
  inBlock(block, textField(QStringLiteral("fldEndTime")), 215, 265, 100, 22)->TabIndex(0);
  inBlock(block, textField(QStringLiteral("fldEndDate")), 215, 237, 100, 22)->TabIndex(1);
  auto* to = new fw::DesktopLabel(QStringLiteral("To"));
  to->Name(QStringLiteral("lblTo"));
  to->TextColor(Color::RGB(0, 0, 0));
  inBlock(block, to, 171, 250, 32, 20)->TabIndex(2);
  to->Transparent(true);
  inBlock(block, textField(QStringLiteral("fldStartTime")), 59, 265, 100, 22)->TabIndex(3);
  inBlock(block, textField(QStringLiteral("fldStartDate")), 59, 237, 100, 22)->TabIndex(4);

  auto* ok = fw::Place(new fw::DesktopButton(QStringLiteral("OK")), QStringLiteral("btnOK"), 174, 300, 80, 22,
                       Locks::Right | Locks::Bottom);
  AddControl(ok);
  ok->Default(true);
  ok->TabIndex(10);
  ok->Pressed = [this] { btnOKPressed(); };

  auto* location = fw::Place(textField(QStringLiteral("fldLocation")), QStringLiteral("fldLocation"), 20, 166, 326, 22,
                             Locks::Left | Locks::Top);
  AddControl(location);
  location->TabIndex(11);

  auto* remove = fw::Place(new fw::DesktopButton(QStringLiteral("Remove")), QStringLiteral("btnRemove"), 20, 300, 80,
                           22, Locks::Left | Locks::Bottom);
  AddControl(remove);
  remove->Visible(false);
  remove->TabIndex(12);
  remove->Pressed = [this] { btnRemovePressed(); };

  auto* cancel = fw::Place(new fw::DesktopButton(QStringLiteral("Cancel")), QStringLiteral("btnCancel"), 266, 300, 80,
                           22, Locks::Right | Locks::Bottom);
  AddControl(cancel);
  cancel->Cancel(true);
  cancel->TabIndex(13);
  cancel->Pressed = [this] { btnCancelPressed(); };
}

// The bottom-locked controls follow the height: from 334 to 264 the buttons move up 70, from top
// 300 to 230, into the room the hidden date block leaves. Run it after any change of the box made
// in code, as the constructors do.
void wndAddEvent::applyAllDayLayout() {
  const bool allDay = chkAllDay()->Value();
  cnvDateTime()->Visible(!allDay);
  Height(allDay ? kAllDayHeight : kTimedHeight);
}

void wndAddEvent::chkAllDayValueChanged() { applyAllDayLayout(); }

// Shows the notice and stores nothing; btnOKPressed reads the chosen row.
void wndAddEvent::pmRepeatSelectionChanged() { fw::MessageBox(kRecurrenceNotice); }

// Tries the locale's form first and falls back to splitting at the blank and the colons. In the
// fallback "9:30 pm" becomes "9:30" and "pm", sets 9 and 30, and then gains 12 hours to 21:30.
bool wndAddEvent::ParseTime(const QString& text, fw::Date& date) {
  // The locale's own short time first, the form the fields show, as the
  // date is read: its mark may come first ("오전 9:00") and its
  // separator be a dot ("9.00").
  QTime own;
  if (fw::ParseShortTime(text, own)) {
    date.Hour(own.hour());
    date.Minute(own.minute());
    // A form without seconds says nothing about them, so date then keeps the seconds it came with.
    if (fw::Date::ShortTimeFormat().contains(QLatin1Char('s'))) date.Second(own.second());
    return true;
  }
  QString clock = text;
  QString suffix;
  const QStringList fields = text.split(QLatin1Char(' '));
  if (fields.size() == 2) {
    clock = fields[0];
    suffix = fields[1].toLower();
  }
  const QStringList pieces = clock.split(QLatin1Char(':'));
  bool readable = false;
  // Splitting gives at least one piece even for an empty text, so pieces[0] exists. The hour piece
  // alone decides the result; a missing minute or second piece leaves that part of date as it was.
  date.Hour(toInteger(pieces[0], &readable));
  if (pieces.size() >= 2) date.Minute(toInteger(pieces[1]));
  if (pieces.size() >= 3) date.Second(toInteger(pieces[2]));
  // Leaving here also means that an empty mark in a locale's data cannot match below.
  if (suffix.isEmpty()) return readable;
  // The current locale's own marks too ("ص" and "م" in Arabic), as its
  // short time form writes them.
  const QLocale locale(fw::Locale::Current()->Identifier());
  // The suffix was lowered above, so the locale's marks are lowered too. Morning is tested first
  // and wins if a locale writes both marks alike.
  const bool am = suffix == QLatin1String("am") || suffix == QLatin1String("a.m.") ||
                  suffix == locale.amText().toLower();
  const bool pm = !am && (suffix == QLatin1String("pm") || suffix == QLatin1String("p.m.") ||
                          suffix == locale.pmText().toLower());
  // "12:15 am" becomes 0:15 and "9 pm" 21:00, while "12:15 pm" keeps its 12 and "21:30 pm" its 21.
  if (am && date.Hour() == 12) date.Hour(0);
  if (pm && date.Hour() < 12) date.Hour(date.Hour() + 12);
  return readable;
}

// Compares texts, not moments, so a text changed and typed back again counts as untouched. When
// adding, held is Nil and the typed date is used.
fw::Ref<fw::DateTime> wndAddEvent::momentOf(const fw::DesktopTextField* date, const fw::DesktopTextField* time,
                                            const QString& shown, const fw::Ref<fw::DateTime>& held,
                                            const fw::Date& typed) {
  if (held && pairText(date, time) == shown) return held;
  return typed.ToDateTime();
}

// Works in stages: check that the window and the event are still there, read the fields, check the
// years, settle the moments, then write. A failure in the reading or the year check returns with
// the dialog still open.
void wndAddEvent::btnOKPressed() {
  if (!parent_) return Close();
  KestovaCalendar* calendar = parent_->kcMain();
  // An event removed meanwhile (by another dialog or "Remove All") stays
  // removed: putting it back would leave it on the page but in no list.
  if (editEvent_ && !parent_->ShowsEvent(editEvent_, removeAllCount_)) return Close();

  // Every field is read before the calendar is locked, so a text that
  // cannot be read leaves the calendar as it was.
  fw::Ref<fw::Date> start = fw::New<fw::Date>();
  if (!fw::ParseDate(fldStartDate()->Text(), start)) {
    // The message shows a default date written by ShortDate, the same call that fills the field,
    // so the user sees the expected form.
    fw::MessageBox(QStringLiteral("The start date \"") + fldStartDate()->Text() +
                   QStringLiteral("\" cannot be read. Enter it as ") + fw::Date().ShortDate() + QLatin1Char('.'));
    return;
  }
  if (!ParseTime(fldStartTime()->Text(), *start)) {
    fw::MessageBox(QStringLiteral("The start time \"") + fldStartTime()->Text() +
                   QStringLiteral("\" cannot be read. Enter it as ") + fw::Date().ShortTime() + QLatin1Char('.'));
    return;
  }
  // An empty end date leaves end sharing start's Ref, and the end time is then not read. The
  // comparisons of end with start further down rely on this sharing.
  fw::Ref<fw::Date> end = start;
  if (!fldEndDate()->Text().isEmpty()) {
    // Lets go of start first, so that parsing the end cannot write into the start's date.
    end = nullptr;
    if (!fw::ParseDate(fldEndDate()->Text(), end)) {
      fw::MessageBox(QStringLiteral("The end date \"") + fldEndDate()->Text() +
                     QStringLiteral("\" cannot be read. Enter it as ") + fw::Date().ShortDate() + QLatin1Char('.'));
      return;
    }
    if (!ParseTime(fldEndTime()->Text(), *end)) {
      fw::MessageBox(QStringLiteral("The end time \"") + fldEndTime()->Text() +
                     QStringLiteral("\" cannot be read. Enter it as ") + fw::Date().ShortTime() + QLatin1Char('.'));
      return;
    }
  }

  // The calendar's iCalendar form writes four digits of year: a time that
  // carries past them (24:30 on 12/31/9999) would read back as another.
  const auto outside = [](const QString& which, const fw::Date& date, const QString& typed) {
    // Judges the date after any carry, yet quotes the text as typed. True means the message has
    // been shown and the caller should leave.
    if (date.Year() >= 1 && date.Year() <= 9999) return false;
    fw::MessageBox(QStringLiteral("The ") + which + QStringLiteral(" \"") + typed +
                   QStringLiteral("\" lies outside the years 1 to 9999."));
    return true;
  };
  if (outside(QStringLiteral("start"), *start, fldStartDate()->Text() + u' ' + fldStartTime()->Text())) return;
  if (end != start && outside(QStringLiteral("end"), *end, fldEndDate()->Text() + u' ' + fldEndTime()->Text()))
    return;

  const fw::Ref<fw::DateTime> startAt = momentOf(fldStartDate(), fldStartTime(), shownStart_, heldStart_, *start);
  // Without an end of its own the event ends at the very moment it starts, held seconds included.
  const fw::Ref<fw::DateTime> endAt =
      end == start ? startAt : momentOf(fldEndDate(), fldEndTime(), shownEnd_, heldEnd_, *end);

  // No return lies between this lock and its release, so the early exits above cannot leave the
  // calendar locked.
  calendar->LockUpdate(true);
  fw::Ref<KestovaCalendarEvent> event = editEvent_;
  if (!event) {
    event = fw::New<KestovaCalendarEvent>(fldTitle()->Text(), startAt, endAt);
    auto random = fw::New<fw::Random>();
    // The channels are drawn in separate statements because C++ does not fix the order in which
    // call arguments are evaluated. An edited event skips this block and keeps its colours.
    auto color = [&random] {
      const int red = int(random->InRange(0, 255));
      const int green = int(random->InRange(0, 255));
      const int blue = int(random->InRange(0, 255));
      return Color::RGB(red, green, blue);
    };
    event->BackgroundColor(color());
    event->BorderColor(color());
    event->TextColor(color());
  }
  event->Title(fldTitle()->Text());
  event->StartDate(startAt);
  event->EndDate(endAt);
  event->AllDay(chkAllDay()->Value());
  event->Description(txtDescription()->Text());
  event->Location(fldLocation()->Text());
  const int row = pmRepeat()->SelectedRowIndex();
  // Row 0 clears the frequency and leaves the period alone. Rows 1 to 4 are cast to the enum and
  // set the period to 1, also for an edited event that had another. Any other index changes
  // neither.
  if (row == 0) {
    event->RepeatFrequency(KestovaCalendarEvent::RepeatFrequencies::None);
  } else if (row >= 1 && row <= 4) {
    event->RepeatFrequency(KestovaCalendarEvent::RepeatFrequencies(row));
    event->RepeatPeriod(1);
  }
  calendar->LockUpdate(false);
  if (editEvent_)
    calendar->UpdateEvent(event);
  else
    calendar->AddEvent(event);
  Close();
}

void wndAddEvent::btnRemovePressed() {
  if (!editEvent_) return;
  // With the calendar window gone there is nothing to remove from, and the dialog just closes.
  if (parent_) parent_->kcMain()->RemoveEvent(editEvent_);
  Close();
}

void wndAddEvent::btnCancelPressed() { Close(); }
