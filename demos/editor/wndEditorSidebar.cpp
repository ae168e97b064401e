// The sidebar's handlers: "Basics" (properties, alert, padding, locale,
// state, find and replace), "Editing" (history, clipboard and selection
// actions, inserts) and "Selection Format". Each acts on the editor when
// the user works its control; nothing is read back from the editor.

#include "app/shell/AppSettings.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/separator/KestovaSeparator.h"
#include "demos/editor/wndEditor.h"

#include "demos/shared/NamedControl.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/values/Text.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "webcontrols/editor/KestovaEditorAlert.h"
#include "webcontrols/editor/KestovaEditorFonts.h"
#include "webcontrols/editor/KestovaEditorFormat.h"
#include "webcontrols/editor/KestovaEditorHistory.h"
#include "webcontrols/editor/KestovaEditorSelection.h"
#include "webcontrols/editor/KestovaEditorState.h"
#include "webcontrols/editor/KestovaEditorToolbar.h"

#include <QHash>
#include <functional>

namespace {
// The separators' line: opaque 0083FF.
constexpr int kLineRed = 0, kLineGreen = 131, kLineBlue = 255;

}  // namespace

void wndEditor::attachSidebarHandlers(fw::DesktopUIControl* c) {
  using Button = void (wndEditor::*)(fw::DesktopButton&);
  using Box = void (wndEditor::*)(fw::DesktopCheckBox&);
  static const QHash<QString, Button> buttons{
      {"alertShow", &wndEditor::alertShowPressed},
      {"alertHide", &wndEditor::alertHidePressed},
      {"paddingSet", &wndEditor::paddingSetPressed},
      {"localeSet", &wndEditor::localeSetPressed},
      {"stateReset", &wndEditor::stateResetPressed},
      {"historyUndo", &wndEditor::historyUndoPressed},
      {"historyRedo", &wndEditor::historyRedoPressed},
      {"historyReset", &wndEditor::historyResetPressed},
      {"actionsCopy", &wndEditor::actionsCopyPressed},
      {"actionsPaste", &wndEditor::actionsPastePressed},
      {"actionsCut", &wndEditor::actionsCutPressed},
      {"actionsDelete", &wndEditor::actionsDeletePressed},
      {"actionsSelectAll", &wndEditor::actionsSelectAllPressed},
      {"actionsDeselectAll", &wndEditor::actionsDeselectAllPressed},
      {"insertLink", &wndEditor::insertLinkPressed},
      {"insertImage", &wndEditor::insertImagePressed},
      {"insertAudio", &wndEditor::insertAudioPressed},
      {"insertVideo", &wndEditor::insertVideoPressed},
      {"insertHR", &wndEditor::insertHRPressed},
      {"insertHTML", &wndEditor::insertHTMLPressed},
      {"insertTable", &wndEditor::insertTablePressed},
      {"formatSet", &wndEditor::formatSetPressed},
      {"buttonFindReset", &wndEditor::buttonFindResetPressed},
      {"buttonFindPrevious", &wndEditor::buttonFindPreviousPressed},
      {"buttonFindNext", &wndEditor::buttonFindNextPressed},
      {"buttonReplace", &wndEditor::buttonReplacePressed},
  };
  static const QHash<QString, Box> boxes{
      {"basicsEnabled", &wndEditor::basicsEnabledValueChanged},
      {"basicsReadOnly", &wndEditor::basicsReadOnlyValueChanged},
      {"basicsVisible", &wndEditor::basicsVisibleValueChanged},
      {"basicsToolbarVisible", &wndEditor::basicsToolbarVisibleValueChanged},
      {"basicsRTL", &wndEditor::basicsRTLValueChanged},
      {"stateDirty", &wndEditor::stateDirtyValueChanged},
  };
  const QString name = c->Name();
  // Each handler finds its control by name when it runs: no pointer is kept.
  if (auto b = buttons.find(name); b != buttons.end()) {
    const Button handler = b.value();
    static_cast<fw::DesktopButton*>(c)->Pressed = [this, handler, name] {
      (this->*handler)(*demos::NamedControl<fw::DesktopButton>(*this, name));
    };
  } else if (auto x = boxes.find(name); x != boxes.end()) {
    const Box handler = x.value();
    static_cast<fw::DesktopCheckBox*>(c)->ValueChanged = [this, handler, name] {
      (this->*handler)(*demos::NamedControl<fw::DesktopCheckBox>(*this, name));
    };
  } else if (name.startsWith(QLatin1String("decoLine"))) {
    c->Opening = [this, name] { decoLineOpening(*demos::NamedControl<KestovaSeparator>(*this, name)); };
  } else if (name == QLatin1String("formatFaceMenu")) {
    c->Opening = [this] { formatFaceMenuOpening(*formatFaceMenu()); };
  } else if (name == QLatin1String("fieldFind")) {
    static_cast<fw::DesktopSearchField*>(c)->Pressed = [this] { fieldFindPressed(*fieldFind()); };
  }
}

// ---- Basics -----------------------------------------------------------------

void wndEditor::basicsEnabledValueChanged(fw::DesktopCheckBox& box) { editorDemo()->Enabled(box.Value()); }

void wndEditor::basicsReadOnlyValueChanged(fw::DesktopCheckBox& box) { editorDemo()->ReadOnly(box.Value()); }

void wndEditor::basicsVisibleValueChanged(fw::DesktopCheckBox& box) { editorDemo()->Visible(box.Value()); }

void wndEditor::basicsToolbarVisibleValueChanged(fw::DesktopCheckBox& box) {
  editorDemo()->Toolbar()->Visible(box.Value());
}

void wndEditor::basicsRTLValueChanged(fw::DesktopCheckBox& box) { editorDemo()->RTL(box.Value()); }

void wndEditor::alertShowPressed(fw::DesktopButton&) { editorDemo()->Alert()->Show(alertText()->Text()); }

void wndEditor::alertHidePressed(fw::DesktopButton&) { editorDemo()->Alert()->Hide(); }

void wndEditor::paddingSetPressed(fw::DesktopButton&) {
  // Read as the framework reads numbers from text ("12px" is 12, no number
  // 0), a number beyond the integer range as its nearest bound.
  editorDemo()->Padding(fw::TruncToInt64(fw::Val(paddingValue()->Text())));
}

void wndEditor::localeSetPressed(fw::DesktopButton&) {
  // The menu's rows are in the order of the editor's languages.
  editorDemo()->Locale(KestovaEditor::Languages(localeMenu()->SelectedRowIndex()));
}

// "Dirty" only shows; it stays disabled.
void wndEditor::stateDirtyValueChanged(fw::DesktopCheckBox&) {}

void wndEditor::stateResetPressed(fw::DesktopButton&) { editorDemo()->State()->Reset(); }

void wndEditor::decoLineOpening(KestovaSeparator& separator) {
  // Straight into the list: the first paint draws it.
  separator.Colors.push_back(fw::Color::RGB(kLineRed, kLineGreen, kLineBlue));
}

// ---- Editing ----------------------------------------------------------------

void wndEditor::historyUndoPressed(fw::DesktopButton&) { editorDemo()->History()->Undo(); }

void wndEditor::historyRedoPressed(fw::DesktopButton&) { editorDemo()->History()->Redo(); }

void wndEditor::historyResetPressed(fw::DesktopButton&) {
  editorDemo()->History()->Reset();
  // The page reports no change for a reset of its history, so the
  // controls are brought up to date here (nothing is logged).
  showHistoryState();
}

void wndEditor::actionsCopyPressed(fw::DesktopButton&) { editorDemo()->Selection()->Copy(); }

void wndEditor::actionsPastePressed(fw::DesktopButton&) { editorDemo()->Selection()->Paste(); }

void wndEditor::actionsCutPressed(fw::DesktopButton&) { editorDemo()->Selection()->Cut(); }

void wndEditor::actionsDeletePressed(fw::DesktopButton&) { editorDemo()->Selection()->Delete(); }

void wndEditor::actionsSelectAllPressed(fw::DesktopButton&) { editorDemo()->Selection()->SelectAll(); }

void wndEditor::actionsDeselectAllPressed(fw::DesktopButton&) { editorDemo()->Selection()->DeselectAll(); }

void wndEditor::insertLinkPressed(fw::DesktopButton&) {
  editorDemo()->InsertLink(AppSettings::SiteAddress(), QStringLiteral("KestovaSuite"), true, QString());
}

void wndEditor::insertImagePressed(fw::DesktopButton&) {
  editorDemo()->InsertImage(AppSettings::SiteIconAddress(), QStringLiteral("KestovaSuite Logo"), -1, -1, nullptr);
}

void wndEditor::insertAudioPressed(fw::DesktopButton&) {
  editorDemo()->InsertAudio(AppSettings::SampleAudioAddress());
}

void wndEditor::insertVideoPressed(fw::DesktopButton&) {
  editorDemo()->InsertVideo(AppSettings::SampleVideoAddress());
}

void wndEditor::insertHRPressed(fw::DesktopButton&) {
  editorDemo()->InsertHorizontalRule(KestovaEditor::HorizontalRuleStyles(2));
}

void wndEditor::insertTablePressed(fw::DesktopButton&) { editorDemo()->InsertTable(2, 2, true); }

void wndEditor::insertHTMLPressed(fw::DesktopButton&) {
  const QString html = insertHTMLText()->Text();
  if (html.isEmpty()) return;
  // Typed mark-up stays mark-up, but the page's cleaner takes out what
  // would run beside the bridge (scripts, on... attributes).
  editorDemo()->InsertCleaned(html, false);
}

// ---- Selection Format -------------------------------------------------------

void wndEditor::formatSetPressed(fw::DesktopButton&) {
  // Every value goes to its setter; the style setters skip what already
  // matches the selection.
  const fw::Ref<KestovaEditorFormat> format = editorDemo()->Selection()->Format();
  format->Alignment(KestovaEditorFormat::Alignments(formatAlignMenu()->SelectedRowIndex()));
  format->Block(KestovaEditorFormat::Blocks(formatBlockMenu()->SelectedRowIndex()));
  format->Bold(formatBold()->Value());
  format->Italic(formatItalic()->Value());
  format->Underline(formatUnderline()->Value());
  format->Strikethrough(formatStrike()->Value());
  format->Subscript(formatSubscript()->Value());
  format->Superscript(formatSuperscript()->Value());
  format->FontFace(formatFaceMenu()->SelectedRowValue());
  format->FontSize(fw::Variant(formatSizeMenu()->SelectedRowValue()).IntegerValue());
  format->FontColor(formatColorField()->ColorValue());
  format->HighlightColor(formatHighlightField()->ColorValue());
}

void wndEditor::formatFaceMenuOpening(fw::DesktopPopupMenu& menu) {
  KestovaEditorFonts* fonts = editorDemo()->Fonts();
  for (int64_t i = 0; i <= fonts->LastIndex(); ++i) menu.AddRow(fonts->Item(i));
}

// ---- Find and replace -------------------------------------------------------

void wndEditor::fieldFindPressed(fw::DesktopSearchField& field) {
  const bool found = editorDemo()->Selection()->Find(field.Text(), false, false);
  buttonFindNext()->Enabled(found);
  buttonFindPrevious()->Enabled(found);
  buttonReplace()->Enabled(found);
}

void wndEditor::buttonFindResetPressed(fw::DesktopButton&) { editorDemo()->Selection()->FindReset(); }

void wndEditor::buttonFindPreviousPressed(fw::DesktopButton& button) {
  if (editorDemo()->Selection()->FindPrevious()) {
    buttonReplace()->Enabled(true);
  } else {
    button.Enabled(false);
    buttonReplace()->Enabled(false);
  }
}

void wndEditor::buttonFindNextPressed(fw::DesktopButton& button) {
  if (editorDemo()->Selection()->FindNext()) {
    buttonReplace()->Enabled(true);
  } else {
    button.Enabled(false);
    buttonReplace()->Enabled(false);
  }
}

void wndEditor::buttonReplacePressed(fw::DesktopButton&) {
  // As the selection's Replace, but the replacement is mark-up: a bold tag
  // inserts bold. It goes through the page's cleaner like any typed HTML.
  const QString text = fieldReplace()->Text();
  const fw::Ref<KestovaEditorSelection> selection = editorDemo()->Selection();
  if (text.isEmpty() || !selection->FindActive() || selection->Text().isEmpty()) return;
  editorDemo()->InsertCleaned(text, false);
}
