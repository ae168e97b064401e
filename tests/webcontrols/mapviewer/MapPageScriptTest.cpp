// The viewer's page: body, start-up script and map function with the
// stand-in map service, listeners, keys in the script addresses, and the
// what3words grid and look-ups.

#include "tests/webcontrols/mapviewer/MapTestViewer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using kestova::test::MapPageTest;
using kestova::test::MapSettings;

class MapPage : public MapPageTest {
 protected:
  // The map's listeners in the order added.
  QStringList listeners() {
    // Skipping empty parts makes a page without listeners give an empty list, not a list of one
    // empty text.
    return Eval(QStringLiteral("window.__calls.filter(function (c) { return c[0] === 'addListener'; })"
                               ".map(function (c) { return c[1]; }).join(',')"))
        .ToString()
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
  }
  // The request targets the server saw for a path.
  QStringList targets(const QByteArray& path) {
    // The match is on the path alone, while the target returned also carries the query, so a test
    // can check how a key was encoded.
    QStringList list;
    for (const auto& r : server_.Requests())
      if (r.path == path) list << QString::fromUtf8(r.target);
    return list;
  }
  // Every page message so far, the fixture's marks left out.
  QStringList messages() {
    // The flush is a page message like the others, noted by TestViewer as "flush []", which is why
    // it is removed again below.
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    QStringList list = viewer->messages;
    list.removeAll(QStringLiteral("flush []"));
    // Emptied on the way out, so a call returns what came since the previous one.
    viewer->messages.clear();
    return list;
  }
  int count(const QString& call) {
    // The name must match in full: "TrafficLayer.setMap" does not count the constructor's
    // "TrafficLayer". It stands inside a quoted script text, so it must hold no single quote.
    return Eval(QStringLiteral("window.__calls.filter(function (c) { return c[0] === '%1'; }).length").arg(call))
        .IntegerValue();
  }
};

TEST_F(MapPage, DefaultsBuildTheMapWithItsOwnListenersOnly) {
  add();
  // The base's reports stay the viewer's.
  int offered = 0;
  // These handlers share one counter, which must still be 0 at the end, after a script error and a
  // console line have happened.
  viewer->DebugMessage = [&](KestovaWebUIControl::MessageLevels, const QString&) { ++offered; };
  viewer->Resized = [&] { ++offered; };
  viewer->FileDropped = [&](const QString&) { ++offered; };
  viewer->ExecuteEvent = [&](const QString& name, const fw::Ref<fw::JSONItem>&) {
    // The fixture's marks go straight to KestovaWebUIControl::onExecuteEvent, past the viewer's
    // own override, so they do reach this handler and must not count.
    if (!name.startsWith(QLatin1String("kestova-test-mark-"))) ++offered;  // the fixture's own
  };
  const QString body = viewer->onSetupHTML();
  EXPECT_EQ(body, QStringLiteral("<div id='Map1_container' style='height:100%;width:100%;display: flex'> "
                                 "  <div id='Map1_map' style='flex-basis:0;flex-grow:4;height:100%'></div> "
                                 "  <div id='Map1_sidebar' style='flex-basis: 15rem;flex-grow: 1;padding: 1rem;"
                                 "max-width: 30rem;height: 100%;box-sizing: border-box;overflow:auto;'></div> "
                                 "</div>"));
  waitMap();
  const QString script = viewer->onSetupJavascriptFramework();
  EXPECT_FALSE(script.contains(QLatin1Char('\n')));
  EXPECT_FALSE(script.contains(QLatin1Char('\r')));
  EXPECT_FALSE(script.contains(QStringLiteral("w3wscript")));
  EXPECT_TRUE(script.contains(QStringLiteral("window.initMapMap1 = function() {")));

  // Each selector finds one element when the nesting is right, so 1 + 1 gives 2.
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1 > #Map1_container > #Map1_map').length + "
                                "$('#Map1_container > #Map1_sidebar').length")),
            fw::Variant(2));
  EXPECT_EQ(Eval(QStringLiteral("typeof window.initMapMap1")), fw::Variant(QStringLiteral("function")));
  const QStringList asked = targets(kestova::test::kMapsPath);
  // Stops here on an empty list, since first() below needs an entry.
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked.first(), QStringLiteral("/maps/api/js?key=&libraries=visualization&callback=initMapMap1"));
  EXPECT_TRUE(targets(kestova::test::kThreeWordsPath).isEmpty());

  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_map').data('w3woverlay')")), fw::Variant(false));
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_map').data('w3wlookups')")), fw::Variant(false));
  EXPECT_EQ(Eval(QStringLiteral("Object.keys($('#Map1_map').data('styles')).join()")),
            fw::Variant(QStringLiteral("standard,silver,retro,dark,night,aubergine")));
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_map').data('map') === window.__map")), fw::Variant(true));
  // The list is exact, so it also shows that the layers are created but not put on the map: no
  // setMap call is among them.
  EXPECT_EQ(callNames(),
            (QStringList{"Map", "BicyclingLayer", "TrafficLayer", "TransitLayer", "DirectionsService",
                         "DirectionsRenderer", "addListener", "addListener", "addListener", "addListener"}));
  // No click or mouse listener appears, because no handler for those was assigned.
  EXPECT_EQ(listeners(), (QStringList{"dragend", "zoom_changed", "maptypeid_changed", "heading_changed"}));
  EXPECT_EQ(Eval(QStringLiteral("window.__calls[0][1]")), fw::Variant(QStringLiteral("Map1_map")));
  EXPECT_EQ(messages(), QStringList{QStringLiteral("mapInit []")});

  // The always-on listeners report in the viewer's terms.
  Eval(QStringLiteral("window.__map.zoom = 11; window.__fire('zoom_changed'); window.__fire('dragend'); 0"));
  EXPECT_EQ(messages(), (QStringList{QStringLiteral("zoomChanged [11]"), QStringLiteral("dragEnd [0,0]")}));

  // A page script error and a console line reach nobody.
  Eval(QStringLiteral("console.log('hello'); 0"));
  viewer->ExecuteJS(QStringList{QStringLiteral("undefinedFunction();")});
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  // Waits until the base has reported the error. Without this, the zero below could pass merely
  // because nothing had arrived yet.
  EXPECT_TRUE(WaitUntil([&] { return !viewer->debug.filter(QStringLiteral("undefinedFunction")).isEmpty(); }));
  EXPECT_FALSE(viewer->debug.filter(QStringLiteral("hello")).isEmpty());
  EXPECT_EQ(offered, 0);
  TakeMessages();
}

TEST_F(MapPage, HandledEventsLayersAndKeysShapeTheStartUpScript) {
  // The key holds the two characters that do harm when left raw: & would start a new query
  // parameter and ' would end a script literal.
  MapSettings::ThreeWordsKey(QStringLiteral("a&b'c"));
  add();
  viewer->APIKey(QStringLiteral("a&b'c"));
  // Assigning these two handlers is what adds the click and mouseout listeners expected below.
  viewer->Pressed = [](int64_t, int64_t, const KestovaMapViewer::PointRef&) {};
  viewer->MouseExit = [] {};
  viewer->HasTrafficLayer(true);
  viewer->HasThreeWordsLayer(true);
  const QString script = viewer->onSetupJavascriptFramework();
  waitMap();
  // waitMap waits for the map alone; the what3words script loads separately and needs its own
  // wait.
  EXPECT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("!!window.what3words")).BooleanValue(); }));
  EXPECT_EQ(messages(), QStringList{QStringLiteral("mapInit []")});

  // The components go into the head before the map function exists.
  const auto components = script.indexOf(QStringLiteral("document.head.appendChild(w3wscript);"));
  // A text that is not found gives -1, which would pass the order check below, so that is ruled
  // out first.
  ASSERT_GE(components, 0);
  EXPECT_LT(components, script.indexOf(QStringLiteral("window.initMapMap1 = function() {")));
  // Both keys arrive percent-encoded; inside the script they stay one literal.
  EXPECT_EQ(targets(kestova::test::kMapsPath),
            QStringList{QStringLiteral("/maps/api/js?key=a%26b%27c&libraries=visualization&callback=initMapMap1")});
  EXPECT_EQ(targets(kestova::test::kThreeWordsPath),
            QStringList{QString::fromLatin1(kestova::test::kThreeWordsPath) + QStringLiteral("?key=a%26b%27c")});
  // The src property reads back as a full address, so only its end is compared and the server's
  // own part stays open.
  EXPECT_TRUE(
      Eval(QStringLiteral("w3wscript.src"))
          .ToString()
          .endsWith(QStringLiteral("/javascript-components@4-latest/dist/what3words/what3words.js?key=a%26b%27c")));
  EXPECT_FALSE(script.contains(QStringLiteral("a&b'c")));

  EXPECT_EQ(listeners(), (QStringList{"click", "mouseout", "dragend", "zoom_changed", "maptypeid_changed",
                                      "heading_changed", "idle"}));
  EXPECT_EQ(count(QStringLiteral("TrafficLayer.setMap")), 1);
  EXPECT_EQ(count(QStringLiteral("BicyclingLayer.setMap")), 0);
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_map').data('w3woverlay')")), fw::Variant(true));

  // Grid: requested and shown above zoom 17 only.
  Eval(QStringLiteral("window.__map.zoom = 17; window.__fire('idle'); 0"));
  EXPECT_EQ(count(QStringLiteral("gridSectionGeoJson")), 0);
  EXPECT_EQ(Eval(QStringLiteral("window.__map.data.style.visible")), fw::Variant(false));
  Eval(QStringLiteral("window.__map.zoom = 18; window.__fire('idle'); 0"));
  // The grid arrives some time after the idle event, so its drawing is waited for before anything
  // is counted.
  EXPECT_TRUE(WaitUntil([&] { return count(QStringLiteral("data.addGeoJson")) == 1; }));
  EXPECT_EQ(count(QStringLiteral("gridSectionGeoJson")), 1);
  EXPECT_EQ(Eval(QStringLiteral("window.__map.data.style.visible")), fw::Variant(true));
  EXPECT_EQ(Eval(QStringLiteral("JSON.stringify(window.__calls.filter(function (c) {"
                                " return c[0] === 'gridSectionGeoJson'; })[0][1])")),
            fw::Variant(QStringLiteral("{\"southwest\":{\"lat\":-0.01,\"lng\":-0.01},"
                                       "\"northeast\":{\"lat\":0.01,\"lng\":0.01}}")));
  // The next grid replaces the last.
  Eval(QStringLiteral("window.__fire('idle'); 0"));
  EXPECT_TRUE(WaitUntil([&] { return count(QStringLiteral("data.addGeoJson")) == 2; }));
  // Each grid has two features. The second one removes 2 and adds 2, which leaves 2; without the
  // removal there would be 4.
  EXPECT_EQ(count(QStringLiteral("data.remove")), 2);
  EXPECT_EQ(Eval(QStringLiteral("window.__map.data.features.length")), fw::Variant(2));

  // A failed grid request: the page console only; the grid stays.
  TakeMessages();
  Eval(QStringLiteral("window.__gridFails = true; window.__fire('idle'); 0"));
  EXPECT_TRUE(WaitUntil([&] { return count(QStringLiteral("gridSectionGeoJson")) == 3; }));
  EXPECT_EQ(messages(), QStringList());
  bool logged = false;
  // The list was emptied just before the failure, so a match here belongs to this request.
  for (const auto& m : TakeMessages()) logged = logged || m.text.contains(QStringLiteral("grid request failed"));
  EXPECT_TRUE(logged);
  EXPECT_EQ(Eval(QStringLiteral("window.__map.data.features.length")), fw::Variant(2));

  // Switched off: the grid is left alone, keeping its style.
  viewer->HasThreeWordsLayer(false);
  Eval(QStringLiteral("window.__fire('idle'); 0"));
  // Still the three from before: the first grid, its replacement and the failed one.
  EXPECT_EQ(count(QStringLiteral("gridSectionGeoJson")), 3);
  EXPECT_EQ(Eval(QStringLiteral("window.__map.data.style.visible")), fw::Variant(true));

  // No script or address with a key reached a message or a console line.
  for (const QString& text : viewer->debug) {
    EXPECT_FALSE(text.contains(QStringLiteral("a%26b%27c"))) << text.toStdString();
    // The short raw form also finds a copy of the key whose quote was escaped.
    EXPECT_FALSE(text.contains(QStringLiteral("a&b"))) << text.toStdString();
  }
  for (const auto& m : TakeMessages()) {
    EXPECT_FALSE(m.text.contains(QStringLiteral("a%26b%27c"))) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("a&b"))) << m.text.toStdString();
  }
}

TEST_F(MapPage, LookupsReportTheCentresWords) {
  MapSettings::ThreeWordsKey(QStringLiteral("key"));
  auto german = fw::New<KestovaW3W::Language>();
  german->Code = QStringLiteral("de");
  // German differs from the English that ThreeWordsKey may put in the list, so "de" in the message
  // shows that the system language was used.
  KestovaW3W::SystemLanguage(german);
  add();
  viewer->PerformThreeWordsLookups(true);
  // Two different values reveal swapped coordinates, and both are exact in binary, so they come
  // back digit for digit.
  viewer->Position(fw::New<KestovaMap::Point>(52.5, 13.25));
  waitMap();
  EXPECT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("!!window.what3words")).BooleanValue(); }));
  // Drops the start-up messages, so that the list below holds the look-up alone.
  messages();
  Eval(QStringLiteral("window.__fire('idle'); 0"));
  QStringList got;
  // messages() empties its list on each poll, so the results are gathered in got and none is lost
  // between polls.
  EXPECT_TRUE(WaitUntil([&] { return !(got << messages()).isEmpty(); }));
  EXPECT_EQ(got, QStringList{QStringLiteral("w3widle [{\"words\":\"index.home.raft\",\"language\":\"de\","
                                            "\"coordinates\":{\"lat\":52.5,\"lng\":13.25}}]")});
  // Look-ups alone ask for no grid; that needs HasThreeWordsLayer, which is not set here.
  EXPECT_EQ(count(QStringLiteral("gridSectionGeoJson")), 0);
}

}  // namespace
