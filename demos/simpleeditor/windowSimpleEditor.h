#pragma once
// The demonstration window of the simple editor: a command panel at the left
// (Basics, Inserts, Editing, Formatting), the editor with its Source and View
// pages at the right, and a log of the editor's events across the bottom,
// newest row on top.
//
// All 76 controls are made at construction in one fixed order; the code
// editor of the Source page among them. The editor (kwhMain) comes last and
// gets its design values, the Edit-menu routing and then its handlers, so no
// handler runs for a design value.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"
#include "framework/ui/ControlSet.h"
#include "framework/ui/DesktopTextField.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fw {
class DesktopButton;
class DesktopCanvas;
class DesktopCheckBox;
class DesktopHTMLViewer;
class DesktopLabel;
class DesktopListBox;
class DesktopMenuItem;
class DesktopPopupMenu;
class DesktopQuitMenuItem;
class DesktopTabPanel;
class DesktopTextArea;
class Graphics;
struct Rect;
}  // namespace fw
class KestovaSyntaxEditor;

class windowSimpleEditor : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 992;
  static constexpr int kDesignHeight = 743;

  // A margin field; Index names its margin: 0 top, 1 right, 2 bottom, 3 left.
  class fldMargin : public fw::DesktopTextField {
   public:
    explicit fldMargin(int index) { Index(index); }
  };

  explicit windowSimpleEditor(const fw::Ref<fw::DatabaseRow>& product);
  ~windowSimpleEditor() override;

  // ---- State ----
  QStringList AddedButtons;
  bool buttonsVisible = true;
  bool isActivated = false;
  int64_t lastActivate = 0;
  QString lastPage;
  // Set while the window writes the editor's state into its own controls:
  // the guarded handlers then send nothing back.
  bool mbUpdatingFormat = false;

  // ---- Controls, by name; NilObjectException when missing or of another class ----
  fw::DesktopListBox* lstEvents() const;
  fw::DesktopTabPanel* TabPanel1() const;
  fw::DesktopTabPanel* TabPanel2() const;
  KestovaSimpleEditor* kwhMain() const;
  KestovaSyntaxEditor* kseHTML() const;
  fw::DesktopHTMLViewer* htmView() const;
  // ---- Source and View pages ----
  fw::DesktopLabel* lblLoader1() const;
  fw::DesktopTextArea* txtSourcePlain() const;
  fw::DesktopLabel* lblLoader2() const;
  fw::DesktopButton* btnUpdate() const;
  fw::DesktopButton* btnUpdatePlain() const;

 protected:
  // Moves the editor's document onto the chosen page: HTML and plain text
  // on Source, a page of its own on View; nothing goes back.
  void TabPanel2_PanelChanged(fw::DesktopTabPanel* sender);
  // Each gives its text to the editor as HTML (the editor cleans it in its page).
  void btnUpdate_Pressed();
  void btnUpdatePlain_Pressed();
  // The code editor reads as empty until its page is ready: only then may
  // its Update replace the editor's document.
  void kseHTML_UIReady();

 public:
  // ---- (end of Source and View pages) ----
  fldMargin* fldMarginAt(int index) const;
  template <typename T>
  T* control(const QString& name) const;

  // One row at the top of the log: the name, then the message.
  void LogMessage(const QString& eventName, const QString& message);

  // The web-font mark-up the editor puts into its page's head.
  static QString FontsImportMarkup();
  // What the toolbar and insert commands hand the editor.
  static QString ToolbarButtonIcon();
  static QString DeltaText();
  static QString PresetHTML();

 protected:
  void kwhMain_FocusReceived();
  void kwhMain_FocusLost();
  void kwhMain_Opening();
  void kwhMain_SelChange();
  void kwhMain_TextChanged();
  void kwhMain_EditorDefaults(QString& fontFace, int64_t& fontSize, bool& nesting, double& lineHeight);
  void kwhMain_ContextClick(int64_t x, int64_t y);
  void kwhMain_DebugMessage(KestovaWebUIControl::MessageLevels level, const QString& message);
  bool kwhMain_LinkPreview(const QString& url);
  void kwhMain_KeyPress(const QString& key, bool alt, bool ctrl, bool meta, bool shift);
  void kwhMain_UIReady();
  void kwhMain_FontsInitialize(QStringList& fonts, std::vector<double>& lineHeights);
  QString kwhMain_FontsImport();

  void btnDemoText_Pressed();
  void btnTest_Pressed();
  void btnSetText_Pressed();
  void btnSetFocus_Pressed();
  void btnToggleEnabled_Pressed();
  void btnTextLen_Pressed();
  void btnSelStart_Pressed();
  void btnSelLength_Pressed();
  void btnSelText_Pressed();
  void chkCustomContext_ValueChanged();
  void chkWordWrap_ValueChanged();
  void fldMargin_TextChanged(fldMargin* sender);
  void btnLoaderShow_Pressed();
  void btnLoaderHide_Pressed();
  void btnPreview_Pressed();

  void btnToggleToolbar_Pressed();
  void btnHideButtons_Pressed();
  void btnAddButton_Pressed();
  void btnRemButton_Pressed();
  void btnInsertHR_Pressed();
  void btnInsertAudio_Pressed();
  void btnInsertVideo_Pressed();
  void btnInsertImage_Pressed();
  void btnInsertLink_Pressed();
  void btnInsertDelta_Pressed();
  void btnInsertHTML_Pressed();
  void btnInsertHTMLTextArea_Pressed();
  void kwhMain_Toolbar_ColorClick(KestovaSimpleEditor* sender);
  void kwhMain_Toolbar_BackgroundClick(KestovaSimpleEditor* sender);
  void kwhMain_Toolbar_ImageClick(KestovaSimpleEditor* sender);
  void kwhMain_Toolbar_LinkClick(KestovaSimpleEditor* sender, bool hasMedia);
  void kwhMain_Toolbar_VideoClick(KestovaSimpleEditor* sender);
  void kwhMain_Toolbar_InsertTableClick();
  void kwhMain_Toolbar_ButtonClick(const QString& buttonID);

  // ---- Menu bar and Editing page ----
 public:
  // The items of the window's menu bar, by name, at any depth;
  // NilObjectException when the bar has none of that name or class.
  fw::Ref<fw::DesktopMenuItem> FileMenu() const;
  fw::Ref<fw::DesktopQuitMenuItem> FileQuit() const;
  fw::Ref<fw::DesktopMenuItem> EditMenu() const;
  fw::Ref<fw::DesktopMenuItem> EditUndo() const;
  fw::Ref<fw::DesktopMenuItem> EditRedo() const;
  fw::Ref<fw::DesktopMenuItem> UntitledMenu1() const;
  fw::Ref<fw::DesktopMenuItem> EditCut() const;
  fw::Ref<fw::DesktopMenuItem> EditCopy() const;
  fw::Ref<fw::DesktopMenuItem> EditPaste() const;
  fw::Ref<fw::DesktopMenuItem> EditClear() const;
  fw::Ref<fw::DesktopMenuItem> UntitledMenu0() const;
  fw::Ref<fw::DesktopMenuItem> EditSelectAll() const;

  fw::DesktopButton* btnSpellcheck() const;
  fw::DesktopButton* btnSelAll() const;
  fw::DesktopButton* btnDelete() const;
  fw::DesktopButton* btnCut() const;
  fw::DesktopButton* btnPaste() const;
  fw::DesktopButton* btnCopy() const;
  fw::DesktopButton* btnRedo() const;
  fw::DesktopButton* btnUndo() const;

 protected:
  // Registers the window's one menu handler of its own: Quit.
  void AddMenuHandlers();
  // Closes this window only; the item counts as handled.
  bool FileQuit_Action();
  // Sets the Edit items' states from the editor and the clipboard.
  void window_MenuBarSelected();

  void btnUndo_Pressed();
  void btnRedo_Pressed();
  void btnCopy_Pressed();
  void btnPaste_Pressed();
  void btnCut_Pressed();
  void btnDelete_Pressed();
  void btnSelAll_Pressed();
  void btnSpellcheck_Pressed();

 private:
  fw::Ref<fw::DesktopMenuItem> menuItem(const QString& name) const;
  void connectEditingPage();

 private:
  void createControls();
  void createEditor();
  void window_Activated();
  void window_Deactivated();

  fw::ControlSet fldMargin_{QStringLiteral("fldMargin")};

  // ---- Formatting page ----
  // Character and line formats of the selection, and the mirror that sets
  // every control of the page from the selection under mbUpdatingFormat.
 public:
  fw::DesktopCheckBox* chkBold() const;
  fw::DesktopCheckBox* chkItalic() const;
  fw::DesktopCheckBox* chkUnderline() const;
  fw::DesktopCheckBox* chkStrike() const;
  fw::DesktopCheckBox* chkSub() const;
  fw::DesktopCheckBox* chkSup() const;
  fw::DesktopCheckBox* chkTable() const;
  fw::DesktopButton* btnSetPlain() const;
  fw::DesktopTextField* txtSize() const;
  fw::DesktopCanvas* cvsSelTextColor() const;
  fw::DesktopCanvas* cvsSelBGColor() const;
  fw::DesktopPopupMenu* pmFont() const;
  fw::DesktopPopupMenu* pmHeader() const;
  fw::DesktopPopupMenu* pmAlign() const;
  fw::DesktopPopupMenu* pmLineHeight() const;
  fw::DesktopPopupMenu* pmList() const;

  // The format mirror: reads the selection's format from the editor and
  // sets every control of the page to it, in a fixed order.
  void HandleFormatUpdate();

 protected:
  void kwhMain_FormatChange();
  void chkBold_ValueChanged();
  void chkItalic_ValueChanged();
  void chkUnderline_ValueChanged();
  void chkStrike_ValueChanged();
  void chkSub_ValueChanged();
  void chkSup_ValueChanged();
  void chkTable_ValueChanged();
  void btnSetPlain_Pressed();
  void txtSize_TextChanged();
  void cvsSelTextColor_Paint(fw::Graphics& g, const std::vector<fw::Rect>& areas);
  void cvsSelBGColor_Paint(fw::Graphics& g, const std::vector<fw::Rect>& areas);
  bool cvsSelTextColor_MouseDown(double x, double y);
  bool cvsSelBGColor_MouseDown(double x, double y);
  void cvsSelTextColor_MouseUp(double x, double y);
  void cvsSelBGColor_MouseUp(double x, double y);
  void pmFont_Opening();
  void pmFont_SelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);
  void pmHeader_SelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);
  void pmAlign_SelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);
  void pmLineHeight_SelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);
  void pmList_SelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);

 private:
  // Design values of the page's controls, then their handlers.
  void setUpFormattingPage();
  // The editor's Opening: the popup row of the current font (guarded) and
  // the current size (unguarded: the field's handler sends it once).
  void showOpeningFormat();
  // The editor's FontsInitialize: a row before the installed fonts.
  void insertFirstFontRow(const QString& name);
  void chooseSwatchColour(bool background);

  // What the swatches show: the colours read by the last mirror run or
  // chosen last. A paint may not ask the page (it cannot wait inside a
  // paint), so the swatches keep their own copy.
  fw::Color swatchTextColour_;
  fw::Color swatchBackgroundColour_;
};
