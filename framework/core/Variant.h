#pragma once
// A framework Variant: Nil, Boolean, Integer (64-bit), Double, String, Color
// or a reference to an Object. Conversions follow the framework's rules;
// ToString is its standard Variant-to-text conversion.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QString>
#include <cstdint>
#include <variant>

namespace fw {

class Variant {
 public:
  enum class Types { Nil, Boolean, Integer, Double, String, Color, Object };

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool v) : v_(v) {}
  Variant(int v) : v_(int64_t(v)) {}
  Variant(unsigned v) : v_(int64_t(v)) {}
  Variant(long v) : v_(int64_t(v)) {}
  Variant(long long v) : v_(int64_t(v)) {}
  Variant(double v) : v_(v) {}
  Variant(const QString& v) : v_(v) {}
  Variant(const char* v) : v_(QString::fromUtf8(v)) {}
  Variant(Color v) : v_(v) {}
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
  Variant(const Ref<T>& r) : v_(std::static_pointer_cast<Object>(r.shared())) {
    if (!r) v_ = std::monostate{};
  }

  Types Type() const { return Types(v_.index()); }
  bool IsNil() const { return v_.index() == 0; }
  bool IsNumeric() const { return Type() == Types::Integer || Type() == Types::Double; }

  // Conversions; a Nil converts to False, 0, empty text and black.
  // Text converts to numbers with Val; an Object converts to nothing else and
  // raises TypeMismatchException.
  bool BooleanValue() const;
  int64_t IntegerValue() const;
  double DoubleValue() const;
  QString StringValue() const { return ToString(); }
  Color ColorValue() const;
  Ref<Object> ObjectValue() const;
  template <typename T>
  Ref<T> As() const { return fw::As<T>(ObjectValue()); }

  QString ToString() const;

  // Same type and value; texts compare ignoring case, as the framework does.
  friend bool operator==(const Variant& a, const Variant& b);
  friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }

 private:
  std::variant<std::monostate, bool, int64_t, double, QString, Color, std::shared_ptr<Object>> v_;
};

}  // namespace fw
