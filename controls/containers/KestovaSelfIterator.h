#pragma once
// Range-for over a control that is its own iterator (the wall, the page
// panel): the loop drives the owner's MoveNext and Value, so it shares the
// owner's one cursor. A loop left early leaves the cursor where it stopped,
// and the next loop goes on after that element; a loop run to its end puts
// the cursor back before the first element.
//
//   for (fw::DesktopContainer* item : *wall) { ... }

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
