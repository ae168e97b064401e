// The link's Press may be overridden: the subclass overrides it, so it
// compiles only while it is virtual.

#include "controls/link/KestovaLink.h"
#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

namespace linkoverride {

class CountingLink : public KestovaLink {
 public:
  int presses = 0;
  void Press() override { return ++presses, KestovaLink::Press(); }
};

class LinkOverride : public kestova::test::ControlTest {};

TEST_F(LinkOverride, PressIsTheSubclasss) {
  auto* link = Add<CountingLink>(10, 10, 120, 30);
  int pressed = 0;
  link->Pressed = [&] { ++pressed; };
  static_cast<KestovaLink*>(link)->Press();
  EXPECT_EQ(link->presses, 1);
  EXPECT_EQ(pressed, 1);
}

}  // namespace linkoverride
