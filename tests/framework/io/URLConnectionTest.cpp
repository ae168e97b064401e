// URLConnection against the loopback test server: both forms, answers,
// headers, bodies, files, time-outs and errors.

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/io/TextInputStream.h"
#include "framework/io/URLConnection.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

using namespace fw;
using kestova::test::HttpTestServer;

namespace {

// Runs the event loop until cond holds or the time is up.
bool waitUntil(const std::function<bool()>& cond, int milliseconds = 10000) {
  return kestova::test::WaitFor(cond, milliseconds);
}

// Gathers what one request raised, so that a test can check it once the event loop has run. status
// starts at -1, a value no answer carries, so a status that was never set shows. done() turns true
// at the first of the three ending events, content, file or error; headers and progress do not end
// the wait.
struct Received {
  QStringList order;  // event names in the order raised
  QString url;
  int status = -1;
  QString content;
  QString error;
  Ref<FolderItem> file;
  int64_t lastReceived = 0;
  int64_t lastTotal = 0;
  bool done() const { return order.contains("content") || order.contains("file") || order.contains("error"); }
};

// The handlers keep a reference to r, not a copy, so r has to be there for as long as c can still
// raise events in a wait. Calling this again on the same connection replaces all five handlers,
// and later events go to the new record.
void record(URLConnection& c, Received& r) {
  c.HeadersReceived = [&r](const QString&, int status) {
    r.order << "headers";
    r.status = status;
  };
  c.ReceivingProgressed = [&r](int64_t received, int64_t total, const QByteArray&) {
    // Progress may be raised many times for one body, depending on how it arrives. Its name goes
    // in once and only the last counts are kept, so a test can compare the whole order exactly.
    if (!r.order.contains("progress")) r.order << "progress";
    r.lastReceived = received;
    r.lastTotal = total;
  };
  c.ContentReceived = [&r](const QString& url, int status, const QString& content) {
    r.order << "content";
    r.url = url;
    r.status = status;
    r.content = content;
  };
  c.FileReceived = [&r](const QString& url, int status, const Ref<FolderItem>& file) {
    r.order << "file";
    r.url = url;
    r.status = status;
    r.file = file;
  };
  c.Error = [&r](const RuntimeException& e) {
    r.order << "error";
    r.error = e.Message();
  };
}

class URLConnectionTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test sends requests to a
  // server that got no port.
  void SetUp() override { ASSERT_NE(server_.Port(), 0); }
  HttpTestServer server_;
};

// ---- Asynchronous -------------------------------------------------------------

TEST_F(URLConnectionTest, SendRaisesHeadersThenContent) {
  // In UTF-8 the ü and the ß take two bytes each, so the content compares equal only if the body
  // is decoded by its charset and not taken byte by byte.
  server_.Route("GET", "/hello", HttpTestServer::Response{200, {{"Content-Type", "text/plain; charset=utf-8"},
                                                                {"X-Answer", "42"}},
                                                          "Grüße"});
  auto c = New<URLConnection>();
  Received r;
  record(*c, r);
  c->RequestHeader("X-Custom", "abc");
  const QString url = server_.Url("/hello");
  c->Send("GET", url, 5);
  // Send only starts the request. The events come while waitUntil runs the loop, so the connection
  // is still busy here, and it is free again once the content has been handed over.
  EXPECT_TRUE(c->IsBusy());
  ASSERT_TRUE(waitUntil([&] { return r.done(); }));
  EXPECT_EQ(r.order, (QStringList{"headers", "progress", "content"}));
  EXPECT_EQ(r.url, url);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.content, QStringLiteral("Grüße"));
  EXPECT_EQ(c->HTTPStatusCode(), 200);
  // The server sends X-Answer and the test asks for x-answer: header names are matched without
  // regard to case.
  EXPECT_EQ(c->ResponseHeader("x-answer"), QStringLiteral("42"));
  EXPECT_FALSE(c->IsBusy());
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, QByteArray("GET"));
  EXPECT_EQ(requests[0].Header("x-custom"), QByteArray("abc"));
}

TEST_F(URLConnectionTest, ErrorStatusIsAnAnswerNotAnError) {
  server_.Route("GET", "/boom", HttpTestServer::Response{500, {}, "server trouble"});
  URLConnection c;
  Received r;
  record(c, r);
  // No route is set for /missing, so the server answers 404 by itself. That answer ends in the
  // content event, just as a 200 does.
  c.Send("GET", server_.Url("/missing"), 5);
  ASSERT_TRUE(waitUntil([&] { return r.done(); }));
  EXPECT_EQ(r.order.last(), QStringLiteral("content"));
  EXPECT_EQ(r.status, 404);

  // The finished connection is used again, but with a fresh record: r.done() is already true and
  // would end the second wait before the answer came.
  Received r2;
  record(c, r2);
  c.Send("GET", server_.Url("/boom"), 5);
  ASSERT_TRUE(waitUntil([&] { return r2.done(); }));
  EXPECT_EQ(r2.status, 500);
  EXPECT_EQ(r2.content, QStringLiteral("server trouble"));
}

TEST_F(URLConnectionTest, PostSendsTheContentAndItsType) {
  server_.Route("POST", "/submit", "ok");
  URLConnection c;
  Received r;
  record(c, r);
  c.SetRequestContent(QStringLiteral("{\"a\":\"ü\"}"), QStringLiteral("application/json"));
  c.Send("POST", server_.Url("/submit"), 5);
  ASSERT_TRUE(waitUntil([&] { return r.done(); }));
  EXPECT_EQ(r.content, QStringLiteral("ok"));
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, QByteArray("POST"));
  // The text goes out as UTF-8, so the ü counts as two bytes in the body the server holds.
  EXPECT_EQ(requests[0].body, QStringLiteral("{\"a\":\"ü\"}").toUtf8());
  EXPECT_EQ(requests[0].Header("Content-Type"), QByteArray("application/json"));
}

TEST_F(URLConnectionTest, PercentEncodedQueryArrivesAsSent) {
  server_.Route("GET", "/q", "ok");
  // Each escape here would change its meaning if the address were decoded on the way. With %2B
  // turned into a bare plus, a%2Bb could be read as "a b", and a bare ampersand from %26 would
  // start another parameter. The raw target is therefore compared byte for byte.
  const QString query = QStringLiteral("/q?key=a%2Bb&words=%C3%A9t%C3%A9.l%C3%A0.x&coordinates=51.5%2C-0.1&s=a%20b&amp=%26");
  URLConnection c;
  Received r;
  record(c, r);
  c.Send("GET", server_.Url(query), 5);
  ASSERT_TRUE(waitUntil([&] { return r.done(); }));
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(server_.Requests()[0].target, query.toUtf8());
}

TEST_F(URLConnectionTest, HeadAnswersWithoutABody) {
  // The route has a body on purpose. An answer to HEAD carries headers only, so the content event
  // must still come, with an empty text.
  server_.Route("HEAD", "/feed", "a body the answer must not carry");
  URLConnection c;
  Received r;
  record(c, r);
  c.Send("HEAD", server_.Url("/feed"), 5);
  ASSERT_TRUE(waitUntil([&] { return r.done(); }));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.content, QString());
}

TEST_F(URLConnectionTest, SendToFileWritesTheBodyAndReportsProgress) {
  QTemporaryDir dir;
  const QByteArray body(300000, 'k');
  server_.Route("GET", "/package.deb", HttpTestServer::Response{200, {{"Content-Type", "application/octet-stream"}}, body});
  const auto file = New<FolderItem>(dir.filePath(QStringLiteral("package.deb")));
  URLConnection c;
  Received r;
  record(c, r);
  // The overload that takes a file ends in the file event instead of the content event.
  c.Send("GET", server_.Url("/package.deb"), file, 5);
  ASSERT_TRUE(waitUntil([&] { return r.done(); }));
  ASSERT_EQ(r.order.last(), QStringLiteral("file"));
  EXPECT_EQ(r.file->NativePath(), file->NativePath());
  // These are the counts of the last progress call. At the end both received and total must equal
  // the 300000 bytes of the body, as must the length of the file on disk.
  EXPECT_EQ(r.lastReceived, body.size());
  EXPECT_EQ(r.lastTotal, body.size());
  EXPECT_EQ(file->Length(), body.size());
  EXPECT_TRUE(c.ResponseData().isEmpty()) << "the body went to the file";
}

TEST_F(URLConnectionTest, StalledRequestTimesOutAsAnError) {
  server_.Stall("GET", "/stall");
  URLConnection c;
  Received r;
  record(c, r);
  // The time-out is one second, while the wait below allows fifteen, so a wait that runs out means
  // the request never ended, not that the test was impatient.
  c.Send("GET", server_.Url("/stall"), 1);
  ASSERT_TRUE(waitUntil([&] { return r.done(); }, 15000)) << "the time-out must end the request";
  // The stalled route sends nothing back, so not even the headers event may come before the error.
  EXPECT_EQ(r.order, QStringList{"error"});
  EXPECT_TRUE(r.error.contains(QStringLiteral("timed out"))) << r.error.toStdString();
  EXPECT_EQ(server_.Requests().size(), 1u) << "the server had the request: the wait, not the connection, failed";
}

TEST_F(URLConnectionTest, RefusedConnectionIsAnError) {
  quint16 closedPort = 0;
  {
    // The server lives only in this scope. Its end gives the port up, which leaves a number that
    // was valid a moment ago and on which nothing listens now.
    HttpTestServer gone;
    closedPort = gone.Port();
  }
  URLConnection c;
  Received r;
  record(c, r);
  c.Send("GET", QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort), 5);
  ASSERT_TRUE(waitUntil([&] { return r.done(); }));
  EXPECT_EQ(r.order, QStringList{"error"});
  // The same failure reaches the caller in two ways: as the Error event from Send, and as an
  // exception from SendSync, which raises no events.
  EXPECT_THROW(c.SendSync("GET", QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort), 5), NetworkException);
}

TEST_F(URLConnectionTest, DisconnectSilencesTheRunningRequest) {
  server_.Stall("GET", "/stall");
  server_.Route("GET", "/next", "next");
  URLConnection c;
  Received r;
  record(c, r);
  // Thirty seconds is longer than the waits in this test, so the time-out cannot be what ends the
  // stalled request.
  c.Send("GET", server_.Url("/stall"), 30);
  // Disconnect has to meet a request under way. Without this wait it might run before anything had
  // reached the server.
  ASSERT_TRUE(server_.WaitForRequests(1, 5000));
  c.Disconnect();
  EXPECT_FALSE(c.IsBusy());
  c.Send("GET", server_.Url("/next"), 5);
  ASSERT_TRUE(waitUntil([&] { return r.done(); }));
  // Exactly one content event, and no error, means that only /next was reported; the dropped
  // request stayed silent even though the same handlers were still set.
  EXPECT_EQ(r.order.filter("content").size(), 1);
  EXPECT_FALSE(r.order.contains("error"));
  EXPECT_EQ(r.content, QStringLiteral("next"));
}

TEST_F(URLConnectionTest, HandlerMayReleaseTheConnection) {
  server_.Route("GET", "/a", "a");
  Ref<URLConnection> c = New<URLConnection>();
  bool seen = false;
  c->ContentReceived = [&](const QString&, int, const QString&) {
    // This drops the test's own reference while the connection is still calling the handler. The
    // handler is itself stored in the connection, so the next line, which reaches seen through the
    // captures, works only if the connection stays alive until the call returns.
    c = nullptr;  // the owner lets go inside the handler
    seen = true;
  };
  c->Send("GET", server_.Url("/a"), 5);
  ASSERT_TRUE(waitUntil([&] { return seen; }));
  EXPECT_FALSE(c);
}

TEST_F(URLConnectionTest, HandlerExceptionsGoToTheBarrier) {
  server_.Route("GET", "/a", "a");
  QString reported;
  // SetReporter hands back the reporter that was set before. The new one refers to the local
  // string, so it must not stay set after this test.
  const auto previous = Barrier::SetReporter([&](const RuntimeException& e) {
    reported = e.Message();
    return true;
  });
  URLConnection c;
  c.ContentReceived = [](const QString&, int, const QString&) { throw KeyNotFoundException("from handler"); };
  c.Send("GET", server_.Url("/a"), 5);
  // The result is kept and asserted only after the old reporter is back: a failed ASSERT leaves
  // the function at once and would skip the restoring.
  const bool arrived = waitUntil([&] { return !reported.isEmpty(); });
  Barrier::SetReporter(previous);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(reported, QStringLiteral("from handler"));
}

// ---- Argument checks ----------------------------------------------------------

TEST_F(URLConnectionTest, OnlyHttpAddressesAndOneRequestAtATime) {
  URLConnection c;
  EXPECT_THROW(c.Send("GET", "file:///etc/passwd"), InvalidArgumentException);
  EXPECT_THROW(c.SendSync("GET", "ftp://127.0.0.1/x"), InvalidArgumentException);
  EXPECT_THROW(c.Send("GET", "not an address"), InvalidArgumentException);
  // The method stands before a space in the request line, so a space inside it would shift the
  // parts that follow.
  EXPECT_THROW(c.Send("GET X", server_.Url("/")), InvalidArgumentException);
  EXPECT_THROW(c.RequestHeader("Bad\r\nName", "x"), InvalidArgumentException);
  // A line break ends a header, so this value would put a second header, Injected, into the
  // request. Names and values are both checked when they are set, before any Send.
  EXPECT_THROW(c.RequestHeader("X-Split", "a\r\nInjected: 1"), InvalidArgumentException);
  server_.Stall("GET", "/stall");
  c.Send("GET", server_.Url("/stall"), 30);
  // While one request runs, both forms refuse another, with a different exception from the one for
  // bad arguments.
  EXPECT_THROW(c.Send("GET", server_.Url("/stall")), UnsupportedOperationException);
  EXPECT_THROW(c.SendSync("GET", server_.Url("/stall")), UnsupportedOperationException);
  // Ends the stalled request now instead of leaving it to its thirty-second time-out.
  c.Disconnect();
}

// ---- Synchronous --------------------------------------------------------------

TEST_F(URLConnectionTest, SendSyncReturnsTheBodyAndStatus) {
  server_.Route("GET", "/json", HttpTestServer::Response{200, {{"Content-Type", "application/json"}}, "{\"v\":1}"});
  server_.Route("GET", "/denied", HttpTestServer::Response{403, {}, "no"});
  URLConnection c;
  EXPECT_EQ(c.SendSync("GET", server_.Url("/json"), 5), QStringLiteral("{\"v\":1}"));
  EXPECT_EQ(c.HTTPStatusCode(), 200);
  EXPECT_EQ(c.ResponseHeader("content-type"), QStringLiteral("application/json"));
  // A 403 does not throw: the body is returned as for a 200, and the caller tells them apart by
  // HTTPStatusCode.
  EXPECT_EQ(c.SendSync("GET", server_.Url("/denied"), 5), QStringLiteral("no"));
  EXPECT_EQ(c.HTTPStatusCode(), 403);
}

TEST_F(URLConnectionTest, SendSyncDataKeepsBinaryBodies) {
  // The length is given because the data holds zero bytes; read as a C string it would stop after
  // 8 of its 11 bytes.
  const QByteArray png("\x89PNG\r\n\x1a\n\x00\x00\xff", 11);
  server_.Route("GET", "/p.png", HttpTestServer::Response{200, {{"Content-Type", "image/png"}}, png});
  URLConnection c;
  EXPECT_EQ(c.SendSyncData("GET", server_.Url("/p.png"), 5), png);
}

TEST_F(URLConnectionTest, SendSyncOnAStalledRouteEndsWithinItsTimeOut) {
  server_.Stall("HEAD", "/probe");
  URLConnection c;
  QElapsedTimer clock;
  clock.start();
  try {
    c.SendSync("HEAD", server_.Url("/probe"), 1);
    FAIL() << "expected NetworkException";
  } catch (const NetworkException& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("timed out"))) << e.Message().toStdString();
  }
  // Generous bound: the point is that the wait ends, not how fast.
  EXPECT_LT(clock.elapsed(), 10000);
  // No answer came, so there is no status to report and the code reads 0.
  EXPECT_EQ(c.HTTPStatusCode(), 0);
}

// A body up to the bound arrives whole; one byte more fails the request.
TEST_F(URLConnectionTest, SendSyncTakesNoBodyLongerThanItsBound) {
  server_.Route("GET", "/fits", QByteArray(4096, 'a'));
  server_.Route("GET", "/long", QByteArray(4097, 'a'));
  URLConnection c;
  c.MaximumBodyBytes(4096);
  EXPECT_EQ(c.SendSyncData("GET", server_.Url("/fits"), 5).size(), 4096);
  try {
    c.SendSyncData("GET", server_.Url("/long"), 5);
    FAIL() << "expected NetworkException";
  } catch (const NetworkException& e) {
    // Time-outs and refused connections throw NetworkException too, so the message is checked to
    // show that the bound of 4096 ended the request.
    EXPECT_TRUE(e.Message().contains(QStringLiteral("longer than 4096"))) << e.Message().toStdString();
  }
}

// Cancelled from another thread, a stalled request ends long before its
// time-out, and the connection refuses the requests that follow.
TEST_F(URLConnectionTest, CancelSyncEndsAStalledRequestAndRefusesLaterOnes) {
  server_.Stall("GET", "/stall");
  URLConnection c;
  // SendSyncData blocks the calling thread, so the cancelling has to come from another one. That
  // thread first waits until the server has the request, so that it cancels a running request and
  // not one still to come.
  std::thread canceller([&] {
    server_.WaitForRequests(1, 10000);
    c.CancelSync();
  });
  QElapsedTimer clock;
  clock.start();
  // This is an EXPECT so that the join below runs even on failure: destroying a std::thread that
  // was not joined ends the whole program.
  EXPECT_THROW(c.SendSyncData("GET", server_.Url("/stall"), 60), NetworkException);
  canceller.join();
  // Generous bound: far below the 60-second time-out.
  EXPECT_LT(clock.elapsed(), 30000);
  // This route would answer at once, so the exception can only come from the earlier cancelling.
  // The request count, still 1, shows that the second request never left.
  server_.Route("GET", "/a", "a");
  EXPECT_THROW(c.SendSyncData("GET", server_.Url("/a"), 5), NetworkException);
  EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(URLConnectionTest, SendSyncDoesNotRunTheCallersEventLoop) {
  server_.Route("GET", "/a", "a");
  bool ran = false;
  // Queued on this thread's event loop, the call would run as soon as SendSync turned that loop
  // while waiting.
  QTimer::singleShot(0, [&] { ran = true; });
  URLConnection c;
  Received r;
  record(c, r);
  EXPECT_EQ(c.SendSync("GET", server_.Url("/a"), 5), QStringLiteral("a"));
  EXPECT_FALSE(ran) << "a queued call ran inside the synchronous wait";
  EXPECT_TRUE(r.order.isEmpty()) << "the synchronous form raises no events";
  // Once the loop does run, the call must arrive. This shows that the timer was pending all along
  // and that the false above meant something.
  EXPECT_TRUE(waitUntil([&] { return ran; }));
}

}  // namespace

TEST(URLConnectionHttps, TrustsAnAddedCertificateAndNoOther) {
  HttpTestServer trusted(HttpTestServer::Modes::Https);
  HttpTestServer stranger(HttpTestServer::Modes::Https);
  trusted.Route("GET", "/a", "secure");
  stranger.Route("GET", "/a", "secure");
  EXPECT_THROW(URLConnection::AddTrustedCertificates("not a certificate"), InvalidArgumentException);
  // The call is static and names no connection: the certificate counts for connections made
  // afterwards too, such as the one below.
  URLConnection::AddTrustedCertificates(trusted.CertificatePem());
  URLConnection c;
  EXPECT_EQ(c.SendSync("GET", trusted.Url("/a"), 5), "secure");
  EXPECT_THROW(c.SendSync("GET", stranger.Url("/a"), 5), NetworkException);
  // The stranger's certificate is refused during the TLS handshake, before any HTTP is sent, so
  // its server has no request on record.
  EXPECT_TRUE(stranger.Requests().empty());
}

TEST(URLConnectionHttps, ARedirectFromHttpsToHttpFails) {
  HttpTestServer secure(HttpTestServer::Modes::Https);
  HttpTestServer plain;
  plain.Route("GET", "/b", "plain");
  secure.Route("GET", "/a", HttpTestServer::Response{302, {{"Location", plain.Url("/b").toUtf8()}}, {}});
  // With the first server trusted, the request gets as far as the redirect, and the failure comes
  // from the step down to HTTP and not from the certificate.
  URLConnection::AddTrustedCertificates(secure.CertificatePem());
  URLConnection c;
  EXPECT_THROW(c.SendSync("GET", secure.Url("/a"), 5), NetworkException);
  EXPECT_TRUE(plain.Requests().empty());
}

// The manager keeps a connection to each host and port after a request; the
// next request to that address must still trust every certificate added
// since, whether the same server refused the earlier one or another server
// answered it from that port before.
enum class Earlier { RefusedByThisServer, AnsweredByAServerGoneSince };

class URLConnectionLaterTrust : public ::testing::TestWithParam<Earlier> {};

TEST_P(URLConnectionLaterTrust, ALaterRequestToTheAddressTrustsACertificateAddedSince) {
  // Each fetch has a connection object of its own, so whatever carries over from one request to
  // the next lies in what these objects share. The check is an EXPECT because ASSERT needs a
  // function that returns void.
  auto fetch = [](const QString& url) {
    auto c = New<URLConnection>();
    Received r;
    record(*c, r);
    c->Send("GET", url, 5);
    EXPECT_TRUE(waitUntil([&] { return r.done(); }));
    return r;
  };
  // Port 0 lets the server choose a free port. In the other case the port of the server that is
  // gone is passed on, so the new server, with a certificate of its own, answers at the same
  // address.
  quint16 port = 0;
  if (GetParam() == Earlier::AnsweredByAServerGoneSince) {
    HttpTestServer gone(HttpTestServer::Modes::Https);
    gone.Route("GET", "/a", "before");
    URLConnection::AddTrustedCertificates(gone.CertificatePem());
    port = gone.Port();
    ASSERT_EQ(fetch(gone.Url("/a")).content, "before");
  }
  HttpTestServer server(HttpTestServer::Modes::Https, port);
  ASSERT_NE(server.Port(), 0);
  server.Route("GET", "/a", "secure");
  if (GetParam() == Earlier::RefusedByThisServer) {
    // The certificate is not added yet, so the first request must fail, without headers, before
    // the same address is tried again.
    ASSERT_EQ(fetch(server.Url("/a")).order, QStringList{"error"});
  }
  URLConnection::AddTrustedCertificates(server.CertificatePem());
  const Received r = fetch(server.Url("/a"));
  EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  EXPECT_EQ(r.content, "secure");
}

INSTANTIATE_TEST_SUITE_P(Earlier, URLConnectionLaterTrust,
                         ::testing::Values(Earlier::RefusedByThisServer, Earlier::AnsweredByAServerGoneSince),
                         [](const auto& info) {
                           return info.param == Earlier::RefusedByThisServer ? "RefusedByThisServer"
                                                                             : "AnsweredByAServerGoneSince";
                         });

TEST(URLConnectionHttps, ARequestRunningWhenACertificateIsAddedStillEnds) {
  HttpTestServer first(HttpTestServer::Modes::Https);
  HttpTestServer second(HttpTestServer::Modes::Https);
  first.Route("GET", "/a", "first");
  second.Route("GET", "/a", "second");
  URLConnection::AddTrustedCertificates(first.CertificatePem());
  auto running = New<URLConnection>();
  Received r1;
  record(*running, r1);
  running->Send("GET", first.Url("/a"), 5);
  // Sent before the first has got anywhere: the first must not be dropped.
  URLConnection::AddTrustedCertificates(second.CertificatePem());
  auto next = New<URLConnection>();
  Received r2;
  record(*next, r2);
  next->Send("GET", second.Url("/a"), 5);
  // As the application's own loop would, objects deleted later go meanwhile.
  ASSERT_TRUE(waitUntil([&] {
    // Qt may hold deferred deletions back in a loop run from inside a test. Naming the event type
    // delivers them at once, so an object given up with deleteLater really goes while the first
    // request may still be running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return r1.done() && r2.done();
  }));
  EXPECT_EQ(r1.content, "first");
  EXPECT_EQ(r2.content, "second");
}
