#pragma once
// The exit a pointer move reports for the part it left (a tag, a row, an
// item): the handler may ask its user, and the question takes the pointer,
// so the control's Leave comes while that report still runs. That Leave
// reports no exit of its own (the part left is being reported, the part now
// under the pointer was not entered yet); it is only noted, and the move
// then ends with nothing hovered. A control holds one HoverExit, reports
// through Report in its move and calls NoteLeaveIfReporting first in its
// Leave.

#include "framework/ui/Waiting.h"

#include <utility>

namespace KestovaSuite {

class HoverExit {
 public:
  // What the move's report came back with: pointerLeft, the control's Leave
  // came meanwhile (clear the hover and end the move, entering nothing).
  // Whether the control closed in the handler is asked after the report,
  // as after any raise: if (fw::Closed(this)) return;
  struct [[nodiscard]] Reported {
    bool pointerLeft = false;
  };

  // Runs raise (a callable that raises the exit) as the move's report.
  template <typename Raise>
  Reported Around(Raise&& raise) {
    reporting_ = true;
    raise();
    reporting_ = false;
    return {std::exchange(leftMeanwhile_, false)};
  }

  // Raises event (the control's exit event) with args as the move's report.
  template <typename Event, typename... Args>
  Reported Report(const Event& event, Args&&... args) {
    return Around([&] { event(std::forward<Args>(args)...); });
  }

  // Called first in the Leave: while a move's report runs, notes the Leave
  // for that report and answers true (the Leave then reports nothing
  // itself); otherwise notes nothing and answers false.
  [[nodiscard]] bool NoteLeaveIfReporting() {
    if (!reporting_) return false;
    leftMeanwhile_ = true;
    return true;
  }

 private:
  bool reporting_ = false, leftMeanwhile_ = false;
};

}  // namespace KestovaSuite
