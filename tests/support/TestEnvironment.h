#pragma once
// Process set-up shared by the test main and anything that starts its own
// application object in a test.

#include <QString>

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

}  // namespace kestova::test
