// Every drawn control of the library (tests/support/drawn/DrawnControls.cpp)
// paints at any size: no paint fails for a side of no, one or 40,000 points
// or for content taller than a picture can be, at scale factors 1 and 2, and
// what is in view is drawn.

#include "tests/support/ControlTest.h"
#include "tests/support/drawn/DrawnControls.h"

#include <QImage>

#include <string>

namespace kestova::test {
namespace {

constexpr int kLeft = 10, kTop = 10;

struct Size {
  int width, height;
};

// Sizes at the edges: none, one pixel, one pixel in one direction, and a
// side beyond a picture's 32,767 pixels.
constexpr Size kSizes[] = {{0, 0}, {1, 1}, {1, 300}, {300, 1}, {40000, 20}};
constexpr double kScales[] = {1, 2};

// Pixels of the window picture within [x, x + w) x [y, y + h) points that are
// not the window's white.
int inkIn(const QImage& image, double scale, int x, int y, int w, int h) {
  int ink = 0;
  const int x0 = int(x * scale), y0 = int(y * scale);
  const int x1 = std::min(image.width(), int((x + w) * scale));
  const int y1 = std::min(image.height(), int((y + h) * scale));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px)
      if ((image.pixel(px, py) & 0xFFFFFF) != 0xFFFFFF) ++ink;
  return ink;
}

std::string describe(const std::vector<QString>& messages) {
  return messages.empty() ? std::string() : messages.front().toStdString();
}

class PaintSweepTest : public ControlTest, public ::testing::WithParamInterface<DrawnControl> {
 protected:
  fw::DesktopUIControl* place(int width, int height) {
    fw::DesktopUIControl* c = GetParam().make();
    c->Left(kLeft);
    c->Top(kTop);
    c->Width(width);
    c->Height(height);
    window_->AddControl(c);
    return c;
  }
};

TEST_P(PaintSweepTest, PaintsAtEverySize) {
  fw::DesktopUIControl* c = place(780, 20);
  Open();
  for (double scale : kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    c->Width(780);
    c->Height(20);
    // Where the control draws near its left edge at a width that fits, it
    // draws there at a width that does not.
    const bool inksLeft = inkIn(Render(window_, scale), scale, kLeft, kTop, 100, 20) > 0;
    ASSERT_EQ(describe(TakeCaught()), "");
    for (Size size : kSizes) {
      SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
      c->Width(size.width);
      c->Height(size.height);
      const QImage image = Render(window_, scale);
      EXPECT_EQ(describe(TakeCaught()), "");
      if (size.width == 40000 && inksLeft) {
        EXPECT_GT(inkIn(image, scale, kLeft, kTop, 100, 20), 0);
      }
    }
  }
}

TEST_P(PaintSweepTest, PaintsContentTallerThanAPicture) {
  if (!GetParam().fillHuge) GTEST_SKIP() << "no content";
  fw::DesktopUIControl* c = place(300, 400);
  GetParam().fillHuge(*c);
  Open();
  for (double scale : kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const QImage image = Render(window_, scale);
    EXPECT_EQ(describe(TakeCaught()), "");
    EXPECT_GT(inkIn(image, scale, kLeft, kTop, 300, 400), 0);
  }
}

}  // namespace

void PrintTo(const DrawnControl& c, std::ostream* os) { *os << c.name; }

namespace {

INSTANTIATE_TEST_SUITE_P(Library, PaintSweepTest, ::testing::ValuesIn(DrawnControls()),
                         [](const ::testing::TestParamInfo<DrawnControl>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestova::test
