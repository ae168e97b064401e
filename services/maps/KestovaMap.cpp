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
  if (!mParent) return;
  const std::shared_ptr<fw::Object> self = weak_from_this().lock();
  if (!self)
    throw fw::UnsupportedOperationException(
        QStringLiteral("A map object with an owner must be made with fw::New"));
  mParent->UpdateProperty(fw::Variant(fw::Ref<fw::Object>(self)), key);
}

// ---- Point ---------------------------------------------------------------------

Point::Point(double latitude, double longitude)
    : mID(NewIdentity()), mLatitude(latitude), mLongitude(longitude) {}

Point::Point(const QString& location) : mID(NewIdentity()), mLocation(location) {}

Point::~Point() = default;

bool Point::isCoordinate() const {
  auto nonZero = [](double v) { return !std::isnan(v) && v != 0; };
  return nonZero(mLatitude) || nonZero(mLongitude);
}

QString Point::toJavaScript() const {
  return QStringLiteral("new google.maps.LatLng(") + fw::DoubleToString(mLatitude) + QLatin1Char(',') +
         fw::DoubleToString(mLongitude) + QLatin1Char(')');
}

fw::Ref<fw::JSONItem> Point::toJSON() const {
  if (!mLocation.isEmpty()) return nullptr;
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("lat"), mLatitude);
  json->Value(QStringLiteral("lng"), mLongitude);
  return json;
}

// ---- Bounds --------------------------------------------------------------------

Bounds::Bounds(const fw::Ref<Point>& northEast, const fw::Ref<Point>& southWest)
    : mNorthEast(northEast), mSouthWest(southWest) {}

Bounds::~Bounds() = default;

fw::Ref<fw::JSONItem> Bounds::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("north"), mNorthEast->Latitude());
  json->Value(QStringLiteral("east"), mNorthEast->Longitude());
  json->Value(QStringLiteral("south"), mSouthWest->Latitude());
  json->Value(QStringLiteral("west"), mSouthWest->Longitude());
  return json;
}

// ---- WeightedPoint -------------------------------------------------------------

WeightedPoint::WeightedPoint(const fw::Ref<Point>& location, double weight)
    : mLocation(location), mWeight(weight) {}

WeightedPoint::~WeightedPoint() = default;

QString WeightedPoint::toJavaScript() const {
  return QStringLiteral("{location: ") + mLocation->toJavaScript() + QStringLiteral(", weight: ") +
         fw::DoubleToString(mWeight) + QLatin1Char('}');
}

fw::Ref<fw::JSONItem> WeightedPoint::toJSON() const {
  auto json = fw::New<fw::JSONItem>();
  json->Value(QStringLiteral("location"), fw::Variant(mLocation->toJSON()));
  json->Value(QStringLiteral("weight"), mWeight);
  return json;
}

}  // namespace KestovaMap
