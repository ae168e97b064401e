// The Basics page: document, focus, enabled state, selection, options,
// margins, loader and preview.

#include "demos/simpleeditor/SimpleEditorDocuments.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "demos/simpleeditor/windowSimpleEditorPreview.h"
#include "framework/core/Truncate.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/Random.h"
#include "framework/values/Text.h"


void windowSimpleEditor::btnDemoTextPressed() { kwhMain()->HTML(SimpleEditorDocuments::DemoDocument()); }

void windowSimpleEditor::btnTestPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->HTML(SimpleEditorDocuments::DemoDocument());
  // Refreshes the start the control keeps; the value itself is not used.
  editor->SelStart();
}

// Reads the document as plain text and sets that same text again, so what goes back in carries the
// characters but no formatting.
void windowSimpleEditor::btnSetTextPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->PlainText(editor->PlainText());
}

void windowSimpleEditor::btnSetFocusPressed() { kwhMain()->SetFocus(); }

void windowSimpleEditor::btnToggleEnabledPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  // Without an argument Enabled reads the state, with one it sets it; each press therefore flips
  // whatever the editor reports now, and no copy is kept here.
  editor->Enabled(!editor->Enabled());
}

void windowSimpleEditor::btnTextLenPressed() { fw::MessageBox(QString::number(kwhMain()->Length())); }

void windowSimpleEditor::btnSelStartPressed() {
  auto random = fw::New<fw::Random>();
  KestovaSimpleEditor* editor = kwhMain();
  // The length is the upper bound of the draw. In an empty document both bounds are 0, so the
  // start becomes 0.
  const int64_t length = editor->Length();
  editor->SelStart(random->InRange(0, length));
}

void windowSimpleEditor::btnSelLengthPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  // With Alt held the press only reads the length and drops the result; the selection is not set.
  if (fw::Keyboard::AsyncAltKey()) {
    editor->SelLength();
    return;
  }
  auto random = fw::New<fw::Random>();
  editor->SelLength(random->InRange(2, 10));
}

void windowSimpleEditor::btnSelTextPressed() {
  KestovaSimpleEditor* editor = kwhMain();
  // The same Alt switch as in btnSelLengthPressed: read only, nothing inserted.
  if (fw::Keyboard::AsyncAltKey()) {
    editor->SelText();
    return;
  }
  editor->SelText(QStringLiteral("SelText"));
}

// Unlike the word wrap handler this one does not look at mbUpdatingFormat, so a change made by
// code reaches the editor as well.
void windowSimpleEditor::chkCustomContextValueChanged() {
  kwhMain()->CustomContextMenu(control<fw::DesktopCheckBox>(QStringLiteral("chkCustomContext"))->Value());
}

void windowSimpleEditor::chkWordWrapValueChanged() {
  // While the window copies the editor's state into its controls, a change of this box came from
  // the editor; without the return it would be sent straight back.
  if (mbUpdatingFormat) return;
  kwhMain()->WordWrap(control<fw::DesktopCheckBox>(QStringLiteral("chkWordWrap"))->Value());
}

void windowSimpleEditor::fldMarginTextChanged(fldMargin* sender) {
  const int index = sender->Index();
  if (mbUpdatingFormat) return;
  const QString text = fldMarginAt(index)->Text();
  // Text that is not a number, such as "abc" during typing, leaves the editor's margin as it was.
  if (!fw::IsNumeric(fw::Variant(text))) return;
  // The fraction is cut off, not rounded: "4.7" gives 4.
  const int64_t margin = fw::TruncToInt64(fw::Val(text));
  KestovaSimpleEditor* editor = kwhMain();
  switch (index) {
    case 0:
      editor->EditorMarginTop(margin);
      break;
    case 1:
      editor->EditorMarginRight(margin);
      break;
    case 2:
      editor->EditorMarginBottom(margin);
      break;
    case 3:
      editor->EditorMarginLeft(margin);
      break;
    // A field added at run time takes the lowest free index; with 0 to 3 in use it gets 4, ends
    // here and changes no margin.
    default:
      break;
  }
}

void windowSimpleEditor::btnLoaderShowPressed() { kwhMain()->LoaderShow(); }

void windowSimpleEditor::btnLoaderHidePressed() { kwhMain()->LoaderHide(); }

void windowSimpleEditor::btnPreviewPressed() {
  // Shows itself; it lives until the user closes it.
  new windowSimpleEditorPreview(kwhMain()->toPage(QStringLiteral("Preview"), true, QString()));
}
