// The fade label's and panel's colour operations may be overridden: each
// subclass overrides all three, so it compiles only while each is virtual.

#include "controls/textdisplay/KestovaFade.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"

#include <gtest/gtest.h>

namespace fadeoverride {

// Counts each colour call by name and then forwards it to Fade by qualified name, so the real
// Colors list still changes and the override doesn't call itself. The typed test runs this over
// both controls and drives it through a base reference, so a counted call proves virtual dispatch.
template <typename Fade>
class Overriding : public Fade {
 public:
  kestova::test::OverrideCalls calls;
  void AddColor(fw::Color c) override { return calls.Count("AddColor"), Fade::AddColor(c); }
  void RemoveColor(int64_t index) override { return calls.Count("RemoveColor"), Fade::RemoveColor(index); }
  void RemoveAllColors() override { return calls.Count("RemoveAllColors"), Fade::RemoveAllColors(); }
};

template <typename Fade>
class FadeOverride : public kestova::test::ControlTest {};

using Fades = ::testing::Types<KestovaFadeLabel, KestovaFadePanel>;
TYPED_TEST_SUITE(FadeOverride, Fades);

TYPED_TEST(FadeOverride, TheColourOperationsAreTheSubclasss) {
  auto* fade = this->template Add<Overriding<TypeParam>>(10, 10, 100, 30);
  TypeParam& base = *fade;
  base.AddColor(fw::Color::RGB(255, 0, 0));
  base.AddColor(fw::Color::RGB(0, 0, 255));
  base.RemoveColor(0);
  EXPECT_EQ(base.Colors, (std::vector<fw::Color>{fw::Color::RGB(0, 0, 255)}));
  base.RemoveAllColors();
  EXPECT_TRUE(base.Colors.empty());
  // Two adds, one RemoveColor and one RemoveAllColors make 4. One colour is left when
  // RemoveAllColors runs, so clearing through the virtual RemoveColor would make 5.
  EXPECT_EQ(fade->calls.Of("AddColor") + fade->calls.Of("RemoveColor") + fade->calls.Of("RemoveAllColors"), 4);
}

}  // namespace fadeoverride
