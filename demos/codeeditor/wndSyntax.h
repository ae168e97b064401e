#pragma once
// The demonstration window of the code editor: the editor on the left with a
// status line (caret line and column, then the caret's line trimmed) and an
// event log (newest row first) under it, and on the right a tab panel of
// settings ("General"), selection commands and read-outs ("Selection") and
// search ("Find/Replace"). Its menu bar is the shared MenuSyntax: File >
// Print prints the editor's text in the "chrome" theme through the
// editor's PrintDocument; the Edit items reach the editor while it holds
// the focus.
//
// When the editor opens it gets the window's own language mode
// ("customTest") and colour theme ("customTheme") and the focus; the
// read-outs ask the editor at every selection change, and the status line
// again at every change of the text. A dropped html, htm, js, json or php
// file replaces the text; any other shows a message.

#include "app/shell/windowProductDemo.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include <QString>
#include <QStringList>

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopMenuItem;
class DesktopPopupMenu;
class DesktopQuitMenuItem;
class DesktopTabPanel;
class DesktopTextField;
}  // namespace fw

class wndSyntax : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 834;
  static constexpr int kDesignHeight = 510;

  explicit wndSyntax(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSyntax() override;

  // The controls, by name; NilObjectException once the window is gone.
  fw::DesktopTabPanel* TabPanel1() const;
  fw::DesktopLabel* Label1() const;
  fw::DesktopPopupMenu* pmTheme() const;
  fw::DesktopLabel* Label2() const;
  fw::DesktopPopupMenu* pmMode() const;
  fw::DesktopButton* btnUndo() const;
  fw::DesktopButton* btnRedo() const;
  fw::DesktopButton* btnReset() const;
  fw::DesktopTextField* fldFind() const;
  fw::DesktopButton* btnFind() const;
  fw::DesktopButton* btnFindAll() const;
  fw::DesktopButton* btnSelAll() const;
  fw::DesktopButton* btnDeselAll() const;
  fw::DesktopButton* btnFindPrev() const;
  fw::DesktopButton* btnFindNext() const;
  fw::DesktopButton* btnSelWord() const;
  fw::DesktopButton* btnSelLine() const;
  fw::DesktopButton* btnSelWordL() const;
  fw::DesktopButton* btnSelWordR() const;
  fw::DesktopButton* btnSelRandom() const;
  fw::DesktopButton* btnIndent() const;
  fw::DesktopButton* btnOutdent() const;
  fw::DesktopButton* btnInsert() const;
  fw::DesktopTextField* fldReplace() const;
  fw::DesktopButton* btnRep() const;
  fw::DesktopButton* btnRepAll() const;
  fw::DesktopCheckBox* chkEnabled() const;
  fw::DesktopButton* btnSetText() const;
  fw::DesktopCheckBox* chkSoftTabs() const;
  fw::DesktopCheckBox* chkAutocomplete() const;
  fw::DesktopCheckBox* chkFolded() const;
  fw::DesktopButton* btnAllFolds() const;
  fw::DesktopButton* btnShowFind() const;
  fw::DesktopCheckBox* chkCanUndo() const;
  fw::DesktopCheckBox* chkCanRedo() const;
  fw::DesktopLabel* selectionStartLabel() const;
  fw::DesktopLabel* selectionLengthLabel() const;
  fw::DesktopLabel* selectionTextLabel() const;
  fw::DesktopTextField* selectionStartField() const;
  fw::DesktopTextField* selectionLengthField() const;
  fw::DesktopTextField* selectionTextField() const;
  fw::DesktopButton* btnLoaderHide() const;
  fw::DesktopLabel* lblLoader() const;
  fw::DesktopButton* btnLoaderShow() const;
  fw::DesktopListBox* lstLog() const;
  fw::DesktopLabel* lblStatus() const;
  KestovaSyntaxEditor* kseMain() const;

  // The items of the window's menu bar, by name; NilObjectException on a
  // window without a bar or without the item.
  fw::Ref<fw::DesktopMenuItem> MenuItem(const QString& name) const;

  // One row at the top of the log: the name, then the details.
  void LogEvent(const QString& name, const QString& details);

  // True once the fold list window has been opened from this window.
  bool foldsShown = false;

  // The captions of the theme and mode choosers, in the editor's order; the
  // last is "Custom".
  static const QStringList& ThemeCaptions();
  static const QStringList& ModeCaptions();

 protected:
  bool onCancelClosing(bool appQuitting) override;

 private:
  void releaseEditor();
  void createControls0();
  void createControls1();
  void AddMenuHandlers();
  bool filePrintAction();

  void btnFindPressed();
  void btnFindAllPressed();
  void enableSearchFollowUps();
  void btnRepPressed();
  void btnRepAllPressed();
  void btnSelRandomPressed();
  void btnSetTextPressed();
  void btnAllFoldsPressed();
  void chkEnabledValueChanged();
  void chkSoftTabsValueChanged();
  void chkAutocompleteValueChanged();
  // The buttons that call one editor command each.
  void connectCommands();

  void pmThemeOpening();
  void pmThemeSelectionChanged();
  void pmModeOpening();
  void pmModeSelectionChanged();

  void kseMainFocusReceived();
  void kseMainFocusLost();
  void kseMainChange();
  void kseMainBreakpointAdded(int64_t row);
  void kseMainBreakpointRemoved(int64_t row);
  void kseMainSelChange();
  // The status line: the caret's line and column, then its text trimmed;
  // answers the caret's line.
  int64_t writeStatus();
  void kseMainOpening();
  void kseMainFileDropped(const QString& name, const QString& content);
  void kseMainFoldAdded(int64_t startRow, int64_t endRow);
  void kseMainFoldRemoved(int64_t startRow, int64_t endRow);
  // Reloads the open fold list windows of this window after a fold change.
  void refreshFoldList();


  // Placing on a page of TabPanel1 (pages from 1, as the tabs read).
  void addToPage(int page, fw::DesktopUIControl* control);
};
