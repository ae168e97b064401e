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
// those made while the bridge was still connecting included, and one at a
// time: a call that comes while the handler of an earlier one runs (asking
// its user, waiting for a script) is raised once that handler returned, as
// a press's second message of a page (a click that reaches a button and
// then its panel) follows the first's handler. The function
// returns a Promise of the handler's answer text; callers that do not need it
// just ignore it. documentURL is the address of the document that made the
// call, read where page scripts cannot fake it, so a control can ignore pages
// other than its own.
//
// Program to page: ExecuteJavaScript runs a script in the page, in the order
// of the calls; ExecuteJavaScriptSync waits (bounded) for its result. Every
// script goes through one runner, which a ScriptRecorder (ScriptRecorder.h)
// can take over to check generated scripts without a page.
//
// Page dialogs (alert, confirm, prompt) never run the engine's own modal
// loop: they go to PageAlert, PageConfirm and PagePrompt, whose defaults are
// the framework's message box and PagePromptDialog (both with answerers).
//
// Navigation: CancelLoad is asked for every load of the main frame, the
// program's own loads included; answering True cancels it. A closed viewer
// (its window closed, a CancelLoad handler's question included) loads
// nothing more and raises none of its page's events. Pages loaded from
// local files may not read other local files (AllowLocalFileAccess), but may
// use the network. Developer tools are off until switched on.
//
// The web engine starts when the viewer is first asked for a page
// (LoadPage, LoadURL), a script (ExecuteJavaScript and its sync forms,
// unless a recorder takes them) or an engine action (Print, PrintToPDF, the
// engine's own UserAgent); until then the viewer is a plain widget. The
// engine's view composes its window through the GPU, and made inside a shown
// window it makes Qt replace that window's native window: a viewer that is
// only placed, shown, focused, set up or given handlers and Edit menu items
// costs its window nothing. Settings made before the start hold from it on.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Answerer.h"
#include "framework/ui/DesktopUIControl.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace fw {

class ScriptRecorder;

// A text prompt for page prompts; tests answer it through DialogAnswerer().
class PagePromptDialog {
 public:
  using AnswerFunction = std::optional<QString>(const QString& message, const QString& defaultText);
  // The entered text; none when cancelled.
  static std::optional<QString> Show(const QString& message, const QString& defaultText);
  static Answerer<AnswerFunction>& DialogAnswerer();
};

class DesktopHTMLViewer : public DesktopUIControl {
 public:
  // The name of the page-side call (for scripts the program builds).
  static QString PageCallName() { return QStringLiteral("executeInHost"); }
  static constexpr int kDefaultScriptTimeoutMilliseconds = 10000;
  // How many sync calls may wait at once (one made while another waits, as a
  // page message handled during the wait makes).
  static constexpr int kMaximumSyncNesting = 4;
  // How often a waiting sync call delivers queued events (see ExecuteJavaScriptSyncValue).
  static constexpr int kSyncTickMilliseconds = 2;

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
  // The same wait, with the result as the page's kind: Boolean, Integer (a
  // whole number within 2^53) or Double, String, Nil for undefined and null,
  // and objects and arrays as their JSON text. Raises RuntimeException when
  // no result came in time (the late answer is then dropped), when
  // kMaximumSyncNesting calls already wait, and when called from inside a
  // paint (controls paint from state they keep). A viewer deleted during
  // the wait (its window closed by what the wait delivered) is touched no
  // more: the call throws Barrier::ControlGone, which unwinds its caller to
  // the barrier quietly (see framework/ui/Waiting.h).
  Variant ExecuteJavaScriptSyncValue(const QString& script,
                                     int timeoutMilliseconds = kDefaultScriptTimeoutMilliseconds);
  // A page's Boolean as controls read it: True for true, "true", "1" and 1.
  static bool PageBoolean(const Variant& value);

  // ---- Edit menu
  // The page's own edit actions, on its focused field or its selection.
  // False, doing nothing and starting no engine, while the viewer has not
  // started its engine (it has no page to act on).
  enum class EditActions { Undo, Cut, Copy, Paste, Clear, SelectAll };
  bool EditAction(EditActions action);
  // Registers the page's actions as this viewer's menu handlers of the Edit
  // items "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear" and
  // "EditSelectAll" (DesktopUIControl::AddMenuHandler), so that while the
  // viewer has the focus those items act on its page. Each answers False (not
  // handled), so the window's and the application's handlers of the item
  // still run after it. An item the control answers itself already (its own
  // class's handler) keeps that handler.
  void AddEditMenuHandlers();

  // ---- Printing
  // Prints the page: through the print dialog when showDialog is True, to
  // the default printer otherwise. PrinterSetup::DialogAnswerer, when set,
  // answers in place of both (a file prints as PDF into it; Nil cancels).
  // Ends in PrintComplete or PrintError (a cancelled dialog included). A
  // print to a file writes it whole, as PrintToPDF does.
  virtual void Print(bool showDialog);
  // Writes the page as a PDF file, whole: the old file stays as it was
  // until the new one is on the disk, and a file that cannot be written (a
  // full disk, a pipe in its place) ends in PrintError. Ends in
  // PrintComplete or PrintError.
  void PrintToPDF(const Ref<FolderItem>& file);

  // ---- Settings
  // The user agent of every request the page makes and of navigator.userAgent.
  // Empty means the engine's own (reading that starts the engine). Changing
  // it reloads the current address.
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
  // Whether scripts run in the page, the program's own included (a sync
  // call then gives Nil). On at first.
  bool JavaScriptEnabled() const;
  void JavaScriptEnabled(bool enabled);
  // Whether a page loaded from a local file may load from the network. On at first.
  bool AllowRemoteAccess() const;
  void AllowRemoteAccess(bool allowed);
  // Whether page scripts may read and write the clipboard. Off at first.
  bool AllowClipboardAccess() const;
  void AllowClipboardAccess(bool allowed);

  // ---- Test seams
  // Takes over the script runner of this viewer (nullptr gives it back).
  // The recorder must outlive its use.
  void Recorder(ScriptRecorder* recorder);
  // Asked for every request any viewer's page makes (address, and the page's
  // address); answering False blocks it. Empty lets everything through.
  // Returns the function that was in place.
  using RequestFilterFunction = std::function<bool(const QString& url, const QString& pageURL)>;
  static RequestFilterFunction SetRequestFilter(RequestFilterFunction filter);

  // ---- Events
  Event<bool(const QString& url)> CancelLoad;
  Event<void(const QString& url)> DocumentBegin;
  Event<void(const QString& url)> DocumentComplete;
  Event<void(const QString& title)> TitleChanged;
  // The page asks for a new window for url: answer the viewer that shows it
  // (this one included), or nullptr to refuse. A file dropped onto the page
  // from outside, which the page does not take itself, asks no new window:
  // it loads in this viewer, through CancelLoad as any load.
  Event<DesktopHTMLViewer*(const QString& url)> NewWindow;
  Event<QString(const QString& method, const QStringList& parameters, const QString& documentURL)>
      JavaScriptRequest;
  // The page's console, uncaught errors included: level 0 information,
  // 1 warning, 2 error.
  Event<void(int level, const QString& message, int line, const QString& source)> ConsoleMessage;
  // Page dialogs. Without a handler: alert shows the message box, confirm
  // the message box with a Cancel button, prompt PagePromptDialog.
  Event<void(const QString& message)> PageAlert;
  Event<bool(const QString& message)> PageConfirm;
  Event<std::optional<QString>(const QString& message, const QString& defaultText)> PagePrompt;
  Event<void()> PrintComplete;
  Event<void(const QString& reason)> PrintError;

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
  virtual void onConsoleMessage(int level, const QString& message, int line, const QString& source) {
    ConsoleMessage(level, message, line, source);
  }
  virtual void onPageAlert(const QString& message);
  virtual bool onPageConfirm(const QString& message);
  virtual std::optional<QString> onPagePrompt(const QString& message, const QString& defaultText);
  virtual void onPrintComplete() { PrintComplete(); }
  virtual void onPrintError(const QString& reason) { PrintError(reason); }

  // The runner: runs script (or, when wrapped is not empty, the wrapped form
  // of it) in the page. A recorder notes script and whether it was wrapped.
  void RunPageScript(const QString& script, const QString& wrapped);

  // The page draws and takes input in an inner widget of the engine; its
  // focus and key events count as this control's.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::unique_ptr<Private> d_;
  // Set while the control is destroyed: the engine's widgets still send
  // focus events as they go, after the engine has stopped being one.
  bool closing_ = false;
};

}  // namespace fw
