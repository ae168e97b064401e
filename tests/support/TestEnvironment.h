#pragma once
// Process set-up shared by the test main and anything that starts its own
// application object in a test.

#include <QString>

#include <cstdint>

namespace kestova::test {

// The family and pixel size of the system font in tests (DejaVu Sans is
// installed by the set-up script).
inline const QString kSystemFontFamily = QStringLiteral("DejaVu Sans");
constexpr int kSystemFontPixelSize = 12;

// Before the application object exists: offscreen platform, the fonts of
// tests/support/fonts.conf, web engine without sandbox or GPU (tests run as
// root on machines without a display).
void PrepareEnvironment();
// After it exists: the fixed system font.
void PrepareApplication();

// The moment a test program's wall clock is set to when it starts: Wednesday
// 17 June 2026, 08:00 UTC (10:00 in Berlin, 04:00 in New York, 17:00 in
// Tokyo, 22:00 at Kiritimati), a plain day in the middle of a month, far from
// a clock change; the same date in every zone from -8 to +14, the evening
// before west of that (21:00 on the 16th in Pago Pago), so a test reads its
// local day from the clock rather than assuming it. The clock then runs on
// at the real pace (fw::PresetWallClock). KESTOVA_TEST_NOW, an ISO 8601 time
// with its offset ("2027-02-28T23:30:00Z"), sets another moment for the whole
// run (tests/support/dates runs the tests that read the date that way).
constexpr int64_t kTestNowSeconds = 1781683200;
// Installs that wall clock (fw::System::SetWallClock) for the whole program;
// tests about other days pin their own on a fake clock, and tests of the
// real clock put the system's back for their scope (WallClockScope).
void SetTestWallClock();

}  // namespace kestova::test
