// A check box's own face: one smaller than the style's box draws its whole
// frame, all four edges, inside its size at scale factors 1 and 2, ticked or
// not; one large enough draws just as Qt's own check box.

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopCheckBox.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

using namespace fw;

namespace checkboxfacetest {

// The frame's grey: darker than the white window and the box's light fill,
// lighter than the tick's near black.
bool frameInk(QColor c) { return c.alpha() > 200 && c.value() < 215 && c.value() > 90; }

// The share of frame ink on line `index` counted in from the given edge of
// the image: a column for the left and right edges, a row for the others.
double inkAlong(const QImage& image, char edge, int index) {
  const bool column = edge == 'l' || edge == 'r';
  const int length = column ? image.height() : image.width();
  const int at = edge == 'r' ? image.width() - 1 - index : edge == 'b' ? image.height() - 1 - index : index;
  int ink = 0;
  for (int i = 0; i < length; ++i) ink += frameInk(image.pixelColor(column ? at : i, column ? i : at)) ? 1 : 0;
  return double(ink) / length;
}

struct Size {
  const char* name;
  int width;
  int height;
};

// The grid window's cell box, a smaller one, and a wide one too short for
// the style's box (its box stands at the left, square).
const Size kSmall[] = {{"GridCell", 13, 13}, {"Tiny", 9, 9}, {"Short", 40, 11}};

class SmallCheckBox : public kestova::test::ControlTest,
                      public ::testing::WithParamInterface<std::tuple<Size, bool, double>> {};

TEST_P(SmallCheckBox, DrawsItsWholeFrameInsideItsSize) {
  const auto& [size, ticked, scale] = GetParam();
  auto* box = Add<DesktopCheckBox>(10, 10, size.width, size.height);
  box->Caption(QString());
  box->Value(ticked);
  Open();
  auto* native = box->findChild<QCheckBox*>();
  ASSERT_NE(native, nullptr);
  QStyleOptionButton option;
  option.initFrom(native);
  ASSERT_GT(native->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, native), size.height)
      << "the style's box must be the larger";

  const QImage image = Render(box, scale);
  const int side = std::min(image.width(), image.height());
  const QImage square = image.copy(0, 0, side, side);
  // Each edge of the frame is a line of ink along most of the box within
  // the outermost pixels of its side (one point's worth).
  for (const char edge : {'l', 't', 'r', 'b'}) {
    double best = 0;
    for (int i = 0; i < int(scale); ++i) best = std::max(best, inkAlong(square, edge, i));
    EXPECT_GT(best, 0.6) << "the frame's " << edge << " edge is missing";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SmallCheckBox,
                         ::testing::Combine(::testing::ValuesIn(kSmall), ::testing::Bool(), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Ticked" : "_Clear") + "_at" +
                                  std::to_string(int(std::get<2>(info.param)));
                         });

class RoomyCheckBox : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

// A box with room for the style's box looks just as Qt's own check box
// holding the same caption and value.
TEST_P(RoomyCheckBox, DrawsAsTheStyleDraws) {
  auto* box = Add<DesktopCheckBox>(10, 10, 100, 20);
  box->Caption(QStringLiteral("Animated"));
  box->Value(true);
  Open();
  auto* native = box->findChild<QCheckBox*>();
  ASSERT_NE(native, nullptr);
  auto* plain = new QCheckBox(QStringLiteral("Animated"), window_);
  plain->setFont(native->font());
  plain->setChecked(true);
  plain->setGeometry(10, 40, native->width(), native->height());
  plain->show();
  QCoreApplication::processEvents();
  const double scale = GetParam();
  EXPECT_EQ(Render(native, scale), Render(plain, scale));
}

INSTANTIATE_TEST_SUITE_P(Scales, RoomyCheckBox, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

}  // namespace checkboxfacetest
