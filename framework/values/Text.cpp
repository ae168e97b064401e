// Text functions and number texts.
//
// Sections:
//   1. Character positions (code points over UTF-16)
//   2. Parts, searching, changing, fields
//   3. Character codes
//   4. Reading numbers (Val, IsNumeric, ToInteger)
//   5. Decimal digits (shared with the JSON writer)
//   6. Writing numbers (Str, DoubleToString, Format)

#include "framework/values/Text.h"

#include "framework/core/Exceptions.h"
#include "framework/values/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace fw {

// ===========================================================================
// 1. Character positions
// ===========================================================================
namespace {

// The index must lie inside the text, as s[i] is read before any bounds check. A lone surrogate is
// no pair, so the position functions count it as one character.
bool isPair(QStringView s, qsizetype i) {
  return s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
}

// The UTF-16 index of character `cp`, clamped to the end. Cost: O(cp).
qsizetype unitOf(QStringView s, qsizetype cp) {
  qsizetype i = 0;
  while (cp > 0 && i < s.size()) {
    i += isPair(s, i) ? 2 : 1;
    --cp;
  }
  return i;
}

// The number of characters before UTF-16 index `unit`.
qsizetype charsBefore(QStringView s, qsizetype unit) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < unit && i < s.size(); ++n) i += isPair(s, i) ? 2 : 1;
  return n;
}

}  // namespace

// Walks the whole text, so the cost grows with its size. An emoji stored as a surrogate pair
// counts as 1 although it takes two units.
int Length(const QString& s) { return int(charsBefore(s, s.size())); }

int UnitIndex(const QString& s, int index) { return index <= 0 ? 0 : int(unitOf(s, index)); }

// An index between the two halves of a pair counts that pair as passed: in a text of one pair,
// unit 1 gives 1, just as unit 2 does.
int CharacterIndex(const QString& s, int unit) { return unit <= 0 ? 0 : int(charsBefore(s, unit)); }

// Copies pairs and ordinary units and drops every lone surrogate, so the result can be shorter
// than the input but holds only complete characters.
QString WholeCharacters(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (isPair(s, i)) {
      out += s[i];
      out += s[++i];
    } else if (!s[i].isSurrogate()) {
      out += s[i];
    }
  }
  return out;
}

// Measures in UTF-16 units how much the two texts share at the start and then at the end. Both
// counts step back when they would cut a surrogate pair in either text, as happens when two emoji
// differ only in their second half.
SharedEnds SharedEndsOf(const QString& a, const QString& b) {
  const qsizetype common = std::min(a.size(), b.size());
  auto inPair = [](const QString& t, qsizetype at) {
    return at > 0 && at < t.size() && t[at - 1].isHighSurrogate() && t[at].isLowSurrogate();
  };
  SharedEnds ends;
  qsizetype& start = ends.start;
  while (start < common && a[start] == b[start]) ++start;
  while (start > 0 && (inPair(a, start) || inPair(b, start))) --start;
  // The end may only use what the start has left, so the two never overlap: for "aa" and "aaa" the
  // start takes 2 and the end gets 0.
  qsizetype& end = ends.end;
  while (end < common - start && a[a.size() - 1 - end] == b[b.size() - 1 - end]) ++end;
  while (end > 0 && (inPair(a, a.size() - end) || inPair(b, b.size() - end))) --end;
  return ends;
}

// Cuts an edit back to the limit by shortening only the changed run, so text around it survives.
// With before "abcd", after "abXYZcd" and limit 5, the shared ends are 2 and 2, the run is "XYZ",
// one character of it fits, and the result is "abXcd" with the caret at 3. A limit of 0 or less
// means no limit.
LimitedEdit LimitEdit(const QString& before, const QString& after, int limit) {
  const int length = Length(after);
  if (limit <= 0 || length <= limit) return {after, CharacterIndex(after, int(after.size()))};
  const auto [prefix, suffix] = SharedEndsOf(before, after);
  const QStringView run = QStringView(after).mid(prefix, after.size() - prefix - suffix);
  const int rest = length - int(charsBefore(run, run.size()));
  // The limit counts characters but the cut needs units, hence the conversion. When the shared
  // ends alone exceed the limit, none of the run is kept and the text stays longer than the limit.
  const qsizetype kept = unitOf(run, std::max(0, limit - rest));
  LimitedEdit edit;
  edit.text = after.left(prefix + kept) + after.right(suffix);
  edit.caret = int(charsBefore(edit.text, prefix + kept));
  return edit;
}

// ===========================================================================
// 2. Parts, searching, changing, fields
// ===========================================================================
QString Left(const QString& s, int count) {
  if (count <= 0) return {};
  return s.left(unitOf(s, count));
}

QString Right(const QString& s, int count) {
  if (count <= 0) return {};
  // Characters can only be counted from the front here, so the last count characters are found by
  // skipping the first len - count.
  const int len = Length(s);
  if (count >= len) return s;
  return s.mid(unitOf(s, len - count));
}

// Start is zero-based and both numbers count characters. A negative start becomes 0 without
// shortening the length, and a negative length means everything up to the end.
QString Middle(const QString& s, int start, int length) {
  if (start < 0) start = 0;
  const qsizetype u0 = unitOf(s, start);
  if (u0 >= s.size() || length == 0) return {};
  if (length < 0) return s.mid(u0);
  // Measured from u0 onward, so the walk does not go over the skipped characters again.
  const qsizetype span = unitOf(QStringView(s).mid(u0), length);
  return s.mid(u0, span);
}

// The one-based form of Middle: a start of 1 or less is the first character, and a negative length
// still runs to the end.
QString Mid(const QString& s, int start, int length) { return Middle(s, (start < 1 ? 1 : start) - 1, length); }

// Takes and returns character positions while the search itself runs on UTF-16 units, so the start
// is converted on the way in and the hit on the way out. An empty search text is never found,
// which InStr reports as 0.
int IndexOf(const QString& s, const QString& find, int start, Qt::CaseSensitivity cs) {
  if (find.isEmpty()) return -1;
  if (start < 0) start = 0;
  const qsizetype u0 = unitOf(s, start);
  const qsizetype r = s.indexOf(find, u0, cs);
  return r < 0 ? -1 : int(charsBefore(s, r));
}

// One-based: the -1 for "not found" becomes 0 and a hit at the first character becomes 1.
int InStr(const QString& s, const QString& find) { return IndexOf(s, find, 0) + 1; }

int InStr(int start, const QString& s, const QString& find) {
  return IndexOf(s, find, (start < 1 ? 1 : start) - 1) + 1;
}

bool Contains(const QString& s, const QString& find, Qt::CaseSensitivity cs) {
  return !find.isEmpty() && s.contains(find, cs);
}

int Compare(const QString& a, const QString& b, Qt::CaseSensitivity cs) {
  const int r = QString::compare(a, b, cs);
  // QString::compare promises only the sign of its result, so it is reduced to exactly -1, 0 or 1.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int StrComp(const QString& a, const QString& b, int mode) {
  return Compare(a, b, mode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

QString Trim(const QString& s) { return s.trimmed(); }

QString TrimLeft(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  return s.mid(i);
}

QString TrimRight(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

QString Lowercase(const QString& s) { return s.toLower(); }
QString Uppercase(const QString& s) { return s.toUpper(); }

// Raises a letter that follows a non-word character and lowers the other letters, so "o'NEIL"
// becomes "O'neil". Digits count as part of a word too: "3D" becomes "3d".
QString Titlecase(const QString& s) {
  // Apostrophes belong to the word, so "don't" stays one word.
  auto inWord = [](char32_t cp) {
    return QChar::isLetterOrNumber(cp) || QChar::isMark(cp) || cp == U'\'' || cp == 0x2019;
  };
  QString out;
  out.reserve(s.size());
  bool prevInWord = false;
  for (qsizetype i = 0; i < s.size();) {
    const qsizetype step = isPair(s, i) ? 2 : 1;
    const char32_t cp = step == 2 ? QChar::surrogateToUcs4(s[i], s[i + 1]) : s[i].unicode();
    const QString ch = s.mid(i, step);
    if (QChar::isLetter(cp)) out += prevInWord ? ch.toLower() : ch.toUpper();
    else out += ch;
    prevInWord = inWord(cp);
    i += step;
  }
  return out;
}

// Changes the first match only, ignoring letter case; ReplaceAll does the same for all matches. An
// empty search text leaves the input as it is in both.
QString Replace(const QString& s, const QString& find, const QString& replacement) {
  if (find.isEmpty()) return s;
  const qsizetype r = s.indexOf(find, 0, Qt::CaseInsensitive);
  if (r < 0) return s;
  return s.left(r) + replacement + s.mid(r + find.size());
}

QString ReplaceAll(const QString& s, const QString& find, const QString& replacement) {
  if (find.isEmpty()) return s;
  QString out = s;
  return out.replace(find, replacement, Qt::CaseInsensitive);
}

QString EndOfLine() { return QStringLiteral("\n"); }

QString ReplaceLineEndings(const QString& s, const QString& lineEnd) {
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == u'\r') {
      // A CR LF pair is one line end, so the LF is skipped here; otherwise it would add a second
      // one on the next round.
      if (i + 1 < s.size() && s[i + 1] == u'\n') ++i;
      out += lineEnd;
    } else if (c == u'\n') {
      out += lineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

// An empty text gives an empty list, not a list with one empty part, which agrees with CountFields
// returning 0. Empty parts between delimiters are kept: "a,,b" gives three. An empty delimiter
// splits into characters without cutting surrogate pairs.
QStringList Split(const QString& s, const QString& delimiter) {
  if (s.isEmpty()) return {};
  if (delimiter.isEmpty()) {
    QStringList chars;
    for (qsizetype i = 0; i < s.size();) {
      const qsizetype step = isPair(s, i) ? 2 : 1;
      chars << s.mid(i, step);
      i += step;
    }
    return chars;
  }
  return s.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

QString Join(const QStringList& parts, const QString& delimiter) { return parts.join(delimiter); }

// Fields are separators plus one. Each search resumes after the whole separator, so matches do not
// overlap: "aaa" with "aa" holds one separator and two fields.
int CountFields(const QString& s, const QString& separator) {
  if (s.isEmpty()) return 0;
  if (separator.isEmpty()) return 1;
  int n = 1;
  for (qsizetype at = s.indexOf(separator, 0, Qt::CaseInsensitive); at >= 0;
       at = s.indexOf(separator, at + separator.size(), Qt::CaseInsensitive))
    ++n;
  return n;
}

// The index is one-based. An index past the last field gives an empty string, the same as a field
// that is empty, so use CountFields to tell them apart.
QString NthField(const QString& s, const QString& separator, int index) {
  if (index < 1 || s.isEmpty()) return {};
  if (separator.isEmpty()) return index == 1 ? s : QString();
  qsizetype begin = 0;
  // Steps over index - 1 separators. For field 2 of "a,b,c" begin moves to 2, the next separator
  // is at 3, and the result is "b".
  for (int field = 1; field < index; ++field) {
    const qsizetype at = s.indexOf(separator, begin, Qt::CaseInsensitive);
    if (at < 0) return {};
    begin = at + separator.size();
  }
  const qsizetype end = s.indexOf(separator, begin, Qt::CaseInsensitive);
  return end < 0 ? s.mid(begin) : s.mid(begin, end - begin);
}

// ===========================================================================
// 3. Character codes
// ===========================================================================
QString Chr(int64_t codePoint) {
  // Surrogate codes are refused along with numbers outside Unicode, because on their own they are
  // not characters; the result is then empty.
  if (codePoint < 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return {};
  const char32_t cp = char32_t(codePoint);
  return QString::fromUcs4(&cp, 1);
}

// Gives the code point of the first character, joining a surrogate pair into one number. An empty
// text gives 0, just as a text that starts with U+0000 does.
int Asc(const QString& s) {
  if (s.isEmpty()) return 0;
  if (isPair(s, 0)) return int(QChar::surrogateToUcs4(s[0], s[1]));
  return s[0].unicode();
}

// ===========================================================================
// 4. Reading numbers
// ===========================================================================
namespace {

// ASCII digits only, unlike QChar::isDigit, which accepts digits of other scripts. The number
// readers narrow these characters to char and rely on that.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Gives -1 for a digit too large for the base as well as for other characters, so "8" ends an
// octal literal.
int digitIn(QChar c, int base) {
  int d = -1;
  if (c >= u'0' && c <= u'9') d = c.unicode() - '0';
  else if (c >= u'a' && c <= u'f') d = c.unicode() - 'a' + 10;
  else if (c >= u'A' && c <= u'F') d = c.unicode() - 'A' + 10;
  return d >= 0 && d < base ? d : -1;
}

// A "&h", "&o" or "&b" literal at `pos`: its base, or 0.
int radixAt(QStringView s, qsizetype pos) {
  // Both the "&" and the letter must be present, so a position at the end of the text is allowed
  // and gives 0.
  if (pos + 1 >= s.size() || s[pos] != u'&') return 0;
  switch (s[pos + 1].toLower().unicode()) {
    case 'h': return 16;
    case 'o': return 8;
    case 'b': return 2;
    default: return 0;
  }
}

// Scans a decimal number at `pos` into `ascii` (sign, digits, point,
// exponent); returns the index after it, or `pos` when there is none.
qsizetype scanDecimal(QStringView s, qsizetype pos, std::string& ascii, bool& negativeExponent) {
  qsizetype i = pos;
  ascii.clear();
  negativeExponent = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    // Only the minus is copied: std::from_chars rejects a leading plus.
    if (s[i] == u'-') ascii += '-';
    ++i;
  }
  bool digits = false;
  while (i < s.size() && isDigit(s[i])) {
    ascii += char(s[i].unicode());
    ++i;
    digits = true;
  }
  if (i < s.size() && s[i] == u'.') {
    qsizetype j = i + 1;
    std::string frac;
    while (j < s.size() && isDigit(s[j])) frac += char(s[j++].unicode());
    // Digits on either side are enough, so "5." and ".5" are numbers, while a lone "." is not and
    // leaves the position untouched.
    if (digits || !frac.empty()) {
      ascii += '.';
      ascii += frac;
      digits = true;
      i = j;
    }
  }
  if (!digits) return pos;
  if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
    qsizetype j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
      if (s[j] == u'-') {
        exp += '-';
        negativeExponent = true;
      }
      ++j;
    }
    const qsizetype firstExpDigit = j;
    while (j < s.size() && isDigit(s[j])) exp += char(s[j++].unicode());
    // An exponent counts only with at least one digit. For "2e-" the scan ends before the "e" with
    // the number 2, and the flag set by the minus has to be cleared again.
    if (j > firstExpDigit) {
      ascii += exp;
      i = j;
    } else {
      negativeExponent = false;
    }
  }
  return i;
}

// Expects text produced by scanDecimal. std::from_chars always reads "." as the decimal point,
// whatever the locale.
double parseScanned(const std::string& ascii, bool negativeExponent) {
  double value = 0;
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  const auto r = std::from_chars(first, last, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on overflow and underflow.
    const bool negative = !ascii.empty() && ascii[0] == '-';
    const size_t nonZero = ascii.find_first_of("123456789");
    const size_t point = ascii.find('.');
    const bool tiny = negativeExponent || (nonZero != std::string::npos && point != std::string::npos && nonZero > point);
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -HUGE_VAL : HUGE_VAL;
  }
  return value;
}

}  // namespace

// Reads as much of the text as forms a number and ignores the rest, so "12abc" gives 12, and a
// text that does not start with a number gives 0.
double Val(const QString& text) {
  const QStringView s(text);
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  if (const int base = radixAt(s, i)) {
    double v = 0;
    for (qsizetype j = i + 2; j < s.size(); ++j) {
      const int d = digitIn(s[j], base);
      if (d < 0) break;
      // For "&hFF" this goes 15, then 15 * 16 + 15 = 255. Adding up in a double means a very long
      // literal loses low digits instead of wrapping around.
      v = v * base + d;
    }
    return v;
  }
  std::string ascii;
  bool negExp = false;
  if (scanDecimal(s, i, ascii, negExp) == i) return 0;
  return parseScanned(ascii, negExp);
}

// Stricter than Val: apart from surrounding spaces, the whole text must be a number. "12abc" fails
// here although Val reads 12 from it.
bool IsNumeric(const Variant& v) {
  if (v.IsNumeric()) return true;
  if (v.Type() != Variant::Types::String) return false;
  const QString text = v.ToString().trimmed();
  const QStringView s(text);
  if (s.isEmpty()) return false;
  if (const int base = radixAt(s, 0)) {
    // A bare "&h" has no digits, and without this check the loop below would have nothing to
    // reject and accept it.
    if (s.size() == 2) return false;
    for (qsizetype j = 2; j < s.size(); ++j)
      if (digitIn(s[j], base) < 0) return false;
    return true;
  }
  std::string ascii;
  bool negExp = false;
  return scanDecimal(s, 0, ascii, negExp) == s.size();
}

// Accepts an optional sign and decimal digits between surrounding spaces, and throws for anything
// else, including a point, an exponent or a value outside the 64-bit range.
int64_t ToInteger(const QString& text) {
  const QString t = text.trimmed();
  std::string ascii;
  ascii.reserve(size_t(t.size()));
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    // A sign counts only at the front and with something after it, so "-" alone is refused as a
    // stray character.
    const bool sign = i == 0 && (c == u'+' || c == u'-') && t.size() > 1;
    if (!isDigit(c) && !sign) {
      throw InvalidArgumentException(QStringLiteral("\"%1\" is not a whole number").arg(text));
    }
    if (c != u'+') ascii += char(c.unicode());
  }
  // Blank text passes the loop above untouched and is caught below by the check for an empty
  // buffer; too many digits show up as an error code from std::from_chars.
  int64_t value = 0;
  const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (ascii.empty() || r.ec != std::errc() || r.ptr != ascii.data() + ascii.size())
    throw InvalidArgumentException(QStringLiteral("\"%1\" is not a whole number in range").arg(text));
  return value;
}

// ===========================================================================
// 5. Decimal digits
// ===========================================================================
namespace detail {

// Splits the magnitude into the fewest digits that read back as the same double, with pointPos as
// the place of the decimal point among them: 150 gives "15" and 3, 0.05 gives "5" and -1. Trailing
// zeros are dropped, so zero has no digits at all. The value must be finite, and the sign is left
// to the caller.
Decimal ShortestDecimal(double value) {
  Decimal d;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  const std::string text(buf, r.ptr);  // "d.ddde+XX" or "de-XX"
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  int exponent = 0;
  // std::from_chars takes a minus but not a plus, so a plus is stepped over first.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  d.pointPos = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds the magnitude half up at the given number of fraction digits and keeps the rule that
// digits carry no trailing zeros.
void RoundTo(Decimal& d, int fractionDigits) {
  const long keep = long(d.pointPos) + fractionDigits;
  if (keep >= long(d.digits.size())) return;
  // The cut lies at least one place above the first digit, so the value is below a tenth of the
  // last kept place and becomes zero.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  // Rounding looks at the shortest decimal digits, not the binary value: 2.675 with two places has
  // the digits "2675", the cut falls before the 5, and the result is 2.68.
  const bool up = d.digits[size_t(keep)] >= '5';
  d.digits.resize(size_t(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
    // The carry ran through every kept digit: 9.996 at two places goes from "999" to "000" and
    // then "1000", with the point one place further right, which makes 10. This also covers 0.6 at
    // no places, where no digit was kept, giving 1.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    } else {
      ++d.digits[size_t(i)];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Lays the digits out without an exponent. It cuts at maxFraction and does not round, so call
// RoundTo first. With minInteger 0, a value such as 0.5 has an empty whole part.
FixedParts FixedDigits(const Decimal& d, int minInteger, int minFraction, int maxFraction, bool group) {
  FixedParts p;
  const int n = int(d.digits.size());
  std::string whole;
  for (int i = 0; i < d.pointPos; ++i) whole += i < n ? d.digits[size_t(i)] : '0';
  if (int(whole.size()) < minInteger) whole.insert(0, size_t(minInteger) - whole.size(), '0');
  if (group && whole.size() > 3) {
    std::string grouped;
    // The first group takes what is left over after threes: 1234567 has a lead of 1 and becomes
    // "1,234,567". Padding zeros are already in place and are grouped too.
    const size_t lead = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
    grouped = whole.substr(0, lead);
    for (size_t i = lead; i < whole.size(); i += 3) grouped += ',' + whole.substr(i, 3);
    whole = grouped;
  }
  std::string frac;
  for (int i = 0; i < maxFraction; ++i) {
    const int at = d.pointPos + i;
    // A negative index stands for the zeros between the point and the first digit: 0.05 has
    // pointPos -1, so the first place is 0 and the second is 5.
    frac += at >= 0 && at < n ? d.digits[size_t(at)] : '0';
  }
  while (int(frac.size()) > minFraction && frac.back() == '0') frac.pop_back();
  p.whole = QString::fromLatin1(whole.data(), qsizetype(whole.size()));
  p.fraction = QString::fromLatin1(frac.data(), qsizetype(frac.size()));
  return p;
}

// Writes at least one and at most 15 fraction digits and never an exponent, so 3 becomes "3.0".
void AppendJSONDouble(QString& out, double value) {
  Decimal d = ShortestDecimal(value);
  RoundTo(d, 15);
  // Tested after rounding, so -1e-20 is written as "0.0" without a minus.
  if (value < 0 && !d.IsZero()) out += u'-';
  const FixedParts p = FixedDigits(d, 1, 1, 15, false);
  out += p.whole;
  out += u'.';
  out += p.fraction;
}

}  // namespace detail

// ===========================================================================
// 6. Writing numbers
// ===========================================================================
QString Str(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
QString Str(int v) { return QString::number(v); }
QString Str(long v) { return QString::number(v); }
QString Str(long long v) { return QString::number(v); }
QString Str(unsigned v) { return QString::number(v); }
QString Str(unsigned long v) { return QString::number(v); }
QString Str(unsigned long long v) { return QString::number(v); }

QString Str(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  detail::Decimal d = detail::ShortestDecimal(v);
  // Subtracting pointPos turns a count of fraction digits into seven significant digits at any
  // size: 1234.56789 has pointPos 4, keeps three places and gives "1234.568".
  detail::RoundTo(d, 7 - d.pointPos);
  if (d.IsZero()) return QStringLiteral("0");
  const QString sign = v < 0 ? QStringLiteral("-") : QString();
  // Read after rounding because a carry can raise it: 9999999.5 rounds to 1 with exponent 7 and is
  // written "1e+7".
  const int exponent = d.pointPos - 1;
  if (exponent < -5 || exponent >= 7) {
    QString m = QString(QChar(d.digits[0]));
    if (d.digits.size() > 1) m += u'.' + QString::fromLatin1(d.digits.data() + 1, qsizetype(d.digits.size() - 1));
    return sign + m + (exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) + QString::number(std::abs(exponent));
  }
  // Thirty places are ample: with the smallest exponent allowed here, -5, seven digits need no
  // more than 11.
  const detail::FixedParts p = detail::FixedDigits(d, 1, 0, 30, false);
  return sign + p.whole + (p.fraction.isEmpty() ? QString() : u'.' + p.fraction);
}

QString Str(double v, const QString& pattern) { return Format(v, pattern); }

// Writes the shortest digits that read back as the same double, in the layout JavaScript uses for
// numbers. Unlike Str(double), it does not round to seven digits.
QString DoubleToString(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (v == 0) return QStringLiteral("0");
  const detail::Decimal d = detail::ShortestDecimal(v);
  const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
  const int k = int(digits.size());
  const int n = d.pointPos;
  QString out = v < 0 ? QStringLiteral("-") : QString();
  // A whole number of up to 21 digits is padded with zeros, so 1e20 is written out in full while
  // 1e21 gets an exponent.
  if (k <= n && n <= 21) {
    out += digits + QString(n - k, u'0');
  } else if (0 < n && n <= 21) {
    out += digits.left(n) + u'.' + digits.mid(n);
  } else if (-6 < n && n <= 0) {
    // One millionth has n = -5 and becomes "0.000001"; a tenth of that has n = -6 and falls
    // through to "1e-7".
    out += QStringLiteral("0.") + QString(-n, u'0') + digits;
  } else {
    const int e = n - 1;
    out += digits.left(1);
    if (k > 1) out += u'.' + digits.mid(1);
    out += (e >= 0 ? QStringLiteral("e+") : QStringLiteral("e-")) + QString::number(std::abs(e));
  }
  return out;
}

namespace {

enum class Tok { Digit0, DigitHash, Point, Comma, Percent, Plus, Minus, Literal };

struct Token {
  Tok kind;
  QChar ch;
};

// Splits at ";" that is not escaped; keeps the escapes for tokenising.
QStringList splitSections(const QString& pattern) {
  // The list has at least one section, even for an empty pattern, so Format can take the first
  // without a check.
  QStringList sections;
  QString current;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'\\' && i + 1 < pattern.size()) {
      current += c;
      current += pattern[++i];
    } else if (c == u';') {
      sections << current;
      current.clear();
    } else {
      current += c;
    }
  }
  sections << current;
  return sections;
}

std::vector<Token> tokenise(const QString& section) {
  std::vector<Token> tokens;
  bool point = false;
  bool anyDigit = false;
  for (QChar c : section) anyDigit = anyDigit || c == u'0' || c == u'#';
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'\\') {
      // The escaped character becomes a literal whatever it is, and a backslash at the very end is
      // dropped.
      if (i + 1 < section.size()) tokens.push_back({Tok::Literal, section[++i]});
      continue;
    }
    // A section without digit placeholders is plain text ("--" for zero).
    if (!anyDigit) {
      tokens.push_back({c == u'%' ? Tok::Percent : Tok::Literal, c});
      continue;
    }
    switch (c.unicode()) {
      case '0': tokens.push_back({Tok::Digit0, c}); break;
      case '#': tokens.push_back({Tok::DigitHash, c}); break;
      case '.':
        // Only the first point is the decimal point; later ones are printed as text.
        tokens.push_back({point ? Tok::Literal : Tok::Point, c});
        point = true;
        break;
      case ',': tokens.push_back({Tok::Comma, c}); break;
      case '%': tokens.push_back({Tok::Percent, c}); break;
      case '+': tokens.push_back({Tok::Plus, c}); break;
      case '-': tokens.push_back({Tok::Minus, c}); break;
      default: tokens.push_back({Tok::Literal, c}); break;
    }
  }
  return tokens;
}

bool isDigitTok(Tok k) { return k == Tok::Digit0 || k == Tok::DigitHash; }
bool isNumberTok(Tok k) { return isDigitTok(k) || k == Tok::Point || k == Tok::Comma; }

// Works in three passes: find the span and demands of the placeholders, round and lay out the
// number, then write the tokens with the whole number put in where the first placeholder stands.
QString formatSection(double value, const std::vector<Token>& tokens, bool signInSection) {
  // Where the number stands and what its placeholders ask for.
  int first = -1, last = -1, pointAt = -1;
  for (int i = 0; i < int(tokens.size()); ++i) {
    if (isNumberTok(tokens[size_t(i)].kind)) {
      if (first < 0) first = i;
      last = i;
    }
    if (tokens[size_t(i)].kind == Tok::Point && pointAt < 0) pointAt = i;
  }
  bool percent = false, signToken = false;
  for (const Token& t : tokens) {
    percent = percent || t.kind == Tok::Percent;
    signToken = signToken || t.kind == Tok::Plus || t.kind == Tok::Minus;
  }
  const int wholeEnd = pointAt >= 0 ? pointAt : last + 1;
  int minInteger = 0, firstZero = -1, wholeDigits = 0;
  bool group = false;
  for (int i = first; i >= 0 && i < wholeEnd; ++i) {
    const Tok k = tokens[size_t(i)].kind;
    if (isDigitTok(k)) {
      if (k == Tok::Digit0 && firstZero < 0) firstZero = i;
      // Every placeholder from the first "0" to the point counts, "#" included, so "#0#" asks for
      // at least two whole digits.
      if (firstZero >= 0) ++minInteger;
      ++wholeDigits;
    } else if (k == Tok::Comma && wholeDigits > 0) {
      // A comma switches grouping on only with digit placeholders on both sides of it in the whole
      // part, as in "#,##0".
      for (int j = i + 1; j < wholeEnd; ++j)
        if (isDigitTok(tokens[size_t(j)].kind)) group = true;
    }
  }
  int minFraction = 0, maxFraction = 0;
  for (int i = pointAt + 1; pointAt >= 0 && i <= last; ++i) {
    const Tok k = tokens[size_t(i)].kind;
    if (!isDigitTok(k)) continue;
    ++maxFraction;
    // The last "0" sets the minimum, so "0.0##" shows one to three places.
    if (k == Tok::Digit0) minFraction = maxFraction;
  }

  // Scaled before rounding, so 0.125 with "0.0%" gives "12.5%".
  const double magnitude = std::fabs(value) * (percent ? 100.0 : 1.0);
  detail::Decimal d = detail::ShortestDecimal(magnitude);
  detail::RoundTo(d, maxFraction);
  // A section without placeholders is plain text and shows no sign.
  const bool negative = first >= 0 && signInSection && value < 0 && !d.IsZero();

  QString number;
  if (first >= 0) {
    const detail::FixedParts p = detail::FixedDigits(d, minInteger, minFraction, maxFraction, group);
    number = p.whole;
    if (!p.fraction.isEmpty()) number += u'.' + p.fraction;
    // With "#" alone, 0.2 rounds to nothing and both parts are empty; a single 0 stands in.
    if (number.isEmpty()) number = QStringLiteral("0");
  }

  QString out;
  QString interior;  // literals among the placeholders, written after the number
  for (int i = 0; i < int(tokens.size()); ++i) {
    const Token& t = tokens[size_t(i)];
    const bool inside = first >= 0 && i >= first && i <= last;
    if (i == first) out += number;
    if (!(inside && isNumberTok(t.kind))) {
      QString piece;
      switch (t.kind) {
        case Tok::Plus: piece = negative ? QStringLiteral("-") : QStringLiteral("+"); break;
        case Tok::Minus: piece = negative ? QStringLiteral("-") : QString(); break;
        default: piece = t.ch; break;
      }
      (inside ? interior : out) += piece;
    }
    // Text among the placeholders follows the number: 12 with "0x0" gives "12x".
    if (i == last) out += interior;
  }
  // Without a sign in the pattern the minus goes before everything, so -5 with "$0" gives "-$5".
  if (negative && !signToken) out.prepend(u'-');
  return out;
}

}  // namespace

// The pattern holds up to three sections: the general one, one for negative values and one for
// zero. A missing or empty section falls back to the first.
QString Format(double v, const QString& pattern) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (pattern.isEmpty()) return Str(v);
  const QStringList sections = splitSections(pattern);
  QString section = sections[0];
  bool signInSection = true;
  if (v < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
    section = sections[1];
    // The negative section shows the sign in its own way, so no minus is added: -5 with "0;(0)"
    // gives "(5)". The choice is made before rounding, so -0.001 gives "(0)".
    signInSection = false;
  } else if (v == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
    section = sections[2];
  }
  return formatSection(v, tokenise(section), signInSection);
}

}  // namespace fw
