#pragma once
// The seam between the HTML viewer and the web engine. The engine (Qt
// WebEngine and Chromium) costs a program about 70 ms of loading and
// relocation, more than everything else the demonstration program does
// before its first paint, and its view is a widget that composes its window
// through the GPU: made inside a shown window, it makes Qt replace that
// window's native window (the window blinks, keys typed meanwhile are lost,
// and whoever held the window's id holds a dead one). So it lives in a module
// of its own, kestova_fw_webengine, and a viewer starts its engine part only
// when it is first asked for a page, a script or an engine action: a program
// whose viewers are never asked never loads it, and a window whose viewers
// are never asked keeps its native window.
//
// The viewer keeps what needs no engine (its settings, page files, address
// checks, waiting for script results, its events) in
// DesktopHTMLViewer::Private; the module implements HTMLViewerEngine and
// calls back through Private's inline helpers and its one virtual function.

#include "framework/core/Barrier.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/web/DesktopHTMLViewer.h"

#include "framework/web/ScriptRecorder.h"

#include <QPointer>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace fw {

// The engine's part of one viewer.
class HTMLViewerEngine {
 public:
  HTMLViewerEngine() = default;
  virtual ~HTMLViewerEngine() = default;
  HTMLViewerEngine(const HTMLViewerEngine&) = delete;
  HTMLViewerEngine& operator=(const HTMLViewerEngine&) = delete;

  // The widget that shows the page: a child of the viewer.
  virtual QWidget* View() const = 0;
  virtual void Load(const QUrl& url) = 0;
  virtual QUrl Address() const = 0;
  // Runs script in the page's own world; done, when given, receives the
  // result in the page's kind (see ExecuteJavaScriptSyncValue).
  virtual void RunScript(const QString& script, std::function<void(const Variant& result)> done) = 0;
  virtual QString EngineUserAgent() const = 0;
  // Apply the viewer's settings after they changed (a new part starts with
  // them applied). A new user agent takes a new page (the user agent
  // belongs to the page's profile).
  virtual void ApplyUserAgent() = 0;
  virtual void ApplyLocalFileAccess() = 0;
  virtual void ApplyDeveloperTools() = 0;
  // JavaScriptEnabled, AllowRemoteAccess and AllowClipboardAccess.
  virtual void ApplyPageSettings() = 0;
  // Prints the page to a PDF file when pdfFile is not empty; otherwise
  // through the print dialog (showDialog) or to the default printer. Ends
  // in PrintEnded.
  virtual void PrintPage(const QString& pdfFile, bool showDialog) = 0;
  // Writes the page as PDF; ends in PrintEnded.
  virtual void WritePDF(const QString& file) = 0;
  // Runs the page's own edit action on its focused element or selection.
  virtual void EditAction(DesktopHTMLViewer::EditActions action) = 0;
  // Lets the page go, before the viewer's state that it calls does.
  virtual void Close() = 0;
};

struct DesktopHTMLViewer::Private {
  explicit Private(DesktopHTMLViewer* viewer) : q(viewer) {}
  virtual ~Private() = default;
  Private(const Private&) = delete;
  Private& operator=(const Private&) = delete;

  // The engine part, started at the first call: the module loaded, the
  // part made with the settings below and its view hosted by the viewer.
  // Virtual, so that the module reaches it without linking the viewer.
  virtual HTMLViewerEngine& Engine();
  // The part when it has started; Nil before.
  HTMLViewerEngine* Started() const { return engine.get(); }

  // ---- The viewer's state
  DesktopHTMLViewer* const q;
  QString userAgent;
  bool developerTools = false;
  bool localFileAccess = false;
  bool loading = false;
  bool javaScriptEnabled = true;
  bool remoteAccess = true;
  bool clipboardAccess = false;
  ScriptRecorder* recorder = nullptr;
  int syncDepth = 0;
  Ref<FolderItem> pageFile;     // the file the last LoadPage wrote
  Ref<FolderItem> ownPageFile;  // a temporary page file the viewer made
  std::unique_ptr<HTMLViewerEngine> engine;

  // ---- What the page asks and tells, through the exception barrier
  // A closed viewer acts no further: what its page still tells raises
  // nothing, and what it asks gets the answer that does nothing.
  // Each event asks the viewer's own state as it arrives (IsClosed), and
  // fw::Closed after the handler it raised (framework/ui/Waiting.h); a hold
  // across a handler is there for a program that deletes the viewer in it
  // (its state goes with it), never for a close.
  bool AcceptNavigation(const QUrl& url, bool isMainFrame) {
    if (!isMainFrame) return true;
    if (q->IsClosed()) return false;
    const QPointer<DesktopHTMLViewer> held(q);
    // A failing handler must not block the program's own pages.
    const bool cancelled = Barrier::GuardValue(false, [&] { return q->onCancelLoad(url.toString()); });
    if (!held) return false;
    // The handler may have closed the window (asking its user, say): the
    // closed viewer loads nothing more.
    if (Closed(q)) return false;
    return !cancelled;
  }
  // A page call, and where its handler's answer goes (the document that
  // made it).
  using Answer = std::function<void(const QString& answer)>;
  struct PageCall {
    QString method;
    QStringList parameters;
    QString documentURL;
    Answer answer;
  };
  std::deque<PageCall> waitingCalls;
  bool handlingCall = false;
  // Page calls are handled one at a time, as the events of one press of a
  // drawn control are: what the handler's own loop delivers (its question,
  // a sync script's wait) holds the channel's later calls, a press's second
  // message among them, and they follow in order once the handler returned.
  // A closed viewer's calls raise nothing and get no answer: its page hears
  // nothing more.
  void Request(const QString& method, const QStringList& parameters, const QString& documentURL, Answer answer) {
    waitingCalls.push_back({method, parameters, documentURL, std::move(answer)});
    if (handlingCall) return;
    const QPointer<DesktopHTMLViewer> held(q);
    handlingCall = true;
    bool closed = q->IsClosed();
    while (!waitingCalls.empty()) {
      PageCall call = std::move(waitingCalls.front());
      waitingCalls.pop_front();
      if (closed) continue;
      const QString text = Barrier::GuardValue(QString(), [&] {
        return q->onJavaScriptRequest(call.method, call.parameters, call.documentURL);
      });
      // Deleted by its handler, the viewer's state went with it.
      if (!held) return;
      closed = Closed(q);
      if (closed) continue;
      if (call.answer) call.answer(text);
    }
    handlingCall = false;
  }
  void NewWindow(const QUrl& url) {
    if (q->IsClosed()) return;
    const QPointer<DesktopHTMLViewer> held(q);
    Barrier::Guard([&] {
      DesktopHTMLViewer* target = q->onNewWindow(url.toString());
      if (!held || Closed(q)) return;
      if (target && !Closed(target) && !url.isEmpty()) target->d_->Engine().Load(url);
    });
  }
  void LoadStarted(const QUrl& url) {
    loading = true;
    if (q->IsClosed()) return;
    Barrier::Guard([&] { q->onDocumentBegin(url.toString()); });
  }
  void LoadEnded(const QUrl& url, bool succeeded) {
    loading = false;
    if (succeeded && !q->IsClosed()) Barrier::Guard([&] { q->onDocumentComplete(url.toString()); });
  }
  void TitleChanged(const QString& title) {
    if (q->IsClosed()) return;
    Barrier::Guard([&] { q->onTitleChanged(title); });
  }
  void Console(int level, const QString& message, int line, const QString& source) {
    if (q->IsClosed()) return;
    Barrier::Guard([&] { q->onConsoleMessage(level, message, line, source); });
  }
  void Alert(const QString& message) {
    if (q->IsClosed()) return;
    Barrier::Guard([&] { q->onPageAlert(message); });
  }
  bool Confirm(const QString& message) {
    if (q->IsClosed()) return false;
    return Barrier::GuardValue(false, [&] { return q->onPageConfirm(message); });
  }
  std::optional<QString> Prompt(const QString& message, const QString& defaultText) {
    if (q->IsClosed()) return std::nullopt;
    return Barrier::GuardValue(std::optional<QString>(), [&] { return q->onPagePrompt(message, defaultText); });
  }
  // failure is empty when the print succeeded.
  void PrintEnded(const QString& failure) {
    if (q->IsClosed()) return;
    Barrier::Guard([&] {
      if (failure.isEmpty()) q->onPrintComplete();
      else q->onPrintError(failure);
    });
  }
};

// Whether a page's request may go out (DesktopHTMLViewer::SetRequestFilter).
using RequestCheck = bool (*)(const QUrl& url, const QUrl& pageURL);

// The module's one entry point, an unmangled function of this type and name:
// the engine's part of the viewer whose state viewer is (made when the viewer
// starts it), and the check every profile's requests pass.
using HTMLViewerEngineFactory = HTMLViewerEngine* (*)(DesktopHTMLViewer::Private* viewer, RequestCheck check);
inline constexpr char kHTMLViewerEngineFactoryName[] = "kestova_new_html_viewer_engine";

}  // namespace fw
