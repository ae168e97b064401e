#pragma once
// Range-for over a control that is its own iterator (its Iterator answers
// itself, MoveNext moves its one cursor, Value reads it): the loop drives
// the owner's MoveNext and Value, so it shares the owner's cursor. A loop
// left early leaves the cursor where it stopped, and a loop begun from the
// owner itself goes on after that element; one begun from the owner's
// Iterator (which puts the cursor back, where a class's rule says so)
// starts from the first. A loop run to its end puts the cursor back before
// the first element. Either way a loop nested in a loop over the same owner
// moves the outer one's cursor.
//
//   KestovaSelfIterator<KestovaCommandBar, Item> begin() { return KestovaSelfIterator<...>(this); }
//   KestovaSelfIterator<KestovaTagField, Item> begin() { return KestovaSelfIterator<...>(&Iterator()); }
//   KestovaSelfIterator<KestovaCommandBar, Item> end() { return {}; }
//   for (const auto& item : *bar) { ... }

template <typename Owner, typename T>
class KestovaSelfIterator {
 public:
  KestovaSelfIterator() = default;  // the end
  explicit KestovaSelfIterator(Owner* owner) : owner_(owner) { advance(); }

  T operator*() const { return owner_->Value(); }
  KestovaSelfIterator& operator++() {
    advance();
    return *this;
  }
  friend bool operator==(const KestovaSelfIterator& a, const KestovaSelfIterator& b) {
    return a.owner_ == b.owner_;
  }
  friend bool operator!=(const KestovaSelfIterator& a, const KestovaSelfIterator& b) {
    return a.owner_ != b.owner_;
  }

 private:
  void advance() {
    if (owner_ && !owner_->MoveNext()) owner_ = nullptr;
  }
  Owner* owner_ = nullptr;
};
