// DesktopHTMLViewer: what needs no engine (page files, address checks,
// waiting for script results) and the loading of the engine module.

#include "framework/web/DesktopHTMLViewer.h"

#include "framework/core/Exceptions.h"
#include "framework/core/LibraryBeside.h"
#include "framework/io/TextOutputStream.h"
#include "framework/web/HTMLViewerEngine.h"

#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>

namespace fw {

namespace {

// Loaded with the first viewer; a module that cannot be loaded fails each
// viewer with the loader's reason.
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

void dropOwnPageFile(DesktopHTMLViewer::Private& d) {
  if (!d.ownPageFile) return;
  QFile::remove(d.ownPageFile->NativePath());
  d.ownPageFile = nullptr;
}

}  // namespace

DesktopHTMLViewer::DesktopHTMLViewer() : d_(engineFactory()(this)) {
  HostWidget(d_->View());
  AllowFocus(true);
  for (QObject* child : d_->View()->children())
    if (child->isWidgetType()) child->installEventFilter(this);
}

bool DesktopHTMLViewer::eventFilter(QObject* watched, QEvent* e) {
  QWidget* view = d_->View();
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
  d_->Close();
  dropOwnPageFile(*d_);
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
  dropOwnPageFile(*d_);
  if (own) d_->ownPageFile = file;
  d_->pageFile = file;
  d_->Load(QUrl::fromLocalFile(file->NativePath()));
}

Ref<FolderItem> DesktopHTMLViewer::PageFile() const { return d_->pageFile; }

void DesktopHTMLViewer::LoadURL(const QString& url) {
  const QUrl address(url.trimmed(), QUrl::TolerantMode);
  if (url.trimmed().isEmpty() || !address.isValid() || address.scheme().isEmpty())
    throw InvalidArgumentException(QStringLiteral("Not an address: '%1'").arg(url));
  d_->Load(address);
}

QString DesktopHTMLViewer::URL() const { return d_->Address().toString(); }

bool DesktopHTMLViewer::IsLoading() const { return d_->loading; }

void DesktopHTMLViewer::ExecuteJavaScript(const QString& script) { d_->RunScript(script, {}); }

QString DesktopHTMLViewer::ExecuteJavaScriptSync(const QString& script, int timeoutMilliseconds) {
  struct Outcome {
    bool done = false;
    QString text;
  };
  auto outcome = std::make_shared<Outcome>();
  QEventLoop loop;
  QPointer<QEventLoop> waiting(&loop);
  d_->RunScript(script, [outcome, waiting](const QString& result) {
    outcome->done = true;
    outcome->text = result;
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
  return d_->userAgent.isEmpty() ? d_->EngineUserAgent() : d_->userAgent;
}

void DesktopHTMLViewer::UserAgent(const QString& value) {
  if (value == d_->userAgent) return;
  const QUrl current = d_->Address();
  d_->userAgent = value;
  d_->ApplyUserAgent();
  if (!current.isEmpty()) d_->Load(current);
}

bool DesktopHTMLViewer::AllowLocalFileAccess() const { return d_->localFileAccess; }

void DesktopHTMLViewer::AllowLocalFileAccess(bool allowed) {
  d_->localFileAccess = allowed;
  d_->ApplyLocalFileAccess();
}

bool DesktopHTMLViewer::DeveloperTools() const { return d_->developerTools; }

void DesktopHTMLViewer::DeveloperTools(bool enabled) {
  if (enabled == d_->developerTools) return;
  d_->developerTools = enabled;
  d_->ApplyDeveloperTools();
}

}  // namespace fw
