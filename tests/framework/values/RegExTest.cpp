// Regular expressions with replacement: letter case ignored unless the
// pattern says "(?-i)", "$&" and groups in the replacement, first match
// against all matches, and a pattern that does not compile.

#include "framework/core/Exceptions.h"
#include "framework/values/RegEx.h"

#include <gtest/gtest.h>

namespace {

struct RegExCase {
  const char* pattern;
  const char* replacement;
  bool all;
  const char* target;
  const char* expected;
};

class RegExReplace : public ::testing::TestWithParam<RegExCase> {};

TEST_P(RegExReplace, GivesTheText) {
  const RegExCase& c = GetParam();
  fw::RegEx re;
  re.SearchPattern(QString::fromUtf8(c.pattern));
  re.ReplacementPattern(QString::fromUtf8(c.replacement));
  re.ReplaceAllMatches(c.all);
  EXPECT_EQ(re.Replace(QString::fromUtf8(c.target)).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegExReplace,
    ::testing::Values(RegExCase{"b", "X", true, "aBcb", "aXcX"},          // case ignored by default
                      RegExCase{"(?-i)b", "X", true, "aBcb", "aBcX"},     // unless the pattern says so
                      RegExCase{"b", "X", false, "abcb", "aXcb"},         // first match only
                      RegExCase{"[A-Z]", " $&", true, "FocusRing", " F o c u s R i n g"},
                      RegExCase{"(?-i)[A-Z]", " $&", true, "FocusRing", " Focus Ring"},
                      RegExCase{"(a)(b)", "$2$1", true, "abab", "baba"},   // groups
                      RegExCase{"z", "X", true, "abc", "abc"},             // no match
                      RegExCase{"x", "$", true, "axb", "a$b"}));           // a lone "$" stays

TEST(RegEx, PatternThatDoesNotCompileThrows) {
  fw::RegEx re;
  re.SearchPattern(QStringLiteral("(unclosed"));
  EXPECT_THROW(re.Replace(QStringLiteral("abc")), fw::InvalidArgumentException);
}

}  // namespace
