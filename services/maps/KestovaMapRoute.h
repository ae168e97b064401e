#pragma once
// A route from an origin to a destination, optionally through waypoints. The
// page asks the directions service for it, draws it with a directions
// renderer, and reports each change of the drawn route ("directionsChanged",
// 250 ms after the last one) and failed requests ("directionsError").
//
// The viewer adopts a route only when it has a map key and both ends; it
// copies its key into APIKey, runs toJavaScript, and on every notification,
// whatever its key, takes the drawn route off the map and runs the script
// again.

#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "services/maps/KestovaMap.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace KestovaMap::Directions {

// ---- Waypoint --------------------------------------------------------------------
// An intermediate point. No owner: a change reaches the page when the route's
// script runs again.
class Waypoint : public fw::Object {
 public:
  Waypoint(const fw::Ref<Point>& location, bool isStopover);
  ~Waypoint() override;

  const fw::Ref<Point>& Location() const { return location_; }
  void Location(const fw::Ref<Point>& value) { location_ = value; }
  bool IsStopover() const { return isStopover_; }
  void IsStopover(bool value) { isStopover_ = value; }
  // Unlike other map objects, the identity can be replaced; it must be
  // letters only (fw::InvalidArgumentException otherwise).
  const QString& ID() const { return id_; }
  void ID(const QString& value);
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

  // Nil without a location; else {"location", "stopover"}. A query point
  // goes in as its text, which the service accepts as a location.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString id_;
  fw::Ref<Point> location_;
  bool isStopover_ = false;
  fw::Variant tag_;
};

// ---- Route -----------------------------------------------------------------------
class Route : public MapObject {
 public:
  enum class TravelModes : int64_t { Driving = 0, Bicycling = 1, Transit = 2, Walking = 3, TwoWheeler = 4 };
  enum class UnitSystems : int64_t { Imperial = 0, Metric = 1 };

  // Stores both ends without notifying.
  Route(const fw::Ref<Point>& origin, const fw::Ref<Point>& destination);
  ~Route() override;

  // ---- Notifying properties (the key in brackets) -------------------------------
  const fw::Ref<Point>& Origin() const { return origin_; }
  void Origin(const fw::Ref<Point>& value);  // "origin"
  const fw::Ref<Point>& Destination() const { return destination_; }
  void Destination(const fw::Ref<Point>& value);  // "destination"
  TravelModes TravelMode() const { return travelMode_; }
  void TravelMode(TravelModes value);  // "travelMode"
  bool AvoidFerries() const { return avoidFerries_; }
  void AvoidFerries(bool value);  // "avoidFerries"
  bool AvoidHighways() const { return avoidHighways_; }
  void AvoidHighways(bool value);  // "avoidHighways"
  bool AvoidTolls() const { return avoidTolls_; }
  void AvoidTolls(bool value);  // "avoidTolls"
  bool ProvideAlternatives() const { return provideAlternatives_; }
  void ProvideAlternatives(bool value);  // "provideAlternatives"
  // The user may drag the drawn route.
  bool Editable() const { return editable_; }
  void Editable(bool value);  // "editable"
  fw::Color StrokeColor() const { return strokeColor_; }
  void StrokeColor(fw::Color value);  // "strokeColor"
  int64_t StrokeWeight() const { return strokeWeight_; }
  void StrokeWeight(int64_t value);  // "strokeWeight"

  // ---- Plain properties (Update brings changes to the page) ---------------------
  // The map service key for the page's geocoding; the owner fills it.
  const QString& APIKey() const { return apiKey_; }
  void APIKey(const QString& value) { apiKey_ = value; }
  // Moves the map to the route; the renderer's "preserveViewport" is its
  // negation.
  bool AutoFocus() const { return autoFocus_; }
  void AutoFocus(bool value) { autoFocus_ = value; }
  // With an APIKey: the page geocodes a reported end that has only a query
  // text.
  bool ResolveNames() const { return resolveNames_; }
  void ResolveNames(bool value) { resolveNames_ = value; }
  // Read by the owner: show the directions in its sidebar.
  bool ShowStepsInSidebar() const { return showStepsInSidebar_; }
  void ShowStepsInSidebar(bool value) { showStepsInSidebar_ = value; }
  UnitSystems UnitSystem() const { return unitSystem_; }
  void UnitSystem(UnitSystems value) { unitSystem_ = value; }
  // In the order of the route; changing the list notifies nobody.
  std::vector<fw::Ref<Waypoint>>& waypoints() { return waypoints_; }
  const std::vector<fw::Ref<Waypoint>>& waypoints() const { return waypoints_; }
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

  const QString& ID() const { return id_; }

  // Notifies "update": the owner draws the route again.
  virtual void Update();

  // The page script; controlName is not used.
  virtual QString toJavaScript(const QString& controlName) const;
  // The directions request.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  static QString travelModeToString(TravelModes mode);
  fw::Ref<fw::JSONItem> rendererOptions() const;

  QString id_;
  fw::Ref<Point> origin_;
  fw::Ref<Point> destination_;
  TravelModes travelMode_ = TravelModes::Driving;
  bool avoidFerries_ = false;
  bool avoidHighways_ = false;
  bool avoidTolls_ = false;
  bool provideAlternatives_ = false;
  bool editable_ = false;
  fw::Color strokeColor_ = fw::Color::RGB(25, 25, 255, 100);
  int64_t strokeWeight_ = 2;
  QString apiKey_;
  bool autoFocus_ = false;
  bool resolveNames_ = false;
  bool showStepsInSidebar_ = true;
  UnitSystems unitSystem_ = UnitSystems::Imperial;
  std::vector<fw::Ref<Waypoint>> waypoints_;
  fw::Variant tag_;
};

}  // namespace KestovaMap::Directions
