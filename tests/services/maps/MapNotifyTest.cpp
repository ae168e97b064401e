// Change notification of the map objects: the key each setter and operation
// sends to the owner, the object itself as sender, once per assignment (also
// of an unchanged value), nothing without an owner or for plain properties.

#include "framework/core/Color.h"
#include "services/maps/KestovaMap.h"
#include "services/maps/KestovaMapMarker.h"
#include "services/maps/KestovaMapOverlays.h"
#include "services/maps/KestovaMapPopup.h"
#include "services/maps/KestovaMapRoute.h"
#include "services/maps/KestovaMapShapes.h"
#include "tests/services/maps/MapTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace KestovaMap;
using fw::Color;
using fw::New;
using fw::Ref;
using maptest::RecordingOwner;

namespace {

// Each call makes a new Point, latitude first, so no two objects in the table share a position.
Ref<Point> pt(double lat, double lng) { return New<Point>(lat, lng); }

// A case makes an object, adopts it into the owner, changes it and returns it.
struct NotifyCase {
  // Also the suffix of the generated test name, so it must be unique in the table and made of
  // letters and digits only, as GoogleTest requires.
  const char* name;
  // Returns the changed object as a MapObject so that one table can hold all the concrete types,
  // and so that the test keeps it alive while comparing sender addresses.
  std::function<Ref<MapObject>(RecordingOwner&)> run;
  // The exact sequence of keys, repeats included; an empty list means that the change must send
  // nothing.
  QStringList expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NotifyCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const NotifyCase& c, std::ostream* os) { *os << c.name; }

// Attaches the owner only after construction, so nothing the constructor does can reach the
// recorded keys. The concrete type T is kept because the table calls setters that MapObject need
// not have.
template <typename T>
Ref<T> adopt(Ref<T> object, RecordingOwner& owner) {
  object->Parent(&owner);
  return object;
}

// MarkerTitleTwiceUnchanged relies on the title "t": with another title here, the first of its two
// assignments would be a real change.
Ref<Marker> marker(RecordingOwner& o) { return adopt(New<Marker>(QStringLiteral("t"), pt(1, 2)), o); }
// Left without a call to Show, since the popup cases start from the hidden state and call Show
// themselves when they need a visible one.
Ref<Popup> popup(RecordingOwner& o) { return adopt(New<Popup>(QStringLiteral("c"), pt(1, 2)), o); }
Ref<Directions::Route> route(RecordingOwner& o) { return adopt(New<Directions::Route>(pt(1, 2), pt(3, 4)), o); }
Ref<Shapes::Circle> circle(RecordingOwner& o) { return adopt(New<Shapes::Circle>(pt(1, 2), 5), o); }
Ref<Shapes::Rectangle> rectangle(RecordingOwner& o) {
  return adopt(New<Shapes::Rectangle>(New<Bounds>(pt(2, 2), pt(1, 1))), o);
}
// The path starts as an empty vector, new on each call, so the point that PolygonPathNothing
// appends stays within that case.
Ref<Shapes::Polygon> polygon(RecordingOwner& o) {
  return adopt(New<Shapes::Polygon>(New<std::vector<Ref<Point>>>()), o);
}

// Builds one table row. The change expression sees the adopted object as x, and the arguments
// after it become the expected keys, none giving an empty list. A change of several steps needs
// its own parentheses: they make the commas operators, run left to right, where bare commas would
// split the macro arguments.
#define CASE(name, make, change, ...) \
  NotifyCase { name, [](RecordingOwner& o) -> Ref<MapObject> { auto x = make(o); change; return x; }, QStringList{__VA_ARGS__} }

// Popup visibility is the part to watch: Show and Hide send on every call, but Visible sends only
// when the state changes. Show then Visible(true) gives just "show", while Show then
// Visible(false) gives "show", "hide". Rows with an empty list also prove that adopting an object
// sends nothing. In ImageOpacity two opacity assignments give two keys and Clickable adds none.
const NotifyCase kCases[] = {
    // Marker
    CASE("MarkerAnimation", marker, x->AnimationType(Marker::AnimationTypes::Drop), "animation"),
    CASE("MarkerIcon", marker, x->IconURL(QStringLiteral("a.png")), "icon"),
    CASE("MarkerClickable", marker, x->IsClickable(false), "clickable"),
    CASE("MarkerDraggable", marker, x->IsDraggable(true), "draggable"),
    CASE("MarkerLabel", marker, x->Label(QStringLiteral("A")), "label"),
    CASE("MarkerOpacity", marker, x->Opacity(0.5), "opacity"),
    CASE("MarkerPosition", marker, x->Position(pt(5, 5)), "position"),
    CASE("MarkerTitleTwiceUnchanged", marker, (x->Title(QStringLiteral("t")), x->Title(QStringLiteral("t"))), "title",
         "title"),
    CASE("MarkerTooltip", marker, x->Tooltip(QStringLiteral("tip")), "tooltip"),
    CASE("MarkerVisible", marker, x->Visible(true), "visible"),
    CASE("MarkerZIndex", marker, x->ZIndex(3), "zindex"),
    CASE("MarkerTagNothing", marker, x->Tag(fw::Variant(7))),
    // Popup
    CASE("PopupAria", popup, x->AriaLabel(QStringLiteral("a")), "aria"),
    CASE("PopupAutoPan", popup, x->AutoPan(false), "autoPan"),
    CASE("PopupContent", popup, x->Content(QStringLiteral("<p>")), "content"),
    CASE("PopupMaxWidth", popup, x->MaxWidth(10), "maxWidth"),
    CASE("PopupMinWidth", popup, x->MinWidth(10), "minWidth"),
    CASE("PopupPixelOffset", popup, x->PixelOffset(fw::Point(1, 2)), "pixelOffset"),
    CASE("PopupPosition", popup, x->Position(pt(5, 5)), "position"),
    CASE("PopupShowTwice", popup, (x->Show(), x->Show()), "show", "show"),
    CASE("PopupHideWhenHidden", popup, x->Hide(), "hide"),
    CASE("PopupFocus", popup, x->Focus(), "focus"),
    CASE("PopupVisibleTrueWhenHidden", popup, x->Visible(true), "show"),
    CASE("PopupVisibleTrueWhenVisible", popup, (x->Show(), x->Visible(true)), "show"),
    CASE("PopupVisibleFalseWhenVisible", popup, (x->Show(), x->Visible(false)), "show", "hide"),
    CASE("PopupVisibleFalseWhenHidden", popup, x->Visible(false)),
    CASE("PopupClosedOnPageNothing", popup, (x->Show(), x->ClosedOnPage()), "show"),
    // Route
    CASE("RouteOrigin", route, x->Origin(pt(0, 1)), "origin"),
    CASE("RouteDestination", route, x->Destination(pt(0, 1)), "destination"),
    CASE("RouteTravelMode", route, x->TravelMode(Directions::Route::TravelModes::Walking), "travelMode"),
    CASE("RouteAvoidFerries", route, x->AvoidFerries(true), "avoidFerries"),
    CASE("RouteAvoidHighways", route, x->AvoidHighways(true), "avoidHighways"),
    CASE("RouteAvoidTolls", route, x->AvoidTolls(true), "avoidTolls"),
    CASE("RouteProvideAlternatives", route, x->ProvideAlternatives(true), "provideAlternatives"),
    CASE("RouteEditable", route, x->Editable(true), "editable"),
    CASE("RouteStrokeColor", route, x->StrokeColor(Color::RGB(1, 2, 3)), "strokeColor"),
    CASE("RouteStrokeWeight", route, x->StrokeWeight(4), "strokeWeight"),
    CASE("RouteUpdate", route, x->Update(), "update"),
    CASE("RoutePlainPropertiesNothing", route,
         (x->UnitSystem(Directions::Route::UnitSystems::Metric), x->ResolveNames(true), x->AutoFocus(true),
          x->APIKey(QStringLiteral("k")), x->ShowStepsInSidebar(false),
          x->waypoints().push_back(New<Directions::Waypoint>(pt(1, 1), true)))),
    // Shape base (through a circle)
    CASE("ShapeDraggable", circle, x->Draggable(true), "draggable"),
    CASE("ShapeEditable", circle, x->Editable(true), "editable"),
    CASE("ShapeGeodesic", circle, x->Geodesic(false), "geodesic"),
    CASE("ShapeStrokeColor", circle, x->StrokeColor(Color::RGB(1, 2, 3)), "strokeColor"),
    CASE("ShapeStrokeWeight", circle, x->StrokeWeight(1), "strokeWeight"),
    CASE("ShapeTooltip", circle, x->Tooltip(QStringLiteral("t")), "tooltip"),
    CASE("ShapeVisibleUnchanged", circle, x->Visible(true), "visible"),
    CASE("ShapeUpdate", circle, x->Update(), "update"),
    CASE("CircleCenter", circle, x->Center(pt(0, 1)), "center"),
    CASE("CircleFillColor", circle, x->FillColor(Color::RGB(1, 2, 3)), "fillColor"),
    CASE("CircleRadius", circle, x->Radius(7), "radius"),
    CASE("CircleStrokePosition", circle, x->StrokePosition(Shapes::StrokePositions::Inside), "strokePosition"),
    CASE("CircleChangedOnPageNothing", circle, x->ChangedOnPage(pt(9, 9), 1)),
    CASE("RectangleBounds", rectangle, x->Bounds(New<Bounds>(pt(3, 3), pt(0, 0))), "bounds"),
    CASE("RectangleFillColor", rectangle, x->FillColor(Color::RGB(1, 2, 3)), "fillColor"),
    CASE("RectangleStrokePosition", rectangle, x->StrokePosition(Shapes::StrokePositions::Outside), "strokePosition"),
    CASE("PolygonFillColor", polygon, x->FillColor(Color::RGB(1, 2, 3)), "fillColor"),
    CASE("PolygonStrokePosition", polygon, x->StrokePosition(Shapes::StrokePositions::Inside), "stroke"),
    CASE("PolygonPathNothing", polygon, x->path->push_back(pt(1, 1))),
    // Overlays
    CASE("ImageOpacity",
         [](RecordingOwner& o) { return adopt(New<Overlays::Image>(QString(), New<Bounds>(pt(1, 1), pt(0, 0))), o); },
         (x->Opacity(2), x->Opacity(1), x->Clickable(true)), "opacity", "opacity"),
    CASE("HeatmapNothing",
         [](RecordingOwner& o) { return adopt(New<Overlays::Heatmap>(New<std::vector<Ref<WeightedPoint>>>()), o); },
         (x->Dissipating(true), x->Opacity = 0.1, x->Radius = 4)),
};

#undef CASE

class MapNotify : public ::testing::TestWithParam<NotifyCase> {};

TEST_P(MapNotify, SendsTheKeyWithTheObjectAsSender) {
  // Declared before the object, so it is destroyed after it and the pointer passed to Parent stays
  // valid for the object's whole life here.
  RecordingOwner owner;
  const Ref<MapObject> object = GetParam().run(owner);
  // Compares order and count as well as the keys. The sender loop below passes trivially when
  // nothing was recorded, so silence is checked here alone.
  EXPECT_EQ(owner.keys, GetParam().expected);
  for (fw::Object* sender : owner.senders) EXPECT_EQ(sender, object.get());
}

// Names each test after its row instead of its index, so adding or moving rows leaves the other
// names and any test filters unchanged.
INSTANTIATE_TEST_SUITE_P(Setters, MapNotify, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NotifyCase>& info) { return std::string(info.param.name); });

TEST(MapNotifyRules, WithoutOwnerNothingIsSentAndValuesStay) {
  // Made directly with New, because the helpers above would adopt the object.
  auto popup = New<Popup>(QStringLiteral("c"), pt(1, 2));
  popup->Show();
  EXPECT_TRUE(popup->Visible());
  auto shape = New<Shapes::Circle>(pt(1, 2), 1);
  shape->Update();  // no owner: nothing, no error
  shape->Tooltip(QStringLiteral("x"));
  EXPECT_EQ(shape->Tooltip(), QStringLiteral("x"));
}

TEST(MapNotifyRules, OwnersErrorReachesTheCallerAfterTheValueIsStored) {
  RecordingOwner owner;
  owner.failWith = true;
  auto m = New<Marker>(QStringLiteral("t"), pt(1, 2));
  // The owner is already set to fail, and this call is outside EXPECT_THROW, so the test also
  // requires that attaching sends nothing.
  m->Parent(&owner);
  EXPECT_THROW(m->Title(QStringLiteral("new")), fw::RuntimeException);
  // A setter that notified before storing would still hold "t" here.
  EXPECT_EQ(m->Title(), QStringLiteral("new"));
}

TEST(MapNotifyRules, PopupOverridesAreReachedThroughVisible) {
  // Counts the calls that arrive through virtual dispatch; the inherited constructors let New
  // build it like a plain Popup.
  struct CountingPopup : Popup {
    using Popup::Popup;
    int shows = 0;
    void Show() override {
      ++shows;
      // The qualified call keeps the base behaviour and avoids calling this override again.
      Popup::Show();
    }
  };
  auto p = New<CountingPopup>(QStringLiteral("c"), pt(1, 2));
  p->Visible(true);
  // Zero would mean that Visible changed the state without going through the virtual Show.
  EXPECT_EQ(p->shows, 1);
}

}  // namespace
