// The event editor: its window and controls, loading an event into it,
// checking and saving the entries, and what the calendar window does with a
// saved event.

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/schedulingcalendar/CalendarWindowSupport.h"
#include "tests/support/DateTimeEntry.h"
#include "tests/support/Input.h"
#include "tests/support/LocalZone.h"

#include <QDateTimeEdit>
#include <QLineEdit>

using namespace calendarwindowtest;

namespace {

// Drives the editor through the calendar window that opens it: a double click raised on the
// calendar brings up an editor, the test fills its entries, presses a button, and then reads the
// event, the calendar's list and the message boxes. Entries stay in the controls until Save, which
// checks them and writes the event; a new one is then added to the calendar through the window's
// EventSaved handler. open() must come first, because it sets w and cal, and settle() follows an
// action so that queued work and due timers are done before the result is read.
class Editor : public CalendarWindow {
 protected:
  // A new-event editor opened by a double click on the date-time.
  windowVuvOzodoravEdit* doubleClickDate(const char* at) {
    // Raises the calendar's event directly, with no mouse, so the window's reply is what is
    // tested. editor() wants exactly one editor open, so an earlier one must be closed first.
    cal->DateDoubleClicked(At(at));
    return editor();
  }
  // Gives null, with a failed expectation, when no editor or more than one is open, so callers
  // assert the result.
  windowVuvOzodoravEdit* doubleClickEvent(const EventRef& e) {
    cal->EventDoubleClicked(e);
    return editor();
  }
  // The calendar's generated occurrences of a series on a day.
  EventRef occurrenceOn(const char* day, const QString& title) {
    for (const EventRef& e : Access::OnDate(*cal, At(day)))
      if (e->Title() == title) return e;
    // Adds no failure of its own, unlike byTitle, so the callers assert the result.
    return nullptr;
  }
};

// A plain aggregate, so a case can be written as a brace list; the defaulted comparison covers all
// four numbers in one expectation.
struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};
Bounds boundsOf(const fw::DesktopUIControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

}  // namespace

TEST_F(Editor, WindowControlsAndTheirPlacesFollowItsWidth) {
  ASSERT_TRUE(open(kMonday));
  windowVuvOzodoravEdit* e = doubleClickDate("2025-06-02 10:00");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Title().toStdString(), "New Event");
  EXPECT_EQ(e->Width(), 520);
  EXPECT_EQ(e->Height(), 300);
  EXPECT_EQ(e->MinimumWidth(), 430);
  EXPECT_EQ(e->MinimumHeight(), 300);
  EXPECT_EQ(e->Type(), fw::DesktopWindow::Types::Document);
  // Not modal, so the calendar stays usable beside it; later tests remove an event and close the
  // calendar window with the editor open.
  EXPECT_FALSE(e->isModal());
  EXPECT_EQ(e->labelTitle()->Text().toStdString(), "Title");
  EXPECT_EQ(e->labelDescription()->Text().toStdString(), "Description");
  EXPECT_EQ(e->labelStart()->Text().toStdString(), "Starts");
  EXPECT_EQ(e->labelEnd()->Text().toStdString(), "Ends");
  EXPECT_TRUE(e->labelTitle()->Bold());
  EXPECT_EQ(e->checkDraggable()->Caption().toStdString(), "Draggable");
  EXPECT_EQ(e->checkResizable()->Caption().toStdString(), "Resizable");
  EXPECT_EQ(e->buttonCancel()->Caption().toStdString(), "Cancel");
  EXPECT_EQ(e->buttonSave()->Caption().toStdString(), "Save");
  // These two are what Escape and Return press in the keys test below.
  EXPECT_EQ(e->CancelButton(), e->buttonCancel());
  EXPECT_EQ(e->DefaultButton(), e->buttonSave());
  EXPECT_FALSE(e->pickerStart()->DisplaySeconds());
  EXPECT_EQ(e->pickerStart()->DisplayMode(), fw::DesktopDateTimePicker::DisplayModes::DateAndTime);
  EXPECT_EQ(e->pickerStart()->Tooltip().toStdString(), "Select the event start date and time");
  EXPECT_EQ(e->pickerEnd()->Tooltip().toStdString(), "Select the event end date and time");
  // Centred on the calendar window.
  EXPECT_NEAR(e->Left() + e->Width() / 2.0, w->Left() + w->Width() / 2.0, 1);
  EXPECT_NEAR(e->Top() + e->Height() / 2.0, w->Top() + w->Height() / 2.0, 1);

  // Tab order: the twelve controls by TabIndex, 10 and 11 unused.
  const std::vector<std::pair<fw::DesktopUIControl*, int>> order = {
      {e->labelTitle(), 0},     {e->fieldTitle(), 1},     {e->labelDescription(), 2}, {e->fieldDescription(), 3},
      {e->labelStart(), 4},     {e->pickerStart(), 5},    {e->labelEnd(), 6},         {e->pickerEnd(), 7},
      {e->checkDraggable(), 8}, {e->checkResizable(), 9}, {e->buttonCancel(), 12},    {e->buttonSave(), 13}};
  for (const auto& [control, index] : order) EXPECT_EQ(control->TabIndex(), index) << control->Name().toStdString();

  struct Case {
    int width;
    Bounds title, description, picker, cancel, save;
  };
  // The right margin of 20 is kept, so the text fields grow with the window while the start picker
  // stays 260 wide: at 430 the title is 430 - 130 - 20 = 280 wide, at 700 it is 550. The buttons
  // keep their size and move: Save begins at width - 105, Cancel at width - 200.
  for (const Case& c :
       {Case{520, {130, 18, 370, 24}, {130, 56, 370, 58}, {130, 128, 260, 24}, {320, 250, 85, 28}, {415, 250, 85, 28}},
        Case{430, {130, 18, 280, 24}, {130, 56, 280, 58}, {130, 128, 260, 24}, {230, 250, 85, 28}, {325, 250, 85, 28}},
        Case{700,
             {130, 18, 550, 24},
             {130, 56, 550, 58},
             {130, 128, 260, 24},
             {500, 250, 85, 28},
             {595, 250, 85, 28}}}) {
    SCOPED_TRACE(c.width);
    e->Width(c.width);
    settle();
    EXPECT_EQ(boundsOf(e->fieldTitle()), c.title);
    EXPECT_EQ(boundsOf(e->fieldDescription()), c.description);
    EXPECT_EQ(boundsOf(e->pickerStart()), c.picker);
    EXPECT_EQ(boundsOf(e->buttonCancel()), c.cancel);
    EXPECT_EQ(boundsOf(e->buttonSave()), c.save);
    EXPECT_EQ(e->Width() - (e->buttonSave()->Left() + e->buttonSave()->Width()), 20);
    EXPECT_EQ(boundsOf(e->labelTitle()), (Bounds{20, 20, 100, 20}));
    EXPECT_EQ(boundsOf(e->checkResizable()), (Bounds{150, 214, 120, 20}));
  }
  e->Width(300);  // below the minimum
  settle();
  EXPECT_EQ(e->Width(), 430);
}

TEST_F(Editor, RendersAtBothScales) {
  ASSERT_TRUE(open(kMonday));
  windowVuvOzodoravEdit* e = doubleClickDate("2025-06-02 10:00");
  ASSERT_TRUE(e);
  for (double scale : {1.0, 2.0}) {
    const QImage img = demotest::RenderWindow(e, scale);
    // Under a program run at scale 2 the screen's own factor multiplies.
    const double px = img.width() / 520.0;
    // px is the real number of pixels per point, taken from the picture itself; it may exceed the
    // scale asked for but not fall below it.
    ASSERT_GE(px, scale);
    ASSERT_EQ(img.height(), int(300 * px));
    // The bold "Title" draws dark pixels in the label column; the window's
    // right margin (x 500 to 520) stays plain.
    auto darkIn = [&img, px](int left, int top, int width, int height) {
      // Counts pixels with a grey value below 100 in a rectangle given in points: at px 2 the
      // label's 40 by 20 points become x 40 to 119 and y 40 to 79.
      int dark = 0;
      for (int y = int(top * px); y < int((top + height) * px); ++y)
        for (int x = int(left * px); x < int((left + width) * px); ++x) dark += qGray(img.pixel(x, y)) < 100;
      return dark;
    };
    EXPECT_GT(darkIn(20, 20, 40, 20), 10);
    // The strip starts 2 points right of where the controls end and stops at 240, above the button
    // row at 250.
    EXPECT_EQ(darkIn(502, 0, 18, 240), 0);
    // Pictures are written only when this variable is set, and it names the folder, so an ordinary
    // run leaves no files.
    if (qEnvironmentVariableIsSet("KESTOVA_SAVE_RENDERS"))
      img.save(
          QStringLiteral("%1/windowVuvOzodoravEdit@%2.png").arg(qEnvironmentVariable("KESTOVA_SAVE_RENDERS")).arg(px));
  }
}

TEST_F(Editor, KeysPressTheButtonsAndCancelAddsNothing) {
  ASSERT_TRUE(open(kMonday));
  const int64_t before = cal->LastEventIndex();
  int saved = 0, cancelled = 0;

  windowVuvOzodoravEdit* e = doubleClickDate("2025-06-02 10:00");
  ASSERT_TRUE(e);
  // Assigning here puts the counters in place of the window's own handlers, so the editor's
  // signals are counted directly.
  e->EventSaved = [&](windowVuvOzodoravEdit&, const EventRef&, bool) { ++saved; };
  e->EditingCancelled = [&](windowVuvOzodoravEdit&) { ++cancelled; };
  testinput::Key(e, Qt::Key_Escape);
  settle();
  EXPECT_TRUE(editors().empty());
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(cal->LastEventIndex(), before);

  // Return typed in the title field saves (through the window's handler).
  e = doubleClickDate("2025-06-02 10:00");
  ASSERT_TRUE(e);
  e->Focus(e->fieldTitle());
  // Return goes to the native line edit inside the field, the widget a typing user has focused,
  // and from there reaches the default button.
  auto* line = e->fieldTitle()->findChild<QLineEdit*>();
  ASSERT_TRUE(line);
  testinput::Key(line, Qt::Key_Return, QStringLiteral("\r"));
  settle();
  EXPECT_TRUE(editors().empty());
  // New events are added at the end of the list, so the new one has the old last index plus one.
  EXPECT_EQ(cal->LastEventIndex(), before + 1);
  EXPECT_EQ(cal->EventAt(before + 1)->Title().toStdString(), "New Event");

  // Cancel after changing every control of an existing event keeps it.
  const EventRef sync = byTitle(QStringLiteral("Team Sync"));
  e = doubleClickEvent(sync);
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->fieldDescription()->AllowTabs());  // Tab moves the focus on
  e->fieldTitle()->Text(QStringLiteral("changed"));
  e->fieldDescription()->Text(QStringLiteral("changed"));
  e->pickerStart()->SelectedDate(At("2025-06-02 07:00"));
  e->pickerEnd()->SelectedDate(At("2025-06-02 07:30"));
  e->checkDraggable()->Value(false);
  e->checkResizable()->Value(false);
  e->buttonCancel()->Press();
  settle();
  EXPECT_TRUE(editors().empty());
  EXPECT_EQ(sync->Title().toStdString(), "Team Sync");
  EXPECT_EQ(sqlText(sync->StartDateTime()), "2025-06-02 09:00:00");
  EXPECT_EQ(sqlText(sync->EndDateTime()), "2025-06-02 10:00:00");
  EXPECT_TRUE(sync->IsDraggable());
  EXPECT_TRUE(sync->IsResizable());

  // The close box writes nothing and raises nothing.
  e = doubleClickEvent(sync);
  ASSERT_TRUE(e);
  e->fieldTitle()->Text(QStringLiteral("changed"));
  e->checkDraggable()->Value(false);
  e->Close();
  settle();
  EXPECT_EQ(sync->Title().toStdString(), "Team Sync");
  EXPECT_TRUE(sync->IsDraggable());
}

TEST_F(Editor, LoadsANewEventAtTheDateAndAnExistingOneAsStored) {
  ASSERT_TRUE(open(kMonday));
  // Called without the helper, so that the log is read before editor() settles.
  cal->DateDoubleClicked(At("2025-06-02 10:00"));
  ASSERT_FALSE(logRows().empty());
  EXPECT_EQ(logRows().front(), "DateDoubleClicked | 2025-06-02 10:00:00");  // logged before the editor opened
  windowVuvOzodoravEdit* e = editor();
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->IsNewEvent());
  EXPECT_EQ(e->fieldTitle()->Text().toStdString(), "New Event");
  EXPECT_EQ(e->fieldDescription()->Text().toStdString(), "");
  EXPECT_EQ(sqlText(e->pickerStart()->SelectedDate()), "2025-06-02 10:00:00");
  EXPECT_EQ(sqlText(e->pickerEnd()->SelectedDate()), "2025-06-02 11:00:00");
  EXPECT_FALSE(e->checkDraggable()->Value());
  EXPECT_FALSE(e->checkResizable()->Value());
  e->Close();

  // Without a date: now, seconds included, for an hour.
  clock_.Clock().UnixNanoseconds(int64_t(At("2025-06-02 08:00:17")->SecondsFrom1970()) * 1'000'000'000);
  w->showEventEditor(nullptr, nullptr);
  e = editor();
  ASSERT_TRUE(e);
  EXPECT_EQ(sqlText(e->pickerStart()->SelectedDate()), "2025-06-02 08:00:17");
  EXPECT_EQ(sqlText(e->pickerEnd()->SelectedDate()), "2025-06-02 09:00:17");
  e->Close();

  const EventRef sync = byTitle(QStringLiteral("Team Sync"));
  // Makes the two switches differ, so a mix-up of the boxes would show.
  sync->IsResizable(false);
  e = doubleClickEvent(sync);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Title().toStdString(), "Edit Event");
  EXPECT_EQ(e->fieldTitle()->Text().toStdString(), "Team Sync");
  EXPECT_EQ(e->fieldDescription()->Text(), sync->Description());
  EXPECT_EQ(sqlText(e->pickerStart()->SelectedDate()), "2025-06-02 09:00:00");
  EXPECT_EQ(sqlText(e->pickerEnd()->SelectedDate()), "2025-06-02 10:00:00");
  EXPECT_TRUE(e->checkDraggable()->Value());
  EXPECT_FALSE(e->checkResizable()->Value());
  e->Close();

  sync->Title(QString());
  e = doubleClickEvent(sync);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->fieldTitle()->Text().toStdString(), "");  // an existing event's empty title stays empty
  e->Close();
}

TEST_F(Editor, RefusesAnEndNotAfterTheStartAndKeepsTheInput) {
  ASSERT_TRUE(open(kMonday));
  const EventRef sync = byTitle(QStringLiteral("Team Sync"));
  windowVuvOzodoravEdit* e = doubleClickEvent(sync);
  ASSERT_TRUE(e);
  int saved = 0;
  // Takes the place of the window's handler; the new end found on the event after the last Save is
  // therefore written by the editor itself.
  e->EventSaved = [&](windowVuvOzodoravEdit&, const EventRef&, bool) { ++saved; };
  e->fieldTitle()->Text(QStringLiteral("typed"));
  // An end equal to the start and one a minute before it are both refused; 09:01 below is the
  // first whole minute accepted.
  for (const char* end : {"2025-06-02 09:00", "2025-06-02 08:59"}) {
    SCOPED_TRACE(end);
    // The list is compared whole, so the last round's message has to go.
    messages.clear();
    e->pickerEnd()->SelectedDate(At(end));
    e->buttonSave()->Press();
    settle();
    EXPECT_EQ(messages, std::vector<std::string>{"Choose a valid start and end. The end must be after the start."});
    EXPECT_EQ(editors().size(), 1u);
    EXPECT_EQ(e->fieldTitle()->Text().toStdString(), "typed");
    EXPECT_EQ(sqlText(e->pickerEnd()->SelectedDate()), std::string(end) + ":00");
    // The valid title is held back along with the refused end, so a save is all or nothing.
    EXPECT_EQ(sync->Title().toStdString(), "Team Sync");
    EXPECT_EQ(sqlText(sync->EndDateTime()), "2025-06-02 10:00:00");
    EXPECT_EQ(saved, 0);
  }
  e->pickerEnd()->SelectedDate(At("2025-06-02 09:01"));
  e->buttonSave()->Press();
  settle();
  EXPECT_TRUE(editors().empty());
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(sqlText(sync->EndDateTime()), "2025-06-02 09:01:00");
}

TEST_F(Editor, SavesTrimmedTextsAndAddsOnlyANewEvent) {
  ASSERT_TRUE(open(kMonday));
  const int64_t before = cal->LastEventIndex();
  windowVuvOzodoravEdit* e = doubleClickDate("2025-06-02 10:00");
  ASSERT_TRUE(e);
  // Blanks and the line end go from both ends, while the double space inside stays.
  e->fieldTitle()->Text(QStringLiteral("  a  b \n"));
  e->fieldDescription()->Text(QStringLiteral("\n line one\n\tline two  \n"));
  e->checkResizable()->Value(true);
  e->buttonSave()->Press();
  settle();
  ASSERT_EQ(cal->LastEventIndex(), before + 1);
  const EventRef added = cal->EventAt(before + 1);
  EXPECT_EQ(added->Title().toStdString(), "a  b");
  EXPECT_EQ(added->Description().toStdString(), "line one\n\tline two");
  EXPECT_EQ(sqlText(added->StartDateTime()), "2025-06-02 10:00:00");
  EXPECT_EQ(sqlText(added->EndDateTime()), "2025-06-02 11:00:00");
  EXPECT_FALSE(added->IsDraggable());
  EXPECT_TRUE(added->IsResizable());
  EXPECT_FALSE(added->AllDay());

  // An existing event: nothing added, the calendar repainted, the rest kept.
  const EventRef horizon = byTitle(QStringLiteral("Planning Horizon"));
  const auto colour = horizon->BackgroundColor();
  e = doubleClickEvent(horizon);
  ASSERT_TRUE(e);
  // A title of blanks only is trimmed to nothing and still saved, without a message.
  e->fieldTitle()->Text(QStringLiteral("   "));
  // Read just before Save, so the repaints from opening and typing do not count.
  const int64_t repaints = Access::Repaints(*cal);
  e->buttonSave()->Press();
  settle();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(cal->LastEventIndex(), before + 1);
  EXPECT_GT(Access::Repaints(*cal), repaints);
  EXPECT_EQ(horizon->Title().toStdString(), "");
  // The editor has no control for all-day or colour, so saving must leave both alone.
  EXPECT_TRUE(horizon->AllDay());
  EXPECT_EQ(horizon->BackgroundColor(), colour);
}

// A generated occurrence is made afresh whenever the calendar rebuilds what
// it shows; the edit goes into an override of its slot and so lasts.
TEST_F(Editor, AnEditedOccurrenceKeepsItsEditAfterTheCalendarRebuilds) {
  ASSERT_TRUE(open(kMonday));
  const EventRef series = byTitle(QStringLiteral("Daily Focus Block"));
  const EventRef occurrence = occurrenceOn("2025-06-04", QStringLiteral("Daily Focus Block"));
  ASSERT_TRUE(occurrence);
  ASSERT_TRUE(occurrence->IsGeneratedOccurrence());
  const int64_t before = cal->LastEventIndex();
  windowVuvOzodoravEdit* e = doubleClickEvent(occurrence);
  ASSERT_TRUE(e);
  e->fieldTitle()->Text(QStringLiteral("Deep work"));
  e->buttonSave()->Press();
  settle();
  EXPECT_EQ(cal->LastEventIndex(), before + 1);  // the override
  EXPECT_EQ(series->Title().toStdString(), "Daily Focus Block");

  // Going to another view and back makes the calendar build its occurrences again.
  cal->ViewMode(Views::WeekAgenda);
  cal->ViewMode(Views::Month);
  int kept = 0;
  for (int day = 0; day < 14; ++day) {
    const auto date = At("2025-06-02")->AddInterval(fw::DateInterval(0, 0, day));
    // Day 2 counted from 2 June is 4 June, the day of the edited occurrence; its neighbours keep
    // the series' title.
    const QString expected = day == 2 ? QStringLiteral("Deep work") : QStringLiteral("Daily Focus Block");
    for (const EventRef& ev : Access::OnDate(*cal, date))
      if (ev->SeriesEvent() == series || ev == series) {
        EXPECT_EQ(ev->Title(), expected) << day;
        ++kept;
      }
  }
  // One event for each of 14 days: a slot lost in the rebuild, or shown twice beside its override,
  // would change the number.
  EXPECT_EQ(kept, 14);
}

// Saving an event that was removed while its editor was open would write
// into an event nobody shows: it is refused with a message instead.
TEST_F(Editor, AnEventRemovedWhileItsEditorIsOpenIsNotSaved) {
  ASSERT_TRUE(open(kMonday));
  const EventRef sync = byTitle(QStringLiteral("Team Sync"));
  windowVuvOzodoravEdit* e = doubleClickEvent(sync);
  ASSERT_TRUE(e);
  int saved = 0;
  e->EventSaved = [&](windowVuvOzodoravEdit&, const EventRef&, bool) { ++saved; };
  cal->RemoveEvent(sync, false);
  // Taken after the removal, so that any later growth would mean Save had put the event back.
  const int64_t count = cal->LastEventIndex();
  e->fieldTitle()->Text(QStringLiteral("lost"));
  e->buttonSave()->Press();
  settle();
  EXPECT_EQ(messages, std::vector<std::string>{"This event is no longer in the calendar."});
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(cal->LastEventIndex(), count);
  // The check comes before the entries are written, so the typed title does not reach the event.
  EXPECT_EQ(sync->Title().toStdString(), "Team Sync");
  EXPECT_EQ(editors().size(), 1u);

  // An occurrence removed from its series likewise.
  messages.clear();
  // The refused editor stays open, and editor() would fail on finding it beside the next one.
  e->Close();
  const EventRef occurrence = occurrenceOn("2025-06-05", QStringLiteral("Daily Focus Block"));
  ASSERT_TRUE(occurrence);
  e = doubleClickEvent(occurrence);
  ASSERT_TRUE(e);
  cal->RemoveEvent(occurrence, false);
  e->buttonSave()->Press();
  settle();
  EXPECT_EQ(messages, std::vector<std::string>{"This event is no longer in the calendar."});
  EXPECT_EQ(cal->LastEventIndex(), count);
  e->Close();

  // And an event whose calendar window has closed.
  messages.clear();
  const EventRef lunch = byTitle(QStringLiteral("Client Lunch"));
  e = doubleClickEvent(lunch);
  ASSERT_TRUE(e);
  e->fieldTitle()->Text(QStringLiteral("lost"));
  // The editor outlives the calendar window, so from here the test uses only the editor and the
  // event, not w or cal.
  w->Close();
  settle();
  e->buttonSave()->Press();
  settle();
  EXPECT_EQ(messages, std::vector<std::string>{"This event is no longer in the calendar."});
  EXPECT_EQ(lunch->Title().toStdString(), "Client Lunch");
}

// The start typed as a wall time that Berlin's spring change skips (02:30
// on 31 March 2024) is read with the offset before the change: 03:30, once
// the picker loses the focus.
TEST_F(Editor, AStartTypedIntoTheSpringGapMovesForwardByIt) {
  ASSERT_TRUE(open(kMonday));
  windowVuvOzodoravEdit* e = doubleClickDate("2024-03-31 01:00");
  ASSERT_TRUE(e);
  auto* start = e->pickerStart()->findChild<QDateTimeEdit*>();
  ASSERT_TRUE(start);
  ASSERT_TRUE(datetimeentry::ClickField(start, QDateTimeEdit::HourSection)) << start->text().toStdString();
  datetimeentry::Type(start, QStringLiteral("2:30"));
  realinput::Click(e->fieldTitle()->findChild<QLineEdit*>(), {10, 10});
  settle();
  // The typed text is taken over when the focus leaves, so the value below means something only if
  // the click really moved it.
  ASSERT_FALSE(start->hasFocus());
  // 02:30 read with winter's offset of one hour is 01:30 UTC, which summer time shows as 03:30.
  EXPECT_EQ(e->pickerStart()->SelectedDate()->MillisecondsFrom1970(),
            QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC).toMSecsSinceEpoch())
      << sqlText(e->pickerStart()->SelectedDate());
  // The entry shows it, in the locale's form.
  EXPECT_EQ(start->dateTime().date(), QDate(2024, 3, 31));
  EXPECT_EQ(start->dateTime().time(), QTime(3, 30)) << start->text().toStdString();
}

namespace {

// An event from a repeated wall time's first pass to its later one (Berlin,
// 27 October 2024, 02:00; Havana, 3 November 2024, midnight), opened in the
// editor and saved with its entries unchanged, by the mouse or by Return
// after the focus went through both entries: it keeps both moments.
struct RepeatedZone {
  const char* name;
  // Kept apart from name, as the slash in a zone name is not allowed in a test name.
  const char* zone;
  int year, month, day, hour;
};
struct SaveRow {
  const char* name;
  bool throughEntries;  // both entries clicked, then Return
};

class EditorRepeatedHour : public Editor, public ::testing::WithParamInterface<std::tuple<RepeatedZone, SaveRow>> {};

TEST_P(EditorRepeatedHour, SaveWithUnchangedEntriesKeepsTheLaterPass) {
  const RepeatedZone& z = std::get<0>(GetParam());
  // Set before open(), so the window and its pickers are built under the case's zone; it lasts to
  // the end of the body.
  const kestova::test::LocalZoneScope zone(z.zone);
  ASSERT_TRUE(open("2024-10-25 09:00"));
  // The first pass of the hour; 3600000 ms later the clock reads the same. In Berlin the two are
  // 00:00 UTC and 01:00 UTC, both shown as 02:00.
  const int64_t firstPass = fw::DateTime(z.year, z.month, z.day, z.hour).MillisecondsFrom1970();
  auto event = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("Repeated"), QString(),
                                                fw::DateTime::FromMilliseconds(firstPass),
                                                fw::DateTime::FromMilliseconds(firstPass + 3600000));
  cal->AddEvent(event);
  settle();
  windowVuvOzodoravEdit* e = doubleClickEvent(event);
  ASSERT_TRUE(e);
  realinput::Activate(e);
  auto* start = e->pickerStart()->findChild<QDateTimeEdit*>();
  auto* end = e->pickerEnd()->findChild<QDateTimeEdit*>();
  ASSERT_TRUE(start && end);
  // The texts cannot tell the passes apart. A save that read the end from its text alone could get
  // the start's moment, and an end not after the start is refused.
  EXPECT_EQ(start->text(), end->text());  // the same wall time
  if (std::get<1>(GetParam()).throughEntries) {
    // The second click takes the focus out of the start entry before Return saves; leaving an
    // entry is when its text is taken over.
    ASSERT_TRUE(datetimeentry::ClickField(start, QDateTimeEdit::HourSection));
    ASSERT_TRUE(datetimeentry::ClickField(end, QDateTimeEdit::HourSection));
    settle();
    realinput::Key(e, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  } else {
    realinput::Click(e->buttonSave(), {40, 14});
  }
  settle();
  // The streamed part runs only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(editors().empty());
  EXPECT_EQ(event->StartDateTime()->MillisecondsFrom1970(), firstPass);
  EXPECT_EQ(event->EndDateTime()->MillisecondsFrom1970(), firstPass + 3600000);
}

const RepeatedZone kRepeatedZones[] = {
    {"Berlin", "Europe/Berlin", 2024, 10, 27, 2},
    {"Havana", "America/Havana", 2024, 11, 3, 0},
};
const SaveRow kSaveRows[] = {{"SaveByMouse", false}, {"ReturnAfterBothEntries", true}};

// Two zones by two ways of saving make four tests, with names such as Berlin_SaveByMouse.
INSTANTIATE_TEST_SUITE_P(Rows, EditorRepeatedHour,
                         ::testing::Combine(::testing::ValuesIn(kRepeatedZones), ::testing::ValuesIn(kSaveRows)),
                         [](const ::testing::TestParamInfo<std::tuple<RepeatedZone, SaveRow>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
