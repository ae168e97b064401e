#pragma once
// An event slot: one handler at most, assigned by the owner. Raising an event
// that has no handler yields the default result (False, 0, empty text), the
// framework's rule for unimplemented events.
//
// Beside the owner's handler, other objects may follow an event without
// taking the slot: AddHandler gives a token, RemoveHandler takes it back.
// Subscribers run after the handler, in the order they were added; their
// results are ignored (the handler's answer is the event's). A subscriber
// removed while the event is being raised is not called afterwards, and one
// added then is called from the next raise on.

#include "framework/core/FreeAfterWaits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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
  // Whether the owner handles the event (subscribers do not count).
  bool IsImplemented() const { return static_cast<bool>(handler_); }

  // Subscribers beside the handler. A token is never 0 and never reused by
  // this event; removing an unknown token does nothing.
  using Token = uint64_t;
  Token AddHandler(std::function<void(Args...)> subscriber) {
    auto entry = std::make_shared<Subscriber>(Subscriber{++lastToken_, std::move(subscriber)});
    subscribers_.push_back(std::move(entry));
    return lastToken_;
  }
  void RemoveHandler(Token token) {
    for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it) {
      if ((*it)->token == token) {
        (*it)->removed = true;
        subscribers_.erase(it);
        return;
      }
    }
  }
  bool HasSubscribers() const { return !subscribers_.empty(); }

  // Raise the event. The handler is copied first so that it may replace or
  // clear itself while it runs; the subscribers are taken as a snapshot, and
  // one removed meanwhile is skipped.
  //
  // A raise that runs anything counts as a wait, so nothing the handler
  // closes is freed before the raise returns to the code that raised it; a
  // raise that nobody follows costs one test.
  template <typename... CallArgs>
  R operator()(CallArgs&&... args) const {
    const bool alone = subscribers_.empty();
    if (alone && !handler_) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    const RunningRaise raising;
    if (alone) return runHandler(std::forward<CallArgs>(args)...);
    auto snapshot = subscribers_;
    if constexpr (std::is_void_v<R>) {
      if (handler_) runHandler(args...);
      for (const auto& s : snapshot)
        if (!s->removed) s->call(args...);
    } else {
      R result = handler_ ? runHandler(args...) : R{};
      for (const auto& s : snapshot)
        if (!s->removed) s->call(args...);
      return result;
    }
  }

 private:
  struct Subscriber {
    Token token = 0;
    std::function<void(Args...)> call;
    bool removed = false;
  };

  // The handler, known to be there, run from a copy.
  template <typename... CallArgs>
  R runHandler(CallArgs&&... args) const {
    Handler h = handler_;
    return h(std::forward<CallArgs>(args)...);
  }

  Handler handler_;
  std::vector<std::shared_ptr<Subscriber>> subscribers_;
  Token lastToken_ = 0;
};

}  // namespace fw
