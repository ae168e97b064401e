/*
 * Turns map positions, rectangles and heat-map samples into the JSON or page script the Google
 * Maps API takes, and passes property changes on to an owner. Output is built afresh from the
 * current fields on each call, so a change to a shared point shows in the next result of whatever
 * holds it. Bounds reads its corners' coordinates directly, while a weighted point delegates to
 * its location's own conversions.
 */
#include "services/maps/KestovaMap.h"

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Variant.h"
#include "framework/values/Text.h"
#include "services/maps/KestovaMapText.h"

#include <cmath>
#include <memory>

namespace KestovaMap {

// ---- MapObject -----------------------------------------------------------------

MapObject::~MapObject() = default;

void MapObject::notify(const QString& key) {
  if (!parent_) return;
  // The owner receives a counted reference, which needs an existing shared owner to lock. An
  // object on the stack has none, and neither has one still in its constructor, so both raise once
  // a parent is set.
  const std::shared_ptr<fw::Object> self = weak_from_this().lock();
  if (!self)
    throw fw::UnsupportedOperationException(
        QStringLiteral("A map object with an owner must be made with fw::New"));
  parent_->UpdateProperty(fw::Variant(fw::Ref<fw::Object>(self)), key);
}

// ---- Point ---------------------------------------------------------------------

Point::Point(double latitude, double longitude)
    : id_(NewIdentity()), latitude_(latitude), longitude_(longitude) {}

// Both coordinates keep their initial 0, so isCoordinate is false until a setter changes one.
Point::Point(const QString& location) : id_(NewIdentity()), location_(location) {}

Point::~Point() = default;

bool Point::isCoordinate() const {
  // NaN needs its own test because NaN != 0 is true. One nonzero value is enough: (0, 13.4)
  // passes, (0, 0) and (NaN, 0) don't.
  auto nonZero = [](double v) { return !std::isnan(v) && v != 0; };
  return nonZero(latitude_) || nonZero(longitude_);
}

QString Point::toJavaScript() const {
  return QStringLiteral("new google.maps.LatLng(") + fw::DoubleToString(latitude_) + QLatin1Char(',') +
         fw::DoubleToString(longitude_) + QLatin1Char(')');
}

fw::Ref<fw::JSONItem> Point::toJSON() const {
  // The text wins even when coordinates are set too.
  if (!location_.isEmpty()) return nullptr;
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("lat"), latitude_);
  json->Value(QStringLiteral("lng"), longitude_);
  return json;
}

// ---- Bounds --------------------------------------------------------------------

Bounds::Bounds(const fw::Ref<Point>& northEast, const fw::Ref<Point>& southWest)
    : northEast_(northEast), southWest_(southWest) {}

Bounds::~Bounds() = default;

fw::Ref<fw::JSONItem> Bounds::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("north"), northEast_->Latitude());
  json->Value(QStringLiteral("east"), northEast_->Longitude());
  json->Value(QStringLiteral("south"), southWest_->Latitude());
  json->Value(QStringLiteral("west"), southWest_->Longitude());
  return json;
}

// ---- WeightedPoint -------------------------------------------------------------

WeightedPoint::WeightedPoint(const fw::Ref<Point>& location, double weight)
    : location_(location), weight_(weight) {}

WeightedPoint::~WeightedPoint() = default;

QString WeightedPoint::toJavaScript() const {
  return QStringLiteral("{location: ") + location_->toJavaScript() + QStringLiteral(", weight: ") +
         fw::DoubleToString(weight_) + QLatin1Char('}');
}

fw::Ref<fw::JSONItem> WeightedPoint::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("location"), fw::Variant(location_->toJSON()));
  json->Value(QStringLiteral("weight"), weight_);
  return json;
}

}  // namespace KestovaMap
