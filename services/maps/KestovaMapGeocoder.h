#pragma once
// Turns a postal address or place name into a position with one synchronous
// request to the Google Geocoding API ("/maps/api/geocode/json").
//
// The key and the service address are module-wide settings, read at each
// call and set by the application; the key starts empty and no key is built
// in. Without a key nothing is
// sent. The request waits at most TimeoutSeconds, so the caller (the user
// interface thread) is never held without bound. Main thread only.

#include "framework/core/Ref.h"
#include "services/maps/KestovaMap.h"

#include <QString>

namespace KestovaMap::Geocoder {

// The bound of one request, in seconds.
inline constexpr int TimeoutSeconds = 10;

// The map service key sent with every request; empty at start.
QString APIKey();
void APIKey(const QString& value);
// Scheme and host of the geocoding service (default
// "https://maps.googleapis.com"); also the address the route's page script
// asks. A trailing "/" is ignored.
QString BaseURL();
void BaseURL(const QString& value);

// The first answer of the service.
class Result : public fw::Object {
 public:
  ~Result() override;
  // The area of the found place; Nil when the answer gives none.
  fw::Ref<KestovaMap::Bounds> Bounds;
  // The address as the service writes it.
  QString FormattedAddress;
  // Nil when the answer gives none.
  fw::Ref<KestovaMap::Point> Location;
};

// Nil without a key (nothing sent), for an answer that is not JSON, has no
// results, or whose location lacks "lat" or "lng". A request that gets no
// answer raises fw::NetworkException (its message never shows the key); a
// "bounds" without its corners raises fw::KeyNotFoundException.
fw::Ref<Result> FromAddress(const QString& address);
// The same, asked with the given key instead of the shared one (which stays
// as it is), for a caller with a key of its own.
fw::Ref<Result> FromAddress(const QString& address, const QString& key);

}  // namespace KestovaMap::Geocoder
