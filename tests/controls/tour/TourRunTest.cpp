// A tour running over a shown window: events in order, the step position
// after each kind of end, control states and focus, highlights, and calls
// that arrive while a tour or highlight is up.

#include "tests/controls/tour/TourTestSupport.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"

namespace {

using Item = KestovaTour::Item;
using tour_test::Center;

// Drives a three-step tour over an open window and compares what the tour reports with what the
// window shows. The fixture's callbacks write the tour's events to one log, so a test can check
// both which events came and in what order. Tests act through tour calls, clicks or keys, then
// call Advance to let the time pass that a card needs to appear or go. Only after that do they
// look up the live card, the step position, the focus and the enabled states. One button is
// disabled from the start and is no step's target, which shows whether a run gives back the
// earlier states or simply enables everything.
class TourRun : public kestova::test::ControlTest {
 protected:
  // Order matters here: the controls exist before the window opens, and the field takes the focus
  // before a tour starts, so a test can tell whether the focus returns to it.
  void SetUp() override {
    ControlTest::SetUp();
    field_ = window_->AddNew<fw::DesktopTextField>();
    field_->Left(20);
    field_->Top(20);
    field_->Width(150);
    field_->Height(24);
    enabled_ = Button(200, 20);
    disabled_ = Button(320, 20);
    disabled_->Enabled(false);
    box_ = new fw::DesktopContainer;
    box_->Width(300);
    box_->Height(200);
    box_->EmbedWithin(window_, 300, 300);
    inner_ = new fw::DesktopButton;
    inner_->Left(10);
    inner_->Top(20);
    inner_->Width(80);
    inner_->Height(24);
    box_->AddControl(inner_);
    Open();
    field_->SetFocus();

    tour_ = fw::New<KestovaTour>(window_.data());
    // The casts give the braced list a single element type, which its deduction needs. The order
    // fixes the step indexes: 0 is the field, 1 the enabled button, 2 the button inside the
    // container.
    for (fw::DesktopUIControl* target : {static_cast<fw::DesktopUIControl*>(field_.data()),
                                         static_cast<fw::DesktopUIControl*>(enabled_.data()),
                                         static_cast<fw::DesktopUIControl*>(inner_.data())})
      tour_->Add(
          fw::New<KestovaTourItem>(target, QStringLiteral("Title"), QStringLiteral("Message")));
    tour_->Started = [this] { log_ << "Started"; };
    tour_->Ended = [this] { log_ << "Ended"; };
    tour_->Cancelled = [this] { log_ << "Cancelled"; };
    // False lets the move go on, true stops the tour. The member is read at each call, so a test
    // can change the answer in the middle of a run.
    tour_->BeforeMoveNext = [this] {
      log_ << "BeforeMoveNext";
      return veto_;
    };
    tour_->MovedNext = [this] { log_ << "MovedNext"; };
    tour_->MovedPrevious = [this] { log_ << "MovedPrevious"; };
  }
  // Releasing a running tour raises Ended, and that handler writes to log_. As log_ is declared
  // after tour_, it would be destroyed first if the release were left to the destructor.
  void TearDown() override {
    tour_ = nullptr;
    ControlTest::TearDown();
  }
  fw::DesktopButton* Button(int left, int top) {
    auto* b = window_->AddNew<fw::DesktopButton>();
    b->Left(left);
    b->Top(top);
    b->Width(100);
    b->Height(24);
    return b;
  }
  // The live card of the shown step; Nil while none is live.
  KestovaTourCard* LiveCard() {
    // A card can exist and still not be live: it is hidden while its snapshot is animated, and it
    // may already be closed. Look it up again after each move, since every step has its own card.
    Item step = tour_->CurrentStepItem();
    KestovaTourCard* card = step ? step->card() : nullptr;
    return card && !card->IsClosed() && card->isVisible() ? card : nullptr;
  }
  // Presses the live card's right button and lets the animations finish.
  void Next() {
    // ASSERT_NE needs a void function and leaves only this one, so a calling test runs on after a
    // failure here.
    KestovaTourCard* card = LiveCard();
    ASSERT_NE(card, nullptr);
    tour_test::Click(card, Center(*KestovaTourCardProbe::RightBounds(*card)));
    // Long enough for one card to go and the next to come at the default 250 ms each: 500 of the
    // 700.
    Advance(700);
  }

  // QPointer doesn't own its object; it turns null when the object is deleted.
  QPointer<fw::DesktopTextField> field_;
  QPointer<fw::DesktopButton> enabled_, disabled_, inner_;
  QPointer<fw::DesktopContainer> box_;
  fw::Ref<KestovaTour> tour_;
  QStringList log_;
  bool veto_ = false;
};

TEST_F(TourRun, ThreeStepsThroughTheNextButton) {
  tour_->Start();
  EXPECT_TRUE(tour_->Active());
  Advance(700);
  ASSERT_NE(LiveCard(), nullptr);
  EXPECT_EQ(LiveCard()->ButtonRightCaption(), QStringLiteral("Next"));
  EXPECT_FALSE(LiveCard()->ButtonLeftEnabled());
  Next();
  Next();
  EXPECT_EQ(tour_->CurrentStep(), 2);
  EXPECT_EQ(LiveCard()->ButtonRightCaption(), QStringLiteral("Done"));
  EXPECT_TRUE(LiveCard()->ButtonLeftEnabled());
  Next();
  // Three presses give only two BeforeMoveNext: the press on "Done" has no next step to ask about
  // and leads straight to Ended.
  EXPECT_EQ(log_.join(','), QStringLiteral("Started,BeforeMoveNext,MovedNext,BeforeMoveNext,"
                                           "MovedNext,Ended"));
  EXPECT_FALSE(tour_->Active());
  EXPECT_EQ(tour_->CurrentStep(), 0);
  EXPECT_TRUE(caught_.messages.empty());
}

TEST_F(TourRun, EndedOnlyAfterTheLastCardHasAnimatedOut) {
  tour_->StartAt(2);
  Advance(700);
  tour_->MoveNext();  // past the last step
  // 100 ms is inside the 250 ms way out, so the tour still counts as active. The further 300 make
  // 400 and take it past the end.
  Advance(100);
  EXPECT_TRUE(tour_->Active());
  EXPECT_FALSE(log_.contains("Ended"));
  Advance(300);
  EXPECT_FALSE(tour_->Active());
  EXPECT_EQ(log_.join(','), QStringLiteral("Started,Ended"));
}

TEST_F(TourRun, StoppedTourResumesWhereItStoppedAFinishedOneAtTheStart) {
  tour_->IsAnimated(false);
  tour_->Start();
  Advance(50);
  Next();
  LiveCard()->ClosePressed();  // the close mark
  Advance(50);
  EXPECT_EQ(log_.last(), QStringLiteral("Cancelled"));
  // A cancelled run keeps its position: one Next moved it from 0 to 1, and closing the card leaves
  // it there for Resume.
  EXPECT_EQ(tour_->CurrentStep(), 1);

  tour_->Resume();
  Advance(50);
  ASSERT_NE(LiveCard(), nullptr);
  EXPECT_EQ(tour_->CurrentStepItem()->Target(), enabled_.data());
  // From step 1 the first press reaches step 2 and the second finishes the tour.
  Next();
  Next();  // Done
  EXPECT_EQ(log_.last(), QStringLiteral("Ended"));
  EXPECT_EQ(tour_->CurrentStep(), 0);

  // Once finished, a later stopped run also goes back to the first step.
  tour_->StartAt(2);
  Advance(50);
  tour_->Stop();
  Advance(50);
  // Stopped at step 2, yet the position is 0 and not 2, unlike the stop before the tour had
  // finished once.
  EXPECT_EQ(tour_->CurrentStep(), 0);
}

TEST_F(TourRun, BeforeMoveNextVetoStopsTheTourAsCancelled) {
  tour_->IsAnimated(false);
  tour_->Start();
  Advance(50);
  veto_ = true;
  Next();
  // The refused move raises Cancelled in place of MovedNext, and the position stays on the step
  // that was shown.
  EXPECT_EQ(log_.join(','), QStringLiteral("Started,BeforeMoveNext,Cancelled"));
  EXPECT_EQ(tour_->CurrentStep(), 0);
}

TEST_F(TourRun, PreviousButtonRaisesMovedPrevious) {
  tour_->IsAnimated(false);
  // Starts on the second step because the left button is disabled on the first.
  tour_->StartAt(1);
  Advance(50);
  KestovaTourCard* card = LiveCard();
  ASSERT_NE(card, nullptr);
  tour_test::Click(card, Center(*KestovaTourCardProbe::LeftBounds(*card)));
  Advance(50);
  EXPECT_EQ(tour_->CurrentStep(), 0);
  // Going back doesn't ask BeforeMoveNext; that callback belongs to forward moves.
  EXPECT_EQ(log_.join(','), QStringLiteral("Started,MovedPrevious"));
  tour_->Stop();
  Advance(50);
}

TEST_F(TourRun, ControlStatesAndFocusComeBackExactly) {
  ASSERT_EQ(window_->Focus(), field_.data());
  tour_->Start();
  Advance(700);
  // Locked during the first step, the card and the stage excepted.
  EXPECT_FALSE(enabled_->Enabled());
  EXPECT_FALSE(inner_->Enabled());
  EXPECT_FALSE(field_->Enabled());
  EXPECT_TRUE(LiveCard()->Enabled());
  EXPECT_TRUE(KestovaTourProbe::Stage(*tour_)->Enabled());
  EXPECT_EQ(window_->Focus(), LiveCard());

  // A resize during the first step captures again without a new record.
  window_->Width(780);
  Advance(20);
  EXPECT_FALSE(enabled_->Enabled());

  tour_->Stop();
  Advance(700);
  EXPECT_FALSE(tour_->Active());
  // Were the states recorded again at the resize, the locked controls would be noted as disabled
  // and would stay so after the stop.
  EXPECT_TRUE(enabled_->Enabled());
  EXPECT_TRUE(inner_->Enabled());
  EXPECT_TRUE(field_->Enabled());
  EXPECT_FALSE(disabled_->Enabled()) << "disabled by the program before the tour";
  EXPECT_EQ(window_->Focus(), field_.data());
}

TEST_F(TourRun, ControlStatesComeBackWhenTheTourObjectGoesMidRun) {
  tour_->Start();
  Advance(700);
  ASSERT_FALSE(enabled_->Enabled());
  // Drops the fixture's reference in the middle of a run. The checks follow without Advance, so
  // the event and the control states must be back by the time the release returns.
  tour_ = nullptr;
  EXPECT_EQ(log_.last(), QStringLiteral("Ended"));
  EXPECT_TRUE(enabled_->Enabled());
  EXPECT_FALSE(disabled_->Enabled());
}

TEST_F(TourRun, StartOrResumeWhileRunningMakesNoSecondStage) {
  tour_->IsAnimated(false);
  tour_->StartAt(1);
  Advance(50);
  fw::DesktopCanvas* stage = KestovaTourProbe::Stage(*tour_);
  tour_->Resume();
  tour_->Start();  // back to the first step on the same stage
  Advance(50);
  EXPECT_EQ(KestovaTourProbe::Stage(*tour_), stage);
  EXPECT_EQ(tour_->CurrentStep(), 0);
  ASSERT_NE(LiveCard(), nullptr);
  EXPECT_EQ(log_.count("Started"), 1);
  tour_->Stop();
  Advance(50);
  // Neither Resume nor the second Start adds an event, and the jump from step 1 back to 0 isn't
  // reported as MovedPrevious.
  EXPECT_EQ(log_.join(','), QStringLiteral("Started,Cancelled"));
  int canvases = 0;
  for (fw::DesktopUIControl* c : window_->Controls())
    if (dynamic_cast<fw::DesktopCanvas*>(c)) ++canvases;
  EXPECT_EQ(canvases, 0) << "no stage or card left on the window";
}

TEST_F(TourRun, KeysOnTheCardDriveTheTour) {
  tour_->IsAnimated(false);
  tour_->Start();
  Advance(50);
  ASSERT_EQ(window_->Focus(), LiveCard());
  // Return works like the right button here, as the step goes from 0 to 1. The card is then looked
  // up anew, because the next step shows another one.
  tour_test::Return(LiveCard());
  Advance(50);
  EXPECT_EQ(tour_->CurrentStep(), 1);
  ASSERT_EQ(window_->Focus(), LiveCard());
  tour_test::Tab(LiveCard());
  EXPECT_EQ(KestovaTourCardProbe::Focused(*LiveCard()),
            KestovaTourCard::focusableElements::LeftButton);
  tour_test::Escape(LiveCard());
  Advance(50);
  EXPECT_FALSE(tour_->Active());
  EXPECT_EQ(log_.last(), QStringLiteral("Cancelled"));
}

TEST_F(TourRun, StepCounterFollowsTheFormat) {
  auto tour = fw::New<KestovaTour>(window_.data());
  for (int i = 0; i < 7; ++i) tour->Add(fw::New<KestovaTourItem>(enabled_.data(), "t", "m"));
  tour->IsAnimated(false);
  tour->StartAt(2);
  Advance(50);
  // The counter starts at one: index 2 reads as 3.
  EXPECT_EQ(tour->CurrentStepItem()->card()->StepText(), QStringLiteral("3 of 7"));
  // Every "{current}" in any case, only the first "{max}".
  tour->StepTextFormat = QStringLiteral("{current}/{MAX} {CURRENT} {max}");
  tour->MoveNext();
  Advance(50);
  // Index 3 gives 4 for both spellings of "{current}". "{MAX}" comes first and becomes 7, so the
  // later "{max}" stays as text.
  EXPECT_EQ(tour->CurrentStepItem()->card()->StepText(), QStringLiteral("4/7 4 {max}"));
  tour->Stop();
  Advance(50);
}

TEST_F(TourRun, HighlightRunsItsCourseAndKeepsTheStep) {
  tour_->CurrentStep(2);
  QStringList events;
  // Were the second Highlight call not ignored, its rectangle would be logged as "wrong target".
  tour_->HighlightCompleted = [&](const KestovaTour::HighlightTarget& t) {
    events << (t.Control == enabled_.data() ? "HighlightCompleted" : "wrong target");
  };
  tour_->UnhighlightCompleted = [&](const KestovaTour::HighlightTarget&) {
    events << "UnhighlightCompleted";
  };
  tour_->Ended = [&] { events << "Ended"; };
  tour_->Started = [&] { events << "Started"; };
  tour_->Highlight(enabled_.data(), 1000);
  tour_->Highlight(fw::Rect(0, 0, 5, 5), 10);  // ignored while one is up
  Advance(400);
  EXPECT_EQ(events.join(','), QStringLiteral("Started,HighlightCompleted"));
  EXPECT_FALSE(enabled_->Enabled());
  // Now 1800 ms in all, beyond 250 in, 1000 held and 250 out.
  Advance(1400);
  // Ended comes before UnhighlightCompleted, so a handler of the latter runs after the tour has
  // reported its end.
  EXPECT_EQ(events.join(','),
            QStringLiteral("Started,HighlightCompleted,Ended,UnhighlightCompleted"));
  EXPECT_FALSE(tour_->Active());
  EXPECT_TRUE(enabled_->Enabled());
  EXPECT_EQ(tour_->CurrentStep(), 2);
}

TEST_F(TourRun, StartEndsAHighlightAndItsTimeOutNeverFires) {
  tour_->IsAnimated(false);
  tour_->Highlight(fw::Rect(10, 10, 50, 50), 5000);
  Advance(50);
  tour_->Start();
  // Checked without Advance: the highlight's Ended must come inside Start, before the tour's own
  // Started.
  EXPECT_EQ(log_.join(','), QStringLiteral("Started,Ended,Started"));
  // Passes the highlight's 5000 ms; a time-out still pending would end the tour that replaced it.
  Advance(6000);
  EXPECT_TRUE(tour_->Active());
  ASSERT_NE(LiveCard(), nullptr);
  EXPECT_FALSE(disabled_->Enabled());
  tour_->Stop();
  Advance(50);
  // The highlight had locked the controls already, so the tour must not take that locked state for
  // the original one.
  EXPECT_TRUE(enabled_->Enabled());
  EXPECT_FALSE(disabled_->Enabled());
}

TEST_F(TourRun, OverlayClickMovesOnOnlyWhenAsked) {
  tour_->IsAnimated(false);
  tour_->Start();
  Advance(50);
  fw::DesktopCanvas* stage = KestovaTourProbe::Stage(*tour_);
  tour_test::Click(stage, {700, 500});
  Advance(50);
  EXPECT_EQ(tour_->CurrentStep(), 0);
  // Set during the run, and it applies to the very next click on the same stage.
  tour_->OverlayNextOnClick(true);
  tour_test::Click(stage, {700, 500});
  Advance(50);
  EXPECT_EQ(tour_->CurrentStep(), 1);
  tour_->Stop();
  Advance(50);
}

TEST_F(TourRun, StepChangeDuringTheAnimationInLeavesOneLiveCard) {
  tour_->Start();
  Advance(100);  // "in" half way
  // Comes 100 ms into a 250 ms animation, so the first card is still on its way in when the step
  // changes.
  tour_->MoveNext();
  Advance(1000);
  ASSERT_NE(LiveCard(), nullptr);
  EXPECT_EQ(tour_->CurrentStep(), 1);
  KestovaTourCard* first = tour_->ItemAt(0)->card();  // deleted once closed
  EXPECT_TRUE(!first || first->IsClosed());
  EXPECT_TRUE(caught_.messages.empty());
  tour_->Reset();
  Advance(1000);
  EXPECT_EQ(tour_->CurrentStep(), 0);
  // Reset reports Ended where Stop reports Cancelled, and it puts the position back to 0.
  EXPECT_EQ(log_.last(), QStringLiteral("Ended"));
}

TEST_F(TourRun, LinkInTheCardReachesTheTourWithItsStep) {
  tour_->IsAnimated(false);
  Item step = fw::New<KestovaTourItem>(enabled_.data(), QStringLiteral("Title"),
                                       QStringLiteral("See <link>the docs</link> first"));
  tour_->AddAt(0, step);
  QStringList links;
  tour_->LinkPressed = [&](const Item& s, int64_t index, const QString& text) {
    links << QStringLiteral("%1 %2 [%3]").arg(s == step ? "step" : "other").arg(index).arg(text);
  };
  tour_->Start();
  Advance(50);
  KestovaTourCard* card = LiveCard();
  ASSERT_NE(card, nullptr);
  // Token positions are relative to the card's content, so the offset is added before the click; 2
  // more pixels land inside the word.
  const fw::Point offset = KestovaTourCardProbe::ContentOffset(*card);
  for (const auto& t : KestovaTourCardProbe::Tokens(*card)) {
    if (!t.inLink) continue;
    tour_test::Click(card, {offset.X + t.x + 2, offset.Y + t.y + 2});
    // One click is enough, as the log must hold a single entry.
    break;
  }
  EXPECT_EQ(links.join(';'), QStringLiteral("step 0 [the docs ]"));
  EXPECT_EQ(tour_->CurrentStep(), 0);
  tour_->Stop();
  Advance(50);
}

TEST_F(TourRun, OwnerPaintsOverTheStageOnlyWhileTheStepExists) {
  tour_->IsAnimated(false);
  int paints = 0;
  tour_->Paint = [&](fw::Graphics&, const std::vector<fw::Rect>&) { ++paints; };
  tour_->Start();
  Advance(50);
  (void)tour_test::WindowPicture(window_);
  EXPECT_GT(paints, 0);
  tour_->Stop();
  Advance(50);

  // A highlight over a tour whose step number lies beyond its steps.
  auto empty = fw::New<KestovaTour>(window_.data());
  int emptyPaints = 0;
  empty->Paint = [&](fw::Graphics&, const std::vector<fw::Rect>&) { ++emptyPaints; };
  empty->IsAnimated(false);
  // With -1 the highlight has no time-out and stays until Unhighlight. The tour has no steps, so
  // its position 0 already lies beyond the list.
  empty->Highlight(fw::Rect(10, 10, 20, 20), -1);
  Advance(50);
  (void)tour_test::WindowPicture(window_);
  EXPECT_EQ(emptyPaints, 0);
  empty->Unhighlight();
  Advance(50);
  EXPECT_FALSE(empty->Active());
}

}  // namespace
