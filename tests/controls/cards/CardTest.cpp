// The card: its layout known before any paint (LayoutHeight, the button's
// hit test), AutoHeight applied after a paint with HeightChanged once,
// Action only for a release over the button, the picture redrawn only when
// what it shows changes, rendering at scale factors 1 and 2, and the colour
// shifts.

#include "controls/cards/KestovaCard.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include <cmath>

struct CardProbe {
  static void DelayedRefresh(KestovaCard& card) { card.onDelayedRefresh(); }
};

namespace {

// Counts its paints.
class CountingCard : public KestovaCard {
 public:
  int paints = 0;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    KestovaCard::onPaint(g, areas);
  }
};

class CardTest : public kestova::test::ControlTest {
 protected:
  // A card holding only its button (centred at the top), 200 wide.
  CountingCard* ButtonCard() {
    auto* card = Add<CountingCard>(10, 10, 200, 100);
    card->Title("");
    card->Header("");
    card->Subheader("");
    card->Content("");
    card->Button("Go");
    card->Action = [this] { ++actions; };
    return card;
  }
  void Press(QWidget* card, QPointF down, QPointF up) {
    testinput::Press(card, down);
    testinput::Release(card, up);
    Advance(600);
  }
  int actions = 0;
};

TEST_F(CardTest, HeightChangedOnceOverTwoPaints) {
  auto* card = Add<KestovaCard>(10, 10, 200, 40);
  int changes = 0;
  card->HeightChanged = [&] { ++changes; };
  Render(card, 1);
  EXPECT_EQ(changes, 1);
  const int height = card->Height();
  EXPECT_GT(height, 40);  // title, header, subheader and a content row
  Render(card, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(card->Height(), height);
}

TEST_F(CardTest, TheDelayedRefreshDoesNothing) {
  CountingCard* card = ButtonCard();
  int changes = 0;
  card->HeightChanged = [&] { ++changes; };
  Render(card, 1);
  const int height = card->Height(), paints = card->paints;
  changes = 0;
  CardProbe::DelayedRefresh(*card);
  Advance(600);
  EXPECT_EQ(card->paints, paints);
  EXPECT_EQ(card->Height(), height);
  EXPECT_EQ(changes, 0);
}

// Another control sizes itself from a card before the card ever paints.
TEST_F(CardTest, LayoutHeightIsKnownBeforeAnyPaintAndIsWhatAutoHeightApplies) {
  auto* card = Add<KestovaCard>(10, 10, 200, 40);
  card->Content("One two three four five six seven eight nine ten eleven twelve thirteen");
  const double before = card->LayoutHeight();
  EXPECT_GT(before, 40);
  card->Content("One");
  EXPECT_LT(card->LayoutHeight(), before);  // the setter dropped the layout
  EXPECT_EQ(card->Height(), 40);            // nothing applied without a paint
  Render(card, 1);
  EXPECT_EQ(card->Height(), int(card->LayoutHeight()));
}

TEST_F(CardTest, WithoutAutoHeightTheHeightStays) {
  auto* card = Add<KestovaCard>(10, 10, 200, 40);
  card->AutoHeight(false);
  int changes = 0;
  card->HeightChanged = [&] { ++changes; };
  Render(card, 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(card->Height(), 40);
}

// The button is placed by the layout, so a card never painted takes a click.
TEST_F(CardTest, ActionOnlyForAReleaseOverTheButtonBeforeAnyPaint) {
  CountingCard* card = ButtonCard();
  const QPointF onButton(100, 5), offButton(2, 5);
  Press(card, onButton, offButton);
  EXPECT_EQ(actions, 0);
  Press(card, offButton, offButton);
  EXPECT_EQ(actions, 0);
  Press(card, offButton, onButton);  // where the press began does not matter
  EXPECT_EQ(actions, 1);
  Press(card, onButton, onButton);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(card->paints, 0);
}

TEST_F(CardTest, DisabledOrButtonlessCardTakesNoPress) {
  CountingCard* card = ButtonCard();
  card->Enabled(false);
  Press(card, {100, 5}, {100, 5});
  EXPECT_EQ(actions, 0);
  card->Enabled(true);
  card->Button("");
  Press(card, {100, 5}, {100, 5});
  EXPECT_EQ(actions, 0);
}

// A move that changes nothing drawn asks for no paint; onto the button and
// off it, one paint each, and the button's shade changes.
TEST_F(CardTest, MouseMoveRepaintsOnlyWhenTheButtonsHoverChanges) {
  CountingCard* card = ButtonCard();
  card->CustomColors(true);
  card->ButtonColor(fw::Color::RGB(0, 0, 200));
  Open();
  const QColor idle = Render(card, 1).pixelColor(100, 1);
  Advance(50);
  const int settled = card->paints;
  testinput::Hover(card, {2, 5});
  testinput::Hover(card, {3, 5});
  QCoreApplication::processEvents();
  EXPECT_EQ(card->paints, settled);
  testinput::Hover(card, {100, 5});
  QCoreApplication::processEvents();
  EXPECT_EQ(card->paints, settled + 1);
  testinput::Hover(card, {101, 5});
  QCoreApplication::processEvents();
  EXPECT_EQ(card->paints, settled + 1);
  EXPECT_EQ(Render(card, 1).pixelColor(100, 1), QColor(20, 20, 220));  // lighter by 20
  testinput::Hover(card, {2, 5});
  EXPECT_EQ(Render(card, 1).pixelColor(100, 1), idle);
}

TEST_F(CardTest, DisablingRedrawsTheButtonDarker) {
  CountingCard* card = ButtonCard();
  card->CustomColors(true);
  card->ButtonColor(fw::Color::RGB(0, 0, 200));
  EXPECT_EQ(Render(card, 1).pixelColor(100, 1), QColor(0, 0, 200));
  card->Enabled(false);
  EXPECT_EQ(Render(card, 1).pixelColor(100, 1), QColor(0, 0, 140));
}

// The picture is composed afresh, never over the last one: the frame's
// soft edge stays the same however often the card paints.
TEST_F(CardTest, RepeatedPaintsGiveTheSamePixels) {
  CountingCard* card = ButtonCard();
  card->AutoHeight(false);
  card->Content("Some content");
  const QImage first = Render(card, 2);
  card->Refresh();
  for (int i = 0; i < 5; ++i) Render(card, 2);
  EXPECT_EQ(Render(card, 2), first);
  card->Button("Again");
  card->Button("Go");  // composed again after a change: the same picture
  EXPECT_EQ(Render(card, 2), first);
}

// The built-in colours follow the appearance: a change of the application's
// palette redraws the cached picture.
TEST_F(CardTest, AppearanceChangeRedrawsTheBuiltInColours) {
  auto* card = Add<KestovaCard>(10, 10, 200, 100);
  card->AutoHeight(false);
  Open();
  const QPalette light = QApplication::palette();
  QPalette pale = light;
  pale.setColor(QPalette::Window, QColor(255, 255, 255));
  pale.setColor(QPalette::WindowText, QColor(0, 0, 0));
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QApplication::setPalette(pale);
  QCoreApplication::processEvents();
  EXPECT_EQ(Render(card, 1).pixelColor(3, 60), QColor(255, 0, 0));
  QApplication::setPalette(dark);
  QCoreApplication::processEvents();
  const QColor inDark = Render(card, 1).pixelColor(3, 60);
  QApplication::setPalette(light);
  EXPECT_EQ(inDark, QColor(0x34, 0x3A, 0x40));
}

// The card at scale factors 1 and 2: its pixels, its frame's transparent
// corner, the button's fill in its top inset and the background in the gap
// under it.
class CardScale : public CardTest, public ::testing::WithParamInterface<double> {};

TEST_P(CardScale, ButtonAndBackgroundAtTheScale) {
  const double s = GetParam();
  CountingCard* card = ButtonCard();
  card->CustomColors(true);
  card->BackgroundColor(fw::Color::RGB(240, 240, 200));
  card->ButtonColor(fw::Color::RGB(0, 0, 200));
  card->Width(201);  // an odd width: trunc(201 * s) pixels
  const int height = int(card->LayoutHeight());
  card->Height(height);
  const QImage image = Render(card, s);
  ASSERT_EQ(image.width(), int(201 * s));
  ASSERT_EQ(image.height(), int(height * s));
  EXPECT_NE(image.pixelColor(0, 0), QColor(240, 240, 200));  // outside the rounded frame
  EXPECT_EQ(image.pixelColor(int(100 * s), int(1 * s)), QColor(0, 0, 200));
  // The gap of 8 points under the button is the card's background.
  EXPECT_EQ(image.pixelColor(int(100 * s), int((height - 4) * s)), QColor(240, 240, 200));
}

INSTANTIATE_TEST_SUITE_P(Scales, CardScale, ::testing::Values(1.0, 2.0));

TEST(CardColours, ShiftColorIsOpaqueAndShiftAlphaMovesTransparency) {
  const fw::Color half = fw::Color::RGB(100, 120, 140, 128);
  EXPECT_EQ(KestovaCard::ShiftColor(half, 20), fw::Color::RGB(120, 140, 160, 0));
  EXPECT_EQ(KestovaCard::ShiftColor(half, -120), fw::Color::RGB(0, 0, 20, 0));
  EXPECT_EQ(KestovaCard::ShiftAlpha(fw::Color::RGB(1, 2, 3, 200), 55), fw::Color::RGB(1, 2, 3, 255));
}

TEST_F(CardTest, LightAppearanceBackgroundIsPureRed) {
  if (fw::Color::IsDarkMode()) GTEST_SKIP() << "the desktop is in the dark appearance";
  auto* card = Add<KestovaCard>(10, 10, 200, 100);
  Render(card, 1);  // fits the height
  const QImage image = Render(card, 1);
  // In the gap below the content, the last section.
  EXPECT_EQ(image.pixel(100, card->Height() - 3), qRgb(255, 0, 0));
}

}  // namespace
