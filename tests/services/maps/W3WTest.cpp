// The what3words client against the loopback test server: request addresses
// and their order, encoding of hostile values, every error path and its
// text, no request without a key, and the bounded time-out.

#include "framework/core/Exceptions.h"
#include "services/maps/KestovaW3W.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocale>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace KestovaW3W;
using fw::New;
using fw::Ref;
using kestova::test::HttpTestServer;

namespace {

const QByteArray kJson = "application/json";

// Runs the event loop until cond holds or the time is up.
bool waitUntil(const std::function<bool()>& cond, int milliseconds = 10000) {
  return kestova::test::WaitFor(cond, milliseconds);
}

// The three arguments of one Error event, in the order the handler receives them.
struct ErrorReport {
  int number;
  QString summary;
  QString details;
};

// What a communicator raised, in order.
struct Recorder {
  QStringList events;
  std::vector<ErrorReport> errors;
  Ref<MapPoint> point;
  QString words;
  SuggestionList suggestions;

  // The handlers hold a plain pointer to this recorder, so it must stay in place for as long as
  // the communicator can raise events. Handlers set earlier are replaced.
  void attach(Communicator& c) {
    c.Error = [this](int n, const QString& s, const QString& d) {
      events << "Error";
      errors.push_back({n, s, d});
    };
    c.Completed = [this](const Ref<MapPoint>& p, const QString& w) {
      events << "Completed";
      point = p;
      words = w;
    };
    c.SuggestionsAvailable = [this](const SuggestionList& list) {
      events << "SuggestionsAvailable";
      suggestions = list;
    };
  }
};

// The key, languages, time-out and base address are set through free functions and outlive a
// communicator, so the fixture sets them before a test and puts them back after it. Each test gets
// its own server, so its request list starts empty.
class W3WTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 means the server is not listening; no request of the test could then arrive.
    ASSERT_NE(server_.Port(), 0);
    // A language list is present, so setting the key fetches nothing.
    Languages({New<Language>()});
    // Must follow the language list: with an empty list, setting a key sends a request at once,
    // here even before the base address points to the test server.
    APIKey(QStringLiteral("k"));
    ConnectionTimeout(5);
    BaseURL(server_.Url(QString()));
    savedLocale_ = QLocale();
  }
  void TearDown() override {
    // The settings would otherwise leak into the next test, among them a key, a system language
    // and a default locale that single tests change.
    APIKey(QString());
    Languages({});
    SystemLanguage(nullptr);
    ConnectionTimeout(60);
    BaseURL(QStringLiteral("https://api.what3words.com"));
    QLocale::setDefault(savedLocale_);
  }
  // Path and query as they were sent, still percent-encoded. Without a request it is empty, so a
  // comparison fails instead of reading past the list.
  QString lastTarget() const {
    const auto requests = server_.Requests();
    return requests.empty() ? QString() : QString::fromUtf8(requests.back().target);
  }
  // The path is given without its query. Tests call this again for the same path to change what
  // the next request gets.
  void answer(const QByteArray& path, const QByteArray& body, int status = 200) {
    server_.Route("GET", path, HttpTestServer::Response{status, {{"Content-Type", kJson}}, body});
  }

  HttpTestServer server_;
  QLocale savedLocale_;
};

// ---- Conversions: addresses ------------------------------------------------------------

TEST_F(W3WTest, FromCoordinatesSendsKeyFormatLanguageAndCoordinates) {
  // The answer's coordinates differ from those asked for; this form hands back just the words.
  answer("/v3/convert-to-3wa", R"({"coordinates":{"lat":51.52,"lng":-0.19},"words":"filled.count.soap"})");
  Communicator c;
  EXPECT_EQ(c.FromCoordinatesSync(New<MapPoint>(51.52071, -0.195, false)), QStringLiteral("filled.count.soap"));
  // The comma between the numbers is encoded as %2C, and -0.195 keeps its digits without padding
  // or rounding.
  EXPECT_EQ(lastTarget(), QStringLiteral("/v3/convert-to-3wa?key=k&format=json&language=en&coordinates=51.52071%2C-0.195"));

  auto german = New<Language>();
  german->Code = QStringLiteral("de");
  // The language belongs to this communicator; without one the address said "en".
  c.Language(german);
  // Both values lie exactly on a bound, which is allowed, and whole numbers are written without a
  // decimal point.
  c.FromCoordinatesSync(New<MapPoint>(90, -180, false));
  EXPECT_EQ(lastTarget(), QStringLiteral("/v3/convert-to-3wa?key=k&format=json&language=de&coordinates=90%2C-180"));
}

TEST_F(W3WTest, ToCoordinatesSendsTheWordsLast) {
  answer("/v3/convert-to-coordinates", R"({"coordinates":{"lat":51.5,"lng":-0.125},"words":"index.home.raft"})");
  Communicator c;
  const Ref<MapPoint> p = c.ToCoordinatesSync(QStringLiteral("index.home.raft"));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Latitude, 51.5);
  EXPECT_EQ(p->Longitude, -0.125);
  // The answer names the words, but the point is returned without them.
  EXPECT_TRUE(p->Words.isEmpty());
  EXPECT_EQ(lastTarget(),
            QStringLiteral("/v3/convert-to-coordinates?key=k&format=json&language=en&words=index.home.raft"));
}

TEST_F(W3WTest, HostileValuesArePercentEncoded) {
  answer("/v3/convert-to-coordinates", "{}");
  answer("/v3/available-languages", R"({"languages":[]})");
  // An ampersand or equals sign sent raw would end the value and start another query item, such as
  // a second key.
  APIKey(QStringLiteral("a.b.c&key=x\"'"));
  auto language = New<Language>();
  language->Code = QStringLiteral("en&words=x");
  Communicator c;
  c.Language(language);
  // The text passes the three-word check, since it has two dots and no blank, so the encoding
  // alone keeps "&key=x" inside the value. The empty answer object gives a null point.
  EXPECT_FALSE(c.ToCoordinatesSync(QStringLiteral("a.b.c&key=x")));
  EXPECT_EQ(lastTarget(), QStringLiteral("/v3/convert-to-coordinates?key=a.b.c%26key%3Dx%22%27&format=json"
                                         "&language=en%26words%3Dx&words=a.b.c%26key%3Dx"));
  // The leading blank is kept and sent as %20. A raw # would start a fragment, which is not sent
  // to a server, and the u with two dots goes out as its UTF-8 bytes C3 BC.
  c.ToCoordinatesSync(QStringLiteral(" \"quoted\".m\u00fcde.#frag"));
  EXPECT_TRUE(lastTarget().endsWith(QStringLiteral("&words=%20%22quoted%22.m%C3%BCde.%23frag")))
      << lastTarget().toStdString();
  Languages({});
  GetLanguages();
  // The address of the language list has no language item, so the odd code set above does not show
  // up in it.
  EXPECT_EQ(lastTarget(), QStringLiteral("/v3/available-languages?key=a.b.c%26key%3Dx%22%27&format=json"));
}

// ---- Conversions: checks before anything is sent -----------------------------------------

TEST_F(W3WTest, EmptyKeySendsNothingAndIsReportedFirst) {
  APIKey(QString());
  Communicator c;
  // Any other kind of exception leaves the helper and fails the test, so both the type and the
  // text are fixed.
  auto expectNoKey = [](const std::function<void()>& call) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const fw::InvalidArgumentException& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("No API Key Supplied"));
    }
  };
  // This text also fails the word check, and the null point further down fails the coordinate
  // check. The message about the key shows that the key is looked at first.
  expectNoKey([&] { c.ToCoordinates(QStringLiteral("not three")); });
  expectNoKey([&] { c.ToCoordinatesSync(QStringLiteral("index.home.raft")); });
  expectNoKey([&] { c.FromCoordinates(nullptr); });
  expectNoKey([&] { c.FromCoordinatesSync(New<MapPoint>(1, 1, false)); });
  expectNoKey([&] { c.GetSuggestions(New<AutoSuggest>(QStringLiteral("index.home.r"))); });
  expectNoKey([&] { c.GetSuggestionsSync(New<AutoSuggest>(QStringLiteral("index.home.r"))); });
  expectNoKey([&] { GetLanguages(); });
  // Asking for a look-up makes even the constructor need a key.
  expectNoKey([&] { MapPoint(QStringLiteral("index.home.raft"), true); });
  expectNoKey([&] { MapPoint(1, 2, true); });
  EXPECT_TRUE(server_.Requests().empty());
}

struct WordsCase {
  const char* words;
  // True when the text passes the check and a request goes out.
  bool sent;
};

// Joins the fixture's server and settings with a parameter, so each text starts with an empty
// request list.
class W3WWordsTest : public W3WTest, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(W3WWordsTest, ThreeWordTest) {
  // The result does not matter here; an empty object is enough to end an accepted call.
  answer("/v3/convert-to-coordinates", "{}");
  Communicator c;
  const QString words = QString::fromUtf8(GetParam().words);
  if (GetParam().sent) {
    c.ToCoordinatesSync(words);
    EXPECT_EQ(server_.Requests().size(), 1u);
  } else {
    try {
      c.ToCoordinatesSync(words);
      ADD_FAILURE() << "accepted";
    } catch (const fw::InvalidArgumentException& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Invalid three word combination supplied"));
    }
    // The asynchronous form refuses the text in the call itself, by exception and not through its
    // Error event.
    EXPECT_THROW(c.ToCoordinates(words), fw::InvalidArgumentException);
    EXPECT_TRUE(server_.Requests().empty());
  }
}

// At least three parts are needed, and a fourth is accepted. A blank inside a word is refused
// while one in front of the text is not. The names come from the index, so a case added in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Texts, W3WWordsTest,
                         ::testing::Values(WordsCase{"index.home", false}, WordsCase{"index.home.raft", true},
                                           WordsCase{"a.b.c.d", true}, WordsCase{"index.ho me.raft", false},
                                           WordsCase{"i ndex.home.raft", false}, WordsCase{" index.home.raft", true},
                                           WordsCase{"", false}),
                         [](const ::testing::TestParamInfo<WordsCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(W3WTest, InvalidCoordinatesAreRefusedBeforeSending) {
  Communicator c;
  const double nan = std::nan("");
  // The null point, the values just outside the range and NaN all end in the same message. NaN
  // needs its own case because each comparison with it is false, so a check for "too small or too
  // large" alone would let it through.
  for (const Ref<MapPoint>& p : {Ref<MapPoint>(), New<MapPoint>(90.000001, 0, false),
                                 New<MapPoint>(0, -180.5, false), New<MapPoint>(nan, 0, false)}) {
    try {
      c.FromCoordinatesSync(p);
      ADD_FAILURE() << "accepted";
    } catch (const fw::InvalidArgumentException& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Invalid coordinates supplied"));
    }
    // The same check guards the asynchronous form, before a request is started.
    EXPECT_THROW(c.FromCoordinates(p), fw::InvalidArgumentException);
  }
  EXPECT_TRUE(server_.Requests().empty());
}

// ---- Conversions: answers of the synchronous forms ------------------------------------------

TEST_F(W3WTest, SynchronousAnswersAndTheirErrors) {
  Communicator c;
  Recorder r;
  // One recorder stays attached for all the answers below, so the events add up and their final
  // list shows which answers raised one.
  r.attach(c);

  // In the synchronous form an error object from the service gives a null point and nothing else;
  // the asynchronous form reports it as an event.
  answer("/v3/convert-to-coordinates", R"({"error":{"code":"BadWords","message":"Invalid words"}})");
  EXPECT_FALSE(c.ToCoordinatesSync(QStringLiteral("a.b.c")));
  EXPECT_TRUE(r.events.isEmpty()) << "an error answer gives no point and no event";

  // The same body with status 400: the body is still read and no network exception is thrown.
  answer("/v3/convert-to-coordinates", R"({"error":{"code":"BadWords","message":"Invalid words"}})", 400);
  EXPECT_FALSE(c.ToCoordinatesSync(QStringLiteral("a.b.c"))) << "a refusal is an answer, not a failed connection";

  // Valid JSON without coordinates is no error either, just no result.
  answer("/v3/convert-to-coordinates", "{}");
  EXPECT_FALSE(c.ToCoordinatesSync(QStringLiteral("a.b.c")));
  EXPECT_TRUE(r.events.isEmpty());

  // A body that is not JSON raises the first Error event but still returns a null point instead of
  // throwing.
  answer("/v3/convert-to-coordinates", "<html>Bad gateway</html>");
  EXPECT_FALSE(c.ToCoordinatesSync(QStringLiteral("a.b.c")));
  // Coordinates with just one of the two numbers raise the second event; the missing value is not
  // taken as zero.
  answer("/v3/convert-to-coordinates", R"({"coordinates":{"lat":1}})");
  EXPECT_FALSE(c.ToCoordinatesSync(QStringLiteral("a.b.c")));

  // The error object wins over the words beside it, so the result is empty.
  answer("/v3/convert-to-3wa", R"({"error":{"code":"BadCoordinates","message":"x"},"words":"a.b.c"})");
  EXPECT_EQ(c.FromCoordinatesSync(New<MapPoint>(1, 2, false)), QString());
  // Missing words give an empty string without an event, unlike the unreadable body that follows.
  answer("/v3/convert-to-3wa", R"({"coordinates":{"lat":1,"lng":2}})");
  EXPECT_EQ(c.FromCoordinatesSync(New<MapPoint>(1, 2, false)), QString());
  answer("/v3/convert-to-3wa", "not json");
  EXPECT_EQ(c.FromCoordinatesSync(New<MapPoint>(1, 2, false)), QString());

  // Three of the eight answers raised an event: the two unreadable bodies and the incomplete
  // coordinates.
  ASSERT_EQ(r.events, (QStringList{"Error", "Error", "Error"}));
  EXPECT_EQ(r.errors[0].summary, QStringLiteral("Invalid JSON returned"));
  EXPECT_EQ(r.errors[1].summary, QStringLiteral("Coordinates object not found"));
  EXPECT_EQ(r.errors[2].summary, QStringLiteral("Invalid JSON returned"));
  EXPECT_FALSE(r.errors[0].details.isEmpty());
}

// ---- Conversions: the asynchronous forms ----------------------------------------------------

class W3WAsyncTest : public W3WTest {
 protected:
  // Runs the event loop until the communicator is idle again. This relies on the call having made
  // it busy before it returns; otherwise the wait would end at once. A failed assertion here
  // leaves this helper but not the test that called it.
  void run(const std::function<void(Communicator&)>& start) {
    start(c_);
    ASSERT_TRUE(waitUntil([&] { return !c_.IsBusy(); }));
  }
  // Shared by all the requests of one test, so later calls also show that an earlier one left
  // nothing behind.
  Communicator c_;
  Recorder r_;
};

TEST_F(W3WAsyncTest, AnswerWithCoordinatesAndWordsCompletes) {
  r_.attach(c_);
  answer("/v3/convert-to-coordinates", R"({"coordinates":{"lat":51.5,"lng":-0.125},"words":"index.home.raft"})");
  run([](Communicator& c) { c.ToCoordinates(QStringLiteral("index.home.raft")); });
  ASSERT_EQ(r_.events, QStringList{"Completed"});
  EXPECT_EQ(r_.point->Latitude, 51.5);
  EXPECT_EQ(r_.point->Longitude, -0.125);
  // The words reach the handler as an argument of their own and are not stored in the point.
  EXPECT_TRUE(r_.point->Words.isEmpty());
  EXPECT_EQ(r_.words, QStringLiteral("index.home.raft"));

  answer("/v3/convert-to-3wa", R"({"coordinates":{"lat":1.5,"lng":2.5},"words":"a.b.c"})");
  // Both directions end in the same Completed event with a point and words.
  run([](Communicator& c) { c.FromCoordinates(New<MapPoint>(1.5, 2.5, false)); });
  EXPECT_EQ(r_.events, (QStringList{"Completed", "Completed"}));
  EXPECT_EQ(lastTarget(), QStringLiteral("/v3/convert-to-3wa?key=k&format=json&language=en&coordinates=1.5%2C2.5"));
}

TEST_F(W3WAsyncTest, RefusedRequestWithErrorObjectRaisesErrorTwice) {
  r_.attach(c_);
  // Two sources give two events: first the status, with 400 as its number, then the error object
  // in the body, with the number 1, its code as summary and its message as details.
  answer("/v3/convert-to-coordinates", R"({"error":{"code":"InvalidKey","message":"Authentication failed"}})", 400);
  run([](Communicator& c) { c.ToCoordinates(QStringLiteral("a.b.c")); });
  ASSERT_EQ(r_.events, (QStringList{"Error", "Error"}));
  EXPECT_EQ(r_.errors[0].number, 400);
  EXPECT_EQ(r_.errors[0].summary, QStringLiteral("Server Declined Request"));
  EXPECT_EQ(r_.errors[0].details, QStringLiteral("Returned HTTP Status code that indicates an error."));
  EXPECT_EQ(r_.errors[1].number, 1);
  EXPECT_EQ(r_.errors[1].summary, QStringLiteral("InvalidKey"));
  EXPECT_EQ(r_.errors[1].details, QStringLiteral("Authentication failed"));
}

TEST_F(W3WAsyncTest, RefusedRequestNeverCompletes) {
  r_.attach(c_);
  // 201 is a success in HTTP terms, yet it is reported as an error, and the complete body beside
  // it does not raise Completed.
  answer("/v3/convert-to-coordinates", R"({"coordinates":{"lat":1,"lng":2},"words":"a.b.c"})", 201);
  run([](Communicator& c) { c.ToCoordinates(QStringLiteral("a.b.c")); });
  ASSERT_EQ(r_.events, QStringList{"Error"});
  EXPECT_EQ(r_.errors[0].number, 201);

  answer("/v3/autosuggest", R"({"suggestions":[]})", 500);
  // The body holds a readable, empty list; because of the status it is not raised as one.
  run([](Communicator& c) { c.GetSuggestions(New<AutoSuggest>(QStringLiteral("a.b.c"))); });
  EXPECT_EQ(r_.events, (QStringList{"Error", "Error"})) << "no suggestions from a refused request";

  // The next request starts afresh.
  answer("/v3/convert-to-coordinates", R"({"coordinates":{"lat":1,"lng":2},"words":"a.b.c"})");
  run([](Communicator& c) { c.ToCoordinates(QStringLiteral("a.b.c")); });
  EXPECT_EQ(r_.events.last(), QStringLiteral("Completed"));
}

struct BadAnswerCase {
  const char* name;
  const char* path;
  const char* body;
  // The expected summary of the one Error event.
  const char* summary;
};

void PrintTo(const BadAnswerCase& c, std::ostream* os) { *os << c.name; }

class W3WBadAnswerTest : public W3WAsyncTest, public ::testing::WithParamInterface<BadAnswerCase> {};

TEST_P(W3WBadAnswerTest, IsReportedAsErrorNeverAsAnEscapingException) {
  r_.attach(c_);
  // Sent with status 200, so no event comes from the status and the one expected comes from
  // reading the body.
  answer(GetParam().path, GetParam().body);
  // The path also selects the call; a case with any other path is asked as a conversion to
  // coordinates, so it must use that address.
  if (QByteArray(GetParam().path) == "/v3/autosuggest")
    run([](Communicator& c) { c.GetSuggestions(New<AutoSuggest>(QStringLiteral("a.b.c"))); });
  else
    run([](Communicator& c) { c.ToCoordinates(QStringLiteral("a.b.c")); });
  // One event exactly: an answer that breaks off half way must not also raise Completed or
  // SuggestionsAvailable.
  ASSERT_EQ(r_.events, QStringList{"Error"});
  EXPECT_EQ(r_.errors[0].summary, QString::fromUtf8(GetParam().summary));
}

// A part that is missing or of the wrong kind is an error, not a default: one number without the
// other, a 5 in place of the coordinates, an error object without its code or message, a
// suggestion without its rank.
INSTANTIATE_TEST_SUITE_P(
    Answers, W3WBadAnswerTest,
    ::testing::Values(
        BadAnswerCase{"NotJson", "/v3/convert-to-coordinates", "<html>", "Invalid JSON returned"},
        BadAnswerCase{"CoordinateMissing", "/v3/convert-to-coordinates", R"({"coordinates":{"lat":1},"words":"a.b.c"})",
                      "Coordinates object not found"},
        BadAnswerCase{"LatitudeMissing", "/v3/convert-to-coordinates", R"({"coordinates":{"lng":2},"words":"a.b.c"})",
                      "Coordinates object not found"},
        BadAnswerCase{"CoordinatesNotAnObject", "/v3/convert-to-coordinates", R"({"coordinates":5,"words":"a.b.c"})",
                      "Coordinates object not found"},
        BadAnswerCase{"ErrorWithoutMessage", "/v3/convert-to-coordinates", R"({"error":{"code":"X"}})",
                      "Data object not found"},
        BadAnswerCase{"ErrorWithoutCode", "/v3/convert-to-coordinates", R"({"error":{"message":"m"}})",
                      "Data object not found"},
        BadAnswerCase{"SuggestionWithoutRank", "/v3/autosuggest",
                      R"({"suggestions":[{"country":"GB","nearestPlace":"x","words":"a.b.c","language":"en"}]})",
                      "Data object not found"}),
    [](const ::testing::TestParamInfo<BadAnswerCase>& info) { return std::string(info.param.name); });

TEST_F(W3WAsyncTest, AnswersWithoutKnownKeysRaiseNothing) {
  r_.attach(c_);
  // Completed needs both coordinates and words. With the words left out altogether nothing is
  // raised, neither Completed nor Error.
  answer("/v3/convert-to-coordinates", R"({"coordinates":{"lat":1,"lng":2}})");
  run([](Communicator& c) { c.ToCoordinates(QStringLiteral("a.b.c")); });
  // A key that belongs to another request is passed over in silence.
  answer("/v3/convert-to-coordinates", R"({"languages":[]})");
  run([](Communicator& c) { c.ToCoordinates(QStringLiteral("a.b.c")); });
  EXPECT_TRUE(r_.events.isEmpty());
}

TEST_F(W3WAsyncTest, FailedConnectionRaisesNoEvent) {
  quint16 closedPort = 0;
  {
    // The server picks a port and gives it up at the end of the block, so a connection to it is
    // refused at once and the test need not wait for a time-out.
    HttpTestServer gone;
    closedPort = gone.Port();
  }
  BaseURL(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
  r_.attach(c_);
  // The wait in run() also shows that the communicator stops being busy when the connection fails.
  // The synchronous form throws a network exception in the same case.
  run([](Communicator& c) { c.ToCoordinates(QStringLiteral("a.b.c")); });
  EXPECT_TRUE(r_.events.isEmpty());
}

// ---- Suggestions --------------------------------------------------------------------------

struct QueryCase {
  const char* name;
  // Changes a question that starts out with the text "index.home.r" and default settings.
  std::function<void(AutoSuggest&)> set;
  const char* query;  // after the fixed leading items
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class W3WQueryTest : public W3WTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(W3WQueryTest, SuggestionQuery) {
  answer("/v3/autosuggest", R"({"suggestions":[]})");
  // The last word is unfinished, as it is while someone types; the question takes it as it is.
  auto question = New<AutoSuggest>(QStringLiteral("index.home.r"));
  GetParam().set(*question);
  Communicator c;
  c.GetSuggestionsSync(question);
  // The whole address is compared, so an extra item or a changed order fails as well as a wrong
  // value.
  EXPECT_EQ(lastTarget().toStdString(),
            std::string("/v3/autosuggest?key=k&format=json&language=en&input-type=text&") + GetParam().query);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, W3WQueryTest,
    ::testing::Values(
        QueryCase{"TextOnly", [](AutoSuggest&) {}, "input=index.home.r&prefer-land=false"},
        QueryCase{"HostileText",
                  [](AutoSuggest& q) {
                    // Blank, ampersand, equals sign and both kinds of quote are encoded, so the
                    // text stays one value.
                    q.ThreeWords = QStringLiteral("a b&c=d'\"");
                    q.PreferLand = true;
                  },
                  "input=a%20b%26c%3Dd%27%22&prefer-land=true"},
        QueryCase{"Countries", [](AutoSuggest& q) { q.InCountries = {"FR", "DE&x"}; },
                  "input=index.home.r&prefer-land=false&clip-to-country=FR%2CDE%26x"},
        QueryCase{"FocusAloneWithNegativeRadius",
                  [](AutoSuggest& q) { q.Focus = New<MapPoint>(-33.8688, 151.2093, false); },
                  "input=index.home.r&prefer-land=false&focus=-33.869%2C151.209"},
        QueryCase{"CircleOfRadiusZero",
                  [](AutoSuggest& q) {
                    // A focus is written with three decimals: 51.52071 becomes 51.521 and -0.1
                    // becomes -0.100.
                    q.Focus = New<MapPoint>(51.52071, -0.1, false);
                    // Zero is a radius like any other and ends the circle item with 0. The default
                    // of -1 means no circle, as the case above shows.
                    q.InRadius = 0;
                  },
                  "input=index.home.r&prefer-land=false&focus=51.521%2C-0.100&clip-to-circle=51.521%2C-0.100%2C0"},
        QueryCase{"RadiusWithoutFocus", [](AutoSuggest& q) { q.InRadius = 5; },
                  "input=index.home.r&prefer-land=false"},
        QueryCase{"BoxWinsOverCircleSouthWestNorthEast",
                  [](AutoSuggest& q) {
                    q.Focus = New<MapPoint>(51.5, 0, false);
                    // With a box set as well, the circle is left out while the focus is still
                    // sent.
                    q.InRadius = 10;
                    // Given as top left and bottom right, 51.6, -0.2 and 51.4, 0.1, but sent as
                    // south, west, north, east: 51.400, -0.200, 51.600, 0.100.
                    q.InBox = New<MapRect>(51.6, -0.2, 51.4, 0.1);
                  },
                  "input=index.home.r&prefer-land=false&focus=51.500%2C0.000"
                  "&clip-to-bounding-box=51.400%2C-0.200%2C51.600%2C0.100"}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST_F(W3WTest, SuggestionChecksInOrder) {
  // The key is missing, yet the faults of the question are reported. So the order is null
  // question, empty text, then key, while the conversions look at the key first.
  APIKey(QString());
  Communicator c;
  EXPECT_THROW(c.GetSuggestions(nullptr), fw::NilObjectException);
  try {
    c.GetSuggestionsSync(New<AutoSuggest>(QString()));
    ADD_FAILURE() << "accepted";
  } catch (const fw::InvalidArgumentException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("ThreeWords not provided"));
  }
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(W3WTest, SuggestionsAreReadAndRaisedBeforeTheCallReturns) {
  // The second suggestion has no distance, which is allowed, while a missing rank is an error.
  answer("/v3/autosuggest",
         R"({"suggestions":[)"
         R"({"country":"GB","nearestPlace":"Bayswater, London","words":"index.home.raft","distanceToFocusKm":14,"rank":1,"language":"en"},)"
         R"({"country":"FR","nearestPlace":"Paris","words":"index.homes.rafts","rank":2,"language":"en"}]})");
  Communicator c;
  Recorder r;
  r.attach(c);
  const SuggestionList list = c.GetSuggestionsSync(New<AutoSuggest>(QStringLiteral("index.home.r")));
  // The event loop is not run by the test after the call, so the event was raised while the call
  // was still under way, with the same number of entries as the returned list.
  ASSERT_EQ(r.events, QStringList{"SuggestionsAvailable"});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(r.suggestions.size(), 2u);
  EXPECT_EQ(list[0]->Country, QStringLiteral("GB"));
  EXPECT_EQ(list[0]->NearestPlace, QStringLiteral("Bayswater, London"));
  EXPECT_EQ(list[0]->Words, QStringLiteral("index.home.raft"));
  EXPECT_EQ(list[0]->Distance, 14);
  EXPECT_EQ(list[0]->Rank, 1);
  EXPECT_EQ(list[0]->Language, QStringLiteral("en"));
  // A distance that was left out therefore reads the same as one of zero.
  EXPECT_EQ(list[1]->Distance, 0) << "the service leaves the distance out without a focus";
  EXPECT_EQ(list[1]->Rank, 2);
}

TEST_F(W3WTest, SynchronousSuggestionErrors) {
  Communicator c;
  Recorder r;
  r.attach(c);
  // An object where the list should be counts as an empty list and is even raised as one.
  answer("/v3/autosuggest", R"({"suggestions":{}})");
  EXPECT_TRUE(c.GetSuggestionsSync(New<AutoSuggest>(QStringLiteral("a.b.c"))).empty());
  // Unlike the synchronous conversions, which pass over an error object, this form raises an Error
  // event for it.
  answer("/v3/autosuggest", R"({"error":{"code":"BadInput","message":"x"}})");
  EXPECT_TRUE(c.GetSuggestionsSync(New<AutoSuggest>(QStringLiteral("a.b.c"))).empty());
  // One entry without a rank spoils the whole answer: the result is empty and no shortened list is
  // raised.
  answer("/v3/autosuggest", R"({"suggestions":[{"country":"GB","nearestPlace":"x","words":"a.b.c","language":"en"}]})");
  EXPECT_TRUE(c.GetSuggestionsSync(New<AutoSuggest>(QStringLiteral("a.b.c"))).empty());
  answer("/v3/autosuggest", "oops");
  EXPECT_TRUE(c.GetSuggestionsSync(New<AutoSuggest>(QStringLiteral("a.b.c"))).empty());
  // The first answer gave an empty list, so the errors start with the second answer.
  ASSERT_EQ(r.events, (QStringList{"SuggestionsAvailable", "Error", "Error", "Error"}));
  EXPECT_TRUE(r.suggestions.empty());
  EXPECT_EQ(r.errors[0].summary, QStringLiteral("Data object not found"));
  EXPECT_EQ(r.errors[1].summary, QStringLiteral("Data object not found"));
  EXPECT_EQ(r.errors[2].summary, QStringLiteral("Invalid JSON returned"));
}

// An owner's handler that fails with the very kinds the answer's reading
// catches: its exception is the owner's and reaches the caller, never an
// Error event that blames the answer.
class W3WOwnersHandlerTest : public W3WTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(W3WOwnersHandlerTest, AnOwnersErrorInTheSuggestionsHandlerIsNotTheAnswers) {
  answer("/v3/autosuggest",
         R"({"suggestions":[{"country":"GB","nearestPlace":"x","words":"a.b.c","distanceToFocusKm":1,"rank":1,"language":"en"}]})");
  Communicator c;
  Recorder r;
  r.attach(c);
  const std::string kind = GetParam();
  // Replaces just the recorder's handler for suggestions. Its Error handler stays attached, so an
  // exception wrongly taken for a bad answer would show up in the events.
  c.SuggestionsAvailable = [&](const SuggestionList&) {
    r.events << "SuggestionsAvailable";
    if (kind == "JSONException") throw fw::JSONException(QStringLiteral("the owner's own JSON"));
    throw fw::KeyNotFoundException(QStringLiteral("the owner's own key"));
  };
  bool raised = false;
  try {
    c.GetSuggestionsSync(New<AutoSuggest>(QStringLiteral("a.b.c")));
  } catch (const fw::RuntimeException& e) {
    // One catch of the base type serves both kinds, and the type name tells them apart; another
    // runtime exception leaves the flag false.
    raised = QString::fromUtf8(e.TypeName()) == QString::fromStdString(kind);
  }
  EXPECT_TRUE(raised) << "the owner's " << kind << " reaches the caller";
  EXPECT_EQ(r.events, QStringList{"SuggestionsAvailable"}) << "no Error event blames the answer";
}

// The parameter is used both as the expected type name and as the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, W3WOwnersHandlerTest, ::testing::Values("JSONException", "KeyNotFoundException"),
                         [](const auto& info) { return info.param; });

// ---- Languages ----------------------------------------------------------------------------

TEST_F(W3WTest, SettingTheKeyFetchesLanguagesOnceAndFindsTheSystemLanguage) {
  // Fixes the system language, so the result does not depend on the machine. The locale en_US has
  // to match the code "EN" below, with the country ignored and upper and lower case treated alike.
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
  answer("/v3/available-languages",
         R"({"languages":[{"nativeName":"Deutsch","code":"de","name":"German"},)"
         R"({"nativeName":"English","code":"EN","name":"English"}]})");
  // Undoes the fixture's settings: the list must be empty for the next key to fetch it.
  APIKey(QString());
  Languages({});
  APIKey(QStringLiteral("k2"));
  EXPECT_EQ(lastTarget(), QStringLiteral("/v3/available-languages?key=k2&format=json"));
  ASSERT_EQ(Languages().size(), 2u);
  EXPECT_EQ(Languages()[0]->Code, QStringLiteral("de"));
  EXPECT_EQ(Languages()[0]->NativeName, QStringLiteral("Deutsch"));
  EXPECT_EQ(Languages()[0]->Name, QStringLiteral("German"));
  ASSERT_TRUE(SystemLanguage());
  EXPECT_EQ(SystemLanguage()->Code, QStringLiteral("EN"));

  // The list is loaded by now, so a new key does not fetch it again.
  APIKey(QStringLiteral("k3"));
  APIKey(QString());
  EXPECT_EQ(server_.Requests().size(), 1u) << "a loaded list is not fetched again; an empty key sends nothing";
}

TEST_F(W3WTest, LanguageErrorAnswerRaisesTheServiceMessageAndKeepsTheKey) {
  answer("/v3/available-languages", R"({"error":{"code":"InvalidKey","message":"Authentication failed; invalid API key"}})");
  // Emptying the list sends nothing by itself; the two requests counted at the end belong to the
  // two keys set below.
  Languages({});
  try {
    // The answer has status 200, so it is the error object in the body that makes the setter
    // throw, with the service's message as its text.
    APIKey(QStringLiteral("bad"));
    ADD_FAILURE() << "no exception";
  } catch (const fw::InvalidArgumentException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Authentication failed; invalid API key"));
  }
  // The key is stored although the setter threw, so a caller that catches the exception still has
  // the refused key in place.
  EXPECT_EQ(APIKey(), QStringLiteral("bad"));
  EXPECT_TRUE(Languages().empty());

  answer("/v3/available-languages", "<html>");
  APIKey(QStringLiteral("again"));  // an empty list tries again; unreadable answers raise nothing
  EXPECT_TRUE(Languages().empty());
  EXPECT_EQ(server_.Requests().size(), 2u);
}

TEST_F(W3WTest, UnreachableServiceKeepsTheLanguagesAndHidesTheKey) {
  quint16 closedPort = 0;
  {
    HttpTestServer gone;
    closedPort = gone.Port();
  }
  BaseURL(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort));
  // The fixture's list is still loaded, so this sends nothing and cannot fail on the closed port.
  APIKey(QStringLiteral("secret-key-4711"));
  auto kept = New<Language>();
  Languages({kept});
  // A failed connection neither throws here nor empties the list: the very same object is still in
  // it.
  GetLanguages();
  ASSERT_EQ(Languages().size(), 1u);
  EXPECT_EQ(Languages()[0], kept);

  Communicator c;
  try {
    c.ToCoordinatesSync(QStringLiteral("a.b.c"));
    ADD_FAILURE() << "no exception";
  } catch (const fw::NetworkException& e) {
    // The key is part of the request address, so a message that quoted the whole address would
    // carry it into logs. The path is still named to show which request failed.
    EXPECT_FALSE(e.Message().contains(QStringLiteral("secret-key-4711"))) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(QStringLiteral("/v3/convert-to-coordinates"))) << e.Message().toStdString();
  }
}

// The one test that waits: a service that never answers is given up after
// the one-second time-out.
TEST_F(W3WTest, SilentServiceIsGivenUpAfterTheTimeOut) {
  // The server takes the request but sends no answer, so nothing but the time-out can end the
  // call.
  server_.Stall("GET", "/v3/convert-to-3wa");
  ConnectionTimeout(1);
  APIKey(QStringLiteral("secret-key-4711"));
  Communicator c;
  QElapsedTimer clock;
  clock.start();
  try {
    c.FromCoordinatesSync(New<MapPoint>(1, 2, false));
    ADD_FAILURE() << "no exception";
  } catch (const fw::NetworkException& e) {
    EXPECT_FALSE(e.Message().contains(QStringLiteral("secret-key-4711"))) << e.Message().toStdString();
  }
  // The limit leaves room for a slow machine above the one second but still catches a time-out
  // that is ignored.
  EXPECT_LT(clock.elapsed(), 4000);
  // After the time-out the request is not sent again.
  EXPECT_EQ(server_.Requests().size(), 1u);
}

// ---- Value classes and the look-up constructors -------------------------------------------

TEST(W3WValues, IsValidIncludesTheBoundsAndRefusesNaN) {
  // The last argument turns the look-up off, so these tests need neither a key nor a server.
  EXPECT_TRUE(MapPoint(-90, -180, false).IsValid());
  EXPECT_TRUE(MapPoint(90, 180, false).IsValid());
  // Just past the bound, to catch a check that rounds before it compares.
  EXPECT_FALSE(MapPoint(90.000001, 0, false).IsValid());
  EXPECT_FALSE(MapPoint(0, -180.000001, false).IsValid());
  EXPECT_FALSE(MapPoint(std::nan(""), 0, false).IsValid());
  EXPECT_FALSE(MapPoint(0, std::nan(""), false).IsValid());
}

TEST(W3WValues, DefaultsAndCorners) {
  AutoSuggest q(QStringLiteral("a.b"));
  EXPECT_EQ(q.ThreeWords, QStringLiteral("a.b"));
  // The mark for "no radius", needed because zero is a radius of its own.
  EXPECT_EQ(q.InRadius, -1);
  EXPECT_TRUE(q.InCountries.isEmpty());
  EXPECT_FALSE(q.PreferLand);
  EXPECT_FALSE(q.Focus);
  EXPECT_FALSE(q.InBox);
  // The order is top left latitude and longitude, then bottom right latitude and longitude.
  MapRect box(1, 2, 3, 4);
  EXPECT_EQ(box.TopLeft->Latitude, 1);
  EXPECT_EQ(box.TopLeft->Longitude, 2);
  EXPECT_EQ(box.BottomRight->Latitude, 3);
  EXPECT_EQ(box.BottomRight->Longitude, 4);
  EXPECT_TRUE(box.TopLeft->Words.isEmpty());
  auto a = New<MapPoint>(1, 1, false);
  MapRect shared(a, nullptr);
  // The rectangle keeps the given point itself, not a copy, so a later change to the point shows
  // in the rectangle too. A null corner is accepted.
  EXPECT_EQ(shared.TopLeft, a);
  Suggestion s;
  EXPECT_EQ(s.Distance, 0);
  EXPECT_EQ(s.Rank, 0);
}

TEST_F(W3WTest, LookUpConstructors) {
  // Words without coordinates are enough for a look-up by coordinates.
  answer("/v3/convert-to-3wa", R"({"words":"filled.count.soap"})");
  answer("/v3/convert-to-coordinates", R"({"coordinates":{"lat":51.5,"lng":-0.125},"words":"x.y.z"})");
  EXPECT_EQ(MapPoint(51.5, -0.125, true).Words, QStringLiteral("filled.count.soap"));
  MapPoint fromWords(QStringLiteral("index.home.raft"), true);
  // The words stay as given; the "x.y.z" in the answer does not replace them.
  EXPECT_EQ(fromWords.Words, QStringLiteral("index.home.raft"));
  EXPECT_EQ(fromWords.Latitude, 51.5);
  EXPECT_EQ(fromWords.Longitude, -0.125);
  EXPECT_EQ(server_.Requests().size(), 2u);
  MapPoint quiet(QStringLiteral("index.home.raft"), false);
  // Without a look-up the coordinates stay 0, which is itself a valid place, so the values alone
  // do not show whether one was made.
  EXPECT_EQ(quiet.Latitude, 0);
  EXPECT_EQ(server_.Requests().size(), 2u) << "no look-up, no request";
}

TEST_F(W3WTest, FailedLookUpIsReportedNotReturnedAsZero) {
  answer("/v3/convert-to-coordinates", R"({"error":{"code":"BadWords","message":"Invalid words"}})");
  // The synchronous conversion returns null for this answer. A constructor has no null to return,
  // so it throws rather than leave a point at 0, 0.
  EXPECT_THROW(MapPoint(QStringLiteral("a.b.c"), true), fw::NilObjectException);
  answer("/v3/convert-to-coordinates", "garbage");
  try {
    MapPoint(QStringLiteral("a.b.c"), true);
    ADD_FAILURE() << "no exception";
  } catch (const fw::NilObjectException& e) {
    // The reason found while reading the answer is carried into the exception, though the caller
    // has no communicator to attach a handler to.
    EXPECT_TRUE(e.Message().contains(QStringLiteral("Invalid JSON returned"))) << e.Message().toStdString();
  }
}

}  // namespace
