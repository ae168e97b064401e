// The HTML-to-plain-text mail export and its tables.
//
//   1. Tokens, attributes and small helpers
//   2. The export (toEmail)
//   3. Tables as text

#include "foundation/htmlexporter/KestovaHTMLExporter.h"

#include "foundation/htmlexporter/KestovaHTMLTagPattern.h"
#include "framework/values/Text.h"

#include <QRegularExpression>

namespace KestovaHTMLExporter {

// ===========================================================================
// 1. Tokens, attributes and small helpers
// ===========================================================================
namespace {

// Turns editor HTML into a plain-text mail body. toEmail normalises the mark-up with CleanupHTML,
// has TokenizeHTML cut it into tags and texts, then walks the tokens once, adding output pieces
// that are joined at the end. Tokens inside a table are set aside until it closes and then go to
// TableToEmail, which collects the cell texts, measures the columns and draws padded lines. Tags
// are compared as whole tokens ignoring case, so one with attributes matches only where it is
// spelled out or where its first word is tested. The walk's state lives in toEmail's locals.
bool sameTag(const QString& token, QStringView tag) { return QStringView(token).compare(tag, Qt::CaseInsensitive) == 0; }

bool isOneOf(const QString& token, std::initializer_list<QStringView> tags) {
  for (QStringView tag : tags)
    if (sameTag(token, tag)) return true;
  return false;
}

// An img tag with attributes gives "<img", but a tag without a space comes back whole, closing
// bracket included, and so doesn't equal that word.
QString firstWord(const QString& token) {
  const qsizetype space = token.indexOf(u' ');
  return space < 0 ? token : token.left(space);
}

}  // namespace

QStringList TokenizeHTML(const QString& html) {
  // Must come first: the match positions below are offsets into this normalised text, not into
  // html.
  const QString text = fw::ReplaceLineEndings(html, QStringLiteral("\n"));
  QStringList tokens;
  qsizetype position = 0;
  for (auto it = detail::TagPattern().globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Only non-empty gaps become tokens, so adjacent tags are neighbours in the list. toEmail
    // relies on this when it looks at the tokens before and after the current one.
    if (m.capturedStart(0) > position) tokens << text.mid(position, m.capturedStart(0) - position);
    tokens << m.captured(0);
    position = m.capturedEnd(0);
  }
  // Also covers input without tags: position is still 0 and the whole text becomes one token.
  if (position < text.size()) tokens << text.mid(position);
  return tokens;
}

QString GetPropertyValue(const QString& tag, const QString& name) {
  QString rest = tag;
  rest.remove(u'<').remove(u'>');
  // Pieces are tried in order and the first match wins. For href="page?id=5" the value is cut at
  // the second "=", and removing the quotes leaves page?id.
  for (const QString& piece : rest.split(u' ')) {
    const qsizetype equals = piece.indexOf(u'=');
    if (equals < 1 || QStringView(piece).left(equals).compare(name, Qt::CaseInsensitive) != 0) continue;
    QString value = piece.mid(equals + 1);
    if (const qsizetype cut = value.indexOf(u'='); cut >= 0) value.truncate(cut);
    return value.remove(u'"');
  }
  return {};
}

bool isURL(const QString& text) {
  const QRegularExpression re(
      QStringLiteral(R"((?i)\b(?:(?:https?|ftp):\/\/|www\.)[-a-z0-9+&@#\/%?=~_|!:,.;]*[-a-z0-9+&@#\/%=~_|])"));
  return re.match(text).hasMatch();
}

QString Space(int64_t count, const QString& fill) {
  if (count <= 0) return {};
  return fill.repeated(qsizetype(count));
}

// ===========================================================================
// 2. The export
// ===========================================================================
QString toEmail(const QString& html, bool includeMedia, const QString& ruleText, int64_t paragraphIndent) {
  // The cleanup is a precondition of the walk: the rule branch knows only the form with a space
  // and slash, which CleanupHTML produces.
  const QStringList tokens = TokenizeHTML(CleanupHTML(html));
  const QString eol = fw::EndOfLine();
  // Kept as separate pieces because the rule branch compares the last one with eol; merging a line
  // ending into its neighbour would change the spacing there.
  QStringList pieces;
  bool inTable = false;
  QStringList tableTokens;
  QString listKind;
  int64_t itemNumber = 1;
  bool inLink = false;
  QString linkText;
  QString linkAddress;

  const qsizetype last = tokens.size() - 1;
  for (qsizetype i = 0; i <= last; ++i) {
    const QString& token = tokens[i];
    // Comes before all other rules, so links, pictures and breaks inside a table add nothing to
    // the body directly; TableToEmail sees them instead.
    if (inTable && !sameTag(token, u"</table>")) {
      tableTokens << token;
      continue;
    }
    // Link text is gathered here and written at the closing tag. The final branch skips text while
    // inLink is set, otherwise it would appear twice.
    if (inLink && !sameTag(token, u"</a>")) linkText += token;
    const QString word = firstWord(token);

    if (isOneOf(token, {u"<h1>", u"<h2>", u"<h3>", u"<h4>", u"<h5>", u"<h6>", u"</span>", u"<tr>", u"<thead>",
                        u"</thead>", u"<tbody>", u"</tbody>"})) {
    } else if (token == QStringLiteral("\\n")) {
      pieces << eol;
    } else if (sameTag(token, u"<ol>")) {
      listKind = token;
      pieces << eol;
    } else if (isOneOf(token, {u"<ul>", u"<ul data-checked=\"false\">", u"<ul data-checked=\"true\">"})) {
      // Both checklist forms are stored as a plain bulleted list, so the item branch has just two
      // kinds to compare.
      listKind = QStringLiteral("<ul>");
      pieces << eol;
    } else if (isOneOf(token, {u"</ul>", u"</ol>"})) {
      listKind.clear();
      itemNumber = 1;
    } else if (sameTag(token, u"<li>")) {
      if (sameTag(listKind, u"<ol>")) {
        pieces << QStringLiteral("    ") + QString::number(itemNumber) + QStringLiteral(". ");
        ++itemNumber;
      } else if (sameTag(listKind, u"<ul>")) {
        pieces << QStringLiteral("    - ");
      }
    } else if (sameTag(token, u"</li>")) {
      pieces << eol;
    } else if (sameTag(token, u"<hr />")) {
      // A blank line precedes the rule: one line ending is enough if the output already ends in
      // one, while after running text the first merely finishes that line.
      const bool afterLineEnd = pieces.isEmpty() || pieces.last() == eol;
      pieces << (afterLineEnd ? eol : eol + eol) + ruleText + eol + eol;
    } else if (sameTag(token, u"<p>")) {
      // The bounds test has to stay ahead of tokens[i + 2]. A paragraph holding a single picture
      // gets a line ending but no indent.
      const bool pictureOnly = i >= 2 && i + 2 <= last && sameTag(tokens[i + 2], u"</p>") &&
                               sameTag(firstWord(tokens[i + 1]), u"<img");
      if (pictureOnly) pieces << eol;
      else pieces << (i > 0 ? eol : QString()) + Space(paragraphIndent, QStringLiteral(" "));
    } else if (sameTag(token, u"</p>")) {
    } else if (isOneOf(token, {u"<br>", u"<br/>", u"<br />"})) {
      pieces << eol;
    } else if (sameTag(token, u"<table>")) {
      inTable = true;
    } else if (sameTag(token, u"</table>")) {
      inTable = false;
      pieces << eol + TableToEmail(tableTokens);
      pieces << eol;
      tableTokens.clear();
    } else if (isOneOf(token, {u"</h1>", u"</h2>", u"</h3>", u"</h4>", u"</h5>", u"</h6>"})) {
      pieces << eol + QStringLiteral("-----");
    } else if (sameTag(token, u"<blockquote>")) {
      // A closed quotation and a rule have both ended their line already, so another line ending
      // would leave a gap.
      const bool joined = i == 0 || isOneOf(tokens[i - 1], {u"</blockquote>", u"<hr />"});
      if (!joined) pieces << eol;
      pieces << QStringLiteral("> ");
    } else if (sameTag(token, u"</blockquote>")) {
      pieces << eol;
    } else if (sameTag(token, u"</tr>")) {
      pieces << QStringLiteral("|") + eol;
    } else if (isOneOf(token, {u"<th>", u"<td>"})) {
      pieces << QStringLiteral("|\t");
    } else if (isOneOf(token, {u"</th>", u"</td>"})) {
      pieces << QStringLiteral("\t");
    } else if (sameTag(token, u"</a>")) {
      pieces << linkText + u'(' + linkAddress + u')';
      inLink = false;
      linkText.clear();
      linkAddress.clear();
    } else if (sameTag(word, u"<a")) {
      linkAddress = GetPropertyValue(token, QStringLiteral("href"));
      inLink = true;
    } else if (sameTag(word, u"<span")) {
    } else if (sameTag(word, u"<iframe") || sameTag(word, u"<audio")) {
      if (includeMedia) pieces << eol + GetPropertyValue(token, QStringLiteral("src"));
    } else if (sameTag(word, u"<img")) {
      const QString source = GetPropertyValue(token, QStringLiteral("src"));
      // A source that holds no web address, such as a relative path, is shown as [image].
      if (includeMedia) pieces << (isURL(source) ? source : QStringLiteral("[image]"));
    } else if (token.startsWith(u'<')) {
      // Tags no rule names are dropped; their text stays.
    } else if (!inLink) {
      pieces << token;
    }
  }
  return pieces.join(QString());
}

// ===========================================================================
// 3. Tables as text
// ===========================================================================
QString StripTags(const QString& text) {
  QString out = text;
  // Removing a tag can join its surroundings into a new one: "<<b>i>" becomes "<i>", which the
  // second round removes. Each round that changes the text shortens it, so the loop ends.
  for (;;) {
    QString next = out;
    next.remove(detail::TagPattern());
    if (next == out) return out;
    out = next;
  }
}

QString Pad(const QString& text, int64_t width) {
  const int64_t length = fw::Length(text);
  if (length >= width) return text;
  // Integer division puts the odd space on the right: "ab" in width 5 gets one space before and
  // two after.
  const int64_t before = (width - length) / 2;
  return Space(before, QStringLiteral(" ")) + text + Space(width - length - before, QStringLiteral(" "));
}

void TableGetValues(const QStringList& tokens, QStringList& headers, std::vector<QStringList>& rows) {
  bool inHead = false;
  qsizetype opened = 0;
  bool skipCell = false;
  QStringList row;
  auto cellText = [&](qsizetype closing) {
    QString text;
    // Tokens are joined with nothing between them, so a break inside a cell disappears and the
    // words on either side meet.
    for (qsizetype k = opened + 1; k < closing; ++k) text += StripTags(tokens[k]);
    return text;
  };
  for (qsizetype k = 0; k < tokens.size(); ++k) {
    const QString& token = tokens[k];
    if (sameTag(token, u"<thead>")) {
      inHead = true;
    } else if (sameTag(token, u"</thead>")) {
      inHead = false;
    } else if (isOneOf(token, {u"<th>", u"<td>"})) {
      opened = k;
      // Ends the effect of an earlier hidden cell; without this reset the following cells would be
      // left out too.
      skipCell = false;
    } else if (sameTag(token, u"</th>")) {
      headers << cellText(k);
    } else if (sameTag(token, u"</td>")) {
      if (!skipCell) row << cellText(k);
    } else if (sameTag(token, u"</tr>")) {
      if (!inHead) {
        rows.push_back(row);
        row.clear();
      }
    } else if (sameTag(token, u"<td class=\"tdbr\">")) {
      // The editor pages hide cells of this class; the cell keeps its opening.
      skipCell = true;
    }
  }
}

std::vector<int> TableGetColWidths(const std::vector<QStringList>& rows) {
  std::vector<int> widths;
  for (const QStringList& row : rows) {
    for (qsizetype c = 0; c < row.size(); ++c) {
      const int length = fw::Length(row[c]);
      // c rises from 0 without gaps, so it is at most widths.size() and push_back lands exactly at
      // index c. Rows (a, bbb) and (cc, d, e) give widths 2, 3, 1.
      if (size_t(c) >= widths.size()) widths.push_back(length);
      else widths[size_t(c)] = std::max(widths[size_t(c)], length);
    }
  }
  return widths;
}

QString TableToEmail(const QStringList& tokens) {
  QStringList headers;
  std::vector<QStringList> rows;
  TableGetValues(tokens, headers, rows);
  const std::vector<int> widths = TableGetColWidths(rows);

  // One leading bar, then each column's width plus its closing bar: widths 2 and 3 give 1 + 3 + 4
  // = 8 dashes.
  int64_t separatorLength = 1;
  for (int w : widths) separatorLength += w + 1;
  const QString separator = Space(separatorLength, QStringLiteral("-"));
  // A header cell beyond the body's columns has no column width: it takes
  // its own text's.
  auto width = [&widths](qsizetype c, const QString& text) {
    return size_t(c) < widths.size() ? int64_t(widths[size_t(c)]) : int64_t(fw::Length(text));
  };

  QStringList lines;
  lines << separator;
  if (!headers.isEmpty()) {
    QString line = QStringLiteral("|");
    for (qsizetype c = 0; c < headers.size(); ++c) line += Pad(headers[c], width(c, headers[c])) + u'|';
    lines << line << separator;
  }
  for (const QStringList& row : rows) {
    QString line = QStringLiteral("|");
    for (qsizetype c = 0; c < row.size(); ++c) line += Pad(row[c], width(c, row[c])) + u'|';
    lines << line;
  }
  lines << separator;
  // The last line gets no line ending; toEmail adds it after the table.
  return lines.join(fw::EndOfLine());
}

}  // namespace KestovaHTMLExporter
