#include "controls/link/KestovaLink.h"
#include "tests/support/ControlTest.h"
#include <gtest/gtest.h>
namespace {
class LinkTest : public kestova::test::ControlTest {};
TEST_F(LinkTest, Exists) { auto* l = Add<KestovaLink>(10, 10, 100, 30); EXPECT_EQ(l->Text(), "Button"); }
}
