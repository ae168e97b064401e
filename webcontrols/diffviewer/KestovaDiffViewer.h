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
  QString TextBase() const { return textBase_; }
  void TextBase(const QString& v) {
    textBase_ = v;
    updateContent();
  }
  QString TextCompare() const { return textCompare_; }
  void TextCompare(const QString& v) {
    textCompare_ = v;
    updateContent();
  }
  // Empty titles show the library's "Base Text" and "New Text".
  QString TitleBase() const { return titleBase_; }
  void TitleBase(const QString& v) {
    titleBase_ = v;
    updateContent();
  }
  QString TitleCompare() const { return titleCompare_; }
  void TitleCompare(const QString& v) {
    titleCompare_ = v;
    updateContent();
  }
  // Values other than 0 and 1 draw side by side.
  int64_t ViewType() const { return viewType_; }
  void ViewType(int64_t v) {
    viewType_ = v;
    updateContent();
  }
  void ViewType(ViewTypes v) { ViewType(int64_t(v)); }
  // Unchanged lines kept around each change; 0 or negative: every line.
  int64_t ContextSize() const { return contextSize_; }
  void ContextSize(int64_t v) {
    contextSize_ = v;
    updateContent();
  }
  // The library's credit line under the table.
  bool ShowAttribution() const { return showAttribution_; }
  void ShowAttribution(bool v) {
    showAttribution_ = v;
    updateContent();
  }

  // ---- Page settings -----------------------------------------------------------------
  // The disabled layer shown (False) or hidden (True); the control's own
  // enabled state stays as it is.
  bool Enabled() const { return enabled_; }
  void Enabled(bool v);
  bool FileDropAllowed() const { return allowFileDrop_; }
  void FileDropAllowed(bool v);
  QString FileDropCaption() const { return fileDropCaption_; }
  void FileDropCaption(const QString& v);
  QString FileDropCaptionWorking() const { return fileDropCaptionWorking_; }
  void FileDropCaptionWorking(const QString& v);

  // The comparison's mark-up as the page shows it now ("" before any
  // drawing), after its style sheet when includeStyles is True, each piece
  // on its own line.
  virtual QString ToHTML(bool includeStyles);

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

  bool allowFileDrop_ = true;
  int64_t contextSize_ = -1;
  bool enabled_ = true;
  QString fileDropCaption_;
  QString fileDropCaptionWorking_;
  bool showAttribution_ = true;
  QString textBase_;
  QString textCompare_;
  QString titleBase_ = QStringLiteral("Base Content");
  QString titleCompare_ = QStringLiteral("Modified Content");
  int64_t viewType_ = 0;
};
