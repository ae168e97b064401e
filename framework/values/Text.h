#pragma once
// The framework's text and number-text functions, free functions in namespace
// fw (call them qualified, fw::Left(s, 3), inside classes that have a member
// of the same name).
//
// Rules shared by every function here:
// - Positions and lengths count characters (Unicode code points): a pair of
//   UTF-16 surrogates is one character, never split. Middle and IndexOf count
//   from 0 (IndexOf gives -1 when absent); Mid, InStr and NthField count from
//   1 (InStr gives 0 when absent). Positions outside the text clamp: they give
//   the empty text or the whole text, never an exception.
// - Searching and comparing ignore letter case unless told otherwise
//   (IndexOf, InStr, Contains, Replace, ReplaceAll, Split, CountFields,
//   NthField, Compare). An empty search text is never found.
// - Number texts are locale-independent: a full stop is the decimal point,
//   whatever the user's locale.

#include "framework/core/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace fw {

// ---------------------------------------------------------------------------
// Characters and parts
// ---------------------------------------------------------------------------
int Length(const QString& s);
QString Left(const QString& s, int count);
QString Right(const QString& s, int count);
// From the 0-based start to the end, or `length` characters.
QString Middle(const QString& s, int start, int length = -1);
// The 1-based form of Middle.
QString Mid(const QString& s, int start, int length = -1);

// ---------------------------------------------------------------------------
// Characters and UTF-16 units, for code that talks to Qt's editors, cursors
// and layouts, which count units
// ---------------------------------------------------------------------------
// The unit where character `index` starts; the text's size past its end,
// 0 before its start.
int UnitIndex(const QString& s, int index);
// The characters that start before `unit`: a unit between the halves of a
// pair counts that pair as before it.
int CharacterIndex(const QString& s, int unit);
// The text without the halves of pairs that stand alone (no character on
// their own: a file could not hold them).
QString WholeCharacters(const QString& s);
// An edit that made `after` of `before`, held to `limit` characters: the
// run it put in (what lies between the characters the two texts share at
// their start and at their end) keeps its first characters, as many as the
// rest leaves room for. `caret` is the character after the kept run. An
// `after` within the limit (or a limit of 0 or less) stands as it is.
struct LimitedEdit {
  QString text;
  int caret = 0;
};
LimitedEdit LimitEdit(const QString& before, const QString& after, int limit);

// The UTF-16 lengths of the start and of the end two texts share, each
// taken back to a boundary of whole characters in both (never between the
// halves of a pair) and not overlapping in the shorter: what differs
// between them lies between the two.
struct SharedEnds {
  qsizetype start = 0;
  qsizetype end = 0;
};
SharedEnds SharedEndsOf(const QString& a, const QString& b);

// ---------------------------------------------------------------------------
// Searching
// ---------------------------------------------------------------------------
int IndexOf(const QString& s, const QString& find, int start = 0,
            Qt::CaseSensitivity cs = Qt::CaseInsensitive);
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find);
bool Contains(const QString& s, const QString& find, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
// -1, 0 or 1; ignores case unless told otherwise.
int Compare(const QString& a, const QString& b, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
// The older form: mode 0 compares exactly, any other mode ignores case.
int StrComp(const QString& a, const QString& b, int mode);

// ---------------------------------------------------------------------------
// Changing
// ---------------------------------------------------------------------------
// White space (Unicode) at both ends, the start or the end.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
QString Lowercase(const QString& s);
QString Uppercase(const QString& s);
// The first letter of each word upper case, its other letters lower case.
QString Titlecase(const QString& s);
// The first occurrence, or every one; the search ignores case.
QString Replace(const QString& s, const QString& find, const QString& replacement);
QString ReplaceAll(const QString& s, const QString& find, const QString& replacement);
// The native line end (a line feed here).
QString EndOfLine();
// Every CR LF, CR or LF becomes `lineEnd`.
QString ReplaceLineEndings(const QString& s, const QString& lineEnd);

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------
// Empty fields are kept; an empty text gives no field at all; an empty
// delimiter splits into characters.
QStringList Split(const QString& s, const QString& delimiter = QStringLiteral(" "));
QString Join(const QStringList& parts, const QString& delimiter = QStringLiteral(" "));
// Consistent with Split: an empty text has 0 fields.
int CountFields(const QString& s, const QString& separator);
// The 1-based field; the empty text outside 1 .. CountFields.
QString NthField(const QString& s, const QString& separator, int index);

// ---------------------------------------------------------------------------
// Character codes
// ---------------------------------------------------------------------------
// The one-character text of a code point; the empty text for a value that is
// no Unicode scalar value (negative, a surrogate, above U+10FFFF).
QString Chr(int64_t codePoint);
// The code point of the first character; 0 for the empty text.
int Asc(const QString& s);

// ---------------------------------------------------------------------------
// Numbers from text
// ---------------------------------------------------------------------------
// The number at the start of the text, after leading white space: optional
// sign, digits with an optional decimal point, an optional exponent; or a
// hexadecimal, octal or binary literal "&h1F", "&o17", "&b101". Reading stops
// at the first character that does not fit; no number gives 0.
// "12abc" -> 12, " 3.5e2x" -> 350, "&hFF" -> 255, "1,000" -> 1.
double Val(const QString& s);
// True when the whole text, trimmed, is a number Val reads (not a prefix);
// numbers themselves are numeric; everything else (Nil, Booleans, objects)
// is not.
bool IsNumeric(const Variant& v);
// The whole text, trimmed, as a decimal whole number with an optional sign.
// Raises InvalidArgumentException for anything else (empty text, a fraction,
// trailing characters, a value outside 64 bits).
int64_t ToInteger(const QString& s);

// ---------------------------------------------------------------------------
// Numbers to text
// ---------------------------------------------------------------------------
// Whole numbers in plain decimal; Booleans as True / False; a Double with at
// most 7 significant digits, in exponent form ("1.234568e+7") outside
// 1e-5 .. 1e7 -- a display form, not for storing numbers.
QString Str(bool v);
QString Str(int v);
QString Str(long v);
QString Str(long long v);
QString Str(unsigned v);
QString Str(unsigned long v);
QString Str(unsigned long long v);
QString Str(double v);
// The same as Format.
QString Str(double v, const QString& pattern);

// The shortest text that reads back as the same Double, in the form script
// engines write numbers (52.520008, 0.1, 1e+21, 1e-7); NaN and infinities as
// NaN, Infinity, -Infinity. For numbers written into script or data.
QString DoubleToString(double v);

// Formats a number with a pattern:
//   0  a digit always shown        #  a digit shown when significant
//   .  the decimal point           ,  grouping by thousands (in the whole part)
//   %  multiplies by 100, shown    +  the sign, "+" or "-"
//   -  a "-" when negative         \x the character x, literally
//   any other character is shown as it is.
// Up to three sections separated by ";" serve positive, negative and zero
// values; a negative section shows the value without its sign, an empty or
// missing section falls back to the first. Without a sign placeholder a
// negative value gets a leading "-". Rounding is half away from zero on the
// shortest decimal form of the value (2.675 with "0.00" gives 2.68). A result
// that would show no digit at all shows "0" ("#" with 0 gives "0", "#.##"
// with 0.5 gives ".5"). A section without placeholders is shown as it is
// ("--"). An empty pattern gives Str(v). NaN and infinities give NaN, INF and
// -INF.
// Literal characters between digit placeholders are written after the
// number, not between its digits.
QString Format(double v, const QString& pattern);

}  // namespace fw
