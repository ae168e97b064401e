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

  const fw::Ref<Point>& Location() const { return mLocation; }
  void Location(const fw::Ref<Point>& value) { mLocation = value; }
  bool IsStopover() const { return mIsStopover; }
  void IsStopover(bool value) { mIsStopover = value; }
  // Unlike other map objects, the identity can be replaced; it must be
  // letters only (fw::InvalidArgumentException otherwise).
  const QString& ID() const { return mID; }
  void ID(const QString& value);
  const fw::Variant& Tag() const { return mTag; }
  void Tag(const fw::Variant& value) { mTag = value; }

  // Nil without a location; else {"location", "stopover"}. A query point
  // goes in as its text, which the service accepts as a location.
  fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString mID;
  fw::Ref<Point> mLocation;
  bool mIsStopover = false;
  fw::Variant mTag;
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
  const fw::Ref<Point>& Origin() const { return mOrigin; }
  void Origin(const fw::Ref<Point>& value);  // "origin"
  const fw::Ref<Point>& Destination() const { return mDestination; }
  void Destination(const fw::Ref<Point>& value);  // "destination"
  TravelModes TravelMode() const { return mTravelMode; }
  void TravelMode(TravelModes value);  // "travelMode"
  bool AvoidFerries() const { return mAvoidFerries; }
  void AvoidFerries(bool value);  // "avoidFerries"
  bool AvoidHighways() const { return mAvoidHighways; }
  void AvoidHighways(bool value);  // "avoidHighways"
  bool AvoidTolls() const { return mAvoidTolls; }
  void AvoidTolls(bool value);  // "avoidTolls"
  bool ProvideAlternatives() const { return mProvideAlternatives; }
  void ProvideAlternatives(bool value);  // "provideAlternatives"
  // The user may drag the drawn route.
  bool Editable() const { return mEditable; }
  void Editable(bool value);  // "editable"
  fw::Color StrokeColor() const { return mStrokeColor; }
  void StrokeColor(fw::Color value);  // "strokeColor"
  int64_t StrokeWeight() const { return mStrokeWeight; }
  void StrokeWeight(int64_t value);  // "strokeWeight"

  // ---- Plain properties (Update brings changes to the page) ---------------------
  // The map service key for the page's geocoding; the owner fills it.
  const QString& APIKey() const { return mAPIKey; }
  void APIKey(const QString& value) { mAPIKey = value; }
  // Moves the map to the route; the renderer's "preserveViewport" is its
  // negation.
  bool AutoFocus() const { return mAutoFocus; }
  void AutoFocus(bool value) { mAutoFocus = value; }
  // With an APIKey: the page geocodes a reported end that has only a query
  // text.
  bool ResolveNames() const { return mResolveNames; }
  void ResolveNames(bool value) { mResolveNames = value; }
  // Read by the owner: show the directions in its sidebar.
  bool ShowStepsInSidebar() const { return mShowStepsInSidebar; }
  void ShowStepsInSidebar(bool value) { mShowStepsInSidebar = value; }
  UnitSystems UnitSystem() const { return mUnitSystem; }
  void UnitSystem(UnitSystems value) { mUnitSystem = value; }
  // In the order of the route; changing the list notifies nobody.
  std::vector<fw::Ref<Waypoint>>& waypoints() { return mWaypoints; }
  const std::vector<fw::Ref<Waypoint>>& waypoints() const { return mWaypoints; }
  const fw::Variant& Tag() const { return mTag; }
  void Tag(const fw::Variant& value) { mTag = value; }

  const QString& ID() const { return mID; }

  // Notifies "update": the owner draws the route again.
  virtual void Update();

  // The page script; controlName is not used.
  virtual QString toJavaScript(const QString& controlName) const;
  // The directions request.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  static QString travelModeToString(TravelModes mode);
  fw::Ref<fw::JSONItem> rendererOptions() const;

  QString mID;
  fw::Ref<Point> mOrigin;
  fw::Ref<Point> mDestination;
  TravelModes mTravelMode = TravelModes::Driving;
  bool mAvoidFerries = false;
  bool mAvoidHighways = false;
  bool mAvoidTolls = false;
  bool mProvideAlternatives = false;
  bool mEditable = false;
  fw::Color mStrokeColor = fw::Color::RGB(25, 25, 255, 100);
  int64_t mStrokeWeight = 2;
  QString mAPIKey;
  bool mAutoFocus = false;
  bool mResolveNames = false;
  bool mShowStepsInSidebar = true;
  UnitSystems mUnitSystem = UnitSystems::Imperial;
  std::vector<fw::Ref<Waypoint>> mWaypoints;
  fw::Variant mTag;
};

}  // namespace KestovaMap::Directions
