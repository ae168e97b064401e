#pragma once
// A regular expression with a replacement: SearchPattern is matched ignoring
// letter case unless the pattern turns that off itself ("(?-i)"), as the
// framework's expressions do. In ReplacementPattern "$&" stands for the
// whole match and "$1" to "$9" for a group; Replace changes the first match,
// or every match with ReplaceAllMatches.

#include <QString>

namespace fw {

class RegEx {
 public:
  QString SearchPattern() const { return searchPattern_; }
  void SearchPattern(const QString& pattern) { searchPattern_ = pattern; }
  QString ReplacementPattern() const { return replacementPattern_; }
  void ReplacementPattern(const QString& pattern) { replacementPattern_ = pattern; }
  bool ReplaceAllMatches() const { return replaceAllMatches_; }
  void ReplaceAllMatches(bool on) { replaceAllMatches_ = on; }

  // The target with the match(es) replaced; unchanged when nothing matches.
  // InvalidArgumentException for a pattern that does not compile.
  QString Replace(const QString& target) const;

 private:
  QString searchPattern_;
  QString replacementPattern_;
  bool replaceAllMatches_ = false;
};

}  // namespace fw
