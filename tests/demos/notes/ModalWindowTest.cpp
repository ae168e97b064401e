// The modal window opened from its card: its design, the rows each answer,
// showing and hiding leave in the event list (keys, clicks, the backdrop,
// the form's close mark), the modals the show buttons make or reuse,
// resizing with a modal up, and a confirmation's button made at run time.

#include "NoteDemoTestSupport.h"

#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "demos/notes/modalContainers.h"
#include "demos/notes/wndModal.h"
#include "framework/core/Exceptions.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"
#include "tests/support/Children.h"
#include "tests/support/RealInput.h"

#include <QStringList>

#include <functional>
#include <sstream>
#include <vector>

using namespace notedemotest;
using ModalPlacements = KestovaModalInstance::Placements;
using ModalStyles = KestovaModalInstance::AnimationStyles;

namespace {

// The character a key event carries along with its key code: 13 for Return, 27 for Escape. Keypad
// Enter carries 3 and is spelled out at each use.
const QString kReturnKey = QString(QChar(13));
const QString kEscapeKey = QString(QChar(27));

// Builds an expected list row in the form rows() yields, the three columns joined by tabs, such as
// name, Shown and (None).
QString row(const QString& name, const QString& event, const QString& data) {
  return name + QLatin1Char('\t') + event + QLatin1Char('\t') + data;
}

// Fixture on the fake clock: show() presses a button and runs the tween to its end, a test answers
// the modal, finish() runs the hide, and rows() then reads the log. Reading the log before
// finish() would miss the Hidden row.
class ModalWindow : public NoteDemoTest {
 protected:
  void SetUp() override {
    NoteDemoTest::SetUp();
    w = OpenFromCard<wndModal>(QStringLiteral("Modal"));
    ASSERT_NE(w, nullptr);
  }
  // The newest event comes first, so after one answered modal index 0 is Hidden, 1 is
  // DataAvailable and 2 is Shown.
  QStringList rows() const { return demotest::RowsAsText(*w->listEvents()); }
  // Presses a show button and lets the show tween end.
  KestovaModalInstance* show(fw::DesktopButton* button, const QString& name) {
    // The name alone is not enough to pick the modal, since earlier forms stay behind hidden under
    // the same name; the visible one is taken. When none is up the test is marked failed and null
    // is returned, so callers assert on the result.
    button->Press();
    KestovaModalInstance* found = nullptr;
    for (KestovaModalInstance* m : modalsNamed(name))
      if (m->Visible()) found = m;
    EXPECT_NE(found, nullptr) << name.toStdString() << " is not up";
    if (found) finish(found);
    return found;
  }
  // Lets the modal's tween end.
  void finish(KestovaModalInstance* modal) { Advance(double(modal->AnimationLength) + 30); }
  // Hidden modals are included, which lets the tests count how many were made.
  std::vector<KestovaModalInstance*> modalsNamed(const QString& name) const {
    std::vector<KestovaModalInstance*> out;
    for (auto* m : testsupport::ChildrenOf<KestovaModalInstance>(w))
      if (m->Name() == name) out.push_back(m);
    return out;
  }
  template <typename C>
  C* contentOf(KestovaModalInstance* modal) const {
    // Null when there is no modal or when its content is of another class, so one check by the
    // caller covers both.
    return modal ? dynamic_cast<C*>(modal->Container()) : nullptr;
  }

  wndModal* w = nullptr;
};

TEST_F(ModalWindow, OpensWithFadeLeftTopAndAnEmptyLog) {
  EXPECT_EQ(w->Title(), "Modal");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 776);
  EXPECT_EQ(w->menuAnimationStyle()->SelectedRowText(), "Fade");
  EXPECT_EQ(w->menuAnimationStyle()->RowCount(), 12);
  EXPECT_EQ(w->menuAnimationStyle()->RowTextAt(11), "None");
  EXPECT_EQ(w->menuPlacement()->SelectedRowText(), "LeftTop");
  EXPECT_EQ(w->menuPlacement()->RowCount(), 9);
  EXPECT_EQ(w->menuPlacement()->RowTextAt(8), "RightBottom");
  fw::DesktopListBox* list = w->listEvents();
  ASSERT_EQ(list->ColumnCount(), 3);
  EXPECT_EQ(list->HeaderAt(0), "Name");
  EXPECT_EQ(list->HeaderAt(1), "Event");
  EXPECT_EQ(list->HeaderAt(2), "Data");
  EXPECT_EQ(list->RowCount(), 0);
  // Moved down by the header, and still reaching the bottom edge.
  EXPECT_EQ(list->Top(), 536 + 74);
  // The top of 610 plus 166 gives 776, the window's full height.
  EXPECT_EQ(list->Height(), 166);
  EXPECT_EQ(w->buttonYesNoCancel()->Top(), 20 + 74);
  EXPECT_EQ(w->modalDemo().Window(), w);
}

TEST_F(ModalWindow, CanvasShowsAnOrangeCrossOnWhite) {
  const QImage image = demotest::RenderWindow(w, 1);
  fw::DesktopUIControl* canvas = w->Canvas1();
  // The tolerance of 40 allows for blended edges where the strokes cross. The second point is in
  // the same column but 14 higher, between the two arms of the cross.
  EXPECT_TRUE(Near(PixelOf(image, canvas, w, 65, 19), QColor(255, 128, 0), 40)) << "the centre";
  EXPECT_TRUE(Near(PixelOf(image, canvas, w, 65, 5), QColor(255, 255, 255))) << "off the diagonals";
}

TEST_F(ModalWindow, TheDateTimePickerShowsTheDateAndTimeInItsPlace) {
  fw::DesktopDateTimePicker* picker = w->DateTimePicker1();
  EXPECT_EQ(picker->geometry(), QRect(20, 176 + 74, 130, 22));
  EXPECT_EQ(picker->DisplayMode(), fw::DesktopDateTimePicker::DisplayModes::DateAndTime);
  EXPECT_FALSE(picker->DisplaySeconds());
  EXPECT_FALSE(picker->GraphicalDisplay());
  ASSERT_NE(picker->SelectedDate(), nullptr);
  // Where the window had a blank gap: the entry's dark text, at each scale.
  for (double scale : {1.0, 2.0}) {
    const QImage image = demotest::RenderWindow(w, scale);
    // Counts dark pixels over 96 by 14 points of the picker. The points are the same at both
    // scales, so the threshold of 30 serves for both, and an empty white field would count none.
    int dark = 0;
    for (int y = 4; y < 18; ++y)
      for (int x = 4; x < 100; ++x)
        if (PixelOf(image, picker, w, x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 30) << scale;
  }
}

TEST_F(ModalWindow, ReturnAnswersNoAndLeavesHiddenDataShown) {
  KestovaModalInstance* modal = show(w->buttonYesNoCancel(), "yesnocancel");
  ASSERT_NE(modal, nullptr);
  EXPECT_EQ(rows(), QStringList{row("yesnocancel", "Shown", "(None)")});
  EXPECT_FALSE(w->buttonForm()->Enabled()) << "the window's controls are off while the modal is up";
  testinput::Key(modal, Qt::Key_Return, kReturnKey);
  finish(modal);
  // Read from the bottom, the order of events is Shown, DataAvailable, Hidden: the data is logged
  // before the modal is gone.
  EXPECT_EQ(rows(), (QStringList{row("yesnocancel", "Hidden", "(None)"),
                                 row("yesnocancel", "DataAvailable", "button = No"),
                                 row("yesnocancel", "Shown", "(None)")}));
  EXPECT_FALSE(modal->Visible());
  EXPECT_TRUE(w->buttonForm()->Enabled());
}

// One way to answer the Yes/No/Cancel modal, and the Data column it must leave. The function gets
// the modal, because keys are sent to it while button presses go through its container.
struct AnswerCase {
  const char* name;
  std::function<void(KestovaModalInstance*)> answer;
  QString data;
};

class YesNoCancelAnswers : public ModalWindow, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(YesNoCancelAnswers, LogTheButtonsCaption) {
  KestovaModalInstance* modal = show(w->buttonYesNoCancel(), "yesnocancel");
  ASSERT_NE(modal, nullptr);
  GetParam().answer(modal);
  finish(modal);
  // Fatal, because the lines below index into the rows.
  ASSERT_EQ(rows().size(), 3);
  EXPECT_EQ(rows()[1], row("yesnocancel", "DataAvailable", GetParam().data));
  EXPECT_EQ(rows()[0], row("yesnocancel", "Hidden", "(None)"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, YesNoCancelAnswers,
    ::testing::Values(
        AnswerCase{"Escape", [](KestovaModalInstance* m) { testinput::Key(m, Qt::Key_Escape, kEscapeKey); },
                   "button = Cancel"},
        AnswerCase{"Enter", [](KestovaModalInstance* m) { testinput::Key(m, Qt::Key_Enter, QString(QChar(3))); },
                   "button = No"},
        AnswerCase{"Yes",
                   [](KestovaModalInstance* m) {
                     auto* c = dynamic_cast<modalContainerYesNoCancel*>(m->Container());
                     // A fatal check inside a lambda leaves only the lambda. The test then goes on
                     // and fails on the row count instead.
                     ASSERT_NE(c, nullptr);
                     c->buttonAction(0)->Press();
                   },
                   "button = Yes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModalWindow, TwoYesNoCancelPressesShowOneAndTheSameModal) {
  KestovaModalInstance* first = show(w->buttonYesNoCancel(), "yesnocancel");
  ASSERT_NE(first, nullptr);
  auto* content = contentOf<modalContainerYesNoCancel>(first);
  ASSERT_NE(content, nullptr);
  content->buttonAction(0)->Caption("Sure");  // state the content keeps
  testinput::Key(first, Qt::Key_Escape, kEscapeKey);
  finish(first);
  // Changed between the two shows to prove that a reused modal ignores the menu and keeps the
  // placement it was made with.
  w->menuPlacement()->SelectedRowIndex(int(ModalPlacements::RightBottom));
  KestovaModalInstance* second = show(w->buttonYesNoCancel(), "yesnocancel");
  EXPECT_EQ(second, first);
  EXPECT_EQ(modalsNamed("yesnocancel").size(), 1u);
  EXPECT_EQ(second->Placement, ModalPlacements::LeftTop) << "placed as when it was made";
  content->buttonAction(0)->Press();
  finish(second);
  // The second round's rows lie on top of the first's, so index 1 is the newer answer. The two
  // rounds leave three rows each, six in all.
  EXPECT_EQ(rows()[1], row("yesnocancel", "DataAvailable", "button = Sure"));
  EXPECT_EQ(rows().size(), 6);
}

TEST_F(ModalWindow, OKCancelAnswersOKAndIsDismissedByAReleaseOnItsBackdrop) {
  KestovaModalInstance* modal = show(w->buttonOKCancel(), "okcancel");
  ASSERT_NE(modal, nullptr);
  EXPECT_EQ(modal->AnimationStyle, ModalStyles::WindowShade);
  EXPECT_EQ(modal->AnimationLength, 1050);
  EXPECT_TRUE(modal->DismissOnPress);
  EXPECT_EQ(modal->BorderRadius, 10);
  EXPECT_TRUE(modal->OverlayColor);
  testinput::Key(modal, Qt::Key_Return, kReturnKey);
  finish(modal);
  EXPECT_EQ(rows()[1], row("okcancel", "DataAvailable", "button = OK"));

  // The same modal comes back for a second show, so the dismissal below is tested on a modal that
  // has already answered once.
  ASSERT_EQ(show(w->buttonOKCancel(), "okcancel"), modal);
  // Placed at the top left, so the bottom right is backdrop.
  testinput::Click(modal, {double(w->Width() - 20), double(w->Height() - 20)});
  finish(modal);
  EXPECT_FALSE(modal->Visible());
  // Only the two newest rows belong to this round; the three beneath them are from the answer with
  // Return.
  EXPECT_EQ(rows().mid(0, 2), (QStringList{row("okcancel", "Hidden", "(None)"), row("okcancel", "Shown", "(None)")}))
      << "no DataAvailable for a dismissal";
}

TEST_F(ModalWindow, TheBackdropOfTheOtherModalsDoesNothing) {
  KestovaModalInstance* modal = show(w->buttonYesNoCancel(), "yesnocancel");
  ASSERT_NE(modal, nullptr);
  testinput::Click(modal, {double(w->Width() - 20), double(w->Height() - 20)});
  finish(modal);
  EXPECT_TRUE(modal->Visible());
  // Still just the Shown row: the click on the backdrop neither hid the modal nor produced data.
  EXPECT_EQ(rows().size(), 1);
}

// One way to answer the form. Both the modal and its content are passed, as keys go to the first
// and buttons, fields and the close mark belong to the second.
struct FormCase {
  const char* name;
  std::function<void(KestovaModalInstance*, modalContainerForm*)> answer;
  QString data;
};

class FormAnswers : public ModalWindow, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormAnswers, LogEveryEntryOfTheResult) {
  KestovaModalInstance* modal = show(w->buttonForm(), "form");
  auto* form = contentOf<modalContainerForm>(modal);
  ASSERT_NE(form, nullptr);
  GetParam().answer(modal, form);
  finish(modal);
  ASSERT_EQ(rows().size(), 3);
  EXPECT_EQ(rows()[1], row("form", "DataAvailable", GetParam().data));
  EXPECT_EQ(rows()[0], row("form", "Hidden", "(None)"));
  EXPECT_FALSE(modal->Visible());
}

// The form's designed field texts in the order of the result's keys. Each expected answer puts the
// button entry in front, as in "button = True, " followed by this.
const QString kFields =
    QStringLiteral("firstName = Jane, lastName = Doe, email = jane.doe@example.com, food = TAAACCCCOOOOOSSSSSSS");

INSTANTIATE_TEST_SUITE_P(
    Answers, FormAnswers,
    ::testing::Values(
        FormCase{"OK", [](KestovaModalInstance*, modalContainerForm* f) { f->buttonAction(0)->Press(); },
                 "button = True, " + kFields},
        FormCase{"Return", [](KestovaModalInstance* m, modalContainerForm*) { testinput::Key(m, Qt::Key_Return, kReturnKey); },
                 "button = True, " + kFields},
        FormCase{"Cancel",
                 [](KestovaModalInstance*, modalContainerForm* f) { f->buttonAction(1)->Press(); },
                 "button = False, " + kFields},
        FormCase{"Escape", [](KestovaModalInstance* m, modalContainerForm*) { testinput::Key(m, Qt::Key_Escape, kEscapeKey); },
                 "button = False, " + kFields},
        FormCase{"ClearedField",
                 [](KestovaModalInstance*, modalContainerForm* f) {
                   // A cleared field is not dropped from the result: its key stays, with nothing
                   // after the equals sign.
                   f->fieldLastName()->Text(QString());
                   f->buttonAction(0)->Press();
                 },
                 "button = True, firstName = Jane, lastName = , email = jane.doe@example.com, food = "
                 "TAAACCCCOOOOOSSSSSSS"},
        FormCase{"CloseMark",
                 [](KestovaModalInstance*, modalContainerForm* f) {
                   // Pressed on the mark, released outside it.
                   testinput::Press(f->Label2(), {10, 10});
                   // The point is far left of the mark, yet the form still answers. That answer
                   // holds the button entry alone, without the fields.
                   testinput::Release(f->Label2(), {-200, 90});
                 },
                 "button = close"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModalWindow, EachFormPressAddsAFormWithTheMenusOfThatMoment) {
  KestovaModalInstance* first = show(w->buttonForm(), "form");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->AnimationStyle, ModalStyles::Fade);
  EXPECT_EQ(first->Placement, ModalPlacements::LeftTop);
  EXPECT_EQ(first->AnimationLength, 900);
  // Leaves a mark on the first form, so that finding Jane in the second proves that its content
  // was made anew and not carried over.
  contentOf<modalContainerForm>(first)->fieldFirstName()->Text("Changed");
  testinput::Key(first, Qt::Key_Escape, kEscapeKey);
  finish(first);

  // The enum value is used as the row index, so the rows of both menus must stay in the order of
  // their enums.
  w->menuAnimationStyle()->SelectedRowIndex(int(ModalStyles::Doors));
  w->menuPlacement()->SelectedRowIndex(int(ModalPlacements::CenterBottom));
  KestovaModalInstance* second = show(w->buttonForm(), "form");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(modalsNamed("form").size(), 2u);
  EXPECT_FALSE(first->Visible()) << "the earlier form stays hidden";
  EXPECT_EQ(second->AnimationStyle, ModalStyles::Doors);
  EXPECT_EQ(second->Placement, ModalPlacements::CenterBottom);
  EXPECT_EQ(contentOf<modalContainerForm>(second)->fieldFirstName()->Text(), "Jane") << "a fresh form";
}

// ---------------------------------------------------------------------------
// A hidden modal: the keys typed on the window afterwards are not answers
// ---------------------------------------------------------------------------

enum class Kind { YesNoCancel, OKCancel, Form };
// How the modal is answered: its first button, one of two keys, or a click on the backdrop.
enum class Answer { ClickFirst, Return, Escape, Outside };
// Where the focus goes once the modal is hidden and before the late keys are typed.
enum class Then { Stay, ClickDateField, Tab };

struct HiddenCase {
  Kind kind;
  Answer answer;
  Then then;
};

// These names become parts of test names, so they hold only letters and must differ within each
// enum.
const char* nameOf(Kind k) { return k == Kind::YesNoCancel ? "YesNoCancel" : k == Kind::OKCancel ? "OKCancel" : "Form"; }
const char* nameOf(Answer a) {
  switch (a) {
    case Answer::ClickFirst: return "Click";
    case Answer::Return: return "Return";
    case Answer::Escape: return "Escape";
    case Answer::Outside: return "Outside";
  }
  return "";
}
const char* nameOf(Then t) { return t == Then::Stay ? "ThenStay" : t == Then::ClickDateField ? "ThenDateField" : "ThenTab"; }

// GoogleTest finds this by argument type when it prints a parameter, and the test names are built
// from it too: for example YesNoCancelClickThenStay.
void PrintTo(const HiddenCase& c, std::ostream* os) { *os << nameOf(c.kind) << nameOf(c.answer) << nameOf(c.then); }

// The window shown and active, a modal brought up by a click on its show
// button and answered as a user answers it: the rows that answer left.
class ShownModalWindow : public ModalWindow {
 protected:
  // Real input goes through the window system's focus, so the window must be shown and active
  // before the first click or key.
  void SetUp() override {
    ModalWindow::SetUp();
    ASSERT_TRUE(demotest::ShowActive(w));
  }
  fw::DesktopButton* showButton(Kind kind) const {
    return kind == Kind::YesNoCancel ? w->buttonYesNoCancel() : kind == Kind::OKCancel ? w->buttonOKCancel()
                                                                                         : w->buttonForm();
  }
  static QString nameFor(Kind kind) {
    return kind == Kind::YesNoCancel ? "yesnocancel" : kind == Kind::OKCancel ? "okcancel" : "form";
  }
  // The tween's frames need not all be drawn for it to end: coarse steps
  // keep the table quick.
  void settle(double milliseconds) {
    // Runs in whole steps of 100 ms, rounding up: 1010 ms takes 11 steps and so advances 1100.
    // Events are processed after each step so that posted work keeps pace with the clock.
    for (double done = 0; done < milliseconds; done += 100) {
      clock_.Advance(100);
      QCoreApplication::processEvents();
    }
  }
  // The extra 110 ms carries the clock past the end of the tween by more than one step.
  void settle(KestovaModalInstance* m) { settle(double(m->AnimationLength) + 110); }
  // Clicks the show button and lets the show end.
  KestovaModalInstance* bringUp(Kind kind) {
    // A real click, unlike show()'s direct press, also gives the button the focus, which the hide
    // is later expected to restore.
    realinput::Click(showButton(kind), {20, 10});
    // The list may hold hidden modals as well; the last one is taken. Null means that the click
    // made none.
    const std::vector<KestovaModalInstance*> made = modalsNamed(nameFor(kind));
    if (made.empty()) return nullptr;
    settle(made.back());
    return made.back();
  }
  // Answers as the case says and starts the hide; the rows it is to leave.
  QStringList answer(Kind kind, Answer how, KestovaModalInstance* m) {
    const QString name = nameFor(kind);
    // Return picks a different button per kind: No for Yes/No/Cancel, OK for OK/Cancel, and True
    // with the fields for the form. Clicking the first button agrees with Return except for
    // Yes/No/Cancel, where it gives Yes.
    const QString confirm = kind == Kind::YesNoCancel ? "button = No" : "button = OK";
    const QString ok = kind == Kind::Form ? "button = True, " + kFields : confirm;
    switch (how) {
      case Answer::ClickFirst:
        if (kind == Kind::Form) realinput::Click(contentOf<modalContainerForm>(m)->buttonAction(0), {20, 10});
        else realinput::Click(contentOf<modalContainerConfirmation>(m)->buttonAction(0), {20, 10});
        return answered(name, kind == Kind::YesNoCancel ? "button = Yes" : ok);
      case Answer::Return:
        // Sent to the window and not to the modal, so the key has to find its way there through
        // the focus.
        realinput::Key(w, Qt::Key_Return, Qt::NoModifier, kReturnKey);
        return answered(name, ok);
      case Answer::Escape:
        realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, kEscapeKey);
        return answered(name, kind == Kind::Form ? "button = False, " + kFields : "button = Cancel");
      case Answer::Outside:
        // Placed at the top left, so the bottom right is backdrop: it
        // dismisses the OK / Cancel modal; the others stay, with their keys.
        realinput::Click(m, {double(w->Width() - 20), double(w->Height() - 20)});
        if (kind == Kind::OKCancel) return {row(name, "Hidden", "(None)"), row(name, "Shown", "(None)")};
        EXPECT_TRUE(m->Visible() && !m->IsAnimating()) << "only the OK / Cancel modal is dismissed";
        // The click did nothing to these modals, so Return now answers them. Every path thus ends
        // with a modal on its way out, which is what the callers need.
        realinput::Key(w, Qt::Key_Return, Qt::NoModifier, kReturnKey);
        return answered(name, ok);
    }
    return {};
  }
  static QStringList answered(const QString& name, const QString& data) {
    return {row(name, "Hidden", "(None)"), row(name, "DataAvailable", data), row(name, "Shown", "(None)")};
  }
  // The three keys that answer a modal while it is up. Typed later, any of them that still reached
  // its content would add a row.
  void typeReturnEnterEscape() {
    realinput::Key(w, Qt::Key_Return, Qt::NoModifier, kReturnKey);
    realinput::Key(w, Qt::Key_Enter, Qt::KeypadModifier, QString(QChar(3)));
    realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, kEscapeKey);
  }
};

class HiddenModal : public ShownModalWindow, public ::testing::WithParamInterface<HiddenCase> {};

// Typed through the shown window, as a user types.
TEST_P(HiddenModal, AnswersNoLaterReturnEnterOrEscape) {
  const HiddenCase& c = GetParam();
  KestovaModalInstance* modal = bringUp(c.kind);
  ASSERT_NE(modal, nullptr);
  ASSERT_EQ(rows().size(), 1) << "shown";
  // The expected rows are fixed here, before the hide ends; the same list is compared again after
  // the late keys.
  const QStringList expected = answer(c.kind, c.answer, modal);
  settle(modal);
  ASSERT_EQ(rows(), expected);
  ASSERT_FALSE(modal->Visible());
  fw::DesktopButton* button = showButton(c.kind);

  // Each branch leaves the focus somewhere else, since the keys typed next go to whichever control
  // holds it.
  switch (c.then) {
    case Then::Stay:
      EXPECT_EQ(w->Focus(), button) << "back where it was before the show";
      break;
    case Then::ClickDateField:
      realinput::Click(w->DateTimePicker1(), {30, 11});
      ASSERT_TRUE(w->DateTimePicker1()->HasFocus());
      break;
    case Then::Tab:
      realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
      break;
  }
  // Noted before typing, so the last check can tell that the late keys did not move the focus
  // either.
  fw::DesktopUIControl* focus = w->Focus();
  ASSERT_NE(focus, nullptr);
  EXPECT_NE(focus, modal);
  EXPECT_FALSE(modal->isAncestorOf(focus)) << "the focus is in the hidden content";
  EXPECT_TRUE(focus->isVisible());
  if (c.then == Then::Tab) {
    EXPECT_NE(focus, button) << "Tab moved on from the show button";
  }
  typeReturnEnterEscape();
  // Gives a wrongly started answer the time to log its rows; comparing at once could miss a Hidden
  // row that comes at the end of a tween.
  settle(modal);
  EXPECT_EQ(rows(), expected) << rows().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(w->Focus(), focus);
}

// Every combination of 3 kinds, 4 answers and 3 follow-ups: 36 cases.
std::vector<HiddenCase> hiddenCases() {
  std::vector<HiddenCase> out;
  for (Kind kind : {Kind::YesNoCancel, Kind::OKCancel, Kind::Form})
    for (Answer answer : {Answer::ClickFirst, Answer::Return, Answer::Escape, Answer::Outside})
      for (Then then : {Then::Stay, Then::ClickDateField, Then::Tab}) out.push_back({kind, answer, then});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenModal, ::testing::ValuesIn(hiddenCases()), [](const auto& info) {
  std::ostringstream os;
  PrintTo(info.param, &os);
  return os.str();
});

// Keys typed while the answered modal is on its way out answer nothing
// either, and the hide still gives the focus back.
class HidingModal : public ShownModalWindow, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HidingModal, KeysDuringTheHideAnswerNothing) {
  const HiddenCase& c = GetParam();
  KestovaModalInstance* modal = bringUp(c.kind);
  ASSERT_NE(modal, nullptr);
  const QStringList expected = answer(c.kind, c.answer, modal);
  // Stops part way through the hide. For the form's 900 ms, half is 450, which settle() rounds up
  // to 500; for OK/Cancel's 1050 ms it is 525, rounded to 600. Both fall short of the end, as the
  // next line confirms.
  settle(double(modal->AnimationLength) / 2);
  ASSERT_TRUE(modal->Visible() && modal->IsAnimating()) << "hiding";
  // The answer has already been given and the modal is still visible, so a second answer here
  // would show up as an extra DataAvailable row.
  typeReturnEnterEscape();
  settle(modal);
  EXPECT_EQ(rows(), expected) << rows().join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(modal->Visible());
  EXPECT_EQ(w->Focus(), showButton(c.kind));
}

// 12 cases: the follow-up is fixed at Stay, because the test types during the hide and then
// expects the focus on the show button.
std::vector<HiddenCase> hidingCases() {
  std::vector<HiddenCase> out;
  for (Kind kind : {Kind::YesNoCancel, Kind::OKCancel, Kind::Form})
    for (Answer answer : {Answer::ClickFirst, Answer::Return, Answer::Escape, Answer::Outside})
      out.push_back({kind, answer, Then::Stay});
  return out;
}

// The follow-up is left out of the name, being the same in each case; kind and answer already make
// it unique.
INSTANTIATE_TEST_SUITE_P(Cases, HidingModal, ::testing::ValuesIn(hidingCases()), [](const auto& info) {
  return std::string(nameOf(info.param.kind)) + nameOf(info.param.answer);
});

// ---------------------------------------------------------------------------
// The form's keys from its fields
// ---------------------------------------------------------------------------

struct FieldKeyCase {
  int field;  // 0 first name .. 3 food
  // The key's name, compared in the test and appended to the test's name.
  const char* key;
};

// Return, keypad Enter or Escape typed in one of the form's fields, after a
// click there, answers once, as OK or Cancel does.
class FormFieldKeys : public ShownModalWindow, public ::testing::WithParamInterface<FieldKeyCase> {};

TEST_P(FormFieldKeys, AnswerOnceAsTheirButtonDoes) {
  const FieldKeyCase& c = GetParam();
  // Without a tween: the keys do not depend on it.
  w->menuAnimationStyle()->SelectedRowIndex(int(ModalStyles::None));
  KestovaModalInstance* modal = bringUp(Kind::Form);
  auto* form = contentOf<modalContainerForm>(modal);
  ASSERT_NE(form, nullptr);
  // Indexed by the case's field number. The order must match the names in fieldKeyName, or a
  // failure would be reported under the wrong field.
  fw::DesktopTextField* fields[] = {form->fieldFirstName(), form->fieldLastName(), form->fieldEmail(),
                                    form->fieldFood()};
  fw::DesktopTextField* field = fields[c.field];
  // The click moves the focus into the field, so the key has to pass from there to the form.
  realinput::Click(field, {20, 10});
  ASSERT_TRUE(w->Focus() == field) << "typing in the field";
  // Made a std::string so that the comparisons below compare the text and not the pointers.
  const std::string key = c.key;
  if (key == "Return") realinput::Key(w, Qt::Key_Return, Qt::NoModifier, kReturnKey);
  else if (key == "Enter") realinput::Key(w, Qt::Key_Enter, Qt::KeypadModifier, QString(QChar(3)));
  else realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, kEscapeKey);
  settle(modal);
  // The texts as they stand: the key typed nothing into the field.
  EXPECT_EQ(rows(), answered("form", (key == "Escape" ? "button = False, " : "button = True, ") + kFields));
  EXPECT_FALSE(modal->Visible());
}

// 4 fields by 3 keys, 12 cases.
std::vector<FieldKeyCase> fieldKeyCases() {
  std::vector<FieldKeyCase> out;
  for (int field = 0; field < 4; ++field)
    for (const char* key : {"Return", "Enter", "Escape"}) out.push_back({field, key});
  return out;
}

std::string fieldKeyName(const ::testing::TestParamInfo<FieldKeyCase>& info) {
  static const char* const fields[] = {"FirstName", "LastName", "Email", "Food"};
  return std::string(fields[info.param.field]) + info.param.key;
}

INSTANTIATE_TEST_SUITE_P(Fields, FormFieldKeys, ::testing::ValuesIn(fieldKeyCases()), fieldKeyName);

TEST_F(ModalWindow, ResizingWithAModalUpRefitsItAndLogsNothing) {
  KestovaModalInstance* modal = show(w->buttonYesNoCancel(), "yesnocancel");
  ASSERT_NE(modal, nullptr);
  w->Width(800);
  w->Height(900);
  // Lets the layout work posted by the two size changes run before the clock moves.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  Advance(50);  // the refit's tweens of length 0
  EXPECT_EQ(modal->Width(), 800);
  EXPECT_EQ(modal->Height(), 900);
  EXPECT_TRUE(modal->Visible());
  EXPECT_EQ(rows().size(), 1) << "the refit raises neither Hidden nor Shown";
}

TEST_F(ModalWindow, OnlyTheEventListFollowsAResize) {
  const std::vector<fw::DesktopUIControl*> others = {
      w->buttonYesNoCancel(), w->Rectangle1(),     w->buttonOKCancel(),     w->buttonForm(),   w->Rectangle2(),
      w->Rectangle3(),        w->CheckBox1(),      w->DateTimePicker1(),    w->GroupBox1(),    w->ListBox1(),
      w->Button1(),           w->Canvas1(),        w->Separator1(),         w->labelAnimation(),
      w->menuAnimationStyle(), w->labelDummies(),  w->Separator2(),         w->labelPlacement(), w->menuPlacement()};
  std::vector<QRect> before;
  // Taken before the resize. The vector keeps the order of others, so both can be walked with one
  // index below.
  for (auto* c : others) before.push_back(c->geometry());
  const QRect list = w->listEvents()->geometry();
  w->Width(700);
  w->Height(876);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  // The window grows from 600 by 776 to 700 by 876. The list keeps its top left corner, and its
  // right and bottom edges move by 100 each.
  EXPECT_EQ(w->listEvents()->geometry(), list.adjusted(0, 0, 100, 100));
  for (size_t i = 0; i < others.size(); ++i)
    EXPECT_EQ(others[i]->geometry(), before[i]) << others[i]->Name().toStdString();
}

// ---------------------------------------------------------------------------
// A button of a confirmation's row made at run time
// ---------------------------------------------------------------------------

// A button made for the content, as its own class makes it at run time.
template <typename C>
fw::DesktopButton* madeFirst(modalContainerConfirmation* content) {
  // The word class is needed because the content has a function of the same name, which would hide
  // the nested type. A null content, or one of another class, reaches the constructor as null.
  return new class C::buttonAction(dynamic_cast<C*>(content));
}

// make is a plain function pointer, so each kind can name its own instance of madeFirst while the
// test handles only the shared base class.
struct RunTimeButtonCase {
  Kind kind;
  fw::DesktopButton* (*make)(modalContainerConfirmation* content);
  const char* answer;
};

void PrintTo(const RunTimeButtonCase& c, std::ostream* os) { *os << nameOf(c.kind); }

class RunTimeButton : public ShownModalWindow, public ::testing::WithParamInterface<RunTimeButtonCase> {};

// Made while the modal is up, once the row has no member 0: member 0 as
// designed, and a real click on it answers with its caption.
TEST_P(RunTimeButton, IsMemberZeroAsDesignedAndAnswersTheModal) {
  const RunTimeButtonCase& c = GetParam();
  KestovaModalInstance* modal = bringUp(c.kind);
  ASSERT_NE(modal, nullptr);
  auto* content = contentOf<modalContainerConfirmation>(modal);
  ASSERT_NE(content, nullptr);
  // The null passes through the cast to the button's constructor, which must refuse it by throwing
  // and not make a button without a row.
  EXPECT_THROW(c.make(nullptr), fw::NilObjectException);
  fw::DesktopButton* first = content->buttonAction(0);
  // With members 0 to 2 in place the new button gets 3; with 0 and 1 it gets 2. Member 0 is still
  // taken, so it is left alone.
  EXPECT_EQ(c.make(content)->Index(), c.kind == Kind::YesNoCancel ? 3 : 2) << "a further member beside member 0";
  EXPECT_EQ(content->buttonAction(0), first);
  EXPECT_EQ(testsupport::ChildrenOf<fw::DesktopButton>(content).size(), c.kind == Kind::YesNoCancel ? 4u : 3u);

  // Read while the designed button still exists; it is closed on the next line.
  const QString designed = ButtonSettingsOf(first);
  first->Close();
  QCoreApplication::processEvents();
  // Closing the first button freed index 0. For Yes/No/Cancel members 1, 2 and 3 remain, and the
  // new button fills the gap at 0 instead of becoming 4.
  fw::DesktopButton* made = c.make(content);
  EXPECT_EQ(ButtonSettingsOf(made), designed);
  EXPECT_EQ(made->Index(), 0);
  EXPECT_EQ(made->Name(), "buttonAction");
  EXPECT_EQ(content->buttonAction(0), made);
  EXPECT_EQ(content->ControlNamed(QStringLiteral("buttonAction"), 0), made);
  EXPECT_TRUE(made->isVisible());

  realinput::Click(made, {20, 10});
  settle(modal);
  // The button was given no caption here, so the Yes or OK in the answer comes from the design
  // that its class applies for index 0.
  EXPECT_EQ(rows(), answered(nameFor(c.kind), QString::fromLatin1(c.answer)));
}

// One case for each confirmation class, so the kind alone is enough for a unique test name.
INSTANTIATE_TEST_SUITE_P(Twins, RunTimeButton,
                         ::testing::Values(RunTimeButtonCase{Kind::YesNoCancel, &madeFirst<modalContainerYesNoCancel>,
                                                             "button = Yes"},
                                           RunTimeButtonCase{Kind::OKCancel, &madeFirst<modalContainerOKCancel>,
                                                             "button = OK"}),
                         [](const auto& info) { return std::string(nameOf(info.param.kind)); });

}  // namespace
