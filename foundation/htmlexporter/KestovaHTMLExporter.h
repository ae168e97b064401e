#pragma once
// The HTML escaper, the HTML entity codec and the HTML-to-plain-text mail
// export that the web editors share.
//
// The escaper: HTMLEscape turns plain text into page text, with "&" always
// escaped, for the controls and services that build mark-up.
//
// The codec: HTMLEntityEncode turns plain text into text that can stand in a
// page (the mark-up characters and every named character become named
// references, other characters above 126 numeric ones, a second space in a
// row "&nbsp;"); HTMLEntityDecode turns the text of a page back. They are a
// pair the editors rely on, not a general HTML codec:
// - the encoder leaves "&" alone, so text that already holds references keeps
//   them;
// - the decoder decodes what its own replacements form ("&amp;lt;" gives
//   "<"), deletes named references it does not know, reads "&nbsp;" as a
//   plain space and leaves hexadecimal and undecodable numeric references in
//   the text.
// Decoded text is plain text: it must never go back into a page as HTML
// (encode it again first), since references decode to live mark-up.
//
// The mail export: toEmail turns editor HTML into a plain-text mail body
// (headings underlined, list markers, "> " quotations, links as T(A), media
// as their address, tables drawn with "|" and "-"). Character references
// are not decoded there.
//
// Patterns are Perl-compatible and, as the framework's expressions, ignore
// letter case unless they say otherwise; the named-entity look-up and the
// encoder's table compare exactly. Lengths count characters (code points).
// Everything here runs on the caller's thread; the only shared state is the
// entity table, filled once on first use.

#include "framework/core/Ref.h"
#include "framework/values/Pair.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace KestovaHTMLExporter {

// ---- The entity table -----------------------------------------------------
// The character / named-reference rows (Left the character, Right "&name;"),
// in their fixed order: "&amp;" first, then "&lt;", "&gt;", "&quot;",
// "&apos;"; the decomposed u with diaeresis (a second "&uuml;") next to last;
// "&nbsp;" as a plain space last. Empty until getEntityPairs has run.
const std::vector<fw::Ref<fw::Pair>>& EntityPairs();
// Fills EntityPairs on first use, all rows or none; later calls return at once.
void getEntityPairs();

// ---- One reference and the mark-up clean-up --------------------------------
// The character of one whole reference ("&#38;", "&amp;"), or the empty text
// when it names none: a named one is looked up exactly, letter case
// included, in the filled table (the first row wins); a numeric one is a
// decimal number naming a Unicode scalar value other than 0.
QString FromEntity(const QString& entity);
// Line-break and rule tags in one form ("<br />", "<hr />"), a paragraph
// holding only a break reduced to the break, empty paragraphs removed; tags
// match ignoring case.
QString CleanupHTML(const QString& html);

// ---- The codec ------------------------------------------------------------
QString HTMLEntityEncode(const QString& text);
QString HTMLEntityDecode(const QString& text);
// The same for the text between tags only; every tag ("<[^<>]+>") is copied
// byte for byte, so references in attribute values stay as they are.
QString HTMLEntityEncodeSkipTags(const QString& text);
QString HTMLEntityDecodeSkipTags(const QString& text);

// ---- Plain text into a page -----------------------------------------------
// Which characters HTMLEscape turns into references.
enum class Escapes {
  // "&", "<", ">" and '"' ("&amp;", "&lt;", "&gt;", "&quot;"), as Qt's
  // toHtmlEscaped: text between tags and double-quoted attribute values.
  Text,
  // Text's four and "'" as "&#39;": a value that may sit in single or
  // double quotes.
  Attribute,
  // "&" as "&amp;", then HTMLEntityEncode: every named character a named
  // reference, the rest above 126 numeric ones, a second space "&nbsp;".
  Entities,
};
// The text as it must stand in a page to show as itself. The one escaper
// for plain text going into mark-up; the decoder above is not its inverse
// (it reads "&nbsp;" as a space).
QString HTMLEscape(const QString& text, Escapes escapes);

// ---- The mail export ------------------------------------------------------
// Lines end with the platform's line ending; nothing is wrapped or trimmed.
QString toEmail(const QString& html, bool includeMedia, const QString& ruleText, int64_t paragraphIndent);
// Tags (as written) and the non-empty texts between them, in order, after
// every line ending became a line feed. A "<" that no ">" closes starts a
// text token, which the export then treats as a tag.
QStringList TokenizeHTML(const QString& html);
// The value of the attribute `name` (letter case ignored) of a tag, without
// double quotes, cut at its first space and at its own first "="; empty
// when the tag has no such attribute.
QString GetPropertyValue(const QString& tag, const QString& name);
// Whether the text holds a web address (http, https, ftp or www.) anywhere.
bool isURL(const QString& text);
// fill repeated count times; empty for a count of zero or less.
QString Space(int64_t count, const QString& fill);

// ---- Tables as text -------------------------------------------------------
// The tokens of one table (between "<table>" and "</table>", neither
// included) as lines joined by the platform's line ending: a separator, the
// header cells, a separator, one line per body row, a separator; each cell
// centred in its column's width.
QString TableToEmail(const QStringList& tokens);
// Appends the header cells' texts to headers and each body row's cell texts
// to rows (cells of class "tdbr" left out).
void TableGetValues(const QStringList& tokens, QStringList& headers, std::vector<QStringList>& rows);
// Column c's width: the longest body cell c; header cells do not widen it.
std::vector<int> TableGetColWidths(const std::vector<QStringList>& rows);
// The text centred in width (an odd space on the right); never cut.
QString Pad(const QString& text, int64_t width);
// The text without tags, removed until none is left.
QString StripTags(const QString& text);

}  // namespace KestovaHTMLExporter
