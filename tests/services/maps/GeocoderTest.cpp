// The address geocoder against the loopback test server.

#include "framework/core/Exceptions.h"
#include "services/maps/KestovaMapGeocoder.h"
#include "tests/support/HttpTestServer.h"

#include <gtest/gtest.h>

using namespace KestovaMap;
using fw::New;
using fw::Ref;
using kestova::test::HttpTestServer;

namespace {

// Geocoder keeps its service address and key as static settings, so the fixture points them at its
// own server for each test and puts them back afterwards.
class GeocoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs against a server
    // without a port; TearDown still runs.
    ASSERT_NE(server_.Port(), 0);
    Geocoder::BaseURL(server_.Url(QString()));
    Geocoder::APIKey(QStringLiteral("k"));
  }
  // The settings outlive the test. The route scripts of MapFormsTest.cpp expect the public
  // address, so a loopback address left behind would break them in a shared process.
  void TearDown() override {
    Geocoder::APIKey(QString());
    Geocoder::BaseURL(QStringLiteral("https://maps.googleapis.com"));
  }
  // Must be called before FromAddress. A second call within a test replaces the earlier answer,
  // which PartialAnswers relies on.
  void answer(const QByteArray& body) {
    server_.Route("GET", "/maps/api/geocode/json", body, "application/json");
  }
  QString lastTarget() const {
    const auto requests = server_.Requests();
    return requests.empty() ? QString() : QString::fromUtf8(requests.back().target);
  }
  HttpTestServer server_;
};

TEST_F(GeocoderTest, WithoutKeyNothingIsSent) {
  Geocoder::APIKey(QString());
  EXPECT_FALSE(Geocoder::FromAddress(QStringLiteral("Berlin")));
  EXPECT_TRUE(server_.Requests().empty());
}

// Encoding keeps each value inside its own parameter: a bare & in the address or the key would
// start a new one. Characters beyond ASCII go out as UTF-8 bytes, so ß becomes %C3%9F. The answer
// has no results because just the request matters here.
TEST_F(GeocoderTest, AddressAndKeyArePercentEncoded) {
  answer(R"({"results":[]})");
  Geocoder::APIKey(QStringLiteral("a.b.c&key=x\"'"));
  Geocoder::FromAddress(QStringLiteral("Unter den Linden 1, Berlin & Straße"));
  EXPECT_EQ(lastTarget(), QStringLiteral("/maps/api/geocode/json?address=Unter%20den%20Linden%201%2C%20Berlin%20%26%20Stra%C3%9Fe"
                                         "&key=a.b.c%26key%3Dx%22%27"));
}

// The second result carries another address, so reading the wrong entry would show. Northeast and
// southwest hold four different numbers to expose swapped corners or axes.
TEST_F(GeocoderTest, FirstResultFillsTheResult) {
  answer(R"({"results":[{"formatted_address":"Pariser Platz, 10117 Berlin, Germany","geometry":{)"
         R"("bounds":{"northeast":{"lat":52.52,"lng":13.38},"southwest":{"lat":52.51,"lng":13.37}},)"
         R"("location":{"lat":52.516,"lng":13.377}}},{"formatted_address":"second"}],"status":"OK"})");
  const Ref<Geocoder::Result> r = Geocoder::FromAddress(QStringLiteral("Pariser Platz"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->FormattedAddress, QStringLiteral("Pariser Platz, 10117 Berlin, Germany"));
  ASSERT_TRUE(r->Bounds);
  EXPECT_EQ(r->Bounds->NorthEast()->Latitude(), 52.52);
  EXPECT_EQ(r->Bounds->NorthEast()->Longitude(), 13.38);
  EXPECT_EQ(r->Bounds->SouthWest()->Latitude(), 52.51);
  EXPECT_EQ(r->Bounds->SouthWest()->Longitude(), 13.37);
  ASSERT_TRUE(r->Location);
  EXPECT_EQ(r->Location->Latitude(), 52.516);
  EXPECT_EQ(r->Location->Longitude(), 13.377);
}

// Parts absent from the answer stay nil or empty while the result itself is still made: first no
// bounds, then no geometry at all, then an empty geometry without an address.
TEST_F(GeocoderTest, PartialAnswers) {
  answer(R"({"results":[{"formatted_address":"x","geometry":{"location":{"lat":1,"lng":2}}}]})");
  Ref<Geocoder::Result> r = Geocoder::FromAddress(QStringLiteral("x"));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Bounds);
  EXPECT_EQ(r->Location->Longitude(), 2.0);

  answer(R"({"results":[{"formatted_address":"only"}]})");
  r = Geocoder::FromAddress(QStringLiteral("x"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->FormattedAddress, QStringLiteral("only"));
  EXPECT_FALSE(r->Location);

  answer(R"({"results":[{"geometry":{}}]})");
  r = Geocoder::FromAddress(QStringLiteral("x"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->FormattedAddress.isEmpty());
}

// The last body has complete bounds but a location without lng, and that discards the whole
// result. A location that is absent altogether does not, as PartialAnswers shows.
TEST_F(GeocoderTest, AnswersWithoutAPlaceGiveNil) {
  for (const QByteArray& body :
       {QByteArray("<html>Error</html>"), QByteArray(R"({"status":"REQUEST_DENIED"})"), QByteArray(R"({"results":[]})"),
        QByteArray(R"({"results":{"a":1}})"), QByteArray("[1]"),
        QByteArray(R"({"results":[{"formatted_address":"x","geometry":{"bounds":{"northeast":{"lat":1,"lng":1},)"
                   R"("southwest":{"lat":0,"lng":0}},"location":{"lat":1}}}]})")}) {
    answer(body);
    EXPECT_FALSE(Geocoder::FromAddress(QStringLiteral("x"))) << body.toStdString();
  }
}

// A missing corner is treated differently from a missing coordinate: it raises instead of giving
// nil.
TEST_F(GeocoderTest, BoundsWithoutACornerRaisesKeyNotFound) {
  answer(R"({"results":[{"geometry":{"bounds":{"northeast":{"lat":1,"lng":1}}}}]})");
  EXPECT_THROW(Geocoder::FromAddress(QStringLiteral("x")), fw::KeyNotFoundException);
}

TEST_F(GeocoderTest, UnreachableServiceRaisesWithoutShowingTheKey) {
  quint16 closedPort = 0;
  {
    // The server lives just for this block; once it is destroyed its port number remains, with
    // nobody listening on it.
    HttpTestServer gone;
    closedPort = gone.Port();
  }
  Geocoder::BaseURL(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
  Geocoder::APIKey(QStringLiteral("secret-key-4711"));
  try {
    Geocoder::FromAddress(QStringLiteral("x"));
    // Without this line a call that returns normally would pass the test, since the check sits in
    // the handler.
    ADD_FAILURE() << "no exception";
  } catch (const fw::NetworkException& e) {
    EXPECT_FALSE(e.Message().contains(QStringLiteral("secret-key-4711"))) << e.Message().toStdString();
  }
}

}  // namespace
