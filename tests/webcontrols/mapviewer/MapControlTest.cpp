// The viewer as a control: defaults, the three-word position, keys, the
// sidebar scripts, and on a page the focus at ready, a late key and the
// sidebar.

#include "tests/webcontrols/mapviewer/MapTestViewer.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopWindow.h"

#include <gtest/gtest.h>

namespace {

using kestova::test::MapPageTest;

// A newly built viewer, read before anything is set on it. The closing check on scripts shows that
// neither construction nor these reads send a script.
TEST(MapControl, Defaults) {
  TestViewer viewer;
  EXPECT_TRUE(viewer.markers_.empty());
  EXPECT_TRUE(viewer.popups_.empty());
  EXPECT_TRUE(viewer.routes_.empty());
  EXPECT_TRUE(viewer.shapes_.empty());
  EXPECT_TRUE(viewer.heatmaps_.empty());
  EXPECT_TRUE(viewer.imageOverlays_.empty());
  EXPECT_FALSE(viewer.styles_);
  // The starting level lies inside the limits of 1 and 20 below.
  // AnObjectContentDoesNothingForAnyName in the message tests also counts on 8 as the untouched
  // level.
  EXPECT_EQ(viewer.ZoomLevel(), 8);
  EXPECT_EQ(viewer.ZoomLevelMinimum(), 1);
  EXPECT_EQ(viewer.ZoomLevelMaximum(), 20);
  EXPECT_EQ(viewer.DirectionsSidebarWidth(), 30);
  EXPECT_EQ(viewer.BackgroundColor().ToWord(), fw::Color::RGB(255, 0, 0).ToWord());
  EXPECT_FALSE(viewer.Position());
  EXPECT_FALSE(viewer.PositionW3W());
  EXPECT_TRUE(viewer.APIKey().isEmpty());
  EXPECT_TRUE(viewer.MapStyleName().isEmpty());
  EXPECT_EQ(viewer.MapStyle(), KestovaMapViewer::MapStyles::Standard);
  EXPECT_EQ(viewer.MapType(), KestovaMapViewer::MapTypes::Roadmap);
  EXPECT_EQ(viewer.GestureHandlingType(), KestovaMapViewer::GestureHandlingTypes::Auto);
  EXPECT_EQ(viewer.Heading(), 0);
  for (bool off : {viewer.HasBicyclingLayer(), viewer.HasTrafficLayer(), viewer.HasTransitLayer(),
                   viewer.HasThreeWordsLayer(), viewer.PerformThreeWordsLookups(), viewer.IsTilted()})
    EXPECT_FALSE(off);
  for (bool on :
       {viewer.HasFullScreenControl(), viewer.HasPanControl(), viewer.HasRotateControl(), viewer.HasScaleControl(),
        viewer.HasStreetViewControl(), viewer.HasZoomControl(), viewer.CanDoubleClickToZoom(),
        viewer.CanMouseWheelToZoom(), viewer.CanUseKeyboard(), viewer.HasDirectionsSidebar()})
    EXPECT_TRUE(on);
  // Its page may load the two remote scripts.
  EXPECT_TRUE(viewer.AllowRemoteAccess());
  EXPECT_TRUE(viewer.scripts.isEmpty());
}

// The setter stores the point it is given in any case, but passes it on to Position, with a
// script, only when the point is valid.
TEST(MapControl, ThreeWordsPositionSetsThePositionOnlyWhenValid) {
  TestViewer viewer;
  // Latitude ends at 90, so 91 alone makes this point invalid. The third argument is the same for
  // the valid point below, so it plays no part in the difference.
  const auto invalid = fw::New<KestovaW3W::MapPoint>(91.0, 0.0, false);
  viewer.PositionW3W(invalid);
  EXPECT_EQ(viewer.PositionW3W(), invalid);
  EXPECT_FALSE(viewer.Position());
  EXPECT_TRUE(viewer.scripts.isEmpty());

  const auto valid = fw::New<KestovaW3W::MapPoint>(51.5, -0.25, false);
  viewer.PositionW3W(valid);
  // An assertion that stops the test, because the next lines read through the reference.
  ASSERT_TRUE(viewer.Position());
  EXPECT_EQ(viewer.Position()->Latitude(), 51.5);
  EXPECT_EQ(viewer.Position()->Longitude(), -0.25);
  // One script for the whole change: the three-word position sends none of its own beside the one
  // for the centre.
  ASSERT_EQ(viewer.scripts.size(), 1);
  // The two closing braces are part of the check: the first ends the centre, the second the object
  // around it, so the centre is that object's last entry. Both numbers are exact in binary, so
  // their text needs no rounding.
  EXPECT_TRUE(viewer.last().contains(QStringLiteral("\"center\":{\"lat\":51.5,\"lng\":-0.25}}")));

  // Clearing the three-word position must not clear the map position, which stays the same object
  // as before.
  const auto kept = viewer.Position();
  viewer.PositionW3W(nullptr);
  EXPECT_FALSE(viewer.PositionW3W());
  EXPECT_EQ(viewer.Position(), kept);
}

TEST(MapControl, KeysAlwaysPass) {
  // The using declarations make the two key methods callable from the test, which stands in for
  // the window that would deliver the keys.
  class KeyViewer : public TestViewer {
   public:
    using TestViewer::onKeyDown;
    using TestViewer::onKeyUp;
  } viewer;
  int offered = 0;
  // The handler counts the call and then answers true. A false from onKeyDown therefore cannot be
  // the handler's own answer, and the count of 0 at the end shows that it was not even asked.
  viewer.KeyDown = [&](const QString&) { return ++offered, true; };
  viewer.KeyUp = [&](const QString&) { ++offered; };
  for (const char* key : {"a", "Enter", "Tab", "Escape", "Left"}) {
    EXPECT_FALSE(viewer.onKeyDown(QLatin1String(key))) << key;
    viewer.onKeyUp(QLatin1String(key));
  }
  EXPECT_EQ(offered, 0);
}

// An event counts as implemented once it has a handler, whether set by assignment or through
// AddHandler. The name is matched without regard to case.
TEST(MapControl, EventsAreImplementedByName) {
  TestViewer viewer;
  EXPECT_FALSE(viewer.IsEventImplemented(QStringLiteral("Pressed")));
  viewer.Pressed = [](int64_t, int64_t, const KestovaMapViewer::PointRef&) {};
  EXPECT_TRUE(viewer.IsEventImplemented(QStringLiteral("Pressed")));
  EXPECT_TRUE(viewer.IsEventImplemented(QStringLiteral("pressed")));
  viewer.MarkerPressed.AddHandler([](const KestovaMapViewer::MarkerRef&) {});
  EXPECT_TRUE(viewer.IsEventImplemented(QStringLiteral("MarkerPressed")));
  // An event that exists but has no handler gives the same answer as a name that does not exist,
  // and neither throws.
  EXPECT_FALSE(viewer.IsEventImplemented(QStringLiteral("DoublePressed")));
  EXPECT_FALSE(viewer.IsEventImplemented(QStringLiteral("NoSuchEvent")));
}

TEST(MapControl, SidebarScripts) {
  TestViewer viewer;
  // The object name becomes the start of the element's id, so it has to be set before the scripts
  // are compared.
  viewer.setObjectName(QStringLiteral("Map1"));
  // An odd width shows that the flex basis is half the width without integer division: 41 / 2
  // gives 20.5, not 20.
  viewer.DirectionsSidebarWidth(41);
  EXPECT_EQ(viewer.last(),
            QStringLiteral("$('#Map1_sidebar').css('max-width', '41rem').css('flex-basis', '20.5rem');"));
  viewer.HasDirectionsSidebar(false);
  EXPECT_EQ(viewer.last(), QStringLiteral("$('#Map1_sidebar').css('display', 'none');"));
  // An empty value removes the inline display style, so the page's own style sheet decides again,
  // rather than a fixed value such as block.
  viewer.HasDirectionsSidebar(true);
  EXPECT_EQ(viewer.last(), QStringLiteral("$('#Map1_sidebar').css('display', '');"));
}

// The addresses are set by static calls and so belong to no single viewer. The setter normalizes
// what it accepts and throws on the rest.
TEST(MapControl, ScriptHostsAreCheckedAddresses) {
  kestova::test::MapSettings keep;
  EXPECT_EQ(KestovaMapViewerHosts::MapsBaseURL(), QStringLiteral("https://maps.googleapis.com"));
  EXPECT_EQ(KestovaMapViewerHosts::ThreeWordsBaseURL(), QStringLiteral("https://cdn.what3words.com"));
  // Plain http, a numeric host and a port are accepted, and the closing slash is dropped from the
  // stored address.
  KestovaMapViewerHosts::MapsBaseURL(QStringLiteral("http://127.0.0.1:8080/"));
  EXPECT_EQ(KestovaMapViewerHosts::MapsBaseURL(), QStringLiteral("http://127.0.0.1:8080"));
  for (const char* bad : {"", "maps.example.com", "javascript:alert(1)", "file:///tmp", "https://a.example/x",
                          "https://a.example?x=1", "https://u:p@a.example", "https://a.example/'"}) {
    // The bad values cover a missing scheme, schemes other than http and https, a path, a query, a
    // user name with password, and a quote.
    EXPECT_THROW(KestovaMapViewerHosts::ThreeWordsBaseURL(QLatin1String(bad)), fw::InvalidArgumentException) << bad;
    // Read again after each refusal: the check comes before the store, so a refused value leaves
    // the former address in place.
    EXPECT_EQ(KestovaMapViewerHosts::ThreeWordsBaseURL(), QStringLiteral("https://cdn.what3words.com"));
  }
}

// ---- On the page --------------------------------------------------------------------

class MapControlPage : public MapPageTest {};

TEST_F(MapControlPage, FocusedAtReadyThenLateKeyAndSidebar) {
  add();
  QStringList seen;
  // Starts as true so that the later check for false also proves that the Ready handler ran and
  // asked the page.
  bool mapAtReady = true;
  viewer->Ready = [&] {
    seen << (viewer->HasFocus() ? QStringLiteral("Ready focused") : QStringLiteral("Ready"));
    mapAtReady = fw::DesktopHTMLViewer::PageBoolean(Eval(QStringLiteral("!!window.__map")));
  };
  // Both handlers note whether the viewer has the focus at that moment. They are set before
  // waitMap, during which the events arrive.
  viewer->FocusReceived = [&] {
    seen << (viewer->HasFocus() ? QStringLiteral("FocusReceived focused") : QStringLiteral("FocusReceived"));
  };
  Window()->Focus(viewer);
  waitMap();
  // The window shows the viewer focused, so the focus report may come
  // first; Ready finds the focus on the viewer either way, and the report
  // comes once.
  EXPECT_TRUE(seen.contains(QStringLiteral("Ready focused"))) << seen.join(", ").toStdString();
  // The filter finds both forms of the entry, with and without the focus, so a second report or
  // one that came before the focus would fail here.
  EXPECT_EQ(seen.filter(QStringLiteral("FocusReceived")), QStringList{QStringLiteral("FocusReceived focused")});
  // Ready comes before the map exists.
  EXPECT_FALSE(mapAtReady);

  // A key set after ready stays out of the page.
  const auto sent = viewer->scripts.size();
  // The address the page's script element was loaded from, kept to show that the late key does not
  // change it.
  const fw::Variant address = Eval(QStringLiteral("script.src"));
  viewer->APIKey(QStringLiteral("late-key"));
  EXPECT_EQ(viewer->scripts.size(), sent);
  EXPECT_EQ(Eval(QStringLiteral("script.src")), address);

  viewer->DirectionsSidebarWidth(40);
  // Read back from the element itself, so this proves that the script ran and not only that it was
  // sent: 40rem, and half of it as the basis.
  EXPECT_EQ(Eval(QStringLiteral("document.getElementById('Map1_sidebar').style.maxWidth")),
            fw::Variant(QStringLiteral("40rem")));
  EXPECT_EQ(Eval(QStringLiteral("document.getElementById('Map1_sidebar').style.flexBasis")),
            fw::Variant(QStringLiteral("20rem")));
  viewer->HasDirectionsSidebar(false);
  // Asks jQuery whether the element is really shown, which covers the effect of the style and not
  // just its text.
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_sidebar').is(':visible')")), fw::Variant(false));
  viewer->HasDirectionsSidebar(true);
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_sidebar').is(':visible')")), fw::Variant(true));
}

}  // namespace
