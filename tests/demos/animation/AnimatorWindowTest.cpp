// The animator window opened from its card, on the fake clock: its design,
// the click tweens (size, caption colour, read-outs, plot), the hover fade
// and its turn back, the tween length from the field, Stop with its shake,
// NextKeyframe, a resize during a click, the Chaining sequences of the
// button and the window with their debug lines, a close while they play, and
// the picture after a click at scale factors 1 and 2.

#include "AnimationDemoTestSupport.h"

#include "demos/animation/wndAnimator.h"
#include "foundation/base/KestovaAnimator.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

using namespace animationdemotest;
using fw::Color;

namespace {

class AnimatorWindow : public AnimationDemoTest {
 protected:
  void SetUp() override {
    AnimationDemoTest::SetUp();
    w = OpenFromCard<wndAnimator>(QStringLiteral("Animator"));
    ASSERT_NE(w, nullptr);
    settle();
  }
  void click() { testinput::Click(w->cnvTarget(), QPointF(100, 100)); }
  QRect bounds() const {
    const fw::Rect& r = w->drawBounds();
    return QRect(int(r.Left), int(r.Top), int(r.Width), int(r.Height));
  }
  QRect canvas() const { return QRect(0, 0, w->cnvTarget()->Width(), w->cnvTarget()->Height()); }
  // The button's Left at every 10 ms for the time given.
  std::vector<int> leftsOver(fw::DesktopButton* button, int milliseconds) {
    std::vector<int> lefts;
    for (int t = 0; t < milliseconds; t += 10) {
      Advance(10);
      lefts.push_back(button->Left());
    }
    return lefts;
  }
  wndAnimator* w = nullptr;
};

// The turning points of a run of places: each value held or reached after
// a different one, without the steps in between (those away from the ends).
std::vector<int> extremes(const std::vector<int>& values, int centre, int offset) {
  std::vector<int> out;
  for (int v : values)
    if ((v == centre - offset || v == centre + offset) && (out.empty() || out.back() != v)) out.push_back(v);
  return out;
}

TEST_F(AnimatorWindow, OpensAsDesigned) {
  EXPECT_EQ(w->Title(), "Animator");
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(600, 688 + kHeader));
  ASSERT_EQ(w->pmEasing()->RowCount(), 31);
  EXPECT_EQ(w->pmEasing()->RowTextAt(0), "Linear");
  EXPECT_EQ(w->pmEasing()->RowTextAt(23), "ElasticOut");
  EXPECT_EQ(w->pmEasing()->RowTextAt(30), "BounceInOut");
  EXPECT_EQ(w->pmEasing()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->fldSpeed()->Text(), "2500");
  EXPECT_EQ(w->currentBGColor(), Color::RGB(255, 0, 0));
  EXPECT_EQ(w->textColor(), Color::RGB(255, 255, 255));
  EXPECT_EQ(bounds(), QRect(0, 0, 600, 314));
  EXPECT_EQ(w->cnvTarget()->Top(), 86 + kHeader);
  EXPECT_EQ(w->btnBounce()->Top(), 3 + kHeader);
  EXPECT_EQ(w->lblElapsed()->Text(), "0");
}

TEST_F(AnimatorWindow, ClicksShrinkAndGrowTheAreaAndFadeTheCaption) {
  click();
  Advance(1250);
  EXPECT_EQ(w->lblElapsed()->Text(), "1.25000");
  EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d{5,6}$").match(w->lblPercent()->Text()).hasMatch())
      << w->lblPercent()->Text().toStdString();
  Advance(1260);
  EXPECT_EQ(bounds(), QRect(290, 147, 20, 20));
  EXPECT_EQ(w->textColor(), Color::RGB(0, 0, 0));
  for (const char* key : {"cnvTarget_width", "cnvTarget_height", "plot", "cnvTarget_text_color_red",
                          "cnvTarget_text_color_green", "cnvTarget_text_color_blue"})
    EXPECT_EQ(debugLines.count(QStringLiteral("Starting ") + key), 1) << key;
  // About one point per tick of the 2500 ms tween.
  EXPECT_GE(w->animPoints().size(), 245u);
  EXPECT_LE(w->animPoints().size(), 252u);
  EXPECT_DOUBLE_EQ(w->animPoints().back().y(), 0);

  click();
  Advance(10);
  EXPECT_EQ(w->animPoints().size(), 1u);  // emptied by the click
  Advance(2600);
  EXPECT_EQ(bounds(), canvas());
  EXPECT_EQ(w->textColor(), Color::RGB(255, 255, 255));
}

TEST_F(AnimatorWindow, HoverFadesTurnBackFromTheColourReached) {
  testinput::Enter(w->cnvTarget(), QPointF(100, 100));
  Advance(1000);
  const Color reached = w->currentBGColor();
  EXPECT_GT(reached.Blue(), 0);
  EXPECT_LT(reached.Blue(), 255);
  testinput::Leave(w->cnvTarget());
  Advance(1300);  // 2300 ms from the entry
  EXPECT_GT(w->currentBGColor().Red(), reached.Red());
  EXPECT_NE(w->currentBGColor(), Color::RGB(255, 0, 0));
  Advance(220);  // the fade back ends where the entry fade would have
  EXPECT_EQ(w->currentBGColor(), Color::RGB(255, 0, 0));
  // Hover tweens leave the read-outs alone.
  EXPECT_EQ(w->lblElapsed()->Text(), "0");
  EXPECT_EQ(w->lblPercent()->Text(), "0");
}

struct LengthCase {
  const char* typed;
  int64_t length;
};

class AnimatorLength : public AnimatorWindow, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AnimatorLength, TheFieldGivesWholeMilliseconds) {
  w->fldSpeed()->Text(QString::fromLatin1(GetParam().typed));
  click();
  auto operation = fw::As<KestovaAnimatorOperation>(w->gaDemo()->Operation(0));
  ASSERT_TRUE(operation);
  EXPECT_EQ(operation->Length(), GetParam().length);
  if (GetParam().length > 0) return;
  // No length: the end values at the first tick, and 100 % done.
  Advance(10);
  EXPECT_EQ(bounds(), QRect(290, 147, 20, 20));
  EXPECT_EQ(w->textColor(), Color::RGB(0, 0, 0));
  EXPECT_EQ(w->lblPercent()->Text(), "100.00000");
  ASSERT_FALSE(w->animPoints().empty());
  EXPECT_DOUBLE_EQ(w->animPoints().back().x(), w->cnvPlot()->Width());
}

INSTANTIATE_TEST_SUITE_P(Typed, AnimatorLength,
                         ::testing::Values(LengthCase{"2500.9", 2500}, LengthCase{"", 0}, LengthCase{"abc", 0},
                                           LengthCase{"0", 0}, LengthCase{"-40", -40}));

TEST_F(AnimatorWindow, StopEndsTheClickAtTheNextTickAndShakesTheButton) {
  click();
  Advance(500);
  const int left = w->btnStop()->Left();
  w->btnStop()->Press();
  Advance(10);
  EXPECT_EQ(bounds(), QRect(290, 147, 20, 20));
  EXPECT_EQ(w->textColor(), Color::RGB(0, 0, 0));
  EXPECT_LT(w->animPoints().back().x(), w->cnvPlot()->Width());  // stopped short of 100 %
  const std::vector<int> lefts = leftsOver(w->btnStop(), 1200);
  EXPECT_EQ(extremes(lefts, left, 5),
            (std::vector<int>{left + 5, left - 5, left + 5, left - 5, left + 5, left - 5}));
  EXPECT_EQ(lefts.back(), left);
  // Each swing takes 133 ms: the first reaches its end no earlier.
  const auto firstAtEnd = std::find(lefts.begin(), lefts.end(), left + 5) - lefts.begin();
  EXPECT_GE((firstAtEnd + 2) * 10, 133);
}

TEST_F(AnimatorWindow, NextKeyframeEndsTheClickWithoutAShake) {
  click();
  Advance(500);
  const int left = w->btnNextKeyframe()->Left();
  w->btnNextKeyframe()->Press();
  Advance(10);
  EXPECT_EQ(bounds(), QRect(290, 147, 20, 20));
  const std::vector<int> lefts = leftsOver(w->btnNextKeyframe(), 300);
  EXPECT_TRUE(std::all_of(lefts.begin(), lefts.end(), [left](int l) { return l == left; }));
}

TEST_F(AnimatorWindow, StopWhileIdleEndsTheNextRunAtOnce) {
  w->btnStop()->Press();
  Advance(1200);  // the shake runs out; the engine's request stays
  click();
  Advance(10);
  EXPECT_EQ(bounds(), QRect(290, 147, 20, 20));
}

TEST_F(AnimatorWindow, AResizeResetsTheAreaToTheCanvas) {
  click();
  Advance(500);
  ASSERT_NE(bounds(), canvas());
  w->Width(700);
  EXPECT_EQ(bounds(), QRect(0, 0, 700, 314));
}

TEST_F(AnimatorWindow, ChainingLogsItsStagesAndReturnsTheButton) {
  fw::DesktopButton* button = w->btnBounce();
  button->Press();
  Advance(200);
  button->Press();  // during the run: nothing
  bool sawMidResize = false;
  for (int t = 0; t < 7000 && !linesStarting("We bounced!").size(); t += 10) {
    Advance(10);
    if (!sawMidResize && !debugLines.isEmpty() && debugLines.last() == "At Keyframe: MidResize") {
      sawMidResize = true;
      EXPECT_EQ(button->Left(), 243);
      EXPECT_EQ(button->Width(), 160);
    }
  }
  EXPECT_TRUE(sawMidResize);
  QStringList stages;
  for (const QString& line : debugLines)
    if (!line.startsWith("textsize") && (stages.isEmpty() || stages.last() != line)) stages << line;
  EXPECT_EQ(stages, (QStringList{"At Keyframe: MidBounce", "At Keyframe: BeforeResize", "At Keyframe: MidResize",
                                 "We bounced!"}));
  const QStringList sizes = linesStarting("textsize");
  EXPECT_FALSE(sizes.isEmpty());
  EXPECT_TRUE(std::all_of(sizes.begin(), sizes.end(), [](const QString& l) { return l == "textsize: 0"; }));
  // The size lines of the first two stages lie on both sides of MidBounce.
  EXPECT_EQ(debugLines.first(), "textsize: 0");
  const auto mid = debugLines.indexOf("At Keyframe: MidBounce");
  EXPECT_EQ(debugLines.at(mid + 1), "textsize: 0");
  EXPECT_EQ(QRect(button->Left(), button->Top(), button->Width(), button->Height()),
            QRect(283, 3 + kHeader, 80, 22));
}

TEST_F(AnimatorWindow, ChainingRunsTheWindowThroughItsStagesBackToThePress) {
  const QRect press(w->Left(), w->Top(), w->Width(), w->Height());
  w->btnBounce()->Press();
  std::vector<QRect> seen;
  for (int t = 0; t < 6000; t += 10) {
    Advance(10);
    seen.emplace_back(w->Left(), w->Top(), w->Width(), w->Height());
    if (t == 3000) w->Left(press.left() + 37);  // moved by hand meanwhile
  }
  const auto has = [&seen](auto pred) { return std::any_of(seen.begin(), seen.end(), pred); };
  EXPECT_TRUE(has([&](const QRect& r) { return r.left() == press.left() + 20; }));
  EXPECT_TRUE(has([&](const QRect& r) { return r.left() == press.left() - 20; }));
  EXPECT_TRUE(has([&](const QRect& r) { return r.height() == press.height() / 2; }));
  // 100 to the left while 200 wider (the offscreen platform keeps a window
  // that grows past the screen's edge a few points off the place asked for).
  EXPECT_TRUE(has([&](const QRect& r) {
    return r.left() <= press.left() - 90 && r.width() == press.width() + 200 && r.height() == press.height();
  }));
  EXPECT_EQ(seen.back(), press);
  // The button's chain runs a little longer than the window's. Let it end:
  // an animator still playing when the test's clock stops holds itself for
  // good, which the sanitized run reports as a leak.
  for (int t = 0; t < 2000 && linesStarting("We bounced!").isEmpty(); t += 10) Advance(10);
  EXPECT_EQ(linesStarting("We bounced!").size(), 1);
}

// Closed while both chains play: the button's delegates no longer reach the
// window, and the chains run out and let go (no tick left pending; the
// sanitized run reports an animator left behind).
TEST_F(AnimatorWindow, ClosingDuringChainingLetsBothChainsRunOutQuietly) {
  w->btnBounce()->Press();
  Advance(3000);
  ASSERT_EQ(clock_.Clock().PendingCount(), 2);  // the button's and the window's engine
  const QStringList linesAtClose = debugLines;
  delete w;
  w = nullptr;
  Advance(4000);
  EXPECT_EQ(debugLines, linesAtClose);
  EXPECT_EQ(clock_.Clock().PendingCount(), 0);
}

TEST_F(AnimatorWindow, PictureAfterAClick) {
  click();
  Advance(2600);
  settle();
  for (double scale : {1.0, 2.0}) {
    const QImage image = demotest::RenderWindow(w, scale);
    // In pixels of the picture, whatever scale factor the program runs at.
    const double ratio = image.devicePixelRatio();
    const auto at = [&](double x, double y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
    const double top = 86 + kHeader;  // the target's top on the window
    // Red inside the centred square; the window's own background around it.
    EXPECT_EQ(at(300, top + 150), QColor(255, 0, 0)) << scale;
    EXPECT_EQ(at(50, top + 40), at(5, 420 + kHeader)) << scale;
    // The dark bevel outline around the whole target.
    EXPECT_EQ(at(0, top + 100).rgb(), Color::DarkBevelColor().ToQColor().rgb()) << scale;
    // Black caption pixels in the middle band of the target.
    int black = 0;
    for (int x = 150; x < 450; ++x)
      for (int y = int(top) + 140; y < int(top) + 175; ++y)
        if (at(x, y).lightness() < 60) ++black;
    EXPECT_GT(black, 20) << scale;
    // The plot's red curve lies between its two blue guides.
    const double plotTop = 476 + kHeader;
    EXPECT_EQ(at(300, plotTop + 53), QColor(0, 0, 255)) << scale;
    EXPECT_EQ(at(300, plotTop + 159), QColor(0, 0, 255)) << scale;
    int redInside = 0, redOutside = 0;
    for (int x = 2; x < 598; x += 2)
      for (int y = 2; y < 210; ++y) {
        const QColor c = at(x, plotTop + y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++(y > 52 && y < 161 ? redInside : redOutside);
      }
    EXPECT_GT(redInside, 100) << scale;
    EXPECT_EQ(redOutside, 0) << scale;
  }
}

}  // namespace
