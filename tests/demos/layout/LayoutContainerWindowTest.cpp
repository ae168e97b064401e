// The layout container window, opened by "Container Test" on the layout
// window opened from its card: its frame, the squares at their designed
// places until the first resize and then in their corners scaled by the
// container's size, and the plum fill behind them, also on a partial
// repaint; its pixels at 640 x 320.

#include "controls/layout/KestovaLayout.h"
#include "demos/layout/LayoutDemos.h"
#include "demos/layout/containerLayoutSquares.h"
#include "demos/layout/wndLayout.h"
#include "demos/layout/wndLayoutContainer.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopDisplay.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QApplication>

namespace layoutcontainerwindow {

using demotest::ControlOf;

class LayoutContainerWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(LayoutDemos::WindowClasses());
    auto* layout = OpenFromCard<wndLayout>(QStringLiteral("Layout"));
    ASSERT_NE(layout, nullptr);
    layout->Show();
    std::vector<QWidget*> before;
    for (QWidget* t : QApplication::topLevelWidgets()) before.push_back(t);
    ControlOf<fw::DesktopButton>(layout, QStringLiteral("buttonContainer"))->Press();
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* c = dynamic_cast<wndLayoutContainer*>(t);
          c && std::find(before.begin(), before.end(), t) == before.end())
        w = c;
    ASSERT_NE(w, nullptr);
    Advance(50);
    squares = w->Container11();
    ASSERT_NE(squares, nullptr);
  }
  void TearDown() override {
    if (w) w->Close();
    DemoFromMainWindow::TearDown();
  }
  // The squares' places, in order.
  std::vector<QRect> places() const {
    std::vector<QRect> out;
    for (fw::DesktopRectangle* r :
         {squares->Rectangle1(), squares->Rectangle2(), squares->Rectangle3(), squares->Rectangle4()})
      out.emplace_back(r->Left(), r->Top(), r->Width(), r->Height());
    return out;
  }
  void resizeTo(int width, int height) {
    w->Width(width);
    w->Height(height);
  }

  QPointer<wndLayoutContainer> w;
  containerLayoutSquares* squares = nullptr;
};

TEST_F(LayoutContainerWindow, OpensUntitledCentredWithTheSquaresAsDesigned) {
  EXPECT_EQ(w->Title(), QStringLiteral("Untitled"));
  EXPECT_EQ(w->Width(), 300);
  EXPECT_EQ(w->Height(), 300);
  const fw::Ref<fw::DesktopDisplay> main = fw::DesktopDisplay::DisplayAt(0);
  EXPECT_EQ(w->Left(), main->AvailableLeft() + (main->AvailableWidth() - 300) / 2);
  EXPECT_EQ(w->Top(), main->AvailableTop() + (main->AvailableHeight() - 300) / 2);
  EXPECT_EQ(QRect(squares->Left(), squares->Top(), squares->Width(), squares->Height()), QRect(0, 0, 300, 300));
  // The layout measures against the squares' extent plus 20, 320 x 320,
  // but moves nothing before the first resize.
  EXPECT_EQ(places(),
            (std::vector<QRect>{{0, 0, 100, 100}, {200, 0, 100, 100}, {200, 200, 100, 100}, {0, 200, 100, 100}}));
  w->Width(64);
  w->Height(10);
  EXPECT_EQ(w->Width(), 64);
  EXPECT_EQ(w->Height(), 64);
}

struct SizeCase {
  int width, height;
  std::vector<QRect> squares;
};

class ContainerSizes : public LayoutContainerWindow, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ContainerSizes, KeepTheSquaresInTheirCornersScaledByTheContainer) {
  const SizeCase& c = GetParam();
  resizeTo(500, 500);  // a real resize first, whatever the case's size
  resizeTo(c.width, c.height);
  EXPECT_EQ(squares->Width(), c.width);
  EXPECT_EQ(squares->Height(), c.height);
  EXPECT_EQ(places(), c.squares);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContainerSizes,
    ::testing::Values(
        // The squares' extent plus 20, 320 x 320, grows and shrinks by what
        // the container does from its 300 x 300: there they stand as designed.
        SizeCase{320, 320, {{0, 0, 106, 106}, {214, 0, 106, 106}, {214, 214, 106, 106}, {0, 214, 106, 106}}},
        SizeCase{300, 300, {{0, 0, 100, 100}, {200, 0, 100, 100}, {200, 200, 100, 100}, {0, 200, 100, 100}}},
        SizeCase{301, 301, {{0, 0, 100, 100}, {201, 0, 100, 100}, {201, 201, 100, 100}, {0, 201, 100, 100}}},
        SizeCase{299, 300, {{0, 0, 99, 100}, {200, 0, 99, 100}, {200, 200, 99, 100}, {0, 200, 99, 100}}},
        SizeCase{640, 320, {{0, 0, 206, 106}, {434, 0, 206, 106}, {434, 214, 206, 106}, {0, 214, 206, 106}}},
        SizeCase{64, 64, {{0, 0, 26, 26}, {38, 0, 26, 26}, {38, 38, 26, 26}, {0, 38, 26, 26}}}),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST_F(LayoutContainerWindow, PaintsPlumOverTheWholeAreaAlsoOnAPartialRepaint) {
  auto picture = fw::New<fw::Picture>(300, 300);
  fw::Graphics& g = picture->Graphics();
  w->Container11_Paint(squares, g, {fw::Rect(0, 0, 10, 10)});
  const QImage img = picture->ToQImage();
  EXPECT_EQ(img.pixelColor(150, 150), QColor(0x33, 0x00, 0x33));
  EXPECT_EQ(img.pixelColor(299, 299), QColor(0x33, 0x00, 0x33));
}

TEST_F(LayoutContainerWindow, At640By320ShowsTheFourColoursInTheirCornersOverPlum) {
  resizeTo(640, 320);
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage img = demotest::RenderWindow(w, scale);
    const double dpr = img.devicePixelRatio();  // the program's own factor times scale
    if (!qEnvironmentVariableIsEmpty("KESTOVA_SAVE_RENDERS"))
      img.save(
          QStringLiteral("%1/wndLayoutContainer@%2.png").arg(qEnvironmentVariable("KESTOVA_SAVE_RENDERS")).arg(scale));
    const int bar = w->height() - w->Height();
    auto at = [&](double x, double y) { return img.pixelColor(int(x * dpr), int((y + bar) * dpr)); };
    EXPECT_EQ(at(100, 50), QColor(0x94, 0x11, 0x00)) << "top left";
    EXPECT_EQ(at(540, 50), QColor(0x00, 0x8F, 0x00)) << "top right";
    EXPECT_EQ(at(540, 270), QColor(0x94, 0x17, 0x51)) << "bottom right";
    EXPECT_EQ(at(100, 270), QColor(0x01, 0x19, 0x93)) << "bottom left";
    EXPECT_EQ(at(320, 160), QColor(0x33, 0x00, 0x33)) << "between";
    EXPECT_EQ(at(320, 50), QColor(0x33, 0x00, 0x33)) << "between the top squares";
    EXPECT_EQ(at(100, 160), QColor(0x33, 0x00, 0x33)) << "between the left squares";
  }
}

}  // namespace layoutcontainerwindow
