// The card: AutoHeight settles in one step (HeightChanged once over two
// paints), Action only for a release over the button, content wrapping,
// and the colour shifts.

#include "controls/cards/KestovaCard.h"
#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/FakeClock.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

QImage paint(QWidget* w) {
  QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  w->render(&image);
  return image;
}

TEST(CardHeight, HeightChangedOnceOverTwoPaints) {
  KestovaCard card;
  card.Width(200);
  card.Height(40);
  int changes = 0;
  card.HeightChanged = [&] { ++changes; };
  paint(&card);
  EXPECT_EQ(changes, 1);
  const int height = card.Height();
  EXPECT_GT(height, 40);  // title, header, subheader and a content row
  paint(&card);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(card.Height(), height);
}

TEST(CardHeight, WithoutAutoHeightTheHeightStays) {
  KestovaCard card;
  card.Width(200);
  card.Height(40);
  card.AutoHeight(false);
  int changes = 0;
  card.HeightChanged = [&] { ++changes; };
  paint(&card);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(card.Height(), 40);
}

// A card holding only its button: the button is centred at the top.
class CardButton : public ::testing::Test {
 protected:
  void SetUp() override {
    card = std::make_unique<KestovaCard>();
    card->Title("");
    card->Header("");
    card->Subheader("");
    card->Content("");
    card->Button("Go");
    card->Width(200);
    card->Height(100);
    card->Action = [this] { ++actions; };
    paint(card.get());  // places the button, and fits the height to it
  }
  void press(QPointF down, QPointF up) {
    uitest::Press(card.get(), down);
    uitest::Release(card.get(), up);
    time.Advance(600);
  }
  kestova::test::FakeClockScope time;
  std::unique_ptr<KestovaCard> card;
  int actions = 0;
};

TEST_F(CardButton, ActionOnlyForAReleaseOverTheButton) {
  const QPointF onButton(100, 5), offButton(2, 5);
  press(onButton, offButton);
  EXPECT_EQ(actions, 0);
  press(offButton, offButton);
  EXPECT_EQ(actions, 0);
  press(offButton, onButton);  // where the press began does not matter
  EXPECT_EQ(actions, 1);
  press(onButton, onButton);
  EXPECT_EQ(actions, 2);
}

TEST_F(CardButton, DisabledOrButtonlessCardTakesNoPress) {
  card->Enabled(false);
  press({100, 5}, {100, 5});
  EXPECT_EQ(actions, 0);
  card->Enabled(true);
  card->Button("");
  paint(card.get());
  press({100, 5}, {100, 5});
  EXPECT_EQ(actions, 0);
}

TEST(CardColours, ShiftColorIsOpaqueAndShiftAlphaMovesTransparency) {
  const fw::Color half = fw::Color::RGB(100, 120, 140, 128);
  EXPECT_EQ(KestovaCard::ShiftColor(half, 20), fw::Color::RGB(120, 140, 160, 0));
  EXPECT_EQ(KestovaCard::ShiftColor(half, -120), fw::Color::RGB(0, 0, 20, 0));
  EXPECT_EQ(KestovaCard::ShiftAlpha(fw::Color::RGB(1, 2, 3, 200), 55), fw::Color::RGB(1, 2, 3, 255));
}

TEST(CardLook, LightAppearanceBackgroundIsPureRed) {
  if (fw::Color::IsDarkMode()) GTEST_SKIP() << "the desktop is in the dark appearance";
  KestovaCard card;
  card.Width(200);
  card.Height(100);
  paint(&card);  // fits the height
  const QImage image = paint(&card);
  // In the gap below the content, the last section.
  EXPECT_EQ(image.pixel(100, card.Height() - 3), qRgb(255, 0, 0));
}

}  // namespace
