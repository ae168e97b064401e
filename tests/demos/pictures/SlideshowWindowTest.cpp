// The slideshow demonstration opened from its card: its frame and pages, the
// loader against the loopback server (downloaded and drawn pictures, the
// request bounds, the seven messages), the handler's reading of messages,
// the half-width presses, the transition menu, and a close while a request
// hangs.

#include "PictureDemoTestSupport.h"
#include "tests/support/Wait.h"

#include "controls/slideshow/KestovaSlideshow.h"
#include "demos/pictures/windowSlideshow.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Thread.h"
#include "framework/graphics/Picture.h"
#include "framework/io/URLConnection.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopProgressBar.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Photographs.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

namespace {

using kestova::test::HttpTestServer;
using picturedemotest::WaitUntil;

// With all three channels at 30 or less, this colour fails isDrawn's range check, so isServed and
// isDrawn can never both accept one picture.
const QColor kServed(10, 20, 30);  // outside the drawn pictures' 100-200

// PNG keeps colours exactly, which lets isServed compare pixels with == after the download. The
// default size is the one the request path /600/222 names.
QByteArray servedPng(int width = 600, int height = 222) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kServed);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

HttpTestServer::Response png() { return {200, {{"Content-Type", "image/png"}}, servedPng()}; }

// Whether the picture is the one served, whole.
bool isServed(const fw::Ref<fw::Picture>& p) {
  if (!p || p->Width() != 600 || p->Height() != 222) return false;
  const QImage image = p->ToQImage();
  // Pixels count from 0, so (599, 221) is the last one of 600 x 222. Checking both ends also
  // catches a picture that was decoded only in part.
  return image.pixelColor(0, 0) == kServed && image.pixelColor(599, 221) == kServed;
}

// Whether the picture is a drawn one: 600 x 222 of one opaque colour with
// every channel from 100 to 200.
::testing::AssertionResult isDrawn(const fw::Ref<fw::Picture>& p) {
  // The result is an AssertionResult and not a bool, so that a failing EXPECT_TRUE names the check
  // that failed and the value it met.
  if (!p) return ::testing::AssertionFailure() << "no picture";
  if (p->Width() != 600 || p->Height() != 222)
    return ::testing::AssertionFailure() << p->Width() << " x " << p->Height();
  // ARGB32 has an alpha channel, so a transparency the picture may carry survives until the
  // opacity check at the end.
  const QImage image = p->ToQImage().convertToFormat(QImage::Format_ARGB32);
  const QRgb first = image.pixel(0, 0);
  // A grid of samples stands for the 133,200 pixels: y runs 0, 37, ... 185 (6 rows) and x runs 0,
  // 41, ... 574 (15 columns), 90 pixels in all.
  for (int y = 0; y < image.height(); y += 37)
    for (int x = 0; x < image.width(); x += 41)
      if (image.pixel(x, y) != first) return ::testing::AssertionFailure() << "not flat at " << x << "," << y;
  // The grid ends at (574, 185), so the last pixel is checked by itself.
  if (image.pixel(599, 221) != first) return ::testing::AssertionFailure() << "not flat at the far corner";
  for (int channel : {qRed(first), qGreen(first), qBlue(first)})
    if (channel < 100 || channel > 200) return ::testing::AssertionFailure() << "channel " << channel;
  if (qAlpha(first) != 255) return ::testing::AssertionFailure() << "not opaque";
  return ::testing::AssertionSuccess();
}

// Opens the slideshow against a chosen service address and records the messages its loader posts.
// The address travels in an environment variable, which belongs to the whole process, so TearDown
// removes it before another test can inherit it.
class SlideshowWindow : public picturedemotest::PictureDemoTest {
 protected:
  void TearDown() override {
    qunsetenv("KESTOVA_PICTURE_SERVICE_ADDRESS");
    PictureDemoTest::TearDown();
  }

  // Opens the window against the service address and, unless told not to,
  // waits until the show page is up.
  windowSlideshow* open(const QString& service, bool waitForShow = true) {
    // No test starts the loader: it sets off with the window. The address therefore has to be in
    // place before the card is pressed.
    qputenv("KESTOVA_PICTURE_SERVICE_ADDRESS", service.toUtf8());
    auto* w = OpenFromCard<windowSlideshow>(QStringLiteral("Slideshow"));
    // A null goes back to the caller, which asserts on it: the fatal ASSERT macros need a void
    // function and cannot be used here.
    if (!w) return nullptr;
    // Every message the loader posts, as it reaches the window.
    w->loader()->UserInterfaceUpdate.AddHandler([this](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>& batch) {
      // A batch may bring several messages; appending keeps them in order of delivery. The handler
      // has to be in place before the first batch arrives, or the test of the seven messages would
      // see fewer.
      messages.insert(messages.end(), batch.begin(), batch.end());
    });
    if (waitForShow) {
      // Panel 1 is the show page. If it does not come up within WaitUntil's default of 20 seconds,
      // the failure is recorded and the window is still returned.
      EXPECT_TRUE(WaitUntil([w] { return w->pages()->SelectedPanelIndex() == 1; }));
    }
    return w;
  }

  // Nothing clears this during a test, so a test that looks for new messages compares the size
  // before and after.
  std::vector<fw::Ref<fw::Dictionary>> messages;
};

TEST_F(SlideshowWindow, LoadsThreeDownloadedPicturesThenShowsTheFirstSlideFocused) {
  HttpTestServer server;
  server.Route("GET", "/600/222", png());
  // The address is built from "/" here and from no path in the other tests. Both have to lead to
  // the target /600/222, without a doubled slash.
  windowSlideshow* w = open(server.Url(QStringLiteral("/")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), QStringLiteral("Slideshow"));
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 336);
  EXPECT_FALSE(w->Resizeable());
  ASSERT_TRUE(w->imageSize().has_value());
  EXPECT_EQ(*w->imageSize(), fw::Size(600, 222));

  // Read without a further wait: the test counts on the show page coming up only after the last
  // download.
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  for (const auto& r : requests) {
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, "/600/222");
    EXPECT_TRUE(r.body.isEmpty());
  }
  KestovaSlideshow* stage = w->stage();
  ASSERT_EQ(stage->Count(), 3);
  EXPECT_EQ(stage->ItemAt(0)->Title(), QStringLiteral("Slide 1"));
  EXPECT_EQ(stage->ItemAt(0)->Content(), windowSlideshow::kPlaceholder);
  EXPECT_EQ(stage->ItemAt(1)->Title(), QString());
  EXPECT_EQ(stage->ItemAt(1)->Content(), QString());
  EXPECT_EQ(stage->ItemAt(2)->Title(), QStringLiteral("Slide 3"));
  EXPECT_EQ(stage->ItemAt(2)->Content(), windowSlideshow::kPlaceholder);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(isServed(stage->ItemAt(i)->Image())) << "slide " << i + 1;
  EXPECT_EQ(stage->SelectedItemIndex(), 0);
  EXPECT_TRUE(stage->IsRunning());
  EXPECT_EQ(w->Focus(), stage);
  // The loading page is out of sight by now, but its controls keep their last state: step 3 of 3
  // gives 100 * 3 / 3 = 100.
  EXPECT_EQ(w->status()->Text(), QStringLiteral("Loading Images (3 of 3)"));
  EXPECT_DOUBLE_EQ(w->progress()->Value(), 100.0);

  // The designed tab order of the show page.
  EXPECT_EQ(w->pages()->TabIndex(), 2);
  // The numbers are counted for each page and not across the window, so status and stage can both
  // hold 0, and progress and labelTransition both 1.
  EXPECT_EQ(w->status()->TabIndex(), 0);
  EXPECT_EQ(w->progress()->TabIndex(), 1);
  EXPECT_EQ(stage->TabIndex(), 0);
  EXPECT_EQ(w->labelTransition()->TabIndex(), 1);
  EXPECT_EQ(w->valueTransition()->TabIndex(), 2);
  EXPECT_EQ(w->buttonPrevious()->TabIndex(), 3);
  EXPECT_EQ(w->buttonNext()->TabIndex(), 4);
}

// Each message is boiled down to a short text, so that one comparison of lists checks order,
// numbers and count together and a failure prints the whole sequence.
TEST_F(SlideshowWindow, TheLoaderPostsItsSevenMessagesInOrder) {
  HttpTestServer server;
  server.Route("GET", "/600/222", png());
  ASSERT_NE(open(server.Url(QString())), nullptr);
  QStringList seen;
  for (const auto& m : messages) {
    const QString state = m->Value(QStringLiteral("state")).StringValue();
    if (state == QLatin1String("Loading")) {
      seen << QStringLiteral("Loading %1/%2")
                  .arg(m->Value(QStringLiteral("step")).IntegerValue())
                  .arg(m->Value(QStringLiteral("of")).IntegerValue());
    } else if (state == QLatin1String("Item")) {
      seen << QStringLiteral("Item %1").arg(m->Value(QStringLiteral("number")).IntegerValue());
    } else {
      // Any other state goes in under its own name, so an unexpected message makes the list longer
      // and fails the comparison instead of being passed over.
      seen << state;
    }
  }
  EXPECT_EQ(seen, (QStringList{"Loading 1/3", "Item 1", "Loading 2/3", "Item 2", "Loading 3/3", "Item 3", "Complete"}));
}

// ---- What the service answers, and what the slides get ------------------------

enum class Service { AllOk, Refused, NotFound, FailsAtSecond, TooLong, NoPicture };

// One way the service may behave and what must come of it. The test reads downloaded at 0, 1 and
// 2, so it has to hold three letters.
struct ServiceCase {
  const char* name;
  Service service;
  size_t requests;         // as many as the server saw
  const char* downloaded;  // per slide: 'd' downloaded, 'r' drawn
};

class SlideshowService : public SlideshowWindow, public ::testing::WithParamInterface<ServiceCase> {};

// Whatever the service does, three slides must exist and the show page must come up; only the
// source of each picture differs. With "drr", slide 1 has to pass isServed, and slides 2 and 3
// isDrawn.
TEST_P(SlideshowService, DrawsWhatItCannotDownload) {
  const ServiceCase& c = GetParam();
  HttpTestServer server;
  QString address = server.Url(QString());
  // A whole PNG followed by kMaxBodyBytes zeros, so the body is over the bound by the length of
  // the PNG. A valid picture still stands at its start, so a drawn slide comes from the length and
  // not from data that cannot be decoded.
  const HttpTestServer::Response tooLong{
      200, {{"Content-Type", "image/png"}}, servedPng() + QByteArray(windowSlideshow::kMaxBodyBytes, '\0')};
  switch (c.service) {
    case Service::AllOk:
      server.Route("GET", "/600/222", png());
      break;
    case Service::Refused: {
      // This server lives only to the end of the block. The address it was given outlives it, and
      // a connection there is refused.
      HttpTestServer gone;
      address = gone.Url(QString());
      break;  // nothing listens there any more
    }
    case Service::NotFound:
      break;  // unknown routes answer 404
    case Service::FailsAtSecond:
      server.Route("GET", "/600/222", png());
      // Queued answers go out before the route's own: request 1 gets the picture, request 2 the
      // body that is too long. The route could answer a third, so a count of 2 shows that the
      // loader stopped asking.
      server.QueueAnswer("GET", "/600/222", png());
      server.QueueAnswer("GET", "/600/222", tooLong);
      break;
    case Service::TooLong:
      server.Route("GET", "/600/222", tooLong);
      break;
    case Service::NoPicture:
      // An answer arrives but holds no picture. That is not a failed request, so the loader still
      // asks 3 times and draws each slide.
      server.Route("GET", "/600/222", "not a picture");
      break;
  }
  windowSlideshow* w = open(address);
  ASSERT_NE(w, nullptr);
  // In the Refused case the loader never had this server's address, so its list of requests says
  // nothing.
  if (c.service != Service::Refused) {
    EXPECT_EQ(server.Requests().size(), c.requests);
  }
  KestovaSlideshow* stage = w->stage();
  ASSERT_EQ(stage->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("slide " + std::to_string(i + 1));
    if (c.downloaded[i] == 'd') {
      EXPECT_TRUE(isServed(stage->ItemAt(i)->Image()));
    } else {
      EXPECT_TRUE(isDrawn(stage->ItemAt(i)->Image()));
    }
  }
  EXPECT_EQ(w->pages()->SelectedPanelIndex(), 1);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, SlideshowService,
                         ::testing::Values(ServiceCase{"AllOk", Service::AllOk, 3, "ddd"},
                                           ServiceCase{"Refused", Service::Refused, 0, "rrr"},
                                           // An error status is an answer: the next picture is asked for.
                                           ServiceCase{"NotFound", Service::NotFound, 3, "rrr"},
                                           ServiceCase{"FailsAtSecond", Service::FailsAtSecond, 2, "drr"},
                                           // A body past 10 MB fails the request, and the
                                           // first failure ends the downloads.
                                           ServiceCase{"TooLong", Service::TooLong, 1, "rrr"},
                                           ServiceCase{"NoPicture", Service::NoPicture, 3, "rrr"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over https the certificate is checked and no redirect leads down to http.
// A camera's photograph served for each slide is shown at its own size; one
// past the bound of any handed picture is drawn instead, as no picture.
class SlideshowPhotograph : public SlideshowWindow,
                            public ::testing::WithParamInterface<kestova::test::PhotographSize> {};

TEST_P(SlideshowPhotograph, IsShownOrDrawnWhenPastTheBound) {
  const auto [width, height] = GetParam();
  // Widened to 64 bits before the multiplication, so that a large size cannot overflow an int and
  // pass as small. 16000 x 9000 gives 144,000,000 pixels.
  const bool past = int64_t(width) * height > fw::Picture::kHandedMaxPixels;
  QTemporaryDir dir;
  // Past the bound a PNG with little more than its header will do: it names the full size and
  // stays a small file, so the size alone has to bring the refusal.
  const QString path = past ? kestova::test::WriteHeaderOnlyPNG(dir.path(), width, height)
                            : kestova::test::WritePhotograph(dir.path(), width, height);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray body = file.readAll();
  // A longer body would be refused for its length, and the bound on pixels would go untested.
  ASSERT_LT(body.size(), windowSlideshow::kMaxBodyBytes);
  HttpTestServer server;
  server.Route("GET", "/600/222",
               HttpTestServer::Response{200, {{"Content-Type", past ? "image/png" : "image/jpeg"}}, body});
  windowSlideshow* w = open(server.Url(QString()));
  ASSERT_NE(w, nullptr);
  // Three in both cases: a picture past the bound counts as no picture and not as a failed
  // request, so the downloads go on.
  EXPECT_EQ(server.Requests().size(), 3u);
  KestovaSlideshow* stage = w->stage();
  ASSERT_EQ(stage->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("slide " + std::to_string(i + 1));
    if (past) {
      EXPECT_TRUE(isDrawn(stage->ItemAt(i)->Image()));
      continue;
    }
    ASSERT_TRUE(stage->ItemAt(i)->Image());
    EXPECT_EQ(stage->ItemAt(i)->Image()->Width(), width);
    EXPECT_EQ(stage->ItemAt(i)->Image()->Height(), height);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlideshowPhotograph,
                         ::testing::Values(kestova::test::kPhotographSizes[0], kestova::test::kPhotographSizes[1],
                                           kestova::test::kPhotographSizes[2],
                                           kestova::test::PhotographSize{16000, 9000}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(SlideshowWindow, HttpsDownloadsOnlyFromATrustedServerWithoutADowngrade) {
  HttpTestServer trusted(HttpTestServer::Modes::Https);
  trusted.Route("GET", "/600/222", png());
  // A static call, so the trust is not tied to one window. It has to be given before the loader
  // connects.
  fw::URLConnection::AddTrustedCertificates(trusted.CertificatePem());
  {
    windowSlideshow* w = open(trusted.Url(QString()));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(isServed(w->stage()->ItemAt(0)->Image()));
    w->Close();
  }
  {
    HttpTestServer stranger(HttpTestServer::Modes::Https);  // a certificate nobody trusts
    stranger.Route("GET", "/600/222", png());
    windowSlideshow* w = open(stranger.Url(QString()));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(isDrawn(w->stage()->ItemAt(0)->Image()));
    w->Close();
  }
  {
    HttpTestServer plain;
    // The plain server has a valid picture ready, so a redirect that was followed would show both
    // as a served slide and as an entry in plain.Requests().
    plain.Route("GET", "/600/222", png());
    HttpTestServer redirecting(HttpTestServer::Modes::Https);
    // With this certificate trusted the https connection itself succeeds, and the refusal can only
    // come from the step down to http.
    fw::URLConnection::AddTrustedCertificates(redirecting.CertificatePem());
    redirecting.Route(
        "GET", "/600/222",
        HttpTestServer::Response{302, {{"Location", plain.Url(QStringLiteral("/600/222")).toUtf8()}}, {}});
    windowSlideshow* w = open(redirecting.Url(QString()));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(isDrawn(w->stage()->ItemAt(0)->Image()));
    EXPECT_EQ(redirecting.Requests().size(), 1u) << "the first failure ends the downloads";
    EXPECT_TRUE(plain.Requests().empty());
  }
}

// ---- The update handler's reading of messages ------------------------------------

TEST_F(SlideshowWindow, TheHandlerCountsStepsAndSkipsMessagesOfNoKnownState) {
  // No route is set, so the loader gets 404 for each picture and draws three slides. The counts
  // below start from those three.
  HttpTestServer server;
  windowSlideshow* w = open(server.Url(QString()));
  ASSERT_NE(w, nullptr);
  // Sends one message down the loader's own path and runs the event loop until the fixture has
  // recorded it, so that the checks after a post do not run ahead of its delivery.
  auto post = [&](std::initializer_list<std::pair<const char*, fw::Variant>> entries) {
    auto m = fw::New<fw::Dictionary>();
    for (const auto& [k, v] : entries) m->Value(QString::fromLatin1(k), v);
    const size_t before = messages.size();
    w->loader()->AddUserInterfaceUpdate(m);
    EXPECT_TRUE(WaitUntil([&] { return messages.size() > before; }));
  };
  const double thirds[] = {100.0 / 3.0, 200.0 / 3.0, 100.0};
  for (int step = 1; step <= 3; ++step) {
    // Lower case here and "ITEM" in capitals further down, while the loader writes "Loading" and
    // "Item": the state is matched without regard to case.
    post({{"state", "loading"}, {"step", step}, {"of", 3}});
    EXPECT_EQ(w->status()->Text(), QStringLiteral("Loading Images (%1 of 3)").arg(step));
    // Compared with a tolerance, as 100 / 3 has no exact double and the order of multiplying and
    // dividing can change the last digit.
    EXPECT_NEAR(w->progress()->Value(), thirds[step - 1], 1e-9);
  }
  // One message without a state and one with an unknown state. Had either been read as Loading,
  // the text would have gone back to (1 of 3).
  post({{"step", 1}, {"of", 3}});
  post({{"state", "Unknown"}, {"step", 1}, {"of", 3}});
  EXPECT_EQ(w->status()->Text(), QStringLiteral("Loading Images (3 of 3)"));
  // Absent numbers count as 0; a total of 0 leaves the bar empty, not undefined.
  post({{"state", "Loading"}});
  EXPECT_EQ(w->status()->Text(), QStringLiteral("Loading Images (0 of 0)"));
  EXPECT_EQ(w->progress()->Value(), 0.0);
  post({{"state", "Loading"}, {"step", 3}, {"of", 3}});
  // Still the loader's own three: a Loading message adds no slide.
  EXPECT_EQ(w->stage()->Count(), 3);
  // An item of number 2 is the bare one; any other gets a title.
  post({{"state", "ITEM"}, {"number", 2}, {"image", fw::Ref<fw::Picture>()}});
  post({{"state", "Item"}, {"number", 7}, {"image", fw::Ref<fw::Picture>()}});
  // The two items follow the loader's three, at indices 3 and 4. Their null picture does not keep
  // them out.
  ASSERT_EQ(w->stage()->Count(), 5);
  EXPECT_EQ(w->stage()->ItemAt(3)->Title(), QString());
  EXPECT_EQ(w->stage()->ItemAt(4)->Title(), QStringLiteral("Slide 7"));
  EXPECT_EQ(w->Focus(), w->stage()) << "the stage takes the focus after every delivery";
}

// ---- Presses, buttons and the transition menu -------------------------------------

TEST_F(SlideshowWindow, APressOnTheRightHalfGoesOnOnTheLeftBackAndOutsideNowhere) {
  HttpTestServer server;
  windowSlideshow* w = open(server.Url(QString()));
  ASSERT_NE(w, nullptr);
  KestovaSlideshow* stage = w->stage();
  // The button goes down at x and comes up at releaseX. The direction is compared only where moves
  // is true.
  struct Release {
    double x;
    double releaseX;
    bool moves;
    int64_t direction;
  };
  // The first two rows meet at the middle of the 600 points: 300 goes on, 299 goes back. The third
  // is pressed inside at 100 and let go outside at 700.
  for (const Release& r : {Release{300, 300, true, 1}, Release{299, 299, true, -1}, Release{100, 700, false, 1}}) {
    SCOPED_TRACE("release at " + std::to_string(r.releaseX));
    // Ends the running show and the change left by the row before, so that a transition seen after
    // the release is the work of that release.
    stage->Stop();
    ASSERT_FALSE(stage->IsTransitioning());
    testinput::Press(stage, QPointF(r.x, 100));
    testinput::Release(stage, QPointF(r.releaseX, 100));
    EXPECT_EQ(stage->IsTransitioning(), r.moves);
    if (r.moves) {
      EXPECT_EQ(stage->Direction(), r.direction);
    }
  }
  stage->Stop();
  w->buttonPrevious()->Press();
  EXPECT_TRUE(stage->IsTransitioning());
  EXPECT_EQ(stage->Direction(), -1);
  stage->Stop();
  w->buttonNext()->Press();
  EXPECT_TRUE(stage->IsTransitioning());
  EXPECT_EQ(stage->Direction(), 1);
}

TEST_F(SlideshowWindow, ARowSetsTheTransitionAtOnceWithoutRestartingAChange) {
  HttpTestServer server;
  windowSlideshow* w = open(server.Url(QString()));
  ASSERT_NE(w, nullptr);
  KestovaSlideshow* stage = w->stage();
  ASSERT_EQ(w->valueTransition()->RowCount(), 16);
  // The two names are pinned because the loop below compares numbers only and would not notice if
  // their texts were swapped.
  EXPECT_EQ(w->valueTransition()->RowAt(8)->Text(), QStringLiteral("BlindsVertical"));
  EXPECT_EQ(w->valueTransition()->RowAt(9)->Text(), QStringLiteral("BlindsHorizontal"));
  EXPECT_EQ(stage->Transition(), KestovaSlideshow::Transitions::Fade);
  w->buttonNext()->Press();
  Advance(300);
  const double progress = stage->TransitionProgress();
  ASSERT_GT(progress, 0);
  // The row's index is itself the number of the transition. 15 is the last of the 16 rows.
  for (int row : {8, 9, 15}) {
    w->valueTransition()->SelectedRowIndex(row);
    EXPECT_EQ(int64_t(stage->Transition()), row);
  }
  EXPECT_TRUE(stage->IsTransitioning());
  // No Advance lies between the two readings, so they must be exactly equal. A restarted change
  // would have fallen back to 0.
  EXPECT_EQ(stage->TransitionProgress(), progress);
}

// ---- Closing while a request hangs ----------------------------------------------

TEST_F(SlideshowWindow, ClosingWhileARequestHangsEndsItAndNothingReachesTheClosedWindow) {
  HttpTestServer server;
  server.Stall("GET", "/600/222");
  // The show page cannot come up while the request hangs, so open must not wait for it. The
  // QPointer turns null when the window is deleted, which lets the test see its end without
  // touching a dead object.
  QPointer<windowSlideshow> w = open(server.Url(QString()), false);
  ASSERT_TRUE(w);
  // Makes sure the download is under way; a close before this point might meet a loader that has
  // not asked yet.
  ASSERT_TRUE(server.WaitForRequests(1, 10000));
  EXPECT_NE(w->loader()->ThreadState(), fw::Thread::ThreadStates::NotRunning);
  QElapsedTimer clock;
  clock.start();
  w->Close();
  // Generous: far below the request's 60-second time-out.
  EXPECT_LT(clock.elapsed(), 20000);
  EXPECT_TRUE(WaitUntil([&] { return w.isNull(); }));
  // Counted once the window is gone. The 200 ms of events that follow give a late message time to
  // show up.
  const size_t seen = messages.size();
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 200) kestova::test::RunEventsFor(10);
  EXPECT_EQ(messages.size(), seen);
  // The ended loader must not go on to the second picture.
  EXPECT_EQ(server.Requests().size(), 1u);
}

// ---- The picture ----------------------------------------------------------------

TEST_F(SlideshowWindow, LoadedFromARefusingServerShowsSlideOnesColourOverTheStage) {
  QString address;
  {
    HttpTestServer gone;
    address = gone.Url(QString());
  }
  windowSlideshow* w = open(address);
  ASSERT_NE(w, nullptr);
  const fw::Ref<fw::Picture> slide = w->stage()->ItemAt(0)->Image();
  ASSERT_TRUE(isDrawn(slide));
  // isDrawn has shown the picture to be flat, so one pixel gives the colour of the whole slide.
  const QRgb flat = slide->ToQImage().pixel(0, 0);
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const QImage shot = demotest::RenderWindow(w, scale);
    const QPoint origin = w->stage()->mapTo(w, QPoint(0, 0));
    // Pixels per point as rendered (the screen's own factor included).
    const double s = double(shot.width()) / w->Width();
    // Turns a point of the stage into a pixel of the shot: with s = 2 and the stage at (0, 0), the
    // point (300, 20) reads the pixel (600, 40).
    auto at = [&](int x, int y) { return shot.pixel(int((origin.x() + x) * s), int((origin.y() + y) * s)); };
    // The top of the stage: the slide's own colour.
    EXPECT_EQ(at(300, 20) & 0xFFFFFF, flat & 0xFFFFFF);
    // Low in the stage, the caption band darkens it.
    const QRgb band = at(300, 200);
    // The sum of the channels stands for brightness. Only darker is asked for, so the exact shade
    // of the band stays free.
    EXPECT_LT(qRed(band) + qGreen(band) + qBlue(band), qRed(flat) + qGreen(flat) + qBlue(flat));
  }
}

}  // namespace
