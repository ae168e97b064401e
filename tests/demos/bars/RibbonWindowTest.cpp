// The ribbon window opened from its card (filled in below).

#include "tests/demos/bars/BarsTestSupport.h"

namespace ribbonwindow {

using barstest::RibbonWindow;

TEST_F(RibbonWindow, Opens) { EXPECT_EQ(w->Title(), QStringLiteral("Ribbon")); }

}  // namespace ribbonwindow
