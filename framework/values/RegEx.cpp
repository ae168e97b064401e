/*
 * Compiles the pattern on every call, walks the matches from left to right, and joins the text
 * between them with the replacement expanded for each match.
 */
#include "framework/values/RegEx.h"

#include "framework/core/Exceptions.h"

#include <QRegularExpression>

namespace fw {

namespace {

QString expandReplacement(const QString& pattern, const QRegularExpressionMatch& match) {
  QString out;
  out.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'$' && i + 1 < pattern.size()) {
      const QChar next = pattern[i + 1];
      if (next == u'&') {
        out += match.captured(0);
        ++i;
        continue;
      }
      if (next >= u'1' && next <= u'9') {
        // A group that does not exist or took no part in the match adds nothing, and its "$n"
        // still disappears.
        out += match.captured(next.digitValue());
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace

QString RegEx::Replace(const QString& target) const {
  const QRegularExpression re(searchPattern_, QRegularExpression::CaseInsensitiveOption);
  if (!re.isValid()) throw InvalidArgumentException("Invalid regular expression: " + re.errorString());
  QString out;
  qsizetype last = 0;
  auto it = re.globalMatch(target);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    out += target.mid(last, m.capturedStart(0) - last);
    out += expandReplacement(replacementPattern_, m);
    last = m.capturedEnd(0);
    if (!replaceAllMatches_) break;
  }
  // The tail after the last replaced match; with no match, last is still 0 and this is the whole
  // target.
  out += target.mid(last);
  return out;
}

}  // namespace fw
