#pragma once
// Range-for over a control that is its own iterator (its Iterator answers
// itself, MoveNext moves its one cursor, Value reads it): the loop drives
// the owner's MoveNext and Value, so it shares the owner's cursor. A loop
// left early leaves the cursor where it stopped, and the next loop goes on
// after that element; a loop run to its end puts the cursor back before the
// first element.
//
//   KestovaSelfIterator<KestovaCommandBar, Item> begin() { return KestovaSelfIterator<...>(this); }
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
