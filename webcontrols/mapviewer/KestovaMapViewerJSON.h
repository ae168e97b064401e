#pragma once
// Reading the page's reports: values of a parsed page message, typed
// strictly. A value of an unexpected kind reads as missing, so a report of
// the wrong shape changes nothing.

#include "framework/core/Exceptions.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/values/JSONItem.h"
#include "services/maps/KestovaMap.h"

#include <QString>
#include <optional>

namespace KestovaMapViewerJSON {

// A nested JSON object or array; Nil for any other value.
inline fw::Ref<fw::JSONItem> Item(const fw::Variant& value) {
  return value.Type() == fw::Variant::Types::Object ? value.As<fw::JSONItem>() : nullptr;
}

// A nested JSON object (not an array); Nil otherwise.
inline fw::Ref<fw::JSONItem> Object(const fw::Variant& value) {
  fw::Ref<fw::JSONItem> json = Item(value);
  return json && !json->IsArray() ? json : nullptr;
}

inline std::optional<double> Number(const fw::Variant& value) {
  if (!value.IsNumeric()) return std::nullopt;
  return value.DoubleValue();
}

inline std::optional<QString> Text(const fw::Variant& value) {
  if (value.Type() != fw::Variant::Types::String) return std::nullopt;
  return value.StringValue();
}

inline std::optional<bool> Boolean(const fw::Variant& value) {
  if (value.Type() != fw::Variant::Types::Boolean) return std::nullopt;
  return value.BooleanValue();
}

// The member of an object; Nil (a missing value) when it lacks the key.
inline fw::Variant Member(const fw::Ref<fw::JSONItem>& json, const QString& key) {
  if (!json || json->IsArray() || !json->HasKey(key)) return {};
  return json->Value(key);
}

// A new point from the numbers "lat" and "lng" of an object; Nil when the
// value is not an object or either member is missing or not a number.
inline fw::Ref<KestovaMap::Point> PointOf(const fw::Variant& value) {
  const fw::Ref<fw::JSONItem> json = Object(value);
  const auto lat = Number(Member(json, QStringLiteral("lat")));
  const auto lng = Number(Member(json, QStringLiteral("lng")));
  if (!lat || !lng) return nullptr;
  return fw::New<KestovaMap::Point>(*lat, *lng);
}

// Parses a JSON text; Nil when it is not text or does not parse.
inline fw::Variant Parse(const fw::Variant& text) {
  const auto json = Text(text);
  if (!json) return {};
  try {
    // A bare value (a number, a string) is not a report any shape reads.
    return fw::Variant(fw::New<fw::JSONItem>(*json));
  } catch (const fw::RuntimeException&) {
    return {};
  }
}

}  // namespace KestovaMapViewerJSON
