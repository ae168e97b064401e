// The first page starts the web engine; in normal use that writes nothing
// to standard error, while a user's QT_LOGGING_RULES still brings the
// engine's set-up report back. The engine starts once per process, so each
// case runs this test program again with only the child test below.

#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace {

const char* const kChildVariable = "KESTOVA_ENGINE_LOG_CHILD";

// Standard error of the child test, run with the given logging rules (none:
// the variable unset).
QString childStandardError(const QString& loggingRules) {
  kestova::test::RunOptions options;
  options.environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
  options.environment.remove(QStringLiteral("QT_LOGGING_RULES"));
  options.environment.remove(QStringLiteral("QT_LOGGING_CONF"));
  if (!loggingRules.isEmpty()) options.environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
  const kestova::test::ProgramRun child = kestova::test::RunCopy(
      {QStringLiteral("--gtest_filter=EngineLogChild.FirstPage"), QStringLiteral("--gtest_brief=1")}, options);
  EXPECT_TRUE(child.EndedWell());
  return child.errors;
}

}  // namespace

// Run only as the child of the tests below.
TEST(EngineLogChild, FirstPage) {
  if (qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "runs as the child of EngineLog";
  fw::DesktopHTMLViewer viewer;
  viewer.resize(200, 100);
  viewer.show();
  bool complete = false;
  viewer.DocumentComplete = [&](const QString&) { complete = true; };
  viewer.LoadPage(QStringLiteral("<p>quiet</p>"));
  QDeadlineTimer deadline(60000);
  while (!complete && !deadline.hasExpired()) kestova::test::RunEventsFor(10);
  EXPECT_TRUE(complete);
}

TEST(EngineLog, TheFirstPageWritesNothingAboutTheEngine) {
  const QString err = childStandardError({});
  EXPECT_FALSE(err.contains(QLatin1String("qt.webenginecontext"))) << err.toStdString();
  EXPECT_FALSE(err.contains(QLatin1String("GL Type"))) << err.toStdString();
}

TEST(EngineLog, TheUsersLoggingRulesBringTheReportBack) {
  const QString err = childStandardError(QStringLiteral("qt.webenginecontext.info=true"));
  EXPECT_TRUE(err.contains(QLatin1String("GL Type"))) << err.toStdString();
}
