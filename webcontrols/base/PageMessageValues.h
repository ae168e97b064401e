#pragma once
// Reading the values of a page message. A page sends a message's values as
// a JSON array, and a page (or a script injected into it) can put any kind
// of value anywhere: every reader here answers for any value, never throws,
// and tells a value it cannot read as missing, so that a handler ends such
// a message quietly instead of throwing into the event loop.
//
// Two ways to read a value:
// - strictly (Text, Number, Integer, Boolean): only a value of that JSON
//   kind reads; anything else, null included, is missing;
// - converted (ConvertedText, ConvertedInteger, ConvertedBoolean), as the
//   framework converts values (fw::Variant): a number or Boolean as its
//   text, a text as its leading number or "true", null as the empty text, 0
//   or False; only an array, an object or a missing element is missing.
// A handler takes the fallback its control promises with value_or.

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/values/JSONItem.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace PageValue {

// A nested JSON array or object; Nil for any other value.
fw::Ref<fw::JSONItem> Item(const fw::Variant& value);
// A nested JSON object (not an array); Nil otherwise.
fw::Ref<fw::JSONItem> Object(const fw::Variant& value);
// The member of an object; Nil (missing) when json is no object or lacks the key.
fw::Variant Member(const fw::Ref<fw::JSONItem>& json, const QString& key);

std::optional<QString> Text(const fw::Variant& value);
std::optional<double> Number(const fw::Variant& value);
// A finite number, a fraction cut off toward zero (fw::TruncToInt64).
std::optional<int64_t> Integer(const fw::Variant& value);
std::optional<bool> Boolean(const fw::Variant& value);

std::optional<QString> ConvertedText(const fw::Variant& value);
std::optional<int64_t> ConvertedInteger(const fw::Variant& value);
std::optional<double> ConvertedNumber(const fw::Variant& value);
std::optional<bool> ConvertedBoolean(const fw::Variant& value);

}  // namespace PageValue

// The values of one message, by position (from 0). A content that is not
// an array (Nil, an object) holds no values.
class PageMessageValues {
 public:
  explicit PageMessageValues(const fw::Ref<fw::JSONItem>& content);

  bool IsArray() const { return content_ != nullptr; }
  int Count() const { return content_ ? content_->Count() : 0; }
  // Whether the content is an array of at least count values.
  bool HasAtLeast(int count) const { return content_ && content_->Count() >= count; }
  // The value; Nil when there is none at index.
  fw::Variant At(int index) const;

  fw::Ref<fw::JSONItem> Item(int index) const { return PageValue::Item(At(index)); }
  fw::Ref<fw::JSONItem> Object(int index) const { return PageValue::Object(At(index)); }
  std::optional<QString> Text(int index) const { return read(index, PageValue::Text); }
  std::optional<double> Number(int index) const { return read(index, PageValue::Number); }
  std::optional<int64_t> Integer(int index) const { return read(index, PageValue::Integer); }
  std::optional<bool> Boolean(int index) const { return read(index, PageValue::Boolean); }
  std::optional<QString> ConvertedText(int index) const { return read(index, PageValue::ConvertedText); }
  std::optional<int64_t> ConvertedInteger(int index) const { return read(index, PageValue::ConvertedInteger); }
  std::optional<double> ConvertedNumber(int index) const { return read(index, PageValue::ConvertedNumber); }
  std::optional<bool> ConvertedBoolean(int index) const { return read(index, PageValue::ConvertedBoolean); }

 private:
  bool exists(int index) const { return content_ && index >= 0 && index < content_->Count(); }
  // A missing value reads as none, whatever the reader.
  template <typename T>
  std::optional<T> read(int index, std::optional<T> (*reader)(const fw::Variant&)) const {
    return exists(index) ? reader(At(index)) : std::nullopt;
  }

  fw::Ref<fw::JSONItem> content_;  // Nil unless the content is an array
};
