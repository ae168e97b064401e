// The bar's item operations and the button's face may be overridden, and
// the bar draws a button through the button's own toPicture: on the bar, at
// scale factors 1 and 2, and as a row's icon in the overflow menu. The bar
// subclass overrides every overridable operation, so it compiles only while
// each is virtual.

#include "controls/commandbar/KestovaCommandBar.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"

#include <QImage>
#include <gtest/gtest.h>

namespace commandbaroverride {

using Bar = KestovaCommandBar;
using Button = KestovaCommandBarButton;

class OverridingBar : public Bar {
 public:
  kestova::test::OverrideCalls calls;

  void Add(const ItemRef& item) override { calls.Count("Add"), Bar::Add(item); }
  void AddAt(int64_t index, const ItemRef& item) override { calls.Count("AddAt"), Bar::AddAt(index, item); }
  void DeselectAll() override { calls.Count("DeselectAll"), Bar::DeselectAll(); }
  int64_t Index(const ItemRef& item) const override { return calls.Count("Index"), Bar::Index(item); }
  ItemRef Item(int64_t index) const override { return calls.Count("Item"), Bar::Item(index); }
  void Remove(int64_t index) override { calls.Count("Remove"), Bar::Remove(index); }
  void RemoveAll() override { calls.Count("RemoveAll"), Bar::RemoveAll(); }
  std::vector<ButtonRef> SelectedItems() const override { return calls.Count("SelectedItems"), Bar::SelectedItems(); }
};

// A face of plain magenta, as large as asked.
class MagentaButton : public Button {
 public:
  MagentaButton() : Button(nullptr, QStringLiteral("magenta"), nullptr) {}
  kestova::test::OverrideCalls calls;

  fw::Ref<fw::Picture> toPicture(double size, double scale, bool, bool, bool asMenuIcon) override {
    calls.Count(asMenuIcon ? "menu icon" : "face");
    const int p = int(size * scale);
    auto face = fw::New<fw::Picture>(p, p);
    face->Graphics().DrawingColor(fw::Color::RGB(255, 0, 255));
    face->Graphics().FillRectangle(0, 0, p, p);
    return face;
  }
};

const QColor kMagenta(255, 0, 255);

class FaceOverride : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  // A 50-point bar: a plain button, then the magenta one below it.
  void SetUp() override {
    ControlTest::SetUp();
    bar = Add<OverridingBar>(10, 10, 50, 400);
    bar->Add(fw::New<Button>(nullptr, QStringLiteral("plain"), nullptr));
    bar->Add(magenta);
    Open();
  }

  OverridingBar* bar = nullptr;
  fw::Ref<MagentaButton> magenta = fw::New<MagentaButton>();
};

TEST_P(FaceOverride, TheBarDrawsTheButtonsOwnFace) {
  const double s = GetParam();
  const QImage image = Render(bar, s);
  EXPECT_EQ(image.pixelColor(int(25 * s), int(75 * s)), kMagenta);      // the magenta button's square
  EXPECT_NE(image.pixelColor(int(25 * s), int(25 * s)), kMagenta);      // the plain one's
  EXPECT_GT(magenta->calls.Of("face"), 0);
  EXPECT_EQ(bar->calls.Of("Add"), 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, FaceOverride, ::testing::Values(1.0, 2.0));

// Too short for both: the magenta button goes to the overflow menu, whose
// row shows the button's own small face.
TEST_F(FaceOverride, TheOverflowMenuShowsTheButtonsOwnIcon) {
  bar->Height(60);
  ASSERT_TRUE(bar->OverflowBounds());
  const fw::Ref<fw::DesktopMenuItem> menu = bar->OverflowMenu();
  ASSERT_EQ(menu->Count(), 1);
  const fw::Ref<fw::Picture> icon = menu->MenuAt(0)->Icon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->ToQImage().pixelColor(8, 8), kMagenta);
  EXPECT_EQ(magenta->calls.Of("menu icon"), 1);
}

}  // namespace commandbaroverride
