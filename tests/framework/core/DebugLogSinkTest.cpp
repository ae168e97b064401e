// The debug log: each line reaches the test sink while one is set; without
// one it is a debug message of the category "kestova.debuglog", which is off
// unless switched on, so nothing reaches the console in normal use.

#include "framework/core/System.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

namespace {

QStringList handled;
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg && context.category && QLatin1String(context.category) == QLatin1String("kestova.debuglog"))
    handled << message;
}

}  // namespace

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
  fw::System::DebugLog(QStringLiteral("not on the console"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(lines.size(), 3);
}

TEST(DebugLogSink, WithoutASinkLinesAreDebugMessagesOfTheCategoryWhenItIsOn) {
  handled.clear();
  const QtMessageHandler before = qInstallMessageHandler(collect);
  fw::System::DebugLog(QStringLiteral("while off"));
  QLoggingCategory::setFilterRules(QStringLiteral("kestova.debuglog.debug=true"));
  fw::System::DebugLog(QStringLiteral("while on"));
  QLoggingCategory::setFilterRules(QString());
  fw::System::DebugLog(QStringLiteral("off again"));
  qInstallMessageHandler(before);
  EXPECT_EQ(handled, QStringList{QStringLiteral("while on")});
}
