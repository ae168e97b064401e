// The task list rendered offscreen at scale factors 1 and 2 (and 1.5 where
// the pixel rounding matters): card and title bar geometry, the buttons of
// the hovered card only, completed cards, the colours of the three looks and
// the veil of a disabled list.

#include "TaskListTestSupport.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>

#include <cmath>

namespace {

using namespace tasklisttest;
using kestova::test::EffectiveScale;
using Part = KestovaTaskList::Part;

const QColor kBar(66, 134, 244);
const QColor kBarHover(46, 114, 224);
const QColor kCardFace(245, 245, 245);
const QColor kOutline(0x42, 0x86, 0xF4);

class TaskListPaint : public TaskListTest, public ::testing::WithParamInterface<double> {
 protected:
  double s() const { return GetParam(); }
  // The pixel under the point (x, y) of a rendering.
  QColor At(const QImage& image, double x, double y) const { return image.pixelColor(int(x * s()), int(y * s())); }
  // How many pixels of the pixel rectangle r (control pixels) are darker than the card face.
  static int Inked(const QImage& image, const fw::Rect& r) {
    int n = 0;
    for (int y = int(r.Top); y < int(r.Top + r.Height); ++y)
      for (int x = int(r.Left); x < int(r.Left + r.Width); ++x)
        if (qGray(image.pixel(x, y)) < 200) ++n;
    return n;
  }
};

// A card without texts reserves its button column: 10 + 2 x 20 = 50 points
// with the default switches, 70 with a menu too. Only the hovered card shows
// its buttons, 10 x 10 points at (card width - 20, 10 / 30 / 50).
TEST_P(TaskListPaint, ButtonsOnTheHoveredCardOnly) {
  EffectiveScale at(s());
  MakeList(2);
  list->Editable(true);
  ItemRef first = list->Item(0), second = list->Item(1);
  first->Menu(fw::New<fw::DesktopMenuItem>());
  Open();
  EXPECT_EQ(list->DrawItem(second)->Height(), int(50 * s()));
  EXPECT_EQ(list->DrawItem(first)->Height(), int(70 * s()));
  HoverTwice(100, 40);
  ASSERT_EQ(list->OverItem().get(), first.get());
  const double cardTop = first->rect->Top;
  EXPECT_DOUBLE_EQ(cardTop, 34);
  const double left = (4 + 292 - 20) * s();
  const fw::Rect close = *list->PartBounds(first, Part::Close), edit = *list->PartBounds(first, Part::Edit),
                 menu = *list->PartBounds(first, Part::Menu);
  for (const auto& [r, top] : {std::pair{close, 10.0}, std::pair{edit, 30.0}, std::pair{menu, 50.0}}) {
    EXPECT_DOUBLE_EQ(r.Left, left);
    EXPECT_DOUBLE_EQ(r.Top, (cardTop + top) * s());
    EXPECT_DOUBLE_EQ(r.Width, 10 * s());
    EXPECT_DOUBLE_EQ(r.Height, 10 * s());
  }
  EXPECT_FALSE(list->PartBounds(second, Part::Close));
  EXPECT_FALSE(list->PartBounds(second, Part::Edit));
  const QImage image = Shot();
  for (const fw::Rect& r : {close, edit, menu}) EXPECT_GT(Inked(image, r), 0);
  // The same place on the card below is bare face.
  const double down = (second->rect->Top - cardTop) * s();
  EXPECT_EQ(Inked(image, close.Offset(0, down)), 0);
  EXPECT_EQ(Inked(image, edit.Offset(0, down)), 0);
  // The check box shows on both cards, 16 points square at 10 from the card's left.
  const std::optional<fw::Rect> check = list->PartBounds(second, Part::Check);
  ASSERT_TRUE(check);
  EXPECT_DOUBLE_EQ(check->Left, 14 * s());
  EXPECT_DOUBLE_EQ(check->Width, 16 * s());
  EXPECT_GT(Inked(image, *check), 0);
}

// Completed: the texts in the colour lightened by 100, in italics. A
// completed card draws exactly what an open card with italic fonts in the
// lightened colour draws.
TEST_P(TaskListPaint, CompletedCardIsLightenedAndItalic) {
  EffectiveScale at(s());
  MakeList();
  list->CustomColors(true);
  const auto make = [&](bool done) {
    ItemRef card = Card(QStringLiteral("Write the report"), QStringLiteral("Before Friday, with the figures"));
    card->HasValue(false);
    card->Value(done);
    const fw::Color ink = done ? fw::Color::RGB(0, 0, 0) : fw::Color::RGB(100, 100, 100);
    card->TitleColor(ink);
    card->ContentColor(ink);
    card->TitleTextItalic(!done);
    card->ContentTextItalic(!done);
    list->AddItem(card);
    return card;
  };
  ItemRef done = make(true), open = make(false);
  Open();
  const QImage a = list->DrawItem(done)->ToQImage(), b = list->DrawItem(open)->ToQImage();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a, b);
  int darkest = 255;
  for (int y = 0; y < a.height() - 1; ++y)
    for (int x = 0; x < a.width(); ++x) darkest = std::min(darkest, qRed(a.pixel(x, y)));
  EXPECT_EQ(darkest, 100);
}

// Title bar: the control's width less 1 point, 32 points high; its buttons,
// shown while hovered, at Width - 23, - 43 and - 63, the hovered one on its
// darker square.
TEST_P(TaskListPaint, TitleBarButtons) {
  EffectiveScale at(s());
  MakeList(1);
  list->CanClose(true);
  list->Editable(true);
  list->Menu(fw::New<fw::DesktopMenuItem>());
  Open();
  EXPECT_EQ(list->DrawTitlebar()->Width(), int(300 * s() - s()));
  EXPECT_EQ(list->DrawTitlebar()->Height(), int(32 * s()));
  HoverTwice(100, 10);
  ASSERT_TRUE(list->TitleCloseRect().has_value());
  const fw::Rect close = *list->TitleCloseRect();
  EXPECT_DOUBLE_EQ(close.Left, (300 - 23) * s());
  EXPECT_DOUBLE_EQ(list->TitleEditRect()->Left, (300 - 43) * s());
  EXPECT_DOUBLE_EQ(list->TitleMenuRect()->Left, (300 - 63) * s());
  EXPECT_DOUBLE_EQ(close.Top, 11 * s());
  EXPECT_DOUBLE_EQ(close.Width, 10 * s());
  const QPointF c = Centre(close);
  HoverTwice(c.x(), c.y());
  const QImage image = Shot();
  // 2 points left of the close button: on its hover square; left of the edit
  // button (not hovered): the bar.
  EXPECT_EQ(At(image, 300 - 25, 16), kBarHover);
  EXPECT_EQ(At(image, 300 - 45, 16), kBar);
  EXPECT_EQ(At(image, 150, 2), kBar);
}

// Light: #F5F5F5 behind, the blue outline; dark: the frame colour behind;
// custom colours win in either look.
TEST_P(TaskListPaint, LightDarkAndCustomColours) {
  EffectiveScale at(s());
  MakeList(1);
  Open();
  QImage light = Shot();
  EXPECT_EQ(At(light, 150, 300), kCardFace);
  EXPECT_EQ(At(light, 150, 60), kCardFace);  // the card's face
  EXPECT_EQ(At(light, 0, 200), kOutline);
  {
    DarkLook dark;
    QImage image = Shot();
    const fw::Color frame = fw::Color::FrameColor();
    EXPECT_EQ(At(image, 150, 300), QColor(frame.Red(), frame.Green(), frame.Blue()));
    EXPECT_EQ(At(image, 150, 2), kBar);  // the title bar has no dark look
    list->CustomColors(true);
    list->BackgroundColor(fw::Color::RGB(200, 0, 0));
    list->BorderColor(fw::Color::RGB(0, 200, 0));
    list->TitlebarColor(fw::Color::RGB(0, 0, 200));
    list->Item(0)->BackgroundColor(fw::Color::RGB(10, 20, 30));
    image = Shot();
    EXPECT_EQ(At(image, 150, 300), QColor(200, 0, 0));
    EXPECT_EQ(At(image, 0, 200), QColor(0, 200, 0));
    EXPECT_EQ(At(image, 150, 2), QColor(0, 0, 200));
    EXPECT_EQ(At(image, 150, 60), QColor(10, 20, 30));
  }
}

// Disabled: a veil from the title bar's bottom edge down; the bar stays clear.
TEST_P(TaskListPaint, DisabledListIsVeiledBelowTheTitleBar) {
  EffectiveScale at(s());
  MakeList(1);
  list->Enabled(false);
  Open();
  const QImage image = Shot();
  EXPECT_EQ(At(image, 150, 31), kBar);
  const QColor veiled = At(image, 150, 300);
  // #F5F5F5 under black at transparency 200 (opacity 55 of 255).
  EXPECT_NEAR(veiled.red(), 245 * 200 / 255, 2);
  EXPECT_EQ(veiled.red(), veiled.blue());
  EXPECT_NEAR(At(image, 150, 33).red(), 245 * 200 / 255, 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, TaskListPaint, ::testing::Values(1.0, 2.0));

// At 1.5 the 48-pixel title bar puts the first card at 51 pixels: 34 points.
TEST_F(TaskListTest, FirstCardAt34PointsAtScaleOneAndAHalf) {
  EffectiveScale at(1.5);
  MakeList(2);
  Open();
  EXPECT_EQ(list->DrawTitlebar()->Height(), 48);
  EXPECT_DOUBLE_EQ(list->Item(0)->rect->Top, 34);
  // 50 points = 75 pixels, the next card 3 pixels lower: 129 pixels.
  EXPECT_DOUBLE_EQ(list->Item(1)->rect->Top, 86);
}

// At 2 a 238-point list makes cards 460 pixels wide that land at 4 points, 230 wide.
TEST_F(TaskListTest, CardPictureLandsInPointsAtScaleTwo) {
  EffectiveScale at(2);
  MakeList(1, 238);
  ItemRef card = list->Item(0);
  card->Menu(fw::New<fw::DesktopMenuItem>());
  card->Editable(false);  // 10 + 20 + 20 + ... : close and menu, 50 points
  card->Title(QStringLiteral("Call the printer"));
  Open();
  const auto picture = list->DrawItem(card);
  EXPECT_EQ(picture->Width(), 460);
  EXPECT_DOUBLE_EQ(card->rect->Left, 4);
  EXPECT_DOUBLE_EQ(card->rect->Width, 230);
  EXPECT_DOUBLE_EQ(card->rect->Height, picture->Height() / 2.0);
  // Its check box moved 8 pixels right and down by the card's top in pixels.
  const std::optional<fw::Rect> check = list->PartBounds(card, Part::Check);
  ASSERT_TRUE(check);
  EXPECT_DOUBLE_EQ(check->Left, 8 + 20);
  EXPECT_DOUBLE_EQ(check->Top, card->rect->Top * 2 + picture->Height() / 2.0 - 16);
}

// A card's content is measured at the width it is drawn at (right of the
// check box), so a card with a check box is tall enough for its text.
TEST_F(TaskListTest, ContentMeasuredAtTheWidthItIsDrawnAt) {
  MakeList(0, 200);
  QString words;
  for (int i = 0; i < 40; ++i) words += QStringLiteral("word%1 ").arg(i);
  ItemRef with = Card({}, words), without = Card({}, words);
  without->HasValue(false);
  list->AddItem(with);
  list->AddItem(without);
  Open();
  // Measured in pixels at the scale factor the list is drawn at: text
  // wraps differently at each size of a font.
  const double s = list->ScaleFactor();
  auto scratch = fw::New<fw::Picture>(20, 20);
  fw::Graphics& g = scratch->Graphics();
  g.FontName(QStringLiteral("Helvetica"));
  g.FontSize(10 * s);
  // Wt = 200 - 10 - 20 = 170; drawn right of the box at 170 - 32.
  const double needed = g.TextHeight(words, (170 - 32) * s);
  ASSERT_GT(needed, g.TextHeight(words, 170 * s));  // the narrower width needs more lines
  EXPECT_GE(with->rect->Height, std::floor(8 * s + needed + 6 * s + 4 * s) / s);
  EXPECT_GT(with->rect->Height, without->rect->Height);
}

}  // namespace

namespace {

using namespace tasklisttest;

// Measures are kept per card until that card or the list's width changes.
TEST_F(TaskListTest, AChangedCardIsMeasuredAgain) {
  MakeList(2, 300);
  Open();
  ItemRef first = list->Item(0), second = list->Item(1);
  Shot();
  EXPECT_DOUBLE_EQ(second->rect->Height, 50);
  second->Content(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
  Shot();
  EXPECT_GT(second->rect->Height, 50 + 10 * 4);
  EXPECT_DOUBLE_EQ(first->rect->Height, 50);
  const double tall = second->rect->Height;
  second->Content(QString(40, QLatin1Char('w')) + QStringLiteral(" ") + QString(40, QLatin1Char('w')));
  const double oneWide = (Shot(), second->rect->Height);
  EXPECT_LT(oneWide, tall);
  list->Width(120);  // narrower: the long words take more lines
  Shot();
  EXPECT_GT(second->rect->Height, oneWide);
}

}  // namespace
