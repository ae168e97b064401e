// The editor's content operations: inserting fragments, driving the page
// editor's dialogs and focus, exporting the document and printing it.

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/values/Encodings.h"
#include "framework/values/Pair.h"
#include "webcontrols/editor/KestovaEditor.h"

#include "webcontrols/base/PageSanitizer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QString insertFlag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

const char* const kPrintLoadKey = "printLoad";

}  // namespace

QString KestovaEditor::attributeValue(const QString& value) {
  return KestovaHTMLExporter::HTMLEscape(value, KestovaHTMLExporter::Escapes::Attribute);
}

// ---------------------------------------------------------------------------
// Insertion
// ---------------------------------------------------------------------------

void KestovaEditor::Append(const QString& html) {
  if (html.isEmpty()) return;
  ExecuteJS(QStringLiteral("editor.appendContents('") + EscapeString(html) + QStringLiteral("');"), false);
}

void KestovaEditor::Insert(const QString& html, bool selectInserted) {
  // An empty paragraph goes in with a line feed before its end tag, in the
  // escaped text's own form (EscapeString writes "<" as an escape).
  static const QString emptyParagraph = EscapeString(QStringLiteral("<p><br></p>"));
  static const QString withLineFeed =
      EscapeString(QStringLiteral("<p><br>")) + QStringLiteral("\\n") + EscapeString(QStringLiteral("</p>"));
  QString text = EscapeString(html);
  text.replace(emptyParagraph, withLineFeed);
  ExecuteJS(QStringLiteral("editor.core.nativeFocus();editor.insertHTML('") + text +
                QStringLiteral("', true, false, ") + insertFlag(selectInserted) + QStringLiteral(");"),
            false);
}

void KestovaEditor::InsertCleaned(const QString& html, bool selectInserted) {
  if (html.isEmpty()) return;
  // Cleaned in the page when the held script runs, so a press before ready
  // keeps its place in the queue.
  ExecuteJS(QStringLiteral("editor.core.nativeFocus();editor.insertHTML(") + kestova::web::PageSanitizer::HTMLOf(html) +
                QStringLiteral(", true, false, ") + insertFlag(selectInserted) + QStringLiteral(");"),
            false);
}

void KestovaEditor::InsertAudio(const QString& address) {
  if (address.isEmpty()) return;
  const QStringList pieces{QStringLiteral("<audio"),
                           QStringLiteral("controls"),
                           QStringLiteral("src='") + attributeValue(address) + QStringLiteral("'"),
                           QStringLiteral(">"),
                           QStringLiteral("Audio Element Unsupported."),
                           QStringLiteral("</audio>")};
  Insert(pieces.join(QLatin1Char(' ')), false);
}

void KestovaEditor::InsertHorizontalRule(HorizontalRuleStyles style) {
  QString suffix = QStringLiteral("solid");
  if (style == HorizontalRuleStyles::Dotted)
    suffix = QStringLiteral("dotted");
  else if (style == HorizontalRuleStyles::Dashed)
    suffix = QStringLiteral("dashed");
  Insert(QStringLiteral("<hr class='__se__") + suffix + QStringLiteral("'>"), false);
}

void KestovaEditor::InsertImage(const QString& address, const QString& alternativeText, int64_t width, int64_t height,
                                const fw::Ref<fw::Pair>& data) {
  if (address.isEmpty()) return;
  QStringList pieces{QStringLiteral("<img "), QStringLiteral("src='") + attributeValue(address) + QStringLiteral("'")};
  if (width > 0) pieces << QStringLiteral("width='") + QString::number(width) + QStringLiteral("'");
  if (height > 0) pieces << QStringLiteral("height='") + QString::number(height) + QStringLiteral("'");
  if (!alternativeText.isEmpty())
    pieces << QStringLiteral("alt='") + attributeValue(alternativeText) + QStringLiteral("'");
  if (data) {
    // A name outside this set could end the attribute's name and add others.
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    const QString name = data->Left().StringValue();
    if (!validName.match(name).hasMatch()) return;
    pieces << QStringLiteral("data-") + name + QStringLiteral("='") + attributeValue(data->Right().StringValue()) +
                  QStringLiteral("'");
  }
  pieces << QStringLiteral("></img>");
  Insert(pieces.join(QLatin1Char(' ')), false);
}

void KestovaEditor::InsertImage(const fw::Ref<fw::FolderItem>& file, const fw::Ref<fw::Pair>& data) {
  if (!file || !file->Exists()) return;
  fw::Ref<fw::Picture> picture;
  try {
    // Bounded, as any file from outside: a pipe or a device is no picture.
    picture =
        fw::Picture::OpenWithin(file->NativePath(), fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels);
  } catch (const fw::RuntimeException&) {
  }
  // An unreadable, too large or non-picture file inserts nothing; the
  // program hears why where it hears the control's other failures.
  if (!picture)
    return onDebugMessage(MessageLevels::Error,
                          QStringLiteral("\"%1\" could not be opened as a picture.").arg(file->Name()));
  try {
    const QString address = QStringLiteral("data:image/png;base64,") + fw::EncodeBase64(picture->ToData());
    InsertImage(address, file->Name(), picture->Width(), picture->Height(), data);
  } catch (const fw::RuntimeException&) {
    // A picture that cannot be encoded or handed on inserts nothing.
  }
}

void KestovaEditor::InsertLink(const QString& address, const QString& text, bool newWindow, const QString& relation) {
  QString html = QStringLiteral("<a href='") + attributeValue(address) + QStringLiteral("'");
  if (newWindow) html += QStringLiteral(" target='_blank'");
  if (!relation.isEmpty()) html += QStringLiteral(" rel='") + attributeValue(relation) + QStringLiteral("'");
  html += QStringLiteral(">") + KestovaHTMLExporter::HTMLEscape(text, KestovaHTMLExporter::Escapes::Text) +
          QStringLiteral("</a>");
  Insert(html, false);
}

void KestovaEditor::InsertTable(int64_t rows, int64_t columns, bool header) {
  // The fragment is built whole before it goes to the page: a count no
  // table can have would only exhaust the memory.
  const int64_t cellRows = fw::AddSat(std::max<int64_t>(rows, 1), header ? 1 : 0);
  const int64_t cellColumns = std::max<int64_t>(columns, 1);
  if (cellRows > kMaximumTableCells / cellColumns)
    throw fw::InvalidArgumentException(QStringLiteral("A table of %1 rows and %2 columns is too large")
                                           .arg(rows)
                                           .arg(columns));
  QString html = QStringLiteral("<table>");
  if (header) {
    html += QStringLiteral("  <thead>    <tr>");
    for (int64_t c = 1; c <= columns; ++c) html += QStringLiteral("      <th>        <div><br></div>      </th>");
    html += QStringLiteral("    </tr>  </thead>");
  }
  html += QStringLiteral("  <tbody>");
  for (int64_t r = 1; r <= rows; ++r) {
    html += QStringLiteral("    <tr>");
    for (int64_t c = 1; c <= columns; ++c) html += QStringLiteral("      <td>        <div><br></div>      </td>");
    html += QStringLiteral("    </tr>");
  }
  html += QStringLiteral("  </tbody></table>");
  Insert(html, false);
}

void KestovaEditor::InsertVideo(const QString& address) {
  if (address.isEmpty()) return;
  QString embed;
  if (address.contains(QLatin1String("youtu"), Qt::CaseInsensitive)) {
    const QString watch = QStringLiteral("?v=");
    QString id;
    const int at = address.indexOf(watch);
    if (at >= 0) {
      const int from = at + watch.size();
      const int next = address.indexOf(watch, from);
      id = next < 0 ? address.mid(from) : address.mid(from, next - from);
    } else if (address.contains(QLatin1String("/embed/"))) {
      id = address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
    }
    embed = QStringLiteral("https://") + YouTubeEmbedHost() + QStringLiteral("/embed/") + id;
  } else if (address.contains(QLatin1String("vimeo"), Qt::CaseInsensitive)) {
    const QStringList segments = address.split(QLatin1Char('/'));
    QString id = segments.last();
    if (id.isEmpty() && segments.size() > 1) id = segments.at(segments.size() - 2);
    embed = QStringLiteral("https://") + VimeoPlayerHost() + QStringLiteral("/video/") + id;
  }
  if (!embed.isEmpty()) {
    Insert(QStringLiteral("<iframe width='500' height='300' src='") + attributeValue(embed) +
               QStringLiteral("' frameborder='0' allow='accelerometer; autoplay; clipboard-write; encrypted-media; "
                              "gyroscope; picture-in-picture'></iframe>"),
           false);
  } else {
    Insert(QStringLiteral("<video controls><source src='") + attributeValue(address) +
               QStringLiteral("'>Video Element Unsupported.</video>"),
           false);
  }
}

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------

void KestovaEditor::Focus() { ExecuteJS(QStringLiteral("editor.core.focus();"), false); }

void KestovaEditor::SetFocus() {
  KestovaWebUIControl::SetFocus();
  // Before the handshake there is no page editor yet; the handshake focuses it.
  if (isReady()) ExecuteJavaScript(QStringLiteral("editor.core.focus();"));
}

void KestovaEditor::HideHelpers() {
  ExecuteJavaScript(QStringLiteral("editor.core.submenuOff();editor.core.controllersOff();"));
}

void KestovaEditor::ShowAudioModal() {
  ExecuteJS(QStringLiteral("editor.core.plugins.audio.open.call(editor.core);"), false);
}

void KestovaEditor::ShowImageModal() {
  ExecuteJS(QStringLiteral("editor.core.plugins.image.open.call(editor.core);"), false);
}

void KestovaEditor::ShowLinkModal() {
  ExecuteJS(QStringLiteral("editor.core.plugins.link.open.call(editor.core);"), false);
}

void KestovaEditor::ShowVideoModal() {
  ExecuteJS(QStringLiteral("editor.core.plugins.video.open.call(editor.core);"), false);
}

void KestovaEditor::ExecuteCommand(const QString& name) {
  ExecuteJavaScript(QStringLiteral("editor.core.commandHandler(null, '") + EscapeString(name) + QStringLiteral("');"));
}

namespace {
[[noreturn]] void zoomGone(const char* name) {
  throw fw::UnsupportedOperationException(
      QLatin1String(name) +
      QStringLiteral(" is no longer supported due to constraint issues and not being a CSS standard."));
}
}  // namespace

void KestovaEditor::ZoomReset() { zoomGone("ZoomReset"); }
void KestovaEditor::ZoomText(int64_t) { zoomGone("ZoomText"); }
void KestovaEditor::ZoomTextIn() { zoomGone("ZoomTextIn"); }
void KestovaEditor::ZoomTextOut() { zoomGone("ZoomTextOut"); }

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

// Both are the page file content.js's; the page answers with the last
// expression statement's value.
QString KestovaEditor::FormattedHTML() {
  return ExecuteJavaScriptSyncValue(QStringLiteral("var result = kestovaEditorContent.formatted();result;"))
      .StringValue();
}

QString KestovaEditor::HTMLInline() {
  return ExecuteJavaScriptSyncValue(QStringLiteral("var result = kestovaEditorContent.inline();result;")).StringValue();
}

QString KestovaEditor::ToPage(const QString& title, bool includeStylesheet, const QString& extraCSS) {
  const QString content = KestovaHTMLExporter::HTMLEntityEncodeSkipTags(HTML());
  QString page = QStringLiteral("<!DOCTYPE html>") + QStringLiteral("<html>") + QStringLiteral("  <head>") +
                 QStringLiteral("    <title> ") + KestovaHTMLExporter::HTMLEntityEncode(title) +
                 QStringLiteral("</title>") + fonts_->getFontTags() + QStringLiteral("    <style>");
  // The sheets stay inside the one style element, whatever they hold.
  QString css;
  if (includeStylesheet) css += Stylesheet();
  css += additionalCSS_;
  if (!extraCSS.isEmpty()) css += extraCSS;
  css += styles_->toCSS();
  page += styleElementText(css);
  page += QStringLiteral("    </style>") + QStringLiteral("  </head>") + QStringLiteral("  <body>") +
          QStringLiteral("    <div class='sun-editor-editable'>") + content + QStringLiteral("    </div>") +
          QStringLiteral("  </body>") + QStringLiteral("</html>");
  return page;
}

// ---------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------

void KestovaEditor::Print(bool showDialog) {
  if (isPrinting_ || !printViewer_) return;
  showPrintDialog_ = showDialog;
  const QString source = printSource();
  // A folder of this print alone (owner-only), so no other editor or user
  // reads or replaces the page; it goes when the print ends.
  auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kestova-print-XXXXXX"));
  if (!dir->isValid())
    throw fw::IOException(QStringLiteral("Cannot create a folder for the print page: ") + dir->errorString());
  const auto file =
      fw::New<fw::FolderItem>(dir->filePath(QStringLiteral("print-") + GenerateUUID() + QStringLiteral(".html")));
  printDir_ = std::move(dir);
  isPrinting_ = true;
  try {
    printViewer_->LoadPage(source, file);
  } catch (...) {
    endPrint();
    throw;
  }
  // A page that never completes must not block every later print.
  fw::Timer::CallLater(printLoadMilliseconds_, static_cast<const QObject*>(this), kPrintLoadKey, [this] {
    if (!isPrinting_) return;
    endPrint();
    onDebugMessage(MessageLevels::Error, QStringLiteral("The print page did not load; nothing was printed."));
  });
}

void KestovaEditor::onPrintDocumentComplete(fw::DesktopHTMLViewer*, const QString& address) {
  const int colon = address.indexOf(QLatin1Char(':'));
  const QString scheme = colon < 0 ? address : address.left(colon);
  if (scheme.compare(QLatin1String("about"), Qt::CaseInsensitive) == 0) return;
  if (!isPrinting_) return;
  fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kPrintLoadKey);
  printLoaded(showPrintDialog_);
}

void KestovaEditor::printLoaded(bool showDialog) {
  if (printViewer_) printViewer_->Print(showDialog);
}

QString KestovaEditor::printFolder() const { return printDir_ ? printDir_->path() : QString(); }

void KestovaEditor::endPrint() {
  fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kPrintLoadKey);
  printDir_.reset();
  isPrinting_ = false;
}
