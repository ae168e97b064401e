// The thin controls of designed content: the drawn rectangle (fill, border
// and corners at scale factors 1 and 2), radio buttons grouped by parent,
// the check box, the bevel button, the group box, and a label's text colour
// given as a colour group.

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopRectangle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using namespace fw;

namespace contentcontrols {

// Pixels read from a rendered QImage are QColor values while the controls take Color, so expected
// pixels are built here and control settings with Color::RGB.
QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// Light or dark appearance for the application, put back by the fixture.
void Appearance(bool dark) {
  // Starts from a copy of the current palette, so only Window and WindowText change and the other
  // roles keep their values.
  QPalette pal = QApplication::palette();
  pal.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
  pal.setColor(QPalette::WindowText, dark ? QColor(0xEE, 0xEE, 0xEE) : Qt::black);
  QApplication::setPalette(pal);
}

class ContentControls : public kestova::test::ControlTest {
 protected:
  void TearDown() override {
    // The palette belongs to the whole application, so one left dark would carry over into later
    // tests. It goes back before the base class tears down.
    QApplication::setPalette(saved_);
    ControlTest::TearDown();
  }
  // Initialised when the fixture object is constructed, which googletest does anew for each test.
  // It therefore holds the palette from before the test body could call Appearance.
  QPalette saved_ = QApplication::palette();
};

// ---- The rectangle ------------------------------------------------------------

class RectangleAtScale : public ContentControls, public ::testing::WithParamInterface<double> {};

TEST_P(RectangleAtScale, TheBorderLiesInsideTheBoundsAndTheFillWithinIt) {
  const double s = GetParam();
  auto* r = Add<DesktopRectangle>(10, 10, 40, 30);
  r->FillColor(Color::RGB(0, 49, 72));
  r->BorderColor(Color::RGB(200, 0, 0));
  r->BorderThickness(2);
  Open();
  const QImage image = Render(r, s);
  ASSERT_EQ(image.size(), QSize(int(40 * s), int(30 * s)));
  // The border is 2 units thick, so 2 pixels at scale 1 (columns 0 and 1, fill from column 2) and
  // 4 at scale 2 (columns 0 to 3, fill from column 4).
  const int border = int(2 * s);
  // The outermost pixels and the last of the border are the border's.
  EXPECT_EQ(image.pixelColor(0, 0), Rgb(200, 0, 0));
  // Half the height keeps this probe clear of the top and bottom borders, so only the left border
  // can colour it.
  EXPECT_EQ(image.pixelColor(border - 1, image.height() / 2), Rgb(200, 0, 0));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), Rgb(200, 0, 0));
  // The first pixel past it is the fill's.
  EXPECT_EQ(image.pixelColor(border, image.height() / 2), Rgb(0, 49, 72));
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), Rgb(0, 49, 72));
}

TEST_P(RectangleAtScale, RoundCornersLeaveTheCornerPixelUnpainted) {
  const double s = GetParam();
  auto* r = Add<DesktopRectangle>(10, 10, 40, 40);
  r->FillColor(Color::RGB(0, 0, 255));
  r->BorderThickness(0);
  r->CornerSize(20);
  Open();
  const QImage image = Render(r, s);
  // The corner shows what lies under the rectangle, not the fill.
  EXPECT_NE(image.pixelColor(0, 0), Rgb(0, 0, 255));
  // Two units in along the diagonal, pixel (2, 2) at scale 1 and (4, 4) at scale 2. This fails for
  // a corner that merely drops its outermost pixel.
  EXPECT_NE(image.pixelColor(int(2 * s), int(2 * s)), Rgb(0, 0, 255));
  // The middle of the top edge, pixel 20 of 40 or 40 of 80, where the curves from both ends have
  // run out and the fill must reach the very edge. The next check does the same for the left edge.
  EXPECT_EQ(image.pixelColor(int(20 * s), 0), Rgb(0, 0, 255));
  EXPECT_EQ(image.pixelColor(0, int(20 * s)), Rgb(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Scales, RectangleAtScale, ::testing::Values(1.0, 2.0));

TEST_F(ContentControls, TheFillGroupIsKeptAsGivenAndResolvedAtEachPaint) {
  auto* r = Add<DesktopRectangle>(10, 10, 20, 20);
  r->BorderThickness(0);
  auto group = New<ColorGroup>(Color::RGB(250, 250, 0), Color::RGB(0, 90, 0));
  r->FillColor(group);
  EXPECT_EQ(r->FillColor(), group);
  Appearance(false);
  Open();
  EXPECT_EQ(Render(r, 1).pixelColor(5, 5), Rgb(250, 250, 0));
  // Nothing is assigned to the rectangle between the two renders. A colour worked out when
  // FillColor was called would still give (250, 250, 0) below.
  Appearance(true);
  EXPECT_EQ(Render(r, 1).pixelColor(5, 5), Rgb(0, 90, 0));
}

TEST_F(ContentControls, ControlsOnARectangleFollowItsSize) {
  auto* r = Add<DesktopRectangle>(0, 0, 100, 50);
  r->LockRight(true);
  auto* inner = new DesktopLabel(QStringLiteral("x"));
  inner->Left(0);
  inner->Top(10);
  inner->Width(100);
  // Locked on both sides, the label keeps its distance to each edge, here 0 and 0, so it takes up
  // the whole change in width: 100 + (160 - 100) = 160.
  inner->LockLeft(true);
  inner->LockRight(true);
  r->AddControl(inner);
  r->Width(160);
  EXPECT_EQ(inner->Width(), 160);
  EXPECT_EQ(inner->Top(), 10);
}

// ---- Radio buttons ----------------------------------------------------------------

struct RadioGroup {
  std::vector<DesktopRadioButton*> buttons;
  std::vector<QString> changes;  // "name:value" in the order raised
};

class RadioButtons : public ContentControls {
 protected:
  // Three buttons on one container, the first selected, handlers attached
  // after the initial values.
  RadioGroup& Group() {
    auto* box = Add<DesktopContainer>(10, 10, 200, 100);
    for (int i = 0; i < 3; ++i) {
      auto* b = new DesktopRadioButton(QString::number(i));
      b->Name(QStringLiteral("r%1").arg(i));
      b->Top(i * 25);
      // Set before AddControl, while the button has no parent yet, so no group exists for the
      // value to act on. Only button 0 starts selected.
      b->Value(i == 0);
      box->AddControl(b);
      group_.buttons.push_back(b);
    }
    for (auto* b : group_.buttons)
      b->ValueChanged = [this, b] {
        group_.changes.push_back(b->Name() + QLatin1Char(':') +
                                 (b->Value() ? QLatin1Char('1') : QLatin1Char('0')));
      };
    // A reference to the fixture's own member, so the test, the handlers and Values() all see the
    // same buttons and changes. Call it once per test: a second call would append three more
    // buttons.
    return group_;
  }
  std::vector<bool> Values() const {
    std::vector<bool> v;
    for (auto* b : group_.buttons) v.push_back(b->Value());
    return v;
  }
  RadioGroup group_;
};

TEST_F(RadioButtons, SelectingOneClearsTheSelectedOneAndBothReport) {
  RadioGroup& g = Group();
  g.buttons[2]->Value(true);
  EXPECT_EQ(Values(), (std::vector<bool>{false, false, true}));
  // The cleared one first; each handler sees the group already changed.
  EXPECT_EQ(g.changes, (std::vector<QString>{"r0:0", "r2:1"}));
  g.buttons[2]->Value(true);  // unchanged: nothing
  EXPECT_EQ(g.changes.size(), 2u);
  g.buttons[2]->Value(false);  // cleared in code: none selected
  EXPECT_EQ(Values(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(g.changes.back(), "r2:0");
}

TEST_F(RadioButtons, AClickSelectsAndAClickOnTheSelectedOneChangesNothing) {
  RadioGroup& g = Group();
  Open();
  // The click goes to the Qt widget inside the control, so this covers the way from native state
  // to Value and ValueChanged, not the setter.
  auto* native1 = g.buttons[1]->findChild<QRadioButton*>();
  ASSERT_NE(native1, nullptr);
  testinput::Click(native1, QPointF(6, 10));
  EXPECT_EQ(Values(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(g.changes, (std::vector<QString>{"r0:0", "r1:1"}));
  testinput::Click(native1, QPointF(6, 10));
  EXPECT_TRUE(native1->isChecked());
  EXPECT_EQ(g.changes.size(), 2u);
  // The native button must be cleared along with the control's Value, or the screen would show two
  // selected buttons.
  EXPECT_FALSE(g.buttons[0]->findChild<QRadioButton*>()->isChecked());
}

TEST_F(RadioButtons, ButtonsOnAnotherParentFormAGroupOfTheirOwn) {
  RadioGroup& g = Group();
  // Added through the fixture and not to the container, so its parent differs from that of the
  // three buttons.
  auto* alone = Add<DesktopRadioButton>(10, 200, 100, 20);
  alone->Value(true);
  EXPECT_TRUE(g.buttons[0]->Value());
  // The other direction: selecting inside the container clears button 0 but must leave this one
  // selected.
  g.buttons[1]->Value(true);
  EXPECT_TRUE(alone->Value());
}

TEST_F(RadioButtons, AnExceptionInAClearedButtonsHandlerDoesNotStopTheSelection) {
  RadioGroup& g = Group();
  // Replaces the recording handler, so "r0:0" is never recorded and "r1:1" is the only change
  // expected below.
  g.buttons[0]->ValueChanged = [] { throw std::runtime_error("cleared"); };
  g.buttons[1]->Value(true);
  EXPECT_EQ(TakeCaught().size(), 1u);
  EXPECT_EQ(Values(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(g.changes, (std::vector<QString>{"r1:1"}));
}

// ---- Check box, bevel button, group box ----------------------------------------------

TEST_F(ContentControls, ACheckBoxReportsEveryChangeByCodeOrClick) {
  auto* box = Add<DesktopCheckBox>(10, 10, 120, 20);
  box->Caption(QStringLiteral("Animated"));
  std::vector<bool> seen;
  box->ValueChanged = [&] { seen.push_back(box->Value()); };
  box->Value(false);  // unchanged
  box->Value(true);
  Open();
  auto* native = box->findChild<QCheckBox*>();
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->text(), "Animated");
  EXPECT_TRUE(native->isChecked());
  // The box was checked by code, so the click unchecks it. The handler has then run once for each:
  // true, then false.
  testinput::Click(native, QPointF(6, 10));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(box->Value());
}

TEST_F(ContentControls, ABevelButtonRaisesPressedOnAClick) {
  auto* button = Add<DesktopBevelButton>(10, 10, 60, 22);
  button->Caption(QStringLiteral("Resize"));
  int pressed = 0;
  button->Pressed = [&] { ++pressed; };
  Open();
  auto* native = button->findChild<QToolButton*>();
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->text(), "Resize");
  testinput::Click(native, QPointF(30, 11));
  // Pressing in code raises the same event as the click, which brings the count to 2.
  button->Press();
  EXPECT_EQ(pressed, 2);
}

TEST_F(ContentControls, AGroupBoxHoldsControlsThatKeepTheirPlaceAndLocks) {
  auto* box = Add<DesktopGroupBox>(20, 20, 200, 100);
  box->Caption(QStringLiteral("Group"));
  auto* inner = new DesktopCheckBox;
  inner->Left(40);
  inner->Top(50);
  inner->LockLeft(true);
  inner->LockRight(true);
  box->AddControl(inner);
  EXPECT_EQ(box->Caption(), "Group");
  EXPECT_EQ(inner->Left(), 40);  // from the window, not from the box
  EXPECT_EQ(inner->Top(), 50);
  // The default width is read, not assumed. With both sides locked the check box grows by as much
  // as the group box, 250 - 200 = 50.
  const int width = inner->Width();
  box->Width(250);
  EXPECT_EQ(inner->Width(), width + 50);
  EXPECT_EQ(box->Controls(), (std::vector<DesktopUIControl*>{inner}));
}

// ---- A label's colour group ----------------------------------------------------------

TEST_F(ContentControls, ALabelReadsBackItsGroupAndDrawsItsColourForTheAppearance) {
  // Set first, so the light colour is expected whatever palette the test machine starts with.
  Appearance(false);
  auto* label = Add<DesktopLabel>(10, 10, 100, 30);
  label->Text(QStringLiteral("\u2588\u2588\u2588\u2588"));  // full blocks: solid text pixels
  label->FontSize(20);
  auto group = New<ColorGroup>(Color::RGB(200, 0, 0), Color::RGB(0, 0, 200));
  label->TextColor(group);
  EXPECT_EQ(label->TextColorGroup(), group);
  EXPECT_EQ(label->TextColor(), Color::RGB(200, 0, 0));
  Open();
  // Matches exactly, so blended pixels at glyph edges do not count and some pixel must carry the
  // pure colour.
  auto hasPixel = [](const QImage& image, QColor c) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == c) return true;
    return false;
  };
  EXPECT_TRUE(hasPixel(Render(label, 1), Rgb(200, 0, 0)));
  Appearance(true);
  const QImage dark = Render(label, 2);
  EXPECT_TRUE(hasPixel(dark, Rgb(0, 0, 200)));
  EXPECT_FALSE(hasPixel(dark, Rgb(200, 0, 0)));
  // The getter follows the appearance too: the same group now answers its second colour, with no
  // new assignment.
  EXPECT_EQ(label->TextColor(), Color::RGB(0, 0, 200));
}

TEST_F(ContentControls, ASingleColourOrNilReplacesALabelsGroup) {
  auto* label = Add<DesktopLabel>(10, 10, 100, 20);
  auto* native = label->findChild<QLabel*>();
  label->TextColor(New<ColorGroup>(Color::RGB(1, 2, 3)));
  label->TextColor(Color::RGB(4, 5, 6));
  EXPECT_EQ(label->TextColorGroup(), nullptr);
  // The native label is checked as well as the getter, since a group could be forgotten by the
  // control while its colour stayed in the widget's palette.
  EXPECT_EQ(native->palette().color(QPalette::WindowText), Rgb(4, 5, 6));
  label->TextColor(New<ColorGroup>(Color::RGB(7, 8, 9)));
  // An empty Ref picks the group overload and takes the colour away, so the label falls back to
  // the application's text colour, read live below.
  label->TextColor(Ref<ColorGroup>());
  EXPECT_EQ(label->TextColorGroup(), nullptr);
  EXPECT_EQ(native->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::WindowText));
}

}  // namespace contentcontrols
