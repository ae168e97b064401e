// The options object, the options script, the enumeration texts, the style
// table and the view operations, read from the scripts the viewer sends (no
// page); and one page on which the options reach the stand-in map.

#include "tests/webcontrols/mapviewer/MapTestViewer.h"

#include "framework/core/Exceptions.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using MapTypes = KestovaMapViewer::MapTypes;
using MapStyles = KestovaMapViewer::MapStyles;
using Gestures = KestovaMapViewer::GestureHandlingTypes;
using kestova::test::MapPageTest;

// GoogleTest builds a new fixture for each test, so every test starts from an untouched viewer and
// its default options.
class MapOptions : public ::testing::Test {
 protected:
  TestViewer viewer;
  // Cuts the options object out of a full options script. The spaces in the pattern are literal
  // and the dot does not cross a line break, so a change in the script's layout makes this return
  // an empty string, and a comparison with real options then fails.
  QString optionsLine(const QString& script) {
    const QRegularExpression line(QStringLiteral("  var options = (\\{.*\\}),      styles"));
    return line.match(script).captured(1);
  }
};

TEST_F(MapOptions, MembersInTheirOrderWithTheStreetViewSwitchInItsSlot) {
  // A list comparison is sensitive to order, so a new member has to be added here at the place
  // where it is written. The member "tilt" is missing because it is not part of the defaults.
  EXPECT_EQ(viewer.optionsToJSON()->Keys(),
            (QStringList{"zoom", "backgroundColor", "disableDoubleClickZoom", "fullscreenControl", "gestureHandling",
                         "keyboardShortcuts", "maxZoom", "minZoom", "panControl", "rotateControl", "scaleControl",
                         "scrollwheel", "streetViewControl", "zoomControl", "mapTypeId", "heading", "center"}));
  // Pins the text as well as the values: whole numbers carry no decimal point, and the untouched
  // centre is 0, not 0.0.
  EXPECT_EQ(viewer.options(),
            QStringLiteral("{\"zoom\":8,\"backgroundColor\":\"rgba(255,0,0,1.00)\",\"disableDoubleClickZoom\":false,"
                           "\"fullscreenControl\":true,\"gestureHandling\":\"auto\",\"keyboardShortcuts\":true,"
                           "\"maxZoom\":20,\"minZoom\":1,\"panControl\":true,\"rotateControl\":true,"
                           "\"scaleControl\":true,\"scrollwheel\":true,\"streetViewControl\":true,"
                           "\"zoomControl\":true,\"mapTypeId\":\"roadmap\",\"heading\":0,"
                           "\"center\":{\"lat\":0,\"lng\":0}}"));
  // Switching the control off changes its value but keeps the member. Its two neighbours in the
  // expected text prove that the slot stays the same.
  viewer.HasStreetViewControl(false);
  EXPECT_TRUE(
      viewer.options().contains(QStringLiteral("\"scrollwheel\":true,\"streetViewControl\":false,\"zoomControl\"")));
}

TEST_F(MapOptions, CentreFromThePositionOrZero) {
  // Matching the end of the text also proves that the centre is the last member. The form of the
  // zero tells the cases apart: without a position it is 0, while a point made from an address
  // alone gives 0.0.
  EXPECT_TRUE(viewer.options().endsWith(QStringLiteral("\"center\":{\"lat\":0,\"lng\":0}}")));
  viewer.Position(fw::New<KestovaMap::Point>(QStringLiteral("Trafalgar Square, London")));
  EXPECT_TRUE(viewer.options().endsWith(QStringLiteral("\"center\":{\"lat\":0.0,\"lng\":0.0}}")));
  viewer.Position(fw::New<KestovaMap::Point>(51.5, -0.125));
  EXPECT_TRUE(viewer.options().endsWith(QStringLiteral("\"center\":{\"lat\":51.5,\"lng\":-0.125}}")));
}

TEST_F(MapOptions, TiltOnlyWhenTilted) {
  EXPECT_FALSE(viewer.optionsToJSON()->HasKey(QStringLiteral("tilt")));
  viewer.IsTilted(true);
  // A heading other than zero makes the next text check specific: tilt has to stand between
  // heading and center.
  viewer.Heading(90);
  EXPECT_EQ(viewer.optionsToJSON()->Value(QStringLiteral("tilt")), fw::Variant(45));
  EXPECT_TRUE(viewer.options().contains(QStringLiteral("\"heading\":90,\"tilt\":45,\"center\"")));
  // Going back must remove the member altogether, not leave it behind with a zero.
  viewer.IsTilted(false);
  EXPECT_FALSE(viewer.optionsToJSON()->HasKey(QStringLiteral("tilt")));
}

TEST_F(MapOptions, DoubleClickZoomSwitchIsInverted) {
  for (bool can : {true, false}) {
    // The viewer's property says what is allowed and the script's member says what is disabled, so
    // true must arrive as false and false as true.
    viewer.CanDoubleClickToZoom(can);
    EXPECT_EQ(viewer.optionsToJSON()->Value(QStringLiteral("disableDoubleClickZoom")).BooleanValue(), !can);
  }
}

TEST_F(MapOptions, BackgroundColourWithItsOpacity) {
  // The fourth component counts transparency, not opacity: 255 comes out as an alpha of 0.00,
  // whereas the default background is written with 1.00.
  viewer.BackgroundColor(fw::Color::RGB(10, 20, 30, 255));
  EXPECT_EQ(viewer.optionsToJSON()->Value(QStringLiteral("backgroundColor")).StringValue(),
            QStringLiteral("rgba(10,20,30,0.00)"));
}

// One row: the text handed to the parser and the map type it must give.
struct TypeCase {
  const char* id;
  MapTypes type;
};

class MapTypeFromString : public ::testing::TestWithParam<TypeCase> {};

TEST_P(MapTypeFromString, IgnoresCaseAndFallsBackToRoadmap) {
  EXPECT_EQ(TestViewer::mapTypeFromString(QString::fromUtf8(GetParam().id)), GetParam().type);
}

// The mixed spellings cover case. The empty text and "x" match no type, and both must end as
// Roadmap instead of failing.
INSTANTIATE_TEST_SUITE_P(Ids, MapTypeFromString,
                         ::testing::Values(TypeCase{"SATELLITE", MapTypes::Satellite},
                                           TypeCase{"hybrid", MapTypes::Hybrid}, TypeCase{"Terrain", MapTypes::Terrain},
                                           TypeCase{"", MapTypes::Roadmap}, TypeCase{"roadmap", MapTypes::Roadmap},
                                           TypeCase{"x", MapTypes::Roadmap}));

TEST_F(MapOptions, EnumerationTexts) {
  // The last two rows lie outside the named values. 4 comes straight after "greedy" on the same
  // viewer, so getting "auto" shows a real fallback and not a value left from the row before.
  const std::pair<int64_t, const char*> gestures[] = {{0, "auto"},   {1, "none"}, {2, "cooperative"},
                                                      {3, "greedy"}, {4, "auto"}, {-1, "auto"}};
  for (const auto& [value, text] : gestures) {
    viewer.GestureHandlingType(Gestures(value));
    EXPECT_EQ(viewer.optionsToJSON()->Value(QStringLiteral("gestureHandling")).StringValue(), QLatin1String(text))
        << value;
  }
  // The numbers are the enumeration's own: hybrid is 1 and satellite is 2. The unknown 4 follows
  // terrain and must return to roadmap.
  const std::pair<int64_t, const char*> types[] = {
      {0, "roadmap"}, {1, "hybrid"}, {2, "satellite"}, {3, "terrain"}, {4, "roadmap"}};
  for (const auto& [value, text] : types) {
    viewer.MapType(MapTypes(value));
    EXPECT_EQ(viewer.optionsToJSON()->Value(QStringLiteral("mapTypeId")).StringValue(), QLatin1String(text)) << value;
  }
}

TEST_F(MapOptions, OptionsScriptWritesTheThreeWordsFlagsBeforeTheMapTest) {
  // Both setters send a script and only the last one is compared, so the overlay flag set first
  // must still be there when the traffic switch sends its own.
  viewer.HasThreeWordsLayer(true);
  viewer.HasTrafficLayer(true);
  // The two data flags come before "if (map)", so they are stored even when no map exists. All
  // three layers are written each time: traffic gets the map, while the two that are off get null,
  // which removes them.
  EXPECT_EQ(viewer.last(),
            QStringLiteral("var $element = $('#_map'),    map = $element.data('map') || undefined;"
                           "  $element.data('w3woverlay', true);  $element.data('w3wlookups', false);"
                           "if (map) {  var options = ") +
                viewer.options() +
                QStringLiteral(",      styles = $element.data('styles');  options.styles = styles['standard'];"
                               "  map.setOptions(options);  var layers = $element.data('layers');"
                               "  layers.bicycle.setMap(null);  layers.traffic.setMap(map);"
                               "  layers.transit.setMap(null);}"));
}

TEST_F(MapOptions, EverySetterResendsEvenAnUnchangedValue) {
  viewer.ZoomLevel(8);
  viewer.ZoomLevel(8);
  // This has to be an ASSERT, because the lines below index into the list.
  ASSERT_EQ(viewer.scripts.size(), 2);
  EXPECT_EQ(viewer.scripts[0], viewer.scripts[1]);
  EXPECT_EQ(optionsLine(viewer.scripts[0]), viewer.options());
}

// One row: the style as a number, the custom style name, and the script expression that must
// select the entry.
struct StyleCase {
  int64_t style;
  const char* name;
  const char* expected;
};

class MapStyleChoice : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MapStyleChoice, SelectsOneStyleTableEntry) {
  TestViewer viewer;
  // The name is set first so that the last script, the one checked, is sent with both values in
  // place.
  viewer.MapStyleName(QString::fromUtf8(GetParam().name));
  viewer.MapStyle(MapStyles(GetParam().style));
  EXPECT_TRUE(viewer.last().contains(QStringLiteral("  options.styles = ") + QString::fromUtf8(GetParam().expected) +
                                     QStringLiteral(";  map.setOptions")))
      << viewer.last().toStdString();
}

// Style 6 takes its key from the name, and an empty name gives an empty key. Style 2 ignores the
// name "mine" and stays retro. The unknown 7 also ignores it and gives the empty key.
INSTANTIATE_TEST_SUITE_P(Styles, MapStyleChoice,
                         ::testing::Values(StyleCase{0, "", "styles['standard']"},
                                           StyleCase{2, "mine", "styles['retro']"},
                                           StyleCase{5, "", "styles['aubergine']"}, StyleCase{7, "mine", "styles['']"},
                                           StyleCase{6, "", "styles['']"}, StyleCase{6, "mine", "styles['mine']"},
                                           // The name stays one string literal.
                                           StyleCase{6, "x']; alert(1); //", "styles['x\\']; alert(1); //']"}));

TEST_F(MapOptions, BuiltInStylesArePublishedPresets) {
  const auto table = fw::New<fw::JSONItem>(KestovaMapViewer::BuiltInStylesJSON());
  EXPECT_EQ(table->Keys(), (QStringList{"standard", "silver", "retro", "dark", "night", "aubergine"}));
  // The number of rules in each preset. "standard" is an empty list, so choosing it applies no
  // rules.
  const std::pair<const char*, int> counts[] = {{"standard", 0}, {"silver", 18}, {"retro", 24},
                                                {"dark", 21},    {"night", 18},  {"aubergine", 26}};
  for (const auto& [name, count] : counts) EXPECT_EQ(table->Child(QLatin1String(name))->Count(), count) << name;
  EXPECT_EQ(table->Child(QStringLiteral("silver"))->ChildAt(0)->ToString(),
            QStringLiteral("{\"elementType\":\"geometry\",\"stylers\":[{\"color\":\"#f5f5f5\"}]}"));
  EXPECT_EQ(table->Child(QStringLiteral("night"))->ChildAt(0)->ToString(),
            QStringLiteral("{\"elementType\":\"geometry\",\"stylers\":[{\"color\":\"#242f3e\"}]}"));
  // Every styler is a colour of six hexadecimal digits or visibility off.
  const QRegularExpression styler(QStringLiteral("^\\{\"(color\":\"#[0-9a-fA-F]{6}|visibility\":\"off)\"\\}$"));
  for (const QString& name : table->Keys())
    for (int i = 0; i < table->Child(name)->Count(); ++i) {
      const auto stylers = table->Child(name)->ChildAt(i)->Child(QStringLiteral("stylers"));
      // Each rule carries exactly one styler, which is why checking element 0 below covers them
      // all.
      ASSERT_EQ(stylers->Count(), 1);
      EXPECT_TRUE(styler.match(stylers->ChildAt(0)->ToString()).hasMatch()) << name.toStdString() << i;
    }
}

TEST_F(MapOptions, AddMapStyleReplacesAndResendsTheTable) {
  const auto style = fw::New<fw::JSONItem>(QStringLiteral("[{\"stylers\":[{\"color\":\"#123456\"}]}]"));
  // Before open() the call throws and sends nothing. After it, a null style is ignored without an
  // exception and also sends nothing.
  EXPECT_THROW(viewer.AddMapStyle(QStringLiteral("dark"), style), fw::NilObjectException);
  EXPECT_TRUE(viewer.scripts.isEmpty());
  viewer.open();
  viewer.AddMapStyle(QStringLiteral("dark"), nullptr);
  EXPECT_TRUE(viewer.scripts.isEmpty());

  viewer.AddMapStyle(QStringLiteral("dark"), style);
  EXPECT_EQ(viewer.styles_->Child(QStringLiteral("dark"))->ToString(), style->ToString());
  // The count stays at six because "dark" was overwritten, not added beside the old entry.
  EXPECT_EQ(viewer.styles_->Count(), 6);
  // Two scripts in a fixed order: the first stores the new table on the element, the second sends
  // the options again. The options script reads its style from that stored table, so the reverse
  // order would apply the old one.
  ASSERT_EQ(viewer.scripts.size(), 2);
  EXPECT_EQ(viewer.scripts[0], QStringLiteral("(function() {var $element = $('#_map'),    map = $element.data('map') "
                                              "|| undefined;if (map) {  var styles = ") +
                                   viewer.styles_->ToString() +
                                   QStringLiteral(";  $element.data('styles', styles);}})();"));
  EXPECT_TRUE(viewer.scripts[1].contains(QStringLiteral("map.setOptions(options);")));
}

TEST_F(MapOptions, ViewOperations) {
  viewer.FitBounds(nullptr, 5);
  EXPECT_TRUE(viewer.scripts.isEmpty());
  // The first point is the north-east corner and the second the south-west: 52.5 and 1.25 become
  // north and east, 51.0 and -2.0 become south and west.
  const auto bounds =
      fw::New<KestovaMap::Bounds>(fw::New<KestovaMap::Point>(52.5, 1.25), fw::New<KestovaMap::Point>(51.0, -2.0));
  viewer.FitBounds(bounds, 0);
  EXPECT_EQ(viewer.last(), QStringLiteral("(function() {  var $element = $('#_map'),      map = $element.data('map') "
                                          "|| undefined;  if (map) {    var bounds = {\"north\":52.5,\"east\":1.25,"
                                          "\"south\":51.0,\"west\":-2.0};    map.fitBounds(bounds, 0);  }})();"));
  // A negative padding is passed on unchanged, not clamped to zero.
  viewer.FitBounds(bounds, -12);
  EXPECT_TRUE(viewer.last().contains(QStringLiteral("map.fitBounds(bounds, -12);")));

  viewer.PanBy(fw::Point(10, -4.5));
  EXPECT_TRUE(viewer.last().contains(
      QStringLiteral("if (map) {  var delta = {\"x\":10.0,\"y\":-4.5};  map.panBy(delta.x, delta.y);}})();")));
  viewer.PanTo(fw::New<KestovaMap::Point>(48.5, 2.25));
  EXPECT_TRUE(viewer.last().contains(
      QStringLiteral("if (map) {  var position = {\"lat\":48.5,\"lng\":2.25};  map.panTo(position);}})();")));

  // The count is kept so that the end of the test can prove that none of the throwing calls sent a
  // script.
  const auto sent = viewer.scripts.size();
  // A point with only an address cannot be panned to, although as the viewer's position it is
  // accepted and gives a zero centre.
  EXPECT_THROW(viewer.PanTo(fw::New<KestovaMap::Point>(QStringLiteral("Paris"))), fw::NilObjectException);
  EXPECT_THROW(viewer.PanTo(nullptr), fw::NilObjectException);
  // Null bounds are skipped silently, but bounds with a null corner throw.
  EXPECT_THROW(viewer.FitBounds(fw::New<KestovaMap::Bounds>(nullptr, fw::New<KestovaMap::Point>(1.0, 1.0)), 0),
               fw::NilObjectException);
  EXPECT_EQ(viewer.scripts.size(), sent);
}

// ---- On the page --------------------------------------------------------------------

class MapOptionsPage : public MapPageTest {};

TEST_F(MapOptionsPage, StylesAndOptionsReachTheMap) {
  add();
  waitMap();
  // The map was made from the options alone: no style rules yet.
  EXPECT_EQ(Eval(QStringLiteral("JSON.stringify(window.__calls[0][2])")).ToString(), viewer->options());
  // The "in" operator tells a missing member from one that is present but undefined.
  EXPECT_EQ(Eval(QStringLiteral("'styles' in window.__calls[0][2]")), fw::Variant(false));

  viewer->MapStyle(MapStyles::Retro);
  // 24 is the number of rules in the retro preset, so the whole list arrived.
  EXPECT_EQ(Eval(QStringLiteral("window.__map.options.styles.length")), fw::Variant(24));
  EXPECT_EQ(Eval(QStringLiteral("window.__map.options.styles[0].stylers[0].color")),
            fw::Variant(QStringLiteral("#ebe3cd")));

  // A hostile name is one key that the table lacks: no style, no script run.
  int alerts = 0;
  viewer->PageAlert = [&](const QString&) { ++alerts; };
  viewer->MapStyleName(QStringLiteral("x']; alert(1); //"));
  viewer->MapStyle(MapStyles::Custom);
  // Looking up a key that the table lacks gives undefined, and that also clears the retro rules
  // set before.
  EXPECT_EQ(Eval(QStringLiteral("window.__map.options.styles === undefined")), fw::Variant(true));
  EXPECT_EQ(alerts, 0);

  // A replaced built-in style on the page, applied at once when selected.
  viewer->MapStyle(MapStyles::Dark);
  // Dark is already selected here, so the options that AddMapStyle sends after the table are what
  // bring the new colour to the map.
  viewer->AddMapStyle(QStringLiteral("dark"),
                      fw::New<fw::JSONItem>(QStringLiteral("[{\"stylers\":[{\"color\":\"#123456\"}]}]")));
  EXPECT_EQ(Eval(QStringLiteral("JSON.stringify($('#Map1_map').data('styles').dark)")),
            fw::Variant(QStringLiteral("[{\"stylers\":[{\"color\":\"#123456\"}]}]")));
  EXPECT_EQ(Eval(QStringLiteral("window.__map.options.styles[0].stylers[0].color")),
            fw::Variant(QStringLiteral("#123456")));

  // Layers and view operations reach the map.
  const int before = Eval(QStringLiteral("window.__calls.length")).IntegerValue();
  viewer->HasBicyclingLayer(true);
  viewer->FitBounds(
      fw::New<KestovaMap::Bounds>(fw::New<KestovaMap::Point>(2.0, 3.0), fw::New<KestovaMap::Point>(1.0, 1.0)), 0);
  viewer->PanBy(fw::Point(5, 6));
  viewer->PanTo(fw::New<KestovaMap::Point>(7.5, 8.5));
  // The slice starts at before + 1 to skip the setOptions call that the layer switch makes first.
  // The three layer calls and the view calls follow in script order. Values such as 2.0 appear as
  // 2 because the page's own JSON.stringify writes them.
  EXPECT_EQ(Eval(QStringLiteral("JSON.stringify(window.__calls.slice(%1 + 1))").arg(before)).ToString(),
            QStringLiteral("[[\"BicyclingLayer.setMap\",\"map\"],[\"TrafficLayer.setMap\",null],"
                           "[\"TransitLayer.setMap\",null],"
                           "[\"fitBounds\",{\"north\":2,\"east\":3,\"south\":1,\"west\":1},0],"
                           "[\"panBy\",5,6],[\"panTo\",{\"lat\":7.5,\"lng\":8.5}]]"));
}

TEST_F(MapOptionsPage, ThreeWordsFlagsAreWrittenWithoutAMap) {
  // The map service never answers: the page has no map.
  server_.Stall("GET", kestova::test::kMapsPath);
  add();
  // Waits for the page only; waiting for the map would not succeed here.
  WaitReady();
  viewer->HasThreeWordsLayer(true);
  viewer->PerformThreeWordsLookups(true);
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_map').data('w3woverlay')")), fw::Variant(true));
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_map').data('w3wlookups')")), fw::Variant(true));
  // Confirms that there really was no map, so the flags above must have been written outside the
  // map test.
  EXPECT_EQ(Eval(QStringLiteral("$('#Map1_map').data('map') === undefined")), fw::Variant(true));
}

}  // namespace
