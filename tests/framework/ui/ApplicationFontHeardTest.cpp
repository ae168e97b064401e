// The application's font change reaches every Graphics kept between uses
// also once the framework's key tracker hears it in place of the Graphics'
// own application-wide filter: a surface kept from before the tracker
// started, and one made after, measure after the change as a new one does,
// and a change made back measures as before.

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Keyboard.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <string>

using namespace fw;

namespace {

std::string Measures(Graphics& g) {
  return std::to_string(g.TextWidth(QStringLiteral("Measured caption"))) + " " + std::to_string(g.TextHeight());
}

Ref<Picture> Surface() {
  auto p = New<Picture>(200, 30);
  p->Graphics().FontName(QStringLiteral("System"));
  return p;
}

TEST(ApplicationFontHeard, ByTheKeyTrackerAKeptSurfaceMeasuresAsANewOne) {
  const QFont original = QApplication::font();
  auto before = Surface();
  const std::string first = Measures(before->Graphics());
  Keyboard::StartTracking();
  auto after = Surface();
  ASSERT_EQ(Measures(after->Graphics()), first);

  QFont larger(QStringLiteral("Liberation Serif"));
  larger.setPixelSize(21);
  QApplication::setFont(larger);
  auto fresh = Surface();
  const std::string changed = Measures(fresh->Graphics());
  EXPECT_NE(changed, first) << "the change shows nowhere";
  EXPECT_EQ(Measures(before->Graphics()), changed) << "kept from before the tracker";
  EXPECT_EQ(Measures(after->Graphics()), changed) << "made after the tracker";

  QApplication::setFont(original);
  EXPECT_EQ(Measures(before->Graphics()), first);
  EXPECT_EQ(Measures(after->Graphics()), first);
}

}  // namespace
