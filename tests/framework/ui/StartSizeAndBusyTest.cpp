// A window's starting size (what its Opening and its first showing do to
// its size raises no resize, for the window or its containers; a minimum
// above the designed size holds only once the window has opened), and the
// shape and busy controls: the oval, the progress wheel, the indeterminate
// progress bar, segments sized to fit and a single-line label's line ends.

#include "UiTestHelpers.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopOval.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopProgressWheel.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/ControlTest.h"

#include <QLabel>
#include <QProgressBar>

using namespace fw;
using uitest::WindowTest;

// ---------------------------------------------------------------------------
// Starting size
// ---------------------------------------------------------------------------

using StartSize = WindowTest;

TEST_F(StartSize, GrowthInOpeningAndTheFirstShowingAreNoResize) {
  DesktopWindow* w = NewWindow(300, 200);
  auto* container = new DesktopContainer;
  container->EmbedWithin(w, 0, 0, 300, 200);
  container->LockLeft(true);
  container->LockTop(true);
  container->LockRight(true);
  container->LockBottom(true);
  int windowResized = 0, windowResizing = 0, containerResized = 0;
  w->Resized = [&] { ++windowResized; };
  w->Resizing = [&] { ++windowResizing; };
  container->Resized = [&] { ++containerResized; };
  // Opening grows the window, as the demonstration header does.
  w->Opening = [&] {
    EXPECT_FALSE(w->ReportsResizes());
    EXPECT_TRUE(w->TakingStartingSize());
    w->Height(w->Height() + 74);
  };
  w->Show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->ReportsResizes());
  EXPECT_FALSE(w->TakingStartingSize());
  EXPECT_EQ(w->Height(), 274);
  EXPECT_EQ(container->Height(), 274);  // the locks still applied
  EXPECT_EQ(windowResized, 0);
  EXPECT_EQ(windowResizing, 0);
  EXPECT_EQ(containerResized, 0);

  w->Width(320);
  EXPECT_EQ(windowResized, 1);
  EXPECT_EQ(windowResizing, 1);
  EXPECT_EQ(containerResized, 1);
  w->Width(320);  // no change, no event
  EXPECT_EQ(windowResized, 1);
}

TEST_F(StartSize, AContainersOwnOpeningStillSeesItsResizes) {
  // A control's Opening comes before the window's: what a container does
  // to its size there is reported, as content that lays itself out needs.
  DesktopWindow* w = NewWindow(300, 200);
  auto* outer = new DesktopContainer;
  auto* inner = new DesktopContainer;
  inner->EmbedWithin(outer, 0, 0, 100, 100);
  outer->EmbedWithin(w, 0, 0, 200, 200);
  int resized = 0;
  inner->Resized = [&] { ++resized; };
  // Inner controls open first, so the inner container is open here.
  outer->Opening = [&] { inner->Width(150); };
  w->Show();
  EXPECT_EQ(resized, 1);
}

TEST_F(StartSize, APlainShowSettlesOnceTheEventLoopRuns) {
  DesktopWindow* w = NewWindow(300, 200);
  int resized = 0;
  w->Resized = [&] { ++resized; };
  w->show();
  EXPECT_TRUE(w->IsOpen());
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->ReportsResizes());
  w->Height(250);
  EXPECT_EQ(resized, 1);
}

TEST_F(StartSize, AMinimumAboveTheDesignHoldsOnlyOnceOpen) {
  // Designed 836 high with a minimum of 910: the header's 74 points bring
  // it to its minimum, not 74 points past it.
  DesktopWindow* w = NewWindow(638, 836);
  w->MinimumWidth(638);
  w->MinimumHeight(910);
  EXPECT_EQ(w->Height(), 836);
  w->Opening = [&] { w->Height(w->Height() + 74); };
  w->Show();
  EXPECT_EQ(w->Width(), 638);
  EXPECT_EQ(w->Height(), 910);
  w->Height(700);  // the minimum holds now
  EXPECT_EQ(w->Height(), 910);
  w->resize(500, 500);
  EXPECT_EQ(w->Width(), 638);
  EXPECT_EQ(w->Height(), 910);
}

TEST_F(StartSize, AWindowStillBelowItsMinimumAfterOpeningIsBroughtUpWithoutAResize) {
  DesktopWindow* w = NewWindow(300, 200);
  w->MinimumHeight(260);
  int resized = 0;
  w->Resized = [&] { ++resized; };
  w->Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Height(), 260);
  EXPECT_EQ(resized, 0);
}

// ---------------------------------------------------------------------------
// Oval, wheel, indeterminate bar
// ---------------------------------------------------------------------------

class BusyAndShapes : public kestova::test::ControlTest {
 protected:
  // What shows where a control draws nothing.
  static QColor windowColour() { return QApplication::palette().color(QPalette::Window); }
};

TEST_F(BusyAndShapes, AnOvalFillsItsEllipseInsideItsBorderAndLeavesTheCorners) {
  auto* oval = Add<DesktopOval>(10, 10, 100, 60);
  oval->FillColor(Color::RGB(255, 0, 0));
  oval->BorderColor(Color::RGB(0, 0, 255));
  oval->BorderThickness(2);
  Open();
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage img = Render(oval, scale);
    const double dpr = img.devicePixelRatio();  // the program's own factor times scale
    auto at = [&](double x, double y) { return img.pixelColor(int(x * dpr), int(y * dpr)); };
    EXPECT_EQ(at(50, 30), QColor(255, 0, 0)) << "the centre is filled";
    EXPECT_EQ(at(2, 2), windowColour()) << "a corner shows the window";
    // One point inside the 2-point border (its outer edge is smoothed).
    EXPECT_EQ(at(50, 1), QColor(0, 0, 255)) << "the border at the top";
    EXPECT_EQ(at(1, 30), QColor(0, 0, 255)) << "the border at the left";
  }
}

TEST_F(BusyAndShapes, AnOvalWithoutFillOrBorderDrawsNothing) {
  auto* oval = Add<DesktopOval>(10, 10, 40, 40);
  oval->FillColor(Ref<ColorGroup>());
  oval->BorderThickness(0);
  Open();
  const QImage img = Render(oval, 1);
  EXPECT_EQ(img.pixelColor(20, 20), windowColour());
  EXPECT_EQ(img.pixelColor(0, 20), windowColour());
}

TEST_F(BusyAndShapes, TheWheelTurnsFromOpeningToClosingAndDrawsItsSpokesRoundAnEmptyCentre) {
  auto* wheel = new DesktopProgressWheel;
  EXPECT_EQ(wheel->Width(), 16);
  EXPECT_EQ(wheel->Height(), 16);
  wheel->Left(10);
  wheel->Top(10);
  wheel->Width(40);
  wheel->Height(40);
  EXPECT_FALSE(wheel->Spinning());
  window_->AddControl(wheel);
  Open();
  EXPECT_TRUE(wheel->Spinning());
  EXPECT_EQ(wheel->LeadingSpoke(), 0);
  Advance(DesktopProgressWheel::kSpokePeriod * 3 + 5);
  EXPECT_EQ(wheel->LeadingSpoke(), 3);

  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage img = Render(wheel, scale);
    const double dpr = img.devicePixelRatio();  // the program's own factor times scale
    auto dark = [&](double x, double y) { return img.pixelColor(int(x * dpr), int(y * dpr)).lightness() < 128; };
    EXPECT_FALSE(dark(20, 20)) << "the centre stays empty";
    // The leading spoke (3: straight right) is drawn darkest, between the
    // inner and outer radius.
    EXPECT_TRUE(dark(33, 20));
  }

  wheel->Close();
  EXPECT_FALSE(wheel->Spinning());
}

TEST_F(BusyAndShapes, AnIndeterminateBarShowsTheBusyIndicatorAndKeepsItsValues) {
  auto* bar = Add<DesktopProgressBar>(10, 10, 100, 20);
  auto* native = bar->findChild<QProgressBar*>();
  ASSERT_NE(native, nullptr);
  bar->Value(40);
  EXPECT_FALSE(bar->Indeterminate());
  bar->Indeterminate(true);
  EXPECT_EQ(native->minimum(), 0);
  EXPECT_EQ(native->maximum(), 0);
  bar->Value(60);  // kept while busy
  EXPECT_EQ(native->maximum(), 0);
  EXPECT_EQ(bar->Value(), 60);
  EXPECT_EQ(bar->Maximum(), 100);
  bar->Indeterminate(false);
  EXPECT_GT(native->maximum(), 0);
  EXPECT_DOUBLE_EQ(double(native->value()) / native->maximum(), 0.6);
}

// ---------------------------------------------------------------------------
// Segments sized to fit; a single-line label's line ends
// ---------------------------------------------------------------------------

struct FitCase {
  int width;
  std::vector<int> segments;  // as added
  std::vector<int> fitted;
};

class SegmentsToFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(SegmentsToFit, ShareTheWidthTheLastTakingTheRest) {
  const FitCase& c = GetParam();
  DesktopSegmentedButton button;
  button.Width(c.width);
  for (int w : c.segments) button.AddSegment(New<Segment>(QStringLiteral("S"), w));
  button.SizeToFit();
  std::vector<int> widths;
  for (int i = 0; i < button.SegmentCount(); ++i) widths.push_back(button.SegmentAt(i)->Width());
  EXPECT_EQ(widths, c.fitted);
}

INSTANTIATE_TEST_SUITE_P(Table, SegmentsToFit,
                         ::testing::Values(FitCase{104, {52, 52}, {52, 52}}, FitCase{105, {10, 90}, {52, 53}},
                                           FitCase{100, {1, 1, 1}, {33, 33, 34}}, FitCase{80, {}, {}},
                                           FitCase{0, {20, 20}, {0, 0}}));

TEST_F(BusyAndShapes, ASingleLineLabelShowsLineEndsAsSpacesAndReadsBackAsSet) {
  auto* label = Add<DesktopLabel>(10, 10, 300, 20);
  auto* native = label->findChild<QLabel*>();
  ASSERT_NE(native, nullptr);
  const QString text = QStringLiteral("One\r\nTwo\nThree\rFour");
  label->Text(text);
  EXPECT_EQ(label->Text(), text);
  EXPECT_EQ(native->text(), QStringLiteral("One Two Three Four"));
  label->Multiline(true);
  EXPECT_EQ(native->text(), text);
  label->Multiline(false);
  EXPECT_EQ(native->text(), QStringLiteral("One Two Three Four"));
}
