// The stage over the window: the dimming and its opening measured in
// pixels, the placement of the card at the window's edges, target positions
// through containers, and size changes during a step and a highlight.

#include "tests/controls/tour/TourTestSupport.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"

#include <QImage>

namespace {

using Item = KestovaTour::Item;

class TourStage : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Open();
    tour_ = fw::New<KestovaTour>(window_.data());
    tour_->IsAnimated(false);
  }
  void TearDown() override {
    tour_ = nullptr;
    ControlTest::TearDown();
  }
  int Grey(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

  fw::Ref<KestovaTour> tour_;
};

// On white, the stage is the capture (white) under black at nine tenths,
// itself nine tenths opaque outside the opening and one third inside it.
constexpr int kOutside = 48;   // 25 * 230/255 + 255 * 25/255
constexpr int kInside = 178;   // 25 * 85/255 + 255 * 170/255
constexpr int kTolerance = 4;

TEST_F(TourStage, CutOutAroundARectangleByPixels) {
  tour_->Highlight(fw::Rect(100, 50, 80, 30), -1);
  Advance(50);
  ASSERT_TRUE(tour_->Active());

  // The backdrop's own opacity: 230 of 255 outside, 85 inside.
  const QImage backdrop = KestovaTourProbe::Backdrop(*tour_)->ToQImage();
  EXPECT_NEAR(qAlpha(backdrop.pixel(5, 5)), 230, 2);
  EXPECT_NEAR(qAlpha(backdrop.pixel(140, 65)), 85, 2);

  // The opening is the target grown by 10: (90, 40) sized 100 x 50.
  const QImage screen = tour_test::WindowPicture(window_);
  struct Probe {
    int x, y, expected;
  } probes[] = {
      {140, 65, kInside},  {92, 65, kInside},   {87, 65, kOutside}, {187, 65, kInside},
      {192, 65, kOutside}, {140, 42, kInside},  {140, 37, kOutside}, {140, 87, kInside},
      {140, 92, kOutside}, {400, 300, kOutside}, {90, 40, kOutside},  // a rounded corner
  };
  for (const Probe& p : probes)
    EXPECT_NEAR(Grey(screen, p.x, p.y), p.expected, kTolerance) << "at " << p.x << "," << p.y;
  tour_->Unhighlight();
  Advance(50);
  EXPECT_FALSE(tour_->Active());
}

// The stage at scale factors 1 and 2: the opening's left edge (x = 90) lands
// at trunc(90 * scale); the backdrop was captured at scale 1 and is drawn
// over the stage's whole pixel size.
class TourStageAtScale : public TourStage, public ::testing::WithParamInterface<double> {};

TEST_P(TourStageAtScale, OpeningEdgeLandsOnItsPixel) {
  const double s = GetParam();
  tour_->BorderRadius = 0;
  tour_->Highlight(fw::Rect(100, 50, 80, 30), -1);
  Advance(50);
  fw::DesktopCanvas* stage = KestovaTourProbe::Stage(*tour_);
  ASSERT_NE(stage, nullptr);
  const QImage image = Render(stage, s);
  ASSERT_EQ(image.size(), QSize(int(800 * s), int(600 * s)));
  // Alone, the transparent stage is drawn over the palette's grey, not the
  // window's white: the opening's middle is the reference for inside.
  const int middle = int(65 * s);
  const int inside = Grey(image, int(140 * s), middle);
  const int outside = Grey(image, int(400 * s), middle);
  ASSERT_GT(inside, outside + 100);
  EXPECT_NEAR(Grey(image, int(90 * s) + 1, middle), inside, kTolerance);
  EXPECT_NEAR(Grey(image, int(90 * s) - 2, middle), outside, kTolerance);
  EXPECT_NEAR(Grey(image, int(190 * s) - 2, middle), inside, kTolerance);
  EXPECT_NEAR(Grey(image, int(190 * s) + 1, middle), outside, kTolerance);
  tour_->Unhighlight();
  Advance(50);
}

INSTANTIATE_TEST_SUITE_P(Scales, TourStageAtScale, ::testing::Values(1.0, 2.0));

TEST_F(TourStage, SquareCornersAndOverlayColourKeepTheTransparency) {
  tour_->BorderRadius = 0;
  tour_->HasOverlayColor = true;  // without a colour: the black dim colour
  tour_->Highlight(fw::Rect(100, 50, 80, 30), -1);
  Advance(50);
  QImage screen = tour_test::WindowPicture(window_);
  EXPECT_NEAR(Grey(screen, 90, 40), kInside, kTolerance) << "square corner";
  EXPECT_NEAR(Grey(screen, 400, 300), kOutside, kTolerance);
  tour_->Unhighlight();
  Advance(50);

  // A red overlay tints, but the opening stays as transparent as before.
  tour_->OverlayColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0, 25)));
  tour_->Highlight(fw::Rect(100, 50, 80, 30), -1);
  Advance(50);
  const QImage backdrop = KestovaTourProbe::Backdrop(*tour_)->ToQImage();
  EXPECT_NEAR(qAlpha(backdrop.pixel(5, 5)), 230, 2);
  EXPECT_NEAR(qAlpha(backdrop.pixel(140, 65)), 85, 2);
  screen = tour_test::WindowPicture(window_);
  EXPECT_GT(qRed(screen.pixel(400, 300)), qGreen(screen.pixel(400, 300)) + 100);
  tour_->Unhighlight();
  Advance(50);
}

TEST_F(TourStage, HighlightOfAControlInNestedContainers) {
  auto* outer = new fw::DesktopContainer;
  outer->Width(400);
  outer->Height(300);
  outer->Transparent(true);  // the white window shows through both
  outer->EmbedWithin(window_, 100, 100);
  auto* inner = new fw::DesktopContainer;
  inner->Width(200);
  inner->Height(150);
  inner->Transparent(true);
  inner->EmbedWithin(outer, 50, 40);
  auto* button = new fw::DesktopButton;
  button->Left(20);
  button->Top(30);
  button->Width(60);
  button->Height(20);
  inner->AddControl(button);
  // In the window: 100 + 50 + 20 = 170, 100 + 40 + 30 = 170.
  tour_->Highlight(button, -1);
  Advance(50);
  const QImage screen = tour_test::WindowPicture(window_);
  EXPECT_NEAR(Grey(screen, 165, 180), kInside, kTolerance) << "in the opening, left of the button";
  EXPECT_NEAR(Grey(screen, 157, 180), kOutside, kTolerance) << "left of the opening at 160";
  EXPECT_NEAR(Grey(screen, 200, 157), kOutside, kTolerance) << "above the opening at 160";
  tour_->Unhighlight();
  Advance(50);
}

// Card placement: one step per case, all with the same texts (so the same
// card height), read as each step is shown.
struct Placement {
  const char* name;
  fw::Rect target;  // in window coordinates
  bool asControl;   // a button there, or the rectangle itself
};

TEST_F(TourStage, CardPlacementAtTheWindowEdges) {
  // Measure the card once.
  auto probe = fw::New<KestovaTourItem>(fw::Rect(350, 100, 100, 30), "Title", "Message");
  tour_->Add(probe);
  tour_->Start();
  Advance(50);
  ASSERT_NE(probe->card(), nullptr);
  const int h = probe->card()->Height();
  const int w = probe->card()->Width();
  ASSERT_EQ(w, 300);
  ASSERT_GT(h, 40);
  EXPECT_EQ(probe->card()->Left(), 250);  // centred: (100 - 300) / 2 + 350
  EXPECT_EQ(probe->card()->Top(), 141);   // 100 + 30 + 11
  tour_->Stop();
  Advance(50);
  tour_->RemoveAll();

  struct Case {
    const char* name;
    fw::Rect target;
    bool asControl;
    int left, top;
  } cases[] = {
      {"near_right_edge", {750, 100, 40, 20}, true, 800 - 300 - 5, 131},
      {"left_of_window", {0, 100, 20, 20}, true, 5, 131},
      {"lower_part_goes_above", {350, 560, 100, 30}, true, 250, 560 - h - 11},
      {"fits_nowhere_top_5", {350, 5, 100, 590}, false, 250, 5},
      {"ends_exactly_at_bottom", {350, double(559 - h), 100, 30}, true, 250, 559 - h + 41},
      {"fractional_rect_truncates", {100.7, 50.9, 10, 10}, false, 5, 71},
      {"fractional_rect_above", {400.5, 580.9, 10, 10}, false, 255, int(580.9 - h - 11)},
  };
  for (const Case& c : cases) {
    Item step;
    if (c.asControl) {
      auto* button = window_->AddNew<fw::DesktopButton>();
      button->Left(int(c.target.Left));
      button->Top(int(c.target.Top));
      button->Width(int(c.target.Width));
      button->Height(int(c.target.Height));
      step = fw::New<KestovaTourItem>(button, "Title", "Message");
    } else {
      step = fw::New<KestovaTourItem>(c.target, "Title", "Message");
    }
    tour_->Add(step);
  }
  tour_->Start();
  Advance(50);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    KestovaTourCard* card = tour_->ItemAt(int64_t(i))->card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Height(), h);
    EXPECT_EQ(card->Left(), cases[i].left);
    EXPECT_EQ(card->Top(), cases[i].top);
    tour_->MoveNext();
    Advance(50);
  }
  EXPECT_FALSE(tour_->Active());
}

TEST_F(TourStage, ResizeDuringAStepPlacesTheCardAgain) {
  auto* button = window_->AddNew<fw::DesktopButton>();
  button->Left(680);
  button->Top(100);
  button->Width(100);
  button->Height(24);
  tour_->Add(fw::New<KestovaTourItem>(button, "Title", "Message"));
  tour_->Start();
  Advance(50);
  KestovaTourCard* card = tour_->ItemAt(0)->card();
  EXPECT_EQ(card->Left(), 495);
  window_->Width(700);
  Advance(20);
  EXPECT_EQ(card->Left(), 700 - 300 - 5);
  EXPECT_DOUBLE_EQ(KestovaTourProbe::Backdrop(*tour_)->PointWidth(), 700);
  EXPECT_TRUE(card->isVisible());
  EXPECT_TRUE(caught_.messages.empty());
  tour_->Stop();
  Advance(50);
}

TEST_F(TourStage, ResizeDuringAHighlightRebuildsWithoutFailing) {
  tour_->Add(fw::New<KestovaTourItem>(fw::Rect(10, 10, 10, 10), "t", "m"));
  tour_->Highlight(fw::Rect(500, 100, 80, 30), -1);
  Advance(50);
  window_->Width(650);
  window_->Height(500);
  Advance(20);
  (void)tour_test::WindowPicture(window_);  // paints the stage
  EXPECT_TRUE(caught_.messages.empty());
  EXPECT_DOUBLE_EQ(KestovaTourProbe::Backdrop(*tour_)->PointWidth(), 650);
  EXPECT_DOUBLE_EQ(KestovaTourProbe::Backdrop(*tour_)->PointHeight(), 500);
  EXPECT_NEAR(Grey(tour_test::WindowPicture(window_), 540, 115), kInside, kTolerance);
  tour_->Unhighlight();
  Advance(50);
  EXPECT_FALSE(tour_->Active());
}

// Every style draws part of the snapshot half way through "in", and the
// live card alone once it is in.
class TourStyles : public TourStage, public ::testing::WithParamInterface<int> {};

TEST_P(TourStyles, SnapshotDrawnDuringTheAnimationOnly) {
  tour_->IsAnimated(true);
  tour_->AnimationStyle = KestovaTour::AnimationStyles(GetParam());
  tour_->Add(fw::New<KestovaTourItem>(fw::Rect(350, 100, 100, 30), "Title", "Message"));
  tour_->Start();
  Advance(130);  // about half way in
  KestovaTourCard* card = tour_->ItemAt(0)->card();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->isVisible()) << "the snapshot stands in for the card";
  ASSERT_TRUE(tour_->ItemAt(0)->cardImage());
  // Outside the opening the stage is uniformly dark; the card is light.
  const QImage screen = tour_test::WindowPicture(window_);
  int light = 0;
  for (int y = 0; y < screen.height(); y += 2)
    for (int x = 0; x < screen.width(); x += 2) {
      const bool opening = x >= 338 && x <= 462 && y >= 88 && y <= 142;
      if (!opening && Grey(screen, x, y) > 100) ++light;
    }
  EXPECT_GT(light, 50);
  EXPECT_TRUE(caught_.messages.empty());
  Advance(300);
  EXPECT_TRUE(card->isVisible());
  tour_->Stop();
  Advance(400);
  EXPECT_FALSE(tour_->Active());
  EXPECT_FALSE(tour_->ItemAt(0)->cardImage());
}

INSTANTIATE_TEST_SUITE_P(Tour, TourStyles, ::testing::Range(0, 11));

}  // namespace
