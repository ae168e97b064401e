#pragma once
// A wait that events run inside: a pop-up menu, a modal window or dialog, a
// synchronous page call, a drag's loop. Whatever its loop delivers meanwhile
// (a timer, a network reply, a page's message, Quit) may close the window the
// waiting control is on, or remove the control. A closed window is hidden and
// its controls end their events at once, but nothing is freed under a wait
// (framework/core/FreeAfterWaits.h): it is freed once every wait running at
// its close has returned and the event Qt was delivering has been delivered.
// WaitOver counts the wait and tells the caller whether its control closed
// meanwhile ("gone"): a caller told so returns at once and acts no further
// (no member set, no event raised, no refresh), though its memory still
// stands. Where the control stands, the wait's own result is handed on
// unchanged.
//
//   const auto chosen = fw::WaitOver(this, [&] { return menu->PopUp(); });
//   if (chosen.gone) return;  // the control closed with its window meanwhile
//   if (chosen.value) MenuPressed(chosen.value);
//
// An item taken before the wait is acted on after it only while the control
// still holds it: hold it with HeldItem (framework/core/HeldItem.h) and ask
// there once the wait said the control is still here.
//
// A raise of the control's own event is such a wait: the program's handler
// may ask its user (a message, a colour dialog, a menu), whose loop may close
// the window. A control that goes on after a raise (touching a member, raising
// again, refreshing) raises through RaiseOver and returns at once when told
// "gone"; a raise that is the last thing the control does needs nothing.
//
//   const auto cancelled = fw::RaiseOver(this, CancelSelectionChange, tab);
//   if (cancelled.gone) return;
//   if (!cancelled.value) SelectedItem(tab);
//
// A helper of the control that raises answers whether its control stands:
// it returns [[nodiscard]] bool, true while the control stands (false: it
// closed, act no further), and raises through RaiseOver or WaitOver itself,
// so the wait is counted where it runs. Its caller asks that answer and
// wraps it in no wait of its own, nor holds the control across it:
//
//   if (!chooseTab(tab)) return;  // the control closed in a handler
//
// A property setter, or another public method, keeps its form (it answers
// nothing): a caller that goes on after one that raises runs it in a
// WaitOver, as it would any raise.
//
// A dialog of the platform made for one wait lives on the heap over its
// window: the window's deletion deletes it with itself, so it is never held
// by value (that would free it twice). RunHeldDialog runs it, reads what it
// answers while it stands and deletes it; gone, its window closed meanwhile
// (which hides the dialog, and frees it later with itself).

#include "framework/core/FreeAfterWaits.h"

#include <QObject>
#include <QPointer>

#include <type_traits>
#include <utility>

namespace fw {

// What a wait came back with, and whether the control it waited for closed
// meanwhile (then value is the wait's result, which nothing may act on).
template <typename Value>
struct [[nodiscard]] Waited {
  Value value{};
  bool gone = false;
};

// What a wait without a result tells: only whether the control went.
template <>
struct [[nodiscard]] Waited<void> {
  bool gone = false;
};

// Runs wait (any callable) on behalf of control and answers its result with
// whether control closed (or was removed, or deleted) while it ran. A Nil
// control counts as gone.
template <typename Wait>
auto WaitOver(const QObject* control, Wait&& wait) -> Waited<std::invoke_result_t<Wait&>> {
  using Value = std::invoke_result_t<Wait&>;
  const QPointer<const QObject> held(control);
  const RunningWait running;
  if constexpr (std::is_void_v<Value>) {
    wait();
    return Waited<void>{!held || Closed(held)};
  } else {
    Waited<Value> waited{wait(), false};
    waited.gone = !held || Closed(held);
    return waited;
  }
}

// Raises event (a member of control) with args as one wait on control's
// behalf: the handler's answer, and whether control went while it ran.
// An event that nobody follows runs nothing, so nothing can go meanwhile: it
// answers its default without holding the control (raises sit on paths that
// run at every pointer move).
template <typename Event, typename... Args>
auto RaiseOver(const QObject* control, const Event& event, Args&&... args)
    -> Waited<decltype(event(std::forward<Args>(args)...))> {
  using Value = decltype(event(std::forward<Args>(args)...));
  if constexpr (requires { event.IsImplemented(); event.HasSubscribers(); }) {
    if (control && !event.IsImplemented() && !event.HasSubscribers()) {
      if constexpr (std::is_void_v<Value>) {
        event(std::forward<Args>(args)...);
        return Waited<void>{};
      } else {
        return Waited<Value>{event(std::forward<Args>(args)...), false};
      }
    }
  }
  return WaitOver(control, [&]() -> decltype(auto) { return event(std::forward<Args>(args)...); });
}

// Runs dialog, made with new (its parent may delete it during its loop),
// modally; then, while it still stands, read(dialog, the loop's result)
// gives the answer, and the dialog is deleted. Gone: the dialog went with
// its parent during the loop (then value is the empty answer).
template <typename Dialog, typename Read>
auto RunHeldDialog(Dialog* dialog, Read&& read) -> Waited<std::invoke_result_t<Read&, Dialog&, int>> {
  using Value = std::invoke_result_t<Read&, Dialog&, int>;
  const QPointer<Dialog> held(dialog);
  const auto ran = WaitOver(dialog, [&held] { return held->exec(); });
  if (ran.gone) return Waited<Value>{.gone = true};
  struct Deletes {
    Dialog* dialog;
    ~Deletes() { delete dialog; }
  } deletes{held.data()};
  if constexpr (std::is_void_v<Value>) {
    read(*deletes.dialog, ran.value);
    return Waited<void>{};
  } else {
    return Waited<Value>{read(*deletes.dialog, ran.value), false};
  }
}

}  // namespace fw
