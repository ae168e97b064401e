#pragma once
// JSONItem: a JSON object (members in the order they were added or read) or
// a JSON array. A reference type: share it as Ref<JSONItem>.
//
// Values are Variants: Nil (null), Boolean, Integer, Double, String, or a
// Ref<JSONItem> for a nested object or array. Anything else (a Color, another
// kind of object) raises JSONException when it is stored.
//
// A new empty item becomes an object on its first member and an array on its
// first Add; text "{}" or "[]" fixes the kind at once. Keys compare exactly,
// letter case included.
//
// Errors: malformed text and using an object as an array (or the reverse)
// raise JSONException with one of ErrorCodes; a missing key raises
// KeyNotFoundException; an index outside the item raises
// OutOfBoundsException; Child/ChildAt on a value that is not an item raise
// TypeMismatchException.
//
// Text output is compact JSON unless Compact is False (indented by Indent
// spaces a level, two unless set):
// Integers as whole numbers, Doubles with the pattern "-0.0##############"
// (3.0, -0.5, 0.333333333333333; no exponent), NaN and infinities as null
// (JSON has no form for them), strings with ", \ and control characters
// escaped (and "<", U+2028 and U+2029 as \u escapes, so the text can go into
// page script as it is: see PageScript.h), other characters as they are.

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace fw {

class JSONItem : public Object {
 public:
  enum class ErrorCodes {
    Syntax = 1,          // a character that does not belong there
    UnexpectedEnd = 2,   // the text ends inside a value
    InvalidString = 3,   // a bad escape or a raw control character in a string
    InvalidNumber = 4,
    TooDeep = 5,         // nesting deeper than MaxDepth
    NotAnObject = 6,     // a member operation on an array
    NotAnArray = 7,      // an element operation on an object
    UnsupportedValue = 8,
    Cycle = 9,           // an item that contains itself cannot be written
  };
  // Nesting limit of the reader, so hostile text cannot exhaust the stack.
  static constexpr int MaxDepth = 512;

  JSONItem();
  // Parses an object or array; raises JSONException.
  explicit JSONItem(const QString& json);
  ~JSONItem() override;

  // Replaces the content with the parsed text; on error the item is unchanged.
  void Load(const QString& json);
  QString ToString() const;

  bool Compact() const { return compact_; }
  void Compact(bool value) { compact_ = value; }
  // Spaces per level of the text when Compact is False; 2 unless set.
  // InvalidArgumentException outside 0 .. 16.
  int Indent() const { return indent_; }
  void Indent(int spaces);

  bool IsArray() const { return kind_ == Kind::Array; }
  // Members of an object, elements of an array.
  int Count() const { return int(values_.size()); }
  void RemoveAll();

  // --- Objects -------------------------------------------------------------
  bool HasKey(const QString& key) const;
  Variant Value(const QString& key) const;
  // Replaces in place (the key keeps its position) or appends.
  void Value(const QString& key, const Variant& value);
  Variant Lookup(const QString& key, const Variant& defaultValue) const;
  void Remove(const QString& key);
  QString KeyAt(int index) const;
  QStringList Keys() const;
  // The value as an item; Nil for a null value.
  Ref<JSONItem> Child(const QString& key) const;

  // --- Arrays (ValueAt also reads an object's members in order) ------------
  void Add(const Variant& value);
  Variant ValueAt(int index) const;
  void ValueAt(int index, const Variant& value);
  // index 0 .. Count inserts before that element (Count appends).
  void Insert(int index, const Variant& value);
  void RemoveAt(int index);
  Ref<JSONItem> ChildAt(int index) const;

 private:
  enum class Kind : unsigned char { Undecided, Object, Array };
  friend class JSONReader;
  friend class JSONWriter;

  void requireObject(const char* operation);
  void requireObject(const char* operation) const;
  void requireArray(const char* operation);
  void requireArray(const char* operation) const;
  void checkIndex(int index, int size) const;
  int find(const QString& key) const;
  void appendMember(QString key, Variant value);

  Kind kind_ = Kind::Undecided;
  bool compact_ = true;
  int indent_ = 2;
  std::vector<QString> keys_;      // objects only, parallel to values_
  std::vector<Variant> values_;
  // Look-up table of large objects, built on first look-up.
  mutable std::unique_ptr<QHash<QString, int>> index_;
};

}  // namespace fw
