#pragma once
// Handle drags of the action bar as a user makes them, shared by the bar's
// own test and its demonstration window's, which lay the bars out alike:
// - right handle: the bar 0 - 195 at the foot of a container 405 wide, a
//   pane 0 - 195 and its neighbour 195 - 405 above it (range 100 - 380 with
//   the minimums 100 and 25);
// - left handle: the bar 405 - 600 on a window 600 wide, a pane 405 - 600
//   and its neighbour 0 - 405 above it (range 10 - 590 with 10 and 10).
// A step that would take the edge out of its range is dropped whole: the
// right handle's edge then lies off the pointer by what was dropped, while
// the left handle's edge goes back under the pointer at the next step that
// lands in range.
//
// Positions are x in the bar's parent; each is sent as a real pointer event
// through the shown window, in the bar's coordinates of that moment.

#include "controls/actionbar/KestovaActionBar.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace splitdrag {

struct Case {
  const char* name;
  int64_t handle;
  int64_t minimumLeft, minimumRight;
  std::vector<int> pointer;  // the press, then each move
  std::vector<int> edge;     // the moving edge after each move
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"RightIssueDrag", KestovaActionBar::HandleRight, 100, 25, {190, 210, 400, 360}, {215, 215, 175}},
      {"RightToTheUpperBound", KestovaActionBar::HandleRight, 100, 25, {190, 375, 376, 370}, {380, 380, 374}},
      {"RightToTheLowerBound", KestovaActionBar::HandleRight, 100, 25, {190, 95, 94, 120}, {100, 100, 126}},
      {"RightPastTheUpperBound", KestovaActionBar::HandleRight, 100, 25, {190, 381, 300}, {195, 114}},
      {"RightPastTheLowerBound", KestovaActionBar::HandleRight, 100, 25, {190, 90, 150}, {195, 255}},
      {"RightBeyondTheUpperBound", KestovaActionBar::HandleRight, 100, 300, {190, 180, 185, 100}, {185, 185, 100}},
      {"LeftIssueDrag", KestovaActionBar::HandleLeft, 10, 10, {410, 430, 730, 500}, {430, 430, 500}},
      {"LeftToTheUpperBound", KestovaActionBar::HandleLeft, 10, 10, {410, 590, 591, 560}, {590, 590, 560}},
      {"LeftOnePastTheUpperBound", KestovaActionBar::HandleLeft, 10, 10, {410, 591, 500}, {405, 500}},
      {"LeftToTheLowerBound", KestovaActionBar::HandleLeft, 10, 10, {410, 10, 9, 30}, {10, 10, 30}},
      {"LeftOnePastTheLowerBound", KestovaActionBar::HandleLeft, 10, 10, {410, 9, 200}, {405, 200}},
      {"LeftBelowTheLowerBound", KestovaActionBar::HandleLeft, 500, 10, {410, 420, 480, 520}, {405, 405, 520}},
  };
  return cases;
}

inline std::string Name(const Case& c, double scale) {
  return std::string(c.name) + "_x" + std::to_string(int(scale));
}

// The edge the bar's handle moves, in its parent.
inline int Edge(const KestovaActionBar& bar) {
  return bar.HandlePosition() == KestovaActionBar::HandleRight ? bar.Left() + bar.Width() : bar.Left();
}

// Presses at the case's first position, moves through the others with the
// button held and releases at the last; after each move afterMove is told
// the step's index. Answers the edge after each move.
inline std::vector<int> Drag(KestovaActionBar* bar, const Case& c, const std::function<void(size_t)>& afterMove) {
  bar->MinimumLeft(c.minimumLeft);
  bar->MinimumRight(c.minimumRight);
  const auto at = [bar](int x) { return QPointF(x - bar->Left(), 10); };
  realinput::Press(bar, at(c.pointer.front()));
  std::vector<int> edges;
  for (size_t i = 1; i < c.pointer.size(); ++i) {
    realinput::Move(bar, at(c.pointer[i]));
    edges.push_back(Edge(*bar));
    afterMove(i - 1);
  }
  realinput::Release(bar, at(c.pointer.back()));
  return edges;
}

}  // namespace splitdrag
