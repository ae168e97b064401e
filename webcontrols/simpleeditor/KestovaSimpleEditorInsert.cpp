// KestovaSimpleEditor: insertion of pictures, audio, video, files, links,
// Deltas, rules and soft breaks, and the address helpers they use.
//
//   1. Media
//   2. Links, Deltas, rules and breaks
//   3. Addresses

#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Encodings.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The text before the first ":" (the whole text without one).
QString schemeOf(const QString& address) { return address.section(QLatin1Char(':'), 0, 0); }

// Compares the scheme without regard to case, so "FILE:" addresses count as well.
bool isFileAddress(const QString& address) {
  return schemeOf(address).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
}

// The data address prefix of a picture file's extension; empty for one the
// editor does not embed.
QString dataPrefix(const QString& extension) {
  // Lower-cased first, so "JPG" and "jpg" give the same prefix. An APNG is a valid PNG file and
  // shares the PNG type.
  const QString ext = extension.toLower();
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return QStringLiteral("data:image/jpeg;base64,");
  if (ext == QLatin1String("png") || ext == QLatin1String("apng")) return QStringLiteral("data:image/png;base64,");
  if (ext == QLatin1String("gif")) return QStringLiteral("data:image/gif;base64,");
  if (ext == QLatin1String("bmp")) return QStringLiteral("data:image/bmp;base64,");
  return {};
}

// A negative number stands for "no size given" and becomes an empty text; 0 is written as "0".
QString sizeText(int64_t value) { return value < 0 ? QString() : QString::number(value); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Media
// ---------------------------------------------------------------------------

QStringList KestovaSimpleEditor::imageAltLines(const QString& alt, bool hasAlt) {
  // The alt text decides the lines: "Cat" without hasAlt gives one alt line, a blank text with
  // hasAlt gives the flag and an empty alt, and a blank text without it gives no lines. Each line
  // ends in a comma, so more members must follow or may follow.
  QStringList lines;
  if (hasAlt) lines << QStringLiteral("hasAlt: true,");
  if (!alt.trimmed().isEmpty())
    lines << QStringLiteral("alt: '") + EscapeString(alt) + QStringLiteral("',");
  else if (hasAlt)
    lines << QStringLiteral("alt: '',");
  return lines;
}

void KestovaSimpleEditor::InsertImage(const QString& address, const QString& alt, int64_t position, int64_t width,
                                      int64_t height, bool hasAlt) {
  // Positions below 1 mean the stored start of the selection, so 0 does not by itself ask for the
  // start of the document.
  if (position < 1) position = selStart_;
  // A local file goes to the overload below, which embeds its bytes as a data address instead of
  // its path.
  if (isFileAddress(address)) {
    InsertImage(fw::FolderItem::FromPath(address, fw::FolderItem::PathModes::URL), alt, position, width, height,
                hasAlt);
    return;
  }
  // The pieces form one script: an 'imagealt' embed whose value is an object with the address, the
  // alt text and the sizes. The protocol is settled before the escaping, so the escaped text is
  // what reaches the script.
  QStringList lines{QStringLiteral("quill.insertEmbed(") + QString::number(position) + QStringLiteral(", 'imagealt', "),
                    QStringLiteral("{"),
                    QStringLiteral("url: '") + EscapeString(EnforceProtocol(address)) + QStringLiteral("', ")};
  lines << imageAltLines(alt, hasAlt);
  // A width or height below 1 is left out of the object altogether.
  if (width >= 1) lines << QStringLiteral("width: '") + QString::number(width) + QStringLiteral("',");
  if (height >= 1) lines << QStringLiteral("height: '") + QString::number(height) + QStringLiteral("'");
  // getSelection(true) focuses the editor first, so the range is not null here. Quill counts an
  // embed as one character, hence the step of 1 for the caret.
  lines << QStringLiteral("}") << QStringLiteral(", 'user');")
        << QStringLiteral("var range = quill.getSelection(true);")
        << QStringLiteral("quill.setSelection(range.index + 1, 0);");
  ExecuteJS(lines);
}

void KestovaSimpleEditor::InsertImage(const fw::Ref<fw::FolderItem>& file, const QString& alt, int64_t position,
                                      int64_t width, int64_t height, bool hasAlt) {
  // A nil file is an error here, whereas InsertFile passes over it quietly.
  if (!file) throw fw::NilObjectException();
  if (position < 1) position = selStart_;
  const QString address = file->URLPath();
  // AllowLocalImageDrops governs calls from code too, not just drops: when it is off, or the
  // address is not local, nothing is inserted and nothing is raised.
  if (!isFileAddress(address) || !AllowLocalImageDrops) return;
  const QString url = ImageURLConvert(address);
  // A picture type the page has no data address for is not inserted.
  if (url.isEmpty()) return;
  // The address is used as ImageURLConvert returned it, without EnforceProtocol.
  QStringList lines{QStringLiteral("quill.insertEmbed(") + QString::number(position) + QStringLiteral(", 'imagealt', "),
                    QStringLiteral("{"), QStringLiteral("url: '") + EscapeString(url) + QStringLiteral("', ")};
  lines << imageAltLines(alt, hasAlt);
  // Both sizes are written even when unset: -1 gives width: ''. The comma after the width
  // therefore always has the height behind it.
  lines << QStringLiteral("width: '") + sizeText(width) + QStringLiteral("',")
        << QStringLiteral("height: '") + sizeText(height) + QStringLiteral("'") << QStringLiteral("}")
        << QStringLiteral(");") << QStringLiteral("var range = quill.getSelection(true);")
        << QStringLiteral("quill.setSelection(range.index + 1, 0);");
  ExecuteJS(lines);
}

QString KestovaSimpleEditor::ImageURLConvert(const QString& address) {
  // There are three kinds of answer: a data address when the picture can be embedded, an empty
  // text for an extension without a prefix, and the address unchanged when the content is
  // unsuitable. An unreadable regular file or a missing one throws instead.
  const fw::Ref<fw::FolderItem> file = fw::FolderItem::FromPath(address, fw::FolderItem::PathModes::URL);
  if (!file) return address;
  const QString prefix = dataPrefix(file->Extension());
  // Decided by the extension alone, before the file is opened.
  if (prefix.isEmpty()) return {};
  const QString path = file->NativePath();
  QFile in;
  QString why;
  // A file from outside: a pipe or a device stands as no picture, never
  // read; a file that is missing or cannot be read is an error.
  if (!fw::OpenRegularFile(in, path, why)) {
    if (file->Exists() && !fw::IsRegularFile(path)) return address;
    throw fw::IOException(QStringLiteral("The picture file cannot be read."));
  }
  const qint64 size = in.size();
  // Checked before the read, so an oversized file is not loaded into memory. A file of exactly the
  // limit still passes.
  if (size > fw::Picture::kHandedMaxBytes) return address;
  // One byte past the measured size tells a file that grew since.
  const QByteArray bytes = in.read(size + 1);
  // With a measured size of 1000 the read asks for 1001 bytes, and getting all 1001 means the file
  // grew. Decoding serves as a test that the bytes are a picture; the decoded result is not used.
  if (bytes.size() > size || !fw::Picture::FromData(bytes)) return address;
  // The file's own bytes already match the prefix: nothing is re-encoded,
  // so an animated GIF or APNG keeps its frames.
  return prefix + fw::EncodeBase64(bytes);
}

void KestovaSimpleEditor::insertMedia(const QString& embed, const QString& address) {
  // The media replaces the selected text. SelText with an empty text deletes the stored range and
  // sets the stored length to 0, and it must be sent before the embed or it would act on changed
  // positions.
  if (selLength_ >= 1) SelText(QString());
  // The lines from SelectionPrelude come first because the embed line uses their range variable.
  QStringList lines = SelectionPrelude();
  lines << QStringLiteral("quill.insertEmbed(range.index, '") + embed + QStringLiteral("', '") +
               EscapeString(EnforceProtocol(address)) + QStringLiteral("', 'user');");
  ExecuteJS(lines);
}

void KestovaSimpleEditor::InsertAudio(const QString& address) { insertMedia(QStringLiteral("audio"), address); }

void KestovaSimpleEditor::InsertVideo(const QString& address) { insertMedia(QStringLiteral("video"), address); }

void KestovaSimpleEditor::InsertFile(const fw::Ref<fw::FolderItem>& file, int64_t position) {
  // A nil or missing file is passed over without an error.
  if (!file || !file->Exists()) return;
  // Keep this list in step with dataPrefix: a local picture listed here but without a prefix there
  // would be dropped by InsertImage.
  static const QStringList pictures{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("gif"), QStringLiteral("apng"), QStringLiteral("bmp")};
  const QString address = file->URLPath();
  const QString extension = file->Extension().toLower();
  if (pictures.contains(extension)) {
    // Goes in by address, so a local picture is sent on to the file overload and its checks, while
    // any other goes in as an address. The two -1 values mean no size.
    InsertImage(address, QString(), position, -1, -1, false);
  } else if (!isFileAddress(address) && extension != QLatin1String("html")) {
    // The link's text is the part after the last slash: ".../docs/a.pdf" shows as "a.pdf". Length
    // 0 makes InsertLink use the stored length. A local file that is not a picture, or an html
    // file, inserts nothing.
    InsertLink(address, address.section(QLatin1Char('/'), -1), position, 0);
  }
}

bool KestovaSimpleEditor::hasMedia(const fw::Ref<fw::JSONItem>& delta) {
  static const QStringList media{QStringLiteral("image"), QStringLiteral("video"), QStringLiteral("audio"),
                                 QStringLiteral("hr"), QStringLiteral("imagealt")};
  if (!delta || delta->IsArray() || !delta->HasKey(QStringLiteral("ops"))) return false;
  // The type is tested before Child is called, and IsArray afterwards tells an array from a plain
  // object.
  if (delta->Value(QStringLiteral("ops")).Type() != fw::Variant::Types::Object) return false;
  const fw::Ref<fw::JSONItem> ops = delta->Child(QStringLiteral("ops"));
  if (!ops || !ops->IsArray()) return false;
  bool found = false;
  for (int i = 0; i < ops->Count(); ++i) {
    // An element that is not an object spoils the whole answer.
    if (ops->ValueAt(i).Type() != fw::Variant::Types::Object) return false;
    const fw::Ref<fw::JSONItem> item = ops->ChildAt(i);
    if (!item || item->IsArray()) return false;
    // Operations without an insert, such as a retain or delete, are skipped rather than failing
    // the whole Delta.
    if (!item->HasKey(QStringLiteral("insert"))) continue;
    // Ordinary text is inserted as a string; an object value is what marks an embed.
    if (item->Value(QStringLiteral("insert")).Type() != fw::Variant::Types::Object) continue;
    const fw::Ref<fw::JSONItem> embed = item->Child(QStringLiteral("insert"));
    if (!embed || embed->IsArray() || embed->Keys().isEmpty()) continue;
    // Looks at the embed's first key, in any case. The loop goes on after a hit because a later
    // element that is not an object still turns the answer to false.
    if (media.contains(embed->KeyAt(0), Qt::CaseInsensitive)) found = true;
  }
  return found;
}

fw::Ref<fw::Picture> KestovaSimpleEditor::DataToPicture(const QString& dataAddress) {
  // Takes the text between the first and second comma: "data:image/png;base64,AAAA" gives "AAAA".
  // Base64 itself has no commas. An address without a comma yields empty data.
  return fw::Picture::FromData(fw::DecodeBase64(dataAddress.section(QLatin1Char(','), 1, 1)));
}

// ---------------------------------------------------------------------------
// 2. Links, Deltas, rules and breaks
// ---------------------------------------------------------------------------

void KestovaSimpleEditor::InsertLink(const QString& url, const QString& text, int64_t start, int64_t length) {
  // 0 stands for "use the stored selection", for the start and the length alike.
  if (start == 0) start = selStart_;
  if (length == 0) length = selLength_;
  // The control takes the focus first and then the editor inside it; quill.format below works on
  // the selection of the focused editor.
  SetFocus();
  QStringList lines{QStringLiteral("quill.focus();")};
  const QString address = EscapeString(url);
  if (text.trimmed().isEmpty()) {
    // With a blank text the link becomes a format of whatever is selected in the page.
    lines << QStringLiteral("quill.format('link', '") + address + QStringLiteral("', 'user');");
  } else if (length >= 1 && text.compare(selText_, Qt::CaseInsensitive) == 0) {
    // The given text is already the selected one, apart from case, so it stays in place with its
    // own formats and merely gains the link.
    lines << QStringLiteral("quill.formatText(") + QString::number(start) + QStringLiteral(", ") +
                 QString::number(length) + QStringLiteral(", 'link', '") + address + QStringLiteral("', 'user');");
  } else {
    // From here on the length is that of the new text, counted in UTF-16 units as the page does.
    // It places the caret: start 10 and "abc" give 13.
    length = text.size();
    lines << QStringLiteral("quill.deleteText(") + QString::number(selStart_) + QStringLiteral(", ") +
                 QString::number(selLength_) + QStringLiteral(");")
          << QStringLiteral("quill.insertText(") + QString::number(start) + QStringLiteral(", '") + EscapeString(text) +
                 QStringLiteral("', {'link':'") + address + QStringLiteral("'}, 'user');")
          // The caret after the link; held at the end of int64, which the page
          // takes as the end of the text.
          << QStringLiteral("quill.setSelection(") + QString::number(fw::AddSat(start, length)) +
                 QStringLiteral(",0,'api');");
  }
  ExecuteJS(lines);
}

fw::Ref<fw::JSONItem> KestovaSimpleEditor::deltaObject(const fw::Ref<fw::JSONItem>& delta) {
  if (!delta) throw fw::NilObjectException();
  // A plain object is returned as it is. For an array the first element is the answer and later
  // ones are not looked at.
  if (!delta->IsArray()) return delta;
  if (delta->Count() == 0) throw fw::OutOfBoundsException();
  const fw::Variant first = delta->ValueAt(0);
  // A null first element gives a nil reference, which callers must check; an empty array, a simple
  // value or a nested array throws instead.
  if (first.IsNil()) return {};
  if (first.Type() != fw::Variant::Types::Object) throw fw::TypeMismatchException();
  const fw::Ref<fw::JSONItem> item = delta->ChildAt(0);
  if (!item || item->IsArray()) throw fw::TypeMismatchException();
  return item;
}

void KestovaSimpleEditor::InsertDeltas(const fw::Ref<fw::JSONItem>& delta) {
  const fw::Ref<fw::JSONItem> object = deltaObject(delta);
  if (!object) return;
  // updateContents counts from the start of the document, so a retain has to skip to the insertion
  // place. With start 7, [{"insert":"x"}] becomes [{"retain":7},{"insert":"x"}]; at 0 there is
  // nothing to skip.
  if (selStart_ >= 1) {
    if (!object->HasKey(QStringLiteral("ops"))) return;
    const fw::Ref<fw::JSONItem> ops = object->Child(QStringLiteral("ops"));
    if (!ops || !ops->IsArray()) return;
    auto retain = fw::New<fw::JSONItem>();
    retain->Value(QStringLiteral("retain"), selStart_);
    // The retain must be the first operation, since each one continues where the one before it
    // ended. JSONToDelta reads the operations from the object again below.
    ops->Insert(0, fw::Variant(retain));
  }
  QStringList lines;
  if (selLength_ >= 1)
    lines << SelectionPrelude() << QStringLiteral("quill.deleteText(range.index, range.length, 'api');");
  // Runs after the delete, so the retain counts over text from which the selection is already
  // gone.
  lines << QStringLiteral("quill.updateContents(") + JSONToDelta(object) + QStringLiteral(", 'api');");
  ExecuteJS(lines);
}

QString KestovaSimpleEditor::JSONToDelta(const fw::Ref<fw::JSONItem>& delta) {
  if (!delta) return {};
  const fw::Ref<fw::JSONItem> object = deltaObject(delta);
  // A nil Delta gives an empty text, but an array that starts with null gives the JavaScript
  // literal null.
  if (!object) return QStringLiteral("null");
  if (object->HasKey(QStringLiteral("ops"))) {
    const fw::Ref<fw::JSONItem> ops = object->Child(QStringLiteral("ops"));
    // Returns the bare array of operations, without the object around it; Quill builds a Delta
    // from either form. An object without "ops" is written out whole.
    if (ops) return ops->ToString();
  }
  return object->ToString();
}

void KestovaSimpleEditor::InsertHorizontalRule() {
  QStringList lines = SelectionPrelude();
  // The doubled backslash leaves \n for JavaScript to read; a real line break would cut its quoted
  // string in two. With the index at 5, the newline goes to 5, the divider to 6 and the caret to
  // 7.
  lines << QStringLiteral("if (range) {") << QStringLiteral("quill.insertText(range.index, '\\n');")
        << QStringLiteral("quill.insertEmbed(range.index + 1, 'divider', '', 'user');")
        << QStringLiteral("quill.setSelection(range.index + 2, 0, 'user');") << QStringLiteral("}");
  ExecuteJS(lines);
}

void KestovaSimpleEditor::InsertLineBreak() {
  QStringList lines = SelectionPrelude();
  // An embed stays inside the line, whereas inserting a newline character would end the paragraph
  // in Quill.
  lines << QStringLiteral("quill.insertEmbed(range.index, 'break', true, 'api');");
  ExecuteJS(lines);
}

// ---------------------------------------------------------------------------
// 3. Addresses
// ---------------------------------------------------------------------------

QString KestovaSimpleEditor::EnforceProtocol(const QString& url) const {
  if (!enforceHTTPS_) return url;
  if (url.startsWith(QLatin1String("http:"), Qt::CaseInsensitive)) {
    QString out = url;
    const int at = int(out.indexOf(QLatin1String("http://"), 0, Qt::CaseInsensitive));
    if (at >= 0) out.replace(at, 7, QStringLiteral("https://"));
    return out;
  }
  // A colon anywhere counts as a sign that the address is complete, so data: and mailto: addresses
  // pass through unchanged.
  if (!url.contains(QLatin1Char(':'))) return QStringLiteral("https://") + url;
  return url;
}

bool KestovaSimpleEditor::IsURL(const QString& text) const {
  static const QRegularExpression pattern(
      QStringLiteral("(?i)\\b(?:(?:https?|ftp):\\/\\/|www\\.)[-a-z0-9+&@#\\/%?=~_|!:,.;]*[-a-z0-9+&@#\\/%=~_|]"));
  return pattern.match(text).hasMatch();
}
