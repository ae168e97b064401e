#pragma once
// A wait that events run inside: a pop-up menu, a modal window or dialog, a
// synchronous page call. Whatever its loop delivers meanwhile (a timer, a
// network reply, a page's message, Quit) may close the window the waiting
// control is on, and a closed window deletes itself there, its controls with
// it. WaitOver holds the control across the wait, as QPushButton holds
// itself around its menu, and tells the caller whether it went: a caller
// that was told "gone" returns at once, touching nothing of the control
// (not a member, not an event, not a refresh). Where the control survives,
// the wait's own result is handed on unchanged.
//
//   const auto chosen = fw::WaitOver(this, [&] { return menu->PopUp(); });
//   if (chosen.gone) return;  // the control went with its window meanwhile
//   if (chosen.value) MenuPressed(chosen.value);
//
// An item taken before the wait is acted on after it only while the control
// still holds it: hold it with HeldItem (framework/core/HeldItem.h) and ask
// there once the wait said the control is still here.

#include <QObject>
#include <QPointer>

#include <type_traits>
#include <utility>

namespace fw {

// What a wait came back with, and whether the control it waited for went
// meanwhile (then value is the wait's result, which nothing may act on).
template <typename Value>
struct Waited {
  Value value{};
  bool gone = false;
};

// What a wait without a result tells: only whether the control went.
template <>
struct Waited<void> {
  bool gone = false;
};

// Runs wait (any callable) on behalf of control and answers its result with
// whether control was deleted while it ran. A Nil control counts as gone.
template <typename Wait>
auto WaitOver(const QObject* control, Wait&& wait) -> Waited<std::invoke_result_t<Wait&>> {
  using Value = std::invoke_result_t<Wait&>;
  const QPointer<const QObject> held(control);
  if constexpr (std::is_void_v<Value>) {
    wait();
    return Waited<void>{!held};
  } else {
    Waited<Value> waited{wait(), false};
    waited.gone = !held;
    return waited;
  }
}

}  // namespace fw
