// The option box: its value transitions under clicks and keys with the
// events they raise, a click released on the box or anywhere off it,
// radio groups and arrow-key focus moves through the window's (or
// container's) controls, and its pictures at scale 1 and 2.

#include "controls/optionbox/KestovaOptionBox.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <ostream>

#include <string>
#include <tuple>
#include <vector>

using fw::Color;
using Types = KestovaOptionBox::Types;
using Values = KestovaOptionBox::Values;
using Positions = KestovaOptionBox::Positions;

namespace {

// Opens the painters to the tests.
class Probe : public KestovaOptionBox {
 public:
  using KestovaOptionBox::drawCaption;
  using KestovaOptionBox::drawStateCheckboxMac;
  using KestovaOptionBox::drawIconCustom;
  using KestovaOptionBox::shiftIcon;
  using KestovaOptionBox::drawBackgroundButton;
  using KestovaOptionBox::drawBackgroundCheckboxWin;
  using KestovaOptionBox::drawStateRadioButtonWin;
  bool KeyDownAs(const QString& key) { return onKeyDown(key); }
};

// Events in the order raised: V for ValueChanged, C for Clicked.
struct Recorder {
  std::string log;
  void Attach(KestovaOptionBox* box) {
    box->ValueChanged = [this] { log += 'V'; };
    box->Clicked = [this] { log += 'C'; };
  }
};

QColor At(const QImage& image, double x, double y, double scale) {
  return image.pixelColor(int(fw::TruncToInt64(x * scale)), int(fw::TruncToInt64(y * scale)));
}
bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 110 && c.blue() < 110; }
QColor Q(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

class OptionBoxTest : public kestova::test::ControlTest {};

// ---------------------------------------------------------------------------
// Transitions
// ---------------------------------------------------------------------------

enum class Input { Click, Space, LineFeed, Return };

struct Transition {
  const char* name;
  Types type;
  bool grouped;  // a second member of the group starts Checked
  Input input;
  Values from;
  Values to;
  const char* events;
  Values otherAfter;  // the second member afterwards (grouped rows)
};

void PrintTo(const Transition& t, std::ostream* os) { *os << t.name; }

// The row's box and the second box as the row starts them: in one group,
// the second Checked, where the row groups them (the names differ in case).
void StartAs(const Transition& t, KestovaOptionBox* box, KestovaOptionBox* other) {
  box->Type(t.type);
  box->Value(t.from);
  if (t.grouped) {
    box->RadioGroupName("colours");
    other->RadioGroupName("COLOURS");
    other->Value(Values::Checked);
  }
}

// The row's end: the box's value and events, the second box's value where
// grouped, and none of its events.
void ExpectEnd(const Transition& t, KestovaOptionBox* box, KestovaOptionBox* other, const Recorder& events,
               const Recorder& otherEvents) {
  EXPECT_EQ(box->Value(), t.to);
  EXPECT_EQ(events.log, t.events);
  if (t.grouped) {
    EXPECT_EQ(other->Value(), t.otherAfter);
  }
  EXPECT_EQ(otherEvents.log, "");  // others are cleared silently
}

class OptionBoxTransitionTest : public OptionBoxTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(OptionBoxTransitionTest, ValueAndEvents) {
  const Transition& t = GetParam();
  auto* box = Add<Probe>(10, 10, 120, 22);
  auto* other = Add<KestovaOptionBox>(10, 40, 120, 22);
  StartAs(t, box, other);
  Open();
  Recorder events, otherEvents;
  events.Attach(box);
  otherEvents.Attach(other);

  switch (t.input) {
    case Input::Click: testinput::Click(box, {5, 5}); break;
    case Input::Space: testinput::Key(box, Qt::Key_Space, " "); break;
    // No key of the keyboard types a line feed: it is handed over as the framework would.
    case Input::LineFeed: box->KeyDownAs(QString(QChar(10))); break;
    case Input::Return: testinput::Key(box, Qt::Key_Return, QString(QChar(13))); break;
  }

  ExpectEnd(t, box, other, events, otherEvents);
}

constexpr Values U = Values::Unchecked, C = Values::Checked, I = Values::Indeterminate;

const Transition kTransitions[] = {
    // Clicks without a group toggle whatever the look; Indeterminate stays.
    Transition{"ClickUnchecked", Types::Checkbox, false, Input::Click, U, C, "VC", U},
    Transition{"ClickChecked", Types::Checkbox, false, Input::Click, C, U, "VC", U},
    Transition{"ClickIndeterminate", Types::Checkbox, false, Input::Click, I, I, "C", U},
    Transition{"ClickRadioNoGroup", Types::RadioButton, false, Input::Click, C, U, "VC", U},
    // Clicks in a group check, clearing the others; never uncheck.
    Transition{"GroupClickUnchecked", Types::RadioButton, true, Input::Click, U, C, "VC", U},
    Transition{"GroupClickChecked", Types::RadioButton, true, Input::Click, C, C, "C", C},
    Transition{"GroupClickIndeterminate", Types::RadioButton, true, Input::Click, I, I, "C", C},
    Transition{"GroupClickCheckbox", Types::Checkbox, true, Input::Click, C, C, "C", C},
    // Keys on a check box or custom box: to Checked from Unchecked, else Unchecked.
    Transition{"SpaceCheckboxUnchecked", Types::Checkbox, false, Input::Space, U, C, "V", U},
    Transition{"SpaceCheckboxChecked", Types::Checkbox, false, Input::Space, C, U, "V", U},
    Transition{"SpaceCheckboxIndeterminate", Types::Checkbox, false, Input::Space, I, U, "V", U},
    Transition{"ReturnCustom", Types::Custom, false, Input::Return, U, C, "V", U},
    Transition{"LineFeedCustom", Types::Custom, false, Input::LineFeed, C, U, "V", U},
    Transition{"SpaceGroupedCheckboxUnchecks", Types::Checkbox, true, Input::Space, C, U, "V", C},
    Transition{"SpaceGroupedCheckboxChecks", Types::Checkbox, true, Input::Space, U, C, "V", U},
    // Keys on a radio button: to Checked, clearing the group.
    Transition{"SpaceRadioUnchecked", Types::RadioButton, true, Input::Space, U, C, "V", U},
    Transition{"SpaceRadioChecked", Types::RadioButton, true, Input::Space, C, C, "", C},  // nothing at all
    Transition{"ReturnRadioIndeterminate", Types::RadioButton, true, Input::Return, I, C, "V", U},
};

INSTANTIATE_TEST_SUITE_P(Table, OptionBoxTransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Where a click's release lands
// ---------------------------------------------------------------------------

// The press on the box; the release on its last point, beside it, below
// it, above it within the window, or out of the window.
enum class ReleaseAt { OnTheBox, Beside, Below, Above, OutOfTheWindow };

const char* Name(ReleaseAt at) {
  switch (at) {
    case ReleaseAt::OnTheBox: return "OnTheBox";
    case ReleaseAt::Beside: return "Beside";
    case ReleaseAt::Below: return "Below";
    case ReleaseAt::Above: return "Above";
    case ReleaseAt::OutOfTheWindow: return "OutOfTheWindow";
  }
  return "";
}

std::vector<Transition> ClickTransitions() {
  std::vector<Transition> clicks;
  for (const Transition& t : kTransitions)
    if (t.input == Input::Click) clicks.push_back(t);
  return clicks;
}

class OptionBoxReleaseTest : public OptionBoxTest,
                             public ::testing::WithParamInterface<std::tuple<Transition, ReleaseAt>> {};

// A press on the box is a click wherever it is released: the release's
// place is not looked at. Real input through the shown window.
TEST_P(OptionBoxReleaseTest, APressReleasedAnywhereIsAClick) {
  const auto& [t, at] = GetParam();
  auto* box = Add<KestovaOptionBox>(10, 10, 120, 22);
  auto* other = Add<KestovaOptionBox>(10, 40, 120, 22);
  StartAs(t, box, other);
  Open();
  Recorder events, otherEvents;
  events.Attach(box);
  otherEvents.Attach(other);
  const QPointF release = at == ReleaseAt::OnTheBox         ? QPointF(119, 21)
                          : at == ReleaseAt::Beside         ? QPointF(210, 5)
                          : at == ReleaseAt::Below          ? QPointF(5, 90)
                          : at == ReleaseAt::Above          ? QPointF(5, -6)
                                                            : QPointF(5, -200);
  realinput::Move(box, {5, 5});
  realinput::Press(box, {5, 5});
  realinput::Move(box, release);
  realinput::Release(box, release);
  QApplication::processEvents();
  ExpectEnd(t, box, other, events, otherEvents);
  realinput::Move(window_, {-10, -10});
}

INSTANTIATE_TEST_SUITE_P(Table, OptionBoxReleaseTest,
                         ::testing::Combine(::testing::ValuesIn(ClickTransitions()),
                                            ::testing::Values(ReleaseAt::OnTheBox, ReleaseAt::Beside, ReleaseAt::Below,
                                                              ReleaseAt::Above, ReleaseAt::OutOfTheWindow)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + Name(std::get<1>(info.param));
                         });

TEST_F(OptionBoxTest, ContextualClickDoesNothing) {
  auto* box = Add<KestovaOptionBox>(10, 10, 120, 22);
  Open();
  Recorder events;
  events.Attach(box);
  testinput::Click(box, {5, 5}, Qt::RightButton);
  EXPECT_EQ(box->Value(), Values::Unchecked);
  EXPECT_EQ(events.log, "");
}

TEST_F(OptionBoxTest, AssignedValueRaisesNothingAndLeavesTheGroup) {
  auto* a = Add<KestovaOptionBox>(10, 10, 120, 22);
  auto* b = Add<KestovaOptionBox>(10, 40, 120, 22);
  a->RadioGroupName("g");
  b->RadioGroupName("g");
  Recorder events;
  events.Attach(a);
  a->Value(Values::Checked);
  b->Value(Values::Checked);
  EXPECT_EQ(a->Value(), Values::Checked);
  EXPECT_EQ(events.log, "");
  a->Value(Values::Indeterminate);
  EXPECT_FALSE(a->ValueB());
  a->ValueB(true);
  EXPECT_EQ(a->Value(), Values::Indeterminate);
}

// ---------------------------------------------------------------------------
// Arrow keys
// ---------------------------------------------------------------------------

class OptionBoxNavigationTest : public OptionBoxTest {
 protected:
  // Focusable boxes with the given group names, one below the other, on parent.
  std::vector<KestovaOptionBox*> Boxes(fw::ControlParent* parent, std::vector<QString> names) {
    std::vector<KestovaOptionBox*> boxes;
    int top = 5;
    for (const auto& name : names) {
      auto* box = new KestovaOptionBox;
      box->Left(5);
      box->Top(top);
      box->Width(100);
      box->Height(22);
      box->RadioGroupName(name);
      box->AllowFocus(true);
      box->AllowKeyboardNavigation(true);
      parent->AddControl(box);
      boxes.push_back(box);
      top += 30;
    }
    return boxes;
  }
  void Arrow(KestovaOptionBox* box, int key) {
    box->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    testinput::Key(box, key);
    QApplication::processEvents();
  }
};

TEST_F(OptionBoxNavigationTest, WrapsBothWaysAndIgnoresCase) {
  // "other" sits between the members and is skipped.
  auto boxes = Boxes(window_, {"Size", "other", "SIZE", "size"});
  Open();
  Arrow(boxes[3], Qt::Key_Right);
  EXPECT_TRUE(boxes[0]->hasFocus());
  Arrow(boxes[0], Qt::Key_Down);
  EXPECT_TRUE(boxes[2]->hasFocus());
  Arrow(boxes[0], Qt::Key_Left);
  EXPECT_TRUE(boxes[3]->hasFocus());
  Arrow(boxes[3], Qt::Key_Up);
  EXPECT_TRUE(boxes[2]->hasFocus());
  for (auto* box : boxes) EXPECT_EQ(box->Value(), Values::Unchecked);  // arrows change no value
}

TEST_F(OptionBoxNavigationTest, GroupOfOneKeepsTheFocus) {
  auto boxes = Boxes(window_, {"alone", "other"});
  Open();
  Arrow(boxes[0], Qt::Key_Right);
  EXPECT_TRUE(boxes[0]->hasFocus());
  Arrow(boxes[0], Qt::Key_Left);
  EXPECT_TRUE(boxes[0]->hasFocus());
}

TEST_F(OptionBoxNavigationTest, TargetWithoutAllowFocusIsNotFocused) {
  auto boxes = Boxes(window_, {"g", "g"});
  boxes[1]->AllowFocus(false);
  Open();
  Arrow(boxes[0], Qt::Key_Right);
  EXPECT_TRUE(boxes[0]->hasFocus());
  EXPECT_FALSE(boxes[1]->hasFocus());
}

TEST_F(OptionBoxNavigationTest, OffWithoutAllowKeyboardNavigation) {
  auto boxes = Boxes(window_, {"g", "g"});
  boxes[0]->AllowKeyboardNavigation(false);
  Open();
  Arrow(boxes[0], Qt::Key_Right);
  EXPECT_TRUE(boxes[0]->hasFocus());
}

TEST_F(OptionBoxNavigationTest, ContainerIsTheWindowOfItsBoxes) {
  auto* container = new fw::DesktopContainer;
  container->Left(200);
  container->Top(10);
  container->Width(200);
  container->Height(200);
  window_->AddControl(container);
  auto outside = Boxes(window_, {"g"});
  auto inside = Boxes(container, {"g", "g"});
  Open();
  Arrow(inside[1], Qt::Key_Right);
  EXPECT_TRUE(inside[0]->hasFocus());
  Arrow(outside[0], Qt::Key_Right);  // the window lists the container, not its boxes
  EXPECT_TRUE(outside[0]->hasFocus());

  // A click inside clears the container's members only.
  outside[0]->Value(Values::Checked);
  inside[1]->Value(Values::Checked);
  testinput::Click(inside[0], {5, 5});
  EXPECT_EQ(inside[0]->Value(), Values::Checked);
  EXPECT_EQ(inside[1]->Value(), Values::Unchecked);
  EXPECT_EQ(outside[0]->Value(), Values::Checked);
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

class OptionBoxPictureTest : public OptionBoxTest, public ::testing::WithParamInterface<double> {
 protected:
  // A 22-point box in red marks on white, no caption.
  KestovaOptionBox* Box(Types type, Values value) {
    auto* box = Add<KestovaOptionBox>(10, 10, 22, 22);
    box->Type(type);
    box->Value(value);
    box->BackgroundColor(Color::RGB(255, 255, 255));
    box->BorderColor(Color::RGB(255, 255, 255));
    box->ValueColor(Color::RGB(255, 0, 0));
    return box;
  }
};

TEST_P(OptionBoxPictureTest, CheckMarkRunsThroughItsThreePoints) {
  const double s = GetParam();
  auto* box = Box(Types::Checkbox, Values::Checked);
  Open();
  QImage image = Render(box, s);
  ASSERT_EQ(image.width(), int(22 * s));
  // On the strokes (2.75,12.2) -> (7.333,16.6) -> (18.25,3.75); the pen
  // (2 points) hangs below and to the right of the path, so each sample is
  // a point of the path moved by (1, 1).
  EXPECT_TRUE(IsRed(At(image, 5.2 + 1, 14.6 + 1, s))) << "first stroke";
  EXPECT_TRUE(IsRed(At(image, 12.6 + 1, 10.5 + 1, s))) << "second stroke";
  EXPECT_TRUE(IsRed(At(image, 7.4 + 1, 16.4 + 1, s))) << "the corner";
  // Off them: the box's fill.
  EXPECT_FALSE(IsRed(At(image, 16.5, 16.5, s)));
  EXPECT_FALSE(IsRed(At(image, 5.5, 5.5, s)));
}

TEST_P(OptionBoxPictureTest, IndeterminateBarSpansItsEnds) {
  const double s = GetParam();
  auto* box = Box(Types::Checkbox, Values::Indeterminate);
  Open();
  QImage image = Render(box, s);
  // The bar (2.75,10) -> (17.25,10) with its 2-point pen below and right:
  // rows 10 and 11, columns 3 to 18 at scale 1.
  for (double x : {3.5, 10.5, 18.5}) EXPECT_TRUE(IsRed(At(image, x, 10.5, s))) << x;
  EXPECT_TRUE(IsRed(At(image, 10.5, 11.5, s)));
  EXPECT_FALSE(IsRed(At(image, 10.5, 12.5, s)));
  EXPECT_FALSE(IsRed(At(image, 10.5, 9.5, s)));
  EXPECT_FALSE(IsRed(At(image, 19.5, 10.5, s)));
  EXPECT_FALSE(IsRed(At(image, 1.5, 10.5, s)));
}

TEST_P(OptionBoxPictureTest, RadioDotAndBar) {
  const double s = GetParam();
  auto* dot = Box(Types::RadioButton, Values::Checked);
  auto* bar = Box(Types::RadioButton, Values::Indeterminate);
  bar->Left(50);
  Open();
  QImage d = Render(dot, s);
  // The dot is the oval (4, 4, 14, 14).
  EXPECT_TRUE(IsRed(At(d, 11.5, 11.5, s)));
  EXPECT_TRUE(IsRed(At(d, 11.5, 4.5, s)));
  EXPECT_FALSE(IsRed(At(d, 11.5, 3.5, s)));
  EXPECT_TRUE(IsRed(At(d, 17.5, 11.5, s)));
  EXPECT_FALSE(IsRed(At(d, 18.5, 11.5, s)));
  EXPECT_FALSE(IsRed(At(d, 5.5, 5.5, s)));  // inside the square, outside the oval
  // The bar runs (4, 10) -> (16, 10), its pen below and right.
  QImage b = Render(bar, s);
  for (double x : {4.5, 10.5, 17.5}) EXPECT_TRUE(IsRed(At(b, x, 10.5, s))) << x;
  EXPECT_TRUE(IsRed(At(b, 10.5, 11.5, s)));
  EXPECT_FALSE(IsRed(At(b, 18.5, 10.5, s)));
  EXPECT_FALSE(IsRed(At(b, 3.5, 10.5, s)));
  EXPECT_FALSE(IsRed(At(b, 10.5, 12.5, s)));
  EXPECT_FALSE(IsRed(At(b, 10.5, 9.5, s)));
}

TEST_P(OptionBoxPictureTest, DisabledColours) {
  const double s = GetParam();
  auto* box = Add<KestovaOptionBox>(10, 10, 22, 22);
  box->Value(Values::Indeterminate);
  box->BackgroundColor(Color::RGB(200, 210, 220));
  box->BorderColor(Color::RGB(200, 210, 220));
  box->ValueColor(Color::RGB(100, 0, 50));
  auto* system = Add<KestovaOptionBox>(50, 10, 22, 22);
  system->Value(Values::Indeterminate);
  system->SystemColors(true);
  Open();
  // Well inside the box (clear of the shade along the top and left) and on the bar.
  const double fillX = 15.5, fillY = 16.5, barX = 10.5, barY = 10.5;
  QImage on = Render(box, s);
  EXPECT_EQ(At(on, fillX, fillY, s), QColor(200, 210, 220));
  EXPECT_EQ(At(on, barX, barY, s), QColor(100, 0, 50));

  box->Enabled(false);
  system->Enabled(false);
  QImage off = Render(box, s);
  EXPECT_EQ(At(off, fillX, fillY, s), QColor(175, 185, 195));  // darkened by 25
  EXPECT_EQ(At(off, barX, barY, s), QColor(125, 25, 75));      // lightened by 25

  QImage sys = Render(system, s);
  const Color fill = KestovaColors::SystemAware::IsDarkMode(false) ? Color::FillColor() : Color::RGB(255, 255, 255);
  EXPECT_EQ(At(sys, fillX, fillY, s), Q(KestovaOptionBox::Darken(fill, 25)));
  EXPECT_EQ(At(sys, barX, barY, s), Q(Color::DarkBevelColor()));
}

TEST_P(OptionBoxPictureTest, DisabledCaptionIsLightened) {
  const double s = GetParam();
  auto* box = Add<KestovaOptionBox>(10, 10, 200, 30);
  box->Caption("MMMM");
  box->Bold(true);
  box->TextSize(24);
  box->TextColor(Color::RGB(0, 0, 100));
  box->Enabled(false);
  Open();
  QImage image = Render(box, s);
  bool lightened = false, plain = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = int(40 * s); x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      lightened |= c == QColor(25, 25, 125);
      plain |= c == QColor(0, 0, 100);
    }
  EXPECT_TRUE(lightened);
  EXPECT_FALSE(plain);
}

// The leftmost column at or after `from` that holds a red pixel; -1 if none.
int FirstRedColumn(const QImage& image, int from) {
  for (int x = from; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (IsRed(image.pixelColor(x, y))) return x;
  return -1;
}

TEST_P(OptionBoxPictureTest, CaptionBesideTheBox) {
  const double s = GetParam();
  auto* left = Add<KestovaOptionBox>(10, 10, 200, 22);
  auto* right = Add<KestovaOptionBox>(10, 40, 200, 22);
  for (auto* box : {left, right}) {
    box->Caption("Hello");
    box->TextColor(Color::RGB(255, 0, 0));
    box->BackgroundColor(Color::RGB(0, 0, 255));
  }
  right->ValuePosition(Positions::Right);
  Open();
  // Left: the caption starts after the box and a gap of 4 points.
  QImage l = Render(left, s);
  const int captionX = FirstRedColumn(l, 0);
  EXPECT_GE(captionX, int((22 + 4) * s));
  EXPECT_LE(captionX, int((22 + 4) * s + 3 * s));
  // Right: the caption at x 0, the box against the right edge.
  QImage r = Render(right, s);
  EXPECT_LE(FirstRedColumn(r, 0), int(3 * s));
  EXPECT_EQ(At(r, 200 - 11, 16, s), QColor(0, 0, 255));
  EXPECT_NE(At(r, 200 - 23, 16, s), QColor(0, 0, 255));
}

TEST_P(OptionBoxPictureTest, TextSizeZeroIsTwelvePoints) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  auto* box = new Probe;
  window_->AddControl(box);
  box->Caption("Caption");
  auto height = [&](int64_t size) {
    box->TextSize(size);
    auto p = box->drawCaption(1000);
    return p ? p->Height() : -1;
  };
  const int zero = height(0), twelve = height(12), twenty = height(20);
  EXPECT_EQ(zero, twelve);
  EXPECT_GT(twenty, twelve);
  // The measuring surface sets the font at 12 x s pixels.
  auto m = fw::New<fw::Picture>(20, 20);
  m->Graphics().FontSize(12 * s);
  EXPECT_EQ(twelve, int(fw::TruncToInt64(m->Graphics().TextHeight())));
}

TEST_P(OptionBoxPictureTest, CaptionWidthIsTheSmallerOfTextAndRoom) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  auto* box = new Probe;
  window_->AddControl(box);
  box->Caption("A caption of some length");
  auto full = box->drawCaption(10000);
  ASSERT_TRUE(full);
  auto cut = box->drawCaption(40.7);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->Width(), 40);
  EXPECT_LT(full->Width(), 10000);
  EXPECT_FALSE(box->drawCaption(0));
  box->Caption("");
  EXPECT_FALSE(box->drawCaption(100));
}

TEST_P(OptionBoxPictureTest, FocusRingOnlyWithFocus) {
  const double s = GetParam();
  auto* box = Add<KestovaOptionBox>(10, 10, 120, 22);
  box->AllowFocus(true);
  auto* other = Add<KestovaOptionBox>(10, 50, 120, 22);
  other->AllowFocus(true);
  Open();
  other->SetFocus();
  QApplication::processEvents();
  ASSERT_FALSE(box->hasFocus());
  // Along the top edge over the caption area, which is otherwise empty.
  auto ring = [&] {
    const QColor c = Render(box, s).pixelColor(int(60 * s), 0);
    const QColor accent = Q(KestovaColors::SystemAware::Accent());
    return std::abs(c.red() - accent.red()) + std::abs(c.green() - accent.green()) +
               std::abs(c.blue() - accent.blue()) < 60 && c.alpha() > 100;
  };
  EXPECT_FALSE(ring());
  box->SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(box->hasFocus());
  EXPECT_TRUE(ring());
  box->AllowFocusRing(false);
  box->Refresh(true);
  EXPECT_FALSE(ring());
}

TEST_P(OptionBoxPictureTest, UncheckedStateAndCustomIcon) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  auto* box = new Probe;
  box->Width(22);
  box->Height(30);
  window_->AddControl(box);
  // Unchecked: the mark picture is a transparent square of the smaller side.
  auto mark = box->drawStateCheckboxMac();
  const int side = int(fw::TruncToInt64(22 * s));
  ASSERT_EQ(mark->Width(), side);
  ASSERT_EQ(mark->Height(), side);
  QImage m = mark->ToQImage();
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) ASSERT_EQ(m.pixelColor(x, y).alpha(), 0);

  // A custom icon with a transparent half, tinted in the mark colour.
  auto icon = fw::New<fw::Picture>(8, 8);
  icon->Graphics().DrawingColor(Color::RGB(0, 255, 0));
  icon->Graphics().FillRectangle(0, 0, 4, 8);
  box->Type(Types::Custom);
  box->IconUnchecked(icon);
  box->ValueColor(Color::RGB(255, 0, 0));
  QImage tinted = box->drawIconCustom()->ToQImage();
  EXPECT_TRUE(IsRed(tinted.pixelColor(side / 4, side / 2)));
  EXPECT_EQ(tinted.pixelColor(side * 3 / 4, side / 2).alpha(), 0);
  box->ShiftValueIcons(false);
  QImage own = box->drawIconCustom()->ToQImage();
  EXPECT_EQ(own.pixelColor(side / 4, side / 2), QColor(0, 255, 0));
  // No icon for the value: a transparent square.
  box->Value(Values::Checked);
  EXPECT_EQ(box->drawIconCustom()->ToQImage().pixelColor(side / 4, side / 2).alpha(), 0);
}

TEST_P(OptionBoxPictureTest, AlternativeLookAndButtonFace) {
  const double s = GetParam();
  kestova::test::ScaleScope at(s);
  auto* box = new Probe;
  box->Width(40);
  box->Height(22);
  window_->AddControl(box);
  box->BackgroundColor(Color::RGB(200, 200, 200));
  box->BorderColor(Color::RGB(0, 0, 0));
  box->ValueColor(Color::RGB(255, 0, 0));
  // The square box: an outline when unchecked, solid in the accent when checked.
  const int side = int(fw::TruncToInt64(22 * s));
  QImage off = box->drawBackgroundCheckboxWin()->ToQImage();
  ASSERT_EQ(off.width(), side);
  EXPECT_EQ(off.pixelColor(side / 2, side / 2), QColor(200, 200, 200));
  box->Value(Values::Checked);
  QImage on = box->drawBackgroundCheckboxWin()->ToQImage();
  EXPECT_EQ(on.pixelColor(side / 2, side / 2), Q(KestovaColors::SystemAware::Accent()));
  // The radio dot is inset by 5 points.
  QImage dot = box->drawStateRadioButtonWin()->ToQImage();
  EXPECT_TRUE(IsRed(dot.pixelColor(side / 2, side / 2)));
  EXPECT_EQ(dot.pixelColor(side / 2, int(4.5 * s)).alpha(), 0);
  // The button face covers the whole control, darkened by 25 when checked.
  QImage face = box->drawBackgroundButton()->ToQImage();
  EXPECT_EQ(face.width(), int(fw::TruncToInt64(40 * s)));
  EXPECT_EQ(face.height(), side);
  EXPECT_EQ(face.pixelColor(int(20 * s), int(11 * s)), QColor(175, 175, 175));
}

INSTANTIATE_TEST_SUITE_P(Scales, OptionBoxPictureTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

TEST(OptionBoxColours, DarkenAndLightenShiftEachChannel) {
  const Color c = Color::RGB(100, 150, 200, 40);
  EXPECT_EQ(KestovaOptionBox::Darken(c, 0), c);
  EXPECT_EQ(KestovaOptionBox::Lighten(c, 0), c);
  EXPECT_EQ(KestovaOptionBox::Darken(c, 25), Color::RGB(75, 125, 175, 40));
  EXPECT_EQ(KestovaOptionBox::Lighten(c, 50), Color::RGB(150, 200, 250, 40));
}

}  // namespace
