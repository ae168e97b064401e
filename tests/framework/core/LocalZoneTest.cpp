// LocalZoneRules answers as glibc's tzset decides to read its rules again:
// on a change of TZ's text however it was made (setenv, an entry put in
// place and then written over, unset or empty), never on the same text put
// back.

#include "framework/core/LocalZone.h"
#include "tests/support/LocalZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace local_zone_rules {

// An entry the environment holds itself (putenv), written over in place.
char placedEntry[] = "TZ=UTC";

struct ZoneStep {
  const char* what;
  std::function<void()> change;
  bool changed;
};

TEST(LocalZoneRules, ChangedWhenTheRulesTheCLibraryReadsMayDiffer) {
  const kestova::test::LocalZoneScope pinned("Europe/Berlin");
  const std::vector<ZoneStep> steps = {
      {"the first call", [] {}, true},
      {"nothing done", [] {}, false},
      {"the same text set again", [] { setenv("TZ", "Europe/Berlin", 1); }, false},
      {"another zone", [] { setenv("TZ", "Asia/Tokyo", 1); }, true},
      {"an entry placed",
       [] {
         std::memcpy(placedEntry + 3, "UTC", 3);  // as at the start, where a repeat left GMT
         putenv(placedEntry);
       },
       true},
      {"that entry written over", [] { std::memcpy(placedEntry + 3, "GMT", 3); }, true},
      {"nothing done after", [] {}, false},
      {"unset", [] { unsetenv("TZ"); }, true},
      {"still unset", [] {}, false},
      {"empty, which the C library reads as UTC", [] { setenv("TZ", "", 1); }, true},
      {"empty again", [] {}, false},
  };
  fw::LocalZoneRules rules;
  for (const ZoneStep& step : steps) {
    step.change();
    EXPECT_EQ(rules.Changed(), step.changed) << step.what;
  }
}

}  // namespace local_zone_rules
