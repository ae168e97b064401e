/*
 * Converts what a Variant holds to the type asked for, mostly by a switch on Type() in each
 * accessor. Text reaches a number through leadingNumber, which gives 0 for text without one
 * instead of failing, while a pair with no conversion ends in mismatch, which throws. kind_
 * matters here only in ToString, where it picks between the two date texts; the function pointers
 * called there are set by the header whenever such a value is made.
 */
#include "framework/core/Variant.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"

#include <QLocale>

#include <cctype>
#include <charconv>
#include <cmath>

namespace fw {

namespace {

// Leading decimal number of a text, as the framework's Val reads it:
// independent of the C locale, no "inf", "nan" or hexadecimal floats.
double leadingNumber(const QString& s) {
  const QByteArray b = s.trimmed().toLatin1();
  const char* p = b.constData();
  const char* end = p + b.size();
  const char* q = p;
  if (q < end && (*q == '+' || *q == '-')) ++q;
  const char* digits = q;
  while (q < end && std::isdigit(uchar(*q))) ++q;
  if (q < end && *q == '.') {
    ++q;
    while (q < end && std::isdigit(uchar(*q))) ++q;
  }
  // No digit was read, as in "abc", "-" or ".", so the result is 0; "5." and ".5" both pass.
  if (q == digits || (q == digits + 1 && *digits == '.')) return 0.0;
  if (q < end && (*q == 'e' || *q == 'E')) {
    // The exponent joins the number only when a digit follows it: "2e3x" gives 2000, while "2em"
    // leaves q before the e and gives 2.
    const char* e = q + 1;
    if (e < end && (*e == '+' || *e == '-')) ++e;
    if (e < end && std::isdigit(uchar(*e))) {
      while (e < end && std::isdigit(uchar(*e))) ++e;
      q = e;
    }
  }
  // from_chars takes no leading '+'.
  const char* from = (*p == '+') ? p + 1 : p;
  double d = 0.0;
  const auto r = std::from_chars(from, q, d);
  return r.ec == std::errc() ? d : 0.0;
}

// Being noreturn, it lets the cases that call it stand without a break or a return.
[[noreturn]] void mismatch(const char* to) {
  throw TypeMismatchException(QStringLiteral("Variant cannot convert to %1").arg(QLatin1String(to)));
}

}  // namespace

bool Variant::BooleanValue() const {
  switch (Type()) {
    case Types::Nil: return false;
    case Types::Boolean: return std::get<bool>(v_);
    case Types::Integer: return std::get<int64_t>(v_) != 0;
    case Types::Double: return std::get<double>(v_) != 0;
    // Only the word True counts, trimmed and in any letter case; "1" and "yes" give false.
    case Types::String: return std::get<QString>(v_).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    case Types::Color: mismatch("Boolean");
    case Types::Object: mismatch("Boolean");
  }
  return false;
}

int64_t Variant::IntegerValue() const {
  switch (Type()) {
    case Types::Nil: return 0;
    case Types::Boolean: return std::get<bool>(v_) ? 1 : 0;
    case Types::Integer: return std::get<int64_t>(v_);
    case Types::Double: return TruncToInt64(std::get<double>(v_));
    // The fraction is cut toward zero: "3.9 kg" gives 3 and "-3.9" gives -3.
    case Types::String: return TruncToInt64(leadingNumber(std::get<QString>(v_)));
    case Types::Color: return int64_t(std::get<Color>(v_).ToWord());
    case Types::Object: mismatch("Integer");
  }
  return 0;
}

double Variant::DoubleValue() const {
  switch (Type()) {
    case Types::Nil: return 0;
    case Types::Boolean: return std::get<bool>(v_) ? 1 : 0;
    case Types::Integer: return double(std::get<int64_t>(v_));
    case Types::Double: return std::get<double>(v_);
    case Types::String: return leadingNumber(std::get<QString>(v_));
    case Types::Color: return double(std::get<Color>(v_).ToWord());
    case Types::Object: mismatch("Double");
  }
  return 0;
}

Color Variant::ColorValue() const {
  switch (Type()) {
    case Types::Nil: return Color();
    case Types::Color: return std::get<Color>(v_);
    // The cast keeps the low 32 bits, so 0x1000000FF is read as the word 0xFF.
    case Types::Integer: return Color::FromWord(uint32_t(std::get<int64_t>(v_)));
    case Types::String: return Color::FromLiteral(std::get<QString>(v_));
    default: mismatch("Color");
  }
}

Ref<Object> Variant::ObjectValue() const {
  if (Type() == Types::Nil) return nullptr;
  if (Type() != Types::Object) mismatch("Object");
  return Ref<Object>(std::get<std::shared_ptr<Object>>(v_));
}

QString Variant::ToString() const {
  switch (Type()) {
    case Types::Nil: return {};
    case Types::Boolean: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case Types::Integer: return QString::number(std::get<int64_t>(v_));
    case Types::Double: {
      const double d = std::get<double>(v_);
      if (std::isnan(d)) return QStringLiteral("NaN");
      if (std::isinf(d)) return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
      // Fifteen significant digits hide binary rounding: the sum 0.1 + 0.2 prints as 0.3.
      return QString::number(d, 'g', 15);
    }
    case Types::String: return std::get<QString>(v_);
    case Types::Color: return std::get<Color>(v_).ToString();
    case Types::Object: {
      // The header's constructor turns a null Ref into Nil, so none arrives here as an Object.
      const Object& o = *std::get<std::shared_ptr<Object>>(v_);
      if (kind_ == Kinds::Date) return shortDateText_(o);
      if (kind_ == Kinds::DateTime) return dateTimeText_(o);
      mismatch("String");
    }
  }
  return {};
}

QString Variant::shortDate(const QDateTime& moment) {
  return QLocale().toString(moment.date(), QLocale::ShortFormat);
}

bool operator==(const Variant& a, const Variant& b) {
  if (a.v_.index() != b.v_.index()) {
    // Integer 1 equals Double 1.0, but Boolean True and Integer 1 differ, since a Boolean is not
    // numeric.
    if (a.IsNumeric() && b.IsNumeric()) return a.DoubleValue() == b.DoubleValue();
    return false;
  }
  if (a.Type() == Variant::Types::String)
    return std::get<QString>(a.v_).compare(std::get<QString>(b.v_), Qt::CaseInsensitive) == 0;
  // Objects compare by pointer, so two DateTime objects of the same moment are unequal, and a NaN
  // is unequal even to itself.
  return a.v_ == b.v_;
}

}  // namespace fw
