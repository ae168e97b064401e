#pragma once
// The line comparison of the text diff viewer, free of the control so that
// its worker runs it on a snapshot of the inputs.
//
// BuildDiff cuts the common head and tail, finds a longest common
// subsequence of the changed middles, pairs deleted and added lines of the
// same trimmed text as moves, lists each run of changes with its removals
// first, and folds unchanged lines farther than the context count from any
// change into hunk headers. Lines are equal when equal ignoring case; line
// endings of every kind count alike.
//
// Cost: the table is quadratic in the changed middles by design, held as
// two rows of counts and one backtrack bit per cell (N x M bits). Past
// kMaxTableCells cells a linear-space search (Hirschberg's) finds a common
// subsequence of the same length, whose records may pair differently.

#include "controls/diffviewer/KestovaProDiffViewerRange.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace KestovaDiffCompare {

// The bit table's limit: 4 x 10^8 cells, 50 MB of bits.
constexpr int64_t kMaxTableCells = 400'000'000;

struct Inputs {
  QString base;
  QString compare;
  int64_t contextLines = 1;
  // Hunk indexes whose flag is True.
  QSet<int64_t> expandedHunks;
  // Tests lower it to reach the linear-space search.
  int64_t maxTableCells = kMaxTableCells;
};

struct Hooks {
  // Receives each progress report (0 to 1); may be empty.
  std::function<void(double)> progress;
  // Polled through the run; True ends it without a result.
  std::function<bool()> stopped;
};

// The display list; nothing when the run was stopped.
std::optional<std::vector<DiffRangeRef>> BuildDiff(const Inputs& in, const Hooks& hooks = {});

// The side-by-side rows of a display list.
std::vector<DiffRowRef> BuildSideBySideRows(const std::vector<DiffRangeRef>& diffs);

}  // namespace KestovaDiffCompare
