#pragma once
// Reading the page's reports: values of a parsed page message, typed
// strictly through the kit's readers (PageMessageValues.h). A value of an
// unexpected kind reads as missing, so a report of the wrong shape changes
// nothing.

#include "framework/core/Exceptions.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/values/JSONItem.h"
#include "services/maps/KestovaMap.h"
#include "webcontrols/base/PageMessageValues.h"

#include <QString>
#include <optional>

namespace KestovaMapViewerJSON {

// The kit's strict readers (a value of another kind reads as missing).
using PageValue::Boolean;
using PageValue::Item;
using PageValue::Member;
using PageValue::Number;
using PageValue::Object;
using PageValue::Text;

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
