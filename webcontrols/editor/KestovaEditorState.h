#pragma once
// Whether the document changed since it was last marked as saved, and the
// mark itself.
//
// Marking as saved runs the page editor's save action, which reports a save
// ("onSave") like the user's own save button does. Reset marks that one
// report as its own; the editor's save handler takes the mark
// (TakeSaveMark) and raises no save event for that report, while the next
// report, the user's, raises one as usual. (A time window after the reset
// could not tell the two apart: a round trip under load outlasts any
// window, and a real save inside it was lost.)

#include "webcontrols/editor/KestovaEditorHost.h"

#include <cstdint>

class KestovaEditorState : public KestovaEditorModel {
 public:
  // The page editor's changed flag; False without an editor. Writes
  // "getting state" to the page console.
  virtual bool IsDirty();
  // Clears the changed flag through the page editor's save action and marks
  // the save report that action sends as this reset's own.
  virtual void Reset();

  // ---- For the editor ------------------------------------------------------------
  // The microsecond clock, truncated, at the last Reset that had an editor.
  int64_t lastReset() const { return lastReset_; }
  // Whether a reset's save report is still to come.
  bool SaveMarkPending() const { return saveMarkPending_; }
  // For each save report: True (taking the mark) when the report is a
  // reset's own and raises no save event; False for a save to report.
  bool TakeSaveMark();

 private:
  int64_t lastReset_ = 0;
  // One flag, not a count: a second reset before the first report arrived
  // at worst reports one save too many, never swallows a real one.
  bool saveMarkPending_ = false;
};
