// The check and the feed: every outcome, silent and not; one window at a
// time; versions, the platform choice, the https-only rule; the logo's
// placement and the window's placement on the nearest display.

#include "UpdaterTestSupport.h"

#include "framework/ui/DesktopLabel.h"
#include "framework/web/DesktopHTMLViewer.h"

using namespace updatertest;

namespace {

// One answer of the feed and what the check must make of it. The cases are written as raw text and
// not built as JSON objects, so that they can also hold bodies that do not parse.
struct Outcome {
  const char* name;
  int feedStatus;
  QByteArray body;  // "%PKG%" stands for the package address
  QString message;  // shown when not silent; empty: none
  bool window;
};

// Each outcome runs twice, silent and not. Silence takes away the message only; whether a window
// is offered must come out the same.
class FeedOutcome : public UpdaterTest, public ::testing::WithParamInterface<std::tuple<Outcome, bool>> {};

// The key has to be the id passed to Check. Under another key the entry is not found, and the
// result is "up to date", as the NoEntry case shows.
QByteArray feedEntry(const QByteArray& members) { return "{\"com.example.kestova.test\": {" + members + "}}"; }

// A platform entry that fits, so that a case using it can fail only through its other members. The
// digest is a mere filler: nothing is downloaded in these cases.
const QByteArray kPlatforms = "\"platforms\": {\"lin-x86-64\": {\"url\": \"%PKG%\", \"digest\": \"00\"}}";

TEST_P(FeedOutcome, ShowsItsMessageUnlessSilentAndDropsOrShowsTheWindow) {
  const auto& [outcome, silent] = GetParam();
  QByteArray body = outcome.body;
  // The cases are set up before the test's server exists, so its address can be put in only now.
  // Bodies without the mark stay as they are.
  body.replace("%PKG%", server.Url(QStringLiteral("/dl/app.deb")).toUtf8());
  ServeFeed(body, outcome.feedStatus);
  KestovaUpdater* w = CheckAndWait(silent);
  EXPECT_EQ(w != nullptr, outcome.window);
  if (w) {
    EXPECT_TRUE(w->Visible());
  }
  if (silent || outcome.message.isEmpty()) {
    EXPECT_EQ(messages, QStringList{});
  } else {
    EXPECT_EQ(messages, QStringList{outcome.message});
  }
  // Every ending but an offered update leaves room for a later check.
  if (!outcome.window) {
    // The route is still served, so this second check passes its probe and waits for the feed. A
    // null Instance() here would mean that the first check had not been cleared away.
    KestovaUpdater::Check(kAppId, server.Url(QStringLiteral("/versions.json")), true, logo);
    EXPECT_NE(KestovaUpdater::Instance(), nullptr);
  }
}

// The running build is 7, so 8 is newer, as a number or as text. The cases draw the line between
// "nothing for you" and "broken feed": a missing build number or no fitting platform counts as up
// to date, while a build number that is no number, missing platforms or an http address gives the
// unavailable message. An http address for the notes alone is enough to lose the whole update.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FeedOutcome,
    ::testing::Combine(
        ::testing::Values(
            Outcome{"Newer", 200, feedEntry("\"buildNumber\": 8, " + kPlatforms), {}, true},
            Outcome{"NewerAsText", 200, feedEntry("\"buildNumber\": \"8\", " + kPlatforms), {}, true},
            Outcome{"FeedStatus500", 500, feedEntry("\"buildNumber\": 8, " + kPlatforms), kUnavailable, false},
            Outcome{"NotJSON", 200, "<html>", kUnavailable, false},
            Outcome{"NoEntry", 200, "{\"other.app\": {}}", kUpToDate, false},
            Outcome{"SameBuild", 200, feedEntry("\"buildNumber\": 7, " + kPlatforms), kUpToDate, false},
            Outcome{"NoBuildNumber", 200, feedEntry(kPlatforms), kUpToDate, false},
            Outcome{"OtherSystemsOnly", 200,
                    feedEntry("\"buildNumber\": 8, \"platforms\": {\"mac\": {\"url\": \"%PKG%\"}}"), kUpToDate, false},
            Outcome{"EmptyUrl", 200,
                    feedEntry("\"buildNumber\": 8, \"platforms\": {\"lin\": {\"url\": \"\", \"digest\": \"00\"}}"),
                    kUpToDate, false},
            Outcome{"PackageOverHttp", 200,
                    feedEntry("\"buildNumber\": 8, \"platforms\": {\"lin\": {\"url\": \"http://127.0.0.1/a.deb\"}}"),
                    kUnavailable, false},
            Outcome{"NotesOverHttp", 200,
                    feedEntry("\"buildNumber\": 8, \"notes\": \"http://127.0.0.1/n.html\", " + kPlatforms),
                    kUnavailable, false},
            Outcome{"PlatformsMissing", 200, feedEntry("\"buildNumber\": 8"), kUnavailable, false},
            Outcome{"PackageNotAnObject", 200, feedEntry("\"buildNumber\": 8, \"platforms\": {\"lin\": 3}"),
                    kUnavailable, false},
            Outcome{"BuildNumberNotANumber", 200, feedEntry("\"buildNumber\": \"eight\", " + kPlatforms), kUnavailable,
                    false}),
        ::testing::Bool()),
    [](const auto& info) {
      // Gives names such as "NewerSilent" and "NewerTold". The suffix is needed, as GoogleTest
      // wants each name in a suite to be unique.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Silent" : "Told");
    });

TEST_F(UpdaterTest, AProbeAnswered404EndsSilently) {
  // Only GET has a route, so the HEAD probe finds nothing. Unlike a failed connection, this shows
  // no message even though the check is not silent.
  server.Route("GET", "/versions.json", Feed(Entry(Package("/dl/app.deb", "00"))));
  KestovaUpdater::Check(kAppId, server.Url(QStringLiteral("/versions.json")), false, logo);
  EXPECT_EQ(KestovaUpdater::Instance(), nullptr);
  EXPECT_EQ(messages, QStringList{});
  // A single request means that the feed itself was not fetched after the failed probe.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "HEAD");
}

TEST_F(UpdaterTest, AProbeThatCannotConnectIsToldUnlessSilentAndALaterCheckProbesAgain) {
  QString address;
  {
    // The server is gone at the end of the block, which leaves a well-formed https address where
    // nobody answers.
    Server gone{Server::Modes::Https};
    address = gone.Url(QStringLiteral("/versions.json"));
  }
  KestovaUpdater::Check(kAppId, address, true, logo);
  EXPECT_EQ(messages, QStringList{});
  // The silent check comes first, so the one message must stem from this call. It also shows that
  // the failed first check does not block the next.
  KestovaUpdater::Check(kAppId, address, false, logo);
  EXPECT_EQ(messages, QStringList{kUnavailable});
  EXPECT_EQ(KestovaUpdater::Instance(), nullptr);
}

TEST_F(UpdaterTest, ASecondCheckWhileWaitingMakesNoRequest) {
  KestovaUpdater* w = CheckAndWaitForever();
  ASSERT_NE(w, nullptr);
  // Waits until both the probe and the feed request have arrived. Only then does an unchanged
  // count of 2 prove that the second check sent nothing.
  ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() >= 2u; }));
  KestovaUpdater::Check(kAppId, server.Url(QStringLiteral("/versions.json")), false, logo);
  EXPECT_EQ(KestovaUpdater::Instance(), w);
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(messages, QStringList{});
}

TEST_F(UpdaterTest, AFeedThatNeverCompletesDropsTheWindow) {
  server.Route("HEAD", "/versions.json", QByteArray());
  // The probe succeeds, but the feed breaks off after 100 of its 5000 bytes, so the failure comes
  // while the window is already waiting.
  server.Route("GET", "/versions.json", Server::Response{200, {}, QByteArray(5000, '{'), 100});
  KestovaUpdater* w = CheckAndWait();
  EXPECT_EQ(w, nullptr);
  EXPECT_EQ(messages, QStringList{kUnavailable});
}

TEST_F(UpdaterTest, TheLabelsShowRunningAndNewVersion) {
  ServeFeed(Feed(Entry(Package("/dl/app.deb", "00"))));
  KestovaUpdater* w = CheckAndWait();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->labelCurrentVersion()->Text(), "Current Version: 3.1.7");
  EXPECT_EQ(w->labelNewVersion()->Text(), "New Version: 8");
  EXPECT_EQ(w->Title(), "A new version is available");
  EXPECT_EQ(w->labelUpdate()->Text(), "A new version is available");
  EXPECT_EQ(w->digest(), "00");
}

TEST_F(UpdaterTest, AChangedWordShowsInTheNextWindow) {
  // The text is shared by the whole process, so the old one is kept to be put back.
  const QString saved = KestovaUpdater::TextUpdateAvailable;
  KestovaUpdater::TextUpdateAvailable = QStringLiteral("Neue Version");
  QJsonObject e = Entry(Package("/dl/app.deb", "00"));
  e.insert("versionString", "8.0 beta");
  ServeFeed(Feed(e));
  KestovaUpdater* w = CheckAndWait();
  // Restored before the ASSERT, which would leave the test early on failure and pass the changed
  // word on to later tests.
  KestovaUpdater::TextUpdateAvailable = saved;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Neue Version");
  EXPECT_EQ(w->labelUpdate()->Text(), "Neue Version");
  EXPECT_EQ(w->labelNewVersion()->Text(), "New Version: 8.0 beta");
}

TEST_F(UpdaterTest, NotesLoadWithTheUpdatersUserAgent) {
  QJsonObject e = Entry(Package("/dl/app.deb", "00"));
  e.insert("notes", server.Url(QStringLiteral("/notes.html")));
  server.Route("GET", "/notes.html", QByteArray("<p>notes</p>"), "text/html");
  ServeFeed(Feed(e));
  KestovaUpdater* w = CheckAndWait();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->description(), server.Url(QStringLiteral("/notes.html")));
  EXPECT_EQ(w->viewerChanges()->UserAgent(), "KestovaUpdater 73");
  // The page cannot lead the viewer off https.
  EXPECT_TRUE(w->viewerChanges()->CancelLoad(QStringLiteral("http://127.0.0.1/elsewhere.html")));
  EXPECT_TRUE(w->viewerChanges()->CancelLoad(QStringLiteral("file:///etc/passwd")));
  // True from CancelLoad means that the page is refused. An https address must still get through,
  // or the viewer would refuse everything.
  EXPECT_FALSE(w->viewerChanges()->CancelLoad(server.Url(QStringLiteral("/more.html"))));
}

// The keys a feed offers and the one that must be picked from them.
struct Choice {
  const char* name;
  QStringList keys;
  QString chosen;  // empty: none
};

class PlatformChoice : public UpdaterTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(PlatformChoice, TheMostSpecificKeyWins) {
  QJsonObject platforms;
  // Each address ends in its own key, so downloadUrl() tells which key was chosen.
  for (const QString& key : GetParam().keys)
    platforms.insert(key, QJsonObject{{"url", server.Url("/dl/" + key)}, {"digest", "00"}});
  ServeFeed(Feed(QJsonObject{{"buildNumber", 8}, {"platforms", platforms}}));
  KestovaUpdater* w = CheckAndWait();
  // A feed with no fitting key is not an error: the user is told that the application is up to
  // date.
  if (GetParam().chosen.isEmpty()) {
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(messages, QStringList{kUpToDate});
  } else {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->downloadUrl(), server.Url("/dl/" + GetParam().chosen));
  }
}

// The order is lin-x86-64, then lin-x86, then lin. QJsonObject keeps its keys sorted, so the order
// in which a case lists them has no influence. In OthersOnly, "lin-x84-64" resembles a known key
// but must not match.
INSTANTIATE_TEST_SUITE_P(Keys, PlatformChoice,
                         ::testing::Values(Choice{"All", {"lin", "lin-x86", "lin-x86-64", "mac"}, "lin-x86-64"},
                                           Choice{"LinAndLin64", {"lin", "lin-x86-64"}, "lin-x86-64"},
                                           Choice{"LinAndLinX86", {"lin", "lin-x86"}, "lin-x86"},
                                           Choice{"LinOnly", {"lin"}, "lin"},
                                           Choice{"OthersOnly", {"mac", "win-x86-64", "lin-x84-64"}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdaterTest, AnHttpFeedEndsWithoutARequest) {
  Server plain;
  // This server would answer the probe, so an empty request list shows that the scheme was refused
  // before anything was sent.
  plain.Route("HEAD", "/versions.json", QByteArray());
  KestovaUpdater::Check(kAppId, plain.Url(QStringLiteral("/versions.json")), false, logo);
  EXPECT_EQ(KestovaUpdater::Instance(), nullptr);
  EXPECT_EQ(messages, QStringList{kUnavailable});
  EXPECT_TRUE(plain.Requests().empty());
  KestovaUpdater::Check(kAppId, QStringLiteral("file:///etc/passwd"), true, logo);
  // Still the one message from the http check: the silent one added none.
  EXPECT_EQ(messages.size(), 1);
}

TEST_F(UpdaterTest, ARedirectLeavingHttpsIsNotFollowed) {
  Server plain;
  // The target of the redirect would answer as well, so only a refusal to follow it keeps its
  // request list empty.
  plain.Route("HEAD", "/versions.json", QByteArray());
  server.Route("HEAD", "/versions.json",
               Server::Response{302, {{"Location", plain.Url(QStringLiteral("/versions.json")).toUtf8()}}, {}});
  KestovaUpdater::Check(kAppId, server.Url(QStringLiteral("/versions.json")), false, logo);
  EXPECT_EQ(KestovaUpdater::Instance(), nullptr);
  EXPECT_EQ(messages, QStringList{kUnavailable});
  EXPECT_TRUE(plain.Requests().empty());
}

struct LogoCase {
  double width, height;
  fw::Rect expected;
};

class LogoPlacement : public ::testing::TestWithParam<LogoCase> {};

TEST_P(LogoPlacement, KeepsTheAspectAndCentres) {
  // The first pair is the box, the second the logo. A logo of 168 by 84 is halved to 84 by 42 and
  // stands (84 - 42) / 2 = 21 from the top; one of 40 by 80 grows by 1.05 to 42 by 84 and stands
  // 21 from the left. A small logo is enlarged to fill the box, and one without a size gives an
  // empty rectangle.
  const fw::Rect r = KestovaUpdater::LogoPlacement(84, 84, GetParam().width, GetParam().height);
  EXPECT_DOUBLE_EQ(r.Left, GetParam().expected.Left);
  EXPECT_DOUBLE_EQ(r.Top, GetParam().expected.Top);
  EXPECT_DOUBLE_EQ(r.Width, GetParam().expected.Width);
  EXPECT_DOUBLE_EQ(r.Height, GetParam().expected.Height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LogoPlacement,
                         ::testing::Values(LogoCase{168, 84, fw::Rect(0, 21, 84, 42)},
                                           LogoCase{42, 42, fw::Rect(0, 0, 84, 84)},
                                           LogoCase{40, 80, fw::Rect(21, 0, 42, 84)},
                                           LogoCase{0, 0, fw::Rect()}));

TEST_F(UpdaterTest, TheWindowGoesToTheNearestDisplay) {
  displays = {Display(0, 0, 1920, 1080), Display(1920, 0, 1920, 1080)};
  KestovaUpdater* w = CheckAndWaitForever();
  ASSERT_NE(w, nullptr);
  // The positions below are worked out from this size, so there is no point in going on with
  // another.
  ASSERT_EQ(w->Width(), 600);
  ASSERT_EQ(w->Height(), 482);
  // Written as the wanted centre less half the width. A centre at 2000 lies on the second display,
  // so the window goes to 1920 + 660 = 2580.
  w->Left(2000 - 300);
  w->Top(100);
  w->moveToNearestDisplay();
  EXPECT_EQ(w->Left(), 2580);
  EXPECT_EQ(w->Top(), 299);
  // The centre at 1900 is just inside the first display, although the window, from 1600 to 2200,
  // reaches well into the second.
  w->Left(1900 - 300);
  w->moveToNearestDisplay();
  EXPECT_EQ(w->Left(), 660);
  EXPECT_EQ(w->Top(), 299);
  // Equally near both: the lower index.
  w->Left(1920 - 300);
  w->moveToNearestDisplay();
  EXPECT_EQ(w->Left(), 660);
}

}  // namespace
