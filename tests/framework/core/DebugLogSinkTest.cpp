// The debug log's test sink: each line reaches the sink while one is set,
// and standard error again once it is taken away.

#include "framework/core/System.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(DebugLogSink, ReceivesEachLineUntilTakenAway) {
  QStringList lines;
  const auto previous = fw::System::SetDebugLogSink([&lines](const QString& line) { lines << line; });
  fw::System::DebugLog(QStringLiteral("first"));
  fw::System::DebugLog(QString());
  fw::System::DebugLog(QStringLiteral("third line"));
  EXPECT_EQ(lines, (QStringList{"first", "", "third line"}));

  const auto mine = fw::System::SetDebugLogSink(previous);
  EXPECT_TRUE(mine);
  ::testing::internal::CaptureStderr();
  fw::System::DebugLog(QStringLiteral("to standard error"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to standard error\n");
  EXPECT_EQ(lines.size(), 3);
}
