// KestovaSimpleEditor: the selection's range, text and formats.
//
//   1. Range and selected text
//   2. Format properties
//   3. Format reports and format scripts

#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"

#include <QRegularExpression>

namespace {

// Reads and writes the selection of a Quill editor in the browser by sending it short scripts, and
// keeps the last known range, text and formats in fields. Getters ask the page and store what it
// answers; setters build their script from the stored start and length, so the range has to be
// right before a format is set. SetSelFormat and SetSelFormatLine meet in sendSelFormat, which
// sends nothing while a report is being applied or before the page is ready; the range, text,
// plain and line height setters call ExecuteJS themselves. UpdateFormat works the other way and
// turns one reported key and value into fields.
const QString kSelRefresh = QStringLiteral("getContent('user');getSel();");

// The script ends in a bare lookup, and the value of that lookup is the answer. getFormat()
// without arguments covers the selection the page has now, not the stored start and length. The
// key goes in unescaped, so pass fixed names.
QString formatQuery(const char* key) {
  return QStringLiteral("var currFormat = quill.getFormat();currFormat['") + QLatin1String(key) + QStringLiteral("'];");
}

// Ignores case but not spaces: "TRUE" matches "true", while "true " does not.
bool sameText(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The decimal number at the start of a text, with its fraction; 0 when none.
double leadingDecimal(const QString& text) {
  // Leading spaces and a sign are accepted and whatever follows the number is ignored, so units
  // need no stripping: "13px" gives 13, "1.5em" gives 1.5, ".5" gives 0.5 and "em" gives 0.
  static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// The cast drops the fraction towards zero, so "13.9px" gives 13.
int64_t leadingWhole(const QString& text) { return int64_t(leadingDecimal(text)); }

// One or two decimals, as line heights and sizes go to the page.
QString oneOrTwoDecimals(double value) {
  // Formats with two decimals and drops one closing zero at most: 1.25 stays "1.25", 1.5 becomes
  // "1.5" and 2 becomes "2.0".
  QString text = QString::number(value, 'f', 2);
  if (text.endsWith(QLatin1Char('0'))) text.chop(1);
  return text;
}

// Red, green and blue from the first three parts of an "rgb" text.
fw::Color colorFromParts(QString text, const char* opening, const QString& separator) {
  // With "rgb(" and ", ", the text "rgb(255, 0, 16)" becomes "255, 0, 16" and then three parts. A
  // fourth part, the alpha of an rgba text, is ignored.
  text.remove(QLatin1String(opening), Qt::CaseInsensitive);
  text.remove(QLatin1Char(')'));
  const QStringList parts = text.split(separator);
  // Without this check the lookups below would run past the end of the list.
  if (parts.size() < 3) throw fw::OutOfBoundsException(QStringLiteral("A colour needs three parts: ") + text);
  return fw::Color::RGB(int(leadingWhole(parts[0])), int(leadingWhole(parts[1])), int(leadingWhole(parts[2])));
}

// Ticked and open check lists both become Checked, so the tick itself is not kept. An empty or
// unknown text means no list.
KestovaSimpleEditor::ListTypes listFrom(const QString& text) {
  using L = KestovaSimpleEditor::ListTypes;
  if (sameText(text, "checked") || sameText(text, "unchecked")) return L::Checked;
  if (sameText(text, "ordered")) return L::Ordered;
  if (sameText(text, "bullet")) return L::Unordered;
  return L::None;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Range and selected text
// ---------------------------------------------------------------------------

namespace {

// The page's selection member, or -1 when the page has none or cannot say.
int64_t rangeMember(const QString& answer, const char* key) {
  // These answers hold no object to look into, so they are sorted out before the parse. A real
  // index or length is not negative, which leaves -1 free to mean "no answer".
  if (answer.isEmpty() || answer == QLatin1String("null") || answer == QLatin1String("undefined")) return -1;
  const auto range = fw::New<fw::JSONItem>(answer);
  if (!range->HasKey(QLatin1String(key))) return -1;
  return range->Value(QLatin1String(key)).IntegerValue();
}

// Quill returns null for the selection while the editor lacks the focus. Putting -1 in both
// members lets the reply be an object in that case too, and the getters then read -1 as "keep the
// stored value".
const QString kRangeQuery = QStringLiteral(
    "var range = quill.getSelection();if (range == null) range = {index:-1,length:-1};JSON.stringify(range);");

}  // namespace

int64_t KestovaSimpleEditor::SelStart() {
  const int64_t index = rangeMember(pageText(kRangeQuery), "index");
  // When the page reports no selection, the last known start stays, so the place survives a click
  // that moves the focus elsewhere.
  if (index >= 0) selStart_ = index;
  return selStart_;
}

void KestovaSimpleEditor::SelStart(int64_t value) {
  selStart_ = value;
  // A new start collapses the selection, so set the start before the length. SelStart(5) and then
  // SelLength(3) selects 5 to 8; in the reverse order the length ends up 0.
  selLength_ = 0;
  ExecuteJS(QStringLiteral("quill.setSelection(") + QString::number(selStart_) + QStringLiteral(",") +
                QString::number(selLength_) + QStringLiteral(",'api');"),
            false);
  // Sent after setSelection so that the page functions it calls run with the new range in place.
  ExecuteJS(kSelRefresh, false);
}

int64_t KestovaSimpleEditor::SelLength() {
  const int64_t length = rangeMember(pageText(kRangeQuery), "length");
  if (length >= 0) selLength_ = length;
  return selLength_;
}

void KestovaSimpleEditor::SelLength(int64_t value) {
  // The start comes from the stored field; the page is not asked for it here.
  selLength_ = value;
  ExecuteJS(QStringLiteral("quill.setSelection(") + QString::number(selStart_) + QStringLiteral(",") +
                QString::number(value) + QStringLiteral(",'api');"),
            false);
  ExecuteJS(kSelRefresh, false);
}

QString KestovaSimpleEditor::SelText() {
  // The if statement has no else branch, so a missing or empty selection yields no text. On a nil
  // answer the field is left alone and the earlier text is returned.
  const fw::Variant answer = pageValue(QStringLiteral(
      "var range = quill.getSelection();if (range !== null && range.length > 0) {quill.getText(range.index, "
      "range.length);}"));
  if (!answer.IsNil()) selText_ = answer.StringValue();
  return selText_;
}

void KestovaSimpleEditor::SelText(const QString& value) {
  const QString start = QString::number(selStart_);
  // Replaces the stored range: the delete goes first, then the insert at the same start. With
  // start 4, length 3 and "abc" the page gets deleteText(4, 3) and then insertText(4, 'abc').
  // Escaping keeps a quote in the text from ending the script's string.
  ExecuteJS(QStringLiteral("quill.deleteText(") + start + QStringLiteral(", ") + QString::number(selLength_) +
                QStringLiteral(");quill.insertText(") + start + QStringLiteral(", '") + EscapeString(value) +
                QStringLiteral("');"),
            false);
  selText_ = value;
  // Makes the stored range cover the new text, so a format set next applies to it. QString and
  // JavaScript both count UTF-16 units, so an emoji that takes two counts as two on both sides. An
  // empty value deletes the range and leaves length 0.
  selLength_ = value.size();
}

void KestovaSimpleEditor::SelPlain(bool value) {
  // There is no opposite of plain to send: the earlier formats are not remembered, so false does
  // nothing.
  if (!value) return;
  // Sent during a format report too, and kept for the page before it is ready.
  ExecuteJS(QStringLiteral("quill.formatText(") + QString::number(selStart_) + QStringLiteral(", ") +
                QString::number(selLength_) +
                QStringLiteral(", {'bold':false,'italic':false,'strike':false,'underline':false,'font':false,"
                               "'size':false,'color':false,'background':false,'link':false,'align':false});"),
            false);
  // Brings the fields in line with the script just sent; this call itself sends nothing.
  SetSelFormatPlain();
}

// ---------------------------------------------------------------------------
// 2. Format properties
// ---------------------------------------------------------------------------

bool KestovaSimpleEditor::SelBold() {
  // Asks the page on each call and refreshes the field with the answer; the italic, strike and
  // underline getters work the same way.
  selBold_ = PageBoolean(pageValue(formatQuery("bold")));
  return selBold_;
}
void KestovaSimpleEditor::SelBold(bool value) {
  // The field below takes the value even when sendSelFormat holds the script back, as it does
  // during a report.
  SetSelFormat(QStringLiteral("bold"), value);
  selBold_ = value;
}

bool KestovaSimpleEditor::SelItalic() {
  selItalic_ = PageBoolean(pageValue(formatQuery("italic")));
  return selItalic_;
}
void KestovaSimpleEditor::SelItalic(bool value) {
  SetSelFormat(QStringLiteral("italic"), value);
  selItalic_ = value;
}

bool KestovaSimpleEditor::SelStrike() {
  selStrike_ = PageBoolean(pageValue(formatQuery("strike")));
  return selStrike_;
}
void KestovaSimpleEditor::SelStrike(bool value) {
  SetSelFormat(QStringLiteral("strike"), value);
  selStrike_ = value;
}

bool KestovaSimpleEditor::SelUnderline() {
  selUnderline_ = PageBoolean(pageValue(formatQuery("underline")));
  return selUnderline_;
}
void KestovaSimpleEditor::SelUnderline(bool value) {
  SetSelFormat(QStringLiteral("underline"), value);
  selUnderline_ = value;
}

bool KestovaSimpleEditor::SelSubscript() {
  // Quill keeps subscript and superscript as two values of the one format "script", so a piece of
  // text has one or the other. This getter refreshes its own flag and leaves the superscript flag
  // as it was.
  selSubscript_ = sameText(pageText(formatQuery("script")), "sub");
  return selSubscript_;
}
void KestovaSimpleEditor::SelSubscript(bool value) {
  // False removes the "script" format as a whole from the range, whichever of the two values it
  // held.
  if (!value) return SetSelFormat(QStringLiteral("script"), false);
  SetSelFormat(QStringLiteral("script"), QStringLiteral("sub"));
  selSubscript_ = true;
  // The new value replaces "super" in the page, so the other flag has to drop with it.
  selSuperscript_ = false;
}

bool KestovaSimpleEditor::SelSuperscript() {
  selSuperscript_ = sameText(pageText(formatQuery("script")), "super");
  return selSuperscript_;
}
void KestovaSimpleEditor::SelSuperscript(bool value) {
  // As for subscript, this clears the shared "script" format.
  if (!value) return SetSelFormat(QStringLiteral("script"), false);
  SetSelFormat(QStringLiteral("script"), QStringLiteral("super"));
  selSuperscript_ = true;
  selSubscript_ = false;
}

QString KestovaSimpleEditor::SelFont() {
  const QString answer = pageText(formatQuery("font"));
  // Text without a face of its own gives an empty answer and counts as the default face.
  selFont_ = answer.isEmpty() ? defaultFontFace_ : answer;
  // The caller gets the value that fonts_ holds for the name, while selFont_ keeps the name the
  // page uses.
  if (fonts_ && fonts_->HasKey(selFont_)) return fonts_->Value(selFont_).StringValue();
  return selFont_;
}
void KestovaSimpleEditor::SelFont(const QString& value) {
  // The value goes out as given, without a lookup in fonts_.
  selFont_ = value;
  SetSelFormat(QStringLiteral("font"), value);
}

int64_t KestovaSimpleEditor::SelTextSize() {
  const QString answer = pageText(formatQuery("size"));
  // "18px" gives 18; an empty answer means the text has the default size.
  selTextSize_ = answer.isEmpty() ? defaultFontSize_ : leadingWhole(answer);
  return selTextSize_;
}
void KestovaSimpleEditor::SelTextSize(int64_t value) {
  // The page takes sizes as text with a unit: 18 is sent as '18px', and the getter drops the unit
  // again.
  SetSelFormat(QStringLiteral("size"), QString::number(value) + QStringLiteral("px"));
  selTextSize_ = value;
}

fw::Color KestovaSimpleEditor::SelTextColor() {
  // Goes through UpdateFormat so that an answer and a report are parsed by the same code. An empty
  // or unrecognised colour gives fw::Color(); an "rgb" text with fewer than three parts throws.
  UpdateFormat(QStringLiteral("color"), pageText(formatQuery("color")));
  return selTextColor_;
}
void KestovaSimpleEditor::SelTextColor(fw::Color value) {
  // The colour travels as a Color variant, which sendSelFormat writes as a quoted rgba text.
  SetSelFormat(QStringLiteral("color"), value);
  selTextColor_ = value;
}

fw::Color KestovaSimpleEditor::SelTextBackgroundColor() {
  UpdateFormat(QStringLiteral("background"), pageText(formatQuery("background")));
  return selTextBackground_;
}
void KestovaSimpleEditor::SelTextBackgroundColor(fw::Color value) {
  selTextBackground_ = value;
  SetSelFormat(QStringLiteral("background"), value);
}

KestovaSimpleEditor::Alignments KestovaSimpleEditor::SelAlign() {
  const QString answer = pageText(formatQuery("align"));
  if (sameText(answer, "left")) selAlign_ = Alignments::AlignLeft;
  if (sameText(answer, "center")) selAlign_ = Alignments::AlignCenter;
  if (sameText(answer, "right")) selAlign_ = Alignments::AlignRight;
  return selAlign_;
}
void KestovaSimpleEditor::SelAlign(Alignments value) {
  // Quill treats left as having no align format, so false is sent to remove it. Any value other
  // than centre or right takes this path.
  const fw::Variant align = value == Alignments::AlignCenter  ? fw::Variant(QStringLiteral("center"))
                            : value == Alignments::AlignRight ? fw::Variant(QStringLiteral("right"))
                                                              : fw::Variant(false);
  SetSelFormatLine(QStringLiteral("align"), align);
  selAlign_ = value;
}

KestovaSimpleEditor::Headers KestovaSimpleEditor::SelHeader() {
  // Text without a header gives an empty answer, which leadingWhole turns into 0. The number is
  // cast without a range check.
  selHeader_ = Headers(leadingWhole(pageText(formatQuery("header"))));
  return selHeader_;
}
void KestovaSimpleEditor::SelHeader(Headers value) {
  // Unlike the other setters, this one sends nothing when the stored header, as last set, read or
  // reported, already equals the value.
  if (value == selHeader_) return;
  // The enumerator's number is what the page receives: 2, with start 10 and length 4, becomes
  // quill.formatLine(10, 4, 'header', 2).
  SetSelFormatLine(QStringLiteral("header"), int64_t(value));
  selHeader_ = value;
}

KestovaSimpleEditor::ListTypes KestovaSimpleEditor::SelList() {
  selList_ = listFrom(pageText(formatQuery("list")));
  return selList_;
}
void KestovaSimpleEditor::SelList(ListTypes value) {
  // Quill 1.3.4 writes an open check list as "unchecked"; "check" would
  // make a bullet list. A list is a line format: over part of a line a
  // text format would make none.
  static const char* const names[] = {"false", "unchecked", "ordered", "bullet"};
  const int64_t index = int64_t(value);
  // The value indexes the names above, so their order must follow ListTypes, and a new list type
  // needs both a name and a higher bound here. The check catches numbers that were cast to the
  // enum.
  if (index < 0 || index > 3) throw fw::OutOfBoundsException(QStringLiteral("No such list type"));
  const QString name = QLatin1String(names[index]);
  // "false" has to become a Boolean. As text it would arrive quoted, and a non-empty string counts
  // as true in JavaScript.
  SetSelFormatLine(QStringLiteral("list"), name == QLatin1String("false") ? fw::Variant(false) : fw::Variant(name));
  selList_ = value;
}

double KestovaSimpleEditor::SelLineHeight() {
  QString answer = pageText(formatQuery("lineheight"));
  // "1.5em" gives 1.5; an empty answer means the default line height.
  selLineHeight_ = answer.isEmpty() ? defaultLineHeight_ : leadingDecimal(answer.remove(QLatin1String("em")));
  return selLineHeight_;
}
void KestovaSimpleEditor::SelLineHeight(double value) {
  // The check comes before the assignment, so during a report neither the page nor the field
  // changes through this setter.
  if (updatingFormat_) return;
  selLineHeight_ = value;
  // quill.format works on the page's current selection rather than on the stored range. A value of
  // 1.5 is sent as '1.5em'.
  ExecuteJS(QStringLiteral("quill.format('lineheight', '") + oneOrTwoDecimals(value) + QStringLiteral("em', 'user');"),
            false);
}

// ---------------------------------------------------------------------------
// 3. Format reports and format scripts
// ---------------------------------------------------------------------------

bool KestovaSimpleEditor::CBool(const QString& text) {
  // Any other text, the empty one included, is false.
  return sameText(text, "true") || sameText(text, "1") || sameText(text, "yes") || sameText(text, "y");
}

fw::Color KestovaSimpleEditor::HexToRGB(const QString& text) { return KestovaColors::FromHex(text); }

void KestovaSimpleEditor::ResetFormat() {
  // Changes fields alone and sends nothing to the page. Face and size return to the editor's
  // defaults rather than to fixed values.
  selTable_ = selBold_ = selItalic_ = selUnderline_ = selStrike_ = false;
  selTextColor_ = fw::Color();
  selTextBackground_ = fw::Color();
  selHeader_ = Headers::HeaderNone;
  selAlign_ = Alignments::AlignLeft;
  selSubscript_ = selSuperscript_ = false;
  selFont_ = defaultFontFace_;
  selTextSize_ = defaultFontSize_;
  selLink_ = false;
  selLinkURL_.clear();
}

void KestovaSimpleEditor::UpdateFormat(const QString& key, const QString& value) {
  // Keys match in any case, and one that no branch knows is ignored.
  const QString k = key.toLower();
  if (k == QLatin1String("table")) {
    // The presence of the key is enough; its value is not read.
    selTable_ = true;
  } else if (k == QLatin1String("font")) {
    selFont_ = value;
  } else if (k == QLatin1String("bold")) {
    selBold_ = CBool(value);
  } else if (k == QLatin1String("color")) {
    // "rgba" is tested first because such a text contains "rgb" as well. "rgba(10, 20, 30, 0.5)"
    // gives 10, 20, 30; with the opening "rgb(" nothing would be removed, and the first part
    // "rgba(10" would read as 0.
    if (value.contains(QLatin1String("rgba"), Qt::CaseInsensitive))
      selTextColor_ = colorFromParts(value, "rgba(", QStringLiteral(", "));
    else if (value.contains(QLatin1String("rgb"), Qt::CaseInsensitive))
      selTextColor_ = colorFromParts(value, "rgb(", QStringLiteral(", "));
    else if (value.startsWith(QLatin1Char('#')))
      selTextColor_ = HexToRGB(value);
    else
      selTextColor_ = fw::Color();
  } else if (k == QLatin1String("background")) {
    if (value.contains(QLatin1String("rgb"), Qt::CaseInsensitive))
      selTextBackground_ = colorFromParts(value, "rgb(", QStringLiteral(","));
    else if (value.contains(QLatin1Char('#')))
      selTextBackground_ = HexToRGB(value);
    else
      selTextBackground_ = fw::Color();
  } else if (k == QLatin1String("italic")) {
    selItalic_ = CBool(value);
  } else if (k == QLatin1String("size")) {
    selTextSize_ = leadingWhole(value);
  } else if (k == QLatin1String("strike")) {
    selStrike_ = CBool(value);
  } else if (k == QLatin1String("underline")) {
    selUnderline_ = CBool(value);
  } else if (k == QLatin1String("header")) {
    selHeader_ = Headers(leadingWhole(value));
  } else if (k == QLatin1String("align")) {
    // Whatever is not centre or right counts as left.
    selAlign_ = sameText(value, "center")  ? Alignments::AlignCenter
                : sameText(value, "right") ? Alignments::AlignRight
                                           : Alignments::AlignLeft;
  } else if (k == QLatin1String("script")) {
    // This branch can raise a flag but not lower one; ResetFormat is what clears both.
    if (sameText(value, "sub")) selSubscript_ = true;
    if (sameText(value, "super")) selSuperscript_ = true;
  } else if (k == QLatin1String("list")) {
    selList_ = listFrom(value);
  } else if (k == QLatin1String("lineheight")) {
    selLineHeight_ = leadingDecimal(value);
  } else if (k == QLatin1String("link")) {
    // The key alone marks the selection as a link, and the address is kept exactly as reported.
    selLink_ = true;
    selLinkURL_ = value;
  }
}

void KestovaSimpleEditor::SetSelFormat(const QString& key, const fw::Variant& value) {
  // Applies to the characters of the stored range; use it for formats such as bold or colour.
  sendSelFormat(QStringLiteral("quill.formatText("), key, value);
}

void KestovaSimpleEditor::SetSelFormatLine(const QString& key, const fw::Variant& value) {
  // Applies to every line the stored range touches, as Quill needs for align, header and list.
  sendSelFormat(QStringLiteral("quill.formatLine("), key, value);
}

void KestovaSimpleEditor::sendSelFormat(const QString& call, const QString& key, const fw::Variant& value) {
  // A report being applied must not echo back into the page.
  if (updatingFormat_) return;
  QString rendered;
  // Turns the value into JavaScript source by its type. Text is quoted and escaped, while booleans
  // stay bare so that false removes the format.
  switch (value.Type()) {
    case fw::Variant::Types::String:
      rendered = QStringLiteral("'") + EscapeString(value.StringValue()) + QStringLiteral("'");
      break;
    case fw::Variant::Types::Boolean:
      rendered = value.BooleanValue() ? QStringLiteral("true") : QStringLiteral("false");
      break;
    case fw::Variant::Types::Integer:
      rendered = QString::number(value.IntegerValue());
      break;
    case fw::Variant::Types::Double:
      rendered = oneOrTwoDecimals(value.DoubleValue());
      break;
    case fw::Variant::Types::Color:
      rendered = QStringLiteral("'") + KestovaColors::toRGBAStringWeb(value.ColorValue()) + QStringLiteral("'");
      break;
    default:
      break;
  }
  // Not kept for later: the stored selection may be gone by then.
  if (!isReady()) return;
  // The call argument is a function name with its open bracket. With "bold", true, start 3 and
  // length 5 the script reads quill.formatText(3, 5, 'bold', true);
  ExecuteJS(call + QString::number(selStart_) + QStringLiteral(", ") + QString::number(selLength_) +
                QStringLiteral(", '") + key + QStringLiteral("', ") + rendered + QStringLiteral(");"),
            false);
}

void KestovaSimpleEditor::SetSelFormatPlain() {
  // Updates the fields alone; SelPlain sends the script that clears the page.
  selBold_ = selItalic_ = selStrike_ = selUnderline_ = false;
  selTextColor_ = fw::Color();
  selTextSize_ = 12;
  selPlain_ = true;
}
