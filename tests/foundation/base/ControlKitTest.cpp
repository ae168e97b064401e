// The control kit: the property helper (an unchanged value asks for no
// paint, a changed one for exactly one), the layout cache (dropped by a
// setter that says so, a resize and a change of scale factor, and by
// nothing else), the picture cache, withheld events and work after a paint.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using KestovaSuite::Dirty;

// A control of the kit's rhythm: a bar whose width comes from its layout.
class Probe : public KestovaSuite::BaseCanvas {
 public:
  // The cached value holds geometry in the control's own coordinates, so painting and hit testing
  // can read the same bar.
  struct Layout {
    fw::Rect bar;
  };

  int Fill() const { return fill_; }
  // Passing Dirty::Layout drops the layout and with it the picture, because the bar's width is
  // derived from this value. Setting 75 over the initial 50 moves both stamps; setting 50 again
  // moves neither.
  void Fill(int value) { setProperty(fill_, value, Dirty::Layout); }
  QString Caption() const { return caption_; }
  // With no Dirty argument a change drops the picture but keeps the layout, which suits a value
  // that the bar's geometry does not read.
  void Caption(const QString& value) { setProperty(caption_, value); }
  bool Hot() const { return hot_; }
  // Dirty::Repaint asks for a paint and leaves both caches standing, so the next paint reuses the
  // picture already drawn.
  void Hot(bool value) { setProperty(hot_, value, Dirty::Repaint); }

  // The function given to Get runs when the cached layout is missing or stale; otherwise the
  // stored value is returned. Counting inside it therefore counts computations, not reads.
  const Layout& layout() const {
    return layout_.Get(*this, [&] {
      ++layoutCount;
      // Dividing by 100.0 keeps the width in floating point. A control 100 wide with a fill of 50
      // gets a bar 50 wide; at 200 wide the same fill gives 100.
      return Layout{fw::Rect(0, 0, Width() * fill_ / 100.0, Height())};
    });
  }
  // Asking through layout() rather than a rectangle saved by onPaint lets this answer before any
  // paint has happened.
  bool HitBar(double x, double y) const { return layout().bar.Contains(fw::Point(x, y)); }

  int paintCount = 0;
  mutable int layoutCount = 0;
  // One-shot hook that lets a test run code while onPaint is still on the stack.
  std::function<void()> duringPaint;

  using KestovaSuite::BaseCanvas::Withhold;
  int PictureDraws() const { return int(picture_.DrawCount()); }
  const KestovaSuite::PictureArea& PictureArea() const { return picture_.Area(); }

 protected:
  // Each run is counted, whether or not the picture has to be drawn again; PictureDraws() counts
  // the redraws separately. A repaint served from the cache raises the first count alone.
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) override {
    ++paintCount;
    const fw::Rect bar = layout().bar;
    picture_.Get(*this, [&](fw::Graphics& pg) {
      pg.DrawingColor(fw::Color::RGB(0, 0, 255));
      pg.FillRectangle(bar.Left, bar.Top, bar.Width, bar.Height);
    });
    picture_.Draw(g);
    // The exchange empties the member before the hook is called, so a paint caused by the hook
    // itself would not run it a second time.
    if (auto f = std::exchange(duringPaint, nullptr)) f();  // once
  }

 private:
  int fill_ = 50;
  QString caption_;
  bool hot_ = false;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable KestovaSuite::PictureCache picture_;
};

// Shared helpers for the tests that need a Probe. They run the event loop at fixed points so that
// paints already pending are not counted against the change under test.
class ControlKitTest : public kestova::test::ControlTest {
 protected:
  Probe* OpenProbe() {
    Probe* probe = Add<Probe>(10, 10, 100, 20);
    Open();
    // Lets the opening paint happen here, so tests start from a control that has settled.
    QCoreApplication::processEvents();
    return probe;
  }
  // The paints a change asks for, counted once the event loop has run.
  int PaintsAfter(Probe* probe, const std::function<void()>& change) {
    // Drains whatever is still queued before the baseline is read; a leftover paint would
    // otherwise be added to the result.
    QCoreApplication::processEvents();
    const int before = probe->paintCount;
    change();
    change();  // the same value again asks for nothing more
    QCoreApplication::processEvents();
    return probe->paintCount - before;
  }
};

// ---------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------

struct PropertyCase {
  const char* name;
  std::function<void(Probe*)> change;
  // Expected number of onPaint runs, as a difference from the count before the change.
  int paints;
  bool layoutDropped;
  bool pictureDropped;
};

// WithParamInterface is used instead of TestWithParam because ControlTest already brings in
// testing::Test, and a second copy of that base would make the fixture ambiguous.
class PropertyHelper : public ControlKitTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyHelper, RepaintsOnceOnlyOnAChange) {
  const PropertyCase& c = GetParam();
  Probe* probe = OpenProbe();
  // Both stamps are read before the change. They are compared for inequality alone, so the test
  // depends on a stamp moving and not on how far it moves.
  const uint64_t layout = probe->LayoutStamp(), picture = probe->PictureStamp();
  // This call performs the change, so it has to come before the two stamp checks below.
  EXPECT_EQ(PaintsAfter(probe, [&] { c.change(probe); }), c.paints);
  EXPECT_EQ(probe->LayoutStamp() != layout, c.layoutDropped);
  EXPECT_EQ(probe->PictureStamp() != picture, c.pictureDropped);
}

// The unchanged rows repeat Probe's initial values: 50, an empty caption and false. If those
// initial values are altered, these rows turn into real changes and must be altered too.
INSTANTIATE_TEST_SUITE_P(
    Kit, PropertyHelper,
    ::testing::Values(
        PropertyCase{"UnchangedInt", [](Probe* p) { p->Fill(50); }, 0, false, false},
        PropertyCase{"ChangedInt", [](Probe* p) { p->Fill(75); }, 1, true, true},
        PropertyCase{"UnchangedText", [](Probe* p) { p->Caption(QString()); }, 0, false, false},
        PropertyCase{"ChangedText", [](Probe* p) { p->Caption(QStringLiteral("x")); }, 1, false, true},
        PropertyCase{"UnchangedFlag", [](Probe* p) { p->Hot(false); }, 0, false, false},
        PropertyCase{"ChangedFlagRepaintOnly", [](Probe* p) { p->Hot(true); }, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------

struct LayoutCase {
  const char* name;
  std::function<void(Probe*)> change;
  bool recomputed;
  // Checked as well as the count, so that a stale layout cannot pass: the bar must match the fill
  // and width now in force.
  double barWidth;  // after the change
};

class LayoutDropping : public ControlKitTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutDropping, RecomputedOnlyWhenDropped) {
  const LayoutCase& c = GetParam();
  Probe* probe = OpenProbe();
  (void)probe->layout();
  // Taken after a first read has filled the cache, so the first computation is not counted.
  const int before = probe->layoutCount;
  c.change(probe);
  const double width = probe->layout().bar.Width;
  (void)probe->layout();
  // The layout was read twice since the change, yet a dropped layout may be computed just once:
  // the second read has to find the stored value.
  EXPECT_EQ(probe->layoutCount - before, c.recomputed ? 1 : 0);
  EXPECT_DOUBLE_EQ(width, c.barWidth);
}

// The control starts 100 wide with a fill of 50. A fill of 20 gives 100 * 20 / 100 = 20, and a
// width of 200 gives 200 * 50 / 100 = 100.
INSTANTIATE_TEST_SUITE_P(
    Kit, LayoutDropping,
    ::testing::Values(
        LayoutCase{"Nothing", [](Probe*) {}, false, 50},
        LayoutCase{"LayoutSetter", [](Probe* p) { p->Fill(20); }, true, 20},
        LayoutCase{"PictureSetter", [](Probe* p) { p->Caption(QStringLiteral("x")); }, false, 50},
        LayoutCase{"Resize", [](Probe* p) { p->Width(200); }, true, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlKitTest, LayoutRecomputedAtAScaleChange) {
  Probe* probe = OpenProbe();
  (void)probe->layout();
  const int before = probe->layoutCount;
  {
    // The inner block bounds the scale change; its end is the second change the test relies on.
    kestova::test::ScaleScope twice(2);
    (void)probe->layout();
    (void)probe->layout();
    EXPECT_EQ(probe->layoutCount - before, 1);
  }
  (void)probe->layout();
  // Going back to the first scale counts as a change too, so the total is 2: one computation
  // inside the block and one after it.
  EXPECT_EQ(probe->layoutCount - before, 2);
}

TEST_F(ControlKitTest, HitTestNeedsNoPaint) {
  Probe* probe = Add<Probe>(0, 0, 100, 20);  // never shown, never painted
  // The bar is 50 wide here, so 49 and 51 lie on either side of its right edge.
  EXPECT_TRUE(probe->HitBar(49, 10));
  EXPECT_FALSE(probe->HitBar(51, 10));
  EXPECT_EQ(probe->paintCount, 0);
}

// ---------------------------------------------------------------------------
// Picture
// ---------------------------------------------------------------------------

TEST_F(ControlKitTest, PictureRedrawnOnlyWhenDropped) {
  Probe* probe = OpenProbe();
  const int drawn = probe->PictureDraws();
  probe->Hot(true);  // drawn over the picture: no redraw
  // Forces a paint, so the unchanged draw count below shows the cached picture being reused and
  // not merely that nothing was painted.
  probe->Refresh();
  QCoreApplication::processEvents();
  EXPECT_EQ(probe->PictureDraws(), drawn);
  // onPaint does not draw the caption; the extra picture draw comes purely from the setter
  // dropping the picture.
  probe->Caption(QStringLiteral("new"));
  QCoreApplication::processEvents();
  EXPECT_EQ(probe->PictureDraws(), drawn + 1);
}

class PictureScale : public ControlKitTest, public ::testing::WithParamInterface<double> {};

TEST_P(PictureScale, BarCoversItsLayoutAtTheScale) {
  const double s = GetParam();
  Probe* probe = OpenProbe();
  // A control of 100 by 20 points becomes an image of 200 by 40 pixels at scale 2, where pixel 99
  // is the last blue one and pixel 100 the first outside the bar.
  const QImage image = Render(probe, s);
  ASSERT_EQ(image.width(), int(100 * s));
  ASSERT_EQ(image.height(), int(20 * s));
  // The bar ends at 50 points: the last blue pixel and the first one after.
  EXPECT_EQ(image.pixelColor(int(50 * s) - 1, int(10 * s)), QColor(0, 0, 255));
  EXPECT_NE(image.pixelColor(int(50 * s), int(10 * s)), QColor(0, 0, 255));
}

// This covers every test of the suite, including those defined further down. Both scales are whole
// numbers, so the int conversions in the checks lose nothing.
INSTANTIATE_TEST_SUITE_P(Kit, PictureScale, ::testing::Values(1.0, 2.0));

// A control too wide for a picture: its picture covers the part in view, in
// the control's own coordinates, and follows the control as it moves.
TEST_P(PictureScale, TooWideForAPictureDrawsThePartInView) {
  const double s = GetParam();
  Probe* probe = Add<Probe>(10, 10, 40000, 20);
  probe->Fill(51);  // the bar ends at 20,400 points
  Open();
  QImage image = Render(window_, s);
  // The area is in pixels and starts at the control's own corner. The control sits at 10, so the
  // 790 points in view reach 800 in the window.
  EXPECT_EQ(probe->PictureArea(), (KestovaSuite::PictureArea{0, 0, int(790 * s), int(20 * s), s}));
  EXPECT_EQ(image.pixelColor(int(15 * s), int(20 * s)), QColor(0, 0, 255));
  // Window position 795 is 785 in the control, still inside the area and well short of the bar's
  // end at 20,400.
  EXPECT_EQ(image.pixelColor(int(795 * s), int(20 * s)), QColor(0, 0, 255));

  // Moved left by 20,000 points: the bar's end lies at 400 in the window.
  const int drawn = probe->PictureDraws();
  // The bar's end moves to 20,400 - 20,000 = 400. The area must now start 20,000 points into the
  // control, which costs one redraw.
  probe->Left(-20000);
  image = Render(window_, s);
  EXPECT_EQ(probe->PictureDraws(), drawn + 1);
  EXPECT_EQ(probe->PictureArea().x, int(20000 * s));
  EXPECT_EQ(image.pixelColor(int(399 * s), int(20 * s)), QColor(0, 0, 255));
  EXPECT_NE(image.pixelColor(int(401 * s), int(20 * s)), QColor(0, 0, 255));
}

// Under a pixel there is no picture and nothing is drawn.
TEST_P(PictureScale, UnderAPixelDrawsNothing) {
  const double s = GetParam();
  Probe* probe = Add<Probe>(10, 10, 0, 20);
  Open();
  Render(window_, s);
  EXPECT_TRUE(probe->PictureArea().IsEmpty());
  // An absolute count, since this control is new: not even the opening paint drew a picture.
  EXPECT_EQ(probe->PictureDraws(), 0);
}

// The part of a piece of a face (left, top, width, height in the control's
// pixels) that an area holds, counted from the piece's corner.
struct PartCase {
  const char* name;
  KestovaSuite::PictureArea area;
  // Fractional, because a piece may start between pixels, while its width and height are whole.
  double left, top;
  int width, height;
  KestovaSuite::PictureArea part;
};
class PictureAreaPart : public ::testing::TestWithParam<PartCase> {};
TEST_P(PictureAreaPart, HoldsWhatTheAreaShows) {
  const PartCase& c = GetParam();
  const KestovaSuite::PictureArea part = c.area.PartOf(c.left, c.top, c.width, c.height);
  // For an empty result the position carries no meaning, so emptiness alone is checked.
  if (c.part.IsEmpty()) EXPECT_TRUE(part.IsEmpty());
  else EXPECT_EQ(part, c.part);
}
// In the left-edge row the area spans 1000 to 1800 and the piece starts at 500, so the part starts
// 1000 - 500 = 500 into the piece and is 800 wide. In the last row the piece starts at -10, so its
// first 10 pixels are skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureAreaPart,
    ::testing::Values(
        PartCase{"WholeAreaWholePiece", {0, 0, 600, 80, 2}, 20, 10, 100, 40, {0, 0, 100, 40, 2}},
        PartCase{"PieceOverTheAreasLeftEdge", {1000, 0, 800, 40, 1}, 500, 0, 5000, 40, {500, 0, 800, 40, 1}},
        PartCase{"PieceOutsideIsEmpty", {1000, 0, 800, 40, 1}, 0, 0, 100, 40, {0, 0, 0, 40, 1}},
        PartCase{"HalfPixelsOutward", {0, 0, 100, 10, 1}, 6.5, 0, 50, 10, {0, 0, 50, 10, 1}},
        PartCase{"CutToAPicturesLimit", {0, 0, 32767, 10, 1}, -10, 0, 40000, 10, {10, 0, 32767, 10, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Events and work after a paint
// ---------------------------------------------------------------------------

TEST_F(ControlKitTest, WithheldEventsReachNoHandler) {
  Probe* probe = OpenProbe();
  int moves = 0, downs = 0;
  probe->MouseMove = [&](double, double) { ++moves; };
  probe->MouseDown = [&](double, double) { ++downs; return true; };
  // MouseDown is left out of the mask on purpose: its count of 1 shows that input did reach the
  // control while moves were withheld.
  probe->Withhold(fw::ControlEvents::MouseMove | fw::ControlEvents::Keys);
  testinput::Hover(probe, {5, 5});
  testinput::Press(probe, {5, 5});
  testinput::Release(probe, {5, 5});
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(downs, 1);
  bool keyRaised = false;
  probe->KeyDown = [&](const QString&) { keyRaised = true; return true; };
  // Focus has to be allowed and then taken before the key is sent; without it, a silent KeyDown
  // would prove nothing.
  probe->AllowFocus(true);
  probe->SetFocus();
  testinput::Key(probe, Qt::Key_A, QStringLiteral("a"));
  EXPECT_FALSE(keyRaised);
}

struct GestureProbe : KestovaUIControl {
  using KestovaUIControl::Withhold;
};

TEST_F(ControlKitTest, GestureEventsWithheld) {
  auto* control = Add<GestureProbe>(0, 0, 50, 50);
  int presses = 0;
  control->PointerPress = [&](fw::Point&, KestovaUIControl::MouseButtons) { ++presses; };
  Open();
  // The first click shows that the handler works, so the unchanged count after Withhold can be put
  // down to withholding.
  testinput::Click(control, {5, 5});
  EXPECT_EQ(presses, 1);
  control->Withhold(KestovaUIControl::GestureEvents::PointerPress);
  Advance(600);
  testinput::Click(control, {5, 5});
  EXPECT_EQ(presses, 1);
}

TEST_F(ControlKitTest, AfterPaintRunsOnceThePaintIsDone) {
  Probe* probe = OpenProbe();
  // Starts as true so that the last check passes only if the callback ran and found the paint
  // finished.
  bool ranInsidePaint = true;
  int runs = 0;
  probe->duringPaint = [&] {
    probe->AfterPaint([&] {
      ++runs;
      ranInsidePaint = probe->IsPainting();
    });
    // Still inside onPaint: the work has been queued but must not have run yet.
    EXPECT_EQ(runs, 0);
  };
  // The checks follow without running the event loop, so this call has to paint, and run the
  // queued work, before it returns.
  probe->Refresh(true);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(ranInsidePaint);
  probe->AfterPaint([&] { ++runs; });  // no paint running: at once
  EXPECT_EQ(runs, 2);
}

}  // namespace
