// Painting through Graphics: pixels drawn by Paint, opaque and transparent
// canvases, backdrops, container backgrounds, window pictures, and an
// exception in Paint that reaches the application instead of the loop.

#include "UiTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"

#include <QImage>

using namespace fw;
using uitest::WindowTest;

namespace {
// Each test puts a canvas in a small window, draws in its Paint handler and reads single pixels
// back from a rendered QImage. Most tests render with grab(), which paints before it returns, so
// the handler has run by the time the pixels are compared. Handlers draw in the canvas's own
// coordinates while samples are read in the window's, so the offsets of the canvas and its
// container must be added. Sample positions take one pixel per point, and colours are compared
// exactly.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0);

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
}  // namespace

using Painting = WindowTest;

TEST_F(Painting, PaintDrawsInPointsOverTheWindowColour) {
  DesktopWindow* w = NewWindow(200, 100);
  auto* canvas = new DesktopCanvas;
  canvas->setGeometry(10, 10, 60, 40);
  w->AddControl(canvas);
  std::vector<Rect> seenAreas;
  double seenWidth = 0, seenHeight = 0;
  // The handler runs inside grab() below and stores what it was given in locals, which are checked
  // only after the painting is over.
  canvas->Paint = [&](Graphics& g, const std::vector<Rect>& areas) {
    seenAreas = areas;
    seenWidth = g.Width();
    seenHeight = g.Height();
    g.DrawingColor(Color::RGB(255, 0, 0));
    g.FillRectangle(20, 10, 10, 10);
  };
  const QImage image = w->grab().toImage();
  // The canvas fills (30,20)-(40,30) of the window.
  EXPECT_EQ(At(image, 30, 20), kRed);
  // The right and bottom edges are exclusive: 10 + 20 + 10 = 40 is the first column outside, so 39
  // is the last red one, and likewise row 29.
  EXPECT_EQ(At(image, 39, 29), kRed);
  EXPECT_NE(At(image, 40, 30), kRed);
  // Elsewhere in the opaque canvas: the window colour.
  EXPECT_EQ(At(image, 12, 12), w->palette().color(QPalette::Window));
  EXPECT_EQ(seenWidth, 60);
  EXPECT_EQ(seenHeight, 40);
  ASSERT_FALSE(seenAreas.empty());
  // The area is relative to the canvas, hence (0,0) and not (10,10), and a full grab asks for the
  // whole of it.
  EXPECT_EQ(seenAreas[0], Rect(0, 0, 60, 40));
}

TEST_F(Painting, ATransparentCanvasShowsItsContainersBackground) {
  DesktopWindow* w = NewWindow(200, 100);
  auto* container = new DesktopContainer;
  container->HasBackgroundColor(true);
  container->BackgroundColor(New<ColorGroup>(Color::RGB(0, 0, 255)));
  // The container covers only the left half of the window, which leaves (150,50) to show the
  // window's own colour.
  container->EmbedWithin(w, 0, 0, 100, 100);
  auto* canvas = container->AddNew<DesktopCanvas>();
  canvas->setGeometry(0, 0, 50, 50);
  canvas->Paint = [](Graphics& g, const std::vector<Rect>&) {
    g.DrawingColor(Color::RGB(0, 255, 0));
    // Only a corner is painted, so (20,20) lies in the canvas but is untouched, and its colour
    // depends on Transparent alone.
    g.FillRectangle(0, 0, 10, 10);
  };

  canvas->Transparent(true);
  QImage image = w->grab().toImage();
  EXPECT_EQ(At(image, 5, 5), kGreen);
  EXPECT_EQ(At(image, 20, 20), kBlue) << "the container shows through";
  EXPECT_EQ(At(image, 150, 50), w->palette().color(QPalette::Window));

  // With the same handler, an opaque canvas fills its untouched part with the window colour, not
  // with the blue of the container it sits in.
  canvas->Transparent(false);
  image = w->grab().toImage();
  EXPECT_EQ(At(image, 20, 20), w->palette().color(QPalette::Window));
}

TEST_F(Painting, TheBackdropIsDrawnBeforePaint) {
  DesktopWindow* w = NewWindow(100, 100);
  auto* canvas = w->AddNew<DesktopCanvas>();
  canvas->setGeometry(0, 0, 40, 40);
  Ref<Picture> backdrop = New<Picture>(20, 20);
  backdrop->Graphics().DrawingColor(Color::RGB(0, 0, 255));
  backdrop->Graphics().FillRectangle(0, 0, 20, 20);
  canvas->Backdrop(backdrop);
  canvas->Paint = [](Graphics& g, const std::vector<Rect>&) {
    g.DrawingColor(Color::RGB(255, 0, 0));
    // The backdrop covers 0 to 19 and this covers 10 to 29 on both axes, so (5,5) has the backdrop
    // alone, (15,15) has both and (35,5) has neither.
    g.FillRectangle(10, 10, 20, 20);
  };
  const QImage image = w->grab().toImage();
  EXPECT_EQ(At(image, 5, 5), kBlue);
  EXPECT_EQ(At(image, 15, 15), kRed) << "Paint draws over the backdrop";
  EXPECT_EQ(At(image, 35, 5), w->palette().color(QPalette::Window));
}

TEST_F(Painting, WindowBitmapsAndDrawIntoCaptureTheWindowWithItsControls) {
  DesktopWindow* w = NewWindow(80, 60);
  w->HasBackgroundColor(true);
  w->BackgroundColor(New<ColorGroup>(Color::RGB(0, 0, 255)));
  auto* canvas = w->AddNew<DesktopCanvas>();
  canvas->setGeometry(10, 10, 20, 20);
  canvas->Paint = [](Graphics& g, const std::vector<Rect>&) {
    g.DrawingColor(Color::RGB(255, 0, 0));
    g.FillRectangle(0, 0, g.Width(), g.Height());
  };
  Ref<Picture> picture = w->BitmapForCaching(80, 60);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), int(80 * w->ScaleFactor()));
  // Pixels and resolution grow together: at a scale of 2 the picture would be 160 pixels wide at
  // 144 per inch, still 80 points.
  EXPECT_EQ(picture->HorizontalResolution(), int(72 * w->ScaleFactor()));
  w->DrawInto(picture->Graphics(), 0, 0);
  const QImage image = picture->ToQImage();
  EXPECT_EQ(At(image, 2, 2), kBlue);
  EXPECT_EQ(At(image, 15, 15), kRed);
  EXPECT_TRUE(w->IsOpen()) << "drawing a window opens it";
}

TEST_F(Painting, AnExceptionInPaintReachesUnhandledExceptionAndTheLoopGoesOn) {
  DesktopApplication app;
  std::vector<QString> reported;
  app.UnhandledException = [&](const RuntimeException& e) {
    reported.push_back(QString::fromLatin1(e.TypeName()) + ": " + e.Message());
    // Returning true marks the exception as handled, and the application must then not be
    // quitting.
    return true;
  };
  DesktopWindow* w = NewWindow(100, 100);
  auto* canvas = w->AddNew<DesktopCanvas>();
  int paints = 0;
  canvas->Paint = [&](Graphics& g, const std::vector<Rect>&) {
    ++paints;
    g.DrawingColor(Color::RGB(255, 0, 0));
    g.FillRectangle(0, 0, 10, 10);
    // Thrown after the fill, so the test can also check that drawing done before the exception is
    // kept.
    throw OutOfBoundsException("index 7");
  };
  w->Show();
  canvas->Refresh();
  // The paint is delivered by the event loop, so the test has to wait for the report. Several
  // paints may have thrown by then, which is why only the first report is compared.
  ASSERT_TRUE(uitest::WaitUntil([&] { return !reported.empty(); }));
  EXPECT_EQ(reported.front(), "OutOfBoundsException: index 7");
  EXPECT_FALSE(app.IsQuitting());
  // The loop still runs: a later paint happens and what was drawn stays.
  const int before = paints;
  // grab() paints again and so calls the throwing handler once more, which raises the count above
  // the value saved before it.
  const QImage image = w->grab().toImage();
  EXPECT_GT(paints, before);
  EXPECT_EQ(At(image, 5, 5), kRed);
}
