// The caption: its place on the face, the layout of icon and rows, the
// mnemonic, the word wrap and the measuring helpers. Widths of text are
// measured in the test's own picture with the button's font at the scale
// factor found, so the expectations hold at every scale.

#include "ButtonProbe.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Text.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using buttontest::ButtonProbe;
using fw::Color;
using fw::Picture;
using fw::Ref;
using Styles = KestovaButton::Styles;
using Plan = ButtonProbe::CaptionPlan;
using Rows = std::vector<std::pair<int64_t, int64_t>>;

namespace captiontest {

const Color kRed = Color::RGB(255, 0, 0);
const Color kGreen = Color::RGB(0, 160, 0);
const Color kBlack = Color::RGB(0, 0, 0);

using kestova::test::EffectiveScale;

Ref<Picture> Solid(int w, int h, Color c) {
  auto p = fw::New<Picture>(w, h, 32);
  p->Graphics().DrawingColor(c);
  p->Graphics().FillRectangle(0, 0, w, h);
  return p;
}

// Whether the picture, as drawn, holds the colour exactly somewhere.
bool Holds(const Ref<Picture>& p, Color c) {
  const QImage image = p->ToQImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb px = image.pixel(x, y);
      if (qAlpha(px) == 255 && qRed(px) == c.Red() && qGreen(px) == c.Green() && qBlue(px) == c.Blue())
        return true;
    }
  return false;
}

// The first and last columns holding a pixel darker than mid grey (or -1).
std::pair<int, int> InkColumns(const QImage& image) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

class Caption : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    window_->Width(300);
    window_->Height(200);
    b_ = Add<ButtonProbe>(10, 10, 100, 30);
    // The caption on the white ground, without the style's face.
    b_->paintFaces = false;
    b_->FontName("System");
    Open();
    // The window's one focusable control took the focus, which paints it
    // in the over state: the tests start from the normal one.
    b_->clearFocus();
    EXPECT_FALSE(b_->state().hasFocus);
    EXPECT_FALSE(b_->state().isMouseOver);
    s_ = b_->ScalingFactor();
  }
  // The width of the text in the caption's font (size 10 x s).
  double Measure(const QString& text) {
    auto p = fw::New<Picture>(20, 20, 32);
    fw::Graphics& g = p->Graphics();
    g.FontName(b_->FontName());
    g.FontSize(10 * s_);
    return g.TextWidth(text);
  }
  ButtonProbe* b_ = nullptr;
  double s_ = 1;
};


// ---------------------------------------------------------------------------
// Placement on the face
// ---------------------------------------------------------------------------

TEST(ButtonCaptionPlacement, WidthAndOrigin) {
  EXPECT_EQ(ButtonProbe::MaxCaptionWidth(100, Styles::Windows16Bit), 96);
  EXPECT_EQ(ButtonProbe::MaxCaptionWidth(100.9, Styles::Aqua), 96);
  for (Styles dd : {Styles::Win16DropDown, Styles::Win32DropDown, Styles::WinXPDropDown,
                    Styles::WinXPDropDownDivided, Styles::SoftBevelXPDropDown})
    EXPECT_EQ(ButtonProbe::MaxCaptionWidth(100, dd), 72) << int(dd);

  struct Case {
    int64_t m, cw, ch, position;
    bool drawn;
    int64_t x, y;
  };
  for (const Case& c : std::vector<Case>{{96, 96, 15, 0, true, 1, 7},
                                         {96, 96, 15, 1, true, 2, 7},
                                         {96, 96, 15, 2, true, 0, 7},
                                         {96, 50, 16, 2, true, 46, 7},
                                         {96, 50, 31, 0, true, 24, -1},  // floor, not truncation
                                         {96, 96, 15, 3, false, 0, 7},
                                         {96, 96, 15, -1, false, 0, 7}}) {
    int64_t x = 0, y = 0;
    EXPECT_EQ(ButtonProbe::CaptionOrigin(c.m, 30, c.cw, c.ch, c.position, x, y), c.drawn) << c.position;
    if (!c.drawn) continue;
    EXPECT_EQ(x, c.x) << c.position;
    EXPECT_EQ(y, c.y) << c.position;
  }
}

// A right caption on a drop-down style keeps clear of the drop-down part:
// its picture ends 28 pixels from the edge, its row 5 points before that.
TEST_F(Caption, ARightCaptionOnADropDownStyleEndsClearOfTheDropDownPart) {
  b_->Style(Styles::Win16DropDown);
  b_->ShowFocusRect(false);
  b_->TextColorNormal(kBlack);
  b_->Text("WW");
  b_->TextPosition(KestovaButton::Positions::Right);
  const Ref<Picture> p = b_->Repaint();
  const int W = p->Width();
  const auto [first, last] = InkColumns(p->ToQImage());
  const int m = W - 4 - 24;
  ASSERT_GE(last, 0);
  EXPECT_LT(last, m - fw::TruncToInt(5 * s_) + 1);
  EXPECT_GT(first, m - fw::TruncToInt(5 * s_) - fw::TruncToInt(Measure("WW")) - 3);

  b_->TextPosition(KestovaButton::Positions::Left);
  const auto [leftFirst, leftLast] = InkColumns(b_->Repaint()->ToQImage());
  EXPECT_GE(leftFirst, 2 + fw::TruncToInt(5 * s_) - 1);
  EXPECT_LT(leftFirst, 2 + fw::TruncToInt(5 * s_) + 3);
  (void)leftLast;
}

TEST_F(Caption, FontSizeZeroPaintsAtTenAndReadsTenAfterThePaint) {
  auto* other = Add<ButtonProbe>(10, 50, 100, 30);
  other->paintFaces = false;
  other->FontName("System");
  other->Text("Hg");
  other->TextColorNormal(kBlack);
  EXPECT_EQ(other->FontSize(), 0);
  EXPECT_EQ(other->CaptionFontSize(), 10);
  other->Refresh(true);  // the first paint
  EXPECT_EQ(other->FontSize(), 10);
  const QImage atTen = other->Repaint()->ToQImage();
  other->FontSize(0);
  EXPECT_EQ(other->Repaint()->ToQImage(), atTen);
  other->FontSize(20);
  EXPECT_NE(other->Repaint()->ToQImage(), atTen);
}

// The caption shows in the colour of the state over the wash of a disabled
// button, even while pressed.
TEST_F(Caption, TheCaptionTakesTheColourOfTheState) {
  b_->ShowFocusRect(false);
  b_->FontSize(20);
  b_->Bold(true);
  b_->Text("IIII");
  b_->TextColorNormal(kRed);
  b_->TextColorDown(Color::RGB(0, 0, 255));
  b_->TextColorDisabled(kGreen);
  EXPECT_TRUE(Holds(b_->Repaint(), kRed));
  testinput::Press(b_, {20, 10});
  EXPECT_TRUE(Holds(b_->Repaint(), Color::RGB(0, 0, 255)));
  b_->Enabled(false);
  const Ref<Picture> disabled = b_->Repaint();
  EXPECT_TRUE(Holds(disabled, kGreen));
  EXPECT_FALSE(Holds(disabled, kRed));
}

// ---------------------------------------------------------------------------
// Layout of icon and rows
// ---------------------------------------------------------------------------

// The worked example: s 1, padding 5, width 100, a 16 x 16 icon left of two
// rows 40 and 30 wide, centred.
TEST(ButtonCaptionPlan, TheWorkedExample) {
  const Plan plan = ButtonProbe::PlanCaption({{40, 12}, {30, 12}}, 16, 16, 100, 0, 1, 1.0, 5);
  EXPECT_EQ(plan.width, 100);
  EXPECT_EQ(plan.height, 24);
  EXPECT_EQ(plan.blockWidth, 82);  // 61 after the icon is counted, then 82
  EXPECT_TRUE(plan.drawIcon);
  EXPECT_EQ(plan.iconX, 17);
  EXPECT_EQ(plan.iconY, 0);
  EXPECT_EQ(plan.rows, (Rows{{38, 0}, {43, 12}}));
  // Left with the icon right of the rows: the icon at W - iw / 2 shows W 61.
  const Plan right = ButtonProbe::PlanCaption({{40, 12}, {30, 12}}, 16, 16, 100, 1, 2, 1.0, 5);
  EXPECT_EQ(right.iconX, 53);
  EXPECT_EQ(right.iconY, 4);  // centred in the block of the two rows
}

struct PlanCase {
  std::string name;
  Rows rows;
  int64_t iw, ih, width, textPosition, iconPosition;
  double scale;
  int64_t height;
  bool drawIcon;
  double iconX, iconY;
  Rows expected;
};

class ButtonCaptionPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ButtonCaptionPlans, PlaceIconAndRows) {
  const PlanCase& c = GetParam();
  const Plan plan = ButtonProbe::PlanCaption(c.rows, c.iw, c.ih, c.width, c.textPosition, c.iconPosition, c.scale, 5);
  EXPECT_EQ(plan.height, c.height);
  if (plan.height == 0) {
    EXPECT_EQ(plan.width, 0);
    return;
  }
  EXPECT_EQ(plan.width, c.width);
  EXPECT_EQ(plan.drawIcon, c.drawIcon);
  if (c.drawIcon) {
    EXPECT_DOUBLE_EQ(plan.iconX, c.iconX);
    EXPECT_DOUBLE_EQ(plan.iconY, c.iconY);
  }
  EXPECT_EQ(plan.rows, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonCaptionPlans,
    ::testing::Values(
        // Icon above: the block is icon plus rows; rows one pixel right of centre.
        PlanCase{"CentreTop", {{40, 12}}, 16, 16, 100, 0, 0, 1, 28, true, 42, 0, {{31, 16}}},
        PlanCase{"LeftTop", {{40, 12}}, 16, 16, 100, 1, 0, 2, 28, true, 0, 0, {{10, 16}}},
        PlanCase{"RightTop", {{40, 12}}, 16, 16, 100, 2, 0, 1, 28, true, 84, 0, {{55, 16}}},
        // Side icons: the block is the taller; left and right centre the icon.
        PlanCase{"LeftLeft", {{40, 12}}, 16, 20, 100, 1, 1, 1, 20, true, 5, 0, {{26, 0}}},
        PlanCase{"RightRight", {{40, 12}}, 16, 8, 100, 2, 2, 1, 12, true, 79, 2, {{34, 0}}},
        PlanCase{"RightLeft", {{40, 12}}, 16, 8, 100, 2, 1, 1, 12, true, 34, 2, {{55, 0}}},
        PlanCase{"CentreRight", {{40, 12}}, 16, 16, 100, 0, 2, 1, 16, true, 75, 0, {{27, 0}}},
        // Without an icon, positions 1 and 2 place the rows as for 0.
        PlanCase{"NoIconCentreLeft", {{40, 12}}, 0, 0, 100, 0, 1, 1, 12, false, 0, 0, {{31, 0}}},
        PlanCase{"NoIconLeftRight", {{40, 12}}, 0, 0, 100, 1, 2, 2, 12, false, 0, 0, {{10, 0}}},
        PlanCase{"NoIconRightRight", {{40, 12}}, 0, 0, 100, 2, 2, 1, 12, false, 0, 0, {{55, 0}}},
        // Positions outside 0 .. 2: no icon, rows at 0; icon position 3 counts no icon.
        PlanCase{"IconPosition3", {{40, 12}, {30, 12}}, 16, 16, 100, 0, 3, 1, 24, false, 0, 0, {{0, 0}, {0, 12}}},
        PlanCase{"TextPosition3", {{40, 12}}, 16, 16, 100, 3, 0, 1, 28, false, 0, 0, {{0, 0}}},
        // Nothing to draw, a width of 0 and a negative width: no picture.
        PlanCase{"Nothing", {}, 0, 0, 100, 0, 0, 1, 0, false, 0, 0, {}},
        PlanCase{"WidthZero", {{40, 12}}, 16, 16, 0, 0, 0, 1, 0, false, 0, 0, {}},
        PlanCase{"WidthNegative", {{40, 12}}, 0, 0, -8, 0, 0, 1, 0, false, 0, 0, {}}),
    [](const auto& info) { return info.param.name; });

// DrawText draws what the plan says: the icon at its place and size.
TEST_F(Caption, DrawTextPutsTheIconWhereThePlanSays) {
  b_->Text("OK");
  b_->IconPosition(1);
  b_->PictureNormal(Solid(16, 16, kRed));
  const Ref<Picture> caption = b_->DrawText(kBlack, 100);
  ASSERT_TRUE(caption);
  bool mnemonic = false;
  const Ref<Picture> row = b_->DrawTextRow("OK", kBlack, kBlack, mnemonic);
  const Plan plan =
      ButtonProbe::PlanCaption({{row->Width(), row->Height()}}, 16, 16, 100, 0, 1, s_, b_->IconPadding());
  EXPECT_EQ(caption->Width(), 100);
  EXPECT_EQ(caption->Height(), plan.height);
  const QImage image = caption->ToQImage();
  const int ix = int(plan.iconX);
  EXPECT_EQ(image.pixel(ix, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(ix + 15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(image.pixel(ix - 1, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(ix + 16, 0)), 0);
  EXPECT_FALSE(b_->DrawText(kBlack, 0));
  EXPECT_FALSE(b_->DrawText(kBlack, -3));
}

// Columns of the caption are those of the whole caption: a caption as wide
// as a button too large for a picture is drawn where it shows.
TEST_F(Caption, DrawTextColumnsAreThoseOfTheWholeCaption) {
  b_->Text("A&g x");
  b_->TextPosition(KestovaButton::Positions::Left);
  const Ref<Picture> whole = b_->DrawText(kRed, 100);
  const Ref<Picture> part = b_->DrawText(kRed, 100, 7, 40);
  ASSERT_TRUE(whole && part);
  EXPECT_EQ(part->Width(), 33);
  EXPECT_EQ(part->ToQImage(), whole->ToQImage().copy(7, 0, 33, whole->Height()));
  // Columns are cut to the caption's; none of them leaves no picture.
  EXPECT_EQ(b_->DrawText(kRed, 100, -5, 10)->Width(), 10);
  EXPECT_FALSE(b_->DrawText(kRed, 100, 100, 200));
  EXPECT_FALSE(b_->DrawText(kRed, 100, 50, 50));
}

// DrawText lays each row straight into the caption: the same pixels as the
// row's own picture placed there, underline included.
TEST_F(Caption, DrawTextDrawsWhatTheRowPicturesHold) {
  b_->Text("A&g x");
  b_->TextPosition(KestovaButton::Positions::Left);
  const Ref<Picture> caption = b_->DrawText(kRed, 100);
  bool mnemonic = false;
  const Ref<Picture> row = b_->DrawTextRow("A&g x", kRed, kBlack, mnemonic);
  ASSERT_TRUE(caption && row);
  auto expected = fw::New<Picture>(100, int(row->Height()));
  expected->Graphics().DrawPicture(row, std::trunc(5 * s_), 0, row->Width(), row->Height(), 0, 0, row->Width(),
                                   row->Height());
  const QImage got = caption->ToQImage(), want = expected->ToQImage();
  ASSERT_EQ(got.size(), want.size());
  int worst = 0;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      worst = std::max(worst, std::abs(qAlpha(got.pixel(x, y)) - qAlpha(want.pixel(x, y))));
  EXPECT_LE(worst, 2);
}

struct IconCase {
  std::string name;
  double scale;
  bool set2X;
  bool over, down, enabled;
  const char* expected;  // "1", "2" (the 2X picture) or "" (none)
};

class ButtonCaptionIcons : public kestova::test::ControlTest, public ::testing::WithParamInterface<IconCase> {
 protected:
  // A small window: the scale factor changes redraw it.
  void SetUp() override {
    ControlTest::SetUp();
    window_->Width(300);
    window_->Height(200);
  }
};

TEST_P(ButtonCaptionIcons, FollowStateAndScale) {
  const IconCase& c = GetParam();
  // Not shown: the choice needs no paint, and the scale factor follows the
  // screen all the same.
  auto* b = Add<ButtonProbe>(10, 10, 100, 30);
  const Ref<Picture> one = Solid(4, 4, kRed), two = Solid(8, 8, kRed);
  // Only the normal icon set: no other state borrows it.
  b->PictureNormal(one);
  if (c.set2X) b->PictureNormal2X(two);
  b->Enabled(c.enabled);
  EffectiveScale at(c.scale);
  ASSERT_DOUBLE_EQ(b->ScalingFactor(), c.scale);
  ButtonProbe::State s;
  s.isMouseOver = c.over;
  s.isMouseDown = c.down;
  const Ref<Picture>& icon = b->CaptionIcon(s);
  const std::string got = !icon ? "" : icon == one ? "1" : icon == two ? "2" : "?";
  EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonCaptionIcons,
    ::testing::Values(IconCase{"Scale1", 1.0, true, false, false, true, "1"},
                      IconCase{"Scale1_5", 1.5, true, false, false, true, "1"},
                      IconCase{"Scale2", 2.0, true, false, false, true, "2"},
                      IconCase{"Scale2Without2X", 2.0, false, false, false, true, "1"},
                      IconCase{"Over", 1.0, false, true, false, true, ""},
                      IconCase{"Down", 1.0, false, false, true, true, ""},
                      IconCase{"Disabled", 1.0, false, false, false, false, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(Caption, EachStateShowsItsOwnIcon) {
  const Ref<Picture> normal = Solid(4, 4, kRed), over = Solid(4, 4, kRed), down = Solid(4, 4, kRed),
                     disabled = Solid(4, 4, kRed);
  b_->PictureNormal(normal);
  b_->PictureOver(over);
  b_->PictureDown(down);
  b_->PictureDisabled(disabled);
  ButtonProbe::State s;
  s.isMouseDown = true;
  EXPECT_EQ(b_->CaptionIcon(s), down);  // pressed, pointer or not
  s.isMouseOver = true;
  EXPECT_EQ(b_->CaptionIcon(s), down);
  s.isMouseDown = false;
  EXPECT_EQ(b_->CaptionIcon(s), over);
  b_->Enabled(false);
  EXPECT_EQ(b_->CaptionIcon(s), disabled);
}

// ---------------------------------------------------------------------------
// Rows: the mnemonic
// ---------------------------------------------------------------------------

struct MnemonicCase {
  QString row;
  bool flagBefore;
  QString drawn;  // the row as drawn
  bool marked;    // takes the mnemonic
};

class ButtonMnemonics : public Caption, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(ButtonMnemonics, MarkTheFirstSingleAmpersand) {
  const MnemonicCase& c = GetParam();
  bool flag = c.flagBefore;
  const Ref<Picture> p = b_->DrawTextRow(c.row, kBlack, kBlack, flag);
  ASSERT_TRUE(p);
  EXPECT_EQ(flag, c.flagBefore || c.marked);
  EXPECT_EQ(p->Width(), fw::TruncToInt(Measure(c.drawn) + 1));
  bool none = true;
  const Ref<Picture> plain = b_->DrawTextRow(c.drawn, kBlack, kBlack, none);
  // The underline's room: 2 x s pixels more.
  EXPECT_EQ(p->Height(), c.marked ? fw::TruncToInt(plain->Height() + 2 * s_) : plain->Height());
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonMnemonics,
                         ::testing::Values(MnemonicCase{"a&&b&c", false, "a&&bc", true},
                                           MnemonicCase{"&&x", false, "&&x", false},
                                           MnemonicCase{"&b", true, "&b", false},  // a later row keeps its "&"
                                           MnemonicCase{"ab&", false, "ab", true},  // a trailing "&" goes
                                           MnemonicCase{"a&b&c", false, "ab&c", true}));

TEST_F(Caption, TheMnemonicIsUnderlinedUnderItsCharacterOnly) {
  bool flag = false;
  const Ref<Picture> p = b_->DrawTextRow("a&&b&c", kBlack, kBlack, flag);
  const QImage mask = p->Mask(false)->ToQImage();
  auto g = fw::New<Picture>(20, 20, 32);
  g->Graphics().FontName(b_->FontName());
  g->Graphics().FontSize(10 * s_);
  const int line = fw::TruncToInt(g->Graphics().FontAscent() + 2 * s_);
  auto darkest = [&](int x) { return std::min(qGray(mask.pixel(x, line)), qGray(mask.pixel(x, std::min(line + 1, mask.height() - 1)))); };
  // Under the c: the line; under the a: nothing below the baseline.
  const int underC = fw::TruncToInt(Measure("a&&bc") - Measure("c") / 2);
  EXPECT_LT(darkest(underC), 128);
  EXPECT_EQ(darkest(fw::TruncToInt(Measure("a") / 2)), 255);
  EXPECT_EQ(darkest(fw::TruncToInt(Measure("a&&") - 1)), 255);
}

// The underline runs under the mnemonic's whole character, also where
// characters beyond the basic plane (two UTF-16 units each) come before it
// or are it: dark across the middle of the marked character, clear across
// the middle of its neighbours.
struct UnderlineCase {
  const char* name;
  QString row;     // as given
  QString before;  // drawn before the mnemonic
  QString marked;  // the mnemonic character
  QString after;   // the character drawn after it, if any
};

class ButtonMnemonicUnderline : public Caption, public ::testing::WithParamInterface<UnderlineCase> {};

TEST_P(ButtonMnemonicUnderline, LiesUnderTheWholeMarkedCharacter) {
  const UnderlineCase& c = GetParam();
  bool flag = false;
  const Ref<Picture> p = b_->DrawTextRow(c.row, kBlack, kBlack, flag);
  ASSERT_TRUE(p);
  EXPECT_TRUE(flag);
  const QImage mask = p->Mask(false)->ToQImage();
  auto g = fw::New<Picture>(20, 20, 32);
  g->Graphics().FontName(b_->FontName());
  g->Graphics().FontSize(10 * s_);
  const int line = fw::TruncToInt(g->Graphics().FontAscent() + 2 * s_);
  auto darkest = [&](double x) {
    const int at = std::clamp(fw::TruncToInt(x), 0, mask.width() - 1);
    return std::min(qGray(mask.pixel(at, line)), qGray(mask.pixel(at, std::min(line + 1, mask.height() - 1))));
  };
  const double from = Measure(c.before), to = Measure(c.before + c.marked);
  EXPECT_LT(darkest((from + to) / 2), 128) << "under the marked character";
  if (!c.after.isEmpty()) {
    const double next = Measure(c.before + c.marked + c.after);
    // Clear, but for the smoothing of the line's end at fractional scales.
    EXPECT_GT(darkest((to + next) / 2), 192) << "under the character after it";
  }
  if (!c.before.isEmpty()) {
    const double last = Measure(fw::Left(c.before, fw::Length(c.before) - 1));
    EXPECT_GT(darkest((last + from) / 2), 192) << "under the character before it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonMnemonicUnderline,
    ::testing::Values(
        UnderlineCase{"AfterAPair", QStringLiteral("\U0001F600 &Save"), QStringLiteral("\U0001F600 "), "S", "a"},
        UnderlineCase{"AfterTwoPairs", QStringLiteral("\U0001F600\U0001F600&xy"),
                      QStringLiteral("\U0001F600\U0001F600"), "x", "y"},
        UnderlineCase{"APairMarked", QStringLiteral("a&\U0001D5D4b"), "a", QStringLiteral("\U0001D5D4"), "b"},
        UnderlineCase{"AfterACombiningMarkAndAPair", QStringLiteral("e\u0301\U0001F600&Mw"),
                      QStringLiteral("e\u0301\U0001F600"), "M", "w"},
        UnderlineCase{"Letters", "ab&cd", "ab", "c", "d"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Rows: word wrap
// ---------------------------------------------------------------------------

struct WrapCase {
  std::string name;
  QString text;
  QString fitText;  // the width is this text's width ...
  int slack;        // ... plus this many pixels (rounded up first)
  std::vector<QString> rows;
};

class ButtonWrap : public Caption, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(ButtonWrap, BreaksBetweenWords) {
  const WrapCase& c = GetParam();
  b_->Text(c.text);
  const int64_t width = int64_t(std::ceil(Measure(c.fitText))) + c.slack;
  EXPECT_EQ(b_->GetTextArrays(width), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonWrap,
    ::testing::Values(
        WrapCase{"Fits", "aa bb", "aa bb", 0, {"aa bb"}},
        WrapCase{"OnePixelShort", "aa bb", "aa bb", -1, {"aa", "bb"}},
        WrapCase{"Trimmed", "  aa   bb  ", "  aa   bb  ", 2, {"aa   bb"}},
        WrapCase{"BreakDropsTheSpace", "aa bb cc", "aa bb", 0, {"aa bb", "cc"}},
        WrapCase{"Paragraphs", "aa\r\n\rbb\ncc", "aa bb cc", 0, {"aa", "", "bb", "cc"}},
        WrapCase{"Empty", "", "x", 0, {""}},
        // A first word wider than the width leaves an empty row before it.
        WrapCase{"WideFirstWord", "wwwwww x", "w", 0, {"", "wwwwww", "x"}},
        WrapCase{"WideLaterWord", "x wwwwww", "x", 0, {"x", "wwwwww"}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Measuring helpers
// ---------------------------------------------------------------------------

TEST_F(Caption, MeasuringHelpers) {
  auto p = fw::New<Picture>(20, 20, 32);
  fw::Graphics& g = p->Graphics();
  g.FontName(b_->FontName());
  g.FontSize(10 * s_);
  const int64_t a = fw::TruncToInt64(g.TextWidth("a")), b = fw::TruncToInt64(g.TextWidth("b"));
  EXPECT_EQ(ButtonProbe::GetStringWidth(g, "", 100), 0);
  EXPECT_EQ(ButtonProbe::GetStringWidth(g, "ab\nb", 1000), a + b);
  // Each character past the maximum starts a new run.
  EXPECT_EQ(ButtonProbe::GetStringWidth(g, "aaaa", a), a);
  EXPECT_EQ(ButtonProbe::GetStringWidth(g, "aaaa", 2 * a), 2 * a);
  EXPECT_EQ(ButtonProbe::GetStringWidth1(g, "ab\nb", 1000), a + b);
  EXPECT_EQ(ButtonProbe::GetTextWidth(g, "a\r\nabab\rb"), fw::TruncToInt64(g.TextWidth("abab")));
  EXPECT_EQ(ButtonProbe::GetTextWidth(g, ""), 0);

  EXPECT_EQ(ButtonProbe::InStrRev("abcA", "a"), 4);
  EXPECT_EQ(ButtonProbe::InStrRev("abc", "B"), 2);
  EXPECT_EQ(ButtonProbe::InStrRev("abc", "x"), 0);
  EXPECT_EQ(ButtonProbe::InStrRev("abc", "bc"), 0);
  EXPECT_EQ(ButtonProbe::InStrRev("abc", ""), 0);

  // A pair of UTF-16 surrogates is one character.
  const QString grin = QStringLiteral("\U0001F600");
  const int64_t w = fw::TruncToInt64(g.TextWidth(grin));
  EXPECT_EQ(ButtonProbe::GetStringWidth(g, grin + grin + "\n" + grin, 1000), 2 * w);
  EXPECT_EQ(ButtonProbe::GetStringWidth(g, grin + grin + grin, w), w);
  EXPECT_EQ(ButtonProbe::InStrRev("a" + grin + "b", grin), 2);
  EXPECT_EQ(ButtonProbe::InStrRev(grin + "b", "B"), 2);
  EXPECT_EQ(ButtonProbe::InStrRev(grin + "b", QString(QChar(0xD83D))), 0);
  EXPECT_EQ(ButtonProbe::InStrRev("a" + grin, "a" + grin), 0);
}

}  // namespace captiontest
