#pragma once
// The map model: the value objects that the map viewer places on its page
// (points, bounds, markers, pop-ups, routes, shapes and overlays). Each gives
// its options as JSON in the terms of the Google Maps JavaScript API (toJSON)
// and/or the page script that creates it there (toJavaScript).
//
// Rules every map object keeps:
// - Identity: 25 random letters, drawn once in the constructor; page script
//   uses it as the end of variable names ("marker" + ID) and as the name by
//   which the page's events refer to the object.
// - Owner: the map viewer sets itself as Parent when it adopts the object,
//   before asking for its script or JSON. A notifying setter stores the
//   value, then (only while there is an owner) calls the owner's
//   UpdateProperty once with the object and a fixed key. There is no
//   comparison with the old value: assigning the same value notifies again.
// - JSON: members in the API's lower-camel-case names, in a fixed order;
//   colours as "rgba(r,g,b,opacity)" texts; texts as JSON strings.
// - Script: one line; every statement ends with ";". Text from outside (an
//   address, a key, an ID) enters only as an escaped string literal.
// - A Nil point, bounds or array that an operation has to read raises
//   fw::NilObjectException from that operation.
//
// Map objects are reference objects: make them with fw::New and share them
// as fw::Ref. Main thread only.

#include "framework/core/Ref.h"
#include "framework/values/JSONItem.h"

#include <QString>
#include <vector>

class KestovaUpdateInterface;

namespace KestovaMap {

// ---- Owner link -----------------------------------------------------------------
// The owner reference and the notification rule shared by every map object
// that has an owner.
class MapObject : public fw::Object {
 public:
  ~MapObject() override;

  // For the owner (the map viewer): itself when it adopts the object; null
  // while the object belongs to no viewer. Not owning.
  KestovaUpdateInterface* Parent() const { return parent_; }
  void Parent(KestovaUpdateInterface* owner) { parent_ = owner; }

 protected:
  MapObject() = default;
  // Calls the owner's UpdateProperty(this object, key) when there is an
  // owner; errors the owner raises pass to the caller.
  void notify(const QString& key);

 private:
  KestovaUpdateInterface* parent_ = nullptr;
};

// ---- Point ---------------------------------------------------------------------
// A position: coordinates, or a query text (an address, a place name) that
// the map service resolves. Nothing ties the three values together.
class Point : public fw::Object {
 public:
  Point(double latitude, double longitude);
  explicit Point(const QString& location);
  ~Point() override;

  double Latitude() const { return latitude_; }
  void Latitude(double value) { latitude_ = value; }
  double Longitude() const { return longitude_; }
  void Longitude(double value) { longitude_ = value; }
  // The query text; empty for a coordinate point.
  const QString& Location() const { return location_; }
  void Location(const QString& value) { location_ = value; }
  const QString& ID() const { return id_; }

  // True unless both coordinates are exactly 0 (NaN counts as 0).
  bool isCoordinate() const;
  // "new google.maps.LatLng(lat,lng)", also for a query point (0,0 then).
  QString toJavaScript() const;
  // {"lat","lng"}; Nil while Location is not empty.
  fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString id_;
  double latitude_ = 0;
  double longitude_ = 0;
  QString location_;
};

// ---- Bounds --------------------------------------------------------------------
// A rectangle on the map, as the API's bounds literal.
class Bounds : public fw::Object {
 public:
  Bounds(const fw::Ref<Point>& northEast, const fw::Ref<Point>& southWest);
  ~Bounds() override;

  const fw::Ref<Point>& NorthEast() const { return northEast_; }
  void NorthEast(const fw::Ref<Point>& value) { northEast_ = value; }
  const fw::Ref<Point>& SouthWest() const { return southWest_; }
  void SouthWest(const fw::Ref<Point>& value) { southWest_ = value; }

  // {"north","east","south","west"} from the corners' coordinates (a query
  // text in a corner is ignored).
  fw::Ref<fw::JSONItem> toJSON() const;

 private:
  fw::Ref<Point> northEast_;
  fw::Ref<Point> southWest_;
};

// ---- WeightedPoint -------------------------------------------------------------
// One sample of a heat map.
class WeightedPoint : public fw::Object {
 public:
  WeightedPoint(const fw::Ref<Point>& location, double weight);
  ~WeightedPoint() override;

  const fw::Ref<Point>& Location() const { return location_; }
  void Location(const fw::Ref<Point>& value) { location_ = value; }
  double Weight() const { return weight_; }
  void Weight(double value) { weight_ = value; }

  // A script object literal (names unquoted): "{location: <LatLng>, weight: w}".
  QString toJavaScript() const;
  // {"location": the point's JSON (null for a query point), "weight"}.
  fw::Ref<fw::JSONItem> toJSON() const;

 private:
  fw::Ref<Point> location_;
  double weight_ = 0;
};

// Shared lists: a caller, the object and its owner may hold the same list.
using PointList = fw::Ref<std::vector<fw::Ref<Point>>>;
using WeightedPointList = fw::Ref<std::vector<fw::Ref<WeightedPoint>>>;

}  // namespace KestovaMap
