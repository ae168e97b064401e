// The tour window opened from its card: its three sample cards, the
// nine-step tour with Start, StartAt(3), Resume and Reset, the highlights
// of five seconds, the message boxes of the cards and of the tour's link,
// the bottom card's gap and the highlight container's window binding.

#include "OverlayDemoTestSupport.h"

#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/tour/KestovaTourItem.h"
#include "demos/overlays/wndTour.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "tests/controls/tour/TourTestSupport.h"
#include "tests/support/MessageBoxWatch.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <memory>
#include <string>
#include <optional>
#include <ostream>

using namespace overlaydemotest;

namespace {

// In milliseconds, like the other values given to Advance.
constexpr double kCardAnimation = 700;  // more than a card's way in or out

class TourWindow : public OverlayDemoTest {
 protected:
  void SetUp() override {
    OverlayDemoTest::SetUp();
    w = OpenFromCard<wndTour>(QStringLiteral("Tour"));
    ASSERT_NE(w, nullptr);
  }
  KestovaTour& tour() const { return w->tour(); }
  // The card of the shown step while it is live; Nil otherwise.
  KestovaTourCard* liveCard() const {
    const KestovaTour::Item step = tour().CurrentStepItem();
    KestovaTourCard* card = step ? step->card() : nullptr;
    return card && !card->IsClosed() && card->isVisible() ? card : nullptr;
  }
  // Presses and then lets the card finish its way in or out, so the next line sees a settled
  // state. Tests that look at an earlier moment call Press directly and advance by less.
  void press(fw::DesktopButton* button) {
    button->Press();
    Advance(kCardAnimation);
  }
  // The card's close cross, as the user presses it.
  void closeCard() {
    // An assertion in a helper ends the helper and not the test that called it, so the caller goes
    // on after a failure here.
    ASSERT_NE(liveCard(), nullptr);
    liveCard()->ClosePressed();
    Advance(kCardAnimation);
    ASSERT_FALSE(tour().Active());
  }
  // The middle of the word of the card's message, in the card.
  static std::optional<QPointF> wordAt(KestovaTourCard* card, const QString& word) {
    // Token positions are relative to the card's content, so the content's offset is added to
    // reach the card's own coordinates. With an offset of 20, a token at 30 that is 40 wide has
    // its middle at 20 + 30 + 20 = 70.
    const fw::Point offset = KestovaTourCardProbe::ContentOffset(*card);
    // The search wants a whole token, compared without surrounding spaces, and takes the first
    // match. A word that occurs twice in a message can thus be hit at its first place only.
    for (const KestovaTourCard::Token& t : KestovaTourCardProbe::Tokens(*card))
      if (t.content.trimmed() == word) return QPointF(offset.X + t.x + t.width / 2, offset.Y + t.y + t.height / 2);
    ADD_FAILURE() << "no word " << word.toStdString();
    return std::nullopt;
  }
  // Clicks the word of the card's message.
  static void clickWord(KestovaTourCard* card, const QString& word) {
    // If the word is missing, wordAt has already recorded the failure; the click is left out and
    // the test carries on.
    if (const auto at = wordAt(card, word)) tour_test::Click(card, *at);
  }

  wndTour* w = nullptr;
};

TEST_F(TourWindow, OpensWithThreeSampleCardsAndNineSteps) {
  EXPECT_EQ(w->Title(), "Tour");
  EXPECT_EQ(w->Width(), 806);
  EXPECT_EQ(w->Height(), 388);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(tour().Window(), w);
  // Steps count from zero, so the last of the nine is 8.
  EXPECT_EQ(tour().LastIndex(), 8);
  EXPECT_EQ(tour().BorderRadius, 20);
  EXPECT_FALSE(tour().Active());

  // The expected state of one sample card. `links` says whether the message contains link markup,
  // and a card without a title is expected to have no message either.
  struct CardExpectation {
    KestovaTourCard* card;
    bool title, links, leftVisible, leftEnabled, rightVisible, closeVisible, restrictFocus;
  };
  const CardExpectation cards[] = {
      {w->cardNoButtons(), true, true, false, true, false, true, true},
      {w->cardSingleButton(), true, false, true, true, true, true, false},
      {w->cardBottomButton(), false, false, true, false, true, false, true},
  };
  for (const CardExpectation& e : cards) {
    SCOPED_TRACE(e.card->Name().toStdString());
    EXPECT_EQ(e.card->TitleText(), e.title ? "A long title, indeed." : "");
    EXPECT_EQ(e.card->MessageText().contains("<link>"), e.links);
    EXPECT_EQ(e.card->MessageText().isEmpty(), !e.title);
    EXPECT_EQ(e.card->StepText(), "1 of 1");
    // The captions are set even on cards that hide the buttons, so they are checked for all three
    // cards whatever the visibility.
    EXPECT_EQ(e.card->ButtonLeftCaption(), "Previous");
    EXPECT_EQ(e.card->ButtonRightCaption(), "Next");
    EXPECT_EQ(e.card->ButtonLeftVisible(), e.leftVisible);
    EXPECT_EQ(e.card->ButtonLeftEnabled(), e.leftEnabled);
    EXPECT_EQ(e.card->ButtonRightVisible(), e.rightVisible);
    EXPECT_EQ(e.card->CloseButtonVisible(), e.closeVisible);
    EXPECT_EQ(e.card->RestrictFocus, e.restrictFocus);
    EXPECT_FALSE(e.card->HasCustomColors());
    EXPECT_EQ(e.card->StepFontSize(), 10);
  }
  // Row 11 is the last of the twelve. The test of the None style selects it by this number, so a
  // new row in the menu affects that test too.
  EXPECT_EQ(w->menuAnimationStyle()->RowCount(), 12);
  EXPECT_EQ(w->menuAnimationStyle()->RowTextAt(11), "None");
  EXPECT_EQ(w->menuHighlight()->SelectedRowText(), "Container");
  // 52 points below the header, which is 74 high.
  EXPECT_EQ(w->containerHighlight()->Top(), 52 + 74);
  EXPECT_EQ(w->containerHighlight()->Label1()->Text(), "Container");
}

TEST_F(TourWindow, StartShowsTheCentredRectangleFixedAtOpening) {
  // The expected rectangle comes from the opening size of 806 by 388: (806 - 75) / 2 = 365.5 and
  // (388 - 25) / 2 = 181.5. Had it followed the new width, its left would be 412.5.
  w->Width(900);  // resizing later does not move step 0
  press(w->buttonStart());
  ASSERT_NE(liveCard(), nullptr);
  const KestovaTour::Item step = tour().CurrentStepItem();
  EXPECT_EQ(step->Title, "Arbitrarily Positioned");
  // Fatal, because the next line dereferences the rectangle.
  ASSERT_TRUE(step->TargetRect());
  EXPECT_EQ(*step->TargetRect(), fw::Rect(365.5, 181.5, 75, 25));
  EXPECT_EQ(liveCard()->StepText(), "1 of 9");
  EXPECT_FALSE(liveCard()->ButtonLeftEnabled());
  EXPECT_FALSE(w->buttonReset()->Enabled()) << "the window's controls are off while the tour runs";
}

TEST_F(TourWindow, StartAtOpensOnTheResumeButtonStep) {
  press(w->buttonStartAt());
  ASSERT_NE(liveCard(), nullptr);
  EXPECT_EQ(tour().CurrentStep(), 3);
  EXPECT_EQ(tour().CurrentStepItem()->Title, "Resume Button");
  EXPECT_EQ(tour().CurrentStepItem()->Target(), w->buttonResume());
  // The card counts from one and the tour from zero, so step 3 reads "4 of 9".
  EXPECT_EQ(liveCard()->StepText(), "4 of 9");
  EXPECT_TRUE(liveCard()->ButtonLeftEnabled());
  EXPECT_EQ(liveCard()->ButtonLeftCaption(), "Previous");
}

TEST_F(TourWindow, ResumeShowsTheClosedStepUntilDoneOrReset) {
  press(w->buttonResume());
  EXPECT_EQ(tour().CurrentStep(), 0) << "before any tour";
  // Moves on to step 1 before closing. Closing at step 0 would not tell a resumed tour from one
  // that starts again.
  liveCard()->RightButtonPressed();
  Advance(kCardAnimation);
  closeCard();
  // The closed tour keeps its step number, and the Resume below picks the tour up from there.
  EXPECT_EQ(tour().CurrentStep(), 1);
  press(w->buttonResume());
  EXPECT_EQ(tour().CurrentStep(), 1);

  // Through to "Done": the next Resume starts again.
  tour().CurrentStep(8);
  Advance(kCardAnimation);
  ASSERT_NE(liveCard(), nullptr);
  // The last step's right button reads "Done" in place of "Next", and pressing it ends the tour.
  EXPECT_EQ(liveCard()->ButtonRightCaption(), "Done");
  liveCard()->RightButtonPressed();
  Advance(kCardAnimation);
  EXPECT_FALSE(tour().Active());
  press(w->buttonResume());
  EXPECT_EQ(tour().CurrentStep(), 0);

  // Brings the tour to step 3 again, so that the 0 expected after Reset and Resume can come from
  // the reset alone.
  press(w->buttonStartAt());
  EXPECT_EQ(tour().CurrentStep(), 3);
  press(w->buttonReset());
  EXPECT_FALSE(tour().Active());
  press(w->buttonResume());
  EXPECT_EQ(tour().CurrentStep(), 0);
}

TEST_F(TourWindow, NoneShowsEveryCardWithoutAnimation) {
  w->menuAnimationStyle()->SelectedRowIndex(11);
  // A bare Press with 20 milliseconds, not press(): its 700 would also give an animated card time
  // to finish, and the test would not notice the difference.
  w->buttonStart()->Press();
  Advance(20);
  EXPECT_NE(liveCard(), nullptr) << "step 0 too, despite its own style";
  EXPECT_EQ(tour().AnimationStyle, KestovaTour::AnimationStyles::None);
  liveCard()->RightButtonPressed();
  Advance(20);
  EXPECT_EQ(tour().CurrentStep(), 1);
  EXPECT_NE(liveCard(), nullptr);

  // Reset keeps the style; the menu applies at the next start only.
  w->buttonReset()->Press();
  // Choosing another row must not touch the tour's style yet. The check after this still finds
  // None, and only the next Start turns it into Fade, the style of row 0.
  w->menuAnimationStyle()->SelectedRowIndex(0);
  EXPECT_EQ(tour().AnimationStyle, KestovaTour::AnimationStyles::None);
  w->buttonStart()->Press();
  EXPECT_EQ(tour().AnimationStyle, KestovaTour::AnimationStyles::Fade);
}

struct HighlightCase {
  const char* name;
  int row;
};

class TourHighlight : public TourWindow, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(TourHighlight, LastsFiveSeconds) {
  // Stays empty until the handler runs, so the assertion after 400 milliseconds proves both that
  // the highlight was completed and what it pointed at.
  std::optional<KestovaTour::HighlightTarget> target;
  tour().HighlightCompleted = [&](const KestovaTour::HighlightTarget& t) { target = t; };
  w->Width(900);  // the rectangle follows the size at the press
  w->menuHighlight()->SelectedRowIndex(GetParam().row);
  w->buttonHighlight()->Press();
  Advance(400);
  ASSERT_TRUE(target);
  // The rows follow the menu: the container, a single control, then a bare rectangle, which is
  // reported as an area and not as a control.
  switch (GetParam().row) {
    case 0: EXPECT_EQ(target->Control, w->containerHighlight()); break;
    case 1: EXPECT_EQ(target->Control, w->menuHighlight()); break;
    case 2:
      ASSERT_TRUE(target->Area);
      // With the width now 900, the left is (900 - 75) / 2 = 412.5. The height is still 388, which
      // gives the same 181.5 as in the tour's first step.
      EXPECT_EQ(*target->Area, fw::Rect(412.5, 181.5, 75, 25));
      break;
  }
  // 400 and 4500 make 4900 milliseconds, just short of five seconds. The 1000 that follow bring
  // the total to 5900, past the end.
  Advance(4500);
  EXPECT_TRUE(tour().Active()) << "still up before its five seconds";
  Advance(1000);
  EXPECT_FALSE(tour().Active());
  EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, TourHighlight,
                         ::testing::Values(HighlightCase{"Container", 0}, HighlightCase{"Control", 1},
                                           HighlightCase{"Rect", 2}),
                         [](const ::testing::TestParamInfo<HighlightCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TourWindow, LinksReportInMessageBoxes) {
  tour().StartAt(1);
  Advance(kCardAnimation);
  ASSERT_NE(liveCard(), nullptr);
  // Drawn before the click, because the click point is read from the card's laid-out tokens.
  draw(*w);
  clickWord(liveCard(), QStringLiteral("clicked"));
  EXPECT_EQ(messages.join('|').toStdString(), "Pressed Link with text 'clicked' on item 1");
  // Ends the tour before the sample cards are clicked, as the window's own controls are off while
  // it runs.
  tour().Reset();
  Advance(kCardAnimation);

  messages.clear();
  draw(*w);
  clickWord(w->cardNoButtons(), QStringLiteral("element"));
  Advance(1000);  // not a double press
  // The number in the message is the link's index in the text and not the order of the clicks:
  // this second click reports 0, the first one 1.
  clickWord(w->cardNoButtons(), QStringLiteral("sufficiently"));
  Advance(1000);
  clickWord(w->cardSingleButton(), QStringLiteral("element"));  // plain text there
  EXPECT_EQ(messages.join('|').toStdString(),
            "wndTour.cardNoButtons.LinkPressed (1, element)|wndTour.cardNoButtons.LinkPressed (0, sufficiently)");
}

// The message boxes as the user has them: real dialogs over the shown,
// active window, each answered with Return; their texts in order.
class TourWindowBoxes : public TourWindow {
 protected:
  void SetUp() override {
    TourWindow::SetUp();
    // An empty handler takes the recorder out, so real dialogs appear. The recorder is kept for
    // TearDown, and `messages` stays empty in these tests; boxes() gives the texts instead.
    capture_ = fw::SetMessageBoxHandler({});
    w->Show();
    ASSERT_TRUE(activate());
    draw(*w);
  }
  void TearDown() override {
    // The recorder goes back before the base TearDown, which then puts in the handler from before
    // the test. In the opposite order the recorder would stay installed after this fixture, whose
    // list it writes to, is gone.
    fw::SetMessageBoxHandler(std::move(capture_));
    TourWindow::TearDown();
  }
  bool activate() {
    QApplication::setActiveWindow(w);
    // Activation is a request that the window system may grant later, so the result is waited for,
    // up to five seconds.
    return kestova::test::WaitFor([this] { return w->isActiveWindow(); }, 5000);
  }
  // A real click on the word; its box is answered with Return's press, and
  // the release comes up where the focus is once the window is active again.
  void clickWordAndReturn(KestovaTourCard* card, const QString& word) {
    const auto at = wordAt(card, word);
    ASSERT_TRUE(at);
    realinput::Click(card, *at);
    ASSERT_TRUE(activate());
    ASSERT_TRUE(card->HasFocus()) << "the click gave the card the focus";
    // The box received only the press, so this release reaches the window without a press of its
    // own. A card that acted on the release alone would open another box here, and boxes() would
    // show it.
    realinput::KeyRelease(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Advance(kCardAnimation);
  }
  std::string boxes() const { return watch_.Texts().join('|').toStdString(); }
  void clearBoxes() { watch_.Clear(); }
  // The key whose press answers each box (Return unless set).
  void answerWith(int key, const QString& text) {
    // Read at the moment a box is answered, so it must be set before the click that opens the box.
    answerKey_ = key;
    answerText_ = text;
  }

 private:
  int answerKey_ = Qt::Key_Return;
  QString answerText_ = QStringLiteral("\r");
  // Declared after the key and its text, which its callback reads, so it is destroyed before them.
  // If the key leaves the box open, the failure is recorded and the box rejected, so that the test
  // does not hang in the dialog.
  MessageBoxWatch watch_{[this](QMessageBox& box) {
    realinput::KeyPress(&box, answerKey_, Qt::NoModifier, answerText_);
    if (box.isVisible()) {
      ADD_FAILURE() << "the key did not close the box";
      box.reject();
    }
  }};
  fw::MessageBoxHandler capture_;
};

TEST_F(TourWindowBoxes, TheReturnThatClosesALinksBoxPressesNoButton) {
  clickWordAndReturn(w->cardNoButtons(), QStringLiteral("sufficiently"));
  EXPECT_EQ(boxes(), "wndTour.cardNoButtons.LinkPressed (0, sufficiently)");
  // The card's own Return, pressed and released there, is its Next.
  clearBoxes();
  // The counterpart to the silence above: a full press and release on the window does reach the
  // card, so it was not simply deaf to Return.
  realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(boxes(), "wndTour.cardNoButtons.RightButtonPressed");
}

// Return or Escape held past its auto-repeat delay in a link's box: the box
// closes on the press, and the repeats and the release that come to the
// card press none of its buttons. The card's own key, held, presses one.
struct HeldKeyCase {
  const char* name;
  int key;
  // The character that the key types: a carriage return for Return, and code 27 for Escape.
  const char* text;
  const char* button;  // the box of the card's own key
  friend void PrintTo(const HeldKeyCase& c, std::ostream* os) { *os << c.name; }
};

class TourWindowHeldKey : public TourWindowBoxes, public ::testing::WithParamInterface<HeldKeyCase> {};

TEST_P(TourWindowHeldKey, HeldInALinksBoxItPressesNoButton) {
  const HeldKeyCase& c = GetParam();
  const QString text = QString::fromLatin1(c.text);
  // Set before the click, so the box is closed by the same key whose repeats and release follow.
  answerWith(c.key, text);
  const auto at = wordAt(w->cardNoButtons(), QStringLiteral("sufficiently"));
  ASSERT_TRUE(at);
  realinput::Click(w->cardNoButtons(), *at);
  ASSERT_TRUE(activate());
  ASSERT_TRUE(w->cardNoButtons()->HasFocus()) << "the click gave the card the focus";
  // What a second's hold sends after the repeat delay.
  realinput::KeyRepeats(w, c.key, Qt::NoModifier, text, 10);
  realinput::KeyRelease(w, c.key, Qt::NoModifier, text);
  Advance(kCardAnimation);
  EXPECT_EQ(boxes(), "wndTour.cardNoButtons.LinkPressed (0, sufficiently)");

  clearBoxes();
  // Now the hold begins with a press on the window itself. One press, ten repeats and the release
  // must give a single box; a repeat that counted would add a second text after a '|'.
  realinput::KeyPress(w, c.key, Qt::NoModifier, text);
  realinput::KeyRepeats(w, c.key, Qt::NoModifier, text, 10);
  realinput::KeyRelease(w, c.key, Qt::NoModifier, text);
  Advance(kCardAnimation);
  EXPECT_EQ(boxes(), std::string("wndTour.cardNoButtons.") + c.button);
}

INSTANTIATE_TEST_SUITE_P(Keys, TourWindowHeldKey,
                         ::testing::Values(HeldKeyCase{"Return", Qt::Key_Return, "\r", "RightButtonPressed"},
                                           HeldKeyCase{"Escape", Qt::Key_Escape, "\x1b", "ClosePressed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TourWindowBoxes, TheReturnThatClosesALinksBoxInATourSkipsNoStep) {
  // Step 1 has a step after it, so a Return that wrongly counted as Next would show as step 2
  // below.
  tour().StartAt(1);
  Advance(kCardAnimation);
  ASSERT_NE(liveCard(), nullptr);
  draw(*w);
  clickWordAndReturn(liveCard(), QStringLiteral("clicked"));
  EXPECT_EQ(boxes(), "Pressed Link with text 'clicked' on item 1");
  EXPECT_EQ(tour().CurrentStep(), 1);
  realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  Advance(kCardAnimation);
  EXPECT_EQ(tour().CurrentStep(), 2) << "the live card's own Return";
}

TEST_F(TourWindow, SampleCardButtonsReportTheirNames) {
  // The card's methods are called directly, without mouse or keys, so this checks just the
  // window's handlers and the names they report.
  w->cardNoButtons()->ClosePressed();
  w->cardSingleButton()->LeftButtonPressed();
  w->cardSingleButton()->RightButtonPressed();
  // Four calls give three messages: this one must pass without a box.
  w->cardBottomButton()->RightButtonPressed();  // not handled
  EXPECT_EQ(messages, (QStringList{"wndTour.cardNoButtons.ClosePressed", "wndTour.cardSingleButton.LeftButtonPressed",
                                   "wndTour.cardSingleButton.RightButtonPressed"}));
}

TEST_F(TourWindow, BottomCardKeepsTwentyAboveTheBottom) {
  KestovaTourCard* card = w->cardBottomButton();
  // The card is drawn before it is measured, and again after the title changes, because its height
  // depends on the text laid out in it.
  draw(*w);
  EXPECT_EQ(card->Top() + card->Height(), w->Height() - 20);
  const int before = card->Height();
  // The card has no title at first, so giving it one makes it taller. Its top must then move up by
  // as much as its height grows: 30 more in height means 30 less in Top, and the gap stays 20.
  card->TitleText(QStringLiteral("A title that needs room"));
  draw(*w);
  EXPECT_GT(card->Height(), before);
  EXPECT_EQ(card->Top() + card->Height(), w->Height() - 20);
}

TEST_F(TourWindow, HighlightContainerKnowsItsWindowOnlyWhileItExists) {
  EXPECT_EQ(w->containerHighlight()->Window(), w);
  auto loose = std::make_unique<wndTour::HighlightContainer>();
  EXPECT_EQ(loose->Window(), nullptr) << "before it is placed";
  auto* owner = new fw::DesktopWindow;
  // Stands in for being placed in a window, so the test can delete that window while the container
  // lives on.
  loose->_SetWindow(owner);
  EXPECT_EQ(loose->Window(), owner);
  // The container outlives its window here. Its Window() must then answer null and not the address
  // of the deleted object.
  delete owner;
  EXPECT_EQ(loose->Window(), nullptr) << "once the window is gone";
}

}  // namespace
