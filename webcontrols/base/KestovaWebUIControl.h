#pragma once
// KestovaWebUIControl: the base of every suite control that runs inside an
// HTML viewer (editors, calendars, charts, boards, maps, PDF tools).
//
// At opening it asks its subclass for head and body mark-up, builds one page
// from a fixed template (jQuery inlined, the bridge, console and resize
// scripts, a loading overlay), writes it to a temporary file and loads it.
// The page reports "ready" when its document is ready; the control then runs
// the focus script, the subclass's start-up script and every script sent
// before (each in its own wrapper, in the order sent), raises UIReady and
// ControlReady, and hides the overlay.
//
// Page to program: the page calls
//     triggerServerEvent(name, content)
// which sends {"name" : <name>,"content" : <JSON of content>} to the control.
// The names consolelog, consolewarn, consoleerror, exception and resize are
// the control's own; every other name reaches ExecuteEvent with the parsed
// content. Only the control's own page reaches the bridge: after a
// navigation elsewhere, that document's calls are ignored. A message the
// control cannot read becomes DebugMessage(HostError, ...), never an
// exception.
//
// Program to page: ExecuteJS wraps each script in try/catch so a script
// error comes back as DebugMessage(Exception, ...) and the page goes on.
// Every script passes the viewer's one runner (a ScriptRecorder notes the
// script and that it was wrapped).
//
// Navigation: every load passes until the page is ready. Afterwards
// "about:" loads are cancelled, "file:" loads (a file dropped on the view)
// are cancelled and raise FileDropped, and a load the page asked to open in
// a new window goes to the system browser when it is an http or https
// address (anything else is dropped). Pages cannot read other local files,
// and developer tools are off.
//
// Subclasses take events over by overriding the on<Event> hooks; the
// viewer's own navigation, document and focus hooks are closed to them.

#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/io/FolderItem.h"
#include "framework/values/JSONItem.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QHash>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace fw {
class Picture;
}

class KestovaWebUIControl : public fw::DesktopHTMLViewer {
 public:
  // The level of a DebugMessage.
  enum class MessageLevels : int {
    Log = 0,        // page console log; the control's status texts
    Warning = 1,    // page console warnings
    Exception = 2,  // a script error caught by the script wrapper
    Error = 3,      // page console errors
    HostError = 4,  // a page message the control cannot read
  };

  // The user agent of every request the page makes.
  static QString UserAgentText() { return QStringLiteral("KestovaWebUIControl/73"); }

  KestovaWebUIControl();
  ~KestovaWebUIControl() override;

  // ---- Events -------------------------------------------------------------------
  // Opening (the framework's) comes last in opening, after the page load
  // started. FocusReceived and FocusLost (the framework's) are raised once
  // per change, whether the view or the page body reports it first.
  //
  // After the ready handshake: start-up script, buffered scripts, UIReady,
  // then ControlReady.
  fw::Event<void()> ControlReady;
  // A NilObjectException of the handler for page console output (Log,
  // Warning, Error) drops that one line; any other exception of it, and every
  // exception of the other events' handlers, reaches the application's barrier.
  fw::Event<void(MessageLevels level, const QString& message)> DebugMessage;
  // A page message with a name the control does not handle itself; content
  // is Nil for a JSON null.
  fw::Event<void(const QString& name, const fw::Ref<fw::JSONItem>& content)> ExecuteEvent;
  // A "file:" load after the page is ready, as a dropped file makes.
  fw::Event<void(const QString& address)> FileDropped;
  // The document finished loading, or the page reported a window resize.
  fw::Event<void()> Resized;
  // Opening: mark-up for the page's head and for its content element.
  fw::Event<QString()> SetupHeader;
  fw::Event<QString()> SetupHTML;
  // At the ready handshake: the script that starts the page's own logic.
  fw::Event<QString()> SetupJavascriptFramework;
  // isReady became True.
  fw::Event<void()> UIReady;
  // The application's palette or theme changed (the page follows
  // fw::Color::IsDarkMode where it has a dark look).
  fw::Event<void()> AppearanceChanged;

  // ---- Properties ---------------------------------------------------------------
  // Stored for subclasses; the base does nothing with it.
  bool ShowLoaderOnEvents() const { return showLoaderOnEvents_; }
  void ShowLoaderOnEvents(bool value) { showLoaderOnEvents_ = value; }
  // True once the page completed the ready handshake; setting it from False
  // to True raises UIReady.
  bool isReady() const { return isReady_; }
  void isReady(bool value);

  // ---- Loading overlay ------------------------------------------------------------
  // Through ExecuteJS, so before the handshake they wait in the buffer (and
  // the handshake hides the overlay in any case).
  virtual void LoaderHide();
  virtual void LoaderShow();

  // ---- Text utilities ---------------------------------------------------------------
  // For a single- or double-quoted script literal: backslashes, both quotes
  // and line endings (each becomes \r\n) escaped, and "<", U+2028 and U+2029
  // as \u escapes (fw::EscapeScriptBreaking), so the literal can stand in a
  // page's own <script> element too.
  static QString EscapeString(const QString& text);
  // An object ID for a quoted script literal, kept exactly (fw::ScriptString:
  // a line break stays one), so the page holds the very ID the program set.
  static QString EscapeID(const QString& id);
  // An object ID as a CSS identifier, for "#" + it in a selector inside a
  // quoted script literal: characters a selector reads otherwise are escaped
  // for CSS first, then the whole for the literal.
  static QString EscapeSelectorID(const QString& id);
  // 25 random ASCII letters, for element ids in pages.
  static QString GenerateUUID();
  // Page code from a control's page file with its stand-ins filled in one
  // pass: a line holding only "KESTOVA_<NAME>;" (capitals and digits) becomes
  // the value of NAME, indentation and line break included, so an empty value
  // leaves nothing; any other "KESTOVA_<NAME>" becomes the value in place.
  // Values are never scanned again; an unknown name stays as it is. With
  // oneLine the file's line breaks go, for scripts sent as one line.
  static QString FillPageCode(const QString& code, const QHash<QString, QString>& values, bool oneLine);

 protected:
  // ---- Page building ----------------------------------------------------------------
  // The control's Name as its page uses it: in element ids, selectors and
  // the names of page globals. Letters, digits and "_" stay; any other
  // character becomes "_" and its four hex digits, so no name can end a
  // quoted text or a selector (each control has a page of its own, so two
  // names never share one form).
  QString PageName() const;
  // Tags for SetupHeader that load a local style sheet or script; empty for
  // Nil, missing files and folders. The page may read other local files only
  // where the subclass allows it (AllowLocalFileAccess), which the base does not.
  static QString AddCSSFile(const fw::Ref<fw::FolderItem>& file);
  static QString AddJSFile(const fw::Ref<fw::FolderItem>& file);
  // The page text from the subclass's head and body mark-up, for a content
  // element with the given id.
  static QString BuildPage(const QString& header, const QString& html, const QString& contentId);

  // ---- Scripts ------------------------------------------------------------------------
  // Joins the lines with nothing between them and sends them (force False).
  virtual void ExecuteJS(const QStringList& lines);
  // Runs script in the page inside the script wrapper; while the page is not
  // ready and force is False, keeps it for the handshake instead.
  virtual void ExecuteJS(const QString& script, bool force);
  // The script wrapper around script.
  static QString WrapScript(const QString& script);
  // Whether an event of the control has a handler or a subscriber: pages
  // make listeners only for handled events.
  template <typename Signature>
  static bool IsEventImplemented(const fw::Event<Signature>& event) {
    return event.IsImplemented() || event.HasSubscribers();
  }

  // Title mark-up: "<fa...>" tags become <i class='...'></i>, "<icon>"
  // becomes the picture as an inline PNG (when icon is not Nil) of the given
  // size; other text and tags stay as they are.
  static QString ParseForIcon(const QString& text, const fw::Ref<fw::Picture>& icon, int width,
                              int height);
  // A header-and-body text: the body (between the first and the second empty
  // line), and the headers of the lines after the first up to the first
  // empty line.
  static QString ParseContent(const QString& text, const QString& unused = {});
  static fw::Ref<fw::Dictionary> ParseHeaders(const QString& text);

  // ---- Hooks that raise this control's events ----------------------------------------
  virtual void onControlOpening() { Opening(); }
  virtual void onControlReady() { ControlReady(); }
  virtual void onDebugMessage(MessageLevels level, const QString& message) { DebugMessage(level, message); }
  virtual void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
    ExecuteEvent(name, content);
  }
  virtual void onFileDropped(const QString& address) { FileDropped(address); }
  virtual void onControlFocusLost() { FocusLost(); }
  virtual void onControlFocusReceived() { FocusReceived(); }
  virtual void onResized() { Resized(); }
  virtual QString onSetupHeader() { return SetupHeader(); }
  virtual QString onSetupHTML() { return SetupHTML(); }
  virtual QString onSetupJavascriptFramework() { return SetupJavascriptFramework(); }
  virtual void onUIReady() { UIReady(); }
  virtual void onAppearanceChanged() { AppearanceChanged(); }
  bool event(QEvent* e) override;

  // ---- The viewer's events, taken over ------------------------------------------------
  void onOpening() final;
  bool onCancelLoad(const QString& url) final;
  void onDocumentBegin(const QString&) final {}
  void onDocumentComplete(const QString& url) final;
  void onTitleChanged(const QString&) final {}
  fw::DesktopHTMLViewer* onNewWindow(const QString& url) final;
  QString onJavaScriptRequest(const QString& method, const QStringList& parameters,
                              const QString& documentURL) final;
  void onFocusLost() final;
  void onFocusReceived() final;

 private:
  void EnableDevMode(bool enable);
  void HandleEvent(const QString& message);
  void RunBuffer();
  void readyHandshake();
  void markReady();
  bool isOwnDocument(const QString& documentURL) const;

  bool showLoaderOnEvents_ = false;
  bool isReady_ = false;
  QStringList buffer_;                     // scripts waiting for the handshake
  fw::Ref<fw::FolderItem> fileLocation_;  // the page's temporary file
  bool hasFocus_ = false;  // the focus state last reported
  QPalette palette_;       // the palette AppearanceChanged last saw
  // The address the page last asked to open in a new window; the load of
  // exactly that address uses it up.
  QString newWindow_;
};
