// The window notifier window opened from its card: the note the form
// builds, the log of the notifier's events (newest first, the event with
// its details whatever dots the title holds), the form's options, and a
// quiet closing with notes still up.

#include "OverlayDemoTestSupport.h"

#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"
#include "demos/overlays/wndWindowNotifier.h"
#include "demos/shared/containerNote.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioGroup.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>

using namespace overlaydemotest;
using NoteTypes = KestovaNote::NoteTypes;

namespace {

constexpr double kSlide = 1100;  // more than a slide in or out

// Joins the columns with tabs, the form in which RowsAsText gives a list row, so that a test can
// compare a whole row as one string.
QString row(const QString& index, const QString& note, const QString& event) {
  return index + QLatin1Char('\t') + note + QLatin1Char('\t') + event;
}

// Each test gets its own window, opened from the card with an empty log, so note numbers start at
// 0 in each one.
class WindowNotifierWindow : public OverlayDemoTest {
 protected:
  void SetUp() override {
    OverlayDemoTest::SetUp();
    w = OpenFromCard<wndWindowNotifier>(QStringLiteral("WindowNotifier"));
    // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use w
    // without checking it.
    ASSERT_NE(w, nullptr);
  }
  void TearDown() override {
    OverlayDemoTest::TearDown();
    // A slide stopped with its window winds down on the clock's next ticks
    // and then lets itself go, as it does on the real clock.
    Advance(10000);
  }
  QStringList rows() const { return demotest::RowsAsText(*w->eventList()); }
  // Presses "Show" and answers the note it added.
  KestovaNote* show() {
    // The first note takes number 0, so for the sum below to hold LastIndex() has to be -1 while
    // no note has been added.
    const int64_t before = w->controller()->LastIndex();
    w->showButton()->Press();
    // EXPECT rather than ASSERT: the ASSERT macros return without a value and don't compile in a
    // function that returns a pointer.
    EXPECT_EQ(w->controller()->LastIndex(), before + 1);
    return w->controller()->NoteAt(w->controller()->LastIndex());
  }
  // The time-out is kept in the notifier's record, not in the note, so the record is looked up by
  // the note's address. A note without a record gives 0, which differs from both values the tests
  // expect, 10000 and -1.
  int64_t timeoutOf(const KestovaNote* note) const {
    for (const auto& record : *w->controller())
      if (record->note == note) return record->timeout;
    return 0;
  }

  wndWindowNotifier* w = nullptr;
};

TEST_F(WindowNotifierWindow, OpensWithTheFormAndAnEmptyLog) {
  EXPECT_EQ(w->Title(), "WindowNotifier");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 634);
  EXPECT_EQ(w->MinimumWidth(), 600);
  EXPECT_EQ(w->MinimumHeight(), 560);
  EXPECT_EQ(w->titleValue()->Text(), "Test Notification");
  EXPECT_EQ(w->typeValue()->RowTextAt(4), "System");
  EXPECT_EQ(w->positionValue()->RowCount(), 6);
  EXPECT_EQ(w->radioIcon()->Items(), (QStringList{"No Icon", "Image Icon", "SVG Icon"}));
  EXPECT_EQ(w->eventList()->HeaderAt(0), "Index");
  EXPECT_EQ(w->eventList()->HeaderAt(2), "Event");
  EXPECT_EQ(w->eventList()->RowCount(), 0);
  EXPECT_EQ(w->eventList()->Top(), 358 + 74);
  EXPECT_EQ(KestovaWindowNotifier::DockBounceType(), KestovaWindowNotifier::DockBounceTypes::Informational);
}

// Show comes before the form; the log follows the type, before the
// position, the button text and the check boxes.
TEST_F(WindowNotifierWindow, TabFollowsTheDesignedOrder) {
  // Keyboard focus moves only in an active window, so this has to come before the first
  // SetFocus().
  ASSERT_TRUE(demotest::ShowActive(w));
  w->titleValue()->SetFocus();
  EXPECT_EQ(demotest::TabWalk(w, 1, true).join(' ').toStdString(), "showButton");
  w->typeValue()->SetFocus();
  EXPECT_EQ(demotest::TabWalk(w, 5).join(' ').toStdString(),
            "eventList positionValue buttonValue checkWidth checkHeight");
  // Starts on checkHeight, where the forward walk above ended, and goes back five stops to
  // typeValue; the two walks depend on each other's order.
  EXPECT_EQ(demotest::TabWalk(w, 5, true).join(' ').toStdString(),
            "checkWidth buttonValue positionValue eventList typeValue");
}

TEST_F(WindowNotifierWindow, FirstNoteIsLoggedShownThenHiddenTenSecondsLater) {
  KestovaNote* note = show();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Title(), "Test Notification [0]");
  EXPECT_EQ(note->Type(), NoteTypes::Information);
  EXPECT_EQ(note->Width(), 275);
  EXPECT_TRUE(note->AutoHeight());
  EXPECT_TRUE(note->CloseButton());
  EXPECT_EQ(note->ButtonText(), "Retry");
  EXPECT_EQ(note->IconSize(), 24);
  EXPECT_FALSE(note->Icon());
  EXPECT_EQ(timeoutOf(note), 10000);
  // Holds the number for the next note: 1 once note 0 has been made.
  EXPECT_EQ(w->noteIndex(), 1);
  Advance(kSlide);
  EXPECT_EQ(rows(), QStringList{row("0", "Test Notification [0]", "NoteShown")});
  // The clock now stands at 1100 + 9000 = 10100 since the press, and the hiding is still not
  // logged; the next step takes it to 12200, by when it must be.
  Advance(9000);
  EXPECT_EQ(rows().size(), 1) << "not before its ten seconds";
  Advance(1000 + kSlide);
  EXPECT_EQ(rows(), (QStringList{row("0", "Test Notification [0]", "NoteHidden"),
                                 row("0", "Test Notification [0]", "NoteShown")}));
}

struct LinkCase {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  QString title;
  QString expected;  // the "Event" column of the link row of note 0
};

class NotifierLink : public WindowNotifierWindow, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(NotifierLink, EventColumnKeepsTheWholeDetails) {
  w->titleValue()->Text(GetParam().title);
  KestovaNote* note = show();
  Advance(kSlide);
  // Raises the event directly, without a mouse click. NoteShown is already logged by now, so the
  // link's row is the newest and comes first.
  note->LinkPressed(0, QStringLiteral("test"));
  ASSERT_EQ(rows().size(), 2);
  EXPECT_EQ(rows().first(), row("0", GetParam().title + " [0]", GetParam().expected));
}

// The second title has a dot of its own: a cut at the last dot of the whole text would leave only
// "5 [0]', 0, 'test')".
INSTANTIATE_TEST_SUITE_P(
    Titles, NotifierLink,
    ::testing::Values(LinkCase{"Plain", "Test Notification",
                               "NoteLinkPressed ('Test Notification [0]', 0, 'test')"},
                      LinkCase{"DotInTitle", "Release 1.5", "NoteLinkPressed ('Release 1.5 [0]', 0, 'test')"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(WindowNotifierWindow, TypeRowsAndWidthFollowTheForm) {
  const std::pair<int, NoteTypes> types[] = {{0, NoteTypes::Information}, {1, NoteTypes::Success},
                                             {2, NoteTypes::Warning},     {3, NoteTypes::Error},
                                             {4, NoteTypes::System}};
  for (const auto& [rowIndex, type] : types) {
    w->typeValue()->SelectedRowIndex(rowIndex);
    EXPECT_EQ(show()->Type(), type) << "row " << rowIndex;
  }
  w->checkWidth()->Value(true);
  // 600 - 2 * 10 = 580.
  EXPECT_EQ(show()->Width(), 580) << "the window less twice the margin";
  w->buttonValue()->Text(QString());
  EXPECT_EQ(show()->ButtonText(), "");
}

TEST_F(WindowNotifierWindow, IconChoices) {
  w->radioIcon()->SelectedIndex(1);
  EXPECT_TRUE(show()->Icon());
  w->radioIcon()->SelectedIndex(2);
  KestovaNote* svg = show();
  ASSERT_TRUE(svg->Icon());
  EXPECT_EQ(svg->IconSize(), 24);
}

TEST_F(WindowNotifierWindow, ContainerNoteHasNoTitleAndStillTakesANumber) {
  w->checkContainer()->Value(true);
  KestovaNote* note = show();
  EXPECT_EQ(note->Title(), "");
  Advance(kSlide);
  EXPECT_EQ(rows(), QStringList{row("0", "", "NoteShown")});
  w->checkContainer()->Value(false);
  // The container note took number 0 although its title doesn't show it, so this one is [1].
  EXPECT_EQ(show()->Title(), "Test Notification [1]");
}

TEST_F(WindowNotifierWindow, UntimedNotesStay) {
  w->checkTimed()->Value(false);
  KestovaNote* note = show();
  // -1 stands for no time-out; the wait below is three times the usual 10000.
  EXPECT_EQ(timeoutOf(note), -1);
  Advance(kSlide + 30000);
  EXPECT_EQ(rows(), QStringList{row("0", "Test Notification [0]", "NoteShown")});
  EXPECT_EQ(w->controller()->LastIndex(), 0);
}

TEST_F(WindowNotifierWindow, PositionMovesShownNotes) {
  KestovaNote* note = show();
  Advance(kSlide);
  // Read after the slide has ended, so that the comparison below sees the change of position and
  // not the slide.
  const int leftBefore = note->Left();
  w->positionValue()->SelectedRowIndex(2);
  EXPECT_EQ(w->controller()->Position(), KestovaWindowNotifier::Positions::TopRight);
  EXPECT_GT(note->Left(), leftBefore);
}

TEST_F(WindowNotifierWindow, ClosingWithNotesUpIsQuiet) {
  show();
  // The first note keeps its time-out and the second has none, so the window closes with both
  // kinds up.
  w->checkTimed()->Value(false);
  show();
  Advance(kSlide);
  const QStringList before = rows();
  ASSERT_EQ(before.size(), 2);
  // A QPointer turns null when its object is destroyed, so the deletion can be checked without
  // touching freed memory.
  QPointer<wndWindowNotifier> window = w;
  QPointer<KestovaWindowNotifier> notifier = w->controller();
  w->Close();
  EXPECT_EQ(rows(), before) << "the notes start sliding out without a word";
  // Has to follow the last rows(), which reads through w, and precede the Advance during which the
  // window is deleted and w would dangle.
  w = nullptr;
  Advance(3 * kSlide + 10000);  // past every slide and time-out
  EXPECT_FALSE(window) << "the window is gone, and its notifier with it";
  EXPECT_FALSE(notifier);
  EXPECT_TRUE(messages.isEmpty());
}

TEST(WindowNotifierEventText, NameAfterItsLastDotWithTheDetails) {
  EXPECT_EQ(wndWindowNotifier::EventText("wndWindowNotifier.controller.NoteShown"), "NoteShown");
  EXPECT_EQ(wndWindowNotifier::EventText("NoDots"), "NoDots");
  // The title inside the details has dots and a bracket too. The name ends at the first " (", and
  // only the dots before it count: "a.b.NoteLinkPressed" gives "NoteLinkPressed", and the details
  // follow unchanged.
  EXPECT_EQ(wndWindowNotifier::EventText("a.b.NoteLinkPressed ('v1.2 (beta)', 3, 'x.y')"),
            "NoteLinkPressed ('v1.2 (beta)', 3, 'x.y')");
}

}  // namespace
