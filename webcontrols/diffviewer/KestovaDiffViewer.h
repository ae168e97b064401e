#pragma once
// KestovaDiffViewer: the line differences of two texts, side by side or
// inline, made in its page by jsdifflib and styled by Bootstrap 5.3.3 (the
// page follows the system's light or dark preference live).
//
// Every redrawing setter (texts, titles, view type, context, attribution)
// sends both texts and redraws the whole comparison at once, so ToHTML
// right after a set reads the new table; before the page is ready the
// comparisons wait in the base's buffer and run in order. The page sends no
// messages of its own.
//
// Disabled (Enabled False): a layer over the table dims it and takes every
// pointer event; the viewer's own enabled state is left alone. File drop:
// the drop-zone settings are published to the page; a dropped file fills
// neither text.
//
// The viewer keeps ControlReady, UIReady, DebugMessage, ExecuteEvent,
// FileDropped, Resized, KeyUp and the print events to itself; it raises its
// own FocusReceived after taking the focus. Lines keep their trailing white
// space.

#include "webcontrols/base/KestovaWebUIControl.h"

#include <QString>

#include <cstdint>

class KestovaDiffViewer : public KestovaWebUIControl {
 public:
  enum class ViewTypes : int64_t { SideBySide = 0, Inline = 1 };

  KestovaDiffViewer();
  ~KestovaDiffViewer() override;

  // ---- Redrawing properties --------------------------------------------------------
  QString TextBase() const { return mTextBase; }
  void TextBase(const QString& v) {
    mTextBase = v;
    updateContent();
  }
  QString TextCompare() const { return mTextCompare; }
  void TextCompare(const QString& v) {
    mTextCompare = v;
    updateContent();
  }
  // Empty titles show the library's "Base Text" and "New Text".
  QString TitleBase() const { return mTitleBase; }
  void TitleBase(const QString& v) {
    mTitleBase = v;
    updateContent();
  }
  QString TitleCompare() const { return mTitleCompare; }
  void TitleCompare(const QString& v) {
    mTitleCompare = v;
    updateContent();
  }
  // Values other than 0 and 1 draw side by side.
  int64_t ViewType() const { return mViewType; }
  void ViewType(int64_t v) {
    mViewType = v;
    updateContent();
  }
  void ViewType(ViewTypes v) { ViewType(int64_t(v)); }
  // Unchanged lines kept around each change; 0 or negative: every line.
  int64_t ContextSize() const { return mContextSize; }
  void ContextSize(int64_t v) {
    mContextSize = v;
    updateContent();
  }
  // The library's credit line under the table.
  bool ShowAttribution() const { return mShowAttribution; }
  void ShowAttribution(bool v) {
    mShowAttribution = v;
    updateContent();
  }

  // ---- Page settings -----------------------------------------------------------------
  // The disabled layer shown (False) or hidden (True); the control's own
  // enabled state stays as it is.
  bool Enabled() const { return mEnabled; }
  void Enabled(bool v);
  bool FileDropAllowed() const { return mAllowFileDrop; }
  void FileDropAllowed(bool v);
  QString FileDropCaption() const { return mFileDropCaption; }
  void FileDropCaption(const QString& v);
  QString FileDropCaptionWorking() const { return mFileDropCaptionWorking; }
  void FileDropCaptionWorking(const QString& v);

  // The comparison's mark-up as the page shows it now ("" before any
  // drawing), after its style sheet when includeStyles is True, each piece
  // on its own line.
  QString ToHTML(bool includeStyles);

  // The diff table's style sheet.
  static QString DiffStyleSheet();

 protected:
  QString onSetupHeader() override;
  QString onSetupHTML() override;
  QString onSetupJavascriptFramework() override { return {}; }
  void onControlReady() override {}
  void onUIReady() override {}
  void onDebugMessage(MessageLevels, const QString&) override {}
  void onExecuteEvent(const QString&, const fw::Ref<fw::JSONItem>&) override {}
  void onFileDropped(const QString&) override {}
  void onResized() override {}
  void onControlFocusReceived() override;
  bool onKeyDown(const QString&) override { return false; }
  void onKeyUp(const QString&) override {}
  void onPrintComplete() override {}
  void onPrintError(const QString&) override {}

 private:
  void updateContent();

  bool mAllowFileDrop = true;
  int64_t mContextSize = -1;
  bool mEnabled = true;
  QString mFileDropCaption;
  QString mFileDropCaptionWorking;
  bool mShowAttribution = true;
  QString mTextBase;
  QString mTextCompare;
  QString mTitleBase = QStringLiteral("Base Content");
  QString mTitleCompare = QStringLiteral("Modified Content");
  int64_t mViewType = 0;
};
