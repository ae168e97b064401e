#pragma once
// A wait that events run inside: a pop-up menu, a modal window or dialog, a
// synchronous page call, a drag's loop, and a raise of a program's handler
// (the handler may ask its user: a message, a colour dialog, a menu).
// Whatever its loop delivers meanwhile (a timer, a network reply, a page's
// message, Quit, the window system) may close the window the waiting control
// is on, or remove the control. A closed window is hidden and its controls
// end their events at once, but nothing is freed under a wait or a raise
// (framework/core/FreeAfterWaits.h; the framework's waits and every raise
// that runs a handler count themselves), so memory is safe wherever one runs.
//
// What is left decides behaviour only, and it is one rule: a control that
// goes on after a wait or a raise calls it plainly and then asks one
// question, in one spelling:
//
//   const auto chosen = menu->PopUp();
//   if (fw::Closed(this)) return;  // its window closed meanwhile
//   if (chosen) MenuPressed(chosen);
//
//   const bool cancelled = CancelSelectionChange(tab);
//   if (fw::Closed(this)) return;
//   if (!cancelled) SelectedItem(tab);
//
// The question is fw::Closed, never the control's IsClosed(): Closed tells
// a close of the control or of anything holding it (its window, a panel's
// page removed whole, a container), whether or not that close reached the
// control itself. IsClosed() is the control's own state, set as its own
// close begins: what an event arriving for the control reads before it
// raises anything, or a walk skipping closed members. A QPointer held
// across the wait tells only a deletion outright (a program deleting the
// control in its handler), where one may happen, and never a close.
//
// Told closed, it returns at once and does nothing more of its own: no
// member set, no event raised, no refresh, no page call. A wait or a raise
// that is the last thing the control does needs no question. What the
// control writes to the program's objects as one change (a move's start and
// end, an edit's commit) is written whole before the question: a close
// stops only what the control does itself after it.
//
// A helper of the control that waits or raises returns what it computes (or
// nothing), as any method does; its caller asks the same question after it.
// A property setter, or another public method, the same. An item taken
// before the wait is acted on after it only while the control still holds
// it: hold it with HeldItem (framework/core/HeldItem.h) and ask there once
// the control is known to stand. No pointer held across the wait tells a
// close (a closed control's memory stands until the wait is through).
//
// A walk of the control's own list across a wait or a raise (a layout pass
// across a child's Resized, a removal across a content's Closing, a sort
// across its comparison) asks that question of every item: it walks its own
// copy (fw::ForEachHeld, framework/core/HeldWalk.h), acts on an item only
// while the list still holds it, and removes or inserts by identity after
// the call, never at an index or through an iterator taken before it
// (docs/ARCHITECTURE.md, "Walks across a handler").
//
// A dialog of the platform made for one wait lives on the heap over its
// window: the window's deletion deletes it with itself, so it is never held
// by value (that would free it twice). RunHeldDialog runs it, reads what it
// answers while it stands and deletes it; its window closed meanwhile
// (which hides the dialog, and frees it later with itself), it answers the
// empty answer, and its caller asks the one question as after any wait.

#include "framework/core/FreeAfterWaits.h"

#include <QPointer>

#include <type_traits>

namespace fw {

// Runs dialog, made with new (its parent may delete it during its loop),
// modally; then, while it still stands, read(dialog, the loop's result)
// gives the answer, and the dialog is deleted. The dialog went with its
// parent during the loop: the empty answer. The hold guards the dialog's
// own deletion (a parent deleted outright deletes it), not a close.
template <typename Dialog, typename Read>
auto RunHeldDialog(Dialog* dialog, Read&& read) -> std::invoke_result_t<Read&, Dialog&, int> {
  using Value = std::invoke_result_t<Read&, Dialog&, int>;
  const QPointer<Dialog> held(dialog);
  int result = 0;
  {
    const RunningWait running;
    result = dialog->exec();
  }
  if (!held || Closed(held)) return Value();
  struct Deletes {
    Dialog* dialog;
    ~Deletes() { delete dialog; }
  } deletes{held.data()};
  return read(*deletes.dialog, result);
}

}  // namespace fw
