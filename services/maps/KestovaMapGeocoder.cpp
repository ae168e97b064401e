/*
 * Asks the geocoding service for one address and reduces its JSON reply to a single Result. The
 * short form of FromAddress adds the stored key and hands over to the long form, which builds the
 * URL, sends it and then checks the reply level by level. It leaves with null as soon as a needed
 * level is missing, and only the first entry of "results" is read.
 */
#include "services/maps/KestovaMapGeocoder.h"

#include "framework/core/Exceptions.h"
#include "framework/io/URLConnection.h"
#include "framework/values/Encodings.h"
#include "framework/values/JSONItem.h"
#include "services/maps/KestovaMapText.h"

namespace KestovaMap::Geocoder {

namespace {

// A function-local static is built on first use, so the setting is ready even for code that runs
// during static initialisation. The reference lets getter and setter share one string.
QString& keyStore() {
  static QString key;
  return key;
}

QString& baseStore() {
  static QString base = QStringLiteral("https://maps.googleapis.com");
  return base;
}

// Dereferences json unchecked, so the caller must pass an existing item.
fw::Ref<Point> pointFrom(const fw::Ref<fw::JSONItem>& json) {
  return fw::New<Point>(json->Value(QStringLiteral("lat")).DoubleValue(),
                        json->Value(QStringLiteral("lng")).DoubleValue());
}

}  // namespace

QString APIKey() { return keyStore(); }
void APIKey(const QString& value) { keyStore() = value; }
QString BaseURL() { return baseStore(); }
void BaseURL(const QString& value) { baseStore() = value; }

Result::~Result() = default;

fw::Ref<Result> FromAddress(const QString& address) { return FromAddress(address, APIKey()); }

fw::Ref<Result> FromAddress(const QString& address, const QString& key) {
  if (key.isEmpty()) return nullptr;

  // Address and key are encoded separately: a bare "&" in an address such as "Smith & Co" would
  // otherwise start a new query parameter.
  const QString url = BaseAddress(BaseURL()) + QStringLiteral("/maps/api/geocode/json?address=") +
                      fw::EncodeURLComponent(address) + QStringLiteral("&key=") + fw::EncodeURLComponent(key);
  QString answer;
  {
    fw::URLConnection connection;
    try {
      answer = connection.SendSync(QStringLiteral("GET"), url, TimeoutSeconds);
    } catch (fw::RuntimeException& e) {
      // The URL contains the key, so the exception is treated before it leaves. It is caught by
      // reference and rethrown with a bare throw, which keeps its dynamic type and any change made
      // to it here.
      HideKey(e, url, key);
      throw;
    }
  }

  fw::Ref<fw::JSONItem> json;
  try {
    json = fw::New<fw::JSONItem>(answer);
  } catch (const fw::JSONException&) {
    return nullptr;  // an error page, not an answer
  }
  if (json->IsArray() || !json->HasKey(QStringLiteral("results"))) return nullptr;
  const fw::Ref<fw::JSONItem> results = json->Child(QStringLiteral("results"));
  // An empty list has no entry for ChildAt(0) below.
  if (!results || !results->IsArray() || results->Count() == 0) return nullptr;

  auto result = fw::New<Result>();
  const fw::Ref<fw::JSONItem> first = results->ChildAt(0);
  if (first->HasKey(QStringLiteral("formatted_address")))
    result->FormattedAddress = first->Value(QStringLiteral("formatted_address")).StringValue();
  if (first->HasKey(QStringLiteral("geometry"))) {
    const fw::Ref<fw::JSONItem> geometry = first->Child(QStringLiteral("geometry"));
    if (geometry->HasKey(QStringLiteral("bounds"))) {
      const fw::Ref<fw::JSONItem> bounds = geometry->Child(QStringLiteral("bounds"));
      const fw::Ref<Point> northEast = pointFrom(bounds->Child(QStringLiteral("northeast")));
      const fw::Ref<Point> southWest = pointFrom(bounds->Child(QStringLiteral("southwest")));
      result->Bounds = fw::New<KestovaMap::Bounds>(northEast, southWest);
    }
    if (geometry->HasKey(QStringLiteral("location"))) {
      const fw::Ref<fw::JSONItem> location = geometry->Child(QStringLiteral("location"));
      // Gives up the whole result, including an address and bounds already read. A reply with no
      // "location" at all still returns them, with Location left null.
      if (!location->HasKey(QStringLiteral("lat")) || !location->HasKey(QStringLiteral("lng"))) return nullptr;
      result->Location = pointFrom(location);
    }
  }
  return result;
}

}  // namespace KestovaMap::Geocoder
