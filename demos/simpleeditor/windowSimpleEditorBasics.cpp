// The Basics page: document, focus, enabled state, selection, options,
// margins, loader and preview.

#include "demos/simpleeditor/SimpleEditorDocuments.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "demos/simpleeditor/windowSimpleEditorPreview.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/Random.h"
#include "framework/values/Text.h"

#include <cmath>

void windowSimpleEditor::btnDemoText_Pressed() { kwhMain()->HTML(SimpleEditorDocuments::DemoDocument()); }

void windowSimpleEditor::btnTest_Pressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->HTML(SimpleEditorDocuments::DemoDocument());
  // Refreshes the start the control keeps; the value itself is not used.
  editor->SelStart();
}

void windowSimpleEditor::btnSetText_Pressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->PlainText(editor->PlainText());
}

void windowSimpleEditor::btnSetFocus_Pressed() { kwhMain()->SetFocus(); }

void windowSimpleEditor::btnToggleEnabled_Pressed() {
  KestovaSimpleEditor* editor = kwhMain();
  editor->Enabled(!editor->Enabled());
}

void windowSimpleEditor::btnTextLen_Pressed() { fw::MessageBox(QString::number(kwhMain()->Length())); }

void windowSimpleEditor::btnSelStart_Pressed() {
  auto random = fw::New<fw::Random>();
  KestovaSimpleEditor* editor = kwhMain();
  const int64_t length = editor->Length();
  editor->SelStart(random->InRange(0, length));
}

void windowSimpleEditor::btnSelLength_Pressed() {
  KestovaSimpleEditor* editor = kwhMain();
  if (fw::Keyboard::AsyncAltKey()) {
    editor->SelLength();
    return;
  }
  auto random = fw::New<fw::Random>();
  editor->SelLength(random->InRange(2, 10));
}

void windowSimpleEditor::btnSelText_Pressed() {
  KestovaSimpleEditor* editor = kwhMain();
  if (fw::Keyboard::AsyncAltKey()) {
    editor->SelText();
    return;
  }
  editor->SelText(QStringLiteral("SelText"));
}

void windowSimpleEditor::chkCustomContext_ValueChanged() {
  kwhMain()->CustomContextMenu(control<fw::DesktopCheckBox>(QStringLiteral("chkCustomContext"))->Value());
}

void windowSimpleEditor::chkWordWrap_ValueChanged() {
  if (mbUpdatingFormat) return;
  kwhMain()->WordWrap(control<fw::DesktopCheckBox>(QStringLiteral("chkWordWrap"))->Value());
}

void windowSimpleEditor::fldMargin_TextChanged(fldMargin* sender) {
  const int index = sender->Index();
  if (mbUpdatingFormat) return;
  const QString text = fldMarginAt(index)->Text();
  if (!fw::IsNumeric(fw::Variant(text))) return;
  const int64_t margin = int64_t(std::trunc(fw::Val(fldMarginAt(index)->Text())));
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
    default:
      break;
  }
}

void windowSimpleEditor::btnLoaderShow_Pressed() { kwhMain()->LoaderShow(); }

void windowSimpleEditor::btnLoaderHide_Pressed() { kwhMain()->LoaderHide(); }

void windowSimpleEditor::btnPreview_Pressed() {
  // Shows itself; it lives until the user closes it.
  new windowSimpleEditorPreview(kwhMain()->toPage(QStringLiteral("Preview"), true, QString()));
}
