#pragma once
// A framework Variant: Nil, Boolean, Integer (64-bit), Double, String, Color
// or a reference to an Object. Conversions follow the framework's rules;
// ToString is its standard Variant-to-text conversion.
//
// Type() is the stored type. Kind() is finer: what the value was made as,
// for code that treats the kinds apart (a data grid formats and sorts an
// Int32 and a Currency differently). An int is an Int32, any wider integer
// an Int64, a float a Single; Currency and Date come from their factories;
// a Ref<DateTime> or a Ref<Picture> is a DateTime or a Picture (one handed
// over as a plain Ref<Object> stays an Object). Conversions and equality
// read the stored type only, so kinds of one type compare equal by value.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace fw {

class DateTime;
class Picture;

class Variant {
 public:
  enum class Types { Nil, Boolean, Integer, Double, String, Color, Object };
  // Integer holds Int32 and Int64; Double holds Single, Double and Currency;
  // Object holds Date, DateTime, Picture and Object.
  enum class Kinds { Nil, Boolean, Int32, Int64, Single, Double, Currency, String, Color,
                     Date, DateTime, Picture, Object };

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool v) : v_(v), kind_(Kinds::Boolean) {}
  Variant(int v) : v_(int64_t(v)), kind_(Kinds::Int32) {}
  Variant(unsigned v) : v_(int64_t(v)), kind_(Kinds::Int64) {}
  Variant(long v) : v_(int64_t(v)), kind_(Kinds::Int64) {}
  Variant(long long v) : v_(int64_t(v)), kind_(Kinds::Int64) {}
  Variant(float v) : v_(double(v)), kind_(Kinds::Single) {}
  Variant(double v) : v_(v), kind_(Kinds::Double) {}
  Variant(const QString& v) : v_(v), kind_(Kinds::String) {}
  Variant(const char* v) : v_(QString::fromUtf8(v)), kind_(Kinds::String) {}
  Variant(Color v) : v_(v), kind_(Kinds::Color) {}
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
  Variant(const Ref<T>& r) : v_(std::static_pointer_cast<Object>(r.shared())) {
    if (!r) {
      v_ = std::monostate{};
      return;
    }
    kind_ = Kinds::Object;
    if constexpr (std::is_same_v<T, Picture>) kind_ = Kinds::Picture;
    if constexpr (std::is_same_v<T, DateTime>) {
      kind_ = Kinds::DateTime;
      dateTimeText_ = [](const Object& o) { return static_cast<const T&>(o).SQLDateTime(); };
    }
  }
  // A money amount, held as a Double (its text and number are the Double's).
  static Variant Currency(double v) {
    Variant r(v);
    r.kind_ = Kinds::Currency;
    return r;
  }
  // The legacy date object: a DateTime whose text is the current locale's
  // short date. Nil for a Nil date.
  template <typename T, typename = std::enable_if_t<std::is_same_v<T, DateTime>>>
  static Variant Date(const Ref<T>& date) {
    Variant r(date);
    if (!r.IsNil()) {
      r.kind_ = Kinds::Date;
      shortDateText_ = [](const Object& o) { return shortDate(static_cast<const T&>(o).ToQDateTime()); };
    }
    return r;
  }

  Types Type() const { return Types(v_.index()); }
  Kinds Kind() const { return kind_; }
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

  // A Date gives its short date, a DateTime its "YYYY-MM-DD HH:MM:SS"; any
  // other object raises TypeMismatchException.
  QString ToString() const;

  // Same type and value; texts compare ignoring case, as the framework does.
  friend bool operator==(const Variant& a, const Variant& b);
  friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }

 private:
  static QString shortDate(const QDateTime& moment);
  // The texts of the date kinds. Variant sits below the classes that hold
  // dates, so a Date or DateTime made here leaves how its text is read; a
  // value of either kind exists only after that.
  static inline QString (*shortDateText_)(const Object&) = nullptr;
  static inline QString (*dateTimeText_)(const Object&) = nullptr;

  std::variant<std::monostate, bool, int64_t, double, QString, Color, std::shared_ptr<Object>> v_;
  Kinds kind_ = Kinds::Nil;
};

}  // namespace fw
