// The main window's cards under a pointer that rests over the first card
// while a search moves them, at scale factors 1 and 2: "Badge" typed brings
// the Badge card under the pointer, and that card is drawn hovered while the
// first card, hidden, is not; the field emptied brings the first card back
// under the pointer, drawn hovered, and the Badge card goes back to its
// place drawn plain. No pointer move comes between. The Badge card's
// tooltip, up while the pointer rests on it, goes as the search moves the
// card to the wall's first place, from under the pointer.

#include "HomeTestSupport.h"

#include "app/home/HomeSearch.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QToolTip>

#include <cstdlib>
#include <string>

using hometest::HomeFixture;

// Named apart from the render tests, which share a batch with this file.
namespace stillpointersearch {
namespace {

bool near(QColor a, QColor b, int tolerance = 24) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

const QColor kFace(0xFF, 0xFF, 0xFF);
const QColor kHoverFace(0x00, 0x7C, 0xFB);

// The card whose part lies at the point of the screen; Nil over none.
HomeCard* CardAt(QWidget* window, QPoint global) {
  for (QWidget* w = window->childAt(window->mapFromGlobal(global)); w; w = w->parentWidget())
    if (auto* card = dynamic_cast<HomeCard*>(w)) return card;
  return nullptr;
}

class StillPointerSearch : public HomeFixture, public ::testing::WithParamInterface<double> {
 protected:
  // The face as the card draws it now, at the test's scale: a point of the
  // face below the name, away from the icon and the ribbon.
  QColor Face(HomeCard* card) {
    const QImage image = Render(card, scale_);
    return image.pixelColor(int(20 * scale_), int((card->Height() - 6) * scale_));
  }
  // Lets the search's work run: the wall's layout and what it defers.
  void Settle() {
    QCoreApplication::processEvents();
    Advance(600);
  }
  double scale_ = 1;
};

TEST_P(StillPointerSearch, TheCardUnderThePointerIsDrawnHoveredAndTheMovedOnePlain) {
  scale_ = GetParam();
  kestova::test::EffectiveScale scope(scale_);
  windowMain* w = openMain();
  w->Show();
  w->activateWindow();
  ASSERT_TRUE(kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 5000));
  fw::DesktopTextField* field = w->searchPanel()->fieldSearch();
  // The window gives the field the focus as it opens; the keys go there.
  if (!field->HasFocus()) field->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([field] { return field->HasFocus(); }, 3000));

  ASSERT_FALSE(w->visibleCards().empty());
  HomeCard* first = w->visibleCards().front();
  ASSERT_NE(first->ProductName(), QStringLiteral("Badge"));
  KestovaUIControl* canvas = first->canvasProductCard();
  const QPoint at(canvas->width() / 2, canvas->height() / 2);
  const QPoint pointer = canvas->mapToGlobal(at);
  realinput::Move(canvas, at);
  ASSERT_TRUE(kestova::test::WaitFor([first] { return first->IsHover(); }, 3000)) << "the first card under the pointer";
  ASSERT_EQ(CardAt(w, pointer), first);

  realinput::Type(field, QStringLiteral("Badge"));
  Settle();
  HomeCard* badge = CardAt(w, pointer);
  ASSERT_NE(badge, nullptr) << "no card under the pointer";
  ASSERT_EQ(badge->ProductName(), QStringLiteral("Badge"));
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(badge->IsHover()) << "the card the search brought under the pointer";
  EXPECT_FALSE(first->IsHover()) << "the hidden card";
  EXPECT_TRUE(near(Face(badge), kHoverFace)) << "the Badge card drawn hovered: " << Face(badge).name().toStdString();

  for (int i = 0; i < 5; ++i) realinput::Key(field, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  Settle();
  ASSERT_EQ(field->Text(), QString());
  ASSERT_EQ(CardAt(w, pointer), first) << "the field emptied puts the first card back under the pointer";
  ASSERT_NE(badge->Top(), 0) << "the Badge card went back to its place";
  EXPECT_TRUE(first->IsHover()) << "the card back under the pointer";
  EXPECT_FALSE(badge->IsHover()) << "the card moved away";
  EXPECT_TRUE(near(Face(first), kHoverFace)) << "the first card drawn hovered: " << Face(first).name().toStdString();
  EXPECT_TRUE(near(Face(badge), kFace)) << "the Badge card drawn plain: " << Face(badge).name().toStdString();
}

TEST_P(StillPointerSearch, TheTooltipOfTheCardMovedAwayGoes) {
  scale_ = GetParam();
  kestova::test::EffectiveScale scope(scale_);
  QToolTip::hideText();
  ASSERT_TRUE(kestova::test::WaitFor([] { return !QToolTip::isVisible(); }, 3000)) << "a tip left up before";
  windowMain* w = openMain();
  w->Show();
  w->activateWindow();
  ASSERT_TRUE(kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 5000));
  fw::DesktopTextField* field = w->searchPanel()->fieldSearch();
  if (!field->HasFocus()) field->SetFocus();
  ASSERT_TRUE(kestova::test::WaitFor([field] { return field->HasFocus(); }, 3000));

  // The Badge card, which the search moves to the wall's first place.
  HomeCard* badge = nullptr;
  for (HomeCard* card : w->visibleCards())
    if (card->ProductName() == QStringLiteral("Badge")) badge = card;
  ASSERT_NE(badge, nullptr);
  KestovaUIControl* canvas = badge->canvasProductCard();
  ASSERT_FALSE(canvas->toolTip().isEmpty());
  const QPoint at(canvas->width() / 2, canvas->height() / 2);
  const QPoint pointer = canvas->mapToGlobal(at);
  ASSERT_EQ(CardAt(w, pointer), badge) << "the Badge card in view";
  realinput::Move(canvas, at - QPoint(4, 4));
  realinput::Move(canvas, at);
  ASSERT_TRUE(kestova::test::WaitFor(
      [canvas] { return QToolTip::isVisible() && QToolTip::text() == canvas->toolTip(); }, 5000))
      << "the Badge card's tip shown where the pointer rests";

  realinput::Type(field, QStringLiteral("Badge"));
  Settle();
  ASSERT_TRUE(badge->isVisible());
  ASSERT_NE(CardAt(w, pointer), badge) << "the search moved the Badge card away";
  EXPECT_TRUE(kestova::test::WaitFor([] { return !QToolTip::isVisible(); }, 3000))
      << "the tip of the card the search moved still up: " << QToolTip::text().toStdString();
  QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Scales, StillPointerSearch, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "At" + std::to_string(int(info.param)); });

}  // namespace
}  // namespace stillpointersearch
