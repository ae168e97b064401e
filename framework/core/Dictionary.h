#pragma once
// The framework Dictionary: Variant keys to Variant values, enumerated in
// insertion order. String keys compare ignoring case; an Integer key and a
// String key are always distinct ("1" is not 1). A reference type: share it
// as Ref<Dictionary>.

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QHash>
#include <vector>

namespace fw {

class Dictionary : public Object {
 public:
  Dictionary() = default;
  // Pairs in order, for tables: Dictionary({{"a", 1}, {"b", 2}}).
  Dictionary(std::initializer_list<std::pair<Variant, Variant>> pairs);

  int KeyCount() const { return int(entries_.size()); }
  bool HasKey(const Variant& key) const;
  // Raises KeyNotFoundException for a missing key.
  Variant Value(const Variant& key) const;
  // Replaces in place (keeping the key's position) or appends.
  void Value(const Variant& key, const Variant& value);
  Variant Lookup(const Variant& key, const Variant& defaultValue) const;
  // Raises KeyNotFoundException for a missing key.
  void Remove(const Variant& key);
  void RemoveAll();
  // Raise OutOfBoundsException outside 0 .. KeyCount-1.
  Variant Key(int index) const;
  Variant ValueAt(int index) const;
  std::vector<Variant> Keys() const;
  std::vector<Variant> Values() const;
  Ref<Dictionary> Clone() const;

 private:
  static QString normalKey(const Variant& key);
  int indexOf(const Variant& key) const;
  void reindex();

  std::vector<std::pair<Variant, Variant>> entries_;
  QHash<QString, int> index_;
};

}  // namespace fw
