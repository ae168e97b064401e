// DesktopHTMLViewer
// Index:
//   Page scripts        the two document-creation scripts of the bridge
//   Profiles            one engine profile per user agent
//   Bridge host         the object the page's channel calls
//   Page                navigation questions and new windows
//   View                context menu and developer tools
//   Viewer              loading, scripts, settings

#include "framework/web/DesktopHTMLViewer.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/io/TextOutputStream.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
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
  function deliver(m) {
    host.request(m.name, m.params, location.href, function (result) {
      document.dispatchEvent(new CustomEvent('%1', {
        detail: JSON.stringify({ id: m.id, result: result })
      }));
    });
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

// ============================================================================
// Profiles
// ============================================================================

// A profile carries the user agent, so each distinct user agent gets one
// private (off-the-record) profile, kept for the application's life.
QWebEngineProfile* profileFor(const QString& userAgent) {
  if (userAgent.isEmpty()) return QWebEngineProfile::defaultProfile();
  static QHash<QString, QPointer<QWebEngineProfile>> profiles;
  QPointer<QWebEngineProfile>& profile = profiles[userAgent];
  if (!profile) {
    profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpUserAgent(userAgent);
  }
  return profile;
}

bool isPageName(const QString& name) {
  const QString lower = name.toLower();
  return lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm")) ||
         lower.endsWith(QLatin1String(".xhtml"));
}

QString resultText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
      return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return value.toString();
  }
}

}  // namespace

// ============================================================================
// Bridge host, page and view
// ============================================================================

struct DesktopHTMLViewer::Private {
  DesktopHTMLViewer* q = nullptr;
  QWebEngineView* view = nullptr;
  QWebEnginePage* page = nullptr;
  QWebChannel* channel = nullptr;
  QObject* host = nullptr;
  QString userAgent;
  bool developerTools = false;
  bool localFileAccess = false;
  std::unique_ptr<QWebEngineView> devToolsView;
  Ref<FolderItem> pageFile;     // the file the last LoadPage wrote
  Ref<FolderItem> ownPageFile;  // a temporary page file the viewer made
  bool loading = false;

  void installPage();
  void dropOwnPageFile();

  // Entry points from Qt; each runs through the exception barrier.
  bool acceptNavigation(const QUrl& url, bool isMainFrame) {
    if (!isMainFrame) return true;
    // A failing handler must not block the program's own pages.
    return !Barrier::GuardValue(false, [&] { return q->onCancelLoad(url.toString()); });
  }
  QString request(const QString& method, const QVariantList& parameters, const QString& documentURL) {
    QStringList texts;
    for (const QVariant& p : parameters) texts << p.toString();
    return Barrier::GuardValue(QString(), [&] { return q->onJavaScriptRequest(method, texts, documentURL); });
  }
  void newWindow(QWebEngineNewWindowRequest& request) {
    const QUrl url = request.requestedUrl();
    Barrier::Guard([&] {
      DesktopHTMLViewer* target = q->onNewWindow(url.toString());
      if (target && !url.isEmpty()) target->LoadURL(url.toString());
    });
  }
};

namespace {

class BridgeHost : public QObject {
  Q_OBJECT
 public:
  explicit BridgeHost(DesktopHTMLViewer::Private* d, QObject* parent) : QObject(parent), d_(d) {}
  Q_INVOKABLE QString request(const QString& method, const QVariantList& parameters, const QString& documentURL) {
    return d_->request(method, parameters, documentURL);
  }

 private:
  DesktopHTMLViewer::Private* d_;
};

class ViewerPage : public QWebEnginePage {
 public:
  ViewerPage(DesktopHTMLViewer::Private* d, QWebEngineProfile* profile, QObject* parent)
      : QWebEnginePage(profile, parent), d_(d) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    return d_->acceptNavigation(url, isMainFrame);
  }

 private:
  DesktopHTMLViewer::Private* d_;
};

class ViewerView : public QWebEngineView {
 public:
  ViewerView(DesktopHTMLViewer::Private* d, QWidget* parent) : QWebEngineView(parent), d_(d) {}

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
            if (d_->devToolsView) d_->devToolsView->show();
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

}  // namespace

// ============================================================================
// Viewer
// ============================================================================

void DesktopHTMLViewer::Private::installPage() {
  QWebEnginePage* old = page;
  page = new ViewerPage(this, profileFor(userAgent), view);
  QWebEngineSettings* settings = page->settings();
  // Local pages may not read other local files; loading the page's own file
  // is a navigation, not such an access. They may reach the network: pages
  // load libraries and data from it, and their links lead there.
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, localFileAccess);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);

  channel = new QWebChannel(page);
  host = new BridgeHost(this, channel);
  channel->registerObject(QStringLiteral("host"), host);
  page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);

  QWebEngineScriptCollection& scripts = page->scripts();
  scripts.insert(documentScript(QStringLiteral("kestova-bridge"), bridgeWorldScript(),
                                QWebEngineScript::ApplicationWorld));
  scripts.insert(documentScript(QStringLiteral("kestova-call"), pageWorldScript(), QWebEngineScript::MainWorld));

  QObject::connect(page, &QWebEnginePage::loadingChanged, page, [this](const QWebEngineLoadingInfo& info) {
    Barrier::Guard([&] {
      switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
          loading = true;
          q->onDocumentBegin(info.url().toString());
          break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
          loading = false;
          q->onDocumentComplete(info.url().toString());
          break;
        default: loading = false; break;
      }
    });
  });
  QObject::connect(page, &QWebEnginePage::titleChanged, page,
                   [this](const QString& title) { Barrier::Guard([&] { q->onTitleChanged(title); }); });
  QObject::connect(page, &QWebEnginePage::newWindowRequested, page,
                   [this](QWebEngineNewWindowRequest& request) { newWindow(request); });
  if (devToolsView) page->setDevToolsPage(devToolsView->page());

  view->setPage(page);
  if (old) {
    old->disconnect();
    old->deleteLater();
  }
}

void DesktopHTMLViewer::Private::dropOwnPageFile() {
  if (!ownPageFile) return;
  QFile::remove(ownPageFile->NativePath());
  ownPageFile = nullptr;
}

DesktopHTMLViewer::DesktopHTMLViewer() : d_(std::make_unique<Private>()) {
  d_->q = this;
  d_->view = new ViewerView(d_.get(), this);
  d_->installPage();
  HostWidget(d_->view);
  AllowFocus(true);
  for (QObject* child : d_->view->children())
    if (child->isWidgetType()) child->installEventFilter(this);
}

bool DesktopHTMLViewer::eventFilter(QObject* watched, QEvent* e) {
  QWidget* view = d_->view;
  if (watched == view && e->type() == QEvent::ChildAdded) {
    QObject* child = static_cast<QChildEvent*>(e)->child();
    if (child->isWidgetType()) child->installEventFilter(this);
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
  // The page goes before its profile and before the viewer's state it calls.
  if (d_->page) {
    d_->page->disconnect();
    d_->view->setPage(nullptr);
    delete d_->page;
    d_->page = nullptr;
  }
  d_->devToolsView.reset();
  d_->dropOwnPageFile();
}

void DesktopHTMLViewer::LoadPage(const QString& html, const Ref<FolderItem>& baseFile) {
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
  d_->dropOwnPageFile();
  if (own) d_->ownPageFile = file;
  d_->pageFile = file;
  d_->page->load(QUrl::fromLocalFile(file->NativePath()));
}

Ref<FolderItem> DesktopHTMLViewer::PageFile() const { return d_->pageFile; }

void DesktopHTMLViewer::LoadURL(const QString& url) {
  const QUrl address(url.trimmed(), QUrl::TolerantMode);
  if (url.trimmed().isEmpty() || !address.isValid() || address.scheme().isEmpty())
    throw InvalidArgumentException(QStringLiteral("Not an address: '%1'").arg(url));
  d_->page->load(address);
}

QString DesktopHTMLViewer::URL() const { return d_->page->url().toString(); }

bool DesktopHTMLViewer::IsLoading() const { return d_->loading; }

void DesktopHTMLViewer::ExecuteJavaScript(const QString& script) {
  d_->page->runJavaScript(script, QWebEngineScript::MainWorld);
}

QString DesktopHTMLViewer::ExecuteJavaScriptSync(const QString& script, int timeoutMilliseconds) {
  struct Outcome {
    bool done = false;
    QString text;
  };
  auto outcome = std::make_shared<Outcome>();
  QEventLoop loop;
  QPointer<QEventLoop> waiting(&loop);
  d_->page->runJavaScript(script, QWebEngineScript::MainWorld, [outcome, waiting](const QVariant& value) {
    outcome->done = true;
    outcome->text = resultText(value);
    if (waiting) waiting->quit();
  });
  if (!outcome->done) {
    QTimer::singleShot(std::max(0, timeoutMilliseconds), &loop, &QEventLoop::quit);
    // The page answers through the event loop; user input waits meanwhile.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (!outcome->done)
    throw RuntimeException(
        QStringLiteral("The script gave no result within %1 ms").arg(QString::number(timeoutMilliseconds)));
  return outcome->text;
}

QString DesktopHTMLViewer::UserAgent() const {
  return d_->userAgent.isEmpty() ? d_->page->profile()->httpUserAgent() : d_->userAgent;
}

void DesktopHTMLViewer::UserAgent(const QString& value) {
  if (value == d_->userAgent) return;
  const QUrl current = d_->page->url();
  d_->userAgent = value;
  d_->installPage();
  if (!current.isEmpty()) d_->page->load(current);
}

bool DesktopHTMLViewer::AllowLocalFileAccess() const { return d_->localFileAccess; }

void DesktopHTMLViewer::AllowLocalFileAccess(bool allowed) {
  d_->localFileAccess = allowed;
  d_->page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, allowed);
}

bool DesktopHTMLViewer::DeveloperTools() const { return d_->developerTools; }

void DesktopHTMLViewer::DeveloperTools(bool enabled) {
  if (enabled == d_->developerTools) return;
  d_->developerTools = enabled;
  if (enabled) {
    d_->devToolsView = std::make_unique<QWebEngineView>();
    d_->devToolsView->setWindowTitle(QStringLiteral("Developer Tools"));
    d_->devToolsView->resize(900, 600);
    d_->page->setDevToolsPage(d_->devToolsView->page());
  } else {
    d_->page->setDevToolsPage(nullptr);
    d_->devToolsView.reset();
  }
}

}  // namespace fw

#include "DesktopHTMLViewer.moc"
