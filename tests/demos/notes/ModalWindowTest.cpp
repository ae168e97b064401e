// The modal window opened from its card: its design, the rows each answer,
// showing and hiding leave in the event list (keys, clicks, the backdrop,
// the form's close mark), the modals the show buttons make or reuse, and
// resizing with a modal up.

#include "NoteDemoTestSupport.h"

#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "demos/notes/modalContainers.h"
#include "demos/notes/wndModal.h"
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

const QString kReturnKey = QString(QChar(13));
const QString kEscapeKey = QString(QChar(27));

QString row(const QString& name, const QString& event, const QString& data) {
  return name + QLatin1Char('\t') + event + QLatin1Char('\t') + data;
}

class ModalWindow : public NoteDemoTest {
 protected:
  void SetUp() override {
    NoteDemoTest::SetUp();
    w = OpenFromCard<wndModal>(QStringLiteral("Modal"));
    ASSERT_NE(w, nullptr);
  }
  QStringList rows() const { return demotest::RowsAsText(*w->listEvents()); }
  // Presses a show button and lets the show tween end.
  KestovaModalInstance* show(fw::DesktopButton* button, const QString& name) {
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
  std::vector<KestovaModalInstance*> modalsNamed(const QString& name) const {
    std::vector<KestovaModalInstance*> out;
    for (auto* m : testsupport::ChildrenOf<KestovaModalInstance>(w))
      if (m->Name() == name) out.push_back(m);
    return out;
  }
  template <typename C>
  C* contentOf(KestovaModalInstance* modal) const {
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
  EXPECT_EQ(list->Height(), 166);
  EXPECT_EQ(w->buttonYesNoCancel()->Top(), 20 + 74);
  EXPECT_EQ(w->modalDemo().Window(), w);
}

TEST_F(ModalWindow, CanvasShowsAnOrangeCrossOnWhite) {
  const QImage image = demotest::RenderWindow(w, 1);
  fw::DesktopUIControl* canvas = w->Canvas1();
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
  EXPECT_EQ(rows(), (QStringList{row("yesnocancel", "Hidden", "(None)"),
                                 row("yesnocancel", "DataAvailable", "button = No"),
                                 row("yesnocancel", "Shown", "(None)")}));
  EXPECT_FALSE(modal->Visible());
  EXPECT_TRUE(w->buttonForm()->Enabled());
}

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
  w->menuPlacement()->SelectedRowIndex(int(ModalPlacements::RightBottom));
  KestovaModalInstance* second = show(w->buttonYesNoCancel(), "yesnocancel");
  EXPECT_EQ(second, first);
  EXPECT_EQ(modalsNamed("yesnocancel").size(), 1u);
  EXPECT_EQ(second->Placement, ModalPlacements::LeftTop) << "placed as when it was made";
  content->buttonAction(0)->Press();
  finish(second);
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

  ASSERT_EQ(show(w->buttonOKCancel(), "okcancel"), modal);
  // Placed at the top left, so the bottom right is backdrop.
  testinput::Click(modal, {double(w->Width() - 20), double(w->Height() - 20)});
  finish(modal);
  EXPECT_FALSE(modal->Visible());
  EXPECT_EQ(rows().mid(0, 2), (QStringList{row("okcancel", "Hidden", "(None)"), row("okcancel", "Shown", "(None)")}))
      << "no DataAvailable for a dismissal";
}

TEST_F(ModalWindow, TheBackdropOfTheOtherModalsDoesNothing) {
  KestovaModalInstance* modal = show(w->buttonYesNoCancel(), "yesnocancel");
  ASSERT_NE(modal, nullptr);
  testinput::Click(modal, {double(w->Width() - 20), double(w->Height() - 20)});
  finish(modal);
  EXPECT_TRUE(modal->Visible());
  EXPECT_EQ(rows().size(), 1);
}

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
                   f->fieldLastName()->Text(QString());
                   f->buttonAction(0)->Press();
                 },
                 "button = True, firstName = Jane, lastName = , email = jane.doe@example.com, food = "
                 "TAAACCCCOOOOOSSSSSSS"},
        FormCase{"CloseMark",
                 [](KestovaModalInstance*, modalContainerForm* f) {
                   // Pressed on the mark, released outside it.
                   testinput::Press(f->Label2(), {10, 10});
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
  contentOf<modalContainerForm>(first)->fieldFirstName()->Text("Changed");
  testinput::Key(first, Qt::Key_Escape, kEscapeKey);
  finish(first);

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

enum class Kind { YesNoCancel, OKCancel };
enum class Answer { ClickFirst, Return, Escape };
enum class Then { ClickDateField, Tab };

struct HiddenCase {
  Kind kind;
  Answer answer;
  Then then;
};

void PrintTo(const HiddenCase& c, std::ostream* os) {
  *os << (c.kind == Kind::YesNoCancel ? "YesNoCancel" : "OKCancel")
      << (c.answer == Answer::ClickFirst ? "Click" : c.answer == Answer::Return ? "Return" : "Escape")
      << (c.then == Then::ClickDateField ? "ThenDateField" : "ThenTab");
}

class HiddenModal : public ModalWindow, public ::testing::WithParamInterface<HiddenCase> {};

// Typed through the shown window, as a user types.
TEST_P(HiddenModal, AnswersNoLaterReturnOrEscape) {
  const HiddenCase& c = GetParam();
  ASSERT_TRUE(demotest::ShowActive(w));
  fw::DesktopButton* button = c.kind == Kind::YesNoCancel ? w->buttonYesNoCancel() : w->buttonOKCancel();
  const QString name = c.kind == Kind::YesNoCancel ? "yesnocancel" : "okcancel";
  realinput::Click(button, {20, 10});
  std::vector<KestovaModalInstance*> made = modalsNamed(name);
  ASSERT_EQ(made.size(), 1u);
  KestovaModalInstance* modal = made.front();
  finish(modal);
  ASSERT_EQ(rows().size(), 1) << "shown";
  auto* content = contentOf<modalContainerConfirmation>(modal);
  ASSERT_NE(content, nullptr);

  QString answered;
  switch (c.answer) {
    case Answer::ClickFirst:
      realinput::Click(content->buttonAction(0), {20, 10});
      answered = c.kind == Kind::YesNoCancel ? "button = Yes" : "button = OK";
      break;
    case Answer::Return:
      realinput::Key(w, Qt::Key_Return, Qt::NoModifier, kReturnKey);
      answered = c.kind == Kind::YesNoCancel ? "button = No" : "button = OK";
      break;
    case Answer::Escape:
      realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, kEscapeKey);
      answered = "button = Cancel";
      break;
  }
  finish(modal);
  ASSERT_EQ(rows(), (QStringList{row(name, "Hidden", "(None)"), row(name, "DataAvailable", answered),
                                 row(name, "Shown", "(None)")}));
  ASSERT_FALSE(modal->Visible());

  if (c.then == Then::ClickDateField) {
    realinput::Click(w->DateTimePicker1(), {30, 11});
    ASSERT_TRUE(w->DateTimePicker1()->HasFocus());
  } else {
    realinput::Key(w, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    fw::DesktopUIControl* focus = w->Focus();
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(focus, modal);
  }
  realinput::Key(w, Qt::Key_Return, Qt::NoModifier, kReturnKey);
  realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, kEscapeKey);
  finish(modal);
  EXPECT_EQ(rows().size(), 3) << rows().join(QLatin1Char('\n')).toStdString();
}

std::vector<HiddenCase> hiddenCases() {
  std::vector<HiddenCase> out;
  for (Kind kind : {Kind::YesNoCancel, Kind::OKCancel})
    for (Answer answer : {Answer::ClickFirst, Answer::Return, Answer::Escape})
      for (Then then : {Then::ClickDateField, Then::Tab}) out.push_back({kind, answer, then});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenModal, ::testing::ValuesIn(hiddenCases()), [](const auto& info) {
  std::ostringstream os;
  PrintTo(info.param, &os);
  return os.str();
});

TEST_F(ModalWindow, ResizingWithAModalUpRefitsItAndLogsNothing) {
  KestovaModalInstance* modal = show(w->buttonYesNoCancel(), "yesnocancel");
  ASSERT_NE(modal, nullptr);
  w->Width(800);
  w->Height(900);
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
  for (auto* c : others) before.push_back(c->geometry());
  const QRect list = w->listEvents()->geometry();
  w->Width(700);
  w->Height(876);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(w->listEvents()->geometry(), list.adjusted(0, 0, 100, 100));
  for (size_t i = 0; i < others.size(); ++i)
    EXPECT_EQ(others[i]->geometry(), before[i]) << others[i]->Name().toStdString();
}

}  // namespace
