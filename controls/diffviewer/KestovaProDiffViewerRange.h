#pragma once
// The records of the text diff viewer: one range per displayed line (or
// hunk header) of a comparison, one row per line of the side-by-side view.
//
// A range with LineStart -1 is a hunk header (DestinationLineStart holds its
// hunk index, Content its caption); a Moved range with DestinationLineStart
// -2 is the side of a move where the line left. Plain carriers, shared by
// reference: the comparison makes them on its worker, the viewer keeps them.

#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class KestovaProDiffViewerRange : public fw::Object {
 public:
  enum class ChangeTypes : int64_t { Unchanged = 0, Added = 1, Deleted = 2, Moved = 3 };

  QString Content;
  // Declared for spans; the viewer never sets them (always 0).
  int64_t DestinationLineEnd = 0;
  int64_t DestinationLineStart = 0;
  int64_t FoldEndLine = 0;
  int64_t FoldStartLine = 0;
  int64_t LineEnd = 0;
  int64_t LineStart = 0;
  ChangeTypes Type = ChangeTypes::Unchanged;

  bool IsHunkHeader() const { return LineStart == -1; }
  // The removal side of a move.
  bool IsMoveSource() const { return Type == ChangeTypes::Moved && DestinationLineStart == -2; }
};

class KestovaProDiffViewerRow : public fw::Object {
 public:
  using ChangeTypes = KestovaProDiffViewerRange::ChangeTypes;

  QString HeaderText;
  int64_t HunkIndex = -1;
  bool IsHunkHeader = false;
  QString LeftContent;
  int64_t LeftLineNum = 0;  // 0: this side is empty
  ChangeTypes LeftType = ChangeTypes::Unchanged;
  QString RightContent;
  int64_t RightLineNum = 0;
  ChangeTypes RightType = ChangeTypes::Unchanged;
};

using DiffRangeRef = fw::Ref<KestovaProDiffViewerRange>;
using DiffRowRef = fw::Ref<KestovaProDiffViewerRow>;

// A display list as one object, so that it travels in a worker's message.
class KestovaProDiffViewerRangeList : public fw::Object {
 public:
  std::vector<DiffRangeRef> Items;
};
