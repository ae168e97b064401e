// The header and footer: the addresses the buttons open (recorded instead
// of starting a browser), the refusal of anything but web addresses, and the
// version text.

#include "HomeTestSupport.h"

#include "app/home/HomeLinks.h"
#include "controls/cards/KestovaBadge.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <string>

using hometest::HomeFixture;

namespace {

// Swaps the opener of HomeLinks for one that only records, so a test reads in `opened` which
// addresses would have gone to a browser, in the order of the presses.
class LinksFixture : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    // SetOpener hands back the opener it replaces, which is kept for TearDown. The new one
    // captures `this`, so it must not stay installed after the fixture is gone.
    previous_ = HomeLinks::SetOpener([this](const QString& a) { opened.push_back(a); });
  }
  void TearDown() override {
    HomeLinks::SetOpener(std::move(previous_));
    // Removed here and not at the end of the test that sets it: a failed ASSERT leaves the test
    // body early, and the setting would then carry over into later tests of this process.
    qunsetenv("KESTOVA_SITE_ADDRESS");
    HomeFixture::TearDown();
  }
  std::vector<QString> opened;

 private:
  HomeLinks::Opener previous_;
};

// `button` only labels a failure. `address` is compared character by character, percent escapes
// included.
struct LinkCase {
  const char* button;
  std::function<void(windowMain&)> press;
  const char* address;
};

class LinkTable : public LinksFixture, public testing::WithParamInterface<LinkCase> {};

}  // namespace

// The window is never shown: `press` calls the button's Pressed directly, so this covers the way
// from the button to the opener without any pointer input.
TEST_P(LinkTable, EachButtonOpensItsAddress) {
  windowMain w;
  GetParam().press(w);
  ASSERT_EQ(opened.size(), 1u) << GetParam().button;
  EXPECT_EQ(opened[0], QString::fromUtf8(GetParam().address));
}

// No name generator is given, so the cases are named by their position, from 0 for "subscribe" to
// 10 for "bluesky"; inserting one renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LinkTable,
    testing::Values(
        LinkCase{"subscribe", [](windowMain& w) { w.buttonSubscribe()->Pressed(); },
                 "https://kestovasuite.com/subscribe/"},
        LinkCase{"plans", [](windowMain& w) { w.buttonSeePlans()->Pressed(); }, "https://kestovasuite.com/#pricing"},
        LinkCase{"support", [](windowMain& w) { w.buttonSupport()->Pressed(); }, "https://kestovasuite.com/support/"},
        LinkCase{"docs", [](windowMain& w) { w.buttonDocs()->Pressed(); },
                 "https://kestovasuite.com/documentation-viewer/"},
        LinkCase{"news", [](windowMain& w) { w.buttonNews()->Pressed(); }, "https://kestovasuite.com/news/"},
        LinkCase{"account", [](windowMain& w) { w.buttonAccount()->Pressed(); }, "https://kestovasuite.com/account/"},
        LinkCase{"x", [](windowMain& w) { w.buttonShareXTwitter()->Pressed(); },
                 "https://x.com/share?url=https%3A%2F%2Fkestovasuite.com%2F"
                 "&text=I%27m%20trying%20the%20%40KestovaSuite%20demo%20for%20%40xojo%21%0AAmazing%20UI%20Shouldn%27t%"
                 "20Be%20Hard%21&hashtags=indiedev"},
        LinkCase{"facebook", [](windowMain& w) { w.buttonShareFacebook()->Pressed(); },
                 "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fkestovasuite.com%2F"},
        LinkCase{"linkedin", [](windowMain& w) { w.buttonShareLinkedIn()->Pressed(); },
                 "https://www.linkedin.com/sharing/share-offsite/?url=https%3A%2F%2Fkestovasuite.com%2F"
                 "&text=I%27m%20trying%20out%20the%20KestovaSuite%20demo%21%0A%40kestova"},
        LinkCase{"mastodon", [](windowMain& w) { w.buttonShareMastodon()->Pressed(); },
                 "https://mastodon.social/@kestovasuite"},
        LinkCase{"bluesky", [](windowMain& w) { w.buttonShareBlueSky()->Pressed(); },
                 "https://bsky.app/profile/kestovasuite.com"}));

TEST_F(LinksFixture, TheSiteAddressIsASettingAndOnlyWebAddressesAreOpened) {
  windowMain w;
  // Set after the window was made, so the test also shows that the setting is read at the press
  // and not kept from construction.
  qputenv("KESTOVA_SITE_ADDRESS", "https://example.org/kestova/");
  w.buttonNews()->Pressed();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://example.org/kestova/news/");

  // The last value has an accepted scheme but an empty host, so checking the scheme alone would
  // let it through.
  for (const char* bad : {"file:///home/", "javascript:alert(1)//", "ftp://example.org/", "https:///nohost/"}) {
    qputenv("KESTOVA_SITE_ADDRESS", bad);
    w.buttonNews()->Pressed();
  }
  // Still the one address from the first press: none of the four refused values reached the
  // opener.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(HomeLinks::IsWebAddress(QStringLiteral("HTTP://EXAMPLE.ORG/")));
}

namespace {
// A Qt message handler is a plain function pointer, so the lambda installed below can't capture a
// local list; it reaches this static one instead.
std::vector<QString>& logged() {
  static std::vector<QString> lines;
  return lines;
}
}  // namespace

// The offscreen desktop has no web browser, as a machine without one: the
// documentation link shows its address instead of writing a warning.
TEST_F(HomeFixture, WithoutABrowserTheDocumentationLinkShowsItsAddress) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "a real desktop would open it";
  // Built on HomeFixture and not LinksFixture, because the recording opener would take the address
  // before the missing browser could matter.
  windowMain w;
  // The list outlives a single run of the test, so lines from an earlier repetition are dropped
  // first.
  logged().clear();
  // Installed after the window is built and put back before the checks, so just the lines written
  // during the press are collected.
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { logged().push_back(message); });
  w.buttonDocs()->Pressed();
  qInstallMessageHandler(previous);
  EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("No web browser could be opened for this address:\n"
                                                          "https://kestovasuite.com/documentation-viewer/")});
  EXPECT_EQ(logged(), std::vector<QString>{});
}

TEST_F(HomeFixture, TheVersionLabelShowsVersionBuildDateAndQtVersion) {
  windowMain* w = openMain();
  const QStringList lines = w->labelVersion()->Text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], "Version: 73");
  EXPECT_TRUE(lines[1].startsWith("Build Date: 2026-10-0")) << lines[1].toStdString();
  // The prefix above leaves only the last digit of the day open; the length makes sure that
  // exactly one character follows it.
  EXPECT_EQ(lines[1].size(), QStringLiteral("Build Date: 2026-10-05").size());
  // The Qt this program runs on, as the library reports it at run time.
  EXPECT_EQ(lines[2], QStringLiteral("Qt Version: ") + QString::fromLatin1(qVersion()));
  // The comparison above holds for whichever Qt is loaded; this one also fails on another major
  // version.
  EXPECT_TRUE(lines[2].startsWith("Qt Version: 6.")) << lines[2].toStdString();
}

// The window's handlers of its header and footer controls may be replaced:
// a click on the shown window reaches the subclass's, which here notes the
// call and then does the window's own work.
namespace {

// Each override notes its name and then calls the base, so `calls` shows that the subclass was
// reached while the window's own effect, such as opening an address, still happens.
class NotingMain : public windowMain {
 public:
  QStringList calls;

 protected:
  bool canvasDividerBottomMouseDown(double x, double y) override {
    calls << QStringLiteral("canvasDividerBottomMouseDown");
    // The base's answer is passed on, so noting the press doesn't change what the caller is told.
    return windowMain::canvasDividerBottomMouseDown(x, y);
  }
  void buttonSubscribePressed() override {
    calls << QStringLiteral("buttonSubscribePressed");
    windowMain::buttonSubscribePressed();
  }
  void buttonShareMastodonPressed() override {
    calls << QStringLiteral("buttonShareMastodonPressed");
    windowMain::buttonShareMastodonPressed();
  }
};

struct HandlerCase {
  const char* name;
  std::function<QWidget*(windowMain&)> control;  // clicked at (10, 10)
  QStringList calls;
  // Empty where the press opens no address, as for the footer.
  std::vector<QString> opened;
};

class HandlerTable : public LinksFixture, public testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerTable, AClickReachesTheSubclasssHandler) {
  const HandlerCase& c = GetParam();
  auto* w = keep(new NotingMain);
  draw(*w);
  w->Show();
  // Show leaves part of its work to posted events; they are delivered before the click is sent.
  QApplication::processEvents();
  realinput::Click(c.control(*w), {10, 10});
  // Whole lists are compared, so a handler called twice, or a second handler called as well, fails
  // too.
  EXPECT_EQ(w->calls, c.calls);
  EXPECT_EQ(opened, c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerTable,
    testing::Values(
        HandlerCase{"FooterPress", [](windowMain& w) { return w.canvasDividerBottom(); },
                    {"canvasDividerBottomMouseDown"}, {}},
        HandlerCase{"SubscribePress", [](windowMain& w) { return w.buttonSubscribe(); }, {"buttonSubscribePressed"},
                    {"https://kestovasuite.com/subscribe/"}},
        HandlerCase{"MastodonPress", [](windowMain& w) { return w.buttonShareMastodon(); },
                    {"buttonShareMastodonPressed"}, {"https://mastodon.social/@kestovasuite"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
