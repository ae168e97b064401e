// The interactive tooltip's form keeps its designed tab indexes: the field
// first, then OK, then the hidden Cancel.

#include "demos/overlays/tooltipContainers.h"
#include "tests/demos/DemoWindowSupport.h"

namespace {

using demotest::DesignedTab;

class FocusTooltipTab : public kestova::test::ControlTest, public ::testing::WithParamInterface<DesignedTab> {};

TEST_P(FocusTooltipTab, HasItsDesignedTabIndex) {
  tooltipContainerFocus form;
  demotest::ExpectDesignedTab(&form, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusTooltipTab,
                         ::testing::Values(DesignedTab{"valueField", 0}, DesignedTab{"okButton", 1},
                                           DesignedTab{"cancelButton", 2}),
                         demotest::DesignedTabName);

}  // namespace
