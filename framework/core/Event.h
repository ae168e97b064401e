#pragma once
// An event slot: one handler at most, assigned by the owner. Raising an event
// that has no handler yields the default result (False, 0, empty text), the
// framework's rule for unimplemented events.

#include <functional>
#include <type_traits>
#include <utility>

namespace fw {

template <typename Signature>
class Event;

template <typename R, typename... Args>
class Event<R(Args...)> {
 public:
  using Handler = std::function<R(Args...)>;

  Event() = default;
  Event(const Event&) = delete;  // a handler belongs to one object
  Event& operator=(const Event&) = delete;

  Event& operator=(Handler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  Event& operator=(std::nullptr_t) {
    handler_ = nullptr;
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(handler_); }
  bool IsImplemented() const { return static_cast<bool>(handler_); }

  // Raise the event. The handler is copied first so that it may replace or
  // clear itself while it runs.
  template <typename... CallArgs>
  R operator()(CallArgs&&... args) const {
    if (!handler_) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    Handler h = handler_;
    return h(std::forward<CallArgs>(args)...);
  }

 private:
  Handler handler_;
};

}  // namespace fw
