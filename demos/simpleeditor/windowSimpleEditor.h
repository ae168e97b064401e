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
#include "demos/shared/NamedControl.h"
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
    // A further margin field made at run time as the top one is designed
    // (white, black "4", its place in the margins box), answering text
    // changes as the others do, with the lowest index the window's set
    // leaves free. NilObjectException without a window.
    explicit fldMargin(windowSimpleEditor* window);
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
  void tabPanel2PanelChanged(fw::DesktopTabPanel* sender);
  // Each gives its text to the editor as HTML (the editor cleans it in its page).
  void btnUpdatePressed();
  void btnUpdatePlainPressed();
  // The code editor reads as empty until its page is ready: only then may
  // its Update replace the editor's document.
  void kseHTMLUIReady();

 public:
  // ---- (end of Source and View pages) ----
  fldMargin* fldMarginAt(int index) const;
  // The window's control of that name as T (NilObjectException when none).
  template <typename T>
  T* control(const QString& name) const {
    return demos::NamedControl<T>(*this, name);
  }

  // One row at the top of the log: the name, then the message.
  void LogMessage(const QString& eventName, const QString& message);

  // The web-font mark-up the editor puts into its page's head.
  static QString FontsImportMarkup();
  // What the toolbar and insert commands hand the editor.
  static QString ToolbarButtonIcon();
  static QString DeltaText();
  static QString PresetHTML();

 protected:
  void kwhMainFocusReceived();
  void kwhMainFocusLost();
  void kwhMainOpening();
  void kwhMainSelChange();
  void kwhMainTextChanged();
  void kwhMainEditorDefaults(QString& fontFace, int64_t& fontSize, bool& nesting, double& lineHeight);
  void kwhMainContextClick(int64_t x, int64_t y);
  void kwhMainDebugMessage(KestovaWebUIControl::MessageLevels level, const QString& message);
  bool kwhMainLinkPreview(const QString& url);
  void kwhMainKeyPress(const QString& key, bool alt, bool ctrl, bool meta, bool shift);
  void kwhMainUIReady();
  void kwhMainFontsInitialize(QStringList& fonts, std::vector<double>& lineHeights);
  QString kwhMainFontsImport();

  void btnDemoTextPressed();
  void btnTestPressed();
  void btnSetTextPressed();
  void btnSetFocusPressed();
  void btnToggleEnabledPressed();
  void btnTextLenPressed();
  void btnSelStartPressed();
  void btnSelLengthPressed();
  void btnSelTextPressed();
  void chkCustomContextValueChanged();
  void chkWordWrapValueChanged();
  void fldMarginTextChanged(fldMargin* sender);
  void btnLoaderShowPressed();
  void btnLoaderHidePressed();
  void btnPreviewPressed();

  void btnToggleToolbarPressed();
  void btnHideButtonsPressed();
  void btnAddButtonPressed();
  void btnRemButtonPressed();
  void btnInsertHRPressed();
  void btnInsertAudioPressed();
  void btnInsertVideoPressed();
  void btnInsertImagePressed();
  void btnInsertLinkPressed();
  void btnInsertDeltaPressed();
  void btnInsertHTMLPressed();
  void btnInsertHTMLTextAreaPressed();
  void kwhMainToolbarColorClick(KestovaSimpleEditor* sender);
  void kwhMainToolbarBackgroundClick(KestovaSimpleEditor* sender);
  void kwhMainToolbarImageClick(KestovaSimpleEditor* sender);
  void kwhMainToolbarLinkClick(KestovaSimpleEditor* sender, bool hasMedia);
  void kwhMainToolbarVideoClick(KestovaSimpleEditor* sender);
  void kwhMainToolbarInsertTableClick();
  void kwhMainToolbarButtonClick(const QString& buttonID);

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
  bool fileQuitAction();
  // Sets the Edit items' states from the editor and the clipboard.
  void windowMenuBarSelected();

  void btnUndoPressed();
  void btnRedoPressed();
  void btnCopyPressed();
  void btnPastePressed();
  void btnCutPressed();
  void btnDeletePressed();
  void btnSelAllPressed();
  void btnSpellcheckPressed();

 private:
  fw::Ref<fw::DesktopMenuItem> menuItem(const QString& name) const;
  void connectEditingPage();

 private:
  void createControls();
  void createEditor();
  void windowActivated();
  void windowDeactivated();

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
  void kwhMainFormatChange();
  void chkBoldValueChanged();
  void chkItalicValueChanged();
  void chkUnderlineValueChanged();
  void chkStrikeValueChanged();
  void chkSubValueChanged();
  void chkSupValueChanged();
  void chkTableValueChanged();
  void btnSetPlainPressed();
  void txtSizeTextChanged();
  void cvsSelTextColorPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas);
  void cvsSelBGColorPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas);
  bool cvsSelTextColorMouseDown(double x, double y);
  bool cvsSelBGColorMouseDown(double x, double y);
  void cvsSelTextColorMouseUp(double x, double y);
  void cvsSelBGColorMouseUp(double x, double y);
  void pmFontOpening();
  void pmFontSelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);
  void pmHeaderSelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);
  void pmAlignSelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);
  void pmLineHeightSelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);
  void pmListSelectionChanged(const fw::Ref<fw::DesktopMenuItem>& item);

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
