// The step card on its own: defaults, layout of one paint, pointer and keys.

#include "tests/controls/tour/TourTestSupport.h"

#include "framework/graphics/Graphics.h"

#include <cmath>

namespace {

using tour_test::Center;
using tour_test::Click;
using Elements = KestovaTourCard::focusableElements;

// The focus starts on the right button although no button is visible yet, and only the right one
// is enabled. Tests that need the left button or the close mark have to switch them on.
TEST(Card, Defaults) {
  KestovaTourCard card;
  EXPECT_EQ(card.StepText(), QStringLiteral("1 of 1"));
  EXPECT_DOUBLE_EQ(card.BorderRadius(), 12.0);
  EXPECT_DOUBLE_EQ(card.Margin(), 8.0);
  EXPECT_TRUE(card.TitleFontBold());
  EXPECT_TRUE(card.ButtonRightEnabled());
  EXPECT_FALSE(card.ButtonLeftEnabled());
  EXPECT_FALSE(card.ButtonLeftVisible());
  EXPECT_FALSE(card.ButtonRightVisible());
  EXPECT_FALSE(card.CloseButtonVisible());
  EXPECT_TRUE(card.RestrictFocus);
  EXPECT_EQ(card.MessageFontName(), QStringLiteral("System"));
  EXPECT_EQ(card.TitleFontName(), QStringLiteral("System"));
  EXPECT_TRUE(card.StepFontName().isEmpty());
  EXPECT_EQ(card.StepFontSize(), 10);
  EXPECT_EQ(KestovaTourCardProbe::Focused(card), Elements::RightButton);
}

// A card with everything, on a shown window.
class CardFixture : public kestova::test::ControlTest {
 protected:
  // The handlers are set before the window opens, so that heightChanges_ also counts the change
  // asked for by the first paint.
  void SetUp() override {
    ControlTest::SetUp();
    card_ = new KestovaTourCard(QStringLiteral("Title"),
                                QStringLiteral("Press <link>this link</link> or the buttons."));
    card_->Width(300);
    // Too low for the content on purpose: the first paint has to raise the height, which the tests
    // of the fitted height rely on.
    card_->Height(10);
    card_->AllowFocus(true);
    card_->AllowTabs(true);
    card_->ButtonLeftVisible(true);
    // The left button is disabled by default, unlike the right one, which needs no such line.
    card_->ButtonLeftEnabled(true);
    card_->ButtonLeftCaption(QStringLiteral("Previous"));
    card_->ButtonRightVisible(true);
    card_->ButtonRightCaption(QStringLiteral("Next"));
    card_->CloseButtonVisible(true);
    card_->HeightChanged = [this] { ++heightChanges_; };
    card_->LeftButtonPressed = [this] { events_.push_back("left"); };
    card_->RightButtonPressed = [this] { events_.push_back("right"); };
    card_->ClosePressed = [this] { events_.push_back("close"); };
    card_->Pressed = [this] { events_.push_back("pressed"); };
    card_->LinkPressed = [this](int64_t index, const QString& text) {
      events_.push_back(QStringLiteral("link %1 %2").arg(index).arg(text).toStdString());
    };
    window_->AddControl(card_);
    Open();
    // Paints the card before the test body runs, so the tests start from a finished layout and a
    // fitted height.
    card_->Refresh(true);
  }
  // Clicks far enough apart not to make a double press.
  void ClickAt(QPointF p) {
    Advance(600);
    Click(card_, p);
  }

  // The fixture does not delete the card; the pointer turns null if the card is destroyed.
  QPointer<KestovaTourCard> card_;
  int heightChanges_ = 0;
  // One entry for each event, in the order raised, so comparing the whole list also catches an
  // event too many.
  std::vector<std::string> events_;
};

TEST_F(CardFixture, OnePaintLaysOutTitleMessageButtonsAndFitsTheHeight) {
  EXPECT_EQ(heightChanges_, 1);
  const auto right = KestovaTourCardProbe::RightBounds(*card_);
  const auto left = KestovaTourCardProbe::LeftBounds(*card_);
  const auto close = KestovaTourCardProbe::CloseBounds(*card_);
  ASSERT_TRUE(right && left && close);
  // The right button ends at 292, and the left one ends 8 before the right one starts. The close
  // mark is an 8 by 8 square at 284: 300 less the margin less its own width.
  EXPECT_DOUBLE_EQ(right->Right(), 300 - 8);           // 8 from the right edge
  EXPECT_DOUBLE_EQ(left->Right(), right->Left - 8);    // 8 between the buttons
  EXPECT_DOUBLE_EQ(left->Top, right->Top);
  EXPECT_EQ(*close, fw::Rect(300 - 8 - 8, 8, 8, 8));
  // The message starts one title line and two margins down; the card ends
  // 8 below the buttons.
  const fw::Point offset = KestovaTourCardProbe::ContentOffset(*card_);
  EXPECT_DOUBLE_EQ(offset.X, 8);
  // The two margins alone make 16; whatever is above that is the title's line.
  EXPECT_GT(offset.Y, 16);
  EXPECT_GT(right->Top, offset.Y);
  // The height applied is cut to a whole number, so it may be up to one unit less than the
  // layout's.
  EXPECT_NEAR(card_->Height(), right->Bottom() + 8, 1.0);

  // A paint at the fitted height changes nothing more.
  card_->Refresh(true);
  // If a paint at the fitted height asked for a new one again, each paint could lead to the next.
  EXPECT_EQ(heightChanges_, 1);
}

TEST_F(CardFixture, ButtonsRaiseTheirEventsAndTakeTheFocus) {
  ClickAt(Center(*KestovaTourCardProbe::LeftBounds(*card_)));
  // The focus was on the right button by default, so this shows that the click moved it.
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::LeftButton);
  ClickAt(Center(*KestovaTourCardProbe::RightBounds(*card_)));
  ClickAt(Center(*KestovaTourCardProbe::CloseBounds(*card_)));
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::CloseButton);
  ClickAt({150, 2});  // the card's top edge, away from everything
  // "pressed" appears once for four clicks: a click that hits a button or the close mark does not
  // also count as a press of the card.
  EXPECT_EQ(events_, (std::vector<std::string>{"left", "right", "close", "pressed"}));
}

TEST_F(CardFixture, DisabledButtonClickCountsAsACardPressAndRightClickAsAClick) {
  card_->ButtonLeftEnabled(false);
  card_->Refresh(true);
  ClickAt(Center(*KestovaTourCardProbe::LeftBounds(*card_)));
  // The disabled button keeps its bounds but does not take the focus, which stays on its default.
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::RightButton);
  // Calls Click directly to pass the right mouse button, so the pause that ClickAt makes has to be
  // repeated here.
  Advance(600);
  Click(card_, Center(*KestovaTourCardProbe::RightBounds(*card_)), Qt::RightButton);
  EXPECT_EQ(events_, (std::vector<std::string>{"pressed", "right"}));
}

TEST_F(CardFixture, LinkClickReportsIndexAndWholeText) {
  // A copy held for the whole test, since link points into it.
  const auto tokens = KestovaTourCardProbe::Tokens(*card_);
  const fw::Point offset = KestovaTourCardProbe::ContentOffset(*card_);
  const KestovaTourCard::Token* link = nullptr;
  for (const auto& t : tokens)
    if (t.inLink && !link) link = &t;
  ASSERT_NE(link, nullptr);
  // Token positions count from the message's origin, so the content offset has to be added to get
  // a point on the card.
  ClickAt({offset.X + link->x + 2, offset.Y + link->y + link->height / 2});
  // The click lands on the first word only, yet the event carries the text of the whole link. Its
  // last space comes from the one before "or".
  EXPECT_EQ(events_, (std::vector<std::string>{"link 0 this link "}));
  // A link takes no focus.
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::RightButton);
}

TEST_F(CardFixture, ReturnEscapeAndSpaceActOnKeyUp) {
  // The key helpers need the card to have the keyboard focus.
  card_->SetFocus();
  tour_test::Return(card_);
  tour_test::Escape(card_);  // the close mark wins over a qualifying left button
  // Space presses the element that has the focus, so the focus is moved off the right button
  // first; otherwise the third event would be "right".
  KestovaTourCardProbe::Focused(*card_, Elements::LeftButton);
  tour_test::Space(card_);
  card_->CloseButtonVisible(false);
  tour_test::Escape(card_);  // now the left button
  card_->ButtonLeftEnabled(false);
  tour_test::Escape(card_);  // nothing
  card_->ButtonRightVisible(false);
  tour_test::Return(card_);  // Return presses the right button even when hidden
  // In order: Return, Escape with the close mark, Space on the left button, Escape without the
  // close mark, and Return with the right button hidden. The Escape after the left button is
  // disabled adds nothing.
  EXPECT_EQ(events_, (std::vector<std::string>{"right", "close", "left", "left", "right"}));
}

// The order is right button, left button, close mark, starting from the default focus on the right
// button.
TEST_F(CardFixture, TabMovesTheFocusWithoutWrapping) {
  card_->SetFocus();
  using tour_test::BackTab;
  using tour_test::Tab;
  Tab(card_);
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::LeftButton);
  Tab(card_);
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::CloseButton);
  Tab(card_);  // the last element: stays (RestrictFocus)
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::CloseButton);
  BackTab(card_);
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::LeftButton);
  card_->ButtonLeftEnabled(false);  // skipped
  // Tab goes on to the close mark, and BackTab from there passes over the disabled left button to
  // the right one.
  Tab(card_);
  BackTab(card_);
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::RightButton);
  // Moving the focus presses nothing.
  EXPECT_TRUE(events_.empty());
}

TEST_F(CardFixture, WithoutRestrictFocusTabLeavesTheCardAtTheLastElement) {
  card_->RestrictFocus = false;
  KestovaTourCardProbe::Focused(*card_, Elements::LeftButton);
  // KeyDown is called directly because its result matters here: true means the card used the key
  // up, false leaves it to move the focus out of the card.
  EXPECT_TRUE(KestovaTourCardProbe::KeyDown(*card_, QStringLiteral("\t")));
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::CloseButton);
  EXPECT_FALSE(KestovaTourCardProbe::KeyDown(*card_, QStringLiteral("\t")));
  // When the card lets Tab go, its own focused element stays as it was.
  EXPECT_EQ(KestovaTourCardProbe::Focused(*card_), Elements::CloseButton);
  EXPECT_TRUE(KestovaTourCardProbe::KeyDown(*card_, QStringLiteral("a")));  // swallowed
}

TEST_F(CardFixture, ADisabledCardIgnoresPointerAndKeys) {
  // Read while the card is still enabled, so the click below goes to a place where a button is
  // known to act.
  const fw::Rect right = *KestovaTourCardProbe::RightBounds(*card_);
  card_->Enabled(false);
  EXPECT_FALSE(KestovaTourCardProbe::KeyDown(*card_, QStringLiteral("\t")));
  ClickAt(Center(right));
  EXPECT_TRUE(events_.empty());
}

TEST_F(CardFixture, HoverOverALinkShowsTheFinger) {
  const auto tokens = KestovaTourCardProbe::Tokens(*card_);
  const fw::Point offset = KestovaTourCardProbe::ContentOffset(*card_);
  // The first word inside a link is enough; one unit in from its corner is already over it.
  for (const auto& t : tokens) {
    if (!t.inLink) continue;
    tour_test::Hover(card_, {offset.X + t.x + 1, offset.Y + t.y + 1});
    break;
  }
  EXPECT_EQ(card_->cursor().shape(), Qt::PointingHandCursor);
  // Moves to an empty spot to show that the finger does not stay once the pointer has left the
  // link.
  tour_test::Hover(card_, {150, 2});
  EXPECT_EQ(card_->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CardFixture, DisabledButtonIsDrawnDarkened) {
  const auto right = *KestovaTourCardProbe::RightBounds(*card_);
  // Three units in from the left edge at mid-height, to read the button's fill and not its
  // caption.
  const QPoint probe(int(right.Left + 3), int(right.Top + right.Height / 2));
  const QColor enabled = card_->grab().toImage().pixelColor(probe);
  card_->ButtonRightEnabled(false);
  card_->Refresh(true);
  const QColor disabled = card_->grab().toImage().pixelColor(probe);
  // value() runs from 0 to 255. Halving takes away half of it, so the check needs an enabled fill
  // brighter than 120: 200 falls to 100, well below the limit of 140.
  EXPECT_LT(disabled.value(), enabled.value() - 60) << "the fill loses half its brightness";
}

TEST_F(CardFixture, TheFittedHeightIsAppliedAfterThePaint) {
  // The first paint asked for the height once; the card now has it.
  EXPECT_DOUBLE_EQ(card_->Height(), std::trunc(KestovaTourCardProbe::LaidOutHeight(*card_)));
}

// A card that has never been painted: its layout is there for the pointer.
class UnpaintedCard : public kestova::test::ControlTest {};

TEST_F(UnpaintedCard, AButtonPressedBeforeAnyPaintActs) {
  auto* card = Add<KestovaTourCard>(10, 10, 300, 200);
  card->TitleText(QStringLiteral("Title"));  // the buttons go below it, clear of the close mark
  card->ButtonRightVisible(true);
  card->ButtonRightCaption(QStringLiteral("Next"));
  card->CloseButtonVisible(true);
  // The handlers hold a reference to this local list, so nothing may press the card after the test
  // body ends.
  std::vector<std::string> events;
  card->RightButtonPressed = [&] { events.push_back("right"); };
  card->ClosePressed = [&] { events.push_back("close"); };
  // No paint has set these bounds; looking them up makes the layout.
  Click(card, Center(*KestovaTourCardProbe::RightBounds(*card)));
  Advance(600);
  Click(card, Center(*KestovaTourCardProbe::CloseBounds(*card)));
  EXPECT_EQ(events, (std::vector<std::string>{"right", "close"}));
  EXPECT_EQ(card->Height(), 200) << "no paint has fitted the height";
}

// The card at scale factors 1 and 2: the right button's fill starts at
// trunc(left * scale), the pixel before it is the card's background.
class CardAtScale : public CardFixture, public ::testing::WithParamInterface<double> {};

TEST_P(CardAtScale, ButtonEdgesLandOnTheirPixels) {
  const double s = GetParam();
  const fw::Rect right = *KestovaTourCardProbe::RightBounds(*card_);
  card_->clearFocus();  // no focus glow around the right button
  const QImage image = Render(card_, s);
  // The fitted height is already a whole number, so at these scales the cut to int loses nothing:
  // a width of 300 gives 300 or 600 pixels.
  ASSERT_EQ(image.size(), QSize(int(300 * s), int(card_->Height() * s)));
  const int middle = int((right.Top + right.Height / 2) * s);
  const QColor fill = image.pixelColor(int((right.Left + 4) * s), middle);
  // The top edge of the card at its middle, clear of the title, the buttons and the close mark.
  const QColor background = image.pixelColor(int(150 * s), int(2 * s));
  EXPECT_NE(fill, background);
  // Inside the rounded ends the fill reaches the rectangle's edges.
  const int top = int(right.Top * s) + 1;
  EXPECT_EQ(image.pixelColor(int((right.Left + right.Width / 2) * s), top), fill);
  // One pixel inside the top edge has to be fill and two pixels above it background, which leaves
  // room for a blended pixel on the edge itself.
  EXPECT_EQ(image.pixelColor(int((right.Left + right.Width / 2) * s), int(right.Top * s) - 2),
            background);
  // The button ends at 292, so this reads pixel 294 at scale 1 and 586 at scale 2.
  EXPECT_EQ(image.pixelColor(int(right.Right() * s) + 2, middle), background);
  // The close mark's first stroke starts at its rectangle's corner.
  const fw::Rect close = *KestovaTourCardProbe::CloseBounds(*card_);
  // One unit in from the corner lies on a stroke. At the same height the other stroke is near the
  // right corner, so four units in, the middle of the mark, shows background.
  EXPECT_NE(image.pixelColor(int((close.Left + 1) * s), int((close.Top + 1) * s)), background);
  EXPECT_EQ(image.pixelColor(int((close.Left + 4) * s), int((close.Top + 1) * s)), background)
      << "between the strokes";
}

INSTANTIATE_TEST_SUITE_P(Scales, CardAtScale, ::testing::Values(1.0, 2.0));

}  // namespace
