// The what3words client as the application's opening sets it up: the
// deployment's key and service address, the one-second time-out, no request
// without a key, and the debug-log line for a key the service rejects.

#include "AppTestSupport.h"

#include "app/shell/App.h"
#include "app/shell/Startup.h"
#include "framework/core/System.h"
#include "services/maps/KestovaW3W.h"
#include "tests/support/HttpTestServer.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// The deployment's settings through the environment, and the client's
// module state put back afterwards.
class What3WordsStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources_.CopyBuilt(QStringLiteral("products.sqlite")));
    previousBase_ = KestovaW3W::BaseURL();
    KestovaW3W::Languages({});  // a fetch of an earlier test would stop this one's
    qputenv("KESTOVA_W3W_ADDRESS", server_.Url(QString()).toUtf8());
  }
  void TearDown() override {
    qunsetenv("KESTOVA_W3W_ADDRESS");
    qunsetenv("KESTOVA_W3W_API_KEY");
    KestovaW3W::APIKey(QString());
    KestovaW3W::BaseURL(previousBase_);
    KestovaW3W::ConnectionTimeout(60);
    KestovaW3W::Languages({});
  }
  // Runs the program to its late start-up and ends it there.
  bool runToMainWindow() {
    bool lateStartup = false;
    KestovaStartup::Run([&] {
      lateStartup = true;
      timeout_ = KestovaW3W::ConnectionTimeout();
      App::Current()->Quit(0);
    });
    return lateStartup;
  }

  apptest::ResourcesScope resources_;
  kestova::test::HttpTestServer server_;
  QString previousBase_;
  int timeout_ = -1;
};

}  // namespace

TEST_F(What3WordsStart, WithoutAKeyNoRequestIsMade) {
  qunsetenv("KESTOVA_W3W_API_KEY");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(runToMainWindow());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_EQ(KestovaW3W::APIKey(), QString());
  EXPECT_EQ(timeout_, 1);
}

TEST_F(What3WordsStart, TheDeploymentKeyFetchesTheLanguagesOnceWithinTheShortTimeOut) {
  qputenv("KESTOVA_W3W_API_KEY", "ABCD1234");
  server_.Route("GET", "/v3/available-languages",
                R"({"languages":[{"code":"en","name":"English","nativeName":"English"}]})",
                "application/json");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(runToMainWindow());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_NE(server_.Requests()[0].target.indexOf("key=ABCD1234"), -1);
  EXPECT_EQ(KestovaW3W::APIKey(), QStringLiteral("ABCD1234"));
  EXPECT_EQ(timeout_, 1);
}

TEST_F(What3WordsStart, ARejectedKeyWritesOneDebugLineAndTheMainWindowStillOpens) {
  qputenv("KESTOVA_W3W_API_KEY", "BADKEY00");
  kestova::test::HttpTestServer::Response rejected;
  rejected.status = 401;
  rejected.headers = {{"Content-Type", "application/json"}};
  rejected.body = R"({"error":{"code":"InvalidKey","message":"Authentication failed; invalid key"}})";
  server_.Route("GET", "/v3/available-languages", rejected);
  QStringList lines;
  const auto previous = fw::System::SetDebugLogSink([&lines](const QString& line) { lines << line; });
  testing::internal::CaptureStderr();
  EXPECT_TRUE(runToMainWindow());
  const std::string err = testing::internal::GetCapturedStderr();
  fw::System::SetDebugLogSink(previous);
  EXPECT_EQ(lines, QStringList{QString::fromLatin1(App::kInvalidW3WKeyMessage)});
  // The debug log is no console.
  EXPECT_EQ(err, "");
  // The key stays set.
  EXPECT_EQ(KestovaW3W::APIKey(), QStringLiteral("BADKEY00"));
}
