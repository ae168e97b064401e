// The system's font list and the override tests use in its place.

#include "framework/core/Exceptions.h"
#include "framework/core/System.h"

#include <gtest/gtest.h>

TEST(SystemFonts, OverrideAnswersInPlaceOfTheInstalledFonts) {
  const auto previous = fw::System::SetFontList(QStringList{"B", "@V", "A"});
  EXPECT_EQ(fw::System::FontCount(), 3);
  EXPECT_EQ(fw::System::FontAt(0), "B");
  EXPECT_EQ(fw::System::FontAt(2), "A");
  EXPECT_THROW(fw::System::FontAt(-1), fw::OutOfBoundsException);
  EXPECT_THROW(fw::System::FontAt(3), fw::OutOfBoundsException);
  const auto mine = fw::System::SetFontList(previous);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->size(), 3);
}
