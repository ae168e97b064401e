// The map window without a map on its page: the frame and layout, the sample
// content "mapInit" brings, the log rows of the map's messages, and the
// three-word pop-up of a double press against the local stand-in of the
// what3words service (answering, answering mark-up, answering no address,
// refusing, silent).

#include "framework/ui/DesktopLabel.h"
#include "services/maps/KestovaMapGeocoder.h"
#include "tests/demos/webboards/MapWindowSupport.h"

#include <QElapsedTimer>
#include <functional>
#include <vector>

using mapwindowtest::MapWindow;
using mapwindowtest::Peek;

namespace {

// Writes a control's place as "left,top widthxheight", for instance "20,94 948x78", to compare all
// four numbers at once.
QString mapGeometry(fw::DesktopUIControl* c) {
  return QStringLiteral("%1,%2 %3x%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
}

// Checks the window as it opens, before any mapInit, and then made 100 wider and 100 taller to see
// which edges the controls follow.
TEST_F(MapWindow, FrameControlsAndLocks) {
  EXPECT_EQ(w->Title(), QStringLiteral("MapViewer"));
  EXPECT_EQ(w->Width(), 988);
  EXPECT_EQ(w->Height(), 642);
  auto* notice = demotest::ControlOf<fw::DesktopLabel>(w, QStringLiteral("labelDisclaimer"));
  EXPECT_EQ(mapGeometry(notice), QStringLiteral("20,94 948x78"));
  // All three controls keep 20 from both sides: 20 + 948 + 20 = 988. Downwards the map ends at
  // 504, the list starts 12 below it and ends at 622, again 20 above the window's bottom.
  EXPECT_EQ(mapGeometry(map), QStringLiteral("20,176 948x328"));
  EXPECT_EQ(mapGeometry(log), QStringLiteral("20,516 948x106"));
  EXPECT_EQ(notice->Text(),
            QStringLiteral("Some functionality will not be presented here as it relies on API Key credentials, such as "
                           "directions. Please see the documentation for more information about obtaining an API Key "
                           "to use in your project(s).\n\nThe message below is expected when running without an API "
                           "Key."));
  EXPECT_EQ(notice->TextAlignment(), fw::DesktopLabel::TextAlignments::Center);
  EXPECT_TRUE(notice->Multiline());
  EXPECT_EQ(log->HeaderAt(0), QStringLiteral("Event"));
  EXPECT_EQ(log->HeaderAt(1), QStringLiteral("Parameters"));
  EXPECT_EQ(log->RowCount(), 0);
  EXPECT_EQ(map->TabIndex(), 0);
  EXPECT_EQ(log->TabIndex(), 1);
  EXPECT_EQ(notice->TabIndex(), 2);
  EXPECT_EQ(map->APIKey(), QString());
  EXPECT_EQ(map->ZoomLevel(), 8);
  EXPECT_TRUE(map->PerformThreeWordsLookups());
  EXPECT_TRUE(map->HasThreeWordsLayer());
  EXPECT_FALSE(map->HasDirectionsSidebar());
  EXPECT_EQ(map->DirectionsSidebarWidth(), 30);
  // The deployment's script hosts are the viewer's.
  EXPECT_EQ(KestovaMapViewerHosts::MapsBaseURL(), server.Url(QString()));
  // Both hosts were given as environment variables in SetUp. Finding the local server's address
  // here means that they arrived, so the page asks no outside service for its scripts.
  EXPECT_EQ(KestovaMapViewerHosts::ThreeWordsBaseURL(), server.Url(QString()));

  w->Width(1088);
  w->Height(742);
  // The notice grows in width only. The map takes the extra 100 both ways, and the list keeps its
  // height and moves down from 516 to 616.
  EXPECT_EQ(mapGeometry(notice), QStringLiteral("20,94 1048x78"));
  EXPECT_EQ(mapGeometry(map), QStringLiteral("20,176 1048x428"));
  EXPECT_EQ(mapGeometry(log), QStringLiteral("20,616 1048x106"));
}

// Sends mapInit twice. The first half checks the sample content piece by piece, the second that a
// repeat adds to the lists instead of replacing them.
TEST_F(MapWindow, MapInitAddsTheSampleContentEachTime) {
  int routeErrors = 0;
  // Set before the message, because the routes are tried while mapInit is handled.
  map->RouteError = [&](const KestovaMapViewer::RouteRef&, const QString&) { ++routeErrors; };
  MapInit();
  EXPECT_EQ(routeErrors, 2);
  // The Last...Index values count from zero and give -1 for an empty list: both routes failed and
  // none was kept, while 3 for the shapes means four of them.
  EXPECT_EQ(map->LastRouteIndex(), -1);
  EXPECT_EQ(map->LastMarkerIndex(), 0);
  EXPECT_EQ(map->LastPopupIndex(), 0);
  EXPECT_EQ(map->LastShapeIndex(), 3);
  EXPECT_EQ(map->LastImageOverlayIndex(), 0);
  // Peek's functions return pointers to members, which .* applies to the map; the outer brackets
  // are needed because .size() would otherwise bind first.
  EXPECT_EQ(((*map).*Peek::Heatmaps()).size(), 1u);
  // SetUp had put "left-over" here, so an empty key shows that the window replaced it with the
  // map's own.
  EXPECT_EQ(KestovaMap::Geocoder::APIKey(), QString());
  EXPECT_EQ(map->ZoomLevel(), 8);
  EXPECT_DOUBLE_EQ(map->Position()->Latitude(), 36.320961);
  EXPECT_DOUBLE_EQ(map->Position()->Longitude(), -82.341759);

  const auto marker = map->MarkerAt(0);
  EXPECT_EQ(marker->Title(), QStringLiteral("Johnson City, TN"));
  EXPECT_EQ(marker->Tooltip(), QStringLiteral("Home of KestovaSuite!<br />Tooltips support HTML."));
  EXPECT_TRUE(marker->IsDraggable());
  EXPECT_TRUE(marker->IconURL().startsWith(QLatin1String("data:image/png;base64,")));
  // If marker and map shared one position they would compare equal here, and moving the marker
  // would move the map's position as well.
  EXPECT_NE(marker->Position(), map->Position());
  const auto popup = map->PopupAt(0);
  EXPECT_EQ(popup->Content(), QStringLiteral("Center of the World!"));
  EXPECT_FALSE(popup->Visible());

  // The order counts for other tests too: shapeId takes the shape at index 1, the polygon.
  const auto shapes = (*map).*Peek::Shapes();
  EXPECT_TRUE(fw::As<KestovaMap::Shapes::Polyline>(shapes[0]));
  EXPECT_TRUE(fw::As<KestovaMap::Shapes::Polygon>(shapes[1]));
  EXPECT_TRUE(fw::As<KestovaMap::Shapes::Rectangle>(shapes[2]));
  const auto circle = fw::As<KestovaMap::Shapes::Circle>(shapes[3]);
  // Stops the test if the fourth shape is of another type, since the radius is read through this
  // reference.
  ASSERT_TRUE(circle);
  EXPECT_DOUBLE_EQ(circle->Radius(), 50000);
  EXPECT_EQ(shapes[3]->Tooltip(), QStringLiteral("Chicago<br />Home of Da Bears"));

  const auto heat = ((*map).*Peek::Heatmaps())[0];
  // The size has to be certain before points 1 and 13, the last one, are read below.
  ASSERT_EQ(heat->Points->size(), 14u);
  EXPECT_EQ((*heat->Points)[1]->Weight(), 0);
  EXPECT_EQ((*heat->Points)[13]->Weight(), 3);
  ASSERT_EQ(heat->GradientColors.size(), 14u);
  // The first colour fully transparent, the other thirteen opaque.
  const QString script = heat->toJavaScript();
  EXPECT_TRUE(script.contains(QLatin1String("rgba(0,255,255,0.00)"))) << script.toStdString();
  // Counts the endings of the opaque colours in the script: 13 of these and the transparent one
  // make up the 14 gradient colours.
  EXPECT_EQ(script.count(QLatin1String(",1.00)")), 13) << script.toStdString();
  const auto overlay = ((*map).*Peek::Overlays())[0];
  EXPECT_TRUE(overlay->Clickable());
  EXPECT_TRUE(overlay->PictureURL().startsWith(QLatin1String("data:image/jpeg;base64,")));

  // A second creation of the map adds everything again.
  MapInit();
  // Everything has doubled: route errors from 2 to 4, and four shapes to eight, whose last index
  // is 7. Page code that creates its map again thus gets a second set of the samples.
  EXPECT_EQ(routeErrors, 4);
  EXPECT_EQ(map->LastMarkerIndex(), 1);
  EXPECT_EQ(map->LastPopupIndex(), 1);
  EXPECT_EQ(map->LastShapeIndex(), 7);
  EXPECT_EQ(map->LastImageOverlayIndex(), 1);
  EXPECT_EQ(((*map).*Peek::Heatmaps()).size(), 2u);
  EXPECT_EQ(map->LastRouteIndex(), -1);
  EXPECT_EQ(log->RowCount(), 0);
}

// One page message and the log row it must produce. The message is built by a function and not
// stored as text, because the IDs in it exist only once mapInit has created the objects.
struct RowCase {
  const char* name;
  std::function<QString(KestovaMapViewer&)> message;  // name|json
  const char* row;
};

class MapWindowRows : public MapWindow, public ::testing::WithParamInterface<RowCase> {};

// Needs mapInit to have run first, as there is no marker before it.
QString markerId(KestovaMapViewer& m) { return m.MarkerAt(0)->ID(); }
// Picks the polygon, the second of the sample shapes; the same mapInit precondition applies.
QString shapeId(KestovaMapViewer& m) { return m.ShapeAt(1)->ID(); }

// The objects are created first and the message is built after that from their IDs.
TEST_P(MapWindowRows, MessageWritesItsRow) {
  MapInit();
  const QString message = GetParam().message(*map);
  // Splits at the first bar: "zoomChanged|[9]" gives the name "zoomChanged" and the JSON "[9]". A
  // further bar inside the JSON would stay part of it.
  const qsizetype bar = message.indexOf(QLatin1Char('|'));
  Message(message.left(bar), message.mid(bar + 1));
  // Compares the complete log, so the message must write exactly one row and mapInit none.
  EXPECT_EQ(Rows(), QStringList{QString::fromUtf8(GetParam().row)});
}

// Some rows use just a part of what the page sent: a click brings four numbers and its row shows
// the last two, and a map type change leaves its second cell empty. The function at the end names
// each test after its case, so the names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Messages, MapWindowRows,
    ::testing::Values(
        RowCase{"Pressed", [](auto&) { return QStringLiteral("click|[12,34,36.5,-82.25]"); }, "Pressed\t36.5, -82.25"},
        RowCase{"DoublePressedOnAShape",
                [](auto& m) { return QStringLiteral("shapeDoubleClick|[\"%1\"]").arg(shapeId(m)); },
                "ShapeDoublePressed\t"},
        RowCase{"ZoomChanged", [](auto&) { return QStringLiteral("zoomChanged|[9]"); }, "ZoomChanged\t9"},
        RowCase{"MapTypeChanged", [](auto&) { return QStringLiteral("mapTypeChanged|[\"hybrid\"]"); },
                "MapTypeChanged\t"},
        RowCase{"MarkerContextPressed",
                [](auto& m) { return QStringLiteral("markerContextPressed|[\"%1\",5,6]").arg(markerId(m)); },
                "MarkerContextPressed\tJohnson City, TN at (5,6)"},
        RowCase{"ShapeContextPressed",
                [](auto& m) { return QStringLiteral("shapeContextMenu|[\"%1\",5,6]").arg(shapeId(m)); },
                "ShapeContextPressed\t(5,6)"},
        RowCase{"MarkerPressed", [](auto& m) { return QStringLiteral("markerPressed|[\"%1\"]").arg(markerId(m)); },
                "MarkerPressed\tJohnson City, TN"},
        RowCase{"MarkerMouseEnter",
                [](auto& m) { return QStringLiteral("markerMouseEnter|[\"%1\"]").arg(markerId(m)); },
                "MarkerMouseEnter\tJohnson City, TN"},
        RowCase{"MarkerMouseExit", [](auto& m) { return QStringLiteral("markerMouseExit|[\"%1\"]").arg(markerId(m)); },
                "MarkerMouseExit\tJohnson City, TN"},
        RowCase{"MarkerPositionChanged",
                [](auto& m) { return QStringLiteral("markerDragEnd|[\"%1\",36.4,-82.3]").arg(markerId(m)); },
                "MarkerPositionChanged\tJohnson City, TN"},
        RowCase{"ShapePressed", [](auto& m) { return QStringLiteral("shapeClick|[\"%1\"]").arg(shapeId(m)); },
                "ShapePressed\t"},
        RowCase{"ShapeMouseEnter", [](auto& m) { return QStringLiteral("shapeMouseOver|[\"%1\"]").arg(shapeId(m)); },
                "ShapeMouseEnter\t"},
        RowCase{"ShapeMouseExit", [](auto& m) { return QStringLiteral("shapeMouseOut|[\"%1\"]").arg(shapeId(m)); },
                "ShapeMouseExit\t"},
        RowCase{"ImageOverlayPressed",
                [](auto& m) {
                  // An overlay's message has its position as an object with lat and lng, unlike
                  // the flat numbers of a click, yet the row looks the same: "40.75, -74.2".
                  return QStringLiteral("imageOverlayClick|[\"%1\",{\"lat\":40.75,\"lng\":-74.2}]")
                      .arg(((m.*Peek::Overlays())[0])->ID());
                },
                "ImageOverlayPressed\t40.75, -74.2"},
        RowCase{"ImageOverlayDoublePressed",
                [](auto& m) {
                  return QStringLiteral("imageOverlayDoubleClick|[\"%1\",{\"lat\":40.75,\"lng\":-74.2}]")
                      .arg(((m.*Peek::Overlays())[0])->ID());
                },
                "ImageOverlayDoublePressed\t40.75, -74.2"},
        RowCase{"PopupHidden",
                [](auto& m) { return QStringLiteral("popupCloseClick|[\"%1\"]").arg(m.PopupAt(0)->ID()); },
                "PopupHidden\tCenter of the World!"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Follows the remembered address through three messages: a drag before there is one, the message
// that brings it, and a drag after it.
TEST_F(MapWindow, PositionRowsAppendTheLastThreeWordAddress) {
  MapInit();
  Message(QStringLiteral("dragEnd"), QStringLiteral("[36.1,-82.2]"));
  // No address has arrived so far, so the row ends after the longitude without a trailing comma.
  EXPECT_EQ(Rows().value(0), QStringLiteral("PositionChanged\t36.1, -82.2"));
  Message(QStringLiteral("w3widle"),
          QStringLiteral(R"([{"coordinates":{"lat":36.1,"lng":-82.2},"words":"index.home.raft"}])"));
  EXPECT_EQ(Rows().value(0), QStringLiteral("PositionChanged\t36.1, -82.2, index.home.raft"));
  // Also when the row comes from a drag.
  Message(QStringLiteral("dragEnd"), QStringLiteral("[35,-80.5]"));
  // The newest row has a new position but the address that came with the earlier one, as no new
  // address arrived in between. The oldest row stays without an address: written rows are not
  // filled in later.
  EXPECT_EQ(Rows(), (QStringList{"PositionChanged\t35, -80.5, index.home.raft",
                                 "PositionChanged\t36.1, -82.2, index.home.raft", "PositionChanged\t36.1, -82.2"}));
}

// ---- The three-word pop-up ------------------------------------------------------

class MapWindowThreeWords : public MapWindow {
 protected:
  // The window is opened first, then the message handler goes in, so lines() holds what is logged
  // from here on. The list is static and outlives a test, hence the clearing. mapInit comes last,
  // with its own log output already being collected.
  void SetUp() override {
    MapWindow::SetUp();
    previousHandler_ = qInstallMessageHandler(&MapWindowThreeWords::note);
    lines().clear();
    MapInit();
  }
  // The earlier handler is put back before the base class closes down, so messages from the
  // closing no longer land in lines().
  void TearDown() override {
    qInstallMessageHandler(previousHandler_);
    MapWindow::TearDown();
  }
  // A double press at pixel (12,34) and position 36.5, -82.25. The result is false if an exception
  // ended the window's handler.
  bool DoublePress() { return Message(QStringLiteral("doubleClick"), QStringLiteral("[12,34,36.5,-82.25]")); }

  // Qt takes a plain function as message handler, with no object attached, so the collected lines
  // have to be static. The list is created at its first use.
  static QStringList& lines() {
    static QStringList all;
    return all;
  }
  // Keeps messages of any severity and does not pass them on to the earlier handler.
  static void note(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }

 private:
  QtMessageHandler previousHandler_ = nullptr;
};

// The lookup is finished by the time the message returns, so row, pop-up and request can be
// checked right away, with no waiting.
TEST_F(MapWindowThreeWords, AnAnswerOpensItsPopupAtThePressedPoint) {
  EXPECT_TRUE(DoublePress());
  EXPECT_EQ(Rows(), QStringList{QStringLiteral("DoublePressed\t(12,34) = 36.5, -82.25")});
  // The sample pop-up from mapInit and the new one, which is at the end of the list.
  ASSERT_EQ(Popups().size(), 2u);
  const auto popup = Popups().back();
  EXPECT_EQ(popup->Content(), QStringLiteral("Three Words: index.home.raft"));
  EXPECT_TRUE(popup->Visible());
  EXPECT_DOUBLE_EQ(popup->Position()->Latitude(), 36.5);
  EXPECT_DOUBLE_EQ(popup->Position()->Longitude(), -82.25);
  // The request went out with the application's key, which shows nowhere.
  bool asked = false;
  // Goes through all requests, because the page's scripts and the language list come from the same
  // server. Each conversion request overwrites the result, so the last one counts.
  for (const auto& r : server.Requests())
    if (r.path == "/v3/convert-to-3wa") asked = r.target.contains("key=w3wkey") && r.target.contains("language=en");
  EXPECT_TRUE(asked);

  Message(QStringLiteral("popupCloseClick"), QStringLiteral("[\"%1\"]").arg(popup->ID()));
  // Closing hides the pop-up; its content is still there for the row that follows.
  EXPECT_FALSE(popup->Visible());
  EXPECT_EQ(Rows().value(0), QStringLiteral("PopupHidden\tThree Words: index.home.raft"));
  for (const QString& row : Rows()) EXPECT_FALSE(row.contains(QLatin1String("w3wkey"))) << row.toStdString();
  // The collected program messages must be free of the key too, not just the rows on screen.
  for (const QString& line : lines()) EXPECT_FALSE(line.contains(QLatin1String("w3wkey"))) << line.toStdString();
  EXPECT_TRUE(TakeCaught().empty());
}

// The words from the service are escaped before they become pop-up content, so an element in the
// answer is shown as text and not created on the page.
TEST_F(MapWindowThreeWords, MarkUpInTheAnswerStaysText) {
  Answer(R"({"words":"<img src=x onerror=window.kestova.send('pwned')>"})");
  DoublePress();
  ASSERT_EQ(Popups().size(), 2u);
  EXPECT_EQ(Popups().back()->Content(),
            QStringLiteral("Three Words: &lt;img src=x onerror=window.kestova.send('pwned')&gt;"));
  // The ampersand and the double quote are replaced as well. Each is escaped once: had the quote
  // been replaced before the ampersand, the result would contain &amp;quot; instead of &quot;.
  EXPECT_EQ(wndMapViewer::ThreeWordsContent(QStringLiteral("a&b\"c")), QStringLiteral("Three Words: a&amp;b&quot;c"));
}

// An error object, an empty object and text that is not JSON all count as answers: the handler
// runs to its end and a pop-up opens, with nothing after the label. This differs from a failed
// connection, which opens none.
TEST_F(MapWindowThreeWords, AnAnswerWithoutAnAddressShowsTheLabelAlone) {
  for (const char* answer : {R"({"error":{"code":"BadKey"}})", "{}", "not json"}) {
    SCOPED_TRACE(answer);
    Answer(answer);
    // The pop-ups of earlier rounds stay in the list, so each round compares with the size just
    // before it: 1 to 2, 2 to 3, 3 to 4.
    const size_t before = Popups().size();
    EXPECT_TRUE(DoublePress());
    ASSERT_EQ(Popups().size(), before + 1);
    EXPECT_EQ(Popups().back()->Content(), QStringLiteral("Three Words: "));
  }
  EXPECT_TRUE(TakeCaught().empty());
}

// Tries two failures in a row, a refused connection and a server that stays silent. In both, the
// row of the press is there, no pop-up appears and one failure is passed on.
TEST_F(MapWindowThreeWords, AFailedLookupWritesItsRowAndOpensNothing) {
  // Refused: nothing listens at the address any more.
  auto* closed = new kestova::test::HttpTestServer;
  // The address has to be read while the server is alive; deleting it then frees the port, so that
  // connecting is refused at once instead of waiting.
  const QString gone = closed->Url(QString());
  delete closed;
  // A setting shared by the whole program; the fixture's SavedSettings puts it back when the test
  // is over.
  KestovaW3W::BaseURL(gone);
  EXPECT_FALSE(DoublePress());
  // The row is written ahead of the lookup, so the press is on record although the handler did not
  // finish.
  EXPECT_EQ(Rows(), QStringList{QStringLiteral("DoublePressed\t(12,34) = 36.5, -82.25")});
  // Just the sample pop-up from mapInit.
  EXPECT_EQ(Popups().size(), 1u);
  // The failure ends the handler by design and goes on to the program's
  // handler; its text names the address without the key.
  std::vector<QString> refused = TakeCaught();
  // Taking the failures also empties their list, which is why the second half again expects
  // exactly one.
  ASSERT_EQ(refused.size(), 1u);
  // Only the end of the text is compared, as the address in front of it contains the local
  // server's changing port.
  EXPECT_TRUE(refused[0].endsWith(QLatin1String("/v3/convert-to-3wa failed: Connection refused")))
      << refused[0].toStdString();
  EXPECT_FALSE(refused[0].contains(QLatin1String("w3wkey"))) << refused[0].toStdString();

  // Silent: given up after the client's one-second time-out.
  KestovaW3W::BaseURL(server.Url(QString()));
  // The server is reachable again but gives no reply on this path, so the lookup can end only by
  // its time-out.
  server.Stall("GET", "/v3/convert-to-3wa");
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(DoublePress());
  // Five seconds leave a slow machine ample room over the one-second limit, yet still catch a much
  // longer wait.
  EXPECT_LT(timer.elapsed(), 5000);
  EXPECT_EQ(Rows().size(), 2);
  EXPECT_EQ(Popups().size(), 1u);
  // Covers the lines of both failures, since nothing has been cleared in between.
  for (const QString& line : lines()) EXPECT_FALSE(line.contains(QLatin1String("w3wkey"))) << line.toStdString();
  std::vector<QString> silent = TakeCaught();
  ASSERT_EQ(silent.size(), 1u);
  EXPECT_TRUE(silent[0].endsWith(QLatin1String("/v3/convert-to-3wa timed out after 1 s"))) << silent[0].toStdString();
  EXPECT_FALSE(silent[0].contains(QLatin1String("w3wkey"))) << silent[0].toStdString();

  // The window goes on.
  Message(QStringLiteral("zoomChanged"), QStringLiteral("[10]"));
  // After two handlers ended by exceptions, an ordinary message is still processed and its row
  // still goes on top.
  EXPECT_EQ(Rows().value(0), QStringLiteral("ZoomChanged\t10"));
}

}  // namespace
