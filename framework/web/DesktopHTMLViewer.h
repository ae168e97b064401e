#pragma once
// The HTML viewer control: a web page inside a window, with a script bridge
// in both directions.
//
// Page to program: every page gets, from the moment its document is created
// and before any of its own scripts run, the function
//
//     executeInHost(name, param1, param2, ...)
//
// which raises JavaScriptRequest(name, parameters, documentURL) on the main
// thread. Parameters arrive as text (a string as it is, other values as their
// JSON text, undefined as ""). Calls arrive in the order the page made them,
// those made while the bridge was still connecting included. The function
// returns a Promise of the handler's answer text; callers that do not need it
// just ignore it. documentURL is the address of the document that made the
// call, read where page scripts cannot fake it, so a control can ignore pages
// other than its own.
//
// Program to page: ExecuteJavaScript runs a script in the page, in the order
// of the calls; ExecuteJavaScriptSync waits (bounded) for its result.
//
// Navigation: CancelLoad is asked for every load of the main frame, the
// program's own loads included; answering True cancels it. Pages loaded from
// local files may not read other local files (AllowLocalFileAccess), but may
// use the network. Developer tools are off until switched on.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopUIControl.h"

#include <QStringList>
#include <memory>

namespace fw {

class DesktopHTMLViewer : public DesktopUIControl {
 public:
  // The name of the page-side call (for scripts the program builds).
  static QString PageCallName() { return QStringLiteral("executeInHost"); }
  static constexpr int kDefaultScriptTimeoutMilliseconds = 10000;

  DesktopHTMLViewer();
  ~DesktopHTMLViewer() override;

  // ---- Loading
  // Shows html as a document, loaded from a file so that its size has no
  // limit. With a base file named like a page (".html", ".htm"), the text is
  // written to it (replacing its content); with another base file, to a new
  // page file beside it; so relative addresses in the page resolve against
  // the base file's folder. Without a base file, to a new temporary file.
  // Page files the viewer made itself are removed when it loads another page
  // or goes away. Raises IOException when the file cannot be written.
  void LoadPage(const QString& html, const Ref<FolderItem>& baseFile = nullptr);
  // The file the last LoadPage wrote and loaded (its URLPath is the page's
  // address in JavaScriptRequest); Nil before the first.
  Ref<FolderItem> PageFile() const;
  // Raises InvalidArgumentException for text that is not an address.
  void LoadURL(const QString& url);
  // The address of the document shown (or being loaded).
  QString URL() const;
  // Whether a document is loading.
  bool IsLoading() const;

  // ---- Scripts
  void ExecuteJavaScript(const QString& script);
  // The script's result as text ("" for undefined or null; objects and arrays
  // as JSON text). Waits at most timeoutMilliseconds, running the event loop
  // without user input meanwhile (the page answers through it); raises
  // RuntimeException when no result came in time.
  QString ExecuteJavaScriptSync(const QString& script,
                                int timeoutMilliseconds = kDefaultScriptTimeoutMilliseconds);

  // ---- Settings
  // The user agent of every request the page makes and of navigator.userAgent.
  // Empty means the engine's own. Changing it reloads the current address.
  QString UserAgent() const;
  void UserAgent(const QString& value);
  // Whether a page loaded from a local file may load other local files
  // (scripts, style sheets, pictures by file address, reads). Off at first:
  // only the page's own file loads.
  bool AllowLocalFileAccess() const;
  void AllowLocalFileAccess(bool allowed);
  // Adds "Inspect" to the context menu, which opens the developer tools in a
  // window of their own. Off at first.
  bool DeveloperTools() const;
  void DeveloperTools(bool enabled);

  // ---- Events
  Event<bool(const QString& url)> CancelLoad;
  Event<void(const QString& url)> DocumentBegin;
  Event<void(const QString& url)> DocumentComplete;
  Event<void(const QString& title)> TitleChanged;
  // The page asks for a new window for url: answer the viewer that shows it
  // (this one included), or nullptr to refuse.
  Event<DesktopHTMLViewer*(const QString& url)> NewWindow;
  Event<QString(const QString& method, const QStringList& parameters, const QString& documentURL)>
      JavaScriptRequest;

  struct Private;  // implementation

 protected:
  virtual bool onCancelLoad(const QString& url) { return CancelLoad(url); }
  virtual void onDocumentBegin(const QString& url) { DocumentBegin(url); }
  virtual void onDocumentComplete(const QString& url) { DocumentComplete(url); }
  virtual void onTitleChanged(const QString& title) { TitleChanged(title); }
  virtual DesktopHTMLViewer* onNewWindow(const QString& url) { return NewWindow(url); }
  virtual QString onJavaScriptRequest(const QString& method, const QStringList& parameters,
                                      const QString& documentURL) {
    return JavaScriptRequest(method, parameters, documentURL);
  }

  // The page draws and takes input in an inner widget of the engine; its
  // focus and key events count as this control's.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::unique_ptr<Private> d_;
};

}  // namespace fw
