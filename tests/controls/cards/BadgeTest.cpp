// The badge: its events follow the pointer while enabled, whatever IsButton
// says, Pressed comes with a release outside the badge too, a disabled badge
// takes no press, the fitted font follows the text (also as kept between
// runs), and the badge renders at scale factors 1 and 2.

#include "controls/cards/KestovaBadge.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/PersistentCache.h"
#include "framework/core/Timer.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const QColor kFill(30, 30, 120);

class BadgeTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    badge = Add<KestovaBadge>(10, 10, 80, 24);
    badge->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(30, 30, 120)));
    badge->TextColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
    badge->Pressed = [this] { log.push_back("pressed"); };
    badge->MouseEnter = [this] { log.push_back("enter"); };
    badge->MouseExit = [this] { log.push_back("exit"); };
  }
  // The rows holding the text's white ink, looked for in the middle half
  // of the width (clear of the rounded corners).
  static int InkHeight(const QImage& image) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
        if (image.pixelColor(x, y) == QColor(255, 255, 255)) {
          if (top < 0) top = y;
          bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
  }
  KestovaBadge* badge = nullptr;
  std::vector<std::string> log;
};

TEST_F(BadgeTest, EventsFollowThePointerWithOrWithoutIsButton) {
  for (bool button : {false, true}) {
    badge->IsButton(button);
    testinput::Enter(badge);
    testinput::Press(badge, {10, 10});
    testinput::Release(badge, {200, 200});  // outside the badge
    testinput::Leave(badge);
    Advance(600);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "pressed", "exit", "enter", "pressed", "exit"}));
}

TEST_F(BadgeTest, DisabledRaisesNothing) {
  badge->Enabled(false);
  testinput::Enter(badge);
  testinput::Click(badge, {10, 10});
  testinput::Leave(badge);
  EXPECT_TRUE(log.empty());
}

// The font is fitted once per text: a longer text is fitted anew, smaller.
TEST_F(BadgeTest, ALongerTextIsFittedSmaller) {
  badge->Text("Hi");
  const int shortText = InkHeight(Render(badge, 1));
  Render(badge, 1);  // painting again changes nothing
  EXPECT_EQ(InkHeight(Render(badge, 1)), shortText);
  badge->Text("Hi there, all");
  const int longText = InkHeight(Render(badge, 1));
  EXPECT_GT(longText, 0);
  EXPECT_LT(longText, shortText);
}

// A badge opened in its window fits as a badge painted alone does; a change
// made between the opening and the first paint is not lost to the fit.
TEST_F(BadgeTest, AFitAfterOpeningMatchesAFitAtThePaint) {
  Open();
  const auto place = [this](int top) {
    auto* b = new KestovaBadge;
    b->Text("Hi");
    b->Left(10);
    b->Top(top);
    b->Width(80);
    b->Height(24);
    window_->AddControl(b);  // opens it
    return b;
  };
  KestovaBadge* opened = place(40);
  KestovaBadge* renamed = place(70);
  renamed->Text("Hi there, all");  // changed after it opened
  const int fromOpening = InkHeight(Render(opened, 1));
  const int afterChange = InkHeight(Render(renamed, 1));
  badge->Text("Hi");
  EXPECT_EQ(fromOpening, InkHeight(Render(badge, 1)));
  badge->Text("Hi there, all");
  EXPECT_EQ(afterChange, InkHeight(Render(badge, 1)));
  EXPECT_LT(afterChange, fromOpening);
}

// A badge fitted for the first time paints the estimate at once and runs the
// whole fit right after, which is kept from then on.
TEST_F(BadgeTest, AFirstFitPaintsAtOnceAndIsKeptRightAfter) {
  fw::PersistentCache::SaveAndForgetAll();
  QFile::remove(fw::PersistentCache::FilePath(QStringLiteral("badge-fits")));
  fw::PersistentCache& cache = fw::PersistentCache::Named(QStringLiteral("badge-fits"));
  badge->Text("First fit");
  KestovaBadge::FitInput in;
  in.text = QStringLiteral("First fit");
  in.font = badge->TextFont();
  in.width = 80;
  in.height = 24;
  const QObject* self = badge;
  const QImage first = Render(badge, 1);
  EXPECT_EQ(fw::Timer::PendingCallCount(self, "settleFit"), 1);
  // Changes before it runs: one whole fit, of what the badge holds by then.
  badge->Text("Another text");
  (void)Render(badge, 1);
  badge->Text("First fit");
  EXPECT_EQ(Render(badge, 1), first);
  EXPECT_EQ(fw::Timer::PendingCallCount(self, "settleFit"), 1);
  Advance(10);
  EXPECT_EQ(fw::Timer::PendingCallCount(self, "settleFit"), 0);
  const int hits = cache.Hits();
  EXPECT_EQ(KestovaBadge::StoredFitFontSize(in), KestovaBadge::fitFontSize(in));
  EXPECT_EQ(cache.Hits(), hits + 1) << "kept";
  EXPECT_EQ(Render(badge, 1), first);
  // A kept fit paints without another.
  badge->Text("Other");
  badge->Text("First fit");
  (void)Render(badge, 1);
  EXPECT_EQ(fw::Timer::PendingCallCount(self, "settleFit"), 0);
}

// A pill at scale factors 1 and 2: the middle is the fill, the far corner is
// outside the rounding, and the text stays inside the margins.
class BadgeScale : public BadgeTest, public ::testing::WithParamInterface<double> {};

TEST_P(BadgeScale, PillAtTheScale) {
  const double s = GetParam();
  badge->IsPill(true);
  badge->Text("");
  QImage image = Render(badge, s);
  ASSERT_EQ(image.width(), int(80 * s));
  ASSERT_EQ(image.height(), int(24 * s));
  EXPECT_EQ(image.pixelColor(int(40 * s), int(12 * s)), kFill);
  EXPECT_NE(image.pixelColor(0, 0), kFill);
  badge->Text("42");
  image = Render(badge, s);
  const int ink = InkHeight(image);
  EXPECT_GT(ink, int(6 * s));
  EXPECT_LT(ink, int(24 * s) - int(6 * s));
}

INSTANTIATE_TEST_SUITE_P(Scales, BadgeScale, ::testing::Values(1.0, 2.0));

// The fit measures fewer sizes than a plain bisection over every size from 1
// to 1000 points, and must still give what that bisection (with its check of
// the ten sizes below the boundary) gives: the plain one here, measuring
// every probe.
double PlainFit(const KestovaBadge::FitInput& in) {
  std::vector<double> sizes{1.0};
  while (sizes.back() < 1000) sizes.push_back(double(float(sizes.back() + 0.2)));
  const fw::Ref<fw::Picture> ruler = KestovaSuite::MeasuringPicture(in.scale);
  fw::Graphics& g = ruler->Graphics();
  if (!in.font.isEmpty()) g.FontName(in.font);
  g.Bold(in.bold);
  const double a = 6 * in.scale + 2 * double(in.padding);
  const double b = in.pill ? std::min(in.width, in.height) / 3 : a;
  const auto fits = [&](size_t i) {
    g.FontSize(sizes[i]);
    return in.width - b > g.TextWidth(in.text) && in.height - a > g.TextHeight();
  };
  size_t lo = 0, hi = sizes.size() - 1;
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (fits(mid)) lo = mid + 1;
    else hi = mid;
  }
  for (size_t i = lo >= 10 ? lo - 10 : 0; i < lo; ++i)
    if (!fits(i)) return sizes[i];
  return sizes[lo];
}

struct FitCase {
  const char* text;
  double width, height;
  int64_t padding;
  bool pill, bold;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << '"' << c.text << "\" " << c.width << 'x' << c.height; }

class BadgeFit : public BadgeTest, public ::testing::WithParamInterface<std::tuple<FitCase, double>> {};

KestovaBadge::FitInput fitInput(const FitCase& c, double scale) {
  KestovaBadge::FitInput in;
  in.text = QString::fromUtf8(c.text);
  in.font = QStringLiteral("System");
  in.bold = c.bold;
  in.pill = c.pill;
  in.padding = c.padding;
  in.width = c.width;
  in.height = c.height;
  in.scale = scale;
  return in;
}

TEST_P(BadgeFit, GivesThePlainBisectionsSize) {
  const auto& [c, scale] = GetParam();
  const KestovaBadge::FitInput in = fitInput(c, scale);
  EXPECT_EQ(KestovaBadge::fitFontSize(in), PlainFit(in));
}

// The fit kept between runs: the first run (an empty cache) measures, the
// next one reads the same size back without measuring.
// What a badge paints before its whole fit has run.
TEST_P(BadgeFit, TheEstimateIsTheFit) {
  const auto& [c, scale] = GetParam();
  const KestovaBadge::FitInput in = fitInput(c, scale);
  EXPECT_EQ(KestovaBadge::EstimatedFitFontSize(in), KestovaBadge::fitFontSize(in));
}

TEST_P(BadgeFit, IsKeptBetweenRunsUnchanged) {
  const auto& [c, scale] = GetParam();
  const KestovaBadge::FitInput in = fitInput(c, scale);
  fw::PersistentCache& cache = fw::PersistentCache::Named(QStringLiteral("badge-fits"));
  fw::PersistentCache::SaveAndForgetAll();
  QFile::remove(fw::PersistentCache::FilePath(QStringLiteral("badge-fits")));
  const double plain = PlainFit(in);
  const int hits = cache.Hits();
  EXPECT_EQ(KestovaBadge::StoredFitFontSize(in), plain) << "cold";
  EXPECT_EQ(cache.Hits(), hits);

  fw::PersistentCache::SaveAndForgetAll();
  EXPECT_EQ(KestovaBadge::StoredFitFontSize(in), plain) << "warm";
  EXPECT_EQ(cache.Hits(), hits + 1);

  KestovaBadge::FitInput other = in;
  other.text += QStringLiteral("!");
  EXPECT_EQ(KestovaBadge::StoredFitFontSize(other), PlainFit(other)) << "another text is another key";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadgeFit,
    ::testing::Combine(
        ::testing::Values(
            // The main window's three badges.
            FitCase{"Take a Tour", 100, 24, 0, false, false}, FitCase{"Subscribe Now!", 162, 39, 4, false, false},
            FitCase{"See Plans...", 142, 39, 4, false, false},
            // Held by the width, by the height, a pill, bold.
            FitCase{"A much longer text than the badge holds", 120, 60, 0, false, false},
            FitCase{"W", 300, 30, 2, false, true}, FitCase{"42", 80, 24, 0, true, false},
            // Nothing fits; no text; large enough for sizes near the end of the range.
            FitCase{"Hi", 8, 8, 0, false, false}, FitCase{"", 80, 24, 0, false, false},
            FitCase{"Hi", 4000, 1500, 0, false, false}, FitCase{"Hi", 4000, 400, 0, false, false},
            // Far from a line a little higher than its size: narrow and tall, wide and low.
            FitCase{"iiiiiiiiiiii", 40, 300, 0, false, false}, FitCase{"Low", 400, 13, 0, false, true},
            // Margins that leave no room.
            FitCase{"Hi", 12, 40, 0, false, false}, FitCase{"Hi", 80, 24, 12, false, false},
            // Padding at the 64-bit ends: no room, and a room as high as can be.
            FitCase{"Hi", 80, 24, std::numeric_limits<int64_t>::max(), false, false},
            FitCase{"Hi", 80, 24, std::numeric_limits<int64_t>::min(), false, false}),
        ::testing::Values(1.0, 2.0)));

}  // namespace
