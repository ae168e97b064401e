// The slideshow control: its defaults and limits, the paint (background,
// indicator strip, border) at scale factors 1 and 2, the pointer and the
// keys, and which setters repaint and which only drop the slides'
// renderings.

#include "SlideshowTestSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

using namespace slideshowtest;

// Counts its paints.
struct Counting : KestovaSlideshow {
  int paints = 0;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    // The base paint has to run: it is what makes the slide renderings that the Setters test looks
    // for.
    KestovaSlideshow::onPaint(g, areas);
  }
};

TEST_F(SlideshowTest, Defaults) {
  Make(0);
  EXPECT_EQ(show->ImageInterval(), 5000);
  EXPECT_EQ(show->TransitionLength(), 1000);
  EXPECT_EQ(show->SelectedItemIndex(), -1);
  EXPECT_EQ(show->Transition(), Transitions::Fade);
  EXPECT_TRUE(show->AllowKeyboardNavigation());
  EXPECT_TRUE(show->PauseOnFocus());
  EXPECT_TRUE(show->PauseOnHover());
  EXPECT_TRUE(show->HasBackground());
  EXPECT_FALSE(show->HasBorder());
  EXPECT_TRUE(show->ShowSelectionIndicator());
  EXPECT_EQ(show->ContentFontSize(), 12);
  EXPECT_EQ(show->TitleFontSize(), 0);
  EXPECT_FALSE(show->IsRunning());
}

TEST_F(SlideshowTest, ImageIntervalIsAtLeast250) {
  Make(0);
  show->ImageInterval(100);
  EXPECT_EQ(show->ImageInterval(), 250);
  show->ImageInterval(250);
  EXPECT_EQ(show->ImageInterval(), 250);
  show->ImageInterval(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(show->ImageInterval(), std::numeric_limits<int64_t>::max());
  show->ImageInterval(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(show->ImageInterval(), 250);
}

TEST_F(SlideshowTest, SelectedItemIndexIsHeldToTheLastSlideAndANegativeOneKeptUntilThePaint) {
  Make(0);
  // The upper limit is the slide count less 1: 99 gives 0 - 1 = -1 in an empty show and 3 - 1 = 2
  // once three slides are added.
  show->SelectedItemIndex(99);
  EXPECT_EQ(show->SelectedItemIndex(), -1);
  for (int i = 0; i < 3; ++i) show->Add(NewSlide(ColorOf(i)));
  show->SelectedItemIndex(99);
  EXPECT_EQ(show->SelectedItemIndex(), 2);
  show->SelectedItemIndex(-5);
  // Read before Shot on purpose: the setter lets a negative index through, and the paint is what
  // turns it into 0.
  EXPECT_EQ(show->SelectedItemIndex(), -5);
  const QImage image = Shot();
  EXPECT_EQ(At(image, 200, 100).rgba(), kRed);  // slide 0
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  show->SelectedItemIndex(std::numeric_limits<int64_t>::min());
  Shot();
  EXPECT_EQ(show->SelectedItemIndex(), 0);
}

// The parameter is the scale factor. Positions passed to At are in points and hold for both
// factors, while pixel() takes raw image pixels, which is why those calls derive their coordinates
// from the image's size.
class Painting : public SlideshowTest, public ::testing::WithParamInterface<double> {
 protected:
  // n slides without pictures, so the background shows through them.
  void MakeBare(int n, int width = 400, int height = 300) {
    Make(0, width, height);
    for (int i = 0; i < n; ++i) show->Add(fw::New<Slide>(nullptr));
  }
};

TEST_P(Painting, ANewControlPaintsBlack) {
  const double s = GetParam();
  Make(0, 100, 60);
  const QImage image = Shot(s);
  ASSERT_EQ(image.width(), int(100 * s));
  for (QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1), QPoint(image.width() / 2, image.height() - 8)})
    EXPECT_EQ(image.pixel(p), kBlack);
}

TEST_P(Painting, TheIndicatorOfFiveSlidesIsCentredFourPointsAboveTheBottom) {
  const double s = GetParam();
  MakeBare(5);
  // A band that is not seen, on the black base: white bars.
  show->ContentBackgroundColor(Group(0xFF000000));
  const QImage image = Shot(s);
  // 24 x 5 - 4 = 116 points wide at (400 - 116) / 2 = 142, 300 - 12 = 288.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // A bar is 20 points wide with a gap of 4, hence the step of 24: the last one starts at 142 +
    // 96 = 238 and ends at 258.
    const double left = 142 + 24 * i;
    // The top byte of a colour word is transparency: &h96 is 150, leaving 255 - 150 = 105 of 255,
    // so white over black gives grey 105.
    const QColor want = i == 0 ? QColor(255, 255, 255) : QColor(105, 105, 105);  // &h96FFFFFF over black
    EXPECT_TRUE(Near(At(image, left + 0.5, 288.5, s), want));
    EXPECT_TRUE(Near(At(image, left + 19.5, 295.5, s), want));
    EXPECT_EQ(At(image, left + 21, 292, s).rgba(), kBlack);  // the gap
  }
  // Half a point outside the strip on its four sides. With the hits at 0.5 and 19.5 across and
  // 288.5 and 295.5 down, these pin the bars to 20 x 8 points.
  EXPECT_EQ(At(image, 141.5, 292, s).rgba(), kBlack);
  EXPECT_EQ(At(image, 258.5, 292, s).rgba(), kBlack);
  EXPECT_EQ(At(image, 152, 287.5, s).rgba(), kBlack);
  EXPECT_EQ(At(image, 152, 296.5, s).rgba(), kBlack);
}

TEST_P(Painting, TheCurrentBarFollowsTheSelectedSlide) {
  const double s = GetParam();
  MakeBare(5);
  show->ContentBackgroundColor(Group(0xFF000000));
  show->SelectedItemIndex(3);
  const QImage image = Shot(s);
  // Bar 3 starts at 142 + 3 x 24 = 214, and 10 more is its middle.
  EXPECT_EQ(At(image, 142 + 72 + 10, 292, s).rgba(), kWhite);
  EXPECT_TRUE(Near(At(image, 142 + 10, 292, s), QColor(105, 105, 105)));
}

TEST_P(Painting, WithTheDefaultsTheBarsAreWhiteOverTheTranslucentBand) {
  const double s = GetParam();
  MakeBare(2);
  const QImage image = Shot(s);
  // The band, &hA5FFFFFF over black, is grey 90 (the next slide's band does
  // not show through it at rest); the other bar, &h96FFFFFF, brings it to
  // 90 + 165 x 105 / 255.
  EXPECT_TRUE(Near(At(image, 10, 292, s), QColor(90, 90, 90))) << At(image, 10, 292, s).name().toStdString();
  // Two bars take 2 x 24 - 4 = 44 points, so they start at 178 and 202 and their middles are 188
  // and 212. The current bar is opaque and hides the band's grey.
  EXPECT_EQ(At(image, 200 - 22 + 10, 292, s).rgba(), kWhite);
  EXPECT_TRUE(Near(At(image, 200 + 2 + 10, 292, s), QColor(158, 158, 158))) << At(image, 212, 292, s).name().toStdString();
}

TEST_P(Painting, AWhiteContentBackgroundTakesBlackBars) {
  const double s = GetParam();
  MakeBare(2);
  show->ContentBackgroundColor(Group(0x00FFFFFF));
  const QImage image = Shot(s);
  EXPECT_EQ(At(image, 188, 292, s).rgba(), kBlack);
  // Black at 105 of 255 over white leaves 255 - 105 = 150.
  EXPECT_TRUE(Near(At(image, 212, 292, s), QColor(150, 150, 150)));  // &h96000000 over white
  EXPECT_EQ(At(image, 200, 292, s).rgba(), kWhite);                   // the gap
}

TEST_P(Painting, OneSlideHasOneBar) {
  const double s = GetParam();
  MakeBare(1);
  show->ContentBackgroundColor(Group(0xFF000000));
  const QImage image = Shot(s);
  EXPECT_EQ(At(image, 190.5, 288.5, s).rgba(), kWhite);
  EXPECT_EQ(At(image, 209.5, 295.5, s).rgba(), kWhite);
  EXPECT_EQ(At(image, 189.5, 292, s).rgba(), kBlack);
  EXPECT_EQ(At(image, 210.5, 292, s).rgba(), kBlack);
}

TEST_P(Painting, TheBorderNeedsSlides) {
  const double s = GetParam();
  Make(0, 100, 60);
  show->HasBorder(true);
  show->BorderColor(Group(0x0000FF00));
  // Without slides the paint leaves the border out although HasBorder is true; adding one slide is
  // enough to bring it.
  EXPECT_EQ(Shot(s).pixel(0, 0), kBlack);
  show->Add(fw::New<Slide>(nullptr));
  const QImage image = Shot(s);
  // Group takes 0 in the top byte as opaque, while a QImage pixel has alpha 255 there, so
  // 0x0000FF00 reads back as 0xFF00FF00.
  EXPECT_EQ(image.pixel(0, image.height() / 2), 0xFF00FF00);
  EXPECT_EQ(image.pixel(image.width() / 2, 0), 0xFF00FF00);
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2), 0xFF00FF00);
  EXPECT_EQ(image.pixel(image.width() / 2, image.height() - 1), 0xFF00FF00);
  EXPECT_EQ(At(image, 50, 10, s).rgba(), kBlack);
}

TEST_P(Painting, TheBackgroundTakesItsColourOrNone) {
  const double s = GetParam();
  MakeBare(1, 100, 60);
  show->ShowSelectionIndicator(false);
  show->BackgroundColor(Group(0x000000FF));
  EXPECT_EQ(At(Shot(s), 50, 30, s).rgba(), kBlue);
  show->HasBackground(false);
  const QColor under = At(Shot(s), 50, 30, s);  // the canvas's own starting colour, not black
  EXPECT_GT(under.lightness(), 200);
}

TEST_P(Painting, AResizeRendersTheSlidesAgainAtTheNewSize) {
  const double s = GetParam();
  Make(2, 100, 60);
  Shot(s);
  ASSERT_TRUE(SlideAt(0)->buffer());
  show->Width(200);
  // The rendering goes in the Width setter, not at the next paint. The probe at x = 190 lies
  // beyond the old width of 100, so red there needs a new rendering.
  EXPECT_FALSE(SlideAt(0)->buffer());
  const QImage image = Shot(s);
  EXPECT_EQ(At(image, 190, 10, s).rgba(), kRed);
  EXPECT_EQ(SlideAt(0)->buffer()->PointWidth(), 200);
}

TEST_P(Painting, ATransitionOutsideTheSixteenCuts) {
  const double s = GetParam();
  Make(2, 100, 60);
  show->Transition(Transitions(99));
  EXPECT_EQ(At(Shot(s), 50, 20, s).rgba(), kRed);
  show->MoveNext(false);
  // Half of the default 1000 ms. A fade would show a mix of red and blue here; a value without a
  // transition shows the next slide at once.
  Advance(500);
  EXPECT_EQ(At(Shot(s), 50, 20, s).rgba(), kBlue);
}

TEST_P(Painting, AFrameOfATransitionDrawsBothSlides) {
  const double s = GetParam();
  Make(2, 200, 100);
  show->Transition(Transitions::SlideLeft);
  show->MoveNext(false);
  // Halfway, the slides have moved by half the width, so the seam is near 100 of 200 points: 95 is
  // still the old slide and 105 the new one.
  Advance(500);
  const QImage image = Shot(s);
  EXPECT_EQ(At(image, 95, 40, s).rgba(), kRed);
  EXPECT_EQ(At(image, 105, 40, s).rgba(), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Scales, Painting, ::testing::Values(1.0, 2.0));

// ---- Pointer and keys ---------------------------------------------------------------

TEST_F(SlideshowTest, PressedComesForAReleaseInsideBothEdgesIncluded) {
  Make(1, 400, 300);
  std::vector<fw::Point> presses;
  show->Pressed = [&](fw::Point p) { presses.push_back(p); };
  testinput::Press(show, {10, 10});
  testinput::Release(show, {400, 300});
  testinput::Press(show, {10, 10});
  testinput::Release(show, {-1, 150});
  testinput::Press(show, {10, 10});
  testinput::Release(show, {150, 301});
  // Of the three releases, (400, 300) counts as inside a 400 x 300 show, while x = -1 and y = 301
  // don't. The handler gets the release point, not the press at (10, 10).
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].X, 400);
  EXPECT_EQ(presses[0].Y, 300);
}

TEST_F(SlideshowTest, PauseOnHoverIsFalseWhilePressedRunsAndRestoredAfter) {
  Make(1);
  for (bool before : {true, false}) {
    show->PauseOnHover(before);
    bool inside = true;
    show->Pressed = [&](fw::Point) {
      inside = show->PauseOnHover();
      // Overwritten on purpose: when the handler returns, the show puts back the value from before
      // the click, so this write is lost.
      show->PauseOnHover(!before);
    };
    testinput::Click(show, {20, 20});
    EXPECT_FALSE(inside);
    EXPECT_EQ(show->PauseOnHover(), before);
  }
}

// A Pressed handler that asks its user, the window closed meanwhile: the
// show closes in the question's loop, nothing of it is written after, and
// it is freed once the click is through.
TEST_F(SlideshowTest, APressedHandlerWhoseWindowClosesWhileItAsksLeavesNothingWritten) {
  Make(1);
  // A QPointer turns null when its object is destroyed, so it can still be asked once show itself
  // may dangle.
  QPointer<KestovaSlideshow> held(show);
  show->Pressed = [this](fw::Point) {
    QEventLoop asking;
    // Runs inside asking.exec(), the first event loop after it is queued, so the window closes
    // with the handler still on the stack. The second timer ends the loop; without it exec would
    // not return.
    QTimer::singleShot(0, window_, [this] { window_->Close(); });
    QTimer::singleShot(20, &asking, &QEventLoop::quit);
    asking.exec();
  };
  testinput::Click(show, {20, 20});
  EXPECT_TRUE(!held || held->IsClosed()) << "the window's close takes the show";
  // A deferred deletion waits for an event loop, and the test runs none after the click, so it is
  // delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(held) << "and frees it once the click is through";
}

TEST_F(SlideshowTest, APressedHandlerMovesTheShowWhileThePointerIsOver) {
  Make(2);
  // PauseOnHover is true by default and the pointer is now over the show; a move asked for in code
  // has to start all the same.
  testinput::Enter(show);
  show->Pressed = [&](fw::Point) { show->MoveNext(false); };
  testinput::Click(show, {20, 20});
  EXPECT_TRUE(show->IsTransitioning());
}

TEST_F(SlideshowTest, TheArrowKeysMoveThroughTheTransition) {
  Make(3);
  EXPECT_TRUE(testinput::Key(show, Qt::Key_Right));
  EXPECT_TRUE(show->IsTransitioning());
  // Ten past the transition's 1000 ms, so the move is finished, and well short of the 5000 ms
  // interval, so the show doesn't move on by itself.
  Advance(1010);
  EXPECT_EQ(show->SelectedItemIndex(), 1);
  EXPECT_TRUE(testinput::Key(show, Qt::Key_Left));
  Advance(1010);
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  EXPECT_FALSE(testinput::Key(show, Qt::Key_Up));
  EXPECT_FALSE(show->IsTransitioning());
}

TEST_F(SlideshowTest, WithoutKeyboardNavigationTheArrowsAreNeitherTakenNorMove) {
  Make(3);
  show->AllowKeyboardNavigation(false);
  EXPECT_FALSE(testinput::Key(show, Qt::Key_Right));
  EXPECT_FALSE(testinput::Key(show, Qt::Key_Left));
  EXPECT_FALSE(show->IsTransitioning());
  Advance(1010);
  EXPECT_EQ(show->SelectedItemIndex(), 0);
}

// ---- Setters: repaint, drop the renderings ------------------------------------------

struct SetterCase {
  const char* name;
  std::function<void(KestovaSlideshow&)> set;
  bool repaints;
  bool dropsRenderings;
};

class Setters : public SlideshowTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(Setters, RepaintOrDropTheRenderings) {
  auto* counting = Add<Counting>(10, 10, 200, 100);
  show = counting;
  show->Add(NewSlide(ColorOf(0)));
  Open();
  QCoreApplication::processEvents();
  ASSERT_TRUE(SlideAt(0)->buffer());
  counting->paints = 0;
  GetParam().set(*show);
  // Checked before events are processed: ShowSelectionIndicator drops the rendering and also
  // repaints, and that paint would make a new one and hide the drop.
  EXPECT_EQ(!SlideAt(0)->buffer(), GetParam().dropsRenderings);
  QCoreApplication::processEvents();
  EXPECT_EQ(counting->paints > 0, GetParam().repaints);
  // The same value again changes nothing.
  QCoreApplication::processEvents();
  // May be null: a setter that drops without repainting, such as ContentColor, leaves no rendering
  // until something else paints. The comparison then checks that it stays null.
  const auto kept = SlideAt(0)->buffer();
  counting->paints = 0;
  GetParam().set(*show);
  QCoreApplication::processEvents();
  EXPECT_EQ(counting->paints, 0);
  EXPECT_EQ(SlideAt(0)->buffer(), kept);
}

// Made once and shared, so a setter called twice gets the very same object and the second call
// really is the same value.
const fw::Ref<fw::ColorGroup>& red() {
  static const auto group = Group(0x00FF0000);
  return group;
}

// What the show draws itself asks for a repaint; what goes into a slide's rendering drops it and
// waits for the next paint. ShowSelectionIndicator does both, because the strip is the show's
// while the band's height depends on it. The values have to differ from the defaults, or the first
// call would change nothing.
INSTANTIATE_TEST_SUITE_P(
    Slideshow, Setters,
    ::testing::Values(SetterCase{"BackgroundColor", [](KestovaSlideshow& s) { s.BackgroundColor(red()); }, true, false},
                      SetterCase{"BorderColor", [](KestovaSlideshow& s) { s.BorderColor(red()); }, true, false},
                      SetterCase{"HasBackground", [](KestovaSlideshow& s) { s.HasBackground(false); }, true, false},
                      SetterCase{"HasBorder", [](KestovaSlideshow& s) { s.HasBorder(true); }, true, false},
                      SetterCase{"ShowSelectionIndicator", [](KestovaSlideshow& s) { s.ShowSelectionIndicator(false); },
                                 true, true},
                      SetterCase{"ContentBackgroundColor", [](KestovaSlideshow& s) { s.ContentBackgroundColor(red()); },
                                 false, true},
                      SetterCase{"ContentColor", [](KestovaSlideshow& s) { s.ContentColor(red()); }, false, true},
                      SetterCase{"TitleColor", [](KestovaSlideshow& s) { s.TitleColor(red()); }, false, true},
                      SetterCase{"ContentFontBold", [](KestovaSlideshow& s) { s.ContentFontBold(true); }, false, true},
                      SetterCase{"ContentFontItalic", [](KestovaSlideshow& s) { s.ContentFontItalic(true); }, false, true},
                      SetterCase{"ContentFontName", [](KestovaSlideshow& s) { s.ContentFontName("DejaVu Serif"); }, false,
                                 true},
                      SetterCase{"ContentFontSize", [](KestovaSlideshow& s) { s.ContentFontSize(20); }, false, true},
                      SetterCase{"ContentFontUnderline", [](KestovaSlideshow& s) { s.ContentFontUnderline(true); }, false,
                                 true},
                      SetterCase{"TitleFontBold", [](KestovaSlideshow& s) { s.TitleFontBold(true); }, false, true},
                      SetterCase{"TitleFontItalic", [](KestovaSlideshow& s) { s.TitleFontItalic(true); }, false, true},
                      SetterCase{"TitleFontName", [](KestovaSlideshow& s) { s.TitleFontName("DejaVu Serif"); }, false,
                                 true},
                      SetterCase{"TitleFontSize", [](KestovaSlideshow& s) { s.TitleFontSize(20); }, false, true},
                      SetterCase{"TitleFontUnderline", [](KestovaSlideshow& s) { s.TitleFontUnderline(true); }, false,
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlideshowTest, TheTitleAndContentColoursColourTheTexts) {
  Make(1, 300, 100);
  auto slide = SlideAt(0);
  slide->Image(nullptr);
  slide->Title(QStringLiteral("MMMMMMMM"));
  show->TitleFontSize(30);
  show->TitleFontBold(true);
  show->TitleColor(Group(0x0000FF00));
  slide->paint(300, 100);
  const QImage image = slide->buffer()->ToQImage();
  // Counts fully opaque pure green. Blended glyph edges don't match, so the large bold title
  // matters: its strokes have solid insides.
  int green = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == 0xFF00FF00) ++green;
  EXPECT_GT(green, 100);
}

}  // namespace

namespace {

using namespace slideshowtest;

TEST_F(SlideshowTest, AShowWiderThanAPicturePaintsItsSlidesAndTransitions) {
  Make(2, 40000, 20);
  show->Transition(Transitions::BlindsVertical);
  const auto windowShot = [&](double s) {
    kestova::test::EffectiveScale effective(s);
    return window_->grab().toImage();
  };
  // Both factors run on one show. The first pass starts at slide 0, red, and its move ends at
  // slide 1, so the second starts blue; its own move wraps back to 0, which the index check after
  // the loop relies on.
  for (double s : {1.0, 2.0}) {
    const QImage image = windowShot(s);
    // Above the band, which takes the other 18 points.
    EXPECT_EQ(At(image, 20, 11, s).rgba(), s == 1 ? kRed : kBlue);
    show->MoveNext(false);
    // The first wait stops halfway, so the grab paints a frame of the transition; 500 + 600 then
    // passes the 1000 ms and the move is finished before the next factor.
    Advance(500);
    windowShot(s);
    Advance(600);
  }
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  EXPECT_TRUE(TakeCaught().empty());
}

}  // namespace
