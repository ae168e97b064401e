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

#include <QObject>

#include <utility>

namespace KestovaSuite {

class HoverExit {
 public:
  // What the move's report came back with: gone, the control closed in the
  // handler (act no further); pointerLeft, the control's Leave came
  // meanwhile (clear the hover and end the move, entering nothing).
  struct [[nodiscard]] Reported {
    bool gone = false;
    bool pointerLeft = false;
  };

  // Runs raise (a callable that raises the exit and answers whether the
  // control still stands: !fw::Closed after the raise) as the move's report.
  template <typename Raise>
  Reported Around(Raise&& raise) {
    reporting_ = true;
    if (!raise()) return {true, false};
    reporting_ = false;
    return {false, std::exchange(leftMeanwhile_, false)};
  }

  // Raises event (the control's exit event) with args over control.
  template <typename Event, typename... Args>
  Reported Report(const QObject* control, const Event& event, Args&&... args) {
    return Around([&] {
      event(std::forward<Args>(args)...);
      return !fw::Closed(control);
    });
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
