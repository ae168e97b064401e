// DesktopHTMLViewer: what needs no engine (settings, page files, address
// checks, waiting for script results) and the start of its engine part,
// with the module's loading, when it is first asked for a page, a script or
// an engine action.

#include "framework/web/DesktopHTMLViewer.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/LibraryBeside.h"
#include "framework/values/JSONItem.h"
#include "framework/io/TextOutputStream.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Printing.h"
#include "framework/ui/Waiting.h"
#include "framework/web/HTMLViewerEngine.h"

#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryFile>
#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <utility>
#include <QWidget>
#include <cmath>
#include <limits>

namespace fw {

namespace {

// Loaded when the first viewer starts its engine; a module that cannot be
// loaded fails each such start with the loader's reason.
HTMLViewerEngineFactory engineFactory() {
  static HTMLViewerEngineFactory factory = nullptr;
  if (!factory)
    factory = reinterpret_cast<HTMLViewerEngineFactory>(ResolveBeside(
        reinterpret_cast<const void*>(&engineFactory), QStringLiteral(KESTOVA_WEBENGINE_MODULE),
        kHTMLViewerEngineFactoryName));
  return factory;
}

bool isPageName(const QString& name) {
  const QString lower = name.toLower();
  return lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm")) ||
         lower.endsWith(QLatin1String(".xhtml"));
}

DesktopHTMLViewer::RequestFilterFunction& requestFilter() {
  static DesktopHTMLViewer::RequestFilterFunction filter;
  return filter;
}

// Whether a widget is painting now: a sync call would run the event loop,
// and with it other paints and the page's messages, inside that paint.
bool insidePaint() {
  const QWidgetList widgets = QApplication::allWidgets();
  return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* w) {
    return w->testAttribute(Qt::WA_WState_InPaintEvent) || w->paintingActive();
  });
}

// ---- Values across the bridge
//
// The engine hands a script's result over as its own kind, and on the way
// drops a leading U+FEFF from a text (and may mend lone surrogates). So a
// waiting script's result travels as JSON text, in ASCII alone: the page
// wraps the value in an array with its kind, [0] for undefined and null,
// [1, value] for a Boolean, a finite number or a text, [2, "NaN"] and the
// like for the other numbers, [3, "JSON text"] for an object or array, and
// escapes every character outside printable ASCII.

// text as a script string literal in printable ASCII.
QString asciiLiteral(const QString& text) {
  static const char hex[] = "0123456789abcdef";
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('"');
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7f && u != u'"' && u != u'\\') {
      out += c;
    } else {
      const char16_t escaped[6] = {u'\\', u'u', char16_t(hex[(u >> 12) & 15]), char16_t(hex[(u >> 8) & 15]),
                                   char16_t(hex[(u >> 4) & 15]), char16_t(hex[u & 15])};
      out += QStringView(escaped, 6);
    }
  }
  out += QLatin1Char('"');
  return out;
}

// The script that runs script as the page's own top-level code (its last
// expression is its value) and answers with the value as described above.
QString valueScript(const QString& script) {
  return QStringLiteral(
             "(function (v) {"
             " var t = typeof v, r = [0];"
             " if (t === 'boolean' || t === 'string') r = [1, v];"
             " else if (t === 'number') r = isFinite(v) ? [1, v] : [2, String(v)];"
             " else if (t === 'object' && v !== null) {"
             "  try { var j = JSON.stringify(v); if (typeof j === 'string') r = [3, j]; } catch (e) {}"
             " }"
             " return JSON.stringify(r).replace(/[^\\x20-\\x7e]/g, function (c) {"
             "  return '\\\\u' + ('000' + c.charCodeAt(0).toString(16)).slice(-4); });"
             "})((0, eval)(%1))")
      .arg(asciiLiteral(script));
}

// The value from the page's answer; Nil for an answer of another form (the
// script threw, or scripts are off).
Variant pageValue(const Variant& answer) {
  if (answer.Type() != Variant::Types::String) return {};
  Ref<JSONItem> envelope;
  try {
    envelope = New<JSONItem>(answer.StringValue());
  } catch (const JSONException&) {
    return {};
  }
  if (!envelope->IsArray() || envelope->Count() < 1) return {};
  const int64_t kind = envelope->ValueAt(0).Type() == Variant::Types::Integer ? envelope->ValueAt(0).IntegerValue() : 0;
  const Variant value = envelope->Count() > 1 ? envelope->ValueAt(1) : Variant();
  switch (kind) {
    case 1: {
      if (!value.IsNumeric()) return value.Type() == Variant::Types::Object ? Variant() : value;
      // Whole numbers within the range a page number holds exactly are Integers.
      const double d = value.DoubleValue();
      constexpr double kExact = 9007199254740992.0;  // 2^53
      if (std::trunc(d) == d && std::fabs(d) <= kExact) return static_cast<long long>(d);
      return d;
    }
    case 2: {
      const QString name = value.ToString();
      if (name == QLatin1String("Infinity")) return std::numeric_limits<double>::infinity();
      if (name == QLatin1String("-Infinity")) return -std::numeric_limits<double>::infinity();
      return std::numeric_limits<double>::quiet_NaN();
    }
    case 3: return value.Type() == Variant::Types::String ? value : Variant();
    default: return {};
  }
}

void dropOwnPageFile(DesktopHTMLViewer::Private& d) {
  if (!d.ownPageFile) return;
  QFile::remove(d.ownPageFile->NativePath());
  d.ownPageFile = nullptr;
}

}  // namespace

namespace {
bool requestAllowed(const QUrl& url, const QUrl& page);
}

// A plain widget until its engine starts (see the header).
DesktopHTMLViewer::DesktopHTMLViewer() : d_(std::make_unique<Private>(this)) { AllowFocus(true); }

HTMLViewerEngine& DesktopHTMLViewer::Private::Engine() {
  if (engine) return *engine;
  engine.reset(engineFactory()(this, &requestAllowed));
  QWidget* view = engine->View();
  q->HostWidget(view);
  for (QObject* child : view->children())
    if (child->isWidgetType()) child->installEventFilter(q);
  // Started in an open window, its Tab stop moves to the view.
  q->rejoinTabOrder();
  return *engine;
}

bool DesktopHTMLViewer::eventFilter(QObject* watched, QEvent* e) {
  if (closing_) return false;
  if (!d_->Started()) return DesktopUIControl::eventFilter(watched, e);
  QWidget* view = d_->Started()->View();
  if (watched == view && e->type() == QEvent::ChildAdded) {
    QObject* child = static_cast<QChildEvent*>(e)->child();
    if (child->isWidgetType()) child->installEventFilter(this);
  } else if (watched == view && e->type() == QEvent::ChildPolished) {
    // The engine makes the page's input widget when it needs it and hands
    // the view's focus to it: it takes the viewer's focus policy (a viewer
    // out of the Tab order stays out).
    ReapplyHostedFocusPolicy();
  } else if (watched != view && watched->isWidgetType() && static_cast<QWidget*>(watched)->parentWidget() == view) {
    switch (e->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return DesktopUIControl::eventFilter(view, e);
      default: return false;
    }
  }
  return DesktopUIControl::eventFilter(watched, e);
}

DesktopHTMLViewer::~DesktopHTMLViewer() {
  closing_ = true;
  if (d_->Started()) d_->Started()->Close();
  dropOwnPageFile(*d_);
}

void DesktopHTMLViewer::LoadPage(const QString& html, const Ref<FolderItem>& baseFile) {
  HTMLViewerEngine& engine = d_->Engine();
  Ref<FolderItem> file = baseFile;
  bool own = false;
  if (!baseFile) {
    file = FolderItem::TemporaryFile(QStringLiteral(".html"));
    own = true;
  } else if (!isPageName(baseFile->Name())) {
    // The engine tells a local page by its name: write the text beside the
    // base file under a page name of our own.
    QTemporaryFile sibling(baseFile->NativePath() + QStringLiteral("-XXXXXX.html"));
    sibling.setAutoRemove(false);
    if (!sibling.open())
      throw IOException(QStringLiteral("Cannot write a page beside '%1': %2")
                            .arg(baseFile->NativePath(), sibling.errorString()));
    file = New<FolderItem>(sibling.fileName());
    own = true;
  }
  TextOutputStream::Save(file, html);
  dropOwnPageFile(*d_);
  if (own) d_->ownPageFile = file;
  d_->pageFile = file;
  engine.Load(QUrl::fromLocalFile(file->NativePath()));
}

Ref<FolderItem> DesktopHTMLViewer::PageFile() const { return d_->pageFile; }

void DesktopHTMLViewer::LoadURL(const QString& url) {
  const QUrl address(url.trimmed(), QUrl::TolerantMode);
  if (url.trimmed().isEmpty() || !address.isValid() || address.scheme().isEmpty())
    throw InvalidArgumentException(QStringLiteral("Not an address: '%1'").arg(url));
  d_->Engine().Load(address);
}

QString DesktopHTMLViewer::URL() const { return d_->Started() ? d_->Started()->Address().toString() : QString(); }

bool DesktopHTMLViewer::IsLoading() const { return d_->loading; }

void DesktopHTMLViewer::ExecuteJavaScript(const QString& script) { RunPageScript(script, {}); }

void DesktopHTMLViewer::RunPageScript(const QString& script, const QString& wrapped) {
  if (d_->recorder) return d_->recorder->Note(script, !wrapped.isEmpty(), false);
  d_->Engine().RunScript(wrapped.isEmpty() ? script : wrapped, {});
}

void DesktopHTMLViewer::Recorder(ScriptRecorder* recorder) { d_->recorder = recorder; }

QString DesktopHTMLViewer::ExecuteJavaScriptSync(const QString& script, int timeoutMilliseconds) {
  const Variant value = ExecuteJavaScriptSyncValue(script, timeoutMilliseconds);
  if (value.IsNil()) return {};
  switch (value.Type()) {
    case Variant::Types::Boolean: return value.BooleanValue() ? QStringLiteral("true") : QStringLiteral("false");
    case Variant::Types::Double: return QString::number(value.DoubleValue(), 'g', QLocale::FloatingPointShortest);
    default: return value.ToString();
  }
}

Variant DesktopHTMLViewer::ExecuteJavaScriptSyncValue(const QString& script, int timeoutMilliseconds) {
  if (insidePaint()) throw RuntimeException(QStringLiteral("A script cannot wait for its result inside a paint"));
  if (d_->recorder) {
    d_->recorder->Note(script, false, true);
    return d_->recorder->AnswerFor(script);
  }
  if (d_->syncDepth >= kMaximumSyncNesting)
    throw RuntimeException(QStringLiteral("More than %1 scripts waiting for their results at once")
                               .arg(QString::number(kMaximumSyncNesting)));

  // The call's state outlives the call: a late answer finds it marked
  // abandoned and is dropped, so it reaches no later caller.
  struct Call {
    bool done = false;
    bool abandoned = false;
    Variant value;
    QPointer<QEventLoop> loop;
  };
  auto call = std::make_shared<Call>();
  QEventLoop loop;
  call->loop = &loop;
  d_->Engine().RunScript(valueScript(script), [call](const Variant& result) {
    if (call->abandoned) return;
    call->done = true;
    call->value = pageValue(result);
    if (call->loop) call->loop->quit();
  });
  if (!call->done) {
    ++d_->syncDepth;
    QTimer::singleShot(std::max(0, timeoutMilliseconds), &loop, &QEventLoop::quit);
    // The engine's answer arrives as a posted event. When this wait runs
    // inside the delivery of another posted event (a page message's
    // handler), an event posted just before that delivery began sits behind
    // it and the nested loop is never woken for it: the engine's work waits
    // until the time-out. A short tick delivers what is queued.
    QTimer tick;
    tick.setInterval(kSyncTickMilliseconds);
    QObject::connect(&tick, &QTimer::timeout, &loop, [] { QCoreApplication::sendPostedEvents(); });
    tick.start();
    // The page answers through the event loop; user input waits meanwhile.
    // What the loop delivers may close the window, the viewer with it
    // (freed only once this wait is through): then nothing of it acts
    // again, and the caller, one of its members, is unwound (see Waiting.h).
    {
      const RunningWait running;
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (fw::Closed(this)) {
      call->abandoned = true;
      throw Barrier::ControlGone();
    }
    --d_->syncDepth;
  }
  if (!call->done) {
    call->abandoned = true;
    throw RuntimeException(
        QStringLiteral("The script gave no result within %1 ms").arg(QString::number(timeoutMilliseconds)));
  }
  return call->value;
}

bool DesktopHTMLViewer::PageBoolean(const Variant& value) {
  switch (value.Type()) {
    case Variant::Types::Boolean: return value.BooleanValue();
    case Variant::Types::Integer: return value.IntegerValue() == 1;
    case Variant::Types::Double: return value.DoubleValue() == 1.0;
    case Variant::Types::String: {
      const QString text = value.StringValue();
      return text == QLatin1String("true") || text == QLatin1String("1");
    }
    default: return false;
  }
}

// ---- Page dialogs

void DesktopHTMLViewer::onPageAlert(const QString& message) {
  if (PageAlert) return PageAlert(message);
  MessageDialog dialog;
  dialog.Message(message);
  dialog.ShowModal();
}

bool DesktopHTMLViewer::onPageConfirm(const QString& message) {
  if (PageConfirm) return PageConfirm(message);
  MessageDialog dialog;
  dialog.Message(message);
  dialog.CancelButton().Visible(true);
  return dialog.ShowModal() == &dialog.ActionButton();
}

std::optional<QString> DesktopHTMLViewer::onPagePrompt(const QString& message, const QString& defaultText) {
  if (PagePrompt) return PagePrompt(message, defaultText);
  return PagePromptDialog::Show(message, defaultText);
}

Answerer<PagePromptDialog::AnswerFunction>& PagePromptDialog::DialogAnswerer() {
  static Answerer<AnswerFunction> answerer;
  return answerer;
}

std::optional<QString> PagePromptDialog::Show(const QString& message, const QString& defaultText) {
  if (DialogAnswerer()) return DialogAnswerer()(message, defaultText);
  bool ok = false;
  const QString text =
      QInputDialog::getText(QApplication::activeWindow(), QString(), message, QLineEdit::Normal, defaultText, &ok);
  if (!ok) return std::nullopt;
  return text;
}

// ---- Edit menu

bool DesktopHTMLViewer::EditAction(EditActions action) {
  if (!d_->Started()) return false;
  d_->Started()->EditAction(action);
  return true;
}

void DesktopHTMLViewer::AddEditMenuHandlers() {
  const std::pair<const char*, EditActions> items[] = {
      {"EditUndo", EditActions::Undo},   {"EditCut", EditActions::Cut},     {"EditCopy", EditActions::Copy},
      {"EditPaste", EditActions::Paste}, {"EditClear", EditActions::Clear}, {"EditSelectAll", EditActions::SelectAll}};
  for (const auto& [name, action] : items) {
    // A control's own answer to an item (a rich-text editor's Undo) stays.
    if (HasMenuHandler(QString::fromLatin1(name))) continue;
    AddMenuHandler(QString::fromLatin1(name), [this, action = action] {
      EditAction(action);
      return false;
    });
  }
}

// ---- Printing

void DesktopHTMLViewer::Print(bool showDialog) {
  auto& answerer = PrinterSetup::DialogAnswerer();
  if (!answerer) return d_->Engine().PrintPage({}, showDialog);
  const Ref<FolderItem> file = answerer();
  if (!file) return d_->PrintEnded(QStringLiteral("Printing was cancelled"));
  d_->Engine().PrintPage(file->NativePath(), false);
}

void DesktopHTMLViewer::PrintToPDF(const Ref<FolderItem>& file) {
  if (!file) throw NilObjectException(QStringLiteral("PrintToPDF needs a file"));
  d_->Engine().WritePDF(file->NativePath());
}

// ---- Requests

DesktopHTMLViewer::RequestFilterFunction DesktopHTMLViewer::SetRequestFilter(RequestFilterFunction filter) {
  return std::exchange(requestFilter(), std::move(filter));
}

namespace {
bool requestAllowed(const QUrl& url, const QUrl& page) {
  const DesktopHTMLViewer::RequestFilterFunction& filter = requestFilter();
  if (!filter) return true;
  return Barrier::GuardValue(false, [&] { return filter(url.toString(), page.toString()); });
}
}  // namespace

QString DesktopHTMLViewer::UserAgent() const {
  return d_->userAgent.isEmpty() ? d_->Engine().EngineUserAgent() : d_->userAgent;
}

void DesktopHTMLViewer::UserAgent(const QString& value) {
  if (value == d_->userAgent) return;
  d_->userAgent = value;
  HTMLViewerEngine* engine = d_->Started();
  if (!engine) return;
  const QUrl current = engine->Address();
  engine->ApplyUserAgent();
  if (!current.isEmpty()) engine->Load(current);
}

bool DesktopHTMLViewer::AllowLocalFileAccess() const { return d_->localFileAccess; }

void DesktopHTMLViewer::AllowLocalFileAccess(bool allowed) {
  d_->localFileAccess = allowed;
  if (d_->Started()) d_->Started()->ApplyLocalFileAccess();
}

bool DesktopHTMLViewer::DeveloperTools() const { return d_->developerTools; }

void DesktopHTMLViewer::DeveloperTools(bool enabled) {
  if (enabled == d_->developerTools) return;
  d_->developerTools = enabled;
  if (d_->Started()) d_->Started()->ApplyDeveloperTools();
}

bool DesktopHTMLViewer::JavaScriptEnabled() const { return d_->javaScriptEnabled; }

namespace {
void changePageSetting(DesktopHTMLViewer::Private& d, bool& setting, bool value) {
  if (setting == value) return;
  setting = value;
  if (d.Started()) d.Started()->ApplyPageSettings();
}
}  // namespace

void DesktopHTMLViewer::JavaScriptEnabled(bool enabled) { changePageSetting(*d_, d_->javaScriptEnabled, enabled); }

bool DesktopHTMLViewer::AllowRemoteAccess() const { return d_->remoteAccess; }

void DesktopHTMLViewer::AllowRemoteAccess(bool allowed) { changePageSetting(*d_, d_->remoteAccess, allowed); }

bool DesktopHTMLViewer::AllowClipboardAccess() const { return d_->clipboardAccess; }

void DesktopHTMLViewer::AllowClipboardAccess(bool allowed) { changePageSetting(*d_, d_->clipboardAccess, allowed); }

}  // namespace fw
