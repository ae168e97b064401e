/*
 * Stores the pairs twice over: entries_ holds them in insertion order, and index_ maps a text form
 * of each key to its position there. Lookups by key go through normalKey and indexOf, while
 * lookups by position read entries_ directly. Whatever adds, removes or moves an entry must leave
 * index_ matching entries_.
 */
#include "framework/core/Dictionary.h"

#include "framework/core/Exceptions.h"

namespace fw {

Dictionary::Dictionary(std::initializer_list<std::pair<Variant, Variant>> pairs) {
  // Goes through the setter, so a repeated key replaces the earlier value: {{"a", 1}, {"A", 2}}
  // leaves one entry, "a" with 2.
  for (const auto& [k, v] : pairs) Value(k, v);
}

// The prefix keeps types apart: Integer 1 becomes "i:1", String "1" becomes "s:1" and Double 1
// becomes "d:1", three different keys. Objects go by address, so two with equal contents are still
// different keys.
QString Dictionary::normalKey(const Variant& key) {
  using T = Variant::Types;
  switch (key.Type()) {
    case T::Nil: return QStringLiteral("n:");
    case T::Boolean: return key.BooleanValue() ? QStringLiteral("b:1") : QStringLiteral("b:0");
    case T::Integer: return QStringLiteral("i:") + QString::number(key.IntegerValue());
    // 17 significant digits are enough to tell any two different finite doubles apart.
    case T::Double: return QStringLiteral("d:") + QString::number(key.DoubleValue(), 'g', 17);
    case T::String: return QStringLiteral("s:") + key.ToString().toCaseFolded();
    case T::Color: return QStringLiteral("c:") + QString::number(key.ColorValue().ToWord());
    case T::Object:
      return QStringLiteral("o:") + QString::number(quintptr(key.ObjectValue().get()));
  }
  return {};
}

int Dictionary::indexOf(const Variant& key) const { return index_.value(normalKey(key), -1); }

void Dictionary::reindex() {
  index_.clear();
  for (int i = 0; i < int(entries_.size()); ++i) index_.insert(normalKey(entries_[i].first), i);
}

bool Dictionary::HasKey(const Variant& key) const { return indexOf(key) >= 0; }

Variant Dictionary::Value(const Variant& key) const {
  const int i = indexOf(key);
  if (i < 0) throw KeyNotFoundException(QStringLiteral("Key not found: ") + (key.Type() == Variant::Types::Object ? QStringLiteral("(object)") : key.ToString()));
  return entries_[i].second;
}

void Dictionary::Value(const Variant& key, const Variant& value) {
  const int i = indexOf(key);
  if (i >= 0) {
    // The stored key stays as first written: setting "NAME" over "Name" changes the value, and Key
    // still gives "Name".
    entries_[i].second = value;
    return;
  }
  entries_.emplace_back(key, value);
  index_.insert(normalKey(key), int(entries_.size()) - 1);
}

Variant Dictionary::Lookup(const Variant& key, const Variant& defaultValue) const {
  const int i = indexOf(key);
  return i < 0 ? defaultValue : entries_[i].second;
}

void Dictionary::Remove(const Variant& key) {
  const int i = indexOf(key);
  if (i < 0) throw KeyNotFoundException(QStringLiteral("Key not found"));
  entries_.erase(entries_.begin() + i);
  // Erasing shifts every later entry down by one, so the stored positions are rebuilt; a removal
  // therefore costs time in proportion to the whole dictionary.
  reindex();
}

void Dictionary::RemoveAll() {
  entries_.clear();
  index_.clear();
}

Variant Dictionary::Key(int index) const {
  if (index < 0 || index >= KeyCount()) throw OutOfBoundsException(QStringLiteral("Dictionary index out of bounds"));
  return entries_[index].first;
}

Variant Dictionary::ValueAt(int index) const {
  if (index < 0 || index >= KeyCount()) throw OutOfBoundsException(QStringLiteral("Dictionary index out of bounds"));
  return entries_[index].second;
}

std::vector<Variant> Dictionary::Keys() const {
  std::vector<Variant> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.first);
  return out;
}

std::vector<Variant> Dictionary::Values() const {
  std::vector<Variant> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.second);
  return out;
}

// Copies entries and index together, so keys added to or removed from the clone leave this
// dictionary unchanged.
Ref<Dictionary> Dictionary::Clone() const { return New<Dictionary>(*this); }

}  // namespace fw
