// The web engine's part of the HTML viewer, loaded when the first viewer is
// asked for a page, a script or an engine action (see
// framework/web/HTMLViewerEngine.h).
// Index:
//   Page scripts        the two document-creation scripts of the bridge,
//                       and the page's clock
//   Profiles            one engine profile per user agent
//   Bridge host         the object the page's channel calls
//   Page                navigation questions and new windows
//   View                context menu and developer tools
//   Engine              the viewer's engine part, and the engine's log

#include "framework/web/HTMLViewerEngine.h"
#include "framework/ui/Waiting.h"

#include "framework/core/Clock.h"
#include "framework/core/KeptFiles.h"
#include "framework/core/System.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <cmath>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMenu>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace fw {

// ============================================================================
// Page scripts
// ============================================================================
//
// The page-side function lives in the page's own world, where page scripts
// can call it. The channel to the program lives in an isolated world that
// page scripts cannot reach: the two meet through DOM events on the document,
// and the isolated side adds the document's real address to each call, so a
// page cannot pose as another. Calls made before the channel is up wait in a
// queue and go out first, in order.

namespace {

const char* const kCallEvent = "kestova-host-call";
const char* const kResultEvent = "kestova-host-result";

QString pageWorldScript() {
  return QStringLiteral(R"JS(
(function () {
  var nextId = 1;
  var waiting = {};
  document.addEventListener('%2', function (e) {
    var r;
    try { r = JSON.parse(e.detail); } catch (x) { return; }
    var resolve = waiting[r.id];
    if (resolve) { delete waiting[r.id]; resolve(r.result); }
  });
  window.%1 = function (name) {
    var params = [];
    for (var i = 1; i < arguments.length; i++) {
      var p = arguments[i];
      params.push(typeof p === 'string' ? p : p === undefined ? '' : JSON.stringify(p));
    }
    var id = nextId++;
    var answer = new Promise(function (resolve) { waiting[id] = resolve; });
    document.dispatchEvent(new CustomEvent('%3', {
      detail: JSON.stringify({ id: id, name: String(name), params: params })
    }));
    return answer;
  };
})();
)JS")
      .arg(DesktopHTMLViewer::PageCallName(), QLatin1String(kResultEvent), QLatin1String(kCallEvent));
}

QString bridgeWorldScript() {
  QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
  QString source;
  if (channelScript.open(QIODevice::ReadOnly)) source = QString::fromUtf8(channelScript.readAll());
  source += QStringLiteral(R"JS(
(function () {
  var queue = [];
  var host = null;
  // Answers come back through kestovaBridgeAnswer, each keyed to this
  // document, so one meant for a document that has gone resolves nothing here.
  var documentKey = Math.random().toString(36).slice(2) + Date.now().toString(36);
  window.kestovaBridgeAnswer = function (key, id, result) {
    if (key !== documentKey) return;
    document.dispatchEvent(new CustomEvent('%1', { detail: JSON.stringify({ id: id, result: result }) }));
  };
  function deliver(m) {
    host.request(m.name, m.params, location.href, documentKey, m.id);
  }
  document.addEventListener('%2', function (e) {
    var m;
    try { m = JSON.parse(e.detail); } catch (x) { return; }
    if (host) deliver(m); else queue.push(m);
  });
  var tries = 0;
  function connect() {
    if (typeof qt === 'undefined' || !qt.webChannelTransport) {
      if (++tries < 500) setTimeout(connect, 10);
      return;
    }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      host = channel.objects.host;
      var pending = queue;
      queue = [];
      pending.forEach(deliver);
    });
  }
  connect();
})();
)JS")
                .arg(QLatin1String(kResultEvent), QLatin1String(kCallEvent));
  return source;
}

QWebEngineScript documentScript(const QString& name, const QString& source, quint32 world) {
  QWebEngineScript script;
  script.setName(name);
  script.setSourceCode(source);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(world);
  script.setRunsOnSubFrames(false);
  return script;
}

// The page's clock (Date) reads the engine's processes' own, the system's
// wall clock. Where the program's wall clock is another (a test's fixed day,
// a fake clock's pinned time), a page would show another today than the
// program that fills it, so its Date is moved by the difference, taken when
// the page loads; a date made from parts or a number is left alone.
const char* const kClockScriptName = "kestova-clock";

QString clockScript(int64_t offsetMilliseconds) {
  return QStringLiteral(R"JS(
(function () {
  var offset = %1;
  var SystemDate = window.Date;
  var systemNow = SystemDate.now;
  function now() { return systemNow() + offset; }
  function ShiftedDate() {
    if (!new.target) return new SystemDate(now()).toString();
    return Reflect.construct(SystemDate, arguments.length ? arguments : [now()], new.target);
  }
  Object.setPrototypeOf(ShiftedDate, SystemDate);
  ShiftedDate.prototype = SystemDate.prototype;
  Object.defineProperty(ShiftedDate, 'name', {value: 'Date'});
  Object.defineProperty(ShiftedDate, 'length', {value: SystemDate.length});
  Object.defineProperty(SystemDate.prototype, 'constructor', {value: ShiftedDate, writable: true, configurable: true});
  ShiftedDate.now = function () { return now(); };
  window.Date = ShiftedDate;
})();
)JS")
      .arg(offsetMilliseconds);
}

// How far the program's wall clock is from the system's, in milliseconds.
int64_t wallClockOffsetMilliseconds() {
  const int64_t system = SystemWallClock().UnixNanoseconds();
  const int64_t program = System::CurrentClock()->UnixNanoseconds();
  return std::llround(double(program - system) / 1e6);
}

// ============================================================================
// Profiles
// ============================================================================

// Blocks what the viewer's request filter refuses, on every profile.
RequestCheck requestCheck = nullptr;  // given by the viewer at its first engine part

class RequestGate : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const RequestCheck check = requestCheck;
    if (check && !check(info.requestUrl(), info.firstPartyUrl())) info.block(true);
  }
};

QWebEngineProfile* gated(QWebEngineProfile* profile) {
  if (!profile->property("kestovaGated").toBool()) {
    profile->setUrlRequestInterceptor(new RequestGate(profile));
    profile->setProperty("kestovaGated", true);
  }
  return profile;
}

// A profile carries the user agent, so each distinct user agent gets one
// private (off-the-record) profile, kept for the application's life.
QWebEngineProfile* profileFor(const QString& userAgent) {
  if (userAgent.isEmpty()) return gated(QWebEngineProfile::defaultProfile());
  static QHash<QString, QPointer<QWebEngineProfile>> profiles;
  QPointer<QWebEngineProfile>& profile = profiles[userAgent];
  if (!profile) {
    profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpUserAgent(userAgent);
    gated(profile);
  }
  return profile;
}

// A page result in its own kind; whole numbers within the range a page
// number holds exactly become Integers.
Variant resultValue(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
      return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = value.toDouble();
      constexpr double kExact = 9007199254740992.0;  // 2^53
      if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= kExact) return static_cast<long long>(d);
      return d;
    }
    default: return value.toString();
  }
}


// ============================================================================
// Bridge host, page and view
// ============================================================================

class BridgeHost : public QObject {
  Q_OBJECT
 public:
  BridgeHost(DesktopHTMLViewer::Private* d, QWebEnginePage* page, QObject* parent)
      : QObject(parent), d_(d), page_(page) {}
  // The call is handled from the event loop, not inside the engine's own
  // message dispatch: there a handler that waits for a script result (a
  // nested event loop) would never get it. Queued calls keep their order,
  // and the viewer handles them one at a time (Private::Request), so the
  // answer may go out after this host's page has gone: it is held weakly.
  Q_INVOKABLE void request(const QString& method, const QVariantList& parameters, const QString& documentURL,
                           const QString& documentKey, int id) {
    QStringList texts;
    for (const QVariant& p : parameters) texts << p.toString();
    QMetaObject::invokeMethod(
        this,
        [d = d_, page = page_, method, texts, documentURL, documentKey, id] {
          d->Request(method, texts, documentURL, [page, documentKey, id](const QString& answer) {
            if (!page) return;
            const QJsonArray arguments{documentKey, id, answer};
            const QString list = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
            page->runJavaScript(QStringLiteral("window.kestovaBridgeAnswer && window.kestovaBridgeAnswer(%1);")
                                    .arg(list.mid(1).chopped(1)),
                                QWebEngineScript::ApplicationWorld);
          });
        },
        Qt::QueuedConnection);
  }

 private:
  DesktopHTMLViewer::Private* d_;
  QPointer<QWebEnginePage> page_;
};

class ViewerPage : public QWebEnginePage {
 public:
  ViewerPage(DesktopHTMLViewer::Private* d, QWebEngineProfile* profile, QObject* parent)
      : QWebEnginePage(profile, parent), d_(d) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    return d_->AcceptNavigation(url, isMainFrame);
  }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    d_->Console(int(level), message, line, source);
  }
  // Page dialogs go to the viewer's hooks; the engine's own modal loop never runs.
  void javaScriptAlert(const QUrl&, const QString& message) override { d_->Alert(message); }
  bool javaScriptConfirm(const QUrl&, const QString& message) override { return d_->Confirm(message); }
  bool javaScriptPrompt(const QUrl&, const QString& message, const QString& defaultValue, QString* result) override {
    const std::optional<QString> answer = d_->Prompt(message, defaultValue);
    if (!answer) return false;
    *result = *answer;
    return true;
  }

 private:
  DesktopHTMLViewer::Private* d_;
};

class ViewerView : public QWebEngineView {
 public:
  ViewerView(DesktopHTMLViewer::Private* d, QWidget* parent) : QWebEngineView(parent), d_(d) {}
  std::unique_ptr<QWebEngineView> devToolsView;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu* menu = createStandardContextMenu();
    const QAction* inspect = page()->action(QWebEnginePage::InspectElement);
    const QAction* source = page()->action(QWebEnginePage::ViewSource);
    for (QAction* action : menu->actions()) {
      if (action == inspect || action == source) {
        if (!d_->developerTools) menu->removeAction(action);
        else if (action == inspect)
          connect(action, &QAction::triggered, menu, [this] {
            if (devToolsView) devToolsView->show();
          });
      }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose, true);
    if (menu->actions().isEmpty()) delete menu;
    else menu->popup(event->globalPos());
  }

 private:
  DesktopHTMLViewer::Private* d_;
};

// The local files of the last drop into the view from outside. What the page
// leaves of such a drop the engine opens as a new window; the platform loads
// a dropped file in the view itself, where the viewer is asked about it as
// about any load of the view.
class DropWatch : public QObject {
 public:
  explicit DropWatch(QWidget* view) : QObject(view) { watch(view); }
  // Whether url is a file of the last drop; each is taken once.
  bool TakeDropped(const QUrl& url) { return dropped_.removeOne(url); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ChildAdded) {
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) watch(child);
    } else if (e->type() == QEvent::Drop) {
      dropped_.clear();
      const QMimeData* data = static_cast<QDropEvent*>(e)->mimeData();
      if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
          if (url.isLocalFile()) dropped_ << url;
    }
    return false;
  }

 private:
  // The view's widget that takes the drops is made with its page, later.
  void watch(QWidget* w) {
    w->installEventFilter(this);
    for (QObject* child : w->children())
      if (auto* widget = qobject_cast<QWidget*>(child)) watch(widget);
  }
  QList<QUrl> dropped_;
};

// ============================================================================
// Engine
// ============================================================================

class EnginePart final : public HTMLViewerEngine {
 public:
  ~EnginePart() override { *alive_ = false; }
  explicit EnginePart(DesktopHTMLViewer::Private* d)
      : d_(d), view_(new ViewerView(d, d->q)), drops_(new DropWatch(view_)) {
    installPage();
    if (d_->developerTools) ApplyDeveloperTools();
    QObject::connect(view_, &QWebEngineView::printFinished, view_, [this](bool succeeded) {
      printer_.reset();
      d_->PrintEnded(succeeded ? QString() : QStringLiteral("The page could not be printed"));
    });
  }

  QWidget* View() const override { return view_; }
  void Load(const QUrl& url) override {
    followWallClock();
    page_->load(url);
  }
  QUrl Address() const override { return page_->url(); }

  void RunScript(const QString& script, std::function<void(const Variant&)> done) override {
    if (!done) return page_->runJavaScript(script, QWebEngineScript::MainWorld);
    page_->runJavaScript(script, QWebEngineScript::MainWorld,
                         [done = std::move(done)](const QVariant& value) { done(resultValue(value)); });
  }

  QString EngineUserAgent() const override { return page_->profile()->httpUserAgent(); }
  void ApplyUserAgent() override { installPage(); }
  void ApplyLocalFileAccess() override {
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, d_->localFileAccess);
  }

  void ApplyDeveloperTools() override {
    if (d_->developerTools) {
      view_->devToolsView = std::make_unique<QWebEngineView>();
      view_->devToolsView->setWindowTitle(QStringLiteral("Developer Tools"));
      view_->devToolsView->resize(900, 600);
      page_->setDevToolsPage(view_->devToolsView->page());
    } else {
      page_->setDevToolsPage(nullptr);
      view_->devToolsView.reset();
    }
  }

  void ApplyPageSettings() override {
    QWebEngineSettings* settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, d_->javaScriptEnabled);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, d_->remoteAccess);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, d_->clipboardAccess);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, d_->clipboardAccess);
  }

  void PrintPage(const QString& pdfFile, bool showDialog) override {
    if (printer_ || writingPDF_) return d_->PrintEnded(QStringLiteral("A print of this page is already running"));
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!pdfFile.isEmpty()) {
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setOutputFileName(pdfFile);
    } else if (showDialog) {
      // On the heap, held across its loop: the window may close while the
      // dialog is up, which deletes the viewer, its view and the dialog.
      QPointer<QWidget> view(view_);
      const int answer =
          RunHeldDialog(new QPrintDialog(printer_.get(), view_), [](QPrintDialog&, int result) { return result; });
      if (!view || Closed(view)) return;  // the dialog went with its window
      if (answer != QDialog::Accepted) {
        printer_.reset();
        return d_->PrintEnded(QStringLiteral("Printing was cancelled"));
      }
    }
    // A print to a file (the seam's, or the dialog's "print to file") is
    // the page's PDF on the printer's page, written whole: the printer would
    // cut the file at its start and check none of its writes.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
      const std::unique_ptr<QPrinter> printer = std::move(printer_);
      return writePDF(printer->outputFileName(), printer->pageLayout(), printer->pageRanges());
    }
    view_->print(printer_.get());
  }

  void WritePDF(const QString& file) override {
    writePDF(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), {});
  }

  void EditAction(DesktopHTMLViewer::EditActions action) override {
    switch (action) {
      case DesktopHTMLViewer::EditActions::Undo:
        return page_->triggerAction(QWebEnginePage::Undo);
      case DesktopHTMLViewer::EditActions::Cut:
        return page_->triggerAction(QWebEnginePage::Cut);
      case DesktopHTMLViewer::EditActions::Copy:
        return page_->triggerAction(QWebEnginePage::Copy);
      case DesktopHTMLViewer::EditActions::Paste:
        return page_->triggerAction(QWebEnginePage::Paste);
      // The engine has no action of its own for deleting the selection, and
      // a page script's deletion is not announced to the page as the
      // engine's own edits are: it is announced here first (a cancelable
      // beforeinput at the focused element), so a page that refuses edits
      // there, such as a read-only editor, refuses this one too.
      case DesktopHTMLViewer::EditActions::Clear:
        return page_->runJavaScript(
            QStringLiteral("(function () { var target = document.activeElement || document.body;"
                           " if (!target || target.dispatchEvent(new InputEvent('beforeinput', {inputType:"
                           " 'deleteContent', bubbles: true, cancelable: true, composed: true})))"
                           " document.execCommand('delete'); })();"));
      case DesktopHTMLViewer::EditActions::SelectAll:
        return page_->triggerAction(QWebEnginePage::SelectAll);
    }
  }

  void Close() override {
    // A PDF still being made reports nothing once the viewer goes (the
    // page's deletion answers it, empty).
    *alive_ = false;
    // The page goes before its profile and before the viewer's state it calls.
    if (page_) {
      page_->disconnect();
      view_->setPage(nullptr);
      delete page_;
      page_ = nullptr;
    }
    view_->devToolsView.reset();
    // The engine paints a print into the printer on a thread of its own;
    // freed under that thread the printer would crash the program, so a
    // print still running when the viewer goes keeps its printer.
    if (printer_ && printer_->paintingActive()) (void)printer_.release();
  }

 private:
  void installPage();
  void followWallClock();

  // The page as PDF, made in memory and written whole (the old file stays
  // as it was on any failure, a special file is refused); ends in
  // PrintEnded with what failed.
  void writePDF(const QString& file, const QPageLayout& layout, const QPageRanges& ranges) {
    ++writingPDF_;
    page_->printToPdf(
        [this, alive = alive_, file](const QByteArray& pdf) {
          if (!*alive) return;
          --writingPDF_;
          QString why = QStringLiteral("the page could not be made into a PDF document");
          if (pdf.isEmpty() || !WriteWhole(file, pdf, why))
            return d_->PrintEnded(QStringLiteral("Cannot write the PDF file '%1': %2").arg(file, why));
          d_->PrintEnded({});
        },
        layout, ranges);
  }

  DesktopHTMLViewer::Private* const d_;
  ViewerView* view_;
  DropWatch* drops_;  // the view's child
  QWebEnginePage* page_ = nullptr;
  std::unique_ptr<QPrinter> printer_;  // the print running, kept until it ends
  int writingPDF_ = 0;                  // PDF files being made
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

void EnginePart::installPage() {
  QWebEnginePage* old = page_;
  page_ = new ViewerPage(d_, profileFor(d_->userAgent), view_);
  QWebEngineSettings* settings = page_->settings();
  // Local pages may not read other local files; loading the page's own file
  // is a navigation, not such an access. They may reach the network unless
  // AllowRemoteAccess is off: pages load libraries and data from it, and
  // their links lead there.
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, d_->localFileAccess);
  ApplyPageSettings();

  auto* channel = new QWebChannel(page_);
  channel->registerObject(QStringLiteral("host"), new BridgeHost(d_, page_, channel));
  page_->setWebChannel(channel, QWebEngineScript::ApplicationWorld);

  QWebEngineScriptCollection& scripts = page_->scripts();
  scripts.insert(documentScript(QStringLiteral("kestova-bridge"), bridgeWorldScript(),
                                QWebEngineScript::ApplicationWorld));
  scripts.insert(documentScript(QStringLiteral("kestova-call"), pageWorldScript(), QWebEngineScript::MainWorld));

  QObject::connect(page_, &QWebEnginePage::loadingChanged, page_, [this](const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
      case QWebEngineLoadingInfo::LoadStartedStatus: d_->LoadStarted(info.url()); break;
      case QWebEngineLoadingInfo::LoadSucceededStatus: d_->LoadEnded(info.url(), true); break;
      default: d_->LoadEnded(info.url(), false); break;
    }
  });
  QObject::connect(page_, &QWebEnginePage::titleChanged, page_, [this](const QString& title) { d_->TitleChanged(title); });
  QObject::connect(page_, &QWebEnginePage::newWindowRequested, page_,
                   [this](QWebEngineNewWindowRequest& request) {
                     // A dropped file loads in the view, as the platform's drop does.
                     if (!drops_->TakeDropped(request.requestedUrl())) return d_->NewWindow(request.requestedUrl());
                     if (!d_->q->IsClosed()) Load(request.requestedUrl());
                   });
  if (view_->devToolsView) page_->setDevToolsPage(view_->devToolsView->page());

  view_->setPage(page_);
  if (old) {
    old->disconnect();
    old->deleteLater();
  }
}

// The page's clock script for the program's wall clock now: none while the
// two agree to the millisecond, as they do unless a clock was set.
void EnginePart::followWallClock() {
  QWebEngineScriptCollection& scripts = page_->scripts();
  for (const QWebEngineScript& old : scripts.find(QString::fromLatin1(kClockScriptName))) scripts.remove(old);
  const int64_t offset = wallClockOffsetMilliseconds();
  if (offset == 0) return;
  QWebEngineScript script =
      documentScript(QString::fromLatin1(kClockScriptName), clockScript(offset), QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(true);
  scripts.insert(script);
}

}  // namespace

}  // namespace fw

namespace {

// Qt WebEngine reports its set-up (GL type, surface, the engine's switches)
// as information on its own logging categories when it starts: some 25
// lines on standard error in normal use. They are turned off before the
// first page starts the engine; a user who wants them asks with
// QT_LOGGING_RULES (or QT_LOGGING_CONF), which Qt applies after the
// program's own rules.
void quietEngineLog() {
  static const bool quiet = [] {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webengine*.info=false"));
    return true;
  }();
  (void)quiet;
}

}  // namespace

extern "C" Q_DECL_EXPORT fw::HTMLViewerEngine* kestova_new_html_viewer_engine(fw::DesktopHTMLViewer::Private* viewer,
                                                                             fw::RequestCheck check) {
  quietEngineLog();
  fw::requestCheck = check;
  return new fw::EnginePart(viewer);
}

#include "WebEngineViewer.moc"
