// In-window modals: the content's key dispatch and result, placement, the
// show and hide tweens on the fake clock, the window's controls and their
// enabled states, dismissing, the manager, and what the overlay paints.

#include "OverlayTestSupport.h"

#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalContainer.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"

#include <QImage>

#include <string>
#include <tuple>

using kestova::test::ControlTest;
using Styles = KestovaModalInstance::AnimationStyles;
using Placements = KestovaModalInstance::Placements;

namespace {

// A dialog content that records its events in order.
class Dialog : public KestovaModalContainer {
 public:
  // The fixed 300 by 200 size and the solid blue fill are what the placement and pixel tests
  // calculate with; changing either one shifts their expected numbers. Fixtures may overwrite the
  // four handlers after construction.
  Dialog() {
    Width(300);
    Height(200);
    HasBackgroundColor(true);
    BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 255)));
    EnterKeyPressed = [this] { log.push_back("enter"); };
    EscapeKeyPressed = [this] { log.push_back("escape"); };
    KeyPressed = [this](const QString& key) { log.push_back("key:" + key); };
    Shown = [this] { log.push_back("content shown"); };
  }
  // Lets a test raise the content's result from outside the class. The reference is passed on as
  // it is, so receivers can be checked for the same dictionary.
  void Answer(const fw::Ref<fw::Dictionary>& result) { RaiseAction(result); }
  // Holds what this content recorded itself, apart from the fixture's log, which mixes overlay and
  // content events to check their order.
  std::vector<QString> log;
};

// Longer than the default tween of 750, so one advance finishes a show or a hide. Tests that set a
// length of 1000 advance by 1100 instead.
const double kLongerThanATween = 1000;

}  // namespace

// ---------------------------------------------------------------------------
// The content: keys on release, result channel
// ---------------------------------------------------------------------------

struct KeyCase {
  // The typed character as text, which is what the content decides on; no key code is involved.
  QString key;
  // The single log entry wanted: a bare word for the two dedicated events, or "key:" plus the
  // character for everything that falls through to KeyPressed.
  QString expected;
};

class ModalContainerKeys : public ::testing::TestWithParam<KeyCase> {};

// Calls the release handler directly on a dialog that stands on no window. Comparing the whole log
// also fails if a key raises its own event and KeyPressed as well.
TEST_P(ModalContainerKeys, DispatchOnRelease) {
  Dialog dialog;
  dialog.onKeyUp(GetParam().key);
  EXPECT_EQ(dialog.log, std::vector<QString>{GetParam().expected});
}

// Characters 13 and 3 both count as enter and 27 as escape. Tab (9) and 28 are control characters
// too, but must still arrive as ordinary keys.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModalContainerKeys,
    ::testing::Values(KeyCase{QString(QChar(13)), "enter"}, KeyCase{QString(QChar(3)), "enter"},
                      KeyCase{QString(QChar(27)), "escape"}, KeyCase{"a", "key:a"},
                      KeyCase{QString(QChar(9)), "key:\t"},
                      KeyCase{QString(QChar(28)), "key:" + QString(QChar(28))}));

// Here the dialog is embedded in a real window and gets a whole keystroke. Had the press acted as
// well, the log would hold "enter" twice.
TEST(ModalContainer, APressIsConsumedAndOnlyTheReleaseActs) {
  overlay_test::CaughtExceptions caught;
  fw::DesktopWindow window;
  auto* dialog = new Dialog;
  dialog->EmbedWithin(&window);
  EXPECT_TRUE(overlay_test::Key(dialog, Qt::Key_Return, QString(QChar(13))));
  EXPECT_EQ(dialog->log, std::vector<QString>{"enter"}) << "one event, on the release";
}

// The counter and the comparison guard different things: one result must raise one event, and the
// handler must get the dictionary that was passed in, not an equivalent one.
TEST(ModalContainer, ActionCarriesTheVeryDictionary) {
  Dialog dialog;
  int raised = 0;
  fw::Ref<fw::Dictionary> received;
  dialog.Action = [&](const fw::Ref<fw::Dictionary>& d) {
    ++raised;
    received = d;
  };
  auto result = fw::New<fw::Dictionary>(std::initializer_list<std::pair<fw::Variant, fw::Variant>>{
      {"button", "yes"}});
  dialog.Answer(result);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(received == result);
}

// ---------------------------------------------------------------------------
// Overlay fixture
// ---------------------------------------------------------------------------

class Modal : public ControlTest {
 protected:
  // The manager needs its window before Make runs, because a modal added to a manager without a
  // window is not listed. Tests that need other handlers assign over these two.
  void SetUp() override {
    ControlTest::SetUp();
    manager.Window(window_);
    manager.Shown = [this](KestovaModalInstance*) { log.push_back("shown"); };
    manager.Hidden = [this](KestovaModalInstance*) { log.push_back("hidden"); };
  }
  // A modal around a fresh dialog, added to the manager.
  KestovaModalInstance* Make(const QString& name = "Question") {
    // The member follows the latest call, so after two calls to Make it refers to the second
    // modal's content.
    dialog = new Dialog;
    // Replaces the handler set by the dialog's constructor, so the content's Shown lands in the
    // fixture's log, where its order against the manager's events can be compared.
    dialog->Shown = [this] { log.push_back("content shown"); };
    auto* modal = new KestovaModalInstance(name, dialog);
    manager.Add(modal);
    return modal;
  }
  // Settles tweens shorter than 1000 only; a test that sets a longer AnimationLength has to
  // advance the clock itself.
  void ShowAndSettle(KestovaModalInstance* modal) {
    manager.Show(modal);
    Advance(kLongerThanATween);
  }
  QImage Grab() { return window_->grab().toImage(); }

  KestovaModal manager;
  Dialog* dialog = nullptr;
  // Events of the manager and of the content in one sequence. Tests clear it after the setup show
  // so that just the step under test is compared.
  std::vector<QString> log;
};

// The length of 750 matters beyond this test, since kLongerThanATween relies on it, and tests that
// set no style or placement get a linear fade in the centre.
TEST_F(Modal, NewOverlayDefaults) {
  auto* modal = Make();
  EXPECT_EQ(modal->AnimationLength, 750);
  EXPECT_EQ(modal->AnimationStyle, Styles::Fade);
  EXPECT_EQ(modal->AnimationEasing, KestovaAnimator::Easings::Linear);
  EXPECT_EQ(modal->Placement, Placements::CenterMiddle);
  EXPECT_EQ(modal->PlacementBoundaryMargin, 10);
  EXPECT_EQ(modal->BorderRadius, 0);
  EXPECT_FALSE(modal->DismissOnPress);
  EXPECT_TRUE(modal->BackgroundColor.IsNil());
  EXPECT_TRUE(modal->OverlayColor.IsNil());
  EXPECT_EQ(modal->Name(), "Question");
  EXPECT_FALSE(modal->Visible()) << "on the window but out of the way until shown";
}

// ---------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------

struct PlacementCase {
  // Kept as a plain number and cast in the test, so that a value outside the enumeration, such as
  // 9, can be tried too.
  int64_t placement;
  int windowWidth;
  int left, top;
};

// Modal already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second test base.
class ModalPlacement : public Modal, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ModalPlacement, ContentStandsAtItsPlace) {
  const PlacementCase& c = GetParam();
  // The width is set before the modal is made and shown, so the placement is worked out for this
  // width. The 801 case gives (801 - 300) / 2 = 250.5.
  window_->Width(c.windowWidth);
  Open();
  auto* modal = Make();
  modal->Placement = Placements(c.placement);
  ShowAndSettle(modal);
  // The numbers run down the columns: 0 to 2 left, 3 to 5 centre, 6 to 8 right. Case 8 gives 800 -
  // 300 - 10 = 490 and 600 - 200 - 10 = 390; the margin does not enter the centred values, (800 -
  // 300) / 2 = 250.
  EXPECT_EQ(dialog->Left(), c.left);
  EXPECT_EQ(dialog->Top(), c.top);
  EXPECT_EQ(modal->Width(), c.windowWidth) << "the overlay covers the window";
  EXPECT_EQ(modal->Height(), 600);
}

// Window 800 x 600, content 300 x 200, margin 10.
INSTANTIATE_TEST_SUITE_P(
    Places, ModalPlacement,
    ::testing::Values(PlacementCase{0, 800, 10, 10}, PlacementCase{1, 800, 10, 200},
                      PlacementCase{2, 800, 10, 390}, PlacementCase{3, 800, 250, 10},
                      PlacementCase{4, 800, 250, 200}, PlacementCase{5, 800, 250, 390},
                      PlacementCase{6, 800, 490, 10}, PlacementCase{7, 800, 490, 200},
                      PlacementCase{8, 800, 490, 390},
                      // 250.5 is stored truncated.
                      PlacementCase{4, 801, 250, 200},
                      // Outside the enumeration: centred on both axes.
                      PlacementCase{9, 800, 250, 200}));

// ---------------------------------------------------------------------------
// Show and hide on the fake clock
// ---------------------------------------------------------------------------

TEST_F(Modal, ShowEndsInTheShownState) {
  Open();
  auto* modal = Make();
  manager.Show(modal);
  // Checked before the clock moves: Show itself starts the tween, without waiting for a first
  // tick.
  EXPECT_TRUE(modal->IsAnimating());
  EXPECT_FALSE(dialog->Visible()) << "a picture animates, not the live content";
  Advance(kLongerThanATween);
  EXPECT_FALSE(modal->IsAnimating());
  EXPECT_DOUBLE_EQ(modal->AnimationValue(), 100);
  EXPECT_TRUE(modal->Visible());
  EXPECT_TRUE(dialog->Visible());
  // The content is a child of the overlay once shown. The cast gives both sides of the comparison
  // the same pointer type.
  EXPECT_EQ(dialog->Parent(), static_cast<fw::ControlParent*>(modal));
  EXPECT_EQ(log, (std::vector<QString>{"shown", "content shown"})) << "overlay first";
  EXPECT_EQ(window_->Focus(), modal) << "keys go to the overlay, and on to the content";
}

TEST_F(Modal, HideEndsInTheHiddenState) {
  Open();
  auto* modal = Make();
  ShowAndSettle(modal);
  // Drops the entries of the show, so the later comparison proves that the hide raises exactly one
  // event and that the content raises none.
  log.clear();
  manager.Hide(modal);
  EXPECT_TRUE(modal->IsAnimating());
  EXPECT_FALSE(dialog->Visible());
  EXPECT_TRUE(modal->Visible()) << "still drawing the hide";
  Advance(kLongerThanATween);
  EXPECT_FALSE(modal->IsAnimating());
  EXPECT_DOUBLE_EQ(modal->AnimationValue(), 0);
  EXPECT_FALSE(modal->Visible());
  EXPECT_EQ(log, std::vector<QString>{"hidden"});
  // Ready for another show.
  log.clear();
  // The second show must log the same two events as a first one, which fails if the hide leaves
  // animation or visibility state behind.
  ShowAndSettle(modal);
  EXPECT_EQ(log, (std::vector<QString>{"shown", "content shown"}));
}

// With a length of 300, 200 is two thirds of the way and 200 + 150 = 350 is past the end. The
// default of 750 would still be animating there.
TEST_F(Modal, TheTweenTakesItsLength) {
  Open();
  auto* modal = Make();
  modal->AnimationLength = 300;
  manager.Show(modal);
  Advance(200);
  EXPECT_TRUE(modal->IsAnimating());
  EXPECT_GT(modal->AnimationValue(), 0);
  EXPECT_LT(modal->AnimationValue(), 100);
  Advance(150);
  EXPECT_FALSE(modal->IsAnimating());
}

TEST_F(Modal, HideDuringTheShowTweenDoesNothing) {
  Open();
  auto* modal = Make();
  manager.Show(modal);
  Advance(100);
  // The show is 100 into its 750 here. The request is dropped, not queued: the long advance
  // afterwards ends in the shown state with no "hidden" in the log.
  manager.Hide(modal);
  Advance(kLongerThanATween);
  EXPECT_TRUE(dialog->Visible());
  EXPECT_EQ(log, (std::vector<QString>{"shown", "content shown"}));
}

// Showing with no animation leaves the length at 0, and choosing another style later does not
// bring 750 back. A caller who wants a tween again has to set AnimationLength too.
TEST_F(Modal, StyleNoneShowsAtOnceAndKeepsLengthZero) {
  Open();
  auto* modal = Make();
  modal->AnimationStyle = Styles::None;
  manager.Show(modal);
  EXPECT_EQ(modal->AnimationLength, 0);
  Advance(20);
  EXPECT_TRUE(dialog->Visible());
  modal->AnimationStyle = Styles::Grow;
  EXPECT_EQ(modal->AnimationLength, 0);
}

// Two missing preconditions: the first modal has content but was not added to a manager, so Show
// is called on it directly; the second is on the window but has no content. Neither may start a
// tween or raise an event.
TEST_F(Modal, ShowWithoutWindowOrContentChangesNothing) {
  auto* loose = new KestovaModalInstance("loose", new Dialog);
  loose->Show();
  EXPECT_FALSE(loose->IsAnimating());
  delete loose;  // with its content, never placed

  Open();
  auto* empty = new KestovaModalInstance("empty", nullptr);
  manager.Add(empty);
  manager.Show(empty);
  EXPECT_FALSE(empty->IsAnimating());
  Advance(kLongerThanATween);
  EXPECT_TRUE(log.empty());
}

// The opposite of hiding during a show, which is ignored: a show requested 100 into the hide wins.
TEST_F(Modal, AShowDuringTheHideTweenEndsShown) {
  Open();
  auto* modal = Make();
  ShowAndSettle(modal);
  manager.Hide(modal);
  Advance(100);
  // Cleared after the hide has begun, so a "hidden" raised by the interrupted tween would still be
  // caught.
  log.clear();
  manager.Show(modal);
  Advance(kLongerThanATween);
  EXPECT_TRUE(modal->Visible());
  EXPECT_TRUE(dialog->Visible());
  EXPECT_FALSE(modal->IsAnimating());
  EXPECT_EQ(log, (std::vector<QString>{"shown", "content shown"})) << "no Hidden for the cut hide";
}

// The handler calls Hide from inside the event that ends the show, so the modal must already count
// as no longer animating by then, or the request would be dropped.
TEST_F(Modal, AHandlerMayHideFromShown) {
  Open();
  auto* modal = Make();
  manager.Shown = [&](KestovaModalInstance* m) { manager.Hide(m); };
  manager.Show(modal);
  // The first advance ends the show and starts the hide from the handler; the second gives that
  // hide its own full run. "shown" is missing from the expected log because the logging handler
  // was replaced.
  Advance(kLongerThanATween);
  Advance(kLongerThanATween);
  EXPECT_FALSE(modal->Visible());
  EXPECT_FALSE(modal->IsAnimating());
  EXPECT_EQ(log, (std::vector<QString>{"content shown", "hidden"}));
}

// ---------------------------------------------------------------------------
// The window's controls
// ---------------------------------------------------------------------------

class ModalControls : public Modal {
 protected:
  // Puts an enabled and a disabled button both on the window and in a nested container, so that a
  // test can tell restoring the old states from simply enabling everything.
  void SetUp() override {
    Modal::SetUp();
    enabled = window_->AddNew<fw::DesktopButton>();
    disabled = window_->AddNew<fw::DesktopButton>();
    disabled->Enabled(false);
    inner = new fw::DesktopContainer;
    inner->EmbedWithin(window_, 0, 300, 200, 100);
    innerEnabled = inner->AddNew<fw::DesktopButton>();
    innerDisabled = inner->AddNew<fw::DesktopButton>();
    innerDisabled->Enabled(false);
    Open();
  }
  // Enabled states: the two window buttons, the container, its two buttons.
  std::vector<bool> States() const {
    return {enabled->Enabled(), disabled->Enabled(), inner->Enabled(), innerEnabled->Enabled(),
            innerDisabled->Enabled()};
  }
  // The states as SetUp leaves them, in the order States returns them. The two false entries are
  // what a blanket enable would get wrong.
  const std::vector<bool> before{true, false, true, true, false};
  const std::vector<bool> allOff{false, false, false, false, false};

  fw::DesktopButton* enabled = nullptr;
  fw::DesktopButton* disabled = nullptr;
  fw::DesktopContainer* inner = nullptr;
  fw::DesktopButton* innerEnabled = nullptr;
  fw::DesktopButton* innerDisabled = nullptr;
};

TEST_F(ModalControls, DisabledWhileUpAndRestoredExactlyAfterHiding) {
  auto* modal = Make();
  ASSERT_EQ(States(), before);
  ShowAndSettle(modal);
  EXPECT_EQ(States(), allOff) << "controls at any depth are disabled";
  EXPECT_TRUE(modal->Enabled());
  EXPECT_TRUE(dialog->Enabled()) << "the overlay and its content stay usable";
  manager.Hide(modal);
  // The controls must not become usable while the hide is still being drawn; they come back with
  // its end.
  EXPECT_EQ(States(), allOff) << "until the hide has ended";
  Advance(kLongerThanATween);
  EXPECT_EQ(States(), before) << "a control disabled before stays disabled";
}

TEST_F(ModalControls, RemovingAShownModalRestoresThemWithoutHidden) {
  auto* modal = Make();
  ShowAndSettle(modal);
  log.clear();
  manager.Remove(modal);
  // Checked before the clock advances: removal restores the controls immediately, with no hide
  // tween. The advance that follows would bring out a late event.
  EXPECT_EQ(States(), before);
  Advance(kLongerThanATween);
  EXPECT_TRUE(log.empty()) << "no Hidden";
  EXPECT_EQ(manager.ModalWithName("Question"), nullptr);
}

// Refitting a shown modal must not record the control states anew. They are all disabled at that
// moment, so a fresh record would leave them disabled after the hide.
TEST_F(ModalControls, AResizeCycleKeepsTheRecord) {
  auto* modal = Make();
  ShowAndSettle(modal);
  log.clear();
  window_->Width(900);
  manager.Resize();
  Advance(kLongerThanATween);
  EXPECT_EQ(States(), allOff);
  EXPECT_EQ(modal->Width(), 900) << "refitted to the window";
  // Centred anew in the wider window: (900 - 300) / 2 = 300.
  EXPECT_EQ(dialog->Left(), 300);
  EXPECT_TRUE(dialog->Visible());
  EXPECT_TRUE(log.empty()) << "a resize cycle raises nothing";
  manager.Hide(modal);
  Advance(kLongerThanATween);
  EXPECT_EQ(States(), before);
}

// A second show of a modal that is already up finds the controls disabled. If it recorded them
// again, the hide would restore five disabled controls.
TEST_F(ModalControls, TwoShowsInARowKeepTheFirstRecord) {
  auto* modal = Make();
  ShowAndSettle(modal);
  ShowAndSettle(modal);
  manager.Hide(modal);
  Advance(kLongerThanATween);
  EXPECT_EQ(States(), before);
}

// ---------------------------------------------------------------------------
// Keys, dismissing presses, results
// ---------------------------------------------------------------------------

TEST_F(Modal, EnterAndEscapeReachTheContentThroughTheOverlay) {
  Open();
  auto* modal = Make();
  ShowAndSettle(modal);
  // The keys below go to the overlay, not to the dialog, so whatever the dialog logs from here on
  // was forwarded to it.
  dialog->log.clear();
  EXPECT_TRUE(overlay_test::Key(modal, Qt::Key_Return, QString(QChar(13))))
      << "the press is consumed";
  EXPECT_TRUE(overlay_test::Key(modal, Qt::Key_Enter, QString(QChar(3))));
  EXPECT_TRUE(overlay_test::Key(modal, Qt::Key_Escape, QString(QChar(27))));
  EXPECT_TRUE(overlay_test::Key(modal, Qt::Key_X, "x"));
  EXPECT_EQ(dialog->log, (std::vector<QString>{"enter", "enter", "escape", "key:x"}));
}

// Typed through the shown window: the user was in a field when the modal
// came up, the dialog answers Return and Escape, and its owner hides the
// modal on the answer. The keys typed while it hides, or once it has, answer
// nothing, and the focus is back in the field.
class ModalOverAField : public Modal {
 protected:
  void SetUp() override {
    Modal::SetUp();
    field = Add<fw::DesktopTextField>(10, 10, 120, 22);
    other = Add<fw::DesktopTextField>(10, 40, 120, 22);
    Open();
    // The focus must be in the field before the show, since that is the control the modal has to
    // give it back to.
    field->SetFocus();
    modal = Make();
    modal->AnimationLength = 300;
    // These handlers replace the logging ones and close a loop: a key reaches the dialog, answer
    // raises a result, the manager reports it through DataAvailable, and that handler hides the
    // modal.
    dialog->EnterKeyPressed = [this] { answer("enter"); };
    dialog->EscapeKeyPressed = [this] { answer("escape"); };
    manager.DataAvailable = [this](KestovaModalInstance* m, const fw::Ref<fw::Dictionary>&) { manager.Hide(m); };
    ShowAndSettle(modal);
  }
  // Writes to the dialog's own log, so its length is the number of answers given.
  void answer(const QString& key) {
    dialog->log.push_back(key);
    dialog->Answer(fw::New<fw::Dictionary>());
  }
  // Sends the keys to the window rather than to a chosen control, so they land wherever the focus
  // is at that moment. Keypad Enter brings character 3 instead of 13.
  void typeReturnEnterEscape() {
    realinput::Key(window_, Qt::Key_Return, Qt::NoModifier, QString(QChar(13)));
    realinput::Key(window_, Qt::Key_Enter, Qt::KeypadModifier, QString(QChar(3)));
    realinput::Key(window_, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  }
  fw::DesktopTextField* field = nullptr;
  fw::DesktopTextField* other = nullptr;
  KestovaModalInstance* modal = nullptr;
};

// The parameters are the key that answers the dialog and whether more keys are typed while the
// hide is still running.
class ModalTyped : public ModalOverAField, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ModalTyped, OneAnswerAndTheFocusBackInTheField) {
  const auto [key, duringHide] = GetParam();
  ASSERT_EQ(window_->Focus(), modal);
  const bool escape = key == Qt::Key_Escape;
  realinput::Key(window_, key, Qt::NoModifier, QString(QChar(escape ? 27 : 13)));
  ASSERT_TRUE(modal->IsAnimating()) << "the answer hides the modal";
  if (duringHide) {
    // Half of the 300 long hide, so the modal is still on its way out when the keys arrive.
    Advance(150);
    typeReturnEnterEscape();
  }
  Advance(kLongerThanATween);
  ASSERT_FALSE(modal->Visible());
  EXPECT_EQ(window_->Focus(), field) << "where it was before the show";
  typeReturnEnterEscape();
  Advance(kLongerThanATween);
  // One entry although up to seven keys were typed: the answering key, three during the hide and
  // three after it. A key that still reached the dialog would add another.
  EXPECT_EQ(dialog->log, std::vector<QString>{escape ? "escape" : "enter"});
  EXPECT_EQ(log, (std::vector<QString>{"shown", "content shown", "hidden"}));
  EXPECT_EQ(field->Text(), "") << "Return and Escape type nothing";
}

INSTANTIATE_TEST_SUITE_P(Keys, ModalTyped,
                         ::testing::Combine(::testing::Values(int(Qt::Key_Return), int(Qt::Key_Escape)),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Qt::Key_Escape ? "Escape" : "Return") +
                                  (std::get<1>(info.param) ? "ThenKeysWhileItHides" : "ThenKeysOnceHidden");
                         });

// The control that had the focus before the show gets it back only while
// it can take it; otherwise no control has it: neither the hidden modal nor
// the next control of the window's focus chain (here: the other field).
enum class FieldFate { Kept, Closed, Hidden, FocusOff };

class ModalFocusBack : public ModalOverAField, public ::testing::WithParamInterface<FieldFate> {
 protected:
  FieldFate fate() const { return GetParam(); }
};

// Gives the cases readable names. The array is indexed by the enumerator's value, so its order
// must follow FieldFate, and a new enumerator needs an entry here.
std::string fateName(const ::testing::TestParamInfo<FieldFate>& info) {
  static const char* const names[] = {"Kept", "Closed", "Hidden", "FocusOff"};
  return names[int(info.param)];
}

// The field changes while the modal is up, after the focus was taken from it, so whether it can
// take the focus has to be judged at the end of the hide. After Close the test no longer uses the
// field.
TEST_P(ModalFocusBack, GoesWhereItCan) {
  switch (fate()) {
    case FieldFate::Kept: break;
    case FieldFate::Closed: field->Close(); break;
    case FieldFate::Hidden: field->Visible(false); break;
    case FieldFate::FocusOff: field->AllowFocus(false); break;
  }
  manager.Hide(modal);
  Advance(kLongerThanATween);
  ASSERT_FALSE(modal->Visible());
  EXPECT_EQ(window_->Focus(), fate() == FieldFate::Kept ? field : nullptr);
  EXPECT_FALSE(other->HasFocus());
}

INSTANTIATE_TEST_SUITE_P(Fates, ModalFocusBack,
                         ::testing::Values(FieldFate::Kept, FieldFate::Closed, FieldFate::Hidden, FieldFate::FocusOff),
                         fateName);

// A result by itself does not hide the modal; that is left to the DataAvailable handler, and this
// one only records.
TEST_F(Modal, ResultsReachTheManagerOnceWithTheSameDictionary) {
  Open();
  auto* modal = Make();
  ShowAndSettle(modal);
  int raised = 0;
  KestovaModalInstance* from = nullptr;
  fw::Ref<fw::Dictionary> received;
  manager.DataAvailable = [&](KestovaModalInstance* m, const fw::Ref<fw::Dictionary>& d) {
    ++raised;
    from = m;
    received = d;
  };
  auto result = fw::New<fw::Dictionary>();
  dialog->Answer(result);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(from, modal);
  EXPECT_TRUE(received == result);
  EXPECT_TRUE(dialog->Visible()) << "the modal stays up";
}

TEST_F(Modal, DismissingPresses) {
  Open();
  auto* modal = Make();
  ShowAndSettle(modal);
  // The content covers x from 250 to 549 and y from 200 to 399, so (20, 20) is on the bare
  // overlay. The same point is pressed again once DismissOnPress is on.
  overlay_test::Click(modal, {20, 20});
  EXPECT_FALSE(modal->IsAnimating()) << "DismissOnPress is off";
  modal->DismissOnPress = true;
  overlay_test::Click(modal, {260, 210});  // on the content's place (250, 200)
  EXPECT_FALSE(modal->IsAnimating());
  overlay_test::Click(modal, {20, 20});
  EXPECT_TRUE(modal->IsAnimating());
  Advance(kLongerThanATween);
  EXPECT_FALSE(modal->Visible());
}

// ---------------------------------------------------------------------------
// The manager
// ---------------------------------------------------------------------------

TEST(ModalManager, AddBeforeWindowListsNothing) {
  overlay_test::CaughtExceptions caught;
  KestovaModal manager;
  auto* dialog = new Dialog;
  auto* modal = new KestovaModalInstance("early", dialog);
  manager.Add(modal);
  EXPECT_EQ(manager.ModalWithName("early"), nullptr);
  fw::DesktopWindow window;
  // Giving the manager its window afterwards does not make up for the earlier Add, so Show does
  // nothing with this modal.
  manager.Window(&window);
  manager.Show(modal);
  EXPECT_FALSE(modal->IsAnimating()) << "never added";
  // The manager did not take the modal in, so the test deletes it itself.
  delete modal;
}

TEST_F(Modal, ModalWithNameIgnoresCaseAndFindsTheFirst) {
  auto* first = Make("yesnocancel");
  Make("YesNoCancel");
  // The search uses the second modal's exact spelling and still has to return the first, so order
  // of adding wins over an exact match in case.
  EXPECT_EQ(manager.ModalWithName("YesNoCancel"), first);
  EXPECT_EQ(manager.ModalWithName("other"), nullptr);
}

TEST_F(Modal, RemoveNilIsRefused) {
  EXPECT_THROW(manager.Remove(nullptr), fw::NilObjectException);
}

TEST_F(Modal, ResizeWithNothingVisibleDoesNothing) {
  Open();
  auto* modal = Make();
  manager.Resize();
  EXPECT_FALSE(modal->IsAnimating());
  manager.Show(modal);
  modal->Resize(true);  // during the tween: dropped
  Advance(kLongerThanATween);
  EXPECT_EQ(log, (std::vector<QString>{"shown", "content shown"}));
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

TEST_F(Modal, ShownOverlayTintsTheWindowAndBacksTheContent) {
  // A white window makes the tint computable: about a tenth of 255 shows through, which is near 25
  // in each channel.
  window_->HasBackgroundColor(true);
  window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Open();
  auto* modal = Make();
  ShowAndSettle(modal);
  const QImage image = Grab();
  // Outside the content: white under black at alpha 25 (about 90 % opaque).
  const QColor tinted = image.pixelColor(20, 20);
  EXPECT_NEAR(tinted.red(), 25, 3);
  EXPECT_EQ(tinted.red(), tinted.blue());
  // Inside: the live content's own blue.
  EXPECT_EQ(image.pixelColor(400, 300), QColor(0, 0, 255));
}

TEST_F(Modal, OverlayColorReplacesTheTint) {
  window_->HasBackgroundColor(true);
  window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Open();
  auto* modal = Make();
  modal->OverlayColor = fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0));
  ShowAndSettle(modal);
  // Compared exactly, unlike the default tint: pure red shows that nothing of the white window
  // comes through a set OverlayColor.
  EXPECT_EQ(Grab().pixelColor(20, 20), QColor(255, 0, 0));
}

class ModalFrames : public Modal, public ::testing::WithParamInterface<Styles> {};

// At the end of the show every style has drawn the content at its place; at
// the start nothing of it is there.
TEST_P(ModalFrames, StartEmptyEndInPlace) {
  window_->HasBackgroundColor(true);
  window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Open();
  auto* modal = Make();
  modal->AnimationStyle = GetParam();
  // As long as kLongerThanATween, hence the advance of 1100 below to be surely past the end.
  modal->AnimationLength = 1000;
  manager.Show(modal);
  // Grabbed before the clock moves, so this is the very first frame of the tween.
  QImage image = Grab();
  EXPECT_NE(image.pixelColor(400, 300), QColor(0, 0, 255)) << "nothing yet at v = 0";
  Advance(1100);
  image = Grab();
  // Two points near opposite corners of the content, which spans (250, 200) to (549, 399). A style
  // that ends short of full size or off its place misses at least one of them.
  EXPECT_EQ(image.pixelColor(260, 210), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(540, 390), QColor(0, 0, 255));
}

// Styles::None is left out because it has no tween whose first frame could be empty.
INSTANTIATE_TEST_SUITE_P(
    Styles, ModalFrames,
    ::testing::Values(Styles::Fade, Styles::SlideUp, Styles::SlideDown, Styles::SlideLeft,
                      Styles::SlideRight, Styles::Grow, Styles::Reveal, Styles::RollHorizontal,
                      Styles::RollVertical, Styles::WindowShade, Styles::Doors));

TEST_F(Modal, SlideUpMovesTheContentPictureFromTheBottomEdge) {
  window_->HasBackgroundColor(true);
  window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Open();
  auto* modal = Make();
  modal->AnimationStyle = Styles::SlideUp;
  modal->AnimationLength = 1000;
  manager.Show(modal);
  Advance(500);
  // Halfway: y = 600 - (600 - 200) / 100 * v with v about 50, so the top
  // edge stands near 400.
  const double v = modal->AnimationValue();
  // Calculated from the value actually reached, so the test does not depend on the clock landing
  // on exactly 50. The five pixels on either side below absorb rounding.
  const int top = int(600 - 400.0 / 100 * v);
  const QImage image = Grab();
  EXPECT_EQ(image.pixelColor(400, top + 5), QColor(0, 0, 255));
  EXPECT_NE(image.pixelColor(400, top - 5), QColor(0, 0, 255));
}

TEST_F(Modal, FadeHalfwayBlendsTheContentOverTheTint) {
  window_->HasBackgroundColor(true);
  window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Open();
  auto* modal = Make();
  modal->AnimationLength = 1000;
  manager.Show(modal);
  Advance(500);
  const double v = modal->AnimationValue();
  // Keeps the frame well away from both ends, where a missing blend could still come close to the
  // expected colours.
  ASSERT_GT(v, 30);
  ASSERT_LT(v, 70);
  // Blue at opacity v % over the tinted white (about 25 in each channel).
  const QColor c = Grab().pixelColor(400, 300);
  // At v = 50, blue is 25 + 230 * 0.5 = 140 and red is 25 * 0.5 = 12.5. The tolerance of 8 covers
  // rounding in the blend.
  EXPECT_NEAR(c.blue(), 25 + (255 - 25) * v / 100, 8);
  EXPECT_NEAR(c.red(), 25 * (100 - v) / 100, 8);
}

// The shown overlay at scale factors 1 and 2: the live content's left edge
// lands at trunc(left * scale), and the pixel before it is the tinted window.
class ModalAtScale : public Modal, public ::testing::WithParamInterface<double> {};

// At scale 2 the left edge is at pixel 500 and the content reaches 1099, so 1098 is still blue and
// 1101 is outside. The extra pixel in the last check leaves the one right at the edge untested.
TEST_P(ModalAtScale, ContentEdgeLandsOnItsPixel) {
  const double s = GetParam();
  Open();
  auto* modal = Make();
  ShowAndSettle(modal);
  const QImage image = Render(modal, s);
  ASSERT_EQ(image.size(), QSize(int(800 * s), int(600 * s)));
  // The 300 x 200 content centred on 800 x 600: (250, 200).
  const int left = int(250 * s), middle = int(300 * s);
  EXPECT_EQ(image.pixelColor(left, middle), QColor(0, 0, 255));
  EXPECT_NE(image.pixelColor(left - 1, middle), QColor(0, 0, 255));
  EXPECT_NEAR(image.pixelColor(int(20 * s), int(20 * s)).red(), 25, 3) << "the tint";
  EXPECT_EQ(image.pixelColor(int(549 * s), int(399 * s)), QColor(0, 0, 255)) << "last pixel";
  EXPECT_NE(image.pixelColor(int(550 * s) + 1, int(399 * s)), QColor(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Scales, ModalAtScale, ::testing::Values(1.0, 2.0));
