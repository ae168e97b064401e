#pragma once
// The demonstration window of the rich-text editor: on the right the tab
// panel "main" with the live editor ("Edit") and a preview of its content
// ("Preview", with "Print"), under it the log of the editor's events, and on
// the left the tab panel "sidebar" whose pages ("Basics", "Editing",
// "Selection Format") drive the editor.
//
// The 80 controls are made in three groups from the design tables in
// wndEditorDesign.cpp; every control is reached through its accessor, which
// looks it up by name each time (no handler keeps a pointer). At opening the
// editor gets a template, two styles, a custom toolbar group, preview and
// print buttons, the web font "Ephesis" and the Ctrl+F shortcut.
//
// Previews load into a viewer with JavaScript off: the snapshot is a
// document to look at, and mark-up in the content (an onerror attribute
// from pasted HTML) must not run beside a script bridge. Each preview is
// the viewer's own page file, replaced by the next and removed at closing.

#include "app/shell/windowProductDemo.h"
#include "webcontrols/editor/KestovaEditor.h"

#include <QString>
#include <QStringList>

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopHTMLViewer;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopSearchField;
class DesktopTabPanel;
class DesktopTextArea;
class DesktopTextField;
}  // namespace fw
class KestovaColorPicker;
class KestovaListbox;
class KestovaSeparator;

class wndEditor : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 962;
  static constexpr int kDesignHeight = 702;
  static constexpr int kControlCount = 80;

  explicit wndEditor(const fw::Ref<fw::DatabaseRow>& product);
  ~wndEditor() override;

  // ---- The controls, by name; NilObjectException when one is missing.
  fw::DesktopTabPanel* main() const;
  fw::DesktopHTMLViewer* previewViewer() const;
  fw::DesktopButton* previewPrint() const;
  KestovaEditor* editorDemo() const;
  KestovaListbox* events() const;
  fw::DesktopTabPanel* sidebar() const;
  fw::DesktopCheckBox* basicsEnabled() const;
  fw::DesktopCheckBox* basicsReadOnly() const;
  fw::DesktopCheckBox* basicsVisible() const;
  fw::DesktopCheckBox* basicsToolbarVisible() const;
  fw::DesktopCheckBox* basicsRTL() const;
  fw::DesktopLabel* alertLabel() const;
  fw::DesktopTextField* alertText() const;
  fw::DesktopButton* alertShow() const;
  fw::DesktopButton* alertHide() const;
  fw::DesktopLabel* paddingLabel() const;
  fw::DesktopTextField* paddingValue() const;
  fw::DesktopButton* paddingSet() const;
  fw::DesktopLabel* localeLabel() const;
  fw::DesktopPopupMenu* localeMenu() const;
  fw::DesktopButton* localeSet() const;
  fw::DesktopLabel* historyLabel() const;
  fw::DesktopCheckBox* historyCanUndo() const;
  fw::DesktopCheckBox* historyCanRedo() const;
  fw::DesktopButton* historyUndo() const;
  fw::DesktopButton* historyRedo() const;
  fw::DesktopButton* historyReset() const;
  fw::DesktopLabel* actionsLabel() const;
  fw::DesktopButton* actionsCopy() const;
  fw::DesktopButton* actionsPaste() const;
  fw::DesktopButton* actionsCut() const;
  fw::DesktopButton* actionsDelete() const;
  fw::DesktopButton* actionsSelectAll() const;
  fw::DesktopButton* actionsDeselectAll() const;
  fw::DesktopLabel* insertsLabel() const;
  fw::DesktopButton* insertLink() const;
  fw::DesktopButton* insertImage() const;
  fw::DesktopButton* insertAudio() const;
  fw::DesktopButton* insertVideo() const;
  fw::DesktopButton* insertHR() const;
  fw::DesktopTextArea* insertHTMLText() const;
  fw::DesktopButton* insertHTML() const;
  fw::DesktopButton* insertTable() const;
  fw::DesktopLabel* formatAlignLabel() const;
  fw::DesktopPopupMenu* formatAlignMenu() const;
  fw::DesktopLabel* formatBlockLabel() const;
  fw::DesktopPopupMenu* formatBlockMenu() const;
  fw::DesktopCheckBox* formatBold() const;
  fw::DesktopCheckBox* formatItalic() const;
  fw::DesktopCheckBox* formatUnderline() const;
  fw::DesktopCheckBox* formatStrike() const;
  fw::DesktopCheckBox* formatSubscript() const;
  fw::DesktopCheckBox* formatSuperscript() const;
  fw::DesktopLabel* formatFaceLabel() const;
  fw::DesktopLabel* formatSizeLabel() const;
  fw::DesktopLabel* formatColorLabel() const;
  fw::DesktopLabel* formatHighlightLabel() const;
  fw::DesktopButton* formatSet() const;
  KestovaColorPicker* formatColorField() const;
  KestovaColorPicker* formatHighlightField() const;
  fw::DesktopPopupMenu* formatFaceMenu() const;
  fw::DesktopPopupMenu* formatSizeMenu() const;
  fw::DesktopLabel* propsLabel() const;
  fw::DesktopLabel* stateLocale() const;
  fw::DesktopCheckBox* stateDirty() const;
  fw::DesktopButton* stateReset() const;
  KestovaSeparator* decoLine() const;
  KestovaSeparator* decoLine1() const;
  KestovaSeparator* decoLine2() const;
  KestovaSeparator* decoLine3() const;
  KestovaSeparator* decoLine4() const;
  KestovaSeparator* decoLine5() const;
  fw::DesktopLabel* findLabel() const;
  KestovaSeparator* decoLine6() const;
  fw::DesktopSearchField* fieldFind() const;
  fw::DesktopButton* buttonFindReset() const;
  fw::DesktopButton* buttonFindPrevious() const;
  fw::DesktopTextField* fieldReplace() const;
  fw::DesktopButton* buttonReplace() const;
  fw::DesktopButton* buttonFindNext() const;

  // The names of the 80 controls in creation order.
  static const QStringList& ControlNames();

  // Puts one row at the top of the log: the name, then the details.
  void logMessage(const QString& name, const QString& details);

  // The key combination a shortcut stands for: "Alt", "Ctrl", "Shift",
  // "Meta" in that order for the modifiers it holds, then its key in
  // upper case, joined by "+".
  static QString ShortcutText(const KestovaEditorShortcut& shortcut);

  // The web font's three head tags (style-sheet host, font-file host, the
  // family's sheet), the hosts from the deployment settings.
  static QString EphesisHeadTags();
  // The Font Awesome Free "spray-can" icon as inline SVG, on one line.
  static QString SprayCanSVG();

 private:
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void createRange(int first, int last);
  void attachHandlers(fw::DesktopUIControl* control);
  void attachSidebarHandlers(fw::DesktopUIControl* control);

  void mainPanelChanged(fw::DesktopTabPanel& panel);
  void previewPrintPressed(fw::DesktopButton& button);
  void editorDemoOpening(KestovaEditor& editor);
  void editorDemoCustomButtonPressed(KestovaEditor& editor, const fw::Ref<KestovaEditorToolbarButton>& button);
  void editorDemoSaveButtonPressed(KestovaEditor& editor);
  void editorDemoSelectionChanged(KestovaEditor& editor);
  void editorDemoChanged(KestovaEditor& editor);
  // The history controls from the editor's answers.
  void showHistoryState();
  void editorDemoCustomMenuSelected(KestovaEditor& editor, const fw::Ref<KestovaEditorToolbarMenu>& menu,
                                     const QString& value);
  void editorDemoReady(KestovaEditor& editor);
  void editorDemoFocusReceived(KestovaEditor& editor);
  void editorDemoViewChanged(KestovaEditor& editor);
  void editorDemoFocusLost(KestovaEditor& editor);
  void editorDemoShortcutPressed(KestovaEditor& editor, const fw::Ref<KestovaEditorShortcut>& shortcut);

  // ---- Basics
  void basicsEnabledValueChanged(fw::DesktopCheckBox& box);
  void basicsReadOnlyValueChanged(fw::DesktopCheckBox& box);
  void basicsVisibleValueChanged(fw::DesktopCheckBox& box);
  void basicsToolbarVisibleValueChanged(fw::DesktopCheckBox& box);
  void basicsRTLValueChanged(fw::DesktopCheckBox& box);
  void alertShowPressed(fw::DesktopButton& button);
  void alertHidePressed(fw::DesktopButton& button);
  void paddingSetPressed(fw::DesktopButton& button);
  void localeSetPressed(fw::DesktopButton& button);
  void stateDirtyValueChanged(fw::DesktopCheckBox& box);
  void stateResetPressed(fw::DesktopButton& button);
  // One for all seven separators: each gets the blue line colour.
  void decoLineOpening(KestovaSeparator& separator);

  // ---- Editing
  void historyUndoPressed(fw::DesktopButton& button);
  void historyRedoPressed(fw::DesktopButton& button);
  void historyResetPressed(fw::DesktopButton& button);
  void actionsCopyPressed(fw::DesktopButton& button);
  void actionsPastePressed(fw::DesktopButton& button);
  void actionsCutPressed(fw::DesktopButton& button);
  void actionsDeletePressed(fw::DesktopButton& button);
  void actionsSelectAllPressed(fw::DesktopButton& button);
  void actionsDeselectAllPressed(fw::DesktopButton& button);
  void insertLinkPressed(fw::DesktopButton& button);
  void insertImagePressed(fw::DesktopButton& button);
  void insertAudioPressed(fw::DesktopButton& button);
  void insertVideoPressed(fw::DesktopButton& button);
  void insertHRPressed(fw::DesktopButton& button);
  void insertHTMLPressed(fw::DesktopButton& button);
  void insertTablePressed(fw::DesktopButton& button);

  // ---- Selection Format
  void formatSetPressed(fw::DesktopButton& button);
  void formatFaceMenuOpening(fw::DesktopPopupMenu& menu);

  // ---- Find and replace
  void fieldFindPressed(fw::DesktopSearchField& field);
  void buttonFindResetPressed(fw::DesktopButton& button);
  void buttonFindPreviousPressed(fw::DesktopButton& button);
  void buttonFindNextPressed(fw::DesktopButton& button);
  void buttonReplacePressed(fw::DesktopButton& button);

};
