// The editor's design values and the window's handlers of its events.

#include "app/shell/AppSettings.h"
#include "demos/simpleeditor/SimpleEditorDocuments.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Waiting.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Place.h"
#include "framework/ui/ScreenPlace.h"
#include "framework/ui/DesktopTabPanel.h"

using fw::Locks;

void windowSimpleEditor::createEditor() {
  auto* editor = fw::Place(new KestovaSimpleEditor, QStringLiteral("kwhMain"), 341, 38, 631, 549, Locks::All);
  TabPanel2()->AddControlToPanel(0, editor);
  editor->TabIndex(0);
  editor->AllowTabStop(true);
  // Design values before any handler, so none runs for them. The remaining
  // design properties are the control's own defaults.
  editor->Enabled(true);
  editor->Visible(true);
  editor->AllowLocalImageDrops = true;
  editor->CustomContextMenu(false);
  editor->EditorMarginBottom(4);
  editor->EditorMarginLeft(4);
  editor->EditorMarginRight(4);
  editor->EditorMarginTop(4);
  editor->EnforceHTTPS(false);
  editor->HTML(SimpleEditorDocuments::InitialDocument());
  editor->ShowLoaderOnEvents(false);
  editor->SpellCheck(true);
  editor->ToolbarVisible(true);
  editor->WordWrap(true);

  editor->FocusReceived = [this] { kwhMainFocusReceived(); };
  editor->FocusLost = [this] { kwhMainFocusLost(); };
  editor->Opening = [this] { kwhMainOpening(); };
  editor->SelChange = [this] { kwhMainSelChange(); };
  editor->TextChanged = [this] { kwhMainTextChanged(); };
  editor->EditorDefaults = [this](QString& face, int64_t& size, bool& nesting, double& lineHeight) {
    kwhMainEditorDefaults(face, size, nesting, lineHeight);
  };
  editor->ContextClick = [this](int64_t x, int64_t y) { kwhMainContextClick(x, y); };
  editor->DebugMessage = [this](KestovaWebUIControl::MessageLevels level, const QString& message) {
    kwhMainDebugMessage(level, message);
  };
  editor->FormatChange = [this] { kwhMainFormatChange(); };
  editor->LinkPreview = [this](const QString& url) { return kwhMainLinkPreview(url); };
  editor->KeyPress = [this](const QString& key, bool alt, bool ctrl, bool meta, bool shift) {
    kwhMainKeyPress(key, alt, ctrl, meta, shift);
  };
  editor->UIReady = [this] { kwhMainUIReady(); };
  editor->FontsInitialize = [this](QStringList& fonts, std::vector<double>& lineHeights) {
    kwhMainFontsInitialize(fonts, lineHeights);
  };
  editor->FontsImport = [this] { return kwhMainFontsImport(); };
  editor->Toolbar_ColorClick = [this, editor] { kwhMainToolbarColorClick(editor); };
  editor->Toolbar_BackgroundClick = [this, editor] { kwhMainToolbarBackgroundClick(editor); };
  editor->Toolbar_ImageClick = [this, editor] { kwhMainToolbarImageClick(editor); };
  editor->Toolbar_LinkClick = [this, editor](bool hasMedia) { kwhMainToolbarLinkClick(editor, hasMedia); };
  editor->Toolbar_VideoClick = [this, editor] { kwhMainToolbarVideoClick(editor); };
  editor->Toolbar_InsertTableClick = [this] { kwhMainToolbarInsertTableClick(); };
  editor->Toolbar_ButtonClick = [this](const QString& id) { kwhMainToolbarButtonClick(id); };
}

void windowSimpleEditor::kwhMainFocusReceived() { LogMessage(QStringLiteral("GotFocus"), QString()); }

void windowSimpleEditor::kwhMainFocusLost() {
  LogMessage(QStringLiteral("LostFocus"), QString());
  kwhMain()->ForceUpdate();
}

void windowSimpleEditor::kwhMainOpening() {
  KestovaSimpleEditor* editor = kwhMain();
  // Picture drops: the editor takes dropped files itself, pictures allowed
  // by AllowLocalImageDrops (design value True).
  LogMessage(QStringLiteral("Open"), QString());
  showOpeningFormat();
  const QString word = QString::fromLatin1(SimpleEditorDocuments::kFrameworkWord);
  editor->AddHashTag(word);
  editor->AddHashTag(QStringLiteral("test"));
  editor->AddMentions({QStringLiteral("kestovasuite"), word, QStringLiteral("test")});
}

void windowSimpleEditor::kwhMainSelChange() { LogMessage(QStringLiteral("SelChange"), kwhMain()->SelText()); }

void windowSimpleEditor::kwhMainTextChanged() {
  LogMessage(QStringLiteral("TextChanged"), kwhMain()->HTML());
  LogMessage(QStringLiteral("CalculatedHeight"), QString::number(kwhMain()->CalculatedHeight()));
}

void windowSimpleEditor::kwhMainEditorDefaults(QString& fontFace, int64_t& fontSize, bool& nesting,
                                                double& lineHeight) {
  fontFace = QStringLiteral("Roboto");
  fontSize = 16;
  nesting = false;
  lineHeight = 1.3;
}

void windowSimpleEditor::kwhMainContextClick(int64_t x, int64_t y) {
  auto menu = fw::New<fw::DesktopMenuItem>(QStringLiteral("Edit"));
  for (const char* text : {"Custom", "Context", "Menu", "on Linux"})
    menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text)));
  KestovaSimpleEditor* editor = kwhMain();
  // At the click on the screen, below the window's menu bar, closed with
  // the window. The choice is not used.
  const fw::Point at = fw::ScreenPlaceOf(*editor, int(x), int(y));
  menu->PopUpOver(this, int(at.X), int(at.Y));
}

void windowSimpleEditor::kwhMainDebugMessage(KestovaWebUIControl::MessageLevels, const QString&) {
  // The editor's diagnostics stay out of the log and off the screen.
}

bool windowSimpleEditor::kwhMainLinkPreview(const QString& url) {
  fw::MessageDialog dialog;
  dialog.Title(QStringLiteral("Continue?"));
  dialog.Message(QStringLiteral("You have clicked a link for the following web site:\n") + url +
                 QStringLiteral("\nDo you with to continue?"));
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  dialog.CancelButton().Caption(QStringLiteral("No"));
  dialog.CancelButton().Visible(true);
  dialog.IconType(fw::MessageDialog::IconTypes::Question);
  // False lets the editor open the address; nothing opens for a window
  // that closed while the question was up.
  const auto answer = dialog.ShowModal();
  return fw::Closed(this) || answer != &dialog.ActionButton();
}

void windowSimpleEditor::kwhMainKeyPress(const QString& key, bool alt, bool ctrl, bool meta, bool shift) {
  const auto state = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
  LogMessage(QStringLiteral("KeyPress: ") + key + QStringLiteral(", Alt: ") + state(alt) + QStringLiteral(", Ctrl: ") +
                 state(ctrl) + QStringLiteral(", Meta: ") + state(meta) + QStringLiteral(", Shift: ") + state(shift),
             QString());
}

void windowSimpleEditor::kwhMainUIReady() { kwhMain()->Visible(true); }

void windowSimpleEditor::kwhMainFontsInitialize(QStringList& fonts, std::vector<double>& lineHeights) {
  insertFirstFontRow(QStringLiteral("Roboto"));
  fonts.prepend(QStringLiteral("Roboto"));
  const auto at = lineHeights.size() >= 4 ? lineHeights.begin() + 4 : lineHeights.end();
  lineHeights.insert(at, 1.3);
}

QString windowSimpleEditor::FontsImportMarkup() {
  return QStringLiteral(
             "<link rel=\"preconnect\" href=\"%1\">\n<link href=\"%2/css2?family=Roboto&display=swap\" "
             "rel=\"stylesheet\">")
      .arg(AppSettings::WebFontFileAddress().toHtmlEscaped(), AppSettings::WebFontStyleAddress().toHtmlEscaped());
}

QString windowSimpleEditor::kwhMainFontsImport() { return FontsImportMarkup(); }
