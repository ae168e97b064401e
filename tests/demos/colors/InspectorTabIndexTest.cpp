// The dictionary inspector keeps its designed tab indexes: the list, then
// the field above it.

#include "demos/colors/wndColorsInspectDict.h"
#include "framework/core/Dictionary.h"
#include "tests/demos/DemoWindowSupport.h"

#include <QPointer>

namespace {

using demotest::DesignedTab;

class InspectorTab : public kestova::test::ControlTest, public ::testing::WithParamInterface<DesignedTab> {};

TEST_P(InspectorTab, HasItsDesignedTabIndex) {
  QPointer<wndColorsInspectDict> inspector = new wndColorsInspectDict("Test", fw::New<fw::Dictionary>());
  demotest::ExpectDesignedTab(inspector, GetParam());
  delete inspector.data();
}

INSTANTIATE_TEST_SUITE_P(Controls, InspectorTab,
                         ::testing::Values(DesignedTab{"lstMain", 0}, DesignedTab{"TextField1", 1}),
                         demotest::DesignedTabName);

}  // namespace
