// The Source and View pages: the document as HTML and as plain text, each
// with its Update back into the editor, and as a page of its own. Content
// moves only when a page is chosen (editor to page) and on Update (page to
// editor).

#include "demos/simpleeditor/windowSimpleEditor.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

fw::DesktopLabel* windowSimpleEditor::lblLoader1() const {
  return control<fw::DesktopLabel>(QStringLiteral("lblLoader1"));
}
fw::DesktopTextArea* windowSimpleEditor::txtSourcePlain() const {
  return control<fw::DesktopTextArea>(QStringLiteral("txtSourcePlain"));
}
fw::DesktopLabel* windowSimpleEditor::lblLoader2() const {
  return control<fw::DesktopLabel>(QStringLiteral("lblLoader2"));
}
fw::DesktopButton* windowSimpleEditor::btnUpdate() const {
  return control<fw::DesktopButton>(QStringLiteral("btnUpdate"));
}
fw::DesktopButton* windowSimpleEditor::btnUpdatePlain() const {
  return control<fw::DesktopButton>(QStringLiteral("btnUpdatePlain"));
}

void windowSimpleEditor::tabPanel2PanelChanged(fw::DesktopTabPanel* sender) {
  // The three web views are hidden on top of the pages' own hiding.
  kwhMain()->Visible(false);
  kseHTML()->Visible(false);
  htmView()->Visible(false);
  switch (sender->SelectedPanelIndex()) {
    case 0:
      kwhMain()->Visible(true);
      kwhMain()->SetFocus();
      break;
    case 1:
      kseHTML()->Visible(true);
      // A code editor not ready yet keeps the text and shows it once it is.
      kseHTML()->Text(kwhMain()->HTML());
      txtSourcePlain()->Text(kwhMain()->PlainText());
      break;
    case 2:
      htmView()->Visible(true);
      lastPage = kwhMain()->toPage(QStringLiteral("Demo Preview"), false, QString());
      // Without a base file the viewer writes a new temporary page of its own
      // and removes the one before it (and the last when it goes).
      htmView()->LoadPage(lastPage);
      break;
    default:
      break;
  }
}

void windowSimpleEditor::btnUpdatePressed() {
  KestovaSyntaxEditor* source = kseHTML();
  // The button is disabled until then; a press from code is refused too.
  if (!source->isReady()) return;
  kwhMain()->HTML(source->Text());
}

void windowSimpleEditor::btnUpdatePlainPressed() {
  // As HTML: typed mark-up becomes formatting, line ends white space.
  kwhMain()->HTML(txtSourcePlain()->Text());
}

void windowSimpleEditor::kseHTMLUIReady() { btnUpdate()->Enabled(true); }
