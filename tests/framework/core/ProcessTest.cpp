// Running a program without a shell: arguments arrive as given, the exit
// code and output come back, and a missing program is reported, not thrown.

#include "framework/core/Process.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(Process, ArgumentsReachTheProgramWithoutShellSyntax) {
  const ProcessResult r = RunProgram(QStringLiteral("printf"), {QStringLiteral("%s|"), QStringLiteral("$HOME; echo x"),
                                                                QStringLiteral("a b")});
  ASSERT_TRUE(r.Ran);
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Output, "$HOME; echo x|a b|");
}

TEST(Process, TheExitCodeComesBack) {
  const ProcessResult r = RunProgram(QStringLiteral("false"), {});
  EXPECT_TRUE(r.Ran);
  EXPECT_EQ(r.ExitCode, 1);
}

TEST(Process, AMissingProgramDidNotRun) {
  const ProcessResult r = RunProgram(QStringLiteral("/nonexistent/program"), {});
  EXPECT_FALSE(r.Ran);
  EXPECT_TRUE(r.Output.isEmpty());
}

TEST(Process, AProgramPastItsTimeOutIsEnded) {
  const ProcessResult r = RunProgram(QStringLiteral("sleep"), {QStringLiteral("5")}, 200);
  EXPECT_FALSE(r.Ran);
}
