#pragma once
// Reference-counted objects. Framework value objects that the original
// platform shares by reference (Picture, Dictionary, JSONItem, FolderItem ...)
// derive from Object and travel as Ref<T>: a shared pointer whose access
// raises NilObjectException instead of crashing on Nil.

#include <memory>
#include <type_traits>
#include <utility>

namespace fw {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object();
};

[[noreturn]] void ThrowNilObject(const char* what);

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : p_(other.shared()) {}

  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }
  T* get() const { return p_.get(); }
  const std::shared_ptr<T>& shared() const { return p_; }
  explicit operator bool() const { return static_cast<bool>(p_); }
  bool IsNil() const { return !p_; }

  template <typename U>
  friend bool operator==(const Ref& a, const Ref<U>& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.p_; }

 private:
  T& checked() const {
    if (!p_) ThrowNilObject(typeid(T).name());
    return *p_;
  }
  std::shared_ptr<T> p_;
};

template <typename T, typename... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// Checked downcast; Nil when the object is of another class.
template <typename T, typename U>
Ref<T> As(const Ref<U>& r) {
  return Ref<T>(std::dynamic_pointer_cast<T>(r.shared()));
}

template <typename T>
using WeakRef = std::weak_ptr<T>;

}  // namespace fw
