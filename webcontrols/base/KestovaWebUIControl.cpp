// KestovaWebUIControl
//
//   1. Page pieces        template, head scripts, loader style, body
//   2. Construction and opening
//   3. Navigation and focus
//   4. Bridge: requests and the ready handshake
//   5. Bridge: page messages
//   6. Scripts and the loading overlay
//   7. Text utilities

#include "webcontrols/base/KestovaWebUIControl.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Encodings.h"
#include "framework/values/PageScript.h"
#include "framework/values/Random.h"
#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/KitFiles.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <utility>

namespace {

// ---------------------------------------------------------------------------
// 1. Page pieces
// ---------------------------------------------------------------------------

// A file of the kit's page code (webcontrols/base/page), without the line
// break that ends the file, the page-to-program call in place of its
// stand-in KESTOVA_PAGECALL.
QString kitPage(const QString& name) {
  QString text = kestova::web::KitFile(name);
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return KestovaWebUIControl::FillPageCode(text, {{QStringLiteral("PAGECALL"), fw::DesktopHTMLViewer::PageCallName()}},
                                           false);
}

QString scriptElement(const QString& name) {
  return QStringLiteral("<script>") + kitPage(name) + QStringLiteral("</script>");
}

// The kit's page pieces, read once.
struct KitPieces {
  QString pageTemplate = [] {
    QString page = kitPage(QStringLiteral("template.html"));
    const QString mark = QStringLiteral("#JQUERY#");
    page.replace(page.indexOf(mark), mark.size(), kestova::assets::Text(QStringLiteral("jquery/jquery.min.js")));
    return page + QLatin1Char('\n');
  }();
  // The head pieces after the subclass's head: the bridge sender, the
  // console forwarder, the resize report and the loading overlay's style.
  // The sender puts the name in unescaped, as page code has always sent
  // plain identifiers; its script element opens with the assignment itself.
  QString head = scriptElement(QStringLiteral("bridge.js")) + scriptElement(QStringLiteral("console.js")) +
                 scriptElement(QStringLiteral("resize.js")) + QStringLiteral("<style>\n") +
                 kitPage(QStringLiteral("loader.css")) + QStringLiteral("\n</style>");
  QString loaderMarkup = kitPage(QStringLiteral("loader.html"));
  QString loaderShow = kitPage(QStringLiteral("loader-show.js"));
  QString loaderHide = kitPage(QStringLiteral("loader-hide.js"));
  QString ready = kitPage(QStringLiteral("ready.js"));
  QString focus = kitPage(QStringLiteral("focus.js"));
  QString wrapper = kitPage(QStringLiteral("wrap.js"));
};

const KitPieces& kit() {
  static const KitPieces pieces;
  return pieces;
}

// Every line ending (CR LF, CR, LF) as a single CR.
QString normalizeLineEndings(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
  text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return text;
}

QString tagFileURL(const fw::Ref<fw::FolderItem>& file) {
  if (!file || !file->Exists() || file->IsFolder()) return {};
  return file->URLPath();
}

}  // namespace

QString KestovaWebUIControl::AddCSSFile(const fw::Ref<fw::FolderItem>& file) {
  const QString url = tagFileURL(file);
  return url.isEmpty() ? QString() : QStringLiteral("<link rel='stylesheet' href='") + url + QStringLiteral("'>");
}

QString KestovaWebUIControl::AddJSFile(const fw::Ref<fw::FolderItem>& file) {
  const QString url = tagFileURL(file);
  return url.isEmpty() ? QString() : QStringLiteral("<script src='") + url + QStringLiteral("'></script>");
}

QString KestovaWebUIControl::BuildPage(const QString& header, const QString& html, const QString& contentId) {
  const QString head = header + kit().head;
  const QString body = QStringLiteral("<div id='") +
                       KestovaHTMLExporter::HTMLEscape(contentId, KestovaHTMLExporter::Escapes::Attribute) +
                       QStringLiteral(
                           "' style='z-index:1;position:absolute;top:0;left:0;width:100%;height:100%;"
                           "overflow:hidden;'>") +
                       html + QStringLiteral("</div>") + kit().loaderMarkup;
  // Head first, so head mark-up holding the body placeholder receives the body.
  QString page = kit().pageTemplate;
  const QString headMark = QStringLiteral("#HEAD#");
  page.replace(page.indexOf(headMark), headMark.size(), head);
  const QString contentMark = QStringLiteral("#CONTENT#");
  page.replace(page.indexOf(contentMark), contentMark.size(), body);
  return page;
}

// ---------------------------------------------------------------------------
// 2. Construction and opening
// ---------------------------------------------------------------------------

KestovaWebUIControl::KestovaWebUIControl() : palette_(palette()) {}

KestovaWebUIControl::~KestovaWebUIControl() {
  // The page file is ours alone; nothing reads it once the control is gone.
  if (fileLocation_) QFile::remove(fileLocation_->NativePath());
}

bool KestovaWebUIControl::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
      // One change arrives as several of these; raise once per new palette.
      if (palette() != palette_) {
        palette_ = palette();
        fw::Barrier::Guard([&] { onAppearanceChanged(); });
      }
      break;
    default: break;
  }
  return fw::DesktopHTMLViewer::event(e);
}

void KestovaWebUIControl::EnableDevMode(bool enable) { DeveloperTools(enable); }

void KestovaWebUIControl::onOpening() {
  UserAgent(UserAgentText());
  EnableDevMode(false);
  // The page is built whole from inline text: it needs no other local file,
  // and its scripts must not read any.
  AllowLocalFileAccess(false);

  // The page's parts and the diagnostics raise the owner's events, whose
  // handlers may close the window: the control asks after each.
  const QString header = onSetupHeader();
  if (fw::Closed(this)) return;
  const QString html = onSetupHTML();
  if (fw::Closed(this)) return;
  const QString page = BuildPage(header, html, PageName());
  onDebugMessage(MessageLevels::Log, QStringLiteral("Setting up temporary file"));
  if (fw::Closed(this)) return;
  const fw::Ref<fw::FolderItem> file = fw::FolderItem::TemporaryFile(QStringLiteral(".html"));
  // Held at once, so a close in the next handler still removes the file.
  fileLocation_ = file;
  onDebugMessage(MessageLevels::Log, QStringLiteral("Loading content."));
  if (fw::Closed(this)) return;
  LoadPage(page, file);
  onDebugMessage(MessageLevels::Log, QStringLiteral("Raising Open."));
  if (fw::Closed(this)) return;
  onControlOpening();
}

// ---------------------------------------------------------------------------
// 3. Navigation and focus
// ---------------------------------------------------------------------------

bool KestovaWebUIControl::onCancelLoad(const QString& url) {
  onDebugMessage(MessageLevels::Log, QStringLiteral("CancelLoad on '") + url + "'");
  if (fw::Closed(this)) return true;
  // A new-window address is used once, by its own load.
  const bool newWindow = !newWindow_.isEmpty() && url == newWindow_;
  if (newWindow) newWindow_.clear();

  if (!isReady_) return false;
  if (newWindow) {
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
      try {
        fw::System::GotoURL(url);
      } catch (const fw::RuntimeException& e) {
        onDebugMessage(MessageLevels::Log, QStringLiteral("Cannot open '") + url + QStringLiteral("': ") + e.Message());
      }
    }
    return true;
  }
  if (url.section(QLatin1Char(':'), 0, 0).compare(QLatin1String("about"), Qt::CaseInsensitive) == 0) return true;
  if (url.left(4).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) {
    onFileDropped(url);
    return true;
  }
  return false;
}

fw::DesktopHTMLViewer* KestovaWebUIControl::onNewWindow(const QString& url) {
  if (!url.isEmpty()) newWindow_ = url;
  return this;
}

void KestovaWebUIControl::onFocusLost() {
  if (!hasFocus_) return;
  hasFocus_ = false;
  onControlFocusLost();
}

void KestovaWebUIControl::onFocusReceived() {
  if (hasFocus_) return;
  hasFocus_ = true;
  onControlFocusReceived();
}

// ---------------------------------------------------------------------------
// 4. Bridge: requests and the ready handshake
// ---------------------------------------------------------------------------

void KestovaWebUIControl::isReady(bool value) {
  const bool was = isReady_;
  isReady_ = value;
  if (!was && value) onUIReady();
}

void KestovaWebUIControl::onDocumentComplete(const QString&) {
  // A resize raises Resized, whose handler may close the window.
  onResized();
  if (fw::Closed(this)) return;
  ExecuteJavaScript(kit().ready);
}

bool KestovaWebUIControl::isOwnDocument(const QString& documentURL) const {
  const fw::Ref<fw::FolderItem> page = PageFile();
  if (!page || !fileLocation_) return false;
  const QUrl document(documentURL);
  // The fragment changes within the same document; anything else is another.
  if (!document.isValid() || !document.isLocalFile() || document.hasQuery()) return false;
  return QDir::cleanPath(document.toLocalFile()) == page->NativePath();
}

QString KestovaWebUIControl::onJavaScriptRequest(const QString& method, const QStringList& parameters,
                                                 const QString& documentURL) {
  // Only the control's own page speaks to it; a document reached by
  // navigating elsewhere gets no answer at all. Nor does the page of a
  // closed control, whose closing may still bring a blur or a change: its
  // owner's handlers may reach controls already gone.
  if (IsClosed() || !isOwnDocument(documentURL)) return {};

  const QString name = method.toLower();
  if (name == QLatin1String("event")) {
    if (!parameters.isEmpty()) HandleEvent(parameters.first());
  } else if (name == QLatin1String("ready")) {
    if (!isReady_) readyHandshake();
  } else if (name == QLatin1String("ui")) {
    if (!isReady_) markReady();
  } else if (name == QLatin1String("support")) {
    if (!isReady_ && !parameters.isEmpty()) ExecuteJavaScript(kit().ready);
  } else if (name == QLatin1String("bodyblur")) {
    onFocusLost();
  } else if (name == QLatin1String("bodyfocus")) {
    onFocusReceived();
  }
  return {};
}

void KestovaWebUIControl::readyHandshake() {
  // The owner's part of the framework may come from a handler, which may
  // close the window.
  const QString framework = onSetupJavascriptFramework();
  if (fw::Closed(this)) return;
  ExecuteJavaScript(WrapScript(kit().focus) + WrapScript(framework));
  RunBuffer();
  if (!isReady_) markReady();
}

void KestovaWebUIControl::markReady() {
  // The ready events' handlers may close the window.
  isReady(true);
  if (fw::Closed(this)) return;
  onControlReady();
  if (fw::Closed(this)) return;
  ExecuteJavaScript(kit().loaderHide);
}

// ---------------------------------------------------------------------------
// 5. Bridge: page messages
// ---------------------------------------------------------------------------
//
// Every page call is delivered once, so two equal messages are two events
// (the same card clicked twice): nothing is filtered as a repeat.

void KestovaWebUIControl::HandleEvent(const QString& message) {
  if (message.isEmpty() || message == QLatin1String("{}")) return;

  const auto invalid = [&] {
    onDebugMessage(MessageLevels::HostError, QStringLiteral("Invalid JSON packet received: ") + message);
  };

  fw::Ref<fw::JSONItem> packet;
  try {
    packet = fw::New<fw::JSONItem>(message);
  } catch (const fw::JSONException&) {
    onDebugMessage(MessageLevels::HostError, QStringLiteral("eventContent is not a valid JSON string: ") + message);
    return;
  }
  if (packet->IsArray() || !packet->HasKey(QStringLiteral("name")) || !packet->HasKey(QStringLiteral("content")))
    return invalid();

  const fw::Variant nameValue = packet->Value(QStringLiteral("name"));
  const fw::Variant contentValue = packet->Value(QStringLiteral("content"));
  if (nameValue.Type() != fw::Variant::Types::String) return invalid();
  fw::Ref<fw::JSONItem> content;
  if (!contentValue.IsNil()) {
    content = contentValue.Type() == fw::Variant::Types::Object ? contentValue.As<fw::JSONItem>() : nullptr;
    if (!content) return invalid();  // a number, text or Boolean
  }

  const QString name = nameValue.StringValue();
  const QString key = name.toLower();
  MessageLevels level;
  if (key == QLatin1String("consolelog")) level = MessageLevels::Log;
  else if (key == QLatin1String("consolewarn")) level = MessageLevels::Warning;
  else if (key == QLatin1String("consoleerror")) level = MessageLevels::Error;
  else if (key == QLatin1String("exception")) level = MessageLevels::Exception;
  else if (key == QLatin1String("resize")) return onResized();
  else return onExecuteEvent(name, content);

  // The control's own reports need their content.
  if (!content) return invalid();
  if (level == MessageLevels::Exception) return onDebugMessage(level, content->ToString());
  // Page console output is a trace, not the program's business: a handler
  // that trips over a nil value while tracing loses that one line, and the
  // next line still arrives. Any other error of the handler is reported.
  try {
    onDebugMessage(level, content->ToString());
  } catch (const fw::NilObjectException&) {
  }
}

// ---------------------------------------------------------------------------
// 6. Scripts and the loading overlay
// ---------------------------------------------------------------------------

QString KestovaWebUIControl::WrapScript(const QString& script) {
  QString text = kit().wrapper;
  const QString mark = QStringLiteral("KESTOVA_SCRIPT;");
  text.replace(text.indexOf(mark), mark.size(), script);
  return text;
}

QString KestovaWebUIControl::FillPageCode(const QString& code, const QHash<QString, QString>& values, bool oneLine) {
  static const QRegularExpression standIn(QStringLiteral("^[ \\t]*KESTOVA_([A-Z0-9]+);\\n|KESTOVA_([A-Z0-9]+)"),
                                          QRegularExpression::MultilineOption);
  QString text;
  qsizetype copied = 0;
  const auto copy = [&](qsizetype to) {
    QString piece = code.mid(copied, to - copied);
    if (oneLine) piece.remove(QLatin1Char('\n'));
    text += piece;
  };
  for (auto it = standIn.globalMatch(code); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QString name = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
    const auto value = values.constFind(name);
    if (value == values.constEnd()) continue;  // copied with the text after it
    copy(match.capturedStart());
    text += *value;
    copied = match.capturedEnd();
  }
  copy(code.size());
  return text;
}

void KestovaWebUIControl::ExecuteJS(const QStringList& lines) { ExecuteJS(lines.join(QString()), false); }

void KestovaWebUIControl::ExecuteJS(const QString& script, bool force) {
  if (isReady_ || force) RunPageScript(script, WrapScript(script));
  else buffer_.append(script);
}

void KestovaWebUIControl::RunBuffer() {
  // Each script in a wrapper of its own, so one that fails stops no other.
  const QStringList scripts = std::exchange(buffer_, {});
  for (const QString& script : scripts) ExecuteJS(script, true);
}

void KestovaWebUIControl::LoaderHide() { ExecuteJS(kit().loaderHide, false); }

void KestovaWebUIControl::LoaderShow() { ExecuteJS(kit().loaderShow, false); }

// ---------------------------------------------------------------------------
// 7. Text utilities
// ---------------------------------------------------------------------------

QString KestovaWebUIControl::EscapeString(const QString& text) {
  QString s = text;
  // Backslashes first, so the ones added below stay single.
  s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  s.replace(QLatin1Char('"'), QLatin1String("\\\""));
  s.replace(QLatin1Char('\''), QLatin1String("\\'"));
  s = normalizeLineEndings(s);
  s.replace(QLatin1Char('\r'), QLatin1String("\\r\\n"));
  // "<" and the script line separators, as every page-script text.
  return fw::EscapeScriptBreaking(s);
}

QString KestovaWebUIControl::EscapeID(const QString& id) { return fw::ScriptString(id); }

QString KestovaWebUIControl::EscapeSelectorID(const QString& id) {
  // CSS.escape's rules: a digit cannot open an identifier, nor a lone "-".
  QString css;
  css.reserve(id.size());
  for (qsizetype i = 0; i < id.size(); ++i) {
    const char16_t c = id.at(i).unicode();
    const bool digit = c >= u'0' && c <= u'9';
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80 ||
                       (digit && i > 0 && !(i == 1 && id.at(0) == u'-')) || (c == u'-' && id.size() > 1);
    if (c == 0)
      css += QChar(0xFFFD);
    else if (plain)
      css += QChar(c);
    else if (c < 0x20 || c == 0x7F || digit)
      css += QStringLiteral("\\%1 ").arg(int(c), 0, 16);
    else
      css += QLatin1Char('\\') + QChar(c);
  }
  return fw::ScriptString(css);
}

QString KestovaWebUIControl::PageName() const {
  const QString name = Name();
  QString out;
  out.reserve(name.size());
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_')
      out += c;
    else
      out += QStringLiteral("_%1").arg(int(u), 4, 16, QLatin1Char('0'));
  }
  return out;
}

QString KestovaWebUIControl::GenerateUUID() {
  static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // One generator for the whole run: fresh generators made in quick
  // succession could start alike.
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  QString id;
  id.reserve(25);
  for (int i = 0; i < 25; ++i) id.append(alphabet.at(int(random->InRange(1, 52)) - 1));
  return id;
}

QString KestovaWebUIControl::ParseForIcon(const QString& text, const fw::Ref<fw::Picture>& icon, int width,
                                          int height) {
  static const QRegularExpression tagPattern(QStringLiteral("<[^<>]+>"));
  QString result;
  qsizetype copied = 0;
  for (auto it = tagPattern.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QString tag = match.captured(0);
    result += text.mid(copied, match.capturedStart() - copied);
    copied = match.capturedEnd();
    if (tag.left(3).compare(QLatin1String("<fa"), Qt::CaseInsensitive) == 0) {
      result += QStringLiteral("<i class='") + KestovaHTMLExporter::HTMLEscape(tag.mid(1, tag.size() - 2), KestovaHTMLExporter::Escapes::Attribute) + QStringLiteral("'></i>");
    } else if (icon && tag.compare(QLatin1String("<icon>"), Qt::CaseInsensitive) == 0) {
      const QByteArray png = icon->ToData(fw::Picture::Formats::PNG);
      if (png.isEmpty()) throw fw::NilObjectException(QStringLiteral("The icon gave no PNG data"));
      result += QStringLiteral("<img src='data:image/png;base64,") + fw::EncodeBase64(png) +
                QStringLiteral("' style='width:") + QString::number(width) + QStringLiteral("px;height:") +
                QString::number(height) + QStringLiteral("px;'>");
    } else {
      result += tag;
    }
  }
  result += text.mid(copied);
  return result;
}

QString KestovaWebUIControl::ParseContent(const QString& text, const QString&) {
  const QStringList pieces = normalizeLineEndings(text).split(QLatin1String("\r\r"));
  return pieces.size() < 2 ? QString() : pieces.at(1);
}

fw::Ref<fw::Dictionary> KestovaWebUIControl::ParseHeaders(const QString& text) {
  auto headers = fw::New<fw::Dictionary>();
  const QStringList lines = normalizeLineEndings(text).split(QLatin1Char('\r'));
  const QString separator = QStringLiteral(": ");
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    if (line.isEmpty()) break;
    const QStringList fields = line.split(separator);
    headers->Value(fields.at(0), fields.size() > 1 ? fields.at(1) : QString());
  }
  return headers;
}
