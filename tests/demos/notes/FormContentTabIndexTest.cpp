// The form content's controls keep their designed tab indexes, so Tab goes
// from the buttons to the fields top to bottom.

#include "demos/notes/modalContainers.h"
#include "tests/demos/DemoWindowSupport.h"

namespace {

using demotest::DesignedTab;

class FormContentTab : public kestova::test::ControlTest, public ::testing::WithParamInterface<DesignedTab> {};

TEST_P(FormContentTab, HasItsDesignedTabIndex) {
  modalContainerForm form;
  demotest::ExpectDesignedTab(&form, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FormContentTab,
    ::testing::Values(DesignedTab{"buttonAction", 2, 0}, DesignedTab{"buttonAction", 3, 1},
                      DesignedTab{"Rectangle1", 4}, DesignedTab{"Label1", 0}, DesignedTab{"Label2", 1},
                      DesignedTab{"fieldFirstName", 6}, DesignedTab{"fieldLabels", 7, 0},
                      DesignedTab{"fieldLastName", 8}, DesignedTab{"fieldLabels", 9, 1}, DesignedTab{"fieldEmail", 10},
                      DesignedTab{"fieldLabels", 11, 2}, DesignedTab{"fieldFood", 12},
                      DesignedTab{"fieldLabels", 13, 3}, DesignedTab{"Separator1", 14}),
    demotest::DesignedTabName);

}  // namespace
