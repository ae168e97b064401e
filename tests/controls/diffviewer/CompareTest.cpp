// The line comparison: shortcuts, records, moves, regrouping, folding,
// progress, and the common subsequence against a plain reference.

#include "tests/controls/diffviewer/DiffViewerTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace difftest {
namespace {

TEST(CompareTest, SwappedLinesMakeAMovePair) {
  // Only one of the two lines can stay in order, here x, so y becomes two records. Its arrival has
  // base number 0 because no base line comes before it. Its departure is told apart by the
  // negative second number.
  EXPECT_EQ(Describe(Diff("x\ny", "y\nx", 1)),
            (QStringList{"M 0 1 y (Moved from line 2)", "U 1 2 x", "M 2 -2 y (Moved to line 1)"}));
  // With a context of 0 even a single unchanged line folds. A hunk header has -1 as its first
  // number and the zero-based hunk index as its second. The two moved records stay visible.
  EXPECT_EQ(Describe(Diff("x\ny", "y\nx", 0)),
            (QStringList{"M 0 1 y (Moved from line 2)", "U -1 0 1 hidden lines...", "M 2 -2 y (Moved to line 1)"}));
}

TEST(CompareTest, AReplacedLineListsItsDeletionFirst) {
  EXPECT_EQ(Describe(Diff("x", "z")), (QStringList{"D 1 1 x", "A 0 1 z"}));
}

// One row of the table below. The name becomes the test's suffix and also takes part in the
// progress check, so renaming a case can change what is checked.
struct Case {
  const char* name;
  QString base, compare;
  int64_t context;
  QStringList expected;
};

class Shortcuts : public ::testing::TestWithParam<Case> {};

TEST_P(Shortcuts, GiveTheirRecordsWithoutProgress) {
  std::vector<double> progress;
  EXPECT_EQ(Describe(Diff(GetParam().base, GetParam().compare, GetParam().context, &progress)), GetParam().expected);
  // Progress must stay silent when the texts differ at most in case or when one side is empty. The
  // line ending case differs as raw text, so it is picked by its name prefix. The remaining cases
  // run the real comparison and may report.
  if (GetParam().base.compare(GetParam().compare, Qt::CaseInsensitive) == 0 || GetParam().base.isEmpty() ||
      GetParam().compare.isEmpty() || QString(GetParam().name).startsWith("lineEnd")) {
    EXPECT_TRUE(progress.empty());
  }
}

// A context of 0 folds nothing in the caseOnly and lineEndingsOnly cases, as a comparison without
// changes shows all its lines, with the base's spelling. In foldedRunOfOne the context of 1 keeps
// b next to the change, which leaves a alone to fold. In the last case the indented b is not equal
// to b, yet the two pair as a move because pairing ignores the outer white space.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shortcuts,
    ::testing::Values(Case{"bothEmpty", "", "", 1, {}},
                      Case{"baseEmpty", "", "a\nb", 3, {"A 0 1 a", "A 0 2 b"}},
                      Case{"compareEmpty", "a\r\nb", "", 1, {"D 1 0 a", "D 2 0 b"}},
                      Case{"caseOnly", "Abc\nDEF", "abc\ndef", 0, {"U 1 1 Abc", "U 2 2 DEF"}},
                      Case{"lineEndingsOnly", "a\r\nb\rc", "a\nb\nc", 0, {"U 1 1 a", "U 2 2 b", "U 3 3 c"}},
                      Case{"trailingLineEnding", "a\nb\n", "a\nb", -1, {"U 1 1 a", "U 2 2 b", "D 3 2 "}},
                      Case{"negativeContextFoldsNothing", "a\nb\nc\nd\ne", "a\nb\nc\nd\nX", -1,
                           {"U 1 1 a", "U 2 2 b", "U 3 3 c", "U 4 4 d", "D 5 5 e", "A 4 5 X"}},
                      Case{"foldedRunOfOne", "a\nb\nc", "a\nb\nX", 1, {"U -1 0 1 hidden lines...", "U 2 2 b", "D 3 3 c", "A 2 3 X"}},
                      Case{"whiteSpaceOnlyIsAMove", "a\n  b\nc", "a\nc\nb", -1,
                           {"U 1 1 a", "M 2 -2   b (Moved to line 3)", "U 3 2 c", "M 3 3 b (Moved from line 2)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompareTest, AnExpandedHunkShowsItsLinesAndTheOthersStayFolded) {
  const QString base = "a\nb\nc\nX\nd\ne\nf\nY\ng\nh";
  const QString compare = "a\nb\nc\nX2\nd\ne\nf\nY2\ng\nh";
  // Hunks are numbered from the top, 0 to 2, whether open or folded. The open one keeps its
  // header, with another caption, so its three lines follow at positions 1 to 3.
  EXPECT_EQ(Describe(Diff(base, compare, 0, nullptr, {0})),
            (QStringList{"U -1 0 Collapse 3 context lines", "U 1 1 a", "U 2 2 b", "U 3 3 c", "D 4 4 X", "A 3 4 X2",
                         "U -1 1 3 hidden lines...", "D 8 8 Y", "A 7 8 Y2", "U -1 2 2 hidden lines..."}));
}

TEST(CompareTest, TwoDeletedCopiesPairTheFirstWithTheOneAddedCopy) {
  // " q" and "q " both trim to the added "q"; the first in the list pairs.
  const QStringList got = Describe(Diff("a\n q\nq \nb", "a\nb\nq", -1));
  // A shorter list must end the test here, because the checks below index into it.
  ASSERT_EQ(got.size(), 5);
  EXPECT_EQ(got[1], "M 2 -2  q (Moved to line 3)");
  EXPECT_TRUE(got[2].startsWith("D 3 ")) << got[2].toStdString();
  EXPECT_EQ(got[4], "M 4 3 q (Moved from line 2)");
}

TEST(CompareTest, ProgressRunsFromTheFirstToTheLastRowOfTheTable) {
  std::vector<double> progress;
  Diff(Lines(120, "B"), Lines(3, "C"), 1, &progress);
  // With no line in common, all 120 base lines become table rows. Reporting every second row from
  // 0 to 120 gives 61 values, and the opening 0.05 makes 62.
  ASSERT_EQ(progress.size(), 62u);  // 0.05, then rows 0, 2, ... 120
  EXPECT_DOUBLE_EQ(progress[0], 0.05);
  EXPECT_DOUBLE_EQ(progress[1], 0.1);
  // The rows share the span from 0.1 to 0.85, so row 2 of 120 reports 0.1 + 0.0125 = 0.1125.
  EXPECT_DOUBLE_EQ(progress[2], 0.1 + (2.0 / 120) * 0.75);
  EXPECT_DOUBLE_EQ(progress.back(), 0.85);
}

TEST(CompareTest, AnEmptyBaseMiddleReportsTheLastRowsShare) {
  std::vector<double> progress;
  Diff("a\nb", "a\nx\nb", 1, &progress);
  // The common a and b are cut off first, leaving no base line against the single x. There are
  // then no rows to take a share of, so the table reports its end value at once.
  EXPECT_EQ(progress, (std::vector<double>{0.05, 0.85}));
}

TEST(CompareTest, AStopEndsTheRunWithoutAResult) {
  KestovaDiffCompare::Inputs in;
  in.base = Lines(300, "B");
  in.compare = Lines(300, "C");
  KestovaDiffCompare::Hooks hooks;
  // The stop is already requested when the run begins. The progress hook stays unset, so the run
  // must also cope without one.
  hooks.stopped = [] { return true; };
  EXPECT_FALSE(KestovaDiffCompare::BuildDiff(in, hooks).has_value());
}

// A plain quadratic longest common subsequence, the reference.
int ReferenceLcs(const QStringList& a, const QStringList& b) {
  // Row 0 and column 0 stand for an empty prefix and stay 0, so the loops can start at 1 and look
  // back without a bounds check.
  std::vector<std::vector<int>> t(size_t(a.size() + 1), std::vector<int>(size_t(b.size() + 1), 0));
  for (qsizetype i = 1; i <= a.size(); ++i)
    for (qsizetype j = 1; j <= b.size(); ++j)
      t[size_t(i)][size_t(j)] = a[i - 1].compare(b[j - 1], Qt::CaseInsensitive) == 0
                                    ? t[size_t(i - 1)][size_t(j - 1)] + 1
                                    : std::max(t[size_t(i - 1)][size_t(j)], t[size_t(i)][size_t(j - 1)]);
  return t[size_t(a.size())][size_t(b.size())];
}

class RandomPairs : public ::testing::TestWithParam<int64_t> {};

// Unchanged lines = common head + common tail + the middles' LCS (which
// includes head and tail), in the bit table and in the linear-space search.
TEST_P(RandomPairs, KeepALongestCommonSubsequenceUnchanged) {
  // The fixed seed gives both table sizes the same pairs and makes a failing round repeatable.
  std::mt19937 random(42);
  // Few distinct lines make repeats and competing matches frequent. The a and A count as equal, so
  // case folding is exercised too.
  const char* alphabet[] = {"a", "b", "c", "A", "d", ""};
  for (int round = 0; round < 200; ++round) {
    QStringList a, b;
    // Lengths run from 0 to 11.
    const int na = int(random() % 12), nb = int(random() % 12);
    for (int i = 0; i < na; ++i) a << alphabet[random() % 6];
    for (int i = 0; i < nb; ++i) b << alphabet[random() % 6];
    if (a.join(QString()).isEmpty() && a.size() < 2) continue;  // an empty text: a shortcut
    if (b.join(QString()).isEmpty() && b.size() < 2) continue;
    KestovaDiffCompare::Inputs in;
    in.base = a.join('\n');
    in.compare = b.join('\n');
    // Without folding each record stands for one line. A hunk header is also of type Unchanged and
    // would spoil the count.
    in.contextLines = -1;
    in.maxTableCells = GetParam();
    // An empty line list joins to "", a text with one empty line.
    const auto result = *KestovaDiffCompare::BuildDiff(in);
    int unchanged = 0, deleted = 0, added = 0;
    // The two ends of a move are counted apart, the source with the base's lines and the arrival
    // with the other text's. Each sum must therefore reach its text's full line count.
    for (const auto& r : result) {
      unchanged += r->Type == Type::Unchanged;
      deleted += r->Type == Type::Deleted || r->IsMoveSource();
      added += r->Type == Type::Added || (r->Type == Type::Moved && !r->IsMoveSource());
    }
    const int lcs = ReferenceLcs(in.base.split('\n'), in.compare.split('\n'));
    // Only the length is compared, since several subsequences of the same greatest length can
    // exist and the choice between them is free.
    ASSERT_EQ(unchanged, lcs) << in.base.toStdString() << " | " << in.compare.toStdString();
    EXPECT_EQ(unchanged + deleted, in.base.split('\n').size());
    EXPECT_EQ(unchanged + added, in.compare.split('\n').size());
  }
}

// A limit of 0 cells forces the linear-space search even for these short texts, which the normal
// limit would leave to the bit table.
INSTANTIATE_TEST_SUITE_P(Tables, RandomPairs, ::testing::Values(KestovaDiffCompare::kMaxTableCells, int64_t(0)),
                         [](const auto& info) { return info.param == 0 ? std::string("LinearSpace") : std::string("BitTable"); });

TEST(SideBySideRowsTest, PairBlocksByOrderAndKeepHeaders) {
  const auto rows = KestovaDiffCompare::BuildSideBySideRows(Diff("h\na\nb\nc\nk", "h\nz\nk", -1));
  QStringList got;
  for (const auto& r : rows)
    got << QStringLiteral("%1:%2|%3:%4").arg(r->LeftLineNum).arg(r->LeftContent).arg(r->RightLineNum).arg(r->RightContent);
  // Three deletions face one addition, so a pairs with z, while b and c get an empty right side
  // with line number 0. The unchanged k closes the block and keeps its own number on each side, 5
  // and 3.
  EXPECT_EQ(got, (QStringList{"1:h|1:h", "2:a|2:z", "3:b|0:", "4:c|0:", "5:k|3:k"}));
  const auto folded = KestovaDiffCompare::BuildSideBySideRows(Diff("a\nb\nc", "a\nb\nX", 0));
  // One row is the header for a and b, the other holds the deleted c beside the added X.
  ASSERT_EQ(folded.size(), 2u);
  EXPECT_TRUE(folded[0]->IsHunkHeader);
  EXPECT_EQ(folded[0]->HeaderText, "2 hidden lines...");
  EXPECT_EQ(folded[0]->HunkIndex, 0);
  EXPECT_EQ(folded[1]->RightType, Type::Added);
}

}  // namespace
}  // namespace difftest
