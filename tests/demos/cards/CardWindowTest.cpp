// The card window opened from its card: the first card's picture chosen by
// the appearance at opening, each button answering only for its own card,
// the third card kept 12 points below the second as the second's text
// wraps anew, and the fixed widths of the other two.

#include "CardDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/cards/KestovaCard.h"
#include "demos/cards/wndCard.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QPalette>

using namespace carddemotest;

namespace {

class CardWindow : public CardDemoTest {
 protected:
  wndCard* open() {
    wndCard* w = OpenFromCard<wndCard>(QStringLiteral("Card"));
    if (w) settle(*w);
    return w;
  }
  // Presses and releases in the middle of the card's button, which sits
  // centred at the card's foot above an 8-point inset.
  void pressButton(KestovaCard* card) {
    const QPointF p(card->Width() / 2.0, card->Height() - 16);
    testinput::Press(card, p);
    testinput::Release(card, p);
    Advance(600);
  }
  static void expectThreeBelowTwo(const wndCard* w) {
    EXPECT_EQ(w->gcThree()->Top(), w->gcTwo()->Top() + w->gcTwo()->Height() + 12);
  }
};

TEST_F(CardWindow, OpensWithTheLightPictureAndTheThreeCaptions) {
  wndCard* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Card");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 474);
  ASSERT_TRUE(ProjectPictures::demo_header_bg_light());
  EXPECT_EQ(w->gcOne()->Image(), ProjectPictures::demo_header_bg_light());
  EXPECT_EQ(w->gcOne()->Button(), "Read More");
  EXPECT_EQ(w->gcTwo()->Button(), "Try Again");
  EXPECT_EQ(w->gcThree()->Button(), "Check it out!");
  expectThreeBelowTwo(w);
}

// The picture is chosen by the appearance at opening and stays.
TEST_F(CardWindow, DarkAppearanceAtOpeningGivesTheDarkPictureWhichStays) {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  wndCard* w = open();
  QApplication::setPalette(light);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(ProjectPictures::demo_header_bg_dark());
  EXPECT_EQ(w->gcOne()->Image(), ProjectPictures::demo_header_bg_dark());
  settle(*w);  // the appearance is light again
  EXPECT_EQ(w->gcOne()->Image(), ProjectPictures::demo_header_bg_dark());
}

TEST_F(CardWindow, EachButtonTurnsOnlyItsOwnCaption) {
  wndCard* w = open();
  ASSERT_NE(w, nullptr);
  pressButton(w->gcOne());
  EXPECT_EQ(w->gcOne()->Button(), "Clicked!");
  EXPECT_EQ(w->gcTwo()->Button(), "Try Again");
  EXPECT_EQ(w->gcThree()->Button(), "Check it out!");
  pressButton(w->gcThree());
  EXPECT_EQ(w->gcTwo()->Button(), "Try Again");
  EXPECT_EQ(w->gcThree()->Button(), "Clicked!");
  settle(*w);
  pressButton(w->gcTwo());
  EXPECT_EQ(w->gcTwo()->Button(), "Clicked!");
}

TEST_F(CardWindow, AReleaseOffTheButtonLeavesTheCaption) {
  wndCard* w = open();
  ASSERT_NE(w, nullptr);
  KestovaCard* card = w->gcOne();
  const QPointF button(card->Width() / 2.0, card->Height() - 16);
  testinput::Press(card, button);
  testinput::Release(card, {card->Width() / 2.0, 10});
  EXPECT_EQ(card->Button(), "Read More");
}

// Narrowing the window narrows only the second card; its text wraps onto
// more lines, it grows, and the third card follows; widening undoes it.
TEST_F(CardWindow, ThirdCardFollowsTheSecondAsItsTextWraps) {
  wndCard* w = open();
  ASSERT_NE(w, nullptr);
  const int wideHeight = w->gcTwo()->Height();
  const int oneLeft = w->gcOne()->Left(), oneTop = w->gcOne()->Top(), threeLeft = w->gcThree()->Left();

  w->Width(420);
  settle(*w);
  EXPECT_EQ(w->gcTwo()->Width(), 113);
  EXPECT_GT(w->gcTwo()->Height(), wideHeight);
  expectThreeBelowTwo(w);

  w->Width(600);
  settle(*w);
  EXPECT_EQ(w->gcTwo()->Height(), wideHeight);
  expectThreeBelowTwo(w);

  w->Width(900);
  settle(*w);
  EXPECT_LE(w->gcTwo()->Height(), wideHeight);
  expectThreeBelowTwo(w);

  EXPECT_EQ(w->gcOne()->Width(), 255);
  EXPECT_EQ(w->gcThree()->Width(), 293);
  EXPECT_EQ(w->gcOne()->Left(), oneLeft);
  EXPECT_EQ(w->gcOne()->Top(), oneTop);
  EXPECT_EQ(w->gcThree()->Left(), threeLeft);
}

}  // namespace
