// The entity table and the codec.
//
//   1. The entity table (generated from EntityPairs.txt)
//   2. One reference and the mark-up clean-up
//   3. The encoder
//   4. The decoder
//   5. The tag-skipping forms

#include "foundation/htmlexporter/KestovaHTMLExporter.h"

#include "foundation/htmlexporter/KestovaHTMLTagPattern.h"
#include "framework/values/Text.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace KestovaHTMLExporter {

// ===========================================================================
// 1. The entity table
// ===========================================================================
namespace {

struct EntityRow {
  const char32_t* character;
  const char* entity;
};

constexpr EntityRow kEntityRows[] = {
#include "htmlexporter/EntityTable.inc"
};

std::vector<fw::Ref<fw::Pair>>& entityList() {
  static std::vector<fw::Ref<fw::Pair>> list;
  return list;
}

}  // namespace

const std::vector<fw::Ref<fw::Pair>>& EntityPairs() { return entityList(); }

void getEntityPairs() {
  std::vector<fw::Ref<fw::Pair>>& list = entityList();
  if (!list.empty()) return;
  // Built aside and published whole: a fill that fails leaves the list empty,
  // so the next call tries again instead of living with a short table.
  std::vector<fw::Ref<fw::Pair>> rows;
  rows.reserve(std::size(kEntityRows));
  for (const EntityRow& row : kEntityRows) {
    rows.push_back(fw::New<fw::Pair>(fw::Variant(QString::fromUcs4(row.character)),
                                     fw::Variant(QString::fromLatin1(row.entity))));
  }
  list.swap(rows);
}

// ===========================================================================
// 2. One reference and the mark-up clean-up
// ===========================================================================
QString FromEntity(const QString& entity) {
  if (entity.startsWith(u"&#") && entity.endsWith(u';') && entity.size() >= 3) {
    const QString number = entity.mid(2, entity.size() - 3);
    if (!fw::IsNumeric(fw::Variant(number))) return {};
    const double value = std::trunc(fw::Val(number));
    // 0 and what is no Unicode scalar value decode to nothing, so the
    // decoder leaves the reference in the text.
    if (!(value >= 1 && value <= 0x10FFFF)) return {};
    return fw::Chr(int64_t(value));
  }
  if (entity.startsWith(u'&') && entity.endsWith(u';')) {
    for (const fw::Ref<fw::Pair>& row : EntityPairs()) {
      if (row->Right().ToString() == entity) return row->Left().ToString();
    }
  }
  return {};
}

QString CleanupHTML(const QString& html) {
  static const struct {
    const char16_t* find;
    const char16_t* replacement;
  } kSteps[] = {
      {u"<p><br></p>", u"<br />"}, {u"<p><br /></p>", u"<br />"}, {u"<p><br/></p>", u"<br />"},
      {u"<hr>", u"<hr />"},        {u"<hr/>", u"<hr />"},         {u"<br>", u"<br />"},
      {u"<br/>", u"<br />"},       {u"<p></p>", u""},
  };
  QString out = html;
  for (const auto& step : kSteps) {
    out = fw::ReplaceAll(out, QString::fromUtf16(step.find), QString::fromUtf16(step.replacement));
  }
  return out;
}

// ===========================================================================
// 3. The encoder
// ===========================================================================
namespace {

// The rows the encoder applies (all but the first, "&", and the last, the
// plain space), by their single code point; the decomposed u with diaeresis
// is the one two-point row and is matched on its own.
struct EncodeTable {
  QHash<char32_t, QString> single;
  QString decomposedU;
  QString decomposedUEntity;
};

const EncodeTable& encodeTable() {
  static const EncodeTable table = [] {
    getEntityPairs();
    EncodeTable t;
    const std::vector<fw::Ref<fw::Pair>>& rows = EntityPairs();
    for (size_t i = 1; i + 1 < rows.size(); ++i) {
      const QString left = rows[i]->Left().ToString();
      const QList<uint> points = left.toUcs4();
      if (points.size() == 1) {
        t.single.insert(char32_t(points[0]), rows[i]->Right().ToString());
      } else {
        t.decomposedU = left;
        t.decomposedUEntity = rows[i]->Right().ToString();
      }
    }
    return t;
  }();
  return table;
}

}  // namespace

// One pass gives what the rows applied one after the other give: every
// replacement is ASCII ending in ";", so no row can match across one.
QString HTMLEntityEncode(const QString& text) {
  getEntityPairs();
  const EncodeTable& table = encodeTable();
  QString out;
  out.reserve(text.size() + text.size() / 4);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    if (!table.decomposedU.isEmpty() && QStringView(text).mid(i).startsWith(table.decomposedU)) {
      out += table.decomposedUEntity;
      i += table.decomposedU.size();
      continue;
    }
    const QChar c = text[i];
    if (c == u' ' && i + 1 < n && text[i + 1] == u' ') {
      out += QStringLiteral(" &nbsp;");
      i += 2;
      continue;
    }
    char32_t point = c.unicode();
    qsizetype width = 1;
    if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
      point = QChar::surrogateToUcs4(c, text[i + 1]);
      width = 2;
    }
    if (const auto it = table.single.constFind(point); it != table.single.constEnd()) {
      out += *it;
    } else if (point > 126) {
      out += QStringLiteral("&#") + QString::number(uint(point)) + u';';
    } else {
      out += c;
    }
    i += width;
  }
  return out;
}

// ===========================================================================
// 4. The decoder
// ===========================================================================
namespace {

const QRegularExpression& namedReference() {
  static const QRegularExpression re(QStringLiteral(R"(&(\w+);)"), QRegularExpression::CaseInsensitiveOption);
  return re;
}

const QRegularExpression& numericReference() {
  static const QRegularExpression re(QStringLiteral(R"(&#(?:[a-z0-9]{2,8}|#[0-9]{2,3}+);)"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re;
}

bool partOfReference(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
         c == u'#';
}

// One pass of the decoder: every match is replaced by FromEntity's answer,
// and the search goes on from the "&" that could start a reference through
// the replaced spot, so references a replacement forms are decoded in their
// turn. A match that decodes to nothing is deleted (deleteUnknown) or kept.
//
// The text is rewritten in place: buf[0, w) is the result so far and
// buf[r, n) what is still to be searched, w <= r, so each replacement costs
// its own length rather than a copy of the text.
QString decodePass(const QString& text, const QRegularExpression& re, bool deleteUnknown) {
  QString buf = text;
  // The engine checks the whole subject before each search unless told not
  // to, which would make the pass quadratic. buf[r, n) stays valid UTF-16
  // when the text is (whole characters replace whole references), so the
  // text is checked once; other text keeps the engine's check.
  const auto options = QStringView(text).isValidUtf16() ? QRegularExpression::DontCheckSubjectStringMatchOption
                                                        : QRegularExpression::NoMatchOption;
  qsizetype w = 0;
  qsizetype r = 0;
  // buf[runFrom, runTo): reference characters with no "&" before them, so a
  // long word is walked back over once, not after every replacement.
  qsizetype runFrom = -1;
  qsizetype runTo = -1;
  auto move = [&buf](qsizetype from, qsizetype to, qsizetype count) {
    if (count > 0 && from != to) std::memmove(buf.data() + to, buf.data() + from, size_t(count) * sizeof(QChar));
  };
  for (;;) {
    qsizetype start = 0;
    qsizetype end = 0;
    {
      // The match holds a copy of buf: it must be gone before buf is written.
      const QRegularExpressionMatch m = re.match(buf, r, QRegularExpression::NormalMatch, options);
      if (!m.hasMatch()) break;
      start = m.capturedStart(0);
      end = m.capturedEnd(0);
    }
    const QString decoded = FromEntity(buf.mid(start, end - start));
    move(r, w, start - r);
    w += start - r;
    if (decoded.isEmpty() && !deleteUnknown) {
      move(start, w, end - start);
      w += end - start;
      r = end;
      continue;
    }
    // A character is at most two code units; a reference at least three.
    r = end - decoded.size();
    std::copy(decoded.cbegin(), decoded.cend(), buf.begin() + r);
    qsizetype back = w;
    while (back > 0 && partOfReference(buf[back - 1])) {
      if (back == runTo) {
        back = runFrom;
        break;
      }
      --back;
    }
    if (back > 0 && buf[back - 1] == u'&') {
      --back;
      r -= w - back;
      move(back, r, w - back);
      w = back;
      runFrom = runTo = -1;
    } else {
      runFrom = back;
      runTo = w;
    }
  }
  move(r, w, buf.size() - r);
  w += buf.size() - r;
  buf.truncate(w);
  return buf;
}

}  // namespace

QString HTMLEntityDecode(const QString& text) {
  if (!text.contains(u'&')) return text;
  getEntityPairs();
  return decodePass(decodePass(text, namedReference(), true), numericReference(), false);
}

// ===========================================================================
// 5. The tag-skipping forms
// ===========================================================================
namespace {

QString convertBetweenTags(const QString& text, QString (*convert)(const QString&)) {
  QString out;
  qsizetype position = 0;
  bool anyTag = false;
  for (auto it = detail::TagPattern().globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    anyTag = true;
    if (m.capturedStart(0) > position) out += convert(text.mid(position, m.capturedStart(0) - position));
    out += m.capturedView(0);
    position = m.capturedEnd(0);
  }
  if (!anyTag) return convert(text);
  if (position < text.size()) out += convert(text.mid(position));
  return out;
}

}  // namespace

QString HTMLEscape(const QString& text, Escapes escapes) {
  if (escapes == Escapes::Entities) {
    // The encoder keeps "&" as it is (for text holding references already),
    // so plain text's own "&" goes first; the encoder does the rest.
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    return HTMLEntityEncode(out);
  }
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '"': out += QLatin1String("&quot;"); break;
      case '\'': out += escapes == Escapes::Attribute ? QLatin1String("&#39;") : QLatin1String("'"); break;
      default: out += c;
    }
  }
  return out;
}

QString HTMLEntityEncodeSkipTags(const QString& text) { return convertBetweenTags(text, HTMLEntityEncode); }
QString HTMLEntityDecodeSkipTags(const QString& text) { return convertBetweenTags(text, HTMLEntityDecode); }

}  // namespace KestovaHTMLExporter
