// Outside text (titles, tooltips, labels, popup content, a route's origin)
// reaches the map page as page script: JSON options and quoted literals.
// Whatever the text holds, it stays text: no script holds "</" or "<!--",
// so none can close or hide the page's own <script> element, and each,
// inlined in a page and run in a real web view, gives the exact text back.

#include "framework/web/DesktopHTMLViewer.h"
#include "services/maps/KestovaMap.h"
#include "services/maps/KestovaMapMarker.h"
#include "services/maps/KestovaMapPopup.h"
#include "services/maps/KestovaMapRoute.h"
#include "services/maps/KestovaMapShapes.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace KestovaMap;
using fw::New;

namespace {

// The name becomes part of the generated test name, so it must be unique and hold nothing but
// letters, digits or underscores.
struct HostileText {
  const char* name;
  QString text;
};

// GoogleTest finds this by argument lookup and prints a failing case by its name instead of the
// raw bytes of the struct.
void PrintTo(const HostileText& c, std::ostream* os) { *os << c.name; }

// U+2028 and U+2029 may stand raw in JSON, but before ECMAScript 2019 they ended a line inside a
// JavaScript string literal, which made it a syntax error.
const HostileText kHostile[] = {
    {"Quotes", QStringLiteral("it's \"quoted\" and \\'back\\' \\")},
    {"ScriptClose", QStringLiteral("</script><script>window.broken = true;</script>")},
    {"ScriptCloseUpperCase", QStringLiteral("</SCRIPT ><script>window.broken = true;</script >")},
    {"CommentOpen", QStringLiteral("<!--<script>window.broken = true;</script>")},
    {"CR", QStringLiteral("one\rtwo")},
    {"LF", QStringLiteral("one\ntwo")},
    {"CRLF", QStringLiteral("one\r\ntwo\r\n")},
    {"LineSeparator", QString::fromUtf16(u"one\u2028two")},
    {"ParagraphSeparator", QString::fromUtf16(u"one\u2029two")},
    {"Everything", QString::fromUtf16(u"'\"\\</script>\r\n<!--\u2028\u2029-->")},
};

// The page side of the maps library, reduced to constructors that keep what
// they were given.
const char* const kStub =
    "<script>"
    "window.errors = [];"
    "window.onerror = function(message) { window.errors.push(String(message)); };"
    "function Recorder(options) { this.options = options; }"
    "Recorder.prototype.addListener = function() { return {}; };"
    "Recorder.prototype.setMap = function() {};"
    "Recorder.prototype.setOptions = function() {};"
    "Recorder.prototype.route = function(request) { this.request = request; return new Promise(function() {}); };"
    "var google = {maps: {Marker: Recorder, InfoWindow: Recorder, Circle: Recorder,"
    " DirectionsService: Recorder, DirectionsRenderer: Recorder,"
    " Animation: {DROP: 1, BOUNCE: 2}, StrokePosition: {CENTER: 0, INSIDE: 1, OUTSIDE: 2},"
    " UnitSystem: {METRIC: 0, IMPERIAL: 1}}};"
    "var map = {};"
    "</script>";

// One place outside text goes: the script that carries it, and the page
// expression that reads it back once the script ran.
struct Carrier {
  QString what;
  // Empty when an earlier carrier's script already builds the object, so the order of the list
  // matters: the filled entry comes first.
  QString script;
  // Evaluated in the page after every script has run, so it must name a global that the script
  // leaves behind.
  QString readBack;
};

std::vector<Carrier> carriers(const QString& text) {
  std::vector<Carrier> out;
  auto marker = New<Marker>(text, New<Point>(1, 2));
  marker->Tooltip(text);
  marker->Label(text);
  // Taken after the tooltip and label are set, so this one script carries all three texts and the
  // two entries that follow need none.
  const QString markerJS = marker->toJavaScript();
  // The script names its variable after the marker's ID, which keeps several markers on a page
  // apart.
  const QString markerVar = QStringLiteral("marker") + marker->ID();
  out.push_back({QStringLiteral("marker title"), markerJS, markerVar + QStringLiteral(".options.title")});
  out.push_back({QStringLiteral("marker tooltip"), QString(), markerVar + QStringLiteral(".options.tooltip")});
  out.push_back({QStringLiteral("marker label"), QString(), markerVar + QStringLiteral(".options.label")});

  auto popup = New<Popup>(text, New<Point>(1, 2));
  popup->AriaLabel(text);
  // The viewer's page makes an info window from the popup's JSON.
  out.push_back({QStringLiteral("popup content"),
                 QStringLiteral("var popup = new google.maps.InfoWindow(") + popup->toJSON()->ToString() +
                     QStringLiteral(");"),
                 QStringLiteral("popup.options.content")});
  out.push_back({QStringLiteral("popup aria label"), QString(), QStringLiteral("popup.options.ariaLabel")});

  auto circle = New<Shapes::Circle>(New<Point>(1, 2), 3);
  circle->Tooltip(text);
  out.push_back({QStringLiteral("circle tooltip"), circle->toJavaScript(QString()),
                 QStringLiteral("shape.options.tooltip")});

  // The text stands in for the start point here. The stub's route() keeps the request and returns
  // a promise that never settles, so no result handler runs and the origin can be read back
  // untouched.
  auto route = New<Directions::Route>(New<Point>(text), New<Point>(3, 4));
  out.push_back({QStringLiteral("route origin"), route->toJavaScript(QString()),
                 QStringLiteral("route.service.request.origin")});
  return out;
}

bool waitUntil(const std::function<bool()>& cond, int milliseconds = kestova::test::TestWaitMilliseconds()) {
  return kestova::test::WaitFor(cond, milliseconds);
}

class MapPageScript : public ::testing::TestWithParam<HostileText> {};

TEST_P(MapPageScript, TextStaysTextInsideThePagesOwnScriptElements) {
  const QString& text = GetParam().text;
  const std::vector<Carrier> items = carriers(text);

  QString page = QStringLiteral("<!DOCTYPE html><html><head>") + kStub + QStringLiteral("</head><body>");
  for (const Carrier& c : items) {
    // An empty script shares the one before it; its text is still read back at the end.
    if (c.script.isEmpty()) continue;
    // The HTML parser looks for the end of a script element without regard to JavaScript quotes,
    // so the sequence must be absent even inside a string literal.
    EXPECT_FALSE(c.script.contains(QLatin1String("</"))) << c.what.toStdString() << ": " << c.script.toStdString();
    EXPECT_FALSE(c.script.contains(QLatin1String("<!--"))) << c.what.toStdString();
    EXPECT_FALSE(c.script.contains(QChar(0x2028)) || c.script.contains(QChar(0x2029))) << c.what.toStdString();
    // Each script has its own element, so a syntax error in one does not stop the others and is
    // recorded by window.onerror.
    page += QStringLiteral("<script>") + c.script + QStringLiteral("</script>");
  }
  // Runs last: if an earlier element swallowed the rest of the page, the flag stays unset.
  page += QStringLiteral("<script>window.done = true;</script></body></html>");

  fw::DesktopHTMLViewer viewer;
  viewer.resize(300, 200);
  viewer.show();
  bool complete = false;
  // Set before the page is loaded, so the completion cannot be missed.
  viewer.DocumentComplete = [&](const QString&) { complete = true; };
  viewer.LoadPage(page);
  ASSERT_TRUE(waitUntil([&] { return complete; })) << "the page never completed";

  EXPECT_EQ(viewer.ExecuteJavaScriptSync(QStringLiteral("window.done === true")), QStringLiteral("true"))
      << "a script element was cut short";
  EXPECT_EQ(viewer.ExecuteJavaScriptSync(QStringLiteral("window.errors.join(' | ')")).toStdString(), "");
  // The payloads set window.broken to true. String() turns a missing value into the text
  // "undefined", which can be compared.
  EXPECT_EQ(viewer.ExecuteJavaScriptSync(QStringLiteral("String(window.broken)")), QStringLiteral("undefined"))
      << "the text ran as a script of its own";
  // Exact comparison: a CR turned into LF, or a doubled backslash, fails here though the script
  // ran without error.
  for (const Carrier& c : items)
    EXPECT_EQ(viewer.ExecuteJavaScriptSync(c.readBack).toStdString(), text.toStdString())
        << c.what.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, MapPageScript, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<HostileText>& info) { return std::string(info.param.name); });

}  // namespace
