// The line comparison and the side-by-side rows.
//
// Sections:
//   1. Lines: normalising, splitting, interning
//   2. The common subsequence: bit table, linear-space search
//   3. BuildDiff: shortcuts, records, moves, regrouping, folding
//   4. Side-by-side rows

#include "controls/diffviewer/KestovaDiffCompare.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <deque>

namespace KestovaDiffCompare {

using Type = KestovaProDiffViewerRange::ChangeTypes;

namespace {

// ============================================================================
// 1. Lines
// ============================================================================

// Every line ending (CR LF, CR, LF) becomes one LF; a text ending with one
// gets a final empty line.
QStringList splitLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

// The one equality of the comparison: equal ignoring case.
QString equalityKey(const QString& line) { return line.toCaseFolded(); }

DiffRangeRef record(Type type, int64_t lineStart, int64_t destinationLineStart, const QString& content) {
  auto r = fw::New<KestovaProDiffViewerRange>();
  r->Type = type;
  r->LineStart = lineStart;
  r->DestinationLineStart = destinationLineStart;
  r->Content = content;
  return r;
}

// Polls the stop hook now and then in long loops.
class StopCheck {
 public:
  explicit StopCheck(const Hooks& hooks) : hooks_(hooks) {}
  bool now() const { return hooks_.stopped && hooks_.stopped(); }
  bool every() {
    if (++count_ & 1023) return false;
    return now();
  }

 private:
  const Hooks& hooks_;
  uint32_t count_ = 0;
};

struct Stopped {};

// ============================================================================
// 2. The common subsequence
// ============================================================================

// The backtrack over a table of one bit per cell: the bit of (i, j) says
// whether the step from there goes up (the deletion), which it does on a
// tie. Two rows of counts are all the filling needs.
struct Step {
  Type type;
  int64_t i, j;  // 1-based positions in the middles
};

std::vector<Step> tableSteps(const std::vector<int>& b, const std::vector<int>& c, const Hooks& hooks) {
  const int64_t N = int64_t(b.size()), M = int64_t(c.size());
  std::vector<uint64_t> up(size_t((N * M + 63) / 64), 0);
  std::vector<int32_t> prev(size_t(M + 1), 0), cur(size_t(M + 1), 0);
  const int64_t stride = std::max<int64_t>(1, int64_t(std::max(1.0, double(N) / 50.0)));
  const auto report = [&](int64_t i) {
    if (!hooks.progress) return;
    if (i % stride != 0 && i != N) return;
    // An empty base middle has one row, both first and last: it reports
    // the last row's share.
    hooks.progress(N == 0 ? 0.85 : 0.1 + (double(i) / double(N)) * 0.75);
  };
  report(0);
  for (int64_t i = 1; i <= N; ++i) {
    if (hooks.stopped && hooks.stopped()) throw Stopped{};
    const int bi = b[size_t(i - 1)];
    cur[0] = 0;
    uint64_t* bits = up.data();
    const int64_t rowBase = (i - 1) * M;
    for (int64_t j = 1; j <= M; ++j) {
      if (bi == c[size_t(j - 1)]) {
        cur[size_t(j)] = prev[size_t(j - 1)] + 1;
      } else if (prev[size_t(j)] >= cur[size_t(j - 1)]) {
        cur[size_t(j)] = prev[size_t(j)];
        const int64_t k = rowBase + j - 1;
        bits[k >> 6] |= uint64_t(1) << (k & 63);
      } else {
        cur[size_t(j)] = cur[size_t(j - 1)];
      }
    }
    std::swap(prev, cur);
    report(i);
  }
  std::vector<Step> steps;
  steps.reserve(size_t(N + M));
  int64_t i = N, j = M;
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && b[size_t(i - 1)] == c[size_t(j - 1)]) {
      steps.push_back({Type::Unchanged, i, j});
      --i, --j;
    } else if (i > 0 && (j == 0 || (up[size_t(((i - 1) * M + j - 1) >> 6)] >> (((i - 1) * M + j - 1) & 63)) & 1)) {
      steps.push_back({Type::Deleted, i, j});
      --i;
    } else {
      steps.push_back({Type::Added, i, j});
      --j;
    }
  }
  return steps;  // last line first
}

// Hirschberg's linear-space search: the matched pairs of a longest common
// subsequence, in order.
class LinearSpace {
 public:
  LinearSpace(const std::vector<int>& b, const std::vector<int>& c, StopCheck& stop) : b_(b), c_(c), stop_(stop) {}

  std::vector<std::pair<int64_t, int64_t>> matches() {
    split(0, int64_t(b_.size()), 0, int64_t(c_.size()));
    return out_;
  }

 private:
  // Lengths of the last row of a[a0..a1) against c[c0..c1), forward or from
  // the ends backward.
  void lengths(int64_t a0, int64_t a1, int64_t c0, int64_t c1, bool backward, std::vector<int32_t>& row) {
    const int64_t m = c1 - c0;
    row.assign(size_t(m + 1), 0);
    std::vector<int32_t> prev(size_t(m + 1), 0);
    for (int64_t s = 0; s < a1 - a0; ++s) {
      if (stop_.now()) throw Stopped{};
      const int a = backward ? b_[size_t(a1 - 1 - s)] : b_[size_t(a0 + s)];
      std::swap(prev, row);
      row[0] = 0;
      for (int64_t t = 1; t <= m; ++t) {
        const int cc = backward ? c_[size_t(c1 - t)] : c_[size_t(c0 + t - 1)];
        row[size_t(t)] = a == cc ? prev[size_t(t - 1)] + 1 : std::max(prev[size_t(t)], row[size_t(t - 1)]);
      }
    }
  }

  void split(int64_t a0, int64_t a1, int64_t c0, int64_t c1) {
    if (a1 <= a0 || c1 <= c0) return;
    if (a1 - a0 == 1) {
      for (int64_t j = c0; j < c1; ++j)
        if (b_[size_t(a0)] == c_[size_t(j)]) {
          out_.emplace_back(a0 + 1, j + 1);
          return;
        }
      return;
    }
    const int64_t mid = (a0 + a1) / 2;
    std::vector<int32_t> front, back;
    lengths(a0, mid, c0, c1, false, front);
    lengths(mid, a1, c0, c1, true, back);
    const int64_t m = c1 - c0;
    int64_t best = 0, bestK = 0;
    for (int64_t k = 0; k <= m; ++k) {
      const int64_t v = int64_t(front[size_t(k)]) + back[size_t(m - k)];
      if (v > best) best = v, bestK = k;
    }
    split(a0, mid, c0, c0 + bestK);
    split(mid, a1, c0 + bestK, c1);
  }

  const std::vector<int>& b_;
  const std::vector<int>& c_;
  StopCheck& stop_;
  std::vector<std::pair<int64_t, int64_t>> out_;
};

// The steps of the linear-space matches, last line first, as the table's
// backtrack lists them: between two matches the additions stand on the
// earlier match's row and the deletions on the later match's column.
std::vector<Step> linearSteps(const std::vector<int>& b, const std::vector<int>& c, const Hooks& hooks,
                              StopCheck& stop) {
  if (hooks.progress) hooks.progress(0.1);
  auto matches = LinearSpace(b, c, stop).matches();
  matches.emplace_back(int64_t(b.size()) + 1, int64_t(c.size()) + 1);  // the end as a last "match"
  std::vector<Step> forward;
  int64_t i0 = 0, j0 = 0;
  for (const auto& [i1, j1] : matches) {
    for (int64_t j = j0 + 1; j < j1; ++j) forward.push_back({Type::Added, i0, j});
    for (int64_t i = i0 + 1; i < i1; ++i) forward.push_back({Type::Deleted, i, j1 - 1});
    if (i1 <= int64_t(b.size())) forward.push_back({Type::Unchanged, i1, j1});
    i0 = i1, j0 = j1;
  }
  if (hooks.progress) hooks.progress(0.85);
  std::reverse(forward.begin(), forward.end());
  return forward;
}

// ============================================================================
// 3. BuildDiff
// ============================================================================

bool isRemovalSide(const KestovaProDiffViewerRange& r) { return r.Type == Type::Deleted || r.IsMoveSource(); }

// Moves: each deleted line, in list order, pairs with the first added line
// of the same trimmed text that is still unpaired.
void pairMoves(std::vector<DiffRangeRef>& work, StopCheck& stop) {
  QHash<QString, std::deque<size_t>> added;
  for (size_t k = 0; k < work.size(); ++k)
    if (work[k]->Type == Type::Added) added[equalityKey(work[k]->Content.trimmed())].push_back(k);
  if (added.isEmpty()) return;
  for (auto& d : work) {
    if (stop.every()) throw Stopped{};
    if (d->Type != Type::Deleted) continue;
    auto it = added.find(equalityKey(d->Content.trimmed()));
    if (it == added.end() || it->empty()) continue;
    KestovaProDiffViewerRange& a = *work[it->front()];
    it->pop_front();
    d->Type = Type::Moved;
    a.Type = Type::Moved;
    d->Content += QStringLiteral(" (Moved to line %1)").arg(a.DestinationLineStart);
    a.Content += QStringLiteral(" (Moved from line %1)").arg(d->LineStart);
    d->DestinationLineStart = -2;
  }
}

// Each run of changes: its removals, then its insertions, each in order.
std::vector<DiffRangeRef> regroup(const std::vector<DiffRangeRef>& work, StopCheck& stop) {
  std::vector<DiffRangeRef> out;
  out.reserve(work.size());
  size_t k = 0;
  while (k < work.size()) {
    if (stop.every()) throw Stopped{};
    if (work[k]->Type == Type::Unchanged) {
      out.push_back(work[k++]);
      continue;
    }
    size_t end = k;
    while (end < work.size() && work[end]->Type != Type::Unchanged) ++end;
    for (size_t x = k; x < end; ++x)
      if (isRemovalSide(*work[x])) out.push_back(work[x]);
    for (size_t x = k; x < end; ++x)
      if (!isRemovalSide(*work[x])) out.push_back(work[x]);
    k = end;
  }
  return out;
}

std::vector<DiffRangeRef> fold(const std::vector<DiffRangeRef>& work, const Inputs& in, StopCheck& stop) {
  const int64_t L = int64_t(work.size());
  const int64_t c = in.contextLines;
  std::vector<char> visible(size_t(L), 0);
  // Marks each change with its context; a run of marks already made is not
  // walked again, so the cost stays linear whatever c is.
  int64_t markedTo = -1;  // every position up to here is marked as far as changes so far reach
  for (int64_t x = 0; x < L; ++x) {
    if (stop.every()) throw Stopped{};
    if (work[size_t(x)]->Type == Type::Unchanged) continue;
    const int64_t from = std::max<int64_t>({0, x - std::min(c, x), markedTo + 1});
    const int64_t to = x + std::min(c, L - 1 - x);
    for (int64_t y = from; y <= to; ++y) visible[size_t(y)] = 1;
    markedTo = std::max(markedTo, to);
  }
  std::vector<DiffRangeRef> out;
  int64_t hunk = 0;
  int64_t x = 0;
  while (x < L) {
    if (stop.every()) throw Stopped{};
    if (visible[size_t(x)]) {
      out.push_back(work[size_t(x++)]);
      continue;
    }
    int64_t end = x;
    while (end < L && !visible[size_t(end)]) ++end;
    const int64_t r = end - x;
    if (in.expandedHunks.contains(hunk)) {
      out.push_back(record(Type::Unchanged, -1, hunk, QStringLiteral("Collapse %1 context lines").arg(r)));
      for (int64_t y = x; y < end; ++y) out.push_back(work[size_t(y)]);
    } else {
      out.push_back(record(Type::Unchanged, -1, hunk, QStringLiteral("%1 hidden lines...").arg(r)));
    }
    ++hunk;
    x = end;
  }
  return out;
}

std::vector<DiffRangeRef> build(const Inputs& in, const Hooks& hooks) {
  StopCheck stop(hooks);
  std::vector<DiffRangeRef> out;
  // Shortcuts on the texts as given.
  if (in.base.isEmpty() && in.compare.isEmpty()) return out;
  if (in.compare.isEmpty() || in.base.isEmpty()) {
    const bool deleted = in.compare.isEmpty();
    const QStringList lines = splitLines(deleted ? in.base : in.compare);
    out.reserve(size_t(lines.size()));
    for (qsizetype k = 0; k < lines.size(); ++k) {
      if (stop.every()) throw Stopped{};
      out.push_back(deleted ? record(Type::Deleted, k + 1, 0, lines[k]) : record(Type::Added, 0, k + 1, lines[k]));
    }
    return out;
  }
  const QStringList B = splitLines(in.base);
  const QStringList C = splitLines(in.compare);
  const int64_t n = B.size(), m = C.size();
  // Equal texts: every line unchanged, as the base writes it.
  const auto equalLines = [&] {
    if (n != m) return false;
    for (int64_t k = 0; k < n; ++k)
      if (B[k].compare(C[k], Qt::CaseInsensitive) != 0) return false;
    return true;
  };
  if (equalLines()) {
    out.reserve(size_t(n));
    for (int64_t k = 0; k < n; ++k) out.push_back(record(Type::Unchanged, k + 1, k + 1, B[k]));
    return out;
  }
  if (hooks.progress) hooks.progress(0.05);

  // Interned lines: one integer per distinct line (ignoring case), so the
  // table compares integers.
  QHash<QString, int> ids;
  const auto intern = [&](const QStringList& lines) {
    std::vector<int> v;
    v.reserve(size_t(lines.size()));
    for (const QString& l : lines) {
      const QString key = equalityKey(l);
      auto it = ids.constFind(key);
      if (it == ids.constEnd()) it = ids.insert(key, int(ids.size()));
      v.push_back(*it);
    }
    return v;
  };
  const std::vector<int> bi = intern(B);
  const std::vector<int> ci = intern(C);

  int64_t h = 0;
  while (h < n && h < m && bi[size_t(h)] == ci[size_t(h)]) {
    if (stop.every()) throw Stopped{};
    ++h;
  }
  int64_t t = 0;
  while (h + t < n && h + t < m && bi[size_t(n - 1 - t)] == ci[size_t(m - 1 - t)]) {
    if (stop.every()) throw Stopped{};
    ++t;
  }
  const int64_t N = n - h - t, M = m - h - t;
  const std::vector<int> b(bi.begin() + h, bi.begin() + h + N);
  const std::vector<int> c(ci.begin() + h, ci.begin() + h + M);

  std::vector<Step> steps;
  if (N > 0 || M > 0) {
    steps = (N + 1) * (M + 1) <= in.maxTableCells ? tableSteps(b, c, hooks) : linearSteps(b, c, hooks, stop);
  }

  std::vector<DiffRangeRef> work;
  work.reserve(size_t(h + int64_t(steps.size()) + t));
  for (int64_t x = 1; x <= h; ++x) work.push_back(record(Type::Unchanged, x, x, B[x - 1]));
  for (auto s = steps.rbegin(); s != steps.rend(); ++s) {
    if (stop.every()) throw Stopped{};
    const QString& content = s->type == Type::Added ? C[h + s->j - 1] : B[h + s->i - 1];
    work.push_back(record(s->type, h + s->i, h + s->j, content));
  }
  for (int64_t y = 1; y <= t; ++y) work.push_back(record(Type::Unchanged, h + N + y, h + M + y, B[h + N + y - 1]));

  pairMoves(work, stop);
  work = regroup(work, stop);
  if (in.contextLines < 0) return work;
  return fold(work, in, stop);
}

}  // namespace

std::optional<std::vector<DiffRangeRef>> BuildDiff(const Inputs& in, const Hooks& hooks) {
  try {
    return build(in, hooks);
  } catch (const Stopped&) {
    return std::nullopt;
  }
}

// ============================================================================
// 4. Side-by-side rows
// ============================================================================

std::vector<DiffRowRef> BuildSideBySideRows(const std::vector<DiffRangeRef>& diffs) {
  std::vector<DiffRowRef> rows;
  rows.reserve(diffs.size());
  size_t i = 0;
  while (i < diffs.size()) {
    const KestovaProDiffViewerRange& r = *diffs[i];
    if (r.IsHunkHeader()) {
      auto row = fw::New<KestovaProDiffViewerRow>();
      row->IsHunkHeader = true;
      row->HeaderText = r.Content;
      row->HunkIndex = r.DestinationLineStart;
      rows.push_back(row);
      ++i;
      continue;
    }
    if (r.Type == Type::Unchanged) {
      auto row = fw::New<KestovaProDiffViewerRow>();
      row->LeftLineNum = r.LineStart;
      row->LeftContent = r.Content;
      row->RightLineNum = r.DestinationLineStart;
      row->RightContent = r.Content;
      rows.push_back(row);
      ++i;
      continue;
    }
    std::vector<const KestovaProDiffViewerRange*> left, right;
    while (i < diffs.size() && !diffs[i]->IsHunkHeader() && diffs[i]->Type != Type::Unchanged) {
      (isRemovalSide(*diffs[i]) ? left : right).push_back(diffs[i].shared().get());
      ++i;
    }
    for (size_t j = 0; j < std::max(left.size(), right.size()); ++j) {
      auto row = fw::New<KestovaProDiffViewerRow>();
      if (j < left.size()) {
        row->LeftLineNum = left[j]->LineStart;
        row->LeftContent = left[j]->Content;
        row->LeftType = left[j]->Type;
      }
      if (j < right.size()) {
        const auto* a = right[j];
        row->RightLineNum = a->DestinationLineStart >= 1 ? a->DestinationLineStart : a->LineStart;
        row->RightContent = a->Content;
        row->RightType = a->Type;
      }
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace KestovaDiffCompare
