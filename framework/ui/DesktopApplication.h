#pragma once
// The application object. It attaches to the running QApplication (make that
// first), becomes the exception barrier's reporter and runs the start-up:
//
//   QApplication qt(argc, argv);
//   MyApp app;                       // a DesktopApplication subclass
//   return app.Run([] { (new MainWindow)->Show(); });
//
// Run raises Opening, then runs the late start-up, then enters the event
// loop, and returns the exit code. Quit during Opening or the late start-up
// ends Run before the loop starts.
//
// An exception that escapes any handler reaches UnhandledException; when
// that answers False (or throws), the exception is written to standard error
// and the event loop ends with exit code 1 (windows are not asked).
//
// The executable's file as a FolderItem belongs to the io area; here its
// path is given as text (ExecutablePath).

#include "framework/core/Event.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Ref.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace fw {

class DesktopMenuBar;
class DesktopMenuItem;
class DesktopWindow;

class DesktopApplication {
 public:
  // UnsupportedOperationException when there is no QApplication or another
  // application object exists.
  DesktopApplication();
  virtual ~DesktopApplication();
  DesktopApplication(const DesktopApplication&) = delete;
  DesktopApplication& operator=(const DesktopApplication&) = delete;

  // The application object; Nil when none exists.
  static DesktopApplication* Current();

  int Run(const std::function<void()>& lateStartup = {});
  // Closes the windows (each may refuse through CancelClosing, which then
  // cancels the quit) and ends the event loop with the exit code.
  void Quit(int exitCode = 0);
  // For tests: while set, Quit hands the exit code to the handler and
  // neither closes a window nor ends the loop. Returns the one in place.
  using QuitHandler = std::function<void(int exitCode)>;
  static QuitHandler SetQuitHandler(QuitHandler handler);
  bool IsQuitting() const { return quitRequested_; }
  bool IsRunning() const { return running_; }

  QString ExecutablePath() const;
  // The open windows, front-most first.
  std::vector<DesktopWindow*> Windows() const;
  int WindowCount() const { return int(Windows().size()); }

  // Version data.
  int MajorVersion() const { return major_; }
  void MajorVersion(int v) { major_ = v; }
  int MinorVersion() const { return minor_; }
  void MinorVersion(int v) { minor_ = v; }
  int BugVersion() const { return bug_; }
  void BugVersion(int v) { bug_ = v; }
  int NonReleaseVersion() const { return nonRelease_; }
  void NonReleaseVersion(int v) { nonRelease_ = v; }
  int StageCode() const { return stage_; }
  void StageCode(int v) { stage_ = v; }
  QString Version() const { return version_; }
  void Version(const QString& v);
  QString Copyright() const { return copyright_; }
  void Copyright(const QString& v) { copyright_ = v; }
  QString Description() const { return description_; }
  void Description(const QString& v) { description_ = v; }

  // The menu bar shown by windows that have none of their own.
  const Ref<DesktopMenuBar>& MenuBar() const { return menuBar_; }
  void MenuBar(Ref<DesktopMenuBar> bar) { menuBar_ = std::move(bar); }
  // Handles the menu item of that name (case-insensitive) in any window.
  void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
  // True when a handler took the item.
  bool HandleMenuItem(DesktopMenuItem& item);

  // The application-wide tooltip at a screen position. The text is always
  // shown as plain text, never as rich text. With autoHide it goes after ten
  // seconds; without, it stays until HideTooltip or the next ShowTooltip
  // (or until Qt's own rules hide it: a click, a key, the window leaving).
  static void ShowTooltip(const QString& text, int screenX, int screenY, bool autoHide = true);
  static void HideTooltip();
  // For tests: while set, ShowTooltip and HideTooltip only report to the
  // recorder (a hide comes as shown False with an empty text).
  struct TooltipCall {
    bool shown = false;
    QString text;
    int screenX = 0, screenY = 0;
    bool autoHide = false;
  };
  static void SetTooltipRecorder(std::function<void(const TooltipCall&)> recorder);

  Event<void()> Opening;
  Event<void()> Closing;
  Event<bool(const RuntimeException& error)> UnhandledException;

 protected:
  virtual void onOpening() { Opening(); }
  virtual void onClosing() { Closing(); }
  virtual bool onUnhandledException(const RuntimeException& e) { return UnhandledException(e); }

 private:
  bool report(const RuntimeException& e);
  void endRun(int exitCode);

  std::function<bool(const RuntimeException&)> previousReporter_;
  bool quitRequested_ = false, running_ = false;
  int exitCode_ = 0;
  int major_ = 0, minor_ = 0, bug_ = 0, nonRelease_ = 0, stage_ = 0;
  QString version_, copyright_, description_;
  Ref<DesktopMenuBar> menuBar_;
  std::map<QString, std::function<bool()>> menuHandlers_;
};

// The application object (DesktopApplication::Current()).
DesktopApplication* App();

}  // namespace fw
