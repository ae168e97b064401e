// The bar's styles, defaults and properties.

#include "tests/controls/statusbar/StatusBarFixture.h"

namespace {

using Styles = KestovaStatusBar::Styles;

TEST_F(StatusBarTest, StyleTable) {
  auto* b = MakeBar(200, 22, Styles::DarkMode);
  EXPECT_EQ(b->StyleCount(), 11);
  const char* names[] = {"Mac OSX", "Win32", "WinXP", "WinVista", "KDE", "WinXP Silver Taskbar",
                         "WinXP Blue Taskbar", "Leopard Reflection", "Leopard Graphite", "Dark Mode", "Gradient"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(b->StyleName(i), QString::fromLatin1(names[i])) << i;
  EXPECT_EQ(b->StyleName(11), QString());
  EXPECT_EQ(b->StyleName(-1), QString());
}

}  // namespace
