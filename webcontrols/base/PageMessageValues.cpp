/*
 * Turns the loosely typed values of a page message into C++ values, with an empty optional or Nil
 * for whatever cannot be read. The free functions judge one value by its variant type before
 * asking for its content, strictly or with the framework's conversion. The class keeps the
 * message's array and looks values up by position: an index is checked against the array first,
 * then the value found goes to one of the free functions. Nothing here changes the message.
 */
#include "webcontrols/base/PageMessageValues.h"

#include "framework/core/Truncate.h"

#include <cmath>

namespace PageValue {

fw::Ref<fw::JSONItem> Item(const fw::Variant& value) {
  return value.Type() == fw::Variant::Types::Object ? value.As<fw::JSONItem>() : nullptr;
}

fw::Ref<fw::JSONItem> Object(const fw::Variant& value) {
  fw::Ref<fw::JSONItem> json = Item(value);
  // Arrays and objects share one variant type, so IsArray is what tells them apart.
  return json && !json->IsArray() ? json : nullptr;
}

fw::Variant Member(const fw::Ref<fw::JSONItem>& json, const QString& key) {
  if (!json || json->IsArray() || !json->HasKey(key)) return {};
  return json->Value(key);
}

std::optional<QString> Text(const fw::Variant& value) {
  if (value.Type() != fw::Variant::Types::String) return std::nullopt;
  return value.StringValue();
}

std::optional<double> Number(const fw::Variant& value) {
  if (!value.IsNumeric()) return std::nullopt;
  return value.DoubleValue();
}

std::optional<int64_t> Integer(const fw::Variant& value) {
  // An integer is returned as held; a detour through double would lose digits above 2^53.
  if (value.Type() == fw::Variant::Types::Integer) return value.IntegerValue();
  if (value.Type() != fw::Variant::Types::Double) return std::nullopt;
  const double d = value.DoubleValue();
  // NaN and the infinities have no whole part, so they read as missing; 2.9 gives 2 and -2.9 gives
  // -2.
  if (!std::isfinite(d)) return std::nullopt;
  return fw::TruncToInt64(d);
}

std::optional<bool> Boolean(const fw::Variant& value) {
  if (value.Type() != fw::Variant::Types::Boolean) return std::nullopt;
  return value.BooleanValue();
}

// Only nested items (and dates, colours, which no page sends) have no
// conversion; everything a JSON array holds besides them converts.
namespace {
bool converts(const fw::Variant& value) {
  const fw::Variant::Types type = value.Type();
  return type != fw::Variant::Types::Object && type != fw::Variant::Types::Color;
}
}  // namespace

std::optional<QString> ConvertedText(const fw::Variant& value) {
  if (!converts(value)) return std::nullopt;
  return value.ToString();
}

std::optional<int64_t> ConvertedInteger(const fw::Variant& value) {
  if (!converts(value)) return std::nullopt;
  return value.IntegerValue();
}

std::optional<double> ConvertedNumber(const fw::Variant& value) {
  if (!converts(value)) return std::nullopt;
  return value.DoubleValue();
}

std::optional<bool> ConvertedBoolean(const fw::Variant& value) {
  if (!converts(value)) return std::nullopt;
  return value.BooleanValue();
}

}  // namespace PageValue

// Any content but an array is dropped here, so exists() refuses every index and no reader has to
// ask again.
PageMessageValues::PageMessageValues(const fw::Ref<fw::JSONItem>& content)
    : content_(content && content->IsArray() ? content : nullptr) {}

fw::Variant PageMessageValues::At(int index) const {
  if (!exists(index)) return {};
  return content_->ValueAt(index);
}
